/*
 * Draws the toolbar pictures in code and serves them through the wxWidgets art provider.
 * wbMainToolbarPictureId turns a command into an art id; when a bitmap is requested for that id,
 * wbMainToolbarArt prepares a transparent image, scales a graphics context to a 24 by 24 grid and
 * lets Draw choose the shapes. The id texts link the table, the prefix test in CreateBitmap and
 * the branches of Draw, so a change to one must be made in the others.
 * wbInstallMainToolbarPictures has to run before the ids yield pictures.
 */
#include "app/window/maintoolbarpictures.h"
#include "app/appmenuids.h"

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace
{
// The commands with pictures and the art ids they are served under.
const struct
{
    int command;
    // Must begin with "wbART_MAIN_" and have a branch in Draw: without the prefix the provider
    // declines it, and without a branch its bitmap stays fully transparent.
    const wxChar* id;
} kPictures[] = {
    {wxID_NEW, wxT("wbART_MAIN_NEW")},
    {wxID_OPEN, wxT("wbART_MAIN_OPEN")},
    {wxID_SAVE, wxT("wbART_MAIN_SAVE")},
    {wxID_UNDO, wxT("wbART_MAIN_UNDO")},
    {wxID_REDO, wxT("wbART_MAIN_REDO")},
    {wxID_COPY, wxT("wbART_MAIN_COPY")},
    {wxID_CUT, wxT("wbART_MAIN_CUT")},
    {wxID_PASTE, wxT("wbART_MAIN_PASTE")},
    {pmID_DELETE_DOCUMENT, wxT("wbART_MAIN_DELETE")},
    {pmID_PREVIOUS_DOCUMENT, wxT("wbART_MAIN_PREVIOUS")},
    {pmID_NEXT_DOCUMENT, wxT("wbART_MAIN_NEXT")},
    {wbID_SHOW_ADD_TOP_LEVEL_MENU, wxT("wbART_MAIN_ELEMENT")},
    {wbID_BUILD_AND_RUN_PROJECT, wxT("wbART_MAIN_BUILD")},
    {wbID_SETTINGS, wxT("wbART_MAIN_SETTINGS")},
    {wxID_CONTEXT_HELP, wxT("wbART_MAIN_DESCRIBE")},
};

const wxColour kOutline(60, 60, 70);
const wxColour kToolPaper(250, 250, 250);

// A sheet of paper with its top right corner folded.
void Document(wxGraphicsContext& gc, double x, double y, double w, double h)
{
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(x, y);
    // The outline stops 5 units short of the corner and cuts across it; the two short lines
    // stroked after the fill complete the folded flap.
    path.AddLineToPoint(x + w - 5, y);
    path.AddLineToPoint(x + w, y + 5);
    path.AddLineToPoint(x + w, y + h);
    path.AddLineToPoint(x, y + h);
    path.CloseSubpath();
    gc.SetPen(wxPen(kOutline, 1));
    gc.SetBrush(wxBrush(kToolPaper));
    gc.DrawPath(path);
    gc.StrokeLine(x + w - 5, y, x + w - 5, y + 5);
    gc.StrokeLine(x + w - 5, y + 5, x + w, y + 5);
    gc.SetPen(wxPen(wxColour(170, 180, 200), 1));
    // Text lines start below the fold and stop short of the bottom edge. For the sheet at y 2 with
    // height 19 they fall at 10, 13 and 16, since 19 is no longer below the limit of 19.
    for (double line = y + 8; line < y + h - 2; line += 3)
        gc.StrokeLine(x + 3, line, x + w - 3, line);
}

// A curved arrow turning left (or, mirrored, right).
void TurnArrow(wxGraphicsContext& gc, bool left)
{
    // The arrow is drawn pointing left. For the right one x becomes 24 - x, so the tip at 3 lands
    // on 21. The mirroring is not undone here, so anything drawn later in the same context would
    // be mirrored too.
    if (!left)
    {
        gc.Translate(24, 0);
        gc.Scale(-1, 1);
    }
    const wxColour blue(40, 100, 200);
    gc.SetPen(wxPen(blue, 3));
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    wxGraphicsPath arc = gc.CreatePath();
    // Runs clockwise from the top of the circle at (13, 7), round the right side, to a little past
    // the bottom. The start lies at the height of the head's tip, so shaft and head join.
    arc.AddArc(13, 14, 7, -M_PI / 2, M_PI / 2 + 0.3, true);
    gc.StrokePath(arc);
    wxGraphicsPath head = gc.CreatePath();
    head.MoveToPoint(3, 7);
    head.AddLineToPoint(11, 1);
    head.AddLineToPoint(11, 13);
    head.CloseSubpath();
    gc.SetPen(wxPen(blue, 1));
    gc.SetBrush(wxBrush(blue));
    gc.DrawPath(head);
}

// A straight arrow pointing left or right.
void StraightArrow(wxGraphicsContext& gc, bool left)
{
    // Here the base drawing points right, so it is the left arrow that gets mirrored, the opposite
    // of TurnArrow.
    if (left)
    {
        gc.Translate(24, 0);
        gc.Scale(-1, 1);
    }
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(3, 9);
    path.AddLineToPoint(12, 9);
    path.AddLineToPoint(12, 3);
    path.AddLineToPoint(21, 12);
    path.AddLineToPoint(12, 21);
    path.AddLineToPoint(12, 15);
    path.AddLineToPoint(3, 15);
    path.CloseSubpath();
    gc.SetPen(wxPen(wxColour(30, 110, 40), 1));
    gc.SetBrush(wxBrush(wxColour(70, 170, 80)));
    gc.DrawPath(path);
}

// Chooses the drawing by art id, in 24-grid units; an id with no branch draws nothing. Later
// shapes cover earlier ones, so the order of calls within a branch matters. Expects a context used
// for one picture only, because the arrow helpers leave theirs mirrored.
void Draw(const wxString& id, wxGraphicsContext& gc)
{
    if (id == wxT("wbART_MAIN_NEW"))
    {
        Document(gc, 4, 2, 14, 19);
        gc.SetPen(wxPen(wxColour(230, 170, 0), 2));
        // Four strokes crossing at (19, 6) form a star over the folded corner of the sheet.
        gc.StrokeLine(19, 2, 19, 10);
        gc.StrokeLine(15, 6, 23, 6);
        gc.StrokeLine(16, 3, 22, 9);
        gc.StrokeLine(22, 3, 16, 9);
    }
    else if (id == wxT("wbART_MAIN_OPEN"))
    {
        gc.SetPen(wxPen(wxColour(150, 110, 20), 1));
        gc.SetBrush(wxBrush(wxColour(230, 190, 80)));
        gc.DrawRectangle(2, 6, 18, 14);
        gc.DrawRectangle(2, 4, 8, 3);
        // The front flap is a slanted shape whose bottom edge sits 3 units left of its top edge;
        // drawn last, it hides most of the folder's back.
        wxGraphicsPath flap = gc.CreatePath();
        flap.MoveToPoint(5, 10);
        flap.AddLineToPoint(23, 10);
        flap.AddLineToPoint(20, 20);
        flap.AddLineToPoint(2, 20);
        flap.CloseSubpath();
        gc.SetBrush(wxBrush(wxColour(250, 215, 110)));
        gc.DrawPath(flap);
    }
    else if (id == wxT("wbART_MAIN_SAVE"))
    {
        gc.SetPen(wxPen(wxColour(20, 40, 90), 1));
        gc.SetBrush(wxBrush(wxColour(50, 90, 170)));
        gc.DrawRoundedRectangle(3, 3, 18, 18, 2);
        gc.SetBrush(wxBrush(kToolPaper));
        gc.DrawRectangle(6, 3, 12, 7);
        gc.SetBrush(wxBrush(wxColour(190, 190, 200)));
        gc.DrawRectangle(7, 14, 10, 7);
        gc.SetBrush(wxBrush(wxColour(50, 90, 170)));
        gc.DrawRectangle(13, 15, 2, 4);
    }
    else if (id == wxT("wbART_MAIN_UNDO") || id == wxT("wbART_MAIN_REDO"))
        TurnArrow(gc, id == wxT("wbART_MAIN_UNDO"));
    else if (id == wxT("wbART_MAIN_COPY"))
    {
        Document(gc, 2, 2, 12, 15);
        // The second sheet is filled, so it hides the lower right part of the first and looks as
        // if it lies on top.
        Document(gc, 9, 7, 12, 15);
    }
    else if (id == wxT("wbART_MAIN_CUT"))
    {
        gc.SetPen(wxPen(wxColour(120, 120, 130), 2));
        gc.StrokeLine(7, 2, 15, 15);
        gc.StrokeLine(17, 2, 9, 15);
        gc.SetPen(wxPen(wxColour(200, 40, 40), 2));
        // Without a fill the handles stay rings and the blade ends remain visible inside them.
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.DrawEllipse(4, 14, 7, 7);
        gc.DrawEllipse(13, 14, 7, 7);
    }
    else if (id == wxT("wbART_MAIN_PASTE"))
    {
        gc.SetPen(wxPen(wxColour(110, 70, 30), 1));
        gc.SetBrush(wxBrush(wxColour(180, 130, 70)));
        gc.DrawRoundedRectangle(3, 3, 15, 19, 2);
        gc.SetBrush(wxBrush(wxColour(160, 160, 170)));
        gc.DrawRectangle(7, 1, 7, 4);
        Document(gc, 10, 8, 11, 14);
    }
    else if (id == wxT("wbART_MAIN_DELETE"))
    {
        gc.SetPen(wxPen(wxColour(200, 30, 30), 4));
        gc.StrokeLine(5, 5, 19, 19);
        gc.StrokeLine(19, 5, 5, 19);
    }
    else if (id == wxT("wbART_MAIN_PREVIOUS") || id == wxT("wbART_MAIN_NEXT"))
        StraightArrow(gc, id == wxT("wbART_MAIN_PREVIOUS"));
    else if (id == wxT("wbART_MAIN_ELEMENT"))
    {
        gc.SetPen(wxPen(kOutline, 1));
        gc.SetBrush(wxBrush(wxColour(235, 235, 240)));
        gc.DrawRectangle(1, 3, 18, 15);
        gc.SetBrush(wxBrush(wxColour(60, 110, 200)));
        gc.DrawRectangle(1, 3, 18, 4);
        gc.SetBrush(wxBrush(wxColour(200, 200, 210)));
        gc.DrawRectangle(10, 13, 7, 3);
        gc.SetPen(wxPen(wxColour(30, 150, 40), 3));
        gc.StrokeLine(19, 13, 19, 23);
        gc.StrokeLine(14, 18, 24, 18);
    }
    else if (id == wxT("wbART_MAIN_BUILD"))
    {
        // A cog with eight teeth.
        wxGraphicsPath cog = gc.CreatePath();
        // Sixteen points, 22.5 degrees apart, alternate between radius 10.5 (tooth tip) and 7.5
        // (gap): point 0 is at (22.5, 12), point 1 at about (18.9, 14.9). Two points per tooth
        // give the eight teeth.
        for (int i = 0; i < 16; ++i)
        {
            const double angle = i * M_PI / 8;
            const double radius = (i % 2) ? 7.5 : 10.5;
            const double x = 12 + radius * std::cos(angle);
            const double y = 12 + radius * std::sin(angle);
            if (i == 0)
                cog.MoveToPoint(x, y);
            else
                cog.AddLineToPoint(x, y);
        }
        cog.CloseSubpath();
        cog.AddCircle(12, 12, 3.5);
        gc.SetPen(wxPen(wxColour(70, 70, 80), 1));
        gc.SetBrush(wxBrush(wxColour(150, 150, 165)));
        // Under the odd-even rule the circle inside the outline is left unfilled, so the hub is a
        // real hole showing the toolbar behind it.
        gc.DrawPath(cog, wxODDEVEN_RULE);
    }
    else if (id == wxT("wbART_MAIN_SETTINGS"))
    {
        const int knobs[] = {6, 15, 10};
        for (int row = 0; row < 3; ++row)
        {
            // The sliders lie at y 5, 12 and 19. Each knob starts 2 units left of its entry in
            // knobs, so the first covers x 4 to 9.
            const double y = 5 + row * 7;
            gc.SetPen(wxPen(kOutline, 2));
            gc.StrokeLine(2, y, 22, y);
            gc.SetPen(wxPen(kOutline, 1));
            gc.SetBrush(wxBrush(wxColour(240, 160, 40)));
            gc.DrawRectangle(knobs[row] - 2, y - 3, 5, 6);
        }
    }
    else if (id == wxT("wbART_MAIN_DESCRIBE"))
    {
        // The handle goes first so that the lens, drawn afterwards, covers its inner end.
        gc.SetPen(wxPen(wxColour(90, 60, 30), 4));
        gc.StrokeLine(14, 14, 21, 21);
        gc.SetPen(wxPen(kOutline, 2));
        gc.SetBrush(wxBrush(wxColour(200, 225, 250)));
        gc.DrawEllipse(3, 3, 13, 13);
    }
}

// Draws the main toolbar's pictures at any size asked for.
class wbMainToolbarArt : public wxArtProvider
{
protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize& size) override
    {
        // A null bitmap tells wxWidgets to go on to the next provider, so other art ids keep their
        // usual pictures.
        if (!id.StartsWith(wxT("wbART_MAIN_")))
            return wxNullBitmap;
        // A request without a definite size, such as wxDefaultSize with its -1 values, gets the
        // grid's own 24 by 24.
        const wxSize target = (size.x > 0 && size.y > 0) ? size : wxSize(24, 24);
        wxImage image(target);
        image.InitAlpha();
        // InitAlpha leaves the image opaque; clearing the alpha plane, one byte per pixel, makes
        // everything outside the drawing transparent.
        std::memset(image.GetAlpha(), 0, size_t(target.x) * size_t(target.y));
        {
            // The context lives in its own block because the drawing is sure to be in the image
            // only once the context is destroyed; the bitmap must be made after that.
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            if (!gc)
                return wxNullBitmap;
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            // The drawings are made on a 24 pixel grid.
            gc->Scale(target.x / 24.0, target.y / 24.0);
            Draw(id, *gc);
        }
        return wxBitmap(image);
    }
};
}  // namespace

void wbInstallMainToolbarPictures()
{
    static bool installed = false;
    if (installed)
        return;
    // The flag keeps a second call from stacking another provider.
    installed = true;
    // Push puts the provider ahead of those already there and hands its ownership to wxWidgets, so
    // it must not be deleted here.
    wxArtProvider::Push(new wbMainToolbarArt);
}

wxString wbMainToolbarPictureId(int commandId)
{
    for (const auto& picture : kPictures)
        if (picture.command == commandId)
            return picture.id;
    return wxString();
}

/*
 * Answers requests for the help window's art by matching the identifier and drawing the picture in
 * code, so no image files are loaded. Each picture function passes its drawing steps to one shared
 * helper, which fills a bitmap with a key colour, runs the steps and then makes that colour
 * transparent. The arrows share one function that picks an outline by direction. An identifier
 * that matches nothing gets a null bitmap.
 */
#include "app/window/artprovider.h"

#include <wx/dcmemory.h>
#include <wx/pen.h>
#include <wx/brush.h>

#include <vector>

namespace
{
enum class Arrow
{
    Left,
    Right,
    Up,
    Down,
    ToParent
};

// A picture of the size drawn by the function on a background that the
// mask makes transparent.
template <typename Draw>
wxBitmap Drawn(int width, int height, Draw draw)
{
    // No picture may draw in this magenta, since each pixel of exactly this colour turns
    // transparent.
    const wxColour background(255, 0, 255);
    wxBitmap bitmap(width, height, 24);
    {
        // The inner block ends the device context, which releases the bitmap before the mask is
        // computed from it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        draw(dc);
    }
    // The bitmap takes ownership of the mask.
    bitmap.SetMask(new wxMask(bitmap, background));
    return bitmap;
}

const wxColour kInk(40, 60, 110);
const wxColour kPaper(250, 250, 245);
const wxColour kCover(60, 110, 180);
const wxColour kArrow(40, 140, 60);

wxBitmap SidePanel()
{
    return Drawn(16, 15, [](wxDC& dc) {
        dc.SetPen(wxPen(kInk));
        dc.SetBrush(wxBrush(kPaper));
        dc.DrawRectangle(0, 1, 16, 13);
        dc.SetBrush(wxBrush(kCover));
        dc.DrawRectangle(0, 1, 6, 13);
    });
}

wxBitmap Settings()
{
    return Drawn(16, 16, [](wxDC& dc) {
        dc.SetPen(wxPen(kInk, 2));
        for (int y : {3, 8, 13})
            dc.DrawLine(1, y, 15, y);
        dc.SetBrush(wxBrush(kCover));
        dc.SetPen(wxPen(kInk));
        // Each knob is five pixels high and starts two above its line, which centres it: lines at
        // 3, 8 and 13 give tops of 1, 6 and 11.
        dc.DrawRectangle(9, 1, 4, 5);
        dc.DrawRectangle(3, 6, 4, 5);
        dc.DrawRectangle(10, 11, 4, 5);
    });
}

wxBitmap Book()
{
    return Drawn(16, 16, [](wxDC& dc) {
        dc.SetPen(wxPen(kInk));
        dc.SetBrush(wxBrush(kCover));
        dc.DrawRectangle(2, 1, 12, 14);
        dc.SetBrush(wxBrush(kPaper));
        dc.DrawRectangle(4, 12, 10, 3);
        dc.DrawLine(5, 4, 12, 4);
    });
}

wxBitmap PageBitmap()
{
    return Drawn(16, 16, [](wxDC& dc) {
        dc.SetPen(wxPen(kInk));
        dc.SetBrush(wxBrush(kPaper));
        dc.DrawRectangle(2, 0, 12, 16);
        for (int y = 3; y < 14; y += 3)
            dc.DrawLine(4, y, 12, y);
    });
}

wxBitmap ArrowPicture(Arrow arrow)
{
    return Drawn(16, 15, [arrow](wxDC& dc) {
        // A lightness of 100 would keep the colour, so 70 gives a darker outline.
        dc.SetPen(wxPen(kArrow.ChangeLightness(70)));
        dc.SetBrush(wxBrush(kArrow));
        std::vector<wxPoint> points;
        switch (arrow)
        {
        case Arrow::Left:
            points = {{1, 7}, {8, 1}, {8, 4}, {15, 4}, {15, 10}, {8, 10}, {8, 13}};
            break;
        case Arrow::Right:
            // The left arrow mirrored, with x becoming 15 - x: the tip moves from 1 to 14.
            points = {{14, 7}, {7, 1}, {7, 4}, {0, 4}, {0, 10}, {7, 10}, {7, 13}};
            break;
        case Arrow::Up:
            points = {{8, 0}, {2, 6}, {5, 6}, {5, 14}, {11, 14}, {11, 6}, {14, 6}};
            break;
        case Arrow::Down:
            points = {{8, 14}, {2, 8}, {5, 8}, {5, 0}, {11, 0}, {11, 8}, {14, 8}};
            break;
        case Arrow::ToParent:
            points = {{4, 0}, {0, 5}, {3, 5}, {3, 13}, {15, 13}, {15, 10}, {6, 10}, {6, 5}, {9, 5}};
            break;
        }
        dc.DrawPolygon(int(points.size()), points.data());
    });
}

wxBitmap HelpBrowserIcon()
{
    return Drawn(32, 32, [](wxDC& dc) {
        dc.SetPen(wxPen(kInk));
        dc.SetBrush(wxBrush(kCover));
        dc.DrawRoundedRectangle(3, 2, 26, 28, 3);
        dc.SetBrush(wxBrush(kPaper));
        dc.DrawRectangle(7, 24, 22, 5);
        dc.SetTextForeground(*wxWHITE);
        dc.SetFont(wxFont(wxFontInfo(14).Bold()));
        const wxSize extent = dc.GetTextExtent(wxT("?"));
        // Centres the mark in the 24 rows above the page edges, then moves it down one: a mark of
        // 10 by 20 lands at x 11, y 3.
        dc.DrawText(wxT("?"), (32 - extent.x) / 2, (24 - extent.y) / 2 + 1);
    });
}
}  // namespace

wxBitmap wbArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize&)
{
    if (id == wxART_HELP_SIDE_PANEL)
        return SidePanel();
    if (id == wxART_HELP_SETTINGS)
        return Settings();
    if (id == wxART_HELP_BOOK || id == wxART_HELP_FOLDER)
        return Book();
    if (id == wxART_HELP_PAGE)
        return PageBitmap();
    if (id == wxART_GO_BACK)
        return ArrowPicture(Arrow::Left);
    if (id == wxART_GO_FORWARD)
        return ArrowPicture(Arrow::Right);
    if (id == wxART_GO_UP)
        return ArrowPicture(Arrow::Up);
    if (id == wxART_GO_DOWN)
        return ArrowPicture(Arrow::Down);
    if (id == wxART_GO_TO_PARENT)
        return ArrowPicture(Arrow::ToParent);
    // These two identifiers are general ones that other clients ask for too, so the client is
    // tested as well.
    if (client == wxART_HELP_BROWSER && (id == wxART_FRAME_ICON || id == wxART_HELP))
        return HelpBrowserIcon();
    return wxNullBitmap;
}

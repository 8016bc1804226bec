/*
 * Paints the picture or icon of an image note and passes copy and paste keys to the note's view.
 * The document is fetched through m_view at each use, so a window without a view shows plain grey.
 * GetImageRect is the one source of the layout, used by both the scroll bars and the painting.
 * OnPaint renews the scaled copy only when its size is wrong, so a new picture of the same size
 * needs a call to ClearCache to appear.
 */
#include "framework/images/imageviewer.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include <algorithm>
#include <memory>

#include "framework/notes/imagenote.h"
#include "framework/notes/imagenoteview.h"

wxIMPLEMENT_DYNAMIC_CLASS(pmImageViewerWindow, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(pmImageViewerWindow, wxScrolledWindow)
    EVT_CHAR(pmImageViewerWindow::OnChar)
    EVT_PAINT(pmImageViewerWindow::OnPaint)
    EVT_ERASE_BACKGROUND(pmImageViewerWindow::OnEraseBackground)
    EVT_SIZE(pmImageViewerWindow::OnSize)
    EVT_LEFT_DOWN(pmImageViewerWindow::OnLeftDown)
    EVT_CONTEXT_MENU(pmImageViewerWindow::OnContextMenu)
wxEND_EVENT_TABLE()

namespace
{
// Zoom levels outside this range are shown at 100%.
const int kMinZoom = 1;
const int kMaxZoom = 500;
// The framework's properties command, which the frame sends to the view.
const int kPropertiesCommand = 625;
}  // namespace

pmImageViewerWindow::pmImageViewerWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    // The paint handler fills every pixel; the system never erases.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A resize must repaint the whole window because the centred picture moves with the client
    // size; repainting only the newly exposed strip would leave parts of it at the old place.
    Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE,
           wxT("panel"));
}

void pmImageViewerWindow::SetView(pmImageNoteView* view)
{
    m_view = view;
    // The next view's picture may have the same painted size, and OnPaint would then take the old
    // copy for a match.
    ClearCache();
}

pmImageNoteDocument* pmImageViewerWindow::GetDocument() const
{
    return m_view ? m_view->GetImageDocument() : nullptr;
}

// An icon wins over a bitmap and ignores the zoom level. A 200 x 100 picture at 50% in a 400 x 300
// window is painted 100 x 50, giving a rectangle of 102 x 52 at (149, 124). The position never
// goes below 0, so a picture larger than the window starts at the top left, where scrolling can
// reach all of it.
bool pmImageViewerWindow::GetImageRect(wxRect& rect) const
{
    pmImageNoteDocument* document = GetDocument();
    if (!document)
        return false;
    const wxSize client = GetClientSize();
    const int cw = client.x, ch = client.y;
    if (document->GetIcon().IsOk())
    {
        const int w = document->GetIcon().GetWidth(), h = document->GetIcon().GetHeight();
        rect = wxRect(std::max(0, (cw - w - 2) / 2), std::max(0, (ch - h - 2) / 2), w + 2, h + 2);
        return true;
    }
    const wxBitmap& image = document->GetImage();
    if (!image.IsOk())
        return false;
    const int w = image.GetWidth(), h = image.GetHeight();
    double scale = 1.0;
    const int level = document->GetZoomLevel();
    if (level == -1)
    {
        // Fitted: smaller pictures keep their own size, never enlarged.
        const double horizontal = cw < w ? double(cw - 2) / w : 1.0;
        // The 2 pixels taken off leave room for the frame. An 800 x 600 picture in a 402 x 400
        // window has ratios of 0.5 and about 0.66; the smaller one is used, giving 400 x 300. The
        // floor of 0 covers a window under 2 pixels wide or high.
        const double vertical = ch < h ? double(ch - 2) / h : 1.0;
        scale = std::max(0.0, std::min(horizontal, vertical));
    }
    else if (level >= kMinZoom && level <= kMaxZoom)
        scale = level / 100.0;
    const int sw = int(scale * w), sh = int(scale * h);
    rect = wxRect(std::max(0, (cw - sw - 2) / 2), std::max(0, (ch - (sh + 2)) / 2), sw + 2, sh + 2);
    return true;
}

void pmImageViewerWindow::AdjustImageScrollbars()
{
    pmImageNoteDocument* document = GetDocument();
    wxRect rect;
    if (document && document->GetImage().IsOk() && !document->GetIcon().IsOk() &&
        document->GetZoomLevel() != -1 && GetImageRect(rect))
        SetScrollbars(1, 1, rect.width, rect.height, 0, 0, true);
    else
        SetScrollbars(0, 0, 0, 0, 0, 0, true);
}

void pmImageViewerWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    wxRect rect;
    if (!GetImageRect(rect))
        rect = wxRect();
    const wxColour grey(128, 128, 128);
    dc.SetBrush(wxBrush(grey));
    dc.SetPen(wxPen(grey));
    const wxSize client = GetClientSize();
    dc.DrawRectangle(0, 0, client.x, client.y);
    // The grey was drawn in window coordinates to cover the visible area at any scroll position.
    // From here on the origin is shifted, to match the scrolled coordinates of GetImageRect.
    PrepareDC(dc);

    pmImageNoteDocument* document = GetDocument();
    if (!document)
        return;
    if (document->GetIcon().IsOk())
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(rect);
        dc.DrawIcon(document->GetIcon(), rect.x + 1, rect.y + 1);
        return;
    }
    const wxBitmap& image = document->GetImage();
    if (!image.IsOk())
        return;
    const wxSize target(std::max(0, rect.width - 2), std::max(0, rect.height - 2));
    if ((!m_cached.IsOk() || m_cached.GetSize() != target) && target.x > 0 && target.y > 0)
    {
        // At its own size the picture is shared by wxBitmap's reference counting, without the cost
        // of converting and scaling.
        if (image.GetSize() == target)
            m_cached = image;
        else
            m_cached = wxBitmap(image.ConvertToImage().Scale(target.x, target.y,
                                                             wxIMAGE_QUALITY_NORMAL));
    }
    if (!m_cached.IsOk())
        return;
    dc.SetPen(*wxBLACK_PEN);
    // The transparent brush makes the rectangle a bare frame; the picture goes one pixel inside
    // it.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
    dc.DrawBitmap(m_cached, rect.x + 1, rect.y + 1, true);
}

void pmImageViewerWindow::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (!m_view)
    {
        event.Skip();
        return;
    }
    // Control with a letter arrives as the letter or as its control code.
    if (event.ControlDown() && (key == 'c' || key == 'C' || key == WXK_CONTROL_C))
        m_view->CopyImage();
    else if ((event.ControlDown() && (key == 'v' || key == 'V' || key == WXK_CONTROL_V)) ||
             (event.ShiftDown() && key == WXK_INSERT))
        m_view->PasteImage();
    else
        event.Skip();
}

void pmImageViewerWindow::OnLeftDown(wxMouseEvent& event)
{
    // Takes the keyboard focus so that the copy and paste keys reach OnChar after a click.
    SetFocus();
    event.Skip();
}

wxMenu* pmImageViewerWindow::CreateContextMenu()
{
    auto* menu = new wxMenu;
    menu->Append(wxID_COPY, _("&Copy"));
    menu->Append(wxID_PASTE, _("&Paste"));
    menu->AppendSeparator();
    menu->Append(pmImageNoteView::ID_EDIT, _("&Edit in Associated Program"));
    menu->Append(pmImageNoteView::ID_EXPORT, _("E&xport..."));
    menu->AppendSeparator();
    menu->Append(kPropertiesCommand, _("P&roperties..."));
    return menu;
}

void pmImageViewerWindow::OnContextMenu(wxContextMenuEvent&)
{
    // PopupMenu returns once the menu is closed and does not take ownership, so the menu from
    // CreateContextMenu is deleted here.
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    PopupMenu(menu.get());
}

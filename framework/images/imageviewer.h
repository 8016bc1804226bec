// The window that paints an image note's picture.
#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class wxMenu;
class pmImageNoteDocument;
class pmImageNoteView;

// Paints the document of its view centred on a grey background inside a
// thin black frame, at the document's zoom level or fitted to the window,
// and answers the copy and paste keys. It keeps only a scaled copy of the
// picture, made again when the painted size changes.
class pmImageViewerWindow : public wxScrolledWindow
{
public:
    pmImageViewerWindow() = default;
    pmImageViewerWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = 0);

    // The picture's rectangle in scrolled coordinates, a one-pixel frame
    // included; false without a view, a document or a picture.
    bool GetImageRect(wxRect& rect) const;
    // Scroll bars for a zoomed picture (one pixel a unit, from the top
    // left); none for an icon, a fitted picture or no picture. (The
    // toolkit's own AdjustScrollbars recomputes them on every size change
    // and is left to do so.)
    void AdjustImageScrollbars();
    // Forgets the scaled copy; the next paint makes it again.
    void ClearCache() { m_cached = wxNullBitmap; }
    const wxBitmap& GetCachedBitmap() const { return m_cached; }

    // The viewer's right-click menu: copy, paste, edit in the associated
    // program, export and properties; its commands go up to the view.
    static wxMenu* CreateContextMenu();

    pmImageNoteView* GetView() const { return m_view; }
    void SetView(pmImageNoteView* view);

private:
    pmImageNoteDocument* GetDocument() const;

    void OnChar(wxKeyEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event) {}
    void OnSize(wxSizeEvent& event) { event.Skip(); }
    void OnLeftDown(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    wxBitmap m_cached;
    pmImageNoteView* m_view = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmImageViewerWindow);
    wxDECLARE_EVENT_TABLE();
};

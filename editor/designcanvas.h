// The scrolled canvas of the element editor: it holds the live window of
// the document's top-level element with a margin on every side.
#pragma once

#include <wx/scrolwin.h>

class wbDialogScrolledWindow : public wxScrolledWindow
{
public:
    // Room around the content window on every side.
    enum { kMargin = 10 };

    wbDialogScrolledWindow() = default;
    wbDialogScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = 0);

    wxWindow* GetContentWindow() const { return m_contentWindow; }
    void SetContentWindow(wxWindow* window) { m_contentWindow = window; }

    // The content window's size with the margins: the virtual size.
    wxSize GetContentExtent() const;
    // The virtual size follows the content window's size plus the margins.
    void UpdateScrollbars();
    // Places the content window at the margin, as scrolled.
    void PositionContent();

private:
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxWindow* m_contentWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbDialogScrolledWindow);
    wxDECLARE_EVENT_TABLE();
};

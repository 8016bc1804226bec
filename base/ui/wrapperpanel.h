// A panel that keeps one child window filling its client area.
#pragma once

#include <wx/panel.h>

class ixWrapperPanel : public wxPanel
{
public:
    ixWrapperPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // The wrapped child (not owned beyond the usual parent ownership).
    void SetChild(wxWindow* child);
    wxWindow* GetChild() const { return m_child; }

    void OnSize(wxSizeEvent& event);

private:
    wxWindow* m_child = nullptr;

    wxDECLARE_EVENT_TABLE();
};

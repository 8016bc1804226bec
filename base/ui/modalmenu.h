// Pops a menu up over a window and records the command chosen, without the
// command reaching the window's own handlers.
#pragma once

#include <wx/event.h>

class wxWindow;
class wxMenu;

class wxModalMenu : public wxEvtHandler
{
public:
    // Shows the menu (owned from now on, may be null) at the mouse position
    // and returns when it closes; the menu is deleted by then.
    wxModalMenu(wxWindow* window, wxMenu* menu);

    // The chosen command, or -1 when the menu was closed without one.
    int GetCommandId() const { return m_commandId; }

    void OnMenu(wxCommandEvent& event);

private:
    int m_commandId = -1;

    wxDECLARE_EVENT_TABLE();
};

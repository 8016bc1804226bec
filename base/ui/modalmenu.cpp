/*
 * Puts itself in front of the window's event handlers while the popup is open, so the chosen
 * command lands in OnMenu.
 */
#include "base/ui/modalmenu.h"

#include <wx/window.h>
#include <wx/menu.h>

wxBEGIN_EVENT_TABLE(wxModalMenu, wxEvtHandler)
    EVT_MENU(wxID_ANY, wxModalMenu::OnMenu)
wxEND_EVENT_TABLE()

wxModalMenu::wxModalMenu(wxWindow* window, wxMenu* menu)
{
    m_commandId = -1;
    if (window)
    {
        window->PushEventHandler(this);
        if (menu)
            window->PopupMenu(menu, wxDefaultPosition);
        // False keeps this object from being deleted; its creator still owns it.
        window->PopEventHandler(false);
    }
    delete menu;
}

void wxModalMenu::OnMenu(wxCommandEvent& event)
{
    // Not skipped: the command is the caller's answer, not the window's.
    m_commandId = event.GetId();
}

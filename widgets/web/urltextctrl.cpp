/*
 * Hooks the focus event and puts off the selecting until that event has been dealt with.
 */
#include "widgets/web/urltextctrl.h"

#include <wx/settings.h>

wbURLTextCtrl::wbURLTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, wxT("text"))
{
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    Bind(wxEVT_SET_FOCUS, &wbURLTextCtrl::OnSetFocus, this);
}

void wbURLTextCtrl::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    // Selecting at once could be undone by the control's own focus or mouse handling, which places
    // the caret.
    CallAfter([this] { SelectAll(); });
}

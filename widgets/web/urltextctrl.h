// The location box of the web browser pane: selects all its text when it
// gains the focus, so that a new address replaces the old one.
#pragma once

#include <wx/textctrl.h>

class wbURLTextCtrl : public wxTextCtrl
{
public:
    wbURLTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

private:
    void OnSetFocus(wxFocusEvent& event);
};

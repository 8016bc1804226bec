// A check list box that always shows the system's window colours, never
// the colours of its parent: on a panel of another colour it still looks
// like an ordinary list.
#pragma once

#include <wx/arrstr.h>
#include <wx/checklst.h>

class wxCheckListBoxEx : public wxCheckListBox
{
public:
    wxCheckListBoxEx() = default;
    wxCheckListBoxEx(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, const wxArrayString& choices = wxArrayString(),
                     long style = 0);
    ~wxCheckListBoxEx() override = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, const wxArrayString& choices = wxArrayString(),
                long style = 0);

private:
    // GTK's list draws its own rows, so the control's colours are the
    // rows' colours; items added later need nothing of their own.
    void UseWindowColours();

    wxDECLARE_CLASS(wxCheckListBoxEx);
};

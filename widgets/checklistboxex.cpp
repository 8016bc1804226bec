/*
 * Both ways of making the control, the constructor with arguments and default construction
 * followed by Create, go through the same Create.
 */
#include "widgets/checklistboxex.h"

#include <wx/settings.h>

wxIMPLEMENT_CLASS(wxCheckListBoxEx, wxCheckListBox);

wxCheckListBoxEx::wxCheckListBoxEx(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, const wxArrayString& choices, long style)
{
    Create(parent, id, pos, size, choices, style);
}

bool wxCheckListBoxEx::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                              const wxArrayString& choices, long style)
{
    if (!wxCheckListBox::Create(parent, id, pos, size, choices, style, wxDefaultValidator,
                                wxT("listBox")))
        return false;
    // The colours are set on the finished control, so this comes after the base Create has
    // succeeded; a failed one returns before it.
    UseWindowColours();
    return true;
}

void wxCheckListBoxEx::UseWindowColours()
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}

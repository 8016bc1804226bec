/*
 * Builds the buttons from a small table and returns them in a sizer, which the caller has to place
 * in the dialog's layout.
 */
#include "framework/dialogbuttons.h"

#include "base/graphics/displayscale.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

wxBoxSizer* pmCreateDialogButtonRow(wxWindow* dialog)
{
    struct Button
    {
        int id;
        wxString label;
        wxString help;
    };
    // Built anew at each call, so the labels follow the language in use at that moment.
    const Button buttons[] = {
        {wxID_OK, _("&OK"), _("Confirms the choices you made in this dialog.")},
        {wxID_CANCEL, _("&Cancel"), _("Cancels the operation.")},
        {wxID_HELP, _("&Help"), _("Shows online help for this dialog.")},
    };
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    const int border = ScaleByDisplay(5);
    for (const Button& b : buttons)
    {
        // The dialog is the parent and owns the button; the row just positions it.
        wxButton* button = new wxButton(dialog, b.id, b.label);
        button->SetHelpText(b.help);
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
        if (b.id == wxID_OK)
            button->SetDefault();
    }
    return row;
}

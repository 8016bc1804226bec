/*
 * Builds a dialog's row of standard buttons from flag bits and lays it out in a fixed order. The
 * factory creates the buttons and files each with AddButton, picks the default button and
 * affirmative id, then calls Realize, which reads the filed buttons back and adds them to the row.
 */
#include "widgets/stddialogbuttonsizerex.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>

wxIMPLEMENT_CLASS(wxStdDialogButtonSizerEx, wxStdDialogButtonSizer);

void wxStdDialogButtonSizerEx::Realize()
{
    if (m_realized)
        return;
    m_realized = true;

    Add(0, 0, 1, wxEXPAND);

    // The order here sets the layout, whatever order the buttons were added in; absent kinds are
    // null and skipped.
    wxButton* const row[] = {GetAffirmativeButton(), GetNegativeButton(), GetCancelButton(),
                             GetApplyButton(), GetHelpButton()};
    wxButton* previous = nullptr;
    for (wxButton* button : row)
    {
        if (!button)
            continue;
        const int border = button->ConvertDialogToPixels(wxPoint(3, 0)).x;
        Add(button, 0, wxALL | wxALIGN_CENTRE, border);
        if (previous)
            button->MoveAfterInTabOrder(previous);
        previous = button;
    }
}

wxStdDialogButtonSizerEx* wxCreateStdDialogButtonSizerEx(wxDialog* dialog, long flags)
{
    auto* sizer = new wxStdDialogButtonSizerEx;
    auto make = [&](wxWindowID id, const wxString& label) {
        auto* button = new wxButton(dialog, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, wxT("button"));
        sizer->AddButton(button);
        return button;
    };
    wxButton* ok = (flags & wxOK) ? make(wxID_OK, wxEmptyString) : nullptr;
    if (flags & wxCANCEL)
        make(wxID_CANCEL, _("&Cancel"));
    wxButton* yes = (flags & wxYES) ? make(wxID_YES, wxEmptyString) : nullptr;
    wxButton* no = (flags & wxNO) ? make(wxID_NO, wxEmptyString) : nullptr;
    if (flags & wxHELP)
        make(wxID_HELP, wxEmptyString);

    wxButton* chosen = nullptr;
    // With wxNO_DEFAULT but no wxNO, chosen stays null and default and focus are left alone.
    if (flags & wxNO_DEFAULT)
        chosen = no;
    else
        chosen = ok ? ok : yes;
    if (chosen)
    {
        chosen->SetDefault();
        chosen->SetFocus();
    }

    if (flags & wxOK)
        dialog->SetAffirmativeId(wxID_OK);
    else if (flags & wxYES)
        dialog->SetAffirmativeId(wxID_YES);

    // Comes last, since buttons added afterwards would not be laid out.
    sizer->Realize();
    return sizer;
}

/*
 * Puts a version conflict to the user as two exclusive choices, changing the global version or
 * just that of the current configuration, and reports the pick. ShowVersionConflict runs the whole
 * exchange: the constructor passes the message through Create to the label, the modal loop ends,
 * and the radio buttons are read while the dialog still exists. Nothing here changes a version;
 * that is left to the caller.
 */
#include "dialogs/versionconflictdialog.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "base/ui/windowhelpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbVersionConflictDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wbVersionConflictDialog, wxDialog)
    EVT_BUTTON(wxID_OK, wbVersionConflictDialog::OnOkClick)
wxEND_EVENT_TABLE()

wbVersionConflictDialog::wbVersionConflictDialog(const wxString& message, wxWindow* parent, wxWindowID id,
                                                 const wxString& caption, const wxPoint& pos, const wxSize& size,
                                                 long style)
{
    Create(message, parent, id, caption, pos, size, style);
}

bool wbVersionConflictDialog::Create(const wxString& message, wxWindow* parent, wxWindowID id,
                                     const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    // Stored before CreateControls runs, since that method reads it for the label.
    m_message = message;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
        return false;
    CreateControls();
    // The label already holds the real message by now, so the fitted size allows for its length;
    // the size passed to Create gives way to it.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void wbVersionConflictDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // This text is a placeholder that the end of the method replaces with m_message.
    m_messageText = new wxStaticText(this, ID_MESSAGE, _("Version conflict found"));
    inner->Add(m_messageText, 0, wxALIGN_LEFT | wxALL, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 0, wxALIGN_LEFT | wxALL, 5);
    row->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* choices = new wxBoxSizer(wxVERTICAL);
    row->Add(choices, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Opens the radio group that the next button joins. The global change is preselected, so OK
    // without a click reports false for GetCurrentConfigurationOnly.
    m_global = new wxRadioButton(this, ID_CHANGE_GLOBAL,
                                 _("Change the global version, affecting all projects and configurations"),
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_global->SetValue(true);
    choices->Add(m_global, 0, wxALIGN_LEFT | wxALL, 5);
    choices->Add(5, 5, 0, wxALIGN_LEFT | wxALL, 5);
    m_current = new wxRadioButton(this, ID_CHANGE_CURRENT, _("Change the version in the current configuration only"));
    m_current->SetValue(false);
    choices->Add(m_current, 0, wxALIGN_LEFT | wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    inner->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    buttons->Realize();
    SetControlHelp(this, wxID_OK, _("Click to change the version."), wxEmptyString);
    SetControlHelp(this, wxID_CANCEL, _("Click to cancel any changes."), wxEmptyString);

    // The message is a plain label: an "&" in a path is no mnemonic.
    m_messageText->SetLabelText(m_message);
}

bool wbVersionConflictDialog::GetCurrentConfigurationOnly() const
{
    // The pointer is null until CreateControls has run. On a default-constructed dialog both this
    // and GetChangeGlobal are therefore false, while on a built one exactly one of them is
    // expected to be true.
    return m_current && m_current->GetValue();
}

bool wbVersionConflictDialog::GetChangeGlobal() const
{
    return m_global && m_global->GetValue();
}

void wbVersionConflictDialog::OnOkClick(wxCommandEvent& event)
{
    // Passes the click on to wxDialog, whose handler ends the modal loop with wxID_OK. Without
    // Skip this handler would consume the event and the OK button would leave the dialog open.
    event.Skip();
}

int ShowVersionConflict(wxWindow* parent, const wxString& message, bool& currentConfigurationOnly)
{
    wbVersionConflictDialog dialog(message, parent);
    const int result = dialog.ShowModal();
    // Written whatever the result, unlike a value set on OK alone, so callers must look at the
    // return value before using it.
    currentConfigurationOnly = dialog.GetCurrentConfigurationOnly();
    return result == wxID_OK ? wxID_OK : wxID_CANCEL;
}

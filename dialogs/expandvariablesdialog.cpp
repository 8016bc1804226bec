/*
 * Shows a setting's stored text beside its expanded text and lets the user accept the latter,
 * edited or not. The constructor copies the three texts into members and ties them to the controls
 * with validators; the window receives them when the dialog is initialised on showing, and the
 * members get them back on OK. ShowExpandVariables wraps this in one call and passes on the
 * expanded text alone.
 */
#include "dialogs/expandvariablesdialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "base/ui/windowhelpers.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbExpandVariablesDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wbExpandVariablesDialog, wxDialog)
    EVT_BUTTON(wxID_OK, wbExpandVariablesDialog::OnOkClick)
    EVT_BUTTON(wxID_HELP, wbExpandVariablesDialog::OnHelpClick)
wxEND_EVENT_TABLE()

wbExpandVariablesDialog::wbExpandVariablesDialog(const wxString& name, const wxString& current,
                                                 const wxString& expanded, wxWindow* parent, wxWindowID id,
                                                 const wxString& caption, const wxPoint& pos, const wxSize& size,
                                                 long style)
    : m_name(name), m_current(current), m_expanded(expanded)
{
    // Set before Create, since the context help style has no effect on a window that already
    // exists. Event blocking is repeated because the call replaces the default extra styles.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

// Creates the controls empty; their texts come from the validators and not from here.
void wbExpandVariablesDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxGROW | wxALL, 5);
    inner->Add(new wxStaticText(
                   this, wxID_STATIC,
                   _("This shows the expanded setting, in particular with %AUTO% replaced by a dynamically\n"
                     "computed value. Click on OK to set this current value, instead of computing\nit dynamically. "
                     "Note that if you do this, changing high-level settings such as 'Debug mode'\nmay not be "
                     "reflected in the settings.\n\nNote that you can use %AUTO% together with your own settings, "
                     "for example:\n-DMYNAME=1 %AUTO%")),
               0, wxALIGN_LEFT | wxALL, 5);
    inner->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(nameRow, 0, wxALIGN_LEFT | wxALL, 0);
    nameRow->Add(new wxStaticText(this, wxID_STATIC, _("Setting name:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* name = new wxStaticText(this, ID_SETTING_NAME, wxEmptyString);
    nameRow->Add(name, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    inner->Add(new wxStaticText(this, wxID_STATIC, _("&Current setting:")), 0,
               wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
    // Read-only, so the stored text can be compared and copied but is not changed here.
    auto* current = new wxTextCtrl(this, ID_CURRENT_SETTING, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxTE_READONLY);
    inner->Add(current, 0, wxGROW | wxALL, 5);
    inner->Add(new wxStaticText(this, wxID_STATIC, _("&Expanded setting:")), 0,
               wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* expanded = new wxTextCtrl(this, ID_EXPANDED_SETTING, wxEmptyString);
    inner->Add(expanded, 0, wxGROW | wxALL, 5);
    inner->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* buttons = CreateOkCancelHelpButtons(this);
    inner->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Each control keeps its own clone of the validator, but the clone points at the dialog's
    // member, so the members must live as long as the controls do.
    name->SetValidator(wxGenericValidator(&m_name));
    current->SetValidator(wxGenericValidator(&m_current));
    expanded->SetValidator(wxGenericValidator(&m_expanded));
}

// Without the Skip this handler would consume the click, and the dialog would neither read the
// edited text back nor close.
void wbExpandVariablesDialog::OnOkClick(wxCommandEvent& event)
{
    // The standard handling validates, takes the texts back and ends the
    // dialog.
    event.Skip();
}

void wbExpandVariablesDialog::OnHelpClick(wxCommandEvent&)
{
    // Does nothing when no project manager belongs to this window.
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxT("Expand variables dialog"), this);
}

// For example, raw "-DMYNAME=1 %AUTO%" with resolved "-DMYNAME=1 -g" and a plain OK gives
// "-DMYNAME=1 -g". The result no longer holds %AUTO%, which is what makes the value fixed once it
// is stored.
bool ShowExpandVariables(wxWindow* parent, const wxString& name, const wxString& raw, const wxString& resolved,
                         wxString& expanded)
{
    wbExpandVariablesDialog dialog(name, raw, resolved, parent);
    // Any other way out leaves the caller's expanded string untouched.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    expanded = dialog.GetExpandedSetting();
    return true;
}

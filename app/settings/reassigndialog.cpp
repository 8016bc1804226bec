/*
 * Builds a modal dialog of two radio buttons and a check box, and lets the caller read the answers
 * back once it has closed. A caller makes the dialog, calls Run and, on wxID_OK, asks the two
 * getters; they read the live controls, so the dialog object must still exist then. Run goes
 * through one shower shared by all dialogs of this class, with ShowModal as the fallback.
 */
#include "app/settings/reassigndialog.h"

#include "app/settings/settingspagesupport.h"
#include "base/ui/windowhelpers.h"
#include "framework/projectmanager.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbReassignDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wbReassignDialog, wxDialog)
    EVT_BUTTON(wxID_HELP, wbReassignDialog::OnHelp)
wxEND_EVENT_TABLE()

namespace
{
// Empty at start. Once set, it answers for each dialog that calls Run, until SetShower is given an
// empty function.
wbReassignDialog::Shower g_shower;
}

wbReassignDialog::wbReassignDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool wbReassignDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                              const wxPoint& pos, const wxSize& size, long style)
{
    // This replaces the whole extra style instead of adding to it. The flag keeps the dialog's
    // command events from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
        return false;
    CreateControls();
    // Needs the sizer that CreateControls sets, so it must come after it. It fits the dialog to
    // its controls and makes that the minimum size, which overrides the size passed in; centring
    // comes last because it depends on the final size.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void wbReassignDialog::CreateControls()
{
    const bool tips = ShowToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Select a reassignment mode")),
                                     wxVERTICAL);
    top->Add(box, 0, wxEXPAND | wxALL, 5);
    box->Add(new wxStaticText(this, wxID_STATIC,
                              _("Formwrighter can generate unique identifier values, or unique identifier\n"
                                "names and values.")),
             0, wxALL, 5);
    box->AddSpacer(5);
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    box->Add(grid, 0, wxALL, 5);
    // wxRB_GROUP opens a group that the next radio button joins, so selecting one clears the
    // other.
    auto* values = new wxRadioButton(this, ID_VALUES, _("&Values"), wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP);
    values->SetValue(true);
    grid->Add(values, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Regenerates only the identifier values.")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* names = new wxRadioButton(this, ID_NAMES_AND_VALUES, _("&Names and Values"));
    grid->Add(names, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Generates unique identifiers and values.")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    box->AddSpacer(5);
    m_globallyUnique = new wxCheckBox(this, ID_GLOBALLY_UNIQUE, _("&Globally unique identifiers"));
    box->Add(m_globallyUnique, 0, wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    auto* help = new wxButton(this, wxID_HELP, _("&Help"));
    buttons->AddButton(ok);
    buttons->AddButton(cancel);
    buttons->AddButton(help);
    // Realize puts the buttons in the platform's usual order, so it has to follow the last
    // AddButton.
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);

    wbSetSettingsHelp(values, _("Choose this to reassign only identifier values."), tips);
    wbSetSettingsHelp(names, _("Choose this option to generate unique identifier names and values."), tips);
    wbSetSettingsHelp(m_globallyUnique, _("Check if identifiers should be unique project-wide."), tips);
    wbSetSettingsHelp(ok, _("Click to confirm your selection."), tips);
    wbSetSettingsHelp(cancel, _("Click to cancel your selection."), tips);
    wbSetSettingsHelp(help, _("Click to get further help."), tips);
    SetSizer(top);
}

bool wbReassignDialog::GetNamesAndValues() const
{
    // Looked up by id, as no pointer to this button is kept. Before Create there is no such child
    // and the answer is false, the same as for "Values".
    auto* names = wxDynamicCast(FindWindow(ID_NAMES_AND_VALUES), wxRadioButton);
    return names && names->GetValue();
}

bool wbReassignDialog::GetGloballyUnique() const
{
    // The pointer is null until CreateControls has run, which also reads as "not unique".
    return m_globallyUnique && m_globallyUnique->GetValue();
}

bool wbReassignDialog::ShowToolTips()
{
    return GetUseToolTips();
}

void wbReassignDialog::SetShower(const Shower& shower)
{
    g_shower = shower;
}

int wbReassignDialog::Run()
{
    return g_shower ? g_shower(*this) : ShowModal();
}

void wbReassignDialog::OnHelp(wxCommandEvent&)
{
    if (pmProjectManager* manager = pmGetProjectManager())
        manager->ShowHelp(_("Reassign identifiers dialog"), this);
}

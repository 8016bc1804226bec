/*
 * Lets the user tick which of a list of configurations to import, and hands the choice back
 * through the caller's own vector. ShowImportConfigurations runs the dialog; the constructor
 * builds the controls and fills the list with a ticked row per configuration. Rows and vector
 * entries share the same index, which OnOkClick relies on when it removes the unticked ones. Until
 * OK is pressed the vector is only read, so a cancelled dialog leaves it as it was.
 */
#include "dialogs/importconfigurationsdialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

#include "base/ui/windowhelpers.h"
#include "build/configdocument.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbImportConfigurationsDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wbImportConfigurationsDialog, wxDialog)
    EVT_BUTTON(wbImportConfigurationsDialog::ID_CHECK_ALL, wbImportConfigurationsDialog::OnCheckAll)
    EVT_BUTTON(wbImportConfigurationsDialog::ID_CLEAR_ALL, wbImportConfigurationsDialog::OnClearAll)
    EVT_BUTTON(wxID_OK, wbImportConfigurationsDialog::OnOkClick)
    EVT_BUTTON(wxID_HELP, wbImportConfigurationsDialog::OnHelpClick)
wxEND_EVENT_TABLE()

wbImportConfigurationsDialog::wbImportConfigurationsDialog(std::vector<wbConfigDataDocument*>* configurations,
                                                           wxWindow* parent, wxWindowID id, const wxString& caption,
                                                           const wxPoint& pos, const wxSize& size, long style)
    : m_configurations(configurations)
{
    // The extra style is set before Create because the context-help style has to be known when the
    // window is made.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    // Fits the window to the sizer and makes that its least size; centring comes after, as the fit
    // can change the size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void wbImportConfigurationsDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxGROW | wxALL, 5);
    inner->Add(new wxStaticText(this, wxID_STATIC, _("Please check the configurations you would like to import.")),
               0, wxALIGN_LEFT | wxALL, 5);
    inner->Add(new wxStaticText(this, wxID_STATIC, _("Configurations:")), 0,
               wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 1, wxGROW | wxALL, 0);
    m_list = new wxCheckListBox(this, ID_CONFIGURATIONS, wxDefaultPosition, wxSize(240, 180), 0, nullptr,
                                wxLB_SINGLE);
    row->Add(m_list, 1, wxGROW | wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    row->Add(column, 0, wxGROW | wxALL, 0);
    column->Add(new wxButton(this, ID_CHECK_ALL, _("Check &All")), 0, wxGROW | wxALL, 5);
    column->Add(new wxButton(this, ID_CLEAR_ALL, _("C&lear All")), 0, wxGROW | wxALL, 5);
    column->AddStretchSpacer();
    m_replace = new wxCheckBox(this, ID_REPLACE_EXISTING, _("Replace existing"));
    m_replace->SetValue(false);
    column->Add(m_replace, 0, wxALIGN_LEFT | wxALL, 5);

    inner->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
               wxGROW | wxALL, 5);
    auto* buttons = CreateOkCancelHelpButtons(this);
    inner->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // The help texts are keyed by control id, so each id has to match one given to a control
    // above.
    SetControlHelps(this, {
        {ID_CONFIGURATIONS, "The available configurations."},
        {ID_CHECK_ALL, "Click to choose all configurations."},
        {ID_CLEAR_ALL, "Click to clear all configurations."},
        {ID_REPLACE_EXISTING, "Check to replace existing configurations automatically."},
        {wxID_OK, "Click to import the chosen configurations."},
        {wxID_CANCEL, "Click to cancel the import."},
        {wxID_HELP, "Click for more help on importing configurations."},
    });
    FillConfigurationList();
}

// Appends one row per configuration in vector order, all ticked, so a plain OK imports everything.
// A null vector leaves the list empty; the entries themselves are used untested and must not be
// null.
void wbImportConfigurationsDialog::FillConfigurationList()
{
    m_list->Clear();
    if (!m_configurations)
        return;
    for (wbConfigDataDocument* configuration : *m_configurations)
    {
        const int item = m_list->Append(configuration->GetTitle());
        m_list->Check(item, true);
    }
}

// False also for a dialog made with the default constructor, which has no controls yet.
bool wbImportConfigurationsDialog::GetReplaceExisting() const
{
    return m_replace && m_replace->GetValue();
}

void wbImportConfigurationsDialog::OnCheckAll(wxCommandEvent&)
{
    for (unsigned item = 0; item < m_list->GetCount(); ++item)
        m_list->Check(item, true);
}

void wbImportConfigurationsDialog::OnClearAll(wxCommandEvent&)
{
    for (unsigned item = 0; item < m_list->GetCount(); ++item)
        m_list->Check(item, false);
}

void wbImportConfigurationsDialog::OnOkClick(wxCommandEvent&)
{
    if (m_configurations)
    {
        // Collected first and erased afterwards: erasing inside the loop would shift the later
        // entries away from their rows. With A, B, C and B unticked, B alone is collected and the
        // vector becomes A, C. The documents themselves are not deleted here.
        std::vector<wbConfigDataDocument*> unticked;
        for (unsigned item = 0; item < m_list->GetCount() && item < m_configurations->size(); ++item)
            if (!m_list->IsChecked(item))
                unticked.push_back((*m_configurations)[item]);
        for (wbConfigDataDocument* each : unticked)
            m_configurations->erase(std::find(m_configurations->begin(), m_configurations->end(), each));
    }
    EndModal(wxID_OK);
}

void wbImportConfigurationsDialog::OnHelpClick(wxCommandEvent&)
{
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxT("Import configurations dialog"), this);
}

bool ShowImportConfigurations(wxWindow* parent, std::vector<wbConfigDataDocument*>& configurations,
                              bool& replaceExisting)
{
    wbImportConfigurationsDialog dialog(&configurations, parent);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Only an OK writes replaceExisting; after a cancel both arguments keep their values. OK with
    // nothing ticked still returns true, with an empty list.
    replaceExisting = dialog.GetReplaceExisting();
    return true;
}

/*
 * Shows a project's build configurations in a list and edits the selected one in a property
 * editor. Edits do not go straight to the project: SelectConfiguration makes a private copy of the
 * chosen document, m_data carries values between that copy and the editor, and the next
 * SelectConfiguration call writes changed properties back. Handlers that destroy documents or
 * refill the list therefore call SelectConfiguration(nullptr) before doing so, which saves and
 * then forgets the old selection. Handlers that change the project set m_modified, and
 * TransferDataFromWindow uses it at the end to mark the project and refresh the configuration
 * choice.
 */
#include "app/settings/configurationsettingspage.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <vector>

#include "app/buildandrun/addconfigurationdialog.h"
#include "app/buildandrun/configchoice.h"
#include "app/buildandrun/configeditordata.h"
#include "app/buildandrun/configurationseams.h"
#include "app/designlink.h"
#include "app/dialogmodule.h"
#include "app/project/projectfolders.h"
#include "app/buildandrun/standardconfigurationsdialog.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "editor/propertyeditorctrl.h"
#include "framework/project.h"
#include "framework/projectmanager.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbConfigurationSettingsPage, pmSettingsPage);

namespace
{
// Gives a control its context help and, if tooltips are turned on, the same text as a tooltip. The
// setting is read when the control is made, so a later change does not reach a page that is
// already built.
void SetPageControlHelp(wxWindow* control, const wxString& help)
{
    control->SetHelpText(help);
    if (wbConfigurationSettingsPage::ShowToolTips())
        control->SetToolTip(help);
}

// The title, or the first "title N" from 2 on that no configuration of the
// project has.
wxString UniqueTitle(pmProject* project, const wxString& title)
{
    wxString candidate = title;
    // The bare title is tried first, then the numbered ones. With "Debug" and "Debug 2" in the
    // project the candidates are "Debug", "Debug 2" and "Debug 3", and the last is returned.
    for (int n = 2; FindConfigDataDocument(project, candidate); ++n)
        candidate = wxString::Format(wxT("%s %d"), title, n);
    return candidate;
}
}  // namespace

// The dynamic class macro needs a constructor without arguments. This one makes the data object
// but no window, controls or event bindings.
wbConfigurationSettingsPage::wbConfigurationSettingsPage() : m_data(new wbConfigPropertyEditorData) {}

// The order of the calls matters: the controls must exist before their events are bound, and
// CreateControls also fills the list, so that the project's current configuration can be selected
// at the end.
wbConfigurationSettingsPage::wbConfigurationSettingsPage(int mode, pmProject* project, wxWindow* parent,
                                                         wxWindowID id, const wxPoint& pos, const wxSize& size,
                                                         long style)
    : m_data(new wbConfigPropertyEditorData), m_project(project), m_mode(mode)
{
    // A null project means the manager's current one. If there is no manager or no current
    // project, m_project stays null and the page is still built, with its list, editor and buttons
    // disabled by the update handlers.
    if (!m_project)
        if (pmProjectManager* manager = pmGetProjectManager())
            m_project = manager->GetCurrentProject();
    // Extra styles are set before Create because the context help style has to be known when the
    // window is made. wxWS_EX_BLOCK_EVENTS stops command events of the controls from travelling on
    // to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    pmSettingsPage::Create(parent, id, pos, size, style);
    CreateControls();
    BindEvents();
    if (m_project && wbHasDesignModule())
    {
        wbDialogModuleClientData* data = FindDialogModuleClientData(m_project);
        const wxString name = data ? data->m_configuration : wxString();
        // The current configuration is remembered by name. If the name is empty or no longer
        // belongs to a configuration, nothing is selected and the editor starts empty.
        if (wbConfigDataDocument* current = name.empty() ? nullptr : FindConfigDataDocument(m_project, name))
        {
            // Setting the selection from code sends no wxEVT_LISTBOX, so the document has to be
            // selected by a call of its own.
            m_list->SetStringSelection(name);
            SelectConfiguration(current);
        }
    }
}

wbConfigurationSettingsPage::~wbConfigurationSettingsPage()
{
    // The members, m_data among them, are destroyed before the base class destroys the child
    // windows, so the editor must let go of the data here. Edits that are still only in the
    // working copy are dropped, not written back.
    if (m_editor)
        m_editor->ShowData(nullptr);
    DeleteWorkingCopy();
}

bool wbConfigurationSettingsPage::ShowToolTips()
{
    return GetUseToolTips();
}

// Both modes run through the same code. In list-only mode the settings part is created too and
// hidden afterwards, so m_editor, m_description and m_value can be used in either mode without a
// null test.
void wbConfigurationSettingsPage::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);
    m_groupSizer = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Configurations")), wxVERTICAL);
    inner->Add(m_groupSizer, 1, wxEXPAND | wxALL, 5);
    m_groupSizer->Add(new wxStaticText(this, ID_TEXT, _("&Compiler configurations:")), 0,
                      wxLEFT | wxRIGHT | wxTOP, 5);
    m_rowSizer = new wxBoxSizer(wxHORIZONTAL);
    m_groupSizer->Add(m_rowSizer, 0, wxEXPAND);
    m_settingsSizer = new wxBoxSizer(wxVERTICAL);
    m_groupSizer->Add(m_settingsSizer, 1, wxEXPAND);

    // Both kinds of list are sorted, so a row number says nothing about the order of the
    // configurations in the project; the handlers look documents up by title instead.
    if (m_mode == MODE_LIST_ONLY)
        m_list = new wxListBox(this, ID_LIST, wxDefaultPosition, wxSize(200, 130), 0, nullptr,
                               wxLB_SORT | wxLB_SINGLE);
    else
        m_list = new wxCheckListBox(this, ID_LIST, wxDefaultPosition, wxSize(200, 80), 0, nullptr,
                                    wxLB_SORT | wxLB_SINGLE);
    SetPageControlHelp(m_list, _("The available configurations. Check to apply edits to more than one."));
    m_rowSizer->Add(m_list, 1, wxEXPAND | wxALL, 5);
    m_buttonSizer = new wxBoxSizer(wxVERTICAL);
    m_rowSizer->Add(m_buttonSizer, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // The flags keep the gaps between the buttons at 5. The first button has a border on all
    // sides, the next ones leave out the top because the button above already brings 5 below it,
    // and the last leaves out the bottom because m_buttonSizer has a bottom border of its own.
    struct Button
    {
        int id;
        wxString label;
        wxString help;
        int flags;
    } const buttons[] = {
        {ID_ADD, _("&Add..."), _("Add a new configuration."), wxALL},
        {ID_STANDARD, _("S&tandard..."), _("Click to add several standard configurations."), wxLEFT | wxRIGHT | wxBOTTOM},
        {ID_DELETE, _("&Delete..."), _("Delete the selected configuration."), wxLEFT | wxRIGHT | wxBOTTOM},
        {ID_RENAME, _("&Rename..."), _("Rename the selected configuration."), wxLEFT | wxRIGHT | wxBOTTOM},
        {ID_IMPORT, _("&Import..."), _("Import the configurations of another project."), wxLEFT | wxRIGHT | wxBOTTOM},
        {ID_ABOUT, _("&About..."), _("About the selected configuration."), wxLEFT | wxRIGHT},
    };
    for (const Button& each : buttons)
    {
        auto* button = new wxButton(this, each.id, each.label);
        SetPageControlHelp(button, each.help);
        m_buttonSizer->Add(button, 0, wxEXPAND | each.flags, 5);
        // Kept because the button may be hidden further down. The table must hold an ID_IMPORT
        // entry, or m_importButton would still be null there.
        if (each.id == ID_IMPORT)
            m_importButton = button;
    }

    m_settingsSizer->Add(new wxStaticText(this, ID_TEXT, _("Configuration &settings:")), 0,
                         wxLEFT | wxRIGHT | wxTOP, 5);
    m_editor = new wxPropertyEditorCtrl(this, ID_EDITOR, wxDefaultPosition, wxSize(200, 120));
    SetPageControlHelp(m_editor, _("The settings for the selected configuration."));
    m_settingsSizer->Add(m_editor, 1, wxEXPAND | wxALL, 5);
    // Without wxST_NO_AUTORESIZE the label would resize itself to each new text that
    // OnPropertySelected sets, instead of keeping the space its sizer gave it.
    m_description = new wxStaticText(this, ID_DESCRIPTION, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                     wxST_NO_AUTORESIZE);
    m_settingsSizer->Add(m_description, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* valueRow = new wxBoxSizer(wxHORIZONTAL);
    m_settingsSizer->Add(valueRow, 0, wxEXPAND);
    m_value = new wxStaticText(this, ID_VALUE, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    valueRow->Add(m_value, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* expand = new wxButton(this, ID_EXPAND, _("&Expand..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    SetPageControlHelp(expand, _("Click to show or expand the selected setting."));
    valueRow->Add(expand, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    if (IsSmallDisplay(600))
        m_importButton->Hide();
    // Hiding the sizer hides the windows in it, including those in the nested row with the value
    // and the Expand button.
    if (m_mode == MODE_LIST_ONLY)
        m_groupSizer->Hide(m_settingsSizer, true);
    RefreshConfigurationList();
}

// Must run after CreateControls. The update handlers follow the conditions that the button
// handlers test on entry, so the two should be changed together.
void wbConfigurationSettingsPage::BindEvents()
{
    Bind(wxEVT_LISTBOX, &wbConfigurationSettingsPage::OnConfigurationSelected, this, ID_LIST);
    Bind(wxEVT_CHECKLISTBOX, &wbConfigurationSettingsPage::OnConfigurationChecked, this, ID_LIST);
    Bind(wxEVT_BUTTON, &wbConfigurationSettingsPage::OnAddConfiguration, this, ID_ADD);
    Bind(wxEVT_BUTTON, &wbConfigurationSettingsPage::OnStandardConfigurations, this, ID_STANDARD);
    Bind(wxEVT_BUTTON, &wbConfigurationSettingsPage::OnDeleteConfiguration, this, ID_DELETE);
    Bind(wxEVT_BUTTON, &wbConfigurationSettingsPage::OnRenameConfiguration, this, ID_RENAME);
    Bind(wxEVT_BUTTON, &wbConfigurationSettingsPage::OnImportConfigurations, this, ID_IMPORT);
    Bind(wxEVT_BUTTON, &wbConfigurationSettingsPage::OnAboutConfiguration, this, ID_ABOUT);
    Bind(wxEVT_BUTTON, &wbConfigurationSettingsPage::OnExpandSetting, this, ID_EXPAND);
    // Bound without an id, so the event is taken whatever control id it carries.
    Bind(wxEVT_PG_SELECTED, &wbConfigurationSettingsPage::OnPropertySelected, this);
    for (int id : {ID_LIST, ID_ADD, ID_STANDARD, ID_EDITOR})
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_project != nullptr); }, id);
    // m_workingCopy is set and cleared together with m_selected, so it serves as the test for a
    // selected configuration.
    for (int id : {ID_DELETE, ID_RENAME})
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_project && m_workingCopy); }, id);
    // The dialogs behind About, Import and Expand come from elsewhere; until
    // they are there, their buttons stay disabled.
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) {
             event.Enable(m_project && m_workingCopy && bool(wbGetConfigInfoShower()));
         },
         ID_ABOUT);
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) { event.Enable(m_project && bool(wbGetImportConfigurationsShower())); },
         ID_IMPORT);
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) {
             event.Enable(m_project && m_editor->GetSelectedProperty() && bool(wbGetExpandVariablesShower()));
         },
         ID_EXPAND);
}

wxWindow* wbConfigurationSettingsPage::TopLevel()
{
    return FindTopLevelParent(this);
}

void wbConfigurationSettingsPage::Warn(const wxString& message, const wxString& caption)
{
    AskUser(message, caption, wxOK | wxICON_WARNING, TopLevel());
}

// The editor must be detached with ShowData(nullptr) before this is called, as the callers do. The
// pointer is cleared, so a second call does nothing.
void wbConfigurationSettingsPage::DeleteWorkingCopy()
{
    if (!m_workingCopy)
        return;
    // The project never hears of the copy.
    m_workingCopy->SetProject(nullptr);
    delete m_workingCopy;
    m_workingCopy = nullptr;
}

// Clear also loses the selected row and the check marks, while m_selected is left alone here, so a
// caller with a selection has to drop it first. Without a project or the design module the list
// stays as it is.
void wbConfigurationSettingsPage::RefreshConfigurationList()
{
    if (!m_project || !wbHasDesignModule())
        return;
    m_list->Clear();
    std::vector<wbConfigDataDocument*> configurations;
    GetConfigDataDocuments(m_project, configurations);
    for (wbConfigDataDocument* configuration : configurations)
        m_list->Append(configuration->GetTitle());
}

// Works in two halves: first the edits of the old selection are saved, then the working copy is
// exchanged. The call thus doubles as a save. Null saves and leaves nothing selected; the
// configuration that is already selected is saved and stays in the editor.
void wbConfigurationSettingsPage::SelectConfiguration(wbConfigDataDocument* configuration)
{
    m_editor->ClearSelection();
    if (m_workingCopy)
    {
        // The data goes into the copy first because the comparison works on the copy. If the
        // properties are equal the project is not touched, so merely browsing the list does not
        // mark it as modified.
        m_data->ApplyToConfiguration(m_workingCopy);
        if (m_selected && !m_workingCopy->GetProperties().IsEqual(m_selected->GetProperties()))
        {
            m_modified = true;
            // Clearing first makes sure that no property remains which the copy no longer has.
            m_selected->GetProperties().Clear();
            m_selected->GetProperties().Copy(m_workingCopy->GetProperties());
            SetConfigurationsDirty(m_project, m_selected, true, true);
        }
    }
    if (!configuration)
    {
        // The editor lets go of the data before the copy behind it is deleted.
        m_editor->ShowData(nullptr);
        DeleteWorkingCopy();
        m_selected = nullptr;
        m_data->SetEditedConfiguration(nullptr);
        return;
    }
    if (configuration == m_selected)
        return;
    m_editor->ShowData(nullptr);
    DeleteWorkingCopy();
    m_workingCopy = new wbConfigDataDocument(*configuration);
    // The copy stands outside the project's document tree and belongs to this page alone, so it
    // must not point to the original's parent.
    m_workingCopy->SetParent(nullptr);
    m_selected = configuration;
    // The data object gets both documents: the real one as the edited configuration and the copy
    // as the source of the values. It is filled before the editor shows it.
    m_data->SetEditedConfiguration(configuration);
    m_data->SetFromConfiguration(m_workingCopy);
    m_editor->ShowData(m_data.get());
}

// If no configuration has the title of the row, the current selection stays.
void wbConfigurationSettingsPage::OnConfigurationSelected(wxCommandEvent&)
{
    if (!m_project || !wbHasDesignModule())
        return;
    if (wbConfigDataDocument* configuration = FindConfigDataDocument(m_project, m_list->GetStringSelection()))
        SelectConfiguration(configuration);
}

// The checked titles are collected anew each time, so unchecking needs no case of its own. In
// list-only mode the list has no check boxes, the cast gives null and nothing happens.
void wbConfigurationSettingsPage::OnConfigurationChecked(wxCommandEvent&)
{
    auto* checks = wxDynamicCast(m_list, wxCheckListBox);
    if (!checks)
        return;
    wxArrayString names;
    for (unsigned int row = 0; row < checks->GetCount(); ++row)
        if (checks->IsChecked(row))
            names.Add(checks->GetString(row));
    m_data->SetCheckedConfigurationNames(names);
}

// Shows the help text and the resolved value of the chosen setting. The working copy is brought up
// to date first, because the value is resolved against it. If the event has no row, or no property
// matches it, both labels keep their old text.
void wbConfigurationSettingsPage::OnPropertySelected(wxPropertyGridEvent& event)
{
    event.Skip();
    if (m_workingCopy)
        m_data->ApplyToConfiguration(m_workingCopy);
    wxPGProperty* row = event.GetProperty();
    wbProperty* property = row ? m_data->FindPropertyByLabel(row->GetName()) : nullptr;
    if (!property)
        return;
    m_description->SetLabel(property->GetHelpText());
    if (!m_workingCopy)
        return;
    // Without a template the value cannot be resolved; the new help text is already shown by then
    // and only the value label stays unchanged.
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(m_workingCopy->GetTemplateName());
    if (!kind)
        return;
    wxString resolved;
    kind->ResolveAutoValue(m_workingCopy, property->GetName(), property->GetValueAsString(), resolved);
    m_value->SetLabel(resolved);
}

// Falls back on EnsureConfigurationsRoot if the project has no root yet. The result can still be
// null, and both callers check it.
wbConfigDataDocument* wbConfigurationSettingsPage::ConfigurationsRoot()
{
    wbConfigDataDocument* root = FindConfigurationsRoot(m_project);
    return root ? root : EnsureConfigurationsRoot(m_project);
}

void wbConfigurationSettingsPage::OnAddConfiguration(wxCommandEvent&)
{
    if (!m_project)
        return;
    wbAddConfigurationDialog dialog(m_project, TopLevel(), wxID_ANY, _("Add Configuration"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    wbConfigDataDocument* configuration = dialog.GetConfiguration();
    if (!configuration)
    {
        Warn(_("Sorry, the configuration was not created."), _("Add configuration"));
        return;
    }
    wbConfigDataDocument* root = ConfigurationsRoot();
    if (!root)
    {
        // Until it is added under the root, the new configuration belongs to this handler, which
        // has to delete it when there is no root to take it.
        delete configuration;
        return;
    }
    configuration->SetProject(m_project);
    root->AddChild(configuration);
    // Append returns the row where the sorted list put the title, which need not be the last.
    // SelectConfiguration also saves pending edits of the configuration that was selected before.
    m_list->SetSelection(m_list->Append(configuration->GetTitle()));
    SelectConfiguration(configuration);
    SetConfigurationsDirty(m_project, configuration, true, true);
    m_modified = true;
}

// Nothing is read back from the dialog. After OK the list is rebuilt from the project, and the
// selection is dropped because the refill loses the selected row.
void wbConfigurationSettingsPage::OnStandardConfigurations(wxCommandEvent&)
{
    if (!m_project)
        return;
    wbStandardConfigurationsDialog dialog(m_project, nullptr, TopLevel());
    if (dialog.ShowModal() != wxID_OK)
        return;
    SelectConfiguration(nullptr);
    RefreshConfigurationList();
    m_modified = true;
}

void wbConfigurationSettingsPage::OnDeleteConfiguration(wxCommandEvent&)
{
    if (!m_project || !m_workingCopy)
        return;
    if (AskUser(wxString::Format(_("Really delete configuration %s?"), m_selected->GetTitle()),
                _("Delete configuration"), wxYES_NO | wxICON_QUESTION, TopLevel()) != wxYES)
        return;
    // The pointer is kept because SelectConfiguration(nullptr) clears m_selected. The document is
    // marked dirty while it still exists, and the page forgets it before it is destroyed;
    // otherwise m_selected would dangle.
    wbConfigDataDocument* doomed = m_selected;
    SetConfigurationsDirty(m_project, doomed, true, true);
    SelectConfiguration(nullptr);
    doomed->DestroyDocument(pmDESTROY_DOCUMENT);
    RefreshConfigurationList();
    m_modified = true;
}

void wbConfigurationSettingsPage::OnRenameConfiguration(wxCommandEvent&)
{
    if (!m_project || !m_workingCopy)
        return;
    const wxString old = m_selected->GetTitle();
    const wxString name = AskUserForText(_("Please enter a new name"), _("Rename configuration"), old, TopLevel());
    // The test for an unchanged name must come before the lookup, which would find the
    // configuration itself and report its own name as taken.
    if (name.empty() || name == old)
        return;
    if (FindConfigDataDocument(m_project, name))
    {
        Warn(_("Sorry, this name is already taken. Please choose another name."), _("Rename configuration"));
        return;
    }
    // The working copy is renamed too, because TransferDataFromWindow takes the title of the
    // current configuration from it.
    m_workingCopy->SetTitle(name);
    m_selected->SetTitle(name);
    m_project->SetModified(true);
    const int row = m_list->FindString(old, true);
    if (row != wxNOT_FOUND)
        m_list->SetString(row, name);
    SetConfigurationsDirty(m_project, m_selected, true, true);
    m_modified = true;
}

// Loads the other project only to copy configurations out of it. The entries in the imported list
// belong to that project, so the copies must be made before it is closed.
void wbConfigurationSettingsPage::OnImportConfigurations(wxCommandEvent&)
{
    if (!m_project || !wbGetImportConfigurationsShower())
        return;
    const wxString path = ChooseFileToOpen(_("Import Configurations"), wxEmptyString, wxEmptyString,
                                           _("Project files (*.fwp)|*.fwp|All files (*.*)|*.*"), TopLevel());
    if (path.empty() || !wxFileExists(path))
        return;
    auto* other = new pmProject(m_project->GetProjectManager(), false);
    if (!other->Load(path))
    {
        delete other;
        return;
    }
    std::vector<wbConfigDataDocument*> imported;
    // A root is made in this project only if the other one has a configurations root. Otherwise
    // root stays null and the import steps are skipped.
    wbConfigDataDocument* root = FindConfigurationsRoot(other) ? ConfigurationsRoot() : nullptr;
    if (root)
        GetConfigDataDocuments(other, imported);
    bool replace = false;
    if (root && wbGetImportConfigurationsShower()(TopLevel(), imported, replace) && !imported.empty())
    {
        // The loop may destroy the very document that m_selected points to, so the selection is
        // saved and dropped first.
        SelectConfiguration(nullptr);
        for (wbConfigDataDocument* configuration : imported)
        {
            wbConfigDataDocument* old = FindConfigDataDocument(m_project, configuration->GetTitle());
            bool replaceOld = old && replace;
            // With replace set no question is asked. Otherwise Yes replaces the old configuration,
            // No keeps both, and Cancel ends the loop; what was copied before Cancel stays, and
            // the project is still marked below.
            if (old && !replace)
            {
                const int answer = AskUser(wxString::Format(_("Delete old configuration %s?"), old->GetTitle()),
                                           _("Import Configurations"), wxYES_NO | wxCANCEL | wxICON_QUESTION,
                                           TopLevel());
                if (answer == wxCANCEL)
                    break;
                replaceOld = answer == wxYES;
            }
            auto* copy = new wbConfigDataDocument(*configuration);
            copy->SetParent(nullptr);
            // Kept beside the old one, the new one takes a title of its own:
            // a project never holds two configurations of one title.
            if (old && !replaceOld)
                copy->SetTitle(UniqueTitle(m_project, copy->GetTitle()));
            copy->SetProject(m_project);
            root->AddChild(copy);
            // The old document was looked up before the copy joined the tree, so the pointer
            // cannot mean the new one, although both carry the same title for a moment.
            if (replaceOld)
                old->DestroyDocument(pmDESTROY_DOCUMENT);
        }
        m_project->SetModified(true);
        SetConfigurationsDirty(m_project, nullptr, true, false);
        RefreshConfigurationList();
        m_modified = true;
    }
    if (!other->Close())
        delete other;
}

void wbConfigurationSettingsPage::OnAboutConfiguration(wxCommandEvent&)
{
    if (!m_project || !m_workingCopy || !wbGetConfigInfoShower())
        return;
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(m_workingCopy->GetTemplateName());
    if (!kind)
        return;
    // Brings unsaved edits into the copy, so that the dialog describes what the editor shows while
    // the project's own document stays untouched.
    m_data->ApplyToConfiguration(m_workingCopy);
    wbGetConfigInfoShower()(TopLevel(), kind, m_workingCopy);
}

// Hands the dialog both the raw text and its resolved form, and takes back the text to store. If
// the dialog returns false, the property keeps its value.
void wbConfigurationSettingsPage::OnExpandSetting(wxCommandEvent&)
{
    wbProperty* property = m_editor->GetSelectedProperty();
    if (!property || !m_workingCopy || !wbGetExpandVariablesShower())
        return;
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(m_workingCopy->GetTemplateName());
    if (!kind)
        return;
    const wxString raw = property->GetValueAsString();
    wxString resolved;
    kind->ResolveAutoValue(m_workingCopy, property->GetName(), raw, resolved);
    wxString expanded;
    if (!wbGetExpandVariablesShower()(TopLevel(), property->GetName(), raw, resolved, expanded))
        return;
    // The value goes into the property and the rows are built again to show it. It reaches the
    // working copy with the next ApplyToConfiguration call, for example when another setting is
    // selected.
    property->SetValue(expanded);
    m_editor->AddAllProperties();
}

// Saves the page and makes the configuration that was selected last the project's current one.
bool wbConfigurationSettingsPage::TransferDataFromWindow()
{
    pmSettingsPage::TransferDataFromWindow();
    // Read before SelectConfiguration(nullptr), which deletes the working copy.
    const wxString title = m_workingCopy ? m_workingCopy->GetTitle() : wxString();
    SelectConfiguration(nullptr);
    // Tested only after SelectConfiguration, since saving the last edits may itself set
    // m_modified.
    if (m_project && m_modified)
    {
        m_project->SetModified(true);
        UpdateConfigurationChoice(m_project);
    }
    // With nothing selected the title is empty and the current configuration stays. The same holds
    // if the selected one is already current.
    if (m_project && !title.empty() && title != GetCurrentConfigurationName(m_project))
    {
        SetCurrentConfiguration(m_project, title);
        UpdateConfigurationChoice(m_project);
    }
    return true;
}

/*
 * Edits the path variables in a private copy of the builds' table and hands the copy over on
 * confirmation. Values pass between three holders: the builds' table, the copy in m_paths and the
 * editor's m_data. Reload carries m_paths to the editor, and StoreToPaths brings the edits back.
 * Adding and deleting change m_paths, so they first store what the editor holds, then change the
 * table, then reload.
 */
#include "app/settings/pathsettingspage.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/designlink.h"
#include "app/dialogmodule.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "editor/pathspropertyeditordata.h"
#include "editor/propertyeditorctrl.h"
#include "framework/projectmanager.h"
#include "model/propertystore.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbPathSettingsPage, pmSettingsPage);

wbPathSettingsPage::wbPathSettingsPage() = default;

wbPathSettingsPage::wbPathSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
{
    Create(parent, id, pos, size, style);
}

// Members go before the base class destroys the child windows, so without this the editor would
// outlive the data it points to.
wbPathSettingsPage::~wbPathSettingsPage()
{
    // The editor shows the data until it goes.
    if (m_editor)
        m_editor->ShowData(nullptr);
}

bool wbPathSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                long style)
{
    m_data.reset(new wbPathsPropertyEditorData);
    const wbPaths* application = wbGetBuildPathVariables();
    // Without a table of the builds the page works on an empty one of its own, and its content is
    // dropped with the page.
    m_paths.reset(application ? new wbPaths(*application) : new wbPaths);
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    pmSettingsPage::Create(parent, id, pos, size, style);
    CreateControls();
    // Command events travel up from the buttons, so the page catches them by the buttons' ids. The
    // blocking style set above stops them only beyond the page.
    Bind(wxEVT_BUTTON, &wbPathSettingsPage::OnAdd, this, ID_ADD);
    Bind(wxEVT_BUTTON, &wbPathSettingsPage::OnDelete, this, ID_DELETE);
    Bind(wxEVT_BUTTON, &wbPathSettingsPage::OnEdit, this, ID_EDIT);
    Bind(wxEVT_UPDATE_UI, &wbPathSettingsPage::OnUpdateNeedsSelection, this, ID_DELETE);
    Bind(wxEVT_UPDATE_UI, &wbPathSettingsPage::OnUpdateNeedsSelection, this, ID_EDIT);
    return true;
}

void wbPathSettingsPage::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Paths")), wxVERTICAL);
    inner->Add(box, 1, wxEXPAND | wxALL, 5);
    box->Add(new wxStaticText(this, wxID_STATIC,
                              _("Specify root paths for a variety of tools and compilers, and define your own "
                                "paths\nto be used in configuration settings.")),
             0, wxALL, 5);
    box->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    box->Add(new wxStaticText(this, wxID_STATIC, _("&Paths:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_editor = new wxPropertyEditorCtrl(this, ID_EDITOR, wxDefaultPosition, wxSize(200, 150),
                                        wxNO_BORDER | 0x20);
    box->Add(m_editor, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    box->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, ID_DELETE, _("&Delete...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// Takes m_paths as the truth: edits that are only in m_data must be stored there first, or they
// are lost.
void wbPathSettingsPage::Reload()
{
    m_data->LoadFromPaths(*m_paths);
    m_editor->ShowData(m_data.get());
}

bool wbPathSettingsPage::TransferDataToWindow()
{
    pmSettingsPage::TransferDataToWindow();
    Reload();
    return true;
}

bool wbPathSettingsPage::TransferDataFromWindow()
{
    pmSettingsPage::TransferDataFromWindow();
    // A value still being typed counts.
    m_editor->ClearSelection();
    m_data->StoreToPaths(*m_paths);
    wbPaths* application = wbGetBuildPathVariables();
    // Compared after the edits are stored in the copy. An unchanged table ends here, so confirming
    // the dialog without a change does not mark the configurations dirty.
    if (!application || application->IsEqual(*m_paths))
        return true;
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    // Marking needs an open project and the design module; the table below is copied with or
    // without them.
    if (project && wbHasDesignModule())
        SetConfigurationsDirty(project, nullptr, true, false);
    application->Copy(*m_paths);
    return true;
}

void wbPathSettingsPage::OnAdd(wxCommandEvent&)
{
    const wxString name = AskUserForText(_("Please enter a new path name:"), _("New path"), wxEmptyString, this);
    if (name.empty())
        return;
    // Asks the copy, which also holds paths added on this page but not yet confirmed.
    if (m_paths->HasPath(name))
    {
        AskUser(_("Sorry, this name is already taken. Please choose another."), _("New path"),
                wxOK | wxICON_WARNING, this);
        return;
    }
    // Saves the values edited so far, since Reload refills the editor from m_paths.
    m_editor->ClearSelection();
    m_data->StoreToPaths(*m_paths);
    m_paths->AddPath(name, wxEmptyString);
    Reload();
}

void wbPathSettingsPage::OnDelete(wxCommandEvent&)
{
    wbProperty* selected = m_editor->GetSelectedProperty();
    if (!selected)
        return;
    // Copied now, because the property belongs to the data that Reload refills, and the name is
    // still needed for the removal.
    const wxString name = selected->GetName();
    // Only an explicit Yes deletes; the path leaves the builds' table when the page is confirmed.
    if (AskUser(_("Delete this path?"), _("Delete path"), wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    m_editor->ClearSelection();
    m_data->StoreToPaths(*m_paths);
    m_paths->RemovePath(name);
    Reload();
}

void wbPathSettingsPage::OnEdit(wxCommandEvent&)
{
    // The button's state is refreshed by update events and may lag behind the selection, so it is
    // checked again.
    if (m_editor->GetSelectedProperty())
        m_editor->EditSelectedProperty(this);
}

void wbPathSettingsPage::OnUpdateNeedsSelection(wxUpdateUIEvent& event)
{
    event.Enable(m_editor && m_editor->GetSelectedProperty() != nullptr);
}

/*
 * Lets the user name a new build configuration and makes it from a compiler template or by cloning
 * one the project has. The constructor builds the controls, fills both lists and suggests a name;
 * update handlers then enable only the controls of the selected way. The list entries are plain
 * names, which the OK handler uses to look up the template or document again. A refused input
 * leaves the dialog open, and only a successful OK stores a configuration for the caller to fetch.
 */
#include "app/buildandrun/addconfigurationdialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

#include "app/appmenus.h"
#include "app/buildandrun/configchoice.h"
#include "app/buildandrun/configurationseams.h"
#include "app/designlink.h"
#include "app/dialogmodule.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "framework/project.h"

namespace
{
void SetHelp(wxWindow* control, const wxString& help)
{
    control->SetHelpText(help);
    // The setting is read once, as the control is made, so the tool tip does not follow later
    // changes while the dialog is open.
    if (GetUseToolTips())
        control->SetToolTip(help);
}
}  // namespace

wbAddConfigurationDialog::wbAddConfigurationDialog(pmProject* project, wxWindow* parent, wxWindowID id,
                                                   const wxString& caption, const wxPoint& pos, const wxSize& size,
                                                   long style)
    : m_project(project)
{
    // Command events from the controls stop at the dialog instead of travelling on to the parent
    // window's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);

    // A change in any of these three controls replaces the whole name field, including text the
    // user typed.
    Bind(wxEVT_CHOICE, &wbAddConfigurationDialog::SuggestName, this, ID_COMPILER);
    Bind(wxEVT_CHECKBOX, &wbAddConfigurationDialog::SuggestName, this, ID_DEBUG);
    Bind(wxEVT_CHOICE, &wbAddConfigurationDialog::SuggestName, this, ID_BASE);
    Bind(wxEVT_BUTTON, &wbAddConfigurationDialog::OnAboutCompiler, this, ID_ABOUT);
    Bind(wxEVT_BUTTON, &wbAddConfigurationDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &wbAddConfigurationDialog::OnHelp, this, wxID_HELP);
    // The enabled state is worked out again from the radio buttons at each UI update, so the
    // buttons need no click handlers of their own.
    for (int byCompiler : {ID_COMPILER, ID_DEBUG})
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(ByCompiler()); }, byCompiler);
    // About is there once the compiler information can be shown.
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) { event.Enable(ByCompiler() && bool(wbGetConfigInfoShower())); },
         ID_ABOUT);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!ByCompiler()); }, ID_BASE);
}

// Finishes in a fixed order: the radio button is set and the lists are filled before a name is
// suggested, because the suggestion reads both.
void wbAddConfigurationDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(new wxStaticText(this, wxID_STATIC,
                                _("Add a compiler configuration. You can either create a new one\nfrom the list of "
                                  "supported compilers, or create one based on an\nexisting configuration.")),
               0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(5, 5);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Configuration &name:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    sizer->Add(new wxTextCtrl(this, ID_NAME), 0, wxEXPAND | wxALL, 5);
    sizer->Add(5, 5);
    // The eight cells go in row by row: compiler, debug and About, an empty row made by two
    // spacers, then the base configuration. Adding or removing one item shifts all that follow.
    auto* grid = new wxFlexGridSizer(4, 2, 0, 0);
    grid->AddGrowableCol(1);
    sizer->Add(grid, 0, wxEXPAND | wxALL, 5);
    // wxRB_GROUP starts the group; the "Based on" button has no such flag and so joins it, which
    // makes the two exclude each other.
    grid->Add(new wxRadioButton(this, ID_BY_COMPILER, _("By &compiler:"), wxDefaultPosition, wxDefaultSize,
                                wxRB_GROUP),
              0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(new wxChoice(this, ID_COMPILER), 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->AddStretchSpacer();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxCheckBox(this, ID_DEBUG, _("Debug version")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* about = new wxButton(this, ID_ABOUT, _("&About..."));
    SetHelp(about, _("Shows information about the selected compiler."));
    row->Add(about, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(row, 0, wxEXPAND);
    grid->AddStretchSpacer();
    grid->AddStretchSpacer();
    grid->Add(new wxRadioButton(this, ID_BASED_ON, _("&Based on:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(new wxChoice(this, ID_BASE), 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->AddStretchSpacer();
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("OK")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    buttons->AddButton(new wxButton(this, wxID_HELP, _("&Help")));
    buttons->Realize();
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 5);

    wxStaticCast(FindWindow(ID_BY_COMPILER), wxRadioButton)->SetValue(true);
    FillChoices();
    // The handler ignores its event, so an empty one will do.
    wxCommandEvent none;
    SuggestName(none);
}

bool wbAddConfigurationDialog::ByCompiler() const
{
    auto* button = wxDynamicCast(FindWindow(ID_BY_COMPILER), wxRadioButton);
    return button && button->GetValue();
}

// Without a project or the design module both lists stay empty, no name is suggested and OK finds
// nothing selected. Entries are appended without clearing, so a second call would list them twice.
void wbAddConfigurationDialog::FillChoices()
{
    if (!m_project || !wbHasDesignModule())
        return;
    auto* base = wxStaticCast(FindWindow(ID_BASE), wxChoice);
    std::vector<wbConfigDataDocument*> configurations;
    GetConfigDataDocuments(m_project, configurations);
    for (wbConfigDataDocument* configuration : configurations)
        base->Append(configuration->GetTitle());
    if (!base->IsEmpty())
        base->SetSelection(0);
    auto* compiler = wxStaticCast(FindWindow(ID_COMPILER), wxChoice);
    wxArrayString names;
    GetConfigTemplateNames(names);
    compiler->Append(names);
    if (!compiler->IsEmpty())
        compiler->SetSelection(0);
}

// With "GCC" selected the name becomes "GCC Debug" when the box is ticked and "GCC Release" when
// it is not. For a copy it is the base's own title, which the user has to change because OK
// refuses a name already in the project.
void wbAddConfigurationDialog::SuggestName(wxCommandEvent&)
{
    auto* compiler = wxStaticCast(FindWindow(ID_COMPILER), wxChoice);
    auto* base = wxStaticCast(FindWindow(ID_BASE), wxChoice);
    wxString name;
    if (ByCompiler() && compiler->GetSelection() != wxNOT_FOUND)
        name = compiler->GetStringSelection() + wxT(" ") +
               (wxStaticCast(FindWindow(ID_DEBUG), wxCheckBox)->GetValue() ? wxT("Debug") : wxT("Release"));
    else if (!ByCompiler() && base->GetSelection() != wxNOT_FOUND)
        name = base->GetStringSelection();
    // With nothing selected the field keeps its text.
    if (name.empty())
        return;
    auto* field = wxStaticCast(FindWindow(ID_NAME), wxTextCtrl);
    field->SetValue(name);
    field->SetInsertionPointEnd();
}

// Returns nothing so that OnOK can refuse and leave in one statement; as EndModal is not reached,
// the dialog stays open for another try.
void wbAddConfigurationDialog::Refuse(const wxString& message)
{
    AskUser(message, _("Add configuration"), wxOK | wxICON_WARNING, this);
}

// The event is not skipped, so the dialog closes with OK only through the EndModal at the end,
// after each check has passed.
void wbAddConfigurationDialog::OnOK(wxCommandEvent&)
{
    const wxString name = wxStaticCast(FindWindow(ID_NAME), wxTextCtrl)->GetValue();
    if (name.empty())
        return Refuse(_("Please enter a configuration name"));
    if (m_project && FindConfigDataDocument(m_project, name))
        return Refuse(_("Sorry, this name is already taken. Please choose another."));
    wbConfigDataDocument* created = nullptr;
    if (ByCompiler())
    {
        auto* compiler = wxStaticCast(FindWindow(ID_COMPILER), wxChoice);
        if (compiler->GetSelection() == wxNOT_FOUND)
            return Refuse(_("Please choose a compiler."));
        wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(compiler->GetStringSelection());
        if (!kind)
            return Refuse(_("Sorry, could not find the template for this compiler."));
        pmDocument* document = kind->CreateDocument();
        created = wxDynamicCast(document, wbConfigDataDocument);
        if (!created)
        {
            // The cast gives null both for a missing document and for one of another class;
            // deleting a null pointer does nothing, so one path serves both.
            delete document;
            return Refuse(_("Sorry, there was a problem creating a configuration for this compiler."));
        }
        created->SetTitle(name);
        // Mode 1 is debug and 2 is release; both template calls below must get the same one.
        const int mode = wxStaticCast(FindWindow(ID_DEBUG), wxCheckBox)->GetValue() ? 1 : 2;
        kind->DefineProperties(created, mode);
        kind->InitialiseConfiguration(created, mode);
    }
    else
    {
        auto* base = wxStaticCast(FindWindow(ID_BASE), wxChoice);
        if (base->GetSelection() == wxNOT_FOUND)
            return Refuse(_("Please choose a base configuration."));
        // The project cannot be null here: the base list has entries to select only when
        // FillChoices had a project.
        wbConfigDataDocument* original = FindConfigDataDocument(m_project, base->GetStringSelection());
        if (!original)
            return Refuse(_("Sorry, there was a problem finding the base configuration."));
        pmDocument* clone = original->Clone();
        created = wxDynamicCast(clone, wbConfigDataDocument);
        if (!created)
        {
            delete clone;
            return Refuse(_("Sorry, there was a problem creating the configuration."));
        }
        created->SetTitle(name);
    }
    // The dialog never deletes this document, so the caller must take it after wxID_OK. After
    // Cancel the pointer is still null.
    m_configuration = created;
    EndModal(wxID_OK);
}

// Does nothing when no template matches the selected name or nothing is set to show the
// information.
void wbAddConfigurationDialog::OnAboutCompiler(wxCommandEvent&)
{
    wbConfigDataTemplate* kind =
        wbConfigDataTemplate::FindTemplate(wxStaticCast(FindWindow(ID_COMPILER), wxChoice)->GetStringSelection());
    if (kind && wbGetConfigInfoShower())
        wbGetConfigInfoShower()(this, kind, nullptr);
}

void wbAddConfigurationDialog::OnHelp(wxCommandEvent&)
{
    // The topic name is not marked for translation, so it stays the same in every interface
    // language.
    wbShowHelp(wxT("Add configuration dialog"), this);
}

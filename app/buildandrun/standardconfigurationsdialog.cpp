/*
 * Lets the user pick a compiler kind and tick standard configurations, then creates one
 * configuration document per ticked row. The constructor fills the permutation list first, because
 * the controls are built from it and the row texts later serve as keys back into it. OK runs the
 * creation step and then closes the dialog. New documents go under the project's configurations
 * root or, when there is no project, into the list the caller supplied.
 */
#include "app/buildandrun/standardconfigurationsdialog.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/appmenus.h"
#include "app/buildandrun/configchoice.h"
#include "base/ui/windowhelpers.h"
#include "app/designlink.h"
#include "app/dialogmodule.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configpermutations.h"
#include "build/configtemplate.h"
#include "framework/project.h"

wbStandardConfigurationsDialog::wbStandardConfigurationsDialog(pmProject* project, wxList* created,
                                                               wxWindow* parent, wxWindowID id,
                                                               const wxString& caption, const wxPoint& pos,
                                                               const wxSize& size, long style)
    : m_project(project), m_permutations(new wbConfigPermutations), m_created(created)
{
    m_permutations->AddStandardPermutations();
    // Set before the window is created. The style keeps command events from travelling on from the
    // dialog to its parent.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    // Sizing needs the sizer that CreateControls installs, so these calls must follow it.
    // SetSizeHints then makes the fitted size the minimum of this resizable dialog.
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    Bind(wxEVT_BUTTON, &wbStandardConfigurationsDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &wbStandardConfigurationsDialog::OnHelp, this, wxID_HELP);
}

// Defaulted here and not in the header, because the unique_ptr needs the complete
// wbConfigPermutations type to delete it, and the header only declares that class.
wbStandardConfigurationsDialog::~wbStandardConfigurationsDialog() = default;

void wbStandardConfigurationsDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(new wxStaticText(this, wxID_STATIC,
                                _("Add a set of standard configurations here, for your chosen compiler.\nIf there is "
                                  "already a configuration whose name is of the form:\n\n<compiler> "
                                  "<configuration>\n\n- for example, MinGW Debug - the configuration will not be "
                                  "added.")),
               0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(5, 5);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("&Compiler:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* compiler = new wxChoice(this, ID_COMPILER);
    sizer->Add(compiler, 0, wxEXPAND | wxALL, 5);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("&Standard configurations:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* list = new wxCheckListBox(this, ID_LIST, wxDefaultPosition, wxSize(130, 130), 0, nullptr, wxLB_SINGLE);
    sizer->Add(list, 1, wxEXPAND | wxALL, 5);
    auto* buttons = CreateOkCancelHelpButtons(this);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 5);

    wxArrayString names;
    GetConfigTemplateNames(names);
    compiler->Append(names);
    // Preselecting the first kind gives AddStandardConfigurations a compiler name even if the user
    // never touches the choice.
    if (!compiler->IsEmpty())
        compiler->SetSelection(0);
    // Append returns the index of the new row, which is ticked at once, so every configuration
    // starts selected and the user removes what is not wanted.
    for (size_t i = 0; i < m_permutations->GetCount(); ++i)
        list->Check(list->Append(m_permutations->Item(i)->GetName()));
}

// Reads the controls directly, so it must run while the dialog's windows exist. An unknown
// compiler or an absent design module ends it without a message.
void wbStandardConfigurationsDialog::AddStandardConfigurations()
{
    const wxString compiler = wxStaticCast(FindWindow(ID_COMPILER), wxChoice)->GetStringSelection();
    wbConfigDataTemplate* kind = compiler.empty() ? nullptr : wbConfigDataTemplate::FindTemplate(compiler);
    if (!kind || !wbHasDesignModule())
        return;
    wbConfigDataDocument* root = nullptr;
    if (m_project)
    {
        // The root is looked up first and created only if it is not there. Creating it marks the
        // project modified straight away, even when every row is then skipped.
        root = FindConfigurationsRoot(m_project);
        if (!root)
        {
            root = EnsureConfigurationsRoot(m_project);
            if (!root)
                return;
            m_project->SetModified(true);
        }
    }
    auto* list = wxStaticCast(FindWindow(ID_LIST), wxCheckListBox);
    for (unsigned int row = 0; row < list->GetCount(); ++row)
    {
        // Rows are matched to permutations by their text, so a row's label must stay equal to the
        // permutation's name.
        const wbConfigPermutation* permutation = m_permutations->FindByName(list->GetString(row));
        if (!permutation || !list->IsChecked(row))
            continue;
        // Compiler "MinGW" with permutation "Debug" gives "MinGW Debug". A project that already
        // has that title keeps its own document. Without a project, no check for duplicates is
        // made.
        const wxString title = compiler + wxT(" ") + permutation->GetName();
        if (m_project && FindConfigDataDocument(m_project, title))
            continue;
        // With neither a project nor a list there is nowhere to put a new document, so none is
        // made.
        if (!m_project && !m_created)
            continue;
        wbConfigDataDocument* configuration = MakeStandardConfiguration(kind, title, *permutation);
        // One failure does not stop the loop: the remaining rows are still tried. The warning
        // appears once per failed row and only when working on a project.
        if (!configuration)
        {
            if (m_project)
                AskUser(_("Sorry, there was a problem creating a configuration for this compiler."),
                        _("Add standard configurations"), wxOK | wxICON_WARNING, this);
            continue;
        }
        // The document receives its project before it is attached to the root. In the other branch
        // the list gets the bare pointer, and the caller has to take charge of the document from
        // there.
        if (m_project)
        {
            configuration->SetProject(m_project);
            root->AddChild(configuration);
            m_project->SetModified(true);
        }
        else
            m_created->Append(configuration);
    }
}

void wbStandardConfigurationsDialog::OnOK(wxCommandEvent&)
{
    // The work is done before EndModal. The dialog ends with wxID_OK even if nothing was added, so
    // that result does not prove a new configuration exists.
    AddStandardConfigurations();
    EndModal(wxID_OK);
}

void wbStandardConfigurationsDialog::OnHelp(wxCommandEvent&)
{
    wbShowHelp(wxT("Standard configurations dialog"), this);
}

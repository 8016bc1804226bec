/*
 * Builds the dialog for a new document, works out where that document will go, and has the project
 * manager create it. The constructor fills the controls and the list of kinds, and OnOK only
 * records the template behind the selected row. Creation is a separate step: the caller runs
 * CreateDocument after the dialog has ended, and it reads title, kind and checkbox from the
 * controls, so the dialog object must still exist then. GetParentDocument serves both the message
 * shown and the creation, which keeps the two in agreement.
 */
#include "framework/newdocumentdialog.h"

#include "base/graphics/displayscale.h"
#include "base/ui/messages.h"
#include "framework/dialogbuttons.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"

#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
wxString DocumentNoun(pmProjectManager* manager, bool capitalise = false)
{
    return manager ? manager->GetNoun(pmNOUN_DOCUMENT, capitalise) : wxString(_("document"));
}
}  // namespace

pmNewDocumentDialog::pmNewDocumentDialog(wxWindow* parent, pmProjectManager* manager)
    : m_manager(manager ? manager : pmManagerOfWindow(parent))
{
    // The window is created here rather than in the initialiser list because its title needs
    // m_manager, which must be settled first.
    Create(parent, wxID_ANY, _("New ") + DocumentNoun(m_manager, true), wxDefaultPosition,
           ScaleSizeByDisplay(wxSize(400, 300)), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
           wxT("dialog"));
    Bind(wxEVT_BUTTON, &pmNewDocumentDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &pmNewDocumentDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &pmNewDocumentDialog::OnHelp, this, wxID_HELP);
    Bind(wxEVT_CHECKBOX, &pmNewDocumentDialog::OnAsChild, this, ID_AS_CHILD);

    CreateControls();
    wxAcceleratorEntry confirm(wxACCEL_CTRL, WXK_RETURN, wxID_OK);
    SetAcceleratorTable(wxAcceleratorTable(1, &confirm));

    FillKinds();
    if (!m_kinds.empty())
        m_kindList->SetSelection(0);
    // The box starts ticked when the selection is the project root or can have children; otherwise
    // it stays clear and the new document goes beside the selection.
    if (pmDocument* selected = m_manager ? m_manager->GetSelectedObject(2) : nullptr)
        m_asChild->SetValue(wxDynamicCast(selected, pmProjectRootNode) ||
                            selected->CanHaveChildren());
    // Setting the checkbox from code sends no event, so OnAsChild has not run and the message must
    // be written here.
    UpdateParentMessage();
    m_title->SetFocus();
    CentreOnScreen();
}

void pmNewDocumentDialog::CreateControls()
{
    const wxString noun = DocumentNoun(m_manager);
    const int border = ScaleByDisplay(5);
    const int labelFlags = wxLEFT | wxRIGHT | wxTOP;

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxStaticBox* box = new wxStaticBox(this, wxID_ANY, _("New ") + noun);
    wxStaticBoxSizer* column = new wxStaticBoxSizer(box, wxVERTICAL);
    top->Add(column, 1, wxEXPAND | wxALL, border);

    column->Add(new wxStaticText(this, wxID_STATIC, _("&Type of ") + noun), 0, labelFlags,
                border);
    m_kindList = new wxListBox(this, ID_KINDS, wxDefaultPosition,
                               ScaleSizeByDisplay(wxSize(290, 100)), 0, nullptr,
                               wxBORDER_SUNKEN | wxLB_SINGLE);
    column->Add(m_kindList, 1, wxEXPAND | wxALL, border);
    column->Add(new wxStaticText(this, wxID_STATIC, _("&Title:")), 0, labelFlags, border);
    m_title = new wxTextCtrl(this, ID_TITLE, wxEmptyString, wxDefaultPosition,
                             ScaleSizeByDisplay(wxSize(80, -1)));
    column->Add(m_title, 0, wxEXPAND | wxALL, border);
    // Holds the room of a long message until the real one is written.
    m_parentMessage = new wxStaticText(this, ID_PARENT_MESSAGE, wxString(wxT('x'), 45));
    column->Add(m_parentMessage, 0, wxEXPAND | wxALL, border);
    m_asChild = new wxCheckBox(this, ID_AS_CHILD, _("Create as child of &selected ") + noun);
    column->Add(m_asChild, 0, wxALL, border);
    column->Add(pmCreateDialogButtonRow(this), 0, wxALIGN_CENTER_HORIZONTAL);

    SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);
    SetSizer(top);
    // The size passed at creation gives way to what the controls need, which also becomes the
    // minimum size.
    top->Fit(this);
    top->SetSizeHints(this);
}

void pmNewDocumentDialog::FillKinds()
{
    pmProjectManager* manager = m_manager;
    if (!manager)
        return;
    for (pmDocumentTemplate* kind : manager->GetTemplates())
    {
        if (!kind->IsUserCreatable())
            continue;
        for (int i = 0; i < kind->GetDescriptionCount(); ++i)
        {
            // Both lists grow together, so a row number is also an index into m_kinds. A template
            // with two descriptions followed by one with a single description gives rows 0 and 1
            // the first template and row 2 the second. The list box must therefore stay unsorted.
            m_kindList->Append(kind->GetDescription(i));
            m_kinds.push_back(kind);
        }
    }
}

pmDocument* pmNewDocumentDialog::GetParentDocument()
{
    pmProjectManager* manager = m_manager;
    if (!manager)
        return nullptr;
    pmDocument* document = manager->GetSelectedObject(2);
    // With a page selected inside a folder, a ticked box gives the page and a clear one the
    // folder. The root node is kept in either case, since nothing can go beside it.
    if (document && !m_asChild->GetValue() && !wxDynamicCast(document, pmProjectRootNode))
        document = document->GetParent();
    if (document)
        return document;
    // Reached when nothing is selected or the selection has no parent; the project's root then
    // takes the new document.
    pmProject* project = manager->GetCurrentProject();
    return project ? project->GetRootDocument() : nullptr;
}

void pmNewDocumentDialog::UpdateParentMessage()
{
    pmDocument* parent = GetParentDocument();
    // SetLabelText shows an ampersand in a title as it is, where SetLabel would take it for a
    // mnemonic.
    if (parent)
        m_parentMessage->SetLabelText(wxString::Format(_("%s will be created as a child of %s"),
                                                       DocumentNoun(m_manager, true),
                                                       parent->GetDisplayTitle()));
    else
        m_parentMessage->SetLabelText(_("Could not find a suitable parent."));
}

pmDocument* pmNewDocumentDialog::CreateDocument(const wxString& argument)
{
    wxString title = m_title->GetValue();
    if (title.empty())
        title = _("Untitled");
    // A template may fill several rows, so the description is passed on as well to tell which one
    // was chosen.
    const wxString description = m_kindList->GetStringSelection();
    pmDocument* parent = GetParentDocument();
    if (!parent)
    {
        const wxString noun = DocumentNoun(m_manager);
        AskUser(wxString::Format(_("Please select a parent %s first."), noun),
                wxString::Format(_("New %s"), noun), wxOK | wxCENTRE, this);
        return nullptr;
    }
    pmProjectManager* manager = m_manager;
    // The template is null until OnOK has run with a row selected.
    if (!m_chosenTemplate || !manager)
        return nullptr;
    return manager->CreateNewDocumentOfClass(title, m_chosenTemplate->GetDocumentClassInfo(),
                                             parent, argument, description);
}

void pmNewDocumentDialog::OnOK(wxCommandEvent& event)
{
    const int selection = m_kindList->GetSelection();
    // GetSelection gives -1 when no row is selected. The dialog can still end with OK then, and
    // CreateDocument returns null.
    m_chosenTemplate = selection >= 0 && selection < static_cast<int>(m_kinds.size())
                           ? m_kinds[selection]
                           : nullptr;
    // A validator that refuses its value keeps the dialog open.
    if (!TransferDataFromWindow())
        return;
    // EndDialog merely hides a dialog that was not shown modally, so the return code is set
    // separately first.
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

void pmNewDocumentDialog::OnCancel(wxCommandEvent& event)
{
    SetReturnCode(wxID_CANCEL);
    EndDialog(wxID_CANCEL);
}

void pmNewDocumentDialog::OnHelp(wxCommandEvent& event)
{
    if (pmProjectManager* manager = m_manager)
        manager->ShowHelp(_("New ") + DocumentNoun(m_manager), this);
}

void pmNewDocumentDialog::OnAsChild(wxCommandEvent& event)
{
    // Nothing is stored here: CreateDocument works the parent out again from the checkbox and the
    // selection.
    UpdateParentMessage();
}

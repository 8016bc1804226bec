/*
 * Builds a modal dialog that asks for a derived class name, an external flag and a pair of
 * filenames, and copies the answers into a wbDerivedClassChoice. Generic validators tie the
 * controls to the dialog's members: ShowModal fills the controls from the members and an accepted
 * OK writes them back, so the getters give the user's input only after that. Typing a class name
 * rewrites both filenames through MakeFilename, while the update-UI handlers enable the file
 * controls from the state of the check boxes. OnOK keeps the dialog open until the required text
 * is there.
 */
#include "editor/derivedclassdialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/modelservices.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbElementDerivationDialog, wxDialog);

// Both filename fields share one update handler because they are enabled under the same condition.
// The external check box needs no entry of its own, since the update handlers read its state
// whenever they run.
wxBEGIN_EVENT_TABLE(wbElementDerivationDialog, wxDialog)
    EVT_TEXT(wbID_DERIVATION_CLASS_NAME, wbElementDerivationDialog::OnClassNameUpdated)
    EVT_UPDATE_UI(wbID_DERIVATION_SEPARATE_FILES, wbElementDerivationDialog::OnSeparateFilesUpdate)
    EVT_UPDATE_UI(wbID_DERIVATION_IMPLEMENTATION_FILENAME, wbElementDerivationDialog::OnFilenameUpdate)
    EVT_UPDATE_UI(wbID_DERIVATION_HEADER_FILENAME, wbElementDerivationDialog::OnFilenameUpdate)
    EVT_BUTTON(wxID_OK, wbElementDerivationDialog::OnOK)
    EVT_BUTTON(wxID_HELP, wbElementDerivationDialog::OnHelp)
wxEND_EVENT_TABLE()

wbElementDerivationDialog::wbElementDerivationDialog() = default;

wbElementDerivationDialog::wbElementDerivationDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                     const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

// Second half of the two-step creation for a default-constructed dialog; the other constructor
// calls it itself. The controls do not exist before this call, so it must come before ShowModal.
bool wbElementDerivationDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    // Command events that the dialog leaves unhandled stop here instead of travelling on to the
    // parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    // SetSizeHints fits the dialog to its contents and makes that the minimum, so the size
    // argument gives way to what the controls need. It must follow CreateControls, and centring
    // comes after it because it depends on the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// The controls are children of the dialog and the sizers hang from its top sizer, so wxWidgets
// destroys them with the dialog; the member pointers own nothing. The order of creation is also
// the tab order.
void wbElementDerivationDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_contentSizer = new wxBoxSizer(wxVERTICAL);
    top->Add(m_contentSizer, 0, wxEXPAND | wxALL, 5);

    m_contentSizer->Add(new wxStaticText(this, wxID_STATIC,
                                         _("A new class must be created for elements of this class. Please\n"
                                           "specify a class name and (optionally) files for the class "
                                           "declaration\nand implementation.")),
                        0, wxALL, 5);
    m_laterText = new wxStaticText(this, wxID_STATIC,
                                   _("You can change any of these settings later in the property editor."));
    m_contentSizer->Add(m_laterText, 0, wxALL, 5);

    m_contentSizer->Add(0, 0, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_contentSizer->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                        wxEXPAND | wxALL, 5);
    m_contentSizer->Add(0, 0, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Column 1 takes the spare width, so the two text fields stretch with the dialog while their
    // labels keep their size.
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    grid->AddGrowableCol(1);
    m_contentSizer->Add(grid, 0, wxEXPAND, 0);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Base class:")), 0, wxEXPAND | wxALL,
              5);
    m_baseClassText = new wxTextCtrl(this, wbID_DERIVATION_BASE_CLASS, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxTE_READONLY);
    grid->Add(m_baseClassText, 1, wxEXPAND | wxALL, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Derived class &name:")), 0,
              wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);
    m_classNameText = new wxTextCtrl(this, wbID_DERIVATION_CLASS_NAME);
    grid->Add(m_classNameText, 0, wxEXPAND | wxALL, 5);

    m_contentSizer->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_externalCheck =
        new wxCheckBox(this, wbID_DERIVATION_EXTERNAL, _("The &implementation is external (defined elsewhere)"));
    m_contentSizer->Add(m_externalCheck, 0, wxALL, 5);
    m_externalText = new wxStaticText(this, wxID_STATIC,
                                      _("If this is checked, Formwrighter will not generate a new class\n"
                                        "at this point since it is defined somewhere else."));
    m_contentSizer->Add(m_externalText, 0, wxALL, 5);

    m_contentSizer->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_separateFilesCheck = new wxCheckBox(this, wbID_DERIVATION_SEPARATE_FILES, _("&Use separate files"));
    m_contentSizer->Add(m_separateFilesCheck, 0, wxALL, 5);
    m_separateFilesText =
        new wxStaticText(this, wxID_STATIC,
                         _("If this is checked, Formwrighter will put the class implementation\n"
                           "into separate files instead of those associated with the nearest\n"
                           "independent parent class."));
    m_contentSizer->Add(m_separateFilesText, 0, wxALL, 5);

    auto* filesRow = new wxBoxSizer(wxHORIZONTAL);
    m_contentSizer->Add(filesRow, 0, wxEXPAND, 0);
    // The fixed spacer indents the filename fields, which sets them visually under the check box
    // that governs them.
    filesRow->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* files = new wxBoxSizer(wxVERTICAL);
    filesRow->Add(files, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    files->Add(new wxStaticText(this, wxID_STATIC,
                                _("C++ implementation &filename (for example, mywindow.cpp):")),
               0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_implementationText = new wxTextCtrl(this, wbID_DERIVATION_IMPLEMENTATION_FILENAME);
    files->Add(m_implementationText, 0, wxEXPAND | wxALL, 5);
    files->Add(new wxStaticText(this, wxID_STATIC, _("C++ &header filename (for example, mywindow.h):")), 0,
               wxLEFT | wxRIGHT | wxTOP, 5);
    m_headerText = new wxTextCtrl(this, wbID_DERIVATION_HEADER_FILENAME);
    files->Add(m_headerText, 0, wxEXPAND | wxALL, 5);

    m_contentSizer->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                        wxEXPAND | wxALL, 5);

    auto* buttons = CreateOkCancelHelpButtons(this);
    m_contentSizer->Add(buttons, 0, wxEXPAND | wxALL, 5);

    SetControlHelp(this, wbID_DERIVATION_BASE_CLASS, _("The C++ base class from which your class will be derived."),
                   wxEmptyString);
    SetControlHelp(this, wbID_DERIVATION_CLASS_NAME, _("The C++ class name for the new window."), wxEmptyString);
    SetControlHelp(this, wbID_DERIVATION_IMPLEMENTATION_FILENAME, _("The implementation filename."), wxEmptyString);
    SetControlHelp(this, wbID_DERIVATION_HEADER_FILENAME, _("The header filename."), wxEmptyString);
    SetControlHelp(this, wxID_OK, _("Click to create the element."), wxEmptyString);
    SetControlHelp(this, wxID_CANCEL, _("Click to cancel element creation."), wxEmptyString);
    SetControlHelp(this, wxID_HELP, _("Click for more help on creating a new derived class."), wxEmptyString);

    // SetValidator stores a clone, but the clone points at the same member, so these members must
    // live as long as the controls. No value moves here: the transfer into the controls comes when
    // the dialog is initialised on being shown, and the transfer back when OK is accepted.
    m_baseClassText->SetValidator(wxGenericValidator(&m_baseClass));
    m_classNameText->SetValidator(wxGenericValidator(&m_className));
    m_externalCheck->SetValidator(wxGenericValidator(&m_externalImplementation));
    m_headerText->SetValidator(wxGenericValidator(&m_headerFilename));
    m_implementationText->SetValidator(wxGenericValidator(&m_implementationFilename));
    m_separateFilesCheck->SetValidator(wxGenericValidator(&m_separateFiles));

    // A small screen keeps the fields and drops the explanations.
    if (IsSmallDisplay(600))
    {
        // Hidden items take no room in a sizer, so hiding them before Create calls SetSizeHints
        // makes the dialog shorter by these texts.
        m_contentSizer->Hide(m_laterText);
        m_contentSizer->Hide(m_externalText);
        m_contentSizer->Hide(m_separateFilesText);
    }
}

// With the base "MyPanel" and the extension "cpp" the result is "mypanel.cpp", or "MyPanel.cpp"
// when the setting keeps the case. Only the base is lowered; the extension is used as given.
wxString wbElementDerivationDialog::MakeFilename(const wxString& base, const wxString& extension,
                                                pmProjectManager* manager)
{
    if (base.empty())
        return wxString();
    const bool preserveCase = manager && manager->GetConfigBool(wbSETTING_PRESERVE_FILENAME_CASE, false);
    return (preserveCase ? base : base.Lower()) + wxT(".") + extension;
}

// Runs on each change of the class name and replaces both filenames, including ones the user typed
// by hand. A filename that should differ from the class name therefore has to be entered after the
// name.
void wbElementDerivationDialog::OnClassNameUpdated(wxCommandEvent&)
{
    // A text event can arrive while CreateControls is still at work, when the filename fields,
    // which are made later, are null.
    if (!m_classNameText || !m_implementationText || !m_headerText)
        return;
    const wxString name = m_classNameText->GetValue();
    // Clearing the name leaves the last filenames in place rather than blanking them.
    if (name.empty())
        return;
    pmProjectManager* manager = pmManagerOfWindow(this);
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_implementationText->ChangeValue(MakeFilename(name, wxT("cpp"), manager));
    m_headerText->ChangeValue(MakeFilename(name, wxT("h"), manager));
}

// An external implementation produces no files here, so the choice about separate files is greyed
// out. Its check mark stays as it was and still reaches the caller.
void wbElementDerivationDialog::OnSeparateFilesUpdate(wxUpdateUIEvent& event)
{
    event.Enable(m_externalCheck && !m_externalCheck->GetValue());
}

// The filenames can be edited only when the class is generated here and goes into files of its
// own: external unchecked and separate files checked.
void wbElementDerivationDialog::OnFilenameUpdate(wxUpdateUIEvent& event)
{
    event.Enable(m_externalCheck && !m_externalCheck->GetValue() && m_separateFilesCheck
                 && m_separateFilesCheck->GetValue());
}

// Checks the controls directly, because the members still hold the old values until the validators
// transfer the data. Each failed check returns without skipping the event, which keeps the dialog
// open for a correction.
void wbElementDerivationDialog::OnOK(wxCommandEvent& event)
{
    const wxString caption = _("Element Derivation");
    if (m_classNameText->GetValue().empty())
    {
        AskUser(_("Please supply a class name."), caption, wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // Only the box counts here, also while an external implementation
    // disables it.
    if (m_separateFilesCheck->GetValue()
        && (m_implementationText->GetValue().empty() || m_headerText->GetValue().empty()))
    {
        AskUser(_("Please supply both filenames."), caption, wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // Skipping passes the click to wxDialog's own OK handling, which validates, transfers the
    // controls into the members and ends the modal loop. Without it the button would do nothing.
    event.Skip();
}

void wbElementDerivationDialog::OnHelp(wxCommandEvent&)
{
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxT("Element derivation dialog"), this);
}

// The choice is written only after OK; on cancel the caller's values stay as they were.
bool wbRunElementDerivationDialog(const wxString& baseClass, wxWindow* parent, const wxString& caption,
                                  wbDerivedClassChoice& choice)
{
    wbElementDerivationDialog dialog;
    // The base class goes into the member first, and the read-only field picks it up through its
    // validator when the dialog is shown.
    dialog.SetBaseClass(baseClass);
    dialog.Create(parent, wxID_ANY, caption);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // The fields are copied as they stand, so m_separateFiles can be true together with
    // m_externalImplementation. Code that uses the choice has to look at the external flag first.
    choice.m_className = dialog.GetDerivedClassName();
    choice.m_externalImplementation = dialog.GetExternalImplementation();
    choice.m_separateFiles = dialog.GetSeparateFiles();
    choice.m_implementationFilename = dialog.GetImplementationFilename();
    choice.m_headerFilename = dialog.GetHeaderFilename();
    return true;
}

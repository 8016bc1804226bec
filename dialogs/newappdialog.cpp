/*
 * Proposes and collects the name of an application class and of its header and implementation
 * files. Create sets fallback names and builds three text fields bound by validators to the
 * members; SetDefaultNames may then replace the names with ones made from a project name.
 * OnOkClick checks what the fields hold and copies it into the members only when nothing is
 * refused, so the getters give the accepted names after an OK. MakeAppClassNames stands apart from
 * the dialog, so names can be made without showing it.
 */
#include "dialogs/newappdialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "base/files/fileops.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbNewAppDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wbNewAppDialog, wxDialog)
    EVT_BUTTON(wxID_OK, wbNewAppDialog::OnOkClick)
    EVT_BUTTON(wxID_HELP, wbNewAppDialog::OnHelpClick)
wxEND_EVENT_TABLE()

void MakeAppClassNames(const wxString& projectName, wxString& className, wxString& implementationFile,
                       wxString& headerFile, pmProjectManager* manager)
{
    // The suffix goes on before the first letter is raised, so there is a character to index even
    // when nothing is left of the project name. A project "shop" gives ShopApp.
    className = MakeSafeFilename(projectName, false) + wxT("App");
    className[0] = wxToupper(className[0]);
    implementationFile = className + wxT(".cpp");
    headerFile = className + wxT(".h");
    bool preserveCase = false;
    // Without a manager preserveCase stays false: ShopApp then keeps its case as a class, but its
    // files become shopapp.cpp and shopapp.h.
    if (manager)
        manager->ReadConfigBool(wxT("General/PreserveFilenameCase"), preserveCase);
    if (!preserveCase)
    {
        implementationFile.MakeLower();
        headerFile.MakeLower();
    }
}

wbNewAppDialog::wbNewAppDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool wbNewAppDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style)
{
    m_headerFilename = wxT("app.h");
    m_implementationFilename = wxT("app.cpp");
    m_className = wxT("Application");
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

bool wbNewAppDialog::ShowToolTips()
{
    return GetUseToolTips();
}

// Call it after Create, which resets the names, and before the dialog is shown, since the fields
// are loaded from the members when it opens.
void wbNewAppDialog::SetDefaultNames(const wxString& baseName)
{
    MakeAppClassNames(baseName, m_className, m_implementationFilename, m_headerFilename,
                      pmManagerOfWindow(this));
}

void wbNewAppDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Application class")), wxVERTICAL);
    top->Add(box, 1, wxGROW | wxALL, 5);
    box->Add(new wxStaticText(this, wxID_STATIC, _("Please enter some details for your new application class.")), 0,
             wxALIGN_LEFT | wxALL, 5);
    struct Field
    {
        const char* label;
        int id;
        wxString* value;
    } fields[] = {
        {"&Application class name:", ID_CLASS_NAME, &m_className},
        {"Application class &header filename:", ID_HEADER, &m_headerFilename},
        {"Application class &implementation filename:", ID_IMPLEMENTATION, &m_implementationFilename},
    };
    for (const Field& field : fields)
    {
        box->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(field.label)), 0,
                 wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
        auto* text = new wxTextCtrl(this, field.id);
        // The control keeps its own copy of the validator, but the copy points at the same member,
        // so a transfer reads and writes the dialog's names directly.
        text->SetValidator(wxGenericValidator(field.value));
        box->Add(text, 0, wxGROW | wxALL, 5);
    }

    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);

    SetControlHelps(this, {
        {ID_CLASS_NAME, "The application class name."},
        {ID_HEADER, "The application class header filename."},
        {ID_IMPLEMENTATION, "The application class implementation filename."},
        {wxID_OK, "Click to create the application class."},
        {wxID_CANCEL, "Click to cancel creation of the application class."},
        {wxID_HELP, "Click to get help on this dialog."},
    });
}

void wbNewAppDialog::OnOkClick(wxCommandEvent&)
{
    const wxString caption = _("New Application Class");
    // Reads the controls, not the members, which keep the old names until TransferDataFromWindow.
    // Each id must belong to a text control, as the cast is unchecked.
    auto textOf = [this](int id) { return static_cast<wxTextCtrl*>(FindWindow(id))->GetValue(); };
    // The class is generated as it is named: an empty or ill-formed name
    // gives code the compiler refuses.
    const wxString problem = CheckNewClassName(textOf(ID_CLASS_NAME));
    if (!problem.empty())
    {
        AskUser(problem, caption, wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    for (int id : {ID_IMPLEMENTATION, ID_HEADER})
    {
        wxString message;
        const wxString file = textOf(id);
        // An empty filename passes, and so does every name when no check was set. The message
        // shown is the one the check hands back.
        if (!file.empty() && m_inUse && m_inUse(file, message))
        {
            AskUser(message, caption, wxOK | wxICON_EXCLAMATION, this);
            return;
        }
    }
    if (Validate() && TransferDataFromWindow())
        EndModal(wxID_OK);
}

void wbNewAppDialog::OnHelpClick(wxCommandEvent&)
{
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxT("New application class dialog"), this);
}

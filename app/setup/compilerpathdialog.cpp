/*
 * Asks for the root folder of a compiler installation and checks it before closing. Create copies
 * the starting path and the compiler's description into members, and validators carry them between
 * those members and the controls. The path's text box is read-only, so the user changes the path
 * through Browse. OK closes the dialog if the compiler kind accepts the path or the user insists,
 * and m_path then holds the result.
 */
#include "app/setup/compilerpathdialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "app/appmenus.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "build/configtemplate.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbCompilerPathDialog, wxDialog);

wbCompilerPathDialog::wbCompilerPathDialog(wbConfigDataTemplate* kind, const wxString& path,
                                           const wxString& message, wxWindow* parent, wxWindowID id,
                                           const wxString& caption, const wxPoint& pos, const wxSize& size,
                                           long style)
{
    Create(kind, path, message, parent, id, caption, pos, size, style);
}

// The kind is kept as a pointer and used again in OnOK, so it must stay alive while the dialog is
// open. With null the compiler name is empty and OK makes no check.
bool wbCompilerPathDialog::Create(wbConfigDataTemplate* kind, const wxString& path, const wxString& message,
                                  wxWindow* parent, wxWindowID id, const wxString& caption,
                                  const wxPoint& pos, const wxSize& size, long style)
{
    m_kind = kind;
    m_compilerName = kind ? kind->GetDescription(0) : wxString();
    m_path = path;
    m_message = message;
    // Set before the window is created, because wxDIALOG_EX_CONTEXTHELP has no effect afterwards.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
    {
        // Fitting after CreateControls measures the introduction with the caller's message already
        // in it; SetSizeHints then makes that size the minimum.
        GetSizer()->Fit(this);
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    Bind(wxEVT_BUTTON, &wbCompilerPathDialog::OnBrowse, this, ID_BROWSE);
    Bind(wxEVT_BUTTON, &wbCompilerPathDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &wbCompilerPathDialog::OnHelp, this, wxID_HELP);
    return true;
}

void wbCompilerPathDialog::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);

    const wxString introduction =
        _("Please browse for the root path for the specified compiler. Do not\nspecify a 'bin' directory: "
          "Formwrighter will append 'bin' to the root \npath itself. Please check that the path you have "
          "specified really is\nthe root of the compiler installation, and that it exists at that "
          "location.\n\nIf using VC++, please do not append a directory such as VC. \nFormwrighter will "
          "search directories under the root.\n\nPress OK to confirm this path, which will be checked "
          "before being saved.");
    m_introduction = new wxStaticText(this, ID_INTRODUCTION, introduction);
    inner->Add(m_introduction, 0, wxALL, 5);
    inner->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(nameRow, 0, wxEXPAND);
    nameRow->Add(new wxStaticText(this, wxID_STATIC, _("Compiler name:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* name = new wxStaticText(this, ID_COMPILER_NAME, wxEmptyString);
    nameRow->Add(name, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    inner->Add(new wxStaticText(this, wxID_STATIC, _("&Path:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(pathRow, 0, wxEXPAND);
    auto* path = new wxTextCtrl(this, ID_PATH, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    pathRow->Add(path, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    pathRow->Add(new wxButton(this, ID_BROWSE, _("&Browse...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    inner->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* buttons = CreateOkCancelHelpButtons(this);
    inner->Add(buttons, 0, wxEXPAND | wxALL, 5);

    // Both controls were created empty; the validators fill them when the dialog is initialised on
    // being shown.
    name->SetValidator(wxGenericValidator(&m_compilerName));
    path->SetValidator(wxGenericValidator(&m_path));
    if (!m_message.empty())
        m_introduction->SetLabel(m_message + wxT("\n\n") + introduction);
}

// Cancelling gives an empty folder and keeps the old path. A chosen one goes into m_path first and
// from there into the box; it is not checked until OK.
void wbCompilerPathDialog::OnBrowse(wxCommandEvent&)
{
    TransferDataFromWindow();
    const wxString folder = ChooseFolderToOpen(_("Please choose a path for this compiler."), m_path, this);
    if (folder.empty())
        return;
    m_path = folder;
    TransferDataToWindow();
}

// The conditions are tried from left to right. ValidateCompilerPath must run before AskUser, so
// that its message can be quoted in the question, and an accepted path raises no question at all.
// Answering No leaves the dialog open for another choice: the event is not skipped, so wxDialog's
// own OK handling does not close it either.
void wbCompilerPathDialog::OnOK(wxCommandEvent&)
{
    TransferDataFromWindow();
    wxString message;
    if (!m_kind || m_kind->ValidateCompilerPath(m_path, message) ||
        AskUser(wxString::Format(_("Sorry, the path appears not to be correct for this compiler.\n\n%s\n\nUse "
                                   "anyway?"),
                                 message),
                _("Compiler path"), wxYES_NO | wxICON_QUESTION, this) == wxYES)
        EndModal(wxID_OK);
}

void wbCompilerPathDialog::OnHelp(wxCommandEvent&)
{
    wbShowHelp(wxT("Compiler path dialog"), this);
}

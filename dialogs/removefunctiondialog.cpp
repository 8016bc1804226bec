/*
 * Shows the text of a function and lets the user remove or keep it; nothing here edits a source
 * file. ConfirmFunctionRemoval either hands the question to AskToRemoveFunction, when a message
 * answerer is installed, or builds the dialog, fills its text box and turns the modal result into
 * a yes or no. The caller acts on that result.
 */
#include "dialogs/removefunctiondialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/ui/messages.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/modelservices.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbRemoveFunctionDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wbRemoveFunctionDialog, wxDialog)
    EVT_BUTTON(wxID_HELP, wbRemoveFunctionDialog::OnHelpClick)
wxEND_EVENT_TABLE()

wbRemoveFunctionDialog::wbRemoveFunctionDialog() = default;

wbRemoveFunctionDialog::wbRemoveFunctionDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

// Second step after the default constructor, and called by the full one. The text control exists
// only once this has succeeded; until then GetFunctionText returns null.
bool wbRemoveFunctionDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void wbRemoveFunctionDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    column->Add(new wxStaticText(this, wxID_STATIC,
                                 _("Formwrighter would like to remove the following function that\nit thinks is now "
                                   "redundant. Please review the code below.\n\nThen choose 'Remove' to delete it "
                                   "from the source file, or 'Keep' to keep it.")),
                0, wxALIGN_LEFT | wxALL, 5);
    column->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Read-only stops typing but not SetValue, which fills the box later. Long code lines scroll
    // sideways instead of wrapping, and the height is fixed at 180 while the width is left to the
    // toolkit.
    m_functionText = new wxTextCtrl(this, ID_FUNCTION_TEXT, wxEmptyString, wxDefaultPosition, wxSize(-1, 180),
                                    wxTE_MULTILINE | wxTE_RICH | wxTE_DONTWRAP | wxTE_READONLY);
    column->Add(m_functionText, 0, wxGROW | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Remove and Keep carry the standard OK and Cancel ids, so wxDialog closes the window for both
    // without handlers here, and Escape counts as Keep.
    buttons->AddButton(new wxButton(this, wxID_OK, _("&Remove")));
    auto* keep = new wxButton(this, wxID_CANCEL, _("&Keep"));
    buttons->AddButton(keep);
    buttons->AddButton(new wxButton(this, wxID_HELP, _("&Help")));
    // AddButton just records the buttons by role; Realize places them in the platform's order, so
    // it must come after the last one.
    buttons->Realize();
    // Keeping is the safe answer to a stray Enter.
    keep->SetDefault();
    // Without this the initial focus could land in the text box, which is created before the
    // buttons.
    keep->SetFocus();
}

void wbRemoveFunctionDialog::OnHelpClick(wxCommandEvent&)
{
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxT("Remove function dialog"), this);
}

bool ConfirmFunctionRemoval(wxWindow* parent, const wxString& qualifiedName, const wxString& lines)
{
    if (GetMessageAnswerer())
        return AskToRemoveFunction(qualifiedName, lines, parent);
    wbRemoveFunctionDialog dialog(parent, wxID_ANY, _("Remove redundant function"));
    dialog.GetFunctionText()->SetValue(lines);
    // Removal needs an explicit wxID_OK; every other way of closing the dialog keeps the function.
    return dialog.ShowModal() == wxID_OK;
}

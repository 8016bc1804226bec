/*
 * Asks whether generated code is merged into the user's files or written over them.
 * AskRegenerationMode is the way in: with a message answerer installed it puts the choice as a
 * Yes/No/Cancel question, otherwise it runs the dialog modally and reads GetMerge after OK. Create
 * makes the window first and its controls after, so a default-constructed dialog has nothing to
 * show or read until Create has run. The radio buttons themselves hold the choice; no field copies
 * it.
 */
#include "dialogs/regeneratedialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbRegenerateDialog, wxDialog);

// OK and Cancel have no entry here: wxDialog's own handlers end the modal loop with their ids,
// which AskRegenerationMode then tests.
wxBEGIN_EVENT_TABLE(wbRegenerateDialog, wxDialog)
    EVT_BUTTON(wxID_HELP, wbRegenerateDialog::OnHelpClick)
wxEND_EVENT_TABLE()

wbRegenerateDialog::wbRegenerateDialog() = default;

wbRegenerateDialog::wbRegenerateDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool wbRegenerateDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    // Keeps command events of the controls from climbing past the dialog to handlers of its
    // parent.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
        return false;
    CreateControls();
    // Fits the dialog to its controls and makes that its minimum size, so this must follow
    // CreateControls and come before the centring, which needs the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

bool wbRegenerateDialog::ShowToolTips()
{
    return GetUseToolTips();
}

void wbRegenerateDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Select a regeneration mode")), wxVERTICAL);
    top->Add(box, 0, wxGROW | wxALL, 5);
    box->Add(new wxStaticText(this, wxID_STATIC,
                              _("Formwrighter can either merge its code with edits you have made,\nor regenerate the "
                                "files completely (overwriting any edits you have made).")),
             0, wxALIGN_LEFT | wxALL, 5);
    box->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Two columns filled row by row: the order of the Add calls is what puts each explanation
    // beside its own radio button.
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    box->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // wxRB_GROUP opens a group that the next radio button, made without the flag, joins; choosing
    // one then clears the other. Merge starts chosen, so an untouched OK means merge.
    auto* merge = new wxRadioButton(this, ID_MERGE, _("&Merge"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    merge->SetValue(true);
    grid->Add(merge, 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC,
                               _("Regenerates only specially-commented code blocks,\nleaving your manual changes "
                                 "outside these blocks intact.\n")),
              0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* overwrite = new wxRadioButton(this, ID_OVERWRITE, _("&Overwrite"));
    overwrite->SetValue(false);
    grid->Add(overwrite, 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC,
                               _("Completely regenerates implementation and header\nfiles, overwriting any changes "
                                 "you made to the files.\nUse this option with caution.")),
              0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    SetControlHelps(this, {
        {ID_MERGE, "Choose this to merge code blocks into source"},
        {ID_OVERWRITE, "Choose this option to completely regenerate the code"},
        {wxID_OK, "Click to confirm your selection."},
        {wxID_CANCEL, "Click to cancel your selection."},
        {wxID_HELP, "Click to get further help."},
    });
}

bool wbRegenerateDialog::GetMerge() const
{
    // Found by id at each call. Before Create there is no such button and the result is false, the
    // same as for overwrite, so ask after Create.
    auto* merge = wxDynamicCast(FindWindow(ID_MERGE), wxRadioButton);
    return merge && merge->GetValue();
}

void wbRegenerateDialog::OnHelpClick(wxCommandEvent&)
{
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxT("Regenerate source dialog"), this);
}

int AskRegenerationMode(wxWindow* parent, bool& merge)
{
    if (GetMessageAnswerer())
    {
        const int answer = AskUser(_("Regenerate the code by merging it into the existing files (Yes: \"&Merge\"), "
                                     "or overwrite the files, generating them from scratch (No: \"&Overwrite\")?"),
                                   _("Regenerate Code"), wxYES_NO | wxCANCEL | wxICON_QUESTION, parent);
        // Any answer but Yes or No counts as a cancel and leaves merge as the caller set it. No,
        // for example, returns wxID_OK with merge false.
        if (answer != wxYES && answer != wxNO)
            return wxID_CANCEL;
        merge = answer == wxYES;
        return wxID_OK;
    }
    wbRegenerateDialog dialog(parent, wxID_ANY, _("Regenerate Code"));
    const int result = dialog.ShowModal();
    // The dialog object outlives its modal loop, so its buttons can still be read here. After a
    // cancel merge is left untouched.
    if (result == wxID_OK)
        merge = dialog.GetMerge();
    return result == wxID_OK ? wxID_OK : wxID_CANCEL;
}

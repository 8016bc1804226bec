/*
 * Asks the user to tick entries of a list and hands back their indexes. wbAskMultipleChoice tries
 * the registered answerer first and builds the dialog only when there is none. Create stores the
 * texts, makes the window and lets CreateControls fill it; from then on the tick boxes themselves
 * hold the state, which GetSelections reads and which SetSelections and the two buttons change.
 * Until the controls exist there is no list, and these methods do nothing or return an empty
 * result.
 */
#include "widgets/multiplechoicedialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "base/ui/messages.h"
#include "widgets/checklistboxex.h"
#include "widgets/stddialogbuttonsizerex.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxMultipleChoiceDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wxMultipleChoiceDialog, wxDialog)
    EVT_BUTTON(wxMultipleChoiceDialog::ID_CHECK_ALL, wxMultipleChoiceDialog::OnCheckAll)
    EVT_BUTTON(wxMultipleChoiceDialog::ID_CLEAR_ALL, wxMultipleChoiceDialog::OnClearAll)
wxEND_EVENT_TABLE()

wxMultipleChoiceDialog::wxMultipleChoiceDialog(wxWindow* parent, const wxString& message,
                                               const wxString& caption, const wxArrayString& choices,
                                               long style, const wxPoint& pos)
{
    // During construction the virtual CreateControls resolves to this class's own version. A
    // derived class that overrides it has to use the default constructor and call Create
    // afterwards.
    Create(parent, message, caption, choices, style, pos);
}

bool wxMultipleChoiceDialog::Create(wxWindow* parent, const wxString& message, const wxString& caption,
                                    const wxArrayString& choices, long style, const wxPoint& pos)
{
    // Both members are set before the window is made, because CreateControls reads them to fill
    // the list and the message.
    m_choices = choices;
    m_message = message;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, wxID_ANY, caption, pos, wxDefaultSize, style, wxT("dialog")))
        return false;
    CreateControls();
    // Fits the window to its controls and makes that the smallest size allowed. Centring follows,
    // as it depends on the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void wxMultipleChoiceDialog::CreateControls()
{
    // Dialog units follow the dialog's font, so the spacing grows with the text. Only the
    // horizontal part is used.
    const int border = ConvertDialogToPixels(wxSize(3, -1)).x;

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* body = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, border);

    m_messageText = new wxStaticText(this, wxID_STATIC, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                     wxT("staticText"));
    body->Add(m_messageText, 0, wxALL, border);

    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    body->Add(listRow, 0, wxALIGN_CENTER_HORIZONTAL);

    m_checkList = new wxCheckListBoxEx(this, ID_CHECK_LIST, wxDefaultPosition,
                                       ConvertDialogToPixels(wxSize(200, 135)), wxArrayString(),
                                       wxLB_SINGLE | wxLB_HSCROLL);
    listRow->Add(m_checkList, 1, wxALL | wxALIGN_CENTER_VERTICAL, border);

    m_buttonColumn = new wxBoxSizer(wxVERTICAL);
    listRow->Add(m_buttonColumn, 0, wxALIGN_CENTER_VERTICAL);

    auto* checkAll = new wxButton(this, ID_CHECK_ALL, _("Check &All"));
    checkAll->SetToolTip(_("Click to check all selections."));
    checkAll->SetHelpText(_("Click to check all selections."));
    m_buttonColumn->Add(checkAll, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    auto* clearAll = new wxButton(this, ID_CLEAR_ALL, _("C&lear All"));
    clearAll->SetToolTip(_("Click to clear all selections."));
    clearAll->SetHelpText(_("Click to clear all selections."));
    m_buttonColumn->Add(clearAll, 0, wxEXPAND | wxALL, border);

    auto* buttons = new wxStdDialogButtonSizerEx;
    body->Add(buttons, 0, wxEXPAND);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    ok->SetToolTip(_("Click to confirm your selections."));
    ok->SetHelpText(_("Click to confirm your selections."));
    buttons->AddButton(ok);
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    cancel->SetToolTip(_("Click to cancel this operation."));
    cancel->SetHelpText(_("Click to cancel this operation."));
    buttons->AddButton(cancel);
    buttons->Realize();

    for (const wxString& choice : m_choices)
        m_checkList->Append(choice);
    m_messageText->SetLabel(m_message);
}

wxArrayInt wxMultipleChoiceDialog::GetSelections() const
{
    wxArrayInt selections;
    if (!m_checkList)
        return selections;
    for (unsigned i = 0; i < m_checkList->GetCount(); ++i)
        if (m_checkList->IsChecked(i))
            selections.push_back(int(i));
    return selections;
}

void wxMultipleChoiceDialog::SetSelections(const wxArrayInt& selections)
{
    if (!m_checkList)
        return;
    // Old ticks go first, so the result depends on the argument alone. Indexes outside the list
    // are skipped: with three entries, {0, 5, -1} ticks just the first.
    SetAllChecked(false);
    for (int index : selections)
        if (index >= 0 && unsigned(index) < m_checkList->GetCount())
            m_checkList->Check(unsigned(index), true);
}

void wxMultipleChoiceDialog::SetAllChecked(bool checked)
{
    if (!m_checkList)
        return;
    for (unsigned i = 0; i < m_checkList->GetCount(); ++i)
        m_checkList->Check(i, checked);
}

void wxMultipleChoiceDialog::OnCheckAll(wxCommandEvent&)
{
    SetAllChecked(true);
}

void wxMultipleChoiceDialog::OnClearAll(wxCommandEvent&)
{
    SetAllChecked(false);
}

bool wbAskMultipleChoice(wxWindow* parent, const wxString& message, const wxString& caption,
                         const wxArrayString& choices, long style, wxArrayInt& selections)
{
    // Emptied before anything is asked, so that entries from an earlier call cannot survive a
    // cancel.
    selections.clear();
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
    {
        if (answerer->ChooseItems(message, caption, choices, selections))
            return true;
        // The answerer got the caller's array itself and may have put entries in it before
        // declining.
        selections.clear();
        return false;
    }
    wxMultipleChoiceDialog dialog(parent, message, caption, choices, style);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Read while the dialog still exists, since the ticks live in its list. OK with nothing ticked
    // gives true and an empty array, so a caller must recognise a cancel by the return value and
    // not by the array.
    selections = dialog.GetSelections();
    return true;
}

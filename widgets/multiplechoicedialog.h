// A dialog that asks for any number of entries of a list: a message, a list
// of entries with tick boxes, buttons that tick or clear them all, and OK and
// Cancel. The importers let the user pick the resources to import with it.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/dynarray.h>

class wxCheckListBoxEx;
class wxStaticText;
class wxBoxSizer;
class wxCommandEvent;

class wxMultipleChoiceDialog : public wxDialog
{
public:
    enum
    {
        ID_CHECK_LIST = 30001,
        ID_CHECK_ALL = 30002,
        ID_CLEAR_ALL = 30003
    };

    wxMultipleChoiceDialog() = default;
    wxMultipleChoiceDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                           const wxArrayString& choices, long style = wxDEFAULT_DIALOG_STYLE,
                           const wxPoint& pos = wxDefaultPosition);

    bool Create(wxWindow* parent, const wxString& message, const wxString& caption,
                const wxArrayString& choices, long style = wxDEFAULT_DIALOG_STYLE,
                const wxPoint& pos = wxDefaultPosition);
    virtual void CreateControls();

    // The ticked entries, ascending.
    wxArrayInt GetSelections() const;
    // Unticks every entry, then ticks the given ones.
    void SetSelections(const wxArrayInt& selections);
    void SetAllChecked(bool checked);

    wxCheckListBoxEx* GetCheckList() const { return m_checkList; }

private:
    void OnCheckAll(wxCommandEvent& event);
    void OnClearAll(wxCommandEvent& event);

    wxStaticText* m_messageText = nullptr;
    wxCheckListBoxEx* m_checkList = nullptr;
    wxBoxSizer* m_buttonColumn = nullptr;
    wxArrayString m_choices;
    wxString m_message;

    wxDECLARE_DYNAMIC_CLASS(wxMultipleChoiceDialog);
    wxDECLARE_EVENT_TABLE();
};

// Asks for entries of the list through the one road of questions: the
// registered answerer replies when there is one (tests with their list, an
// unattended run with every entry), else the dialog is shown. False when
// cancelled; selections then stay empty.
bool wbAskMultipleChoice(wxWindow* parent, const wxString& message, const wxString& caption,
                         const wxArrayString& choices, long style, wxArrayInt& selections);

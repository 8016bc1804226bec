// The dialog that shows a crash's debug report before it is sent: the files
// it holds (each can be looked at, opened with another program, or unticked
// so that it is left out) and the user's notes.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxCheckListBoxEx;
class wxDebugReport;
class wxTextCtrl;
class wxUpdateUIEvent;

class BrackwellDebugReportDialog : public wxDialog
{
public:
    explicit BrackwellDebugReportDialog(wxDebugReport& report);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The message above the list, for a report folder on a display of the
    // given height: the paragraph about Cancel shows only above 600 pixels.
    static wxString BuildMessage(const wxString& folder, int displayHeight);

    wxCheckListBoxEx* GetCheckList() const { return m_checkList; }
    wxTextCtrl* GetNotes() const { return m_notes; }

    void OnView(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnViewUpdate(wxUpdateUIEvent& event);

private:
    // The selected file's full path; empty without a selection.
    wxString GetSelectedPath() const;

    wxDebugReport& m_report;
    wxCheckListBoxEx* m_checkList = nullptr;
    wxTextCtrl* m_notes = nullptr;
    wxArrayString m_files;
};

// The command that opens a file as the user typed it: split as a command
// line is; a "%s" in it stands for the file as one argument, and without any
// "%" the file is added at the end.
wxArrayString BuildOpenCommand(const wxString& command, const wxString& path);

// Asks for the command that opens a file of a debug report, when the system
// knows none for its kind.
#pragma once

#include <wx/dialog.h>

class BrackwellDumpOpenExternalDlg : public wxDialog
{
public:
    BrackwellDumpOpenExternalDlg(wxWindow* parent, const wxString& filename);

    const wxString& GetCommand() const { return m_command; }

    void OnBrowse(wxCommandEvent& event);

private:
    wxString m_command;
};

// Shows one file of a debug report as text.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class BrackwellDumpPreviewDlg : public wxDialog
{
public:
    BrackwellDumpPreviewDlg(wxWindow* parent, const wxString& caption, const wxString& text);

    wxTextCtrl* GetText() const { return m_text; }

private:
    wxTextCtrl* m_text = nullptr;
};

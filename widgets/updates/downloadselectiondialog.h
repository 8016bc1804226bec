// The update selection dialog: lists the packages found on the update site,
// one line each, and lets the user pick one to download or read its release
// notes.
#pragma once

#include <wx/dialog.h>

class wxDistributionArray;
class wxListBox;
class wxUpdateUIEvent;

class wxDownloadSelectionDialog : public wxDialog
{
public:
    enum
    {
        ID_DIALOG = 30000,
        ID_LIST = 30001,
        ID_RELEASE_NOTES = 30002
    };

    wxDownloadSelectionDialog() = default;
    wxDownloadSelectionDialog(wxDistributionArray& distributions, wxWindow* parent, wxWindowID id = ID_DIALOG,
                              const wxString& caption = wxEmptyString,
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                              long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    bool Create(wxDistributionArray& distributions, wxWindow* parent, wxWindowID id = ID_DIALOG,
                const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    // The selected row, -1 when none.
    int GetSelection() const;
    wxListBox* GetListBox() const { return m_listBox; }

private:
    void CreateControls();
    void OnUpdateOK(wxUpdateUIEvent& event);
    void OnUpdateReleaseNotes(wxUpdateUIEvent& event);
    void OnReleaseNotes(wxCommandEvent& event);

    wxListBox* m_listBox = nullptr;
    wxDistributionArray* m_distributions = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxDownloadSelectionDialog);
};

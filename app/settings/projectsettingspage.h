// The "Project" page of the settings dialog: author, copyright, the project
// file's format, the character sets and line ends of the files the
// project writes, and a button that clears the recent-project lists.
#pragma once

#include "framework/settingsdialog.h"

class wbProjectSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_TEXT_FILE_TYPE = 3001,
        ID_AUTHOR = 3003,
        ID_COPYRIGHT = 3004,
        ID_CLEAR_HISTORY = 3006,
        ID_SAVE_AS_XML = 3007,
        ID_SOURCE_ENCODING = 3008,
        ID_PROJECT_ENCODING = 3009,
        ID_XRC_ENCODING = 3040
    };

    wbProjectSettingsPage() = default;
    wbProjectSettingsPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    void CreateControls();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The character sets the lists offer: those with a converter here, then
    // "<System>".
    static wxArrayString GetOfferedEncodings();

private:
    void OnClearProjectHistory(wxCommandEvent& event);
    void OnUpdateNeedsProject(wxUpdateUIEvent& event);

    bool m_saveAsXml = false;

    wxDECLARE_DYNAMIC_CLASS(wbProjectSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

// The "Help" page of the settings dialog: tooltips, when the help books
// load, the wxWidgets help book and further books.
#pragma once

#include "framework/settingsdialog.h"

class wbHelpSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_LOAD_ON_DEMAND = 3801,
        ID_HELP_FILE = 3802,
        ID_BROWSE = 3803,
        ID_EXTRA_FILES = 3804,
        ID_USE_TOOLTIPS = 3806
    };

    wbHelpSettingsPage() = default;
    wbHelpSettingsPage(wxWindow* parent, wxWindowID id = 3800, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id = 3800, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void CreateControls();

    static bool ShowToolTips();

private:
    void OnBrowseHelpFileClick(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(wbHelpSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

// The "Formatting" page of the settings dialog: the indent size, tabs and
// the text after a function's return type in the C++ the current project
// generates.
#pragma once

#include "framework/settingsdialog.h"

class wbFormattingSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_INDENT_SIZE = 13501,
        ID_USE_TABS = 13502,
        ID_WHITESPACE = 13503,
        ID_LABEL = 13504
    };

    wbFormattingSettingsPage() = default;
    wbFormattingSettingsPage(wxWindow* parent, wxWindowID id = 13500, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id = 13500, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void CreateControls();

    bool TransferDataFromWindow() override;

private:
    void OnUpdateNeedsProject(wxUpdateUIEvent& event);

    wxDECLARE_DYNAMIC_CLASS(wbFormattingSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

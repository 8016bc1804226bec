// The "General" page of the settings dialog: the application-wide
// preferences for projects, the user interface, prompts, code generation
// and the interface language, each bound to its key of the settings.
#pragma once

#include "framework/settingsdialog.h"

class wxComboBox;
class wxScrolledWindow;
class wxSpinCtrl;
class wxTextCtrl;

class wbGeneralSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_GENERAL_PAGE = 2200,
        ID_PANEL = 2201,
        ID_RESTORE_ASSOCIATIONS = 2210,
        ID_PROPERTY_EDITOR_ON_RIGHT = 2219
    };

    wbGeneralSettingsPage() { Init(); }
    wbGeneralSettingsPage(wxWindow* parent, wxWindowID id = ID_GENERAL_PAGE,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = 0);
    bool Create(wxWindow* parent, wxWindowID id = ID_GENERAL_PAGE, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void Init();
    void CreateControls();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The general page always shows its tooltips.
    static bool ShowToolTips() { return true; }

private:
    void OnRestoreFileAssociationsClick(wxCommandEvent& event);

    bool m_propertyEditorOnRight = true;
    wxScrolledWindow* m_scrolledPanel = nullptr;
    wxSpinCtrl* m_autoSaveIntervalCtrl = nullptr;
    wxTextCtrl* m_displayScaleCtrl = nullptr;
    wxComboBox* m_languageCtrl = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbGeneralSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

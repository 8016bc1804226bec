// The "Code Editor/Styles" page of the settings dialog: the colours and
// font of each named text style of the code editor, edited in a copy that
// the application takes on OK when it differs.
#pragma once

#include "codeeditor/editorsettings.h"
#include "framework/settingsdialog.h"

#include <wx/font.h>

class wxComboBox;
class wxFontSelectorCtrl;
class wxListBox;

class wbEditorStylesSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_STYLES = 4301,
        ID_APPLY_DEFAULT_BACKGROUND = 4302,
        ID_BACKGROUND = 4304,
        ID_MORE_BACKGROUND = 4305,
        ID_FOREGROUND = 4306,
        ID_MORE_FOREGROUND = 4307,
        ID_RESTORE_SELECTED = 4310,
        ID_PREVIEW = 4311,
        ID_LABEL = 4312,
        ID_RESTORE_ALL = 4313
    };

    wbEditorStylesSettingsPage() = default;
    wbEditorStylesSettingsPage(wxWindow* parent, wxWindowID id = 4300, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id = 4300, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void CreateControls();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    const wbEditorStyleSettings& GetStyles() const { return m_styles; }
    wbEditorStyle* GetSelectedStyle() const { return m_selected; }
    wxFontSelectorCtrl* GetPreview() const { return m_preview; }
    // The 74 colour names both boxes offer.
    static void AppendColourNames(wxComboBox* box);
    void SelectStyle(wbEditorStyle* style);

private:
    void FillStyleList();
    void UpdatePreview(bool refresh);
    void StoreForeground();
    void StoreBackground();
    // The shown style takes the boxes and the preview's font.
    void StoreSelected();
    void ShowColour(wxComboBox* box, const wxString& colour);

    void OnStyleSelected(wxCommandEvent& event);
    void OnForegroundChanged(wxCommandEvent& event);
    void OnBackgroundChanged(wxCommandEvent& event);
    void OnChooseForeground(wxCommandEvent& event);
    void OnChooseBackground(wxCommandEvent& event);
    void OnRestoreAllStyles(wxCommandEvent& event);
    void OnRestoreSelectedStyle(wxCommandEvent& event);
    void OnApplyDefaultBackground(wxCommandEvent& event);

    wbEditorStyleSettings m_styles;
    wbEditorStyle* m_selected = nullptr;
    wxFont m_font;
    bool m_updating = false;
    wxListBox* m_list = nullptr;
    wxFontSelectorCtrl* m_preview = nullptr;
    wxComboBox* m_foreground = nullptr;
    wxComboBox* m_background = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbEditorStylesSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

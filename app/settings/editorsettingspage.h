// The "Code Editor" page of the settings dialog: each editor language's
// font, tab and indent sizes and switches, and the search options. It edits
// copies; the application takes them on OK, and the open editors follow.
#pragma once

#include "codeeditor/editorsettings.h"
#include "framework/settingsdialog.h"

class wxFontSelectorCtrl;

class wbEditorSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_TAB_SIZE = 4200,
        ID_LANGUAGE = 4201,
        ID_INDENT_SIZE = 4202,
        ID_USE_TABS = 4203,
        ID_SHOW_WHITE_SPACE = 4205,
        ID_SYNTAX_HIGHLIGHTING = 4206,
        ID_AUTO_INDENT = 4208,
        ID_LINE_NUMBERS = 4209,
        ID_WORD_WRAP = 4211,
        ID_LINE_ENDINGS = 4212,
        ID_FONT = 4214,
        ID_MATCH_CASE = 4215,
        ID_WHOLE_WORDS = 4216,
        ID_REGEX = 4218
    };

    wbEditorSettingsPage() = default;
    wbEditorSettingsPage(wxWindow* parent, wxWindowID id = 4204, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id = 4204, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void CreateControls();

    bool TransferDataFromWindow() override;

    // Binds the language controls to the page's copy of that language,
    // keeping what the controls hold for the language shown before.
    void ShowLanguage(const wxString& name);

private:
    void InitLanguages();
    void OnLanguageSelected(wxCommandEvent& event);

    wbGlobalEditorSettings m_global;
    wbEditorLanguageSettings m_languages;
    wbEditorLanguage* m_shown = nullptr;
    int m_fontFamily = wxFONTFAMILY_TELETYPE;
    int m_fontWeight = wxFONTWEIGHT_NORMAL;
    int m_fontStyle = wxFONTSTYLE_NORMAL;
    bool m_fontUnderlined = false;
    wxFontSelectorCtrl* m_fontCtrl = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbEditorSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

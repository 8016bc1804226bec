// The "Templates" page of the settings dialog: the current project's seven
// boiler-plate templates, one shown at a time, with a keyword list whose
// entry "&Insert" puts at the caret.
#pragma once

#include "framework/settingsdialog.h"

#include <array>

class wbDialogModuleClientData;

class wbTemplateSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_LABEL = 3201,
        ID_KEYWORDS = 3202,
        ID_TEMPLATES = 3203,
        ID_TEXT = 3204,
        ID_INSERT = 3205
    };
    static const int TEMPLATE_COUNT = 7;

    wbTemplateSettingsPage() = default;
    wbTemplateSettingsPage(wxWindow* parent, wxWindowID id = 3200, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id = 3200, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void CreateControls();

    bool TransferDataFromWindow() override;

    // The project's template of a kind (0 to 6), or null.
    static wxString* GetTemplate(wbDialogModuleClientData* data, int kind);

private:
    // The text box edits the page's copy of the template shown.
    void BindTemplate();
    void OnTemplateSelected(wxCommandEvent& event);
    void OnInsertKeyword(wxCommandEvent& event);
    void OnUpdateNeedsSettings(wxUpdateUIEvent& event);

    int m_kind = 0;
    // The templates as edited here; the project takes them on OK only.
    std::array<wxString, TEMPLATE_COUNT> m_templates;

    wxDECLARE_DYNAMIC_CLASS(wbTemplateSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

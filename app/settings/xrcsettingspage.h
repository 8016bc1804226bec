// The "XRC Generation" page of the settings dialog: the generation mode of
// the current project and of the selected element, and how XRC is written.
#pragma once

#include "framework/settingsdialog.h"

class wxBoxSizer;
class wxCheckBox;

class wbXRCCodeGenerationSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_GENERATE_ID_TAGS = 3031,
        ID_ELEMENT_MODE = 3032,
        ID_PROJECT_LABEL = 3033,
        ID_XRC_FILENAME = 3034,
        ID_BROWSE_XRC = 3035,
        ID_RETAIN_RELATIVE_PATHS = 3036,
        ID_RESOURCE_PREFIX = 3037,
        ID_USE_NAME_PROPERTY = 3038,
        ID_ELEMENT_LABEL = 3045,
        ID_ALWAYS_GENERATE_XRC = 3046,
        ID_GENERATE_FOR_XRCED = 3048,
        ID_PROJECT_MODE = 3049
    };

    wbXRCCodeGenerationSettingsPage() = default;
    wbXRCCodeGenerationSettingsPage(wxWindow* parent, wxWindowID id = 3030,
                                    const wxPoint& pos = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id = 3030, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    void CreateControls();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnBrowseXRCFilename(wxCommandEvent& event);
    void OnUpdateNeedsProject(wxUpdateUIEvent& event);
    void OnUpdateNeedsElement(wxUpdateUIEvent& event);

    wxBoxSizer* m_column = nullptr;
    wxCheckBox* m_xrcedCheck = nullptr;
    long m_projectMode = 0;
    long m_elementMode = 0;

    wxDECLARE_DYNAMIC_CLASS(wbXRCCodeGenerationSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

// Asks for a file name to write (or lets the registered answerer choose);
// empty when cancelled. Used by the Browse buttons of the project pages.
wxString wbChooseSettingsFile(const wxString& message, const wxString& folder, const wxString& file,
                              const wxString& wildcard, wxWindow* parent);
// What a project page's Browse button does with its text box: starts from
// the box's file (relative to the project folder), asks, and puts the
// choice back relative to that folder when inside it.
void wbBrowseProjectFile(wxWindow* page, int textId, const wxString& message, const wxString& wildcard);

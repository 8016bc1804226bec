// The "Resources" page of the settings dialog: the class that creates the
// project's standalone menus, and how XRC and image files are packaged.
#pragma once

#include "framework/settingsdialog.h"

class wxBoxSizer;
class wxCheckBox;

// Made either by the full constructor, which calls Create, or by the default one followed by
// Create; until then there are no controls.
class wbResourceSettingsPage : public pmSettingsPage
{
public:
    // The ids are distinct within this page only: ID_ARCHIVE has the same number as
    // ID_XRC_ENCODING on the project page. Look a control up from its own page, as IsSelected
    // does.
    enum
    {
        ID_RESOURCE_HEADER = 3302,
        ID_RESOURCE_LABEL = 3303,
        ID_RESOURCE_CLASS = 3304,
        ID_RESOURCE_IMPLEMENTATION = 3305,
        ID_SEPARATE_FILES = 3038,
        ID_USE_ARCHIVE = 3039,
        ID_ARCHIVE = 3040,
        ID_BROWSE_ARCHIVE = 3041,
        ID_USE_XRC_CPP = 3042,
        ID_XRC_CPP = 3043,
        ID_BROWSE_XRC_CPP = 3044,
        ID_ALL_IMAGES = 3047
    };

    wbResourceSettingsPage() = default;
    wbResourceSettingsPage(wxWindow* parent, wxWindowID id = 3300, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id = 3300, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void CreateControls();

private:
    void OnBrowseArchive(wxCommandEvent& event);
    void OnBrowseXRCSource(wxCommandEvent& event);
    void OnUpdateNeedsProject(wxUpdateUIEvent& event);
    void OnUpdateArchive(wxUpdateUIEvent& event);
    void OnUpdateXrcCpp(wxUpdateUIEvent& event);
    bool IsSelected(int id) const;

    // Both pointers are null until CreateControls runs. The page owns what they point to, so they
    // must not be deleted.
    wxBoxSizer* m_column = nullptr;
    wxCheckBox* m_allImages = nullptr;
    // Exists only for the "separate files" button's validator; it is derived from the project's
    // two packaging flags.
    bool m_separateFiles = false;

    wxDECLARE_DYNAMIC_CLASS(wbResourceSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

// The "C++ Generation" page of the settings dialog: the current project's
// C++ generation settings, the global choice of identifier names from
// member variable names, and the selected element's base identifier, prefix
// and suffix; with two actions that act at once (reassigning identifiers,
// reloading the external symbol files).
#pragma once

#include "framework/settingsdialog.h"

class wbCPPCodeGenerationSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_TRANSLATE_STRINGS = 3010,
        ID_EXTRACT_STRINGS = 3011,
        ID_INLINE_IMAGES = 3013,
        ID_HELP_FOR_TOOLTIPS = 3014,
        ID_BASE_ID = 3015,
        ID_REASSIGN_IDS = 3016,
        ID_PROJECT_LABEL = 3017,
        ID_BASE_ID_LABEL = 3018,
        ID_TWO_STEP = 3019,
        ID_TARGET_VERSION = 3020,
        ID_USE_PREFIX = 3021,
        ID_PREFIX = 3022,
        ID_SYMBOL_FILES = 3023,
        ID_RELOAD_SYMBOLS = 3024,
        ID_USE_ENUMS = 3027,
        ID_MEMBER_VARIABLE_NAMES = 3029,
        ID_PIXEL_COMPATIBILITY = 3031,
        ID_USE_SUFFIX = 3050,
        ID_SUFFIX = 3051,
        ID_UNICODE_STRINGS = 3052,
        ID_ID_NAME_FOR_NAME = 3053,
        ID_VIRTUAL_HANDLERS = 3054,
        ID_IMAGE_MODE = 3055
    };

    wbCPPCodeGenerationSettingsPage() = default;
    wbCPPCodeGenerationSettingsPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                    const wxPoint& pos = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize,
                                    long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    void CreateControls();
    bool TransferDataFromWindow() override;

    // The key of the global choice.
    static const wxChar* UseMemberVariableKey() { return wxT("CodeGeneration/UseMemberVariableForIdName"); }

private:
    void OnReassignIds(wxCommandEvent& event);
    void OnReloadSymbols(wxCommandEvent& event);
    void OnUseMemberVariableForIdName(wxCommandEvent& event);
    void OnElementCodeOptionChanged(wxCommandEvent& event);
    void OnUpdateNeedsProject(wxUpdateUIEvent& event);
    void OnUpdateReload(wxUpdateUIEvent& event);
    void OnUpdateNeedsElement(wxUpdateUIEvent& event);
    void OnUpdatePrefix(wxUpdateUIEvent& event);
    void OnUpdateSuffix(wxUpdateUIEvent& event);

    // Validation and transfer of the whole page, as OK does them; false
    // (the user told) when a value is refused.
    bool StorePage();
    void MarkElementModified();
    void RefreshPropertyEditor();

    wxDECLARE_DYNAMIC_CLASS(wbCPPCodeGenerationSettingsPage);
    wxDECLARE_EVENT_TABLE();
};

// The "Custom Controls" page of the settings dialog: the user's control
// classes, edited on a private copy that reaches the application, its
// definitions file, the element catalogue and the palettes when the dialog
// is accepted.
#pragma once

#include "app/settings/customdefinitionspage.h"

class wbCustomControlDefinition;
class wbCustomControlDefinitions;
class wbCustomControlDialog;

// What sets the control page apart from the other definition pages.
struct wbCustomControlPageTraits
{
    using Definitions = wbCustomControlDefinitions;
    using Definition = wbCustomControlDefinition;
    using Dialog = wbCustomControlDialog;
    static constexpr bool centre = true;
    static constexpr int dialogId = 4628;
    static Definitions* Application(const wbCustomDefinitionsAccess& access) { return access.controls; }
    static wxString* File(const wbCustomDefinitionsAccess& access) { return access.controlFile; }
    static wbCustomDefinitionsPageLayout Layout();
    // What could be read of a damaged file is merged; the log says what
    // could not.
    static bool MergeFromFile(Definitions& merged, const wxString& path);
    // The field shows the application's path again.
    static void AfterMerge(pmSettingsPage& page);
    // The catalogue's "Custom" kinds and every open editor's palette show
    // the new list; nothing is rebuilt before the dialog is accepted.
    static void Publish(Definitions& application);
};

class wbCustomControlSettingsPage : public wbCustomDefinitionsPageOf<wbCustomControlPageTraits>
{
public:
    enum
    {
        ID_FILENAME = 4500,
        ID_EDIT = 4501,
        ID_LOAD = 4502,
        ID_MERGE = 4503,
        ID_SAVE_AS = 4504,
        ID_LIST = 4506,
        ID_ADD = 4507,
        ID_DELETE = 4508,
        ID_RENAME = 4509,
        ID_DESCRIPTION = 4510
    };

    wbCustomControlSettingsPage();
    wbCustomControlSettingsPage(wxWindow* parent, wxWindowID id = 4505, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = 0);
    ~wbCustomControlSettingsPage() override;
    bool Create(wxWindow* parent, wxWindowID id = 4505, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

private:
    wxDECLARE_DYNAMIC_CLASS(wbCustomControlSettingsPage);
};

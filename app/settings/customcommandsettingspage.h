// The "Custom Commands" page of the settings dialog: the user's tool
// command definitions, edited on a private copy that reaches the
// application, its definitions file and the Tools menu when the dialog is
// accepted.
#pragma once

#include "app/settings/customdefinitionspage.h"

class wbCustomCommandDefinition;
class wbCustomCommandDefinitions;
class wbCustomCommandDialog;

// What sets the command page apart from the other definition pages.
struct wbCustomCommandPageTraits
{
    using Definitions = wbCustomCommandDefinitions;
    using Definition = wbCustomCommandDefinition;
    using Dialog = wbCustomCommandDialog;
    static constexpr bool centre = false;
    static constexpr int dialogId = 6100;
    static Definitions* Application(const wbCustomDefinitionsAccess& access) { return access.commands; }
    static wxString* File(const wbCustomDefinitionsAccess& access) { return access.commandFile; }
    static wbCustomDefinitionsPageLayout Layout();
    // A file that does not load merges nothing.
    static bool MergeFromFile(Definitions& merged, const wxString& path);
    static void AfterMerge(pmSettingsPage&) {}
    // Rebuilds the Tools menu's commands.
    static void Publish(Definitions& application);
};

class wbCustomCommandSettingsPage : public wbCustomDefinitionsPageOf<wbCustomCommandPageTraits>
{
public:
    enum
    {
        ID_LIST = 6001,
        ID_ADD = 6002,
        ID_EDIT = 6003,
        ID_DELETE = 6004,
        ID_RENAME = 6005,
        ID_DESCRIPTION = 6006,
        ID_FILENAME = 6007,
        ID_LOAD = 6008,
        ID_MERGE = 6009,
        ID_SAVE_AS = 6010
    };

    wbCustomCommandSettingsPage();
    wbCustomCommandSettingsPage(wxWindow* parent, wxWindowID id = 6000, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = 0);
    ~wbCustomCommandSettingsPage() override;
    bool Create(wxWindow* parent, wxWindowID id = 6000, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

private:
    wxDECLARE_DYNAMIC_CLASS(wbCustomCommandSettingsPage);
};

// The application's own settings: the general keys with their registered
// defaults, the keys the application reads and writes around them, crash
// detection, and the design editor's window settings.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>

#include "editor/editorservices.h"

class wxConfigBase;

// One general key and the default it is registered with.
struct wbSettingDefault
{
    enum Type
    {
        Bool,
        Long,
        Text
    };
    const char* key;
    Type type;
    long number;           // Bool and Long defaults
    const char* text;      // Text defaults
    bool smallDisplayTrue; // Bool keys that default to true only on a small display
};

// The general keys in registration order.
const wbSettingDefault* wbGetGeneralSettingDefaults(size_t& count);

// Writes the default of every general key the configuration has neither as
// an entry nor as a group; never overwrites a stored value.
void wbRegisterGeneralDefaults(wxConfigBase& config, bool smallDisplay);

// What the application keeps of its settings between loading and saving.
struct wbAppSettingsState
{
    wxString customControlFile;
    wxString customCommandFile;
    wxArrayString rememberedProjects;
    // The previous run did not save its settings (it crashed or was killed):
    // the last projects are not reopened on this start. The user's own
    // "load last projects" choice is left as it is.
    bool previousRunCrashed = false;
};

// Loads the application's settings. With markRunning, the running-program
// marker is checked (crash detection) and then set and flushed at once.
bool wbLoadAppSettings(wxConfigBase& config, wbAppSettingsState& state, bool smallDisplay,
                       bool markRunning = true);
// Saves them; the running-program marker is cleared.
bool wbSaveAppSettings(wxConfigBase& config, const wbAppSettingsState& state);
// Sets the running-program marker again after settings were saved while
// the program goes on.
void wbMarkProgramRunning(wxConfigBase& config);

// Whether the last projects are reopened at this start: the user's setting,
// unless the previous run crashed.
bool wbShouldReopenLastProjects(wxConfigBase& config, const wbAppSettingsState& state);

// The display scale percentage that "General/Custom display scale" asks
// for; false when the scale is to be left alone ("auto", 1, a value of 0
// or below, above 10, or not a number).
bool wbParseDisplayScale(const wxString& text, int& percent);

// "General/Language", written back as "English" when absent or empty.
wxString wbReadLanguageSetting(wxConfigBase& config);

// The saved frame layout ("Windows/Perspective") when it can be used: it
// names the panes "Output", "Workspace", "Client Area" and "Bookshelf" and
// not the removed "Main Toolbar". A layout that cannot be used is erased
// from the settings; empty then.
wxString wbReadUsablePerspective(wxConfigBase& config);

// The design editor's window settings (wbEditorWindowSettings) live with
// the editor, which reads them through its services.
bool wbLoadEditorWindowSettings(wxConfigBase& config, wbEditorWindowSettings& settings,
                                bool smallDisplay);
bool wbSaveEditorWindowSettings(wxConfigBase& config, const wbEditorWindowSettings& settings);

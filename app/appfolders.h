// Where the program runs from and where its settings live.
#pragma once

#include <wx/string.h>

class wxConfigBase;

// The application's name and the vendor under which its settings are kept.
#define wbAPP_NAME wxT("Formwrighter")
#define wbVENDOR_NAME wxT("Brackwell Software")
// The environment variable that names the application folder.
#define wbAPP_DIR_VARIABLE wxT("FORMWRIGHTERDIR")
// The settings file of portable settings, and the file that says where it is.
#define wbSETTINGS_FILE wxT("settings.cnf")
#define wbSTARTUP_FILE wxT("startup.cnf")

// True for the names of the build folders an executable may sit in; their
// parent is then the application folder.
bool wbIsBuildFolderName(const wxString& name);

// The application folder: FORMWRIGHTERDIR when set and not empty, else the
// folder of the program as started (argv0, found beside the current folder
// or on the PATH; the running program's own path when argv0 is empty),
// moved up one level when that folder is a build folder.
wxString wbFindAppDir(const wxString& argv0 = wxEmptyString,
                      const wxString& currentFolder = wxEmptyString);

// True for "/...", "\..." and "X:..." paths.
bool wbIsAbsoluteSettingsPath(const wxString& path);

// Where the settings live, as decided from the local-settings switch and
// the optional startup.cnf in the application folder.
struct wbSettingsLocation
{
    wxString appDir;               // may be replaced by startup.cnf
    wxString settingsFilePath;     // empty when no file was named
    bool portable = false;         // settings in a file rather than the user store
    wxString externalDrive;
    bool runningFromExternalDrive = false;
};

// Fills the location for an application folder. Missing keys of
// startup.cnf count as empty or false; a settings folder that does not
// exist yet is created.
wbSettingsLocation wbFindSettingsLocation(const wxString& appDir, bool localSettings);

// A new configuration object for the location: the settings file with
// portable settings, else the per-user store. Owned by the caller.
// A settings file past the store's limits is not read and not written; what
// failed goes to problem when given, else is told as an error.
wxConfigBase* wbCreateSettingsStore(const wbSettingsLocation& location, wxString* problem = nullptr);

/*
 * Decides where the program's files are and which settings store it uses. wbFindAppDir turns the
 * path the program was started by into an application folder. wbFindSettingsLocation takes such a
 * folder, reads the optional startup file in it and fills a wbSettingsLocation, where later steps
 * override earlier ones. wbCreateSettingsStore then opens what that location describes, so the
 * location must be filled before it is called.
 */
#include "app/appfolders.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "base/files/appfolders.h"
#include "base/files/fileops.h"
#include "platform/settingsstore.h"

#include <memory>

namespace
{
const char* const kBuildFolders[] = {"Release28",        "Debug28",           "Release28Unicode",
                                     "Debug28Unicode",   "Release28EnhUnicode", "Debug28EnhUnicode",
                                     "Debug29Unicode",   "Release29Unicode"};

// The executable's folder of a path as started; the running program's own
// path when none is given.
wxString ExecutableFolder(const wxString& executablePath)
{
    wxString path = executablePath;
    if (path.empty())
        path = wxStandardPaths::Get().GetExecutablePath();
    // A relative path is completed from the current folder, so the answer is right only while the
    // process is still in the folder it was started from.
    wxFileName name(path);
    name.MakeAbsolute();
    return name.GetPath();
}

wxString NormaliseFully(const wxString& path)
{
    // Environment variables and "~" are expanded here, since the startup file is read with
    // expansion switched off.
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_ALL);
    return name.GetFullPath();
}

wxString NormaliseFolderFully(const wxString& path)
{
    wxFileName name = wxFileName::DirName(path);
    name.Normalize(wxPATH_NORM_ALL);
    wxString folder = name.GetPath();
    return folder.empty() ? wxString("/") : folder;
}

wxString Folder(const wxString& path)
{
    return wxFileName(path).GetPath();
}
}  // namespace

bool wbIsBuildFolderName(const wxString& name)
{
    // The whole name must match, case included: "Debug28" is a build folder, "debug28" and
    // "Debug28x" are not.
    for (const char* folder : kBuildFolders)
        if (name == folder)
            return true;
    return false;
}

wxString wbFindAppDir(const wxString& argv0, const wxString& currentFolder)
{
    wxString dir = FindAppPath(argv0.empty() ? wxStandardPaths::Get().GetExecutablePath() : argv0,
                               currentFolder, wbAPP_DIR_VARIABLE, wbAPP_NAME);
    if (dir.empty())
        dir = ExecutableFolder(wxEmptyString);
    // "./formwrighter" started from its folder gives that folder with "."
    // at its end.
    wxFileName folder = wxFileName::DirName(dir);
    folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    dir = folder.GetPath();
    // The count is checked first because a root folder has no last part to read. One level is
    // removed at most: "/src/Release28Unicode" gives "/src".
    if (folder.GetDirCount() > 0 && wbIsBuildFolderName(folder.GetDirs().Last()))
    {
        folder.RemoveLastDir();
        dir = folder.GetPath();
    }
    return dir;
}

bool wbIsAbsoluteSettingsPath(const wxString& path)
{
    if (path.empty())
        return false;
    if (path[0] == '/' || path[0] == '\\')
        return true;
    // A drive letter and colon are enough, so "C:settings.cnf" counts as absolute too; the length
    // is tested before the second character is read.
    return path.length() >= 2 && wxIsalpha(path[0]) && path[1] == ':';
}

wbSettingsLocation wbFindSettingsLocation(const wxString& appDirIn, bool localSettings)
{
    wbSettingsLocation location;
    location.appDir = appDirIn;

    if (localSettings)
    {
        location.portable = true;
        location.settingsFilePath = JoinPath(location.appDir, wbSETTINGS_FILE);
    }

    wxString startupFile = JoinPath(location.appDir, wbSTARTUP_FILE);
    if (!wxFileExists(startupFile))
        return location;

    wxString configLocation, supportDir;
    bool external = false;
    {
        std::unique_ptr<wxConfigBase> startup(wbOpenSettingsFile(startupFile, wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
        // With expansion on, "%APPDIR%" could be taken for an environment variable; it has to
        // reach the replacements below as written.
        startup->SetExpandEnvVars(false);
        configLocation = startup->Read("Settings/ConfigLocation", wxString());
        supportDir = startup->Read("Settings/AppSupportFilesDir", wxString());
        startup->Read("Settings/RunningFromExternalDrive", &external, false);
    }
    // Files written for the other platform use "\" between folders.
    configLocation = NormalizeSeparators(configLocation);
    supportDir = NormalizeSeparators(supportDir);
    // Replaced before the tests for absolute paths, so that "%APPDIR%/my.cnf" passes them, and
    // before the support folder takes the place of appDir, so that both values refer to the folder
    // passed in.
    configLocation.Replace("%APPDIR%", location.appDir);
    supportDir.Replace("%APPDIR%", location.appDir);

    if (wbIsAbsoluteSettingsPath(configLocation))
        configLocation = NormaliseFully(configLocation);
    if (wbIsAbsoluteSettingsPath(supportDir))
    {
        location.appDir = NormaliseFolderFully(supportDir);
        location.settingsFilePath = JoinPath(location.appDir, wbSETTINGS_FILE);
    }

    location.runningFromExternalDrive = external;
    if (external)
    {
        // No drive letters here: a program on a removable medium sits in an
        // "Applications" folder of the medium.
        wxString volume = wxFileName(startupFile).GetVolume();
        if (!volume.empty())
        {
            location.externalDrive = volume + ":";
            location.portable = true;
        }
        else
        {
            // "/media/stick/Applications/fw" gives the drive "/media/stick". Without such a folder
            // the location falls back to the user store, even when local settings were asked for.
            int at = location.appDir.Find("/Applications/");
            if (at == wxNOT_FOUND)
            {
                location.portable = false;
                location.runningFromExternalDrive = false;
            }
            else
            {
                location.externalDrive = location.appDir.Left(at);
                location.portable = true;
            }
        }
    }

    if (!configLocation.empty())
    {
        // A relative location is taken from the root of the external drive; without a drive it
        // stays relative.
        if (!wbIsAbsoluteSettingsPath(configLocation) && !location.externalDrive.empty())
            configLocation = JoinPath(location.externalDrive, configLocation);
        wxString folder = Folder(configLocation);
        if (!folder.empty() && !wxDirExists(folder))
        {
            wxLogNull quiet;
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        }
        // A named location wins over both settings file paths chosen above.
        location.settingsFilePath = configLocation;
    }
    return location;
}

wxConfigBase* wbCreateSettingsStore(const wbSettingsLocation& location, wxString* problem)
{
    // The file path counts only for portable settings; otherwise it is ignored.
    if (!location.portable)
        return wbCreateUserSettingsStore(wbVENDOR_NAME, wbAPP_NAME, problem);
    wxConfigBase* config =
        wbOpenSettingsFile(location.settingsFilePath, wxEmptyString, wxCONFIG_USE_LOCAL_FILE, problem);
    config->SetExpandEnvVars(false);
    return config;
}

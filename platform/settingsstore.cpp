#include "platform/settingsstore.h"

#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/utils.h>

#include <vector>

namespace
{
wxString ConfigHome()
{
    wxString xdg;
    if (wxGetEnv("XDG_CONFIG_HOME", &xdg) && wxIsAbsolutePath(xdg))
        return xdg;
    return wxGetHomeDir() + "/.config";
}
}  // namespace

wxString wbGetUserSettingsFolder(const wxString& vendor, const wxString& appName)
{
    return ConfigHome() + "/" + vendor + "/" + appName;
}

wxString wbGetMachineSettingsFolder(const wxString& vendor, const wxString& appName)
{
    return "/etc/xdg/" + vendor + "/" + appName;
}

wxConfigBase* wbCreateUserSettingsStore(const wxString& vendor, const wxString& appName, wxString* problem)
{
    wxString folder = wbGetUserSettingsFolder(vendor, appName);
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxString local = folder + "/" + wbUSER_SETTINGS_FILE;
    wxString global = wbGetMachineSettingsFolder(vendor, appName) + "/" + wbUSER_SETTINGS_FILE;
    wxFileConfig* config =
        wbOpenSettingsFile(local, global, wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE, problem);
    config->SetExpandEnvVars(false);
    return config;
}

bool wbCheckSettingsFile(const wxString& path, wxString& problem)
{
    if (path.empty() || !wxFileName::FileExists(path))
        return true;
    const wxULongLong size = wxFileName::GetSize(path);
    if (size == wxInvalidSize || size > wxULongLong(wbSETTINGS_FILE_LIMIT))
    {
        problem = wxString::Format(_("The settings file %s holds %s bytes, more than the %lld bytes it may hold; it is not read and is left as it is."),
                                   path, size.ToString(), (long long)wbSETTINGS_FILE_LIMIT);
        return false;
    }
    wxFFile file;
    {
        wxLogNull noLog;
        if (!file.Open(path, "rb"))
            return true;  // the store says what it cannot open
    }
    // Line by line in pieces: the levels of each group header.
    std::vector<char> piece(1 << 16);
    unsigned long line = 1;
    bool lineStart = true, inHeader = false;
    int levels = 0;
    for (size_t count; (count = file.Read(piece.data(), piece.size())) > 0;)
        for (size_t i = 0; i < count; ++i)
        {
            const char c = piece[i];
            if (c == '\n')
            {
                ++line;
                lineStart = true;
                inHeader = false;
                continue;
            }
            if (lineStart && (c == ' ' || c == '\t'))
                continue;
            if (lineStart)
            {
                inHeader = c == '[';
                levels = 1;
            }
            else if (inHeader && c == ']')
                inHeader = false;
            else if (inHeader && c == '/' && ++levels > wbSETTINGS_GROUP_DEPTH_LIMIT)
            {
                problem = wxString::Format(_("The settings file %s, line %lu: the group header nests more than %d levels; the file is not read and is left as it is."),
                                           path, line, wbSETTINGS_GROUP_DEPTH_LIMIT);
                return false;
            }
            lineStart = false;
        }
    return true;
}

wxFileConfig* wbOpenSettingsFile(const wxString& local, const wxString& global, long style, wxString* told)
{
    wxString problem;
    const bool localOk = !(style & wxCONFIG_USE_LOCAL_FILE) || wbCheckSettingsFile(local, problem);
    if (localOk && (!(style & wxCONFIG_USE_GLOBAL_FILE) || wbCheckSettingsFile(global, problem)))
        return new wxFileConfig(wxEmptyString, wxEmptyString, local, global, style);
    if (told)
        *told = problem;
    else
        wxLogError("%s", problem);
    if (localOk && (style & wxCONFIG_USE_LOCAL_FILE))
        return new wxFileConfig(wxEmptyString, wxEmptyString, local, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // A store of no file: it reads nothing and writes nothing.
    wxStringInputStream nothing(wxEmptyString);
    return new wxFileConfig(nothing);
}

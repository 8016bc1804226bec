#include "platform/settingsstore.h"

#include "base/files/textconfig.h"

#include <wx/ffile.h>
#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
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
    wxConfigBase* config =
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

wxConfigBase* wbOpenSettingsFile(const wxString& local, const wxString& global, long style, wxString* told)
{
    // Relative names are taken from the home folder, as the toolkit's
    // store takes them.
    auto absolute = [style](const wxString& path) {
        wxFileName name(path);
        if (!path.empty() && !(style & wxCONFIG_USE_RELATIVE_PATH))
            name.MakeAbsolute(wxGetHomeDir());
        return name.GetFullPath();
    };
    const wxString localFile = (style & wxCONFIG_USE_LOCAL_FILE) ? absolute(local) : wxString();
    const wxString globalFile = (style & wxCONFIG_USE_GLOBAL_FILE) ? absolute(global) : wxString();
    const long textStyle = style & wxCONFIG_USE_NO_ESCAPE_CHARACTERS;
    wxString problem;
    const bool localOk = wbCheckSettingsFile(localFile, problem);
    if (localOk && wbCheckSettingsFile(globalFile, problem))
        return new wbTextConfig(localFile, globalFile, textStyle);
    if (told)
        *told = problem;
    else
        wxLogError("%s", problem);
    if (localOk && !localFile.empty())
        return new wbTextConfig(localFile, wxString(), textStyle);
    // A store of no file: it reads nothing and writes nothing.
    return wbTextConfig::FromText(wxString(), textStyle).release();
}

#include "platform/settingsstore.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/utils.h>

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

wxConfigBase* wbCreateUserSettingsStore(const wxString& vendor, const wxString& appName)
{
    wxString folder = wbGetUserSettingsFolder(vendor, appName);
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxString local = folder + "/" + wbUSER_SETTINGS_FILE;
    wxString global = wbGetMachineSettingsFolder(vendor, appName) + "/" + wbUSER_SETTINGS_FILE;
    auto* config = new wxFileConfig(wxEmptyString, wxEmptyString, local, global,
                                    wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
    config->SetExpandEnvVars(false);
    return config;
}

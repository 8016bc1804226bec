// The per-user settings store: where the application keeps its settings
// when they do not travel with the program.
//
// The settings are a key/value file in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config, then the vendor and application names).
// Values the user's file lacks are read from a machine-wide file of the
// same name under /etc/xdg, so an administrator can give defaults.
#pragma once

#include <wx/string.h>

class wxConfigBase;

// Name of the file that holds the per-user settings.
#define wbUSER_SETTINGS_FILE wxT("registry.cnf")

// The user's settings folder for the vendor and application; not created.
wxString wbGetUserSettingsFolder(const wxString& vendor, const wxString& appName);
// The machine-wide settings folder for the vendor and application.
wxString wbGetMachineSettingsFolder(const wxString& vendor, const wxString& appName);

// A new configuration object on the per-user file (its folder created when
// missing), with the machine-wide file behind it. Environment variables in
// values are not expanded. The caller owns the object.
wxConfigBase* wbCreateUserSettingsStore(const wxString& vendor, const wxString& appName);

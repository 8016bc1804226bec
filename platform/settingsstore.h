// The per-user settings store: where the application keeps its settings
// when they do not travel with the program.
//
// The settings are a key/value file in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config, then the vendor and application names).
// Values the user's file lacks are read from a machine-wide file of the
// same name under /etc/xdg, so an administrator can give defaults.
#pragma once

#include <wx/filefn.h>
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
// A file past the limits below is not read (see wbOpenSettingsFile).
wxConfigBase* wbCreateUserSettingsStore(const wxString& vendor, const wxString& appName, wxString* problem = nullptr);

// A settings file is read whole: a larger one is not read. Nor is one with
// a group header of more levels than wbCONFIG_GROUP_DEPTH_LIMIT (32), as
// the store's reader takes its lines and headers.
const wxFileOffset wbSETTINGS_FILE_LIMIT = wxFileOffset(16) * 1024 * 1024;

// Checks a settings file's size against the limit above before the store
// reads it; false with the problem (naming the file and the limit) when it
// fails. A missing file passes.
bool wbCheckSettingsFile(const wxString& path, wxString& problem);

// A file store on the local (and global) file (a wbTextConfig: it reads and
// writes what the toolkit's file store does, for style's
// wxCONFIG_USE_LOCAL_FILE, wxCONFIG_USE_GLOBAL_FILE and
// wxCONFIG_USE_NO_ESCAPE_CHARACTERS), after wbCheckSettingsFile on each: a
// file that fails, holds a group header too deep to read (named by file
// and line), or does not decode whole in the form its byte-order mark
// names (see wbDecodeConfigText), is not read, and the store then writes
// no file, so that the file is left as it is. What failed is put in problem when given, else
// told as an error; what the reader says of a file not read is not told.
wxConfigBase* wbOpenSettingsFile(const wxString& local, const wxString& global, long style,
                                 wxString* problem = nullptr);

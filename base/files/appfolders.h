// Where the application runs from, the temporary and user data folders,
// volume labels, and whether a folder may be written.
#pragma once

#include <wx/string.h>

// The application's folder: the named environment variable's value when it
// is set (as it stands), else the folder of the program path as started, found
// beside the current folder or on "PATH". Empty when it cannot be found.
// The application name is accepted for callers' sake and not used.
wxString FindAppPath(const wxString& argv0, const wxString& currentFolder,
                     const wxString& variableName, const wxString& appName = wxEmptyString);
// The folder part of a path: everything before its last separator; the
// separator alone when it is the first character; "C:." for "C:app".
wxString GetPathFolderPart(const wxString& path);
// "TMPDIR", "TMP" or "TEMP", else the platform's temporary folder, else ".";
// in its long form, without a trailing separator.
wxString GetLongTempFolder();
// The user's data folder for the application (the documents folder when the
// platform has none), created with its parents when asked and missing. The
// first two arguments are not used.
wxString GetUserDataFolder(const wxString& unused1 = wxEmptyString,
                           const wxString& unused2 = wxEmptyString, bool create = false);
// The label of the volume that holds the folder; empty when it has none or
// cannot be asked.
wxString GetVolumeLabel(const wxString& root);
bool IsFolderWritable(const wxString& folder);
// True when the folder exists and may not be written; false when missing.
bool IsFolderReadOnly(const wxString& folder);
// True when a file can really be created, written and flushed in the folder.
// The probe has a name of its own, so no file of the user's is touched.
bool CanCreateFileInFolder(const wxString& folder);

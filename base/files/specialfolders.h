// Where the user's documents and temporary files go, finding programs on
// the PATH, showing a folder in the file manager, and splitting a command
// line into arguments.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>

// The user's documents folder (the platform's, else one under the user's
// home; "Documents" there may be created).
wxString GetMyDocumentsFolder();
// The same folder; kept for callers that know it by this name.
wxString GetUserDocumentsFolder();
// The platform's folder for temporary files, without a trailing separator;
// "/tmp" when the platform gives none.
wxString GetTempFolder();
// The full path of the first file of that name in the folders of "PATH",
// in their order; empty when none holds it.
wxString FindFileInPath(const wxString& filename);
// Shows the folder in the platform's file manager without waiting. Nothing
// happens for an empty path. Always true.
bool OpenFolderInExplorer(const wxString& folder);
// Splits a command line into arguments: white space separates, single or
// double quotes group, and a backslash takes the next character literally.
wxArrayString SplitArguments(const wxString& commandLine);
// The user's data folder for the application, created when missing.
wxString GetCreatedUserDataFolder();

namespace wbSpecialFolderDetail
{
// The documents folder from what the platform gave: its standard documents
// folder, a profile folder and the home folder.
wxString ChooseDocumentsFolder(const wxString& standardFolder, const wxString& profileFolder,
                               const wxString& homeFolder);
}  // namespace wbSpecialFolderDetail

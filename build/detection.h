// The Visual C++ and wxWidgets versions the designer offers, and the
// detection of installed compilers, SDKs and wxWidgets. Detection only
// looks; every function answers an empty text when it finds nothing. This
// system keeps no registry: lookups there find nothing, and the look on
// disk runs as it does elsewhere.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

// Visual C++ version numbers: ten times the major version, 71 for 7.1.
wxArrayString GetVCVersionDescriptions();
int GetVCVersionNumber(int index);
wxString GetVCVersionDescription(int number);
wxString VCVersionNumberToString(int number);
// Appends the version names configurations store and their root variables.
void GetVCVersions(wxArrayString& names, wxArrayString& variables);
wxArrayString GetWxWidgetsVersions();

wxString GetWatcomFolderFromEnvironment();
wxString FindVisualStudioFolder(int number);
bool FindVisualStudioFolders(wxArrayInt& numbers, wxArrayString& variables, wxArrayString& folders);
// The setup wizard's table of Visual C++ versions: the lists emptied, then
// filled as FindVisualStudioFolders fills them.
bool GetVCPathVariableName(wxArrayInt& numbers, wxArrayString& variables, wxArrayString& folders);
wxString FindMSBuildFolder(const wxString& visualStudioRoot);
// The newest version folder under the root's "VC/Tools/MSVC" ("Include"
// for the SDK); the list, when given, receives every version, oldest first.
wxString FindVCToolsVersion(const wxString& visualStudioRoot, wxArrayString* versions = nullptr);
wxString FindWindowsSDKVersion(const wxString& sdkRoot, wxArrayString* versions = nullptr);
wxString FindWindowsKitsFolder(int number, wxArrayString* folders = nullptr);
// The folder above the "bin" that holds g++ (else clang++) on the PATH.
wxString FindMinGWFolder();
// The root of a toolkit tree its installer registered; the installed
// toolkit here is reached through wx-config, not a tree, so none is known.
wxString FindWxWidgetsFolder();
// The same folder, under the name the setup wizard asks for it by.
inline wxString FindWxWidgetsInstallFolder() { return FindWxWidgetsFolder(); }

// Orders version names ("14.9.1", "14.16.27023") by their numbers.
void SortVersionNames(wxArrayString& names);

// Installation utilities: unpacking the product's archives, finding the
// version file inside them, and writing the small files of a portable
// installation (autorun, startup settings, launcher script, desktop entry).
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

class wxProgressDialog;
class wxZipEntry;
class wxZipInputStream;

class wxInstallation : public wxObject
{
public:
    static bool RemoveFiles(const wxArrayString& files);
    // The caller deletes the entry found; null when the archive ends first.
    static wxZipEntry* FindZipEntry(wxZipInputStream& zip, const wxString& name);
    static bool ExtractZipEntry(wxZipInputStream& zip, const wxString& destination, wxZipEntry& entry);
    // Entries whose names would lead outside the folder are refused.
    static bool UnzipArchive(const wxString& archive, const wxString& folder,
                             wxProgressDialog* progress = nullptr);
    static int CountZipEntries(const wxString& archive);
    static bool GunzipFile(const wxString& source, const wxString& destination);
    static bool UntarArchive(const wxString& archive, const wxString& folder,
                             wxProgressDialog* progress = nullptr);
    static bool CopyFilesToFolder(const wxString& baseFolder, const wxArrayString& files,
                                  const wxString& folder, wxProgressDialog* progress = nullptr);

    // For each archive of the folder matching the pattern, copies its
    // version file ("ARCHIVE.inf" beside it, else the first candidate entry
    // found inside it) to "version_N.inf" in the target folder, N counting
    // all matching archives from 1. With no target folder a private one is
    // made under the temporary folder (the caller removes it). True when at
    // least one version file was found.
    static bool ExtractVersionFiles(const wxString& folder, const wxString& pattern,
                                    wxArrayString& archives, wxArrayString& versionFiles,
                                    const wxArrayString& candidates,
                                    const wxString& targetFolder = wxEmptyString);

    static bool WriteAutorunFile(const wxString& path, const wxString& openCommand,
                                 const wxString& icon, const wxString& label);
    // Writes the settings locator file that the program reads at start-up.
    static bool WriteStartupSettings(const wxString& path, const wxString& configLocation,
                                     bool runningFromExternalDrive, const wxString& externalDrive);
    // A shell script that exports the program's folder in the variable and
    // starts the program with the script's own arguments; made executable.
    // False for a variable name the shell cannot take.
    static bool WriteLauncherScript(const wxString& path, const wxString& program,
                                    const wxString& title, const wxString& variable);
    static bool WriteDesktopEntry(const wxString& path, const wxString& command,
                                  const wxString& icon, const wxString& name);

    wxDECLARE_DYNAMIC_CLASS(wxInstallation);
};

// Where this product keeps its version file inside its own archives.
class fwInstallation : public wxInstallation
{
public:
    static bool FindVersionFiles(const wxString& folder, wxArrayString& archives,
                                 wxArrayString& versionFiles,
                                 const wxString& targetFolder = wxEmptyString);

    wxDECLARE_DYNAMIC_CLASS(fwInstallation);
};

// A new folder under the temporary folder that only this user may enter,
// named from the prefix; empty when none can be made.
wxString MakePrivateTempFolder(const wxString& prefix);

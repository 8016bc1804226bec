/*
 * Answers questions about folders by trying sources in a fixed order and falling back when one
 * gives nothing. The program, temporary and data folders come from the environment, the path as
 * started and the wxWidgets helpers. The volume label comes from comparing device numbers, and the
 * write checks either ask for permissions or create a real probe file. The functions keep no state
 * between calls.
 */
#include "base/files/appfolders.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include "base/files/fileops.h"
#include "base/files/specialfolders.h"

namespace
{
// Label names under the by-label folder escape unusual bytes as \xHH.
wxString UnescapeLabel(const wxString& name)
{
    wxString result;
    for (size_t i = 0; i < name.length(); ++i)
    {
        unsigned long value;
        // The length test comes first so that a cut-off escape at the end is copied as plain text.
        // In "My\x20Disk" the backslash is at index 2, the digits "20" are read from index 4, and
        // 32 becomes a space.
        if (name[i] == wxT('\\') && i + 3 < name.length() && name[i + 1] == wxT('x') &&
            name.Mid(i + 2, 2).ToULong(&value, 16))
        {
            result += wxUniChar(static_cast<unsigned>(value));
            // Skips three characters; the loop's own step skips the fourth.
            i += 3;
        }
        else
            result += name[i];
    }
    return result;
}
}  // namespace

wxString GetPathFolderPart(const wxString& path)
{
    size_t slash = path.find_last_of(wxT("/\\"));
    if (slash == wxString::npos)
    {
        if (path.length() >= 2 && path[1] == wxT(':'))
            return path.Left(2) + wxT(".");
        return wxString();
    }
    // Taking zero characters would lose the root and look like a path without a folder.
    if (slash == 0)
        return path.Left(1);
    return path.Left(slash);
}

wxString FindAppPath(const wxString& argv0, const wxString& currentFolder,
                     const wxString& variableName, const wxString& WXUNUSED(appName))
{
    wxString value;
    // A variable that is set but empty counts as unset. A non-empty value wins without a check
    // that the folder exists.
    if (!variableName.empty() && wxGetEnv(variableName, &value) && !value.empty())
        return value;
    if (IsAbsolutePath(argv0))
        return GetPathFolderPart(argv0);
    if (!currentFolder.empty())
    {
        wxString candidate = currentFolder;
        if (!IsPathSeparator(candidate.Last()))
            candidate += wxFILE_SEP_PATH;
        candidate += argv0;
        // A bare command name is often not in the current folder, so only an existing file ends
        // the search here; otherwise "PATH" is tried.
        if (wxFileExists(candidate))
            return GetPathFolderPart(candidate);
    }
    wxPathList pathList;
    pathList.AddEnvList(wxT("PATH"));
    wxString found = pathList.FindAbsoluteValidPath(argv0);
    if (!found.empty())
        return GetPathFolderPart(found);
    return wxString();
}

wxString GetLongTempFolder()
{
    wxString folder;
    for (const wxChar* variable : {wxT("TMPDIR"), wxT("TMP"), wxT("TEMP")})
        if (wxGetEnv(variable, &folder) && !folder.empty())
            break;
    if (folder.empty())
        folder = wxFileName::GetTempDir();
    if (folder.empty())
        folder = wxT(".");
    // Treats the last part as a folder too; otherwise "work" in "/tmp/work" would be split off as
    // a file name.
    wxFileName name = wxFileName::DirName(folder);
    name.Normalize(wxPATH_NORM_LONG);
    wxString result = name.GetPath(wxPATH_GET_VOLUME);
    // The root has no folder names to print, so an empty result for an absolute path is replaced
    // by the separator.
    if (result.empty() && name.IsAbsolute())
        result = wxFILE_SEP_PATH;
    return result;
}

wxString GetUserDataFolder(const wxString& WXUNUSED(unused1), const wxString& WXUNUSED(unused2),
                           bool create)
{
    wxString folder = wxStandardPaths::Get().GetUserDataDir();
    if (folder.empty())
        folder = GetMyDocumentsFolder();
    // The path is returned whether or not the folder could be made, so a non-empty result does not
    // prove that it exists.
    if (create && !DirExists(folder))
        MakeDirectories(folder);
    return folder;
}

wxString GetVolumeLabel(const wxString& root)
{
    // This platform keeps labels as links to the labelled devices.
    struct stat rootInfo;
    if (root.empty() || stat(root.fn_str(), &rootInfo) != 0)
        return wxString();
    const wxString labels = wxT("/dev/disk/by-label");
    // Keeps wxDir from reporting an error when the label folder is absent, which here just means
    // no label.
    wxLogNull noLog;
    wxDir dir(labels);
    if (!dir.IsOpened())
        return wxString();
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
    {
        struct stat deviceInfo;
        wxString device = labels + wxT("/") + name;
        // stat follows the link, so st_rdev is the number of the device itself. It equals the
        // folder's st_dev when the folder lies on that device.
        if (stat(device.fn_str(), &deviceInfo) == 0 && S_ISBLK(deviceInfo.st_mode) &&
            deviceInfo.st_rdev == rootInfo.st_dev)
            return UnescapeLabel(name);
    }
    return wxString();
}

bool IsFolderWritable(const wxString& folder)
{
    return DirExists(folder) && wxFileName::IsDirWritable(folder);
}

bool IsFolderReadOnly(const wxString& folder)
{
    // Not the plain opposite of IsFolderWritable: for a missing folder both return false.
    return DirExists(folder) && !wxFileName::IsDirWritable(folder);
}

bool CanCreateFileInFolder(const wxString& folder)
{
    if (!DirExists(folder))
        return false;
    wxLogNull noLog;
    // A fixed probe name could clobber a file of the user's, or meet a probe
    // of another process; the temporary-file call picks a fresh name and
    // creates it exclusively.
    wxString prefix = folder;
    // Without the separator, "/data" would give "/datafwprobe" and test the parent folder instead.
    if (!IsPathSeparator(prefix.Last()))
        prefix += wxFILE_SEP_PATH;
    prefix += wxT("fwprobe");
    wxFile probe;
    wxString probeName = wxFileName::CreateTempFileName(prefix, &probe);
    if (probeName.empty())
        return false;
    // Writing a byte and flushing it catches cases where a file can be created but not filled.
    bool ok = probe.IsOpened() && probe.Write("x", 1) == 1 && probe.Flush();
    // Closed before removal because Windows normally refuses to delete an open file.
    probe.Close();
    if (wxFileExists(probeName))
        wxRemoveFile(probeName);
    return ok;
}

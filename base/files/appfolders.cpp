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

wxString GetPathFolderPart(const wxString& path)
{
    size_t slash = path.find_last_of(wxT("/\\"));
    if (slash == wxString::npos)
    {
        if (path.length() >= 2 && path[1] == wxT(':'))
            return path.Left(2) + wxT(".");
        return wxString();
    }
    if (slash == 0)
        return path.Left(1);
    return path.Left(slash);
}

wxString FindAppPath(const wxString& argv0, const wxString& currentFolder,
                     const wxString& variableName, const wxString& WXUNUSED(appName))
{
    wxString value;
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
    wxFileName name = wxFileName::DirName(folder);
    name.Normalize(wxPATH_NORM_LONG);
    wxString result = name.GetPath(wxPATH_GET_VOLUME);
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
    if (create && !DirExists(folder))
        MakeDirectories(folder);
    return folder;
}

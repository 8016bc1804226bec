/*
 * Works out folders as a chain of fallbacks: each candidate is tried in order, and an empty string
 * means the step before had nothing to offer. The public functions fetch what the platform and the
 * environment give, and the choice of a documents folder is made apart from that, from its three
 * arguments and the disk. No state is kept between calls, so each call sees the current
 * environment. The argument splitter stands alone and works on its text only.
 */
#include "base/files/specialfolders.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cwctype>

#include "base/files/appfolders.h"
#include "base/ui/launch.h"

namespace wbSpecialFolderDetail
{
wxString ChooseDocumentsFolder(const wxString& standardFolder, const wxString& profileFolder,
                               const wxString& homeFolder)
{
    // Taken as given, without a check that the folder exists.
    if (!standardFolder.empty())
        return standardFolder;
    if (!profileFolder.empty())
    {
        wxString documents = profileFolder + wxFILE_SEP_PATH + wxT("Documents");
        if (wxDirExists(documents))
            return documents;
        wxString myDocuments = profileFolder + wxFILE_SEP_PATH + wxT("My Documents");
        if (wxDirExists(myDocuments))
            return myDocuments;
        // A profile folder settles the choice: homeFolder is not tried after it, and nothing is
        // created here.
        return profileFolder;
    }
    wxString myDocuments = homeFolder + wxT("/My Documents");
    if (wxDirExists(myDocuments))
        return myDocuments;
    wxString documents = homeFolder + wxT("/Documents");
    // Silences the log message of a failed wxMkdir, since homeFolder is still there to fall back
    // on.
    wxLogNull noLog;
    if (wxDirExists(documents) || wxMkdir(documents, 0777))
        return documents;
    return homeFolder;
}
}  // namespace wbSpecialFolderDetail

wxString GetMyDocumentsFolder()
{
    wxString profile;
    wxGetEnv(wxT("USERPROFILE"), &profile);
    return wbSpecialFolderDetail::ChooseDocumentsFolder(wxStandardPaths::Get().GetDocumentsDir(),
                                                        profile, wxGetHomeDir());
}

wxString GetUserDocumentsFolder()
{
    return GetMyDocumentsFolder();
}

wxString GetTempFolder()
{
    wxString path = wxFileName::GetTempDir();
    if (!path.empty())
    {
        // The length test keeps a lone "/" whole, while "/var/tmp/" becomes "/var/tmp".
        if (path.length() > 1 && wxFileName::IsPathSeparator(path.Last()))
            path.RemoveLast();
        wxFileName name = wxFileName::DirName(path);
        name.Normalize(wxPATH_NORM_LONG);
        path = name.GetPath(wxPATH_GET_VOLUME);
        // An absolute path without directories is the root; left empty, it would be replaced by
        // "/tmp" below.
        if (path.empty() && name.IsAbsolute())
            path = wxFILE_SEP_PATH;
    }
    if (path.empty())
        path = wxT("/tmp");
    return path;
}

wxString FindFileInPath(const wxString& filename)
{
    wxString pathList;
    if (filename.empty() || !wxGetEnv(wxT("PATH"), &pathList))
        return wxString();
    // The NUL turns off wxSplit's escape character, a backslash by default, which would otherwise
    // damage Windows paths.
    wxArrayString folders = wxSplit(pathList, wxPATH_SEP[0], wxT('\0'));
    for (const wxString& folder : folders)
    {
        if (folder.empty())
            continue;
        wxFileName candidate(folder, filename);
        if (candidate.FileExists())
            return candidate.GetFullPath();
    }
    return wxString();
}

bool OpenFolderInExplorer(const wxString& folder)
{
    // The platform's file manager is the opener of folders.
    if (!folder.empty())
        GetLaunchHandler().OpenDocument(folder);
    return true;
}

wxArrayString SplitArguments(const wxString& commandLine)
{
    wxArrayString arguments;
    const size_t length = commandLine.length();
    size_t i = 0;
    while (true)
    {
        while (i < length && std::iswspace(static_cast<wint_t>(commandLine[i].GetValue())))
            ++i;
        if (i >= length)
            break;
        // Zero means unquoted, so white space ends the argument. Quotes count only at its start:
        // x"y z" gives x"y and z".
        wxUniChar quote = 0;
        if (commandLine[i] == wxT('"') || commandLine[i] == wxT('\''))
        {
            quote = commandLine[i];
            ++i;
            // An opening quote with nothing behind it starts no argument.
            if (i >= length)
                break;
        }
        wxString argument;
        while (i < length)
        {
            wxUniChar c = commandLine[i];
            if (c == wxT('\\'))
            {
                // A trailing backslash escapes nothing: the line ends here
                // and its argument is dropped.
                if (i + 1 >= length)
                    return arguments;
                argument += commandLine[i + 1];
                i += 2;
                continue;
            }
            // The closing quote ends the argument even with no space after it: "c d"e gives c d
            // and e, and "" gives an empty argument. A quote left open runs to the end of the
            // line.
            bool ends = quote != 0 ? c == quote : std::iswspace(static_cast<wint_t>(c.GetValue()));
            ++i;
            if (ends)
                break;
            argument += c;
        }
        arguments.Add(argument);
    }
    return arguments;
}

wxString GetCreatedUserDataFolder()
{
    return GetUserDataFolder(wxEmptyString, wxEmptyString, true);
}

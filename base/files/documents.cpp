#include "base/files/documents.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/stream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <memory>
#include <new>

#include "base/files/appfolders.h"
#include "base/files/fileops.h"
#include "base/files/specialfolders.h"
#include "base/services.h"
#include "base/ui/launch.h"
#include "base/ui/messages.h"

wxString GetAppDocumentsFolder()
{
    wbLibraryServices& services = wbGetLibraryServices();
    if (!services.IsPortable())
        return GetMyDocumentsFolder();
    wxString folder = services.GetExternalDrive();
    if (folder.empty())
        folder = services.GetAppDir();
    return JoinPath(folder, wbDOCUMENTS_SUBFOLDER);
}

wxString GetDefaultDocumentsFolder(const wxString& text)
{
    wbLibraryServices& services = wbGetLibraryServices();
    if (services.IsPortable())
        return wxFileName(services.GetSettingsFilePath()).GetPath();
    return GetUserDataFolder(text, wxEmptyString, true);
}

bool ShellOpenDocument(const wxString& pathOrURL)
{
    return ShellOpenFile(pathOrURL);
}

bool LaunchFile(const wxString& path, const wxString& hint)
{
    return LaunchFileByType(path, hint, false);
}

bool LaunchFileByExtension(const wxString& path)
{
    wxString extension;
    wxFileName::SplitPath(path, nullptr, nullptr, &extension);
    bool typeKnown;
    wxArrayString argv = GetOpenCommandArguments(extension, path, typeKnown);
    if (!typeKnown)
    {
        AskUser(wxString::Format(wxT("Sorry, could not determine what application to invoke for "
                                     "extension %s\nYou may need to edit your MIME types."),
                                 extension),
                wxT("Application Invocation"), wxOK | wxICON_EXCLAMATION);
        return false;
    }
    if (argv.IsEmpty())
        return false;
    return GetLaunchHandler().Execute(argv) != 0;
}

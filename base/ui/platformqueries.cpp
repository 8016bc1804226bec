#include "base/ui/platformqueries.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "base/files/specialfolders.h"
#include "base/ui/childprocess.h"

wxString GetSpecialFolder(int csidl)
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    switch (csidl)
    {
        case wbCSIDL_DESKTOP:
        case wbCSIDL_DESKTOPDIRECTORY:
            return paths.GetUserDir(wxStandardPaths::Dir_Desktop);
        case wbCSIDL_PERSONAL:
            return paths.GetDocumentsDir();
        case wbCSIDL_MYMUSIC:
            return paths.GetUserDir(wxStandardPaths::Dir_Music);
        case wbCSIDL_MYVIDEO:
            return paths.GetUserDir(wxStandardPaths::Dir_Videos);
        case wbCSIDL_MYPICTURES:
            return paths.GetUserDir(wxStandardPaths::Dir_Pictures);
        case wbCSIDL_APPDATA:
            return paths.GetUserConfigDir();
        case wbCSIDL_LOCAL_APPDATA:
        {
            wxString data;
            if (!wxGetEnv(wxT("XDG_DATA_HOME"), &data) || data.empty())
                data = wxGetHomeDir() + wxT("/.local/share");
            return data;
        }
        case wbCSIDL_COMMON_APPDATA:
            return paths.GetConfigDir();
        case wbCSIDL_PROGRAM_FILES:
        case wbCSIDL_PROGRAM_FILESX86:
            return wxT("/opt");
        case wbCSIDL_PROFILE:
            return wxGetHomeDir();
        default:
            return wxString();
    }
}

wxString GetProgramFilesFolder()
{
    return GetSpecialFolder(wbCSIDL_PROGRAM_FILES);
}

wxString GetProcessorName()
{
    return wxGetNativeCpuArchitectureName();
}

bool IsRunningUnderWine()
{
    return false;
}

bool IsWine()
{
    return IsRunningUnderWine();
}

#include "base/files/filereplace.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cerrno>
#include <cstdio>

#include "base/files/fileops.h"

wxString CreateTemporaryBeside(const wxString& path)
{
    wxLogNull noLog;
    return wxFileName::CreateTempFileName(path + ".tmp");
}

bool CopyFileByRename(const wxString& source, const wxString& target)
{
    const wxString temporary = CreateTemporaryBeside(target);
    if (temporary.empty())
        return false;
    bool copied;
    {
        wxLogNull quiet;   // the caller reports the failure, once
        copied = wxCopyFile(source, temporary, true);
    }
    int error = errno;
    if (copied && rename(temporary.fn_str(), target.fn_str()) == 0)
        return true;
    if (copied)
        error = errno;
    wxRemoveFile(temporary);
    errno = error;
    return false;
}

bool PutTemporaryInPlace(const wxString& temporary, const wxString& target)
{
    // Temporary files are made private; the finished file takes the
    // permissions that the old one had, or those of any new file.
    CopyFilePermissions(target, temporary);
    // A temporary file on another file system cannot be renamed over the
    // target; its copy beside the target can.
    if (rename(temporary.fn_str(), target.fn_str()) == 0)
        return true;
    if (CopyFileByRename(temporary, target))
    {
        wxRemoveFile(temporary);
        return true;
    }
    const wxString reason = wxSysErrorMsgStr(errno);
    wxRemoveFile(temporary);
    wxLogError(wxT("%s"), wxString::Format(wxT("Could not rename %s to %s.\n%s."), temporary, target, reason));
    return false;
}

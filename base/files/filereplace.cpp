#include "base/files/filereplace.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "base/files/fileops.h"

wxString CreateTemporaryBeside(const wxString& path)
{
    wxLogNull noLog;
    return wxFileName::CreateTempFileName(path + ".tmp");
}

bool PutTemporaryInPlace(const wxString& temporary, const wxString& target)
{
    // Temporary files are made private; the finished file takes the
    // permissions that the old one had, or those of any new file.
    CopyFilePermissions(target, temporary);
    if (MoveFile(temporary, target))
        return true;
    wxRemoveFile(temporary);
    return false;
}

#include "base/files/filereplace.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#ifdef __UNIX__
#include <sys/stat.h>
#endif

wxString CreateTemporaryBeside(const wxString& path)
{
    wxLogNull noLog;
    return wxFileName::CreateTempFileName(path + ".tmp");
}

bool PutTemporaryInPlace(const wxString& temporary, const wxString& target)
{
#ifdef __UNIX__
    // Temporary files are made private; the finished file takes the
    // permissions that the old one had, or those of any new file.
    struct stat old;
    mode_t mode;
    if (stat(target.fn_str(), &old) == 0)
        mode = old.st_mode & 07777;
    else
    {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    chmod(temporary.fn_str(), mode);
#endif
    bool moved;
    {
        wxLogNull noLog;
        moved = wxRenameFile(temporary, target, true);
    }
    if (!moved)
    {
        wxRemoveFile(temporary);
        wxLogError(_("Could not rename %s to %s."), temporary, target);
    }
    return moved;
}

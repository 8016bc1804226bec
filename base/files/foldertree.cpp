#include "base/files/foldertree.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{
// Lists the names of one kind of entry; false when the folder cannot be
// opened. Logging is off, so a listing failure is told only by the result.
bool ListEntries(const wxString& folder, int flags, const wxString& pattern,
                 wxArrayString& names)
{
    wxLogNull noLog;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return false;
    wxString name;
    for (bool more = dir.GetFirst(&name, pattern, flags); more; more = dir.GetNext(&name))
        names.Add(name);
    return true;
}

}  // namespace

bool ListSubfolders(const wxString& folder, wxArrayString& names, const wxString& pattern)
{
    if (!wxDirExists(folder))
        return false;
    return ListEntries(folder, wxDIR_DIRS, pattern, names);
}

bool MakeRelativePathTo(const wxString& path, const wxString& base, wxString& result)
{
    const wxString prefix = base + wxT("/");
    if (path.StartsWith(prefix))
    {
        result = path.Mid(prefix.length());
        return true;
    }
    wxFileName name(path);
    if (!name.MakeRelativeTo(base))
        return false;
    result = name.GetFullPath();
    return true;
}

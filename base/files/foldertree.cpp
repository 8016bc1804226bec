/*
 * Copies a folder level by level, lists subfolders and makes paths relative, on top of the
 * toolkit's file functions. Copying and listing share one helper that reads a folder's names into
 * an array before they are used. Only the copy reports text: the level that fails fills the
 * optional message, and the levels above it just pass false up.
 */
#include "base/files/foldertree.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{
wxString Join(const wxString& folder, const wxString& name)
{
    // The root "/" already ends in a separator and must not get a second one.
    if (!folder.empty() && wxFileName::IsPathSeparator(folder.Last()))
        return folder + name;
    return folder + wxFILE_SEP_PATH + name;
}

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

void SetMessage(wxString* message, const wxString& format, const wxString& path)
{
    if (message)
        *message = wxString::Format(format, path);
}
}  // namespace

bool CopyFolderTree(const wxString& source, const wxString& target, wxString* message)
{
    // wxMkdir makes one level only, so a folder has to exist before the recursion below reaches
    // its subfolders. A target that is already there is merged into, and files of the same name
    // are overwritten.
    if (!wxDirExists(target) && !wxMkdir(target, wxS_DIR_DEFAULT))
    {
        SetMessage(message, _("Could not create folder %s"), target);
        return false;
    }
    wxArrayString files;
    if (!ListEntries(source, wxDIR_FILES, wxT("*"), files))
    {
        SetMessage(message, _("Could not open folder %s"), source);
        return false;
    }
    for (const wxString& file : files)
    {
        const wxString from = Join(source, file);
        if (!wxCopyFile(from, Join(target, file), true))
        {
            SetMessage(message, _("Could not copy %s"), from);
            return false;
        }
    }
    wxArrayString folders;
    if (!ListEntries(source, wxDIR_DIRS, wxT("*"), folders))
    {
        SetMessage(message, _("Could not open folder %s"), source);
        return false;
    }
    for (const wxString& folder : folders)
        if (!CopyFolderTree(Join(source, folder), Join(target, folder), message))
            return false;
    return true;
}

bool ListSubfolders(const wxString& folder, wxArrayString& names, const wxString& pattern)
{
    if (!wxDirExists(folder))
        return false;
    return ListEntries(folder, wxDIR_DIRS, pattern, names);
}

bool MakeRelativePathTo(const wxString& path, const wxString& base, wxString& result)
{
    // The slash keeps "/a/bc" from counting as inside "/a/b". With the base "/a", "/a/b/c.txt"
    // gives "b/c.txt"; paths without this prefix are left to wxFileName, which can also climb with
    // "..".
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

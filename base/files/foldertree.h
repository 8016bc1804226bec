// Folders as wholes: copying a folder with everything below it, listing
// the subfolders of a folder, and a path relative to a folder.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>

// Copies every (non-hidden) file and subfolder of the source into the
// target, making the target when missing. Stops at the first failure with
// the message set ("Could not create folder %s", "Could not open folder %s"
// or "Could not copy %s"); what was copied stays.
bool CopyFolderTree(const wxString& source, const wxString& target, wxString* message = nullptr);
// Appends the names of the folder's non-hidden subfolders that match the
// pattern; true when the folder could be listed (also when none matched).
bool ListSubfolders(const wxString& folder, wxArrayString& names,
                    const wxString& pattern = wxT("*"));
// The path relative to the base folder; false (result unchanged) when no
// relative form exists.
bool MakeRelativePathTo(const wxString& path, const wxString& base, wxString& result);

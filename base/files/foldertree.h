// Folders as wholes: copying a folder with everything below it, listing
// the subfolders of a folder, and a path relative to a folder.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>

// Appends the names of the folder's non-hidden subfolders that match the
// pattern; true when the folder could be listed (also when none matched).
bool ListSubfolders(const wxString& folder, wxArrayString& names,
                    const wxString& pattern = wxT("*"));
// The path relative to the base folder; false (result unchanged) when no
// relative form exists.
bool MakeRelativePathTo(const wxString& path, const wxString& base, wxString& result);

// Replacing a file by a newly written one without ever losing the old one:
// the new contents go to a temporary file beside it, which one rename then
// puts in its place.
#pragma once

#include <wx/string.h>

// Creates an empty file with a fresh, unpredictable name in the folder of
// path ("a.xml" -> "a.xml.tmpXXXXXX"); empty when that is impossible.
wxString CreateTemporaryBeside(const wxString& path);

// Moves the temporary file over the target in one step, giving it the old
// target's permissions (or the usual ones for a new file). On failure logs
// "Could not rename %s to %s." with the reason, removes the temporary file
// and returns false; the old target is then unchanged.
bool PutTemporaryInPlace(const wxString& temporary, const wxString& target);

// Copies the source over the target without the target's name ever holding
// half a file: the copy is made beside the target under a temporary name,
// which one rename then puts in place. The copy has the source's
// permissions. False, with errno telling why and no temporary file left,
// on failure; nothing is logged.
bool CopyFileByRename(const wxString& source, const wxString& target);

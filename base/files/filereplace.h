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
// "Could not rename %s to %s.", removes the temporary file and returns
// false; the old target is then unchanged.
bool PutTemporaryInPlace(const wxString& temporary, const wxString& target);

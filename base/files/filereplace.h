// Replacing a file by a newly written one without ever losing the old one:
// the new contents go to a temporary file beside it, which one rename then
// puts in its place.
#pragma once

#include <wx/string.h>

// Temporary files beside a target carry its name, this mark, the number of
// the process that made them and six random characters
// ("a.xml.fwtmp-4711-Q2xv9a"), so that one a crash left behind is known
// for what it is, and whose it was.
#define wbTEMPORARY_MARK ".fwtmp-"

// The mkstemp() pattern of a temporary file beside path:
// "<path>.fwtmp-<pid>-XXXXXX".
wxString TemporaryPatternBeside(const wxString& path);

// Creates an empty file with a fresh, unpredictable name in the folder of
// path (see TemporaryPatternBeside); empty when that is impossible.
wxString CreateTemporaryBeside(const wxString& path);

// Whether the file name (without folder) is that of a temporary file
// beside the target's name (without folder), by the pattern above.
bool IsTemporaryOf(const wxString& name, const wxString& targetName);

// Removes the temporary files beside the target that a process no longer
// running left (a save or a generation cut short): only names of the
// pattern above, never another file. A folder is looked through once per
// process (a generation writes many files into one), unless lookAgain asks
// for a fresh look (a project's save). The number of files removed.
int RemoveStaleTemporaries(const wxString& target, bool lookAgain = false);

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

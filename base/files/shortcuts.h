// Shell shortcut (".lnk") files, read and written in the shell-link binary
// format, so that shortcuts made on other systems can be followed and ours
// are ordinary shortcuts there.
//
// What is written: the header, a link-info block holding the target as a
// local base path (in the ANSI and the Unicode form) and, when given, the
// description as the name string. What is read: the target from the
// link-info block (local or network form) or, without one, from the
// relative path, and the arguments. The item list of shell objects is
// skipped, not interpreted.
#pragma once

#include <wx/string.h>

// Writes a shortcut to the target; true when it was saved.
bool CreateShortcut(const wxString& target, const wxString& shortcutFile,
                    const wxString& description);
// The shortcut's target, followed by a blank and its arguments when it has
// any; empty when it cannot be read. ".lnk" is appended to a name that does
// not contain it.
wxString ResolveShortcut(const wxString& shortcutFile);

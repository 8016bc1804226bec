// How the symbol table reads its text members: the non-empty lines of a
// member of an archive found under the application folder.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Empties lines, then fills them with the member's non-empty lines (UTF-8).
// False when the member cannot be opened.
bool ReadSymbolTableLines(const wxString& appFolder, const wxString& archive,
                          const wxString& member, wxArrayString& lines);

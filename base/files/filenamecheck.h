// Turning arbitrary texts (class names, titles) into file names, and
// checking texts for characters that file names may not hold.
#pragma once

#include <wx/string.h>

// Removes separators, quotes and commas, replaces the punctuation that shells
// and file systems treat specially by "_", and (unless allowed) blanks, dots
// and non-ASCII characters too; non-ASCII Latin letters are first given
// their plain form. The result may be empty.
wxString SanitizeFileName(const wxString& text, bool allowBlanks, bool allowDots,
                          bool allowNonAscii);

// The characters that a file name may not hold where the strictest file
// systems are concerned: wildcards, separators, ':', '"', '<', '>', '|' and
// the control characters U+0001 to U+001F.
wxString GetForbiddenFileNameChars();

bool HasForbiddenFileNameChars(const wxString& text);

// True when the text holds "*" or "?".
bool HasWildcards(const wxString& text);

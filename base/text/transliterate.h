// Plain-ASCII forms of accented and other Latin letters, for texts from
// which file names are made.
#pragma once

#include <wx/string.h>

// Replaces each Latin letter that has a plain form (é -> "e", Ø -> "O",
// æ -> "ae", ß -> "ss") and leaves every other character as it is: Greek,
// Cyrillic, symbols and letters without an entry pass through, so the
// result is not always ASCII. With singleLettersOnly, letters whose plain
// form has two letters stay unchanged.
wxString TransliterateToAscii(const wxString& text, bool singleLettersOnly);

// Fills the process-wide table; TransliterateToAscii calls it on first use.
// Calling it again leaves the same contents.
void BuildTransliterationTable();

// The table of Windows languages (locales) the program can name: display
// name, locale tag such as "de-DE", and Windows language identifier, with
// look-ups between them. Filled and emptied together with the character-set
// table (see encodingnames.h).
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>

size_t GetLanguageCount();
wxArrayString GetLanguageDisplayNames();
wxArrayString GetLanguageTags();
wxArrayInt GetLanguageIds();
// The identifier of a row (0 <= row < GetLanguageCount()).
int GetLanguageId(int row);
// The row of the first exact (case-sensitive) match, or -1.
int FindLanguageDisplayName(const wxString& displayName);
int FindLanguageId(int id);
// The identifier of a display name or locale tag (exact match), or of the
// first locale of a bare language prefix such as "de"; -1 when none.
int GetLanguageIdFromName(const wxString& name);
// 2057, "English (United Kingdom)".
int GetDefaultLanguageId();

// Filling and emptying, for InitEncodingTables and ClearEncodingTables.
void FillLanguageTable();
void ClearLanguageTable();

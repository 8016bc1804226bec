// Building and combining string and integer arrays. String comparisons are
// exact and case-sensitive unless the name says otherwise.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

// The tokens of SplitToArrayString, each trimmed of white space at both ends
// (empty tokens are kept).
wxArrayString SplitToTrimmedArrayString(const wxString& text, const wxString& delimiters);

// Appends each string of second that array does not hold yet (strings added
// earlier in the same call count).
void AddUniqueStrings(wxArrayString& array, const wxArrayString& second);
// Keeps the first occurrence of each string, in order.
void RemoveDuplicateStrings(wxArrayString& array);
// Appends every string of second, duplicates included.
void AppendStrings(wxArrayString& array, const wxArrayString& second);
// The strings, last first.
wxArrayString ReversedStrings(const wxArrayString& array);
// Index of the first string equal to the text when case is ignored; -1 when
// none.
int IndexOfStringNoCase(const wxArrayString& array, const wxString& text);

// Same count and the same value at every index.
bool IntArraysEqual(const wxArrayInt& first, const wxArrayInt& second);
// Each value in "%d" form.
wxArrayString IntArrayToStrings(const wxArrayInt& array);
// Each string's leading integer; 0 for a string that does not begin with one.
wxArrayInt StringsToIntArray(const wxArrayString& array);

// Between one text and a list of texts: joining, splitting, finding which
// entry occurs in a text, and sorting by the numbers in the entries.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Joins the entries, putting the separator before an entry only when the
// text built so far is not empty (so leading empty entries leave no trace).
wxString JoinArrayString(const wxArrayString& array, const wxString& separator);

// Splits at every occurrence of the separator; two separators in a row give
// an empty entry, a separator at the very end gives none.
wxArrayString SplitAtSeparator(const wxString& text, const wxString& separator);

// SplitAtSeparator with the line feed; a CR before it stays on its line.
wxArrayString SplitLines(const wxString& text);
// The items of a list control's "Strings" value. An empty text has no
// items; the text before a bar is an item even when it is empty; a bar at
// the very end adds none. Items keep their spaces, and a backslash is part
// of its item.
wxArrayString SplitStringListItems(const wxString& value);
// The "Strings" value of the items, which SplitStringListItems gives back
// whole: a last item that is empty is followed by a bar of its own.
wxString JoinStringListItems(const wxArrayString& items);

// Index of the first entry that occurs anywhere in the text, or -1. An empty
// entry occurs in every text.
int FindFirstContained(const wxString& text, const wxArrayString& array, bool ignoreCase);

// The run of decimal digits at the start of the text, or empty.
wxString LeadingDigits(const wxString& text);
// The run of decimal digits at the end of the text once its extension (the
// last "." and what follows) is removed, or empty.
wxString TrailingDigits(const wxString& text);

// Library setting choosing how SortByNumbers orders a list: 0 leaves it
// alone, 1 plain text order, 2 by the leading number, 3 by the trailing
// number, any other value by leading numbers, else trailing numbers, else
// text.
int GetNumericSortMode();
void SetNumericSortMode(int mode);

// The comparison SortByNumbers uses: negative, 0 or positive.
int CompareByNumbers(const wxString& first, const wxString& second);
// Sorts in place by CompareByNumbers; nothing happens in mode 0.
void SortByNumbers(wxArrayString& array);

/*
 * Small loops over string and integer arrays, in which only an array passed to be changed is
 * modified. Duplicates are found by a linear search for each string, so that cost grows with the
 * product of the two lengths.
 */
#include "base/text/arrays.h"

#include "base/text/markup.h"

#include <cwchar>

wxArrayString SplitToTrimmedArrayString(const wxString& text, const wxString& delimiters)
{
    wxArrayString result = SplitToArrayString(text, delimiters);
    for (wxString& token : result)
        token.Trim(true).Trim(false);
    return result;
}

void AddUniqueStrings(wxArrayString& array, const wxArrayString& second)
{
    for (const wxString& s : second)
        if (array.Index(s, true) == wxNOT_FOUND)
            array.Add(s);
}

// Filters through a fresh array, because AddUniqueStrings compares with what has been added so
// far: "b", "a", "b" leaves "b", "a".
void RemoveDuplicateStrings(wxArrayString& array)
{
    wxArrayString unique;
    AddUniqueStrings(unique, array);
    array = unique;
}

void AppendStrings(wxArrayString& array, const wxArrayString& second)
{
    for (const wxString& s : second)
        array.Add(s);
}

wxArrayString ReversedStrings(const wxArrayString& array)
{
    wxArrayString result;
    result.reserve(array.size());
    // The counter stays one ahead of the element, since an unsigned index could not drop below
    // zero to end the loop.
    for (size_t i = array.size(); i > 0; --i)
        result.Add(array[i - 1]);
    return result;
}

int IndexOfStringNoCase(const wxArrayString& array, const wxString& text)
{
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i].IsSameAs(text, false))
            return static_cast<int>(i);
    return -1;
}

bool IntArraysEqual(const wxArrayInt& first, const wxArrayInt& second)
{
    if (first.size() != second.size())
        return false;
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i])
            return false;
    return true;
}

wxArrayString IntArrayToStrings(const wxArrayInt& array)
{
    wxArrayString result;
    for (int value : array)
        result.Add(wxString::Format("%d", value));
    return result;
}

wxArrayInt StringsToIntArray(const wxArrayString& array)
{
    wxArrayInt result;
    // Reading stops at the first character that does not fit: "12px" gives 12, "px" gives 0.
    for (const wxString& s : array)
        result.Add(static_cast<int>(std::wcstol(s.wc_str(), nullptr, 10)));
    return result;
}

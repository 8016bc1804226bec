/*
 * Turns texts into lists and back, and orders lists by the numbers in their entries. Sorting
 * passes through one comparison function, whose behaviour depends on the sort mode kept here and
 * on the separate setting that limits the digit search to file names. Digit runs are compared as
 * text and never converted to integers, so their length is not limited. The list control functions
 * form a matching pair for writing and reading back.
 */
#include "base/text/stringlists.h"

#include "base/text/charhelpers.h"
#include "base/text/texthelpers.h"

#include <wx/filename.h>

namespace
{
// Shared by every sort in the program, so a change affects all later comparisons.
int NumericSortMode = 0;

using wbTextDetail::IsDecimalDigit;

wxString FileNamePartIfWanted(const wxString& text)
{
    if (!GetDigitsFromFileNameOnly())
        return text;
    wxString name, ext;
    bool hasExt = false;
    wxFileName::SplitPath(text, nullptr, nullptr, &name, &ext, &hasExt);
    // The extension is put back because TrailingDigits cuts at the last point itself; without it,
    // a name like "v1.2.png" would lose ".2" as well.
    return hasExt ? name + "." + ext : name;
}

// Compares two runs of decimal digits by their value, however long they are.
// An empty run counts as 0.
int CompareDigitRuns(wxString a, wxString b)
{
    // Without leading zeros the longer run is the larger number, and runs of equal length sort as
    // text in numeric order. "007" against "12" becomes "7" against "12", so the shorter one is
    // smaller.
    StripLeadingZeros(a);
    StripLeadingZeros(b);
    if (a.length() != b.length())
        return a.length() < b.length() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareText(const wxString& a, const wxString& b)
{
    return a.compare(b);
}
}  // namespace

wxString JoinArrayString(const wxArrayString& array, const wxString& separator)
{
    wxString result;
    for (const wxString& entry : array)
    {
        if (!result.empty())
            result += separator;
        result += entry;
    }
    return result;
}

wxArrayString SplitAtSeparator(const wxString& text, const wxString& separator)
{
    wxArrayString result;
    // An empty separator would be found at the start position each time and the loop would never
    // advance, so the text stays whole.
    if (separator.empty())
    {
        if (!text.empty())
            result.Add(text);
        return result;
    }
    size_t start = 0;
    // The loop ends when a separator closes the text, so "a,,b," gives "a", "" and "b".
    while (start < text.length())
    {
        const size_t pos = text.find(separator, start);
        if (pos == wxString::npos)
        {
            result.Add(text.Mid(start));
            break;
        }
        result.Add(text.Mid(start, pos - start));
        start = pos + separator.length();
    }
    return result;
}

wxArrayString SplitLines(const wxString& text)
{
    return SplitAtSeparator(text, "\n");
}

int FindFirstContained(const wxString& text, const wxArrayString& array, bool ignoreCase)
{
    const wxString haystack = ignoreCase ? text.Lower() : text;
    for (size_t i = 0; i < array.size(); ++i)
    {
        const wxString needle = ignoreCase ? array[i].Lower() : array[i];
        if (haystack.find(needle) != wxString::npos)
            return static_cast<int>(i);
    }
    return -1;
}

wxString LeadingDigits(const wxString& text)
{
    const wxString source = FileNamePartIfWanted(text);
    size_t n = 0;
    while (n < source.length() && IsDecimalDigit(source[n]))
        ++n;
    return source.Left(n);
}

wxString TrailingDigits(const wxString& text)
{
    // "img12.png" is cut to "img12" and gives "12".
    const wxString source = BeforeLastOrAll(FileNamePartIfWanted(text), '.');
    size_t start = source.length();
    while (start > 0 && IsDecimalDigit(source[start - 1]))
        --start;
    return source.Mid(start);
}

int GetNumericSortMode()
{
    return NumericSortMode;
}

void SetNumericSortMode(int mode)
{
    NumericSortMode = mode;
}

int CompareByNumbers(const wxString& first, const wxString& second)
{
    switch (NumericSortMode)
    {
    case 1:
        return CompareText(first, second);
    case 2:
        return CompareDigitRuns(LeadingDigits(first), LeadingDigits(second));
    case 3:
        return CompareDigitRuns(TrailingDigits(first), TrailingDigits(second));
    default:
        break;
    }
    // A number is used only when both texts have one in the same place. "a10.png" and "a9.png"
    // have no leading digits, so their trailing 10 and 9 decide.
    const wxString leadA = LeadingDigits(first), leadB = LeadingDigits(second);
    if (!leadA.empty() && !leadB.empty())
        return CompareDigitRuns(leadA, leadB);
    const wxString trailA = TrailingDigits(first), trailB = TrailingDigits(second);
    if (!trailA.empty() && !trailB.empty())
        return CompareDigitRuns(trailA, trailB);
    return CompareText(first, second);
}

void SortByNumbers(wxArrayString& array)
{
    // Needed because CompareByNumbers treats mode 0 like an unknown mode and would reorder the
    // list.
    if (NumericSortMode == 0)
        return;
    array.Sort(CompareByNumbers);
}

wxArrayString SplitStringListItems(const wxString& value)
{
    // The null escape character turns escaping off, so backslashes stay in the items. wxSplit
    // reports an empty item after a closing bar, which is removed: "a||" gives "a" and "".
    wxArrayString items = wxSplit(value, wxT('|'), wxT('\0'));
    if (!items.empty() && items.back().empty())
        items.pop_back();
    return items;
}

wxString JoinStringListItems(const wxArrayString& items)
{
    wxString value = wxJoin(items, wxT('|'), wxT('\0'));
    // Splitting drops one empty item at the end, so the extra bar protects a real one: "a" and ""
    // become "a||", and a single empty item becomes "|".
    if (!items.empty() && items.back().empty())
        value += wxT('|');
    return value;
}

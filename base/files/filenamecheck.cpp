/*
 * Rewrites a text into a file name by a fixed series of replacements, and tests texts against sets
 * of characters without changing them. The set used for rewriting and the set used for testing are
 * separate, so a change to one does not reach the other.
 */
#include "base/files/filenamecheck.h"

#include "base/text/transliterate.h"

namespace
{
// Punctuation that shells, make and file systems read as something else.
const char g_replacedByUnderscore[] = "()*?%$!{}[]+~#:;@<>|&^`";
}

wxString SanitizeFileName(const wxString& text, bool allowBlanks, bool allowDots,
                          bool allowNonAscii)
{
    wxString name(text);
    // With nothing allowed, "My Class (v1.2)" becomes "My_Class_(v1.2)", then "My_Class_(v1_2)",
    // then "My_Class__v1_2_".
    name.Replace("\\", wxEmptyString);
    name.Replace("/", wxEmptyString);
    if (!allowBlanks)
        name.Replace(" ", "_");
    if (!allowDots)
        name.Replace(".", "_");
    name.Replace("\"", wxEmptyString);
    name.Replace(",", wxEmptyString);
    for (const char* p = g_replacedByUnderscore; *p; ++p)
        name.Replace(wxString(*p), "_");

    if (!allowNonAscii)
    {
        name = TransliterateToAscii(name, false);
        for (wxString::iterator it = name.begin(); it != name.end(); ++it)
            if ((*it).GetValue() > 0x80)
                *it = '_';
    }
    return name;
}

wxString GetForbiddenFileNameChars()
{
    wxString chars("*?\\/:\"<>|");
    for (int code = 1; code <= 0x1F; ++code)
        chars += wxUniChar(code);
    return chars;
}

// Meant for a single name, not a path: "a/b.txt" gives true because of its separator.
bool HasForbiddenFileNameChars(const wxString& text)
{
    const wxString forbidden = GetForbiddenFileNameChars();
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
        if (forbidden.Find(*it) != wxNOT_FOUND)
            return true;
    return false;
}

bool HasWildcards(const wxString& text)
{
    return text.find_first_of("*?") != wxString::npos;
}

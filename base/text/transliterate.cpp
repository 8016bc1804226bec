/*
 * Replaces letters by plain forms, looking each character up in a table kept for the life of the
 * process. BuildTransliterationTable fills it from the generated array, and TransliterateToAscii
 * calls that whenever it finds the table empty. Nothing locks the table, so the first use must not
 * happen on two threads at once.
 */
#include "base/text/transliterate.h"

#include <wx/hashmap.h>

namespace
{
struct TransliterationEntry
{
    unsigned int letter;
    const char* plain;
};

// Generated from the Unicode character database by
// scripts/make_transliteration_table.py.
const TransliterationEntry g_transliterations[] = {
#include "base/text/transliterationtable.inc"
};

// Filled on first use on the GUI thread and only read afterwards.
wxStringToStringHashMap& TransliterationTable()
{
    static wxStringToStringHashMap table;
    return table;
}
}  // namespace

void BuildTransliterationTable()
{
    wxStringToStringHashMap& table = TransliterationTable();
    for (const TransliterationEntry& entry : g_transliterations)
        table[wxString(wxUniChar(entry.letter))] = wxString::FromAscii(entry.plain);
}

wxString TransliterateToAscii(const wxString& text, bool singleLettersOnly)
{
    wxStringToStringHashMap& table = TransliterationTable();
    if (table.empty())
        BuildTransliterationTable();

    wxString result;
    result.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar ch = *it;
        wxStringToStringHashMap::const_iterator found = table.find(wxString(ch));
        // With singleLettersOnly, a longer form is treated like a missing entry: æ stays, while é
        // still becomes "e".
        if (found != table.end() && (!singleLettersOnly || found->second.length() == 1))
            result += found->second;
        else
            result += ch;
    }
    return result;
}

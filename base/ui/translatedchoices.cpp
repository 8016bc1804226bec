/*
 * Maps between untranslated entries and the translations a control shows, builds and queries file
 * dialog filters, and keeps named flags in a configuration store. The lists inside a class are
 * parallel: one add call appends to each, so an index means the same entry in all of them.
 * Translations are looked up anew on each call and not kept.
 */
#include "base/ui/translatedchoices.h"

#include "base/text/arrays.h"

#include <wx/config.h>
#include <wx/intl.h>

void wxTranslatedChoices::Add(const wxString& text, bool hidden)
{
    m_texts.Add(text);
    m_hidden.Add(hidden ? 1 : 0);
}

wxArrayString wxTranslatedChoices::GetVisibleTranslations() const
{
    wxArrayString visible;
    for (size_t i = 0; i < m_texts.size(); ++i)
        if (!m_hidden[i])
            visible.Add(wxGetTranslation(m_texts[i]));
    return visible;
}

wxString wxTranslatedChoices::FindByTranslation(const wxString& translated) const
{
    for (size_t i = 0; i < m_texts.size(); ++i)
        if (!m_hidden[i] && wxGetTranslation(m_texts[i]) == translated)
            return m_texts[i];
    return wxString();
}

// Goes from position to translation to text, because hidden entries do not count: with A, a hidden
// B and C, position 1 is C. If visible entries share a translation, the first of them is returned.
wxString wxTranslatedChoices::GetUntranslatedAt(int position) const
{
    const wxArrayString visible = GetVisibleTranslations();
    if (position < 0 || position >= static_cast<int>(visible.size()))
        return wxString();
    return FindByTranslation(visible[position]);
}

wxString wxTranslatedChoices::GetTranslation(const wxString& text) const
{
    for (size_t i = 0; i < m_texts.size(); ++i)
        if (!m_hidden[i] && m_texts[i] == text)
            return wxGetTranslation(m_texts[i]);
    // Reached for an unknown or hidden text. The default is used even if it is itself a hidden
    // entry; without one, the first visible entry stands in.
    if (!m_default.empty())
        return wxGetTranslation(m_default);
    const wxArrayString visible = GetVisibleTranslations();
    return visible.empty() ? wxString() : visible[0];
}

int wxTranslatedChoices::GetVisibleIndex(const wxString& text) const
{
    const wxString translated = GetTranslation(text);
    if (translated.empty())
        return 0;
    const int index = GetVisibleTranslations().Index(translated, true);
    // Index 0 also means that nothing matched, for example when the default is hidden, so it does
    // not prove a match.
    return index == wxNOT_FOUND ? 0 : index;
}

bool wxFileFilterList::AddFileType(const wxString& description, const wxString& patterns,
                                   int flags)
{
    m_descriptions.Add(description);
    m_patterns.Add(patterns);
    m_flags.Add(flags);
    return true;
}

bool wxFileFilterList::HasExtension(const wxString& extension) const
{
    // Patterns are tested against a made-up file name with both sides in lower case: "CPP" becomes
    // "dummy.cpp" and matches "*.CPP".
    const wxString name = wxT("dummy.") + extension.Lower();
    for (const wxString& patterns : m_patterns)
    {
        for (wxString pattern : SplitToTrimmedArrayString(patterns, wxT(";")))
        {
            if (pattern.empty())
                continue;
            pattern.MakeLower();
            // The catch-all patterns say nothing about a particular type.
            if (pattern == wxT("*.*") || pattern == wxT("*"))
                continue;
            if (name.Matches(pattern))
                return true;
        }
    }
    return false;
}

// Joins description and pattern pairs with "|". One type "C files" with "*.c" and the all-types
// text "All" give "C files (*.c)|*.c|All (*.c)|*.c" with no options set.
wxString wxFileFilterList::GetWildcard(const wxString& allTypesDescription, int options) const
{
    wxString allEntry;
    if (!allTypesDescription.empty())
    {
        wxString joined;
        for (size_t i = 0; i < m_patterns.size(); ++i)
        {
            if (i > 0)
                joined += wxT(";");
            joined += m_patterns[i];
        }
        allEntry = allTypesDescription;
        if (!(options & wxFILE_FILTER_ALL_NO_PATTERNS))
            allEntry += wxT(" (") + joined + wxT(")");
        allEntry += wxT("|") + joined;
    }

    wxString result;
    for (size_t i = 0; i < m_descriptions.size(); ++i)
    {
        if (!result.empty())
            result += wxT("|");
        result += m_descriptions[i];
        if (!(m_flags[i] & wxFILE_FILTER_NO_PATTERNS))
            result += wxT(" (") + m_patterns[i] + wxT(")");
        result += wxT("|") + m_patterns[i];
    }

    if (!allEntry.empty())
    {
        if (result.empty())
            result = allEntry;
        else if (options & wxFILE_FILTER_ALL_FIRST)
            result = allEntry + wxT("|") + result;
        else
            result = result + wxT("|") + allEntry;
    }
    return result;
}

int wxConfigFlagSet::FindName(const wxString& name) const
{
    return m_names.Index(name, true);
}

bool wxConfigFlagSet::GetFlag(const wxString& name) const
{
    bool value = true;
    if (m_config)
        m_config->Read(Key(name), &value);
    return value;
}

void wxConfigFlagSet::SetFlag(const wxString& name, bool value)
{
    if (m_config)
        m_config->Write(Key(name), value);
}

void wxConfigFlagSet::SetAllFlags(bool value)
{
    if (!m_config)
        return;
    // Reaches only names registered with AddName; SetFlag also accepts others, and those keep
    // their value here.
    for (const wxString& name : m_names)
        m_config->Write(Key(name), value);
}

bool AreTextsEqual(const wxString& first, const wxString& second)
{
    return first == second;
}

int CompareInts(int* first, int* second)
{
    // Compares instead of subtracting, since the difference of two distant integers could
    // overflow.
    if (*first < *second)
        return -1;
    if (*first > *second)
        return 1;
    return 0;
}

/*
 * Splits a pattern text into a list and tests texts against it with the toolkit's wildcard
 * matching. Separators and flags must be in place before the patterns are set, since the splitting
 * reads both. A match test tries the patterns in order, stops at the first hit and applies the
 * negation to the set's overall result.
 */
#include "base/text/stringmatch.h"

#include <wx/tokenzr.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxStringMatch, wxObject);

namespace
{
// Stand-ins for literal wildcard characters while matching.
const wxUniChar g_literalStar(1);
const wxUniChar g_literalQuestion(2);
}

wxStringMatch::wxStringMatch(const wxString& patterns, const wxString& separators, bool trim)
{
    Init();
    m_separators = separators;
    // The negate flag is never set by this form, so a leading "!" stays part of the first pattern.
    m_flags = trim ? wxSTRINGMATCH_TRIM : 0;
    SetPatterns(patterns, trim);
}

wxStringMatch::wxStringMatch(const wxString& patterns, int flags, const wxString& separators)
{
    Init();
    m_flags = flags;
    m_separators = separators;
    SetPatterns(patterns, (flags & wxSTRINGMATCH_TRIM) != 0);
}

wxStringMatch::~wxStringMatch() = default;

void wxStringMatch::Init()
{
    m_separators = "|";
    m_flags = 0;
    m_negated = false;
}

bool wxStringMatch::SetPatterns(const wxString& patterns, bool trim)
{
    Clear();
    wxString text(patterns);
    // The mark is removed before splitting, so it covers the whole set. It must be the very first
    // character, as trimming happens later.
    if ((m_flags & wxSTRINGMATCH_NEGATE) && !text.empty() && text[0] == '!')
    {
        m_negated = true;
        text.erase(0, 1);
    }
    // Each character of the separators splits on its own.
    wxStringTokenizer tokens(text, m_separators);
    while (tokens.HasMoreTokens())
    {
        wxString pattern = tokens.GetNextToken();
        if (trim)
            pattern.Trim(true).Trim(false);
        m_patterns.Add(pattern);
    }
    return true;
}

void wxStringMatch::Clear()
{
    m_patterns.Clear();
    m_negated = false;
}

void wxStringMatch::Copy(const wxStringMatch& other)
{
    m_negated = other.m_negated;
    m_flags = other.m_flags;
    m_patterns = other.m_patterns;
}

bool wxStringMatch::Matches(const wxString& text) const
{
    int index;
    return FindMatch(text, index);
}

bool wxStringMatch::FindMatch(const wxString& text, int& index) const
{
    wxString subject(text);
    subject.Replace("*", wxString(g_literalStar));
    subject.Replace("?", wxString(g_literalQuestion));

    for (size_t i = 0; i < m_patterns.size(); ++i)
    {
        wxString pattern(m_patterns[i]);
        pattern.Replace("\\*", wxString(g_literalStar));
        pattern.Replace("\\?", wxString(g_literalQuestion));
        if (subject.Matches(pattern))
        {
            // The index is set even when negation turns this hit into false.
            index = static_cast<int>(i);
            return !m_negated;
        }
    }
    // No hit, or an empty list, succeeds only for a negated set, and then without an index.
    index = -1;
    return m_negated;
}

/*
 * Trims, recases and searches texts at the level of words. Both trimming functions get their
 * limits from FindWhitespaceBounds and differ only in what they do with the cut ends. FindWord
 * settles the question of case and leaves the search to FindWholeWord, while MatchesWithEscapes
 * prepares both sides for the toolkit's wildcard matcher.
 */
#include "base/text/wordhelpers.h"

#include "base/text/arrays.h"
#include "base/text/charhelpers.h"

#include <wx/filefn.h>

#include <cwctype>

namespace
{
const wxUniChar kGroupSeparator = 29;

bool InWhitespaceSet(wxUniChar ch, bool lineEndsOnly)
{
    if (ch == '\r' || ch == '\n')
        return true;
    return !lineEndsOnly && (ch == '\t' || ch == ' ' || ch == 160);
}

using wbTextDetail::IsLetterOrDigit;
using wbTextDetail::ToLower;
using wbTextDetail::ToUpper;

// The part of the text between the white space at the chosen ends
// (wbTEXT_START, wbTEXT_END): text[start, stop).
void FindWhitespaceBounds(const wxString& text, int ends, bool lineEndsOnly, size_t& start,
                          size_t& stop)
{
    // The two loops cannot cross: in a text of white space only, the first moves start up to stop
    // and the second finds nothing left, so no character is counted at both ends.
    start = 0;
    stop = text.length();
    if (ends & wbTEXT_START)
        while (start < stop && InWhitespaceSet(text[start], lineEndsOnly))
            ++start;
    if (ends & wbTEXT_END)
        while (stop > start && InWhitespaceSet(text[stop - 1], lineEndsOnly))
            --stop;
}
}  // namespace

wxString StripWhitespace(const wxString& text, int ends, bool lineEndsOnly)
{
    size_t start, stop;
    FindWhitespaceBounds(text, ends, lineEndsOnly, start, stop);
    return text.Mid(start, stop - start);
}

wxString SplitOffWhitespace(wxString& text, int ends)
{
    size_t start, stop;
    FindWhitespaceBounds(text, ends, false, start, stop);
    // Must be taken before text is changed. With both ends chosen, two blanks, "ab" and a tab give
    // the tab followed by the two blanks.
    const wxString removed = text.Mid(stop) + text.Left(start);
    if (stop - start != text.length())
        text = text.Mid(start, stop - start);
    return removed;
}

wxString WhitespaceToBlanks(const wxString& text)
{
    wxString result(text);
    for (wxString::iterator it = result.begin(); it != result.end(); ++it)
    {
        const wxUniChar ch = *it;
        // Each character is replaced one for one, so the length and all positions stay the same,
        // and a CR LF pair becomes two blanks.
        if (ch == '\r' || ch == '\n' || ch == '\t' || ch == kGroupSeparator || ch == 160)
            *it = ' ';
    }
    return result;
}

void RemoveGroupSeparators(wxString& text)
{
    text.Replace(wxString(kGroupSeparator), wxString());
}

wxString ReplaceDoubleHyphens(const wxString& text)
{
    wxString result(text);
    // An odd hyphen survives: "---" becomes a blank and "-".
    result.Replace("--", " ");
    return result;
}

wxString CapitaliseFirst(const wxString& text)
{
    if (text.empty())
        return text;
    wxString result(text);
    result[0] = ToUpper(result[0]);
    return result;
}

wxString CapitaliseWords(const wxString& text)
{
    wxString result(text);
    for (size_t i = 0; i < result.length(); ++i)
    {
        const wxUniChar ch = result[i];
        if (!std::iswalpha(static_cast<wint_t>(ch.GetValue())))
            continue;
        // The character before may already have been recased, but separators are never changed, so
        // the test holds. An apostrophe or digit starts no word: "o'neil-SMITH" becomes
        // "O'neil-Smith".
        const bool startsWord =
            i == 0 || result[i - 1] == ' ' || result[i - 1] == '-' || result[i - 1] == '/';
        result[i] = startsWord ? ToUpper(ch) : ToLower(ch);
    }
    return result;
}

wxString MakeInitials(const wxString& text)
{
    wxString initials;
    for (const wxString& word : SplitToTrimmedArrayString(text, " "))
    {
        // Guards word[0] below, which needs at least one character.
        if (word.empty())
            continue;
        const wxUniChar first = ToUpper(word[0]);
        // A word that begins with a sign such as "(" adds nothing, even if letters follow it.
        if (IsLetterOrDigit(first))
            initials += first;
    }
    return initials;
}

bool FindWholeWord(const wxString& text, const wxString& word, bool wholeWord, int* position)
{
    if (position)
        *position = -1;
    size_t pos = text.find(word);
    if (!wholeWord)
    {
        if (pos == wxString::npos)
            return false;
        if (position)
            *position = static_cast<int>(pos);
        return true;
    }
    while (pos != wxString::npos)
    {
        const size_t end = pos + word.length();
        const bool boundaryBefore = pos == 0 || !IsLetterOrDigit(text[pos - 1]);
        const bool boundaryAfter = end >= text.length() || !IsLetterOrDigit(text[end]);
        if (boundaryBefore && boundaryAfter)
        {
            if (position)
                *position = static_cast<int>(pos);
            return true;
        }
        // Goes on one character after the refused match. For "cat" in "concat cat", the match at 3
        // fails because "n" stands before it, and the one at 7 is accepted.
        pos = text.find(word, pos + 1);
    }
    return false;
}

bool FindWord(const wxString& text, const wxString& word, bool wholeWord, bool caseSensitive,
              int* position)
{
    if (caseSensitive)
        return FindWholeWord(text, word, wholeWord, position);
    // Lowering works character by character, so a position found in the lowered copy also fits the
    // caller's text.
    return FindWholeWord(text.Lower(), word.Lower(), wholeWord, position);
}

bool MatchesWithEscapes(const wxString& pattern, const wxString& text)
{
    // Literal wildcards on both sides become two characters that no pattern
    // treats specially.
    const wxString literalStar(wxUniChar(1)), literalQuestion(wxUniChar(2));
    wxString p(pattern), t(text);
    // Only escaped wildcards are replaced in the pattern, so bare ones keep their meaning, whereas
    // in the text every one is replaced. Pattern "a\*b" therefore matches "a*b" but not "axb".
    p.Replace("\\*", literalStar);
    p.Replace("\\?", literalQuestion);
    t.Replace("*", literalStar);
    t.Replace("?", literalQuestion);
    // The toolkit's matcher refuses every empty text; only a pattern of
    // stars matches nothing at all.
    if (t.empty())
        return p.find_first_not_of('*') == wxString::npos;
    // The last argument lets a wildcard match a leading dot as well.
    return wxMatchWild(p, t, false);
}

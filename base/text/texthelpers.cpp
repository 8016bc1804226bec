/*
 * Edits, tests and cuts single texts and characters with small free functions. The two public
 * token readers both hand over to ReadToken, which cuts what it has read off the front of the
 * caller's text, so repeated calls walk through a command-like text. Functions that find nothing
 * answer with a marker value: -1, character 0 or the whole text. The one piece of shared state is
 * the file-name setting, a plain global without a lock that is only stored and handed back here.
 */
#include "base/text/texthelpers.h"

#include <wx/filename.h>

#include <cwchar>
#include <cwctype>

namespace
{
bool DigitsFromFileNameOnly = false;

const char kHexDigits[] = "0123456789ABCDEF";

// Shared by the two token readers; quotesAreText and dropEndingBlank make
// the space-separated variant.
void ReadToken(wxString& text, wxString& token, const wxString& terminator, bool quotesAreText,
               bool dropEndingBlank)
{
    token.clear();
    size_t pos = 0;
    const size_t len = text.length();
    bool quoted = false;
    // The opening quote is not copied to the token. It only makes blanks ordinary: from "a b" c,
    // quotes included, the token is a b, and the text left over starts with the blank before c.
    if (!quotesAreText && len > 0 && text[0] == '"')
    {
        quoted = true;
        pos = 1;
    }
    while (pos < len)
    {
        // Tested before the blank and quote cases, so a terminator that begins with a blank stops
        // the token before that blank. An empty terminator has to be ruled out, because comparing
        // zero characters would match at once and every token would be empty.
        if (!terminator.empty() && len - pos >= terminator.length() &&
            text.compare(pos, terminator.length(), terminator) == 0)
            break;
        const wxUniChar ch = text[pos];
        if (ch == '"' && !quotesAreText)
        {
            ++pos;
            break;
        }
        if (ch == ' ' && !quoted)
        {
            if (dropEndingBlank)
                ++pos;
            break;
        }
        // Backslash and quote are consumed together, so the quote never reaches the test above
        // that would end the token. A backslash before any other character is copied as it stands.
        if (ch == '\\' && pos + 1 < len && text[pos + 1] == '"')
        {
            token += '"';
            pos += 2;
            continue;
        }
        token += ch;
        ++pos;
    }
    // Cuts off everything consumed, including a closing quote or dropped blank that is not in the
    // token. A quoted token that is never closed uses up the whole text.
    text.erase(0, pos);
}
}  // namespace

void EscapeHtmlText(wxString& text)
{
    // The ampersand must go first: done later, it would turn a finished "&lt;" into "&amp;lt;".
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
}

void ByteToHexPair(unsigned char value, char pair[2])
{
    // High half first: 0x3C gives '3' and 'C'.
    pair[0] = kHexDigits[(value >> 4) & 0x0F];
    pair[1] = kHexDigits[value & 0x0F];
}

wxString LetterForIndex(int index)
{
    if (index < 1 || index > 26)
        return wxString();
    return wxString(wxUniChar('a' + index - 1));
}

bool StringToBool(const wxString& text)
{
    const wxString lower = text.Lower();
    return lower == "true" || lower == "yes" || lower == "1";
}

long StringToLong(const wxString& text)
{
    // Reading stops at the first character that does not fit, so "12abc" gives 12. Values out of
    // range are clamped to the limits of long.
    return std::wcstol(text.wc_str(), nullptr, 10);
}

wxString RemovePunctuation(const wxString& text)
{
    static const wchar_t kPunctuation[] = {',',    ';',    '\'',   '"',    0x00BB,
                                           0x00AB, 0x2018, 0x2019, 0x201C, 0x201D, 0};
    wxString result;
    result.reserve(text.length());
    for (wxUniChar ch : text)
    {
        // wcschr also finds the zero that ends the list, so without the first test a zero
        // character in the text would be removed.
        if (ch == 0 || !std::wcschr(kPunctuation, static_cast<wchar_t>(ch.GetValue())))
            result += ch;
    }
    return result;
}

wxString TruncateWithEllipsis(const wxString& text, int maxLength)
{
    // The dots come on top of the limit: ten characters with a limit of 5 give a result of eight.
    if (maxLength != -1 && maxLength >= 0 && text.length() > static_cast<size_t>(maxLength))
        return text.Left(maxLength) + "...";
    return text;
}

bool IsWhitespaceChar(wxUniChar ch)
{
    switch (ch.GetValue())
    {
    case 9:
    case 10:
    case 32:
    case 160:
    case 8198:
    case 8201:
    case 8239:
        return true;
    default:
        return false;
    }
}

bool IsAllDigits(const wxString& text)
{
    for (wxUniChar ch : text)
        if (!std::iswdigit(static_cast<wint_t>(ch.GetValue())))
            return false;
    return true;
}

bool IsAllLetters(const wxString& text)
{
    // iswalpha follows the current C locale, so which accented letters pass can vary with it.
    for (wxUniChar ch : text)
        if (!std::iswalpha(static_cast<wint_t>(ch.GetValue())))
            return false;
    return true;
}

bool IsAllNameChars(const wxString& text)
{
    for (wxUniChar ch : text)
    {
        const wint_t c = static_cast<wint_t>(ch.GetValue());
        if (ch != '-' && !std::iswdigit(c) && !std::iswalpha(c))
            return false;
    }
    return true;
}

bool StartsWithChar(const wxString& text, wxUniChar ch)
{
    return !text.empty() && text[0] == ch;
}

wxUniChar FirstChar(const wxString& text)
{
    return text.empty() ? wxUniChar(0) : text[0];
}

int CountChar(const wxString& text, wxUniChar ch)
{
    int count = 0;
    for (wxUniChar c : text)
        if (c == ch)
            ++count;
    return count;
}

int FindFrom(const wxString& text, int start, const wxString& what)
{
    // A match that ends on the last character counts, as a reader would expect.
    if (start < 0 || static_cast<size_t>(start) >= text.length())
        return -1;
    const size_t pos = text.find(what, start);
    return pos == wxString::npos ? -1 : static_cast<int>(pos);
}

wxString BeforeFirstOrAll(const wxString& text, wxUniChar ch)
{
    // For "a.b.c" and '.', this function gives "a" and BeforeLastOrAll "a.b"; AfterFirstOrAll
    // gives "b.c" and AfterLastOrAll "c".
    const int pos = text.Find(ch);
    return pos == wxNOT_FOUND ? text : text.Left(pos);
}

wxString BeforeLastOrAll(const wxString& text, wxUniChar ch)
{
    const int pos = text.Find(ch, true);
    return pos == wxNOT_FOUND ? text : text.Left(pos);
}

wxString AfterFirstOrAll(const wxString& text, wxUniChar ch)
{
    const int pos = text.Find(ch);
    return pos == wxNOT_FOUND ? text : text.Mid(pos + 1);
}

wxString AfterLastOrAll(const wxString& text, wxUniChar ch)
{
    const int pos = text.Find(ch, true);
    return pos == wxNOT_FOUND ? text : text.Mid(pos + 1);
}

void StripLeadingZeros(wxString& text)
{
    size_t n = 0;
    while (n < text.length() && text[n] == '0')
        ++n;
    text.erase(0, n);
}

wxUniChar TakeFirstChar(wxString& text)
{
    if (text.empty())
        return wxUniChar(0);
    const wxUniChar ch = text[0];
    text.erase(0, 1);
    return ch;
}

bool SkipLeadingSpaces(wxString& text)
{
    size_t n = 0;
    while (n < text.length() && text[n] == ' ')
        ++n;
    text.erase(0, n);
    return true;
}

bool ReadQuotedToken(wxString& text, wxString& token, const wxString& terminator)
{
    // The ending blank stays in the text, so a second call right away would stop on it with an
    // empty token and consume nothing. Call SkipLeadingSpaces between tokens.
    ReadToken(text, token, terminator, false, false);
    return true;
}

bool ReadSpaceToken(wxString& text, wxString& token, const wxString& terminator)
{
    SkipLeadingSpaces(text);
    ReadToken(text, token, terminator, true, true);
    return true;
}

bool GetDigitsFromFileNameOnly()
{
    return DigitsFromFileNameOnly;
}

void SetDigitsFromFileNameOnly(bool fileNameOnly)
{
    DigitsFromFileNameOnly = fileNameOnly;
}

wxString ReplaceRefusedCharacters(const wxString& text, bool (*keep)(wxUint32),
                                  wxUint32 (*replacement)(wxUint32), size_t* replaced)
{
    // Most texts pass whole: they are returned without a copy.
    wxString::const_iterator it = text.begin();
    while (it != text.end() && keep((*it).GetValue()))
        ++it;
    if (it == text.end())
        return text;
    wxString result;
    result.reserve(text.length());
    // Starts again from the first character, so keep is called twice for the leading ones and must
    // answer the same both times.
    for (wxUniChar ch : text)
    {
        const wxUint32 c = ch.GetValue();
        if (keep(c))
        {
            result += ch;
            continue;
        }
        result += wxUniChar(replacement(c));
        // Adds to the caller's counter without resetting it, so the caller must give it a starting
        // value.
        if (replaced)
            ++*replaced;
    }
    return result;
}

#include "base/text/texthelpers.h"

#include <wx/filename.h>

#include <cwchar>
#include <cwctype>

namespace
{
bool g_digitsFromFileNameOnly = false;

const char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

void EscapeHtmlText(wxString& text)
{
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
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

bool GetDigitsFromFileNameOnly()
{
    return g_digitsFromFileNameOnly;
}

void SetDigitsFromFileNameOnly(bool fileNameOnly)
{
    g_digitsFromFileNameOnly = fileNameOnly;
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
    for (wxUniChar ch : text)
    {
        const wxUint32 c = ch.GetValue();
        if (keep(c))
        {
            result += ch;
            continue;
        }
        result += wxUniChar(replacement(c));
        if (replaced)
            ++*replaced;
    }
    return result;
}

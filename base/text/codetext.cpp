/*
 * Turns text and numbers into pieces of C++ source, and judges whether a text can stand there
 * unchanged. Where a pair of characters matters though either alone does not, the loop carries the
 * previous input character along. The two number functions complement each other: one admits only
 * finite decimal text, the other writes a finite value as a floating literal, and both ignore the
 * locale.
 */
#include "base/text/codetext.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

wxString CppWideLiteral(const wxString& text)
{
    wxString out = "wxT(\"";
    wxUniChar previous = 0;
    for (wxUniChar ch : text)
    {
        const wxUint32 c = ch.GetValue();
        switch (c)
        {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '?':
            // Never let two question marks meet: older compilers read
            // trigraphs.
            out += previous == '?' ? "\\?" : "?";
            break;
        default:
            // An octal escape ends after three digits, so a digit that follows in the text stays
            // separate: character 1 and then "2" become \0012. A hexadecimal escape would swallow
            // it.
            if (c < 0x20 || c == 0x7F)
                out += wxString::Format("\\%03o", c);
            else if (c < 0x80)
                out += ch;
            else if (c >= 0xD800 && c <= 0xDFFF)
                // No universal character name stands for half a pair.
                out += "\\uFFFD";
            else if (c <= 0xFFFF)
                out += wxString::Format("\\u%04X", c);
            else if (c <= 0x10FFFF)
                out += wxString::Format("\\U%08X", c);
            else
                out += "\\uFFFD";
        }
        previous = ch;
    }
    out += "\")";
    return out;
}

// Accepts just the characters that CppWideLiteral copies unescaped, so the two have to change
// together. An empty text passes.
bool IsPlainLiteralText(const wxString& text)
{
    wxUniChar previous = 0;
    for (wxUniChar ch : text)
    {
        const wxUint32 c = ch.GetValue();
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\' || (c == '?' && previous == '?'))
            return false;
        previous = ch;
    }
    return true;
}

wxString CppCommentText(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    wxUniChar previous = 0;
    for (wxUniChar ch : text)
    {
        const wxUint32 c = ch.GetValue();
        if (c < 0x20 || c == 0x7F || c == '\\' || c == 0x2028 || c == 0x2029)
            out += '_';
        else if (c == '/' && previous == '*')
            out += "_/";
        // Nor may it open one inside another, nor form a trigraph.
        else if ((c == '*' && previous == '/') || (c == '?' && previous == '?'))
        {
            out += '_';
            out += ch;
        }
        else
            out += ch;
        previous = ch;
    }
    return out;
}

bool IsSafeIncludePath(const wxString& path)
{
    if (path.empty() || path.Contains("//") || path.Contains("/*") || path.Contains("??"))
        return false;
    for (wxUniChar ch : path)
    {
        const wxUint32 c = ch.GetValue();
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\' || c == '\'')
            return false;
    }
    return true;
}

bool ReadFiniteNumber(const wxString& text, double& value)
{
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    if (trimmed.empty())
        return false;
    // Digits, one point, an exponent and signs only: "inf", "nan" and hex
    // floats are no numbers a design holds.
    for (wxUniChar ch : trimmed)
        if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == 'e' || ch == 'E' || ch == '+' || ch == '-'))
            return false;
    double number = 0;
    // The filter above lets "1-2" and "1e" through; the conversion refuses them because it has to
    // use up the whole text. The caller's value is written only on success.
    if (!trimmed.ToCDouble(&number) || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

wxString CppDoubleLiteral(double value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    // At this precision 100 prints as "100" and needs the ".0" below, while 1e30 prints as "1e+30"
    // and is a floating literal already.
    stream << std::setprecision(15) << value;
    wxString text = wxString::FromUTF8(stream.str());
    // A whole number is written as a floating literal all the same.
    if (text.find_first_of(wxT(".e")) == wxString::npos)
        text += wxT(".0");
    return text;
}

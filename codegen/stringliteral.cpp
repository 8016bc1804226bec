#include "codegen/stringliteral.h"

#include "base/text/texthelpers.h"

#include <locale>

#include "codegen/generationstate.h"

namespace
{
const wxUint32 kReplacementCharacter = 0xFFFD;

// A Unicode scalar value: what a UTF-8 converter can encode. A wide string
// can hold other numbers (surrogates, values above U+10FFFF), and the
// toolkit's strict converter asserts on them.
bool IsScalarValue(wxUint32 value)
{
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// The text with each character that is not a scalar value replaced by
// U+FFFD; the text itself when all are.
wxString ScalarValuesOnly(const wxString& text)
{
    return ReplaceRefusedCharacters(text, IsScalarValue,
                                    [](wxUint32) -> wxUint32 { return kReplacementCharacter; });
}

// Letters and digits count in the Unicode sense, so a symbol name may be
// written in the user's own script.
bool IsNameChar(wxUniChar ch)
{
    const wxUint32 value = ch.GetValue();
    if (value < 0x80)
        return (value >= 'a' && value <= 'z') || (value >= 'A' && value <= 'Z') ||
               (value >= '0' && value <= '9') || value == '_';
    static const std::locale* unicode = []() -> const std::locale* {
        try
        {
            return new std::locale("C.UTF-8");
        }
        catch (const std::exception&)
        {
            return nullptr;
        }
    }();
    if (unicode)
        return std::use_facet<std::ctype<wchar_t>>(*unicode).is(std::ctype_base::alnum,
                                                                 (wchar_t) value);
    return wxIsalnum(ch);
}

bool IsName(const wxString& text)
{
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
        if (!IsNameChar(*it))
            return false;
    return true;
}

void AppendRun(wxString& expression, wxString& run)
{
    if (!run.empty())
    {
        expression += wxT(" + wxT(\"") + run + wxT("\")");
        run.clear();
    }
}

// Control characters that no escape sequence took (a NUL, say) as octal
// escapes: a raw one in a source file is read by no compiler as the user
// meant, and some tools cut the file at a NUL. Three digits always end the
// escape, whatever follows.
wxString OctalControlCharacters(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUint32 value = (*it).GetValue();
        if (value < 0x20 || value == 0x7F)
            result += wxString::Format(wxT("\\%03o"), unsigned(value));
        else
            result += *it;
    }
    return result;
}

// One character outside ASCII. Characters outside the basic plane are
// written as their UTF-8 bytes, because a wxChar of the target platform may
// hold only 16 bits and a lone surrogate would be a broken character.
wxString EscapeCharacter(wxUint32 value)
{
    if (!IsScalarValue(value))
        value = kReplacementCharacter;
    if (value <= 0xFFFF)
        return wxString::Format(wxT(" + (wxChar) 0x%04X"), value);
    wxString bytes;
    const wxCharBuffer utf8 = wxString(wxUniChar(value)).utf8_str();
    for (size_t i = 0; i < utf8.length(); ++i)
        bytes += wxString::Format(wxT("\\x%02X"), (unsigned char) utf8.data()[i]);
    return wxT(" + wxString::FromUTF8(\"") + bytes + wxT("\")");
}
}  // namespace

bool wbStringLiteral::EncodeNonAsciiLiteral(wxString& text)
{
    if (!wbGenerationState::Get().m_unicodeEscapes || text.empty())
        return false;
    text = ScalarValuesOnly(text);
    bool any = false;
    for (wxString::const_iterator it = text.begin(); it != text.end() && !any; ++it)
        any = (*it).GetValue() > 128;
    if (!any)
        return false;

    wxString expression, run;
    bool first = true;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUint32 value = (*it).GetValue();
        if (value <= 128)
        {
            run += *it;
            continue;
        }
        if (first)
        {
            expression = run.empty() ? wxString(wxT("wxString()"))
                                     : wxT("wxString(wxT(\"") + run + wxT("\"))");
            run.clear();
            first = false;
        }
        else
            AppendRun(expression, run);
        expression += EscapeCharacter(value);
    }
    AppendRun(expression, run);
    text = expression;
    return true;
}

wxString wbStringLiteral::Literal(const wxString& value, bool noTranslation)
{
    const wbGenerationState& state = wbGenerationState::Get();
    const bool translate = state.m_translateStrings && !noTranslation;
    wxString quoted(ScalarValuesOnly(value));
    quoted.Replace(wxT("\""), wxT("\\\""));
    quoted = OctalControlCharacters(WithoutTrigraphs(quoted));
    if (EncodeNonAsciiLiteral(quoted))
        return translate ? wxT("wxGetTranslation(") + quoted + wxT(")") : quoted;
    if (quoted.empty())
        return wxT("wxEmptyString");
    if (translate)
        return wxT("_(\"") + quoted + wxT("\")");
    return wxT("wxT(\"") + quoted + wxT("\")");
}

wxString wbStringLiteral::WithoutTrigraphs(const wxString& text)
{
    if (text.Find(wxT("??")) == wxNOT_FOUND)
        return text;
    wxString result;
    result.reserve(text.length() + 8);
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        if (*it == '?' && !result.empty() && result.Last() == '?')
            result += wxT('\\');
        result += *it;
    }
    return result;
}

wxString wbStringLiteral::Generate(const wxString& text, bool noTranslation,
                                   const wxString& symbolOwnerIdName)
{
    wbGenerationState& state = wbGenerationState::Get();
    wxString escaped = EscapeSequences(ScalarValuesOnly(text));
    if (escaped.empty())
        return wxT("wxEmptyString");

    bool symbol = false;
    wxString name, value;
    const int equals = escaped.Find(wxT('='));
    if (equals != wxNOT_FOUND && escaped.length() > 1)
    {
        if (equals > 0 && escaped[equals - 1] == '%')
            escaped.erase(equals - 1, 1);   // "%=" stands for a plain "="
        else if (IsName(escaped.Left(equals)))
        {
            symbol = true;
            name = escaped.Left(equals);
            value = escaped.Mid(equals + 1);
        }
    }
    if (!symbol)
    {
        if (!state.m_extractStrings)
            return Literal(escaped, noTranslation);
        value = escaped;
    }

    if (value.StartsWith(wxT("\"")))
    {
        value.erase(0, 1);
        if (value.EndsWith(wxT("\"")))
            value.RemoveLast();
    }

    if (!name.empty())
    {
        if (!state.m_symbols.HasName(name))
            state.m_symbols.Add(name, value, false);
        return name;
    }

    // Only "=_..." is code; a text of its own that starts with "_" is a text.
    const wxString expression = symbol && value.StartsWith(wxT("_")) ? value : Literal(value, noTranslation);
    if (state.m_extractStrings && !state.m_symbols.HasValue(expression))
    {
        const wxString symbolName = wxString::Format(wxT("%s_SYMBOL_%d"), symbolOwnerIdName,
                                                     state.m_symbols.NextCounter());
        state.m_symbols.Add(symbolName, expression, true);
    }
    return expression;
}

wxString wbStringLiteral::PlainText(const wxString& text)
{
    // Only a text that Generate would read as a name or as code gets the
    // mark: one whose first "=" follows a name (or nothing) or a "%". Any
    // other text is the literal of itself already, and stays as the file
    // gave it (an address "http://host/?a=b", say).
    const int equals = text.Find(wxT('='));
    if (equals == wxNOT_FOUND || text.length() == 1)
        return text;
    const wxString before = text.Left(size_t(equals));
    if (!before.EndsWith(wxT("%")) && !IsName(before))
        return text;
    wxString plain(text);
    plain.insert(size_t(equals), wxT("%"));
    return plain;
}

wxString wbStringLiteral::GetDisplayString(const wxString& text)
{
    if (text.empty())
        return text;
    const int equals = text.Find(wxT('='));
    if (equals == wxNOT_FOUND || text.length() == 1)
        return text;
    if (equals > 0 && text[equals - 1] == '%')
    {
        wxString shown(text);
        shown.erase(equals - 1, 1);
        return shown;
    }
    if (!IsName(text.Left(equals)))
        return text;

    wxString value = text.Mid(equals + 1);
    if (value.StartsWith(wxT("\"")))
    {
        value.erase(0, 1);
        if (value.EndsWith(wxT("\"")))
            value.RemoveLast();
    }
    else if (value.StartsWith(wxT("_")))
    {
        const int open = value.Find(wxT('"'));
        if (open != wxNOT_FOUND)
        {
            value = value.Mid(open + 1);
            const int close = value.Find(wxT('"'), true);
            if (close != wxNOT_FOUND)
                value = value.Left(close);
        }
    }
    return value;
}

wxString wbStringLiteral::EscapeSequences(const wxString& text)
{
    wxString escaped;
    escaped.reserve(text.length() + 8);
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar ch = *it;
        wxString::const_iterator next = it;
        ++next;
        if (ch == '\\')
        {
            if (next != text.end() && (*next == 't' || *next == 'n'))
                escaped += ch;
            else
                escaped += wxT("\\\\");
        }
        else if (ch == '\n' || ch == '\r')
            escaped += wxT("\\n");
        else if (ch == '\t')
            escaped += wxT("\\t");
        else
            escaped += ch;
    }
    return escaped;
}

wxString wbStringLiteral::RunTimeText(const wxString& text)
{
    const wxString escaped = EscapeSequences(ScalarValuesOnly(text));
    wxString result;
    result.reserve(escaped.length());
    for (size_t i = 0; i < escaped.length(); ++i)
    {
        wxUniChar ch = escaped[i];
        // A backslash always starts a pair here: "\\", "\n" or "\t".
        if (ch == '\\' && i + 1 < escaped.length())
        {
            ch = escaped[++i];
            if (ch == 'n')
                ch = '\n';
            else if (ch == 't')
                ch = '\t';
        }
        result += ch;
    }
    return result;
}

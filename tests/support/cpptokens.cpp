#include "support/cpptokens.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace fwtest
{
namespace
{
bool IsIdentifierStart(char ch)
{
    return std::isalpha(static_cast<unsigned char>(ch)) || ch == '_' || static_cast<unsigned char>(ch) >= 0x80;
}

bool IsIdentifierChar(char ch)
{
    return IsIdentifierStart(ch) || std::isdigit(static_cast<unsigned char>(ch));
}

// Translation phase 2: a backslash at the end of a line joins it to the
// next (outside raw strings, which this reader of generated code does not
// expect to hold one).
std::string JoinedLines(const std::string& source)
{
    std::string out;
    out.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i)
    {
        if (source[i] == '\\')
        {
            size_t next = i + 1;
            if (next < source.size() && source[next] == '\r')
                ++next;
            if (next < source.size() && source[next] == '\n')
            {
                i = next;
                continue;
            }
        }
        out += source[i];
    }
    return out;
}

// The end of a quoted literal that opens at the quote: the index after its
// closing quote, or the end of the line when it has none (the compiler
// refuses such a literal; for this reader the rest of the line is its).
size_t QuotedEnd(const std::string& text, size_t quote)
{
    const char close = text[quote];
    size_t i = quote + 1;
    while (i < text.size() && text[i] != close && text[i] != '\n')
        i += text[i] == '\\' ? 2 : 1;
    return std::min(text.size(), i + 1);
}

// A raw string R"delim( ... )delim" opening at the quote.
size_t RawEnd(const std::string& text, size_t quote)
{
    const size_t open = text.find('(', quote);
    if (open == std::string::npos)
        return text.size();
    const std::string close = ")" + text.substr(quote + 1, open - quote - 1) + "\"";
    const size_t end = text.find(close, open);
    return end == std::string::npos ? text.size() : end + close.size();
}
}  // namespace

std::vector<std::string> CppCodeIdentifiers(const std::string& source)
{
    const std::string text = JoinedLines(source);
    std::vector<std::string> names;
    bool lineStart = true;       // only blanks since the line began
    bool includeLine = false;    // after "#include" on this line
    size_t i = 0;
    while (i < text.size())
    {
        const char ch = text[i];
        if (ch == '\n')
        {
            lineStart = true;
            includeLine = false;
            ++i;
            continue;
        }
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v')
        {
            ++i;
            continue;
        }
        if (ch == '/' && i + 1 < text.size() && text[i + 1] == '/')
        {
            const size_t end = text.find('\n', i);
            i = end == std::string::npos ? text.size() : end;
            continue;
        }
        if (ch == '/' && i + 1 < text.size() && text[i + 1] == '*')
        {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
            continue;
        }
        const bool wasLineStart = lineStart;
        lineStart = false;
        if (ch == '"' || ch == '\'')
        {
            i = QuotedEnd(text, i);
            continue;
        }
        if (includeLine && ch == '<')
        {
            const size_t end = text.find_first_of(">\n", i);
            i = end == std::string::npos || text[end] == '\n' ? (end == std::string::npos ? text.size() : end)
                                                              : end + 1;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(ch)) ||
            (ch == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))))
        {
            // A preprocessing number: digits, letters, points, digit
            // separators and signs after an exponent.
            ++i;
            while (i < text.size())
            {
                const char c = text[i];
                if ((c == '+' || c == '-') && std::string("eEpP").find(text[i - 1]) != std::string::npos)
                    ++i;
                else if (IsIdentifierChar(c) || c == '.' || c == '\'')
                    ++i;
                else
                    break;
            }
            continue;
        }
        if (IsIdentifierStart(ch))
        {
            size_t end = i;
            while (end < text.size() && IsIdentifierChar(text[end]))
                ++end;
            const std::string word = text.substr(i, end - i);
            // An encoding prefix and a raw string's R belong to the literal.
            if (end < text.size() && (text[end] == '"' || text[end] == '\''))
            {
                static const char* const kPrefixes[] = {"L", "u", "U", "u8"};
                static const char* const kRawPrefixes[] = {"R", "LR", "uR", "UR", "u8R"};
                bool literal = false;
                for (const char* prefix : kRawPrefixes)
                    if (word == prefix && text[end] == '"')
                    {
                        i = RawEnd(text, end);
                        literal = true;
                    }
                for (const char* prefix : kPrefixes)
                    if (!literal && word == prefix)
                    {
                        i = QuotedEnd(text, end);
                        literal = true;
                    }
                if (literal)
                    continue;
            }
            names.push_back(word);
            i = end;
            continue;
        }
        if (ch == '#' && wasLineStart)
        {
            // A directive: "include" names a header, which is no code.
            size_t at = i + 1;
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
                ++at;
            if (text.compare(at, 7, "include") == 0)
                includeLine = true;
        }
        ++i;
    }
    return names;
}

bool CppCodeHasIdentifier(const std::string& source, const std::string& identifier)
{
    const std::vector<std::string> names = CppCodeIdentifiers(source);
    return std::find(names.begin(), names.end(), identifier) != names.end();
}

std::string WithTrigraphsReplaced(const std::string& source)
{
    static const char kFrom[] = "=/'()!<>-";
    static const char kTo[] = "#\\^[]|{}~";
    std::string out;
    out.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i)
    {
        if (source[i] == '?' && i + 2 < source.size() && source[i + 1] == '?' && source[i + 2] != '\0')
            if (const char* at = std::strchr(kFrom, source[i + 2]))
            {
                out += kTo[at - kFrom];
                i += 2;
                continue;
            }
        out += source[i];
    }
    return out;
}

}  // namespace fwtest

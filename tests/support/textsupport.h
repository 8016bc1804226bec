// Texts between the toolkit's strings and the UTF-8 bytes tests write them as.
#pragma once

#include <wx/string.h>
#include <map>
#include <string>
#include <vector>

namespace fwtest
{

// The text as UTF-8 bytes.
inline std::string Utf8(const wxString& s)
{
    return std::string(s.utf8_str());
}

// A text written in the source as UTF-8.
inline wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// The text in UTF-16 (unit 2) or UTF-32 (unit 4), little- or big-endian,
// without a byte-order mark; a code past U+FFFF becomes a surrogate pair in
// UTF-16.
inline std::string EncodedText(const std::u32string& text, int unit, bool bigEndian)
{
    std::string bytes;
    auto put = [&](unsigned long code) {
        for (int i = 0; i < unit; ++i)
        {
            const int shift = 8 * (bigEndian ? unit - 1 - i : i);
            bytes += static_cast<char>((code >> shift) & 0xff);
        }
    };
    for (const char32_t c : text)
    {
        if (unit == 2 && c > 0xffff)
        {
            put(0xd800 + ((c - 0x10000) >> 10));
            put(0xdc00 + ((c - 0x10000) & 0x3ff));
        }
        else
            put(c);
    }
    return bytes;
}

// A template text with each "$NAME$" place replaced by its value.
inline std::string FillPlaces(std::string text, const std::map<std::string, std::string>& values)
{
    for (const auto& value : values)
    {
        const std::string key = "$" + value.first + "$";
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        {
            text.replace(at, key.size(), value.second);
            at += value.second.size();
        }
    }
    return text;
}

// Where two texts part, with a little of both around it (the whole texts
// would drown the report); empty when they are equal.
inline std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    if (at == expected.size() && at == actual.size())
        return std::string();
    size_t from = at > 60 ? at - 60 : 0;
    return "at byte " + std::to_string(at) + "\nexpected: ..." + expected.substr(from, 160) +
           "\nactual:   ..." + actual.substr(from, 160);
}

// The text's lines, without their line ends (no empty line after the last
// line end).
inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace fwtest

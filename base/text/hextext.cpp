/*
 * Turns numbers and text into hexadecimal digits and back. PercentEncodeText and HexDigits4 share
 * AppendHexByte, which writes one byte as two digits, while HexToInt goes the other way through
 * the pair and digit helpers. The random identifiers are strung together from HexDigits4 groups,
 * each fed by one 16-bit draw from a generator that lives as long as the program.
 */
#include "base/text/hextext.h"

#include <wx/wxcrt.h>

#include <random>

namespace
{
const char g_hexDigits[] = "0123456789ABCDEF";

// The mask folds lower case onto upper: "a" is 97 - 55 = 42, and 42 & 15 = 10. A character that is
// no digit is not refused but still gives some value from 0 to 15.
int HexDigitValue(wxUniChar ch)
{
    const int code = static_cast<int>(ch.GetValue());
    return (code >= 65 ? code - 55 : code - 48) & 0x0F;
}

int HexPairValue(wxUniChar high, wxUniChar low)
{
    return HexDigitValue(high) * 16 + HexDigitValue(low);
}

void AppendHexByte(wxString& text, unsigned int byte)
{
    text += g_hexDigits[(byte >> 4) & 0x0F];
    text += g_hexDigits[byte & 0x0F];
}

void AppendWideUnit(wxString& text, unsigned int unit)
{
    text += "%E2";
    AppendHexByte(text, (unit >> 8) & 0xFF);
    AppendHexByte(text, unit & 0xFF);
}

// Random identifiers must differ from run to run, so the generator is
// seeded once from the system's entropy source.
unsigned int RandomValue16()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator() & 0xFFFF;
}
}  // namespace

int HexToInt(const wxString& text)
{
    wxString digits(text);
    // An odd length gets a leading zero so that whole pairs remain: "1FF" becomes "01FF", which is
    // 1 * 256 + 255 = 511.
    if (digits.length() == 1 || digits.length() == 3)
        digits.Prepend("0");
    if (digits.length() == 2)
        return HexPairValue(digits[0], digits[1]);
    if (digits.length() == 4)
        return HexPairValue(digits[0], digits[1]) * 256 + HexPairValue(digits[2], digits[3]);
    return 0;
}

wxString HexDigits4(int value)
{
    wxString text;
    // Bits above the low sixteen are dropped: 65536 gives "0000" and -1 gives "FFFF".
    AppendHexByte(text, (static_cast<unsigned int>(value) >> 8) & 0xFF);
    AppendHexByte(text, static_cast<unsigned int>(value) & 0xFF);
    return text;
}

wxString EscapeURL(const wxString& text)
{
    // "%" first, so that no escape is escaped again.
    static const char* const escapes[][2] = {
        {"%", "%25"}, {"#", "%23"}, {":", "%3A"}, {"&", "%26"}, {"!", "%21"},
        {"$", "%24"}, {"'", "%27"}, {"(", "%28"}, {")", "%29"}, {"*", "%2A"},
        {"+", "%2B"}, {",", "%2C"}, {"/", "%2F"}, {";", "%3B"}, {"=", "%3D"},
        {"?", "%3F"}, {"@", "%40"}, {"[", "%5B"}, {"]", "%5D"}, {"\"", "%22"}};
    wxString escaped(text);
    for (const auto& escape : escapes)
        escaped.Replace(escape[0], escape[1]);
    return escaped;
}

wxString PercentEncodeText(const wxString& text)
{
    wxString encoded;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const unsigned int code = (*it).GetValue();
        if (code < 256)
        {
            if (wxIsalnum(static_cast<wchar_t>(code)))
                encoded += *it;
            else
            {
                encoded += '%';
                AppendHexByte(encoded, code);
            }
        }
        else if (code <= 0xFFFF)
            AppendWideUnit(encoded, code);
        else
        {
            // Beyond the 16-bit plane: its two UTF-16 units, one after the other.
            AppendWideUnit(encoded, 0xD800 + ((code - 0x10000) >> 10));
            // For 0x1F600 the remainder is 0xF600: its upper bits 0x3D give D83D and its low ten
            // bits 0x200 give DE00, hence "%E2D83D%E2DE00".
            AppendWideUnit(encoded, 0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return encoded;
}

wxString MakeRandomHex(int count)
{
    wxString text;
    for (int i = 0; i < count; ++i)
        text += HexDigits4(RandomValue16());
    return text;
}

wxString MakeRandomUUID()
{
    wxString uuid;
    uuid << HexDigits4(RandomValue16()) << HexDigits4(RandomValue16()) << "-";
    uuid << HexDigits4(RandomValue16()) << "-";
    uuid << HexDigits4((RandomValue16() & 0x0FFF) + 0x4000) << "-";   // version 4
    // The remainder is at most 0x3FFE, so the group lies between 8000 and BFFE and its first digit
    // is 8, 9, A or B.
    uuid << HexDigits4(0x8000 + RandomValue16() % 0x3FFF) << "-";      // RFC 4122 variant
    uuid << HexDigits4(RandomValue16()) << HexDigits4(RandomValue16())
         << HexDigits4(RandomValue16());
    return uuid.Lower();
}

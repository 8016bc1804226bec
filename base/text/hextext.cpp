#include "base/text/hextext.h"

#include <wx/wxcrt.h>

#include <random>

namespace
{
const char g_hexDigits[] = "0123456789ABCDEF";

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
    AppendHexByte(text, (static_cast<unsigned int>(value) >> 8) & 0xFF);
    AppendHexByte(text, static_cast<unsigned int>(value) & 0xFF);
    return text;
}

wxString MakeRandomHex(int count)
{
    wxString text;
    for (int i = 0; i < count; ++i)
        text += HexDigits4(RandomValue16());
    return text;
}

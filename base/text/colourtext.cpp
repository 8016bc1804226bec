/*
 * Converts colours between hexadecimal text, a packed integer and hue, saturation and lightness. A
 * wxHSLColour holds the same colour twice, as the RGB channels of its base class and as three
 * whole-number fields, hue in degrees and the others in percent. Changes to the fields go through
 * UpdateFromHSL, which rewrites the channels; UpdateFromRGB works the other way. Both directions
 * cut fractions off, so a round trip may shift a channel slightly.
 */
#include "base/text/colourtext.h"

#include <algorithm>

namespace
{
const char kHexDigits[] = "0123456789ABCDEF";

// The hue offsets of the red and blue channels, a third of the wheel as the
// colour texts of older projects were computed with.
const double kThird = 0.33333;
const double kTwoThirds = 0.66666;

// The mask makes lower case work without a test: 'a' is 97, less 55 is 42, and its low four bits
// are 10, as for 'A'. Other characters are not rejected but still give some value from 0 to 15.
int HexValue(wxUniChar ch)
{
    const int code = static_cast<int>(ch.GetValue());
    return (code >= 'A' ? code - 55 : code - 48) & 0x0F;
}

void AppendHexPair(wxString& text, unsigned char value)
{
    text += kHexDigits[value / 16];
    text += kHexDigits[value % 16];
}

// One channel as a function of its place t on the wheel, from 0 to 1: it climbs from p to q over
// the first sixth, stays at q up to a half, falls back to p by two thirds and stays there.
double HueComponent(double p, double q, double t)
{
    if (6 * t < 1)
        return p + (q - p) * 6 * t;
    if (2 * t < 1)
        return q;
    if (3 * t < 2)
        return p + (q - p) * (kTwoThirds - t) * 6;
    return p;
}

// Expects 0 to 100 and cuts the fraction off: 50 gives 127.5 and so 127, 100 gives 255.
unsigned char PercentToByte(int percent)
{
    return static_cast<unsigned char>(static_cast<int>(percent / 100.0 * 255) & 0xFF);
}

unsigned int LightenValue(unsigned int lightness, unsigned int amount)
{
    // An unsigned sum that overflows wraps to less than lightness, which the second test catches.
    const unsigned int sum = lightness + amount;
    return sum > 100 || sum < lightness ? 100 : sum;
}

unsigned int DarkenValue(unsigned int lightness, unsigned int amount)
{
    return amount < lightness ? lightness - amount : 0;
}

unsigned int ClampPercent(double value)
{
    // Negative values have to go before the cast, which is undefined for a negative double that
    // does not truncate to zero.
    if (value <= 0)
        return 0;
    return std::min(100u, static_cast<unsigned int>(value));
}
}  // namespace

wxString ColourToHex(const wxColour& colour)
{
    wxString text;
    if (!colour.IsOk())
        return text;
    AppendHexPair(text, colour.Red());
    AppendHexPair(text, colour.Green());
    AppendHexPair(text, colour.Blue());
    return text;
}

// The "#" is optional and anything after six digits is ignored. A shorter text gives an invalid
// colour, which callers can tell by IsOk.
wxColour HexToColour(const wxString& input)
{
    const wxString text = input.StartsWith("#") ? input.Mid(1) : input;
    if (text.length() < 6)
        return wxColour();
    auto pair = [&text](size_t pos) {
        return static_cast<unsigned char>(HexValue(text[pos]) * 16 + HexValue(text[pos + 1]));
    };
    return wxColour(pair(0), pair(2), pair(4), wxALPHA_OPAQUE);
}

unsigned char PackedRed(wbPackedColour packed)
{
    return static_cast<unsigned char>((packed >> 16) & 0xFF);
}

unsigned char PackedGreen(wbPackedColour packed)
{
    return static_cast<unsigned char>((packed >> 8) & 0xFF);
}

unsigned char PackedBlue(wbPackedColour packed)
{
    return static_cast<unsigned char>(packed & 0xFF);
}

// Red lands in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, where the Packed readers look
// for them: 255, 128, 0 gives 0xFF8000.
wbPackedColour PackRGB(unsigned char red, unsigned char green, unsigned char blue)
{
    return static_cast<wbPackedColour>(red) * 65536 + static_cast<wbPackedColour>(green) * 256 +
           blue;
}

wxHSLColour::wxHSLColour(const wxColour& colour) : wxColour(colour)
{
    UpdateFromRGB();
}

bool wxHSLColour::SetHSL(unsigned int hue, unsigned int saturation, unsigned int lightness)
{
    m_hue = hue;
    m_saturation = saturation;
    m_lightness = lightness;
    return UpdateFromHSL();
}

bool wxHSLColour::GetHSL(unsigned int& hue, unsigned int& saturation,
                         unsigned int& lightness) const
{
    // These are the stored fields, not values worked out again from the channels, so what SetHSL
    // was given comes back without rounding.
    hue = m_hue;
    saturation = m_saturation;
    lightness = m_lightness;
    return true;
}

bool wxHSLColour::UpdateFromHSL()
{
    const wbPackedColour packed = HSLToRGB(m_hue, m_saturation, m_lightness);
    // Alpha is set to opaque each time, so changing the lightness drops any transparency the
    // colour had.
    Set(PackedRed(packed), PackedGreen(packed), PackedBlue(packed), wxALPHA_OPAQUE);
    return true;
}

bool wxHSLColour::UpdateFromRGB()
{
    if (!IsOk())
        return false;
    RGBToHSL(PackRGB(Red(), Green(), Blue()), m_hue, m_saturation, m_lightness);
    return true;
}

// Works from the stored fields, so hue and saturation survive even black: Darken(100) followed by
// Lighten(50) brings the tint back at lightness 50.
bool wxHSLColour::Lighten(unsigned int amount)
{
    m_lightness = LightenValue(m_lightness, amount);
    return UpdateFromHSL();
}

bool wxHSLColour::Darken(unsigned int amount)
{
    m_lightness = DarkenValue(m_lightness, amount);
    return UpdateFromHSL();
}

bool wxHSLColour::BlendLightness(float percent)
{
    // Moves towards white as percent falls: at lightness 50, 100 keeps 50, 80 gives 20 + 40 = 60,
    // and 0 gives 100.
    m_lightness = ClampPercent(100.0 - percent + percent / 100.0 * m_lightness);
    return UpdateFromHSL();
}

bool wxHSLColour::ScaleLightness(float percent)
{
    m_lightness = ClampPercent(percent / 100.0 * m_lightness);
    return UpdateFromHSL();
}

void wxHSLColour::RGBToHSL(wbPackedColour packed, unsigned int& hue, unsigned int& saturation,
                           unsigned int& lightness)
{
    const double r = PackedRed(packed) / 255.0;
    const double g = PackedGreen(packed) / 255.0;
    const double b = PackedBlue(packed) / 255.0;
    const double max = std::max(r, std::max(g, b));
    const double min = std::min(r, std::min(g, b));
    const double l = (max + min) * 0.5;
    double h = 0, s = 0;
    // Greys skip this block and keep hue and saturation 0, which also avoids dividing by a zero
    // difference.
    if (max != min)
    {
        const double d = max - min;
        s = l < 0.5 ? d / (max + min) : d / (2 - max - min);
        if (b == max)
            h = (r - g) / d + 4;
        else if (g == max)
            h = (b - r) / d + 2;
        else
            h = (g - b) / d;
    }
    double degrees = h * 60;
    // Happens when red is largest and blue exceeds green: 255, 0, 128 gives about -30.1 degrees,
    // stored as 329.
    if (degrees < 0)
        degrees += 360;
    hue = static_cast<unsigned int>(degrees);
    saturation = static_cast<unsigned int>(s * 100);
    lightness = static_cast<unsigned int>(l * 100);
}

wbPackedColour wxHSLColour::HSLToRGB(unsigned int hue, unsigned int saturation,
                                     unsigned int lightness)
{
    int red, green, blue;
    if (saturation == 0)
    {
        red = green = blue = static_cast<int>(lightness);
    }
    else
    {
        // The channels come out as whole percents before they become bytes, which limits the
        // precision. Orange 255, 128, 0 reads as hue 30, saturation 100, lightness 50; here q is
        // 1, p is 0 and green is 50 percent, so it returns as 255, 127, 0.
        const double h = hue / 360.0, s = saturation / 100.0, l = lightness / 100.0;
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        double tr = h + kThird;
        if (tr > 1)
            tr -= 1;
        double tb = h - kThird;
        if (tb < 0)
            tb += 1;
        red = static_cast<int>(HueComponent(p, q, tr) * 100);
        green = static_cast<int>(HueComponent(p, q, h) * 100);
        blue = static_cast<int>(HueComponent(p, q, tb) * 100);
    }
    return PackRGB(PercentToByte(red), PercentToByte(green), PercentToByte(blue));
}

// Unlike Lighten, this derives the hue from the packed colour on each call, so a colour once
// darkened to black can only become grey again.
wbPackedColour wxHSLColour::LightenRGB(wbPackedColour packed, unsigned int amount)
{
    unsigned int h, s, l;
    RGBToHSL(packed, h, s, l);
    return HSLToRGB(h, s, LightenValue(l, amount));
}

wbPackedColour wxHSLColour::DarkenRGB(wbPackedColour packed, unsigned int amount)
{
    unsigned int h, s, l;
    RGBToHSL(packed, h, s, l);
    return HSLToRGB(h, s, DarkenValue(l, amount));
}

// Colour texts ("RRGGBB", six hexadecimal digits, no "#") and a colour that
// also carries hue, saturation and lightness for computing shades.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// Six upper-case hexadecimal digits, red, green and blue; empty for a
// colour that is not valid.
wxString ColourToHex(const wxColour& colour);
// Reads "RRGGBB" in either case (a leading "#" is allowed); alpha is
// opaque. A text too short to hold six digits gives an invalid colour.
wxColour HexToColour(const wxString& text);

// A colour packed as 0x00RRGGBB.
typedef wxUint32 wbPackedColour;
unsigned char PackedRed(wbPackedColour packed);
unsigned char PackedGreen(wbPackedColour packed);
unsigned char PackedBlue(wbPackedColour packed);
wbPackedColour PackRGB(unsigned char red, unsigned char green, unsigned char blue);

// A colour with hue (0-359 degrees), saturation and lightness (0-100
// percent) beside its red, green and blue. Hue, saturation and lightness are
// the master values: every change of them recomputes red, green and blue
// (alpha opaque); UpdateFromRGB goes the other way.
class wxHSLColour : public wxColour
{
public:
    wxHSLColour() = default;
    // Takes the colour and fills hue, saturation and lightness from it.
    explicit wxHSLColour(const wxColour& colour);

    bool SetHSL(unsigned int hue, unsigned int saturation, unsigned int lightness);
    bool GetHSL(unsigned int& hue, unsigned int& saturation, unsigned int& lightness) const;
    bool UpdateFromHSL();
    // False for a colour that is not valid (hue, saturation and lightness
    // then stay as they were).
    bool UpdateFromRGB();

    // Lightness up or down by percent points, kept within 0 to 100.
    bool Lighten(unsigned int amount);
    bool Darken(unsigned int amount);
    // Lightness set to 100 - percent + percent/100 * lightness.
    bool BlendLightness(float percent);
    // Lightness set to percent/100 * lightness.
    bool ScaleLightness(float percent);

    unsigned int GetLightness() const { return m_lightness; }

    static void RGBToHSL(wbPackedColour packed, unsigned int& hue, unsigned int& saturation,
                         unsigned int& lightness);
    static wbPackedColour HSLToRGB(unsigned int hue, unsigned int saturation,
                                   unsigned int lightness);
    static wbPackedColour LightenRGB(wbPackedColour packed, unsigned int amount);
    static wbPackedColour DarkenRGB(wbPackedColour packed, unsigned int amount);

private:
    unsigned int m_hue = 0;
    unsigned int m_saturation = 0;
    unsigned int m_lightness = 0;
};

/*
 * Checks the conversions between wxColour, six-digit hex text, packed integers and hue, saturation
 * and lightness. Tables cover the plain conversions; the last test then works on single
 * wxHSLColour objects whose state carries over from step to step, so the order of its lines
 * matters and SetHSL is called to start a new sequence.
 */
#include <gtest/gtest.h>

#include "base/text/colourtext.h"

TEST(ColourText, HexTexts)
{
    const struct
    {
        unsigned char r, g, b;
        const char* hex;
    } cases[] = {{0, 0, 0, "000000"}, {255, 255, 255, "FFFFFF"}, {255, 128, 0, "FF8000"},
                 {128, 128, 128, "808080"}, {1, 35, 69, "012345"}, {171, 205, 239, "ABCDEF"}};
    for (const auto& c : cases)
    {
        const wxColour colour(c.r, c.g, c.b);
        EXPECT_EQ(ColourToHex(colour), c.hex);
        EXPECT_EQ(HexToColour(c.hex), colour) << c.hex;
        EXPECT_EQ(HexToColour(wxString(c.hex).Lower()), colour) << c.hex;
    }
    // A leading # is accepted and the three-digit form is refused. An invalid colour gives empty
    // text, which keeps it apart from black, 000000.
    EXPECT_EQ(HexToColour("#ff8000"), wxColour(255, 128, 0));
    EXPECT_EQ(HexToColour("ff8000").Alpha(), wxALPHA_OPAQUE);
    EXPECT_FALSE(HexToColour("fff").IsOk());
    EXPECT_EQ(ColourToHex(wxColour()), "");
}

// Red takes the highest of the three bytes, so 255, 128, 0 packs to 0xFF8000. wxColour::GetRGB
// puts red in the lowest byte, so the two integers must not be mixed.
TEST(ColourText, PackedColours)
{
    const wbPackedColour packed = PackRGB(255, 128, 0);
    EXPECT_EQ(packed, 0xFF8000u);
    EXPECT_EQ(PackedRed(packed), 255);
    EXPECT_EQ(PackedGreen(packed), 128);
    EXPECT_EQ(PackedBlue(packed), 0);
}

TEST(ColourText, HueSaturationLightness)
{
    const struct
    {
        wbPackedColour rgb;
        unsigned int h, s, l;
    } cases[] = {
        {0xFF0000, 0, 100, 50},   {0x00FF00, 120, 100, 50}, {0x0000FF, 240, 100, 50},
        {0x808080, 0, 0, 50},     {0x000000, 0, 0, 0},      {0xFFFFFF, 0, 0, 100},
        {0xFF00FF, 300, 100, 50},
    };
    for (const auto& c : cases)
    {
        // No row expects 1, so an output that was not written shows up.
        unsigned int h = 1, s = 1, l = 1;
        wxHSLColour::RGBToHSL(c.rgb, h, s, l);
        EXPECT_EQ(h, c.h) << std::hex << c.rgb;
        EXPECT_EQ(s, c.s) << std::hex << c.rgb;
        EXPECT_EQ(l, c.l) << std::hex << c.rgb;
    }
    // Pure red and the primaries convert back exactly; greys follow
    // lightness * 255 / 100, truncated.
    EXPECT_EQ(wxHSLColour::HSLToRGB(0, 100, 50), 0xFF0000u);
    // 50 * 255 / 100 is 127.5, cut to 127. The grey 0x808080 reads as lightness 50 above, so it
    // comes back one step darker.
    EXPECT_EQ(wxHSLColour::HSLToRGB(0, 0, 50), PackRGB(127, 127, 127));
    EXPECT_EQ(wxHSLColour::HSLToRGB(0, 0, 100), 0xFFFFFFu);

    wxHSLColour colour;
    EXPECT_TRUE(colour.SetHSL(0, 100, 80));
    // Lightness stays within 0 to 100: 80 raised by 30 stops at 100, and 20 lowered by 30 stops at
    // 0 where unsigned arithmetic would wrap round.
    EXPECT_TRUE(colour.Lighten(30));
    EXPECT_EQ(colour.GetLightness(), 100u);
    EXPECT_EQ(colour, wxColour(255, 255, 255));
    colour.SetHSL(0, 100, 20);
    colour.Darken(30);
    EXPECT_EQ(colour.GetLightness(), 0u);
    colour.SetHSL(0, 100, 30);
    colour.Darken(30);
    EXPECT_EQ(colour.GetLightness(), 0u);
    EXPECT_EQ(colour, wxColour(0, 0, 0));

    colour.SetHSL(200, 50, 40);
    // A blend of 100 keeps the lightness and 0 goes to full white. ScaleLightness takes a
    // percentage instead: 40 at 50 gives 20, and 20 at 1000 would be 200, so it is held at 100.
    colour.BlendLightness(100);
    EXPECT_EQ(colour.GetLightness(), 40u);
    colour.ScaleLightness(100);
    EXPECT_EQ(colour.GetLightness(), 40u);
    colour.BlendLightness(0);
    EXPECT_EQ(colour.GetLightness(), 100u);
    colour.SetHSL(200, 50, 40);
    colour.ScaleLightness(50);
    EXPECT_EQ(colour.GetLightness(), 20u);
    colour.ScaleLightness(1000);
    EXPECT_EQ(colour.GetLightness(), 100u);

    wxHSLColour fromRed{wxColour(255, 0, 0)};
    unsigned int h, s, l;
    fromRed.GetHSL(h, s, l);
    EXPECT_EQ(h, 0u);
    EXPECT_EQ(s, 100u);
    EXPECT_EQ(l, 50u);

    wxHSLColour invalid;
    invalid.SetHSL(10, 20, 30);
    // Calling the base class's assignment replaces the colour behind the stored hue, saturation
    // and lightness. UpdateFromRGB would bring them in line, but for an invalid colour it must
    // return false and leave the old values.
    invalid.wxColour::operator=(wxColour());
    EXPECT_FALSE(invalid.UpdateFromRGB());
    invalid.GetHSL(h, s, l);
    EXPECT_EQ(h, 10u);
    EXPECT_EQ(l, 30u);

    EXPECT_EQ(wxHSLColour::LightenRGB(0x808080, 100), 0xFFFFFFu);
    EXPECT_EQ(wxHSLColour::DarkenRGB(0xFF0000, 50), 0x000000u);
}

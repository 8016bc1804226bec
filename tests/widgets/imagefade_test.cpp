// Pale copies of colours and bitmaps for disabled buttons.
#include <gtest/gtest.h>

#include "widgets/imagefade.h"

#include <wx/bitmap.h>
#include <wx/image.h>

// Each channel becomes 0.4 of itself plus 0.6 of the target, cut to a whole number: 128 towards
// 255 gives 51.2 + 153 = 204. The result is held within 0 to 255, so a target of 600 turns 100
// into 400 and then 255.
TEST(ImageFade, ColoursMoveTowardsTheTarget)
{
    const struct
    {
        unsigned char in[3];
        int target;
        unsigned char out[3];
    } cases[] = {
        {{0, 0, 0}, 255, {153, 153, 153}},
        {{255, 255, 255}, 255, {255, 255, 255}},
        {{10, 128, 200}, 255, {157, 204, 233}},  // 233: 255 - 22, cut from 233.0
        {{255, 255, 255}, 0, {102, 102, 102}},
        {{1, 2, 3}, 0, {0, 0, 1}},               // 0.4, 0.8, 1.2 cut down
        {{100, 0, 255}, 100, {100, 60, 162}},
        {{100, 100, 100}, 600, {255, 255, 255}},  // kept within the byte
        {{255, 255, 255}, -300, {0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        unsigned char r = c.in[0], g = c.in[1], b = c.in[2];
        // The three channels are changed in place, so copies are passed and the table stays intact
        // for the messages. The casts to int make them print as numbers, not as characters.
        gaFadeColour(r, g, b, c.target);
        EXPECT_EQ(int(r), c.out[0]) << int(c.in[0]) << " to " << c.target;
        EXPECT_EQ(int(g), c.out[1]) << int(c.in[1]) << " to " << c.target;
        EXPECT_EQ(int(b), c.out[2]) << int(c.in[2]) << " to " << c.target;
    }
}

TEST(ImageFade, BitmapsKeepTheirMaskAndAlpha)
{
    // Left half black, right half the mask colour.
    wxImage masked(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            if (x >= 4)
                masked.SetRGB(x, y, 255, 0, 255);
            else
                masked.SetRGB(x, y, 0, 0, 0);
    masked.SetMaskColour(255, 0, 255);
    wxBitmap faded;
    gaFadeBitmap(faded, wxBitmap(masked), 255);
    ASSERT_TRUE(faded.IsOk());
    EXPECT_EQ(faded.GetSize(), wxSize(8, 4));
    EXPECT_NE(faded.GetMask(), nullptr);
    wxImage back = faded.ConvertToImage();
    for (int x = 0; x < 8; ++x)
    {
        // Columns 4 to 7 must still be masked out. Colour is checked only in the visible half,
        // where black has become 0.6 x 255 = 153.
        EXPECT_EQ(back.IsTransparent(x, 1), x >= 4) << x;
        if (x < 4)
        {
            EXPECT_EQ(wxColour(back.GetRed(x, 1), back.GetGreen(x, 1), back.GetBlue(x, 1)),
                      wxColour(153, 153, 153))
                << x;
        }
    }

    wxImage translucent(3, 1);
    // This call creates the alpha channel, which has to exist before single pixels can be given a
    // value.
    translucent.SetAlpha();
    const unsigned char alpha[] = {0, 128, 255};
    for (int x = 0; x < 3; ++x)
    {
        translucent.SetRGB(x, 0, 255, 255, 255);
        translucent.SetAlpha(x, 0, alpha[x]);
    }
    gaFadeBitmap(faded, wxBitmap(translucent), 255);
    back = faded.ConvertToImage();
    ASSERT_TRUE(back.HasAlpha());
    for (int x = 0; x < 3; ++x)
    {
        EXPECT_EQ(back.GetAlpha(x, 0), alpha[x]) << x;
        // Bitmaps may store colour multiplied by alpha, so the colour of a translucent pixel need
        // not come back exactly. Only the opaque one is compared.
        if (alpha[x] == 255)
        {
            EXPECT_EQ(back.GetRed(x, 0), 255) << x;
        }
    }

    // A bitmap without a picture gives one without a picture, quietly.
    faded = wxBitmap(masked);
    // The target holds a valid bitmap beforehand, so the check below shows that the call emptied
    // it.
    gaFadeBitmap(faded, wxNullBitmap, 255);
    EXPECT_FALSE(faded.IsOk());
}

/*
 * Exercises the display scale, the rounding of lengths and the choice of a standard bitmap size.
 * The settings under test are reached through free functions and outlive a single test, so the
 * fixture restores them after each one. UseScale removes the real screen from the calculation,
 * which lets the expected lengths be plain numbers. The size tests go from finding the neighbours
 * of a request in a list to choosing one of them by mode, tolerance and preference.
 */
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcscreen.h>

#include "base/graphics/displayscale.h"
#include "support/arraysupport.h"

namespace
{
// Puts every display setting back to its start-up value after a test.
class DisplayScaleTest : public testing::Test
{
protected:
    // GoogleTest runs this even when a fatal assertion has ended the test body, so a failure does
    // not leak its settings into the next test.
    void TearDown() override
    {
        EnableDisplayScaling(true);
        SetBasePPI(96);
        SetCustomDisplayScale(1.0);
        SetBitmapSizeMode(BitmapSizeAlwaysAvailable);
        SetBitmapSizeTolerance(25);
        SetPreferSmallerBitmapSize(false);
        EnableScaledCheckBoxArt(false);
    }

    // Makes the display scale exactly the given factor whatever the screen's
    // real resolution: the base becomes the screen's own and the factor
    // becomes the custom scale.
    static void UseScale(double scale)
    {
        // With the base equal to the screen's own resolution their ratio is 1, and the custom
        // factor alone remains.
        wxScreenDC dc;
        SetBasePPI(dc.GetPPI().y);
        SetCustomDisplayScale(scale);
    }
};
}  // namespace

TEST_F(DisplayScaleTest, StartsWithTheDocumentedSettings)
{
    EXPECT_TRUE(IsDisplayScalingEnabled());
    EXPECT_EQ(GetBasePPI(), 96);
    EXPECT_EQ(GetBitmapSizeMode(), BitmapSizeAlwaysAvailable);
    EXPECT_EQ(GetBitmapSizeTolerance(), 25);
    EXPECT_FALSE(GetPreferSmallerBitmapSize());
    EXPECT_FALSE(IsScaledCheckBoxArtEnabled());
    // No per-process awareness call exists on this platform; asking for it
    // changes nothing either way.
    EXPECT_FALSE(MakeProcessDPIAware());
    EnableDPIAwareness(true);
    EnableDPIAwareness(false);
    EXPECT_TRUE(IsDisplayScalingEnabled());
}

TEST_F(DisplayScaleTest, SwitchesAndScaledImageNames)
{
    EnableScaledCheckBoxArt(true);
    EXPECT_TRUE(IsScaledCheckBoxArtEnabled());
    EnableScaledCheckBoxArt(false);
    EXPECT_FALSE(IsScaledCheckBoxArtEnabled());

    // No resolution-specific variants are kept: the name comes back and the
    // bitmap is not touched.
    wxBitmap bitmap(3, 2);
    EXPECT_EQ(GetScaledImageName("/p/images/open.png", bitmap), "/p/images/open.png");
    EXPECT_EQ(GetScaledImageName("", bitmap), "");
    EXPECT_EQ(bitmap.GetSize(), wxSize(3, 2));
}

TEST_F(DisplayScaleTest, ScalingOffLeavesEveryLengthAlone)
{
    UseScale(2.0);
    // The custom scale of 2.0 is still set here; the switch has to override it, or 115 would come
    // out as 230.
    EnableDisplayScaling(false);
    EXPECT_EQ(GetDisplayScale(), 1.0);
    EXPECT_EQ(ScaleByDisplay(115), 115);
    EXPECT_EQ(ScaleSizeByDisplay(wxSize(-1, 16)), wxSize(-1, 16));
}

TEST_F(DisplayScaleTest, LengthsRoundHalfAwayFromZero)
{
    struct Case
    {
        double scale;
        int length;
        int expected;
    };
    // 1.25 x 115 is 143.75 and gives 144; 1.25 x 5 is 6.25 and gives 6. The halves are the telling
    // rows: 1.5 x 3 is 4.5 and gives 5, and -4.5 gives -5.
    const Case cases[] = {
        {1.25, 115, 144}, {1.25, 5, 6}, {1.25, -5, -6}, {1.25, 0, 0},
        {1.5, 3, 5},      {1.5, -3, -5}, {1.0, 17, 17},
    };
    for (const Case& c : cases)
    {
        UseScale(c.scale);
        EXPECT_DOUBLE_EQ(GetDisplayScale(), c.scale);
        EXPECT_EQ(ScaleByDisplay(c.length), c.expected) << c.scale << " x " << c.length;
    }
    UseScale(1.25);
    // -1 is the toolkit's mark for an unspecified dimension and has to come out as -1, while 16
    // becomes 20.
    EXPECT_EQ(ScaleSizeByDisplay(wxSize(-1, 16)), wxSize(-1, 20));
    EXPECT_EQ(ScaleSizeByDisplay(wxSize(16, -1)), wxSize(20, -1));
}

TEST_F(DisplayScaleTest, NearestSizesCarryTheirDistanceInPercent)
{
    const wxArrayInt standard = fwtest::Ints({16, 24, 32, 48, 64, 128});
    int lower, lowerPercent, upper, upperPercent;
    // Percentages are taken of the request, not of the size found: (22 - 16) / 22 is 27 percent
    // and (24 - 22) / 22 is 9 percent.
    ASSERT_TRUE(FindNearestSizes(standard, 22, lower, lowerPercent, upper, upperPercent));
    EXPECT_EQ(lower, 16);
    EXPECT_EQ(lowerPercent, 27);
    EXPECT_EQ(upper, 24);
    EXPECT_EQ(upperPercent, 9);

    // An exact match is both the lower and the upper neighbour, at distance 0.
    ASSERT_TRUE(FindNearestSizes(standard, 32, lower, lowerPercent, upper, upperPercent));
    EXPECT_EQ(lower, 32);
    EXPECT_EQ(upper, 32);
    EXPECT_EQ(lowerPercent + upperPercent, 0);

    EXPECT_FALSE(FindNearestSizes(standard, 0, lower, lowerPercent, upper, upperPercent));
    EXPECT_EQ(lower, -1);
    EXPECT_EQ(upper, -1);
    EXPECT_FALSE(FindNearestSizes(wxArrayInt(), 20, lower, lowerPercent, upper, upperPercent));

    // Of repeated sizes the first occurrence is the one reported.
    int lowerIndex, upperIndex;
    ASSERT_TRUE(wbDisplayScaleDetail::FindNearestIndices(fwtest::Ints({24, 16, 24, 16}), 20,
                                                         lowerIndex, lowerPercent, upperIndex,
                                                         upperPercent));
    EXPECT_EQ(lowerIndex, 1);
    EXPECT_EQ(upperIndex, 0);
}

TEST_F(DisplayScaleTest, SizeChoiceFollowsModeToleranceAndPreference)
{
    struct Case
    {
        int request;
        int mode0, mode1, mode2, mode1Smaller, mode5;
    };
    // The standard list with a tolerance of 25 percent.
    const Case cases[] = {
        {16, 16, 16, 16, 16, 16},      {20, 20, 24, 24, 16, 24},
        {22, 22, 24, 24, 16, 24},      {36, 36, 48, 32, 32, 32},
        {100, 100, 128, 128, 64, 100}, {150, 150, 128, 128, 128, 128},
        {200, 200, 128, 200, 128, 200}, {12, 12, 16, 12, 16, 12},
        {0, 0, 0, 0, 0, 0},            {48, 48, 48, 48, 48, 48},
    };
    for (const Case& c : cases)
    {
        const wxSize request(c.request, c.request);
        // The end of each turn leaves the preference on, so it has to be cleared before the next
        // request.
        SetPreferSmallerBitmapSize(false);
        SetBitmapSizeMode(0);
        EXPECT_EQ(ChooseStandardBitmapSize(request).x, c.mode0) << c.request;
        SetBitmapSizeMode(1);
        EXPECT_EQ(ChooseStandardBitmapSize(request).x, c.mode1) << c.request;
        SetBitmapSizeMode(2);
        EXPECT_EQ(ChooseStandardBitmapSize(request).x, c.mode2) << c.request;
        SetBitmapSizeMode(5);
        EXPECT_EQ(ChooseStandardBitmapSize(request).x, c.mode5) << c.request;
        SetBitmapSizeMode(1);
        SetPreferSmallerBitmapSize(true);
        EXPECT_EQ(ChooseStandardBitmapSize(request).x, c.mode1Smaller) << c.request;
    }
}

TEST_F(DisplayScaleTest, OnlyTheWidthOfARequestCounts)
{
    // The width of 20 selects 24 and the result is square; the height of 40 has no influence.
    EXPECT_EQ(ChooseStandardBitmapSize(wxSize(20, 40)), wxSize(24, 24));
    SetBitmapSizeMode(BitmapSizeExact);
    EXPECT_EQ(ChooseStandardBitmapSize(wxSize(20, 40)), wxSize(20, 40));
}

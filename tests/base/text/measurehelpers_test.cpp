/*
 * Checks the rounding, geometry, date and colour helpers against values that can mostly be worked
 * out by hand. Many of them sit on edges where a small change would show: halves, borders, and
 * sizes just over the limit.
 */
#include <gtest/gtest.h>

#include <wx/colour.h>
#include <wx/datetime.h>

#include "base/text/measurehelpers.h"

TEST(MeasureHelpers, Rounding)
{
    EXPECT_DOUBLE_EQ(RoundToDecimals(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1234.5, -1), 1235.0);
    // RoundToDecimals takes halves upwards, so -2.5 gives -2, whereas RoundToInt below goes away
    // from zero and gives -3.
    EXPECT_DOUBLE_EQ(RoundToDecimals(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(3.14159, 2), 3.14);

    const struct
    {
        double x;
        int expected;
    } cases[] = {{0.5, 1}, {-0.5, -1}, {0.49, 0}, {2.5, 3}, {-2.5, -3}, {-0.49, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;
        EXPECT_EQ(RoundFloatToInt(static_cast<float>(c.x)), c.expected) << c.x;
    }
    EXPECT_TRUE(IsWithinTolerance(10, 13, 3));
    EXPECT_FALSE(IsWithinTolerance(10, 13, 2));
}

TEST(MeasureHelpers, RectanglesAndSizes)
{
    const wxRect square(0, 0, 10, 10);
    EXPECT_TRUE(RectContainsPoint(square, wxPoint(9, 9)));
    EXPECT_TRUE(RectContainsPoint(square, wxPoint(0, 0)));
    EXPECT_FALSE(RectContainsPoint(square, wxPoint(10, 10)));
    // From 2 with width 8 the last column is 9, still inside; width 9 would reach column 10.
    EXPECT_TRUE(RectContainsRect(square, wxRect(2, 2, 8, 8)));
    EXPECT_FALSE(RectContainsRect(square, wxRect(2, 2, 9, 8)));
    EXPECT_EQ(RectUnion(square, wxRect(20, 5, 5, 5)), wxRect(0, 0, 25, 10));

    EXPECT_EQ(FitSizeWithin(wxSize(400, 200), wxSize(100, 100)), wxSize(100, 50));
    EXPECT_EQ(FitSizeWithin(wxSize(200, 400), wxSize(100, 100)), wxSize(50, 100));
    EXPECT_EQ(FitSizeWithin(wxSize(80, 60), wxSize(100, 100)), wxSize(80, 60));
    // The result always fits, whichever side is the longer.
    EXPECT_EQ(FitSizeWithin(wxSize(500, 100), wxSize(400, 20)), wxSize(100, 20));
    // Only the height is too large: 40 / 50 = 0.8, and 300 * 0.8 = 240.
    EXPECT_EQ(FitSizeWithin(wxSize(300, 50), wxSize(400, 40)), wxSize(240, 40));
}

TEST(MeasureHelpers, DateTexts)
{
    const wxDateTime when(1, wxDateTime::May, 2024, 14, 30, 5);
    EXPECT_EQ(FormatDateAndTime(when), "2024-05-01 14:30:05");
    EXPECT_EQ(FormatIsoDateTime(when), "2024-05-01T14:30:05");
    wxDateTime utc = when.ToUTC();
    // ToUTC has already shifted the fields, so formatting as Local keeps Format from shifting them
    // again. The expected text follows the machine's own time zone.
    EXPECT_EQ(FormatUtcTimestamp(when), utc.Format("%Y-%m-%dT%H:%M:%SZ", wxDateTime::Local));
}

TEST(MeasureHelpers, LuminanceAndContrast)
{
    EXPECT_DOUBLE_EQ(RelativeLuminance(*wxBLACK), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(*wxWHITE), 1.0);
    // (1 + 0.05) / (0 + 0.05) = 21, and the order of the colours makes no difference.
    EXPECT_NEAR(ContrastRatio(*wxBLACK, *wxWHITE), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(*wxWHITE, *wxBLACK), 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(ContrastRatio(wxColour(120, 30, 200), wxColour(120, 30, 200)), 1.0);
    // Mid grey #777777 against white: the well-known 4.48:1.
    EXPECT_NEAR(ContrastRatio(wxColour(0x77, 0x77, 0x77), *wxWHITE), 4.48, 0.01);
}

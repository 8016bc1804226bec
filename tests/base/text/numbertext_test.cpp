#include <gtest/gtest.h>

#include "base/text/numbertext.h"
#include "support/localesupport.h"

namespace
{
struct DoubleCase
{
    const char* text;
    double value;
};

// Stored numbers as projects, makefiles and custom-control definitions hold
// them.
const DoubleCase kDoubles[] = {
    {"3,25", 3.25},
    {"3.25", 3.25},
    {"1,234.5", 1.5},   // integer part up to the first separator, fraction after the last
    {"12abc", 12},
    {"0.0x5", 0.05},
    {"", 0},
    {"abc", 0},
    {"-1.5", -1.5},
    {"-0.25", -0.25},
    {"-2", -2},
    {"  -0,5", -0.5},
    {"+7.5", 7.5},
    {"1e-05", 1e-05},
    {"1E5", 1e5},
    {"2.5e3", 2500},
    {"2,5E+3", 2500},
    {"-6.02e23", -6.02e23},
    {".5e1", 5},
    {"1.e2", 100},
    {"3e", 3},           // no exponent digits: not an exponent
    {"4e+", 4},
    {"0.1", 0.1},
    {"1.2", 1.2},
    {"123456789.123456789", 123456789.123456789},
    {"1e400", HUGE_VAL},
    {"1e-400", 0},
};

void ExpectDoubles()
{
    for (const DoubleCase& c : kDoubles)
        EXPECT_EQ(StringToDouble(c.text), c.value) << c.text;
}
}  // namespace

TEST(NumberText, StringToDoubleReadsPointsCommasAndExponents)
{
    ExpectDoubles();
}

TEST(NumberText, StringToDoubleIgnoresTheLocale)
{
    fwtest::CommaDecimalLocale locale;
    if (!locale.IsActive())
        GTEST_SKIP() << "no locale with a decimal comma could be found or made";
    // The locale really is in force: the C library now writes a comma.
    ASSERT_EQ(wxString::Format("%.1f", 1.5), "1,5") << locale.Name();
    ExpectDoubles();
}

TEST(NumberText, RomanNumeralsAndLetters)
{
    const struct
    {
        int number;
        const char* roman;
    } romans[] = {{1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {1994, "MCMXCIV"},
                  {3999, "MMMCMXCIX"}, {4000, "MMMM"}, {0, "0"}, {-5, "0"}};
    for (const auto& c : romans)
        EXPECT_EQ(IntToRoman(c.number), c.roman) << c.number;
    EXPECT_EQ(IntToRoman(-1), "");      // releases the table...
    EXPECT_EQ(IntToRoman(1994), "MCMXCIV");   // ...which is built again

    const struct
    {
        int number;
        bool upper;
        const char* letters;
    } letters[] = {{1, false, "a"}, {26, false, "z"}, {27, false, "aa"}, {52, true, "ZZ"},
                   {53, false, "aaa"}, {0, false, ""}, {-3, true, ""}};
    for (const auto& c : letters)
        EXPECT_EQ(IntToLetters(c.number, c.upper), c.letters) << c.number;

    EXPECT_EQ(DecimalCommaToPoint("1,5;2,25"), "1.5;2.25");
}

#include <gtest/gtest.h>

#include <set>

#include "base/text/hextext.h"
#include "support/testsupport.h"

TEST(HexText, ReadAndWriteHexadecimal)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = {{"", 0},   {"12345", 0}, {"A", 10},     {"abc", 2748},
                 {"ff", 255}, {"FF", 255}, {"1234", 4660}, {"0", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(HexToInt(c.text), c.value) << c.text;
    EXPECT_EQ(HexDigits4(255), "00FF");
    EXPECT_EQ(HexDigits4(4660), "1234");
    EXPECT_EQ(HexDigits4(65535), "FFFF");
}

TEST(HexText, RandomHexDiffersBetweenCalls)
{
    EXPECT_EQ(MakeRandomHex(0), "");
    EXPECT_EQ(MakeRandomHex(-3), "");
    const wxString hex = MakeRandomHex(3);
    EXPECT_EQ(hex.length(), 12u);
    EXPECT_EQ(hex, hex.Upper());
    std::set<wxString> seen;
    for (int i = 0; i < 50; ++i)
        seen.insert(MakeRandomHex(4));
    EXPECT_EQ(seen.size(), 50u);
}

#include <gtest/gtest.h>

#include "base/text/texthelpers.h"

namespace
{
struct TextCase
{
    const char* input;
    const char* expected;
};
}  // namespace

TEST(TextHelpers, EscapeHtmlTextEscapesAmpersandFirst)
{
    const TextCase cases[] = {
        {"a < b > c", "a &lt; b &gt; c"},
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"&amp;", "&amp;amp;"},
        {"\"quoted\" 'x' _y_", "\"quoted\" 'x' _y_"},
        {"", ""},
    };
    for (const TextCase& c : cases)
    {
        wxString text(c.input);
        EscapeHtmlText(text);
        EXPECT_EQ(text, c.expected) << c.input;
    }
}

TEST(TextHelpers, PickingParts)
{
    EXPECT_EQ(FirstChar(""), wxUniChar(0));
    EXPECT_EQ(FirstChar("xy"), wxUniChar('x'));
    EXPECT_EQ(CountChar("a.b.c", '.'), 2);

    EXPECT_EQ(FindFrom("abcabc", 1, "abc"), 3);
    EXPECT_EQ(FindFrom("abcabc", 0, "abc"), 0);
    EXPECT_EQ(FindFrom("abc", 0, "abc"), 0);   // a match ending on the last character counts
    EXPECT_EQ(FindFrom("abc", 3, "c"), -1);
    EXPECT_EQ(FindFrom("abc", -1, "a"), -1);
    EXPECT_EQ(FindFrom("abc", 1, "x"), -1);

    EXPECT_EQ(BeforeFirstOrAll("a/b/c", '/'), "a");
    EXPECT_EQ(BeforeLastOrAll("a/b/c", '/'), "a/b");
    EXPECT_EQ(AfterFirstOrAll("a/b/c", '/'), "b/c");
    EXPECT_EQ(AfterLastOrAll("a/b/c", '/'), "c");
    EXPECT_EQ(BeforeFirstOrAll("abc", '/'), "abc");
    EXPECT_EQ(BeforeLastOrAll("abc", '/'), "abc");
    EXPECT_EQ(AfterFirstOrAll("abc", '/'), "abc");
    EXPECT_EQ(AfterLastOrAll("abc", '/'), "abc");

    const TextCase zeros[] = {{"007", "7"}, {"000", ""}, {"100", "100"}, {"", ""}};
    for (const TextCase& c : zeros)
    {
        wxString text(c.input);
        StripLeadingZeros(text);
        EXPECT_EQ(text, c.expected) << c.input;
    }
}

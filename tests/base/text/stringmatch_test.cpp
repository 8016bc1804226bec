/*
 * Exercises wxStringMatch, which splits a list of wildcard patterns at its separators and tells
 * whether a text fits one of them. The first test runs a table of sets over single texts; the
 * second follows sets through lookup, copying and clearing. Matching is case sensitive, and
 * negation or trimming takes effect when it is asked for at construction.
 */
#include <gtest/gtest.h>

#include "base/text/stringmatch.h"

TEST(StringMatch, PatternSetsMatchTexts)
{
    struct Case
    {
        wxStringMatch set;
        const char* text;
        bool matches;
    };
    // With wxSTRINGMATCH_NEGATE a leading ! turns the answer round, so a.txt passes !*.bak;
    // without the flag it is an ordinary character and !a.bak passes. An empty piece, as in |*.h,
    // matches the empty text, yet an empty list does not.
    const Case cases[] = {
        {wxStringMatch("*.cpp|*.h"), "main.cpp", true},
        {wxStringMatch("*.cpp|*.h"), "main.h", true},
        {wxStringMatch("*.cpp|*.h"), "main.hpp", false},
        {wxStringMatch("*.cpp|*.h"), "MAIN.CPP", false},
        {wxStringMatch("!*.bak", wxSTRINGMATCH_NEGATE), "a.txt", true},
        {wxStringMatch("!*.bak", wxSTRINGMATCH_NEGATE), "a.bak", false},
        {wxStringMatch("!*.bak", 0), "a.bak", false},
        {wxStringMatch("!*.bak", 0), "!a.bak", true},
        {wxStringMatch("!*.bak", "|", true), "a.txt", false},
        {wxStringMatch("|*.h"), "", true},
        {wxStringMatch("|*.h"), "x", false},
        {wxStringMatch(""), "", false},
        {wxStringMatch(" *.cpp | *.h "), "x.h", false},
        {wxStringMatch(" *.cpp | *.h ", "|", true), "x.h", true},
        {wxStringMatch(" *.cpp | *.h ", wxSTRINGMATCH_TRIM), "x.h", true},
        {wxStringMatch("a\\*"), "a*", true},
        {wxStringMatch("a\\*"), "ab", false},
        {wxStringMatch("a*"), "a*", true},
        {wxStringMatch("a*"), "ab", true},
        {wxStringMatch("a\\?c"), "a?c", true},
        {wxStringMatch("a\\?c"), "abc", false},
        {wxStringMatch("*.cpp;*.h", ";"), "x.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.set.Matches(c.text), c.matches)
            << c.text << " against " << wxJoin(c.set.GetPatterns(), '|');
}

TEST(StringMatch, FindMatchGivesTheIndexAndRebuildingKeepsSettings)
{
    wxStringMatch set("*.cpp|*.h");
    int index = 99;
    EXPECT_TRUE(set.FindMatch("b.h", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(set.FindMatch("b.txt", index));
    EXPECT_EQ(index, -1);

    wxStringMatch negated("!*.o;*.a", wxSTRINGMATCH_NEGATE, ";");
    EXPECT_TRUE(negated.IsNegated());
    ASSERT_EQ(negated.GetPatterns().size(), 2u);

    wxStringMatch copy("x", "/");
    // Copy takes over the patterns already split at ; together with the negation, but the target
    // keeps its own separator.
    copy.Copy(negated);
    EXPECT_EQ(copy.GetSeparators(), "/");
    EXPECT_TRUE(copy.IsNegated());
    EXPECT_FALSE(copy.Matches("lib.a"));
    EXPECT_TRUE(copy.Matches("main.c"));

    // Clear drops the patterns and the negated state, while the flags stay for the next list.
    copy.Clear();
    EXPECT_TRUE(copy.GetPatterns().empty());
    EXPECT_FALSE(copy.IsNegated());
    EXPECT_EQ(copy.GetFlags(), wxSTRINGMATCH_NEGATE);
}

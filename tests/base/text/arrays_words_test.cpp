/*
 * Pins down the small text helpers: splitting, merging and comparing arrays, trimming, capitals
 * and initials, whole-word search and wildcard matching. Most checks are single calls on literals,
 * and the search and wildcard rules are tables of cases run in a loop. Several helpers change
 * their argument in place, so those tests look at the variable afterwards.
 */
#include <gtest/gtest.h>

#include "base/text/arrays.h"
#include "base/text/wordhelpers.h"
#include "support/arraysupport.h"

namespace
{
using fwtest::Ints;
using fwtest::Strings;
}  // namespace

TEST(Arrays, SplittingAndMerging)
{
    // A comma pair keeps its empty field, but a run of blanks counts as one separator, and a
    // separator at the very end adds no empty entry.
    EXPECT_EQ(SplitToTrimmedArrayString("a, b,,c", ","), Strings({"a", "b", "", "c"}));
    EXPECT_EQ(SplitToTrimmedArrayString("one    two", " \t"), Strings({"one", "two"}));
    EXPECT_EQ(SplitToTrimmedArrayString("*.cpp ; *.h ;", ";"), Strings({"*.cpp", "*.h"}));

    wxArrayString a = Strings({"x"});
    // The added list is checked against itself too, so its second "y" is dropped along with the
    // "x" already present.
    AddUniqueStrings(a, Strings({"y", "x", "y"}));
    EXPECT_EQ(a, Strings({"x", "y"}));

    // Case counts here, so "A" and "a" both stay, each at its first position.
    wxArrayString d = Strings({"A", "a", "b", "A", "a"});
    RemoveDuplicateStrings(d);
    EXPECT_EQ(d, Strings({"A", "a", "b"}));

    wxArrayString e = Strings({"1"});
    AppendStrings(e, Strings({"1", "2"}));
    EXPECT_EQ(e, Strings({"1", "1", "2"}));

    EXPECT_EQ(ReversedStrings(Strings({"a", "b", "c"})), Strings({"c", "b", "a"}));
    EXPECT_EQ(ReversedStrings(Strings({})), Strings({}));

    // Both "abc" and "Abc" match without case; the first one, at index 1, is reported.
    EXPECT_EQ(IndexOfStringNoCase(Strings({"x", "abc", "Abc"}), "ABC"), 1);
    EXPECT_EQ(IndexOfStringNoCase(Strings({"x"}), "y"), -1);
}

TEST(Arrays, IntegerArrays)
{
    EXPECT_TRUE(IntArraysEqual(Ints({}), Ints({})));
    EXPECT_TRUE(IntArraysEqual(Ints({1, 2}), Ints({1, 2})));
    EXPECT_FALSE(IntArraysEqual(Ints({1, 2}), Ints({2, 1})));
    EXPECT_FALSE(IntArraysEqual(Ints({1}), Ints({1, 1})));
    EXPECT_EQ(IntArrayToStrings(Ints({-5, 0, 42})), Strings({"-5", "0", "42"}));
    // Only the number at the start is read: "12abc" gives 12, a leading blank is allowed, and text
    // without a leading number gives 0.
    EXPECT_TRUE(IntArraysEqual(StringsToIntArray(Strings({"12abc", "", " -3", "x9"})),
                               Ints({12, 0, -3, 0})));
}

TEST(WordHelpers, Trimming)
{
    const wxString mixed = "\r\n x \t";
    EXPECT_EQ(StripWhitespace(mixed, wbTEXT_BOTH), "x");
    // The extra flag limits trimming to line ends: the leading CR LF goes, while the blanks and
    // the tab stay.
    EXPECT_EQ(StripWhitespace(mixed, wbTEXT_BOTH, true), " x \t");
    EXPECT_EQ(StripWhitespace(mixed, wbTEXT_START), "x \t");
    EXPECT_EQ(StripWhitespace(mixed, wbTEXT_END), "\r\n x");
    EXPECT_EQ(StripWhitespace(" \t\r\n", wbTEXT_BOTH), "");
    // Character 160, the no-break space, counts as whitespace as well.
    EXPECT_EQ(StripWhitespace(wxString(wxUniChar(160)) + "y", wbTEXT_START), "y");

    wxString text = " \tcore\n\r";
    // The part cut from the end comes first in the result, followed by the part cut from the
    // start.
    EXPECT_EQ(SplitOffWhitespace(text, wbTEXT_BOTH), "\n\r \t");
    EXPECT_EQ(text, "core");
    text = "core";
    EXPECT_EQ(SplitOffWhitespace(text, wbTEXT_BOTH), "");
    EXPECT_EQ(text, "core");
    text = "  core  ";
    EXPECT_EQ(SplitOffWhitespace(text, wbTEXT_END), "  ");
    EXPECT_EQ(text, "  core");

    const wxString gs(wxUniChar(29));
    // Each whitespace character becomes one blank, including 29 and 160.
    EXPECT_EQ(WhitespaceToBlanks("a\rb\nc\td" + gs + "e" + wxString(wxUniChar(160)) + "f"),
              "a b c d e f");
    text = "a" + gs + "b" + gs;
    RemoveGroupSeparators(text);
    EXPECT_EQ(text, "ab");
    // Pairs are taken from the left, so three hyphens become a blank and one remaining hyphen.
    EXPECT_EQ(ReplaceDoubleHyphens("a--b---c"), "a b -c");
}

TEST(WordHelpers, CaseAndInitials)
{
    EXPECT_EQ(CapitaliseFirst(""), "");
    EXPECT_EQ(CapitaliseFirst("hello World"), "Hello World");
    // A blank, a hyphen or a slash starts a new word, but an apostrophe does not. The other
    // letters are lowered, as the next line shows.
    EXPECT_EQ(CapitaliseWords("o'neil-smith/jones x"), "O'neil-Smith/Jones X");
    EXPECT_EQ(CapitaliseWords("HELLO wORLD"), "Hello World");
    EXPECT_EQ(MakeInitials("hello brave new world"), "HBNW");
    // A digit can be an initial and repeated blanks add nothing, but a word that starts with a
    // hyphen gives none.
    EXPECT_EQ(MakeInitials("2nd   try"), "2T");
    EXPECT_EQ(MakeInitials(" -dash word"), "W");
}

TEST(WordHelpers, WholeWordSearch)
{
    const struct
    {
        const char* text;
        const char* word;
        bool wholeWord;
        bool found;
        int position;
    } cases[] = {
        {"concat cat", "cat", true, true, 7},
        {"concatenate", "cat", true, false, -1},
        {"concatenate", "cat", false, true, 3},
        {"aab ab", "ab", true, true, 4},
        {"my_cat", "cat", true, true, 3},
        {"cat", "cat", true, true, 0},
        {"", "cat", false, false, -1},
    };
    for (const auto& c : cases)
    {
        // The odd starting value proves that a failed search writes -1. In "concat cat" the hit at
        // 3 follows a letter, so the search goes on to 7; an underscore does not join words, so
        // "my_cat" matches at 3.
        int position = 99;
        EXPECT_EQ(FindWholeWord(c.text, c.word, c.wholeWord, &position), c.found) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
    }
    int position = 0;
    EXPECT_TRUE(FindWord("Concat CAT", "cat", true, false, &position));
    EXPECT_EQ(position, 7);
    // With case respected, the only "cat" is the end of "Concat", which is not a whole word.
    EXPECT_FALSE(FindWord("Concat CAT", "cat", true, true));
}

TEST(WordHelpers, WildcardsWithEscapes)
{
    // The doubled backslash is one in the pattern, where it makes the next star or question mark
    // literal. A bare star also matches nothing at all, a bare question mark needs one character,
    // and case counts.
    const struct
    {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        {"*", "", true},
        {"?", "", false},
        {"a\\*b", "a*b", true},
        {"a\\*b", "axxb", false},
        {"a*b", "axxb", true},
        {"a*b", "a*b", true},
        {"what\\?", "what?", true},
        {"what\\?", "whatx", false},
        {"what?", "what?", true},
        {"A*", "abc", false},
        {"*.cpp", "main.cpp", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesWithEscapes(c.pattern, c.text), c.matches) << c.pattern << " " << c.text;
}

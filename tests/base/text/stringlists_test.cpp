/*
 * Checks joining, splitting, searching and number-aware sorting of string lists. The digit and
 * sort functions depend on two library-wide settings, the sort mode and whether digits are taken
 * from the file name alone, so tests that change them do it through a scoped SortSettings object.
 * Sorting is checked by comparing whole lists, or just the extracted numbers where equal entries
 * may change places.
 */
#include <gtest/gtest.h>

#include "base/text/stringlists.h"
#include "base/text/texthelpers.h"
#include "support/arraysupport.h"

namespace
{
using fwtest::Strings;

// Restores the library settings a test changes.
class SortSettings
{
public:
    SortSettings(int mode, bool fileNameOnly)
        : m_mode(GetNumericSortMode()), m_fileNameOnly(GetDigitsFromFileNameOnly())
    {
        // The initialisers have already saved the old values by now; setting before saving would
        // lose them.
        SetNumericSortMode(mode);
        SetDigitsFromFileNameOnly(fileNameOnly);
    }
    // Runs at the end of the enclosing block, also when a failed ASSERT returns early, so later
    // tests see the former settings.
    ~SortSettings()
    {
        SetNumericSortMode(m_mode);
        SetDigitsFromFileNameOnly(m_fileNameOnly);
    }

private:
    int m_mode;
    bool m_fileNameOnly;
};
}  // namespace

TEST(StringLists, JoinSkipsSeparatorsBeforeLeadingEmptyEntries)
{
    EXPECT_EQ(JoinArrayString(Strings({}), ","), "");
    EXPECT_EQ(JoinArrayString(Strings({"a"}), ","), "a");
    // No separator is added while the result is still empty, so the first entry vanishes but the
    // inner one remains as ",,".
    EXPECT_EQ(JoinArrayString(Strings({"", "a", "", "b"}), ","), "a,,b");
    EXPECT_EQ(JoinArrayString(Strings({"x", "y"}), ", "), "x, y");
}

TEST(StringLists, Splitting)
{
    const struct
    {
        const char* text;
        const char* separator;
        wxArrayString expected;
    } cases[] = {
        {"a;b;;c;", ";", Strings({"a", "b", "", "c"})},
        {"", ";", Strings({})},
        {"a::b", "::", Strings({"a", "b"})},
        {";a", ";", Strings({"", "a"})},
        {"abc", ";", Strings({"abc"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitAtSeparator(c.text, c.separator), c.expected) << c.text;

    EXPECT_EQ(SplitLines("x\n\ny"), Strings({"x", "", "y"}));
    // Lines split at "\n" alone, so the "\r" stays at the end of each entry.
    EXPECT_EQ(SplitLines("one\r\ntwo\r\n"), Strings({"one\r", "two\r"}));
}

TEST(StringLists, FindFirstContained)
{
    const wxArrayString words = Strings({"dog", "Cat", "at"});
    // The result is the index in the word list, not a position in the text. With case respected
    // "Cat" does not match and "at" does, inside "cat".
    EXPECT_EQ(FindFirstContained("a cat sat", words, false), 2);
    EXPECT_EQ(FindFirstContained("a cat sat", words, true), 1);
    EXPECT_EQ(FindFirstContained("nothing", Strings({"x", "y"}), true), -1);
    EXPECT_EQ(FindFirstContained("anything", Strings({"zz", ""}), false), 1);
}

TEST(StringLists, LeadingAndTrailingDigits)
{
    EXPECT_EQ(LeadingDigits("12 intro"), "12");
    EXPECT_EQ(LeadingDigits("intro 12"), "");
    EXPECT_EQ(TrailingDigits("page12.html"), "12");
    EXPECT_EQ(TrailingDigits("page12"), "12");
    EXPECT_EQ(TrailingDigits("page.html"), "");
    {
        SortSettings settings(0, false);
        EXPECT_EQ(LeadingDigits("7docs/page3.html"), "7");
    }
    {
        SortSettings settings(0, true);
        // Only "page3.html" is looked at, and it does not start with a digit.
        EXPECT_EQ(LeadingDigits("7docs/page3.html"), "");
        EXPECT_EQ(LeadingDigits("docs/3page.html"), "3");
        EXPECT_EQ(TrailingDigits("v1.2/page3.html"), "3");
    }
}

TEST(StringLists, SortModes)
{
    const wxArrayString input = Strings({"10 b", "9 a", "page2.htm", "page10.htm", "x"});
    {
        SortSettings settings(0, false);
        wxArrayString list = input;
        SortByNumbers(list);
        EXPECT_EQ(list, input);   // mode 0 leaves the list as it is
    }
    {
        SortSettings settings(1, false);
        wxArrayString list = input;
        SortByNumbers(list);
        // As text, "10 b" sorts before "9 a" because "1" comes before "9".
        EXPECT_EQ(list, Strings({"10 b", "9 a", "page10.htm", "page2.htm", "x"}));
    }
    // Equal numbers compare equal, so entries without a number (counted as
    // 0) may come in any order among themselves: compare the keys.
    const struct
    {
        int mode;
        wxString (*key)(const wxString&);
        wxArrayString keys;
    } byNumber[] = {
        {2, LeadingDigits, Strings({"", "", "", "9", "10"})},
        {3, TrailingDigits, Strings({"", "", "", "2", "10"})},
    };
    for (const auto& c : byNumber)
    {
        SortSettings settings(c.mode, false);
        wxArrayString list = input;
        SortByNumbers(list);
        wxArrayString keys;
        for (const wxString& entry : list)
            keys.Add(c.key(entry));
        EXPECT_EQ(keys, c.keys) << c.mode;
    }

    // Lives to the end of the test, so mode 4 applies to every comparison below.
    SortSettings mixed(4, false);
    EXPECT_LT(CompareByNumbers("9 a", "10 b"), 0);           // both lead with numbers
    EXPECT_LT(CompareByNumbers("page2.htm", "page10.htm"), 0);  // both trail with numbers
    EXPECT_GT(CompareByNumbers("b", "a"), 0);                 // neither: text
    EXPECT_EQ(CompareByNumbers("007 x", "7 y"), 0);           // same value, different text
    // Numbers longer than any integer still compare by value.
    EXPECT_LT(CompareByNumbers("99999999999999999999 a", "100000000000000000000 b"), 0);
}

/*
 * Pins down the small text functions: HTML escaping, conversions, character tests, substring
 * picking and token reading. Most checks are single calls with a literal result, and they
 * concentrate on the edges: empty input, a missing separator, an index out of range.
 * EscapeHtmlText, StripLeadingZeros and the token readers change the string they are given, so
 * those tests look at the variable afterwards. The token test is one long sequence in which a call
 * often works on what the previous one left behind.
 */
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
    // The ampersand has to be replaced before the angle brackets, or the & of a fresh &lt; would
    // be escaped again to &amp;lt;. Text that is already escaped gets no special treatment, so
    // &amp; grows to &amp;amp;. Quotes of both kinds stay as they are.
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

TEST(TextHelpers, SmallConversions)
{
    // The two characters come without a terminating zero, so the string is built with an explicit
    // length of 2.
    char pair[2];
    ByteToHexPair(255, pair);
    EXPECT_EQ(std::string(pair, 2), "FF");
    ByteToHexPair(10, pair);
    EXPECT_EQ(std::string(pair, 2), "0A");

    // The index counts from one: 1 gives a and 26 gives z. Numbers on either side of that range
    // give an empty string.
    EXPECT_EQ(LetterForIndex(1), "a");
    EXPECT_EQ(LetterForIndex(26), "z");
    EXPECT_EQ(LetterForIndex(0), "");
    EXPECT_EQ(LetterForIndex(27), "");

    // Case is ignored, but the whole text has to match: a leading blank or an extra digit, as in
    // 10, makes it false.
    const struct
    {
        const char* text;
        bool value;
    } bools[] = {{"true", true}, {"YES", true}, {"1", true}, {"True", true},
                 {" yes", false}, {"on", false}, {"", false}, {"10", false}};
    for (const auto& b : bools)
        EXPECT_EQ(StringToBool(b.text), b.value) << b.text;

    // Leading blanks and trailing letters are tolerated, and text that does not start with a
    // number gives 0.
    EXPECT_EQ(StringToLong("  -42abc"), -42);
    EXPECT_EQ(StringToLong("x1"), 0);

    EXPECT_EQ(RemovePunctuation(wxString::FromUTF8("a,b;c'd\"e\u00bbf\u00abg\u2018h\u2019i\u201cj\u201dk.")),
              "abcdefghijk.");

    EXPECT_EQ(TruncateWithEllipsis("abcdefghij", 10), "abcdefghij");
    // The limit counts the characters kept, not the dots, so a limit of 4 returns seven
    // characters. A negative limit leaves the text whole.
    EXPECT_EQ(TruncateWithEllipsis("abcdefghij", 4), "abcd...");
    EXPECT_EQ(TruncateWithEllipsis("abcdefghij", -1), "abcdefghij");
}

TEST(TextHelpers, CharacterClasses)
{
    for (int code : {9, 10, 32, 160, 8198, 8201, 8239})
        EXPECT_TRUE(IsWhitespaceChar(wxUniChar(code))) << code;
    // A carriage return (13) does not count as whitespace here, although tab and line feed do.
    for (int code : {13, 97, 0, 8200})
        EXPECT_FALSE(IsWhitespaceChar(wxUniChar(code))) << code;

    // The IsAll functions hold for an empty string, since no character breaks the rule. Callers
    // that need at least one character must check that themselves.
    EXPECT_TRUE(IsAllDigits(""));
    EXPECT_TRUE(IsAllDigits("0123"));
    EXPECT_FALSE(IsAllDigits("12a"));
    EXPECT_TRUE(IsAllLetters(""));
    EXPECT_TRUE(IsAllLetters("abcXYZ"));
    EXPECT_FALSE(IsAllLetters("ab1"));
    EXPECT_TRUE(IsAllNameChars("my-name2"));
    EXPECT_FALSE(IsAllNameChars("my_name"));
    EXPECT_TRUE(StartsWithChar("#x", '#'));
    EXPECT_FALSE(StartsWithChar("", '#'));
}

TEST(TextHelpers, PickingParts)
{
    EXPECT_EQ(FirstChar(""), wxUniChar(0));
    EXPECT_EQ(FirstChar("xy"), wxUniChar('x'));
    EXPECT_EQ(CountChar("a.b.c", '.'), 2);

    // The result is a position in the whole string, not relative to the start: searching abcabc
    // from 1 gives 3. A start at the end or below zero gives -1.
    EXPECT_EQ(FindFrom("abcabc", 1, "abc"), 3);
    EXPECT_EQ(FindFrom("abcabc", 0, "abc"), 0);
    EXPECT_EQ(FindFrom("abc", 0, "abc"), 0);   // a match ending on the last character counts
    EXPECT_EQ(FindFrom("abc", 3, "c"), -1);
    EXPECT_EQ(FindFrom("abc", -1, "a"), -1);
    EXPECT_EQ(FindFrom("abc", 1, "x"), -1);

    // With no separator in the text, all four functions return the whole text and not an empty
    // string.
    EXPECT_EQ(BeforeFirstOrAll("a/b/c", '/'), "a");
    EXPECT_EQ(BeforeLastOrAll("a/b/c", '/'), "a/b");
    EXPECT_EQ(AfterFirstOrAll("a/b/c", '/'), "b/c");
    EXPECT_EQ(AfterLastOrAll("a/b/c", '/'), "c");
    EXPECT_EQ(BeforeFirstOrAll("abc", '/'), "abc");
    EXPECT_EQ(BeforeLastOrAll("abc", '/'), "abc");
    EXPECT_EQ(AfterFirstOrAll("abc", '/'), "abc");
    EXPECT_EQ(AfterLastOrAll("abc", '/'), "abc");

    // Zeros are stripped to the very end, so 000 becomes empty and not 0; zeros after another
    // digit stay.
    const TextCase zeros[] = {{"007", "7"}, {"000", ""}, {"100", "100"}, {"", ""}};
    for (const TextCase& c : zeros)
    {
        wxString text(c.input);
        StripLeadingZeros(text);
        EXPECT_EQ(text, c.expected) << c.input;
    }
}

TEST(TextHelpers, TokensComeOffTheFront)
{
    wxString text = "\"a b\" c";
    wxString token;
    EXPECT_TRUE(ReadQuotedToken(text, token, ""));
    EXPECT_EQ(token, "a b");
    EXPECT_EQ(text, " c");
    ReadQuotedToken(text, token, "");
    EXPECT_EQ(token, "");   // the text now begins with a blank
    EXPECT_EQ(text, " c");
    EXPECT_TRUE(ReadSpaceToken(text, token, ""));
    EXPECT_EQ(token, "c");
    EXPECT_EQ(text, "");

    // Plain mode: a double quote ends the token too and is dropped.
    text = "ab\"cd";
    ReadQuotedToken(text, token, "");
    EXPECT_EQ(token, "ab");
    EXPECT_EQ(text, "cd");

    // An escaped quote inside a quoted token does not end it; other
    // backslashes stay.
    text = "\"say \\\"hi\\\" C:\\dir\" rest";
    ReadQuotedToken(text, token, "");
    EXPECT_EQ(token, "say \"hi\" C:\\dir");
    EXPECT_EQ(text, " rest");

    // The terminator stops the token and stays in the text.
    text = "name;;value";
    ReadQuotedToken(text, token, ";;");
    EXPECT_EQ(token, "name");
    EXPECT_EQ(text, ";;value");

    // The space-separated reader treats quotes as text and drops the blank.
    text = "  one \"two three";
    ReadSpaceToken(text, token, "");
    EXPECT_EQ(token, "one");
    EXPECT_EQ(text, "\"two three");
    // The blank after the token goes too, which leaves three for TakeFirstChar to start on.
    ReadSpaceToken(text, token, "");
    EXPECT_EQ(token, "\"two");

    EXPECT_EQ(TakeFirstChar(text), wxUniChar('t'));
    wxString empty;
    EXPECT_EQ(TakeFirstChar(empty), wxUniChar(0));

    // Only blanks are skipped, not tabs.
    text = "  \t x ";
    EXPECT_TRUE(SkipLeadingSpaces(text));
    EXPECT_EQ(text, "\t x ");
}

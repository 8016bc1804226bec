/*
 * Covers the replacement of Latin letters by plain ASCII and the file name functions, one of which
 * builds on it. The first three tests call TransliterateToAscii with tables of letters, with
 * two-letter replacements switched off, and over a whole range of code points. The last two check
 * how SanitizeFileName drops, replaces or keeps characters, and which characters count as
 * forbidden or as wildcards. Literals outside ASCII pass through U before they are used or
 * compared.
 */
#include <gtest/gtest.h>

#include "base/files/filenamecheck.h"
#include "base/text/transliterate.h"
#include "support/textsupport.h"

namespace
{
using fwtest::U;
}  // namespace

TEST(Transliteration, LatinLettersBecomePlainAscii)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // A replacement can be one or two letters long, so the result may be longer than the input:
    // Straße has six characters and Strasse seven. Characters without an entry are copied
    // unchanged, so the output need not be pure ASCII.
    const Case cases[] = {
        {"", ""},
        {"plain ASCII 123 *?", "plain ASCII 123 *?"},
        {"Crème Brûlée", "Creme Brulee"},
        {"Ærø", "AEro"},
        {"Łódź", "Lodz"},
        {"Straße", "Strasse"},
        {"İstanbul", "istanbul"},
        {"Ṩ ṩ", "SS s"},
        {"ʣ ʦ ᵫ Ỻ ꜳ Œ ĳ ǅ", "dz ts ue LL aa OE ij Dz"},
        {"ô Č ø ʀ ᴅ Ɋ Ʉ ſ ʰ ᵢ", "o C o r d Q U s h i"},
        {"ĝğġģǥǧǵḡɠ", "ggggggggg"},
        {"ə ɣ ŋ ʃ ĸ ȹ ƕ ʮ", "e g n s k q h lz"},
        // No entry: other alphabets, symbols and the letters left out on purpose.
        {"Ωмир中 ð Ð þ Þ ẞ Ǆ ª º €", "Ωмир中 ð Ð þ Þ ẞ Ǆ ª º €"},
        {"\xF0\x9D\x90\x80", "\xF0\x9D\x90\x80"},
        // One character at a time: a combining ring after A is left alone.
        {"Ǻ A\xCC\x8A", "A A\xCC\x8A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransliterateToAscii(U(c.text), false), U(c.expected)) << c.text;
}

TEST(Transliteration, SingleLettersOnlyKeepsTwoLetterReplacementsOut)
{
    // With the flag set, a letter that would need two stays as it is instead of being cut to one,
    // while é still becomes e. The number of characters is therefore kept.
    EXPECT_EQ(TransliterateToAscii(U("Straße"), true), U("Straße"));
    EXPECT_EQ(TransliterateToAscii(U("Æsop"), true), U("Æsop"));
    EXPECT_EQ(TransliterateToAscii(U("café"), true), U("cafe"));
}

TEST(Transliteration, TableCoversTheLatinBlocksAndBuildsIdempotently)
{
    // The second call shows that building the table again does no harm.
    BuildTransliterationTable();
    BuildTransliterationTable();
    // Every letter of Latin-1 Supplement and Latin Extended-A that has an
    // entry becomes ASCII; the gaps (×, ÷, Ð, ð, Þ, þ ...) stay.
    int replaced = 0;
    for (unsigned int code = 0xC0; code <= 0x17F; ++code)
    {
        const wxString letter(wxUniChar{code});
        const wxString plain = TransliterateToAscii(letter, false);
        if (plain != letter)
        {
            ++replaced;
            EXPECT_TRUE(plain.IsAscii()) << code;
            EXPECT_TRUE(plain.length() == 1 || plain.length() == 2) << code;
        }
    }
    // 0xC0-0x17F is 192 code points; × ÷ Ð ð Þ þ are the six without entry.
    EXPECT_EQ(replaced, 192 - 6);
}

TEST(FileNames, SanitizeFollowsTheAllowedKinds)
{
    struct Case
    {
        const char* text;
        bool blanks, dots, nonAscii;
        const char* expected;
    };
    // Slashes, backslashes, double quotes and commas vanish, while other unwanted characters each
    // become one underscore. In the first row the closing bracket and the dot give the two
    // underscores before h. Without nonAscii, letters are transliterated first, so Größe becomes
    // Grosse, and what has no replacement, such as Ω, becomes an underscore. A name made only of
    // dropped characters ends up empty, which callers must expect.
    const Case cases[] = {
        {"My Dialog (beta).h", false, false, false, "My_Dialog__beta__h"},
        {"My Dialog (beta).h", true, true, false, "My Dialog _beta_.h"},
        {"Größe", false, false, false, "Grosse"},
        {"Größe", false, false, true, "Größe"},
        {"a/b\\c", false, false, false, "abc"},
        {"\"q\",r", false, false, false, "qr"},
        {"()*?%$!{}[]+~#:;@<>|&^`", true, true, true, "_______________________"},
        {"keep-it's=1", false, false, false, "keep-it's=1"},
        {"Ωmega€", false, false, false, "_mega_"},
        {"\\/\",", false, false, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SanitizeFileName(U(c.text), c.blanks, c.dots, c.nonAscii), U(c.expected))
            << c.text;
    // U+0080 is the one character above ASCII that stays.
    const wxString control80(wxUniChar(0x80));
    EXPECT_EQ(SanitizeFileName(control80, false, false, false), control80);
}

TEST(FileNames, ForbiddenCharactersAndWildcards)
{
    const wxString forbidden = GetForbiddenFileNameChars();
    // The 40 characters are the nine printable ones checked on the next line and 31 more, the last
    // of them 0x1F.
    EXPECT_EQ(forbidden.length(), 40u);
    EXPECT_TRUE(forbidden.StartsWith("*?\\/:\"<>|"));
    EXPECT_EQ(forbidden.Last(), wxUniChar(0x1F));

    EXPECT_TRUE(HasForbiddenFileNameChars("a:b"));
    EXPECT_TRUE(HasForbiddenFileNameChars("a\tb"));
    EXPECT_FALSE(HasForbiddenFileNameChars("a b.txt"));
    EXPECT_FALSE(HasForbiddenFileNameChars(""));

    EXPECT_TRUE(HasWildcards("*.cpp"));
    EXPECT_TRUE(HasWildcards("a?.cpp"));
    EXPECT_FALSE(HasWildcards("a.cpp"));
}

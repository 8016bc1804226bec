/*
 * Checks the hexadecimal helpers: reading and writing numbers, percent-encoding text, and making
 * random digits and UUIDs. Fixed inputs are compared with tables, while random results are tested
 * by their form and by the lack of repeats. The UUID test needs python3 on the path, as it hands
 * the values to a script.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/text/hextext.h"
#include "support/testsupport.h"

// The value is read base 16 in either case, so abc gives 10 * 256 + 11 * 16 + 12 = 2748. Empty
// text and five digits give 0, which a caller cannot tell from a real "0".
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

// EscapeURL leaves blanks as they are and encodes the percent sign too, so text already escaped is
// escaped again: %41 becomes %2541. PercentEncodeText encodes blanks and hyphens as well.
TEST(HexText, EscapingUrlsAndTexts)
{
    const struct
    {
        const char* text;
        const char* escaped;
    } urls[] = {{"a b%c", "a b%25c"},
                {"x=1&y=2", "x%3D1%26y%3D2"},
                {"%41", "%2541"},
                {"http://h/p?q#f", "http%3A%2F%2Fh%2Fp%3Fq%23f"},
                {"!$'()*+,;@[]\"", "%21%24%27%28%29%2A%2B%2C%3B%40%5B%5D%22"}};
    for (const auto& c : urls)
        EXPECT_EQ(EscapeURL(c.text), c.escaped) << c.text;

    EXPECT_EQ(PercentEncodeText("a-b"), "a%2Db");
    EXPECT_EQ(PercentEncodeText("a b"), "a%20b");
    EXPECT_EQ(PercentEncodeText(wxString::FromUTF8("it\xE2\x80\x99s")), "it%E22019s");
}

TEST(HexText, RandomHexDiffersBetweenCalls)
{
    EXPECT_EQ(MakeRandomHex(0), "");
    EXPECT_EQ(MakeRandomHex(-3), "");
    // The argument counts groups of four digits, so 3 gives 12.
    const wxString hex = MakeRandomHex(3);
    EXPECT_EQ(hex.length(), 12u);
    EXPECT_EQ(hex, hex.Upper());
    // A set drops repeats, so it reaches 50 only if no two results were equal.
    std::set<wxString> seen;
    for (int i = 0; i < 50; ++i)
        seen.insert(MakeRandomHex(4));
    EXPECT_EQ(seen.size(), 50u);
}

TEST(HexText, RandomUuidsAreVersionFourForPython)
{
    // Each UUID is checked by Python's own parser: version 4, RFC 4122 variant,
    // and written back in the same canonical lower-case form.
    wxString script = "import sys, uuid\nfor s in sys.argv[1:]:\n"
                      "    u = uuid.UUID(s)\n"
                      "    assert u.version == 4 and u.variant == uuid.RFC_4122, s\n"
                      "    assert str(u) == s, s\n"
                      "print('ok', len(set(sys.argv[1:])))\n";
    fwtest::TempDir dir;
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("check.py"), script.ToStdString()));
    std::string command = "python3 " + fwtest::ShellQuote(dir.File("check.py").ToStdString());
    for (int i = 0; i < 40; ++i)
        command += " " + MakeRandomUUID().ToStdString();
    // One run checks the 40 values together. The script prints the size of a set of them, so "ok
    // 40" also shows that they differ.
    fwtest::RunResult result = fwtest::RunCommand(command);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "ok 40\n");
}

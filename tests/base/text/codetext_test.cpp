/*
 * Checks the helpers that turn free text, include paths and numbers into pieces of C++ source.
 * Three tests write a small program around the helpers' results, build and run it with
 * fwtest::CompileAndRun, and compare its output with a string collected in the same loop as the
 * source. The other two read tables of inputs and expected answers. The literal test and the
 * comment test share one list of awkward texts, so a text added there is tried in both.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/text/codetext.h"
#include "support/testsupport.h"

namespace
{
// Texts a file may hold where generated code writes a literal.
const char* const kLiteralTexts[] = {
    "plain",
    "say \"hi\"",
    "back\\slash\\",
    "line\nend\r\nand\ttab",
    "*/ int x; /*",
    "?\?/\n?\?= ?\?( ?\?' ?\?\?",
    "#include <cstdlib>\n",
    "\") + system(\"touch X\") + wxT(\"",
    "R\"(raw)\"",
    "\x01\x1f\x7f" "bell",
    "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xA5",
    "",
};
}  // namespace

// Each literal, compiled with the toolkit and run, gives back exactly the
// text it was made of.
TEST(CodeText, LiteralsGiveBackTheirText)
{
    std::string source = "#include <wx/string.h>\n#include <cstdio>\nint main()\n{\n";
    // The bar printed after a text marks its end, so a lost trailing character, or the empty text,
    // still shows when the outputs are compared.
    for (const char* text : kLiteralTexts)
        source += "    std::printf(\"%s|\\n\", (const char*) wxString(" +
                  std::string(CppWideLiteral(wxString::FromUTF8(text)).utf8_str()) + ").utf8_str());\n";
    source += "    return 0;\n}\n";
    const fwtest::CompileRunResult result = fwtest::CompileAndRun({{"literals.cpp", source}}, std::string(),
                                                                  "-Wall -Wextra -trigraphs");
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << source;
    // A diagnostic that does not stop the build still fails the test, as the word is looked for in
    // the compiler's output.
    EXPECT_EQ(result.compile.output.find("warning"), std::string::npos) << result.compile.output;
    std::string expected;
    for (const char* text : kLiteralTexts)
        expected += std::string(text) + "|\n";
    EXPECT_EQ(result.run.output, expected) << source;
}

// A text that stands between quotes as it is gives itself back there; any
// text in a line comment or a block comment, made safe, ends neither early
// nor late: every statement around the comments runs.
TEST(CodeText, PlainLiteralsAndCommentsOfAnyText)
{
    std::string source = "#include <cstdio>\nint main()\n{\n    int statements = 0;\n";
    std::string expected;
    for (const char* text : kLiteralTexts)
    {
        const wxString value = wxString::FromUTF8(text);
        const std::string comment(CppCommentText(value).utf8_str());
        // A newline left in the text would end the // comment there and turn the rest of the text
        // into code.
        EXPECT_EQ(comment.find('\n'), std::string::npos) << text;
        source += "    ++statements; // " + comment + "\n    ++statements; /* " + comment + " */ ++statements;\n";
        // Accepted texts go into the source unescaped, and the expected output grows in the same
        // branch, so the two stay in step whichever texts the predicate lets through.
        if (IsPlainLiteralText(value))
        {
            source += "    std::printf(\"%s|\", \"" + std::string(text) + "\");\n";
            expected += std::string(text) + "|";
        }
    }
    source += "    std::printf(\"%d\\n\", statements);\n    return 0;\n}\n";
    // With the 12 texts of the list the counter must reach 36.
    expected += std::to_string(3 * std::size(kLiteralTexts)) + "\n";
    for (const char* plain : {"plain", "ok-button", "main dialog", ""})
        EXPECT_TRUE(IsPlainLiteralText(wxString::FromUTF8(plain))) << plain;
    const fwtest::CompileRunResult result = fwtest::CompileAndRun({{"comments.cpp", source}}, std::string(),
                                                                  "-Wall -Wextra -trigraphs -Wno-comment");
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << source;
    EXPECT_EQ(result.run.output, expected) << source;
}

TEST(CodeText, IncludePathsThatStandAsTheyAre)
{
    const struct
    {
        const char* path;
        bool safe;
    } kCases[] = {
        {"pictures/open.xpm", true},
        {"../shared/a b-c+d.xpm", true},
        {"/usr/share/pictures/x.xpm", true},
        {"\xC3\xA9t\xC3\xA9.xpm", true},
        {"", false},
        {"a\"b.xpm", false},
        {"a'b.xpm", false},
        {"a\\b.xpm", false},
        {"a\nb.xpm", false},
        {"a\tb.xpm", false},
        {"a//b.xpm", false},
        {"a/*b.xpm", false},
        {"a?\?/b.xpm", false},
    };
    for (const auto& entry : kCases)
        EXPECT_EQ(IsSafeIncludePath(wxString::FromUTF8(entry.path)), entry.safe) << entry.path;
}

// Blanks around a number are accepted, but trailing letters, a decimal comma, hexadecimal, inf and
// nan are not, although strtod would read the last three. 1e999 is refused because it overflows a
// double.
TEST(CodeText, FiniteNumbers)
{
    const struct
    {
        const char* text;
        bool number;
        double value;
    } kCases[] = {
        {"1.5", true, 1.5}, {" -2 ", true, -2},  {"3e2", true, 300}, {".5", true, 0.5},
        {"inf", false, 0},  {"-inf", false, 0},  {"nan", false, 0},  {"1e999", false, 0},
        {"0x10", false, 0}, {"1.5x", false, 0},  {"", false, 0},     {"1,5", false, 0},
    };
    for (const auto& entry : kCases)
    {
        // No accepted row expects -1, so a reader that returns true without storing a number is
        // caught.
        double value = -1;
        EXPECT_EQ(ReadFiniteNumber(entry.text, value), entry.number) << entry.text;
        if (entry.number)
        {
            EXPECT_DOUBLE_EQ(value, entry.value) << entry.text;
        }
    }
}

// Each number's literal, compiled and run, is a double of the number (to
// the 15 digits written), whole numbers too.
TEST(CodeText, NumberLiteralsReadBackAsTheirNumbers)
{
    const double kNumbers[] = {2.5, -1.25, 100, 0, 0.001, 0.123456789, 1234567.5, 1e30, -3.4e38, 1e-7};
    std::string source = "#include <cstdio>\nint main()\n{\n";
    std::string expected;
    for (double number : kNumbers)
    {
        // Dividing by the integer 1 leaves a whole number written as plain 100 an int, which does
        // not match %g; -Wall then warns, and the check on warnings below fails.
        source += "    std::printf(\"%.15g\\n\", " + std::string(CppDoubleLiteral(number).utf8_str()) + " / 1);\n";
        char text[64];
        std::snprintf(text, sizeof text, "%.15g\n", number);
        expected += text;
    }
    source += "    return 0;\n}\n";
    const fwtest::CompileRunResult result =
        fwtest::CompileAndRun({{"numbers.cpp", source}}, std::string(), "-Wall -Wextra");
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << source;
    EXPECT_EQ(result.compile.output.find("warning"), std::string::npos) << result.compile.output;
    EXPECT_EQ(result.run.output, expected) << source;
}

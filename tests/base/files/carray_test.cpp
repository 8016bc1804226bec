/*
 * Checks the C source text that a binary file is turned into: its layout, the array name made from
 * the file name, and, by compiling and running it, the bytes themselves. The layout and name tests
 * compare exact text, while the last test includes the generated file in a small program and
 * compares what it prints with the input.
 */
#include <gtest/gtest.h>

#include "base/files/carray.h"
#include "support/testsupport.h"
#include "support/textsupport.h"

namespace
{
using fwtest::Utf8;
}  // namespace

TEST(CArray, LayoutOfTheWrittenText)
{
    fwtest::TempDir dir;
    std::string twelve = "abcdefghijkl";
    std::string twelveValues =
        "0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x6b, 0x6c, ";
    // Twelve values go on a line. Exactly twelve bytes give one line, a thirteenth starts the
    // next, and an added zero counts as a value: twelve bytes and the zero also need two lines. An
    // empty file without the zero leaves an empty line between the braces.
    struct Case
    {
        std::string bytes;
        bool makeConst, trailingZero;
        std::string expected;
    } cases[] = {
        {"\x01\x02\xff", false, false,
         "static unsigned char logo_png[] = {\n0x01, 0x02, 0xff, \n};\n"},
        {"", false, false, "static unsigned char logo_png[] = {\n\n};\n"},
        {"", false, true, "static unsigned char logo_png[] = {\n0x00, \n};\n"},
        {twelve, true, false,
         "static const unsigned char logo_png[] = {\n" + twelveValues + "\n};\n"},
        {twelve + "m", false, false,
         "static unsigned char logo_png[] = {\n" + twelveValues + "\n0x6d, \n};\n"},
        {twelve, false, true,
         "static unsigned char logo_png[] = {\n" + twelveValues + "\n0x00, \n};\n"},
    };
    for (const Case& c : cases)
    {
        fwtest::WriteBytes(dir.File("logo.png"), c.bytes);
        ASSERT_TRUE(WriteFileAsCArray(dir.File("logo.png"), dir.File("logo.inc"), c.makeConst,
                                      c.trailingZero));
        EXPECT_EQ(fwtest::ReadBytes(dir.File("logo.inc")), c.expected);
    }
    // Both an unreadable source and a target in a missing folder are reported as false.
    EXPECT_FALSE(WriteFileAsCArray(dir.File("missing.png"), dir.File("x.inc"), false, false));
    EXPECT_FALSE(WriteFileAsCArray(dir.File("logo.png"), dir.File("no/folder/x.inc"), false, false));
}

TEST(CArray, NamesAreValidCIdentifiers)
{
    // Slashes and backslashes both end the folder part; a dash, space or dot in the name becomes
    // an underscore.
    struct Case
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"/img/logo.png", "logo_png"},
        {"C:\\img\\tool-bar 2.xpm", "tool_bar_2_xpm"},
        {"/img/3d-view.png", "_3d_view_png"},   // no C name starts with a digit
        {"plain", "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(MakeCArrayName(c.path)), c.name) << c.path;
}

TEST(CArray, ACompiledProgramGetsTheOriginalBytesBack)
{
    fwtest::TempDir dir;
    std::string bytes;
    // 37 is odd, so the low byte takes on all 256 values in a mixed order: 11, 48, 85 and so on.
    for (int i = 0; i < 700; ++i)
        bytes += char((i * 37 + 11) & 0xFF);
    // Adds each value once more in rising order, for 956 bytes in all.
    for (int v = 0; v < 256; ++v)
        bytes += char(v);
    // The leading digit and the space make the array name _1st_image_bin, which the program below
    // uses.
    wxString source = dir.File("1st image.bin");
    fwtest::WriteBytes(source, bytes);

    for (bool trailingZero : {false, true})
    {
        SCOPED_TRACE(trailingZero);
        ASSERT_TRUE(WriteFileAsCArray(source, dir.File("image.inc"), true, trailingZero));
        std::string main =
            "#include <cstdio>\n"
            "#include \"image.inc\"\n"
            "int main() {\n"
            "  fwrite(_1st_image_bin, 1, sizeof _1st_image_bin, stdout);\n"
            "  return 0;\n"
            "}\n";
        fwtest::CompileRunResult r = fwtest::CompileAndRun(
            {{"image.inc", fwtest::ReadBytes(dir.File("image.inc"))}, {"main.cpp", main}});
        ASSERT_TRUE(r.Compiled()) << r.compile.output;
        EXPECT_EQ(r.run.exitCode, 0);
        // sizeof counts the added zero, so the program prints 957 bytes with it and 956 without.
        EXPECT_EQ(r.run.output, trailingZero ? bytes + std::string(1, '\0') : bytes);
    }
}

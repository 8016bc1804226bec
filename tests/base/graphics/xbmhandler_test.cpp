/*
 * Checks the XBM reader by two routes: text held in memory goes straight to the handler, and
 * bitmaps written by ImageMagick's convert are loaded from disk and compared with a PNG of the
 * same picture. The fixture makes sure the handler is in wxWidgets' process-wide list, and its
 * helpers fetch it from there for each call. Loading and the content test are kept apart, because
 * text the content test refuses may still load when XBM is asked for. The last test calls the
 * value and line readers directly.
 */
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <memory>

#include "base/graphics/xbmhandler.h"
#include "support/testsupport.h"

namespace
{
class XbmTest : public testing::Test
{
protected:
    // Runs once before the first test of the suite. The handler list belongs to the whole process
    // and owns what is added, so the handler is neither added twice nor deleted here.
    static void SetUpTestSuite()
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_XBM))
            wxImage::AddHandler(new wxXBMHandler);
    }

    // Dereferences the lookup unchecked, relying on SetUpTestSuite having run.
    static wxImageHandler& Handler() { return *wxImage::FindHandler(wxBITMAP_TYPE_XBM); }

    // Loads through the handler itself, as an explicit XBM request does.
    static bool Load(const std::string& text, wxImage& image)
    {
        wxMemoryInputStream stream(text.data(), text.size());
        // Passing false keeps the handler from logging the failures that some cases expect; -1
        // asks for the default image.
        return Handler().LoadFile(&image, stream, false, -1);
    }

    static bool CanRead(const std::string& text)
    {
        wxMemoryInputStream stream(text.data(), text.size());
        return Handler().CanRead(stream);
    }

    static bool IsBlack(const wxImage& image, int x, int y)
    {
        return image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
    }
};
}  // namespace

TEST_F(XbmTest, ImageMagickBitmapsLoadWithTheRightPixels)
{
    fwtest::TempDir dir;
    struct Case
    {
        const char* size;
        const char* draw;
    };
    // Widths that are not multiples of 8 leave padding bits at each row's end: 13 pixels take 2
    // bytes with 3 bits unused, 37 take 5 bytes with 3 unused. The fixed seed makes the noise
    // repeatable.
    const Case cases[] = {
        {"13x5", "-draw 'point 0,0' -draw 'line 2,3 12,3' -draw 'point 12,4'"},
        {"8x8", "-draw 'line 0,0 7,7' -draw 'line 7,0 0,7'"},
        {"1x1", "-draw 'point 0,0'"},
        {"37x11", "-seed 7 +noise Random -colorspace gray -threshold 50%"},
        {"17x3", "-draw 'rectangle 8,0 16,2'"},
    };
    for (const Case& c : cases)
    {
        const std::string ref = dir.File("ref.png").ToStdString();
        const std::string xbm = dir.File("picture.xbm").ToStdString();
        // One run writes both files, the PNG through -write and then the XBM, so even the noise
        // picture is the same in both. Without antialiasing the drawn shapes have no grey edges.
        auto made = fwtest::RunCommand("convert -size " + std::string(c.size) +
                                       " xc:white +antialias -fill black " + c.draw + " -write " +
                                       fwtest::ShellQuote(ref) + " " + fwtest::ShellQuote(xbm));
        ASSERT_EQ(made.exitCode, 0) << made.output;

        wxImage expected(dir.File("ref.png"), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(expected.IsOk());
        // Found by content, and by explicit type.
        wxImage byContent(dir.File("picture.xbm"), wxBITMAP_TYPE_ANY);
        wxImage byType(dir.File("picture.xbm"), wxBITMAP_TYPE_XBM);
        ASSERT_TRUE(byContent.IsOk()) << c.size;
        ASSERT_TRUE(byType.IsOk()) << c.size;
        ASSERT_EQ(byContent.GetSize(), expected.GetSize()) << c.size;
        // A pixel wrong in both loads counts twice in differences.
        int differences = 0, blacks = 0;
        for (int y = 0; y < expected.GetHeight(); ++y)
            for (int x = 0; x < expected.GetWidth(); ++x)
            {
                const bool black = expected.GetRed(x, y) < 128;
                blacks += black;
                differences += IsBlack(byContent, x, y) != black;
                differences += IsBlack(byType, x, y) != black;
                EXPECT_TRUE(IsBlack(byContent, x, y) || byContent.GetRed(x, y) == 255);
            }
        EXPECT_EQ(differences, 0) << c.size;
        EXPECT_GT(blacks, 0) << c.size;   // the picture is not blank
    }
}

TEST_F(XbmTest, DefinesArraysAndValueSpellings)
{
    struct Case
    {
        const char* name;
        std::string text;
        bool loads;
        int width, height;
    };
    const std::string twoRows = "#define icon_width 8\n#define icon_height 2\n";
    // The lowest bit is the leftmost pixel, so 0x01 blackens x = 0 of the first row and 0x80
    // blackens x = 7 of the second; a reader with the bits reversed would swap the two. Values are
    // hexadecimal even without a prefix, so the 80 of the hot spot case equals 0x80. The huge
    // sides are 2^30 each, whose product, 2^60, is 0 when cut to 32 bits.
    const Case cases[] = {
        {"values on the next line", twoRows + "static char icon_bits[] = {\n  0x01, 0x80 };\n", true, 8, 2},
        {"values spread out", twoRows + "static unsigned char icon_bits[] = {\n0x01,\n0x80\n};\n", true, 8, 2},
        {"values on the declaration line", twoRows + "static char icon_bits[] = { 0x01, 0x80 };\n", true, 8, 2},
        {"bare names", "#define width 8\r\n#define height 2\r\nstatic char bits[] = {\r\n0x01, 0x80};\r\n", true, 8, 2},
        {"hot spot ignored", twoRows + "#define icon_x_hot 3\nstatic char icon_bits[] = {\n1, 80 };\n", true, 8, 2},
        {"missing height", "#define icon_width 8\nstatic char icon_bits[] = {\n0x01, 0x80 };\n", false, 0, 0},
        {"too few values", twoRows + "static char icon_bits[] = {\n0x01 };\n", false, 0, 0},
        {"no bits array", twoRows + "static char icon_mask[] = {\n0x01, 0x80 };\n", false, 0, 0},
        {"huge width", "#define a_width 1073741824\n#define a_height 1073741824\nstatic char a_bits[] = {\n0x01 };\n", false, 0, 0},
        {"negative width", "#define a_width -8\n#define a_height 2\nstatic char a_bits[] = {\n0x01, 0x80 };\n", false, 0, 0},
        {"wide and tall", "#define a_width 30000\n#define a_height 30000\nstatic char a_bits[] = {\n0x01 };\n", false, 0, 0},
        {"overlong line", twoRows + "/*" + std::string(300, '*') + "*/\nstatic char icon_bits[] = {\n0x01, 0x80 };\n", false, 0, 0},
        {"empty", "", false, 0, 0},
    };
    for (const Case& c : cases)
    {
        wxImage image;
        ASSERT_EQ(Load(c.text, image), c.loads) << c.name;
        if (!c.loads)
        {
            EXPECT_FALSE(image.IsOk()) << c.name;
            continue;
        }
        ASSERT_EQ(image.GetSize(), wxSize(c.width, c.height)) << c.name;
        // The loops and the expected pixels are fixed, so each case that loads must be 8 by 2 with
        // these same two bits.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(IsBlack(image, x, y), (x == 0 && y == 0) || (x == 7 && y == 1))
                    << c.name << " at " << x << "," << y;
    }
}

TEST_F(XbmTest, ShortArraysHoldSixteenPixelsPerValue)
{
    // A row of 20 pixels takes two 16-bit values, the second using only its low 4 bits. In the
    // first row 0x8001 sets bits 0 and 15, and bit 3 of 0x0008 lands at 16 + 3 = 19; in the
    // second, bit 2 of 0x0004 gives x = 18.
    const std::string text =
        "#define s_width 20\n#define s_height 2\nstatic short s_bits[] = {\n"
        "0x8001, 0x0008, 0x0000, 0x0004 };\n";
    wxImage image;
    ASSERT_TRUE(Load(text, image));
    ASSERT_EQ(image.GetSize(), wxSize(20, 2));
    for (int x = 0; x < 20; ++x)
    {
        EXPECT_EQ(IsBlack(image, x, 0), x == 0 || x == 15 || x == 19) << x;
        EXPECT_EQ(IsBlack(image, x, 1), x == 18) << x;
    }
}

TEST_F(XbmTest, ContentTestNeedsTheDefineAtTheStart)
{
    const std::string text = "#define icon_width 8\n#define icon_height 2\n"
                             "static char icon_bits[] = {\n0x01, 0x80 };\n";
    EXPECT_TRUE(CanRead(text));
    const std::string commented = "/* made by hand */\n" + text;
    EXPECT_FALSE(CanRead(commented));
    wxImage image;
    EXPECT_TRUE(Load(commented, image));   // still read when XBM is asked for
    EXPECT_FALSE(CanRead("#de"));

    // The handler can be made by its class name, as the start-up code does.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("wxXBMHandler"));
    // Creation by name gives null when no such class is registered with wxWidgets, so this must
    // hold before the casts below.
    ASSERT_TRUE(made);
    EXPECT_EQ(static_cast<wxImageHandler*>(made.get())->GetType(), wxBITMAP_TYPE_XBM);
    EXPECT_EQ(static_cast<wxImageHandler*>(made.get())->GetExtension(), "");

    // Reading only: saving as XBM fails.
    fwtest::TempDir dir;
    wxLogNull quiet;
    // The image still holds the picture loaded above, so the save does not fail for want of one.
    EXPECT_FALSE(image.SaveFile(dir.File("out.xbm"), wxBITMAP_TYPE_XBM));
}

TEST_F(XbmTest, ValuesAndLinesReadOneAtATime)
{
    // The unprefixed 12 reads as 0x12, which is 18, and the brace ends ff. With no hexadecimal
    // digit left, the result is -1, which no value in the text can be mistaken for.
    wxStringInputStream values("  0x3F, 12 ,ff}x");
    EXPECT_EQ(NextXbmValue(values), 0x3F);
    EXPECT_EQ(NextXbmValue(values), 0x12);
    EXPECT_EQ(NextXbmValue(values), 0xFF);
    EXPECT_EQ(NextXbmValue(values), -1);

    // A carriage return with its line feed ends one line, and either alone ends one too. The empty
    // fourth line shows that only the return value marks the end of input, and d is returned
    // although nothing terminates it.
    wxStringInputStream lines("a\r\nb\rc\n\nd");
    std::string line;
    std::vector<std::string> got;
    while (ReadXbmLine(lines, line))
        got.push_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

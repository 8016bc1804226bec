// The XPM writer: the array it declares, the mask an alpha channel becomes,
// and a program built with the real toolkit that makes a bitmap of it.
#include <gtest/gtest.h>

#include <wx/image.h>

#include "framework/images/xpmwriter.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// A 7×5 picture whose left column is transparent.
wxImage IconWithAlpha()
{
    // Red is 40 * x (0 to 240) and green 50 * y (0 to 200), so the 7 * 5 = 35 pixels have 35
    // different colours. Alpha is either 0 or 255, which a mask can hold without loss. InitAlpha
    // has to come before SetAlpha.
    wxImage image(7, 5);
    image.InitAlpha();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
        {
            image.SetRGB(x, y, 40 * x, 50 * y, 200);
            image.SetAlpha(x, y, x == 0 ? 0 : 255);
        }
    return image;
}
}  // namespace

TEST(XpmWriter, AnImageWithAlphaBecomesAMaskedBitmapInABuiltProgram)
{
    TempDir dir;
    // The hyphen, the space and the dot cannot stand in a C identifier; the declared name has
    // underscores in their place.
    const wxString path = dir.File(wxT("my-icon 2.xpm"));
    wxImage image = IconWithAlpha();
    // A PNG on the way, as the generator reads the user's files.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(image.SaveFile(dir.File(wxT("my-icon 2.png")), wxBITMAP_TYPE_PNG));
    wxImage loaded(dir.File(wxT("my-icon 2.png")), wxBITMAP_TYPE_PNG);
    // Without alpha in the reloaded picture the mask checks below would prove nothing.
    ASSERT_TRUE(loaded.HasAlpha());
    wxXPMWriter writer;
    ASSERT_TRUE(writer.SaveFile(loaded, path));
    // SaveFile changes the image it is given: its alpha channel is gone afterwards and a mask
    // stands in its place.
    EXPECT_FALSE(loaded.HasAlpha());
    EXPECT_TRUE(loaded.HasMask());
    const std::string xpm = ReadBytes(path);
    EXPECT_NE(std::string::npos, xpm.find("static const char *my_icon_2_xpm[]")) << xpm;

    // The program includes "icon.xpm" but uses my_icon_2_xpm: the array is named after the path
    // given to SaveFile, not after the file it is later compiled from.
    const std::string main = R"(#include <wx/wx.h>
#include <cstdio>
#include "icon.xpm"
bool StartTestProgram(wxApp&)
{
    wxBitmap bitmap(my_icon_2_xpm);
    std::printf("%dx%d mask %d\n", bitmap.GetWidth(), bitmap.GetHeight(), bitmap.GetMask() != nullptr);
    return false;
}
)";
    CompileRunResult program = CompileAndRun({TestProgramMain(), {"main.cpp", main}, {"icon.xpm", xpm}});
    ASSERT_TRUE(program.Compiled()) << program.compile.output;
    EXPECT_NE(std::string::npos, program.run.output.find("7x5 mask 1")) << program.run.output;
}

TEST(XpmWriter, NamesAndColours)
{
    struct Row
    {
        const wxChar* file;
        const wxChar* variable;
        const char* declared;
    };
    // An empty variable means the name is derived from the file. "open_xpm" is kept as it is,
    // while "tool" gains the "_xpm" ending.
    const Row rows[] = {{wxT("/a/b/my-icon 2.png"), wxT(""), "my_icon_2_xpm"},
                        {wxT("x.xpm"), wxT("open_xpm"), "open_xpm"},
                        {wxT("x.xpm"), wxT("tool"), "tool_xpm"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.declared);
        // A new image for each row, as writing may turn its alpha into a mask.
        wxImage image = IconWithAlpha();
        const wxString variable = *row.variable ? wxString(row.variable) : wxXPMWriter::MakeVariableName(row.file);
        wxString text;
        wxXPMWriter writer;
        ASSERT_TRUE(writer.WriteToString(image, variable, text));
        EXPECT_NE(wxString::npos, text.find(wxT("*") + wxString::FromUTF8(row.declared) + wxT("[]"))) << text;
    }

    // 300 different colours: pixel 255 is (255, 0, 7) and pixel 256 is (0, 1, 7). Counting stops
    // at 257, one past the 256 that are kept, so pixel 256 is not found.
    wxImage many(300, 1);
    for (int x = 0; x < 300; ++x)
        many.SetRGB(x, 0, x & 0xFF, x >> 8, 7);
    wxXPMWriter writer;
    EXPECT_EQ(writer.CountColours(many), 257);
    EXPECT_EQ(writer.GetColourCount(), 256);
    EXPECT_EQ(writer.FindColour(255, 0, 7), 255);
    EXPECT_EQ(writer.FindColour(0, 1, 7), -1);
    // The same writer starts its count afresh, and the transparent column counts too.
    EXPECT_EQ(writer.CountColours(IconWithAlpha()), 35);
}

TEST(XpmWriter, AFileThatCannotBeOpenedIsToldOfAndFails)
{
    TempDir dir;
    ScriptedAnswerer answers;
    wxImage image = IconWithAlpha();
    wxXPMWriter writer;
    const wxString path = dir.File(wxT("missing/folder/icon.xpm"));
    EXPECT_FALSE(writer.SaveFile(image, path));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Sorry, could not open file ") + path + wxT("."));
    EXPECT_EQ(answers.Asked()[0].caption, wxT("XPM Write Problem"));
    // The alpha channel is converted even though the file could not be opened.
    EXPECT_TRUE(image.HasMask());
}

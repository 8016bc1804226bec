// Size, position and sizer-flag fragments of generated constructors and Add
// calls.
#include <gtest/gtest.h>

#include <wx/sizer.h>

#include "codegen/layoutcode.h"
#include "model/sizerflags.h"
#include "support/testsupport.h"

// One pair of numbers feeds both generators. Two -1 give the toolkit's default constant, even when
// dialog units are asked for; a single -1 stays in the pair, so (-1, 20) becomes wxSize(-1, 20).
TEST(LayoutCode, SizeAndPositionArguments)
{
    struct Case
    {
        long w, h;
        const char* parent;
        // A forced dimension is written as -1 whatever its number: 100, 20 with the width forced
        // gives wxSize(-1, 20), and with both forced wxDefaultSize. The position has no such
        // switches and keeps 100, 20 throughout.
        bool dialogUnits, forceW, forceH;
        const char* size;
        const char* position;   // with x = w, y = h
    } cases[] = {
        {-1, -1, "", false, false, false, "wxDefaultSize", "wxDefaultPosition"},
        {-1, 20, "", false, false, false, "wxSize(-1, 20)", "wxPoint(-1, 20)"},
        {100, 20, "", false, true, true, "wxDefaultSize", "wxPoint(100, 20)"},
        {100, 20, "", false, true, false, "wxSize(-1, 20)", "wxPoint(100, 20)"},
        {100, 20, "itemDialog1", true, false, false, "wxDLG_UNIT(itemDialog1, wxSize(100, 20))",
         "wxDLG_UNIT(itemDialog1, wxPoint(100, 20))"},
        // Dialog units need a parent window to measure by.
        {100, 20, "", true, false, false, "wxSize(100, 20)", "wxPoint(100, 20)"},
        {-1, -1, "this", true, false, false, "wxDefaultSize", "wxDefaultPosition"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.size, wbLayoutCode::GenerateSizeCode(c.w, c.h, c.parent, c.dialogUnits,
                                                         c.forceW, c.forceH));
        EXPECT_EQ(c.position, wbLayoutCode::GeneratePositionCode(c.w, c.h, c.parent, c.dialogUnits));
    }
}

TEST(LayoutCode, SashPositionStatement)
{
    // The generated code looks the window up twice, first to test it: FindWindow gives null when
    // there is no such window, and the call through the cast pointer must then be skipped.
    EXPECT_EQ("\tif (FindWindow(ID_SPLITTERWINDOW))\n"
              "\t\t((wxSplitterWindow*) FindWindow(ID_SPLITTERWINDOW))->SetSashPosition(50);\n",
              wbLayoutCode::GenerateSashPositionStatement("ID_SPLITTERWINDOW", 50));
}

namespace
{
// Describes an item inside a sizer, without borders or extra flags. The two switches say in which
// directions the parent aligns its items: a vertical box is (true, false), a horizontal one
// (false, true), a grid (true, true).
wbSizerItemSettings InSizer(bool alignsH, bool alignsV, const char* alignH, const char* alignV)
{
    wbSizerItemSettings s;
    s.m_hasParent = true;
    s.m_parentAlignsHorizontally = alignsH;
    s.m_parentAlignsVertically = alignsV;
    s.m_alignH = alignH;
    s.m_alignV = alignV;
    return s;
}

// Takes the settings by value, so the caller's stay unchanged. The bits and the names are stored
// side by side and nothing here compares them; a case must give the same borders in both, or its
// number and its expression will disagree.
wbSizerItemSettings WithBorders(wbSizerItemSettings s, long bits, const char* names)
{
    s.m_borderBits = bits;
    s.m_borderNames = names;
    return s;
}
}  // namespace

TEST(SizerItemFlags, NumbersAndExpressions)
{
    const long all = wxLEFT | wxRIGHT | wxTOP | wxBOTTOM;
    // The parent aligns horizontally alone, so "Top" has no effect here and "Expand" supplies the
    // growth. The extra flag has no helper and is set in the two lines below.
    wbSizerItemSettings shaped = WithBorders(InSizer(true, false, "Expand", "Top"), all,
                                             "wxLEFT|wxRIGHT|wxTOP|wxBOTTOM");
    shaped.m_flagBits = wxSHAPED;
    shaped.m_flagNames = "wxSHAPED";

    // The number and the expression must mean the same flags though they are spelled differently:
    // wxGROW has the value of wxEXPAND, and four borders shorten to wxALL while three are listed.
    // Left and top add nothing to the number but are still named. With no flags the code is "0",
    // since the Add call needs an argument there.
    struct Case
    {
        const char* what;
        wbSizerItemSettings settings;
        long flags;
        const char* code;
    } cases[] = {
        {"no parent", WithBorders(wbSizerItemSettings(), wxTOP, "wxTOP"), wxTOP, "wxTOP"},
        {"nothing set", InSizer(true, true, "", ""), 0, "0"},
        {"vertical box, right", InSizer(true, false, "Right", "Centre"), wxALIGN_RIGHT,
         "wxALIGN_RIGHT"},
        {"horizontal box ignores AlignH", InSizer(false, true, "Right", "Bottom"), wxALIGN_BOTTOM,
         "wxALIGN_BOTTOM"},
        {"left and top are zero", InSizer(true, true, "Left", "Top"), 0,
         "wxALIGN_LEFT|wxALIGN_TOP"},
        {"centre both", InSizer(true, true, "Centre", "Centre"),
         wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL,
         "wxALIGN_CENTER_HORIZONTAL|wxALIGN_CENTER_VERTICAL"},
        {"grid, expand twice", InSizer(true, true, "Expand", "Expand"), wxEXPAND, "wxGROW"},
        {"shaped with all borders", shaped, wxEXPAND | all | wxSHAPED, "wxGROW|wxALL|wxSHAPED"},
        {"three borders", WithBorders(InSizer(true, false, "Left", ""), wxLEFT | wxTOP | wxBOTTOM,
                                      "wxLEFT|wxTOP|wxBOTTOM"),
         wxLEFT | wxTOP | wxBOTTOM, "wxALIGN_LEFT|wxLEFT|wxTOP|wxBOTTOM"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.flags, wbSizerItemFlags::GetFlags(c.settings)) << c.what;
        EXPECT_EQ(c.code, wbSizerItemFlags::GetCode(c.settings)) << c.what;
    }
}

// The bit survives from 2.5.2 on. Versions must be compared part by part as numbers: as text,
// "2.10.0" would sort before "2.5.2" and lose the bit. "<Any>" and an empty version count as new.
TEST(SizerItemFlags, OldTargetsDropTheMinimumSizeBit)
{
    wbSizerItemSettings s = InSizer(true, false, "", "");
    s.m_flagBits = 0x8000;
    s.m_adjustMinSize = true;
    // The second text is "1" where the bit must remain and "0" where it must go.
    const char* targets[][2] = {{"2.5.1", "0"}, {"2.3.0", "0"}, {"2.5.2", "1"},
                                {"2.8.12", "1"}, {"2.10.0", "1"}, {"<Any>", "1"}, {"", "1"}};
    for (const auto& t : targets)
    {
        s.m_targetVersion = t[0];
        EXPECT_EQ(t[1][0] == '1' ? 0x8000 : 0, wbSizerItemFlags::GetFlags(s)) << t[0];
    }
}

TEST(SizerItemFlags, DescribesTheSettingsForTheHelpPane)
{
    // This parent aligns horizontally, so the stretch factor acts in the other direction and the
    // text says "vertically". The code goes into HTML, so the ">" of "->" has to come out as an
    // entity.
    wbSizerItemSettings s = WithBorders(InSizer(true, false, "Expand", ""), wxTOP | wxLEFT,
                                        "wxLEFT|wxTOP");
    EXPECT_EQ("The element has a border at the top, left, of size 5. The stretch factor is 1 so it "
              "will stretch (proportionately with its siblings) vertically. It will grow "
              "horizontally.<P><B>Sizer Code:</B><BR>parentSizer-&gt;Add(item, 1, wxGROW|wxLEFT|"
              "wxTOP, 5);",
              wbSizerItemFlags::Describe(s, 1, 5, "parentSizer->Add(item, 1, wxGROW|wxLEFT|wxTOP, 5);"));

    // A border size of 5 without border bits is still no border, and a factor of 0 gets no
    // sentence. Without code the heading stays with nothing after it.
    wbSizerItemSettings grid = InSizer(true, true, "Right", "Centre");
    grid.m_flagBits = wxSHAPED;
    EXPECT_EQ("The element has no borders. It will be right-aligned. It will be centred "
              "vertically. It will retain its aspect ratio.<P><B>Sizer Code:</B><BR>",
              wbSizerItemFlags::Describe(grid, 0, 5, ""));

    // Without a parent sizer none of this applies, so the text is empty although a factor and a
    // code are given.
    EXPECT_EQ("", wbSizerItemFlags::Describe(wbSizerItemSettings(), 1, 5, "x"));
}

TEST(SizerItemFlags, GeneratedFlagsPlaceTheItemAsTheLiveSizerDoes)
{
    // The expression in a real Add call must give the toolkit the same flags
    // that the design surface sets on its live item.
    const long all = wxLEFT | wxRIGHT | wxTOP | wxBOTTOM;
    // A vertical box twice, a horizontal box and a grid, so that growth, borders and alignment in
    // both directions all reach the real Add call.
    const wbSizerItemSettings settings[] = {
        WithBorders(InSizer(true, false, "Expand", ""), all, "wxLEFT|wxRIGHT|wxTOP|wxBOTTOM"),
        WithBorders(InSizer(true, false, "Centre", ""), wxTOP, "wxTOP"),
        InSizer(false, true, "", "Bottom"),
        InSizer(true, true, "Right", "Centre"),
    };
    // The toolkit must be initialised before its classes are used, and stays so until main
    // returns. A grid sizer accepts alignment in both directions, so one sizer can take all four
    // settings.
    std::string program =
        "#include <wx/wx.h>\n"
        "#include <cstdio>\n"
        "int main(int argc, char** argv)\n"
        "{\n"
        "    wxInitializer init(argc, argv);\n"
        "    wxSizer* sizer = new wxGridSizer(1);\n"
        "    long flags[] = {\n";
    std::string expected;
    // One loop writes both the program's flags and the expected lines, which keeps them in the
    // same order: line n of the output belongs to setting n. The comma after the last entry is
    // legal in an initialiser list.
    for (const wbSizerItemSettings& s : settings)
    {
        program += "        " + std::string(wbSizerItemFlags::GetCode(s).utf8_str()) + ",\n";
        expected += std::to_string(wbSizerItemFlags::GetFlags(s)) + "\n";
    }
    // A spacer needs no window, so the program runs without a frame. The sizer owns the items that
    // Add returns, and deleting it frees them.
    program +=
        "    };\n"
        "    for (long f : flags)\n"
        "        std::printf(\"%ld\\n\", (long) sizer->Add(10, 10, 0, f, 0)->GetFlag());\n"
        "    delete sizer;\n"
        "    return 0;\n"
        "}\n";
    fwtest::CompileRunResult result = fwtest::CompileAndRun({{"main.cpp", program}});
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_EQ(expected, result.run.output);
}

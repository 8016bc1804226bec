/*
 * Checks how font descriptions (size, family, style, weight, underline and face between commas,
 * with an optional system font before a colon) become numbers, C++ code and wxFont objects, and
 * how fonts are written back as text. Tables cover the parsers and the code text. One test goes
 * further: it compiles the generated expressions, runs them and compares a line describing each
 * font with the line made in this process. Values that depend on the desktop are asked of the
 * toolkit at run time, so the tests need a running wxWidgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/text/fonttext.h"
#include "support/testsupport.h"

#include <wx/settings.h>

#include <sstream>

namespace
{
// Both prefixes end in the dot, so that a getter's name can be added straight after them.
// Generated code repeats the whole call for each attribute taken from the system font.
const char kGuiFont[] = "wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).";
const char kSystemFont[] = "wxSystemSettings::GetFont(wxSYS_SYSTEM_FONT).";

// The descriptions the font selector writes, and their code.
const struct
{
    const char* description;
    // Some rows are joined from the prefixes above at run time. A const char* into such a
    // temporary string would dangle once the table is built, so the row owns its text.
    std::string code;
} kWorkedExamples[] = {
    {"", "wxFont()"},
    {"12,wxSWISS,wxITALIC,wxBOLD,false,default",
     "wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, false, "
     "wxNORMAL_FONT->GetFaceName())"},
    {"wxSYS_DEFAULT_GUI_FONT:*1.2,default,default,wxBOLD,false,default",
     std::string("wxFont(int(") + kGuiFont + "GetPointSize()*1.2), " + kGuiFont + "GetFamily(), " +
         kGuiFont + "GetStyle(), wxFONTWEIGHT_BOLD, false, " + kGuiFont + "GetFaceName())"},
    {"wxSYS_SYSTEM_FONT",
     std::string("wxFont(") + kSystemFont + "GetPointSize(), " + kSystemFont + "GetFamily(), " +
         kSystemFont + "GetStyle(), " + kSystemFont + "GetWeight(), " + kSystemFont +
         "GetUnderlined(), " + kSystemFont + "GetFaceName())"},
    {"14",
     "wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxT(\"\"))"},
    {"9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, Tahoma",
     "wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "
     "wxT(\"Tahoma\"))"},
};

// Further descriptions whose code must compile and agree with the reader.
const char* const kMoreDescriptions[] = {
    "10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_SLANT, wxFONTWEIGHT_LIGHT, true, Monospace",
    "11,wxTELETYPE,wxNORMAL,wxNORMAL,false,",
    "12,,wxITALIC",
    "13, wxROMAN, wxITALIC, wxBOLD, Yes, Serif Bold Italic",
    "wxSYS_ANSI_FIXED_FONT:default,default,default,default,default,default",
    "wxSYS_DEFAULT_GUI_FONT:*0.8,75,default,wxNORMAL,TRUE",
    "Arial:12,wxMODERN",
    "*1.5,wxSWISS",
    "*1e999,wxSWISS",
    "15, 75, 93, 92, false, DejaVu Sans",
    "16, wxSCRIPT, wxNORMAL, wxBOLD, false, My \"Quoted\" \\Face\\ ?\?=",
    "8, wxDECORATIVE, wxNORMAL, wxNORMAL, false, \xC3\x9C" "berschrift \xE6\x96\x87",
    "12pt, wxSWISS",
};

// Writes the UTF-8 bytes of a face name in hexadecimal with a dot after each, so "A" gives "41.".
// Names with accents or Chinese letters can then pass through the other program's output and back
// without depending on a character encoding.
std::string Hex(const wxString& text)
{
    std::ostringstream out;
    // The named buffer keeps the bytes alive during the loop, and its length counts bytes, not
    // characters.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // Where char is signed, the byte C3 would print as ffffffc3 without the step through unsigned
    // char.
    for (size_t i = 0; i < utf8.length(); ++i)
        out << std::hex << static_cast<int>(static_cast<unsigned char>(utf8.data()[i])) << ".";
    return out.str();
}

// One line that names everything of a font that generated code can set.
std::string Describe(const wxFont& font)
{
    // The toolkit's getters assert on an invalid font, so that state gets a word of its own, the
    // same one the generated program prints.
    if (!font.IsOk())
        return "invalid";
    std::ostringstream out;
    // Fields, order and separators must match the Describe inside kDescribeSource. A field added
    // on one side alone makes the line of each valid font differ.
    out << font.GetPointSize() << "|" << font.GetFamily() << "|" << font.GetStyle() << "|"
        << font.GetNumericWeight() << "|" << font.GetUnderlined() << "|" << Hex(font.GetFaceName());
    return out.str();
}

// Opening part of the generated program, with its own copies of Hex and Describe. The text stops
// inside main: the test appends one Describe call per description, then the cleanup, the return
// and the closing brace. Fonts need an initialised toolkit, so wxEntryStart comes first, and its
// failure gives exit code 2, which the test's check of the exit code reports.
const char kDescribeSource[] = R"(
#include <wx/app.h>
#include <wx/font.h>
#include <wx/init.h>
#include <wx/settings.h>
#include <cstdio>
#include <sstream>
#include <string>

static std::string Hex(const wxString& text)
{
    std::ostringstream out;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    for (size_t i = 0; i < utf8.length(); ++i)
        out << std::hex << static_cast<int>(static_cast<unsigned char>(utf8.data()[i])) << ".";
    return out.str();
}

static void Describe(const wxFont& font)
{
    if (!font.IsOk())
    {
        std::printf("invalid\n");
        return;
    }
    std::ostringstream out;
    out << font.GetPointSize() << "|" << font.GetFamily() << "|" << font.GetStyle() << "|"
        << font.GetNumericWeight() << "|" << font.GetUnderlined() << "|" << Hex(font.GetFaceName());
    std::printf("%s\n", out.str().c_str());
}

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 2;
)";
}  // namespace

// The comparison is of exact text, so a change of blanks or of the order of arguments fails here
// even if the code would still make the same font.
TEST(FontText, WorkedExamplesGiveTheirCode)
{
    for (const auto& example : kWorkedExamples)
        EXPECT_EQ(FontSpecToCppCode(example.description), example.code) << example.description;
}

// Generated code, compiled against the toolkit and run, makes the same font
// that the design surface shows for the description.
TEST(FontText, GeneratedCodeCompilesAndMakesTheFontOfTheDescription)
{
    std::vector<wxString> descriptions;
    for (const auto& example : kWorkedExamples)
        descriptions.push_back(wxString::FromUTF8(example.description));
    // One of these descriptions holds non-ASCII letters as UTF-8 bytes. The plain conversion of a
    // char string goes by the current locale and could garble them.
    for (const char* description : kMoreDescriptions)
        descriptions.push_back(wxString::FromUTF8(description));

    // The source and the expected output grow together, one call and one line per description, so
    // that line n of the program's output belongs to description n.
    std::string source = kDescribeSource;
    std::string expected;
    for (const wxString& description : descriptions)
    {
        source += "    Describe(" + std::string(FontSpecToCppCode(description).utf8_str()) + ");\n";
        // A new font is needed for each description, because StringToFont leaves its argument
        // alone when it returns false. For the empty description the font thus stays invalid and
        // gives "invalid", which is also what the generated wxFont() prints.
        wxFont font;
        StringToFont(description, font);
        expected += Describe(font) + "\n";
    }
    // wxEntryCleanup pairs with the wxEntryStart in the opening part; the brace closes the main
    // left open there.
    source += "    wxEntryCleanup();\n    return 0;\n}\n";

    const fwtest::CompileRunResult result = fwtest::CompileAndRun({{"fonts.cpp", source}});
    // Without a program there is no output to compare, so the test stops here and shows the source
    // the compiler refused.
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << source;
    ASSERT_EQ(result.run.exitCode, 0) << result.run.output;

    // Going line by line lets a failure name the description and the code concerned, where one
    // comparison of the whole output would leave that to be worked out.
    std::istringstream got(result.run.output), want(expected);
    std::string gotLine, wantLine;
    for (const wxString& description : descriptions)
    {
        std::getline(got, gotLine);
        std::getline(want, wantLine);
        EXPECT_EQ(gotLine, wantLine) << description << "\n" << FontSpecToCppCode(description);
    }
}

// A row lists what ParseFontString must return and store. The texts "", "0" and "default" return
// false yet still store usable defaults: 10, 74, 90, 90. "0,wxSWISS" returns true and keeps the
// size 0. A missing family depends on what follows: "12,," gives 74, but "12,,wxITALIC" gives 70.
TEST(FontText, ParsingDescriptions)
{
    const wxFont normal = *wxNORMAL_FONT;
    const wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const wxFont system = wxSystemSettings::GetFont(wxSYS_SYSTEM_FONT);
    // The parser gives weights in the small range, such as 92, while GetNumericWeight gives 700
    // for bold. FontWeightFromNumber brings the toolkit's number into the parser's range before
    // the two are compared.
    auto weightOf = [](const wxFont& f) { return FontWeightFromNumber(f.GetNumericWeight()); };
    const struct
    {
        const char* text;
        bool ok;
        // A size such as *1.2 multiplies the points of the system font, or of the normal font if
        // none is named, and cuts the fraction: from 9 points, 10.8 becomes 10.
        int size, family, style, weight;
        bool underlined;
        wxString face, systemFont;
    } cases[] = {
        {"", false, 10, 74, 90, 90, false, "", "<none>"},
        {"12,wxSWISS,wxITALIC,wxBOLD,false,default", true, 12, 74, 93, 92, false,
         normal.GetFaceName(), "<none>"},
        {"wxSYS_DEFAULT_GUI_FONT:*1.2,default,default,wxBOLD,false,default", true,
         static_cast<int>(gui.GetPointSize() * 1.2), gui.GetFamily(), gui.GetStyle(), 92, false,
         gui.GetFaceName(), "wxSYS_DEFAULT_GUI_FONT"},
        {"wxSYS_SYSTEM_FONT", true, system.GetPointSize(), system.GetFamily(), system.GetStyle(),
         weightOf(system), system.GetUnderlined(), system.GetFaceName(), "wxSYS_SYSTEM_FONT"},
        {"14", true, 14, 74, 90, 90, false, "", "<none>"},
        {"9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, Tahoma", true, 9,
         74, 90, 92, false, "Tahoma", "<none>"},
        // Teletype reads like every other family.
        {"10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_SLANT, wxFONTWEIGHT_LIGHT", true, 10, 76, 94,
         91, false, "", "<none>"},
        {"10,wxTELETYPE", true, 10, 76, 90, 90, false, "", "<none>"},
        {"10,wxUNKNOWN,wxUNKNOWN,wxUNKNOWN,maybe", true, 10, 70, 90, 90, false, "", "<none>"},
        {"10,75,93,700", true, 10, 75, 93, 92, false, "", "<none>"},
        {"10,12,95,1000", true, 10, 70, 90, 90, false, "", "<none>"},
        {"12,,wxITALIC", true, 12, 70, 93, 90, false, "", "<none>"},
        {"12,,", true, 12, 74, 90, 90, false, "", "<none>"},
        {"0,wxSWISS", true, 0, 74, 90, 90, false, "", "<none>"},
        {"11,wxSWISS,wxNORMAL,wxNORMAL,1", true, 11, 74, 90, 90, false, "", "<none>"},
        {"11,wxSWISS,wxNORMAL,wxNORMAL,TRUE", true, 11, 74, 90, 90, true, "", "<none>"},
        {"Arial:12", true, 12, 74, 90, 90, false, "", ""},
        {"*1.5,wxSWISS", true, static_cast<int>(normal.GetPointSize() * 1.5), 74, 90, 90, false,
         "", "<none>"},
        {"-1", true, -1, 74, 90, 90, false, "", "<none>"},
        {"0", false, 10, 74, 90, 90, false, "", "<none>"},
        {"default", false, 10, 74, 90, 90, false, "", "<none>"},
        {"  8 ,  wxROMAN , wxITALIC ,wxBOLD ,  yes ,  Liberation Serif  ", true, 8, 72, 93, 92,
         true, "Liberation Serif", "<none>"},
        {"8,wxROMAN,wxITALIC,wxBOLD,yes,Face,extra,fields", true, 8, 72, 93, 92, true, "Face",
         "<none>"},
    };
    for (const auto& c : cases)
    {
        // The starting values differ from what many rows expect, so an output the parser forgets
        // to write is noticed: the flag starts as true, and no row expects the face "<face>".
        int size = 0, family = 0, style = 0, weight = 0;
        bool underlined = true;
        wxString face = "<face>", systemFont = "<none>";
        EXPECT_EQ(ParseFontString(c.text, size, family, style, weight, underlined, face,
                                  systemFont),
                  c.ok)
            << c.text;
        EXPECT_EQ(size, c.size) << c.text;
        EXPECT_EQ(family, c.family) << c.text;
        EXPECT_EQ(style, c.style) << c.text;
        EXPECT_EQ(weight, c.weight) << c.text;
        EXPECT_EQ(underlined, c.underlined) << c.text;
        EXPECT_EQ(face, c.face) << c.text;
        EXPECT_EQ(systemFont, c.systemFont) << c.text;
    }

    // The italic font serves as a marker here: a refused text must leave the caller's font exactly
    // as it was.
    wxFont font = *wxITALIC_FONT;
    EXPECT_FALSE(StringToFont("", font));
    EXPECT_EQ(font, *wxITALIC_FONT);
    EXPECT_TRUE(StringToFont("0", font));   // rejected by the reader, still a 10-point font
    EXPECT_EQ(font.GetPointSize(), 10);
    EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_SWISS);
    // The table above shows -1 coming out of the parser unchanged. The font built from it must
    // have a real size all the same, here 10 points.
    EXPECT_TRUE(StringToFont("-1", font));
    EXPECT_EQ(font.GetPointSize(), 10);
}

// Numbers and old names in a description must come out as the toolkit's current names, so 74, 93
// and 700 give swiss, italic and bold. From a size the leading number is kept and the rest
// dropped: "*1.5x" multiplies by 1.5, and "9); evil(" gives 9. A face name goes into a wxT literal
// with its quotes and backslashes escaped. A size of 0 asks the normal font for its points.
TEST(FontText, CodeParts)
{
    const struct
    {
        const char* text;
        const char* code;
    } cases[] = {
        {"0,wxSWISS",
         "wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, "
         "wxFONTWEIGHT_NORMAL, false, wxT(\"\"))"},
        {"11,wxSWISS,wxNORMAL,wxNORMAL,1",
         "wxFont(11, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true, wxT(\"\"))"},
        {"Arial:12,default",
         "wxFont(12, wxNORMAL_FONT->GetFamily(), wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "
         "wxT(\"\"))"},
        {"10,wxTELETYPE",
         "wxFont(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "
         "wxT(\"\"))"},
        {"12,,wxITALIC",
         "wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, false, "
         "wxT(\"\"))"},
        {"*1.5,wxSWISS",
         "wxFont(int(wxNORMAL_FONT->GetPointSize()*1.5), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, "
         "wxFONTWEIGHT_NORMAL, false, wxT(\"\"))"},
        {"wxSYS_DEFAULT_GUI_FONT:*1.5x",
         "wxFont(int(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize()*1.5), "
         "wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxT(\"\"))"},
        {"9,wxSWISS,wxNORMAL,wxNORMAL,false,Say \"hi\" \\ now",
         "wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "
         "wxT(\"Say \\\"hi\\\" \\\\ now\"))"},
        {"9,74,93,700", "wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, false, "
                        "wxT(\"\"))"},
        // Text that is no name cannot break out into the generated code.
        {"9); evil(,wxSWISS), evil(wxFont(1,x(),y",
         "wxFont(9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "
         "wxT(\"\"))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontSpecToCppCode(c.text), c.code) << c.text;

    // The markers show what a refused description leaves alone: for empty text the family is set
    // to its default, while the size still reads "<s>".
    wxString size = "<s>", family, style, weight, underlined = "<u>", face, systemFont = "<n>";
    EXPECT_FALSE(ParseFontSpecCodeParts("", size, family, style, weight, underlined, face,
                                        systemFont));
    EXPECT_EQ(family, "wxFONTFAMILY_SWISS");
    EXPECT_EQ(size, "<s>");
    // The same variables are used again, so the texts checked below must have been written by this
    // second call.
    EXPECT_TRUE(ParseFontSpecCodeParts("wxSYS_SYSTEM_FONT: 12 , wxBOLDISH ,wxITALIC, wxBOLD, YES,"
                                       " Face Name ",
                                       size, family, style, weight, underlined, face, systemFont));
    // The size keeps the blanks around it, while the face name is trimmed and "YES" is brought to
    // lower case. Code that uses the size has to allow for the blanks.
    EXPECT_EQ(size, " 12 ");
    // The prefix is exchanged without a look at the toolkit's list of names: wxBOLDISH is no
    // family, but passes through this stage.
    EXPECT_EQ(family, "wxFONTFAMILY_BOLDISH");
    EXPECT_EQ(style, "wxFONTSTYLE_ITALIC");
    EXPECT_EQ(weight, "wxFONTWEIGHT_BOLD");
    EXPECT_EQ(underlined, "yes");
    EXPECT_EQ(face, "Face Name");
    EXPECT_EQ(systemFont, "wxSYS_SYSTEM_FONT");
}

// An old name gets its new prefix in place of the leading wx, and "default", numbers and
// expressions stay as they are. The family function leaves wxFONTFAMILY_SWISS alone, but the style
// and weight functions do not know that prefix and make wxFONTSTYLE_FONTFAMILY_SWISS of it, so a
// name must go to the function for its own kind.
TEST(FontText, NamesAndSystemFonts)
{
    const struct
    {
        const char* in;
        const char* family;
        const char* style;
        const char* weight;
    } names[] = {
        {"wxSWISS", "wxFONTFAMILY_SWISS", "wxFONTSTYLE_SWISS", "wxFONTWEIGHT_SWISS"},
        {"wxFONTFAMILY_SWISS", "wxFONTFAMILY_SWISS", "wxFONTSTYLE_FONTFAMILY_SWISS",
         "wxFONTWEIGHT_FONTFAMILY_SWISS"},
        {"default", "default", "default", "default"},
        {"70", "70", "70", "70"},
        {"wxNORMAL_FONT->GetFamily()", "wxNORMAL_FONT->GetFamily()", "wxNORMAL_FONT->GetFamily()",
         "wxNORMAL_FONT->GetFamily()"},
    };
    for (const auto& n : names)
    {
        EXPECT_EQ(NewFontFamilyName(n.in), n.family);
        EXPECT_EQ(NewFontStyleName(n.in), n.style);
        EXPECT_EQ(NewFontWeightName(n.in), n.weight);
    }

    const struct
    {
        const char* name;
        int id;
    } fonts[] = {{"wxSYS_OEM_FIXED_FONT", 10}, {"wxSYS_ANSI_FIXED_FONT", 11},
                 {"wxSYS_SYSTEM_FONT", 13},    {"wxSYS_DEVICE_DEFAULT_FONT", 14},
                 {"wxSYS_DEFAULT_GUI_FONT", 17}, {"wxsys_system_font", -1},
                 {"wxSYS_ICONTITLE_FONT", -1}, {"", -1}};
    for (const auto& f : fonts)
    {
        // Starting from 0 proves that the -1 for an unknown name was stored by the call. Names are
        // matched with their case: wxsys_system_font is unknown.
        int id = 0;
        EXPECT_EQ(SystemFontIdFromName(f.name, &id), f.id != -1) << f.name;
        EXPECT_EQ(id, f.id) << f.name;
        EXPECT_EQ(SystemFontFromName(f.name).IsOk(), f.id != -1) << f.name;
    }
}

// A run without the window system takes one font for the normal font and
// every system font; it is what the toolkit gives on the tests' display,
// whose desktop names no font, so a batch run writes what it would write
// there.
TEST(FontText, DisplayFreeFontIsWhatTheToolkitGivesByDefault)
{
    // Getters are called on this font below, and an invalid one would trip the toolkit's own
    // assertions, hence the ASSERT that follows.
    const wxFont standIn = DisplayFreeSystemFont();
    ASSERT_TRUE(standIn.IsOk());
    std::vector<std::pair<std::string, wxFont>> fonts = {{"wxNORMAL_FONT", *wxNORMAL_FONT}};
    for (const char* name : {"wxSYS_OEM_FIXED_FONT", "wxSYS_ANSI_FIXED_FONT", "wxSYS_SYSTEM_FONT",
                             "wxSYS_DEVICE_DEFAULT_FONT", "wxSYS_DEFAULT_GUI_FONT"})
        fonts.emplace_back(name, SystemFontFromName(name));
    for (const auto& font : fonts)
    {
        // The trace adds the font's name to a failure, since the checks in this loop read the same
        // for six fonts.
        SCOPED_TRACE(font.first);
        // Comparing attribute by attribute, and not with ==, makes a failure tell which one
        // differs.
        EXPECT_EQ(font.second.GetPointSize(), standIn.GetPointSize());
        EXPECT_EQ(font.second.GetFamily(), standIn.GetFamily());
        EXPECT_EQ(font.second.GetStyle(), standIn.GetStyle());
        EXPECT_EQ(font.second.GetWeight(), standIn.GetWeight());
        EXPECT_EQ(font.second.GetUnderlined(), standIn.GetUnderlined());
        EXPECT_EQ(font.second.GetFaceName(), standIn.GetFaceName());
    }
}

TEST(FontText, WritingAndReadingBack)
{
    // The toolkit of this platform tells the family from the face name.
    const wxFont sans(wxFontInfo(9).Family(wxFONTFAMILY_SWISS).Bold().FaceName("DejaVu Sans"));
    wxString text;
    ASSERT_TRUE(FontToString(sans, text));
    EXPECT_EQ(text,
              "9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, DejaVu Sans");
    // text still holds the description written above, so this also shows that an invalid font
    // clears the output and does not leave the earlier text standing.
    EXPECT_FALSE(FontToString(wxFont(), text));
    EXPECT_EQ(text, "");

    const wxFont fonts[] = {
        wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN).Italic().Underlined().FaceName("Serif")),
        wxFont(wxFontInfo(8).Family(wxFONTFAMILY_TELETYPE).Light()),
        wxFont(wxFontInfo(15).Family(wxFONTFAMILY_MODERN).Slant().FaceName("Mono Space")),
    };
    for (const wxFont& font : fonts)
    {
        // ASSERT and not EXPECT: after a failed write the parser below would be reading a text
        // that is not this font's.
        ASSERT_TRUE(FontToString(font, text));
        int size, family, style, weight;
        bool underlined;
        wxString face, systemFont;
        ASSERT_TRUE(ParseFontString(text, size, family, style, weight, underlined, face, systemFont))
            << text;
        EXPECT_EQ(size, font.GetPointSize()) << text;
        EXPECT_EQ(family, font.GetFamily()) << text;
        EXPECT_EQ(style, font.GetStyle()) << text;
        // The description carries a weight name, not a number, so finer steps are lost. A light
        // font's 300 has to be turned into 91 before it can equal what the parser read.
        EXPECT_EQ(weight, FontWeightFromNumber(font.GetNumericWeight())) << text;
        EXPECT_EQ(underlined, font.GetUnderlined()) << text;
        EXPECT_EQ(face, font.GetFaceName()) << text;

        // A second format with numbers in place of names and 0 or 1 for the underline, such as
        // "9,74,90,92,0,DejaVu Sans". It has its own reader, so it makes its own round trip here.
        const wxFont back = FontFromNumericString(FontToNumericString(font));
        EXPECT_EQ(back.GetPointSize(), font.GetPointSize());
        EXPECT_EQ(back.GetFamily(), font.GetFamily());
        EXPECT_EQ(back.GetStyle(), font.GetStyle());
        EXPECT_EQ(back.GetWeight(), font.GetWeight());
        EXPECT_EQ(back.GetUnderlined(), font.GetUnderlined());
        EXPECT_EQ(back.GetFaceName(), font.GetFaceName());
    }
    EXPECT_EQ(FontToNumericString(sans), "9,74,90,92,0,DejaVu Sans");
    // Empty numeric text gives a 12-point font, whereas the descriptions read above fall back to
    // 10 points; the two readers do not share their defaults.
    const wxFont defaults = FontFromNumericString("");
    EXPECT_EQ(defaults.GetPointSize(), 12);
    EXPECT_EQ(defaults.GetFamily(), wxFONTFAMILY_SWISS);
    // The weight may also be given on the toolkit's scale: 700 is read as bold just like 92.
    EXPECT_EQ(FontFromNumericString("10,74,90,700,1,Sans").GetWeight(), wxFONTWEIGHT_BOLD);

    // The pairs stand on both sides of the limits: 300 gives 91 but 301 gives 90, and 400 gives 90
    // but 401 gives 92. The values 95, 0 and 1000 come back unchanged, so a caller has to deal
    // with them itself; the parser's row with weight 1000 ends at 90.
    const int weights[][2] = {{90, 90},   {91, 91},   {92, 92},   {100, 91}, {300, 91},
                              {301, 90},  {400, 90},  {401, 92},  {999, 92}, {1000, 1000},
                              {95, 95},   {0, 0}};
    for (const auto& w : weights)
        EXPECT_EQ(FontWeightFromNumber(w[0]), w[1]) << w[0];
}

// The custom control definitions file: read from files written by hand and
// by the toolkit's own configuration class, written back, and refused when
// its names cannot be kept apart.
#include "custom/customcontrols.h"
#include "custom/definitionstore.h"

#include "support/filesupport.h"
#include "support/hugepictures.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/timelimit.h"

#include <ctime>
#include <memory>

#include <wx/confbase.h>

#include <gtest/gtest.h>

using namespace fwtest;

namespace
{
const char* kMyCtrl =
    "[MyCtrl]\n"
    "Description=A gauge with a needle.\n"
    "BaseClass=\n"
    "IncludeFilename=needlegauge.h\n"
    "ImageFilename=\n"
    "TileImage=0\n"
    "ImageHAlignment=2\n"
    "ImageVAlignment=2\n"
    "CustomArguments=%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %STYLE%\n"
    "CustomCtorArguments=\n"
    "Styles=\n"
    "ExtraStyles=\n"
    "DefaultWidth=100\n"
    "DefaultHeight=100\n"
    "ShowInheritedProperties=1\n"
    "IsContainer=0\n"
    "GenerateAttachUnknownControl=1\n"
    "Label=%Value%\n"
    "Colour=FFFFFF\n"
    "BorderStyle=wxSIMPLE_BORDER\n"
    "IsBook=0\n"
    "BookPageClassName=\n"
    "UseExistingBaseClass=0\n"
    "UseBaseClassInXRC=0\n"
    "[MyCtrl/Properties/Value]\n"
    "Type=int\n"
    "Kind=0\n"
    "Editor=default\n"
    "DefaultValue=50\n"
    "Setter=SetValue\n"
    "Getter=GetValue\n"
    "XRCTag=value\n"
    "Description=The needle position.\n"
    "Translateable=1\n"
    "[MyCtrl/Events/wxEVT_NEEDLE_MOVED]\n"
    "Macro=EVT_NEEDLE_MOVED(%ID%, %FUNCTION%)\n"
    "EventClass=wxCommandEvent\n"
    "FunctionName=On%IDNAME%NeedleMoved\n"
    "Code=\n"
    "Description=\n";

wbCustomControlDefinitions LoadControls(const wxString& path)
{
    wbCustomControlDefinitions list;
    list.LoadFile(path);
    return list;
}

wxArrayString PropertyNames(const wbCustomControlDefinition& definition)
{
    return definition.m_properties.Names();
}
}  // namespace

TEST(CustomControlFileTest, HandWrittenExampleLoadsAndIsWrittenBackAsItWas)
{
    TempDir dir;
    ASSERT_TRUE(WriteBytes(dir.File("CustomControls.cst"), kMyCtrl));
    wbCustomControlDefinitions list = LoadControls(dir.File("CustomControls.cst"));
    ASSERT_EQ(1u, list.GetCount());

    wbCustomControlDefinition expected(wxT("MyCtrl"));
    expected.m_description = wxT("A gauge with a needle.");
    expected.m_includeFilename = wxT("needlegauge.h");
    expected.m_label = wxT("%Value%");
    auto* value = new wbCustomControlProperty(wxT("Value"));
    value->m_type = wxT("int");
    value->m_defaultValue = wxT("50");
    value->m_setter = wxT("SetValue");
    value->m_getter = wxT("GetValue");
    value->m_xrcTag = wxT("value");
    value->m_description = wxT("The needle position.");
    expected.m_properties.Add(value);
    auto* moved = new wbCustomControlEvent(wxT("wxEVT_NEEDLE_MOVED"));
    moved->m_macro = wxT("EVT_NEEDLE_MOVED(%ID%, %FUNCTION%)");
    moved->m_eventClass = wxT("wxCommandEvent");
    moved->m_functionName = wxT("On%IDNAME%NeedleMoved");
    expected.m_events.Add(moved);
    EXPECT_TRUE(*list.Item(0) == expected);

    // The toolkit's store writes an empty header before the first subgroup
    // of each kind; everything else comes back byte for byte.
    ASSERT_TRUE(list.SaveFile(dir.File("again.cst")));
    std::string written = kMyCtrl;
    written.insert(written.find("[MyCtrl/Properties/Value]"), "[MyCtrl/Properties]\n");
    written.insert(written.find("[MyCtrl/Events/"), "[MyCtrl/Events]\n");
    EXPECT_EQ(written, ReadBytes(dir.File("again.cst")));
}

TEST(CustomControlFileTest, FileOfTheToolkitsConfigurationClassKeepsTextsAndOrder)
{
    // A program of its own, built against the toolkit, writes the file.
    const char* program = R"(
#include <wx/init.h>
#include <wx/fileconf.h>
#include <wx/wfstream.h>
int main(int argc, char** argv)
{
    wxInitializer init;
    wxFileConfig config(wxEmptyString, wxEmptyString, argv[1], wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    config.Write("/Needle/Description", wxString("<b>Needle</b>\nsecond line"));
    config.Write("/Needle/CustomArguments", wxString("%PARENT%, wxID_ANY"));
    config.Write("/Needle/DefaultWidth", wxString("abc"));
    config.Write("/Needle/TileImage", wxString("5"));
    for (const char* name : {"Zeta", "alpha", "Beta"})
        config.Write(wxString("/Needle/Properties/") + name + "/Kind", 2L);
    return config.Flush() ? 0 : 1;
}
)";
    TempDir dir;
    const wxString path = dir.File("CustomControls.cst");
    CompileRunResult result = CompileAndRun({{"writer.cpp", program}}, ShellQuote(path.ToStdString()));
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    ASSERT_EQ(0, result.run.exitCode) << result.run.output;

    wbCustomControlDefinitions list = LoadControls(path);
    ASSERT_EQ(1u, list.GetCount());
    const wbCustomControlDefinition& needle = *list.Item(0);
    EXPECT_EQ(wxT("<b>Needle</b>\nsecond line"), needle.m_description);
    EXPECT_EQ(wxT("%PARENT%, wxID_ANY"), needle.m_customArguments);
    EXPECT_EQ(100, needle.m_defaultWidth);
    EXPECT_TRUE(needle.m_tileImage);
    EXPECT_EQ(2, needle.m_properties.Item(0)->m_kind);
    // The order the file holds, not the store's sorted one.
    const wxArrayString order = PropertyNames(needle);
    EXPECT_EQ((std::vector<wxString>{wxT("Zeta"), wxT("alpha"), wxT("Beta")}),
              std::vector<wxString>(order.begin(), order.end()));
}

TEST(CustomControlFileTest, WrittenListsComeBackEqualAndInTheirOrder)
{
    TempDir dir;
    wbCustomControlDefinitions list;
    list.Add(new wbCustomControlDefinition(wxT("Zeta")));
    auto* full = new wbCustomControlDefinition(wxT("alpha"));
    full->m_description = wxT("<p>Line one\n\tline two</p>");
    full->m_customArguments = wxT(" %PARENT%, \"x\"");
    full->m_defaultWidth = -1;
    full->m_useExistingBaseClass = true;
    full->m_baseClass = wxT("wxCheckBox");
    for (const wxChar* name : {wxT("Zeta"), wxT("alpha"), wxT("Beta")})
        full->m_properties.Add(new wbCustomControlProperty(name));
    full->m_properties.Item(1)->m_kind = wbCUSTOM_PROPERTY_EXTRA_STYLE;
    auto* event = new wbCustomControlEvent(wxT("wxEVT_X"));
    event->m_code = wxT("event.Skip();\n");
    full->m_events.Add(event);
    list.Add(full);
    list.Add(new wbCustomControlDefinition(wxT("Beta")));

    ASSERT_TRUE(list.SaveFile(dir.File("list.cst")));
    wbCustomControlDefinitions back = LoadControls(dir.File("list.cst"));
    EXPECT_TRUE(back == list);
    wxArrayString names;
    back.GetNames(names);
    EXPECT_EQ(wxT("Zeta,alpha,Beta"), wxJoin(names, ','));
}

TEST(CustomControlFileTest, NamesTheFileCannotKeepApartAreRefusedAndTheOldFileStays)
{
    struct Case
    {
        const char* what;
        std::function<void(wbCustomControlDefinitions&)> spoil;
    };
    const std::vector<Case> cases = {
        {"class names differing in case",
         [](wbCustomControlDefinitions& l) { l.Add(new wbCustomControlDefinition(wxT("MYCTRL"))); }},
        {"class name with a slash",
         [](wbCustomControlDefinitions& l) { l.Add(new wbCustomControlDefinition(wxT("ns/Ctrl"))); }},
        {"property names differing in case",
         [](wbCustomControlDefinitions& l) {
             l.Item(0)->m_properties.Add(new wbCustomControlProperty(wxT("value")));
         }},
        {"event name with a slash",
         [](wbCustomControlDefinitions& l) {
             l.Item(0)->m_events.Add(new wbCustomControlEvent(wxT("a/b")));
         }},
    };
    for (const Case& c : cases)
    {
        TempDir dir;
        const wxString path = dir.File("CustomControls.cst");
        ASSERT_TRUE(WriteBytes(path, kMyCtrl));
        wbCustomControlDefinitions list = LoadControls(path);
        c.spoil(list);
        LogCapture log;
        EXPECT_FALSE(list.SaveFile(path)) << c.what;
        EXPECT_FALSE(log.Messages(wxLOG_Error).empty()) << c.what;
        EXPECT_EQ(std::string(kMyCtrl), ReadBytes(path)) << c.what;
    }
}

TEST(CustomControlFileTest, FailedWriteKeepsTheOldFile)
{
    TempDir dir;
    const wxString path = dir.File("CustomControls.cst");
    ASSERT_TRUE(WriteBytes(path, kMyCtrl));
    wbCustomControlDefinitions list;
    list.Add(new wbCustomControlDefinition(wxT("Other")));
    LogCapture log;
    FailingSaveStep failing("replace target");
    EXPECT_FALSE(list.SaveFile(path));
    EXPECT_EQ(std::string(kMyCtrl), ReadBytes(path));
}

TEST(CustomControlFileTest, MissingFilesAndCopies)
{
    TempDir dir;
    wbCustomControlDefinitions list;
    list.Add(new wbCustomControlDefinition(wxT("Kept")));
    list.LoadFile(dir.File("none.cst"));
    EXPECT_EQ(1u, list.GetCount());
    EXPECT_TRUE(list.AppendFile(dir.File("none.cst")));
    EXPECT_EQ(1u, list.GetCount());
    EXPECT_EQ(nullptr, list.FindDefinition(wxT("kept")));

    // A copy has no image of its own until it loads one.
    ASSERT_TRUE(WriteBytes(dir.File("tool.xpm"),
                           "/* XPM */\nstatic const char* x[] = {\"1 1 1 1\", \". c #FF0000\", \".\"};\n"));
    wbCustomControlDefinition& kept = *list.Item(0);
    kept.m_imageFilename = dir.File("tool.xpm");
    ASSERT_TRUE(kept.LoadImage());
    wbCustomControlDefinition copy(kept);
    EXPECT_FALSE(copy.m_image.IsOk());
    EXPECT_TRUE(copy == kept);
    EXPECT_TRUE(copy.LoadImage());
}

// The lines of a definitions file that the store would not read as meant
// are told by file and line, and left out; every other line is read, and
// the load answers whether the file was read whole.
TEST(CustomControlFileTest, LinesTheStoreCannotReadAreNamedByFileAndLine)
{
    struct Row
    {
        std::string line;
        const char* reason;   // null: the line is read
    };
    const Row rows[] = {
        {"Description=A gauge", nullptr},
        {"  ; a comment", nullptr},
        {"# a comment", nullptr},
        {"", nullptr},
        {"[MyCtrl/Properties/Value] ; a note", nullptr},
        {"Description = \"quoted \\\" inside\"", nullptr},
        {"Description=an \"unquoted\" value", nullptr},
        {"Description=\"a\"b\"", "a quote inside the quoted value"},
        {"Description=\"open", "the quoted value has no closing quote"},
        {"no equals sign", "'=' expected"},
        {"<?xml version=\"1.0\"?>", "'=' expected"},
        {"[MyCtrl/Properties", "the group header has no closing ']'"},
        {"[MyCtrl/Events] trailing", "text follows the group header"},
        {std::string("Description=a\0b", 15), "it holds a NUL character"},
        // The store keeps the first value of a key, letter case aside.
        {"baseclass=wxWindow", "the key baseclass was given before, on line 2"},
        {"!BaseClass=wxWindow", "the key BaseClass was given before, on line 2"},
    };
    TempDir dir;
    const wxString path = dir.File("controls.cst");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.line);
        ASSERT_TRUE(WriteBytes(path, "[MyCtrl]\nBaseClass=wxPanel\n" + row.line + "\n[Other]\nLabel=kept\n"));
        LogCapture log;
        wbCustomControlDefinitions list;
        EXPECT_EQ(row.reason == nullptr, list.LoadFile(path)) << log.Dump();
        if (row.reason)
        {
            EXPECT_TRUE(log.Contains(path + ", line 3: " + row.reason + "; the line was not read.")) << log.Dump();
        }
        else
        {
            EXPECT_TRUE(log.Messages().empty()) << log.Dump();
        }
        const wbCustomControlDefinition* other = list.FindDefinition(wxT("Other"));
        ASSERT_NE(nullptr, other);
        EXPECT_EQ(wxT("kept"), other->m_label);
        ASSERT_NE(nullptr, list.FindDefinition(wxT("MyCtrl")));
        EXPECT_EQ(wxT("wxPanel"), list.FindDefinition(wxT("MyCtrl"))->m_baseClass);
    }
    // No file: nothing read, and the list left alone.
    EXPECT_FALSE(wbCustomControlDefinitions().LoadFile(dir.File("none.cst")));
}

// A definition's picture whose header claims more pixels than the decoders
// are given is never decoded: the user hears of it once, with the file, the
// size and the limit; the definition keeps its file name and draws none.
TEST(CustomControlFileTest, APictureClaimingAHugeSizeIsToldOfOnceAndNeverDecoded)
{
    TempDir dir;
    for (const HugePicture& picture : HugePictures())
    {
        SCOPED_TRACE(picture.name);
        const wxString path = dir.File(picture.name);
        ASSERT_TRUE(WriteBytes(path, picture.bytes));
        wbCustomControlDefinition definition(wxT("Gauge"));
        definition.m_imageFilename = path;
        ScriptedAnswerer answers;
        EXPECT_FALSE(definition.LoadImage());
        EXPECT_FALSE(definition.LoadImage(true)) << "the design surface asks again";
        EXPECT_FALSE(definition.m_image.IsOk());
        EXPECT_EQ(path, definition.m_imageFilename);
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_TRUE(NamesHugePicture(answers.Asked()[0].message, path, picture)) << answers.Asked()[0].message;
    }
}

// The store of a large definitions file is read in time in step with the
// file's size: many definitions, or many keys in one (the toolkit's own
// store took tens of seconds for either, its look-ups and inserts growing
// with the count). What the definitions then make of it is theirs.
TEST(CustomControlFileTest, LargeDefinitionFilesAreReadInTimeInStepWithTheirSize)
{
    struct Row
    {
        const char* what;
        int definitions;
        int keys;        // in the last definition, beside its label
        double seconds;  // the toolkit's store took 74 and 44 seconds
    };
    const Row rows[] = {
        {"1,000,000 definitions", 1000000, 0, 30},
        {"800,000 keys in one definition", 1, 800000, 10},
    };
    TempDir dir;
    const wxString path = dir.File("large.cst");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::string text;
        // Names out of their sorted order, as users' names come.
        for (int d = 0; d < row.definitions; ++d)
            text += "[C" + std::to_string((d * 7919LL) % row.definitions) + "]\n";
        text += "Label=x\n";
        for (int k = 0; k < row.keys; ++k)
            text += "K" + std::to_string((k * 7919LL) % row.keys) + "=v\n";
        ASSERT_LT(text.size(), (size_t)wbDEFINITION_FILE_LIMIT);
        ASSERT_TRUE(WriteBytes(path, text));
        LogCapture log;
        // The processor's time of this program, which the other programs of
        // a busy machine do not lengthen as they lengthen the clock's.
        const std::clock_t start = std::clock();
        bool clean = false;
        std::unique_ptr<wxConfigBase> store = wbOpenDefinitionStore(path, &clean);
        const wxArrayString names = wbOrderedGroups(*store, wbReadGroupHeaders(path));
        const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
        EXPECT_TRUE(clean) << log.Dump();
        ASSERT_EQ((size_t)row.definitions, names.size());
        // In the file's order.
        EXPECT_EQ(wxT("C0"), names[0]);
        EXPECT_EQ(wxString::Format(wxT("C%lld"), 7919LL % row.definitions), names[row.definitions > 1 ? 1 : 0]);
        store->SetPath(wxT("/") + names.Last());
        EXPECT_EQ((size_t)row.keys + 1, store->GetNumberOfEntries());
        EXPECT_EQ(wxT("x"), store->Read(wxT("Label"), wxString()));
        EXPECT_LT(seconds, TimeLimit(row.seconds));
    }
    // The keys come to the definition as they do from a small file.
    wbCustomControlDefinitions list;
    EXPECT_TRUE(list.LoadFile(path));
    ASSERT_EQ(1u, list.GetCount());
    EXPECT_EQ(wxT("x"), list.Item(0)->m_label);
}

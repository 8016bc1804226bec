// An XRC file given to a batch run in place of a project: it opens as a new
// project beside it (generating XRC only, with the file as its resource
// file), and the file is written back from the imported designs. The
// toolkit's loader must build the same windows from the written file as
// from the hand-written one; what cannot be carried over fails the run and
// leaves every file as it was.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>
#include <wx/toolbar.h>
#include <wx/xrc/xh_auitoolb.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/programrun.h"
#include "app/designmodulefixture.h"
#include "app/importers/xrcopen.h"
#include "support/hugepictures.h"
#include "support/strangerfiles.h"
#include "support/testsupport.h"
#include "support/timelimit.h"
#include "support/twowaysupport.h"
#include "support/xrctree.h"

using namespace fwtest;

namespace
{
wxString Fixture(const wxString& name)
{
    return SourceDir() + wxT("/tests/codegen/fixtures/xrcimport/") + name;
}

// Copies a fixture (and the pictures it names) into the folder.
wxString CopyFixture(const TempDir& folder, const wxString& name)
{
    const wxString path = folder.File(name);
    EXPECT_TRUE(WriteBytes(path, ReadBytes(Fixture(name))));
    wxFileName::Mkdir(folder.File(wxT("images")), 0777, wxPATH_MKDIR_FULL);
    WriteBytes(folder.File(wxT("images/logo.png")), ReadBytes(Fixture(wxT("images/logo.png"))));
    return path;
}
}  // namespace

TEST(XRCOpen, ABatchRunWritesTheFileBackWithTheSameWindows)
{
    const struct
    {
        const char* file;
        const char* switches;
        const char* written;  // a text the file written back holds
    } rows[] = {
        {"dialog.xrc", "--resource", ""}, {"panel.xrc", "--resource", ""}, {"menus.xrc", "--resource", ""},
        {"pictures.xrc", "--resource", ""}, {"dialog.xrc", "--generate", ""}, {"toolbar.xrc", "--resource", ""},
        {"notebook.xrc", "--resource", ""},
        // Windows the loader makes and the designer knows only as foreign
        // windows, one of them with its identifier given in the file.
        {"loadermade.xrc", "--resource", "<id>10042</id>"},
        // Names XRC allows and C++ does not ("ok-button", "café", "int",
        // "1abc"): the code that would load them names them by text.
        {"xrcnames.xrc", "--generate", "class=\"wxButton\" name=\"ok-button\""},
    };
    TempDir home;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.file) + " " + row.switches);
        TempDir folder;
        const wxString xrc = CopyFixture(folder, row.file);
        const wxArrayString names = ListXRCResources(xrc);
        const std::string before = DescribeXRCWindows(xrc, names);
        ASSERT_EQ(before.find("load failed"), std::string::npos) << before;

        ProgramRun run = RunDesigner(home, std::string(row.switches) + " " + Quote(xrc));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const wxString project = wbProjectPathForXRC(xrc);
        const std::string projectText = ReadBytes(project);
        EXPECT_NE(projectText.find("\"working_mode\">3<"), std::string::npos) << projectText;
        EXPECT_NE(projectText.find(std::string(wxFileName(xrc).GetFullName().utf8_str())), std::string::npos);
        EXPECT_EQ(DescribeXRCWindows(xrc, names), before);
        EXPECT_NE(ReadBytes(xrc).find(row.written), std::string::npos) << ReadBytes(xrc);
        const RunResult lint = RunCommand("xmllint --noout " + Quote(xrc));
        EXPECT_EQ(lint.exitCode, 0) << lint.output;
    }
}

// The files a stranger's resource names are copied into the project only
// when they are what they are named for: a picture, an animation, plain
// files of a sane size beneath the resource's folder, reached through no
// link. Each copy
// and each refusal is said once on standard error, the refused files keep
// the names the resource gave them, and the pipe holds nothing up.
TEST(XRCOpen, OnlyWhatAResourceNamesAFileForIsCopiedAndEachCopyIsSaid)
{
    TempDir home;
    TempDir root;
    const std::vector<StrangerFile> files = MakeStrangerFiles(root.Path());
    ASSERT_FALSE(files.empty());
    const wxString given = root.File("given");
    const wxString xrc = given + "/forms.xrc";
    ASSERT_TRUE(WriteBytes(xrc, StrangerXrc(files)));
    ProgramRun run = RunDesigner(home, "--resource " + Quote(xrc));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string written = ReadBytes(xrc);
    for (const StrangerFile& file : files)
    {
        SCOPED_TRACE(file.what);
        const std::string path(file.path.utf8_str());
        size_t lines = 0;
        std::istringstream output(run.output);
        for (std::string line; std::getline(output, line);)
            if (line.find(path) != std::string::npos)
            {
                ++lines;
                EXPECT_NE(std::string::npos, line.find(file.good ? "copied" : "did not bring")) << line;
            }
        EXPECT_EQ(1u, lines) << run.output;
        const wxString name = wxFileName(file.path).GetFullName();
        if (file.good)
        {
            EXPECT_EQ("", CopyDiffers(file, given + "/" + name));
            EXPECT_NE(std::string::npos, written.find(">" + std::string(name.utf8_str()) + "<")) << written;
        }
        else
            EXPECT_NE(std::string::npos, written.find(">" + std::string(file.written.utf8_str()) + "<")) << written;
    }
    // Nothing else came in: the folder holds the resource, its copy, the
    // project, the good files and the user's link.
    wxArrayString present;
    wxDir::GetAllFiles(given, &present, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    std::set<std::string> names;
    for (const wxString& path : present)
        names.insert(std::string(wxFileName(path).GetFullName().utf8_str()));
    EXPECT_EQ((std::set<std::string>{"forms.fwp", "forms.xrc", "forms.xrc.old", "good.gif", "good.png", "linked.png",
                                     "plain.xpm"}),
              names);
}

TEST(XRCOpen, AnExistingProjectFileAndItsEarlierCopiesAreKept)
{
    TempDir home;
    TempDir folder;
    const wxString xrc = CopyFixture(folder, wxT("panel.xrc"));
    const wxString project = wbProjectPathForXRC(xrc);
    ASSERT_TRUE(WriteBytes(project, "the user's project"));
    ASSERT_TRUE(WriteBytes(project + wxT(".old"), "an earlier copy"));

    const std::string original = ReadBytes(xrc);
    ProgramRun run = RunDesigner(home, "--resource " + Quote(xrc));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadBytes(project + wxT(".old")), "an earlier copy");
    EXPECT_EQ(ReadBytes(project + wxT(".old2")), "the user's project");
    EXPECT_NE(ReadBytes(project).find("working_mode"), std::string::npos);
    // The XRC file written anew is kept beside first, as the project is.
    EXPECT_EQ(ReadBytes(xrc + wxT(".old")), original);
    const std::string firstWritten = ReadBytes(xrc);

    EXPECT_EQ(wbNextOldCopyPath(project), project + wxT(".old3"));
    EXPECT_TRUE(wbIsXRCPath(wxT("/a/b/FORMS.XRC")));
    EXPECT_FALSE(wbIsXRCPath(wxT("/a/b/forms.fwp")));

    // Each run keeps the project it replaces, so the same run again is made
    // again: no stamp ends it early.
    run = RunDesigner(home, "--resource " + Quote(xrc));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(ReadBytes(project + wxT(".old3")).find("working_mode"), std::string::npos);
    EXPECT_EQ(ReadBytes(xrc + wxT(".old")), original);
    EXPECT_EQ(ReadBytes(xrc + wxT(".old2")), firstWritten);
}

namespace
{
// The text (UTF-8, declaring it) in UTF-16 with a byte order mark, declaring
// that instead.
std::string InUtf16(std::string text, bool bigEndian)
{
    const std::string declared = "encoding=\"UTF-8\"";
    const size_t at = text.find(declared);
    if (at != std::string::npos)
        text.replace(at, declared.size(), "encoding=\"UTF-16\"");
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    auto add = [&](unsigned unit) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    };
    for (wxUniChar c : wxString::FromUTF8(text))
    {
        const unsigned code = c.GetValue();
        if (code < 0x10000)
            add(code);
        else
        {
            add(0xD800 + ((code - 0x10000) >> 10));
            add(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}
}  // namespace

// Files made to hurt the reader: a document type declaring entities (the
// "billion laughs", which would expand without bound or be dropped from the
// title without a word) or naming a DTD that may declare them, in every
// encoding the format allows; objects nested far deeper than any design;
// references to an object's own holder, which would copy without end, and
// references of references that would multiply beyond measure. Each is
// refused in good time with a message as a project file nested too deep is.
// Nothing is written: not the project, not a copy, not the file itself.
TEST(XRCOpen, HostileFilesAreRefusedAndLeftAsTheyWere)
{
    const std::string dialog = "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
                               "  <object class=\"wxDialog\" name=\"ID_DIALOG\">\n"
                               "    <title>$TITLE$</title>\n"
                               "    $CHILDREN$\n"
                               "  </object>\n"
                               "$RESOURCES$"
                               "</resource>\n";
    auto make = [&](const std::string& prolog, const std::string& title, const std::string& children,
                    const std::string& resources = std::string()) {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog + dialog;
        text.replace(text.find("$TITLE$"), 7, title);
        text.replace(text.find("$CHILDREN$"), 10, children);
        text.replace(text.find("$RESOURCES$"), 11, resources);
        return text;
    };
    std::string laughs = "<!DOCTYPE resource [\n  <!ENTITY l0 \"ha\">\n";
    for (int level = 1; level <= 9; ++level)
    {
        laughs += "  <!ENTITY l" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            laughs += "&l" + std::to_string(level - 1) + ";";
        laughs += "\">\n";
    }
    laughs += "]>\n";
    std::string deep;
    for (int i = 0; i < 10000; ++i)
        deep += "<object class=\"wxPanel\">";
    for (int i = 0; i < 10000; ++i)
        deep += "</object>";
    // Thirty panels, each holding two references to the one before: the
    // last holds two to the thirtieth power of copies.
    std::string doubling = "  <object class=\"wxPanel\" name=\"ID_PANEL0\"/>\n";
    for (int i = 1; i < 30; ++i)
        doubling += "  <object class=\"wxPanel\" name=\"ID_PANEL" + std::to_string(i) +
                    "\">\n    <object_ref ref=\"ID_PANEL" + std::to_string(i - 1) +
                    "\"/>\n    <object_ref ref=\"ID_PANEL" + std::to_string(i - 1) + "\"/>\n  </object>\n";
    // A panel without a name holding 101 references to one of a thousand
    // buttons: past the bound by itself.
    std::string thousand = "  <object class=\"wxPanel\" name=\"ID_BIG\">";
    for (int i = 0; i < 1000; ++i)
        thousand += "<object class=\"wxButton\"/>";
    thousand += "</object>\n";
    std::string unnamedHolder = "<object class=\"wxPanel\">";
    for (int i = 0; i < 101; ++i)
        unnamedHolder += "<object_ref ref=\"ID_BIG\"/>";
    unnamedHolder += "</object>";
    // A comment in the document type holding a lone quote hides nothing
    // from the parser.
    const std::string quoted = "<!DOCTYPE resource [\n  <!-- the user's own \" -->\n"
                               "  <!ENTITY secret \"Entity text\">\n]>\n";
    struct Row
    {
        const char* what;
        std::string text;
        const char* message;
    };
    const Row rows[] = {
        {"entities in the document type", make(laughs, "&l9;", ""), "declares entities in its document type"},
        {"an external DTD", make("<!DOCTYPE resource SYSTEM \"resource.dtd\">\n", "Plain", ""),
         "declares entities in its document type"},
        {"a public DTD", make("<!DOCTYPE resource PUBLIC \"-//X//Y//EN\" \"y.dtd\">\n", "Plain", ""),
         "declares entities in its document type"},
        {"quotes in a comment of the document type", make(quoted, "&secret;", ""),
         "declares entities in its document type"},
        {"entities in UTF-16, little-endian", InUtf16(make(laughs, "&l9;", ""), false),
         "declares entities in its document type"},
        {"entities in UTF-16, big-endian", InUtf16(make(quoted, "&secret;", ""), true),
         "declares entities in its document type"},
        {"entities in a declared single-byte encoding",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n" + make(quoted, "&secret; \xE9", "").substr(39),
         "declares entities in its document type"},
        {"objects nested 10,000 deep", make("", "Plain", deep), "nests objects more than 2000 levels deep"},
        {"a reference to the object that holds it",
         make("", "Plain", "<object class=\"wxPanel\" name=\"ID_OUTER\"><object_ref name=\"ID_LOOP\" "
                           "ref=\"ID_OUTER\"/></object>"),
         "The reference ID_LOOP to the object ID_OUTER refers to the object that holds it"},
        {"a reference to its own resource", make("", "Plain", "<object_ref ref=\"ID_DIALOG\"/>"),
         "to the object ID_DIALOG refers to the object that holds it"},
        {"references that double thirty times", make("", "Plain", "<object_ref ref=\"ID_PANEL29\"/>", doubling),
         "The object ID_PANEL16 holds more than 100000 objects once the references in it are copied"},
        // Without names, the object and the reference are named by class and
        // line.
        {"an object without a name holding too many", make("", "Plain", unnamedHolder, thousand),
         "The object of class wxPanel on line 5 holds more than 100000 objects once the references in it are "
         "copied"},
        {"a reference without a name to nothing", make("", "Plain", "<object_ref ref=\"nope\"/>"),
         "The reference on line 5 names no object nope: it was not imported."},
    };
    TempDir home;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        TempDir folder;
        const wxString xrc = folder.File(wxT("p.xrc"));
        ASSERT_TRUE(WriteBytes(xrc, row.text));
        wxStopWatch watch;
        ProgramRun run = RunDesigner(home, "-g " + Quote(xrc));
        EXPECT_LT(watch.Time(), long(TimeLimit(20) * 1000));
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(std::string(xrc.utf8_str())), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(row.message), std::string::npos) << run.output;
        EXPECT_EQ(ReadBytes(xrc), row.text);
        wxArrayString files;
        wxDir::GetAllFiles(folder.Path(), &files);
        EXPECT_EQ(files.size(), 1u);
    }

    // A document type that declares nothing is no harm: the file imports.
    TempDir folder;
    const wxString xrc = folder.File(wxT("p.xrc"));
    ASSERT_TRUE(WriteBytes(xrc, make("<!DOCTYPE resource>\n", "Plain", "")));
    ProgramRun run = RunDesigner(home, "-g " + Quote(xrc));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(ReadBytes(xrc).find("<title>Plain</title>"), std::string::npos) << ReadBytes(xrc);
}

// A large file imports in time that grows with its objects, not with their
// square: a dialog of 6,000 buttons, and a panel of 500 buttons that a
// dialog holds 20 times through references (some 20,000 objects once
// copied). Every button gets an identifier value of its own, and every
// button comes back in the file written.
TEST(XRCOpen, LargeFilesImportInTimeThatGrowsWithTheirObjects)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n";
    auto buttons = [](int count) {
        std::string text = "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n";
        for (int i = 0; i < count; ++i)
            text += "<object class=\"sizeritem\"><flag>wxALL</flag><border>5</border><object class=\"wxButton\" "
                    "name=\"ID_B" + std::to_string(i) + "\"><label>B" + std::to_string(i) + "</label></object></object>\n";
        return text + "</object>\n";
    };
    std::string references = head + "<object class=\"wxPanel\" name=\"ID_PANEL\">" + buttons(500) +
                             "</object>\n<object class=\"wxDialog\" name=\"ID_DIALOG\"><title>Refs</title>"
                             "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n";
    for (int i = 0; i < 20; ++i)
        references += "<object class=\"sizeritem\"><object_ref ref=\"ID_PANEL\" name=\"ID_COPY" + std::to_string(i) +
                      "\"/></object>\n";
    references += "</object></object>\n</resource>\n";
    struct Row
    {
        const char* what;
        std::string text;
        size_t buttons;   // in the written file
        size_t values;    // identifier values in the project
    };
    const Row rows[] = {
        {"6,000 buttons", head + "<object class=\"wxDialog\" name=\"ID_DIALOG\"><title>Big</title>" +
                              buttons(6000) + "</object>\n</resource>\n", 6000, 6001},
        {"a panel of 500 buttons copied 20 times", references, 500 * 21, 0},
    };
    TempDir home;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        TempDir folder;
        const wxString xrc = folder.File(wxT("big.xrc"));
        ASSERT_TRUE(WriteBytes(xrc, row.text));
        wxStopWatch watch;
        ProgramRun run = RunDesigner(home, "-g " + Quote(xrc));
        EXPECT_LT(watch.Time(), long(TimeLimit(20) * 1000));
        EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
        const std::string written = ReadBytes(xrc);
        size_t found = 0;
        for (size_t at = written.find("class=\"wxButton\""); at != std::string::npos;
             at = written.find("class=\"wxButton\"", at + 1))
            ++found;
        EXPECT_EQ(row.buttons, found);
        if (row.values == 0)
            continue;
        // Each element with an identifier has a value no other one has.
        const std::string project = ReadBytes(folder.File(wxT("big.fwp")));
        const std::string key = "name=\"proxy-Id value\">";
        std::set<std::string> values;
        size_t count = 0;
        for (size_t at = project.find(key); at != std::string::npos; at = project.find(key, at + 1))
        {
            ++count;
            const size_t start = at + key.size();
            values.insert(project.substr(start, project.find('<', start) - start));
        }
        EXPECT_EQ(row.values, count);
        EXPECT_EQ(row.values, values.size());
    }
}

// A file in UTF-16 is read as the toolkit's loader reads it, however many
// tags it holds: its windows come back the same.
TEST(XRCOpen, AFileInUtf16ImportsWhole)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n";
    for (int i = 0; i < 250; ++i)
        text += "  <object class=\"wxDialog\" name=\"ID_DIALOG" + std::to_string(i) +
                "\">\n    <title>Dialog \xC3\xA9 " + std::to_string(i) +
                "</title>\n    <object class=\"wxBoxSizer\">\n      <orient>wxVERTICAL</orient>\n"
                "      <object class=\"sizeritem\">\n        <object class=\"wxButton\" name=\"ID_BUTTON" +
                std::to_string(i) + "\">\n          <label>Go</label>\n        </object>\n      </object>\n"
                "    </object>\n  </object>\n";
    text += "</resource>\n";
    TempDir home;
    for (bool bigEndian : {false, true})
    {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        TempDir folder;
        const wxString xrc = folder.File(wxT("wide.xrc"));
        ASSERT_TRUE(WriteBytes(xrc, InUtf16(text, bigEndian)));
        const XRCRoundTrip trip = RunOnXRC(home, xrc, "--resource");
        ASSERT_EQ(trip.names.size(), 250u);
        ASSERT_EQ(trip.before.find("load failed"), std::string::npos) << trip.before;
        ASSERT_EQ(trip.run.exitCode, 0) << trip.run.output;
        EXPECT_EQ(trip.after, trip.before);
    }
}

// What the XRC format says is kept through the import and the file written
// back: the platforms of objects, book pages and values (the loaded windows
// on this platform are those of the hand-written file, and the platforms stay
// in the file), dialog units, objects without names, a reference as a copy
// of what it refers to (named on standard error), and a file holding only a
// tool bar is named as not importable.
TEST(XRCOpen, WhatTheFormatSaysIsKeptOrNamed)
{
    struct Row
    {
        const char* file;
        int exitCode;
        std::vector<std::string> messages;   // on standard error
        std::vector<std::string> kept;       // in the file written back
        std::vector<std::string> unsaid = {}; // nowhere on standard error
    };
    const Row rows[] = {
        {"platforms.xrc", 0,
         {"The label of the object ID_EVERYWHERE (class wxButton) for the platform msw was not imported"},
         {"class=\"wxDialog\" name=\"ID_PLATFORMS\" platform=\"unix|win\"", "platform=\"win\" class=\"wxStaticText\" name=\"ID_WINDOWS_ONLY\"",
          "platform=\"unix\" class=\"wxStaticText\" name=\"ID_UNIX_ONLY\"",
          "platform=\"mac\" class=\"wxStaticText\" name=\"ID_MAC_ONLY\"", "<label>Elsewhere</label>"}},
        {"references.xrc", 0, {"The reference ID_SECOND to the object ID_FIRST (object_ref) was imported as a copy"},
         {"name=\"ID_SECOND\"", "<tooltip>The first button</tooltip>"}},
        {"toolbaronly.xrc", 1, {"The resource ID_TOOLBAR (class wxToolBar) was not imported"}, {}},
        // Names C++ cannot declare: in the resource working mode those of
        // the designs are renamed, in one note; the file keeps every name.
        {"plainnames.xrc", 0,
         {"renamed the identifiers whose names C++ cannot declare as they stand; the XRC resource keeps the "
          "file's names: W -> ID_W, settings -> ID_SETTINGS."},
         {"class=\"wxDialog\" name=\"settings\"", "class=\"wxPanel\" name=\"W\"", "name=\"first\"",
          "name=\"ID_LABEL\""},
         {"ID_FIRST", "ID_LABEL ->"}},
        // Values in dialog units stay so, without a display to measure them.
        {"dialogunits.xrc", 0, {}, {"<border>10d</border>", "<size>100,45d</size>"}, {"dialog unknown", "Error"}},
        // A pixel value beside dialog units would need one: named, nothing
        // written.
        {"mixedunits.xrc", 1,
         {"The value 5 of <border> in ID_MIXED was not carried over: converting between dialog units and pixels "
          "needs a display."},
         {}},
        // Book pages keep their platforms, and objects without a name stay
        // so (the loader gives them wxID_ANY).
        {"pageplatforms.xrc", 0, {},
         {"<object platform=\"win\" class=\"notebookpage\">", "<object platform=\"unix\" class=\"notebookpage\">",
          "<object class=\"wxStaticText\">", "<object class=\"wxButton\">"},
         {"wxID_STATIC", "ID_FOREIGN"}},
    };
    TempDir home;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.file);
        TempDir folder;
        const wxString xrc = CopyFixture(folder, row.file);
        const std::string original = ReadBytes(xrc);
        const wxArrayString names = ListXRCResources(xrc);
        const std::string before = DescribeXRCWindows(xrc, names);
        ASSERT_EQ(before.find("load failed"), std::string::npos) << before;

        ProgramRun run = RunDesigner(home, "--resource " + Quote(xrc));
        EXPECT_EQ(run.exitCode, row.exitCode) << run.output;
        for (const std::string& message : row.messages)
            EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
        for (const std::string& message : row.unsaid)
            EXPECT_EQ(run.output.find(message), std::string::npos) << message << "\n" << run.output;
        if (row.exitCode != 0)
        {
            EXPECT_EQ(ReadBytes(xrc), original);
            continue;
        }
        EXPECT_EQ(DescribeXRCWindows(xrc, names), before);
        const std::string written = ReadBytes(xrc);
        for (const std::string& text : row.kept)
            EXPECT_NE(written.find(text), std::string::npos) << text << "\n" << written;
        EXPECT_EQ(written.find("object_ref"), std::string::npos) << written;
        for (const std::string& text : row.unsaid)
            EXPECT_EQ(written.find(text), std::string::npos) << text << "\n" << written;
    }
}

// A file of several resources, the way a program's resource file is
// written by hand: dialogs, a panel, a frame, a standalone menu bar (whose
// design makes the resource class) and two resources that are no design of
// their own. The run names what it could not import and fails; it asks
// nothing on the way out and leaves the folder as it found it.
TEST(XRCOpen, ARunThatCannotImportEveryResourceAsksNothingAndWritesNothing)
{
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<resource version=\"2.3.0.1\" xmlns=\"http://www.wxwidgets.org/wxxrc\">\n"
        "  <object class=\"wxMenuBar\" name=\"main_menu\">\n"
        "    <object class=\"wxMenu\" name=\"file_menu\"><label>&amp;File</label>\n"
        "      <object class=\"wxMenuItem\" name=\"exit_item\"><label>E&amp;xit</label></object>\n"
        "    </object>\n"
        "  </object>\n"
        "  <object class=\"wxToolBar\" name=\"main_toolbar\">\n"
        "    <object class=\"tool\" name=\"tool_new\"><label>New</label><bitmap stock_id=\"wxART_NEW\"/></object>\n"
        "  </object>\n"
        "  <object class=\"wxDialog\" name=\"first_dialog\"><title>First</title>\n"
        "    <object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n"
        "      <object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"first_text\"><label>Hello</label></object></object>\n"
        "      <object class=\"sizeritem\"><object class=\"wxButton\" name=\"wxID_OK\"><label>OK</label></object></object>\n"
        "    </object>\n"
        "  </object>\n"
        "  <object class=\"wxDialog\" name=\"second_dialog\"><title>Second</title>\n"
        "    <object class=\"wxBoxSizer\">\n"
        "      <object class=\"sizeritem\"><object class=\"wxCheckBox\" name=\"second_check\"><label>Check</label></object></object>\n"
        "    </object>\n"
        "  </object>\n"
        "  <object class=\"wxPanel\" name=\"a_panel\">\n"
        "    <object class=\"wxBoxSizer\"><object class=\"sizeritem\"><object class=\"wxTextCtrl\" name=\"a_text\"/></object></object>\n"
        "  </object>\n"
        "  <object class=\"wxFrame\" name=\"a_frame\"><title>Frame</title>\n"
        "    <object class=\"wxMenuBar\" name=\"frame_menu\"><object class=\"wxMenu\" name=\"frame_file\"><label>&amp;File</label></object></object>\n"
        "  </object>\n"
        "  <object class=\"wxBitmap\" name=\"a_bitmap\">art.png</object>\n"
        "</resource>\n";
    TempDir home, folder;
    const wxString xrc = folder.File(wxT("resource.xrc"));
    ASSERT_TRUE(WriteBytes(xrc, text));
    const std::map<std::string, std::string> before = FolderContents(folder.Path());

    ProgramRun run = RunDesigner(home, "--resource " + Quote(xrc));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("The resource main_toolbar (class wxToolBar) was not imported"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("The resource a_bitmap (class wxBitmap) was not imported"), std::string::npos)
        << run.output;
    for (const char* question : {"Do you want to save changes", "answered"})
        EXPECT_EQ(run.output.find(question), std::string::npos) << question << "\n" << run.output;
    EXPECT_EQ(FolderContents(folder.Path()), before);
}

// A value larger than a project file may hold imports, but the project
// cannot be saved: the run says so, fails, and leaves the folder as it was,
// the project file that was there under its own name.
TEST(XRCOpen, ARunWhoseProjectCannotBeSavedFailsAndPutsTheOldProjectBack)
{
    const std::string label(2 * 1024 * 1024, 'A');
    const std::string text = "<?xml version=\"1.0\"?>\n<resource version=\"2.5.3.0\">\n"
                             "<object class=\"wxDialog\" name=\"big_dialog\"><title>Big</title>\n"
                             "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n"
                             "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"big_text\"><label>" +
                             label + "</label></object></object>\n</object></object></resource>\n";
    TempDir home, folder;
    const wxString xrc = folder.File(wxT("big.xrc"));
    ASSERT_TRUE(WriteBytes(xrc, text));
    ASSERT_TRUE(WriteBytes(folder.File(wxT("big.fwp")), "the user's own project file\n"));
    const std::map<std::string, std::string> before = FolderContents(folder.Path());

    ProgramRun run = RunDesigner(home, "--generate " + Quote(xrc));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Could not write the project file"), std::string::npos) << run.output;
    // The message names the user's file, never the temporary beside it.
    EXPECT_EQ(run.output.find(".fwtmp-"), std::string::npos) << run.output;
    EXPECT_EQ(FolderContents(folder.Path()), before);
}

namespace
{
class XRCOpenInDesigner : public DesignModuleTest
{
};
}  // namespace

TEST_F(XRCOpenInDesigner, TheUserDecidesAboutAProjectFileOfTheSameName)
{
    wxFileName::Mkdir(m_dir.File(wxT("forms")), 0777, wxPATH_MKDIR_FULL);
    const wxString xrc = m_dir.File(wxT("forms/dialog.xrc"));
    ASSERT_TRUE(WriteBytes(xrc, ReadBytes(Fixture(wxT("dialog.xrc")))));
    const wxString projectPath = wbProjectPathForXRC(xrc);
    ASSERT_TRUE(WriteBytes(projectPath, "kept"));
    wbXRCOpenOptions options;
    wxString error;
    {
        ScriptedAnswerer answers({wxNO});
        EXPECT_EQ(wbOpenXRCAsProject(m_manager, xrc, options, error), nullptr);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].caption, wxString(wxT("Open XRC")));
        EXPECT_EQ(ReadBytes(projectPath), "kept");
    }
    ScriptedAnswerer answers({wxYES});
    pmProject* project = wbOpenXRCAsProject(m_manager, xrc, options, error);
    ASSERT_NE(project, nullptr) << error;
    EXPECT_EQ(ReadBytes(projectPath + wxT(".old")), "kept");
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_workingMode, 3);
    EXPECT_EQ(data->m_xrcFilename, wxString(wxT("dialog.xrc")));
    EXPECT_FALSE(project->IsModified());
    pmDocument* windows = FolderOf(project, wxT("Windows"));
    ASSERT_NE(windows, nullptr);
    ASSERT_EQ(windows->GetChildren().size(), 1u);
    EXPECT_EQ(windows->GetChildren()[0]->GetTitle(), wxString(wxT("A form")));
    // The design is in the project tree.
    EXPECT_TRUE(windows->GetChildren()[0]->GetTreeItem().IsOk());
}

// Pictures a resource names beside it, where the project opened from it
// takes its files: an XPM picture comes in as the program writes it, under
// a free name the written resource gives; a GIF of 10,000 frames named as
// a picture and one of a single 16000 x 16000 frame named as an animation
// are refused from their headers, each said once with what it claims, and
// the run takes no longer for them.
TEST(XRCOpen, PicturesBesideTheResourceComeInAsTheProgramWritesThemAndWithinBounds)
{
    TempDir home;
    TempDir root;
    const std::vector<StrangerFile> strangers = MakeStrangerFiles(root.Path());
    ASSERT_FALSE(strangers.empty());
    const wxString given = root.File("given");
    ASSERT_TRUE(wxCopyFile(given + "/art/plain.xpm", given + "/plain.xpm"));
    const std::string plain = ReadBytes(given + "/plain.xpm");
    ASSERT_TRUE(WriteBytes(given + "/art/frames.gif", UniformGif(1000, 1000, 10000)));
    ASSERT_TRUE(WriteBytes(given + "/art/large.gif", UniformGif(16000, 16000, 1)));
    const std::vector<StrangerFile> files = {
        {"an XPM picture beside the resource", "plain.xpm", given + "/plain.xpm", false, true},
        {"10,000 frames as a picture", "art/frames.gif", given + "/art/frames.gif", false, false},
        {"one huge frame as an animation", "art/large.gif", given + "/art/large.gif", true, false},
    };
    const wxString xrc = given + "/forms.xrc";
    ASSERT_TRUE(WriteBytes(xrc, StrangerXrc(files)));
    wxStopWatch watch;
    ProgramRun run = RunDesigner(home, "--resource " + Quote(xrc));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_LT(watch.Time(), TimeLimit(20) * 1000) << run.output;
    const std::string written = ReadBytes(xrc);
    EXPECT_NE(std::string::npos, written.find(">plain1.xpm<")) << written;
    StrangerFile beside = files[0];
    EXPECT_EQ("", CopyDiffers(beside, given + "/plain1.xpm"));
    EXPECT_EQ(plain, ReadBytes(given + "/plain.xpm"));
    const struct
    {
        const StrangerFile& file;
        const char* told;
    } refused[] = {
        {files[1], "more than 4096 frames"},
        {files[2], "16000 x 16000 pixels, more than the 16777216 pixels an animation may have"},
    };
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.file.what);
        size_t lines = 0;
        std::istringstream output(run.output);
        for (std::string line; std::getline(output, line);)
            if (line.find(std::string(r.file.path.utf8_str())) != std::string::npos)
            {
                ++lines;
                EXPECT_NE(std::string::npos, line.find(r.told)) << line;
            }
        EXPECT_EQ(1u, lines) << run.output;
        EXPECT_NE(std::string::npos, written.find(">" + std::string(r.file.written.utf8_str()) + "<")) << written;
    }
}

// A tool bar's bitmap size is in pixels whatever unit the resource's sizes
// are in: a batch run imports a frame sized in dialog units with its bar.
// The tools' stock art is asked, in the code made from the imported
// project, at the bar's size and, where the file names no art client, with
// the tool bar's: the code's tools have the pictures the loader gives them,
// of a plain and of an AUI tool bar, of 16 and of 32 pixels.
TEST(XRCOpen, ToolsStockArtComesAtTheBarsSizeInTheCodeOfABatchImport)
{
    TempDir home, folder;
    const wxString xrc = folder.File(wxT("forms.xrc"));
    ASSERT_TRUE(WriteBytes(xrc, R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxFrame" name="ID_FRAME">
    <title>Tools</title>
    <size>200,100d</size>
    <object class="wxToolBar" name="ID_BAR">
      <bitmapsize>16,16</bitmapsize>
      <object class="tool" name="ID_NEW">
        <label>New</label>
        <bitmap stock_id="wxART_NEW" stock_client="wxART_TOOLBAR"/>
      </object>
      <object class="tool" name="ID_OPEN">
        <label>Open</label>
        <bitmap stock_id="wxART_FILE_OPEN"/>
      </object>
    </object>
    <object class="wxPanel" name="ID_PANEL">
      <object class="wxBoxSizer">
        <orient>wxVERTICAL</orient>
        <object class="sizeritem">
          <object class="wxAuiToolBar" name="ID_AUIBAR">
            <bitmapsize>32,32</bitmapsize>
            <object class="tool" name="ID_SAVE">
              <label>Save</label>
              <bitmap stock_id="wxART_FILE_SAVE" stock_client="wxART_TOOLBAR"/>
            </object>
            <object class="tool" name="ID_QUIT">
              <label>Quit</label>
              <bitmap stock_id="wxART_QUIT"/>
            </object>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>
)"));
    ProgramRun run = RunDesigner(home, "--resource " + Quote(xrc));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Art of no client is the tool bar's in the file written back too (the
    // art of other clients may be of other sizes where the icon theme has
    // them).
    const std::string written = ReadBytes(xrc);
    EXPECT_EQ(written.find("wxART_OTHER"), std::string::npos) << written;
    EXPECT_NE(written.find("<bitmap stock_id=\"wxART_QUIT\" stock_client=\"wxART_TOOLBAR\">"), std::string::npos)
        << written;

    // The loader's pictures of the file's tools.
    std::map<std::string, std::string> loaded;
    {
        wxXmlResource loader(wxXRC_NO_RELOADING);
        loader.InitAllHandlers();
        loader.AddHandler(new wxAuiToolBarXmlHandler);
        ASSERT_TRUE(loader.Load(xrc + wxT(".old")));
        auto* frame = wxDynamicCast(loader.LoadObject(nullptr, wxT("ID_FRAME"), wxT("wxFrame")), wxFrame);
        ASSERT_NE(frame, nullptr);
        wxToolBar* bar = frame->GetToolBar();
        ASSERT_NE(bar, nullptr);
        for (size_t i = 0; i < bar->GetToolsCount(); ++i)
        {
            const wxSize size = bar->GetToolByPos(int(i))->GetNormalBitmap().GetSize();
            loaded["(top)/ID_BAR/(tool " + std::to_string(i) + ")"] =
                std::to_string(size.x) + "," + std::to_string(size.y);
        }
        auto* aui = wxDynamicCast(frame->FindWindow(XRCID("ID_AUIBAR")), wxAuiToolBar);
        ASSERT_NE(aui, nullptr);
        for (size_t i = 0; i < aui->GetToolCount(); ++i)
        {
            const wxSize size = aui->FindToolByIndex(int(i))->GetBitmapBundle().GetDefaultSize();
            loaded["(top)/ID_PANEL/ID_AUIBAR/(tool " + std::to_string(i) + ")"] =
                std::to_string(size.x) + "," + std::to_string(size.y);
        }
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    EXPECT_EQ(loaded["(top)/ID_BAR/(tool 1)"], "16,16");
    EXPECT_EQ(loaded["(top)/ID_PANEL/ID_AUIBAR/(tool 1)"], "32,32");

    // The imported project made as C++, and its code's tools beside the
    // loader's tools of the file written back.
    TwoWayDesign design;
    design.project = ReadBytes(wbProjectPathForXRC(xrc));
    design.project = WithStoredValue(design.project, "working_mode", "1");
    design.project = WithStoredValue(design.project, "use_id_name_for_name", "1");
    design.project = WithStoredValue(design.project, "proxy-Header filename", "\"tools.h\"");
    design.project = WithStoredValue(design.project, "proxy-Implementation filename", "\"tools.cpp\"");
    design.header = "tools.h";
    design.source = "tools.cpp";
    design.className = "ImportedFrame";
    design.xrcFile = "forms.xrc";
    design.objectName = "ID_FRAME";
    design.objectClass = "wxFrame";
    const TwoWayResult result = CompareCodeAndResource(design);
    ASSERT_EQ(result.failure, "");
    // The code's frame is of its generated class, the loader's of the
    // toolkit's.
    for (const TwoWayDifference& difference : result.differences)
        if (difference.path != "(top)" || difference.key != "class")
            ADD_FAILURE() << Describe(difference);
    for (const auto& [tool, size] : loaded)
    {
        const std::string line = tool + "\tbitmap\t" + size + "\n";
        EXPECT_NE(result.codeDump.find(line), std::string::npos) << line << result.codeDump;
    }
}

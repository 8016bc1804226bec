// Batch runs of the real program: they never open a window or wait for an
// answer, and their exit code tells whether they did their work.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <vector>
#include <unistd.h>

#include "app/app.h"
#include "app/batchrun.h"
#include "app/appsettings.h"
#include "app/programrun.h"
#include "support/filesupport.h"
#include "support/testsupport.h"
#include "support/textsupport.h"

namespace
{
// A project written by hand from the file format's rules: the dialog
// "Hello" (class HelloDialog) with a sizer that holds a label. The $NAME$
// places take a row's changes.
const char* const kHandProject = R"(<?xml version="1.0" encoding="UTF-8"?>
<brackwell-project version="1.0.0.0" xmlns="http://www.brackwell.com/formwrighter">
  <header>
    <long name="indent_size">4</long>
$HEADER$  </header>
  <documents>
    <document>
      <string name="title">"Projects"</string>
      <string name="type">"root-document"</string>
      <document>
$KIND$        <string name="proxy-Class">"HelloDialog"</string>
        <string name="proxy-Id name">"ID_HELLODIALOG"</string>
        <string name="proxy-Implementation filename">"$IMPLEMENTATION$"</string>
        <string name="proxy-Title">"Hello"</string>
        <string name="title">"Hello"</string>
        <string name="type">"dialog-document"</string>
        <document>
          <string name="proxy-type">"wbBoxSizerProxy"</string>
          <string name="title">"wxBoxSizer V"</string>
          <string name="type">"dialog-control-document"</string>
          <document>
            <string name="proxy-type">"wbStaticTextProxy"</string>
            <string name="proxy-Id name">"ID_GREETING"</string>
            <string name="proxy-Label">"$LABEL$"</string>
            <string name="title">"wxStaticText: ID_GREETING"</string>
            <string name="type">"dialog-control-document"</string>
$DOCUMENT$          </document>
$CHILD$        </document>
      </document>
$FOLDERS$    </document>
  </documents>
</brackwell-project>
)";

using Fill = std::map<std::string, std::string>;

std::string HandProject(const Fill& changes)
{
    Fill values = {{"HEADER", ""},
                   {"KIND", "        <string name=\"proxy-type\">\"wbDialogProxy\"</string>\n"},
                   {"IMPLEMENTATION", "hellodialog.cpp"},
                   {"LABEL", "Hello"},
                   {"DOCUMENT", ""},
                   {"CHILD", ""},
                   {"FOLDERS", ""}};
    for (const auto& change : changes)
        values[change.first] = change.second;
    return fwtest::FillPlaces(kHandProject, values);
}

// A project written by hand whose frame, stand-alone menu bar (resource
// function CreateMainMenu) and stand-alone menu (CreatePopup) share the
// project's resource class AppResources. $HEADER$ takes more settings;
// $OPEN$ and $CLOSE$ put the frame and the menus in folders, $MENUS$ and
// $MENUSEND$ the menus alone.
const char* const kMenusProject = R"(<?xml version="1.0" encoding="UTF-8"?>
<brackwell-project version="1.0.0.0" xmlns="http://www.brackwell.com/formwrighter">
  <header>
    <string name="resource_class_name">"AppResources"</string>
    <string name="resource_file_header">"$RESOURCEHEADER$"</string>
    <string name="resource_file_implementation">"$RESOURCEIMPLEMENTATION$"</string>
$HEADER$  </header>
  <documents>
    <document>
      <string name="title">"Projects"</string>
      <string name="type">"root-document"</string>
$OPEN$      <document>
        <string name="proxy-type">"wbFrameProxy"</string>
        <string name="type">"dialog-document"</string>
        <string name="title">"MainFrame"</string>
        <string name="proxy-Class">"MainFrame"</string>
        <string name="proxy-Header filename">"mainframe.h"</string>
        <string name="proxy-Implementation filename">"mainframe.cpp"</string>
        <string name="proxy-Id name">"ID_MAINFRAME"</string>
        <long name="proxy-Id value">10000</long>
        <string name="proxy-Title">"Main"</string>
      </document>
$MENUS$      <document>
        <string name="proxy-type">"wbStandaloneMenuBarProxy"</string>
        <string name="type">"dialog-document"</string>
        <string name="title">"MainMenu"</string>
        <string name="proxy-Id name">"ID_MAINMENU"</string>
        <long name="proxy-Id value">10001</long>
        <string name="proxy-Resource function">"CreateMainMenu"</string>
        <document>
          <string name="proxy-type">"wbMenuProxy"</string>
          <string name="type">"dialog-control-document"</string>
          <string name="proxy-Id name">"ID_FILE"</string>
          <long name="proxy-Id value">10002</long>
          <string name="proxy-Label">"&amp;File"</string>
          <document>
            <string name="proxy-type">"wbMenuItemProxy"</string>
            <string name="type">"dialog-control-document"</string>
            <string name="proxy-Id name">"ID_OPEN"</string>
            <long name="proxy-Id value">10003</long>
            <string name="proxy-Label">"&amp;Open"</string>
          </document>
        </document>
      </document>
      <document>
        <string name="proxy-type">"wbStandaloneMenuProxy"</string>
        <string name="type">"dialog-document"</string>
        <string name="title">"Popup"</string>
        <string name="proxy-Id name">"ID_POPUP"</string>
        <long name="proxy-Id value">10004</long>
        <string name="proxy-Resource function">"CreatePopup"</string>
        <document>
          <string name="proxy-type">"wbMenuItemProxy"</string>
          <string name="type">"dialog-control-document"</string>
          <string name="proxy-Id name">"ID_CUT"</string>
          <long name="proxy-Id value">10005</long>
          <string name="proxy-Label">"Cu&amp;t"</string>
        </document>
      </document>
$MENUSEND$$CLOSE$    </document>
  </documents>
</brackwell-project>
)";

// A folder of the project's tree, as the places of kMenusProject take it.
std::string FolderStart(const std::string& title)
{
    return "      <document>\n        <string name=\"title\">\"" + title +
           "\"</string>\n        <string name=\"type\">\"html-document\"</string>\n";
}
const char* const kFolderEnd = "      </document>\n";

std::string MenusProject(const Fill& changes)
{
    Fill values = {{"HEADER", ""},
                   {"RESOURCEHEADER", "app_resources.h"},
                   {"RESOURCEIMPLEMENTATION", "app_resources.cpp"},
                   {"OPEN", ""},
                   {"CLOSE", ""},
                   {"MENUS", ""},
                   {"MENUSEND", ""}};
    for (const auto& change : changes)
        values[change.first] = change.second;
    return fwtest::FillPlaces(kMenusProject, values);
}

// Folders nested one level deeper than the reader follows.
std::string TooDeepFolders()
{
    std::string open, close;
    for (int i = 0; i <= 2001; ++i)
    {
        open += "<document><string name=\"title\">\"Deep\"</string>"
                "<string name=\"type\">\"html-folder-document\"</string>\n";
        close += "</document>";
    }
    return open + close + "\n";
}

// Whether one line of the text holds every one of the parts.
bool SomeLineHolds(const std::string& text, const std::vector<std::string>& parts)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (std::all_of(parts.begin(), parts.end(),
                        [&](const std::string& part) { return line.find(part) != std::string::npos; }))
            return true;
    return false;
}

// Every file in a folder (not below it) with its bytes.
std::map<std::string, std::string> FolderFiles(const wxString& folder)
{
    std::map<std::string, std::string> files;
    wxArrayString names;
    wxDir::GetAllFiles(folder, &names, wxEmptyString, wxDIR_FILES);
    for (const wxString& name : names)
        files[wxFileName(name).GetFullName().ToStdString()] = fwtest::ReadBytes(name);
    return files;
}

std::set<std::string> ChangedFiles(const std::map<std::string, std::string>& before,
                                   const std::map<std::string, std::string>& after)
{
    std::set<std::string> changed;
    for (const auto& file : after)
    {
        auto it = before.find(file.first);
        if (it == before.end() || it->second != file.second)
            changed.insert(file.first);
    }
    for (const auto& file : before)
        if (!after.count(file.first))
            changed.insert(file.first);
    return changed;
}

// An immutable file counts as read-only even for the system administrator
// the tests run as; it is made ordinary again before its folder goes.
class ImmutableFile
{
public:
    explicit ImmutableFile(const wxString& path) : m_path(fwtest::ShellQuote(path.ToStdString()))
    {
        m_done = fwtest::RunCommand("chattr +i " + m_path).exitCode == 0;
    }
    ~ImmutableFile()
    {
        if (m_done)
            fwtest::RunCommand("chattr -i " + m_path);
    }
    bool Done() const { return m_done; }

private:
    std::string m_path;
    bool m_done = false;
};
}  // namespace

TEST(BatchRun, ProjectThatCannotBeOpenedFailsWithAClearMessage)
{
    fwtest::TempDir home;
    fwtest::WriteBytes(home.File("broken.fwp"), "<brackwell-project><unclosed>");
    fwtest::WriteBytes(home.File("empty.fwp"), "");
    struct Case
    {
        std::string arguments;
        const char* message;
    };
    const Case cases[] = {
        {"--generate " + fwtest::Quote(home.File("missing.fwp")), "does not exist"},
        {"-g missing.fwp", "does not exist"},  // relative to the current folder
        {"--resource " + fwtest::Quote(home.File("missing.fwp")), "does not exist"},
        {"-m -o " + fwtest::Quote(home.File("missing.fwp")), "does not exist"},
        {"--generate " + fwtest::Quote(home.File("broken.fwp")), "not a valid project file"},
        {"--generate " + fwtest::Quote(home.File("empty.fwp")), "not a valid project file"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments);
        fwtest::ProgramRun run = fwtest::RunDesigner(home, c.arguments);
        // 1: the work was not done; not a crash (134, 139), a hang (124) or
        // the toolkit's start-up failure (255).
        EXPECT_EQ(1, run.exitCode) << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.message)) << run.output;
    }
    // Nothing the project could lose was touched.
    EXPECT_EQ("<brackwell-project><unclosed>", fwtest::ReadBytes(home.File("broken.fwp")));

    // What stands there instead of a file is named for what it is.
    for (const fwtest::NotAFile& kind : fwtest::NotAFileKinds())
    {
        SCOPED_TRACE(kind.what);
        const wxString path = home.File(wxString(kind.what) + ".fwp");
        ASSERT_TRUE(fwtest::MakeNotAFile(path, kind));
        fwtest::ProgramRun run = fwtest::RunDesigner(home, "-g " + fwtest::Quote(path));
        EXPECT_EQ(1, run.exitCode) << run.output;
        EXPECT_NE(std::string::npos, run.output.find(path.ToStdString() + " " + kind.words)) << run.output;
        EXPECT_EQ(std::string::npos, run.output.find("does not exist")) << run.output;
    }
}

// With local settings the settings file sits in the application folder
// (FORMWRIGHTERDIR) and receives every general key; a batch run leaves the
// interactive program's running marker alone and writes its log where asked.
TEST(BatchRun, LocalSettingsLogFileAndNoRunningMarker)
{
    fwtest::TempDir home;
    wxString appDir = home.File("app");
    wxFileName::Mkdir(appDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    fwtest::ProgramRun run = fwtest::RunDesigner(
        home,
        "--local-settings --write " + fwtest::Quote(home.File("run.log")) + " -g " +
            fwtest::Quote(home.File("missing.fwp")),
        "FORMWRIGHTERDIR=" + fwtest::Quote(appDir));
    EXPECT_EQ(1, run.exitCode) << run.output;

    wxString settings = appDir + "/settings.cnf";
    ASSERT_TRUE(wxFileExists(settings)) << run.output;
    wxFileConfig config(wxEmptyString, wxEmptyString, settings, wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    size_t count = 0;
    const wbSettingDefault* defaults = wbGetGeneralSettingDefaults(count);
    for (size_t i = 0; i < count; ++i)
        EXPECT_TRUE(config.HasEntry(defaults[i].key)) << defaults[i].key;
    EXPECT_EQ("English", config.Read("General/Language", wxString()));
    EXPECT_TRUE(config.ReadBool("CodeGeneration/TranslateStrings", false));
    EXPECT_FALSE(config.HasEntry("General/RunningProgram"));
    // The per-user store was not used.
    EXPECT_FALSE(wxFileExists(home.File("config/Brackwell Software/Formwrighter/registry.cnf")));

    ASSERT_TRUE(wxFileExists(home.File("run.log")));
    EXPECT_NE(std::string::npos, fwtest::ReadBytes(home.File("run.log")).find("does not exist"));
}

// Batch runs over small broken projects: each ends with the exit code that
// tells what was done, names on standard error the element or file it could
// not handle, and changes no file where it fails. Each row runs in a folder
// that already holds the files of an earlier good run (unless it starts
// fresh), so that "nothing changed" means the user's files were kept.
TEST(BatchRun, BrokenProjectsFailHonestlyAndChangeNothing)
{
    enum Source
    {
        Hand,    // the hand-written project with the row's changes
        Sample,  // the sample project with the row's replacement
        None     // no project on the command line
    };
    // Exit code of a row whose XRC file decides: 0 when the written file is
    // well-formed, else 1 with the file named and the folder unchanged.
    const int kAsTheXrcIs = -1;
    // Exit code of a row whose run may meet a toolkit assertion: 1 when it
    // did (reported on standard error; the run carried on), else 0. Either
    // way the run ends by itself instead of waiting on a dialog.
    const int kAsTheAssertionsAre = -2;
    struct Row
    {
        const char* what;
        Source source;
        Fill changes;                          // Hand
        std::pair<std::string, std::string> replace;  // Sample
        std::string switches;
        bool fresh;                            // starts in an empty folder
        bool readOnly;                         // the project file is read-only
        int exitCode;
        std::vector<std::string> messages;     // on standard error
        std::set<std::string> changed;         // files written or changed
        bool compile;                          // the generated code compiles with the sample's program
    };
    const std::string dialogKind = "        <string name=\"proxy-type\">";
    const std::string unknownChild =
        "          <document>\n"
        "            <string name=\"proxy-type\">\"wbHoloGaugeProxy\"</string>\n"
        "            <long name=\"proxy-Range\">7</long>\n"
        "            <string name=\"title\">\"wxHoloGauge: ID_GAUGE\"</string>\n"
        "            <string name=\"type\">\"dialog-control-document\"</string>\n"
        "          </document>\n";
    const std::set<std::string> code = {"hellodialog.cpp", "hellodialog.h"};
    auto headerFile = [](const std::string& name) {
        return "        <string name=\"proxy-Header filename\">\"" + name + "\"</string>\n";
    };
    const std::string secondDesign = "      <document>\n"
                                     "        <string name=\"proxy-type\">\"wbDialogProxy\"</string>\n"
                                     "        <string name=\"proxy-Class\">\"SecondDialog\"</string>\n"
                                     "        <string name=\"proxy-Id name\">\"ID_SECONDDIALOG\"</string>\n"
                                     "        <string name=\"proxy-Implementation filename\">\"hellodialog.cpp\"</string>\n"
                                     "        <string name=\"title\">\"Second\"</string>\n"
                                     "        <string name=\"type\">\"dialog-document\"</string>\n"
                                     "      </document>\n";
    const Row rows[] = {
        {"the sample project", Sample, {}, {}, "-g", true, false, 0, {}, code, true},
        {"the hand-written project", Hand, {}, {}, "--generate", true, false, 0, {}, code, false},
        {"no project file", None, {}, {}, "-g", true, false, 2, {"need a project file", "Usage:"}, {}, false},
        {"a read-only project file", Hand, {}, {}, "-g", true, true, 0, {}, code, false},
        {"unknown dialog kind", Hand, {{"KIND", dialogKind + "\"wbHoloDialogProxy\"</string>\n"}}, {},
         "-g", false, false, 1, {"\"Hello\"", "wbHoloDialogProxy"}, {}, false},
        {"empty dialog kind", Hand, {{"KIND", dialogKind + "\"\"</string>\n"}}, {}, "-g", false, false, 1,
         {"\"Hello\"", "proxy-type", "empty"}, {}, false},
        {"missing dialog kind", Hand, {{"KIND", ""}}, {}, "-g", false, false, 1,
         {"\"Hello\"", "proxy-type", "missing"}, {}, false},
        {"unknown child kind", Hand, {{"CHILD", unknownChild}}, {}, "-g", false, false, 1,
         {"wxHoloGauge: ID_GAUGE", "wbHoloGaugeProxy", "\"Hello\""}, {}, false},
        {"unknown child kind, project XRC", Hand,
         {{"CHILD", unknownChild}, {"HEADER", "    <string name=\"xrc_filename\">\"hello.xrc\"</string>\n"}},
         {}, "-r", false, false, 1, {"wbHoloGaugeProxy", "hello.xrc"}, {}, false},
        {"documents nested too deep", Hand, {{"FOLDERS", TooDeepFolders()}}, {}, "-g", false, false, 1,
         {"levels deep", "\"Deep\""}, {}, false},
        {"missing target folder", Hand, {{"IMPLEMENTATION", "nowhere/hellodialog.cpp"}}, {}, "-g", false,
         false, 1, {"nowhere/hellodialog.cpp", "nowhere/hellodialog.h"}, {}, false},
        {"extracted strings", Sample, {},
         {"<bool name=\"extract_strings\">0</bool>", "<bool name=\"extract_strings\">1</bool>"}, "-g",
         true, false, 0, {}, {"hellodialog.cpp", "hellodialog.h", "hellodialog_symbols.h"}, true},
        {"control character in a label, project XRC", Hand,
         {{"LABEL", "A&#x2401;B"}, {"HEADER", "    <string name=\"xrc_filename\">\"hello.xrc\"</string>\n"}},
         {}, "-r", false, false, kAsTheXrcIs, {"hello.xrc"}, {"hello.xrc"}, false},
        // A design's file that is the project file, or another design's
        // file, would be written over: nothing of it is written.
        {"source file is the project file", Hand, {{"IMPLEMENTATION", "hello.fwp"}}, {}, "-g", false, false, 1,
         {"\"Hello\" would write the source file", "over the project file", "hello.fwp"}, {}, false},
        {"header file is the project file", Hand,
         {{"KIND", dialogKind + "\"wbDialogProxy\"</string>\n" + headerFile("./hello.fwp")}}, {}, "-g", false, false,
         1, {"\"Hello\" would write the header file", "over the project file", "hello.fwp"}, {}, false},
        {"the project's XRC file is the project file", Hand,
         {{"HEADER", "    <string name=\"xrc_filename\">\"hello.fwp\"</string>\n"}}, {}, "-r", false, false, 1,
         {"The XRC file", "hello.fwp is the project file: it was not written."}, {}, false},
        {"two designs share a source file", Hand, {{"FOLDERS", secondDesign}}, {}, "-g", false, false, 1,
         {"\"Hello\" would write the source file", "over the source file of \"Second\"",
          "\"Second\" would write the source file", "over the source file of \"Hello\""},
         {}, false},
        // A code point above U+10FFFF, which the toolkit's converters
        // assert on.
        {"a label the toolkit may assert on", Hand, {{"LABEL", "Hi \xF4\x90\x80\x80"}}, {}, "-g", true,
         false, kAsTheAssertionsAre, {}, code, false},
    };

    const std::string sample =
        fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"));
    ASSERT_FALSE(sample.empty());

    // The files of a good run, which every row but the fresh ones starts with.
    fwtest::TempDir home;
    fwtest::TempDir good;
    fwtest::WriteBytes(good.File("hello.fwp"), HandProject({}));
    fwtest::ProgramRun goodRun = fwtest::RunDesigner(home, "-g " + fwtest::Quote(good.File("hello.fwp")));
    ASSERT_EQ(0, goodRun.exitCode) << goodRun.output;
    std::map<std::string, std::string> earlier = FolderFiles(good.Path());
    earlier.erase("hello.fwp");
    ASSERT_EQ(2u, earlier.size());

    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        fwtest::TempDir work;
        std::string project;
        if (row.source == Hand)
            project = HandProject(row.changes);
        else if (row.source == Sample)
        {
            project = sample;
            if (!row.replace.first.empty())
            {
                size_t at = project.find(row.replace.first);
                ASSERT_NE(std::string::npos, at);
                project.replace(at, row.replace.first.size(), row.replace.second);
            }
        }
        std::string arguments = row.switches;
        if (row.source != None)
        {
            ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), project));
            arguments += " " + fwtest::Quote(work.File("hello.fwp"));
        }
        if (!row.fresh)
            for (const auto& file : earlier)
                fwtest::WriteBytes(work.File(file.first), file.second);
        std::unique_ptr<ImmutableFile> readOnly;
        if (row.readOnly)
        {
            readOnly.reset(new ImmutableFile(work.File("hello.fwp")));
            ASSERT_TRUE(readOnly->Done());
        }

        const std::map<std::string, std::string> before = FolderFiles(work.Path());
        // Started in another folder: every file is placed by the project.
        fwtest::ProgramRun run = fwtest::RunDesigner(home, arguments);
        const std::map<std::string, std::string> after = FolderFiles(work.Path());
        const std::set<std::string> changed = ChangedFiles(before, after);

        int expected = row.exitCode;
        std::set<std::string> expectedChanges = row.changed;
        if (expected == kAsTheXrcIs)
        {
            wxLogNull quiet;
            wxXmlDocument xrc;
            const bool wellFormed = xrc.Load(work.File("hello.xrc"));
            expected = wellFormed ? 0 : 1;
            if (!wellFormed)
                expectedChanges.clear();
        }
        if (expected == kAsTheAssertionsAre)
            expected = run.output.find("Assertion failed") != std::string::npos ? 1 : 0;
        EXPECT_EQ(expected, run.exitCode) << run.output;
        for (const std::string& message : row.messages)
            if (expected != 0 || row.exitCode >= 0)
            {
                EXPECT_NE(std::string::npos, run.output.find(message)) << message << "\n" << run.output;
            }
        EXPECT_EQ(std::string::npos, run.output.find("error 0")) << run.output;
        // A run that did its work had nothing to ask and met no assertion.
        if (expected == 0)
        {
            EXPECT_EQ(std::string::npos, run.output.find("(answered")) << run.output;
            EXPECT_EQ(std::string::npos, run.output.find("Assertion")) << run.output;
        }
        EXPECT_EQ(expectedChanges, changed) << run.output;
        // The project file is never written.
        if (row.source != None)
        {
            EXPECT_EQ(project, fwtest::ReadBytes(work.File("hello.fwp")));
        }

        if (row.compile)
        {
            std::vector<fwtest::SourceFile> files;
            const wxString app = wxString(fwtest::SourceDir()) + wxT("/samples/hello/helloapp.cpp");
            files.push_back({"helloapp.cpp", fwtest::ReadBytes(app)});
            for (const std::string& name : row.changed)
                files.push_back({name, fwtest::ReadBytes(work.File(name))});
            fwtest::CompileRunResult program = fwtest::CompileAndRun(files, "--selftest");
            EXPECT_TRUE(program.Compiled()) << program.compile.output;
            EXPECT_EQ(0, program.run.exitCode) << program.run.output;
        }
    }
}

// Every file a batch run was asked for and could not write is named on
// standard error with the reason its save gave, and the run fails; the
// files it could write it wrote. Each row puts one kind of file below
// "blocker", a plain file.
TEST(BatchRun, EveryFileThatCouldNotBeWrittenIsNamedWithItsReason)
{
    const std::string dialog = "        <string name=\"proxy-type\">\"wbDialogProxy\"</string>\n";
    auto property = [](const std::string& name, const std::string& value) {
        return "        <string name=\"proxy-" + name + "\">\"" + value + "\"</string>\n";
    };
    // The sample project's Release configuration writes its makefile
    // below the plain file; Debug's goes beside the project.
    std::string sample = fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"));
    const std::string automatic = "<string name=\"Project makefile\">\"%AUTO%\"</string>";
    const size_t release = sample.find("<string name=\"title\">\"Release\"</string>");
    ASSERT_NE(std::string::npos, release);
    const size_t makefile = sample.rfind(automatic, release);
    ASSERT_NE(std::string::npos, makefile);
    sample.replace(makefile, automatic.size(), "<string name=\"Project makefile\">\"blocker/Makefile\"</string>");

    struct Row
    {
        const char* what;
        std::string project;
        const char* switches;
        std::vector<std::string> unwritten;
        std::vector<std::string> written;
        bool reasonOnItsLine = true;   // else the system's text anywhere
    };
    const std::string xrcMode = "    <string name=\"xrc_filename\">\"hello.xrc\"</string>\n"
                                "    <long name=\"working_mode\">3</long>\n";
    const Row rows[] = {
        {"a design's code", HandProject({{"IMPLEMENTATION", "blocker/hellodialog.cpp"}}), "-g",
         {"blocker/hellodialog.cpp", "blocker/hellodialog.h"}, {}},
        {"a design's header", HandProject({{"KIND", dialog + property("Header filename", "blocker/hellodialog.h")}}),
         "-g", {"blocker/hellodialog.h"}, {"hellodialog.cpp"}},
        {"a design's strings symbols file",
         HandProject({{"HEADER", "    <bool name=\"extract_strings\">1</bool>\n"},
                      {"KIND", dialog + property("Symbols filename", "blocker/hello_symbols.h")}}),
         "-g", {"blocker/hello_symbols.h"}, {"hellodialog.cpp", "hellodialog.h"}},
        {"a design's own XRC file",
         HandProject({{"HEADER", "    <long name=\"working_mode\">2</long>\n"},
                      {"KIND", dialog + property("XRC filename", "blocker/hello.xrc")}}),
         "-g", {"blocker/hello.xrc"}, {"hellodialog.cpp", "hellodialog.h"}},
        {"the project's XRC file",
         HandProject({{"HEADER", "    <string name=\"xrc_filename\">\"blocker/hello.xrc\"</string>\n"}}), "-r",
         {"blocker/hello.xrc"}, {}},
        {"the resource class's header", MenusProject({{"RESOURCEHEADER", "blocker/app_resources.h"}}), "-g",
         {"blocker/app_resources.h"}, {"app_resources.cpp", "mainframe.cpp", "mainframe.h"}},
        {"the resource class's implementation",
         MenusProject({{"RESOURCEIMPLEMENTATION", "blocker/app_resources.cpp"}}), "-g",
         {"blocker/app_resources.cpp"}, {"app_resources.h", "mainframe.cpp", "mainframe.h"}},
        {"a makefile", sample, "--makefiles", {"blocker/Makefile"}, {"Makefile"}},
        // Written by the toolkit's streams, whose messages give the
        // system's reason on a line of their own.
        {"the resource archive",
         HandProject({{"HEADER", xrcMode + "    <bool name=\"use_resource_archive\">1</bool>\n"
                                           "    <string name=\"resource_archive\">\"blocker/hello.zip\"</string>\n"
                                           "    <bool name=\"archive_xrc_files\">1</bool>\n"}}),
         "-r", {"blocker/hello.zip"}, {"hello.xrc"}, false},
        {"the XRC compiled into C++",
         HandProject({{"HEADER", xrcMode + "    <bool name=\"use_generated_xrc_cpp\">1</bool>\n"
                                           "    <string name=\"resource_xrc_cpp\">\"blocker/resources.cpp\"</string>\n"}}),
         "-r", {"blocker/resources.cpp"}, {"hello.xrc"}, false},
    };
    fwtest::TempDir home;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        fwtest::TempDir work;
        ASSERT_TRUE(fwtest::WriteBytes(work.File("blocker"), "a plain file"));
        ASSERT_TRUE(fwtest::WriteBytes(work.File("p.fwp"), row.project));
        fwtest::ProgramRun run = fwtest::RunDesigner(home, std::string(row.switches) + " " + fwtest::Quote(work.File("p.fwp")));
        EXPECT_EQ(1, run.exitCode) << run.output;
        // Each file on a line of its own that gives the reason.
        const std::string reason = work.File("blocker").ToStdString() + " is a file, not a folder.";
        for (const std::string& name : row.unwritten)
        {
            const std::string path = work.File(name).ToStdString();
            if (row.reasonOnItsLine)
                EXPECT_TRUE(SomeLineHolds(run.output, {path, reason})) << name << "\n" << run.output;
            else
                EXPECT_TRUE(SomeLineHolds(run.output, {path}) && SomeLineHolds(run.output, {"Not a directory"}))
                    << name << "\n" << run.output;
        }
        for (const std::string& name : row.written)
            EXPECT_TRUE(wxFileName::FileExists(work.File(name))) << name << "\n" << run.output;
        // The reason is known: no guess at another cause beside it.
        EXPECT_EQ(std::string::npos, run.output.find("You may be viewing this file")) << run.output;
        EXPECT_EQ("a plain file", fwtest::ReadBytes(work.File("blocker")));
    }
}

// A full disk is reported as the system reports it: the project sits on a
// file system of its own, filled before the run, in a mount namespace of the
// run's own (which needs the rights to make one; the test is skipped
// without them).
TEST(BatchRun, AFullDiskIsNamedAsTheSystemSaysIt)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    ASSERT_TRUE(wxFileName::Mkdir(work.File("disk")));
    const std::string disk = work.File("disk").ToStdString();
    const std::string mount = "mount -t tmpfs -o size=64k tmpfs " + fwtest::ShellQuote(disk);
    if (fwtest::RunCommand("unshare -m sh -c " + fwtest::ShellQuote(mount) + " 2>&1").exitCode != 0)
    {
        GTEST_SKIP() << "no file system of its own can be mounted here";
    }
    ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), HandProject({})));
    const std::string script = mount + " && cp " + fwtest::Quote(work.File("hello.fwp")) + " " + fwtest::ShellQuote(disk) +
                               " && { head -c 1000000 /dev/zero >" + fwtest::ShellQuote(disk + "/filler") +
                               " 2>/dev/null; exec \"$@\"; }";
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "-g " + fwtest::ShellQuote(disk + "/hello.fwp"),
                                                 "unshare -m sh -c " + fwtest::ShellQuote(script) + " sh");
    EXPECT_EQ(1, run.exitCode) << run.output;
    for (const char* name : {"/hellodialog.cpp", "/hellodialog.h"})
    {
        EXPECT_TRUE(SomeLineHolds(run.output, {"Could not write the code of \"Hello\" to " + disk + name,
                                               "No space left on device."}))
            << name << "\n" << run.output;
    }
}

// The stand-alone menu bar and menu become the functions of the project's
// resource class wherever the project keeps them: at its root, in its
// "Windows" folder, in a folder of the user's beside it or inside it. The
// class compiles, and a program shows the bar on the frame and the menu.
TEST(BatchRun, StandaloneMenusMakeTheResourceClassWhereverTheProjectKeepsThem)
{
    const std::string windows = FolderStart("Windows");
    const std::string menus = FolderStart("Menus");
    const struct
    {
        const char* what;
        Fill places;
    } rows[] = {
        {"at the root", {}},
        {"in the Windows folder", {{"OPEN", windows}, {"CLOSE", kFolderEnd}}},
        {"in a folder beside the Windows folder",
         {{"OPEN", windows}, {"MENUS", kFolderEnd + menus}, {"MENUSEND", kFolderEnd}}},
        {"in a folder inside the Windows folder",
         {{"OPEN", windows}, {"MENUS", menus}, {"MENUSEND", kFolderEnd}, {"CLOSE", kFolderEnd}}},
    };
    const char* const program = R"(#include <wx/wx.h>
#include <cstdio>
#include "app_resources.h"
#include "mainframe.h"

static void Fail(const wxString&, int, const wxString&, const wxString& cond, const wxString& msg)
{
    std::printf("assert %s\n", (const char*)(cond + msg).utf8_str());
    std::exit(3);
}

class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxSetAssertHandler(Fail);
        MainFrame* frame = new MainFrame(nullptr);
        frame->SetMenuBar(AppResources::CreateMainMenu());
        frame->Show();
        wxYield();
        wxMenuBar* bar = frame->GetMenuBar();
        std::printf("bar %d %s %s shown %d\n", int(bar->GetMenuCount()),
                    (const char*)bar->GetMenuLabelText(0).utf8_str(),
                    (const char*)bar->GetLabel(ID_OPEN).utf8_str(), bar->IsAttached() && frame->IsShown() ? 1 : 0);
        wxMenu* popup = AppResources::CreatePopup();
        std::printf("popup %d %s\n", int(popup->GetMenuItemCount()),
                    (const char*)popup->GetLabelText(ID_CUT).utf8_str());
        delete popup;
        // Closed once the loop runs, which then ends with no window left.
        CallAfter([frame] { frame->Destroy(); });
        return true;
    }
};

wxIMPLEMENT_APP(TestApp);
)";
    fwtest::TempDir home;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        fwtest::TempDir work;
        Fill places = row.places;
        places["HEADER"] = "    <string name=\"xrc_filename\">\"app.xrc\"</string>\n";
        ASSERT_TRUE(fwtest::WriteBytes(work.File("app.fwp"), MenusProject(places)));
        fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate --resource " + fwtest::Quote(work.File("app.fwp")));
        ASSERT_EQ(0, run.exitCode) << run.output;
        const std::string header = fwtest::ReadBytes(work.File("app_resources.h"));
        EXPECT_NE(std::string::npos, header.find("static wxMenuBar* CreateMainMenu();")) << header;
        EXPECT_NE(std::string::npos, header.find("static wxMenu* CreatePopup();")) << header;
        const std::string xrc = fwtest::ReadBytes(work.File("app.xrc"));
        EXPECT_NE(std::string::npos, xrc.find("name=\"ID_POPUP\"")) << xrc;

        std::vector<fwtest::SourceFile> files = {{"main.cpp", program}};
        for (const char* name : {"app_resources.h", "app_resources.cpp", "mainframe.h", "mainframe.cpp"})
            files.push_back({name, fwtest::ReadBytes(work.File(name))});
        fwtest::CompileRunResult result = fwtest::CompileAndRun(files);
        ASSERT_TRUE(result.Compiled()) << result.compile.output;
        EXPECT_EQ(0, result.run.exitCode) << result.run.output;
        EXPECT_NE(std::string::npos, result.run.output.find("bar 1 File &Open shown 1\n")) << result.run.output;
        EXPECT_NE(std::string::npos, result.run.output.find("popup 1 Cut\n")) << result.run.output;
    }
}

// A batch run that finds nothing it was asked to write says why and fails.
TEST(BatchRun, ARunThatFindsNothingToWriteSaysWhyAndFails)
{
    const std::string empty = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<brackwell-project version=\"1.0.0.0\" xmlns=\"http://www.brackwell.com/formwrighter\">\n"
                              "  <header>\n  </header>\n  <documents>\n    <document>\n"
                              "      <string name=\"title\">\"Projects\"</string>\n"
                              "      <string name=\"type\">\"root-document\"</string>\n"
                              "$FOLDERS$    </document>\n  </documents>\n</brackwell-project>\n";
    const std::string noFiles = HandProject({{"IMPLEMENTATION", ""}});
    const struct
    {
        const char* what;
        std::string project;
        const char* switches;
        std::vector<std::string> messages;
    } rows[] = {
        {"no design", fwtest::FillPlaces(empty, {{"FOLDERS", ""}}), "-g", {"holds no design"}},
        {"no design, only folders", fwtest::FillPlaces(empty, {{"FOLDERS", FolderStart("Windows") + kFolderEnd}}),
         "--generate", {"holds no design"}},
        {"a design that names no file", noFiles, "-g", {"names a file to generate"}},
        {"no XRC file named", HandProject({}), "--resource", {"names no XRC file"}},
        {"code and no XRC file named", HandProject({}), "-g -r", {"names no XRC file"}},
    };
    fwtest::TempDir home;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        fwtest::TempDir work;
        ASSERT_TRUE(fwtest::WriteBytes(work.File("p.fwp"), row.project));
        fwtest::ProgramRun run = fwtest::RunDesigner(home, std::string(row.switches) + " " + fwtest::Quote(work.File("p.fwp")));
        EXPECT_EQ(1, run.exitCode) << run.output;
        for (const std::string& message : row.messages)
            EXPECT_NE(std::string::npos, run.output.find(message)) << message << "\n" << run.output;
    }
}

// The handler a batch run installs: the assertion (file, line, condition,
// message) goes to standard error at once, nothing waits, and it is counted
// so that the run fails.
TEST(BatchRun, AssertionsAreWrittenOutCountedAndNeverWaitedOn)
{
    fwtest::TempDir dir;
    const int before = wbBatchAssertionCount();
    fflush(stderr);
    const int savedError = dup(fileno(stderr));
    FILE* capture = fopen(dir.File("stderr.txt").fn_str(), "w");
    ASSERT_NE(nullptr, capture);
    dup2(fileno(capture), fileno(stderr));
    wxAssertHandler_t previous = wxSetAssertHandler(&wbBatchAssertionHandler);
    const int line = __LINE__ + 1;
    wxFAIL_MSG("the toolkit did not like this");
    wxSetAssertHandler(previous);
    fflush(stderr);
    dup2(savedError, fileno(stderr));
    close(savedError);
    fclose(capture);

    EXPECT_EQ(before + 1, wbBatchAssertionCount());
    const std::string text = fwtest::ReadBytes(dir.File("stderr.txt"));
    EXPECT_NE(std::string::npos, text.find("Assertion failed in")) << text;
    EXPECT_NE(std::string::npos, text.find("batch_test.cpp:" + std::to_string(line))) << text;
    EXPECT_NE(std::string::npos, text.find("the toolkit did not like this")) << text;
}

// A batch run starts no window system: without a display, or with one that
// is not there, it writes byte for byte the files that a run under the
// tests' display writes (but for the time of making they carry), ends with
// the same code and says the same.
TEST(BatchRun, NeedsNoDisplayAndWritesTheSameFiles)
{
    const std::string sample =
        fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"));
    ASSERT_FALSE(sample.empty());
    const std::string unnamedXrc = "<string name=\"xrc_filename\">\"\"</string>";
    std::string sampleWithXrc = sample;
    const size_t at = sampleWithXrc.find(unnamedXrc);
    ASSERT_NE(std::string::npos, at);
    sampleWithXrc.replace(at, unnamedXrc.size(), "<string name=\"xrc_filename\">\"hello.xrc\"</string>");
    const std::string xrcName = "    <string name=\"xrc_filename\">\"hello.xrc\"</string>\n";
    const std::string handWithXrc = HandProject({{"HEADER", xrcName}});
    // Fonts built on the system's fonts, and a system colour: what a display
    // would be asked about.
    auto styled = [&](const std::string& font) {
        return HandProject({{"HEADER", xrcName},
                            {"DOCUMENT", "            <string name=\"proxy-Font\">\"" + font +
                                             "\"</string>\n"
                                             "            <string name=\"proxy-Background colour\">"
                                             "\"wxSYS_COLOUR_WINDOW\"</string>\n"}});
    };
    const std::string unknownChild = HandProject(
        {{"CHILD", "          <document>\n"
                   "            <string name=\"proxy-type\">\"wbHoloGaugeProxy\"</string>\n"
                   "            <string name=\"title\">\"wxHoloGauge: ID_GAUGE\"</string>\n"
                   "            <string name=\"type\">\"dialog-control-document\"</string>\n"
                   "          </document>\n"}});

    struct Row
    {
        const char* what;
        std::string project;
        std::string switches;
        int exitCode;
        size_t files;      // written beside the project
        std::string mark;  // in one of them
    };
    const Row rows[] = {
        {"code", sample, "--generate", 0, 2, "OnOkClick"},
        {"code and the project's XRC", sampleWithXrc, "-g -r", 0, 3, "<object class=\"wxDialog\""},
        {"the project's XRC, hand-written project", handWithXrc, "--resource", 0, 1, "ID_GREETING"},
        {"code, overwritten", HandProject({}), "-g -o", 0, 2, "HelloDialog"},
        // Lengths in dialog units are the loader's to convert at run time:
        // no window is asked to measure them.
        {"the project's XRC, in dialog units",
         HandProject({{"HEADER", xrcName},
                      {"KIND", "        <string name=\"proxy-type\">\"wbDialogProxy\"</string>\n"
                               "        <bool name=\"proxy-Dialog units\">1</bool>\n"},
                      {"DOCUMENT", "            <long name=\"proxy-Border\">7</long>\n"
                                   "            <long name=\"proxy-Wrapping width\">40</long>\n"}}),
         "--resource", 0, 1, "<border>7d</border>"},
        {"a system font's parts", styled("wxSYS_DEFAULT_GUI_FONT:*1.5,default,default,wxFONTWEIGHT_BOLD,false,default"),
         "-g -r", 0, 3, "<relativesize>"},
        {"the normal font's parts", styled("default,wxFONTFAMILY_ROMAN,default,default,true,default"), "-g -r", 0,
         3, "<font>"},
        {"a system font", styled("wxSYS_ANSI_FIXED_FONT"), "-g -r", 0, 3, "wxSYS_ANSI_FIXED_FONT"},
        {"a label and a file name beyond ASCII",
         HandProject({{"LABEL", "Gr\xC3\xBC\xC3\x9F""e \xE2\x98\x83"},
                      {"HEADER", "    <string name=\"xrc_filename\">\"h\xC3\xA4llo.xrc\"</string>\n"}}),
         "-g -r", 0, 3, "Gr\xC3\xBC\xC3\x9F""e \xE2\x98\x83"},
        {"makefiles", sample, "--makefiles", 0, 1, "CONFIG=debug"},
        {"makefiles without configurations", HandProject({}), "--makefiles", 1, 0, ""},
        {"an element this version does not know", unknownChild, "-g", 1, 0, ""},
    };
    // The reference run uses the tests' display; the others have none, or
    // one that nobody serves.
    const char* const environments[] = {"", "env -u DISPLAY -u WAYLAND_DISPLAY",
                                        "env -u WAYLAND_DISPLAY DISPLAY=:4711"};
    const std::regex stamp("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    fwtest::TempDir home;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<std::map<std::string, std::string>> written;
        std::vector<fwtest::ProgramRun> runs;
        std::vector<std::unique_ptr<fwtest::TempDir>> folders;
        for (const char* environment : environments)
        {
            folders.emplace_back(new fwtest::TempDir);
            const wxString project = folders.back()->File("hello.fwp");
            ASSERT_TRUE(fwtest::WriteBytes(project, row.project));
            fwtest::ProgramRun run =
                fwtest::RunDesigner(home, row.switches + " " + fwtest::Quote(project), environment);
            // Messages name files by their paths, which differ by folder.
            const std::string folder = folders.back()->Path().ToStdString();
            for (size_t p = run.output.find(folder); p != std::string::npos; p = run.output.find(folder, p))
                run.output.replace(p, folder.size(), "<folder>");
            runs.push_back(run);
            written.push_back(FolderFiles(folders.back()->Path()));
            written.back().erase("hello.fwp");
            // Generated files carry the time they were made.
            for (auto& file : written.back())
                file.second = std::regex_replace(file.second, stamp, "<time>");
        }
        EXPECT_EQ(row.exitCode, runs[0].exitCode) << runs[0].output;
        EXPECT_EQ(row.files, written[0].size()) << runs[0].output;
        std::string all;
        for (const auto& file : written[0])
            all += file.second;
        EXPECT_NE(std::string::npos, all.find(row.mark)) << all;
        for (size_t e = 1; e < runs.size(); ++e)
        {
            SCOPED_TRACE(environments[e]);
            EXPECT_EQ(runs[0].exitCode, runs[e].exitCode) << runs[e].output;
            EXPECT_EQ(runs[0].output, runs[e].output);
            EXPECT_TRUE(written[0] == written[e]) << runs[e].output;
            // Nothing of the window system was reached for and missed.
            for (const char* complaint : {"Gtk-", "Gdk-", "cannot open display", "CRITICAL"})
                EXPECT_EQ(std::string::npos, runs[e].output.find(complaint)) << runs[e].output;
        }
    }
}

// A style the toolkit would assert on, in a project written by hand: the
// batch run writes the corrected code, names the correction once on
// standard error and exits 0, since it wrote the files.
TEST(BatchRun, AStyleTheToolkitRefusesIsCorrectedAndNamedOnce)
{
    const std::string text =
        "          <document>\n"
        "            <string name=\"proxy-type\">\"wbTextCtrlProxy\"</string>\n"
        "            <string name=\"proxy-Id name\">\"ID_SECRET\"</string>\n"
        "            <bool name=\"proxy-wxTE_MULTILINE\">1</bool>\n"
        "            <bool name=\"proxy-wxTE_PASSWORD\">1</bool>\n"
        "            <string name=\"title\">\"wxTextCtrl: ID_SECRET\"</string>\n"
        "            <string name=\"type\">\"dialog-control-document\"</string>\n"
        "          </document>\n";
    fwtest::TempDir home;
    fwtest::TempDir work;
    ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), HandProject({{"CHILD", text}})));
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "-g " + fwtest::Quote(work.File("hello.fwp")));
    EXPECT_EQ(0, run.exitCode) << run.output;
    const std::string code = fwtest::ReadBytes(work.File("hellodialog.cpp"));
    EXPECT_NE(std::string::npos, code.find("wxTE_MULTILINE )")) << code;
    EXPECT_EQ(std::string::npos, code.find("wxTE_PASSWORD")) << code;
    const size_t said = run.output.find("ID_SECRET");
    ASSERT_NE(std::string::npos, said) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("wxTE_PASSWORD", said)) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("ID_SECRET", said + 1)) << run.output;
}

// A picture to convert to XPM that cannot be read (a PNG cut short, one
// whose data fails its check sum): the run names the file and fails, no
// XPM file is written, and the code includes none; it loads the picture
// file instead, and compiles.
TEST(BatchRun, APictureThatCannotBeReadIsNamedAndNoMissingXpmIsIncluded)
{
    std::string png;
    {
        fwtest::TempDir made;
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxImage image(16, 16);
        image.SetRGB(wxRect(0, 0, 16, 16), 200, 40, 40);
        ASSERT_TRUE(image.SaveFile(made.File("good.png"), wxBITMAP_TYPE_PNG));
        png = fwtest::ReadBytes(made.File("good.png"));
    }
    const size_t data = png.find("IDAT");
    ASSERT_NE(std::string::npos, data);
    std::string badSum = png;
    badSum[data + 6] = char(badSum[data + 6] ^ 0x55);
    const std::string picture = "          <document>\n"
                                "            <string name=\"proxy-type\">\"wbStaticBitmapProxy\"</string>\n"
                                "            <string name=\"proxy-Id name\">\"ID_PICTURE\"</string>\n"
                                "            <string name=\"proxy-Bitmap\">\"broken.png\"</string>\n"
                                "            <string name=\"title\">\"wxStaticBitmap: ID_PICTURE\"</string>\n"
                                "            <string name=\"type\">\"dialog-control-document\"</string>\n"
                                "          </document>\n";
    struct Row
    {
        const char* what;
        std::string bytes;
    };
    const Row rows[] = {{"cut after 60 bytes", png.substr(0, 60)}, {"a wrong check sum", badSum}};
    fwtest::TempDir home;
    for (const Row& row : rows)
        for (const char* inlined : {"0", "1"})
        {
            SCOPED_TRACE(std::string(row.what) + ", inline " + inlined);
            fwtest::TempDir work;
            const std::string header = "    <long name=\"image_mode\">1</long>\n    <bool name=\"inline_images\">" +
                                       std::string(inlined) + "</bool>\n";
            ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), HandProject({{"HEADER", header}, {"CHILD", picture}})));
            ASSERT_TRUE(fwtest::WriteBytes(work.File("broken.png"), row.bytes));
            fwtest::ProgramRun run = fwtest::RunDesigner(home, "-g " + fwtest::Quote(work.File("hello.fwp")));
            EXPECT_EQ(1, run.exitCode) << run.output;
            EXPECT_TRUE(SomeLineHolds(run.output, {"The image " + work.File("broken.png").ToStdString() +
                                                   " could not be read"}))
                << run.output;
            EXPECT_EQ(std::string::npos, run.output.find("ssertion")) << run.output;
            EXPECT_FALSE(wxFileExists(work.File("broken.xpm")));
            EXPECT_EQ(row.bytes, fwtest::ReadBytes(work.File("broken.png")));
            const std::string code = fwtest::ReadBytes(work.File("hellodialog.cpp"));
            EXPECT_EQ(std::string::npos, code.find("broken.xpm")) << code;
            EXPECT_NE(std::string::npos, code.find("broken.png")) << code;
            fwtest::RunResult compiled =
                fwtest::CompileOnly({{"hellodialog.cpp", code}, {"hellodialog.h", fwtest::ReadBytes(work.File("hellodialog.h"))}});
            EXPECT_EQ(0, compiled.exitCode) << compiled.output << code;
        }
}

namespace
{
// A picture element of a project file written by hand: its identifier name
// and the picture file it names.
std::string PictureDocument(const std::string& id, const std::string& file)
{
    return "          <document>\n"
           "            <string name=\"proxy-type\">\"wbStaticBitmapProxy\"</string>\n"
           "            <string name=\"proxy-Id name\">\"" + id + "\"</string>\n"
           "            <string name=\"proxy-Bitmap\">\"" + file + "\"</string>\n"
           "            <string name=\"title\">\"wxStaticBitmap: " + id + "\"</string>\n"
           "            <string name=\"type\">\"dialog-control-document\"</string>\n"
           "          </document>\n";
}
}  // namespace

// Pictures converted to XPM go where the project's own files go: one
// linked from a folder outside the project is converted into the project's
// folder, and the user's folder gets nothing. The code includes and the XRC
// file names only XPM files that were written: a picture that cannot be
// read is named itself, and the run says only what failed (the picture),
// not that the code was not written.
TEST(BatchRun, ConvertedPicturesGoWhereTheProjectsFilesGoAndOnlyWrittenOnesAreNamed)
{
    std::string png;
    {
        fwtest::TempDir made;
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxImage image(16, 16);
        image.SetRGB(wxRect(0, 0, 16, 16), 40, 200, 40);
        ASSERT_TRUE(image.SaveFile(made.File("good.png"), wxBITMAP_TYPE_PNG));
        png = fwtest::ReadBytes(made.File("good.png"));
    }
    fwtest::TempDir root;
    ASSERT_TRUE(wxFileName::Mkdir(root.File("work")));
    ASSERT_TRUE(wxFileName::Mkdir(root.File("outside")));
    const wxString work = root.File("work");
    ASSERT_TRUE(fwtest::WriteBytes(root.File("outside/logo.png"), png));
    ASSERT_TRUE(fwtest::WriteBytes(root.File("work/broken.png"), png.substr(0, 60)));
    const std::string header = "    <long name=\"image_mode\">1</long>\n    <bool name=\"inline_images\">0</bool>\n"
                               "    <string name=\"xrc_filename\">\"hello.xrc\"</string>\n";
    ASSERT_TRUE(fwtest::WriteBytes(work + "/hello.fwp",
                                   HandProject({{"HEADER", header},
                                                {"CHILD", PictureDocument("ID_LOGO", "../outside/logo.png") +
                                                              PictureDocument("ID_BROKEN", "broken.png")}})));
    fwtest::TempDir home;
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run == 0 ? "first run" : "second run");
        fwtest::ProgramRun batch = fwtest::RunDesigner(home, "-g -r " + fwtest::Quote(work + "/hello.fwp"));
        EXPECT_EQ(1, batch.exitCode) << batch.output;
        EXPECT_TRUE(SomeLineHolds(batch.output, {"The image " + (work + "/broken.png").ToStdString() +
                                                 " could not be read: it is not converted to XPM."}))
            << batch.output;
        EXPECT_EQ(std::string::npos, batch.output.find("Could not write")) << batch.output;
        EXPECT_EQ(std::string::npos, batch.output.find("ssertion")) << batch.output;

        // The user's folder as it was; the project's holds the conversion.
        wxArrayString outside;
        wxDir::GetAllFiles(root.File("outside"), &outside, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        EXPECT_EQ(1u, outside.size());
        EXPECT_EQ(png, fwtest::ReadBytes(root.File("outside/logo.png")));
        // One file, named after the picture and tagged with its path.
        wxArrayString converted;
        wxDir::GetAllFiles(work, &converted, wxT("logo*.xpm"), wxDIR_FILES | wxDIR_HIDDEN);
        ASSERT_EQ(1u, converted.size()) << wxJoin(converted, ' ');
        const std::string xpm = wxFileName(converted[0]).GetFullName().ToStdString();
        EXPECT_TRUE(wxString(xpm).Matches(wxT("logo_????????.xpm"))) << xpm;
        EXPECT_NE(std::string::npos, fwtest::ReadBytes(converted[0]).find("Converted by Formwrighter"));
        EXPECT_FALSE(wxFileName::Exists(work + "/broken.xpm"));

        const std::string code = fwtest::ReadBytes(work + "/hellodialog.cpp");
        EXPECT_NE(std::string::npos, code.find("#include \"" + xpm + "\"")) << code;
        EXPECT_EQ(std::string::npos, code.find("broken.xpm")) << code;
        const std::string xrc = fwtest::ReadBytes(work + "/hello.xrc");
        EXPECT_NE(std::string::npos, xrc.find("<bitmap>broken.png</bitmap>")) << xrc;
        EXPECT_EQ(std::string::npos, xrc.find("broken.xpm")) << xrc;
        EXPECT_EQ(std::string::npos, xrc.find("outside/logo.xpm")) << xrc;
        EXPECT_NE(std::string::npos, xrc.find("<bitmap>" + xpm + "</bitmap>")) << xrc;
        fwtest::RunResult compiled = fwtest::CompileOnly({{"hellodialog.cpp", code},
                                                          {"hellodialog.h", fwtest::ReadBytes(work + "/hellodialog.h")},
                                                          {xpm, fwtest::ReadBytes(converted[0])}});
        EXPECT_EQ(0, compiled.exitCode) << compiled.output << code;
    }
}

// The code includes only XPM files that are there: a picture without a
// picture's extension that does not read as one (a text file from outside
// the project), and an XPM file whose name holds a backslash (the toolkit's
// file system, and so the include, reads it as a folder separator, where
// nothing is) are named, the run fails, and the code loads them from their
// files and compiles; a good XPM picture of the user's is included.
TEST(BatchRun, OnlyXpmFilesThatAreThereAreIncluded)
{
    const std::string goodXpm = "/* XPM */\nstatic const char *good_xpm[] = {\n\"2 2 1 1\",\n\". c #FF0000\",\n\"..\",\n\"..\"};\n";
    struct Row
    {
        const char* what;
        const char* file;    // as the project names it
        const char* named;   // what the run's message names
    };
    const Row rows[] = {
        {"a text file without an extension", "../outside/notes", "notes"},
        {"an XPM file with a backslash", "back\\slash.xpm", "back"},
        {"the system's password list", "/etc/passwd", "passwd"},
        {"an XPM file that is not there", "gone.xpm", "gone.xpm"},
    };
    fwtest::TempDir home;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        fwtest::TempDir root;
        ASSERT_TRUE(wxFileName::Mkdir(root.File("work")));
        ASSERT_TRUE(wxFileName::Mkdir(root.File("outside")));
        const wxString work = root.File("work");
        ASSERT_TRUE(fwtest::WriteBytes(root.File("outside/notes"), "These are notes, not a picture.\n"));
        ASSERT_TRUE(fwtest::WriteBytes(work + "/back\\slash.xpm", goodXpm));
        ASSERT_TRUE(fwtest::WriteBytes(work + "/good.xpm", goodXpm));
        const std::string header = "    <long name=\"image_mode\">1</long>\n    <bool name=\"inline_images\">0</bool>\n";
        ASSERT_TRUE(fwtest::WriteBytes(work + "/hello.fwp",
                                       HandProject({{"HEADER", header},
                                                    {"CHILD", PictureDocument("ID_ODD", row.file) + PictureDocument("ID_GOOD", "good.xpm")}})));
        fwtest::ProgramRun batch = fwtest::RunDesigner(home, "-g " + fwtest::Quote(work + "/hello.fwp"));
        EXPECT_EQ(1, batch.exitCode) << batch.output;
        EXPECT_TRUE(SomeLineHolds(batch.output, {row.named, "XPM"})) << batch.output;
        EXPECT_EQ(std::string::npos, batch.output.find("ssertion")) << batch.output;
        const std::string code = fwtest::ReadBytes(work + "/hellodialog.cpp");
        EXPECT_NE(std::string::npos, code.find("#include \"good.xpm\"")) << code;
        std::regex include("#include \"[^\"]*(notes|slash)[^\"]*\"");
        EXPECT_FALSE(std::regex_search(code, include)) << code;
        fwtest::RunResult compiled = fwtest::CompileOnly({{"hellodialog.cpp", code},
                                                          {"hellodialog.h", fwtest::ReadBytes(work + "/hellodialog.h")},
                                                          {"good.xpm", goodXpm}});
        EXPECT_EQ(0, compiled.exitCode) << compiled.output << code;
    }
}

// A makefile that cannot be written (its folder read-only, in a mount
// namespace of the run's own; skipped without the rights to make one) is
// named once with the system's reason, and the run fails.
TEST(BatchRun, AMakefileInAReadOnlyFolderIsNamedOnce)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    const std::string folder = work.File("ro").ToStdString();
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const std::string bind = "mount --bind " + fwtest::ShellQuote(folder) + " " + fwtest::ShellQuote(folder) +
                             " && mount -o remount,bind,ro " + fwtest::ShellQuote(folder);
    if (fwtest::RunCommand("unshare -m sh -c " + fwtest::ShellQuote(bind) + " 2>&1").exitCode != 0)
    {
        GTEST_SKIP() << "no read-only mount can be made here";
    }
    ASSERT_TRUE(fwtest::WriteBytes(folder + "/hello.fwp",
                                   fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"))));
    const std::string script = bind + " && exec \"$@\"";
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "-m " + fwtest::ShellQuote(folder + "/hello.fwp"),
                                                 "unshare -m sh -c " + fwtest::ShellQuote(script) + " sh");
    EXPECT_EQ(1, run.exitCode) << run.output;
    const std::string makefile = folder + "/Makefile";
    size_t told = 0;
    for (size_t at = run.output.find("Could not write to " + makefile); at != std::string::npos;
         at = run.output.find("Could not write to " + makefile, at + 1))
        ++told;
    EXPECT_EQ(1u, told) << run.output;
    EXPECT_TRUE(SomeLineHolds(run.output, {"The makefile " + makefile + " was not written.", "Read-only file system"}))
        << run.output;
    wxArrayString left;
    wxDir::GetAllFiles(folder, &left, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(1u, left.size()) << run.output;
}

// Labels that hold trigraphs ("??/" is a backslash to a compiler that reads
// them) come out of the generated dialog as they were typed, under
// -std=c++11 -trigraphs as under the usual flags.
TEST(BatchRun, LabelsWithTrigraphsComeOutIntact)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    const std::string label = "Who?\?/ said ?\?' and ?\?=?\?";
    // The sample program around the dialog presses its OK button.
    const std::string button = "          <document>\n"
                               "            <string name=\"proxy-type\">\"wbButtonProxy\"</string>\n"
                               "            <string name=\"proxy-Id name\">\"wxID_OK\"</string>\n"
                               "            <string name=\"proxy-Label\">\"?\?/\"</string>\n"
                               "            <string name=\"title\">\"wxButton: wxID_OK\"</string>\n"
                               "            <string name=\"type\">\"dialog-control-document\"</string>\n"
                               "          </document>\n";
    ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), HandProject({{"LABEL", label}, {"CHILD", button}})));
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "-g " + fwtest::Quote(work.File("hello.fwp")));
    ASSERT_EQ(0, run.exitCode) << run.output;
    std::vector<fwtest::SourceFile> files;
    files.push_back({"helloapp.cpp", fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/helloapp.cpp"))});
    for (const char* name : {"hellodialog.cpp", "hellodialog.h"})
        files.push_back({name, fwtest::ReadBytes(work.File(name))});
    fwtest::CompileRunResult program = fwtest::CompileAndRun(files, "--selftest", "-std=c++11 -trigraphs");
    ASSERT_TRUE(program.Compiled()) << program.compile.output;
    EXPECT_EQ(0, program.run.exitCode) << program.run.output;
    EXPECT_NE(std::string::npos, program.run.output.find("\"" + label + "\"")) << program.run.output;
    EXPECT_NE(std::string::npos, program.run.output.find("\"?\?/\"")) << program.run.output;
    EXPECT_NE(std::string::npos, program.run.output.find("result 5100")) << program.run.output;
}

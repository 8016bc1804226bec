// The loop a user runs all day (edit, see, build, test) on a new project,
// each step with real input sent to a virtual display of its own (see
// tests/programs/designloopdriver.cpp): what the user meets must work
// without a workaround, and no step may trip a toolkit assertion.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

#include <sstream>
#include <string>

#include "app/programrun.h"
#include "support/designerrun.h"
#include "support/filesupport.h"
#include "support/testsupport.h"
#include "support/timelimit.h"

using namespace fwtest;

namespace
{
// Runs the driver in the mode on a display of its own, with the home folder
// as its only settings (the setup wizard marked as run) and the built
// program's folder as its application folder; the report it wrote and what
// it printed.
std::string RunLoop(const TempDir& home, const TempDir& work, const std::string& mode,
                    const std::string& screen = "1280x1024x24", bool windowManager = false)
{
    // A user who has been here before: no setup wizard, no welcome.
    MarkSetupWizardRun(home);
    {
        wxFileConfig settings(wxEmptyString, wxEmptyString, DesignerSettingsFile(home), wxEmptyString,
                              wxCONFIG_USE_LOCAL_FILE);
        settings.Write(wxT("General/ShowWelcomeDialog"), false);
        settings.Flush();
    }
    const wxString report = home.File(wxT("report.txt"));
    // A second start in the same home finds the folder there.
    if (!wxDirExists(home.File(wxT("run"))))
        wxFileName::Mkdir(home.File(wxT("run")), 0700);
    const std::string command =
        "cd " + Quote(home.Path()) + " && env -u DISPLAY FORMWRIGHTERDIR=" + Quote(BinaryDir()) +
        " HOME=" + Quote(home.Path()) + " XDG_RUNTIME_DIR=" + Quote(home.File(wxT("run"))) +
        " XDG_CONFIG_HOME=" + Quote(home.File(wxT("config"))) + " FW_LOOP=" + mode +
        " FW_LOOP_FOLDER=" + Quote(work.Path()) + " FW_LOOP_REPORT=" + Quote(report) + " timeout " + std::to_string(static_cast<int>(TimeLimit(240))) + " " +
        OnOwnDisplay(screen) + " " +
        (windowManager ? UnderOpenbox(Quote(BinaryDir() + wxT("/tests/designloopdriver")))
                       : Quote(BinaryDir() + wxT("/tests/designloopdriver")));
    const RunResult run = RunCommand(command);
    return ReadBytes(report) + "\n--- output (exit " + std::to_string(run.exitCode) + ")\n" + run.output;
}

bool EndedWell(const std::string& report)
{
    return report.find("\nend ok") != std::string::npos && report.find("FAILED") == std::string::npos;
}

void ExpectSteps(const std::string& report, std::initializer_list<const char*> steps)
{
    for (const char* step : steps)
        EXPECT_NE(report.find(std::string(step) + " ok"), std::string::npos) << step << "\n" << report;
}

// A display the loop runs on: its size, and whether openbox manages it.
struct DisplayRun
{
    bool windowManager;
    const char* screen;

    std::string Trace() const
    {
        return std::string(windowManager ? "openbox, " : "no window manager, ") + screen;
    }
};

// Runs the loop in the mode on each display; each run ends well and
// reports the steps.
void ExpectLoopOnDisplays(const std::string& mode, std::initializer_list<DisplayRun> runs,
                          std::initializer_list<const char*> steps)
{
    for (const auto& run : runs)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, mode, run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        ExpectSteps(report, steps);
    }
}

// The toolkit printed no critical or warning between the driver's marks
// "loop: <part> begins" and "loop: <part> ends".
void ExpectToolkitQuietDuring(const std::string& report, const std::string& part)
{
    const size_t begin = report.find("loop: " + part + " begins");
    const size_t end = report.find("loop: " + part + " ends");
    ASSERT_NE(begin, std::string::npos) << report;
    ASSERT_NE(end, std::string::npos) << report;
    const std::string meanwhile = report.substr(begin, end - begin);
    for (const char* level : {"-CRITICAL **", "-WARNING **"})
        EXPECT_EQ(meanwhile.find(level), std::string::npos) << meanwhile;
}
}  // namespace

// A new project made with the standard configurations builds from the Build
// menu and F8 as it comes: the tool bar's configuration choice may be out of
// sight (tool labels on), and nothing asks to choose on it.
TEST(DesignLoop, ANewProjectBuildsWithItsStandardConfigurationsUntouched)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "build");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"no makefile yet", "Build > Generate Makefile", "makefile written", "F8 starts a build",
                         "nothing asked about a configuration"});
}

// The surface follows every change that moves or sizes something, and the
// property grid keeps showing what is selected: after Add Dialog, after a
// palette insert, after a label, a border and Refresh Window. A new empty
// dialog can be seen and dropped on.
TEST(DesignLoop, TheSurfaceFollowsEachChangeAndTheGridKeepsTheSelection)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "surface");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"new dialog's top sizer in the property grid", "new dialog has a usable size",
                         "inserted button in the property grid", "longer label shown whole",
                         "selection kept after label", "border moves the button", "selection kept after border",
                         "selection kept after F7"});
}

// A copied and pasted check box gets a member variable of its own: the
// generated class declares each member once and compiles. A function with
// a parameter and its default value typed into Tasks > Add Function gets
// a definition with the parameter, without the default: the class still
// compiles, and the function is called.
TEST(DesignLoop, APastedControlGetsAFreshMemberVariableAndTheClassCompiles)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "paste");
    ExpectSteps(report, {"Tasks > Add Function", "the definition takes the declaration's parameters without the default",
                         "OK closes the dialog", "the header declares Sum",
                         "the implementation defines Sum with the parameter"});
    ASSERT_TRUE(EndedWell(report)) << report;
    // The copy and the original, in tree order, each with its own member.
    const size_t members = report.find("\nmembers ");
    ASSERT_NE(members, std::string::npos) << report;
    const std::string line = report.substr(members, report.find('\n', members + 1) - members) + " ";
    EXPECT_TRUE(line == "\nmembers m_auto m_auto1 " || line == "\nmembers m_auto1 m_auto ") << line;
    const std::string header = ReadBytes(work.File(wxT("prefs.h")));
    const std::string source = ReadBytes(work.File(wxT("prefs.cpp")));
    EXPECT_NE(header.find("m_auto1"), std::string::npos) << header;
    const std::vector<SourceFile> files = {
        {"prefs.h", header},
        {"prefs.cpp", source},
        {"main.cpp", "#include <wx/wx.h>\n#include <cstdio>\n#include \"prefs.h\"\nbool StartTestProgram(wxApp&)\n{\n"
                     "    Prefs* dialog = new Prefs(nullptr);\n    std::printf(\"sum %d %d\\n\", dialog->Sum(), dialog->Sum(4));\n"
                     "    dialog->Destroy();\n    return false;\n}\n"},
        TestProgramMain(),
    };
    const CompileRunResult program = CompileAndRun(files);
    EXPECT_TRUE(program.Compiled()) << program.compile.output << header << source;
    EXPECT_NE(program.run.output.find("sum 2 5\n"), std::string::npos) << program.run.output;
}

// With a text control on the surface holding the keyboard, the designer's
// keys are still the designer's: Undo and Copy stay enabled, Alt+2, F11 and
// F5 do what their menu items do (F11 without a window manager too, over
// the whole display), and Delete deletes the element after asking, as the
// project tree's Delete does.
TEST(DesignLoop, TheDesignersKeysWorkWhileALiveControlHasTheKeyboard)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "keys");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"text control holds the keyboard", "undo enabled", "copy enabled", "alt+2 shows the header",
                         "F11 full screen", "full screen on the display", "F11 back", "F5 tests the window",
                         "delete on the surface", "delete asked first"});
}

// The test window (F5) is left by its OK and Cancel buttons and by Escape,
// with no window manager to draw a close box; the design keeps its name in
// the tree and in the saved project. A design taller than the display,
// tested with XRC (F6), stays within the display.
TEST(DesignLoop, TheTestWindowClosesFromInsideAndLeavesTheDesignsName)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "testwindow");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"test window left by ok", "test window left by cancel", "test window left by escape",
                         "design keeps its name", "tree keeps the name", "saved", "F6 shows the XRC test window",
                         "XRC test window within the display"});
    // The saved project names the design as the tree did before the test.
    const size_t named = report.find("\ndesign ");
    ASSERT_NE(named, std::string::npos) << report;
    const std::string title = report.substr(named + 8, report.find(" tree ", named) - named - 8);
    const std::string project = ReadBytes(work.File(wxT("Loop.fwp")));
    EXPECT_NE(project.find("<string name=\"title\">\"" + title + "\"</string>"), std::string::npos) << title;
    EXPECT_EQ(project.find("<string name=\"title\">\"wxDialog\"</string>"), std::string::npos);
}

// Every modal window the designer opens is left by Escape alone, without a
// window manager and under openbox on a small display: the test windows
// (F5) and XRC test windows (F6) of a design of every top-level kind, whose
// only button is neither OK nor Cancel, and every window the commands of
// the main window's menus open (settings, configurations, wizards, about,
// file choosers, ...).
TEST(DesignLoop, EveryModalWindowIsLeftByEscape)
{
    const DisplayRun kRuns[] = {{false, "1280x1024x24"}, {true, "1024x600x24"}};
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, "escape", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        ExpectSteps(report, {"modal windows met"});
        const size_t begin = report.find("modal windows begin");
        const size_t end = report.find("modal windows end");
        ASSERT_NE(begin, std::string::npos) << report;
        ASSERT_NE(end, std::string::npos) << report;
        const std::string walk = report.substr(begin, end - begin);
        // The windows a user meets most, each met and left.
        for (const char* window : {"wbXRCTestDialog", "wbTestingDialog", "from View > Settings...",
                                   "from Help > About...", "from Build > Configurations...",
                                   "from File > New Project..."})
        {
            bool left = false;
            std::istringstream lines(walk);
            for (std::string line; std::getline(lines, line);)
                left = left || (line.rfind("Escape closes ", 0) == 0 && line.find(window) != std::string::npos &&
                                line.size() > 3 && line.compare(line.size() - 3, 3, " ok") == 0);
            EXPECT_TRUE(left) << window << "\n" << walk;
        }
    }
}

// The XRC test (F6) shows what the loader builds, where a user sees it: an
// imported frame laid out by an AUI manager with the loader's panes, an
// imported MDI parent frame with its child frame, each within the display
// and in its middle; a dialog taller than the display over the designer's middle and
// within the display. On a small display, without a window manager and
// under openbox.
TEST(DesignLoop, TheXRCTestShowsFramesAsTheLoaderBuildsThemCentredOnTheDisplay)
{
    ExpectLoopOnDisplays("previews", {{false, "1024x600x24"}, {true, "1024x600x24"}},
                         {"F6 on Managed shows a frame", "the AUI frame has the loader's panes",
                          "the AUI frame within the display", "the AUI frame in the middle of the display",
                          "F6 on Documents shows a frame", "the MDI parent frame is the loader's",
                          "the MDI parent frame within the display", "the MDI parent frame in the middle of the display",
                          "XRC test window within the display", "XRC test window centred on the designer"});
}

// A panel put on a new property sheet from the palette is a page with the
// room of an empty design, and the toolkit says nothing of it.
TEST(DesignLoop, ASheetsEmptyPageKeepsTheRoomOfAnEmptyDesign)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "sheetpage");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"Element > Add Property Sheet Dialog", "insert wxPanel",
                         "the page has the room of an empty design"});
    ExpectToolkitQuietDuring(report, "sheet page");
}

// A design whose OK and Cancel sit in a standard dialog button sizer: each
// ends the test window, as plain buttons do, and the click never reaches
// the designer, whose tree and property grid keep the design.
// The toolkit has nothing to say about either test window, the second
// included, which the window manager frames before the toolkit knows the
// frame's borders. Without a window manager and under openbox.
TEST(DesignLoop, TheButtonRowsOkAndCancelEndTheTestWindow)
{
    const DisplayRun kRuns[] = {{false, "1280x1024x24"}, {true, "1024x600x24"}};
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, "buttonrow", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        ExpectSteps(report, {"test window left by ok", "test window left by cancel", "selection stays after ok",
                             "selection stays after cancel", "grid stays after ok", "grid stays after cancel"});
        ExpectToolkitQuietDuring(report, "test window by ok");
        ExpectToolkitQuietDuring(report, "test window by cancel");
    }
}

// A design with two notebooks put on the surface from the palette and shown
// again as multi-document mode goes on and off: building its books' pages
// moves the keyboard nowhere, so the toolkit's focus tracking has nothing to
// complain about (it printed "lost focus even though it didn't have it"
// twice), and each book is wide enough for its tabs (the toolkit complained
// of a negative width as it laid out a notebook with an empty page).
TEST(DesignLoop, BooksOnTheSurfaceTakeNoKeysAcrossMultiDocumentMode)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "bookfocus", "1400x1000x24");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"a page in it", "the surface shown", "View > Multi-Document Mode on",
                         "View > Multi-Document Mode off"});
    const size_t begin = report.find("loop: book focus begins");
    const size_t end = report.find("loop: book focus ends");
    if (begin != std::string::npos && end != std::string::npos)
    {
        EXPECT_EQ(report.substr(begin, end - begin).find("lost focus"), std::string::npos) << report;
    }
    ExpectToolkitQuietDuring(report, "book focus");
}

// Alt+Down on a control in a grid-bag sizer, after the design was undocked
// and docked again in multi-document mode, trips no toolkit assertion.
TEST(DesignLoop, AltDownInAGridBagSizerAfterDockingTripsNoAssertion)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "gridbag");
    EXPECT_TRUE(EndedWell(report)) << report;
    // The driver reports a toolkit assertion as a failed step of its own.
    EXPECT_EQ(report.find("\nassertion FAILED"), std::string::npos) << report;
}

// Alt+Down (Next Document) with a control on the surface holding the
// keyboard moves the tree, the property grid and the surface together to
// the next control, in the single and the multi-document mode: a grid edit
// then changes the element the tree shows, and the design stays in sight.
TEST(DesignLoop, AltDownFromTheSurfaceMovesTreeGridAndSurfaceTogether)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "altdown");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"tree goes on in single", "grid goes on in single", "surface shown in single",
                         "tree goes on in multi", "grid goes on in multi", "surface shown in multi"});
}

// Alt+Delete (Edit > Delete Document) on an element asks first, as the
// project tree's Delete does, and deletes it on Yes. On a whole design it
// asks once too.
TEST(DesignLoop, AltDeleteAsksBeforeItDeletesAnElement)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "altdelete");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"alt+delete deletes", "alt+delete asked first", "alt+delete deletes the design",
                         "one question for the design"});
}

// A button that shares its identifier name with another, dragged before
// it in the project tree, keeps its identifier name and value, and so does
// the undo of the move (Ctrl+Z).
TEST(DesignLoop, ATreeMoveAndItsUndoKeepTheIdentifier)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "treemove");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"moved before the first", "id value kept on the move", "id name kept on the move",
                         "move undone", "id value kept on undo", "id name kept on undo"});
}

// In multi-document mode a changed design keeps its "*" in its tab and in
// the frame's title while another design opens beside it, and View > Close
// Document asks about the changes (Yes saves them).
TEST(DesignLoop, MultiDocumentModeKeepsTheStarAndCloseDocumentAsks)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "multidoc");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"title has the star", "tab has the star", "title keeps the star", "close document asked",
                         "saved on yes"});
}

// The design undocked with View > Undock Window in multi-document mode and
// docked again from its own frame: its editor is laid out at the frame's
// size from the start, its tool bar names the configuration and the
// platform, and the toolkit has nothing to complain about meanwhile.
// Without a window manager and under openbox on a small display, where
// the frame gets its size in different ways, and on a large one, where the
// window manager would place the frame over the main window's client area.
TEST(DesignLoop, UndockingADesignLeavesTheToolkitNothingToSay)
{
    const DisplayRun kRuns[] = {{false, "1280x1024x24"}, {true, "1024x600x24"}, {true, "1400x1000x24"}};
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, "undock", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        ExpectSteps(report,
                    {"multi-document mode", "undocked", "stays undocked", "the undocked frame names the configuration",
                     "the undocked frame names the platform", "the undocked editor has room", "saved while undocked",
                     "changed while undocked", "the main window's title marks the change", "docked",
                     "F1 after the dock shows the Bookshelf"});
        ExpectToolkitQuietDuring(report, "undock");
    }
}

// Build > Debug Project on a fresh start, whose output pane is at its
// minimum: the pane comes at its usual height, gdb's console gets the page's
// height but the tool strip's own, so its output has lines to show, and the
// toolkit says nothing while the page first shows and fills. On a large
// display without a window manager and on a small one under openbox.
TEST(DesignLoop, TheDebuggerPageGivesItsConsoleTheRoomAndTheToolkitNothingToSay)
{
    const DisplayRun kRuns[] = {{false, "1400x1000x24"}, {true, "1024x600x24"}};
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, "debugger", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        ExpectSteps(report, {"the program looked for", "a program put there", "gdb runs", "gdb's output shown",
                             "the tool strip keeps its natural height", "the console takes the rest of the page",
                             "the console shows lines of output", "gdb quit"});
        ExpectToolkitQuietDuring(report, "debugger page");
    }
}

// The settings dialog's pages that hold a grid show every row's name whole,
// on a large display and on a small one.
TEST(DesignLoop, TheSettingsGridsShowTheirNamesWhole)
{
    ExpectLoopOnDisplays("settingsgrids", {{false, "1400x1000x24"}, {true, "1024x600x24"}},
                         {"Ctrl+T opens the settings", "Global Defaults shows its names whole",
                          "Configurations shows its names whole", "Paths shows its names whole"});
}

// Multi-document mode on, the design undocked and docked in it, a second
// design in a tab of its own, and the mode off leave the design surface its
// room, and the property editor its column, and so does the next start,
// which reads the layout the exit saved. There a drag
// of the sash squeezes the surface, and View > Restore Default Layout gives
// it its room again. The toolkit has nothing to say as the mode comes on,
// as the design is docked, and as the layout is restored.
TEST(DesignLoop, MultiDocumentModeAndRestoreDefaultLayoutLeaveTheSurfaceItsRoom)
{
    const DisplayRun kRuns[] = {{false, "1400x1000x24"}, {true, "1024x600x24"}};
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work, later;
        const std::string first = RunLoop(home, work, "room", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(first)) << first;
        ExpectSteps(first, {"the surface has its room at the start", "multi-document mode",
                            "the surface has its room in multi-document mode", "undocked", "docked",
                            "the surface has its room docked again", "second design",
                            "the surface has its room beside a second design", "single-document mode",
                            "the surface has its room after multi-document mode", "File > Exit"});
        EXPECT_NE(first.find("(exit 0)"), std::string::npos) << first;
        ExpectToolkitQuietDuring(first, "multi-document mode on");
        ExpectToolkitQuietDuring(first, "dock");
        {
            // The sash kept for the next start is one the user could have
            // left, not where the toolkit pushed it in a design's window
            // before that window had its room (a hundred pixels wide).
            wxFileConfig settings(wxEmptyString, wxEmptyString, DesignerSettingsFile(home), wxEmptyString,
                                  wxCONFIG_USE_LOCAL_FILE);
            EXPECT_GE(settings.ReadLong(wxT("Windows/DialogEditor/EditorSplitterSize"), 0), 200);
        }
        const std::string second = RunLoop(home, later, "restore", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(second)) << second;
        ExpectSteps(second, {"the surface has its room at the start", "the sash dragged",
                             "View > Restore Default Layout",
                             "the surface has its room after Restore Default Layout"});
        ExpectToolkitQuietDuring(second, "restore");
    }
}

// The Analysis page lists what the analyser found in rows enough to read,
// at the pane's height at a fresh start and after View > Restore Default
// Layout: the pane makes room for the findings when the analyser reports.
// Meanwhile, and as the low pane's pages are clicked in turn, the toolkit
// has nothing to say (no scroll bar given a negative size, no content of
// negative width), on the small display too, with and without a window
// manager.
TEST(DesignLoop, TheAnalysisPageShowsItsFindingsInRowsEnoughToRead)
{
    const DisplayRun kRuns[] = {{false, "1400x1000x24"}, {true, "1024x600x24"}, {false, "1024x600x24"}};
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, "analysis", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        ExpectSteps(report, {"ten empty sizers", "Analyze Now at the start",
                             "the findings list shows rows enough at the start", "View > Restore Default Layout",
                             "Analyze Now after Restore Default Layout",
                             "the findings list shows rows enough after Restore Default Layout",
                             "low pane page Output", "low pane page Errors", "low pane page Debugger",
                             "low pane page Analysis again"});
        ExpectToolkitQuietDuring(report, "analysis");
    }
}

// Tasks > Analyze Project opens the Analysis page readable the first time:
// six rows of findings and the first one's description whole, at a fresh
// start and after View > Restore Default Layout, on a large display
// without a window manager and on a small one with and without openbox.
// Restore Default Layout itself leaves the findings listed before as
// readable, without another analysis.
TEST(DesignLoop, TasksAnalyzeProjectOpensTheAnalysisPageReadable)
{
    const DisplayRun kRuns[] = {{false, "1400x1000x24"}, {true, "1024x600x24"}, {false, "1024x600x24"}};
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, "analyzeproject", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        for (const std::string when : {"at the start", "after Restore Default Layout"})
            for (const std::string step : {"Tasks > Analyze Project ", "the Analysis page opens with six rows ",
                                           "the Analysis page opens with the description whole "})
                EXPECT_NE(report.find(step + when + " ok"), std::string::npos) << step << when << "\n" << report;
        for (const std::string step : {"the Analysis page opens with six rows ",
                                       "the Analysis page opens with the description whole "})
            EXPECT_NE(report.find(step + "as Restore Default Layout leaves it ok"), std::string::npos)
                << step << "\n" << report;
    }
}

// A frame design given a tool bar and two tools from the palette shows the
// tools on the surface: the bar gets the room they need within the frame.
TEST(DesignLoop, AFramesToolBarShowsItsToolsOnTheSurface)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "frametools");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"two tools on the bar", "the bar is tall enough for its tools",
                         "the bar is wide enough for its tools", "the bar lies within the frame"});
}

// On a display of 1024 x 600 the designer's property grid shows a useful
// number of rows, and every tool of the main tool bar is within reach: at
// a fresh start, and for a user who chose tool labels on a larger display,
// whose labelled bar would be half as wide again as this one. So too on the
// common laptop displays of 1280 and 1366 pixels, narrower than that bar.
// The Bookshelf (F1) leaves itself and the design's surface room to use,
// and the toolkit nothing to say.
TEST(DesignLoop, ASmallDisplayLeavesTheGridRowsAndEveryTool)
{
    const struct
    {
        const char* screen;
        bool labelsChosen;
    } cases[] = {{"1024x600x24", false}, {"1024x600x24", true}, {"1280x800x24", false},
                 {"1280x800x24", true},  {"1366x768x24", false}, {"1366x768x24", true}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(std::string(each.screen) + (each.labelsChosen ? " with labels chosen" : " fresh"));
        TempDir home, work;
        if (each.labelsChosen)
        {
            ASSERT_TRUE(MarkSetupWizardRun(home));
            wxFileConfig settings(wxEmptyString, wxEmptyString, DesignerSettingsFile(home), wxEmptyString,
                                  wxCONFIG_USE_LOCAL_FILE);
            settings.Write(wxT("Toolbars/Main Toolbar/UsingLabels"), true);
            settings.Flush();
        }
        const std::string report = RunLoop(home, work, "small", each.screen);
        EXPECT_TRUE(EndedWell(report)) << report;
        ExpectSteps(report, {"the grid shows a useful number of rows", "every tool within reach",
                             "the Settings tool is on the bar", "F1 shows the Bookshelf",
                             "the Bookshelf and the surface both have room"});
        // The Bookshelf's first show, floating over a small display's
        // window, gives its lists the room their scroll bars need.
        ExpectToolkitQuietDuring(report, "F1");
    }
}

// The first dialog added to a project becomes the application's main
// window as part of the addition, not as a step of its own: Ctrl+Z, in the
// new design or in the application's, never leaves the dialog without its
// place as the main window.
TEST(DesignLoop, TheFirstAddDialogAndItsMainWindowStayTogetherOnUndo)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "undoadd");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"no main window yet", "Element > Add Dialog", "the dialog is the main window",
                         "undo in the new design keeps both", "open the application's design",
                         "no undo step of its own", "undo in the application keeps the main window"});
}

// A stock identifier typed as the Id name of a button that has a label of
// its own gives the button the stock label: the Output pane and the status
// bar name the label that went, once, and Ctrl+Z brings it back.
TEST(DesignLoop, AStockIdentifierSaysWhichLabelItReplaced)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "stocklabel");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"stock label taken", "the replaced label is named once in the Output pane",
                         "and in the status bar", "ctrl+z brings the label back", "ctrl+y takes the stock label again",
                         "nothing more said on undo and redo"});
}

// A resource imported in the XRC working mode keeps its objects' names as
// identifiers, but the design's own, which the import names in the Output
// pane; switched to C++ by the user on the settings dialog, the design
// renames those C++ cannot declare, and the Output pane says which. Its
// code, generated in the resource mode (a window attached to the loader's
// placeholder) and again in C++, is the C++ mode's and compiles.
TEST(DesignLoop, SwitchingAnImportedResourceToCppRenamesItsIdentifiers)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "modeswitch");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"imported with its names", "the Output pane names what the import renamed",
                         "Element > Regenerate All in the resource mode", "a click shows the page",
                         "Up, Up and Return pick Generate for C++", "OK closes the settings",
                         "the project works in C++", "the identifier renamed", "the design marked modified",
                         "the Output pane names the renamed identifiers", "Element > Regenerate All in C++"});
    const std::string marker = "\ngenerated ";
    const size_t at = report.find(marker);
    ASSERT_NE(at, std::string::npos) << report;
    const wxString source = wxString::FromUTF8(report.substr(at + marker.size(), report.find('\n', at + 1) - at - marker.size()));
    std::vector<SourceFile> files;
    wxArrayString headers;
    wxDir::GetAllFiles(wxFileName(source).GetPath(), &headers, wxT("*.h"), wxDIR_FILES);
    for (const wxString& header : headers)
        files.push_back({std::string(wxFileName(header).GetFullName().utf8_str()), "#include <wx/wx.h>\n" + ReadBytes(header)});
    files.push_back({std::string(wxFileName(source).GetFullName().utf8_str()), "#include <wx/wx.h>\n" + ReadBytes(source)});
    const RunResult compiled = CompileOnly(files);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

// A dialog imported from a hand-written file keeps the file's name
// ("HandDialog") for its resource while its identifier is one C++ can
// declare: F6 loads it by the file's name, shows it and closes it, and
// nothing says the resource could not be loaded.
TEST(DesignLoop, TheTestWindowShowsADialogByItsFilesOwnName)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "keptname");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"File > Import Dialog from XRC", "F6 shows the imported dialog",
                         "the test window holds the file's controls",
                         "the test window closed"});
    EXPECT_EQ(report.find("could not load"), std::string::npos) << report;
    ExpectToolkitQuietDuring(report, "kept name");
}

// Designs imported from an RC script and from an XRC file with a command
// link, each tested with XRC, the command link's stand-in clicked, a button
// inserted as its child from the palette (which puts it after the link, as
// a command link holds no child), the project exported, Tasks > Add
// Function on the imported design (which names no class files, and says
// so) and a tree click from one design to the other; then a
// code page read to its end and left, and Multi-Document Mode turned on,
// which makes the view afresh and gives the code page, not shown, its place
// back: the toolkit says nothing, also in the seconds after, when a timer of
// a scroll bar already gone would fire; bare and under a window manager.
TEST(DesignLoop, ImportedDesignsTestedExportedAndSwitchedLeaveTheToolkitQuiet)
{
    const DisplayRun kRuns[] = {{false, "1280x1024x24"}, {true, "1280x1024x24"}};
    for (const DisplayRun& display : kRuns)
    {
        SCOPED_TRACE(display.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, "imported", display.screen, display.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        ExpectSteps(report, {"File > Import Dialog from RC", "F6 on About", "File > Import Dialog from XRC",
                             "the command link's stand-in clicked on the surface",
                             "a button inserted with the command link selected goes after it",
                             "the surface shows the button beside the command link", "File > Export XRC", "F6 on Links",
                             "Tasks > Add Function on the imported design says why not",
                             "no Add Function dialog for a design without files",
                             "the imported design keeps its modified mark",
                             "a tree click on a control of the other design", "the code page shown by its tab",
                             "the code read to its end", "the Editor page shown by its tab",
                             "View > Multi-Document Mode"});
        ExpectToolkitQuietDuring(report, "imported designs");
    }
}

// The Search page finds a design by its class name and by its identifier,
// not only by the title the tree shows; its row shows the day the design
// was made, and a design from before designs were dated "??". A hit
// clicked shows its design, and so does a click on the other design in
// the project tree; the toolkit has nothing to say meanwhile.
TEST(DesignLoop, SearchFindsADesignByItsOwnNameAndShowsItsDate)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "search");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"the new design is dated", "found by the class names", "found by the identifier",
                         "the design's creation date", "an undated design's date is ??",
                         "a search hit shows its design", "a tree click shows the other design"});
    ExpectToolkitQuietDuring(report, "search hit");
    ExpectToolkitQuietDuring(report, "tree click");
}

// A clean shows the Output pane at the height the user keeps for it, and
// its end, which hides the pane, keeps the height the pane had. A build
// whose output, its long lines wrapped, is longer than the pane ends with
// its last line in view, the pane left shown.
TEST(DesignLoop, ACleanShowsAndHidesTheOutputPaneAtItsKeptHeight)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "outputpane");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"shift+ctrl+o hides the Output pane", "the clean runs",
                         "the clean shows the pane at the height kept for it", "its end hides the pane",
                         "and keeps the height it had", "a build with long output runs to its end",
                         "the build's output is longer than the pane",
                         "the pane shows the build's last line at its end"});
}

// The main tool bar's Element tool pops up the top-level elements, naming
// a panel and a window shortly; a key in the popup adds the design.
TEST(DesignLoop, TheElementToolsPopupAddsATopLevelPanel)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "popup");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"the Element tool shows the popup", "the popup names a panel and a window shortly",
                         "p in the popup adds a panel design"});
}

// A design undocked in multi-document mode, docked by the keys of its own
// frame's View > Dock Window, then undocked and docked again: the dock
// gives the main window the keyboard, and the frame undocked after it
// takes the keys as a new window does. Without a window manager, where
// nothing else would hand the new frame the keyboard, and under openbox.
TEST(DesignLoop, AFrameUndockedAfterADockTakesTheKeys)
{
    const DisplayRun kRuns[] = {{false, "1280x1024x24"}, {true, "1024x600x24"}};
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, "redock", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        ExpectSteps(report, {"View > Undock Window, first", "the undocked frame's View > Dock Window by its keys, first",
                             "View > Undock Window, second",
                             "the undocked frame's View > Dock Window by its keys, second"});
    }
}

// A build (F8), a test window (F5) and a run (Ctrl+F9) started by their
// keys in a design's undocked frame leave that frame over the main window
// and with the keyboard, and the test window comes over the frame; so does
// the run's end when the window manager hands the keyboard to the main
// window as the program goes (as it does on a busy machine). A click
// in the main window's Search field then takes the keys there, and the
// design's code is left alone; a double-click on the design in the project
// tree brings its frame back over the main window, with the keys. Without
// a window manager, where the program alone hands out the keyboard, and
// under openbox.
TEST(DesignLoop, TheUndockedFrameKeepsTheFrontThroughBuildTestAndRun)
{
    const DisplayRun kRuns[] = {{false, "1400x1000x24"}, {true, "1400x1000x24"}};
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, "front", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        for (const std::string after : {"the undock", "F8", "the build", "the test window", "the run",
                                        "a double-click on the design in the tree"})
            for (const std::string state : {"stays over the main window", "keeps the keyboard"})
                EXPECT_NE(report.find("the undocked frame " + state + " after " + after + " ok"), std::string::npos)
                    << state << " after " << after << "\n" << report;
        ExpectSteps(report, {"F8 in the undocked frame builds", "F5 in the undocked frame shows the test window",
                             "the test window comes over the undocked frame",
                             "the undocked frame stays over the main window under the test window",
                             "Ctrl+F9 in the undocked frame runs the program",
                             "the undocked frame stays over the main window while the program runs",
                             "a click in the main window's Search field takes the keys",
                             "the design's code is left as it was", "the main window is over the undocked frame"});
        if (run.windowManager)
            ExpectSteps(report, {"the window manager hands the main window the keyboard as the program ends"});
    }
}

// A finding's link on the Analysis page ("Click here to see this element")
// brings the element's design into the main view, in place of the design
// shown, with the element selected: in the single and the multi-document
// mode, without a window manager and under openbox on a small display. The
// toolkit has nothing to say as the link is followed.
TEST(DesignLoop, TheAnalysisLinkShowsItsElementAndLeavesTheToolkitNothingToSay)
{
    const DisplayRun kRuns[] = {{false, "1280x1024x24"}, {true, "1024x600x24"}};
    for (const auto& run : kRuns)
    {
        SCOPED_TRACE(run.Trace());
        TempDir home, work;
        const std::string report = RunLoop(home, work, "analysislink", run.screen, run.windowManager);
        EXPECT_TRUE(EndedWell(report)) << report;
        for (const std::string mode : {"in single-document mode", "in multi-document mode"})
        {
            for (const char* step : {"the other design shown ", "the finding described ", "the link on the page ",
                                     "the link shows the element in its design "})
                EXPECT_NE(report.find(step + mode + " ok"), std::string::npos) << step << mode << "\n" << report;
            ExpectToolkitQuietDuring(report, "analysis link " + mode);
        }
    }
}

// The first Build Project (F8) of a new project writes its makefile and adds
// it to the project's Sources folder, which changes the project: the Output
// pane says so, once. F12 while make runs stops it, and the pane says so.
// A second build, the makefile in the project, adds nothing.
TEST(DesignLoop, TheFirstBuildSaysItAddedTheMakefileAndF12SaysItStopped)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "firstbuild");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"F8 starts a build", "the makefile's addition said once", "F12 stops make",
                         "the stop said in the Output pane", "F8 builds again", "nothing added the second time"});
}

// Element > Add Dialog leaves the new dialog's top sizer, where the
// palette's next element goes, selected in the project tree and named in
// the property editor alike. File > 1, naming the project that is open, says
// it is in use, as an XRC file of the project's name does: the project stays
// open, its file untouched.
TEST(DesignLoop, AddDialogSelectsItsTopSizerAndFileOneSaysTheOpenProjectIsInUse)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "recent");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"Add Dialog selects the top sizer in the tree", "and in the property editor",
                         "the element box names the sizer", "saved", "the project in the file history", "File > 1",
                         "File > 1 says the project is in use", "File > 1 on the project's XRC file",
                         "File > 1 says that project is in use too", "still the one project, open",
                         "its file as it was"});
}

// A text control inserted from the palette is as high as a program makes
// it, and keeps its height on the surface as a button, a check box, another
// text control, a choice, a combo box and a spin control follow it; so do
// they. GTK measures a laid-out text control taller than a new one.
TEST(DesignLoop, ATextControlKeepsItsHeightAsControlsFollowIt)
{
    TempDir home, work;
    const std::string report = RunLoop(home, work, "textheight");
    EXPECT_TRUE(EndedWell(report)) << report;
    ExpectSteps(report, {"insert wxTextCtrl", "the text control as high as in a program",
                         "the text control keeps its height after a wxButton",
                         "the text control keeps its height after a wxCheckBox",
                         "the text control keeps its height after a wxTextCtrl (single-line)",
                         "the wxTextCtrl (single-line) keeps its height after a wxSpinCtrl",
                         "the wxChoice keeps its height after a wxSpinCtrl",
                         "the wxComboBox keeps its height after a wxSpinCtrl"});
}

// The application's settings: registered defaults, crash detection, the
// remembered projects, display scale and language, the editor's window
// settings, all on real settings files.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <memory>

#include "app/appsettings.h"
#include "support/testsupport.h"

namespace
{
// Each call parses the file afresh into an object of its own, so a second call on the same path
// shows what has reached the disk, not what another open object still holds in memory. The empty
// names and the local-file style leave this one path as the source, with no system-wide file mixed
// in. The caller owns the result, and destroying it writes out pending changes.
std::unique_ptr<wxFileConfig> OpenSettings(const wxString& path)
{
    auto config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, path,
                                                 wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // Without this, a stored text containing something like $HOME would come back with the
    // environment's value in its place, and comparisons would depend on the machine.
    config->SetExpandEnvVars(false);
    return config;
}
}  // namespace

// The registration runs in an inner block on one config object and the checks run on a second, so
// they judge the file and not the first object's memory.
TEST(AppSettings, FreshFileGetsEveryRegisteredDefaultAndKeepsStoredValues)
{
    fwtest::TempDir dir;
    wxString path = dir.File("settings.cnf");
    // Two entries exist before the registration, and the table below expects them back as 10 and
    // 0. That shows the registration fills gaps and does not overwrite.
    fwtest::WriteBytes(path, "[General]\nAutoSaveInterval=10\nShowWelcomeDialog=0\n");
    {
        auto config = OpenSettings(path);
        wbRegisterGeneralDefaults(*config, false);
        config->Flush();
    }
    auto config = OpenSettings(path);
    size_t count = 0;
    const wbSettingDefault* defaults = wbGetGeneralSettingDefaults(count);
    // This walks the table the application itself registers from, so a key added there is covered
    // without touching this test. The list further down then pins the values of chosen keys.
    for (size_t i = 0; i < count; ++i)
        EXPECT_TRUE(config->HasEntry(defaults[i].key)) << defaults[i].key;

    struct Expect
    {
        const char* key;
        const char* value;
    };
    // The registered table is what a first start finds.
    const Expect expected[] = {
        {"General/AutoSaveInterval", "10"},        // stored values stay
        {"General/ShowWelcomeDialog", "0"},
        {"General/LoadLastProject", "0"},
        {"General/LoadHelpOnDemand", "1"},
        {"General/ShowOutputWindow", "1"},      // the pane shows at a first start
        {"General/AutoReloadModifiedFiles", "1"},
        {"General/Custom display scale", "1.0"},
        {"General/CustomPaletteToolCount", "20"},
        {"General/PropertyEditorPosition", "1"},
        {"General/VCVersion", "Version 6"},
        {"General/WxConfigLocation", ""},
        {"General/FrameworkLocationMethod", "1"},   // through wx-config here
        {"General/HideOutputWindowAfterBuild", "0"},
        {"General/UseCompactPalette", "0"},
        {"Files/FrameworkHelpFile", ""},            // no manual of another toolkit
        {"Templates/UseTemplate", "0"},
    };
    // The fallback "absent" separates a missing entry from one stored empty:
    // General/WxConfigLocation is expected as "", which an empty fallback would also satisfy.
    for (const Expect& e : expected)
        EXPECT_EQ(wxString(e.value), config->Read(e.key, "absent")) << e.key;
    // The toolkit version is the installed one, as wx-config tells it.
    fwtest::RunResult installed = fwtest::RunCommand("wx-config --version");
    // The test needs wx-config on the path. Stopping here keeps an error text from being compared
    // as if it were a version.
    ASSERT_EQ(0, installed.exitCode) << installed.output;
    // The command ends its output with a line break, which Trim removes from the right end before
    // the comparison.
    wxString version = wxString(installed.output).Trim();
    EXPECT_EQ(version, config->Read("General/DefaultFrameworkVersion", "absent"));
}

TEST(AppSettings, SmallDisplayDefaults)
{
    for (bool small : {true, false})
    {
        // The order of these two locals matters: the config is destroyed first and may still write
        // its file, so the folder has to outlive it.
        fwtest::TempDir dir;
        auto config = OpenSettings(dir.File("settings.cnf"));
        wbRegisterGeneralDefaults(*config, small);
        // The fallback is the opposite of the expected value, so an entry that was not registered
        // fails. With small true, a missing entry reads false and does not match.
        EXPECT_EQ(small, config->ReadBool("General/HideOutputWindowAfterBuild", !small));
        EXPECT_EQ(small, config->ReadBool("General/UseCompactPalette", !small));
    }
}

// A run that did not save its settings left the running marker set: the
// next start does not reopen the last projects, but the user's choice to
// reopen them stays in the settings for the starts after it.
TEST(AppSettings, CrashSkipsReopeningOnceAndKeepsTheUsersChoice)
{
    // One settings file as a previous run left it, whether that run counts as crashed, and whether
    // this start should reopen the projects.
    struct Case
    {
        const char* contents;
        bool crashed;
        bool reopen;
    };
    const Case cases[] = {
        {"[General]\nLoadLastProject=1\nRunningProgram=1\n", true, false},
        {"[General]\nLoadLastProject=1\nRunningProgram=0\n", false, true},
        {"[General]\nLoadLastProject=1\n", false, true},  // absent counts as false
        {"[General]\nLoadLastProject=0\nRunningProgram=1\n", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.contents);
        fwtest::TempDir dir;
        wxString path = dir.File("settings.cnf");
        fwtest::WriteBytes(path, c.contents);
        auto config = OpenSettings(path);
        wbAppSettingsState state;
        // With the fourth argument left out, loading first takes the old marker into
        // previousRunCrashed and then sets the marker for the present run. The old value has to be
        // read before the new one replaces it.
        wbLoadAppSettings(*config, state, false);
        EXPECT_EQ(c.crashed, state.previousRunCrashed);
        // The answer combines the stored choice with the crash flag in the state. In the first row
        // LoadLastProject is 1, yet the crash makes the answer false; in the second the same
        // choice gives true.
        EXPECT_EQ(c.reopen, wbShouldReopenLastProjects(*config, state));

        // The marker is on the disk at once, before any save.
        auto onDisk = OpenSettings(path);
        // Nothing has flushed config at this point, so a second object can see the marker only if
        // the load wrote it out itself. A process killed straight after starting must leave it
        // behind.
        EXPECT_TRUE(onDisk->ReadBool("General/RunningProgram", false));
        // The expected value comes from the row's own text: true for the first three rows, false
        // for the last. A load that turned the choice off after a crash would fail in the first
        // row.
        EXPECT_EQ(std::string(c.contents).find("LoadLastProject=1") != std::string::npos,
                  onDisk->ReadBool("General/LoadLastProject", false));

        // A normal end clears the marker; the next start reopens as asked.
        wbSaveAppSettings(*config, state);
        config->Flush();
        auto next = OpenSettings(path);
        wbAppSettingsState nextState;
        wbLoadAppSettings(*next, nextState, false);
        // All four rows must come out clean here, including the two that began as crashed, because
        // the save reset the marker in between. Loading into nextState has by now set it again for
        // that run.
        EXPECT_FALSE(nextState.previousRunCrashed);
    }
}

TEST(AppSettings, LoadingWithoutMarkingLeavesTheRunningMarkerAlone)
{
    fwtest::TempDir dir;
    wxString path = dir.File("settings.cnf");
    fwtest::WriteBytes(path, "[General]\nRunningProgram=0\n");
    auto config = OpenSettings(path);
    wbAppSettingsState state;
    // The last argument turns the marking off; the calls with three arguments leave it on.
    wbLoadAppSettings(*config, state, false, false);
    // The flush matters to the check: a marker changed only in memory would reach the file here
    // and be caught.
    config->Flush();
    // The fallback is true, so the entry must still be there and still be 0.
    EXPECT_FALSE(OpenSettings(path)->ReadBool("General/RunningProgram", true));
}

TEST(AppSettings, RememberedProjectsAndDefinitionFilesRoundTrip)
{
    fwtest::TempDir dir;
    wxString path = dir.File("settings.cnf");
    {
        auto config = OpenSettings(path);
        wbAppSettingsState state;
        state.customControlFile = "/home/u/CustomControls.cst";
        state.customCommandFile = "/home/u/CustomCommands.ccm";
        // The list is emptied first so that the three paths below are its whole content, whatever
        // a new state starts with.
        state.rememberedProjects = wxArrayString();
        for (const char* p : {"/p/a.fwp", "/p/b.fwp", "/p/c.fwp"})
            state.rememberedProjects.Add(p);
        wbSaveAppSettings(*config, state);
        state.rememberedProjects.Clear();
        state.rememberedProjects.Add("/p/only.fwp");
        // Saving a shorter list over a longer one is the case of interest. The first save stored
        // three paths, numbered from 0, so c.fwp is project2; this one rewrites the first place
        // and lowers the count to 1.
        wbSaveAppSettings(*config, state);
        config->Flush();
    }
    auto config = OpenSettings(path);
    wbAppSettingsState state;
    wbLoadAppSettings(*config, state, false);
    // The load must go by the stored count, not by the entries it can find. The assertion also
    // guards the index on the next line.
    ASSERT_EQ(1u, state.rememberedProjects.size());
    EXPECT_EQ("/p/only.fwp", state.rememberedProjects[0]);
    // Older entries beyond the count stay in the file, unread.
    EXPECT_EQ("/p/c.fwp", config->Read("ProjectFileHistory/project2", wxString()));
    EXPECT_EQ("/home/u/CustomControls.cst", state.customControlFile);
    EXPECT_EQ("/home/u/CustomCommands.ccm", state.customCommandFile);
    // The saves above cleared the marker, so a true value here comes from the load just made.
    EXPECT_TRUE(config->ReadBool("General/RunningProgram", false));
}

TEST(AppSettings, DisplayScaleIsTakenOnlyInItsRange)
{
    struct Case
    {
        const char* text;
        bool taken;
        int percent;
    };
    // A factor is accepted up to and including 10 and turned into a percentage, 1.25 giving 125.
    // Zero, negative numbers, 12 and text that is no number are refused, and so is 1, in either
    // spelling, although it lies between accepted values.
    const Case cases[] = {
        {"auto", false, 0}, {"1", false, 0},   {"1.0", false, 0},  {"-2", false, 0},
        {"0", false, 0},    {"0.0", false, 0}, {"12", false, 0},   {"", false, 0},
        {"abc", false, 0},  {"1.5", true, 150}, {"10", true, 1000}, {"0.5", true, 50},
        {"1.25", true, 125},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        int percent = 0;
        EXPECT_EQ(c.taken, wbParseDisplayScale(c.text, percent));
        // For a refused text nothing is promised about percent, so the zeros in those rows are
        // fillers and are not compared.
        if (c.taken)
        {
            EXPECT_EQ(c.percent, percent);
        }
    }
}

TEST(AppSettings, EmptyLanguageBecomesEnglish)
{
    fwtest::TempDir dir;
    auto config = OpenSettings(dir.File("settings.cnf"));
    config->Write("General/Language", wxString());
    EXPECT_EQ("English", wbReadLanguageSetting(*config));
    // The replacement is also written back to the settings: the entry was stored empty just
    // before, and the fallback here is empty too, so "English" can come only from the read
    // function.
    EXPECT_EQ("English", config->Read("General/Language", wxString()));
    config->Write("General/Language", "German");
    EXPECT_EQ("German", wbReadLanguageSetting(*config));
}

// The first block loads from a file that does not exist yet, changes two values and saves them.
// The second loads the result as a small display would, which is what the last argument says.
TEST(AppSettings, EditorWindowSettingsFirstStartAndSmallDisplay)
{
    fwtest::TempDir dir;
    wxString path = dir.File("settings.cnf");
    {
        auto config = OpenSettings(path);
        wbEditorWindowSettings settings;
        wbLoadEditorWindowSettings(*config, settings, false);
        // Loading also writes the defaults it applied into the config. The false fallback makes
        // this pass only when a true value is really stored.
        EXPECT_TRUE(config->ReadBool("CodeGeneration/TranslateStrings", false));
        EXPECT_TRUE(config->ReadBool("Windows/DialogEditor/ShowDescriptionWindow", false));
        EXPECT_TRUE(config->HasEntry("Windows/DialogEditor/DescribeElement"));
        EXPECT_FALSE(config->ReadBool("Windows/DialogEditor/DescribeElement", true));
        EXPECT_TRUE(settings.showDescriptionWindow);
        EXPECT_EQ(200, settings.editorSplitterSize);
        EXPECT_EQ(100, settings.propertyEditorSplitterSize);
        EXPECT_EQ(-1, settings.propertyEditorWindowSize);

        // Both new values differ from what a first start gives, 200 and false, so finding them
        // later proves they were stored and read back.
        settings.editorSplitterSize = 321;
        settings.describeElement = true;
        wbSaveEditorWindowSettings(*config, settings);
        config->Flush();
    }
    auto config = OpenSettings(path);
    wbEditorWindowSettings settings;
    wbLoadEditorWindowSettings(*config, settings, true);
    EXPECT_EQ(321, settings.editorSplitterSize);
    EXPECT_TRUE(settings.describeElement);
    // A small display starts without the description window whatever is stored.
    EXPECT_FALSE(settings.showDescriptionWindow);
}

TEST(AppSettings, SavedLayoutIsUsedOnlyWhenItNamesTheCurrentPanes)
{
    // The four current panes, each with its name closed by a semicolon. The rows below vary this
    // text.
    const std::string full = "layout2|name=Output;caption=Output|name=Workspace;x=1|"
                             "name=Client Area;y=2|name=Bookshelf;state=0|";
    struct Case
    {
        std::string layout;
        bool usable;
    };
    // The second row names the same four panes, but its last name has no semicolon after it; the
    // third adds a pane that is not among the current ones. Both are refused as a whole, with no
    // attempt to keep the matching part.
    const Case cases[] = {
        {full, true},
        {"layout2|name=Output;|name=Workspace;|name=Client Area;|name=Bookshelf|", false},
        {full + "name=Main Toolbar;state=1|", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.layout);
        fwtest::TempDir dir;
        auto config = OpenSettings(dir.File("settings.cnf"));
        config->Write("Windows/Perspective", wxString(c.layout));
        wxString layout = wbReadUsablePerspective(*config);
        EXPECT_EQ(c.usable ? wxString(c.layout) : wxString(), layout);
        // A refused layout is also emptied in the settings, so the next start does not meet it
        // again. The entry itself stays: had it been deleted, the read would give "absent" instead
        // of an empty text.
        EXPECT_EQ(c.usable ? wxString(c.layout) : wxString(),
                  config->Read("Windows/Perspective", "absent"));
    }
}

// Batch runs of the real program: they never open a window or wait for an
// answer, and their exit code tells whether they did their work.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/filename.h>

#include "app/appsettings.h"
#include "app/programrun.h"

namespace
{
std::string Quote(const wxString& text)
{
    return fwtest::ShellQuote(text.ToStdString());
}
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
        {"--generate " + Quote(home.File("missing.fwp")), "does not exist"},
        {"-g missing.fwp", "does not exist"},  // relative to the current folder
        {"--resource " + Quote(home.File("missing.fwp")), "does not exist"},
        {"-m -o " + Quote(home.File("missing.fwp")), "does not exist"},
        {"--generate " + Quote(home.File("broken.fwp")), "not a valid project file"},
        {"--generate " + Quote(home.File("empty.fwp")), "not a valid project file"},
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
        "--local-settings --write " + Quote(home.File("run.log")) + " -g " +
            Quote(home.File("missing.fwp")),
        "FORMWRIGHTERDIR=" + Quote(appDir));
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

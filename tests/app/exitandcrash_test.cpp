/*
 * Runs the driven designer as a separate process and judges it by what it leaves behind: its
 * report, its settings files, the clipboard and the zip file of a crash. A temporary home folder
 * is the state shared by the steps, so it is seeded with SeedSettings before RunDriven starts the
 * program, and the files in it are read once the process has ended. The mode chooses a normal end
 * or a crash, and extra environment variables hand over the inputs of a test. The last test starts
 * no process: it writes a startup file and reads it back through the library.
 */
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/snglinst.h>
#include <wx/wfstream.h>

#include "app/appfolders.h"
#include "support/designerrun.h"
#include "support/pythonsupport.h"
#include "support/testsupport.h"
#include "widgets/updates/installation.h"

using fwtest::ReadBytes;
using fwtest::RunCommand;
using fwtest::RunResult;
using fwtest::ShellQuote;
using fwtest::TempDir;
using fwtest::WriteBytes;

namespace
{

// Runs the driven designer on a display of its own with the home folder as
// its only settings; the report it wrote comes back. With a clipboard
// manager on the display (as desktops run one), what the clipboard holds
// once the designer has gone is written to "clipboard.txt".
std::string RunDriven(const TempDir& home, const std::string& mode, const std::string& environment = "",
                      bool clipboardManager = false)
{
    const wxString report = home.File("report.txt");
    const std::string driver = fwtest::Quote(fwtest::BinaryDir() + "/tests/crashdriver");
    const std::string ready = fwtest::Quote(home.File("keeper.ready"));
    const std::string kept = fwtest::Quote(home.File("keeper.ready.kept"));
    // With the clipboard manager, one shell starts the keeper in the background, waits for its
    // ready file, runs the driver, then waits for the ".kept" file before reading the clipboard.
    // That last wait is bounded at 100 turns of 0.05 seconds, about 5 seconds. The whole script is
    // quoted once more because "sh -c" takes it as a single word.
    const std::string program =
        clipboardManager
            ? "sh -c " + ShellQuote(fwtest::Quote(fwtest::BinaryDir() + "/tests/clipboardkeeper") + " " + ready +
                                    " 60 & until [ -e " + ready + " ]; do sleep 0.05; done; " + driver +
                                    "; for i in $(seq 100); do [ -e " + kept + " ] && break; sleep 0.05; done; " +
                                    "xclip -o -selection clipboard > " + fwtest::Quote(home.File("clipboard.txt")))
            : driver;
    // Home, configuration and temporary folders all point into the test's folder, so the user's
    // own settings are not touched. The environment argument is pasted in as it is, so it must be
    // NAME=value words with their values already quoted. The timeout of 120 seconds ends a run
    // that hangs.
    const std::string command =
        "cd " + fwtest::Quote(home.Path()) + " && env -u DISPLAY FORMWRIGHTERDIR=" + fwtest::Quote(fwtest::BinaryDir()) +
        " HOME=" + fwtest::Quote(home.Path()) + " XDG_CONFIG_HOME=" + fwtest::Quote(home.File("config")) +
        " TMPDIR=" + fwtest::Quote(home.File("tmp")) + " FW_DRIVE=" + mode + " FW_DRIVE_REPORT=" + fwtest::Quote(report) + " " +
        environment + " timeout 120 " + fwtest::OnOwnDisplay() + " " + program;
    const RunResult run = RunCommand(command);
    // The exit code is put in the text and not checked, so tests look for lines of the report
    // instead. Adding the program's output lets one message explain a failure.
    return ReadBytes(report) + "\n--- output (exit " + std::to_string(run.exitCode) + ")\n" + run.output;
}

// The path starts at "config" because RunDriven passes that folder as XDG_CONFIG_HOME; the two
// have to agree, or the seeded settings would not be read.
wxString SettingsFolder(const TempDir& home)
{
    return home.File("config/Brackwell Software/Formwrighter");
}

// Searches the whole home folder, subfolders included, so tests need not know where a file is
// written. Gives the first match, or an empty string when there is none.
wxString FindFile(const TempDir& home, const wxString& name)
{
    wxArrayString found;
    wxDir::GetAllFiles(home.Path(), &found, name);
    return found.empty() ? wxString() : found[0];
}

// Asks for the group, not for single records. A registry.cnf that cannot be opened counts as
// having none.
bool HasAutoSaveRecords(const TempDir& home)
{
    wxFileInputStream input(SettingsFolder(home) + "/registry.cnf");
    if (!input.IsOk())
        return false;
    wxFileConfig settings(input);
    return settings.HasGroup("AutoSaveFiles");
}

// Must run before RunDriven, on the same home folder. An ASSERT that fails here leaves just this
// helper; gtest records the failure and the calling test goes on.
void SeedSettings(const TempDir& home)
{
    ASSERT_TRUE(wxFileName::Mkdir(SettingsFolder(home), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // RunDriven names this folder as TMPDIR, so it has to exist before the program starts.
    ASSERT_TRUE(wxFileName::Mkdir(home.File("tmp")));
    // A record of another copy's auto-saved project, and a started program
    // (no welcome on the first start).
    ASSERT_TRUE(WriteBytes(SettingsFolder(home) + "/registry.cnf",
                           "[AutoSaveFiles]\nAutoSave1=" + home.File("elsewhere.fwp").ToStdString() + "|" +
                               home.File("elsewhere.fwp.autosave").ToStdString() + "\n"));
    ASSERT_TRUE(fwtest::MarkSetupWizardRun(home));
}

}  // namespace

TEST(ExitSteps, ANormalEndWritesDefaultsHistoryAndDropsAutoSaveRecords)
{
    TempDir home;
    SeedSettings(home);
    const wxString history = home.File("recent.fwp");
    ASSERT_TRUE(WriteBytes(history, "<project/>"));
    const std::string report = RunDriven(home, "exit", "FW_DRIVE_HISTORY=" + fwtest::Quote(history), true);
    // The line is the sign that the program reached its normal end; without it the checks of the
    // files below would say nothing about the exit steps.
    ASSERT_NE(std::string::npos, report.find("closing\n")) << report;
    // The text it put on the clipboard outlives it.
    EXPECT_EQ("kept after the end", ReadBytes(home.File("clipboard.txt"))) << report;

    EXPECT_FALSE(FindFile(home, "GlobalDefaults.def").empty()) << report;
    EXPECT_FALSE(FindFile(home, "ElementDefaults.def").empty()) << report;
    // The analyser's settings, with their defaults, beside them.
    const wxString checker = FindFile(home, "CheckerSettings.dat");
    ASSERT_FALSE(checker.empty()) << report;
    // Compares the folders of the two files, as the search by name alone would accept the settings
    // anywhere under the home folder.
    EXPECT_EQ(wxFileName(checker).GetPath(), wxFileName(FindFile(home, "GlobalDefaults.def")).GetPath());
    {
        wxFileInputStream input(checker);
        wxFileConfig options(input);
        // The fallback of -1 tells an entry that is missing from one stored as 0, which two of the
        // entries below are.
        EXPECT_EQ(options.ReadLong("Options", -1), 79);
        EXPECT_EQ(options.ReadLong("Missing help topic", -1), 0);
        EXPECT_EQ(options.ReadLong("Missing tooltip", -1), 0);
        EXPECT_EQ(options.ReadLong("Missing validator", -1), 1);
        EXPECT_EQ(options.ReadLong("AUI/default layout clash", -1), 1);
    }
    const std::string settings = ReadBytes(SettingsFolder(home) + "/registry.cnf");
    EXPECT_NE(std::string::npos, settings.find("[FileHistory]")) << settings;
    EXPECT_NE(std::string::npos, settings.find(history.ToStdString())) << settings;
    EXPECT_FALSE(HasAutoSaveRecords(home)) << settings;
}

// The pages written for Print and Print Preview go at exit; a file beside
// them that the program did not register stays.
TEST(ExitSteps, ThePrintersTemporaryPagesGoAtExit)
{
    TempDir home;
    SeedSettings(home);
    // Both files lie in the folder the program gets as TMPDIR, and just the first is named to it,
    // so being in the temporary folder is not enough for a file to be deleted.
    const wxString page = home.File("tmp/formwrighter-print.html");
    const wxString other = home.File("tmp/kept.html");
    ASSERT_TRUE(WriteBytes(page, "<HTML></HTML>"));
    ASSERT_TRUE(WriteBytes(other, "<HTML></HTML>"));
    const std::string report = RunDriven(home, "exit", "FW_DRIVE_TEMPORARY=" + fwtest::Quote(page));
    ASSERT_NE(std::string::npos, report.find("closing\n")) << report;
    EXPECT_FALSE(wxFileExists(page)) << report;
    EXPECT_TRUE(wxFileExists(other)) << report;
}

TEST(ExitSteps, AutoSaveRecordsStayWhileAnotherCopyRuns)
{
    TempDir home;
    SeedSettings(home);
    // This test holds the lock another running copy would hold.
    wxSingleInstanceChecker other;
    // The name and folder must be those the program uses for its own lock, or it would not notice
    // this one. The checker lives to the end of the test and so holds the lock for the whole run.
    ASSERT_TRUE(other.Create(wbAPP_NAME, SettingsFolder(home)));
    const std::string report = RunDriven(home, "exit");
    ASSERT_NE(std::string::npos, report.find("closing\n")) << report;
    EXPECT_TRUE(HasAutoSaveRecords(home)) << ReadBytes(SettingsFolder(home) + "/registry.cnf") << report;
}

TEST(CrashReport, ACrashIsPackedReviewedAndItsFolderShown)
{
    // The second folder stays empty and is given as the path to search, so no mail program is
    // found there, whatever the machine has installed.
    TempDir home, noMailer;
    SeedSettings(home);
    const std::string report = RunDriven(home, "crash", "FW_DRIVE_PATH=" + fwtest::Quote(noMailer.Path()));
    ASSERT_NE(std::string::npos, report.find("crashing\n")) << report;
    EXPECT_NE(std::string::npos, report.find("review info.txt (further information)\n")) << report;

    // No mail program took it: the folder holding the zip file is shown.
    const size_t at = report.find("document ");
    ASSERT_NE(std::string::npos, at) << report;
    // Takes the rest of the line after "document ", which is 9 characters long. With the word at
    // 20 and the line's end at 50, the folder starts at 29 and has 50 - 20 - 9 = 21 characters.
    const std::string folder = report.substr(at + 9, report.find('\n', at) - at - 9);
    wxArrayString zips;
    wxDir::GetAllFiles(wxString::FromUTF8(folder), &zips, "*.zip", wxDIR_FILES);
    ASSERT_EQ(1u, zips.size()) << report;
    // Python's zipfile module reads the archive, so the check does not lean on the zip code of the
    // library that wrote it.
    RunResult info = fwtest::RunPython("import sys, zipfile\n"
                                       "z = zipfile.ZipFile(sys.argv[1])\n"
                                       "sys.stdout.write(z.read('info.txt').decode())\n",
                                       fwtest::Quote(zips[0]));
    EXPECT_EQ(0, info.exitCode) << info.output;
    // A position of 0 means that the text starts with these words, not just that it holds them.
    EXPECT_EQ(0u, info.output.find("Formwrighter Version ")) << info.output;
    EXPECT_EQ(std::string::npos, report.find("run|")) << report;
}

TEST(CrashReport, TheMailProgramGetsTheZipFile)
{
    TempDir home, bin;
    SeedSettings(home);
    ASSERT_TRUE(WriteBytes(bin.File("xdg-email"), "#!/bin/sh\nexit 0\n"));
    ASSERT_EQ(0, fwtest::RunIn(bin.Path(), "chmod +x xdg-email").exitCode);
    const std::string report = RunDriven(home, "crash", "FW_DRIVE_PATH=" + fwtest::Quote(bin.Path()));
    const size_t at = report.find("run|");
    ASSERT_NE(std::string::npos, at) << report;
    const wxArrayString command =
        wxSplit(wxString::FromUTF8(report.substr(at, report.find('\n', at) - at)), '|', '\0');
    // Nine fields: the word "run", the program, then subject, body and attachment as option and
    // value, and the address last. The count is asserted because the checks below index up to 8.
    ASSERT_EQ(9u, command.size()) << report;
    EXPECT_EQ(bin.File("xdg-email"), command[1]);
    EXPECT_EQ("--subject", command[2]);
    EXPECT_EQ("Formwrighter Bug Report", command[3]);
    EXPECT_EQ("--body", command[4]);
    EXPECT_TRUE(command[5].StartsWith("This is an automatically generated bug report, for Formwrighter version "))
        << command[5];
    EXPECT_EQ("--attach", command[6]);
    // The file must still exist after the program has gone, since a mail program may read the
    // attachment later than it is started.
    EXPECT_TRUE(command[7].EndsWith(".zip") && wxFileName::FileExists(command[7])) << command[7];
    EXPECT_EQ("bugs@formwrighter.example.org", command[8]);
    // Showing the folder is the fallback, so it must not happen as well once the mail program has
    // taken the file.
    EXPECT_EQ(std::string::npos, report.find("document ")) << report;
}

TEST(StartupSettings, WrittenFileIsReadBackAtStart)
{
    TempDir root;
    // The folder lies in "Applications" below the drive's root, "usb", the layout in which the
    // reader accepts an external drive.
    const wxString appDir = root.File("usb/Applications/Formwrighter");
    ASSERT_TRUE(wxFileName::Mkdir(appDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxInstallation::WriteStartupSettings(appDir + "/startup.cnf", "%APPDIR%/my \"own\" settings/fw.cnf",
                                                     true, root.File("usb")));
    const wbSettingsLocation location = wbFindSettingsLocation(appDir, false);
    // The quotes have to survive being written and read, and %APPDIR% becomes the application
    // folder when the file is read, not when it is written.
    EXPECT_EQ(appDir + "/my \"own\" settings/fw.cnf", location.settingsFilePath);
    EXPECT_TRUE(location.runningFromExternalDrive);
    EXPECT_TRUE(location.portable);
}

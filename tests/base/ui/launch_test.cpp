/*
 * Tests how files, addresses and programs are opened: by the browser, as documents, or through the
 * command registered for a file type. Where a RecordingLauncher exists, the tests read the
 * requests it collected and compare them word by word. One test goes without it and really starts
 * a script, which writes its arguments to a file. File types made up for these tests are
 * registered once per process, and a ScriptedAnswerer captures the messages that would otherwise
 * be shown.
 */
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

#include "base/files/documents.h"
#include "base/ui/launch.h"
#include "support/launchrecorder.h"
#include "support/testsupport.h"

namespace
{
// A program that writes its arguments, one a line, to a file beside it. One
// for the whole run, since the test file types name it.
wxString MakeRecorderScript()
{
    // The static directory lasts until the program ends. A directory per test would leave the
    // registered commands pointing at a script that is gone, since they are added once.
    static fwtest::TempDir dir;
    const wxString script = dir.File("recorder");
    if (wxFileExists(script))
        return script;
    // The arguments go to a .tmp file that is then renamed to .out. The rename puts the finished
    // file in place in one step, so a reader waiting for .out never sees half of it.
    fwtest::WriteBytes(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    wxFileName(script).SetPermissions(0755);
    return script;
}

std::string WaitForFile(const wxString& path)
{
    // The program runs on its own, so its output has to be waited for: at most 500 rounds of 10
    // ms, about five seconds. The read follows in either case, and a timeout then shows up in the
    // comparison.
    for (int i = 0; i < 500 && !wxFileExists(path); ++i)
        wxMilliSleep(10);
    return fwtest::ReadBytes(path);
}

// File types known only to this test run.
void RegisterTestFileTypes(const wxString& script)
{
    // The MIME types manager is shared by the whole process, so a second call must not add the
    // same types again.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The file name takes the place of %s. The second type has an empty command, to reach the case
    // where the type is known but cannot be opened.
    wxTheMimeTypesManager->AddFallback(wxFileTypeInfo("application/x-fwlaunchtest",
                                                      script + " --open %s", "",
                                                      "launcher test file", "fwlaunchtest",
                                                      wxNullPtr));
    wxTheMimeTypesManager->AddFallback(wxFileTypeInfo("application/x-fwnocommand", "", "",
                                                      "no command", "fwnocommand", wxNullPtr));
}

// Copies the array into a vector so that it can be compared with a braced list in one check.
std::vector<wxString> Words(const wxArrayString& array)
{
    return std::vector<wxString>(array.begin(), array.end());
}
}  // namespace

TEST(Launch, PagesGoToTheBrowserProgramsRunAndOtherFilesNeverRunAsCommands)
{
    fwtest::TempDir dir;
    const wxString script = MakeRecorderScript();
    RegisterTestFileTypes(script);
    // The blanks in the name would show if the path were split into words: the recorded command
    // must hold one entry, the full path.
    const wxString program = dir.File("tool with blanks");
    ASSERT_TRUE(fwtest::WriteBytes(program, "#!/bin/sh\n"));
    wxFileName(program).SetPermissions(0755);
    // The executable bit is set on a file with an unknown extension, to show that the bit alone
    // does not make it a program.
    const wxString markedDocument = dir.File("notes.fwunknownext");
    ASSERT_TRUE(fwtest::WriteBytes(markedDocument, "text"));
    wxFileName(markedDocument).SetPermissions(0755);
    const wxString document = dir.File("a b;$(touch pwned).fwlaunchtest");
    ASSERT_TRUE(fwtest::WriteBytes(document, "data"));

    // The launcher is not passed to any call; it takes effect by existing, so it has to be created
    // before the first launch.
    fwtest::RecordingLauncher launcher;
    fwtest::ScriptedAnswerer answers;
    // The extension is compared without regard to case, and a local page goes to the opener as a
    // document while web addresses go to the browser list.
    EXPECT_TRUE(LaunchFileByType(dir.File("Readme.HTM"), "", false));
    EXPECT_TRUE(LaunchFileByType("http://example.com/page.html", "", false));
    EXPECT_TRUE(LaunchFileByType("https://example.com/", "", false));
    const wxString readme = dir.File("README");
    ASSERT_TRUE(fwtest::WriteBytes(readme, "read me"));
    EXPECT_FALSE(LaunchFileByType(readme, "", false));   // the opener's own answer
    EXPECT_EQ(Words(launcher.m_documents),
              (std::vector<wxString>{dir.File("Readme.HTM"), readme}));
    EXPECT_EQ(Words(launcher.m_urls),
              (std::vector<wxString>{"http://example.com/page.html", "https://example.com/"}));

    // A real program file runs, by itself, with no words split off its name.
    EXPECT_TRUE(LaunchFileByType(program, "", false));
    ASSERT_EQ(launcher.m_commands.size(), 1u);
    EXPECT_EQ(Words(launcher.m_commands[0]), std::vector<wxString>{program});

    // A document marked executable, a path that only mentions ".com" or
    // ".exe", and a missing file without extension are not run.
    EXPECT_FALSE(LaunchFileByType(markedDocument, "", true));
    EXPECT_FALSE(LaunchFileByType("/srv/tools.com/setup.exe.fwunknownext", "", true));
    EXPECT_FALSE(LaunchFileByType(dir.File("missing-program"), "", true));
    EXPECT_EQ(launcher.m_commands.size(), 1u);
    EXPECT_TRUE(answers.Asked().empty());   // quiet means quiet

    // A registered type: its command with the file as one argument.
    EXPECT_TRUE(LaunchFileByType(document, "", false));
    // The earlier program accounts for the first entry, so the registered command is the second.
    ASSERT_EQ(launcher.m_commands.size(), 2u);
    EXPECT_EQ(Words(launcher.m_commands[1]),
              (std::vector<wxString>{script, "--open", document}));
}

TEST(Launch, RegisteredCommandsReallyStartWithoutAShell)
{
    fwtest::TempDir dir;
    const wxString script = MakeRecorderScript();
    RegisterTestFileTypes(script);
    // Quotes, a semicolon, $( ) and backquotes all mean something to a shell. If one took part,
    // the name would arrive changed or a touch would leave a file behind.
    const wxString document = dir.File("it's \"a b\";$(touch pwned) `touch pwned2`.fwlaunchtest");
    ASSERT_TRUE(fwtest::WriteBytes(document, "data"));

    // The script is shared between tests, so output left from an earlier run would end the wait at
    // once with the wrong text.
    if (wxFileExists(script + ".out"))
        wxRemoveFile(script + ".out");
    ASSERT_TRUE(LaunchFileByType(document, "", true));
    EXPECT_EQ(WaitForFile(script + ".out"), "--open\n" + document.ToStdString(wxConvUTF8) + "\n");
    EXPECT_FALSE(wxFileExists(dir.File("pwned")));
    // A shell would create the files in the current directory, so that is checked as well as the
    // test's own directory.
    EXPECT_FALSE(wxFileExists("pwned"));
    EXPECT_FALSE(wxFileExists("pwned2"));

    // Without removing the first result, the next wait would return the old arguments.
    ASSERT_TRUE(wxRemoveFile(script + ".out"));
    wxArrayString arguments;
    arguments.Add("one two");
    arguments.Add("$HOME");
    ASSERT_TRUE(LaunchProgram(script, arguments));
    EXPECT_EQ(WaitForFile(script + ".out"), "one two\n$HOME\n");
    EXPECT_FALSE(LaunchProgram(dir.File("no-such-program")));
}

TEST(Launch, UnknownTypesAreReportedWithTheHint)
{
    fwtest::TempDir dir;
    RegisterTestFileTypes(MakeRecorderScript());
    fwtest::RecordingLauncher launcher;
    struct Case
    {
        wxString path, hint, message;
    };
    // The extension appears in the message as it was written, capital included. A hint replaces
    // the standard last line; an empty one leaves it in place.
    const Case cases[] = {
        {"/data/report.Xyzfw", "",
         "Could not determine the application for extension Xyzfw.\n"
         "Please install a suitable application."},
        {"/data/report.Xyzfw", "Ask your administrator.",
         "Could not determine the application for extension Xyzfw.\nAsk your administrator."},
        {"/data/thing.fwnocommand", "",
         "Could not determine the command for running /data/thing.fwnocommand.\n"
         "Please install a suitable application."},
    };
    for (const Case& c : cases)
    {
        // A new answerer for each row starts with an empty list, so the first entry belongs to
        // this call.
        fwtest::ScriptedAnswerer answers;
        EXPECT_FALSE(LaunchFileByType(c.path, c.hint, false));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, c.message);
        EXPECT_EQ(answers.Asked()[0].caption, "Run command");
        EXPECT_EQ(answers.Asked()[0].style, wxOK | wxICON_EXCLAMATION);
    }
    fwtest::ScriptedAnswerer answers;
    EXPECT_FALSE(LaunchPdfFile("/data/manual.fwpdfunknown"));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_TRUE(answers.Asked()[0].message.EndsWith(
        "\nPlease download and install a suitable PDF viewer, such as Adobe Acrobat Reader."));
    EXPECT_TRUE(launcher.m_commands.empty());
}

TEST(Launch, ByExtensionAsksOnceForAnUnknownExtension)
{
    fwtest::TempDir dir;
    const wxString script = MakeRecorderScript();
    RegisterTestFileTypes(script);
    fwtest::RecordingLauncher launcher;
    fwtest::ScriptedAnswerer answers;
    EXPECT_FALSE(LaunchFileByExtension("/data/x.Qqqfw"));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message,
              "Sorry, could not determine what application to invoke for extension Qqqfw\n"
              "You may need to edit your MIME types.");
    EXPECT_EQ(answers.Asked()[0].caption, "Application Invocation");

    // The extension is registered here but has no command: the call fails without a message, which
    // is why the count below is still one.
    EXPECT_FALSE(LaunchFileByExtension("/data/x.fwnocommand"));   // silent
    EXPECT_TRUE(LaunchFileByExtension("/data/x y.fwlaunchtest"));
    EXPECT_EQ(answers.Asked().size(), 1u);
    ASSERT_EQ(launcher.m_commands.size(), 1u);
    EXPECT_EQ(Words(launcher.m_commands[0]),
              (std::vector<wxString>{script, "--open", "/data/x y.fwlaunchtest"}));

    // Opening by the shell: addresses to the browser, the rest as documents.
    EXPECT_TRUE(ShellOpenDocument("mailto:someone@example.com"));
    EXPECT_TRUE(ShellOpenDocument("/data/folder"));
    EXPECT_EQ(Words(launcher.m_urls), std::vector<wxString>{"mailto:someone@example.com"});
    EXPECT_EQ(Words(launcher.m_documents), std::vector<wxString>{"/data/folder"});
}

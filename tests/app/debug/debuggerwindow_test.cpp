// gdb in the Output pane's Debugger page: the sample built by its Debug
// makefile is debugged with real gdb through the Build menu's Debug Project,
// from a folder whose name holds a blank and a double quote.
#include <gtest/gtest.h>

#include "app/designmodulefixture.h"

#include "app/cmdline.h"
#include "app/debug/debuggerwindow.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "model/propertystore.h"
#include "support/filesupport.h"
#include "support/testsupport.h"
#include "support/textsupport.h"
#include "support/uisupport.h"
#include "widgets/besttoolbar.h"

#include <wx/filename.h>
#include <wx/stc/stc.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

// Runs real gdb on a freshly built sample and checks what the debugger page shows and sends. The
// fixture ties a process runner to an output window, and its waits poll that runner while events
// are handled, so gdb's replies are read only after a wait. Most steps follow one pattern: note
// the console's length, send a command by typing, a tool click or SendCommand, then wait for text
// past that mark. The other tests need no gdb: one compares the command as a line and as a word
// list, one checks when Debug Project refuses to start.
bool wbRegenerateProjectFiles(pmProject* project, int flags, wxString& error);

namespace fwtest
{
namespace
{
// The line puts quotes round a path but leaves a quote inside it as it is, so /a"b/app becomes
// "/a"b/app". Such a line can't be split back into its words, which is why the word list is
// checked on its own and must hold the bare paths.
TEST(DebuggerCommandLine, EachPathStandsQuotedAndTheWordsAreKeptWhole)
{
    struct Case
    {
        wxString executable;
        std::vector<wxString> folders;
        wxString line;
    } const cases[] = {
        {wxT("/p/app"), {}, wxT("gdb -nw \"/p/app\"")},
        {wxT("/my projects/app"), {wxT("/my projects")},
         wxT("gdb -nw \"/my projects/app\" --directory=\"/my projects\"")},
        {wxT("/a\"b/app"), {wxT("/a\"b"), wxT("/src")},
         wxT("gdb -nw \"/a\"b/app\" --directory=\"/a\"b\" --directory=\"/src\"")},
    };
    for (const Case& each : cases)
    {
        wxArrayString folders;
        for (const wxString& folder : each.folders)
            folders.Add(folder);
        EXPECT_EQ(wbDebuggerCommandLine(each.executable, folders), each.line);
        const wxArrayString words = wbDebuggerCommandWords(each.executable, folders);
        // Three fixed words come first (gdb, -nw and the executable), then one word for each
        // folder: the case with two folders gives 5. The assertion also guards the indexing below.
        ASSERT_EQ(words.size(), 3 + folders.size());
        EXPECT_EQ(words[2], each.executable);
        for (size_t i = 0; i < folders.size(); ++i)
            EXPECT_EQ(words[3 + i], wxT("--directory=") + folders[i]);
    }
}

class DebuggerTest : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_output = new wbOutputWindow(m_frame);
        m_runner.SetOutputWindow(m_output);
        m_debugger = m_output->GetDebuggerWindow();
        // Path variables are set before any test adds or builds a configuration.
        m_paths.SetPath(wxT("MINGWDIR"), wxT("/usr"));
        // The build code is handed the address of a fixture member, so TearDown has to take it
        // back before the fixture is destroyed.
        wbSetBuildPathVariables(&m_paths);
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion leaves gdb running. It is killed and its end
        // awaited here, while the runner and the window still exist.
        if (m_debugger->IsRunning())
        {
            m_debugger->KillDebugger();
            WaitFor([this] { return !m_debugger->IsRunning(); });
        }
        wbSetBuildPathVariables(nullptr);
        DesignModuleTest::TearDown();
    }

    bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 60000)
    {
        // Each round polls first and tests the condition second, so the condition sees the output
        // that has just arrived. The result is false when the time runs out, one minute unless the
        // caller says otherwise.
        return RunEventsUntil([&] {
            m_runner.PollRunningProcesses();
            return condition();
        }, timeoutMs);
    }
    wxString Console() { return m_debugger->GetConsole()->GetText(); }
    bool WaitForText(const wxString& text, size_t from = 0)
    {
        // Only text from the given position on counts. Without it a wait for the prompt would be
        // met at once by an earlier "(gdb)".
        return WaitFor([&] { return Console().Mid(from).Contains(text); });
    }
    // Types the line at the end of the console and presses Enter.
    void Type(const wxString& line)
    {
        wbDebuggerConsoleCtrl* console = m_debugger->GetConsole();
        // AddText inserts at the caret, so the caret has to be moved to the end first.
        console->DocumentEnd();
        console->AddText(line + wxT("\n"));
        // Text added by the program raises no character event, so the one that Enter would cause
        // is sent by hand.
        wxStyledTextEvent added(wxEVT_STC_CHARADDED, console->GetId());
        added.SetKey('\n');
        added.SetEventObject(console);
        console->GetEventHandler()->ProcessEvent(added);
    }
    void Click(int tool)
    {
        // In wxWidgets a tool click and a menu command share one event type, so this reaches the
        // handlers of the tool.
        wxCommandEvent click(wxEVT_MENU, tool);
        click.SetEventObject(m_debugger->GetToolBar());
        m_debugger->GetToolBar()->GetEventHandler()->ProcessEvent(click);
    }
    bool ToolEnabled(int tool)
    {
        // Tools are normally enabled and disabled by update events in idle time. Sending these now
        // makes the state current before it is read.
        m_debugger->GetToolBar()->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
        return m_debugger->GetToolBar()->GetToolEnabled(tool);
    }

    wbOutputWindow* m_output = nullptr;
    // Obtained from m_output, not created here.
    wbDebuggerWindow* m_debugger = nullptr;
    wbProcessRunner m_runner;
    wbPaths m_paths;
};

TEST_F(DebuggerTest, DebugProjectRunsTheSampleUnderGdbFromAFolderWithABlankAndAQuote)
{
    if (RunCommand("command -v gdb && command -v make && command -v g++").exitCode != 0)
        GTEST_SKIP() << "gdb, make and g++ are needed (scripts/install-deps.sh installs them)";
    const wxString folder = m_dir.Path() + wxT("/my \"hello\" app");
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0755));
    // Only the project and its source are copied; the makefile has to come from the regeneration
    // below.
    for (const char* name : {"hello.fwp", "helloapp.cpp"})
        ASSERT_TRUE(wxCopyFile(SourceDir() + wxT("/samples/hello/") + name, folder + wxT("/") + name));
    pmProject* project = m_manager->OpenProject(folder + wxT("/hello.fwp"), false);
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(m_manager->GetCurrentProject(), project);
    // The compiler's folders as the user lists them, separated by commas:
    // two folders of its own, which hold no gdb.
    const wxString compiler = m_dir.Path() + wxT("/compiler");
    ASSERT_TRUE(wxFileName::Mkdir(compiler + wxT("/bin"), 0755, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(compiler + wxT("/tools"), 0755));
    // The compiler folder gets a link to g++ alone, so the build works from there while gdb must
    // be found elsewhere on the search path.
    ASSERT_EQ(RunCommand("ln -s \"$(command -v g++)\" " + ShellQuote(Utf8(compiler + wxT("/bin/g++")))).exitCode, 0);
    std::vector<wbConfigDataDocument*> configurations;
    GetConfigDataDocuments(project, configurations);
    for (wbConfigDataDocument* configuration : configurations)
        configuration->SetPropertyValue(wxT("Compiler bin path"), compiler + wxT("/bin,") + compiler + wxT("/tools"));
    wxString error;
    // Make needs both the generated code and the makefiles, hence the two flags.
    ASSERT_TRUE(wbRegenerateProjectFiles(project, wbREGENERATE_CODE | wbREGENERATE_MAKEFILES, error)) << error;
    const RunResult made =
        RunCommand("cd " + ShellQuote(Utf8(folder)) + " && make -f Makefile 2>&1");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    ASSERT_TRUE(wxFileExists(folder + wxT("/Debug/hello")));

    // Search path and working folder are noted before the start. Gdb gets its own values for both,
    // and the designer's must be the same afterwards.
    wxString designerPath;
    wxGetEnv(wxT("PATH"), &designerPath);
    const wxString designerFolder = wxGetCwd();
    EXPECT_FALSE(ToolEnabled(wbDebuggerWindow::ID_RUN));
    ASSERT_TRUE(m_build->DebugProject());
    EXPECT_EQ(m_output->GetSelection(), wbOutputWindow::PAGE_DEBUGGER);
    EXPECT_EQ(m_debugger->GetConsoleLine(0),
              wxT("gdb -nw \"") + folder + wxT("/Debug/hello\" --directory=\"") + folder + wxT("\"\n"));
    wxString path;
    wxGetEnv(wxT("PATH"), &path);
    EXPECT_EQ(path, designerPath);
    EXPECT_EQ(wxGetCwd(), designerFolder);
    ASSERT_TRUE(WaitForText(wxT("(gdb)"))) << Console();
    EXPECT_TRUE(ToolEnabled(wbDebuggerWindow::ID_RUN));

    // gdb works in the project's folder with the compiler's search path.
    size_t mark = Console().length();
    Type(wxT("pwd"));
    // The full stop belongs to gdb's reply, so the match covers the folder's whole name, blank and
    // quotes included.
    ASSERT_TRUE(WaitForText(wxT("Working directory ") + folder + wxT("."), mark)) << Console();
    mark = Console().length();
    // The compiler's folders come first, then the designer's whole search
    // path, where gdb was found.
    Type(wxT("show environment PATH"));
    // The comma between the two folders has become a colon. The closing line break makes sure
    // nothing follows the designer's path.
    ASSERT_TRUE(WaitForText(wxT("PATH = ") + compiler + wxT("/bin:") + compiler + wxT("/tools:") + designerPath +
                                wxT("\n"),
                            mark))
        << Console();

    // Two commands given before the next poll both reach gdb, in order.
    mark = Console().length();
    // Gdb receives a backslash and an n, which its echo command turns into a line break. The
    // command's own text therefore can't satisfy the wait for "second" followed by a real line
    // break; only gdb's output can.
    EXPECT_TRUE(m_debugger->SendCommand(wxT("echo first\\n"), true));
    EXPECT_TRUE(m_debugger->SendCommand(wxT("echo second\\n"), true));
    ASSERT_TRUE(WaitForText(wxT("second\n"), mark)) << Console();
    EXPECT_NE(Console().Mid(mark).Find(wxT("\nfirst\n")), wxNOT_FOUND) << Console();

    // Gdb answers this command with nothing but a prompt, so there is no text to wait for.
    Type(wxT("set args --selftest"));
    {
        ScriptedAnswerer answer;
        answer.SetTexts({wxT("HelloApp::OnRun")});
        mark = Console().length();
        Click(wbDebuggerWindow::ID_BREAKPOINT);
        // Exactly one question must have been asked; the checks below index into the list.
        ASSERT_EQ(answer.TextsAsked().size(), 1u);
        EXPECT_EQ(answer.TextsAsked()[0].caption, wxT("Breakpoint command"));
        EXPECT_EQ(answer.TextsAsked()[0].message, wxT("Please enter <function> or <sourcefile>:<line>"));
        // The command must stand in the console as soon as the click returns, before any polling;
        // gdb's answer is awaited after it.
        EXPECT_TRUE(Console().Mid(mark).StartsWith(wxT("break HelloApp::OnRun\n"))) << Console();
        ASSERT_TRUE(WaitForText(wxT("Breakpoint 1 at"), mark)) << Console();
    }
    {
        // No answer sends the command alone.
        ScriptedAnswerer none;
        mark = Console().length();
        Click(wbDebuggerWindow::ID_BREAKPOINT);
        EXPECT_TRUE(Console().Mid(mark).StartsWith(wxT("break\n"))) << Console();
        ASSERT_TRUE(WaitForText(wxT("(gdb)"), mark)) << Console();
    }
    mark = Console().length();
    Click(wbDebuggerWindow::ID_RUN);
    ASSERT_TRUE(WaitForText(wxT("Breakpoint 1, HelloApp::OnRun"), mark)) << Console();
    // The prompt after the stop shows that gdb takes commands again, which the next one needs.
    ASSERT_TRUE(WaitForText(wxT("(gdb)"), mark)) << Console();
    mark = Console().length();
    Type(wxT("info locals"));
    ASSERT_TRUE(WaitForText(wxT("result = "), mark)) << Console();
    mark = Console().length();
    Click(wbDebuggerWindow::ID_CONTINUE);
    ASSERT_TRUE(WaitForText(wxT("exited normally"), mark)) << Console();
    // The program's own output lands in the same console as gdb's.
    EXPECT_TRUE(Console().Mid(mark).Contains(wxT("result 5100"))) << Console();

    // The process id is read while gdb still runs, so that its absence from the system can be
    // checked after Quit.
    const long pid = m_debugger->GetProcessId();
    Click(wbDebuggerWindow::ID_QUIT);
    ASSERT_TRUE(WaitFor([this] { return !m_debugger->IsRunning(); })) << Console();
    EXPECT_FALSE(ToolEnabled(wbDebuggerWindow::ID_RUN));
    EXPECT_FALSE(wxProcess::Exists(pid));
    EXPECT_FALSE(m_debugger->SendToolCommand(wbDebuggerWindow::ID_RUN));

    // A new Debug Project starts gdb afresh below the earlier text.
    mark = Console().length();
    ASSERT_TRUE(m_build->DebugProject());
    EXPECT_TRUE(Console().Mid(mark).StartsWith(wxT("gdb -nw "))) << Console();
    EXPECT_TRUE(Console().Contains(wxT("exited normally")));
    ASSERT_TRUE(WaitForText(wxT("(gdb)"), mark)) << Console();
}

TEST_F(DebuggerTest, WithoutABuiltProgramOrAGccKindGdbIsNotStarted)
{
    // Creates a configuration of the given kind, hangs it under the project's root for
    // configurations and makes it the current one by storing its title. Each call thus changes
    // what the next Debug Project works on.
    auto add = [this](const wxString& title, const wxString& kind) {
        auto* configuration =
            wxDynamicCast(wbConfigDataTemplate::FindTemplate(kind)->CreateDocument(), wbConfigDataDocument);
        configuration->SetTitle(title);
        configuration->SetPropertyValue(wxT("Toolkit"), wxT("wxGTK+3"));
        EnsureConfigurationsRoot(m_project)->AddChild(configuration);
        configuration->SetProject(m_project);
        m_data->m_configuration = title;
        return configuration;
    };
    // Nothing is ever built under this name, so the message has to give the path where the program
    // was looked for: the data folder, then Debug/nothing.
    add(wxT("Debug"), wxT("GCC"))->SetPropertyValue(wxT("Executable name"), wxT("nothing"));
    // One OK for each of the two messages expected.
    ScriptedAnswerer answers({wxOK, wxOK});
    EXPECT_FALSE(m_build->DebugProject());
    // No program was built for this one either, yet the message must be about its kind.
    add(wxT("Borland"), wxT("BC++"));
    EXPECT_FALSE(m_build->DebugProject());
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].message,
              wxT("Sorry, the compiled executable was not found.\n\n") + m_project->GetDataFolder() +
                  wxT("/Debug/nothing"));
    EXPECT_TRUE(answers.Asked()[1].message.StartsWith(wxT("Sorry, only MinGW, GCC and Cygwin")));
    EXPECT_FALSE(m_debugger->IsRunning());
    // Commands while gdb does not run are refused.
    EXPECT_FALSE(m_debugger->SendCommand(wxT("run"), true));
}
}  // namespace
}  // namespace fwtest

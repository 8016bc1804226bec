// The designer's frames: the main frame's status bar, full screen and
// closing while a process runs, undocked frames, and files dropped on the
// project tree.
#include "appframefixture.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/fileconf.h>
#include <wx/menu.h>
#include <wx/process.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <functional>

#include "app/window/appframe.h"
#include "app/appmenuids.h"
#include "app/appprojectmanager.h"
#include "app/debug/debuggerwindow.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "app/window/treedroptarget.h"
#include "framework/commandids.h"
#include "framework/workspace.h"
#include "support/launchrecorder.h"
#include "support/testsupport.h"
#include "support/textsupport.h"
#include "support/uisupport.h"

namespace
{
// These tests drive the designer's frames without a user: menu commands and update-UI events are
// sent straight to a frame, CloseFrame is called directly, and scripted answers stand in for
// message boxes. The outcome is then read from the frame, the manager's settings, the recorded
// questions and the system's process list. Tests share the manager, frame and scratch folder of
// the base fixture, with m_main as the typed view of the frame. Where a process is involved, the
// runner has to be polled while events run, because the tests learn of output and of a process's
// end that way.
class MainFrame : public fwtest::AppFrameProjects
{
protected:
    pmProjectManager* MakeManager() override { return new wbProjectManager; }
    pmFrame* MakeFrame() override
    {
        // Needs m_manager to be set already, as the frame comes from the manager's layout. The
        // cast gives null if the layout creates some other frame class.
        return wxDynamicCast(m_manager->GetLayout().CreateFrame(wxID_ANY, wxT("Main"), wxNullIcon, wxDEFAULT_FRAME_STYLE),
                             wbFrame);
    }

    void SetUp() override
    {
        // Has to come first: the lines below use the manager and frame that the base fixture
        // provides.
        AppFrameProjects::SetUp();
        // Settings go to a file under the test's own folder, so the toggles below can write their
        // state and read it back there.
        m_manager->SetConfig(m_dir.SettingsFile(wxT("s.cnf")), true);
        m_main = static_cast<wbFrame*>(m_frame);
        m_main->CreateDefaultStatusBar();
    }

    // gdb started in the Output pane's debugger on a tiny program built
    // here, and a modified project open: the designer as a user closes it
    // in the middle of a debugging session. The runner polls the debugger.
    void StartGdbWithAModifiedProject(wbProcessRunner& runner, wbDebuggerWindow*& debugger, pmProject*& project)
    {
        // The ASSERT macros leave only this function, not the test that called it, and they need a
        // void return. So results come back through the reference parameters, and the caller has
        // to check HasFatalFailure before using them.
        const wxString source = m_dir.File(wxT("tiny.cpp"));
        const wxString program = m_dir.File(wxT("tiny"));
        ASSERT_TRUE(fwtest::WriteBytes(source, "int main() { return 0; }\n"));
        // The shell merges the compiler's error output into its standard output, so a failed build
        // shows its messages in the assertion below.
        const fwtest::RunResult built = fwtest::RunCommand("g++ -g -o " + fwtest::ShellQuote(fwtest::Utf8(program)) +
                                                           " " + fwtest::ShellQuote(fwtest::Utf8(source)) + " 2>&1");
        ASSERT_EQ(built.exitCode, 0) << built.output;
        // The window is a child of m_main, which deletes it; the runner is only told about it. The
        // tests unlink the two at their end.
        auto* output = new wbOutputWindow(m_main);
        runner.SetOutputWindow(output);
        debugger = output->GetDebuggerWindow();
        ASSERT_NE(debugger, nullptr);
        ASSERT_TRUE(debugger->StartDebugger(program, wxArrayString()));
        wbDebuggerWindow* started = debugger;
        // Waits for gdb's prompt in the console, so that the test closes the frame on a debugger
        // that is up and not on one still starting.
        ASSERT_TRUE(PollUntil(runner, [started] { return started->GetConsole()->GetText().Contains(wxT("(gdb)")); }))
            << debugger->GetConsole()->GetText();
        project = m_manager->NewProject(m_dir.File(wxT("p/p.fwp")), false);
        ASSERT_NE(project, nullptr);
        // The unsaved change is what gives the project a question to ask when the frame closes.
        project->SetModified(true);
    }

    static bool PollUntil(wbProcessRunner& runner, const std::function<bool()>& condition)
    {
        // Each round polls the runner before it tests the condition, so the condition sees what
        // the process has just printed or whether it has ended.
        return fwtest::RunEventsUntil([&] {
            runner.PollRunningProcesses();
            return condition();
        }, 60000);
    }

    void Command(wxWindow* frame, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        // ProcessEvent runs the handlers before it returns, so a test can check the effect on the
        // next line. Going through GetEventHandler includes handlers pushed onto the frame.
        frame->GetEventHandler()->ProcessEvent(event);
    }
    bool Checked(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(m_main);
        m_main->ProcessEvent(event);
        // The event starts out unchecked, so false can also mean that no handler answered. The
        // tests therefore expect true at some point for the same id as well.
        return event.GetChecked();
    }

    wbFrame* m_main = nullptr;
};

TEST_F(MainFrame, TheStatusBarGoesAndComesBackFreshWithTwoFields)
{
    ASSERT_NE(m_main->GetStatusBar(), nullptr);
    // Marks the first bar. The empty text found after the second toggle shows that a new bar was
    // made and the old one not just shown again.
    m_main->GetStatusBar()->SetStatusText(wxT("old"), 0);
    EXPECT_TRUE(Checked(wbID_TOGGLE_STATUS_BAR));

    Command(m_main, wbID_TOGGLE_STATUS_BAR);
    EXPECT_EQ(nullptr, m_main->GetStatusBar());
    EXPECT_FALSE(Checked(wbID_TOGGLE_STATUS_BAR));
    // The default passed is the opposite of the value expected, here and at the end of the test,
    // so a setting that was never written fails the check.
    EXPECT_FALSE(m_manager->GetConfigBool(wxT("General/ShowStatusBar"), true));
    EXPECT_EQ(nullptr, m_main->FindWindow(wxT("status_line")));

    Command(m_main, wbID_TOGGLE_STATUS_BAR);
    wxStatusBar* bar = m_main->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(2, bar->GetFieldsCount());
    EXPECT_EQ(wxT("status_line"), bar->GetName());
    EXPECT_EQ(wxT(""), bar->GetStatusText(0));
    EXPECT_TRUE(Checked(wbID_TOGGLE_STATUS_BAR));
    EXPECT_TRUE(m_manager->GetConfigBool(wxT("General/ShowStatusBar"), false));
}

TEST_F(MainFrame, FullScreenTwiceRestoresTheFrame)
{
    m_main->Show();
    // Lets the pending show and size events run, so that the rectangle taken next is that of the
    // frame on screen.
    wxYield();
    const wxRect before = m_main->GetRect();
    Command(m_main, wbID_TOGGLE_FULL_SCREEN);
    EXPECT_TRUE(m_main->IsFullScreen());
    EXPECT_TRUE(Checked(wbID_TOGGLE_FULL_SCREEN));
    Command(m_main, wbID_TOGGLE_FULL_SCREEN);
    // The window system answers the resize in its own time.
    for (int i = 0; i < 50 && m_main->GetRect().GetSize() != before.GetSize(); ++i)
    {
        // At most 50 rounds of 20 ms, about one second of sleeping. If the size never returns, the
        // loop ends and the size check below fails instead of the test hanging.
        wxMilliSleep(20);
        wxYield();
    }
    EXPECT_FALSE(m_main->IsFullScreen());
    EXPECT_FALSE(Checked(wbID_TOGGLE_FULL_SCREEN));
    EXPECT_EQ(before.GetSize(), m_main->GetRect().GetSize());
    EXPECT_NE(nullptr, m_main->GetMenuBar());
}

TEST_F(MainFrame, ClosingWhileAProcessRunsAsksAndNoKeepsTheFrame)
{
    wbProcessRunner runner;
    // The command sleeps far longer than the close attempt takes, so the process is still running
    // when the frame asks about it.
    ASSERT_TRUE(runner.StartProcess(wxT("sleep 30"), 0, wxEmptyString));
    {
        fwtest::ScriptedAnswerer answers({wxNO});
        EXPECT_FALSE(m_main->CloseFrame());
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_EQ(wxT("Stop the current process?"), answers.Asked()[0].message);
    }
    EXPECT_NE(nullptr, runner.GetCurrentProcess());
    // The layout still manages this frame, so the refused close has not taken the panes apart.
    EXPECT_TRUE(m_manager->GetLayout().GetAuiManager().GetManagedWindow() == m_main);
    ASSERT_TRUE(runner.StopProcess(false));
    // The process ends before its runner goes.
    EXPECT_TRUE(fwtest::RunEventsUntil([&runner] {
        runner.PollRunningProcesses();
        return !runner.GetCurrentProcess();
    }, 10000));
}

// gdb stops before the projects are asked to close: answering Cancel to
// the project's question keeps the designer open, but gdb is gone.
TEST_F(MainFrame, ClosingStopsGdbBeforeTheProjectsClose)
{
    if (fwtest::RunCommand("command -v gdb && command -v g++").exitCode != 0)
        GTEST_SKIP() << "gdb and g++ are needed (scripts/install-deps.sh installs them)";
    wbProcessRunner runner;
    wbDebuggerWindow* debugger = nullptr;
    pmProject* project = nullptr;
    StartGdbWithAModifiedProject(runner, debugger, project);
    // A failed ASSERT in the helper comes back here as a normal return, perhaps with debugger or
    // project still null.
    if (HasFatalFailure())
        return;
    auto pollUntil = [&runner](const std::function<bool()>& condition) { return PollUntil(runner, condition); };
    // Taken while gdb runs, so the later check can ask the system about this very process instead
    // of relying on the window's own state.
    const long pid = debugger->GetProcessId();
    {
        fwtest::ScriptedAnswerer answers({wxCANCEL});
        EXPECT_FALSE(m_main->CloseFrame());
        ASSERT_EQ(1u, answers.Asked().size());
        // A debugger that refused to stop would also give one question and a false result. Only
        // the message tells the two cases apart.
        EXPECT_NE(wxT("Sorry, could not stop the debugger. Please stop it manually."), answers.Asked()[0].message);
    }
    EXPECT_TRUE(pollUntil([debugger] { return !debugger->IsRunning(); }));
    EXPECT_FALSE(wxProcess::Exists(pid));
    EXPECT_TRUE(m_manager->GetLayout().GetAuiManager().GetManagedWindow() == m_main);
    // Without the flag the project has no change left to ask about once the scripted answers are
    // gone.
    project->SetModified(false);
    runner.SetOutputWindow(nullptr);
}

// gdb that will not stop keeps the designer open: the user is told to stop
// it by hand, and the projects are not asked to close.
TEST_F(MainFrame, GdbThatWillNotStopKeepsTheDesignerOpen)
{
    if (fwtest::RunCommand("command -v gdb && command -v g++").exitCode != 0)
        GTEST_SKIP() << "gdb and g++ are needed (scripts/install-deps.sh installs them)";
    wbProcessRunner runner;
    wbDebuggerWindow* debugger = nullptr;
    pmProject* project = nullptr;
    StartGdbWithAModifiedProject(runner, debugger, project);
    if (HasFatalFailure())
        return;
    auto pollUntil = [&runner](const std::function<bool()>& condition) { return PollUntil(runner, condition); };
    const long pid = debugger->GetProcessId();
    long askedToStop = 0;
    // Stands in for the real stop: it notes the process id it was given and reports failure,
    // leaving gdb alone. It writes to a local variable, so it has to be replaced before the test
    // ends.
    debugger->SetKiller([&askedToStop](long target) {
        askedToStop = target;
        return false;
    });
    {
        fwtest::ScriptedAnswerer answers({wxOK});
        EXPECT_FALSE(m_main->CloseFrame());
        // Exactly one question, the debugger's, shows that the modified project was never reached.
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_EQ(wxT("Sorry, could not stop the debugger. Please stop it manually."), answers.Asked()[0].message);
        EXPECT_EQ(wxT("Formwrighter"), answers.Asked()[0].caption);
    }
    EXPECT_EQ(pid, askedToStop);
    EXPECT_TRUE(debugger->IsRunning());
    EXPECT_TRUE(wxProcess::Exists(pid));
    EXPECT_EQ(project, m_manager->GetCurrentProject());
    EXPECT_TRUE(project->IsModified());
    EXPECT_TRUE(m_manager->GetLayout().GetAuiManager().GetManagedWindow() == m_main);

    // With the usual stop, gdb goes.
    debugger->SetKiller(nullptr);
    EXPECT_TRUE(debugger->KillDebugger());
    EXPECT_TRUE(pollUntil([debugger] { return !debugger->IsRunning(); }));
    EXPECT_FALSE(wxProcess::Exists(pid));
    project->SetModified(false);
    runner.SetOutputWindow(nullptr);
}

// The main frame the commands ask for is the designer's top window, and
// only while it is a framework frame.
TEST_F(MainFrame, TheMainFrameIsTheTopWindowWhileItIsAFrameworkFrame)
{
    EXPECT_EQ(m_main, m_manager->GetMainFrame());
    auto* plain = new wxFrame(nullptr, wxID_ANY, wxT("Other"));
    wxTheApp->SetTopWindow(plain);
    EXPECT_EQ(nullptr, m_manager->GetMainFrame());
    // The top window is put back before the plain frame is destroyed, so the application is not
    // left pointing at a dying window.
    wxTheApp->SetTopWindow(m_main);
    plain->Destroy();
    EXPECT_EQ(m_main, m_manager->GetMainFrame());
}

// Files go to the utility launcher: a program runs, a file of a kind
// nothing is registered for is refused with a message; the answer is 0 or
// -1, and a shortcut's request takes the same way.
TEST_F(MainFrame, OpenExternallyLaunchesOrSaysWhyNot)
{
    const wxString tool = m_dir.File(wxT("tool.sh"));
    ASSERT_TRUE(fwtest::WriteBytes(tool, "#!/bin/sh\nexit 0\n"));
    // Run synchronously, so the script has its execute bit before it is opened; that bit is what
    // makes it a program here.
    ASSERT_EQ(0, wxExecute(wxT("chmod +x ") + tool, wxEXEC_SYNC));
    const wxString odd = m_dir.File(wxT("notes.zzqqx"));
    ASSERT_TRUE(fwtest::WriteBytes(odd, "text\n"));

    fwtest::RecordingLauncher launcher;
    fwtest::ScriptedAnswerer answers({wxOK});
    EXPECT_EQ(0, m_manager->OpenExternally(tool));
    ASSERT_EQ(1u, launcher.m_commands.size());
    EXPECT_EQ(tool, launcher.m_commands[0][0]);
    EXPECT_TRUE(answers.Asked().empty());

    EXPECT_EQ(-1, m_manager->OpenExternally(odd));
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_TRUE(answers.Asked()[0].message.Contains(wxT("zzqqx"))) << answers.Asked()[0].message;
    EXPECT_EQ(-1, m_manager->OpenExternally(wxString()));
    // The count is still 1: an empty name gives -1 as well, but without a message.
    EXPECT_EQ(1u, answers.Asked().size());

    EXPECT_TRUE(m_manager->OpenFileExternally(tool, nullptr));
    EXPECT_EQ(2u, launcher.m_commands.size());
    // Both requests for the script were recorded as commands, none as a document to open.
    EXPECT_TRUE(launcher.m_documents.empty());
}

TEST_F(MainFrame, AnUndockedFrameIsADesignerFrameWithTheReducedMenus)
{
    const wxRect rect(30, 40, 300, 200);
    wxFrame* frame = m_manager->GetLayout().CreateUndockedFrame(&rect);
    ASSERT_NE(nullptr, wxDynamicCast(frame, wbFrame));
    EXPECT_EQ(_("Undocked Frame"), frame->GetTitle());
    EXPECT_TRUE(frame->HasFlag(wxCLIP_CHILDREN));
    EXPECT_NE(nullptr, static_cast<pmFrame*>(frame)->GetClientArea());
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(wxNOT_FOUND, bar->FindMenu(wxT("&Build")));
    // The reduced menu bar offers closing this window but not leaving the designer.
    EXPECT_NE(nullptr, bar->FindItem(pmID_CLOSE_WINDOW));
    EXPECT_EQ(nullptr, bar->FindItem(wxID_EXIT));
    frame->Destroy();
}

TEST_F(MainFrame, FilesDroppedOnTheTreeNeedAProject)
{
    wbTreeCtrlTarget target;
    wxArrayString files;
    files.Add(m_dir.File(wxT("notes.txt")));
    EXPECT_FALSE(target.OnDropFiles(0, 0, files));
    pmProject* project = m_manager->NewProject(m_dir.File(wxT("p/p.fwp")), false);
    ASSERT_NE(project, nullptr);
    // Files that are no images are passed over; the drop is still taken.
    EXPECT_TRUE(target.OnDropFiles(0, 0, files));
    // An empty list is taken too: with a project open, neither the kind nor the number of files
    // changes the answer.
    EXPECT_TRUE(target.OnDropFiles(0, 0, wxArrayString()));
}
}  // namespace

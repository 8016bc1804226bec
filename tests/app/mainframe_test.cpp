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

#include "app/appframe.h"
#include "app/appmenuids.h"
#include "app/appprojectmanager.h"
#include "app/debug/debuggerwindow.h"
#include "app/build/outputwindow.h"
#include "app/build/processes.h"
#include "app/treedroptarget.h"
#include "framework/commandids.h"
#include "framework/workspace.h"
#include "support/testsupport.h"
#include "support/textsupport.h"
#include "support/uisupport.h"

namespace
{
class MainFrame : public fwtest::AppFrameProjects
{
protected:
    pmProjectManager* MakeManager() override { return new wbProjectManager; }
    pmFrame* MakeFrame() override
    {
        return wxDynamicCast(m_manager->GetLayout().CreateFrame(wxID_ANY, wxT("Main"), wxNullIcon, wxDEFAULT_FRAME_STYLE),
                             wbFrame);
    }

    void SetUp() override
    {
        AppFrameProjects::SetUp();
        m_manager->SetConfig(m_dir.SettingsFile(wxT("s.cnf")), true);
        m_main = static_cast<wbFrame*>(m_frame);
        m_main->CreateDefaultStatusBar();
    }

    void Command(wxWindow* frame, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    bool Checked(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(m_main);
        m_main->ProcessEvent(event);
        return event.GetChecked();
    }

    wbFrame* m_main = nullptr;
};

TEST_F(MainFrame, TheStatusBarGoesAndComesBackFreshWithTwoFields)
{
    ASSERT_NE(m_main->GetStatusBar(), nullptr);
    m_main->GetStatusBar()->SetStatusText(wxT("old"), 0);
    EXPECT_TRUE(Checked(wbID_TOGGLE_STATUS_BAR));

    Command(m_main, wbID_TOGGLE_STATUS_BAR);
    EXPECT_EQ(nullptr, m_main->GetStatusBar());
    EXPECT_FALSE(Checked(wbID_TOGGLE_STATUS_BAR));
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
    wxYield();
    const wxRect before = m_main->GetRect();
    Command(m_main, wbID_TOGGLE_FULL_SCREEN);
    EXPECT_TRUE(m_main->IsFullScreen());
    EXPECT_TRUE(Checked(wbID_TOGGLE_FULL_SCREEN));
    Command(m_main, wbID_TOGGLE_FULL_SCREEN);
    // The window system answers the resize in its own time.
    for (int i = 0; i < 50 && m_main->GetRect().GetSize() != before.GetSize(); ++i)
    {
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
    ASSERT_TRUE(runner.StartProcess(wxT("sleep 30"), 0, wxEmptyString));
    {
        fwtest::ScriptedAnswerer answers({wxNO});
        EXPECT_FALSE(m_main->CloseFrame());
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_EQ(wxT("Stop the current process?"), answers.Asked()[0].message);
    }
    EXPECT_NE(nullptr, runner.GetCurrentProcess());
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
    const wxString source = m_dir.File(wxT("tiny.cpp"));
    const wxString program = m_dir.File(wxT("tiny"));
    ASSERT_TRUE(fwtest::WriteBytes(source, "int main() { return 0; }\n"));
    const fwtest::RunResult built = fwtest::RunCommand("g++ -g -o " + fwtest::ShellQuote(fwtest::Utf8(program)) +
                                                       " " + fwtest::ShellQuote(fwtest::Utf8(source)) + " 2>&1");
    ASSERT_EQ(built.exitCode, 0) << built.output;

    wbProcessRunner runner;
    auto* output = new wbOutputWindow(m_main);
    runner.SetOutputWindow(output);
    wbDebuggerWindow* debugger = output->GetDebuggerWindow();
    ASSERT_NE(debugger, nullptr);
    ASSERT_TRUE(debugger->StartDebugger(program, wxArrayString()));
    auto pollUntil = [&runner](const std::function<bool()>& condition) {
        return fwtest::RunEventsUntil([&] {
            runner.PollRunningProcesses();
            return condition();
        }, 60000);
    };
    ASSERT_TRUE(pollUntil([debugger] { return debugger->GetConsole()->GetText().Contains(wxT("(gdb)")); }))
        << debugger->GetConsole()->GetText();
    const long pid = debugger->GetProcessId();

    pmProject* project = m_manager->NewProject(m_dir.File(wxT("p/p.fwp")), false);
    ASSERT_NE(project, nullptr);
    project->SetModified(true);
    {
        fwtest::ScriptedAnswerer answers({wxCANCEL});
        EXPECT_FALSE(m_main->CloseFrame());
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_NE(wxT("Sorry, could not stop the debugger. Please stop it manually."), answers.Asked()[0].message);
    }
    EXPECT_TRUE(pollUntil([debugger] { return !debugger->IsRunning(); }));
    EXPECT_FALSE(wxProcess::Exists(pid));
    EXPECT_TRUE(m_manager->GetLayout().GetAuiManager().GetManagedWindow() == m_main);
    project->SetModified(false);
    runner.SetOutputWindow(nullptr);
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
    EXPECT_TRUE(target.OnDropFiles(0, 0, wxArrayString()));
}
}  // namespace

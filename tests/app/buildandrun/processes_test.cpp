// Child processes read into the output window: lines of both streams, a
// GUI that keeps running, one process at a time, stop and time-out, and
// what happens at the end of a run.
#include <gtest/gtest.h>

#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "codeeditor/codeeditorctrl.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/timer.h>

#include <memory>

namespace fwtest
{
namespace
{

// Runs commands through a wbProcessRunner and judges them by the runner's state and the text that
// lands in its output window. StartProcess makes a process the current one, polling brings its
// output in and notices its end, and StopProcess or a time-out cuts it short. The runner's task
// queue holds what would follow a run. Because an end is noticed by polling, the tests wait
// through WaitForEnd after a start or a stop before they look at the final output.
class Processes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = std::make_unique<TestFrame>(wxSize(600, 400));
        // The frame is the parent and deletes the window with itself, so m_output is a plain
        // pointer that must not be deleted here.
        m_output = new wbOutputWindow(m_frame->frame);
        m_frame->frame->Show();
        m_runner.SetOutputWindow(m_output);
    }
    void TearDown() override
    {
        // Still true when a failed ASSERT left a test early. Passing false stops the process
        // without asking, as no one is there to answer, and the wait lets the runner see the end
        // before it is destroyed.
        if (m_runner.GetCurrentProcess())
        {
            m_runner.StopProcess(false);
            WaitForEnd();
        }
    }

    // Polls as the main frame's idle time does, until the process ended.
    bool WaitForEnd(int timeoutMs = 10000)
    {
        // Gives false if a process is still current when the time is up, so callers assert the
        // result.
        return RunEventsUntil([this] {
            m_runner.PollRunningProcesses();
            return !m_runner.GetCurrentProcess();
        }, timeoutMs);
    }

    wxArrayString Lines()
    {
        wxArrayString lines;
        for (int i = 0; i < m_output->GetLineCount(); ++i)
        {
            wxString line = m_output->GetLineText(i);
            // GetLineText keeps the line's "\n". Without the trim, Index, which compares whole
            // strings, would not find "Done." or "out".
            line.Trim();
            lines.Add(line);
        }
        return lines;
    }

    std::unique_ptr<TestFrame> m_frame;
    wbOutputWindow* m_output = nullptr;
    // Declared after m_frame and so destroyed before it: the output window the runner was given
    // outlives the runner.
    wbProcessRunner m_runner;
};

TEST_F(Processes, BothStreamsReachTheOutputPageAndTheRunEndsWithDone)
{
    ASSERT_TRUE(m_runner.StartProcess(
        wxT("sh -c 'echo out; echo e1 >&2; echo >&2; echo e2 >&2'"), 0, wxEmptyString));
    ASSERT_TRUE(WaitForEnd());
    // Polling stops with the last process.
    EXPECT_FALSE(m_runner.IsPolling());
    wxArrayString lines = Lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_TRUE(lines[0].StartsWith(wxT("sh -c")));
    EXPECT_NE(lines.Index(wxT("out")), wxNOT_FOUND);
    // Only the order within standard error is checked. The two streams are separate pipes, so
    // where "out" falls among these lines is left open.
    int e1 = lines.Index(wxT("*** e1"));
    ASSERT_NE(e1, wxNOT_FOUND) << wxJoin(lines, '|');
    // A blank line of standard error is shown as it is.
    EXPECT_EQ(lines[e1 + 1], wxT("")) << wxJoin(lines, '|');
    EXPECT_EQ(lines[e1 + 2], wxT("*** e2")) << wxJoin(lines, '|');
    EXPECT_NE(lines.Index(wxT("Done.")), wxNOT_FOUND);
}

TEST_F(Processes, APartLineDoesNotHoldUpTheWindow)
{
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&ticks](wxTimerEvent&) { ++ticks; });
    timer.Start(50);
    ASSERT_TRUE(m_runner.StartProcess(wxT("sh -c 'printf abc; sleep 3; echo def'"), 0,
                                      wxEmptyString));
    // "abc" arrives long before the line ends.
    ASSERT_TRUE(RunEventsUntil([this] {
        m_runner.PollRunningProcesses();
        return Lines().Index(wxT("abc")) != wxNOT_FOUND;
    }, 2500));
    EXPECT_TRUE(m_runner.GetCurrentProcess());
    ASSERT_TRUE(WaitForEnd());
    timer.Stop();
    // Index matches whole lines, so "def" must stand on a line of its own, although the child
    // wrote "abcdef" as one line.
    EXPECT_NE(Lines().Index(wxT("def")), wxNOT_FOUND);
    // The timer kept firing while the process ran.
    EXPECT_GE(ticks, 20);
}

TEST_F(Processes, OneProcessAtATimeAndAMissingProgramIsAFailure)
{
    ASSERT_TRUE(m_runner.StartProcess(wxT("sleep 30"), 0, wxT("Debug")));
    EXPECT_TRUE(m_runner.IsPolling());
    wbPipedProcess* running = m_runner.GetCurrentProcess();
    // A refused start must leave the running process's data alone: below, the pointer, the name
    // "Debug" and the id 0 are still those of the first start.
    EXPECT_FALSE(m_runner.StartProcess(wxT("echo second"), 1851, wxT("Release")));
    EXPECT_EQ(m_runner.GetCurrentProcess(), running);
    EXPECT_EQ(m_runner.GetProcessConfigurationName(), wxT("Debug"));
    EXPECT_EQ(m_runner.GetCommandId(), 0);
    ASSERT_TRUE(m_runner.StopProcess(false));
    ASSERT_TRUE(WaitForEnd());

    LogCapture log;
    // Queued before the failing start, so that the empty queue below shows the failure itself
    // cleared it.
    m_runner.GetTasks().AddTask(new wbTask(wxT("Run project"), nullptr, wbTask::RUN_PROJECT));
    EXPECT_FALSE(m_runner.StartProcess(wxT("no-such-program-here --flag"), 0, wxEmptyString));
    EXPECT_EQ(m_runner.GetCurrentProcess(), nullptr);
    // Nothing queued after a process that never started runs later.
    EXPECT_FALSE(m_runner.GetTasks().HasTasks());
    EXPECT_EQ(log.Messages(wxLOG_Error),
              std::vector<wxString>{wxT("Execution of 'no-such-program-here --flag' failed.")});
    EXPECT_FALSE(m_runner.StartProcess(wxT("/no/such/program"), 0, wxEmptyString));
}

TEST_F(Processes, StopKillsTheWholeGroupAndTheNextRunIsDoneAgain)
{
    // The shell puts one sleep in the background and waits for the other, so killing the shell
    // alone would leave children behind. The odd durations make them easy to pick out by command
    // line.
    ASSERT_TRUE(m_runner.StartProcess(wxT("sh -c 'sleep 317 & sleep 318'"), wbID_BUILD_PROJECT,
                                      wxEmptyString));
    // Gives the shell time to start both children before the stop.
    RunEventsFor(300);
    m_runner.GetTasks().AddTask(new wbTask(wxT("Run project"), nullptr, wbTask::RUN_PROJECT));
    {
        ScriptedAnswerer no({wxNO});
        EXPECT_FALSE(m_runner.StopProcess(true));
        EXPECT_EQ(no.Asked().at(0).message, wxT("Stop the current process?"));
        EXPECT_EQ(no.Asked().at(0).caption, wxT("Stop process"));
    }
    // Answering No leaves the process and the queue as they were. The stop without a question then
    // empties the queue at once, before the end of the process is noticed.
    EXPECT_TRUE(m_runner.GetTasks().HasTasks());
    ASSERT_TRUE(m_runner.StopProcess(false));
    EXPECT_FALSE(m_runner.GetTasks().HasTasks());
    ASSERT_TRUE(WaitForEnd());
    // The aborted state lasts only until the end has been handled, so it cannot spoil the next
    // run.
    EXPECT_FALSE(m_runner.IsAborted());
    wxArrayString lines = Lines();
    EXPECT_NE(lines.Index(wxT("*** Aborted.")), wxNOT_FOUND);
    EXPECT_EQ(lines.Index(wxT("Done.")), wxNOT_FOUND);
    RunEventsFor(200);
    // pgrep exits with 0 when it finds a match, so anything else means both sleeps are gone. The
    // brackets keep the pattern from matching a command line that contains the pattern itself.
    EXPECT_NE(RunCommand("pgrep -f 'sleep 31[78]'").exitCode, 0)
        << RunCommand("pgrep -af 'sleep 31[78]'").output;

    // Emptied so that the "Done." found below belongs to the second run.
    m_output->ClearOutput();
    ASSERT_TRUE(m_runner.StartProcess(wxT("true"), 0, wxEmptyString));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_NE(Lines().Index(wxT("Done.")), wxNOT_FOUND);
}

TEST_F(Processes, AWaitWithATimeOutEndsAfterMoreThanItsWholeSeconds)
{
    long now = 1000;
    m_runner.SetClock([&now] { return now; });
    ASSERT_TRUE(m_runner.StartProcess(wxT("sleep 60"), 0, wxEmptyString));
    wxEventLoop loop;
    m_runner.SetProcessTimeout(&loop, 5);
    // Started at 1000 with a limit of 5, the run has used exactly 5 seconds here and goes on. At
    // 1006 it has used 6, which is more than the limit, and it is aborted.
    now = 1005;
    m_runner.PollRunningProcesses();
    EXPECT_FALSE(m_runner.IsAborted());
    now = 1006;
    m_runner.PollRunningProcesses();
    EXPECT_TRUE(m_runner.IsAborted());
    ASSERT_TRUE(WaitForEnd());

    // A nested wait ends when its process does.
    ASSERT_TRUE(m_runner.StartProcess(wxT("sleep 0.3"), 0, wxEmptyString));
    wxEventLoop wait;
    m_runner.SetProcessTimeout(&wait, 0);
    // Run blocks until something exits the loop, and the test makes no poll of its own here.
    // Returning 0 with no current process shows that the end of the child ended the wait.
    EXPECT_EQ(wait.Run(), 0);
    EXPECT_EQ(m_runner.GetCurrentProcess(), nullptr);
}

TEST_F(Processes, TheOutputWindowAndWhatTheEndOfARunDoes)
{
    ASSERT_EQ(m_output->GetPageCount(), 4u);
    const wxString titles[] = {wxT("Output"), wxT("Errors"), wxT("Debugger"), wxT("Analysis")};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(m_output->GetPageText(i), titles[i]);
    EXPECT_EQ(m_output->GetSelection(), 0);
    EXPECT_EQ(m_output->GetErrorList()->GetName(), wxT("listCtrl"));
    EXPECT_EQ(m_output->GetPage(3)->GetId(), 13900);

    m_output->AppendOutput(wxT("first"), true);
    m_output->AppendOutput(wxT("second\nthird"), false);
    wbCodeEditorCtrl* text = m_output->GetOutputCtrl();
    EXPECT_EQ(text->GetCurrentPos(), text->PositionFromLine(2));
    EXPECT_EQ(m_output->GetCurrentLineText(), wxT("third"));
    EXPECT_EQ(m_output->GetLineText(0), wxT("first\n"));
    m_output->ClearOutput();
    EXPECT_EQ(m_output->GetCurrentLineText(), wxT(""));

    // After a tool command (id 0) nothing is counted and the queue waits.
    m_runner.GetTasks().AddTask(new wbTask(wxT("Run project"), nullptr, wbTask::RUN_PROJECT));
    ASSERT_TRUE(m_runner.StartProcess(wxT("echo tool"), 0, wxEmptyString));
    ASSERT_TRUE(WaitForEnd());
    // The queued task is still there after the run ended, so it was neither started nor dropped.
    EXPECT_EQ(m_runner.GetTasks().GetCount(), 1u);
    EXPECT_EQ(Lines().Index(wxT("0 errors, 0 warnings")), wxNOT_FOUND);
    m_runner.GetTasks().Clear();
}

}  // namespace
}  // namespace fwtest

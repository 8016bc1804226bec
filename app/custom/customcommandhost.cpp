/*
 * Connects custom commands to the application's process runner. Captured commands start through
 * the runner, whose current process is what IsProcessRunning and WaitForProcessEnd look at, while
 * detached programs bypass it. Output and status text are dropped quietly when their window is
 * absent.
 */
#include "app/custom/customcommandhost.h"

#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "base/ui/childprocess.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/utils.h>

wbAppCustomCommandHost::wbAppCustomCommandHost(wbProcessRunner& runner) : m_runner(runner) {}

wbAppCustomCommandHost::~wbAppCustomCommandHost() = default;

bool wbAppCustomCommandHost::IsProcessRunning()
{
    return m_runner.GetCurrentProcess() != nullptr;
}

void wbAppCustomCommandHost::WaitForProcessEnd(int seconds)
{
    // Without a process nothing would end the loop below.
    if (!IsProcessRunning())
        return;
    wxEventLoop loop;
    // Nothing here calls the loop's Exit, so the runner is handed the loop before it runs.
    m_runner.SetProcessTimeout(&loop, seconds);
    // The output is read and the time-out watched while the loop runs,
    // whether or not a main frame polls at idle time.
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_runner.PollRunningProcesses(); });
    // Polls about 20 times a second; the timer stops when it goes out of scope.
    poll.Start(50);
    loop.Run();
}

bool wbAppCustomCommandHost::StartCapturedProcess(const wxArrayString& argv, const wxString& commandLine,
                                                  const wxString& folder)
{
    // Custom commands run under command identifier 0.
    return m_runner.StartProcess(argv, commandLine, folder, 0, wxEmptyString);
}

bool wbAppCustomCommandHost::StartDetachedProgram(const wxArrayString& argv, const wxString& folder)
{
    // A start of a missing program would still answer a process id.
    if (argv.empty() || !wbProgramExists(argv[0], folder))
        return false;
    return StartProgram(argv, folder) > 0;
}

void wbAppCustomCommandHost::AppendOutput(const wxString& line)
{
    if (wbOutputWindow* output = m_runner.GetOutputWindow())
        output->AppendOutput(line, true);
}

void wbAppCustomCommandHost::ShowOutputWindow()
{
    m_runner.ShowOutputPage();
}

void wbAppCustomCommandHost::SetStatusText(const wxString& text)
{
    // A top window that is no frame, or a frame without a status bar, leaves the text unshown.
    wxFrame* frame = wxTheApp ? wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame) : nullptr;
    if (frame && frame->GetStatusBar())
        frame->SetStatusText(text, 0);
}

void wbAppCustomCommandHost::DisableWindows(bool disable)
{
    // Windows stay disabled as long as this object lives, so a call with true needs a later one
    // with false.
    if (disable)
        m_disabler.reset(new wxWindowDisabler);
    else
        m_disabler.reset();
}

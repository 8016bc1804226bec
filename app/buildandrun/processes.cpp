#include "app/buildandrun/processes.h"

#include "app/dialogmodule.h"
#include "app/buildandrun/buildmodule.h"
#include "app/buildandrun/outputwindow.h"
#include "app/commands/panemodule.h"
#include "base/ui/messages.h"
#include "base/ui/processstream.h"
#include "framework/module.h"
#include "framework/projectmanager.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/cmdline.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
wbProcessRunner* g_runner = nullptr;

}  // namespace

bool wbProgramExists(const wxString& name, const wxString& folder, const wxString& searchPath)
{
    wxString program = name;
    if (!folder.empty() && program.Contains(wxT("/")) && !wxIsAbsolutePath(program))
        program = folder + wxT("/") + program;
    if (program.empty())
        return false;
    if (program.Find(wxT('/')) != wxNOT_FOUND)
        return wxFileName::IsFileExecutable(program);
    wxPathList path;
    if (searchPath.empty())
        path.AddEnvList(wxT("PATH"));
    else
        path.Add(wxSplit(searchPath, wxT(':'), 0));
    wxString found = path.FindAbsoluteValidPath(program);
    return !found.empty() && wxFileName::IsFileExecutable(found);
}

namespace
{

wxString Plural(int count, const wxString& one, const wxString& many)
{
    return count == 1 ? one : many;
}
}  // namespace

long wbExecuteWords(const wxArrayString& argv, int flags, wxProcess* process, const wxExecuteEnv* environment)
{
    std::vector<std::wstring> words;
    for (const wxString& word : argv)
        words.push_back(word.ToStdWstring());
    std::vector<const wchar_t*> pointers;
    for (const std::wstring& word : words)
        pointers.push_back(word.c_str());
    pointers.push_back(nullptr);
    return wxExecute(pointers.data(), flags, process, environment);
}

wxString wbFormatBuildSummary(int errors, int warnings)
{
    return wxString::Format(wxT("%d %s, %d %s"), errors, Plural(errors, _("error"), _("errors")),
                            warnings, Plural(warnings, _("warning"), _("warnings")));
}

wbProcessRunner* wbGetProcessRunner()
{
    return g_runner;
}

// wbPipedProcess

wbPipedProcess::wbPipedProcess(wbProcessRunner& runner, wxEvtHandler* parent,
                               const wxString& command)
    : wbPipedProcessBase(parent), m_runner(runner), m_command(command)
{
    Redirect();
}

wbPipedProcess::~wbPipedProcess() = default;

wxTextInputStreamEx* wbPipedProcess::Reader(std::unique_ptr<wxTextInputStreamEx>& reader,
                                            wxInputStream* stream)
{
    if (!reader && stream)
    {
        if (!m_conv)
        {
            wxString encoding = m_runner.GetMessageEncoding();
            if (encoding.empty())
                m_conv.reset(wxConvLocal.Clone());
            else
                m_conv.reset(new wxCSConv(encoding));
        }
        reader.reset(new wxTextInputStreamEx(*stream, wxT("\t"), *m_conv));
    }
    return reader.get();
}

bool wbPipedProcess::HasInput()
{
    wbOutputWindow* output = m_runner.GetOutputWindow();
    auto show = [output](const wxString& line) {
        if (output)
        {
            output->AppendOutput(line, true);
            output->ClassifyLine(line);
        }
    };
    bool read = false;
    wxString line;
    if (IsInputAvailable())
        if (wxTextInputStreamEx* reader = Reader(m_outReader, GetInputStream()))
            if (reader->ReadLine(line))
            {
                show(line);
                read = true;
            }
    if (IsErrorAvailable())
        if (wxTextInputStreamEx* reader = Reader(m_errReader, GetErrorStream()))
            if (reader->ReadLine(line))
            {
                // Standard error stands out; a blank line stays as it is.
                wxString trimmed = line;
                if (!trimmed.Trim(true).empty())
                {
                    line.Replace(wxT("\n"), wxT("\n*** "));
                    line.Prepend(wxT("*** "));
                }
                show(line);
                read = true;
            }
    return read;
}

void wbPipedProcess::OnTerminate(int pid, int status)
{
    // Whatever the process wrote before it ended is shown first.
    while (HasInput())
    {
    }
    m_runner.ProcessTerminated(this);
    delete this;
}

// wbTask

bool wbTask::Run()
{
    // Both commands act on the current project.
    wbBuildModule* module = wbBuildModule::Find();
    if (!module)
        return false;
    switch (m_kind)
    {
    case RUN_PROJECT:
        return module->RunProject();
    case BUILD_PROJECT:
        return module->BuildProject(false);
    default:
        return false;
    }
}

bool wbTasks::RunNextTask()
{
    if (m_tasks.empty())
        return false;
    std::unique_ptr<wbTask> task = std::move(m_tasks.front());
    m_tasks.erase(m_tasks.begin());
    task->Run();
    return true;
}

// wbProcessRunner

wbProcessRunner::wbProcessRunner() : m_timer(this)
{
    g_runner = this;
    Bind(wxEVT_TIMER, &wbProcessRunner::OnTimer, this);
}

wbProcessRunner::~wbProcessRunner()
{
    m_timer.Stop();
    // A process still running outlives the runner: it must not report back.
    if (m_current)
        m_current->Detach();
    for (wbStartedProgram* program : m_programs)
        program->ForgetRunner();
    if (g_runner == this)
        g_runner = nullptr;
}

long wbProcessRunner::Now() const
{
    return m_clock ? m_clock() : wxGetLocalTime();
}

wxString wbProcessRunner::GetMessageEncoding() const
{
    wxString encoding = m_encodingSource ? m_encodingSource() : wxString();
    return encoding == wxT("<System>") ? wxString() : encoding;
}

wbOutputWindow* wbProcessRunner::GetOutputWindow() const
{
    if (m_outputWindow)
        return m_outputWindow;
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? wxDynamicCast(manager->GetLayout().GetOutputWindow(), wbOutputWindow) : nullptr;
}

bool wbProcessRunner::StartProcess(const wxString& command, int commandId,
                                   const wxString& configurationName)
{
    // The words the toolkit would split the line into when it starts it.
    return StartProcess(wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX), command,
                        wxEmptyString, commandId, configurationName);
}

bool wbProcessRunner::StartProcess(const wxArrayString& argv, const wxString& command,
                                   const wxString& folder, int commandId,
                                   const wxString& configurationName,
                                   const wxEnvVariableHashMap* environment)
{
    if (m_current)
        return false;
    wbOutputWindow* output = GetOutputWindow();
    if (output)
        output->AppendOutput(command, true);
    // An asynchronous start answers a process id even for a program that
    // does not exist (the child then ends at once), so it is looked up
    // first and a failure reported as one.
    wxString searchPath;
    if (environment)
    {
        auto found = environment->find(wxT("PATH"));
        if (found != environment->end())
            searchPath = found->second;
    }
    if (argv.empty() || !wbProgramExists(argv[0], folder, searchPath))
    {
        // What was queued to follow this process can never run.
        m_tasks.Clear();
        wxLogError(_("Execution of '%s' failed."), command);
        return false;
    }
    auto* process = new wbPipedProcess(*this, wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                                       command);
    // The process is current before it starts: a very short one may end
    // while it is being started.
    pmProjectManager* manager = pmGetProjectManager();
    m_commandId = commandId;
    m_current = process;
    m_pid = 0;
    m_configurationName = configurationName;
    m_project = manager ? manager->GetCurrentProject() : nullptr;
    // Each process is judged by its own errors, not a previous build's.
    m_errorCount = 0;
    AddRunningProcess(process);
    // The folder is the child's own; the program's stays where it is.
    wxExecuteEnv childEnvironment;
    childEnvironment.cwd = folder;
    if (environment)
        childEnvironment.env = *environment;
    long pid = wbExecuteWords(argv, wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER, process, &childEnvironment);
    if (m_current != process)
        return true;
    if (pid <= 0)
    {
        RemoveRunningProcess(process);
        m_current = nullptr;
        m_tasks.Clear();
        wxLogError(_("Execution of '%s' failed."), command);
        delete process;
        return false;
    }
    m_pid = pid;
    return true;
}

bool wbProcessRunner::AddRunningProcess(wbPipedProcessBase* process)
{
    if (std::find(m_running.begin(), m_running.end(), process) == m_running.end())
        m_running.push_back(process);
    if (!m_timer.IsRunning())
        m_timer.Start(100);
    return true;
}

bool wbProcessRunner::RemoveRunningProcess(wbPipedProcessBase* process)
{
    auto found = std::find(m_running.begin(), m_running.end(), process);
    bool registered = found != m_running.end();
    if (registered)
        m_running.erase(found);
    if (m_running.empty() && m_timer.IsRunning())
        m_timer.Stop();
    return registered;
}

bool wbProcessRunner::SetProcessTimeout(wxEventLoopBase* loop, int seconds)
{
    m_waitLoop = loop;
    m_waitTimeout = seconds;
    m_waitStart = Now();
    return true;
}

void wbProcessRunner::OnTimer(wxTimerEvent& event)
{
    // The polling itself happens at idle time; the tick only makes sure
    // there is one.
    wxWakeUpIdle();
}

bool wbProcessRunner::PollRunningProcesses()
{
    if (m_running.empty())
        return false;
    if (m_waitLoop && m_waitTimeout != 0 && m_waitStart + m_waitTimeout < Now())
        StopProcess(false);
    bool any = false;
    // A read may end a process, which takes itself off the list.
    std::vector<wbPipedProcessBase*> running = m_running;
    for (wbPipedProcessBase* process : running)
        if (std::find(m_running.begin(), m_running.end(), process) != m_running.end() &&
            process->HasInput())
            any = true;
    return any;
}

bool wbProcessRunner::StopProcess(bool ask)
{
    if (!m_current)
        return true;
    if (ask && AskUser(_("Stop the current process?"), _("Stop process"),
                       wxYES_NO | wxICON_QUESTION) != wxYES)
        return false;
    m_tasks.Clear();
    m_aborted = true;
    // The process leads a group of its own: the kill reaches its children.
    // Right after the start the child may not have made its group yet.
    if (wxProcess::Kill(m_pid, wxSIGKILL, wxKILL_CHILDREN) == wxKILL_OK)
        return true;
    return wxProcess::Kill(m_pid, wxSIGKILL) == wxKILL_OK;
}

bool wbProcessRunner::StartProgram(const wxArrayString& argv, const wxString& folder,
                                   const wxEnvVariableHashMap* environment)
{
    wxExecuteEnv childEnvironment;
    childEnvironment.cwd = folder;
    if (environment)
        childEnvironment.env = *environment;
    else
        wxGetEnvMap(&childEnvironment.env);
    auto* program = new wbStartedProgram(this);
    // The program leads a group of its own, so that a stop also reaches
    // what it started.
    const long pid =
        wbExecuteWords(argv, wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER, program, &childEnvironment);
    if (pid <= 0)
    {
        // Nothing started: nothing will report its end.
        delete program;
        return false;
    }
    m_programs.push_back(program);
    return true;
}

bool wbProcessRunner::StopStartedPrograms()
{
    bool stopped = true;
    for (wbStartedProgram* program : std::vector<wbStartedProgram*>(m_programs))
    {
        const long pid = program->GetPid();
        if (wxProcess::Kill(pid, wxSIGKILL, wxKILL_CHILDREN) != wxKILL_OK &&
            wxProcess::Kill(pid, wxSIGKILL) != wxKILL_OK)
            stopped = false;
    }
    return stopped;
}

namespace
{
// How long after a program's end the window manager's choice of a window
// for the keyboard is taken for its answer to the end, not the user's.
const long kKeyboardReturnMilliseconds = 3000;
}  // namespace

void wbProcessRunner::ProgramEnded(wbStartedProgram* program)
{
    m_programs.erase(std::remove(m_programs.begin(), m_programs.end(), program), m_programs.end());
    if (!m_programs.empty() || !m_keyboardHolder)
        return;
    m_keyboardReturnDue = true;
    m_programEndTime = wxGetLocalTimeMillis();
    // The window manager may have chosen already.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* top = wxDynamicCast(window, wxTopLevelWindow))
            if (top->IsActive())
                NoteActivation(top);
}

void wbProcessRunner::NoteActivation(wxTopLevelWindow* window)
{
    if (!window || window->IsBeingDeleted())
        return;
    if (m_keyboardReturnDue && wxGetLocalTimeMillis() - m_programEndTime > kKeyboardReturnMilliseconds)
        m_keyboardReturnDue = false;
    wxTopLevelWindow* holder = m_keyboardHolder.get();
    // Only another frame is the window manager's choice: a dialog the
    // designer shows meanwhile keeps the keyboard it was given.
    if (m_keyboardReturnDue && holder && holder != window && wxDynamicCast(window, wxFrame) && holder->IsShown() &&
        !holder->IsBeingDeleted())
    {
        holder->Raise();
        return;
    }
    if (!m_keyboardReturnDue)
        m_keyboardHolder = window;
}

void wbStartedProgram::OnTerminate(int, int)
{
    if (m_runner)
        m_runner->ProgramEnded(this);
    delete this;
}

void wbProcessRunner::ProcessTerminated(wbPipedProcess* process)
{
    RemoveRunningProcess(process);
    if (process == m_current)
    {
        m_current = nullptr;
        m_pid = 0;
    }
    OnProcessEnded();
    m_aborted = false;
}

void wbProcessRunner::ShowOutputPage()
{
    ShowOutputWindow(true, wbOutputWindow::PAGE_OUTPUT);
}

bool wbProcessRunner::IsOutputWindowShown() const
{
    wbOutputWindow* output = GetOutputWindow();
    return output && output->IsShownOnScreen();
}

void wbProcessRunner::ShowOutputWindow(bool show, int page)
{
    wbOutputWindow* output = GetOutputWindow();
    if (!output)
        return;
    pmProjectManager* manager = pmGetProjectManager();
    wxAuiPaneInfo* pane = nullptr;
    if (manager && manager->GetLayout().GetOutputWindow() == output)
    {
        // The frame's Output pane comes back at the height the user left it
        // at, and keeps its height when it goes: the design module shows and
        // hides it (its pages are counted from 1, 0 leaving the page).
        if (wbDialogModule* design = wbDialogModule::Find())
        {
            design->ShowOutputWindow(show, page == KEEP_PAGE ? 0 : page + 1);
            return;
        }
        wxAuiPaneInfo& info = manager->GetLayout().GetAuiManager().GetPane(output);
        if (info.IsOk())
            pane = &info;
    }
    if (pane)
    {
        pane->Show(show);
        manager->GetLayout().GetAuiManager().Update();
        wbPaneModule::RememberOutputWindowShown(show);
    }
    else
        output->Show(show);
    if (show && page != KEEP_PAGE)
        output->SetSelection(page);
}

void wbProcessRunner::OnProcessEnded()
{
    wbOutputWindow* output = GetOutputWindow();
    wbBuildModule* module = wbBuildModule::Find();
    if (m_aborted)
    {
        if (output)
            output->AppendOutput(_("*** Aborted."), true);
    }
    else
    {
        if (output)
            output->AppendOutput(_("Done."), true);
        pmProjectManager* manager = pmGetProjectManager();
        bool hide = manager ? manager->GetConfigBool(wxT("General/HideOutputWindowAfterBuild"), true)
                            : true;
        if (m_commandId != wbID_BUILD_PROJECT && m_commandId != wbID_BUILD_WXWIDGETS)
        {
            if (hide && module && IsOutputWindowShown())
                ShowOutputWindow(false, KEEP_PAGE);
        }
        else if (module)
        {
            wxArrayString lines;
            int errors = 0, warnings = 0;
            if (output)
                for (int i = 0; i < output->GetLineCount(); ++i)
                    lines.Add(output->GetLineText(i));
            module->CountErrorsAndWarnings(lines, errors, warnings, m_project, m_configurationName);
            if (output)
                output->AppendOutput(wxT("\n") + wbFormatBuildSummary(errors, warnings), true);
            m_errorCount = errors;
            if (errors > 0 && !IsOutputWindowShown())
                ShowOutputWindow(true, KEEP_PAGE);
            else if (errors == 0 && hide)
                ShowOutputWindow(false, KEEP_PAGE);
            if ((errors > 0 || warnings > 0) && output)
            {
                output->GetErrorList()->DeleteAllItems();
                output->FillErrorList(lines, errors, warnings, m_project, m_configurationName);
                output->SelectErrorsPage();
            }
            if (errors > 0)
                m_tasks.Clear();
            else
                while (!m_current && m_tasks.HasTasks())
                    m_tasks.RunNextTask();
        }
    }
    if (!m_current && m_waitLoop)
    {
        // A loop recorded but not yet run has nothing to end.
        if (m_waitLoop->IsRunning())
            m_waitLoop->Exit(0);
        m_waitLoop = nullptr;
    }
}

// Child processes: builds, runs and tool commands run one at a time, their
// output read line by line into the output window without ever waiting for
// it, with a stop, a time-out, and follow-up tasks after a build.
#pragma once

#include <wx/arrstr.h>
#include <wx/process.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>
#include <vector>

// The commands a process is started for (wbID_BUILD_PROJECT, ...).
#include "app/appmenuids.h"

class wxEventLoopBase;
class wxTextInputStreamEx;
class pmProject;
class wbOutputWindow;
class wbProcessRunner;


// A child process whose standard streams are read by polling.
class wbPipedProcessBase : public wxProcess
{
public:
    explicit wbPipedProcessBase(wxEvtHandler* parent) : wxProcess(parent, 1) {}
    // Reads what the process has written; true when anything was read.
    virtual bool HasInput() = 0;
};

// The process of a build, a run or a tool command. Deletes itself when it
// has ended.
class wbPipedProcess : public wbPipedProcessBase
{
public:
    wbPipedProcess(wbProcessRunner& runner, wxEvtHandler* parent, const wxString& command);
    ~wbPipedProcess() override;

    bool HasInput() override;
    void OnTerminate(int pid, int status) override;
    const wxString& GetCommand() const { return m_command; }

private:
    wxTextInputStreamEx* Reader(std::unique_ptr<wxTextInputStreamEx>& reader,
                                wxInputStream* stream);

    wbProcessRunner& m_runner;
    wxString m_command;
    std::unique_ptr<wxMBConv> m_conv;
    std::unique_ptr<wxTextInputStreamEx> m_outReader;
    std::unique_ptr<wxTextInputStreamEx> m_errReader;
};

// A program that Run Project started: its output is not read and nothing
// waits for it, but the runner knows it until it ends, so that Stop Current
// Task can end it. Deletes itself when the program has ended.
class wbStartedProgram : public wxProcess
{
public:
    explicit wbStartedProgram(wbProcessRunner* runner) : wxProcess(wxPROCESS_DEFAULT), m_runner(runner) {}
    void OnTerminate(int pid, int status) override;
    // The runner goes first: the program no longer reports to it.
    void ForgetRunner() { m_runner = nullptr; }

private:
    wbProcessRunner* m_runner;
};

// Something to do when a build has ended without errors.
class wbTask : public wxObject
{
public:
    enum { RUN_PROJECT = 1, BUILD_PROJECT = 2 };

    wbTask(const wxString& name, pmProject* project, int kind)
        : m_name(name), m_project(project), m_kind(kind)
    {
    }
    // Hands the task to the design module's build or run command.
    bool Run();

    const wxString& GetName() const { return m_name; }
    pmProject* GetProject() const { return m_project; }
    int GetKind() const { return m_kind; }

private:
    wxString m_name;
    pmProject* m_project;  // not owned
    int m_kind;
};

class wbTasks : public wxObject
{
public:
    void AddTask(wbTask* task) { m_tasks.emplace_back(task); }
    // Runs and removes the first task; false when there was none.
    bool RunNextTask();
    bool HasTasks() const { return !m_tasks.empty(); }
    size_t GetCount() const { return m_tasks.size(); }
    void Clear() { m_tasks.clear(); }

private:
    std::vector<std::unique_ptr<wbTask>> m_tasks;
};

// The application's process state: the one current process, the processes
// being polled, the polling timer, the task queue and the wait of a tool
// command that runs synchronously.
class wbProcessRunner : public wxEvtHandler
{
public:
    wbProcessRunner();
    ~wbProcessRunner() override;

    // Starts the command asynchronously; false when a process already runs
    // or the command could not be started ("Execution of '%s' failed.").
    bool StartProcess(const wxString& command, int commandId, const wxString& configurationName);
    // The same for words handed to the program as they are (no shell, no
    // splitting), started in the folder (empty: the program's own); the
    // command line is what the output window shows.
    // With an environment given, the child gets exactly that one (its PATH
    // also finds the program).
    bool StartProcess(const wxArrayString& argv, const wxString& command, const wxString& folder,
                      int commandId, const wxString& configurationName,
                      const wxEnvVariableHashMap* environment = nullptr);
    // True when there is no process or it was killed; false when the user
    // declined or the kill failed.
    bool StopProcess(bool ask);
    bool AddRunningProcess(wbPipedProcessBase* process);
    bool RemoveRunningProcess(wbPipedProcessBase* process);
    // A nested loop that waits for the current process; a time-out of 0
    // seconds waits for ever.
    bool SetProcessTimeout(wxEventLoopBase* loop, int seconds);
    // Starts a program that is not followed (Run Project): no output is
    // read and nothing waits for it, and it blocks no other command, but it
    // is ended by StopStartedPrograms. With an environment given, the
    // program gets exactly that one. False when it could not be started.
    bool StartProgram(const wxArrayString& argv, const wxString& folder,
                      const wxEnvVariableHashMap* environment = nullptr);
    // Whether a program started so still runs.
    bool HasStartedPrograms() const { return !m_programs.empty(); }
    // Ends every program started so (and what each started in turn); true
    // when there was none or all were ended.
    bool StopStartedPrograms();
    // Called by a started program as it ends.
    void ProgramEnded(wbStartedProgram* program);
    // The keyboard around a started program. The program's window takes it
    // from the designer's window that held it (a design's undocked frame,
    // say), and when the program ends the window manager hands it to a
    // window of its own choosing: on a busy machine, where the end comes
    // late, the main window. The designer's window that held it last takes
    // it back when another of the designer's frames is given it in the
    // moments after the end, unless the user has clicked or typed since.
    // The application's event filter reports each activation of a
    // top-level window and each click and key.
    void NoteActivation(wxTopLevelWindow* window);
    void NoteUserInput() { m_keyboardReturnDue = false; }
    // One read of every polled process; true when any of them had output.
    bool PollRunningProcesses();
    // The end of the current process: the summary, the output window and
    // the queued tasks.
    void OnProcessEnded();
    // Called by the process as it ends.
    void ProcessTerminated(wbPipedProcess* process);

    wbPipedProcess* GetCurrentProcess() const { return m_current; }
    int GetCommandId() const { return m_commandId; }
    const wxString& GetProcessConfigurationName() const { return m_configurationName; }
    pmProject* GetProcessProject() const { return m_project; }
    bool IsAborted() const { return m_aborted; }
    wbTasks& GetTasks() { return m_tasks; }
    bool IsPolling() const { return m_timer.IsRunning(); }

    // Shows the Output pane on its output page.
    void ShowOutputPage();
    // The output window: the project manager's, unless one is set.
    wbOutputWindow* GetOutputWindow() const;
    void SetOutputWindow(wbOutputWindow* window) { m_outputWindow = window; }
    // The character set of process output ("Message encoding"); empty is
    // the system's.
    void SetEncodingSource(std::function<wxString()> source) { m_encodingSource = source; }
    wxString GetMessageEncoding() const;
    // Seconds of local time; tests set their own clock.
    void SetClock(std::function<long()> clock) { m_clock = clock; }
    long Now() const;
    // Shows or hides the Output pane on the given page (KEEP_PAGE leaves
    // the page it shows).
    enum { KEEP_PAGE = -1 };
    void ShowOutputWindow(bool show, int page);

private:
    void OnTimer(wxTimerEvent& event);
    bool IsOutputWindowShown() const;

    std::vector<wbPipedProcessBase*> m_running;  // not owned
    std::vector<wbStartedProgram*> m_programs;   // not owned: they delete themselves
    // The designer's top-level window that was active last, and whether a
    // program's end (at that time) may still give it the keyboard back.
    wxWeakRef<wxTopLevelWindow> m_keyboardHolder;
    bool m_keyboardReturnDue = false;
    wxLongLong m_programEndTime = 0;
    wxTimer m_timer;
    wbPipedProcess* m_current = nullptr;
    long m_pid = 0;
    int m_commandId = 0;
    wxString m_configurationName;
    pmProject* m_project = nullptr;
    bool m_aborted = false;
    int m_errorCount = 0;
    wbTasks m_tasks;
    wxEventLoopBase* m_waitLoop = nullptr;
    int m_waitTimeout = 0;
    long m_waitStart = 0;
    wbOutputWindow* m_outputWindow = nullptr;
    std::function<wxString()> m_encodingSource;
    std::function<long()> m_clock;
};

// Whether a program can be started: a path names it directly (a relative
// one from the folder, when given), a bare name is looked up in PATH as the
// shell would.
// A search path given (":" separated) is used in place of PATH.
bool wbProgramExists(const wxString& program, const wxString& folder = wxString(),
                     const wxString& searchPath = wxString());

// Starts the program of the words as they are (no shell, no splitting).
long wbExecuteWords(const wxArrayString& argv, int flags, wxProcess* process,
                    const wxExecuteEnv* environment);

// "%d errors, %d warnings", singular where the count is one.
wxString wbFormatBuildSummary(int errors, int warnings);

// The application's runner; null when there is none.
wbProcessRunner* wbGetProcessRunner();

// The Debugger page of the Output pane: gdb run as a child process, its
// output shown as it comes in a console, and the lines typed there or made
// by the tool buttons written to its input.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <functional>

#include "app/buildandrun/processes.h"
#include "codeeditor/codeeditorctrl.h"

class wxBitmap;
class wxStyledTextEvent;
class wxUpdateUIEvent;
class wxBestToolBar;
class wbDebuggerWindow;

// The console: typing a line end hands the line to the window.
class wbDebuggerConsoleCtrl : public wbCodeEditorCtrl
{
public:
    wbDebuggerConsoleCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0);

    // Appends gdb's text, which is not the user's typing.
    void AppendProgramText(const wxString& text);

    void OnCharAdded(wxStyledTextEvent& event);

protected:
    // A console squeezed shorter than the toolkit's vertical scroll bar can
    // be (the page of a low pane at its least height, below the tool strip)
    // shows no scroll bar, which the toolkit could not lay out there; it
    // comes back with the room.
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    bool m_appending = false;
    // The least length of a vertical scroll bar.
    int m_scrollBarLength = 0;
};

// gdb's process: polled for output, written to from the pending input.
class wbDebuggerProcess : public wbPipedProcessBase
{
public:
    explicit wbDebuggerProcess(wbDebuggerWindow* window);

    bool HasInput() override;
    void OnTerminate(int pid, int status) override;

    // Added to what waits to be written at the next poll.
    void AddPendingInput(const wxString& text) { m_pendingInput += text; }
    // The window is going: the process reports to nobody from now on.
    void ForgetWindow() { m_window = nullptr; }

private:
    wxString Decode(std::string& bytes);

    wbDebuggerWindow* m_window;
    wxString m_pendingInput;
    // The end of a read that stops inside a character, kept for the next.
    std::string m_errBytes;
    std::string m_outBytes;
};

class wbDebuggerWindow : public wxPanel
{
public:
    enum
    {
        ID_QUIT = 104,
        ID_HELP = 114,
        ID_STEP = 101,
        ID_CONTINUE = 102,
        ID_NEXT = 103,
        ID_BREAKPOINT = 106,
        ID_BACKTRACE = 110,
        ID_RUN = 116,
        ID_FINISH = 117,
        ID_FIRST_TOOL = 100,
        ID_LAST_TOOL = 118
    };

    wbDebuggerWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0);
    ~wbDebuggerWindow() override;

    void CreateTools();
    void AddTool(int id, const wxBitmap& icon, const wxString& label, const wxString& command,
                 const wxString& prompt);
    wxString GetToolLabel(int id) const;
    wxString GetToolCommand(int id) const;
    wxString GetToolPrompt(int id) const;

    // Starts gdb on the program with the source folders; gdb gets the
    // environment and folder given (none: the designer's), the designer's
    // own stay as they are. The console shows the command line with each
    // argument quoted; the words themselves reach gdb as they are.
    bool StartDebugger(const wxString& executable, const wxArrayString& folders,
                       const wxExecuteEnv* environment = nullptr);
    // True when gdb does not run or was killed (its end is handled later).
    bool KillDebugger();
    bool IsRunning() const { return m_process != nullptr; }
    void ForgetProcess();

    void AppendOutput(const wxString& text, bool addLineEnd);
    bool SendCommand(const wxString& command, bool echo);
    bool SendToolCommand(int id);
    void SendUserLine(const wxString& text);

    void ClearConsole();
    int GetConsoleLineCount() const;
    wxString GetConsoleLine(int line) const;
    wxString GetCurrentLineText();

    long GetProcessId() const { return m_pid; }
    // What stops gdb: by default gdb's process group gets SIGKILL. The
    // answer is whether the signal went out.
    void SetKiller(std::function<bool(long pid)> killer) { m_killer = killer; }
    int GetInputStart() const { return m_inputStart; }
    wbDebuggerConsoleCtrl* GetConsole() const { return m_console; }
    wxBestToolBar* GetToolBar() const { return m_toolBar; }

private:
    void OnToolClicked(wxCommandEvent& event);
    void OnUpdateTool(wxUpdateUIEvent& event);
    int FindTool(int id) const;

    wxBestToolBar* m_toolBar = nullptr;
    wbDebuggerConsoleCtrl* m_console = nullptr;
    wbDebuggerProcess* m_process = nullptr;
    long m_pid = 0;
    std::function<bool(long pid)> m_killer;
    int m_inputStart = 0;
    wxArrayString m_labels;
    wxArrayString m_commands;
    wxArrayInt m_ids;
    wxArrayString m_prompts;
};

// The words that start gdb on the program with the source folders, and the
// line the console shows for them.
wxArrayString wbDebuggerCommandWords(const wxString& executable, const wxArrayString& folders);
wxString wbDebuggerCommandLine(const wxString& executable, const wxArrayString& folders);

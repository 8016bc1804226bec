/*
 * Runs gdb as a child process behind a console and a tool bar. StartDebugger launches it; typed
 * lines and tool clicks both end in SendCommand, which only queues text, and HasInput writes that
 * queue to gdb and brings gdb's output back through AppendOutput. m_inputStart marks where program
 * text ends and typing begins, so each append moves it. Window and process point at each other,
 * and whichever ends first clears the other's pointer: the destructor through ForgetWindow,
 * OnTerminate through ForgetProcess.
 */
#include "app/debug/debuggerwindow.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stc/stc.h>
#include <wx/txtstrm.h>

#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "widgets/besttoolbar.h"

namespace
{
// A tool's picture: a small coloured shape with the tool's letter, drawn
// once for each tool.
wxBitmap ToolIcon(const wxString& letter, const wxColour& colour, int height)
{
    wxBitmap bitmap(16, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(wxPen(colour.ChangeLightness(60)));
    dc.DrawRoundedRectangle(1, 1, 14, height - 2, 3);
    dc.SetTextForeground(*wxWHITE);
    wxFont font = wxFont(wxFontInfo(7).Bold());
    dc.SetFont(font);
    const wxSize extent = dc.GetTextExtent(letter);
    // Centres the letter: one 6 wide and 11 high in a bitmap of height 15 is drawn at x = 5 and y
    // = 2.
    dc.DrawText(letter, (16 - extent.x) / 2, (height - extent.y) / 2);
    // The bitmap has to leave the device context before it is returned, as a bitmap still selected
    // into one cannot be used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// Serves only the line shown to the user; the words gdb receives are never quoted.
wxString Quoted(const wxString& text)
{
    return wxT("\"") + text + wxT("\"");
}
}  // namespace

// Each argument is one array entry, so a folder named "my src" stays the single word
// --directory=my src. wbDebuggerCommandLine builds its text separately, so a change of the options
// here has to be made there too.
wxArrayString wbDebuggerCommandWords(const wxString& executable, const wxArrayString& folders)
{
    wxArrayString words;
    words.Add(wxT("gdb"));
    words.Add(wxT("-nw"));
    words.Add(executable);
    for (const wxString& folder : folders)
        words.Add(wxT("--directory=") + folder);
    return words;
}

wxString wbDebuggerCommandLine(const wxString& executable, const wxArrayString& folders)
{
    wxString line = wxT("gdb -nw ") + Quoted(executable);
    for (const wxString& folder : folders)
        line += wxT(" --directory=") + Quoted(folder);
    return line;
}

// wbDebuggerConsoleCtrl

wbDebuggerConsoleCtrl::wbDebuggerConsoleCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
    : wbCodeEditorCtrl(parent, id, wxT("Debugger"), pos, size, style)
{
    Bind(wxEVT_STC_CHARADDED, &wbDebuggerConsoleCtrl::OnCharAdded, this);
    // Measured on one made for the purpose, as the theme draws it.
    auto* bar = new wxScrollBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    m_scrollBarLength = bar->GetBestSize().y;
    bar->Destroy();
    // While the base constructor ran, this class's DoSetSize was not yet in reach, so the first
    // decision about the scroll bar is made here.
    SetUseVerticalScrollBar(GetSize().y >= m_scrollBarLength);
}

void wbDebuggerConsoleCtrl::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    // The base call comes first because the height passed in may be a default value; GetSize()
    // then gives the real one.
    wbCodeEditorCtrl::DoSetSize(x, y, width, height, sizeFlags);
    // Decided before the toolkit lays the console out at its new size.
    const bool room = GetSize().y >= m_scrollBarLength;
    if (room != GetUseVerticalScrollBar())
        SetUseVerticalScrollBar(room);
}

void wbDebuggerConsoleCtrl::AppendProgramText(const wxString& text)
{
    // The flag makes OnCharAdded ignore line ends that arrive with program text; without it gdb's
    // own output could be sent back to gdb as a command.
    m_appending = true;
    AppendText(text);
    m_appending = false;
}

void wbDebuggerConsoleCtrl::OnCharAdded(wxStyledTextEvent& event)
{
    event.Skip();
    if (m_appending || (event.GetKey() != '\n' && event.GetKey() != '\r'))
        return;
    auto* window = wxDynamicCast(GetParent(), wbDebuggerWindow);
    if (!window)
        return;
    // What was typed lies between the end of the last program text and the caret. With
    // m_inputStart at 10, typing "next" and a line feed puts the caret at 15, and the range 10 to
    // 15 is handed on. A caret at or before the start sends an empty line, which is still passed
    // on.
    const int start = window->GetInputStart();
    const int caret = GetCurrentPos();
    window->SendUserLine(caret > start ? GetTextRange(start, caret) : wxString());
}

// wbDebuggerProcess

wbDebuggerProcess::wbDebuggerProcess(wbDebuggerWindow* window)
    : wbPipedProcessBase(window), m_window(window)
{
    // Has to happen before the launch: it asks for the pipes whose streams HasInput reads and
    // writes.
    Redirect();
}

wxString wbDebuggerProcess::Decode(std::string& bytes)
{
    // A read may stop inside a character: up to three trailing bytes wait
    // for the rest, and only what no wait mends is read byte for byte.
    for (size_t keep = 0; keep <= 3 && keep < bytes.size(); ++keep)
    {
        // An empty string is how a failed conversion shows. In a UTF-8 locale the bytes of "ab"
        // followed by 0xC3 fail with keep at 0; with keep at 1 they give "ab", and 0xC3 stays in
        // the buffer to be joined with the next read.
        const size_t length = bytes.size() - keep;
        wxString text(bytes.data(), *wxConvCurrent, length);
        if (!text.empty())
        {
            bytes.erase(0, length);
            return text;
        }
    }
    // ISO 8859-1 has a character for each byte value, so this conversion does not fail and the
    // buffer ends up empty.
    wxString text(bytes.data(), wxConvISO8859_1, bytes.size());
    bytes.clear();
    return text;
}

// Does one poll: first the queued commands go out, then each stream is read once. The answer tells
// whether anything moved, which OnTerminate uses to know when it has drained everything.
bool wbDebuggerProcess::HasInput()
{
    bool any = false;
    if (!m_pendingInput.empty())
    {
        if (wxOutputStream* input = GetOutputStream())
        {
            wxTextOutputStream writer(*input, wxEOL_NATIVE, wxConvUTF8);
            writer.WriteString(m_pendingInput);
            writer.Flush();
        }
        // Cleared even when there is no stream to write to; otherwise each call would answer true
        // and the loop in OnTerminate would not end.
        m_pendingInput.clear();
        any = true;
    }
    auto readFrom = [this, &any](wxInputStream* stream, bool available, std::string& bytes) {
        if (!stream || !available)
            return;
        // One call takes at most 4095 bytes from a stream; longer output is fetched by the calls
        // that follow.
        char buffer[4095];
        stream->Read(buffer, sizeof buffer);
        const size_t count = stream->LastRead();
        if (count == 0)
            return;
        any = true;
        bytes.append(buffer, count);
        const wxString text = Decode(bytes);
        // Without a window the text is dropped, but its bytes have been consumed all the same, so
        // draining still comes to an end.
        if (m_window && !text.empty())
            m_window->AppendOutput(text, false);
    };
    // Each stream keeps its own leftover bytes. With one shared buffer, half a character from the
    // error stream would be joined to bytes of the normal output.
    readFrom(GetErrorStream(), IsErrorAvailable(), m_errBytes);
    readFrom(GetInputStream(), IsInputAvailable(), m_outBytes);
    return any;
}

void wbDebuggerProcess::OnTerminate(int, int)
{
    // gdb may have written its last lines just before it ended, so the streams are emptied before
    // the window forgets the process.
    while (HasInput())
    {
    }
    if (m_window)
        m_window->ForgetProcess();
    // The process object owns itself once it has been started. Nothing may use it after this,
    // which is why the window's pointer is cleared first.
    delete this;
}

// wbDebuggerWindow

wbDebuggerWindow::wbDebuggerWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxT("panel"))
{
    m_toolBar = new wxBestToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER | wxTB_NOALIGN);
    SetThemedNotebookBackground(m_toolBar);
    m_console = new wbDebuggerConsoleCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxBORDER_SUNKEN);
    m_console->SetWrapMode(wxSTC_WRAP_WORD);
    for (int margin = 0; margin < 3; ++margin)
        m_console->SetMarginWidth(margin, 0);
    CreateTools();
    // Realize() lays out the tools present at that moment, so CreateTools has to run before it.
    m_toolBar->Realize();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_toolBar, 0, wxEXPAND);
    sizer->Add(m_console, 1, wxEXPAND);
    SetSizer(sizer);

    // Both bindings cover a range of ids and not single tools: a new tool needs an id from 100 to
    // 118 to receive clicks and state updates.
    Bind(wxEVT_MENU, &wbDebuggerWindow::OnToolClicked, this, ID_FIRST_TOOL, ID_LAST_TOOL);
    Bind(wxEVT_UPDATE_UI, &wbDebuggerWindow::OnUpdateTool, this, ID_FIRST_TOOL, ID_LAST_TOOL);
}

wbDebuggerWindow::~wbDebuggerWindow()
{
    // gdb does not outlive its window, and never reports to it again.
    if (m_process)
    {
        // Comes before the kill, because the end of gdb may be reported when this window no longer
        // exists, and OnTerminate would then call into it. The process object is not deleted here;
        // OnTerminate does that.
        m_process->ForgetWindow();
        KillDebugger();
        // Once the window is forgotten OnTerminate no longer calls ForgetProcess, so the runner's
        // list has to be put right here.
        if (wbProcessRunner* runner = wbGetProcessRunner())
            runner->RemoveRunningProcess(m_process);
        m_process = nullptr;
    }
}

void wbDebuggerWindow::CreateTools()
{
    // One row for each tool. An empty prompt sends the command as it stands; only Breakpoint asks
    // for an argument first.
    struct Tool
    {
        int id;
        const wxChar* letter;
        wxColour colour;
        const wxChar* label;
        const wxChar* command;
        wxString prompt;
    } const tools[] = {
        {ID_BREAKPOINT, wxT("B"), wxColour(200, 30, 30), wxT("Breakpoint"), wxT("break"),
         _("Please enter <function> or <sourcefile>:<line>")},
        {ID_RUN, wxT("R"), wxColour(30, 140, 40), wxT("Run"), wxT("run"), wxString()},
        {ID_CONTINUE, wxT("C"), wxColour(30, 110, 170), wxT("Continue"), wxT("continue"), wxString()},
        {ID_STEP, wxT("S"), wxColour(120, 70, 160), wxT("Step"), wxT("step"), wxString()},
        {ID_NEXT, wxT("N"), wxColour(150, 90, 30), wxT("Next"), wxT("next"), wxString()},
        {ID_FINISH, wxT("F"), wxColour(20, 130, 130), wxT("Finish"), wxT("finish"), wxString()},
        {ID_BACKTRACE, wxT("T"), wxColour(90, 90, 90), wxT("Backtrace"), wxT("backtrace"), wxString()},
        {ID_QUIT, wxT("Q"), wxColour(160, 20, 90), wxT("Quit"), wxT("quit"), wxString()},
        {ID_HELP, wxT("?"), wxColour(40, 60, 180), wxT("Help"), wxT("help"), wxString()},
    };
    for (const Tool& tool : tools)
        AddTool(tool.id, ToolIcon(tool.letter, tool.colour, tool.id == ID_HELP ? 16 : 15), tool.label,
                tool.command, tool.prompt);
}

void wbDebuggerWindow::AddTool(int id, const wxBitmap& icon, const wxString& label,
                               const wxString& command, const wxString& prompt)
{
    // The four arrays run in parallel: the same index describes one tool in each of them, so they
    // must grow together.
    m_labels.Add(label);
    m_commands.Add(command);
    m_ids.Add(id);
    m_prompts.Add(prompt);
    m_toolBar->AddTool(id, wxEmptyString, icon, label, wxITEM_NORMAL);
}

int wbDebuggerWindow::FindTool(int id) const
{
    // The result is an index into the parallel arrays, not a position in the tool bar. For an
    // unknown id the three getters turn wxNOT_FOUND into an empty string.
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id)
            return int(i);
    return wxNOT_FOUND;
}

wxString wbDebuggerWindow::GetToolLabel(int id) const
{
    const int index = FindTool(id);
    return index == wxNOT_FOUND ? wxString() : m_labels[index];
}

wxString wbDebuggerWindow::GetToolCommand(int id) const
{
    const int index = FindTool(id);
    return index == wxNOT_FOUND ? wxString() : m_commands[index];
}

wxString wbDebuggerWindow::GetToolPrompt(int id) const
{
    const int index = FindTool(id);
    return index == wxNOT_FOUND ? wxString() : m_prompts[index];
}

bool wbDebuggerWindow::StartDebugger(const wxString& executable, const wxArrayString& folders,
                                     const wxExecuteEnv* environment)
{
    // A call while gdb runs never starts a second one: it clears the console, tries to stop the
    // running gdb and answers false. A new start takes another call once the old process is gone.
    if (m_process)
    {
        ClearConsole();
        const bool killed = KillDebugger();
        if (!killed || m_process)
            AskUser(_("Sorry, could not stop the debugger. Please stop it manually."), wxT("Formwrighter"),
                    wxOK | wxICON_WARNING, this);
        return false;
    }
    // The words go to gdb as they are, so no blank or quote in a path can
    // split or add an argument; the console shows them quoted.
    const wxString line = wbDebuggerCommandLine(executable, folders);
    // Written before the launch, so it stands ahead of gdb's first output and remains visible when
    // the launch fails.
    AppendOutput(line, true);
    wxString searchPath;
    if (environment)
    {
        // gdb is looked for on the PATH of the environment it will get, which may differ from the
        // designer's. Without an environment or a PATH entry the search path stays empty.
        auto found = environment->env.find(wxT("PATH"));
        if (found != environment->env.end())
            searchPath = found->second;
    }
    auto* process = new wbDebuggerProcess(this);
    // An asynchronous start answers a process id even for a program that
    // is not there, so gdb is looked up first.
    long pid = 0;
    if (wbProgramExists(wxT("gdb"), wxString(), searchPath))
        pid = wbExecuteWords(wbDebuggerCommandWords(executable, folders),
                             wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER, process, environment);
    // pid is still 0 when gdb was not found, so a missing program and a failed launch both end
    // here. A process that never started gets no OnTerminate call, so it has to be deleted by
    // hand.
    if (pid <= 0)
    {
        wxLogError(_("Execution of '%s' failed. gdb may not be installed."), line);
        delete process;
        return false;
    }
    // Set only after a successful launch, so IsRunning(), and with it the tool buttons, never
    // reports a gdb that did not start.
    m_process = process;
    m_pid = pid;
    if (wbProcessRunner* runner = wbGetProcessRunner())
        runner->AddRunningProcess(process);
    return true;
}

bool wbDebuggerWindow::KillDebugger()
{
    if (!m_process)
        return true;
    // A killer that was set replaces the signals below entirely, and its answer becomes the
    // result. Either way m_process stays set until OnTerminate arrives.
    if (m_killer)
        return m_killer(m_pid);
    // gdb leads a group of its own, so the program it debugs goes with it.
    if (wxProcess::Kill(m_pid, wxSIGKILL, wxKILL_CHILDREN) == wxKILL_OK)
        return true;
    // If the group could not be signalled, gdb alone is tried.
    return wxProcess::Kill(m_pid, wxSIGKILL) == wxKILL_OK;
}

void wbDebuggerWindow::ForgetProcess()
{
    if (wbProcessRunner* runner = wbGetProcessRunner())
        if (m_process)
            runner->RemoveRunningProcess(m_process);
    // m_pid keeps its old value, so IsRunning() and not the process id tells whether gdb is alive.
    m_process = nullptr;
}

void wbDebuggerWindow::AppendOutput(const wxString& text, bool addLineEnd)
{
    m_console->AppendProgramText(addLineEnd ? text + wxT("\n") : text);
    const int end = m_console->GetLength();
    m_console->SetSelectionStart(end);
    m_console->SetCurrentPos(end);
    m_console->EnsureCaretVisible();
    // Everything up to here now counts as program text; the next typed line is read from this
    // position.
    m_inputStart = end;
}

bool wbDebuggerWindow::SendCommand(const wxString& command, bool echo)
{
    // True means the command was queued, not that gdb has received it: HasInput writes it at a
    // later poll.
    if (!m_process || !m_process->GetOutputStream())
        return false;
    if (echo)
        AppendOutput(command, true);
    // Two commands given within one poll both reach gdb, in order.
    m_process->AddPendingInput(command + wxT("\n"));
    return true;
}

bool wbDebuggerWindow::SendToolCommand(int id)
{
    if (!m_process)
        return false;
    wxString command = GetToolCommand(id);
    const wxString prompt = GetToolPrompt(id);
    if (!prompt.empty())
    {
        // The answer "main" turns the command into "break main"; an empty answer sends "break"
        // alone.
        const wxString answer =
            AskUserForText(prompt, GetToolLabel(id) + wxT(" ") + _("command"), wxEmptyString, this);
        if (!answer.empty())
            command += wxT(" ") + answer;
    }
    return SendCommand(command, true);
}

void wbDebuggerWindow::SendUserLine(const wxString& text)
{
    // Reduces the text to the bare command: "(gdb) next" with a line end loses the five characters
    // of the prompt, then the line end, then the blanks around it, and "next" is sent.
    wxString line = text;
    const int prompt = line.Find(wxT("(gdb)"));
    if (prompt != wxNOT_FOUND)
        line = line.Mid(prompt + 5);
    line = line.BeforeFirst(wxT('\n')).BeforeFirst(wxT('\r'));
    line.Trim(true).Trim(false);
    // The typing is in the console already; what gdb answers follows it.
    SendCommand(line, false);
    // Moves past the line just sent, so the next line end does not send it again when gdb has
    // printed nothing in between.
    m_inputStart = m_console->GetLength();
}

void wbDebuggerWindow::ClearConsole()
{
    m_console->ClearOutputText();
    // Has to go back to 0 together with the text, or the next typed line would be measured from a
    // position beyond the end of the console.
    m_inputStart = 0;
}

int wbDebuggerWindow::GetConsoleLineCount() const
{
    return m_console->GetLineCount();
}

wxString wbDebuggerWindow::GetConsoleLine(int line) const
{
    return m_console->GetLine(line);
}

wxString wbDebuggerWindow::GetCurrentLineText()
{
    return m_console->GetCurrentLineText();
}

void wbDebuggerWindow::OnToolClicked(wxCommandEvent& event)
{
    SendToolCommand(event.GetId());
}

void wbDebuggerWindow::OnUpdateTool(wxUpdateUIEvent& event)
{
    event.Enable(IsRunning());
}

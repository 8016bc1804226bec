// Helpers for tests that use real windows under the virtual display.
#pragma once

#include <wx/gdicmn.h>
#include <wx/modalhook.h>

#include <functional>
#include <string>
#include <vector>

class wxFrame;
class wxImage;
class wxToolBar;
class wxWindow;

namespace fwtest
{

// A frame for a test's windows, destroyed with them when the test ends.
struct TestFrame
{
    explicit TestFrame(const wxSize& size = wxSize(400, 300));
    // Takes over a frame made elsewhere (one of the framework's own, say).
    explicit TestFrame(wxFrame* adopted) : frame(adopted) {}
    ~TestFrame();
    TestFrame(const TestFrame&) = delete;
    TestFrame& operator=(const TestFrame&) = delete;

    wxFrame* frame;
};

// Dispatches pending toolkit events until the condition holds or the time
// runs out; returns the condition's last value. The time is stretched as
// WaitLimit stretches it (support/timelimit.h) under a slower build.
bool RunEventsUntil(const std::function<bool()>& condition, int timeoutMs);

// Dispatches pending toolkit events for about the given time.
void RunEventsFor(int milliseconds);

// With FW_TEST_WAITS naming a file, appends a line to it: the kind of the
// wait ("for" a fixed time, "until" a condition, "xdo" an input program)
// and its milliseconds. The sums tell a session's pauses from its work.
void LogWait(const char* kind, long milliseconds);

// The state the window's routing of update events gives a command's item:
// "enabled", "disabled" or "untouched" (nothing set it).
std::string CommandState(wxWindow* window, int id);

// Sends a menu command through the window's routing, as a click would.
void SendMenuCommand(wxWindow* window, int id);

// The screen point at the middle of the tool bar's tool; wxDefaultPosition
// when the tool is not shown.
wxPoint ToolScreenPoint(wxToolBar* toolBar, int id);
// Clicks the tool with the real pointer; false when it is not shown.
bool ClickTool(wxToolBar* toolBar, int id);

// The window's client area as it paints itself, children included, drawn
// off the screen: windows of other test programs on the shared display
// cannot cover it. Pixels nothing painted are white. Toolkit events are
// dispatched first, until the window is laid out on the screen.
wxImage RenderClientArea(wxWindow* window);

// Answers every modal dialog instead of a user while it lives: the callback
// sees the dialog (it may change its data) and returns the id the dialog
// ends with (wxID_OK, wxID_CANCEL, ...). Counts the dialogs it answered.
class ModalDialogAnswerer : public wxModalDialogHook
{
public:
    explicit ModalDialogAnswerer(std::function<int(wxDialog*)> answer);
    ~ModalDialogAnswerer() override;

    int Count() const { return m_count; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::function<int(wxDialog*)> m_answer;
    int m_count = 0;
};

// Plays the steps inside the dialog's next modal loop, as a user would, one
// every few milliseconds, so that what a step posts (a button press) is
// handled before the next step runs. A dialog still open when the time is
// up is cancelled: a test that goes wrong fails instead of hanging. Call it
// just before ShowModal (or RunWizard).
void PlayInModalLoop(wxDialog* dialog, std::vector<std::function<void()>> steps, int timeoutMs = 30000);
// While it lives, plays steps inside the own loop of every modal dialog
// that is shown (PlayInModalLoop with the steps made for that dialog), so
// that a dialog a command makes for itself can be used as a user would.
class PlayNextDialog : public wxModalDialogHook
{
public:
    explicit PlayNextDialog(std::function<std::vector<std::function<void()>>(wxDialog*)> steps);
    ~PlayNextDialog() override;
    int Shown() const { return m_shown; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    std::function<std::vector<std::function<void()>>(wxDialog*)> m_steps;
    int m_shown = 0;
};

// Posts the press of the dialog's button with the id, as a click would.
void PostButtonClick(wxWindow* dialog, int id);

}  // namespace fwtest

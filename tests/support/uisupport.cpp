#include "support/uisupport.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "support/timelimit.h"

namespace fwtest
{

TestFrame::TestFrame(const wxSize& size)
    : frame(new wxFrame(nullptr, wxID_ANY, "Test", wxPoint(20, 20), size))
{
}

TestFrame::~TestFrame()
{
    frame->Destroy();
}

void LogWait(const char* kind, long milliseconds)
{
    // FW_TEST_WAITS names a file that gets a line a wait: its kind and how
    // long it took, so that a session's pauses can be summed up.
    static const char* const log = std::getenv("FW_TEST_WAITS");
    if (!log || !*log)
        return;
    if (FILE* file = std::fopen(log, "a"))
    {
        std::fprintf(file, "%s %ld\n", kind, milliseconds);
        std::fclose(file);
    }
}

namespace
{
bool DispatchUntil(const std::function<bool()>& condition, int timeoutMs, const char* kind)
{
    wxStopWatch watch;
    bool met = true;
    while (!condition())
    {
        if (watch.Time() >= timeoutMs)
        {
            met = condition();
            break;
        }
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    LogWait(kind, watch.Time());
    return met;
}
}  // namespace

bool RunEventsUntil(const std::function<bool()>& condition, int timeoutMs)
{
    return DispatchUntil(condition, WaitLimit(timeoutMs), "until");
}

void RunEventsFor(int milliseconds)
{
    DispatchUntil([] { return false; }, milliseconds, "for");
}

std::string CommandState(wxWindow* window, int id)
{
    wxUpdateUIEvent event(id);
    event.SetEventObject(window);
    // Through the handler, where the frame's own routing of events is public.
    static_cast<wxEvtHandler*>(window)->ProcessEvent(event);
    if (!event.GetSetEnabled())
        return "untouched";
    return event.GetEnabled() ? "enabled" : "disabled";
}

void SendMenuCommand(wxWindow* window, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(window);
    // Through the handler, where the frame's own routing of events is public.
    static_cast<wxEvtHandler*>(window)->ProcessEvent(event);
}

bool ClickTool(wxToolBar* toolBar, int id)
{
    const wxPoint at = ToolScreenPoint(toolBar, id);
    if (at == wxDefaultPosition)
        return false;
    wxUIActionSimulator user;
    user.MouseMove(at);
    RunEventsFor(50);
    user.MouseClick();
    RunEventsFor(50);
    return true;
}

ModalDialogAnswerer::ModalDialogAnswerer(std::function<int(wxDialog*)> answer)
    : m_answer(std::move(answer))
{
    Register();
}

ModalDialogAnswerer::~ModalDialogAnswerer()
{
    Unregister();
}

int ModalDialogAnswerer::Enter(wxDialog* dialog)
{
    ++m_count;
    return m_answer(dialog);
}

void ModalDialogAnswerer::Exit(wxDialog*)
{
}

namespace
{
class ModalScript : public wxTimer
{
public:
    ModalScript(wxDialog* dialog, std::vector<std::function<void()>> steps, int timeoutMs)
        : m_dialog(dialog), m_steps(std::move(steps)), m_timeout(timeoutMs)
    {
        Start(40);
    }

    void Notify() override
    {
        if (m_dialog && m_dialog->IsModal())
        {
            m_started = true;
            // What the last step posted is handled first.
            if (wxTheApp->HasPendingEvents())
                return;
            if (m_next < m_steps.size())
            {
                m_steps[m_next++]();
                return;
            }
            if (m_watch.Time() < m_timeout)
                return;
            m_dialog->EndModal(wxID_CANCEL);
        }
        else if (m_dialog && !m_started && m_watch.Time() < m_timeout)
            return;
        Stop();
        wxTheApp->CallAfter([this] { delete this; });
    }

private:
    wxWeakRef<wxDialog> m_dialog;
    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
    bool m_started = false;
    int m_timeout;
    wxStopWatch m_watch;
};
}  // namespace

void PlayInModalLoop(wxDialog* dialog, std::vector<std::function<void()>> steps, int timeoutMs)
{
    new ModalScript(dialog, std::move(steps), timeoutMs);
}

PlayNextDialog::PlayNextDialog(std::function<std::vector<std::function<void()>>(wxDialog*)> steps)
    : m_steps(std::move(steps))
{
    Register();
}

PlayNextDialog::~PlayNextDialog()
{
    Unregister();
}

int PlayNextDialog::Enter(wxDialog* dialog)
{
    ++m_shown;
    PlayInModalLoop(dialog, m_steps(dialog));
    return wxID_NONE;
}

void PostButtonClick(wxWindow* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    if (!button)
        return;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    wxPostEvent(button, click);
}

namespace
{
// The toolkit draws with these libraries; no development headers for them
// are installed, so the few calls needed are looked up in the process.
template <class F>
F Lookup(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}
}  // namespace

wxPoint ToolScreenPoint(wxToolBar* toolBar, int id)
{
    // The toolkit cannot tell which tool lies at a point, but each tool is
    // an item of the native tool bar at the tool's position.
    using NthItem = void* (*)(void*, int);
    using Translate = int (*)(void*, void*, int, int, int*, int*);
    using Extent = int (*)(void*);
    const auto nthItem = Lookup<NthItem>("gtk_toolbar_get_nth_item");
    const auto translate = Lookup<Translate>("gtk_widget_translate_coordinates");
    const auto width = Lookup<Extent>("gtk_widget_get_allocated_width");
    const auto height = Lookup<Extent>("gtk_widget_get_allocated_height");
    if (!toolBar || !nthItem || !translate || !width || !height)
        return wxDefaultPosition;
    const int pos = toolBar->GetToolPos(id);
    void* bar = toolBar->GTKGetToolbar();
    void* item = pos >= 0 && bar ? nthItem(bar, pos) : nullptr;
    int x = 0, y = 0;
    const int translated = item ? translate(item, toolBar->GetHandle(), 0, 0, &x, &y) : 0;
    if (!item || !translated || width(item) <= 1 || height(item) <= 1)
        return wxDefaultPosition;
    return toolBar->GetScreenPosition() + wxPoint(x + width(item) / 2, y + height(item) / 2);
}

wxImage RenderClientArea(wxWindow* window)
{
    using CreateSurface = void* (*)(int, int, int);
    using CreateContext = void* (*)(void*);
    using Draw = void (*)(void*, void*);
    using Release = void (*)(void*);
    using Data = unsigned char* (*)(void*);
    using Stride = int (*)(void*);
    const auto createSurface = Lookup<CreateSurface>("cairo_image_surface_create");
    const auto createContext = Lookup<CreateContext>("cairo_create");
    const auto draw = Lookup<Draw>("gtk_widget_draw");
    const auto flush = Lookup<Release>("cairo_surface_flush");
    const auto data = Lookup<Data>("cairo_image_surface_get_data");
    const auto stride = Lookup<Stride>("cairo_image_surface_get_stride");
    const auto destroyContext = Lookup<Release>("cairo_destroy");
    const auto destroySurface = Lookup<Release>("cairo_surface_destroy");
    const wxSize size = window ? window->GetClientSize() : wxSize();
    // The client area's widget: a top-level window's own widget also holds
    // its decorations.
    void* widget = window ? window->m_wxwindow : nullptr;
    if (!createSurface || !createContext || !draw || !flush || !data || !stride || !destroyContext ||
        !destroySurface || !widget || size.x <= 0 || size.y <= 0)
        return wxImage();
    // The toolkit lays a newly shown window out at its next frame; drawn
    // before that, it draws nothing.
    RunEventsUntil([window] { return window->IsShownOnScreen(); }, 2000);
    RunEventsFor(100);
    const int kFormatARGB32 = 0;
    void* surface = createSurface(kFormatARGB32, size.x, size.y);
    void* context = createContext(surface);
    draw(widget, context);
    flush(surface);
    wxImage image(size.x, size.y);
    const unsigned char* pixels = data(surface);
    const int rowBytes = stride(surface);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            // Premultiplied, blue first in memory; composed over white.
            const unsigned char* p = pixels + y * rowBytes + x * 4;
            const int blank = 255 - p[3];
            image.SetRGB(x, y, p[2] + blank, p[1] + blank, p[0] + blank);
        }
    destroyContext(context);
    destroySurface(surface);
    return image;
}

}  // namespace fwtest

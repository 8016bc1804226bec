#include "xinput.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/weakref.h>
#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/window.h>
#include <wx/stopwatch.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/uisupport.h"

namespace fwtest
{
bool XDo(const wxString& arguments)
{
    const std::string command = "xdotool " + std::string(arguments.utf8_str());
    wxStopWatch watch;
    const bool done = std::system(command.c_str()) == 0;
    LogWait("xdo", watch.Time());
    return done;
}

wxString XQuote(const wxString& text)
{
    wxString quoted = text;
    quoted.Replace(wxT("'"), wxT("'\\''"));
    return wxT("'") + quoted + wxT("'");
}

namespace
{
// A round trip to the X server on the toolkit's own connection: every event
// the server made before it is then in the toolkit's queue. No development
// headers of the toolkit's libraries are installed, so the calls are looked
// up in the process.
void SyncToolkitDisplay()
{
    using DefaultDisplay = void* (*)();
    using Sync = void (*)(void*);
    static const auto display = reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (display && sync)
        if (void* shown = display())
            sync(shown);
}
}  // namespace

void XSettle(int floorMs, int limitMs)
{
    // xdotool has ended, and an X client's end waits for the server to
    // carry out its requests: the input is made. Two quiet rounds in a row,
    // each after a round trip, since handling the input may make the server
    // send more (a window mapped, the focus moved).
    wxStopWatch watch;
    int quiet = 0;
    while (watch.Time() < limitMs)
    {
        SyncToolkitDisplay();
        wxTheApp->Yield(true);
        if (wxTheApp->Pending())
            quiet = 0;
        else if (++quiet >= 2 && watch.Time() >= floorMs)
            break;
        wxMilliSleep(2);
    }
    LogWait("settle", watch.Time());
}

void XMove(wxWindow* window, const wxPoint& point)
{
    const wxPoint screen = window->ClientToScreen(point);
    XDo(wxString::Format(wxT("mousemove %d %d"), screen.x, screen.y));
    XSettle(0, 150);
}

void XKeys(wxWindow* window, const wxString& keys)
{
    if (window)
        XMove(window, wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2));
    XDo(wxT("key --delay ") + XKeyDelay(keys) + wxT(" ") + keys);
    XSettle(50, 300);
}

wxString XKeyDelay(const wxString& keys)
{
    // Between the keys of a sequence the program takes its time to act on
    // each (a menu opening); a single chord is over when it is pressed.
    return keys.Contains(wxT(" ")) ? wxT("80") : wxT("12");
}

wxString MenuMnemonicOf(const wxString& label)
{
    for (size_t i = 0; i + 1 < label.size(); ++i)
        if (label[i] == '&')
        {
            if (label[i + 1] != '&')
                return wxString(label[i + 1]).Lower();
            ++i;
        }
    return wxString();
}

namespace
{

// The items of the frame's menu that underline the letter, in menu order;
// the menu is the one whose title underlines the menu's letter.
std::vector<int> ItemsUnderlining(wxFrame* frame, const wxString& menuKey, const wxString& itemKey)
{
    std::vector<int> ids;
    wxMenuBar* bar = frame->GetMenuBar();
    if (!bar)
        return ids;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
    {
        if (MenuMnemonicOf(bar->GetMenuLabel(i)) != menuKey.Lower())
            continue;
        for (wxMenuItem* item : bar->GetMenu(i)->GetMenuItems())
            if (!item->IsSeparator() && MenuMnemonicOf(item->GetItemLabel()) == itemKey.Lower())
                ids.push_back(item->GetId());
        break;
    }
    return ids;
}
}  // namespace

namespace
{
// Opens the menu by its letter and picks its item of the letter; where
// items share the letter, the one of the wanted identifier (the first when
// wxID_ANY).
bool PickMenuItem(wxFrame* frame, const wxString& menuKey, const wxString& itemKey, int wantedId)
{
    const std::vector<int> sharing = itemKey.length() == 1 ? ItemsUnderlining(frame, menuKey, itemKey)
                                                           : std::vector<int>();
    bool open = false;
    int highlighted = wxID_NONE;
    auto opened = [&open](wxMenuEvent& event) {
        open = true;
        event.Skip();
    };
    auto closed = [&open](wxMenuEvent& event) {
        open = false;
        event.Skip();
    };
    auto highlight = [&highlighted](wxMenuEvent& event) {
        highlighted = event.GetMenuId();
        event.Skip();
    };
    // The command may close the frame (Dock Window does).
    wxWeakRef<wxFrame> alive(frame);
    frame->Bind(wxEVT_MENU_OPEN, opened);
    frame->Bind(wxEVT_MENU_CLOSE, closed);
    frame->Bind(wxEVT_MENU_HIGHLIGHT, highlight);
    for (int attempt = 0; attempt < 3 && !open && alive; ++attempt)
    {
        // The pointer rests at the top of the frame, below its menu bar:
        // a window the designer runs may stand over the frame's middle.
        XMove(frame, wxPoint(frame->GetClientSize().x / 2, 5));
        XDo(wxT("key --delay ") + XKeyDelay(menuKey) + wxT(" alt+") + menuKey);
        RunEventsUntil([&open] { return open; }, 1500);
    }
    bool picked = false;
    if (open && alive)
    {
        XSettle(50, 200);
        if (sharing.size() > 1)
        {
            // Each press moves the highlight to the next item of the
            // letter.
            const int wanted = wantedId == wxID_ANY ? sharing.front() : wantedId;
            for (size_t press = 0; press <= sharing.size() && highlighted != wanted && open && alive; ++press)
            {
                XDo(wxT("key ") + itemKey);
                RunEventsUntil([&] { return highlighted == wanted || !open || !alive; }, 1000);
            }
            if (open && alive && highlighted == wanted)
                XDo(wxT("key Return"));
        }
        else if (itemKey.empty())
        {
            // An item that underlines no letter is reached by the arrow
            // keys, as a user goes down the menu.
            for (int press = 0; press < 64 && highlighted != wantedId && open && alive; ++press)
            {
                XDo(wxT("key Down"));
                RunEventsUntil([&] { return highlighted == wantedId || !open || !alive; }, 500);
            }
            if (open && alive && highlighted == wantedId)
                XDo(wxT("key Return"));
        }
        else
            XDo(wxT("key ") + itemKey);
        picked = RunEventsUntil([&open, &alive] { return !open || !alive; }, 2000);
        // A menu left open would take the keys meant for what follows.
        if (!picked && alive)
            XDo(wxT("key Escape"));
    }
    if (alive)
    {
        frame->Unbind(wxEVT_MENU_OPEN, opened);
        frame->Unbind(wxEVT_MENU_CLOSE, closed);
        frame->Unbind(wxEVT_MENU_HIGHLIGHT, highlight);
    }
    return picked;
}

}  // namespace

bool XPickMenu(wxFrame* frame, const wxString& menuKey, const wxString& itemKey)
{
    return PickMenuItem(frame, menuKey, itemKey, wxID_ANY);
}

bool XPickMenuItem(wxFrame* frame, const wxString& menuKey, wxMenuItem* item)
{
    return PickMenuItem(frame, menuKey, MenuMnemonicOf(item->GetItemLabel()), item->GetId());
}

void XType(const wxString& text)
{
    XDo(wxT("type --delay 40 ") + XQuote(text));
    XSettle(50, 200);
}

bool XClick(wxWindow* window, const std::function<bool()>& arrived, wxPoint point)
{
    if (point == wxDefaultPosition)
        point = wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
    for (int attempt = 0; attempt < 3 && !arrived(); ++attempt)
    {
        XMove(window, point);
        XDo(wxT("click 1"));
        RunEventsUntil(arrived, 2500);
    }
    return arrived();
}
}  // namespace fwtest

namespace
{
// The X side of the program's windows, on a connection of its own: the
// stacking and the focus are the server's, whoever asks.
Display* XServer()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// The X window the toolkit draws the top-level window in; no development
// headers of the toolkit's libraries are installed, so their two calls are
// looked up in the process.
Window XWindowOf(wxWindow* window)
{
    using WindowOf = void* (*)(void*);
    using IdOf = unsigned long (*)(void*);
    static const auto windowOf = reinterpret_cast<WindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto idOf = reinterpret_cast<IdOf>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
    void* drawn = top && top->GetHandle() && windowOf ? windowOf(top->GetHandle()) : nullptr;
    return drawn && idOf ? idOf(drawn) : 0;
}

// The window's ancestor among the root window's children: the window
// itself without a window manager, the frame around it with one.
Window XRootChild(Display* display, Window window)
{
    while (window)
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root || !parent)
            return window;
        window = parent;
    }
    return 0;
}

// The program's top-level window drawn in the X window or in a child of it.
wxWindow* XProgramWindow(Display* display, Window window)
{
    const Window top = XRootChild(display, window);
    if (!top)
        return nullptr;
    for (wxWindow* each : wxTopLevelWindows)
        if (each->IsShown() && XRootChild(display, XWindowOf(each)) == top)
            return each;
    return nullptr;
}
}  // namespace

namespace fwtest
{
bool XStackedAbove(wxWindow* upper, wxWindow* lower)
{
    Display* display = XServer();
    if (!display)
        return false;
    XSync(display, False);
    const Window over = XRootChild(display, XWindowOf(upper));
    const Window under = XRootChild(display, XWindowOf(lower));
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!over || !under || !XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    // The root's children come bottom first.
    int overAt = -1, underAt = -1;
    for (unsigned i = 0; i < count; ++i)
    {
        if (children[i] == over)
            overAt = int(i);
        if (children[i] == under)
            underAt = int(i);
    }
    if (children)
        XFree(children);
    return overAt >= 0 && underAt >= 0 && overAt > underAt;
}

wxWindow* XKeyboardWindow()
{
    Display* display = XServer();
    if (!display)
        return nullptr;
    XSync(display, False);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // The keys go to the window under the pointer while the focus follows
    // it, and while the focus is the root window, of which every window is
    // a child.
    if (focus == PointerRoot || focus == DefaultRootWindow(display))
    {
        Window root = 0, child = 0;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &wx, &wy, &mask))
            return nullptr;
        focus = child;
    }
    return focus == None ? nullptr : XProgramWindow(display, focus);
}

wxWindow* XActiveWindow()
{
    Display* display = XServer();
    if (!display)
        return nullptr;
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
    if (active == None)
        return nullptr;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    wxWindow* found = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), active, 0, 1, False, XA_WINDOW, &type, &format,
                           &items, &after, &data) == Success &&
        data && items == 1 && format == 32)
        found = XProgramWindow(display, Window(*reinterpret_cast<unsigned long*>(data)));
    if (data)
        XFree(data);
    return found;
}

void XHandKeyboardTo(wxWindow* window)
{
    Display* display = XServer();
    const Window target = XWindowOf(window);
    if (!display || !target)
        return;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const bool managed = check != None &&
                         XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                            &format, &items, &after, &data) == Success &&
                         data && items == 1;
    if (data)
        XFree(data);
    if (managed)
    {
        // As a pager asks: the window manager obeys without weighing times.
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = target;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
    }
    else
        XSetInputFocus(display, target, RevertToParent, CurrentTime);
    XSync(display, False);
}

wxString XWindowName(wxWindow* window)
{
    auto* top = wxDynamicCast(window, wxTopLevelWindow);
    if (!window)
        return wxT("none");
    // An undocked frame may bear the main window's title.
    return wxT("\"") + (top ? top->GetTitle() : window->GetName()) + wxT("\"") +
           (window == wxTheApp->GetTopWindow() ? wxT(" (the main window)") : wxT(""));
}
}  // namespace fwtest

// A clipboard manager for the tests, as desktops run one: when a program
// that ends asks for its clipboard to be kept (the freedesktop.org
// clipboard manager protocol: a conversion of CLIPBOARD_MANAGER to
// SAVE_TARGETS), it fetches the clipboard's text and then serves it itself,
// so that the text can be pasted after the program has gone.
//
//   clipboardkeeper READYFILE SECONDS
//
// READYFILE is written once the manager's selection is held, READYFILE.kept
// once the kept text is served after its program has gone; the keeper ends
// by itself after SECONDS.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace
{
Display* g_display;
Window g_window;
Atom g_clipboard, g_manager, g_saveTargets, g_targets, g_utf8, g_property, g_atomPair;
std::string g_text;
bool g_haveText = false;

void Reply(const XSelectionRequestEvent& request, Atom property)
{
    XEvent notify = {};
    notify.xselection.type = SelectionNotify;
    notify.xselection.requestor = request.requestor;
    notify.xselection.selection = request.selection;
    notify.xselection.target = request.target;
    notify.xselection.property = property;
    notify.xselection.time = request.time;
    XSendEvent(g_display, request.requestor, False, 0, &notify);
    XFlush(g_display);
}

// Fetches the clipboard's text from its owner, waiting for the answer.
void FetchText()
{
    XConvertSelection(g_display, g_clipboard, g_utf8, g_property, g_window, CurrentTime);
    XFlush(g_display);
    for (;;)
    {
        XEvent event;
        XNextEvent(g_display, &event);
        if (event.type != SelectionNotify || event.xselection.selection != g_clipboard)
            continue;
        if (event.xselection.property == None)
            return;
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(g_display, g_window, g_property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                               &count, &after, &data) == Success &&
            data)
        {
            g_text.assign(reinterpret_cast<char*>(data), count);
            g_haveText = true;
            XFree(data);
        }
        return;
    }
}

void Serve(const XSelectionRequestEvent& request)
{
    const Atom property = request.property == None ? request.target : request.property;
    if (request.target == g_targets)
    {
        const Atom targets[] = {g_targets, g_utf8, XA_STRING};
        XChangeProperty(g_display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(targets), 3);
        Reply(request, property);
    }
    else if (request.target == g_utf8 || request.target == XA_STRING)
    {
        XChangeProperty(g_display, request.requestor, property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(g_text.data()), int(g_text.size()));
        Reply(request, property);
    }
    else
        Reply(request, None);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || !(g_display = XOpenDisplay(nullptr)))
        return 2;
    const time_t end = std::time(nullptr) + std::atoi(argv[2]);
    g_window = XCreateSimpleWindow(g_display, DefaultRootWindow(g_display), 0, 0, 1, 1, 0, 0, 0);
    g_clipboard = XInternAtom(g_display, "CLIPBOARD", False);
    g_manager = XInternAtom(g_display, "CLIPBOARD_MANAGER", False);
    g_saveTargets = XInternAtom(g_display, "SAVE_TARGETS", False);
    g_targets = XInternAtom(g_display, "TARGETS", False);
    g_utf8 = XInternAtom(g_display, "UTF8_STRING", False);
    g_property = XInternAtom(g_display, "FW_KEPT", False);
    g_atomPair = XInternAtom(g_display, "ATOM_PAIR", False);
    XSetSelectionOwner(g_display, g_manager, g_window, CurrentTime);
    if (XGetSelectionOwner(g_display, g_manager) != g_window)
        return 3;
    XFlush(g_display);
    if (FILE* ready = std::fopen(argv[1], "w"))
        std::fclose(ready);
    const std::string keptFile = std::string(argv[1]) + ".kept";

    while (std::time(nullptr) < end)
    {
        if (!XPending(g_display))
        {
            // Once the program that held the clipboard has gone, the kept
            // text is served from here.
            if (g_haveText && XGetSelectionOwner(g_display, g_clipboard) == None)
            {
                XSetSelectionOwner(g_display, g_clipboard, g_window, CurrentTime);
                XSync(g_display, False);
                if (FILE* kept = std::fopen(keptFile.c_str(), "w"))
                    std::fclose(kept);
            }
            struct timespec pause = {0, 20 * 1000 * 1000};
            nanosleep(&pause, nullptr);
            continue;
        }
        XEvent event;
        XNextEvent(g_display, &event);
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        if (request.selection == g_manager && request.target == g_saveTargets)
        {
            FetchText();
            // An empty property answers the request as done.
            const Atom property = request.property == None ? request.target : request.property;
            XChangeProperty(g_display, request.requestor, property, g_atomPair, 32, PropModeReplace, nullptr, 0);
            Reply(request, property);
        }
        else if (request.selection == g_clipboard && g_haveText)
            Serve(request);
        else
            Reply(request, None);
    }
    return 0;
}

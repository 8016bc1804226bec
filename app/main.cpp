// Program entry: hands control to the application object.
#include <wx/app.h>

#include <cstdio>
#include <cstdlib>

#include "app/app.h"

int main(int argc, char** argv)
{
    // Help, version and a command line the program does not understand are
    // answered before the window system starts, so they work anywhere.
    int exitCode = 0;
    if (wbApp::HandleInformationalSwitches(argc, argv, exitCode))
        return exitCode;

    // Everything else needs the window system, batch runs included; without
    // a display the toolkit would abort, so say so and stop cleanly.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland))
    {
        std::fprintf(stderr, "Formwrighter needs a display; set DISPLAY or start it under "
                             "xvfb-run.\n");
        return 1;
    }

    wxApp::SetInstance(new wbApp);
    int result = wxEntry(argc, argv);
    // Runs that start-up ends itself (batch runs) carry their own result.
    int startupCode = wbApp::GetStartupExitCode();
    return startupCode >= 0 ? startupCode : result;
}

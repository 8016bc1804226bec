// Program entry: hands control to the application object.
#include <wx/app.h>

#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    // Help, version and a command line the program does not understand are
    // answered before the window system starts, so they work anywhere.
    int exitCode = 0;
    bool batchRun = false;
    if (wbHandleInformationalSwitches(argc, argv, exitCode, &batchRun))
        return exitCode;

    // A batch run shows nothing and starts no window system, so it runs
    // without a display. The designer needs one; without it the toolkit
    // would abort, so say so and stop cleanly.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!batchRun && (!display || !*display) && (!wayland || !*wayland))
    {
        std::fprintf(stderr, "Formwrighter needs a display; set DISPLAY or start it under "
                             "xvfb-run.\n");
        return 1;
    }

    wxApp::SetInstance(new wbApp(batchRun));
    int result = wxEntry(argc, argv);
    // Runs that start-up ends itself (batch runs) carry their own result.
    int startupCode = wbGetStartupExitCode();
    return startupCode >= 0 ? startupCode : result;
}

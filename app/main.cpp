// Program entry: hands control to the application object.
#include <wx/app.h>

#include "app/app.h"

int main(int argc, char** argv)
{
    // Help, version and a command line the program does not understand are
    // answered before the window system starts, so they work anywhere.
    int exitCode = 0;
    if (wbApp::HandleInformationalSwitches(argc, argv, exitCode))
        return exitCode;

    wxApp::SetInstance(new wbApp);
    int result = wxEntry(argc, argv);
    // Runs that start-up ends itself (batch runs) carry their own result.
    int startupCode = wbApp::GetStartupExitCode();
    return startupCode >= 0 ? startupCode : result;
}

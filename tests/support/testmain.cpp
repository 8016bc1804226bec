// Test main: starts the toolkit as a GUI application (the tests run under a
// virtual display), turns toolkit assertions into test failures, and makes
// sure no question ever waits for a user.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/file.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "base/ui/messages.h"

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit assertion in " << func.utf8_str() << ": " << cond.utf8_str() << " "
        << msg.utf8_str();
}

// A watchdog for the toolkit's start and stop, which talk to the virtual
// display: should either ever hang, the program ends itself with a message
// (and, at the stop, with the tests' result) well before the test runner's
// time-out. Generous, as a sanitizer build starts slowly.
const unsigned kStartSeconds = 120;
const unsigned kStopSeconds = 60;
volatile sig_atomic_t g_exitCode = 3;
volatile sig_atomic_t g_stopping = 0;

void ToolkitHung(int)
{
    const char start[] = "the toolkit did not start in time\n";
    const char stop[] = "the toolkit did not stop in time\n";
    if (g_stopping)
        (void)!write(2, stop, sizeof stop - 1);
    else
        (void)!write(2, start, sizeof start - 1);
    _exit(g_exitCode);
}

// Test programs start many at a time on one virtual display; under load a
// connection now and then fails, and the toolkit, which connects once and
// gives up, cannot be started again in the same program. So the programs
// take turns at connecting (a lock per display), and each first waits
// until a plain connection succeeds.
class DisplayTurn
{
public:
    DisplayTurn()
    {
        const char* display = getenv("DISPLAY");
        std::string name = std::string("/tmp/fwtest-display") + (display ? display : "") + ".lock";
        for (char& c : name)
            if (c == ':')
                c = '-';
        m_lock = open(name.c_str(), O_CREAT | O_RDWR, 0666);
        if (m_lock >= 0)
            flock(m_lock, LOCK_EX);
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            if (Display* connection = XOpenDisplay(nullptr))
            {
                XCloseDisplay(connection);
                return;
            }
            usleep(100 * 1000);
        }
    }
    ~DisplayTurn()
    {
        if (m_lock >= 0)
            close(m_lock);
    }

private:
    int m_lock = -1;
};

wbBatchAnswerer g_batchAnswerer;
}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (the test runner does it for every program before
    // each run) needs no toolkit, and must not wait for a turn at the display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Log to standard error before the toolkit starts. Its own log target
    // keeps errors for a message box: a failed start, or anything logged
    // while starting, would wait there for a user who never comes. A start
    // is not tried again either: after a failure the toolkit is half set up.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // The drawing library sets up OpenGL on every start, loading a large
    // software renderer into each test program; under parallel load that
    // makes the start slow. No test draws with it; the environment may
    // still ask for it.
    setenv("GDK_GL", "disable", 0);
    // Nor does any test need the accessibility bridge, which otherwise
    // connects to its own message bus on every start and keeps what it
    // made there for the whole run. Set here, not by the test runner, so
    // that a test program started by hand, and the programs it starts,
    // run the same way.
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GTK_A11Y", "none", 1);

    signal(SIGALRM, ToolkitHung);
    alarm(kStartSeconds);
    wxApp::SetInstance(new TestApp);
    {
        DisplayTurn turn;
        if (!wxEntryStart(argc, argv))
        {
            fprintf(stderr, "could not start the toolkit (is there a display?)\n");
            return 2;
        }
    }
    // The toolkit's start puts a buffer in place of any log target and
    // leaves none behind; the next message would then make a log target
    // that keeps errors for a message box, shown when the program ends, to
    // nobody. Standard error again, for the whole run.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FailOnAssert);
    wxInitAllImageHandlers();
    SetMessageAnswerer(&g_batchAnswerer);
    alarm(0);

    int result = RUN_ALL_TESTS();
    fflush(stdout);
    g_exitCode = result;
    g_stopping = 1;
    alarm(kStopSeconds);
    wxTheApp->OnExit();
    wxEntryCleanup();
    // The leak check runs after main: it must not be cut short.
    alarm(0);
    return result;
}

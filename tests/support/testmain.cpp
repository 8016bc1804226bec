// Test main: starts the toolkit as a GUI application (the tests run under a
// virtual display), turns toolkit assertions into test failures, and makes
// sure no question ever waits for a user.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <csignal>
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

// Talking to the virtual display can hang under heavy load, when starting
// the toolkit or when shutting it down. A test program stuck there ends
// itself (with the tests' result once they have run), so that the run tries
// it again instead of waiting for the whole time-out.
volatile sig_atomic_t g_exitCode = 3;

void ToolkitHung(int)
{
    const char message[] = "the toolkit did not start or stop in time\n";
    (void)!write(2, message, sizeof message - 1);
    _exit(g_exitCode);
}

bool ListingOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--gtest_list_tests", 0) == 0)
            return true;
    return false;
}

wbBatchAnswerer g_batchAnswerer;
}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (ListingOnly(argc, argv))
        return RUN_ALL_TESTS();

    // A virtual display under heavy load can refuse a connection for a
    // moment; try a few times before giving up.
    signal(SIGALRM, ToolkitHung);
    alarm(60);
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt)
    {
        if (attempt > 0)
            wxMilliSleep(500);
        wxApp::SetInstance(new TestApp);
        started = wxEntryStart(argc, argv);
    }
    if (!started)
    {
        fprintf(stderr, "could not start the toolkit (is there a display?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FailOnAssert);
    wxInitAllImageHandlers();
    // Log to standard error, never to a dialog.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    SetMessageAnswerer(&g_batchAnswerer);

    alarm(0);

    int result = RUN_ALL_TESTS();
    fflush(stdout);
    g_exitCode = result;
    alarm(30);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

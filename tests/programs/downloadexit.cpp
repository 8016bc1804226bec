// A program that downloads a URL into a file without a window and ends the
// moment the download has returned, for the test that no download worker
// outlives the call that waited for it (tests/widgets/updates/
// downloadthread_test.cpp):
//
//   downloadexit URL FILE
//
// It prints "finished" or "failed", then "N threads left" when the process
// has more threads than before the download, and ends with the toolkit's
// clean-up; a toolkit assertion is printed ("assertion: ...") and ends it
// with abort.
#include <wx/app.h>

#include <wx/dir.h>

#include <cstdio>
#include <cstdlib>

#include "widgets/updates/downloadquietly.h"

namespace
{
void PrintAndAbort(const wxString& file, int line, const wxString& function, const wxString& condition,
                   const wxString& message)
{
    std::printf("assertion: %s:%d %s: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
                static_cast<const char*>(function.utf8_str()), static_cast<const char*>(condition.utf8_str()),
                static_cast<const char*>(message.utf8_str()));
    std::fflush(stdout);
    std::abort();
}
// The threads of the process as the system lists them.
size_t CountThreads()
{
    wxDir tasks(wxT("/proc/self/task"));
    size_t count = 0;
    wxString name;
    for (bool more = tasks.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = tasks.GetNext(&name))
        ++count;
    return count;
}
}  // namespace

bool StartTestProgram(wxApp& app)
{
    wxSetAssertHandler(PrintAndAbort);
    if (app.argc != 3)
        return false;
    const size_t before = CountThreads();
    const bool finished = DownloadFileQuietly(app.argv[1], app.argv[2], nullptr, wxEmptyString);
    const size_t after = CountThreads();
    std::printf("%s\n", finished ? "finished" : "failed");
    if (after > before)
        std::printf("%zu threads left\n", after - before);
    std::fflush(stdout);
    // Ends here, at once: the toolkit's clean-up follows.
    return false;
}

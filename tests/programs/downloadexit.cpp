// A program that downloads a URL into a file without a window and ends the
// moment the download has returned, for the test that no download worker
// outlives the call that waited for it (tests/widgets/updates/
// downloadthread_test.cpp):
//
//   downloadexit URL FILE
//
// It prints "finished" or "failed", then "1 threads left" when the
// download's worker thread is still listed, and ends with the toolkit's
// clean-up; a toolkit assertion is printed ("assertion: ...") and ends it
// with abort.
#include <wx/app.h>

#include <wx/dir.h>
#include <wx/ffile.h>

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
// The names of the threads of the process as the system lists them.
wxArrayString ThreadNames()
{
    wxDir tasks(wxT("/proc/self/task"));
    wxArrayString names;
    wxString task;
    for (bool more = tasks.GetFirst(&task, wxEmptyString, wxDIR_DIRS); more; more = tasks.GetNext(&task))
    {
        wxFFile comm(wxT("/proc/self/task/") + task + wxT("/comm"), wxT("r"));
        wxString name;
        if (comm.IsOpened() && comm.ReadAll(&name))
            names.Add(name.Trim());
    }
    return names;
}
}  // namespace

bool StartTestProgram(wxApp& app)
{
    wxSetAssertHandler(PrintAndAbort);
    if (app.argc != 3)
        return false;
    const bool finished = DownloadFileQuietly(app.argv[1], app.argv[2], nullptr, wxEmptyString);
    // The download's worker goes by its own name; the toolkit may start
    // threads of its own (GLib's) meanwhile, which are not counted.
    const wxArrayString threads = ThreadNames();
    std::printf("%s\n", finished ? "finished" : "failed");
    const int left = threads.Index(wxT("fw-download")) == wxNOT_FOUND ? 0 : 1;
    if (left)
        std::printf("%d threads left (%s)\n", left, static_cast<const char*>(wxJoin(threads, ' ').utf8_str()));
    std::fflush(stdout);
    // Ends here, at once: the toolkit's clean-up follows.
    return false;
}

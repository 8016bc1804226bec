#include <gtest/gtest.h>

#include <wx/frame.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/wfstream.h>

#include <chrono>
#include <vector>

#include "support/httpserversupport.h"
#include "support/logcapture.h"
#include "support/pythonsupport.h"
#include "support/scopedenv.h"
#include "support/testsupport.h"
#include "support/timelimit.h"
#include "support/uisupport.h"
#include "widgets/updates/downloaddialog.h"
#include "widgets/updates/downloadquietly.h"
#include "widgets/updates/downloadthread.h"

using fwtest::LocalHttpServer;
using fwtest::ReadBytes;
using fwtest::RunEventsUntil;
using fwtest::TempDir;
using fwtest::WriteBytes;

namespace
{

// Records the events of one download and steers it through the state.
class DownloadRecorder : public wxEvtHandler
{
public:
    DownloadRecorder()
    {
        for (const auto& type : {wxEVT_DOWNLOAD_STARTED, wxEVT_DOWNLOAD_PROGRESS, wxEVT_DOWNLOAD_PAUSED,
                                 wxEVT_DOWNLOAD_FAILED, wxEVT_DOWNLOAD_CANCELLED, wxEVT_DOWNLOAD_FINISHED})
            Bind(type, &DownloadRecorder::OnEvent, this);
    }

    void OnEvent(wxDownloadEvent& event)
    {
        events.push_back(event);
        if (onEvent)
            onEvent(event);
    }
    bool Ended() const
    {
        if (events.empty())
            return false;
        const wxEventType last = events.back().GetEventType();
        return last == wxEVT_DOWNLOAD_FINISHED || last == wxEVT_DOWNLOAD_FAILED ||
               last == wxEVT_DOWNLOAD_CANCELLED;
    }
    bool WaitForEnd() { return RunEventsUntil([this] { return Ended(); }, 60000); }
    int Count(wxEventType type) const
    {
        int n = 0;
        for (const wxDownloadEvent& event : events)
            n += event.GetEventType() == type;
        return n;
    }

    std::vector<wxDownloadEvent> events;
    std::function<void(wxDownloadEvent&)> onEvent;
    int state = wxDOWNLOAD_RUN;
};

}  // namespace

TEST(DownloadThread, WholeFileArrivesWithItsEventsInOrder)
{
    TempDir site, local;
    ASSERT_EQ(0, fwtest::RunIn(site.Path(), "head -c 1048576 /dev/urandom > big.bin").exitCode);
    LocalHttpServer server(site.Path());
    ASSERT_TRUE(server.IsRunning());

    DownloadRecorder recorder;
    {
        wxFileOutputStream output(local.File("big.bin"));
        const wxDownloadWorker worker = wxDownloadThread::Start(&recorder, -1, &recorder.state,
                                                                server.Url() + "/big.bin", &output);
        ASSERT_TRUE(worker);
        ASSERT_TRUE(recorder.WaitForEnd());
    }
    EXPECT_EQ(0, fwtest::RunCommand("cmp " + fwtest::ShellQuote(site.File("big.bin").ToStdString()) + " " +
                                    fwtest::ShellQuote(local.File("big.bin").ToStdString()))
                     .exitCode);
    ASSERT_GE(recorder.events.size(), 3u);
    const wxDownloadEvent& started = recorder.events.front();
    EXPECT_EQ(wxEVT_DOWNLOAD_STARTED, started.GetEventType());
    EXPECT_EQ(-1, started.GetStart());
    EXPECT_EQ(0u, started.GetTotal());
    EXPECT_EQ(-1, started.GetId());
    EXPECT_EQ(server.Url() + "/big.bin", started.GetURL());
    for (size_t i = 1; i + 1 < recorder.events.size(); ++i)
    {
        ASSERT_EQ(wxEVT_DOWNLOAD_PROGRESS, recorder.events[i].GetEventType()) << i;
        EXPECT_EQ(1048576u, recorder.events[i].GetTotal());
        EXPECT_NE(-1, recorder.events[i].GetStart());
    }
    const wxDownloadEvent& finished = recorder.events.back();
    EXPECT_EQ(wxEVT_DOWNLOAD_FINISHED, finished.GetEventType());
    EXPECT_EQ(1048576u, finished.GetBytes());
    EXPECT_DOUBLE_EQ(1.0, finished.GetFraction());
}

TEST(DownloadThread, FailuresAndOddResponses)
{
    TempDir site, local;
    ASSERT_TRUE(WriteBytes(site.File("empty.txt"), ""));
    ASSERT_TRUE(WriteBytes(site.File("some.txt"), std::string(5000, 'x')));
    LocalHttpServer server(site.Path());
    ASSERT_TRUE(server.IsRunning());

    // A port no one listens on: FAILED before anything started.
    {
        wxString deadUrl;
        {
            LocalHttpServer closed(site.Path());
            deadUrl = closed.Url() + "/some.txt";
        }
        DownloadRecorder recorder;
        wxFileOutputStream output(local.File("dead.txt"));
        const wxDownloadWorker worker = wxDownloadThread::Start(&recorder, -1, &recorder.state, deadUrl, &output);
        ASSERT_TRUE(worker);
        ASSERT_TRUE(recorder.WaitForEnd());
        ASSERT_EQ(1u, recorder.events.size());
        EXPECT_EQ(wxEVT_DOWNLOAD_FAILED, recorder.events[0].GetEventType());
    }
    // No Content-Length: the size is unknown in every event after STARTED.
    {
        DownloadRecorder recorder;
        wxFileOutputStream output(local.File("nolength.txt"));
        const wxDownloadWorker worker = wxDownloadThread::Start(&recorder, -1, &recorder.state,
                                                                server.Url() + "/nolength/some.txt", &output);
        ASSERT_TRUE(worker);
        ASSERT_TRUE(recorder.WaitForEnd());
        const wxDownloadEvent& last = recorder.events.back();
        EXPECT_EQ(wxEVT_DOWNLOAD_FINISHED, last.GetEventType());
        EXPECT_EQ(5000u, last.GetBytes());
        EXPECT_EQ(wxULongLong(4294967295u), last.GetTotal());
        EXPECT_EQ("Not available", wxFileName::GetHumanReadableSize(last.GetTotal(), "Not available", 1));
    }
    // An empty file: STARTED, then FINISHED with nothing.
    {
        DownloadRecorder recorder;
        wxFileOutputStream output(local.File("empty.txt"));
        const wxDownloadWorker worker = wxDownloadThread::Start(&recorder, -1, &recorder.state,
                                                                server.Url() + "/empty.txt", &output);
        ASSERT_TRUE(worker);
        ASSERT_TRUE(recorder.WaitForEnd());
        ASSERT_EQ(2u, recorder.events.size());
        EXPECT_EQ(wxEVT_DOWNLOAD_STARTED, recorder.events[0].GetEventType());
        EXPECT_EQ(wxEVT_DOWNLOAD_FINISHED, recorder.events[1].GetEventType());
        EXPECT_EQ(0u, recorder.events[1].GetBytes());
    }
    // An output that takes nothing: FAILED after STARTED.
    {
        fwtest::LogCapture log;
        DownloadRecorder recorder;
        wxFileOutputStream output("/dev/full");
        const wxDownloadWorker worker = wxDownloadThread::Start(&recorder, -1, &recorder.state,
                                                                server.Url() + "/some.txt", &output);
        ASSERT_TRUE(worker);
        ASSERT_TRUE(recorder.WaitForEnd());
        EXPECT_EQ(wxEVT_DOWNLOAD_STARTED, recorder.events.front().GetEventType());
        EXPECT_EQ(wxEVT_DOWNLOAD_FAILED, recorder.events.back().GetEventType());
    }
    // Without an output of the caller's the worker writes a temporary file of
    // its own, whole and closed when it ends; when none can be made, the
    // worker does not start and says so at once.
    {
        TempDir temp;
        fwtest::ScopedEnv tmpdir("TMPDIR", temp.Path());
        DownloadRecorder recorder;
        const wxDownloadWorker worker = wxDownloadThread::Start(&recorder, -1, &recorder.state,
                                                                server.Url() + "/some.txt");
        ASSERT_TRUE(worker);
        ASSERT_TRUE(recorder.WaitForEnd());
        wxArrayString made;
        wxDir::GetAllFiles(temp.Path(), &made, "download*");
        ASSERT_EQ(1u, made.size());
        EXPECT_EQ(std::string(5000, 'x'), ReadBytes(made[0]));
    }
    {
        fwtest::ScopedEnv tmpdir("TMPDIR", local.File("no such folder"));
        DownloadRecorder recorder;
        const bool started = wxDownloadThread::Start(&recorder, -1, &recorder.state,
                                                     server.Url() + "/some.txt") != nullptr;
        EXPECT_FALSE(started);
        if (started)
            recorder.WaitForEnd();
    }
}

TEST(DownloadThread, PauseResumeAndCancel)
{
    TempDir site, local;
    LocalHttpServer server(site.Path());
    ASSERT_TRUE(server.IsRunning());

    DownloadRecorder recorder;
    // Pause at the third block; once paused, resume; at the sixth block
    // pause again and, once paused, cancel.
    int progress = 0;
    recorder.onEvent = [&](wxDownloadEvent& event) {
        if (event.GetEventType() == wxEVT_DOWNLOAD_PROGRESS)
        {
            ++progress;
            if (progress == 3 || progress == 6)
                recorder.state = wxDOWNLOAD_PAUSE;
        }
        else if (event.GetEventType() == wxEVT_DOWNLOAD_PAUSED)
            recorder.state = recorder.Count(wxEVT_DOWNLOAD_PAUSED) == 1 ? wxDOWNLOAD_RUN : wxDOWNLOAD_CANCEL;
    };
    wxFileOutputStream output(local.File("stream.bin"));
    const wxDownloadWorker worker = wxDownloadThread::Start(&recorder, -1, &recorder.state,
                                                            server.Url() + "/stream", &output);
    ASSERT_TRUE(worker);
    ASSERT_TRUE(recorder.WaitForEnd());

    EXPECT_EQ(wxEVT_DOWNLOAD_CANCELLED, recorder.events.back().GetEventType());
    EXPECT_EQ(2, recorder.Count(wxEVT_DOWNLOAD_PAUSED));
    // Progress went on after the first pause, and none came after the second.
    size_t firstPause = 0, secondPause = 0;
    for (size_t i = 0; i < recorder.events.size(); ++i)
        if (recorder.events[i].GetEventType() == wxEVT_DOWNLOAD_PAUSED)
            (firstPause ? secondPause : firstPause) = i;
    bool progressBetween = false;
    for (size_t i = firstPause; i < secondPause; ++i)
        progressBetween |= recorder.events[i].GetEventType() == wxEVT_DOWNLOAD_PROGRESS;
    EXPECT_TRUE(progressBetween);
    EXPECT_EQ(secondPause + 2, recorder.events.size());
}

TEST(DownloadEvent, RatesAndTimes)
{
    wxDownloadEvent event(wxEVT_DOWNLOAD_PROGRESS, -1, 10000, "http://x/y", 4096, 40960);
    event.SetNow(12500);  // two and a half seconds in: two whole seconds
    EXPECT_EQ(2500, event.GetElapsed());
    EXPECT_EQ(2048u, event.GetBytesPerSecond());
    EXPECT_EQ("2.0 KB/s", event.GetSpeedString());
    EXPECT_EQ(20, event.GetEstimatedTime().GetSeconds());
    EXPECT_EQ(17500, event.GetRemainingTime().GetMilliseconds());
    EXPECT_DOUBLE_EQ(0.1, event.GetFraction());

    event.SetNow(10900);  // within the first second nothing is known yet
    EXPECT_EQ(0u, event.GetBytesPerSecond());
    EXPECT_EQ("Not available", event.GetSpeedString());
    EXPECT_EQ(0, event.GetEstimatedTime().GetSeconds());

    wxDownloadEvent copy(event);
    EXPECT_EQ("http://x/y", copy.GetURL());
    EXPECT_EQ(4096u, copy.GetBytes());
    EXPECT_EQ(0.0, wxDownloadEvent(wxEVT_DOWNLOAD_PROGRESS, -1, 0, "", 0, 0).GetFraction());
}

// A server that sends without end, or trickles, or stops sending, is cut
// off at the download's bounds with a message; the worker's own file of the
// half download goes with it, and the worker ends in good time.
TEST(DownloadThread, EndlessAndTricklingServersAreCutOffAtTheBounds)
{
    TempDir site;
    LocalHttpServer server(site.Path());
    ASSERT_TRUE(server.IsRunning());
    wxDownloadLimits small;
    small.maxBytes = 256 * 1024;
    small.slowSeconds = 1;
    small.slowBytes = 4096;
    struct Stop
    {
        const char* path;
        const char* problem;
    };
    const wxDownloadLimits previous = wxDownloadThread::SetLimits(small);
    for (const Stop& stop : {Stop{"/endless", "is larger than"}, Stop{"/trickle", "the server sent less than"},
                             Stop{"/gate", "the server sent less than"}, Stop{"/mute", "the server sent less than"}})
    {
        TempDir temp;
        fwtest::ScopedEnv tmpdir("TMPDIR", temp.Path());
        DownloadRecorder recorder;
        const auto started = std::chrono::steady_clock::now();
        const wxDownloadWorker worker = wxDownloadThread::Start(&recorder, -1, &recorder.state,
                                                                server.Url() + stop.path);
        ASSERT_TRUE(worker) << stop.path;
        ASSERT_TRUE(recorder.WaitForEnd()) << stop.path;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                  fwtest::TimeLimit(20))
            << stop.path;
        const wxDownloadEvent& last = recorder.events.back();
        EXPECT_EQ(wxEVT_DOWNLOAD_FAILED, last.GetEventType()) << stop.path;
        EXPECT_NE(wxNOT_FOUND, last.GetProblem().Find(stop.problem)) << stop.path << ": " << last.GetProblem();
        EXPECT_LE(last.GetBytes(), small.maxBytes) << stop.path;
        wxArrayString left;
        wxDir::GetAllFiles(temp.Path(), &left, "download*");
        EXPECT_TRUE(left.empty()) << stop.path << ": the half download stays";
    }
    wxDownloadThread::SetLimits(previous);

    // A secure address is taken (it fails here, where nothing listens).
    DownloadRecorder recorder;
    wxString closedUrl;
    {
        LocalHttpServer closed(site.Path());
        closedUrl = closed.Url();
    }
    closedUrl.Replace("http://", "https://");
    TempDir local;
    wxFileOutputStream output(local.File("secure.bin"));
    const wxDownloadWorker worker = wxDownloadThread::Start(&recorder, -1, &recorder.state,
                                                            closedUrl + "/some.txt", &output);
    ASSERT_TRUE(worker);
    ASSERT_TRUE(recorder.WaitForEnd());
    EXPECT_EQ(wxEVT_DOWNLOAD_FAILED, recorder.events.back().GetEventType());
}

// A download that fails at once (nothing listens) in a program that ends
// the moment the download has returned: the worker's thread has ended by
// then (the program counts its threads before and after), so that the
// toolkit's clean-up never meets a thread still on its way out (which
// crashed such a program now and then, or asserted that a thread was ended
// from another). Thirty runs, three at a time.
TEST(DownloadThread, AProgramThatEndsRightAfterAFailedDownloadEndsCleanly)
{
    TempDir site, local;
    wxString closedUrl;
    {
        LocalHttpServer closed(site.Path());
        closedUrl = closed.Url() + "/some.txt";
    }
    const std::string program = fwtest::Quote(fwtest::BinaryDir() + "/tests/downloadexit");
    const std::string run = "seq 30 | xargs -P 3 -I{} sh -c '" + program + " " +
                            fwtest::Quote(closedUrl) + " " + fwtest::Quote(local.File("file")) +
                            "{}; echo \"exit $?\"'";
    const auto started = std::chrono::steady_clock::now();
    const fwtest::RunResult result = fwtest::RunCommand("timeout 120 sh -c " + fwtest::ShellQuote(run) + " 2>&1");
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
              fwtest::TimeLimit(30));
    int failed = 0, clean = 0;
    for (size_t at = 0; (at = result.output.find("failed\n", at)) != std::string::npos; ++at)
        ++failed;
    for (size_t at = 0; (at = result.output.find("exit 255\n", at)) != std::string::npos; ++at)
        ++clean;
    EXPECT_EQ(30, failed) << result.output.substr(0, 3000);
    EXPECT_EQ(30, clean) << result.output.substr(0, 3000);
    EXPECT_EQ(std::string::npos, result.output.find("assertion")) << result.output.substr(0, 3000);
    EXPECT_EQ(std::string::npos, result.output.find("threads left")) << result.output.substr(0, 3000);
    wxArrayString left;
    wxDir::GetAllFiles(local.Path(), &left);
    EXPECT_TRUE(left.empty()) << wxJoin(left, ' ');
}

// The HTTP library that does not load is named with the system's reason,
// by the worker that could not start, by the download under a progress
// dialog and by the download without a window (whose other failures its
// caller tells); the next download tries the library again, and one that
// loads serves it.
TEST(DownloadThread, AnHttpLibraryThatDoesNotLoadIsNamedWithItsReasonAndTriedAgain)
{
    TempDir site, local, lib;
    ASSERT_TRUE(WriteBytes(site.File("some.txt"), "some"));
    LocalHttpServer server(site.Path());
    ASSERT_TRUE(server.IsRunning());
    const wxString url = server.Url() + "/some.txt";
    const wxString broken = lib.File("libcurl.so.4");

    struct Row
    {
        const char* what;
        std::string bytes;   // at the library's path; none when empty
        const char* reason;
    };
    const Row rows[] = {
        {"a library that is not there", "", "cannot open shared object file"},
        {"a file that is no library", std::string(256, '#') + "\nnot a library\n", "invalid ELF header"},
    };
    const wxString previous = wxDownloadThread::SetHttpLibraryFile(broken);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        if (!row.bytes.empty())
        {
            ASSERT_TRUE(WriteBytes(broken, row.bytes));
        }
        const wxString expected = "The library " + broken + " could not be loaded: ";
        DownloadRecorder recorder;
        wxString problem;
        const wxDownloadWorker worker =
            wxDownloadThread::Start(&recorder, -1, &recorder.state, url, nullptr, &problem);
        EXPECT_FALSE(worker);
        EXPECT_TRUE(problem.StartsWith(expected)) << problem;
        EXPECT_NE(wxNOT_FOUND, problem.Find(row.reason)) << problem;

        for (const auto download : {&DownloadFileQuietly, &DownloadFileWithDialog})
        {
            fwtest::LogCapture log;
            EXPECT_FALSE(download(url, local.File("some.txt"), nullptr, wxEmptyString));
            const std::vector<wxString> errors = log.Messages(wxLOG_Error);
            ASSERT_EQ(1u, errors.size());
            EXPECT_NE(wxNOT_FOUND, errors[0].Find(expected)) << errors[0];
            EXPECT_NE(wxNOT_FOUND, errors[0].Find(row.reason)) << errors[0];
            EXPECT_FALSE(wxFileExists(local.File("some.txt")));
        }
    }
    wxDownloadThread::SetHttpLibraryFile(previous);
    EXPECT_TRUE(DownloadFileQuietly(url, local.File("some.txt"), nullptr, wxEmptyString));
    EXPECT_EQ("some", ReadBytes(local.File("some.txt")));
}

/*
 * Fetches an http or https address through libcurl on a worker thread and reports what happens as
 * queued events. Start builds the thread; Init loads the library, picks the output and runs it;
 * Entry then sets up one transfer and stays inside libcurl until it ends. Arriving bytes come back
 * through Transfer::OnData to Take, and both Take and Transfer::OnProgress ask Steer whether to go
 * on. Steer reads the owner's shared integer and the limits, and leaves its reason for stopping in
 * m_ending. Entry turns that reason into the last event through End, which first closes an output
 * of the thread's own.
 */
#include "widgets/updates/downloadthread.h"

#include "base/files/appfolders.h"
#include "base/files/fileops.h"
#include "base/system/lazylibrary.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/time.h>
#include <wx/uri.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <map>

#include <curl/curl.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxDownloadEvent, wxCommandEvent);

wxDEFINE_EVENT(wxEVT_DOWNLOAD_STARTED, wxDownloadEvent);
wxDEFINE_EVENT(wxEVT_DOWNLOAD_PROGRESS, wxDownloadEvent);
wxDEFINE_EVENT(wxEVT_DOWNLOAD_PAUSED, wxDownloadEvent);
wxDEFINE_EVENT(wxEVT_DOWNLOAD_FAILED, wxDownloadEvent);
wxDEFINE_EVENT(wxEVT_DOWNLOAD_CANCELLED, wxDownloadEvent);
wxDEFINE_EVENT(wxEVT_DOWNLOAD_FINISHED, wxDownloadEvent);

namespace
{
const size_t kBlockSize = 2048;
// A resume, cancel or stop during a pause between blocks is noticed after about one such sleep at
// the latest.
const int kPausePollMs = 100;

wxDownloadLimits& Limits()
{
    // A function-local static is built on first use, so the order in which files initialise their
    // statics does not matter.
    static wxDownloadLimits limits;
    return limits;
}

// The HTTP library, loaded by the first download rather than linked: it
// brings two dozen libraries of its own (Kerberos, LDAP, SSH, ...) that no
// other part of the program needs. Its file name carries the version of
// its binary interface, which has been 4 since 2006.
const wxChar* const kHttpLibraryFile = wxT("libcurl.so.4");

wxString& HttpLibraryFile()
{
    static wxString file = kHttpLibraryFile;
    return file;
}
}  // namespace

// The few functions of it that downloads use.
struct wxDownloadThread::HttpLibrary
{
    // decltype takes only the type from the curl header and makes no reference to the function
    // itself, so nothing here has to be linked.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;

    // Loaded and set up by the GUI thread before a worker uses it, and
    // kept to the end; the workers only read it. Null, with what the user
    // is to be told in problem, when the library is missing or does not
    // start: the next download tries again (the user may have installed it
    // meanwhile).
    static const HttpLibrary* Get(wxString& problem)
    {
        // Only libraries that loaded and started get an entry, keyed by file name, so a name set
        // through SetHttpLibraryFile gets its own. Nothing here removes an entry, so the pointer a
        // worker keeps in m_http stays valid while it runs.
        static std::map<wxString, std::unique_ptr<const HttpLibrary>> loaded;
        const wxString& file = HttpLibraryFile();
        auto found = loaded.find(file);
        if (found != loaded.end())
            return found->second.get();
        std::unique_ptr<HttpLibrary> functions = Load(file, problem);
        if (!functions)
            return nullptr;
        return (loaded[file] = std::move(functions)).get();
    }

private:
    static std::unique_ptr<HttpLibrary> Load(const wxString& file, wxString& problem)
    {
        wxString reason;
        const wxDllType handle = wbLoadLibraryForGood(file, &reason);
        if (!handle)
        {
            problem = wbLibraryLoadProblem(file, reason);
            return nullptr;
        }
        auto functions = std::make_unique<HttpLibrary>();
        functions->globalInit = wbLibrarySymbol<decltype(functions->globalInit)>(handle, "curl_global_init");
        functions->easyInit = wbLibrarySymbol<decltype(functions->easyInit)>(handle, "curl_easy_init");
        functions->easySetopt = wbLibrarySymbol<decltype(functions->easySetopt)>(handle, "curl_easy_setopt");
        functions->easyGetinfo = wbLibrarySymbol<decltype(functions->easyGetinfo)>(handle, "curl_easy_getinfo");
        functions->easyPerform = wbLibrarySymbol<decltype(functions->easyPerform)>(handle, "curl_easy_perform");
        functions->easyCleanup = wbLibrarySymbol<decltype(functions->easyCleanup)>(handle, "curl_easy_cleanup");
        // All six are checked before the first is called, so the code that uses the table need not
        // test single pointers.
        if (!functions->globalInit || !functions->easyInit || !functions->easySetopt || !functions->easyGetinfo ||
            !functions->easyPerform || !functions->easyCleanup)
        {
            problem = wbLibraryLoadProblem(file, _("it lacks functions that downloads use"));
            return nullptr;
        }
        // Done explicitly because curl_easy_init would otherwise do this setup by itself on the
        // worker, where two downloads starting together could collide in libcurl builds whose
        // setup is not thread-safe.
        const CURLcode started = functions->globalInit(CURL_GLOBAL_DEFAULT);
        if (started != CURLE_OK)
        {
            problem = wbLibraryLoadProblem(file, wxString::Format(_("it did not start (error %d)"), int(started)));
            return nullptr;
        }
        return functions;
    }
};

wxDownloadEvent::wxDownloadEvent(wxEventType type, int id, wxLongLong start, const wxString& url,
                                 wxULongLong bytes, wxULongLong total)
    : wxCommandEvent(type, id), m_bytes(bytes), m_total(total), m_now(wxGetLocalTimeMillis()),
      m_start(start)
{
    SetString(url);
}

// m_now is copied, not taken anew, so elapsed time and speed describe the moment the event was
// made, however late it is handled.
wxDownloadEvent::wxDownloadEvent(const wxDownloadEvent& other)
    : wxCommandEvent(other), m_bytes(other.m_bytes), m_total(other.m_total), m_now(other.m_now),
      m_start(other.m_start)
{
    // The texts travel between threads: copies of their own.
    SetString(other.GetString().Clone());
    m_problem = other.m_problem.Clone();
}

wxLongLong wxDownloadEvent::GetElapsed() const
{
    return m_now - m_start;
}

wxULongLong wxDownloadEvent::GetBytesPerSecond() const
{
    // Cut to whole seconds: 10240 bytes after 2500 ms count as 2 seconds and give 5120 bytes per
    // second. 999 ms count as 0 seconds, which the check below keeps out of the division.
    const wxLongLong seconds = GetElapsed() / 1000;
    if (seconds <= 0)
        return 0;
    return m_bytes / wxULongLong(seconds.GetValue());
}

wxString wxDownloadEvent::GetSpeedString() const
{
    const wxULongLong speed = GetBytesPerSecond();
    if (speed == 0)
        return _("Not available");
    return wxFileName::GetHumanReadableSize(speed, _("Not available"), 1) + wxT("/s");
}

wxTimeSpan wxDownloadEvent::GetEstimatedTime() const
{
    const wxULongLong speed = GetBytesPerSecond();
    if (GetElapsed() / 1000 <= 0 || speed == 0)
        return wxTimeSpan(0);
    // Whole seconds again: a total of 51200 bytes at 5120 per second gives 10 seconds.
    return wxTimeSpan::Seconds(wxLongLong((m_total / speed).GetValue()));
}

wxTimeSpan wxDownloadEvent::GetRemainingTime() const
{
    // An estimate of 10 seconds with 2500 ms elapsed leaves 7500 ms. When the speed is unknown the
    // estimate is 0, so the result is minus the elapsed time.
    return wxTimeSpan::Milliseconds(GetEstimatedTime().GetMilliseconds() - GetElapsed());
}

double wxDownloadEvent::GetFraction() const
{
    // The check on the total prevents a division by zero. With wxDOWNLOAD_UNKNOWN_SIZE as the
    // total the fraction says little: 512 MB received give about 0.125.
    if (m_bytes == 0 || m_total == 0)
        return 0.0;
    return m_bytes.ToDouble() / m_total.ToDouble();
}

wxDownloadThread::wxDownloadThread(wxEvtHandler* handler, int id, int* state)
    : wxThread(wxTHREAD_JOINABLE), m_handler(handler), m_id(id), m_state(state)
{
}

// Runs when a wxDownloadWorker lets go of its thread, and blocks the caller until the thread has
// ended. unique_ptr does not call it for a null worker, so thread needs no check.
void wxDownloadThread::Ender::operator()(wxDownloadThread* thread) const
{
    // One still running is asked to stop (it then ends with FINISHED) and
    // waited for; one that has ended is joined all the same, so that
    // nothing of it runs on once it is gone.
    if (thread->IsRunning())
        thread->Delete();
    thread->Wait();
    delete thread;
}

wxThreadError wxDownloadThread::Init(const wxString& url, wxOutputStream* output, const wxDownloadLimits* limits)
{
    // The transfer library is loaded and set up by the GUI thread before
    // any worker uses it.
    m_http = HttpLibrary::Get(m_problem);
    if (!m_http)
        return wxTHREAD_NO_RESOURCE;
    m_urlText = url;
    // A copy, so a later SetLimits does not change a download already prepared.
    m_limits = limits ? *limits : Limits();
    // Only web addresses are fetched, plain or secure.
    const wxString scheme = wxURI(url).GetScheme().Lower();
    // The library has loaded by now, so a refusal here leaves m_problem empty and Start passes on
    // no reason.
    if (scheme != wxT("http") && scheme != wxT("https"))
        return wxTHREAD_MISC_ERROR;

    m_output = output;
    if (!m_output)
    {
        wxLogNull quiet;
        // CreateTempFileName creates the file as well as naming it, which is why it is removed
        // again below when the stream cannot open it.
        m_temporaryFile = wxFileName::CreateTempFileName(JoinPath(GetLongTempFolder(), wxT("download")));
        if (m_temporaryFile.empty())
            return wxTHREAD_NO_RESOURCE;
        m_ownOutput.reset(new wxFileOutputStream(m_temporaryFile));
        if (!m_ownOutput->IsOk())
        {
            m_ownOutput.reset();
            wxRemoveFile(m_temporaryFile);
            return wxTHREAD_NO_RESOURCE;
        }
        m_output = m_ownOutput.get();
    }

    const wxThreadError created = Create();
    if (created != wxTHREAD_NO_ERROR)
        return created;
    // Once this succeeds the worker uses the members without a lock, so everything it needs has to
    // be set before this call.
    return Run();
}

wxDownloadWorker wxDownloadThread::Start(wxEvtHandler* handler, int id, int* state, const wxString& url,
                                         wxOutputStream* output, wxString* problem, const wxDownloadLimits* limits)
{
    // Held by a plain unique_ptr until it runs, because Ender would wait for a thread that was
    // never started. Only after Init succeeds does release pass it to a wxDownloadWorker.
    std::unique_ptr<wxDownloadThread> thread(new wxDownloadThread(handler, id, state));
    if (thread->Init(url, output, limits) != wxTHREAD_NO_ERROR)
    {
        if (problem)
            *problem = thread->m_problem;
        // It never ran: nothing to wait for.
        return wxDownloadWorker();
    }
    return wxDownloadWorker(thread.release());
}

wxString wxDownloadStartProblem(const wxString& url, const wxString& problem)
{
    const wxString message = wxString::Format(_("The download of %s could not be started."), url);
    return problem.empty() ? message : message + wxT(" ") + problem;
}

wxString wxDownloadThread::SetHttpLibraryFile(const wxString& file)
{
    const wxString previous = HttpLibraryFile();
    HttpLibraryFile() = file;
    return previous;
}

int wxDownloadThread::GetState() const
{
    // Without a shared integer the download simply runs; it can still be stopped through its
    // Ender.
    return m_state ? *m_state : wxDOWNLOAD_RUN;
}

wxDownloadLimits wxDownloadThread::SetLimits(const wxDownloadLimits& limits)
{
    const wxDownloadLimits previous = Limits();
    Limits() = limits;
    return previous;
}

void wxDownloadThread::End(void (wxDownloadThread::*notify)())
{
    if (m_ownOutput)
    {
        // Closed before the last event is sent, so no handler of that event meets a file this
        // thread still holds open. An output supplied by the caller is not closed here.
        m_ownOutput->Close();
        m_ownOutput.reset();
        // Half a file is no download.
        if (notify != &wxDownloadThread::NotifyFinished)
            wxRemoveFile(m_temporaryFile);
    }
    (this->*notify)();
}

void wxDownloadThread::Begin(long long size)
{
    // OnData calls this with the first bytes and Entry calls it again on success, so without this
    // check a body with data would be announced twice.
    if (m_started)
        return;
    m_started = true;
    NotifyStarted();
    m_start = wxGetLocalTimeMillis();
    // The unknown-size marker is itself 0xFFFFFFFF, so an announced size of that or more is
    // reported as unknown too. An announced 0 stays 0.
    m_total = size < 0 || size >= 0xFFFFFFFFLL ? wxDOWNLOAD_UNKNOWN_SIZE : wxULongLong(static_cast<wxULongLong_t>(size));
}

bool wxDownloadThread::Steer(bool betweenBlocks)
{
    for (;;)
    {
        // Tested before the shared integer and again on each round of a pause, so a worker being
        // ended does not stay in the pause loop.
        if (TestDestroy())
        {
            m_ending = Ending::kStopped;
            return false;
        }
        const int state = GetState();
        if (state == wxDOWNLOAD_CANCEL)
        {
            m_ending = Ending::kCancelled;
            return false;
        }
        if (state != wxDOWNLOAD_PAUSE)
            break;
        if (!betweenBlocks)
        {
            // A pause takes hold between blocks; while the server is awaited
            // it only stops the clock of the bounds.
            m_windowStart = wxGetLocalTimeMillis();
            m_windowBytes = m_bytes;
            return true;
        }
        if (!m_pauseReported)
        {
            m_pauseReported = true;
            NotifyPaused();
        }
        Sleep(kPausePollMs);
        // A pause counts against no bound.
        m_pausedMillis += kPausePollMs;
        m_windowStart = wxGetLocalTimeMillis();
        m_windowBytes = m_bytes;
    }
    // Cleared once the pause is over, so that the next pause is reported again.
    m_pauseReported = false;
    // The bounds hold from the first moment: a server that takes the
    // request and never answers is as stuck as one that stops halfway.
    const wxLongLong now = wxGetLocalTimeMillis();
    // With 3600 seconds allowed and 600 seconds spent paused between blocks, the transfer ends
    // once more than 4200 seconds have passed since m_entered.
    if (now - m_entered - m_pausedMillis > wxLongLong(m_limits.totalSeconds) * 1000)
    {
        m_ending = Ending::kTooLong;
        return false;
    }
    // Speed is judged once per window, not on each call. With the default limits, a window of 30
    // seconds that brought 30000 bytes ends the transfer, while one that brought 30720 passes and
    // a new window starts from the present count.
    if (now - m_windowStart >= wxLongLong(m_limits.slowSeconds) * 1000)
    {
        if (m_bytes - m_windowBytes < m_limits.slowBytes)
        {
            m_ending = Ending::kTooSlow;
            return false;
        }
        m_windowStart = now;
        m_windowBytes = m_bytes;
    }
    return true;
}

bool wxDownloadThread::Take(const char* data, size_t size)
{
    // 5000 bytes are written as 2048, 2048 and 904, with a look at state and limits before each
    // block, so a large delivery from libcurl cannot delay a cancel for long.
    for (size_t at = 0; at < size; at += kBlockSize)
    {
        if (!Steer(true))
            return false;
        const size_t block = std::min(kBlockSize, size - at);
        // Tested before the write, so a block that would pass the limit is not written; reaching
        // maxBytes exactly is allowed.
        if (m_bytes + block > m_limits.maxBytes)
        {
            m_ending = Ending::kTooLarge;
            return false;
        }
        m_output->Write(data + at, block);
        if (m_output->LastWrite() < block)
        {
            m_ending = Ending::kWriteFailed;
            return false;
        }
        const wxFileOffset length = m_output->GetLength();
        // A stream that knows its length supplies the count itself, so anything it held beforehand
        // is included. Otherwise the blocks are added up.
        m_bytes = length == wxInvalidOffset ? m_bytes + block : wxULongLong(length);
        NotifyProgress();
    }
    return true;
}

struct wxDownloadThread::Transfer
{
    static size_t OnData(char* data, size_t one, size_t count, void* thread)
    {
        auto* self = static_cast<wxDownloadThread*>(thread);
        if (!self->m_started)
        {
            // libcurl has read the response headers by the time the first body data arrives, so
            // the announced size can be asked for here. It is -1 when there was none.
            curl_off_t size = -1;
            self->m_http->easyGetinfo(self->m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
            self->Begin(size);
        }
        // Anything short of the whole amount ends the transfer.
        return self->Take(data, one * count) ? one * count : 0;
    }

    // libcurl calls this even while no data arrives, about once a second, so a cancel or a limit
    // also takes effect on a silent server. A nonzero return aborts the transfer.
    static int OnProgress(void* thread, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<wxDownloadThread*>(thread)->Steer(false) ? 0 : 1;
    }
};

wxThread::ExitCode wxDownloadThread::Entry()
{
    // Named, so that a debugger's or the system's list of threads tells
    // the download's worker from the toolkit's own.
    SetNameForCurrent(wxT("fw-download"));
    // Failures reach the owner as events; nothing is logged from here.
    wxLogNull quiet;
    // The connection is made, used and closed on this thread only.
    const HttpLibrary* library = m_http;
    CURL* curl = library ? library->easyInit() : nullptr;
    if (!curl)
    {
        End(&wxDownloadThread::NotifyFailed);
        return 0;
    }
    m_curl = curl;
    const HttpLibrary& http = *library;
    m_entered = wxGetLocalTimeMillis();
    m_windowStart = m_entered;
    const std::string url(m_urlText.utf8_str());
    http.easySetopt(curl, CURLOPT_URL, url.c_str());
    http.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    http.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // curl_easy_setopt is variadic and converts nothing, so each number must have exactly the type
    // its option expects: long here, curl_off_t for the size limit below.
    http.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    http.easySetopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Makes a status of 400 or above fail the transfer, so that an error page is not stored as the
    // download.
    http.easySetopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which does not suit a program with
    // several threads.
    http.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    http.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, long(m_limits.connectSeconds));
    // Lets libcurl refuse a body whose announced size is over the limit; Take catches one that
    // grows past it unannounced.
    http.easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_limits.maxBytes.GetValue()));
    http.easySetopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    http.easySetopt(curl, CURLOPT_WRITEDATA, this);
    // The progress function is called only when this option is off.
    http.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    http.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    http.easySetopt(curl, CURLOPT_XFERINFODATA, this);
    // Blocks for the whole transfer. OnData and OnProgress run inside this call on this same
    // thread, so they share the members with Entry without locking.
    const CURLcode result = http.easyPerform(curl);
    http.easyCleanup(curl);
    m_curl = nullptr;

    // Here libcurl stopped the transfer by itself, so neither Steer nor Take has set m_ending.
    if (result == CURLE_FILESIZE_EXCEEDED)
        m_ending = Ending::kTooLarge;
    const wxString human = wxFileName::GetHumanReadableSize(m_limits.maxBytes, wxEmptyString, 0);
    // m_ending is consulted before the result, because a stop by Steer or Take reaches the result
    // only as a general abort or write error.
    switch (m_ending)
    {
        case Ending::kCancelled:
            End(&wxDownloadThread::NotifyCancelled);
            return 0;
        case Ending::kStopped:
            End(&wxDownloadThread::NotifyFinished);
            return 0;
        case Ending::kTooLarge:
            m_problem = wxString::Format(_("The download of %s was stopped: it is larger than %s."), m_urlText,
                                         human);
            break;
        case Ending::kTooSlow:
            m_problem = wxString::Format(_("The download of %s was stopped: the server sent less than %s in %d seconds."),
                                         m_urlText,
                                         wxFileName::GetHumanReadableSize(m_limits.slowBytes, wxEmptyString, 0),
                                         m_limits.slowSeconds);
            break;
        case Ending::kTooLong:
            m_problem = wxString::Format(_("The download of %s was stopped: it took longer than %d minutes."),
                                         m_urlText, m_limits.totalSeconds / 60);
            break;
        case Ending::kWriteFailed:
        case Ending::kNone:
            // After a failed write OnData has returned 0 for real data, so the result is not
            // CURLE_OK. Such a failure, like a network error, goes on to FAILED with an empty
            // m_problem.
            if (result == CURLE_OK)
            {
                // An empty body still started.
                Begin(0);
                End(&wxDownloadThread::NotifyFinished);
                return 0;
            }
            break;
    }
    End(&wxDownloadThread::NotifyFailed);
    return 0;
}

void wxDownloadThread::SendEvent(wxEventType type)
{
    if (!m_handler)
        return;
    wxDownloadEvent event(type, m_id, m_start, m_urlText, m_bytes, m_total);
    if (type == wxEVT_DOWNLOAD_FAILED)
        event.SetProblem(m_problem);
    // wxQueueEvent may be called from a worker thread and takes ownership of the heap copy. The
    // handler has to outlive the worker, which keeps only a plain pointer to it.
    wxQueueEvent(m_handler, event.Clone());
}

void wxDownloadThread::NotifyStarted() { SendEvent(wxEVT_DOWNLOAD_STARTED); }
void wxDownloadThread::NotifyProgress() { SendEvent(wxEVT_DOWNLOAD_PROGRESS); }
void wxDownloadThread::NotifyPaused() { SendEvent(wxEVT_DOWNLOAD_PAUSED); }
void wxDownloadThread::NotifyFailed() { SendEvent(wxEVT_DOWNLOAD_FAILED); }
void wxDownloadThread::NotifyCancelled() { SendEvent(wxEVT_DOWNLOAD_CANCELLED); }
void wxDownloadThread::NotifyFinished() { SendEvent(wxEVT_DOWNLOAD_FINISHED); }

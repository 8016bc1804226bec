// The worker that copies the data behind a URL into an output stream and
// tells its owner what it does with download events. The owner steers it
// through one shared integer: 0 run, 1 pause, 2 cancel.
#pragma once

#include <wx/datetime.h>
#include <wx/event.h>
#include <wx/longlong.h>
#include <wx/thread.h>

#include <memory>

class wxOutputStream;

// The size a server that announces none reports, as the toolkit's
// human-readable sizes know it (2 to the power 32, minus 1).
const wxULongLong wxDOWNLOAD_UNKNOWN_SIZE = wxULongLong(0, 0xFFFFFFFFu);

class wxDownloadEvent : public wxCommandEvent
{
public:
    wxDownloadEvent(wxEventType type = wxEVT_NULL, int id = -1, wxLongLong start = -1,
                    const wxString& url = wxEmptyString, wxULongLong bytes = 0, wxULongLong total = 0);
    wxDownloadEvent(const wxDownloadEvent& other);
    wxEvent* Clone() const override { return new wxDownloadEvent(*this); }

    wxULongLong GetBytes() const { return m_bytes; }
    wxULongLong GetTotal() const { return m_total; }
    wxLongLong GetStart() const { return m_start; }
    wxString GetURL() const { return GetString(); }

    // Milliseconds since the transfer started.
    wxLongLong GetElapsed() const;
    // Whole bytes per whole second; 0 within the first second.
    wxULongLong GetBytesPerSecond() const;
    // "12.3 KB/s", or "Not available".
    wxString GetSpeedString() const;
    // The time the whole transfer takes at this speed; 0 when unknown.
    wxTimeSpan GetEstimatedTime() const;
    // The estimate less the time elapsed (negative once passed).
    wxTimeSpan GetRemainingTime() const;
    // Bytes over total; 0 when either is 0.
    double GetFraction() const;

    // Overrides the time the event was made, for tests of the arithmetic.
    void SetNow(wxLongLong now) { m_now = now; }

    // Why a FAILED download was stopped at one of its bounds (see
    // wxDownloadLimits), for the user; empty for any other failure.
    const wxString& GetProblem() const { return m_problem; }
    void SetProblem(const wxString& problem) { m_problem = problem; }

private:
    wxString m_problem;
    wxULongLong m_bytes;
    wxULongLong m_total;
    wxLongLong m_now;
    wxLongLong m_start;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxDownloadEvent);
};

wxDECLARE_EVENT(wxEVT_DOWNLOAD_STARTED, wxDownloadEvent);
wxDECLARE_EVENT(wxEVT_DOWNLOAD_PROGRESS, wxDownloadEvent);
wxDECLARE_EVENT(wxEVT_DOWNLOAD_PAUSED, wxDownloadEvent);
wxDECLARE_EVENT(wxEVT_DOWNLOAD_FAILED, wxDownloadEvent);
wxDECLARE_EVENT(wxEVT_DOWNLOAD_CANCELLED, wxDownloadEvent);
wxDECLARE_EVENT(wxEVT_DOWNLOAD_FINISHED, wxDownloadEvent);

// The bounds of one download. A transfer that passes one fails with a
// problem text in its FAILED event, and a temporary file of the worker's
// own goes with it: a server that sends without end, or trickles, never
// fills the disk nor keeps the worker forever.
struct wxDownloadLimits
{
    wxULongLong maxBytes = wxULongLong(512) * 1024 * 1024;
    // Fewer than slowBytes in any slowSeconds (not counting a pause) is a
    // server that has all but stopped.
    int slowSeconds = 30;
    wxULongLong slowBytes = 30 * 1024;
    // The whole transfer, not counting pauses.
    int totalSeconds = 60 * 60;
    int connectSeconds = 30;
};

// States of the shared integer.
enum
{
    wxDOWNLOAD_RUN = 0,
    wxDOWNLOAD_PAUSE = 1,
    wxDOWNLOAD_CANCEL = 2
};

// A joinable thread that ends after exactly one of FAILED, CANCELLED or
// FINISHED, its last event. STARTED comes before any PROGRESS; PAUSED once
// for each stretch of the pause state. Its owner holds it as a
// wxDownloadWorker, which waits for the thread itself to end when it goes:
// the last event comes a moment before that, and a program that ended in
// that moment (a detached thread that deletes itself) would pull the
// toolkit's thread records from under it.
class wxDownloadThread : public wxThread
{
public:
    wxDownloadThread(wxEvtHandler* handler, int id, int* state);

    // Ends a worker that has run: asks one still running to stop (it then
    // sends FINISHED), waits for its thread to end and deletes it.
    struct Ender
    {
        void operator()(wxDownloadThread* thread) const;
    };

    // Prepares the transfer and runs the thread; wxTHREAD_NO_ERROR when it
    // runs. Without an output a temporary file "download..." is made, which
    // the thread closes when it ends. On an error the thread has not run
    // and the caller deletes it. Limits, when given, bound this download in
    // place of those SetLimits set.
    wxThreadError Init(const wxString& url, wxOutputStream* output = nullptr,
                       const wxDownloadLimits* limits = nullptr);

    // Makes, prepares and runs a worker; null (nothing left behind, no
    // event sent) when it could not be started, with what the user is to be
    // told in problem when there is something (the HTTP library that could
    // not be loaded, and the system's reason).
    static std::unique_ptr<wxDownloadThread, Ender> Start(wxEvtHandler* handler, int id, int* state,
                                                          const wxString& url, wxOutputStream* output = nullptr,
                                                          wxString* problem = nullptr,
                                                          const wxDownloadLimits* limits = nullptr);

    int GetState() const;

    // The bounds of the downloads started from now on; the previous ones
    // come back (tests make them small).
    static wxDownloadLimits SetLimits(const wxDownloadLimits& limits);
    // The file name of the HTTP library the downloads started from now on
    // load; the previous one comes back (tests name one that is missing).
    static wxString SetHttpLibraryFile(const wxString& file);

protected:
    ExitCode Entry() override;

    virtual void NotifyStarted();
    virtual void NotifyProgress();
    virtual void NotifyPaused();
    virtual void NotifyFailed();
    virtual void NotifyCancelled();
    virtual void NotifyFinished();

    void SendEvent(wxEventType type);

private:
    // Closes an output of the thread's own (removing it unless the download
    // finished), then sends the last event.
    void End(void (wxDownloadThread::*notify)());
    // The transfer's calls back into the worker.
    struct Transfer;
    // The functions of the HTTP library, loaded before the thread runs.
    struct HttpLibrary;
    const HttpLibrary* m_http = nullptr;
    // Sends STARTED once, with the size the server announced (negative:
    // none).
    void Begin(long long size);
    // Checks the state and the bounds, and between blocks waits out a
    // pause; false when the transfer is to end (m_ending tells why).
    bool Steer(bool betweenBlocks);
    // Takes bytes that arrived: written in blocks, each with its PROGRESS;
    // false when the transfer is to end.
    bool Take(const char* data, size_t size);

    enum class Ending
    {
        kNone,
        kCancelled,
        kStopped,      // the thread was asked to stop
        kWriteFailed,
        kTooLarge,
        kTooSlow,
        kTooLong,
    };
    Ending m_ending = Ending::kNone;
    wxDownloadLimits m_limits;
    bool m_started = false;
    bool m_pauseReported = false;
    wxLongLong m_entered = 0;        // when the transfer began
    wxLongLong m_pausedMillis = 0;
    wxLongLong m_windowStart = 0;
    wxULongLong m_windowBytes = 0;
    wxString m_problem;
    void* m_curl = nullptr;   // the transfer while it runs

    wxLongLong m_start = -1;
    wxULongLong m_bytes = 0;
    wxULongLong m_total = 0;
    wxOutputStream* m_output = nullptr;
    wxEvtHandler* m_handler;
    int m_id;
    wxString m_urlText;
    int* m_state;
    std::unique_ptr<wxOutputStream> m_ownOutput;
    wxString m_temporaryFile;
};

// The owner's hold on a running worker (see wxDownloadThread::Ender).
using wxDownloadWorker = std::unique_ptr<wxDownloadThread, wxDownloadThread::Ender>;

// The message of a download that could not be started, with the problem
// wxDownloadThread::Start gave, if any.
wxString wxDownloadStartProblem(const wxString& url, const wxString& problem);

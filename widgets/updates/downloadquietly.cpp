#include "widgets/updates/downloadquietly.h"

#include "widgets/updates/downloaddialog.h"
#include "widgets/updates/downloadthread.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include "base/files/filereplace.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxDownloadQuietly, wxEvtHandler);

wxDownloadQuietly::wxDownloadQuietly()
{
    Bind(wxEVT_DOWNLOAD_PROGRESS, &wxDownloadQuietly::OnProgress, this);
    Bind(wxEVT_DOWNLOAD_FINISHED, &wxDownloadQuietly::OnFinished, this);
    Bind(wxEVT_DOWNLOAD_FAILED, &wxDownloadQuietly::OnFailed, this);
    Bind(wxEVT_DOWNLOAD_CANCELLED, &wxDownloadQuietly::OnCancelled, this);
}

wxDownloadQuietly::~wxDownloadQuietly()
{
    // The worker posts to this handler until its last event.
    if (m_running)
    {
        m_state = wxDOWNLOAD_CANCEL;
        m_wait.While(m_running);
    }
}

bool wxDownloadQuietly::StartDownload(const wxString& url, wxOutputStream* output, const wxString&,
                                      const wxString&, wxWindow*, long)
{
    m_running = true;
    m_worker = wxDownloadThread::Start(this, -1, &m_state, url, output, &m_problem, m_ownLimits ? &m_limits : nullptr);
    if (!m_worker)
    {
        m_running = false;
        m_result = m_returnCode = wxDOWNLOAD_FAILED_CODE;
        wxLogError(wxT("%s"), wxDownloadStartProblem(url, m_problem));
        return false;
    }
    return true;
}

void wxDownloadQuietly::OnProgress(wxDownloadEvent&)
{
    m_noProgressYet = false;
}

void wxDownloadQuietly::WorkerEnded(int result)
{
    m_result = result;
    m_running = false;
    m_wait.Update();
    if (m_questionOpen)
        m_endPending = true;
    else
        EndDownload(result);
}

void wxDownloadQuietly::OnFinished(wxDownloadEvent&)
{
    WorkerEnded(wxDOWNLOAD_FINISHED_OK);
}

void wxDownloadQuietly::OnFailed(wxDownloadEvent& event)
{
    if (!event.GetProblem().empty())
        wxLogError(wxT("%s"), event.GetProblem());
    WorkerEnded(wxDOWNLOAD_FAILED_CODE);
}

void wxDownloadQuietly::OnCancelled(wxDownloadEvent&)
{
    m_running = false;
    m_wait.Update();
}

void wxDownloadQuietly::EndDownload(int code)
{
    m_returnCode = code;
    m_waiting = false;
    m_wait.Update();
    m_wait.While(m_running);
}

int wxDownloadQuietly::WaitForDownload()
{
    // A worker that has already ended (or never started) leaves nothing to
    // wait for.
    m_waiting = m_running;
    m_wait.While(m_waiting);
    return m_returnCode;
}

bool DownloadIntoFile(const wxString& path, const std::function<bool(wxOutputStream&)>& download)
{
    // What arrives goes to a file of its own beside the target, which only a
    // whole download puts in place: a stopped one leaves the target as it
    // was (or absent), and the temporary file goes with it.
    wbTemporaryBeside temporary(path);
    if (!temporary.IsOk())
        return false;
    bool finished;
    {
        wxFFileOutputStream output(temporary.GetFile());
        if (!output.IsOk())
            return false;
        finished = download(output);
    }
    return finished && temporary.PutInPlace();
}

namespace
{
bool DownloadQuietlyWithin(const wxString& url, const wxString& path, const wxDownloadLimits* limits)
{
    return DownloadIntoFile(path, [&url, limits](wxOutputStream& output) {
        wxDownloadQuietly download;
        if (limits)
            download.SetLimits(*limits);
        bool started;
        {
            // The caller tells the user what failed, in one message.
            wxLogNull quiet;
            started = download.StartDownload(url, &output);
        }
        if (!started)
        {
            // But for a library that could not be loaded, which only the
            // user can mend: its name and the system's reason are said.
            if (!download.GetStartProblem().empty())
                wxLogError(wxT("%s"), download.GetStartProblem());
            return false;
        }
        const int result = download.WaitForDownload();
        return result != wxDOWNLOAD_FAILED_CODE && result != wxDOWNLOAD_CANCELLED_BY_USER;
    });
}
}  // namespace

bool DownloadFileQuietly(const wxString& url, const wxString& path, wxWindow*, const wxString&)
{
    return DownloadQuietlyWithin(url, path, nullptr);
}

bool DownloadFileQuietly(const wxString& url, const wxString& path, const wxDownloadLimits& limits)
{
    return DownloadQuietlyWithin(url, path, &limits);
}

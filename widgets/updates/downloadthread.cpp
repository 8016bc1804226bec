#include "widgets/updates/downloadthread.h"

#include "base/files/appfolders.h"
#include "base/files/fileops.h"
#include "widgets/updates/httpget.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/socket.h>
#include <wx/time.h>
#include <wx/uri.h>
#include <wx/wfstream.h>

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
const int kPausePollMs = 100;
const int kSocketTimeoutSeconds = 30;
}

wxDownloadEvent::wxDownloadEvent(wxEventType type, int id, wxLongLong start, const wxString& url,
                                 wxULongLong bytes, wxULongLong total)
    : wxCommandEvent(type, id), m_bytes(bytes), m_total(total), m_now(wxGetLocalTimeMillis()),
      m_start(start)
{
    SetString(url);
}

wxDownloadEvent::wxDownloadEvent(const wxDownloadEvent& other)
    : wxCommandEvent(other), m_bytes(other.m_bytes), m_total(other.m_total), m_now(other.m_now),
      m_start(other.m_start)
{
    // The text travels between threads: a copy of its own.
    SetString(other.GetString().Clone());
}

wxLongLong wxDownloadEvent::GetElapsed() const
{
    return m_now - m_start;
}

wxULongLong wxDownloadEvent::GetBytesPerSecond() const
{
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
    return wxTimeSpan::Seconds(wxLongLong((m_total / speed).GetValue()));
}

wxTimeSpan wxDownloadEvent::GetRemainingTime() const
{
    return wxTimeSpan::Milliseconds(GetEstimatedTime().GetMilliseconds() - GetElapsed());
}

double wxDownloadEvent::GetFraction() const
{
    if (m_bytes == 0 || m_total == 0)
        return 0.0;
    return m_bytes.ToDouble() / m_total.ToDouble();
}

wxDownloadThread::wxDownloadThread(wxEvtHandler* handler, int id, int* state)
    : wxThread(wxTHREAD_DETACHED), m_handler(handler), m_id(id), m_state(state)
{
}

wxThreadError wxDownloadThread::Init(const wxString& url, wxOutputStream* output)
{
    // Sockets used by a worker must be set up by the GUI thread first.
    if (!wxSocketBase::IsInitialized())
        wxSocketBase::Initialize();
    m_urlText = url;
    // Only plain web addresses are fetched.
    if (wxURI(url).GetScheme().Lower() != wxT("http"))
        return wxTHREAD_MISC_ERROR;

    m_output = output;
    if (!m_output)
    {
        wxLogNull quiet;
        m_temporaryFile = wxFileName::CreateTempFileName(JoinPath(GetLongTempFolder(), wxT("download")));
        if (m_temporaryFile.empty())
            return wxTHREAD_NO_RESOURCE;
        m_ownOutput.reset(new wxFileOutputStream(m_temporaryFile));
        if (!m_ownOutput->IsOk())
        {
            m_ownOutput.reset();
            return wxTHREAD_NO_RESOURCE;
        }
        m_output = m_ownOutput.get();
    }

    const wxThreadError created = Create();
    if (created != wxTHREAD_NO_ERROR)
        return created;
    return Run();
}

bool wxDownloadThread::Start(wxEvtHandler* handler, int id, int* state, const wxString& url,
                             wxOutputStream* output)
{
    wxDownloadThread* thread = new wxDownloadThread(handler, id, state);
    if (thread->Init(url, output) != wxTHREAD_NO_ERROR)
    {
        // Never ran, so it did not delete itself.
        delete thread;
        return false;
    }
    return true;
}

int wxDownloadThread::GetState() const
{
    return m_state ? *m_state : wxDOWNLOAD_RUN;
}

void wxDownloadThread::End(void (wxDownloadThread::*notify)())
{
    if (m_ownOutput)
    {
        m_ownOutput->Close();
        m_ownOutput.reset();
    }
    (this->*notify)();
}

wxThread::ExitCode wxDownloadThread::Entry()
{
    // Failures reach the owner as events; nothing is logged from here.
    wxLogNull quiet;
    // The connection is made, used and closed on this thread only.
    std::unique_ptr<wxHttpGetStream> input(OpenHttpGet(m_urlText, kSocketTimeoutSeconds));
    if (!input || !input->IsOk())
    {
        input.reset();
        End(&wxDownloadThread::NotifyFailed);
        return 0;
    }
    NotifyStarted();
    m_start = wxGetLocalTimeMillis();
    const wxFileOffset size = input->GetLength();
    m_total = size == wxInvalidOffset || size >= wxFileOffset(0xFFFFFFFFu) ? wxDOWNLOAD_UNKNOWN_SIZE
                                                                          : wxULongLong(size);
    if (TestDestroy())
    {
        input.reset();
        End(&wxDownloadThread::NotifyFinished);
        return 0;
    }

    char buffer[kBlockSize];
    bool pauseReported = false;
    for (;;)
    {
        const int state = GetState();
        if (state == wxDOWNLOAD_CANCEL)
        {
            input.reset();
            End(&wxDownloadThread::NotifyCancelled);
            return 0;
        }
        if (state == wxDOWNLOAD_PAUSE)
        {
            if (!pauseReported)
            {
                pauseReported = true;
                NotifyPaused();
            }
            Sleep(kPausePollMs);
        }
        else
        {
            pauseReported = false;
            input->Read(buffer, sizeof buffer);
            const size_t read = input->LastRead();
            if (read == 0)
            {
                input.reset();
                End(&wxDownloadThread::NotifyFinished);
                return 0;
            }
            m_output->Write(buffer, read);
            if (m_output->LastWrite() < read)
            {
                input.reset();
                End(&wxDownloadThread::NotifyFailed);
                return 0;
            }
            const wxFileOffset length = m_output->GetLength();
            m_bytes = length == wxInvalidOffset ? m_bytes + read : wxULongLong(length);
            NotifyProgress();
        }
        if (TestDestroy())
        {
            input.reset();
            End(&wxDownloadThread::NotifyFinished);
            return 0;
        }
    }
}

void wxDownloadThread::SendEvent(wxEventType type)
{
    if (!m_handler)
        return;
    wxDownloadEvent event(type, m_id, m_start, m_urlText, m_bytes, m_total);
    wxQueueEvent(m_handler, event.Clone());
}

void wxDownloadThread::NotifyStarted() { SendEvent(wxEVT_DOWNLOAD_STARTED); }
void wxDownloadThread::NotifyProgress() { SendEvent(wxEVT_DOWNLOAD_PROGRESS); }
void wxDownloadThread::NotifyPaused() { SendEvent(wxEVT_DOWNLOAD_PAUSED); }
void wxDownloadThread::NotifyFailed() { SendEvent(wxEVT_DOWNLOAD_FAILED); }
void wxDownloadThread::NotifyCancelled() { SendEvent(wxEVT_DOWNLOAD_CANCELLED); }
void wxDownloadThread::NotifyFinished() { SendEvent(wxEVT_DOWNLOAD_FINISHED); }

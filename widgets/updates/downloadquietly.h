// A download without a window, for the small files of the update check: it
// owns one worker and waits, with the event loop running, for its end.
#pragma once

#include <wx/event.h>

#include <functional>

#include "widgets/updates/downloadthread.h"
#include "widgets/updates/downloadwait.h"

class wxDownloadEvent;
class wxOutputStream;
class wxWindow;

class wxDownloadQuietly : public wxEvtHandler
{
public:
    wxDownloadQuietly();
    ~wxDownloadQuietly() override;

    // Starts the worker on the URL and the stream (the other arguments are
    // the progress dialog's and not used). False, with the return code 2 and
    // a logged message, when the worker could not be started.
    bool StartDownload(const wxString& url, wxOutputStream* output, const wxString& caption = wxEmptyString,
                       const wxString& message = wxEmptyString, wxWindow* parent = nullptr, long style = 0);
    // Bounds the downloads started from now on by these limits rather than
    // by the program's (wxDownloadThread::SetLimits).
    void SetLimits(const wxDownloadLimits& limits)
    {
        m_limits = limits;
        m_ownLimits = true;
    }
    // What kept the worker from starting that the user is to be told (see
    // wxDownloadThread::Start); empty when there was nothing.
    const wxString& GetStartProblem() const { return m_problem; }
    // Waits for the worker's end; 0 finished, 2 failed.
    virtual int WaitForDownload();
    virtual void EndDownload(int code);

private:
    void OnProgress(wxDownloadEvent& event);
    void OnFinished(wxDownloadEvent& event);
    void OnFailed(wxDownloadEvent& event);
    void OnCancelled(wxDownloadEvent& event);
    void WorkerEnded(int result);

    int m_state = 0;
    int m_result = 0;
    int m_returnCode = 0;
    bool m_running = false;
    bool m_noProgressYet = true;
    bool m_questionOpen = false;
    bool m_endPending = false;
    bool m_waiting = false;
    wxString m_problem;
    wxDownloadLimits m_limits;
    bool m_ownLimits = false;
    wxDownloadWait m_wait;
    // Goes first, once the worker's last event has come: its thread has
    // ended when the owner is gone.
    wxDownloadWorker m_worker;

    wxDECLARE_DYNAMIC_CLASS(wxDownloadQuietly);
};

// Runs the download into a temporary file beside path and puts it in place
// only when download returns true: a download that stopped or failed leaves
// path as it was (a file there before stays, none is made) and no
// temporary file behind. True when the whole file is in place.
bool DownloadIntoFile(const wxString& path, const std::function<bool(wxOutputStream&)>& download);

// Downloads the URL into the file without a window; true when it finished
// and the file is in place (see DownloadIntoFile).
bool DownloadFileQuietly(const wxString& url, const wxString& path, wxWindow* parent,
                         const wxString& caption);
// The same within the limits given: a file past them is not put in place.
bool DownloadFileQuietly(const wxString& url, const wxString& path, const wxDownloadLimits& limits);

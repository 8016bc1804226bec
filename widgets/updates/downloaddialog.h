// The progress dialog of a download: it owns one worker, shows its speed,
// size, times and a gauge, and lets the user abort it after a question.
// Its modal result is the outcome: 0 finished, 1 cancelled by the user,
// 2 failed.
#pragma once

#include <wx/dialog.h>
#include <wx/longlong.h>

#include "widgets/updates/downloadthread.h"
#include "widgets/updates/downloadwait.h"

class wxDownloadEvent;
class wxGauge;
class wxIdleEvent;
class wxOutputStream;
class wxStaticText;
class wxTextCtrl;

// What the progress dialog shows beside the speed, size and gauge. Kept
// apart from the window style, whose bits they would share.
enum
{
    wxDOWNLOAD_SHOW_ELAPSED = 0x100,
    wxDOWNLOAD_SHOW_ESTIMATED = 0x200,
    wxDOWNLOAD_SHOW_REMAINING = 0x400,
    wxDOWNLOAD_SHOW_ABORT = 0x800,
    wxDOWNLOAD_SHOW_ALL = 0xF00
};

// Outcomes of a download.
enum
{
    wxDOWNLOAD_FINISHED_OK = 0,
    wxDOWNLOAD_CANCELLED_BY_USER = 1,
    wxDOWNLOAD_FAILED_CODE = 2
};

class wxDownloadDialog : public wxDialog
{
public:
    wxDownloadDialog() = default;
    ~wxDownloadDialog() override;

    // Creates the window and starts the worker. False when either fails (a
    // worker that could not start is logged; ShowModal then gives 2 at once).
    bool StartDownload(const wxString& url, wxOutputStream* output, const wxString& caption,
                       const wxString& message, wxWindow* parent, int options = wxDOWNLOAD_SHOW_ALL,
                       long style = 0);
    void CreateControls(const wxString& message, int options);
    int ShowModal() override;

    virtual int WaitForDownload();
    virtual void EndDownload(int code);

    bool IsRunning() const { return m_running; }
    bool HasProgress() const { return !m_noProgressYet; }
    wxGauge* GetGauge() const { return m_gauge; }
    wxStaticText* GetSizeValue() const { return m_sizeValue; }

private:
    void OnProgress(wxDownloadEvent& event);
    void OnFinished(wxDownloadEvent& event);
    void OnFailed(wxDownloadEvent& event);
    void OnCancelled(wxDownloadEvent& event);
    void OnAbort(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    void ShowProgress(const wxDownloadEvent& event);
    void WorkerEnded(int result);

    int m_state = 0;
    int m_result = 0;
    bool m_running = false;
    bool m_noProgressYet = true;
    bool m_questionOpen = false;
    bool m_endPending = false;
    bool m_waiting = false;
    bool m_startFailed = false;
    wxTextCtrl* m_urlField = nullptr;
    wxStaticText* m_speedValue = nullptr;
    wxStaticText* m_sizeValue = nullptr;
    wxGauge* m_gauge = nullptr;
    wxStaticText* m_elapsedValue = nullptr;
    wxStaticText* m_remainingValue = nullptr;
    wxStaticText* m_estimatedValue = nullptr;
    wxDownloadWait m_wait;
    // Goes first, once the worker's last event has come: its thread has
    // ended when the owner is gone.
    wxDownloadWorker m_worker;

    wxDECLARE_DYNAMIC_CLASS(wxDownloadDialog);
};

// Downloads the URL into the file under a progress dialog with all its time
// rows and the Abort button; true when the download finished and the file
// is in place. A cancel or a failure leaves the file as it was before.
bool DownloadFileWithDialog(const wxString& url, const wxString& path, wxWindow* parent,
                            const wxString& caption);

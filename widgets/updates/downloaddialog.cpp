/*
 * Shows a running download in a window and turns its end into a return code. StartDownload builds
 * the controls, binds the worker's events and starts the worker, which is steered through m_state.
 * Progress events reach the labels and the gauge at a limited rate; a finish or failure goes
 * through WorkerEnded to EndDownload, which ends a modal loop or releases WaitForDownload. While
 * the abort question is open, that end is held back until the user answers. StartDownload must
 * come before ShowModal or WaitForDownload.
 */
#include "widgets/updates/downloaddialog.h"

#include "widgets/updates/downloadquietly.h"

#include "base/graphics/displayscale.h"
#include "base/ui/messages.h"
#include "widgets/updates/downloadthread.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/wfstream.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxDownloadDialog, wxDialog);

namespace
{
// A fraction of 1 sets the gauge to 100, one short of this range.
const int kGaugeRange = 101;
const int kUpdateIntervalMs = 200;

// The display and the pulse are throttled against times shared by every
// download of the run.
wxLongLong g_lastDisplay = 0;
wxLongLong g_lastPulse = 0;

wxString HumanSize(const wxULongLong& size)
{
    // A size of 0 gives the second argument instead of a number, so a total of 0 reads as "Not
    // available".
    return wxFileName::GetHumanReadableSize(size, _("Not available"), 1);
}
}  // namespace

wxDownloadDialog::~wxDownloadDialog()
{
    // The worker posts to this dialog until its last event.
    if (m_running)
    {
        // Without the cancel the wait would last for the rest of the download. It is done in the
        // destructor's body because the handlers that clear m_running still need the dialog and
        // its controls.
        m_state = wxDOWNLOAD_CANCEL;
        m_wait.While(m_running);
    }
}

bool wxDownloadDialog::StartDownload(const wxString& url, wxOutputStream* output, const wxString& caption,
                                     const wxString& message, wxWindow* parent, int options, long style)
{
    if (!Create(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
                style | wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxT("dialog")))
        return false;
    CreateControls(message, options);
    m_urlField->SetValue(url);
    Centre(wxBOTH | wxCENTRE_ON_SCREEN);

    Bind(wxEVT_DOWNLOAD_PROGRESS, &wxDownloadDialog::OnProgress, this);
    Bind(wxEVT_DOWNLOAD_FINISHED, &wxDownloadDialog::OnFinished, this);
    Bind(wxEVT_DOWNLOAD_FAILED, &wxDownloadDialog::OnFailed, this);
    Bind(wxEVT_DOWNLOAD_CANCELLED, &wxDownloadDialog::OnCancelled, this);
    // OnAbort does not skip this event, so wxDialog's own handler does not end the modal loop with
    // wxID_CANCEL, a code DownloadFileWithDialog would take for success.
    Bind(wxEVT_BUTTON, &wxDownloadDialog::OnAbort, this, wxID_CANCEL);
    Bind(wxEVT_IDLE, &wxDownloadDialog::OnIdle, this);

    // The worker is given the address of m_state, so the value must be set before it starts, and
    // the dialog must outlive it.
    m_state = wxDOWNLOAD_RUN;
    m_questionOpen = false;
    m_noProgressYet = true;
    m_waiting = false;
    m_running = true;
    wxString problem;
    m_worker = wxDownloadThread::Start(this, -1, &m_state, url, output, &problem);
    if (!m_worker)
    {
        // No event will come from a worker that did not start, so m_running is taken back at once;
        // otherwise the destructor would wait for one.
        m_running = false;
        m_result = wxDOWNLOAD_FAILED_CODE;
        m_startFailed = true;
        wxLogError(wxT("%s"), wxDownloadStartProblem(url, problem));
        return false;
    }
    return true;
}

void wxDownloadDialog::CreateControls(const wxString& message, int options)
{
    const int border = ScaleByDisplay(5, this);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);

    column->Add(new wxStaticText(this, wxID_STATIC, message), 0, wxALL, border);

    wxBoxSizer* urlRow = new wxBoxSizer(wxHORIZONTAL);
    urlRow->Add(new wxStaticText(this, wxID_STATIC, _("URL:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    m_urlField = new wxTextCtrl(this, wxID_ANY, _("URL"), wxDefaultPosition, wxSize(400, -1),
                                wxTE_READONLY | wxTE_CENTRE | wxNO_BORDER);
    m_urlField->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE));
    m_urlField->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    urlRow->Add(m_urlField, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    column->Add(urlRow, 0, wxEXPAND);

    wxBoxSizer* rateRow = new wxBoxSizer(wxHORIZONTAL);
    rateRow->Add(new wxStaticText(this, wxID_STATIC, _("Speed:")), 0, wxALL, border);
    m_speedValue = new wxStaticText(this, wxID_ANY, _("Not available"));
    rateRow->Add(m_speedValue, 1, wxALL, border);
    rateRow->Add(new wxStaticText(this, wxID_STATIC, _("Size:")), 0, wxALL, border);
    m_sizeValue = new wxStaticText(this, wxID_ANY, _("Not available"));
    rateRow->Add(m_sizeValue, 1, wxALL, border);
    column->Add(rateRow, 0, wxEXPAND);

    const int labelWidth = ScaleByDisplay(150, this);
    const int valueWidth = ScaleByDisplay(100, this);
    // Builds one row and returns its value label. The pointer of a row that was not asked for
    // stays null, which ShowProgress tests before it sets the text.
    auto timeRow = [&](const wxString& label) {
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_STATIC, label, wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                 wxALL, border);
        wxStaticText* value = new wxStaticText(this, wxID_ANY, _("Not available"), wxDefaultPosition,
                                               wxSize(valueWidth, -1), wxALIGN_CENTRE_HORIZONTAL);
        row->Add(value, 0, wxALL, border);
        column->Add(row, 0);
        return value;
    };
    if (options & wxDOWNLOAD_SHOW_ELAPSED)
        m_elapsedValue = timeRow(_("Elapsed time:"));
    if (options & wxDOWNLOAD_SHOW_ESTIMATED)
        m_estimatedValue = timeRow(_("Estimated time:"));
    if (options & wxDOWNLOAD_SHOW_REMAINING)
        m_remainingValue = timeRow(_("Remaining time:"));

    m_gauge = new wxGauge(this, wxID_ANY, kGaugeRange, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL);
    column->Add(m_gauge, 0, wxEXPAND | wxALL, border);

    if (options & wxDOWNLOAD_SHOW_ABORT)
        column->Add(new wxButton(this, wxID_CANCEL, _("Abort")), 0, wxALIGN_RIGHT | wxALL, border);

    SetSizer(column);
    column->SetSizeHints(this);
}

int wxDownloadDialog::ShowModal()
{
    if (m_startFailed)
    {
        SetReturnCode(wxDOWNLOAD_FAILED_CODE);
        return wxDOWNLOAD_FAILED_CODE;
    }
    return wxDialog::ShowModal();
}

void wxDownloadDialog::ShowProgress(const wxDownloadEvent& event)
{
    const double fraction = event.GetFraction();
    // Half of the file gives int(0.5 * 100) = 50. With no bytes, no total or a zero fraction there
    // is no position to show, so the gauge only pulses.
    if (event.GetBytes() != 0 && event.GetTotal() != 0 && fraction != 0)
        m_gauge->SetValue(int(fraction * 100));
    else
        m_gauge->Pulse();
    const wxString format = wxT("%H:%M:%S");
    if (m_elapsedValue)
        m_elapsedValue->SetLabel(wxTimeSpan::Milliseconds(event.GetElapsed()).Format(format));
    if (m_remainingValue)
        m_remainingValue->SetLabel(event.GetRemainingTime().Format(format));
    if (m_estimatedValue)
        m_estimatedValue->SetLabel(event.GetEstimatedTime().Format(format));
    m_sizeValue->SetLabel(HumanSize(event.GetBytes()) + wxT(" / ") + HumanSize(event.GetTotal()));
    m_speedValue->SetLabel(event.GetSpeedString());
}

void wxDownloadDialog::OnProgress(wxDownloadEvent& event)
{
    m_noProgressYet = false;
    if (m_questionOpen)
        return;
    const wxLongLong now = wxGetLocalTimeMillis();
    // The first event of the run only starts the clock: the difference is then 0, less than 200,
    // and nothing is shown.
    if (g_lastDisplay == 0)
        g_lastDisplay = now;
    if (now - g_lastDisplay < kUpdateIntervalMs)
        return;
    ShowProgress(event);
    g_lastDisplay = now;
}

// m_running is cleared before EndDownload, which waits on it. With the question open the result is
// only stored, because OnAbort still has to return from its message box and will end the dialog
// itself.
void wxDownloadDialog::WorkerEnded(int result)
{
    m_result = result;
    m_running = false;
    m_wait.Update();
    if (m_questionOpen)
        m_endPending = true;
    else
        EndDownload(result);
}

void wxDownloadDialog::OnFinished(wxDownloadEvent& event)
{
    // The last figures are shown whatever the throttle skipped.
    if (!m_questionOpen)
        ShowProgress(event);
    WorkerEnded(wxDOWNLOAD_FINISHED_OK);
}

void wxDownloadDialog::OnFailed(wxDownloadEvent& event)
{
    // The text is passed as an argument and not as the format, so a percent sign in it is printed
    // as it stands.
    if (!event.GetProblem().empty())
        wxLogError(wxT("%s"), event.GetProblem());
    WorkerEnded(wxDOWNLOAD_FAILED_CODE);
}

// Sets no code and ends nothing: after a cancel by the user, OnAbort has chosen the code and waits
// in EndDownload for this event; otherwise the destructor waits for it.
void wxDownloadDialog::OnCancelled(wxDownloadEvent&)
{
    m_running = false;
    m_wait.Update();
}

void wxDownloadDialog::OnAbort(wxCommandEvent&)
{
    if (!m_running && !m_endPending)
    {
        // Nothing left to abort: the worker has already ended.
        EndDownload(m_result);
        return;
    }
    m_state = wxDOWNLOAD_PAUSE;
    m_questionOpen = true;
    const int answer = AskUser(_("Are you sure you want to cancel the download?"), _("Question"),
                               wxYES_NO | wxICON_QUESTION, nullptr);
    if (answer == wxYES)
    {
        // m_questionOpen stays set on this path. If the worker finishes before it sees the cancel,
        // WorkerEnded only notes the end, and the return code stays 1.
        m_state = wxDOWNLOAD_CANCEL;
        EndDownload(wxDOWNLOAD_CANCELLED_BY_USER);
        return;
    }
    m_state = wxDOWNLOAD_RUN;
    // The worker may have ended while the question was open; its stored result is delivered now.
    if (m_endPending)
        EndDownload(m_result);
    else
        m_questionOpen = false;
}

void wxDownloadDialog::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_noProgressYet || m_questionOpen || !m_gauge)
        return;
    const wxLongLong now = wxGetLocalTimeMillis();
    if (g_lastPulse == 0)
        g_lastPulse = now;
    if (now - g_lastPulse > kUpdateIntervalMs)
    {
        m_gauge->Pulse();
        g_lastPulse = now;
    }
}

void wxDownloadDialog::EndDownload(int code)
{
    if (m_waiting)
    {
        m_waiting = false;
        // Set before the wait is woken, since WaitForDownload returns this code.
        SetReturnCode(code);
        m_wait.Update();
    }
    else if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
    // The worker's last event must have arrived before the dialog can go.
    m_wait.While(m_running);
}

// Takes the place of ShowModal when the dialog runs without a modal loop; only EndDownload clears
// m_waiting. Call it after StartDownload has returned true.
int wxDownloadDialog::WaitForDownload()
{
    m_waiting = true;
    m_wait.While(m_waiting);
    return GetReturnCode();
}

bool DownloadFileWithDialog(const wxString& url, const wxString& path, wxWindow* parent,
                            const wxString& caption)
{
    // Half a file is no download: it never takes the name (see
    // DownloadIntoFile).
    return DownloadIntoFile(path, [&](wxOutputStream& output) {
        if (!parent && wxTheApp)
            parent = wxTheApp->GetTopWindow();
        int result = wxDOWNLOAD_FAILED_CODE;
        // The dialog is local to the lambda, so its destructor has seen the worker's end before
        // DownloadIntoFile closes the stream.
        wxDownloadDialog dialog;
        if (dialog.StartDownload(url, &output, caption, wxEmptyString, parent, wxDOWNLOAD_SHOW_ALL))
            result = dialog.ShowModal();
        return result != wxDOWNLOAD_FAILED_CODE && result != wxDOWNLOAD_CANCELLED_BY_USER;
    });
}

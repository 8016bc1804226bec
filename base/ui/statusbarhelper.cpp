/*
 * Switches one status bar field between a lasting text and short messages. A message stops any
 * running timer, is drawn, and starts a one-shot timer whose expiry puts the permanent text back.
 * While that timer runs, SetPermanentText only stores its text, so the message is not cut short.
 */
#include "base/ui/statusbarhelper.h"

#include <wx/frame.h>
#include <wx/statusbr.h>

wxBEGIN_EVENT_TABLE(wxStatusBarHelper, wxEvtHandler)
    EVT_TIMER(wxID_ANY, wxStatusBarHelper::OnTimer)
wxEND_EVENT_TABLE()

wxStatusBarHelper::wxStatusBarHelper(wxFrame* frame, int field, int delaySeconds)
    : m_timer(this), m_field(field), m_frame(frame), m_delay(delaySeconds)
{
}

wxStatusBarHelper::~wxStatusBarHelper()
{
    m_timer.Stop();
}

bool wxStatusBarHelper::IsStatusBarUsable() const
{
    if (!m_frame)
        return false;
    wxStatusBar* bar = m_frame->GetStatusBar();
    return bar && bar->IsShown();
}

void wxStatusBarHelper::ShowText(const wxString& text)
{
    m_frame->SetStatusText(text, m_field);
    m_frame->GetStatusBar()->Update();
}

void wxStatusBarHelper::SetPermanentText(const wxString& text)
{
    m_permanentText = text;
    if (m_timer.IsRunning())
        return;
    if (IsStatusBarUsable())
        ShowText(m_permanentText);
}

void wxStatusBarHelper::ShowTemporaryText(const wxString& text)
{
    if (!IsStatusBarUsable())
        return;
    StopTimer();
    if (!text.empty())
    {
        ShowText(text);
        // Without a permanent text no timer starts, and the message stays until another text
        // replaces it.
        if (!m_permanentText.empty())
            StartTimer();
    }
    else
    {
        // The timer is already stopped here, so this call draws the text instead of only storing
        // it.
        SetPermanentText(m_permanentText);
    }
    m_frame->GetStatusBar()->Update();
}

void wxStatusBarHelper::StartTimer()
{
    m_timer.Start(m_delay * 1000, wxTIMER_ONE_SHOT);
}

void wxStatusBarHelper::StopTimer()
{
    if (m_timer.IsRunning())
        m_timer.Stop();
}

void wxStatusBarHelper::OnTimer(wxTimerEvent& WXUNUSED(event))
{
    if (m_permanentText.empty())
        return;
    if (IsStatusBarUsable())
        ShowText(m_permanentText);
}

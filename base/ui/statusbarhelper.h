// Keeps a permanent text in one field of a frame's status bar and shows
// temporary messages there that give way to it after a delay.
#pragma once

#include <wx/event.h>
#include <wx/string.h>
#include <wx/timer.h>

class wxFrame;

class wxStatusBarHelper : public wxEvtHandler
{
public:
    // The frame is not owned; delay is in seconds.
    wxStatusBarHelper(wxFrame* frame, int field = 0, int delaySeconds = 5);
    ~wxStatusBarHelper() override;

    void SetFrame(wxFrame* frame) { m_frame = frame; }
    wxFrame* GetFrame() const { return m_frame; }
    void SetDelay(int seconds) { m_delay = seconds; }
    int GetDelay() const { return m_delay; }
    bool IsTimerRunning() const { return m_timer.IsRunning(); }

    // Stores the permanent text and shows it unless a message is up.
    void SetPermanentText(const wxString& text);
    // Shows a message for the delay (an empty text shows the permanent
    // text at once).
    void ShowTemporaryText(const wxString& text);

    void StartTimer();
    void StopTimer();
    void OnTimer(wxTimerEvent& event);

private:
    bool IsStatusBarUsable() const;
    void ShowText(const wxString& text);

    wxTimer m_timer;
    int m_field;
    wxFrame* m_frame;
    wxString m_permanentText;
    int m_delay;

    wxDECLARE_EVENT_TABLE();
};

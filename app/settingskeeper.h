// Keeps the user's settings on disk as they change, so that a designer
// ended by a signal at any moment loses none of them: what a command
// changes (a recent project, the settings dialog's choices) is written at
// once, and the frame's layout (its panes, its place) when the keeper finds
// it changed, at most a second after the user left it.
#pragma once

#include <wx/string.h>
#include <wx/timer.h>

#include <functional>

class wbSettingsKeeper
{
public:
    // save writes every setting and flushes the store; layout tells the
    // frame's layout as one text, which changes whenever the layout does.
    wbSettingsKeeper(std::function<void()> save, std::function<wxString()> layout);
    ~wbSettingsKeeper();
    wbSettingsKeeper(const wbSettingsKeeper&) = delete;
    wbSettingsKeeper& operator=(const wbSettingsKeeper&) = delete;

    // Writes the settings now.
    void SaveNow();
    // While the main frame closes, the exit writes the settings: nothing
    // is written from a frame half taken down. A close the user stopped
    // resumes the keeping.
    void Pause(bool paused);
    bool IsPaused() const { return m_paused; }

private:
    void OnTimer(wxTimerEvent& event);

    std::function<void()> m_save;
    std::function<wxString()> m_layout;
    wxString m_written;
    wxTimer m_timer;
    bool m_paused = false;
};

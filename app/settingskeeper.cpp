#include "app/settingskeeper.h"

namespace
{
// How often the layout is compared with the one last written: a string of
// a few hundred characters, made from a handful of panes.
constexpr int kLayoutCheckMs = 1000;
}  // namespace

wbSettingsKeeper::wbSettingsKeeper(std::function<void()> save, std::function<wxString()> layout)
    : m_save(std::move(save)), m_layout(std::move(layout))
{
    m_written = m_layout();
    m_timer.Bind(wxEVT_TIMER, &wbSettingsKeeper::OnTimer, this);
    m_timer.Start(kLayoutCheckMs);
}

wbSettingsKeeper::~wbSettingsKeeper()
{
    m_timer.Stop();
}

void wbSettingsKeeper::SaveNow()
{
    if (m_paused)
        return;
    m_written = m_layout();
    m_save();
}

void wbSettingsKeeper::Pause(bool paused)
{
    m_paused = paused;
}

void wbSettingsKeeper::OnTimer(wxTimerEvent&)
{
    if (m_paused || m_layout() == m_written)
        return;
    SaveNow();
}

/*
 * Blocks a caller in a nested event loop until its flag is clear; whoever clears the flag must
 * then call Update, which schedules that loop's exit.
 */
#include "widgets/updates/downloadwait.h"

#include <wx/evtloop.h>

wxDownloadWait::~wxDownloadWait()
{
    for (Wait& wait : m_waits)
        if (!wait.ending)
            wait.loop->ScheduleExit();
}

void wxDownloadWait::While(const bool& flag)
{
    if (!flag)
        return;
    wxGUIEventLoop loop;
    m_waits.push_back({&flag, &loop, false});
    loop.Run();
    // Looked up again by address, since nested waits may have changed the vector meanwhile.
    for (auto it = m_waits.begin(); it != m_waits.end(); ++it)
        if (it->loop == &loop)
        {
            m_waits.erase(it);
            break;
        }
}

void wxDownloadWait::Update()
{
    for (Wait& wait : m_waits)
        if (!*wait.flag && !wait.ending)
        {
            wait.ending = true;
            wait.loop->ScheduleExit();
        }
}

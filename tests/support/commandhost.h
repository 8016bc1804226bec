// A custom command host that records what a run asked to start, without
// starting anything.
#pragma once

#include <wx/arrstr.h>

#include <vector>

#include "custom/customcommands.h"

namespace fwtest
{
class RecordingHost : public wbCustomCommandHost
{
public:
    bool IsProcessRunning() override { return false; }
    void WaitForProcessEnd(int) override {}
    bool StartCapturedProcess(const wxArrayString& argv, const wxString&, const wxString&) override
    {
        m_runs.push_back(argv);
        return true;
    }
    bool StartDetachedProgram(const wxArrayString& argv, const wxString&) override
    {
        m_runs.push_back(argv);
        return true;
    }
    void AppendOutput(const wxString&) override {}
    void ShowOutputWindow() override {}
    void SetStatusText(const wxString&) override {}
    void DisableWindows(bool) override {}

    // The words of each program started, in order.
    std::vector<wxArrayString> m_runs;
};
}  // namespace fwtest

// Where custom commands run in the application: its one captured child
// process, the output window and the main frame's status bar.
#pragma once

#include "custom/customcommands.h"

#include <memory>

class wbProcessRunner;
class wxWindowDisabler;

class wbAppCustomCommandHost : public wbCustomCommandHost
{
public:
    explicit wbAppCustomCommandHost(wbProcessRunner& runner);
    ~wbAppCustomCommandHost() override;

    bool IsProcessRunning() override;
    void WaitForProcessEnd(int seconds) override;
    bool StartCapturedProcess(const wxArrayString& argv, const wxString& commandLine,
                              const wxString& folder) override;
    bool StartDetachedProgram(const wxArrayString& argv, const wxString& folder) override;
    void AppendOutput(const wxString& line) override;
    void ShowOutputWindow() override;
    void SetStatusText(const wxString& text) override;
    void DisableWindows(bool disable) override;

private:
    wbProcessRunner& m_runner;
    std::unique_ptr<wxWindowDisabler> m_disabler;
};

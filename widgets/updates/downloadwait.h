// Waiting on the GUI thread for a download worker: nested event loops that
// run while a flag of the owner is set, so that windows keep painting and
// the worker's events keep arriving.
#pragma once

#include <vector>

class wxGUIEventLoop;

class wxDownloadWait
{
public:
    ~wxDownloadWait();
    // Runs the event loop while the flag is set; returns at once when it is
    // clear.
    void While(const bool& flag);
    // Lets the waits whose flags have been cleared end.
    void Update();

private:
    struct Wait
    {
        const bool* flag;
        wxGUIEventLoop* loop;
        bool ending;
    };
    std::vector<Wait> m_waits;
};

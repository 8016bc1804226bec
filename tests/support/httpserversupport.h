// An HTTP server on 127.0.0.1 for the tests of the downloads: it serves one
// folder's files on a free port, logs the paths asked for, and stops when
// the object goes (or by itself after its time limit). Besides the files:
// "/nolength/NAME" (no Content-Length), "/stream" (slow and endless),
// "/gate" (one block, then silence until OpenGate, then the end),
// "/endless" (as fast as taken, without end), "/trickle" and
// "/trickle-NAME" (a few bytes now and then, without end) and "/mute" (no answer at all).
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

#include "testsupport.h"

namespace fwtest
{

class LocalHttpServer
{
public:
    explicit LocalHttpServer(const wxString& folder, int timeLimitSeconds = 120);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool IsRunning() const { return m_port > 0; }
    // "http://127.0.0.1:PORT", without a trailing slash.
    wxString Url() const;
    // The paths asked for so far, in order.
    std::vector<std::string> RequestedPaths() const;
    void OpenGate();

private:
    TempDir m_work;
    int m_pid = -1;
    int m_port = 0;
};

}  // namespace fwtest

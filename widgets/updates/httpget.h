// A plain HTTP GET for the download worker: the connection is made, read
// and closed on the calling thread with a socket that always blocks, so the
// GUI's event loop never watches it (the toolkit's own HTTP client switches
// its socket to non-blocking while it reads the headers, which is not safe
// on a worker thread).
#pragma once

#include <wx/stream.h>
#include <wx/string.h>

class wxSocketClient;

// The body of the answer; it ends at the announced length, or when the
// server closes the connection.
class wxHttpGetStream : public wxInputStream
{
public:
    // Takes the socket over; a length of wxInvalidOffset when none was given.
    wxHttpGetStream(wxSocketClient* socket, wxFileOffset length);
    ~wxHttpGetStream() override;

    wxFileOffset GetLength() const override { return m_length; }
    bool IsSeekable() const override { return false; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override;

private:
    wxSocketClient* m_socket;
    wxFileOffset m_length;
    wxFileOffset m_read = 0;
};

// Sends "GET" for an "http:" address and reads the answer's head; the body
// follows in the stream. Null when the address is of another kind, the
// server cannot be reached, or it answers with no success (2xx). No headers
// beyond "Host" are sent.
wxHttpGetStream* OpenHttpGet(const wxString& url, int timeoutSeconds);

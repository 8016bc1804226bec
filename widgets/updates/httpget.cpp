/*
 * Opens a plain http address with a blocking GET over a socket and hands the body back as an input
 * stream. OpenHttpGet connects, sends the request, reads the response's head and returns null on
 * failure. On success the stream takes over the socket, positioned at the first body byte, and
 * reads up to the announced length or until the server closes.
 */
#include "widgets/updates/httpget.h"

#include <wx/sckaddr.h>
#include <wx/socket.h>
#include <wx/uri.h>

#include <algorithm>
#include <string>

namespace
{
// The most a response's head may take.
const size_t kMaxHead = 64 * 1024;
}  // namespace

wxHttpGetStream::wxHttpGetStream(wxSocketClient* socket, wxFileOffset length)
    : m_socket(socket), m_length(length)
{
}

wxHttpGetStream::~wxHttpGetStream()
{
    m_socket->Destroy();
}

size_t wxHttpGetStream::OnSysRead(void* buffer, size_t size)
{
    // With 1000 bytes announced and 900 read, a request for 4096 is cut to 100; once all are read
    // it becomes 0 and reports the end.
    if (m_length != wxInvalidOffset)
        size = size_t(std::min<wxFileOffset>(wxFileOffset(size), m_length - m_read));
    if (size == 0)
    {
        m_lasterror = wxSTREAM_EOF;
        return 0;
    }
    m_socket->Read(buffer, wxUint32(size));
    const size_t read = m_socket->LastCount();
    // Without an announced length, the closing of the connection is the normal end of the body, so
    // only a known length can make this an error.
    if (read == 0)
        m_lasterror = m_socket->Error() && m_socket->LastError() != wxSOCKET_NOERROR && m_length != wxInvalidOffset
                          ? wxSTREAM_READ_ERROR
                          : wxSTREAM_EOF;
    m_read += read;
    return read;
}

wxHttpGetStream* OpenHttpGet(const wxString& url, int timeoutSeconds)
{
    const wxURI uri(url);
    if (uri.GetScheme().Lower() != wxT("http") || uri.GetServer().empty())
        return nullptr;
    wxString path = uri.GetPath();
    if (path.empty())
        path = wxT("/");
    if (uri.HasQuery())
        path += wxT("?") + uri.GetQuery();

    wxIPV4address address;
    if (!address.Hostname(uri.GetServer()) || !address.Service(uri.HasPort() ? uri.GetPort() : wxString(wxT("80"))))
        return nullptr;

    // Blocking from its creation on: no event of it ever reaches the GUI.
    wxSocketClient* socket = new wxSocketClient(wxSOCKET_BLOCK | wxSOCKET_WAITALL);
    socket->SetTimeout(timeoutSeconds);
    if (!socket->Connect(address, true))
    {
        socket->Destroy();
        return nullptr;
    }
    wxString host = uri.GetServer();
    if (uri.HasPort())
        host += wxT(":") + uri.GetPort();
    // HTTP/1.0 keeps the server from sending a chunked body, which the stream could not decode.
    const std::string request =
        "GET " + std::string(path.utf8_str()) + " HTTP/1.0\r\nHost: " + std::string(host.utf8_str()) + "\r\n\r\n";
    socket->Write(request.data(), wxUint32(request.size()));
    if (socket->LastCount() != request.size())
    {
        socket->Destroy();
        return nullptr;
    }

    std::string head;
    // Read byte by byte so that nothing of the body is consumed along with the head.
    while (head.size() < kMaxHead && head.find("\r\n\r\n") == std::string::npos)
    {
        char c;
        socket->Read(&c, 1);
        if (socket->LastCount() != 1)
            break;
        head += c;
    }
    const size_t end = head.find("\r\n\r\n");
    // "HTTP/1.x 2.." and nothing else counts as an answer with a body.
    if (end == std::string::npos || head.compare(0, 5, "HTTP/") != 0)
    {
        socket->Destroy();
        return nullptr;
    }
    // In "HTTP/1.1 200 OK" the space is at 8, so the character at 9 decides.
    const size_t space = head.find(' ');
    if (space == std::string::npos || space + 1 >= head.size() || head[space + 1] != '2')
    {
        socket->Destroy();
        return nullptr;
    }
    wxFileOffset length = wxInvalidOffset;
    // Keeps the line break that ends the last header.
    std::string lower = head.substr(0, end + 2);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return char(tolower(c)); });
    const size_t at = lower.find("\r\ncontent-length:");
    if (at != std::string::npos)
    {
        // 17 is the length of the text searched for, its leading line break included.
        const char* digits = lower.c_str() + at + 17;
        while (*digits == ' ' || *digits == '\t')
            ++digits;
        if (*digits >= '0' && *digits <= '9')
            length = wxFileOffset(std::strtoll(digits, nullptr, 10));
    }
    return new wxHttpGetStream(socket, length);
}

// The listening end of the service's conversations: the toolkit's own
// IPC message format on a local socket, read without ever waiting for a
// client and with every size a message claims bounded before anything is
// set aside for it. A client that claims more, sends what is not a
// message, or stops in the middle of one is cut off; the designer never
// waits for it.
#pragma once

#include <wx/event.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class wxServerBase;
class wxSocketServer;
class wxSocketEvent;

// The largest topic or item name a message may carry, in bytes.
constexpr uint32_t wbIPC_MAX_NAME_BYTES = 256;
// The largest command text (an execute's or a poke's data), in bytes: room
// for any path.
constexpr uint32_t wbIPC_MAX_DATA_BYTES = 64 * 1024;
// How long a client may take to finish a message it has begun, and to name
// its topic once it has connected.
constexpr int wbIPC_STALL_MILLISECONDS = 1000;
// How many conversations may be open at once.
constexpr size_t wbIPC_MAX_CONVERSATIONS = 32;

// The codes that open each message of the toolkit's IPC format, and the
// answers a client waits for.
enum wbIpcCode : unsigned char
{
    wbIPC_EXECUTE = 1,
    wbIPC_REQUEST = 2,
    wbIPC_POKE = 3,
    wbIPC_ADVISE_START = 4,
    wbIPC_ADVISE_STOP = 7,
    wbIPC_FAIL = 9,
    wbIPC_CONNECT = 10,
    wbIPC_DISCONNECT = 11,
};

class wbIpcListener : public wxEvtHandler
{
public:
    // The server's OnAcceptConnection decides on each conversation; the
    // connections it makes are the listener's to delete.
    explicit wbIpcListener(wxServerBase* server);
    ~wbIpcListener() override;
    wbIpcListener(const wbIpcListener&) = delete;
    wbIpcListener& operator=(const wbIpcListener&) = delete;

    // Listens on a new socket at the path (one of an earlier run that lies
    // there goes first); false when it cannot, or when another designer
    // that is still running listens there (it holds the lock beside the
    // socket, see LockPath, for as long as it runs).
    bool Listen(const wxString& socketPath);
    // Why the last Listen could not take the lock when something other
    // than a plain file has its name (a pipe, a link, a folder), which is
    // left as it is; empty otherwise.
    const wxString& GetProblem() const { return m_problem; }

    // The lock file beside the socket: "<socket>.lock".
    static wxString LockPath(const wxString& socketPath);
    // Whether a running process holds the lock of the socket at the path,
    // that is listens there, busy or not.
    static bool IsHeld(const wxString& socketPath);

    struct Conversation;
    enum class Parse;

private:

    void OnServerEvent(wxSocketEvent& event);
    void OnClientEvent(wxSocketEvent& event);
    void OnStallTimer(wxTimerEvent& event);
    void Close(Conversation* conversation);
    void ReadFrom(Conversation* conversation);
    // Takes the whole messages gathered; false when the conversation went.
    bool TakeMessages(Conversation* conversation);
    Parse TakeMessage(Conversation* conversation);
    void Answer(Conversation* conversation, unsigned char code);

    wxServerBase* m_server;
    wxSocketServer* m_socket = nullptr;
    wxString m_path;
    int m_lock = -1;
    wxString m_problem;
    std::vector<std::unique_ptr<Conversation>> m_conversations;
    wxTimer m_stallTimer;
};

#include "app/ipclistener.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>
#include <wx/ipc.h>
#include <wx/log.h>
#include <wx/socket.h>
#include <wx/time.h>

#include <string>

// What one look at the bytes gathered so far came to.
enum class wbIpcListener::Parse
{
    kNeedMore,   // the message has not all come yet
    kDone,       // one whole message was taken
    kBroken,     // not a message, or a size past its bound: the client goes
};

namespace
{
using Parse = wbIpcListener::Parse;

// Reads the fields of one message from the front of the gathered bytes.
class Cursor
{
public:
    explicit Cursor(const std::string& bytes) : m_bytes(bytes) {}

    size_t Taken() const { return m_at; }

    Parse Byte(unsigned char& value)
    {
        if (m_at >= m_bytes.size())
            return Parse::kNeedMore;
        value = static_cast<unsigned char>(m_bytes[m_at++]);
        return Parse::kDone;
    }

    // A block of bytes after its length (four bytes, least significant
    // first); a length past the limit is refused before any byte is kept.
    Parse Block(uint32_t limit, std::string& value)
    {
        if (m_bytes.size() - m_at < 4)
            return Parse::kNeedMore;
        uint32_t length = 0;
        for (int i = 3; i >= 0; --i)
            length = (length << 8) | static_cast<unsigned char>(m_bytes[m_at + size_t(i)]);
        if (length > limit)
            return Parse::kBroken;
        if (m_bytes.size() - m_at - 4 < length)
            return Parse::kNeedMore;
        value.assign(m_bytes, m_at + 4, length);
        m_at += 4 + length;
        return Parse::kDone;
    }

private:
    const std::string& m_bytes;
    size_t m_at = 0;
};

// Opens the lock file beside the socket, never through a link, and not
// handed to the programs the designer starts (a build, a test run), which
// would hold the lock after it ended. Only a plain file is a lock: the open
// never waits (a pipe at that name would hold every start for good), and
// anything else there is left as it is, with notPlain set.
int OpenIpcLock(const wxString& socketPath, bool create, bool* notPlain = nullptr)
{
    if (notPlain)
        *notPlain = false;
    const int flags = (create ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    const int fd = open(wbIpcListener::LockPath(socketPath).fn_str(), flags, 0600);
    if (fd < 0)
    {
        // A link at the name (O_NOFOLLOW), or a folder.
        if (notPlain && (errno == ELOOP || errno == EISDIR || errno == ENXIO))
            *notPlain = true;
        return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        if (notPlain)
            *notPlain = true;
        close(fd);
        return -1;
    }
    return fd;
}

const int kServerId = wxID_HIGHEST + 1;
const int kClientId = wxID_HIGHEST + 2;
}  // namespace

struct wbIpcListener::Conversation
{
    wxSocketBase* socket = nullptr;
    std::string pending;                     // the bytes of messages not yet taken
    wxLongLong begun = 0;                    // when the unfinished message began; 0: none
    wxConnectionBase* connection = nullptr;  // once the topic was accepted
    wxString topic;
    bool busy = false;                       // a command of it runs
    bool closed = false;                     // to go once the command is done
};

wbIpcListener::wbIpcListener(wxServerBase* server) : m_server(server), m_stallTimer(this)
{
    Bind(wxEVT_SOCKET, &wbIpcListener::OnServerEvent, this, kServerId);
    Bind(wxEVT_SOCKET, &wbIpcListener::OnClientEvent, this, kClientId);
    Bind(wxEVT_TIMER, &wbIpcListener::OnStallTimer, this);
}

wbIpcListener::~wbIpcListener()
{
    m_stallTimer.Stop();
    while (!m_conversations.empty())
    {
        m_conversations.back()->busy = false;
        Close(m_conversations.back().get());
    }
    if (m_socket)
    {
        m_socket->Notify(false);
        m_socket->Destroy();
        unlink(m_path.fn_str());
    }
    // The lock goes last, once the socket is gone: the file stays, so that
    // every designer locks the same one.
    if (m_lock >= 0)
        close(m_lock);
}

wxString wbIpcListener::LockPath(const wxString& socketPath)
{
    return socketPath + wxT(".lock");
}

bool wbIpcListener::IsHeld(const wxString& socketPath)
{
    const int fd = OpenIpcLock(socketPath, false);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

bool wbIpcListener::Listen(const wxString& socketPath)
{
    // The designer that listens holds the lock as long as it runs (the
    // system lets it go when the process ends, however it ends): a socket
    // whose lock is held is a running designer's, busy or full as it may
    // be, and is never taken from it.
    if (m_lock < 0)
    {
        bool notPlain = false;
        const int lock = OpenIpcLock(socketPath, true, &notPlain);
        if (lock < 0)
        {
            // Not ours to remove: the designer goes on without the service.
            if (notPlain)
                m_problem = wxString::Format(_("%s is not a plain file: the designer runs without the service that "
                                               "lets a second start hand its project on. Remove it to have the "
                                               "service back."),
                                             LockPath(socketPath));
            return false;
        }
        if (flock(lock, LOCK_EX | LOCK_NB) != 0)
        {
            close(lock);
            return false;
        }
        m_lock = lock;
    }
    // A socket an earlier run left is in the way; nothing else of that
    // name is taken away.
    struct stat info;
    if (lstat(socketPath.fn_str(), &info) == 0 && S_ISSOCK(info.st_mode))
        unlink(socketPath.fn_str());
    wxUNIXaddress address;
    address.Filename(socketPath);
    // Only the user may talk to it, whatever the folder allows.
    const mode_t mask = umask(077);
    m_socket = new wxSocketServer(address, wxSOCKET_NOWAIT);
    umask(mask);
    if (!m_socket->IsOk())
    {
        m_socket->Destroy();
        m_socket = nullptr;
        close(m_lock);
        m_lock = -1;
        return false;
    }
    m_path = socketPath;
    m_socket->SetEventHandler(*this, kServerId);
    m_socket->SetNotify(wxSOCKET_CONNECTION_FLAG);
    m_socket->Notify(true);
    return true;
}

void wbIpcListener::OnServerEvent(wxSocketEvent&)
{
    while (wxSocketBase* client = m_socket->Accept(false))
    {
        if (m_conversations.size() >= wbIPC_MAX_CONVERSATIONS)
        {
            client->Destroy();
            continue;
        }
        client->SetFlags(wxSOCKET_NOWAIT);
        auto conversation = std::make_unique<Conversation>();
        conversation->socket = client;
        client->SetClientData(conversation.get());
        client->SetEventHandler(*this, kClientId);
        client->SetNotify(wxSOCKET_INPUT_FLAG | wxSOCKET_LOST_FLAG);
        client->Notify(true);
        // A client has its second to name its topic: one that sends
        // nothing would otherwise hold its place among the conversations
        // for good.
        conversation->begun = wxGetLocalTimeMillis();
        if (!m_stallTimer.IsRunning())
            m_stallTimer.Start(wbIPC_STALL_MILLISECONDS / 10);
        m_conversations.push_back(std::move(conversation));
        // What came with the connection is read at once.
        ReadFrom(m_conversations.back().get());
    }
}

void wbIpcListener::OnClientEvent(wxSocketEvent& event)
{
    auto* conversation = static_cast<Conversation*>(event.GetSocket()->GetClientData());
    if (!conversation)
        return;
    if (event.GetSocketEvent() == wxSOCKET_LOST)
        Close(conversation);
    else
        ReadFrom(conversation);
}

void wbIpcListener::OnStallTimer(wxTimerEvent&)
{
    const wxLongLong now = wxGetLocalTimeMillis();
    bool waiting = false;
    for (size_t i = m_conversations.size(); i-- > 0;)
    {
        Conversation* conversation = m_conversations[i].get();
        if (conversation->begun == 0 || conversation->busy)
            continue;
        if (now - conversation->begun >= wbIPC_STALL_MILLISECONDS)
            Close(conversation);
        else
            waiting = true;
    }
    if (!waiting)
        m_stallTimer.Stop();
}

void wbIpcListener::Close(Conversation* conversation)
{
    if (conversation->busy)
    {
        conversation->closed = true;
        return;
    }
    if (conversation->connection)
    {
        // The connection has no socket of the toolkit's to say goodbye on.
        conversation->connection->SetConnected(false);
        delete conversation->connection;
        conversation->connection = nullptr;
    }
    conversation->socket->SetClientData(nullptr);
    conversation->socket->Notify(false);
    conversation->socket->Destroy();
    for (auto it = m_conversations.begin(); it != m_conversations.end(); ++it)
    {
        if (it->get() == conversation)
        {
            m_conversations.erase(it);
            break;
        }
    }
}

void wbIpcListener::Answer(Conversation* conversation, unsigned char code)
{
    // One byte always fits in the socket's buffer; a client that lets it
    // fill up gets no more answers.
    conversation->socket->Write(&code, 1);
    if (conversation->socket->LastCount() != 1)
        conversation->closed = true;
}

void wbIpcListener::ReadFrom(Conversation* conversation)
{
    // What a message may hold at most, and a chunk more: anything beyond is
    // not a message of this service's.
    const size_t bound = wbIPC_MAX_DATA_BYTES + wbIPC_MAX_NAME_BYTES + 16 * 1024;
    char buffer[16 * 1024];
    for (;;)
    {
        conversation->socket->Read(buffer, sizeof(buffer));
        const size_t got = conversation->socket->LastCount();
        if (got == 0)
            break;
        conversation->pending.append(buffer, got);
        if (conversation->busy)
        {
            // Its command runs (a nested event loop brought this here):
            // the bytes wait for it, within the bound.
            if (conversation->pending.size() > bound)
            {
                Close(conversation);
                return;
            }
            continue;
        }
        if (!TakeMessages(conversation))
            return;
    }
}

bool wbIpcListener::TakeMessages(Conversation* conversation)
{
    while (!conversation->pending.empty())
    {
        const Parse result = TakeMessage(conversation);
        if (result == Parse::kBroken || conversation->closed)
        {
            conversation->busy = false;
            Close(conversation);
            return false;
        }
        if (result == Parse::kNeedMore)
            break;
        conversation->begun = 0;
    }
    // The clock runs while a message is unfinished, and until the topic is
    // named.
    if (conversation->pending.empty() && conversation->connection)
        conversation->begun = 0;
    else if (conversation->begun == 0)
    {
        conversation->begun = wxGetLocalTimeMillis();
        if (!m_stallTimer.IsRunning())
            m_stallTimer.Start(wbIPC_STALL_MILLISECONDS / 10);
    }
    return true;
}

wbIpcListener::Parse wbIpcListener::TakeMessage(Conversation* conversation)
{
    Cursor cursor(conversation->pending);
    unsigned char code = 0;
    if (cursor.Byte(code) != Parse::kDone)
        return Parse::kNeedMore;
    Parse result;
    std::string item;
    std::string data;
    unsigned char format = 0;
    if (!conversation->connection)
    {
        // The first message names the topic; nothing else comes before.
        if (code != wbIPC_CONNECT)
            return Parse::kBroken;
        if ((result = cursor.Block(wbIPC_MAX_NAME_BYTES, item)) != Parse::kDone)
            return result;
        conversation->pending.erase(0, cursor.Taken());
        conversation->topic = wxString::FromUTF8(item.data(), item.size());
        conversation->busy = true;
        conversation->connection = m_server->OnAcceptConnection(conversation->topic);
        conversation->busy = false;
        Answer(conversation, conversation->connection ? wbIPC_CONNECT : wbIPC_FAIL);
        return conversation->connection ? Parse::kDone : Parse::kBroken;
    }
    wxConnectionBase* connection = conversation->connection;
    const wxString& topic = conversation->topic;
    switch (code)
    {
        case wbIPC_EXECUTE:
            if ((result = cursor.Byte(format)) != Parse::kDone ||
                (result = cursor.Block(wbIPC_MAX_DATA_BYTES, data)) != Parse::kDone)
                return result;
            conversation->pending.erase(0, cursor.Taken());
            conversation->busy = true;
            connection->OnExecute(topic, data.data(), data.size(), wxIPCFormat(format));
            conversation->busy = false;
            return Parse::kDone;
        case wbIPC_REQUEST:
            if ((result = cursor.Block(wbIPC_MAX_NAME_BYTES, item)) != Parse::kDone ||
                (result = cursor.Byte(format)) != Parse::kDone)
                return result;
            conversation->pending.erase(0, cursor.Taken());
            // The service gives no data for any item.
            Answer(conversation, wbIPC_FAIL);
            return Parse::kDone;
        case wbIPC_POKE:
            if ((result = cursor.Block(wbIPC_MAX_NAME_BYTES, item)) != Parse::kDone ||
                (result = cursor.Byte(format)) != Parse::kDone ||
                (result = cursor.Block(wbIPC_MAX_DATA_BYTES, data)) != Parse::kDone)
                return result;
            conversation->pending.erase(0, cursor.Taken());
            conversation->busy = true;
            connection->OnPoke(topic, wxString::FromUTF8(item.data(), item.size()), data.data(), data.size(),
                               wxIPCFormat(format));
            conversation->busy = false;
            return Parse::kDone;
        case wbIPC_ADVISE_START:
        case wbIPC_ADVISE_STOP:
        {
            if ((result = cursor.Block(wbIPC_MAX_NAME_BYTES, item)) != Parse::kDone)
                return result;
            conversation->pending.erase(0, cursor.Taken());
            const wxString name = wxString::FromUTF8(item.data(), item.size());
            conversation->busy = true;
            const bool accepted =
                code == wbIPC_ADVISE_START ? connection->OnStartAdvise(topic, name)
                                           : connection->OnStopAdvise(topic, name);
            conversation->busy = false;
            Answer(conversation, accepted ? code : static_cast<unsigned char>(wbIPC_FAIL));
            return Parse::kDone;
        }
        case wbIPC_DISCONNECT:
            conversation->pending.clear();
            conversation->closed = true;
            return Parse::kDone;
        default:
            return Parse::kBroken;
    }
}

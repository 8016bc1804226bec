// The service through which other processes reach a running designer: a
// local socket of the user's own, one topic, commands sent as executes
// ("show", "open <path>", "save", "export-xrc", "show-element
// <class>[/<id name>]", "reload-source").
#pragma once

#include <wx/ipc.h>

#include <memory>

class wbIpcListener;

// The topic every conversation names (compared without regard to case).
extern const char* const wbIPC_TOPIC;

// The socket the service listens on: "$XDG_RUNTIME_DIR/formwrighter/ipc",
// else "$TMPDIR/formwrighter-<uid>/ipc". Its folder is made (only the user
// may enter it); empty when the folder cannot be made, is not a folder of
// the user's, or is open to others: then there is no service.
wxString wbGetIpcSocketPath();

class wbServer : public wxServer
{
public:
    wbServer();
    ~wbServer() override;
    // Listens on the socket at the path. The conversations are read
    // without ever waiting for a client and with every size a message
    // claims bounded (see wbIpcListener), where the toolkit's own server
    // would wait for a slow client and set aside whatever a message claims.
    bool Create(const wxString& socketPath) override;
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;
    // Why the last Create failed, when the user must hear it (the lock's
    // name is taken by something that is no plain file); empty otherwise.
    const wxString& GetProblem() const { return m_problem; }

private:
    std::unique_ptr<wbIpcListener> m_listener;
    wxString m_problem;
};

class wbConnection : public wxConnection
{
public:
    bool OnExecute(const wxString& topic, const void* data, size_t size, wxIPCFormat format) override;
    const void* OnRequest(const wxString& topic, const wxString& item, size_t* size,
                          wxIPCFormat format) override;
    bool OnPoke(const wxString& topic, const wxString& item, const void* data, size_t size,
                wxIPCFormat format) override
    {
        return true;
    }
    bool OnStartAdvise(const wxString& topic, const wxString& item) override { return true; }
};

// The command text of an execute's data: text formats only (the data up to
// its first zero character); false for any other format, which carries no
// command.
bool wbIpcCommandText(const void* data, size_t size, wxIPCFormat format, wxString& text);

// Carries out one command text as a conversation's execute does; the
// answer is what the command reports.
bool wbRunIpcCommand(const wxString& text);

// How long a start with a file waits for a running copy whose
// conversations are all taken before it opens the file itself.
constexpr int wbIPC_HAND_OFF_WAIT_MILLISECONDS = 3000;
// How long any start gives a running copy to take its conversation:
// connecting, naming the topic and sending the command, all together.
constexpr int wbIPC_ANSWER_MILLISECONDS = 3000;

// What a start learnt of a designer that runs.
enum class wbRunningCopyAnswer
{
    kNone,     // none listens on the socket
    kTaken,    // one took the conversation, and the command
    kSilent,   // one holds the socket (see wbIpcListener::IsHeld) but took
               // no conversation in time: stopped, or busy
};

// Opens a conversation with a running copy on the socket, sends the command
// (none when empty) and closes it; never waits longer than
// waitMilliseconds or wbIPC_ANSWER_MILLISECONDS, whichever is longer,
// for all of it. While a running copy holds the socket and takes no
// conversation, it is asked again until then.
wbRunningCopyAnswer wbSendToRunningCopy(const wxString& socketPath, const wxString& command,
                                        int waitMilliseconds = 0);

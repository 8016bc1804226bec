// The service through which other processes reach a running designer: a
// local socket of the user's own, one topic, commands sent as executes
// ("show", "open <path>", "save", "export-xrc", "show-element
// <class>[/<id name>]", "reload-source").
#pragma once

#include <wx/ipc.h>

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
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;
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

// Carries out one command text as a conversation's execute does; the
// answer is what the command reports.
bool wbRunIpcCommand(const wxString& text);

// Opens a conversation with a running copy on the socket; null when none
// accepts. The caller deletes it.
wxConnectionBase* wbConnectToRunningCopy(const wxString& socketPath);

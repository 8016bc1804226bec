#include "app/ipcservice.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <string>

#include <wx/app.h>
#include <wx/strconv.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/time.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "app/app.h"
#include "app/ipclistener.h"
#include "app/designlink.h"
#include "app/importers/importexportmodule.h"
#include "app/dialogmodule.h"
#include "app/project/projectfolders.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

const char* const wbIPC_TOPIC = "Formwrighter";

namespace
{
// A folder only the user may enter: made when missing; refused when it is
// a link, another user's, or open to the group or others, because whoever
// can enter it could talk to the designer in the user's name.
bool IsPrivateFolder(const wxString& folder)
{
    const wxCharBuffer path = folder.fn_str();
    struct stat info;
    if (lstat(path, &info) != 0)
    {
        if (mkdir(path, 0700) != 0 || lstat(path, &info) != 0)
            return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

wxFrame* MainFrame()
{
    return wxTheApp ? wxDynamicCast(wxTheApp->GetTopWindow(), pmFrame) : nullptr;
}

void RaiseMainFrame()
{
    if (wxFrame* frame = MainFrame())
    {
        if (frame->IsIconized())
            frame->Iconize(false);
        frame->Show();
        frame->Raise();
    }
}

bool AnyModalDialogShown()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* dialog = wxDynamicCast(window, wxDialog);
        if (dialog && dialog->IsModal())
            return true;
    }
    return false;
}

bool OpenRequest(pmProjectManager* manager, const wxString& path)
{
    // The path comes from another process whose folder is not ours: only
    // an absolute one names a file for certain.
    if (!wxFileName(path).IsAbsolute())
    {
        wxLogWarning(_("The request to open \"%s\" was refused: the path is not absolute."), path);
        return false;
    }
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    wxFileName asProject(name);
    asProject.SetExt(manager->GetProjectFileExtension());
    if (manager->IsProjectOpen(name.GetFullPath()) || manager->IsProjectOpen(asProject.GetFullPath()))
    {
        RaiseMainFrame();
        return true;
    }
    wbApp* app = wbFindApp();
    return app && app->OpenFile(name.GetFullPath());
}

bool ShowElement(pmProjectManager* manager, const wxString& argument)
{
    const wxString className = argument.BeforeFirst(wxT('/'));
    const wxString idName = argument.Find(wxT('/')) == wxNOT_FOUND ? wxString() : argument.AfterLast(wxT('/'));
    for (pmProject* project : manager->GetOpenProjects().GetProjects())
    {
        if (pmDocument* document = FindElementDocument(project, className, idName))
        {
            manager->ShowDocumentView(document, true);
            RaiseMainFrame();
            break;
        }
    }
    return true;
}

void ReloadChangedSources(pmProjectManager* manager)
{
    auto* document = wxDynamicCast(manager->GetSelectedObject(1), wbDialogDocument);
    if (document && document->GetElement())
        document->GetElement()->CheckForModifiedFiles(true);
}
}  // namespace

wxString wbGetIpcSocketPath()
{
    wxString runtime;
    wxString folder;
    if (wxGetEnv(wxT("XDG_RUNTIME_DIR"), &runtime) && !runtime.empty())
        folder = runtime + wxT("/formwrighter");
    else
        folder = wxFileName::GetTempDir() + wxString::Format(wxT("/formwrighter-%lu"), (unsigned long)getuid());
    if (!IsPrivateFolder(folder))
    {
        wxLogDebug(wxT("No service: %s is not a private folder of the user's."), folder);
        return wxString();
    }
    return folder + wxT("/ipc");
}

wbServer::wbServer() = default;

wbServer::~wbServer() = default;

bool wbServer::Create(const wxString& socketPath)
{
    m_problem.clear();
    std::unique_ptr<wbIpcListener> listener(new wbIpcListener(this));
    if (!listener->Listen(socketPath))
    {
        m_problem = listener->GetProblem();
        return false;
    }
    m_listener = std::move(listener);
    return true;
}

wxConnectionBase* wbServer::OnAcceptConnection(const wxString& topic)
{
    if (topic.Lower() != wxString(wbIPC_TOPIC).Lower())
        return nullptr;
    // A modal dialog waits for the user; a command would act behind it.
    if (AnyModalDialogShown())
        return nullptr;
    return new wbConnection;
}

bool wbIpcCommandText(const void* data, size_t size, wxIPCFormat format, wxString& text)
{
    text.clear();
    const char* bytes = static_cast<const char*>(data);
    if (!bytes)
        size = 0;
    switch (format)
    {
        case wxIPC_TEXT:
        case wxIPC_OEMTEXT:
        case wxIPC_UTF8TEXT:
        {
            const std::string line(bytes, std::find(bytes, bytes + size, '\0'));
            text = wxString::FromUTF8(line.data(), line.size());
            // Older clients send their own 8-bit text.
            if (text.empty() && !line.empty())
            {
                if (format == wxIPC_UTF8TEXT)
                    return false;
                text = wxString(line.data(), wxConvISO8859_1, line.size());
            }
            return true;
        }
        case wxIPC_UTF16TEXT:
        case wxIPC_UTF32TEXT:
        {
            const size_t unit = format == wxIPC_UTF16TEXT ? 2 : 4;
            size_t length = 0;
            while (length + unit <= size && std::any_of(bytes + length, bytes + length + unit, [](char c) { return c; }))
                length += unit;
            if (length == 0)
                return true;
            wxMBConvUTF16 utf16;
            wxMBConvUTF32 utf32;
            const wxMBConv& conv = unit == 2 ? static_cast<const wxMBConv&>(utf16) : utf32;
            text = wxString(bytes, conv, length);
            return !text.empty();
        }
        default:
            return false;
    }
}

bool wbConnection::OnExecute(const wxString&, const void* data, size_t size, wxIPCFormat format)
{
    // Only text is a command: the toolkit's own reading of other formats
    // stops the program with an assertion.
    wxString text;
    if (!wbIpcCommandText(data, size, format, text))
    {
        wxLogDebug(wxT("An execute in format %d was refused: it is not text."), int(format));
        return false;
    }
    return wbRunIpcCommand(text);
}

const void* wbConnection::OnRequest(const wxString&, const wxString&, size_t* size, wxIPCFormat)
{
    if (size)
        *size = 0;
    return nullptr;
}

bool wbRunIpcCommand(const wxString& text)
{
    if (text.empty())
    {
        RaiseMainFrame();
        return true;
    }
    wxString rest = text;
    rest.Trim(false);
    if (rest.empty())
        return true;
    size_t blank = rest.find_first_of(wxT(" \t\r\n"));
    const wxString command = rest.substr(0, blank).Lower();
    wxString argument = blank == wxString::npos ? wxString() : rest.substr(blank + 1);
    argument.Trim(true).Trim(false);

    pmProjectManager* manager = pmGetProjectManager();
    if (command == wxT("show"))
        RaiseMainFrame();
    else if (command == wxT("open"))
        return manager && OpenRequest(manager, argument);
    else if (command == wxT("save"))
        return !manager || manager->SaveAllProjects(true);
    else if (command == wxT("export-xrc"))
    {
        wbImportExportModule* module = wbImportExportModule::Find();
        if (!module)
            return false;
        if (manager)
            for (pmProject* project : pmProjectList(manager->GetOpenProjects().GetProjects()))
                module->ExportProjectXRC(project, false);
    }
    else if (command == wxT("show-element"))
    {
        if (!wbHasDesignModule())
            return false;
        if (manager)
            ShowElement(manager, argument);
    }
    else if (command == wxT("reload-source"))
    {
        if (manager)
            ReloadChangedSources(manager);
    }
    return true;
}

namespace
{
// One conversation with a running copy on a socket of the start's own, each
// step bounded by one deadline: the toolkit's client waits without bound
// for a copy that accepted and does not answer (one stopped, or busy in a
// long import), and its socket's timeout cannot be set.
class BoundedIpcClient
{
public:
    explicit BoundedIpcClient(wxLongLong deadline) : m_deadline(deadline) {}
    ~BoundedIpcClient()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    BoundedIpcClient(const BoundedIpcClient&) = delete;
    BoundedIpcClient& operator=(const BoundedIpcClient&) = delete;

    // False when no one takes the connection now (nobody listens, or the
    // queue of a copy that does not accept is full).
    bool Connect(const wxString& socketPath)
    {
        const wxScopedCharBuffer name = socketPath.fn_str();
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (!name.data() || strlen(name) >= sizeof(address.sun_path))
            return false;
        strcpy(address.sun_path, name);
        m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_socket < 0)
            return false;
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return true;
        if (errno != EINPROGRESS || !Await(POLLOUT))
            return false;
        int error = 0;
        socklen_t length = sizeof(error);
        return getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }

    // A message of the toolkit's format: its code, then for each field a
    // format byte or a block (four bytes of length, least significant
    // first, and the bytes).
    static std::string Block(const std::string& bytes)
    {
        std::string block;
        for (int i = 0; i < 4; ++i)
            block += static_cast<char>((bytes.size() >> (8 * i)) & 0xff);
        return block + bytes;
    }

    bool Send(const std::string& bytes)
    {
        for (size_t sent = 0; sent < bytes.size();)
        {
            const ssize_t count = send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count > 0)
                sent += size_t(count);
            else if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return false;
            else if (!Await(POLLOUT))
                return false;
        }
        return true;
    }

    // The one byte of an answer; -1 when none came in time or the copy
    // closed the conversation.
    int Answer()
    {
        for (;;)
        {
            unsigned char byte = 0;
            const ssize_t count = recv(m_socket, &byte, 1, 0);
            if (count == 1)
                return byte;
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !Await(POLLIN))
                return -1;
        }
    }

private:
    bool Await(short events)
    {
        for (;;)
        {
            const wxLongLong left = m_deadline - wxGetLocalTimeMillis();
            if (left <= 0)
                return false;
            pollfd one = {m_socket, events, 0};
            const int ready = poll(&one, 1, int(left.GetValue()));
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
    }

    wxLongLong m_deadline;
    int m_socket = -1;
};
}  // namespace

wbRunningCopyAnswer wbSendToRunningCopy(const wxString& socketPath, const wxString& command, int waitMilliseconds)
{
    if (socketPath.empty())
        return wbRunningCopyAnswer::kNone;
    const wxLongLong deadline = wxGetLocalTimeMillis() + std::max(waitMilliseconds, wbIPC_ANSWER_MILLISECONDS);
    std::string messages;
    if (!command.empty())
    {
        // As the toolkit's client sends a text: UTF-8, with its NUL.
        const wxScopedCharBuffer text = command.utf8_str();
        messages += static_cast<char>(wbIPC_EXECUTE);
        messages += static_cast<char>(wxIPC_UTF8TEXT);
        messages += BoundedIpcClient::Block(std::string(text.data(), text.length() + 1));
    }
    messages += static_cast<char>(wbIPC_DISCONNECT);
    for (;;)
    {
        if (wxFileName::Exists(socketPath))
        {
            BoundedIpcClient client(deadline);
            const std::string opening = static_cast<char>(wbIPC_CONNECT) + BoundedIpcClient::Block(wbIPC_TOPIC);
            if (client.Connect(socketPath) && client.Send(opening) && client.Answer() == wbIPC_CONNECT &&
                client.Send(messages))
                return wbRunningCopyAnswer::kTaken;
        }
        // Only a designer that still runs is worth waiting for: its
        // conversations may all be taken for the moment, by clients that
        // are cut off within their second.
        if (!wbIpcListener::IsHeld(socketPath))
            return wbRunningCopyAnswer::kNone;
        if (wxGetLocalTimeMillis() + 100 >= deadline)
            return wbRunningCopyAnswer::kSilent;
        wxMilliSleep(100);
    }
}

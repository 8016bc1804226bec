#include "app/ipcservice.h"

#include <sys/stat.h>
#include <unistd.h>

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
    std::unique_ptr<wbIpcListener> listener(new wbIpcListener(this));
    if (!listener->Listen(socketPath))
        return false;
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

wxConnectionBase* wbConnectToRunningCopy(const wxString& socketPath, int waitMilliseconds)
{
    if (socketPath.empty())
        return nullptr;
    const wxLongLong until = wxGetLocalTimeMillis() + waitMilliseconds;
    for (;;)
    {
        if (wxFileName::Exists(socketPath))
        {
            wxLogNull quiet;
            wxClient client;
            if (wxConnectionBase* connection = client.MakeConnection(wxT("localhost"), socketPath, wbIPC_TOPIC))
                return connection;
        }
        // Only a designer that still runs is worth waiting for: its
        // conversations may all be taken for the moment, by clients that
        // are cut off within their second.
        if (wxGetLocalTimeMillis() >= until || !wbIpcListener::IsHeld(socketPath))
            return nullptr;
        wxMilliSleep(100);
    }
}

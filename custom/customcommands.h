// Custom commands: the user's own tool commands, run from the Tools menu,
// the project tree's context menu and on project and file events, kept in
// "CustomCommands.ccm".
#pragma once

#include "base/services.h"
#include "custom/ownedlist.h"

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

class wxConfigBase;
class wxMenu;
class pmDocument;
class pmProject;

#define wbCUSTOM_COMMANDS_FILE wxT("CustomCommands.ccm")

// Trigger event names that the program fires.
#define wbCUSTOM_EVENT_TOOLS_MENU wxT("tools-menu")
#define wbCUSTOM_EVENT_FILE_CONTEXT_MENU wxT("file-context-menu")
#define wbCUSTOM_EVENT_ELEMENT_CONTEXT_MENU wxT("element-context-menu")
#define wbCUSTOM_EVENT_WRITE_TO_READONLY wxT("write-to-readonly-file")
#define wbCUSTOM_EVENT_BEFORE_PROJECT_LOAD wxT("before-project-load")
#define wbCUSTOM_EVENT_AFTER_PROJECT_LOAD wxT("after-project-load")
#define wbCUSTOM_EVENT_BEFORE_PROJECT_SAVE wxT("before-project-save")
#define wbCUSTOM_EVENT_AFTER_PROJECT_SAVE wxT("after-project-save")

// Command identifiers of the menus.
enum
{
    wbID_CUSTOM_CONTEXT_FIRST = 1901,
    wbID_CUSTOM_CONTEXT_LAST = 1950,
    wbID_CUSTOM_TOOLS_FIRST = 1951,
    wbID_CUSTOM_TOOLS_LAST = 1998,
    wbID_CUSTOM_EDIT_TOOLS = 1999
};

class wbCustomCommandDefinition : public wxObject
{
public:
    explicit wbCustomCommandDefinition(const wxString& name = wxEmptyString) : m_name(name) {}
    wbCustomCommandDefinition(const wbCustomCommandDefinition&) = default;
    wbCustomCommandDefinition& operator=(const wbCustomCommandDefinition&) = default;
    void Copy(const wbCustomCommandDefinition& other) { *this = other; }
    bool operator==(const wbCustomCommandDefinition& other) const;
    bool operator!=(const wbCustomCommandDefinition& other) const { return !(*this == other); }
    bool HasEvent(const wxString& event) const { return m_events.Index(event) != wxNOT_FOUND; }

    wxString m_name;
    wxString m_description;
    wxArrayString m_events;
    wxString m_command;
    wxString m_arguments;
    wxString m_workingDir;
    bool m_isGUI = false;
    bool m_showOutput = false;
    bool m_synchronous = true;
    int m_timeOut = 100;
};

class wbCustomCommandEvent : public wxObject
{
public:
    wbCustomCommandEvent(const wxString& title = wxEmptyString, const wxString& name = wxEmptyString,
                         const wxString& description = wxEmptyString)
        : m_title(title), m_name(name), m_description(description)
    {
    }
    wbCustomCommandEvent(const wbCustomCommandEvent&) = default;
    wbCustomCommandEvent& operator=(const wbCustomCommandEvent&) = default;
    bool operator==(const wbCustomCommandEvent& other) const
    {
        return m_title == other.m_title && m_name == other.m_name && m_description == other.m_description;
    }

    wxString m_title;
    wxString m_name;
    wxString m_description;
};

class wbCustomCommandEvents : public wxObject, public wbOwnedList<wbCustomCommandEvent>
{
public:
    void DefineStandardEvents();
    wbCustomCommandEvent* FindEvent(const wxString& name) const { return Find(name); }
    void RemoveEvent(const wxString& name) { Remove(name); }
    void AddEvent(wbCustomCommandEvent* event) { Add(event); }
    wbCustomCommandEvent* GetEvent(size_t index) const { return Item(index); }
    // The same events, in any order.
    bool operator==(const wbCustomCommandEvents& other) const { return EqualAnyOrder(other); }
};

// What a run needs of the application: its one captured child process, the
// output window and the status bar. The application registers it; without
// one, nothing runs.
class wbCustomCommandHost
{
public:
    virtual ~wbCustomCommandHost() = default;
    virtual bool IsProcessRunning() = 0;
    // Waits in a nested event loop for the running process, stopping it
    // after the time-out (0: no limit).
    virtual void WaitForProcessEnd(int seconds) = 0;
    // Starts the program with its output captured into the output window,
    // in the folder (empty: the program's own); false when it did not
    // start, the failure reported.
    virtual bool StartCapturedProcess(const wxArrayString& argv, const wxString& commandLine,
                                      const wxString& folder) = 0;
    // Starts the program without waiting for it or reading its output.
    virtual bool StartDetachedProgram(const wxArrayString& argv, const wxString& folder) = 0;
    virtual void AppendOutput(const wxString& line) = 0;
    virtual void ShowOutputWindow() = 0;
    virtual void SetStatusText(const wxString& text) = 0;
    // The top-level windows stay disabled while a run goes on.
    virtual void DisableWindows(bool disable) = 0;
};

class wbCustomCommandDefinitions : public wxObject, public wbOwnedList<wbCustomCommandDefinition>
{
public:
    void AddDefinition(wbCustomCommandDefinition* definition) { Add(definition); }
    wbCustomCommandDefinition* FindDefinition(const wxString& name) const { return Find(name); }
    bool GetNames(wxArrayString& names) const;
    // Pairwise equal, in list order.
    bool operator==(const wbCustomCommandDefinitions& other) const { return EqualInOrder(other); }

    bool Write(wxConfigBase& store) const;
    // Appends the store's definitions, in the order of the file's headers
    // (see wbReadGroupHeaders), else in the store's order.
    bool Read(wxConfigBase& store, const wxArrayString& headers = wxArrayString());
    // False, leaving the list alone, when there is no file.
    bool LoadFile(const wxString& path);
    bool AppendFile(const wxString& path);
    // Refuses names the file cannot keep apart; a failed write keeps the
    // old file. Both say why in the log.
    bool SaveFile(const wxString& path) const;
    bool CheckNames(wxString& problem) const;

    // Rebuilds the Tools menu: the commands bound to "tools-menu", a
    // separator, "&Edit Tools...".
    bool AppendToolsMenu(wxMenu* menu) const;
    // The definition behind a Tools menu identifier, or behind a context
    // menu identifier for the event; null when none.
    wbCustomCommandDefinition* FindToolsMenuDefinition(int id) const;
    wbCustomCommandDefinition* FindContextMenuDefinition(const wxString& event, int id) const;
    // Appends the context menu items of the event; true when any.
    bool AppendContextMenu(wxMenu* menu, const wxString& event) const;

    // --- running ---
    static bool GetVariableNames(wxArrayString& names);
    // Replaces every variable of the context in one pass: a value is not
    // read again for variables.
    static bool ExpandVariables(const wbCustomCommandContext& context, wxString& text);
    // The words the definition runs as, its variables expanded inside each
    // word, and the command line shown for it (the command, one blank, the
    // arguments). In the script a shell runs ("sh -c '...'"), each value is
    // quoted for the shell, or escaped for the quotes the user wrote around
    // it: the shell takes it as one word.
    static wxArrayString MakeArguments(const wbCustomCommandDefinition& definition,
                                       const wbCustomCommandContext& context, wxString& commandLine);
    // Runs, in list order, every definition the context names or that is
    // bound to its event; false when a command could not be started.
    bool RunCommands(const wbCustomCommandContext& context) const;
    bool RunCommandsForDocument(pmProject* project, pmDocument* document, const wxString& definitionName,
                                const wxString& eventName) const;
    bool RunCommandsForProject(pmProject* project, const wxString& definitionName,
                               const wxString& eventName) const;

    // The project path, folder and name of a run; nothing without a project.
    static void FillProjectVariables(pmProject* project, wbCustomCommandContext& context);

    static void SetHost(wbCustomCommandHost* host);
    static wbCustomCommandHost* GetHost();
};

wxString GetPathWithoutExtension(const wxString& path);

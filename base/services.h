// What the utility library needs from the rest of the program.
//
// The library includes nothing of the project's own, so the few things it
// must ask of the framework, the application shell and the custom commands
// go through this interface. The application registers its own
// implementation at start-up; until then (and in batch tools and tests) the
// plain defaults below answer.
#pragma once

#include <wx/string.h>

class pmProject;   // the framework's project; only passed through here

// One custom-command invocation: the event that fired it and the values of
// the variables its command line may name.
struct wbCustomCommandContext
{
    wxString m_eventName;        // e.g. "write-to-readonly-file"
    wxString m_file;             // %FILE%
    wxString m_projectPath;      // %PROJECTPATH%
    wxString m_projectDataFolder;
    wxString m_projectName;      // project file name without its folder
    wxString m_cppFile;          // %CPPFILE%
    wxString m_hFile;            // %HFILE%
    wxString m_xrcFile;          // %XRCFILE%
    wxString m_definitionName;
};

// The project settings that text-file writers follow.
struct wbTextFileSettings
{
    int m_lineEndKind = 0;       // "Text file type": 0 native, 1 Unix, 2 Windows
    int m_indentSize = 4;
    bool m_useTabs = false;
};

class wbLibraryServices
{
public:
    virtual ~wbLibraryServices() = default;

    // Project and document framework.
    virtual wxString GetProjectFilename(const pmProject* project) const;
    virtual wxString GetProjectDataFolder(const pmProject* project) const;
    // Reads a boolean application setting; true (and value set) when present.
    virtual bool ReadConfigBool(const wxString& key, bool& value) const;
    virtual bool GetConfigBool(const wxString& key, bool defaultValue) const;

    // Application shell.
    virtual wxString GetAppDir() const;
    virtual wxString GetSettingsFilePath() const;
    virtual bool IsPortable() const;
    virtual wxString GetExternalDrive() const;
    // The settings of the given project, or of the current one when null;
    // false when there is no project to ask.
    virtual bool GetTextFileSettings(const pmProject* project, wbTextFileSettings& settings) const;

    // Custom commands: runs every definition bound to the context's event.
    virtual void RunCustomCommands(const wbCustomCommandContext& context);
};

// The registered services; never null (the defaults when nothing is set).
wbLibraryServices& wbGetLibraryServices();
// Registers the program's services; null puts the defaults back. The
// library does not own the object.
void wbSetLibraryServices(wbLibraryServices* services);

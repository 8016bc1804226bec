// The application object: start-up, the application's folders and
// settings, and the end of a run.
#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/string.h>
#include <memory>

#include "app/appfolders.h"
#include "app/appsettings.h"
#include "app/cmdline.h"
#include "app/settings/globaldefaults.h"
#include "base/resources/appresources.h"

class wxConfigBase;
class wxFrame;
class wxLocale;
struct wxLanguageInfo;
class pmProject;
class pmProjectManager;
class wxEventLoopBase;
class wxAutoSaveManager;
class wbOutputWindow;
class wbPipedProcessBase;
class wbProcessRunner;
class wbElementDescriptions;
class wbEditorSettings;
class wbCustomControlDefinitions;
class wbCustomCommandDefinitions;
class wbCustomCommandEvents;
class wbAppStartup;
class wbSettingsKeeper;
struct wbCustomDefinitionStores;
class wxToolBarCustomisationManager;

// Exit codes of runs that end during start-up.
enum
{
    wbEXIT_SUCCESS = 0,
    wbEXIT_FAILURE = 1,           // a batch run that could not do its work
    wbEXIT_USAGE = 2              // a command line the program does not understand
};

class wbApp : public wxApp
{
public:
    // A batch run (the command line's decision, made before the toolkit
    // starts) starts only the toolkit's non-GUI part and needs no display.
    explicit wbApp(bool batchRun = false);
    ~wbApp() override;

    bool Initialize(int& argc, wxChar** argv) override;
    void CleanUp() override;
    // The start-up sequence (app/startup.h) runs its steps in their order.
    bool OnInit() override;
    int OnExit() override;
    // The crash report (fatal-exception handling is on from start-up).
    void OnFatalException() override;
    // A press of a mouse button in a window that does not hold the
    // keyboard gives it the keyboard.
    int FilterEvent(wxEvent& event) override;

    // Folders and files.
    wxString GetAppDir() const { return m_location.appDir; }
    // The application folder and a name joined by one separator.
    wxString GetAppFilePath(const wxString& name) const;
    // The application folder's subfolder named after the current locale
    // ("de_DE"), when there is one; else the application folder.
    wxString GetLocalizedAppDir() const;
    wxString GetLocalizedAppFilePath(const wxString& name, bool fallBack = true) const;
    wxString GetSettingsFilePath() const { return m_location.settingsFilePath; }
    // Where the settings live (portable or not, the removable medium).
    const wbSettingsLocation& GetSettingsLocation() const { return m_location; }
    // Where the user's definition and default files live: with portable
    // settings the settings file's folder, else the user's settings folder.
    wxString GetDefaultDocumentsFolder() const;

    // Settings.
    // The project manager's configuration; null before start-up made it.
    wxConfigBase* GetConfig() const;
    pmProjectManager* GetProjectManager() const { return m_projectManager; }
    // What the application keeps of its settings (the custom definition
    // files' paths, the remembered projects); the application module's.
    wbAppSettingsState& AppState() const;
    const wxArrayString& GetLanguages() const { return m_languages; }
    // The application's pictures and pages.
    wxAppResources& GetResources() { return m_resources; }

    // New-project defaults.
    wbGlobalDefaults& GetGlobalDefaults() { return m_globalDefaults; }
    void InitGlobalDefaults();
    void SaveGlobalDefaults();

    // Opens a project (or a file that becomes one); false with the reason
    // when it cannot.
    bool OpenFile(const wxString& path, wxString& error, pmProject** opened = nullptr);
    // The same for the user (the Open Project command, the recent files,
    // other processes): what went wrong is shown.
    bool OpenFile(const wxString& path);
    // The New Project command: the new-project wizard, then the project.
    void NewProject();
    // The Open Project command: asks for a project or XRC file and opens
    // it; true when one was opened.
    bool ChooseAndOpenFile();

    // The main toolbar: its item list, registered once at start-up, and
    // the toolbar built from it on a frame (false without the list).
    void RegisterMainToolbar();
    bool CreateMainToolBar(wxFrame* frame);

    // Child processes (builds, runs, tool commands), one at a time.
    bool StartProcess(const wxString& command, int commandId, const wxString& configurationName);
    bool StopProcess(bool ask);
    bool AddRunningProcess(wbPipedProcessBase* process);
    bool RemoveRunningProcess(wbPipedProcessBase* process);
    bool SetProcessTimeout(wxEventLoopBase* loop, int seconds);
    bool PollRunningProcesses();
    void OnProcessEnded();
    wbOutputWindow* GetOutputWindow() const;
    wxString GetProcessConfigurationName() const;
    // The records of the auto-save copies the main frame's idle time writes;
    // null before the main frame is built.
    wxAutoSaveManager* GetAutoSaveManager() const { return m_autoSave.get(); }

    // The user's custom controls and custom commands, with the commands'
    // trigger events; loaded at start-up.
    wbCustomControlDefinitions& GetCustomControlDefinitions() const;
    wbCustomCommandDefinitions& GetCustomCommandDefinitions() const;
    wbCustomCommandEvents& GetCustomCommandEvents() const;

    // The time of the build, for the about box and the version switch.
    static wxString GetVersionText();

    // Writes the user's settings as they stand now (a command changed
    // one); the program still counts as running. Nothing in a batch run or
    // while the main frame closes.
    void SaveSettingsNow();
    // The keeper of the settings; null in a batch run and before the main
    // frame is built.
    wbSettingsKeeper* GetSettingsKeeper() const { return m_settingsKeeper.get(); }

protected:
    wxAppTraits* CreateTraits() override;

private:
    // The start-up sequence sets the application's folders and stores up.
    friend class wbAppStartup;

    // The project tree's pictures and the project names; the document
    // kinds' templates. Start-up calls each once, the icons first.
    void RegisterIcons();
    void RegisterDocumentTemplates();
    bool RecoverAutoSavedFiles();
    // Writes the settings every exit and every keeping writes.
    void WriteSettings(wxConfigBase& config);
    // The frame's layout as the keeper compares it.
    wxString FrameLayoutText() const;

    // Started without the window system (a batch run's command line).
    bool m_headless = false;
    // The command line asks for a batch run and names its file.
    bool m_batchRun = false;
    wbSettingsLocation m_location;
    std::unique_ptr<wxLocale> m_locale;
    wxAppResources m_resources;
    wxArrayString m_languages;
    wbGlobalDefaults m_globalDefaults;
    pmProjectManager* m_projectManager = nullptr;
    // Used only while the application module is missing.
    wbAppSettingsState m_fallbackState;
    std::unique_ptr<wbElementDescriptions> m_elementDescriptions;
    std::unique_ptr<wbProcessRunner> m_processRunner;
    std::unique_ptr<wxAutoSaveManager> m_autoSave;
    std::unique_ptr<wbEditorSettings> m_editorSettings;
    std::unique_ptr<wbCustomDefinitionStores> m_customDefinitions;
    std::unique_ptr<wxToolBarCustomisationManager> m_toolBarCustomisation;
    std::unique_ptr<wbAppStartup> m_startup;
    std::unique_ptr<wbSettingsKeeper> m_settingsKeeper;
};

// The one application object.
wbApp& wxGetApp();
// The application object when the program runs as the designer; null in a
// program that hosts only parts of it (the tests).
wbApp* wbFindApp();

// Makes a project's code, XRC and makefiles again as the regeneration
// flags ask (wbREGENERATE_*), asking nothing. Every element document is
// tried even after a failure; the answer is false, with the reasons, when
// anything could not be written. It shows nothing (a batch run has no
// window system): an interactive caller shows its own busy cursor.
bool wbRegenerateProjectFiles(pmProject* project, int flags, wxString& error);

// The application object: start-up, the application's folders and
// settings, and the end of a run.
#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/string.h>
#include <memory>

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
class wxSingleInstanceChecker;
class wbServer;
class wxEventLoopBase;
class wxAutoSaveManager;
class wbOutputWindow;
class wbPipedProcessBase;
class wbProcessRunner;
class wbMessageAnswerer;
class wbLibraryServices;
class wbElementDescriptions;
class wbEditorSettings;
class wbCustomControlDefinitions;
class wbCustomCommandDefinitions;
class wbCustomCommandEvents;
class wbAppCustomCommandHost;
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
    bool OnInit() override;
    int OnExit() override;
    // The crash report (fatal-exception handling is on from start-up).
    void OnFatalException() override;

    // The process exit code start-up decided on when it ended the run itself
    // (help, version, batch runs); -1 when it did not.
    static int GetStartupExitCode();
    // Handles the switches that only print something (help, version) and
    // command lines the program does not understand, before any window
    // system is needed. True when the run is over; exitCode then holds the
    // process result. Else batchRun, when given, tells whether the command
    // line asks for a batch run.
    static bool HandleInformationalSwitches(int argc, char** argv, int& exitCode,
                                            bool* batchRun = nullptr);

    // Folders and files.
    wxString GetAppDir() const { return m_appDir; }
    // The application folder and a name joined by one separator.
    wxString GetAppFilePath(const wxString& name) const;
    // The application folder's subfolder named after the current locale
    // ("de_DE"), when there is one; else the application folder.
    wxString GetLocalizedAppDir() const;
    wxString GetLocalizedAppFilePath(const wxString& name, bool fallBack = true) const;
    wxString GetSettingsFilePath() const { return m_settingsFilePath; }
    bool IsPortable() const { return m_portable; }
    wxString GetExternalDrive() const { return m_externalDrive; }
    // Where the user's definition and default files live: with portable
    // settings the settings file's folder, else the user's settings folder.
    wxString GetDefaultDocumentsFolder() const;
    wxString GetCustomControlFile() const { return AppState().customControlFile; }
    wxString GetCustomCommandFile() const { return AppState().customCommandFile; }
    // The same paths as the settings pages change them.
    wxString& CustomControlFileSetting() { return AppState().customControlFile; }
    wxString& CustomCommandFileSetting() { return AppState().customCommandFile; }

    bool IsBatchRun() const { return m_batchRun; }

    // Settings.
    // The project manager's configuration; null before start-up made it.
    wxConfigBase* GetConfig() const;
    pmProjectManager* GetProjectManager() const { return m_projectManager; }
    const wxArrayString& GetLanguages() const { return m_languages; }
    // The application's pictures and pages.
    wxAppResources& GetResources() { return m_resources; }

    // New-project defaults.
    wbGlobalDefaults& GetGlobalDefaults() { return m_globalDefaults; }
    void InitGlobalDefaults();
    void SaveGlobalDefaults();
    void LoadElementDescriptions();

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
    // The descriptions of the application's toolbars, kept in the settings.
    wxToolBarCustomisationManager& GetToolBarCustomisationManager() const
    {
        return *m_toolBarCustomisation;
    }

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
    wbCustomControlDefinitions& GetCustomControlDefinitions() const { return *m_customControls; }
    wbCustomCommandDefinitions& GetCustomCommandDefinitions() const { return *m_customCommands; }
    wbCustomCommandEvents& GetCustomCommandEvents() const { return *m_customCommandEvents; }

    // The time of the build, for the about box and the version switch.
    static wxString GetVersionText();

protected:
    wxAppTraits* CreateTraits() override;

private:
    // The project tree's pictures and the project names; the document
    // kinds' templates. Start-up calls each once, the icons first.
    void RegisterIcons();
    void RegisterDocumentTemplates();
    // The application module's settings state.
    wbAppSettingsState& AppState() const;
    void DeleteProjectManager();

    // Start-up steps, in their order.
    void CreateProjectManager();
    void InitializeProjectManager();
    bool ParseCommandLine();
    void SetUpFileSystemsAndHandlers();
    void FindAppDir();
    void FindAvailableLanguages();
    bool IsLanguageAvailable(const wxLanguageInfo& info) const;
    void StartIpcService();
    // Sends the file named on the command line to a running copy ("open
    // <absolute path>"); false when no copy accepts it.
    bool HandOffToRunningCopy();
    void FindSettingsLocation();
    void FindDefinitionFiles();
    void LoadDefinitions();
    void LoadCustomDefinitionFiles();
    // The custom control definitions file the command line names, made
    // full against the folder the program was started in; empty without.
    wxString CommandLineCustomControlFile() const;
    bool LoadSettings();
    void ApplyDisplayScale();
    void ApplyLanguage();
    void OpenResourceArchive();
    void RegisterDocumentKinds();
    void BuildMainFrame();
    bool RecoverAutoSavedFiles();
    bool RunBatch();
    // Ends a finished batch run at once with its exit code: every file is
    // written and closed, so the project tree is not taken down.
    [[noreturn]] void EndBatchRun(int exitCode);
    // Tells the user of a batch run (and the log file) what went wrong.
    void ReportBatchProblem(const wxString& text);
    // The setup wizard, when no version of it was ever finished or declined
    // (never in a batch run).
    void RunFirstStartSetup();
    void ShowStartPage(bool recoveredProject);
    // Does what the welcome dialog's button asks.
    void ActOnWelcomeChoice(int choice);

    void OpenLogFile(const wxString& path);
    void CloseLogFile();

    wxString m_appDir;
    std::unique_ptr<wxLocale> m_locale;
    wxAppResources m_resources;
    wbCommandLine m_commandLine;
    wxString m_inputFile;
    bool m_batchRun = false;
    // Started without the window system (a batch run's command line).
    bool m_headless = false;
    wxString m_startFolder;
    // What went wrong on the way up that a batch run must not pass over
    // (a custom control file the command line names and that could not be
    // read): each is told, and nothing is generated.
    wxArrayString m_startupProblems;
    wxArrayString m_languages;
    wbGlobalDefaults m_globalDefaults;
    bool m_portable = false;
    wxString m_settingsFilePath;
    wxString m_externalDrive;
    bool m_runningFromExternalDrive = false;
    pmProjectManager* m_projectManager = nullptr;
    // Used only while the application module is missing.
    wbAppSettingsState m_fallbackState;
    int m_displayScalePercent = 0;
    std::unique_ptr<wxSingleInstanceChecker> m_singleInstance;
    // The service for other processes; none in a batch run.
    std::unique_ptr<wbServer> m_server;
    FILE* m_logFile = nullptr;
    std::unique_ptr<wbMessageAnswerer> m_batchAnswerer;
    wxAssertHandler_t m_previousAssertHandler = nullptr;
    std::unique_ptr<wbLibraryServices> m_services;
    std::unique_ptr<wbElementDescriptions> m_elementDescriptions;
    std::unique_ptr<wbProcessRunner> m_processRunner;
    std::unique_ptr<wxAutoSaveManager> m_autoSave;
    std::unique_ptr<wbEditorSettings> m_editorSettings;
    std::unique_ptr<wbCustomControlDefinitions> m_customControls;
    std::unique_ptr<wbCustomCommandDefinitions> m_customCommands;
    std::unique_ptr<wbCustomCommandEvents> m_customCommandEvents;
    std::unique_ptr<wbAppCustomCommandHost> m_customCommandHost;
    std::unique_ptr<wxToolBarCustomisationManager> m_toolBarCustomisation;
};

// The one application object.
wbApp& wxGetApp();
// The application object when the program runs as the designer; null in a
// program that hosts only parts of it (the tests).
wbApp* wbFindApp();

// The assertion handler of batch runs: nobody is there to answer the
// toolkit's assertion dialog, so the assertion goes to standard error and
// the run carries on, counted, to fail at its end.
void wbBatchAssertionHandler(const wxString& file, int line, const wxString& function,
                             const wxString& condition, const wxString& message);
// The assertions that handler met so far.
int wbBatchAssertionCount();

// Makes a project's code, XRC and makefiles again as the regeneration
// flags ask (wbREGENERATE_*), asking nothing. Every element document is
// tried even after a failure; the answer is false, with the reasons, when
// anything could not be written. It shows nothing (a batch run has no
// window system): an interactive caller shows its own busy cursor.
bool wbRegenerateProjectFiles(pmProject* project, int flags, wxString& error);

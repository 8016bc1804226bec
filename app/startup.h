// The application's start-up sequence, and what it sets up for the whole
// run: the command line, the services the library and other processes
// reach, the check for other copies, the log file and a batch run.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>
#include <memory>

#include "app/batchrun.h"
#include "app/cmdline.h"

class wbApp;
class wbBatchRun;
class wbLibraryServices;
class wbServer;
class wxSingleInstanceChecker;
struct wxLanguageInfo;

// Handles the switches that only print something (help, version) and
// command lines the program does not understand, before any window system
// is needed. True when the run is over; exitCode then holds the process
// result. Else batchRun, when given, tells whether the command line asks
// for a batch run.
bool wbHandleInformationalSwitches(int argc, char** argv, int& exitCode, bool* batchRun = nullptr);
// The process exit code start-up decided on when it ended the run itself
// (help, version, batch runs); -1 when it did not.
int wbGetStartupExitCode();

class wbAppStartup
{
public:
    explicit wbAppStartup(wbApp& app);
    wbAppStartup(const wbAppStartup&) = delete;
    wbAppStartup& operator=(const wbAppStartup&) = delete;
    ~wbAppStartup();

    // The whole sequence, in its order; false ends the process without an
    // event loop. A batch run ends the process inside.
    bool Run();

    // Another copy of the program was running when this one started or
    // runs now.
    bool IsAnotherCopyRunning() const;

    // The end of a run, in this order: no other process reaches a designer
    // that is closing; the library's services go before the project
    // manager; then the other-copy check and the log file end.
    void StopIpcService();
    void WithdrawLibraryServices();
    void EndRun();

private:
    bool ParseCommandLine();
    // Sends the file named on the command line to a running copy ("open
    // <absolute path>"); false when no copy accepts it.
    bool HandOffToRunningCopy();
    void SetUpFileSystemsAndHandlers();
    void CreateProjectManager();
    void InitializeProjectManager();
    void FindAppDir();
    void FindAvailableLanguages();
    bool IsLanguageAvailable(const wxLanguageInfo& info) const;
    void StartIpcService();
    void FindSettingsLocation();
    void FindDefinitionFiles();
    void LoadDefinitions();
    void LoadElementDescriptions();
    bool LoadSettings();
    void LoadCustomDefinitionFiles();
    // The custom control definitions file the command line names, made
    // full against the folder the program was started in; empty without.
    wxString CommandLineCustomControlFile() const;
    void ApplyDisplayScale();
    void ApplyLanguage();
    void OpenResourceArchive();
    void RegisterDocumentKinds();
    void BuildMainFrame();
    // Ends a finished batch run at once with its exit code: every file is
    // written and closed, so the project tree is not taken down.
    [[noreturn]] void EndBatchRun(int exitCode);
    // The setup wizard, when no version of it was ever finished or declined
    // (never in a batch run).
    void RunFirstStartSetup();
    void ShowStartPage(bool recoveredProject);
    // Does what the welcome dialog's button asks.
    void ActOnWelcomeChoice(int choice);

    wbApp& m_app;
    wbCommandLine m_commandLine;
    wxString m_inputFile;
    wxString m_startFolder;
    // What went wrong on the way up that a batch run must not pass over
    // (a custom control file the command line names and that could not be
    // read): each is told, and nothing is generated.
    wxArrayString m_startupProblems;
    std::unique_ptr<wbLibraryServices> m_services;
    std::unique_ptr<wxSingleInstanceChecker> m_singleInstance;
    // The service for other processes; none in a batch run.
    std::unique_ptr<wbServer> m_server;
    wbLogFile m_logFile;
    std::unique_ptr<wbBatchRun> m_batch;
};

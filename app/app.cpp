#include "app/app.h"
#include "app/ipcservice.h"
#include "app/artprovider.h"
#include "app/commands/elementcommands.h"
#include "app/analysis/integritychecker.h"
#include "model/newelement.h"

#include <wx/apptrait.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/config.h>
#include <wx/clipbrd.h>
#include <wx/cshelp.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/snglinst.h>
#include <wx/sysopt.h>
#include <wx/tooltip.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include <unistd.h>

#include "app/appfolders.h"
#include "app/appframe.h"
#include "app/appmenus.h"
#include "app/treedroptarget.h"
#include "app/appmodule.h"
#include "app/appprojectmanager.h"
#include "app/crashreport.h"
#include "app/autosavepass.h"
#include "app/custom/customcommandhost.h"
#include "app/build/outputwindow.h"
#include "app/build/processes.h"
#include "base/files/autosave.h"
#include "app/commands/panemodule.h"
#include "app/designlink.h"
#include "app/dialogmodule.h"
#include "app/importers/xrcopen.h"
#include "app/doctemplates.h"
#include "app/maintoolbar.h"
#include "app/modelwiring.h"
#include "app/commands/newprojectcommand.h"
#include "app/setup/setupwizard.h"
#include "codeeditor/editorsettings.h"
#include "custom/customcontrols.h"
#include "editor/elementbrowser.h"
#include "framework/frameworkservices.h"
#include "model/documentservices.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "base/files/documents.h"
#include "base/files/fileops.h"
#include "base/graphics/displayscale.h"
#include "base/graphics/xbmhandler.h"
#include "base/files/textfile.h"
#include "base/services.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "elements/elementgroups.h"
#include "platform/settingsstore.h"
#include "toolkit/elementdescriptions.h"
#include "widgets/toolbarcustomisation.h"
#include "tools/dataexchangewizard.h"

namespace
{
int g_startupExitCode = -1;
// Toolkit assertions met during a batch run; any one fails the run.
int g_batchAssertions = 0;

void PrintTo(FILE* stream, const wxString& text)
{
    wxString line = text;
    if (!line.EndsWith("\n"))
        line += "\n";
    fputs(line.utf8_str(), stream);
    fflush(stream);
}

// Reports a command line that ends the run at once; the exit code.
int ReportCommandLineOutcome(const wbCommandLine& commandLine)
{
    switch (commandLine.outcome)
    {
    case wbCommandLine::ShowHelp:
        PrintTo(stdout, commandLine.usage);
        return wbEXIT_SUCCESS;
    case wbCommandLine::ShowVersion:
        PrintTo(stdout, wbApp::GetVersionText());
        return wbEXIT_SUCCESS;
    case wbCommandLine::Error:
        if (!commandLine.errorText.empty())
            PrintTo(stderr, commandLine.errorText);
        PrintTo(stderr, commandLine.usage);
        return wbEXIT_USAGE;
    case wbCommandLine::Run:
        break;
    }
    return -1;
}

// The library asks the application for its folders and settings here.
class wbAppServices : public wbDocumentLibraryServices
{
public:
    explicit wbAppServices(wbApp& app) : m_app(app) {}

    wxString GetAppDir() const override { return m_app.GetAppDir(); }
    wxString GetSettingsFilePath() const override { return m_app.GetSettingsFilePath(); }
    bool IsPortable() const override { return m_app.IsPortable(); }
    wxString GetExternalDrive() const override { return m_app.GetExternalDrive(); }
    void RunCustomCommands(const wbCustomCommandContext& context) override
    {
        m_app.GetCustomCommandDefinitions().RunCommands(context);
    }

private:
    wbApp& m_app;
};

}  // namespace

void wbBatchAssertionHandler(const wxString& file, int line, const wxString& function,
                             const wxString& condition, const wxString& message)
{
    ++g_batchAssertions;
    wxString text = wxString::Format("Assertion failed in %s:%d (%s): %s", file, line, function,
                                     condition);
    if (!message.empty())
        text += ": " + message;
    PrintTo(stderr, text);
}

int wbBatchAssertionCount()
{
    return g_batchAssertions;
}

wbApp& wxGetApp()
{
    return *static_cast<wbApp*>(wxApp::GetInstance());
}

wbApp* wbFindApp()
{
    return dynamic_cast<wbApp*>(wxApp::GetInstance());
}

wbApp::wbApp(bool batchRun)
    : m_headless(batchRun),
      m_customControls(new wbCustomControlDefinitions),
      m_customCommands(new wbCustomCommandDefinitions),
      m_customCommandEvents(new wbCustomCommandEvents),
      m_toolBarCustomisation(new wxToolBarCustomisationManager)
{
    wbSetToolBarCustomisationManager(m_toolBarCustomisation.get());
}

bool wbApp::Initialize(int& argc, wxChar** argv)
{
    // A batch run shows nothing, so the window system is not started and no
    // display is needed; the toolkit's part below it (stock lists, bitmap
    // handlers) starts as in every run.
    if (m_headless)
        return wxAppBase::Initialize(argc, argv);
    return wxApp::Initialize(argc, argv);
}

void wbApp::CleanUp()
{
    // What Initialize did not start is not ended either.
    if (m_headless)
        wxAppBase::CleanUp();
    else
        wxApp::CleanUp();
}

wxAppTraits* wbApp::CreateTraits()
{
    // Without the window system, logging, assertions, event loops and child
    // processes take the console's ways instead of the window system's.
    if (m_headless)
        return new wxConsoleAppTraits;
    return wxApp::CreateTraits();
}

wbApp::~wbApp()
{
    if (wbGetToolBarCustomisationManager() == m_toolBarCustomisation.get())
        wbSetToolBarCustomisationManager(nullptr);
    if (wbCustomCommandDefinitions::GetHost() == m_customCommandHost.get())
        wbCustomCommandDefinitions::SetHost(nullptr);
    if (wbGetCustomControlDefinitions() == m_customControls.get())
        wbSetCustomControlDefinitions(nullptr);
    if (wbGetMenuCustomCommands() == m_customCommands.get())
        wbSetMenuCustomCommands(nullptr);
    if (m_services)
        wbSetLibraryServices(nullptr);
    DeleteProjectManager();
    // A run that ended during start-up gets no OnExit.
    wbUnregisterModelWiring();
    if (m_batchAnswerer && GetMessageAnswerer() == m_batchAnswerer.get())
        SetMessageAnswerer(nullptr);
    if (m_batchRun)
        wxSetAssertHandler(m_previousAssertHandler);
    CloseLogFile();
}

void wbApp::DeleteProjectManager()
{
    if (!m_projectManager)
        return;
    // Closing projects may still ask the modules, so they go last.
    m_projectManager->CloseAllProjects(false);
    m_projectManager->CleanUp();
    delete m_projectManager;
    m_projectManager = nullptr;
}

wxConfigBase* wbApp::GetConfig() const
{
    return m_projectManager ? m_projectManager->GetConfig() : nullptr;
}

wbAppSettingsState& wbApp::AppState() const
{
    if (wbAppModule* module = wbAppModule::Find())
        return module->GetState();
    return const_cast<wbApp*>(this)->m_fallbackState;
}

int wbApp::GetStartupExitCode()
{
    return g_startupExitCode;
}

bool wbApp::HandleInformationalSwitches(int argc, char** argv, int& exitCode, bool* batchRun)
{
    wbCommandLine commandLine;
    commandLine.Parse(argc, argv);
    exitCode = ReportCommandLineOutcome(commandLine);
    if (batchRun)
        *batchRun = exitCode < 0 && commandLine.IsBatchRun();
    return exitCode >= 0;
}

wxString wbApp::GetVersionText()
{
    return wbGetVersionLine();
}

wxString wbApp::GetAppFilePath(const wxString& name) const
{
    return JoinPath(m_appDir, name);
}

wxString wbApp::GetLocalizedAppDir() const
{
    if (m_locale)
    {
        wxString canonical = m_locale->GetCanonicalName();
        if (!canonical.empty() && wxDirExists(GetAppFilePath(canonical)))
            return GetAppFilePath(canonical);
    }
    return m_appDir;
}

wxString wbApp::GetLocalizedAppFilePath(const wxString& name, bool fallBack) const
{
    wxString path = JoinPath(GetLocalizedAppDir(), name);
    if (fallBack && !wxFileExists(path))
        return GetAppFilePath(name);
    return path;
}

wxString wbApp::GetDefaultDocumentsFolder() const
{
    return ::GetDefaultDocumentsFolder();
}

bool wbApp::OnInit()
{
    // The help window's pictures are the program's own; pushed before the
    // named icons are made, which take the page picture from it. A batch
    // run draws nothing.
    if (!m_headless)
        wxArtProvider::Push(new wbArtProvider);
    m_services.reset(new wbAppServices(*this));
    wbSetLibraryServices(m_services.get());

    // Crashes reach the crash report; no MIME database is read.
    wxHandleFatalExceptions(true);
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);

    // Before anything reads a project: its elements are made by class name.
    wbRegisterAllElements();

    wxString settingsFolder;
    {
        wxLogNull quiet;
        settingsFolder = wbGetUserSettingsFolder(wbVENDOR_NAME, wbAPP_NAME);
        if (!wxDirExists(settingsFolder))
            wxFileName::Mkdir(settingsFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }

    CreateProjectManager();
    SetAppName(wbAPP_NAME);

    if (!ParseCommandLine())
        return false;
    // A file opened from the desktop while the designer runs goes to the
    // running copy, and this one ends.
    if (!m_batchRun && !m_inputFile.empty() && HandOffToRunningCopy())
    {
        g_startupExitCode = wbEXIT_SUCCESS;
        return false;
    }
    // Other copies of the program are detected (not prevented). Only
    // recovery and the exit steps ask, and a batch run takes neither: it
    // would only make a designer that closes meanwhile think another copy
    // still runs.
    if (!m_batchRun)
    {
        wxLogNull quiet;
        m_singleInstance.reset(new wxSingleInstanceChecker);
        if (!m_singleInstance->Create(wbAPP_NAME, settingsFolder))
            m_singleInstance.reset();
    }

    SetUpFileSystemsAndHandlers();
    FindAppDir();
    // Only the settings dialog lists the languages; a batch run checks the
    // one it is set to.
    if (!m_batchRun)
        FindAvailableLanguages();

    // Before the settings load, so that the user's toolbar choices win.
    RegisterMainToolbar();
    // Other processes talk to an interactive run only.
    if (!m_batchRun)
        StartIpcService();
    InitializeProjectManager();

    FindSettingsLocation();
    FindDefinitionFiles();
    LoadDefinitions();
    LoadSettings();
    wbGetIntegrityChecker().LoadSettings();

    ApplyDisplayScale();
    ApplyLanguage();
    OpenResourceArchive();
    if (!m_headless)
        wxToolTip::SetDelay(4000);

    RegisterDocumentKinds();
    // The compiler kinds are known now: the path variables take their
    // defaults (never over stored values) and serve the configurations.
    if (wbAppModule* appModule = wbAppModule::Find())
        appModule->CompletePathVariables();
    wxSystemOptions::SetOption("msw.remap", 0);
    wxSystemOptions::SetOption("msw.notebook.themed-background", 0);
    wxSystemOptions::SetOption("gtk.window.force-background-colour", 1);
    wxSystemOptions::SetOption("mac.listctrl.always_use_generic", 1);
    wxSystemOptions::SetOption("msw.staticbitmap.htclient", 1);
    wxSystemOptions::SetOption("msw.staticbox.htclient", 1);
    wxSystemOptions::SetOption("msw.staticbox.optimized-paint", 0);

    // A batch run shows nothing, so it builds no window.
    if (!m_batchRun)
    {
        BuildMainFrame();
        // The manuals load now unless the user has them loaded when help
        // is first shown.
        wbAppModule* appModule = wbAppModule::Find();
        if (appModule && !m_projectManager->GetConfigBool(wxT("General/LoadHelpOnDemand"), true))
            appModule->LoadHelpBooks();
    }

    bool recovered = m_batchRun ? false : RecoverAutoSavedFiles();

    // A batch run ends here, whatever happens.
    if (m_batchRun)
        EndBatchRun(RunBatch() ? wbEXIT_SUCCESS : wbEXIT_FAILURE);
    if (!m_inputFile.empty())
    {
        // A first start asks for the defaults before the file opens too.
        RunFirstStartSetup();
        OpenFile(m_inputFile);
    }
    else
        ShowStartPage(recovered);

    if (wxWindow* top = GetTopWindow())
        top->Show();
    return true;
}

bool wbApp::ParseCommandLine()
{
    m_commandLine = wbCommandLine();
    m_commandLine.Parse(argc, argv.GetArguments().empty() ? nullptr
                                                          : &argv.GetArguments()[0]);
    int exitCode = ReportCommandLineOutcome(m_commandLine);
    if (exitCode >= 0)
    {
        g_startupExitCode = exitCode;
        return false;
    }

    m_startFolder = wxGetCwd();
    if (!m_commandLine.inputFile.empty())
    {
        wxFileName name(NormalizeSeparators(m_commandLine.inputFile));
        name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE |
                       wxPATH_NORM_LONG);
        m_inputFile = name.GetFullPath();
    }
    if (m_commandLine.localSettings)
        m_portable = true;
    if (m_commandLine.ignoreReadOnly)
        SetOverwriteReadOnlyFiles(true);
    if (m_commandLine.hasLogFile && !m_commandLine.logFile.empty())
        OpenLogFile(m_commandLine.logFile);
    m_batchRun = m_commandLine.IsBatchRun() && !m_inputFile.empty();

    if (m_batchRun)
    {
        // Nobody is there to answer: questions get their safe answer, and
        // messages go to the log, which writes to the terminal.
        m_batchAnswerer.reset(new wbBatchAnswerer);
        SetMessageAnswerer(m_batchAnswerer.get());
        m_previousAssertHandler = wxSetAssertHandler(&wbBatchAssertionHandler);
        if (!m_logFile)
            delete wxLog::SetActiveTarget(new wxLogStderr);
        // A batch run never writes the project file.
        m_projectManager->SetOpenProjectsForReading(true);
    }
    return true;
}

void wbApp::OpenLogFile(const wxString& path)
{
    FILE* file = fopen(path.fn_str(), "w");
    if (!file)
        return;
    m_logFile = file;
    delete wxLog::SetActiveTarget(new wxLogStderr(m_logFile));
    wxLog::SetVerbose(true);
}

void wbApp::CloseLogFile()
{
    if (!m_logFile)
        return;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    fclose(m_logFile);
    m_logFile = nullptr;
}

void wbApp::SetUpFileSystemsAndHandlers()
{
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    // Only windows are made from XRC, and a batch run makes none.
    if (!m_batchRun)
        wxXmlResource::Get()->InitAllHandlers();
    wxHelpProvider::Set(new wxSimpleHelpProvider);
    const wxBitmapType types[] = {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_GIF,
                                  wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_ICO, wxBITMAP_TYPE_XPM};
    for (wxBitmapType type : types)
    {
        if (wxImage::FindHandler(type))
            continue;
        switch (type)
        {
        case wxBITMAP_TYPE_PNG: wxImage::AddHandler(new wxPNGHandler); break;
        case wxBITMAP_TYPE_JPEG: wxImage::AddHandler(new wxJPEGHandler); break;
        case wxBITMAP_TYPE_GIF: wxImage::AddHandler(new wxGIFHandler); break;
        case wxBITMAP_TYPE_TIFF: wxImage::AddHandler(new wxTIFFHandler); break;
        case wxBITMAP_TYPE_ICO: wxImage::AddHandler(new wxICOHandler); break;
        case wxBITMAP_TYPE_XPM: wxImage::AddHandler(new wxXPMHandler); break;
        default: break;
        }
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_XBM))
        wxImage::AddHandler(new wxXBMHandler);
    // The application's art provider is pushed here once the help
    // subsystem provides it.
}

void wbApp::CreateProjectManager()
{
    m_projectManager = new wbProjectManager;
}

void wbApp::InitializeProjectManager()
{
    m_projectManager->Initialize(m_appDir);
    bool small = IsSmallDisplay(600);
    if (wbAppModule* module = wbAppModule::Find())
    {
        module->SetSmallDisplay(small);
        // A batch run is not a session of the user's: it leaves the marker
        // that tells whether the interactive program ended normally alone.
        module->SetMarkRunning(!m_batchRun);
    }
    wbSetDesignModuleModes(small, m_batchRun);
}

void wbApp::FindAppDir()
{
    m_appDir = wbFindAppDir(argc > 0 ? wxString(argv[0]) : wxString(), m_startFolder);
}

// English is built in; another language needs its folder beside the
// program.
bool wbApp::IsLanguageAvailable(const wxLanguageInfo& info) const
{
    if (info.Language == wxLANGUAGE_ENGLISH || info.Description == "English")
        return true;
    return !info.CanonicalName.empty() && wxDirExists(GetAppFilePath(info.CanonicalName));
}

void wbApp::FindAvailableLanguages()
{
    m_languages.Clear();
    for (int language = wxLANGUAGE_UNKNOWN + 1; language < wxLANGUAGE_USER_DEFINED; ++language)
    {
        const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
        if (!info || info->Description.empty())
            continue;
        if (IsLanguageAvailable(*info) && m_languages.Index(info->Description, true) == wxNOT_FOUND)
            m_languages.Add(info->Description);
    }
}

void wbApp::StartIpcService()
{
    // A failure only reaches the debug log: the designer works without.
    const wxString socketPath = wbGetIpcSocketPath();
    if (socketPath.empty())
        return;
    // A copy that answers on the socket keeps it: starting a server would
    // take the socket from it.
    if (std::unique_ptr<wxConnectionBase> running{wbConnectToRunningCopy(socketPath)})
    {
        running->Disconnect();
        return;
    }
    std::unique_ptr<wbServer> server(new wbServer);
    wxLogNull quiet;
    if (server->Create(socketPath))
        m_server = std::move(server);
    else
        wxLogDebug(wxT("The service could not listen on %s."), socketPath);
}

bool wbApp::HandOffToRunningCopy()
{
    std::unique_ptr<wxConnectionBase> running{wbConnectToRunningCopy(wbGetIpcSocketPath())};
    if (!running)
        return false;
    const bool sent = running->Execute(wxT("open ") + m_inputFile);
    running->Disconnect();
    return sent;
}

void wbApp::FindSettingsLocation()
{
    wbSettingsLocation location = wbFindSettingsLocation(m_appDir, m_commandLine.localSettings);
    m_appDir = location.appDir;
    m_settingsFilePath = location.settingsFilePath;
    m_portable = location.portable;
    m_externalDrive = location.externalDrive;
    m_runningFromExternalDrive = location.runningFromExternalDrive;
}

wxString wbApp::CommandLineCustomControlFile() const
{
    if (!m_commandLine.hasCustomControls || m_commandLine.customControls.empty())
        return wxString();
    wxFileName name(NormalizeSeparators(m_commandLine.customControls));
    name.MakeAbsolute(m_startFolder);
    return name.GetFullPath();
}

void wbApp::FindDefinitionFiles()
{
    wbAppSettingsState& state = AppState();
    if (!CommandLineCustomControlFile().empty())
        state.customControlFile = CommandLineCustomControlFile();
    else
        state.customControlFile = JoinPath(GetDefaultDocumentsFolder(), "CustomControls.cst");
    state.customCommandFile = JoinPath(GetDefaultDocumentsFolder(), "CustomCommands.ccm");
}

void wbApp::LoadDefinitions()
{
    // Custom command events, the integrity checker's definitions and
    // settings, and the element catalogue with "ElementDefaults.def" are
    // loaded here by their subsystems.
    InitGlobalDefaults();
    LoadElementDescriptions();
    // The files themselves are read once the settings have named them.
    m_customCommandEvents->DefineStandardEvents();
    wbSetCustomControlDefinitions(m_customControls.get());
}

void wbApp::LoadCustomDefinitionFiles()
{
    m_customCommands->LoadFile(GetCustomCommandFile());
    // The usual file may well not be there; one the command line names
    // must be, and must be read whole: its controls are the designs' own.
    const wxString named = CommandLineCustomControlFile();
    if (!named.empty() && !wxFileName::FileExists(named))
    {
        const wxString problem = wxString::Format(_("The custom control definitions file %s does not exist."), named);
        m_startupProblems.Add(problem);
        if (!m_batchRun)
            wxLogError(wxT("%s"), problem);
    }
    else if (!m_customControls->LoadFile(GetCustomControlFile()) && !named.empty())
        m_startupProblems.Add(
            wxString::Format(_("The custom control definitions file %s could not be read whole."), named));
}

void wbApp::LoadElementDescriptions()
{
    if (!m_elementDescriptions)
        m_elementDescriptions.reset(new wbElementDescriptions);
    m_elementDescriptions->LoadStandardToolkit();
    // A missing file leaves the built-in kinds as they are.
    m_elementDescriptions->LoadDefaults(
        JoinPath(GetDefaultDocumentsFolder(), wbELEMENT_DEFAULTS_FILENAME));
}

void wbApp::InitGlobalDefaults()
{
    m_globalDefaults.Define();
    m_globalDefaults.Load(JoinPath(GetDefaultDocumentsFolder(), wbGLOBAL_DEFAULTS_FILE));
    wbSetGlobalDefaultsStore(&m_globalDefaults);
}

void wbApp::SaveGlobalDefaults()
{
    m_globalDefaults.Save(JoinPath(GetDefaultDocumentsFolder(), wbGLOBAL_DEFAULTS_FILE));
}

bool wbApp::LoadSettings()
{
    wxString problem;
    wxConfigBase* config = wbCreateSettingsStore(
        {m_appDir, m_settingsFilePath, m_portable, m_externalDrive, m_runningFromExternalDrive}, &problem);
    if (!problem.empty())
    {
        // A batch run does not work from settings it could not read.
        m_startupProblems.Add(problem);
        if (!m_batchRun)
            wxLogError(wxT("%s"), problem);
    }
    m_projectManager->SetConfig(config, true);
    m_projectManager->LoadSettings(*config);

    // The command line wins over a custom control file named in the settings.
    if (!CommandLineCustomControlFile().empty())
        AppState().customControlFile = CommandLineCustomControlFile();
    LoadCustomDefinitionFiles();
    return true;
}

void wbApp::ApplyDisplayScale()
{
    m_displayScalePercent = 0;
    wxString text;
    wxConfigBase* config = GetConfig();
    if (config && config->Read("General/Custom display scale", &text))
    {
        int percent = 0;
        if (wbParseDisplayScale(text, percent))
        {
            m_displayScalePercent = percent;
            SetCustomDisplayScale(percent / 100.0);
        }
    }
}

void wbApp::ApplyLanguage()
{
    wxConfigBase* config = GetConfig();
    if (!config)
        return;
    wxString language = wbReadLanguageSetting(*config);
    // English is built in: a batch run has no catalog to load, and the C
    // library's locale, which is all such a locale would change, should
    // not reach the files it writes.
    if (m_batchRun && language == "English")
        return;
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(language);
    // The setting names a language by its description.
    if (!info || info->Description != language || !IsLanguageAvailable(*info))
        return;
    wxLogNull quiet;
    m_locale.reset(new wxLocale);
    if (m_locale->Init(info->Language, wxLOCALE_LOAD_DEFAULT))
    {
        m_locale->AddCatalogLookupPathPrefix(m_appDir);
        m_locale->AddCatalog("formwrighter");
    }
}

void wbApp::OpenResourceArchive()
{
    // A translated archive in the locale's folder wins over the plain one.
    wxString archive = wbRESOURCE_ARCHIVE_NAME;
    if (m_locale)
    {
        wxString canonical = m_locale->GetCanonicalName();
        if (!canonical.empty() && wxDirExists(GetAppFilePath(canonical)) &&
            wxFileExists(GetAppFilePath(canonical + "/" + wbRESOURCE_ARCHIVE_NAME)))
            archive = canonical + "/" + wbRESOURCE_ARCHIVE_NAME;
    }
    m_resources.Init(m_appDir, archive);
    // The compiled help file is opened here by the help subsystem.
}

void wbApp::RegisterIcons()
{
    // The tree's pictures are drawn only where there is a tree to show.
    if (m_headless)
        wbRegisterProjectNames(*m_projectManager);
    else
        wbRegisterIcons(*m_projectManager);
}

void wbApp::RegisterDocumentTemplates()
{
    wbRegisterDocumentTemplates(*m_projectManager);
}

void wbApp::RegisterDocumentKinds()
{
    RegisterIcons();
    RegisterDocumentTemplates();
    wbSetFolderPages(*m_projectManager, [this](wxString& text, const wxString& name) {
        return m_resources.LoadText(text, name);
    });
    // Before any project opens, the model answers through the element
    // documents and makes new elements from the catalogue.
    wbRegisterModelWiring(m_elementDescriptions.get());
    // New designs are named in the new-element dialogs.
    wbRegisterNewProjectDialogs(&m_resources);
    wbRegisterSetupWizard(&m_resources);
    wbDataExchangeWizard::SetResources(&m_resources);
    wbSetElementKindChooser(&wbRunElementSelector);
    // The working folder stays the one the program was started in: every
    // file of the program and of a project is named by a full path.
    // Path variables, editor settings and the custom definitions are
    // registered here with their subsystems.

    // The code editors' settings: the built-in tables, then the user's
    // values. A run without windows has no editors, and must not write
    // defaults over the user's values at exit.
    if (!m_headless)
    {
        m_editorSettings.reset(new wbEditorSettings);
        m_editorSettings->Init();
        if (wxConfigBase* config = GetConfig())
            m_editorSettings->Load(wxT("Editor"), *config);
        wbSetEditorSettings(m_editorSettings.get());
    }
}

void wbApp::BuildMainFrame()
{
    // Document title headers: bold titles on the button face colour (the
    // 0x04 bit is one headers do not read).
    m_projectManager->SetHeaderStyle(pmHEADER_BOLD | 0x04);
    m_projectManager->SetHeaderColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // The main frame closes through the framework: it remembers the open
    // projects, asks the modules and closes every project and view.
    // The menus list the user's custom commands.
    wbSetMenuCustomCommands(m_customCommands.get());
    wxFrame* frame = m_projectManager->GetLayout().CreateFrame(wxID_ANY, wbAPP_NAME,
                                                   m_projectManager->GetAppIcon(),
                                                   wxDEFAULT_FRAME_STYLE);
    SetTopWindow(frame);
    m_projectManager->GetLayout().CreateFrameLayout(frame, 0x81);
    // The Bookshelf pane is there, hidden, before the layouts are taken.
    wbAppModule* appModule = wbAppModule::Find();
    if (appModule)
        appModule->AddBookshelf();
    wxAuiManager& panes = m_projectManager->GetLayout().GetAuiManager();
    panes.Update();
    // Restore Default Layout goes back to the panes as they start; the
    // layout the last session left is used when it names every pane.
    wbPaneModule::SetDefaultLayout(panes.SavePerspective());
    wxConfigBase* config = GetConfig();
    if (appModule && config)
        appModule->ApplySavedLayout(*config);
    // Image files dropped on the project tree join the current project.
    if (wxTreeCtrl* tree = m_projectManager->GetProjectTree())
        tree->SetDropTarget(new wbTreeCtrlTarget);
    // The catalogue browser: a workspace page beside the project tree.
    wbAddElementSelectionPage(wxDynamicCast(m_projectManager->GetLayout().GetWorkspace(), wxAuiNotebook));
    // Processes report to the output window; the frame's idle time reads
    // their output and writes the auto-save copies.
    m_processRunner.reset(new wbProcessRunner);
    m_processRunner->SetEncodingSource([this] { return m_globalDefaults.GetText(wxT("Message encoding")); });
    m_customCommandHost.reset(new wbAppCustomCommandHost(*m_processRunner));
    wbCustomCommandDefinitions::SetHost(m_customCommandHost.get());
    m_autoSave.reset(new wxAutoSaveManager);
    bool statusBar = true;
    if (config)
        config->Read("General/ShowStatusBar", &statusBar, true);
    if (statusBar)
    {
        if (auto* designerFrame = wxDynamicCast(frame, wbFrame))
            designerFrame->CreateDefaultStatusBar();
        else
            frame->CreateStatusBar(2, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0, "status_line");
    }
    // The recent projects the last session saved at its exit: the File
    // menu lists them and the welcome dialog offers the newest.
    if (config)
    {
        config->SetPath("/FileHistory/");
        m_projectManager->GetFileHistory().Load(*config);
        config->SetPath("/");
    }
    m_projectManager->RebuildTree();
    m_projectManager->OpenDocument(m_projectManager->GetGlobalRoot(), true);
}

bool wbApp::RecoverAutoSavedFiles()
{
    wxConfigBase* config = GetConfig();
    if (!config || !m_projectManager)
        return false;
    bool another = m_singleInstance && m_singleInstance->IsAnotherRunning();
    return wbRecoverAutoSavedFiles(*m_projectManager, *config, another, GetTopWindow());
}

bool wbApp::StartProcess(const wxString& command, int commandId,
                         const wxString& configurationName)
{
    return m_processRunner && m_processRunner->StartProcess(command, commandId, configurationName);
}

bool wbApp::StopProcess(bool ask)
{
    return !m_processRunner || m_processRunner->StopProcess(ask);
}

bool wbApp::AddRunningProcess(wbPipedProcessBase* process)
{
    return m_processRunner && m_processRunner->AddRunningProcess(process);
}

bool wbApp::RemoveRunningProcess(wbPipedProcessBase* process)
{
    return m_processRunner && m_processRunner->RemoveRunningProcess(process);
}

bool wbApp::SetProcessTimeout(wxEventLoopBase* loop, int seconds)
{
    return m_processRunner && m_processRunner->SetProcessTimeout(loop, seconds);
}

bool wbApp::PollRunningProcesses()
{
    return m_processRunner && m_processRunner->PollRunningProcesses();
}

void wbApp::OnProcessEnded()
{
    if (m_processRunner)
        m_processRunner->OnProcessEnded();
}

wbOutputWindow* wbApp::GetOutputWindow() const
{
    return m_processRunner ? m_processRunner->GetOutputWindow() : nullptr;
}

wxString wbApp::GetProcessConfigurationName() const
{
    return m_processRunner ? m_processRunner->GetProcessConfigurationName() : wxString();
}

void wbApp::RunFirstStartSetup()
{
    wxConfigBase* config = GetConfig();
    if (m_batchRun || !config || !wbShouldRunSetupWizard(*config))
        return;
    if (wxWindow* top = GetTopWindow())
        top->Show();
    wbRunSetupWizardForDesign(m_projectManager->FindTopLevelFrame());
}

void wbApp::ShowStartPage(bool recoveredProject)
{
    if (wxWindow* top = GetTopWindow())
    {
        top->Show();
        top->Refresh();
    }
    wxConfigBase* config = GetConfig();
    if (!config)
        return;
    // A first start asks for the defaults the rest needs, before the
    // welcome dialog.
    RunFirstStartSetup();
    bool showWelcome = config->ReadBool("General/ShowWelcomeDialog", false);
    if (showWelcome)
    {
        ActOnWelcomeChoice(RunWelcomeDialog(m_projectManager->FindTopLevelFrame()));
        return;
    }
    // The last projects are reopened when the user asked for it, recovery
    // opened none, and the previous run ended normally.
    if (!recoveredProject && wbShouldReopenLastProjects(*config, AppState()))
    {
        wxArrayString projects = AppState().rememberedProjects;
        for (const wxString& project : projects)
            if (wxFileExists(project))
                m_projectManager->OpenProject(project, false);
    }
}

void wbApp::ReportBatchProblem(const wxString& text)
{
    PrintTo(stderr, text);
    if (m_logFile)
        wxLogError("%s", text);
}

bool wbApp::RunBatch()
{
    wxString error;
    pmProject* project = nullptr;
    const bool opened = OpenFile(m_inputFile, error, &project);
    if (!opened)
    {
        ReportBatchProblem(error);
        return false;
    }
    bool done;
    wxArrayString problems = m_startupProblems;
    for (const wxString& problem : project->GetLoadProblems())
        problems.Add(problem);
    if (!problems.empty())
    {
        // Part of the design, or of the custom controls its elements are
        // made from, was not read: generating the rest would take it out of
        // the user's files.
        for (const wxString& problem : problems)
            ReportBatchProblem(problem);
        ReportBatchProblem(_("Nothing was generated."));
        done = false;
    }
    else
    {
        int flags = m_commandLine.RegenerationFlags() | wbREGENERATE_NOTHING_IS_FAILURE;
        // An XRC file given in place of a project is the project's resource
        // file: it is written back whatever the switch.
        if (wbIsXRCPath(m_inputFile))
            flags |= wbREGENERATE_PROJECT_XRC;
        done = wbRegenerateProjectFiles(project, flags, error);
        if (!done)
            ReportBatchProblem(error);
    }
    // A batch run writes the generated files only: what regeneration noted
    // in the project (file times, identifiers) is not saved, so closing
    // the project must not ask about it.
    project->SetModified(false);
    if (g_batchAssertions > 0)
    {
        ReportBatchProblem(wxString::Format(
            wxPLURAL("%d assertion failed during the run.", "%d assertions failed during the run.",
                     g_batchAssertions),
            g_batchAssertions));
        done = false;
    }
    return done;
}

void wbApp::EndBatchRun(int exitCode)
{
    // Taking the project tree down would only cost time: the generated
    // files are written and closed. What is still buffered goes out first:
    // the settings, the log and the standard streams.
    g_startupExitCode = exitCode;
    if (wxConfigBase* config = GetConfig())
        config->Flush();
    m_singleInstance.reset();
    wxLog::FlushActive();
    CloseLogFile();
    fflush(nullptr);
    _exit(exitCode);
}

void wbApp::OnFatalException()
{
    // A batch run shows no windows, not even after a crash.
    if (m_batchRun)
        return;
    GenerateBugReport();
}

int wbApp::OnExit()
{
    // No other process reaches a designer that is closing.
    m_server.reset();
    SaveGlobalDefaults();
    if (!m_batchRun)
        wbGetIntegrityChecker().SaveSettings();
    wbSetGlobalDefaultsStore(nullptr);
    if (m_elementDescriptions)
        m_elementDescriptions->SaveDefaults(JoinPath(GetDefaultDocumentsFolder(), wbELEMENT_DEFAULTS_FILENAME));
    if (m_editorSettings)
    {
        if (wxConfigBase* config = GetConfig())
            m_editorSettings->Save(wxT("Editor"), *config);
        wbSetEditorSettings(nullptr);
    }
    if (wxConfigBase* config = GetConfig())
    {
        m_projectManager->SaveSettings(*config);
        config->SetPath("/FileHistory/");
        m_projectManager->GetFileHistory().Save(*config);
        config->SetPath("/");
        // After a normal exit no auto-save copy is waiting, unless another
        // copy of the program may own the records.
        if (!m_singleInstance || !m_singleInstance->IsAnotherRunning())
            wxAutoSaveManager().DeleteRecords(wbAUTOSAVE_GROUP, *config);
    }
    // Cleaning up ends the modules and writes the configuration.
    DeleteProjectManager();
    wbUnregisterModelWiring();
    // What the program put on the clipboard stays there after it ends.
    if (wxTheClipboard)
        wxTheClipboard->Flush();
    m_singleInstance.reset();
    // A downloaded update is never started from here: the update check has
    // told the user where it lies.
    CloseLogFile();
    return 0;
}

#include "app/startup.h"

#include "app/settingskeeper.h"

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/config.h>
#include <wx/cshelp.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgout.h>
#include <wx/settings.h>
#include <wx/snglinst.h>
#include <wx/sysopt.h>
#include <wx/tooltip.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include <unistd.h>

#include "app/app.h"
#include "app/appfolders.h"
#include "app/appmenus.h"
#include "app/appmodule.h"
#include "app/appprojectmanager.h"
#include "app/analysis/integritychecker.h"
#include "app/buildandrun/processes.h"
#include "app/commands/elementcommands.h"
#include "app/commands/newprojectcommand.h"
#include "app/commands/panemodule.h"
#include "app/custom/customcommandhost.h"
#include "app/custom/customdefinitionsaccess.h"
#include "app/designlink.h"
#include "app/doctemplates.h"
#include "app/ipclistener.h"
#include "app/ipcservice.h"
#include "app/modelwiring.h"
#include "app/setup/setupwizard.h"
#include "app/window/appframe.h"
#include "app/window/artprovider.h"
#include "app/window/treedroptarget.h"
#include "base/files/autosave.h"
#include "base/files/documents.h"
#include "base/files/fileops.h"
#include "base/files/textfile.h"
#include "base/graphics/displayscale.h"
#include "base/graphics/xbmhandler.h"
#include "base/services.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codeeditor/editorsettings.h"
#include "custom/customcommands.h"
#include "custom/customcontrols.h"
#include "dialogs/welcomedialog.h"
#include "editor/elementbrowser.h"
#include "elements/elementgroups.h"
#include "framework/frameworkservices.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "model/documentservices.h"
#include "model/newelement.h"
#include "platform/settingsstore.h"
#include "toolkit/elementdescriptions.h"
#include "tools/dataexchangewizard.h"

namespace
{
int g_startupExitCode = -1;

// Reports a command line that ends the run at once; the exit code.
int ReportCommandLineOutcome(const wbCommandLine& commandLine)
{
    switch (commandLine.outcome)
    {
    case wbCommandLine::ShowHelp:
        wbPrintLine(stdout, commandLine.usage);
        return wbEXIT_SUCCESS;
    case wbCommandLine::ShowVersion:
        wbPrintLine(stdout, wbApp::GetVersionText());
        return wbEXIT_SUCCESS;
    case wbCommandLine::Error:
        if (!commandLine.errorText.empty())
            wbPrintLine(stderr, commandLine.errorText);
        wbPrintLine(stderr, commandLine.usage);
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

    // The application's manager, from when it is made until it is deleted.
    pmProjectManager* GetProjectManager() const override { return m_app.GetProjectManager(); }
    wxString GetAppDir() const override { return m_app.GetAppDir(); }
    wxString GetSettingsFilePath() const override { return m_app.GetSettingsFilePath(); }
    bool IsPortable() const override { return m_app.GetSettingsLocation().portable; }
    wxString GetExternalDrive() const override { return m_app.GetSettingsLocation().externalDrive; }
    void RunCustomCommands(const wbCustomCommandContext& context) override
    {
        m_app.GetCustomCommandDefinitions().RunCommands(context);
    }

private:
    wbApp& m_app;
};

}  // namespace

int wbGetStartupExitCode()
{
    return g_startupExitCode;
}

bool wbHandleInformationalSwitches(int argc, char** argv, int& exitCode, bool* batchRun)
{
    wbCommandLine commandLine;
    commandLine.Parse(argc, argv);
    exitCode = ReportCommandLineOutcome(commandLine);
    if (batchRun)
        *batchRun = exitCode < 0 && commandLine.IsBatchRun();
    return exitCode >= 0;
}

wbAppStartup::wbAppStartup(wbApp& app) : m_app(app)
{
}

wbAppStartup::~wbAppStartup()
{
    WithdrawLibraryServices();
    // The batch run's answerer and assertion handler go before the log.
    m_batch.reset();
    m_logFile.Close();
}

bool wbAppStartup::Run()
{
    // The help window's pictures are the program's own; pushed before the
    // named icons are made, which take the page picture from it. A batch
    // run draws nothing.
    if (!m_app.m_headless)
        wxArtProvider::Push(new wbArtProvider);
    m_services.reset(new wbAppServices(m_app));
    wbSetLibraryServices(m_services.get());

    // Crashes reach the crash report; no MIME database is read.
    wxHandleFatalExceptions(true);
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);

    // Before anything reads a project: its elements are made by class name.
    wbRegisterAllElements();
    if (!wbRegisterProgramCommandNumbers())
    {
        wxFAIL_MSG("a command of the program has an element kind's number");
    }

    wxString settingsFolder;
    {
        wxLogNull quiet;
        settingsFolder = wbGetUserSettingsFolder(wbVENDOR_NAME, wbAPP_NAME);
        if (!wxDirExists(settingsFolder))
            wxFileName::Mkdir(settingsFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }

    CreateProjectManager();
    m_app.SetAppName(wbAPP_NAME);

    if (!ParseCommandLine())
        return false;
    const bool batchRun = m_app.m_batchRun;
    // A file opened from the desktop while the designer runs goes to the
    // running copy, and this one ends.
    if (!batchRun && !m_inputFile.empty() && HandOffToRunningCopy())
    {
        g_startupExitCode = wbEXIT_SUCCESS;
        return false;
    }
    // Other copies of the program are detected (not prevented). Only
    // recovery and the exit steps ask, and a batch run takes neither: it
    // would only make a designer that closes meanwhile think another copy
    // still runs.
    if (!batchRun)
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
    if (!batchRun)
        FindAvailableLanguages();

    // Before the settings load, so that the user's toolbar choices win.
    m_app.RegisterMainToolbar();
    // Other processes talk to an interactive run only.
    if (!batchRun)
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
    if (!m_app.m_headless)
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
    if (!batchRun)
    {
        BuildMainFrame();
        // The manuals load now unless the user has them loaded when help
        // is first shown.
        wbAppModule* appModule = wbAppModule::Find();
        if (appModule && !m_app.m_projectManager->GetConfigBool(wxT("General/LoadHelpOnDemand"), true))
            appModule->LoadHelpBooks();
    }

    bool recovered = batchRun ? false : m_app.RecoverAutoSavedFiles();

    // A batch run ends here, whatever happens.
    if (batchRun)
        EndBatchRun(m_batch->Run(m_app, m_inputFile, m_commandLine, m_startupProblems) ? wbEXIT_SUCCESS
                                                                                      : wbEXIT_FAILURE);
    if (!m_inputFile.empty())
    {
        // A first start asks for the defaults before the file opens too.
        RunFirstStartSetup();
        m_app.OpenFile(m_inputFile);
    }
    else
        ShowStartPage(recovered);

    if (wxWindow* top = m_app.GetTopWindow())
        top->Show();
    return true;
}

bool wbAppStartup::IsAnotherCopyRunning() const
{
    return m_singleInstance && m_singleInstance->IsAnotherRunning();
}

void wbAppStartup::StopIpcService()
{
    m_server.reset();
}

void wbAppStartup::WithdrawLibraryServices()
{
    if (!m_services)
        return;
    wbSetLibraryServices(nullptr);
    m_services.reset();
}

void wbAppStartup::EndRun()
{
    m_singleInstance.reset();
    // A downloaded update is never started from here: the update check has
    // told the user where it lies.
    m_logFile.Close();
}

bool wbAppStartup::ParseCommandLine()
{
    m_commandLine = wbCommandLine();
    const wxArrayString& arguments = m_app.argv.GetArguments();
    m_commandLine.Parse(m_app.argc, arguments.empty() ? nullptr : &arguments[0]);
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
        m_app.m_location.portable = true;
    if (m_commandLine.ignoreReadOnly)
        SetOverwriteReadOnlyFiles(true);
    if (m_commandLine.hasLogFile && !m_commandLine.logFile.empty())
        m_logFile.Open(m_commandLine.logFile);
    m_app.m_batchRun = m_commandLine.IsBatchRun() && !m_inputFile.empty();

    if (m_app.m_batchRun)
    {
        m_batch.reset(new wbBatchRun(m_logFile));
        // A batch run never writes the project file.
        m_app.m_projectManager->GetOpenProjects().SetOpenProjectsForReading(true);
    }
    return true;
}

void wbAppStartup::SetUpFileSystemsAndHandlers()
{
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    // Only windows are made from XRC, and a batch run makes none.
    if (!m_app.m_batchRun)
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

void wbAppStartup::CreateProjectManager()
{
    m_app.m_projectManager = new wbProjectManager;
}

void wbAppStartup::InitializeProjectManager()
{
    m_app.m_projectManager->Initialize(m_app.m_location.appDir);
    bool small = IsSmallDisplay(600);
    if (wbAppModule* module = wbAppModule::Find())
    {
        module->SetSmallDisplay(small);
        // A batch run is not a session of the user's: it leaves the marker
        // that tells whether the interactive program ended normally alone.
        module->SetMarkRunning(!m_app.m_batchRun);
    }
    wbSetDesignModuleModes(small, m_app.m_batchRun);
}

void wbAppStartup::FindAppDir()
{
    m_app.m_location.appDir =
        wbFindAppDir(m_app.argc > 0 ? wxString(m_app.argv[0]) : wxString(), m_startFolder);
}

// English is built in; another language needs its folder beside the
// program.
bool wbAppStartup::IsLanguageAvailable(const wxLanguageInfo& info) const
{
    if (info.Language == wxLANGUAGE_ENGLISH || info.Description == "English")
        return true;
    return !info.CanonicalName.empty() && wxDirExists(m_app.GetAppFilePath(info.CanonicalName));
}

void wbAppStartup::FindAvailableLanguages()
{
    wxArrayString& languages = m_app.m_languages;
    languages.Clear();
    for (int language = wxLANGUAGE_UNKNOWN + 1; language < wxLANGUAGE_USER_DEFINED; ++language)
    {
        const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
        if (!info || info->Description.empty())
            continue;
        if (IsLanguageAvailable(*info) && languages.Index(info->Description, true) == wxNOT_FOUND)
            languages.Add(info->Description);
    }
}

void wbAppStartup::StartIpcService()
{
    // A failure only reaches the debug log: the designer works without.
    const wxString socketPath = wbGetIpcSocketPath();
    if (socketPath.empty())
        return;
    // A copy that runs keeps the socket, answering or not: the server's
    // lock tells (see wbIpcListener::Listen), and it is not asked (a copy
    // stopped or busy would keep this start waiting). One that answers on
    // the socket keeps it too: starting a server would take the socket
    // from it.
    if (wbIpcListener::IsHeld(socketPath) ||
        wbSendToRunningCopy(socketPath, wxString()) != wbRunningCopyAnswer::kNone)
        return;
    std::unique_ptr<wbServer> server(new wbServer);
    bool created = false;
    {
        wxLogNull quiet;
        created = server->Create(socketPath);
    }
    if (created)
        m_server = std::move(server);
    else if (!server->GetProblem().empty())
    {
        // The designer works on; the user learns why a second start opens
        // its own window, on standard error, which asks nothing.
        wxMessageOutputStderr().Output(server->GetProblem());
    }
    else
        wxLogDebug(wxT("The service could not listen on %s."), socketPath);
}

bool wbAppStartup::HandOffToRunningCopy()
{
    switch (wbSendToRunningCopy(wbGetIpcSocketPath(), wxT("open ") + m_inputFile, wbIPC_HAND_OFF_WAIT_MILLISECONDS))
    {
        case wbRunningCopyAnswer::kTaken:
            return true;
        case wbRunningCopyAnswer::kSilent:
            // Stopped or busy for longer than anyone waits: this copy
            // opens the file, and says why.
            AskUser(wxString::Format(
                        _("Another Formwrighter is running but does not answer; %s is opened in this window instead."),
                        m_inputFile),
                    wbAPP_NAME, wxOK | wxICON_WARNING);
            return false;
        case wbRunningCopyAnswer::kNone:
            break;
    }
    return false;
}

void wbAppStartup::FindSettingsLocation()
{
    m_app.m_location = wbFindSettingsLocation(m_app.m_location.appDir, m_commandLine.localSettings);
}

wxString wbAppStartup::CommandLineCustomControlFile() const
{
    if (!m_commandLine.hasCustomControls || m_commandLine.customControls.empty())
        return wxString();
    wxFileName name(NormalizeSeparators(m_commandLine.customControls));
    name.MakeAbsolute(m_startFolder);
    return name.GetFullPath();
}

void wbAppStartup::FindDefinitionFiles()
{
    wbAppSettingsState& state = m_app.AppState();
    const wxString documents = m_app.GetDefaultDocumentsFolder();
    if (!CommandLineCustomControlFile().empty())
        state.customControlFile = CommandLineCustomControlFile();
    else
        state.customControlFile = JoinPath(documents, "CustomControls.cst");
    state.customCommandFile = JoinPath(documents, "CustomCommands.ccm");
}

void wbAppStartup::LoadDefinitions()
{
    // Custom command events, the integrity checker's definitions and
    // settings, and the element catalogue with "ElementDefaults.def" are
    // loaded here by their subsystems.
    m_app.InitGlobalDefaults();
    LoadElementDescriptions();
    // The files themselves are read once the settings have named them.
    m_app.GetCustomCommandEvents().DefineStandardEvents();
    wbSetCustomControlDefinitions(&m_app.GetCustomControlDefinitions());
}

void wbAppStartup::LoadElementDescriptions()
{
    std::unique_ptr<wbElementDescriptions>& descriptions = m_app.m_elementDescriptions;
    if (!descriptions)
        descriptions.reset(new wbElementDescriptions);
    descriptions->LoadStandardToolkit();
    // A missing file leaves the built-in kinds as they are.
    descriptions->LoadDefaults(JoinPath(m_app.GetDefaultDocumentsFolder(), wbELEMENT_DEFAULTS_FILENAME));
}

void wbAppStartup::LoadCustomDefinitionFiles()
{
    const wbAppSettingsState& state = m_app.AppState();
    m_app.GetCustomCommandDefinitions().LoadFile(state.customCommandFile);
    // The usual file may well not be there; one the command line names
    // must be, and must be read whole: its controls are the designs' own.
    const wxString named = CommandLineCustomControlFile();
    if (!named.empty() && !wxFileName::FileExists(named))
    {
        wxString why = DescribeNotARegularFile(named);
        if (why.empty())
            why = _("does not exist");
        const wxString problem = wxString::Format(_("The custom control definitions file %s %s."), named, why);
        m_startupProblems.Add(problem);
        if (!m_app.m_batchRun)
            wxLogError(wxT("%s"), problem);
    }
    else if (!m_app.GetCustomControlDefinitions().LoadFile(state.customControlFile) && !named.empty())
        m_startupProblems.Add(
            wxString::Format(_("The custom control definitions file %s could not be read whole."), named));
}

bool wbAppStartup::LoadSettings()
{
    wxString problem;
    wxConfigBase* config = wbCreateSettingsStore(m_app.m_location, &problem);
    if (!problem.empty())
    {
        // A batch run does not work from settings it could not read.
        m_startupProblems.Add(problem);
        if (!m_app.m_batchRun)
            wxLogError(wxT("%s"), problem);
    }
    pmProjectManager* manager = m_app.m_projectManager;
    manager->SetConfig(config, true);
    manager->LoadSettings(*config);

    // The command line wins over a custom control file named in the settings.
    if (!CommandLineCustomControlFile().empty())
        m_app.AppState().customControlFile = CommandLineCustomControlFile();
    LoadCustomDefinitionFiles();
    return true;
}

void wbAppStartup::ApplyDisplayScale()
{
    wxString text;
    wxConfigBase* config = m_app.GetConfig();
    if (config && config->Read("General/Custom display scale", &text))
    {
        int percent = 0;
        if (wbParseDisplayScale(text, percent))
            SetCustomDisplayScale(percent / 100.0);
    }
}

void wbAppStartup::ApplyLanguage()
{
    wxConfigBase* config = m_app.GetConfig();
    if (!config)
        return;
    wxString language = wbReadLanguageSetting(*config);
    // English is built in: a batch run has no catalog to load, and the C
    // library's locale, which is all such a locale would change, should
    // not reach the files it writes.
    if (m_app.m_batchRun && language == "English")
        return;
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(language);
    // The setting names a language by its description.
    if (!info || info->Description != language || !IsLanguageAvailable(*info))
        return;
    wxLogNull quiet;
    std::unique_ptr<wxLocale>& locale = m_app.m_locale;
    locale.reset(new wxLocale);
    if (locale->Init(info->Language, wxLOCALE_LOAD_DEFAULT))
    {
        locale->AddCatalogLookupPathPrefix(m_app.GetAppDir());
        locale->AddCatalog("formwrighter");
    }
}

void wbAppStartup::OpenResourceArchive()
{
    // A translated archive in the locale's folder wins over the plain one.
    wxString archive = wbRESOURCE_ARCHIVE_NAME;
    if (m_app.m_locale)
    {
        wxString canonical = m_app.m_locale->GetCanonicalName();
        if (!canonical.empty() && wxDirExists(m_app.GetAppFilePath(canonical)) &&
            wxFileExists(m_app.GetAppFilePath(canonical + "/" + wbRESOURCE_ARCHIVE_NAME)))
            archive = canonical + "/" + wbRESOURCE_ARCHIVE_NAME;
    }
    m_app.m_resources.Init(m_app.GetAppDir(), archive);
    // The compiled help file is opened here by the help subsystem.
}

void wbAppStartup::RegisterDocumentKinds()
{
    m_app.RegisterIcons();
    m_app.RegisterDocumentTemplates();
    wxAppResources* resources = &m_app.m_resources;
    wbSetFolderPages(*m_app.m_projectManager, [resources](wxString& text, const wxString& name) {
        return resources->LoadText(text, name);
    });
    // Before any project opens, the model answers through the element
    // documents and makes new elements from the catalogue.
    wbRegisterModelWiring(m_app.m_elementDescriptions.get());
    // New designs are named in the new-element dialogs.
    wbRegisterNewProjectDialogs(resources);
    wbRegisterSetupWizard(resources);
    wbDataExchangeWizard::SetResources(resources);
    wbSetElementKindChooser(&wbRunElementSelector);
    // The working folder stays the one the program was started in: every
    // file of the program and of a project is named by a full path.
    // Path variables, editor settings and the custom definitions are
    // registered here with their subsystems.

    // The code editors' settings: the built-in tables, then the user's
    // values. A run without windows has no editors, and must not write
    // defaults over the user's values at exit.
    if (!m_app.m_headless)
    {
        std::unique_ptr<wbEditorSettings>& settings = m_app.m_editorSettings;
        settings.reset(new wbEditorSettings);
        settings->Init();
        if (wxConfigBase* config = m_app.GetConfig())
            settings->Load(wxT("Editor"), *config);
        wbSetEditorSettings(settings.get());
    }
}

void wbAppStartup::BuildMainFrame()
{
    pmProjectManager* manager = m_app.m_projectManager;
    // Document title headers: bold titles on the button face colour (the
    // 0x04 bit is one headers do not read).
    manager->SetHeaderStyle(pmHEADER_BOLD | 0x04);
    manager->SetHeaderColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // The main frame closes through the framework: it remembers the open
    // projects, asks the modules and closes every project and view.
    // The menus list the user's custom commands.
    wbSetMenuCustomCommands(&m_app.GetCustomCommandDefinitions());
    wxFrame* frame = manager->GetLayout().CreateFrame(wxID_ANY, wbAPP_NAME, manager->GetAppIcon(),
                                                      wxDEFAULT_FRAME_STYLE);
    m_app.SetTopWindow(frame);
    manager->GetLayout().CreateFrameLayout(frame, 0x81);
    // The Bookshelf pane is there, hidden, before the layouts are taken.
    wbAppModule* appModule = wbAppModule::Find();
    if (appModule)
        appModule->AddBookshelf();
    wxAuiManager& panes = manager->GetLayout().GetAuiManager();
    panes.Update();
    // Restore Default Layout goes back to the panes as they start; the
    // layout the last session left is used when it names every pane.
    wbPaneModule::SetDefaultLayout(panes.SavePerspective());
    wxConfigBase* config = m_app.GetConfig();
    if (appModule && config)
        appModule->ApplySavedLayout(*config);
    // Image files dropped on the project tree join the current project.
    if (wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree())
        tree->SetDropTarget(new wbTreeCtrlTarget);
    // The side panes the user hid stay hidden, whatever layout was saved.
    if (wbPaneModule* paneModule = wbPaneModule::Find())
        paneModule->HidePanesAsLastLeft();
    // The catalogue browser: a workspace page beside the project tree.
    wbAddElementSelectionPage(wxDynamicCast(manager->GetLayout().GetWorkspace(), wxAuiNotebook));
    // Processes report to the output window; the frame's idle time reads
    // their output and writes the auto-save copies.
    std::unique_ptr<wbProcessRunner>& runner = m_app.m_processRunner;
    runner.reset(new wbProcessRunner);
    wbGlobalDefaults* defaults = &m_app.m_globalDefaults;
    runner->SetEncodingSource([defaults] { return defaults->GetText(wxT("Message encoding")); });
    wbCustomDefinitionStores& custom = *m_app.m_customDefinitions;
    custom.host.reset(new wbAppCustomCommandHost(*runner));
    wbCustomCommandDefinitions::SetHost(custom.host.get());
    m_app.m_autoSave.reset(new wxAutoSaveManager);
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
        manager->GetFileHistory().Load(*config);
        config->SetPath("/");
    }
    // From here on what the user changes of the settings is on disk at
    // once.
    if (!m_app.m_batchRun)
    {
        wbApp& app = m_app;
        app.m_settingsKeeper.reset(
            new wbSettingsKeeper([&app] { app.SaveSettingsNow(); }, [&app] { return app.FrameLayoutText(); }));
    }
    manager->RebuildTree();
    manager->OpenDocument(manager->GetOpenProjects().GetGlobalRoot(), true);
}

void wbAppStartup::EndBatchRun(int exitCode)
{
    // Taking the project tree down would only cost time: the generated
    // files are written and closed. What is still buffered goes out first:
    // the settings, the log and the standard streams.
    g_startupExitCode = exitCode;
    if (wxConfigBase* config = m_app.GetConfig())
        config->Flush();
    m_singleInstance.reset();
    wxLog::FlushActive();
    m_logFile.Close();
    fflush(nullptr);
    _exit(exitCode);
}

void wbAppStartup::RunFirstStartSetup()
{
    wxConfigBase* config = m_app.GetConfig();
    if (m_app.m_batchRun || !config || !wbShouldRunSetupWizard(*config))
        return;
    if (wxWindow* top = m_app.GetTopWindow())
        top->Show();
    wbRunSetupWizardForDesign(m_app.m_projectManager->FindTopLevelFrame());
}

void wbAppStartup::ShowStartPage(bool recoveredProject)
{
    if (wxWindow* top = m_app.GetTopWindow())
    {
        top->Show();
        top->Refresh();
    }
    wxConfigBase* config = m_app.GetConfig();
    if (!config)
        return;
    // A first start asks for the defaults the rest needs, before the
    // welcome dialog.
    RunFirstStartSetup();
    pmProjectManager* manager = m_app.m_projectManager;
    bool showWelcome = config->ReadBool("General/ShowWelcomeDialog", false);
    if (showWelcome)
    {
        ActOnWelcomeChoice(RunWelcomeDialog(manager->FindTopLevelFrame()));
        return;
    }
    // The last projects are reopened when the user asked for it, recovery
    // opened none, and the previous run ended normally.
    if (!recoveredProject && wbShouldReopenLastProjects(*config, m_app.AppState()))
    {
        wxArrayString projects = m_app.AppState().rememberedProjects;
        for (const wxString& project : projects)
            if (wxFileExists(project))
                manager->OpenProject(project, false);
    }
}

void wbAppStartup::ActOnWelcomeChoice(int choice)
{
    pmProjectManager* manager = m_app.GetProjectManager();
    if (!manager)
        return;
    switch (choice)
    {
    case wbID_WELCOME_OPEN_EXISTING: m_app.ChooseAndOpenFile(); break;
    case wbID_WELCOME_OPEN_LAST:
        if (!manager->ReopenProjects())
            manager->OpenLastProject();
        break;
    case wbID_WELCOME_NEW_PROJECT:
        if (wbAppModule::Find())
            m_app.NewProject();
        break;
    case wbID_WELCOME_OPEN_SAMPLE:
    {
        const wxString documents = GetAppDocumentsFolder();
        const wxString sample = PrepareWelcomeSampleProject(documents, m_app.GetAppDir());
        if (sample.empty())
            AskUser(wxString::Format(_("Could not copy the sample project to %s"),
                                     documents + wxT("/Formwrighter Samples/Elements")),
                    _("Open File"), wxOK | wxICON_WARNING, m_app.GetTopWindow());
        else if (wxFileExists(sample))
            manager->OpenProject(sample, false);
        else
            AskUser(wxString::Format(_("Could not open %s"), sample), _("Open File"), wxOK | wxICON_WARNING,
                    m_app.GetTopWindow());
        break;
    }
    default: break;
    }
}

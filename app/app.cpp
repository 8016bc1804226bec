#include "app/app.h"

#include <wx/apptrait.h>
#include <wx/aui/framemanager.h>
#include <wx/clipbrd.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/snglinst.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "app/analysis/integritychecker.h"
#include "app/appmodule.h"
#include "app/appprojectmanager.h"
#include "app/appsettings.h"
#include "app/autosavepass.h"
#include "app/buildandrun/processes.h"
#include "app/crashreport.h"
#include "app/custom/customdefinitionsaccess.h"
#include "app/doctemplates.h"
#include "app/modelwiring.h"
#include "app/settingskeeper.h"
#include "app/startup.h"
#include "app/window/maintoolbar.h"
#include "base/files/autosave.h"
#include "base/files/documents.h"
#include "base/files/fileops.h"
#include "codeeditor/editorsettings.h"
#include "custom/customcommands.h"
#include "custom/customcontrols.h"
#include "framework/framelayout.h"
#include "framework/projectmanager.h"
#include "framework/views.h"
#include "toolkit/elementdescriptions.h"
#include "widgets/toolbarcustomisation.h"

namespace
{
void DeleteProjectManager(pmProjectManager*& manager)
{
    if (!manager)
        return;
    // Closing projects may still ask the modules, so they go last.
    manager->CloseAllProjects(false);
    manager->CleanUp();
    delete manager;
    manager = nullptr;
}
}  // namespace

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
      m_customDefinitions(new wbCustomDefinitionStores),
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
    // The drawing library sets up OpenGL when it opens the display, which
    // loads the system's GL driver (a software one brings a compiler
    // library of about 45 MB with it), though nothing the designer shows
    // draws with it: a GL canvas on the design surface is a placeholder.
    // It is told not to, unless the user's environment says otherwise, and
    // the setting is taken back once the toolkit has started, so that the
    // programs the designer runs (the user's own among them) start as they
    // would anywhere.
    const bool glSetHere = !wxGetEnv(wxT("GDK_GL"), nullptr) && wxSetEnv(wxT("GDK_GL"), wxT("disable"));
    const bool started = wxApp::Initialize(argc, argv);
    if (glSetHere)
        wxUnsetEnv(wxT("GDK_GL"));
    return started;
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
    m_customDefinitions->Withdraw();
    if (m_startup)
        m_startup->WithdrawLibraryServices();
    DeleteProjectManager(m_projectManager);
    // A run that ended during start-up gets no OnExit.
    wbUnregisterModelWiring();
    // The batch run's answerer and assertion handler, then the log file.
    m_startup.reset();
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

wxString wbApp::GetAppFilePath(const wxString& name) const
{
    return JoinPath(GetAppDir(), name);
}

wxString wbApp::GetLocalizedAppDir() const
{
    if (m_locale)
    {
        wxString canonical = m_locale->GetCanonicalName();
        if (!canonical.empty() && wxDirExists(GetAppFilePath(canonical)))
            return GetAppFilePath(canonical);
    }
    return GetAppDir();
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

wxString wbApp::GetVersionText()
{
    return wbGetVersionLine();
}

bool wbApp::OnInit()
{
    m_startup.reset(new wbAppStartup(*this));
    return m_startup->Run();
}

wbCustomControlDefinitions& wbApp::GetCustomControlDefinitions() const
{
    return *m_customDefinitions->controls;
}

wbCustomCommandDefinitions& wbApp::GetCustomCommandDefinitions() const
{
    return *m_customDefinitions->commands;
}

wbCustomCommandEvents& wbApp::GetCustomCommandEvents() const
{
    return *m_customDefinitions->events;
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

bool wbApp::RecoverAutoSavedFiles()
{
    wxConfigBase* config = GetConfig();
    if (!config || !m_projectManager)
        return false;
    bool another = m_startup && m_startup->IsAnotherCopyRunning();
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

void wbApp::OnFatalException()
{
    // A batch run shows no windows, not even after a crash.
    if (m_batchRun)
        return;
    GenerateBugReport();
}

int wbApp::FilterEvent(wxEvent& event)
{
    // A window manager gives the keyboard to the window the user clicks.
    // Without one no one does: once the program has handed the keyboard to
    // one of its windows (a design's frame undocked, or brought in front by
    // a build), the keys typed after a click in a field of another window
    // would still reach the first one, and change what it shows.
    const wxEventType type = event.GetEventType();
    // A program started by Run takes the keyboard while it runs; the
    // runner gives it back as the program ends (see NoteActivation).
    if (m_processRunner)
    {
        if (type == wxEVT_ACTIVATE && static_cast<wxActivateEvent&>(event).GetActive())
            m_processRunner->NoteActivation(wxDynamicCast(event.GetEventObject(), wxTopLevelWindow));
        else if (type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN ||
                 type == wxEVT_KEY_DOWN)
            m_processRunner->NoteUserInput();
    }
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN)
        if (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
            if (auto* top = wxDynamicCast(wxGetTopLevelParent(window), wxTopLevelWindow))
            {
                wxWindow* focus = wxWindow::FindFocus();
                if (top->IsShown() && (!top->IsActive() || (focus && wxGetTopLevelParent(focus) != top)))
                    top->Raise();
            }
    return wxApp::FilterEvent(event);
}

void wbApp::WriteSettings(wxConfigBase& config)
{
    if (m_editorSettings)
        m_editorSettings->Save(wxT("Editor"), config);
    m_projectManager->SaveSettings(config);
    config.SetPath("/FileHistory/");
    m_projectManager->GetFileHistory().Save(config);
    config.SetPath("/");
}

wxString wbApp::FrameLayoutText() const
{
    auto* frame = wxDynamicCast(GetTopWindow(), wxFrame);
    if (!m_projectManager || !frame)
        return wxString();
    const wxRect place = frame->GetRect();
    return m_projectManager->GetLayout().GetAuiManager().SavePerspective() +
           wxString::Format(wxT("|%d,%d,%d,%d|%d%d%d|%d"), place.x, place.y, place.width, place.height,
                            frame->IsShown(), frame->IsMaximized(), frame->IsIconized(),
                            m_projectManager->GetViews().GetMultiDocumentMode());
}

void wbApp::SaveSettingsNow()
{
    wxConfigBase* config = GetConfig();
    auto* frame = wxDynamicCast(GetTopWindow(), wxFrame);
    if (m_batchRun || !config || !m_projectManager || !frame || frame->IsBeingDeleted() ||
        (m_settingsKeeper && m_settingsKeeper->IsPaused()))
        return;
    // What the exit would keep of the frame and the open projects.
    if (wbAppModule* module = wbAppModule::Find())
        module->RecordFrameLayout();
    m_projectManager->GetLayout().RecordMainWindow(*frame);
    m_projectManager->RememberOpenProjects();
    WriteSettings(*config);
    // Still running: a kill from here on is told at the next start.
    wbMarkProgramRunning(*config);
    config->Flush();
}

int wbApp::OnExit()
{
    // No other process reaches a designer that is closing.
    if (m_startup)
        m_startup->StopIpcService();
    SaveGlobalDefaults();
    if (!m_batchRun)
        wbGetIntegrityChecker().SaveSettings();
    wbSetGlobalDefaultsStore(nullptr);
    if (m_elementDescriptions)
        m_elementDescriptions->SaveDefaults(JoinPath(GetDefaultDocumentsFolder(), wbELEMENT_DEFAULTS_FILENAME));
    // The pages Print and Print Preview wrote for the printer go with the
    // program.
    if (m_projectManager)
        m_projectManager->DeleteTemporaryFiles();
    m_settingsKeeper.reset();
    if (wxConfigBase* config = GetConfig())
    {
        WriteSettings(*config);
        // After a normal exit no auto-save copy is waiting, unless another
        // copy of the program may own the records.
        if (!m_startup || !m_startup->IsAnotherCopyRunning())
            wxAutoSaveManager().DeleteRecords(wbAUTOSAVE_GROUP, *config);
    }
    wbSetEditorSettings(nullptr);
    // Cleaning up ends the modules and writes the configuration.
    DeleteProjectManager(m_projectManager);
    wbUnregisterModelWiring();
    // What the program put on the clipboard stays there after it ends.
    if (wxTheClipboard)
        wxTheClipboard->Flush();
    if (m_startup)
        m_startup->EndRun();
    return 0;
}

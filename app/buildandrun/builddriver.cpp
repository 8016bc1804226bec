// The Build menu: building, cleaning and running the current project with
// its current build configuration. Build tools run as the application's
// one current process, each in its own folder and with its own
// environment; the designer's working folder and environment never change.
#include "app/appmenuids.h"
#include "app/currentmanager.h"
#include "app/dialogmodule.h"
#include "app/buildandrun/buildmodule.h"

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "app/setup/compilerpathdialog.h"
#include "app/buildandrun/configchoice.h"
#include "app/debug/debuggerwindow.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "app/project/projectfolders.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/setupcheck.h"
#include "codegen/projectgeneration.h"
#include "codegen/xrcexporter.h"
#include "codeeditor/sourceeditor.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/view.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/propertystore.h"
#include "model/proxy.h"

namespace
{
void Tell(const wxString& message, const wxString& caption, long icon = wxICON_EXCLAMATION)
{
    AskUser(message, caption, wxOK | icon, pmAppTopWindow());
}

bool ReadSetting(const wxString& key)
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetConfigBool(key, true) : true;
}

// The current project, its current configuration and that configuration's
// compiler kind; false, having said why, when one is missing.
struct BuildTarget
{
    pmProject* project = nullptr;
    wbConfigDataDocument* configuration = nullptr;
    wbConfigDataTemplate* kind = nullptr;
};

bool FindBuildTarget(BuildTarget& target, const wxString& caption,
                     const wxString& missingCaption = wxString())
{
    target.project = pmGetCurrentProjectOfManager();
    if (!target.project)
        return false;
    target.configuration = FindCurrentConfiguration(target.project);
    if (!target.configuration)
    {
        ShowNoConfigurationMessage(missingCaption.empty() ? caption : missingCaption);
        return false;
    }
    target.kind = wbConfigDataTemplate::FindTemplate(target.configuration->GetTemplateName());
    if (!target.kind)
    {
        Tell(wxString::Format(_("Sorry, could not find template for %s."),
                              target.configuration->GetTemplateName()),
             caption);
        return false;
    }
    return true;
}

bool ProcessRuns()
{
    wbProcessRunner* runner = wbGetProcessRunner();
    return runner && runner->GetCurrentProcess();
}

// One process at a time: a command met while another runs is refused
// before anything of the output is touched.
bool RefuseWhileRunning(const wxString& caption)
{
    if (!ProcessRuns())
        return false;
    Tell(_("Sorry, another process is still running.\nPlease wait for it to end, or stop it first."),
         caption);
    return true;
}

void ShowOutputDuringBuild(wbBuildModule& module)
{
    if (!ReadSetting(wxT("General/ShowOutputWindowDuringBuild")))
        return;
    if (wbProcessRunner* runner = wbGetProcessRunner())
        runner->ShowOutputWindow(true, wbOutputWindow::PAGE_OUTPUT);
}

// The designer's own search path.
wxString SystemPath()
{
    wxString path;
    wxGetEnv(wxT("PATH"), &path);
    return path;
}

// A search path of the configuration's in front of this system's: a tool,
// the program or the debugger found in neither folder of the
// configuration's (gdb beside a compiler of its own folder, make, the
// shell) is found where the system keeps it. Where the value names
// "$(PATH)" itself, the system's path stands there alone.
wxString InFrontOfSystemPath(wxString folders)
{
    const wxString system = SystemPath();
    if (folders.Contains(wxT("$(PATH)")))
    {
        folders.Replace(wxT("$(PATH)"), system);
        return folders;
    }
    if (folders.empty())
        return system;
    return system.empty() ? folders : folders + wxPATH_SEP + system;
}

// The compiler's comma-separated bin folders in front of this system's
// search path.
wxString CompilerSearchPath(const BuildTarget& target)
{
    wxString folders = target.kind->GetExpandedProperty(target.configuration, wxT("Compiler bin path"));
    folders.Replace(wxT(","), wxPATH_SEP);
    return InFrontOfSystemPath(folders);
}

// The environment a tool of the configuration runs in: the designer's, with
// what the compiler kind sets for building (when asked) and the
// configuration's "PATH variable" in front of the designer's search path
// ("$(PATH)" in it stands for that path).
wxEnvVariableHashMap ToolEnvironment(const BuildTarget& target, const wbConfigDataDocuments* group)
{
    wxArrayString names, values;
    if (group)
        target.kind->SetBuildEnvironment(*group, names, values);
    wxEnvVariableHashMap environment;
    wxGetEnvMap(&environment);
    if (group)
        target.kind->SetEnvironmentVariables(names, values);
    const wxString path = target.kind->GetExpandedProperty(target.configuration, wxT("PATH variable"));
    if (!path.empty())
        environment[wxT("PATH")] = InFrontOfSystemPath(path);
    return environment;
}

void WriteProcessHeader(const BuildTarget& target, const wxString& folder)
{
    wbOutputWindow* output = wbGetProcessRunner() ? wbGetProcessRunner()->GetOutputWindow() : nullptr;
    if (!output)
        return;
    output->ClearOutput();
    output->AppendOutput(wxString::Format(_("----------------------- Configuration: %s -----------------------"),
                                          target.configuration->GetTitle()),
                         true);
    if (!target.project->GetDataFolder().empty())
        output->AppendOutput(wxString::Format(_("In directory: %s"), folder), true);
}

bool StartTool(const wxString& command, const wxString& folder, int commandId,
               const BuildTarget& target, const wxEnvVariableHashMap& environment)
{
    wbProcessRunner* runner = wbGetProcessRunner();
    if (!runner)
        return false;
    return runner->StartProcess(wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX),
                                command, folder, commandId, target.configuration->GetTitle(),
                                &environment);
}

// Starts a program that is not followed: no output is read and nothing
// waits for it.
bool StartUnfollowed(const wxString& command, const wxString& folder,
                     const wxEnvVariableHashMap& environment)
{
    const wxArrayString argv = wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
    auto found = environment.find(wxT("PATH"));
    if (argv.empty() ||
        !wbProgramExists(argv[0], folder, found == environment.end() ? wxString() : found->second))
        return false;
    wxExecuteEnv childEnvironment;
    childEnvironment.cwd = folder;
    childEnvironment.env = environment;
    return wbExecuteWords(argv, wxEXEC_ASYNC, nullptr, &childEnvironment) > 0;
}

// Starts the program Run Project runs: not followed either, but known to
// the runner until it ends, so that Stop Current Task can end it.
bool StartRunProgram(const wxString& command, const wxString& folder,
                     const wxEnvVariableHashMap& environment)
{
    wbProcessRunner* runner = wbGetProcessRunner();
    if (!runner)
        return StartUnfollowed(command, folder, environment);
    const wxArrayString argv = wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
    auto found = environment.find(wxT("PATH"));
    if (argv.empty() ||
        !wbProgramExists(argv[0], folder, found == environment.end() ? wxString() : found->second))
        return false;
    return runner->StartProgram(argv, folder, &environment);
}

// The makefile of the configuration, written again when it is out of date;
// false, having said so, when it could not be written.
bool UpdateMakefile(wbBuildModule& module, const BuildTarget& target, const wxString& caption)
{
    if (!MakefileNeedsUpdate(target.configuration))
        return true;
    wbConfigDataDocuments written;
    if (module.GenerateProjectMakefile(target.project, target.configuration, written))
        return true;
    Tell(wxString::Format(_("Sorry, the makefile for configuration %s could not be written."),
                          target.configuration->GetTitle()),
         caption);
    return false;
}

// What the check of the toolkit before a build decided.
enum class ToolkitCheck
{
    Build,         // build the project now
    Stop,          // build nothing
    LibraryFirst   // the library was asked to build, the project queued behind it
};

// The toolkit tree the configuration builds against compared with it: its
// version, its setup.h and whether its library is built. When the library
// is to be built first (cleaned first after a change of setup.h), the
// project's build is queued behind it and started reports whether the
// library's build started.
ToolkitCheck CheckToolkitSetup(wbBuildModule& module, const BuildTarget& target, const wxString& caption,
                               bool& started)
{
    started = false;
    wbVersionChecker version(target.kind->GetVersionHeaderFile(target.configuration));
    bool matched = false;
    if (!version.CheckConfiguration(target.kind, target.configuration,
                                    FindDialogModuleClientData(target.project), matched))
        return ToolkitCheck::Stop;
    if (!ReadSetting(wxT("General/PromptToBuildFramework")))
        return ToolkitCheck::Build;
    wxString message;
    target.kind->CheckWxLibraryBuilt(target.project, target.configuration, message);
    bool changed = false;
    if (!target.kind->CheckSetupConsistency(target.configuration, changed))
        return ToolkitCheck::Stop;
    wxString question =
        _("setup.h was changed. Click Yes to build wxWidgets now, No to build the project anyway,\nand Cancel "
          "to not build anything.\n\nIf you choose Yes, you will need to build the project after the library "
          "has built.\n\nYou can switch off this prompt from the General Settings page.\n\nBuild wxWidgets?");
    message.clear();
    if (target.kind->CheckWxLibraryBuilt(target.project, target.configuration, message))
    {
        if (!changed)
            return ToolkitCheck::Build;
    }
    else
    {
        question = _("wxWidgets does not appear to be built for this configuration.\n");
        if (!message.empty())
            question += wxT("\n") + message + wxT("\n\n");
        question += _("Click Yes to build wxWidgets first, No to build the project anyway,\nand Cancel to not "
                      "build anything.\n\nYou can switch off this prompt from the General Settings "
                      "page.\n\nBuild wxWidgets?");
    }
    const int answer = AskUser(question, caption, wxYES_NO | wxCANCEL | wxICON_QUESTION, pmAppTopWindow());
    if (answer == wxCANCEL)
        return ToolkitCheck::Stop;
    if (answer != wxYES)
        return ToolkitCheck::Build;
    // A library built against another setup.h is cleaned before it is
    // built again.
    started = module.BuildWxWidgets(true, changed);
    if (started)
        if (wbProcessRunner* runner = wbGetProcessRunner())
            runner->GetTasks().AddTask(new wbTask(_("Build project"), target.project, wbTask::BUILD_PROJECT));
    return ToolkitCheck::LibraryFirst;
}
}  // namespace

bool wbBuildModule::EnsureCompilerLocation(wbConfigDataTemplate* kind,
                                            wbConfigDataDocument* configuration)
{
    const wxString variable = kind->GetCompilerPathVariable(configuration);
    if (variable.empty())
        return true;
    wxString message;
    const wxString location = kind->GetExpandedProperty(configuration, wxT("Compiler location"));
    if (kind->ValidateCompilerPath(location, message))
        return true;
    wbCompilerPathDialog dialog(kind, location, message, pmAppTopWindow());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    if (wbPaths* paths = wbGetBuildPathVariables())
        paths->SetPath(variable, dialog.GetPath());
    return true;
}

bool wbBuildModule::StartMakeTool(bool build, bool rebuild)
{
    const wxString caption = build ? _("Build Project") : _("Clean Project");
    BuildTarget target;
    if (!FindBuildTarget(target, caption) || RefuseWhileRunning(caption))
        return false;
    ShowOutputDuringBuild(*this);
    const wxString folder = target.kind->GetMakefileFolder(target.configuration);
    const wxString makefile = target.project->GetFullPath(
        target.kind->GetExpandedProperty(target.configuration, wxT("Project makefile")));
    if (!EnsureCompilerLocation(target.kind, target.configuration))
        return false;
    wbConfigDataDocuments group;
    FindConfiguration(target.project, group, target.configuration->GetTemplateName(), false, makefile,
                      target.kind);
    if (!target.kind->CheckBuildPaths(target.configuration))
        return false;
    if (build)
    {
        bool started = false;
        switch (CheckToolkitSetup(*this, target, caption, started))
        {
        case ToolkitCheck::Stop:
            return false;
        case ToolkitCheck::LibraryFirst:
            return started;
        case ToolkitCheck::Build:
            break;
        }
    }
    // A clean saves nothing first.
    if (build)
        PrepareProjectForBuild(target.project);
    if (!UpdateMakefile(*this, target, caption))
        return false;
    const wxEnvVariableHashMap environment = ToolEnvironment(target, &group);
    const wxString command = build ? target.kind->GetBuildCommand(target.project, target.configuration, rebuild)
                                   : target.kind->GetCleanCommand(target.project, target.configuration);
    if (command.empty())
    {
        Tell(build ? _("Sorry, could not find the command for building using this configuration.")
                   : _("Sorry, could not find the command for cleaning using this configuration."),
             caption);
        return false;
    }
    WriteProcessHeader(target, folder);
    SayMakefilesAdded();
    return StartTool(command, folder, build ? wbID_BUILD_PROJECT : wbID_CLEAN_PROJECT, target, environment);
}

bool wbBuildModule::BuildProject(bool rebuild)
{
    return StartMakeTool(true, rebuild);
}

bool wbBuildModule::BuildAndRunProject()
{
    if (!BuildProject(false))
        return false;
    if (wbProcessRunner* runner = wbGetProcessRunner())
        runner->GetTasks().AddTask(new wbTask(_("Run project"), pmGetCurrentProjectOfManager(), wbTask::RUN_PROJECT));
    return true;
}

bool wbBuildModule::CleanProject()
{
    return StartMakeTool(false, false);
}

bool wbBuildModule::BuildWxWidgets(bool build, bool clean)
{
    const wxString caption = build && clean ? _("Build and Clean wxWidgets")
                             : clean        ? _("Clean wxWidgets")
                                            : _("Build wxWidgets");
    BuildTarget target;
    if (!FindBuildTarget(target, caption) || RefuseWhileRunning(caption))
        return false;
    // The installed library is the system's: there is no source tree here
    // to build or clean, and making its build folder would write below "/".
    if (target.kind->GetExpandedProperty(target.configuration, wxT("Use installed wxWidgets"), false) ==
        wxT("Yes"))
    {
        Tell(_("This configuration uses the installed wxWidgets library: there is nothing to build "
               "or clean."),
             caption, wxICON_INFORMATION);
        return false;
    }
    ShowOutputDuringBuild(*this);
    if (!EnsureCompilerLocation(target.kind, target.configuration))
        return false;
    wbConfigDataDocuments group;
    FindConfiguration(target.project, group, target.configuration->GetTemplateName(), false, wxEmptyString,
                      nullptr);
    if (!target.kind->CheckBuildPaths(target.configuration))
        return false;
    bool changed = false;
    if (build && !target.kind->CheckSetupConsistency(target.configuration, changed))
        return false;
    if (clean && AskUser(wxString::Format(_("Are you sure you want to clean wxWidgets for configuration %s?"),
                                          target.configuration->GetTitle()),
                         _("Clean wxWidgets"), wxOK | wxCANCEL | wxICON_QUESTION, pmAppTopWindow()) != wxOK)
        return false;
    if (!UpdateMakefile(*this, target, caption))
        return false;

    const wxString folder =
        wxExpandEnvVars(target.kind->GetExpandedProperty(target.configuration, wxT("wxWidgets build path")));
    if (!folder.empty() && !wxDirExists(folder) && !wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL))
    {
        Tell(wxString::Format(_("Could not create the folder %s."), folder), caption);
        return false;
    }
    wxEnvVariableHashMap environment = ToolEnvironment(target, &group);
    // The library builds with the compiler's own folders first.
    environment[wxT("PATH")] = CompilerSearchPath(target);
    const wxString location = target.kind->GetExpandedProperty(target.configuration, wxT("wxWidgets location"));
    if (!location.empty() && wxDirExists(location))
        environment[wxT("WXWIN")] = location;
    wxString include = target.kind->GetExpandedProperty(target.configuration, wxT("Compiler include path"));
    include.Replace(wxT(","), wxT(";"));
    if (!include.empty())
        environment[wxT("INCLUDE")] = include;

    const wxArrayString words =
        target.kind->GetWxBuildWords(target.project, target.configuration, build, clean);
    if (words.empty())
    {
        Tell(_("Sorry, could not find the command for building using this configuration."), caption);
        return false;
    }
    // A cleaned library is not built until its setup.h is made again.
    if (clean)
    {
        const wxString setup = wxExpandEnvVars(target.kind->GetSetupHeaderFile(target.configuration, true));
        if (!setup.empty() && wxFileExists(setup))
            wxRemoveFile(setup);
    }
    WriteProcessHeader(target, folder);
    SayMakefilesAdded();
    wbProcessRunner* runner = wbGetProcessRunner();
    return runner && runner->StartProcess(words,
                                          target.kind->GetWxBuildCommand(target.project, target.configuration,
                                                                         build, clean),
                                          folder, wbID_BUILD_WXWIDGETS, target.configuration->GetTitle(),
                                          &environment);
}

bool wbBuildModule::RunProject()
{
    const wxString caption = _("Run Project");
    BuildTarget target;
    if (!FindBuildTarget(target, caption, _("Project build")))
        return false;
    wxString folder = target.kind->GetExpandedProperty(target.configuration, wxT("Working path"));
    if (folder.empty())
        folder = target.project->GetDataFolder();
    const wxEnvVariableHashMap environment = ToolEnvironment(target, nullptr);
    const wxString command = target.kind->GetRunCommand(target.configuration);
    if (command.empty())
    {
        Tell(_("Sorry, could not find the command for running the project using this configuration."),
             caption);
        return false;
    }
    if (!StartRunProgram(command, folder, environment))
    {
        Tell(wxString::Format(_("Sorry, could not run the command:\n%s"), command), caption);
        return false;
    }
    return true;
}

bool wbBuildModule::DebugProject()
{
    const wxString caption = _("Debug Project");
    BuildTarget target;
    if (!FindBuildTarget(target, caption))
        return false;
    const wxString kindName = target.kind->GetName();
    if (kindName == wxT("VC++ Project"))
        return DebugWithIDE(target.kind, target.configuration);
    if (kindName != wxT("MinGW") && kindName != wxT("GCC") && kindName != wxT("Cygwin"))
    {
        Tell(_("Sorry, only MinGW, GCC and Cygwin configurations support the internal debugger.\n\n"
               "Please use the debugger supplied with your compiler."),
             caption, wxICON_INFORMATION);
        return false;
    }
    wbProcessRunner* runner = wbGetProcessRunner();
    wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
    wbDebuggerWindow* debugger = output ? output->GetDebuggerWindow() : nullptr;
    if (!debugger)
        return false;
    // The pane comes at the height the user keeps for it, not at what is
    // left of it (its minimum at a first start): gdb's console needs the
    // room below the debugger's tool strip.
    if (wbDialogModule* design = wbDialogModule::Find())
        design->ShowOutputWindow(true, wbOutputWindow::PAGE_DEBUGGER + 1);
    else if (runner)
        runner->ShowOutputWindow(true, wbOutputWindow::PAGE_DEBUGGER);
    // gdb runs in its own folder and environment; the designer's stay.
    wxExecuteEnv environment;
    wxGetEnvMap(&environment.env);
    environment.cwd = target.kind->GetExpandedProperty(target.configuration, wxT("Working path"));
    if (environment.cwd.empty())
        environment.cwd = target.kind->GetMakefileFolder(target.configuration);
    if (!EnsureCompilerLocation(target.kind, target.configuration))
        return false;
    // gdb, and the program it runs, find the compiler's folders first and
    // then the system's: the debugger need not lie beside the compiler.
    environment.env[wxT("PATH")] = CompilerSearchPath(target);
    if (debugger->IsRunning() && !debugger->KillDebugger())
    {
        Tell(_("Sorry, could not kill current debug process."), _("Debugger Problem"));
        return false;
    }
    wxString program = target.kind->GetExpandedProperty(target.configuration, wxT("Executable name"));
    if (program.empty())
        return false;
    output->SelectDebuggerPage();
    wxString folder = target.kind->GetExpandedProperty(target.configuration, wxT("Output path"));
    if (!wxIsAbsolutePath(folder))
        folder = wbJoinPath(target.kind->GetMakefileFolder(target.configuration), folder);
    wxFileName name(wbJoinPath(folder, program));
    name.ClearExt();
    // Only a Windows program carries an extension.
    if (target.configuration->GetPropertyValue(wxT("Toolkit")) == wxT("wxMSW"))
        name.SetExt(wxT("exe"));
    const wxString executable = name.GetFullPath();
    if (!wxFileExists(executable))
    {
        Tell(wxString::Format(_("Sorry, the compiled executable was not found.\n\n%s"), executable), caption);
        return false;
    }
    wxArrayString folders;
    folders.Add(target.project->GetDataFolder());
    return debugger->StartDebugger(executable, folders, &environment);
}

bool wbBuildModule::DebugWithIDE(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration)
{
    const wxString caption = _("Debug Project");
    BuildTarget target;
    target.project = pmGetCurrentProjectOfManager();
    target.kind = kind;
    target.configuration = configuration;
    if (!target.project || !kind || !configuration || RefuseWhileRunning(caption))
        return false;
    ShowOutputDuringBuild(*this);
    const wxString folder = kind->GetMakefileFolder(configuration);
    if (!EnsureCompilerLocation(kind, configuration))
        return false;
    wbConfigDataDocuments group;
    FindConfiguration(target.project, group, configuration->GetTemplateName(), false,
                      target.project->GetFullPath(kind->GetExpandedProperty(configuration, wxT("Project makefile"))),
                      kind);
    const wxEnvVariableHashMap environment = ToolEnvironment(target, &group);
    const wxString command = kind->GetDebugCommand(target.project, configuration);
    if (command.empty())
    {
        Tell(_("Sorry, could not find the command for debugging using this configuration."), caption);
        return false;
    }
    WriteProcessHeader(target, target.project->GetDataFolder());
    StartUnfollowed(command, folder, environment);
    if (wbOutputWindow* output = wbGetProcessRunner() ? wbGetProcessRunner()->GetOutputWindow() : nullptr)
        output->AppendOutput(_("Done."), true);
    return true;
}

bool wbBuildModule::PrepareProjectForBuild(pmProject* project)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (manager)
    {
        // Saving may close or open views: work on a copy of the list.
        const std::vector<pmView*> views = manager->GetViews().GetOpenViews();
        for (pmView* view : views)
        {
            pmDocument* document = view ? view->GetDocument() : nullptr;
            if (!document || document->GetProject() != project)
                continue;
            if (wxDynamicCast(document, wbDialogDocument))
                SaveClassDocuments(document);
            else if (wxDynamicCast(document, wbSourceEditorDocument) && document->IsModified())
                document->Save();
        }
    }
    // A changed design that is not open (the application element, whose
    // main window a new design may have set) is built as it now stands too.
    SaveChangedClassDocuments(project->GetRootDocument());
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (data && !data->m_xrcFilename.empty())
        wbExportXRCFile(project->GetRootDocument(), project->GetFullPath(data->m_xrcFilename), data, project);
    BuildResourceArchive(project, data, false);
    CompileXRCToSource(project, data);
    return true;
}

void wbBuildModule::SaveClassDocuments(pmDocument* document)
{
    auto* design = wxDynamicCast(document, wbDialogDocument);
    if (design && design->GetElement() && design->GetElement()->HasOwnClass())
        design->Save();
    for (pmDocument* child : document->GetChildren())
        SaveClassDocuments(child);
}

void wbBuildModule::SaveChangedClassDocuments(pmDocument* document)
{
    auto* design = wxDynamicCast(document, wbDialogDocument);
    if (design && design->IsModified() && design->GetElement() && design->GetElement()->HasOwnClass())
        design->Save();
    for (pmDocument* child : document->GetChildren())
        SaveChangedClassDocuments(child);
}

void wbBuildModule::OnBuildProject(wxCommandEvent&)
{
    if (pmProject* project = pmGetCurrentProjectOfManager())
        if (WarnAboutProjectProblems(project))
            BuildProject(false);
}

void wbBuildModule::OnRebuildProject(wxCommandEvent&)
{
    if (pmProject* project = pmGetCurrentProjectOfManager())
        if (WarnAboutProjectProblems(project))
            BuildProject(true);
}

void wbBuildModule::OnCleanProject(wxCommandEvent&)
{
    CleanProject();
}

void wbBuildModule::OnRunProject(wxCommandEvent&)
{
    if (pmProject* project = pmGetCurrentProjectOfManager())
        if (WarnAboutProjectProblems(project))
            RunProject();
}

void wbBuildModule::OnBuildAndRunProject(wxCommandEvent&)
{
    if (pmProject* project = pmGetCurrentProjectOfManager())
        if (WarnAboutProjectProblems(project))
            BuildAndRunProject();
}

void wbBuildModule::OnDebugProject(wxCommandEvent&)
{
    DebugProject();
}

void wbBuildModule::OnBuildWxWidgets(wxCommandEvent&)
{
    BuildWxWidgets(true, false);
}

void wbBuildModule::OnCleanWxWidgets(wxCommandEvent&)
{
    BuildWxWidgets(false, true);
}

void wbBuildModule::BindBuildCommands()
{
    // The makefiles build the project's generated files beside its documents.
    wbSetExtraSourceFiles([](pmProject* project, wxArrayString& files) {
        wbAddGeneratedSourceFiles(project, FindDialogModuleClientData(project), files);
    });
    Bind(wxEVT_MENU, &wbBuildModule::OnGenerateMakefile, this, wbID_GENERATE_MAKEFILE);
    Bind(wxEVT_MENU, &wbBuildModule::OnBuildProject, this, wbID_BUILD_PROJECT);
    Bind(wxEVT_MENU, &wbBuildModule::OnRebuildProject, this, wbID_REBUILD_PROJECT);
    Bind(wxEVT_MENU, &wbBuildModule::OnCleanProject, this, wbID_CLEAN_PROJECT);
    Bind(wxEVT_MENU, &wbBuildModule::OnRunProject, this, wbID_RUN_PROJECT);
    Bind(wxEVT_MENU, &wbBuildModule::OnBuildAndRunProject, this, wbID_BUILD_AND_RUN_PROJECT);
    Bind(wxEVT_MENU, &wbBuildModule::OnDebugProject, this, wbID_DEBUG_PROJECT);
    Bind(wxEVT_MENU, &wbBuildModule::OnBuildWxWidgets, this, wbID_BUILD_WXWIDGETS);
    Bind(wxEVT_MENU, &wbBuildModule::OnCleanWxWidgets, this, wbID_CLEAN_WXWIDGETS);
    Bind(wxEVT_MENU, &wbBuildModule::OnRegenerateAll, this, wbID_REGENERATE_ALL);
    Bind(wxEVT_MENU, &wbBuildModule::OnAnalyzeProject, this, wbID_ANALYZE_PROJECT);
    for (int id : {wbID_GENERATE_MAKEFILE, wbID_BUILD_PROJECT, wbID_REBUILD_PROJECT, wbID_CLEAN_PROJECT,
                   wbID_RUN_PROJECT, wbID_BUILD_AND_RUN_PROJECT, wbID_BUILD_WXWIDGETS, wbID_CLEAN_WXWIDGETS})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(pmGetCurrentProjectOfManager() && !ProcessRuns()); },
             id);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(pmGetCurrentProjectOfManager() != nullptr); },
         wbID_REGENERATE_ALL);
    // Debugging needs a configuration of a kind that has a debugger here.
    Bind(wxEVT_UPDATE_UI,
         [](wxUpdateUIEvent& event) {
             pmProject* project = pmGetCurrentProjectOfManager();
             wbConfigDataDocument* configuration = project ? FindCurrentConfiguration(project) : nullptr;
             const wxString kind = configuration ? configuration->GetTemplateName() : wxString();
             event.Enable(kind == wxT("GCC") || kind == wxT("MinGW") || kind == wxT("Cygwin") ||
                          kind == wxT("VC++ Project"));
         },
         wbID_DEBUG_PROJECT);
}

// The build module: the Build menu's commands, the makefiles of the build
// configurations, the generation that follows a save and the checks before
// a build, bound by the module itself.
#pragma once

#include "build/configtemplate.h"
#include "framework/module.h"

#include <wx/arrstr.h>

#include <vector>

class pmProject;
class pmDocument;
class wxCommandEvent;

class wbBuildModule : public pmModule
{
public:
    wbBuildModule() = default;

    bool OnInit() override
    {
        BindBuildCommands();
        return true;
    }
    bool OnPostInit() override { return true; }
    bool OnExit() override;
    // The project's XRC file, the "after-project-save" commands, the archive
    // and the compiled XRC; then the Visual C++ projects when the current
    // configuration is one. Nothing while the project is saved for
    // auto-saving.
    bool AfterProjectSave(pmProject* project, const wxString& filename) override;

    static wbBuildModule* Find();

    // The error and warning lines of a build's output, as the compiler kind
    // of the build configuration tells them; false when the configuration
    // or its compiler kind is not found.
    bool CountBuildMessages(const wxArrayString& lines, int& errors, int& warnings, pmProject* project,
                            const wxString& configurationName)
    {
        return CountOutputProblems(project, configurationName, lines, errors, warnings);
    }
    // The same count, under the name the end of a process asks for it by.
    bool CountErrorsAndWarnings(const wxArrayString& lines, int& errors, int& warnings,
                                pmProject* project, const wxString& configurationName)
    {
        return CountBuildMessages(lines, errors, warnings, project, configurationName);
    }

    // --- project-level generation ---------------------------------------------
    // Appends to the list the project's configurations of the compiler kind
    // (only those generating a makefile when asked); with a kind and a
    // makefile path, only those whose full makefile path is that one. True
    // when the list is not empty.
    static bool FindConfiguration(pmProject* project, wbConfigDataDocuments& list,
                                  const wxString& templateName, bool onlyEnabled,
                                  const wxString& makefilePath, wbConfigDataTemplate* kind);
    // Writes the makefile (or IDE project) the configuration belongs to, for
    // every configuration sharing it (listed in written, their dirty flags
    // cleared) and adds it to the Sources folder; false when nothing was
    // written.
    bool GenerateProjectMakefile(pmProject* project, wbConfigDataDocument* configuration,
                                 wbConfigDataDocuments& written);
    // Says in the Output pane, once, each makefile that a generation since
    // the last call added to a project's Sources folder: the addition
    // changes the project, which then asks to be saved.
    void SayMakefilesAdded();
    // "Generate Makefile": the current configuration's makefile.
    bool GenerateCurrentMakefile();
    // Each makefile of the project once; false when one that generation is
    // enabled for was not written.
    bool GenerateAllMakefiles(pmProject* project);
    // Rewrites the Visual C++ projects of dirty configurations.
    bool UpdateIDEProjects(pmProject* project);
    // "Regenerate All" and the like, as the wbREGENERATE_* flags ask; false
    // when the user stopped or something was not written.
    bool RegenerateAllCode(int flags);
    void OnRegenerateAll(wxCommandEvent& event);
    void OnGenerateMakefile(wxCommandEvent& event);
    // The palette's task "Analyze Project": says in the Output pane what it
    // looked at.
    void OnAnalyzeProject(wxCommandEvent& event);

    // --- the build driver ---------------------------------------------------------
    // The Build menu's commands for the current project and configuration;
    // false when nothing was started or the user stopped. Build tools run
    // as the application's current process with their own folder and
    // environment: the designer's own stay as they are.
    bool BuildProject(bool rebuild);
    bool BuildAndRunProject();
    bool CleanProject();
    bool BuildWxWidgets(bool build, bool clean);
    bool RunProject();
    bool DebugProject();
    bool DebugWithIDE(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration);
    // Saves the open designs with classes of their own and modified source
    // files of the project, then its XRC file, archive and compiled XRC.
    bool PrepareProjectForBuild(pmProject* project);
    // Saves an element document generated as a class of its own, then its
    // child documents likewise.
    void SaveClassDocuments(pmDocument* document);
    // The same for the changed element documents only, open or not.
    void SaveChangedClassDocuments(pmDocument* document);
    // The compiler's location is checked; when the kind finds it wrong the
    // user may go on or stop (false).
    bool EnsureCompilerLocation(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration);
    void OnBuildProject(wxCommandEvent& event);
    void OnRebuildProject(wxCommandEvent& event);
    void OnCleanProject(wxCommandEvent& event);
    void OnRunProject(wxCommandEvent& event);
    void OnBuildAndRunProject(wxCommandEvent& event);
    void OnDebugProject(wxCommandEvent& event);
    void OnBuildWxWidgets(wxCommandEvent& event);
    void OnCleanWxWidgets(wxCommandEvent& event);

    // --- checks before a build ------------------------------------------------
    // Asks whether to go on when the application element names no main
    // window (or one that does not exist, or a dialog that is not modal),
    // or when elements with files of their own lack a file name; false
    // when the user chose to stop. Nothing is checked unless
    // "General/PromptForProjectProblems" is set.
    bool WarnAboutProjectProblems(pmProject* project);
    // Appends, without duplicates, the element documents whose element has
    // a class of its own or is the application element.
    static void CollectClassDocuments(pmProject* project, std::vector<pmDocument*>& documents);

private:
    void BindBuildCommands();
    // Build (or rebuild) or clean the current configuration with make.
    bool StartMakeTool(bool build, bool rebuild);
    // After a save: the project's XRC file, the "after-project-save"
    // commands, the archive and the compiled XRC; then the Visual C++
    // projects when the current configuration is one.
    void RunAfterSaveGeneration(pmProject* project);
    void UpdateIDEProjectsAfterSave(pmProject* project);

    // The makefiles added to Sources folders and not yet said.
    wxArrayString m_addedMakefiles;

    wxDECLARE_DYNAMIC_CLASS(wbBuildModule);
};

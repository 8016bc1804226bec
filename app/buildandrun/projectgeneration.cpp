// The design module's project-level generation: makefiles of the build
// configurations, the steps that follow a save, and Regenerate All. What
// a project generates as a whole lives in codegen/projectgeneration.h.
#include <wx/app.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <vector>

#include "app/cmdline.h"
#include "app/buildandrun/configchoice.h"
#include "app/dialogmodule.h"
#include "app/buildandrun/buildmodule.h"
#include "app/analysis/integritychecker.h"
#include "app/analysis/integritycheckerpanel.h"
#include "app/commands/panemodule.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "app/project/projectfolders.h"
#include "app/app.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "codegen/projectgeneration.h"
#include "codegen/projectsymbols.h"
#include "codegen/xrcexporter.h"
#include "dialogs/regeneratedialog.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
// A line in the Output pane, shown on its output page: what a command did.
void TellOutput(const wxString& text)
{
    // Without a runner or an output window the text is dropped silently, so callers may report
    // without checking whether a pane exists.
    wbProcessRunner* runner = wbGetProcessRunner();
    wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
    if (!output)
        return;
    runner->ShowOutputWindow(true, wbOutputWindow::PAGE_OUTPUT);
    output->SelectOutputPage();
    output->AppendOutput(text, true);
}

// The files of the designs under the document that a regeneration of the
// kinds asked for writes (or finds as they should be), by the names the
// designs give them.
void CollectDesignFiles(pmDocument* document, int flags, bool code, wxArrayString& files)
{
    // A child that is not a design, or a design without an element, is treated as a folder and
    // searched in turn. A design with an element contributes its own file names, and its children
    // are not visited.
    for (pmDocument* child : document->GetChildren())
    {
        auto* design = wxDynamicCast(child, wbDialogDocument);
        wbProxy* element = design ? design->GetElement() : nullptr;
        if (!element)
        {
            CollectDesignFiles(child, flags, code, files);
            continue;
        }
        std::vector<const wxChar*> names;
        // This assignment replaces the whole list, so it has to come before the XRC name is
        // appended below. With both kinds asked for the list holds header, implementation and XRC;
        // with code off only the XRC name is left.
        if (code && (flags & wbREGENERATE_CODE))
            names = {wbPROP_HEADER_FILENAME, wbPROP_IMPLEMENTATION_FILENAME};
        if (flags & wbREGENERATE_ELEMENT_XRC)
            names.push_back(wbPROP_XRC_FILENAME);
        // Designs may share a file: the Index test lists a name once however many designs give it.
        // Properties that are absent or empty add nothing.
        for (const wxChar* name : names)
            if (element->HasProperty(name) && !element->GetPropertyString(name).empty() &&
                files.Index(element->GetPropertyString(name)) == wxNOT_FOUND)
                files.Add(element->GetPropertyString(name));
    }
}

// What Regenerate All did for the project, in the Output pane: the files
// by name, or what stopped it.
void TellRegeneration(pmProject* project, int flags, bool written, const wxString& error)
{
    if (!written)
    {
        TellOutput(wxString::Format(_("Regenerating project %s did not write everything: %s"), project->GetName(),
                                    error));
        return;
    }
    // The list is rebuilt from the design properties, not taken from the generators, so it names
    // what the run covered and not what changed on disk. In XRC working mode the header and
    // implementation names are left out.
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    wxArrayString files;
    if (data && data->m_windowsFolder)
        CollectDesignFiles(data->m_windowsFolder, flags, data->m_workingMode != wbWORKING_MODE_XRC, files);
    if ((flags & wbREGENERATE_PROJECT_XRC) && data && !data->m_xrcFilename.empty())
        files.Add(data->m_xrcFilename);
    wxString names;
    // The separator goes in front of every name but the first: a.h and a.cpp become "a.h, a.cpp".
    for (const wxString& file : files)
        names += (names.empty() ? wxT("") : wxT(", ")) + file;
    TellOutput(files.empty() ? wxString::Format(_("Regenerated project %s: no design has files to write."),
                                                project->GetName())
                             : wxString::Format(_("Regenerated project %s (files left as they were when "
                                                  "nothing in them changed): %s."),
                                                project->GetName(), names));
}
}  // namespace

// --- makefiles of the build configurations ------------------------------------

bool wbBuildModule::FindConfiguration(pmProject* project, wbConfigDataDocuments& list,
                                       const wxString& templateName, bool onlyEnabled,
                                       const wxString& makefilePath, wbConfigDataTemplate* kind)
{
    // Matches are appended to the caller's list, which is not cleared first. The result says
    // whether the list holds anything, so it means "found" only for a list that came in empty.
    wbConfigDataDocuments all;
    GetConfigDataDocuments(project, all);
    for (wbConfigDataDocument* configuration : all)
    {
        if (configuration->GetTemplateName() != templateName)
            continue;
        if (onlyEnabled && !configuration->IsMakefileGenerationEnabled())
            continue;
        // The path test applies only when both a template and a path are given; otherwise each
        // configuration of the template name passes. The property is expanded per configuration,
        // since the same setting can lead to a different makefile for each.
        if (kind && !makefilePath.empty() &&
            project->GetFullPath(kind->GetExpandedProperty(configuration, wxT("Project makefile"))) !=
                makefilePath)
            continue;
        list.push_back(configuration);
    }
    return !list.empty();
}

// Writes the makefile the configuration belongs to, together with the other enabled configurations
// of the same template that expand to the same path. The caller passes an empty list and gets that
// group back, even when the writing itself fails; GenerateAllMakefiles relies on this to drop the
// whole group from its work.
bool wbBuildModule::GenerateProjectMakefile(pmProject* project, wbConfigDataDocument* configuration,
                                             wbConfigDataDocuments& written)
{
    if (!project || !configuration)
        return false;
    // The template supplies both the makefile's path and its generator, so nothing can be done
    // without one. The list is still untouched at this return.
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(configuration->GetTemplateName());
    if (!kind)
    {
        AskUser(wxString::Format(_("Sorry, could not find template for %s."),
                                 configuration->GetTemplateName()),
                _("Makefile Generation"), wxOK | wxICON_EXCLAMATION, pmAppTopWindow());
        return false;
    }
    const wxString path =
        project->GetFullPath(kind->GetExpandedProperty(configuration, wxT("Project makefile")));
    // Only enabled configurations are collected, so the one passed in may be missing from the list
    // when its own generation is switched off, while others sharing its makefile are still
    // written.
    FindConfiguration(project, written, configuration->GetTemplateName(), true, path, kind);
    if (written.empty() || !wbConfigDataTemplate::AnyMakefileGenerationEnabled(written) ||
        !kind->GenerateMakefile(project, written, path))
        return false;
    // The dirty marks go only after a successful write, and for the whole group, because the one
    // file now reflects all of them. UpdateIDEProjects reads these marks to decide whether there
    // is work.
    for (wbConfigDataDocument* each : written)
        each->SetDirty(false);
    // A path is remembered only when the Sources folder accepted it as a new entry. It is
    // announced later by SayMakefilesAdded, so the notice can follow the command's own report.
    // Whether it was added does not affect the result.
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (data && data->m_sourcesFolder && AddSourceFileDocument(project, path, data->m_sourcesFolder, false, true))
        m_addedMakefiles.Add(path);
    return true;
}

// Reports and then forgets the makefiles that GenerateProjectMakefile added to the project.
// Commands call it last, after their own output line.
void wbBuildModule::SayMakefilesAdded()
{
    wbProcessRunner* runner = wbGetProcessRunner();
    wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
    for (const wxString& path : m_addedMakefiles)
        if (output)
            output->AppendOutput(
                wxString::Format(_("%s was added to the project's Sources folder; save the project to keep it there."),
                                 path),
                true);
    // The list is emptied even when there was no window to write to, so old paths do not turn up
    // in the report of a later command.
    m_addedMakefiles.clear();
}

// Writes the makefile of the current project's current configuration and reports the outcome in
// the Output pane. Other configurations sharing that makefile are written along with it.
bool wbBuildModule::GenerateCurrentMakefile()
{
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    if (!project)
        return false;
    wbConfigDataDocument* configuration = FindCurrentConfiguration(project);
    if (!configuration)
    {
        ShowNoConfigurationMessage(_("Makefile Generation"));
        return false;
    }
    wbConfigDataDocuments written;
    const bool done = GenerateProjectMakefile(project, configuration, written);
    // The path is worked out again here only for the message, by the same expansion
    // GenerateProjectMakefile uses, so the two agree.
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(configuration->GetTemplateName());
    const wxString path =
        kind ? project->GetFullPath(kind->GetExpandedProperty(configuration, wxT("Project makefile"))) : wxString();
    if (done)
        TellOutput(wxString::Format(_("Makefile for configuration %s written: %s"), configuration->GetTitle(), path));
    else
        TellOutput(wxString::Format(_("No makefile was written for configuration %s%s."), configuration->GetTitle(),
                                    written.empty() || !wbConfigDataTemplate::AnyMakefileGenerationEnabled(written)
                                        ? _(" (makefile generation is off for it)")
                                        : wxString()));
    SayMakefilesAdded();
    return done;
}

void wbBuildModule::OnAnalyzeProject(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager || !manager->GetCurrentProject())
        return;
    // A hidden pane comes at the height the user keeps for it, as for the
    // debugger; it grows when the findings need more rows.
    wbProcessRunner* runner = wbGetProcessRunner();
    // The design module is asked to show the pane only while it is hidden; a pane already in view
    // is just switched to the Analysis page through the runner. The two calls number the page
    // differently: the design module takes one more than the runner does.
    wbDialogModule* design = wbDialogModule::Find();
    if (design && !wbPaneModule::IsOutputWindowShown())
        design->ShowOutputWindow(true, wbOutputWindow::PAGE_ANALYSIS + 1);
    else if (runner && runner->GetOutputWindow())
        runner->ShowOutputWindow(true, wbOutputWindow::PAGE_ANALYSIS);
    wbIntegrityChecker& checker = wbGetIntegrityChecker();
    // The analysis has to run before the panel makes room, since the height depends on how many
    // findings there are.
    checker.Analyze();
    if (wbIntegrityCheckerPanel* panel = checker.GetPanel())
        panel->MakeRoomForFindings();
    // The Output page keeps a line of what was done; the Analysis page, left
    // in front, lists it.
    if (wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr)
        output->AppendOutput(wxString::Format(_("Analyzed project %s: %zu possible problems listed on the Analysis page."),
                                              manager->GetCurrentProject()->GetName(), checker.CountShownFindings()),
                             true);
}

// Writes each makefile of the project once, though several configurations may share it. With A and
// B sharing one makefile and C having its own, the first round handles A and B, the second C. A
// failure does not stop the remaining rounds.
bool wbBuildModule::GenerateAllMakefiles(pmProject* project)
{
    if (!project)
        return false;
    wbConfigDataDocuments work;
    GetConfigDataDocuments(project, work);
    bool allWritten = true;
    while (!work.empty())
    {
        wbConfigDataDocument* first = work.front();
        wbConfigDataDocuments written;
        // A configuration that does not ask for a makefile is no failure.
        if (!GenerateProjectMakefile(project, first, written) && first->IsMakefileGenerationEnabled())
            allWritten = false;
        // The first configuration is always removed, even when it is disabled or has no template
        // and so is not in the written group. Without this the loop would never end.
        if (std::find(written.begin(), written.end(), first) == written.end())
            written.push_back(first);
        for (wbConfigDataDocument* done : written)
            work.erase(std::remove(work.begin(), work.end(), done), work.end());
    }
    return allWritten;
}

// Brings the VC++ project files up to date. False means that no enabled configuration of that kind
// exists; having nothing to update, because there is no project or no configuration is dirty,
// counts as success.
bool wbBuildModule::UpdateIDEProjects(pmProject* project)
{
    if (!project)
        return true;
    static const wxString kVCProject = wxT("VC++ Project");
    wbConfigDataDocuments enabled;
    if (!FindConfiguration(project, enabled, kVCProject, true, wxString(), nullptr))
        return false;
    // One dirty configuration is enough to go on, and then the files of all enabled ones are
    // generated, not just that one's.
    if (std::none_of(enabled.begin(), enabled.end(),
                     [](wbConfigDataDocument* each) { return each->IsDirty(); }))
        return true;
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(kVCProject);
    wxArrayString handled;
    for (wbConfigDataDocument* configuration : enabled)
    {
        const wxString makefile =
            kind ? kind->GetExpandedProperty(configuration, wxT("Project makefile")) : wxString();
        // Each distinct makefile is generated once: three configurations expanding to a, a and b
        // lead to two calls, the first of which covers both that share a.
        if (handled.Index(makefile) != wxNOT_FOUND)
            continue;
        handled.Add(makefile);
        wbConfigDataDocuments sameKind;
        FindConfiguration(project, sameKind, kVCProject, false, wxString(), nullptr);
        for (wbConfigDataDocument* each : sameKind)
            each->SetDirty(false);
        wbConfigDataDocuments written;
        GenerateProjectMakefile(project, configuration, written);
    }
    return true;
}

// Runs the steps that follow a save, in a fixed order: the project's XRC file is exported first,
// so the after-project-save commands, the resource archive and the compiled resources all come
// after a fresh export. Projects without design data are left alone.
void wbBuildModule::RunAfterSaveGeneration(pmProject* project)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return;
    if (!data->m_xrcFilename.empty())
        wbExportXRCFile(project->GetRootDocument(), project->GetFullPath(data->m_xrcFilename), data, project);
    RunProjectCommands(project, wxT("after-project-save"));
    BuildResourceArchive(project, data, false);
    CompileXRCToSource(project, data);
}

void wbBuildModule::UpdateIDEProjectsAfterSave(pmProject* project)
{
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* current = manager ? manager->GetCurrentProject() : nullptr;
    wbDialogModuleClientData* data = FindDialogModuleClientData(current);
    // The update is made only when the configuration selected in the current project is a VC++
    // one; a project built another way does not get its IDE files rewritten at each save.
    wbConfigDataDocument* configuration =
        data && !data->m_configuration.empty() ? FindConfigDataDocument(current, data->m_configuration)
                                               : nullptr;
    if (configuration && configuration->GetTemplateName() == wxT("VC++ Project"))
        UpdateIDEProjects(project);
    SayMakefilesAdded();
}

// Regenerates the current project, or all open ones, and reports on each. False means that the
// user cancelled, there is no project manager or something was not written; with no project open
// the loop does nothing and the result is true.
bool wbBuildModule::RegenerateAllCode(int flags)
{
    bool overwrite = (flags & wbREGENERATE_OVERWRITE) != 0;
    if (flags & wbREGENERATE_ASK_FIRST)
    {
        bool merge = true;
        if (AskRegenerationMode(pmAppTopWindow(), merge) != wxID_OK)
            return false;
        // The user's answer replaces the overwrite flag passed in. Both questions come before any
        // file is touched, so cancelling either leaves the projects as they were.
        overwrite = !merge;
        if (overwrite &&
            AskUser(_("Really overwrite the source code for all elements? You will lose any changes "
                      "you have made to them."),
                    _("Regenerate source"), wxOK | wxCANCEL | wxICON_QUESTION, pmAppTopWindow()) != wxOK)
            return false;
    }
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager)
        return false;
    std::vector<pmProject*> projects;
    if (flags & wbREGENERATE_ALL_PROJECTS)
        projects = manager->GetOpenProjects().GetProjects();
    else if (manager->GetCurrentProject())
        projects.push_back(manager->GetCurrentProject());
    // The makefile flag is left out on purpose: wbRegenerateProjectFiles would act on it itself,
    // and the makefiles would be generated twice. They are done further down, after the report on
    // the files.
    const int fileFlags = (flags & (wbREGENERATE_CODE | wbREGENERATE_ELEMENT_XRC |
                                    wbREGENERATE_PROJECT_XRC)) |
                          (overwrite ? wbREGENERATE_OVERWRITE : 0);
    bool allWritten = true;
    for (pmProject* project : projects)
    {
        // A project without design data has nothing to regenerate and is passed over without
        // counting as a failure. Its makefiles are skipped as well.
        if (!FindDialogModuleClientData(project))
            continue;
        wxString error;
        bool written = true;
        {
            // The inner block ends the busy cursor before the makefiles, where a missing template
            // opens a message box.
            wxBusyCursor busy;
            if (!wbRegenerateProjectFiles(project, fileFlags, error))
            {
                written = allWritten = false;
                // The error goes through "%s" because it may contain percent signs, which would
                // otherwise be read as format specifiers.
                wxLogError(wxT("%s"), error);
            }
        }
        TellRegeneration(project, fileFlags, written, error);
        // Makefiles are attempted even when the project's files failed, and a failure in either
        // makes the overall result false while the remaining projects still get their turn.
        if ((flags & wbREGENERATE_MAKEFILES) && !GenerateAllMakefiles(project))
            allWritten = false;
        SayMakefilesAdded();
    }
    return allWritten;
}

void wbBuildModule::OnRegenerateAll(wxCommandEvent&)
{
    // No overwrite flag is given, as the question asked first settles it, and without the
    // all-projects flag only the current project is regenerated.
    RegenerateAllCode(wbREGENERATE_CODE | wbREGENERATE_ELEMENT_XRC | wbREGENERATE_PROJECT_XRC |
                      wbREGENERATE_MAKEFILES | wbREGENERATE_ASK_FIRST);
}

void wbBuildModule::OnGenerateMakefile(wxCommandEvent&)
{
    GenerateCurrentMakefile();
}

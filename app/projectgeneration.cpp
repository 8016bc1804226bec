// Project-level generation: makefiles of the build configurations, the
// resource archive, the XRC files compiled into C++, and the steps that
// follow a save.
#include "app/projectgeneration.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "app/cmdline.h"
#include "app/configchoice.h"
#include "app/dialogmodule.h"
#include "app/integritychecker.h"
#include "app/outputwindow.h"
#include "app/processes.h"
#include "app/projectfolders.h"
#include "app/app.h"
#include "base/files/fileops.h"
#include "base/files/textfile.h"
#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "codegen/projectsymbols.h"
#include "codegen/xrcpackager.h"
#include "dialogs/regeneratedialog.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

#include <functional>

namespace
{
// Writes what a project generates as a whole: makefiles, a zip archive of resources, and a C++
// source made from the XRC files. The archive and the C++ source work alike: a walk over the
// document tree collects file names, then the output is written from that list. Makefiles go from
// a configuration to its template, which expands the makefile's path; configurations that share
// template and path share one file. Their dirty flags tell UpdateIDEProjects whether there is
// anything to write. After a save the XRC export has to come first, since the later steps read its
// files from disk.
const wxChar kImageDocumentClass[] = wxT("pmImageNoteDocument");

wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// Pre-order walk of a document and everything below it.
// A line in the Output pane, shown on its output page: what a command did.
void TellOutput(const wxString& text)
{
    wbProcessRunner* runner = wbGetProcessRunner();
    wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
    // Without an output window the text is dropped, so callers need not test for one.
    if (!output)
        return;
    runner->ShowOutputWindow(true, wbOutputWindow::PAGE_OUTPUT);
    output->SelectOutputPage();
    output->AppendOutput(text, true);
}

void WalkDocuments(pmDocument* document, const std::function<void(pmDocument*)>& visit)
{
    // A project without a root document ends here with nothing visited. Otherwise a document comes
    // before its children, and the collected lists follow the tree's order.
    if (!document)
        return;
    visit(document);
    for (pmDocument* child : document->GetChildren())
        WalkDocuments(child, visit);
}

wbProxy* ElementOf(pmDocument* document)
{
    // Null stands both for a document that is no design, such as a folder, and for a design
    // without an element, so the walks need a single test.
    auto* design = wxDynamicCast(document, wbDialogDocument);
    return design ? design->GetElement() : nullptr;
}

// A name written in a project, made full against the project's folder.
wxString FullPath(pmProject* project, const wxString& name)
{
    wxString path = name;
    // Separators are made alike before anything else, so "images\a.png" in the folder "/work/app"
    // becomes "/work/app/images/a.png". The collectors compare these full paths as text to find
    // duplicates, which works only when both are spelled the same way.
    path.Replace(wxT("\\"), wxT("/"));
    if (wxIsAbsolutePath(path))
        return path;
    return project->GetDataFolder() + wxT("/") + path;
}

// Makes an archive entry name unique among those already taken: "a.png",
// then "a-2.png", "a-3.png".
wxString UniqueEntryName(const wxString& name, const wxArrayString& taken)
{
    if (taken.Index(name) == wxNOT_FOUND)
        return name;
    // Entry names use forward slashes on every platform, hence the fixed Unix format here and in
    // GetFullPath.
    wxFileName parts(name, wxPATH_UNIX);
    for (int number = 2;; ++number)
    {
        // Each try starts from the original parts, so the third "icons/a.png" becomes
        // "icons/a-3.png" and not "icons/a-2-3.png". Folder and extension stay as they were.
        wxFileName candidate(parts);
        candidate.SetName(wxString::Format(wxT("%s-%d"), parts.GetName(), number));
        const wxString text = candidate.GetFullPath(wxPATH_UNIX);
        if (taken.Index(text) == wxNOT_FOUND)
            return text;
    }
}

void AddArchiveFile(const wxString& file, const wxString& written, bool retainRelativePaths,
                    wxArrayString& files, wxArrayString& names)
{
    const wxString name = MakeArchiveEntryName(written, retainRelativePaths);
    if (name.empty())
    {
        wxLogError(_("Could not add %s to archive."), file);
        return;
    }
    // The two arrays run in parallel: the entry at an index is the archive name of the file at
    // that index. Both get a value or neither does, and BuildResourceArchive relies on it.
    files.Add(file);
    names.Add(UniqueEntryName(name, names));
}

bool PacksXRC(const wbDialogModuleClientData* data)
{
    // The switch alone is not enough. In the other working modes the XRC files stay out of the
    // archive even when it is on.
    return data->m_archiveXrcFiles && (data->m_workingMode == wbWORKING_MODE_CPP_LOADING_XRC ||
                                       data->m_workingMode == wbWORKING_MODE_XRC);
}
}  // namespace

// --- the resource archive ---------------------------------------------------

wxString MakeArchiveEntryName(const wxString& written, bool retainRelativePaths)
{
    wxString name = written;
    name.Replace(wxT("\\"), wxT("/"));
    // With paths kept, "images\a.png" becomes "images/a.png"; without, "a.png". An absolute name
    // such as "/tmp/a.png" loses its folders either way. Because the folders go before the check
    // below, "../a.png" is turned away only when paths are kept, and otherwise becomes "a.png".
    if (!retainRelativePaths || wxIsAbsolutePath(name))
        name = name.AfterLast(wxT('/'));
    // A name that climbs out of the archive's root would unpack anywhere.
    for (const wxString& part : wxSplit(name, wxT('/'), 0))
        if (part == wxT(".."))
            return wxString();
    while (name.StartsWith(wxT("./")))
        name = name.Mid(2);
    return name;
}

bool CollectArchiveFiles(pmProject* project, wxArrayString& files, wxArrayString& names,
                         pmDocument* start)
{
    const wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    // False means only that there is no designer data. A project with nothing to pack gives true
    // and empty lists.
    if (!data)
        return false;
    const bool packXRC = PacksXRC(data);
    const bool packImages = data->m_archiveImageFiles;
    const bool retain = data->m_xrcRetainRelativePaths;
    // The project-wide XRC file belongs to no single design, so it is added only when the whole
    // project is collected and not for a part of the tree.
    if (!start)
    {
        start = project->GetRootDocument();
        if (packXRC && !data->m_xrcFilename.empty())
            AddArchiveFile(GetProjectFilename(wbGLOBAL_XRC_FILE, data, project->GetDataFolder(), true),
                           GetProjectFilename(wbGLOBAL_XRC_FILE, data, project->GetDataFolder(), false),
                           retain, files, names);
    }
    WalkDocuments(start, [&](pmDocument* document) {
        wbProxy* element = ElementOf(document);
        if (!element)
            return;
        // When all image files are to be packed, CollectImageDocuments takes them from the image
        // documents instead, and the properties are not read.
        if (packImages && !data->m_archiveAllImageFiles)
        {
            // The element's bitmap and icon files, as its properties name them.
            wxArrayString images;
            element->GetImagePropertyNames(images, 3);
            for (const wxString& value : images)
            {
                wxString id, client;
                // An empty value names no picture, and an art provider value names one of the
                // toolkit's stock pictures, so neither has a file to pack.
                if (value.empty() || ParseArtProviderSpec(value, id, client))
                    continue;
                // XPM pictures go in only together with the XRC files.
                if (!packXRC && GetBitmapTypeFromExtension(value) == wxBITMAP_TYPE_XPM)
                    continue;
                const wxString full = FullPath(project, value);
                // A picture used by several elements is packed once, judged by its full path.
                // Different files with the same name are both kept: "x/logo.png" and "y/logo.png"
                // without their folders become "logo.png" and "logo-2.png".
                if (files.Index(full) == wxNOT_FOUND)
                    AddArchiveFile(full, value, retain, files, names);
            }
        }
        if (packXRC)
        {
            const wxString full = element->GetXRCFilename(false);
            if (!full.empty())
                AddArchiveFile(full, element->GetXRCFilename(true), retain, files, names);
        }
    });
    return true;
}

bool CollectImageDocuments(pmProject* project, wxArrayString& files, wxArrayString& names,
                           const wbDialogModuleClientData* settings, pmDocument* start)
{
    if (!settings)
        return false;
    // The class is looked up by name at run time. When wxWidgets knows no such class there can be
    // no image documents, which counts as success with nothing added.
    wxClassInfo* imageClass = wxClassInfo::FindClass(kImageDocumentClass);
    if (!imageClass)
        return true;
    WalkDocuments(start ? start : project->GetRootDocument(), [&](pmDocument* document) {
        if (!document->IsKindOf(imageClass) || document->GetFilename().empty())
            return;
        const wxString full = FullPath(project, document->GetFilename());
        // The lists may already hold files from CollectArchiveFiles, so a file found there is not
        // added a second time.
        if (files.Index(full) == wxNOT_FOUND)
            AddArchiveFile(full, document->GetFilename(), settings->m_xrcRetainRelativePaths, files,
                           names);
    });
    return true;
}

bool BuildResourceArchive(pmProject* project, bool force)
{
    const wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    // False covers both an archive that is not wanted and one that could not be written; true
    // means it is up to date or newly made.
    if (!data || !data->m_useResourceArchive || data->m_resourceArchive.empty())
        return false;
    if (!PacksXRC(data) && !data->m_archiveImageFiles)
        return false;
    const wxString archive = GetProjectFilename(wbRESOURCE_ARCHIVE_FILE, data, project->GetDataFolder(), true);
    wxArrayString files, names;
    CollectArchiveFiles(project, files, names);
    if (data->m_archiveImageFiles && data->m_archiveAllImageFiles)
        CollectImageDocuments(project, files, names, data);
    if (files.empty())
        return false;

    // The archive is kept when no listed file is newer. Written at 10:05, it stands against files
    // of 10:01 and 10:05, while one of 10:06 has it made again. A time that cannot be read also
    // leads to a new archive, and force skips the comparison.
    if (!force && wxFileName::FileExists(archive))
    {
        const wxDateTime written = wxFileName(archive).GetModificationTime();
        bool upToDate = written.IsValid();
        for (size_t i = 0; upToDate && i < files.size(); ++i)
        {
            // A listed file that does not exist has no time to compare. The writing loop passes
            // over it as well, so it does not cause a new archive after each save.
            if (!wxFileName::FileExists(files[i]))
                continue;
            const wxDateTime changed = wxFileName(files[i]).GetModificationTime();
            upToDate = changed.IsValid() && changed <= written;
        }
        if (upToDate)
            return true;
    }

    // Written beside the archive first: a failure keeps the old archive.
    const wxString temporary = archive + wxT(".tmp");
    {
        // The streams live only inside this block, so the temporary file is closed before it is
        // moved over the archive.
        wxFFileOutputStream out(temporary, wxT("w+b"));
        if (!out.IsOk())
            return false;
        wxZipOutputStream zip(out);
        for (size_t i = 0; i < files.size(); ++i)
        {
            if (!wxFileName::FileExists(files[i]))
                continue;
            wxFFileInputStream in(files[i]);
            // A file that fails is logged and the loop goes on with the next one, so a single bad
            // picture does not stop the archive.
            if (!in.IsOk() || !zip.PutNextEntry(names[i], wxDateTime::Now()) || !CopyStream(in, zip))
                wxLogError(_("Could not add %s to archive."), files[i]);
        }
        // The zip stream must be closed first, because closing it writes the archive's directory
        // into the file stream. Only after that can the file itself be closed.
        if (!zip.Close() || !out.Close())
        {
            wxRemoveFile(temporary);
            return false;
        }
    }
    if (!MoveFile(temporary, archive))
    {
        wxRemoveFile(temporary);
        return false;
    }
    return true;
}

// --- XRC compiled into C++ ------------------------------------------------

bool CollectXRCFiles(pmProject* project, wxArrayString& files, pmDocument* start)
{
    const wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return false;
    if (!start)
    {
        start = project->GetRootDocument();
        const wxString global = GetProjectFilename(wbGLOBAL_XRC_FILE, data, project->GetDataFolder(), true);
        // Only files that are on disk are listed, here and in the walk below. A design whose XRC
        // has not been exported yet is therefore left out, so the export has to run before this.
        if (!global.empty() && wxFileName::FileExists(global))
            files.Add(global);
    }
    WalkDocuments(start, [&](pmDocument* document) {
        wbProxy* element = ElementOf(document);
        const wxString file = element ? element->GetXRCFilename(false) : wxString();
        if (!file.empty() && wxFileName::FileExists(file) && files.Index(file) == wxNOT_FOUND)
            files.Add(file);
    });
    return true;
}

bool CompileXRCToSource(pmProject* project, bool)
{
    const wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data || !data->m_useGeneratedXrcCpp || data->m_resourceXrcCpp.empty())
        return false;
    wxArrayString files;
    CollectXRCFiles(project, files);
    // Having no XRC files is no failure. The target is left as it is, and true is returned.
    if (files.empty())
        return true;
    const wxString target = GetProjectFilename(wbXRC_SOURCE_FILE, data, project->GetDataFolder(), true);
    // A read-only target may be made writable by the user's commands first.
    if (wxFileName::FileExists(target) && IsFileReadOnly(target) && !EnsureFileWritable(target, project))
        return false;
    return wbUpdateXrcPackage(files, target, wxT("InitXmlResource"), project->GetDataFolder());
}

// --- makefiles of the build configurations ------------------------------------

bool wbDialogModule::FindConfiguration(pmProject* project, wbConfigDataDocuments& list,
                                       const wxString& templateName, bool onlyEnabled,
                                       const wxString& makefilePath, wbConfigDataTemplate* kind)
{
    wbConfigDataDocuments all;
    GetConfigDataDocuments(project, all);
    for (wbConfigDataDocument* configuration : all)
    {
        if (configuration->GetTemplateName() != templateName)
            continue;
        if (onlyEnabled && !configuration->IsMakefileGenerationEnabled())
            continue;
        // The path is compared only when both a template and a path are given; UpdateIDEProjects
        // passes neither and gets the configurations of every makefile. The expanded name is made
        // full first, since the path to match is a full one.
        if (kind && !makefilePath.empty() &&
            project->GetFullPath(kind->GetExpandedProperty(configuration, wxT("Project makefile"))) !=
                makefilePath)
            continue;
        list.push_back(configuration);
    }
    // Matches are appended, so the result answers whether any were found only if the caller's list
    // was empty at the start.
    return !list.empty();
}

bool wbDialogModule::GenerateProjectMakefile(pmProject* project, wbConfigDataDocument* configuration,
                                             wbConfigDataDocuments& written)
{
    if (!project || !configuration)
        return false;
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(configuration->GetTemplateName());
    if (!kind)
    {
        AskUser(wxString::Format(_("Sorry, could not find template for %s."),
                                 configuration->GetTemplateName()),
                _("Makefile Generation"), wxOK | wxICON_EXCLAMATION, TopWindow());
        return false;
    }
    const wxString path =
        project->GetFullPath(kind->GetExpandedProperty(configuration, wxT("Project makefile")));
    // One makefile serves all enabled configurations with the same template and path. If Debug and
    // Release both expand to "app.mak", the list holds both and the file is written once. The list
    // stays filled when writing fails, so callers can see which configurations were meant.
    FindConfiguration(project, written, configuration->GetTemplateName(), true, path, kind);
    if (written.empty() || !wbConfigDataTemplate::AnyMakefileGenerationEnabled(written) ||
        !kind->GenerateMakefile(project, written, path))
        return false;
    // The flags are cleared only once the file is written, so after a failure the configurations
    // still count as changed.
    for (wbConfigDataDocument* each : written)
        each->SetDirty(false);
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    // The makefile is listed under Sources without being opened. The last argument skips a title
    // already there, so generating again adds no second entry.
    if (data && data->m_sourcesFolder)
        AddSourceFileDocument(project, path, data->m_sourcesFolder, false, true);
    return true;
}

bool wbDialogModule::GenerateCurrentMakefile()
{
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    if (!project)
        return false;
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    wbConfigDataDocument* configuration =
        data && !data->m_configuration.empty() ? FindConfigDataDocument(project, data->m_configuration)
                                               : nullptr;
    if (!configuration)
    {
        ShowNoConfigurationMessage(_("Makefile Generation"));
        return false;
    }
    wbConfigDataDocuments written;
    const bool done = GenerateProjectMakefile(project, configuration, written);
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(configuration->GetTemplateName());
    // GenerateProjectMakefile does not hand back the path, so it is expanded again in the same way
    // for the message.
    const wxString path =
        kind ? project->GetFullPath(kind->GetExpandedProperty(configuration, wxT("Project makefile"))) : wxString();
    if (done)
        TellOutput(wxString::Format(_("Makefile for configuration %s written: %s"), configuration->GetTitle(), path));
    else
        TellOutput(wxString::Format(_("No makefile was written for configuration %s%s."), configuration->GetTitle(),
                                    written.empty() || !wbConfigDataTemplate::AnyMakefileGenerationEnabled(written)
                                        ? _(" (makefile generation is off for it)")
                                        : wxString()));
    return done;
}

void wbDialogModule::OnAnalyzeProject(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager || !manager->GetCurrentProject())
        return;
    wbProcessRunner* runner = wbGetProcessRunner();
    // The Analysis page is brought up before the check runs. TellOutput switches to the Output
    // page afterwards, so that is the page the user ends on.
    if (runner && runner->GetOutputWindow())
        runner->ShowOutputWindow(true, wbOutputWindow::PAGE_ANALYSIS);
    wbIntegrityChecker& checker = wbGetIntegrityChecker();
    checker.Analyze();
    // The Output page says what was done; the Analysis page lists it.
    TellOutput(wxString::Format(_("Analyzed project %s: %zu possible problems listed on the Analysis page."),
                                manager->GetCurrentProject()->GetName(), checker.CountShownFindings()));
}

bool wbDialogModule::GenerateAllMakefiles(pmProject* project)
{
    if (!project)
        return false;
    wbConfigDataDocuments work;
    GetConfigDataDocuments(project, work);
    bool allWritten = true;
    // Each round takes the first configuration left and drops all those its makefile covered, so a
    // shared makefile is written once. A failure is remembered, but the remaining makefiles are
    // still tried.
    while (!work.empty())
    {
        wbConfigDataDocument* first = work.front();
        wbConfigDataDocuments written;
        // A configuration that does not ask for a makefile is no failure.
        if (!GenerateProjectMakefile(project, first, written) && first->IsMakefileGenerationEnabled())
            allWritten = false;
        // A configuration with generation off, or without a template, is missing from the list. It
        // has to be added, or it would stay at the front of the work list and the loop would not
        // end.
        if (std::find(written.begin(), written.end(), first) == written.end())
            written.push_back(first);
        for (wbConfigDataDocument* done : written)
            work.erase(std::remove(work.begin(), work.end(), done), work.end());
    }
    return allWritten;
}

bool wbDialogModule::UpdateIDEProjects(pmProject* project)
{
    if (!project)
        return true;
    static const wxString kVCProject = wxT("VC++ Project");
    wbConfigDataDocuments enabled;
    if (!FindConfiguration(project, enabled, kVCProject, true, wxString(), nullptr))
        return false;
    // One changed configuration is enough to write all the project files again; with none changed
    // there is nothing to do, which counts as success.
    if (std::none_of(enabled.begin(), enabled.end(),
                     [](wbConfigDataDocument* each) { return each->IsDirty(); }))
        return true;
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(kVCProject);
    wxArrayString handled;
    for (wbConfigDataDocument* configuration : enabled)
    {
        const wxString makefile =
            kind ? kind->GetExpandedProperty(configuration, wxT("Project makefile")) : wxString();
        // Configurations that share a makefile were all written when the first of them came up, so
        // the others are passed over.
        if (handled.Index(makefile) != wxNOT_FOUND)
            continue;
        handled.Add(makefile);
        // This takes in the configurations with generation off too, whose flags
        // GenerateProjectMakefile would not clear. The test for changes was made before the loop,
        // so clearing here does not keep the remaining project files from being written.
        wbConfigDataDocuments sameKind;
        FindConfiguration(project, sameKind, kVCProject, false, wxString(), nullptr);
        for (wbConfigDataDocument* each : sameKind)
            each->SetDirty(false);
        wbConfigDataDocuments written;
        GenerateProjectMakefile(project, configuration, written);
    }
    return true;
}

void wbDialogModule::RunAfterSaveGeneration(pmProject* project)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return;
    // The order counts. The XRC file is exported first, the user's commands can then work on it,
    // and the archive and the C++ source are made last from what lies on disk.
    if (!data->m_xrcFilename.empty())
        ExportXRC(project->GetRootDocument(), project->GetFullPath(data->m_xrcFilename));
    RunProjectCommands(project, wxT("after-project-save"));
    BuildResourceArchive(project, false);
    CompileXRCToSource(project, false);
}

void wbDialogModule::UpdateIDEProjectsAfterSave(pmProject* project)
{
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* current = manager ? manager->GetCurrentProject() : nullptr;
    wbDialogModuleClientData* data = FindDialogModuleClientData(current);
    wbConfigDataDocument* configuration =
        data && !data->m_configuration.empty() ? FindConfigDataDocument(current, data->m_configuration)
                                               : nullptr;
    // With a configuration of another kind selected nothing is written, and the changed VC++
    // configurations keep their flags for a later update.
    if (configuration && configuration->GetTemplateName() == wxT("VC++ Project"))
        UpdateIDEProjects(project);
}

bool wbDialogModule::RegenerateAllCode(int flags)
{
    bool overwrite = (flags & wbREGENERATE_OVERWRITE) != 0;
    if (flags & wbREGENERATE_ASK_FIRST)
    {
        bool merge = true;
        if (AskRegenerationMode(TopWindow(), merge) != wxID_OK)
            return false;
        // The user's answer replaces the overwrite flag the caller passed. Merging goes ahead at
        // once, while overwriting needs a second confirmation because hand-written changes would
        // be lost.
        overwrite = !merge;
        if (overwrite &&
            AskUser(_("Really overwrite the source code for all elements? You will lose any changes "
                      "you have made to them."),
                    _("Regenerate source"), wxOK | wxCANCEL | wxICON_QUESTION, TopWindow()) != wxOK)
            return false;
    }
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager)
        return false;
    std::vector<pmProject*> projects;
    if (flags & wbREGENERATE_ALL_PROJECTS)
        projects = manager->GetProjects();
    else if (manager->GetCurrentProject())
        projects.push_back(manager->GetCurrentProject());
    // Only the flags about files are passed on; asking, makefiles and the choice of projects are
    // dealt with here. Overwriting is added from the local value, since the question may have
    // changed it.
    const int fileFlags = (flags & (wbREGENERATE_CODE | wbREGENERATE_ELEMENT_XRC |
                                    wbREGENERATE_PROJECT_XRC)) |
                          (overwrite ? wbREGENERATE_OVERWRITE : 0);
    bool allWritten = true;
    for (pmProject* project : projects)
    {
        // A project without designer data has nothing to regenerate and does not count as a
        // failure.
        if (!FindDialogModuleClientData(project))
            continue;
        wxString error;
        {
            // The busy cursor ends with this block, before the makefiles, which can bring up a
            // message of their own when a template is not found.
            wxBusyCursor busy;
            if (!wbRegenerateProjectFiles(project, fileFlags, error))
            {
                allWritten = false;
                // The text goes in as an argument and not as the format, so a percent sign in a
                // file name is printed as it stands.
                wxLogError(wxT("%s"), error);
            }
        }
        if ((flags & wbREGENERATE_MAKEFILES) && !GenerateAllMakefiles(project))
            allWritten = false;
    }
    return allWritten;
}

void wbDialogModule::OnRegenerateAll(wxCommandEvent&)
{
    // The overwrite flag is left out because the question decides it, and without the flag for all
    // projects only the current one is regenerated.
    RegenerateAllCode(wbREGENERATE_CODE | wbREGENERATE_ELEMENT_XRC | wbREGENERATE_PROJECT_XRC |
                      wbREGENERATE_MAKEFILES | wbREGENERATE_ASK_FIRST);
}

void wbDialogModule::OnGenerateMakefile(wxCommandEvent&)
{
    GenerateCurrentMakefile();
}

void wbAddGeneratedSourceFiles(pmProject* project, wxArrayString& files)
{
    const wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return;
    AddResourceImplementationFile(files, data, project->GetDataFolder(), false);
    wxArrayString xrcFiles;
    // These are the conditions under which CompileXRCToSource writes its file. With no XRC file on
    // disk it writes none, so the name is not listed either and a build is not given a source that
    // was never made.
    if (data->m_useGeneratedXrcCpp && !data->m_resourceXrcCpp.empty() &&
        CollectXRCFiles(project, xrcFiles) && !xrcFiles.empty())
        files.Add(GetProjectFilename(wbXRC_SOURCE_FILE, data, project->GetDataFolder(), false));
}

/*
 * Connects the design module to the application and to the life of a project. Many methods only
 * pass a request to another module looked up at call time, and do nothing or answer false or null
 * when it is missing. For a project, CreateProjectData attaches the design data, ReadProjectData
 * and WriteProjectData move its values, AfterProjectLoad resolves unreadable elements, links the
 * designs and runs the custom commands, and OnProjectClosed resets what was kept for it.
 * FindDialogModuleClientData looks up that data for a given project, while
 * GetDialogModuleClientData falls back on the selection's project.
 */
#include "app/dialogmodule.h"
#include "app/buildandrun/codemodule.h"
#include "app/commands/elementcommandmodule.h"
#include "app/commands/panemodule.h"
#include "app/importers/importexportmodule.h"
#include "app/designlink.h"
#include "app/setup/setupwizard.h"
#include "app/analysis/integritychecker.h"
#include "codegen/projectgeneration.h"
#include "codegen/projectsymbols.h"

#include "custom/customcommands.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/variant.h>

#include "app/buildandrun/configchoice.h"
#include "app/project/projectfolders.h"
#include "base/files/autosave.h"
#include "base/services.h"
#include "base/ui/messages.h"
#include "codegen/xrcexporter.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/variantarray.h"
#include "model/filetargets.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogModule, pmModule);

wbDialogModule* wbDialogModule::Find()
{
    // Looked up anew at each call and null while the module is not registered, so callers have to
    // test the result.
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbDialogModule)), wbDialogModule);
}

namespace
{
pmProject* ProjectOrCurrent(pmProject* project)
{
    // With a project given the manager stays null and the next line returns that project. Without
    // one the result is the current project, or null when there is no manager.
    pmProjectManager* manager = project ? nullptr : pmGetProjectManager();
    return manager ? manager->GetCurrentProject() : project;
}
}  // namespace

wxString wbDialogModule::GetResourceArchiveFilename(pmProject* project, bool absolute)
{
    // The leading :: picks the free function of the same name; without it this method would call
    // itself. The same holds for the next two methods.
    return ::GetResourceArchiveFilename(ProjectOrCurrent(project), absolute);
}

wxString wbDialogModule::GetGlobalXRCFilename(pmProject* project, bool absolute)
{
    return ::GetGlobalXRCFilename(ProjectOrCurrent(project), absolute);
}

wxString wbDialogModule::GetXRCSourceFilename(pmProject* project, bool absolute)
{
    return ::GetXRCSourceFilename(ProjectOrCurrent(project), absolute);
}

bool wbHasDesignModule()
{
    return wbDialogModule::Find() != nullptr;
}

void wbSetDesignModuleModes(bool smallDisplay, bool unattended)
{
    if (wbDialogModule* module = wbDialogModule::Find())
    {
        // The modes are kept in the module itself, so a call made before it is registered has no
        // lasting effect.
        module->SetSmallDisplay(smallDisplay);
        module->SetUnattended(unattended);
    }
}

void wbNotifyDesignFileSaved(pmDocument* origin)
{
    // The notice goes through the code module, so it is that module's registration that counts
    // here, not this one's.
    if (wbCodeModule* code = wbCodeModule::Find())
        code->NotifyFileSaved(origin, wxEmptyString, false);
}

wbEditorWindowSettings* wbGetDesignWindowSettings()
{
    wbDialogModule* module = wbDialogModule::Find();
    // The pointer leads into the module, which keeps owning the settings: do not delete it or use
    // it after the module is gone.
    return module ? &module->GetWindowSettings() : nullptr;
}

bool wbRunSetupWizardForDesign(wxWindow* parent)
{
    return RunSetupWizard(wbDialogModule::Find(), parent);
}

bool wbDialogModule::GoToErrorLocation(const wxString& line, pmProject* project,
                                       const wxString& configurationName)
{
    wbCodeModule* code = wbCodeModule::Find();
    return code && code->GoToErrorLocation(line, project, configurationName);
}

wbProxy* wbDialogModule::CreateElementOfKind(int kindId, pmDocument* parent)
{
    wbElementCommandModule* elements = wbElementCommandModule::Find();
    return elements ? elements->CreateElementOfKind(kindId, parent) : nullptr;
}

wbProxy* wbDialogModule::AddElement(int kindId, int mode, bool markAsNew)
{
    wbElementCommandModule* elements = wbElementCommandModule::Find();
    return elements ? elements->AddElement(kindId, mode, markAsNew) : nullptr;
}

void wbDialogModule::NewElementDocument(int kindId)
{
    if (wbElementCommandModule* elements = wbElementCommandModule::Find())
        elements->NewElementDocument(kindId);
}

void wbDialogModule::NewApplicationElement()
{
    if (wbElementCommandModule* elements = wbElementCommandModule::Find())
        elements->NewApplicationElement();
}

void wbDialogModule::ReplaceElement()
{
    if (wbElementCommandModule* elements = wbElementCommandModule::Find())
        elements->ReplaceElement();
}

wbDialogDocument* wbDialogModule::GetTargetElementDocument()
{
    return wbElementCommandModule::GetTargetElementDocument();
}

void wbDialogModule::ShowProjectOutline(bool show)
{
    if (wbPaneModule* panes = wbPaneModule::Find())
        panes->ShowProjectOutline(show);
}

void wbDialogModule::ShowOutputWindow(bool show, int page)
{
    if (wbPaneModule* panes = wbPaneModule::Find())
        panes->ShowOutputWindow(show, page);
}

wxString wbDialogModule::GetFocusedPaneName(wxWindow* focus)
{
    return wbPaneModule::GetFocusedPaneName(focus);
}

void wbDialogModule::ShowPaneSwitcher()
{
    if (wbPaneModule* panes = wbPaneModule::Find())
        panes->ShowPaneSwitcher();
}

bool wbDialogModule::LoadSettings(wxConfigBase& config)
{
    // m_smallDisplay takes part in loading but not in saving, so the mode has to be set before the
    // settings are loaded to have a say in them.
    return wbLoadEditorWindowSettings(config, m_windowSettings, m_smallDisplay);
}

bool wbDialogModule::SaveSettings(wxConfigBase& config)
{
    return wbSaveEditorWindowSettings(config, m_windowSettings);
}

bool wbDialogModule::ExportXRC(pmDocument* document, const wxString& filename)
{
    wbImportExportModule* transfer = wbImportExportModule::Find();
    return transfer && transfer->ExportXRC(document, filename);
}

bool wbDialogModule::ImportXRC()
{
    wbImportExportModule* transfer = wbImportExportModule::Find();
    return transfer && transfer->ImportXRC();
}

bool wbDialogModule::ImportRC()
{
    wbImportExportModule* transfer = wbImportExportModule::Find();
    return transfer && transfer->ImportRC();
}

bool wbDialogModule::ImportImages()
{
    wbImportExportModule* transfer = wbImportExportModule::Find();
    return transfer && transfer->ImportImages();
}

pmDocument* wbDialogModule::ImportDroppedFile(const wxString& path, pmProject* project)
{
    wbImportExportModule* transfer = wbImportExportModule::Find();
    return transfer ? transfer->ImportDroppedFile(path, project) : nullptr;
}

bool wbDialogModule::AfterProjectSave(pmProject* project, const wxString& filename)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    pmProjectManager* manager = pmGetProjectManager();
    wxConfigBase* config = manager ? manager->GetConfig() : nullptr;
    // A save made while m_autoSaving is set must leave the autosave record and its copy in place;
    // only an ordinary save makes them superfluous.
    if (data && data->m_autoSaving)
        return true;
    if (!config)
        return true;
    wxAutoSaveManager records;
    wxString copy = wxAutoSaveManager::MakeAutoSaveFilename(filename);
    // The record goes whether or not a copy exists. The copy is looked for first, since a project
    // that was never autosaved has none.
    records.RemoveRecord(wbAUTOSAVE_GROUP, *config, filename);
    if (wxFileName::FileExists(copy))
        wxRemoveFile(copy);
    return true;
}

bool wbDialogModule::CreateProjectData(pmProject* project)
{
    // The fresh data has to be attached before values are read or written: ReadProjectData and
    // WriteProjectData both answer false for a project without it.
    wbAttachProjectDesignData(project, new wbDialogModuleClientData);
    return true;
}

bool wbDialogModule::OnProjectCreated(pmProject* project, const wxString& filename)
{
    CreateProjectFolders(project);
    return true;
}

bool wbDialogModule::CreateDefaultDocuments(pmProject* project, const wxString& filename)
{
    // A project without its folders is refused before any analysis is started.
    if (!FindProjectFolders(project))
        return false;
    // The loaded project is analysed once its designs' folder is known; it
    // is not the current project yet (none may be, or another one). A batch
    // run shows no findings: it does not look for any.
    if (!m_unattended)
        wbGetIntegrityChecker().AutoAnalyze(project);
    return true;
}

bool wbDialogModule::WriteProjectData(pmProject* project, pmVariantArray& values)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return false;
    // AppendValues fills a std::vector, while the project takes a pmVariantArray, so the values
    // are gathered first and then added in the same order.
    std::vector<wxVariant> own;
    data->AppendValues(own);
    for (const wxVariant& value : own)
        values.Add(value);
    return true;
}

bool wbDialogModule::ReadProjectData(pmProject* project, const wxVariant& value)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    return data && data->ReadValue(value);
}

wbDialogModuleClientData* FindDialogModuleClientData(pmProject* project)
{
    return wbFindProjectDesignData(project);
}

wbDialogModuleClientData* GetDialogModuleClientData(pmProject* project)
{
    // The fallback is the project of the selected object, not the current project. Callers that
    // mean the current one have to pass it, as wbGetProjectTextFileSettings does.
    if (!project)
    {
        pmProjectManager* manager = pmGetProjectManager();
        pmDocument* selected = manager ? manager->GetSelectedObject(2) : nullptr;
        project = selected ? selected->GetProject() : nullptr;
    }
    return FindDialogModuleClientData(project);
}

bool wbGetProjectTextFileSettings(pmProject* project, wbTextFileSettings& settings)
{
    pmProjectManager* manager = pmGetProjectManager();
    // Here the fallback is the current project, whatever is selected. If there is none, the lookup
    // is still made with a null project.
    if (!project && manager)
        project = manager->GetCurrentProject();
    return wbGetTextFileSettings(FindDialogModuleClientData(project), settings);
}

// --- element documents this version cannot read -----------------------------

namespace
{
// A copy of the project file beside it that no save overwrites
// ("name-backup.fwp", "name-backup2.fwp", ...); empty when none was made.
wxString KeepCopyOfProjectFile(const wxString& filename)
{
    wxFileName original(filename);
    wxFileName copy(original);
    // The plain "-backup" is tried for n = 1, then "-backup2" up to "-backup999". When all are
    // taken the result is empty, which the caller treats like a failed copy.
    for (int n = 1; n < 1000; ++n)
    {
        copy.SetName(original.GetName() + (n == 1 ? wxString(wxT("-backup"))
                                                  : wxString::Format(wxT("-backup%d"), n)));
        if (copy.FileExists())
            continue;
        // Silences the library's own message, because the caller tells the user about a failure.
        // Only the first free name is tried: if copying to it fails, no further number is used.
        wxLogNull quiet;
        return wxCopyFile(filename, copy.GetFullPath(), false) ? copy.GetFullPath() : wxString();
    }
    return wxString();
}
}  // namespace

bool wbDialogModule::AllElementDocumentsResolved(pmProject* project, pmDocument* document,
                                                 wxArrayString* problems)
{
    return wbAllElementDocumentsResolved(project, document, problems);
}

void wbDialogModule::DeleteUnresolvedElementDocuments(pmProject* project, pmDocument* document)
{
    // The search is made once, before the first document is destroyed, so it does not run over a
    // tree that is losing documents.
    for (wbDialogDocument* unresolved : wbFindUnresolvedElementDocuments(project, document))
        unresolved->DestroyDocument(pmDESTROY_DOCUMENT);
}

void RunProjectCommands(pmProject* project, const wxString& eventName, const wxString& file)
{
    wbCustomCommandContext context;
    context.m_eventName = eventName;
    context.m_file = file;
    wbCustomCommandDefinitions::FillProjectVariables(project, context);
    wbGetLibraryServices().RunCustomCommands(context);
}

bool wbDialogModule::OnWriteToReadOnlyFile(pmProject* project, const wxString& filename)
{
    // What the custom commands did is not looked at; the answer is true in any case.
    RunProjectCommands(project, wbCUSTOM_EVENT_WRITE_TO_READONLY, filename);
    return true;
}

bool wbDialogModule::OnProjectClosed(pmProject* project)
{
    // A close attempt ends either here or in OnProjectCloseCancelled, and both have to restore the
    // automatic check.
    RestoreIntegrityAutoCheck();
    // The choice is filled again for whatever is current next.
    if (project == m_choiceProject)
    {
        // Dropped so that the pointer does not outlive its project. Closing a project other than
        // the one the choice was filled for leaves it alone.
        m_choiceProject = nullptr;
        m_choiceFilled = false;
    }
    return true;
}

void wbDialogModule::OnProjectCloseCancelled(pmProject*)
{
    RestoreIntegrityAutoCheck();
}

bool wbDialogModule::AfterProjectLoad(pmProject* project, const wxString& filename)
{
    if (!project)
        return true;
    // Findings of a previously opened project must not be shown for this one.
    wbGetIntegrityChecker().ClearErrors();
    // Identifiers defined in the user's own headers keep their values.
    LoadExternalSymbols(FindDialogModuleClientData(project), project->GetDataFolder());
    // The configurations root is made when the first configuration is
    // added, so that a project opened and saved stays as it was.
    UpdateConfigurationChoice(project);
    m_choiceProject = project;
    m_choiceFilled = true;
    // Comes before linking, because it may delete documents that linking would otherwise visit.
    // When it answers false the load stops here: no linking, no clearing of leftovers and no
    // custom commands.
    if (!ResolveElementDocuments(project, filename))
        return false;
    if (pmDocument* root = project->GetRootDocument())
        LinkElementDocuments(root);
    // What a killed run left beside the project's files goes once it is
    // known where they all lie.
    wbRemoveProjectLeftovers(project);
    // Runs last, so that the commands meet a project whose elements are resolved and linked.
    RunProjectCommands(project, wbCUSTOM_EVENT_AFTER_PROJECT_LOAD);
    return true;
}

// Every design read from the file gets its undo history, as a new design
// does when it is made: without one a change of the design could not be
// undone, and the editor would refuse to record it.
void wbDialogModule::LinkElementDocuments(pmDocument* document)
{
    if (!document)
        return;
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    // Only the topmost document of a design gets a history. One whose parent is an element
    // document too belongs to that parent's design and is passed over.
    if (elementDocument && !wxDynamicCast(document->GetParent(), wbDialogDocument))
        elementDocument->InitialiseDocument();
    // Stays null for folders and other documents without an element; their children are then only
    // walked through, not attached to anything.
    wbProxy* element = elementDocument ? elementDocument->GetElement() : nullptr;
    for (pmDocument* child : document->GetChildren())
    {
        auto* childDocument = wxDynamicCast(child, wbDialogDocument);
        wbProxy* childElement = childDocument ? childDocument->GetElement() : nullptr;
        // The reader usually hands over whole trees; only a stray element
        // is attached here, so no element is added twice.
        if (element && childElement && !childElement->GetParent() && childElement != element)
            element->AddChild(childElement);
        LinkElementDocuments(child);
    }
}

bool wbDialogModule::ResolveElementDocuments(pmProject* project, const wxString& filename)
{
    // Nobody is asked in an unattended run: the documents stay as they
    // came, and regeneration reports them and fails.
    if (m_unattended || AllElementDocumentsResolved(project, nullptr))
        return true;
    // The parent window for the messages below; it stays null when there is no application object.
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // Anything but OK, closing the box included, cancels the opening, and nothing has been changed
    // by then.
    if (AskUser(_("Sorry, this project cannot be opened as-is; it may contain elements\n"
                  "created with a different version of Formwrighter.\n"
                  "Do you wish to delete the unrecognised elements (OK), or cancel the "
                  "project open operation (Cancel)?"),
                _("Formwrighter Project Problem"), wxOK | wxCANCEL | wxICON_QUESTION,
                top) != wxOK)
        return false;
    // The file still holds what this version could not read; a later
    // version may, so it is kept before anything is deleted.
    const wxString copy = KeepCopyOfProjectFile(filename);
    // Without a copy the deletion must not happen, since the next save would lose the unread
    // elements for good. Answering false makes AfterProjectLoad fail.
    if (copy.empty())
    {
        AskUser(wxString::Format(_("Could not keep a copy of %s, so nothing was deleted."),
                                 filename),
                _("Formwrighter Project Problem"), wxOK | wxICON_ERROR, top);
        return false;
    }
    DeleteUnresolvedElementDocuments(project, nullptr);
    // So far the elements are gone only in memory and the file still holds them, so the project
    // has to count as changed.
    project->SetModified(true);
    AskUser(wxString::Format(_("The unrecognised elements were deleted. The project file as it "
                               "was is kept as %s."),
                             copy),
            _("Formwrighter Project Problem"), wxOK | wxICON_INFORMATION, top);
    return true;
}

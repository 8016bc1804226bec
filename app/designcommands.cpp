// The design module's menu commands and the states of their menu items.
#include "app/dialogmodule.h"

#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/event.h>
#include <wx/treectrl.h>

#include "app/outputwindow.h"
#include "app/processes.h"
#include "base/files/documents.h"
#include "editor/dialogview.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/view.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

namespace
{
const char* const kShowSizersKey = "General/ShowSizers";
// The kind a pasted image becomes; registered by the image documents.
const char* const kImageDocumentClass = "pmImageNoteDocument";

// Answers null when there is no project manager, so callers can use one null test for that and for
// a missing selection.
pmDocument* Selection(int kind = 0)
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetSelectedObject(kind) : nullptr;
}

bool HasCurrentProject()
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager && manager->GetCurrentProject();
}

wbProcessRunner* Runner()
{
    return wbGetProcessRunner();
}

bool ProcessRuns()
{
    // True also guarantees that Runner() is not null, which OnStopCurrentTask relies on.
    return Runner() && Runner()->GetCurrentProcess();
}

bool OutputWindowShown()
{
    wbOutputWindow* output = Runner() ? Runner()->GetOutputWindow() : nullptr;
    return output && output->IsShownOnScreen();
}

bool ReadShowSizers()
{
    // Without a manager sizers count as shown, the same value that is handed to GetConfigBool as
    // its second argument.
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetConfigBool(kShowSizersKey, true) : true;
}

// Whether the folder is the document or one of its ancestors.
bool LiesIn(pmDocument* document, pmDocument* folder)
{
    // Walks up from the document itself, so a folder lies in itself. A null folder ends the loop
    // at once and contains nothing.
    for (pmDocument* d = document; d && folder; d = d->GetParent())
        if (d == folder)
            return true;
    return false;
}

// The selection lies in one of the designer's folders of its project.
bool SelectionInFolder(pmDocument* wbDialogModuleClientData::*folder)
{
    // The folder is passed as a pointer to a member, so one test serves different folder fields of
    // the client data. It is looked up in the selected document's own project, which need not be
    // the current one.
    pmDocument* selected = Selection();
    wbDialogModuleClientData* data =
        selected ? FindDialogModuleClientData(selected->GetProject()) : nullptr;
    return data && LiesIn(selected, data->*folder);
}

wbDialogDocument* ElementDocument(pmDocument* document)
{
    // wxDynamicCast answers null for a null document as well, so callers can pass a selection
    // without testing it first.
    return wxDynamicCast(document, wbDialogDocument);
}

// Every document of the open projects that a view shows, in tree order.
void CollectShown(pmDocument* document, std::vector<pmDocument*>& shown)
{
    if (!document)
        return;
    // A document's view may be showing a different document at the moment, so the view has to
    // point back to this one before it counts.
    if (document->GetView() && document->GetView()->GetDocument() == document)
        shown.push_back(document);
    // Children are visited even when their parent is not shown, so an open design below a folder
    // is still found.
    for (pmDocument* child : document->GetChildren())
        CollectShown(child, shown);
}

std::vector<pmDocument*> ShownDocuments()
{
    std::vector<pmDocument*> shown;
    if (pmProjectManager* manager = pmGetProjectManager())
        for (pmProject* project : manager->GetProjects())
            CollectShown(project->GetRootDocument(), shown);
    return shown;
}
}  // namespace

void wbDialogModule::OnDocumentProperties(wxCommandEvent&)
{
    pmDocument* selected = Selection();
    pmView* view = selected ? selected->GetView() : nullptr;
    // The manager needs no test of its own here: without one Selection() would have been null and
    // there would be no view.
    if (view && view->HasProperties())
        view->ShowProperties(pmGetProjectManager()->GetCurrentFrame());
}

void wbDialogModule::OnUpdateDocumentProperties(wxUpdateUIEvent& event)
{
    pmDocument* selected = Selection();
    event.Enable(selected && selected->GetView() && selected->GetView()->HasProperties());
}

void wbDialogModule::OnUpdatePasteNewImage(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = pmGetProjectManager();
    // The class is looked up by name, so this code needs no header of the image documents. If the
    // class or its template is not registered, the command is simply disabled.
    wxClassInfo* imageClass = wxClassInfo::FindClass(kImageDocumentClass);
    pmDocumentTemplate* images =
        manager && imageClass ? manager->FindTemplateByClass(imageClass) : nullptr;
    event.Enable(HasCurrentProject() && images && images->CanCreateFromClipboard());
}

void wbDialogModule::OnUpdateToggleProjectOutline(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = pmGetProjectManager();
    wxTreeCtrl* tree = manager ? manager->GetProjectTree() : nullptr;
    event.Check(tree && tree->IsShownOnScreen());
}

void wbDialogModule::OnUpdateToggleOutputWindow(wxUpdateUIEvent& event)
{
    event.Check(OutputWindowShown());
}

void wbDialogModule::OnToggleShowSizers(wxCommandEvent&)
{
    // The new state is the opposite of the stored one, not of the menu item's check mark, which
    // OnUpdateToggleShowSizers sets from the same setting.
    const bool show = !ReadShowSizers();
    pmProjectManager* manager = pmGetProjectManager();
    // Written before the surfaces are refreshed, because they are drawn by the stored setting.
    if (wxConfigBase* config = manager ? manager->GetConfig() : nullptr)
        config->Write(kShowSizersKey, show);
    // The design surfaces draw their sizers as the setting says.
    for (pmDocument* document : ShownDocuments())
        if (ElementDocument(document) && document->GetView()->GetViewWindow())
            document->GetView()->GetViewWindow()->Refresh();
}

void wbDialogModule::OnUpdateToggleShowSizers(wxUpdateUIEvent& event)
{
    event.Check(ReadShowSizers());
}

void wbDialogModule::OnUpdatePlatformCombo(wxUpdateUIEvent& event)
{
    event.Enable(ElementDocument(Selection(1)) != nullptr);
}

void wbDialogModule::OnPlatformSelected(wxCommandEvent& event)
{
    // The box's text: a typed value as well as a chosen entry.
    auto* box = wxDynamicCast(event.GetEventObject(), wxComboBox);
    const wxString platform = box ? box->GetValue() : event.GetString();
    wbDialogModuleClientData* data = GetDialogModuleClientData();
    if (!data)
        return;
    // Stored before the rebuild, and also when no design is selected; only missing client data
    // stops it.
    data->m_currentPlatform = platform;
    // Activation writing the box itself has built the surface already.
    wbDialogDocument* document = ElementDocument(Selection(1));
    auto* view = document ? wxDynamicCast(document->GetView(), wbDialogView) : nullptr;
    // The view has to be showing this very document, or the surface of another design would be
    // rebuilt.
    if (view && view->GetDocument() == document && !view->IsUpdatingPlatformChoice())
        view->RebuildDesignSurface();
}

void wbDialogModule::OnTestWindow(wxCommandEvent&)
{
    if (wbDialogDocument* document = ElementDocument(Selection(1)))
        document->RunPreview();
}

void wbDialogModule::OnUpdateNeedsIdleProject(wxUpdateUIEvent& event)
{
    event.Enable(HasCurrentProject() && !ProcessRuns());
}

void wbDialogModule::OnUpdateNeedsProject(wxUpdateUIEvent& event)
{
    event.Enable(HasCurrentProject());
}

void wbDialogModule::OnStopCurrentTask(wxCommandEvent&)
{
    if (ProcessRuns())
        Runner()->StopProcess(false);
}

void wbDialogModule::OnUpdateStopCurrentTask(wxUpdateUIEvent& event)
{
    event.Enable(HasCurrentProject() && ProcessRuns());
}

void wbDialogModule::OnUpdateGoToSourceLine(wxUpdateUIEvent& event)
{
    // Needs a shown output window and a command id other than 0, besides a current project.
    // Runner() is tested before it is used.
    event.Enable(HasCurrentProject() && Runner() && Runner()->GetCommandId() != 0 &&
                 OutputWindowShown());
}

void wbDialogModule::OnUpdateNeedsOwnClassElement(wxUpdateUIEvent& event)
{
    wbDialogDocument* document = ElementDocument(Selection());
    event.Enable(document && document->GetElement() && document->GetElement()->HasOwnClass());
}

void wbDialogModule::OnUpdateAddSourceFiles(wxUpdateUIEvent& event)
{
    event.Enable(SelectionInFolder(&wbDialogModuleClientData::m_sourcesFolder));
}

void wbDialogModule::OnUpdateAddImageFiles(wxUpdateUIEvent& event)
{
    event.Enable(SelectionInFolder(&wbDialogModuleClientData::m_imagesFolder));
}

void wbDialogModule::OnSupport(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    // No slash is added between the two parts, so the configured address has to end in one.
    if (manager && !manager->GetWebSiteURL().empty())
        ShellOpenDocument(manager->GetWebSiteURL() + wxT("support/"));
}

bool wbDialogModule::NotifyFileSaved(pmDocument* origin, const wxString& filename, bool flag)
{
    // Each element checks the files of its own code pages, so the saved
    // file's name needs no comparing here.
    for (pmDocument* document : ShownDocuments())
    {
        // The origin made the change itself and is not asked to check for it. With a null origin
        // every shown element document is checked.
        if (document == origin)
            continue;
        wbDialogDocument* element = ElementDocument(document);
        if (element && element->GetElement())
            element->GetElement()->CheckForModifiedFiles(false);
    }
    return true;
}

// The commands on documents: new and deleted documents, notes and folders,
// refreshing a design's view, choosing an element from a list; and the
// design module's project hooks that may stop a load or a close.
#include "app/dialogmodule.h"
#include "app/currentmanager.h"
#include "app/commands/documentcommandmodule.h"
#include "app/commands/elementcommandmodule.h"
#include "app/designlink.h"
#include "app/analysis/integritychecker.h"

#include <wx/app.h>
#include <wx/intl.h>

#include "app/appmenuids.h"
#include "app/commands/elementcommands.h"
#include "app/buildandrun/processes.h"
#include "custom/customcommands.h"
#include "editor/dialogview.h"
#include "editor/editorservices.h"
#include "editor/elementpropertyeditor.h"
#include "framework/commandids.h"
#include "framework/document.h"
#include "framework/folderdocument.h"
#include "framework/frame.h"
#include "framework/notes/notedocuments.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/view.h"
#include "model/dialogdocument.h"
#include "model/newelement.h"

namespace
{
// The top-level element document of the selected child element's document,
// when the selection is such a document; null for any other selection.
wbDialogDocument* TopOfSelectedChildElement(pmDocument*& selected)
{
    selected = pmGetManagerSelection(2);
    if (!wxDynamicCast(selected, wbDialogControlDocument))
        return nullptr;
    return wbAsElementDocument(selected->GetTopLevelDocument());
}

// The document of the current view of the frame the user works in (the
// one the framework's document commands act on), when it is a whole design.
wbDialogDocument* CurrentViewDesign()
{
    pmProjectManager* manager = pmGetProjectManager();
    wxWindow* focus = wxWindow::FindFocus();
    auto* frame = wxDynamicCast(focus ? wxGetTopLevelParent(focus) : nullptr, pmFrame);
    if (!frame && manager)
        frame = manager->GetMainFrame();
    pmView* view = frame ? frame->GetCurrentView() : nullptr;
    pmDocument* document = view ? view->GetDocument() : nullptr;
    return wxDynamicCast(document, wbDialogControlDocument) ? nullptr : wbAsElementDocument(document);
}

void NewDocumentOfClass(wxClassInfo* documentClass)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager || !manager->FindTopLevelFrame())
        return;
    // A note or folder belongs to the project, not to a design: with a
    // design or one of its elements selected it goes beside the design, in
    // the design's folder, where the project file keeps it apart from the
    // design's elements.
    pmDocument* selected = pmGetManagerSelection(2);
    pmDocument* design = wbAsElementDocument(selected) ? selected->GetTopLevelDocument() : nullptr;
    if (design && design->GetParent() && manager->CanCreateDocument())
    {
        manager->CreateNewDocumentOfClass(_("Untitled"), documentClass, design->GetParent(), wxEmptyString,
                                          wxEmptyString);
        return;
    }
    manager->NewDocumentOfClass(documentClass, manager->FindTopLevelFrame(), wxEmptyString, false);
}
}  // namespace

void wbDocumentCommandModule::OnNewDocument(wxCommandEvent&)
{
    // An element document made through the dialog holds a dialog.
    wbSetNewElementRequest(wbKIND_DIALOG, false);
    pmProjectManager* manager = pmGetProjectManager();
    if (manager && manager->GetMainFrame())
        manager->ChooseNewDocumentKind(wxGetActiveWindow() ? wxGetActiveWindow() : manager->FindTopLevelFrame(),
                                       wxEmptyString);
}

void wbDocumentCommandModule::OnDeleteDocument(wxCommandEvent& event)
{
    pmDocument* selected = nullptr;
    wbDialogDocument* top = TopOfSelectedChildElement(selected);
    if (!top)
    {
        // A whole design asks its own question as it goes (it cannot be
        // undone): the framework's question before it would make two for
        // one deletion. Notes and folders: the framework's delete.
        pmProjectManager* manager = pmGetProjectManager();
        wbDialogDocument* design = CurrentViewDesign();
        if (!manager || !design)
        {
            event.Skip();
            return;
        }
        if (!design->IsLocked() && manager->CanDeleteDocument(design))
            manager->DeleteDocument(design);
        return;
    }
    if (top->IsLocked())
        return;
    if (auto* view = wxDynamicCast(top->GetView(), wbDialogView))
        view->CommitPropertyEdit();
    // The commit may have changed the tree; the selection is asked again.
    // The element goes only after the question the project tree's Delete
    // asks.
    pmDocument* again = nullptr;
    pmProjectManager* manager = pmGetProjectManager();
    if (TopOfSelectedChildElement(again) == top && again == selected && manager &&
        manager->GetDocumentOperations().ConfirmDocumentDeletion(selected))
        top->DeleteChildDocument(selected);
}

void wbDocumentCommandModule::OnUpdateDeleteDocument(wxUpdateUIEvent& event)
{
    pmDocument* selected = nullptr;
    wbDialogDocument* top = TopOfSelectedChildElement(selected);
    if (!top)
    {
        event.Skip();
        return;
    }
    // A locked design keeps its elements.
    event.Enable(!top->IsLocked() && top->CanModifyDocument(selected));
}

void wbDocumentCommandModule::OnAddTextDocument(wxCommandEvent&)
{
    NewDocumentOfClass(wxCLASSINFO(pmTextNoteDocument));
}

void wbDocumentCommandModule::OnAddFolder(wxCommandEvent&)
{
    NewDocumentOfClass(wxCLASSINFO(pmHTMLFolderDocument));
}

void wbDocumentCommandModule::OnRefreshWindow(wxCommandEvent&)
{
    wbDialogDocument* top = wbAsElementDocument(pmGetManagerSelection(1));
    wbDialogDocument* selected = wbAsElementDocument(pmGetManagerSelection(2));
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    pmDocument* root = project ? project->GetRootDocument() : nullptr;
    if (!top || !root)
        return;
    // The design's view stops being the current one before it goes, so
    // that it is made anew with new live windows.
    manager->OpenDocument(root, true, nullptr);
    manager->CloseView(top, nullptr, false, true, true);
    manager->OpenDocument(top, true, selected != top ? selected : nullptr);
}

void wbDocumentCommandModule::OnUpdateRefreshWindow(wxUpdateUIEvent& event)
{
    event.Enable(wbAsElementDocument(pmGetManagerSelection(2)) != nullptr);
}

void wbElementCommandModule::OnChooseAndAddElement(wxCommandEvent& event)
{
    wbDialogDocument* top = wbAsElementDocument(pmGetManagerSelection(1));
    wbElementKindRequest request;
    request.m_appKind =
        top && !top->m_settings.m_appKind.empty() ? top->m_settings.m_appKind : wxString(wxT("Standard"));
    request.m_caption = _("Add an element");
    request.m_parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    request.m_size = wxSize(400, 300);
    request.m_style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
    request.m_listOption = 3;
    const int kindId = ChooseElementKind(request);
    if (kindId == -1)
        return;
    // The chosen kind is added exactly as its own menu command adds it.
    wxCommandEvent chosen(wxEVT_MENU, kindId);
    chosen.SetEventObject(event.GetEventObject());
    ProcessEvent(chosen);
}

void wbDocumentCommandModule::OnDescribeElement(wxCommandEvent&)
{
    // The flag is kept with the design module's window settings.
    wbEditorWindowSettings* settings = wbGetDesignWindowSettings();
    if (!settings)
        return;
    bool& describe = settings->describeElement;
    describe = !describe;
    wbDialogDocument* selected = wbAsElementDocument(pmGetManagerSelection(2));
    wbDialogDocument* top = wbAsElementDocument(pmGetManagerSelection(1));
    auto* view = top ? wxDynamicCast(top->GetView(), wbDialogView) : nullptr;
    wbPropertyEditor* editor = view && selected ? view->GetPropertyEditor() : nullptr;
    if (editor)
        editor->UpdateDescription(describe ? selected->GetElement() : nullptr);
}

void wbDocumentCommandModule::OnUpdateDescribeElement(wxUpdateUIEvent& event)
{
    event.Enable(wbAsElementDocument(pmGetManagerSelection(2)) != nullptr);
    wbEditorWindowSettings* settings = wbGetDesignWindowSettings();
    event.Check(settings && settings->describeElement);
}

bool wbDialogModule::BeforeProjectLoad(pmProject* project, const wxString&)
{
    RunProjectCommands(project, wbCUSTOM_EVENT_BEFORE_PROJECT_LOAD);
    return true;
}

bool wbDialogModule::OnProjectClosing(pmProject* project)
{
    // Another project's build goes on undisturbed.
    wbProcessRunner* runner = wbGetProcessRunner();
    // A build of this project is stopped first; when it will not stop, the
    // project stays open.
    if (runner && runner->GetCurrentProcess() && runner->GetProcessProject() == project &&
        !runner->StopProcess(true))
        return false;
    // The analyser's findings go with the project, and the documents going
    // away start no analyses.
    wbGetIntegrityChecker().ClearErrors();
    SuspendIntegrityAutoCheck();
    return true;
}

wxIMPLEMENT_DYNAMIC_CLASS(wbDocumentCommandModule, pmModule);

wbDocumentCommandModule* wbDocumentCommandModule::Find()
{
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbDocumentCommandModule)), wbDocumentCommandModule);
}

void wbDocumentCommandModule::BindDocumentCommands()
{
    Bind(wxEVT_MENU, &wbDocumentCommandModule::OnAddTextDocument, this, wbID_ADD_TEXT_DOCUMENT);
    Bind(wxEVT_MENU, &wbDocumentCommandModule::OnAddFolder, this, wbID_ADD_FOLDER);
    Bind(wxEVT_MENU, &wbDocumentCommandModule::OnNewDocument, this, pmID_NEW_DOCUMENT);
    Bind(wxEVT_MENU, &wbDocumentCommandModule::OnDeleteDocument, this, pmID_DELETE_DOCUMENT);
    Bind(wxEVT_UPDATE_UI, &wbDocumentCommandModule::OnUpdateDeleteDocument, this, pmID_DELETE_DOCUMENT);
    Bind(wxEVT_MENU, &wbDocumentCommandModule::OnRefreshWindow, this, wbID_REFRESH_WINDOW);
    Bind(wxEVT_UPDATE_UI, &wbDocumentCommandModule::OnUpdateRefreshWindow, this, wbID_REFRESH_WINDOW);
    Bind(wxEVT_MENU, &wbDocumentCommandModule::OnDescribeElement, this, wbID_DESCRIBE_ELEMENT);
    Bind(wxEVT_UPDATE_UI, &wbDocumentCommandModule::OnUpdateDescribeElement, this, wbID_DESCRIBE_ELEMENT);
}

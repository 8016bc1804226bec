#include "framework/projectmanager.h"

#include "base/files/fileops.h"
#include "base/ui/launch.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/clientarea.h"
#include "framework/commandids.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/framelayout.h"
#include "framework/fwutils.h"
#include "framework/module.h"
#include "framework/newdocumentdialog.h"
#include "framework/project.h"
#include "framework/rootdocuments.h"
#include "framework/searchpage.h"
#include "framework/view.h"
#include "framework/workspace.h"
#include "framework/viewcontainer.h"
#include "widgets/uitheme.h"

#include <wx/html/htmprint.h>
#include <wx/app.h>
#include <wx/config.h>
#include <wx/dc.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(pmProjectManager, wxObject);

namespace
{
pmProjectManager* g_projectManager = nullptr;

wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

}  // namespace

pmProjectManager* pmGetProjectManager()
{
    return g_projectManager;
}

pmProjectManager::pmProjectManager()
    : m_fileHistory(9, wxID_FILE1), m_layout(new pmFrameLayout(*this)),
      m_highlightColour(140, 172, 179)
{
    // The global root asks the manager for the project noun while it is
    // being made, so the instance is registered first.
    g_projectManager = this;
    // Recent projects are named by their whole paths, not by bare names
    // where they share the newest one's folder.
    m_fileHistory.SetMenuPathStyle(wxFH_PATH_SHOW_ALWAYS);
    m_treeImages = new wxImageList(16, 16, true);
    m_globalRoot = CreateRootDocument();
}

pmProjectManager::~pmProjectManager()
{
    ClearSearchResults();
    CloseAllViews();
    if (m_globalRoot)
    {
        // Projects still open keep their own roots: they delete them.
        for (pmProject* project : m_projects)
        {
            if (project->GetRootDocument())
                m_globalRoot->RemoveChild(project->GetRootDocument());
            project->SetProjectManager(nullptr);
        }
        m_projects.clear();
        m_globalRoot->DestroyChildren(0);
        delete m_globalRoot;
        m_globalRoot = nullptr;
    }
    // A copy's child documents are its own: they go with it.
    ClearClipboard();
    DeleteTemplates();
    if (m_ownsConfig)
        delete m_config;
    m_config = nullptr;
    delete m_treeImages;
    if (g_projectManager == this)
        g_projectManager = nullptr;
}

void pmProjectManager::SetLayout(pmFrameLayout* layout)
{
    m_layout.reset(layout);
}

pmDocument* pmProjectManager::GetSelectedObject(int kind)
{
    if (!m_projectTree)
        return nullptr;
    wxTreeItemId item = m_projectTree->GetSelection();
    if (!item.IsOk())
        return nullptr;
    pmTreeData* data = dynamic_cast<pmTreeData*>(m_projectTree->GetItemData(item));
    pmDocument* document = data ? data->GetDocument() : nullptr;
    if (document && kind == 1)
        return document->GetTopLevelDocument();
    return document;
}

pmProject* pmProjectManager::GetCurrentProject()
{
    if (pmDocument* selected = GetSelectedObject())
        if (selected->GetProject())
            return selected->GetProject();
    return m_projects.size() == 1 ? m_projects.front() : nullptr;
}

bool pmProjectManager::Initialize(const wxString& directory)
{
    m_appDirectory = directory;
    pmModule::RegisterModules();
    pmModule::InitializeModules();
    return true;
}

bool pmProjectManager::CleanUp()
{
    pmModule::CleanUpModules();
    if (m_config)
        return m_config->Flush();
    return true;
}

wxFrame* pmProjectManager::GetCurrentFrame()
{
    if (m_currentFrameOverride)
        return m_currentFrameOverride;
    return wxDynamicCast(TopWindow(), wxFrame);
}

wxFrame* pmProjectManager::FindTopLevelFrame()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = wxDynamicCast(window, wxFrame))
            return frame;
    return GetCurrentFrame();
}

pmFrame* pmProjectManager::GetMainFrame()
{
    return wxDynamicCast(TopWindow(), pmFrame);
}

wxWindow* pmProjectManager::GetClientArea(wxWindow* window)
{
    auto* frame = wxDynamicCast(window, pmFrame);
    return frame ? frame->GetClientArea() : nullptr;
}

wxWindow* pmProjectManager::GetMainClientArea()
{
    return GetClientArea(FindTopLevelFrame());
}

wxWindow* pmProjectManager::GetCurrentContainer()
{
    auto* area = wxDynamicCast(GetMainClientArea(), pmMultiDocumentContainerWindow);
    return area ? area->GetCurrentSlot() : nullptr;
}

void pmProjectManager::AddView(pmView* view)
{
    if (std::find(m_openViews.begin(), m_openViews.end(), view) == m_openViews.end())
        m_openViews.push_back(view);
}

void pmProjectManager::RemoveView(pmView* view)
{
    m_openViews.erase(std::remove(m_openViews.begin(), m_openViews.end(), view),
                      m_openViews.end());
}

bool pmProjectManager::OpenDocument(pmDocument* document, bool select, pmDocument* subDocument)
{
    wxFrame* frame = GetCurrentFrame();
    return frame && ShowDocument(document, GetClientArea(frame), select, subDocument);
}

namespace
{
// Selects the document's item with the tree's reaction to the change held
// back: the caller shows the document itself.
void SelectTreeItemQuietly(wxTreeCtrl* tree, pmDocument* document)
{
    if (!tree || !document || !document->GetTreeItem().IsOk())
        return;
    pmSelectTreeItemProgrammatically(tree, document->GetTreeItem());
    tree->EnsureVisible(document->GetTreeItem());
}
}  // namespace

bool pmProjectManager::ShowDocument(pmDocument* document, wxWindow* clientArea, bool select,
                                    pmDocument* subDocument)
{
    // Selecting and activating cause events that come back here.
    if (m_showingDocument)
        return true;
    auto* area = wxDynamicCast(clientArea, pmMultiDocumentContainerWindow);
    // Without a client area only a document already shown can be.
    if (!document || (!area && !document->GetView()))
        return false;
    struct Running
    {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(m_showingDocument);

    pmDocument* toSelect = subDocument ? subDocument : document;
    pmContainerWindow* laidOut = nullptr;
    if (pmView* view = document->GetView())
    {
        if (select)
            SelectTreeItemQuietly(m_projectTree, toSelect);
        if (!view->IsDocked() && view->GetUndockedFrame())
            view->GetUndockedFrame()->Show();
        if (auto* slot = wxDynamicCast(view->GetContainer(), pmContainerWindow))
            if (pmMultiDocumentContainerWindow* own = pmFindClientArea(slot))
                own->ShowSlot(slot, true, false);
    }
    else
    {
        bool ownSlot = !document->IsTransient() && document->IsTopLevel();
        pmContainerWindow* slot = area->GetOrCreateSlot(ownSlot && area->GetMultiDocumentMode());
        pmView* shown = slot->GetCurrentView();
        if (shown && shown->GetDocument() == document)
            return true;
        pmView* made = document->CreateView();
        if (made)
        {
            pmView* view = slot->FindOrAddView(made);
            bool reused = view != made;
            if (reused)
                delete made;
            if (shown && (!shown->CanClose() ||
                          !CloseView(shown->GetDocument(), area, true, false, true)))
            {
                // A slot made for this document goes again.
                if (slot != area->GetSingleSlot() && !slot->GetCurrentView())
                {
                    if (!reused)
                        slot->RemoveView(view), delete view;
                    area->RemoveSlot(slot);
                }
                return false;
            }
            if (!document->GetProject())
                m_projectlessView = view;
            else
                AddView(view);
            view->SetDocument(document);
            view->SetContainer(slot);
            document->SetView(view);
            slot->SetCurrentView(view);
            wxFrame* frame = pmGetParentFrame(slot);
            if (frame != GetCurrentFrame())
            {
                view->SetDocked(false);
                view->SetUndockedFrame(frame);
            }
            if (!reused)
                view->CreateWindows(slot);
            view->Activate();
            if (m_updateFrameTitles)
            {
                wxString title = GetFrameTitle(document);
                if (view->IsDocked())
                {
                    if (auto* top = wxDynamicCast(TopWindow(), wxTopLevelWindow))
                        top->SetTitle(title);
                }
                else if (frame)
                    frame->SetTitle(title);
            }
            if (area->GetMultiDocumentMode() && !document->IsTransient() &&
                slot != area->GetSingleSlot())
                area->GetNavigationBar()->InsertTab(area->IndexOfSlot(slot));
            area->ShowSlot(slot, true, true);
            laidOut = slot;
        }
    }
    if (select)
        SelectTreeItemQuietly(m_projectTree, toSelect);
    // The tree's selection changed without its event: a view made here
    // shows what is selected at once (its property grid, for a design),
    // not only after the next click.
    if (select && laidOut)
        if (pmView* view = document->GetView())
            view->SelectDocument(toSelect);
    if (auto* report = wxDynamicCast(m_search.GetReport(), pmSearchReportCtrl))
    {
        long row = report->FindDocumentRow(document);
        if (row >= 0)
            report->SelectRow(row);
    }
    if (laidOut)
        laidOut->SendSizeEvent();
    return true;
}

bool pmProjectManager::GoToDocument(pmDocument* document, bool select, pmDocument* subDocument)
{
    if (!document)
        return false;
    if (!subDocument && !document->IsTopLevel())
    {
        pmDocument* topLevel = document->GetTopLevelDocument();
        if (topLevel && topLevel != document)
        {
            subDocument = document;
            document = topLevel;
        }
    }
    wxFrame* frame = GetCurrentFrame();
    if (!frame)
        return false;
    pmView* view = document->GetView();
    if (!view || view->IsDocked())
    {
        if (!ShowDocument(document, GetClientArea(frame), select, subDocument))
            return false;
    }
    else if (wxFrame* own = view->GetUndockedFrame())
    {
        own->Iconize(false);
        if (auto* pm = wxDynamicCast(own, pmFrame))
            pm->SetRaisePending(true);
    }
    view = document->GetView();
    if (view)
        view->SelectDocument(subDocument ? subDocument : document);
    return true;
}

bool pmProjectManager::CloseView(pmDocument* document, wxWindow* clientArea, bool keepView,
                                 bool closeFrame, bool hideWindow)
{
    pmView* view = document ? document->GetView() : nullptr;
    if (!view)
        return false;
    view->EndTitleEdit();
    auto* slot = wxDynamicCast(view->GetContainer(), pmContainerWindow);
    if (!slot)
    {
        if (keepView)
            return false;
        // A view that no container shows (its windows never made) goes all
        // the same: it must not outlive the document, which may be deleted
        // next, in the list of open views.
        RemoveView(view);
        if (m_projectlessView == view)
            m_projectlessView = nullptr;
        view->Close(hideWindow);
        view->SetDocument(nullptr);
        document->SetView(nullptr);
        delete view;
        return true;
    }
    wxFrame* undockedFrame = view->IsDocked() ? nullptr : view->GetUndockedFrame();
    if (!clientArea)
        clientArea = undockedFrame ? GetClientArea(undockedFrame) : GetMainClientArea();
    if (undockedFrame && m_updateFrameTitles)
        if (wxFrame* frame = GetCurrentFrame())
            frame->SetTitle(GetFrameTitle(nullptr));

    if (document->GetProject())
        RemoveView(view);
    else if (m_projectlessView == view)
        m_projectlessView = nullptr;
    view->Close(hideWindow);
    view->SetDocument(nullptr);
    view->SetContainer(nullptr);
    document->SetView(nullptr);
    slot->SetCurrentView(nullptr);
    if (!keepView)
    {
        view->DestroyWindows(slot);
        RemoveView(view);
        slot->RemoveView(view);
        delete view;
    }
    else
    {
        view->SetDocked(true);
        view->SetUndockedFrame(nullptr);
    }
    // The slot is removed from the area that holds it, which the given one
    // may not be when the view was undocked.
    pmMultiDocumentContainerWindow* area = pmFindClientArea(slot);
    if (area && area->GetMultiDocumentMode() && slot != area->GetSingleSlot())
        area->RemoveSlot(slot);
    if (undockedFrame && closeFrame)
        undockedFrame->Destroy();
    return true;
}

bool pmProjectManager::CloseAllViews()
{
    std::vector<pmView*> views = m_openViews;
    for (pmView* view : views)
    {
        if (view->GetDocument())
            CloseView(view->GetDocument(), view->GetClientArea(), false, true, true);
        RemoveView(view);
    }
    if (m_globalRoot && m_projectlessView && m_projectlessView->GetDocument())
        CloseView(m_projectlessView->GetDocument(), m_projectlessView->GetClientArea(), false,
                  true, true);
    return true;
}

wxString pmProjectManager::GetFrameTitle(pmDocument* document)
{
    wxString title = GetAppName();
    if (document && document->GetParent())
    {
        title += wxT(" - [") + document->GetDisplayTitle();
        if (document->IsModified())
            title += wxT("*");
        title += wxT("]");
    }
    return title;
}

pmView* pmProjectManager::UndockDocument(pmDocument* document, const wxRect* rect)
{
    if (!document)
        return nullptr;
    pmView* view = document->GetView();
    if (view && !view->IsDocked())
        return view;
    // Without a rectangle of its own the frame gets the size the document
    // had in the main window: the toolkit's default frame is too small for
    // a design's editor, whose notebooks and scroll bars it would squeeze
    // below what they can draw. It is placed on the main window's top left
    // corner, its top over the main window's title and menu bar: where a
    // window manager would place it, over the main window's client area
    // as often as not, the frame would dock again at once.
    wxRect sized;
    if (!rect)
    {
        wxWindow* shown = view ? view->GetViewWindow() : nullptr;
        if (!shown || !shown->IsShownOnScreen())
            shown = GetMainClientArea();
        if (shown && shown->IsShownOnScreen())
        {
            wxSize size = shown->GetSize();
            size.IncTo(wxTopLevelWindow::GetDefaultSize());
            wxTopLevelWindow* main = wxDynamicCast(wxGetTopLevelParent(shown), wxTopLevelWindow);
            sized = wxRect(main ? main->GetScreenPosition() : wxDefaultPosition, size);
            rect = &sized;
        }
    }
    if (view)
        CloseView(document, view->GetClientArea(), true, true, true);
    wxFrame* frame = m_layout->CreateUndockedFrame(rect);
    if (!frame)
    {
        wxLogError(wxT("CreateUndockedFrame returned NULL"));
        return nullptr;
    }
    // The document's windows are laid out in the frame's client area from
    // the start, not in the few pixels a child has before its frame is
    // first shown and sized.
    wxWindow* area = GetClientArea(frame);
    if (area)
        area->SetSize(wxRect(wxPoint(0, 0), frame->GetClientSize()));
    ShowDocument(document, area, true, nullptr);
    view = document->GetView();
    if (view)
    {
        view->SetDocked(false);
        view->SetUndockedFrame(frame);
    }
    if (m_updateFrameTitles)
        frame->SetTitle(GetFrameTitle(document));
    frame->Show();
    return view;
}

pmView* pmProjectManager::DockDocument(pmDocument* document)
{
    if (!document)
        return nullptr;
    pmView* view = document->GetView();
    if (view && view->IsDocked())
        return view;
    if (view)
        CloseView(document, GetClientArea(view->GetUndockedFrame()), true, true, true);
    wxFrame* frame = GetCurrentFrame();
    if (!frame)
        return nullptr;
    ShowDocument(document, GetClientArea(frame), true, nullptr);
    view = document->GetView();
    if (view)
    {
        view->SetDocked(true);
        view->SetUndockedFrame(nullptr);
    }
    return view;
}

bool pmProjectManager::CanUndock(pmView* view)
{
    return view && GetMultiDocumentMode() && view->GetClassInfo() != wxCLASSINFO(pmRootView);
}

void pmProjectManager::SetMultiDocumentMode(bool mode)
{
    m_multiDocumentMode = mode;
    wxFrame* frame = GetCurrentFrame();
    if (auto* area = wxDynamicCast(frame ? GetClientArea(frame) : nullptr,
                                   pmMultiDocumentContainerWindow))
        area->SetMultiDocumentMode(mode);
}

void pmProjectManager::UpdateTitles()
{
    for (pmView* view : pmView::GetAllViews())
        view->UpdateTabTitle();
    pmDocument* selected = GetSelectedObject();
    if ((!selected || !selected->GetView() || !selected->GetParent()) && m_updateFrameTitles)
        if (auto* top = wxDynamicCast(TopWindow(), wxTopLevelWindow))
            top->SetTitle(GetFrameTitle(nullptr));
}

void pmProjectManager::RefreshAllViews()
{
    for (pmView* view : pmView::GetAllViews())
        view->RefreshView();
}

void pmProjectManager::ApplyDocToolBarSetting()
{
    bool show = GetConfigBool(wxT("ShowDocToolBar"), true);
    for (pmView* view : pmView::GetAllViews())
    {
        wxWindow* container = view->GetContainer();
        if (!container)
            continue;
        if (wxWindow* toolBar = view->GetToolBarWindow())
            if (toolBar->IsShown() != show)
                toolBar->Show(show);
        container->SendSizeEvent();
    }
}

void pmProjectManager::AddTemplate(pmDocumentTemplate* documentTemplate)
{
    m_templates.push_back(documentTemplate);
}

pmDocumentTemplate* pmProjectManager::FindTemplateByClass(wxClassInfo* classInfo) const
{
    for (pmDocumentTemplate* t : m_templates)
        if (t->GetDocumentClassInfo() == classInfo)
            return t;
    return nullptr;
}

pmDocumentTemplate* pmProjectManager::FindTemplateByTypeName(const wxString& typeName) const
{
    for (pmDocumentTemplate* t : m_templates)
        if (t->GetDocumentTypeName() == typeName)
            return t;
    return nullptr;
}

pmDocumentTemplate* pmProjectManager::FindTemplateByExtension(const wxString& extension) const
{
    for (pmDocumentTemplate* t : m_templates)
        if (t->GetDefaultExtension() == extension)
            return t;
    return nullptr;
}

pmDocumentTemplate* pmProjectManager::FindTemplateByDescription(const wxString& description) const
{
    for (pmDocumentTemplate* t : m_templates)
        if (t->GetDescription(0) == description)
            return t;
    return nullptr;
}

void pmProjectManager::DeleteTemplates()
{
    for (pmDocumentTemplate* t : m_templates)
        delete t;
    m_templates.clear();
}

bool pmProjectManager::IsProjectOpen(const wxString& filename) const
{
    // Paths keep their case and are compared as normalised absolute paths:
    // two different files may differ only in case here.
    for (pmProject* project : m_projects)
        if (pmSamePath(project->GetFilename(), filename))
            return true;
    return false;
}

void pmProjectManager::AttachProjectRoot(pmProject* project)
{
    if (m_globalRoot && project->GetRootDocument())
        m_globalRoot->AddChild(project->GetRootDocument());
    m_projects.push_back(project);
    project->SetProjectManager(this);
}

bool pmProjectManager::DetachProject(pmProject* project)
{
    if (project->GetRootDocument() && m_globalRoot)
        m_globalRoot->RemoveChild(project->GetRootDocument());
    auto it = std::find(m_projects.begin(), m_projects.end(), project);
    if (it == m_projects.end())
        return false;
    m_projects.erase(it);
    if (m_clipboardProject == project)
        m_clipboardProject = nullptr;
    return true;
}

bool pmProjectManager::HasProject(const pmProject* project) const
{
    return std::find(m_projects.begin(), m_projects.end(), project) != m_projects.end();
}

void pmProjectManager::RememberOpenProjects()
{
    m_rememberedProjects.Clear();
    for (pmProject* project : m_projects)
        m_rememberedProjects.Add(project->GetFilename());
}

bool pmProjectManager::ReopenProjects()
{
    wxArrayString files = m_rememberedProjects;
    for (const wxString& file : files)
        if (wxFileName::FileExists(file))
            OpenProject(file, false);
    return !files.empty();
}

bool pmProjectManager::OpenLastProject()
{
    if (m_fileHistory.GetCount() == 0)
        return false;
    wxString newest = m_fileHistory.GetHistoryFile(0);
    if (!wxFileName::FileExists(newest))
        return false;
    return OpenProject(newest, true) != nullptr;
}

void pmProjectManager::DestroyAllDocuments()
{
    pmProjectList projects = m_projects;
    for (pmProject* project : projects)
        project->DestroyDocuments();
}

pmProject* pmProjectManager::CreateProject()
{
    return new pmProject(this, true);
}

pmRootDocument* pmProjectManager::CreateRootDocument()
{
    return new pmRootDocument(wxT("Root"), this);
}

pmProject* pmProjectManager::NewProject(const wxString& filename, bool closeOthers)
{
    if (closeOthers)
    {
        if (!SaveAll())
            return nullptr;
        CloseAllProjects(true);
    }
    pmProject* project = CreateProject();
    for (pmModule* module : pmModule::GetModules())
        module->CreateProjectData(project);
    wxString path = filename;
    StripFileExtension(path);
    path += wxT(".") + GetProjectFileExtension();
    if (project->CreateNew(path))
        return project;
    project->SetModified(false);
    if (!project->Close())
        delete project;
    return nullptr;
}

bool pmProjectManager::ChooseAndCreateProject()
{
    wxString ext = GetProjectFileExtension();
    wxString path = wxFileSelector(_("Please enter a new project filename"), wxEmptyString,
                                   wxEmptyString, ext, wxT("*.") + ext,
                                   wxFD_SAVE | wxFD_OVERWRITE_PROMPT, TopWindow());
    if (path.empty())
        return false;
    return NewProject(path, true) != nullptr;
}

namespace
{
void ShowAlreadyInUse(pmProjectManager* manager)
{
    AskUser(_("Sorry, this project is already in use.\nPlease choose another project."),
            manager->GetAppName(), wxOK | wxICON_EXCLAMATION, TopWindow());
}
}  // namespace

pmProject* pmProjectManager::OpenProject(const wxString& filename, bool closeOthers)
{
    wbBusyCursor busy;
    if (IsProjectOpen(filename))
    {
        ShowAlreadyInUse(this);
        return nullptr;
    }
    if (closeOthers)
    {
        if (!SaveAll())
            return nullptr;
        CloseAllProjects(true);
    }
    pmProject* project = CreateProject();
    project->SetFilename(filename);
    if (project->Load(filename))
    {
        // A project opened only to be read (a batch run) is no file the
        // user worked on: it stays out of the history, and out of the
        // desktop's recent files, whose toolkit support starts threads.
        if (!m_openProjectsForReading)
            AddToFileHistory(filename);
        return project;
    }
    if (!project->Close())
        delete project;
    return nullptr;
}

pmProject* pmProjectManager::ChooseAndOpenProject(bool closeOthers)
{
    wxString noun = GetNoun(pmNOUN_PROJECT, true);
    wxString ext = GetProjectFileExtension();
    wxString wildcard = wxString::Format(_("%s files (*.%s)|*.%s"), noun, ext, ext);
    wxString title = wxString::Format(_("Open %s File"), noun);
    wxFileDialog dialog(TopWindow(), title, wxEmptyString, wxEmptyString, wildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                        wxT("filedlg"));
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    wxString path = dialog.GetPath();
    if (IsProjectOpen(path))
    {
        ShowAlreadyInUse(this);
        return nullptr;
    }
    return OpenProject(path, closeOthers);
}

bool pmProjectManager::SaveAllProjects(bool withoutQuestions)
{
    wbBusyCursor busy;
    pmProjectList projects = m_projects;
    for (pmProject* project : projects)
    {
        if (!project->SaveAllDocuments(false))
            return false;
        if (!project->QuerySave(!withoutQuestions))
            return false;
    }
    return true;
}

bool pmProjectManager::SaveCurrentProjectAs()
{
    pmProject* project = GetCurrentProject();
    return project && project->SaveAs();
}

bool pmProjectManager::CloseCurrentProject()
{
    wbBusyCursor busy;
    pmProject* project = GetCurrentProject();
    return project && project->Close();
}

bool pmProjectManager::CloseAllProjects(bool flag)
{
    while (!m_projects.empty())
    {
        pmProject* project = m_projects.front();
        if (!project->Close())
            return false;
        // A module may have kept the emptied project alive; it no longer
        // counts as open.
        if (!m_projects.empty() && m_projects.front() == project)
            return false;
    }
    ClearClipboard();
    return true;
}

namespace
{
int AskSaveFailure(const wxString& filename, wxWindow* parent)
{
    wxString text = wxString::Format(
        _("Could not save %s.\nReturn (Yes), continue anyway (No), or cancel this operation (Cancel)?"),
        filename);
    int answer = AskUser(text, _("Saving Problem"), wxYES_NO | wxCANCEL | wxICON_QUESTION, parent);
    if (answer == wxYES)
        return pmSAVE_FAILURE_RETRY;
    if (answer == wxCANCEL)
        return pmSAVE_FAILURE_CANCEL;
    return pmSAVE_FAILURE_CONTINUE;
}
}  // namespace

int pmProjectManager::ReportDocumentSaveFailure(pmDocument* document, const wxString& filename)
{
    wxWindow* parent = GetCurrentFrame();
    if (document && document->GetView() && document->GetView()->GetContainer())
        parent = wxGetTopLevelParent(document->GetView()->GetContainer());
    return AskSaveFailure(filename, parent);
}

int pmProjectManager::ReportProjectSaveFailure(pmProject* project, const wxString& filename)
{
    return AskSaveFailure(filename, GetCurrentFrame());
}

wxString pmProjectManager::MakeNewProjectName()
{
    return wxString::Format(wxT("project%d"), m_nextProjectNumber++);
}

bool pmProjectManager::AddDocumentToTree(pmDocument* document, pmDocument* parent)
{
    if (!m_projectTree || !document)
        return false;
    wxTreeItemId parentItem = parent ? parent->GetTreeItem() : wxTreeItemId();
    if (!parentItem.IsOk())
        parentItem = m_projectTree->GetRootItem();
    if (!parentItem.IsOk())
        parentItem = m_projectTree->AddRoot(GetAppName());
    if (document->GetTreeItem().IsOk())
    {
        // Only the missing items of the children are made again.
        wxTreeItemId previous;
        for (pmDocument* child : document->GetChildren())
        {
            if (!child->GetTreeItem().IsOk())
                AddTreeItems(child, document->GetTreeItem(), previous);
            previous = child->GetTreeItem();
        }
        return true;
    }
    return AddTreeItems(document, parentItem);
}

bool pmProjectManager::AddTreeItems(pmDocument* document, const wxTreeItemId& parentItem,
                                    const wxTreeItemId& previous)
{
    if (!m_projectTree)
        return false;
    wxTreeItemId item = AddTreeItem(document, parentItem, previous);
    for (pmDocument* child : document->GetChildren())
        AddTreeItems(child, item);
    return true;
}

wxTreeItemId pmProjectManager::AddTreeItem(pmDocument* document, const wxTreeItemId& parentItem,
                                           const wxTreeItemId& previous)
{
    if (!m_projectTree)
        return wxTreeItemId();
    // Without a parent the document is the tree's root (the global root).
    if (!parentItem.IsOk())
    {
        if (m_projectTree->GetRootItem().IsOk() || document->GetTreeItem().IsOk())
            return wxTreeItemId();
        wxTreeItemId root = m_projectTree->AddRoot(document->GetDisplayTitle(),
                                                   FindIcon(document->GetIconName()), -1,
                                                   new pmTreeData(document));
        document->SetTreeItem(root);
        return root;
    }
    // A document has one item: adding a subtree again makes only the
    // missing ones.
    if (document->GetTreeItem().IsOk())
        return document->GetTreeItem();
    int image = FindIcon(document->GetIconName());
    pmTreeData* data = new pmTreeData(document);
    // The item follows that of the document's previous sibling, so that a
    // document inserted among others finds its place; without one it
    // comes first.
    wxTreeItemId after = previous;
    if (!after.IsOk())
        if (pmDocument* sibling = document->GetPreviousSibling())
            after = sibling->GetTreeItem();
    wxTreeItemId item = after.IsOk()
        ? m_projectTree->InsertItem(parentItem, after, document->GetDisplayTitle(), image, -1, data)
        : m_projectTree->PrependItem(parentItem, document->GetDisplayTitle(), image, -1, data);
    // Project roots stand out from the documents they hold.
    if (document->IsKindOf(wxCLASSINFO(pmRootDocument)) && document->GetParent())
        m_projectTree->SetItemBold(item, true);
    document->SetTreeItem(item);
    return item;
}

void pmProjectManager::ExpandTreeItems(const wxTreeItemId& item, int depth)
{
    // -1 stands for every level.
    if (depth < 0)
        depth = 10000;
    if (!m_projectTree || !item.IsOk() || depth == 0)
        return;
    if (m_projectTree->ItemHasChildren(item))
        m_projectTree->Expand(item);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_projectTree->GetFirstChild(item, cookie); child.IsOk();
         child = m_projectTree->GetNextChild(item, cookie))
        ExpandTreeItems(child, depth - 1);
}

void pmProjectManager::ClearClipboard()
{
    if (m_clipboardDocument)
    {
        m_clipboardDocument->DestroyChildren(0);
        delete m_clipboardDocument;
    }
    m_clipboardDocument = nullptr;
    m_clipboardProject = nullptr;
}

bool pmProjectManager::CanCutDocument(pmDocument* document)
{
    return document && document->CanCut();
}

bool pmProjectManager::CutDocument(pmDocument* document)
{
    return CanCutDocument(document) && document->Cut();
}

pmDocument* pmProjectManager::PasteDocument(pmDocument* parent, pmDocument* before)
{
    if (!parent || !CanPasteAt(parent, before))
        return nullptr;
    // A copy goes into the tree, so that the clipboard can be pasted again.
    // While the move flag is set (a drag and drop in the tree, a paste that
    // keeps identifiers) the kinds' clones keep the original's files and data.
    pmDocument* copy = m_clipboardDocument->CloneTree();
    if (copy)
    {
        copy->SetProjectRecursively(parent->GetProject());
        copy->PasteAt(parent, before);
        return copy;
    }
    // Otherwise the document leaves the clipboard for the tree.
    pmDocument* document = m_clipboardDocument;
    document->PasteAt(parent, before);
    m_clipboardDocument = nullptr;
    m_clipboardProject = nullptr;
    return document;
}

void pmProjectManager::SetClipboardDocument(pmDocument* document)
{
    m_clipboardDocument = document;
    m_clipboardProject = document ? document->GetProject() : nullptr;
    if (document && !m_keepClipboardFiles && m_clipboardProject)
        document->DeleteOwnedFiles(m_clipboardProject);
}

void pmProjectManager::ReleaseClipboardForProject(pmProject* project)
{
    if (m_clipboardDocument && m_clipboardProject == project)
        ClearClipboard();
}

void pmProjectManager::SetConfig(wxConfigBase* config, bool owns)
{
    if (m_config && m_ownsConfig && m_config != config)
        delete m_config;
    m_config = config;
    m_ownsConfig = owns;
}

bool pmProjectManager::ReadConfigBool(const wxString& key, bool& value)
{
    if (m_config)
        return m_config->Read(key, &value);
    wxVariant v;
    if (!GetDefaultSetting(key, v))
        return false;
    value = v.GetBool();
    return true;
}

bool pmProjectManager::ReadConfigString(const wxString& key, wxString& value)
{
    if (m_config)
        return m_config->Read(key, &value);
    wxVariant v;
    if (!GetDefaultSetting(key, v))
        return false;
    value = v.GetString();
    return true;
}

bool pmProjectManager::ReadConfigLong(const wxString& key, long& value)
{
    if (m_config)
        return m_config->Read(key, &value);
    wxVariant v;
    if (!GetDefaultSetting(key, v))
        return false;
    value = v.GetLong();
    return true;
}

bool pmProjectManager::ReadConfigInt(const wxString& key, int& value)
{
    long l = value;
    if (!ReadConfigLong(key, l))
        return false;
    value = int(l);
    return true;
}

bool pmProjectManager::GetConfigBool(const wxString& key, bool defaultValue)
{
    bool value = defaultValue;
    return ReadConfigBool(key, value) ? value : defaultValue;
}

wxString pmProjectManager::GetConfigString(const wxString& key, const wxString& defaultValue)
{
    wxString value;
    return ReadConfigString(key, value) ? value : defaultValue;
}

long pmProjectManager::GetConfigLong(const wxString& key, long defaultValue)
{
    long value = defaultValue;
    return ReadConfigLong(key, value) ? value : defaultValue;
}

int pmProjectManager::GetConfigInt(const wxString& key, int defaultValue)
{
    int value = defaultValue;
    return ReadConfigInt(key, value) ? value : defaultValue;
}

bool pmProjectManager::WriteConfigBool(const wxString& key, bool value)
{
    return m_config && m_config->Write(key, value);
}

bool pmProjectManager::WriteConfigString(const wxString& key, const wxString& value)
{
    return m_config && m_config->Write(key, value);
}

bool pmProjectManager::WriteConfigLong(const wxString& key, long value)
{
    return m_config && m_config->Write(key, value);
}

bool pmProjectManager::WriteConfigInt(const wxString& key, int value)
{
    return m_config && m_config->Write(key, long(value));
}

void pmProjectManager::AddToFileHistory(const wxString& path)
{
    // One form for every entry: the whole path, whatever folder the program
    // was started in.
    wxFileName file(path);
    file.MakeAbsolute();
    m_fileHistory.AddFileToHistory(file.GetFullPath());
}

void pmProjectManager::ClearFileHistory()
{
    while (m_fileHistory.GetCount() > 0)
        m_fileHistory.RemoveFileFromHistory(0);
}

void pmProjectManager::AddIcon(const wxString& name, const wxIcon& icon)
{
    if (m_icons.count(name))
        return;
    m_icons[name] = m_treeImages->Add(icon);
}

int pmProjectManager::FindIcon(const wxString& name) const
{
    auto it = m_icons.find(name);
    return it == m_icons.end() ? 0 : it->second;
}

wxString pmProjectManager::GetImageFileForArt(const wxString& artName) const
{
    if (artName == wxT("ArtFolder"))
        return wxT("folder.gif");
    if (artName == wxT("ArtImage"))
        return wxT("image.gif");
    if (artName == wxT("ArtText"))
        return wxT("text.gif");
    if (artName == wxT("ArtURL"))
        return wxT("url.gif");
    if (artName == wxT("ArtProject"))
        return wxT("project.gif");
    if (artName == wxT("ArtShortcut"))
        return wxT("shortcut.gif");
    return wxT("none.gif");
}

wxString pmProjectManager::GetNoun(int kind, bool capitalise) const
{
    wxString noun;
    switch (kind)
    {
    case pmNOUN_PROJECTS: noun = _("projects"); break;
    case pmNOUN_PROJECT: noun = _("project"); break;
    case pmNOUN_DOCUMENTS: noun = _("documents"); break;
    case pmNOUN_DOCUMENT: noun = _("document"); break;
    default: break;
    }
    if (capitalise && !noun.empty())
        noun[0] = wxToupper(noun[0]);
    return noun;
}

wxColour pmProjectManager::GetColour(int kind) const
{
    if (kind == 3)
        return m_highlightColour;
    if (kind == 4)
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return wxColour();
}

wxFont pmProjectManager::GetDefaultFont() const
{
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

int pmProjectManager::ShowMessage(const wxString& text, const wxString& caption, long style,
                                  wxWindow* parent)
{
    return AskUser(text, caption, style, parent);
}

int pmProjectManager::OpenExternally(const wxString& path)
{
    // What a document names (a shortcut's target, say) comes from the
    // project file: it is opened with its default application, never run
    // as a command line.
    if (path.empty())
        return -1;
    return pmShellOpenDocument(path) ? 0 : -1;
}

bool pmProjectManager::OpenFileExternally(const wxString& path, pmDocument*)
{
    return OpenExternally(path) == 0;
}

bool pmProjectManager::RunProgram(const wxString& path)
{
    return pmShellOpenDocument(path);
}

bool pmProjectManager::ExploreProjectFolder()
{
    pmProject* project = GetCurrentProject();
    if (!project)
        return false;
    if (!project->GetFilename().empty())
        ShellOpenFile(wxFileName(project->GetFilename()).GetPath());
    return true;
}

bool pmProjectManager::ShowProjectProperties(wxWindow* parent)
{
    pmProject* project = GetCurrentProject();
    if (!project)
        return false;
    wxString text = _("Project name: ") + project->GetName() + wxT("\n") + _("Filename: ") +
                    project->GetFilename();
    AskUser(text, _("Project Properties"), wxOK | wxICON_INFORMATION, parent);
    return true;
}

void pmProjectManager::DeleteTemporaryFiles()
{
    wxLogNull noLog;
    for (const wxString& file : m_temporaryFiles)
        wxRemoveFile(file);
    m_temporaryFiles.Clear();
}

// ---------------------------------------------------------------------------
// Window and find settings

bool pmProjectManager::LoadSettings(wxConfigBase& config)
{
    m_layout->LoadSettings(config);
    config.Read(wxT("View/MultiDocumentMode"), &m_multiDocumentMode);

    m_findReplaceData.SetFindString(config.Read(wxT("FindReplace/FindText"), wxEmptyString));
    m_findReplaceData.SetReplaceString(config.Read(wxT("FindReplace/ReplaceText"), wxEmptyString));
    m_findReplaceData.SetFlags(int(config.Read(wxT("FindReplace/FindReplaceFlags"), 1L)));

    bool wrap;
    if (!ReadConfigBool(wxT("FindReplace/WrapFind"), wrap))
    {
        WriteConfigInt(wxT("FindReplace/WrapFind"), 1);
        WriteConfigInt(wxT("FindReplace/DocWrapFind"), 0);
        WriteConfigInt(wxT("FindReplace/DocWrapReplace"), 0);
    }
    for (pmModule* module : pmModule::GetModules())
        module->LoadSettings(config);
    return true;
}

bool pmProjectManager::SaveSettings(wxConfigBase& config)
{
    m_layout->SaveSettings(config);
    config.Write(wxT("View/MultiDocumentMode"), m_multiDocumentMode);
    config.Write(wxT("FindReplace/FindText"), m_findReplaceData.GetFindString());
    config.Write(wxT("FindReplace/ReplaceText"), m_findReplaceData.GetReplaceString());
    config.Write(wxT("FindReplace/FindReplaceFlags"), long(m_findReplaceData.GetFlags()));
    for (pmModule* module : pmModule::GetModules())
        module->SaveSettings(config);
    return true;
}

bool pmProjectManager::TileBitmap(const wxRect& rect, wxDC& dc, const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return true;
    int w = bitmap.GetWidth(), h = bitmap.GetHeight();
    if (w <= 0 || h <= 0)
        return true;
    for (int x = rect.x; x < rect.x + rect.width; x += w)
        for (int y = rect.y; y < rect.y + rect.height; y += h)
            dc.DrawBitmap(bitmap, x, y, false);
    return true;
}

wxUITheme* pmProjectManager::GetEnabledUITheme() const
{
    return m_uiTheme && m_uiTheme->IsEnabled() ? m_uiTheme : nullptr;
}

wxUITheme* pmGetEnabledUITheme(const pmProjectManager* manager)
{
    return manager ? manager->GetEnabledUITheme() : nullptr;
}

wxColour pmGetPaneBackgroundColour(const pmProjectManager* manager)
{
    wxUITheme* theme = pmGetEnabledUITheme(manager);
    return theme ? theme->GetColour(wxSYS_COLOUR_BTNFACE)
                 : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
}

// ---------------------------------------------------------------------------
// Search across documents

bool pmProjectManager::SearchDocuments(const wxString& text)
{
    if (!wxDynamicCast(m_search.GetReport(), pmSearchReportCtrl))
        return false;
    wbBusyCursor busy;
    ClearSearchResults();
    bool underSelection = GetConfigBool(wxT("Search/SearchUnderSelection"), false);
    bool ignoreCase = GetConfigBool(wxT("Search/SearchIgnoreCase"), true);
    bool titlesOnly = GetConfigBool(wxT("Search/SearchTitlesOnly"), true);

    pmDocument* start = m_globalRoot;
    if (underSelection)
        if (pmDocument* selected = GetSelectedObject())
            start = selected;
    bool everything = text == wxT("*");
    wxString pattern = ignoreCase ? text.Lower() : text;
    int flags = pmSEARCH_ALWAYS | (ignoreCase ? pmSEARCH_IGNORE_CASE : 0) |
                (titlesOnly ? pmSEARCH_TITLES_ONLY : 0);

    for (pmDocument* document = start; document; document = GetNextDocument(document, start))
    {
        if (wxDynamicCast(document, pmRootDocument))
            continue;
        bool found = everything;
        if (!found)
        {
            wxArrayString names = document->GetSearchNames();
            names.Insert(document->GetTitle(), 0);
            for (size_t i = 0; i < names.size() && !found; ++i)
                found = (ignoreCase ? names[i].Lower() : names[i]).find(pattern) != wxString::npos;
        }
        if (!found && !titlesOnly)
            found = document->FindText(pattern, 0, flags) >= 0;
        if (found)
            AddSearchResult(pmSearchReportCtrl::MakeRecord(document));
    }
    for (pmModule* module : pmModule::GetModules())
        module->OnSearch(text, flags, this);

    size_t count = GetSearchResults().size();
    if (count > 0)
        GoToFirstSearchResult();
    if (count == 1)
        SetStatusText(_("1 document found."));
    else if (count > 1)
        SetStatusText(wxString::Format(_("%d documents found."), int(count)));
    else
        SetStatusText(_("No documents found."));
    OnSearchCompleted();
    return count > 0;
}

bool pmProjectManager::GoToSearchResult(int position)
{
    SetCurrentSearchResult(position);
    pmSearchData* record = GetCurrentSearchResult();
    return record && ActivateSearchResult(record);
}

bool pmProjectManager::GoToFirstSearchResult()
{
    return GoToSearchResult(0);
}

bool pmProjectManager::GoToLastSearchResult()
{
    return GoToSearchResult(int(m_search.GetResults().size()) - 1);
}

bool pmProjectManager::GoToNextSearchResult()
{
    return GoToSearchResult(m_search.GetCurrent() + (HasNextSearchResult() ? 1 : 0));
}

bool pmProjectManager::GoToPreviousSearchResult()
{
    return GoToSearchResult(m_search.GetCurrent() - (HasPreviousSearchResult() ? 1 : 0));
}

void pmProjectManager::SetStatusText(const wxString& text)
{
    wxFrame* frame = GetCurrentFrame();
    if (frame && frame->GetStatusBar())
        frame->SetStatusText(text, 0);
}

bool pmProjectManager::MoveFindToNextDocument(const wxString& text, pmDocument*& start,
                                              wxWindow* clientArea)
{
    pmDocument* selected = GetSelectedObject();
    if (pmDocument* next = selected ? GetNextDocument(selected) : nullptr)
    {
        ShowDocument(next, clientArea, true);
        selected = GetSelectedObject();
        if (selected && selected != start)
        {
            if (!start)
                start = selected;
            return true;
        }
    }
    else if (selected != m_globalRoot)
    {
        // Past the last document the find starts again at the top.
        ShowDocument(m_globalRoot, clientArea, true);
        if (GetSelectedObject() == m_globalRoot)
            return true;
    }
    AskUser(wxString::Format(_("No more matches for \"%s\" found."), text), _("Find Text"),
            wxOK | wxICON_EXCLAMATION, GetCurrentFrame());
    return false;
}

bool pmProjectManager::FindInNextDocuments(const wxString& text, int findFlags,
                                           wxWindow* clientArea)
{
    pmDocument* start = nullptr;
    while (MoveFindToNextDocument(text, start, clientArea))
        if (OfferFindToDocument(GetSelectedObject(), text, findFlags))
            return true;
    return false;
}

bool pmProjectManager::OfferFindToDocument(pmDocument* document, const wxString& text,
                                           int findFlags)
{
    int flags = pmSEARCH_ALWAYS | ((findFlags & wxFR_MATCHCASE) ? 0 : pmSEARCH_IGNORE_CASE);
    return document && document->FindText(text, 0, flags) >= 0;
}

bool pmProjectManager::ActivateSearchResult(pmSearchData* record)
{
    if (!record)
        return false;
    for (pmModule* module : pmModule::GetModules())
        if (module->OnActivateItem(record))
            return true;
    return record->m_document && GoToDocument(record->m_document);
}

pmDocument* pmProjectManager::ChooseNewDocumentKind(wxWindow* parent, const wxString& argument)
{
    pmNewDocumentDialog dialog(parent, this);
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    return dialog.CreateDocument(argument);
}

// ---------------------------------------------------------------------------
// Document operations

namespace
{
bool IsExactlyClass(const pmDocument* document, wxClassInfo* info)
{
    return document && document->GetClassInfo() == info;
}

// Global and project roots: neither deleted nor renamed by the commands.
bool IsAnyRoot(const pmDocument* document)
{
    return document && document->IsKindOf(wxCLASSINFO(pmRootDocument));
}

// The container's view, when the window is a client area slot or a view
// container; null when it shows none.
pmView* ViewOfContainer(wxWindow* container)
{
    if (pmContainerWindow* slot = wxDynamicCast(container, pmContainerWindow))
        return slot->GetCurrentView();
    if (pmViewContainerWindow* panel = wxDynamicCast(container, pmViewContainerWindow))
        return panel->GetView();
    return nullptr;
}

wxWindow* CurrentContainerOf(wxWindow* clientArea)
{
    pmMultiDocumentContainerWindow* area =
        wxDynamicCast(clientArea, pmMultiDocumentContainerWindow);
    return area ? area->GetCurrentSlot() : nullptr;
}
}  // namespace

pmDocument* pmProjectManager::GetFirstChild(pmDocument* document) const
{
    return document && !document->GetChildren().empty() ? document->GetChildren().front() : nullptr;
}

pmDocument* pmProjectManager::GetLastDescendant(pmDocument* document) const
{
    while (document && !document->GetChildren().empty())
        document = document->GetChildren().back();
    return document;
}

pmDocument* pmProjectManager::GetNextDocument(pmDocument* document, pmDocument* stop) const
{
    if (!document)
        return nullptr;
    if (pmDocument* child = GetFirstChild(document))
        return child;
    for (pmDocument* current = document; current; current = current->GetParent())
    {
        if (current == stop)
            return nullptr;
        if (pmDocument* next = current->GetNextSibling())
            return next;
    }
    return nullptr;
}

pmDocument* pmProjectManager::GetPreviousDocument(pmDocument* document) const
{
    if (!document)
        return nullptr;
    if (pmDocument* previous = document->GetPreviousSibling())
        return GetLastDescendant(previous);
    return document->GetParent();
}

void pmProjectManager::NumberDocuments()
{
    long number = 1;
    for (pmDocument* d = m_globalRoot; d; d = GetNextDocument(d))
        d->SetNumber(number++);
}

pmDocument* pmProjectManager::FindDocumentByNumber(long number) const
{
    for (pmDocument* d = m_globalRoot; d; d = GetNextDocument(d))
        if (d->GetNumber() == number)
            return d;
    return nullptr;
}

void pmProjectManager::RebuildTree()
{
    if (!m_projectTree || !m_globalRoot)
        return;
    m_projectTree->DeleteAllItems();
    pmClearTreeItemIds(m_globalRoot);
    wxString title = GetNoun(pmNOUN_PROJECTS, true);
    if (m_globalRoot->GetTitle() != title)
        m_globalRoot->SetTitle(title);
    AddTreeItems(m_globalRoot, wxTreeItemId());
}

void pmProjectManager::UpdateTreeItemIcon(pmDocument* document)
{
    if (!m_projectTree || !document || !document->GetTreeItem().IsOk())
        return;
    int image = FindIcon(document->GetIconName());
    m_projectTree->SetItemImage(document->GetTreeItem(), image, wxTreeItemIcon_Normal);
    m_projectTree->SetItemImage(document->GetTreeItem(), image, wxTreeItemIcon_Selected);
}

wxMenu* pmProjectManager::CreateContextMenu(pmDocument* document)
{
    if (!document)
        return nullptr;
    pmDocumentTemplate* documentTemplate = FindTemplateByClass(document->GetClassInfo());
    return documentTemplate ? documentTemplate->CreateContextMenu(document)
                            : document->CreateContextMenu();
}

pmDocument* pmProjectManager::CreateNewDocument(const wxString& title,
                                                pmDocumentTemplate* documentTemplate,
                                                pmDocument* parent, wxWindow* clientArea,
                                                const wxString& extra)
{
    if (!documentTemplate || !parent)
        return nullptr;
    pmDocument* document = documentTemplate->CreateDocumentUnder(parent);
    wxString message;
    if (!documentTemplate->IsValidParent(parent, document, title, extra, message))
    {
        AskUser(message, _("Document Creation Problem"), wxOK | wxICON_INFORMATION, TopWindow());
        delete document;
        return nullptr;
    }
    if (!document)
        return nullptr;
    if (document->GetTitle() != title)
        document->SetTitle(title);
    document->SetProject(parent->GetProject());
    if (!document->OnNewDocument())
    {
        delete document;
        return nullptr;
    }
    parent->AddChild(document, nullptr);
    if (clientArea)
    {
        AddDocumentToTree(document, parent);
        ShowDocument(document, clientArea, true);
    }
    documentTemplate->FocusDocumentView(parent, document);
    if (parent->GetProject())
        parent->GetProject()->SetModified(true);
    return document;
}

pmDocument* pmProjectManager::CreateNewDocumentOfClass(const wxString& title,
                                                       wxClassInfo* documentClass,
                                                       pmDocument* parent,
                                                       const wxString& argument,
                                                       const wxString& description)
{
    wxFrame* frame = GetCurrentFrame();
    return CreateNewDocument(title, FindTemplateByClass(documentClass), parent,
                             frame ? GetClientArea(frame) : nullptr, argument);
}

pmDocument* pmProjectManager::NewDocument(pmDocumentTemplate* documentTemplate,
                                          wxWindow* clientArea, const wxString& extra,
                                          bool askTitle)
{
    if (!CanCreateDocument())
        return nullptr;
    wxString title = _("Untitled");
    pmDocument* selection = GetSelectedObject(2);
    if (!selection)
        return nullptr;
    if (askTitle)
    {
        wxString answer =
            AskUserForText(_("Please enter a title for this document."), _("New document"), title);
        if (!answer.empty() && answer != title)
            title = answer;
    }
    pmDocument* parent = selection;
    if (!IsExactlyClass(selection, wxCLASSINFO(pmProjectRootNode)) && !selection->CanHaveChildren())
        parent = selection->GetParent();
    return CreateNewDocument(title, documentTemplate, parent, clientArea, extra);
}

pmDocument* pmProjectManager::NewDocumentOfClass(wxClassInfo* documentClass, wxWindow* clientArea,
                                                 const wxString& extra, bool askTitle)
{
    pmDocumentTemplate* documentTemplate = FindTemplateByClass(documentClass);
    return documentTemplate ? NewDocument(documentTemplate, clientArea, extra, askTitle) : nullptr;
}

bool pmProjectManager::CanCreateDocument()
{
    pmDocument* selection = GetSelectedObject(2);
    return !m_projects.empty() && selection &&
           !IsExactlyClass(selection, wxCLASSINFO(pmRootDocument));
}

pmDocument* pmProjectManager::GetNewDocumentParent()
{
    pmDocument* selection = GetSelectedObject(2);
    if (m_projects.empty() || !selection)
        return nullptr;
    if (selection->CanHaveChildren() || IsExactlyClass(selection, wxCLASSINFO(pmProjectRootNode)))
        return selection;
    if (!IsExactlyClass(selection, wxCLASSINFO(pmRootDocument)))
        return selection->GetParent();
    return nullptr;
}

bool pmProjectManager::CanPasteNewDocument()
{
    pmDocument* selection = GetSelectedObject(2);
    if (m_projects.empty() || !selection || !selection->GetProject())
        return false;
    for (pmDocumentTemplate* t : m_templates)
        if (t->CanCreateFromClipboard())
            return true;
    return false;
}

pmDocument* pmProjectManager::PasteNewDocument(wxWindow* clientArea)
{
    pmDocument* parent = GetNewDocumentParent();
    if (!parent)
    {
        AskUser(
            _("Please select a document that will be the parent or sibling of the new document."),
            GetAppName(), wxOK | wxCENTRE);
        return nullptr;
    }
    for (pmDocumentTemplate* t : m_templates)
    {
        if (!t->CanCreateFromClipboard())
            continue;
        pmDocument* document = t->CreateDocumentFromClipboard();
        if (!document)
            continue;
        parent->AddChild(document, nullptr);
        document->SetProject(parent->GetProject());
        document->OnNewDocument();
        AddDocumentToTree(document, parent);
        ShowDocument(document, clientArea, true);
        if (parent->GetProject())
            parent->GetProject()->SetModified(true);
        document->Save();
        return document;
    }
    return nullptr;
}

bool pmProjectManager::DeleteSelectedDocument(wxWindow* clientArea)
{
    // A current container that shows no view leaves the tree's selection to
    // decide: there is no view to take the document from.
    pmDocument* document = nullptr;
    if (pmView* view = ViewOfContainer(CurrentContainerOf(clientArea)))
        document = view->GetDocument();
    if (!document)
        document = GetSelectedObject(2);
    if (!document || document->IsLocked() || IsAnyRoot(document))
        return false;
    if (!ConfirmDocumentDeletion(document))
        return false;
    // A document that keeps its own undo (an element of a design) is taken
    // away as one step of that history, which puts it back on undo.
    if (document->HasUndoableDelete())
        return DeleteDocument(document);
    return RemoveDocument(document);
}

bool pmProjectManager::RemoveDocument(pmDocument* document)
{
    if (!document)
        return false;
    if (pmView* view = document->GetView())
        CloseView(document, view->GetClientArea());
    if (document->GetProject())
        document->GetProject()->SetModified(true);
    wxTreeItemId item = document->GetTreeItem();
    document->SetTreeItem(wxTreeItemId());
    bool destroyed = document->DestroyDocument(pmDESTROY_DOCUMENT | pmDESTROY_RELEASE_FILES);
    if (destroyed && item.IsOk() && m_projectTree)
        m_projectTree->Delete(item);
    return destroyed;
}

bool pmProjectManager::CanRenameDocument(pmDocument* document)
{
    return document && document->GetParent() && !document->IsLocked() && document->GetView();
}

bool pmProjectManager::RenameDocument(pmDocument* document)
{
    if (!CanRenameDocument(document))
        return false;
    wxString answer =
        AskUserForText(_("Please enter a new title."), _("Rename document"), document->GetTitle());
    if (!answer.empty() && answer != document->GetTitle())
        document->GetView()->RenameDocument(answer);
    return true;
}

bool pmProjectManager::EditTitleInClientArea(wxWindow* clientArea)
{
    return EditTitle(CurrentContainerOf(clientArea));
}

bool pmProjectManager::EditTitle(wxWindow* container)
{
    pmView* view = nullptr;
    if (container)
        view = ViewOfContainer(container);
    else if (pmDocument* selection = GetSelectedObject(2))
        view = selection->GetView();
    if (!view)
        return false;
    view->BeginTitleEdit();
    return true;
}

bool pmProjectManager::CanImportIntoSelection()
{
    pmDocument* selection = GetSelectedObject(2);
    return selection && selection->GetView() && selection->GetView()->CanImport();
}

bool pmProjectManager::ImportIntoSelection(wxWindow* argument)
{
    pmDocument* selection = GetSelectedObject(2);
    return selection && selection->GetView() && selection->GetView()->Import(argument);
}

bool pmProjectManager::CanSortSelection()
{
    pmDocument* selection = GetSelectedObject(2);
    return selection && selection->CanHaveChildren() && GetCurrentProject();
}

bool pmProjectManager::SortSelection()
{
    if (!CanSortSelection())
        return false;
    return GetCurrentProject()->SortDocumentChildren(GetSelectedObject(2), true);
}

bool pmProjectManager::DeleteDocument(pmDocument* document)
{
    return CanDeleteDocument(document) && document->Delete();
}

bool pmProjectManager::CopyDocument(pmDocument* document)
{
    return CanCopyDocument(document) && document->Copy();
}

bool pmProjectManager::CanDeleteDocument(pmDocument* document)
{
    return document && document->CanDelete();
}

bool pmProjectManager::CanCopyDocument(pmDocument* document)
{
    return document && document->CanCopy();
}

bool pmProjectManager::CanPasteAt(pmDocument* parent, pmDocument* before)
{
    return m_clipboardDocument && m_clipboardDocument->CanMoveTo(parent, before);
}

bool pmProjectManager::DeleteSelection()
{
    return CanDeleteSelection() && DeleteSelectedDocument(nullptr);
}

bool pmProjectManager::CutSelection()
{
    return CanCutSelection() && CutDocument(GetSelectedObject(2));
}

bool pmProjectManager::CopySelection()
{
    return CanCopySelection() && CopyDocument(GetSelectedObject(2));
}

bool pmProjectManager::RenameSelection()
{
    return CanRenameSelection() && RenameDocument(GetSelectedObject(2));
}

bool pmProjectManager::PasteBeforeSelection()
{
    if (!CanPasteBeforeSelection())
        return false;
    pmDocument* selection = GetSelectedObject(2);
    return PasteDocument(selection->GetParent(), selection) != nullptr;
}

bool pmProjectManager::PasteAfterSelection()
{
    if (!CanPasteAfterSelection())
        return false;
    pmDocument* selection = GetSelectedObject(2);
    return PasteDocument(selection->GetParent(), selection->GetNextSibling()) != nullptr;
}

bool pmProjectManager::PasteAsChildOfSelection()
{
    return CanPasteAsChildOfSelection() && PasteDocument(GetSelectedObject(2), nullptr) != nullptr;
}

bool pmProjectManager::CanCutSelection()
{
    return CanCutDocument(GetSelectedObject(2));
}

bool pmProjectManager::CanCopySelection()
{
    return CanCopyDocument(GetSelectedObject(2));
}

bool pmProjectManager::CanDeleteSelection()
{
    return CanDeleteDocument(GetSelectedObject(2));
}

bool pmProjectManager::CanRenameSelection()
{
    return CanRenameDocument(GetSelectedObject(2));
}

bool pmProjectManager::CanPasteBeforeSelection()
{
    pmDocument* selection = GetSelectedObject(2);
    return selection && selection->GetParent() && CanPasteAt(selection->GetParent(), selection);
}

bool pmProjectManager::CanPasteAfterSelection()
{
    pmDocument* selection = GetSelectedObject(2);
    return selection && selection->GetParent() &&
           CanPasteAt(selection->GetParent(), selection->GetNextSibling());
}

bool pmProjectManager::CanPasteAsChildOfSelection()
{
    pmDocument* selection = GetSelectedObject(2);
    return selection && CanPasteAt(selection, nullptr);
}

bool pmProjectManager::ShowPreviousDocument(wxWindow* clientArea)
{
    pmDocument* selection = GetSelectedObject(2);
    pmDocument* previous = selection ? GetPreviousDocument(selection) : nullptr;
    return previous && ShowNeighbourDocument(previous, clientArea);
}

bool pmProjectManager::ShowNextDocument(wxWindow* clientArea)
{
    pmDocument* selection = GetSelectedObject(2);
    pmDocument* next = selection ? GetNextDocument(selection) : nullptr;
    return next && ShowNeighbourDocument(next, clientArea);
}

// An element of a design is shown by its design's view, as a click on its
// tree item shows it: the view made for the element alone would push the
// design out of the area, and the view already open would keep its own
// selection while the tree went on.
bool pmProjectManager::ShowNeighbourDocument(pmDocument* document, wxWindow* clientArea)
{
    pmDocument* topLevel = document->GetTopLevelDocument();
    pmDocument* shown = topLevel ? topLevel : document;
    if (!ShowDocument(shown, clientArea, true, shown != document ? document : nullptr))
        return false;
    if (pmView* view = shown->GetView())
        view->SelectDocument(document);
    return true;
}

// ---------------------------------------------------------------------------
// Questions the frame's commands share with the document operations

bool pmProjectManager::ConfirmDocumentDeletion(pmDocument* document)
{
    wxString text =
        wxString::Format(_("Are you sure you wish to delete %s?"), document->GetTitle());
    return AskUser(text, _("Delete Document"), wxYES_NO | wxICON_EXCLAMATION, TopWindow()) ==
           wxYES;
}

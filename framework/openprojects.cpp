/*
 * Keeps the list of open projects, takes them through creating, opening, saving and closing, and
 * mirrors their documents as items of the project tree. A project comes in through
 * AttachProjectRoot and leaves through DetachProject, which keep m_projects and the children of
 * the global root in step. Steps that an application may override go back through the manager, so
 * a recursive method here calls the manager's method and not itself. Each document remembers its
 * tree item, and the tree code reads that id to tell a shown document from one still to be added.
 * CreateGlobalRoot has to run before projects are attached if their roots are to hang under it.
 */
#include "framework/openprojects.h"

#include "base/files/fileops.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/view.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace
{
void ShowAlreadyInUse(pmProjectManager& manager)
{
    AskUser(_("Sorry, this project is already in use.\nPlease choose another project."),
            manager.GetAppName(), wxOK | wxICON_EXCLAMATION, pmAppTopWindow());
}

// Turns the three buttons into the save failure codes. Any answer other than Yes or Cancel counts
// as "continue without this file".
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

pmOpenProjects::pmOpenProjects(pmProjectManager& manager)
    : m_manager(manager), m_treeImages(new wxImageList(16, 16, true))
{
}

pmOpenProjects::~pmOpenProjects()
{
    // The image list belongs to this object, so a tree that shows it must not take ownership of
    // it.
    delete m_treeImages;
}

void pmOpenProjects::CreateGlobalRoot()
{
    m_globalRoot = m_manager.CreateRootDocument();
}

void pmOpenProjects::DestroyGlobalRoot()
{
    if (!m_globalRoot)
        return;
    // Projects still open keep their own roots: they delete them.
    for (pmProject* project : m_projects)
    {
        // Taken off first, or DestroyChildren below would delete the root under a project that
        // still points to it.
        if (project->GetRootDocument())
            m_globalRoot->RemoveChild(project->GetRootDocument());
        // The project outlives this list, so it must not keep a pointer to the manager.
        project->SetProjectManager(nullptr);
    }
    m_projects.clear();
    m_globalRoot->DestroyChildren(0);
    delete m_globalRoot;
    m_globalRoot = nullptr;
}

// Kind 1 asks for the top-level document above the selected one; other kinds give the selected
// document itself. The result is null without a tree, without a selection, or when the item
// carries no document, as with the bare root that AddDocumentToTree may make.
pmDocument* pmOpenProjects::GetSelectedObject(int kind)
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

pmProject* pmOpenProjects::GetCurrentProject()
{
    if (pmDocument* selected = m_manager.GetSelectedObject())
        if (selected->GetProject())
            return selected->GetProject();
    // With no usable selection a project is current only when it is the sole one. With two open
    // and nothing selected the result is null, and Save As and Close then do nothing and return
    // false.
    return m_projects.size() == 1 ? m_projects.front() : nullptr;
}

bool pmOpenProjects::IsProjectOpen(const wxString& filename) const
{
    // Paths keep their case and are compared as normalised absolute paths:
    // two different files may differ only in case here.
    for (pmProject* project : m_projects)
        if (pmSamePath(project->GetFilename(), filename))
            return true;
    return false;
}

// Nothing checks for a project that is already listed, so attach a project once: a second call
// would list it twice. The project is still listed when there is no global root or it has no root
// document yet.
void pmOpenProjects::AttachProjectRoot(pmProject* project)
{
    if (m_globalRoot && project->GetRootDocument())
        m_globalRoot->AddChild(project->GetRootDocument());
    m_projects.push_back(project);
    project->SetProjectManager(&m_manager);
}

// Unlists the project without deleting it; that stays with the caller. False means that the
// project was not in the list.
bool pmOpenProjects::DetachProject(pmProject* project)
{
    if (project->GetRootDocument() && m_globalRoot)
        m_globalRoot->RemoveChild(project->GetRootDocument());
    auto it = std::find(m_projects.begin(), m_projects.end(), project);
    if (it == m_projects.end())
        return false;
    m_projects.erase(it);
    // The clipboard may still refer to documents of this project, so it has to let go of them
    // before the project goes away.
    m_manager.GetDocumentOperations().ForgetClipboardProject(project);
    return true;
}

bool pmOpenProjects::HasProject(const pmProject* project) const
{
    // Compares pointers only and reads nothing from the project.
    return std::find(m_projects.begin(), m_projects.end(), project) != m_projects.end();
}

void pmOpenProjects::RememberOpenProjects()
{
    m_rememberedProjects.Clear();
    for (pmProject* project : m_projects)
        m_rememberedProjects.Add(project->GetFilename());
}

bool pmOpenProjects::ReopenProjects()
{
    // A copy, so that the loop does not depend on the member while projects are being opened.
    wxArrayString files = m_rememberedProjects;
    for (const wxString& file : files)
        if (wxFileName::FileExists(file))
            m_manager.OpenProject(file, false);
    // True means that there was something to reopen, not that it opened: files that are gone are
    // passed over and failed opens are not reported.
    return !files.empty();
}

bool pmOpenProjects::OpenLastProject()
{
    wxFileHistory& history = m_manager.GetFileHistory();
    if (history.GetCount() == 0)
        return false;
    // Entry 0 is the most recent file. When it no longer exists, older entries are not tried.
    wxString newest = history.GetHistoryFile(0);
    if (!wxFileName::FileExists(newest))
        return false;
    return m_manager.OpenProject(newest, true) != nullptr;
}

void pmOpenProjects::DestroyAllDocuments()
{
    // Works on a copy, so that a change to the list while documents are destroyed cannot upset the
    // loop.
    pmProjectList projects = m_projects;
    for (pmProject* project : projects)
        project->DestroyDocuments();
}

pmProject* pmOpenProjects::NewProject(const wxString& filename, bool closeOthers)
{
    if (closeOthers)
    {
        // Saving comes before closing, so a cancelled save leaves the open projects as they were.
        if (!m_manager.SaveAll())
            return nullptr;
        m_manager.CloseAllProjects(true);
    }
    pmProject* project = m_manager.CreateProject();
    // Modules attach their data before CreateNew runs, so that the data is there when the new
    // project is set up.
    for (pmModule* module : pmModule::GetModules())
        module->CreateProjectData(project);
    wxString path = filename;
    StripFileExtension(path);
    path += wxT(".") + m_manager.GetProjectFileExtension();
    if (project->CreateNew(path))
        return project;
    // A project that was never created has no changes worth a question, so the modified mark is
    // cleared before Close. It is deleted here only when Close refuses.
    project->SetModified(false);
    if (!project->Close())
        delete project;
    return nullptr;
}

bool pmOpenProjects::ChooseAndCreateProject()
{
    wxString ext = m_manager.GetProjectFileExtension();
    wxString path = wxFileSelector(_("Please enter a new project filename"), wxEmptyString,
                                   wxEmptyString, ext, wxT("*.") + ext,
                                   wxFD_SAVE | wxFD_OVERWRITE_PROMPT, pmAppTopWindow());
    // An empty path means that the user cancelled. Since this comes before NewProject, the open
    // projects have not been touched yet.
    if (path.empty())
        return false;
    return m_manager.NewProject(path, true) != nullptr;
}

pmProject* pmOpenProjects::OpenProject(const wxString& filename, bool closeOthers)
{
    wbBusyCursor busy;
    // Tested before the others are closed: asking for the one project already open is refused,
    // even with closeOthers, and does not reload it.
    if (m_manager.IsProjectOpen(filename))
    {
        ShowAlreadyInUse(m_manager);
        return nullptr;
    }
    if (closeOthers)
    {
        if (!m_manager.SaveAll())
            return nullptr;
        m_manager.CloseAllProjects(true);
    }
    pmProject* project = m_manager.CreateProject();
    project->SetFilename(filename);
    if (project->Load(filename))
    {
        // A project opened only to be read (a batch run) is no file the
        // user worked on: it stays out of the history, and out of the
        // desktop's recent files, whose toolkit support starts threads.
        if (!m_openProjectsForReading)
            m_manager.AddToFileHistory(filename);
        return project;
    }
    // As after a failed NewProject, the delete is for a project that Close did not deal with.
    if (!project->Close())
        delete project;
    return nullptr;
}

pmProject* pmOpenProjects::ChooseAndOpenProject(bool closeOthers)
{
    wxString noun = m_manager.GetNoun(pmNOUN_PROJECT, true);
    wxString ext = m_manager.GetProjectFileExtension();
    // With the noun "Project" and the extension "abc" this gives "Project files (*.abc)|*.abc".
    wxString wildcard = wxString::Format(_("%s files (*.%s)|*.%s"), noun, ext, ext);
    wxString title = wxString::Format(_("Open %s File"), noun);
    wxFileDialog dialog(pmAppTopWindow(), title, wxEmptyString, wxEmptyString, wildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                        wxT("filedlg"));
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    wxString path = dialog.GetPath();
    if (m_manager.IsProjectOpen(path))
    {
        ShowAlreadyInUse(m_manager);
        return nullptr;
    }
    return m_manager.OpenProject(path, closeOthers);
}

bool pmOpenProjects::SaveAllProjects(bool withoutQuestions)
{
    wbBusyCursor busy;
    // Each project saves its documents first and then itself. The first refusal ends the loop, and
    // projects before it stay saved.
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

bool pmOpenProjects::SaveCurrentProjectAs()
{
    pmProject* project = m_manager.GetCurrentProject();
    return project && project->SaveAs();
}

bool pmOpenProjects::CloseCurrentProject()
{
    wbBusyCursor busy;
    pmProject* project = m_manager.GetCurrentProject();
    return project && project->Close();
}

bool pmOpenProjects::CloseAllProjects()
{
    // The loop relies on a successful Close taking the project out of m_projects through
    // DetachProject; the front is then the next one.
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
    // Reached only once the list is empty; after a refused close the clipboard keeps its contents.
    m_manager.ClearClipboard();
    return true;
}

int pmOpenProjects::ReportDocumentSaveFailure(pmDocument* document, const wxString& filename)
{
    // The question appears over the window that shows the document, which may be a frame of its
    // own. A null document, or one without a view, falls back to the current frame.
    wxWindow* parent = m_manager.GetCurrentFrame();
    if (document && document->GetView() && document->GetView()->GetContainer())
        parent = wxGetTopLevelParent(document->GetView()->GetContainer());
    return AskSaveFailure(filename, parent);
}

int pmOpenProjects::ReportProjectSaveFailure(const wxString& filename)
{
    return AskSaveFailure(filename, m_manager.GetCurrentFrame());
}

wxString pmOpenProjects::MakeNewProjectName()
{
    // Counts up from 1 for the life of this object: project1, project2 and so on. A number is used
    // up even when no project is made with the name.
    return wxString::Format(wxT("project%d"), m_nextProjectNumber++);
}

bool pmOpenProjects::AddDocumentToTree(pmDocument* document, pmDocument* parent)
{
    if (!m_projectTree || !document)
        return false;
    // The parent's item is used if it has one, then the tree's root, and in an empty tree a root
    // is made to hold the document.
    wxTreeItemId parentItem = parent ? parent->GetTreeItem() : wxTreeItemId();
    if (!parentItem.IsOk())
        parentItem = m_projectTree->GetRootItem();
    if (!parentItem.IsOk())
        parentItem = m_projectTree->AddRoot(m_manager.GetAppName());
    if (document->GetTreeItem().IsOk())
    {
        // Only the missing items of the children are made again.
        wxTreeItemId previous;
        for (pmDocument* child : document->GetChildren())
        {
            if (!child->GetTreeItem().IsOk())
                m_manager.AddTreeItems(child, document->GetTreeItem(), previous);
            // Passed on as the item to insert after. With children A, B and C where B has no item,
            // B goes in after A; a missing first child has nothing before it and is prepended.
            previous = child->GetTreeItem();
        }
        return true;
    }
    return m_manager.AddTreeItems(document, parentItem);
}

bool pmOpenProjects::AddTreeItems(pmDocument* document, const wxTreeItemId& parentItem,
                                  const wxTreeItemId& previous)
{
    if (!m_projectTree)
        return false;
    // The document's own item must exist before its children can be added below it. They go in
    // list order, so each finds its previous sibling's item already made.
    wxTreeItemId item = m_manager.AddTreeItem(document, parentItem, previous);
    for (pmDocument* child : document->GetChildren())
        m_manager.AddTreeItems(child, item);
    return true;
}

wxTreeItemId pmOpenProjects::AddTreeItem(pmDocument* document, const wxTreeItemId& parentItem,
                                         const wxTreeItemId& previous)
{
    if (!m_projectTree)
        return wxTreeItemId();
    // Without a parent the document is the tree's root (the global root).
    if (!parentItem.IsOk())
    {
        // A tree has one root, so a second one is refused with an invalid id, as is a document
        // already shown elsewhere.
        if (m_projectTree->GetRootItem().IsOk() || document->GetTreeItem().IsOk())
            return wxTreeItemId();
        wxTreeItemId root = m_projectTree->AddRoot(document->GetDisplayTitle(),
                                                   m_manager.FindIcon(document->GetIconName()),
                                                   -1, new pmTreeData(document));
        document->SetTreeItem(root);
        return root;
    }
    // A document has one item: adding a subtree again makes only the
    // missing ones.
    if (document->GetTreeItem().IsOk())
        return document->GetTreeItem();
    int image = m_manager.FindIcon(document->GetIconName());
    // The tree control takes ownership of the item data and deletes it with the item.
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

// A depth of 1 opens this item alone and 2 opens its children as well. The recursion ends at 0,
// which is why the "every level" value becomes a large positive number before it is counted down.
void pmOpenProjects::ExpandTreeItems(const wxTreeItemId& item, int depth)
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
        m_manager.ExpandTreeItems(child, depth - 1);
}

void pmOpenProjects::RebuildTree()
{
    if (!m_projectTree || !m_globalRoot)
        return;
    m_projectTree->DeleteAllItems();
    // The documents still hold ids of the deleted items. Left in place, they would make
    // AddTreeItem return at once and the new tree would stay empty.
    pmClearTreeItemIds(m_globalRoot);
    wxString title = m_manager.GetNoun(pmNOUN_PROJECTS, true);
    if (m_globalRoot->GetTitle() != title)
        m_globalRoot->SetTitle(title);
    m_manager.AddTreeItems(m_globalRoot, wxTreeItemId());
}

void pmOpenProjects::UpdateTreeItemIcon(pmDocument* document)
{
    if (!m_projectTree || !document || !document->GetTreeItem().IsOk())
        return;
    int image = m_manager.FindIcon(document->GetIconName());
    // Both states are set, or the item would change back to another icon when selected.
    m_projectTree->SetItemImage(document->GetTreeItem(), image, wxTreeItemIcon_Normal);
    m_projectTree->SetItemImage(document->GetTreeItem(), image, wxTreeItemIcon_Selected);
}

void pmOpenProjects::AddIcon(const wxString& name, const wxIcon& icon)
{
    // The first icon under a name stays; later ones are ignored, so image numbers already used by
    // tree items remain valid.
    if (m_icons.count(name))
        return;
    m_icons[name] = m_treeImages->Add(icon);
}

int pmOpenProjects::FindIcon(const wxString& name) const
{
    auto it = m_icons.find(name);
    // An unknown name gives image 0, the first icon added, so a document without an icon of its
    // own still gets a valid number.
    return it == m_icons.end() ? 0 : it->second;
}

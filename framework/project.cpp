/*
 * Holds a project's documents in two trees, one under the root document and one under the data
 * root, along with its name, file lists, per-module data and header values. The constructor builds
 * both roots and may hand the project to a manager. Close asks the modules and saves, then takes
 * views, documents and finally the object itself apart, while the destructor repeats those steps
 * for whatever is still there. Modules are called at each stage of creation, closing and header
 * exchange, and several of those calls can stop the work. The manager pointer may be null, so tree
 * and view work is skipped without one.
 */
#include "framework/project.h"

#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/module.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/variantarray.h"
#include "framework/view.h"
#include "framework/xmlconfig.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <algorithm>

wxIMPLEMENT_CLASS(pmProject, wxObject);

// These strings are the keys in saved project headers. WriteHeader and ReadHeader share them, so
// changing one means a value stored under the old key is no longer recognised here and is offered
// to the modules instead.
const wxString pmProject::sm_valueNameCounter(wxT("name_counter"));
const wxString pmProject::sm_valueHTMLPath(wxT("html_path"));
const wxString pmProject::sm_valueTitle(wxT("title"));
const wxString pmProject::sm_valueAuthor(wxT("author"));
const wxString pmProject::sm_valueDescription(wxT("description"));
const wxString pmProject::sm_valueDocCount(wxT("doc_count"));

// ---------------------------------------------------------------------------
// Client data

void pmProjectClientData::SetData(wxObject* data)
{
    // Storing the pointer already held must not delete it, or the entry would keep a dangling
    // object.
    if (data != m_data)
        delete m_data;
    m_data = data;
}

pmProjectClientData* pmProjectClientDataStore::FindEntry(wxClassInfo* key) const
{
    // Keys are compared by address, which works because each class has a single wxClassInfo
    // object.
    for (pmProjectClientData* entry : m_entries)
        if (entry->GetKey() == key)
            return entry;
    return nullptr;
}

wxObject* pmProjectClientDataStore::GetData(wxClassInfo* key) const
{
    pmProjectClientData* entry = FindEntry(key);
    return entry ? entry->GetData() : nullptr;
}

void pmProjectClientDataStore::SetData(wxClassInfo* key, wxObject* data)
{
    // Takes ownership of the data. A second store under the same key deletes the old object and
    // keeps the entry's place, so the order stays that of first storage.
    if (pmProjectClientData* entry = FindEntry(key))
        entry->SetData(data);
    else
        m_entries.push_back(new pmProjectClientData(key, data));
}

void pmProjectClientDataStore::RemoveData(wxClassInfo* key)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [key](pmProjectClientData* e) { return e->GetKey() == key; });
    if (it == m_entries.end())
        return;
    // Deleting the entry also deletes the data it owns; erasing alone would only drop the pointer.
    delete *it;
    m_entries.erase(it);
}

void pmProjectClientDataStore::Clear()
{
    for (pmProjectClientData* entry : m_entries)
        delete entry;
    m_entries.clear();
}

// ---------------------------------------------------------------------------
// Construction and destruction

pmProject::pmProject(pmProjectManager* manager, bool attach)
{
    // The project keeps its manager; the manager clears it when it goes
    // first.
    m_manager = manager;
    // Any preferred format other than XML selects the record format. Without a manager the
    // member's default, XML, stays.
    if (manager)
        m_fileFormat = manager->GetOpenProjects().GetPreferredFileFormat() == pmPROJECT_FORMAT_XML
                           ? pmPROJECT_FORMAT_XML
                           : pmPROJECT_FORMAT_RECORDS;
    // The manager must be set by now because CreateRootNode passes it on. Being called from the
    // constructor, this runs pmProject's own version even when a derived class overrides it; the
    // same holds for CreateDataRoot.
    m_rootDocument = CreateRootNode();
    m_rootDocument->SetProject(this);
    m_dataRoot = CreateDataRoot();
    m_dataRoot->SetProject(this);
    if (attach && manager)
        manager->AttachProjectRoot(this);
    if (manager)
        m_filename = manager->MakeNewProjectName();
    m_nameCounter = 0;
    m_htmlPath.clear();
}

void pmProject::SetModified(bool modified)
{
    // Only a real change of the flag refreshes the titles, so repeated calls cost nothing.
    if (m_modified == modified)
        return;
    m_modified = modified;
    if (m_manager)
        m_manager->UpdateTitles();
}

pmProject::~pmProject()
{
    // Modules hear of the destruction first, while the project still has its views, documents and
    // client data.
    for (pmModule* module : pmModule::GetModules())
        module->OnProjectDestroyed(this);
    m_closing = true;
    CloseViews();
    // CloseViews clears the flag when it finishes, so it is set again for the destruction of the
    // documents below.
    m_closing = true;
    if (m_manager)
        m_manager->DetachProject(this);
    // After a successful Close both roots are already null, and these steps do nothing.
    if (m_rootDocument)
        m_rootDocument->DestroyDocument(pmDESTROY_DOCUMENT);
    m_rootDocument = nullptr;
    if (m_dataRoot)
        m_dataRoot->DestroyDocument(pmDESTROY_DOCUMENT);
    m_dataRoot = nullptr;
    m_clientData.Clear();
}

pmDocument* pmProject::CreateRootNode()
{
    return new pmProjectRootNode(wxT("Root"), m_manager);
}

pmDocument* pmProject::CreateDataRoot()
{
    return new pmDataDocument(wxEmptyString);
}

// ---------------------------------------------------------------------------
// Views and documents

void pmProject::AddView(pmView* view)
{
    if (m_manager)
        m_manager->AddView(view);
}

void pmProject::RemoveView(pmView* view)
{
    if (m_manager)
        m_manager->RemoveView(view);
}

void pmProject::DestroyDocuments()
{
    m_closing = true;
    // Only the children go; the root itself stays and can take new documents.
    if (m_rootDocument)
        m_rootDocument->DestroyChildren(pmDESTROY_DOCUMENT);
    m_closing = false;
}

void pmProject::DestroyDataDocuments()
{
    if (m_dataRoot)
        m_dataRoot->DestroyChildren(pmDESTROY_DOCUMENT);
}

void pmProject::CloseViews()
{
    pmProjectManager* manager = m_manager;
    if (!manager)
        return;
    m_closing = true;
    // Works on a copy of the list, since closing and removing views inside the loop may change the
    // manager's own.
    std::vector<pmView*> views = manager->GetViews().GetOpenViews();
    for (pmView* view : views)
    {
        pmDocument* document = view->GetDocument();
        // Views of other projects share the same manager and are left open.
        if (!document || (document->GetProject() != this && document != m_rootDocument))
            continue;
        manager->CloseView(document, view->GetClientArea(), false, true, true);
        RemoveView(view);
    }
    m_closing = false;
}

// Returns true only after the project has deleted itself, so the caller must not touch it then.
// False has two meanings: the close was called off with the documents still in place, or a module
// refused at the end and an emptied project without roots remains.
bool pmProject::Close()
{
    const pmModuleList& modules = pmModule::GetModules();
    bool closing = true;
    // After the first refusal the remaining modules are not asked.
    for (pmModule* module : modules)
        if (closing && !module->OnProjectClosing(this))
            closing = false;
    // The order matters: a module's refusal prevents any saving, and documents are saved before
    // the question about the project itself.
    if (!closing || !SaveAllDocuments(false) || !QuerySave(true))
    {
        // Every module is told of the cancellation, including those that agreed and those that
        // were never asked.
        for (pmModule* module : modules)
            module->OnProjectCloseCancelled(this);
        return false;
    }
    // Views go before the documents they show.
    CloseViews();
    DestroyDocuments();
    DestroyDataDocuments();
    pmProjectManager* manager = m_manager;
    if (m_rootDocument)
    {
        if (manager && manager->GetOpenProjects().GetGlobalRoot())
            m_rootDocument->DetachFromParent();
        m_rootDocument->DestroyDocument(pmDESTROY_DOCUMENT);
        // Cleared at once so that the destructor, reached through the delete below, does not
        // destroy the root a second time.
        m_rootDocument = nullptr;
    }
    if (m_dataRoot)
    {
        m_dataRoot->DestroyDocument(pmDESTROY_DOCUMENT);
        m_dataRoot = nullptr;
    }
    m_hasFile = false;
    for (pmModule* module : pmModule::GetModules())
        if (!module->OnProjectClosed(this))
            return false;   // the emptied project stays for the module to deal with
    delete this;
    return true;
}

// Sets up a project in memory under the path and makes its data folder; the project file itself is
// not written here. A module can stop the work before or after the project is set up, and what was
// done until then is not undone.
bool pmProject::CreateNew(const wxString& path)
{
    m_filename = path;
    m_hasFile = true;
    // A file already at the path is left alone: the first successful save
    // replaces it and keeps it as the backup.
    m_keepReplacedFile = wxFileName::FileExists(path);
    wxString folder = GetDataFolder();
    // The full flag also creates missing parent folders.
    if (!folder.empty() && !wxFileName::DirExists(folder))
        wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    m_modified = true;
    for (pmModule* module : pmModule::GetModules())
        if (!module->OnProjectCreated(this, path))
            return false;
    OnNewProject();
    InitNewProject();
    AttachToWorkspace();
    for (pmModule* module : pmModule::GetModules())
        if (!module->AfterProjectCreated(this, path))
            return false;
    return true;
}

bool pmProject::AttachToWorkspace()
{
    pmProjectManager* manager = m_manager;
    // A project the manager does not hold has no place in the tree; that counts as success, not
    // failure.
    if (!manager || !manager->HasProject(this))
        return true;
    manager->AddDocumentToTree(m_rootDocument, manager->GetOpenProjects().GetGlobalRoot());
    if (wxFrame* frame = manager->GetCurrentFrame())
        manager->ShowDocument(m_rootDocument, manager->GetClientArea(frame), true);
    if (m_rootDocument->GetTreeItem().IsOk())
        manager->ExpandTreeItems(m_rootDocument->GetTreeItem(), 1);
    return true;
}

// Searches depth first, a document before its children, and returns the first match. The
// comparison is exact, including case, and documents without a filename are passed over, so an
// empty name finds nothing.
pmDocument* pmProject::FindDocumentByFilename(pmDocument* document, const wxString& name)
{
    if (!document)
        return nullptr;
    if (!document->GetFilename().empty() && document->GetFilename() == name)
        return document;
    for (pmDocument* child : document->GetChildren())
        if (pmDocument* hit = FindDocumentByFilename(child, name))
            return hit;
    return nullptr;
}

pmDocument* pmProject::FindDocumentWithFile(const wxString& name)
{
    return FindDocumentByFilename(m_rootDocument, name);
}

pmDocument* pmProject::FindDocumentByTitle(int level, pmDocument* document,
                                           const wxString& title, bool recursive)
{
    if (!document)
        return nullptr;
    if (document->GetTitle().CmpNoCase(title) == 0)
        return document;
    // The search starts at level 0 with the root. Without recursion it stops here at level 1, so
    // the root and its direct children are compared but no grandchildren.
    if (!recursive && level == 1)
        return nullptr;
    for (pmDocument* child : document->GetChildren())
        if (pmDocument* hit = FindDocumentByTitle(level + 1, child, title, recursive))
            return hit;
    return nullptr;
}

pmDocument* pmProject::FindDocument(const wxString& title, bool recursive)
{
    return FindDocumentByTitle(0, m_rootDocument, title, recursive);
}

// ---------------------------------------------------------------------------
// File lists. Paths keep their case and are compared normalised: on this
// system two files may differ only in case, and folding the case could
// delete the wrong one.

void pmProject::AddCreatedFile(const wxString& path)
{
    m_createdFiles.Add(pmNormalisePath(path));
}

void pmProject::AddDiscardedFile(const wxString& path)
{
    m_discardedFiles.Add(pmNormalisePath(path));
}

void pmProject::RemoveDiscardedFile(const wxString& path)
{
    if (path.empty() || m_discardedFiles.empty())
        return;
    // The lists hold normalised paths, so the argument must be normalised the same way to be
    // found.
    wxString normal = pmNormalisePath(path);
    int i = m_discardedFiles.Index(normal, true);
    if (i != wxNOT_FOUND)
        m_discardedFiles.RemoveAt(i);
}

namespace
{
void DeleteExisting(const wxArrayString& files)
{
    // Suppresses wxWidgets' log messages while files are removed, so a file that cannot be deleted
    // raises no message.
    wxLogNull noLog;
    for (const wxString& file : files)
        if (wxFileName::FileExists(file))
            wxRemoveFile(file);
}
}  // namespace

void pmProject::DeleteCreatedFiles()
{
    DeleteExisting(m_createdFiles);
    m_createdFiles.Clear();
}

void pmProject::DeleteDiscardedFiles()
{
    DeleteExisting(m_discardedFiles);
    m_discardedFiles.Clear();
}

bool pmProject::IsDiscardedFile(const wxString& name) const
{
    for (const wxString& entry : m_discardedFiles)
        if (wxFileName(entry).GetFullName() == name)
            return true;
    pmProjectManager* manager = m_manager;
    const pmDocumentOperations* clipboard = manager ? &manager->GetDocumentOperations() : nullptr;
    if (clipboard && clipboard->GetClipboardDocument() && clipboard->GetClipboardProject() == this)
        return clipboard->GetClipboardDocument()->GetFilename() == name;
    return false;
}

// ---------------------------------------------------------------------------
// Names, numbers and paths

void pmProject::RefreshName()
{
    pmProjectManager* manager = m_manager;
    if (!manager || !m_rootDocument)
        return;
    wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree();
    if (tree && m_rootDocument->GetTreeItem().IsOk())
        tree->SetItemText(m_rootDocument->GetTreeItem(), GetName());
    if (pmView* view = m_rootDocument->GetView())
    {
        view->UpdateTitle();
        if (manager->GetViews().GetUpdateFrameTitles())
            if (wxFrame* frame = view->GetFrame())
                frame->SetTitle(manager->GetFrameTitle(m_rootDocument));
    }
}

// Numbers in preorder, and the counter is shared through the reference. Starting at 0, the root
// gets 0, its first child 1, that child's child 2 and the root's second child 3. A null document
// stands for the root.
void pmProject::NumberDocuments(pmDocument* document, long& counter)
{
    if (!document)
        document = m_rootDocument;
    if (!document)
        return;
    document->SetNumber(counter++);
    for (pmDocument* child : document->GetChildren())
        NumberDocuments(child, counter);
}

void pmProject::RenumberDocuments()
{
    long counter = 0;
    NumberDocuments(m_rootDocument, counter);
}

wxString pmProject::GetName() const
{
    if (!m_title.empty())
        return m_title;
    wxString path = m_filename;
    // Outside Windows wxFileName does not take a backslash as a separator. Without the
    // replacement, C:\work\plan.xyz would not be cut down to plan.
    path.Replace(wxT("\\"), wxT("/"));
    return wxFileName(path).GetName();
}

// For /work/plan.xyz this gives /work/plan.dat when separate data folders are switched on, and
// /work otherwise. It is derived from the filename on every call, so changing the filename moves
// the folder that relative names refer to.
wxString pmProject::GetDataFolder() const
{
    wxString path = m_filename;
    path.Replace(wxT("\\"), wxT("/"));
    pmProjectManager* manager = m_manager;
    if (manager && manager->GetOpenProjects().GetSeparateDataFolder())
    {
        wxFileName fn(path);
        fn.ClearExt();
        return fn.GetFullPath() + wxT(".dat");
    }
    return wxFileName(path).GetPath();
}

// Absolute names come back without being resolved; others are taken relative to the data folder.
// With the folder /work/plan.dat, sub\..\a.txt becomes /work/plan.dat/a.txt.
wxString pmProject::GetFullPath(const wxString& name) const
{
    wxString n = name;
    n.Replace(wxT("\\"), wxT("/"));
    if (n.StartsWith(wxT("/")))
        return n;
    // A drive path is returned as given, with its backslashes, whereas a name starting with a
    // slash or backslash comes back with forward slashes.
    if (n.length() >= 2 && wxIsalpha(n[0]) && n[1] == wxT(':'))
        return name;
    wxFileName fn(GetDataFolder() + wxT("/") + n);
    fn.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return fn.GetFullPath();
}

wxString pmProject::MakeUniqueFileName()
{
    // Counts up before formatting, so a counter of 7 gives 0008. Four digits are a minimum: 10000
    // is written in full. The counter is saved in the header, which lets numbering go on after a
    // reload.
    ++m_nameCounter;
    return wxString::Format(wxT("%04ld"), m_nameCounter);
}

// Returns the name alone, without the folder. Each number tried uses up the counter, so if 0008
// exists and 0009 is free, the result holds 0009 and the counter stays at 9. The file is not
// created here.
wxString pmProject::MakeUniqueFilePath(const wxString& prefix, const wxString& extension)
{
    wxString folder = GetDataFolder();
    for (;;)
    {
        wxString name = prefix + MakeUniqueFileName() + wxT(".") + extension;
        if (!wxFileName::FileExists(folder + wxT("/") + name))
            return name;
    }
}

void pmProject::CountDocuments(const pmDocument* document, long& counter) const
{
    if (!document)
        return;
    ++counter;
    for (const pmDocument* child : document->GetChildren())
        CountDocuments(child, counter);
}

// Both roots are counted as well, so a project with two childless roots gives 2.
long pmProject::GetDocumentCount() const
{
    long counter = 0;
    CountDocuments(m_dataRoot, counter);
    CountDocuments(m_rootDocument, counter);
    return counter;
}

wxConfigBase* pmProject::CreateConfig(const wxString& path)
{
    return new pmXMLConfig(wxEmptyString, wxEmptyString, path, wxEmptyString);
}

// Takes the movable children out, then inserts each before the first child with a greater title.
// With fixed children T and B, in that order, and a movable C, the result is C, T, B: the fixed
// ones are never reordered. Returns false only when there is nothing to sort.
bool pmProject::SortDocumentChildren(pmDocument* document, bool all)
{
    if (!document || document->GetChildren().empty())
        return false;
    pmProjectManager* manager = m_manager;
    wxTreeCtrl* tree = manager ? manager->GetOpenProjects().GetProjectTree() : nullptr;
    pmDocumentList taken;
    pmDocumentList& children = document->GetChildren();
    for (auto it = children.begin(); it != children.end();)
    {
        pmDocument* child = *it;
        if (all || !child->CanHaveChildren())
        {
            taken.push_back(child);
            // Erasing gives the next valid position, which is why the loop header does not
            // advance.
            it = children.erase(it);
            if (child->GetTreeItem().IsOk())
            {
                if (tree)
                    tree->Delete(child->GetTreeItem());
                // The stored ids refer to the deleted tree item and must not be used again.
                pmClearTreeItemIds(child);
            }
        }
        else
            ++it;
    }
    for (pmDocument* child : taken)
    {
        // Strictly greater keeps children with equal titles in their former order. The comparison
        // heeds case, so Z comes before a.
        auto it = std::find_if(children.begin(), children.end(), [child](pmDocument* d)
                               { return d->GetTitle().compare(child->GetTitle()) > 0; });
        children.insert(it, child);
    }
    if (manager)
        manager->AddDocumentToTree(document, document->GetParent());
    if (!taken.empty())
        m_modified = true;
    return true;
}

// ---------------------------------------------------------------------------
// Header values

bool pmProject::WriteHeader(pmVariantArray& values)
{
    values.AddLong(sm_valueNameCounter, m_nameCounter);
    values.AddString(sm_valueHTMLPath, m_htmlPath);
    values.AddString(sm_valueTitle, m_title);
    values.AddString(sm_valueAuthor, m_author);
    values.AddString(sm_valueDescription, m_description);
    values.AddLong(sm_valueDocCount, GetDocumentCount());
    // Modules add their values after the project's own.
    for (pmModule* module : pmModule::GetModules())
        module->WriteProjectData(this, values);
    return true;
}

bool pmProject::ReadHeader(const wxVariant& value)
{
    const wxString& name = value.GetName();
    // Accepted but not stored, because the count is worked out afresh from the trees whenever the
    // header is written.
    if (name == sm_valueDocCount)
        return true;
    if (name == sm_valueNameCounter)
    {
        // The present counter is passed along as the fallback value.
        m_nameCounter = pmVariantToLongOr(value, m_nameCounter);
        return true;
    }
    if (name == sm_valueHTMLPath)
    {
        m_htmlPath = value.GetString();
        return true;
    }
    if (name == sm_valueTitle)
    {
        m_title = value.GetString();
        return true;
    }
    if (name == sm_valueAuthor)
    {
        m_author = value.GetString();
        return true;
    }
    if (name == sm_valueDescription)
    {
        m_description = value.GetString();
        return true;
    }
    // The first module that accepts the value ends the search. False tells the caller that neither
    // the project nor a module recognised it.
    for (pmModule* module : pmModule::GetModules())
        if (module->ReadProjectData(this, value))
            return true;
    return false;
}

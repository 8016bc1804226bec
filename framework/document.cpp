/*
 * Keeps documents in a tree and moves them between projects, the clipboard and files. A document
 * reaches its manager through pmManagerOf, and through the manager its view, its tree item, the
 * search results and its template. Cutting and pasting are built from small steps: detaching saves
 * and loads the document while its project can still resolve the path, and inserting sets parent,
 * project and tree item again. AddChild and RemoveChild change the parent's list and the child's
 * parent pointer together.
 */
#include "framework/document.h"

#include "base/ui/messages.h"
#include "framework/commandids.h"
#include "framework/doctemplate.h"
#include "framework/fwutils.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/searchpage.h"
#include "framework/variantarray.h"
#include "framework/view.h"

#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/treectrl.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(pmDocument, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(pmDataDocument, pmDocument);

// These names are shared by WriteProperties and ReadProperties. If one is changed, values stored
// under the old name are no longer recognized when read.
const wxString pmDocument::sm_valueTitle(wxT("title"));
const wxString pmDocument::sm_valueType(wxT("type"));
const wxString pmDocument::sm_valueFilename(wxT("filename"));
const wxString pmDocument::sm_valueIconName(wxT("icon-name"));
const wxString pmDocument::sm_valueIsTransient(wxT("is-transient"));
const wxString pmDocument::sm_valueOwnsFile(wxT("owns-file"));
const wxString pmDocument::sm_valueTitleMode(wxT("title-mode"));
const wxString pmDocument::sm_valueParent(wxT("parent"));
const wxString pmDocument::sm_valueLocked(wxT("locked"));
const wxString pmDocument::sm_valueCreated(wxT("created"));
const wxString pmDocument::sm_valueId(wxT("id"));

const wxString pmDataDocument::sm_typeName(wxT("data-document"));

namespace
{
// Compares the class itself, so an object of a derived class does not count, as it would with
// wxDynamicCast.
bool IsExactly(const pmDocument* document, wxClassInfo* info)
{
    return document && document->GetClassInfo() == info;
}

bool IsRootClass(const pmDocument* document)
{
    return IsExactly(document, wxCLASSINFO(pmRootDocument)) ||
           IsExactly(document, wxCLASSINFO(pmProjectRootNode));
}

wxString FileNamePart(const wxString& path)
{
    return wxFileName(path).GetFullName();
}

// The client area of the frame that shows a view's window.
wxWindow* ClientAreaOfView(pmView* view)
{
    return view ? view->GetClientArea() : nullptr;
}
}  // namespace

pmDocument::pmDocument(const wxString& title) : m_title(title) {}

pmDocument::~pmDocument()
{
    // Leaving the list keeps the parent from holding a pointer to a deleted document.
    if (m_parent)
        m_parent->RemoveChild(this);
    // Children still attached lose their parent; they are not owned here.
    for (pmDocument* child : m_children)
        child->m_parent = nullptr;
}

void pmDocument::SetModified(bool modified)
{
    m_modified = modified;
    // The tab title is renewed at every call, even when the state stays the same.
    if (m_view)
        m_view->UpdateTabTitle();
}

// When the kind's template flag is on and the document has a file, the given title is dropped for
// the file's name: "notes/plan.txt" makes the title "plan.txt". With keepGiven the title is taken
// as it is.
void pmDocument::SetTitle(const wxString& title, bool keepGiven)
{
    if (!keepGiven && GetTemplateFlag() && !m_filename.empty())
        m_title = FileNamePart(m_filename);
    else
        m_title = title;
}

void pmDocument::SetFilename(const wxString& name)
{
    m_filename = name;
    // The title follows the file name while the template flag is on. An empty name leaves the
    // title as it was.
    if (GetTemplateFlag() && !name.empty())
    {
        wxString part = FileNamePart(name);
        if (part != m_title)
            m_title = part;
    }
}

void pmDocument::SetTitleIfChanged(const wxString& title, bool keepGiven)
{
    if (title != m_title)
        SetTitle(title, keepGiven);
}

void pmDocument::SetFilenameIfChanged(const wxString& name)
{
    if (name != m_filename)
        SetFilename(name);
}

wxString pmDocument::GetFullPath() const
{
    // Without a project there is no folder to resolve against, so the stored name comes back
    // unchanged.
    if (!m_project)
        return m_filename;
    return m_project->GetFullPath(m_filename);
}

// The nearest level that has a project or a remembered manager decides, and the project goes
// first. When no level has either the result is null, which callers have to allow for.
pmProjectManager* pmManagerOf(const pmDocument* document)
{
    // A subtree on the clipboard has left its project: its top knows whose
    // clipboard holds it.
    for (const pmDocument* each = document; each; each = each->GetParent())
    {
        if (each->GetProject())
            return each->GetProject()->GetProjectManager();
        if (each->GetManagerOutsideProject())
            return each->GetManagerOutsideProject();
    }
    return nullptr;
}

wxString pmDocument::GetDisplayTitle() const
{
    // The two root classes are named after the project and the application. Without a project or
    // manager they fall back to their own title.
    if (IsExactly(this, wxCLASSINFO(pmProjectRootNode)) && m_project)
        return m_project->GetName();
    pmProjectManager* manager = pmManagerOf(this);
    if (IsExactly(this, wxCLASSINFO(pmRootDocument)) && manager)
        return manager->GetAppName();
    return m_title;
}

// The object is deleted at the end, so a caller must not touch it afterwards.
bool pmDocument::DestroyDocument(int flags)
{
    // Looked up once, while the links to parent and project are still in place.
    pmProjectManager* manager = pmManagerOf(this);
    if (m_view && manager)
        manager->CloseView(this, ClientAreaOfView(m_view));
    if (manager)
        manager->RemoveFromSearchResults(this);
    if (flags & pmDESTROY_RELEASE_FILES)
        DeleteOwnedFile();
    // Children go before the tree item: the toolkit deletes the items below an item along with it,
    // and the children would then be left with stale ids.
    DestroyChildren(flags);
    if (m_treeItem.IsOk() && manager && manager->GetOpenProjects().GetProjectTree())
        manager->GetOpenProjects().GetProjectTree()->Delete(m_treeItem);
    m_treeItem.Unset();
    delete this;
    return true;
}

// Expects GetFullPath to give the new place already, and works out the old one from oldFolder. A
// loaded document is written through Save; for an unloaded one the file is copied, which leaves
// the old file where it was.
bool pmDocument::RelocateFile(const wxString& oldFolder)
{
    if (!m_loaded && m_filename.empty())
        return true;
    wxString oldPath = m_filename.empty() ? wxString()
                                          : wxFileName(oldFolder, m_filename).GetFullPath();
    wxString newPath = GetFullPath();
    bool moves = !m_filename.empty() && !pmSamePath(oldPath, newPath);
    // The user is asked only when something would be written: an unloaded document whose old file
    // is missing has nothing to copy.
    if (moves && wxFileName::FileExists(newPath) &&
        (m_loaded || wxFileName::FileExists(oldPath)))
    {
        // Another file of that name already stands in the new folder: it
        // is replaced only when the user agrees.
        pmProjectManager* manager = pmManagerOf(this);
        wxString caption = manager ? manager->GetAppName() : wxString();
        wxString text = wxString::Format(
            _("The file %s already exists in the new location.\nDo you want to replace it?"),
            newPath);
        if (AskUser(text, caption, wxYES_NO | wxICON_QUESTION) != wxYES)
            return false;
    }
    if (m_loaded)
    {
        // The content has to reach the new place even when nothing was edited, hence the mark
        // before Save.
        if (!m_modified)
            SetModified(true);
        return Save();
    }
    // A file that stays in place or does not exist leaves nothing to do, which counts as success.
    if (!moves || !wxFileName::FileExists(oldPath))
        return true;
    return wxCopyFile(oldPath, newPath, true);
}

// Copies the whole subtree or nothing: if one child cannot be cloned, the copies made so far are
// destroyed and the result is null.
pmDocument* pmDocument::CloneTree() const
{
    pmDocument* copy = Clone();
    if (!copy)
        return nullptr;
    for (pmDocument* child : m_children)
    {
        pmDocument* childCopy = child->CloneTree();
        if (!childCopy)
        {
            // Flag 0 keeps the files: without pmDESTROY_RELEASE_FILES, DestroyDocument does not
            // delete them.
            copy->DestroyChildren(0);
            delete copy;
            return nullptr;
        }
        // A null sibling appends, so the copies keep the order of the originals.
        childCopy->AttachTo(copy, nullptr);
    }
    return copy;
}

bool pmDocument::WriteProperties(pmVariantArray& values)
{
    values.AddString(sm_valueTitle, m_title);
    values.AddString(sm_valueType, m_typeName);
    values.AddString(sm_valueFilename, m_filename);
    values.AddString(sm_valueIconName, m_iconName);
    values.AddLong(sm_valueIsTransient, m_transient ? 1 : 0);
    values.AddLong(sm_valueOwnsFile, m_ownsFile ? 1 : 0);
    values.AddLong(sm_valueTitleMode, m_titleMode);
    // The identity of the parent only matters to readers of the record
    // format; the roots have none.
    values.AddLong(sm_valueParent, m_parent ? long(reinterpret_cast<wxUIntPtr>(m_parent)) : 0);
    values.AddLong(sm_valueLocked, m_locked ? 1 : 0);
    // Months count from 0 in wxDateTime, so 1 is added: 5 March 2024 is written as 5/3/2024. An
    // invalid date is left out.
    if (m_created.IsValid())
        values.AddString(sm_valueCreated,
                         wxString::Format(wxT("%d/%d/%d"), m_created.GetDay(),
                                          int(m_created.GetMonth()) + 1, m_created.GetYear()));
    return true;
}

bool pmDocument::ReadFileValue(const char*, size_t, const wxVariant&)
{
    return false;
}

// Takes one named value and tells whether it was used. An unknown name gives false, and so does an
// empty type or icon name, which leaves the present one in place.
bool pmDocument::ReadProperties(const wxVariant& value)
{
    const wxString& name = value.GetName();
    if (name == sm_valueTitle)
    {
        wxString title = value.GetString();
        if (title != m_title)
        {
            if (GetTemplateFlag() && !m_filename.empty())
                m_title = FileNamePart(m_filename);
            else
                m_title = title;
        }
        return true;
    }
    if (name == sm_valueId)
    {
        m_savedId = pmVariantToLongOr(value);
        return true;
    }
    if (name == sm_valueParent)
    {
        m_savedParentId = pmVariantToLongOr(value);
        return true;
    }
    if (name == sm_valueType)
    {
        wxString type = value.GetString();
        if (type.empty())
            return false;
        m_typeName = type;
        return true;
    }
    if (name == sm_valueFilename)
    {
        // This can replace a title read earlier, when the kind takes its titles from file names.
        SetFilenameIfChanged(value.GetString());
        return true;
    }
    if (name == sm_valueLocked)
    {
        m_locked = pmVariantToLongOr(value) != 0;
        return true;
    }
    if (name == sm_valueOwnsFile)
    {
        m_ownsFile = pmVariantToLongOr(value, 1) != 0;
        return true;
    }
    if (name == sm_valueIsTransient)
    {
        SetTransient(pmVariantToLongOr(value) != 0);
        return true;
    }
    if (name == sm_valueTitleMode)
    {
        SetTitleMode(int(pmVariantToLongOr(value)));
        return true;
    }
    if (name == sm_valueIconName)
    {
        wxString icon = value.GetString();
        if (icon.empty())
            return false;
        m_iconName = icon;
        return true;
    }
    if (name == sm_valueCreated)
    {
        // The escape character 0 turns off escaping in wxSplit.
        wxArrayString parts = wxSplit(value.GetString(), wxT('/'), 0);
        long day = 0, month = 0, year = 0;
        // The day is checked against the length of its month: 29/2/2024 is taken, 29/2/2023 is
        // not. The month is tested first because it serves as an enumerator. A refused date leaves
        // m_created as it was, and the value still counts as read.
        if (parts.size() == 3 && parts[0].ToLong(&day) && parts[1].ToLong(&month) &&
            parts[2].ToLong(&year) && month >= 1 && month <= 12 && day >= 1 &&
            day <= wxDateTime::GetNumberOfDays(wxDateTime::Month(month - 1), int(year)))
            m_created = wxDateTime(wxDateTime::wxDateTime_t(day), wxDateTime::Month(month - 1),
                                   int(year));
        return true;
    }
    return false;
}

bool pmDocument::SaveAsHTML(const wxString& path)
{
    if (pmIsFileReadOnly(path))
    {
        // The handler gets a chance to deal with the file; the second test decides whether writing
        // goes on.
        pmModule::HandleWriteToReadOnlyFile(path, m_project);
        if (pmIsFileReadOnly(path))
            return false;
    }
    wxFileOutputStream file(path);
    if (!file.IsOk())
        return false;
    wxTextOutputStream text(file);
    bool ok = WriteHTMLHeader(text);
    // The call stands before ok, so the later parts are written even after an earlier one has
    // failed, and the result stays false.
    ok = WriteHTMLBody(text, false) && ok;
    ok = WriteHTMLFooter(text) && ok;
    // The result of Close counts too, since a write error can show up at that point.
    return ok && file.Close();
}

wxMenu* pmDocument::CreateContextMenu()
{
    // The menu is new at each call and passes to the caller. The manager supplies the noun used in
    // the labels.
    pmProjectManager* manager = pmManagerOf(this);
    wxString noun = manager ? manager->GetNoun(pmNOUN_DOCUMENT, true) : wxString(wxT("Document"));
    wxMenu* menu = new wxMenu;
    menu->Append(pmID_NEW_DOCUMENT, _("&New") + wxT(" ") + noun + wxT("..."), wxEmptyString);
    menu->AppendSeparator();
    menu->Append(pmID_PASTE_BEFORE, _("Paste &Before This ") + noun, wxEmptyString);
    menu->Append(pmID_PASTE_AFTER, _("Paste &After This ") + noun, wxEmptyString);
    menu->Append(pmID_PASTE_AS_CHILD, _("Paste As &Child of This ") + noun, wxEmptyString);
    menu->AppendSeparator();
    menu->Append(pmID_COPY_SELECTION, _("C&opy"), wxEmptyString);
    menu->Append(pmID_CUT_SELECTION, _("Cu&t"), wxEmptyString);
    menu->Append(pmID_DELETE_SELECTION, _("&Delete"), wxEmptyString);
    menu->AppendSeparator();
    menu->Append(pmID_SORT_SELECTION, _("&Sort"), wxEmptyString);
    menu->AppendSeparator();
    menu->Append(pmID_RENAME_SELECTION, _("&Rename..."), wxEmptyString);
    menu->AppendSeparator();
    menu->Append(pmID_DOCUMENT_PROPERTIES, _("&Properties..."), wxEmptyString);
    return menu;
}

bool pmDocument::CanCut() const
{
    // A lock forbids cutting but not copying, because a copy leaves the original in its place.
    return !IsRootClass(this) && !m_locked;
}

bool pmDocument::CanCopy() const
{
    return !IsRootClass(this);
}

bool pmDocument::CanMoveTo(pmDocument* newParent, pmDocument* sibling) const
{
    if (!newParent)
        return false;
    // A document counts as its own descendant, so this also refuses it as its own parent. Without
    // the test the chain of parents could close into a ring, and the loops that climb it would not
    // end.
    if (newParent->IsDescendantOf(this))
        return false;
    // Nothing goes next to a root node or directly below the root document, and the target has to
    // belong to a project.
    if (sibling && IsRootClass(sibling))
        return false;
    if (IsExactly(newParent, wxCLASSINFO(pmRootDocument)))
        return false;
    return newParent->GetProject() != nullptr;
}

int pmDocument::GetPasteOptions(pmDocument* toPaste) const
{
    return CanHaveChildren() ? pmPASTE_AS_CHILD : 0;
}

bool pmDocument::Cut()
{
    pmProjectManager* manager = pmManagerOf(this);
    if (m_project)
        m_project->SetModified(true);
    if (manager)
    {
        manager->ClearClipboard();
        manager->SetClipboardDocument(this);
    }
    // Once parent and project are gone, this pointer is the document's way to its manager. The
    // children use it as well, by climbing to this document.
    SetManagerOutsideProject(manager);
    RemoveFromProject();
    return true;
}

bool pmDocument::Copy()
{
    pmProjectManager* manager = pmManagerOf(this);
    if (manager)
        manager->ClearClipboard();
    pmDocument* copy = CloneTree();
    if (!copy)
        return false;
    if (manager)
        manager->SetClipboardDocument(copy);
    // The copy belongs to no project, so it has to be told its manager.
    copy->SetManagerOutsideProject(manager);
    return true;
}

bool pmDocument::Delete()
{
    // The project is marked first, because the document no longer exists after DestroyDocument.
    if (m_project)
        m_project->SetModified(true);
    return DestroyDocument(pmDESTROY_DOCUMENT | pmDESTROY_RELEASE_FILES);
}

bool pmDocument::PasteAt(pmDocument* newParent, pmDocument* sibling)
{
    pmProject* project = newParent ? newParent->GetProject() : nullptr;
    if (project)
        project->SetModified(true);
    InsertInto(newParent, sibling, project, 0);
    pmProjectManager* manager = pmManagerOf(this);
    // The item is tested because InsertInto adds none when the parent has no item of its own.
    if (manager && manager->GetOpenProjects().GetProjectTree() && m_treeItem.IsOk())
        manager->GetOpenProjects().GetProjectTree()->SelectItem(m_treeItem);
    return true;
}

bool pmDocument::AttachTo(pmDocument* parent, pmDocument* sibling)
{
    parent->AddChild(this, sibling);
    return true;
}

bool pmDocument::DetachFromParent()
{
    if (!m_parent)
        return false;
    return m_parent->RemoveChild(this);
}

bool pmDocument::RemoveFromProject()
{
    // The parent link goes first. The project link stays until DetachFromProject, which needs it
    // for the file's path.
    DetachFromParent();
    if (m_project)
        m_project->SetModified(true);
    return DetachFromProject();
}

bool pmDocument::DetachFromProject()
{
    // Saving and loading come first, while the project still turns the file name into a full path.
    // Afterwards the content has to be in memory, since GetFullPath then returns the bare name.
    if (m_modified)
        Save();
    if (!m_loaded)
        Load();
    // The children stay attached to this document, so the subtree remains whole. They are handled
    // before the tree item below is deleted, because their items would vanish with it.
    for (pmDocument* child : m_children)
        child->DetachFromProject();
    pmProjectManager* manager = pmManagerOf(this);
    if (manager)
    {
        manager->RemoveFromSearchResults(this);
        if (m_view)
            manager->CloseView(this, ClientAreaOfView(m_view));
    }
    m_project = nullptr;
    if (m_treeItem.IsOk() && manager && manager->GetOpenProjects().GetProjectTree())
        manager->GetOpenProjects().GetProjectTree()->Delete(m_treeItem);
    m_treeItem.Unset();
    return true;
}

bool pmDocument::InsertInto(pmDocument* parent, pmDocument* sibling, pmProject* project, int flag)
{
    m_project = project;
    // From here on the project leads to the manager, so the one remembered for the time outside a
    // project is dropped.
    m_managerOutsideProject = nullptr;
    AttachTo(parent, sibling);
    // The subtree belongs to the project before AddToProject starts to set up and save its
    // documents.
    SetProjectRecursively(project);
    if (project)
        project->SetModified(true);
    AddToProject(project, flag);
    pmProjectManager* manager = pmManagerOf(this);
    if (manager && parent)
    {
        // Stays invalid when the document is the first child. The sibling can be found because
        // AttachTo has already put the document into the parent's list.
        wxTreeItemId previous;
        if (pmDocument* before = GetPreviousSibling())
            previous = before->GetTreeItem();
        if (parent->GetTreeItem().IsOk())
            manager->AddTreeItems(this, parent->GetTreeItem(), previous);
    }
    return true;
}

bool pmDocument::AddToProject(pmProject* project, int flag)
{
    m_project = project;
    pmProjectManager* manager = pmManagerOf(this);
    // A document without a file name is set up as new. So is one that arrives while the clipboard
    // holds a document of another project, since a file name is resolved by the project it belongs
    // to.
    bool needsInit = m_filename.empty() ||
                     (manager && manager->GetDocumentOperations().GetClipboardDocument() &&
                      manager->GetDocumentOperations().GetClipboardProject() != project);
    if (needsInit)
    {
        OnNewDocument();
        Save();
    }
    // The file is in use again and must not stay among the project's discarded ones.
    if (project)
        project->RemoveDiscardedFile(GetFullPath());
    for (pmDocument* child : m_children)
        child->AddToProject(project, flag);
    return true;
}

// Completes a copy: CopyFrom noted the source's file, and once the copy has a file name of its
// own, that file is copied to it.
bool pmDocument::ImportPendingFile()
{
    if (m_pendingImportFile.empty() || m_filename.empty() ||
        !wxFileName::FileExists(m_pendingImportFile))
        return false;
    wxString source = m_pendingImportFile;
    // Cleared before copying, so the import is tried once, whether it succeeds or not.
    m_pendingImportFile.clear();
    if (!wxCopyFile(source, GetFullPath(), true))
        return false;
    if (m_loaded)
    {
        // The content in memory no longer matches the file, so it has to be loaded again.
        m_loaded = false;
        Load();
    }
    return true;
}

// Inserts before the sibling: with the children A and B, adding C at B gives A, C, B. A null
// sibling means the end, and one that is not in the list means the front. The child must have left
// its former parent, whose list is not touched here.
void pmDocument::AddChild(pmDocument* child, pmDocument* sibling)
{
    if (!sibling)
        m_children.push_back(child);
    else
    {
        auto it = std::find(m_children.begin(), m_children.end(), sibling);
        if (it == m_children.end())
            m_children.insert(m_children.begin(), child);
        else
            m_children.insert(it, child);
    }
    child->m_parent = this;
}

// False means that the document is no child of this one; its parent link is then left alone.
bool pmDocument::RemoveChild(pmDocument* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return false;
    m_children.erase(it);
    child->m_parent = nullptr;
    return true;
}

bool pmDocument::IsDescendantOf(const pmDocument* other) const
{
    for (const pmDocument* d = this; d; d = d->m_parent)
        if (d == other)
            return true;
    return false;
}

pmDocument* pmDocument::GetTopLevelDocument()
{
    if (IsTopLevel())
        return this;
    // Climbs to the nearest document marked as top-level; null when the chain ends without one.
    return m_parent ? m_parent->GetTopLevelDocument() : nullptr;
}

void pmDocument::DestroyChildren(int flags)
{
    // Each child removes itself from the list when it is deleted.
    while (!m_children.empty())
    {
        pmDocument* child = m_children.front();
        child->DestroyDocument(flags);
        // Compares pointers without reading the child, which may be deleted by now. A child that
        // is still in front is taken out, so the loop is sure to end.
        if (!m_children.empty() && m_children.front() == child)
            m_children.erase(m_children.begin());
    }
}

pmView* pmDocument::CreateView()
{
    pmProjectManager* manager = pmManagerOf(this);
    // The template is found by the type name alone, so a document with an unregistered type name
    // gets no view.
    pmDocumentTemplate* t = manager ? manager->FindTemplateByTypeName(m_typeName) : nullptr;
    return t ? t->CreateView() : nullptr;
}

bool pmDocument::WriteHTMLHeader(wxTextOutputStream& stream)
{
    stream << wxT("<HTML><HEAD>\n");
    // Has to agree with the encoding of the stream: SaveAsHTML uses the default of
    // wxTextOutputStream, which writes UTF-8.
    stream << wxT("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=") << wxT("utf-8")
           << wxT("\">\n");
    stream << wxT("<TITLE>");
    pmWriteTextAsHTML(stream, m_title);
    stream << wxT("</TITLE></HEAD>\n");
    stream << wxT("<BODY>\n");
    stream << wxT("<FONT FACE=\"Arial, Lucida Sans, Helvetica\">\n");
    return true;
}

bool pmDocument::WriteHTMLFooter(wxTextOutputStream& stream)
{
    stream << wxT("</FONT></BODY></HTML>\n");
    return true;
}

bool pmDocument::WriteHTMLTitle(wxTextOutputStream& stream)
{
    stream << wxT("<H3>");
    pmWriteTextAsHTML(stream, m_title);
    stream << wxT("</H3>\n");
    return true;
}

// An insertion sort into the emptied list: C, A, B grows as C, then A C, then A B C. Equal titles
// keep their order, because a child goes before the first greater title. The comparison heeds
// case, so "Zebra" comes before "apple".
bool pmDocument::SortChildren()
{
    pmDocumentList taken;
    taken.swap(m_children);
    for (pmDocument* child : taken)
    {
        auto it = std::find_if(m_children.begin(), m_children.end(), [child](pmDocument* d)
                               { return d->GetTitle().compare(child->GetTitle()) > 0; });
        m_children.insert(it, child);
    }
    return true;
}

wxString pmDocument::GetDefaultIconName() const
{
    return GetArtImageFile(wxT("ArtNone"));
}

wxString pmDocument::GetTitlePath() const
{
    wxString path;
    // Climbs from the parent and puts each name in front. A document below "Part 1" in the project
    // "Book" gives first "Part 1", then "Book/Part 1". Its own title is not included, and the root
    // document ends the walk.
    for (const pmDocument* d = m_parent; d; d = d->m_parent)
    {
        if (IsExactly(d, wxCLASSINFO(pmRootDocument)))
            break;
        wxString name;
        if (IsExactly(d, wxCLASSINFO(pmProjectRootNode)))
            name = d->GetProject() ? d->GetProject()->GetName() : wxString();
        else
            name = d->GetTitle();
        path = path.empty() ? name : name + wxT("/") + path;
    }
    if (IsRootClass(this))
        return wxString();
    return path;
}

namespace
{
pmDocumentTemplate* TemplateOf(const pmDocument* document)
{
    pmProjectManager* manager = pmManagerOf(document);
    if (!manager)
        return nullptr;
    // The type name goes first; the class helps when no template is registered under that name.
    pmDocumentTemplate* t = manager->FindTemplateByTypeName(document->GetTypeName());
    if (!t)
        t = manager->FindTemplateByClass(document->GetClassInfo());
    return t;
}
}  // namespace

// The flag is kept in the template, so setting it affects every document of the kind. False means
// that no template was found.
bool pmDocument::SetTemplateFlag(bool flag)
{
    pmDocumentTemplate* t = TemplateOf(this);
    if (t)
        t->SetFlag(flag);
    return t != nullptr;
}

bool pmDocument::GetTemplateFlag() const
{
    pmDocumentTemplate* t = TemplateOf(this);
    return t && t->GetFlag();
}

void pmDocument::UpdateTreeIcon()
{
    pmProjectManager* manager = pmManagerOf(this);
    if (!manager)
        return;
    int image = manager->FindIcon(m_iconName);
    wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree();
    if (tree && m_treeItem.IsOk())
    {
        // Both states get the same image, so selecting the item does not change its icon.
        tree->SetItemImage(m_treeItem, image, wxTreeItemIcon_Normal);
        tree->SetItemImage(m_treeItem, image, wxTreeItemIcon_Selected);
        tree->SetItemText(m_treeItem, m_title);
    }
}

wxString pmDocument::GetArtImageFile(const wxString& artName) const
{
    pmProjectManager* manager = pmManagerOf(this);
    return manager ? manager->GetImageFileForArt(artName) : wxString();
}

// Takes over the source's own properties but not its place: parent, project, tree item, saved ids
// and file name are reset. The empty file name makes AddToProject set the copy up as new.
void pmDocument::CopyFrom(const pmDocument& source)
{
    m_title = source.m_title;
    m_loaded = source.m_loaded;
    m_locked = source.m_locked;
    m_transient = source.m_transient;
    m_topLevel = source.m_topLevel;
    m_ownsFile = source.m_ownsFile;
    m_typeName = source.m_typeName;
    m_iconName = source.m_iconName;
    m_titleMode = source.m_titleMode;
    m_modified = false;
    m_treeItem.Unset();
    m_parent = nullptr;
    m_project = nullptr;
    m_savedId = 0;
    m_savedParentId = 0;
    m_filename.clear();
    // Remembers where the content comes from, for ImportPendingFile. A source that still waits for
    // its own import passes that file on; otherwise its present file is used, whose path needs the
    // source's project.
    if (m_pendingImportFile.empty())
        m_pendingImportFile = source.m_pendingImportFile;
    if (m_pendingImportFile.empty() && source.m_project)
        m_pendingImportFile = source.GetFullPath();
}

pmDocument* pmDocument::GetPreviousSibling() const
{
    if (!m_parent)
        return nullptr;
    const pmDocumentList& list = m_parent->m_children;
    auto it = std::find(list.begin(), list.end(), this);
    // The first child has none before it, and stepping back from begin() is not allowed.
    if (it == list.end() || it == list.begin())
        return nullptr;
    return *(it - 1);
}

pmDocument* pmDocument::GetNextSibling() const
{
    if (!m_parent)
        return nullptr;
    const pmDocumentList& list = m_parent->m_children;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end() || it + 1 == list.end())
        return nullptr;
    return *(it + 1);
}

void pmDocument::SetProjectRecursively(pmProject* project)
{
    m_project = project;
    for (pmDocument* child : m_children)
        child->SetProjectRecursively(project);
}

// Deletes files and leaves the documents in place. The mark of a parent does not speak for its
// children: each is asked in turn, even below a document that owns no file.
void pmDocument::DeleteOwnedFiles(pmProject* project)
{
    if (!project)
        return;
    if (m_ownsFile)
        DeleteOwnedFile();
    for (pmDocument* child : m_children)
        child->DeleteOwnedFiles(project);
}

void pmDocument::CloseView()
{
    pmProjectManager* manager = pmManagerOf(this);
    if (m_view && manager)
        manager->CloseView(this, ClientAreaOfView(m_view));
}

int pmDocument::FindSearchResultRow() const
{
    pmProjectManager* manager = pmManagerOf(this);
    pmSearchReportCtrl* report =
        manager ? wxDynamicCast(manager->GetSearch().GetReport(), pmSearchReportCtrl) : nullptr;
    // The result is -1 without a manager or when the report is not a pmSearchReportCtrl.
    return report ? int(report->FindDocumentRow(this)) : -1;
}

pmDataDocument::pmDataDocument(const wxString& title) : pmDocument(title)
{
    SetTypeName(sm_typeName);
}

pmDocument* pmDataDocument::Clone() const
{
    // CopyFrom supplies the title, so an empty one will do here. Children are not copied;
    // CloneTree adds them.
    pmDataDocument* copy = new pmDataDocument(wxEmptyString);
    copy->CopyFrom(*this);
    return copy;
}

void pmClearTreeItemIds(pmDocument* document)
{
    // Forgets the ids without deleting anything in the tree control. An id kept longer than its
    // item would still pass IsOk and lead to calls on an item that is gone.
    document->SetTreeItem(wxTreeItemId());
    for (pmDocument* child : document->GetChildren())
        pmClearTreeItemIds(child);
}

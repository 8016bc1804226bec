/*
 * Carries out the edit commands on documents, keeps the one-document clipboard behind them and
 * walks the project tree. The commands come in layers: those on the selection fetch it with
 * GetSelectedObject(2) and pass it to those on a given document, which ask the document itself.
 * Cut, copy and paste meet in the clipboard document, kept together with the project it came from.
 * The tree walk rests on GetNextDocument and GetPreviousDocument, which also serve the numbering
 * and the commands that show a neighbour.
 */
#include "framework/fwutils.h"
#include "framework/documentoperations.h"

#include "base/ui/messages.h"
#include "framework/clientarea.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/view.h"
#include "framework/viewcontainer.h"

#include <wx/app.h>
#include <wx/treectrl.h>

namespace
{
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

// Gives null for a null window or one of another class as well as for an area without a current
// slot. DeleteSelectedDocument and EditTitle then turn to the tree's selection.
wxWindow* CurrentContainerOf(wxWindow* clientArea)
{
    pmMultiDocumentContainerWindow* area =
        wxDynamicCast(clientArea, pmMultiDocumentContainerWindow);
    return area ? area->GetCurrentSlot() : nullptr;
}
}  // namespace

pmDocumentOperations::pmDocumentOperations(pmProjectManager& manager) : m_manager(manager) {}

pmDocumentOperations::~pmDocumentOperations() = default;

// ---------------------------------------------------------------------------
// Clipboard

void pmDocumentOperations::ClearClipboard()
{
    if (m_clipboardDocument)
    {
        // The children are destroyed before the document that holds them. Both pointers are reset
        // afterwards, so a second call does nothing.
        m_clipboardDocument->DestroyChildren(0);
        delete m_clipboardDocument;
    }
    m_clipboardDocument = nullptr;
    m_clipboardProject = nullptr;
}

// From here on the clipboard holds the document, until ClearClipboard deletes it or PasteDocument
// moves it into the tree. The project is read from the document now, so the document must still
// know it when it arrives. Unless the move flag is set, its owned files are deleted as well; a
// caller that wants them kept must set the flag before this call.
void pmDocumentOperations::SetClipboardDocument(pmDocument* document)
{
    m_clipboardDocument = document;
    m_clipboardProject = document ? document->GetProject() : nullptr;
    if (document && !m_keepClipboardFiles && m_clipboardProject)
        document->DeleteOwnedFiles(m_clipboardProject);
}

// Clears the clipboard only if its document came from this project; one taken from another project
// stays available.
void pmDocumentOperations::ReleaseClipboardForProject(pmProject* project)
{
    if (m_clipboardDocument && m_clipboardProject == project)
        m_manager.ClearClipboard();
}

// Once the project is forgotten, ReleaseClipboardForProject no longer matches it. If the document
// is to go too, release must come first.
void pmDocumentOperations::ForgetClipboardProject(pmProject* project)
{
    if (m_clipboardProject == project)
        m_clipboardProject = nullptr;
}

// ---------------------------------------------------------------------------
// Operations on a given document

bool pmDocumentOperations::CanCutDocument(pmDocument* document)
{
    return document && document->CanCut();
}

// Repeats the test itself, so it can be called without asking first; true means that the
// document's own Cut succeeded. Copy and delete follow the same pattern.
bool pmDocumentOperations::CutDocument(pmDocument* document)
{
    return m_manager.CanCutDocument(document) && document->Cut();
}

bool pmDocumentOperations::CanCopyDocument(pmDocument* document)
{
    return document && document->CanCopy();
}

bool pmDocumentOperations::CopyDocument(pmDocument* document)
{
    return m_manager.CanCopyDocument(document) && document->Copy();
}

bool pmDocumentOperations::CanDeleteDocument(pmDocument* document)
{
    return document && document->CanDelete();
}

bool pmDocumentOperations::DeleteDocument(pmDocument* document)
{
    return m_manager.CanDeleteDocument(document) && document->Delete();
}

// An empty clipboard gives false. A null before is valid: PasteAfterSelection passes it when the
// selection is the last child, and PasteAsChildOfSelection does so each time.
bool pmDocumentOperations::CanPasteAt(pmDocument* parent, pmDocument* before)
{
    return m_clipboardDocument && m_clipboardDocument->CanMoveTo(parent, before);
}

// Returns the document that landed in the tree, which is the clone or the clipboard document
// itself. Callers must use this result and not a pointer they got from GetClipboardDocument.
pmDocument* pmDocumentOperations::PasteDocument(pmDocument* parent, pmDocument* before)
{
    if (!parent || !m_manager.CanPasteAt(parent, before))
        return nullptr;
    // A copy goes into the tree, so that the clipboard can be pasted again.
    // While the move flag is set (a drag and drop in the tree, a paste that
    // keeps identifiers) the kinds' clones keep the original's files and data.
    pmDocument* copy = m_clipboardDocument->CloneTree();
    if (copy)
    {
        // The whole copied subtree is given the target's project before it is attached, since the
        // original may come from another project.
        copy->SetProjectRecursively(parent->GetProject());
        copy->PasteAt(parent, before);
        return copy;
    }
    // Otherwise the document leaves the clipboard for the tree.
    pmDocument* document = m_clipboardDocument;
    document->PasteAt(parent, before);
    // The pointers are dropped without a delete, because the tree now holds the document. Left in
    // place, they would let the next ClearClipboard destroy a document that is in use.
    m_clipboardDocument = nullptr;
    m_clipboardProject = nullptr;
    return document;
}

// Takes the document out of view, project and tree, in that order, without asking the user;
// DeleteSelectedDocument does the asking.
bool pmDocumentOperations::RemoveDocument(pmDocument* document)
{
    if (!document)
        return false;
    // The view is closed while its document still exists.
    if (pmView* view = document->GetView())
        m_manager.CloseView(document, view->GetClientArea());
    // Has to precede the destruction, as the project is reached through the document.
    if (document->GetProject())
        document->GetProject()->SetModified(true);
    // The item is copied out because the document can't be asked for it once destroyed. The tree
    // control loses the item at the end, and only if the document really went.
    wxTreeItemId item = document->GetTreeItem();
    document->SetTreeItem(wxTreeItemId());
    bool destroyed = document->DestroyDocument(pmDESTROY_DOCUMENT | pmDESTROY_RELEASE_FILES);
    wxTreeCtrl* tree = m_manager.GetOpenProjects().GetProjectTree();
    if (destroyed && item.IsOk() && tree)
        tree->Delete(item);
    return destroyed;
}

// The view is required because RenameDocument hands the new title to it. A document without a
// parent, such as the top of the tree, can't be renamed.
bool pmDocumentOperations::CanRenameDocument(pmDocument* document)
{
    return document && document->GetParent() && !document->IsLocked() && document->GetView();
}

bool pmDocumentOperations::RenameDocument(pmDocument* document)
{
    if (!m_manager.CanRenameDocument(document))
        return false;
    wxString answer =
        AskUserForText(_("Please enter a new title."), _("Rename document"), document->GetTitle());
    if (!answer.empty() && answer != document->GetTitle())
        document->GetView()->RenameDocument(answer);
    // True says that renaming was allowed, not that the title changed: an empty or unchanged
    // answer also ends here.
    return true;
}

bool pmDocumentOperations::ConfirmDocumentDeletion(pmDocument* document)
{
    wxString text =
        wxString::Format(_("Are you sure you wish to delete %s?"), document->GetTitle());
    wxWindow* top = pmAppTopWindow();
    return AskUser(text, _("Delete Document"), wxYES_NO | wxICON_EXCLAMATION, top) == wxYES;
}

// The template registered for the document's exact class supplies the menu; a document without
// such a template supplies its own.
wxMenu* pmDocumentOperations::CreateContextMenu(pmDocument* document)
{
    if (!document)
        return nullptr;
    pmDocumentTemplate* documentTemplate = m_manager.FindTemplateByClass(document->GetClassInfo());
    return documentTemplate ? documentTemplate->CreateContextMenu(document)
                            : document->CreateContextMenu();
}

// ---------------------------------------------------------------------------
// Operations on the selection

bool pmDocumentOperations::DeleteSelectedDocument(wxWindow* clientArea)
{
    // A current container that shows no view leaves the tree's selection to
    // decide: there is no view to take the document from.
    pmDocument* document = nullptr;
    if (pmView* view = ViewOfContainer(CurrentContainerOf(clientArea)))
        document = view->GetDocument();
    // The view in the client area comes first, so the document deleted can differ from the one
    // selected in the tree.
    if (!document)
        document = m_manager.GetSelectedObject(2);
    // Locked documents and roots are turned away before the user is asked anything.
    if (!document || document->IsLocked() || IsAnyRoot(document))
        return false;
    if (!ConfirmDocumentDeletion(document))
        return false;
    // A document that keeps its own undo (an element of a design) is taken
    // away as one step of that history, which puts it back on undo.
    if (document->HasUndoableDelete())
        return m_manager.DeleteDocument(document);
    return m_manager.RemoveDocument(document);
}

bool pmDocumentOperations::EditTitleInClientArea(wxWindow* clientArea)
{
    return m_manager.EditTitle(CurrentContainerOf(clientArea));
}

// A given container decides alone: if it shows no view, the result is false even when the tree has
// a selection. Only a null container leads to the selected document's view.
bool pmDocumentOperations::EditTitle(wxWindow* container)
{
    pmView* view = nullptr;
    if (container)
        view = ViewOfContainer(container);
    else if (pmDocument* selection = m_manager.GetSelectedObject(2))
        view = selection->GetView();
    if (!view)
        return false;
    view->BeginTitleEdit();
    return true;
}

bool pmDocumentOperations::CanImportIntoSelection()
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    return selection && selection->GetView() && selection->GetView()->CanImport();
}

bool pmDocumentOperations::ImportIntoSelection(wxWindow* argument)
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    return selection && selection->GetView() && selection->GetView()->Import(argument);
}

// A current project is required because SortSelection lets the project do the sorting; its call on
// GetCurrentProject relies on this test.
bool pmDocumentOperations::CanSortSelection()
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    return selection && selection->CanHaveChildren() && m_manager.GetCurrentProject();
}

bool pmDocumentOperations::SortSelection()
{
    if (!m_manager.CanSortSelection())
        return false;
    return m_manager.GetCurrentProject()->SortDocumentChildren(m_manager.GetSelectedObject(2),
                                                               true);
}

// The null client area makes DeleteSelectedDocument use the tree's selection, the same document
// that CanDeleteSelection has just tested.
bool pmDocumentOperations::DeleteSelection()
{
    return m_manager.CanDeleteSelection() && m_manager.DeleteSelectedDocument(nullptr);
}

bool pmDocumentOperations::CutSelection()
{
    return m_manager.CanCutSelection() && m_manager.CutDocument(m_manager.GetSelectedObject(2));
}

bool pmDocumentOperations::CopySelection()
{
    return m_manager.CanCopySelection() && m_manager.CopyDocument(m_manager.GetSelectedObject(2));
}

bool pmDocumentOperations::RenameSelection()
{
    return m_manager.CanRenameSelection() &&
           m_manager.RenameDocument(m_manager.GetSelectedObject(2));
}

bool pmDocumentOperations::PasteBeforeSelection()
{
    if (!m_manager.CanPasteBeforeSelection())
        return false;
    // The test above has established that there is a selection and that it has a parent, so
    // neither is checked again. A changed CanPasteBeforeSelection must keep that promise.
    pmDocument* selection = m_manager.GetSelectedObject(2);
    return m_manager.PasteDocument(selection->GetParent(), selection) != nullptr;
}

// Pasting after a document is pasting before its next sibling. With children A, B, C and B
// selected, the document goes before C; with C selected, before is null.
bool pmDocumentOperations::PasteAfterSelection()
{
    if (!m_manager.CanPasteAfterSelection())
        return false;
    pmDocument* selection = m_manager.GetSelectedObject(2);
    return m_manager.PasteDocument(selection->GetParent(), selection->GetNextSibling()) != nullptr;
}

bool pmDocumentOperations::PasteAsChildOfSelection()
{
    return m_manager.CanPasteAsChildOfSelection() &&
           m_manager.PasteDocument(m_manager.GetSelectedObject(2), nullptr) != nullptr;
}

// With nothing selected, null is passed on and CanCutDocument answers false. The tests for copy,
// delete and rename rely on their counterparts in the same way.
bool pmDocumentOperations::CanCutSelection()
{
    return m_manager.CanCutDocument(m_manager.GetSelectedObject(2));
}

bool pmDocumentOperations::CanCopySelection()
{
    return m_manager.CanCopyDocument(m_manager.GetSelectedObject(2));
}

bool pmDocumentOperations::CanDeleteSelection()
{
    return m_manager.CanDeleteDocument(m_manager.GetSelectedObject(2));
}

bool pmDocumentOperations::CanRenameSelection()
{
    return m_manager.CanRenameDocument(m_manager.GetSelectedObject(2));
}

bool pmDocumentOperations::CanPasteBeforeSelection()
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    return selection && selection->GetParent() &&
           m_manager.CanPasteAt(selection->GetParent(), selection);
}

bool pmDocumentOperations::CanPasteAfterSelection()
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    return selection && selection->GetParent() &&
           m_manager.CanPasteAt(selection->GetParent(), selection->GetNextSibling());
}

bool pmDocumentOperations::CanPasteAsChildOfSelection()
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    return selection && m_manager.CanPasteAt(selection, nullptr);
}

// ---------------------------------------------------------------------------
// Tree order

pmDocument* pmDocumentOperations::GetFirstChild(pmDocument* document) const
{
    return document && !document->GetChildren().empty() ? document->GetChildren().front() : nullptr;
}

// Follows the last child down to a document without children. A leaf is its own last descendant,
// and null stays null.
pmDocument* pmDocumentOperations::GetLastDescendant(pmDocument* document) const
{
    while (document && !document->GetChildren().empty())
        document = document->GetChildren().back();
    return document;
}

// Goes to the first child, else to the next sibling of the document or of its nearest ancestor
// that has one. Take a root A with children B and D, where B has the child C: the walk is A, B, C,
// D. From C with stop B, C has no sibling, the climb reaches B and the result is null; with a null
// stop it is D.
pmDocument* pmDocumentOperations::GetNextDocument(pmDocument* document, pmDocument* stop) const
{
    if (!document)
        return nullptr;
    if (pmDocument* child = GetFirstChild(document))
        return child;
    for (pmDocument* current = document; current; current = current->GetParent())
    {
        // Tested before the sibling is looked up, otherwise the walk would step from stop to the
        // document next to it and leave the subtree.
        if (current == stop)
            return nullptr;
        if (pmDocument* next = current->GetNextSibling())
            return next;
    }
    return nullptr;
}

// The reverse of GetNextDocument. In the order A, B, C, D, with C the child of B, D leads to B's
// last descendant C, C has no earlier sibling and leads to its parent B, and A gives null.
pmDocument* pmDocumentOperations::GetPreviousDocument(pmDocument* document) const
{
    if (!document)
        return nullptr;
    if (pmDocument* previous = document->GetPreviousSibling())
        return GetLastDescendant(previous);
    return document->GetParent();
}

// The global root gets 1 and the others follow in tree order. The numbers are stored in the
// documents, so they have to be assigned again after the tree changes. WriteDocumentHTML filters
// by them.
void pmDocumentOperations::NumberDocuments()
{
    long number = 1;
    for (pmDocument* d = m_manager.GetOpenProjects().GetGlobalRoot(); d;
         d = GetNextDocument(d, nullptr))
        d->SetNumber(number++);
}

// Walks the tree from the global root and compares stored numbers, so it depends on an earlier
// NumberDocuments; null when no document carries the number.
pmDocument* pmDocumentOperations::FindDocumentByNumber(long number) const
{
    for (pmDocument* d = m_manager.GetOpenProjects().GetGlobalRoot(); d;
         d = GetNextDocument(d, nullptr))
        if (d->GetNumber() == number)
            return d;
    return nullptr;
}

bool pmDocumentOperations::ShowPreviousDocument(wxWindow* clientArea)
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    pmDocument* previous = selection ? GetPreviousDocument(selection) : nullptr;
    return previous && ShowNeighbourDocument(previous, clientArea);
}

bool pmDocumentOperations::ShowNextDocument(wxWindow* clientArea)
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    pmDocument* next = selection ? GetNextDocument(selection, nullptr) : nullptr;
    return next && ShowNeighbourDocument(next, clientArea);
}

// An element of a design is shown by its design's view, as a click on its
// tree item shows it: the view made for the element alone would push the
// design out of the area, and the view already open would keep its own
// selection while the tree went on.
bool pmDocumentOperations::ShowNeighbourDocument(pmDocument* document, wxWindow* clientArea)
{
    // A document without a top-level document is shown by itself.
    pmDocument* topLevel = document->GetTopLevelDocument();
    pmDocument* shown = topLevel ? topLevel : document;
    // The last argument names the element only when its top-level document is shown in its place;
    // otherwise it is null.
    if (!m_manager.ShowDocument(shown, clientArea, true, shown != document ? document : nullptr))
        return false;
    if (pmView* view = shown->GetView())
        view->SelectDocument(document);
    return true;
}

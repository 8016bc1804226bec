/*
 * Carries out the undoable edits of a design. A command runs its steps forwards to do and
 * backwards to undo, and each step picks its routine by kind. Insert and remove steps pass one
 * document between `m_document` (in the tree) and `m_heldDocument` (out of it, owned by the step).
 * Property, replace and move steps exchange the stored state with the current one, so the same
 * code serves both directions. Each run of a command ends with one integrity check.
 */
#include "model/dialogcommand.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/treectrl.h>

#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogAction, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wbDialogCommand, wxCommand);

// --- steps ----------------------------------------------------------------------

wbDialogAction::wbDialogAction(int kind, wbDialogDocument* topDocument, pmDocument* document,
                               pmDocument* heldDocument, pmDocument* parentDocument,
                               pmDocument* siblingDocument, bool skipFirst)
    : m_topDocument(topDocument), m_document(document), m_heldDocument(heldDocument), m_skipFirst(skipFirst),
      m_kind(kind), m_parentDocument(parentDocument), m_siblingDocument(siblingDocument)
{
}

wbDialogAction::wbDialogAction(int kind, wbDialogDocument* topDocument, pmDocument* document,
                               wbProperties* properties, bool skipFirst)
    : m_topDocument(topDocument), m_document(document), m_properties(properties), m_skipFirst(skipFirst),
      m_kind(kind)
{
}

// An undone insert and a done delete both leave a document held here; a replace step holds the
// document with the element that is currently out of use.
wbDialogAction::~wbDialogAction()
{
    // A document held out of the tree goes with the step, element subtree
    // and child documents included.
    if (m_heldDocument)
    {
        // The member is cleared first, so the step no longer points at the document while it is
        // being destroyed.
        pmDocument* held = m_heldDocument;
        m_heldDocument = nullptr;
        held->DestroyDocument(0);
    }
    delete m_properties;
}

// The project is marked even when the design was modified already, since the two flags are kept
// separately.
void wbDialogAction::Marking()
{
    if (m_topDocument && !m_topDocument->IsModified())
        m_topDocument->SetModified(true);
    if (m_topDocument && m_topDocument->GetProject())
        m_topDocument->GetProject()->SetModified(true);
}

void wbDialogAction::Refresh()
{
    if (m_topDocument)
        m_topDocument->RelayoutDesignSurface();
}

// Doing expects the document in `m_heldDocument`; undoing puts it back there. The parent and
// sibling stay recorded, so a redo inserts at the same place. With neither document set, nothing
// moves and the step still succeeds.
bool wbDialogAction::DoInsert(bool doIt, bool paste)
{
    if (!doIt)
    {
        if (m_document)
        {
            m_document->RemoveFromProject();
            m_heldDocument = m_document;
            m_document = nullptr;
        }
    }
    else if (m_heldDocument)
    {
        pmDocument* document = m_heldDocument;
        pmProject* project = m_parentDocument ? m_parentDocument->GetProject() : nullptr;
        // Flag 1 lets a pasted element document allocate new identifier values, unless document
        // identity is being kept. A plain insert passes 0 and keeps its values.
        document->InsertInto(m_parentDocument, m_siblingDocument, project, paste ? 1 : 0);
        // The element is told after the insertion, when its document already has a parent and a
        // project.
        if (wbDialogDocument* elementDocument = wbAsElementDocument(document))
            if (elementDocument->GetElement())
                elementDocument->GetElement()->OnDocumentAttached();
        m_document = document;
        m_heldDocument = nullptr;
        if (!paste)
            wbGetModelServices().ExpandDocumentTreeItem(m_parentDocument);
    }
    Marking();
    Refresh();
    // What was inserted or pasted is selected, and the property grid of its
    // design shows it at once.
    if (doIt && m_document && m_topDocument && wbGetModelServices().GetDesignPanel(m_topDocument))
        wbGetModelServices().GoToDocument(m_topDocument, m_document);
    return true;
}

bool wbDialogAction::DoRemove(bool doIt)
{
    // Parent, next sibling and project are read before the removal, because they describe the
    // place being left and undo needs all three.
    if (doIt)
    {
        if (!m_document)
            return true;
        m_project = m_document->GetProject();
        // The copy is taken while the document is still in the tree. Redoing a cut comes through
        // here too and fills the clipboard again.
        if (m_kind == wbACTION_CUT)
            wbGetModelServices().CopyDocumentToClipboard(m_document);
        m_parentDocument = m_document->GetParent();
        m_siblingDocument = m_document->GetNextSibling();
        m_document->RemoveFromProject();
        m_heldDocument = m_document;
        m_document = nullptr;
        if (m_project)
            m_project->SetModified(true);
    }
    else
    {
        if (!m_heldDocument)
            return true;
        if (m_project)
            m_project->SetModified(true);
        m_heldDocument->InsertInto(m_parentDocument, m_siblingDocument, m_project, 0);
        m_document = m_heldDocument;
        m_heldDocument = nullptr;
        // The recorded place is used up; the next redo records it afresh from the tree.
        m_parentDocument = nullptr;
        m_siblingDocument = nullptr;
        m_project = nullptr;
    }
    Refresh();
    if (m_topDocument && !m_topDocument->IsModified())
        m_topDocument->SetModified(true);
    return true;
}

// Swaps the element's property set with the stored one: if the element has label "A" and the step
// holds "B", one run leaves "B" in the element and "A" in the step, and the next run reverses
// that. With `m_skipFirst` the first run only marks the design as modified, because the element is
// taken to have the new values already.
bool wbDialogAction::DoProperties()
{
    wbDialogDocument* document = wbAsElementDocument(m_document);
    wbProxy* element = document ? document->GetElement() : nullptr;
    if (!m_skipFirst && element && m_properties)
    {
        wbProperties before(element->GetProperties());
        element->SetProperties(*m_properties);
        *m_properties = before;
        // Let the element follow every value that changed; what it sets
        // meanwhile is part of this step.
        const wbPropertyChangeScope following;
        // Names are collected first because `OnPropertyChanged` may alter the set during the loop.
        // Each property is then looked up again by name, and one missing on either side is passed
        // over.
        wxArrayString names;
        for (size_t i = 0; i < element->GetProperties().GetCount(); ++i)
            names.Add(element->GetProperties().GetNth(i)->GetName());
        for (const wxString& name : names)
        {
            wbProperty* restored = element->GetProperties().FindProperty(name);
            wbProperty* previous = before.FindProperty(name);
            if (restored && previous && !(*restored == *previous))
                element->OnPropertyChanged(restored, previous->GetVariant(), true);
        }
        if (m_topDocument)
            m_topDocument->RelayoutDesignSurface();
    }
    Marking();
    m_skipFirst = false;
    return true;
}

// Exchanges the elements of two documents while the documents stay where they are. The old element
// ends up in the held document, so a second run brings it back.
bool wbDialogAction::DoReplace()
{
    wbDialogDocument* inTree = wbAsElementDocument(m_document);
    wbDialogDocument* held = wbAsElementDocument(m_heldDocument);
    if (!inTree || !held || !inTree->GetElement() || !held->GetElement())
    {
        Marking();
        return true;
    }
    wbProxy* oldElement = inTree->GetElement();
    wbProxy* newElement = held->GetElement();
    wbProxy* parent = oldElement->GetParent();
    // The windows go while the old element still has its children and its place in the tree.
    oldElement->DestroyLiveWindows();

    // The children move over, in order.
    while (newElement->GetChildCount() > 0)
        newElement->RemoveChild(newElement->GetChild(0));
    while (oldElement->GetChildCount() > 0)
    {
        // Child 0 is taken each time, since every removal moves the rest forward; appending them
        // keeps their order.
        wbProxy* child = oldElement->GetChild(0);
        oldElement->RemoveChild(child);
        newElement->AddChild(child);
    }
    if (parent)
    {
        // The neighbour is found before the removal shifts the indexes. An old element at index 1
        // of three has its neighbour at index 2, and inserting before that puts the new element at
        // index 1.
        int index = parent->GetChildIndex(oldElement);
        wbProxy* next = parent->GetChild(size_t(index + 1));
        parent->RemoveChild(oldElement);
        parent->AddChild(newElement, next);
    }
    // Both documents let go before either takes its new element, so a release cannot hit an
    // element that was just assigned.
    inTree->ReleaseElement();
    held->ReleaseElement();
    inTree->SetElement(newElement);
    held->SetElement(oldElement);
    if (newElement->HasTrait(wbTRAIT_GRID_BAG_SIZER))
    {
        // The children are laid out in a single row, each in its own cell: three children get
        // columns 0, 1 and 2 in row 0.
        long index = 0;
        for (wbProxy* child : newElement->GetChildren())
        {
            child->SetPropertyLong(wbPROP_GRID_X, index++);
            child->SetPropertyLong(wbPROP_GRID_Y, 0);
        }
    }
    newElement->UpdateDocumentName();
    inTree->SetIconName(newElement->GetIconName());
    // Windows are built again only when the design is open in a panel.
    if (wbGetModelServices().GetDesignPanel(inTree->GetTopLevelDocument()))
        newElement->CreateLiveWindows(true);
    Refresh();
    Marking();
    return true;
}

bool wbDialogAction::DoMove()
{
    if (!m_document)
        return true;
    // The place the document leaves is where the other direction puts it
    // back: the pair swaps at every do and undo.
    pmDocument* fromParent = m_document->GetParent();
    // Both neighbours must be read before the removal. Moving B from before C in P to before D in
    // Q leaves P and C in the step; undo then returns B there and stores Q and D.
    pmDocument* fromSibling = m_document->GetNextSibling();
    pmProject* project = m_document->GetProject();
    // Answering false here stops the command that runs this step.
    if (!m_parentDocument || !project)
        return false;
    // A moved element stays the element it was: its identifier names and
    // values go with it, there and back.
    pmProjectManager* manager = project->GetProjectManager();
    // The earlier setting is remembered and restored after the insertion, so an operation already
    // keeping identities is not cut short.
    const bool keptIdentity = manager && manager->GetDocumentOperations().GetKeepClipboardFiles();
    if (manager)
        manager->GetDocumentOperations().SetKeepClipboardFiles(true);
    m_document->RemoveFromProject();
    m_document->InsertInto(m_parentDocument, m_siblingDocument, project, 0);
    if (wbDialogDocument* elementDocument = wbAsElementDocument(m_document))
        if (elementDocument->GetElement())
            elementDocument->GetElement()->OnDocumentAttached();
    if (manager)
        manager->GetDocumentOperations().SetKeepClipboardFiles(keptIdentity);
    m_parentDocument = fromParent;
    m_siblingDocument = fromSibling;
    wbGetModelServices().SelectDocumentTreeItem(m_document);
    Marking();
    Refresh();
    return true;
}

bool wbDialogAction::DoUndo(bool doIt)
{
    // The last three kinds ignore `doIt`, so they depend on being run alternately as do and undo.
    // An unknown kind, such as the 0 of a default-constructed step, succeeds without doing
    // anything.
    switch (m_kind)
    {
    case wbACTION_INSERT: return DoInsert(doIt, false);
    case wbACTION_PASTE: return DoInsert(doIt, true);
    case wbACTION_CUT:
    case wbACTION_DELETE: return DoRemove(doIt);
    case wbACTION_PROPERTY: return DoProperties();
    case wbACTION_REPLACE: return DoReplace();
    case wbACTION_MOVE: return DoMove();
    default: return true;
    }
}

// --- commands -----------------------------------------------------------------

wbDialogCommand::wbDialogCommand(const wxString& name) : wxCommand(true, name) {}

wbDialogCommand::wbDialogCommand(const wxString& name, int kind, wbDialogDocument* topDocument,
                                 pmDocument* document, pmDocument* heldDocument, pmDocument* parentDocument,
                                 pmDocument* siblingDocument, bool skipFirst)
    : wxCommand(true, name)
{
    AddAction(new wbDialogAction(kind, topDocument, document, heldDocument, parentDocument, siblingDocument,
                                 skipFirst));
}

wbDialogCommand::wbDialogCommand(const wxString& name, int kind, wbDialogDocument* topDocument,
                                 pmDocument* document, wbProperties* properties, bool skipFirst)
    : wxCommand(true, name)
{
    AddAction(new wbDialogAction(kind, topDocument, document, properties, skipFirst));
}

wbDialogCommand::~wbDialogCommand()
{
    // The command owns the steps given to `AddAction`, so they must be allocated with new and
    // belong to no other command.
    for (wbDialogAction* action : m_actions)
        delete action;
}

// The checker looks at the design once a whole command is done or undone,
// not after each of its steps: what it finds is the same, and a command of
// many steps costs one analysis.
bool wbDialogCommand::Do()
{
    bool done = true;
    // The first step that answers false ends the run and becomes the command's answer; later steps
    // are not tried.
    for (wbDialogAction* action : m_actions)
        if (!action->DoUndo(true))
        {
            done = false;
            break;
        }
    wbGetModelServices().RunIntegrityAutoCheck();
    return done;
}

bool wbDialogCommand::Undo()
{
    bool done = true;
    // The order is reversed because a step's recorded place depends on the steps before it. If A
    // and then its neighbour B are deleted, A was recorded as standing before B, so B has to
    // return first.
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it)
        if (!(*it)->DoUndo(false))
        {
            done = false;
            break;
        }
    wbGetModelServices().RunIntegrityAutoCheck();
    return done;
}

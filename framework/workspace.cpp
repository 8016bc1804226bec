/*
 * Builds the notebook that holds the project tree and the search page, and turns what the user
 * does in the tree into project manager operations. A selection runs from the tree event to the
 * item's document, then to the manager's GoToDocument, and a refusal puts the old selection back.
 * One flag, shared through free functions, marks selections made by code so that the handler
 * ignores them. A drag spans two events: its start stores the document, mouse events keep the
 * modifier keys current, and its end picks a placement and moves the document by cut and paste
 * unless the document can move itself in one step.
 */
#include "framework/workspace.h"

#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/searchpage.h"
#include "framework/view.h"
#include "widgets/uitheme.h"

#include <wx/aui/tabart.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace
{
bool g_programmaticSelection = false;
}  // namespace

bool pmIsProgrammaticSelection()
{
    return g_programmaticSelection;
}

// Callers keep the returned value and pass it back when done, as the function below does. Nested
// uses then work: an inner selection that ends restores true, not false, while an outer one is
// still running.
bool pmSetProgrammaticSelection(bool programmatic)
{
    bool previous = g_programmaticSelection;
    g_programmaticSelection = programmatic;
    return previous;
}

void pmSelectTreeItemProgrammatically(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    bool previous = pmSetProgrammaticSelection(true);
    tree->SelectItem(item);
    pmSetProgrammaticSelection(previous);
}

wxIMPLEMENT_CLASS(pmTreeCtrl, wxTreeCtrl);
wxIMPLEMENT_CLASS(pmWorkspace, wxAuiNotebook);

// The tree events are bound to pmID_PROJECT_TREE, so a tree built with another identifier gets no
// selection, activation, drag or key handling here. The context menu and mouse entries work with
// any identifier.
wxBEGIN_EVENT_TABLE(pmTreeCtrl, wxTreeCtrl)
    EVT_TREE_SEL_CHANGED(pmID_PROJECT_TREE, pmTreeCtrl::OnSelectionChanged)
    EVT_TREE_ITEM_ACTIVATED(pmID_PROJECT_TREE, pmTreeCtrl::OnItemActivated)
    EVT_TREE_BEGIN_DRAG(pmID_PROJECT_TREE, pmTreeCtrl::OnBeginDrag)
    EVT_TREE_END_DRAG(pmID_PROJECT_TREE, pmTreeCtrl::OnEndDrag)
    EVT_TREE_KEY_DOWN(pmID_PROJECT_TREE, pmTreeCtrl::OnKeyDown)
    EVT_CONTEXT_MENU(pmTreeCtrl::OnContextMenu)
    EVT_LEFT_UP(pmTreeCtrl::OnMouseModifiers)
    EVT_MOTION(pmTreeCtrl::OnMouseModifiers)
wxEND_EVENT_TABLE()

namespace
{
// The framework command that deletes the tree's selection.
const int DELETE_SELECTION_COMMAND = 807;

// A point beside the label, on the empty part of a row, matches none of these flags, so a click or
// drop there counts as hitting no document.
const int ITEM_HIT_FLAGS = wxTREE_HITTEST_ONITEMBUTTON | wxTREE_HITTEST_ONITEMICON |
                           wxTREE_HITTEST_ONITEMINDENT | wxTREE_HITTEST_ONITEMLABEL;
}  // namespace

pmTreeCtrl::pmTreeCtrl(wxWindow* parent, pmProjectManager* manager, wxWindowID id,
                       const wxPoint& pos, const wxSize& size, long style)
    : wxTreeCtrl(parent, id, pos, size, style, wxDefaultValidator, wxT("treeCtrl")),
      m_manager(manager)
{
    if (manager)
    {
        // SetImageList, unlike AssignImageList, leaves ownership with the caller, so the tree only
        // borrows the manager's list.
        SetImageList(manager->GetOpenProjects().GetTreeImageList());
        SetHelpText(wxString::Format(_("Manage your %s and %s here."),
                                     manager->GetNoun(pmNOUN_PROJECTS),
                                     manager->GetNoun(pmNOUN_DOCUMENTS)));
    }
}

// Lets go of the borrowed image list and deletes the last context menu, which the tree owns. The
// manager may have gone first, so the pointer is checked for being alive before it is used, and
// its project tree is cleared only if it is still this one, not a tree registered later.
pmTreeCtrl::~pmTreeCtrl()
{
    SetImageList(nullptr);
    delete m_contextMenu;
    // The manager must not keep a tree that is gone.
    pmProjectManager* manager = pmIsProjectManagerAlive(m_manager) ? m_manager : nullptr;
    if (manager && manager->GetOpenProjects().GetProjectTree() == this)
        manager->GetOpenProjects().SetProjectTree(nullptr);
}

wxString pmTreeCtrl::OneLineLabel(const wxString& text)
{
    if (text.find_first_of(wxT("\r\n")) == wxString::npos)
        return text;
    wxString line = text;
    // The pair has to go first: "A\r\nB" becomes "A B" here, while replacing the single characters
    // first would leave two spaces.
    line.Replace(wxT("\r\n"), wxT(" "));
    line.Replace(wxT("\n"), wxT(" "));
    line.Replace(wxT("\r"), wxT(" "));
    return line;
}

void pmTreeCtrl::SetItemText(const wxTreeItemId& item, const wxString& text)
{
    wxTreeCtrl::SetItemText(item, OneLineLabel(text));
}

// Inserting and appending items reach the base class through this method and the next, not through
// SetItemText, so labels have to be flattened here too.
wxTreeItemId pmTreeCtrl::DoInsertItem(const wxTreeItemId& parent, size_t previous, const wxString& text, int image,
                                      int selectedImage, wxTreeItemData* data)
{
    return wxTreeCtrl::DoInsertItem(parent, previous, OneLineLabel(text), image, selectedImage, data);
}

wxTreeItemId pmTreeCtrl::DoInsertAfter(const wxTreeItemId& parent, const wxTreeItemId& previous,
                                       const wxString& text, int image, int selectedImage, wxTreeItemData* data)
{
    return wxTreeCtrl::DoInsertAfter(parent, previous, OneLineLabel(text), image, selectedImage, data);
}

// Starts a fresh count for the item. The expectation holds until ClearExpectedSelection or another
// call replaces it.
void pmTreeCtrl::ExpectSelection(const wxTreeItemId& item)
{
    m_expectedItem = item;
    m_expectSelection = true;
    m_expectedCount = 0;
}

void pmTreeCtrl::ClearExpectedSelection()
{
    m_expectedItem.Unset();
    m_expectSelection = false;
    m_expectedCount = 0;
}

pmDocument* pmTreeCtrl::GetItemDocument(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return nullptr;
    pmTreeData* data = dynamic_cast<pmTreeData*>(GetItemData(item));
    return data ? data->GetDocument() : nullptr;
}

// Stores the item in itemOut even when that item carries no document, so a caller can tell a hit
// on such an item from a miss, although both return null.
pmDocument* pmTreeCtrl::DocumentAt(const wxPoint& point, wxTreeItemId* itemOut) const
{
    int flags = 0;
    wxTreeItemId item = HitTest(point, flags);
    if (!item.IsOk() || !(flags & ITEM_HIT_FLAGS))
        return nullptr;
    if (itemOut)
        *itemOut = item;
    return GetItemDocument(item);
}

void pmTreeCtrl::SelectQuietly(const wxTreeItemId& item)
{
    pmSelectTreeItemProgrammatically(this, item);
}

void pmTreeCtrl::OnSelectionChanged(wxTreeEvent& event)
{
    wxTreeItemId item = event.GetItem();
    if (!item.IsOk() || pmIsProgrammaticSelection())
        return;
    // The count rises only when the item matches, because the tests before it short-circuit. The
    // first event for the expected item sees 0 and goes on, leaving 1; the second sees 1 and stops
    // here. Events for other items pass and leave the count alone.
    if (m_expectSelection && item == m_expectedItem && m_expectedCount++ > 0)
        return;
    pmProjectManager* manager = m_manager;
    pmDocument* document = GetItemDocument(item);
    pmDocument* topLevel = document ? document->GetTopLevelDocument() : nullptr;
    if (!manager || !topLevel)
        return;
    pmDocument* subDocument = document != topLevel ? document : nullptr;

    // A document of a closing project is not shown again, but the project check further down still
    // runs for it.
    pmProject* project = document->GetProject();
    if (!(project && project->IsClosing()) &&
        !manager->GoToDocument(topLevel, false, subDocument))
    {
        // The manager refused the change, so the tree goes back to the item that was selected
        // before. This is done quietly, since a plain selection would come back into this handler
        // and ask the manager again.
        if (event.GetOldItem().IsOk())
            SelectQuietly(event.GetOldItem());
        return;
    }

    // Read only after GoToDocument, which may have changed the current project. The manager is
    // told once per change, not at each selection within the same project.
    pmProject* current = manager->GetCurrentProject();
    if (current != m_lastProject)
    {
        manager->OnCurrentProjectChanged(current);
        m_lastProject = current;
    }
    ShowCentralPage();
}

void pmTreeCtrl::OnItemActivated(wxTreeEvent& event)
{
    pmDocument* document = GetItemDocument(event.GetItem());
    pmDocument* topLevel = document ? document->GetTopLevelDocument() : nullptr;
    pmView* view = topLevel ? topLevel->GetView() : nullptr;
    if (!m_manager || !view || view->IsDocked() || !view->GetUndockedFrame())
    {
        // Anything else keeps the tree's own double-click, which opens or
        // closes the item.
        event.Skip();
        return;
    }
    m_manager->GoToDocument(topLevel, false, document != topLevel ? document : nullptr);
}

void pmTreeCtrl::ShowCentralPage()
{
    // When the frame keeps its client area on a page of a central notebook,
    // that page comes to the front with the document.
    pmProjectManager* manager = m_manager;
    wxWindow* clientArea = manager ? manager->GetClientArea(wxGetTopLevelParent(this)) : nullptr;
    // Climbs from the client area towards the top-level window, looking for a parent that is a
    // notebook. The nearest one ends the search, whether or not its page had to change; without
    // one, nothing happens.
    for (wxWindow* window = clientArea; window && !window->IsTopLevel();
         window = window->GetParent())
    {
        wxAuiNotebook* notebook = wxDynamicCast(window->GetParent(), wxAuiNotebook);
        if (!notebook)
            continue;
        int page = notebook->GetPageIndex(window);
        if (page != wxNOT_FOUND && page != notebook->GetSelection())
            notebook->SetSelection(page);
        return;
    }
}

void pmTreeCtrl::OnKeyDown(wxTreeEvent& event)
{
    if (event.GetKeyCode() != WXK_DELETE)
    {
        event.Skip();
        return;
    }
    // The key is sent on as a menu command, which travels up the parent windows if the tree does
    // not handle it, so deletion takes the same path as the command itself.
    wxCommandEvent command(wxEVT_MENU, DELETE_SELECTION_COMMAND);
    command.SetEventObject(this);
    GetEventHandler()->ProcessEvent(command);
}

void pmTreeCtrl::OnContextMenu(wxContextMenuEvent& event)
{
    if (event.GetEventObject() != this)
    {
        event.Skip();
        return;
    }
    wxPoint position = ScreenToClient(event.GetPosition());
    wxTreeItemId item;
    pmDocument* document = DocumentAt(position, &item);
    if (!item.IsOk())
        return;
    // This selection is not marked as programmatic, so OnSelectionChanged runs and the document is
    // shown before its menu is made. An item without a document is selected as well but gets no
    // menu.
    SelectItem(item);
    if (!document)
        return;
    pmProjectManager* manager = m_manager;
    wxMenu* menu = manager ? manager->CreateContextMenu(document) : document->CreateContextMenu();
    // The previous menu is kept until the next one replaces it, so it outlives its popup and
    // GetContextMenu can still return it.
    delete m_contextMenu;
    m_contextMenu = menu;
    if (menu)
        ShowContextMenu(menu, position);
}

void pmTreeCtrl::ShowContextMenu(wxMenu* menu, const wxPoint& position)
{
    PopupMenu(menu, position);
}

// Remembers the modifier keys for OnEndDrag, which reads them from these fields. Skip leaves the
// mouse event to the tree's own handling.
void pmTreeCtrl::OnMouseModifiers(wxMouseEvent& event)
{
    m_controlDown = event.ControlDown();
    m_shiftDown = event.ShiftDown();
    event.Skip();
}

void pmTreeCtrl::OnBeginDrag(wxTreeEvent& event)
{
    pmProjectManager* manager = m_manager;
    pmDocument* document = GetItemDocument(event.GetItem());
    if (!manager || !document || !manager->CanCutDocument(document))
    {
        event.Veto();
        return;
    }
    // wxWidgets does not start a tree drag unless the handler allows it. The state 2 set below is
    // what OnEndDrag requires before it acts.
    event.Allow();
    m_draggedDocument = document;
    m_dragState = 2;
}

// With both placements possible and no key held, options of only pmPASTE_AS_CHILD give a child,
// other options short of both bits give before, and both bits fall through to a child. Ctrl never
// falls back to a child, whereas Shift falls back to before when the target cannot take the
// document as a child.
int pmTreeCtrl::ChooseDropPlacement(bool ctrl, bool shift, bool canBeChild, bool canBeBefore,
                                    int pasteOptions)
{
    const int both = pmPASTE_AS_CHILD | pmPASTE_BEFORE_OR_AFTER;
    if (ctrl)
        return canBeBefore ? pmDROP_BEFORE : pmDROP_NOWHERE;
    if (!shift && canBeChild && canBeBefore && pasteOptions != both)
        return pasteOptions == pmPASTE_AS_CHILD ? pmDROP_AS_CHILD : pmDROP_BEFORE;
    if (canBeChild)
        return pmDROP_AS_CHILD;
    return canBeBefore ? pmDROP_BEFORE : pmDROP_NOWHERE;
}

void pmTreeCtrl::OnEndDrag(wxTreeEvent& event)
{
    if (m_dragState != 2)
        return;
    // The drag state and document are cleared before the target is examined, so a rejected drop
    // leaves no drag pending.
    m_dragState = 0;
    if (HasCapture())
        ReleaseMouse();
    pmDocument* dragged = m_draggedDocument;
    m_draggedDocument = nullptr;

    pmDocument* target = DocumentAt(event.GetPoint());
    if (!target || target == dragged || target->GetClassInfo() == wxCLASSINFO(pmRootDocument) ||
        target->GetProject() != dragged->GetProject())
        return;
    // A null second argument asks about a place under the target itself. The sibling case asks the
    // target's parent instead, so a target without a parent can only take a child.
    bool canBeChild = dragged->CanMoveTo(target, nullptr);
    bool canBeBefore = target->GetParent() && dragged->CanMoveTo(target->GetParent(), target);
    int placement = ChooseDropPlacement(m_controlDown, m_shiftDown, canBeChild, canBeBefore,
                                        target->GetPasteOptions(dragged));
    if (placement != pmDROP_NOWHERE)
        MoveDocument(dragged, target, placement);
}

// Turns the placement into a parent and the sibling to go before, null for a child. The old parent
// and next sibling are noted before anything moves, because they are needed to put the document
// back if the paste fails.
void pmTreeCtrl::MoveDocument(pmDocument* dragged, pmDocument* target, int placement)
{
    pmProjectManager* manager = m_manager;
    if (!manager)
        return;
    pmDocument* parent = placement == pmDROP_AS_CHILD ? target : target->GetParent();
    pmDocument* before = placement == pmDROP_AS_CHILD ? nullptr : target;
    pmDocument* oldParent = dragged->GetParent();
    pmDocument* oldNext = dragged->GetNextSibling();
    // A kind that moves as one step of its own undo history does so.
    if (dragged->MoveAsOneStep(parent, before))
    {
        if (dragged->GetTreeItem().IsOk())
            SelectItem(dragged->GetTreeItem());
        return;
    }

    // The move flag tells the cut to keep the document's files and data: it
    // reappears at once under its new parent.
    manager->GetDocumentOperations().SetKeepClipboardFiles(true);
    pmDocument* pasted = nullptr;
    if (manager->CutDocument(dragged))
    {
        pasted = manager->PasteDocument(parent, before);
        // A paste that fails puts the document back where it was rather
        // than leaving it on the clipboard.
        if (!pasted && oldParent &&
            manager->GetDocumentOperations().GetClipboardDocument() == dragged)
            manager->PasteDocument(oldParent, oldNext);
    }
    // Cleared only after the paste and any paste back, as both belong to the same move, and also
    // when the cut was refused, so that later cuts are not treated as moves.
    manager->GetDocumentOperations().SetKeepClipboardFiles(false);
    if (pasted && pasted->GetTreeItem().IsOk())
        SelectItem(pasted->GetTreeItem());
}

// Builds only the pages whose bits are set in pages. Without the tree page, m_treeSizer stays null
// and the manager's project tree is not set.
pmWorkspace::pmWorkspace(wxWindow* parent, pmProjectManager* manager, wxWindowID id, int pages)
    : wxAuiNotebook(parent, id, wxDefaultPosition, wxDefaultSize,
                    wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE |
                        wxAUI_NB_TAB_EXTERNAL_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                        wxAUI_NB_MIDDLE_CLICK_CLOSE | wxNO_BORDER)
{
    m_mgr.SetFlags(wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE |
                   wxAUI_MGR_NO_VENETIAN_BLINDS_FADE | wxAUI_MGR_LIVE_RESIZE);
    // The notebook takes ownership of the art provider; without an enabled theme it keeps its
    // default one.
    if (wxUITheme* theme = pmGetEnabledUITheme(manager))
        SetArtProvider(theme->CreateTabArt());

    if (pages & pmWORKSPACE_PROJECT_TREE)
    {
        pmWrapperPanel* page = new pmWrapperPanel(this, wxID_ANY, wxDefaultPosition,
                                                  wxDefaultSize, wxCLIP_CHILDREN);
        page->SetBackgroundColour(pmGetPaneBackgroundColour(manager));
        m_treeSizer = new wxBoxSizer(wxVERTICAL);
        pmTreeCtrl* tree = new pmTreeCtrl(page, manager, pmID_PROJECT_TREE, wxDefaultPosition,
                                          wxDefaultSize,
                                          wxBORDER_SUNKEN | wxCLIP_CHILDREN | wxTR_HAS_BUTTONS);
        m_treeSizer->Add(tree, 1, wxEXPAND, 0);
        page->SetSizer(m_treeSizer);
        wxString title = manager ? manager->GetNoun(pmNOUN_PROJECTS, true) : wxString(_("Projects"));
        if (manager)
            manager->GetOpenProjects().SetProjectTree(tree);
        // Added as the selected page, while the search page is added unselected, so the tree is in
        // front when both are present.
        AddPage(page, title, true);
    }
    if (pages & pmWORKSPACE_SEARCH)
    {
        wxPanel* page = pmCreateSearchPage(this, manager);
        page->SetBackgroundColour(pmGetPaneBackgroundColour(manager));
        AddPage(page, _("Search"), false);
    }
}

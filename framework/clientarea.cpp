/*
 * Fills a frame's client area with document views, either one at a time in a single reused slot or
 * in many slots with a strip of tabs along the bottom. At most one slot is current; making another
 * current hides the old one, and the layout then sizes the new one to the space the bar leaves.
 * Tabs and slots are matched by index alone, so a slot added to or taken from the list needs the
 * same change in the strip. Choosing a tab runs the other way: the bar looks up the slot, has the
 * client area switch to it and selects the document's item in the project tree.
 */
#include "framework/clientarea.h"

#include "base/graphics/displayscale.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/panes/tabctrl.h"
#include "framework/view.h"
#include "framework/viewcontainer.h"
#include "framework/workspace.h"
#include "widgets/uitheme.h"

#include <wx/bookctrl.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace
{
// Ties the strip to the bar's handler: the same id is given to the tab control and to Bind, so
// events from other ids do not reach OnTabChanged.
const wxWindowID pmID_DOCUMENT_TABS = 675;

// One guard for every bar: selecting the tree item may show another
// document, whose tab selection must not be taken for a choice again.
bool handlingTabChoice = false;
}  // namespace

// The search starts at the window itself, so a client area finds itself. A null window, or one
// with no client area above it, gives null.
pmMultiDocumentContainerWindow* pmFindClientArea(wxWindow* window)
{
    for (; window; window = window->GetParent())
        if (auto* clientArea = wxDynamicCast(window, pmMultiDocumentContainerWindow))
            return clientArea;
    return nullptr;
}

// pmMultiDocumentContainerWindow

wxIMPLEMENT_DYNAMIC_CLASS(pmMultiDocumentContainerWindow, wxPanel);

wxBEGIN_EVENT_TABLE(pmMultiDocumentContainerWindow, wxPanel)
    EVT_SIZE(pmMultiDocumentContainerWindow::OnSize)
wxEND_EVENT_TABLE()

pmMultiDocumentContainerWindow::pmMultiDocumentContainerWindow(bool multiDocumentMode,
                                                               wxWindow* parent, wxWindowID id,
                                                               const wxPoint& pos,
                                                               const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxT("panel")), m_multiDocumentMode(multiDocumentMode)
{
    SetBackgroundColour(pmGetPaneBackgroundColour(pmManagerOfWindow(parent)));

    // The bar has to exist, and be shown or hidden, before the single slot is made, because
    // GetViewRect reads its state and height for the slot's first size.
    m_navigationBar = new pmDocumentNavigationBar(this, wxID_ANY, wxPoint(0, 0),
                                                  ScaleSizeByDisplay(wxSize(100, 30)),
                                                  wxNO_BORDER);
    m_navigationBar->Show(m_multiDocumentMode);
    // The single slot lives as long as the client area and is not in m_slots. It therefore has no
    // tab, and IndexOfSlot gives -1 for it.
    m_singleSlot = new pmContainerWindow(this, wxID_ANY, GetViewRect().GetPosition(),
                                         GetViewRect().GetSize(), wxCLIP_CHILDREN);
}

bool pmMultiDocumentContainerWindow::IsBarShown() const
{
    // IsShown reports the bar's own flag, not whether its parents are on screen, so the layout is
    // also right while the frame is still hidden.
    return m_multiDocumentMode && m_navigationBar && m_navigationBar->IsShown();
}

// The part of the client area above the bar. With a client size of 800 x 600 and a bar 30 high,
// the view is 800 x 570 and LayoutWindows puts the bar at y = 570.
wxRect pmMultiDocumentContainerWindow::GetViewRect() const
{
    wxRect rect(wxPoint(0, 0), GetClientSize());
    if (IsBarShown())
        // A window not yet laid out may be lower than the bar.
        rect.height = wxMax(0, rect.height - m_navigationBar->GetSize().y);
    return rect;
}

void pmMultiDocumentContainerWindow::LayoutWindows()
{
    if (!m_currentSlot)
        return;
    wxRect view = GetViewRect();
    if (IsBarShown())
        m_navigationBar->SetSize(0, view.height, view.width, m_navigationBar->GetSize().y);
    m_currentSlot->SetSize(view);
}

void pmMultiDocumentContainerWindow::OnSize(wxSizeEvent& event)
{
    LayoutWindows();
}

// Without makeNew the single slot becomes current at once. A new slot is only appended, hidden,
// and the current one stays; the caller still has to show it and insert a tab at its index.
pmContainerWindow* pmMultiDocumentContainerWindow::GetOrCreateSlot(bool makeNew)
{
    if (!makeNew)
    {
        if (m_currentSlot != m_singleSlot)
        {
            MakeCurrent(m_singleSlot);
            LayoutWindows();
        }
        return m_singleSlot;
    }
    wxRect view = GetViewRect();
    auto* slot = new pmContainerWindow(this, wxID_ANY, view.GetPosition(), view.GetSize(),
                                       wxCLIP_CHILDREN);
    slot->Hide();
    m_slots.push_back(slot);
    return slot;
}

// Does not lay out the bar or touch the tabs; callers do that. The slot must not be null. The old
// slot is hidden while m_currentSlot still points to it, so the assignment comes last.
void pmMultiDocumentContainerWindow::MakeCurrent(pmContainerWindow* slot)
{
    if (m_currentSlot && m_currentSlot != slot)
        m_currentSlot->Hide();
    slot->SetSize(GetViewRect());
    slot->Show();
    pmView* view = slot->GetCurrentView();
    pmProjectManager* manager = pmManagerOfDocumentIn(view ? view->GetDocument() : nullptr, this);
    // The frame title changes only if the slot holds a view and the view manager wants titles kept
    // up to date; an empty slot leaves the old title standing.
    if (view && manager && manager->GetViews().GetUpdateFrameTitles())
        if (wxFrame* frame = pmGetParentFrame(this))
            frame->SetTitle(manager->GetFrameTitle(view->GetDocument()));
    m_currentSlot = slot;
}

// Force repeats the work for a slot that is already current, which also sets the frame title and
// the tab selection anew. False is returned only for a null slot.
bool pmMultiDocumentContainerWindow::ShowSlot(pmContainerWindow* slot, bool selectTab, bool force)
{
    if (!slot)
        return false;
    if (slot == m_currentSlot && !force)
        return true;
    MakeCurrent(slot);
    if (m_multiDocumentMode && m_navigationBar && selectTab && slot != m_singleSlot)
        m_navigationBar->SelectTab(IndexOfSlot(slot));
    LayoutWindows();
    return true;
}

bool pmMultiDocumentContainerWindow::ShowSlotAt(int index, bool selectTab, bool force)
{
    // Index -1 means the single slot; any other index out of range gives null and so false.
    pmContainerWindow* slot = index == -1 ? m_singleSlot : GetSlotAt(index);
    return slot && ShowSlot(slot, selectTab, force);
}

// For a choice made in the strip itself: the tab is already selected, so unlike ShowSlot this
// leaves the selection alone.
void pmMultiDocumentContainerWindow::SwitchToSlot(pmContainerWindow* slot)
{
    MakeCurrent(slot);
    LayoutWindows();
}

// Returns the slot that is current afterwards, or null if none is left. With slots 0, 1 and 2 and
// 2 current, removing 2 shows slot 0 and selects tab 0; removing 1 instead leaves 2 current, now
// at index 1.
pmContainerWindow* pmMultiDocumentContainerWindow::RemoveSlot(pmContainerWindow* slot)
{
    bool single = slot == m_singleSlot;
    // Taken before the erase, since the tab to remove is found by the slot's old position.
    int index = IndexOfSlot(slot);
    // A window that is none of the slots is left alone.
    if (!slot || (!single && index < 0))
        return m_currentSlot;
    // The single slot is hidden too, so that it does not stay visible
    // behind the slot that takes over.
    slot->Hide();
    if (!single)
        m_slots.erase(m_slots.begin() + index);
    bool wasCurrent = slot == m_currentSlot;
    // Cleared before the slot is destroyed, or MakeCurrent would later call Hide on a deleted
    // window.
    if (wasCurrent)
        m_currentSlot = nullptr;
    if (!single)
    {
        // Only tabbed slots are destroyed; the single slot is merely hidden and can be used again.
        slot->Destroy();
        if (m_multiDocumentMode && m_navigationBar)
            m_navigationBar->RemoveTab(index);
    }
    if (!wasCurrent)
        return m_currentSlot;
    if (m_slots.empty())
        return nullptr;
    // The first tab, not a neighbour of the closed one, takes over.
    pmContainerWindow* first = m_slots.front();
    MakeCurrent(first);
    if (m_multiDocumentMode && m_navigationBar)
        m_navigationBar->SelectTab(0);
    LayoutWindows();
    return first;
}

pmContainerWindow* pmMultiDocumentContainerWindow::RemoveSlotAt(int index)
{
    pmContainerWindow* slot = GetSlotAt(index);
    return slot ? RemoveSlot(slot) : m_currentSlot;
}

pmContainerWindow* pmMultiDocumentContainerWindow::GetSlotAt(int index) const
{
    return index >= 0 && index < (int)m_slots.size() ? m_slots[index] : nullptr;
}

int pmMultiDocumentContainerWindow::IndexOfSlot(pmContainerWindow* slot) const
{
    auto found = std::find(m_slots.begin(), m_slots.end(), slot);
    return found == m_slots.end() ? -1 : int(found - m_slots.begin());
}

// The current document is noted first, because closing its view may take its slot away. Views are
// closed while the old mode still holds, then the flag changes, and only then is that one document
// shown again in the new mode. Without a change of mode only the layout is redone.
void pmMultiDocumentContainerWindow::SetMultiDocumentMode(bool multiDocumentMode)
{
    pmView* currentView = m_currentSlot ? m_currentSlot->GetCurrentView() : nullptr;
    pmDocument* document = currentView ? currentView->GetDocument() : nullptr;
    pmProjectManager* manager = pmManagerOfDocumentIn(document, this);
    bool changed = multiDocumentMode != m_multiDocumentMode;
    if (changed && multiDocumentMode)
    {
        if (document && manager)
            manager->CloseView(document, this);
        m_navigationBar->Show();
    }
    else if (changed)
    {
        // Closing a view removes its slot, so the list is walked as a copy.
        std::vector<pmContainerWindow*> slots = m_slots;
        for (pmContainerWindow* slot : slots)
        {
            pmView* view = slot->GetCurrentView();
            if (view && view->GetDocument() && manager)
                manager->CloseView(view->GetDocument(), this);
        }
        m_navigationBar->Hide();
    }
    m_multiDocumentMode = multiDocumentMode;
    LayoutWindows();
    if (changed && document && manager)
        manager->ShowDocument(document, this, true);
}

// pmDocumentNavigationBar

wxIMPLEMENT_DYNAMIC_CLASS(pmDocumentNavigationBar, wxWindow);

pmDocumentNavigationBar::pmDocumentNavigationBar(wxWindow* parent, wxWindowID id,
                                                 const wxPoint& pos, const wxSize& size,
                                                 long style)
    : wxWindow(parent, id, pos, size, style, wxT("panel"))
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    SetHelpText(_("Document navigation bar"));
    m_tabCtrl = new pmDocumentTabCtrl(this, pmID_DOCUMENT_TABS, wxDefaultPosition,
                                      wxDefaultSize, wxNB_BOTTOM | wxNO_BORDER | wxCLIP_CHILDREN,
                                      wxT("tabCtrl"));
    m_tabCtrl->SetBackgroundColour(GetBackgroundColour());
    // The strip's best height replaces the height passed in; the client area reads it back when it
    // divides its space.
    SetClientSize(GetClientSize().x, m_tabCtrl->GetBestSize().y);
    Bind(wxEVT_SIZE, &pmDocumentNavigationBar::OnSize, this);
    Bind(pmEVT_TABCTRL_SEL_CHANGED, &pmDocumentNavigationBar::OnTabChanged, this,
         pmID_DOCUMENT_TABS);
}

pmMultiDocumentContainerWindow* pmDocumentNavigationBar::GetClientArea() const
{
    return pmFindClientArea(GetParent());
}

// Empty if the index has no slot, or the slot has no view or document yet.
wxString pmDocumentNavigationBar::GetSlotTitle(int index) const
{
    pmMultiDocumentContainerWindow* clientArea = GetClientArea();
    pmContainerWindow* slot = clientArea ? clientArea->GetSlotAt(index) : nullptr;
    pmView* view = slot ? slot->GetCurrentView() : nullptr;
    pmDocument* document = view ? view->GetDocument() : nullptr;
    if (!document)
        return wxString();
    // An unsaved document's tab says so, as the frame's title does.
    return document->GetTitle() + (document->IsModified() ? wxT("*") : wxT(""));
}

// The strip hides with its last tab, while the bar itself stays and keeps its height; InsertTab
// shows the strip again.
void pmDocumentNavigationBar::RemoveTab(int index)
{
    m_tabCtrl->DeleteTab(index);
    if (m_tabCtrl->GetTabCount() == 0)
        m_tabCtrl->Hide();
}

// The slot must already be in the client area's list at this index and hold its view, because the
// title is read from there.
void pmDocumentNavigationBar::InsertTab(int index)
{
    m_tabCtrl->InsertTab(index, GetSlotTitle(index), -1);
    m_tabCtrl->SetSelection(index);
    m_tabCtrl->Show();
}

void pmDocumentNavigationBar::UpdateTab(int index)
{
    // An index without a tab is ignored, such as the -1 that stands for the single slot.
    if (index >= 0 && index < m_tabCtrl->GetTabCount())
        m_tabCtrl->SetTabText(index, GetSlotTitle(index));
}

void pmDocumentNavigationBar::SelectTab(int index)
{
    m_tabCtrl->SetSelection(index);
}

void pmDocumentNavigationBar::OnSize(wxSizeEvent& event)
{
    // Wider than the bar, so that the strip's own edges stay out of sight.
    int overlap = ScaleByDisplay(2);
    wxSize client = GetClientSize();
    // With an overlap of 2 and a bar 100 wide, the strip runs from -2 to 102, a width of 104.
    m_tabCtrl->SetSize(-overlap, 0, client.x + 2 * overlap, client.y);
}

void pmDocumentNavigationBar::OnTabChanged(pmTabCtrlEvent& event)
{
    event.Skip();
    if (handlingTabChoice)
        return;
    // Nothing between here and the reset may return early, or every bar would ignore tab choices
    // from then on.
    handlingTabChoice = true;
    pmMultiDocumentContainerWindow* clientArea = GetClientArea();
    pmContainerWindow* slot = clientArea ? clientArea->GetSlotAt(m_tabCtrl->GetSelection())
                                         : nullptr;
    if (slot)
    {
        // The tree item is selected even if the slot was already current, so the tree follows the
        // tab in both cases.
        if (slot != clientArea->GetCurrentSlot())
            clientArea->SwitchToSlot(slot);
        pmView* view = slot->GetCurrentView();
        pmDocument* document = view ? view->GetDocument() : nullptr;
        pmProjectManager* manager = pmManagerOfDocumentIn(document, this);
        wxTreeCtrl* tree = manager ? manager->GetOpenProjects().GetProjectTree() : nullptr;
        if (document && tree && document->GetTreeItem().IsOk())
            pmSelectTreeItemProgrammatically(tree, document->GetTreeItem());
    }
    handlingTabChoice = false;
}

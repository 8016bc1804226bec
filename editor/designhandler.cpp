/*
 * Turns mouse and key input on the live windows of a design into selection, dragging, highlighted
 * grid-bag cells and a context menu. HitTest says what lies under a point, and the mouse handlers
 * act on its flags. Press, motion and release share one SurfaceState, because another handler may
 * receive the later events, and the menu leaves its sizer and element there for the command that
 * follows. Moves, spans and row or column shifts are not written into the elements directly but
 * submitted as property changes or as one command to the document's history.
 */
#include "editor/designhandler.h"

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/overlay.h>
#include <wx/scrolwin.h>

#include <map>
#include <memory>

#include "base/ui/messages.h"
#include "editor/dialogview.h"
#include "editor/elementviews.h"
#include "editor/elementpropertyeditor.h"
#include "editor/elementtoolids.h"
#include "elements/window/gridbagsizerproxy.h"
#include "elements/window/windowproxy.h"
#include "framework/commandids.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbProxyEvtHandler, wxEvtHandler);

wxBEGIN_EVENT_TABLE(wbProxyEvtHandler, wxEvtHandler)
    EVT_MOUSE_EVENTS(wbProxyEvtHandler::OnMouseEvent)
    EVT_CHAR(wbProxyEvtHandler::OnChar)
    EVT_WINDOW_DESTROY(wbProxyEvtHandler::OnWindowDestroy)
wxEND_EVENT_TABLE()

namespace
{
// One drag at a time on the whole surface, whichever handler started it.
struct SurfaceState
{
    int dragState = 0;                         // 0 idle, 1 pressed, 2 dragging
    // The sizer the drag began in; Drop accepts no other as the target.
    wbGridBagSizerProxy* dragSizer = nullptr;
    // Null while a window is dragged. A spacer has no window, so it needs its own pointer and is
    // drawn and measured in the client area of the handler's window.
    wbProxy* draggedSpacer = nullptr;
    // For a window this is in its parent's client coordinates, for a spacer in those of the
    // handler's own window. OnDragMotion measures in the same system.
    wxPoint pressPoint;
    // From the press point to the item's top left corner, so the outline keeps its place under the
    // pointer.
    wxPoint dragOffset;
    wxPoint lastOutlinePoint;
    // GTK3 draws nothing inverted on a client DC: the outline goes on an
    // overlay that restores what was under it.
    wxOverlay overlay;
    // The window the overlay was last drawn on; null when no outline is showing.
    wxWindow* overlayWindow = nullptr;
    // Sizer of the last right click, which the span, insert and delete commands prefer over the
    // enclosing one.
    wbGridBagSizerProxy* contextSizer = nullptr;
    // Null stands for an empty cell, which is what makes Paste available and turns Cut, Copy and
    // Delete off.
    wbProxy* contextElement = nullptr;
    // Kept after the popup so that the menu outlives the commands it sends; the next menu replaces
    // it.
    std::unique_ptr<wxMenu> contextMenu;
    wbProxyEvtHandler* contextHandler = nullptr;  // that opened the menu
    // The handler whose window was pressed: GTK may hand the release and
    // the moves to a parent window even while the pressed one has the
    // capture.
    wbProxyEvtHandler* pressedHandler = nullptr;
    // When set, it is called in place of PopupMenu.
    wbProxyEvtHandler::MenuShower menuShower;
};

// The context menu's commands.
enum
{
    ID_COPY = 1550,
    ID_PASTE = 1551,
    ID_CUT = 1552,
    ID_DELETE = 1553,
    ID_SPAN_WIDER = 1555,
    ID_SPAN_NARROWER = 1556,
    ID_SPAN_TALLER = 1557,
    ID_SPAN_SHORTER = 1558,
    ID_INSERT_COLUMN = 1559,
    ID_INSERT_ROW = 1560,
    ID_DELETE_COLUMN = 1561,
    ID_DELETE_ROW = 1562,
    ID_INSERT_CELL_IN_ROW = 1564,
    ID_INSERT_CELL_IN_COLUMN = 1565,
    ID_DELETE_CELL_IN_ROW = 1566,
    ID_DELETE_CELL_IN_COLUMN = 1567,
    // These two name the submenus themselves, so OnContextCommand has no case for them.
    ID_INSERT_MENU = 1568,
    ID_DELETE_MENU = 1569
};

// One instance for all handlers, built at the first call.
SurfaceState& State()
{
    static SurfaceState state;
    return state;
}

// The trait vouches for the static cast: an element with wbTRAIT_GRID_BAG_SIZER has to be a
// wbGridBagSizerProxy.
wbGridBagSizerProxy* AsGridBag(wbProxy* element)
{
    return element && element->HasTrait(wbTRAIT_GRID_BAG_SIZER) ? static_cast<wbGridBagSizerProxy*>(element)
                                                                 : nullptr;
}

bool IsPanelOrDialog(wbProxy* element)
{
    return element && element->HasTrait(wbTRAIT_PANEL | wbTRAIT_DIALOG);
}

// Whether the search goes below this child: not into windows of their own
// class or panels, whose sizers belong to their own surface.
bool Searchable(wbProxy* child)
{
    return !child->HasOwnClass() && !child->HasTrait(wbTRAIT_PANEL);
}

// The manager of the element's project.
pmProjectManager* ManagerOf(wbProxy* element)
{
    return pmManagerOf(element ? element->GetDocument() : nullptr);
}

wxWindow* LiveWindowOf(wbProxy* element)
{
    return element ? element->GetLiveWindow() : nullptr;
}

void ReportCannotMove(wbProxy* element)
{
    pmProjectManager* manager = ManagerOf(element);
    AskUser(_("Cannot move to this position."), _("Grid Bag Sizer Item Move"), wxOK | wxICON_INFORMATION,
            manager ? manager->FindTopLevelFrame() : nullptr);
}
}  // namespace

// Searches depth first, so a nested grid bag sizer wins over the one around it. The point (-1, -1)
// matches any position and yields the first sizer found that has a live counterpart. The
// Searchable test applies to children only, so a search may start at a panel without being stopped
// by it.
wbGridBagSizerProxy* FindGridBagSizerAt(wbProxy* element, const wxPoint& point)
{
    if (!element)
        return nullptr;
    for (wbProxy* child : element->GetChildren())
        if (Searchable(child))
            if (wbGridBagSizerProxy* found = FindGridBagSizerAt(child, point))
                return found;
    wbGridBagSizerProxy* sizer = AsGridBag(element);
    wxSizer* live = sizer ? sizer->GetLiveSizer() : nullptr;
    if (!live)
        return nullptr;
    if (point == wxPoint(-1, -1) || wxRect(live->GetPosition(), live->GetSize()).Contains(point))
        return sizer;
    return nullptr;
}

// Asks the children first, so the innermost sizer or spacer under the point is returned, and among
// siblings the earliest. Windows are passed through but never returned themselves.
wbProxy* FindSizerOrSpacerAt(wbProxy* element, const wxPoint& point)
{
    if (!element)
        return nullptr;
    for (wbProxy* child : element->GetChildren())
        if (wbProxy* found = FindSizerOrSpacerAt(child, point))
            return found;
    if (!element->HasTrait(wbTRAIT_SIZER | wbTRAIT_SPACER))
        return nullptr;
    wxRect rect;
    element->GetLiveRect(rect);
    // In a scrolled window the rectangle is shifted to where it appears on screen before it is
    // compared with the mouse point.
    if (auto* scrolled = wxDynamicCast(element->GetParentWindow(true), wxScrolledWindow))
        rect.SetPosition(scrolled->CalcScrolledPosition(rect.GetPosition()));
    return rect.Contains(point) ? element : nullptr;
}

// Drops the drag and the context whichever handler they came from, since their elements may be
// going away with the design. The two handler pointers are cleared only when they name this
// handler, so a press held by another one keeps its target.
wbProxyEvtHandler::~wbProxyEvtHandler()
{
    SurfaceState& state = State();
    state.dragState = 0;
    state.dragSizer = nullptr;
    state.draggedSpacer = nullptr;
    state.contextSizer = nullptr;
    state.contextElement = nullptr;
    if (state.contextHandler == this)
        state.contextHandler = nullptr;
    if (state.pressedHandler == this)
        state.pressedHandler = nullptr;
}

// --- queries ---------------------------------------------------------------------------------

wbProxy* wbProxyEvtHandler::FindContainer(wbProxy* element) const
{
    for (wbProxy* e = element ? element : m_element; e; e = e->GetParent())
        if (e->IsWindowElement() && (e->HasOwnClass() || e->IsContainer()))
            return e;
    return nullptr;
}

// Starts at the parent, so a panel placed in a grid bag still finds that sizer. A panel on the way
// up ends the search, because it is a surface of its own.
wbGridBagSizerProxy* wbProxyEvtHandler::FindEnclosingGridBagSizer() const
{
    for (wbProxy* e = m_element ? m_element->GetParent() : nullptr; e; e = e->GetParent())
    {
        if (wbGridBagSizerProxy* sizer = AsGridBag(e))
            return sizer;
        if (e->HasTrait(wbTRAIT_PANEL))
            return nullptr;
    }
    return nullptr;
}

// Only a panel or dialog as the nearest container is searched; with another kind of container the
// answer is null.
wbGridBagSizerProxy* wbProxyEvtHandler::FindGridBagSizerUnder(const wxPoint& point) const
{
    wbProxy* container = FindContainer();
    return IsPanelOrDialog(container) ? FindGridBagSizerAt(container, point) : nullptr;
}

// Two cases: an element inside a grid bag sizer is reported as a window of that sizer, with the
// cell under the point, while other elements are searched for sizers, spacers and cells beneath
// it. When wbHIT_GRID_BAG_CELL is set, m_sizer is set too, and callers rely on that. The point is
// in client coordinates of the handler's live window.
int wbProxyEvtHandler::HitTest(const wxPoint& point, wbHitTestResult& result) const
{
    result = wbHitTestResult();
    wbProxy* working = m_element;
    // A click on a notebook's tab works on the page behind it.
    bool tabHit = false;
    if (auto* window = dynamic_cast<wbWindowProxy*>(m_element))
    {
        auto* book = wxDynamicCast(window->GetLiveWindow(), wxNotebook);
        if (!book)
            book = wxDynamicCast(window->GetLiveBookCtrl(), wxNotebook);
        // The tab index doubles as the child index, and the bound check covers a tab without a
        // matching element.
        int tab = book ? book->HitTest(point) : wxNOT_FOUND;
        if (tab != wxNOT_FOUND && tab < (int)m_element->GetChildCount())
            if (auto* page = dynamic_cast<wbWindowProxy*>(m_element->GetChild(tab)))
            {
                working = page;
                tabHit = true;
            }
    }
    wbGridBagSizerProxy* enclosing = working ? FindEnclosingGridBagSizer() : nullptr;
    if (enclosing)
    {
        result.m_sizer = enclosing;
        result.m_hit = working;
        // The parent is tested first because FindContainer takes null as the handler's own
        // element, which would be the wrong container here.
        result.m_container = working->GetParent() ? FindContainer(working->GetParent()) : nullptr;
        // A button placed directly in the sizer gets wbHIT_GRID_BAG_CHILD; one in a box sizer that
        // itself sits in a cell gets wbHIT_GRID_BAG_DEEPER.
        result.m_flags = wbHIT_WINDOW | (working->GetParent() == enclosing ? wbHIT_GRID_BAG_CHILD
                                                                           : wbHIT_GRID_BAG_DEEPER);
        wxWindow* live = LiveWindowOf(working);
        if (live && live->GetParent())
        {
            // CellAtPoint works in the coordinates of the window that the sizer lays out, which is
            // the live window's parent, so the point goes there by way of the screen.
            wxPoint inParent = live->GetParent()->ScreenToClient(live->ClientToScreen(point));
            wxGBPosition cell = enclosing->CellAtPoint(inParent);
            if (cell != wxGBPosition(-1, -1))
            {
                result.m_cell = cell;
                result.m_flags |= wbHIT_GRID_BAG_CELL;
            }
        }
        return result.m_flags;
    }

    // Sizers, spacers and grid-bag cells under the point, unless a tab was.
    if (!tabHit)
    {
        if (wbProxy* found = FindSizerOrSpacerAt(m_element, point))
        {
            result.m_hit = found;
            result.m_container = m_element;
            result.m_sizer = AsGridBag(found->GetParent());
            result.m_flags = found->HasTrait(wbTRAIT_SPACER) ? wbHIT_SPACER : wbHIT_SIZER;
            if (result.m_sizer)
                result.m_flags |= wbHIT_GRID_BAG_CHILD;
        }
        else
            result.m_flags = wbHIT_NOTHING;
        // The cell is looked up even when a sizer or spacer was hit, so a spacer in a grid can
        // carry the spacer, child and cell flags together.
        wbProxy* container = FindContainer();
        if (IsPanelOrDialog(container))
            if (wbGridBagSizerProxy* sizer = FindGridBagSizerAt(container, point))
            {
                wxGBPosition cell = sizer->CellAtPoint(point);
                if (cell != wxGBPosition(-1, -1))
                {
                    result.m_sizer = sizer;
                    result.m_cell = cell;
                    result.m_flags |= wbHIT_GRID_BAG_CELL;
                    if (!result.m_container)
                        result.m_container = container;
                }
            }
    }

    if (!result.m_hit)
    {
        // Nothing smaller was hit, so the window itself is the result. Only the cell flag survives
        // from the search above.
        if (working)
        {
            result.m_hit = working;
            result.m_container = working->GetParent() ? FindContainer(working->GetParent()) : nullptr;
            result.m_flags = (result.m_flags & wbHIT_GRID_BAG_CELL) | wbHIT_WINDOW;
        }
        else
            result.m_flags = wbHIT_NOTHING;
    }
    return result.m_flags;
}

int wbProxyEvtHandler::GetDragState() { return State().dragState; }

bool wbProxyEvtHandler::PassesMouseEventsOn() const
{
    auto* window = dynamic_cast<wbWindowProxy*>(m_element);
    return window && window->WantsMouseEvents();
}

wxWindow* wbProxyEvtHandler::LiveWindow() const { return LiveWindowOf(m_element); }

// Menu and update events from elsewhere get false at once, which also keeps them from the handlers
// further down the chain. An event whose sender is not a window counts as foreign. Without a live
// window everything takes the normal way.
bool wbProxyEvtHandler::ProcessEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_UPDATE_UI || type == wxEVT_MENU)
    {
        // What the live window or a window in it sends (a tool of a live
        // tool bar) is the surface's own.
        wxWindow* live = LiveWindow();
        auto* source = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (live && !(source && (source == live || live->IsDescendant(source))))
            return false;
    }
    return wxEvtHandler::ProcessEvent(event);
}

wxWindow* wbProxyEvtHandler::ContainerWindow(const wbHitTestResult& result) const
{
    return result.m_container ? result.m_container->GetLiveClientWindow() : nullptr;
}

// --- mouse -----------------------------------------------------------------------------------

void wbProxyEvtHandler::OnMouseEvent(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    wbProxyEvtHandler* pressed = State().pressedHandler;
    // Only moves and releases are redirected. Inside the forwarded call the pressed handler is
    // this one, so the event is not passed on a second time.
    if (pressed && pressed != this && (type == wxEVT_LEFT_UP || type == wxEVT_MOTION))
    {
        // In the pressed window's coordinates, as if it had the event.
        auto* from = wxDynamicCast(event.GetEventObject(), wxWindow);
        wxWindow* to = pressed->LiveWindow();
        if (from && to)
        {
            wxMouseEvent forwarded(event);
            forwarded.SetPosition(to->ScreenToClient(from->ClientToScreen(event.GetPosition())));
            forwarded.SetEventObject(to);
            pressed->OnMouseEvent(forwarded);
            return;
        }
    }
    // A motion without a button falls through to the last branch. What is not skipped there ends
    // here, so the live control does not react to it unless it wants the mouse.
    if (type == wxEVT_LEFT_DOWN)
        OnLeftDown(event);
    else if (type == wxEVT_MOTION && event.ButtonIsDown(wxMOUSE_BTN_ANY))
        OnDragMotion(event);
    else if (type == wxEVT_LEFT_UP)
        OnLeftUp(event);
    else if (type == wxEVT_LEFT_DCLICK)
        OnLeftDoubleClick(event);
    else if (type == wxEVT_RIGHT_UP)
        OnRightUp(event);
    else if (PassesMouseEventsOn())
        event.Skip();
}

void wbProxyEvtHandler::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    // A design rebuilt while the mouse is pressed on it (an undo by key, a
    // command from another window) destroys the window that holds the
    // capture: it lets go first, or the toolkit is left with a dead window.
    wxWindow* window = event.GetWindow();
    // The window comes from the event, since destroy events also travel up from child windows.
    if (window && window->HasCapture())
        window->ReleaseMouse();
    event.Skip();
}

// Prepares a possible drag and highlights the pressed cell; the selection itself waits for the
// release. State 1 means pressed only, and OnDragMotion turns it into 2 once the mouse has moved
// far enough.
void wbProxyEvtHandler::OnLeftDown(wxMouseEvent& event)
{
    SurfaceState& state = State();
    state.dragState = 0;
    state.draggedSpacer = nullptr;
    state.pressedHandler = nullptr;
    wbHitTestResult result;
    HitTest(event.GetPosition(), result);
    wxWindow* live = LiveWindow();
    if ((result.m_flags & wbHIT_WINDOW) && result.m_sizer)
    {
        state.dragSizer = result.m_sizer;
        if (live && live->GetParent())
        {
            state.pressPoint = live->GetParent()->ScreenToClient(live->ClientToScreen(event.GetPosition()));
            state.dragState = 1;
            // A control that takes the mouse itself captures it on its own.
            if (!live->HasCapture() && !PassesMouseEventsOn())
                live->CaptureMouse();
            state.pressedHandler = this;
            // With the window at (50, 40) and the press at (58, 45) the offset is (-8, -5); a move
            // to (70, 60) then draws the outline at (62, 55).
            state.dragOffset = live->GetPosition() - state.pressPoint;
        }
    }
    else if ((result.m_flags & wbHIT_SPACER) && live)
    {
        // A spacer is pressed through the window it lies on, so points stay in that window's
        // coordinates and need no conversion.
        state.draggedSpacer = result.m_hit;
        state.dragSizer = AsGridBag(result.m_hit->GetParent());
        state.dragState = 1;
        state.pressPoint = event.GetPosition();
        if (!live->HasCapture())
            live->CaptureMouse();
        state.pressedHandler = this;
        wxRect rect;
        result.m_hit->GetLiveRect(rect);
        state.dragOffset = rect.GetPosition() - state.pressPoint;
    }
    if ((result.m_flags & wbHIT_GRID_BAG_CELL) && result.m_container)
    {
        state.dragSizer = result.m_sizer;
        // Setting the highlight is left out when the cell has it already, here and at the release
        // and right click.
        if (result.m_cell != result.m_sizer->GetHighlightedCell())
            result.m_sizer->SetHighlightedCell(result.m_cell, ContainerWindow(result), true);
    }
    if (PassesMouseEventsOn())
        event.Skip();
}

// The outline has the size of the dragged item. It goes on the parent for a window, which could
// not show it beyond its own edges, and on the handler's window for a spacer.
void wbProxyEvtHandler::DrawDragOutline(const wxPoint& point)
{
    SurfaceState& state = State();
    wxWindow* live = LiveWindow();
    wxWindow* target = state.draggedSpacer ? live : (live ? live->GetParent() : nullptr);
    if (!target)
        return;
    wxSize size;
    if (state.draggedSpacer)
    {
        wxRect rect;
        state.draggedSpacer->GetLiveRect(rect);
        size = rect.GetSize();
    }
    else
        size = live->GetSize();
    // An overlay holds the saved picture of one window, so it starts afresh when the target
    // changes.
    if (state.overlayWindow != target)
    {
        state.overlay.Reset();
        state.overlayWindow = target;
    }
    wxClientDC dc(target);
    wxDCOverlay overlay(state.overlay, &dc);
    // Restores what the previous outline covered; without it each move would leave a rectangle
    // behind.
    overlay.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(point, size));
}

void wbProxyEvtHandler::EraseDragOutline()
{
    SurfaceState& state = State();
    if (state.overlayWindow)
    {
        // The clearing needs the saved picture that Reset throws away, so it comes first, and the
        // block ends the overlay's drawing context before the reset.
        wxClientDC dc(state.overlayWindow);
        wxDCOverlay overlay(state.overlay, &dc);
        overlay.Clear();
    }
    state.overlay.Reset();
    state.overlayWindow = nullptr;
}

void wbProxyEvtHandler::OnDragMotion(wxMouseEvent& event)
{
    SurfaceState& state = State();
    // No drag is under way, or it has no grid bag sizer to move within, so the motion stays
    // available to others.
    if (!m_element || !state.dragSizer || state.dragState == 0)
    {
        event.Skip();
        return;
    }
    wxWindow* live = LiveWindow();
    if (!live || (!live->GetParent() && !state.draggedSpacer))
        return;
    wxPoint point = event.GetPosition();
    // A dragged window is measured against its parent, the system in which OnLeftDown stored the
    // press point.
    if (!state.draggedSpacer)
        point = live->GetParent()->ScreenToClient(live->ClientToScreen(point));
    if (state.dragState == 1)
    {
        // A drag starts only after a move of more than 3 pixels.
        if (std::abs(point.x - state.pressPoint.x) <= 3 && std::abs(point.y - state.pressPoint.y) <= 3)
            return;
        // A press at (58, 45) stays a click up to (61, 48), while (62, 45) begins the drag. From
        // then on the limit no longer applies, so moving back does not turn it into a click.
        state.dragState = 2;
    }
    // The overlay restores what the last outline covered as it draws anew.
    DrawDragOutline(point + state.dragOffset);
    state.lastOutlinePoint = point;
}

// Ends the press either as a drop, if a drag had begun, or as a click that highlights the cell and
// selects the element. The handler's hold on later events and the mouse capture are given up
// before either.
void wbProxyEvtHandler::OnLeftUp(wxMouseEvent& event)
{
    SurfaceState& state = State();
    if (PassesMouseEventsOn())
        event.Skip();
    state.pressedHandler = nullptr;
    wxWindow* live = LiveWindow();
    if (live && live->HasCapture())
        live->ReleaseMouse();
    wxPoint point = event.GetPosition();
    wbProxy* container = FindContainer();
    wxWindow* containerWindow = LiveWindowOf(container);
    // FindGridBagSizerUnder searches from the container, so the point is converted to its client
    // coordinates. When the container is this element itself the point fits already.
    if (container && container != m_element && live && containerWindow)
        point = containerWindow->ScreenToClient(live->ClientToScreen(point));
    // Remembered before the reset, so that the surface counts as idle while Drop reports or
    // submits something.
    const bool dragged = state.dragState == 2;
    state.dragState = 0;
    if (dragged)
    {
        EraseDragOutline();
        Drop(event, point);
        state.dragSizer = nullptr;
        state.draggedSpacer = nullptr;
        return;
    }

    wbHitTestResult result;
    HitTest(event.GetPosition(), result);
    if ((result.m_flags & wbHIT_GRID_BAG_CELL) && result.m_sizer &&
        result.m_cell != result.m_sizer->GetHighlightedCell())
        result.m_sizer->SetHighlightedCell(result.m_cell, ContainerWindow(result), true);
    SelectClicked(result.m_hit, event);
}

// Moves the dragged item to the cell under the mouse. The argument point is in the container's
// coordinates and serves to find the sizer; the event's own position is in this handler's window
// and serves to find the cell. A drop outside the starting sizer or outside its cells changes
// nothing.
void wbProxyEvtHandler::Drop(wxMouseEvent& event, const wxPoint& point)
{
    SurfaceState& state = State();
    wbGridBagSizerProxy* sizer = state.dragSizer;
    auto* live = sizer ? wxDynamicCast(sizer->GetLiveSizer(), wxGridBagSizer) : nullptr;
    if (!live || FindGridBagSizerUnder(point) != sizer)
        return;
    wxWindow* window = LiveWindow();
    wxGBSizerItem* moved = nullptr;
    wxGBPosition cell(-1, -1);
    if (state.draggedSpacer)
    {
        moved = dynamic_cast<wxGBSizerItem*>(state.draggedSpacer->GetLiveSizerItem());
        cell = sizer->CellAtPoint(event.GetPosition());
    }
    else if (window && window->GetParent())
    {
        moved = live->FindItem(window);
        cell = sizer->CellAtPoint(window->GetParent()->ScreenToClient(window->ClientToScreen(event.GetPosition())));
    }
    if (!moved || cell == wxGBPosition(-1, -1))
        return;
    // The item's own cell is no move, for a spacer as for a window.
    if (wxGBSizerItem* occupant = live->FindItemAtPosition(cell))
    {
        if (occupant != moved)
            ReportCannotMove(m_element);
        return;
    }
    // The target cell is free, but the item's span may reach an occupied one: an item two columns
    // wide dropped on column 3 is refused when column 4 is taken. The item itself is left out of
    // the test.
    if (live->CheckForIntersection(cell, moved->GetSpan(), moved))
    {
        ReportCannotMove(m_element);
        return;
    }
    wbProxy* element = state.draggedSpacer ? state.draggedSpacer : m_element;
    wbProperties properties(element->GetProperties());
    // wxGBPosition names the row first, while the x property holds the column and the y property
    // the row.
    properties.SetPropertyLong(wbPROP_GRID_X, cell.GetCol());
    properties.SetPropertyLong(wbPROP_GRID_Y, cell.GetRow());
    element->SubmitPropertyChange(properties, wxT("Move Item"));
    // The highlight follows the item, so the next key or span command works on its new cell.
    sizer->SetHighlightedCell(cell, LiveWindowOf(FindContainer()), true);
}

namespace
{
// The element that stands for the clicked part.
wbProxy* OuterElement(wbProxy* clicked)
{
    return clicked && clicked->GetContextElement() ? clicked->GetContextElement() : clicked;
}

// Shows and selects the element's document unless the project tree has it
// selected already; null when the element has no element document.
wbDialogDocument* SelectDocumentOf(wbProxy* element)
{
    auto* document = wxDynamicCast(element ? element->GetDocument() : nullptr, wbDialogDocument);
    pmProjectManager* manager = pmManagerOf(document);
    if (document && manager && manager->GetSelectedObject(2) != document)
    {
        pmDocument* top = document->GetTopLevelDocument();
        if (!top)
            top = document;
        // A document that is its own top is shown alone, with null for the part below it.
        manager->ShowSubDocument(top, true, top == document ? nullptr : document);
    }
    return document;
}
}  // namespace

// Selects the document first and then looks at the window of that document's element, which need
// not be the window that was clicked.
void wbProxyEvtHandler::SelectClicked(wbProxy* clicked, wxMouseEvent& event)
{
    wbDialogDocument* document = SelectDocumentOf(OuterElement(clicked));
    if (!document)
    {
        event.Skip();
        return;
    }
    auto* element = dynamic_cast<wbWindowProxy*>(document->GetElement());
    if (!element)
        return;
    wxWindow* window = element->GetLiveWindow();
    // Key events go to the focused window, so a window that leaves the mouse to the designer is
    // given the focus here. A control that wants the mouse gets the event passed on instead, and
    // only when it is the one clicked.
    if (window && !element->WantsMouseEvents())
        window->SetFocus();
    else if (element->WantsMouseEvents() && window == LiveWindow())
        event.Skip();
}

// Opens the main property of the handler's own element; no hit test is made, so a sizer or spacer
// under the pointer plays no part.
void wbProxyEvtHandler::OnLeftDoubleClick(wxMouseEvent& event)
{
    pmDocument* document = m_element ? m_element->GetDocument() : nullptr;
    if (!document)
    {
        event.Skip();
        return;
    }
    wbDialogView* view = wbElementViews::FindView(document);
    if (wbPropertyEditor* editor = view ? view->GetPropertyEditor() : nullptr)
        editor->EditMainProperty(m_element);
}

// --- keys ------------------------------------------------------------------------------------

void wbProxyEvtHandler::OnChar(wxKeyEvent& event)
{
    wxWindow* live = LiveWindow();
    // A key has no position, so the any-point value picks the first grid bag sizer of the
    // container.
    wbGridBagSizerProxy* sizer = live ? FindGridBagSizerUnder(wxPoint(-1, -1)) : nullptr;
    if (!sizer)
    {
        event.Skip();
        return;
    }
    MoveHighlightedCell(event.GetKeyCode(), sizer, LiveWindowOf(FindContainer()));
}

// Left and up stop at index 0, while right and down have no limit here. From row 2, column 0 the
// left key changes nothing, and the sizer is then not called at all.
void wbProxyEvtHandler::MoveHighlightedCell(int keyCode, wbGridBagSizerProxy* sizer, wxWindow* window)
{
    const wxGBPosition from = sizer->GetHighlightedCell();
    wxGBPosition to = from;
    switch (keyCode)
    {
    case WXK_LEFT:
        if (to.GetCol() > 0)
            to.SetCol(to.GetCol() - 1);
        break;
    case WXK_RIGHT:
        to.SetCol(to.GetCol() + 1);
        break;
    case WXK_UP:
        if (to.GetRow() > 0)
            to.SetRow(to.GetRow() - 1);
        break;
    case WXK_DOWN:
        to.SetRow(to.GetRow() + 1);
        break;
    default:
        break;
    }
    if (to != from)
        sizer->SetHighlightedCell(to, window, true);
}

// --- context menu ----------------------------------------------------------------------------

wbProxy* wbProxyEvtHandler::GetContextElement() { return State().contextElement; }
// An empty function brings the ordinary popup back.
void wbProxyEvtHandler::SetMenuShower(MenuShower shower) { State().menuShower = std::move(shower); }

// Highlights the cell, selects the clicked element's document, and then records sizer and element
// for the menu. The order matters: CreateContextMenu reads that record and the highlight to decide
// which items are enabled.
void wbProxyEvtHandler::OnRightUp(wxMouseEvent& event)
{
    SurfaceState& state = State();
    wbHitTestResult result;
    HitTest(event.GetPosition(), result);
    if ((result.m_flags & wbHIT_GRID_BAG_CELL) && result.m_sizer &&
        result.m_cell != result.m_sizer->GetHighlightedCell())
        result.m_sizer->SetHighlightedCell(result.m_cell, ContainerWindow(result), true);
    if (!result.m_hit)
        return;
    wbProxy* clicked = OuterElement(result.m_hit);
    SelectDocumentOf(clicked);

    wxWindow* live = LiveWindow();
    wxWindow* shownOn = nullptr;
    bool gridBagItems = false;
    if ((result.m_flags & (wbHIT_WINDOW | wbHIT_SIZER | wbHIT_SPACER)) && live)
    {
        state.contextSizer = result.m_sizer;
        state.contextElement = clicked;
        gridBagItems = result.m_sizer != nullptr;
        // Over an empty cell the hit is the sizer or the window around it, not something in the
        // cell. Clearing the element keeps Cut, Copy and Delete away from that and lets Paste fill
        // the cell.
        if (result.m_sizer && !result.m_sizer->FindChildAt(result.m_cell.GetRow(), result.m_cell.GetCol()))
            state.contextElement = nullptr;
        shownOn = live->GetParent();
    }
    else if ((result.m_flags & wbHIT_GRID_BAG_CELL) && FindGridBagSizerUnder(event.GetPosition()))
    {
        state.contextSizer = result.m_sizer;
        state.contextElement = result.m_sizer->FindChildAt(result.m_cell.GetRow(), result.m_cell.GetCol());
        gridBagItems = true;
        shownOn = live;
    }
    if (!shownOn)
        return;
    wxMenu* menu = CreateContextMenu(gridBagItems);
    const wxPoint at = shownOn->ScreenToClient(wxGetMousePosition());
    if (state.menuShower)
        state.menuShower(shownOn, menu, at);
    else
        shownOn->PopupMenu(menu, at);
}

// Builds the menu for the recorded context and keeps it in the shared state, so the returned
// pointer is borrowed and lasts until the next menu is made. Cut, Copy and Delete need an element,
// Paste needs its absence, and the span items need an occupied highlighted cell.
wxMenu* wbProxyEvtHandler::CreateContextMenu(bool gridBagItems)
{
    SurfaceState& state = State();
    state.contextMenu.reset();
    auto menu = std::make_unique<wxMenu>();
    pmProjectManager* manager = ManagerOf(state.contextElement ? state.contextElement : m_element);
    pmDocument* document = state.contextElement ? state.contextElement->GetDocument() : nullptr;
    auto* childDocument = wxDynamicCast(document, wbDialogControlDocument);
    wbDialogDocument* top = childDocument ? childDocument->GetTopDialogDocument() : nullptr;

    menu->Append(wbID_ADD_ELEMENT, _("Add &Element..."));
    menu->AppendSeparator();
    menu->Append(ID_CUT, _("Cu&t"))->Enable(document && manager && manager->CanCutDocument(document));
    menu->Append(ID_COPY, _("&Copy"))->Enable(document && manager && manager->CanCopyDocument(document));
    menu->AppendSeparator();
    menu->Append(ID_PASTE, _("&Paste"))->Enable(!state.contextElement && manager && manager->CanPasteNewDocument());
    // The framework's paste commands reach the main frame through the
    // window that shows the menu.
    menu->Append(pmID_PASTE_BEFORE, _("Paste &Before This Document"));
    menu->Append(pmID_PASTE_AFTER, _("Paste &After This Document"));
    menu->Append(pmID_PASTE_AS_CHILD, _("Paste As &Child of This Document"));
    menu->AppendSeparator();
    // The top document is found only through a control document, so childDocument is not null when
    // CanModifyDocument is called.
    menu->Append(ID_DELETE, _("&Delete"))->Enable(top && top->CanModifyDocument(childDocument));
    if (gridBagItems)
    {
        const bool occupied = IsHighlightedCellOccupied();
        menu->AppendSeparator();
        menu->Append(ID_SPAN_WIDER, _("Increase Span Width"))->Enable(occupied);
        menu->Append(ID_SPAN_NARROWER, _("Decrease Span Width"))->Enable(occupied);
        menu->Append(ID_SPAN_TALLER, _("Increase Span Height"))->Enable(occupied);
        menu->Append(ID_SPAN_SHORTER, _("Decrease Span Height"))->Enable(occupied);
        menu->AppendSeparator();
        auto* insert = new wxMenu;
        insert->Append(ID_INSERT_COLUMN, _("Insert Column"));
        insert->Append(ID_INSERT_ROW, _("Insert Row"));
        insert->Append(ID_INSERT_CELL_IN_COLUMN, _("Insert Cell in Column"));
        insert->Append(ID_INSERT_CELL_IN_ROW, _("Insert Cell in Row"));
        auto* remove = new wxMenu;
        remove->Append(ID_DELETE_COLUMN, _("Delete Column"));
        remove->Append(ID_DELETE_ROW, _("Delete Row"));
        remove->Append(ID_DELETE_CELL_IN_COLUMN, _("Delete Cell in Column"));
        remove->Append(ID_DELETE_CELL_IN_ROW, _("Delete Cell in Row"));
        // Append hands each submenu to the menu, which deletes it.
        menu->Append(ID_INSERT_MENU, _("Insert"), insert);
        menu->Append(ID_DELETE_MENU, _("Delete"), remove);
        // The submenus get the same function as the menu, so their items arrive at
        // OnContextCommand as well.
        for (wxMenu* sub : {insert, remove})
            sub->Bind(wxEVT_MENU, &wbProxyEvtHandler::OnContextCommand);
    }
    menu->Bind(wxEVT_MENU, &wbProxyEvtHandler::OnContextCommand);
    // The bound function is static and finds its handler here, so a destroyed handler is seen as
    // null rather than called.
    state.contextHandler = this;
    state.contextMenu = std::move(menu);
    return state.contextMenu.get();
}

// Runs a chosen item for the context recorded at the right click. Commands without a case, such as
// Add Element and the framework's paste commands, are skipped and go on to the window that showed
// the menu.
void wbProxyEvtHandler::OnContextCommand(wxCommandEvent& event)
{
    SurfaceState& state = State();
    wbProxyEvtHandler* handler = state.contextHandler;
    if (!handler)
    {
        event.Skip();
        return;
    }
    pmProjectManager* manager = ManagerOf(state.contextElement ? state.contextElement : handler->GetElement());
    pmDocument* document = state.contextElement ? state.contextElement->GetDocument() : nullptr;
    auto* childDocument = wxDynamicCast(document, wbDialogControlDocument);
    switch (event.GetId())
    {
    case ID_CUT:
        if (childDocument && manager)
            manager->CutDocument(childDocument);
        break;
    case ID_COPY:
        if (childDocument && manager)
            manager->CopyDocument(childDocument);
        break;
    case ID_PASTE: handler->PasteIntoCell(); break;
    case ID_DELETE:
        if (wbDialogDocument* top = childDocument ? childDocument->GetTopDialogDocument() : nullptr)
            top->DeleteChildDocument(childDocument);
        break;
    case ID_SPAN_WIDER: handler->ChangeSpan(true, 1, wxT("Increment Span Width")); break;
    case ID_SPAN_NARROWER: handler->ChangeSpan(true, -1, wxT("Decrement Span Width")); break;
    case ID_SPAN_TALLER: handler->ChangeSpan(false, 1, wxT("Increment Span Height")); break;
    case ID_SPAN_SHORTER: handler->ChangeSpan(false, -1, wxT("Decrement Span Height")); break;
    // The arguments are rows, columns and whether a single line of cells moves. Inserting a cell
    // in a column pushes that column's items down, hence a row shift of 1; inserting one in a row
    // pushes its items right.
    case ID_INSERT_COLUMN: handler->ShiftGridBagCells(0, 1, false); break;
    case ID_INSERT_ROW: handler->ShiftGridBagCells(1, 0, false); break;
    case ID_INSERT_CELL_IN_COLUMN: handler->ShiftGridBagCells(1, 0, true); break;
    case ID_INSERT_CELL_IN_ROW: handler->ShiftGridBagCells(0, 1, true); break;
    case ID_DELETE_COLUMN: handler->ShiftGridBagCells(0, -1, false); break;
    case ID_DELETE_ROW: handler->ShiftGridBagCells(-1, 0, false); break;
    case ID_DELETE_CELL_IN_COLUMN: handler->ShiftGridBagCells(-1, 0, true); break;
    case ID_DELETE_CELL_IN_ROW: handler->ShiftGridBagCells(0, -1, true); break;
    default: event.Skip(); break;
    }
}

// The sizer of the last right click comes first, and the enclosing one stands in when none is
// recorded.
wbGridBagSizerProxy* wbProxyEvtHandler::CommandSizer() const
{
    return State().contextSizer ? State().contextSizer : FindEnclosingGridBagSizer();
}

bool wbProxyEvtHandler::IsHighlightedCellOccupied() const
{
    wbGridBagSizerProxy* sizer = CommandSizer();
    const wxGBPosition cell = sizer ? sizer->GetHighlightedCell() : wxGBPosition(-1, -1);
    // Without a sizer the cell is (-1, -1), so the first test also guards the pointer used in the
    // second.
    return cell != wxGBPosition(-1, -1) && sizer->FindChildAt(cell.GetRow(), cell.GetCol());
}

// Changes the span of the item at the highlighted cell by one step, across columns for width and
// across rows otherwise. An empty cell or a missing sizer means nothing happens.
void wbProxyEvtHandler::ChangeSpan(bool width, int delta, const wxString& commandName)
{
    wbGridBagSizerProxy* sizer = CommandSizer();
    const wxGBPosition cell = sizer ? sizer->GetHighlightedCell() : wxGBPosition(-1, -1);
    wbProxy* element = cell != wxGBPosition(-1, -1) ? sizer->FindChildAt(cell.GetRow(), cell.GetCol()) : nullptr;
    if (!element)
        return;
    const wxString name = width ? wbPROP_SPAN_X : wbPROP_SPAN_Y;
    const long span = element->GetPropertyLong(name);
    // A span never shrinks below one cell, so a decrease from 1 is ignored and adds no command.
    if (delta < 0 && span <= 1)
        return;
    wbProperties properties(element->GetProperties());
    properties.SetPropertyLong(name, span + delta);
    element->SubmitPropertyChange(properties, commandName);
}

namespace
{
// An item's cells after a shift, and whether the shift moves it.
struct ShiftedItem
{
    wbProxy* element;
    wxRect cells;  // x column, y row, width and height the span
    bool moved;
};

// A span below 1 counts as 1. An empty rectangle would intersect nothing, and the overlap test
// would overlook the item.
wxRect CellsOf(wbProxy* element)
{
    return wxRect(int(element->GetPropertyLong(wbPROP_GRID_X)), int(element->GetPropertyLong(wbPROP_GRID_Y)),
                  int(wxMax(element->GetPropertyLong(wbPROP_SPAN_X), 1L)),
                  int(wxMax(element->GetPropertyLong(wbPROP_SPAN_Y), 1L)));
}

// Whether the items, after the shift, would leave the grid or a moved one
// overlap another: the live sizer would refuse such a layout.
bool ShiftIsValid(const std::vector<ShiftedItem>& items)
{
    // Only moved items are checked, against all others, so an overlap between two items that stay
    // put does not block the shift.
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (!items[i].moved)
            continue;
        if (items[i].cells.x < 0 || items[i].cells.y < 0)
            return false;
        for (size_t j = 0; j < items.size(); ++j)
            if (j != i && items[i].cells.Intersects(items[j].cells))
                return false;
    }
    return true;
}
}  // namespace

// Inserts or deletes a row, a column or a single cell by moving the items behind it one step. One
// of the deltas is 1 or -1 and the other 0. All actions are gathered in one command and tested on
// copies of the cells first; a refused shift thus leaves the elements untouched and returns false,
// as does one with nothing to move or delete.
bool wbProxyEvtHandler::ShiftGridBagCells(int rowDelta, int columnDelta, bool singleCell)
{
    wbGridBagSizerProxy* sizer = CommandSizer();
    const wxGBPosition highlighted = sizer ? sizer->GetHighlightedCell() : wxGBPosition(-1, -1);
    auto* sizerDocument = wxDynamicCast(sizer ? sizer->GetDocument() : nullptr, wbDialogDocument);
    wbDialogDocument* top = sizerDocument ? sizerDocument->GetTopDialogDocument() : nullptr;
    if (highlighted == wxGBPosition(-1, -1) || !top)
        return false;
    const wxSize count = sizer->GetCellCount();
    const bool rows = rowDelta != 0;
    const int delta = rows ? rowDelta : columnDelta;
    const bool insert = delta > 0;
    // From here on the code speaks of the axis of the shift and the one across it, so rows and
    // columns share the same loops. For rows, extent is the number of rows and across the number
    // of columns.
    const int at = rows ? highlighted.GetRow() : highlighted.GetCol();
    const int extent = rows ? count.y : count.x;
    const int across = rows ? count.x : count.y;
    const int only = rows ? highlighted.GetCol() : highlighted.GetRow();
    // Turns the pair back into the row and column order that FindChildAt expects.
    auto cellAt = [&](int along, int other) {
        return rows ? sizer->FindChildAt(along, other) : sizer->FindChildAt(other, along);
    };
    std::vector<int> others;
    if (singleCell)
        others.push_back(only);
    else
        for (int i = 0; i < across; ++i)
            others.push_back(i);
    std::vector<int> along;
    // With 4 rows and row 1 highlighted, an insert visits 4, 3, 2, 1 and a delete visits 2, 3. In
    // both cases the item nearest the free space goes first.
    if (insert)
        for (int t = extent; t >= at; --t)
            along.push_back(t);
    else
        for (int t = at + 1; t < extent; ++t)
            along.push_back(t);

    auto command = std::make_unique<wbDialogCommand>(
        rows ? (insert ? wxT("Insert row") : wxT("Delete row")) : (insert ? wxT("Insert column") : wxT("Delete column")));
    std::map<wbProxy*, ShiftedItem> items;
    for (wbProxy* child : sizer->GetChildren())
        items[child] = ShiftedItem{child, CellsOf(child), false};
    if (!insert)
        for (int other : others)
            if (wbProxy* element = cellAt(at, other))
                if (items.erase(element))
                    command->AddAction(new wbDialogAction(wbACTION_DELETE, top, element->GetDocument(), nullptr,
                                                          nullptr, nullptr, false));
    // The items farthest along move first, across the whole other axis,
    // so that no item steps onto one that has yet to make room.
    for (int t : along)
        for (int other : others)
        {
            wbProxy* element = cellAt(t, other);
            auto found = element ? items.find(element) : items.end();
            // An item that spans several visited cells would otherwise move once for each of them.
            if (found == items.end() || found->second.moved)
                continue;
            ShiftedItem& item = found->second;
            item.moved = true;
            // In these rectangles x is the column and y the row, so the column delta comes first.
            item.cells.Offset(columnDelta, rowDelta);
            auto* properties = new wbProperties(element->GetProperties());
            properties->SetPropertyLong(wbPROP_GRID_X, item.cells.x);
            properties->SetPropertyLong(wbPROP_GRID_Y, item.cells.y);
            command->AddAction(new wbDialogAction(wbACTION_PROPERTY, top, element->GetDocument(), properties, false));
        }
    if (command->GetActions().empty())
        return false;
    std::vector<ShiftedItem> after;
    for (const auto& entry : items)
        after.push_back(entry.second);
    // Example: inserting a cell in row 0 at column 1 moves an item there that is two rows tall to
    // column 2. If another item sits in row 1 at column 2, it does not move, the two overlap and
    // the shift is refused.
    if (!ShiftIsValid(after))
    {
        ReportCannotMove(m_element);
        return false;
    }
    // Release passes the command to the history; on the earlier returns the unique pointer deletes
    // it.
    top->GetOrCreateHistory()->Submit(command.release());
    return true;
}

// Pastes only when the right click met no element. The sizer is the first grid bag found in the
// container, and its document becomes the target of the paste.
void wbProxyEvtHandler::PasteIntoCell()
{
    SurfaceState& state = State();
    wbProxy* container = FindContainer();
    pmProjectManager* manager = ManagerOf(container);
    if (state.contextElement || !manager || !IsPanelOrDialog(container))
        return;
    wbGridBagSizerProxy* sizer = FindGridBagSizerAt(container, wxPoint(-1, -1));
    if (!sizer || !sizer->GetDocument())
        return;
    // The new-element flag makes the pasted element take the highlighted
    // cell; it goes again whatever the paste does.
    struct FlagScope
    {
        FlagScope() { SetNewElementFlag(true); }
        ~FlagScope() { ClearNewElementFlag(); }
    } flag;
    manager->PasteDocument(sizer->GetDocument(), nullptr);
}

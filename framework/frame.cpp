/*
 * Decides who gets an event that reaches a frame, and handles closing, docking and searching for
 * the frames of the program. pmFrame::ProcessEvent hands events to RouteEvent, which offers a
 * command to the focused window, then to the current view and the modules, and at last to the
 * frame's own handlers. A shared list of the commands under way stops one that climbs back to the
 * frame from going round again. Floating frames note in OnMove that they are over the main area
 * and dock at the next idle event. A find that ends in one document is posted again for the next.
 */
#include "framework/fwutils.h"
#include "framework/frame.h"

#include "base/ui/messages.h"
#include "framework/clientarea.h"
#include "framework/document.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/view.h"
#include "framework/viewcontainer.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/fdrepdlg.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/srchctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// Shared by the frames, and a list rather than a single entry because a handler may send a
// different command while the first is still being routed.
std::vector<std::pair<int, wxEventType>>& RoutedEvents()
{
    static std::vector<std::pair<int, wxEventType>> events;
    return events;
}

// A find event posted again for the next document: it remembers the first
// document the find moved to, where it ends when it comes back.
class pmFindAgainEvent : public wxFindDialogEvent
{
public:
    pmFindAgainEvent(const wxFindDialogEvent& event, pmDocument* start)
        : wxFindDialogEvent(event), m_start(start)
    {
    }
    // wxPostEvent queues a clone. Without this override the clone would be a plain
    // wxFindDialogEvent, the dynamic_cast in OnFind would fail and the start document would be
    // lost.
    wxEvent* Clone() const override { return new pmFindAgainEvent(*this); }
    pmDocument* GetStart() const { return m_start; }

private:
    pmDocument* m_start;
};
}  // namespace

// Both the id and the type must match, so an update-UI event for a menu item still passes while
// the menu command with the same id is being routed.
bool pmIsEventBeingRouted(int id, wxEventType type)
{
    auto& events = RoutedEvents();
    return std::find(events.begin(), events.end(), std::make_pair(id, type)) != events.end();
}

void pmBeginRoutingEvent(int id, wxEventType type)
{
    RoutedEvents().emplace_back(id, type);
}

// Removes a single entry, so each begin needs its own end. A pair left behind would make
// RouteEvent refuse that command from then on.
void pmEndRoutingEvent(int id, wxEventType type)
{
    auto& events = RoutedEvents();
    auto found = std::find(events.begin(), events.end(), std::make_pair(id, type));
    if (found != events.end())
        events.erase(found);
}

// pmFrameEventHandler

wxIMPLEMENT_DYNAMIC_CLASS(pmFrameEventHandler, wxEvtHandler);

// Prefers the client area's current slot and falls back on its single slot. The current view and
// document are found through this, so they are null when there is no client area.
wxWindow* pmFrameEventHandler::GetCurrentContainer()
{
    pmMultiDocumentContainerWindow* clientArea = GetMultiDocumentClientArea();
    if (!clientArea)
        return nullptr;
    if (pmContainerWindow* current = clientArea->GetCurrentSlot())
        return current;
    return clientArea->GetSingleSlot();
}

wxWindow* pmFrameEventHandler::GetClientArea()
{
    return m_clientArea;
}

void pmFrameEventHandler::SetClientArea(pmMultiDocumentContainerWindow* clientArea)
{
    m_clientArea = clientArea;
}

// The cast is unchecked; it relies on SetClientArea accepting nothing but this type.
pmMultiDocumentContainerWindow* pmFrameEventHandler::GetMultiDocumentClientArea() const
{
    return static_cast<pmMultiDocumentContainerWindow*>(m_clientArea.get());
}

pmView* pmFrameEventHandler::GetCurrentView()
{
    auto* container = wxDynamicCast(GetCurrentContainer(), pmContainerWindow);
    return container ? container->GetCurrentView() : nullptr;
}

pmDocument* pmFrameEventHandler::GetCurrentDocument()
{
    pmView* view = GetCurrentView();
    return view ? view->GetDocument() : nullptr;
}

// Starts with the window itself and climbs through its parents to the nearest pmFrame. A null
// window, or one outside such a frame, gets the manager of the application's top window, if that
// is a pmFrame.
pmProjectManager* pmManagerOfWindow(const wxWindow* window)
{
    for (const wxWindow* each = window; each; each = each->GetParent())
        if (auto* frame = wxDynamicCast(each, pmFrame))
            return frame->GetProjectManager();
    auto* top = wxDynamicCast(pmAppTopWindow(), pmFrame);
    return top ? top->GetProjectManager() : nullptr;
}

pmProjectManager* pmManagerOfWindow(const wxWindow* window, const pmProject* project)
{
    pmProjectManager* manager = project ? project->GetProjectManager() : nullptr;
    return manager ? manager : pmManagerOfWindow(window);
}

// The document's own manager wins; the window decides only when the document is null or yields
// none.
pmProjectManager* pmManagerOfDocumentIn(const pmDocument* document, const wxWindow* window)
{
    pmProjectManager* manager = pmManagerOf(document);
    return manager ? manager : pmManagerOfWindow(window);
}

pmProjectManager* pmFrameEventHandler::GetProjectManager() const
{
    return m_frame ? m_frame->GetProjectManager() : nullptr;
}

// Returns false only when the main frame must stay open. Closing a floating frame docks its
// document if that is the selected object and otherwise closes its view, so it is never refused
// here.
bool pmFrameEventHandler::CloseFrame()
{
    pmProjectManager* manager = GetProjectManager();
    if (!m_frame || !manager)
        return true;
    if (!m_frame->IsMainFrame())
    {
        pmDocument* document = GetCurrentDocument();
        if (document && document == manager->GetSelectedObject())
            manager->DockDocument(document);
        else if (document)
            manager->CloseView(document, GetClientArea(), false, true, true);
        return true;
    }

    // The open projects are noted while they are still open. The modules and then CloseAllProjects
    // may each refuse, so the layout, the views and the tree are left alone until they have
    // agreed.
    manager->RememberOpenProjects();
    for (pmModule* module : pmModule::GetModules())
        if (!module->OnMainFrameClosing())
            return false;
    if (!manager->CloseAllProjects(false))
        return false;
    // wxAuiManager has to be detached with UnInit before the window it manages is destroyed, which
    // OnCloseWindow does right after this method returns true.
    manager->GetLayout().GetAuiManager().UnInit();
    manager->GetLayout().RecordMainWindow(*m_frame);
    m_frame->Hide();
    manager->CloseAllViews();
    if (wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree())
        tree->DeleteAllItems();
    return true;
}

// The frame is called through ProcessEventUnrouted because its ProcessEvent leads back into
// RouteEvent, which for a non-command event would call this method again without end.
bool pmFrameEventHandler::ProcessFrameEvent(wxEvent& event)
{
    if (ProcessEventLocally(event))
        return true;
    return m_frame && m_frame->ProcessEventUnrouted(event);
}

// The current view comes before the modules, and the first to handle the event ends the search.
bool pmFrameEventHandler::DispatchToViewAndModules(wxEvent& event)
{
    if (pmView* view = GetCurrentView())
        if (view->ProcessEventLocally(event))
            return true;
    for (pmModule* module : pmModule::GetModules())
        if (module->ProcessEventLocally(event))
            return true;
    return false;
}

// Other events, such as size or paint, go straight to the frame. wxEVT_CHILD_FOCUS has to be named
// because wxChildFocusEvent counts as a command event although it is only a notice.
bool pmFrameEventHandler::RouteEvent(wxEvent& event)
{
    if (!event.IsCommandEvent() || event.GetEventType() == wxEVT_CHILD_FOCUS)
        return ProcessFrameEvent(event);

    const int id = event.GetId();
    const wxEventType type = event.GetEventType();
    // A command the focused window does not handle climbs through its parents and arrives at this
    // frame again. The nested call finds the pair listed and returns false, so the outer call can
    // go on to the view, the modules and the frame.
    if (pmIsEventBeingRouted(id, type))
        return false;
    pmBeginRoutingEvent(id, type);

    bool handled = false;
    wxWindow* focus = wxWindow::FindFocus();
    // The focus counts only when it lies in this very frame. A search box is passed over, also
    // when the focus is in a text field whose parent is the wxSearchCtrl, so the command goes to
    // the current view instead.
    if (focus && m_frame && wxGetTopLevelParent(focus) == m_frame &&
        !wxDynamicCast(focus, wxSearchCtrl) &&
        !(focus->GetParent() && wxDynamicCast(focus->GetParent(), wxSearchCtrl)))
        handled = focus->GetEventHandler()->ProcessEvent(event);
    if (!handled)
        handled = DispatchToViewAndModules(event);

    // Removed before the frame's own handlers run, so one of them can send the same command again
    // and have it routed.
    pmEndRoutingEvent(id, type);
    return handled || ProcessFrameEvent(event);
}

// pmFrame

wxIMPLEMENT_DYNAMIC_CLASS(pmFrame, wxFrame);

wxBEGIN_EVENT_TABLE(pmFrame, wxFrame)
    EVT_ACTIVATE(pmFrame::OnActivate)
    EVT_SIZE(pmFrame::OnSize)
    EVT_IDLE(pmFrame::OnIdle)
    EVT_MOVE(pmFrame::OnMove)
    EVT_CLOSE(pmFrame::OnCloseWindow)
    EVT_FIND_CLOSE(wxID_ANY, pmFrame::OnFindClose)
    EVT_FIND(wxID_ANY, pmFrame::OnFind)
    EVT_FIND_NEXT(wxID_ANY, pmFrame::OnFind)
    EVT_FIND_REPLACE(wxID_ANY, pmFrame::OnFind)
    EVT_FIND_REPLACE_ALL(wxID_ANY, pmFrame::OnFind)
wxEND_EVENT_TABLE()

pmFrame::pmFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style, const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name), m_handler(this)
{
}

pmFrame::~pmFrame()
{
    if (m_findDialog)
        m_findDialog->Destroy();
    // The file history lists the recent projects in a menu of this frame's
    // bar: it must not write into the menu once the bar is gone.
    pmProjectManager* manager = GetProjectManager();
    // Which menu holds the recent projects is not known here, so each menu of the bar is taken off
    // the history's list.
    if (wxMenuBar* bar = manager ? GetMenuBar() : nullptr)
        for (size_t i = 0; i < bar->GetMenuCount(); ++i)
            manager->GetFileHistory().RemoveMenu(bar->GetMenu(i));
}

bool pmFrame::ProcessEvent(wxEvent& event)
{
    return m_handler.RouteEvent(event);
}

// The main frame is whichever one is the application's top window; it alone closes the projects
// and runs the search across documents.
bool pmFrame::IsMainFrame() const
{
    return wxTheApp && wxTheApp->GetTopWindow() == this;
}

void pmFrame::LayoutClientArea()
{
    pmProjectManager* manager = GetProjectManager();
    if (wxWindow* layout = manager ? manager->GetLayout().GetLayoutWindow() : nullptr)
        layout->SetSize(wxRect(wxPoint(0, 0), GetClientSize()));
}

// The dialog is built anew each time because its style, find or replace, is fixed at creation. It
// works on the search data held by the manager, so the text last searched for outlives the dialog.
void pmFrame::ShowFindReplaceDialog(int flags, bool replace)
{
    pmProjectManager* manager = GetProjectManager();
    if (!manager)
        return;
    if (m_findDialog)
    {
        m_findDialog->Destroy();
        m_findDialog = nullptr;
    }
    if (replace)
        flags |= wxFR_REPLACEDIALOG;
    else
        flags &= ~wxFR_REPLACEDIALOG;
    m_findDialog = new wxFindReplaceDialog(this, &manager->GetSearch().GetFindReplaceData(),
                                           replace ? _("Replace") : _("Find"), flags);
    m_findDialog->Show();
}

void pmFrame::ShowFindDialog(int flags)
{
    ShowFindReplaceDialog(flags, false);
}

void pmFrame::ShowReplaceDialog(int flags)
{
    ShowFindReplaceDialog(flags, true);
}

void pmFrame::OnActivate(wxActivateEvent& event)
{
    if (event.GetActive())
    {
        auto* container = wxDynamicCast(GetCurrentContainer(), pmContainerWindow);
        pmView* view = container ? container->GetCurrentView() : nullptr;
        // A view whose container is not visible on screen is not given the focus.
        if (view && container->IsShownOnScreen())
            view->SetFocus();
    }
    event.Skip();
}

void pmFrame::OnSize(wxSizeEvent& event)
{
    if (!IsMainFrame())
    {
        event.Skip();
        return;
    }
    // The rectangle of a minimised or maximised frame is not recorded, so the layout keeps the
    // last normal one.
    if (pmProjectManager* manager = GetProjectManager())
        if (!IsIconized() && !IsMaximized())
            manager->GetLayout().SetMainWindowRect(GetRect());
    LayoutClientArea();
    // The AUI manager lays out the panes from its own size handler.
    event.Skip();
}

// Only notes whether the floating frame is over the main area; OnIdle does the docking. The test
// point is the middle of the frame, 5 pixels below its top: a frame at (100, 50) and 400 wide is
// tested at (300, 55). That lies within a main area at (0, 40) of 1000 x 600, so docking becomes
// pending. Moving out again before the idle event cancels it.
void pmFrame::OnMove(wxMoveEvent& event)
{
    event.Skip();
    pmProjectManager* manager = GetProjectManager();
    if (IsMainFrame() || m_dockingSuppressed || !manager)
        return;
    pmView* view = GetCurrentView();
    if (!view || view->IsDocked())
        return;
    wxRect rect = GetScreenRect();
    wxPoint test(rect.x + rect.width / 2, rect.y + 5);
    wxWindow* mainArea = manager->GetMainClientArea();
    if (!mainArea || mainArea == GetClientArea())
    {
        m_dockPending = false;
        return;
    }
    wxRect area = mainArea->GetScreenRect();
    m_dockPending = test.x > area.x && test.x < area.GetRight() && test.y > area.y &&
                    test.y < area.GetBottom();
}

void pmFrame::OnIdle(wxIdleEvent& event)
{
    m_dockingSuppressed = false;
    if (m_raisePending)
    {
        m_raisePending = false;
        Raise();
    }
    pmView* view = GetCurrentView();
    if (!IsMainFrame() && m_dockPending && view && view->GetDocument())
    {
        // Cleared before docking, so that an idle event arriving during DockDocument does not dock
        // the document a second time.
        m_dockPending = false;
        if (pmProjectManager* manager = GetProjectManager())
            manager->DockDocument(view->GetDocument());
        return;
    }
    event.Skip();
}

// Only the main frame is destroyed here. For a floating one CloseFrame has already passed the
// document or its view to the manager.
void pmFrame::OnCloseWindow(wxCloseEvent& event)
{
    if (CloseFrame())
    {
        if (IsMainFrame())
            Destroy();
    }
    else if (event.CanVeto())
        event.Veto();
}

void pmFrame::OnFindClose(wxFindDialogEvent& event)
{
    if (m_findDialog)
    {
        // The pointer is cleared so that neither the destructor nor the next dialog destroys this
        // one again.
        m_findDialog->Destroy();
        m_findDialog = nullptr;
    }
}

// RouteEvent offers a find to the current view first, so this is the step to the next document. If
// MoveFindToNextDocument succeeds, the event is posted and not handled at once: it then takes the
// whole route again, starting with the view now current, after running has been reset. The flag
// turns away a find that arrives while the move is still going on.
void pmFrame::OnFind(wxFindDialogEvent& event)
{
    // Reached only when the current document has no further match.
    static bool running = false;
    pmProjectManager* manager = GetProjectManager();
    if (running || !IsMainFrame() || !manager)
        return;
    running = true;
    auto* again = dynamic_cast<pmFindAgainEvent*>(&event);
    pmDocument* start = again ? again->GetStart() : nullptr;
    if (manager->GetSearch().MoveFindToNextDocument(event.GetFindString(), start, GetClientArea()))
        wxPostEvent(this, pmFindAgainEvent(event, start));
    running = false;
}

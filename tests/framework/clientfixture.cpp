/*
 * Gives the client area tests a view built from real windows, a manager that logs requests and
 * really moves views between slots, and a fixture that puts them on a shown frame. ShowDocument
 * picks a slot, makes or reuses a view there and links document, view and slot to one another;
 * CloseView takes those links apart again. Both work from the links themselves, so a view without
 * a container cannot be closed. The manager must exist before the frame, and TearDown ends views,
 * windows, documents and manager in that order.
 */
#include "clientfixture.h"

#include "framework/clientarea.h"
#include "framework/viewcontainer.h"
#include "fwfixture.h"
#include "support/managersupport.h"

#include <wx/frame.h>
#include <wx/textctrl.h>

namespace fwtest
{

wxIMPLEMENT_DYNAMIC_CLASS(ContainerView, pmView);
wxIMPLEMENT_DYNAMIC_CLASS(OtherView, ContainerView);

bool ContainerView::CreateWindows(wxWindow* parent)
{
    auto* container = new pmViewContainerWindow(parent, wxID_ANY);
    container->SetView(this);
    // The text control is a child of the container, so destroying the container takes it along.
    container->SetContentWindow(new wxTextCtrl(container, wxID_ANY, wxT("text"),
                                               wxDefaultPosition, wxDefaultSize,
                                               wxTE_MULTILINE));
    SetViewWindow(container);
    ++m_windowsCreated;
    return true;
}

bool ContainerView::DestroyWindows(wxWindow* parent)
{
    if (GetViewWindow())
        GetViewWindow()->Destroy();
    // With the link cleared a second call destroys nothing, and GetContainerWindow returns null.
    SetViewWindow(nullptr);
    return true;
}

bool ContainerView::Activate()
{
    if (GetContainerWindow() && GetDocument())
        GetContainerWindow()->ShowHeader(GetDocument()->GetTitle());
    return true;
}

bool ContainerView::RenameDocument(const wxString& newTitle)
{
    // Logged before the refusal is looked at, so a refused title is in the list too.
    m_renames.push_back(newTitle);
    return !m_refuseRename && pmView::RenameDocument(newTitle);
}

pmViewContainerWindow* ContainerView::GetContainerWindow() const
{
    return wxDynamicCast(GetViewWindow(), pmViewContainerWindow);
}

pmHeaderWindow* ContainerView::GetHeader() const
{
    return GetContainerWindow() ? GetContainerWindow()->GetHeader() : nullptr;
}

pmView* ClientTestManager::UndockDocument(pmDocument* document, const wxRect* rect)
{
    // Only the log changes: the view stays where it is, and a null rectangle is logged as an empty
    // one.
    m_calls.push_back({"UndockDocument", document, rect ? *rect : wxRect()});
    return document ? document->GetView() : nullptr;
}

pmView* ClientTestManager::DockDocument(pmDocument* document)
{
    m_calls.push_back({"DockDocument", document, wxRect()});
    return document ? document->GetView() : nullptr;
}

bool ClientTestManager::CloseView(pmDocument* document, wxWindow* clientArea, bool keep, bool,
                                  bool)
{
    m_calls.push_back({"CloseView", document, wxRect()});
    pmView* view = document ? document->GetView() : nullptr;
    // The slot comes from the view's own container, not from clientArea, which is why TearDown can
    // pass null.
    pmContainerWindow* slot = view ? wxDynamicCast(view->GetContainer(), pmContainerWindow)
                                   : nullptr;
    if (!slot)
        return false;
    view->EndTitleEdit();
    RemoveView(view);
    view->Close(true);
    slot->SetCurrentView(nullptr);
    view->SetDocument(nullptr);
    view->SetContainer(nullptr);
    document->SetView(nullptr);
    if (!keep)
    {
        // The windows go while the view still exists, since DestroyWindows reaches them through
        // the view.
        view->DestroyWindows(slot);
        slot->RemoveView(view);
        delete view;
    }
    pmMultiDocumentContainerWindow* area = pmFindClientArea(slot);
    if (area && area->GetMultiDocumentMode() && slot != area->GetSingleSlot())
        area->RemoveSlot(slot);
    return true;
}

bool ClientTestManager::ShowDocument(pmDocument* document, wxWindow* clientArea, bool, pmDocument*)
{
    m_calls.push_back({"ShowDocument", document, wxRect()});
    auto* area = wxDynamicCast(clientArea, pmMultiDocumentContainerWindow);
    if (!area || !document)
        return false;
    if (pmView* view = document->GetView())
        return area->ShowSlot(wxDynamicCast(view->GetContainer(), pmContainerWindow), true,
                              false);

    bool ownSlot = !document->IsTransient() && document->IsTopLevel();
    pmContainerWindow* slot = area->GetOrCreateSlot(ownSlot && area->GetMultiDocumentMode());
    wxClassInfo* viewClass = m_viewClass ? m_viewClass : wxCLASSINFO(ContainerView);
    auto* made = static_cast<pmView*>(viewClass->CreateObject());
    // The slot may hand back a view it already holds; the one just made is then surplus and is
    // deleted.
    pmView* view = slot->FindOrAddView(made);
    bool reused = view != made;
    if (reused)
        delete made;
    // When the slot's current view is the one being reused it is closed with keep set, because its
    // windows are not created again below.
    if (pmView* previous = slot->GetCurrentView())
        CloseView(previous->GetDocument(), area, previous == view);
    view->SetDocument(document);
    view->SetContainer(slot);
    document->SetView(view);
    slot->SetCurrentView(view);
    AddView(view);
    if (!reused)
        view->CreateWindows(slot);
    // Activate reads the document's title and the container window, so it comes after the links
    // and the windows.
    view->Activate();
    if (slot != area->GetSingleSlot())
        area->GetNavigationBar()->InsertTab(area->IndexOfSlot(slot));
    area->ShowSlot(slot, true, true);
    slot->SendSizeEvent();
    return true;
}

wxString ClientTestManager::GetFrameTitle(pmDocument* document)
{
    return document ? GetAppName() + wxT(" - ") + document->GetTitle() : GetAppName();
}

std::vector<std::string> ClientTestManager::Names() const
{
    std::vector<std::string> names;
    for (const Call& call : m_calls)
        names.push_back(call.name);
    return names;
}

void ClientTest::SetUp()
{
    m_manager = new ClientTestManager;
    m_manager->SetAppName(wxT("Formwrighter"));
    // The slots, headers and views find the manager through their frame.
    m_frame = std::make_unique<TestFrame>(NewManagedFrame(m_manager, wxSize(500, 400)));
    m_frame->frame->Show();
}

void ClientTest::TearDown()
{
    // Loops over a copy, because CloseView takes each view out of the manager's own list.
    for (pmView* view : std::vector<pmView*>(m_manager->GetViews().GetOpenViews()))
        if (view->GetDocument())
            m_manager->CloseView(view->GetDocument(), nullptr);
    // The slots and the views they host go now, while their documents live.
    m_frame->frame->DestroyChildren();
    m_frame.reset();
    m_notes.clear();
    DeleteProjectManager(m_manager);
}

NoteDocument* ClientTest::MakeNote(const wxString& title)
{
    m_notes.push_back(std::make_unique<NoteDocument>(title));
    return m_notes.back().get();
}

void ClientTest::SendMouse(wxWindow* window, wxEventType type, const wxPoint& position,
                           bool leftDown)
{
    wxMouseEvent event(type);
    event.SetPosition(position);
    event.SetLeftDown(leftDown);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    // The handlers run before this returns, so a test can check their effect at once.
    window->HandleWindowEvent(event);
}

// Equal points make a click. The motion is sent at the release point with the button still down.
void ClientTest::ClickOrDrag(wxWindow* window, const wxPoint& press, const wxPoint& release)
{
    SendMouse(window, wxEVT_LEFT_DOWN, press, true);
    SendMouse(window, wxEVT_MOTION, release, true);
    SendMouse(window, wxEVT_LEFT_UP, release, false);
}

}  // namespace fwtest

#include "framework/fwutils.h"
#include "framework/views.h"

#include "framework/clientarea.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/framelayout.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/searchpage.h"
#include "framework/view.h"
#include "framework/viewcontainer.h"
#include "framework/workspace.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace
{
// Selects the document's item with the tree's reaction to the change held
// back: the caller shows the document itself.
void SelectTreeItemQuietly(wxTreeCtrl* tree, pmDocument* document)
{
    if (!tree || !document || !document->GetTreeItem().IsOk())
        return;
    pmSelectTreeItemProgrammatically(tree, document->GetTreeItem());
    tree->EnsureVisible(document->GetTreeItem());
}
}  // namespace

pmViews::pmViews(pmProjectManager& manager)
    : m_manager(manager), m_layout(new pmFrameLayout(manager))
{
}

pmViews::~pmViews() = default;

wxFrame* pmViews::GetCurrentFrame()
{
    if (m_currentFrameOverride)
        return m_currentFrameOverride;
    return wxDynamicCast(pmAppTopWindow(), wxFrame);
}

wxFrame* pmViews::FindTopLevelFrame()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = wxDynamicCast(window, wxFrame))
            return frame;
    return m_manager.GetCurrentFrame();
}

pmFrame* pmViews::GetMainFrame()
{
    return wxDynamicCast(pmAppTopWindow(), pmFrame);
}

wxWindow* pmViews::GetClientArea(wxWindow* window)
{
    auto* frame = wxDynamicCast(window, pmFrame);
    return frame ? frame->GetClientArea() : nullptr;
}

wxWindow* pmViews::GetMainClientArea()
{
    return m_manager.GetClientArea(FindTopLevelFrame());
}

wxWindow* pmViews::GetCurrentContainer()
{
    auto* area = wxDynamicCast(GetMainClientArea(), pmMultiDocumentContainerWindow);
    return area ? area->GetCurrentSlot() : nullptr;
}

void pmViews::SetStatusText(const wxString& text)
{
    wxFrame* frame = m_manager.GetCurrentFrame();
    if (frame && frame->GetStatusBar())
        frame->SetStatusText(text, 0);
}

void pmViews::SetLayout(pmFrameLayout* layout)
{
    m_layout.reset(layout);
}

void pmViews::AddView(pmView* view)
{
    if (std::find(m_openViews.begin(), m_openViews.end(), view) == m_openViews.end())
        m_openViews.push_back(view);
}

void pmViews::RemoveView(pmView* view)
{
    m_openViews.erase(std::remove(m_openViews.begin(), m_openViews.end(), view),
                      m_openViews.end());
}

bool pmViews::OpenDocument(pmDocument* document, bool select, pmDocument* subDocument)
{
    wxFrame* frame = m_manager.GetCurrentFrame();
    return frame &&
           m_manager.ShowDocument(document, m_manager.GetClientArea(frame), select, subDocument);
}

bool pmViews::ShowDocument(pmDocument* document, wxWindow* clientArea, bool select,
                           pmDocument* subDocument)
{
    // Selecting and activating cause events that come back here.
    if (m_showingDocument)
        return true;
    auto* area = wxDynamicCast(clientArea, pmMultiDocumentContainerWindow);
    // Without a client area only a document already shown can be.
    if (!document || (!area && !document->GetView()))
        return false;
    struct Running
    {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(m_showingDocument);

    pmDocument* toSelect = subDocument ? subDocument : document;
    pmContainerWindow* laidOut = nullptr;
    if (pmView* view = document->GetView())
    {
        if (select)
            SelectTreeItemQuietly(m_manager.GetOpenProjects().GetProjectTree(), toSelect);
        if (!view->IsDocked() && view->GetUndockedFrame())
            view->GetUndockedFrame()->Show();
        if (auto* slot = wxDynamicCast(view->GetContainer(), pmContainerWindow))
            if (pmMultiDocumentContainerWindow* own = pmFindClientArea(slot))
                own->ShowSlot(slot, true, false);
    }
    else
    {
        bool ownSlot = !document->IsTransient() && document->IsTopLevel();
        pmContainerWindow* slot = area->GetOrCreateSlot(ownSlot && area->GetMultiDocumentMode());
        pmView* shown = slot->GetCurrentView();
        if (shown && shown->GetDocument() == document)
            return true;
        pmView* made = document->CreateView();
        if (made)
        {
            pmView* view = slot->FindOrAddView(made);
            bool reused = view != made;
            if (reused)
                delete made;
            if (shown && (!shown->CanClose() ||
                          !m_manager.CloseView(shown->GetDocument(), area, true, false, true)))
            {
                // A slot made for this document goes again.
                if (slot != area->GetSingleSlot() && !slot->GetCurrentView())
                {
                    if (!reused)
                        slot->RemoveView(view), delete view;
                    area->RemoveSlot(slot);
                }
                return false;
            }
            if (!document->GetProject())
                m_projectlessView = view;
            else
                m_manager.AddView(view);
            view->SetDocument(document);
            view->SetContainer(slot);
            document->SetView(view);
            slot->SetCurrentView(view);
            wxFrame* frame = pmGetParentFrame(slot);
            if (frame != m_manager.GetCurrentFrame())
            {
                view->SetDocked(false);
                view->SetUndockedFrame(frame);
            }
            if (!reused)
                view->CreateWindows(slot);
            view->Activate();
            if (m_updateFrameTitles)
            {
                wxString title = m_manager.GetFrameTitle(document);
                if (view->IsDocked())
                {
                    if (auto* top = wxDynamicCast(pmAppTopWindow(), wxTopLevelWindow))
                        top->SetTitle(title);
                }
                else if (frame)
                    frame->SetTitle(title);
            }
            if (area->GetMultiDocumentMode() && !document->IsTransient() &&
                slot != area->GetSingleSlot())
                area->GetNavigationBar()->InsertTab(area->IndexOfSlot(slot));
            area->ShowSlot(slot, true, true);
            laidOut = slot;
        }
    }
    if (select)
        SelectTreeItemQuietly(m_manager.GetOpenProjects().GetProjectTree(), toSelect);
    // The tree's selection changed without its event: a view made here
    // shows what is selected at once (its property grid, for a design),
    // not only after the next click.
    if (select && laidOut)
        if (pmView* view = document->GetView())
            view->SelectDocument(toSelect);
    if (auto* report = wxDynamicCast(m_manager.GetSearch().GetReport(), pmSearchReportCtrl))
    {
        long row = report->FindDocumentRow(document);
        if (row >= 0)
            report->SelectRow(row);
    }
    if (laidOut)
        laidOut->SendSizeEvent();
    return true;
}

bool pmViews::GoToDocument(pmDocument* document, bool select, pmDocument* subDocument)
{
    if (!document)
        return false;
    if (!subDocument && !document->IsTopLevel())
    {
        pmDocument* topLevel = document->GetTopLevelDocument();
        if (topLevel && topLevel != document)
        {
            subDocument = document;
            document = topLevel;
        }
    }
    wxFrame* frame = m_manager.GetCurrentFrame();
    if (!frame)
        return false;
    pmView* view = document->GetView();
    if (!view || view->IsDocked())
    {
        if (!m_manager.ShowDocument(document, m_manager.GetClientArea(frame), select, subDocument))
            return false;
    }
    else if (wxFrame* own = view->GetUndockedFrame())
    {
        own->Iconize(false);
        if (auto* pm = wxDynamicCast(own, pmFrame))
            pm->SetRaisePending(true);
    }
    view = document->GetView();
    if (view)
        view->SelectDocument(subDocument ? subDocument : document);
    return true;
}

bool pmViews::CloseView(pmDocument* document, wxWindow* clientArea, bool keepView,
                        bool closeFrame, bool hideWindow)
{
    pmView* view = document ? document->GetView() : nullptr;
    if (!view)
        return false;
    view->EndTitleEdit();
    auto* slot = wxDynamicCast(view->GetContainer(), pmContainerWindow);
    if (!slot)
    {
        if (keepView)
            return false;
        // A view that no container shows (its windows never made) goes all
        // the same: it must not outlive the document, which may be deleted
        // next, in the list of open views.
        m_manager.RemoveView(view);
        if (m_projectlessView == view)
            m_projectlessView = nullptr;
        view->Close(hideWindow);
        view->SetDocument(nullptr);
        document->SetView(nullptr);
        delete view;
        return true;
    }
    wxFrame* undockedFrame = view->IsDocked() ? nullptr : view->GetUndockedFrame();
    if (!clientArea)
        clientArea = undockedFrame ? m_manager.GetClientArea(undockedFrame) : GetMainClientArea();
    if (undockedFrame && m_updateFrameTitles)
        if (wxFrame* frame = m_manager.GetCurrentFrame())
            frame->SetTitle(m_manager.GetFrameTitle(nullptr));

    if (document->GetProject())
        m_manager.RemoveView(view);
    else if (m_projectlessView == view)
        m_projectlessView = nullptr;
    view->Close(hideWindow);
    view->SetDocument(nullptr);
    view->SetContainer(nullptr);
    document->SetView(nullptr);
    slot->SetCurrentView(nullptr);
    if (!keepView)
    {
        view->DestroyWindows(slot);
        m_manager.RemoveView(view);
        slot->RemoveView(view);
        delete view;
    }
    else
    {
        view->SetDocked(true);
        view->SetUndockedFrame(nullptr);
    }
    // The slot is removed from the area that holds it, which the given one
    // may not be when the view was undocked.
    pmMultiDocumentContainerWindow* area = pmFindClientArea(slot);
    if (area && area->GetMultiDocumentMode() && slot != area->GetSingleSlot())
        area->RemoveSlot(slot);
    if (undockedFrame && closeFrame)
        undockedFrame->Destroy();
    return true;
}

bool pmViews::CloseAllViews()
{
    std::vector<pmView*> views = m_openViews;
    for (pmView* view : views)
    {
        if (view->GetDocument())
            m_manager.CloseView(view->GetDocument(), view->GetClientArea(), false, true, true);
        m_manager.RemoveView(view);
    }
    if (m_manager.GetOpenProjects().GetGlobalRoot() && m_projectlessView &&
        m_projectlessView->GetDocument())
        m_manager.CloseView(m_projectlessView->GetDocument(), m_projectlessView->GetClientArea(),
                            false, true, true);
    return true;
}

wxString pmViews::GetFrameTitle(pmDocument* document)
{
    wxString title = m_manager.GetAppName();
    if (document && document->GetParent())
    {
        title += wxT(" - [") + document->GetDisplayTitle();
        if (document->IsModified())
            title += wxT("*");
        title += wxT("]");
    }
    return title;
}

pmView* pmViews::UndockDocument(pmDocument* document, const wxRect* rect)
{
    if (!document)
        return nullptr;
    pmView* view = document->GetView();
    if (view && !view->IsDocked())
        return view;
    // Without a rectangle of its own the frame gets the size the document
    // had in the main window: the toolkit's default frame is too small for
    // a design's editor, whose notebooks and scroll bars it would squeeze
    // below what they can draw. It is placed on the main window's top left
    // corner, its top over the main window's title and menu bar: where a
    // window manager would place it, over the main window's client area
    // as often as not, the frame would dock again at once.
    wxRect sized;
    if (!rect)
    {
        wxWindow* shown = view ? view->GetViewWindow() : nullptr;
        if (!shown || !shown->IsShownOnScreen())
            shown = GetMainClientArea();
        if (shown && shown->IsShownOnScreen())
        {
            wxSize size = shown->GetSize();
            size.IncTo(wxTopLevelWindow::GetDefaultSize());
            wxTopLevelWindow* main = wxDynamicCast(wxGetTopLevelParent(shown), wxTopLevelWindow);
            sized = wxRect(main ? main->GetScreenPosition() : wxDefaultPosition, size);
            rect = &sized;
        }
    }
    if (view)
        m_manager.CloseView(document, view->GetClientArea(), true, true, true);
    wxFrame* frame = m_layout->CreateUndockedFrame(rect);
    if (!frame)
    {
        wxLogError(wxT("CreateUndockedFrame returned NULL"));
        return nullptr;
    }
    // The document's windows are laid out in the frame's client area from
    // the start, not in the few pixels a child has before its frame is
    // first shown and sized.
    wxWindow* area = m_manager.GetClientArea(frame);
    if (area)
        area->SetSize(wxRect(wxPoint(0, 0), frame->GetClientSize()));
    m_manager.ShowDocument(document, area, true, nullptr);
    view = document->GetView();
    if (view)
    {
        view->SetDocked(false);
        view->SetUndockedFrame(frame);
    }
    if (m_updateFrameTitles)
        frame->SetTitle(m_manager.GetFrameTitle(document));
    frame->Show();
    // The new frame takes the keyboard, as a window manager gives it to a
    // new window. Without one nothing else would: once the main window
    // has been handed the keyboard (a dock does that), the keys would go on
    // reaching it while the user works in this frame.
    frame->Raise();
    return view;
}

pmView* pmViews::DockDocument(pmDocument* document)
{
    if (!document)
        return nullptr;
    pmView* view = document->GetView();
    if (view && view->IsDocked())
        return view;
    if (view)
        m_manager.CloseView(document, m_manager.GetClientArea(view->GetUndockedFrame()), true,
                            true, true);
    wxFrame* frame = m_manager.GetCurrentFrame();
    if (!frame)
        return nullptr;
    m_manager.ShowDocument(document, m_manager.GetClientArea(frame), true, nullptr);
    view = document->GetView();
    if (view)
    {
        view->SetDocked(true);
        view->SetUndockedFrame(nullptr);
    }
    return view;
}

bool pmViews::CanUndock(pmView* view)
{
    return view && m_multiDocumentMode && view->GetClassInfo() != wxCLASSINFO(pmRootView);
}

void pmViews::SetMultiDocumentMode(bool mode)
{
    m_multiDocumentMode = mode;
    wxFrame* frame = m_manager.GetCurrentFrame();
    if (auto* area = wxDynamicCast(frame ? m_manager.GetClientArea(frame) : nullptr,
                                   pmMultiDocumentContainerWindow))
        area->SetMultiDocumentMode(mode);
}

void pmViews::UpdateTitles()
{
    for (pmView* view : pmView::GetAllViews())
        view->UpdateTabTitle();
    if (!m_updateFrameTitles)
        return;
    auto* top = wxDynamicCast(pmAppTopWindow(), wxTopLevelWindow);
    if (!top)
        return;
    // A part of a document (an element of a design, a folder of a project)
    // has no view of its own: the view of the document that holds it shows
    // it, and the title stays that document's.
    pmDocument* selected = m_manager.GetSelectedObject();
    pmDocument* shown = selected;
    while (shown && !shown->GetView() && shown->GetParent())
        shown = shown->GetParent();
    if (!shown || !shown->GetView() || !shown->GetParent())
        top->SetTitle(m_manager.GetFrameTitle(nullptr));
    else if (shown != selected && shown->GetView()->IsDocked())
        top->SetTitle(m_manager.GetFrameTitle(shown));
}

void pmViews::RefreshAllViews()
{
    for (pmView* view : pmView::GetAllViews())
        view->RefreshView();
}

void pmViews::ApplyDocToolBarSetting()
{
    bool show = m_manager.GetConfigBool(wxT("ShowDocToolBar"), true);
    for (pmView* view : pmView::GetAllViews())
    {
        wxWindow* container = view->GetContainer();
        if (!container)
            continue;
        if (wxWindow* toolBar = view->GetToolBarWindow())
            if (toolBar->IsShown() != show)
                toolBar->Show(show);
        container->SendSizeEvent();
    }
}

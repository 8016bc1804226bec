/*
 * Ties a document to the windows that show it and keeps its title in step in the header, the
 * project tree, the tab and the frame. RenameDocument moves the file where there is one to move,
 * sets the title, marks the project modified, and then spreads the new title through UpdateTitle
 * and UpdateTabTitle. Both of these do nothing for a view without a document. Each view enters a
 * shared list when it is constructed; its destructor takes it out again and makes the live
 * containers forget it.
 */
#include "framework/view.h"

#include "base/ui/messages.h"
#include "framework/clientarea.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/viewcontainer.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(pmView, wxEvtHandler);

namespace
{
// A static inside a function is made on first use, so a view constructed during the program's
// static initialisation would still find the list ready.
std::vector<pmView*>& AllViews()
{
    static std::vector<pmView*> views;
    return views;
}
}  // namespace

pmView::pmView(const wxString& name) : m_name(name)
{
    AllViews().push_back(this);
}

pmView::~pmView()
{
    auto& views = AllViews();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    // The containers keep plain pointers to their views. Without this call a later resize could
    // reach the deleted view through a container's current view.
    pmContainerWindow::ForgetView(this);
}

const std::vector<pmView*>& pmView::GetAllViews()
{
    return AllViews();
}

wxFrame* pmView::GetFrame() const
{
    // A frame of its own wins, whatever the docked flag says; otherwise the answer is the
    // manager's current frame.
    if (m_undockedFrame)
        return m_undockedFrame;
    pmProjectManager* manager = pmManagerOfDocumentIn(m_document, m_container);
    return manager ? manager->GetCurrentFrame() : nullptr;
}

wxWindow* pmView::GetClientArea() const
{
    pmProjectManager* manager = pmManagerOfDocumentIn(m_document, m_container);
    wxFrame* frame = pmGetParentFrame(m_container);
    return frame && manager ? manager->GetClientArea(frame) : nullptr;
}

// Returns true when the title stands as asked, which includes having nothing to do. It returns
// false only when the file could not take the new name, and by then neither the document's file
// name nor its title has been touched, so the caller can go on showing the old title.
bool pmView::RenameDocument(const wxString& newTitle)
{
    pmDocument* document = m_document;
    if (!document || newTitle == document->GetTitle())
        return true;
    pmProject* project = document->GetProject();
    if (document->GetTemplateFlag() && project)
    {
        wxString oldPath = document->GetFullPath();
        wxString newPath = project->GetFullPath(newTitle);
        if (oldPath != newPath)
        {
            // Tested before the rename so that another document's file is not overwritten; the
            // false passed to wxRenameFile forbids overwriting as well.
            if (wxFileName::FileExists(newPath))
            {
                AskUser(_("Sorry, this filename already exists."), _("Rename document"),
                        wxOK | wxICON_EXCLAMATION);
                return false;
            }
            // A document that was never saved has no file at the old path. It skips the move but
            // still takes the new file name below.
            if (wxFileName::FileExists(oldPath) && !wxRenameFile(oldPath, newPath, false))
            {
                AskUser(_("Sorry, could not rename file."), _("Rename document"),
                        wxOK | wxICON_EXCLAMATION);
                return false;
            }
            document->SetFilenameIfChanged(newTitle);
        }
    }
    if (document->GetTitle() != newTitle)
        document->SetTitle(newTitle, true);
    if (project)
        project->SetModified(true);
    UpdateTitle();
    UpdateTabTitle();
    return true;
}

void pmView::UpdateTitle()
{
    if (!m_document || !m_viewWindow)
        return;
    pmViewContainerWindow* container = wxDynamicCast(m_viewWindow, pmViewContainerWindow);
    if (container && container->IsHeaderShown())
    {
        container->GetHeader()->SetTitle(m_document->GetDisplayTitle());
        container->GetHeader()->Refresh();
    }
    pmProjectManager* manager = pmManagerOfDocumentIn(m_document, m_container);
    wxTreeCtrl* tree = manager ? manager->GetOpenProjects().GetProjectTree() : nullptr;
    // A document may have no item in the tree, and the tree control does not accept an invalid
    // item.
    if (tree && m_document->GetTreeItem().IsOk())
        tree->SetItemText(m_document->GetTreeItem(), m_document->GetDisplayTitle());
}

pmHeaderWindow* pmView::GetEditableHeader() const
{
    pmViewContainerWindow* container = wxDynamicCast(m_viewWindow, pmViewContainerWindow);
    if (!container || !container->IsHeaderShown() || !m_document || m_document->IsLocked())
        return nullptr;
    return container->GetHeader();
}

void pmView::BeginTitleEdit()
{
    if (pmHeaderWindow* header = GetEditableHeader())
        header->BeginEdit();
}

void pmView::EndTitleEdit()
{
    if (pmHeaderWindow* header = GetEditableHeader())
        header->EndEdit();
}

// Works from the inside out: first the tab, then the titles of the frames. The tab is updated even
// when it lies behind another one, while the frame titles also depend on the manager's setting for
// them.
void pmView::UpdateTabTitle()
{
    if (!m_document || !m_container)
        return;
    pmMultiDocumentContainerWindow* clientArea = pmFindClientArea(m_container);
    if (clientArea && clientArea->GetMultiDocumentMode())
    {
        auto* slot = wxDynamicCast(m_container, pmContainerWindow);
        // A container that is no slot of the client area gives a negative index. It has no tab to
        // update, and the method goes on to the frame titles.
        int index = clientArea->IndexOfSlot(slot);
        if (index >= 0)
            clientArea->GetNavigationBar()->UpdateTab(index);
        // The frame's title is the shown document's: a tab behind it does
        // not take it over.
        if (m_docked && index >= 0 && clientArea->GetCurrentSlot() != slot)
            return;
    }
    pmProjectManager* manager = pmManagerOfDocumentIn(m_document, m_container);
    if (!manager || !manager->GetViews().GetUpdateFrameTitles())
        return;
    wxString title = manager->GetFrameTitle(m_document);
    if (!m_docked && m_undockedFrame)
    {
        m_undockedFrame->SetTitle(title);
        // The main window names the project as well: its mark of unsaved
        // changes follows the one the frame shows. It keeps the document it
        // shows itself, or names the project alone.
        auto* top = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxTopLevelWindow);
        if (!top || top == m_undockedFrame)
            return;
        pmDocument* shown = nullptr;
        auto* area = wxDynamicCast(manager->GetClientArea(top), pmMultiDocumentContainerWindow);
        pmContainerWindow* slot = area ? area->GetCurrentSlot() : nullptr;
        // Only a docked view counts as shown by the main window; without one, the project's root
        // document stands in for it below.
        if (slot && slot->GetCurrentView() && slot->GetCurrentView()->IsDocked())
            shown = slot->GetCurrentView()->GetDocument();
        if (!shown && m_document->GetProject())
            shown = m_document->GetProject()->GetRootDocument();
        top->SetTitle(manager->GetFrameTitle(shown));
        return;
    }
    // The frame around the container need not be the application's top window, so both get the
    // title. Where they are the same window, the second call merely repeats it.
    if (wxTheApp && wxTheApp->GetTopWindow())
        wxTheApp->GetTopWindow()->SetLabel(title);
    if (wxFrame* frame = pmGetParentFrame(m_container))
        frame->SetTitle(title);
}

void pmView::RefreshView()
{
    UpdateTitle();
    if (m_viewWindow)
        m_viewWindow->Refresh(true);
}

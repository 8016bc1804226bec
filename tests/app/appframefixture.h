// The application's project manager with its main frame's panes (project
// tree, client area), not shown, so that commands and their update states
// go through the frame as the user's would.
#pragma once

#include <wx/app.h>
#include <wx/aui/framemanager.h>

#include "appfixture.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/workspace.h"

namespace fwtest
{
class AppFrameProjects : public AppProjects
{
protected:
    void SetUp() override
    {
        AppProjects::SetUp();
        m_previousTop = wxTheApp->GetTopWindow();
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
        m_frame->SetProjectManager(m_manager);
        wxTheApp->SetTopWindow(m_frame);
        ASSERT_TRUE(m_manager->GetLayout().CreateFrameLayout(m_frame, LayoutFlags()));
    }
    void TearDown() override
    {
        m_manager->CloseAllViews();
        m_manager->GetLayout().GetAuiManager().UnInit();
        // The panes go before the manager whose tree images they use.
        m_frame->DestroyChildren();
        wxTheApp->SetTopWindow(m_previousTop);
        m_frame->Destroy();
        AppProjects::TearDown();
    }

    // The main frame of the test: the framework's own unless a test needs
    // the designer's.
    virtual pmFrame* MakeFrame()
    {
        return new pmFrame(nullptr, wxID_ANY, wxT("Main"), wxPoint(20, 20), wxSize(640, 480));
    }

    // The frame layout's flags (0x80: with the output pane).
    virtual int LayoutFlags() const { return 0; }

    // Selects the document's item without the tree showing the document.
    void Select(pmDocument* document)
    {
        ASSERT_TRUE(document->GetTreeItem().IsOk());
        pmSelectTreeItemProgrammatically(m_manager->GetOpenProjects().GetProjectTree(), document->GetTreeItem());
    }
    // The designer's folder of a new project with that title.
    static pmDocument* FolderOf(pmProject* project, const wxString& title)
    {
        for (pmDocument* child : project->GetRootDocument()->GetChildren())
            if (child->GetTitle() == title)
                return child;
        return nullptr;
    }

    pmFrame* m_frame = nullptr;
    wxWindow* m_previousTop = nullptr;
};
}  // namespace fwtest

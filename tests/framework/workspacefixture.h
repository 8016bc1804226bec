// A project manager that records what the workspace's panes ask of it, and
// a fixture with a frame for the panes.
#pragma once

#include "fwfixture.h"
#include "framework/rootdocuments.h"
#include "framework/workspace.h"
#include "support/uisupport.h"

#include <wx/bitmap.h>
#include <wx/cshelp.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/sizer.h>

#include <memory>

namespace fwtest
{

class RecordingManager : public pmProjectManager
{
public:
    struct Selection
    {
        pmDocument* document;
        bool selectInTree;
        pmDocument* subDocument;
    };
    // A cut or paste with the move flag as it was during the call.
    struct Move
    {
        std::string operation;   // "cut" or "paste"
        pmDocument* document;    // the cut document, or the paste's parent
        pmDocument* before;
        bool moveFlag;
    };

    bool GoToDocument(pmDocument* document, bool selectInTree, pmDocument* subDocument) override
    {
        selections.push_back({document, selectInTree, subDocument});
        return selectResult;
    }
    void OnCurrentProjectChanged(pmProject* project) override { projectChanges.push_back(project); }
    bool CutDocument(pmDocument* document) override
    {
        moves.push_back({"cut", document, nullptr, GetDocumentOperations().GetKeepClipboardFiles()});
        return pmProjectManager::CutDocument(document);
    }
    pmDocument* PasteDocument(pmDocument* parent, pmDocument* before) override
    {
        moves.push_back({"paste", parent, before, GetDocumentOperations().GetKeepClipboardFiles()});
        return pmProjectManager::PasteDocument(parent, before);
    }
    bool SearchDocuments(const wxString& text) override
    {
        searches.push_back(text);
        return true;
    }
    bool ActivateSearchResult(pmSearchData* record) override
    {
        activated.push_back(record);
        return true;
    }
    wxWindow* GetClientArea(wxWindow* window) override { return clientArea; }

    bool selectResult = true;
    wxWindow* clientArea = nullptr;
    std::vector<Selection> selections;
    std::vector<pmProject*> projectChanges;
    std::vector<Move> moves;
    std::vector<wxString> searches;
    std::vector<pmSearchData*> activated;
};

// The centre of an item's label, in the tree's client coordinates.
inline wxPoint LabelCentre(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    wxRect rect;
    tree->GetBoundingRect(item, rect, true);
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

class WorkspaceTest : public FrameworkTest
{
protected:
    pmProjectManager* NewManager() override { return new RecordingManager; }
    RecordingManager* Manager() { return static_cast<RecordingManager*>(m_manager); }

    void SetUp() override
    {
        FrameworkTest::SetUp();
        // Items show icon 0 when their own is not registered, as the
        // application's list always has it.
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(16, 16));
        m_manager->AddIcon(wxT("toplevel"), icon);
        // Context help is kept only where a provider is installed.
        m_previousHelp = wxHelpProvider::Set(new wxSimpleHelpProvider);
        m_frame.reset(new TestFrame(wxSize(500, 400)));
    }
    void TearDown() override
    {
        // The panes go before the manager whose icons and pointers they use.
        m_frame->frame->DestroyChildren();
        m_frame.reset();
        delete wxHelpProvider::Set(m_previousHelp);
        FrameworkTest::TearDown();
    }
    wxFrame* Frame() { return m_frame->frame; }

    // The tree filling the test frame, made the manager's project tree.
    template <class Tree = pmTreeCtrl>
    Tree* ShowTree()
    {
        Tree* tree = new Tree(Frame(), m_manager, pmID_PROJECT_TREE, wxDefaultPosition, wxDefaultSize,
                              wxBORDER_SUNKEN | wxTR_HAS_BUTTONS);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(tree, 1, wxEXPAND);
        Frame()->SetSizer(sizer);
        m_manager->GetOpenProjects().SetProjectTree(tree);
        Frame()->Show();
        Frame()->Layout();
        return tree;
    }

    // Gives the project's documents their tree items, expanded.
    void ShowItems(pmProject* project)
    {
        m_manager->AddDocumentToTree(project->GetRootDocument(), m_manager->GetOpenProjects().GetGlobalRoot());
        wxTreeCtrl* tree = m_manager->GetOpenProjects().GetProjectTree();
        tree->ExpandAll();
        RunEventsFor(30);
    }

    // Sends a drag of one document onto another with the modifier keys as
    // the last mouse motion saw them; whether the drag was allowed to start.
    bool Drag(pmTreeCtrl* tree, pmDocument* dragged, pmDocument* target, bool ctrl = false,
              bool shift = false)
    {
        // As the tree sends it: refused unless the handler allows it.
        wxTreeEvent begin(wxEVT_TREE_BEGIN_DRAG, tree, dragged->GetTreeItem());
        begin.Veto();
        tree->ProcessWindowEvent(begin);
        if (!begin.IsAllowed())
            return false;
        wxPoint drop = LabelCentre(tree, target->GetTreeItem());
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetEventObject(tree);
        motion.SetPosition(drop);
        motion.SetControlDown(ctrl);
        motion.SetShiftDown(shift);
        tree->ProcessWindowEvent(motion);
        wxTreeEvent end(wxEVT_TREE_END_DRAG, tree, target->GetTreeItem());
        end.SetPoint(drop);
        tree->ProcessWindowEvent(end);
        EXPECT_FALSE(tree->IsDragging());
        return true;
    }

    std::unique_ptr<TestFrame> m_frame;
    wxHelpProvider* m_previousHelp = nullptr;
};

}  // namespace fwtest

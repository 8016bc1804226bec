// The client area: slots shown and removed with their tabs, the room the
// navigation bar takes, choosing a tab, and switching between one slot and
// a slot per document.
#include "clientfixture.h"
#include "fwfixture.h"

#include "framework/clientarea.h"
#include "framework/panes/tabctrl.h"
#include "framework/viewcontainer.h"
#include "framework/workspace.h"

#include <wx/frame.h>
#include <wx/treectrl.h>

namespace fwtest
{
namespace
{

// Drives pmMultiDocumentContainerWindow, which shows documents either in a slot each, with a tab
// strip, or all in one single slot. MakeArea opens notes through the manager, and the tests then
// switch, close or rename them and compare the current slot, the tab selection and the frame
// title. The current slot and the selected tab are separate state: some calls move both, others
// only the slot, and several tests pin down which. The manager records its calls in m_calls, which
// MakeArea clears at the end, so a test sees just the calls it caused itself.
class ClientAreaTest : public ClientTest
{
protected:
    // A client area in the mode with a document shown for each title.
    pmMultiDocumentContainerWindow* MakeArea(bool multiDocumentMode,
                                             const std::vector<wxString>& titles = {})
    {
        // Tests call this repeatedly in loops; the former area and its views have to go before
        // m_area is overwritten.
        if (m_area)
            CloseAll();
        m_area = new pmMultiDocumentContainerWindow(multiDocumentMode, m_frame->frame, wxID_ANY,
                                                    wxPoint(0, 0), wxSize(400, 300));
        m_documents.clear();
        for (const wxString& title : titles)
        {
            NoteDocument* note = MakeNote(title);
            m_documents.push_back(note);
            // Each document shown becomes the current one, so with three titles the area starts
            // out on index 2.
            m_manager->ShowDocument(note, m_area);
        }
        m_manager->m_calls.clear();
        return m_area;
    }

    void CloseAll()
    {
        // Loops over a copy of the list, because closing a view changes the set of open views.
        for (pmView* view : std::vector<pmView*>(m_manager->GetViews().GetOpenViews()))
            m_manager->CloseView(view->GetDocument(), m_area);
        m_area->Destroy();
        // Reset so that the next MakeArea does not try to close an area that is already destroyed.
        m_area = nullptr;
    }

    pmDocumentTabCtrl* Tabs() const { return m_area->GetNavigationBar()->GetTabCtrl(); }

    // The tab labels, in order.
    std::vector<wxString> Labels() const
    {
        std::vector<wxString> labels;
        for (int i = 0; i < Tabs()->GetTabCount(); ++i)
            labels.push_back(Tabs()->GetTabText(i));
        return labels;
    }

    // The title of the document in the current slot, or "" without one.
    wxString CurrentTitle() const
    {
        pmContainerWindow* slot = m_area->GetCurrentSlot();
        pmView* view = slot ? slot->GetCurrentView() : nullptr;
        return view ? view->GetDocument()->GetTitle() : wxString();
    }

    // Only the current slot of all is shown.
    void ExpectOnlyCurrentSlotShown() const
    {
        // The single slot has no index and is not visited here. While it is the current one, this
        // expects all indexed slots to be hidden.
        for (int i = 0; i < m_area->GetSlotCount(); ++i)
            EXPECT_EQ(m_area->GetSlotAt(i)->IsShown(),
                      m_area->GetSlotAt(i) == m_area->GetCurrentSlot())
                << "slot " << i;
    }

    pmMultiDocumentContainerWindow* m_area = nullptr;
    std::vector<NoteDocument*> m_documents;
};

TEST_F(ClientAreaTest, ShowingDocumentsGivesEachASlotAndATab)
{
    MakeArea(true, {wxT("A"), wxT("B"), wxT("C")});
    EXPECT_EQ(m_area->GetSlotCount(), 3);
    EXPECT_EQ(Labels(), (std::vector<wxString>{wxT("A"), wxT("B"), wxT("C")}));
    EXPECT_EQ(CurrentTitle(), wxT("C"));
    EXPECT_EQ(Tabs()->GetSelection(), 2);
    EXPECT_EQ(m_frame->frame->GetTitle(), wxT("Formwrighter - C"));
    EXPECT_EQ(m_area->GetCurrentSlot()->GetRect(), m_area->GetViewRect());
    ExpectOnlyCurrentSlotShown();

    EXPECT_TRUE(m_area->ShowSlotAt(0, true, false));
    EXPECT_EQ(CurrentTitle(), wxT("A"));
    EXPECT_EQ(Tabs()->GetSelection(), 0);
    EXPECT_EQ(m_frame->frame->GetTitle(), wxT("Formwrighter - A"));
    ExpectOnlyCurrentSlotShown();

    // Without selecting the tab, the strip keeps its selection.
    EXPECT_TRUE(m_area->ShowSlotAt(1, false, false));
    EXPECT_EQ(CurrentTitle(), wxT("B"));
    EXPECT_EQ(Tabs()->GetSelection(), 0);

    // The slots are 0 to 2, so 3 is one past the end. Neither a bad index nor a null slot may
    // change what is shown.
    EXPECT_FALSE(m_area->ShowSlotAt(3, true, false));
    EXPECT_FALSE(m_area->ShowSlot(nullptr, true, false));
    // An index out of range removes nothing and returns the slot that is current, here slot 1 from
    // the call above.
    EXPECT_EQ(m_area->RemoveSlotAt(7), m_area->GetSlotAt(1));
    EXPECT_EQ(m_area->GetSlotCount(), 3);

    // Index -1 is the single slot; tabs stay as they are.
    EXPECT_TRUE(m_area->ShowSlotAt(-1, true, false));
    // The single slot is now current, while the strip still has tab 0 selected from the first
    // ShowSlotAt call.
    EXPECT_EQ(m_area->GetCurrentSlot(), m_area->GetSingleSlot());
    EXPECT_TRUE(m_area->GetSingleSlot()->IsShown());
    EXPECT_FALSE(m_area->GetSlotAt(1)->IsShown());
    EXPECT_EQ(Tabs()->GetSelection(), 0);
}

TEST_F(ClientAreaTest, ClosingTheCurrentOfThreeMakesTheFirstCurrent)
{
    struct Case
    {
        int current;
        int closed;
        const wxChar* currentAfter;
        std::vector<wxString> tabsAfter;
    };
    // Each row gives the current index, the closed index, the title current afterwards and the
    // tabs left. In the third row A is both current and closed, so B moves to index 0 and takes
    // over.
    const Case cases[] = {
        {2, 2, wxT("A"), {wxT("A"), wxT("B")}},
        {1, 1, wxT("A"), {wxT("A"), wxT("C")}},
        {0, 0, wxT("B"), {wxT("B"), wxT("C")}},
        // Closing another slot leaves the current one current.
        {2, 0, wxT("C"), {wxT("B"), wxT("C")}},
        {0, 1, wxT("A"), {wxT("A"), wxT("C")}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "current " << c.current << ", closed " << c.closed);
        // Every case needs all three documents open again; MakeArea first closes what the previous
        // case left.
        MakeArea(true, {wxT("A"), wxT("B"), wxT("C")});
        m_area->ShowSlotAt(c.current, true, false);
        m_manager->CloseView(m_documents[c.closed], m_area);

        EXPECT_EQ(m_area->GetSlotCount(), 2);
        EXPECT_EQ(Labels(), c.tabsAfter);
        EXPECT_EQ(CurrentTitle(), c.currentAfter);
        // Looked up after closing, because indexes shift. In the case {2, 0} document C stays
        // current but moves from index 2 to 1, and the tab selection has to move with it.
        int currentIndex = m_area->IndexOfSlot(m_area->GetCurrentSlot());
        EXPECT_EQ(Tabs()->GetSelection(), currentIndex);
        EXPECT_EQ(Tabs()->GetTabText(currentIndex), c.currentAfter);
        ExpectOnlyCurrentSlotShown();
        EXPECT_EQ(m_frame->frame->GetTitle(), wxString(wxT("Formwrighter - ")) + c.currentAfter);
    }
}

TEST_F(ClientAreaTest, ClosingTheLastTabLeavesNoCurrentSlotAndHidesOnlyTheStrip)
{
    MakeArea(true, {wxT("Only")});
    pmContainerWindow* slot = m_area->GetSlotAt(0);
    // Asking to remove the single slot while another slot is current removes nothing and returns
    // that current slot.
    EXPECT_EQ(m_area->RemoveSlot(m_area->GetSingleSlot()), slot);
    EXPECT_EQ(m_area->GetCurrentSlot(), slot);

    m_manager->CloseView(m_documents[0], m_area);
    EXPECT_EQ(m_area->GetCurrentSlot(), nullptr);
    EXPECT_EQ(m_area->GetSlotCount(), 0);
    EXPECT_EQ(Tabs()->GetTabCount(), 0);
    EXPECT_FALSE(Tabs()->IsShown());
    EXPECT_TRUE(m_area->GetNavigationBar()->IsShown());

    // The next document brings the strip back.
    m_manager->ShowDocument(MakeNote(wxT("Next")), m_area);
    // Showing a document must undo the hiding that closing the last tab caused, and select the new
    // tab.
    EXPECT_TRUE(Tabs()->IsShown());
    EXPECT_EQ(Labels(), std::vector<wxString>{wxT("Next")});
    EXPECT_EQ(Tabs()->GetSelection(), 0);
}

TEST_F(ClientAreaTest, ViewRectLeavesRoomForTheBarOnlyInMultiDocumentMode)
{
    for (bool multi : {true, false})
    {
        SCOPED_TRACE(multi ? "multi" : "single");
        MakeArea(multi, {wxT("Doc")});
        wxSize client = m_area->GetClientSize();
        pmDocumentNavigationBar* bar = m_area->GetNavigationBar();
        EXPECT_EQ(bar->IsShown(), multi);
        // The bar has a height even while hidden, so in single mode this checks that the height is
        // really not taken off. With a client 300 high and a bar of 25, the view would be 275 high
        // in multi mode and 300 in single mode.
        int barHeight = bar->GetSize().y;
        EXPECT_GT(barHeight, 0);
        EXPECT_EQ(m_area->GetViewRect(),
                  wxRect(0, 0, client.x, client.y - (multi ? barHeight : 0)));
        EXPECT_EQ(m_area->GetCurrentSlot()->GetRect(), m_area->GetViewRect());
        if (multi)
        {
            EXPECT_EQ(bar->GetRect(), wxRect(0, client.y - barHeight, client.x, barHeight));
            // The strip reaches past the bar's sides.
            EXPECT_EQ(Tabs()->GetRect(), wxRect(-2, 0, client.x + 4, barHeight));
        }
        EXPECT_FALSE(m_area->AcceptsFocus());
    }
}

TEST_F(ClientAreaTest, ChoosingATabShowsItsSlotAndSelectsTheTreeItemQuietly)
{
    // Placed below the area, which is 300 high, so that the two do not overlap.
    auto* tree = new wxTreeCtrl(m_frame->frame, wxID_ANY, wxPoint(0, 310), wxSize(200, 80));
    m_manager->GetOpenProjects().SetProjectTree(tree);
    MakeArea(true, {wxT("A"), wxT("B"), wxT("C")});
    wxTreeItemId root = tree->AddRoot(wxT("Project"));
    // The items can be added only now, as MakeArea creates the documents they belong to.
    for (NoteDocument* note : m_documents)
        note->SetTreeItem(tree->AppendItem(root, note->GetTitle()));

    std::vector<bool> flagDuringSelection;
    // Bound after the tree is filled, so that only selections caused by the click below are
    // recorded. The flag is read while the event is being handled, because it is set only for that
    // time.
    tree->Bind(wxEVT_TREE_SEL_CHANGED, [&](wxTreeEvent& event)
               { flagDuringSelection.push_back(pmIsProgrammaticSelection()); });

    wxRect tab;
    Tabs()->GetTabRect(1, tab);
    // Presses 3 pixels inside the left edge of the second tab and halfway down, in the strip's own
    // coordinates.
    SendMouse(Tabs(), wxEVT_LEFT_DOWN, tab.GetPosition() + wxPoint(3, tab.height / 2), true);

    EXPECT_EQ(Tabs()->GetSelection(), 1);
    EXPECT_EQ(CurrentTitle(), wxT("B"));
    EXPECT_EQ(m_area->GetCurrentSlot()->GetRect(), m_area->GetViewRect());
    ExpectOnlyCurrentSlotShown();
    EXPECT_EQ(m_frame->frame->GetTitle(), wxT("Formwrighter - B"));
    EXPECT_EQ(tree->GetSelection(), m_documents[1]->GetTreeItem());
    // Exactly one selection event may arrive, with the flag set. It lets a handler tell this
    // selection from one the user made in the tree, and it must be off again afterwards.
    EXPECT_EQ(flagDuringSelection, std::vector<bool>{true});
    EXPECT_FALSE(pmIsProgrammaticSelection());
    // The client area does not ask the manager to show the document again.
    EXPECT_TRUE(m_manager->m_calls.empty());
}

TEST_F(ClientAreaTest, RetitlingAViewUpdatesItsTab)
{
    MakeArea(true, {wxT("A"), wxT("B")});
    // Renaming document A while B is current shows that the tab is found by its view and not by
    // the selection.
    EXPECT_TRUE(m_documents[0]->GetView()->RenameDocument(wxT("Alpha")));
    EXPECT_EQ(Labels(), (std::vector<wxString>{wxT("Alpha"), wxT("B")}));
    // In single-document mode there are no tabs to update.
    MakeArea(false, {wxT("C")});
    EXPECT_TRUE(m_documents[0]->GetView()->RenameDocument(wxT("Gamma")));
    EXPECT_EQ(Tabs()->GetTabCount(), 0);
    EXPECT_EQ(m_frame->frame->GetTitle(), wxT("Formwrighter - Gamma"));
}

TEST_F(ClientAreaTest, SwitchingModesClosesTheViewsAndShowsTheCurrentDocumentAgain)
{
    MakeArea(true, {wxT("A"), wxT("B"), wxT("C")});
    m_area->ShowSlotAt(1, true, false);
    // The switch closes the views but not the documents, so this pointer stays good for comparing
    // with the recorded call.
    pmDocument* b = m_documents[1];

    m_area->SetMultiDocumentMode(false);
    // All three views are closed before the one document that was current is shown again.
    EXPECT_EQ(m_manager->Names(), (std::vector<std::string>{"CloseView", "CloseView",
                                                            "CloseView", "ShowDocument"}));
    EXPECT_EQ(m_manager->m_calls.back().document, b);
    EXPECT_FALSE(m_area->GetMultiDocumentMode());
    EXPECT_EQ(m_area->GetSlotCount(), 0);
    EXPECT_EQ(Tabs()->GetTabCount(), 0);
    EXPECT_FALSE(m_area->GetNavigationBar()->IsShown());
    EXPECT_EQ(m_area->GetCurrentSlot(), m_area->GetSingleSlot());
    EXPECT_EQ(CurrentTitle(), wxT("B"));
    EXPECT_EQ(m_area->GetViewRect(), wxRect(wxPoint(0, 0), m_area->GetClientSize()));
    // Document A still exists but has no view, as only the current document is reopened.
    EXPECT_EQ(m_documents[0]->GetView(), nullptr);

    m_manager->m_calls.clear();
    m_area->SetMultiDocumentMode(true);
    // Only B was open in single mode, so there is one view to close and one document to show.
    EXPECT_EQ(m_manager->Names(), (std::vector<std::string>{"CloseView", "ShowDocument"}));
    EXPECT_EQ(m_area->GetSlotCount(), 1);
    EXPECT_EQ(Labels(), std::vector<wxString>{wxT("B")});
    EXPECT_EQ(m_area->GetCurrentSlot(), m_area->GetSlotAt(0));
    EXPECT_TRUE(m_area->GetNavigationBar()->IsShown());
    EXPECT_FALSE(m_area->GetSingleSlot()->IsShown());

    // The mode it already has changes nothing.
    m_manager->m_calls.clear();
    m_area->SetMultiDocumentMode(true);
    EXPECT_TRUE(m_manager->m_calls.empty());
    EXPECT_EQ(m_area->GetSlotCount(), 1);
}

TEST_F(ClientAreaTest, SingleSlotIsMadeCurrentWithoutTouchingTabs)
{
    MakeArea(true, {wxT("A"), wxT("B")});
    // Passing false asks for the single slot and makes it current; passing true, as further down,
    // adds a new slot.
    pmContainerWindow* single = m_area->GetOrCreateSlot(false);
    EXPECT_EQ(single, m_area->GetSingleSlot());
    EXPECT_EQ(m_area->GetCurrentSlot(), single);
    EXPECT_TRUE(single->IsShown());
    // Tab 1 stays selected although the slot of its document B is no longer the current one.
    EXPECT_EQ(Tabs()->GetSelection(), 1);
    EXPECT_EQ(Tabs()->GetTabCount(), 2);

    pmContainerWindow* fresh = m_area->GetOrCreateSlot(true);
    // The new slot goes after those of A and B, at index 2. It stays hidden and does not become
    // current until it is shown.
    EXPECT_EQ(m_area->IndexOfSlot(fresh), 2);
    EXPECT_FALSE(fresh->IsShown());
    EXPECT_EQ(m_area->GetCurrentSlot(), single);
    // Removing a slot that is not current leaves the current one in place and returns it.
    EXPECT_EQ(m_area->RemoveSlot(fresh), single);
    EXPECT_EQ(m_area->GetSlotCount(), 2);
    // The single slot is never destroyed.
    EXPECT_EQ(m_area->RemoveSlot(single), m_area->GetSlotAt(0));
    // Since the single slot was current this time, removing it makes slot 0 current. The window
    // itself is only hidden, so the pointer is still the same and can be used again.
    EXPECT_EQ(m_area->GetSingleSlot(), single);
    EXPECT_FALSE(single->IsShown());
}

}  // namespace
}  // namespace fwtest

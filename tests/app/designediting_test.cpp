// Editing a shown design through the project tree as the user does it:
// delete, drag and drop, paste; each is one step of the design's history,
// the canvas follows every step and its undo, and no live window outlives
// its element.
#include "designmodulefixture.h"

#include <wx/cmdproc.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "base/text/identifiers.h"
#include "editor/dialogview.h"
#include "editor/elementpropertyeditor.h"
#include "editor/eventhandlereditor.h"
#include "framework/workspace.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/proxy.h"

#include <vector>
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
// Edits a dialog design and compares its three forms after each step: the tree of elements, the
// project tree's documents and items, and the live windows on the canvas. SetUp puts a text
// control last in a sizer that already holds two elements, then shows the design so that live
// windows exist. The tests change the design through the manager, the tree's drag events, the
// property editor or the document itself. They count the steps added to the design's history, then
// undo and sometimes redo them. Element pointers stay in use across delete and undo, while live
// windows are fetched again because they may be replaced.
class DesignEditing : public fwtest::DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_design = AddDialogDesign();
        ASSERT_NE(m_text, nullptr);
        // A text control too: its live window carries a pushed design handler.
        m_edit = AddElement(m_sizer, wxT("wbTextCtrlProxy"));
        ASSERT_NE(m_edit, nullptr);
        // The new element's document gets its item in the project tree here; selecting and
        // dragging work on these items.
        m_manager->AddTreeItems(m_edit->GetOwnDocument(), m_sizer->GetOwnDocument()->GetTreeItem(),
                                m_text->GetOwnDocument()->GetTreeItem());
        // The live windows are needed by all the tests, so the design has to be shown before the
        // one below is checked.
        ASSERT_TRUE(m_manager->ShowDocument(m_design, m_frame->GetClientArea()));
        ASSERT_NE(m_edit->GetLiveWindow(), nullptr);
    }

    // The live windows under the dialog's live window, children first.
    static int CountLive(wxWindow* window, wxClassInfo* kind)
    {
        // The window itself counts as well as everything below it, and classes derived from the
        // kind count too.
        int count = window->IsKindOf(kind) ? 1 : 0;
        for (wxWindow* child : window->GetChildren())
            count += CountLive(child, kind);
        return count;
    }
    int LiveTextControls() const
    {
        wxWindow* dialog = m_design->GetElement()->GetLiveWindow();
        // Without a live dialog the result is -1, which can't be mistaken for the 0 expected after
        // a delete.
        return dialog ? CountLive(dialog, wxCLASSINFO(wxTextCtrl)) : -1;
    }
    wxCommandProcessor* History() const { return m_design->GetHistory(); }
    // The live windows of the sizer's children, in the live sizer's order.
    std::vector<wxWindow*> LiveOrder() const
    {
        std::vector<wxWindow*> windows;
        // A design without a live sizer gives an empty list. An item that holds no window gives a
        // null entry.
        if (wxSizer* sizer = m_sizer->GetLiveSizer())
            for (wxSizerItem* item : sizer->GetChildren())
                windows.push_back(item->GetWindow());
        return windows;
    }
    std::vector<wxWindow*> ElementOrder() const
    {
        // The same list as LiveOrder, taken from the elements instead. When the two are equal, the
        // canvas shows the same windows in the same order as the model.
        std::vector<wxWindow*> windows;
        for (wbProxy* child : m_sizer->GetChildren())
            windows.push_back(child->GetLiveWindow());
        return windows;
    }
    // A drag of one item onto another in the project tree, as the tree
    // sends it; with Ctrl held the dragged one goes before the target.
    void Drag(pmDocument* dragged, pmDocument* target)
    {
        auto* tree = wxDynamicCast(m_manager->GetOpenProjects().GetProjectTree(), pmTreeCtrl);
        // A failed assertion in this helper leaves only the helper, not the test. The caller
        // notices through its own check of the step count.
        ASSERT_NE(tree, nullptr);
        // Positions are only meaningful for rows on screen, so the frame is shown, the branches
        // opened and the target scrolled into view first.
        m_frame->Show();
        tree->ExpandAll();
        tree->EnsureVisible(target->GetTreeItem());
        // The tree places its rows when it paints.
        fwtest::RunEventsUntil(
            [tree, target] {
                // Waits until the row's rectangle and the hit test agree on the target, for at
                // most 3 seconds. The result isn't used; the rectangle is asserted again below.
                wxRect row;
                int flags = 0;
                return tree->GetBoundingRect(target->GetTreeItem(), row, true) &&
                       tree->HitTest(row.GetPosition() + wxSize(2, 2), flags) == target->GetTreeItem();
            },
            3000);
        wxTreeEvent begin(wxEVT_TREE_BEGIN_DRAG, tree, dragged->GetTreeItem());
        // A new event counts as allowed. Vetoing it first means that it is allowed afterwards only
        // if the tree's handler accepted the drag.
        begin.Veto();
        tree->ProcessWindowEvent(begin);
        ASSERT_TRUE(begin.IsAllowed());
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(target->GetTreeItem(), rect, true));
        // The label's start: a deep item's centre may lie beyond the pane.
        const wxPoint drop(rect.x + 4, rect.y + rect.height / 2);
        // Ctrl is set on this event alone. The end event carries just the item and the point, so
        // the motion has to be sent before it.
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetEventObject(tree);
        motion.SetPosition(drop);
        motion.SetControlDown(true);
        tree->ProcessWindowEvent(motion);
        wxTreeEvent end(wxEVT_TREE_END_DRAG, tree, target->GetTreeItem());
        end.SetPoint(drop);
        tree->ProcessWindowEvent(end);
    }

    wbDialogDocument* m_design = nullptr;
    // Third child of the sizer, at index 2, after m_choice and m_text.
    wbProxy* m_edit = nullptr;
};

TEST_F(DesignEditing, DeleteInTheTreeIsOneStepThatTakesTheLiveWindowAndUndoBringsBoth)
{
    // An edit before the delete, which must survive its undo.
    ASSERT_TRUE(ChangeElementPropertyValue(m_text, wxT("Label"), wxVariant(wxT("Before"))));
    // Counted after the label change, so the delete must add exactly one step.
    const size_t steps = History()->GetCommands().GetCount();
    // A weak reference turns null when the window is destroyed; a plain pointer would be left
    // dangling and could not be tested.
    wxWeakRef<wxWindow> live = m_edit->GetLiveWindow();
    ASSERT_EQ(LiveTextControls(), 1);

    Select(m_edit->GetOwnDocument());
    // Answers yes to the question whether to delete.
    fwtest::ScriptedAnswerer yes({}, wxYES);
    ASSERT_TRUE(m_manager->DeleteSelection());
    EXPECT_EQ(History()->GetCommands().GetCount(), steps + 1);
    EXPECT_EQ(LastStep(m_design), wxT("Delete"));
    EXPECT_EQ(m_sizer->GetChildIndex(m_edit), -1);
    EXPECT_EQ(live.get(), nullptr) << "the deleted control stays on the canvas";
    EXPECT_EQ(LiveTextControls(), 0);

    ASSERT_TRUE(History()->Undo());
    // Back at its old place, the last of three, and as the same element object.
    EXPECT_EQ(m_sizer->GetChildIndex(m_edit), 2);
    // One undo takes back the delete only; the label set before it stays.
    EXPECT_EQ(m_text->GetPropertyString(wxT("Label")), wxT("Before"));
    EXPECT_NE(m_edit->GetLiveWindow(), nullptr);
    EXPECT_EQ(LiveTextControls(), 1);
    ASSERT_TRUE(m_edit->GetOwnDocument());
    EXPECT_TRUE(m_edit->GetOwnDocument()->GetTreeItem().IsOk());

    // Redo, then close: no window of a deleted element is left to complain.
    ASSERT_TRUE(History()->Redo());
    EXPECT_EQ(LiveTextControls(), 0);
    m_manager->CloseAllViews();
}

TEST_F(DesignEditing, ADragInTheTreeIsOneMoveStepAndUndoPutsBackElementAndWindow)
{
    const size_t steps = History()->GetCommands().GetCount();
    // The target is the first child and the drop goes before it, so the element moves from index 2
    // to 0.
    Drag(m_edit->GetOwnDocument(), m_choice->GetOwnDocument());
    EXPECT_EQ(History()->GetCommands().GetCount(), steps + 1);
    EXPECT_EQ(m_sizer->GetChildIndex(m_edit), 0);
    EXPECT_EQ(LiveTextControls(), 1);
    EXPECT_EQ(LiveOrder(), ElementOrder());
    // The documents' tree has to agree with the elements' tree, also when the parent stays the
    // same.
    EXPECT_EQ(m_edit->GetOwnDocument()->GetParent(), m_sizer->GetOwnDocument());

    ASSERT_TRUE(History()->Undo());
    EXPECT_EQ(m_sizer->GetChildIndex(m_edit), 2);
    // Still three children: the undo moves the element back and leaves no second one at the place
    // it was dropped.
    EXPECT_EQ(m_sizer->GetChildCount(), 3u);
    ASSERT_NE(m_edit->GetLiveWindow(), nullptr);
    EXPECT_EQ(LiveTextControls(), 1);
    EXPECT_EQ(LiveOrder(), ElementOrder());
    ASSERT_TRUE(History()->Redo());
    EXPECT_EQ(m_sizer->GetChildIndex(m_edit), 0);
    EXPECT_EQ(LiveTextControls(), 1);
    m_manager->CloseAllViews();
}

TEST_F(DesignEditing, CopyAndPasteIsOneStepAndItsUndoTakesTheCopysWindow)
{
    Select(m_edit->GetOwnDocument());
    ASSERT_TRUE(m_manager->CopySelection());
    // Counted after the copy, so only the paste can account for the added step.
    const size_t steps = History()->GetCommands().GetCount();
    Select(m_choice->GetOwnDocument());
    ASSERT_TRUE(m_manager->PasteBeforeSelection());
    EXPECT_EQ(History()->GetCommands().GetCount(), steps + 1);
    EXPECT_EQ(m_sizer->GetChildCount(), 4u);
    // The original and its copy each have a live text control.
    EXPECT_EQ(LiveTextControls(), 2);
    EXPECT_EQ(LiveOrder(), ElementOrder());
    ASSERT_TRUE(History()->Undo());
    EXPECT_EQ(m_sizer->GetChildCount(), 3u);
    EXPECT_EQ(LiveTextControls(), 1);
    EXPECT_EQ(LiveOrder(), ElementOrder());
    m_manager->CloseAllViews();
}

TEST_F(DesignEditing, ANewIdNameShowsAtOnceInEveryViewAndItsUndoToo)
{
    auto* view = wxDynamicCast(m_design->GetView(), wbDialogView);
    ASSERT_NE(view, nullptr);
    pmDocument* document = m_edit->GetOwnDocument();
    // Selecting the document is what loads the element into both the property editor and the event
    // handler page, as the assertions below confirm.
    view->SelectDocument(document);
    wbPropertyEditor* editor = view->GetPropertyEditor();
    wbEventHandlerEditor* handlers = view->GetEventHandlersPage();
    ASSERT_EQ(editor->GetElement(), m_edit);
    ASSERT_EQ(handlers->GetDocument(), document);
    auto* function = wxDynamicCast(handlers->FindWindow(wbEventHandlerEditor::ID_FUNCTION_NAME), wxTextCtrl);
    ASSERT_NE(function, nullptr);
    wxTreeCtrl* tree = m_manager->GetOpenProjects().GetProjectTree();
    const wxString before = m_edit->GetPropertyString(wxT("Id name"));
    // The handler's function name contains a part derived from the id name: ID_NAME_FIELD, used
    // below, gives NameField. This is the part that must return after the undo.
    const wxString beforePart = IdentifierToClassName(before);
    ASSERT_NE(function->GetValue().Find(beforePart), wxNOT_FOUND) << function->GetValue();

    wbProperty* idName = m_edit->GetProperties().FindProperty(wxT("Id name"));
    ASSERT_TRUE(editor->ApplyPropertyChange(m_edit, idName, wxVariant(wxT("ID_NAME_FIELD"))));
    EXPECT_NE(editor->GetTitleCtrl()->GetValue().Find(wxT("ID_NAME_FIELD")), wxNOT_FOUND)
        << editor->GetTitleCtrl()->GetValue();
    EXPECT_NE(tree->GetItemText(document->GetTreeItem()).Find(wxT("ID_NAME_FIELD")), wxNOT_FOUND)
        << tree->GetItemText(document->GetTreeItem());
    EXPECT_NE(function->GetValue().Find(wxT("NameField")), wxNOT_FOUND) << function->GetValue();

    // Edit > Undo, as the view takes it.
    wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
    // The undo goes in as a menu command to the view, not as a direct call on the history, so the
    // view's own handling is tested too.
    ASSERT_TRUE(view->ProcessEvent(undo));
    EXPECT_EQ(m_edit->GetPropertyString(wxT("Id name")), before);
    EXPECT_EQ(editor->GetTitleCtrl()->GetValue().Find(wxT("ID_NAME_FIELD")), wxNOT_FOUND)
        << editor->GetTitleCtrl()->GetValue();
    EXPECT_EQ(tree->GetItemText(document->GetTreeItem()).Find(wxT("ID_NAME_FIELD")), wxNOT_FOUND)
        << tree->GetItemText(document->GetTreeItem());
    EXPECT_NE(function->GetValue().Find(beforePart), wxNOT_FOUND) << function->GetValue();
    m_manager->CloseAllViews();
}

TEST_F(DesignEditing, ASizerAddedOnTheDialogGoesIntoItsSizerNotBesideIt)
{
    wxWindow* dialog = m_design->GetElement()->GetLiveWindow();
    ASSERT_NE(dialog, nullptr);
    // Kept to show later that the dialog still has the very same sizer. A window has only one, and
    // setting another would replace it.
    wxSizer* layout = dialog->GetSizer();
    ASSERT_NE(layout, nullptr);
    wbProxy* second = wbCreateElement(wxT("wbBoxSizerProxy"));
    ASSERT_NE(second, nullptr);
    second->InitialiseElement(m_design->GetElement());
    // The design itself is named as the parent, yet the insertion must succeed and put the new
    // sizer inside the existing one.
    ASSERT_TRUE(m_design->InsertElement(m_design, second, nullptr));
    EXPECT_EQ(m_design->GetElement()->GetChildCount(), 1u);
    EXPECT_EQ(second->GetParent(), m_sizer);
    EXPECT_EQ(dialog->GetSizer(), layout);
    ASSERT_TRUE(History()->Undo());
    EXPECT_EQ(m_sizer->GetChildCount(), 3u);
    // Compared with the element's live sizer and not with the pointer kept above, since the undo
    // may build the windows anew.
    EXPECT_EQ(m_design->GetElement()->GetLiveWindow()->GetSizer(), m_sizer->GetLiveSizer());
    // Rules out that the comparison above held only because both were null.
    EXPECT_NE(m_sizer->GetLiveSizer(), nullptr);

    // Nor does a sizer dragged onto the dialog land beside the first.
    Select(m_sizer->GetOwnDocument());
    ASSERT_TRUE(m_manager->CopySelection());
    // The copied sizer on the clipboard stands in for a dragged one; the dialog already has its
    // sizer and must refuse it.
    EXPECT_FALSE(m_manager->GetDocumentOperations().GetClipboardDocument()->CanMoveTo(m_design, nullptr));
    m_manager->CloseAllViews();
}
}  // namespace

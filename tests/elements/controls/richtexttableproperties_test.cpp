// A table in the live control of a rich-text element is edited in the
// program's own table properties dialog, as one undoable step.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>

#include "controlfixture.h"
#include "elements/controls/richtextctrlproxy.h"
#include "support/uisupport.h"
#include "widgets/richtexttablepropertiesdialog.h"

namespace
{
// Drives a live wxRichTextCtrl the way a user would: a table is written into it, the context menu
// is built over the first cell, and the table's properties command is picked out and sent. The
// command opens a modal dialog, so an answerer set up beforehand plays the user's clicks inside
// the dialog's own loop. The undo history, emptied at the start, then shows whether the edit
// became a single step.
class RichTextTablePropertiesTest : public ControlInDialogTest<wbRichTextCtrlProxy>
{
protected:
    RichTextTablePropertiesTest() : ControlInDialogTest(wxT("wbRichTextCtrlProxy"), wxT("itemRichTextCtrl3")) {}
};
}  // namespace

TEST_F(RichTextTablePropertiesTest, TheTablesPropertiesCommandOpensTheProgramsDialogAsOneUndoStep)
{
    m_services.m_frame->Show();
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    auto* rich = wxDynamicCast(m_control->GetLiveWindow(), wxRichTextCtrl);
    ASSERT_NE(rich, nullptr);
    rich->GetParent()->SetSize(400, 300);
    rich->SetSize(380, 280);
    rich->WriteTable(2, 2);
    // Anything recorded while making the table would keep CanUndo true after the one Undo at the
    // end.
    rich->GetCommandProcessor()->ClearCommands();
    rich->LayoutContent();
    // The design surface shows the dialog's panel once its document is open.
    rich->GetParent()->Show();
    ASSERT_TRUE(fwtest::RunEventsUntil([&] { return rich->IsShownOnScreen(); }, 5000));

    // The context menu a right-click on the first cell brings up.
    wxRichTextTable* table = nullptr;
    // The buffer's children are paragraphs and a table sits inside one, so the search goes two
    // levels deep and stops at the first table.
    for (wxRichTextObjectList::compatibility_iterator node = rich->GetBuffer().GetChildren().GetFirst();
         node && !table; node = node->GetNext())
        for (wxRichTextObjectList::compatibility_iterator child =
                 static_cast<wxRichTextCompositeObject*>(node->GetData())->GetChildren().GetFirst();
             child && !table; child = child->GetNext())
            table = wxDynamicCast(child->GetData(), wxRichTextTable);
    ASSERT_NE(table, nullptr);
    wxRichTextCell* cell = table->GetCell(0, 0);
    cell->Clear();
    cell->AddParagraph(wxT("Price"));
    // The cell was filled directly, so the layout must be redone before its position is read.
    rich->GetBuffer().Invalidate(wxRICHTEXT_ALL);
    rich->LayoutContent();
    const wxPoint inCell = rich->GetPhysicalPoint(cell->GetAbsolutePosition() + wxPoint(4, 4));
    wxMenu menu;
    ASSERT_GT(rich->PrepareContextMenu(&menu, rich->ClientToScreen(inCell), true), 0);
    int command = wxNOT_FOUND;
    const wxRichTextContextMenuPropertiesInfo& info = rich->GetContextMenuPropertiesInfo();
    // Other objects under the point can have commands too, so the table is found by pointer; index
    // 1 would give wxID_RICHTEXT_PROPERTIES1 + 1.
    for (int i = 0; i < info.GetCount(); ++i)
        if (info.GetObject(i) == table)
            command = wxID_RICHTEXT_PROPERTIES1 + i;
    ASSERT_NE(command, wxNOT_FOUND);
    ASSERT_NE(menu.FindItem(command), nullptr);

    wxString caption;
    int id = 0;
    fwtest::ModalDialogAnswerer answerer([&](wxDialog* shown) {
        caption = shown->GetTitle();
        id = shown->GetId();
        // An unexpected dialog is cancelled, so the test fails on the checks below instead of
        // hanging.
        if (!wxDynamicCast(shown, wxRichTextTablePropertiesDialog))
            return int(wxID_CANCEL);
        // The dialog shows for real; the user unticks "Wrap text" on the
        // Spacing tab and presses OK.
        fwtest::PlayInModalLoop(shown, {[shown] { wxDynamicCast(shown->FindWindow(11536), wxCheckBox)->SetValue(false); },
                                        [shown] { fwtest::PostButtonClick(shown, wxID_OK); }});
        return int(wxID_NONE);
    });
    fwtest::SendMenuCommand(rich, command);
    EXPECT_EQ(answerer.Count(), 1);
    EXPECT_EQ(id, ID_RICHTEXTTABLEPROPERTIESDIALOG);
    EXPECT_EQ(caption, wxT("Table Properties"));
    ASSERT_TRUE(rich->CanUndo());
    EXPECT_EQ(rich->GetCommandProcessor()->GetCurrentCommand()->GetName(), wxT("Change Table Properties"));
    rich->Undo();
    EXPECT_FALSE(rich->CanUndo());
    EXPECT_TRUE(rich->CanRedo());
}

// The window switcher: its columns, its keys and its answer.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/uisupport.h"
#include "widgets/switcherdialog.h"

using namespace fwtest;

namespace
{
// Key events are built by hand and pushed through the window's handler, so a key's effect is
// complete when Key returns. Switch plays such keys on the list of a modal switcher and reports
// the answer in an Outcome, while the layout and description tests send them to a list or dialog
// that is never run modally. Grouped supplies the usual items, with headings that take up an index
// without being selectable. Control counts as held unless the caller says otherwise, and letting
// it go is what accepts the choice.
void Key(wxWindow* window, wxEventType type, int code, bool shift = false, bool control = true)
{
    wxKeyEvent event(type);
    event.m_keyCode = code;
    event.m_shiftDown = shift;
    event.m_controlDown = control;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

void Press(wxWindow* window, int code, bool shift = false)
{
    // The pair leaves no key half pressed between steps. Control itself is sent with Key, since
    // its press and release are separate moments.
    Key(window, wxEVT_KEY_DOWN, code, shift);
    Key(window, wxEVT_KEY_UP, code, shift);
}

// Two groups: "A" with a1, a2; "B" with b1, b2, b3.
wxSwitcherItems Grouped()
{
    // Headings are counted in the flat index: A is 0, a1 and a2 are 1 and 2, B is 3, and b1 to b3
    // are 4 to 6. The expected selections in the tests use these numbers.
    wxSwitcherItems items;
    items.AddGroup(wxT("A"), wxT("a"));
    items.AddItem(wxT("a1"), wxT("a1"));
    // The one item with a description, so that pages with and without that paragraph can both be
    // checked.
    items.AddItem(wxT("a2"), wxT("a2")).SetDescription(wxT("Second of A"));
    items.AddGroup(wxT("B"), wxT("b"));
    items.AddItem(wxT("b1"), wxT("b1"));
    items.AddItem(wxT("b2"), wxT("b2"));
    items.AddItem(wxT("b3"), wxT("b3"));
    return items;
}

struct Outcome
{
    int result = 0;
    // Neither an index nor the -1 that stands for no item, so an outcome that was never filled in
    // can be told apart.
    int selected = -2;
};

// Opens the switcher modally and plays the keys on its list. The display
// is shared with other test programs: when one of their windows takes the
// activation, the switcher closes as it should before all keys are played,
// and the run is tried again.
Outcome Switch(const wxSwitcherItems& items, const std::vector<std::function<void(wxWindow*)>>& keys)
{
    Outcome run;
    // After the fifth attempt the last outcome is returned even if it is incomplete, and the
    // caller's expectations then report it.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        // Each attempt needs a fresh dialog, because the selection may already have moved in the
        // previous one. The list pointer and the steps are good for this attempt alone.
        wxSwitcherDialog dialog(items, nullptr);
        wxWindow* list = dialog.GetListCtrl();
        size_t played = 0;
        std::vector<std::function<void()>> steps;
        for (const auto& key : keys)
            steps.push_back([key, list, &played] {
                key(list);
                // Counted after the key was handled, so the key that ends the modal loop is
                // included. The counter is captured by reference and has to outlive the steps.
                ++played;
            });
        // The steps are handed over first because ShowModal does not return until the dialog is
        // closed.
        PlayInModalLoop(&dialog, steps);
        run.result = dialog.ShowModal();
        // Read while the dialog still exists; it is destroyed at the end of this pass.
        run.selected = dialog.GetSelectedItem();
        if (played == keys.size())
            break;
    }
    return run;
}
}  // namespace

TEST(Switcher, ColumnsTakeElevenRowsAndRightGoesToTheSameRowOrAbove)
{
    TestFrame frame;
    wxSwitcherItems items;
    for (int i = 0; i < 25; ++i)
        items.AddItem(wxString::Format(wxT("Item %d"), i), wxString::Format(wxT("item%d"), i));
    // The frame owns the list as its child, so nothing here deletes it.
    auto* list = new wxMultiColumnListCtrl(frame.frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    list->SetItems(items);
    // Columns, rows and rectangles are read only after this layout step.
    list->RecalculateItems();
    // A reference to the list's own items, so selections made later by keys show through it.
    const wxSwitcherItems& laidOut = list->GetItems();
    // One counter per column. The 25 items split into indexes 0 to 10, 11 to 21 and 22 to 24.
    std::vector<int> perColumn(size_t(laidOut.GetColumnCount()));
    for (int i = 0; i < laidOut.GetItemCount(); ++i)
        ++perColumn[size_t(laidOut.GetItem(i).GetColPos())];
    EXPECT_EQ(perColumn, std::vector<int>({11, 11, 3}));
    // Item 24 lies in the last column, so its right edge sets the width the list asks for.
    EXPECT_EQ(list->GetBestSize().x, laidOut.GetItem(24).GetRect().GetRight() + 4);

    // Row 7 of the second column, then Right.
    list->GetItems().SetSelection(11 + 7);
    // Checked first, as the next expectations depend on the starting row.
    ASSERT_EQ(laidOut.GetItem(18).GetRowPos(), 7);
    // The third column has just rows 0 to 2, so row 7 falls back to its last one: 22 + 2 = 24.
    Key(list, wxEVT_KEY_DOWN, WXK_RIGHT);
    EXPECT_EQ(laidOut.GetSelection(), 24);
    // Right from the last column goes round to the first.
    Key(list, wxEVT_KEY_DOWN, WXK_RIGHT);
    // The move starts from row 2, where the selection now is. The earlier row 7 is not remembered.
    EXPECT_EQ(laidOut.GetSelection(), 2);
}

TEST(Switcher, AHeadingNeverEndsAColumnAndABreakStartsOne)
{
    TestFrame frame;
    wxSwitcherItems items;
    // With three rows, x1 to x3 fill the first column exactly and the heading opens the second.
    items.SetRowCount(3);
    for (const wxChar* title : {wxT("x1"), wxT("x2"), wxT("x3")})
        items.AddItem(title, title);
    items.AddGroup(wxT("Group"), wxT("group"));
    items.AddItem(wxT("y1"), wxT("y1"));
    // Row 2 of the second column is still free, so without the break y2 would be placed at column
    // 1, row 2.
    items.AddItem(wxT("y2"), wxT("y2")).BreakColumn();
    auto* list = new wxMultiColumnListCtrl(frame.frame, wxID_ANY);
    list->SetItems(items);
    list->RecalculateItems();
    const wxSwitcherItems& laidOut = list->GetItems();
    // Column first, then row, as in the expected pairs below.
    auto at = [&](int i) { return std::make_pair(laidOut.GetItem(i).GetColPos(), laidOut.GetItem(i).GetRowPos()); };
    EXPECT_EQ(at(2), std::make_pair(0, 2));
    EXPECT_EQ(at(3), std::make_pair(1, 0));
    EXPECT_EQ(at(4), std::make_pair(1, 1));
    EXPECT_EQ(at(5), std::make_pair(2, 0));
    EXPECT_EQ(laidOut.GetColumnCount(), 3);
}

TEST(Switcher, ControlTabTabTabThenReleasePicksTheFourthItemPastHeadings)
{
    // The selection starts on a1, index 1. The tabs take it to 2, then past the heading at 3 to 4,
    // then to 5. The release of Control carries a cleared control flag.
    const Outcome run = Switch(Grouped(), {
                                          [](wxWindow* list) { Key(list, wxEVT_KEY_DOWN, WXK_CONTROL); },
                                          [](wxWindow* list) { Press(list, WXK_TAB); },
                                          [](wxWindow* list) { Press(list, WXK_TAB); },
                                          [](wxWindow* list) { Press(list, WXK_TAB); },
                                          [](wxWindow* list) { Key(list, wxEVT_KEY_UP, WXK_CONTROL, false, false); },
                                      });
    EXPECT_EQ(run.result, wxID_OK);
    EXPECT_EQ(run.selected, 5);  // a1, a2, b1, b2
}

TEST(Switcher, ShiftTabOnTheFirstWrapsToTheLastAndEscapeCancels)
{
    // Going back from index 1 meets the heading at 0, which cannot be selected, so the selection
    // goes round to b3 at 6.
    Outcome run = Switch(Grouped(), {
                                    [](wxWindow* list) { Press(list, WXK_TAB, true); },
                                    [](wxWindow* list) { Key(list, wxEVT_KEY_UP, WXK_CONTROL, false, false); },
                                });
    EXPECT_EQ(run.result, wxID_OK);
    EXPECT_EQ(run.selected, 6);

    // Down has already moved the selection when Escape arrives, yet the answer is -1 and not the
    // item reached.
    run = Switch(Grouped(), {[](wxWindow* list) { Press(list, WXK_DOWN); },
                             [](wxWindow* list) { Press(list, WXK_ESCAPE); }});
    EXPECT_EQ(run.result, wxID_CANCEL);
    EXPECT_EQ(run.selected, -1);
}

TEST(Switcher, TheDescriptionFollowsTheSelectionAsText)
{
    wxSwitcherItems items = Grouped();
    // Title and description contain characters with a meaning in HTML, which must reach the page
    // escaped.
    items.GetItem(1).SetTitle(wxT("<i>a&1</i>")).SetDescription(wxT("x < y"));
    // The blue part is below 16, so the page's colour text needs a leading zero: 0C.
    items.SetBackgroundColour(wxColour(0x12, 0xAB, 0x0C));
    // The dialog is never shown. The page is ready after construction and follows keys sent
    // straight to the list.
    wxSwitcherDialog dialog(items, nullptr);
    EXPECT_EQ(dialog.GetSelectedItem(), 1);
    EXPECT_EQ(dialog.GetDescriptionPage(),
              wxT("<body bgcolor=\"#12AB0C\"><b>&lt;i&gt;a&amp;1&lt;/i&gt;</b><p>x &lt; y</body>"));
    Key(dialog.GetListCtrl(), wxEVT_KEY_DOWN, WXK_DOWN);
    EXPECT_EQ(dialog.GetDescriptionPage(), wxT("<body bgcolor=\"#12AB0C\"><b>a2</b><p>Second of A</body>"));
    // End goes to b3, which has no description, so the page has no paragraph after the title.
    Key(dialog.GetListCtrl(), wxEVT_KEY_DOWN, WXK_END);
    EXPECT_EQ(dialog.GetDescriptionPage(), wxT("<body bgcolor=\"#12AB0C\"><b>b3</b></body>"));
}

TEST(Switcher, NothingSelectableAnswersNoItem)
{
    wxSwitcherDialog empty{wxSwitcherItems(), nullptr};
    EXPECT_EQ(empty.GetSelectedItem(), -1);

    // Two entries but no item: a heading must not be chosen merely because nothing else exists.
    wxSwitcherItems headings;
    headings.AddGroup(wxT("A"), wxT("a"));
    headings.AddGroup(wxT("B"), wxT("b"));
    wxSwitcherDialog onlyHeadings(headings, nullptr);
    EXPECT_EQ(onlyHeadings.GetSelectedItem(), -1);
}

// Items by command id, and the item whose window holds the focus: a window
// inside a frame before the frame itself.
TEST(Switcher, ItemsByIdAndByTheFocusedWindow)
{
    TestFrame frame;
    auto* field = new wxTextCtrl(frame.frame, wxID_ANY);
    wxSwitcherItems items;
    items.AddItem(wxT("Frame"), wxT("frame")).SetId(11).SetWindow(frame.frame);
    items.AddItem(wxT("Field"), wxT("field")).SetId(12).SetWindow(field);
    items.AddItem(wxT("Other"), wxT("other")).SetId(12);
    // Two items share id 12, and the lower index wins.
    EXPECT_EQ(items.FindItemById(12), 1);
    EXPECT_EQ(items.FindItemById(99), -1);

    frame.frame->Show();
    field->SetFocus();
    // Focus arrives through the event loop and depends on the display, so the test waits for it
    // and is skipped if it never comes.
    if (!RunEventsUntil([&] { return wxWindow::FindFocus() == field; }, 5000))
        GTEST_SKIP() << "the field never took the focus";
    // Index 0 holds the frame around the field, but the item for the focused window itself is
    // preferred despite coming later.
    EXPECT_EQ(items.GetIndexForFocus(), 1);
    wxSwitcherItems frameOnly;
    frameOnly.AddItem(wxT("Frame"), wxT("frame")).SetWindow(frame.frame);
    EXPECT_EQ(frameOnly.GetIndexForFocus(), 0) << "the focused field's frame";
    EXPECT_EQ(wxSwitcherItems().GetIndexForFocus(), -1);
}

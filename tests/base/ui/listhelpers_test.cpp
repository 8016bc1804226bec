/*
 * Checks the list control, notebook and system version helpers against real controls and a fake
 * version query. The control tests build their windows inside a TestFrame and compare the helpers'
 * answers with state read back from the controls. The version test swaps the function that
 * GetOsVersionCached asks and counts the calls in g_queries, so it has to put the previous
 * function back at the end.
 */
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/panel.h>

#include "base/ui/listhelpers.h"
#include "support/uisupport.h"

namespace
{
// The widths 100, 50 and 80 put the right edges of the columns at 100, 150 and 230. The cases in
// ColumnAtPosition depend on these numbers.
wxListCtrl* MakeList(wxWindow* parent, int items)
{
    auto* list = new wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(300, 200), wxLC_REPORT);
    list->AppendColumn("A", wxLIST_FORMAT_LEFT, 100);
    list->AppendColumn("B", wxLIST_FORMAT_LEFT, 50);
    list->AppendColumn("C", wxLIST_FORMAT_LEFT, 80);
    for (int i = 0; i < items; ++i)
        list->InsertItem(i, wxString::Format("item %d", i));
    return list;
}

// Walks the items by index, so the result is in ascending order whatever the order of selecting
// was.
std::vector<long> Selected(wxListCtrl* list)
{
    std::vector<long> selected;
    for (long i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItemState(i, wxLIST_STATE_SELECTED))
            selected.push_back(i);
    return selected;
}

// Shared by both fake queries; a test sets it to 0 before each stretch it counts.
int g_queries = 0;
int FakeQuery(int* major, int* minor, int*)
{
    ++g_queries;
    *major = 6;
    *minor = 1;
    return 8;
}

// Leaves the outputs untouched, so the -1 values the test sees afterwards are set by
// GetOsVersionCached itself.
int RefusingQuery(int*, int*, int*)
{
    ++g_queries;
    return 0;
}
}  // namespace

TEST(ListHelpers, SelectItemClearsOthersOrAddsToTheSelection)
{
    fwtest::TestFrame f;
    wxListCtrl* list = MakeList(f.frame, 6);
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->SetItemState(4, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->SetItemState(3, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);

    SelectListCtrlItem(list, 4, true);
    EXPECT_EQ(std::vector<long>({4}), Selected(list));
    EXPECT_TRUE(list->GetItemState(3, wxLIST_STATE_FOCUSED)) << "focus is left alone";

    SelectListCtrlItem(list, 2, false);
    EXPECT_EQ(std::vector<long>({2, 4}), Selected(list));
    // With items 2 and 4 selected, the lowest index is the one reported.
    EXPECT_EQ(2, GetListCtrlSelection(list));

    // An item beyond the list still clears the others and selects nothing.
    SelectListCtrlItem(list, 6, true);
    EXPECT_TRUE(Selected(list).empty());
    EXPECT_EQ(-1, GetListCtrlSelection(list));
}

TEST(ListHelpers, ColumnAtPosition)
{
    fwtest::TestFrame f;
    wxListCtrl* list = MakeList(f.frame, 0);
    // A right edge belongs to its column: 100 is column 0, 101 is column 1. Beyond the last edge,
    // left of 0 or without columns the answer is 0. A count of 2 ends the search at 150, so 200
    // gives 0 although column 2 lies there.
    const struct
    {
        int count, x, column;
    } cases[] = {{3, 100, 0}, {3, 101, 1}, {3, 230, 2}, {3, 231, 0}, {3, -5, 0},
                 {3, 0, 0},   {2, 200, 0}, {0, 50, 0},  {-1, 50, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.column, GetListCtrlColumnAtPosition(list, c.count, c.x)) << c.count << " " << c.x;
}

TEST(ListHelpers, NotebookPageIndexComparesWindows)
{
    fwtest::TestFrame f;
    auto* book = new wxAuiNotebook(f.frame);
    auto* stranger = new wxPanel(f.frame);
    EXPECT_EQ(-1, GetAuiNotebookPageIndex(book, stranger));
    wxPanel* pages[3];
    for (int i = 0; i < 3; ++i)
    {
        pages[i] = new wxPanel(book);
        book->AddPage(pages[i], wxString::Format("page %d", i));
    }
    EXPECT_EQ(2, GetAuiNotebookPageIndex(book, pages[2]));
    EXPECT_EQ(0, GetAuiNotebookPageIndex(book, pages[0]));
    EXPECT_EQ(-1, GetAuiNotebookPageIndex(book, stranger));
}

TEST(ListHelpers, OsVersionIsAskedOnceWhileTheSystemAnswers)
{
    wbOsVersionQuery previous = SetOsVersionQuery(FakeQuery);
    g_queries = 0;
    // Null outputs are accepted, and this call still fills the cache: the next one gets 6 and 1
    // without a second query.
    EXPECT_EQ(8, GetOsVersionCached(nullptr, nullptr));
    int major = 0, minor = 0;
    EXPECT_EQ(8, GetOsVersionCached(&major, &minor));
    EXPECT_EQ(1, g_queries);
    EXPECT_EQ(6, major);
    EXPECT_EQ(1, minor);

    // Setting a query also discards the cached answer, or the next call would still return 8.
    SetOsVersionQuery(RefusingQuery);
    g_queries = 0;
    EXPECT_EQ(0, GetOsVersionCached(&major, &minor));
    EXPECT_EQ(-1, major);
    EXPECT_EQ(-1, minor);
    GetOsVersionCached(nullptr, nullptr);
    EXPECT_EQ(2, g_queries) << "a refusal is asked again";

    SetOsVersionQuery(previous);
    EXPECT_EQ(0, GetOsVersionCached(&major, &minor)) << "this system is no Windows";
    EXPECT_GT(major, 0);
}

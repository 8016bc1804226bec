// The book without a selector: its selection, the toolkit's page events, the
// selection following its page, names, layout and help.
#include <gtest/gtest.h>

#include "support/uisupport.h"
#include "widgets/externalbook.h"

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <vector>

using namespace fwtest;

namespace
{
// Keeps the values of one page event, because the event object itself is gone once its handler
// returns.
struct PageEvent
{
    bool changing;
    int selection;
    int oldSelection;

    // Lets a test compare the whole recorded list with an expected one, so order and number of
    // events are checked together.
    bool operator==(const PageEvent& other) const
    {
        return changing == other.changing && selection == other.selection &&
               oldSelection == other.oldSelection;
    }
};

// GoogleTest finds this function by its name and argument type. A failed comparison then prints
// text such as "changing(1, 0)" instead of raw bytes.
void PrintTo(const PageEvent& e, std::ostream* os)
{
    *os << (e.changing ? "changing(" : "changed(") << e.selection << ", " << e.oldSelection
        << ")";
}

// The window that holds the book and hears its page events, as an owner
// with the toolkit's notebook handlers would.
class Owner : public wxPanel
{
public:
    explicit Owner(wxWindow* parent) : wxPanel(parent) {}

    std::vector<PageEvent> events;
    // While this is set, each changing event is refused.
    bool veto = false;

private:
    void OnChanging(wxNotebookEvent& event)
    {
        // The event is stored before the veto, so a refused change still leaves a trace.
        events.push_back({true, event.GetSelection(), event.GetOldSelection()});
        if (veto)
            event.Veto();
    }
    void OnChanged(wxNotebookEvent& event)
    {
        events.push_back({false, event.GetSelection(), event.GetOldSelection()});
    }

    wxDECLARE_EVENT_TABLE();
};

// Page events travel up from the book to its parent window. With wxID_ANY the owner hears them
// whatever the book's id is.
wxBEGIN_EVENT_TABLE(Owner, wxPanel)
    EVT_NOTEBOOK_PAGE_CHANGING(wxID_ANY, Owner::OnChanging)
    EVT_NOTEBOOK_PAGE_CHANGED(wxID_ANY, Owner::OnChanged)
wxEND_EVENT_TABLE()

class ExternalBookTest : public ::testing::Test
{
protected:
    ExternalBookTest() : owner(new Owner(window.frame))
    {
        // The book is made in two steps, an empty object first and the window with Create, so each
        // test also depends on that way of building it.
        book = new wxExternalControllerBook;
        EXPECT_TRUE(book->Create(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxNO_BORDER));
    }

    // Pages named after the letters, added unselected.
    std::vector<wxWindow*> AddPages(const char* names)
    {
        // Makes one page for each letter: "abc" gives pages "a", "b" and "c" at 0, 1 and 2. The
        // pages are children of the book, which deletes them unless they are removed first.
        std::vector<wxWindow*> pages;
        for (const char* name = names; *name; ++name)
        {
            pages.push_back(new wxPanel(book));
            EXPECT_TRUE(book->AddPage(pages.back(), wxString(*name)));
        }
        return pages;
    }

    using Events = std::vector<PageEvent>;
    static PageEvent Changing(int n, int old) { return {true, n, old}; }
    static PageEvent Changed(int n, int old) { return {false, n, old}; }

    // The frame has to be declared before the owner: members are built in this order, and the
    // owner needs the frame as its parent.
    TestFrame window;
    Owner* owner;
    wxExternalControllerBook* book;
};
}  // namespace

TEST_F(ExternalBookTest, SelectsOnlyWhenAskedWithEventsAndVetoes)
{
    // Adding pages without asking for a selection leaves the book at -1 with the pages hidden, and
    // the owner hears nothing.
    auto pages = AddPages("abc");
    EXPECT_EQ(book->GetSelection(), -1);
    EXPECT_EQ(book->GetCurrentPage(), nullptr);
    for (wxWindow* page : pages)
        EXPECT_FALSE(page->IsShown());
    EXPECT_TRUE(owner->events.empty());

    // The call returns the selection from before, which is -1 here. The owner hears the question
    // first and the news second, both with the new and the old index.
    EXPECT_EQ(book->SetSelection(0), -1);
    EXPECT_EQ(owner->events, (Events{Changing(0, -1), Changed(0, -1)}));
    EXPECT_TRUE(pages[0]->IsShown());
    EXPECT_EQ(book->GetCurrentPage(), pages[0]);

    // The selected index, or one past the pages, changes nothing.
    owner->events.clear();
    EXPECT_EQ(book->SetSelection(0), 0);
    // There are three pages, so 3 is one past the last. The answer is -1, and page 0 stays
    // selected.
    EXPECT_EQ(book->SetSelection(3), -1);
    EXPECT_TRUE(owner->events.empty());
    EXPECT_EQ(book->GetSelection(), 0);

    // A refusal stops after the first event: no changed event follows, and the page shown stays
    // the same.
    owner->veto = true;
    EXPECT_EQ(book->SetSelection(1), 0);
    EXPECT_EQ(owner->events, (Events{Changing(1, 0)}));
    EXPECT_EQ(book->GetSelection(), 0);
    EXPECT_TRUE(pages[0]->IsShown());
    EXPECT_FALSE(pages[1]->IsShown());

    // Switching without events passes the owner's veto by.
    owner->events.clear();
    // The veto is still set here, yet the switch goes through. The return value is again the old
    // selection, 0.
    EXPECT_EQ(book->ChangeSelection(1), 0);
    EXPECT_TRUE(owner->events.empty());
    EXPECT_EQ(book->GetSelection(), 1);
    EXPECT_FALSE(pages[0]->IsShown());
    EXPECT_TRUE(pages[1]->IsShown());

    // Stepping wraps around both ways.
    owner->veto = false;
    // With three pages the steps go from 1 back to 0, from 0 back to 2, and from 2 forward to 0.
    book->AdvanceSelection(false);
    EXPECT_EQ(book->GetSelection(), 0);
    book->AdvanceSelection(false);
    EXPECT_EQ(book->GetSelection(), 2);
    book->AdvanceSelection(true);
    EXPECT_EQ(book->GetSelection(), 0);

    // Selecting on insertion goes through the events too.
    owner->events.clear();
    // The new page becomes index 3 and is asked to be selected at once, so the owner gets the same
    // pair of events as from a direct call.
    EXPECT_TRUE(book->AddPage(new wxPanel(book), wxT("d"), true));
    EXPECT_EQ(owner->events, (Events{Changing(3, 0), Changed(3, 0)}));
    EXPECT_EQ(book->GetSelection(), 3);
}

TEST_F(ExternalBookTest, RemovingTheSelectedPageSelectsTheFirstWithEvents)
{
    auto pages = AddPages("abc");
    book->SetSelection(1);
    owner->events.clear();

    // The old index in the events is -1, not 1: the removed page no longer has an index when the
    // first page is selected.
    EXPECT_TRUE(book->RemovePage(1));
    EXPECT_EQ(owner->events, (Events{Changing(0, -1), Changed(0, -1)}));
    EXPECT_EQ(book->GetSelection(), 0);
    EXPECT_EQ(book->GetCurrentPage(), pages[0]);
    EXPECT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->FindPage(pages[1]), -1);
    delete pages[1];  // removed, not deleted

    // Page "c" is the last one left and moves to index 0, where it is selected. Deleting it too
    // brings the selection back to -1.
    EXPECT_TRUE(book->DeletePage(0));
    EXPECT_EQ(book->GetCurrentPage(), pages[2]);
    EXPECT_TRUE(book->DeletePage(0));
    EXPECT_EQ(book->GetSelection(), -1);
    EXPECT_EQ(book->GetCurrentPage(), nullptr);
    EXPECT_EQ(book->GetPageCount(), 0u);

    // Bad indices and null pages are refused by results alone.
    EXPECT_FALSE(book->DeletePage(0));
    EXPECT_FALSE(book->RemovePage(0));
    EXPECT_FALSE(book->InsertPage(0, nullptr, wxT("null")));
    // The book has no pages, so 1 is past the end. A refused page is not taken over by the book,
    // and the test deletes it itself.
    wxPanel* page = new wxPanel(book);
    EXPECT_FALSE(book->InsertPage(1, page, wxT("past")));
    EXPECT_EQ(book->GetPageCount(), 0u);
    delete page;

    AddPages("xy");
    book->SetSelection(1);
    EXPECT_TRUE(book->DeleteAllPages());
    EXPECT_EQ(book->GetSelection(), -1);
    EXPECT_EQ(book->GetPageCount(), 0u);
}

TEST_F(ExternalBookTest, TheSelectionStaysWithItsPage)
{
    // Each row changes the pages around a selection and names the page that must be selected
    // afterwards. With "c" at 2, inserting at 2 pushes it to 3 and removing 0 pulls it to 1, and
    // the selection has to follow both times. The last row removes the selected page itself, so
    // the first page takes over.
    const struct
    {
        int selected;   // index into "abcd"
        bool insert;    // insert page "x" at the index, else remove that page
        size_t index;
        const char* expected;  // name of the selected page after, "" for none
    } cases[] = {
        {2, true, 0, "c"},  {2, true, 2, "c"},  {2, true, 3, "c"},  {2, true, 4, "c"},
        {2, false, 0, "c"}, {2, false, 1, "c"}, {2, false, 3, "c"}, {3, false, 0, "d"},
        {3, false, 2, "d"}, {0, false, 3, "a"}, {3, false, 3, "a"},
    };
    for (const auto& c : cases)
    {
        // The same book is used for all rows, so it is emptied and filled again before each one.
        book->DeleteAllPages();
        AddPages("abcd");
        book->ChangeSelection(c.selected);
        // The setup may have sent events of its own, so the list is cleared just before the step
        // under test. Only the last row may put something in it again.
        owner->events.clear();
        const std::string what = (c.insert ? "insert at " : "remove ") + std::to_string(c.index) +
                                 " with " + std::to_string(c.selected) + " selected";
        if (c.insert)
            EXPECT_TRUE(book->InsertPage(c.index, new wxPanel(book), wxT("x"))) << what;
        else
            EXPECT_TRUE(book->DeletePage(c.index)) << what;

        const int selection = book->GetSelection();
        // These two checks stop the test when they fail, because the page text below is read with
        // this index.
        ASSERT_GE(selection, 0) << what;
        ASSERT_LT(selection, int(book->GetPageCount())) << what;
        EXPECT_EQ(book->GetPageText(selection), wxString(c.expected)) << what;
        EXPECT_TRUE(book->GetCurrentPage()->IsShown()) << what;
        // Only a change of the shown page is news to the owner.
        EXPECT_EQ(owner->events.empty(), c.selected != int(c.index) || c.insert) << what;
    }
}

TEST_F(ExternalBookTest, FindsPagesByExactNameAndWindow)
{
    auto pages = AddPages("ab");
    // The two names differ only in the case of one letter, so the lookup has to match exactly. A
    // third spelling finds nothing.
    book->SetPageText(0, wxT("controls"));
    book->SetPageText(1, wxT("Controls"));
    EXPECT_EQ(book->FindPageByName(wxT("controls")), 0);
    EXPECT_EQ(book->FindPageByName(wxT("Controls")), 1);
    EXPECT_EQ(book->FindPageByName(wxT("CONTROLS")), -1);
    EXPECT_EQ(book->FindPage(pages[1]), 1);
    // The book is a window but not one of its own pages, so it has no index.
    EXPECT_EQ(book->FindPage(book), -1);
    // There are no tabs to hit, so even a point inside the book gives -1.
    EXPECT_EQ(book->HitTest(wxPoint(5, 5)), -1);
}

TEST_F(ExternalBookTest, PagesFillTheClientAreaAndSetTheBestSize)
{
    EXPECT_EQ(book->GetBestSize(), wxSize(0, 0));

    // The widest page and the tallest page are different ones, so the best size takes its width
    // from the first and its height from the second: 120 by 90.
    const wxSize wants[] = {wxSize(120, 40), wxSize(60, 90)};
    for (const wxSize& size : wants)
    {
        wxPanel* page = new wxPanel(book);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // An empty spacer of this size gives the page a known minimum without any controls.
        sizer->Add(size.x, size.y);
        page->SetSizer(sizer);
        book->AddPage(page, wxT("page"));
    }
    // The selected page is the narrow one. The width of 120 can then only come from the hidden
    // page, so hidden pages count as well.
    book->SetSelection(1);
    EXPECT_EQ(book->GetBestSize(), wxSize(120, 90));

    book->SetSize(300, 220);
    // The size event is sent by hand so that the layout is done before the next line, without
    // waiting for the event loop.
    wxSizeEvent size(book->GetSize());
    size.SetEventObject(book);
    book->HandleWindowEvent(size);
    // The hidden page has to fill the client area too, not just the one shown.
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        EXPECT_EQ(book->GetPage(i)->GetRect(), wxRect(book->GetClientSize())) << i;
}

TEST_F(ExternalBookTest, HelpForTheBookGoesToTheCurrentPage)
{
    auto pages = AddPages("ab");
    book->SetSelection(1);
    int heard = 0;
    // The page must appear as the event's object, so the book has to send the request on in the
    // page's name, not its own.
    pages[1]->Bind(wxEVT_HELP, [&](wxHelpEvent& event) {
        ++heard;
        EXPECT_EQ(event.GetEventObject(), pages[1]);
    });

    // A request from the keyboard has no useful position, so the selected page, 1, is the one that
    // gets it.
    wxHelpEvent keyboard(wxEVT_HELP, book->GetId(), wxDefaultPosition,
                         wxHelpEvent::Origin_Keyboard);
    keyboard.SetEventObject(book);
    book->HandleWindowEvent(keyboard);
    EXPECT_EQ(heard, 1);

    // A help button asks for the page under the pointer: there is none.
    wxHelpEvent button(wxEVT_HELP, book->GetId(), wxPoint(30, 30),
                       wxHelpEvent::Origin_HelpButton);
    button.SetEventObject(book);
    // The count has to stay at 1: this request must not fall back to the selected page.
    book->HandleWindowEvent(button);
    EXPECT_EQ(heard, 1);
}

/*
 * Checks the functions that search a window tree, find and show notebook pages, replace label
 * fonts, keep rectangles on the display and read list cells. Each test builds its own tree under a
 * test frame with known parents, labels and ids, then compares what the function finds with the
 * pointers and indexes it kept. Searches that find nothing are covered too and give null, -1 or an
 * empty string. Tests that depend on what is visible show the frame first, because a control in a
 * hidden frame does not count as shown.
 */
#include <gtest/gtest.h>

#include "base/ui/windowtree.h"
#include "support/uisupport.h"

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>

TEST(WindowTree, AncestryAndEnclosingNotebooks)
{
    fwtest::TestFrame f(wxSize(500, 400));
    wxNotebook* notebook = new wxNotebook(f.frame, wxID_ANY);
    wxPanel* page = new wxPanel(notebook);
    notebook->AddPage(page, "Page");
    wxPanel* inner = new wxPanel(page);
    wxButton* button = new wxButton(inner, wxID_ANY, "Deep");
    wxPanel* outside = new wxPanel(f.frame);

    // The tree's root comes first and the window looked for second. A window belongs to its own
    // tree, and null belongs to none.
    EXPECT_TRUE(IsInWindowTree(f.frame, button));
    EXPECT_TRUE(IsInWindowTree(button, button));
    EXPECT_FALSE(IsInWindowTree(outside, button));
    EXPECT_FALSE(IsInWindowTree(f.frame, nullptr));

    EXPECT_EQ(FindParentNotebook(button), notebook);
    // The search begins with the window itself, so a notebook is its own answer and not the one
    // that might enclose it.
    EXPECT_EQ(FindParentNotebook(notebook), notebook);
    EXPECT_EQ(FindParentNotebook(outside), nullptr);
    EXPECT_EQ(FindParentNotebook(nullptr), nullptr);
    // A wxAuiNotebook is not a wxNotebook and needs its own search; the plain notebook above the
    // button must not be taken for one.
    EXPECT_EQ(FindParentAuiNotebook(button), nullptr);
}

TEST(WindowTree, PagesFoundByTextIdAndWindow)
{
    fwtest::TestFrame f(wxSize(500, 400));
    wxNotebook* notebook = new wxNotebook(f.frame, wxID_ANY);
    wxListbook* listbook = new wxListbook(f.frame, wxID_ANY);
    wxAuiNotebook* aui = new wxAuiNotebook(f.frame, wxID_ANY);

    // Both controls are cast to the common base class so that one loop can show the functions do
    // not depend on the kind of book.
    for (wxBookCtrlBase* book : {static_cast<wxBookCtrlBase*>(notebook),
                                 static_cast<wxBookCtrlBase*>(listbook)})
    {
        // A book without pages gives -1, so these checks have to run before the pages are added.
        EXPECT_EQ(FindBookPageByText(book, "General"), -1);
        EXPECT_EQ(FindBookPageById(book, 1234), -1);
        wxPanel* first = new wxPanel(book, 1234);
        wxPanel* second = new wxPanel(book, 1235);
        wxPanel* third = new wxPanel(book, 1236);
        book->AddPage(first, "General");
        book->AddPage(second, "Colours");
        book->AddPage(third, "Colours");
        EXPECT_EQ(FindBookPageByText(book, "Colours"), 1);   // the first of two
        EXPECT_EQ(FindBookPageByText(book, "colours"), -1);  // case counts
        // The last two pages share a label, so text alone reaches only index 1; the id still finds
        // the third page at index 2.
        EXPECT_EQ(FindBookPageById(book, 1236), 2);
        EXPECT_EQ(FindBookPage(book, second), 1);
        EXPECT_EQ(FindBookPage(book, f.frame), -1);
    }

    EXPECT_EQ(FindAuiNotebookPageByText(aui, "Output"), -1);
    aui->AddPage(new wxPanel(aui), "Build");
    aui->AddPage(new wxPanel(aui), "Output");
    EXPECT_EQ(FindAuiNotebookPageByText(aui, "Output"), 1);
    // The whole label must match, not just its beginning.
    EXPECT_EQ(FindAuiNotebookPageByText(aui, "Out"), -1);
}

TEST(WindowTree, ControlDeepInNestedAuiNotebooksIsShown)
{
    fwtest::TestFrame f(wxSize(500, 400));
    wxAuiNotebook* outer = new wxAuiNotebook(f.frame, wxID_ANY);
    wxPanel* outerFirst = new wxPanel(outer);
    // The inner notebook is itself the second page of the outer one, and the target is on the
    // inner one's second page. With both at page 0, two selections have to change before the
    // target can be seen.
    wxAuiNotebook* inner = new wxAuiNotebook(outer, wxID_ANY);
    outer->AddPage(outerFirst, "First");
    outer->AddPage(inner, "Inner");
    wxPanel* innerFirst = new wxPanel(inner);
    wxPanel* innerSecond = new wxPanel(inner);
    inner->AddPage(innerFirst, "One");
    inner->AddPage(innerSecond, "Two");
    wxButton* target = new wxButton(innerSecond, wxID_ANY, "Target");
    outer->SetSelection(0);
    inner->SetSelection(0);
    f.frame->Show();
    // Lets events still pending from showing the frame and setting the pages run out before the
    // counter is bound, so they are not counted.
    fwtest::RunEventsFor(100);

    EXPECT_EQ(FindParentAuiNotebook(target), inner);
    EXPECT_EQ(FindParentAuiNotebook(inner), inner);

    int innerChanges = 0;
    inner->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [&](wxAuiNotebookEvent& e) {
        ++innerChanges;
        // Skip passes the event on, so counting does not keep other handlers from seeing the
        // change.
        e.Skip();
    });
    // Every notebook around the target must turn to the page that holds it; changing only the
    // nearest would leave the target hidden behind the outer one's first page.
    ShowWindowInAuiNotebooks(target);
    EXPECT_EQ(outer->GetSelection(), 1);
    EXPECT_EQ(inner->GetSelection(), 1);
    EXPECT_EQ(innerChanges, 1);
    EXPECT_TRUE(target->IsShownOnScreen());

    // Already selected pages are not selected again.
    ShowWindowInAuiNotebooks(target);
    EXPECT_EQ(innerChanges, 1);
    ShowWindowInAuiNotebooks(nullptr);
}

TEST(WindowTree, ShownWindowsOfAClassAndModalDialogs)
{
    fwtest::TestFrame f(wxSize(500, 400));
    wxPanel* hiddenPanel = new wxPanel(f.frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 100));
    wxButton* hiddenButton = new wxButton(hiddenPanel, wxID_ANY, "Hidden");
    wxPanel* shownPanel = new wxPanel(f.frame, wxID_ANY, wxPoint(100, 0), wxSize(100, 100));
    wxButton* shownButton = new wxButton(shownPanel, wxID_ANY, "Shown");
    hiddenPanel->Hide();
    EXPECT_EQ(FindShownWindowOfClass(f.frame, wxCLASSINFO(wxButton)), nullptr);   // frame hidden
    f.frame->Show();
    // The first button is not hidden itself, but its panel is, so it is passed over in favour of
    // the second.
    EXPECT_EQ(FindShownWindowOfClass(f.frame, wxCLASSINFO(wxButton)), shownButton);
    hiddenPanel->Show();
    // Once both are visible, the button in the panel created first is returned.
    EXPECT_EQ(FindShownWindowOfClass(f.frame, wxCLASSINFO(wxButton)), hiddenButton);
    EXPECT_EQ(FindShownWindowOfClass(f.frame, wxCLASSINFO(wxPanel)), hiddenPanel);

    EXPECT_FALSE(IsModalDialogShown());
    wxDialog* dialog = new wxDialog(f.frame, wxID_ANY, "Modal");
    bool seenModal = false;
    // ShowModal blocks, so the check is queued beforehand and runs inside the dialog's own event
    // loop. It must also end the dialog, or ShowModal would not return.
    dialog->CallAfter([&] {
        seenModal = IsModalDialogShown();
        dialog->EndModal(wxID_OK);
    });
    dialog->ShowModal();
    EXPECT_TRUE(seenModal);
    EXPECT_FALSE(IsModalDialogShown());
    // Ending the modal loop only hides the dialog; it still has to be destroyed.
    dialog->Destroy();
}

TEST(WindowTree, BoldLabelsTakeTheGuiFont)
{
    fwtest::TestFrame f(wxSize(500, 400));
    // The unusual size of 17 points marks a label whose font was not touched.
    wxFont odd(wxFontInfo(17).Family(wxFONTFAMILY_ROMAN));
    auto makeLabel = [&](wxWindow* parent, bool bold) {
        wxStaticText* label = new wxStaticText(parent, wxID_ANY, "Label");
        wxFont font = odd;
        if (bold)
            font.SetWeight(wxFONTWEIGHT_BOLD);
        label->SetFont(font);
        return label;
    };
    wxStaticText* bold = makeLabel(f.frame, true);
    wxStaticText* plain = makeLabel(f.frame, false);
    wxPanel* panel = new wxPanel(f.frame);
    wxStaticText* nested = makeLabel(panel, true);

    const wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    UseGuiFontForBoldLabels(f.frame, false);
    EXPECT_EQ(bold->GetFont().GetPointSize(), gui.GetPointSize());
    EXPECT_EQ(bold->GetFont().GetFaceName(), gui.GetFaceName());
    // Size and face come from the GUI font, but the label stays bold.
    EXPECT_EQ(bold->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(plain->GetFont().GetPointSize(), 17);
    // The nested label is bold as well and is left out only because it sits in a child panel; the
    // call with true below reaches it.
    EXPECT_EQ(nested->GetFont().GetPointSize(), 17);   // not without recursion

    UseGuiFontForBoldLabels(f.frame, true);
    EXPECT_EQ(nested->GetFont().GetPointSize(), gui.GetPointSize());
    EXPECT_EQ(plain->GetFont().GetPointSize(), 17);
}

TEST(WindowTree, RectanglesAreKeptOnTheDisplay)
{
    const wxRect display = wxDisplay(0u).GetGeometry();
    // The cases use widths up to 400 and heights up to 300 at fixed offsets, so a smaller display
    // would make the expected values wrong. The test stops here instead.
    ASSERT_GT(display.width, 500);
    ASSERT_GT(display.height, 400);
    // These are the first coordinates past the edge. On a 1920 by 1080 display at the origin,
    // right is 1920, and the first rectangle moves from x 1820 to 1520.
    const int right = display.x + display.width;
    const int bottom = display.y + display.height;

    struct Case
    {
        wxRect in;
        wxRect out;
        bool onDisplay;
    };
    const Case cases[] = {
        // Corner 100 pixels inside the right edge: moved left by 300.
        {wxRect(right - 100, display.y + 10, 400, 300),
         wxRect(right - 400, display.y + 10, 400, 300), false},
        // Wider than the display: takes its x and width.
        {wxRect(display.x + 10, display.y + 10, display.width + 50, 100),
         wxRect(display.x, display.y + 10, display.width, 100), false},
        // Too low: moved up so the bottoms coincide.
        {wxRect(display.x + 10, bottom - 50, 100, 200),
         wxRect(display.x + 10, bottom - 200, 100, 200), false},
        // Outside every display: to the first display's corner, shrunk.
        {wxRect(right + 500, bottom + 500, display.width + 10, 50),
         wxRect(display.x, display.y, display.width, 50), false},
        // Unset position or size: left alone.
        {wxRect(-1, -1, 400, 300), wxRect(-1, -1, 400, 300), true},
        {wxRect(right + 500, 0, -1, -1), wxRect(right + 500, 0, -1, -1), true},
        // Already on the display.
        {wxRect(display.x + 5, display.y + 5, 100, 100), wxRect(display.x + 5, display.y + 5, 100, 100),
         true},
        // Exactly filling the display (edges inclusive).
        {display, display, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsRectOnDisplay(c.in), c.onDisplay) << c.in.x << "," << c.in.y;
        // The function changes its argument in place, so each case works on a copy. It reports
        // success even when nothing had to move, and the result must then pass the check that the
        // input may have failed.
        wxRect rect = c.in;
        EXPECT_TRUE(FitRectOnDisplay(rect));
        EXPECT_EQ(rect, c.out) << c.in.x << "," << c.in.y;
        EXPECT_TRUE(IsRectOnDisplay(rect));
    }

    struct PointCase
    {
        wxPoint in;
        wxPoint out;
    };
    const PointCase points[] = {
        {wxPoint(-1, -1), wxPoint(-1, -1)},
        {wxPoint(display.x + 3, display.y + 4), wxPoint(display.x + 3, display.y + 4)},
        {wxPoint(right + 10, bottom + 10), display.GetTopLeft()},
    };
    // A point of (-1, -1) is unset and stays as it is, a point on the display is kept, and one
    // outside goes to the top left corner.
    for (const PointCase& p : points)
    {
        wxPoint point = p.in;
        EXPECT_TRUE(FitPointOnDisplay(point));
        EXPECT_EQ(point, p.out);
    }
}

TEST(WindowTree, ListCellTexts)
{
    fwtest::TestFrame f(wxSize(500, 400));
    wxListCtrl* list = new wxListCtrl(f.frame, wxID_ANY, wxDefaultPosition, wxSize(300, 200),
                                      wxLC_REPORT);
    list->AppendColumn("Name");
    list->AppendColumn("Value");
    list->InsertItem(0, "width");
    list->SetItem(0, 1, "120");
    EXPECT_EQ(GetListItemText(list, 0, 0), "width");
    EXPECT_EQ(GetListItemText(list, 0, 1), "120");
    // A row or column that does not exist gives an empty string, so callers need not check the
    // range first.
    EXPECT_EQ(GetListItemText(list, 5, 0), "");
    EXPECT_EQ(GetListItemText(list, 0, 7), "");
}

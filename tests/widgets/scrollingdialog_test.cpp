// Dialogs larger than their display move their content into a scrolled
// window when first shown, with the standard buttons kept below it.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/uisupport.h"
#include "widgets/scrollingdialog.h"
#include "widgets/stddialogbuttonsizerex.h"

using namespace fwtest;

namespace
{
// The kinds of button rows a designed dialog may have.
enum class Buttons
{
    StdSizer,     // a standard button sizer, nested in borders 10 and 5
    BoxSizer,     // a horizontal box sizer of OK and Cancel
    Loose,        // OK, Cancel and Close straight in the top sizer
};

// One row of the table: the first five fields drive MakeDialog, the rest say what Show must have
// done. The rows are filled in by position, so a field moved or inserted here shifts the values in
// the table.
struct Case
{
    const char* name;
    Buttons buttons;
    // For a tall dialog the table shows the steps: 0 adapts nothing, at 1 a box sizer row scrolls
    // with the content, at 2 that row is kept out, and at 3 buttons loose in the top sizer are
    // gathered too.
    int level;
    // With 0 a tall dialog is adapted, with 2 it is left alone however tall it is. Mode 1 is tried
    // only on a dialog that fits, which must stay as it is.
    int mode;
    bool tall;
    // What is expected after Show.
    bool adapted;
    bool okOutside;     // OK stays a child of the dialog, below the scrolled content
    // The sum of the borders the row had around it: 10 + 5 = 15 for a nested row, while loose
    // buttons, which had none, get 5. It is read only when the dialog is adapted and OK stays
    // outside, so the other cases put 0.
    int buttonBorder;   // of the row in the dialog's new sizer
};

// The client area leaves out panels and task bars. An adapted dialog must be exactly this high.
int WorkAreaHeight(wxWindow* window)
{
    return wxDisplay(window).GetClientArea().height;
}

// Builds the dialog sized but not shown, so that the caller can record its state before Show
// adapts it. The panel comes back through the reference, and the caller must destroy the dialog.
wxScrollingDialog* MakeDialog(const Case& c, wxPanel*& content)
{
    auto* dialog = new wxScrollingDialog(nullptr, wxID_ANY, wxT("Tall"));
    dialog->SetLayoutAdaptationLevel(c.level);
    dialog->SetLayoutAdaptationMode(c.mode);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 10);
    content = new wxPanel(dialog, wxID_ANY);
    // Taller than any display the tests run on, 1200 pixels at least.
    const int height = c.tall ? std::max(1200, WorkAreaHeight(dialog) + 300) : 200;
    // The panel is empty, so this minimum alone makes the dialog tall or short. A work area of
    // 1080 gives max(1200, 1380) = 1380.
    content->SetMinSize(wxSize(300, height));
    inner->Add(content, 1, wxEXPAND);
    // Every window starts as a child of the dialog itself, the panel first, then OK and Cancel.
    // That creation order is the tab order the test compares with later.
    auto* ok = new wxButton(dialog, wxID_OK);
    auto* cancel = new wxButton(dialog, wxID_CANCEL);
    switch (c.buttons)
    {
    case Buttons::StdSizer:
    {
        auto* row = new wxStdDialogButtonSizerEx;
        row->AddButton(ok);
        row->AddButton(cancel);
        row->Realize();
        inner->Add(row, 0, wxEXPAND | wxALL, 5);
        break;
    }
    case Buttons::BoxSizer:
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(ok);
        row->Add(cancel);
        inner->Add(row, 0, wxALL, 5);
        break;
    }
    // No sizer of their own marks these as a row, so they have to be found one by one among the
    // items of the top sizer.
    case Buttons::Loose:
        top->Add(ok);
        top->Add(cancel);
        // Close is here as the button that is not gathered: it scrolls with the content even at
        // level 3.
        top->Add(new wxButton(dialog, wxID_CLOSE));
        break;
    }
    dialog->SetSizerAndFit(top);
    return dialog;
}

// Returns a copy, because GetChildren refers to the live list, which changes as soon as windows
// get a new parent.
std::vector<wxWindow*> Children(wxWindow* window)
{
    return std::vector<wxWindow*>(window->GetChildren().begin(), window->GetChildren().end());
}
}  // namespace

TEST(ScrollingDialog, ATallDialogScrollsItsContentAndKeepsItsButtonsOnScreen)
{
    const Case cases[] = {
        {"standard row", Buttons::StdSizer, 3, 0, true, true, true, 15},
        {"level 1 box row scrolls", Buttons::BoxSizer, 1, 0, true, true, false, 0},
        {"level 2 box row stays out", Buttons::BoxSizer, 2, 0, true, true, true, 15},
        {"level 3 loose buttons", Buttons::Loose, 3, 0, true, true, true, 5},
        {"level 2 loose buttons scroll", Buttons::Loose, 2, 0, true, true, false, 0},
        {"mode 2", Buttons::StdSizer, 3, 2, true, false, true, 0},
        {"level 0", Buttons::StdSizer, 0, 0, true, false, true, 0},
        {"mode 1 fits", Buttons::StdSizer, 3, 1, false, false, true, 0},
        {"fits", Buttons::StdSizer, 3, 0, false, false, true, 0},
    };
    // The adapter is shared by the dialogs rather than set on each one. The adapted cases rest on
    // it, so a missing one ends the test here.
    ASSERT_TRUE(wxDialogHelper::GetLayoutAdapter());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxPanel* content = nullptr;
        wxScrollingDialog* dialog = MakeDialog(c, content);
        // The size, child order and sizer must be read now, since Show is what changes them.
        const wxSize before = dialog->GetSize();
        const std::vector<wxWindow*> order = Children(dialog);
        wxSizer* sizerBefore = dialog->GetSizer();
        dialog->Show();
        // The cast gives null when the panel still sits directly in the dialog, so one pointer
        // tells both whether and where the content moved.
        auto* scrolled = wxDynamicCast(content->GetParent(), wxScrolledWindow);
        EXPECT_EQ(scrolled != nullptr, c.adapted);
        EXPECT_EQ(dialog->GetLayoutAdaptationDone(), c.adapted);
        // FindWindow also searches below the direct children, so it finds OK inside the scrolled
        // window too. Only the parent tells where it ended up.
        wxWindow* ok = dialog->FindWindow(wxID_OK);
        EXPECT_EQ(ok->GetParent() == dialog, c.okOutside);
        if (c.adapted)
        {
            EXPECT_EQ(dialog->GetSize().y, WorkAreaHeight(dialog));
            // The dialog grows by a fixed 20 pixels in width, while its height is set to the work
            // area.
            EXPECT_EQ(dialog->GetSize().x, before.x + 20);
            int xRate = -1, yRate = -1;
            // A rate of 0 across means no sideways scrolling; 10 down is the step in pixels.
            scrolled->GetScrollPixelsPerUnit(&xRate, &yRate);
            EXPECT_EQ(wxPoint(xRate, yRate), wxPoint(0, 10));
            // The new layout: the scrolled content, then the row.
            wxSizer* top = dialog->GetSizer();
            ASSERT_EQ(top->GetItem(size_t(0))->GetWindow(), scrolled);
            if (c.okOutside)
            {
                // This must hold before item 1 is read in the lines below.
                ASSERT_EQ(top->GetItemCount(), 2u);
                EXPECT_EQ(top->GetItem(size_t(1))->GetBorder(), c.buttonBorder);
                // GetItem does not look into nested sizers by default, so OK has to lie directly
                // in the row.
                EXPECT_TRUE(top->GetItem(size_t(1))->GetSizer()->GetItem(ok));
                // The row lies on the screen, below the scrolled content.
                EXPECT_LE(ok->GetRect().GetBottom(), dialog->GetClientSize().y);
                EXPECT_GE(ok->GetPosition().y, scrolled->GetRect().GetBottom());
            }
            else
                EXPECT_EQ(top->GetItemCount(), 1u);
            // What moved keeps its tab order.
            std::vector<wxWindow*> moved;
            // Filters the old order down to the windows that moved. Loose buttons at level 2 give
            // panel, OK, Cancel, Close; at level 3 only panel and Close remain.
            for (wxWindow* window : order)
                if (window->GetParent() == scrolled)
                    moved.push_back(window);
            EXPECT_EQ(Children(scrolled), moved);
            // The scrolled content comes first in the dialog's tab order,
            // where the content was; the buttons that stay follow it.
            EXPECT_EQ(dialog->GetChildren().GetFirst()->GetData(), scrolled);
            if (c.buttons == Buttons::Loose)
            {
                EXPECT_EQ(dialog->FindWindow(wxID_CLOSE)->GetParent(), scrolled);
            }

            // A second Show changes nothing.
            const wxSize after = dialog->GetSize();
            wxSizer* sizerAfter = dialog->GetSizer();
            dialog->Hide();
            // Adapting again would nest a second scrolled window and widen the dialog by another
            // 20 pixels.
            dialog->Show();
            EXPECT_EQ(dialog->GetSize(), after);
            EXPECT_EQ(dialog->GetSizer(), sizerAfter);
            EXPECT_EQ(content->GetParent(), scrolled);
        }
        else
        {
            // Comparing pointers shows that the sizer was not replaced by one that merely looks
            // alike.
            EXPECT_EQ(dialog->GetSizer(), sizerBefore);
            EXPECT_EQ(Children(dialog), order);
        }
        dialog->Destroy();
    }
}

// The three pages stand for three treatments: a page that already scrolls gets only a rate, a page
// with a sizer gets a scrolled window inside it, and a page without a sizer is left alone.
TEST(ScrollingDialog, ASheetScrollsItsPagesOneByOne)
{
    wxScrollingPropertySheetDialog sheet(nullptr, wxID_ANY, wxT("Sheet"));
    sheet.CreateButtons(wxOK | wxCANCEL | wxHELP);
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    const int tall = std::max(1200, WorkAreaHeight(&sheet) + 300);

    auto* scrolledPage = new wxScrolledWindow(book, wxID_ANY);
    scrolledPage->SetSizer(new wxBoxSizer(wxVERTICAL));
    scrolledPage->GetSizer()->Add(new wxStaticText(scrolledPage, wxID_ANY, wxT("one")));
    book->AddPage(scrolledPage, wxT("Scrolled"));

    auto* sizerPage = new wxPanel(book, wxID_ANY);
    auto* filler = new wxPanel(sizerPage, wxID_ANY);
    // This page alone makes the sheet too tall for the display; the other two hold one line of
    // text each.
    filler->SetMinSize(wxSize(200, tall));
    auto* text = new wxStaticText(sizerPage, wxID_ANY, wxT("two"));
    sizerPage->SetSizer(new wxBoxSizer(wxVERTICAL));
    sizerPage->GetSizer()->Add(filler);
    sizerPage->GetSizer()->Add(text);
    book->AddPage(sizerPage, wxT("Sizer"));

    auto* plainPage = new wxPanel(book, wxID_ANY);
    // With no sizer the text lies at a fixed point, so its position shows whether the page was
    // touched.
    auto* plainText = new wxStaticText(plainPage, wxID_ANY, wxT("three"), wxPoint(7, 9));
    book->AddPage(plainPage, wxT("Plain"));
    // Comes after the last AddPage, so that the layout takes in the tall page.
    sheet.LayoutDialog();

    sheet.Show();
    EXPECT_TRUE(sheet.GetLayoutAdaptationDone());
    EXPECT_EQ(sheet.GetSize().y, WorkAreaHeight(&sheet));
    int x = -1, y = -1;
    scrolledPage->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(0, 10));
    auto* pageScroller = wxDynamicCast(filler->GetParent(), wxScrolledWindow);
    ASSERT_TRUE(pageScroller);
    // The scroller goes between the page and its children. The page itself stays in the book, so
    // the book's tabs are not disturbed.
    EXPECT_EQ(pageScroller->GetParent(), sizerPage);
    EXPECT_EQ(text->GetParent(), pageScroller);
    EXPECT_EQ(Children(pageScroller), std::vector<wxWindow*>({filler, text}));
    pageScroller->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(0, 10));
    EXPECT_EQ(plainText->GetParent(), plainPage);
    EXPECT_EQ(plainText->GetPosition(), wxPoint(7, 9));
    EXPECT_EQ(Children(plainPage).size(), 1u);
    // The buttons stay where they were, in the fixed order.
    wxWindow* ok = sheet.FindWindow(wxID_OK);
    wxWindow* help = sheet.FindWindow(wxID_HELP);
    EXPECT_EQ(ok->GetParent(), &sheet);
    EXPECT_LT(ok->GetPosition().x, help->GetPosition().x);
    EXPECT_LE(ok->GetRect().GetBottom(), sheet.GetClientSize().y);
    // The sheet is a local object, so it is hidden and not destroyed: Destroy would have the
    // toolkit delete it as well.
    sheet.Hide();
}

TEST(ScrollingDialog, TheAdaptersAreNamedApartFromTheToolkits)
{
    const wxClassInfo* adapter = wxDialogHelper::GetLayoutAdapter()->GetClassInfo();
    EXPECT_TRUE(adapter->IsKindOf(wxCLASSINFO(wbLayout::wxDialogLayoutAdapter)));
    // The toolkit looks classes up by name, so two classes sharing one name would get in each
    // other's way.
    EXPECT_NE(wxString(adapter->GetClassName()), wxT("wxStandardDialogLayoutAdapter"));
    // The toolkit's own adaptation stays off for these dialogs.
    wxScrollingDialog dialog;
    // The qualified call reads the setting of the toolkit's base class, which is separate from the
    // one MakeDialog sets.
    EXPECT_EQ(dialog.wxDialog::GetLayoutAdaptationMode(), wxDIALOG_ADAPTATION_MODE_DISABLED);
    // IsDynamic means that the class can be created from its name alone.
    EXPECT_TRUE(wxClassInfo::FindClass(wxT("wxScrollingPropertySheetDialog"))->IsDynamic());
}

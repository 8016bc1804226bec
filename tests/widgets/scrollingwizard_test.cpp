// The wizard the program's wizards are built from: its pages, buttons and
// events, a page too tall for the display, and its bitmap column.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/uisupport.h"
#include "widgets/scrollingwizard.h"

using namespace fwtest;

namespace
{
// A page whose content needs the given height.
wxWizardPageSimple* MakePage(wxWizard* wizard, int height, const wxString& name)
{
    auto* page = new wxWizardPageSimple(wizard);
    // The name identifies the page in the event log of the first test.
    page->SetName(name);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* content = new wxPanel(page, wxID_ANY);
    // The panel is empty, so this height is what the page asks for.
    content->SetMinSize(wxSize(200, height));
    sizer->Add(content, 1, wxEXPAND);
    page->SetSizer(sizer);
    return page;
}

// Event types get their values at run time, so they cannot be case labels of a switch. Whatever
// matches none of the tests counts as cancel, the one type left among those the test binds.
std::string Name(wxEventType type)
{
    if (type == wxEVT_WIZARD_PAGE_CHANGED)
        return "changed";
    if (type == wxEVT_WIZARD_PAGE_SHOWN)
        return "shown";
    if (type == wxEVT_WIZARD_BEFORE_PAGE_CHANGED)
        return "before";
    if (type == wxEVT_WIZARD_PAGE_CHANGING)
        return "changing";
    if (type == wxEVT_WIZARD_FINISHED)
        return "finished";
    return "cancel";
}

// Next and Finish are the same button with the same id; only its label changes on the last page.
wxString NextLabel(wxWizard& wizard)
{
    return wizard.FindWindow(wxID_FORWARD)->GetLabel();
}
}  // namespace

TEST(ScrollingWizard, NextThroughThreePagesSendsTheEventsInOrderAndFinishes)
{
    wxScrollingWizard wizard(nullptr, wxID_ANY, wxT("Three"));
    wxWizardPageSimple* first = MakePage(&wizard, 50, wxT("1"));
    wxWizardPageSimple* second = MakePage(&wizard, 50, wxT("2"));
    wxWizardPageSimple* third = MakePage(&wizard, 50, wxT("3"));
    // Chain links both ways, so Back from the third page finds the second without further setup.
    wxWizardPageSimple::Chain(first, second);
    wxWizardPageSimple::Chain(second, third);
    // Only the first page is added; the others are reached through the chain.
    wizard.GetPageAreaSizer()->Add(first);

    std::vector<std::string> events;
    // One handler serves all six types. It is bound to the wizard, which the events reach after
    // the page they were sent to.
    for (const wxEventTypeTag<wxWizardEvent>& type :
         std::initializer_list<wxEventTypeTag<wxWizardEvent>>{wxEVT_WIZARD_PAGE_CHANGED, wxEVT_WIZARD_PAGE_SHOWN, wxEVT_WIZARD_BEFORE_PAGE_CHANGED,
                             wxEVT_WIZARD_PAGE_CHANGING, wxEVT_WIZARD_FINISHED, wxEVT_WIZARD_CANCEL})
        wizard.Bind(type, [&events](wxWizardEvent& event) {
            // The finished event carries no page, which the log shows as "finished -".
            std::string page = event.GetPage() ? std::string(event.GetPage()->GetName().utf8_str()) : "-";
            events.push_back(Name(event.GetEventType()) + " " + page);
            // Without Skip the log would swallow the event and keep it from handlers further on.
            event.Skip();
        });
    // The second page says no once.
    bool veto = true;
    second->Bind(wxEVT_WIZARD_PAGE_CHANGING, [&veto](wxWizardEvent& event) {
        // Only a forward move is refused, and only the first time. Skip follows in both cases, so
        // the wizard's handler still logs the refused "changing 2".
        if (veto && event.GetDirection())
            event.Veto();
        veto = false;
        event.Skip();
    });

    EXPECT_EQ(wizard.FindWindow(wxID_CANCEL)->GetLabel(), wxT("Cancel"));
    std::vector<wxString> labels;
    std::vector<wxWizardPage*> pages;
    // Samples the label and page between clicks, because both are gone or changed once the run is
    // over.
    auto look = [&] {
        labels.push_back(NextLabel(wizard));
        pages.push_back(wizard.GetCurrentPage());
    };
    // The steps are set up before RunWizard, since that call does not return until the wizard
    // closes. They then act on it from inside its modal loop.
    PlayInModalLoop(&wizard, {
                                 look,
                                 [&] { PostButtonClick(&wizard, wxID_FORWARD); },
                                 look,
                                 [&] { PostButtonClick(&wizard, wxID_FORWARD); },  // vetoed
                                 look,
                                 [&] { PostButtonClick(&wizard, wxID_FORWARD); },
                                 look,
                                 [&] { PostButtonClick(&wizard, wxID_BACKWARD); },
                                 look,
                                 [&] { PostButtonClick(&wizard, wxID_FORWARD); },
                                 [&] { PostButtonClick(&wizard, wxID_FORWARD); },
                             });
    EXPECT_TRUE(wizard.RunWizard(first));
    // The five looks in turn: at the start, after Next, after the refused Next, after the repeated
    // Next, and after Back.
    EXPECT_EQ(pages, std::vector<wxWizardPage*>({first, second, second, third, second}));
    EXPECT_EQ(labels, std::vector<wxString>({wxT("&Next >"), wxT("&Next >"), wxT("&Next >"), wxT("&Finish"),
                                             wxT("&Next >")}));
    // "before" and "changing" name the page being left, "changed" and "shown" the one entered. So
    // the start has no "before", a refused move stops after "changing", and Back sends the same
    // four events as Next.
    const std::vector<std::string> expected = {
        "changed 1", "shown 1",
        "before 1", "changing 1", "changed 2", "shown 2",
        "before 2", "changing 2",  // vetoed
        "before 2", "changing 2", "changed 3", "shown 3",
        "before 3", "changing 3", "changed 2", "shown 2",
        "before 2", "changing 2", "changed 3", "shown 3",
        "before 3", "changing 3", "finished -",
    };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(wizard.GetCurrentPage(), nullptr);
}

TEST(ScrollingWizard, CancelEndsTheRunAndAPageCanRefuseIt)
{
    wxScrollingWizard wizard(nullptr, wxID_ANY, wxT("Cancel"));
    wxWizardPageSimple* page = MakePage(&wizard, 50, wxT("1"));
    int asked = 0;
    // Refuses the first request and lets the second through, so a count of 2 shows that both
    // clicks reached the page.
    page->Bind(wxEVT_WIZARD_CANCEL, [&asked](wxWizardEvent& event) {
        if (++asked == 1)
            event.Veto();
    });
    bool stillRunning = false;
    PlayInModalLoop(&wizard, {
                                 [&] { PostButtonClick(&wizard, wxID_CANCEL); },
                                 [&] { stillRunning = wizard.IsModal(); },
                                 [&] { PostButtonClick(&wizard, wxID_CANCEL); },
                             });
    EXPECT_FALSE(wizard.RunWizard(page));
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(asked, 2);
    // No steps are queued for this call, so it has to return by itself; a modal loop entered here
    // would have nothing to close it.
    EXPECT_FALSE(wizard.RunWizard(nullptr));
}

// The events go on to the parent; a parent that looks at them and skips
// them (as a frame's catch-all handler does) must not leave the toolkit's
// own wizard handler to destroy a wizard that runs modally, which would
// delete it while its run still uses it, or delete it a second time.
TEST(ScrollingWizard, AParentThatSkipsItsEventsLeavesTheRunningWizardAlive)
{
    // With a single page, Forward is already Finish, so one click covers either way of ending the
    // run.
    for (int end : {wxID_CANCEL, wxID_FORWARD})
    {
        TestFrame owner;
        std::vector<std::string> seen;
        owner.frame->Bind(wxEVT_WIZARD_CANCEL, [&seen](wxWizardEvent& event) {
            seen.push_back("cancel");
            // Skip is the point of the test: it passes the event on to whatever handler comes
            // next.
            event.Skip();
        });
        owner.frame->Bind(wxEVT_WIZARD_FINISHED, [&seen](wxWizardEvent& event) {
            seen.push_back("finished");
            event.Skip();
        });
        // Made on the heap, so that a deletion by the toolkit would be possible and could be
        // noticed.
        auto* wizard = new wxScrollingWizard(owner.frame, wxID_ANY, wxT("Skipped"));
        wxWizardPageSimple* page = MakePage(wizard, 50, wxT("1"));
        PlayInModalLoop(wizard, {[&] { PostButtonClick(wizard, end); }});
        EXPECT_EQ(wizard->RunWizard(page), end == wxID_FORWARD);
        EXPECT_EQ(seen, std::vector<std::string>{end == wxID_CANCEL ? "cancel" : "finished"});
        // Nothing scheduled it for deletion: the caller destroys it.
        EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(wizard)) << end;
        wizard->Destroy();
        // Lets the pending deletion happen in this pass, while the owner frame still exists.
        RunEventsFor(50);
    }
}

TEST(ScrollingWizard, APageTallerThanTheDisplayScrollsWithNextOnScreen)
{
    wxScrollingWizard wizard(nullptr, wxID_ANY, wxT("Tall"));
    const int workArea = wxDisplay(&wizard).GetClientArea().height;
    wxWizardPageSimple* first = MakePage(&wizard, 100, wxT("1"));
    // Higher than the work area on any display, yet the first page fits, so the scrolling must
    // come with the change of page.
    wxWizardPageSimple* tall = MakePage(&wizard, std::max(1000, workArea + 200), wxT("2"));
    wxWizardPageSimple::Chain(first, tall);
    wizard.GetPageAreaSizer()->Add(first);

    wxSize size;
    bool nextOnScreen = false, scrolls = false;
    PlayInModalLoop(&wizard, {
                                 [&] { PostButtonClick(&wizard, wxID_FORWARD); },
                                 [&] {
                                     // The measurements are taken while the wizard is on screen
                                     // and checked after the run.
                                     size = wizard.GetSize();
                                     wxWindow* next = wizard.FindWindow(wxID_FORWARD);
                                     nextOnScreen = next->IsShownOnScreen() &&
                                                    next->GetRect().GetBottom() < wizard.GetClientSize().y;
                                     // The page keeps its sizer, and the scrolled window is
                                     // expected as the first item in it.
                                     auto* scrolled = wxDynamicCast(
                                         tall->GetSizer()->GetItem(size_t(0))->GetWindow(), wxScrolledWindow);
                                     int x = 0, y = 0;
                                     if (scrolled)
                                         scrolled->GetScrollPixelsPerUnit(&x, &y);
                                     // A rate alone is not enough: the content must also be larger
                                     // than the part that shows.
                                     scrolls = scrolled && y == 10 &&
                                               scrolled->GetVirtualSize().y > scrolled->GetClientSize().y;
                                 },
                                 [&] { PostButtonClick(&wizard, wxID_CANCEL); },
                             });
    wizard.RunWizard(first);
    EXPECT_EQ(size.y, workArea);
    EXPECT_TRUE(nextOnScreen);
    EXPECT_TRUE(scrolls);
}

TEST(ScrollingWizard, ANarrowBitmapIsScaledUpOnWhiteAndCentredInItsColumn)
{
    wxBitmap bitmap(40, 60);
    {
        // The inner block ends the drawing context's life, which releases the bitmap before the
        // wizard uses it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
    }
    wxScrollingWizard wizard;
    // Construction is split in two so that the placement is already set when Create receives the
    // bitmap.
    wizard.SetBitmapPlacement(0x02);
    ASSERT_TRUE(wizard.Create(nullptr, wxID_ANY, wxT("Picture"), bitmap));
    EXPECT_EQ(wizard.GetMinimumBitmapWidth(), 115);
    wxWizardPageSimple* page = MakePage(&wizard, 300, wxT("1"));
    wizard.GetPageAreaSizer()->Add(page);

    wxImage shown;
    PlayInModalLoop(&wizard, {
                                 [&] {
                                     auto* column = wxDynamicCast(
                                         wizard.FindWindowByName(wxT("staticBitmap"), &wizard), wxStaticBitmap);
                                     // If the column is not found, the image stays invalid and the
                                     // check after the run stops the test.
                                     if (column)
                                         shown = column->GetBitmap().ConvertToImage();
                                 },
                                 [&] { PostButtonClick(&wizard, wxID_CANCEL); },
                             });
    wizard.RunWizard(page);
    ASSERT_TRUE(shown.IsOk());
    EXPECT_EQ(shown.GetWidth(), 115);
    const int height = shown.GetHeight();
    EXPECT_GE(height, 300);
    // 40 by 60 scaled to 115 wide is 173 high, centred.
    const int top = (height - 173) / 2;
    auto isRed = [&](int x, int y) {
        // Red is matched with some tolerance, as the picture has been scaled; the white around it
        // must be exact.
        return shown.GetRed(x, y) > 200 && shown.GetGreen(x, y) < 50 && shown.GetBlue(x, y) < 50;
    };
    auto isWhite = [&](int x, int y) {
        return shown.GetRed(x, y) == 255 && shown.GetGreen(x, y) == 255 && shown.GetBlue(x, y) == 255;
    };
    // 57 is the middle of the columns 0 to 114. The samples keep a row or so away from the
    // picture's edges, which leaves room for rounding.
    EXPECT_TRUE(isWhite(57, 0));
    EXPECT_TRUE(isWhite(57, top - 1));
    EXPECT_TRUE(isRed(57, top + 1));
    EXPECT_TRUE(isRed(0, height / 2));
    EXPECT_TRUE(isRed(114, height / 2));
    EXPECT_TRUE(isRed(57, top + 171));
    EXPECT_TRUE(isWhite(57, top + 174));
    EXPECT_TRUE(isWhite(57, height - 1));
}

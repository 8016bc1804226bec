// The wizard emulator as a window: where the page area and buttons go, and
// how Back and Next walk a chain of pages.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/statbmp.h>
#include <wx/wizard.h>

#include <memory>
#include <vector>

#include "elements/window/wizardemulator.h"

namespace
{
// A page whose neighbours and best size the test sets, and that can refuse
// to be left.
class TestPage : public wbWizardPage
{
public:
    // The best size is stored before Create runs, so a size query during creation already gets the
    // test's value.
    explicit TestPage(wbWizard* wizard, const wxSize& best = wxSize(50, 50), const wxBitmap& bitmap = wxNullBitmap)
        : m_best(best)
    {
        Create(nullptr, wizard, bitmap);
        // The flag is read when the event arrives, not when the handler is bound, so a test can
        // make a page refuse at a later point.
        Bind(wxEVT_WIZARD_PAGE_CHANGING, [this](wxWizardEvent& event) {
            if (m_veto)
                event.Veto();
        });
        Bind(wxEVT_WIZARD_CANCEL, [this](wxWizardEvent&) { ++m_cancels; });
    }
    wbWizardPage* GetPrev() const override { return m_prev; }
    wbWizardPage* GetNext() const override { return m_next; }

    wbWizardPage* m_prev = nullptr;
    wbWizardPage* m_next = nullptr;
    bool m_veto = false;
    int m_cancels = 0;

protected:
    // A fixed answer keeps the fitting arithmetic independent of fonts and page contents.
    wxSize DoGetBestSize() const override { return m_best; }

private:
    wxSize m_best;
};

wxBitmap Bitmap(int width, int height, const wxColour& colour = *wxRED)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

// Sends the click straight to the button's handler, from where a command event travels up to its
// parents. Handling is finished on return, so the result can be checked at once. Unlike a real
// click, it also gets through to a disabled button.
void Press(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

class WizardEmulatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxT("surface"), wxDefaultPosition, wxSize(900, 700));
    }
    // Wizards are children of the frame and go with it, so tests need not delete them.
    void TearDown() override { m_frame->Destroy(); }

    wbWizard* MakeWizard(const wxBitmap& bitmap = wxNullBitmap, long extraStyle = 0)
    {
        auto* wizard = new wbWizard;
        // The style must be known before Create, which lays out the buttons and decides whether
        // there is a Help button.
        wizard->SetExtraStyle(extraStyle);
        EXPECT_TRUE(wizard->Create(m_frame, wxID_ANY, bitmap, wxPoint(0, 0)));
        return wizard;
    }
    // Three pages, each the next of the one before.
    std::vector<TestPage*> MakeChain(wbWizard* wizard, const std::vector<wxSize>& bestSizes)
    {
        std::vector<TestPage*> pages;
        for (const wxSize& best : bestSizes)
        {
            pages.push_back(new TestPage(wizard, best));
            if (pages.size() > 1)
            {
                // Links run both ways. The first page keeps a null previous page and the last a
                // null next one, which is how the ends of the chain are recognised.
                pages[pages.size() - 2]->m_next = pages.back();
                pages.back()->m_prev = pages[pages.size() - 2];
            }
        }
        return pages;
    }

    wxFrame* m_frame = nullptr;
    // Expected positions are worked out from the toolkit's own button size, so they hold on
    // platforms where it differs.
    const wxSize m_button = wxButton::GetDefaultSize();
};

TEST_F(WizardEmulatorTest, LaysOutPageAreaSeparatorAndButtons)
{
    struct Case
    {
        wxSize bitmap; // 0 x 0: none
        bool help;
        wxRect area;
    };
    // The border is 10. A bitmap 100 wide and a gap of 15 move the area to x = 125. The width
    // stays 270, while the height is 290 without a bitmap and otherwise the bitmap's own, even
    // when that is less, as with 200.
    const Case cases[] = {{wxSize(0, 0), false, wxRect(10, 10, 270, 290)},
                          {wxSize(100, 200), false, wxRect(125, 10, 270, 200)},
                          {wxSize(0, 0), true, wxRect(10, 10, 270, 290)},
                          {wxSize(100, 400), true, wxRect(125, 10, 270, 400)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bitmap.x << "x" << c.bitmap.y << " help " << c.help);
        wbWizard* wizard = MakeWizard(c.bitmap.x ? Bitmap(c.bitmap.x, c.bitmap.y) : wxNullBitmap,
                                      c.help ? wxWIZARD_EX_HELPBUTTON : 0);
        EXPECT_EQ(wizard->GetName(), wxT("panel"));
        EXPECT_EQ(wizard->GetPageSize(), c.area.GetSize());
        EXPECT_EQ(wizard->GetPageArea(), c.area);
        EXPECT_EQ(wizard->GetStaticBitmap() != nullptr, c.bitmap.x != 0);

        wxWindow* line = wizard->FindWindow(wbWizard::SeparatorId);
        ASSERT_NE(line, nullptr);
        // Top border, area, then a gap of 15: 10 + 290 + 15 puts the line at 315 in the first
        // case, and the buttons follow at 330.
        const int lineY = 10 + c.area.height + 15;
        EXPECT_EQ(line->GetPosition(), wxPoint(10, lineY));

        const int rowY = lineY + 15;
        // The row ends flush with the page area. GetRight is the last pixel inside, hence the + 1.
        // With buttons 80 wide and an area ending at 280, Back starts at 30, Next at 110 and,
        // after a gap of 10, Cancel at 200.
        const int backX = c.area.GetRight() + 1 - 3 * m_button.x - 10;
        EXPECT_EQ(wizard->GetBackButton()->GetPosition(), wxPoint(backX, rowY));
        EXPECT_EQ(wizard->GetBackButton()->GetLabel(), wxT("< &Back"));
        EXPECT_EQ(wizard->GetNextButton()->GetPosition(), wxPoint(backX + m_button.x, rowY));
        wxWindow* cancel = wizard->FindWindow(wxID_CANCEL);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->GetPosition(), wxPoint(backX + 2 * m_button.x + 10, rowY));
        wxWindow* help = wizard->FindWindow(wxID_HELP);
        EXPECT_EQ(help != nullptr, c.help);
        if (help)
        {
            EXPECT_EQ(help->GetPosition(), wxPoint(backX - m_button.x - 10, rowY));
        }
        // The 40 is made of the two gaps of 15 around the line and a bottom border of 10.
        EXPECT_EQ(wizard->GetClientSize(),
                  wxSize(c.area.GetRight() + 1 + 10, 10 + c.area.height + m_button.y + 40));
        wizard->Destroy();
    }
}

TEST_F(WizardEmulatorTest, BackAndNextWalkThePagesAndStopAtTheEnds)
{
    wbWizard* wizard = MakeWizard();
    std::vector<TestPage*> pages = MakeChain(wizard, {wxSize(50, 50), wxSize(50, 50), wxSize(50, 50)});
    for (TestPage* page : pages)
        EXPECT_FALSE(page->IsShown());
    EXPECT_FALSE(wizard->ShowPage(pages[0], true, false)) << "no controls yet";

    ASSERT_TRUE(wizard->RunWizard(pages[0]));
    EXPECT_EQ(wizard->GetCurrentPage(), pages[0]);
    EXPECT_TRUE(pages[0]->IsShown());
    EXPECT_EQ(pages[0]->GetRect(), wizard->GetPageArea());
    EXPECT_FALSE(wizard->GetBackButton()->IsEnabled());
    EXPECT_EQ(wizard->GetNextButton()->GetLabel(), wxT("&Next >"));

    // Two steps lead from the first page to the last, whose missing next page turns the button's
    // label into Finish.
    Press(wizard->GetNextButton());
    Press(wizard->GetNextButton());
    EXPECT_EQ(wizard->GetCurrentPage(), pages[2]);
    EXPECT_FALSE(pages[0]->IsShown() || pages[1]->IsShown());
    EXPECT_TRUE(wizard->GetBackButton()->IsEnabled());
    EXPECT_EQ(wizard->GetNextButton()->GetLabel(), wxT("&Finish"));

    Press(wizard->GetNextButton());
    EXPECT_EQ(wizard->GetCurrentPage(), pages[2]) << "Finish does nothing";
    EXPECT_TRUE(pages[2]->IsShown());

    Press(wizard->GetBackButton());
    EXPECT_EQ(wizard->GetCurrentPage(), pages[1]);
    EXPECT_EQ(wizard->GetNextButton()->GetLabel(), wxT("&Next >"));

    // A page that refuses the change keeps the wizard on it.
    pages[1]->m_veto = true;
    // The middle page has a neighbour on both sides, so nothing but its veto can hold the wizard
    // here.
    Press(wizard->GetNextButton());
    Press(wizard->GetBackButton());
    EXPECT_EQ(wizard->GetCurrentPage(), pages[1]);
    EXPECT_TRUE(pages[1]->IsShown());
    EXPECT_FALSE(pages[0]->IsShown() || pages[2]->IsShown());

    // Cancel goes to the shown page; the emulator stays.
    Press(wizard->FindWindow(wxID_CANCEL));
    EXPECT_EQ(pages[1]->m_cancels, 1);
    EXPECT_EQ(pages[0]->m_cancels + pages[2]->m_cancels, 0);
    EXPECT_TRUE(wizard->GetBackButton());

    // A destroyed current page is forgotten.
    delete pages[1];
    // Otherwise the wizard would be left pointing at a deleted page when a button is next pressed.
    EXPECT_EQ(wizard->GetCurrentPage(), nullptr);
}

TEST_F(WizardEmulatorTest, ShowsThePageBitmapOrTheWizardBitmap)
{
    const wxBitmap wizardBitmap = Bitmap(100, 200);
    wbWizard* wizard = MakeWizard(wizardBitmap);
    auto* plain = new TestPage(wizard);
    // Same size as the wizard's bitmap but another colour, so only the picture changes and the
    // layout has no reason to move.
    auto* pictured = new TestPage(wizard, wxSize(50, 50), Bitmap(100, 200, *wxGREEN));
    plain->m_next = pictured;
    pictured->m_prev = plain;

    wizard->RunWizard(plain);
    // IsSameAs compares the shared bitmap data and not the pixels, so an equal-looking copy would
    // not pass.
    EXPECT_TRUE(wizard->GetStaticBitmap()->GetBitmap().IsSameAs(wizardBitmap));
    Press(wizard->GetNextButton());
    EXPECT_TRUE(wizard->GetStaticBitmap()->GetBitmap().IsSameAs(pictured->GetBitmap()));
    Press(wizard->GetBackButton());
    EXPECT_TRUE(wizard->GetStaticBitmap()->GetBitmap().IsSameAs(wizardBitmap));
}

// Pages that ask for more room widen the page area and move the buttons;
// a smaller page never shrinks it.
TEST_F(WizardEmulatorTest, FittingToLargerPagesRebuildsTheLayout)
{
    wbWizard* wizard = MakeWizard();
    // The widest page and the tallest page are different ones, so the area has to take each
    // dimension from its own maximum.
    std::vector<TestPage*> pages = MakeChain(wizard, {wxSize(400, 100), wxSize(100, 300), wxSize(20, 20)});
    wizard->RunWizard(pages[0]);
    const wxPoint oldCancel = wizard->FindWindow(wxID_CANCEL)->GetPosition();

    // Fitting follows the chain from the given page: 400 comes from the first page, 300 from the
    // second, and the third adds nothing.
    wizard->FitToPage(pages[0]);
    EXPECT_EQ(wizard->GetPageArea(), wxRect(10, 10, 400, 300));
    // The area now ends at 10 + 400 = 410, and the row sits two gaps of 15 below it, at 340.
    const int backX = 410 - 3 * m_button.x - 10;
    const int rowY = 10 + 300 + 30;
    EXPECT_EQ(wizard->GetBackButton()->GetPosition(), wxPoint(backX, rowY));
    EXPECT_EQ(wizard->GetNextButton()->GetPosition(), wxPoint(backX + m_button.x, rowY));
    // Looked up afresh, because the rebuilt layout may hold a different button object.
    wxWindow* cancel = wizard->FindWindow(wxID_CANCEL);
    EXPECT_EQ(cancel->GetPosition(), wxPoint(backX + 2 * m_button.x + 10, rowY));
    EXPECT_NE(cancel->GetPosition(), oldCancel);
    EXPECT_EQ(wizard->FindWindow(wbWizard::SeparatorId)->GetPosition(), wxPoint(10, 325));
    EXPECT_FALSE(wizard->GetBackButton()->IsEnabled()) << "the shown page keeps its state";
    // Hidden pages must be resized too, or they would appear at the old size when reached.
    for (TestPage* page : pages)
        EXPECT_EQ(page->GetRect(), wxRect(10, 10, 400, 300));

    pages[0]->m_next = nullptr;
    // This page asks for just 20 x 20, well below the 400 x 300 already in place.
    wizard->FitToPage(pages[2]);
    EXPECT_EQ(wizard->GetPageArea(), wxRect(10, 10, 400, 300));
}

TEST_F(WizardEmulatorTest, SimplePageWithoutElementHasNoNeighbours)
{
    wbWizard* wizard = MakeWizard();
    // Without a design element the page has nothing to find its neighbours through, so both
    // answers are null.
    auto* page = new wbWizardPageSimple(nullptr, wizard);
    EXPECT_FALSE(page->IsShown());
    EXPECT_EQ(page->GetNext(), nullptr);
    EXPECT_EQ(page->GetPrev(), nullptr);
    // Creation by class name uses the default constructor and never calls Create, so a wizard
    // without a window must also be deletable.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject(wxT("wbWizard")));
    EXPECT_TRUE(wxDynamicCast(made.get(), wbWizard));
}
} // namespace

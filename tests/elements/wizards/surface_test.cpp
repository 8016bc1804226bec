// Wizards and property sheets on the design surface: the page on show
// follows the pages added, selected and removed and the Back and Next
// buttons; the sheet's tabs follow their labels and icons.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>

#include "elements/window/propertysheetemulator.h"
#include "elements/window/wizardemulator.h"
#include "support/managersupport.h"
#include "wizardfixture.h"

namespace
{
// The tests edit a wizard design while its live windows exist and check that the windows keep up.
// Changes come in by three ways: children added or removed, properties changed through the
// services, and clicks sent to the wizard's own buttons. The wizard's live window has to be
// created before pages are added or buttons pressed.
class WizardSurfaceTest : public fwtest::TopLevelDesignTest
{
protected:
    void SetUp() override
    {
        fwtest::TopLevelDesignTest::SetUp();
        m_wizard = MakeRoot<wbWizardProxy>(wxT("wbWizardProxy"), wxT("MyWizard"));
        m_wizard->SetPropertyString(wxT("Bitmap"), wxString());
    }
    // Looked up on each call instead of being stored, so a window rebuilt by an edit is found as
    // well. The result is null when there is no live window or it has another class.
    wbWizard* Surface() const { return wxDynamicCast(m_wizard->GetLiveWindow(), wbWizard); }
    wbWizardPage* PageOf(wbProxy* page) const { return wxDynamicCast(page->GetLiveWindow(), wbWizardPage); }
    // Adds the page to the design first and then makes its window, the order in which the wizard's
    // surface gets to show it.
    wbProxy* AddPage()
    {
        wbProxy* page = Add(wxT("wbWizardPageProxy"), m_wizard);
        page->CreateLiveWindows(true);
        return page;
    }
    // The event is handled before ProcessEvent returns, so the caller can check the new page at
    // once. A missing button ends this helper but not the test that called it.
    void Press(wxWindowID id)
    {
        wxWindow* button = Surface()->FindWindow(id);
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    wbWizardProxy* m_wizard = nullptr;
};

TEST_F(WizardSurfaceTest, ThePageOnShowFollowsTheEditing)
{
    ASSERT_TRUE(m_wizard->CreateLiveWindows(true));
    ASSERT_NE(Surface(), nullptr);
    EXPECT_EQ(m_services.GetDesignContentWindow(m_document), Surface());
    // A wizard without pages has no current page, yet its buttons are already there.
    EXPECT_EQ(Surface()->GetCurrentPage(), nullptr);
    EXPECT_NE(Surface()->GetBackButton(), nullptr);

    // Each page added is the page on show.
    wbProxy* pages[3];
    // The loop variable is a reference to the pointer, so the assignment fills the array.
    for (wbProxy*& page : pages)
    {
        page = AddPage();
        ASSERT_NE(PageOf(page), nullptr);
        EXPECT_EQ(Surface()->GetCurrentPage(), PageOf(page));
        EXPECT_TRUE(PageOf(page)->IsShown());
    }
    // Selecting the first page shows it; Next and Back walk the children.
    m_wizard->MakeChildVisible(pages[0]);
    EXPECT_EQ(Surface()->GetCurrentPage(), PageOf(pages[0]));
    // The third page was on show as the last one added; showing the first must hide it again.
    EXPECT_FALSE(PageOf(pages[2])->IsShown());
    Press(wxID_FORWARD);
    EXPECT_EQ(Surface()->GetCurrentPage(), PageOf(pages[1]));
    Press(wxID_FORWARD);
    EXPECT_EQ(Surface()->GetCurrentPage(), PageOf(pages[2]));
    // On the last page the forward button turns into Finish. The label is compared in translation,
    // as the surface shows it.
    EXPECT_EQ(Surface()->GetNextButton()->GetLabel(), _("&Finish"));
    // There is nothing after the third page, so the press leaves it on show and does not close the
    // wizard.
    Press(wxID_FORWARD);
    EXPECT_EQ(Surface()->GetCurrentPage(), PageOf(pages[2]));
    Press(wxID_BACKWARD);
    EXPECT_EQ(Surface()->GetCurrentPage(), PageOf(pages[1]));

    // Removing the page on show leaves none on show.
    pages[1]->DestroyLiveWindows();
    // The order matters: the live window goes while the page still belongs to the wizard, then the
    // page leaves the design, and it is deleted last.
    m_wizard->RemoveChild(pages[1]);
    pages[1]->DeleteRecursively(false);
    // No neighbour takes over by itself. The order of the rest closes over the gap, so the first
    // page's next is now the third.
    EXPECT_EQ(Surface()->GetCurrentPage(), nullptr);
    EXPECT_EQ(PageOf(pages[0])->GetNext(), PageOf(pages[2]));
}

// Back and Next open the target page's element in the editor, as a click
// on it in the project tree would.
TEST_F(WizardSurfaceTest, BackAndNextSelectTheTargetPagesElement)
{
    // Records the documents that get opened, in order. DeleteProjectManager takes it down again at
    // the end of the test.
    auto* manager = new fwtest::VisitRecordingManager;
    ASSERT_TRUE(m_wizard->CreateLiveWindows(true));
    wbProxy* first = AddPage();
    wbProxy* second = AddPage();
    // Gives the elements their documents, which is what a visit is recorded by.
    m_document->CreateAllElementDocuments();
    ASSERT_NE(first->GetDocument(), nullptr);
    ASSERT_NE(second->GetDocument(), nullptr);
    // The second page is on show after being added, so the walk starts by going back to the first.
    // This records no visit: the first press below must bring the count to exactly 1.
    m_wizard->MakeChildVisible(first);

    Press(wxID_FORWARD);
    ASSERT_EQ(manager->visited.size(), 1u);
    EXPECT_EQ(manager->visited[0], second->GetDocument());
    Press(wxID_BACKWARD);
    ASSERT_EQ(manager->visited.size(), 2u);
    EXPECT_EQ(manager->visited[1], first->GetDocument());
    // Back on the first page goes nowhere and opens nothing.
    Press(wxID_BACKWARD);
    EXPECT_EQ(manager->visited.size(), 2u);
    fwtest::DeleteProjectManager(manager);
}

TEST_F(WizardSurfaceTest, TheHelpButtonFollowsItsStyle)
{
    ASSERT_TRUE(m_wizard->CreateLiveWindows(true));
    AddPage();
    EXPECT_NE(Surface()->FindWindow(wxID_HELP), nullptr);
    // The style is on by default, as the check above shows. Switching it off must remove the Help
    // button while the other buttons and the page on show survive.
    EXPECT_EQ(m_services.ChangeProperty(m_wizard, wxT("wxWIZARD_EX_HELPBUTTON"), wxVariant(false)), 0);
    EXPECT_EQ(Surface()->FindWindow(wxID_HELP), nullptr);
    EXPECT_NE(Surface()->FindWindow(wxID_FORWARD), nullptr);
    EXPECT_NE(Surface()->GetCurrentPage(), nullptr);
}

// The same approach for property sheets: the tests read the book control of the live sheet after
// each edit and compare its tabs, images and buttons with the design.
class SheetSurfaceTest : public fwtest::TopLevelDesignTest
{
protected:
    void SetUp() override
    {
        fwtest::TopLevelDesignTest::SetUp();
        m_sheet = MakeRoot<wbPropertySheetDialogProxy>(wxT("wbPropertySheetDialogProxy"), wxT("MySheet"));
    }
    wxBookCtrlBase* Book() const { return m_sheet->GetLiveBookCtrl(); }
    // The label is set before the window exists. The sheet is told through OnChildRecreated
    // afterwards, since it needs the page's window to put it into the book.
    wbProxy* AddPage(const wxString& label)
    {
        wbProxy* page = Add(wxT("wbPanelProxy"), m_sheet);
        page->SetPropertyString(wbPROP_TAB_LABEL, label);
        page->CreateLiveWindows(true);
        m_sheet->OnChildRecreated(page);
        return page;
    }

    wbPropertySheetDialogProxy* m_sheet = nullptr;
};

TEST_F(SheetSurfaceTest, TabsFollowLabelsAndIcons)
{
    ASSERT_TRUE(m_sheet->CreateLiveWindows(true));
    auto* emulator = wxDynamicCast(m_sheet->GetLiveWindow(), wbPropertySheetEmulator);
    ASSERT_NE(emulator, nullptr);
    // Without a style chosen, the book is a plain notebook.
    ASSERT_NE(wxDynamicCast(Book(), wxNotebook), nullptr);
    wbProxy* general = AddPage(wxT("General"));
    wbProxy* about = AddPage(wxT("About"));
    ASSERT_EQ(Book()->GetPageCount(), 2u);
    EXPECT_EQ(Book()->GetPageText(0), wxT("General"));

    EXPECT_EQ(m_services.ChangeProperty(about, wbPROP_TAB_LABEL, wxVariant(wxT("Credits"))), 0);
    EXPECT_EQ(Book()->GetPageText(1), wxT("Credits"));

    // An icon that cannot be loaded shows the placeholder, at the list's size.
    EXPECT_EQ(m_services.ChangeProperty(general, wbPROP_TAB_ICON, wxVariant(wxT("missing.png"))), 0);
    ASSERT_NE(m_sheet->GetImageList(), nullptr);
    // Two pages but one image: About has no icon and takes no place in the list.
    EXPECT_EQ(m_sheet->GetImageList()->GetImageCount(), 1);
    EXPECT_EQ(m_sheet->GetImageList()->GetSize(), wxSize(16, 16));
    // The book and the sheet must refer to the same list, or the image numbers of the tabs would
    // mean something else.
    EXPECT_EQ(Book()->GetImageList(), m_sheet->GetImageList());
    EXPECT_EQ(Book()->GetPageImage(0), 0);

    // Removing the last page with an icon frees the list.
    general->DestroyLiveWindows();
    m_sheet->RemoveChild(general);
    general->DeleteRecursively(false);
    EXPECT_EQ(Book()->GetPageCount(), 1u);
    // The sheet's list and the book's pointer have to go together; a book still pointing to a
    // freed list would draw from released memory.
    EXPECT_EQ(m_sheet->GetImageList(), nullptr);
    EXPECT_EQ(Book()->GetImageList(), nullptr);
}

TEST_F(SheetSurfaceTest, ButtonsFollowTheirFlags)
{
    ASSERT_TRUE(m_sheet->CreateLiveWindows(true));
    AddPage(wxT("General"));
    EXPECT_NE(m_sheet->GetLiveWindow()->FindWindow(wxID_OK), nullptr);
    EXPECT_NE(m_sheet->GetLiveWindow()->FindWindow(wxID_HELP), nullptr);
    EXPECT_EQ(m_services.ChangeProperty(m_sheet, wxT("wxOK"), wxVariant(false)), 0);
    // The change may replace the live window, so it is fetched again and checked before the lines
    // below use it.
    ASSERT_NE(m_sheet->GetLiveWindow(), nullptr);
    EXPECT_EQ(m_sheet->GetLiveWindow()->FindWindow(wxID_OK), nullptr);
    EXPECT_NE(m_sheet->GetLiveWindow()->FindWindow(wxID_CANCEL), nullptr);
    // Changing the buttons must not cost the sheet its page.
    EXPECT_EQ(Book()->GetPageCount(), 1u);
}
}  // namespace

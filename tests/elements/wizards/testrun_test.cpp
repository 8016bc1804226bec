// Test runs of wizards and property sheets: a real wizard or sheet shown
// modally from a copy of the design, ended here by the test-run observer,
// and gone with its copy once idle time came.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/imaglist.h>
#include <wx/toolbar.h>
#include <wx/toolbook.h>
#include <wx/wizard.h>

#include "elements/containers/testrundialog.h"
#include "elements/wizards/propertysheettestdialog.h"
#include "wizardfixture.h"

namespace
{
// Runs previews of a wizard and a property sheet through RunPreview and checks what the modal
// window showed and what was left afterwards. RunPreview blocks while the window is modal, so a
// test installs a callback with SetWindowShownObserver that inspects the window and gets the loop
// to end, either by pressing Next from a timer or by calling EndModal. Idle() then gives deferred
// deletion its turn, and only after that do the tests look at temporary proxies, instance counts
// and the design's own live window.
class TestRunTest : public fwtest::TopLevelDesignTest
{
protected:
    void TearDown() override
    {
        // The observer is static and the tests' lambdas capture their locals by reference, so it
        // must not outlive the test that set it.
        wbTestingDialog::SetWindowShownObserver(nullptr);
        fwtest::TopLevelDesignTest::TearDown();
    }
    // The top-level windows left besides the design surface's frame.
    static int Idle()
    {
        // Destroying a dialog is deferred to idle time, and one round may queue work for the next,
        // hence several rounds.
        for (int i = 0; i < 3; ++i)
        {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
        int windows = 0;
        // Only dialogs count, so a plain frame is ignored, as is a dialog already marked for
        // deletion.
        for (wxWindow* window : wxTopLevelWindows)
            if (wxDynamicCast(window, wxDialog) && !window->IsBeingDeleted())
                ++windows;
        return windows;
    }
};

TEST_F(TestRunTest, AWizardWithoutAFirstPageIsNotShown)
{
    auto* wizard = MakeRoot<wbWizardProxy>(wxT("wbWizardProxy"), wxT("MyWizard"));
    int shown = 0;
    wbTestingDialog::SetWindowShownObserver([&shown](wxDialog*) { ++shown; });
    // The first pass has no children at all. The second has a page, but a sizer comes before it as
    // the first child, and the preview is refused with the same message.
    for (bool withPanel : {false, true})
    {
        if (withPanel)
        {
            Add(wxT("wbBoxSizerProxy"), wizard);
            Add(wxT("wbWizardPageProxy"), wizard);
        }
        // Made anew in each pass, so Asked() holds just the one message of that pass.
        fwtest::ScriptedAnswerer answers({wxOK});
        EXPECT_FALSE(wizard->RunPreview(false, false));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, _("You need to add some pages before previewing the wizard."));
        EXPECT_EQ(answers.Asked()[0].caption, _("Wizard Preview"));
    }
    EXPECT_EQ(Idle(), 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(wbStandaloneWizardProxy::GetInstanceCount(), 0);
}

TEST_F(TestRunTest, AWizardRunChainsEveryPageAndLeavesNothingBehind)
{
    auto* wizard = MakeRoot<wbWizardProxy>(wxT("wbWizardProxy"), wxT("MyWizard"));
    wizard->SetPropertyString(wxT("Bitmap"), wxString());
    const wxChar* names[] = {wxT("A"), wxT("B"), wxT("C")};
    for (const wxChar* name : names)
    {
        wbProxy* page = Add(wxT("wbWizardPageProxy"), wizard);
        wbProxy* sizer = Add(wxT("wbBoxSizerProxy"), page);
        Add(wxT("wbStaticTextProxy"), sizer)->SetPropertyString(wxT("Label"), name);
    }
    // Page B becomes a plain wxWizardPage. The test run must still visit it, which is why "ABC" is
    // expected below.
    m_services.ChangeProperty(wizard->GetChild(1), wxT("Window kind"), wxVariant(wxT("wxWizardPage")));
    ASSERT_TRUE(wizard->CreateLiveWindows(true));
    wxWindow* surface = wizard->GetLiveWindow();

    wxString visited;
    bool modal = false;
    // Next on each page until Finish.
    wxTimer timer;
    wbTestingDialog::SetWindowShownObserver([&](wxDialog* dialog) {
        auto* real = wxDynamicCast(dialog, wxWizard);
        ASSERT_NE(real, nullptr);
        modal = dialog->IsModal();
        // The timer fires inside the modal loop, after the observer has returned. The dialog
        // pointer is therefore captured by value, while visited lives in the test body and can be
        // a reference.
        timer.Bind(wxEVT_TIMER, [real, &visited](wxTimerEvent&) {
            wxWizardPage* page = real->GetCurrentPage();
            // A tick that comes before a page is current or after the loop has ended must not
            // press anything.
            if (!page || !real->IsModal())
                return;
            // Sizers are not windows, so the static text is a direct child of the page. Each visit
            // adds one letter, and a page skipped or shown twice would change the string.
            for (wxWindow* child : page->GetChildren())
                visited += child->GetLabel();
            // The wizard's Next button keeps the id wxID_FORWARD when it turns into Finish, so the
            // third press ends the run.
            wxWindow* next = real->FindWindow(wxID_FORWARD);
            wxCommandEvent click(wxEVT_BUTTON, wxID_FORWARD);
            click.SetEventObject(next);
            next->GetEventHandler()->ProcessEvent(click);
        });
        timer.Start(30);
    });
    EXPECT_TRUE(wizard->RunPreview(false, false));
    timer.Stop();
    EXPECT_TRUE(modal);
    EXPECT_EQ(visited, wxT("ABC"));
    EXPECT_EQ(Idle(), 0);
    EXPECT_EQ(m_document->GetFirstTemporaryProxy(), nullptr);
    EXPECT_EQ(wbStandaloneWizardProxy::GetInstanceCount(), 0);
    // The run works on a copy, so the design keeps the same live window and its three pages.
    EXPECT_EQ(wizard->GetLiveWindow(), surface);
    EXPECT_EQ(wizard->GetChildCount(), 3u);
}

TEST_F(TestRunTest, AToolbookSheetShowsAPictureOnEveryTab)
{
    auto* sheet = MakeRoot<wbPropertySheetDialogProxy>(wxT("wbPropertySheetDialogProxy"), wxT("MySheet"));
    // Going through the change service, rather than setting the property directly, also turns the
    // default style off, as the next line checks.
    m_services.ChangeProperty(sheet, wxT("wxPROPSHEET_TOOLBOOK"), wxVariant(true));
    EXPECT_FALSE(sheet->GetPropertyBool(wxT("wxPROPSHEET_DEFAULT")));
    const wxChar* icons[] = {wxT("a.png"), nullptr, wxT("c.png")};
    for (const wxChar* icon : icons)
    {
        wbProxy* page = Add(wxT("wbPanelProxy"), sheet);
        wbPropertySheetDialogProxy::DefinePageProperties(page);
        if (icon)
            page->SetPropertyString(wbPROP_TAB_ICON, WritePicture(icon, 16, 16));
    }
    ASSERT_TRUE(sheet->CreateLiveWindows(true));
    wxWindow* surface = sheet->GetLiveWindow();

    std::vector<int> images;
    int pictures = -1;
    bool toolbook = false;
    wbTestingDialog::SetWindowShownObserver([&](wxDialog* dialog) {
        auto* real = wxDynamicCast(dialog, wbPropertySheetTestingDialog);
        ASSERT_NE(real, nullptr);
        wxBookCtrlBase* book = real->GetBookCtrl();
        toolbook = wxDynamicCast(book, wxToolbook) != nullptr;
        // A tool book shows each page's picture on its tool.
        wxToolBarBase* tools = toolbook ? static_cast<wxToolbook*>(book)->GetToolBar() : nullptr;
        // With another kind of book, tools is null and images stays empty, so the comparison below
        // fails instead of the loop crashing.
        for (size_t i = 0; tools && i < tools->GetToolsCount(); ++i)
        {
            const wxBitmap picture = tools->GetToolByPos(int(i))->GetNormalBitmap();
            images.push_back(picture.IsOk() ? picture.GetWidth() : 0);
        }
        pictures = book->GetImageList() ? book->GetImageList()->GetImageCount() : 0;
        // Without this the modal loop would go on and RunPreview would not return.
        real->EndModal(wxID_OK);
    });
    EXPECT_TRUE(sheet->RunPreview(false, false));
    EXPECT_TRUE(toolbook);
    // The middle page names no icon, yet its tool must still carry a picture 16 wide; a missing
    // one would give 16, 0, 16.
    EXPECT_EQ(images, (std::vector<int>{16, 16, 16}));
    EXPECT_EQ(pictures, 3);
    EXPECT_EQ(Idle(), 0);
    EXPECT_EQ(m_document->GetFirstTemporaryProxy(), nullptr);
    EXPECT_EQ(wbStandalonePropertySheetDialogProxy::GetInstanceCount(), 0);
    EXPECT_EQ(sheet->GetLiveWindow(), surface);
}
}  // namespace

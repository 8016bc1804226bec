// The welcome dialog: its page from the resource archive, the buttons that
// end it, the box that decides whether it shows next time, and links that
// leave the program.
#include <gtest/gtest.h>

#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/settings.h>

#include "base/resources/appresources.h"
#include "base/ui/windowhelpers.h"
#include "dialogs/welcomedialog.h"
#include "support/filesupport.h"
#include "support/launchrecorder.h"
#include "support/uisupport.h"

#include "dialogsfixture.h"

namespace
{
// The dialog keeps its program information in static state, which outlasts a single test. The
// fixture therefore sets it before each test and replaces it afterwards.
class WelcomeDialogTest : public fwtest::DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // If the archive cannot be opened, this assertion skips the test body, while TearDown
        // still runs.
        ASSERT_TRUE(m_resources.Init(fwtest::BinaryDir(), wxT("formwrighter.bin")));
        wbWelcomeDialog::SetProgramInfo(&m_resources, 5.2, wxT("Jan 17 2026"));
    }
    void TearDown() override
    {
        // The resources are a member and die with the fixture, so the static pointer to them has
        // to be cleared first.
        wbWelcomeDialog::SetProgramInfo(nullptr, 1.0, wxT(__DATE__));
        DialogsTest::TearDown();
    }
    wxAppResources m_resources;
};

// Covers the filling in of the page: the version 5.2 is written with two decimals as 5.20, the
// placeholders disappear, and the plain body tag gives way to one with the system's window
// colours.
TEST_F(WelcomeDialogTest, ThePageComesFromTheArchiveWithTheProgramFilledIn)
{
    const wxString before = wxGetCwd();
    const wxString page = wbWelcomeDialog::MakePage();
    // Reading from the archive must not leave the program in another working directory.
    EXPECT_EQ(wxGetCwd(), before);
    EXPECT_NE(page.Find(wxT("5.20")), wxNOT_FOUND) << page;
    EXPECT_NE(page.Find(wxT("Jan 17 2026")), wxNOT_FOUND) << page;
    EXPECT_EQ(page.Find(wxT("$VERSION$")), wxNOT_FOUND);
    EXPECT_EQ(page.Find(wxT("$DATE$")), wxNOT_FOUND);
    EXPECT_EQ(page.Find(wxT("<body>")), wxNOT_FOUND);
    EXPECT_NE(page.Find(HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT)), wxNOT_FOUND) << page;
    // Images of the archive are found wherever the program lies.
    EXPECT_NE(page.Find(wxT("<img src=\"") + wxFileSystem::FileNameToURL(m_resources.GetArchivePath()) +
                        wxT("#zip:formwrighter32.png\"")),
              wxNOT_FOUND)
        << page;

    // Without the page the user is told.
    wxAppResources empty;
    // The result is not checked, because the file is meant to be absent; what counts is a resource
    // object that cannot supply the page.
    empty.Init(m_dir.Path(), wxT("none.bin"));
    wbWelcomeDialog::SetProgramInfo(&empty, 5.2, wxT("Jan 17 2026"));
    EXPECT_NE(wbWelcomeDialog::MakePage().Find(wxT("Sorry, could not find resource for Welcome dialog")),
              wxNOT_FOUND);
}

TEST_F(WelcomeDialogTest, EachClosingButtonEndsWithItsIdAndKeepsTheShowNextTimeChoice)
{
    // The box must start out ticked in each round, so the setting is true before the first dialog
    // and is restored at the end of the loop.
    m_manager->WriteConfigBool(wxT("General/ShowWelcomeDialog"), true);
    for (int id : {int(wbID_WELCOME_OPEN_EXISTING), int(wbID_WELCOME_NEW_PROJECT), int(wbID_WELCOME_OPEN_SAMPLE),
                   int(wxID_CANCEL)})
    {
        wbWelcomeDialog dialog(m_frame);
        // No project was opened yet: there is no last one.
        EXPECT_FALSE(dialog.FindWindow(wbID_WELCOME_OPEN_LAST)->IsEnabled());
        // One round keeps the box ticked and the others clear it, so both values are seen being
        // saved. Closing with wxID_CANCEL saves the choice as well.
        const bool show = id == wbID_WELCOME_NEW_PROJECT;
        fwtest::PlayInModalLoop(&dialog, {[&dialog, show] {
                                              auto* box = wxDynamicCast(
                                                  dialog.FindWindow(wbID_WELCOME_SHOW_NEXT_TIME), wxCheckBox);
                                              EXPECT_TRUE(box->GetValue());
                                              box->SetValue(show);
                                          },
                                          [&dialog, id] { fwtest::PostButtonClick(&dialog, id); }});
        EXPECT_EQ(dialog.ShowModal(), id);
        // The default passed is the opposite of the expected value, so a setting that was not
        // written fails instead of passing by chance.
        EXPECT_EQ(m_manager->GetConfigBool(wxT("General/ShowWelcomeDialog"), !show), show) << id;
        m_manager->WriteConfigBool(wxT("General/ShowWelcomeDialog"), true);
    }
    // The entry has to be in the history before the dialog is built for the button to be enabled.
    m_manager->AddToFileHistory(m_dir.File(wxT("last.fwp")));
    wbWelcomeDialog dialog(m_frame);
    EXPECT_TRUE(dialog.FindWindow(wbID_WELCOME_OPEN_LAST)->IsEnabled());
    fwtest::PlayInModalLoop(&dialog, {[&dialog] { fwtest::PostButtonClick(&dialog, wbID_WELCOME_OPEN_LAST); }});
    EXPECT_EQ(dialog.ShowModal(), int(wbID_WELCOME_OPEN_LAST));
}

TEST_F(WelcomeDialogTest, RunSetupWizardRunsItOverTheDialogWhichStaysOpen)
{
    std::vector<wxWindow*> parents;
    bool modalMeanwhile = false;
    // The runner is static and captures locals of this test by reference, so it has to be reset
    // before the test returns.
    wbWelcomeDialog::SetSetupWizardRunner([&](wxWindow* parent) {
        parents.push_back(parent);
        // The cast relies on the parent being the dialog itself, which the comparison of parents
        // confirms at the end. IsModal shows that the wizard runs while the dialog's own loop is
        // still active.
        modalMeanwhile = parent && static_cast<wxDialog*>(parent)->IsModal();
    });
    wbWelcomeDialog dialog(m_frame);
    // Pressing the button twice shows that the first run neither ended the dialog nor disabled the
    // button.
    fwtest::PlayInModalLoop(&dialog, {[&dialog] { fwtest::PostButtonClick(&dialog, wbID_WELCOME_SETUP_WIZARD); },
                                      [&dialog] { fwtest::PostButtonClick(&dialog, wbID_WELCOME_SETUP_WIZARD); },
                                      [&dialog] { fwtest::PostButtonClick(&dialog, wxID_CANCEL); }});
    // Only Close ends it.
    EXPECT_EQ(dialog.ShowModal(), int(wxID_CANCEL));
    wbWelcomeDialog::SetSetupWizardRunner(nullptr);
    EXPECT_EQ(parents, (std::vector<wxWindow*>{&dialog, &dialog}));
    EXPECT_TRUE(modalMeanwhile);
}

// GetLinkTarget cuts the address at the '#' and leaves one without a fragment as it is.
TEST_F(WelcomeDialogTest, LinksOpenOutsideTheProgramWithoutTheirFragment)
{
    EXPECT_EQ(wbWelcomeHtmlWindow::GetLinkTarget(wxT("https://example.org/a.html#part")),
              wxT("https://example.org/a.html"));
    EXPECT_EQ(wbWelcomeHtmlWindow::GetLinkTarget(wxT("file.htm")), wxT("file.htm"));

    // Created before the click, so the address is recorded instead of being opened in a browser.
    fwtest::RecordingLauncher launches;
    wbWelcomeDialog dialog(m_frame);
    auto* page = wxDynamicCast(dialog.FindWindow(wbID_WELCOME_PAGE), wbWelcomeHtmlWindow);
    ASSERT_NE(page, nullptr);
    // Remembered so that the last check can show the click did not load the link into the dialog's
    // own page.
    const wxString shown = page->GetOpenedPage();
    page->OnLinkClicked(wxHtmlLinkInfo(wxT("https://example.org/x; rm -rf ~#top")));
    // The address goes to the toolkit's launcher as it stands: no shell
    // reads it, and nothing is started from it.
    ASSERT_EQ(launches.m_urls.size(), 1u);
    EXPECT_EQ(launches.m_urls[0], wxT("https://example.org/x; rm -rf ~"));
    EXPECT_TRUE(launches.m_commands.empty());
    EXPECT_EQ(page->GetOpenedPage(), shown);
}
}  // namespace

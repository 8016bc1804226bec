// The about box: its size on screens of different resolutions, and the
// dialog it is shown in.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/filefn.h>

#include "app/appmenus.h"
#include "app/cmdline.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/about/htmlaboutdialog.h"

namespace
{
TEST(AboutBox, SizeFollowsTheScreensResolution)
{
    struct Case
    {
        int dotsPerInch;
        wxSize size;
    };
    for (const Case& c : {Case{96, wxSize(420, 340)}, Case{120, wxSize(498, 403)}, Case{144, wxSize(598, 484)},
                          Case{0, wxSize(420, 340)}})
        EXPECT_EQ(c.size, wbAboutBoxSize(c.dotsPerInch)) << c.dotsPerInch;
}

TEST(AboutBox, ShowsTheHtmlAboutDialogAndLeavesTheCurrentFolder)
{
    const wxString folder = wxGetCwd();
    wxString title;
    bool aboutDialog = false;
    fwtest::ModalDialogAnswerer answer([&](wxDialog* dialog) {
        aboutDialog = dynamic_cast<wxHtmlAboutDialog*>(dialog) != nullptr;
        title = dialog->GetTitle();
        return wxID_CANCEL;
    });
    wbShowAboutBox();
    EXPECT_EQ(1, answer.Count());
    EXPECT_TRUE(aboutDialog);
    EXPECT_EQ(_("About Formwrighter"), title);
    EXPECT_EQ(folder, wxGetCwd());
    // Without the program's resources the box says what is missing.
    EXPECT_NE(wxNOT_FOUND, wbMakeAboutPage().Find(wxT("Sorry, could not find resource for About dialog")));
}

// The page names the program's version and the toolkit's it runs with.
TEST(AboutBox, ThePageNamesTheProgramsAndTheToolkitsVersions)
{
    const wxString page =
        wbFillAboutPage(wxString::FromUTF8(fwtest::ReadBytes(fwtest::SourceDir() + wxT("/resources/about.htm"))));
    EXPECT_EQ(wxNOT_FOUND, page.Find(wxT("$"))) << page;
    EXPECT_NE(wxNOT_FOUND, page.Find(wxT("Built with wxWidgets ") + wxString(wxVERSION_NUM_DOT_STRING_T) + wxT(".")))
        << page;
    EXPECT_NE(wxNOT_FOUND, page.Find(wxString::Format(wxT("Version %.2f.0 (Unicode)"), wbVERSION_NUMBER))) << page;
}
}  // namespace

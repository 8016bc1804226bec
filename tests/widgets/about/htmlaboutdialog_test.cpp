/*
 * Checks where the about dialog sends links and how it is closed. Links are followed by calling
 * OnLinkClicked directly: anchors and local pages open in the dialog's own window, while web and
 * mail addresses reach a recording launcher. The relative link needs the temporary directory as
 * the working directory, which is put back once the dialog is gone. The dialog is also run
 * modally, with the input that ends it queued before ShowModal blocks.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <wx/html/htmlcell.h>
#include <wx/utils.h>

#include "support/launchrecorder.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/about/aboutdialoghtmlwindow.h"
#include "widgets/about/htmlaboutdialog.h"

using fwtest::TempDir;

namespace
{
wxString LongPage()
{
    wxString page = "<html><body><a name=\"top\"></a><h3>Formwrighter</h3>";
    // Fifteen paragraphs make the page taller than the 340 pixels checked below.
    for (int i = 0; i < 15; ++i)
        page += wxString::Format("<p>Line %d of the page.</p>", i);
    page += "<a href=\"#top\">Top</a> <a href=\"other.html\">Other</a></body></html>";
    return page;
}
}  // namespace

TEST(HtmlAboutDialog, LinksInsideAndOutside)
{
    TempDir pages;
    ASSERT_TRUE(fwtest::WriteBytes(pages.File("other.html"), "<html><body>The other page</body></html>"));
    const wxString previous = wxGetCwd();
    wxSetWorkingDirectory(pages.Path());
    fwtest::RecordingLauncher launcher;
    fwtest::TestFrame frame;
    {
        wxHtmlAboutDialog dialog(LongPage(), "About Formwrighter", frame.frame);
        wxAboutDialogHtmlWindow* html = dialog.GetHtmlWindow();

        // The whole page shows, without scroll bars.
        const int pageHeight = html->GetInternalRepresentation()->GetHeight();
        EXPECT_GT(pageHeight, 340);
        EXPECT_EQ(pageHeight + 10, html->GetSize().y);
        EXPECT_FALSE(html->HasScrollbar(wxVERTICAL));

        html->OnLinkClicked(wxHtmlLinkInfo("#top"));
        EXPECT_EQ("top", html->GetOpenedAnchor());
        EXPECT_TRUE(launcher.m_urls.empty());
        html->OnLinkClicked(wxHtmlLinkInfo("other.html"));
        EXPECT_TRUE(html->GetOpenedPage().EndsWith("other.html")) << html->GetOpenedPage();
        EXPECT_NE(wxNOT_FOUND, html->ToText().Find("The other page"));

        // The part from the # on is dropped, so a#b reaches the launcher as a; the mail address
        // passes unchanged.
        html->OnLinkClicked(wxHtmlLinkInfo("http://example.org/a#b"));
        html->OnLinkClicked(wxHtmlLinkInfo("mailto:bugs@example.org"));
        ASSERT_EQ(2u, launcher.m_urls.size());
        EXPECT_EQ("http://example.org/a", launcher.m_urls[0]);
        EXPECT_EQ("mailto:bugs@example.org", launcher.m_urls[1]);
        EXPECT_TRUE(launcher.m_commands.empty());
    }
    wxSetWorkingDirectory(previous);
}

TEST(HtmlAboutDialog, EscapeAndCloseEndIt)
{
    fwtest::TestFrame frame;
    {
        wxHtmlAboutDialog dialog("<p>About</p>", "About Formwrighter", frame.frame);
        fwtest::PlayInModalLoop(&dialog, {[&] { fwtest::PostButtonClick(&dialog, wxID_CANCEL); }});
        EXPECT_EQ(wxID_CANCEL, dialog.ShowModal());
    }
    {
        wxHtmlAboutDialog dialog("<p>About</p>", "About Formwrighter", frame.frame);
        fwtest::PlayInModalLoop(&dialog, {[&] {
                                    // The key event is built by hand and given to the dialog's
                                    // handler, so no keyboard focus is needed. Escape has to end
                                    // the dialog with the same code as Cancel.
                                    wxKeyEvent escape(wxEVT_CHAR_HOOK);
                                    escape.m_keyCode = WXK_ESCAPE;
                                    escape.SetEventObject(&dialog);
                                    dialog.GetEventHandler()->ProcessEvent(escape);
                                }});
        EXPECT_EQ(wxID_CANCEL, dialog.ShowModal());
    }
}

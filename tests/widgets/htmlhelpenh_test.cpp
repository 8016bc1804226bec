/*
 * Tests the help viewer classes: a controller with an embedded window or a dialog, the page filter
 * applied to what the viewer shows, and an HTML window that passes web links to a launcher.
 * WriteBook makes a tiny help book on disk for the controller to load. The page filter is one
 * object shared by the whole program, so a test that installs one takes it out again before it
 * ends.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/html/helpdlg.h>
#include <wx/treectrl.h>

#include "support/launchrecorder.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/htmlhelpenh.h"

namespace
{
// A help book as the help project format lays it out.
wxString WriteBook(const fwtest::TempDir& dir)
{
    // The project file refers to the contents file and the page by name, so these names must match
    // the files written below.
    fwtest::WriteBytes(dir.File("book.hhp"),
                       "[OPTIONS]\nContents file=book.hhc\nDefault topic=page.htm\nTitle=Test Book\n\n"
                       "[FILES]\npage.htm\n");
    // The section is nested in the chapter, which gives the tree a node that can be expanded.
    fwtest::WriteBytes(dir.File("book.hhc"),
                       "<HTML><BODY><UL>\n"
                       "<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Chapter\">"
                       "<param name=\"Local\" value=\"page.htm\"></OBJECT>\n"
                       "<UL><LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Section\">"
                       "<param name=\"Local\" value=\"page.htm#s\"></OBJECT></UL>\n"
                       "</UL></BODY></HTML>\n");
    fwtest::WriteBytes(dir.File("page.htm"), "<html><body><h1>Chapter</h1><a name=\"s\">Section</a></body></html>");
    // Only the project file is returned. The other two are found beside it, so the folder has to
    // exist as long as the book is in use.
    return dir.File("book.hhp");
}

// Counts its own deletion in a variable of the test, which shows when the viewer code lets go of a
// filter. That variable must outlive the filter.
struct CountingFilter : wxHtmlHelpPageFilter
{
    explicit CountingFilter(int* deleted) : m_deleted(deleted) {}
    ~CountingFilter() override { ++*m_deleted; }
    wxString FilterPage(const wxString& source) override
    {
        wxString page = source;
        page.Replace("Chapter", "Filtered");
        return page;
    }
    int* m_deleted;
};
}  // namespace

TEST(HtmlHelpEnh, EmbeddedWindowLoadsABookAndExpandsIt)
{
    fwtest::TempDir dir;
    fwtest::TestFrame f(wxSize(800, 600));
    {
        wxHtmlHelpControllerEnh empty(wxHF_EMBEDDED | wxHF_DEFAULT_STYLE, f.frame);
        empty.SetExpandFirstBook(true);
        wxWindow* window = empty.CreateHelpWindow();
        ASSERT_TRUE(wxDynamicCast(window, wxHtmlHelpWindowEnh));
        EXPECT_FALSE(empty.ExpandFirstBook()) << "no book";
        // The window belongs to the frame, not to the controller. Once it is destroyed the
        // controller must forget it, or its destructor would find a dangling pointer.
        window->Destroy();
        empty.SetHelpWindow(nullptr);
    }
    wxHtmlHelpControllerEnh help(wxHF_EMBEDDED | wxHF_DEFAULT_STYLE, f.frame);
    // The book is added before the window is made, so the tree has something to expand.
    ASSERT_TRUE(help.AddBook(wxFileName(WriteBook(dir))));
    wxWindow* window = help.CreateHelpWindow();
    auto* helpWindow = wxDynamicCast(window, wxHtmlHelpWindowEnh);
    ASSERT_TRUE(helpWindow);
    EXPECT_EQ(window->GetParent(), f.frame);
    EXPECT_TRUE(wxDynamicCast(helpWindow->GetHtmlWindow(), wxHtmlHelpHtmlWindowEnh));
    EXPECT_TRUE(help.ExpandFirstBook());
    wxTreeCtrl* tree = helpWindow->GetTreeCtrl();
    wxTreeItemIdValue cookie;
    // The first child of the root is the entry that ExpandFirstBook opens.
    EXPECT_TRUE(tree->IsExpanded(tree->GetFirstChild(tree->GetRootItem(), cookie)));

    // The installed filter sees every page the pane shows.
    int deleted = 0;
    SetHtmlHelpPageFilter(new CountingFilter(&deleted));
    ASSERT_TRUE(help.Display("page.htm"));
    EXPECT_NE(wxString::npos, helpWindow->GetHtmlWindow()->ToText().find("Filtered"))
        << helpWindow->GetHtmlWindow()->ToText();
    // Installing null deletes the current filter. It has to happen here, since the filter points
    // at a local variable.
    SetHtmlHelpPageFilter(nullptr);
    EXPECT_EQ(1, deleted);
    window->Destroy();
    help.SetHelpWindow(nullptr);
}

TEST(HtmlHelpEnh, PageFiltersAreKeptOrReplaced)
{
    int deletedA = 0, deletedB = 0;
    auto* a = new CountingFilter(&deletedA);
    SetHtmlHelpPageFilter(a);
    // Setting the filter that is already installed must not delete it, or the program would be
    // left with a dead pointer.
    SetHtmlHelpPageFilter(a);
    EXPECT_EQ(0, deletedA);
    EXPECT_EQ(a, GetHtmlHelpPageFilter());
    SetHtmlHelpPageFilter(new CountingFilter(&deletedB));
    EXPECT_EQ(1, deletedA);
    SetHtmlHelpPageFilter(nullptr);
    EXPECT_EQ(1, deletedB);
    EXPECT_EQ(nullptr, GetHtmlHelpPageFilter());

    wxHtmlSystemColoursFilter colours;
    const wxString page = colours.FilterPage("<html><body><p>x</p></body><BODY></html>");
    // Each question mark matches one character, so this holds under every system colour scheme.
    // The first body tag gets the two colours, and the later one in capitals stays as it was.
    EXPECT_TRUE(page.Matches("<html><body text=\"#??????\" bgcolor=\"#??????\"><p>x</p></body><BODY></html>"))
        << page;
    // The page's own attribute is kept and comes after the added ones.
    EXPECT_TRUE(colours.FilterPage("<body bgcolor=\"red\">").EndsWith("\" bgcolor=\"red\">"));
}

TEST(HtmlHelpEnh, WebLinksGoToTheLauncher)
{
    fwtest::TempDir dir;
    fwtest::WriteBytes(dir.File("a.htm"), "<html><body>A</body></html>");
    fwtest::WriteBytes(dir.File("b.htm"), "<html><body>B</body></html>");
    fwtest::TestFrame f;
    auto* html = new wxEnhancedHtmlWindow(f.frame);
    ASSERT_TRUE(html->LoadPage(dir.File("a.htm")));
    fwtest::RecordingLauncher launcher;
    // The prefix "external" is cut off before the address reaches the launcher. An ordinary http
    // link goes there as it stands, and neither changes the page shown.
    html->OnLinkClicked(wxHtmlLinkInfo("externalhttp://h:8080/x"));
    html->OnLinkClicked(wxHtmlLinkInfo("http://example.org/y"));
    ASSERT_EQ(2u, launcher.m_urls.size());
    EXPECT_EQ("http://h:8080/x", launcher.m_urls[0]);
    EXPECT_EQ("http://example.org/y", launcher.m_urls[1]);
    EXPECT_TRUE(launcher.m_commands.empty());
    EXPECT_TRUE(html->GetOpenedPage().EndsWith("a.htm"));

    // A relative link is opened in the window itself, so the launcher's count stays at two.
    html->OnLinkClicked(wxHtmlLinkInfo("b.htm"));
    EXPECT_TRUE(html->GetOpenedPage().EndsWith("b.htm")) << html->GetOpenedPage();
    EXPECT_EQ(2u, launcher.m_urls.size());

    // A negative index still gives a usable table. Element 6 is read next because wxHtmlWindow
    // works with seven font sizes.
    EXPECT_EQ(5, wxEnhancedHtmlWindow::GetFontSizes(-3)[0]);
    EXPECT_EQ(38, wxEnhancedHtmlWindow::GetFontSizes(9)[6]);
    html->SetFontSizeIndex(7);
    EXPECT_FALSE(html->GoToAnchor("nowhere"));
    EXPECT_TRUE(wxEnhancedHtmlWindow::BlankPageSource().Matches("<HTML><HEAD></HEAD><BODY BGCOLOR=\"#??????\"></BODY></HTML>"));
}

TEST(HtmlHelpEnh, ClosingTheDialogEndsWithCancelAndKeepsIt)
{
    fwtest::TempDir dir;
    fwtest::TestFrame f;
    wxHtmlHelpControllerEnh help(wxHF_DIALOG | wxHF_DEFAULT_STYLE, f.frame);
    ASSERT_TRUE(help.AddBook(wxFileName(WriteBook(dir))));
    help.CreateHelpWindow();
    auto* dialog = wxDynamicCast(help.GetDialog(), wxHtmlHelpDialogEnh);
    ASSERT_TRUE(dialog);
    EXPECT_EQ("Help", dialog->GetTitle());
    // The close is arranged first, since ShowModal blocks until the dialog ends.
    fwtest::PlayInModalLoop(dialog, {[dialog] { dialog->Close(); }});
    EXPECT_EQ(wxID_CANCEL, dialog->ShowModal());
    // Closing may only end the modal loop. The dialog must be neither deleted nor queued for
    // deletion, because its caller still uses it after ShowModal returns.
    EXPECT_FALSE(dialog->IsBeingDeleted());
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(dialog));
    EXPECT_EQ(nullptr, help.GetDialog()) << "the controller forgot it";
    // The controller no longer knows the dialog, so the test has to destroy it.
    dialog->Destroy();
}

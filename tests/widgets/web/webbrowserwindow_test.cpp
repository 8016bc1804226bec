#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/web/urltextctrl.h"
#include "widgets/web/webbrowserwindow.h"

using fwtest::RunEventsUntil;
using fwtest::TempDir;

namespace
{
bool Shows(wbWebBrowserWindow& pane, const wxString& name)
{
    return RunEventsUntil([&] { return pane.GetBrowser()->GetCurrentURL().EndsWith(name) &&
                                       !pane.GetBrowser()->IsBusy(); },
                          30000);
}
}  // namespace

TEST(WebBrowserWindow, LocalPagesBackAndTheLocationBox)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        GTEST_SKIP() << "no web view back end";
    TempDir pages;
    ASSERT_TRUE(fwtest::WriteBytes(pages.File("a.html"), "<html><body style=\"margin:0\"><a href=\"b.html\" style=\"display:block;"
                                                   "height:300px;font-size:100px\">Page A</a></body></html>"));
    ASSERT_TRUE(fwtest::WriteBytes(pages.File("b.html"), "<html><body>Page B</body></html>"));
    fwtest::TestFrame frame(wxSize(640, 480));
    wbWebBrowserWindow* pane = new wbWebBrowserWindow(frame.frame, wxID_ANY, wxDefaultPosition, wxSize(600, 400));
    ASSERT_TRUE(pane->CreateControls());
    frame.frame->Show();

    pane->NavigateTo("file://" + pages.File("a.html"));
    ASSERT_TRUE(Shows(*pane, "a.html"));
    // The user follows the page's link to B: a click on the page. The
    // display is shared with other test programs, whose windows may lie
    // over the page for a moment: the click is tried again then.
    wxUIActionSimulator user;
    for (int attempt = 0; attempt < 6 && !pane->GetBrowser()->GetCurrentURL().EndsWith("b.html"); ++attempt)
    {
        frame.frame->Raise();
        fwtest::RunEventsFor(100);
        const wxRect page = pane->GetBrowser()->GetScreenRect();
        user.MouseMove(page.x + 40, page.y + 40);
        user.MouseClick();
        RunEventsUntil([&] { return pane->GetBrowser()->GetCurrentURL().EndsWith("b.html"); }, 5000);
    }
    ASSERT_TRUE(Shows(*pane, "b.html"));
    // The idle update shows where the browser went.
    RunEventsUntil([&] { return pane->GetLocationBox()->GetValue().EndsWith("b.html"); }, 5000);
    EXPECT_TRUE(pane->GetLocationBox()->GetValue().EndsWith("b.html"));

    fwtest::SendMenuCommand(pane, wbWebBrowserWindow::ID_GO_BACK);
    ASSERT_TRUE(Shows(*pane, "a.html"));
    RunEventsUntil([&] { return pane->GetLocationBox()->GetValue().EndsWith("a.html"); }, 5000);
    EXPECT_TRUE(pane->GetLocationBox()->GetValue().EndsWith("a.html"));

    // What the user types into the focused box stays.
    pane->GetLocationBox()->SetFocus();
    RunEventsUntil([&] { return pane->GetLocationBox()->HasFocus(); }, 5000);
    ASSERT_TRUE(pane->GetLocationBox()->HasFocus());
    pane->GetLocationBox()->ChangeValue("http://typ");
    wxIdleEvent idle;
    pane->GetEventHandler()->ProcessEvent(idle);
    EXPECT_EQ("http://typ", pane->GetLocationBox()->GetValue());

    // An "é" in an address is sent written out.
    pane->NavigateTo(wxString::FromUTF8("file://") + pages.Path() + wxString::FromUTF8("/caf\xC3\xA9.html"));
    EXPECT_EQ("file://" + pages.Path() + "/caf%E9.html", pane->GetLocationBox()->GetValue());
}

// Go Home and Search, clicked on the pane's tool bar: the home page, else
// the home file; the search page. Without them the tools load nothing.
TEST(WebBrowserWindow, GoHomeAndSearchFromTheToolBar)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        GTEST_SKIP() << "no web view back end";
    TempDir pages;
    for (const char* name : {"start.html", "homefile.html", "home.html", "search.html"})
        ASSERT_TRUE(fwtest::WriteBytes(pages.File(name), std::string("<html><body>") + name + "</body></html>"));
    fwtest::TestFrame frame(wxSize(640, 480));
    wbWebBrowserWindow* pane = new wbWebBrowserWindow(frame.frame, wxID_ANY, wxDefaultPosition, wxSize(600, 400));
    ASSERT_TRUE(pane->CreateControls());
    frame.frame->Show();
    pane->NavigateTo("file://" + pages.File("start.html"));
    ASSERT_TRUE(Shows(*pane, "start.html"));
    ASSERT_TRUE(fwtest::RunEventsUntil([&] { return pane->GetToolBar()->IsShownOnScreen(); }, 5000));

    EXPECT_FALSE(pane->GoHome());
    ASSERT_TRUE(fwtest::ClickTool(pane->GetToolBar(), wbWebBrowserWindow::ID_SEARCH));
    fwtest::RunEventsFor(300);
    EXPECT_TRUE(pane->GetBrowser()->GetCurrentURL().EndsWith("start.html"));

    // The home file is a path, shown as a file address.
    pane->SetHomeFile(pages.File("homefile.html"));
    ASSERT_TRUE(fwtest::ClickTool(pane->GetToolBar(), wbWebBrowserWindow::ID_GO_HOME));
    EXPECT_TRUE(Shows(*pane, "homefile.html"));
    EXPECT_EQ("file://" + pages.File("homefile.html"), pane->GetLocationBox()->GetValue());

    // A home page comes before the home file.
    pane->SetHomePage("file://" + pages.File("home.html"));
    ASSERT_TRUE(fwtest::ClickTool(pane->GetToolBar(), wbWebBrowserWindow::ID_GO_HOME));
    EXPECT_TRUE(Shows(*pane, "home.html"));

    // A search page with a scheme of its own is loaded as it stands.
    pane->SetSearchPage("file://" + pages.File("search.html"));
    ASSERT_TRUE(fwtest::ClickTool(pane->GetToolBar(), wbWebBrowserWindow::ID_SEARCH));
    EXPECT_TRUE(Shows(*pane, "search.html"));
}

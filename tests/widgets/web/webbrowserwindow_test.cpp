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

// A click on a notebook's tab on the design surface works on the page
// element behind that tab; elsewhere on the notebook it works on the
// notebook element itself.
#include <gtest/gtest.h>

#include <wx/notebook.h>
#include <wx/panel.h>

#include <memory>

#include "editor/designhandler.h"
#include "elements/containers/panelproxy.h"
#include "support/uisupport.h"

namespace
{
// An element shown as a live notebook, one page per child, as the book
// elements are.
class NotebookElement : public wbPanelProxy
{
public:
    using wbWindowProxy::SetLiveWindow;
};

// The first point of the notebook's tab row that the notebook puts on the
// tab.
wxPoint PointOnTab(wxNotebook* book, int tab)
{
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < book->GetSize().x; x += 2)
            if (book->HitTest(wxPoint(x, y)) == tab)
                return wxPoint(x, y);
    return wxDefaultPosition;
}

TEST(DesignHandlerTabs, ATabHitWorksOnItsPageElement)
{
    fwtest::TestFrame frame(wxSize(500, 400));
    auto* book = new wxNotebook(frame.frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
    book->AddPage(new wxPanel(book), wxT("First page"));
    book->AddPage(new wxPanel(book), wxT("Second page"));
    book->AddPage(new wxPanel(book), wxT("Third page"));
    frame.frame->Show();
    fwtest::RunEventsFor(100);

    // Two page elements for three tabs: the third tab has no element.
    NotebookElement element;
    element.SetLiveWindow(book);
    auto* first = new wbPanelProxy;
    auto* second = new wbPanelProxy;
    element.AddChild(first);
    element.AddChild(second);
    wbProxyEvtHandler handler(&element);

    struct Case
    {
        int tab;
        wbProxy* hit;
    };
    for (const Case& c : {Case{0, first}, Case{1, second}, Case{2, &element}})
    {
        wxPoint point = PointOnTab(book, c.tab);
        ASSERT_NE(point, wxDefaultPosition) << "tab " << c.tab;
        wbHitTestResult result;
        EXPECT_EQ(handler.HitTest(point, result), wbHIT_WINDOW) << "tab " << c.tab;
        EXPECT_EQ(result.m_hit, c.hit) << "tab " << c.tab;
    }

    // The page area is no tab: the notebook element itself.
    wbHitTestResult result;
    handler.HitTest(wxPoint(200, 200), result);
    EXPECT_EQ(result.m_hit, &element);
    element.SetLiveWindow(nullptr);
    // The element on the stack does not own its pages: they go here.
    for (wbProxy* page : {first, second})
    {
        element.RemoveChild(page);
        page->DeleteRecursively(false);
    }
}
}  // namespace

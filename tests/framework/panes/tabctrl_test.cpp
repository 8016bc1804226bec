// The tab strip: selection through insertions and deletions, the user's
// choices and their events, scrolling with the spin button, geometry, bad
// indices, painting, and the document strip's close menu.
#include <gtest/gtest.h>

#include "framework/panes/tabctrl.h"
#include "support/uisupport.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <memory>
#include <string>
#include <vector>

using namespace fwtest;

namespace
{

const int kId = 4711;

// Sends a mouse button press to the window itself, as the toolkit would.
void Press(wxWindow* window, wxEventType type, const wxPoint& point)
{
    wxMouseEvent event(type);
    event.SetPosition(point);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    window->HandleWindowEvent(event);
}

wxPoint CentreOf(pmTabCtrl* tabs, int index)
{
    wxRect rect;
    EXPECT_TRUE(tabs->GetTabRect(index, rect)) << index;
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// The selection events a strip sent, as "changing 1<-0" and "changed 1<-0".
struct EventLog
{
    explicit EventLog(pmTabCtrl* tabs) : tabs(tabs)
    {
        tabs->Bind(pmEVT_TABCTRL_SEL_CHANGING, &EventLog::OnChanging, this);
        tabs->Bind(pmEVT_TABCTRL_SEL_CHANGED, &EventLog::OnChanged, this);
    }
    void Record(const char* what, pmTabCtrlEvent& event)
    {
        EXPECT_EQ(event.GetId(), tabs->GetId());
        EXPECT_EQ(event.GetEventObject(), tabs);
        seen.push_back(std::string(what) + " " + std::to_string(event.GetSelection()) + "<-" +
                       std::to_string(event.GetOldSelection()));
    }
    void OnChanging(pmTabCtrlEvent& event)
    {
        Record("changing", event);
        if (veto)
            event.Veto();
    }
    void OnChanged(pmTabCtrlEvent& event) { Record("changed", event); }

    pmTabCtrl* tabs;
    bool veto = false;
    std::vector<std::string> seen;
};

class TabCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override { m_panel = new wxPanel(m_frame.frame, wxID_ANY); }

    pmTabCtrl* MakeStrip(long style = 0, const wxSize& size = wxSize(300, 40))
    {
        // Made at the default size, so that no minimum size stands above
        // the best size, then placed.
        auto* tabs = new pmTabCtrl(m_panel, kId, wxDefaultPosition, wxDefaultSize, style);
        tabs->SetSize(wxRect(wxPoint(0, 0), size));
        return tabs;
    }
    static void AddTabs(pmTabCtrl* tabs, int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(tabs->InsertTab(tabs->GetTabCount(),
                                        wxString::Format(wxT("Document %d"), i)));
    }
    static wxString Labels(pmTabCtrl* tabs)
    {
        wxString all;
        for (int i = 0; i < tabs->GetTabCount(); ++i)
            all << (i ? wxT(",") : wxT("")) << tabs->GetTabText(i);
        return all;
    }
    // The end of a tab along the strip, against the room the spin button leaves.
    static int RoomOfRow(pmTabCtrl* tabs)
    {
        int room = tabs->GetClientSize().x;
        if (tabs->IsSpinButtonShown())
            room -= tabs->GetSpinButton()->GetSize().x;
        return room;
    }

    TestFrame m_frame;
    wxPanel* m_panel = nullptr;
};

TEST_F(TabCtrlTest, SelectionFollowsInsertionsAndDeletions)
{
    pmTabCtrl* tabs = MakeStrip();
    EXPECT_EQ(tabs->GetSelection(), -1);
    EXPECT_EQ(tabs->GetRowCount(), 1);

    enum Op { Insert, Delete, Select, Clear };
    const struct
    {
        Op op;
        int index;
        const wxChar* text;
        int selection;
        const wxChar* labels;
    } steps[] = {
        {Insert, 0, wxT("a"), 0, wxT("a")},              // the first tab is selected
        {Insert, 1, wxT("b"), 0, wxT("a,b")},
        {Insert, 2, wxT("c"), 0, wxT("a,b,c")},
        {Select, 2, nullptr, 2, wxT("a,b,c")},
        {Delete, 2, nullptr, 1, wxT("a,b")},             // the selected last tab: the new last
        {Insert, 0, wxT("z"), 2, wxT("z,a,b")},          // the selected tab stays selected
        {Delete, 0, nullptr, 1, wxT("a,b")},             // a tab before it
        {Insert, 2, wxT("c"), 1, wxT("a,b,c")},
        {Delete, 1, nullptr, 1, wxT("a,c")},             // the selected middle: the one after
        {Delete, 0, nullptr, 0, wxT("c")},
        {Delete, 0, nullptr, -1, wxT("")},               // the only tab
        {Insert, 0, wxT("n"), 0, wxT("n")},
        {Insert, 0, wxT("m"), 1, wxT("m,n")},
        {Clear, 0, nullptr, -1, wxT("")},
    };
    for (const auto& s : steps)
    {
        switch (s.op)
        {
        case Insert: EXPECT_TRUE(tabs->InsertTab(s.index, s.text)); break;
        case Delete: EXPECT_TRUE(tabs->DeleteTab(s.index)); break;
        case Select: tabs->SetSelection(s.index); break;
        case Clear: EXPECT_TRUE(tabs->DeleteAllTabs()); break;
        }
        EXPECT_EQ(tabs->GetSelection(), s.selection) << s.labels;
        EXPECT_EQ(Labels(tabs), wxString(s.labels));
    }

    AddTabs(tabs, 3);
    const struct
    {
        int selection;
        int next;
        int previous;
    } wraps[] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& w : wraps)
    {
        tabs->SetSelection(w.selection);
        EXPECT_EQ(tabs->GetNextTabIndex(true), w.next) << w.selection;
        EXPECT_EQ(tabs->GetNextTabIndex(false), w.previous) << w.selection;
    }
    tabs->DeleteAllTabs();
    EXPECT_EQ(tabs->GetNextTabIndex(true), -1);
}

TEST_F(TabCtrlTest, UserChoicesSendChangingThenChangedUnlessVetoed)
{
    pmTabCtrl* tabs = MakeStrip();
    AddTabs(tabs, 3);
    EventLog log(tabs);

    // SetSelection is the program's own move and tells nobody.
    EXPECT_EQ(tabs->SetSelection(1), 0);
    EXPECT_EQ(tabs->SetSelection(1), 1);
    EXPECT_TRUE(log.seen.empty());

    Press(tabs, wxEVT_LEFT_DOWN, CentreOf(tabs, 2));
    EXPECT_EQ(tabs->GetSelection(), 2);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"changing 2<-1", "changed 2<-1"}));

    log.seen.clear();
    Press(tabs, wxEVT_LEFT_DOWN, CentreOf(tabs, 2));    // already selected
    Press(tabs, wxEVT_LEFT_DOWN, wxPoint(290, 30));     // below the row of top tabs
    EXPECT_FALSE(tabs->ChooseTab(7));
    EXPECT_TRUE(log.seen.empty());

    log.veto = true;
    Press(tabs, wxEVT_LEFT_DOWN, CentreOf(tabs, 0));
    EXPECT_EQ(tabs->GetSelection(), 2);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"changing 0<-2"}));
}

TEST_F(TabCtrlTest, OverflowScrollsWithTheSpinButton)
{
    pmTabCtrl* tabs = MakeStrip();
    AddTabs(tabs, 12);
    const int last = tabs->GetTabCount() - 1;
    ASSERT_TRUE(tabs->IsSpinButtonShown());
    wxTabSpinBtn* spin = tabs->GetSpinButton();
    EXPECT_EQ(spin->GetParent(), tabs);
    EXPECT_EQ(spin->GetName(), wxString(wxT("wxSpinButton")));
    EXPECT_TRUE(spin->HasFlag(wxSP_HORIZONTAL));
    EXPECT_EQ(spin->GetMax(), last);
    EXPECT_EQ(tabs->GetRow().GetFirstVisibleTab(), 0);
    EXPECT_LT(tabs->GetRow().GetEndVisibleTab(), tabs->GetTabCount());
    EXPECT_LT(tabs->GetRow().GetLastFullyVisibleTab(), tabs->GetRow().GetEndVisibleTab());
    // A top strip's button sits at the strip's far corner.
    wxSize client = tabs->GetClientSize();
    EXPECT_EQ(spin->GetPosition().x, client.x - spin->GetSize().x - 1);

    // A selection past the whole tabs ends the row, packed: the tab before
    // the first visible one would not fit as well.
    const int target = tabs->GetRow().GetLastFullyVisibleTab() + 3;
    tabs->SetSelection(target);
    EXPECT_EQ(tabs->GetRow().GetLastFullyVisibleTab(), target);
    EXPECT_EQ(spin->GetValue(), target);
    int first = tabs->GetRow().GetFirstVisibleTab();
    ASSERT_GT(first, 0);
    wxRect firstRect, targetRect, before;
    tabs->GetTabRect(first, firstRect);
    tabs->GetTabRect(target, targetRect);
    tabs->GetTabRect(first - 1, before);
    EXPECT_EQ(firstRect.x, tabs->GetSelectedTabInflation().x);
    EXPECT_LE(targetRect.GetRight() + 1, RoomOfRow(tabs));
    EXPECT_GT(targetRect.GetRight() + 1 + before.width, RoomOfRow(tabs));
    int offset = 0;
    for (int i = 0; i < first; ++i)
    {
        wxRect r;
        tabs->GetTabRect(i, r);
        offset += r.width;
    }
    EXPECT_EQ(tabs->GetRow().GetScrollOffset(), offset);

    // A selection before the first visible tab starts the row.
    tabs->SetSelection(1);
    EXPECT_EQ(tabs->GetRow().GetFirstVisibleTab(), 1);

    // The spin button chooses as the user does.
    EventLog log(tabs);
    spin->SetValue(last);
    wxSpinEvent spinEvent(wxEVT_SCROLL_THUMBTRACK, spin->GetId());
    spinEvent.SetEventObject(spin);
    spinEvent.SetPosition(last);
    spin->HandleWindowEvent(spinEvent);
    EXPECT_EQ(tabs->GetSelection(), last);
    EXPECT_EQ(tabs->GetRow().GetLastFullyVisibleTab(), last);
    EXPECT_EQ(log.seen.size(), 2u);

    // Growing a little keeps the last tab whole; growing until all fit
    // scrolls back to the start and hides the button.
    tabs->SetSize(client.x + 20, client.y);
    EXPECT_EQ(tabs->GetRow().GetLastFullyVisibleTab(), last);
    EXPECT_TRUE(tabs->IsSpinButtonShown());
    tabs->SetSize(4000, client.y);
    EXPECT_EQ(tabs->GetRow().GetFirstVisibleTab(), 0);
    EXPECT_EQ(tabs->GetRow().GetScrollOffset(), 0);
    EXPECT_FALSE(spin->IsShown());
    EXPECT_EQ(tabs->GetRow().GetEndVisibleTab(), tabs->GetTabCount());
    EXPECT_EQ(tabs->GetRow().GetLastFullyVisibleTab(), last);

    // Shrinking brings the button back (the same one) with the selection in view.
    tabs->SetSize(client);
    EXPECT_EQ(tabs->GetSpinButton(), spin);
    EXPECT_TRUE(spin->IsShown());
    EXPECT_EQ(tabs->GetRow().GetLastFullyVisibleTab(), last);

    // A strip too narrow for its only tab: deleting that tab hides the button.
    pmTabCtrl* narrow = MakeStrip(wxNB_BOTTOM, wxSize(30, 40));
    AddTabs(narrow, 1);
    ASSERT_TRUE(narrow->IsSpinButtonShown());
    const wxSize narrowClient = narrow->GetClientSize();
    wxRect strip(0, narrowClient.y - narrow->GetTabStripSize().y, narrowClient.x,
                 narrow->GetTabStripSize().y);
    EXPECT_EQ(narrow->GetSpinButton()->GetPosition(),
              wxPoint(strip.GetRight() + 1 - narrow->GetSpinButton()->GetSize().x - 1, strip.y));
    EXPECT_TRUE(narrow->DeleteTab(0));
    EXPECT_EQ(narrow->GetSelection(), -1);
    EXPECT_FALSE(narrow->IsSpinButtonShown());
    EXPECT_EQ(narrow->GetRow().GetScrollOffset(), 0);
}

TEST_F(TabCtrlTest, GeometryBestSizeAndHitTests)
{
    const wxSize margins(6, 4);
    int xWidth = 0, xHeight = 0;
    for (long style : {0L, long(wxNB_BOTTOM)})
    {
        SCOPED_TRACE(style);
        pmTabCtrl* tabs = MakeStrip(style, wxSize(300, 60));
        EXPECT_EQ(tabs->GetClientSize(), wxSize(300, 60));   // no border of its own
        tabs->GetTextExtent(wxT("X"), &xWidth, &xHeight);
        EXPECT_EQ(tabs->GetLabelMargins(), margins);
        EXPECT_EQ(tabs->GetDefaultLabelMargins(), margins);
        EXPECT_EQ(tabs->GetSelectedTabInflation(), wxSize(2, 2));
        EXPECT_EQ(tabs->GetTabStripSize(), wxSize(0, 0));
        // Empty: "X" measured as a tab, plus 4.
        EXPECT_EQ(tabs->GetBestSize().y, xHeight + 2 * margins.y + 4);

        tabs->InsertTab(0, wxT("First"));
        tabs->InsertTab(1, wxT("Second document"));
        int w0 = 0, h0 = 0, w1 = 0, h1 = 0;
        tabs->GetTextExtent(wxT("First"), &w0, &h0);
        tabs->GetTextExtent(wxT("Second document"), &w1, &h1);
        const int cross = std::max(h0, h1) + 2 * margins.y;
        EXPECT_EQ(tabs->GetRow().GetCrossExtent(), cross);
        EXPECT_EQ(tabs->GetTabStripSize(), wxSize(0, cross + 2));
        // The strip's own height, wherever it sits.
        EXPECT_EQ(tabs->GetBestSize().y, cross + 2);

        const int rowY = style == 0 ? 2 : 60 - (cross + 2);
        wxRect r0, r1, bad(1, 1, 1, 1);
        tabs->GetTabRect(0, r0);
        tabs->GetTabRect(1, r1);
        EXPECT_EQ(r0, wxRect(2, rowY, w0 + 2 * margins.x, cross));
        EXPECT_EQ(r1, wxRect(r0.GetRight() + 1, rowY, w1 + 2 * margins.x, cross));
        EXPECT_FALSE(tabs->GetTabRect(2, bad));
        EXPECT_EQ(bad, wxRect(0, 0, 0, 0));

        const struct
        {
            wxPoint point;
            int index;
        } hits[] = {
            {wxPoint(r0.x, r0.y), 0},
            {wxPoint(r1.GetRight(), r1.GetBottom()), 1},
            {wxPoint(r1.GetRight() + 1, r1.y), -1},           // past the last tab
            {wxPoint(-1, r0.y), -1},                           // outside the window
            {wxPoint(r0.x, 60), -1},
            {wxPoint(r0.x + 1, style == 0 ? r0.GetBottom() + 1 : r0.y - 1), -1},  // inner side
        };
        for (const auto& h : hits)
            EXPECT_EQ(tabs->HitTest(h.point), h.index) << h.point.x << "," << h.point.y;

        // A new label and wider margins measure the tabs again.
        int wLong = 0, hLong = 0;
        tabs->GetTextExtent(wxT("First and longer"), &wLong, &hLong);
        EXPECT_TRUE(tabs->SetTabText(0, wxT("First and longer")));
        tabs->GetTabRect(0, r0);
        tabs->GetTabRect(1, r1);
        EXPECT_EQ(r0.width, wLong + 2 * margins.x);
        EXPECT_EQ(r1.x, r0.GetRight() + 1);
        tabs->SetLabelMargins(wxSize(10, 4));
        tabs->GetTabRect(0, r0);
        EXPECT_EQ(r0.width, wLong + 20);
        tabs->Destroy();
    }
}

TEST_F(TabCtrlTest, SideStripsStackTabsAndTheLeftStyleSharesOneExtent)
{
    pmTabCtrl* left = MakeStrip(wxNB_LEFT, wxSize(200, 100));
    pmTabCtrl* right = MakeStrip(wxNB_RIGHT, wxSize(200, 100));
    for (pmTabCtrl* tabs : {left, right})
    {
        tabs->InsertTab(0, wxT("a"));
        tabs->InsertTab(1, wxT("a much longer label"));
        tabs->SetTabSize(wxSize(50, 30));
    }
    // Only the left style takes a common size.
    wxRect r0, r1;
    left->GetTabRect(0, r0);
    left->GetTabRect(1, r1);
    EXPECT_EQ(r0, wxRect(2, 2, 50, 30));
    EXPECT_EQ(r1, wxRect(2, 32, 50, 30));
    EXPECT_EQ(left->GetTabStripSize(), wxSize(52, 0));
    EXPECT_EQ(left->HitTest(wxPoint(60, 10)), -1);   // beside the row, inward
    EXPECT_EQ(left->HitTest(wxPoint(10, 40)), 1);

    int w = 0, h = 0;
    right->GetTextExtent(wxT("a much longer label"), &w, &h);
    EXPECT_EQ(right->GetRow().GetCrossExtent(), w + 12);
    right->GetTabRect(1, r1);
    EXPECT_EQ(r1.x, 200 - (w + 12 + 2) + 2);
    EXPECT_EQ(right->HitTest(wxPoint(r1.x - 3, r1.y + 1)), -1);

    // Too many for the height: a vertical spin button.
    for (int i = 0; i < 6; ++i)
        left->InsertTab(left->GetTabCount(), wxT("more"));
    ASSERT_TRUE(left->IsSpinButtonShown());
    EXPECT_TRUE(left->GetSpinButton()->HasFlag(wxSP_VERTICAL));
    left->SetSelection(7);
    wxRect last;
    left->GetTabRect(7, last);
    EXPECT_LE(last.GetBottom() + 1, 100 - left->GetSpinButton()->GetSize().y);
}

TEST_F(TabCtrlTest, BadIndicesReportFailureAndChangeNothing)
{
    pmTabCtrl* tabs = MakeStrip();
    AddTabs(tabs, 2);
    tabs->SetSelection(1);
    const wxString before = Labels(tabs);

    EXPECT_FALSE(tabs->SetTabImage(0, 0));   // no image list yet
    wxImageList* images = new wxImageList(8, 8);
    images->Add(wxBitmap(8, 8));
    tabs->AssignImageList(images);

    for (int bad : {-1, 2, 99})
    {
        SCOPED_TRACE(bad);
        wxRect rect;
        EXPECT_EQ(tabs->SetSelection(bad), -1);
        EXPECT_FALSE(tabs->GetTabRect(bad, rect));
        EXPECT_FALSE(tabs->SetTabText(bad, wxT("x")));
        EXPECT_EQ(tabs->GetTabText(bad), wxString());
        EXPECT_EQ(tabs->GetTabImage(bad), -1);
        EXPECT_FALSE(tabs->SetTabImage(bad, 0));
        EXPECT_FALSE(tabs->DeleteTab(bad));
        EXPECT_FALSE(tabs->ChooseTab(bad));
        EXPECT_FALSE(tabs->InsertTab(bad == 2 ? 3 : bad, wxT("x")));
    }
    for (int badImage : {-2, 1, 5})
        EXPECT_FALSE(tabs->SetTabImage(0, badImage)) << badImage;
    EXPECT_EQ(Labels(tabs), before);
    EXPECT_EQ(tabs->GetSelection(), 1);
    EXPECT_EQ(tabs->GetTabImage(0), -1);

    // Good values for contrast, and the same text again is no change.
    EXPECT_TRUE(tabs->SetTabText(0, tabs->GetTabText(0)));
    EXPECT_TRUE(tabs->SetTabImage(0, 0));
    EXPECT_EQ(tabs->GetTabImage(0), 0);
    EXPECT_TRUE(tabs->InsertTab(2, wxT("appended")));
    EXPECT_EQ(tabs->GetTabText(2), wxString(wxT("appended")));
}

// Records the order in which tabs are drawn and what each was given.
class RecordingTabCtrl : public pmTabCtrl
{
public:
    using pmTabCtrl::pmTabCtrl;
    void DrawTab(wxDC& dc, const wxRect& rect, wxDirection side, const wxString& text,
                 const wxBitmap& bitmap, int flags, int accelIndex) override
    {
        drawn.push_back(text);
        bitmapWidths.push_back(bitmap.IsOk() ? bitmap.GetWidth() : 0);
        selectedFlags.push_back(flags);
        pmTabCtrl::DrawTab(dc, rect, side, text, bitmap, flags, accelIndex);
    }
    std::vector<wxString> drawn;
    std::vector<int> bitmapWidths;
    std::vector<int> selectedFlags;
};

wxColour PixelAt(const wxBitmap& bitmap, const wxPoint& point)
{
    wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y),
                    image.GetBlue(point.x, point.y));
}

TEST_F(TabCtrlTest, PaintingDrawsTheSelectedTabLast)
{
    for (bool withImages : {false, true})
    {
        SCOPED_TRACE(withImages);
        auto* tabs = new RecordingTabCtrl(m_panel, kId, wxPoint(0, 0), wxSize(400, 40));
        if (withImages)
        {
            auto* images = new wxImageList(12, 12);
            images->Add(wxBitmap(12, 12));
            tabs->AssignImageList(images);
        }
        for (const wxChar* label : {wxT("one"), wxT("two"), wxT("three")})
            tabs->InsertTab(tabs->GetTabCount(), label, withImages ? 0 : -1);
        tabs->SetSelection(1);

        wxBitmap bitmap(400, 40);
        {
            wxMemoryDC dc(bitmap);
            tabs->Draw(dc);
        }
        EXPECT_EQ(tabs->drawn, (std::vector<wxString>{wxT("one"), wxT("three"), wxT("two")}));
        EXPECT_EQ(tabs->selectedFlags, (std::vector<int>{0, 0, wxCONTROL_SELECTED}));
        EXPECT_EQ(tabs->bitmapWidths, std::vector<int>(3, withImages ? 12 : 0));

        // The selected tab is filled with the highlight, beside its label;
        // a top strip has its separator just below.
        wxRect selected, other;
        tabs->GetTabRect(1, selected);
        tabs->GetTabRect(0, other);
        EXPECT_EQ(PixelAt(bitmap, wxPoint(selected.x + 3, selected.y + selected.height / 2)),
                  wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
        EXPECT_EQ(PixelAt(bitmap, wxPoint(other.x + 3, other.y + other.height / 2)),
                  wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
        EXPECT_EQ(PixelAt(bitmap, wxPoint(399, tabs->GetTabStripSize().y)),
                  wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));

        // The paint handler draws the same on screen.
        m_frame.frame->Show();
        tabs->Refresh();
        tabs->Update();
        RunEventsFor(20);

        // The label flags: disabled, focused and pressed draw without trouble.
        {
            wxMemoryDC dc(bitmap);
            for (int flags : {int(wxCONTROL_DISABLED), int(wxCONTROL_FOCUSED), int(wxCONTROL_PRESSED)})
                tabs->DrawTabLabel(dc, wxT("label"), wxNullBitmap, wxRect(0, 0, 80, 30), flags,
                                   wxALIGN_CENTRE, 0, nullptr);
        }
        tabs->Destroy();
    }
}

// A document strip whose menu is recorded instead of shown.
class MenuRecordingStrip : public pmDocumentTabCtrl
{
public:
    using pmDocumentTabCtrl::pmDocumentTabCtrl;
    std::vector<wxMenu*> menus;
    std::vector<wxPoint> points;

protected:
    bool DoPopupMenu(wxMenu* menu, int x, int y) override
    {
        menus.push_back(menu);
        points.push_back(wxPoint(x, y));
        return true;
    }
};

TEST_F(TabCtrlTest, DocumentStripRightClickChoosesTheTabAndOffersClose)
{
    auto* tabs = new MenuRecordingStrip(m_panel, kId, wxPoint(0, 0), wxSize(300, 60), wxNB_BOTTOM);
    AddTabs(tabs, 3);
    EventLog log(tabs);

    // Above the row of bottom tabs and past the last tab: nothing.
    wxRect r2;
    tabs->GetTabRect(2, r2);
    Press(tabs, wxEVT_RIGHT_DOWN, wxPoint(r2.x + 2, r2.y - 3));
    Press(tabs, wxEVT_RIGHT_DOWN, wxPoint(r2.GetRight() + 5, r2.y + 2));
    EXPECT_TRUE(tabs->menus.empty());
    EXPECT_TRUE(log.seen.empty());

    const wxPoint at = CentreOf(tabs, 2);
    Press(tabs, wxEVT_RIGHT_DOWN, at);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"changing 2<-0", "changed 2<-0"}));
    ASSERT_EQ(tabs->menus.size(), 1u);
    EXPECT_EQ(tabs->points[0], at);
    wxMenu* menu = tabs->menus[0];
    EXPECT_EQ(menu, tabs->GetContextMenu());
    ASSERT_EQ(menu->GetMenuItemCount(), 1u);
    wxMenuItem* item = menu->FindItemByPosition(0);
    EXPECT_EQ(item->GetId(), pmID_CLOSE_DOCUMENT);
    EXPECT_EQ(pmID_CLOSE_DOCUMENT, 753);
    EXPECT_EQ(item->GetItemLabel(), wxString(wxT("&Close Document")));

    // The menu is kept; a refused switch shows none, as closing would hit
    // the document still current.
    Press(tabs, wxEVT_RIGHT_DOWN, at);
    EXPECT_EQ(tabs->menus.size(), 2u);
    EXPECT_EQ(tabs->menus[1], menu);
    log.veto = true;
    Press(tabs, wxEVT_RIGHT_DOWN, CentreOf(tabs, 0));
    EXPECT_EQ(tabs->menus.size(), 2u);
    EXPECT_EQ(tabs->GetSelection(), 2);
}

}  // namespace

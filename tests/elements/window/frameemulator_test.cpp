// The frame and menu-bar emulators as windows: where the bars and the client
// area go, and how the menu bar measures its labels.
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/toolbar.h>

#include "elements/window/frameemulator.h"
#include "elements/window/previewframe.h"
#include "model/property.h"
#include "model/proxy.h"

namespace
{
// An element with no live window of its own.
class PlainElement : public wbProxy
{
public:
    void Detach(bool) override {}
    // An empty rectangle stands for having no place on the surface.
    void GetLiveRect(wxRect& rect) override { rect = wxRect(); }
};

// A menu as the menu bar sees it: a "Label" and nothing else.
class LabelElement : public PlainElement
{
public:
    explicit LabelElement(const wxString& label)
    {
        // The property is found by the name of its variant, "Label", which is also how Clone reads
        // the text back.
        GetProperties().AddProperty(new wbProperty(wxT(""), wxVariant(label, wxT("Label"))));
    }
    wbProxy* Clone() const override { return new LabelElement(GetPropertyString(wxT("Label"))); }
};

// Measures with the system's GUI font, so the expected sizes follow the platform's fonts instead
// of fixed pixel counts.
wxSize TextExtent(wxWindow* window, const wxString& text)
{
    wxClientDC dc(window);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    return dc.GetTextExtent(text);
}

// Gives each test an emulator of 400 x 300 inside a larger real frame. The emulator is the frame's
// child and goes with it.
class FrameEmulatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxT("surface"), wxDefaultPosition, wxSize(800, 600));
        // Without a border the client area equals the window's size, which the expected rectangles
        // rely on. The title and the scroll bar style are passed to show that neither takes effect
        // on the name or the flags.
        m_emulator = new wbFrameEmulator(m_frame, wxID_ANY, wxT("unused"), wxPoint(0, 0), wxSize(400, 300),
                                         wxBORDER_NONE | wxHSCROLL);
    }
    void TearDown() override { m_frame->Destroy(); }

    // Plain windows stand in for the tool bar and status bar elements.
    wxWindow* AddToolBar(long style)
    {
        // The window's 30 pixels count when the bar is horizontal, its 40 when the style is
        // wxTB_VERTICAL.
        m_emulator->SetToolBar(new wxWindow(m_emulator, wxID_ANY, wxDefaultPosition, wxSize(40, 30), style));
        return m_emulator->GetToolBar();
    }
    wxWindow* AddStatusBar()
    {
        m_emulator->SetStatusBar(new wxWindow(m_emulator, wxID_ANY, wxDefaultPosition, wxSize(40, 20)));
        return m_emulator->GetStatusBar();
    }

    wxFrame* m_frame = nullptr;
    wbFrameEmulator* m_emulator = nullptr;
};

TEST_F(FrameEmulatorTest, IsNamedAndDropsScrollBarsAndHasANamedClientWindow)
{
    EXPECT_EQ(m_emulator->GetName(), wxT("Frame window"));
    EXPECT_FALSE(m_emulator->HasFlag(wxHSCROLL));
    ASSERT_NE(m_emulator->GetClientWindow(), nullptr);
    EXPECT_EQ(m_emulator->GetClientWindow()->GetName(), wxT("Client window"));
    EXPECT_EQ(m_emulator->GetClientWindow()->GetBackgroundColour(),
              wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
}

TEST_F(FrameEmulatorTest, MenuBarIsOneAndAHalfTextHeightsHighAndMadeOnce)
{
    wbMenuBar* bar = m_emulator->CreateMenuBar(nullptr);
    ASSERT_NE(bar, nullptr);
    // The cast cuts off the fraction: a text 15 pixels high gives a bar of 22.
    EXPECT_EQ(bar->GetSize().y, (int)(1.5 * TextExtent(bar, wxT("X")).y));
    EXPECT_EQ(bar->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(bar->GetSize().x, 400);
    // A second call returns the existing bar, so callers need not check for one first.
    EXPECT_EQ(m_emulator->CreateMenuBar(nullptr), bar);

    m_emulator->DeleteMenuBar();
    EXPECT_EQ(m_emulator->GetMenuBar(), nullptr);
    // Deleting the bar gives its room back at once; the test calls no layout in between.
    EXPECT_EQ(m_emulator->GetClientWindow()->GetRect(), wxRect(0, 0, 400, 300));
}

// The client window takes what the bars leave, in every combination.
TEST_F(FrameEmulatorTest, ClientWindowTakesTheRoomTheBarsLeave)
{
    struct Case
    {
        bool menu;
        int toolBar; // 0 none, 1 horizontal, 2 vertical
        bool status;
    };
    const Case cases[] = {{false, 0, false}, {true, 1, true}, {true, 0, false}, {false, 1, false},
                          {false, 0, true},  {true, 2, true}, {false, 2, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.menu << c.toolBar << c.status);
        // Each case needs an emulator without bars from the case before. The last one is left to
        // the fixture's own TearDown.
        TearDown();
        SetUp();
        const int menuHeight = c.menu ? m_emulator->CreateMenuBar(nullptr)->GetSize().y : 0;
        wxWindow* toolBar = c.toolBar ? AddToolBar(c.toolBar == 2 ? wxTB_VERTICAL : 0) : nullptr;
        wxWindow* statusBar = c.status ? AddStatusBar() : nullptr;
        m_emulator->LayoutChildren();

        const int toolHeight = c.toolBar == 1 ? 30 : 0;
        const int toolWidth = c.toolBar == 2 ? 40 : 0;
        const int statusHeight = c.status ? 20 : 0;
        // With a menu bar 22 high, a vertical tool bar and a status bar, the client area is (40,
        // 22, 360, 258): 400 - 40 across and 300 - 22 - 20 down.
        const wxRect client(toolWidth, menuHeight + toolHeight, 400 - toolWidth,
                            300 - menuHeight - toolHeight - statusHeight);
        EXPECT_EQ(m_emulator->GetClientWindow()->GetRect(), client);
        int w = 0, h = 0;
        m_emulator->GetFrameClientSize(&w, &h);
        EXPECT_EQ(wxSize(w, h), client.GetSize());
        if (toolBar)
        {
            // A horizontal tool bar spans the full width and keeps its height. A vertical one
            // keeps its width and ends where the client area ends, above the status bar.
            EXPECT_EQ(toolBar->GetRect(), c.toolBar == 1 ? wxRect(0, menuHeight, 400, 30)
                                                         : wxRect(0, menuHeight, 40, client.height));
        }
        if (statusBar)
        {
            // The status bar keeps its 20 pixels at the bottom, hence 300 - 20 = 280.
            EXPECT_EQ(statusBar->GetRect(), wxRect(0, 280, 400, 20));
        }
    }
}

// A sizer or the element sizing the client window sizes the frame's client
// area: the emulator grows by the bars around it.
TEST_F(FrameEmulatorTest, SizingTheClientWindowSizesTheFrameClientArea)
{
    const int menuHeight = m_emulator->CreateMenuBar(nullptr)->GetSize().y;
    AddToolBar(0);
    AddStatusBar();
    m_emulator->LayoutChildren();

    // The size goes to the inner window, and the emulator must follow without being called itself.
    m_emulator->GetClientWindow()->SetSize(300, 200);

    int w = 0, h = 0;
    m_emulator->GetFrameClientSize(&w, &h);
    EXPECT_EQ(wxSize(w, h), wxSize(300, 200));
    // With a menu bar 22 high the emulator becomes 300 x 272.
    EXPECT_EQ(m_emulator->GetClientSize(), wxSize(300, 200 + menuHeight + 30 + 20));
    // Laying out again must reproduce the requested size, or the two directions of sizing would
    // work against each other.
    m_emulator->LayoutChildren();
    EXPECT_EQ(m_emulator->GetClientWindow()->GetRect(), wxRect(0, menuHeight + 30, 300, 200));

    // A size with a default side is not a request for the client area.
    m_emulator->GetClientWindow()->SetSize(-1, 50);
    // The emulator keeps its size from the request before; the height of 50 is not taken over
    // either.
    EXPECT_EQ(m_emulator->GetClientSize(), wxSize(300, 200 + menuHeight + 30 + 20));
}

TEST_F(FrameEmulatorTest, ClientWindowFillsItsOnlyChildWithoutASizer)
{
    // The child starts off the corner and too small, so the test sees both the move and the
    // resize.
    wxWindow* content = new wxWindow(m_emulator->GetClientWindow(), wxID_ANY, wxPoint(7, 7), wxSize(10, 10));
    m_emulator->LayoutChildren();
    EXPECT_EQ(content->GetRect(), wxRect(0, 0, 400, 300));
}

// A stand-alone menu shows its label without codes, or "Menu".
TEST_F(FrameEmulatorTest, StandaloneMenuMeasuresItsLabel)
{
    struct Case
    {
        const wxChar* label;
        const wxChar* shown;
    };
    // The ampersand and everything from the tab on are dropped; an empty label falls back to
    // "Menu".
    const Case cases[] = {{wxT("&File"), wxT("File")}, {wxT("&Edit\tCtrl+E"), wxT("Edit")}, {wxT(""), wxT("Menu")}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        LabelElement menu(c.label);
        // The height of 25 is set by hand, so the label rectangles below show that they take the
        // bar's height and not the text's.
        auto* bar = new wbMenuBar(m_emulator, wxID_ANY, wxPoint(3, 4), wxSize(100, 25));
        bar->SetMenuElement(&menu);
        EXPECT_EQ(wbMenuBar::GetMenuLabel(&menu), c.shown);
        ASSERT_EQ(bar->GetMenuCount(), 1u);
        EXPECT_EQ(bar->GetMenu(0), &menu);
        // An index past the last menu gives null.
        EXPECT_EQ(bar->GetMenu(1), nullptr);

        const wxSize text = TextExtent(bar, c.shown);
        // The label starts after a margin of 5 and is as wide as the shown text, without the
        // codes.
        EXPECT_EQ(bar->GetMenuRect(0), wxRect(5, 0, text.x, 25));
        EXPECT_EQ(bar->FindMenuRect(&menu), wxRect(5, 0, text.x, 25));
        // x = 6 is inside the label, which starts at 5; x = 2 falls in the margin and hits
        // nothing.
        EXPECT_EQ(bar->HitTestMenu(wxPoint(6, 10)), &menu);
        EXPECT_EQ(bar->HitTestMenu(wxPoint(2, 10)), nullptr);

        bar->FitToText(wxT("Menu"));
        const wxSize menuText = TextExtent(bar, wxT("Menu"));
        // The position stays, and the width is the text with 5 pixels on either side.
        EXPECT_EQ(bar->GetRect(), wxRect(3, 4, menuText.x + 10, (int)(1.5 * menuText.y)));
        // The bar points to a menu that is local to this pass, so it is destroyed before the menu
        // goes out of scope.
        bar->Destroy();
    }
}

// Children of a menu bar element that are not menus take no room.
TEST_F(FrameEmulatorTest, MenuBarWithoutMenusHoldsOnlyItsMargin)
{
    auto* menuBar = new LabelElement(wxT("bar"));
    menuBar->AddChild(new LabelElement(wxT("&File")));
    wbMenuBar* bar = m_emulator->CreateMenuBar(menuBar);
    // The count takes in each child, but asking for one that is not a menu gives null, so users of
    // GetMenu must check the result even for a valid index.
    EXPECT_EQ(bar->GetMenuCount(), 1u);
    EXPECT_EQ(bar->GetMenu(0), nullptr);
    bar->LayoutMenus();
    // Only the left margin of 5 remains as the width.
    EXPECT_EQ(bar->GetSize(), wxSize(5, (int)(1.5 * TextExtent(bar, wxT("X")).y)));
    EXPECT_EQ(bar->FindMenuRect(menuBar->GetChild(0)), wxRect());
    // The bar refers to the element, so it goes first; the test then deletes the element together
    // with its child.
    m_emulator->DeleteMenuBar();
    menuBar->DeleteRecursively(false);
}
} // namespace

namespace
{
// A test run's copy that tells what the preview frame did with it.
class CopyElement : public PlainElement
{
public:
    // The counter belongs to the test and must outlive the copy, since the destructor writes to
    // it.
    explicit CopyElement(int* deleted) : m_deleted(deleted) {}
    ~CopyElement() override { ++*m_deleted; }
    wbProxy* Clone() const override { return new CopyElement(m_deleted); }
    bool DestroyLiveWindows() override
    {
        ++m_destroyed;
        return true;
    }

    int* m_deleted;
    int m_destroyed = 0;
};

TEST(PreviewFrameTest, ClosingHidesAndDestroyingDeletesTheCopy)
{
    int deleted = 0;
    auto* copy = new CopyElement(&deleted);
    // The frame takes over the copy: the test does not delete it, and the frame's destructor does.
    auto* frame = new wbPreviewFrame(copy, nullptr, nullptr, wxID_ANY, wxT("Test"), wxDefaultPosition,
                                     wxSize(300, 200), wxDEFAULT_FRAME_STYLE, wxWS_EX_BLOCK_EVENTS);
    EXPECT_EQ(frame->GetName(), wxT("frame"));
    EXPECT_TRUE(frame->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    frame->Show();

    EXPECT_TRUE(frame->Close());
    EXPECT_FALSE(frame->IsShown());
    // Closing has the copy destroy its live windows once, while the element itself stays.
    EXPECT_EQ(copy->m_destroyed, 1);
    EXPECT_EQ(deleted, 0) << "closing keeps the frame and its copy";

    // The closed frame is still a working object, so a manager can be made for it.
    EXPECT_TRUE(frame->CreateAuiManager());
    EXPECT_NE(frame->GetAuiManager(), nullptr);
    delete frame;
    // The copy is gone now, so only the test's own counter may still be read.
    EXPECT_EQ(deleted, 1);
}
} // namespace

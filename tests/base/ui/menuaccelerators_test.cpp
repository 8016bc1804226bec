/*
 * Checks how menu labels are turned into accelerator tables, and how a window is found under a
 * screen point. The accelerator tests build a menu bar that belongs to no frame, collect entries
 * from it and, in one case, send a real key press to a frame that has only the table. The window
 * tests use a nested tree of shown and hidden windows. Both kinds depend on events being processed
 * before focus, visibility or positions are relied on.
 */
#include <gtest/gtest.h>

#include "base/ui/menuaccelerators.h"
#include "support/uisupport.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

namespace
{
// "&File" with a plain item and a submenu holding "Save\tCtrl+S", and an
// "&Edit" menu with its own shortcut.
wxMenuBar* MakeMenuBar(int saveId, int openId, int undoId)
{
    wxMenu* file = new wxMenu;
    file->Append(openId, wxT("Open"));   // no accelerator
    wxMenu* sub = new wxMenu;
    sub->Append(saveId, wxT("Save\tCtrl+S"));
    file->AppendSubMenu(sub, wxT("Document"));
    wxMenu* edit = new wxMenu;
    edit->Append(undoId, wxT("Undo\tCtrl+Z"));
    // No frame takes this bar, so the caller owns it; deleting it deletes the menus and the
    // submenu too.
    wxMenuBar* bar = new wxMenuBar;
    bar->Append(file, wxT("&File"));
    bar->Append(edit, wxT("&Edit"));
    return bar;
}
}  // namespace

TEST(MenuAccelerators, LabelsCarryTheirAccelerator)
{
    EXPECT_EQ(MakeMenuLabel("Save", "Ctrl+S"), "Save\tCtrl+S");
    EXPECT_EQ(MakeMenuLabel("Save", ""), "Save");
}

TEST(MenuAccelerators, SubmenuItemsGiveEntriesWithTheirIds)
{
    const int saveId = wxWindow::NewControlId(), openId = wxWindow::NewControlId(),
              undoId = wxWindow::NewControlId();
    std::unique_ptr<wxMenuBar> bar(MakeMenuBar(saveId, openId, undoId));

    std::vector<wxAcceleratorEntry> entries;
    // Menu 0 is "&File". "Open" has no shortcut and adds nothing, "Save" is reached through the
    // submenu, and Ctrl+Z stays out because it is in the other menu.
    AddMenuAccelerators(entries, bar->GetMenu(0));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].GetCommand(), saveId);
    EXPECT_EQ(entries[0].GetKeyCode(), 'S');
    EXPECT_EQ(entries[0].GetFlags(), wxACCEL_CTRL);
    // The entry carries only the command id, with no pointer back to the menu item.
    EXPECT_EQ(entries[0].GetMenuItem(), nullptr);

    EXPECT_TRUE(MakeMenuAcceleratorTable(bar->GetMenu(0)).IsOk());
    EXPECT_FALSE(MakeMenuAcceleratorTable(nullptr).IsOk());

    // Titles with and without the mnemonic find the menu; unknown titles add
    // nothing, and nothing found gives an empty table.
    struct Case
    {
        std::vector<wxString> titles;
        bool valid;
    };
    // One title that is found is enough for a valid table, so "Edit" still counts next to
    // "Nothing".
    const Case cases[] = {
        {{"&File"}, true}, {{"File"}, true}, {{"Edit", "Nothing"}, true},
        {{"Nothing"}, false}, {{}, false},
    };
    for (const Case& c : cases)
    {
        wxArrayString titles;
        for (const wxString& t : c.titles)
            titles.Add(t);
        EXPECT_EQ(MakeMenuBarAcceleratorTable(bar.get(), titles).IsOk(), c.valid)
            << (c.titles.empty() ? wxString("none") : c.titles[0]);
    }

    // A menu that has items but no shortcuts gives an empty table, just as a null menu does.
    wxMenu plain;
    plain.Append(openId, wxT("Open"));
    EXPECT_FALSE(MakeMenuAcceleratorTable(&plain).IsOk());
}

TEST(MenuAccelerators, FrameWithoutMenuBarReactsToTheShortcut)
{
    const int saveId = wxWindow::NewControlId(), openId = wxWindow::NewControlId(),
              undoId = wxWindow::NewControlId();
    std::unique_ptr<wxMenuBar> bar(MakeMenuBar(saveId, openId, undoId));

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Accelerators", wxPoint(40, 40),
                                 wxSize(300, 200));
    wxPanel* panel = new wxPanel(frame);
    wxArrayString titles;
    titles.Add("File");
    // The bar itself is never set on the frame, so Ctrl+S can reach the handler only through this
    // table.
    frame->SetAcceleratorTable(MakeMenuBarAcceleratorTable(bar.get(), titles));
    int received = 0;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& e) { received = e.GetId(); });
    frame->Show();

    // The display is shared with other test programs whose windows may take
    // the keyboard focus at any moment; try again until the key reaches us.
    wxUIActionSimulator sim;
    // Each of the 8 attempts waits up to 1000 ms for activation, lets events run for 50 ms, sends
    // the key and waits up to 1000 ms for the command. The loop ends as soon as an id has been
    // received.
    for (int attempt = 0; attempt < 8 && received == 0; ++attempt)
    {
        frame->Raise();
        // The focus goes to a child, so the frame's table has to work for keys pressed inside its
        // children.
        panel->SetFocus();
        fwtest::RunEventsUntil([&] { return frame->IsActive(); }, 1000);
        fwtest::RunEventsFor(50);
        sim.Char('S', wxMOD_CONTROL);
        fwtest::RunEventsUntil([&] { return received != 0; }, 1000);
    }
    EXPECT_EQ(received, saveId);
    frame->Destroy();
}

TEST(MenuAccelerators, ThemedBorderFollowsTheThemeEngine)
{
    EXPECT_EQ(GetThemedBorderStyle(), IsThemeEngineAvailable() ? wxBORDER_THEME : wxBORDER_SUNKEN);
}

TEST(WindowUnderPoint, FindsTheDeepestShownWindowWithinTheDepth)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Under point", wxPoint(60, 60),
                                 wxSize(400, 300));
    // The levels are frame, panel, then button and notebook, then the pages. The depth numbers in
    // the cases count down from the frame as 0.
    wxPanel* panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
    wxButton* button = new wxButton(panel, wxID_ANY, "Button", wxPoint(10, 10), wxSize(100, 40));
    wxNotebook* book = new wxNotebook(panel, wxID_ANY, wxPoint(150, 10), wxSize(220, 200));
    wxPanel* first = new wxPanel(book);
    wxPanel* second = new wxPanel(book);
    book->AddPage(first, "One", true);
    book->AddPage(second, "Two", false);
    frame->Show();
    // The windows must be shown and laid out before ClientToScreen gives positions worth testing.
    fwtest::RunEventsFor(300);

    const wxPoint onButton = button->ClientToScreen(wxPoint(5, 5));
    const wxPoint onPage = first->ClientToScreen(wxPoint(5, 5));

    struct Case
    {
        wxPoint point;
        int depth;
        bool hidden;
        wxWindow* expected;
    };
    // Depth -1 sets no limit. On the button, depth 0 stops at the frame, 1 at the panel and 2
    // reaches the button.
    const Case cases[] = {
        {onButton, -1, false, button},
        {onButton, 0, false, frame},
        {onButton, 1, false, panel},
        {onButton, 2, false, button},
        {onPage, -1, false, first},
        // The unselected page lies under the same point but is hidden.
        {onPage, -1, true, first},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindChildUnderPoint(frame, c.point, c.hidden, c.depth), c.expected)
            << "depth " << c.depth;
    // This search is given no starting window and still arrives at the same button.
    EXPECT_EQ(FindWindowUnderPoint(onButton, false, -1), button);

    // With the second page selected, the first is hidden and only found when
    // hidden windows are included.
    book->SetSelection(1);
    fwtest::RunEventsFor(100);
    // The point was computed from the first page, but both pages fill the same area of the
    // notebook, so it now hits the second.
    EXPECT_EQ(FindChildUnderPoint(frame, onPage, false, -1), second);
    // Hiding the frame takes its children out of the search even though the button itself was not
    // hidden. Including hidden windows finds the button again.
    frame->Hide();
    EXPECT_EQ(FindChildUnderPoint(frame, onButton, false, -1), nullptr);
    EXPECT_EQ(FindChildUnderPoint(frame, onButton, true, -1), button);
    frame->Destroy();
}

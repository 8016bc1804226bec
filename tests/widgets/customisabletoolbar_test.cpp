// Customisable toolbars send the customise command with their name to their
// frame, and size themselves from their tools.
#include <gtest/gtest.h>

#include "support/arraysupport.h"

#include "support/uisupport.h"
#include "widgets/customisabletoolbar.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>

using namespace fwtest;

namespace
{
wxBitmap ToolImage(int size)
{
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), 200, 40, 40);
    return wxBitmap(image);
}

// Records the customise commands that reach the frame.
struct CustomiseRecorder
{
    // The handler sits on the frame, so a name is recorded only if the command gets that far from
    // the toolbar.
    explicit CustomiseRecorder(wxFrame* frame)
    {
        frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { names.Add(event.GetString()); },
                    wxID_CUSTOMISE_TOOLBAR);
    }
    wxArrayString names;
};

// What choosing "Customise..." in the toolbar's menu delivers to it.
void ChooseCustomise(wxWindow* toolBar, int menuId)
{
    // This is the toolbar's own menu event, not yet the customise command. The toolbar has to turn
    // it into wxID_CUSTOMISE_TOOLBAR with its name as the string.
    wxCommandEvent event(wxEVT_MENU, menuId);
    event.SetEventObject(toolBar);
    toolBar->GetEventHandler()->ProcessEvent(event);
}
}  // namespace

TEST(CustomisableToolBar, CustomiseSendsTheToolbarsNameToTheFrame)
{
    TestFrame window(wxSize(500, 300));
    CustomiseRecorder recorder(window.frame);
    auto* first = new wxCustomisableToolBar(window.frame, wxID_ANY);
    auto* second = new wxCustomisableToolBar(window.frame, wxID_ANY);
    first->SetToolBarName(wxT("Main Toolbar"));
    second->SetToolBarName(wxT("Second Toolbar"));
    // The toolbar's name for customising is kept apart from its window name, which stays
    // "toolbar".
    EXPECT_EQ(wxT("toolbar"), first->GetName());
    EXPECT_EQ(30501, wxCustomisableToolBar::GetCustomiseMenuId());

    // The second toolbar goes first, so the recorded order shows that each one sends its own name
    // although both use the same menu id.
    ChooseCustomise(second, wxCustomisableToolBar::GetCustomiseMenuId());
    ChooseCustomise(first, wxCustomisableToolBar::GetCustomiseMenuId());
    EXPECT_EQ((Strings({"Second Toolbar", "Main Toolbar"})), recorder.names);

    // A rebuilt toolbar (the old one gone) still answers.
    first->Destroy();
    // Destroying a child window deletes it at once, so first must not be used from here on. The
    // new toolbar takes over the same name, and its command is the third one recorded.
    auto* rebuilt = new wxCustomisableToolBar(window.frame, wxID_ANY);
    rebuilt->SetToolBarName(wxT("Main Toolbar"));
    ChooseCustomise(rebuilt, wxCustomisableToolBar::GetCustomiseMenuId());
    EXPECT_EQ(3u, recorder.names.size());
    EXPECT_EQ(wxT("Main Toolbar"), recorder.names.Last());
}

TEST(CustomisableToolBar, UnnamedToolbarShowsNoMenu)
{
    TestFrame window(wxSize(500, 300));
    // Neither toolbar is given a name in this test, and without one there is nothing to send, so
    // no menu opens.
    auto* toolBar = new wxCustomisableToolBar(window.frame, wxID_ANY);
    EXPECT_FALSE(toolBar->ShowContextMenu(wxPoint(5, 5)));
    auto* aui = new wxCustomisableAuiToolBar(window.frame, wxID_ANY);
    EXPECT_FALSE(aui->ShowContextMenu(wxPoint(5, 5)));
    // A right click on either does nothing visible and asks nothing; a
    // right click on a tool is left to whoever else wants it.
    wxMouseEvent click(wxEVT_RIGHT_DOWN);
    click.SetEventObject(toolBar);
    toolBar->GetEventHandler()->ProcessEvent(click);
    int toolClicks = 0;
    // The handler is on the frame, so the count reaches 1 only if the toolbar lets the event
    // travel on to its parent.
    window.frame->Bind(wxEVT_TOOL_RCLICKED, [&](wxCommandEvent&) { ++toolClicks; });
    wxCommandEvent toolClick(wxEVT_TOOL_RCLICKED, 100);
    toolClick.SetEventObject(toolBar);
    toolBar->GetEventHandler()->ProcessEvent(toolClick);
    EXPECT_EQ(1, toolClicks);
    // The menu is asked for through the class, not through one toolbar, so a menu built by an
    // earlier test in the same run would show up here too.
    EXPECT_EQ(nullptr, wxCustomisableToolBar::GetSharedMenu());
}

TEST(CustomisableToolBar, AuiVariantSendsTheCommandToo)
{
    TestFrame window(wxSize(500, 300));
    CustomiseRecorder recorder(window.frame);
    auto* toolBar = new wxCustomisableAuiToolBar(window.frame, wxID_ANY);
    toolBar->SetToolBarName(wxT("Palette"));
    // The same helper works for this toolbar, since it needs just a window and the menu id.
    ChooseCustomise(toolBar, wxCustomisableAuiToolBar::GetCustomiseMenuId());
    EXPECT_EQ((Strings({"Palette"})), recorder.names);
}

TEST(CustomisableToolBar, RealizeMakesTheBestSizeFollowTheTools)
{
    TestFrame window(wxSize(800, 300));
    auto* toolBar = new wxCustomisableToolBar(window.frame, wxID_ANY);
    // The size is set before the first tool is added and matches the 24 pixel images.
    toolBar->SetToolBitmapSize(wxSize(24, 24));
    toolBar->AddTool(100, wxT("A"), ToolImage(24));
    toolBar->Realize();
    // The width with one tool is the measure for the growth checked below.
    const int before = toolBar->GetBestSize().x;
    for (int i = 1; i < 6; ++i)
        toolBar->AddTool(100 + i, wxT("B"), ToolImage(24));
    toolBar->AddSeparator();
    auto* button = new wxButton(toolBar, 200, wxT("Control"));
    toolBar->AddControl(button);
    // Tools added after the first Realize count once it is called again, so the best size is read
    // after this.
    toolBar->Realize();
    EXPECT_GT(toolBar->GetBestSize().x, before);

    const wxSize required = toolBar->GetRequiredSize();
    // There are six tools, one from before and five from the loop, each 24 pixels of image plus 7.
    // That makes 4 + 186 + 8 + 2 = 200 plus the button's width, so a button 80 wide needs 280.
    EXPECT_EQ(4 + 6 * (24 + 7) + 8 + button->GetSize().x + 2, required.x);
    // The height is not added up from the tools; it has to equal the toolbar's present height.
    EXPECT_EQ(toolBar->GetSize().y, required.y);
}

// The "Editor" page: where its splitter starts and which side the property
// editor takes, the sash positions it keeps in the design module's settings,
// its palette strip and the palette tool's menu.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/sstream.h>

#include <memory>
#include <vector>

#include "editor/designcanvas.h"
#include "editor/editorservices.h"
#include "editor/editorwindow.h"
#include "editor/elementpropertyeditor.h"
#include "editor/paletteswitcher.h"
#include "framework/projectmanager.h"
#include "support/uisupport.h"
#include "support/managersupport.h"

namespace
{
class SettingsServices : public wbEditorServices
{
public:
    // Hands out the address of the member, so the test and the window work on one object, and a
    // later window of the same test finds what an earlier one stored.
    wbEditorWindowSettings* GetWindowSettings() override { return &settings; }
    wbEditorWindowSettings settings;
};

// Records the pop-up menu instead of showing it.
class WatchedEditorWindow : public wbDialogEditorContainerWindow
{
public:
    using wbDialogEditorContainerWindow::wbDialogEditorContainerWindow;
    int shown = 0;

protected:
    // A real wxWidgets pop-up waits for the user's choice and would hold up the test.
    void ShowAddMenu(const wxPoint&) override { ++shown; }
};

class EditorWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = new pmProjectManager;
        wxStringInputStream empty(wxEmptyString);
        // A wxFileConfig read from a stream belongs to no file on disk, so what a test writes
        // stays in this process.
        m_manager->SetConfig(new wxFileConfig(empty));
        wbSetEditorServices(&m_services);
    }
    void TearDown() override
    {
        // The frame goes first, while the services and the manager its windows use still exist.
        m_frame.reset();
        wbSetEditorServices(nullptr);
        delete m_manager;
    }

    WatchedEditorWindow* Make()
    {
        // A further call replaces m_frame, so a window returned earlier must not be used after it.
        // The new window is a child of the frame, which deletes it.
        m_frame = std::make_unique<fwtest::TestFrame>(fwtest::NewManagedFrame(m_manager, wxSize(1600, 400)));
        return new WatchedEditorWindow(m_frame->frame, wxID_ANY, wxDefaultPosition, wxSize(1500, 300),
                                       wxBORDER_NONE);
    }

    SettingsServices m_services;
    pmProjectManager* m_manager = nullptr;
    std::unique_ptr<fwtest::TestFrame> m_frame;
};

TEST_F(EditorWindowTest, TheSavedSashSetsTheSplittersFirstWidth)
{
    // Up to 500 the expected width is the sash plus 500, above that the sash plus 400: 500 gives
    // 1000, but 501 gives 901.
    const struct
    {
        int sash;
        int width;
    } cases[] = {{500, 1000}, {501, 901}, {700, 1100}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sash);
        // Has to be set before Make, since the test looks at the width the splitter is created
        // with.
        m_services.settings.editorSplitterSize = c.sash;
        WatchedEditorWindow* window = Make();
        EXPECT_EQ(window->GetSplitter()->GetSize().x, c.width);
        EXPECT_EQ(window->GetSplitter()->GetSashPosition(), c.sash);
    }
}

TEST_F(EditorWindowTest, ThePositionSettingPutsThePropertyEditorOnItsSide)
{
    for (const long position : {1L, 0L})
    {
        SCOPED_TRACE(position);
        m_manager->WriteConfigLong(wxT("General/PropertyEditorPosition"), position);
        WatchedEditorWindow* window = Make();
        wxWindow* left = window->GetSplitter()->GetWindow1();
        // Position 1 puts the design surface on the left, and so the property editor on the right;
        // 0 swaps them. The casts give both branches one pointer type.
        EXPECT_EQ(left, position == 1 ? static_cast<wxWindow*>(window->GetDesignSurface())
                                       : static_cast<wxWindow*>(window->GetPropertyEditor()));
    }
}

TEST_F(EditorWindowTest, MovedSashesAreStoredUnderTheirOwnSettings)
{
    WatchedEditorWindow* window = Make();
    // Sends the event a moved sash causes without moving the sash. ProcessEvent runs the handlers
    // before it returns, so the settings can be checked at once.
    const auto move = [](wxSplitterWindow* splitter, int position) {
        wxSplitterEvent event(wxEVT_SPLITTER_SASH_POS_CHANGED, splitter);
        event.SetSashPosition(position);
        splitter->GetEventHandler()->ProcessEvent(event);
    };
    // Before the split is made the sash goes where the toolkit pushes it,
    // in a window that has not got its room yet: that is no one's choice.
    move(window->GetSplitter(), 50);
    EXPECT_EQ(m_services.settings.editorSplitterSize, 200);
    m_frame->frame->Show();
    // The split is made while events are handled, so the moves that count have to wait for it.
    ASSERT_TRUE(fwtest::RunEventsUntil([window] { return !window->IsSplitPending(); }, 3000));
    move(window->GetSplitter(), 321);
    move(window->GetPropertyEditor()->GetSplitter(), 123);
    EXPECT_EQ(m_services.settings.editorSplitterSize, 321);
    EXPECT_EQ(m_services.settings.propertyEditorSplitterSize, 123);
}

TEST_F(EditorWindowTest, ThePaletteStripHasTheStandardPaletteSelected)
{
    WatchedEditorWindow* window = Make();
    wbPaletteSwitcherCtrl* palettes = window->GetPaletteSwitcher();
    ASSERT_EQ(palettes->GetPageCount(), 1u);
    EXPECT_EQ(palettes->GetPageText(0), wxT("Standard"));
    EXPECT_EQ(palettes->GetSelection(), 0);
    ASSERT_TRUE(palettes->GetPalette(0));
    EXPECT_EQ(palettes->GetPalette(0)->GetName(), wxT("Standard"));
    EXPECT_TRUE(GetPaletteToolBars(palettes->GetPalette(0)));
    // An unknown name must leave the selection alone instead of clearing it.
    palettes->SelectPalette(wxT("No such toolkit"));
    EXPECT_EQ(palettes->GetSelection(), 0);
}

TEST_F(EditorWindowTest, AToolsRightClickOffersTheAddMenuForItsKind)
{
    WatchedEditorWindow* window = Make();
    // The tool's identifier doubles as the element kind, which is why 1500 comes back from
    // GetMenuElementKind.
    wxCommandEvent click(wxEVT_TOOL_RCLICKED, 1500);
    window->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(window->shown, 1);
    EXPECT_EQ(window->GetMenuElementKind(), 1500);
    ASSERT_TRUE(window->GetAddMenu());
    std::vector<wxString> labels;
    // Separators carry no label to compare. GetItemLabel keeps the mnemonic ampersands, so the
    // expected texts have them too.
    for (wxMenuItem* item : window->GetAddMenu()->GetMenuItems())
        if (!item->IsSeparator())
            labels.push_back(item->GetItemLabel());
    const std::vector<wxString> expected = {wxT("&Add"), wxT("&Insert Before"), wxT("Add A&fter"),
                                            wxT("Add As &Child"), wxT("&Describe...")};
    EXPECT_EQ(labels, expected);
}
}  // namespace

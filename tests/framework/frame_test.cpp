// The main frame as the application builds it: its placement on a first
// start, the views it shows, undocked frames, the routing of commands and
// the orderly close.
#include "clientfixture.h"
#include "fwfixture.h"

#include "framework/clientarea.h"
#include "framework/commandids.h"
#include "framework/frame.h"
#include "framework/rootdocuments.h"
#include "framework/searchpage.h"
#include "framework/panes/tabctrl.h"
#include "framework/viewcontainer.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

#include <wx/button.h>
#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/display.h>
#include <wx/fdrepdlg.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/srchctrl.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace fwtest
{
namespace
{

// Type names that tie a note to a template. The two templates differ in their view class,
// ContainerView against OtherView, which is what the single document test needs to tell shared
// views from separate ones.
const char kViewedNote[] = "viewed-note";
const char kOtherNote[] = "other-note";

// Records the commands that reach it and may take one id.
class CommandModule : public pmModule
{
public:
    bool OnInit() override { return true; }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }
    // Returning false here refuses the close of the main frame; the counter shows that the module
    // was asked.
    bool OnMainFrameClosing() override
    {
        ++closings;
        return allowClose;
    }
    // Menu ids are recorded before the decision, so a command that is taken still appears in seen.
    // Returning true ends the event's processing here; false lets it go on to handlers bound on
    // the module and then to whatever comes after it.
    bool TryBefore(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MENU)
        {
            seen.push_back(event.GetId());
            if (event.GetId() == takes)
                return true;
        }
        return false;
    }

    std::vector<int> seen;
    // The default equals none of the ids these tests send, so a module takes nothing until a test
    // sets this.
    int takes = -1;
    int closings = 0;
    bool allowClose = true;
};

// Adds two templates with views to the base fixture and looks after the main frame. A test makes
// the frame itself through MakeMainFrame or CreateFrame; storing it in m_frame is what makes
// TearDown take it down.
class FrameTest : public FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(NoteDocument),
                                                      wxCLASSINFO(ContainerView), wxT("Viewed"),
                                                      kViewedNote, wxT("txt"), true));
        m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(NoteDocument),
                                                      wxCLASSINFO(OtherView), wxT("Other"),
                                                      kOtherNote, wxT("txt"), true));
        // MakeMainFrame puts a frame in this place that does not outlive the test, so the former
        // top window is kept for TearDown to put back.
        m_previousTop = wxTheApp->GetTopWindow();
        // Items without an icon of their own show the first one.
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(16, 16));
        m_manager->AddIcon(wxT("document"), icon);
    }

    void TearDown() override
    {
        // A test may end before it has made a frame; then there is nothing here to take down.
        if (m_frame)
        {
            // The order matters. Views close while their windows still exist, the AUI manager lets
            // go of the frame before the frame is destroyed, and the open projects forget the tree
            // before it goes with the frame.
            m_manager->CloseAllViews();
            m_manager->GetLayout().GetAuiManager().UnInit();
            m_manager->GetOpenProjects().SetProjectTree(nullptr);
            m_frame->Destroy();
            // Undocked frames are top-level windows of their own and are found here. The loop runs
            // over a copy, because the global list changes as windows go.
            for (wxWindow* window : std::vector<wxWindow*>(wxTopLevelWindows.begin(),
                                                           wxTopLevelWindows.end()))
                if (wxDynamicCast(window, pmFrame))
                    window->Destroy();
            // Destroying a top-level window only queues it for deletion. The events run here so
            // that the frames are really gone before the base fixture takes down its part.
            RunEventsFor(20);
        }
        wxTheApp->SetTopWindow(m_previousTop);
        FrameworkTest::TearDown();
    }

    // The main frame with the framework's panes, as the application's top
    // window.
    pmFrame* MakeMainFrame(bool multiDocument)
    {
        // Mode and rectangle are set before the frame is created, so that it is built with them.
        m_manager->SetMultiDocumentMode(multiDocument);
        m_manager->GetLayout().SetMainWindowRect(wxRect(20, 20, 800, 600));
        m_frame = wxDynamicCast(m_manager->GetLayout().CreateFrame(wxID_ANY, wxT("Formwrighter"), wxIcon(),
                                                       wxDEFAULT_FRAME_STYLE),
                                pmFrame);
        wxTheApp->SetTopWindow(m_frame);
        // The 0 asks for no optional panes; the layout test relies on this when it finds no Output
        // pane.
        EXPECT_TRUE(m_manager->GetLayout().CreateFrameLayout(m_frame, 0));
        // The tree is filled only now, since the layout call before it creates the tree control.
        m_manager->RebuildTree();
        m_frame->Show();
        RunEventsFor(30);
        return m_frame;
    }

    // Needs m_frame. The answer is null once the frame has no client area, as after its children
    // are destroyed.
    pmMultiDocumentContainerWindow* Area() const
    {
        return wxDynamicCast(m_frame->GetClientArea(), pmMultiDocumentContainerWindow);
    }

    NoteDocument* AddViewed(pmDocument* parent, const wxString& title,
                            const char* kind = kViewedNote)
    {
        // The type name decides which template, and with it which view class, the note opens with.
        // It must therefore be set before the document is opened.
        NoteDocument* note = AddNote(parent, title);
        note->SetTypeName(kind);
        m_manager->AddTreeItem(note, parent->GetTreeItem());
        return note;
    }

    // Null when the document has no open view, since the cast of a null pointer is null; tests
    // that go on to use the view check it first or have just opened the document.
    ContainerView* ViewOf(pmDocument* document) const
    {
        return dynamic_cast<ContainerView*>(document->GetView());
    }

    pmFrame* m_frame = nullptr;
    wxWindow* m_previousTop = nullptr;
};

// A frame placed by a first start prints where it went, for the test that
// runs this one on a display of its own.
TEST_F(FrameTest, AFirstStartPlacesTheFrameAtFourFifthsOfTheDisplayCentred)
{
    // The settings file is one that the test has not written, so loading finds no saved placement
    // and the frame falls back to that of a first start.
    wxFileConfig config(wxEmptyString, wxEmptyString, m_dir.File(wxT("first.cnf")),
                        wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    ASSERT_TRUE(m_manager->LoadSettings(config));
    m_frame = wxDynamicCast(m_manager->GetLayout().CreateFrame(wxID_ANY, wxT("Formwrighter"), wxIcon(),
                                                   wxDEFAULT_FRAME_STYLE),
                            pmFrame);
    ASSERT_NE(m_frame, nullptr);
    const wxRect display = wxGetClientDisplayRect();
    const wxRect rect = m_frame->GetRect();
    // The test below searches a child process's output for this line, so its wording and its order
    // of x, y, width and height must match the strings there.
    std::printf("placed at %d,%d %dx%d\n", rect.x, rect.y, rect.width, rect.height);
    // Four fifths reach 800 from a height of 1000 upwards: 1080 gives 864 and is scaled, 768 gives
    // 614.4 and takes the whole display.
    if (display.height * 0.8 >= 800)
    {
        EXPECT_EQ(rect.width, int(display.width * 0.8));
        EXPECT_EQ(rect.height, int(display.height * 0.8));
        EXPECT_EQ(rect.x, (display.width - rect.width) / 2);
        EXPECT_EQ(rect.y, (display.height - rect.height) / 2);
    }
    else
    {
        // A laptop's display is filled.
        EXPECT_EQ(rect, display);
    }
    // A worked case: 1280 * 0.8 = 1024 and 1024 * 0.8 = 819.2, cut to 819. The margins are (1280 -
    // 1024) / 2 = 128 and (1024 - 819) / 2 = 102 in whole numbers.
    if (display.GetSize() == wxSize(1280, 1024))
    {
        EXPECT_EQ(rect, wxRect(128, 102, 1024, 819));
    }
    EXPECT_EQ(m_frame->GetName(), wxT("frame"));
}

TEST_F(FrameTest, OnADisplayOfItsOwnTheFirstStartFollowsThatDisplay)
{
    // The test program starts itself again, because the size of the display is fixed for a running
    // process.
    const wxString self = wxStandardPaths::Get().GetExecutablePath();
    // A display whose four fifths would be lower than 800 pixels is taken
    // whole: a laptop's as well as a 600-pixel one.
    const std::pair<const char*, const char*> cases[] = {
        {"1920x1080", "placed at 192,108 1536x864"},
        {"1366x768", "placed at 0,0 1366x768"},
        {"800x600", "placed at 0,0 800x600"},
    };
    // For the first case 1920 * 0.8 = 1536 leaves (1920 - 1536) / 2 = 192 on the left, and 1080 *
    // 0.8 = 864 leaves 108 above.
    for (const auto& c : cases)
    {
        // The filter names the placement test in full; renaming that test means changing this
        // string too, or the child would run nothing and print no placement.
        const RunResult result =
            RunCommand(OnOwnDisplay(std::string(c.first) + "x24") + " " + ShellQuote(self.ToStdString()) +
                       " --gtest_filter=FrameTest.AFirstStartPlacesTheFrameAtFourFifthsOfTheDisplayCentred");
        EXPECT_NE(result.output.find(c.second), std::string::npos) << c.first << result.output;
    }
}

TEST_F(FrameTest, TheLayoutHasTheWorkspaceTheClientAreaAndTheOutputWhenAsked)
{
    MakeMainFrame(true);
    wxAuiManager& aui = m_manager->GetLayout().GetAuiManager();
    EXPECT_TRUE(aui.GetPane(wxT("Workspace")).IsOk());
    EXPECT_TRUE(aui.GetPane(wxT("Client Area")).IsOk());
    EXPECT_FALSE(aui.GetPane(wxT("Output")).IsOk());
    EXPECT_EQ(aui.GetPane(wxT("Client Area")).window, Area());
    EXPECT_TRUE(Area()->GetMultiDocumentMode());
    EXPECT_NE(m_manager->GetOpenProjects().GetProjectTree(), nullptr);
    EXPECT_NE(m_frame->GetMenuBar(), nullptr);
    EXPECT_EQ(m_frame->GetToolBar()->GetName(), wxT("toolbar"));
    EXPECT_EQ(m_manager->GetClientArea(m_frame), Area());
    EXPECT_EQ(m_manager->GetMainClientArea(), Area());
    EXPECT_TRUE(m_frame->IsMainFrame());

    // The main frame's size goes into the window settings.
    m_frame->SetSize(wxRect(30, 40, 700, 500));
    // The new size may be reported by a later event, so the test waits for the setting to follow,
    // for at most two seconds.
    RunEventsUntil([this] { return m_manager->GetLayout().GetMainWindowRect().width == 700; }, 2000);
    EXPECT_EQ(m_manager->GetLayout().GetMainWindowRect().GetSize(), wxSize(700, 500));

    // Find and replace share the manager's data; one dialog at a time.
    m_frame->ShowFindDialog(wxFR_REPLACEDIALOG | wxFR_DOWN);
    wxFindReplaceDialog* find = m_frame->GetFindDialog();
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->GetTitle(), wxT("Find"));
    // The replace flag was passed in above, yet the dialog must come up as a plain find dialog:
    // the method called decides the kind, not the flag. With ShowReplaceDialog(0) it is the other
    // way round.
    EXPECT_FALSE(find->GetWindowStyle() & wxFR_REPLACEDIALOG);
    EXPECT_EQ(find->GetData(), &m_manager->GetSearch().GetFindReplaceData());
    m_frame->ShowReplaceDialog(0);
    // The dialog is asked for again because the replace dialog has taken the place of the first
    // one; the earlier pointer must not be used from here on.
    ASSERT_NE(m_frame->GetFindDialog(), nullptr);
    EXPECT_EQ(m_frame->GetFindDialog()->GetTitle(), wxT("Replace"));
    EXPECT_TRUE(m_frame->GetFindDialog()->GetWindowStyle() & wxFR_REPLACEDIALOG);
    // The closing event is made by hand with the dialog's own id and object, as if the user had
    // closed it, and goes to the frame, which then forgets its dialog.
    wxFindDialogEvent closed(wxEVT_FIND_CLOSE, m_frame->GetFindDialog()->GetId());
    closed.SetEventObject(m_frame->GetFindDialog());
    m_frame->ProcessWindowEvent(closed);
    EXPECT_EQ(m_frame->GetFindDialog(), nullptr);
}

TEST_F(FrameTest, SingleDocumentModeSharesOneViewObjectPerViewClass)
{
    MakeMainFrame(false);
    pmProject* project = MakeProject();
    pmDocument* root = project->GetRootDocument();
    NoteDocument* first = AddViewed(root, wxT("first"));
    NoteDocument* second = AddViewed(root, wxT("second"));
    NoteDocument* other = AddViewed(root, wxT("other"), kOtherNote);

    ASSERT_TRUE(m_manager->OpenDocument(first));
    ContainerView* view = ViewOf(first);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_manager->GetSelectedObject(), first);
    EXPECT_EQ(view->GetContainer(), Area()->GetSingleSlot());

    // The second document takes over the same view object and its windows.
    ASSERT_TRUE(m_manager->OpenDocument(second));
    EXPECT_EQ(ViewOf(second), view);
    EXPECT_EQ(first->GetView(), nullptr);
    // A count of 1 after two documents shows that the windows were kept and only the document
    // behind them changed.
    EXPECT_EQ(view->m_windowsCreated, 1);
    EXPECT_EQ(m_manager->GetViews().GetOpenViews(), std::vector<pmView*>{view});

    // Another view class gets a view of its own; going back reuses the first.
    ASSERT_TRUE(m_manager->OpenDocument(other));
    EXPECT_NE(ViewOf(other), view);
    ASSERT_TRUE(m_manager->OpenDocument(first));
    EXPECT_EQ(ViewOf(first), view);
    EXPECT_EQ(view->m_windowsCreated, 1);
    // Single documents live in the single slot, which is not part of this count.
    EXPECT_EQ(Area()->GetSlotCount(), 0);

    // Showing the shown document again makes nothing new.
    ASSERT_TRUE(m_manager->OpenDocument(first));
    EXPECT_EQ(ViewOf(first), view);
    // With one shared view per class there is nothing to undock, so single document mode refuses
    // it.
    EXPECT_FALSE(m_manager->CanUndock(view));
}

TEST_F(FrameTest, MultiDocumentModeGivesEachTopLevelDocumentASlotAndATab)
{
    MakeMainFrame(true);
    pmProject* project = MakeProject();
    pmDocument* root = project->GetRootDocument();
    NoteDocument* a = AddViewed(root, wxT("A"));
    NoteDocument* b = AddViewed(root, wxT("B"));
    NoteDocument* c = AddViewed(root, wxT("C"));
    NoteDocument* transient = AddViewed(root, wxT("T"));
    // Set before the document is opened, because opening is when its slot is chosen.
    transient->SetTransient(true);
    pmDocumentTabCtrl* tabs = Area()->GetNavigationBar()->GetTabCtrl();

    // The order counts: C is opened last and is therefore current, and A is first in the row when
    // B is closed later.
    for (pmDocument* document : {a, b, c})
        ASSERT_TRUE(m_manager->OpenDocument(document));
    ASSERT_EQ(Area()->GetSlotCount(), 3);
    EXPECT_EQ(tabs->GetTabCount(), 3);
    EXPECT_EQ(Area()->GetCurrentSlot(), c->GetView()->GetContainer());
    EXPECT_NE(a->GetView(), b->GetView());

    // A transient document always goes to the default slot, without a tab.
    ASSERT_TRUE(m_manager->OpenDocument(transient));
    EXPECT_EQ(transient->GetView()->GetContainer(), Area()->GetSingleSlot());
    EXPECT_EQ(tabs->GetTabCount(), 3);

    // Closing the current of three makes the first current; the slot and
    // its tab go with the view.
    ASSERT_TRUE(m_manager->OpenDocument(b));
    ASSERT_TRUE(m_manager->CloseView(b, Area()));
    EXPECT_EQ(b->GetView(), nullptr);
    EXPECT_EQ(Area()->GetSlotCount(), 2);
    EXPECT_EQ(tabs->GetTabCount(), 2);
    // B stood between A and C, and A becomes current, not C, although C came after it.
    EXPECT_EQ(Area()->GetCurrentSlot(), a->GetView()->GetContainer());
    // B has no view any more, so a second close reports failure.
    EXPECT_FALSE(m_manager->CloseView(b, Area()));

    // Switching modes closes the shown document and shows it in its new place.
    ASSERT_TRUE(m_manager->OpenDocument(c));
    m_manager->SetMultiDocumentMode(false);
    ASSERT_NE(c->GetView(), nullptr);
    EXPECT_EQ(c->GetView()->GetContainer(), Area()->GetSingleSlot());
    // The slots of A and C are both gone after the switch to single mode.
    EXPECT_EQ(Area()->GetSlotCount(), 0);
    m_manager->SetMultiDocumentMode(true);
    ASSERT_NE(c->GetView(), nullptr);
    // Only the document shown at the switch comes back. A had a slot before, but is not opened
    // again, so the count is 1 and not 2.
    EXPECT_EQ(Area()->GetSlotCount(), 1);
    EXPECT_EQ(c->GetView()->GetContainer(), Area()->GetSlotAt(0));
}

TEST_F(FrameTest, TheFrameTitleNamesTheShownDocumentAndItsChanges)
{
    MakeMainFrame(true);
    pmProject* project = MakeProject();
    NoteDocument* note = AddViewed(project->GetRootDocument(), wxT("Dlg"));
    // The mark has to be set before opening: the title is made when the document is shown, and the
    // asterisk stands for the unsaved change.
    note->SetModified(true);
    ASSERT_TRUE(m_manager->OpenDocument(note));
    EXPECT_EQ(m_frame->GetTitle(), wxT("Formwrighter - [Dlg*]"));
    // The global root and a missing document both give the bare application name, without
    // brackets.
    EXPECT_EQ(m_manager->GetFrameTitle(m_manager->GetOpenProjects().GetGlobalRoot()), wxT("Formwrighter"));
    EXPECT_EQ(m_manager->GetFrameTitle(nullptr), wxT("Formwrighter"));

    // With updates off, showing another document leaves the title of the last one standing.
    m_manager->GetViews().SetUpdateFrameTitles(false);
    NoteDocument* other = AddViewed(project->GetRootDocument(), wxT("Other"));
    ASSERT_TRUE(m_manager->OpenDocument(other));
    EXPECT_EQ(m_frame->GetTitle(), wxT("Formwrighter - [Dlg*]"));
}

TEST_F(FrameTest, AnUndockedViewGetsAFrameOfItsOwnAndDocksWhenMovedOverTheClientArea)
{
    MakeMainFrame(true);
    pmProject* project = MakeProject();
    NoteDocument* note = AddViewed(project->GetRootDocument(), wxT("Loose"));
    ASSERT_TRUE(m_manager->OpenDocument(note));
    ContainerView* view = ViewOf(note);
    ASSERT_TRUE(m_manager->CanUndock(view));
    EXPECT_FALSE(m_manager->CanUndock(nullptr));

    // The docked slot goes with its tab; the view is made again in the new
    // frame.
    const wxRect place(900, 500, 300, 200);
    // Undocking answers a new view object, so the old pointer is overwritten at once; the one from
    // before must not be used again.
    view = dynamic_cast<ContainerView*>(m_manager->UndockDocument(note, &place));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(note->GetView(), view);
    EXPECT_FALSE(view->IsDocked());
    pmFrame* own = wxDynamicCast(view->GetUndockedFrame(), pmFrame);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, m_frame);
    EXPECT_FALSE(own->IsMainFrame());
    EXPECT_EQ(own->GetTitle(), wxT("Formwrighter - [Loose]"));
    // The new view counts from zero, so 1 means that it made its windows once, in the new frame.
    EXPECT_EQ(view->m_windowsCreated, 1);
    EXPECT_EQ(m_manager->GetClientArea(own), own->GetClientArea());
    EXPECT_EQ(own->GetCurrentView(), view);
    EXPECT_EQ(Area()->GetSlotCount(), 0);
    // Asking again answers the same view.
    EXPECT_EQ(m_manager->UndockDocument(note, nullptr), view);

    // While docking is suppressed a move over the client area does nothing.
    const wxRect client = Area()->GetScreenRect();
    // Gives the frame's top left corner. Half the frame's width is taken off the middle of the
    // client area, so that the frame's top centre lies over that middle, and 20 pixels down puts
    // the tested point at 25, well inside.
    const wxPoint over(client.x + client.width / 2 - own->GetSize().x / 2, client.y + 20);
    // The move event is sent by hand as well, so that the frame handles the move at once and the
    // test does not wait for the window manager to report it.
    auto moveTo = [own](const wxPoint& position) {
        own->SetPosition(position);
        wxMoveEvent move(position, own->GetId());
        move.SetEventObject(own);
        own->ProcessWindowEvent(move);
    };
    own->SetDockingSuppressed(true);
    moveTo(over);
    EXPECT_FALSE(own->GetDockPending());
    wxIdleEvent idle;
    own->ProcessWindowEvent(idle);
    // One idle event lifts the suppression, and without docking the view: the move made meanwhile
    // is not caught up on.
    EXPECT_FALSE(own->GetDockingSuppressed());
    EXPECT_FALSE(view->IsDocked());

    // The top centre, 5 px below the top edge, must lie inside the area.
    moveTo(wxPoint(over.x, client.y - 6));
    // The tested point is at client.y - 6 + 5, one pixel above the area, so nothing is pending.
    EXPECT_FALSE(own->GetDockPending());
    moveTo(over);
    // The move only marks the docking as pending; the next idle event carries it out, when the
    // frame is no longer handling its own move.
    EXPECT_TRUE(own->GetDockPending());
    wxIdleEvent dock;
    own->ProcessWindowEvent(dock);
    // The view is asked for again through the note, since docking replaces the one held in the
    // variable.
    ASSERT_NE(note->GetView(), nullptr);
    EXPECT_TRUE(note->GetView()->IsDocked());
    EXPECT_EQ(pmGetParentFrame(note->GetView()->GetContainer()), m_frame);
    EXPECT_EQ(Area()->GetSlotCount(), 1);
    RunEventsFor(20);
    // The old frame may be deleted already, so its pointer is only compared; it is followed only
    // when the list still holds that window, and then it must be on its way out.
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_FALSE(window == own && !window->IsBeingDeleted());
}

TEST_F(FrameTest, ClosingAnUndockedFrameDocksTheSelectedDocumentAndClosesAnother)
{
    MakeMainFrame(true);
    pmProject* project = MakeProject();
    NoteDocument* selected = AddViewed(project->GetRootDocument(), wxT("Selected"));
    NoteDocument* other = AddViewed(project->GetRootDocument(), wxT("Other"));
    // The other document is opened and undocked first, so that the selection ends on the one
    // opened last. Which of the two is selected decides what closing its frame does.
    ASSERT_TRUE(m_manager->OpenDocument(other));
    ASSERT_NE(m_manager->UndockDocument(other, nullptr), nullptr);
    ASSERT_TRUE(m_manager->OpenDocument(selected));
    pmView* selectedView = m_manager->UndockDocument(selected, nullptr);
    ASSERT_NE(selectedView, nullptr);
    EXPECT_EQ(m_manager->GetSelectedObject(), selected);

    pmFrame* selectedFrame = wxDynamicCast(selectedView->GetUndockedFrame(), pmFrame);
    EXPECT_TRUE(selectedFrame->CloseFrame());
    ASSERT_NE(selected->GetView(), nullptr);
    EXPECT_TRUE(selected->GetView()->IsDocked());

    // This document is not the selected one, so closing its frame closes its view instead of
    // docking it.
    pmFrame* otherFrame = wxDynamicCast(other->GetView()->GetUndockedFrame(), pmFrame);
    EXPECT_TRUE(otherFrame->CloseFrame());
    EXPECT_EQ(other->GetView(), nullptr);
}

TEST_F(FrameTest, DraggingATitleHeaderMoreThanTwoPixelsUndocksTheView)
{
    MakeMainFrame(true);
    pmProject* project = MakeProject();
    NoteDocument* note = AddViewed(project->GetRootDocument(), wxT("Dragged"));
    ASSERT_TRUE(m_manager->OpenDocument(note));
    ContainerView* view = ViewOf(note);
    pmHeaderWindow* header = view->GetHeader();
    ASSERT_NE(header, nullptr);
    RunEventsFor(20);

    // Events go straight to the header, so the test needs neither the real pointer nor a capture
    // of the mouse. The button state is passed along because a motion counts as a drag only with
    // the button held.
    auto mouse = [header](wxEventType type, const wxPoint& at, bool down) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetLeftDown(down);
        event.SetEventObject(header);
        header->ProcessWindowEvent(event);
    };
    // Two pixels are still a click; further is a drag, and the release
    // undocks once the mouse event is over.
    mouse(wxEVT_LEFT_DOWN, wxPoint(10, 5), true);
    mouse(wxEVT_MOTION, wxPoint(12, 5), true);
    // From x = 10 to x = 12 is exactly two pixels, the last distance that still counts as a press.
    EXPECT_EQ(header->GetDragState(), pmHeaderWindow::DRAG_PRESSED);
    mouse(wxEVT_MOTION, wxPoint(40, 30), true);
    mouse(wxEVT_LEFT_UP, wxPoint(40, 30), false);
    // Still docked directly after the release: undocking makes the view anew, and the header
    // handling this very event belongs to it.
    EXPECT_TRUE(view->IsDocked());
    // The condition asks the note each time, because the view changes during the wait and may be
    // missing for a moment.
    ASSERT_TRUE(RunEventsUntil([note] { return note->GetView() && !note->GetView()->IsDocked(); },
                               2000));
    EXPECT_NE(note->GetView()->GetUndockedFrame(), nullptr);
    EXPECT_EQ(note->GetView()->GetUndockedFrame()->GetTitle(), wxT("Formwrighter - [Dragged]"));
}

// Adds a registered module to the frame fixture, so that tests can see which of view, module and
// frame gets a command.
class RoutingTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_module = new CommandModule;
        pmModule::RegisterModule(m_module);
    }

    // Runs the command through the frame at once and tells whether anyone handled it.
    bool Send(int id, wxEventType type = wxEVT_MENU)
    {
        wxCommandEvent event(type, id);
        event.SetEventObject(m_frame);
        return m_frame->ProcessWindowEvent(event);
    }

    CommandModule* m_module = nullptr;
};

TEST_F(RoutingTest, TheViewAndTheModulesComeBeforeTheFramesOwnHandlers)
{
    MakeMainFrame(true);
    pmProject* project = MakeProject();
    NoteDocument* note = AddViewed(project->GetRootDocument(), wxT("Routed"));
    ASSERT_TRUE(m_manager->OpenDocument(note));
    project->SetModified(true);
    ContainerView* view = ViewOf(note);
    // Ids above wxID_HIGHEST cannot meet a standard command, so only the handler bound here
    // answers.
    const int frameOnly = wxID_HIGHEST + 7;
    std::vector<std::string> order;
    view->Bind(wxEVT_MENU, [&](wxCommandEvent&) { order.push_back("view"); },
               pmID_NEW_DOCUMENT);
    m_frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { order.push_back("frame"); }, frameOnly);
    m_module->takes = wxID_SAVE;

    // The framework's own table would ask for a new document's kind and
    // save the project; the view and the module take the commands first.
    ModalDialogAnswerer dialogs([](wxDialog*) { return wxID_CANCEL; });
    EXPECT_TRUE(Send(pmID_NEW_DOCUMENT));
    EXPECT_TRUE(Send(wxID_SAVE));
    EXPECT_TRUE(Send(frameOnly));
    // No dialog came up, and the project below is still modified: neither of the frame's own
    // handlers ran.
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(order, (std::vector<std::string>{"view", "frame"}));
    // The new document command is missing here because the view took it before the module was
    // asked. The save command reached the module and ended there; the last one passed view and
    // module and went on to the frame.
    EXPECT_EQ(m_module->seen, (std::vector<int>{wxID_SAVE, frameOnly}));
    // The mark that a command is under way must be gone once routing ends, or the next one with
    // this id would be dropped.
    EXPECT_FALSE(pmIsEventBeingRouted(wxID_SAVE, wxEVT_MENU));
    project->SetModified(false);
}

TEST_F(RoutingTest, EventsOfChildrenTakenDownAfterTheClientAreaAreStillRouted)
{
    MakeMainFrame(true);
    // A tool bar control made after the panes: its destruction event comes
    // through the frame once the client area is already gone.
    new wxButton(m_frame, wxID_ANY, wxT("Late"));
    // The manager lets go of the frame before its panes are destroyed below.
    m_manager->GetLayout().GetAuiManager().UnInit();
    m_frame->DestroyChildren();
    EXPECT_EQ(nullptr, m_frame->GetClientArea());
    // Routing must cope with a missing client area; with no handler for this id the command simply
    // comes back unhandled.
    EXPECT_FALSE(Send(wxID_HIGHEST + 9));
}

TEST_F(RoutingTest, ACommandSentAgainWhileItIsRoutedIsNotRoutedTwice)
{
    MakeMainFrame(true);
    const int id = wxID_HIGHEST + 8;
    int inner = -1, outerReachedFrame = 0;
    // The handler sends the same command again from within its own routing. The inner call is
    // expected to come back unhandled, which makes inner 0 and shows that it did not reach the
    // frame's handler either; Skip then lets the outer command go on to it, once.
    m_module->Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
        inner = Send(event.GetId()) ? 1 : 0;
        event.Skip();
    }, id);
    m_frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++outerReachedFrame; }, id);
    EXPECT_TRUE(Send(id));
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(outerReachedFrame, 1);
}

TEST_F(RoutingTest, CommandsPassOverASearchControlThatHasTheFocus)
{
    MakeMainFrame(true);
    pmProject* project = MakeProject();
    NoteDocument* note = AddViewed(project->GetRootDocument(), wxT("Routed"));
    ASSERT_TRUE(m_manager->OpenDocument(note));
    ContainerView* view = ViewOf(note);
    auto* search = new wxSearchCtrl(m_frame, wxID_ANY);
    auto* text = new wxTextCtrl(m_frame, wxID_ANY);
    m_manager->GetLayout().GetAuiManager().AddPane(search, wxAuiPaneInfo().Name(wxT("search")).Top());
    m_manager->GetLayout().GetAuiManager().AddPane(text, wxAuiPaneInfo().Name(wxT("text")).Top());
    m_manager->GetLayout().GetAuiManager().Update();
    std::vector<std::string> order;
    // All three handlers take the command without Skip, so each Send adds one entry: the name of
    // whoever was asked first.
    view->Bind(wxEVT_MENU, [&](wxCommandEvent&) { order.push_back("view"); }, wxID_COPY);
    search->Bind(wxEVT_MENU, [&](wxCommandEvent&) { order.push_back("search"); }, wxID_COPY);
    text->Bind(wxEVT_MENU, [&](wxCommandEvent&) { order.push_back("text"); }, wxID_COPY);

    // The display is shared with other test programs, whose windows may take
    // the focus at any moment: try until the focus is where it is wanted.
    auto focusOn = [this](wxWindow* window) {
        for (int attempt = 0; attempt < 8; ++attempt)
        {
            m_frame->Raise();
            window->SetFocus();
            if (RunEventsUntil([window] {
                    wxWindow* focus = wxWindow::FindFocus();
                    // The focus may sit on a child: a search control can hold an inner text field
                    // that takes the keyboard input in its place.
                    return focus && (focus == window || focus->GetParent() == window);
                }, 500))
                return true;
        }
        return false;
    };
    // Text is tried before search so that the search control has the focus for the first command.
    // A display that refuses the focus skips the test rather than failing it.
    if (!focusOn(text) || !focusOn(search))
        GTEST_SKIP() << "the display did not give the test the keyboard focus";
    EXPECT_TRUE(Send(wxID_COPY));
    ASSERT_TRUE(focusOn(text));
    EXPECT_TRUE(Send(wxID_COPY));
    // With the focus in the search control the view takes the command; with the focus in the plain
    // text control that control comes before the view.
    EXPECT_EQ(order, (std::vector<std::string>{"view", "text"}));
}

TEST_F(RoutingTest, ClosingTheMainFrameAsksTheModulesAndARefusalKeepsEverything)
{
    MakeMainFrame(true);
    pmProject* project = MakeProject();
    NoteDocument* note = AddViewed(project->GetRootDocument(), wxT("Kept"));
    ASSERT_TRUE(m_manager->OpenDocument(note));

    m_module->allowClose = false;
    // Without force the close can be refused, and the module's answer makes it return false. The
    // checks below show that the refusal came before anything was closed.
    EXPECT_FALSE(m_frame->Close(false));
    EXPECT_EQ(m_module->closings, 1);
    EXPECT_TRUE(m_frame->IsShown());
    EXPECT_EQ(m_manager->GetOpenProjects().GetProjects().size(), 1u);
    EXPECT_NE(note->GetView(), nullptr);

    m_module->allowClose = true;
    // Whether a window manager honours this is not certain, so the last check compares the saved
    // status with what the frame reports.
    m_frame->Maximize();
    RunEventsFor(20);
    ScriptedAnswerer answers({}, wxNO);
    EXPECT_TRUE(m_frame->CloseFrame());
    // The frame is hidden but its object still exists at this point, which is why it can be asked
    // further down and in TearDown.
    EXPECT_FALSE(m_frame->IsShown());
    EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
    EXPECT_TRUE(m_manager->GetViews().GetOpenViews().empty());
    // The project is no longer open but stays on the list of remembered ones, so the list has to
    // be made before the projects are closed.
    EXPECT_EQ(m_manager->GetOpenProjects().GetRememberedProjects().GetCount(), 1u);
    EXPECT_EQ(m_manager->GetLayout().GetMainWindowStatus(), m_frame->IsMaximized() ? 1 : 0);
}

TEST_F(RoutingTest, AFindWithNoMoreMatchesMovesThroughTheDocumentsUntilItComesBack)
{
    MakeMainFrame(false);
    pmProject* project = MakeProject();
    pmDocument* root = project->GetRootDocument();
    NoteDocument* a = AddViewed(root, wxT("A"));
    AddViewed(root, wxT("B"));
    ASSERT_TRUE(m_manager->OpenDocument(a));
    std::vector<wxString> visited;
    // The module sees each find event before the frame does and notes which document is selected
    // at that time; Skip leaves the search itself to go on.
    m_module->Bind(wxEVT_FIND_NEXT, [&](wxFindDialogEvent& event) {
        if (pmDocument* selected = m_manager->GetSelectedObject())
            visited.push_back(selected->GetTitle());
        event.Skip();
    });
    ScriptedAnswerer answers({wxOK});
    wxFindDialogEvent event(wxEVT_FIND_NEXT, wxID_ANY);
    event.SetFindString(wxT("x"));
    event.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(event);
    // The search goes from document to document by way of the event loop, so the loop has to run
    // until the message appears, for three seconds at most.
    RunEventsUntil([&] { return !answers.Asked().empty(); }, 3000);
    // A little more time, so that a search that failed to stop would show itself by a second
    // message.
    RunEventsFor(50);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("No more matches for \"x\" found."));
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Find Text"));
    // From A on: B, the global root after the last document, then the
    // project root, A and B again, where the find first moved to.
    ASSERT_GE(visited.size(), 3u);
    EXPECT_EQ(visited[0], wxT("A"));
    EXPECT_EQ(visited[1], wxT("B"));
    EXPECT_EQ(m_manager->GetSelectedObject()->GetTitle(), wxT("B"));
}

}  // namespace
}  // namespace fwtest

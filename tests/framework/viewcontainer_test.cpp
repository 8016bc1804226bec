// The view's main window and its title header: layout, editing the title in
// place, dragging a document out and back, painting, and the slots' views.
#include "clientfixture.h"
#include "fwfixture.h"

#include "framework/clientarea.h"
#include "framework/viewcontainer.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace fwtest
{
namespace
{

// The rectangle comes in by value, so the caller's copy keeps its place. A window at (100, 100)
// moved by (3, 0) comes back at (103, 100) with its size unchanged.
wxRect Moved(wxRect rect, const wxPoint& offset)
{
    rect.Offset(offset);
    return rect;
}

// The height of a line of the text in the font titles are measured with.
int TitleTextHeight(wxWindow* window, const wxString& text)
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    int width = 0, height = 0;
    // The font is passed explicitly, so the result does not depend on the font set in the window
    // itself. The width is measured because the call fills it, but it is not used.
    window->GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    return height;
}

// Gives a test a client area inside the main test frame. Show puts a document there and hands back
// its view, from which the tests reach the container window, the header and the title editor.
// Layout and paint tests build their windows directly instead.
class ViewContainerTest : public ClientTest
{
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        m_area = new pmMultiDocumentContainerWindow(false, m_frame->frame, wxID_ANY,
                                                    wxPoint(0, 0), wxSize(400, 300));
    }

    // Shows the document in the single slot of a client area.
    ContainerView* Show(pmDocument* document)
    {
        m_manager->ShowDocument(document, m_area);
        // The cast is unchecked, so a document passed here must be one whose view is a
        // ContainerView. A slot reuses its view, so two calls can return the same object, and
        // state left on it carries over into the next pass of a loop.
        return static_cast<ContainerView*>(document->GetView());
    }

    ContainerView* ShowNote(const wxString& title) { return Show(MakeNote(title)); }

    // Hands the event straight to the editor's handlers, so the edit has ended or been refused by
    // the time this returns. No keyboard input or real focus is involved.
    static void SendEnter(wxWindow* editor)
    {
        wxCommandEvent event(wxEVT_TEXT_ENTER, editor->GetId());
        event.SetEventObject(editor);
        editor->HandleWindowEvent(event);
    }

    // The real focus stays where it is, which allows a test to send this even to an editor that is
    // already hidden.
    static void SendKillFocus(wxWindow* editor)
    {
        wxFocusEvent event(wxEVT_KILL_FOCUS, editor->GetId());
        event.SetEventObject(editor);
        editor->HandleWindowEvent(event);
    }

    // GetPosition would answer relative to the parent window. Drag frames are compared in screen
    // coordinates, hence the screen position.
    wxRect ScreenRectOf(wxWindow* window)
    {
        return wxRect(window->GetScreenPosition(), window->GetSize());
    }

    // Created anew for each test as a child of the main frame, so wxWidgets deletes it along with
    // that frame and the fixture must not.
    pmMultiDocumentContainerWindow* m_area = nullptr;
};

// Builds a container by hand for each case and works out the expected rectangles from the top
// down: tool bar, header, then content in what is left. Text content is inset by five pixels on
// each side, while a panel fills the rest to the edges.
TEST_F(ViewContainerTest, StacksToolBarHeaderAndContentInsettingOnlyText)
{
    struct Case
    {
        const char* name;
        bool textContent;
        bool toolBar;
        bool toolBarShown;
        bool header;
    };
    const Case cases[] = {
        {"text alone", true, false, false, false},
        {"panel alone", false, false, false, false},
        {"text under header", true, false, false, true},
        {"panel under tool bar and header", false, true, true, true},
        {"text under tool bar and header", true, true, true, true},
        {"hidden tool bar takes no room", true, true, false, true},
    };
    const wxSize size(300, 200);
    const int toolBarHeight = 24;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The view lives on the stack for one pass. Destroy deletes a child window at once, so the
        // container is gone before the view it was given goes out of scope.
        pmView view;
        auto* container = new pmViewContainerWindow(m_frame->frame, wxID_ANY, wxPoint(0, 0),
                                                    size);
        container->SetView(&view);
        // The two branches have different pointer types, so one is cast to the common base to make
        // the conditional expression compile.
        wxWindow* content = c.textContent
                                ? static_cast<wxWindow*>(new wxTextCtrl(
                                      container, wxID_ANY, wxT("x"), wxDefaultPosition,
                                      wxDefaultSize, wxTE_MULTILINE))
                                : new wxPanel(container);
        container->SetContentWindow(content);
        if (c.toolBar)
        {
            // Made narrower than the container on purpose: the check for a width of 300 then shows
            // that the layout stretched it.
            auto* toolBar = new wxPanel(container, wxID_ANY, wxDefaultPosition,
                                        wxSize(50, toolBarHeight));
            toolBar->Show(c.toolBarShown);
            view.SetToolBarWindow(toolBar);
        }
        if (c.header)
            container->ShowHeader(wxT("Title"));
        container->SetSize(size);
        // The container already has this size, so SetSize alone need not raise a size event.
        // Sending one lays out the children now that they are attached.
        container->SendSizeEvent();

        // Running top edge of the space still free. A hidden tool bar adds nothing to it.
        int y = c.toolBar && c.toolBarShown ? toolBarHeight : 0;
        if (c.toolBar && c.toolBarShown)
        {
            EXPECT_EQ(view.GetToolBarWindow()->GetRect(), wxRect(0, 0, 300, toolBarHeight));
        }
        if (c.header)
        {
            int height = 2 * TitleTextHeight(container, wxT("Title"));
            // Guards the checks around it: a failed measurement of zero would otherwise let an
            // invisible header match.
            EXPECT_GT(height, 0);
            EXPECT_EQ(container->GetHeader()->GetRect(), wxRect(0, y, 300, height));
            y += height;
        }
        // With a text height of 16 the header takes 32, so under a tool bar y is 24 + 32 = 56.
        // Text then gets (5, 61, 290, 134), and a panel would get (0, 56, 300, 144).
        wxRect expected = c.textContent ? wxRect(5, y + 5, 290, 200 - y - 10)
                                        : wxRect(0, y, 300, 200 - y);
        EXPECT_EQ(content->GetRect(), expected);
        EXPECT_FALSE(container->AcceptsFocus());
        container->Destroy();
    }
}

// Differs from the plain container in three ways: the header comes before the tool bar, a status
// bar takes the bottom, and the text control is not inset.
TEST_F(ViewContainerTest, ImageContainerPutsHeaderAboveToolBarAndStatusBarBelow)
{
    pmView view;
    auto* container = new pmImageViewContainerWindow(m_frame->frame, wxID_ANY, wxPoint(0, 0),
                                                     wxSize(300, 200));
    container->SetView(&view);
    auto* content = new wxTextCtrl(container, wxID_ANY, wxT("x"), wxDefaultPosition,
                                   wxDefaultSize, wxTE_MULTILINE);
    container->SetContentWindow(content);
    auto* toolBar = new wxPanel(container, wxID_ANY, wxDefaultPosition, wxSize(50, 20));
    view.SetToolBarWindow(toolBar);
    container->ShowHeader(wxT("Picture"));
    container->SetSize(300, 200);
    container->SendSizeEvent();

    wxStatusBar* statusBar = container->GetStatusBar();
    ASSERT_NE(statusBar, nullptr);
    EXPECT_EQ(statusBar->GetName(), wxT("statusBar"));
    EXPECT_EQ(statusBar->GetFieldsCount(), 1);
    int header = 2 * TitleTextHeight(container, wxT("Picture"));
    // Taken from the bar itself because its height depends on the platform. The checks below
    // therefore prove its place and width, not its height.
    int status = statusBar->GetSize().y;
    EXPECT_EQ(container->GetHeader()->GetRect(), wxRect(0, 0, 300, header));
    EXPECT_EQ(toolBar->GetRect(), wxRect(0, header, 300, 20));
    // With a header of 32 and a status bar of 22, the content starts at 52 and is 200 - 32 - 20 -
    // 22 = 126 high.
    EXPECT_EQ(content->GetRect(), wxRect(0, header + 20, 300, 200 - header - 20 - status));
    EXPECT_EQ(statusBar->GetRect(), wxRect(0, 200 - status, 300, status));
    container->Destroy();
}

TEST_F(ViewContainerTest, ClickWithinTwoPixelsEditsTheWholeTitle)
{
    // The limit holds for each axis separately: (2, -2) is still a click although the pointer
    // travelled almost three pixels.
    const wxPoint moves[] = {{0, 0}, {2, 0}, {0, 2}, {-2, 2}, {2, -2}};
    for (const wxPoint& move : moves)
    {
        SCOPED_TRACE(testing::Message() << move.x << "," << move.y);
        ContainerView* view = ShowNote(wxT("First note"));
        pmHeaderWindow* header = view->GetHeader();
        ASSERT_NE(header, nullptr);
        ASSERT_TRUE(header->IsShown());
        // Cleared after showing the note, so that what is checked below was recorded during the
        // click.
        m_manager->m_calls.clear();
        ClickOrDrag(header, wxPoint(20, 6), wxPoint(20, 6) + move);

        pmTitleTextCtrl* editor = header->GetEditor();
        EXPECT_TRUE(editor->IsShown());
        EXPECT_EQ(editor->GetValue(), wxT("First note"));
        // Starting from -1 makes the checks fail if the selection is not filled in. The expected
        // end of 10 is the length of "First note".
        long from = -1, to = -1;
        editor->GetSelection(&from, &to);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, 10);
        EXPECT_EQ(header->GetDragState(), pmHeaderWindow::DRAG_NONE);
        EXPECT_TRUE(m_manager->m_calls.empty());
        // Closes the editor before the next pass, which shows its note through the same slot.
        view->EndTitleEdit();
    }
}

// Follows a typed title from the editor through the view to the document and back to the header.
// The view records each title offered to it in m_renames and can be told to refuse.
TEST_F(ViewContainerTest, EndingTheEditRenamesThroughTheView)
{
    struct Case
    {
        const char* name;
        bool byEnter;
        bool refuse;
        const wxChar* typed;
        const wxChar* expected;
    };
    const Case cases[] = {
        {"Enter renames", true, false, wxT("Renamed"), wxT("Renamed")},
        {"losing the focus renames", false, false, wxT("Renamed"), wxT("Renamed")},
        {"a refused rename keeps the title", true, true, wxT("Renamed"), wxT("Old title")},
        {"an unchanged title is still offered", true, false, wxT("Old title"),
         wxT("Old title")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NoteDocument* note = MakeNote(wxT("Old title"));
        ContainerView* view = Show(note);
        view->m_refuseRename = c.refuse;
        // The slot reuses the view, so titles offered in earlier cases have to go. The focus count
        // is kept and compared with its earlier value instead.
        view->m_renames.clear();
        int focus = view->m_focusCount;
        pmHeaderWindow* header = view->GetHeader();
        ClickOrDrag(header, wxPoint(10, 5), wxPoint(10, 5));
        pmTitleTextCtrl* editor = header->GetEditor();
        ASSERT_TRUE(editor->IsShown());
        // ChangeValue sets the text without sending a text event, unlike SetValue.
        editor->ChangeValue(c.typed);
        if (c.byEnter)
            SendEnter(editor);
        else
            SendKillFocus(editor);

        EXPECT_FALSE(editor->IsShown());
        // Exactly one offer is expected, also when the title is refused or was not changed.
        EXPECT_EQ(view->m_renames, std::vector<wxString>{c.typed});
        EXPECT_EQ(note->GetTitle(), c.expected);
        // After a refusal the header must show the document's title again, not the typed one.
        EXPECT_EQ(header->GetTitle(), c.expected);
        EXPECT_GT(view->m_focusCount, focus);
        // A second end (the focus leaving the hidden editor) renames nothing more.
        SendKillFocus(editor);
        EXPECT_EQ(view->m_renames.size(), 1u);
    }
}

TEST_F(ViewContainerTest, LockedOrClickProtectedTitlesIgnoreClicks)
{
    struct Case
    {
        const char* name;
        bool locked;
        int titleMode;
    };
    // Each case switches on one of the two blocks and leaves the other off, so either must be
    // enough by itself.
    const Case cases[] = {{"locked", true, 0}, {"title mode 1", false, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NoteDocument* note = MakeNote(wxT("Fixed"));
        note->SetLocked(c.locked);
        note->SetTitleMode(c.titleMode);
        ContainerView* view = Show(note);
        m_manager->m_calls.clear();
        ClickOrDrag(view->GetHeader(), wxPoint(10, 5), wxPoint(10, 5));
        EXPECT_FALSE(view->GetHeader()->GetEditor()->IsShown());
        EXPECT_TRUE(m_manager->m_calls.empty());
        EXPECT_EQ(view->GetHeader()->GetDragState(), pmHeaderWindow::DRAG_NONE);
    }
}

TEST_F(ViewContainerTest, ViewStartsAndEndsTitleEditOnlyOnAShownHeaderOfAnUnlockedDocument)
{
    struct Case
    {
        const char* name;
        bool headerShown;
        bool locked;
        bool edits;
    };
    const Case cases[] = {
        {"shown header", true, false, true},
        {"hidden header", false, false, false},
        {"locked document", true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NoteDocument* note = MakeNote(wxT("Before"));
        ContainerView* view = Show(note);
        if (!c.headerShown)
            view->GetContainerWindow()->HideHeader();
        // Locked after the document is shown, so BeginTitleEdit has to ask for the present state
        // rather than one noted when the header appeared.
        note->SetLocked(c.locked);
        view->BeginTitleEdit();
        pmTitleTextCtrl* editor = view->GetHeader()->GetEditor();
        EXPECT_EQ(editor->IsShown(), c.edits);
        if (c.edits)
            editor->ChangeValue(wxT("After"));
        // Also called where no edit began. It must then leave the title as it was.
        view->EndTitleEdit();
        EXPECT_FALSE(editor->IsShown());
        EXPECT_EQ(note->GetTitle(), c.edits ? wxT("After") : wxT("Before"));
    }
}

// A move of three pixels on either axis is a drag. The release resets the header at once, while
// the request to undock reaches the manager later from the event loop. If undocking is not
// possible, the same movement counts as a click and opens the editor.
TEST_F(ViewContainerTest, MovingMoreThanTwoPixelsAsksToUndockAtTheReleaseOffset)
{
    struct Case
    {
        const char* name;
        bool allowUndocking;
        bool canUndock;
        wxPoint move;
        bool undocks;
    };
    const Case cases[] = {
        {"three pixels right", true, true, {3, 0}, true},
        {"three pixels up", true, true, {0, -3}, true},
        {"far away", true, true, {40, 25}, true},
        {"undocking switched off", false, true, {3, 0}, false},
        {"view that may not undock", true, false, {30, 30}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both switches are set on each pass, since the manager keeps the values of the case
        // before.
        m_manager->SetAllowUndocking(c.allowUndocking);
        m_manager->m_canUndock = c.canUndock;
        NoteDocument* note = MakeNote(wxT("Dragged"));
        ContainerView* view = Show(note);
        pmHeaderWindow* header = view->GetHeader();
        wxRect start = ScreenRectOf(view->GetContainerWindow());
        m_manager->m_calls.clear();

        ClickOrDrag(header, wxPoint(30, 5), wxPoint(30, 5) + c.move);
        EXPECT_EQ(header->GetDragState(), pmHeaderWindow::DRAG_NONE);
        EXPECT_TRUE(header->GetDragFrameRect().IsEmpty());
        if (c.undocks)
        {
            // The undock waits until the release is over.
            RunEventsFor(20);
            EXPECT_TRUE(header->GetDragFrameRect().IsEmpty()) << "after events";
            ASSERT_EQ(m_manager->Names(), std::vector<std::string>{"UndockDocument"});
            EXPECT_EQ(m_manager->m_calls[0].document, note);
            // Only the position changes: a window at (100, 100) dragged by (40, 25) is to undock
            // at (140, 125) in its old size.
            EXPECT_EQ(m_manager->m_calls[0].rect, Moved(start, wxPoint(c.move)));
            EXPECT_FALSE(header->GetEditor()->IsShown());
        }
        else
        {
            // Without undocking the press is a click.
            EXPECT_TRUE(m_manager->m_calls.empty());
            EXPECT_TRUE(header->GetEditor()->IsShown());
            view->EndTitleEdit();
        }
    }
}

// Sends the mouse events one by one to see the states between press and release. The move to (32,
// 7) is two pixels on both axes and stays a press; (33, 5) is three pixels and starts the drag.
TEST_F(ViewContainerTest, DragFrameFollowsTheMouseFromThePressPoint)
{
    ContainerView* view = ShowNote(wxT("Dragged"));
    pmHeaderWindow* header = view->GetHeader();
    wxRect start = ScreenRectOf(view->GetContainerWindow());

    SendMouse(header, wxEVT_LEFT_DOWN, wxPoint(30, 5), true);
    EXPECT_EQ(header->GetDragState(), pmHeaderWindow::DRAG_PRESSED);
    SendMouse(header, wxEVT_MOTION, wxPoint(32, 7), true);
    EXPECT_EQ(header->GetDragState(), pmHeaderWindow::DRAG_PRESSED);
    EXPECT_TRUE(header->GetDragFrameRect().IsEmpty());
    // The frame appears where the window stands, then follows the mouse.
    SendMouse(header, wxEVT_MOTION, wxPoint(33, 5), true);
    EXPECT_EQ(header->GetDragState(), pmHeaderWindow::DRAG_DRAGGING);
    EXPECT_EQ(header->GetDragFrameRect(), start);
    SendMouse(header, wxEVT_MOTION, wxPoint(50, 20), true);
    // The offset counts from the press at (30, 5), not from where the drag began: (50, 20) gives
    // (20, 15).
    EXPECT_EQ(header->GetDragFrameRect(), Moved(start, wxPoint(20, 15)));
    SendMouse(header, wxEVT_LEFT_UP, wxPoint(60, 25), false);
    EXPECT_TRUE(header->GetDragFrameRect().IsEmpty());
    RunEventsFor(20);
    // The calls were not cleared after showing the note, so just the last one is looked at. Its
    // offset comes from the release at (60, 25), not from the last motion.
    ASSERT_EQ(m_manager->Names().back(), "UndockDocument");
    EXPECT_EQ(m_manager->m_calls.back().rect, Moved(start, wxPoint(30, 20)));
}

TEST_F(ViewContainerTest, DraggingAnUndockedViewMovesItsFrameAndDocksOverTheMainClientArea)
{
    wxFrame* own = new wxFrame(nullptr, wxID_ANY, wxT("Own"), wxPoint(600, 500),
                               wxSize(300, 200));
    own->Show();
    auto* ownArea = new pmMultiDocumentContainerWindow(false, own);
    own->SendSizeEvent();
    m_manager->GetViews().SetCurrentFrame(m_frame->frame);
    NoteDocument* note = MakeNote(wxT("Apart"));
    m_manager->ShowDocument(note, ownArea);
    auto* view = static_cast<ContainerView*>(note->GetView());
    // Marks the view as undocked by hand, without going through the manager. Dragging its header
    // is then expected to move this frame itself.
    view->SetDocked(false);
    view->SetUndockedFrame(own);
    pmHeaderWindow* header = view->GetHeader();
    // A window manager may place a new frame with some delay. The positions compared below are
    // only meaningful once the frame has arrived, so wait up to two seconds for it.
    ASSERT_TRUE(RunEventsUntil([&] { return own->GetPosition() == wxPoint(600, 500); }, 2000));

    struct Case
    {
        const char* name;
        wxPoint releaseOnScreen;
        bool docks;
    };
    wxPoint mainClient = m_frame->frame->ClientToScreen(wxPoint(0, 0));
    const Case cases[] = {
        {"released beside the main frame", wxPoint(1000, 900), false},
        {"released over the main client area", mainClient + wxPoint(100, 80), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_manager->m_calls.clear();
        wxPoint framePosition = own->GetPosition();
        wxPoint press(20, 5);
        // The first case moves the frame and its header along, so the release point is converted
        // again on each pass. A header at (605, 530) on screen turns (1000, 900) into (395, 370),
        // and the frame must move by (375, 365).
        wxPoint release = header->ScreenToClient(c.releaseOnScreen);
        ClickOrDrag(header, press, release);
        EXPECT_EQ(own->GetPosition(), framePosition + (release - press));
        EXPECT_EQ(m_manager->Names(),
                  c.docks ? std::vector<std::string>{"DockDocument"} : std::vector<std::string>{});
    }
    m_manager->CloseView(note, ownArea);
    // The view is closed before its windows go. Destroying a top-level frame is put off until idle
    // time, so its children are deleted explicitly first.
    own->DestroyChildren();
    own->Destroy();
}

TEST_F(ViewContainerTest, EditorTakesNearlyTwoLinesOfTheTitleOrOfXWhenEmpty)
{
    struct Case
    {
        const wxChar* title;
        const wxChar* measured;
    };
    const Case cases[] = {{wxT(""), wxT("X")}, {wxT("A title"), wxT("A title")}};
    for (const Case& c : cases)
    {
        // Traced by the measured text because the empty title would leave the trace blank.
        SCOPED_TRACE(c.measured);
        ContainerView* view = ShowNote(wxT("Any"));
        view->GetContainerWindow()->ShowHeader(c.title);
        view->GetContainerWindow()->SendSizeEvent();
        pmHeaderWindow* header = view->GetHeader();
        EXPECT_GT(header->GetSize().y, 0);
        header->BeginEdit();
        // A text height of 16 gives 28.8, cut to 28. In a header with a client height of 32 the
        // editor then starts at y = 2; the maximum keeps y from going negative if the header is
        // lower than the editor.
        int height = int(1.8 * TitleTextHeight(header, c.measured));
        int y = std::max(0, (header->GetClientSize().y - height) / 2);
        EXPECT_EQ(header->GetEditor()->GetRect(),
                  wxRect(0, y, header->GetClientSize().x, height));
        view->EndTitleEdit();
    }
}

// Showing a second note must take over the view of the first one, which loses it, without creating
// windows again. The second half tries the same rule on the slot directly.
TEST_F(ViewContainerTest, SlotKeepsOneViewPerClassAndReusesItsWindows)
{
    NoteDocument* first = MakeNote(wxT("One"));
    NoteDocument* second = MakeNote(wxT("Two"));
    ContainerView* view = Show(first);
    EXPECT_EQ(Show(second), view);
    EXPECT_EQ(view->m_windowsCreated, 1);
    EXPECT_EQ(first->GetView(), nullptr);
    EXPECT_EQ(view->GetHeader()->GetTitle(), wxT("Two"));

    pmContainerWindow* slot = m_area->GetSingleSlot();
    EXPECT_EQ(slot->GetName(), wxT("panel"));
    auto* other = new OtherView;
    auto* same = new ContainerView;
    EXPECT_EQ(slot->FindOrAddView(other), other);
    // The slot already has a view of this class and answers with that one. It does not take over
    // the new object, so the test still owns it and deletes it below.
    EXPECT_EQ(slot->FindOrAddView(same), view);
    EXPECT_EQ(slot->GetViews(), (std::vector<pmView*>{view, other}));
    delete same;

    // A hosted view that is deleted leaves the slot.
    delete other;
    EXPECT_EQ(slot->GetViews(), std::vector<pmView*>{view});

    m_manager->CloseView(second, m_area);
}

TEST_F(ViewContainerTest, SlotDeletesOnlyTheViewsThatAreNotOpen)
{
    auto* slot = new pmContainerWindow(m_frame->frame, wxID_ANY);
    auto* open = new ContainerView;
    auto* closed = new OtherView;
    // Registering the view with the manager is what makes it count as open; the other one is known
    // just to the slot.
    m_manager->AddView(open);
    slot->FindOrAddView(open);
    slot->FindOrAddView(closed);
    // A child window is deleted at once, so the list of views can be checked right away.
    slot->Destroy();
    const auto& all = pmView::GetAllViews();
    // The pointer may be dangling here. It is compared by value and not followed.
    EXPECT_EQ(std::count(all.begin(), all.end(), closed), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), open), 1);
    // Taken out of the manager before it is deleted, so that the manager is not left with a dead
    // pointer.
    m_manager->RemoveView(open);
    delete open;
}

TEST_F(ViewContainerTest, HeaderPaintsItsBackgroundUnlessTheStyleSaysNone)
{
    // A loud colour laid under the header before it paints. A pixel that still has it was not
    // painted.
    const wxColour paper(255, 0, 255);
    const wxColour face = m_manager->GetHeaderColour();
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    struct Case
    {
        const char* name;
        int style;
        wxColour corner;   // at (0, 0)
        wxColour inside;   // at (4, 4), inside the title area
        wxColour frame;    // at (2, 10), the sunken frame's left line
    };
    const Case cases[] = {
        {"filled", 0, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), face, face},
        {"no background", pmHEADER_NO_BACKGROUND, paper, paper, paper},
        {"only the frame", pmHEADER_NO_BACKGROUND | pmHEADER_SUNKEN, paper, paper, shadow},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set before the header is constructed, so that the new header is created under the style
        // of this case.
        m_manager->SetHeaderStyle(c.style);
        auto* header = new pmHeaderWindow(m_frame->frame, wxID_ANY, wxPoint(0, 0),
                                          wxSize(120, 30));
        EXPECT_EQ(header->GetBackgroundStyle() == wxBG_STYLE_CUSTOM,
                  !(c.style & pmHEADER_NO_BACKGROUND));
        wxBitmap bitmap(120, 30, 24);
        {
            // The inner block ends the memory DC's life, which releases the bitmap before it is
            // converted to an image.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(paper));
            dc.Clear();
            header->PaintHeader(dc, wxSize(120, 30));
        }
        wxImage image = bitmap.ConvertToImage();
        auto pixel = [&image](int x, int y)
        { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
        EXPECT_EQ(pixel(0, 0), c.corner);
        EXPECT_EQ(pixel(4, 4), c.inside);
        EXPECT_EQ(pixel(2, 10), c.frame);
        header->Destroy();
    }
}

TEST_F(ViewContainerTest, ParentFrameIsTheNearestFrameAbove)
{
    ContainerView* view = ShowNote(wxT("Framed"));
    // The search climbs from the header through the windows in between. A frame counts as its own
    // answer, and a null window gives null.
    EXPECT_EQ(pmGetParentFrame(view->GetHeader()), m_frame->frame);
    EXPECT_EQ(pmGetParentFrame(m_frame->frame), m_frame->frame);
    EXPECT_EQ(pmGetParentFrame(nullptr), nullptr);
}

}  // namespace
}  // namespace fwtest

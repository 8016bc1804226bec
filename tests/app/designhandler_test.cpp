// Input on the live windows of the design surface: clicks select and focus
// the element without the control reacting, a double click opens the main
// property's editor, controls that want the mouse still get it, and items
// of a grid-bag sizer are dragged between cells as one undo step.
#include "appframefixture.h"

#include <wx/toplevel.h>
#include <wx/button.h>
#include <wx/cmdproc.h>
#include <wx/dialog.h>
#include <wx/fileconf.h>
#include <wx/gbsizer.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/modelwiring.h"
#include "base/ui/messages.h"
#include "editor/designcanvas.h"
#include "editor/designhandler.h"
#include "editor/dialogview.h"
#include "editor/elementpropertyeditor.h"
#include "elements/window/gridbagsizerproxy.h"
#include "model/dialogdocument.h"
#include "model/newelement.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "toolkit/elementdescriptions.h"
#include "support/designfixture.h"
#include "support/dialogprogram.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
using fwtest::RunEventsFor;
using fwtest::RunEventsUntil;

// Builds a dialog design with a grid-bag sizer, shows it in the main frame and gives the tests
// helpers to send it input. SetUp leaves six items in fixed cells, and the expected positions in
// the tests depend on that layout. Tests send mouse events to the live windows through Send or
// Drag, or use the pointer through ClickOnScreen. They then compare the element properties, the
// live sizer, the undo history and the messages recorded in m_answers.
class DesignHandlerTest : public fwtest::AppFrameProjects
{
protected:
    // A failed ASSERT here ends the set-up early, and googletest then skips the test body but
    // still runs TearDown. The tests can therefore use the members set here without checking them
    // for null.
    void SetUp() override
    {
        AppFrameProjects::SetUp();
        m_manager->SetConfig(m_dir.SettingsFile(wxT("s.cnf")), true);
        ASSERT_TRUE(m_catalogue.LoadStandardToolkit());
        wbRegisterModelWiring(&m_catalogue);

        m_project = m_manager->NewProject(m_dir.File(wxT("p/p.fwp")), false);
        ASSERT_NE(m_project, nullptr);
        wbSetNewElementRequest(wbKIND_DIALOG, false);
        m_document = new wbDialogDocument(wxT("Dialog"));
        pmDocument* windows = FolderOf(m_project, wxT("Windows"));
        ASSERT_NE(windows, nullptr);
        windows->AddChild(m_document);
        m_document->SetProject(m_project);
        ASSERT_TRUE(m_document->OnNewDocument());
        m_manager->AddTreeItem(m_document, windows->GetTreeItem());

        // dialog > grid-bag sizer: button (0, 0), text (0, 1), grid (1, 0)
        // spanning two columns, spacer (2, 1), label (3, 0) spanning two
        // columns, a second button (4, 1)
        wbProxy* sizer = AddElement(m_document->GetElement(), wxT("wbGridBagSizerProxy"));
        ASSERT_NE(sizer, nullptr);
        m_sizer = dynamic_cast<wbGridBagSizerProxy*>(sizer);
        m_button = AddElement(sizer, wxT("wbButtonProxy"), 0, 0);
        m_text = AddElement(sizer, wxT("wbTextCtrlProxy"), 0, 1);
        m_grid = AddElement(sizer, wxT("wbGridProxy"), 1, 0);
        m_spacer = AddElement(sizer, wxT("wbSpacerProxy"), 2, 1);
        m_label = AddElement(sizer, wxT("wbStaticTextProxy"), 3, 0);
        m_last = AddElement(sizer, wxT("wbButtonProxy"), 4, 1);
        ASSERT_TRUE(m_button && m_text && m_grid && m_spacer && m_label && m_last);
        // The spans decide which cells are free: the grid covers (1, 0) and (1, 1), the label (3,
        // 0) and (3, 1). Within the first two columns that leaves just (2, 0) and (4, 0) empty,
        // and the drop and paste tests use (2, 0) as their free cell.
        m_grid->SetPropertyLong(wbPROP_SPAN_X, 2);
        m_grid->SetPropertyLong(wbPROP_WIDTH, 200);
        m_grid->SetPropertyLong(wbPROP_HEIGHT, 100);
        m_label->SetPropertyLong(wbPROP_SPAN_X, 2);

        m_frame->SetSize(wxSize(1000, 800));
        m_frame->Show();
        Select(m_document);
        ASSERT_TRUE(m_manager->ShowDocument(m_document, m_frame->GetClientArea()));
        m_view = wxDynamicCast(m_document->GetView(), wbDialogView);
        ASSERT_NE(m_view, nullptr);
        ASSERT_NE(m_document->GetHistory(), nullptr);
        ASSERT_NE(m_button->GetLiveWindow(), nullptr);
        // Tests measure live rectangles and turn them into screen positions, so the windows must
        // be shown and laid out first. The wait gives up after two seconds without failing by
        // itself.
        RunEventsUntil([&] { return m_button->GetLiveWindow()->IsShownOnScreen(); }, 2000);
        RunEventsFor(100);
    }
    // The projects are closed while the model wiring is still registered. The wiring was given the
    // address of m_catalogue, so it is removed here, before that member is destroyed with the
    // fixture.
    void TearDown() override
    {
        AppFrameProjects::TearDown();
        wbUnregisterModelWiring();
    }

    // Makes the element under the parent, then gives it a document and a tree item below the
    // parent's. Returns null if the parent's document is not a dialog document or the element
    // cannot be made; the parent itself must not be null. With the default row of -1 the cell
    // properties stay untouched, as for the sizer, which sits in no cell.
    wbProxy* AddElement(wbProxy* parent, const wxString& className, int row = -1, int column = -1)
    {
        auto* parentDocument = wxDynamicCast(parent->GetDocument(), wbDialogDocument);
        wbProxy* element = parentDocument ? fwtest::MakeElement(className, parent) : nullptr;
        if (!element)
            return nullptr;
        pmDocument* document = m_document->CreateElementDocument(element);
        parentDocument->AddChild(document);
        m_manager->AddTreeItem(document, parentDocument->GetTreeItem());
        if (row >= 0)
        {
            // X is the column and Y the row, the reverse of the argument order: AddElement(sizer,
            // name, 2, 1) stores X = 1 and Y = 2.
            element->SetPropertyLong(wbPROP_GRID_X, column);
            element->SetPropertyLong(wbPROP_GRID_Y, row);
        }
        return element;
    }
    // Reads the cell from the element's properties, not from the live sizer, so a test that cares
    // about both has to check both. wxGBPosition takes the row first, hence Y before X.
    static wxGBPosition CellOf(wbProxy* element)
    {
        return wxGBPosition(int(element->GetPropertyLong(wbPROP_GRID_Y)),
                            int(element->GetPropertyLong(wbPROP_GRID_X)));
    }
    // Fetched anew on each call, because rebuilding the live windows can replace the sizer. The
    // result is null if there is no live sizer of this class.
    wxGridBagSizer* LiveSizer() { return wxDynamicCast(m_sizer->GetLiveSizer(), wxGridBagSizer); }

    // A mouse event of the window, in its client coordinates, handed to its
    // handler stack as the toolkit would.
    static void Send(wxWindow* window, wxEventType type, const wxPoint& point, bool leftDown)
    {
        // A mouse event made by hand carries no button state, so m_leftDown is set explicitly; a
        // motion without it would not look like a drag. Going through GetEventHandler starts at
        // the top of the window's handler stack, where a pushed design handler sees the event
        // before the control does.
        wxMouseEvent event(type);
        event.SetEventObject(window);
        event.SetPosition(point);
        event.m_leftDown = leftDown;
        window->GetEventHandler()->ProcessEvent(event);
    }
    // Presses the element's live window at its centre, moves by the offset
    // and releases there.
    void Drag(wbProxy* element, const wxPoint& offset)
    {
        // The window is looked up once and all three points are in its client coordinates, so the
        // offset is relative to where the element lay at the press. A single motion is enough to
        // start the drag if it goes past the threshold, and the release at the same point decides
        // the cell.
        wxWindow* window = element->GetLiveWindow();
        const wxPoint centre(window->GetSize().x / 2, window->GetSize().y / 2);
        Send(window, wxEVT_LEFT_DOWN, centre, true);
        Send(window, wxEVT_MOTION, centre + offset, true);
        Send(window, wxEVT_LEFT_UP, centre + offset, false);
    }
    // The offset from the element's window centre to the centre of a cell.
    wxPoint OffsetTo(wbProxy* element, int row, int column)
    {
        // The cell and the window's rectangle are measured from the same origin, the window that
        // holds the sizer's items, so their centres can be subtracted. For example, a window at
        // (0, 0) of 80 x 30 has its centre at (40, 15); a cell at (0, 140) of 80 x 20 has its at
        // (40, 150), which gives an offset of (0, 135).
        wxRect cell = m_sizer->GetCellRect(row, column);
        wxWindow* window = element->GetLiveWindow();
        wxRect own = window->GetRect();
        return (cell.GetPosition() + cell.GetSize() / 2) - (own.GetPosition() + own.GetSize() / 2);
    }

    // Clicks at the window's centre with the real pointer; other test
    // programs share the display, so the frame is raised and the click
    // repeated until it arrives.
    void ClickOnScreen(wxWindow* window, const std::function<bool()>& arrived, bool twice = false)
    {
        wxUIActionSimulator sim;
        // Tests the condition before each attempt, so nothing is clicked once it holds. After six
        // attempts of up to a second each it returns without reporting a failure; the caller must
        // check the outcome itself.
        for (int attempt = 0; attempt < 6 && !arrived(); ++attempt)
        {
            m_frame->Raise();
            RunEventsFor(50);
            sim.MouseMove(window->ClientToScreen(wxPoint(window->GetSize().x / 2, window->GetSize().y / 2)));
            RunEventsFor(50);
            if (twice)
                sim.MouseDblClick();
            else
                sim.MouseClick();
            RunEventsUntil(arrived, 1000);
        }
    }

    wbElementDescriptions m_catalogue;
    pmProject* m_project = nullptr;
    wbDialogDocument* m_document = nullptr;
    wbDialogView* m_view = nullptr;
    wbGridBagSizerProxy* m_sizer = nullptr;
    wbProxy* m_button = nullptr;
    wbProxy* m_text = nullptr;
    wbProxy* m_grid = nullptr;
    wbProxy* m_spacer = nullptr;
    wbProxy* m_label = nullptr;
    wbProxy* m_last = nullptr;
    // Records the message boxes raised during a test. Tests read them through Asked(), either to
    // expect a refusal or to show that nothing was asked.
    fwtest::ScriptedAnswerer m_answers{{}, wxOK};
};
}  // namespace

TEST_F(DesignHandlerTest, AClickSelectsAndFocusesWithoutTheControlReacting)
{
    wxWindow* button = m_button->GetLiveWindow();
    ASSERT_TRUE(wbGetModelServices().IsDesignEventHandler(button->GetEventHandler()));
    int pressed = 0;
    // Counts the button's own command event. It would fire if the design handler let the click
    // through to the control.
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++pressed; });
    ClickOnScreen(button, [&] { return m_manager->GetSelectedObject() == m_button->GetDocument(); });
    EXPECT_EQ(m_manager->GetSelectedObject(), m_button->GetDocument());
    // The keyboard focus is the display's: other tests' windows share it, so
    // it is checked only while this frame holds it.
    if (static_cast<wxTopLevelWindow*>(wxGetTopLevelParent(button))->IsActive())
    {
        EXPECT_EQ(wxWindow::FindFocus(), button);
    }
    // Gives a late button event time to arrive; without the wait, the zero below could pass too
    // early.
    RunEventsFor(100);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(m_sizer->GetHighlightedCell(), wxGBPosition(0, 0));
    // Selecting an element is not an edit, so it must leave no undo step.
    EXPECT_EQ(m_document->GetHistory()->GetCommands().GetCount(), 0u);
}

TEST_F(DesignHandlerTest, AWindowRebuiltWhileThePointerIsPressedOnItLetsGoOfTheCapture)
{
    wxWindow* button = m_button->GetLiveWindow();
    ASSERT_NE(button, nullptr);
    // A press with no release leaves the window holding the mouse capture, which is the state the
    // rebuild has to cope with.
    Send(button, wxEVT_LEFT_DOWN, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2), true);
    ASSERT_EQ(wxWindow::GetCapture(), button);
    // Destroying the pressed window with the capture held trips the toolkit.
    ASSERT_TRUE(m_document->GetElement()->RecreateLiveWindows());
    // The old button pointer may be dangling after the rebuild, so the test compares the capture
    // with null and asks the element for its new window.
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    EXPECT_NE(m_button->GetLiveWindow(), nullptr);
}

TEST_F(DesignHandlerTest, ALiveGridStillGetsItsClicks)
{
    auto* grid = wxDynamicCast(m_grid->GetLiveWindow(), wxGrid);
    ASSERT_NE(grid, nullptr);
    // wxGrid draws its cells in a child window, and that child receives the clicks. The design
    // handler must therefore sit on it and not just on the grid.
    wxWindow* cells = grid->GetGridWindow();
    ASSERT_TRUE(wbGetModelServices().IsDesignEventHandler(cells->GetEventHandler()));
    // Makes sure the cursor starts elsewhere; otherwise the check after the click would pass even
    // if the grid never got it.
    ASSERT_NE(grid->GetGridCursorCoords(), wxGridCellCoords(1, 1));
    const wxRect cell = grid->CellToRect(1, 1);
    // CellToRect answers in the grid's unscrolled coordinates, while a mouse event needs the
    // position within the window as scrolled.
    const wxPoint point = grid->CalcScrolledPosition(cell.GetPosition() + cell.GetSize() / 2);
    Send(cells, wxEVT_LEFT_DOWN, point, true);
    Send(cells, wxEVT_LEFT_UP, point, false);
    EXPECT_EQ(grid->GetGridCursorCoords(), wxGridCellCoords(1, 1));
    // The click selected the grid's element as well.
    EXPECT_EQ(m_manager->GetSelectedObject(), m_grid->GetDocument());
    EXPECT_EQ(wbProxyEvtHandler::GetDragState(), 0);
}

TEST_F(DesignHandlerTest, ADoubleClickEditsTheMainProperty)
{
    wxWindow* button = m_button->GetLiveWindow();
    std::vector<wxString> titles;
    // Cancels each modal dialog as it opens and keeps its title. The double click would otherwise
    // block the test, and the list shows that exactly one editor came up.
    fwtest::ModalDialogAnswerer answerer([&](wxDialog* dialog) {
        titles.push_back(dialog->GetTitle());
        return int(wxID_CANCEL);
    });
    // The toolkit's order: the first click selects the element.
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP})
        Send(button, type, wxPoint(3, 3), type != wxEVT_LEFT_UP);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], wxT("Edit Text Property"));
    EXPECT_EQ(m_view->GetPropertyEditor()->GetSelectedProperty()->GetName(), wxT("Label"));
}

TEST_F(DesignHandlerTest, ADragStartsAfterMoreThanThreePixels)
{
    wxWindow* button = m_button->GetLiveWindow();
    const wxPoint centre(button->GetSize().x / 2, button->GetSize().y / 2);
    struct Case
    {
        wxPoint move;
        int state;
    };
    // The limit applies to each axis separately. A move of (3, 3) covers more than four pixels
    // diagonally but stays in state 1, pressed, because neither axis exceeds three. A move of four
    // along one axis, in either direction, goes to state 2, dragging.
    for (const Case& c : {Case{wxPoint(3, 3), 1}, Case{wxPoint(4, 0), 2}, Case{wxPoint(0, 4), 2},
                          Case{wxPoint(-4, 0), 2}})
    {
        // Gives each case its own number in a failure message: 33, 40, 4 and -40.
        SCOPED_TRACE(c.move.x * 10 + c.move.y);
        Send(button, wxEVT_LEFT_DOWN, centre, true);
        EXPECT_EQ(wbProxyEvtHandler::GetDragState(), 1);
        Send(button, wxEVT_MOTION, centre + c.move, true);
        EXPECT_EQ(wbProxyEvtHandler::GetDragState(), c.state);
        Send(button, wxEVT_LEFT_UP, centre + c.move, false);
        EXPECT_EQ(wbProxyEvtHandler::GetDragState(), 0);
    }
    // The drags that did start ended within the button's own cell, so there is no move to record.
    EXPECT_EQ(CellOf(m_button), wxGBPosition(0, 0));
    EXPECT_EQ(m_document->GetHistory()->GetCommands().GetCount(), 0u);
    EXPECT_FALSE(button->HasCapture());
}

TEST_F(DesignHandlerTest, ADropOnAFreeCellIsOneMoveStep)
{
    Drag(m_button, OffsetTo(m_button, 2, 0));
    EXPECT_EQ(CellOf(m_button), wxGBPosition(2, 0));
    // The property and the live sizer are checked separately, since a drop could update one and
    // not the other. The live window is asked for again in case the move rebuilt it.
    EXPECT_EQ(LiveSizer()->GetItemPosition(m_button->GetLiveWindow()), wxGBPosition(2, 0));
    ASSERT_EQ(m_document->GetHistory()->GetCommands().GetCount(), 1u);
    // The label carries the menu's accelerator after a tab, so only the part before it is
    // compared.
    EXPECT_EQ(m_document->GetHistory()->GetUndoMenuLabel().BeforeFirst(wxT('\t')), wxT("&Undo Move Item"));
    EXPECT_EQ(m_sizer->GetHighlightedCell(), wxGBPosition(2, 0));
    EXPECT_TRUE(m_answers.Asked().empty());

    // Undo has to bring back the live position as well as the property.
    ASSERT_TRUE(m_document->GetHistory()->Undo());
    EXPECT_EQ(CellOf(m_button), wxGBPosition(0, 0));
    EXPECT_EQ(LiveSizer()->GetItemPosition(m_button->GetLiveWindow()), wxGBPosition(0, 0));
}

TEST_F(DesignHandlerTest, ATakenOrOverlappedCellRefusesTheDrop)
{
    struct Case
    {
        const char* what;
        int row, column;
    };
    // The text's cell; the grid's second column, free of any item start
    // but covered by its span.
    size_t asked = 0;
    // Each call expects exactly one message more than the last, so a drop that raised none or two
    // is caught. The ASSERT leaves only the lambda; the test itself goes on.
    auto expectRefused = [&] {
        ASSERT_EQ(m_answers.Asked().size(), ++asked);
        EXPECT_EQ(m_answers.Asked().back().message, wxT("Cannot move to this position."));
        EXPECT_EQ(m_answers.Asked().back().caption, wxT("Grid Bag Sizer Item Move"));
    };
    for (const Case& c : {Case{"occupied", 0, 1}, Case{"spanned", 1, 1}})
    {
        SCOPED_TRACE(c.what);
        Drag(m_button, OffsetTo(m_button, c.row, c.column));
        expectRefused();
    }
    // The label, two columns wide, cannot start where its span would cover
    // the spacer.
    Drag(m_label, OffsetTo(m_label, 2, 0));
    // At (2, 0) the label's two columns would cover (2, 0) and (2, 1), and the spacer is in the
    // second of these. The target cell being free is not enough; the whole span has to fit.
    expectRefused();
    EXPECT_EQ(CellOf(m_button), wxGBPosition(0, 0));
    EXPECT_EQ(CellOf(m_label), wxGBPosition(3, 0));
    EXPECT_EQ(m_document->GetHistory()->GetCommands().GetCount(), 0u);
}

TEST_F(DesignHandlerTest, ADropOnItsOwnCellChangesNothing)
{
    // Six pixels each way passes the drag threshold but ends inside the button's cell. The item's
    // own cell must not count as taken, or this would raise the refusal message.
    Drag(m_button, wxPoint(6, 6));
    EXPECT_EQ(CellOf(m_button), wxGBPosition(0, 0));

    // A spacer is pressed and dragged in its container's window.
    wxWindow* surface = m_document->GetElement()->GetLiveWindow();
    wxRect spacer;
    // A spacer has no window of its own, so its rectangle is taken in the coordinates of the
    // dialog's live window, and the mouse events go there too.
    m_spacer->GetLiveRect(spacer);
    const wxPoint centre = spacer.GetPosition() + spacer.GetSize() / 2;
    Send(surface, wxEVT_LEFT_DOWN, centre, true);
    EXPECT_EQ(wbProxyEvtHandler::GetDragState(), 1);
    Send(surface, wxEVT_MOTION, centre + wxPoint(5, 0), true);
    EXPECT_EQ(wbProxyEvtHandler::GetDragState(), 2);
    Send(surface, wxEVT_LEFT_UP, centre + wxPoint(5, 0), false);

    EXPECT_EQ(CellOf(m_spacer), wxGBPosition(2, 1));
    EXPECT_TRUE(m_answers.Asked().empty());
    EXPECT_EQ(m_document->GetHistory()->GetCommands().GetCount(), 0u);
}

TEST_F(DesignHandlerTest, ArrowKeysMoveTheHighlightedCellDownToZero)
{
    wxWindow* button = m_button->GetLiveWindow();
    struct Case
    {
        int key;
        wxGBPosition cell;
    };
    m_sizer->SetHighlightedCell(wxGBPosition(0, 0), nullptr, false);
    // The cases build on each other, each starting from the cell the last one left. Up and Left
    // stop at zero, while Right goes on to column 2, past the columns in use. The letter moves
    // nothing but is still consumed.
    for (const Case& c : {Case{WXK_UP, {0, 0}}, Case{WXK_LEFT, {0, 0}}, Case{WXK_DOWN, {1, 0}},
                          Case{WXK_RIGHT, {1, 1}}, Case{WXK_RIGHT, {1, 2}}, Case{'a', {1, 2}},
                          Case{WXK_UP, {0, 2}}, Case{WXK_LEFT, {0, 1}}})
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = c.key;
        event.SetEventObject(button);
        // Every key is the surface's: none reaches the control.
        EXPECT_TRUE(button->GetEventHandler()->ProcessEvent(event));
        EXPECT_EQ(m_sizer->GetHighlightedCell(), c.cell);
    }
}

namespace
{
// The context menu's row, column, cell, span and paste commands, with the
// menu recorded instead of shown.
class GridBagCommandsTest : public DesignHandlerTest
{
protected:
    void SetUp() override
    {
        DesignHandlerTest::SetUp();
        // Keeps the menu instead of popping it up, which would wait for the user. The tests use
        // the pointer after the handler has returned, so they rely on the menu still existing
        // then.
        wbProxyEvtHandler::SetMenuShower([this](wxWindow*, wxMenu* menu, const wxPoint&) { m_menu = menu; });
    }
    void TearDown() override
    {
        // The installed function captures this fixture, so it is taken away before the fixture is
        // torn down.
        wbProxyEvtHandler::SetMenuShower(nullptr);
        DesignHandlerTest::TearDown();
    }
    // Highlights the cell and opens the context menu on the button.
    wxMenu* OpenMenu(int row, int column)
    {
        m_sizer->SetHighlightedCell(wxGBPosition(row, column), nullptr, false);
        // Cleared so that a right click that opens no menu returns null and not the menu of an
        // earlier call.
        m_menu = nullptr;
        wxWindow* button = m_button->GetLiveWindow();
        Send(button, wxEVT_RIGHT_UP, wxPoint(3, 3), false);
        // The right click itself moves the highlight to the cell under the pointer. Setting it
        // again makes the chosen command act on the requested cell, although the menu was opened
        // on the button.
        m_sizer->SetHighlightedCell(wxGBPosition(row, column), nullptr, false);
        return m_menu;
    }
    void Choose(int row, int column, int id)
    {
        wxMenu* menu = OpenMenu(row, column);
        ASSERT_NE(menu, nullptr);
        menu->SendEvent(id);
    }
    // The items' cells on the live sizer, none refused or overlapping.
    void ExpectLiveCells(const std::vector<std::pair<wbProxy*, wxGBPosition>>& cells)
    {
        wxGridBagSizer* live = LiveSizer();
        ASSERT_NE(live, nullptr);
        for (const auto& entry : cells)
        {
            EXPECT_EQ(CellOf(entry.first), entry.second);
            // The spacer has no live window, so only its cell property is compared.
            if (wxWindow* window = entry.first->GetLiveWindow())
            {
                wxGBSizerItem* item = live->FindItem(window);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->GetPos(), entry.second);
                // The second argument excludes the item from the check; without it the item would
                // be found to overlap itself.
                EXPECT_FALSE(live->CheckForIntersection(item, item));
            }
        }
    }
    // The generated dialog, compiled and run, places every item.
    void ExpectGeneratedCodePlacesAll()
    {
        int counter = 1;
        wbProxy* dialog = m_document->GetElement();
        dialog->AssignCodeVariableNames(counter, true, wxArrayString());
        // The program installs its assertion handler before it creates the dialog, so assertions
        // raised while the items are being placed are counted. It then prints the totals on one
        // line for the test to search.
        std::string main = R"(#include <wx/wx.h>
#include <wx/gbsizer.h>
#include <cstdio>
#include "dialog.h"
static int assertions = 0;
bool StartTestProgram(wxApp&)
{
    wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString&) { ++assertions; });
    wxDialog* dialog = new @CLASS@(nullptr);
    auto* sizer = wxDynamicCast(dialog->GetSizer(), wxGridBagSizer);
    int overlapping = 0;
    for (wxSizerItem* item : sizer->GetChildren())
        if (sizer->CheckForIntersection(static_cast<wxGBSizerItem*>(item), static_cast<wxGBSizerItem*>(item)))
            ++overlapping;
    std::printf("items=%d overlapping=%d assertions=%d\n", int(sizer->GetItemCount()), overlapping, assertions);
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";
        // Seven is the length of the placeholder, which appears once in the text.
        main.replace(main.find("@CLASS@"), 7, std::string(dialog->GetPropertyString(wxT("Class")).utf8_str()));
        std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, main);
        files.push_back(fwtest::TestProgramMain());
        const fwtest::CompileRunResult result = fwtest::CompileAndRun(files);
        ASSERT_TRUE(result.Compiled()) << result.compile.output;
        // The expected count comes from the design itself: with the six items of the fixture the
        // program must print "items=6 overlapping=0 assertions=0", and with one deleted "items=5".
        EXPECT_NE(result.run.output.find("items=" + std::to_string(m_sizer->GetChildren().size()) +
                                         " overlapping=0 assertions=0"),
                  std::string::npos)
            << result.run.output;
    }

    wxMenu* m_menu = nullptr;
};
}  // namespace

TEST_F(GridBagCommandsTest, InsertAndDeleteRowAreOneStepEach)
{
    // Inserting at row 2 pushes down what starts in row 2 or below: the spacer goes from row 2 to
    // 3, the label from 3 to 4 and the last button from 4 to 5. Rows 0 and 1 stay.
    Choose(2, 0, 1560);
    ASSERT_EQ(m_document->GetHistory()->GetCommands().GetCount(), 1u);
    EXPECT_EQ(m_document->GetHistory()->GetUndoMenuLabel().BeforeFirst(wxT('\t')), wxT("&Undo Insert row"));
    ExpectLiveCells({{m_button, {0, 0}}, {m_text, {0, 1}}, {m_grid, {1, 0}}, {m_spacer, {3, 1}},
                     {m_label, {4, 0}}, {m_last, {5, 1}}});
    ExpectGeneratedCodePlacesAll();
    ASSERT_TRUE(m_document->GetHistory()->Undo());
    ExpectLiveCells({{m_spacer, {2, 1}}, {m_label, {3, 0}}, {m_last, {4, 1}}});

    // Runs on the layout the undo restored. Deleting row 2 pulls the label up from row 3 to 2 and
    // the last button from 4 to 3.
    Choose(2, 0, 1562);
    EXPECT_EQ(m_document->GetHistory()->GetUndoMenuLabel().BeforeFirst(wxT('\t')), wxT("&Undo Delete row"));
    // The spacer of row 2 went with the row.
    EXPECT_EQ(m_sizer->GetChildren().size(), 5u);
    ExpectLiveCells({{m_button, {0, 0}}, {m_grid, {1, 0}}, {m_label, {2, 0}}, {m_last, {3, 1}}});
    ExpectGeneratedCodePlacesAll();
    EXPECT_TRUE(m_answers.Asked().empty());
}

TEST_F(GridBagCommandsTest, ShiftsThatWouldOverlapOrLeaveTheGridRecordNothing)
{
    struct Case
    {
        const char* what;
        int row, column, id;
    };
    // A cell inserted at (2, 1) would push the spacer under the label's
    // span; deleting the cell at (1, 1) would pull it into the grid's.
    for (const Case& c : {Case{"insert cell in column", 2, 1, 1565}, Case{"delete cell in column", 1, 1, 1567}})
    {
        SCOPED_TRACE(c.what);
        const size_t asked = m_answers.Asked().size();
        Choose(c.row, c.column, c.id);
        ASSERT_EQ(m_answers.Asked().size(), asked + 1);
        EXPECT_EQ(m_answers.Asked().back().message, wxT("Cannot move to this position."));
    }
    // A refused shift is dropped as a whole: the last button, lower in the same column, has not
    // moved either.
    EXPECT_EQ(m_document->GetHistory()->GetCommands().GetCount(), 0u);
    ExpectLiveCells({{m_text, {0, 1}}, {m_spacer, {2, 1}}, {m_last, {4, 1}}});
}

TEST_F(GridBagCommandsTest, SpansGrowAndShrinkDownToOne)
{
    Choose(0, 0, 1556);  // narrower at span 1
    EXPECT_EQ(m_document->GetHistory()->GetCommands().GetCount(), 0u);
    // The highlighted cell picks the target, so the last button's span changes, from 1 to 2 and
    // back to 1 with the next command.
    Choose(4, 1, 1557);
    EXPECT_EQ(m_last->GetPropertyLong(wbPROP_SPAN_Y), 2);
    EXPECT_EQ(m_document->GetHistory()->GetUndoMenuLabel().BeforeFirst(wxT('\t')), wxT("&Undo Increment Span Height"));
    Choose(4, 1, 1558);
    EXPECT_EQ(m_last->GetPropertyLong(wbPROP_SPAN_Y), 1);
    // Growing and shrinking are a step each; the attempt to go below a span of one added none.
    EXPECT_EQ(m_document->GetHistory()->GetCommands().GetCount(), 2u);
}

TEST_F(GridBagCommandsTest, AnEmptyCellOffersPasteAndTakesThePastedElement)
{
    ASSERT_TRUE(m_manager->CopyDocument(m_button->GetDocument()));
    // A click on the empty cell (3, 1)... covered by the label; (2, 0) is
    // free.
    wxRect cell = m_sizer->GetCellRect(2, 0);
    wxWindow* surface = m_document->GetElement()->GetLiveWindow();
    m_menu = nullptr;
    // An empty cell has no window, so the click goes to the dialog's own surface and the cell is
    // worked out from the position.
    Send(surface, wxEVT_RIGHT_UP, cell.GetPosition() + cell.GetSize() / 2, false);
    ASSERT_NE(m_menu, nullptr);
    EXPECT_EQ(m_sizer->GetHighlightedCell(), wxGBPosition(2, 0));
    EXPECT_EQ(wbProxyEvtHandler::GetContextElement(), nullptr);
    struct Case
    {
        int id;
        const wxChar* label;
        bool enabled;
    };
    // Paste follows the framework's answer for the clipboard.
    const bool canPaste = m_manager->CanPasteNewDocument();
    // With no element under the pointer there is nothing to cut, copy or delete, so those items
    // are present but disabled. Paste is compared with the manager's answer because it depends on
    // the clipboard.
    for (const Case& c : {Case{1551, wxT("&Paste"), canPaste}, Case{1552, wxT("Cu&t"), false},
                          Case{1550, wxT("&Copy"), false}, Case{1553, wxT("&Delete"), false}})
    {
        wxMenuItem* item = m_menu->FindItem(c.id);
        ASSERT_NE(item, nullptr) << c.label;
        EXPECT_EQ(item->GetItemLabel(), c.label);
        EXPECT_EQ(item->IsEnabled(), c.enabled) << c.label;
    }
    const size_t before = m_sizer->GetChildren().size();
    m_menu->SendEvent(1551);
    ASSERT_EQ(m_sizer->GetChildren().size(), before + 1);
    // The pasted element is appended to the sizer's children and takes the highlighted cell, not
    // the (0, 0) of the button it was copied from.
    EXPECT_EQ(CellOf(m_sizer->GetChildren().back()), wxGBPosition(2, 0));
    EXPECT_FALSE(GetNewElementFlag());
}

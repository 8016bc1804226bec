// The workspace notebook and the project tree: pages, selection, keys,
// context menus and moving documents by drag and drop.
#include "workspacefixture.h"

#include "framework/rootdocuments.h"
#include "framework/searchpage.h"
#include "framework/workspace.h"
#include "widgets/uitheme.h"

#include <wx/aui/tabart.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>

using namespace fwtest;

namespace
{
// A note whose answer to "where may this go relative to you" is set by the
// test.
class PlacedNote : public NoteDocument
{
public:
    // The default title lets the class be created without arguments, which
    // wxIMPLEMENT_DYNAMIC_CLASS needs for creating an object from its class info.
    explicit PlacedNote(const wxString& title = wxEmptyString) : NoteDocument(title) {}
    // Gives the same answer whatever document is to be pasted, so a test steers a drop by setting
    // m_pasteOptions on the target beforehand.
    int GetPasteOptions(pmDocument* toPaste) const override { return m_pasteOptions; }
    int m_pasteOptions = pmPASTE_AS_CHILD;

private:
    wxDECLARE_DYNAMIC_CLASS(PlacedNote);
};
// The class info defined here is what MarkedMenuTemplate passes to its base as the document class.
wxIMPLEMENT_DYNAMIC_CLASS(PlacedNote, NoteDocument);

// A template whose context menu can be told from the document's own.
class MarkedMenuTemplate : public pmDocumentTemplate
{
public:
    // The type name "placed-note" has to match the one AddPlaced sets on its notes, as that ties
    // those documents to this template. The view class is null because these tests open no views.
    MarkedMenuTemplate()
        : pmDocumentTemplate(wxCLASSINFO(PlacedNote), nullptr, wxT("Placed"),
                             wxT("placed-note"), wxT("pln"), true)
    {
    }
    // Builds a new menu on every call, with MENU_MARK as its one item, and does not look at the
    // document.
    wxMenu* CreateContextMenu(pmDocument* document) override
    {
        wxMenu* menu = new wxMenu;
        menu->Append(MENU_MARK, wxT("From the template"));
        return menu;
    }
    // The context menu test searches for this id to tell which menu it got, so a document's own
    // menu must not use the same number.
    static const int MENU_MARK = 9001;
};

// A tree that records the menus it would pop up instead of waiting for a
// user to close them.
class MenuRecordingTree : public pmTreeCtrl
{
public:
    using pmTreeCtrl::pmTreeCtrl;
    // The number of entries is the number of menus asked for so far; the list is not cleared
    // between clicks.
    std::vector<wxMenu*> shown;

protected:
    // Records the pointer and returns at once, where a real popup would block the test. The
    // context menu test inspects each menu before it sends the next click.
    void ShowContextMenu(wxMenu* menu, const wxPoint& position) override { shown.push_back(menu); }
};

}  // namespace

// Adds to the recording manager and frame of the base fixture one template with a recognisable
// menu, and a helper that makes documents belonging to it.
class Workspace : public WorkspaceTest
{
protected:
    void SetUp() override
    {
        // The base goes first because it puts the manager in place that the template is added to.
        WorkspaceTest::SetUp();
        m_manager->AddTemplate(new MarkedMenuTemplate);
    }

    // Puts a new note under the parent and takes the project from that parent, so the parent must
    // already belong to one. The type name is set before the note joins the tree of documents.
    PlacedNote* AddPlaced(pmDocument* parent, const wxString& title)
    {
        PlacedNote* note = new PlacedNote(title);
        note->SetTypeName(wxT("placed-note"));
        note->SetProject(parent->GetProject());
        parent->AddChild(note);
        return note;
    }
};

TEST_F(Workspace, HoldsTheProjectTreeAndTheSearchPageInTheToolkitsOwnColours)
{
    // The workspace is a child of the test frame, so TearDown destroys it together with the
    // frame's other children.
    pmWorkspace* workspace = new pmWorkspace(Frame(), m_manager, wxID_ANY,
                                             pmWORKSPACE_PROJECT_TREE | pmWORKSPACE_SEARCH);
    ASSERT_EQ(workspace->GetPageCount(), 2u);
    EXPECT_EQ(workspace->GetPageText(0), wxT("Projects"));
    EXPECT_EQ(workspace->GetPageText(1), wxT("Search"));
    EXPECT_EQ(workspace->GetSelection(), 0);

    // The test never calls SetProjectTree, so a tree found here was registered by the workspace's
    // own constructor. The cast gives null for any other class of tree.
    pmTreeCtrl* tree = wxDynamicCast(m_manager->GetOpenProjects().GetProjectTree(), pmTreeCtrl);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetParent(), workspace->GetPage(0));
    EXPECT_EQ(tree->GetId(), pmID_PROJECT_TREE);
    EXPECT_EQ(tree->GetName(), wxT("treeCtrl"));
    EXPECT_TRUE(tree->HasFlag(wxTR_HAS_BUTTONS));
    EXPECT_EQ(tree->GetImageList(), m_manager->GetOpenProjects().GetTreeImageList());
    EXPECT_EQ(tree->GetHelpText(), wxT("Manage your projects and documents here."));
    ASSERT_NE(workspace->GetTreeSizer(), nullptr);
    // Proportion 1 lets the tree take the spare room along the sizer's direction when the page is
    // resized.
    EXPECT_EQ(workspace->GetTreeSizer()->GetItem(tree)->GetProportion(), 1);

    pmSearchReportCtrl* report = wxDynamicCast(m_manager->GetSearch().GetReport(), pmSearchReportCtrl);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetParent(), workspace->GetPage(1));

    EXPECT_NE(dynamic_cast<wxAuiGenericTabArt*>(workspace->GetArtProvider()), nullptr);
    const long styles = wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE |
                        wxAUI_NB_TAB_EXTERNAL_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                        wxAUI_NB_MIDDLE_CLICK_CLOSE;
    // Masking with the wanted bits lets the notebook carry further styles; only a missing one
    // fails.
    EXPECT_EQ(workspace->GetWindowStyleFlag() & styles, styles);
    // HasFlag is true as soon as one of the given bits is set, so a single false rules out all
    // three kinds of close button.
    EXPECT_FALSE(workspace->HasFlag(wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_CLOSE_ON_ALL_TABS |
                                    wxAUI_NB_CLOSE_BUTTON));
    // Unlike the window styles, the manager flags are compared as a whole: an extra flag fails
    // just as a missing one does.
    EXPECT_EQ(workspace->GetAuiManager().GetFlags(),
              unsigned(wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE |
                       wxAUI_MGR_NO_VENETIAN_BLINDS_FADE | wxAUI_MGR_LIVE_RESIZE));
    for (size_t page = 0; page < 2; ++page)
        EXPECT_EQ(workspace->GetPage(page)->GetBackgroundColour(),
                  wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE))
            << page;
}

TEST_F(Workspace, PagesFollowTheBitsAndAnEnabledThemeColoursThem)
{
    // The theme lives on the stack while the manager holds a pointer to it, so the pointer is
    // cleared at the end of the test. The checks are all EXPECT, which lets a failed one still
    // reach that line.
    wxUITheme theme;
    theme.SetColour(wxSYS_COLOUR_BTNFACE, wxColour(10, 20, 30));
    m_manager->SetUITheme(&theme);

    // The page bits to build with, whether the theme is enabled, and the page titles expected from
    // left to right.
    struct Case
    {
        int pages;
        bool enabled;
        std::vector<wxString> titles;
    };
    // In the second case the theme is set but disabled, so its colour must be ignored and the
    // system's used.
    const Case cases[] = {
        {pmWORKSPACE_PROJECT_TREE, true, {wxT("Projects")}},
        {pmWORKSPACE_SEARCH, false, {wxT("Search")}},
        {pmWORKSPACE_PROJECT_TREE | pmWORKSPACE_SEARCH, true, {wxT("Projects"), wxT("Search")}},
    };
    for (const Case& c : cases)
    {
        // Switched before the workspace is built, because the page colours are read right after
        // construction.
        theme.Enable(c.enabled);
        // Both pointers start as null, so a non-null one after construction can only come from
        // this round's workspace.
        m_manager->GetOpenProjects().SetProjectTree(nullptr);
        m_manager->GetSearch().SetReport(nullptr);
        pmWorkspace* workspace = new pmWorkspace(Frame(), m_manager, wxID_ANY, c.pages);
        std::vector<wxString> titles;
        for (size_t page = 0; page < workspace->GetPageCount(); ++page)
        {
            titles.push_back(workspace->GetPageText(page));
            EXPECT_EQ(workspace->GetPage(page)->GetBackgroundColour(),
                      c.enabled ? wxColour(10, 20, 30)
                                : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE))
                << c.pages;
        }
        EXPECT_EQ(titles, c.titles);
        // The cast turns the masked bits into true or false for the comparison. With
        // pmWORKSPACE_SEARCH alone the project tree must stay null while the report is set.
        EXPECT_EQ(m_manager->GetOpenProjects().GetProjectTree() != nullptr, bool(c.pages & pmWORKSPACE_PROJECT_TREE));
        EXPECT_EQ(m_manager->GetSearch().GetReport() != nullptr, bool(c.pages & pmWORKSPACE_SEARCH));
        // Destroy deletes a child window at once, not later in the event loop, so the pointers can
        // be checked on the next lines.
        workspace->Destroy();
        // The panes let go of the manager when they go.
        EXPECT_EQ(m_manager->GetOpenProjects().GetProjectTree(), nullptr);
        EXPECT_EQ(m_manager->GetSearch().GetReport(), nullptr);
    }
    m_manager->SetUITheme(nullptr);
}

// Follows the calls to GoToDocument that tree selections cause. The record is never cleared, so
// the expected sizes add up through the test: 2, 2, 3, 5 and 7.
TEST_F(Workspace, SelectingAnItemShowsItsTopLevelDocumentWithTheElementInIt)
{
    pmTreeCtrl* tree = ShowTree();
    pmProject* project = MakeProject();
    NoteDocument* design = AddNote(project->GetRootDocument(), wxT("design"));
    NoteDocument* element = AddNote(design, wxT("element"));
    // As it is not top level, the element counts as a part of design: selecting it reports design
    // as the document and the element as the subdocument.
    element->SetTopLevel(false);
    NoteDocument* other = AddNote(project->GetRootDocument(), wxT("other"));
    ShowItems(project);
    auto& selections = Manager()->selections;

    tree->SelectItem(design->GetTreeItem());
    tree->SelectItem(element->GetTreeItem());
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections[0].document, design);
    EXPECT_EQ(selections[0].subDocument, nullptr);
    EXPECT_FALSE(selections[0].selectInTree);
    EXPECT_EQ(selections[1].document, design);
    EXPECT_EQ(selections[1].subDocument, element);

    // Selections the manager makes itself, and those in a closing project,
    // open nothing.
    tree->SetProgrammaticSelection(true);
    tree->SelectItem(other->GetTreeItem());
    tree->SetProgrammaticSelection(false);
    project->SetClosing(true);
    // Besides proving that a closing project stays quiet, this leaves design selected, the item
    // that the refused selection below has to return to.
    tree->SelectItem(design->GetTreeItem());
    project->SetClosing(false);
    EXPECT_EQ(selections.size(), 2u);

    // A document that cannot be shown gives the selection back.
    Manager()->selectResult = false;
    tree->SelectItem(other->GetTreeItem());
    EXPECT_EQ(tree->GetSelection(), design->GetTreeItem());
    // The refused call for other is the third record. Going back to design adds none, or there
    // would be four.
    EXPECT_EQ(selections.size(), 3u);
    EXPECT_FALSE(tree->IsProgrammaticSelection());
    Manager()->selectResult = true;

    // An announced item is acted on once, however often it is selected.
    tree->ExpectSelection(other->GetTreeItem());
    // With other announced, its first selection is recorded as number four and design as number
    // five; the second selection of other adds nothing.
    tree->SelectItem(other->GetTreeItem());
    tree->SelectItem(design->GetTreeItem());
    tree->SelectItem(other->GetTreeItem());
    ASSERT_EQ(selections.size(), 5u);
    EXPECT_EQ(selections[3].document, other);
    EXPECT_EQ(selections[4].document, design);
    tree->ClearExpectedSelection();
    // Once the announcement is cleared both selections count again, which takes the record from
    // five to seven.
    tree->SelectItem(design->GetTreeItem());
    tree->SelectItem(other->GetTreeItem());
    EXPECT_EQ(selections.size(), 7u);
}

// A caption of two lines in a document's title: its row shows it on one
// line, the break as a space, and no row of the tree grows (the rows share
// one height), whether the title comes with the item or later.
TEST_F(Workspace, ATitleWithALineBreakKeepsEveryRowOneLineHigh)
{
    pmTreeCtrl* tree = ShowTree();
    pmProject* project = MakeProject();
    NoteDocument* plain = AddNote(project->GetRootDocument(), wxT("plain"));
    NoteDocument* twoLines = AddNote(project->GetRootDocument(), wxT("first\nsecond"));
    NoteDocument* later = AddNote(project->GetRootDocument(), wxT("later"));
    ShowItems(project);
    // Measures the label alone. An item that is not visible has no rectangle and gives -1, which
    // the check for a height above 0 catches before the heights are compared.
    auto rowHeight = [tree](pmDocument* document) {
        wxRect rect;
        return tree->GetBoundingRect(document->GetTreeItem(), rect, true) ? rect.height : -1;
    };
    EXPECT_EQ(tree->GetItemText(twoLines->GetTreeItem()), wxT("first second"));
    const int height = rowHeight(plain);
    ASSERT_GT(height, 0);
    EXPECT_EQ(rowHeight(twoLines), height);

    // This goes through the tree's own SetItemText, after the item exists. The pair \r\n must
    // become one space, not two.
    tree->SetItemText(later->GetTreeItem(), wxT("one\ntwo\r\nthree"));
    EXPECT_EQ(tree->GetItemText(later->GetTreeItem()), wxT("one two three"));
    // The plain row is measured again because a taller neighbour would stretch it too.
    EXPECT_EQ(rowHeight(plain), height);
    EXPECT_EQ(rowHeight(later), height);
    // One line of text high.
    EXPECT_LT(height, 2 * tree->GetTextExtent(wxT("Ag")).y);
}

TEST_F(Workspace, MovingBetweenProjectsTellsTheManagerAndBringsTheClientAreaForward)
{
    // The frame keeps its client area on the second page of a notebook.
    wxAuiNotebook* central = new wxAuiNotebook(Frame());
    // The start page is selected, so the notebook stands on page 0 until a tree selection brings
    // page 1 forward.
    central->AddPage(new wxPanel(central), wxT("start"), true);
    wxPanel* clientPage = new wxPanel(central);
    central->AddPage(clientPage, wxT("documents"), false);
    // The client area is a child of the page, not the page itself, so the page to select has to be
    // found from the window's parents.
    Manager()->clientArea = new wxPanel(clientPage);
    pmTreeCtrl* tree = new pmTreeCtrl(Frame(), m_manager);
    m_manager->GetOpenProjects().SetProjectTree(tree);

    pmProject* first = MakeProject(wxT("first.fwp"));
    pmProject* second = MakeProject(wxT("second.fwp"));
    NoteDocument* a1 = AddNote(first->GetRootDocument(), wxT("a1"));
    NoteDocument* a2 = AddNote(first->GetRootDocument(), wxT("a2"));
    NoteDocument* b1 = AddNote(second->GetRootDocument(), wxT("b1"));
    ShowItems(first);
    ShowItems(second);

    // The selected documents belong to first, first, second and first. Going from a1 to a2 stays
    // within a project, so three changes are reported, not four.
    for (pmDocument* document : std::vector<pmDocument*>{a1, a2, b1, a1})
        tree->SelectItem(document->GetTreeItem());
    EXPECT_EQ(Manager()->projectChanges, (std::vector<pmProject*>{first, second, first}));
    EXPECT_EQ(central->GetSelection(), 1);
}

TEST_F(Workspace, DeleteKeySendsTheDeleteCommandAndOtherKeysPassOn)
{
    pmTreeCtrl* tree = ShowTree();
    pmProject* project = MakeProject();
    NoteDocument* note = AddNote(project->GetRootDocument(), wxT("note"));
    ShowItems(project);
    tree->SelectItem(note->GetTreeItem());
    std::vector<int> commands;
    // The command is caught at the frame, not at the tree: command events travel up through the
    // parent windows, as they must to reach an application's handler.
    Frame()->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { commands.push_back(event.GetId()); });

    struct Case
    {
        int key;
        std::vector<int> commands;
    };
    // Delete must send exactly one command, with id 807. A letter and Backspace must send none.
    const Case cases[] = {{WXK_DELETE, {807}}, {'a', {}}, {WXK_BACK, {}}};
    for (const Case& c : cases)
    {
        commands.clear();
        // The event is built by hand and handled synchronously, so the commands are complete when
        // ProcessWindowEvent returns. The key code goes straight into the member, as wxKeyEvent
        // has no setter for it.
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = c.key;
        key.SetEventObject(tree);
        tree->ProcessWindowEvent(key);
        EXPECT_EQ(commands, c.commands) << c.key;
    }
}

TEST_F(Workspace, ContextMenuComesFromTheTemplateOrTheDocumentAndNotFromEmptySpace)
{
    MenuRecordingTree* tree = ShowTree<MenuRecordingTree>();
    pmProject* project = MakeProject();
    PlacedNote* templated = AddPlaced(project->GetRootDocument(), wxT("templated"));
    // A bare pmDocument does not get the template's type name, so its menu must come from the
    // document itself.
    pmDocument* plain = new pmDocument(wxT("plain"));
    plain->SetProject(project);
    project->GetRootDocument()->AddChild(plain);
    ShowItems(project);

    // Context menu events carry screen coordinates, so the client point is converted first.
    auto rightClick = [&](const wxPoint& point) {
        wxContextMenuEvent event(wxEVT_CONTEXT_MENU, tree->GetId(), tree->ClientToScreen(point));
        event.SetEventObject(tree);
        tree->ProcessWindowEvent(event);
    };
    rightClick(LabelCentre(tree, templated->GetTreeItem()));
    ASSERT_EQ(tree->shown.size(), 1u);
    EXPECT_NE(tree->shown[0]->FindItem(MarkedMenuTemplate::MENU_MARK), nullptr);
    // The right click also selects the item, and that selection goes to the manager like any
    // other.
    EXPECT_EQ(tree->GetSelection(), templated->GetTreeItem());
    EXPECT_EQ(Manager()->selections.back().document, templated);

    rightClick(LabelCentre(tree, plain->GetTreeItem()));
    ASSERT_EQ(tree->shown.size(), 2u);
    // The missing mark together with the delete command's id shows that this is the document's own
    // menu.
    EXPECT_EQ(tree->shown[1]->FindItem(MarkedMenuTemplate::MENU_MARK), nullptr);
    EXPECT_NE(tree->shown[1]->FindItem(807), nullptr);
    EXPECT_EQ(tree->GetContextMenu(), tree->shown[1]);
    EXPECT_EQ(tree->GetSelection(), plain->GetTreeItem());

    // plain was added last and sits in the bottom row, so a point 40 pixels below it hits no item.
    // The click there must neither show a menu nor change the selection.
    wxRect last;
    tree->GetBoundingRect(plain->GetTreeItem(), last);
    rightClick(wxPoint(last.x + 2, last.GetBottom() + 40));
    EXPECT_EQ(tree->shown.size(), 2u);
    EXPECT_EQ(tree->GetSelection(), plain->GetTreeItem());

    // A menu asked for by another window is not the tree's to show.
    wxContextMenuEvent foreign(wxEVT_CONTEXT_MENU, wxID_ANY,
                               tree->ClientToScreen(LabelCentre(tree, templated->GetTreeItem())));
    // The point lies on an item that does have a menu, so the sender is what makes the tree
    // decline.
    foreign.SetEventObject(Frame());
    tree->ProcessWindowEvent(foreign);
    EXPECT_EQ(tree->shown.size(), 2u);
}

// Checks the placement rule by itself: ChooseDropPlacement is static and gets everything it needs
// as arguments, so no tree or documents are involved.
TEST_F(Workspace, DropPlacementFollowsTheModifierKeysAndTheTargetsOptions)
{
    const int child = pmPASTE_AS_CHILD, beside = pmPASTE_BEFORE_OR_AFTER, both = child | beside;
    // canBeChild and canBeBefore say which placements are possible; options holds the target's own
    // wishes as paste bits.
    struct Case
    {
        const char* name;
        bool ctrl, shift, canBeChild, canBeBefore;
        int options;
        int placement;
    };
    // Ctrl gives a place before the target or none, never a child. Shift prefers a child and falls
    // back to before. The options matter only without keys and with both placements possible: the
    // child bit then wins, and anything else, even 0, gives before. So "plain, only child allowed"
    // yields a child although the target asks for siblings.
    const Case cases[] = {
        {"ctrl, before allowed", true, false, true, true, child, pmDROP_BEFORE},
        {"ctrl, only child allowed", true, false, true, false, child, pmDROP_NOWHERE},
        {"ctrl and shift: ctrl wins", true, true, true, true, both, pmDROP_BEFORE},
        {"shift, child allowed", false, true, true, true, beside, pmDROP_AS_CHILD},
        {"shift, only before allowed", false, true, false, true, child, pmDROP_BEFORE},
        {"shift, nothing allowed", false, true, false, false, both, pmDROP_NOWHERE},
        {"plain, both, target wants children", false, false, true, true, child, pmDROP_AS_CHILD},
        {"plain, both, target wants siblings", false, false, true, true, beside, pmDROP_BEFORE},
        {"plain, both, target wants neither", false, false, true, true, 0, pmDROP_BEFORE},
        {"plain, both, target takes either", false, false, true, true, both, pmDROP_AS_CHILD},
        {"plain, only before allowed", false, false, false, true, child, pmDROP_BEFORE},
        {"plain, only child allowed", false, false, true, false, beside, pmDROP_AS_CHILD},
        {"plain, nothing allowed", false, false, false, false, both, pmDROP_NOWHERE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pmTreeCtrl::ChooseDropPlacement(c.ctrl, c.shift, c.canBeChild, c.canBeBefore,
                                                  c.options),
                  c.placement)
            << c.name;
}

TEST_F(Workspace, DraggingMovesTheDocumentWithTheMoveFlagAndSelectsIt)
{
    pmTreeCtrl* tree = ShowTree();
    pmProject* project = MakeProject();
    pmDocument* root = project->GetRootDocument();
    pmDocument* folder = AddPlaced(root, wxT("folder"));
    // Kept as a PlacedNote because its paste options change later. It is never dragged itself, so
    // this pointer stays good while the others are replaced.
    PlacedNote* first = AddPlaced(root, wxT("first"));
    pmDocument* second = AddPlaced(root, wxT("second"));
    ShowItems(project);
    // The list grows through the test; a successful drag adds a cut and then a paste, so back() is
    // the latest paste.
    auto& moves = Manager()->moves;
    // The paste inserts a copy of the cut document (made while the move flag
    // keeps its files and data); the tree selects the copy.
    auto pasted = [tree](const wxString& title) {
        // After a drag the caller's old pointer stands for the cut document, so it must be
        // replaced by the one returned here before it is used again.
        pmDocument* document = tree->GetItemDocument(tree->GetSelection());
        EXPECT_TRUE(document && document->GetTitle() == title) << title;
        return document;
    };

    // No keys, the target wants children: into the folder, with the flag
    // on during the cut and the paste and off afterwards.
    ASSERT_TRUE(Drag(tree, second, folder));
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].operation, "cut");
    EXPECT_EQ(moves[0].document, second);
    EXPECT_EQ(moves[1].operation, "paste");
    EXPECT_EQ(moves[1].document, folder);
    // No sibling is named, which makes this a paste as a child of the folder.
    EXPECT_EQ(moves[1].before, nullptr);
    EXPECT_TRUE(moves[0].moveFlag && moves[1].moveFlag);
    EXPECT_FALSE(m_manager->GetDocumentOperations().GetKeepClipboardFiles());
    second = pasted(wxT("second"));
    EXPECT_EQ(folder->GetChildren(), pmDocumentList{second});
    EXPECT_EQ(root->GetChildren(), (pmDocumentList{folder, first}));
    EXPECT_EQ(tree->GetItemParent(second->GetTreeItem()), folder->GetTreeItem());
    EXPECT_EQ(second->GetProject(), project);

    // Ctrl puts it before the target, under the target's parent.
    ASSERT_TRUE(Drag(tree, second, first, true, false));
    EXPECT_EQ(moves.back().document, root);
    EXPECT_EQ(moves.back().before, first);
    second = pasted(wxT("second"));
    // The root held folder and first after the previous drag; second now comes out of the folder
    // and goes in between them.
    EXPECT_EQ(root->GetChildren(), (pmDocumentList{folder, second, first}));
    EXPECT_EQ(tree->GetPrevSibling(first->GetTreeItem()), second->GetTreeItem());

    // A target that takes only siblings gets one before it; Shift asks for
    // a child all the same.
    first->m_pasteOptions = pmPASTE_BEFORE_OR_AFTER;
    ASSERT_TRUE(Drag(tree, folder, first));
    folder = pasted(wxT("folder"));
    // Taking folder out of {folder, second, first} leaves {second, first}, and inserting it before
    // first gives this order.
    EXPECT_EQ(root->GetChildren(), (pmDocumentList{second, folder, first}));
    ASSERT_TRUE(Drag(tree, second, first, false, true));
    second = pasted(wxT("second"));
    EXPECT_EQ(first->GetChildren(), pmDocumentList{second});
    EXPECT_FALSE(m_manager->GetDocumentOperations().GetKeepClipboardFiles());
}

TEST_F(Workspace, DropsWithoutAPlaceChangeNothing)
{
    pmTreeCtrl* tree = ShowTree();
    pmProject* project = MakeProject();
    pmProject* other = MakeProject(wxT("other.fwp"));
    pmDocument* root = project->GetRootDocument();
    PlacedNote* note = AddPlaced(root, wxT("note"));
    PlacedNote* sibling = AddPlaced(root, wxT("sibling"));
    PlacedNote* stranger = AddPlaced(other->GetRootDocument(), wxT("stranger"));
    ShowItems(project);
    ShowItems(other);
    // The global root as an item of its own.
    tree->SetItemData(tree->GetRootItem(), new pmTreeData(m_manager->GetOpenProjects().GetGlobalRoot()));
    pmDocument* globalRoot = m_manager->GetOpenProjects().GetGlobalRoot();
    globalRoot->SetTreeItem(tree->GetRootItem());

    // started is the result expected from Drag: whether the tree allowed the drag to begin, not
    // whether anything was dropped.
    struct Case
    {
        const char* name;
        pmDocument* dragged;
        pmDocument* target;
        bool ctrl;
        bool started;
    };
    // The first four drags begin and fail at the drop; the last is refused at the start. All of
    // them share the same documents, so each relies on the one before having changed nothing.
    const Case cases[] = {
        {"on itself", note, note, false, true},
        {"on the global root", note, globalRoot, false, true},
        {"on another project's document", note, stranger, false, true},
        {"ctrl on the project root, which takes no sibling", note, root, true, true},
        {"the project root, which may not be cut", root, sibling, false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Drag(tree, c.dragged, c.target, c.ctrl), c.started) << c.name;
        // No entry at all means that the drop was turned down before the cut, so the document
        // never left its place.
        EXPECT_TRUE(Manager()->moves.empty()) << c.name;
        EXPECT_EQ(root->GetChildren(), (pmDocumentList{note, sibling})) << c.name;
        // Passing false counts direct children only, here note and sibling.
        EXPECT_EQ(tree->GetChildrenCount(root->GetTreeItem(), false), 2u) << c.name;
    }
    // The global root belongs to the manager, which outlives the tree, so it must not keep an item
    // of a tree that TearDown destroys.
    globalRoot->SetTreeItem(wxTreeItemId());
}

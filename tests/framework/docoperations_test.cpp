// The project manager's document operations on real projects and a real
// project tree: new documents, deleting, titles, cut, copy and paste,
// sorting, importing, and moving through the documents in tree order.
#include "workspacefixture.h"

#include "base/ui/messages.h"
#include "framework/clientarea.h"
#include "framework/rootdocuments.h"
#include "framework/viewcontainer.h"
#include "framework/workspace.h"

#include <wx/sizer.h>

using namespace fwtest;

namespace
{

// A kind without copies: pasting moves the clipboard document itself.
class UncopiedNote : public pmDocument
{
public:
    // Overrides nothing, so what happens on copying is left to pmDocument itself.
    explicit UncopiedNote(const wxString& title = wxEmptyString) : pmDocument(title) {}
};

// A kind that refuses to be prepared as a new document.
class RefusingNote : public NoteDocument
{
public:
    // The refusal comes when a document object already exists, so the manager has to give that
    // object up and leave the parent unchanged.
    bool OnNewDocument() override { return false; }

private:
    wxDECLARE_DYNAMIC_CLASS(RefusingNote);
};
// The class information lets a template create this kind by class, as the tests do with
// wxCLASSINFO.
wxIMPLEMENT_DYNAMIC_CLASS(RefusingNote, NoteDocument);

// A template that may refuse the parent, make nothing, or make a document
// from the clipboard.
class ChoosyTemplate : public pmDocumentTemplate
{
public:
    explicit ChoosyTemplate(wxClassInfo* documentClass)
        : pmDocumentTemplate(documentClass, nullptr, wxT("Choosy"), wxT("note-document"),
                             wxEmptyString, true)
    {
    }
    pmDocument* CreateDocumentUnder(pmDocument* parent) override
    {
        // Null stands for a template that accepts the parent but produces nothing; otherwise the
        // normal creation runs.
        return m_makeNothing ? nullptr : pmDocumentTemplate::CreateDocumentUnder(parent);
    }
    bool IsValidParent(pmDocument* parent, pmDocument* document, const wxString& title,
                       const wxString& extra, wxString& message) override
    {
        // Logged before the decision, so the extra argument can be checked for refused parents as
        // well.
        m_extras.push_back(extra);
        message = m_refusal;
        // An empty m_refusal accepts the parent; any other text refuses it and is the message the
        // user should see.
        return m_refusal.empty();
    }
    void FocusDocumentView(pmDocument* parent, pmDocument* document) override
    {
        // Only logs the document. No view gets the focus, so the tests can use documents that have
        // no view.
        m_focused.push_back(document);
    }
    bool CanCreateFromClipboard() override { return m_fromClipboard; }
    pmDocument* CreateDocumentFromClipboard() override
    {
        // The flag answers both questions, so the template never offers a document that it then
        // fails to make.
        return m_fromClipboard ? new NoteDocument(wxT("pasted")) : nullptr;
    }

    wxString m_refusal;
    bool m_makeNothing = false;
    bool m_fromClipboard = false;
    std::vector<wxString> m_extras;
    std::vector<pmDocument*> m_focused;
};

// A view that records what the manager asks of it.
class RecordingView : public pmView
{
public:
    bool CanImport() override { return m_canImport; }
    bool Import(wxWindow* parent) override
    {
        m_imports.push_back(parent);
        return true;
    }
    bool RenameDocument(const wxString& newTitle) override
    {
        // Logged before the normal rename runs, whose result is passed on; the title therefore
        // really changes.
        m_renames.push_back(newTitle);
        return pmView::RenameDocument(newTitle);
    }
    // Counts the request without starting an edit, as this view has no header to edit in.
    void BeginTitleEdit() override { ++m_titleEdits; }

    bool m_canImport = false;
    std::vector<wxWindow*> m_imports;
    std::vector<wxString> m_renames;
    int m_titleEdits = 0;
};

// Records what is shown and closed, besides what the panes ask.
class DocumentManager : public RecordingManager
{
public:
    bool ShowDocument(pmDocument* document, wxWindow* clientArea, bool select,
                      pmDocument* subDocument) override
    {
        // Reports success without making a view or moving the tree's selection. Tests that show
        // several documents in a row rely on the selection staying put.
        shown.push_back(document);
        return true;
    }
    bool CloseView(pmDocument* document, wxWindow* clientArea, bool keep, bool closeFrame,
                   bool hideWindow) override
    {
        // Logs the request and then really closes, so the list of open views can be checked
        // afterwards.
        closed.push_back(document);
        return pmProjectManager::CloseView(document, clientArea, keep, closeFrame, hideWindow);
    }

    std::vector<pmDocument*> shown;
    std::vector<pmDocument*> closed;
};

// Answers questions as ScriptedAnswerer does and text requests from a list
// (empty: cancelled), recording what was asked.
class TextAnswerer : public ScriptedAnswerer
{
public:
    explicit TextAnswerer(std::vector<wxString> texts, std::vector<int> answers = {})
        : ScriptedAnswerer(std::move(answers)), m_texts(std::move(texts))
    {
    }
    wxString EnterText(const wxString& message, const wxString& caption,
                       const wxString& defaultValue) override
    {
        requests.push_back({message, caption, defaultValue});
        // Once the list is used up each further request gets an empty text, which counts as
        // cancelled, so an unexpected question does not stop the test.
        return m_next < m_texts.size() ? m_texts[m_next++] : wxString();
    }

    struct Request
    {
        wxString message, caption, defaultValue;
    };
    // One entry for each question, in the order asked; its size tells whether the user was asked
    // at all.
    std::vector<Request> requests;

private:
    std::vector<wxString> m_texts;
    size_t m_next = 0;
};

typedef std::vector<wxString> Names;

// Direct children only, in document order. Comparing it with ItemTexts shows whether the tree
// agrees with the documents.
Names Titles(const pmDocument* parent)
{
    Names titles;
    for (const pmDocument* child : parent->GetChildren())
        titles.push_back(child->GetTitle());
    return titles;
}

// The titles of an item's children in the tree.
Names ItemTexts(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    Names texts;
    // The tree keeps its place among the children in the cookie, so the same one goes to each
    // call. An item that is not OK ends the loop, at once for an item without children.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
         child = tree->GetNextChild(item, cookie))
        texts.push_back(tree->GetItemText(child));
    return texts;
}

}  // namespace

// Puts a real tree control on the workspace fixture's frame and registers it with the manager, so
// that each operation can be checked in the documents and in the tree. The helpers build a small
// project, select in the tree, attach a recording view and reopen a saved project.
class DocOperations : public WorkspaceTest
{
protected:
    pmProjectManager* NewManager() override { return new DocumentManager; }
    // The cast holds because NewManager above makes exactly this class.
    DocumentManager* Docs() { return static_cast<DocumentManager*>(m_manager); }

    void SetUp() override
    {
        // The base comes first: the lines below already use the manager and the frame.
        WorkspaceTest::SetUp();
        m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(LeafNote), nullptr, wxT("Leaf"),
                                                      wxT("leaf-note"), wxEmptyString, true));
        m_tree = new pmTreeCtrl(Frame(), m_manager);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_tree, 1, wxEXPAND);
        Frame()->SetSizer(sizer);
        // The manager has to know the tree before a test builds a project, because InTree fills
        // this tree and Select needs the items.
        m_manager->GetOpenProjects().SetProjectTree(m_tree);
        m_manager->GetViews().SetCurrentFrame(Frame());
        Frame()->Show();
        Frame()->Layout();
    }
    void TearDown() override
    {
        // The manager lets go of the tree before the base fixture takes the rest down, so it
        // cannot reach for a control that is being destroyed.
        m_manager->GetOpenProjects().SetProjectTree(nullptr);
        WorkspaceTest::TearDown();
    }

    // A project "demo" holding: folder [a, b], leaf, clip (a leaf); every
    // document with its tree item.
    pmProject* MakeDemo(const wxString& name = wxT("demo.fwp"))
    {
        pmProject* project = MakeProject(name);
        pmDocument* root = project->GetRootDocument();
        // The members point into the latest project only. A second call replaces them, and after a
        // project is closed they must not be used until then.
        m_folder = AddNote(root, wxT("folder"));
        AddNote(m_folder, wxT("a"));
        AddNote(m_folder, wxT("b"));
        m_leaf = AddLeaf(root, wxT("leaf"));
        m_clip = AddLeaf(root, wxT("clip"));
        // A text besides the title, so that a copy can be checked for its content too.
        m_clip->m_text = wxT("clip text");
        // Comes after all documents are added, so one call gives the whole project its items.
        InTree(project);
        return project;
    }
    void Select(pmDocument* document)
    {
        // A failed assertion leaves only this helper. The calling test runs on with the old
        // selection, so look at this failure first.
        ASSERT_TRUE(document->GetTreeItem().IsOk());
        m_tree->SelectItem(document->GetTreeItem());
    }
    // The document's view, closed (and deleted) when the document goes.
    RecordingView* GiveView(pmDocument* document)
    {
        RecordingView* view = new RecordingView;
        view->SetDocument(document);
        document->SetView(view);
        // Registered but in no container. The manager must find the view through its list and its
        // document, not through a slot.
        m_manager->AddView(view);
        return view;
    }
    // Pastes on the selection as the edit menu's paste does: as the last
    // child where the clipboard document may go, else before the selection.
    bool PasteOnSelection()
    {
        // A selected folder gets the document as its last child; a selected leaf, which takes no
        // children, gets it in front of itself.
        if (m_manager->CanPasteAsChildOfSelection())
            return m_manager->PasteAsChildOfSelection();
        return m_manager->PasteBeforeSelection();
    }
    pmProject* SaveAndReopen(pmProject* project)
    {
        // The name is copied first because the project is gone after Close. Pointers to its
        // documents, the fixture's members included, end with it too; callers go on with the
        // returned project.
        const wxString path = project->GetFilename();
        EXPECT_TRUE(project->SaveWithRetry(path));
        EXPECT_TRUE(project->Close());
        return m_manager->OpenProject(path, false);
    }

    pmTreeCtrl* m_tree = nullptr;
    NoteDocument* m_folder = nullptr;
    LeafNote* m_leaf = nullptr;
    LeafNote* m_clip = nullptr;
};

TEST_F(DocOperations, DeletingAsksAndRemovesTheDocumentWithItsItemsOnlyOnYes)
{
    struct Case
    {
        int answer;
        bool deleted;
    };
    // Each answer gets its own project. Only yes may delete: cancel must act like no, even though
    // the question offers just yes and no.
    for (const Case& c : {Case{wxNO, false}, Case{wxCANCEL, false}, Case{wxYES, true}})
    {
        // The answer's number goes into the file name, so that no case meets the file of an
        // earlier one in the shared directory.
        pmProject* project = MakeDemo(wxString::Format(wxT("delete%d.fwp"), c.answer));
        pmDocument* root = project->GetRootDocument();
        GiveView(m_folder);
        // Building the project may have marked it as changed; from here only the deletion can do
        // so.
        project->SetModified(false);
        Select(m_folder);
        Docs()->closed.clear();
        ScriptedAnswerer answers({c.answer});

        EXPECT_EQ(m_manager->DeleteSelection(), c.deleted) << c.answer;
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("Are you sure you wish to delete folder?"));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Delete Document"));
        EXPECT_EQ(answers.Asked()[0].style, wxYES_NO | wxICON_EXCLAMATION);
        // Deleting the folder takes a and b too. Of the five items below the root, folder, a, b,
        // leaf and clip, two are left, which the recursive count below confirms.
        const Names left =
            c.deleted ? Names{wxT("leaf"), wxT("clip")}
                      : Names{wxT("folder"), wxT("leaf"), wxT("clip")};
        EXPECT_EQ(Titles(root), left);
        EXPECT_EQ(ItemTexts(m_tree, root->GetTreeItem()), left);
        // The folder's own items went with it: only the root's subtree is left.
        EXPECT_EQ(m_tree->GetChildrenCount(root->GetTreeItem(), true), c.deleted ? 2u : 5u);
        // A refused deletion must not leave the project marked as changed, or the user would be
        // asked to save nothing.
        EXPECT_EQ(project->IsModified(), c.deleted);
        EXPECT_EQ(Docs()->closed.empty(), !c.deleted);
        // A deleted document's view goes with it, though no container showed
        // it: closing the project must not meet it again.
        EXPECT_EQ(m_manager->GetViews().GetOpenViews().empty(), c.deleted);
        // Without a deletion the folder's view is still open here, and closing the project has to
        // end it.
        ASSERT_TRUE(project->Close());
        EXPECT_TRUE(m_manager->GetViews().GetOpenViews().empty());
    }
}

TEST_F(DocOperations, LockedDocumentsAndRootsAreNeitherAskedAboutNorDeleted)
{
    pmProject* project = MakeDemo();
    m_leaf->SetLocked(true);
    // Yes is the answer to any question, so a wrongly asked one would delete the document and show
    // up in both checks at the end.
    ScriptedAnswerer answers({}, wxYES);
    // The cast gives both list entries the same type, which the loop needs to deduce its list.
    for (pmDocument* document : {static_cast<pmDocument*>(m_leaf), project->GetRootDocument()})
    {
        // Both ways to delete are tried, the tree's and the one that takes a client area, here
        // with none.
        Select(document);
        EXPECT_FALSE(m_manager->DeleteSelection());
        EXPECT_FALSE(m_manager->DeleteSelectedDocument(nullptr));
    }
    EXPECT_TRUE(answers.Asked().empty());
    EXPECT_EQ(Titles(project->GetRootDocument()),
              (Names{wxT("folder"), wxT("leaf"), wxT("clip")}));
}

TEST_F(DocOperations, DeleteTakesTheCurrentContainersViewAndTheSelectionWhenItShowsNone)
{
    MakeDemo();
    pmMultiDocumentContainerWindow* area = new pmMultiDocumentContainerWindow(false, Frame());
    pmContainerWindow* slot = area->GetOrCreateSlot(false);
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(area->GetCurrentSlot(), slot);
    Select(m_leaf);
    // No keeps both documents, so the second call can still be compared with the first.
    ScriptedAnswerer answers({}, wxNO);

    // An empty container: the tree's selection is the one asked about.
    EXPECT_FALSE(m_manager->DeleteSelectedDocument(area));
    // The tree still has the leaf selected, so a question about clip proves that the container's
    // view goes before the selection.
    slot->SetCurrentView(GiveView(m_clip));
    EXPECT_FALSE(m_manager->DeleteSelectedDocument(area));
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Are you sure you wish to delete leaf?"));
    EXPECT_EQ(answers.Asked()[1].message, wxT("Are you sure you wish to delete clip?"));
    // The slot lets go of the view before teardown, since the view is deleted together with its
    // document and the slot would keep a dangling pointer.
    slot->SetCurrentView(nullptr);
}

TEST_F(DocOperations, TheDeleteKeyInTheTreeDeletesTheSelectionThroughCommand807)
{
    pmProject* project = MakeDemo();
    // The tree does not delete by itself; it sends menu command 807 up to the frame. This handler
    // takes the place of the application's, and without it the key would change nothing.
    Frame()->Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_manager->DeleteSelection(); }, 807);
    Select(m_leaf);
    ScriptedAnswerer answers({wxYES});

    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_DELETE;
    key.SetEventObject(m_tree);
    // The key event goes straight to the tree and is handled before the call returns, so no event
    // loop is needed before the checks.
    m_tree->ProcessWindowEvent(key);

    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(Titles(project->GetRootDocument()), (Names{wxT("folder"), wxT("clip")}));
    EXPECT_EQ(ItemTexts(m_tree, project->GetRootDocument()->GetTreeItem()),
              (Names{wxT("folder"), wxT("clip")}));
}

TEST_F(DocOperations, CopyPastedTwiceGivesIndependentCopiesAsLastChildOrBeforeTheTarget)
{
    pmProject* project = MakeDemo();
    pmDocument* root = project->GetRootDocument();
    Select(m_clip);
    ASSERT_TRUE(m_manager->CopySelection());
    // Remembered to show below that pasting hands out copies and leaves this document on the
    // clipboard.
    pmDocument* clipboard = m_manager->GetDocumentOperations().GetClipboardDocument();
    ASSERT_NE(clipboard, nullptr);

    // The folder takes children: the copy is its last child. The leaf does
    // not: the copy goes before it.
    Select(m_folder);
    // The folder's children go from a, b to a, b, clip.
    ASSERT_TRUE(PasteOnSelection());
    Select(m_leaf);
    // The root's children go from folder, leaf, clip to folder, clip, leaf, clip: the copy lands
    // at position 1 and the original moves to the end.
    ASSERT_TRUE(PasteOnSelection());
    EXPECT_EQ(Titles(m_folder), (Names{wxT("a"), wxT("b"), wxT("clip")}));
    EXPECT_EQ(Titles(root), (Names{wxT("folder"), wxT("clip"), wxT("leaf"), wxT("clip")}));
    EXPECT_EQ(ItemTexts(m_tree, m_folder->GetTreeItem()), Titles(m_folder));
    EXPECT_EQ(ItemTexts(m_tree, root->GetTreeItem()), Titles(root));
    EXPECT_EQ(m_manager->GetDocumentOperations().GetClipboardDocument(), clipboard);

    // The last child of the folder and the root's child at position 1 are the two copies; both
    // were made from a leaf, so the casts hold.
    auto* first = static_cast<LeafNote*>(m_folder->GetChildren().back());
    auto* second = static_cast<LeafNote*>(root->GetChildren()[1]);
    EXPECT_NE(first, second);
    EXPECT_NE(first, m_clip);
    EXPECT_EQ(first->GetProject(), project);
    // Pasting selects the new item, so a further paste would start from the second copy and not
    // from the leaf.
    EXPECT_EQ(m_tree->GetSelection(), second->GetTreeItem());
    // Changing one copy must reach neither the other copy nor the clipboard document, which would
    // happen if they shared their data.
    first->SetTitle(wxT("first"));
    first->m_text = wxT("changed");
    EXPECT_EQ(second->GetTitle(), wxT("clip"));
    EXPECT_EQ(second->m_text, wxT("clip text"));
    EXPECT_EQ(clipboard->GetTitle(), wxT("clip"));

    // Every document pointer from above ends here, so the checks start again from the reopened
    // root.
    pmProject* reopened = SaveAndReopen(project);
    ASSERT_NE(reopened, nullptr);
    pmDocument* again = reopened->GetRootDocument();
    EXPECT_EQ(Titles(again), (Names{wxT("folder"), wxT("clip"), wxT("leaf"), wxT("clip")}));
    // The copy comes back under its new title, which shows that pasted documents are saved as they
    // are now and not as they were copied.
    EXPECT_EQ(Titles(again->GetChildren()[0]), (Names{wxT("a"), wxT("b"), wxT("first")}));
}

TEST_F(DocOperations, CutThenPasteMovesTheDocumentAndTheProjectFileFollows)
{
    pmProject* project = MakeDemo();
    Select(m_clip);
    ASSERT_TRUE(m_manager->CutSelection());
    EXPECT_EQ(Titles(project->GetRootDocument()), (Names{wxT("folder"), wxT("leaf")}));
    // Cutting removes the tree item but not the document: the clipboard holds it, so m_clip can
    // still be asked.
    EXPECT_FALSE(m_clip->GetTreeItem().IsOk());

    Select(m_folder->GetChildren()[1]);
    // The selection is b, the folder's second child, so pasting after it gives a, b, clip.
    ASSERT_TRUE(m_manager->PasteAfterSelection());
    EXPECT_EQ(Titles(m_folder), (Names{wxT("a"), wxT("b"), wxT("clip")}));
    EXPECT_EQ(ItemTexts(m_tree, m_folder->GetTreeItem()), Titles(m_folder));

    pmProject* reopened = SaveAndReopen(project);
    ASSERT_NE(reopened, nullptr);
    pmDocument* root = reopened->GetRootDocument();
    // Read from the saved file, clip appears only in the folder: the cut and the paste both
    // reached the project.
    EXPECT_EQ(Titles(root), (Names{wxT("folder"), wxT("leaf")}));
    EXPECT_EQ(Titles(root->GetChildren()[0]), (Names{wxT("a"), wxT("b"), wxT("clip")}));
}

TEST_F(DocOperations, AnUncopiedKindLeavesTheClipboardForTheTreeAndAMoveStillPastesACopy)
{
    struct Case
    {
        const char* name;
        bool copyable;
        bool moveFlag;
    };
    for (const Case& c : {Case{"no copies", false, false}})
    {
        pmProject* project = MakeDemo(wxString(c.name) + wxT(".fwp"));
        pmDocument* single = c.copyable ? static_cast<pmDocument*>(new NoteDocument(wxT("single")))
                                        : new UncopiedNote(wxT("single"));
        single->SetProject(project);
        project->GetRootDocument()->AddChild(single);
        InTree(project);
        m_manager->GetDocumentOperations().SetKeepClipboardFiles(c.moveFlag);
        ASSERT_TRUE(m_manager->CutDocument(single)) << c.name;
        // The clipboard holds the very document that was cut, not a copy of it.
        ASSERT_EQ(m_manager->GetDocumentOperations().GetClipboardDocument(), single) << c.name;

        // The second argument is the sibling to paste in front of, here a, so the children become
        // single, a, b. The returned pointer is the cut document itself.
        EXPECT_EQ(m_manager->PasteDocument(m_folder, m_folder->GetChildren()[0]), single) << c.name;
        m_manager->GetDocumentOperations().SetKeepClipboardFiles(false);
        // The document is in the tree again, so the clipboard must give it up; otherwise it would
        // have two owners and could be pasted a second time.
        EXPECT_EQ(m_manager->GetDocumentOperations().GetClipboardDocument(), nullptr) << c.name;
        EXPECT_EQ(m_manager->GetDocumentOperations().GetClipboardProject(), nullptr) << c.name;
        EXPECT_EQ(single->GetProject(), project) << c.name;
        EXPECT_EQ(Titles(m_folder), (Names{wxT("single"), wxT("a"), wxT("b")})) << c.name;
        EXPECT_EQ(ItemTexts(m_tree, m_folder->GetTreeItem()), Titles(m_folder)) << c.name;
        // Closed within the loop, because the next MakeDemo points the fixture's members at a new
        // project.
        ASSERT_TRUE(project->Close());
    }

    // With the move flag set the paste is still a copy (the kinds' clones
    // keep the original's files then): the clipboard can be pasted again.
    pmProject* project = MakeDemo(wxT("move.fwp"));
    // NoteDocument can be copied, unlike the kind used above, so the paste is expected to return
    // another object.
    auto* single = new NoteDocument(wxT("single"));
    single->SetProject(project);
    project->GetRootDocument()->AddChild(single);
    InTree(project);
    m_manager->GetDocumentOperations().SetKeepClipboardFiles(true);
    ASSERT_TRUE(m_manager->CutDocument(single));
    pmDocument* pasted = m_manager->PasteDocument(m_folder, m_folder->GetChildren()[0]);
    // Switched off before the assertion that can end the test, so the flag does not stay set into
    // teardown.
    m_manager->GetDocumentOperations().SetKeepClipboardFiles(false);
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, single);
    // The cut document is still on the clipboard after the paste, where the uncopied kind left it
    // empty.
    EXPECT_EQ(m_manager->GetDocumentOperations().GetClipboardDocument(), single);
    EXPECT_EQ(pasted->GetProject(), project);
    EXPECT_EQ(Titles(m_folder), (Names{wxT("single"), wxT("a"), wxT("b")}));
    EXPECT_EQ(ItemTexts(m_tree, m_folder->GetTreeItem()), Titles(m_folder));
    ASSERT_TRUE(project->Close());
}

TEST_F(DocOperations, PasteTestsFollowThePlacesTheClipboardDocumentAccepts)
{
    pmProject* project = MakeDemo();
    struct Case
    {
        const char* name;
        pmDocument* selection;
        bool before, after, asChild;
    };
    // Selects first and then asks for all three places; the name in each message tells which row
    // failed.
    auto check = [this](const Case& c) {
        Select(c.selection);
        EXPECT_EQ(m_manager->CanPasteBeforeSelection(), c.before) << c.name;
        EXPECT_EQ(m_manager->CanPasteAfterSelection(), c.after) << c.name;
        EXPECT_EQ(m_manager->CanPasteAsChildOfSelection(), c.asChild) << c.name;
    };
    // An empty clipboard pastes nowhere, and the actions do nothing.
    check({"empty clipboard", m_folder, false, false, false});
    // Called although the tests above say no: the actions have to check for themselves and not
    // rely on a disabled menu item.
    EXPECT_FALSE(m_manager->PasteAsChildOfSelection());
    EXPECT_EQ(m_manager->PasteDocument(m_folder, nullptr), nullptr);

    ASSERT_TRUE(m_manager->CopyDocument(m_clip));
    // The clipboard holds a leaf. A folder takes it on all sides, a leaf only as a neighbour, and
    // the project root only as a child.
    const Case cases[] = {
        {"folder", m_folder, true, true, true},
        {"leaf", m_leaf, true, true, false},
        // Nothing goes directly under the global root.
        {"project root", project->GetRootDocument(), false, false, true},
    };
    for (const Case& c : cases)
        check(c);

    // A refused place leaves everything as it was.
    Select(m_leaf);
    EXPECT_FALSE(m_manager->PasteAsChildOfSelection());
    // A null sibling asks for a place at the end of the children. The leaf takes none, so nothing
    // is made and the leaf stays without children.
    EXPECT_EQ(m_manager->PasteDocument(m_leaf, nullptr), nullptr);
    EXPECT_TRUE(m_leaf->GetChildren().empty());
    EXPECT_EQ(Titles(project->GetRootDocument()),
              (Names{wxT("folder"), wxT("leaf"), wxT("clip")}));

    // Roots and locked documents are neither cut nor deleted; roots are not
    // copied.
    Select(project->GetRootDocument());
    // A project's root can be neither cut nor copied, and the action fails along with its test.
    EXPECT_FALSE(m_manager->CanCutSelection());
    EXPECT_FALSE(m_manager->CanCopySelection());
    EXPECT_FALSE(m_manager->CutSelection());
    m_leaf->SetLocked(true);
    Select(m_leaf);
    EXPECT_FALSE(m_manager->CanCutSelection());
    EXPECT_FALSE(m_manager->CanDeleteSelection());
    // Copying leaves the original alone, so the lock does not forbid it.
    EXPECT_TRUE(m_manager->CanCopySelection());
}

TEST_F(DocOperations, NewDocumentsFromTemplatesAndTheirRefusals)
{
    pmProject* project = MakeDemo();
    // Not registered yet. The table passes the templates directly, and they are added to the
    // manager only for the creation by class further down.
    ChoosyTemplate* choosy = new ChoosyTemplate(wxCLASSINFO(NoteDocument));
    ChoosyTemplate* refusing = new ChoosyTemplate(wxCLASSINFO(RefusingNote));
    wxWindow* area = new wxPanel(Frame());
    Docs()->clientArea = area;

    struct Case
    {
        const char* name;
        ChoosyTemplate* documentTemplate;
        wxString refusal;
        bool makeNothing;
        bool made;
        bool asked;
    };
    // The row that succeeds stands last: it adds a third child to the folder, and the failing rows
    // expect just a and b.
    const Case cases[] = {
        {"refused parent", choosy, wxT("Not here."), false, false, true},
        {"no document", choosy, wxEmptyString, true, false, false},
        {"preparation refused", refusing, wxEmptyString, false, false, false},
        {"made", choosy, wxEmptyString, false, true, false},
    };
    for (const Case& c : cases)
    {
        c.documentTemplate->m_refusal = c.refusal;
        c.documentTemplate->m_makeNothing = c.makeNothing;
        // Cleared for each row, so that a change is surely the work of this one creation.
        project->SetModified(false);
        Docs()->shown.clear();
        ScriptedAnswerer answers({}, wxOK);
        pmDocument* made = m_manager->CreateNewDocument(wxT("fresh"), c.documentTemplate, m_folder,
                                                        area, wxT("extra"));
        EXPECT_EQ(made != nullptr, c.made) << c.name;
        // The parent is checked first in every row, so the extra argument arrives even when no
        // document follows.
        EXPECT_EQ(c.documentTemplate->m_extras.back(), wxT("extra")) << c.name;
        // Only a refused parent is explained to the user. A template that makes nothing and a
        // document that refuses to be prepared fail silently.
        ASSERT_EQ(answers.Asked().size(), c.asked ? 1u : 0u) << c.name;
        if (c.asked)
        {
            EXPECT_EQ(answers.Asked()[0].message, c.refusal);
            EXPECT_EQ(answers.Asked()[0].caption, wxT("Document Creation Problem"));
            EXPECT_EQ(answers.Asked()[0].style, wxOK | wxICON_INFORMATION);
        }
        // A failed creation must leave no trace: no child, nothing shown and no changed project.
        if (!c.made)
        {
            EXPECT_EQ(Titles(m_folder), (Names{wxT("a"), wxT("b")})) << c.name;
            EXPECT_TRUE(Docs()->shown.empty()) << c.name;
            EXPECT_FALSE(project->IsModified()) << c.name;
            continue;
        }
        EXPECT_EQ(Titles(m_folder), (Names{wxT("a"), wxT("b"), wxT("fresh")}));
        EXPECT_EQ(ItemTexts(m_tree, m_folder->GetTreeItem()), Titles(m_folder));
        EXPECT_EQ(made->GetProject(), project);
        // Shown exactly once, and the template is then asked to focus the same document.
        EXPECT_EQ(Docs()->shown, std::vector<pmDocument*>{made});
        EXPECT_EQ(choosy->m_focused.back(), made);
        EXPECT_TRUE(project->IsModified());
    }

    // By class, through the registered template and the current frame's
    // client area; without a client area the tree and the views are left.
    m_manager->AddTemplate(choosy);
    m_manager->AddTemplate(refusing);
    choosy->m_refusal.clear();
    Docs()->shown.clear();
    pmDocument* byClass = m_manager->CreateNewDocumentOfClass(
        wxT("by class"), wxCLASSINFO(RefusingNote), m_folder, wxT("arg"), wxEmptyString);
    // The class leads to the refusing template. Its document declines to be prepared, so the
    // result is null although the parent was accepted.
    EXPECT_EQ(byClass, nullptr);
    // The argument given with the class reaches the template as its extra text.
    EXPECT_EQ(refusing->m_extras.back(), wxT("arg"));
    Docs()->clientArea = nullptr;
    pmDocument* quiet =
        m_manager->CreateNewDocument(wxT("quiet"), choosy, m_folder, nullptr, wxEmptyString);
    ASSERT_NE(quiet, nullptr);
    // Without a client area the document is made but gets no tree item and is not shown, so the
    // caller has to do both if it wants them.
    EXPECT_FALSE(quiet->GetTreeItem().IsOk());
    EXPECT_TRUE(Docs()->shown.empty());
}

TEST_F(DocOperations, NewDocumentGoesUnderTheSelectionOrBesideItWithTheTitleAsked)
{
    pmProject* project = MakeDemo();
    pmDocumentTemplate* notes = m_manager->FindTemplateByClass(wxCLASSINFO(NoteDocument));
    ASSERT_NE(notes, nullptr);
    wxWindow* area = new wxPanel(Frame());
    // Nothing is selected yet, so there is no parent to offer and NewDocument returns null without
    // asking for a title.
    EXPECT_FALSE(m_manager->CanCreateDocument());
    EXPECT_EQ(m_manager->NewDocument(notes, area, wxEmptyString, false), nullptr);

    struct Case
    {
        const char* name;
        pmDocument* selection;
        bool askTitle;
        wxString answer;
        pmDocument* parent;
        wxString title;
    };
    // The folder and the root take children and become the parent themselves. The leaf does not,
    // so its own parent, the root, is used.
    const Case cases[] = {
        {"folder", m_folder, false, wxEmptyString, m_folder, wxT("Untitled")},
        {"leaf", m_leaf, true, wxT("Report"), project->GetRootDocument(), wxT("Report")},
        {"cancelled title", m_leaf, true, wxEmptyString, project->GetRootDocument(), wxT("Untitled")},
        {"project root", project->GetRootDocument(), false, wxEmptyString,
         project->GetRootDocument(), wxT("Untitled")},
    };
    for (const Case& c : cases)
    {
        Select(c.selection);
        EXPECT_TRUE(m_manager->CanCreateDocument()) << c.name;
        EXPECT_EQ(m_manager->GetNewDocumentParent(), c.parent) << c.name;
        // The empty answer in the cancelled row does not stop the creation; the document keeps the
        // default title, Untitled.
        TextAnswerer answers({c.answer});
        pmDocument* made = m_manager->NewDocumentOfClass(wxCLASSINFO(NoteDocument), area,
                                                         wxEmptyString, c.askTitle);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(made->GetParent(), c.parent) << c.name;
        // The new document goes last, even when a leaf further up was selected. Looking at the
        // last child also keeps the rows independent, though each adds a document.
        EXPECT_EQ(c.parent->GetChildren().back(), made) << c.name;
        EXPECT_EQ(made->GetTitle(), c.title) << c.name;
        // The title is asked for once, or not at all when the caller does not want it.
        ASSERT_EQ(answers.requests.size(), c.askTitle ? 1u : 0u) << c.name;
        if (c.askTitle)
        {
            EXPECT_EQ(answers.requests[0].message, wxT("Please enter a title for this document."));
            EXPECT_EQ(answers.requests[0].caption, wxT("New document"));
            EXPECT_EQ(answers.requests[0].defaultValue, wxT("Untitled"));
        }
    }
}

TEST_F(DocOperations, PastingANewDocumentFromTheSystemClipboard)
{
    pmProject* project = MakeDemo();
    ChoosyTemplate* choosy = new ChoosyTemplate(wxCLASSINFO(NoteDocument));
    m_manager->AddTemplate(choosy);
    wxWindow* area = new wxPanel(Frame());

    // Nothing selected: no parent, said so.
    {
        // Lives only in this block, so it answers just the calls made without a selection.
        ScriptedAnswerer answers({}, wxOK);
        EXPECT_FALSE(m_manager->CanPasteNewDocument());
        EXPECT_EQ(m_manager->PasteNewDocument(area), nullptr);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("Please select a document that will be the "
                                                  "parent or sibling of the new document."));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Formwrighter"));
    }
    // A parent is available now, but no template takes the clipboard's content yet, so pasting
    // still has to fail.
    Select(m_leaf);
    EXPECT_FALSE(m_manager->CanPasteNewDocument());
    EXPECT_EQ(m_manager->PasteNewDocument(area), nullptr);
    // With a parent and a willing template both conditions hold, and the same calls succeed.
    choosy->m_fromClipboard = true;
    EXPECT_TRUE(m_manager->CanPasteNewDocument());
    Docs()->shown.clear();
    pmDocument* pasted = m_manager->PasteNewDocument(area);
    ASSERT_NE(pasted, nullptr);
    // The selected leaf takes no children, so the document goes to the end of the root's children,
    // just as a new one does.
    EXPECT_EQ(project->GetRootDocument()->GetChildren().back(), pasted);
    EXPECT_EQ(pasted->GetProject(), project);
    EXPECT_TRUE(pasted->GetTreeItem().IsOk());
    EXPECT_EQ(Docs()->shown, std::vector<pmDocument*>{pasted});
}

TEST_F(DocOperations, RenamingNeedsAnOpenUnlockedDocumentAndAChangedTitle)
{
    MakeDemo();
    RecordingView* view = GiveView(m_leaf);
    struct Case
    {
        const char* name;
        bool locked;
        bool withView;
        wxString answer;
        bool result;
        wxString title;
    };
    // False means the rename could not start. Cancelling or entering the same title still returns
    // true, since the user was asked and nothing went wrong. The row that changes the title stands
    // last because the others expect the title leaf.
    const Case cases[] = {
        {"no view", false, false, wxT("x"), false, wxT("leaf")},
        {"locked", true, true, wxT("x"), false, wxT("leaf")},
        {"cancelled", false, true, wxEmptyString, true, wxT("leaf")},
        {"same title", false, true, wxT("leaf"), true, wxT("leaf")},
        {"renamed", false, true, wxT("renamed"), true, wxT("renamed")},
    };
    for (const Case& c : cases)
    {
        m_leaf->SetLocked(c.locked);
        // The link is set anew in each row, because the first row takes the view away to act as a
        // closed document.
        m_leaf->SetView(c.withView ? view : nullptr);
        Select(m_leaf);
        view->m_renames.clear();
        TextAnswerer answers({c.answer});
        EXPECT_EQ(m_manager->RenameSelection(), c.result) << c.name;
        EXPECT_EQ(m_leaf->GetTitle(), c.title) << c.name;
        // The question comes only after the checks for a view and a lock, so exactly the rows with
        // result true are asked.
        EXPECT_EQ(answers.requests.size(), c.result ? 1u : 0u) << c.name;
        // The view gets the rename only for a real change; an empty or equal title never reaches
        // it.
        EXPECT_EQ(view->m_renames.size(), c.title != wxT("leaf") ? 1u : 0u) << c.name;
        if (!answers.requests.empty())
        {
            EXPECT_EQ(answers.requests[0].message, wxT("Please enter a new title."));
            EXPECT_EQ(answers.requests[0].caption, wxT("Rename document"));
            EXPECT_EQ(answers.requests[0].defaultValue, wxT("leaf"));
        }
    }
    // Title editing in place starts in the selection's open view.
    EXPECT_TRUE(m_manager->EditTitle(nullptr));
    // One request has reached the view so far, as renaming by dialog does not start an edit in
    // place.
    EXPECT_EQ(view->m_titleEdits, 1);
    m_leaf->SetView(nullptr);
    EXPECT_FALSE(m_manager->EditTitle(nullptr));
    // Linked again so that the view is found and closed when its document goes.
    m_leaf->SetView(view);
}

TEST_F(DocOperations, SortingAndImportingActOnTheSelection)
{
    pmProject* project = MakeDemo();
    // Added after a and b, so the order is a, b, 0 first until sorting brings the new one to the
    // front.
    AddNote(m_folder, wxT("0 first"));
    InTree(project);
    // The leaf has neither children to sort nor a view to import with, so both tests and both
    // actions say no.
    Select(m_leaf);
    EXPECT_FALSE(m_manager->CanSortSelection());
    EXPECT_FALSE(m_manager->SortSelection());
    EXPECT_FALSE(m_manager->CanImportIntoSelection());
    EXPECT_FALSE(m_manager->ImportIntoSelection(Frame()));

    Select(m_folder);
    ASSERT_TRUE(m_manager->SortSelection());
    EXPECT_EQ(Titles(m_folder), (Names{wxT("0 first"), wxT("a"), wxT("b")}));
    // Sorting has to reorder the tree items as well as the documents.
    EXPECT_EQ(ItemTexts(m_tree, m_folder->GetTreeItem()), Titles(m_folder));

    RecordingView* view = GiveView(m_folder);
    // An open view is not enough; the view itself must be willing to import.
    EXPECT_FALSE(m_manager->CanImportIntoSelection());
    view->m_canImport = true;
    EXPECT_TRUE(m_manager->CanImportIntoSelection());
    EXPECT_TRUE(m_manager->ImportIntoSelection(Frame()));
    // The window given by the caller arrives unchanged as the parent for the import.
    EXPECT_EQ(view->m_imports, std::vector<wxWindow*>{Frame()});
}

TEST_F(DocOperations, TreeOrderWalksNumbersAndShowsTheNeighbours)
{
    // first project: root [folder [a, b], leaf, clip]; second: root [x]
    pmProject* project = MakeDemo();
    pmDocument* root = project->GetRootDocument();
    pmDocument* a = m_folder->GetChildren()[0];
    pmDocument* b = m_folder->GetChildren()[1];
    pmProject* other = MakeProject(wxT("other.fwp"));
    pmDocument* x = AddNote(other->GetRootDocument(), wxT("x"));
    InTree(other);
    // The parent of both projects' roots, where a walk over everything starts.
    pmDocument* global = m_manager->GetOpenProjects().GetGlobalRoot();

    struct Walk
    {
        pmDocument* from;
        pmDocument* stop;
        pmDocument* next;
    };
    // The order goes down before it goes on: after b the walk climbs out of the folder to leaf,
    // and after clip it passes to the next project. With the folder as stop it may not climb out,
    // so b has no successor.
    const Walk walks[] = {
        {global, nullptr, root}, {root, nullptr, m_folder}, {a, nullptr, b},
        {b, nullptr, m_leaf},    {b, m_folder, nullptr},    {b, b, nullptr},
        {m_clip, nullptr, other->GetRootDocument()},        {x, nullptr, nullptr},
    };
    for (const Walk& w : walks)
        EXPECT_EQ(m_manager->GetNextDocument(w.from, w.stop), w.next) << w.from->GetTitle();
    // Backwards means the last descendant of the sibling before, or the parent if there is none:
    // leaf leads to b, not to folder, and a leads to folder.
    const std::pair<pmDocument*, pmDocument*> previous[] = {
        {a, m_folder},  {m_leaf, b},       {m_folder, root}, {other->GetRootDocument(), m_clip},
        {global, nullptr}};
    for (const auto& p : previous)
        EXPECT_EQ(m_manager->GetPreviousDocument(p.first), p.second) << p.first->GetTitle();
    EXPECT_EQ(m_manager->GetLastDescendant(m_folder), b);
    // A document without children is its own last descendant, which ends the search.
    EXPECT_EQ(m_manager->GetLastDescendant(b), b);
    EXPECT_EQ(m_manager->GetFirstChild(m_leaf), nullptr);

    // Numbers follow the same order as the walk and run on across the projects, from 1 for the
    // global root to 9 for x.
    m_manager->NumberDocuments();
    const std::pair<pmDocument*, long> numbers[] = {
        {global, 1}, {root, 2}, {m_folder, 3}, {a, 4}, {b, 5},
        {m_leaf, 6}, {m_clip, 7}, {other->GetRootDocument(), 8}, {x, 9}};
    for (const auto& n : numbers)
    {
        EXPECT_EQ(n.first->GetNumber(), n.second) << n.first->GetTitle();
        EXPECT_EQ(m_manager->FindDocumentByNumber(n.second), n.first) << n.second;
    }
    // One past the last number finds nothing.
    EXPECT_EQ(m_manager->FindDocumentByNumber(10), nullptr);

    wxWindow* area = new wxPanel(Frame());
    Docs()->shown.clear();
    // Nothing has been selected so far, so there is no place to go on from.
    EXPECT_FALSE(m_manager->ShowNextDocument(area));
    Select(b);
    EXPECT_TRUE(m_manager->ShowNextDocument(area));
    // The recorded showing leaves b selected, so both calls start there and reach leaf and a. Had
    // the selection moved to leaf, the second would show b instead.
    EXPECT_TRUE(m_manager->ShowPreviousDocument(area));
    EXPECT_EQ(Docs()->shown, (std::vector<pmDocument*>{m_leaf, a}));
    Select(x);
    // The last document has no successor: the walk does not start again at the top.
    EXPECT_FALSE(m_manager->ShowNextDocument(area));
}

TEST_F(DocOperations, TreeItemsStayInStepWithTheDocuments)
{
    pmProject* project = MakeDemo();
    pmDocument* root = project->GetRootDocument();
    wxTreeItemId rootItem = root->GetTreeItem();
    EXPECT_TRUE(m_tree->IsBold(rootItem));
    // A root's item carries the project's name in bold, which sets it apart from ordinary
    // documents.
    EXPECT_EQ(m_tree->GetItemText(rootItem), project->GetName());
    EXPECT_FALSE(m_tree->IsBold(m_folder->GetTreeItem()));

    // Adding a subtree again makes no second item.
    const size_t count = m_tree->GetCount();
    InTree(project);
    // Called with the folder alone as well, since a partial update must find the existing items
    // just as the full one does.
    m_manager->AddTreeItems(m_folder, rootItem);
    EXPECT_EQ(m_tree->GetCount(), count);

    // Depth 1 opens only the given item; -1 opens every level.
    m_tree->CollapseAll();
    // The folder lies one level below the root's item, so a depth of 1 leaves it closed.
    m_manager->ExpandTreeItems(rootItem, 1);
    EXPECT_TRUE(m_tree->IsExpanded(rootItem));
    EXPECT_FALSE(m_tree->IsExpanded(m_folder->GetTreeItem()));
    m_manager->ExpandTreeItems(rootItem, -1);
    EXPECT_TRUE(m_tree->IsExpanded(m_folder->GetTreeItem()));

    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(16, 16));
    m_manager->AddIcon(wxT("second"), icon);
    m_folder->SetIconName(wxT("second"));
    m_manager->UpdateTreeItemIcon(m_folder);
    // The icon is found by name, and its index must be the image of both the normal and the
    // selected state, or the item would change its picture on selection.
    const int image = m_manager->FindIcon(wxT("second"));
    EXPECT_EQ(m_tree->GetItemImage(m_folder->GetTreeItem(), wxTreeItemIcon_Normal), image);
    EXPECT_EQ(m_tree->GetItemImage(m_folder->GetTreeItem(), wxTreeItemIcon_Selected), image);

    // A rebuilt tree holds the same items, in order, under new ids.
    m_manager->RebuildTree();
    EXPECT_EQ(m_manager->GetOpenProjects().GetGlobalRoot()->GetTitle(), wxT("Projects"));
    EXPECT_EQ(m_tree->GetCount(), count);
    // Asked for again through the document, because the id kept in rootItem belongs to the tree
    // before the rebuild.
    ASSERT_TRUE(root->GetTreeItem().IsOk());
    EXPECT_EQ(ItemTexts(m_tree, root->GetTreeItem()),
              (Names{wxT("folder"), wxT("leaf"), wxT("clip")}));
    EXPECT_EQ(ItemTexts(m_tree, m_folder->GetTreeItem()), (Names{wxT("a"), wxT("b")}));
    // The look of the items is set again too, not only their texts.
    EXPECT_TRUE(m_tree->IsBold(root->GetTreeItem()));
    EXPECT_TRUE(m_manager->CheckTreeItem(m_folder));
}

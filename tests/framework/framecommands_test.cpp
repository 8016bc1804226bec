// The framework's commands as the menus send them: command and update
// events sent to a main frame that the manager laid out, with projects,
// a project tree and views shown in the frame's client area.
#include "fwfixture.h"

#include "base/ui/messages.h"
#include "framework/clientarea.h"
#include "framework/commandids.h"
#include "framework/frame.h"
#include "framework/rootdocuments.h"
#include "framework/panes/tabctrl.h"
#include "framework/view.h"
#include "framework/viewcontainer.h"
#include "framework/workspace.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/aui/auibook.h>
#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/html/htmprint.h>
#include <wx/panel.h>
#include <wx/prntbase.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace fwtest;

namespace
{

// A view on a plain panel, with properties when asked, that can claim the
// update of the undo command as an editing view does.
class CommandView : public pmView
{
public:
    // The panel is made a child of the given parent, so wxWidgets deletes it with that parent.
    // SetViewWindow only records which window belongs to this view.
    bool CreateWindows(wxWindow* parent) override
    {
        SetViewWindow(new wxPanel(parent));
        return true;
    }
    bool DestroyWindows(wxWindow*) override
    {
        // The window may already have been taken down, so the pointer is tested first and then
        // cleared. A second call therefore finds null and destroys nothing.
        if (GetViewWindow())
            GetViewWindow()->Destroy();
        SetViewWindow(nullptr);
        return true;
    }
    bool HasProperties() override { return m_hasProperties; }
    bool ShowProperties(wxWindow* parent) override
    {
        // Each call adds an entry, so a test can check both how often the properties were asked
        // for and which window was passed as parent.
        m_propertyParents.push_back(parent);
        return true;
    }
    void ClaimUndo()
    {
        // The handler is bound to the view itself, so it can answer only when an update event sent
        // to the frame is routed through the current view. It does not call Skip, so the event
        // ends here and the framework's own answer for undo is not reached.
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, wxID_UNDO);
    }

    // Off at first, so a test can check the refused case before it sets this to true and checks
    // the granted one.
    bool m_hasProperties = false;
    std::vector<wxWindow*> m_propertyParents;

private:
    wxDECLARE_DYNAMIC_CLASS(CommandView);
};
// Registers the class with wxWidgets' run-time type information. Document templates name this view
// by wxCLASSINFO, and creating an object from that needs the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CommandView, pmView);

// ProcessWindowEvent handles the event before it returns, unlike a queued event, so the effects of
// a command can be checked on the very next line.
void Send(wxFrame* frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

// What the command's update says: "enabled" or "disabled", then " ticked"
// or " unticked" when it sets the tick; "untouched" when nothing answered.
std::string UpdateOf(wxFrame* frame, int id)
{
    // A fresh update event carries neither an enabled state nor a tick, so whatever is read from
    // it afterwards was set by a handler during this one call.
    wxUpdateUIEvent event(id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    // GetSetEnabled tells whether a handler called Enable at all, which keeps "disabled" apart
    // from "untouched". A handler that calls Enable(true) and Check(false) gives "enabled
    // unticked"; one that calls only Enable(false) gives "disabled".
    std::string state = !event.GetSetEnabled() ? "untouched"
                        : event.GetEnabled()   ? "enabled"
                                               : "disabled";
    if (event.GetSetChecked())
        state += event.GetChecked() ? " ticked" : " unticked";
    return state;
}

// Lists the direct children only, in their stored order, so comparing the result checks positions
// as well as which documents are there.
std::vector<wxString> Titles(const pmDocument* parent)
{
    std::vector<wxString> titles;
    for (const pmDocument* child : parent->GetChildren())
        titles.push_back(child->GetTitle());
    return titles;
}

}  // namespace

// The application's main frame: the top window, laid out by the manager
// with its workspace (and project tree) and client area. Not shown, so that
// no window of it takes the keyboard focus and the commands before the
// framework's table.
class FrameCommands : public FrameworkTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the lines below already use m_manager. The template
        // ties the type name "shown-note" to CommandView, which is how documents made by Note get
        // their view.
        FrameworkTest::SetUp();
        m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(NoteDocument),
                                                      wxCLASSINFO(CommandView), wxT("Shown"),
                                                      wxT("shown-note"), wxEmptyString, true));
        // Tree items show icon 0 when their own is not registered.
        wxIcon icon;
        // Only the size of this bitmap matters; its pixels are never set or looked at.
        icon.CopyFromBitmap(wxBitmap(16, 16));
        m_manager->AddIcon(wxT("toplevel"), icon);
        // Kept so that TearDown can put the application's top window back, because the frame made
        // here takes that role for the length of the test.
        m_previousTop = wxTheApp->GetTopWindow();
        m_frame = new pmFrame(nullptr, wxID_ANY, wxT("Main"), wxPoint(20, 20), wxSize(640, 480));
        m_frame->SetProjectManager(m_manager);
        wxTheApp->SetTopWindow(m_frame);
        // The frame needs its manager before it is laid out, and the project tree is read only
        // afterwards because the layout supplies it. A fatal failure here skips the test body, but
        // TearDown still runs, and by then m_frame has been set.
        ASSERT_TRUE(m_manager->GetLayout().CreateFrameLayout(m_frame, 0));
        m_tree = m_manager->GetOpenProjects().GetProjectTree();
        ASSERT_NE(m_tree, nullptr);
    }
    void TearDown() override
    {
        // The views are closed while the client area that holds them still exists. The AUI manager
        // is then uninitialised before the frame goes, because it has hooked its event handler
        // into the frame it manages.
        m_manager->CloseAllViews();
        m_manager->GetLayout().GetAuiManager().UnInit();
        // The panes go before the manager whose tree images they use.
        m_frame->DestroyChildren();
        // The application must not go on naming this frame as its top window once it is destroyed.
        // Destroy on a top-level window only schedules the deletion, so the old value is restored
        // first.
        wxTheApp->SetTopWindow(m_previousTop);
        m_frame->Destroy();
        FrameworkTest::TearDown();
    }

    // Asked from the frame's event handler on each call rather than cached, so the tests use the
    // same client area that the commands find.
    pmMultiDocumentContainerWindow* ClientArea()
    {
        return m_frame->GetFrameEventHandler().GetMultiDocumentClientArea();
    }
    pmDocument* CurrentDocument() { return m_frame->GetFrameEventHandler().GetCurrentDocument(); }
    // The member hides the free function of the same name, so the leading :: is needed here;
    // without it this would look for a member taking a frame. Tests use the free form to address
    // another frame.
    void Send(int id) { ::Send(m_frame, id); }
    std::string UpdateOf(int id) { return ::UpdateOf(m_frame, id); }

    // A note that the frame shows with a CommandView.
    NoteDocument* Note(pmDocument* parent, const wxString& title)
    {
        NoteDocument* note = AddNote(parent, title);
        // The type name must match the template added in SetUp, since that is what leads from the
        // document to a CommandView.
        note->SetTypeName(wxT("shown-note"));
        return note;
    }
    // Selects the document's item without the tree showing the document.
    void Select(pmDocument* document)
    {
        // The document needs a tree item already, so InTree has to come before Select. A failed
        // assertion leaves only this helper; the calling test carries on with the selection it
        // had.
        ASSERT_TRUE(document->GetTreeItem().IsOk());
        pmSelectTreeItemProgrammatically(m_tree, document->GetTreeItem());
    }
    bool Show(pmDocument* document)
    {
        return m_manager->ShowDocument(document, ClientArea(), false);
    }
    CommandView* ViewOf(pmDocument* document)
    {
        // Gives null both when the document has no view and when its view is of another class, so
        // callers assert on the result before using it.
        return dynamic_cast<CommandView*>(document->GetView());
    }
    void CloseQuietly(pmProject* project)
    {
        ScriptedAnswerer discard({}, wxNO);
        // With the modified flag cleared, the project has no unsaved changes to ask about when it
        // closes, so cleaning up does not depend on what the test did to it.
        project->SetModified(false);
        EXPECT_TRUE(project->Close());
    }

    pmFrame* m_frame = nullptr;
    wxWindow* m_previousTop = nullptr;
    wxTreeCtrl* m_tree = nullptr;
};

TEST_F(FrameCommands, ProjectCommandsNeedAProjectAndViewCommandsStayOffUnlessAViewClaimsThem)
{
    // Each row holds the expected update twice: first with no project open, then with a project
    // open and its note selected. Rows with equal columns, such as wxID_NEW or wxID_UNDO, check
    // that opening a project makes no difference to the command.
    struct Case
    {
        int id;
        const char* withoutProject;
        const char* withProject;
    };
    const Case cases[] = {
        {wxID_CLOSE, "disabled", "enabled"},
        {pmID_CLOSE_ALL_PROJECTS, "disabled", "enabled"},
        {wxID_SAVE, "disabled", "enabled"},
        {wxID_SAVEAS, "disabled", "enabled"},
        {wxID_NEW, "enabled", "enabled"},
        {wxID_OPEN, "enabled", "enabled"},
        {pmID_OPEN_PROJECT_KEEP_OTHERS, "enabled", "enabled"},
        {pmID_RESERVED_SELECTION_COMMAND1, "disabled", "disabled"},
        {pmID_RESERVED_SELECTION_COMMAND2, "disabled", "disabled"},
        {pmID_CHECK_ORPHAN_FILES, "disabled", "enabled"},
        {wxID_PRINT, "disabled", "enabled"},
        {wxID_PREVIEW, "disabled", "enabled"},
        {wxID_PRINT_SETUP, "enabled", "enabled"},
        {wxID_UNDO, "disabled", "disabled"},
        {wxID_REDO, "disabled", "disabled"},
        {wxID_FIND, "disabled", "disabled"},
        {pmID_DISABLED_COMMAND, "disabled", "disabled"},
    };
    // This pass has to come before MakeProject, because it checks the state in which no project is
    // open. The id is added to the message so that a failure names its row.
    for (const Case& c : cases)
        EXPECT_EQ(UpdateOf(c.id), c.withoutProject) << c.id;

    pmProject* project = MakeProject();
    NoteDocument* note = Note(project->GetRootDocument(), wxT("note"));
    InTree(project);
    Select(note);
    for (const Case& c : cases)
        EXPECT_EQ(UpdateOf(c.id), c.withProject) << c.id;

    // The current view answers before the framework's table.
    ASSERT_TRUE(Show(note));
    ASSERT_NE(ViewOf(note), nullptr);
    // Only undo is claimed, so redo serves as the control: it stays "disabled" with the same view
    // shown, which proves that showing a view does not by itself enable the editing commands.
    ViewOf(note)->ClaimUndo();
    EXPECT_EQ(UpdateOf(wxID_UNDO), "enabled");
    EXPECT_EQ(UpdateOf(wxID_REDO), "disabled");
}

TEST_F(FrameCommands, TheOrphanCommandOffersTheFilesNothingUses)
{
    pmProject* project = MakeProject(wxT("tidy.fwp"));
    InTree(project);
    Select(project->GetRootDocument());
    // The file is written straight into the project's directory without any document referring to
    // it, which is what makes it an orphan.
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("stray.txt")), "left"));
    // Cancelling is the one scripted answer, so the command must ask exactly once and then leave
    // the file alone. The last check reads the content back to prove it.
    ScriptedAnswerer answers({wxCANCEL});
    Send(pmID_CHECK_ORPHAN_FILES);
    ASSERT_EQ(answers.Asked().size(), 1u);
    // The message names the project without its extension: tidy.fwp appears as "tidy". The project
    // file itself lies in the same directory and must not be listed, which the search for its full
    // name checks.
    EXPECT_TRUE(answers.Asked()[0].message.StartsWith(wxT("Orphan files were found in project tidy:"))) << answers.Asked()[0].message;
    EXPECT_NE(answers.Asked()[0].message.find(wxT("stray.txt ")), wxString::npos);
    EXPECT_EQ(answers.Asked()[0].message.find(wxT("tidy.fwp")), wxString::npos);
    EXPECT_EQ(ReadBytes(m_dir.File(wxT("stray.txt"))), "left");
}

TEST_F(FrameCommands, DeleteAndCutAskFirstAndRemoveTheShownDocumentOnlyOnYes)
{
    struct Case
    {
        int id;
        int answer;
    };
    // Both commands run with both answers. No must leave everything as it was for either command,
    // and Yes removes the document for both; only the clipboard then tells cut and delete apart.
    for (const Case& c : {Case{pmID_DELETE_DOCUMENT, wxNO}, Case{pmID_DELETE_DOCUMENT, wxYES},
                          Case{wxID_CUT, wxNO}, Case{wxID_CUT, wxYES}})
    {
        SCOPED_TRACE(testing::Message() << c.id << " answered " << c.answer);
        // The id and the answer go into the file name, so each round works on a project file of
        // its own and nothing from an earlier round is reopened.
        pmProject* project = MakeProject(wxString::Format(wxT("ask%d-%d.fwp"), c.id, c.answer));
        pmDocument* root = project->GetRootDocument();
        NoteDocument* note = Note(root, wxT("doomed"));
        // A second child that no command is aimed at, so the check of the titles shows that just
        // the shown document was removed and not its neighbours.
        Note(root, wxT("kept"));
        InTree(project);
        ASSERT_TRUE(Show(note));
        ScriptedAnswerer answers({c.answer});

        Send(c.id);

        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("Are you sure you wish to delete doomed?"));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Delete Document"));
        EXPECT_EQ(answers.Asked()[0].style, wxYES_NO | wxICON_EXCLAMATION);
        // For Yes the root is left with "kept" alone; for No it still has "doomed" and "kept" in
        // that order. From here on note is only compared as an address, because after a confirmed
        // deletion there may be no object behind it.
        const bool gone = c.answer == wxYES;
        const std::vector<wxString> left =
            gone ? std::vector<wxString>{wxT("kept")}
                 : std::vector<wxString>{wxT("doomed"), wxT("kept")};
        EXPECT_EQ(Titles(root), left);
        // The view went with the document (the tree may show another).
        EXPECT_EQ(CurrentDocument() == note, !gone);
        // A cut document waits on the clipboard; a deleted one is gone.
        EXPECT_EQ(m_manager->GetDocumentOperations().GetClipboardDocument() == note, gone && c.id == wxID_CUT);
        // In the confirmed cut the clipboard holds the note itself, so it is emptied before the
        // project closes and before the next round checks the clipboard again.
        m_manager->ClearClipboard();
        CloseQuietly(project);
    }
}

TEST_F(FrameCommands, PasteGoesUnderADocumentThatTakesChildrenElseBeforeIt)
{
    pmProject* project = MakeProject();
    pmDocument* root = project->GetRootDocument();
    NoteDocument* folder = Note(root, wxT("folder"));
    LeafNote* leaf = AddLeaf(root, wxT("leaf"));
    LeafNote* clip = AddLeaf(root, wxT("clip"));
    // The text is set before copying, so the pasted documents can be checked for their content and
    // not only for their title.
    clip->m_text = wxT("clip text");
    InTree(project);
    Select(folder);
    EXPECT_EQ(UpdateOf(wxID_PASTE), "disabled");   // nothing to paste yet

    // Copy takes the shown document.
    m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(LeafNote), wxCLASSINFO(CommandView),
                                                  wxT("Leaf"), wxT("leaf-note"), wxEmptyString,
                                                  true));
    // The leaf can be shown only because a template for its class was added just above. Copy acts
    // on the document in the client area, while its update, checked next, looks at the tree's
    // selection.
    ASSERT_TRUE(Show(clip));
    EXPECT_EQ(UpdateOf(wxID_COPY), "enabled");   // the selected folder may be copied
    Send(wxID_COPY);
    pmDocument* clipboard = m_manager->GetDocumentOperations().GetClipboardDocument();
    ASSERT_NE(clipboard, nullptr);
    // Copying puts a separate document on the clipboard, whereas cutting puts the original there.
    // Later changes to clip therefore do not reach what is pasted.
    EXPECT_NE(clipboard, clip);
    EXPECT_EQ(clipboard->GetTitle(), wxT("clip"));

    Select(folder);
    EXPECT_EQ(UpdateOf(wxID_PASTE), "enabled");
    Send(wxID_PASTE);
    Send(wxID_PASTE);
    // The folder takes children, so both pastes land inside it. Two equal titles are expected:
    // pasting neither renames the copy nor replaces an earlier one.
    ASSERT_EQ(Titles(folder), (std::vector<wxString>{wxT("clip"), wxT("clip")}));
    pmDocument* first = folder->GetChildren()[0];
    pmDocument* second = folder->GetChildren()[1];
    EXPECT_NE(first, second);
    // Each paste has to make a new document, distinct from the clipboard's and from the original.
    // The class is asserted before the static_cast, which does no check of its own.
    for (pmDocument* copy : {first, second})
    {
        EXPECT_NE(copy, clipboard);
        EXPECT_NE(copy, clip);
        ASSERT_TRUE(copy->IsKindOf(wxCLASSINFO(LeafNote)));
        EXPECT_EQ(static_cast<LeafNote*>(copy)->m_text, wxT("clip text"));
    }
    // The clipboard still holds the same document after two pastes, which is what lets the third
    // one below work without copying again.
    EXPECT_EQ(m_manager->GetDocumentOperations().GetClipboardDocument(), clipboard);

    Select(leaf);
    EXPECT_EQ(UpdateOf(wxID_PASTE), "enabled");
    Send(wxID_PASTE);
    // A leaf takes no children, so the copy goes in front of it in the same parent: folder, leaf,
    // clip becomes folder, clip, leaf, clip. The earlier pastes are not seen here because they are
    // inside the folder.
    EXPECT_EQ(Titles(root),
              (std::vector<wxString>{wxT("folder"), wxT("clip"), wxT("leaf"), wxT("clip")}));
    EXPECT_TRUE(leaf->GetChildren().empty());

    m_manager->ClearClipboard();
    EXPECT_EQ(UpdateOf(wxID_PASTE), "disabled");
}

TEST_F(FrameCommands, UpdatesOfTheShownDocumentFollowItsState)
{
    pmProject* project = MakeProject();
    pmDocument* root = project->GetRootDocument();
    NoteDocument* note = Note(root, wxT("note"));
    InTree(project);
    // The project's root is shown by the same kind of view as the notes.
    root->SetTypeName(wxT("shown-note"));

    // The lock and title mode are always applied to the note, even when the root is the document
    // shown. The last row therefore also puts the note back to unlocked with mode 0.
    struct Case
    {
        const char* name;
        pmDocument* shown;
        bool locked;
        int titleMode;
        const char* deleteState;
        const char* editTitleState;
    };
    // A lock turns off both commands, while title mode 1 turns off only the editing of the title.
    // Mode 2 leaves it on, so the test is for the value 1 and not for any mode other than 0. The
    // root can be neither deleted nor retitled, although nothing is locked.
    const Case cases[] = {
        {"plain", note, false, 0, "enabled", "enabled"},
        {"locked", note, true, 0, "disabled", "disabled"},
        {"fixed title", note, false, 1, "enabled", "disabled"},
        {"other title mode", note, false, 2, "enabled", "enabled"},
        {"project root", root, false, 0, "disabled", "disabled"},
    };
    for (const Case& c : cases)
    {
        note->SetLocked(c.locked);
        note->SetTitleMode(c.titleMode);
        ASSERT_TRUE(Show(c.shown)) << c.name;
        EXPECT_EQ(CurrentDocument(), c.shown) << c.name;
        EXPECT_EQ(UpdateOf(pmID_DELETE_DOCUMENT), c.deleteState) << c.name;
        EXPECT_EQ(UpdateOf(pmID_EDIT_TITLE), c.editTitleState) << c.name;
    }
    note->SetLocked(false);

    // Without a shown document, neither.
    m_manager->CloseAllViews();
    EXPECT_EQ(CurrentDocument(), nullptr);
    EXPECT_EQ(UpdateOf(pmID_DELETE_DOCUMENT), "disabled");
    EXPECT_EQ(UpdateOf(pmID_EDIT_TITLE), "disabled");
}

TEST_F(FrameCommands, TheModeCommandMovesTheShownDocumentAndCloseDocumentNeedsItsOwnPage)
{
    pmProject* project = MakeProject();
    NoteDocument* note = Note(project->GetRootDocument(), wxT("note"));
    InTree(project);
    pmMultiDocumentContainerWindow* area = ClientArea();
    // Single mode is set explicitly, so that the first switch in the loop goes to multi-document
    // mode whatever the manager started with.
    m_manager->SetMultiDocumentMode(false);
    ASSERT_FALSE(area->GetMultiDocumentMode());
    ASSERT_TRUE(Show(note));
    // The slot is cast to wxWindow so that both sides of the comparison have the same pointer
    // type. The check means that the view sits in the shared slot and not in a page.
    EXPECT_EQ(note->GetView()->GetContainer(), static_cast<wxWindow*>(area->GetSingleSlot()));
    EXPECT_EQ(UpdateOf(pmID_MULTI_DOCUMENT_MODE), "enabled unticked");
    EXPECT_EQ(UpdateOf(pmID_CLOSE_DOCUMENT), "disabled");

    // Each switch closes the note's view and shows it again where the new
    // mode puts it: a page of its own, or the single slot.
    for (bool multi : {true, false, true})
    {
        SCOPED_TRACE(multi);
        Send(pmID_MULTI_DOCUMENT_MODE);
        // The mode is kept both by the manager and by the client area, and the command has to
        // change the two together, so both are read after each switch.
        EXPECT_EQ(m_manager->GetViews().GetMultiDocumentMode(), multi);
        EXPECT_EQ(area->GetMultiDocumentMode(), multi);
        ASSERT_NE(note->GetView(), nullptr);
        EXPECT_EQ(note->GetView()->GetContainer() == static_cast<wxWindow*>(area->GetSingleSlot()),
                  !multi);
        // The count covers the pages only. The single slot is not included, so a note shown there
        // gives 0 and a note on its own page gives 1.
        EXPECT_EQ(area->GetSlotCount(), multi ? 1 : 0);
        EXPECT_EQ(CurrentDocument(), note);
        EXPECT_EQ(UpdateOf(pmID_MULTI_DOCUMENT_MODE),
                  multi ? "enabled ticked" : "enabled unticked");
        EXPECT_EQ(UpdateOf(pmID_CLOSE_DOCUMENT), multi ? "enabled" : "disabled");
    }

    // The loop's last value was true, so the note has a page of its own here and the command is
    // enabled. Closing removes both the view and the page.
    Send(pmID_CLOSE_DOCUMENT);
    EXPECT_EQ(note->GetView(), nullptr);
    EXPECT_EQ(area->GetSlotCount(), 0);

    // The loop left multi-document mode on, yet closing is still refused for the global root, so
    // the mode alone does not decide this update.
    ASSERT_TRUE(Show(m_manager->GetOpenProjects().GetGlobalRoot()));
    EXPECT_EQ(CurrentDocument(), m_manager->GetOpenProjects().GetGlobalRoot());
    EXPECT_EQ(UpdateOf(pmID_CLOSE_DOCUMENT), "disabled");
}

TEST_F(FrameCommands, DockingFollowsCanUndockAndCloseProjectInAnUndockedFrameClosesItsProject)
{
    pmProject* kept = MakeProject(wxT("kept.fwp"));
    NoteDocument* other = Note(kept->GetRootDocument(), wxT("other"));
    pmProject* closed = MakeProject(wxT("closed.fwp"));
    NoteDocument* note = Note(closed->GetRootDocument(), wxT("note"));
    InTree(kept);
    InTree(closed);
    // The selection is put in the project that should stay open, while the note to be undocked
    // belongs to the other one. If closing from the undocked frame went by the selection, the
    // wrong project would close and the later check would show it.
    Select(other);
    // Both flags are cleared because the projects are closed through the real commands below, and
    // the test ends by checking that no question was asked.
    kept->SetModified(false);
    closed->SetModified(false);

    m_manager->SetMultiDocumentMode(false);
    ASSERT_TRUE(Show(note));
    EXPECT_EQ(UpdateOf(pmID_DOCK_WINDOW), "disabled");
    // Switching the mode shows the note again in a page of its own, and that is what makes
    // undocking possible; in the single slot the same command was disabled.
    m_manager->SetMultiDocumentMode(true);
    ASSERT_EQ(CurrentDocument(), note);
    EXPECT_EQ(UpdateOf(pmID_DOCK_WINDOW), "enabled");

    Send(pmID_DOCK_WINDOW);
    ASSERT_NE(note->GetView(), nullptr);
    EXPECT_FALSE(note->GetView()->IsDocked());
    // The cast gives null if the view is not in a pmFrame. The undocked window has to be one,
    // because commands are sent to it below just as to the main frame.
    pmFrame* undocked = wxDynamicCast(note->GetView()->GetUndockedFrame(), pmFrame);
    ASSERT_NE(undocked, nullptr);
    EXPECT_NE(undocked, m_frame);
    EXPECT_EQ(UpdateOf(pmID_DOCK_WINDOW), "disabled");   // the main frame shows nothing
    // The same command answers differently in each frame: the main one has nothing left to undock,
    // while the undocked one offers to bring its view back.
    EXPECT_EQ(::UpdateOf(undocked, pmID_DOCK_WINDOW), "enabled");

    ::Send(undocked, pmID_DOCK_WINDOW);
    ASSERT_NE(note->GetView(), nullptr);
    EXPECT_TRUE(note->GetView()->IsDocked());
    EXPECT_EQ(CurrentDocument(), note);

    Send(pmID_DOCK_WINDOW);
    ASSERT_NE(note->GetView(), nullptr);
    // Undocking again may give another frame, so it is looked up afresh and the pointer from the
    // first time is not used again.
    undocked = wxDynamicCast(note->GetView()->GetUndockedFrame(), pmFrame);
    ASSERT_NE(undocked, nullptr);
    // Stays in scope until the end of the test, so its record covers both closes below, the one
    // sent to the undocked frame and the one sent to the main frame.
    ScriptedAnswerer answers({}, wxNO);
    ::Send(undocked, wxID_CLOSE);
    // Only the project of the document in the undocked frame is gone. The other is still open and
    // is closed by the next command, sent to the main frame.
    EXPECT_EQ(m_manager->GetOpenProjects().GetProjects(), pmProjectList{kept});

    // In the main frame the current project is closed.
    Send(wxID_CLOSE);
    EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
    EXPECT_TRUE(answers.Asked().empty());
}

TEST_F(FrameCommands, DocumentPropertiesAreThoseOfTheSelectionsView)
{
    pmProject* project = MakeProject();
    NoteDocument* note = Note(project->GetRootDocument(), wxT("note"));
    InTree(project);
    Select(note);
    EXPECT_EQ(UpdateOf(pmID_DOCUMENT_PROPERTIES), "disabled");   // no view
    ASSERT_TRUE(Show(note));
    CommandView* view = ViewOf(note);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UpdateOf(pmID_DOCUMENT_PROPERTIES), "disabled");
    Send(pmID_DOCUMENT_PROPERTIES);
    // The command is sent although its update says "disabled". It must check for itself that the
    // view has properties, since a command event does not go through the update first.
    EXPECT_TRUE(view->m_propertyParents.empty());

    view->m_hasProperties = true;
    EXPECT_EQ(UpdateOf(pmID_DOCUMENT_PROPERTIES), "enabled");
    Send(pmID_DOCUMENT_PROPERTIES);
    // Comparing with a list of one frame checks two things: the earlier refused command added
    // nothing, and the view was given the main frame as parent for its window.
    EXPECT_EQ(view->m_propertyParents, std::vector<wxWindow*>{m_frame});
}

TEST_F(FrameCommands, ExitClosesTheTopWindowAndCloseWindowTheFrameItCameTo)
{
    pmFrame* other = new pmFrame(nullptr, wxID_ANY, wxT("Other"));
    other->SetProjectManager(m_manager);
    // The handlers hold this vector by reference, so no close event may reach the frames once the
    // test body has ended. This test destroys the other frame itself, and TearDown destroys the
    // main one rather than closing it.
    std::vector<std::string> closes;
    for (pmFrame* frame : {m_frame, other})
    {
        const std::string name = frame == m_frame ? "main" : "other";
        // Recorded instead of closing, so that both frames stay.
        frame->Bind(wxEVT_CLOSE_WINDOW, [&closes, name](wxCloseEvent& event) {
            // A handler that does not call Skip ends the processing, so the frame's own close
            // handling is not run. CanVeto is false for a forced close, which gives entries such
            // as "main forced".
            closes.push_back(name + (event.CanVeto() ? "" : " forced"));
        });
    }
    // The two ids come from different enumerations, so both are converted to int; a braced list
    // needs one common type to be looped over.
    for (int id : {int(wxID_EXIT), int(pmID_CLOSE_WINDOW)})
        EXPECT_EQ(::UpdateOf(other, id), "enabled") << id;

    ::Send(other, wxID_EXIT);
    ::Send(other, pmID_CLOSE_WINDOW);
    Send(pmID_CLOSE_WINDOW);
    // The first entry is the one to note: exit was sent to the other frame but closed the main
    // one, because it goes to the application's top window. The two close-window commands each
    // closed the frame that received them.
    EXPECT_EQ(closes, (std::vector<std::string>{"main forced", "other forced", "main forced"}));
    // Its close events are only recorded, so the frame has to be destroyed directly.
    other->Destroy();
}

TEST_F(FrameCommands, NotebookTabsMayBeDraggedButNeverCloseThemselves)
{
    // A notebook event starts out allowed, so finding it refused afterwards proves that a handler
    // vetoed it.
    wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, pmID_DOCUMENT_NOTEBOOK);
    m_frame->ProcessWindowEvent(close);
    EXPECT_FALSE(close.IsAllowed());

    wxAuiNotebookEvent drag(wxEVT_AUINOTEBOOK_ALLOW_DND, pmID_DOCUMENT_NOTEBOOK);
    // Vetoed by hand first, because the event would otherwise be allowed from the start and the
    // check below would pass even if no handler ran.
    drag.Veto();
    m_frame->ProcessWindowEvent(drag);
    EXPECT_TRUE(drag.IsAllowed());
}

namespace
{

// Records the operations the commands forward to, with the window they
// pass; every test it is asked answers as told.
class ForwardingManager : public pmProjectManager
{
public:
    // One recorded operation. Where a flag matters it is written into the name, as in
    // "CloseAllProjects(true)", so that comparing names also checks the arguments; the window is
    // null for operations that take none.
    struct Call
    {
        std::string name;
        wxWindow* window;
    };

    bool ChooseAndCreateProject() override { return Record("ChooseAndCreateProject"); }
    pmProject* ChooseAndOpenProject(bool closeOthers) override
    {
        Record(closeOthers ? "ChooseAndOpenProject(true)" : "ChooseAndOpenProject(false)");
        return nullptr;
    }
    pmProject* OpenProject(const wxString& filename, bool closeOthers) override
    {
        // Only the last part of the path is recorded, because the directory comes from the fixture
        // and differs from what a fixed expected text could hold.
        Record("OpenProject(" + wxFileName(filename).GetFullName().ToStdString() +
               (closeOthers ? ", true)" : ", false)"));
        return nullptr;
    }
    bool CloseCurrentProject() override { return Record("CloseCurrentProject"); }
    bool CloseAllProjects(bool flag) override
    {
        return Record(flag ? "CloseAllProjects(true)" : "CloseAllProjects(false)");
    }
    bool SaveAllProjects(bool withoutQuestions) override
    {
        return Record(withoutQuestions ? "SaveAllProjects(true)" : "SaveAllProjects(false)");
    }
    bool SaveCurrentProjectAs() override { return Record("SaveCurrentProjectAs"); }
    bool ExploreProjectFolder() override { return Record("ExploreProjectFolder"); }
    bool ShowProjectProperties(wxWindow* parent) override
    {
        return Record("ShowProjectProperties", parent);
    }
    bool Print() override { return Record("Print"); }
    bool PrintPreview() override { return Record("PrintPreview"); }
    bool PageSetup() override { return Record("PageSetup"); }
    pmDocument* ChooseNewDocumentKind(wxWindow* parent, const wxString&) override
    {
        Record("ChooseNewDocumentKind", parent);
        return nullptr;
    }
    bool ShowPreviousDocument(wxWindow* area) override
    {
        return Record("ShowPreviousDocument", area);
    }
    bool ShowNextDocument(wxWindow* area) override { return Record("ShowNextDocument", area); }
    bool EditTitleInClientArea(wxWindow* area) override
    {
        return Record("EditTitleInClientArea", area);
    }
    pmDocument* PasteNewDocument(wxWindow* area) override
    {
        Record("PasteNewDocument", area);
        return nullptr;
    }
    bool ImportIntoSelection(wxWindow* parent) override
    {
        return Record("ImportIntoSelection", parent);
    }
    bool PasteBeforeSelection() override { return Record("PasteBeforeSelection"); }
    bool PasteAfterSelection() override { return Record("PasteAfterSelection"); }
    bool PasteAsChildOfSelection() override { return Record("PasteAsChildOfSelection"); }
    bool ReservedSelectionCommand1() override { return Record("ReservedSelectionCommand1"); }
    bool ReservedSelectionCommand2() override { return Record("ReservedSelectionCommand2"); }
    bool CutSelection() override { return Record("CutSelection"); }
    bool CopySelection() override { return Record("CopySelection"); }
    bool DeleteSelection() override { return Record("DeleteSelection"); }
    bool RenameSelection() override { return Record("RenameSelection"); }
    bool SortSelection() override { return Record("SortSelection"); }
    bool GoToFirstSearchResult() override { return Record("GoToFirstSearchResult"); }
    bool GoToLastSearchResult() override { return Record("GoToLastSearchResult"); }
    bool GoToNextSearchResult() override { return Record("GoToNextSearchResult"); }
    bool GoToPreviousSearchResult() override { return Record("GoToPreviousSearchResult"); }

    // All the tests below share this one answer, so a command whose update follows its manager's
    // test changes state when the flag is flipped.
    bool CanExploreProjectFolder() override { return answer; }
    bool CanShowProjectProperties() override { return answer; }
    bool CanPrint() override { return answer; }
    bool CanCreateDocument() override { return answer; }
    bool CanPasteNewDocument() override { return answer; }
    bool CanImportIntoSelection() override { return answer; }
    bool CanPasteBeforeSelection() override { return answer; }
    bool CanPasteAfterSelection() override { return answer; }
    bool CanPasteAsChildOfSelection() override { return answer; }
    bool CanReservedSelectionCommand1() override { return answer; }
    bool CanReservedSelectionCommand2() override { return answer; }
    bool CanCutSelection() override { return answer; }
    bool CanCopySelection() override { return answer; }
    bool CanDeleteSelection() override { return answer; }
    bool CanRenameSelection() override { return answer; }
    bool CanSortSelection() override { return answer; }
    bool HasCurrentProject() override { return answer; }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.name);
        return names;
    }

    bool answer = true;
    std::vector<Call> calls;

private:
    // Always returns false, so to the command every operation seems to have done nothing, and no
    // real project, dialog or printer is needed. The operations that return a pointer record the
    // call and give null instead.
    bool Record(const std::string& name, wxWindow* window = nullptr)
    {
        calls.push_back({name, window});
        return false;
    }
};

}  // namespace

class ForwardedCommands : public FrameCommands
{
protected:
    pmProjectManager* NewManager() override { return new ForwardingManager; }
    // The static_cast does no check of its own; it relies on the fixture having made its manager
    // through NewManager above.
    ForwardingManager* Manager() { return static_cast<ForwardingManager*>(m_manager); }
};

TEST_F(ForwardedCommands, EachCommandCallsItsManagerOperationAndItsUpdateAsksItsTest)
{
    // The history lists the latest first: the second entry is the first file.
    m_manager->AddToFileHistory(m_dir.File(wxT("first.fwp")));
    // Adding second.fwp pushes first.fwp down to the second place, so wxID_FILE2 has to open
    // first.fwp. Using the second entry shows that the position in the list is honoured.
    m_manager->AddToFileHistory(m_dir.File(wxT("second.fwp")));

    enum Passes
    {
        NOTHING,
        FRAME,
        CLIENT_AREA
    };
    enum Update
    {
        ALWAYS,   // enabled whatever the manager answers
        ANSWER,   // enabled as the manager's test answers
        OTHER     // decided by other state, tested on its own
    };
    // One row per command: the manager operation it must call, the window it must hand over, and
    // what decides its update.
    struct Forward
    {
        int id;
        const char* call;   // null: the command only consumes the event
        Passes passes;
        Update update;
    };
    const Forward forwards[] = {
        {wxID_NEW, "ChooseAndCreateProject", NOTHING, ALWAYS},
        {wxID_OPEN, "ChooseAndOpenProject(true)", NOTHING, ALWAYS},
        {pmID_OPEN_PROJECT_KEEP_OTHERS, "ChooseAndOpenProject(false)", NOTHING, ALWAYS},
        {wxID_CLOSE, "CloseCurrentProject", NOTHING, OTHER},
        {pmID_CLOSE_ALL_PROJECTS, "CloseAllProjects(true)", NOTHING, OTHER},
        {wxID_SAVE, "SaveAllProjects(true)", NOTHING, OTHER},
        {wxID_SAVEAS, "SaveCurrentProjectAs", NOTHING, OTHER},
        {wxID_FILE2, "OpenProject(first.fwp, true)", NOTHING, OTHER},
        {pmID_EXPLORE_PROJECT_FOLDER, "ExploreProjectFolder", NOTHING, ANSWER},
        {pmID_PROJECT_PROPERTIES, "ShowProjectProperties", FRAME, ANSWER},
        {wxID_PRINT, "Print", NOTHING, ANSWER},
        {wxID_PREVIEW, "PrintPreview", NOTHING, ANSWER},
        {wxID_PRINT_SETUP, "PageSetup", NOTHING, ALWAYS},
        {pmID_NEW_DOCUMENT, "ChooseNewDocumentKind", FRAME, ANSWER},
        {pmID_PREVIOUS_DOCUMENT, "ShowPreviousDocument", CLIENT_AREA, OTHER},
        {pmID_NEXT_DOCUMENT, "ShowNextDocument", CLIENT_AREA, OTHER},
        {pmID_EDIT_TITLE, "EditTitleInClientArea", CLIENT_AREA, OTHER},
        {pmID_PASTE_NEW_DOCUMENT, "PasteNewDocument", CLIENT_AREA, ANSWER},
        {pmID_IMPORT, "ImportIntoSelection", FRAME, ANSWER},
        {pmID_PASTE_BEFORE, "PasteBeforeSelection", NOTHING, ANSWER},
        {pmID_PASTE_AFTER, "PasteAfterSelection", NOTHING, ANSWER},
        {pmID_PASTE_AS_CHILD, "PasteAsChildOfSelection", NOTHING, ANSWER},
        {pmID_RESERVED_SELECTION_COMMAND1, "ReservedSelectionCommand1", NOTHING, ANSWER},
        {pmID_RESERVED_SELECTION_COMMAND2, "ReservedSelectionCommand2", NOTHING, ANSWER},
        {pmID_CUT_SELECTION, "CutSelection", NOTHING, ANSWER},
        {pmID_COPY_SELECTION, "CopySelection", NOTHING, ANSWER},
        {pmID_DELETE_SELECTION, "DeleteSelection", NOTHING, ANSWER},
        {pmID_RENAME_SELECTION, "RenameSelection", NOTHING, ANSWER},
        {pmID_SORT_SELECTION, "SortSelection", NOTHING, ANSWER},
        {pmID_SEARCH, nullptr, NOTHING, ANSWER},
        {pmID_FIRST_SEARCH_RESULT, "GoToFirstSearchResult", NOTHING, OTHER},
        {pmID_LAST_SEARCH_RESULT, "GoToLastSearchResult", NOTHING, OTHER},
        {pmID_PREVIOUS_SEARCH_RESULT, "GoToPreviousSearchResult", NOTHING, OTHER},
        {pmID_NEXT_SEARCH_RESULT, "GoToNextSearchResult", NOTHING, OTHER},
    };
    for (const Forward& f : forwards)
    {
        SCOPED_TRACE(f.id);
        // The answer is set back to true for each row because the update checks of the row before
        // changed it, and a command may ask its test before it forwards. Clearing the calls also
        // drops anything recorded while the frame was being set up.
        Manager()->answer = true;
        Manager()->calls.clear();
        Send(f.id);
        const std::vector<std::string> expected =
            f.call ? std::vector<std::string>{f.call} : std::vector<std::string>{};
        // Comparing the whole list catches extra calls as well as a missing one. The assertion is
        // fatal because calls[0] is read below and needs an entry.
        ASSERT_EQ(Manager()->Names(), expected);
        if (f.call)
        {
            // Every branch is brought to wxWindow so that the conditional has one type. NOTHING
            // expects null, which is what Record stores when no window is given.
            wxWindow* window = f.passes == FRAME         ? static_cast<wxWindow*>(m_frame)
                               : f.passes == CLIENT_AREA ? static_cast<wxWindow*>(ClientArea())
                                                         : nullptr;
            EXPECT_EQ(Manager()->calls[0].window, window);
        }
        if (f.update == OTHER)
            continue;
        for (bool answer : {false, true})
        {
            Manager()->answer = answer;
            // The || binds more tightly than the conditional, so this reads as (ALWAYS or answer)
            // ? enabled : disabled. An ANSWER row expects "disabled" and then "enabled"; an ALWAYS
            // row expects "enabled" both times.
            EXPECT_EQ(UpdateOf(f.id), f.update == ALWAYS || answer ? "enabled" : "disabled")
                << answer;
        }
    }

    // Import asks its test first.
    Manager()->answer = false;
    // The calls of the last row are dropped, so an empty list proves that import was refused by
    // its test and never reached ImportIntoSelection.
    Manager()->calls.clear();
    Send(pmID_IMPORT);
    EXPECT_TRUE(Manager()->calls.empty());
}

namespace
{
// A note whose page says its title.
class BodyNote : public NoteDocument
{
public:
    bool WriteHTMLBody(wxTextOutputStream& stream, bool) override
    {
        // The brackets mark where each body begins and ends, so the order and number of bodies can
        // be read from the page: a note titled beta writes [beta].
        stream << wxT("[") << GetTitle() << wxT("]");
        return true;
    }
};

// Closed as the user closes them: the frame's close handler gives back
// what it took when it opened (the disabler of the other windows) before
// it destroys the frame.
void ClosePreviews()
{
    // Destroying a top-level window only schedules its deletion, so the list is not changed while
    // it is being walked. The idle processing afterwards carries out the deletions, and the
    // previews are really gone when this returns.
    for (wxWindow* window : wxTopLevelWindows)
        if (wxDynamicCast(window, wxPreviewFrame))
            window->Close(true);
    wxTheApp->ProcessIdle();
}
}  // namespace

TEST_F(FrameCommands, PrintingNeedsAPrintableSelectionAndAPrinter)
{
    // Nothing selected, an empty project, a project with a note, the note:
    // only what holds documents prints.
    EXPECT_EQ(UpdateOf(wxID_PRINT), "disabled");
    pmProject* project = MakeProject(wxT("print.fwp"));
    InTree(project);
    Select(project->GetRootDocument());
    EXPECT_EQ(UpdateOf(wxID_PRINT), "disabled");
    EXPECT_EQ(UpdateOf(wxID_PREVIEW), "disabled");
    // The project is the same one that could not be printed a moment ago. Adding one note and
    // selecting the root again is all that turns the update to "enabled".
    NoteDocument* note = Note(project->GetRootDocument(), wxT("note"));
    InTree(project);
    Select(project->GetRootDocument());
    EXPECT_EQ(UpdateOf(wxID_PRINT), "enabled");
    Select(note);
    EXPECT_EQ(UpdateOf(wxID_PREVIEW), "enabled");

    // Without a printer the user is told, and nothing is written.
    Select(note);
    // Both commands fail with the same message but under different captions. A new answerer is
    // made in each round, so the count of one question holds for that command alone.
    for (int id : {wxID_PRINT_SETUP, wxID_PREVIEW})
    {
        ScriptedAnswerer answers;
        Send(id);
        ASSERT_EQ(answers.Asked().size(), 1u) << id;
        EXPECT_EQ(answers.Asked()[0].message, wxT("No print controller found, unable to continue."));
        EXPECT_EQ(answers.Asked()[0].caption, id == wxID_PRINT_SETUP ? wxT("Page Setup") : wxT("Printing Problem"));
    }
    // Preview writes its page to a temporary file, so an empty list shows that the missing printer
    // was noticed before that was done.
    EXPECT_TRUE(m_manager->GetTemporaryFiles().empty());
}

TEST_F(FrameCommands, APreviewTakesThePlaceOfTheLastOneAndNumbersChooseTheBodies)
{
    pmProject* project = MakeProject(wxT("preview.fwp"));
    pmDocument* root = project->GetRootDocument();
    std::vector<pmDocument*> notes;
    for (const wxChar* title : {wxT("alpha"), wxT("beta"), wxT("gamma")})
    {
        auto* note = new BodyNote;
        note->SetTitle(title);
        note->SetProject(project);
        root->AddChild(note);
        notes.push_back(note);
    }
    // The numbers have to be given out after the last note is added and before GetNumber is used
    // to pick one of them below.
    project->RenumberDocuments();
    InTree(project);
    Select(root);

    // With the numbers of one document only its body is written, though
    // every document is visited.
    wxStringOutputStream text;
    {
        wxTextOutputStream stream(text);
        // Only beta's number is passed, so of the three notes just one body is expected. The
        // others add nothing, not even the <P> that follows a written body.
        const std::vector<long> numbers = {notes[1]->GetNumber()};
        EXPECT_TRUE(m_manager->WriteDocumentHTML(root, stream, true, &numbers));
    }
    EXPECT_EQ(text.GetString(), wxT("[beta]<P>"));

    // Supplies the printing object that the previous test lacks, so the preview can go ahead and
    // write its page.
    m_manager->SetHtmlPrinter(new wxHtmlEasyPrinting(wxT("Test"), m_frame));
    ScriptedAnswerer answers;
    Send(wxID_PREVIEW);
    // The message is built only when the assertion fails, and then the list is known not to be
    // empty, so reading its first entry is valid.
    ASSERT_TRUE(answers.Asked().empty()) << answers.Asked()[0].message;
    ASSERT_EQ(m_manager->GetTemporaryFiles().size(), 1u);
    // Taken as a copy because the next preview changes the list, and the old name is still needed
    // to check that its file has gone.
    const wxString first = m_manager->GetTemporaryFiles()[0];
    const std::string page = ReadBytes(first);
    // Without a list of numbers all three bodies are written, in the order of the children. The
    // page title is the project's name without its extension, preview for preview.fwp.
    EXPECT_NE(page.find("[alpha]<P>[beta]<P>[gamma]<P>"), std::string::npos) << page;
    EXPECT_NE(page.find("<TITLE>preview</TITLE>"), std::string::npos) << page;
    ClosePreviews();

    Send(wxID_PREVIEW);
    // Still one file and not two: the second preview writes under a new name, and the file of the
    // first is deleted from the disk as well as dropped from the list.
    ASSERT_EQ(m_manager->GetTemporaryFiles().size(), 1u);
    EXPECT_NE(m_manager->GetTemporaryFiles()[0], first);
    EXPECT_FALSE(wxFileExists(first));
    EXPECT_TRUE(wxFileExists(m_manager->GetTemporaryFiles()[0]));
    ClosePreviews();
    // The preview is closed first, and then the last page, which no further preview would replace,
    // is removed from the disk.
    m_manager->DeleteTemporaryFiles();
}

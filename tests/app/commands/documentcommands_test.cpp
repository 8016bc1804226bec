// The design module's commands on documents: deleting an element inside a
// design, refreshing a design's view, adding a kind chosen from the list,
// and closing a project while a process runs.
#include "app/designmodulefixture.h"

#include <wx/cmdproc.h>
#include <wx/propgrid/manager.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "app/appmenuids.h"
#include "app/commands/elementcommands.h"
#include "app/buildandrun/processes.h"
#include "editor/dialogview.h"
#include "editor/elementpropertyeditor.h"
#include "framework/commandids.h"
#include "framework/folderdocument.h"
#include "framework/notes/notedocuments.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
// Fixture for commands run against one dialog design. SetUp makes the design, and the tests mostly
// send menu ids to the frame and then read the result from the design's elements, its command
// history, its view or the manager's selection. Commands act on what is selected, so a test
// selects a document before it runs one.
class DocumentCommands : public fwtest::DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_design = AddDialogDesign();
        ASSERT_NE(m_text, nullptr);
    }
    // The order matters. The chooser goes first because a test's lambda refers to that test's
    // locals. A process still running is stopped and waited for while its runner exists, and the
    // base fixture is torn down last.
    void TearDown() override
    {
        wbSetElementKindChooser(nullptr);
        if (m_runner && m_runner->GetCurrentProcess())
        {
            m_runner->StopProcess(false);
            WaitForEnd();
        }
        m_runner.reset();
        DesignModuleTest::TearDown();
    }
    // Answers null if the design's view is not a wbDialogView, so callers check the result before
    // using it. The check on ShowDocument is an EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    wbDialogView* Show()
    {
        EXPECT_TRUE(m_manager->ShowDocument(m_design, m_frame->GetClientArea()));
        return wxDynamicCast(m_design->GetView(), wbDialogView);
    }
    std::string StateOf(int id) { return fwtest::CommandState(m_frame, id); }
    void Run(int id) { fwtest::SendMenuCommand(m_frame, id); }
    // Polls the runner between events until it has no current process, and answers false if the
    // limit passes first. It needs m_runner to be set.
    bool WaitForEnd()
    {
        return fwtest::RunEventsUntil([this] {
            m_runner->PollRunningProcesses();
            return !m_runner->GetCurrentProcess();
        }, 10000);
    }
    // The names of the commands in the design's history, oldest first, or an empty list when the
    // design has no history.
    std::vector<wxString> StepNames() const
    {
        std::vector<wxString> names;
        if (wxCommandProcessor* history = m_design->GetHistory())
            for (wxObject* command : history->GetCommands())
                names.push_back(static_cast<wxCommand*>(command)->GetName());
        return names;
    }

    wbDialogDocument* m_design = nullptr;
    // Set only by the test that starts a process, so TearDown has to allow for null.
    std::unique_ptr<wbProcessRunner> m_runner;
};

TEST_F(DocumentCommands, DeleteOfAnElementCommitsThePendingEditThenRemovesIt)
{
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    Select(m_text->GetOwnDocument());
    view->SelectDocument(m_text->GetOwnDocument());
    wbPropertyEditor* editor = view->GetPropertyEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(m_text, editor->GetElement());

    // A label half typed in the property grid.
    wxPropertyGridManager* rows = editor->GetGridManager();
    // The editor may show its rows through a manager with pages or through a plain grid, so the
    // label is looked up in whichever one it has.
    wxPGProperty* label = rows ? rows->GetPropertyByName(wxT("Label")) : editor->GetGrid()->GetPropertyByName(wxT("Label"));
    ASSERT_NE(label, nullptr);
    // The label's page has to be the shown one before the grid can select the property and open
    // its editor.
    if (rows)
        rows->SelectPage(rows->GetPageByState(label->GetParentState()));
    ASSERT_TRUE(editor->GetGrid()->SelectProperty(label, false));
    auto* typing = wxDynamicCast(editor->GetGrid()->GetEditorControl(), wxTextCtrl);
    ASSERT_NE(typing, nullptr);
    // SetValue sends a text event, as typing does, but the property keeps its old value until the
    // grid commits the edit. That leaves an edit pending when the delete runs.
    typing->SetValue(wxT("Typed"));

    // Locked, the design keeps its element.
    m_design->SetLocked(true);
    EXPECT_EQ("disabled", StateOf(pmID_DELETE_DOCUMENT));
    Run(pmID_DELETE_DOCUMENT);
    // The two children are the choice and the text; an ASSERT, since the rest of the test needs
    // both.
    ASSERT_EQ(2u, m_sizer->GetChildren().size());
    m_design->SetLocked(false);

    EXPECT_EQ("enabled", StateOf(pmID_DELETE_DOCUMENT));
    {
        // Asked first, as the project tree's Delete asks: No keeps it, Yes
        // deletes it.
        fwtest::ScriptedAnswerer answers({wxNO, wxYES});
        // The scripted answers are used in order: this run gets No and leaves two children, the
        // next gets Yes and leaves one.
        Run(pmID_DELETE_DOCUMENT);
        ASSERT_EQ(2u, m_sizer->GetChildren().size());
        Run(pmID_DELETE_DOCUMENT);
        ASSERT_EQ(2u, answers.Asked().size());
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Delete Document"));
    }
    ASSERT_EQ(1u, m_sizer->GetChildren().size());
    EXPECT_EQ(m_choice, m_sizer->GetChildren()[0]);
    // The typed label must be in the history under its own name. Had the delete dropped the
    // pending edit, "Change Label" would be missing here.
    const std::vector<wxString> steps = StepNames();
    ASSERT_FALSE(steps.empty());
    EXPECT_NE(std::find(steps.begin(), steps.end(), wxT("Change Label")), steps.end());

    // The delete is one step of the design's history: undo brings the
    // text back, with the label typed before.
    ASSERT_TRUE(m_design->GetHistory()->Undo());
    ASSERT_EQ(2u, m_sizer->GetChildren().size());
    // Undo took back only the delete, not the label change before it, so the text returns at index
    // 1, after the choice, with the typed label.
    EXPECT_EQ(wxT("Typed"), m_sizer->GetChildren()[1]->GetPropertyString(wxT("Label")));
}

TEST_F(DocumentCommands, RefreshMakesTheViewAgainWithTheChildSelected)
{
    ASSERT_NE(Show(), nullptr);
    Select(m_choice->GetOwnDocument());
    EXPECT_EQ("enabled", StateOf(wbID_REFRESH_WINDOW));
    // A weak reference turns null when its window is destroyed. Comparing plain pointers would
    // prove less, since a new window can get the old one's address.
    wxWeakRef<wxWindow> oldLive(m_choice->GetLiveWindow());
    // Without this check a reference that was null from the start would pass for a destroyed
    // window below.
    ASSERT_TRUE(oldLive);
    Run(wbID_REFRESH_WINDOW);
    EXPECT_FALSE(oldLive);
    ASSERT_NE(m_choice->GetLiveWindow(), nullptr);
    ASSERT_NE(m_design->GetView(), nullptr);
    EXPECT_EQ(m_choice->GetOwnDocument(), m_manager->GetSelectedObject(2));

    // With the design itself selected, the design is selected after.
    Select(m_design);
    Run(wbID_REFRESH_WINDOW);
    EXPECT_EQ(m_design, m_manager->GetSelectedObject(2));
    // The windows folder is not a design, so there is no view to make again.
    Select(m_windows);
    EXPECT_EQ("disabled", StateOf(wbID_REFRESH_WINDOW));
}

TEST_F(DocumentCommands, AddElementAddsTheChosenKindOrNothingOnCancel)
{
    std::vector<wbElementKindRequest> asked;
    int answer = -1;
    // The chooser reads answer by reference, so the test changes the outcome by assigning to it:
    // -1 stands for a cancelled choice, 1300 for a button.
    wbSetElementKindChooser([&](const wbElementKindRequest& request) {
        asked.push_back(request);
        return answer;
    });
    Select(m_sizer->GetOwnDocument());
    Run(wbID_ADD_ELEMENT);
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(wxT("Add an element"), asked[0].m_caption);
    EXPECT_EQ(3, asked[0].m_listOption);
    EXPECT_EQ(2u, m_sizer->GetChildren().size());
    // An empty last step shows that cancelling left nothing in the history to undo.
    EXPECT_EQ(wxString(), LastStep(m_design));

    answer = 1300;
    Run(wbID_ADD_ELEMENT);
    // Two children and the new one make three. The sizer is still selected, so the button goes to
    // the end.
    ASSERT_EQ(3u, m_sizer->GetChildren().size());
    EXPECT_EQ(wxT("wbButtonProxy"), wxString(m_sizer->GetChildren().back()->GetClassInfo()->GetClassName()));
}

TEST_F(DocumentCommands, ClosingAProjectAsksOnlyWhenItsOwnProcessRuns)
{
    pmProject* other = m_manager->NewProject(m_dir.File(wxT("q/q.fwp")), false);
    ASSERT_NE(other, nullptr);
    pmProject* own = m_manager->GetCurrentProject();
    ASSERT_TRUE(own == m_project || own == other);
    // The test accepts either project as the current one. If the new project became current, own
    // and other are the same at this point, and other is switched to the fixture's project so that
    // the two differ.
    if (own == other)
        other = m_project;
    m_runner = std::make_unique<wbProcessRunner>();
    // The command sleeps for thirty seconds, so the process is still there when the closing
    // questions are asked.
    ASSERT_TRUE(m_runner->StartProcess(wxT("sleep 30"), 1851, wxEmptyString));
    {
        // No answers are scripted because no question is expected: the process does not belong to
        // this project.
        fwtest::ScriptedAnswerer none;
        EXPECT_TRUE(m_module->OnProjectClosing(other));
        EXPECT_TRUE(none.Asked().empty());
    }
    {
        fwtest::ScriptedAnswerer no({wxNO});
        // No refuses the close and leaves the process running, so the Yes case below still has
        // something to stop.
        EXPECT_FALSE(m_module->OnProjectClosing(own));
        ASSERT_EQ(1u, no.Asked().size());
        EXPECT_EQ(wxT("Stop the current process?"), no.Asked()[0].message);
        EXPECT_NE(m_runner->GetCurrentProcess(), nullptr);
    }
    {
        fwtest::ScriptedAnswerer yes({wxYES});
        EXPECT_TRUE(m_module->OnProjectClosing(own));
        EXPECT_EQ(1u, yes.Asked().size());
    }
    // Yes allows the close, but the process may take a moment to end. Waiting here makes sure the
    // last close really happens with none running.
    EXPECT_TRUE(WaitForEnd());
    fwtest::ScriptedAnswerer none;
    EXPECT_TRUE(m_module->OnProjectClosing(own));
    EXPECT_TRUE(none.Asked().empty());
}
}  // namespace

namespace
{
TEST_F(DocumentCommands, DescribeTheSelectedItemFillsOrEmptiesTheDescriptionAndTicksItsTool)
{
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    Select(m_choice->GetOwnDocument());
    view->SelectDocument(m_choice->GetOwnDocument());
    wbPropertyEditor* editor = view->GetPropertyEditor();
    ASSERT_NE(editor, nullptr);
    // A reference into the module's own settings, so it shows what the command changes. The old
    // value is put back at the end.
    bool& describe = m_module->GetWindowSettings().describeElement;
    const bool was = describe;
    describe = false;
    const wxString description = m_choice->GetDescription();
    // An empty string is found in any page, so the search below would prove nothing without a real
    // description.
    ASSERT_FALSE(description.empty());

    wxUpdateUIEvent update(1802);
    update.SetEventObject(m_frame);
    Run(1802);
    EXPECT_TRUE(describe);
    EXPECT_NE(editor->GetDescription().GetPage().Find(description), wxNOT_FOUND) << editor->GetDescription().GetPage();
    // The update event is sent by hand, so the tick can be read from the event itself.
    m_frame->ProcessEvent(update);
    EXPECT_TRUE(update.GetEnabled());
    EXPECT_TRUE(update.GetChecked());

    Run(1802);
    EXPECT_FALSE(describe);
    EXPECT_EQ(wxNOT_FOUND, editor->GetDescription().GetPage().Find(description));
    wxUpdateUIEvent again(1802);
    again.SetEventObject(m_frame);
    m_frame->ProcessEvent(again);
    // GetChecked is also false on an event nobody handled. GetSetChecked shows that the handler
    // really set the tick to off.
    EXPECT_TRUE(again.GetSetChecked());
    EXPECT_FALSE(again.GetChecked());
    describe = was;
}
// Sort Children puts the documents of the selection in title order around
// the ones that can hold children, which keep their places.
TEST_F(DocumentCommands, SortChildrenKeepsFoldersInTheirPlaces)
{
    pmDocument* parent = new pmHTMLFolderDocument(wxT("Notes"));
    m_project->GetRootDocument()->AddChild(parent);
    parent->SetProject(m_project);
    for (const wxChar* title : {wxT("d"), wxT("z folder"), wxT("b"), wxT("a folder"), wxT("c")})
    {
        // The title decides the kind: those ending in "folder" become folders that can hold
        // children, the others become text notes.
        pmDocument* child = wxString(title).EndsWith(wxT("folder")) ? static_cast<pmDocument*>(new pmHTMLFolderDocument(title))
                                                                     : new pmTextNoteDocument(title);
        parent->AddChild(child);
        child->SetProject(m_project);
    }
    m_manager->AddDocumentToTree(parent, m_project->GetRootDocument());
    Select(parent);
    // Building the tree may have marked the project as changed. Clearing the mark lets the check
    // after the sort show that the sort set it.
    m_project->SetModified(false);
    ASSERT_EQ("enabled", StateOf(wbID_SORT_CHILDREN));
    Run(wbID_SORT_CHILDREN);
    std::vector<wxString> titles;
    for (pmDocument* child : parent->GetChildren())
        titles.push_back(child->GetTitle());
    EXPECT_EQ(titles, (std::vector<wxString>{wxT("b"), wxT("c"), wxT("d"), wxT("z folder"), wxT("a folder")}));
    EXPECT_TRUE(m_project->IsModified());
    // The tree shows the new order.
    wxTreeCtrl* tree = m_manager->GetOpenProjects().GetProjectTree();
    wxTreeItemIdValue cookie;
    std::vector<wxString> items;
    for (wxTreeItemId item = tree->GetFirstChild(parent->GetTreeItem(), cookie); item.IsOk();
         item = tree->GetNextChild(parent->GetTreeItem(), cookie))
        items.push_back(tree->GetItemText(item));
    // The documents and their tree items are separate lists, so sorting one without the other
    // would fail here.
    EXPECT_EQ(items, titles);
}

}  // namespace

// From g++'s messages to the source lines they name, the word a code page
// offers for help, added source files and the default layout.
#include <gtest/gtest.h>

#include "app/designmodulefixture.h"

#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "codeeditor/codeeditorctrl.h"
#include "codeeditor/sourcecodewindow.h"
#include "codeeditor/sourceeditor.h"
#include "editor/codetabs.h"
#include "editor/dialogview.h"
#include "editor/elementviews.h"
#include "model/propertystore.h"
#include "support/filesupport.h"
#include "support/testsupport.h"
#include "support/textsupport.h"
#include "support/uisupport.h"

#include <wx/aui/framemanager.h>
#include <wx/bookctrl.h>
#include <wx/listctrl.h>

namespace fwtest
{
namespace
{
// These tests follow a compiler message from the build output to the source line or code page it
// names, and also cover the word offered for help, added source files and the default layout. The
// fixture gives the process runner an Output window in the main frame, so a build started by a
// test leaves its messages where the navigation commands can read them. Its helpers put a source
// file or a build configuration into the project and place the Output caret. The tests then call
// the command handlers directly and check the editors, views or panes.
class SourceNavigationTest : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the lines below already use the frame and the
        // project it provides.
        DesignModuleTest::SetUp();
        m_output = new wbOutputWindow(m_frame);
        m_runner.SetOutputWindow(m_output);
        m_paths.SetPath(wxT("MINGWDIR"), wxT("/usr"));
        // Registers the address of a fixture member, so m_paths must outlive the registration;
        // TearDown takes it back before the fixture is destroyed.
        wbSetBuildPathVariables(&m_paths);
        m_folder = m_project->GetDataFolder();
        m_frame->Show();
    }
    void TearDown() override
    {
        wbSetBuildPathVariables(nullptr);
        DesignModuleTest::TearDown();
    }
    pmDocument* AddSource(const wxString& name, const std::string& text)
    {
        // The bytes go to the project's data folder while the document below gets the bare name.
        // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(WriteBytes(m_folder + wxT("/") + name, text));
        auto* document = new wbSourceEditorDocument(name);
        document->SetFilename(name);
        m_project->GetRootDocument()->AddChild(document);
        document->SetProject(m_project);
        return document;
    }
    wbConfigDataDocument* AddConfiguration()
    {
        auto* configuration =
            wxDynamicCast(wbConfigDataTemplate::FindTemplate(wxT("GCC"))->CreateDocument(), wbConfigDataDocument);
        configuration->SetTitle(wxT("Debug"));
        configuration->SetPropertyValue(wxT("Toolkit"), wxT("wxGTK+3"));
        configuration->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("Yes"));
        configuration->SetPropertyValue(wxT("Executable name"), wxT("broken"));
        EnsureConfigurationsRoot(m_project)->AddChild(configuration);
        configuration->SetProject(m_project);
        // Chooses the configuration by its title, so this text must stay equal to the title set
        // above.
        m_data->m_configuration = wxT("Debug");
        return configuration;
    }
    // Puts the Output page's caret on the first line holding the text.
    bool CaretOnOutputLine(const wxString& text)
    {
        // The first match wins, and i counts from zero as GotoLine is given it. Without a match
        // the caret stays where it was and the result is false.
        for (int i = 0; i < m_output->GetLineCount(); ++i)
            if (m_output->GetLineText(i).Contains(text))
            {
                m_output->GetOutputCtrl()->GotoLine(i);
                return true;
            }
        return false;
    }
    static wxString SelectedLine(wbCodeEditorCtrl* editor)
    {
        return editor->GetSelectedText();
    }

    wbOutputWindow* m_output = nullptr;
    wbProcessRunner m_runner;
    wbPaths m_paths;
    wxString m_folder;
};

TEST_F(SourceNavigationTest, GoToSourceLineAfterARealFailingBuildSelectsTheLineGxxNamed)
{
    // The test runs a real build, so it is skipped unless the shell finds both programs.
    if (RunCommand("command -v make && command -v g++").exitCode != 0)
        GTEST_SKIP() << "make and g++ are needed";
    pmDocument* source = AddSource(wxT("main.cpp"), "int main()\n{\n    undeclared_call(1);\n    return 0;\n}\n");
    AddConfiguration();
    ASSERT_TRUE(m_build->BuildProject(false));
    // The build runs as a separate process, so events are handled and the runner is polled until
    // no process is current; only then is the output searched.
    ASSERT_TRUE(RunEventsUntil([this] {
        m_runner.PollRunningProcesses();
        return !m_runner.GetCurrentProcess();
    }, 120000));
    m_output->Show();
    // The menu event below carries no position. The message to follow is given by the caret alone,
    // so it must be placed before the handler is called.
    ASSERT_TRUE(CaretOnOutputLine(wxT("main.cpp:3:")));
    wxCommandEvent go(wxEVT_MENU, 1859);
    m_code->OnGoToSourceLine(go);
    auto* view = wxDynamicCast(source->GetView(), wbSourceEditorView);
    ASSERT_NE(view, nullptr);
    wbCodeEditorCtrl* editor = view->GetCodeWindow()->GetEditor();
    EXPECT_EQ(editor->GetCurrentLine(), 2);
    EXPECT_EQ(SelectedLine(editor), wxT("    undeclared_call(1);"));

    // The Errors page's row leads to the same line.
    editor->SetSelection(0, 0);
    // Moves the caret and selection away from the first jump's result, so the checks after the
    // row's activation cannot pass on old state.
    editor->GotoLine(0);
    wxListCtrl* errors = m_output->GetErrorList();
    // Stays -1 when no row matches; the loop does not stop early, so the last matching row is
    // used.
    long row = -1;
    for (long i = 0; i < errors->GetItemCount(); ++i)
        if (errors->GetItemText(i).Contains(wxT("main.cpp:3:")))
            row = i;
    ASSERT_NE(row, -1);
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, errors->GetId());
    // A hand-made list event names no row, so the index is filled in before it is sent.
    // ProcessEvent runs the handlers before it returns, and the checks can follow at once.
    activated.m_itemIndex = row;
    activated.SetEventObject(errors);
    errors->GetEventHandler()->ProcessEvent(activated);
    EXPECT_EQ(editor->GetCurrentLine(), 2);
    EXPECT_EQ(SelectedLine(editor), wxT("    undeclared_call(1);"));

    // Another project's build leads nowhere.
    editor->SetSelection(0, 0);
    editor->GotoLine(0);
    pmProject* other = m_manager->NewProject(m_dir.File(wxT("q/q.fwp")), false);
    ASSERT_NE(other, nullptr);
    // Selecting the new project's root makes that project current, as the next line confirms,
    // while the message came from the first project's build.
    Select(other->GetRootDocument());
    ASSERT_EQ(m_manager->GetCurrentProject(), other);
    m_code->OnGoToSourceLine(go);
    EXPECT_EQ(editor->GetCurrentLine(), 0);
    EXPECT_TRUE(SelectedLine(editor).empty());
}

TEST_F(SourceNavigationTest, ElementMessagesOpenTheDesignOnItsCodePagesAndHelpTakesShortWords)
{
    wbDialogDocument* design = AddDialogDesign();
    ASSERT_NE(design->GetElement(), nullptr);
    AddConfiguration();
    design->GetElement()->SetPropertyString(wxT("Implementation filename"), wxT("mydialog.cpp"));
    design->GetElement()->SetPropertyString(wxT("Header filename"), wxT("mydialog.h"));
    // The names are read back from the element and cut to the bare file name, so the messages
    // below match what the design holds.
    const wxString implementation =
        wxFileName(design->GetElement()->GetPropertyString(wxT("Implementation filename"))).GetFullName();
    const wxString header = wxFileName(design->GetElement()->GetPropertyString(wxT("Header filename"))).GetFullName();
    ASSERT_FALSE(implementation.empty());
    struct Case
    {
        wxString line;
        int page;
    } const cases[] = {
        // As the Output page shows g++'s standard error.
        {wxT("*** ") + implementation + wxT(":2:1: error: expected"), wbDialogView::PAGE_IMPLEMENTATION},
        {wxT("*** In file included from x.cpp:1:\n*** ") + header + wxT(":3:5: error: expected"),
         wbDialogView::PAGE_HEADER},
    };
    for (const Case& each : cases)
    {
        // Only the last line of a case is passed on, as navigation takes one line at a time.
        // AfterLast returns the whole string when there is no line break, so the first case goes
        // through unchanged.
        ASSERT_TRUE(m_code->GoToErrorLocation(each.line.AfterLast(wxT('\n')), m_project, wxT("Debug")))
            << each.line;
        wbDialogView* view = wbElementViews::FindView(design);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetBook().GetBookCtrl()->GetSelection(), each.page);
        // Besides turning to the page, the jump must make that page's editor the current one,
        // since the help word below is read from it.
        EXPECT_EQ(m_code->GetCurrentCodeEditor(), each.page == wbDialogView::PAGE_IMPLEMENTATION
                                                        ? view->GetImplementationTab()->GetEditor()
                                                        : view->GetHeaderTab()->GetEditor());
    }
    // Neither a file that the project does not know nor text without a position may count as a
    // jump.
    EXPECT_FALSE(m_code->GoToErrorLocation(wxT("*** elsewhere.cpp:2:1: error: x"), m_project, wxT("Debug")));
    EXPECT_FALSE(m_code->GoToErrorLocation(wxT("plain text"), m_project, wxT("Debug")));

    // The word a code page offers for help.
    Select(design);
    wbCodeEditorCtrl* editor = m_code->GetCurrentCodeEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetReadOnly(false);
    // Offsets for the table: wxDialog fills 0 to 8, the line break is at 15, the run of a starts
    // at 21 and ends at 61, and the run of b goes from 62 to 101.
    editor->SetText(wxT("wxDialog parent\nnext ") + wxString(wxT('a'), 40) + wxT(" ") + wxString(wxT('b'), 39));
    struct Word
    {
        // The end is exclusive, so 62 to 101 selects 39 characters, the longest word accepted
        // here, and 21 to 61 selects 40, one too many.
        int from, to;
        const wxChar* offered;
    } const words[] = {
        {0, 8, wxT("wxDialog")},         // a word
        {0, 15, wxT("")},                // a blank
        {9, 21, wxT("")},                // a line end
        {21, 61, wxT("")},               // 40 characters
        {62, 101, nullptr},              // 39 characters
    };
    for (const Word& word : words)
    {
        editor->SetSelection(word.from, word.to);
        // A null entry expects the selection itself, which saves writing out the long word.
        const wxString expected = word.offered ? wxString(word.offered) : editor->GetSelectedText();
        EXPECT_EQ(m_code->GetSelectedWordForHelp(), expected) << word.from;
    }
}

TEST_F(SourceNavigationTest, ThreeAddedFilesGiveThreeDocumentsAndOnlyTheLastOpens)
{
    m_frame->Show();
    pmDocument* sources = m_data->m_sourcesFolder;
    ASSERT_NE(sources, nullptr);
    Select(sources);
    // Answers the file question with a prepared list, so no dialog waits for a person.
    class Files : public ScriptedAnswerer
    {
    public:
        explicit Files(wxArrayString files) : m_files(std::move(files)) {}
        wxArrayString ChooseFiles(const wxString&, const wxString&, const wxString&) override { return m_files; }
        wxArrayString m_files;
    };
    wxArrayString chosen;
    for (const wxChar* name : {wxT("one.cpp"), wxT("two.h"), wxT("three.cpp")})
    {
        ASSERT_TRUE(WriteBytes(m_folder + wxT("/") + name, "// file\n"));
        chosen.Add(m_folder + wxT("/") + name);
    }
    Files answer(chosen);
    const size_t before = sources->GetChildren().size();
    wxCommandEvent add(wxEVT_MENU, 1260);
    m_code->OnAddSourceFiles(add);
    // Compared with the count taken before, so the folder may already hold documents.
    ASSERT_EQ(sources->GetChildren().size(), before + 3);
    int open = 0;
    pmDocument* opened = nullptr;
    for (pmDocument* child : sources->GetChildren())
        if (child->GetView())
        {
            ++open;
            opened = child;
        }
    EXPECT_EQ(open, 1);
    ASSERT_NE(opened, nullptr);
    // Only the name is compared, so the check holds whether the document stores a full or a
    // relative path.
    EXPECT_EQ(wxFileName(opened->GetFilename()).GetFullName(), wxT("three.cpp"));
}

TEST_F(SourceNavigationTest, RestoreDefaultLayoutGivesBackTheStartPerspective)
{
    wxAuiManager& panes = m_manager->GetLayout().GetAuiManager();
    const wxString start = panes.SavePerspective();
    wbPaneModule::SetDefaultLayout(start);
    wxAuiPaneInfo& first = panes.GetAllPanes()[0];
    // Flipping the state changes the layout whether the pane starts shown or hidden.
    first.Show(!first.IsShown());
    panes.Update();
    // Makes sure the layout really differs; otherwise the restore check would pass without any
    // work done.
    ASSERT_NE(panes.SavePerspective(), start);
    wxCommandEvent restore(wxEVT_MENU, 1392);
    m_panes->OnRestoreDefaultLayout(restore);
    EXPECT_EQ(panes.SavePerspective(), start);
    // The default layout is set through the class, not an object, so it would carry over into
    // later tests.
    wbPaneModule::SetDefaultLayout(wxEmptyString);
}
}  // namespace
}  // namespace fwtest

/*
 * Exercises a wxStyledTextCtrl-based editor control against live settings: colouring, margins,
 * indentation, undo, menu commands and the list of open editors. A test gets its control from
 * NewEditor, which takes a language name and usually a starting text, and then reads the result
 * back through the control's own getters. Settings live in the fixture's m_settings, so a test
 * changes them before it creates an editor, or pushes them to open ones with ApplySettingsToAll.
 * Editing is driven through Scintilla commands, menu events or simulated keys, depending on which
 * route is under test.
 */
#include "editorfixture.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "support/logcapture.h"

using namespace fwtest;

namespace
{
const char kSource[] = "int main()\n{\n    return 0; // done\n}\n";

wxColour Named(const char* name)
{
    // A name the database does not know gives an invalid wxColour, so the names used here must be
    // standard ones.
    return wxTheColourDatabase->Find(name);
}
}  // namespace

TEST_F(EditorTest, CppIsColouredByTheSettings)
{
    wbCodeEditorCtrl* editor = NewEditor("C++", kSource);
    EXPECT_EQ(wxSTC_LEX_CPP, editor->GetLexer());
    // Scintilla styles text lazily, usually when it is painted. Styling the whole document now
    // makes the GetStyleAt calls below meaningful without showing the window.
    editor->Colourise(0, -1);
    EXPECT_EQ(5, editor->GetStyleAt(0));   // "int"
    // The offset is 27 in kSource: 11 characters for the first line, 2 for the brace line and 14
    // before the slashes.
    const int comment = editor->GetText().Find("//");
    EXPECT_EQ(2, editor->GetStyleAt(comment));
    EXPECT_EQ(Named("BLUE"), editor->StyleGetForeground(5));
    EXPECT_TRUE(editor->StyleGetBold(5));
    EXPECT_EQ(Named("FOREST GREEN"), editor->StyleGetForeground(2));
    EXPECT_EQ(m_settings.m_globalSettings.m_marginWidth, editor->GetMarginWidth(0));
    EXPECT_EQ(0, editor->GetMarginWidth(1));
    EXPECT_EQ(4, editor->GetMarginWidth(2));
    EXPECT_EQ(4, editor->GetIndent());
}

TEST_F(EditorTest, ChangedStylesReachEveryOpenEditor)
{
    wbCodeEditorCtrl* first = NewEditor("C++", kSource);
    wbCodeEditorCtrl* second = NewEditor("C++", kSource);
    m_settings.m_styleSettings.FindStyle("Comment line")->m_foregroundColour = "#C00010";
    EXPECT_TRUE(wbCodeEditorCtrl::ApplySettingsToAll(m_settings));
    for (wbCodeEditorCtrl* editor : {first, second})
        EXPECT_EQ(wxColour(0xC0, 0x00, 0x10), editor->StyleGetForeground(2));
    // A colour text that names nothing leaves the style as it was.
    m_settings.m_styleSettings.FindStyle("Comment line")->m_foregroundColour = "#nothex";
    wbCodeEditorCtrl::ApplySettingsToAll(m_settings);
    // Black is expected here, not the C00010 of the previous pass: a colour applied earlier does
    // not survive the next application.
    EXPECT_EQ(Named("BLACK"), first->StyleGetForeground(2));
}

// Ctrl+T typed in a code page is the designer's Settings key, not the
// editor's own line swap: the key reaches the frame's menu and the lines
// stay as they were.
TEST_F(EditorTest, CtrlTTypedInTheEditorReachesTheMenuAndLeavesTheLines)
{
    const int settingsId = wxWindow::NewControlId();
    int chosen = 0;
    auto* tools = new wxMenu;
    tools->Append(settingsId, wxT("&Settings...\tCtrl+T"));
    auto* bar = new wxMenuBar;
    bar->Append(tools, wxT("&Tools"));
    m_frame.frame->SetMenuBar(bar);
    m_frame.frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++chosen; }, settingsId);
    wbCodeEditorCtrl* editor = NewEditor("C++", "first\nsecond\n");
    editor->GotoLine(1);
    m_frame.frame->Show();
    wxUIActionSimulator sim;
    // The keys reach the editor: a typed letter lands in the text.
    for (int attempt = 0; attempt < 6 && !editor->GetText().Contains(wxT("x")); ++attempt)
    {
        // Without a window manager the keys go to the window under the
        // pointer.
        m_frame.frame->Raise();
        sim.MouseMove(editor->ClientToScreen(wxPoint(40, 40)));
        editor->SetFocus();
        RunEventsFor(100);
        sim.Char('x');
        RunEventsUntil([&] { return editor->GetText().Contains(wxT("x")); }, 1000);
    }
    ASSERT_TRUE(editor->GetText().Contains(wxT("x"))) << "no key reached the editor";
    // Taken after the typing loop, because where the letter lands and how many arrive may vary
    // between attempts.
    const wxString typed = editor->GetText();
    sim.Char('t', wxMOD_CONTROL);
    // Returns on the first menu event or after two seconds; a key that never reaches the menu then
    // shows up as a count of 0.
    RunEventsUntil([&] { return chosen > 0; }, 2000);
    EXPECT_EQ(1, chosen);
    EXPECT_EQ(typed, editor->GetText());
}

TEST_F(EditorTest, UnknownLanguageGivesPlainBlackOnWhite)
{
    wbCodeEditorCtrl* editor = NewEditor("Klingon", kSource);
    const int lexer = editor->GetLexer();
    EXPECT_FALSE(editor->ApplySettings(m_settings));
    EXPECT_EQ(lexer, editor->GetLexer());
    EXPECT_NE(wxSTC_LEX_CPP, lexer);
    EXPECT_EQ(*wxBLACK, editor->StyleGetForeground(wxSTC_STYLE_DEFAULT));
    EXPECT_EQ(*wxWHITE, editor->StyleGetBackground(wxSTC_STYLE_DEFAULT));
    // Style 5 is the keyword style that C++ paints blue, so black here shows that no language
    // colours were applied.
    EXPECT_EQ(*wxBLACK, editor->StyleGetForeground(5));
    EXPECT_EQ(m_settings.m_globalSettings.m_marginWidth, editor->GetMarginWidth(0));

    // The same editor, given a language, takes its lexer.
    editor->SetLanguage("XRC", true);
    EXPECT_EQ(wxSTC_LEX_HTML, editor->GetLexer());
}

TEST_F(EditorTest, OutputLanguageReadsWithoutLineNumbers)
{
    wbCodeEditorCtrl* output = NewEditor("Output");
    EXPECT_EQ(0, output->GetMarginWidth(0));
    EXPECT_EQ(wxSTC_WRAP_WORD, output->GetWrapMode());
    EXPECT_TRUE(output->GetReadOnly());
    // Scintilla ignores insertions while a document is read-only, so the text can only arrive if
    // AppendOutputText lifts that state for its own write.
    output->AppendOutputText("compiling\n");
    EXPECT_EQ("compiling\n", output->GetAllText());
}

TEST_F(EditorTest, AutoIndentFollowsThePreviousLine)
{
    struct Case
    {
        bool tabs;
        const char* line;
        int columns;
        const char* indent;
    } cases[] = {
        {false, "        x = 1;", 8, "        "},
        {true, "\t\tx = 1;", 8, "\t\t"},
        {false, "x = 1;", 0, ""},
    };
    for (const Case& c : cases)
    {
        // Set before the editor is created, so that the new control picks up the tab choice for
        // this case.
        m_settings.m_languageSettings.FindLanguage("C++")->m_useTabs = c.tabs;
        wbCodeEditorCtrl* editor = NewEditor("C++", c.line);
        editor->DocumentEnd();
        // Runs the command bound to Enter, so the line break takes the typing route rather than
        // being plain inserted text.
        editor->CmdKeyExecute(wxSTC_CMD_NEWLINE);
        EXPECT_EQ(c.columns, editor->GetLineIndentation(1)) << c.line;
        EXPECT_EQ(wxString(c.line) + "\n" + c.indent, editor->GetAllText()) << c.line;
        // The caret stands after the indentation, whatever it is made of.
        EXPECT_EQ(editor->GetLength(), editor->GetCurrentPos()) << c.line;
        editor->Destroy();
    }
}

TEST_F(EditorTest, ReplacingTheTextDoesNotIndentOrKeepUndo)
{
    wbCodeEditorCtrl* editor = NewEditor("C++", "    a\n");
    EXPECT_EQ("    a\n", editor->GetAllText());
    // Loading the initial text must not be undoable, or the first undo would empty the page.
    EXPECT_FALSE(editor->CanUndo());
    editor->AddText("b");
    EXPECT_TRUE(editor->CanUndo());
    editor->DiscardUndoHistory();
    EXPECT_FALSE(editor->CanUndo());
    // The count includes the line after the final newline, so one newline gives two lines wherever
    // the letter was inserted.
    EXPECT_EQ(2, editor->GetNumberOfLines());
}

TEST_F(EditorTest, EditCommandsArriveAsMenuEvents)
{
    wbCodeEditorCtrl* editor = NewEditor("C++", "alpha beta");
    // Cut with nothing selected does nothing.
    SendMenu(editor, wxID_CUT);
    EXPECT_EQ("alpha beta", editor->GetAllText());
    // The end is exclusive: 0 to 6 covers "alpha" and the blank after it, which is why the cut
    // leaves exactly "beta".
    editor->SetSelection(0, 6);
    EXPECT_TRUE(editor->HasSelection());
    int start = -1, end = -1;
    editor->GetSelectionRange(start, end);
    EXPECT_EQ(0, start);
    EXPECT_EQ(6, end);
    SendMenu(editor, wxID_CUT);
    EXPECT_EQ("beta", editor->GetAllText());
    SendMenu(editor, wxID_UNDO);
    EXPECT_EQ("alpha beta", editor->GetAllText());
    SendMenu(editor, wxID_REDO);
    EXPECT_EQ("beta", editor->GetAllText());

    wxUpdateUIEvent update(wxID_UNDO);
    editor->GetEventHandler()->ProcessEvent(update);
    // A new update event reports disabled until a handler enables it, so true means the editor
    // answered. The redone cut is what can be undone at this point.
    EXPECT_TRUE(update.GetEnabled());
    wxUpdateUIEvent copy(wxID_COPY);
    editor->SetEmptySelection(0);
    editor->GetEventHandler()->ProcessEvent(copy);
    EXPECT_FALSE(copy.GetEnabled());
}

TEST_F(EditorTest, RegistryFollowsTheEditorsLives)
{
    // The list is shared by all editors, so the test compares with the count at its start instead
    // of assuming an empty list.
    const size_t before = wbCodeEditorCtrl::GetEditorList().size();
    wbCodeEditorCtrl* editor = NewEditor("C++");
    // Must stop the test on failure, since back() on an empty list is undefined.
    ASSERT_EQ(before + 1, wbCodeEditorCtrl::GetEditorList().size());
    EXPECT_EQ(editor, wbCodeEditorCtrl::GetEditorList().back());
    // Deleted directly, so the entry has to be gone as soon as the destructor returns, with no
    // event loop in between.
    delete editor;
    EXPECT_EQ(before, wbCodeEditorCtrl::GetEditorList().size());
}

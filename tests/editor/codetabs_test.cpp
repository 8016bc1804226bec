// The element view's code pages: what they show of the element's files,
// typing, saving, reloading, copying and regenerating, and the files on disk
// following the element's file names.
#include <gtest/gtest.h>

#include <wx/bookctrl.h>
#include <wx/clipbrd.h>
#include <wx/cmdproc.h>
#include <wx/dataobj.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <memory>

#include "base/files/textfile.h"
#include "codeeditor/findreplace.h"
#include "dialogs/regeneratedialog.h"
#include "editor/codetabs.h"
#include "editor/dialogview.h"
#include "editor/elementviews.h"
#include "model/designdata.h"
#include "model/propertynames.h"
#include "elementviewfixture.h"
#include "support/designfixture.h"
#include "support/uisupport.h"

namespace
{
// Picks one file in every file dialog and says Yes to every question.
class FileChooser : public wbMessageAnswerer
{
public:
    // Takes over as the answerer for its own lifetime: the constructor keeps the one it replaces
    // and the destructor puts it back. Objects of this kind must therefore end in the reverse
    // order of their making.
    explicit FileChooser(const wxString& file) : m_file(file), m_previous(SetMessageAnswerer(this)) {}
    ~FileChooser() override { SetMessageAnswerer(m_previous); }
    int Answer(const wxString&, const wxString&, long, wxWindow*) override
    {
        ++m_questions;
        return wxYES;
    }
    wxString ChooseFile(const wxString&, const wxString& folder, const wxString& file, const wxString&) override
    {
        // Keeps what the dialog would have proposed, as "folder|file", for the test to compare.
        m_offered = folder + wxT("|") + file;
        return m_file;
    }

    wxString m_file;
    wbMessageAnswerer* m_previous;
    wxString m_offered;
    int m_questions = 0;
};

// A hook for the steps of a file save. It ignores its argument and refuses whatever step it is
// asked about, so a save fails without any need for a full or locked disk.
bool failWrites(const char*)
{
    return false;
}

class CodePagesTest : public fwtest::ElementViewTest
{
protected:
    // The design's name decides the filenames: "SettingsDialog" gives the "settingsdialog" files
    // with .h, .cpp and .xrc that the tests read and write.
    CodePagesTest() : ElementViewTest(wxT("SettingsDialog")) {}

    // The design's files as generated, written by a first showing of the
    // modified design.
    void GenerateFiles()
    {
        m_top->SetModified(true);
        // A failed assertion in here ends this helper but not the test that called it, which then
        // goes on without its files.
        ASSERT_TRUE(m_top->RegenerateCode(false, true, true));
        ASSERT_TRUE(wxFileExists(Path("settingsdialog.cpp")));
    }
    // Types the character as a key press on the editor itself.
    static void Press(wxStyledTextCtrl* editor, int key, bool character)
    {
        // A real key press arrives as a key-down event and, for a character, a second event that
        // inserts it. Arrow keys stop after the first, so a page that marked itself changed on any
        // key-down would be caught.
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = key;
        down.SetEventObject(editor);
        editor->ProcessWindowEvent(down);
        if (!character)
            return;
        wxKeyEvent typed(wxEVT_CHAR);
        typed.m_keyCode = key;
        // The Unicode value is needed beside the key code for letters outside ASCII, such as "ä"
        // with 228.
        typed.m_uniChar = key;
        typed.SetEventObject(editor);
        editor->ProcessWindowEvent(typed);
    }
    static void Type(wxStyledTextCtrl* editor, const wxString& text)
    {
        for (wxUniChar c : text)
            Press(editor, static_cast<int>(c.GetValue()), true);
    }
    static bool SaveEnabled(wbDialogEditorCodeWindow* page)
    {
        // Asks the page whether its Save command is enabled, as a menu or toolbar would. Nothing
        // is saved by this.
        wxUpdateUIEvent event(wbDialogEditorCodeWindow::ID_SAVE);
        event.SetEventObject(page);
        page->ProcessWindowEvent(event);
        return event.GetEnabled();
    }
};

TEST_F(CodePagesTest, AnUnchangedDesignShowsItsFilesInTheirEncodings)
{
    // Written by hand: the source files in the project's Latin-1, the
    // resource file in UTF-8.
    ASSERT_TRUE(fwtest::WriteBytes(Path("settingsdialog.h"), "// Gr\xF6\xDF" "e\n#pragma once\n"));
    // Carriage returns are used here but not in the header, to show that a page displays each
    // file's line ends unchanged.
    ASSERT_TRUE(fwtest::WriteBytes(Path("settingsdialog.cpp"), "// implementation\r\nint x;\r\n"));
    // The literal is split before the "e" because a hex escape swallows every hex digit that
    // follows: "\x9Fe" would be read as a single value too large for a char.
    ASSERT_TRUE(fwtest::WriteBytes(Path("settingsdialog.xrc"),
                                   "<?xml version=\"1.0\"?>\n<resource><!-- Gr\xC3\xB6\xC3\x9F" "e --></resource>\n"));
    // With the flag cleared, the first showing reads these files. A modified design would have its
    // code generated instead, and the handwritten text would not be what the pages show.
    m_top->SetModified(false);
    wbDialogView* view = Show();

    EXPECT_EQ(view->GetHeaderTab()->GetEditor()->GetAllText(), wxString::FromUTF8("// Größe\n#pragma once\n"));
    EXPECT_EQ(view->GetImplementationTab()->GetEditor()->GetAllText(), wxT("// implementation\r\nint x;\r\n"));
    EXPECT_EQ(view->GetXRCTab()->GetEditor()->GetAllText(),
              wxString::FromUTF8("<?xml version=\"1.0\"?>\n<resource><!-- Größe --></resource>\n"));
    EXPECT_EQ(view->GetHeaderTab()->GetFilename(), Path("settingsdialog.h"));
    EXPECT_TRUE(view->GetXRCTab()->GetEditor()->GetReadOnly());

    // Saved, each file keeps its encoding.
    wbDialogCodeEditorCtrl* header = view->GetHeaderTab()->GetEditor();
    header->DocumentEnd();
    Type(header, wxString::FromUTF8("// ä"));
    EXPECT_TRUE(view->GetHeaderTab()->SaveFile(wxEmptyString, false));
    // An empty filename made the page save to its own file. The typed "ä" is the single Latin-1
    // byte E4 here, while the resource file below gets the two UTF-8 bytes C3 A4.
    EXPECT_EQ(fwtest::ReadBytes(Path("settingsdialog.h")), "// Gr\xF6\xDF" "e\n#pragma once\n// \xE4");

    wbDialogCodeEditorCtrl* xrc = view->GetXRCTab()->GetEditor();
    // The page is read-only for the user. The lock is lifted so that the test can type a letter
    // whose encoding shows in the saved bytes.
    xrc->SetReadOnly(false);
    xrc->DocumentEnd();
    Type(xrc, wxString::FromUTF8("ä"));
    EXPECT_TRUE(view->GetXRCTab()->SaveFile(wxEmptyString, false));
    EXPECT_EQ(fwtest::ReadBytes(Path("settingsdialog.xrc")),
              "<?xml version=\"1.0\"?>\n<resource><!-- Gr\xC3\xB6\xC3\x9F" "e --></resource>\n\xC3\xA4");
}

// A compiler message's line: the page, the line at the top of the editor,
// selected whole; a negative line only shows the page.
TEST_F(CodePagesTest, GoingToASourceLineShowsItsPageWithTheLineSelected)
{
    wxString lines;
    for (int i = 0; i < 200; ++i)
        lines += wxString::Format(wxT("int line%d;\n"), i);
    ASSERT_TRUE(fwtest::WriteBytes(Path("settingsdialog.cpp"), std::string(lines.utf8_str())));
    m_top->SetModified(false);
    wbDialogView* view = Show();
    m_frame->frame->Show();
    wxBookCtrlBase* book = view->GetBook().GetBookCtrl();
    ASSERT_TRUE(book);

    // The first argument picks the page: true for the implementation, false for the header.
    view->GoToSourceLine(true, 120);
    EXPECT_EQ(book->GetSelection(), int(wbDialogView::PAGE_IMPLEMENTATION));
    wbDialogCodeEditorCtrl* editor = view->GetImplementationTab()->GetEditor();
    EXPECT_EQ(editor->GetCurrentLine(), 120);
    EXPECT_EQ(editor->GetFirstVisibleLine(), 120);
    // The selection covers the line's text without its line feed.
    EXPECT_EQ(editor->GetSelectedText(), wxT("int line120;"));

    view->GoToSourceLine(false, -1);
    EXPECT_EQ(book->GetSelection(), int(wbDialogView::PAGE_HEADER));
    // Showing the header page with a negative line has not moved the caret in the implementation
    // page.
    EXPECT_EQ(editor->GetCurrentLine(), 120);
}

TEST_F(CodePagesTest, TypingMarksTheDocumentAndItsAncestorsAndSavingWritesCompilableCode)
{
    wbProxy* panel = AddElement(m_top, wxT("wbPanelProxy"));
    ASSERT_NE(panel, nullptr);
    auto* panelDocument = wxDynamicCast(panel->GetDocument(), wbDialogDocument);
    ASSERT_NE(panelDocument, nullptr);
    GenerateFiles();
    wbDialogView* view = Show();
    wbDialogEditorCodeWindow* page = view->GetImplementationTab();
    wbDialogCodeEditorCtrl* editor = page->GetEditor();
    // Generating and showing must leave the document unmodified, otherwise the checks below could
    // not tell whether a key press set the flag.
    ASSERT_FALSE(m_top->IsModified());
    EXPECT_FALSE(SaveEnabled(page));

    // A key that neither types nor deletes changes nothing.
    Press(editor, WXK_RIGHT, false);
    Press(editor, WXK_DOWN, false);
    EXPECT_FALSE(m_top->IsModified());
    EXPECT_FALSE(editor->IsModified());
    EXPECT_FALSE(SaveEnabled(page));

    // Typed into the page of the panel's document: the panel and the dialog
    // above it are both changed.
    page->SetDocument(panelDocument);
    editor->DocumentEnd();
    Type(editor, wxT("\n// typed\n"));
    EXPECT_TRUE(editor->GetAllText().EndsWith(wxT("// typed\n")));
    EXPECT_TRUE(panelDocument->IsModified());
    EXPECT_TRUE(m_top->IsModified());
    EXPECT_TRUE(SaveEnabled(page));
    // The page gets the dialog's document back before saving, so that Save() deals with the
    // dialog's files again and not with the panel's.
    page->SetDocument(m_top);

    page->Save();
    EXPECT_FALSE(SaveEnabled(page));
    const std::string cpp = fwtest::ReadBytes(Path("settingsdialog.cpp"));
    EXPECT_NE(cpp.find("// typed"), std::string::npos);
    // Compiles what is on disk rather than what the editor shows. The header goes along because
    // the source needs it, and the typed line is a comment, so it must not disturb the code.
    fwtest::RunResult compiled =
        fwtest::CompileOnly({{"settingsdialog.h", fwtest::ReadBytes(Path("settingsdialog.h"))},
                             {"settingsdialog.cpp", cpp}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

TEST_F(CodePagesTest, ClosingTheViewSavesThePagesEdits)
{
    GenerateFiles();
    wbDialogView* view = Show();
    wbDialogCodeEditorCtrl* editor = view->GetHeaderTab()->GetEditor();
    editor->DocumentEnd();
    Type(editor, wxT("// before closing"));
    // Cleared after typing, so that the closing has to notice the editor's own unsaved text and
    // cannot rely on the document's flag.
    m_top->SetModified(false);
    view->Close(false);
    EXPECT_NE(fwtest::ReadBytes(Path("settingsdialog.h")).find("// before closing"), std::string::npos);
    // The editor still exists after this closing, but it has been emptied; what was typed is now
    // in the file alone.
    EXPECT_TRUE(editor->GetAllText().empty());
}

// Saving the project regenerates a changed design's files: what the user
// typed into a code page and did not save yet goes into the file first and
// is merged like the rest of the user's code, and the page then shows the
// file as written.
TEST_F(CodePagesTest, SavingTheProjectKeepsTheLinesTypedIntoTheCodePages)
{
    GenerateFiles();
    wbDialogView* view = Show();
    wbDialogCodeEditorCtrl* editor = view->GetImplementationTab()->GetEditor();
    editor->DocumentEnd();
    Type(editor, wxT("\n// typed before saving\n"));
    ASSERT_TRUE(editor->IsModified());
    // Now two changes are waiting: the line in the editor and the title in the design. Saving has
    // to bring both into the files, although generating rewrites the very file that the line
    // belongs to.
    Root()->SetPropertyString(wxT("Title"), wxT("Retitled"));
    ASSERT_TRUE(m_top->IsModified());

    // As the Save Project command saves.
    fwtest::ScriptedAnswerer answers;
    ASSERT_TRUE(m_manager->SaveAllProjects(true));
    const std::string cpp = fwtest::ReadBytes(Path("settingsdialog.cpp"));
    // The title may be generated into either the header or the source, so both are searched
    // together.
    const std::string both = cpp + fwtest::ReadBytes(Path("settingsdialog.h"));
    EXPECT_NE(cpp.find("// typed before saving"), std::string::npos) << cpp;
    EXPECT_NE(both.find("Retitled"), std::string::npos) << both;
    EXPECT_FALSE(editor->IsModified());
    EXPECT_FALSE(SaveEnabled(view->GetImplementationTab()));
    // The page must equal the merged file exactly. Text left over from before the merge would
    // otherwise overwrite the generated code at the next save.
    EXPECT_EQ(editor->GetAllText(), wxString::FromUTF8(cpp.c_str()));
    EXPECT_TRUE(answers.Asked().empty());
}

TEST_F(CodePagesTest, AFailedWriteKeepsTheEditsAndTellsNoOne)
{
    GenerateFiles();
    wbDialogView* view = Show();
    wbDialogEditorCodeWindow* page = view->GetImplementationTab();
    const std::string before = fwtest::ReadBytes(Path("settingsdialog.cpp"));
    page->GetEditor()->DocumentEnd();
    Type(page->GetEditor(), wxT("// kept"));
    ASSERT_TRUE(m_top->IsModified());

    fwtest::ScriptedAnswerer answers({}, wxNO);
    // The hook applies to every save in the program, so it is put back right after the one call
    // and before any check. The result is kept in a variable for that reason.
    wbSafeSaveStepHook previous = SetSafeSaveStepHook(&failWrites);
    const bool saved = page->SaveFile(wxEmptyString, true);
    SetSafeSaveStepHook(previous);

    EXPECT_FALSE(saved);
    // The old file survives byte for byte, and the editor below still holds the typed text, so a
    // later save can try again.
    EXPECT_EQ(fwtest::ReadBytes(Path("settingsdialog.cpp")), before);
    EXPECT_TRUE(page->GetEditor()->IsModified());
    EXPECT_TRUE(page->GetEditor()->GetAllText().EndsWith(wxT("// kept")));
    // No refresh ran: it would have cleared the document's flag.
    EXPECT_TRUE(m_top->IsModified());
    EXPECT_TRUE(SaveEnabled(page));
}

TEST_F(CodePagesTest, ReloadWithoutPromptDiscardsEdits)
{
    ASSERT_TRUE(m_manager->WriteConfigBool(wxT("General/PromptForReload"), false));
    GenerateFiles();
    wbDialogView* view = Show();
    wbDialogEditorCodeWindow* page = view->GetHeaderTab();
    const wxString onDisk = page->GetEditor()->GetAllText();
    Type(page->GetEditor(), wxT("junk"));
    ASSERT_NE(page->GetEditor()->GetAllText(), onDisk);

    // Would answer No to any question. A prompt would thus be recorded, and its refusal would
    // leave "junk" in the editor for the next check to find.
    fwtest::ScriptedAnswerer answers({}, wxNO);
    page->Reload();
    EXPECT_TRUE(answers.Asked().empty());
    EXPECT_EQ(page->GetEditor()->GetAllText(), onDisk);
    EXPECT_FALSE(page->GetEditor()->IsModified());
}

TEST_F(CodePagesTest, CopyWithoutSelectionPutsTheWholeTextWithLineFeeds)
{
    wbDialogView* view = Show();
    wbDialogEditorCodeWindow* page = view->GetImplementationTab();
    page->SetTextKeepingPosition(wxT("first\r\nsecond\nthird"), true);
    // A caret at position 3 with nothing selected makes the copy fall back to the whole text. The
    // mixed line ends set above, one with a carriage return and one without, must both come out as
    // plain line feeds.
    page->GetEditor()->SetEmptySelection(3);
    page->CopyToClipboard();

    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    // The clipboard is shared with other programs and stays blocked for them until it is closed.
    wxTheClipboard->Close();
    EXPECT_EQ(data.GetText(), wxT("first\nsecond\nthird"));
}

TEST_F(CodePagesTest, RegenerateMergesOrAfterConfirmationOverwrites)
{
    GenerateFiles();
    // The user's own code, outside the generated sections.
    const std::string user = "\nint UserFunction() { return 42; }\n";
    // Appended before the first showing, so that the page reads the file with the function in it
    // and matches the disk from the start.
    ASSERT_TRUE(fwtest::WriteBytes(Path("settingsdialog.cpp"), fwtest::ReadBytes(Path("settingsdialog.cpp")) + user));
    wbDialogView* view = Show();
    wbDialogEditorCodeWindow* page = view->GetImplementationTab();
    const std::string before = fwtest::ReadBytes(Path("settingsdialog.cpp"));
    const wxString shown = page->GetEditor()->GetAllText();

    {
        // Overwrite, then Cancel at the confirmation: nothing changes.
        fwtest::ScriptedAnswerer answers({wxNO, wxCANCEL});
        // The answers are used in order: No to merging means overwrite, then Cancel stops at the
        // confirmation. Each block has its own answerer, so its count of questions starts at zero.
        page->Regenerate();
        ASSERT_EQ(answers.Asked().size(), 2u);
        EXPECT_EQ(fwtest::ReadBytes(Path("settingsdialog.cpp")), before);
        EXPECT_EQ(page->GetEditor()->GetAllText(), shown);
        EXPECT_FALSE(m_top->IsModified());
    }
    {
        // Merge asks nothing more; the user's code stays and compiles.
        fwtest::ScriptedAnswerer answers({wxYES});
        // Gives the merge something new to write. The title must turn up in the header while
        // UserFunction stays in the source, so keeping the old file untouched would not pass.
        Root()->SetPropertyString(wxT("Title"), wxT("Merged settings"));
        page->Regenerate();
        EXPECT_EQ(answers.Asked().size(), 1u);
        const std::string merged = fwtest::ReadBytes(Path("settingsdialog.cpp"));
        EXPECT_NE(merged.find("UserFunction"), std::string::npos);
        EXPECT_NE(fwtest::ReadBytes(Path("settingsdialog.h")).find("Merged settings"), std::string::npos);
        EXPECT_EQ(page->GetEditor()->GetAllText(), wxString::FromUTF8(merged.c_str()));
        fwtest::RunResult compiled = fwtest::CompileOnly(
            {{"settingsdialog.h", fwtest::ReadBytes(Path("settingsdialog.h"))}, {"settingsdialog.cpp", merged}});
        EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
    }
    {
        // Overwrite, confirmed: written afresh.
        fwtest::ScriptedAnswerer answers({wxNO, wxOK});
        page->Regenerate();
        EXPECT_EQ(answers.Asked().size(), 2u);
        // Overwriting drops whatever the generator did not write, the user's function included,
        // from the file and from the page. This is why the page asks a second time.
        EXPECT_EQ(fwtest::ReadBytes(Path("settingsdialog.cpp")).find("UserFunction"), std::string::npos);
        EXPECT_EQ(page->GetEditor()->GetAllText().Find(wxT("UserFunction")), wxNOT_FOUND);
    }
}

TEST_F(CodePagesTest, TheRegenerateDialogOffersMergeFirstAndItsCancelChangesNothing)
{
    GenerateFiles();
    wbDialogView* view = Show();
    wbDialogEditorCodeWindow* page = view->GetImplementationTab();
    const std::string before = fwtest::ReadBytes(Path("settingsdialog.cpp"));
    // With no one standing in for the user, the dialog asks.
    wbMessageAnswerer* unattended = SetMessageAnswerer(nullptr);
    bool mergeFirst = false;
    // With no answerer set, the page shows its real dialog and this callback ends it. Any other
    // dialog is cancelled and leaves mergeFirst false, which fails the check below.
    fwtest::ModalDialogAnswerer dialogs([&](wxDialog* shown) -> int {
        auto* dialog = wxDynamicCast(shown, wbRegenerateDialog);
        if (!dialog)
            return wxID_CANCEL;
        mergeFirst = dialog->GetMerge();
        // Overwrite is chosen before cancelling, so that an ignored Cancel would show as a changed
        // file. GetMerge() follows the button at once, without OK being pressed.
        wxDynamicCast(dialog->FindWindow(wbRegenerateDialog::ID_OVERWRITE), wxRadioButton)->SetValue(true);
        EXPECT_FALSE(dialog->GetMerge());
        return wxID_CANCEL;
    });
    page->Regenerate();
    // Put back before the checks, so that the next test finds the answerer it expects.
    SetMessageAnswerer(unattended);
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_TRUE(mergeFirst);
    EXPECT_EQ(fwtest::ReadBytes(Path("settingsdialog.cpp")), before);
    EXPECT_FALSE(m_top->IsModified());
}

TEST_F(CodePagesTest, AnXRCOnlyDesignRefreshesOnlyTheXRCPage)
{
    // Set before Show(), because the first showing fills the pages according to this mode.
    m_top->m_settings.m_workingMode = 3;
    wbDialogView* view = Show();
    EXPECT_TRUE(view->GetXRCTab()->GetEditor()->GetAllText().Contains(wxT("<resource")));
    EXPECT_TRUE(view->GetHeaderTab()->GetEditor()->GetAllText().empty());

    // Text that no generator would write serves as a marker: if regenerating refilled or cleared
    // either source page, the marker would be gone.
    view->GetHeaderTab()->SetTextKeepingPosition(wxT("// the user's"), true);
    view->GetImplementationTab()->SetTextKeepingPosition(wxT("// also the user's"), true);
    Root()->SetPropertyString(wxT("Title"), wxT("Resource only"));
    fwtest::ScriptedAnswerer answers({wxYES});
    view->GetXRCTab()->Regenerate();

    EXPECT_TRUE(view->GetXRCTab()->GetEditor()->GetAllText().Contains(wxT("Resource only")));
    EXPECT_EQ(view->GetHeaderTab()->GetEditor()->GetAllText(), wxT("// the user's"));
    EXPECT_EQ(view->GetImplementationTab()->GetEditor()->GetAllText(), wxT("// also the user's"));
    // In this mode the header page belongs to no file, and the checks below make sure that none
    // was written on disk either.
    EXPECT_TRUE(view->GetHeaderTab()->GetFilename().empty());
    EXPECT_FALSE(wxFileExists(Path("settingsdialog.h")));
    EXPECT_FALSE(wxFileExists(Path("settingsdialog.cpp")));
}

// An element asks for the code pages of its design; they are made again
// only while they show its document.
TEST_F(CodePagesTest, AnElementRefreshesTheCodePagesOnlyWhileTheyShowItsDocument)
{
    const int fill = wbREFRESH_SOURCE_TABS | wbREFRESH_XRC_TAB | wbREFRESH_FILL;
    // Nothing shows the document yet, so there are no pages to fill and the request reports false.
    EXPECT_FALSE(Root()->RefreshEditorCodeTabs(fill));

    wbDialogView* view = Show();
    auto shown = [view] {
        return view->GetHeaderTab()->GetEditor()->GetAllText() +
               view->GetImplementationTab()->GetEditor()->GetAllText();
    };
    Root()->SetPropertyString(wxT("Title"), wxT("Asked by the element"));
    // Changing a property does not refill the pages by itself. The title appears after the
    // explicit request on the next line.
    EXPECT_FALSE(shown().Contains(wxT("Asked by the element")));
    EXPECT_TRUE(Root()->RefreshEditorCodeTabs(fill));
    EXPECT_TRUE(shown().Contains(wxT("Asked by the element")));
}

TEST_F(CodePagesTest, RenamingTheHeaderMovesTheFileUnlessAnotherFileHasTheName)
{
    GenerateFiles();
    wbDialogView* view = Show();
    const std::string header = fwtest::ReadBytes(Path("settingsdialog.h"));

    // A result of 2 stands for a refused change. An accepted one moves the file on disk with its
    // content, and the page follows to the new path.
    EXPECT_NE(Change(Root(), wbPROP_HEADER_FILENAME, wxT("renamed.h")), 2);
    EXPECT_FALSE(wxFileExists(Path("settingsdialog.h")));
    EXPECT_EQ(fwtest::ReadBytes(Path("renamed.h")), header);
    EXPECT_EQ(view->GetHeaderTab()->GetFilename(), Path("renamed.h"));

    // Onto another file's name: refused, said, both files as they were.
    ASSERT_TRUE(fwtest::WriteBytes(Path("other.h"), "// someone else's\n"));
    wxCommandProcessor* history = m_top->GetHistory();
    // Counted before the attempt, to show at the end that a refused change adds no step to the
    // undo history.
    const size_t steps = history->GetCommands().GetCount();
    fwtest::ScriptedAnswerer answers({}, wxOK);
    EXPECT_EQ(Change(Root(), wbPROP_HEADER_FILENAME, wxT("other.h")), 2);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_TRUE(answers.Asked()[0].message.Contains(Path("other.h")));
    EXPECT_EQ(fwtest::ReadBytes(Path("other.h")), "// someone else's\n");
    EXPECT_EQ(fwtest::ReadBytes(Path("renamed.h")), header);
    // The refusal leaves property, page and disk in agreement on "renamed.h". If the property
    // alone had changed, the page would save over a file that belongs to someone else.
    EXPECT_EQ(Root()->GetPropertyString(wbPROP_HEADER_FILENAME), wxT("renamed.h"));
    EXPECT_EQ(view->GetHeaderTab()->GetFilename(), Path("renamed.h"));
    EXPECT_EQ(history->GetCommands().GetCount(), steps);
}

TEST_F(CodePagesTest, AFileChosenForThePageBecomesTheElementsFile)
{
    GenerateFiles();
    wbDialogView* view = Show();
    wbDialogEditorCodeWindow* page = view->GetImplementationTab();
    EXPECT_TRUE(page->CanChooseFilename());
    const std::string cpp = fwtest::ReadBytes(Path("settingsdialog.cpp"));

    FileChooser chooser(Path("chosen.cpp"));
    page->ChooseFilename();
    // The dialog starts from the file the element has now: the project's data folder and the
    // current name.
    EXPECT_EQ(chooser.m_offered, m_project->GetDataFolder() + wxT("|settingsdialog.cpp"));
    EXPECT_EQ(chooser.m_questions, 1);
    // The chooser returned a full path, but the element stores the name without the folder it
    // shares with the project's data.
    EXPECT_EQ(Root()->GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME), wxT("chosen.cpp"));
    EXPECT_EQ(fwtest::ReadBytes(Path("chosen.cpp")), cpp);
    EXPECT_FALSE(wxFileExists(Path("settingsdialog.cpp")));
    EXPECT_EQ(page->GetFilename(), Path("chosen.cpp"));
    // The choice runs as a command, so the user can take it back like any other change of a
    // property.
    EXPECT_TRUE(m_top->GetHistory()->CanUndo());
}

TEST_F(CodePagesTest, AFileChangedOnDiskIsReloadedIntoItsPage)
{
    // Without this setting a file changed on disk would raise a question before its page is
    // reloaded.
    ASSERT_TRUE(m_manager->WriteConfigBool(wxT("General/PromptForReload"), false));
    GenerateFiles();
    m_top->SetModified(false);
    wbDialogView* view = Show();
    EXPECT_TRUE(wbElementViews::IsShowingElementCode(m_top));

    ASSERT_TRUE(fwtest::WriteBytes(Path("settingsdialog.h"), "// changed outside\n"));
    wxDateTime later = wxDateTime::Now() + wxTimeSpan::Minutes(1);
    // The time is set a minute ahead because both writes may fall within the resolution of the
    // file system's clock, and the change could then go unnoticed.
    ASSERT_TRUE(wxFileName(Path("settingsdialog.h")).SetTimes(&later, &later, nullptr));
    Root()->CheckForModifiedFiles(false);
    EXPECT_EQ(view->GetHeaderTab()->GetEditor()->GetAllText(), wxT("// changed outside\n"));
}
}  // namespace

TEST_F(CodePagesTest, FindAndReplaceOpenTheEditorsDialog)
{
    wbDialogView* view = Show();
    wbDialogEditorCodeWindow* page = view->GetHeaderTab();
    // Find runs first and leaves its dialog open, so the pass for Replace also shows that the
    // shared dialog is switched over or replaced when the other command arrives.
    for (int id : {wbID_FIND, wbID_REPLACE})
    {
        wxUpdateUIEvent update(id);
        update.SetEventObject(page);
        page->ProcessWindowEvent(update);
        EXPECT_TRUE(update.GetEnabled()) << id;
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(page);
        EXPECT_TRUE(page->ProcessWindowEvent(command)) << id;
        wbFindReplaceDialog* dialog = wbFindReplaceDialog::GetShared();
        ASSERT_NE(dialog, nullptr) << id;
        // Compares two truth values: the dialog must be a replace dialog for wbID_REPLACE and must
        // not be one for wbID_FIND.
        EXPECT_EQ(id == wbID_REPLACE, dialog->IsReplaceDialog()) << id;
    }
    wbFindReplaceDialog* dialog = wbFindReplaceDialog::GetShared();
    // The order matters: the shared pointer is cleared first, then the dialog lets go of the
    // editor, then it is destroyed. Neither the shared pointer nor the dialog is left pointing at
    // something already deleted when the view goes away.
    wbFindReplaceDialog::SetShared(nullptr);
    dialog->SetEditor(nullptr);
    dialog->Destroy();
}

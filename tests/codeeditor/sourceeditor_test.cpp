// Source documents shown in their view: loading, saving, reloading when the
// file changes on disk, and the code window's buttons.
#include "editorfixture.h"

#include <wx/clipbrd.h>
#include <wx/config.h>
#include <wx/dataobj.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "base/files/textfile.h"
#include "codeeditor/editorproperties.h"
#include "codeeditor/sourcecodewindow.h"
#include "codeeditor/sourceeditor.h"
#include "framework/projectmanager.h"
#include "support/logcapture.h"
#include "support/managersupport.h"

using namespace fwtest;

namespace
{
const char kMain[] = "int main()\n{\n    return 0; // done\n}\n";

// Records the designer's side of source documents.
class RecordingServices : public wbSourceEditorServices
{
public:
    void SetConfigurationsDirty(pmProject* project) override { ++m_dirtied; }
    void NotifyFileSaved(pmDocument* origin) override { m_saved.push_back(origin); }
    int m_dirtied = 0;
    std::vector<pmDocument*> m_saved;
};

// Sets up a project manager in a temporary folder, a template for source documents, recording
// services and a main.cpp to open. Documents are opened outside any project, and those made by
// Open are listed in m_open so that TearDown can close them.
class SourceTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        m_manager = new pmProjectManager;
        ASSERT_TRUE(m_manager->Initialize(m_dir.Path()));
        // The settings file lies in the temporary folder, so a test can write keys under General
        // without touching the user's own or those of another test.
        m_manager->SetConfig(new wxFileConfig(wxEmptyString, wxEmptyString,
                                              m_dir.File("settings.cnf"), wxEmptyString,
                                              wxCONFIG_USE_LOCAL_FILE),
                             true);
        m_manager->AddTemplate(new wbSourceEditorTemplate(
            wxCLASSINFO(wbSourceEditorDocument), wxCLASSINFO(wbSourceEditorView), "Source file",
            "source-editor-document", "cpp"));
        m_previousServices = wbSetSourceEditorServices(&m_services);
        m_path = m_dir.File("main.cpp");
        ASSERT_TRUE(WriteBytes(m_path, kMain));
    }
    void TearDown() override
    {
        // The documents were handed m_manager, so they are closed before it is deleted, and while
        // the recording services are still registered. The editor settings go last, as they came
        // first.
        for (auto& open : m_open)
            CloseView(open.first, open.second);
        wbSetSourceEditorServices(m_previousServices);
        DeleteProjectManager(m_manager);
        EditorTest::TearDown();
    }

    // A document of the file shown in its view, as the framework shows it.
    wbSourceEditorDocument* Open(const wxString& path)
    {
        auto* document = new wbSourceEditorDocument;
        // Outside any project the document is handed the manager it works for.
        document->SetManagerOutsideProject(m_manager);
        // The name has to be set before the view is shown: showing it is what fills the editor,
        // and the tests expect the file's text as soon as Open returns.
        document->SetFilename(path);
        auto* view = static_cast<wbSourceEditorView*>(document->CreateView());
        ShowView(document, view);
        m_open.emplace_back(document, view);
        return document;
    }
    void ShowView(wbSourceEditorDocument* document, wbSourceEditorView* view)
    {
        // Document and view are linked in both directions before the windows are made, since the
        // code window shows the document's text and file name.
        view->SetDocument(document);
        document->SetView(view);
        view->CreateWindows(m_frame.frame);
        view->Activate();
    }
    // Closes the view, takes its windows down and detaches it before either object is deleted.
    // Both pointers are dead afterwards, so a test that calls this itself must clear m_open, or
    // TearDown would go through the same pairs again.
    static void CloseView(wbSourceEditorDocument* document, wbSourceEditorView* view)
    {
        if (!document->GetView())
            return;
        view->Close(true);
        view->DestroyWindows(nullptr);
        document->SetView(nullptr);
        delete view;
        delete document;
    }
    static wbSourceEditorView* ViewOf(pmDocument* document)
    {
        return static_cast<wbSourceEditorView*>(document->GetView());
    }
    // The editor belongs to the view. A pointer obtained here is no longer good after Reopen and
    // has to be fetched again.
    static wbSourceEditorCtrl* EditorOf(pmDocument* document)
    {
        return ViewOf(document)->GetCodeWindow()->GetEditor();
    }
    // Closes the view and shows the document in a new one.
    void Reopen(wbSourceEditorDocument* document)
    {
        // The document outlives its view here, so whatever the new editor shows beyond the file's
        // own text must have been kept by the document. It has to be one that Open listed: the new
        // view is made and stored only for an entry of m_open.
        wbSourceEditorView* view = ViewOf(document);
        view->Close(true);
        view->DestroyWindows(nullptr);
        for (auto& open : m_open)
            if (open.first == document)
                open.second = static_cast<wbSourceEditorView*>(document->CreateView());
        // The list already holds the new view at this point, so it never refers to the deleted
        // one.
        delete view;
        for (auto& open : m_open)
            if (open.first == document)
                ShowView(document, open.second);
    }
    // Moves the file's time on by the seconds, as another program's write.
    void Touch(const wxString& path, int seconds)
    {
        // The seconds are added to the file's present time, not to the time the document recorded,
        // so calls add up: 10 and then 20 leave the file 30 seconds on. Setting the time spares
        // the test from waiting for the clock.
        wxDateTime time;
        wxFileName(path).GetTimes(nullptr, &time, nullptr);
        time += wxTimeSpan::Seconds(seconds);
        wxFileName(path).SetTimes(nullptr, &time, nullptr);
    }
    // Sends the button's event straight to the code window; the id alone picks the handler, and no
    // real button is pressed.
    static void Click(wbSourceEditorCodeWindow* window, int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    TempDir m_dir;
    pmProjectManager* m_manager = nullptr;
    RecordingServices m_services;
    wbSourceEditorServices* m_previousServices = nullptr;
    wxString m_path;
    std::vector<std::pair<wbSourceEditorDocument*, wbSourceEditorView*>> m_open;
};
}  // namespace

TEST_F(SourceTest, OpensColouredByItsFileName)
{
    wbSourceEditorDocument* document = Open(m_path);
    wbSourceEditorCtrl* editor = EditorOf(document);
    EXPECT_EQ(kMain, editor->GetAllText());
    EXPECT_EQ("C++", editor->GetLanguage());
    EXPECT_EQ(wxSTC_LEX_CPP, editor->GetLexer());
    // Scintilla otherwise styles text only when it is needed for display. Without this call the
    // styles read below might not be set yet.
    editor->Colourise(0, -1);
    EXPECT_EQ(5, editor->GetStyleAt(0));
    EXPECT_EQ(2, editor->GetStyleAt(editor->GetAllText().Find("//")));
    EXPECT_EQ(m_path, ViewOf(document)->GetCodeWindow()->GetFilenameCtrl()->GetValue());
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(document->GetFileTime().IsValid());
    EXPECT_EQ("source-editor-document", document->GetTypeName());
    EXPECT_FALSE(document->OwnsFile());
}

TEST_F(SourceTest, EditsMarkTheDocumentAndSaveWritesTheFile)
{
    wbSourceEditorDocument* document = Open(m_path);
    wbSourceEditorCtrl* editor = EditorOf(document);
    editor->DocumentEnd();
    editor->AddText("// more\n");
    // The idle check catches an edit that no key made.
    wxIdleEvent idle;
    // No event loop runs in the test, so the idle event is sent by hand. AddText alone would not
    // have gone through any key handler.
    editor->GetEventHandler()->ProcessEvent(idle);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(document->Save());
    EXPECT_FALSE(document->IsModified());
    // The document and the editor each keep a modified state, and a save has to clear both.
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(std::string(kMain) + "// more\n", ReadBytes(m_path));
    ASSERT_EQ(1u, m_services.m_saved.size());
    EXPECT_EQ(document, m_services.m_saved[0]);
}

TEST_F(SourceTest, FailedWriteKeepsTheEdits)
{
    // Runs with and without clearing undo on save, because a save that fails must leave the undo
    // history alone in both cases.
    for (bool clearUndo : {false, true})
    {
        SCOPED_TRACE(clearUndo ? "undo cleared on save" : "undo kept");
        m_manager->GetConfig()->Write("General/ClearUndoOnSave", clearUndo);
        // The byte E9 followed by a line end is not valid UTF-8, so the file is read as Latin-1.
        // The euro sign added below has no code there, and the text cannot be turned back into the
        // file's encoding.
        ASSERT_TRUE(WriteBytes(m_path, "caf\xE9\n"));   // Latin-1
        LogCapture log;
        wbSourceEditorDocument* document = Open(m_path);
        wbSourceEditorCtrl* editor = EditorOf(document);
        editor->DocumentEnd();
        editor->AddText(wxString::FromUTF8("\xE2\x82\xAC"));   // no Latin-1 form
        // AddText changes the editor only, and no idle event is sent here, so the document is
        // marked by hand.
        document->SetModified(true);

        // A single No is scripted, for the question whether to try again, which ends the attempt.
        ScriptedAnswerer answers({wxNO});
        EXPECT_FALSE(document->Save());
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_EQ("Could not save " + m_path + ".\nTry again?", answers.Asked()[0].message);
        // The file still has its old bytes, so the failure to encode must come to light before
        // anything in it is overwritten.
        EXPECT_EQ("caf\xE9\n", ReadBytes(m_path));
        EXPECT_TRUE(document->IsModified());
        EXPECT_TRUE(editor->CanUndo());

        // Closed and shown again: the edits, not the file.
        ScriptedAnswerer again({}, wxNO);
        Reopen(document);
        editor = EditorOf(document);
        EXPECT_EQ(wxString::FromUTF8("caf\xC3\xA9\n\xE2\x82\xAC"), editor->GetAllText());
        EXPECT_TRUE(document->IsModified());
        EXPECT_TRUE(editor->IsModified());
        // The undo history came along to the new editor: one step back removes the euro sign and
        // leaves the file's text.
        editor->Undo();
        EXPECT_EQ(wxString::FromUTF8("caf\xC3\xA9\n"), editor->GetAllText());
        editor->Redo();
        // Closed here while the answerer still replies No to any question. The list is then
        // emptied, since the next round opens the same path in a new document and TearDown must
        // not meet the deleted ones.
        for (auto& open : m_open)
            CloseView(open.first, open.second);
        m_open.clear();
    }
}

TEST_F(SourceTest, ChangedOnDiskReloads)
{
    wbSourceEditorDocument* document = Open(m_path);
    wbSourceEditorCtrl* editor = EditorOf(document);
    editor->GotoPos(5);

    // Equal time: nothing happens.
    ASSERT_TRUE(WriteBytes(m_path, "int other;\n"));
    // The content is now different but the time is set back to the one recorded at loading.
    // Nothing is reloaded, so the time decides and not the content.
    wxDateTime recorded = document->GetFileTime();
    wxFileName(m_path).SetTimes(nullptr, &recorded, nullptr);
    EXPECT_FALSE(document->ReloadIfChangedOnDisk());
    EXPECT_EQ(kMain, editor->GetAllText());

    // Newer, no edits: reloaded unasked, the caret where it was.
    ScriptedAnswerer answers({wxNO});
    Touch(m_path, 10);
    EXPECT_TRUE(document->ReloadIfChangedOnDisk());
    EXPECT_EQ("int other;\n", editor->GetAllText());
    EXPECT_EQ(5, editor->GetCurrentPos());
    EXPECT_TRUE(answers.Asked().empty());

    // Newer with edits: asked; No keeps them and is not asked again.
    editor->AddText("x");
    // Marked by hand, as no idle event is sent to pass the editor's change on to the document.
    document->SetModified(true);
    Touch(m_path, 20);
    EXPECT_FALSE(document->ReloadIfChangedOnDisk());
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_EQ("main.cpp has been modified externally. Reload from external file? This will "
              "overwrite your edits.",
              answers.Asked()[0].message);
    EXPECT_EQ("Updated file", answers.Asked()[0].caption);
    // After No, the same file time counts as seen. Only a still newer one brings the question
    // back.
    EXPECT_FALSE(document->ReloadIfChangedOnDisk());
    EXPECT_EQ(1u, answers.Asked().size());
    // The x stands between "o" and "ther": the caret was at 5, where the reload had left it.
    EXPECT_EQ("int oxther;\n", editor->GetAllText());

    // Yes reloads.
    ScriptedAnswerer yes({wxYES});
    Touch(m_path, 30);
    EXPECT_TRUE(document->ReloadIfChangedOnDisk());
    EXPECT_EQ("int other;\n", editor->GetAllText());
    EXPECT_FALSE(document->IsModified());

    // Told not to ask: edits give way unasked.
    m_manager->GetConfig()->Write("General/PromptForReload", false);
    editor->AddText("y");
    document->SetModified(true);
    Touch(m_path, 40);
    EXPECT_TRUE(document->ReloadIfChangedOnDisk());
    // The count is still 1 from the earlier question, so this reload asked nothing although there
    // were edits.
    EXPECT_EQ(1u, yes.Asked().size());
    EXPECT_EQ("int other;\n", editor->GetAllText());

    // An older time does nothing.
    Touch(m_path, -100);
    // The four moves added 10 + 20 + 30 + 40 = 100 seconds. Taking 100 off brings the file back to
    // its time at the first load, which is older than the one recorded by the last reload.
    EXPECT_FALSE(document->ReloadIfChangedOnDisk());
}

TEST_F(SourceTest, CodeWindowButtons)
{
    wbSourceEditorDocument* document = Open(m_path);
    wbSourceEditorCodeWindow* window = ViewOf(document)->GetCodeWindow();
    wbSourceEditorCtrl* editor = window->GetEditor();

    wxUpdateUIEvent save(wbSourceEditorCodeWindow::ID_SAVE);
    window->GetEventHandler()->ProcessEvent(save);
    EXPECT_FALSE(save.GetEnabled());

    // Copy without a selection: the whole text.
    {
        editor->SetEmptySelection(0);
        Click(window, wbSourceEditorCodeWindow::ID_COPY);
        // Opened only after the click, because the copy needs the clipboard for itself; the end of
        // the block releases it again.
        wxClipboardLocker clipboard;
        ASSERT_TRUE(!!clipboard);
        wxTextDataObject data;
        ASSERT_TRUE(wxTheClipboard->GetData(data));
        EXPECT_EQ(kMain, data.GetText());
    }

    // Reload of edits asks first; No keeps them, Yes reads the file.
    editor->DocumentEnd();
    editor->AddText("extra");
    // A new event is used for the second query, so the state read from it is not left over from
    // the first.
    wxUpdateUIEvent modified(wbSourceEditorCodeWindow::ID_SAVE);
    window->GetEventHandler()->ProcessEvent(modified);
    EXPECT_TRUE(modified.GetEnabled());
    // The answers are used in order: the first reload gets No and the second Yes.
    ScriptedAnswerer answers({wxNO, wxYES});
    Click(window, wbSourceEditorCodeWindow::ID_RELOAD);
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_EQ("Discard edits?", answers.Asked()[0].message);
    EXPECT_EQ("Reload source", answers.Asked()[0].caption);
    EXPECT_TRUE(editor->GetAllText().EndsWith("extra"));
    Click(window, wbSourceEditorCodeWindow::ID_RELOAD);
    EXPECT_EQ(kMain, editor->GetAllText());
    // Reloading also empties the undo history, so the discarded edits cannot be brought back with
    // Undo.
    EXPECT_FALSE(editor->CanUndo());
}

TEST_F(SourceTest, PropertiesShowTheCaretLineAndChangeTheLanguage)
{
    wxString text;
    for (int i = 0; i < 119; ++i)
        text << "line\n";
    ASSERT_TRUE(WriteBytes(m_dir.File("notes.txt"), text.ToStdString()));
    wbSourceEditorDocument* document = Open(m_dir.File("notes.txt"));
    wbSourceEditorCtrl* editor = EditorOf(document);
    EXPECT_EQ("Text", editor->GetLanguage());
    editor->GotoLine(4);

    wxString current, count;
    // Runs in place of the modal dialog and finds the controls by id: 4403 shows the caret's line,
    // 4404 the number of lines, and 4402 is the language choice.
    ModalDialogAnswerer answer([&](wxDialog* dialog) {
        current = wxStaticCast(dialog->FindWindow(4403), wxStaticText)->GetLabel();
        count = wxStaticCast(dialog->FindWindow(4404), wxStaticText)->GetLabel();
        wxStaticCast(dialog->FindWindow(4402), wxChoice)->SetStringSelection("C++");
        // No OK button is pressed, so the transfer is called directly; without it the choice would
        // stay in the control and not reach the properties.
        dialog->TransferDataFromWindow();
        return wxID_OK;
    });
    EXPECT_TRUE(ViewOf(document)->ShowProperties(m_frame.frame));
    EXPECT_EQ("5", current);
    EXPECT_EQ("120", count);
    EXPECT_EQ("C++", document->GetLanguage());
    EXPECT_EQ("C++", editor->GetLanguage());
    EXPECT_EQ(wxSTC_LEX_CPP, editor->GetLexer());
    // Choosing another language counts as a change to the document, though the text is the same.
    EXPECT_TRUE(document->IsModified());

    // The chosen language stays when the view is filled again.
    ScriptedAnswerer quiet({}, wxNO);
    document->SetModified(false);
    Reopen(document);
    // The name notes.txt would select Text again. The language chosen for the document takes
    // precedence over the file name.
    EXPECT_EQ("C++", EditorOf(document)->GetLanguage());
}

TEST_F(SourceTest, DocumentFindsTextWithoutAView)
{
    auto* document = new wbSourceEditorDocument;
    document->SetFilename(m_path);
    // No view or loaded text exists, so the search has to read the file by its name. With case
    // ignored, "RETURN" matches "return" at 17; with no flags it is not found.
    EXPECT_EQ(17, document->FindText("RETURN", 0, pmSEARCH_IGNORE_CASE));
    EXPECT_EQ(-1, document->FindText("RETURN", 0, 0));
    // Searching does not leave the text behind in the document: it still counts as not loaded.
    EXPECT_FALSE(document->IsLoaded());
    EXPECT_TRUE(document->GetText().empty());
    // Not made by Open and so not in m_open; the test deletes it itself.
    delete document;
}

// A source file far larger than the editor opens (a sparse file of 3 GB) is
// named in a message and not read; what the editor then shows, typed into
// and saved, never goes over the file.
TEST_F(SourceTest, AFileTooLargeToOpenIsNamedAndNeverWrittenOver)
{
    const wxString huge = m_dir.File("huge.cpp");
    ASSERT_TRUE(WriteBytes(huge, "// huge\n"));
    // Lengthening the file leaves a hole after its 8 written bytes, so it takes next to no disk
    // space. The cast comes before the shift because 3 << 30, or 3221225472, does not fit a 32-bit
    // int.
    ASSERT_EQ(0, truncate(huge.fn_str(), off_t(3) << 30));
    LogCapture log;
    ScriptedAnswerer answers({}, wxNO);
    wbSourceEditorDocument* document = Open(huge);
    wbSourceEditorCtrl* editor = EditorOf(document);
    EXPECT_TRUE(log.Contains(huge + " takes 3.0 GB, more than the 64 MB a file opened here may take")) << log.Dump();
    EXPECT_EQ("", editor->GetAllText());
    editor->AddText("typed");
    // Marked as modified so that Save has something to write and the refusal itself is tested.
    document->SetModified(true);
    EXPECT_FALSE(document->Save());
    EXPECT_TRUE(log.Contains(huge + " was not opened here (it is too large), and is not written over.")) << log.Dump();
    struct stat info;
    ASSERT_EQ(0, stat(huge.fn_str(), &info));
    // Size and beginning are checked together: a write of the typed text would have changed one or
    // the other, and the 3 GB need not be read.
    EXPECT_EQ(off_t(3) << 30, info.st_size);
    char start[8] = {};
    FILE* file = std::fopen(huge.fn_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(8u, std::fread(start, 1, 8, file));
    std::fclose(file);
    EXPECT_EQ("// huge\n", std::string(start, 8));
    // Closed while the answerer in this test still replies No; by the time TearDown runs it is
    // gone.
    for (auto& open : m_open)
        CloseView(open.first, open.second);
    m_open.clear();
}

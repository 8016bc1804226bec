// A user's file loaded into an editor and saved back keeps its bytes: its
// line ends and the encoding that could read it.
#include "editorfixture.h"

#include "base/files/textfile.h"
#include "support/logcapture.h"

using namespace fwtest;

namespace
{
// CR LF line ends and "é" in Latin-1, which UTF-8 cannot decode.
const std::string kLatin1 = "first line\r\ncaf\xE9 au lait\r\nlast line\r\n";
}  // namespace

TEST_F(EditorTest, UserFileKeepsItsBytes)
{
    TempDir dir;
    const wxString path = dir.File("notes.txt");
    ASSERT_TRUE(WriteBytes(path, kLatin1));
    LogCapture log;
    wbCodeEditorCtrl* editor = NewEditor("Text");
    ASSERT_TRUE(editor->LoadFromFile(path, wbSystemEncodingName));
    EXPECT_NE(wxNOT_FOUND, editor->GetAllText().Find(wxString::FromUTF8("caf\xC3\xA9")));
    EXPECT_FALSE(editor->IsModified());
    EXPECT_FALSE(editor->CanUndo());

    // Typed and deleted again: saved, the file is byte for byte the same.
    editor->GotoPos(3);
    editor->AddText("x");
    editor->DeleteBack();
    EXPECT_TRUE(editor->IsModified());
    ASSERT_TRUE(editor->SaveToFile(path, wbSystemEncodingName));
    EXPECT_FALSE(editor->IsModified());
    const wxString copy = dir.File("original.txt");
    WriteBytes(copy, kLatin1);
    EXPECT_EQ(0, RunCommand(("cmp " + ShellQuote(path.utf8_string()) + " " +
                             ShellQuote(copy.utf8_string())))
                     .exitCode);

    // One edited line changes that line only; Enter adds the file's CR LF.
    editor->GotoPos(editor->GetLineEndPosition(1));
    editor->AddText("!");
    editor->CmdKeyExecute(wxSTC_CMD_NEWLINE);
    editor->AddText("new");
    ASSERT_TRUE(editor->SaveToFile(path, wbSystemEncodingName));
    EXPECT_EQ("first line\r\ncaf\xE9 au lait!\r\nnew\r\nlast line\r\n", ReadBytes(path));
}

TEST_F(EditorTest, TextTheEncodingCannotHoldIsNotWritten)
{
    TempDir dir;
    const wxString path = dir.File("notes.txt");
    ASSERT_TRUE(WriteBytes(path, kLatin1));
    LogCapture log;
    wbCodeEditorCtrl* editor = NewEditor("Text");
    ASSERT_TRUE(editor->LoadFromFile(path, wbSystemEncodingName));
    editor->DocumentEnd();
    editor->AddText(wxString::FromUTF8("\xE2\x82\xAC"));   // the euro sign

    ScriptedAnswerer answers({wxNO});
    EXPECT_FALSE(editor->SaveToFile(path, wbSystemEncodingName));
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_EQ("Could not save " + path + ".\nTry again?", answers.Asked()[0].message);
    EXPECT_EQ(kLatin1, ReadBytes(path));
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(EditorTest, MissingFileLeavesTheText)
{
    wbCodeEditorCtrl* editor = NewEditor("C++", "kept");
    EXPECT_FALSE(editor->LoadFromFile("/nonexistent/folder/file.cpp", wxEmptyString));
    EXPECT_EQ("kept", editor->GetAllText());
    EXPECT_FALSE(editor->SaveToFile(wxEmptyString, wxEmptyString));
}

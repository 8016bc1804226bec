/*
 * Drives the find and replace dialog and the go-to-line command by sending the events a user's
 * actions would raise. Open makes an editor show the dialog, Send hands it a wxFindDialogEvent,
 * and the test then reads the editor's selection or text while an answerer collects the messages.
 * A search goes on from one event to the next, so the order of the events matters. The dialog and
 * its find data are shared by the editors, which is why the fixture removes a dialog left open.
 */
#include "editorfixture.h"

#include "codeeditor/findreplace.h"

using namespace fwtest;

namespace
{
// Answers the line-number question and remembers what it offered.
class NumberAnswerer : public ScriptedAnswerer
{
public:
    explicit NumberAnswerer(long answer) : m_answer(answer) {}
    // Keeps the value the prompt would start with and returns the fixed answer; a test passes -1
    // to stand for a cancelled prompt.
    long EnterNumber(const wxString& message, const wxString& prompt, const wxString& caption,
                     long value, long min, long max) override
    {
        m_offered.push_back(value);
        return m_answer;
    }
    long m_answer;
    std::vector<long> m_offered;
};

class FindTest : public EditorTest
{
protected:
    void TearDown() override
    {
        if (wbFindReplaceDialog* dialog = wbFindReplaceDialog::GetShared())
        {
            // The shared pointer is cleared first because Destroy on a top-level window may delete
            // it only later, and the next test must not be given a dialog that is on its way out.
            wbFindReplaceDialog::SetShared(nullptr);
            dialog->Destroy();
        }
        EditorTest::TearDown();
    }

    wbFindReplaceDialog* Open(wbCodeEditorCtrl* editor, bool replace)
    {
        editor->ShowFindDialog(replace);
        return wbFindReplaceDialog::GetShared();
    }

    // Texts and flags travel in the event, as when a button of the dialog is pressed, so the
    // dialog's own controls need not be filled in.
    static void Send(wbFindReplaceDialog* dialog, wxEventType type, const wxString& text,
                     int flags, const wxString& replacement = wxEmptyString)
    {
        wxFindDialogEvent event(type, dialog->GetId());
        event.SetEventObject(dialog);
        event.SetFindString(text);
        event.SetReplaceString(replacement);
        event.SetFlags(flags);
        dialog->GetEventHandler()->ProcessEvent(event);
    }
};

struct FindCase
{
    const char* text;
    int caret;
    const char* find;
    bool down;
    bool wholeWord;
    bool matchCase;
    bool regex;
    std::vector<int> matches;   // in the order found, before "No more matches"
};

// In "a b a b a" the matches lie at 0, 4 and 8. Down from caret 3 gives 4, 8 and, after wrapping,
// 0; up from 5 gives 4, 0 and then 8. The whole-word case leaves out the "cat" at 7 inside
// "concat".
const FindCase kFindCases[] = {
    {"a b a b a", 3, "a", true, false, false, false, {4, 8, 0}},
    {"a b a b a", 5, "a", false, false, false, false, {4, 0, 8}},
    {"cat concat cat", 0, "cat", true, true, false, false, {0, 11}},
    {"Foo foo", 0, "foo", true, false, true, false, {4}},
    {"Foo foo", 0, "foo", true, false, false, false, {0, 4}},
    {"a1 b22 c333", 0, "[0-9]+", true, false, false, true, {1, 4, 8}},
    {"xyz", 1, "z", true, false, false, false, {2}},
    // A match ending at the search start is found once, not round and round.
    {"ab ab", 5, "ab", true, false, false, false, {0, 3}},
};
}  // namespace

TEST_F(FindTest, FindsInOrderWrappingOnce)
{
    for (const FindCase& c : kFindCases)
    {
        SCOPED_TRACE(std::string(c.text) + " / " + c.find);
        // The wx find flags have no bit for regular expressions, so this choice goes in through
        // the settings. It is set for each case, which also switches it off again after the regex
        // one.
        m_settings.m_globalSettings.m_matchRegex = c.regex;
        wbCodeEditorCtrl* editor = NewEditor("Text", c.text);
        editor->GotoPos(c.caret);
        wbFindReplaceDialog* dialog = Open(editor, false);
        ASSERT_NE(nullptr, dialog);
        int flags = (c.down ? wxFR_DOWN : 0) | (c.wholeWord ? wxFR_WHOLEWORD : 0) |
                    (c.matchCase ? wxFR_MATCHCASE : 0);
        ScriptedAnswerer answers({}, wxOK);
        for (int expected : c.matches)
        {
            Send(dialog, wxEVT_FIND_NEXT, c.find, flags);
            EXPECT_EQ(expected, editor->GetSelectionStart());
            // No message may come while matches are left; the answerer would have counted it.
            EXPECT_EQ(0u, answers.Asked().size());
        }
        // One search beyond the listed matches has to end in the message and not start a second
        // round.
        Send(dialog, wxEVT_FIND_NEXT, c.find, flags);
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_EQ(wxString("No more matches for \"") + c.find + "\"", answers.Asked()[0].message);
        EXPECT_EQ("Find Text", answers.Asked()[0].caption);
        // The flags sent with the event end up in the application's settings, which here are the
        // fixture's.
        EXPECT_EQ(c.wholeWord, m_settings.m_globalSettings.m_matchWholeWords);
        EXPECT_EQ(c.matchCase, m_settings.m_globalSettings.m_matchCase);
        // Deleting the editor also closes the dialog, so the next case starts with a new one and
        // no search in progress.
        delete editor;
        EXPECT_EQ(nullptr, wbFindReplaceDialog::GetShared());
    }
}

TEST_F(FindTest, ReplaceAllGoesRoundOnceInOneUndoStep)
{
    wbCodeEditorCtrl* editor = NewEditor("Text", "aba");
    editor->GotoPos(2);
    wbFindReplaceDialog* dialog = Open(editor, true);
    ScriptedAnswerer answers({}, wxOK);
    Send(dialog, wxEVT_FIND_REPLACE_ALL, "a", wxFR_DOWN, "aa");
    // The caret at 2 has one "a" before it and one after it. Each becomes "aa", so three
    // characters grow to five. The inserted letters match as well, and searching them again would
    // make the text longer still.
    EXPECT_EQ("aabaa", editor->GetAllText());
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_EQ("All occurrences of \"a\" have been replaced by \"aa\".",
              answers.Asked()[0].message);
    EXPECT_EQ("Replace All", answers.Asked()[0].caption);
    editor->Undo();
    // A single Undo brings back both replacements.
    EXPECT_EQ("aba", editor->GetAllText());

    // A text that is not there: nothing replaced, nothing said.
    Send(dialog, wxEVT_FIND_REPLACE_ALL, "zzz", wxFR_DOWN, "y");
    EXPECT_EQ(1u, answers.Asked().size());
    // No text at all: the user is asked for one, and the choices stay.
    Send(dialog, wxEVT_FIND_REPLACE_ALL, "", wxFR_DOWN | wxFR_MATCHCASE, "y");
    ASSERT_EQ(2u, answers.Asked().size());
    EXPECT_EQ("Please enter a search string.", answers.Asked()[1].message);
    EXPECT_EQ("Find Text", answers.Asked()[1].caption);
    // The refused event carried the match-case flag, yet the setting is still off.
    EXPECT_FALSE(m_settings.m_globalSettings.m_matchCase);
}

TEST_F(FindTest, ReplaceOverwritesOnlyTheCurrentMatch)
{
    wbCodeEditorCtrl* editor = NewEditor("Text", "a b a");
    editor->GotoPos(0);
    wbFindReplaceDialog* dialog = Open(editor, true);
    // The user's own selection is not a match: it is searched from.
    editor->SetSelection(2, 3);
    ScriptedAnswerer answers({}, wxOK);
    Send(dialog, wxEVT_FIND_REPLACE, "a", wxFR_DOWN, "X");
    EXPECT_EQ("a b a", editor->GetAllText());
    EXPECT_EQ(0, editor->GetSelectionStart());
    // Each event overwrites the match the one before it selected and moves on. The first only
    // selected 0; this one writes X there and selects 4; the third writes X at 4 and, with no
    // match left, raises the message.
    Send(dialog, wxEVT_FIND_REPLACE, "a", wxFR_DOWN, "X");
    EXPECT_EQ("X b a", editor->GetAllText());
    EXPECT_EQ(4, editor->GetSelectionStart());
    Send(dialog, wxEVT_FIND_REPLACE, "a", wxFR_DOWN, "X");
    EXPECT_EQ("X b X", editor->GetAllText());
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_EQ("Replace Text", answers.Asked()[0].caption);
}

TEST_F(FindTest, OneDialogSharedAmongEditors)
{
    wbCodeEditorCtrl* first = NewEditor("Text", "one two");
    wbCodeEditorCtrl* second = NewEditor("Text", "three");
    first->SetSelection(4, 7);
    wbFindReplaceDialog* find = Open(first, false);
    // Positions 4 to 7 of "one two" hold "two": the selection becomes the text to find.
    EXPECT_EQ("two", wbFindReplaceDialog::GetSharedData().GetFindString());
    EXPECT_EQ("Find text", find->GetTitle());
    // The same kind from another editor is the same dialog, rebound.
    EXPECT_EQ(find, Open(second, false));
    EXPECT_EQ(second, find->GetEditor());
    // The second editor has nothing selected, so the earlier search text stays.
    EXPECT_EQ("two", wbFindReplaceDialog::GetSharedData().GetFindString());
    // The other kind, asked for by the Edit menu's command, replaces it.
    SendMenu(second, wbID_REPLACE);
    // Fetched again because the old pointer belongs to the dialog that was replaced.
    wbFindReplaceDialog* replace = wbFindReplaceDialog::GetShared();
    ASSERT_NE(nullptr, replace);
    EXPECT_TRUE(replace->IsReplaceDialog());
    EXPECT_EQ("Find and replace text", replace->GetTitle());
    // Its editor going away closes it, though another editor remains.
    delete second;
    EXPECT_EQ(nullptr, wbFindReplaceDialog::GetShared());
    // A deleted editor leaves the list, so the first one is its last entry again.
    EXPECT_EQ(first, wbCodeEditorCtrl::GetEditorList().back());
}

TEST_F(FindTest, GoToLineShowsTwoLinesAbove)
{
    wxString text;
    // Far more lines than the small frame can show, so the editor has room to scroll.
    for (int i = 1; i <= 100; ++i)
        text << "line " << i << "\n";
    wbCodeEditorCtrl* editor = NewEditor("Text", text);
    m_frame.frame->Show();
    {
        NumberAnswerer answers(5);
        SendMenu(editor, wbID_GOTO_LINE);
        // The prompt counts lines from 1 and the editor from 0, so answer 5 is line index 4; with
        // two lines above it, the first visible index is 2.
        EXPECT_EQ(editor->PositionFromLine(4), editor->GetCurrentPos());
        EXPECT_EQ(2, editor->GetFirstVisibleLine());
        NumberAnswerer cancel(-1);
        SendMenu(editor, wbID_GOTO_LINE);
        ASSERT_EQ(1u, cancel.m_offered.size());
        // The newer answerer receives the question. It is offered the caret's line counted from 1,
        // and the cancelled prompt leaves the caret alone.
        EXPECT_EQ(5, cancel.m_offered[0]);
        EXPECT_EQ(editor->PositionFromLine(4), editor->GetCurrentPos());
    }
}

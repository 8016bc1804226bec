/*
 * Runs text search and replacement for the code editors through one shared, modeless dialog. An
 * editor's menu handlers open the dialog or bind it to that editor, and the dialog's handlers turn
 * the toolkit's events into search flags and call back into the bound editor. The editor's target
 * range holds the last match and, together with m_searchStart and m_searchWrapped, tells the next
 * search where to go on. ShowFindDialog resets those three, so it has to run before a new round of
 * searching. The dialog may be bound to no editor, which is why the handlers test for null before
 * they search.
 */
#include "codeeditor/findreplace.h"

#include "base/ui/messages.h"
#include "codeeditor/codeeditorctrl.h"
#include "codeeditor/editorsettings.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/intl.h>

// Find and find-next share one handler because the editor's target range, not the event, says
// where the search goes on.
wxBEGIN_EVENT_TABLE(wbFindReplaceDialog, wxFindReplaceDialog)
    EVT_FIND(wxID_ANY, wbFindReplaceDialog::OnFind)
    EVT_FIND_NEXT(wxID_ANY, wbFindReplaceDialog::OnFind)
    EVT_FIND_REPLACE(wxID_ANY, wbFindReplaceDialog::OnReplace)
    EVT_FIND_REPLACE_ALL(wxID_ANY, wbFindReplaceDialog::OnReplaceAll)
    EVT_FIND_CLOSE(wxID_ANY, wbFindReplaceDialog::OnClose)
wxEND_EVENT_TABLE()

namespace
{
wbFindReplaceDialog* g_sharedDialog = nullptr;
// The number the next go-to-line question offers.
long g_lastLineNumber = 1;

void Inform(const wxString& message, const wxString& caption, wxWindow* parent)
{
    AskUser(message, caption, wxOK | wxICON_INFORMATION, parent);
}

// Closes the dialog as its close button would.
void CloseDialog(wbFindReplaceDialog* dialog)
{
    // The event is processed at once, so OnClose has run by the time this returns. OnClose uses
    // Destroy, which deletes a top-level window later, so the pointer is still valid during the
    // call.
    wxFindDialogEvent event(wxEVT_FIND_CLOSE, dialog->GetId());
    event.SetEventObject(dialog);
    dialog->GetEventHandler()->ProcessEvent(event);
}
}  // namespace

// ---------------------------------------------------------------------------
// wbFindReplaceDialog

wbFindReplaceDialog::wbFindReplaceDialog(wxWindow* parent, wxFindReplaceData* data,
                                         const wxString& title, int style)
    : wxFindReplaceDialog(parent, data, title, style), m_replace((style & wxFR_REPLACEDIALOG) != 0)
{
}

wbFindReplaceDialog* wbFindReplaceDialog::GetShared()
{
    return g_sharedDialog;
}

void wbFindReplaceDialog::SetShared(wbFindReplaceDialog* dialog)
{
    g_sharedDialog = dialog;
}

wxFindReplaceData& wbFindReplaceDialog::GetSharedData()
{
    // Static because a dialog keeps the pointer to its data: the data has to outlive whichever
    // dialog uses it, and it carries the search text over to the next one.
    static wxFindReplaceData data;
    return data;
}

void wbFindReplaceDialog::ForgetEditor(wbCodeEditorCtrl* editor, bool noEditorLeft)
{
    wbFindReplaceDialog* dialog = g_sharedDialog;
    if (!dialog)
        return;
    // The binding is cut before the dialog closes, otherwise OnClose would give the focus to the
    // editor that is going away. A dialog bound to another editor stays open while editors remain.
    if (dialog->m_editor == editor)
        dialog->m_editor = nullptr;
    else if (!noEditorLeft)
        return;
    CloseDialog(dialog);
    g_sharedDialog = nullptr;
}

int wbFindReplaceDialog::TakeSearchFlags(const wxFindDialogEvent& event)
{
    wbGlobalEditorSettings& global = wbGetEditorSettings().m_globalSettings;
    const int flags = event.GetFlags();
    global.m_matchWholeWords = (flags & wxFR_WHOLEWORD) != 0;
    global.m_matchCase = (flags & wxFR_MATCHCASE) != 0;
    // The mask can be applied to the dialog's own flags because the toolkit gives whole word the
    // value 2 and match case the value 4 in both sets. Flags 7 (down, whole word, match case)
    // become 6, which drops the direction; FindAndSelect reads that from the event.
    int search = flags & (wxSTC_FIND_WHOLEWORD | wxSTC_FIND_MATCHCASE);
    if (global.m_matchRegex)
        search |= wxSTC_FIND_REGEXP;
    return search;
}

bool wbFindReplaceDialog::CheckFindText(const wxString& text)
{
    if (!text.empty())
        return true;
    Inform(_("Please enter a search string."), _("Find Text"), this);
    return false;
}

bool wbFindReplaceDialog::FindAndSelect(const wxFindDialogEvent& event, int flags,
                                        const wxString& caption)
{
    const wxString text = event.GetFindString();
    // Callers have checked that m_editor is not null.
    const int found = m_editor->FindNext(text, flags, (event.GetFlags() & wxFR_DOWN) != 0);
    if (found < 0)
    {
        Inform(wxString::Format(_("No more matches for \"%s\""), text), caption, this);
        return false;
    }
    // The selection is made equal to the target range that the search left. OnReplace relies on
    // this equality to recognise the match it may replace.
    m_editor->SetSelection(found, m_editor->GetTargetEnd());
    m_editor->EnsureCaretVisible();
    return true;
}

void wbFindReplaceDialog::OnFind(wxFindDialogEvent& event)
{
    if (!CheckFindText(event.GetFindString()))
        return;
    // Taken before the editor is tested, so the user's choices reach the settings even when no
    // editor is bound.
    const int flags = TakeSearchFlags(event);
    if (m_editor)
        FindAndSelect(event, flags, _("Find Text"));
}

void wbFindReplaceDialog::OnReplace(wxFindDialogEvent& event)
{
    if (!CheckFindText(event.GetFindString()))
        return;
    const int flags = TakeSearchFlags(event);
    if (!m_editor)
        return;
    // Only the match found last is replaced; a selection the user made
    // elsewhere is searched from, not overwritten.
    int start = 0, end = 0;
    m_editor->GetSelectionRange(start, end);
    // On the first press nothing has been found yet, so the test fails and the handler merely
    // searches. On the next press it replaces that match and goes on to the one after it.
    if (start != end && start == m_editor->GetTargetStart() && end == m_editor->GetTargetEnd())
    {
        const wxString replacement = event.GetReplaceString();
        m_editor->ReplaceSelection(replacement);
        const int length = int(replacement.length());
        m_editor->SetSelection(start, start + length);
        // The target is moved onto the inserted text so that the next search starts outside it. If
        // "foo" at 10 to 13 becomes "quux", the target is 10 to 14 and a downward search goes on
        // from 14, even when the new text contains the search text.
        m_editor->SetTargetRange(start, start + length);
        m_editor->AdjustSearchStart(start, length - (end - start));
        m_editor->EnsureCaretVisible();
    }
    FindAndSelect(event, flags, _("Replace Text"));
}

void wbFindReplaceDialog::OnReplaceAll(wxFindDialogEvent& event)
{
    const wxString text = event.GetFindString();
    if (!CheckFindText(text))
        return;
    const int flags = TakeSearchFlags(event);
    if (!m_editor)
        return;
    const wxString replacement = event.GetReplaceString();
    const int count = m_editor->ReplaceAllOnce(text, replacement, flags);
    if (count > 0)
        Inform(wxString::Format(_("All occurrences of \"%s\" have been replaced by \"%s\"."), text,
                                replacement),
               _("Replace All"), this);
}

void wbFindReplaceDialog::OnClose(wxFindDialogEvent& event)
{
    // A dialog that has already been replaced must not clear the pointer to its successor.
    if (g_sharedDialog == this)
        g_sharedDialog = nullptr;
    Hide();
    if (m_editor)
        m_editor->SetFocus();
    Destroy();
}

// ---------------------------------------------------------------------------
// The editor's side

void wbCodeEditorCtrl::ShowFindDialog(bool replace)
{
    m_searchStart = GetCurrentPos();
    m_searchWrapped = false;
    // An empty target at the caret lets the first search start there in either direction. It also
    // cannot equal a non-empty selection, so OnReplace will not take text the user selected for a
    // match.
    SetTargetRange(m_searchStart, m_searchStart);

    if (wbFindReplaceDialog* dialog = wbFindReplaceDialog::GetShared())
    {
        // The kind is fixed when the dialog is built, so a dialog of the other kind is discarded
        // and a new one made.
        if (dialog->IsReplaceDialog() == replace)
        {
            dialog->SetEditor(this);
            dialog->Show();
            dialog->Raise();
            return;
        }
        // Unregistered and unbound before it is destroyed, since the deletion happens later and
        // the old dialog must not act on this editor meanwhile.
        wbFindReplaceDialog::SetShared(nullptr);
        dialog->SetEditor(nullptr);
        dialog->Destroy();
    }

    const wxString title = replace ? _("Find and replace text") : _("Find text");
    const int style = replace ? wxFR_REPLACEDIALOG : wxFR_NOUPDOWN;
    wxFindReplaceData& data = wbFindReplaceDialog::GetSharedData();
    const wbGlobalEditorSettings& global = wbGetEditorSettings().m_globalSettings;
    int flags = wxFR_DOWN;
    if (global.m_matchWholeWords)
        flags |= wxFR_WHOLEWORD;
    if (global.m_matchCase)
        flags |= wxFR_MATCHCASE;
    // These are the choices TakeSearchFlags stored at the last search, so they carry over to a new
    // dialog.
    data.SetFlags(flags);
    if (HasSelection())
        data.SetFindString(GetSelectedText());

    // The parent is the main window and not this editor, so that the dialog can outlast the editor
    // and serve another one.
    auto* dialog = new wbFindReplaceDialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, &data,
                                           title, style);
    dialog->SetEditor(this);
    dialog->Show();
    wbFindReplaceDialog::SetShared(dialog);
}

void wbCodeEditorCtrl::OnFind(wxCommandEvent&)
{
    ShowFindDialog(false);
}

void wbCodeEditorCtrl::OnReplace(wxCommandEvent&)
{
    ShowFindDialog(true);
}

// With length 100 and the search start at 40, a downward search covers 40 to 100. After a match at
// 60 to 63 it covers 63 to 100, then wraps to 0 to 40, and a failure there ends the round. An
// upward search sets the target's start behind its end, which makes Scintilla search backwards.
int wbCodeEditorCtrl::FindNext(const wxString& text, int flags, bool down)
{
    // The text is covered once: from the search start to one end, then
    // from the other end back to the search start, then no more.
    const int start = m_searchStart;
    const int length = GetLength();
    SetSearchFlags(flags);
    if (down)
        SetTargetRange(GetTargetEnd(), m_searchWrapped ? start : length);
    else
        SetTargetRange(GetTargetStart(), m_searchWrapped ? start : 0);
    int found = SearchInTarget(text);
    if (found >= 0 || m_searchWrapped)
        return found;
    // Stays set until ShowFindDialog starts a new round; this is what keeps a later call from
    // going round again.
    m_searchWrapped = true;
    SetTargetRange(down ? 0 : length, start);
    return SearchInTarget(text);
}

void wbCodeEditorCtrl::AdjustSearchStart(int position, int delta)
{
    // Keeps the end of the round at the same place in the text. With the search start at 40,
    // replacing 3 characters at 10 by 5 moves it to 42, while a change at or behind 40 leaves it
    // alone.
    if (position < m_searchStart)
        m_searchStart = std::max(0, m_searchStart + delta);
}

int wbCodeEditorCtrl::ReplaceAllOnce(const wxString& text, const wxString& replacement,
                                     int flags)
{
    // Each occurrence present before the pass is replaced once: from the
    // search start to the end, then from the start of the text up to the
    // search start, which moves with the replacements before it. Inserted
    // text is never searched again, so the pass ends.
    SetSearchFlags(flags);
    // Groups the replacements so that a single undo takes them back together.
    BeginUndoAction();
    int count = 0;
    for (int phase = 0; phase < 2; ++phase)
    {
        int position = phase == 0 ? m_searchStart : 0;
        for (;;)
        {
            const int limit = phase == 0 ? GetLength() : m_searchStart;
            // Besides ending the pass, this prevents a target whose start lies behind its end,
            // which would search backwards. An empty match at the end of a text of length 5,
            // replaced by nothing, leaves position 6 and stops here.
            if (position > limit)
                break;
            SetTargetRange(position, limit);
            const int found = SearchInTarget(text);
            if (found < 0)
                break;
            // Measured before ReplaceTarget changes the target. In "ab ab" with the search start
            // at 3 and "ab" becoming "abab", phase 0 replaces at 3 and goes on from 7. Phase 1
            // replaces at 0, moves the search start from 3 to 5, goes on from 4 and finds no more:
            // two replacements.
            const int matched = GetTargetEnd() - found;
            const int inserted = ReplaceTarget(replacement);
            ++count;
            if (phase == 1)
                m_searchStart += inserted - matched;
            // An empty match moves on by one so that the pass advances.
            position = found + inserted + (matched == 0 ? 1 : 0);
        }
    }
    EndUndoAction();
    return count;
}

void wbCodeEditorCtrl::OnGoToLine(wxCommandEvent&)
{
    // Climbs to the nearest enclosing dialog or frame to own the question; the result is null when
    // there is neither.
    wxWindow* parent = this;
    while (parent && !wxDynamicCast(parent, wxDialog) && !wxDynamicCast(parent, wxFrame))
        parent = parent->GetParent();
    const long line = AskUserForNumber(_("Please enter a line number."), _("Line: "),
                                       _("Go to line"), g_lastLineNumber, 1, 999999, parent);
    // Zero or less leaves both the caret and the remembered number alone.
    if (line <= 0)
        return;
    g_lastLineNumber = line;
    // The user counts lines from one, the editor from zero.
    GotoLine(int(line - 1));
    // The target line becomes the third visible one: two lines of context.
    const int scroll = GetCurrentLine() - GetFirstVisibleLine() - 2;
    if (scroll > 0)
        LineScroll(0, scroll);
}

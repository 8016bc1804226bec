/*
 * Shows a source document's text in an editor with Save, Reload and Copy buttons, and keeps the
 * document's modified mark in step with the edits. Typing and the cut, paste, undo and redo
 * commands mark the document at once through the enclosing panel, and an idle check catches
 * changes made in other ways. The panel refers to a document it does not own and which may be
 * null; encoding and file time go through that pointer, so it has to be set before a file is
 * loaded or saved. Without an explicit path, loading and saving use the one in the filename field.
 */
#include "codeeditor/sourcecodewindow.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "base/ui/messages.h"
#include "codeeditor/sourceeditor.h"
#include "framework/frame.h"
#include "framework/project.h"
#include "framework/projectmanager.h"

wxIMPLEMENT_CLASS(wbSourceEditorCtrl, wbCodeEditorCtrl);
wxIMPLEMENT_CLASS(wbSourceEditorCodeWindow, wxPanel);

wxBEGIN_EVENT_TABLE(wbSourceEditorCtrl, wbCodeEditorCtrl)
    EVT_CHAR(wbSourceEditorCtrl::OnChar)
    EVT_KEY_DOWN(wbSourceEditorCtrl::OnKeyDown)
    EVT_MENU(wxID_CUT, wbSourceEditorCtrl::OnCut)
    EVT_MENU(wxID_PASTE, wbSourceEditorCtrl::OnPaste)
    EVT_MENU(wxID_COPY, wbSourceEditorCtrl::OnCopy)
    EVT_MENU(wxID_UNDO, wbSourceEditorCtrl::OnUndo)
    EVT_MENU(wxID_REDO, wbSourceEditorCtrl::OnRedo)
    EVT_IDLE(wbSourceEditorCtrl::OnIdle)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(wbSourceEditorCodeWindow, wxPanel)
    EVT_BUTTON(wbSourceEditorCodeWindow::ID_COPY, wbSourceEditorCodeWindow::OnCopy)
    EVT_BUTTON(wbSourceEditorCodeWindow::ID_RELOAD, wbSourceEditorCodeWindow::OnReload)
    EVT_BUTTON(wbSourceEditorCodeWindow::ID_SAVE, wbSourceEditorCodeWindow::OnSave)
    EVT_UPDATE_UI(wbSourceEditorCodeWindow::ID_SAVE, wbSourceEditorCodeWindow::OnUpdateSave)
wxEND_EVENT_TABLE()

namespace
{
// The main frame of the manager of the window's document (of the window's
// frame when it shows none).
wxWindow* MessageParent(const wxWindow* window, const pmDocument* document)
{
    pmProjectManager* manager = pmManagerOf(document);
    if (!manager)
        manager = pmManagerOfWindow(window);
    return manager ? manager->FindTopLevelFrame() : nullptr;
}

// The default also applies when there is no manager, as for a panel outside a project.
bool ReadConfigBool(pmProjectManager* manager, const wxString& key, bool defaultValue)
{
    return manager ? manager->GetConfigBool(key, defaultValue) : defaultValue;
}

void ClipboardProblem(const wxString& message, const wxWindow* window, const pmDocument* document)
{
    AskUser(message, _("Clipboard problem"), wxOK | wxICON_EXCLAMATION, MessageParent(window, document));
}
}  // namespace

// ---------------------------------------------------------------------------
// wbSourceEditorCtrl

pmDocument* wbSourceEditorCtrl::FindDocument() const
{
    // Looks at the direct parent alone: in another container the editor has no document, and
    // marking does nothing.
    auto* window = wxDynamicCast(GetParent(), wbSourceEditorCodeWindow);
    return window ? window->GetDocument() : nullptr;
}

void wbSourceEditorCtrl::MarkDocumentModified()
{
    pmDocument* document = FindDocument();
    // Testing IsModified first means that SetModified is called once, at the first edit, and not
    // again for the keys that follow.
    if (document && document->HasView() && !document->IsModified())
        document->SetModified(true);
}

void wbSourceEditorCtrl::OnChar(wxKeyEvent& event)
{
    MarkDocumentModified();
    // Without Skip the editor would not receive the key and nothing would be typed.
    event.Skip();
}

void wbSourceEditorCtrl::OnKeyDown(wxKeyEvent& event)
{
    // The editor handles these two as key commands, not as characters, so OnChar cannot be relied
    // on to see them.
    if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK)
        MarkDocumentModified();
    event.Skip();
}

void wbSourceEditorCtrl::OnCut(wxCommandEvent&)
{
    if (!HasSelection())
        return;
    Cut();
    MarkDocumentModified();
}

void wbSourceEditorCtrl::OnPaste(wxCommandEvent&)
{
    if (!CanPaste())
        return;
    Paste();
    MarkDocumentModified();
}

void wbSourceEditorCtrl::OnCopy(wxCommandEvent&)
{
    Copy();
}

void wbSourceEditorCtrl::OnUndo(wxCommandEvent&)
{
    MarkDocumentModified();
    Undo();
}

void wbSourceEditorCtrl::OnRedo(wxCommandEvent&)
{
    MarkDocumentModified();
    Redo();
}

void wbSourceEditorCtrl::OnIdle(wxIdleEvent& event)
{
    // Lets the idle processing of the base classes run as well.
    event.Skip();
    // Changes made other than by typing (a replace-all, say) show here.
    pmDocument* document = FindDocument();
    // Works in one direction: a modified editor marks the document, but an unmodified one does not
    // clear the mark. Clearing is left to saving, loading and closing.
    if (document && !document->IsModified() && document->HasView() && IsModified())
        document->SetModified(true);
}

// ---------------------------------------------------------------------------
// wbSourceEditorCodeWindow

wbSourceEditorCodeWindow::wbSourceEditorCodeWindow(const wxString& language, wxWindow* parent,
                                                   wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxT("panel"))
{
    CreateControls(language);
}

void wbSourceEditorCodeWindow::CreateControls(const wxString& language)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The toolkit refuses alignments that wxEXPAND overrides, so the
    // buttons are centred without being stretched.
    column->Add(row, 0, wxEXPAND, 5);

    auto* save = new wxButton(this, ID_SAVE, _("&Save"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wxT("button"));
    save->SetToolTip(_("Saves any changes you made in this editor."));
    row->Add(save, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* reload = new wxButton(this, ID_RELOAD, _("&Reload"), wxDefaultPosition, wxDefaultSize,
                                0, wxDefaultValidator, wxT("button"));
    reload->SetToolTip(_("Reloads the file."));
    row->Add(reload, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);
    auto* copy = new wxButton(this, ID_COPY, _("&Copy"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wxT("button"));
    copy->SetToolTip(_("Copies the selection or whole file to the clipboard."));
    row->Add(copy, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    // More than a display. Save and LoadFile fall back on this value, OnSave and OnReload take
    // their path from it, and RecordDocumentFileTime compares it with the document's path. The
    // user cannot edit it; the view fills it in.
    m_filenameCtrl = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, wxTE_READONLY | wxBORDER_SUNKEN,
                                    wxDefaultValidator, wxT("text"));
    m_filenameCtrl->SetToolTip(_("Shows the filename where the code is being saved."));
    // Proportion 1 gives the field the width the buttons leave over.
    row->Add(m_filenameCtrl, 1, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    m_editor = new wbSourceEditorCtrl(language, this, wxID_ANY, wxDefaultPosition,
                                      wxSize(100, 100), wxBORDER_SUNKEN);
    // Proportion 1 gives the editor the height below the button row; its size of 100 by 100 is a
    // mere starting value.
    column->Add(m_editor, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(column);
}

wxString wbSourceEditorCodeWindow::DocumentEncoding() const
{
    // The cast gives null for a missing document and for one of another class alike, so both end
    // in an empty encoding.
    auto* document = wxDynamicCast(m_document, wbSourceEditorDocument);
    return document ? document->GetSourceEncoding() : wxString();
}

bool wbSourceEditorCodeWindow::Save(const wxString& path)
{
    // An unmodified editor counts as saved: the file is not touched, the document's mark is not
    // changed and no notice is sent.
    if (!m_editor->IsModified())
        return true;
    const wxString target = path.empty() ? m_filenameCtrl->GetValue() : path;
    if (target.empty())
        return false;
    // A write that fails keeps everything as it was: the edits, their undo
    // history and the document's modified mark.
    if (!m_editor->SaveToFile(target, DocumentEncoding()))
        return false;
    // The mark is cleared after the write has succeeded, so a document whose file could not be
    // written still shows as modified.
    if (m_document && m_document->IsModified())
        m_document->SetModified(false);
    RecordDocumentFileTime();
    // Off by default, so undo normally reaches back past a save.
    if (ReadConfigBool(pmManagerOf(m_document), wxT("General/ClearUndoOnSave"), false))
        m_editor->DiscardUndoHistory();
    // Comes last, so that whoever is told finds the file written, the mark cleared and the file
    // time recorded.
    wbGetSourceEditorServices().NotifyFileSaved(m_document);
    return true;
}

bool wbSourceEditorCodeWindow::LoadFile(const wxString& path)
{
    const wxString source = path.empty() ? m_filenameCtrl->GetValue() : path;
    if (source.empty())
        return false;
    const wxString encoding = DocumentEncoding();
    if (m_document && m_document->IsModified())
        m_document->SetModified(false);
    if (!m_editor->LoadFromFile(source, encoding))
        return false;
    RecordDocumentFileTime();
    return true;
}

void wbSourceEditorCodeWindow::RecordDocumentFileTime()
{
    // The document's own file was read or written here: a later look at
    // the disk must not take that for another program's change.
    auto* document = wxDynamicCast(m_document, wbSourceEditorDocument);
    // The time is taken when the field shows the document's own path. With another path in the
    // field, the recorded time would not describe the file that was read or written.
    if (document && document->GetFullPath() == m_filenameCtrl->GetValue())
        document->RecordFileTime();
}

void wbSourceEditorCodeWindow::OnCopy(wxCommandEvent&)
{
    int start = 0, end = 0;
    m_editor->GetSelectionRange(start, end);
    if (start != end)
    {
        m_editor->Copy();
        return;
    }
    // The locker closes the clipboard when it goes out of scope, which covers the early return and
    // a failing SetData too.
    wxClipboardLocker clipboard;
    if (!clipboard)
    {
        ClipboardProblem(_("Sorry, could not open the clipboard."), this, m_document);
        return;
    }
    // Line feeds alone, as the code tabs put them on this platform's
    // clipboard, whatever the file's own line ends.
    wxString text = m_editor->GetAllText();
    // Replaces pairs of carriage return and line feed; a carriage return standing alone is kept.
    text.Replace(wxT("\r\n"), wxT("\n"));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    if (!wxTheClipboard->SetData(new wxTextDataObject(text)))
        ClipboardProblem(_("Sorry, could not copy to the clipboard."), this, m_document);
}

void wbSourceEditorCodeWindow::OnReload(wxCommandEvent&)
{
    // The place is read before the load, because loading replaces the text and with it the scroll
    // position and caret.
    const int firstLine = m_editor->GetFirstVisibleLine();
    const int caret = m_editor->GetCurrentPos();
    const wxString path = m_filenameCtrl->GetValue();
    if (path.empty())
        return;
    if (m_editor->IsModified())
    {
        // An answer other than yes leaves the text, its undo history and the file as they are.
        if (AskUser(_("Discard edits?"), _("Reload source"), wxYES_NO | wxICON_QUESTION,
                    MessageParent(this, m_document)) != wxYES)
            return;
        m_editor->DiscardUndoHistory();
    }
    LoadFile(path);
    m_editor->ScrollToLine(firstLine);
    // The file may have become shorter: a caret at 500 in a text that now has 320 positions goes
    // to 320. The caret is set after the scrolling because GotoPos brings it into view, so it
    // stays visible even when the old first line no longer fits.
    m_editor->GotoPos(std::min(caret, m_editor->GetLength()));
    m_editor->SetFocus();
}

void wbSourceEditorCodeWindow::OnSave(wxCommandEvent&)
{
    if (!m_editor->IsModified())
        return;
    // An empty field means there is no file to write to, and the edits simply stay in the editor.
    const wxString path = m_filenameCtrl->GetValue();
    if (!path.empty())
        Save(path);
}

void wbSourceEditorCodeWindow::OnUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(m_editor && m_editor->IsModified());
}

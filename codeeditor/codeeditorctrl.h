// The one styled text editor of the program: code tabs, source files, the
// output window and the debugger console all use it or a class derived
// from it.
#pragma once

#include <wx/stc/stc.h>

#include <vector>

class wbEditorSettings;

// Edit menu items the editor answers besides the stock ones.
enum
{
    wbID_GOTO_LINE = 810,
    wbID_FIND = 811,
    wbID_REPLACE = 812,
    wbID_FIND_NEXT = 813,
    wbID_REPLACE_NEXT = 814
};

// A styled text control set up for one editor language ("C++", "Output",
// ...), by the application's editor settings. Clipboard, undo, find,
// replace and go-to-line commands reach it as menu events. It indents new
// lines like the one above and highlights matching brackets.
class wbCodeEditorCtrl : public wxStyledTextCtrl
{
public:
    wbCodeEditorCtrl(wxWindow* parent, wxWindowID id, const wxString& language,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = 0);
    ~wbCodeEditorCtrl() override;

    // Always true; the settings apply only when asked.
    bool SetLanguage(const wxString& language, bool apply);
    const wxString& GetLanguage() const { return m_language; }

    // Applies the editor-wide options and the language's lexer, styles,
    // keywords and options. False, with the editor-wide options applied and
    // black on white, when the settings hold no such language.
    bool ApplySettings(const wbEditorSettings& settings);
    // ApplySettings on every live editor, in creation order.
    static bool ApplySettingsToAll(const wbEditorSettings& settings);
    // Every live editor, derived ones included, in creation order.
    static const std::vector<wbCodeEditorCtrl*>& GetEditorList();

    // Replaces the text; nothing to undo afterwards, no auto-indentation.
    void SetTextWithoutUndo(const wxString& text);
    // The whole text.
    wxString GetAllText() const { return GetText(); }
    void DiscardUndoHistory() { EmptyUndoBuffer(); }
    void GetSelectionRange(int& start, int& end) const;
    bool HasSelection() const { return GetSelectionStart() != GetSelectionEnd(); }

    // Appends at the end, then puts the caret and the selection start at the
    // start of the last line and scrolls it into view.
    void AppendOutputText(const wxString& text);
    // Empties the text, read-only or not.
    void ClearOutputText();
    // The line the caret is on, with its line end; empty when the text is.
    wxString GetCurrentLineText();

    // Replaces the text with the file's, decoded in the encoding (falling
    // back to the known ones), and empties the undo history. The file's
    // line ends stay in the text and new lines take the same; the encoding
    // that decoded it is the one the next SaveToFile writes with. False,
    // text unchanged, when the file cannot be opened.
    bool LoadFromFile(const wxString& path, const wxString& encoding);
    // Writes the text through the safe save, asking to try again after a
    // failure. A file loaded here is written in the encoding that read it
    // and with its own line ends; a character that encoding lacks fails the
    // save. On success the text counts as unmodified.
    bool SaveToFile(const wxString& path, const wxString& encoding);
    // The encoding that decoded the loaded file (empty before a load), and
    // the one a later save uses in its place.
    const wxString& GetFileEncoding() const { return m_fileEncoding; }
    void SetFileEncoding(const wxString& encoding) { m_fileEncoding = encoding; }

    // Find, replace and go to line.
    void ShowFindDialog(bool replace);
    // One search step from the search start, wrapping once; the match's
    // position (also the target) or -1. Selects nothing.
    int FindNext(const wxString& text, int flags, bool down);
    void OnFind(wxCommandEvent& event);
    void OnReplace(wxCommandEvent& event);
    void OnGoToLine(wxCommandEvent& event);
    // A replacement of delta characters more at the position moves the
    // search start when it stands before it.
    void AdjustSearchStart(int position, int delta);
    // Replaces every occurrence present now, in one undo step, going once
    // round from the search start; the number replaced.
    int ReplaceAllOnce(const wxString& text, const wxString& replacement, int flags);

protected:
    // Called for every character the user adds; here it tells the text was
    // edited.
    virtual void OnCharTyped() { OnTextEdited(); }
    // The user edited the text. Nothing here; a page that stands for a
    // document marks it modified.
    virtual void OnTextEdited() {}
    // True while the text is replaced by the program: not the user's typing.
    bool IsReplacingText() const { return m_replacingText; }

private:
    void OnCharAdded(wxStyledTextEvent& event);
    void OnStyledUpdateUI(wxStyledTextEvent& event);
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateCutCopy(wxUpdateUIEvent& event);
    void OnUpdatePaste(wxUpdateUIEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnUpdateEnable(wxUpdateUIEvent& event);
    void OnIgnoreCommand(wxCommandEvent& event) {}
    void OnIgnoreUpdate(wxUpdateUIEvent& event) {}

    wxString m_language;
    int m_searchStart = 0;
    // Set once a search has gone round past the end of the text.
    bool m_searchWrapped = false;
    bool m_replacingText = false;
    // The encoding that decoded the loaded file; empty until one is loaded.
    wxString m_fileEncoding;
    // The file last refused as too large to open here: what the editor
    // shows is not its text, and is never saved over it.
    wxString m_refusedFile;

    wxDECLARE_CLASS(wbCodeEditorCtrl);
    wxDECLARE_EVENT_TABLE();
};

// The text editor control of source documents and of the output window.
#pragma once

#include <wx/stc/stc.h>

// A styled text control set up for one editor language ("C++", "Output",
// ...). The output window uses it read-only: text is only appended.
class wbCodeEditorCtrl : public wxStyledTextCtrl
{
public:
    wbCodeEditorCtrl(wxWindow* parent, wxWindowID id, const wxString& language,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = 0);

    const wxString& GetLanguage() const { return m_language; }

    // Appends at the end, then puts the caret and the selection start at the
    // start of the last line and scrolls it into view.
    void AppendOutputText(const wxString& text);
    // Empties the text, read-only or not.
    void ClearOutputText();
    // The line the caret is on, with its line end; empty when the text is.
    wxString GetCurrentLineText();

    // The whole text.
    wxString GetAllText() const { return GetText(); }
    // Replaces the text with the file's, decoded in the encoding (falling
    // back to the known ones), and empties the undo history. False, text
    // unchanged, when the file cannot be opened.
    bool LoadFromFile(const wxString& path, const wxString& encoding);
    // Writes the text in the encoding through the safe save, asking to try
    // again after a failure. On success the text counts as unmodified.
    bool SaveToFile(const wxString& path, const wxString& encoding);

protected:
    // Called for every character the user adds. Nothing here.
    virtual void OnCharTyped() {}
    // True while the text is replaced by a load: not the user's typing.
    bool IsReplacingText() const { return m_replacingText; }

private:
    void OnCharAdded(wxStyledTextEvent& event);

    wxString m_language;
    bool m_replacingText = false;
};

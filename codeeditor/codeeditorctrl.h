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

private:
    wxString m_language;
};

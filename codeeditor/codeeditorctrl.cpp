#include "codeeditor/codeeditorctrl.h"

#include <wx/font.h>

#include <algorithm>

wbCodeEditorCtrl::wbCodeEditorCtrl(wxWindow* parent, wxWindowID id, const wxString& language,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxStyledTextCtrl(parent, id, pos, size, style), m_language(language)
{
    wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
    StyleSetFont(wxSTC_STYLE_DEFAULT, font);
    StyleClearAll();
    SetMarginWidth(1, 0);
    SetUseHorizontalScrollBar(true);
    if (m_language == wxT("Output"))
    {
        SetLexer(wxSTC_LEX_NULL);
        SetWrapMode(wxSTC_WRAP_NONE);
        // Compiler output is read, not edited.
        SetReadOnly(true);
    }
}

void wbCodeEditorCtrl::AppendOutputText(const wxString& text)
{
    bool readOnly = GetReadOnly();
    SetReadOnly(false);
    AppendText(text);
    SetReadOnly(readOnly);
    int lastLine = GetLineCount() - 1;
    int start = PositionFromLine(lastLine);
    SetCurrentPos(start);
    SetSelectionStart(start);
    SetSelectionEnd(start);
    EnsureCaretVisible();
    ScrollToLine(std::max(0, lastLine - LinesOnScreen() + 1));
}

void wbCodeEditorCtrl::ClearOutputText()
{
    bool readOnly = GetReadOnly();
    SetReadOnly(false);
    ClearAll();
    SetReadOnly(readOnly);
}

wxString wbCodeEditorCtrl::GetCurrentLineText()
{
    if (GetLength() == 0)
        return wxString();
    return GetLine(GetCurrentLine());
}

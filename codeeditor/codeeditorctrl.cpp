#include "codeeditor/codeeditorctrl.h"

#include "base/files/textfile.h"
#include "framework/projectmanager.h"

#include <wx/ffile.h>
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
    Bind(wxEVT_STC_CHARADDED, &wbCodeEditorCtrl::OnCharAdded, this);
}

void wbCodeEditorCtrl::OnCharAdded(wxStyledTextEvent& event)
{
    event.Skip();
    OnCharTyped();
}

bool wbCodeEditorCtrl::LoadFromFile(const wxString& path, const wxString& encoding)
{
    wxFFile file(path, wxT("rb"));
    if (!file.IsOpened())
        return false;
    std::string bytes;
    wxFileOffset length = file.Length();
    if (length > 0)
    {
        bytes.resize(static_cast<size_t>(length));
        bytes.resize(file.Read(&bytes[0], bytes.size()));
    }
    file.Close();
    m_replacingText = true;
    wxString text;
    DecodeTextWithFallback(bytes.data(), bytes.size(), encoding, text, path);
    bool readOnly = GetReadOnly();
    SetReadOnly(false);
    ClearAll();
    InsertText(0, text);
    SetReadOnly(readOnly);
    EmptyUndoBuffer();
    SetSavePoint();
    m_replacingText = false;
    return true;
}

bool wbCodeEditorCtrl::SaveToFile(const wxString& path, const wxString& encoding)
{
    wxString text = GetAllText();
    if (path.empty())
        return false;
    pmProjectManager* manager = pmGetProjectManager();
    const pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    if (!SaveTextFileWithRetry(path, text, project, encoding, false))
        return false;
    SetSavePoint();
    return true;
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

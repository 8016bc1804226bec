// The properties dialog of a source document: its file, its editor
// language, the caret's line and the number of lines.
#pragma once

#include <wx/dialog.h>

class wbCodeEditorData : public wxObject
{
public:
    wbCodeEditorData(const wxString& fileName = wxEmptyString,
                     const wxString& language = wxEmptyString, int lineCount = 0,
                     int currentLine = 0)
        : m_fileName(fileName), m_language(language), m_lineCount(lineCount),
          m_currentLine(currentLine)
    {
    }

    wxString m_fileName;
    wxString m_language;
    int m_lineCount;
    int m_currentLine;   // counted from 1
};

// Validators carry the record's file name and language to the controls and
// the chosen language back on OK.
class wbCodeEditorPropertiesDialog : public wxDialog
{
public:
    enum
    {
        ID_FILENAME = 4401,
        ID_LANGUAGE = 4402,
        ID_CURRENT_LINE = 4403,
        ID_LINE_COUNT = 4404
    };

    wbCodeEditorPropertiesDialog() = default;
    wbCodeEditorPropertiesDialog(const wbCodeEditorData& data, wxWindow* parent, wxWindowID id,
                                 const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize,
                                 long style = wxDEFAULT_DIALOG_STYLE);

    bool Create(const wbCodeEditorData& data, wxWindow* parent, wxWindowID id,
                const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    void CreateControls();
    static bool ShowToolTips();

    const wbCodeEditorData& GetData() const { return m_data; }

private:
    void OnLanguageChoice(wxCommandEvent& event) {}

    wbCodeEditorData m_data;

    wxDECLARE_DYNAMIC_CLASS(wbCodeEditorPropertiesDialog);
    wxDECLARE_EVENT_TABLE();
};

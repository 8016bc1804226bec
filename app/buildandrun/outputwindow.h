// The Output pane: what builds, runs and tool commands print, the errors
// and warnings of the last build, and the pages of the debugger and of the
// project analysis.
#pragma once

#include <wx/aui/auibook.h>
#include <wx/colour.h>

class wxListCtrl;
class wxListEvent;
class pmProject;
class wbCodeEditorCtrl;
class wbDebuggerWindow;

class wbOutputWindow : public wxAuiNotebook
{
public:
    enum { PAGE_OUTPUT, PAGE_ERRORS, PAGE_DEBUGGER, PAGE_ANALYSIS };

    wbOutputWindow(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE |
                                wxAUI_NB_SCROLL_BUTTONS | wxNO_BORDER);

    void AppendOutput(const wxString& text, bool addLineEnd);
    // Empties the Output and Errors pages.
    void ClearOutput();
    // The line at the caret with its line end; empty when there is none.
    wxString GetCurrentLineText();
    wxString GetLineText(int line);
    int GetLineCount();

    // Rows of the Errors page for a line a running build printed, by the
    // compiler kind of the build's configuration; false when the line is
    // neither an error nor a warning, or there is no compiler kind to ask.
    bool ClassifyLine(const wxString& text);
    bool FillErrorList(const wxArrayString& lines, int errors, int warnings, pmProject* project,
                       const wxString& configurationName);

    // The window that held the keyboard keeps it, in front, when the page
    // chosen is in another.
    int SetSelection(size_t page) override;
    int ChangeSelection(size_t page) override;

    void SelectOutputPage() { SetSelection(PAGE_OUTPUT); }
    void SelectErrorsPage() { SetSelection(PAGE_ERRORS); }
    void SelectDebuggerPage() { SetSelection(PAGE_DEBUGGER); }
    void SelectAnalysisPage() { SetSelection(PAGE_ANALYSIS); }

    wbCodeEditorCtrl* GetOutputCtrl() const { return m_output; }
    wxListCtrl* GetErrorList() const { return m_errors; }
    wbDebuggerWindow* GetDebuggerWindow() const { return m_debugger; }

    // Activating a row of the Errors page shows its source line.
    void OnListItemActivated(wxListEvent& event);

private:
    void AppendErrorRow(const wxString& text, const wxColour& colour);

    wbCodeEditorCtrl* m_output = nullptr;
    wxListCtrl* m_errors = nullptr;
    wbDebuggerWindow* m_debugger = nullptr;
    wxColour m_warningColour{173, 255, 173};
    wxColour m_errorColour{255, 150, 150};
};

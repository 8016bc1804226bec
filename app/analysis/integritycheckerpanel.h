// The "Analysis" page of the Output pane: the Analyze Now and Options
// buttons, the progress of a running analysis, the list of findings and
// the report of the selected one.
#pragma once

#include <wx/panel.h>

#include "base/ui/htmlwindow.h"

class wxGauge;
class wxHtmlLinkInfo;
class wxListCtrl;
class wxListEvent;
class wxStaticText;
class wxUpdateUIEvent;

class wbIntegrityCheckerHtmlWindow : public wbHtmlWindow
{
public:
    wbIntegrityCheckerHtmlWindow(wxWindow* parent, wxWindowID id = wxID_ANY,
                                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                 long style = wxHW_SCROLLBAR_AUTO);
    // Every link is the checker's: the pane never loads one as a page.
    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
};

class wbIntegrityCheckerPanel : public wxPanel
{
public:
    enum
    {
        ID_ANALYZE = 13902,
        ID_OPTIONS = 13903,
        ID_LIST = 13904
    };

    wbIntegrityCheckerPanel(wxWindow* parent, wxWindowID id = 13900, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxSize(400, 300), long style = wxTAB_TRAVERSAL);
    ~wbIntegrityCheckerPanel() override;

    void StartProgress(int steps);
    void StepProgress(const wxString& text);
    void EndProgress();

    wxListCtrl* GetList() const { return m_list; }
    wbIntegrityCheckerHtmlWindow* GetReport() const { return m_report; }
    wxGauge* GetGauge() const { return m_gauge; }
    void SetReportPage(const wxString& page);
    // After an analysis the user asked for: the output pane grows, when it
    // must, until the list shows the findings (a few rows' worth at least).
    void MakeRoomForFindings();
    // The pane grows, when it must, until the description shows whole.
    void MakeRoomForDescription();
    // The page last set, as given.
    const wxString& GetReportPage() const { return m_page; }

private:
    void CreateControls();
    void LayOutAtThePanesSize();
    void OnAnalyze(wxCommandEvent& event);
    void OnUpdateAnalyze(wxUpdateUIEvent& event);
    void OnOptions(wxCommandEvent& event);
    void OnErrorSelected(wxListEvent& event);
    void OnErrorActivated(wxListEvent& event);

    wxStaticText* m_progressText = nullptr;
    wxGauge* m_gauge = nullptr;
    wxListCtrl* m_list = nullptr;
    wbIntegrityCheckerHtmlWindow* m_report = nullptr;
    wxString m_page;
    int m_counter = 0;
};

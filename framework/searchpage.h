// The search page of the workspace: the report of documents found and the
// entry field that starts a search.
#pragma once

#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

class wxPanel;
class pmDocument;
class pmProjectManager;
class pmSearchData;

// Window identifiers of the search page; their events carry them.
enum
{
    pmID_SEARCH_TEXT = 610,
    pmID_SEARCH_REPORT = 615
};

// The documents found: title with the document's icon, creation date and
// the path of titles above it. Each row carries its search record, which
// the report owns.
class pmSearchReportCtrl : public wxListCtrl
{
public:
    // The report shows the manager's icons and hands its rows to it.
    pmSearchReportCtrl(wxWindow* parent, pmProjectManager* manager, wxWindowID id = pmID_SEARCH_REPORT,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxBORDER_SUNKEN | wxLC_REPORT);
    ~pmSearchReportCtrl() override;

    // Appends a row for the record; its index.
    long AddResult(const pmSearchData& record);
    // The record of a row, or null.
    pmSearchData* GetRecord(long row) const;
    // The first row that refers to the document, or -1.
    long FindDocumentRow(const pmDocument* document) const;
    // Makes the row the only selected one, so that the report follows the
    // document shown.
    void SelectRow(long row);

    // The record of a document as a row shows it: the creation date in the
    // locale's format, "??" without one.
    static pmSearchData MakeRecord(pmDocument* document);
    // Row order for sorting by a column (0 title, 1 date, 2 path); rows
    // without a document go by title regardless of case.
    static int CompareRecords(const pmSearchData& a, const pmSearchData& b, int column);

private:
    void OnItemSelected(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnDeleteItem(wxListEvent& event);
    void OnDeleteAllItems(wxListEvent& event);

    pmProjectManager* m_manager;
    std::vector<std::unique_ptr<pmSearchData>> m_records;

    wxDECLARE_CLASS(pmSearchReportCtrl);
    wxDECLARE_EVENT_TABLE();
};

// The entry field: Enter searches the open projects for its text.
class pmSearchTextCtrl : public wxTextCtrl
{
public:
    pmSearchTextCtrl(wxWindow* parent, pmProjectManager* manager, wxWindowID id = pmID_SEARCH_TEXT,
                     const wxString& value = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTE_PROCESS_ENTER);

private:
    void OnEnter(wxCommandEvent& event);

    pmProjectManager* m_manager;

    wxDECLARE_CLASS(pmSearchTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

// Builds the search page under the parent; the report becomes the
// manager's search report.
wxPanel* pmCreateSearchPage(wxWindow* parent, pmProjectManager* manager);

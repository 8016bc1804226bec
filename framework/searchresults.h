// The results of the last search across documents: the rows the search
// report shows, in the order they were found, and the one the first, last,
// next and previous commands stand on.
#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

class pmDocument;
class wxWindow;

// One row of the search report: what was found and where.
class pmSearchData
{
public:
    pmSearchData() = default;
    pmSearchData(const wxString& title, const wxString& dateText, const wxString& titlePath,
                 const wxString& iconName, pmDocument* document)
        : m_title(title), m_dateText(dateText), m_titlePath(titlePath),
          m_iconName(iconName), m_document(document)
    {
    }

    wxString m_title;
    wxString m_dateText;
    wxString m_titlePath;
    wxString m_iconName;
    pmDocument* m_document = nullptr;  // not owned
};

// The project manager owns one (pmProjectManager::GetSearch). The list
// keeps its own copies of the rows; the report's rows keep theirs.
class pmSearchResults
{
public:
    // The search report (a pmSearchReportCtrl) while the search pane shows
    // one; without it nothing is added.
    wxWindow* GetReport() const { return m_report; }
    void SetReport(wxWindow* report) { m_report = report; }

    // Adds the row to the report and to the list; false without a report.
    bool Add(const pmSearchData& record);
    // Empties the report and the list; no result is current.
    void Clear();
    // Every row of a document that goes away goes with it, a module's too,
    // and even while no report shows them: none may lead to a deleted
    // document. The current result moves on to the row that followed it.
    void Remove(pmDocument* document);

    const std::vector<std::unique_ptr<pmSearchData>>& GetResults() const { return m_results; }
    bool HasResults() const { return !m_results.empty(); }
    bool HasNext() const;
    bool HasPrevious() const;
    // The position the commands stand on, -1 for none; an out-of-range
    // position makes none current.
    int GetCurrent() const { return m_current; }
    void SetCurrent(int position);
    // The current row; null when none is current.
    pmSearchData* GetCurrentRecord() const;

    // Orders two results by column: 0 title, 1 creation date, 2 title path.
    static int Compare(pmDocument* a, pmDocument* b, int column);

private:
    wxWindow* m_report = nullptr;
    std::vector<std::unique_ptr<pmSearchData>> m_results;
    int m_current = -1;
};

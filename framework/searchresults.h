// Search across documents: the results of the last search, the rows the
// search report shows, in the order they were found, and the one the
// first, last, next and previous commands stand on; and the find that
// moves on from one document to the next.
#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

class pmDocument;
class pmProjectManager;
class wxFindReplaceData;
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
// keeps its own copies of the rows; the report's rows keep theirs. The
// search operations do the work of the manager's operations of the same
// names; where one of them needs another operation of the manager, it asks
// the manager, so that an application's override is the one that runs.
class pmSearchResults
{
public:
    explicit pmSearchResults(pmProjectManager& manager);
    ~pmSearchResults();
    pmSearchResults(const pmSearchResults&) = delete;
    pmSearchResults& operator=(const pmSearchResults&) = delete;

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

    // The search and the moves through its results.
    bool SearchDocuments(const wxString& text);
    bool ActivateSearchResult(pmSearchData* record);
    bool GoToFirstSearchResult();
    bool GoToLastSearchResult();
    bool GoToNextSearchResult();
    bool GoToPreviousSearchResult();

    // Find across documents, for the frame's find commands once the current
    // document has no further match: shows the next document in tree order
    // (after the last, the global root) and answers true, so that the find
    // is offered to it. `start` remembers the first document moved to; on
    // coming back to it, or with nowhere to go, says that there are no more
    // matches and answers false.
    bool MoveFindToNextDocument(const wxString& text, pmDocument*& start, wxWindow* clientArea);
    // The whole find for documents without a view to take it: moves on
    // until a document's content holds the text (true) or the find has come
    // round (false). Flags are those of wxFindReplaceData.
    bool FindInNextDocuments(const wxString& text, int findFlags, wxWindow* clientArea);
    // Offers the find to the document just shown: searches its content.
    bool OfferFindToDocument(pmDocument* document, const wxString& text, int findFlags);
    // The find and replace texts and flags the find dialogs share.
    wxFindReplaceData& GetFindReplaceData() { return *m_findReplaceData; }

private:
    // Makes a result current and shows it; false when there is none.
    bool GoToSearchResult(int position);

    pmProjectManager& m_manager;
    std::unique_ptr<wxFindReplaceData> m_findReplaceData;
    wxWindow* m_report = nullptr;
    std::vector<std::unique_ptr<pmSearchData>> m_results;
    int m_current = -1;
};

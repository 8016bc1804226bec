/*
 * Searches the document tree and keeps what it finds twice: as rows of the report and as a list
 * with a current position. SearchDocuments empties both, walks the documents, lets the modules
 * take part and then goes to the first result. The moves between results go through
 * GoToSearchResult, which sets the position and has the manager activate the record. The list
 * keeps the order of finding however the report is sorted, so a position in it is not a row
 * number. The find that moves from document to document is separate: it goes by the selected
 * document and leaves the list alone.
 */
#include "framework/searchresults.h"

#include <wx/datetime.h>
#include <wx/fdrepdlg.h>
#include <wx/frame.h>

#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/document.h"
#include "framework/module.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/searchpage.h"

pmSearchResults::pmSearchResults(pmProjectManager& manager)
    : m_manager(manager), m_findReplaceData(new wxFindReplaceData)
{
}

// Defined here because the header only declares wxFindReplaceData, and the unique_ptr needs the
// complete type to delete it.
pmSearchResults::~pmSearchResults() = default;

bool pmSearchResults::Add(const pmSearchData& record)
{
    // The report is stored as a plain window, so its class is checked at each use; a null report
    // fails the cast as well.
    pmSearchReportCtrl* report = wxDynamicCast(m_report, pmSearchReportCtrl);
    if (!report)
        return false;
    report->AddResult(record);
    m_results.emplace_back(new pmSearchData(record));
    return true;
}

void pmSearchResults::Clear()
{
    // The list is emptied even when no report is there to be cleared.
    if (pmSearchReportCtrl* report = wxDynamicCast(m_report, pmSearchReportCtrl))
        report->DeleteAllItems();
    m_results.clear();
    m_current = -1;
}

void pmSearchResults::Remove(pmDocument* document)
{
    for (size_t i = 0; i < m_results.size();)
    {
        if (m_results[i]->m_document != document)
        {
            ++i;
            continue;
        }
        // The index stays where it is after an erase, since the next record has moved into its
        // place.
        m_results.erase(m_results.begin() + i);
        // Keeps the position on the same record, or on its follower. With A, B, C and B current at
        // 1, removing A makes it 0, still B; removing B leaves 1, now C. Removing C while it is
        // current at 2 leaves no follower, so the position becomes -1.
        if (m_current > int(i))
            --m_current;
        else if (m_current == int(i) && i == m_results.size())
            m_current = -1;
    }
    if (pmSearchReportCtrl* report = wxDynamicCast(m_report, pmSearchReportCtrl))
        for (long row = report->FindDocumentRow(document); row >= 0;
             row = report->FindDocumentRow(document))
            report->DeleteItem(row);
}

bool pmSearchResults::HasNext() const
{
    return m_current >= 0 && m_current + 1 < int(m_results.size());
}

bool pmSearchResults::HasPrevious() const
{
    return m_current > 0 && m_current < int(m_results.size());
}

void pmSearchResults::SetCurrent(int position)
{
    // This check, with the upkeep in Remove and Clear, holds m_current at -1 or inside the list.
    // GetCurrentRecord relies on that and tests only for a negative value.
    m_current = position >= 0 && position < int(m_results.size()) ? position : -1;
}

pmSearchData* pmSearchResults::GetCurrentRecord() const
{
    return m_current >= 0 ? m_results[m_current].get() : nullptr;
}

int pmSearchResults::Compare(pmDocument* a, pmDocument* b, int column)
{
    auto sign = [](int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); };
    switch (column)
    {
    case 1:
    {
        const wxDateTime& da = a->GetCreated();
        const wxDateTime& db = b->GetCreated();
        // An undated document sorts before a dated one: 0 - 1 gives -1. Two undated ones compare
        // as equal.
        if (!da.IsValid() || !db.IsValid())
            return sign(int(da.IsValid()) - int(db.IsValid()));
        return da.IsEarlierThan(db) ? -1 : (da.IsLaterThan(db) ? 1 : 0);
    }
    case 2:
        return sign(a->GetTitlePath().compare(b->GetTitlePath()));
    // Column 0 and any number other than 1 and 2 compare by title, here with regard to case.
    default:
        return sign(a->GetTitle().compare(b->GetTitle()));
    }
}

// ---------------------------------------------------------------------------
// Search across documents

bool pmSearchResults::SearchDocuments(const wxString& text)
{
    // Checked before Clear, so a search without a report leaves the former results in place.
    if (!wxDynamicCast(m_report, pmSearchReportCtrl))
        return false;
    wbBusyCursor busy;
    Clear();
    bool underSelection = m_manager.GetConfigBool(wxT("Search/SearchUnderSelection"), false);
    bool ignoreCase = m_manager.GetConfigBool(wxT("Search/SearchIgnoreCase"), true);
    bool titlesOnly = m_manager.GetConfigBool(wxT("Search/SearchTitlesOnly"), true);

    pmDocument* start = m_manager.GetOpenProjects().GetGlobalRoot();
    if (underSelection)
        if (pmDocument* selected = m_manager.GetSelectedObject())
            start = selected;
    bool everything = text == wxT("*");
    wxString pattern = ignoreCase ? text.Lower() : text;
    int flags = pmSEARCH_ALWAYS | (ignoreCase ? pmSEARCH_IGNORE_CASE : 0) |
                (titlesOnly ? pmSEARCH_TITLES_ONLY : 0);

    // The walk begins with the start document itself, so a selected document is tested along with
    // those that follow.
    for (pmDocument* document = start; document;
         document = m_manager.GetNextDocument(document, start))
    {
        // Roots are passed over as results, project roots included because they derive from
        // pmRootDocument. The walk still goes on from them to the next document.
        if (wxDynamicCast(document, pmRootDocument))
            continue;
        bool found = everything;
        if (!found)
        {
            wxArrayString names = document->GetSearchNames();
            names.Insert(document->GetTitle(), 0);
            // Both sides are lowered when case is ignored: "Plan" becomes "plan" and is found at
            // position 8 of "project plans", whatever capitals the title had.
            for (size_t i = 0; i < names.size() && !found; ++i)
                found = (ignoreCase ? names[i].Lower() : names[i]).find(pattern) != wxString::npos;
        }
        // The content is searched only when the names gave no match and the search is not limited
        // to titles.
        if (!found && !titlesOnly)
            found = document->FindText(pattern, 0, flags) >= 0;
        if (found)
            Add(pmSearchReportCtrl::MakeRecord(document));
    }
    // The modules get the text as typed, not the lowered pattern. They run before the count is
    // taken, so rows they add are counted and can be the first result.
    for (pmModule* module : pmModule::GetModules())
        module->OnSearch(text, flags, &m_manager);

    size_t count = m_results.size();
    if (count > 0)
        m_manager.GoToFirstSearchResult();
    if (count == 1)
        m_manager.SetStatusText(_("1 document found."));
    else if (count > 1)
        m_manager.SetStatusText(wxString::Format(_("%d documents found."), int(count)));
    else
        m_manager.SetStatusText(_("No documents found."));
    m_manager.OnSearchCompleted();
    return count > 0;
}

bool pmSearchResults::GoToSearchResult(int position)
{
    // The position moves even if the activation then fails. An empty list or a position out of
    // range leaves no record, and the answer is false.
    SetCurrent(position);
    pmSearchData* record = GetCurrentRecord();
    return record && m_manager.ActivateSearchResult(record);
}

bool pmSearchResults::GoToFirstSearchResult()
{
    return GoToSearchResult(0);
}

bool pmSearchResults::GoToLastSearchResult()
{
    return GoToSearchResult(int(m_results.size()) - 1);
}

bool pmSearchResults::GoToNextSearchResult()
{
    // At the last result the step is 0, so that result is activated again instead of wrapping
    // round: with three results, 2 stays 2. With none current, -1 stays -1 and the move fails. The
    // step back works the same way at position 0.
    return GoToSearchResult(m_current + (HasNext() ? 1 : 0));
}

bool pmSearchResults::GoToPreviousSearchResult()
{
    return GoToSearchResult(m_current - (HasPrevious() ? 1 : 0));
}

bool pmSearchResults::ActivateSearchResult(pmSearchData* record)
{
    if (!record)
        return false;
    // The first module that accepts the record ends the matter. A record without a document can be
    // shown in no other way.
    for (pmModule* module : pmModule::GetModules())
        if (module->OnActivateItem(record))
            return true;
    return record->m_document && m_manager.GoToDocument(record->m_document);
}

bool pmSearchResults::MoveFindToNextDocument(const wxString& text, pmDocument*& start,
                                             wxWindow* clientArea)
{
    pmDocument* globalRoot = m_manager.GetOpenProjects().GetGlobalRoot();
    pmDocument* selected = m_manager.GetSelectedObject();
    if (pmDocument* next = selected ? m_manager.GetNextDocument(selected) : nullptr)
    {
        m_manager.ShowDocument(next, clientArea, true);
        // The selection is read again because the test for having come round must rest on the
        // document really shown.
        selected = m_manager.GetSelectedObject();
        if (selected && selected != start)
        {
            // The first document moved to marks the end of the round. With A, B, C and B selected,
            // the moves go to C, which becomes start, then to the global root, A and B; reaching C
            // again ends the find.
            if (!start)
                start = selected;
            return true;
        }
    }
    else if (selected != globalRoot)
    {
        // Past the last document the find starts again at the top.
        m_manager.ShowDocument(globalRoot, clientArea, true);
        if (m_manager.GetSelectedObject() == globalRoot)
            return true;
    }
    AskUser(wxString::Format(_("No more matches for \"%s\" found."), text), _("Find Text"),
            wxOK | wxICON_EXCLAMATION, m_manager.GetCurrentFrame());
    return false;
}

bool pmSearchResults::FindInNextDocuments(const wxString& text, int findFlags,
                                          wxWindow* clientArea)
{
    pmDocument* start = nullptr;
    // The move shows the document before its content is searched, so on success the matching
    // document is already the selected one.
    while (MoveFindToNextDocument(text, start, clientArea))
        if (OfferFindToDocument(m_manager.GetSelectedObject(), text, findFlags))
            return true;
    return false;
}

bool pmSearchResults::OfferFindToDocument(pmDocument* document, const wxString& text,
                                          int findFlags)
{
    // Only the match-case flag is read from the find flags; without it case is ignored.
    int flags = pmSEARCH_ALWAYS | ((findFlags & wxFR_MATCHCASE) ? 0 : pmSEARCH_IGNORE_CASE);
    return document && document->FindText(text, 0, flags) >= 0;
}

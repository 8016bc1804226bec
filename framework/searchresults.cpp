#include "framework/searchresults.h"

#include <wx/datetime.h>

#include "framework/document.h"
#include "framework/searchpage.h"

bool pmSearchResults::Add(const pmSearchData& record)
{
    pmSearchReportCtrl* report = wxDynamicCast(m_report, pmSearchReportCtrl);
    if (!report)
        return false;
    report->AddResult(record);
    m_results.emplace_back(new pmSearchData(record));
    return true;
}

void pmSearchResults::Clear()
{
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
        m_results.erase(m_results.begin() + i);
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
        if (!da.IsValid() || !db.IsValid())
            return sign(int(da.IsValid()) - int(db.IsValid()));
        return da.IsEarlierThan(db) ? -1 : (da.IsLaterThan(db) ? 1 : 0);
    }
    case 2:
        return sign(a->GetTitlePath().compare(b->GetTitlePath()));
    default:
        return sign(a->GetTitle().compare(b->GetTitle()));
    }
}

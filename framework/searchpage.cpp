/*
 * Builds the search pane and handles its two controls. Text entered goes to the manager's search,
 * the documents found come back as rows through AddResult, and selecting a row hands its record to
 * the manager. A row's item data points to a record held in m_records, so rows and records have to
 * come and go together. pmCreateSearchPage registers the report with the manager's search, and the
 * report's destructor withdraws it again.
 */
#include "framework/searchpage.h"

#include "base/graphics/displayscale.h"
#include "base/ui/windowhelpers.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "framework/searchresults.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

wxIMPLEMENT_CLASS(pmSearchReportCtrl, wxListCtrl);
wxIMPLEMENT_CLASS(pmSearchTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(pmSearchReportCtrl, wxListCtrl)
    EVT_LIST_ITEM_SELECTED(pmID_SEARCH_REPORT, pmSearchReportCtrl::OnItemSelected)
    EVT_LIST_COL_CLICK(pmID_SEARCH_REPORT, pmSearchReportCtrl::OnColumnClick)
    EVT_LIST_DELETE_ITEM(wxID_ANY, pmSearchReportCtrl::OnDeleteItem)
    EVT_LIST_DELETE_ALL_ITEMS(wxID_ANY, pmSearchReportCtrl::OnDeleteAllItems)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(pmSearchTextCtrl, wxTextCtrl)
    EVT_TEXT_ENTER(pmID_SEARCH_TEXT, pmSearchTextCtrl::OnEnter)
wxEND_EVENT_TABLE()

namespace
{
// SortItems passes the item data of two rows, which are the record pointers set in AddResult, and
// hands the column number through unchanged.
int wxCALLBACK CompareRows(wxIntPtr a, wxIntPtr b, wxIntPtr column)
{
    return pmSearchReportCtrl::CompareRecords(*reinterpret_cast<pmSearchData*>(a),
                                              *reinterpret_cast<pmSearchData*>(b), int(column));
}
}  // namespace

pmSearchReportCtrl::pmSearchReportCtrl(wxWindow* parent, pmProjectManager* manager, wxWindowID id,
                                       const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style, wxDefaultValidator, wxT("listCtrl")), m_manager(manager)
{
    if (manager)
        SetImageList(manager->GetOpenProjects().GetTreeImageList(), wxIMAGE_LIST_SMALL);
    // The column positions are a contract: AddResult fills texts 1 and 2 by number, and a click on
    // a header passes the same number on to CompareRecords.
    InsertColumn(0, _("Title"), wxLIST_FORMAT_LEFT, ScaleByDisplay(100));
    InsertColumn(1, _("Created"), wxLIST_FORMAT_LEFT, ScaleByDisplay(100));
    InsertColumn(2, _("Parent"), wxLIST_FORMAT_LEFT, ScaleByDisplay(200));
}

pmSearchReportCtrl::~pmSearchReportCtrl()
{
    // The icon list is the manager's; the manager must not keep a report
    // that is gone.
    SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    // The manager may be gone before this window is, so the stored pointer is checked before use.
    // The comparison with this keeps a report registered later from being cleared by the end of an
    // older one.
    pmProjectManager* manager = pmIsProjectManagerAlive(m_manager) ? m_manager : nullptr;
    if (manager && manager->GetSearch().GetReport() == this)
        manager->GetSearch().SetReport(nullptr);
}

long pmSearchReportCtrl::AddResult(const pmSearchData& record)
{
    pmProjectManager* manager = m_manager;
    // Image -1 means no icon, which is what a report without a manager shows.
    int image = manager ? manager->FindIcon(record.m_iconName) : -1;
    // Inserting at the item count appends. A negative result means that the row was not made, and
    // the function leaves before a record is stored for it.
    long row = InsertItem(GetItemCount(), record.m_title, image);
    if (row < 0)
        return row;
    SetItem(row, 1, record.m_dateText);
    SetItem(row, 2, record.m_titlePath);
    // The row needs an address that stays put. Each record is allocated on its own, so growth of
    // the vector moves the owning pointers but not the records that the item data refers to.
    m_records.emplace_back(new pmSearchData(record));
    SetItemPtrData(row, wxUIntPtr(m_records.back().get()));
    return row;
}

pmSearchData* pmSearchReportCtrl::GetRecord(long row) const
{
    // List events and failed lookups can bring an index of -1; the range check turns it into null,
    // which the callers test for.
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return reinterpret_cast<pmSearchData*>(GetItemData(row));
}

long pmSearchReportCtrl::FindDocumentRow(const pmDocument* document) const
{
    if (!document)
        return -1;
    for (long row = 0; row < GetItemCount(); ++row)
        if (pmSearchData* record = GetRecord(row))
            if (record->m_document == document)
                return row;
    return -1;
}

void pmSearchReportCtrl::SelectRow(long row)
{
    // The old selection goes first, so a row out of range, such as -1, simply leaves nothing
    // selected. Selecting a row can raise the same event as a click and so lead to OnItemSelected.
    for (long i = 0; i < GetItemCount(); ++i)
        if (GetItemState(i, wxLIST_STATE_SELECTED))
            SetItemState(i, 0, wxLIST_STATE_SELECTED);
    if (row >= 0 && row < GetItemCount())
        SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

pmSearchData pmSearchReportCtrl::MakeRecord(pmDocument* document)
{
    const wxDateTime& created = document->GetCreated();
    // A document from before documents were dated shows "??".
    wxString date = created.IsValid() ? created.Format(wxT("%x")) : wxString(wxT("??"));
    // The record takes the texts as they are now, so a row keeps its old title if the document is
    // renamed later. The document pointer is what sorting and lookup go by.
    return pmSearchData(document->GetTitle(), date, document->GetTitlePath(),
                        document->GetIconName(), document);
}

int pmSearchReportCtrl::CompareRecords(const pmSearchData& a, const pmSearchData& b, int column)
{
    // One missing document is enough to fall back to the titles, whichever column was clicked,
    // because the comparison by column needs two documents to ask.
    if (!a.m_document || !b.m_document)
        return a.m_title.CmpNoCase(b.m_title);
    return pmProjectManager::CompareSearchResults(a.m_document, b.m_document, column);
}

void pmSearchReportCtrl::OnItemSelected(wxListEvent& event)
{
    pmProjectManager* manager = m_manager;
    pmSearchData* record = GetRecord(event.GetIndex());
    if (manager && record)
        manager->ActivateTreeItem(record);
}

void pmSearchReportCtrl::OnColumnClick(wxListEvent& event)
{
    wbBusyCursor busy;
    // Sorting reorders the rows but leaves m_records in the order of insertion. From then on a row
    // number says nothing about a position in that vector.
    SortItems(CompareRows, event.GetColumn());
}

void pmSearchReportCtrl::OnDeleteItem(wxListEvent& event)
{
    // Sent while the row still exists.
    pmSearchData* record = GetRecord(event.GetIndex());
    // The record is found by its address, not by the row index, since the two orders differ after
    // a sort: a row moved from 0 to 2 still has its record at position 0. A null record matches
    // nothing, because no stored pointer is null.
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [record](const std::unique_ptr<pmSearchData>& r)
                                   { return r.get() == record; }),
                    m_records.end());
    event.Skip();
}

void pmSearchReportCtrl::OnDeleteAllItems(wxListEvent& event)
{
    // Emptying the list is announced by this one event, so the records are dropped together here.
    m_records.clear();
    event.Skip();
}

pmSearchTextCtrl::pmSearchTextCtrl(wxWindow* parent, pmProjectManager* manager, wxWindowID id,
                                   const wxString& value, const wxPoint& pos, const wxSize& size,
                                   long style)
    : wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, wxT("text")),
      m_manager(manager)
{
}

void pmSearchTextCtrl::OnEnter(wxCommandEvent& event)
{
    // The outcome is not needed here: rows reach the report through the manager's search, and the
    // status bar gets the count.
    if (m_manager)
        m_manager->SearchDocuments(GetValue());
}

wxPanel* pmCreateSearchPage(wxWindow* parent, pmProjectManager* manager)
{
    wxPanel* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxCLIP_CHILDREN, wxT("panel"));
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    pmSearchReportCtrl* report = new pmSearchReportCtrl(panel, manager, pmID_SEARCH_REPORT);
    // Proportion 1 gives the report the spare height, while the entry row below, with 0, keeps its
    // own.
    sizer->Add(report, 1, wxEXPAND, 0);

    wxBoxSizer* entryRow = new wxBoxSizer(wxHORIZONTAL);
    pmSearchTextCtrl* text = new pmSearchTextCtrl(panel, manager, pmID_SEARCH_TEXT, wxEmptyString,
                                                  wxDefaultPosition,
                                                  ScaleSizeByDisplay(wxSize(80, -1)),
                                                  wxTE_PROCESS_ENTER);
    text->SetHelpText(_("Type your search text and then press Enter for a One-Off Search."));
    // The field keeps the height its text needs however narrow the pane.
    text->SetMinSize(wxSize(ScaleSizeByDisplay(wxSize(80, -1)).x, text->GetBestSize().y));
    wxStaticText* label = new wxStaticText(panel, wxID_ANY, _("&Search for:"));
    entryRow->Add(label, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT | wxRIGHT, 4);
    entryRow->Add(text, 1, wxALIGN_CENTRE_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 2);
    sizer->Add(entryRow, 0, wxEXPAND, 0);

    panel->SetSizer(sizer);
    // Without this registration pmSearchResults has no report to write to, and its SearchDocuments
    // gives up at the first check.
    if (manager)
        manager->GetSearch().SetReport(report);
    return panel;
}

// The search page: its report of results, the entry field that starts a
// search, selecting and sorting rows.
#include "workspacefixture.h"

#include "framework/searchpage.h"
#include "framework/workspace.h"

#include <wx/panel.h>
#include <wx/stattext.h>

using namespace fwtest;

// Builds a real search page under the workspace fixture's frame and checks it through its report
// and entry field. Input is simulated by sending wx events straight to those controls. Results
// enter through the manager's search object, and the tests read them back from the report's cells,
// records and selection. The fixture's manager logs searches and activated records, which show
// what the page passed on. The base set-up has to come first, because the page is created from the
// frame and manager.
class SearchPage : public WorkspaceTest
{
protected:
    void SetUp() override
    {
        WorkspaceTest::SetUp();
        m_page = pmCreateSearchPage(Frame(), m_manager);
        // The report is fetched through the manager's search object, not the page, so this also
        // checks that creating the page registered it there. wxDynamicCast gives null for a
        // missing window or another class, and a failed assertion in SetUp keeps the test body
        // from running.
        m_report = wxDynamicCast(m_manager->GetSearch().GetReport(), pmSearchReportCtrl);
        m_text = wxDynamicCast(m_page->FindWindow(pmID_SEARCH_TEXT), pmSearchTextCtrl);
        ASSERT_NE(m_report, nullptr);
        ASSERT_NE(m_text, nullptr);
    }

    // Reads one column's cells from top to bottom, so a single comparison covers both the texts
    // and the row order.
    std::vector<wxString> Column(int column)
    {
        std::vector<wxString> texts;
        for (long row = 0; row < m_report->GetItemCount(); ++row)
            texts.push_back(m_report->GetItemText(row, column));
        return texts;
    }
    // ProcessWindowEvent runs the handlers before it returns, so callers can read the new row
    // order immediately.
    void ClickColumn(int column)
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, m_report->GetId());
        click.SetEventObject(m_report);
        click.SetColumn(column);
        m_report->ProcessWindowEvent(click);
    }

    wxPanel* m_page = nullptr;
    // Not owned here: wx deletes child windows, so this pointer dangles once a test calls
    // Destroy() on the report.
    pmSearchReportCtrl* m_report = nullptr;
    pmSearchTextCtrl* m_text = nullptr;
};

TEST_F(SearchPage, ReportAboveAnEntryFieldThatSearchesOnEnter)
{
    EXPECT_EQ(m_page->GetName(), wxT("panel"));
    EXPECT_EQ(m_report->GetParent(), m_page);
    EXPECT_EQ(m_report->GetId(), pmID_SEARCH_REPORT);
    EXPECT_EQ(m_report->GetName(), wxT("listCtrl"));
    EXPECT_TRUE(m_report->InReportView());
    // Compares pointers: report and project tree must share one image list, so that an icon index
    // means the same picture in both.
    EXPECT_EQ(m_report->GetImageList(wxIMAGE_LIST_SMALL), m_manager->GetOpenProjects().GetTreeImageList());
    const std::vector<std::pair<wxString, int>> columns = {
        {wxT("Title"), 100}, {wxT("Created"), 100}, {wxT("Parent"), 200}};
    ASSERT_EQ(m_report->GetColumnCount(), 3);
    for (int column = 0; column < 3; ++column)
    {
        wxListItem heading;
        // The mask names the fields GetColumn is to fill in; without wxLIST_MASK_TEXT the heading
        // could come back empty.
        heading.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
        m_report->GetColumn(column, heading);
        EXPECT_EQ(heading.GetText(), columns[column].first);
        EXPECT_EQ(m_report->GetColumnWidth(column), columns[column].second) << column;
    }
    wxSizerItem* reportItem = m_page->GetSizer()->GetItem(m_report);
    ASSERT_NE(reportItem, nullptr);
    EXPECT_EQ(reportItem->GetProportion(), 1);

    EXPECT_EQ(m_text->GetName(), wxT("text"));
    // A text control generates Enter events only with this style. The loop below sends the event
    // itself and so would pass without it.
    EXPECT_TRUE(m_text->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_EQ(m_text->GetHelpText(),
              wxT("Type your search text and then press Enter for a One-Off Search."));

    // Enter searches for the text as it stands, the empty text too.
    for (const wxString& text : {wxString(), wxString(wxT("note"))})
    {
        // ChangeValue sends no text event, so only the Enter event that follows can start a
        // search.
        m_text->ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, m_text->GetId());
        enter.SetEventObject(m_text);
        m_text->ProcessWindowEvent(enter);
    }
    // Comparing the whole list also proves that each Enter started exactly one search.
    EXPECT_EQ(Manager()->searches, (std::vector<wxString>{wxString(), wxT("note")}));
}

TEST_F(SearchPage, ResultsShowTitleDatePathAndIconAndLeadBackToTheirDocuments)
{
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(16, 16));
    m_manager->AddIcon(wxT("folder"), icon);
    pmProject* project = MakeProject();
    project->SetTitle(wxT("Demo"));
    NoteDocument* folder = AddNote(project->GetRootDocument(), wxT("Folder"));
    folder->SetIconName(wxT("folder"));
    folder->SetCreated(wxDateTime(5, wxDateTime::Mar, 2024));
    NoteDocument* note = AddNote(folder, wxT("Note"));

    m_manager->GetSearch().Add(pmSearchReportCtrl::MakeRecord(folder));
    m_manager->GetSearch().Add(pmSearchReportCtrl::MakeRecord(note));
    // A record may come without a document; its date and path are then plain texts, shown as
    // given.
    m_manager->GetSearch().Add(pmSearchData(wxT("From a module"), wxT("today"), wxT("elsewhere"),
                                            wxT("unknown"), nullptr));
    EXPECT_EQ(Column(0), (std::vector<wxString>{wxT("Folder"), wxT("Note"), wxT("From a module")}));
    // %x depends on the locale, so the expected text is formatted the same way instead of being
    // spelled out.
    EXPECT_EQ(Column(1), (std::vector<wxString>{wxDateTime(5, wxDateTime::Mar, 2024).Format(wxT("%x")),
                                                wxT("??"), wxT("today")}));
    // The path is that of the parent, not of the document: Folder sits under the root and shows
    // "Demo", Note shows "Demo/Folder".
    EXPECT_EQ(Column(2), (std::vector<wxString>{wxT("Demo"), wxT("Demo/Folder"), wxT("elsewhere")}));
    wxListItem first;
    first.SetId(0);
    first.SetMask(wxLIST_MASK_IMAGE);
    m_report->GetItem(first);
    EXPECT_EQ(first.GetImage(), m_manager->FindIcon(wxT("folder")));
    // Guards the check above, which would also pass if both names led to the same index.
    EXPECT_NE(first.GetImage(), m_manager->FindIcon(wxT("toplevel")));

    EXPECT_EQ(folder->FindSearchResultRow(), 0);
    EXPECT_EQ(note->FindSearchResultRow(), 1);
    EXPECT_EQ(project->GetRootDocument()->FindSearchResultRow(), -1);

    // Choosing a row hands its record to the manager; the manager's own
    // selection leaves exactly that row selected.
    m_report->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Rows 0 and 2 are both selected, so SelectRow(1) has to clear more than one row.
    m_report->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Drops whatever the two selections above logged, so the last entry must stem from SelectRow.
    Manager()->activated.clear();
    m_report->SelectRow(1);
    EXPECT_EQ(m_report->GetSelectedItemCount(), 1);
    EXPECT_EQ(m_report->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
    ASSERT_FALSE(Manager()->activated.empty());
    EXPECT_EQ(Manager()->activated.back(), m_report->GetRecord(1));
    EXPECT_EQ(Manager()->activated.back()->m_document, note);

    // Removing rows keeps the others' records.
    m_report->DeleteItem(0);
    // With row 0 gone, Note moves from row 1 to 0 and the module's record from 2 to 1; lookups
    // must follow the shift.
    EXPECT_EQ(note->FindSearchResultRow(), 0);
    EXPECT_EQ(m_report->GetRecord(1)->m_title, wxT("From a module"));

    // Without its report the manager adds nowhere and finds no rows.
    m_report->Destroy();
    // Destroy() deletes a child window at once, so from here on only the manager may be asked, not
    // m_report.
    EXPECT_EQ(m_manager->GetSearch().GetReport(), nullptr);
    m_manager->GetSearch().Add(pmSearchReportCtrl::MakeRecord(note));
    EXPECT_EQ(note->FindSearchResultRow(), -1);
}

TEST_F(SearchPage, ColumnClicksSortByTheManagersOrderAndByTitleWithoutDocuments)
{
    pmProject* project = MakeProject();
    project->SetTitle(wxT("Demo"));
    NoteDocument* zeta = AddNote(project->GetRootDocument(), wxT("zeta"));
    NoteDocument* alpha = AddNote(zeta, wxT("Alpha"));
    // The document "b" gets no row of its own; it only gives "mid" the parent path "Demo/b".
    NoteDocument* mid = AddNote(AddNote(project->GetRootDocument(), wxT("b")), wxT("mid"));
    zeta->SetCreated(wxDateTime(1, wxDateTime::Jan, 2020));
    alpha->SetCreated(wxDateTime(1, wxDateTime::Jan, 2022));
    mid->SetCreated(wxDateTime(1, wxDateTime::Jan, 2021));
    // Added as mid, zeta, Alpha, an order that matches none of the expected ones, so the first
    // click has to move rows.
    for (pmDocument* document : std::vector<pmDocument*>{mid, zeta, alpha})
        m_manager->GetSearch().Add(pmSearchReportCtrl::MakeRecord(document));

    struct Case
    {
        int column;
        std::vector<wxString> titles;
    };
    // The cases run in sequence on the same rows, each starting from the order the last one left.
    // The final repeat shows that a second click on a column does not reverse it.
    const Case cases[] = {
        {0, {wxT("Alpha"), wxT("mid"), wxT("zeta")}},     // case-sensitive titles
        {1, {wxT("zeta"), wxT("mid"), wxT("Alpha")}},     // earlier first
        {2, {wxT("zeta"), wxT("mid"), wxT("Alpha")}},     // "Demo", "Demo/b", "Demo/zeta"
        {0, {wxT("Alpha"), wxT("mid"), wxT("zeta")}},
        {0, {wxT("Alpha"), wxT("mid"), wxT("zeta")}},     // again: the same order
    };
    for (const Case& c : cases)
    {
        ClickColumn(c.column);
        EXPECT_EQ(Column(0), c.titles) << c.column;
        // The records travel with their rows.
        for (long row = 0; row < m_report->GetItemCount(); ++row)
            EXPECT_EQ(m_report->GetRecord(row)->m_title, m_report->GetItemText(row, 0));
    }

    // Rows without documents go by title regardless of case.
    m_report->DeleteAllItems();
    // Comparing by character code would put "Beta" first, since 'B' (66) comes before 'a' (97);
    // the expected order therefore needs a comparison that ignores case.
    for (const wxChar* title : {wxT("gamma"), wxT("Beta"), wxT("alpha")})
        m_manager->GetSearch().Add(pmSearchData(title, wxT("??"), wxEmptyString, wxEmptyString,
                                                nullptr));
    // Clicks the date column, yet the rows must end up in title order.
    ClickColumn(1);
    EXPECT_EQ(Column(0), (std::vector<wxString>{wxT("alpha"), wxT("Beta"), wxT("gamma")}));
}

TEST_F(SearchPage, TheEntryFieldIsLabelledAndKeepsItsHeightInANarrowPane)
{
    // A pane as narrow and short as the workspace gives it.
    m_page->SetSize(180, 160);
    // Runs the sizer immediately, so the positions and sizes read below belong to the new page
    // size.
    m_page->Layout();
    wxStaticText* label = nullptr;
    for (wxWindow* child : m_page->GetChildren())
        if (auto* text = wxDynamicCast(child, wxStaticText))
            label = text;
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->GetLabelText().StartsWith(wxT("Search"))) << label->GetLabelText();
    EXPECT_LT(label->GetPosition().x, m_text->GetPosition().x);
    // The best height is what the control needs for its text; a short pane must not squeeze it
    // below that.
    EXPECT_GE(m_text->GetSize().y, m_text->GetBestSize().y);
    // Of the page's 180 pixels, the label beside the field must leave it at least 60.
    EXPECT_GE(m_text->GetSize().x, 60);
}

// Searching the open projects from the workspace's search page, moving
// through the results, and finding a text across documents.
#include "workspacefixture.h"

#include "framework/folderdocument.h"
#include "framework/notes/notedocuments.h"
#include "framework/rootdocuments.h"
#include "framework/searchpage.h"
#include "framework/workspace.h"

#include <wx/fileconf.h>
#include <wx/fdrepdlg.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <map>

using namespace fwtest;

namespace
{

// Shows a document by selecting its tree item, as the frame's panes do,
// and records what it was asked to show.
class SearchManager : public pmProjectManager
{
public:
    // Stands in for the frame's panes. The document is recorded before any condition is looked at,
    // so a request counts even when nothing gets selected.
    bool ShowDocument(pmDocument* document, wxWindow* clientArea, bool select,
                      pmDocument* subDocument) override
    {
        shown.push_back(document);
        if (selectOnShow && select && GetOpenProjects().GetProjectTree() &&
            document->GetTreeItem().IsOk())
        {
            // The flag marks the selection as made by the program and not by the user. It must go
            // back to false right after, or later selections would be marked too.
            pmSetProgrammaticSelection(true);
            GetOpenProjects().GetProjectTree()->SelectItem(document->GetTreeItem());
            pmSetProgrammaticSelection(false);
        }
        return true;
    }

    // Counts finished searches, so that a test can tell one search from none or two.
    void OnSearchCompleted() override { ++searches; }

    // Switched off to play a frame that shows a document without selecting it in the tree.
    bool selectOnShow = true;
    // Plain pointers that do not keep a document alive. Tests clear the list before the step they
    // want to check.
    std::vector<pmDocument*> shown;
    int searches = 0;
};

// A text note that counts the searches of its content.
class CountingNote : public pmTextNoteDocument
{
public:
    using pmTextNoteDocument::pmTextNoteDocument;
    // Counts the call and then does the real search, so the results stay those of an ordinary
    // note.
    int FindText(const wxString& text, int start, int flags) override
    {
        ++searches;
        return pmTextNoteDocument::FindText(text, start, flags);
    }
    wxArrayString GetSearchNames() const override { return names; }
    int searches = 0;
    wxArrayString names;   // found by these as by the title
};

// Sees every search, may add a row of its own and may take the rows it is
// offered.
class SearchingModule : public pmModule
{
public:
    bool OnInit() override { return true; }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }
    // Notes the search before adding anything, so it is seen whether or not a row follows. The
    // added row has no document, which is how OnActivateItem knows it again.
    bool OnSearch(const wxString& text, int flags, pmProjectManager* manager) override
    {
        searches.push_back({text, flags});
        if (addRow)
            manager->GetSearch().Add(pmSearchData(wxT("From the module"), wxT("??"),
                                                  wxT("elsewhere"), wxT("text"), nullptr));
        return true;
    }
    // Returns true, meaning taken, only for a row without a document. A document's row is declined
    // and left to the manager to open.
    bool OnActivateItem(pmSearchData* record) override
    {
        offered.push_back(record->m_title);
        return record->m_document == nullptr;
    }

    bool addRow = false;
    std::vector<std::pair<wxString, int>> searches;
    std::vector<wxString> offered;
};

}  // namespace

// Fixture with a real workspace in a frame and a small project in its tree. Tests type into the
// search field and compare the result list, the report, the status bar and the documents shown.
class Search : public WorkspaceTest
{
protected:
    // Every manager of this fixture comes from here, which is what makes the cast in Manager()
    // valid.
    pmProjectManager* NewManager() override { return new SearchManager; }
    SearchManager* Manager() { return static_cast<SearchManager*>(m_manager); }

    // A project in the tree of the workspace's project tree page:
    //   Alpha notes   "the quick brown fox"
    //   Folder        "FOX den"
    //     Beta        "Foxglove"
    //     gamma       "nothing here"
    //   Delta         "lazy dog"
    void SetUp() override
    {
        WorkspaceTest::SetUp();
        m_manager->SetConfig(new wxFileConfig(wxEmptyString, wxEmptyString,
                                              m_dir.File(wxT("settings.cnf")), wxEmptyString,
                                              wxCONFIG_USE_LOCAL_FILE));
        // The search writes its count into the current frame's status bar, and Status() reads it
        // back, so the bar has to exist before the first search.
        Frame()->CreateStatusBar();
        m_manager->GetViews().SetCurrentFrame(Frame());
        // Building the workspace also gives the manager its project tree and search report, so the
        // lookups below have to come after it.
        m_workspace = new pmWorkspace(Frame(), m_manager);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_workspace, 1, wxEXPAND);
        Frame()->SetSizer(sizer);
        Frame()->Show();
        m_tree = wxDynamicCast(m_manager->GetOpenProjects().GetProjectTree(), pmTreeCtrl);
        m_report = wxDynamicCast(m_manager->GetSearch().GetReport(), pmSearchReportCtrl);
        m_text = wxDynamicCast(m_workspace->FindWindow(pmID_SEARCH_TEXT), pmSearchTextCtrl);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may use these
        // pointers without checking them.
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_report, nullptr);
        ASSERT_NE(m_text, nullptr);

        m_project = MakeProject();
        pmDocument* root = m_project->GetRootDocument();
        m_alpha = AddText(root, wxT("Alpha notes"), wxT("the quick brown fox"));
        m_folder = new pmTextFolderDocument(wxT("Folder"));
        // The same steps as in AddText, written out because the folder is of another class. The
        // text is set after Load and then saved.
        root->AddChild(m_folder);
        m_folder->SetProject(m_project);
        ASSERT_TRUE(m_folder->OnNewDocument());
        m_folder->Load();
        m_folder->SetText(wxT("FOX den"));
        ASSERT_TRUE(m_folder->Save());
        m_beta = AddText(m_folder, wxT("Beta"), wxT("Foxglove"));
        m_gamma = AddText(m_folder, wxT("gamma"), wxT("nothing here"));
        m_delta = AddText(root, wxT("Delta"), wxT("lazy dog"));
        // No title or content holds this word, so a search for "digitalis" can find Beta only
        // through its additional name.
        m_beta->names.Add(wxT("DigitalisDialog"));

        // The global root heads the tree, selectable as the application's is.
        pmDocument* global = m_manager->GetOpenProjects().GetGlobalRoot();
        // The tree is built anew under a root of its own. The documents' stored item ids must be
        // cleared as well, because they would still refer to the deleted items.
        m_tree->DeleteAllItems();
        pmClearTreeItemIds(global);
        global->SetTreeItem(m_tree->AddRoot(wxT("Projects"), -1, -1, new pmTreeData(global)));
        // Puts the project below the global root just made, so that root's item has to be set
        // first.
        m_manager->AddDocumentToTree(root, global);
        m_tree->ExpandAll();
        // Lets the tables name a selection by its title. "none" leads to a null pointer, which
        // Select takes as no selection.
        m_named = {{wxT("Alpha notes"), m_alpha}, {wxT("Folder"), m_folder}, {wxT("Beta"), m_beta},
                   {wxT("gamma"), m_gamma},       {wxT("Delta"), m_delta},   {wxT("none"), nullptr}};
    }

    // The note is attached to its parent and project before its content is made, and saved at the
    // end, so a search can find the text.
    CountingNote* AddText(pmDocument* parent, const wxString& title, const wxString& content)
    {
        CountingNote* note = new CountingNote(title);
        parent->AddChild(note);
        note->SetProject(parent->GetProject());
        EXPECT_TRUE(note->OnNewDocument());
        note->Load();
        note->SetText(content);
        EXPECT_TRUE(note->Save());
        return note;
    }

    // The values stay in the settings until they are written again, so each case of a table sets
    // all three.
    void Settings(bool underSelection, bool ignoreCase, bool titlesOnly)
    {
        m_manager->WriteConfigBool(wxT("Search/SearchUnderSelection"), underSelection);
        m_manager->WriteConfigBool(wxT("Search/SearchIgnoreCase"), ignoreCase);
        m_manager->WriteConfigBool(wxT("Search/SearchTitlesOnly"), titlesOnly);
    }
    // Works on the tree directly and not through ShowDocument, so it neither adds to the shown
    // list nor depends on selectOnShow. A null document clears the selection.
    void Select(pmDocument* document)
    {
        pmSetProgrammaticSelection(true);
        if (document)
            m_tree->SelectItem(document->GetTreeItem());
        else
            m_tree->Unselect();
        pmSetProgrammaticSelection(false);
    }
    // Types the text into the search page and presses Enter.
    void Enter(const wxString& text)
    {
        // ChangeValue sets the text without sending a text event, so the Enter event below is the
        // only thing that can start the search.
        m_text->ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, m_text->GetId());
        enter.SetEventObject(m_text);
        // The event is handled before this returns, so a test may look at the results in its next
        // statement.
        m_text->ProcessWindowEvent(enter);
    }
    // Reads the first column as the control displays it. Compared with ResultTitles, it shows
    // whether the report and the manager's own list agree.
    std::vector<wxString> ReportTitles()
    {
        std::vector<wxString> titles;
        for (long row = 0; row < m_report->GetItemCount(); ++row)
            titles.push_back(m_report->GetItemText(row, 0));
        return titles;
    }
    std::vector<wxString> ResultTitles()
    {
        std::vector<wxString> titles;
        for (const auto& record : m_manager->GetSearch().GetResults())
            titles.push_back(record->m_title);
        return titles;
    }
    // An index of -1 means that no result is current, and gives "none".
    wxString CurrentTitle()
    {
        int current = m_manager->GetSearch().GetCurrent();
        return current < 0 ? wxString(wxT("none"))
                           : m_manager->GetSearch().GetResults()[current]->m_title;
    }
    wxString Status() { return Frame()->GetStatusBar()->GetStatusText(0); }
    std::vector<wxString> Titles(const std::vector<pmDocument*>& documents)
    {
        std::vector<wxString> titles;
        for (pmDocument* document : documents)
            titles.push_back(document->GetTitle());
        return titles;
    }
    // The folder is left out, since it is not a CountingNote and does not count its searches.
    std::vector<CountingNote*> Notes() { return {m_alpha, m_beta, m_gamma, m_delta}; }

    // Some tests destroy the workspace. Nothing resets these pointers, so the workspace and the
    // controls inside it must not be used after that.
    pmWorkspace* m_workspace = nullptr;
    pmTreeCtrl* m_tree = nullptr;
    pmSearchReportCtrl* m_report = nullptr;
    pmSearchTextCtrl* m_text = nullptr;
    pmProject* m_project = nullptr;
    CountingNote* m_alpha = nullptr;
    pmTextFolderDocument* m_folder = nullptr;
    CountingNote* m_beta = nullptr;
    CountingNote* m_gamma = nullptr;
    CountingNote* m_delta = nullptr;
    std::map<wxString, pmDocument*> m_named;   // "none": no document
};

// Checks a search from the key press to the opened document, first with the defaults and then with
// a table covering the settings, the selection and the ways to match.
TEST_F(Search, EnterListsTheMatchesOpensTheFirstAndSaysHowManyWereFound)
{
    // Before any settings are written the defaults hold: the whole tree,
    // ignoring case, titles only.
    Enter(wxT("DELTA"));
    EXPECT_EQ(ResultTitles(), std::vector<wxString>{wxT("Delta")});
    EXPECT_EQ(Status(), wxT("1 document found."));
    EXPECT_EQ(static_cast<SearchManager*>(m_manager)->searches, 1) << "every search ends in the hook";
    for (CountingNote* note : Notes())
        EXPECT_EQ(note->searches, 0) << note->GetTitle();

    struct Case
    {
        const char* what;
        const wxChar* text;
        bool underSelection, ignoreCase, titlesOnly;
        // A title from m_named. It matters only where underSelection is set.
        const wxChar* selected;
        std::vector<wxString> found;
        const wxChar* status;
    };
    const std::vector<wxString> all = {wxT("Alpha notes"), wxT("Folder"), wxT("Beta"),
                                       wxT("gamma"), wxT("Delta")};
    // For "FOX" without regard to case, the contents "the quick brown fox", "FOX den" and
    // "Foxglove" match; with case, "fox" is in the first alone. For "o", Alpha notes and Folder
    // match by title, Beta by "DigitalisDialog", and gamma and Delta by content, so all five are
    // listed once each.
    const Case cases[] = {
        {"every document but the roots", wxT("*"), false, true, false, wxT("none"), all,
         wxT("5 documents found.")},
        {"the empty text is in every title", wxT(""), false, true, true, wxT("none"), all,
         wxT("5 documents found.")},
        {"content without regard to case", wxT("FOX"), false, true, false, wxT("none"),
         {wxT("Alpha notes"), wxT("Folder"), wxT("Beta")}, wxT("3 documents found.")},
        {"content with case", wxT("fox"), false, false, false, wxT("none"),
         {wxT("Alpha notes")}, wxT("1 document found.")},
        {"titles only never finds content", wxT("fox"), false, true, true, wxT("none"), {},
         wxT("No documents found.")},
        {"a title in capitals, ignoring case", wxT("alpha"), false, true, true, wxT("none"),
         {wxT("Alpha notes")}, wxT("1 document found.")},
        {"a title with case", wxT("ALPHA"), false, false, true, wxT("none"), {},
         wxT("No documents found.")},
        {"a name besides the title, titles only", wxT("digitalis"), false, true, true, wxT("none"),
         {wxT("Beta")}, wxT("1 document found.")},
        {"a name besides the title with case", wxT("digitalis"), false, false, false, wxT("none"), {},
         wxT("No documents found.")},
        {"title and content both hold it: listed once", wxT("o"), false, true, false,
         wxT("none"), all, wxT("5 documents found.")},
        {"under a folder", wxT("*"), true, true, true, wxT("Folder"),
         {wxT("Folder"), wxT("Beta"), wxT("gamma")}, wxT("3 documents found.")},
        {"content under a folder", wxT("fox"), true, true, false, wxT("Folder"),
         {wxT("Folder"), wxT("Beta")}, wxT("2 documents found.")},
        {"under a plain document: itself only", wxT("*"), true, true, true, wxT("gamma"),
         {wxT("gamma")}, wxT("1 document found.")},
        {"under no selection: everything", wxT("*"), true, true, true, wxT("none"), all,
         wxT("5 documents found.")},
    };
    for (const Case& c : cases)
    {
        Settings(c.underSelection, c.ignoreCase, c.titlesOnly);
        // Kept from before the search, because opening the first hit moves the tree's selection.
        pmDocument* selected = m_named.at(c.selected);
        Select(selected);
        // The records of the previous case are dropped just before the search, so what follows
        // belongs to this one.
        Manager()->shown.clear();
        for (CountingNote* note : Notes())
            note->searches = 0;
        Enter(c.text);

        EXPECT_EQ(ResultTitles(), c.found) << c.what;
        EXPECT_EQ(ReportTitles(), c.found) << c.what;
        EXPECT_EQ(Status(), c.status) << c.what;
        EXPECT_EQ(m_manager->HasSearchResults(), !c.found.empty()) << c.what;
        if (c.found.empty())
        {
            // A search without hits must also forget the current result of the case before it.
            EXPECT_EQ(m_manager->GetSearch().GetCurrent(), -1) << c.what;
            EXPECT_TRUE(Manager()->shown.empty()) << c.what;
            continue;
        }
        // The first hit is opened and becomes the current result.
        EXPECT_EQ(m_manager->GetSearch().GetCurrent(), 0) << c.what;
        ASSERT_EQ(Manager()->shown.size(), 1u) << c.what;
        EXPECT_EQ(Manager()->shown[0]->GetTitle(), c.found[0]) << c.what;
        // Holds because the test's ShowDocument selects the document's item in the tree.
        EXPECT_EQ(m_manager->GetSelectedObject(), Manager()->shown[0]) << c.what;
        // A document's content is read only when its title did not match,
        // and never for "*" or with titles only.
        for (CountingNote* note : Notes())
        {
            // Works out for each note whether its title or one of its other names matches,
            // independently of the code under test. The empty text is contained in every name, so
            // it never leads to reading.
            bool titleMatched = false;
            wxArrayString names = note->names;
            names.Add(note->GetTitle());
            for (const wxString& name : names)
                titleMatched = titleMatched || (c.ignoreCase ? name.Lower().Contains(wxString(c.text).Lower())
                                                             : name.Contains(c.text));
            bool reads = !c.titlesOnly && wxString(c.text) != wxT("*") && !titleMatched;
            // Follows the scope rule: everything, or the selected document and what lies below it.
            // For "fox" under Folder, Beta and gamma are each read once, while Alpha notes and
            // Delta are not read at all.
            bool examined = !c.underSelection || !selected || note == selected ||
                            note->IsDescendantOf(selected);
            EXPECT_EQ(note->searches, reads && examined ? 1 : 0) << c.what << note->GetTitle();
        }
    }
    // The results are the report's rows, with their dates and paths.
    const wxDateTime created(5, wxDateTime::Mar, 2024);
    // The date is set before the search, so that the row made by the search can show it.
    m_gamma->SetCreated(created);
    Settings(false, true, true);
    Enter(wxT("gamma"));
    pmSearchData* row = m_report->GetRecord(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_document, m_gamma);
    // The expected text is made with the same locale-dependent format, so the check does not rely
    // on one way of writing dates.
    EXPECT_EQ(m_report->GetItemText(0, 1), created.Format(wxT("%x")));
    EXPECT_EQ(m_report->GetItemText(0, 2), m_gamma->GetTitlePath());
    EXPECT_EQ(m_manager->GetSearch().GetResults()[0]->m_titlePath, m_gamma->GetTitlePath());
}

// Covers what a module is told about a search, how its own rows are treated, and what is left of a
// search without a status bar or a report.
TEST_F(Search, ModulesSeeEverySearchAndTheirRowsCount)
{
    SearchingModule* module = new SearchingModule;
    pmModule::RegisterModule(module);

    struct Case
    {
        bool ignoreCase, titlesOnly;
        int flags;
    };
    // pmSEARCH_ALWAYS is set in each case, and the two settings add a flag each: both switched on
    // give all three flags, both off leave pmSEARCH_ALWAYS alone.
    const Case cases[] = {
        {true, true, pmSEARCH_ALWAYS | pmSEARCH_IGNORE_CASE | pmSEARCH_TITLES_ONLY},
        {false, false, pmSEARCH_ALWAYS},
        {true, false, pmSEARCH_ALWAYS | pmSEARCH_IGNORE_CASE},
    };
    for (const Case& c : cases)
    {
        Settings(false, c.ignoreCase, c.titlesOnly);
        // Cleared for each case, so exactly one entry must be there after one press of Enter.
        module->searches.clear();
        Enter(wxT("Beta"));
        // The text as the user gave it, not lowered.
        ASSERT_EQ(module->searches.size(), 1u);
        EXPECT_EQ(module->searches[0].first, wxT("Beta"));
        EXPECT_EQ(module->searches[0].second, c.flags);
    }

    // A module's row counts and is offered back to the modules first; the
    // module takes its own row, so no document is opened for it.
    module->addRow = true;
    module->offered.clear();
    Manager()->shown.clear();
    ScriptedAnswerer answers;
    // No document holds "nowhere", so the true result rests on the module's row alone.
    EXPECT_TRUE(m_manager->SearchDocuments(wxT("nowhere")));
    EXPECT_EQ(ReportTitles(), std::vector<wxString>{wxT("From the module")});
    EXPECT_EQ(Status(), wxT("1 document found."));
    EXPECT_EQ(module->offered, std::vector<wxString>{wxT("From the module")});
    EXPECT_TRUE(Manager()->shown.empty());
    // A document's row that the module declines is opened.
    module->offered.clear();
    EXPECT_TRUE(m_manager->SearchDocuments(wxT("Beta")));
    // The document's row stands before the module's, so Beta is the first hit. Only that first row
    // is offered to the module, although two rows were found.
    EXPECT_EQ(ReportTitles(), (std::vector<wxString>{wxT("Beta"), wxT("From the module")}));
    EXPECT_EQ(Status(), wxT("2 documents found."));
    EXPECT_EQ(module->offered, std::vector<wxString>{wxT("Beta")});
    EXPECT_EQ(Manager()->shown, std::vector<pmDocument*>{m_beta});

    // Without a status bar nothing is said, and nothing is asked.
    wxFrame* bare = new wxFrame(Frame(), wxID_ANY, wxT("bare"));
    m_manager->GetViews().SetCurrentFrame(bare);
    module->addRow = false;
    EXPECT_FALSE(m_manager->SearchDocuments(wxT("nowhere")));
    // Still the text of the search before. The count goes to the current frame only, not to the
    // main frame that has a bar.
    EXPECT_EQ(Status(), wxT("2 documents found."));
    EXPECT_TRUE(answers.Asked().empty());
    // Put back before the next part, so that the missing report is the only difference there.
    m_manager->GetViews().SetCurrentFrame(Frame());

    // Without the report a search does nothing and says so.
    module->searches.clear();
    m_workspace->Destroy();
    // Gives work left over from destroying the workspace a moment to finish before the checks.
    RunEventsFor(10);
    EXPECT_EQ(m_manager->GetSearch().GetReport(), nullptr);
    EXPECT_FALSE(m_manager->SearchDocuments(wxT("*")));
    EXPECT_FALSE(m_manager->GetSearch().Add(pmSearchReportCtrl::MakeRecord(m_beta)));
    // The search stops before the modules are asked, so a missing report also keeps them from
    // adding rows.
    EXPECT_TRUE(module->searches.empty());
    EXPECT_FALSE(m_manager->HasSearchResults());
}

// Walks through five results with the four moves, then repeats the moves without results and
// without a current result.
TEST_F(Search, FirstLastNextAndPreviousStopAtTheEnds)
{
    Enter(wxT("*"));
    ASSERT_EQ(ResultTitles().size(), 5u);
    struct Move
    {
        const char* move;
        // A pointer to the manager's method, so one loop can run every move.
        bool (pmProjectManager::*go)();
        const wxChar* current;
        bool hasPrevious, hasNext;
    };
    // The rows depend on each other: each move starts where the one before ended. From index 0
    // they lead to 0, 1, 4, 4, 3 and 0, so reordering or removing a row changes what the later
    // ones must expect.
    const Move moves[] = {
        {"previous at the first stays", &pmProjectManager::GoToPreviousSearchResult,
         wxT("Alpha notes"), false, true},
        {"next", &pmProjectManager::GoToNextSearchResult, wxT("Folder"), true, true},
        {"last", &pmProjectManager::GoToLastSearchResult, wxT("Delta"), true, false},
        {"next at the last stays", &pmProjectManager::GoToNextSearchResult, wxT("Delta"), true,
         false},
        {"previous", &pmProjectManager::GoToPreviousSearchResult, wxT("gamma"), true, true},
        {"first", &pmProjectManager::GoToFirstSearchResult, wxT("Alpha notes"), false, true},
    };
    for (const Move& m : moves)
    {
        Manager()->shown.clear();
        // A move that has to stay at an end still succeeds; false is kept for having nowhere to
        // go.
        EXPECT_TRUE((m_manager->*m.go)()) << m.move;
        EXPECT_EQ(CurrentTitle(), m.current) << m.move;
        // Every move shows its result, also when it stayed.
        EXPECT_EQ(Titles(Manager()->shown), std::vector<wxString>{m.current}) << m.move;
        EXPECT_EQ(m_manager->HasPreviousSearchResult(), m.hasPrevious) << m.move;
        EXPECT_EQ(m_manager->HasNextSearchResult(), m.hasNext) << m.move;
        EXPECT_TRUE(m_manager->CanGoToLastSearchResult()) << m.move;
    }

    // With no results there is nothing to go to.
    m_manager->GetSearch().Clear();
    // Clearing the results must empty the control as well as the list behind it.
    EXPECT_EQ(m_report->GetItemCount(), 0);
    Manager()->shown.clear();
    for (const Move& m : moves)
    {
        EXPECT_FALSE((m_manager->*m.go)()) << m.move;
        EXPECT_EQ(m_manager->GetSearch().GetCurrent(), -1) << m.move;
    }
    EXPECT_TRUE(Manager()->shown.empty());
    EXPECT_FALSE(m_manager->HasSearchResults());
    EXPECT_FALSE(m_manager->CanGoToLastSearchResult());
    EXPECT_FALSE(m_manager->HasNextSearchResult());
    EXPECT_FALSE(m_manager->HasPreviousSearchResult());

    // A found document without a current result: next and previous have
    // nowhere to start from.
    Enter(wxT("Beta"));
    // One result is there, but none is current, which is not the same as having no results.
    m_manager->GetSearch().SetCurrent(-1);
    EXPECT_FALSE(m_manager->HasNextSearchResult());
    EXPECT_FALSE(m_manager->GoToNextSearchResult());
    m_manager->GetSearch().SetCurrent(7);
    // Index 7 lies far outside a list of one, so it must not become the current result.
    EXPECT_EQ(m_manager->GetSearch().GetCurrent(), -1);
}

// Destroys documents while their results are listed and checks that rows, current result and moves
// stay in step, with the report and without it.
TEST_F(Search, ADocumentThatGoesAwayTakesItsRowsAndNextGoesOnFromTheFollowingRow)
{
    Enter(wxT("*"));
    // A second row for gamma, as a module may add.
    ASSERT_TRUE(m_manager->GetSearch().Add(pmSearchReportCtrl::MakeRecord(m_gamma)));
    // The rows are now Alpha notes, Folder, Beta, gamma, Delta and gamma again, so index 3 is the
    // first of the two gamma rows.
    m_manager->GetSearch().SetCurrent(3);   // gamma
    ASSERT_EQ(CurrentTitle(), wxT("gamma"));

    // Removing a row before the current one keeps the current row.
    m_alpha->DestroyDocument(pmDESTROY_DOCUMENT);
    // The row moved from index 3 to 2 when the first one went, so the current index has to be
    // lowered with it.
    EXPECT_EQ(CurrentTitle(), wxT("gamma"));
    EXPECT_EQ(ReportTitles(), (std::vector<wxString>{wxT("Folder"), wxT("Beta"), wxT("gamma"),
                                                     wxT("Delta"), wxT("gamma")}));

    // Removing the current row's document: the row that followed is
    // current, and next goes on from there.
    m_gamma->DestroyDocument(pmDESTROY_DOCUMENT);
    // Both gamma rows go, the current one at index 2 and the one at 4. Delta moves up from 3 to 2
    // and so takes over as current.
    std::vector<wxString> left = {wxT("Folder"), wxT("Beta"), wxT("Delta")};
    EXPECT_EQ(ResultTitles(), left);
    EXPECT_EQ(ReportTitles(), left);
    EXPECT_EQ(CurrentTitle(), wxT("Delta"));
    EXPECT_FALSE(m_manager->HasNextSearchResult());
    EXPECT_TRUE(m_manager->GoToPreviousSearchResult());
    EXPECT_EQ(CurrentTitle(), wxT("Beta"));
    EXPECT_TRUE(m_manager->GoToNextSearchResult());
    EXPECT_EQ(CurrentTitle(), wxT("Delta"));

    // The current row was the last: there is none after it.
    m_delta->DestroyDocument(pmDESTROY_DOCUMENT);
    // No row follows Delta's, so the current index falls back to -1 and not to the row before.
    EXPECT_EQ(CurrentTitle(), wxT("none"));
    EXPECT_FALSE(m_manager->GoToNextSearchResult());
    // Going to the last result needs no current one to start from, so it works where next does
    // not.
    EXPECT_TRUE(m_manager->GoToLastSearchResult());
    EXPECT_EQ(CurrentTitle(), wxT("Beta"));

    // With the report gone, the results still lose the documents that go.
    m_workspace->Destroy();
    RunEventsFor(10);
    m_beta->DestroyDocument(pmDESTROY_DOCUMENT);
    // The list must drop the document's record by itself here, because no control is left to do
    // it. Otherwise it would keep a pointer to a destroyed document.
    EXPECT_EQ(ResultTitles(), std::vector<wxString>{wxT("Folder")});
    EXPECT_EQ(CurrentTitle(), wxT("none"));
    Manager()->shown.clear();
    EXPECT_TRUE(m_manager->GoToLastSearchResult());
    EXPECT_EQ(Manager()->shown, std::vector<pmDocument*>{m_folder});
}

// Checks the exact path of the find through the tree, including where it wraps round and where it
// gives up.
TEST_F(Search, FindGoesThroughTheFollowingDocumentsAndEndsWhereItFirstMovedTo)
{
    struct Case
    {
        const char* what;
        const wxChar* selected;
        const wxChar* text;
        int findFlags;
        bool found;
        std::vector<wxString> shown;
    };
    // The find also passes through the two roots, so their titles are needed in the expected
    // paths.
    const wxString global = m_manager->GetOpenProjects().GetGlobalRoot()->GetTitle();
    const wxString project = m_project->GetRootDocument()->GetTitle();
    // The start document is not searched first: from Beta, which holds "Foxglove", the find goes
    // on to Alpha notes. Without a match it stops on reaching the first document moved to again,
    // so from Alpha notes it shows seven documents and then Folder a second time. With nothing
    // selected it begins at the global root, the first move leads to the project, and the second
    // arrival there ends it.
    const Case cases[] = {
        {"on past the end to the top", wxT("Beta"), wxT("fox"), 0, true,
         {wxT("gamma"), wxT("Delta"), global, project, wxT("Alpha notes")}},
        {"with case: round to the start document", wxT("Alpha notes"), wxT("fox"),
         wxFR_MATCHCASE, true,
         {wxT("Folder"), wxT("Beta"), wxT("gamma"), wxT("Delta"), global, project,
          wxT("Alpha notes")}},
        {"no match: ends at the first document moved to", wxT("Alpha notes"), wxT("zebra"),
         0, false,
         {wxT("Folder"), wxT("Beta"), wxT("gamma"), wxT("Delta"), global, project,
          wxT("Alpha notes"), wxT("Folder")}},
        {"nothing selected: from the top", wxT("none"), wxT("zebra"), 0, false,
         {global, project, wxT("Alpha notes"), wxT("Folder"), wxT("Beta"), wxT("gamma"),
          wxT("Delta"), global, project}},
    };
    for (const Case& c : cases)
    {
        Select(m_named.at(c.selected));
        Manager()->shown.clear();
        ScriptedAnswerer answers;
        EXPECT_EQ(m_manager->GetSearch().FindInNextDocuments(c.text, c.findFlags, nullptr), c.found)
            << c.what;
        EXPECT_EQ(Titles(Manager()->shown), c.shown) << c.what;
        if (c.found)
        {
            // A successful find must stay silent; the message box is only for the failed one.
            EXPECT_TRUE(answers.Asked().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(answers.Asked().size(), 1u) << c.what;
        EXPECT_EQ(answers.Asked()[0].message,
                  wxString::Format(wxT("No more matches for \"%s\" found."), c.text));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Find Text"));
        // The cast gives both sides the same type for the comparison.
        EXPECT_EQ(answers.Asked()[0].style, long(wxOK | wxICON_EXCLAMATION));
    }

    // When showing a document does not select it, the find cannot move and
    // ends at once instead of going round for ever.
    Manager()->selectOnShow = false;
    for (const wxChar* selected : {wxT("Beta"), wxT("none")})
    {
        // Select still moves the tree's selection, so the two starts differ although showing a
        // document no longer selects it.
        Select(m_named.at(selected));
        ScriptedAnswerer answers;
        EXPECT_FALSE(m_manager->GetSearch().FindInNextDocuments(wxT("zebra"), 0, nullptr));
        // Getting here at all shows that the find ended, and the single question shows that it
        // gave up only once.
        EXPECT_EQ(answers.Asked().size(), 1u);
    }
}

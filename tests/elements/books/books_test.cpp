// The book elements: their style names for each target version, their
// events, the integrity findings, the live books on the design surface
// that follow the pages' insertion, deletion and edits, and the custom
// book with its definition and its resource handler.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/aui/auibook.h>
#include <wx/notebook.h>
#include <wx/toolbook.h>
#include <wx/treebook.h>
#include <wx/xrc/xh_aui.h>
#include <wx/xrc/xmlres.h>

#include "booksfixture.h"
#include "custom/customcontrols.h"
#include "elements/books/auinotebookproxy.h"
#include "elements/books/custombookproxy.h"
#include "model/eventhandlers.h"
#include "model/property.h"
#include "support/logcapture.h"
#include "support/managersupport.h"

using namespace fwtest;

namespace
{
// The style text serves twice: it is looked for in the generated creation code, and it is compiled
// as an element of an array of longs. It must therefore be a valid C++ expression with its flags
// in the order the generator writes them.
struct StyleRow
{
    const char* className;
    const char* flag;   // set besides the kind's default flag, or empty
    const char* target;
    const char* style;
};
}  // namespace

TEST_F(BookDesignTest, PlacementNamesFollowTheTargetVersionAndCompile)
{
    // The default flag's name follows the target and the extra flag's does not: a notebook gives
    // wxNB_DEFAULT for 2.6.3 and wxBK_DEFAULT for 2.8.0, with wxNB_MULTILINE after it both times.
    // The tree book already has wxBK_DEFAULT for 2.6.3, and the AUI notebook brings two flags of
    // its own.
    const std::vector<StyleRow> rows = {
        {"wbNotebookProxy", "wxNB_MULTILINE", "", "wxNB_DEFAULT|wxNB_MULTILINE"},
        {"wbNotebookProxy", "wxNB_MULTILINE", "2.6.3", "wxNB_DEFAULT|wxNB_MULTILINE"},
        {"wbNotebookProxy", "wxNB_MULTILINE", "2.8.0", "wxBK_DEFAULT|wxNB_MULTILINE"},
        {"wbNotebookProxy", "wxNB_MULTILINE", "<Any>", "wxNB_DEFAULT|wxNB_MULTILINE"},
        {"wbListbookProxy", "", "2.6.3", "wxLB_DEFAULT"},
        {"wbListbookProxy", "", "2.8.0", "wxBK_DEFAULT"},
        {"wbChoicebookProxy", "", "2.8.0", "wxBK_DEFAULT"},
        {"wbChoicebookProxy", "", "", "wxCHB_DEFAULT"},
        {"wbAuiNotebookProxy", "", "2.8.0", "wxAUI_NB_DEFAULT_STYLE|wxAUI_NB_TOP"},
        {"wbTreebookProxy", "", "2.6.3", "wxBK_DEFAULT"},
    };
    // Collects the expected styles of all rows, so that one compiler run at the end checks that
    // the toolkit knows every name. A row with a flag from another header needs that header
    // included here.
    std::string program = "#include <wx/wx.h>\n#include <wx/notebook.h>\n#include <wx/listbook.h>\n"
                          "#include <wx/choicebk.h>\n#include <wx/aui/auibook.h>\n\nlong styles[] = {\n";
    long id = 10100;
    for (const StyleRow& row : rows)
    {
        // Set before the book is made and its code generated; otherwise the row would see the
        // target of the row before it, or the 3.2.0 that SetUp stores.
        SetTarget(wxString::FromUTF8(row.target));
        wbBookCtrlProxy* book = AddBook(wxString::FromUTF8(row.className), wxT("ID_BOOK"), id++, {{"P", "", 0}});
        ASSERT_NE(book, nullptr);
        if (*row.flag)
            book->SetPropertyBool(wxString::FromUTF8(row.flag), true);
        const wxString code = book->GenerateCreationCode(6);
        // The comma before and the closing bracket after make the style the whole last argument.
        // For the notebook at 2.8.0 the text sought is ", wxBK_DEFAULT|wxNB_MULTILINE );", so a
        // surplus flag on either side fails the match.
        EXPECT_NE(code.Find(wxString::Format(wxT(", %s );"), row.style)), wxNOT_FOUND)
            << row.className << " " << row.target << "\n" << code;
        program += std::string("\t") + row.style + ",\n";
    }
    program += "};\n";
    // The names only have to compile; their values are not compared.
    RunResult compiled = CompileOnly({{"styles.cpp", program}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

TEST_F(BookDesignTest, KindsOfferTheirEventsAndFlags)
{
    wbBookCtrlProxy* aui = AddBook(wxT("wbAuiNotebookProxy"), wxT("ID_AUI"), 10200, {});
    EXPECT_EQ(aui->GetDefaultEventMacro(), wxT("EVT_AUINOTEBOOK_PAGE_CHANGED"));
    wbEventHandlerInfos infos;
    aui->DefineEventHandlers(infos);
    // Item 15 is read below, so the list needs at least sixteen entries; the assertion stops the
    // test before an index runs past the end.
    ASSERT_GT(infos.GetCount(), 15u);
    // The positions are part of the expectation: an event inserted ahead of these shifts the
    // indices and fails the test. The %...% placeholders are still unreplaced at this stage.
    EXPECT_EQ(infos.Item(0)->m_handlerNameTemplate, wxT("On%IDNAME%PageClosed"));
    EXPECT_EQ(infos.Item(1)->m_tableMacro, wxT("EVT_AUINOTEBOOK_PAGE_CLOSE( %ID%, %FUNCTION% )"));
    EXPECT_EQ(infos.Item(1)->m_handlerNameTemplate, wxT("On%IDNAME%PageClose"));
    EXPECT_EQ(infos.Item(15)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
    // The test sets no flag, so both must be on in a newly made element.
    EXPECT_TRUE(aui->GetPropertyBool(wxT("wxAUI_NB_DEFAULT_STYLE")));
    EXPECT_TRUE(aui->GetPropertyBool(wxT("wxAUI_NB_TOP")));
    EXPECT_FALSE(aui->HasProperty(wxT("Notebook sizer")));

    wbBookCtrlProxy* list = AddBook(wxT("wbListbookProxy"), wxT("ID_LIST"), 10201, {});
    wbEventHandlerInfos listInfos;
    list->DefineEventHandlers(listInfos);
    // List books put the changed event first and the changing event second.
    EXPECT_EQ(listInfos.Item(0)->m_tableMacro, wxT("EVT_LISTBOOK_PAGE_CHANGED( %ID%, %FUNCTION% )"));
    EXPECT_EQ(listInfos.Item(1)->m_eventTypeName, wxT("wxEVT_COMMAND_LISTBOOK_PAGE_CHANGING"));
    EXPECT_EQ(listInfos.Item(1)->m_eventClass, wxT("wxListbookEvent"));
    EXPECT_TRUE(list->GetPropertyBool(wxT("wxLB_DEFAULT")));

    wbBookCtrlProxy* tools = AddBook(wxT("wbToolbookProxy"), wxT("ID_TOOLS"), 10202, {});
    // Tool books offer the default flag but no flag for the left side.
    EXPECT_TRUE(tools->HasProperty(wxT("wxBK_DEFAULT")));
    EXPECT_FALSE(tools->HasProperty(wxT("wxBK_LEFT")));
    wbBookCtrlProxy* notebook = AddBook(wxT("wbNotebookProxy"), wxT("ID_NB"), 10203, {{"P", "", 0}});
    EXPECT_EQ(notebook->GetPaletteCategory(), wxT("Containers"));
    // The clone starts without a window or image list of its own. The test holds the only use of
    // it and deletes it below.
    wbProxy* copy = notebook->Clone();
    EXPECT_EQ(copy->GetLiveWindow(), nullptr);
    EXPECT_EQ(static_cast<wbBookCtrlProxy*>(copy)->GetLiveImageList(), nullptr);
    copy->DeleteRecursively(false);
}

TEST_F(BookDesignTest, IntegrityNamesEmptyBooksAndSizersOnce)
{
    const wxString empty = wxT("There should be at least one child in a book control.");
    const wxString sizers = wxT("Book controls do their own child layout.");
    // BookServices keeps just the text of each finding, so findings can be told apart only by
    // their whole message, and the wording above must match exactly.
    auto count = [&](const wxString& message) {
        return std::count(m_services.m_messages.begin(), m_services.m_messages.end(), message);
    };
    AddBook(wxT("wbNotebookProxy"), wxT("ID_EMPTY"), 10300, {})->CheckIntegrity(nullptr);
    EXPECT_EQ(count(empty), 1);
    EXPECT_EQ(count(sizers), 0);
    // Without this the first book's finding would still be counted when none is expected for the
    // second.
    m_services.m_messages.clear();
    wbBookCtrlProxy* sized = AddBook(wxT("wbTreebookProxy"), wxT("ID_SIZED"), 10301, {{"P", "", 0}});
    // Two sizers beside one panel page: the finding is expected once for the book, not once for
    // each sizer, and the page keeps the book from counting as empty.
    MakeElement(wxT("wbBoxSizerProxy"), sized);
    MakeElement(wxT("wbBoxSizerProxy"), sized);
    sized->CheckIntegrity(nullptr);
    EXPECT_EQ(count(empty), 0);
    EXPECT_EQ(count(sizers), 1);
}

TEST_F(BookDesignTest, LivePagesFollowInsertionDeletionAndUndo)
{
    wbBookCtrlProxy* book = AddBook(wxT("wbNotebookProxy"), wxT("ID_NOTEBOOK"), 10400, {{"One", "", 0}, {"Two", "", 0}});
    ShowLive();
    // Fetched once and used to the end of the test, so the insertions, deletions and edits must
    // all work on this same window rather than replace it.
    auto* live = wxDynamicCast(book->GetLiveWindow(), wxNotebook);
    ASSERT_NE(live, nullptr);
    // Compares the children's live windows in tree order with the book's pages in page order. A
    // missing page, a swapped pair or a child without a live window makes the lists differ.
    auto pagesMatch = [&]() {
        std::vector<wxWindow*> children;
        for (wbProxy* child : book->GetChildren())
            children.push_back(child->GetLiveWindow());
        std::vector<wxWindow*> pages;
        for (size_t i = 0; i < live->GetPageCount(); ++i)
            pages.push_back(live->GetPage(i));
        return children == pages;
    };
    EXPECT_TRUE(pagesMatch());
    EXPECT_EQ(live->GetPageText(1), wxT("Two"));

    wbProxy* three = AddPage(book, {"Three", "", 0});
    // AddPage makes only the element; this call gives it a window, which must arrive in the live
    // book as its third page.
    three->CreateLiveWindows(true);
    EXPECT_EQ(live->GetPageCount(), 3u);
    EXPECT_TRUE(pagesMatch());

    wbProxy* first = book->GetChildren().front();
    // The window goes while the element is still in the book, and the element is taken out
    // afterwards. RemoveChild does not delete it, as the same pointer is added again below.
    first->DestroyLiveWindows();
    book->RemoveChild(first);
    EXPECT_EQ(live->GetPageCount(), 2u);
    EXPECT_TRUE(pagesMatch());
    // Undone: the page comes back in its place.
    book->AddChild(first, book->GetChildren().front());
    // No CreateLiveWindows call was made this time, unlike for the third page: AddChild alone has
    // to bring the live page back, in front of the sibling it was given.
    EXPECT_EQ(live->GetPageCount(), 3u);
    EXPECT_TRUE(pagesMatch());
    EXPECT_EQ(live->GetPageText(0), wxT("One"));

    // Label and icon edits reach the live book.
    EXPECT_EQ(Change(three, wxT("Tab label"), wxString(wxT("Drei"))), 0);
    EXPECT_EQ(live->GetPageText(2), wxT("Drei"));
    // A page whose label is cleared shows "Tab" on the surface.
    EXPECT_EQ(Change(three, wxT("Tab label"), wxString()), 0);
    EXPECT_EQ(live->GetPageText(2), wxT("Tab"));
    // The icon property needs a real file to load. wxWidgets registers its BMP handler itself, so
    // saving needs no further set-up.
    ASSERT_TRUE(wxImage(16, 16).SaveFile(m_dir.File(wxT("icon.bmp")), wxBITMAP_TYPE_BMP));
    EXPECT_EQ(Change(three, wxT("Tab icon"), m_dir.File(wxT("icon.bmp"))), 0);
    ASSERT_NE(live->GetImageList(), nullptr);
    EXPECT_EQ(live->GetImageList()->GetImageCount(), 1);
    // The image list holds one picture, at index 0, which the third page uses; -1 means that the
    // first page has none.
    EXPECT_EQ(live->GetPageImage(2), 0);
    EXPECT_EQ(live->GetPageImage(0), -1);

    // Selecting a page's element shows its page.
    book->MakeChildVisible(three);
    EXPECT_EQ(live->GetSelection(), 2);
}

// A click on an AUI notebook's tab goes to the page's element in the
// project tree; the designer's own page changes (rebuilds, showing a page
// for its element) go nowhere.
TEST_F(BookDesignTest, AnAuiNotebookTabClickGoesToThePagesElement)
{
    // Its visited list records the documents the designer goes to, which lets the test tell a
    // user's click from a page change made by the designer.
    auto* manager = new fwtest::VisitRecordingManager;
    wbBookCtrlProxy* book = AddBook(wxT("wbAuiNotebookProxy"), wxT("ID_AUI"), 10200, {{"One", "", 0}, {"Two", "", 0}});
    // The visit is checked against the page's own document, so the element documents must exist
    // before the click.
    m_top->CreateAllElementDocuments();
    ShowLive();
    auto* live = wxDynamicCast(book->GetLiveWindow(), wxAuiNotebook);
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->GetPageCount(), 2u);
    wbProxy* two = book->GetChildren()[1];
    ASSERT_NE(two->GetDocument(), nullptr);

    book->MakeChildVisible(two);
    book->RebuildLivePages(true, false);
    EXPECT_TRUE(manager->visited.empty());

    // A hand-made event stands for the mouse click. Selection 1 is the second page, counted from
    // 0, and the event object names the notebook it comes from.
    wxAuiNotebookEvent click(wxEVT_AUINOTEBOOK_PAGE_CHANGED, live->GetId());
    click.SetSelection(1);
    click.SetEventObject(live);
    // Sent through the window's event handler, so that handlers pushed onto the window see it too.
    // ProcessEvent returns only when they are done, so the visit can be checked at once.
    live->GetEventHandler()->ProcessEvent(click);
    ASSERT_EQ(manager->visited.size(), 1u);
    EXPECT_EQ(manager->visited[0], two->GetDocument());

    // The windows go before the manager, so that no page event from their destruction can meet a
    // deleted manager. TearDown calls DestroyLiveWindows again, by then with nothing left to
    // destroy.
    m_dialog->DestroyLiveWindows();
    fwtest::DeleteProjectManager(manager);
}

TEST_F(BookDesignTest, TreeLevelsAndToolPicturesLive)
{
    // Levels 0, 1, 1 put both B and C below A, so the parent of page 2 is page 0.
    wbBookCtrlProxy* tree =
        AddBook(wxT("wbTreebookProxy"), wxT("ID_TREEBOOK"), 10500, {{"A", "", 0}, {"B", "", 1}, {"C", "", 1}});
    wbBookCtrlProxy* tools = AddBook(wxT("wbToolbookProxy"), wxT("ID_TOOLBOOK"), 10501, {{"T1", "", 0}, {"T2", "", 0}});
    ShowLive();
    auto* liveTree = wxDynamicCast(tree->GetLiveWindow(), wxTreebook);
    ASSERT_NE(liveTree, nullptr);
    ASSERT_EQ(liveTree->GetPageCount(), 3u);
    EXPECT_EQ(liveTree->GetPageParent(2), 0);
    // With levels 0, 1, 2 page C moves below B, so its parent becomes page 1. The suffix makes the
    // variant hold a long.
    EXPECT_EQ(Change(tree->GetChildren()[2], wxT("Tab level"), 2L), 0);
    ASSERT_EQ(liveTree->GetPageCount(), 3u);
    EXPECT_EQ(liveTree->GetPageParent(2), 1);
    // A negative level counts as a top-level page.
    EXPECT_EQ(Change(tree->GetChildren()[1], wxT("Tab level"), -4L), 0);
    // The levels are now 0, -4 and 2. B becomes a top-level page, which the tree book reports as
    // parent -1, and C, with no level 1 page before it to hang from, is expected at the top as
    // well rather than below B.
    EXPECT_EQ(liveTree->GetPageParent(1), -1);
    EXPECT_EQ(liveTree->GetPageParent(2), -1);

    // Every tool of a tool book on the surface has a picture, with or
    // without an icon; the code gives pages without icons none, as the
    // loader does.
    auto* liveTools = wxDynamicCast(tools->GetLiveWindow(), wxToolbook);
    ASSERT_NE(liveTools, nullptr);
    ASSERT_EQ(liveTools->GetPageCount(), 2u);
    ASSERT_NE(liveTools->GetImageList(), nullptr);
    EXPECT_EQ(liveTools->GetImageList()->GetImageCount(), 2);
    const wxString code = tools->GenerateCreationCode(6);
    EXPECT_EQ(code.Find(wxT("wxART_MISSING_IMAGE")), wxNOT_FOUND) << code;
    EXPECT_EQ(code.Find(wxT("ImageList")), wxNOT_FOUND) << code;
    EXPECT_NE(code.Find(wxT("->AddPage(")), wxNOT_FOUND) << code;
    // AddPage takes the selected flag and then an image index, so this text would show that a page
    // was given an image.
    EXPECT_EQ(code.Find(wxT(", false, ")), wxNOT_FOUND) << code;
}

namespace
{
class CustomBookTest : public BookDesignTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, as it sets the model services and builds the dialog that
        // the custom books are added to.
        BookDesignTest::SetUp();
        auto* definition = new wbCustomControlDefinition(wxT("MyBook"));
        definition->m_isBook = true;
        // The class that wraps each page in the resource file of the handler test below.
        definition->m_bookPageClassName = wxT("mybookpage");
        definition->m_includeFilename = wxT("mybook.h");
        auto* shade = new wbCustomControlProperty(wxT("Shade"));
        shade->m_defaultValue = wxT("blue");
        definition->m_properties.Add(shade);
        m_definitions.Add(definition);
        // The address of a member is registered here, so TearDown has to withdraw it before the
        // fixture object is destroyed.
        wbSetCustomControlDefinitions(&m_definitions);
    }
    void TearDown() override
    {
        // The elements go first, while their definitions are still registered, and the pointer is
        // cleared afterwards.
        BookDesignTest::TearDown();
        wbSetCustomControlDefinitions(nullptr);
    }

    wbCustomControlDefinitions m_definitions;
};
}  // namespace

TEST_F(CustomBookTest, TheDefinitionGivesClassAndPropertiesAndAReloadKeepsThem)
{
    // Made by hand instead of through AddBook, because the custom class has to be set before
    // InitialiseElement runs for the definition to supply the properties.
    auto* book = new wbCustomBookProxy;
    book->SetCustomClass(wxT("MyBook"));
    book->InitialiseElement(m_sizer);
    m_sizer->AddChild(book);
    EXPECT_EQ(book->GetPropertyString(wxT("Class")), wxT("MyBook"));
    EXPECT_EQ(book->GetPropertyString(wxT("Base class")), wxT("MyBook"));
    EXPECT_TRUE(book->GetPropertyBool(wxT("External implementation")));
    EXPECT_TRUE(book->GetPropertyBool(wxT("wxBK_DEFAULT")));
    // With no border flag set, wxBK_DEFAULT is the whole style, which the creation code is checked
    // for below.
    EXPECT_FALSE(book->GetPropertyBool(wxT("wxNO_BORDER")));
    EXPECT_EQ(book->GetPropertyString(wxT("Shade")), wxT("blue"));
    wxArrayString includes;
    book->GetHeaderIncludes(includes);
    EXPECT_NE(includes.Index(wxT("mybook.h")), wxNOT_FOUND);
    // Not rewritten into the shared book names for any target.
    SetTarget(wxT("2.8.0"));
    EXPECT_NE(book->GenerateCreationCode(6).Find(wxT("new MyBook( ")), wxNOT_FOUND);
    EXPECT_NE(book->GenerateCreationCode(6).Find(wxT(", wxBK_DEFAULT );")), wxNOT_FOUND);

    // Loading: the stored class name finds the definition again, and the
    // file's values are not overwritten.
    auto* loaded = new wbCustomBookProxy;
    // The order of loading: the class name first, then the stored values, and InitialiseProperties
    // last to fill in what the file left out.
    loaded->SetCustomClassName(wxT("MyBook"));
    loaded->ReadProperty(wxVariant(wxString(wxT("Edited")), wxT("proxy-Class")));
    loaded->InitialiseProperties(nullptr);
    // Shade was not among the values read and takes the definition's default, while Class was read
    // and keeps its edited value.
    EXPECT_EQ(loaded->GetPropertyString(wxT("Shade")), wxT("blue"));
    EXPECT_EQ(loaded->GetPropertyString(wxT("Class")), wxT("Edited"));
    // This element was never added to a parent, so the test deletes it itself.
    delete loaded;
}

TEST_F(CustomBookTest, TheResourceHandlerMakesANotebookOfThePages)
{
    const wxString path = m_dir.File(wxT("book.xrc"));
    // The third page item has a label but no control. The handler must report it and leave it out,
    // which gives two pages for three items.
    ASSERT_TRUE(WriteBytes(path, R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1" xmlns="http://www.wxwidgets.org/wxxrc">
  <object class="wxPanel" name="ID_PANEL">
    <object class="MyBook" name="ID_BOOK">
      <object class="mybookpage"><label>First</label><object class="wxPanel" name="P1"/></object>
      <object class="mybookpage"><label>Second</label><object class="wxPanel" name="P2"/></object>
      <object class="mybookpage"><label>Empty</label></object>
    </object>
  </object>
</resource>
)"));
    // Started before the load, so that the handler's error message is caught.
    LogCapture log;
    wxXmlResource resource(0);
    // The standard handlers do not know the class MyBook; the handler added next makes its
    // windows.
    resource.InitAllHandlers();
    AddCustomBookXmlHandler(resource);
    ASSERT_TRUE(resource.Load(path));
    wxPanel* panel = resource.LoadPanel(m_services.m_frame, wxT("ID_PANEL"));
    ASSERT_NE(panel, nullptr);
    wxNotebook* book = nullptr;
    // The file names the class MyBook, but the handler makes a plain wxNotebook, so the book is
    // found by its window class.
    for (wxWindow* child : panel->GetChildren())
        if (auto* found = wxDynamicCast(child, wxNotebook))
            book = found;
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->GetPageText(1), wxT("Second"));
    EXPECT_TRUE(log.Contains(wxT("Error in resource: no control within notebook's <page> tag."))) << log.Dump();
    panel->Destroy();
}

// Each book wraps its pages in the page objects its resource handler reads,
// and the toolkit loads the dialog with every page in the book.
TEST_F(BookDesignTest, EachBookWritesItsPageObjectsAndTheResourceLoadsThePages)
{
    struct PageRow
    {
        const char* className;
        const char* pageClass;
    };
    const std::vector<PageRow> rows = {
        {"wbNotebookProxy", "notebookpage"},
        {"wbListbookProxy", "listbookpage"},
        {"wbChoicebookProxy", "choicebookpage"},
        {"wbTreebookProxy", "treebookpage"},
        {"wbToolbookProxy", "toolbookpage"},
        {"wbAuiNotebookProxy", "notebookpage"},
    };
    long id = 10700;
    std::vector<wxString> names;
    for (const PageRow& row : rows)
    {
        // The name is built before the id is counted up, giving ID_BOOK10700 to ID_BOOK10705, a
        // distinct name for each book to be found by after loading.
        const wxString name = wxString::Format(wxT("ID_BOOK%ld"), id);
        ASSERT_NE(AddBook(wxString::FromUTF8(row.className), name, id++, {{"One", "", 0}, {"Two", "", 0}}), nullptr);
        names.push_back(name);
    }
    const wxString xrc = ExportXrc();
    for (const PageRow& row : rows)
    {
        SCOPED_TRACE(row.className);
        // The AUI notebook shares the notebook's page class.
        const int books = std::count_if(rows.begin(), rows.end(), [&](const PageRow& other) {
            // Compares the text, since equal string literals need not share an address.
            return strcmp(other.pageClass, row.pageClass) == 0;
        });
        const wxString opening = wxString::Format(wxT("<object class=\"%s\">"), row.pageClass);
        size_t found = 0;
        for (size_t at = xrc.find(opening); at != wxString::npos; at = xrc.find(opening, at + 1))
            ++found;
        // All books are in one exported text, so pages of a shared class add up: notebookpage
        // belongs to two books with two pages each and is expected four times, the other classes
        // twice.
        EXPECT_EQ(found, 2u * books) << xrc;
    }
    // Tree book pages say how deep they lie.
    EXPECT_NE(xrc.Find(wxT("<depth>0</depth>")), wxNOT_FOUND) << xrc;

    const wxString path = m_dir.File(wxT("books.xrc"));
    // Written as UTF-8 to match the encoding ExportXrc asks the exporter for.
    ASSERT_TRUE(WriteBytes(path, std::string(xrc.utf8_str())));
    LogCapture log;
    wxXmlResource resource(0);
    resource.InitAllHandlers();
    // AUI notebooks need a handler of their own beside the standard ones; the resource takes
    // ownership of it.
    resource.AddHandler(new wxAuiXmlHandler);
    ASSERT_TRUE(resource.Load(path));
    // Default-constructed and then created by LoadDialog in place. Being on the stack, it needs no
    // Destroy call.
    wxDialog dialog;
    ASSERT_TRUE(resource.LoadDialog(&dialog, m_services.m_frame, wxT("ID_MYDIALOG"))) << log.Dump();
    for (const wxString& name : names)
    {
        SCOPED_TRACE(name);
        // The loader gives out window ids by name, so the lookup goes through the name and not
        // through the id value set in the design.
        wxWindow* window = dialog.FindWindow(wxXmlResource::GetXRCID(name));
        ASSERT_NE(window, nullptr);
        size_t pages = 0;
        // A window that is neither kind of book leaves the count at 0 and fails the check below,
        // which then prints its class.
        if (auto* book = wxDynamicCast(window, wxBookCtrlBase))
            pages = book->GetPageCount();
        else if (auto* aui = wxDynamicCast(window, wxAuiNotebook))
            pages = aui->GetPageCount();
        EXPECT_EQ(pages, 2u) << window->GetClassInfo()->GetClassName();
    }
    // The loader reports many problems only in the log and carries on, so a successful load is not
    // enough.
    EXPECT_FALSE(log.Contains(wxT("Error"))) << log.Dump();
}

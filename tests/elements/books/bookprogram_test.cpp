// A dialog with one book of every kind, generated for a target version
// and for any version, compiled with the toolkit and run: the running
// books hold the designed pages, labels, pictures and tree levels. The
// same dialog written as XRC passes xmllint and loads into the same books.
#include <gtest/gtest.h>

#include <wx/image.h>

#include "booksfixture.h"

using namespace fwtest;

namespace
{
// Prints what the books of a dialog hold, found by their classes, so that
// the dialog built by the generated code and the one loaded from XRC can be
// compared line by line.
const char* const kReport = R"(
#include <wx/wx.h>
#include <wx/aui/auibook.h>
#include <wx/choicebk.h>
#include <wx/imaglist.h>
#include <wx/listbook.h>
#include <wx/notebook.h>
#include <wx/toolbook.h>
#include <wx/treebook.h>
#include <cstdio>
#include <cstdlib>

template <class T>
static T* FindBook(wxWindow* window)
{
    if (T* book = dynamic_cast<T*>(window))
        return book;
    for (wxWindow* child : window->GetChildren())
        if (T* book = FindBook<T>(child))
            return book;
    return nullptr;
}

static void Labels(const char* kind, wxBookCtrlBase* book)
{
    std::printf("%s %d", kind, book ? int(book->GetPageCount()) : -1);
    for (size_t i = 0; book && i < book->GetPageCount(); ++i)
        std::printf(" %s", (const char*) book->GetPageText(i).utf8_str());
    std::printf("\n");
}

static void Report(wxWindow* dialog, bool imageList)
{
    wxNotebook* notebook = FindBook<wxNotebook>(dialog);
    Labels("notebook", notebook);
    if (notebook)
    {
        std::printf("notebook images");
        for (size_t i = 0; i < notebook->GetPageCount(); ++i)
            std::printf(" %d", notebook->GetPageImage(i));
        std::printf("\n");
        if (imageList)
            std::printf("notebook list %d\n", notebook->GetImageList() ? notebook->GetImageList()->GetImageCount() : -1);
    }
    Labels("listbook", FindBook<wxListbook>(dialog));
    Labels("choicebook", FindBook<wxChoicebook>(dialog));
    wxTreebook* tree = FindBook<wxTreebook>(dialog);
    Labels("treebook", tree);
    if (tree)
    {
        std::printf("treebook parents");
        for (size_t i = 0; i < tree->GetPageCount(); ++i)
            std::printf(" %d", tree->GetPageParent(i));
        std::printf("\n");
    }
    wxToolbook* tools = FindBook<wxToolbook>(dialog);
    Labels("toolbook", tools);
    if (tools)
    {
        // The tool book asks its image list for each page's picture (its
        // own GetPageImage only asserts): each tool tells whether it has one.
        std::printf("toolbook pictures");
        wxToolBarBase* bar = static_cast<wxToolBarBase*>(tools->GetToolBar());
        for (size_t i = 0; i < tools->GetPageCount(); ++i)
        {
            const wxToolBarToolBase* tool = bar->GetToolByPos(int(i));
            std::printf(" %d", tool && tool->GetNormalBitmap().IsOk() ? 1 : 0);
        }
        std::printf("\n");
    }
    wxAuiNotebook* aui = FindBook<wxAuiNotebook>(dialog);
    Labels("aui", aui);
    if (aui)
    {
        std::printf("aui bitmaps");
        for (size_t i = 0; i < aui->GetPageCount(); ++i)
            std::printf(" %d", aui->GetPageBitmap(i).IsOk() ? 1 : 0);
        std::printf("\n");
    }
    std::fflush(stdout);
}

static void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg)
{
    std::printf("assert %s:%d %s %s\n", (const char*) file.utf8_str(), line, (const char*) cond.utf8_str(),
                (const char*) msg.utf8_str());
    std::fflush(stdout);
    std::exit(3);
}
)";

const char* const kCppMain = R"(
#include "dialog.h"

bool StartTestProgram(wxApp&)
{
    wxSetAssertHandler(FailOnAssert);
    MyDialog* dialog = new MyDialog(nullptr);
    Report(dialog, true);
    dialog->Destroy();
    return false;
}
)";

const char* const kXrcMain = R"(
#include <wx/xrc/xmlres.h>
#include <wx/xrc/xh_aui.h>

bool StartTestProgram(wxApp& app)
{
    wxSetAssertHandler(FailOnAssert);
    wxInitAllImageHandlers();
    wxXmlResource::Get()->InitAllHandlers();
    wxXmlResource::Get()->AddHandler(new wxAuiXmlHandler);
    std::printf("loaded %d\n", wxXmlResource::Get()->Load(app.argv[1]) ? 1 : 0);
    wxDialog dialog;
    std::printf("dialog %d\n", wxXmlResource::Get()->LoadDialog(&dialog, nullptr, "ID_MYDIALOG") ? 1 : 0);
    Report(&dialog, false);
    dialog.Destroy();
    return false;
}
)";

class BookProgramTest : public BookDesignTest
{
protected:
    void SetUp() override
    {
        BookDesignTest::SetUp();
        AddBook(wxT("wbNotebookProxy"), wxT("ID_NOTEBOOK"), 10001,
                {{"N1", "first.bmp", 0}, {"N2", "", 0}, {"N3", "third.bmp", 0}});
        AddBook(wxT("wbListbookProxy"), wxT("ID_LISTBOOK"), 10010, {{"L1", "", 0}, {"L2", "", 0}});
        AddBook(wxT("wbChoicebookProxy"), wxT("ID_CHOICEBOOK"), 10020, {{"C1", "", 0}, {"C2", "", 0}});
        AddBook(wxT("wbTreebookProxy"), wxT("ID_TREEBOOK"), 10030,
                {{"A", "", 0}, {"B", "", 1}, {"C", "", 2}, {"D", "", 1}, {"E", "", 0}, {"F", "", 3}});
        AddBook(wxT("wbToolbookProxy"), wxT("ID_TOOLBOOK"), 10040,
                {{"T1", "", 0}, {"T2", "first.bmp", 0}, {"T3", "third.bmp", 0}});
        AddBook(wxT("wbAuiNotebookProxy"), wxT("ID_AUINOTEBOOK"), 10050, {{"A1", "", 0}, {"A2", "first.bmp", 0}});
        int counter = 1;
        m_dialog->AssignCodeVariableNames(counter, true, wxArrayString());
    }

    // The generated dialog, its image functions answering real pictures.
    CompileRunResult BuildCpp()
    {
        std::vector<SourceFile> files = GeneratedDialogProgram(m_dialog, std::string(kReport) + kCppMain);
        std::string& header = files[0].contents;
        const std::string images =
            "\twxBitmap GetBitmapResource(const wxString&) { return wxBitmap(wxImage(16, 16)); }\n"
            "\twxIcon GetIconResource(const wxString&) { wxIcon icon; "
            "icon.CopyFromBitmap(wxBitmap(wxImage(16, 16))); return icon; }\n";
        const size_t from = header.find("\twxBitmap GetBitmapResource");
        const size_t to = header.find("\n", header.find("\twxIcon GetIconResource")) + 1;
        EXPECT_NE(from, std::string::npos);
        header.replace(from, to - from, images);
        files.push_back(TestProgramMain());
        return CompileAndRun(files);
    }
};

const char* const kExpected[] = {
    "notebook 3 N1 N2 N3",
    "notebook images 0 -1 1",
    "listbook 2 L1 L2",
    "choicebook 2 C1 C2",
    "treebook 6 A B C D E F",
    "treebook parents -1 0 1 0 -1 -1",
    "toolbook 3 T1 T2 T3",
    // A page without an icon is a tool of its label alone.
    "toolbook pictures 0 1 1",
    "aui 2 A1 A2",
    "aui bitmaps 0 1",
};

// The toolkit's resource loader gives a tool book's tools the first
// page's label: its labels are left out of the comparison.
void ExpectBooks(const std::string& output, bool resource = false)
{
    for (const char* line : kExpected)
    {
        if (!resource || std::string(line) != "toolbook 3 T1 T2 T3")
        {
            EXPECT_NE(output.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << output;
        }
    }
    EXPECT_EQ(output.find("assert"), std::string::npos) << output;
}
}  // namespace

TEST_F(BookProgramTest, GeneratedBooksRunWithTheirPagesPicturesAndLevels)
{
    for (const wxChar* target : {wxT("3.2.0"), wxT("<Any>")})
    {
        SCOPED_TRACE(std::string(wxString(target).utf8_str()));
        SetTarget(target);
        const wxString code = m_dialog->GetChildren().front()->GenerateCreationCodeTree(6);
        // The notebook's list holds the icons of pages 1 and 3 as 0 and 1.
        EXPECT_NE(code.Find(wxT("wxImageList(16, 16, true, 2)")), wxNOT_FOUND) << code;
        EXPECT_NE(code.Find(wxT("Icon0(")), wxNOT_FOUND);
        EXPECT_NE(code.Find(wxT("Icon2(")), wxNOT_FOUND);
        EXPECT_NE(code.Find(wxT("->InsertSubPage(1, ")), wxNOT_FOUND);
        CompileRunResult run = BuildCpp();
        ASSERT_TRUE(run.Compiled()) << run.compile.output;
        ExpectBooks(run.run.output);
        EXPECT_NE(run.run.output.find("notebook list 2\n"), std::string::npos) << run.run.output;
    }
}

TEST_F(BookProgramTest, TheResourceLoadsIntoTheSameBooks)
{
    for (const char* name : {"first.bmp", "third.bmp"})
        ASSERT_TRUE(wxImage(16, 16).SaveFile(m_dir.File(name), wxBITMAP_TYPE_BMP));
    const wxString path = m_dir.File(wxT("dialog.xrc"));
    const wxString text = ExportXrc();
    ASSERT_TRUE(WriteBytes(path, std::string(text.utf8_str())));
    RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
    EXPECT_EQ(lint.exitCode, 0) << lint.output << text;
    // A page too deep for its branch is written at the level it takes.
    EXPECT_NE(text.Find(wxT("<depth>2</depth>")), wxNOT_FOUND) << text;
    EXPECT_EQ(text.Find(wxT("<depth>3</depth>")), wxNOT_FOUND) << text;

    CompileRunResult run = CompileAndRun({{"main.cpp", std::string(kReport) + kXrcMain}, TestProgramMain()},
                                         ShellQuote(std::string(path.utf8_str())));
    ASSERT_TRUE(run.Compiled()) << run.compile.output;
    EXPECT_NE(run.run.output.find("loaded 1\ndialog 1\n"), std::string::npos) << run.run.output;
    EXPECT_NE(run.run.output.find("toolbook 3 "), std::string::npos) << run.run.output;
    ExpectBooks(run.run.output, true);
}

namespace
{
// Shows the generated dialog for a moment, then prints each book page's
// label and minimum size.
const char* const kShownMain = R"(
#include "dialog.h"

static void PrintPages(wxWindow* window)
{
    if (wxBookCtrlBase* book = dynamic_cast<wxBookCtrlBase*>(window))
        for (size_t i = 0; i < book->GetPageCount(); ++i)
            std::printf("page %s min %dx%d\n", (const char*) book->GetPageText(i).utf8_str(),
                        book->GetPage(i)->GetMinSize().x, book->GetPage(i)->GetMinSize().y);
    for (wxWindow* child : window->GetChildren())
        PrintPages(child);
}

bool StartTestProgram(wxApp&)
{
    wxSetAssertHandler(FailOnAssert);
    MyDialog* dialog = new MyDialog(nullptr);
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) { dialog->EndModal(wxID_OK); });
    timer.StartOnce(1000);
    dialog->ShowModal();
    PrintPages(dialog);
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";
}  // namespace

// A book of every kind with one empty page, as the palette makes them, and a
// notebook whose page holds a button: the empty pages keep the room of an
// empty design in the running program, which shows its tabs, lists and
// tool bars without a word from the toolkit, and on the surface alike.
TEST_F(BookDesignTest, EmptyPagesKeepRoomForTheirBooksInTheProgramAndOnTheSurface)
{
    const char* const kinds[][2] = {{"wbNotebookProxy", "N"},   {"wbListbookProxy", "L"}, {"wbChoicebookProxy", "C"},
                                    {"wbTreebookProxy", "R"},   {"wbToolbookProxy", "T"}, {"wbAuiNotebookProxy", "A"}};
    long id = 10001;
    for (const auto& kind : kinds)
        AddBook(wxString::FromUTF8(kind[0]), wxString::Format(wxT("ID_BOOK%ld"), id), id, {{kind[1], "", 0}}), ++id;
    wbBookCtrlProxy* full = AddBook(wxT("wbNotebookProxy"), wxT("ID_FULL"), id, {{"Full", "", 0}});
    ASSERT_NE(full, nullptr);
    MakeElement(wxT("wbButtonProxy"), full->GetChildren().front());
    int counter = 1;
    m_dialog->AssignCodeVariableNames(counter, true, wxArrayString());

    std::vector<SourceFile> files = GeneratedDialogProgram(m_dialog, std::string(kReport) + kShownMain);
    files.push_back(TestProgramMain());
    const CompileRunResult run = CompileAndRun(files);
    ASSERT_TRUE(run.Compiled()) << run.compile.output;
    const std::string& output = run.run.output;
    for (const char* level : {"-CRITICAL **", "-WARNING **", "assert"})
        EXPECT_EQ(output.find(level), std::string::npos) << output << files[1].contents;
    for (const auto& kind : kinds)
        EXPECT_NE(output.find(std::string("page ") + kind[1] + " min 200x150\n"), std::string::npos) << output;
    EXPECT_NE(output.find("page Full min -1x-1\n"), std::string::npos) << output;

    // The surface gives the same pages the same room.
    ShowLive();
    m_dialog->RelayoutLiveWindow();
    for (wbProxy* book : m_sizer->GetChildren())
    {
        wbProxy* page = book->GetChildren().front();
        const wxString label = page->GetPropertyString(wxT("Tab label"));
        const wxSize minimum = page->GetLiveWindow() ? page->GetLiveWindow()->GetMinSize() : wxSize(0, 0);
        EXPECT_NE(output.find(std::string(wxString::Format(wxT("page %s min %dx%d\n"), label, minimum.x, minimum.y)
                                              .utf8_str())),
                  std::string::npos)
            << label << " " << minimum.x << "x" << minimum.y << "\n" << output;
    }
}

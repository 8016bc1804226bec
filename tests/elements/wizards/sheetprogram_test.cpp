// A property-sheet design taken to C++ that the toolkit compiles and runs:
// its pages with their tab labels and icons, its buttons and its kind of
// book; and the same design loaded from its resource.
#include <gtest/gtest.h>

#include <string>

#include "wizardfixture.h"

namespace
{
// The program builds the generated MySheet, shows it and prints what it finds as plain lines,
// which the tests search for in the captured output. An argument, when given, names the resource
// file; it is loaded before the sheet is constructed, because a sheet in that mode takes its
// contents from it. A timer ends the modal loop after 500 ms, so no user is needed. Book and pages
// are read after the sheet was shown and before Destroy. A page without an icon prints image -1,
// and a missing book prints "pages -1".
const char* const kSheetMain = R"(#include <wx/wx.h>
#include <wx/bookctrl.h>
#include <wx/treebook.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include "mysheet.h"
bool StartTestProgram(wxApp& app)
{
    wxInitAllImageHandlers();
    wxSetWorkingDirectory(wxT("@FOLDER@"));
    if (app.argc > 1)
    {
        wxXmlResource::Get()->InitAllHandlers();
        std::printf("loaded %d\n", wxXmlResource::Get()->Load(app.argv[1]) ? 1 : 0);
    }
    MySheet* sheet = new MySheet(nullptr);
    // Shown for a moment, as a user sees it.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [sheet](wxTimerEvent&) { sheet->EndModal(wxID_OK); });
    timer.StartOnce(500);
    sheet->ShowModal();
    wxBookCtrlBase* book = sheet->GetBookCtrl();
    std::printf("treebook %d\n", wxDynamicCast(book, wxTreebook) ? 1 : 0);
    std::printf("pages %d\n", book ? int(book->GetPageCount()) : -1);
    for (size_t i = 0; book && i < book->GetPageCount(); ++i)
        std::printf("page %s %d\n", (const char*) book->GetPageText(i).utf8_str(), book->GetPageImage(i));
    std::printf("ok %d cancel %d help %d\n", sheet->FindWindow(wxID_OK) ? 1 : 0,
                sheet->FindWindow(wxID_CANCEL) ? 1 : 0, sheet->FindWindow(wxID_HELP) ? 1 : 0);
    for (size_t i = 0; book && i < book->GetPageCount(); ++i)
        std::printf("page %s min %dx%d\n", (const char*) book->GetPageText(i).utf8_str(),
                    book->GetPage(i)->GetMinSize().x, book->GetPage(i)->GetMinSize().y);
    std::fflush(stdout);
    sheet->Destroy();
    return false;
}
)";

// Holds one design of three pages that the tests vary, save, build and run. The design has to be
// changed before Save and saved before Run, since the program is made from the written files.
class SheetProgramTest : public fwtest::TopLevelDesignTest
{
protected:
    void SetUp() override
    {
        fwtest::TopLevelDesignTest::SetUp();
        m_sheet = MakeRoot<wbPropertySheetDialogProxy>(wxT("wbPropertySheetDialogProxy"), wxT("MySheet"));
        // As a stored design without the property reads.
        m_sheet->GetProperties().DeleteProperty(wxT("Base class"));
        // With Help off while OK and Cancel stay on, the printed button line can tell the flags
        // apart.
        m_sheet->SetPropertyBool(wxT("wxHELP"), false);
        // Advanced has no icon, so the images expected in the program are 0, -1 and 1.
        const struct
        {
            const wxChar* label;
            const wxChar* icon;
        } pages[] = {{wxT("General"), wxT("general.png")}, {wxT("Advanced"), nullptr}, {wxT("About"), wxT("about.png")}};
        // The pages get the values 10001, 10002 and 10003; the sheet takes 10000 after the loop,
        // so no two share an id.
        long id = 10001;
        for (const auto& page : pages)
        {
            wbProxy* panel = Add(wxT("wbPanelProxy"), m_sheet);
            wbPropertySheetDialogProxy::DefinePageProperties(panel);
            // General becomes ID_GENERAL, and so on for the others.
            panel->SetPropertyString(wxT("Id name"), wxT("ID_") + wxString(page.label).Upper());
            panel->SetPropertyLong(wxT("Id value"), id++);
            panel->SetPropertyString(wbPROP_TAB_LABEL, page.label);
            if (page.icon)
                panel->SetPropertyString(wbPROP_TAB_ICON, WritePicture(page.icon, 16, 16));
        }
        m_sheet->SetPropertyLong(wxT("Id value"), 10000);
    }

    // Uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value.
    // If the build fails, the compiler's output is shown along with the generated header and
    // source, and the caller's own checks still run on whatever output there is.
    std::string Run(const std::string& arguments = std::string())
    {
        fwtest::CompileRunResult run = fwtest::CompileAndRun(Files(kSheetMain), arguments);
        EXPECT_TRUE(run.Compiled()) << run.compile.output << Read(wxT(".h")) << Read(wxT(".cpp"));
        return run.run.output;
    }

    wbPropertySheetDialogProxy* m_sheet = nullptr;
};

TEST_F(SheetProgramTest, PagesLabelsIconsAndButtonsAsDesigned)
{
    ASSERT_TRUE(Save());
    // SetUp deleted the Base class property, so this name comes from the fallback for a design
    // that lacks it.
    EXPECT_NE(Read(wxT(".h")).find("public wxPropertySheetDialog"), std::string::npos) << Read(wxT(".h"));
    const std::string out = Run();
    // One string spans the book, the pages and the buttons, so their order and the absence of
    // lines in between are checked too. About shows image 1, not 2, because Advanced adds nothing
    // to the list.
    EXPECT_NE(out.find("treebook 0\npages 3\npage General 0\npage Advanced -1\npage About 1\n"
                       "ok 1 cancel 1 help 0\n"),
              std::string::npos)
        << out << Read(wxT(".cpp"));
}

TEST_F(SheetProgramTest, TreebookKindAndNoButtons)
{
    m_services.ChangeProperty(m_sheet, wxT("wxPROPSHEET_TREEBOOK"), wxVariant(true));
    // SetUp already turned Help off. With these two gone no button flag is left, and the
    // CreateButtons call has to disappear from the source.
    m_sheet->SetPropertyBool(wxT("wxOK"), false);
    m_sheet->SetPropertyBool(wxT("wxCANCEL"), false);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Read(wxT(".cpp")).find("CreateButtons"), std::string::npos) << Read(wxT(".cpp"));
    const std::string out = Run();
    EXPECT_NE(out.find("treebook 1\npages 3\n"), std::string::npos) << out;
    EXPECT_NE(out.find("ok 0 cancel 0 help 0\n"), std::string::npos) << out;
}

TEST_F(SheetProgramTest, XrcModeLoadsTheSheetWithItsPages)
{
    // The mode decides which files Save writes and how the class gets its contents, so it is set
    // first.
    m_data.m_workingMode = wbWORKING_MODE_CPP_LOADING_XRC;
    ASSERT_TRUE(Save());
    const std::string xrc = std::string(m_dir.File(wxT("mysheet.xrc")).utf8_str());
    // xmllint checks that the resource is well-formed XML. With --noout it prints errors alone,
    // which keeps the failure message short.
    const fwtest::RunResult lint = fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(xrc));
    EXPECT_EQ(lint.exitCode, 0) << lint.output << Read(wxT(".xrc"));
    const std::string out = Run(fwtest::ShellQuote(xrc));
    EXPECT_NE(out.find("loaded 1\n"), std::string::npos) << out;
    // The match stops before the image number, so this test pins the page count, the labels and
    // which page is first, but not the icons.
    EXPECT_NE(out.find("pages 3\npage General"), std::string::npos) << out << Read(wxT(".xrc"));
    EXPECT_NE(out.find("page Advanced"), std::string::npos) << out;
    EXPECT_NE(out.find("page About"), std::string::npos) << out;
}
// Pages without a window and without a size of their own keep the room of
// an empty design, as a book's pages do: on the surface, and in the program
// built from the generated C++ or from the XRC, which shows them without a
// word from the toolkit; a page that holds a window keeps its own size.
TEST_F(SheetProgramTest, EmptyPagesKeepTheRoomOfAnEmptyDesign)
{
    // About is the last page. It gets a sizer with a button in it; General and Advanced stay
    // empty.
    wbProxy* full = m_sheet->GetChildren().back();
    Add(wxT("wbButtonProxy"), Add(wxT("wbBoxSizerProxy"), full));
    // Both values are cast to long because the braced list needs a single element type.
    for (const long mode : {long(wbWORKING_MODE_CPP), long(wbWORKING_MODE_CPP_LOADING_XRC)})
    {
        SCOPED_TRACE(mode);
        m_data.m_workingMode = mode;
        ASSERT_TRUE(Save());
        const std::string xrc = std::string(m_dir.File(wxT("mysheet.xrc")).utf8_str());
        // The resource path is passed in the XRC mode alone; the plain C++ program builds its
        // pages without a file.
        const std::string out = Run(mode == wbWORKING_MODE_CPP ? std::string() : fwtest::ShellQuote(xrc));
        // These are the marks GLib puts into its log messages, so a complaint from GTK about a
        // badly sized page shows up here.
        for (const char* level : {"-CRITICAL **", "-WARNING **"})
            EXPECT_EQ(out.find(level), std::string::npos) << out << Read(wxT(".cpp"));
        for (const char* page : {"General", "Advanced"})
            EXPECT_NE(out.find(std::string("page ") + page + " min 200x150\n"), std::string::npos)
                << out << Read(wxT(".cpp")) << Read(wxT(".xrc"));
        // -1x-1 is the toolkit's default size, meaning that no minimum was set on the page.
        EXPECT_NE(out.find("page About min -1x-1\n"), std::string::npos) << out;
    }

    // The surface gives the same pages the same room.
    ASSERT_TRUE(m_sheet->CreateLiveWindows(true));
    for (wbProxy* page : m_sheet->GetChildren())
    {
        SCOPED_TRACE(std::string(page->GetPropertyString(wbPROP_TAB_LABEL).utf8_str()));
        // The next line uses the window, so a missing one ends the test here.
        ASSERT_NE(page->GetLiveWindow(), nullptr);
        EXPECT_EQ(page->GetLiveWindow()->GetMinSize(), page == full ? wxSize(-1, -1) : wxSize(200, 150));
    }
}
}  // namespace

// A wizard design taken to C++ that the toolkit compiles and runs: the
// generated Run() shows the simple pages in child order, a page with its own
// GetPrev and GetNext stays out of the chain, and the wizard keeps its style
// and picture. The same design loads from its resource in XRC mode.
#include <gtest/gtest.h>

#include <string>

#include "base/text/markup.h"
#include "wizardfixture.h"

namespace
{
// Presses Next on every page the wizard shows and reports the pages, the
// result of Run() and the calls of the page-changing handler.
const char* const kWizardMain = R"(#include <wx/wx.h>
#include <wx/wizard.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include "mywizard.h"
int g_changing = 0;
bool StartTestProgram(wxApp& app)
{
    wxInitAllImageHandlers();
    wxSetWorkingDirectory(wxT("@FOLDER@"));
    if (app.argc > 1)
    {
        wxXmlResource::Get()->InitAllHandlers();
        std::printf("loaded %d\n", wxXmlResource::Get()->Load(app.argv[1]) ? 1 : 0);
    }
    MyWizard* wizard = new MyWizard(nullptr);
    std::printf("resize %d\n", wizard->HasFlag(wxRESIZE_BORDER) ? 1 : 0);
    const wxBitmap bitmap = wizard->GetBitmap();
    std::printf("bitmap %dx%d\n", bitmap.IsOk() ? bitmap.GetWidth() : 0, bitmap.IsOk() ? bitmap.GetHeight() : 0);
    for (wxWindow* child : wizard->GetChildren())
        if (wxWizardPage* page = wxDynamicCast(child, wxWizardPage))
            if (wxString(page->GetClassInfo()->GetClassName()) == wxT("PageB"))
                std::printf("B prev %d next %d\n", page->GetPrev() ? 1 : 0, page->GetNext() ? 1 : 0);
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [wizard](wxTimerEvent&) {
        wxWizardPage* page = wizard->GetCurrentPage();
        wxWindow* next = wizard->FindWindow(wxID_FORWARD);
        if (!page || !next)
            return;
        std::printf("page %s\n", (const char*) wxString(page->GetClassInfo()->GetClassName()).utf8_str());
        std::fflush(stdout);
        wxCommandEvent click(wxEVT_BUTTON, wxID_FORWARD);
        click.SetEventObject(next);
        next->GetEventHandler()->ProcessEvent(click);
    });
    timer.Start(50);
    const bool ran = wizard->Run();
    timer.Stop();
    std::printf("run %d changing %d\n", ran ? 1 : 0, g_changing);
    std::fflush(stdout);
    wizard->Destroy();
    return false;
}
)";

// Builds a wizard design with four pages, saves it as source, compiles that with a small main
// program and compares what the program prints. SetUp makes the design both tests share. Each test
// saves first, then lets CountPageChanges edit the saved mywizard.cpp, and only then passes
// Files(), which reads from disk, to CompileAndRun. The wizard must behave the same whether its
// windows are created in code or loaded from XRC, so both tests end in ExpectPagesACD. The first
// test also saves again over the edited source to see what regeneration restores and what it
// keeps.
class WizardProgramTest : public fwtest::TopLevelDesignTest
{
protected:
    void SetUp() override
    {
        fwtest::TopLevelDesignTest::SetUp();
        m_wizard = MakeRoot<wbWizardProxy>(wxT("wbWizardProxy"), wxT("MyWizard"));
        // Width and height differ so that a swapped or rescaled picture would show in the "bitmap
        // 40x60" line.
        m_wizard->SetPropertyString(wxT("Bitmap"), WritePicture(wxT("side.png"), 40, 60));
        wbProxy* a = Add(wxT("wbWizardPageProxy"), m_wizard, wxT("PageA"));
        wbProxy* sizer = Add(wxT("wbBoxSizerProxy"), a);
        wbProxy* text = Add(wxT("wbStaticTextProxy"), sizer);
        text->SetPropertyString(wxT("Label"), wxT("Welcome"));
        m_b = Add(wxT("wbWizardPageProxy"), m_wizard, wxT("PageB"));
        // wxWizardPage leaves GetPrev and GetNext pure virtual, so the class generated for PageB
        // needs its own versions to compile. The other pages keep the default kind and are
        // chained.
        m_services.ChangeProperty(m_b, wxT("Window kind"), wxVariant(wxT("wxWizardPage")));
        Add(wxT("wbWizardPageProxy"), m_wizard, wxT("PageC"));
        Add(wxT("wbWizardPageProxy"), m_wizard, wxT("PageD"));
        // The ids run on from the wizard's: 10000 for it, then 10001 for PageA up to 10004 for
        // PageD, with names such as ID_PAGEA.
        m_wizard->SetPropertyLong(wxT("Id value"), 10000);
        long id = 10001;
        for (wbProxy* page : m_wizard->GetChildren())
        {
            page->SetPropertyString(wxT("Id name"), wxT("ID_") + page->GetPropertyString(wxT("Class")).Upper());
            page->SetPropertyLong(wxT("Id value"), id++);
        }
        // The wizard's element document is dereferenced on the next line, so it has to be created
        // here and not first in Save().
        m_document->CreateAllElementDocuments();
        GetElementDocument(m_wizard)->m_declarations.m_eventHandlers.Add(JoinEventHandlerSpec(
            wxT("wxEVT_WIZARD_PAGE_CHANGING"), wxT("OnPageChanging"), wxString(), wxString(), wxString()));
    }

    // The user's body for the page-changing handler in place of the
    // generated one.
    void CountPageChanges()
    {
        // MakeRoot names the files after the class in lower case, so MyWizard is written to
        // mywizard.cpp. The file must have been saved before this is called.
        const wxString path = m_dir.File(wxT("mywizard.cpp"));
        std::string cpp = fwtest::ReadBytes(path);
        const size_t begin = cpp.find("////@begin wxEVT_WIZARD_PAGE_CHANGING");
        ASSERT_NE(begin, std::string::npos) << cpp;
        // The cut runs to the end of the line with the end marker. If that marker is missing, the
        // inner search gives npos, the outer search starting there gives npos too, and the one
        // check below catches both cases.
        const size_t end = cpp.find('\n', cpp.find("////@end wxEVT_WIZARD_PAGE_CHANGING", begin));
        ASSERT_NE(end, std::string::npos);
        // Both markers go with the old body, which leaves plain user code. The counter is defined
        // in main.cpp, hence the extern. The + 1 takes the line break along, since the new text
        // brings its own.
        cpp.replace(begin, end + 1 - begin, "\textern int g_changing;\n\t++g_changing;\n\tevent.Skip();\n");
        fwtest::WriteBytes(path, cpp);
    }

    static size_t Count(const std::string& text, const std::string& part)
    {
        // The search resumes one character after each match, so overlapping matches count too:
        // "aa" is found twice in "aaa".
        size_t found = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++found;
        return found;
    }

    void ExpectPagesACD(const std::string& out)
    {
        EXPECT_NE(out.find("resize 1\n"), std::string::npos) << out;
        EXPECT_NE(out.find("bitmap 40x60\n"), std::string::npos) << out;
        EXPECT_NE(out.find("B prev 0 next 0\n"), std::string::npos) << out;
        // Searched as one block, so a PageB line between the others would make it fail. The
        // handler count is 3 because each press on Next sends the event once: A to C, C to D, and
        // Finish on D. Showing the first page sends none, as there is no page to leave.
        EXPECT_NE(out.find("page PageA\npage PageC\npage PageD\nrun 1 changing 3\n"), std::string::npos) << out;
    }

    wbWizardProxy* m_wizard = nullptr;
    wbProxy* m_b = nullptr;
};

TEST_F(WizardProgramTest, GeneratedRunShowsTheChainedPagesAndCallsTheHandler)
{
    ASSERT_TRUE(Save());
    const std::string cpp = Read(wxT(".cpp"));
    // The NULL stubs belong to the page that needs them, once.
    EXPECT_EQ(Count(cpp, "PageB::GetPrev() const\n{"), 1u) << cpp;
    EXPECT_EQ(Count(cpp, "PageB::GetNext() const\n{"), 1u) << cpp;
    // Without a class name in the pattern this counts the stubs of all classes, so none of the
    // other pages may have one.
    EXPECT_EQ(Count(cpp, "::GetNext() const\n{"), 1u) << cpp;
    // Has to come after Save(), which writes the file, and before Files(), which reads it back.
    CountPageChanges();
    fwtest::CompileRunResult run = fwtest::CompileAndRun(Files(kWizardMain));
    ASSERT_TRUE(run.Compiled()) << run.compile.output << Read(wxT(".h")) << Read(wxT(".cpp"));
    ExpectPagesACD(run.run.output);

    // The user deletes a stub; the next regeneration writes it again, once.
    std::string edited = Read(wxT(".cpp"));
    const size_t start = edited.find("wxWizardPage* PageB::GetNext() const");
    ASSERT_NE(start, std::string::npos) << edited;
    // The first closing brace at a line end is taken as the end of the function; the + 2 removes
    // the brace and its line break as well.
    edited.erase(start, edited.find("}\n", start) + 2 - start);
    fwtest::WriteBytes(m_dir.File(wxT("mywizard.cpp")), edited);
    // Save() marks the document as modified, so the source is written again over the edited file.
    ASSERT_TRUE(Save());
    EXPECT_EQ(Count(Read(wxT(".cpp")), "PageB::GetNext() const\n{"), 1u) << Read(wxT(".cpp"));
    // The user's handler body has to survive the regeneration that restored the stub.
    EXPECT_NE(Read(wxT(".cpp")).find("++g_changing;"), std::string::npos);
}

TEST_F(WizardProgramTest, XrcModeLoadsTheWizardWithItsPages)
{
    // The generators read the project settings while saving, so the mode is set before Save().
    m_data.m_workingMode = wbWORKING_MODE_CPP_LOADING_XRC;
    ASSERT_TRUE(Save());
    const wxString xrc = m_dir.File(wxT("mywizard.xrc"));
    const std::string xrcPath = std::string(xrc.utf8_str());
    // Needs the xmllint tool on the machine. With --noout it prints nothing but errors, and its
    // exit code is 0 only for well-formed XML.
    const fwtest::RunResult lint = fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(xrcPath));
    EXPECT_EQ(lint.exitCode, 0) << lint.output << Read(wxT(".xrc"));
    const std::string cpp = Read(wxT(".cpp"));
    // The generated class fills itself from the resource, looked up by the wizard's id name and
    // not by its class name MyWizard.
    EXPECT_NE(cpp.find("LoadObject(this, GetParent(), wxT(\"ID_WIZARD\"), wxT(\"wxWizard\"))"), std::string::npos)
        << cpp;
    CountPageChanges();
    // The path becomes the program's first argument, which makes the main load the resource before
    // it creates the wizard.
    fwtest::CompileRunResult run = fwtest::CompileAndRun(Files(kWizardMain), fwtest::ShellQuote(xrcPath));
    ASSERT_TRUE(run.Compiled()) << run.compile.output << Read(wxT(".cpp"));
    EXPECT_NE(run.run.output.find("loaded 1\n"), std::string::npos) << run.run.output;
    ExpectPagesACD(run.run.output);
}
}  // namespace

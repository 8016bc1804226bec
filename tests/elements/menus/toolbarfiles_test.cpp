// A frame with a toolbar, AUI toolbars and a status bar saved into its class files for
// each target, built by the toolkit and run: the toolbars the program makes
// are those designed.
#include <gtest/gtest.h>

#include <string>

#include "codegen/generationstate.h"
#include "elements/controls/controlprojects.h"
#include "elements/menus/frameproxy.h"
#include "model/dialogdocument.h"
#include "model/identifiers.h"
#include "support/designfixture.h"
#include "support/designservices.h"
#include "support/testsupport.h"
#include "toolbarfixture.h"

using namespace fwtest;

namespace
{
// Saves a designed frame to real source files, compiles them with a small main program, and
// compares what the running program reports with the design. SetUp builds the document, the
// toolbars and a status bar; the test then saves, reads back, builds and runs once for each target
// version. The target reaches the generator through m_data, which the services point to. The
// identifier table and the generation state are global, so they are set up afresh before the
// document is made.
class ToolBarFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        wbGenerationState::Get().Reset();
        m_data.m_sourceEncoding = wxT("utf-8");
        // The services hold a pointer to m_data, so a target version written there later applies
        // to the next save.
        m_services.m_projectData = &m_data;
        m_document = new wbDialogDocument(wxT("ToolsFrame"));
        m_frame = new wbFrameProxy;
        m_document->SetElement(m_frame);
        m_frame->InitialiseElement(nullptr);
        m_frame->SetPropertyString(wxT("Class"), wxT("ToolsFrame"));
        // The class files go to the temporary directory, where the test reads them back after each
        // save.
        m_frame->SetPropertyString(wxT("Implementation filename"), m_dir.File(wxT("toolsframe.cpp")));
        m_frame->SetPropertyString(wxT("Header filename"), m_dir.File(wxT("toolsframe.h")));
        // The picture file is written before the toolbars that name it are built.
        WriteBytes(m_dir.File(wxString(kToolPictureName)), kToolPicture);
        // Picture files are a project's; this document has none.
        BuildToolBarFrame([](wbProxy* parent, const wxString& name) { return MakeElement(name, parent); }, m_frame,
                          wxT("wxART_NEW,wxART_TOOLBAR,16,15"));
        // And a status bar of three fields, one text holding a comma.
        wbProxy* bar = MakeElement(wxT("wbStatusBarProxy"), m_frame);
        bar->SetPropertyLong(wxT("Field count"), 3);
        bar->SetPropertyString(wxT("Field widths"), wxT("-1|100|-2"));
        bar->SetPropertyString(wxT("Field text"), wxT("A|B, b|C"));
        // Comes last, when the whole element tree is in place.
        m_document->CreateAllElementDocuments();
    }
    void TearDown() override
    {
        // The document goes while the services and project data still exist, since members are
        // destroyed only after TearDown.
        DeleteDocumentTree(m_document);
        wbGenerationState::Get().Reset();
    }

    TempDir m_dir;
    DesignServices m_services;
    wbDialogModuleClientData m_data;
    wbDialogDocument* m_document = nullptr;
    wbFrameProxy* m_frame = nullptr;
};
}  // namespace

TEST_F(ToolBarFilesTest, TheGeneratedFrameMakesTheDesignedToolBarsForEachTarget)
{
    for (const wxChar* target : {wxT("3.2.0"), wxT("<Any>")})
    {
        m_data.m_targetWxVersion = target;
        // Only the target has changed, and it lies outside the document. The document is therefore
        // marked as modified, so that the save for the second target writes the files again.
        m_document->SetModified(true);
        ASSERT_TRUE(m_document->Save()) << target;
        const std::string header = ReadBytes(m_dir.File(wxT("toolsframe.h")));
        const std::string source = ReadBytes(m_dir.File(wxT("toolsframe.cpp")));
        // Settings at their defaults write nothing; the AUI toolbar's own
        // defaults are not the toolbar's.
        EXPECT_EQ(source.find("SetToolPacking"), std::string::npos) << source;
        EXPECT_EQ(source.find("SetToolBitmapSize"), std::string::npos) << source;
        // The 3 is a designed margin width, and the 5 is the AUI toolbar's default for the other
        // margin.
        EXPECT_NE(source.find("->SetMargins(3, 5, -1, -1);\n"), std::string::npos) << source;
        // This search and the next cover both ends of the version guard: it opens directly before
        // the AUI toolbar's statement and closes directly after the separation call.
        EXPECT_NE(source.find("#if wxCHECK_VERSION(2,8,11)\n\titemAuiToolBar"), std::string::npos) << source;
        EXPECT_NE(source.find("->SetToolSeparation(7);\n#endif\n"), std::string::npos) << source;
        EXPECT_NE(source.find(" = CreateToolBar( "), std::string::npos) << source;
        // Equal positions from the front and from the back mean that the text does not occur
        // twice, so no second toolbar is set on the frame.
        EXPECT_EQ(source.find("SetToolBar("), source.rfind("SetToolBar(")) << "one frame tool bar\n" << source;

        // CountAssertions runs before the frame is made, so that failures inside its constructor
        // are counted too. Report gets a function that returns each value unchanged. The output is
        // flushed before the frame is destroyed, so the report is complete even if something goes
        // wrong afterwards.
        std::string main = "#include <wx/wx.h>\n#include <wx/aui/auibar.h>\n#include <cstdio>\n"
                           "#include \"toolsframe.h\"\n" +
                           std::string(kCountAssertions) + kToolBarReport + R"(
bool StartTestProgram(wxApp&)
{
    CountAssertions();
    wxInitAllImageHandlers();
    ToolsFrame* frame = new ToolsFrame(nullptr);
    Report("code", frame, [](const char*, int value) { return value; });
    wxStatusBar* bar = frame->GetStatusBar();
    if (bar)
        std::printf("status %d fields, widths %d %d %d, text %s\n", bar->GetFieldsCount(),
                    bar->GetStatusWidth(0), bar->GetStatusWidth(1), bar->GetStatusWidth(2),
                    (const char*)bar->GetStatusText(1).utf8_str());
    std::printf("assertions=%d\n", assertions);
    std::fflush(stdout);
    frame->Destroy();
    return false;
}
)";
        // The picture is passed along with the sources, under the same name as in the design.
        const CompileRunResult result = CompileAndRun({{"toolsframe.h", header},
                                                       {"toolsframe.cpp", source},
                                                       {kToolPictureName, kToolPicture},
                                                       {"main.cpp", main},
                                                       TestProgramMain()});
        ASSERT_TRUE(result.Compiled()) << result.compile.output << header << source;
        // The name "code" must match the one given to Report in the program, because it marks the
        // expected lines.
        for (const std::string& line : ExpectedToolBarReport("code"))
            EXPECT_NE(result.run.output.find(line), std::string::npos) << line << result.run.output << source;
        EXPECT_NE(result.run.output.find("status 3 fields, widths -1 100 -2, text B, b\n"), std::string::npos)
            << result.run.output << source;
        // Catches calls that wxWidgets rejects with an assertion while the program still runs on,
        // such as widths that do not match the field count.
        EXPECT_NE(result.run.output.find("assertions=0\n"), std::string::npos) << result.run.output;
    }
}

// The toolbar design in a project: saved and opened again with every value,
// written as a resource that xmllint and the toolkit's loader (with the AUI
// toolbar's handler) accept, building the toolbars designed.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/toolbar.h>
#include <wx/xrc/xh_auitoolb.h>
#include <wx/xrc/xmlres.h>

#include <string>

#include "codegen/xrcexporter.h"
#include "model/dialogdocument.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "toolbarfixture.h"

using namespace fwtest;

namespace
{
// Both tests work on projects in the test's own folder: one builds the shared design and sends it
// through a save, a reopen and an export, the other opens a fixture project copied there.
class ToolBarProjectTest : public DesignProjectTest
{
protected:
    // The picture goes into the folder before any tool is built, since the first tool names it by
    // its bare file name. The checks here are EXPECT ones because an ASSERT can only stand in a
    // function that returns nothing.
    pmProject* MakeDesign()
    {
        pmProject* project = MakeProject();
        EXPECT_NE(AddTopLevel(project, wxT("ToolsFrame"), wxT("wbFrameProxy")), nullptr);
        WriteBytes(m_dir.File(wxString(kToolPictureName)), kToolPicture);
        // An ASSERT that fails inside BuildToolBarFrame leaves that function only; MakeDesign
        // still hands the project back, with the design cut short.
        BuildToolBarFrame([this](wbProxy* parent, const wxString& name) { return AddElement(parent, name); }, Root());
        return project;
    }
};
}  // namespace

TEST_F(ToolBarProjectTest, SavedReopenedAndLoadedFromTheResource)
{
    pmProject* project = MakeDesign();
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    ASSERT_NE(Find(wxT("ID_OFF")), nullptr);
    EXPECT_EQ(Find(wxT("ID_OFF"))->GetClassInfo()->GetClassName(), wxString(wxT("wbToolBarButtonProxy")));
    EXPECT_FALSE(Find(wxT("ID_OFF"))->GetPropertyBool(wxT("Enabled")));
    EXPECT_EQ(Find(wxT("ID_RADIO2"))->GetPropertyString(wxT("Kind")), wxT("Radio"));
    EXPECT_EQ(Find(wxT("ID_AUILABEL"))->GetPropertyLong(wxT("Width")), 60);
    EXPECT_EQ(Find(wxT("ID_AUITOOLBAR"))->GetPropertyLong(wxT("Margin width")), 3);
    // The three are the tool, the label and the spacer. The spacer has no identifier name to look
    // up, so it is reached as the last child.
    EXPECT_EQ(Find(wxT("ID_AUITOOLBAR"))->GetChildren().size(), 3u);
    EXPECT_EQ(Find(wxT("ID_AUITOOLBAR"))->GetChildren().back()->GetClassInfo()->GetClassName(),
              wxString(wxT("wbAuiToolBarSpacerProxy")));
    // Five tools, the separator and the choice.
    EXPECT_EQ(Find(wxT("ID_TOOLBAR"))->GetChildren().size(), 7u);

    wxString text;
    wbXRCExporter exporter;
    {
        // The block ends this capture before the second one starts further down, and keeps the
        // export's messages apart from the loader's.
        LogCapture exportLog;
        ASSERT_TRUE(exporter.ExportToString(m_top, wxT("UTF-8"), text));
        EXPECT_TRUE(exportLog.Messages().empty()) << exportLog.Dump();
    }
    // The design sets a margin width of 3 and leaves the height alone, so the 5 in "3,5" is the
    // value the export gives for an unset height.
    for (const char* piece : {"<object class=\"tool\" name=\"ID_OPEN\">", "<object class=\"separator\"",
                              "<object class=\"label\" name=\"ID_AUILABEL\">", "<object class=\"space\">",
                              "<proportion>1</proportion>", "<width>60</width>", "<margins>3,5</margins>",
                              "<separation>7</separation>"})
        EXPECT_TRUE(text.Contains(wxString(piece))) << piece << "\n" << text;
    // A toolbar in a frame is the frame's; the AUI toolbar is a window of it.
    const wxString plainBar = text.Mid(text.Find(wxT("name=\"ID_TOOLBAR\"")));
    EXPECT_FALSE(plainBar.BeforeFirst(wxT('<')).Contains(wxT("dontattachtoframe")));
    const wxString path = m_dir.File(wxT("tools.xrc"));
    ASSERT_TRUE(WriteBytes(path, std::string(text.utf8_str())));
    ASSERT_TRUE(exporter.WriteSuppliedFiles(path));
    // With --noout xmllint prints no document, only errors, and its exit code is 0 when the XML is
    // well formed.
    const RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
    EXPECT_EQ(lint.exitCode, 0) << lint.output << text;

    LogCapture log;
    // Flags of 0 replace the default wxXRC_USE_LOCALE, so labels are loaded without translation.
    // The object is local, which keeps its handlers out of the global resource.
    wxXmlResource resource(0);
    resource.InitAllHandlers();
    // The resource owns the handler and deletes it.
    resource.AddHandler(new wxAuiToolBarXmlHandler);
    ASSERT_TRUE(resource.Load(path)) << text;
    // Only default-constructed: LoadFrame does the second step and creates the window in this
    // object.
    wxFrame loaded;
    ASSERT_TRUE(resource.LoadFrame(&loaded, nullptr, wxT("ID_TOOLSFRAME"))) << text;
    wxToolBar* bar = loaded.GetToolBar();
    ASSERT_NE(bar, nullptr) << text;
    EXPECT_EQ(bar->GetToolsCount(), 7u);
    EXPECT_EQ(bar->FindById(XRCID("ID_CHECK"))->GetKind(), wxITEM_CHECK);
    EXPECT_EQ(bar->FindById(XRCID("ID_RADIO2"))->GetKind(), wxITEM_RADIO);
    // The design does not say which radio tool is pressed; the toolbar presses the first of a run
    // of radio tools, so ID_RADIO1 is down and ID_RADIO2 is up.
    EXPECT_TRUE(bar->GetToolState(XRCID("ID_RADIO1")));
    EXPECT_FALSE(bar->GetToolState(XRCID("ID_RADIO2")));
    EXPECT_FALSE(bar->GetToolEnabled(XRCID("ID_OFF")));
    EXPECT_EQ(bar->FindById(XRCID("ID_OPEN"))->GetNormalBitmap().GetSize(), wxSize(16, 15));
    EXPECT_NE(wxDynamicCast(bar->FindControl(XRCID("ID_CHOICE")), wxChoice), nullptr);
    auto* aui = wxDynamicCast(loaded.FindWindow(XRCID("ID_AUITOOLBAR")), wxAuiToolBar);
    ASSERT_NE(aui, nullptr) << text;
    EXPECT_EQ(aui->GetToolCount(), 3u);
    ASSERT_NE(aui->FindTool(XRCID("ID_AUILABEL")), nullptr);
    EXPECT_EQ(aui->FindTool(XRCID("ID_AUILABEL"))->GetMinSize().x, 60);
    // Items count from 0 in design order, so 2 is the spacer after the tool and the label.
    EXPECT_EQ(aui->FindToolByIndex(2)->GetProportion(), 1);
    // The capture began before Load, so a complaint from loading the file or from building the
    // frame fails the test here.
    EXPECT_TRUE(log.Messages().empty()) << log.Dump();
    loaded.Destroy();
}

// A project file written by hand: the toolbars come back as designed, a
// kind the program does not know is made a normal tool and kept as it
// stands when the project is saved again.
TEST_F(ToolBarProjectTest, AHandWrittenProjectOpensAndKeepsWhatItDoesNotKnow)
{
    const wxString path = m_dir.File(wxT("toolbars.fwp"));
    // The fixture is copied and the copy opened, so saving the project below cannot change the
    // source tree.
    ASSERT_TRUE(WriteBytes(path, ReadBytes(SourceDir() + wxT("/tests/elements/menus/fixtures/toolbars.fwp"))));
    pmProject* project = m_manager->OpenProject(path, false);
    ASSERT_NE(project, nullptr);
    // The project is opened directly through the manager here, so the test sets m_top itself
    // before the first Find.
    m_top = FirstTopLevel(project);
    ASSERT_NE(m_top, nullptr);
    wbProxy* toolbar = Find(wxT("ID_TOOLBAR"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->GetChildren().size(), 2u);
    EXPECT_EQ(toolbar->GetPropertyLong(wxT("Tool packing")), 3);
    EXPECT_EQ(toolbar->GetPropertyLong(wxT("Margin width")), 0);
    wbProxy* fancy = Find(wxT("ID_FANCY"));
    ASSERT_NE(fancy, nullptr);
    EXPECT_EQ(fancy->GetLabel(), wxT("Fancy: ID_FANCY"));
    // The commas are part of the search, so wxITEM_NORMAL has to stand as an argument of the
    // creation call. The label above still shows the stored "Fancy": only the code falls back.
    EXPECT_TRUE(fancy->GenerateCreationCode(6).Contains(wxT(", wxITEM_NORMAL, "))) << fancy->GenerateCreationCode(6);
    EXPECT_EQ(Find(wxT("ID_AUILABEL"))->GetPropertyLong(wxT("Width")), 80);
    wbProxy* aui = Find(wxT("ID_AUITOOLBAR"));
    ASSERT_NE(aui, nullptr);
    EXPECT_EQ(aui->GetPropertyLong(wxT("Margin width")), 5);

    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    auto* live = wxDynamicCast(toolbar->GetLiveWindow(), wxToolBar);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetToolsCount(), 2u);
    EXPECT_EQ(live->GetToolPacking(), 3);
    auto* auiLive = wxDynamicCast(aui->GetLiveWindow(), wxAuiToolBar);
    ASSERT_NE(auiLive, nullptr);
    EXPECT_EQ(auiLive->GetToolCount(), 2u);
    EXPECT_EQ(auiLive->FindToolByIndex(1)->GetSpacerPixels(), 12);
    Root()->DestroyLiveWindows();

    const std::string saved = SaveBytes(project);
    // Searched with its quotes, so the value must be written back whole and not as the normal kind
    // used for the code and the live tool.
    EXPECT_NE(saved.find("\"Fancy\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("wbAuiToolBarSpacerProxy"), std::string::npos) << saved;
}

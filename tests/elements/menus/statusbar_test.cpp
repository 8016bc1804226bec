// The status bar element: its field lists, its code (compiled and run), its
// resource, and its live status bar in the frame emulator and in a test run.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

#include "codegen/elementcode.h"
#include "codegen/xrcexporter.h"
#include "elements/menus/framefixture.h"
#include "elements/menus/statusbarproxy.h"
#include "elements/window/frameemulator.h"
#include "elements/window/previewframe.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace
{
// Checks one status bar design along the paths that use it. The field lists are first cut by
// static helpers; the same count, widths and texts then go through generated C++ that is compiled
// and run, through live windows on the design surface and in a test run, and through an exported
// resource that is loaded again. The tests mostly share the bar of AddStatusBar, so its values -1,
// 100, -2 and "B, b" come back in the expectations. Changes made through ChangeProperty are
// checked and can be refused, while SetPropertyLong and SetPropertyString store a value directly.
class StatusBarTest : public fwtest::FrameDesignTest
{
protected:
    // The frame's status bar: three fields, widths -1, 100 and -2, and a
    // text with a comma in it.
    wbStatusBarProxy* AddStatusBar()
    {
        auto* bar = fwtest::MakeElement<wbStatusBarProxy>(wxT("wbStatusBarProxy"), m_frame, wxT("itemStatusBar2"));
        EXPECT_NE(bar, nullptr);
        bar->SetPropertyLong(wxT("Field count"), 3);
        // A positive width is in pixels and negative ones share the remaining room in proportion,
        // so the last field gets twice the room of the first.
        bar->SetPropertyString(wxT("Field widths"), wxT("-1|100|-2"));
        // Only the bar separates texts. Cut at commas too, this would give four pieces for three
        // fields.
        bar->SetPropertyString(wxT("Field text"), wxT("A|B, b|C"));
        return bar;
    }
    // Expected strings go through the generator's own function with the frame as context, so the
    // tests do not depend on how a literal is wrapped.
    wxString Literal(const wxString& text) { return GenerateStringLiteral(m_frame, text); }
};

TEST_F(StatusBarTest, FieldListsAreCutAtTheirSeparators)
{
    struct Case
    {
        // Each input goes through both splitters. Widths are cut at bars and commas, texts at bars
        // alone, and both are trimmed: "a| b ,c" gives three widths but two texts, "a" and "b ,c".
        // An empty piece counts when a separator follows it, so "|x" gives two pieces, while "x|"
        // gives one because nothing follows its bar.
        const char* text;
        std::vector<const char*> widthPieces;
        std::vector<const char*> textPieces;
    } cases[] = {
        {"", {}, {}},
        {"a| b ,c", {"a", "b", "c"}, {"a", "b ,c"}},
        {"|x", {"", "x"}, {"", "x"}},
        {"x|", {"x"}, {"x"}},
        {"|", {""}, {""}},
    };
    for (const Case& c : cases)
    {
        // The same array serves both calls without being cleared between them, so the second
        // splitter has to replace what the first one left.
        wxArrayString pieces;
        EXPECT_TRUE(wbStatusBarProxy::SplitFieldList(wxString(c.text), pieces));
        // The sizes must agree before the loop runs, since it indexes the expected pieces by the
        // actual count.
        ASSERT_EQ(pieces.size(), c.widthPieces.size()) << c.text;
        for (size_t i = 0; i < pieces.size(); ++i)
            EXPECT_EQ(pieces[i], wxString(c.widthPieces[i])) << c.text;
        EXPECT_TRUE(wbStatusBarProxy::SplitFieldTexts(wxString(c.text), pieces));
        ASSERT_EQ(pieces.size(), c.textPieces.size()) << c.text;
        for (size_t i = 0; i < pieces.size(); ++i)
            EXPECT_EQ(pieces[i], wxString(c.textPieces[i])) << c.text;
    }
    std::vector<int> widths;
    // A piece that holds no number becomes 0 instead of being dropped, so later widths stay with
    // their fields. Here "x" and "-" give 0, and "+7px" gives 7 because reading stops at the first
    // character that is not a digit.
    wbStatusBarProxy::ParseFieldWidths(wxT("-1, 100|x|+7px|-"), widths);
    EXPECT_EQ(widths, (std::vector<int>{-1, 100, 0, 7, 0}));
}

TEST_F(StatusBarTest, ANewStatusBarAndItsCode)
{
    // Made without AddStatusBar, so that the properties still hold the values a new element starts
    // with.
    auto* bar = fwtest::MakeElement<wbStatusBarProxy>(wxT("wbStatusBarProxy"), m_frame, wxT("itemStatusBar2"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->HasTrait(wbTRAIT_STATUS_BAR));
    EXPECT_TRUE(bar->GetPropertyBool(wxT("wxNO_BORDER")));
    EXPECT_TRUE(bar->GetPropertyBool(wxT("wxST_SIZEGRIP")));
    EXPECT_EQ(bar->GetPropertyLong(wxT("Field count")), 2);
    EXPECT_EQ(bar->GetPropertyString(wxT("Id name")), wxT("ID_STATUSBAR"));
    // No texts and no widths to set: the count alone.
    const wxString code = bar->GenerateCreationCode(6);
    EXPECT_TRUE(code.Contains(wxT("\titemStatusBar2->SetFieldsCount(2);\n"))) << code;
    EXPECT_FALSE(code.Contains(wxT("SetStatusText"))) << code;
    // The bare word covers both the array, which would be named itemStatusBar2Widths, and the
    // SetStatusWidths call.
    EXPECT_FALSE(code.Contains(wxT("Widths"))) << code;
    EXPECT_TRUE(code.Contains(wxT("wxST_SIZEGRIP|wxNO_BORDER"))) << code;
    // The bar is handed to its frame last, after the statements that set it up.
    EXPECT_TRUE(code.EndsWith(wxT("->SetStatusBar(itemStatusBar2);\n"))) << code;
    EXPECT_EQ(bar->GetDescription(), wxT("This wxStatusBar (ID__STATUSBAR) has default width, default height."));
    wxArrayString includes;
    bar->GetHeaderIncludes(includes);
    EXPECT_NE(includes.Index(wxT("wx/statusbr.h")), wxNOT_FOUND);
}

TEST_F(StatusBarTest, TheGeneratedStatusBarRunsAsDesigned)
{
    wbStatusBarProxy* bar = AddStatusBar();
    const wxString code = bar->GenerateCreationCode(6);
    EXPECT_TRUE(code.Contains(wxT("\titemStatusBar2->SetStatusText(") + Literal(wxT("B, b")) + wxT(", 1);\n")))
        << code;
    // The block is matched as a whole because its order matters: the array is filled before it is
    // passed on. Its length, 3, is the field count, which wxStatusBar requires of SetStatusWidths.
    EXPECT_TRUE(code.Contains(wxT("\tint itemStatusBar2Widths[3];\n"
                                  "\titemStatusBar2Widths[0] = -1;\n"
                                  "\titemStatusBar2Widths[1] = 100;\n"
                                  "\titemStatusBar2Widths[2] = -2;\n"
                                  "\titemStatusBar2->SetStatusWidths(3, itemStatusBar2Widths);\n")))
        << code;
    // The creation code is put into the constructor of a small frame. It refers to its parent as
    // itemFrame1 and to ID_STATUSBAR by name, so the program supplies both. A failed wxWidgets
    // assertion prints its condition and exits with 3 instead of opening a dialog that would wait
    // for an answer. OnRun returns at once, so no event loop starts.
    const wxString program =
        wxT("#include <wx/wx.h>\n#include <cstdio>\n\n#define ID_STATUSBAR 10001\n\n"
            "static void Fail(const wxString&, int, const wxString&, const wxString& cond, const wxString&)\n"
            "{\n\tstd::printf(\"assert %s\\n\", (const char*)cond.utf8_str());\n\tstd::exit(3);\n}\n\n"
            "class TestFrame : public wxFrame\n{\npublic:\n"
            "\tTestFrame() : wxFrame(NULL, wxID_ANY, wxT(\"bars\"))\n\t{\n\t\twxFrame* itemFrame1 = this;\n") +
        code +
        wxT("\t}\n};\n\nclass TestApp : public wxApp\n{\npublic:\n\tbool OnInit() override\n\t{\n"
            "\t\twxSetAssertHandler(Fail);\n"
            "\t\tTestFrame* frame = new TestFrame;\n\t\twxStatusBar* bar = frame->GetStatusBar();\n"
            "\t\tstd::printf(\"fields %d\\n\", bar ? bar->GetFieldsCount() : -1);\n"
            "\t\tstd::printf(\"widths %d %d %d\\n\", bar->GetStatusWidth(0), bar->GetStatusWidth(1), "
            "bar->GetStatusWidth(2));\n"
            "\t\tstd::printf(\"text %s\\n\", (const char*)bar->GetStatusText(1).utf8_str());\n"
            "\t\tframe->Destroy();\n\t\treturn true;\n\t}\n\tint OnRun() override { return 0; }\n};\n\n"
            "wxIMPLEMENT_APP(TestApp);\n");
    const fwtest::CompileRunResult result = fwtest::CompileAndRun({{"main.cpp", std::string(program.utf8_str())}});
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << program;
    const std::string& out = result.run.output;
    // The widths are read back as they were set, -1 and -2 included, not as pixels computed for
    // the window.
    for (const char* line : {"fields 3\n", "widths -1 100 -2\n", "text B, b\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "in:\n" << out;
    // Checked apart from the lines above, because an assertion can still fail after all three have
    // been printed.
    EXPECT_EQ(out.find("assert"), std::string::npos) << out;
}

TEST_F(StatusBarTest, AFieldCountBelowOneIsRefused)
{
    wbStatusBarProxy* bar = AddStatusBar();
    for (long count : {0L, -2L})
    {
        // Gives the answer to the message the refusal shows. It is made anew for each count, so
        // the number of questions asked starts from zero each time.
        fwtest::ScriptedAnswerer answers({wxOK});
        // The result 2 stands for a refused change; accepted ones return 0, as in the surface test
        // below. The stored count must remain 3.
        EXPECT_EQ(m_services.ChangeProperty(bar, wxT("Field count"), wxVariant(count)), 2) << count;
        EXPECT_EQ(bar->GetPropertyLong(wxT("Field count")), 3);
        EXPECT_EQ(answers.Asked().size(), 1u);
    }
    // A refused change leaves nothing to undo.
    EXPECT_TRUE(m_services.m_undoSteps.empty());
    // A count stored below one, as an older file may hold it, is used as one.
    bar->SetPropertyLong(wxT("Field count"), 0);
    // SetPropertyLong does not go through the check made by ChangeProperty, so the lower limit has
    // to be applied again where the code is written.
    EXPECT_TRUE(bar->GenerateCreationCode(6).Contains(wxT("->SetFieldsCount(1);\n")));
    // One a file gives beyond the most a bar is made with, the largest
    // number among them, is made as that most, on the surface too.
    bar->SetPropertyLong(wxT("Field count"), 2147483647L);
    EXPECT_TRUE(bar->GenerateCreationCode(6).Contains(wxT("->SetFieldsCount(1024);\n")));
    // The live windows are made only now, after the huge count was stored, so that the limit is
    // tested while the bar is being created.
    ASSERT_TRUE(m_frame->CreateLiveWindows(true));
    auto* live = wxDynamicCast(bar->GetLiveWindow(), wxStatusBar);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetFieldsCount(), 1024);
}

TEST_F(StatusBarTest, TheFrameShowsItsStatusBarOnTheSurfaceAndInATestRun)
{
    wbStatusBarProxy* bar = AddStatusBar();
    ASSERT_TRUE(m_frame->CreateLiveWindows(true));
    // On the design surface a wbFrameEmulator takes the place of the real frame, so it must be
    // both the bar's parent and the window that reports it as its status bar.
    auto* emulator = wxDynamicCast(m_frame->GetLiveWindow(), wbFrameEmulator);
    ASSERT_NE(emulator, nullptr);
    auto* live = wxDynamicCast(bar->GetLiveWindow(), wxStatusBar);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetParent(), emulator);
    EXPECT_EQ(emulator->GetStatusBar(), live);
    EXPECT_EQ(live->GetFieldsCount(), 3);
    EXPECT_EQ(live->GetStatusText(1), wxT("B, b"));
    EXPECT_EQ(live->GetStatusWidth(1), 100);

    // The count is set on the bar there is; a new text makes a new bar.
    EXPECT_EQ(m_services.ChangeProperty(bar, wxT("Field count"), wxVariant(4L)), 0);
    // The same pointer shows that the window was kept and only its field count changed.
    EXPECT_EQ(bar->GetLiveWindow(), live);
    EXPECT_EQ(live->GetFieldsCount(), 4);
    // Back to three, so that the count matches the three texts set next.
    EXPECT_EQ(m_services.ChangeProperty(bar, wxT("Field count"), wxVariant(3L)), 0);
    EXPECT_EQ(m_services.ChangeProperty(bar, wxT("Field text"), wxVariant(wxT("X|Y|Z"))), 0);
    // The pointer has to be fetched again, since the change of text replaced the window that the
    // old one referred to.
    live = wxDynamicCast(bar->GetLiveWindow(), wxStatusBar);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetStatusText(2), wxT("Z"));
    EXPECT_EQ(emulator->GetStatusBar(), live);
    bar->DestroyLiveWindow();
    // The emulator must forget a bar whose window is destroyed, or it would keep a pointer to a
    // dead window.
    EXPECT_EQ(emulator->GetStatusBar(), nullptr);
    m_frame->DestroyLiveWindows();

    ASSERT_TRUE(m_frame->RunPreview(false, false));
    auto* frame = wxDynamicCast(m_frame->GetPreviewFrame(), wbPreviewFrame);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 3);
    // The test run is built from the design as it stands now, so it shows "X" from the changed
    // texts and not the "A" of AddStatusBar.
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), wxT("X"));
    frame->Close();
}

// The export test needs a project with a top-level element, which this fixture's base provides,
// instead of the lone frame used above.
class StatusBarProjectTest : public fwtest::DesignProjectTest
{
};

TEST_F(StatusBarProjectTest, TheExportedFrameLoadsWithItsStatusBar)
{
    pmProject* project = MakeProject();
    ASSERT_NE(AddTopLevel(project, wxT("MyFrame"), wxT("wbFrameProxy")), nullptr);
    wbProxy* bar = AddElement(Root(), wxT("wbStatusBarProxy"));
    ASSERT_NE(bar, nullptr);
    bar->SetPropertyLong(wxT("Field count"), 3);
    bar->SetPropertyString(wxT("Field widths"), wxT("-1|100|-2"));
    bar->SetPropertyString(wxT("Field text"), wxT("A|B, b|C"));
    wxString text;
    wbXRCExporter exporter;
    ASSERT_TRUE(exporter.ExportToString(m_top, wxT("UTF-8"), text));
    const wxString path = m_dir.File(wxT("frame.xrc"));
    // The bytes are written as UTF-8 to match the encoding passed to the exporter.
    ASSERT_TRUE(fwtest::WriteBytes(path, std::string(text.utf8_str())));

    // Set up before loading, because the resource system reports problems in a file through the
    // log, and a frame may load in spite of them.
    fwtest::LogCapture log;
    // A resource object of its own keeps the test away from the global one. The handlers must be
    // registered before the frame is loaded, since they create the windows.
    wxXmlResource resource(0);
    resource.InitAllHandlers();
    ASSERT_TRUE(resource.Load(path)) << text;
    // Default-constructed, because LoadFrame does the actual creation. The frame is looked up by
    // its id name, which the export uses as the resource name.
    auto* frame = new wxFrame;
    ASSERT_TRUE(resource.LoadFrame(frame, nullptr, Root()->GetPropertyString(wxT("Id name")))) << text;
    wxStatusBar* loaded = frame->GetStatusBar();
    ASSERT_NE(loaded, nullptr) << text;
    EXPECT_EQ(loaded->GetFieldsCount(), 3);
    EXPECT_EQ(loaded->GetStatusWidth(1), 100);
    EXPECT_TRUE(log.Messages(wxLOG_Error).empty());
    frame->Destroy();
}
}  // namespace

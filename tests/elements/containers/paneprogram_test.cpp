// A design with a splitter holding two panels, grids and a sash window, taken
// to C++ that the toolkit compiles and runs, with the elements' event entries
// in the class's event table; and the same design saved in a project and
// opened again.
#include <gtest/gtest.h>

#include <wx/splitter.h>

#include <set>

#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "model/identifiernaming.h"
#include "codegen/proxycodesupport.h"
#include "elements/containers/gridproxy.h"
#include "elements/containers/sashwindowproxy.h"
#include "elements/containers/splitterwindowproxy.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/documentservices.h"
#include "model/eventhandlers.h"
#include "panefixture.h"
#include "support/testsupport.h"

namespace
{
// The generated pieces of a class and the code that shows what the running
// program made.
struct ClassPieces
{
    // Bare header names without quotes, since HarnessProgram puts the quotes and the #include
    // around each entry.
    wxArrayString includes;
    // The #define lines for the elements' ids. HarnessProgram writes them ahead of the class
    // because the event table, the creation code and the report use the names.
    wxString identifiers;
    // Pasted unchanged into CreateControls, so it may refer to the parent as itemDialog1, which
    // the harness declares there as another name for the frame.
    wxString creation;
    wxString tableEntries;
    wxString handlerDeclarations;
    wxString handlerDefinitions;
    // Runs after the report has printed, inside StartTestProgram, where `frame` is the window
    // under test and `sent` the set of types already sent.
    wxString sends;   // statements that send each offered event to its window
};

// The class frame around generated pieces: a frame whose CreateControls
// holds the creation code and whose event table holds the entries; the
// program prints what `report` prints, then ends.
std::string HarnessProgram(const ClassPieces& pieces, const std::string& report)
{
    // The order of the text follows what C++ needs: includes, identifiers, the class with its
    // handler declarations, the event table, then the function bodies. The Send template has to
    // stand before StartTestProgram, which uses it. The frame's constructor calls CreateControls,
    // so the controls exist by the time the report looks them up by id.
    std::string text = "#include <wx/wx.h>\n";
    for (const wxString& include : pieces.includes)
        text += "#include \"" + std::string(include.utf8_str()) + "\"\n";
    text += "#include <cstdio>\n#include <set>\n\n" + std::string(pieces.identifiers.utf8_str()) +
            "\nclass HarnessFrame : public wxFrame\n{\npublic:\n"
            "\tHarnessFrame() : wxFrame(nullptr, wxID_ANY, \"harness\", wxDefaultPosition, wxSize(500, 400)) "
            "{ CreateControls(); }\n"
            "\tvoid CreateControls();\n" +
            std::string(pieces.handlerDeclarations.utf8_str()) +
            "\twxDECLARE_EVENT_TABLE();\n};\n\n"
            "wxBEGIN_EVENT_TABLE(HarnessFrame, wxFrame)\n" +
            std::string(pieces.tableEntries.utf8_str()) +
            "wxEND_EVENT_TABLE()\n\n"
            "void HarnessFrame::CreateControls()\n{\n\tHarnessFrame* itemDialog1 = this;\n\n" +
            std::string(pieces.creation.utf8_str()) + "}\n\n" + std::string(pieces.handlerDefinitions.utf8_str()) +
            "\ntemplate <class E> void Send(wxWindow* window, wxEventType type, std::set<wxEventType>& sent)\n{\n"
            "\tif (!window || !sent.insert(type).second)\n\t\treturn;\n"
            "\tE event;\n\tevent.SetEventType(type);\n\tevent.SetId(window->GetId());\n"
            "\tevent.SetEventObject(window);\n\twindow->GetEventHandler()->ProcessEvent(event);\n}\n\n"
            "bool StartTestProgram(wxApp&)\n{\n"
            "\tHarnessFrame* frame = new HarnessFrame;\n\tframe->Layout();\n" +
            report + "\tstd::set<wxEventType> sent;\n" + std::string(pieces.sends.utf8_str()) +
            "\tstd::fflush(stdout);\n\tframe->Destroy();\n\treturn false;\n}\n";
    return text;
}

// The element's own events (those before the common window events) as
// table entries, handlers that print their names, and statements that send
// each event type once to the element's window.
void AddEvents(wbProxy* element, ClassPieces& pieces)
{
    // Filled by the element, with its own events at the front of the list and the common window
    // events after them. The loop below depends on that order.
    wbEventHandlerInfos infos;
    element->DefineEventHandlers(infos);
    const wxString idName = element->GetPropertyString(wxT("Id name"));
    // Stops at wxEVT_CREATE, the first of the common events. If an element did not list that
    // event, the loop would end at the count and take in the whole list.
    for (size_t i = 0; i < infos.GetCount() && infos.Item(i)->m_eventTypeName != wxT("wxEVT_CREATE"); ++i)
    {
        const wbEventHandlerInfo* info = infos.Item(i);
        // The same naming function gives the test its expected names for the grid, so the
        // generated handler and the expected output line agree by construction.
        const wxString handler = wbIdentifierNaming::DefaultHandlerName(info->m_handlerNameTemplate, idName);
        // Fills in a table macro such as "EVT_SASH_DRAGGED( %ID%, %FUNCTION% )", which becomes
        // "EVT_SASH_DRAGGED( ID_SASHWINDOW, HarnessFrame::OnSashwindowSashDragged )". A macro
        // without %ID% passes through the first replacement unchanged.
        wxString entry = info->m_tableMacro;
        entry.Replace(wxT("%ID%"), idName);
        entry.Replace(wxT("%FUNCTION%"), wxT("HarnessFrame::") + handler);
        pieces.tableEntries += wxT("\t") + entry + wxT("\n");
        const wxString signature = wxT("(") + info->m_eventClass + wxT("& event)");
        pieces.handlerDeclarations += wxT("\tvoid ") + handler + signature + wxT(";\n");
        // The printed "<handler> ran" line is what the test searches for, so its wording has to
        // match there. The element's default body follows the print. Where two table entries
        // answer to the same event, wxWidgets goes on to the second one only if the first handler
        // skips the event.
        pieces.handlerDefinitions += wxT("void HarnessFrame::") + handler + signature + wxT("\n{\n\tstd::printf(\"") +
                                     handler + wxT(" ran\\n\");\n") + info->m_defaultBody + wxT("}\n\n");
        // The identifier form sends the event type of the plain form.
        wxString type = info->m_eventTypeName;
        // A name of the form wxEVT_GRID_CMD_X turns into wxEVT_GRID_X. Both forms then name one
        // event type, and the `sent` set in the generated program lets that type through a single
        // time.
        type.Replace(wxT("_CMD_"), wxT("_"));
        // Send returns without doing anything when FindWindow gives null, so an event for a
        // missing window shows up as a missing output line and not as a crash.
        pieces.sends += wxT("\t\tSend<") + info->m_eventClass + wxT(">(frame->FindWindow(") + idName + wxT("), ") +
                        type + wxT(", sent);\n");
    }
}

// Adds a fixed design to the fixture's dialog and sizer and turns it into harness pieces.
// BuildDesign has to run before Pieces, which reads the three element pointers that it sets.
class PaneProgramTest : public PaneElementTest
{
protected:
    // dialog > sizer > splitter (two panels), grid, empty grid, sash window
    void BuildDesign()
    {
        // The elements get distinct fixed id values from 10001 to 10006. The tests can then look
        // for exact numbers in the #define lines and in the program's output.
        m_splitter = Make<wbSplitterWindowProxy>(wxT("wbSplitterWindowProxy"), m_sizer, wxT("itemSplitterWindow3"));
        m_splitter->SetPropertyLong(wxT("Width"), 300);
        m_splitter->SetPropertyLong(wxT("Id value"), 10001);
        // The report prints the ids of the splitter's two windows, so adding the left panel first
        // is what makes the expected text "left 10002 right 10003".
        auto* left = AddPane(m_splitter, wxT("itemPanel4"));
        left->SetPropertyString(wxT("Id name"), wxT("ID_LEFT"));
        left->SetPropertyLong(wxT("Id value"), 10002);
        auto* right = AddPane(m_splitter, wxT("itemPanel5"));
        right->SetPropertyString(wxT("Id name"), wxT("ID_RIGHT"));
        right->SetPropertyLong(wxT("Id value"), 10003);
        m_grid = Make<wbGridProxy>(wxT("wbGridProxy"), m_sizer, wxT("itemGrid6"));
        m_grid->SetPropertyLong(wxT("Id value"), 10004);
        // Rows and columns differ, as do column width and row height, so that a mix-up of the two
        // directions would show in the output.
        m_grid->SetPropertyLong(wxT("Rows"), 7);
        m_grid->SetPropertyLong(wxT("Columns"), 3);
        // The report converts the same 60 and 20 from dialog units to pixels. Change the numbers
        // here, in kReport and in the test's expectations together.
        m_grid->SetPropertyLong(wxT("Column width"), 60);
        m_grid->SetPropertyLong(wxT("Row height"), 20);
        auto* empty = Make<wbGridProxy>(wxT("wbGridProxy"), m_sizer, wxT("itemGrid7"));
        empty->SetPropertyString(wxT("Id name"), wxT("ID_EMPTYGRID"));
        empty->SetPropertyLong(wxT("Id value"), 10005);
        // The test expects a grid with no rows to come out of the generated code without a table,
        // which is why the report checks GetTable for this grid.
        empty->SetPropertyLong(wxT("Rows"), 0);
        m_sash = Make<wbSashWindowProxy>(wxT("wbSashWindowProxy"), m_sizer, wxT("itemSashWindow8"));
        m_sash->SetPropertyLong(wxT("Id value"), 10006);
        // One sash is switched on and the left one is not, so the report can show that the
        // generated code sets the chosen edge and leaves another alone.
        m_sash->SetPropertyBool(wxT("Sash right"), true);
    }
    ClassPieces Pieces()
    {
        ClassPieces pieces;
        // Gathers from the dialog's whole tree into one array. Two grids ask for the same header,
        // and the test checks that it is listed once.
        m_dialog->CollectHeaderIncludes(pieces.includes);
        wbControlIdentifierList identifiers(false, &wbGlobalIdentifiers());
        pieces.identifiers = CollectControlIdentifiers(identifiers, m_dialog, false, -1);
        // Generates from the dialog's children and not from the dialog, whose place the harness
        // frame takes.
        for (wbProxy* child : m_dialog->GetChildren())
            pieces.creation += GenerateTreeCreationCode(child);
        // The empty grid is left out, so its events get no handlers. The casts give the braced
        // list a single element type, without which the loop would not compile.
        for (wbProxy* element : {(wbProxy*)m_grid, (wbProxy*)m_splitter, (wbProxy*)m_sash})
            AddEvents(element, pieces);
        return pieces;
    }

    // These point into the tree below the fixture's dialog and do not own anything. They stay null
    // until BuildDesign runs.
    wbSplitterWindowProxy* m_splitter = nullptr;
    wbGridProxy* m_grid = nullptr;
    wbSashWindowProxy* m_sash = nullptr;
};

// Source text for the middle of StartTestProgram, so it can use `frame` but nothing from the test.
// The "in pixels" line converts 60, 20 and 50 on the machine that runs the program, because the
// results depend on the font there and cannot be written into the test.
const char kReport[] = R"(
		wxSplitterWindow* splitter = wxDynamicCast(frame->FindWindow(ID_SPLITTERWINDOW), wxSplitterWindow);
		std::printf("split %d vertical %d sash %d left %d right %d\n", splitter->IsSplit() ? 1 : 0,
			splitter->GetSplitMode() == wxSPLIT_VERTICAL ? 1 : 0, splitter->GetSashPosition(),
			splitter->GetWindow1() ? splitter->GetWindow1()->GetId() : 0,
			splitter->GetWindow2() ? splitter->GetWindow2()->GetId() : 0);
		wxGrid* grid = wxDynamicCast(frame->FindWindow(ID_GRID), wxGrid);
		std::printf("grid %d x %d colsize %d rowsize %d\n", grid->GetNumberRows(), grid->GetNumberCols(),
			grid->GetDefaultColSize(), grid->GetDefaultRowSize());
		std::printf("in pixels %d %d %d\n", frame->ConvertDialogToPixels(wxSize(60, 0)).x,
			frame->ConvertDialogToPixels(wxSize(0, 20)).y, frame->ConvertDialogToPixels(wxSize(50, 0)).x);
		wxGrid* empty = wxDynamicCast(frame->FindWindow(ID_EMPTYGRID), wxGrid);
		std::printf("empty grid has table %d\n", empty->GetTable() ? 1 : 0);
		wxSashWindow* sash = wxDynamicCast(frame->FindWindow(ID_SASHWINDOW), wxSashWindow);
		std::printf("sash right %d left %d\n", sash->GetSashVisible(wxSASH_RIGHT) ? 1 : 0,
			sash->GetSashVisible(wxSASH_LEFT) ? 1 : 0);
)";

// Counts exact matches. Index would find a header but would not tell whether it is listed twice.
int Occurrences(const wxArrayString& list, const wxString& item)
{
    int count = 0;
    for (const wxString& entry : list)
        if (entry == item)
            ++count;
    return count;
}
}  // namespace

TEST_F(PaneProgramTest, GeneratedProgramRunsWithItsPanesGridsSashesAndEvents)
{
    BuildDesign();
    // This first set is generated before live windows exist and is used for the include and
    // identifier checks. The loop below replaces it.
    ClassPieces pieces = Pieces();
    for (const char* include : {"wx/splitter.h", "wx/grid.h", "wx/sashwin.h"})
        EXPECT_EQ(Occurrences(pieces.includes, include), 1) << include;
    EXPECT_TRUE(pieces.identifiers.Contains(wxT("#define ID_SPLITTERWINDOW 10001\n"))) << pieces.identifiers;

    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    m_services.m_hasProject = true;
    m_services.m_target = wxT("3.2.0");
    // Two full rounds of generating, compiling and running: sizes in pixels first, then the same
    // property values read as dialog units.
    for (bool dialogUnits : {false, true})
    {
        m_services.m_dialogUnits = dialogUnits;
        // Generated again in each round because the unit setting changes the creation code.
        pieces = Pieces();
        const std::string program = HarnessProgram(pieces, kReport);
        // The harness text defines StartTestProgram but no entry point; TestProgramMain supplies
        // the second source file.
        fwtest::CompileRunResult result = fwtest::CompileAndRun({{"main.cpp", program}, fwtest::TestProgramMain()});
        ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << program;
        const std::string& out = result.run.output;
        // The text stops before the sash position, whose value differs between the rounds and is
        // compared further down.
        EXPECT_NE(out.find("split 1 vertical 1 sash "), std::string::npos) << out;
        EXPECT_NE(out.find("left 10002 right 10003\n"), std::string::npos) << out;
        EXPECT_NE(out.find("grid 7 x 3 "), std::string::npos) << out;
        EXPECT_NE(out.find("empty grid has table 0\n"), std::string::npos) << out;
        EXPECT_NE(out.find("sash right 1 left 0\n"), std::string::npos) << out;
        int colSize = 0, rowSize = 0, pixelsX = 0, pixelsY = 0, pixelsSash = 0, sash = 0;
        size_t at = out.find("colsize ");
        ASSERT_NE(at, std::string::npos) << out;
        // sscanf returns the number of fields it filled, so 2 means that both sizes were read.
        ASSERT_EQ(std::sscanf(out.c_str() + at, "colsize %d rowsize %d", &colSize, &rowSize), 2);
        at = out.find("in pixels ");
        ASSERT_EQ(std::sscanf(out.c_str() + at, "in pixels %d %d %d", &pixelsX, &pixelsY, &pixelsSash), 3);
        // The leading space matters. It matches "vertical 1 sash 50" in the split line, while the
        // later "sash right" line starts with the word and has no space before it.
        at = out.find(" sash ");
        ASSERT_EQ(std::sscanf(out.c_str() + at, " sash %d", &sash), 1);
        // In the pixel round the property values appear as they are, 60 and 20. In the other round
        // they have to equal what the program itself got from ConvertDialogToPixels.
        EXPECT_EQ(colSize, dialogUnits ? pixelsX : 60) << out;
        EXPECT_EQ(rowSize, dialogUnits ? pixelsY : 20) << out;
        // BuildDesign sets no sash position, so 50 is the value a new splitter element brings
        // along.
        EXPECT_EQ(sash, dialogUnits ? pixelsSash : 50) << out;

        // Each offered event reached its handler.
        wbEventHandlerInfos gridEvents;
        // The first 36 entries are taken as the grid's own events. If that number changes, the 36
        // has to follow: a larger index range would reach the common events, for which AddEvents
        // writes no handlers, and the search below would fail.
        m_grid->DefineEventHandlers(gridEvents);
        std::set<std::string> expected;
        for (size_t i = 0; i < 36; ++i)
            expected.insert(std::string(
                wbIdentifierNaming::DefaultHandlerName(gridEvents.Item(i)->m_handlerNameTemplate, wxT("ID_GRID"))
                    .utf8_str()));
        // Written out by hand as a check on the naming itself. The template On%IDNAME%SashDragged
        // with ID_SASHWINDOW drops the prefix, keeps one capital and gives
        // OnSashwindowSashDragged.
        for (const char* handler : {"OnSplitterwindowSashPosChanged", "OnSplitterwindowSashPosChanging",
                                    "OnSplitterwindowSashDClick", "OnSplitterwindowSashUnsplit",
                                    "OnSashwindowSashDragged"})
            expected.insert(handler);
        for (const std::string& handler : expected)
            EXPECT_NE(out.find(handler + " ran\n"), std::string::npos) << handler << "\n" << out;
    }
}

TEST_F(PaneProgramTest, DesignSurvivesTheProjectFile)
{
    fwtest::TempDir dir;
    wbDocumentModelServices services;
    wbSetModelServices(&services);
    // One manager serves both the saving and the reopening. Its file extension matches the name
    // panes.fwp, and the dialog templates are registered before the first project is made.
    auto* manager = new pmProjectManager;
    manager->SetAppName(wxT("Formwrighter"));
    manager->SetProjectFileExtension(wxT("fwp"));
    wbRegisterDialogTemplates(*manager);

    pmProject* project = manager->NewProject(dir.File(wxT("panes.fwp")), false);
    ASSERT_NE(project, nullptr);
    auto* document = new wbDialogDocument(wxT("PaneDialog"));
    document->SetProject(project);
    // The fixture's design moves into the project's document.
    m_dialog->SetDocument(nullptr);
    // The class name is set to the name the document was created with.
    m_dialog->SetPropertyString(wxT("Class"), wxT("PaneDialog"));
    document->SetElement(m_dialog);
    document->InitialiseDocument();
    project->GetRootDocument()->AddChild(document);
    // Builds the elements after the dialog has moved, so they are added to a tree that already
    // belongs to the project's document.
    BuildDesign();
    // The first test gets a vertical splitter without asking for one, so Horizontal is a value
    // that would be noticed if it were lost. After loading it is checked through the generated
    // code.
    m_splitter->SetPropertyString(wxT("Orientation"), wxT("Horizontal"));
    m_splitter->SetPropertyDouble(wxT("Gravity"), 0.5);
    m_grid->SetPropertyString(wxT("Selection mode"), wxT("Rows"));
    // Comes after the last element has been added, so that the whole design is covered when the
    // project is saved.
    document->CreateAllElementDocuments();
    // The reference for the comparison at the end, taken while the original elements still exist.
    const wxString code = GenerateTreeCreationCode(m_sizer);
    const wxString path = project->GetFilename();
    project->SetModified(true);
    ASSERT_TRUE(project->SaveWithRetry(path));
    // The design belongs to the document now, so the fixture gives up its pointer before the
    // project is deleted. The splitter, grid and sizer pointers lead into the same tree and are
    // not used after this.
    m_dialog = nullptr;
    project->SetModified(false);
    delete project;

    project = manager->OpenProject(path, false);
    ASSERT_NE(project, nullptr);
    // The project holds a single dialog document; with several, the loop would keep the last one.
    wbDialogDocument* loaded = nullptr;
    for (pmDocument* d : project->GetRootDocument()->GetChildren())
        if (auto* dialog = wxDynamicCast(d, wbDialogDocument))
            loaded = dialog;
    ASSERT_NE(loaded, nullptr);
    wbProxy* root = loaded->GetElement();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildCount(), 1u);
    wbProxy* sizer = root->GetChild(0);
    // Splitter, grid, empty grid and sash window, in the order BuildDesign made them. The indexes
    // below rely on that order.
    ASSERT_EQ(sizer->GetChildCount(), 4u);
    EXPECT_TRUE(sizer->GetChild(0)->IsExactlyClass(wxT("wbSplitterWindowProxy")));
    EXPECT_TRUE(sizer->GetChild(1)->IsExactlyClass(wxT("wbGridProxy")));
    EXPECT_TRUE(sizer->GetChild(3)->IsExactlyClass(wxT("wbSashWindowProxy")));
    EXPECT_EQ(sizer->GetChild(0)->GetChildCount(), 2u);
    EXPECT_DOUBLE_EQ(sizer->GetChild(0)->GetPropertyDouble(wxT("Gravity")), 0.5);
    EXPECT_EQ(sizer->GetChild(1)->GetPropertyString(wxT("Selection mode")), wxT("Rows"));
    EXPECT_TRUE(sizer->GetChild(3)->GetPropertyBool(wxT("Sash right")));
    // The broadest check. Equal text means that the settings which reach the code survived, among
    // them variable names such as itemGrid6, the splitter's orientation and the empty grid that is
    // not looked at above.
    EXPECT_EQ(GenerateTreeCreationCode(sizer), code);

    // The teardown goes from the inside out: the project, the modules, then the manager that
    // opened the project.
    project->SetModified(false);
    delete project;
    pmModule::CleanUpModules();
    delete manager;
    // The local services object ends with this function, so the fixture's own is put back before
    // the fixture is torn down.
    wbSetModelServices(&m_services);
}

// The grid element: its properties, the live grid with its table, refused
// and rebuilding edits, the designer's handlers on the cell area, the
// creation code in pixels and dialog units, a class of its own, and the
// events it offers.
#include <gtest/gtest.h>

#include <wx/grid.h>
#include <wx/weakref.h>

#include <set>

#include "elements/containers/gridproxy.h"
#include "model/eventhandlers.h"
#include "panefixture.h"
#include "support/testsupport.h"

namespace
{
// Puts one grid element under the base fixture's sizer before each test and checks it from three
// sides: its stored properties, the live wxGrid it makes, and the code it generates. Where the
// live grid has to react to an edit, the tests go through m_services.ChangeProperty and check its
// result, 0 for an accepted edit and 2 for a refused one. Pointers and weak references to the live
// window then tell a change in place from a rebuild.
class GridTest : public PaneElementTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first: it turns on the real design handlers and adds the
        // sizer that Make takes as the parent.
        PaneElementTest::SetUp();
        m_grid = Make<wbGridProxy>(wxT("wbGridProxy"), m_sizer, wxT("itemGrid3"));
    }
    // Looks the window up on each call, because some edits destroy the grid and make a new one. A
    // pointer kept across such an edit dangles, so call this again afterwards. The cast gives null
    // when there is no live window or it is not a wxGrid.
    wxGrid* Live() const { return wxDynamicCast(m_grid->GetLiveWindow(), wxGrid); }

    wbGridProxy* m_grid = nullptr;
};

// The whole statement for an untouched element with flags 6. The sizes come before CreateGrid, and
// the closing Add line is there because flags 6 include placement in the sizer; flags 2 leave it
// out.
const wxChar kDefaultCode[] =
    wxT("\twxGrid* itemGrid3 = new wxGrid( itemDialog1, ID_GRID, wxDefaultPosition, wxSize(200, 150), "
        "wxSUNKEN_BORDER|wxHSCROLL|wxVSCROLL );\n"
        "\titemGrid3->SetDefaultColSize(50);\n"
        "\titemGrid3->SetDefaultRowSize(25);\n"
        "\titemGrid3->SetColLabelSize(25);\n"
        "\titemGrid3->SetRowLabelSize(50);\n"
        "\titemGrid3->CreateGrid(5, 5, wxGrid::wxGridSelectCells);\n"
        "\titemBoxSizer2->Add(itemGrid3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n");
}  // namespace

TEST_F(GridTest, NewGridPropertiesAndCode)
{
    const wbProperties& p = m_grid->GetProperties();
    struct Case
    {
        const char* name;
        const char* value;
    } cases[] = {
        {"Id name", "ID_GRID"},   {"Rows", "5"},          {"Columns", "5"},
        {"Column width", "50"},   {"Row height", "25"},   {"Column label height", "25"},
        {"Row label width", "50"}, {"Selection mode", "Cells"}, {"Data variable", ""},
        {"wxSUNKEN_BORDER", "1"}, {"wxALWAYS_SHOW_SB", "0"}, {"Width", "200"},
        {"Height", "150"},        {"External implementation", "1"},
    };
    for (const Case& c : cases)
    {
        // A missing property has to end the test here, since the next line dereferences the
        // result.
        ASSERT_NE(p.FindProperty(c.name), nullptr) << c.name;
        EXPECT_EQ(p.FindProperty(c.name)->GetValueAsString(), wxString(c.value)) << c.name;
    }
    for (const char* absent : {"wxTAB_TRAVERSAL", "wxWS_EX_BLOCK_EVENTS", "wxWS_EX_TRANSIENT", "Fit to content"})
        EXPECT_EQ(p.FindProperty(absent), nullptr) << absent;
    EXPECT_EQ(m_grid->GenerateCreationCode(6), wxString(kDefaultCode));
    // The description writes the identifier ID_GRID with its underscore doubled.
    EXPECT_EQ(m_grid->GetDescription(), wxT("This wxGrid (ID__GRID) has width=200, height=150."));
    wxArrayString includes;
    m_grid->GetHeaderIncludes(includes);
    // The second call into the same array shows that a header already listed is not added again:
    // one entry is expected, not two.
    m_grid->GetHeaderIncludes(includes);
    EXPECT_EQ(includes, wxArrayString(1, wxT("wx/grid.h")));

    // No rows: no table, the sizes still set.
    m_grid->SetPropertyLong(wxT("Rows"), 0);
    // Columns is still 5 here, so a single zero count is enough to drop the CreateGrid line.
    wxString code = m_grid->GenerateCreationCode(2);
    EXPECT_FALSE(code.Contains(wxT("CreateGrid"))) << code;
    EXPECT_TRUE(code.Contains(wxT("->SetRowLabelSize(50);\n"))) << code;
}

// Takes one element through a chain of edits, each starting from the values the last one left. The
// order matters: the 8 rows set early on turn up again in the code checked after the rebuild.
TEST_F(GridTest, LiveGridFollowsRowsColumnsAndRebuildsForItsSizes)
{
    // Creation starts at the dialog so that the grid gets a live parent window. The argument true
    // asks for the design surface; false, used at the end of this test, asks for a test window.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxGrid* grid = Live();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetName(), wxT("grid"));
    EXPECT_EQ(grid->GetNumberRows(), 5);
    EXPECT_EQ(grid->GetNumberCols(), 5);
    EXPECT_EQ(grid->GetDefaultColSize(), 50);
    EXPECT_EQ(grid->GetColLabelSize(), 25);
    EXPECT_TRUE(m_grid->WantsMouseEvents());
    // The designer's handler sits on the grid and on its cell area, once
    // each, however often it is pushed.
    m_grid->PushDesignHandler(true);
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(grid), 1);
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(grid->GetGridWindow()), 1);

    // Counts change the live table in place; a negative count is refused
    // silently and records no undo step.
    fwtest::ScriptedAnswerer answers;
    // Rows go from 5 to 8 while the window pointer stays the same, so the table grew without a
    // rebuild.
    EXPECT_EQ(m_services.ChangeProperty(m_grid, wxT("Rows"), wxVariant(8L)), 0);
    EXPECT_EQ(Live(), grid);
    EXPECT_EQ(grid->GetNumberRows(), 8);
    // The accepted edit above may have recorded a step. Clearing the list lets the loop tie
    // whatever appears in it to the refused edits.
    m_services.m_undoSteps.clear();
    for (const char* name : {"Rows", "Columns"})
    {
        EXPECT_EQ(m_services.ChangeProperty(m_grid, name, wxVariant(-3L)), 2) << name;
        EXPECT_TRUE(m_services.m_undoSteps.empty()) << name;
    }
    // A refused value is not kept: Rows stays at the accepted 8 and Columns at the original 5.
    EXPECT_EQ(m_grid->GetPropertyLong(wxT("Rows")), 8);
    EXPECT_EQ(m_grid->GetPropertyLong(wxT("Columns")), 5);
    // Silent means that the refusals put no question or message to the scripted answerer.
    EXPECT_TRUE(answers.Asked().empty());
    // Zero is accepted, unlike a negative count, but the live table keeps its 5 columns. From here
    // the stored count and the live count differ until the grid is rebuilt.
    EXPECT_EQ(m_services.ChangeProperty(m_grid, wxT("Columns"), wxVariant(0L)), 0);
    EXPECT_EQ(grid->GetNumberCols(), 5);

    // The selection mode and the sizes make a new grid.
    wxWeakRef<wxWindow> old(grid);
    // The stored count is 0 after the last edit. It has to be 3 before the rebuild, because the
    // new grid takes its counts from the properties, not from the old window.
    m_grid->SetPropertyLong(wxT("Columns"), 3);
    EXPECT_EQ(m_services.ChangeProperty(m_grid, wxT("Selection mode"), wxVariant(wxT("Columns"))), 0);
    // The weak reference turns null when its window is destroyed. Comparing addresses would prove
    // less, since a new window may get the memory of the old one.
    EXPECT_FALSE(old);
    // The old pointer dangles after the rebuild, so it is fetched again before use.
    grid = Live();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectColumns);
    EXPECT_EQ(grid->GetNumberCols(), 3);
    // The new grid has a new cell area, which needs its own handler, again exactly once.
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(grid->GetGridWindow()), 1);
    // The code agrees with the live grid: 8 rows from the first edit, 3 columns from the direct
    // setting, and the new selection mode.
    EXPECT_TRUE(m_grid->GenerateCreationCode(2).Contains(wxT("->CreateGrid(8, 3, wxGrid::wxGridSelectColumns);\n")));
    // The reference is null by now and has to point at the second grid before the next rebuild can
    // be seen through it.
    old = grid;
    EXPECT_EQ(m_services.ChangeProperty(m_grid, wxT("Row label width"), wxVariant(70L)), 0);
    EXPECT_FALSE(old);
    EXPECT_EQ(Live()->GetRowLabelSize(), 70);

    // A grid made without a table stays without one.
    m_grid->DestroyLiveWindows();
    // Rows becomes 0 while no live grid exists, so the next creation starts without a table
    // instead of shrinking one.
    m_grid->SetPropertyLong(wxT("Rows"), 0);
    ASSERT_TRUE(m_grid->CreateLiveWindows(true));
    EXPECT_EQ(Live()->GetTable(), nullptr);
    // The edit is accepted and returns 0, yet there is no table to resize and none is made for the
    // 4 rows.
    EXPECT_EQ(m_services.ChangeProperty(m_grid, wxT("Rows"), wxVariant(4L)), 0);
    EXPECT_EQ(Live()->GetTable(), nullptr);

    // In a test window the cell area gets the prototyping handler.
    m_grid->DestroyLiveWindows();
    m_grid->SetPropertyLong(wxT("Rows"), 2);
    // The counter runs on through the test, so only its growth during the next creation counts.
    int before = m_services.m_prototypeHandlers;
    ASSERT_TRUE(m_grid->CreateLiveWindows(false));
    EXPECT_EQ(fwtest::CountHandlers<fwtest::PrototypeHandler>(Live()->GetGridWindow()), 1);
    // The count grows by two for one grid, and the cell area accounts for exactly one of them, as
    // just checked.
    EXPECT_EQ(m_services.m_prototypeHandlers - before, 2);
}

// Checks the same four sizes in the generated code and then on a live grid, with the dialog as the
// window that units are measured against.
TEST_F(GridTest, DialogUnitsWriteWidthsAsXAndHeightsAsY)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    m_services.m_dialogUnits = true;
    m_services.m_hasProject = true;
    const wxString code = m_grid->GenerateCreationCode(2);
    // A dialog unit has a different pixel size on each axis, so each number has to be converted on
    // its own axis. The column width 50 goes in as wxSize(50, -1) and is read from x; the row
    // height 25 goes in as wxSize(-1, 25) and is read from y. The unused axis holds -1.
    for (const char* line : {"->SetDefaultColSize(wxDLG_UNIT(itemDialog1, wxSize(50, -1)).x);\n",
                             "->SetDefaultRowSize(wxDLG_UNIT(itemDialog1, wxSize(-1, 25)).y);\n",
                             "->SetColLabelSize(wxDLG_UNIT(itemDialog1, wxSize(-1, 25)).y);\n",
                             "->SetRowLabelSize(wxDLG_UNIT(itemDialog1, wxSize(50, -1)).x);\n"})
        EXPECT_TRUE(code.Contains(line)) << line << "\n" << code;
    // Pixel compatibility wins over the dialog units setting, which is still on: the plain 50 is
    // written without a conversion.
    m_services.m_pixelCompatibility = true;
    EXPECT_TRUE(m_grid->GenerateCreationCode(2).Contains(wxT("->SetRowLabelSize(50);\n")));

    // Live, the stored dialog units become pixels.
    m_grid->DestroyLiveWindows();
    // Compatibility has to be off again, or the stored number would not be treated as dialog
    // units.
    m_services.m_pixelCompatibility = false;
    // 20 differs from the default 25, so the live height below can only match if this value was
    // read.
    m_grid->SetPropertyLong(wxT("Row height"), 20);
    ASSERT_TRUE(m_grid->CreateLiveWindows(true));
    // The expected height is computed, not written as a number, because the conversion depends on
    // the dialog's font. The dialog's window is still there: only the grid's own window was
    // destroyed above.
    EXPECT_EQ(Live()->GetDefaultRowSize(), m_dialog->GetLiveWindow()->ConvertDialogToPixels(wxSize(0, 20)).y);
}

// One step means that the generated constructor passes parent, id, position, size and style
// straight to the base class. Among the targets tried, only 2.4.2 gives this; an empty target,
// "<Any>" and 2.8.0 do not.
TEST_F(GridTest, ClassOfItsOwnIsMadeInOneStepOnlyForOldTargets)
{
    m_grid->SetPropertyString(wxT("Class"), wxT("MyGrid"));
    // External implementation is on for a new grid, so it is switched off here along with naming
    // the class, and the assertion confirms that the element now counts as having a class of its
    // own.
    m_grid->SetPropertyBool(wxT("External implementation"), false);
    ASSERT_TRUE(m_grid->HasOwnClass());
    m_services.m_hasProject = true;
    struct Case
    {
        const char* target;
        const char* base;
        bool oneStep;
    } cases[] = {
        {"<Any>", "wxGrid", false},
        {"", "wxGrid", false},
        {"2.8.0", "wxGrid", false},
        {"2.4.2", "wxGrid", true},
        {"2.4.2", "MyBaseGrid", true},
    };
    for (const Case& c : cases)
    {
        m_services.m_target = c.target;
        m_grid->SetPropertyString(wxT("Base class"), c.base);
        EXPECT_EQ(m_grid->UsesOneStepConstruction(), c.oneStep) << c.target;
        const wxString source = m_grid->GenerateConstructorDeclarations(false, 6);
        // Built from the case's base class, so the MyBaseGrid row shows that the name comes from
        // the property and is not fixed to wxGrid.
        const wxString initialiser = wxT("\t:") + wxString(c.base) + wxT("(parent, id, pos, size, style)\n");
        EXPECT_EQ(source.Contains(initialiser), c.oneStep) << c.target << "\n" << source;
        if (!c.oneStep)
            continue;
        // The argument true gives the declarations for the class body, false the definitions for
        // the source file.
        EXPECT_EQ(m_grid->GenerateConstructorDeclarations(true, 6),
                  wxT("\t/// Constructors\n\tMyGrid();\n\tMyGrid( wxWindow* parent, wxWindowID id = SYMBOL_MYGRID_IDNAME, const wxPoint& "
                      "pos = SYMBOL_MYGRID_POSITION, const wxSize& size = SYMBOL_MYGRID_SIZE, long style = "
                      "SYMBOL_MYGRID_STYLE );\n\n"));
        // Init has to stand before CreateControls, so that members have their starting values when
        // the controls are made.
        EXPECT_TRUE(source.Contains(wxT("{\n\tInit();\n////@begin MyGrid creation\n\tCreateControls();\n////@end "
                                        "MyGrid creation\n}\n\n")))
            << source;
        // Loaded from a resource, the class takes its parent itself.
        EXPECT_FALSE(m_grid->GenerateConstructorDeclarations(false, 5).Contains(initialiser));
        wxString body;
        // With flags 5 the body sets the parent first and then makes the controls, since the
        // constructor passed no parent to the base class.
        m_grid->GenerateCreateBody(body, 5);
        EXPECT_EQ(body, wxT("\tSetParent(parent);\n\tCreateControls();\n"));
    }

    // The one-step class compiles and makes its table.
    m_services.m_target = wxT("2.4.2");
    // The last case left MyBaseGrid as the base. The header below derives from wxGrid, so the
    // generated initialiser has to name wxGrid again or the program would not compile.
    m_grid->SetPropertyString(wxT("Base class"), wxT("wxGrid"));
    // Supplies what the generated text refers to: the SYMBOL_MYGRID macros used as default
    // arguments, and the Init and CreateControls that the constructor calls. The table is 3 by 2,
    // so swapped counts would show in the output.
    const std::string header = "#include <wx/wx.h>\n#include <wx/grid.h>\n"
                               "#define SYMBOL_MYGRID_IDNAME wxID_ANY\n#define SYMBOL_MYGRID_POSITION wxDefaultPosition\n"
                               "#define SYMBOL_MYGRID_SIZE wxSize(200, 150)\n#define SYMBOL_MYGRID_STYLE 0\n"
                               "class MyGrid : public wxGrid\n{\npublic:\n" +
                               std::string(m_grid->GenerateConstructorDeclarations(true, 6).utf8_str()) +
                               "\tvoid Init() {}\n\tvoid CreateControls() { CreateGrid(3, 2); }\n};\n";
    const std::string source = "#include \"mygrid.h\"\n#include <cstdio>\n" +
                               std::string(m_grid->GenerateConstructorDeclarations(false, 6).utf8_str()) +
                               "int main(int argc, char** argv)\n{\n\twxApp::SetInstance(new wxApp);\n"
                               "\twxEntryStart(argc, argv);\n\twxFrame* frame = new wxFrame(nullptr, wxID_ANY, \"f\");\n"
                               "\tMyGrid* grid = new MyGrid(frame);\n"
                               "\tstd::printf(\"rows %d cols %d\\n\", grid->GetNumberRows(), grid->GetNumberCols());\n"
                               "\tframe->Destroy();\n\twxEntryCleanup();\n\treturn 0;\n}\n";
    fwtest::CompileRunResult result = fwtest::CompileAndRun({{"mygrid.h", header}, {"main.cpp", source}});
    // Without a compiled program there is no output to read, so the test stops here and prints the
    // compiler's messages with both texts.
    ASSERT_TRUE(result.Compiled()) << result.compile.output << header << source;
    EXPECT_NE(result.run.output.find("rows 3 cols 2"), std::string::npos) << result.run.output;
}

// The grid's own events fill the first 36 places: 0 to 17 without an identifier, then 18 to 35
// with one, in the same order. Entry 17 and entry 35 are the editor-created pair, 18 apart. Events
// common to windows follow from 36 on.
TEST_F(GridTest, EventsOfferedInBothForms)
{
    wbEventHandlerInfos infos;
    m_grid->DefineEventHandlers(infos);
    // More than 36 entries are needed, as entry 36 is read below and the last entry is checked
    // too.
    ASSERT_GT(infos.GetCount(), 36u);
    std::set<wxString> handlers;
    for (size_t i = 0; i < 36; ++i)
    {
        const wbEventHandlerInfo* info = infos.Item(i);
        // Inserting a name that is already in the set returns false in second, so this fails if
        // two of the 36 events share a handler name template.
        EXPECT_TRUE(handlers.insert(info->m_handlerNameTemplate).second) << info->m_handlerNameTemplate;
        EXPECT_EQ(info->m_flags, 0);
        EXPECT_EQ(info->m_defaultBody, wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"));
        const bool identifierForm = i >= 18;
        EXPECT_EQ(info->m_tableMacro.Contains(wxT("%ID%")), identifierForm) << info->m_tableMacro;
        EXPECT_EQ(info->m_handlerNameTemplate.StartsWith(wxT("On%IDNAME%")), identifierForm);
        // Only the plain forms other than the cell changes match live events.
        const bool cellChange = i >= 8 && i <= 10;
        // A type of 0 marks an event that is offered for code only. Entry 0 has a type, entry 8
        // has none because it is a cell change, and entry 18 has none because it is an identifier
        // form.
        EXPECT_EQ(info->m_eventType != 0, !identifierForm && !cellChange) << info->m_eventTypeName;
    }
    struct Case
    {
        size_t index;
        const char* type;
        const char* macro;
        const char* eventClass;
        const char* handler;
    } cases[] = {
        {0, "wxEVT_GRID_CELL_LEFT_CLICK", "EVT_GRID_CELL_LEFT_CLICK( %FUNCTION% )", "wxGridEvent", "OnCellLeftClick"},
        {8, "wxEVT_GRID_CELL_CHANGE", "EVT_GRID_CELL_CHANGE( %FUNCTION% )", "wxGridEvent", "OnCellChange"},
        {14, "wxEVT_GRID_COL_SIZE", "EVT_GRID_COL_SIZE( %FUNCTION% )", "wxGridSizeEvent", "OnColSize"},
        {16, "wxEVT_GRID_RANGE_SELECT", "EVT_GRID_RANGE_SELECT( %FUNCTION% )", "wxGridRangeSelectEvent",
         "OnRangeSelect"},
        {17, "wxEVT_GRID_EDITOR_CREATED", "EVT_GRID_EDITOR_CREATED( %FUNCTION% )", "wxGridEditorCreatedEvent",
         "OnEditorCreated"},
        {20, "wxEVT_GRID_CMD_CELL_LEFT_DCLICK", "EVT_GRID_CMD_CELL_LEFT_DCLICK( %ID%, %FUNCTION% )", "wxGridEvent",
         "On%IDNAME%LeftDClick"},
        {27, "wxEVT_GRID_CMD_CELL_CHANGED", "EVT_GRID_CMD_CELL_CHANGED( %ID%, %FUNCTION% )", "wxGridEvent",
         "On%IDNAME%CellChanged"},
        {35, "wxEVT_GRID_CMD_EDITOR_CREATED", "EVT_GRID_CMD_EDITOR_CREATED( %ID%, %FUNCTION% )",
         "wxGridEditorCreatedEvent", "On%IDNAME%EditorCreated"},
    };
    for (const Case& c : cases)
    {
        const wbEventHandlerInfo* info = infos.Item(c.index);
        EXPECT_EQ(info->m_eventTypeName, wxString(c.type)) << c.index;
        EXPECT_EQ(info->m_tableMacro, wxString(c.macro)) << c.index;
        EXPECT_EQ(info->m_eventClass, wxString(c.eventClass)) << c.index;
        EXPECT_EQ(info->m_handlerNameTemplate, wxString(c.handler)) << c.index;
    }
    EXPECT_EQ(infos.Item(36)->m_eventTypeName, wxT("wxEVT_CREATE"));
    EXPECT_EQ(infos.Item(infos.GetCount() - 1)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
    // The dialog initialisation event is not offered for a grid.
    EXPECT_EQ(infos.FindByEventName(wxT("wxEVT_INIT_DIALOG")), nullptr);
}

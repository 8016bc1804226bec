// Growable rows and columns of flex grid and grid bag sizers follow one rule
// in the live sizer on the design surface, in the generated program and in
// the loaded resource: every child that holds a cell counts (a hidden one
// too; one that its platform guard leaves out does not, on that platform),
// and only the indices the toolkit would refuse are left out.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "model/identifiers.h"
#include "sizerdump.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// The growable rows and columns in a sizer's line of the tree dump, which
// the generated program prints too.
wxString Growables(const wxString& dump)
{
    const wxString line = dump.BeforeFirst(wxT('\n'));
    const int at = line.Find(wxT("growrows="));
    if (at == wxNOT_FOUND)
        return line;
    wxString growables = line.Mid(size_t(at));
    const int end = growables.Find(wxT(" empty="));
    return end == wxNOT_FOUND ? growables : growables.Left(size_t(end));
}

struct Child
{
    bool hidden;
    const char* platform;  // empty for any
    int column, row;       // grid bag cell
    int columnSpan, rowSpan;
};

struct Case
{
    const char* what;
    const char* kind;  // element class
    long rows, columns;
    std::vector<Child> children;
    const char* growableRows;
    const char* growableColumns;
    // What the program built for this platform (and the resource loaded on
    // it) has, and what the design surface has: it makes no item for a
    // hidden child, and shows every platform's children.
    const char* program;
    const char* live;
};

const Child kPlain = {false, "", 0, 0, 1, 1};
const Child kHidden = {true, "", 0, 0, 1, 1};
const Child kWindowsOnly = {false, "__WXMSW__", 0, 0, 1, 1};
const Child kGtkOnly = {false, "__WXGTK__", 0, 0, 1, 1};

const Case kCases[] = {
    {"a hidden child holds its row", "wbFlexGridSizerProxy", 0, 2, {kPlain, kPlain, kHidden}, "1", "",
     "growrows=1, growcols=", "growrows= growcols="},
    {"rows beyond the children and fixed columns beyond the table", "wbFlexGridSizerProxy", 0, 2, {kPlain, kPlain},
     "1", "0,2", "growrows= growcols=0,", "growrows= growcols=0,"},
    {"repeats and blanks", "wbFlexGridSizerProxy", 0, 2, {kPlain, kPlain, kPlain, kPlain}, "1,1, 5", "1,",
     "growrows=1, growcols=1,", "growrows=1, growcols=1,"},
    {"a row only another platform's child makes", "wbFlexGridSizerProxy", 0, 2, {kPlain, kPlain, kWindowsOnly}, "1",
     "", "growrows= growcols=", "growrows=1, growcols="},
    {"a row only this platform's child makes", "wbFlexGridSizerProxy", 0, 2, {kPlain, kPlain, kGtkOnly}, "1", "",
     "growrows=1, growcols=", "growrows=1, growcols="},
    {"fixed rows, counted columns", "wbFlexGridSizerProxy", 3, 0, {kPlain, kPlain, kPlain, kPlain}, "2,3", "1,2",
     "growrows=2, growcols=1,", "growrows=2, growcols=1,"},
    {"an empty table of no rows and no columns", "wbFlexGridSizerProxy", 0, 0, {}, "0", "0",
     "growrows=0, growcols=", "growrows=0, growcols="},
    {"no rows and no columns, a child of another platform", "wbFlexGridSizerProxy", 0, 0, {kWindowsOnly}, "0",
     "0", "growrows=0, growcols=", "growrows=0, growcols=0,"},
    {"grid bag: a hidden child holds its cells", "wbGridBagSizerProxy", 0, 0,
     {kPlain, {true, "", 1, 2, 2, 1}}, "2,3", "2,3", "growrows=2, growcols=2,", "growrows= growcols="},
    {"grid bag: cells of shown children", "wbGridBagSizerProxy", 0, 0, {kPlain, {false, "", 1, 1, 1, 1}}, "1", "1",
     "growrows=1, growcols=1,", "growrows=1, growcols=1,"},
    {"grid bag: a row only another platform's child makes", "wbGridBagSizerProxy", 0, 0,
     {kPlain, {false, "__WXMSW__", 0, 1, 1, 1}}, "1", "0", "growrows= growcols=0,", "growrows=1, growcols=0,"},
};

class GrowablesTest : public DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        AddTopLevel(MakeProject(), wxT("GrowDialog"));
        Root()->SetPropertyString(wxT("Id name"), wxT("ID_GROW"));
        m_sizer = AddElement(Root(), wxT("wbBoxSizerProxy"));
        for (const Case& c : kCases)
        {
            wbProxy* grid = AddElement(m_sizer, c.kind);
            ASSERT_NE(grid, nullptr) << c.what;
            if (grid->HasProperty(wxT("Rows")))
            {
                grid->SetPropertyLong(wxT("Rows"), c.rows);
                grid->SetPropertyLong(wxT("Columns"), c.columns);
            }
            grid->SetPropertyString(wxT("GrowableRows"), c.growableRows);
            grid->SetPropertyString(wxT("GrowableColumns"), c.growableColumns);
            for (const Child& child : c.children)
            {
                wbProxy* text = AddElement(grid, wxT("wbStaticTextProxy"));
                ASSERT_NE(text, nullptr);
                text->SetPropertyBool(wxT("Hidden"), child.hidden);
                if (*child.platform)
                    text->SetPropertyString(wxT("Platform"), child.platform);
                if (text->HasProperty(wxT("Grid x")))
                {
                    text->SetPropertyLong(wxT("Grid x"), child.column);
                    text->SetPropertyLong(wxT("Grid y"), child.row);
                    text->SetPropertyLong(wxT("Span x"), child.columnSpan);
                    text->SetPropertyLong(wxT("Span y"), child.rowSpan);
                }
            }
            m_grids.push_back(grid);
        }
    }

    // The dialog's creation code in a program that makes the dialog and
    // prints the growables of each sizer in the dialog's sizer, one a line;
    // the toolkit's assertions are printed too.
    std::vector<SourceFile> Program()
    {
        int counter = 1;
        Root()->AssignCodeVariableNames(counter, false, wxArrayString());
        wbControlIdentifierList identifiers(false, &wbGlobalIdentifiers());
        const wxString ids = CollectControlIdentifiers(identifiers, Root(), false, -1);
        wxString creation;
        for (wbProxy* child : Root()->GetChildren())
            creation += GenerateTreeCreationCode(child);
        m_code = creation;
        const std::string source =
            "#include <wx/wx.h>\n#include <wx/gbsizer.h>\n#include <cstdio>\n#include \"sizerdump.h\"\n" +
            std::string(ids.utf8_str()) +
            "static void Report(const wxString&, int, const wxString&, const wxString& cond, const wxString& msg)\n"
            "{ std::printf(\"ASSERT %s %s\\n\", (const char*)cond.utf8_str(), (const char*)msg.utf8_str()); }\n"
            "class Dialog : public wxDialog\n{\npublic:\n"
            "    static bool ShowToolTips() { return true; }\n"
            "    Dialog() : wxDialog(nullptr, wxID_ANY, \"grow\")\n    {\n"
            "        wxDialog* " +
            std::string(Root()->GetCodeVariable().utf8_str()) + " = this;\n" + std::string(creation.utf8_str()) +
            "        Layout();\n"
            "    }\n};\n"
            "int main(int argc, char** argv)\n{\n"
            "    wxApp::SetInstance(new wxApp);\n"
            "    if (!wxEntryStart(argc, argv)) return 2;\n"
            "    wxSetAssertHandler(Report);\n"
            "    Dialog* dialog = new Dialog;\n"
            "    for (wxSizerItem* item : dialog->GetSizer()->GetChildren())\n"
            "        std::printf(\"%s\\n\", (const char*)DumpSizerTree(item->GetSizer()).BeforeFirst('\\n').utf8_str());\n"
            "    dialog->Destroy();\n"
            "    wxEntryCleanup();\n"
            "    return 0;\n}\n";
        return {{"main.cpp", source},
                {"sizerdump.h", ReadBytes(SourceDir() + wxT("/tests/elements/window/sizerdump.h"))}};
    }

    wbProxy* m_sizer = nullptr;
    std::vector<wbProxy*> m_grids;
    wxString m_code;
};
}  // namespace

TEST_F(GrowablesTest, LiveSizerProgramAndResourceKeepOneRule)
{
    ASSERT_EQ(m_grids.size(), WXSIZEOF(kCases));

    // The generated program, built here, makes the sizers without an
    // assertion and with the growables of the rule.
    const CompileRunResult run = CompileAndRun(Program());
    ASSERT_TRUE(run.Compiled()) << run.compile.output << "\n" << m_code;
    EXPECT_EQ(run.run.exitCode, 0) << run.run.output;
    const wxArrayString programLines = wxSplit(wxString::FromUTF8(run.run.output.c_str()), wxT('\n'), 0);
    ASSERT_GE(programLines.size(), WXSIZEOF(kCases)) << run.run.output << "\n" << m_code;

    // The resource, loaded here.
    ScriptedAnswerer answers({}, wxOK);
    wbXRCExporter exporter;
    wxString text;
    ASSERT_TRUE(exporter.ExportToString(m_top, wxT("UTF-8"), text));
    const wxString path = m_dir.File(wxT("grow.xrc"));
    WriteBytes(path, std::string(text.utf8_str()));
    LogCapture log;
    wxXmlResource resource(0);
    resource.InitAllHandlers();
    auto* loaded = new wxDialog;
    ASSERT_TRUE(resource.Load(path) && resource.LoadDialog(loaded, nullptr, wxT("ID_GROW"))) << log.Dump();
    loaded->Layout();
    EXPECT_TRUE(log.Messages(wxLOG_Error).empty()) << log.Dump() << "\n" << text;
    ASSERT_EQ(loaded->GetSizer()->GetItemCount(), WXSIZEOF(kCases));

    // The design surface: laying out the live sizers asserts on any index
    // its table lacks.
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    for (size_t i = 0; i < WXSIZEOF(kCases); ++i)
    {
        const Case& c = kCases[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Growables(programLines[i]), wxString(c.program)) << run.run.output;
        EXPECT_EQ(Growables(DumpSizerTree(loaded->GetSizer()->GetItem(i)->GetSizer())), wxString(c.program)) << text;
        wxSizer* live = m_grids[i]->GetLiveSizer();
        ASSERT_NE(live, nullptr);
        live->Layout();
        EXPECT_EQ(Growables(DumpSizerTree(live)), wxString(c.live));
    }
    loaded->Destroy();
}

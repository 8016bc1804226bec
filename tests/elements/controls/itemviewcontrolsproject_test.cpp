// A dialog with a tree, a list in report view and a list in list view:
// edited through the undoable property command, saved and opened again,
// written as a resource that xmllint and the toolkit's loader accept, and
// generated into files with a handler for every event the elements offer,
// which the toolkit compiles and runs for two targets.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include <string>

#include "codegen/xrcexporter.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "support/designfixture.h"
#include "support/testsupport.h"
#include "support/twowaysupport.h"

#include "controlprojects.h"

using namespace fwtest;

namespace
{
// The three elements with their identifiers, in the sizer's order.
const std::vector<ControlKind> kItemViewKinds = {
    {"wbTreeCtrlProxy", "ID_TREE", 10301},
    {"wbListCtrlProxy", "ID_LIST", 10302},
    {"wbListCtrlProxy", "ID_NAMES", 10303},
};

// What the property command sets, by identifier name: a tree with buttons,
// a hidden root and multiple selection; a list in report view with single
// selection and no columns; a list in list view.
struct ItemViewEdit
{
    const char* element;
    const char* name;
};
const ItemViewEdit kItemViewEdits[] = {
    {"ID_TREE", "wxTR_HAS_BUTTONS "},
    {"ID_TREE", "wxTR_HIDE_ROOT"},
    {"ID_TREE", "wxTR_MULTIPLE"},
    {"ID_LIST", "wxLC_SINGLE_SEL"},
    {"ID_NAMES", "wxLC_LIST "},
};
// The partners the edits clear.
const ItemViewEdit kItemViewCleared[] = {
    {"ID_TREE", "wxTR_SINGLE"},
    {"ID_NAMES", "wxLC_REPORT"},
};

// The report both sides print of each control, found by `find`. The tree
// is given a root and two items, both selected: a single-selection tree
// would keep one.
const char* const kItemViewReport = R"(
static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    std::printf("%s classes", side);
    for (wxWindow* child : top->GetChildren())
        std::printf(" %s", (const char*) wxString(child->GetClassInfo()->GetClassName()).utf8_str());
    std::printf("\n");
    if (wxTreeCtrl* tree = wxDynamicCast(find(top, "ID_TREE", 10301), wxTreeCtrl))
    {
        wxTreeItemId root = tree->AddRoot("root");
        tree->SelectItem(tree->AppendItem(root, "one"));
        tree->SelectItem(tree->AppendItem(root, "two"));
        wxArrayTreeItemIds selected;
        std::printf("%s tree buttons=%d hidden root=%d selected=%u\n", side, tree->HasFlag(wxTR_HAS_BUTTONS) ? 1 : 0,
                    tree->HasFlag(wxTR_HIDE_ROOT) ? 1 : 0, unsigned(tree->GetSelections(selected)));
    }
    if (wxListCtrl* list = wxDynamicCast(find(top, "ID_LIST", 10302), wxListCtrl))
        std::printf("%s list report=%d single=%d columns=%d\n", side, list->InReportView() ? 1 : 0,
                    list->HasFlag(wxLC_SINGLE_SEL) ? 1 : 0, list->GetColumnCount());
    if (wxListCtrl* names = wxDynamicCast(find(top, "ID_NAMES", 10303), wxListCtrl))
        std::printf("%s names list=%d report=%d\n", side, names->HasFlag(wxLC_LIST) ? 1 : 0,
                    names->InReportView() ? 1 : 0);
}
)";

std::vector<std::string> ExpectedItemViewReport(const std::string& side)
{
    return {side + " classes wxTreeCtrl wxListCtrl wxListCtrl\n", side + " tree buttons=1 hidden root=1 selected=2\n",
            side + " list report=1 single=1 columns=0\n", side + " names list=1 report=0\n"};
}

const char* const kItemViewHeaders = "#include <wx/wx.h>\n#include <wx/treectrl.h>\n#include <wx/listctrl.h>\n";

class ItemViewControlsProjectTest : public ControlProjectTest
{
protected:
    wbProxy* MakeDesign(pmProject* project)
    {
        return MakeControlDesign(project, wxT("ItemViewsDialog"), wxT("ID_ITEMVIEWS"), 10300, kItemViewKinds);
    }

    void ExpectEdited()
    {
        for (const ItemViewEdit& e : kItemViewEdits)
            EXPECT_TRUE(Find(e.element)->GetPropertyBool(e.name)) << e.element << " " << e.name;
        for (const ItemViewEdit& e : kItemViewCleared)
            EXPECT_FALSE(Find(e.element)->GetPropertyBool(e.name)) << e.element << " " << e.name;
    }
};
}  // namespace

TEST_F(ItemViewControlsProjectTest, EditedSavedReopenedLoadedFromTheResourceAndRun)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    wbProxy* dialog = MakeDesign(project);
    ASSERT_TRUE(dialog->CreateLiveWindows(true));
    wxCommandProcessor* history = m_top->GetOrCreateHistory();
    ASSERT_NE(history, nullptr);
    for (const ItemViewEdit& e : kItemViewEdits)
    {
        const size_t steps = history->GetCommands().GetCount();
        wxWeakRef<wxWindow> before(Find(e.element)->GetLiveWindow());
        ASSERT_TRUE(before);
        EXPECT_EQ(Change(Find(e.element), e.name, wxVariant(true)), 0) << e.element << " " << e.name;
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1) << e.name;
        EXPECT_FALSE(before) << e.name << " makes a new control";
    }
    ExpectEdited();
    // Refused: a negative stretch factor on each, the list's last view
    // mode taken away; none leaves a step.
    const size_t steps = history->GetCommands().GetCount();
    ExpectStretchFactorRefused(kItemViewKinds);
    EXPECT_EQ(Change(Find(wxT("ID_NAMES")), wxT("wxLC_LIST "), wxVariant(false)), 2);
    EXPECT_EQ(history->GetCommands().GetCount(), steps);

    // The surface shows the edits.
    wxWindow* tree = Find(wxT("ID_TREE"))->GetLiveWindow();
    ASSERT_NE(wxDynamicCast(tree, wxTreeCtrl), nullptr);
    EXPECT_TRUE(tree->HasFlag(wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_MULTIPLE));
    auto* names = wxDynamicCast(Find(wxT("ID_NAMES"))->GetLiveWindow(), wxListCtrl);
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->HasFlag(wxLC_LIST));
    EXPECT_FALSE(names->InReportView());

    // Undo takes the list view back with its partner; redo sets it again.
    ASSERT_TRUE(history->Undo());
    EXPECT_TRUE(Find(wxT("ID_NAMES"))->GetPropertyBool(wxT("wxLC_REPORT")));
    EXPECT_FALSE(Find(wxT("ID_NAMES"))->GetPropertyBool(wxT("wxLC_LIST ")));
    ASSERT_TRUE(history->Redo());
    ExpectEdited();

    // The file names the two flags with their blank.
    const std::string bytes = SaveBytes(project);
    EXPECT_NE(bytes.find("<bool name=\"proxy-wxTR_HAS_BUTTONS \">1</bool>"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<bool name=\"proxy-wxLC_LIST \">1</bool>"), std::string::npos);
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    ExpectEdited();
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    EXPECT_TRUE(Find(wxT("ID_TREE"))->GetLiveWindow()->HasFlag(wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_MULTIPLE));
    EXPECT_TRUE(Find(wxT("ID_NAMES"))->GetLiveWindow()->HasFlag(wxLC_LIST));
    Root()->DestroyLiveWindows();

    // The resource, checked by xmllint and loaded by the toolkit without a
    // word logged.
    const wxString text = ExportResource();
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.Find(wxT("<style>wxTR_HAS_BUTTONS |wxTR_HIDE_ROOT|wxTR_MULTIPLE</style>")), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find(wxT("<style>wxLC_LIST </style>")), wxNOT_FOUND) << text;
    const wxString path = m_dir.File(wxT("itemviews.xrc"));
    ExpectResourceLoads(text, path, wxT("ID_ITEMVIEWS"), wxT("wxTreeCtrl wxListCtrl wxListCtrl "));

    // The code and the resource, built by one program.
    const std::vector<std::string> lines = BothSides(ExpectedItemViewReport);
    ExpectCodeAndResourceReport(kItemViewHeaders, kItemViewReport, wxT("ID_ITEMVIEWS"), path, lines);
}

namespace
{
// The design's files as saving its document writes them, for a target,
// with a handler for every event entry of the three elements.
class ItemViewControlsFilesTest : public ControlFilesTest
{
protected:
    void SetUp() override
    {
        ControlFilesTest::SetUp();
        MakeDesign(wxT("ItemViewsDialog"), wxT("ID_ITEMVIEWS"), kItemViewKinds);
        // The edits and their cleared partners, as the property editor
        // leaves them.
        for (const ItemViewEdit& e : kItemViewEdits)
            Element(e.element)->SetPropertyBool(e.name, true);
        for (const ItemViewEdit& e : kItemViewCleared)
            Element(e.element)->SetPropertyBool(e.name, false);
        AddEveryHandler();
    }
};

// One event to each control, which its handler prints; the list in list
// view gets a column click.
const char* const kItemViewEvents = R"(
        events.push_back(new wxTreeEvent(wxEVT_TREE_SEL_CHANGED, ID_TREE));
        events.push_back(new wxListEvent(wxEVT_LIST_ITEM_SELECTED, ID_LIST));
        events.push_back(new wxListEvent(wxEVT_LIST_COL_CLICK, ID_NAMES));
)";
}  // namespace

TEST_F(ItemViewControlsFilesTest, SavedFilesWithEveryHandlerCompileAndRunForEachTarget)
{
    for (const wxChar* target : {wxT("3.2.0"), wxT("<Any>")})
    {
        std::string header, source;
        ASSERT_TRUE(SaveFor(target, header, source)) << target;
        ExpectIncludedOnce(header, source, {"wx/treectrl.h", "wx/listctrl.h", "wx/imaglist.h"});
        EXPECT_NE(source.find("wxTR_HAS_BUTTONS |wxTR_HIDE_ROOT|wxTR_MULTIPLE );"), std::string::npos) << source;
        EXPECT_NE(source.find("wxLC_LIST  );"), std::string::npos) << source;
        EXPECT_NE(source.find("EVT_TREE_SEL_CHANGED( ID_TREE, ItemViewsDialog::OnKind0Entry0 )"), std::string::npos)
            << source;
        EXPECT_NE(source.find("EVT_LIST_COL_CLICK( ID_NAMES, ItemViewsDialog::OnKind2Entry14 )"), std::string::npos)
            << source;
        CompileRunResult result = RunWithEvents(header, source, kItemViewHeaders, kItemViewReport, kItemViewEvents);
        std::vector<std::string> lines = ExpectedItemViewReport("code");
        for (const char* ran : {"ran OnKind0Entry0\n", "ran OnKind1Entry0\n", "ran OnKind2Entry14\n"})
            lines.push_back(ran);
        ExpectProgramPrinted(result, lines, std::string(wxString(target).utf8_str()) + "\n" + header + source);
    }
}

// A project file written by hand holding the three controls with the styles
// above: the class built from its generated code and the dialog loaded from
// its resource are the same windows.
TEST(ItemViewControlsTwoWayTest, CodeAndResourceBuildTheSameWindows)
{
    const TwoWayDesign design = ControlFixtureDesign("itemviews", "ItemViewsDialog", "ID_ITEMVIEWSDIALOG");
    const TwoWayResult result = CompareCodeAndResource(design);
    ASSERT_EQ("", result.failure);
    std::string differences;
    for (const TwoWayDifference& difference : result.differences)
        differences += Describe(difference) + "\n";
    EXPECT_EQ("", differences) << "C++:\n" << result.codeDump << "XRC:\n" << result.resourceDump;
    // Both trees hold the three views with their styles.
    for (const char* path : {"(top)/ID_TREE", "(top)/ID_LIST", "(top)/ID_NAMES"})
        EXPECT_NE(result.codeDump.find(path), std::string::npos) << path << result.codeDump;
}

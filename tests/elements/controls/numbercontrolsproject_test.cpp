// A dialog with a spin control, a spin button, a slider, a gauge and a
// scroll bar: edited through the undoable property command, saved and
// opened again, written as a resource that xmllint and the toolkit's loader
// accept, and generated into files with a handler for every event the
// elements offer, which the toolkit compiles and runs for two targets.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/gauge.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>

#include <string>

#include "codegen/xrcexporter.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/property.h"
#include "support/designfixture.h"
#include "support/testsupport.h"
#include "support/twowaysupport.h"

#include "controlprojects.h"

using namespace fwtest;

namespace
{
// The five elements with their identifiers, in the sizer's order.
const std::vector<ControlKind> kNumberKinds = {
    {"wbSpinCtrlProxy", "ID_SPIN", 10201},
    {"wbSpinButtonProxy", "ID_ARROWS", 10202},
    {"wbSliderProxy", "ID_SLIDER", 10203},
    {"wbGaugeProxy", "ID_GAUGE", 10204},
    {"wbScrollBarProxy", "ID_BAR", 10205},
};

// What the property command sets, by identifier name.
struct NumberEdit
{
    const char* element;
    const char* name;
    wxVariant value;
};

// The values every program reports: spin control 10..20 at 15, spin
// button 0..5 at 3, vertical slider 5..50 at 20, gauge of range 50 at 7,
// vertical scroll bar at 3 with thumb 5, range 40 and page 5.
const NumberEdit kNumberEdits[] = {
    {"ID_SPIN", "Maximum value", wxVariant(20L)},
    {"ID_SPIN", "Minimum value", wxVariant(10L)},
    {"ID_SPIN", "Initial value", wxVariant(15L)},
    {"ID_ARROWS", "Maximum value", wxVariant(5L)},
    {"ID_ARROWS", "Initial value", wxVariant(3L)},
    {"ID_SLIDER", "Minimum value", wxVariant(5L)},
    {"ID_SLIDER", "Maximum value", wxVariant(50L)},
    {"ID_SLIDER", "Initial value", wxVariant(20L)},
    {"ID_SLIDER", "wxSL_VERTICAL", wxVariant(true)},
    {"ID_GAUGE", "Range", wxVariant(50L)},
    {"ID_GAUGE", "Initial value", wxVariant(7L)},
    {"ID_BAR", "Range", wxVariant(40L)},
    {"ID_BAR", "Thumb size", wxVariant(5L)},
    {"ID_BAR", "Initial value", wxVariant(3L)},
    {"ID_BAR", "Page size", wxVariant(5L)},
    {"ID_BAR", "wxSB_VERTICAL", wxVariant(true)},
};

// The report both sides print of each control, found by `find`.
const char* const kNumberReport = R"(
static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    std::printf("%s classes", side);
    for (wxWindow* child : top->GetChildren())
        std::printf(" %s", (const char*) wxString(child->GetClassInfo()->GetClassName()).utf8_str());
    std::printf("\n");
    if (wxSpinCtrl* spin = wxDynamicCast(find(top, "ID_SPIN", 10201), wxSpinCtrl))
        std::printf("%s spin %d..%d at %d\n", side, spin->GetMin(), spin->GetMax(), spin->GetValue());
    if (wxSpinButton* arrows = wxDynamicCast(find(top, "ID_ARROWS", 10202), wxSpinButton))
        std::printf("%s arrows %d..%d at %d\n", side, arrows->GetMin(), arrows->GetMax(), arrows->GetValue());
    if (wxSlider* slider = wxDynamicCast(find(top, "ID_SLIDER", 10203), wxSlider))
        std::printf("%s slider %d..%d at %d vertical=%d\n", side, slider->GetMin(), slider->GetMax(),
                    slider->GetValue(), slider->HasFlag(wxSL_VERTICAL) ? 1 : 0);
    if (wxGauge* gauge = wxDynamicCast(find(top, "ID_GAUGE", 10204), wxGauge))
        std::printf("%s gauge %d at %d\n", side, gauge->GetRange(), gauge->GetValue());
    if (wxScrollBar* bar = wxDynamicCast(find(top, "ID_BAR", 10205), wxScrollBar))
        std::printf("%s bar at %d thumb %d range %d page %d vertical=%d\n", side, bar->GetThumbPosition(),
                    bar->GetThumbSize(), bar->GetRange(), bar->GetPageSize(), bar->IsVertical() ? 1 : 0);
}
)";

std::vector<std::string> ExpectedNumberReport(const std::string& side)
{
    // The 3.2 loader gives a spin button no value: it starts at 1 whatever
    // the resource's "value" says (tried with the tag before and after the
    // range, and without a range).
    const std::string arrowsValue = side == "resource" ? "1" : "3";
    return {side + " classes wxSpinCtrl wxSpinButton wxSlider wxGauge wxScrollBar\n",
            side + " spin 10..20 at 15\n",
            side + " arrows 0..5 at " + arrowsValue + "\n",
            side + " slider 5..50 at 20 vertical=1\n",
            side + " gauge 50 at 7\n",
            side + " bar at 3 thumb 5 range 40 page 5 vertical=1\n"};
}

class NumberControlsProjectTest : public ControlProjectTest
{
protected:

    wbProxy* MakeDesign(pmProject* project)
    {
        return MakeControlDesign(project, wxT("NumbersDialog"), wxT("ID_NUMBERS"), 10200, kNumberKinds);
    }
};
}  // namespace

TEST_F(NumberControlsProjectTest, EditedSavedReopenedLoadedFromTheResourceAndRun)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    wbProxy* dialog = MakeDesign(project);
    ASSERT_TRUE(dialog->CreateLiveWindows(true));
    wxCommandProcessor* history = m_top->GetOrCreateHistory();
    ASSERT_NE(history, nullptr);
    for (const NumberEdit& e : kNumberEdits)
    {
        const size_t steps = history->GetCommands().GetCount();
        EXPECT_EQ(Change(Find(e.element), e.name, e.value), 0) << e.element << " " << e.name;
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1) << e.name;
    }
    // Refused: a negative stretch factor on each, an inverted range, a
    // negative gauge range; none leaves a step.
    const size_t steps = history->GetCommands().GetCount();
    ExpectStretchFactorRefused(kNumberKinds);
    EXPECT_EQ(Change(Find(wxT("ID_SLIDER")), wxT("Minimum value"), wxVariant(60L)), 2);
    EXPECT_EQ(Change(Find(wxT("ID_GAUGE")), wxT("Range"), wxVariant(-1L)), 2);
    EXPECT_EQ(history->GetCommands().GetCount(), steps);

    // The surface shows the edits.
    auto* spin = wxDynamicCast(Find(wxT("ID_SPIN"))->GetLiveWindow(), wxSpinCtrl);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetValue(), 15);
    auto* slider = wxDynamicCast(Find(wxT("ID_SLIDER"))->GetLiveWindow(), wxSlider);
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->HasFlag(wxSL_VERTICAL));
    EXPECT_EQ(slider->GetValue(), 20);
    auto* bar = wxDynamicCast(Find(wxT("ID_BAR"))->GetLiveWindow(), wxScrollBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPageSize(), 5);
    EXPECT_TRUE(bar->IsVertical());

    // Undo takes the slider's orientation back with its partner; redo sets
    // it again.
    const size_t sliderEdit = 8;
    for (size_t i = sizeof(kNumberEdits) / sizeof(kNumberEdits[0]); i > sliderEdit; --i)
        ASSERT_TRUE(history->Undo());
    EXPECT_TRUE(Find(wxT("ID_SLIDER"))->GetPropertyBool(wxT("wxSL_HORIZONTAL")));
    EXPECT_FALSE(Find(wxT("ID_SLIDER"))->GetPropertyBool(wxT("wxSL_VERTICAL")));
    while (history->CanRedo())
        ASSERT_TRUE(history->Redo());
    EXPECT_FALSE(Find(wxT("ID_SLIDER"))->GetPropertyBool(wxT("wxSL_HORIZONTAL")));

    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    for (const NumberEdit& e : kNumberEdits)
        EXPECT_EQ(Find(e.element)->GetPropertyString(e.name), VariantToString(e.value)) << e.element << e.name;
    EXPECT_FALSE(Find(wxT("ID_SLIDER"))->GetPropertyBool(wxT("wxSL_HORIZONTAL")));
    EXPECT_FALSE(Find(wxT("ID_BAR"))->GetPropertyBool(wxT("wxSB_HORIZONTAL")));
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    EXPECT_TRUE(Find(wxT("ID_SLIDER"))->GetLiveWindow()->HasFlag(wxSL_VERTICAL));
    Root()->DestroyLiveWindows();

    // The resource, checked by xmllint and loaded by the toolkit without a
    // word logged.
    const wxString text = ExportResource();
    ASSERT_FALSE(text.empty());
    const wxString path = m_dir.File(wxT("numbers.xrc"));
    ExpectResourceLoads(text, path, wxT("ID_NUMBERS"), wxT("wxSpinCtrl wxSpinButton wxSlider wxGauge wxScrollBar "));

    // The code and the resource, built by one program.
    const std::vector<std::string> lines = BothSides(ExpectedNumberReport);
    ExpectCodeAndResourceReport("#include <wx/wx.h>\n#include <wx/spinctrl.h>\n#include <wx/spinbutt.h>\n", kNumberReport,
                                wxT("ID_NUMBERS"), path, lines);
}

namespace
{
// The design's files as saving its document writes them, for a target,
// with a handler for every event entry of the five elements.
class NumberControlsFilesTest : public ControlFilesTest
{
protected:
    void SetUp() override
    {
        ControlFilesTest::SetUp();
        MakeDesign(wxT("NumbersDialog"), wxT("ID_NUMBERS"), kNumberKinds);
        for (const NumberEdit& e : kNumberEdits)
            Element(e.element)->GetProperties().FindProperty(e.name)->SetValue(e.value);
        // The orientation partners, as the property editor clears them.
        m_elements[2]->SetPropertyBool(wxT("wxSL_HORIZONTAL"), false);
        m_elements[4]->SetPropertyBool(wxT("wxSB_HORIZONTAL"), false);
        AddEveryHandler();
    }
};

// One event to each control, which its handler prints.
const char* const kNumberEvents = R"(
        events.push_back(new wxSpinEvent(wxEVT_SPINCTRL, ID_SPIN));
        events.push_back(new wxSpinEvent(wxEVT_SPIN, ID_ARROWS));
        events.push_back(new wxCommandEvent(wxEVT_SLIDER, ID_SLIDER));
        events.push_back(new wxUpdateUIEvent(ID_GAUGE));
        events.push_back(new wxCommandEvent(wxEVT_SCROLLBAR, ID_BAR));
)";
}  // namespace

TEST_F(NumberControlsFilesTest, SavedFilesWithEveryHandlerCompileAndRunForEachTarget)
{
    for (const wxChar* target : {wxT("3.2.0"), wxT("<Any>")})
    {
        std::string header, source;
        ASSERT_TRUE(SaveFor(target, header, source)) << target;
        ExpectIncludedOnce(header, source, {"wx/spinctrl.h", "wx/spinbutt.h", "wx/scrolbar.h"});
        EXPECT_NE(source.find("EVT_SPIN( ID_ARROWS, NumbersDialog::OnKind1Entry0 )"), std::string::npos) << source;
        CompileRunResult result = RunWithEvents(
            header, source, "#include <wx/wx.h>\n#include <wx/spinctrl.h>\n#include <wx/spinbutt.h>\n", kNumberReport, kNumberEvents);
        std::vector<std::string> lines = ExpectedNumberReport("code");
        for (const char* ran : {"ran OnKind0Entry0\n", "ran OnKind1Entry0\n", "ran OnKind2Entry0\n",
                                "ran OnKind3Entry0\n", "ran OnKind4Entry0\n"})
            lines.push_back(ran);
        ExpectProgramPrinted(result, lines, std::string(wxString(target).utf8_str()) + "\n" + header + source);
    }
}

// A project file written by hand holding the five controls with the values
// above: the class built from its generated code and the dialog loaded from
// its resource are the same windows.
TEST(NumberControlsTwoWayTest, CodeAndResourceBuildTheSameWindows)
{
    const TwoWayDesign design = ControlFixtureDesign("numbers", "NumbersDialog", "ID_NUMBERSDIALOG");
    const TwoWayResult result = CompareCodeAndResource(design);
    ASSERT_EQ("", result.failure);
    // The one thing the 3.2 loader cannot build: the spin button's value.
    std::string unexplained;
    for (const TwoWayDifference& difference : result.differences)
        if (!(difference.path == "(top)/ID_ARROWS" && difference.key == "range" &&
              difference.code == "0..5 value=3" && difference.resource == "0..5 value=1"))
            unexplained += Describe(difference) + "\n";
    EXPECT_EQ("", unexplained) << "C++:\n" << result.codeDump << "XRC:\n" << result.resourceDump;
    EXPECT_EQ(result.differences.size(), 1u) << "the spin button's value no longer differs";
}

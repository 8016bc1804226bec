// A dialog with a single-line text field, a multi-line one with a length
// limit and a folder tree: edited through the undoable property command,
// saved and opened again, written as a resource that xmllint and the
// toolkit's loader accept, and generated into files with a handler for
// every event the elements offer, which the toolkit compiles and runs for
// two targets without an assertion.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/dialog.h>
#include <wx/dirctrl.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <string>

#include "base/text/markup.h"
#include "codegen/generationstate.h"
#include "codegen/xrcexporter.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "model/property.h"
#include "controlprojects.h"
#include "support/designfixture.h"
#include "support/designservices.h"
#include "support/dialogprogram.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/twowaysupport.h"

using namespace fwtest;

namespace
{
// The three elements with their identifiers, in the sizer's order.
const std::vector<ControlKind> kTextKinds = {
    {"wbTextCtrlProxy", "ID_TEXT", 10301},
    {"wbTextCtrlProxy", "ID_NOTES", 10302},
    {"wbDirCtrlProxy", "ID_FOLDERS", 10303},
};

// What the property command sets, by identifier name.
struct TextEdit
{
    const char* element;
    const char* name;
    wxVariant value;
};

// The values every program reports: a read-only single-line "Hello" limited
// to 20, centred (the right alignment set first is cleared by it); a
// multi-line field limited to 30, which GTK must not be given; a folder tree
// of folders only at the root, with its filter list on the second entry.
const TextEdit kTextEdits[] = {
    {"ID_TEXT", "Initial value", wxVariant(wxT("Hello"))},
    {"ID_TEXT", "wxTE_MULTILINE", wxVariant(false)},
    {"ID_TEXT", "wxTE_READONLY", wxVariant(true)},
    {"ID_TEXT", "Max length", wxVariant(20L)},
    {"ID_TEXT", "wxTE_RIGHT", wxVariant(true)},
    {"ID_TEXT", "wxTE_CENTRE", wxVariant(true)},
    {"ID_NOTES", "Initial value", wxVariant(wxT("Notes"))},
    {"ID_NOTES", "Max length", wxVariant(30L)},
    {"ID_FOLDERS", "Default folder", wxVariant(wxT("/"))},
    {"ID_FOLDERS", "Filter", wxVariant(wxT("Text (*.txt)|*.txt|All (*)|*"))},
    {"ID_FOLDERS", "Default filter", wxVariant(1L)},
    {"ID_FOLDERS", "wxDIRCTRL_SHOW_FILTERS", wxVariant(true)},
    {"ID_FOLDERS", "wxDIRCTRL_DIR_ONLY", wxVariant(true)},
};
const size_t kCentreEdit = 5;

// The report both sides print of each control, found by `find`.
const char* const kTextReport = R"(
static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    std::printf("%s classes", side);
    for (wxWindow* child : top->GetChildren())
        std::printf(" %s", (const char*) wxString(child->GetClassInfo()->GetClassName()).utf8_str());
    std::printf("\n");
    if (wxTextCtrl* text = wxDynamicCast(find(top, "ID_TEXT", 10301), wxTextCtrl))
        std::printf("%s text '%s' multiline=%d editable=%d centred=%d\n", side,
                    (const char*) text->GetValue().utf8_str(), text->IsMultiLine() ? 1 : 0,
                    text->IsEditable() ? 1 : 0, text->HasFlag(wxTE_CENTRE) ? 1 : 0);
    if (wxTextCtrl* notes = wxDynamicCast(find(top, "ID_NOTES", 10302), wxTextCtrl))
        std::printf("%s notes '%s' multiline=%d\n", side, (const char*) notes->GetValue().utf8_str(),
                    notes->IsMultiLine() ? 1 : 0);
    if (wxGenericDirCtrl* folders = wxDynamicCast(find(top, "ID_FOLDERS", 10303), wxGenericDirCtrl))
        std::printf("%s folders '%s' '%s' index %d list %d dirs-only=%d\n", side,
                    (const char*) folders->GetDefaultPath().utf8_str(),
                    (const char*) folders->GetFilter().utf8_str(), folders->GetFilterIndex(),
                    folders->GetFilterListCtrl() ? folders->GetFilterListCtrl()->GetSelection() : -1,
                    folders->HasFlag(wxDIRCTRL_DIR_ONLY) ? 1 : 0);
}
)";

std::vector<std::string> ExpectedTextReport(const std::string& side)
{
    return {side + " classes wxTextCtrl wxTextCtrl wxGenericDirCtrl\n",
            side + " text 'Hello' multiline=0 editable=0 centred=1\n", side + " notes 'Notes' multiline=1\n",
            side + " folders '/' 'Text (*.txt)|*.txt|All (*)|*' index 1 list 1 dirs-only=1\n"};
}

const char* const kTextIncludes = "#include <wx/wx.h>\n#include <wx/dirctrl.h>\n#include <cstdio>\n";

class TextControlsProjectTest : public ControlProjectTest
{
protected:
    wbProxy* MakeDesign(pmProject* project)
    {
        return MakeControlDesign(project, wxT("TextsDialog"), wxT("ID_TEXTS"), 10300, kTextKinds);
    }
};
}  // namespace

TEST_F(TextControlsProjectTest, EditedSavedReopenedLoadedFromTheResourceAndRun)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    wbProxy* dialog = MakeDesign(project);
    ASSERT_TRUE(dialog->CreateLiveWindows(true));
    wxCommandProcessor* history = m_top->GetOrCreateHistory();
    ASSERT_NE(history, nullptr);
    for (const TextEdit& e : kTextEdits)
    {
        const size_t steps = history->GetCommands().GetCount();
        // A new length limit waits for the next control: the change goes on.
        EXPECT_NE(Change(Find(e.element), e.name, e.value), 2) << e.element << " " << e.name;
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1) << e.name;
    }
    // Refused: a negative stretch factor on each; none leaves a step.
    const size_t steps = history->GetCommands().GetCount();
    ExpectStretchFactorRefused(kTextKinds);
    EXPECT_EQ(history->GetCommands().GetCount(), steps);

    // The surface shows the edits.
    auto* text = wxDynamicCast(Find(wxT("ID_TEXT"))->GetLiveWindow(), wxTextCtrl);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue(), wxT("Hello"));
    EXPECT_FALSE(text->IsMultiLine());
    EXPECT_TRUE(text->HasFlag(wxTE_CENTRE));
    auto* folders = wxDynamicCast(Find(wxT("ID_FOLDERS"))->GetLiveWindow(), wxGenericDirCtrl);
    ASSERT_NE(folders, nullptr);
    EXPECT_EQ(folders->GetFilterIndex(), 1);
    EXPECT_TRUE(folders->HasFlag(wxDIRCTRL_DIR_ONLY | wxDIRCTRL_SHOW_FILTERS));

    // Undo takes the centring back with the right alignment it cleared;
    // redo sets it again.
    for (size_t i = sizeof(kTextEdits) / sizeof(kTextEdits[0]); i > kCentreEdit; --i)
        ASSERT_TRUE(history->Undo());
    EXPECT_TRUE(Find(wxT("ID_TEXT"))->GetPropertyBool(wxT("wxTE_RIGHT")));
    EXPECT_FALSE(Find(wxT("ID_TEXT"))->GetPropertyBool(wxT("wxTE_CENTRE")));
    while (history->CanRedo())
        ASSERT_TRUE(history->Redo());
    EXPECT_FALSE(Find(wxT("ID_TEXT"))->GetPropertyBool(wxT("wxTE_RIGHT")));

    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    for (const TextEdit& e : kTextEdits)
        if (&e != &kTextEdits[kCentreEdit - 1])
        {
            EXPECT_EQ(Find(e.element)->GetPropertyString(e.name), VariantToString(e.value)) << e.element << e.name;
        }
    EXPECT_FALSE(Find(wxT("ID_TEXT"))->GetPropertyBool(wxT("wxTE_RIGHT")));
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    EXPECT_TRUE(Find(wxT("ID_TEXT"))->GetLiveWindow()->HasFlag(wxTE_CENTRE));
    Root()->DestroyLiveWindows();

    // The resource, checked by xmllint and loaded by the toolkit without a
    // word logged.
    const wxString resourceText = ExportResource();
    ASSERT_FALSE(resourceText.empty());
    EXPECT_TRUE(resourceText.Contains(wxT("<maxlength>20</maxlength>"))) << resourceText;
    EXPECT_TRUE(resourceText.Contains(wxT("<maxlength platform=\"win|mac\">30</maxlength>"))) << resourceText;
    const wxString path = m_dir.File(wxT("texts.xrc"));
    ExpectResourceLoads(resourceText, path, wxT("ID_TEXTS"), wxT("wxTextCtrl wxTextCtrl wxGenericDirCtrl "));

    // The code and the resource, built by one program.
    const std::vector<std::string> lines = BothSides(ExpectedTextReport);
    ExpectCodeAndResourceReport(kTextIncludes, kTextReport, wxT("ID_TEXTS"), path, lines);
}

namespace
{
// The design's files as saving its document writes them, for a target,
// with a handler for every event entry of the three elements.
class TextControlsFilesTest : public ControlFilesTest
{
protected:
    void SetUp() override
    {
        ControlFilesTest::SetUp();
        MakeDesign(wxT("TextsDialog"), wxT("ID_TEXTS"), kTextKinds);
        for (const TextEdit& e : kTextEdits)
            Element(e.element)->GetProperties().FindProperty(e.name)->SetValue(e.value);
        // The alignment partner, as the property command clears it.
        Element(wxT("ID_TEXT"))->SetPropertyBool(wxT("wxTE_RIGHT"), false);
        AddEveryHandler();
    }
};

// One event to each: the folder tree's comes from its inner tree, as the
// user's click would.
const char* const kTextEvents = R"(
        events.push_back(new wxCommandEvent(wxEVT_TEXT, ID_TEXT));
        if (wxGenericDirCtrl* folders = wxDynamicCast(dialog->FindWindow(ID_FOLDERS), wxGenericDirCtrl))
            events.push_back(new wxTreeEvent(wxEVT_TREE_SEL_CHANGED, folders->GetTreeCtrl(),
                                             folders->GetTreeCtrl()->GetRootItem()));
)";
}  // namespace

TEST_F(TextControlsFilesTest, SavedFilesWithEveryHandlerCompileAndRunForEachTarget)
{
    for (const wxChar* target : {wxT("3.2.0"), wxT("<Any>")})
    {
        std::string header;
        std::string source;
        ASSERT_TRUE(SaveFor(target, header, source)) << target;
        ExpectIncludedOnce(header, source, {"wx/dirctrl.h"});
        // The single-line limit is written plainly, the multi-line one away
        // from GTK.
        EXPECT_NE(source.find("->SetMaxLength(20);\n"), std::string::npos) << source;
        EXPECT_NE(source.find("#ifndef __WXGTK__\n\t"), std::string::npos) << source;
        EXPECT_NE(source.find("->SetMaxLength(30);\n#endif\n"), std::string::npos) << source;
        EXPECT_NE(source.find("EVT_TREE_SEL_CHANGED( wxID_TREECTRL, TextsDialog::OnKind2Entry0 )"), std::string::npos)
            << source;
        const CompileRunResult result = RunWithEvents(header, source, kTextIncludes, kTextReport, kTextEvents);
        std::vector<std::string> lines = ExpectedTextReport("code");
        lines.push_back("ran OnKind0Entry0\n");
        lines.push_back("ran OnKind2Entry0\n");
        ExpectProgramPrinted(result, lines, std::string(wxString(target).utf8_str()) + header + source);
    }
}

// A project file written by hand holding the three controls: the class
// built from its generated code and the dialog loaded from its resource
// are the same windows.
TEST(TextControlsTwoWayTest, CodeAndResourceBuildTheSameWindows)
{
    const TwoWayDesign design = ControlFixtureDesign("texts", "TextsDialog", "ID_TEXTSDIALOG");
    const TwoWayResult result = CompareCodeAndResource(design);
    ASSERT_EQ("", result.failure);
    std::string differences;
    for (const TwoWayDifference& difference : result.differences)
        differences += Describe(difference) + "\n";
    EXPECT_EQ("", differences) << "C++:\n" << result.codeDump << "XRC:\n" << result.resourceDump;
    EXPECT_NE(result.codeDump.find("First line\\nSecond line"), std::string::npos) << result.codeDump;
}

namespace
{
// Every own style flag, as the loader must read it from a resource.
struct StyleRow
{
    const char* className;
    const char* flag;
    long bit;
    std::vector<const char*> cleared;   // set by default, cleared for the row
};
const StyleRow kStyleRows[] = {
    {"wbTextCtrlProxy", "wxTE_MULTILINE", wxTE_MULTILINE, {}},
    {"wbTextCtrlProxy", "wxTE_PROCESS_ENTER", wxTE_PROCESS_ENTER, {"wxTE_MULTILINE"}},
    {"wbTextCtrlProxy", "wxTE_PROCESS_TAB", wxTE_PROCESS_TAB, {}},
    {"wbTextCtrlProxy", "wxTE_PASSWORD", wxTE_PASSWORD, {"wxTE_MULTILINE"}},
    {"wbTextCtrlProxy", "wxTE_READONLY", wxTE_READONLY, {}},
    {"wbTextCtrlProxy", "wxTE_RICH", wxTE_RICH, {}},
    {"wbTextCtrlProxy", "wxTE_RICH2", wxTE_RICH2, {}},
    {"wbTextCtrlProxy", "wxTE_AUTO_URL", wxTE_AUTO_URL, {}},
    {"wbTextCtrlProxy", "wxTE_NOHIDESEL", wxTE_NOHIDESEL, {}},
    {"wbTextCtrlProxy", "wxTE_LEFT", wxTE_LEFT, {}},
    {"wbTextCtrlProxy", "wxTE_CENTRE", wxTE_CENTRE, {"wxTE_MULTILINE"}},
    {"wbTextCtrlProxy", "wxTE_RIGHT", wxTE_RIGHT, {"wxTE_MULTILINE"}},
    {"wbTextCtrlProxy", "wxHSCROLL", wxHSCROLL, {}},
    {"wbTextCtrlProxy", "wxTE_CHARWRAP", wxTE_CHARWRAP, {}},
    {"wbTextCtrlProxy", "wxTE_WORDWRAP", wxTE_WORDWRAP, {}},
    {"wbTextCtrlProxy", "wxTE_CAPITALIZE", wxTE_CAPITALIZE, {}},
    {"wbDirCtrlProxy", "wxDIRCTRL_DIR_ONLY", wxDIRCTRL_DIR_ONLY, {}},
    {"wbDirCtrlProxy", "wxDIRCTRL_3D_INTERNAL", wxDIRCTRL_3D_INTERNAL, {}},
    {"wbDirCtrlProxy", "wxDIRCTRL_SELECT_FIRST", wxDIRCTRL_SELECT_FIRST, {}},
    {"wbDirCtrlProxy", "wxDIRCTRL_SHOW_FILTERS", wxDIRCTRL_SHOW_FILTERS, {}},
    {"wbDirCtrlProxy", "wxDIRCTRL_EDIT_LABELS", wxDIRCTRL_EDIT_LABELS, {}},
};
}  // namespace

// One control for each own flag, written as a resource: the loader knows
// every name and makes each control with its bit, saying nothing.
TEST_F(TextControlsProjectTest, EveryStyleFlagLoadsFromTheResource)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    wbDialogDocument* document = AddTopLevel(project, wxT("StylesDialog"));
    document->GetElement()->SetPropertyString(wxT("Id name"), wxT("ID_STYLES"));
    // In rows of five, so that the dialog fits the screen: a squeezed folder
    // tree gives its inner tree a negative height.
    wbProxy* sizer = AddElement(document->GetElement(), wxT("wbGridSizerProxy"));
    sizer->SetPropertyLong(wxT("Columns"), 5);
    for (size_t i = 0; i < sizeof(kStyleRows) / sizeof(kStyleRows[0]); ++i)
    {
        const StyleRow& row = kStyleRows[i];
        wbProxy* element = AddElement(sizer, row.className);
        ASSERT_NE(element, nullptr);
        element->SetPropertyString(wxT("Id name"), wxString::Format(wxT("ID_STYLE%zu"), i));
        for (const char* cleared : row.cleared)
            element->SetPropertyBool(cleared, false);
        element->SetPropertyBool(row.flag, true);
        EXPECT_TRUE(element->GenerateCreationCode(2).Contains(row.flag)) << row.flag;
    }
    const wxString resourceText = ExportResource();
    ASSERT_FALSE(resourceText.empty());
    const wxString path = m_dir.File(wxT("styles.xrc"));
    WriteBytes(path, std::string(resourceText.utf8_str()));
    RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
    EXPECT_EQ(lint.exitCode, 0) << lint.output << "\n" << resourceText;
    LogCapture log;
    wxXmlResource resource(0);
    resource.InitAllHandlers();
    wxDialog loaded;
    ASSERT_TRUE(resource.Load(path) && resource.LoadDialog(&loaded, nullptr, wxT("ID_STYLES"))) << resourceText;
    for (size_t i = 0; i < sizeof(kStyleRows) / sizeof(kStyleRows[0]); ++i)
    {
        const StyleRow& row = kStyleRows[i];
        wxWindow* window = loaded.FindWindow(wxXmlResource::GetXRCID(wxString::Format(wxT("ID_STYLE%zu"), i)));
        ASSERT_NE(window, nullptr) << row.flag;
        EXPECT_EQ(window->GetWindowStyleFlag() & row.bit, row.bit) << row.flag;
    }
    loaded.Destroy();
    EXPECT_TRUE(log.Messages().empty()) << log.Dump() << resourceText;
}

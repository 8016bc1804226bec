// Window styles the toolkit asserts on never reach the user's program: the
// generator corrects them by the kind's rules and says so once. The sweep
// sets each pair of every control kind's style flags, generates the code of
// all of them into one program, compiles it once and runs it with
// assertions counted; the table names the corrections.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/elementcode.h"
#include "codegen/stylecorrection.h"
#include "model/property.h"
#include "model/elementregistry.h"
#include "model/propertynames.h"
#include "support/designfixture.h"
#include "support/dialogprogram.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// Kinds left out of the sweep: they stand only in other kinds (pages,
// tools, menus), are top-level designs, hold no window style of their own
// (sizers, spacers, the user's own control), or need a device the test
// display lacks (OpenGL, a media back end). Bars are swept in the dialog.
const std::set<wxString> kNotSwept = {
    wxT("wbWizardPageProxy"), wxT("wbStandaloneMenuProxy"), wxT("wbStandaloneMenuBarProxy"), wxT("wbAppProxy"),
    wxT("wbMenuBarProxy"), wxT("wbMenuProxy"), wxT("wbMenuItemProxy"), wxT("wbSubmenuProxy"),
    wxT("wbMenuSeparatorProxy"),
    wxT("wbToolBarButtonProxy"), wxT("wbToolBarSeparatorProxy"), wxT("wbSpacerProxy"), wxT("wbBoxSizerProxy"),
    wxT("wbStaticBoxSizerProxy"), wxT("wbGridSizerProxy"), wxT("wbFlexGridSizerProxy"),
    wxT("wbGridBagSizerProxy"), wxT("wbStdDialogButtonSizerProxy"), wxT("wbForeignCtrlProxy"),
    wxT("wbGLCanvasProxy"), wxT("wbMediaCtrlProxy")};

// The window-style flags an element offers, in their order.
std::vector<wxString> StyleFlags(wbProxy* element)
{
    std::vector<wxString> flags;
    const wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        wbProperty* property = properties.GetNth(i);
        if (property->GetStyleGroup() == wbSTYLES_WINDOW_STYLE && property->GetValueKind() == wbValueKind::Bool)
            flags.push_back(property->GetName());
    }
    return flags;
}

void SetOnly(wbProxy* element, const std::vector<wxString>& all, const std::set<wxString>& on)
{
    for (const wxString& flag : all)
        element->SetPropertyBool(flag, on.count(flag) > 0);
}

const char* const kSweepMain = R"program(
#include <wx/wx.h>
#include <cstdio>
#include "dialog.h"

#include <vector>

static const char* g_case = "(none)";
static std::vector<const char*> g_cases;
static int g_assertions = 0;
// Names the combination whose window comes next.
void SweepCase(const char* name)
{
    g_case = name;
    g_cases.push_back(name);
}

class App : public wxApp
{
public:
    bool OnInit() override
    {
        wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                              const wxString& message) {
            ++g_assertions;
            std::printf("assertion in [%s] %s:%d %s %s\n", g_case, (const char*) file.utf8_str(), line,
                        (const char*) condition.utf8_str(), (const char*) message.utf8_str());
        });
        wxDialog* dialog = new SweepDialog(nullptr);
        // Each window laid out on its own, under its combination's name
        // (each combination made one window of the dialog).
        size_t index = 0;
        for (wxWindow* child : dialog->GetChildren())
        {
            g_case = index < g_cases.size() ? g_cases[index++] : "(another window)";
            child->SetSize(wxSize(240, 160));
            child->Layout();
        }
        dialog->Destroy();
        std::printf("assertions=%d\n", g_assertions);
        std::fflush(stdout);
        std::exit(g_assertions == 0 ? 0 : 1);
        return false;
    }
};
wxIMPLEMENT_APP(App);
)program";
}  // namespace

class StyleRulesTest : public DialogDesignTest
{
protected:
    void SetUp() override
    {
        DialogDesignTest::SetUp();
        m_dialog->SetPropertyString(wbPROP_CLASS, wxT("SweepDialog"));
        m_dialog->SetCodeVariable(wxT("itemDialog1"));
    }
    wbProxy* AddKind(const wxString& className)
    {
        return MakeElement(className, m_dialog, wxString::Format(wxT("item%d"), ++m_count));
    }

    int m_count = 1;
};

TEST_F(StyleRulesTest, EveryPairOfEveryKindsStylesRunsWithoutAnAssertion)
{
    // Every kind that can stand in a dialog, once for each pair of its
    // flags (and once with none).
    std::set<wxString> kinds;
    for (const wbElementKind& kind : wbGetElementKinds())
    {
        const wbKindParentRule rule = kind.GetCreation().parentRule;
        if (rule != wbPARENT_NEW_DOCUMENT && rule != wbPARENT_TOOLBAR && rule != wbPARENT_TOOLBAR_DOCUMENT &&
            !kNotSwept.count(kind.GetClassName()))
            kinds.insert(kind.GetClassName());
    }
    std::map<wbProxy*, std::string> cases;
    size_t combinations = 0;
    for (const wxString& kind : kinds)
    {
        wbProxy* probe = AddKind(kind);
        ASSERT_NE(probe, nullptr) << kind;
        const std::vector<wxString> flags = StyleFlags(probe);
        SetOnly(probe, flags, {});
        cases[probe] = std::string(kind.utf8_str()) + " (none)";
        for (size_t i = 0; i < flags.size(); ++i)
            for (size_t j = i + 1; j < flags.size(); ++j)
            {
                wbProxy* element = AddKind(kind);
                SetOnly(element, flags, {flags[i], flags[j]});
                cases[element] = std::string(kind.utf8_str()) + " " + std::string(flags[i].utf8_str()) + "|" +
                                 std::string(flags[j].utf8_str());
                ++combinations;
            }
    }
    EXPECT_GT(combinations, 500u);
    // The corrections are said, and not asked about: nothing waits.
    LogCapture notes;
    const std::vector<SourceFile> files = GeneratedDialogProgram(m_dialog, kSweepMain, [&](wbProxy* element) {
        return wxT("\t{ void SweepCase(const char*); SweepCase(\"") + wxString::FromUTF8(cases[element]) +
               wxT("\"); }\n");
    });
    const CompileRunResult program = CompileAndRun(files);
    ASSERT_TRUE(program.Compiled()) << program.compile.output.substr(0, 4000);
    // Each assertion with the combination that made it.
    std::string assertions;
    std::istringstream lines(program.run.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("assertion in", 0) == 0)
            assertions += line + "\n";
    EXPECT_EQ(0, program.run.exitCode) << assertions << program.run.output.substr(0, 2000);
    EXPECT_NE(std::string::npos, program.run.output.find("assertions=0")) << assertions;
}

// What the generator writes for the combinations the toolkit refuses, and
// the one note it gives for each element.
TEST_F(StyleRulesTest, RefusedCombinationsAreCorrectedAndSaidOnce)
{
    struct Row
    {
        const wxChar* kind;
        std::vector<const wxChar*> on;
        const wxChar* written;   // the style the code and the resource carry
        const wxChar* said;      // a word of the note, or empty: no note
    };
    const Row rows[] = {
        {wxT("wbTextCtrlProxy"), {wxT("wxTE_MULTILINE"), wxT("wxTE_PASSWORD")}, wxT("wxTE_MULTILINE"),
         wxT("wxTE_PASSWORD")},
        {wxT("wbTextCtrlProxy"), {wxT("wxTE_PASSWORD")}, wxT("wxTE_PASSWORD"), wxT("")},
        {wxT("wbListCtrlProxy"), {wxT("wxLC_SINGLE_SEL")}, wxT("wxLC_SINGLE_SEL|wxLC_REPORT"), wxT("wxLC_REPORT")},
        {wxT("wbListCtrlProxy"), {wxT("wxLC_LIST "), wxT("wxLC_ICON")}, wxT("wxLC_LIST"), wxT("wxLC_ICON")},
        {wxT("wbListCtrlProxy"), {wxT("wxLC_REPORT")}, wxT("wxLC_REPORT"), wxT("")},
        {wxT("wbHyperlinkCtrlProxy"), {wxT("wxHL_DEFAULT_STYLE"), wxT("wxHL_ALIGN_LEFT")},
         wxT("wxHL_ALIGN_LEFT|wxHL_CONTEXTMENU|wxNO_BORDER"), wxT("wxHL_ALIGN_CENTRE")},
        {wxT("wbHyperlinkCtrlProxy"), {wxT("wxHL_CONTEXTMENU")}, wxT("wxHL_CONTEXTMENU|wxHL_ALIGN_CENTRE"),
         wxT("wxHL_ALIGN_CENTRE")},
        {wxT("wbHyperlinkCtrlProxy"), {wxT("wxHL_DEFAULT_STYLE")}, wxT("wxHL_DEFAULT_STYLE"), wxT("")},
        {wxT("wbFilePickerCtrlProxy"), {wxT("wxFLP_DEFAULT_STYLE"), wxT("wxFLP_SAVE")}, wxT("wxFLP_SAVE"),
         wxT("wxFLP_OPEN")},
        {wxT("wbFilePickerCtrlProxy"), {wxT("wxFLP_OPEN"), wxT("wxFLP_OVERWRITE_PROMPT")}, wxT("wxFLP_OPEN"),
         wxT("wxFLP_OVERWRITE_PROMPT")},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(wxString(row.kind) + wxT(" ") + row.written);
        wbProxy* element = AddKind(row.kind);
        ASSERT_NE(element, nullptr);
        std::set<wxString> on;
        for (const wxChar* flag : row.on)
            on.insert(flag);
        SetOnly(element, StyleFlags(element), on);
        LogCapture notes;
        const wxString code = GenerateTreeCreationCode(element);
        GenerateTreeCreationCode(element);
        EXPECT_EQ(wbGenerateWindowStyle(element), row.written);
        EXPECT_NE(code.Find(wxString(wxT(", ")) + row.written + wxT(" )")), wxNOT_FOUND) << code;
        const std::vector<wxString> messages = notes.Messages();
        if (!*row.said)
        {
            EXPECT_TRUE(messages.empty()) << notes.Dump();
            continue;
        }
        // Once, however often the code is generated.
        ASSERT_EQ(messages.size(), 1u) << notes.Dump();
        EXPECT_NE(messages[0].Find(row.said), wxNOT_FOUND) << messages[0];
        EXPECT_NE(messages[0].Find(element->GetPropertyString(wbPROP_ID_NAME)), wxNOT_FOUND) << messages[0];
    }
}

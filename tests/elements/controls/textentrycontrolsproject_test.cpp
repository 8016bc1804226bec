// A dialog with a rich text editor and a search field: edited through the
// undoable property command, saved and opened again, written as a resource
// that xmllint and the toolkit's loader accept, and generated into files
// with a handler for every event the elements offer, which the toolkit
// compiles and runs for two targets.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/srchctrl.h>

#include <algorithm>
#include <string>

#include "model/dialogdocument.h"
#include "model/property.h"
#include "support/designfixture.h"
#include "support/testsupport.h"

#include "controlprojects.h"

using namespace fwtest;

namespace
{
// Takes one small design, described by tables, through the command history, a project file, a
// resource and generated C++, and compares what the running program prints with fixed lines. The
// order of the rows here is the order in the sizer and also gives the numbers in handler names,
// OnKind0 for the editor and OnKind1 for the search field. The identifiers and their numbers are
// repeated in the report source, so they have to change together. One fixture edits through
// undoable commands, the other sets the same values directly before saving files.
const std::vector<ControlKind> kTextEntryKinds = {
    {"wbRichTextCtrlProxy", "ID_RICH", 10501},
    {"wbSearchCtrlProxy", "ID_SEARCH", 10502},
};

// One property change, kept as plain text so that the same row can drive the edit and the later
// check.
struct TextEntryEdit
{
    const char* element;
    const char* name;
    // Being the marker for a flag, an empty value cannot stand for setting a text to nothing.
    const char* value;   // a flag when empty: set
};
// The texts are chosen for what the resource does to them: the angle brackets must be escaped and
// the underscore doubled. The two flags are ones the report can print, as editable=0 and enter=1.
const TextEntryEdit kTextEntryEdits[] = {
    {"ID_RICH", "Initial value", "Rich <b>"},
    {"ID_RICH", "wxTE_READONLY", ""},
    {"ID_SEARCH", "Initial value", "a_b"},
    {"ID_SEARCH", "wxTE_PROCESS_ENTER", ""},
};

// Source compiled into the test program and run for each side, with find hiding how a control is
// looked up. A control that is missing or of another class prints no line, which shows up as an
// expected line not found.
const char* const kTextEntryReport = R"(
static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    std::printf("%s classes", side);
    for (wxWindow* child : top->GetChildren())
        std::printf(" %s", (const char*) wxString(child->GetClassInfo()->GetClassName()).utf8_str());
    std::printf("\n");
    if (wxRichTextCtrl* rich = wxDynamicCast(find(top, "ID_RICH", 10501), wxRichTextCtrl))
        std::printf("%s rich [%s] editable=%d\n", side, (const char*) rich->GetValue().utf8_str(),
                    rich->IsEditable() ? 1 : 0);
    if (wxSearchCtrl* search = wxDynamicCast(find(top, "ID_SEARCH", 10502), wxSearchCtrl))
        std::printf("%s search [%s] enter=%d\n", side, (const char*) search->GetValue().utf8_str(),
                    search->HasFlag(wxTE_PROCESS_ENTER) ? 1 : 0);
}
)";

// Must match the printf formats above character for character, with the edited values filled in.
std::vector<std::string> ExpectedTextEntryReport(const std::string& side)
{
    return {side + " classes wxRichTextCtrl wxSearchCtrl\n", side + " rich [Rich <b>] editable=0\n",
            side + " search [a_b] enter=1\n"};
}

// The report names both control classes, so their headers are needed besides the general one.
const char* const kTextEntryHeaders = "#include <wx/wx.h>\n#include <wx/richtext/richtextctrl.h>\n#include <wx/srchctrl.h>\n";

class TextEntryControlsProjectTest : public ControlProjectTest
{
protected:
    // Run before saving and again after reopening, so a value lost on the way to the file or back
    // fails the second time.
    void ExpectEdited()
    {
        for (const TextEntryEdit& e : kTextEntryEdits)
        {
            if (*e.value)
                EXPECT_EQ(Find(e.element)->GetPropertyString(e.name), wxString(e.value)) << e.name;
            else
                EXPECT_TRUE(Find(e.element)->GetPropertyBool(e.name)) << e.name;
        }
    }
};
}  // namespace

TEST_F(TextEntryControlsProjectTest, EditedSavedReopenedLoadedFromTheResourceAndRun)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("TextEntriesDialog"), wxT("ID_TEXTENTRIES"), 10500, kTextEntryKinds);
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    wxCommandProcessor* history = m_top->GetOrCreateHistory();
    ASSERT_NE(history, nullptr);
    for (const TextEntryEdit& e : kTextEntryEdits)
    {
        // Counted anew for each edit, so each one must add exactly one step to the history.
        const size_t steps = history->GetCommands().GetCount();
        const wxVariant value = *e.value ? wxVariant(wxString(e.value)) : wxVariant(true);
        // Looked up by name every time, so no pointer is kept across edits.
        EXPECT_EQ(Change(Find(e.element), e.name, value), 0) << e.name;
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1) << e.name;
    }
    ExpectEdited();
    ExpectStretchFactorRefused(kTextEntryKinds);
    // The new controls show the text.
    auto* search = wxDynamicCast(Find(wxT("ID_SEARCH"))->GetLiveWindow(), wxSearchCtrl);
    ASSERT_NE(search, nullptr);
    // wxTE_PROCESS_ENTER was set after the text, so the text has to survive that later edit.
    EXPECT_EQ(search->GetValue(), wxT("a_b"));

    // The design is loaded afresh here; elements and windows fetched earlier belong to the old
    // project and are not used from here on.
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    ExpectEdited();

    const wxString text = ExportResource();
    ASSERT_FALSE(text.empty());
    // In the file the brackets are escaped, while the program must still print them as "Rich <b>".
    EXPECT_NE(text.Find(wxT("<value>Rich &lt;b&gt;</value>")), wxNOT_FOUND) << text;
    // The loader reads a single underscore as a mnemonic.
    EXPECT_NE(text.Find(wxT("<value>a__b</value>")), wxNOT_FOUND) << text;
    const wxString path = m_dir.File(wxT("textentries.xrc"));
    // The class names are expected in sizer order, each followed by a space, the last one too.
    ExpectResourceLoads(text, path, wxT("ID_TEXTENTRIES"), wxT("wxRichTextCtrl wxSearchCtrl "));
    // This step gets only the path and not the text, so it comes after the check above, which is
    // given both.
    ExpectCodeAndResourceReport(kTextEntryHeaders, kTextEntryReport, wxT("ID_TEXTENTRIES"), path, BothSides(ExpectedTextEntryReport));
}

namespace
{
class TextEntryControlsFilesTest : public ControlFilesTest
{
protected:
    // Needs no command history: the values are set straight on the elements, in the order of the
    // table.
    void SetUp() override
    {
        ControlFilesTest::SetUp();
        MakeDesign(wxT("TextEntriesDialog"), wxT("ID_TEXTENTRIES"), kTextEntryKinds);
        for (const TextEntryEdit& e : kTextEntryEdits)
        {
            if (*e.value)
                Element(e.element)->SetPropertyString(e.name, e.value);
            else
                Element(e.element)->SetPropertyBool(e.name, true);
        }
        // Gives each event entry a handler named by element and entry number, such as
        // OnKind1Entry1, which the test looks for in the source and in the output.
        AddEveryHandler();
    }
};

// Every event of the two controls' own tables, each sent once; the search
// field answers Enter with its search event, so Enter is not sent to it.
const char* const kTextEntryEvents = R"(
        for (wxEventType type : {wxEVT_TEXT, wxEVT_TEXT_ENTER})
            events.push_back(new wxCommandEvent(type, ID_RICH));
        events.push_back(new wxTextUrlEvent(ID_RICH, wxMouseEvent(), 0, 1));
        for (wxEventType type : {wxEVT_RICHTEXT_CHARACTER, wxEVT_RICHTEXT_DELETE, wxEVT_RICHTEXT_RETURN,
                                 wxEVT_RICHTEXT_STYLE_CHANGED, wxEVT_RICHTEXT_STYLESHEET_CHANGED,
                                 wxEVT_RICHTEXT_STYLESHEET_REPLACING, wxEVT_RICHTEXT_STYLESHEET_REPLACED,
                                 wxEVT_RICHTEXT_CONTENT_INSERTED, wxEVT_RICHTEXT_CONTENT_DELETED})
            events.push_back(new wxRichTextEvent(type, ID_RICH));
        for (wxEventType type : {wxEVT_SEARCHCTRL_SEARCH_BTN, wxEVT_SEARCHCTRL_CANCEL_BTN, wxEVT_TEXT,
                                 wxEVT_TEXT_MAXLEN})
            events.push_back(new wxCommandEvent(type, ID_SEARCH));
        events.push_back(new wxTextUrlEvent(ID_SEARCH, wxMouseEvent(), 0, 1));
)";
}  // namespace

TEST_F(TextEntryControlsFilesTest, SavedFilesWithEveryHandlerCompileAndRunForEachTarget)
{
    // The same design is saved, compiled and run once for each target, and the expected lines do
    // not differ between them.
    for (const wxChar* target : {wxT("3.2.0"), wxT("<Any>")})
    {
        std::string header, source;
        ASSERT_TRUE(SaveFor(target, header, source)) << target;
        ExpectIncludedOnce(header, source, {"wx/richtext/richtextctrl.h", "wx/srchctrl.h"});
        // Entry 1 of the search field is its cancel button, so this ties the handler numbers to
        // the order of the event table.
        EXPECT_NE(source.find("EVT_SEARCHCTRL_CANCEL_BTN( ID_SEARCH, TextEntriesDialog::OnKind1Entry1 )"),
                  std::string::npos)
            << source;
        CompileRunResult result = RunWithEvents(header, source, kTextEntryHeaders, kTextEntryReport, kTextEntryEvents);
        // Only the generated code runs here, so there is no resource side to expect.
        std::vector<std::string> lines = ExpectedTextEntryReport("code");
        // The editor's own events: two command events, one link event and nine rich text events
        // make 12.
        for (int i = 0; i < 12; ++i)
            lines.push_back("ran OnKind0Entry" + std::to_string(i) + "\n");
        // Entry 3 is EVT_TEXT_ENTER, which is not sent to the search field.
        for (int i : {0, 1, 2, 4, 5})
            lines.push_back("ran OnKind1Entry" + std::to_string(i) + "\n");
        ExpectProgramPrinted(result, lines, std::string(wxString(target).utf8_str()) + "\n" + header + source);
        // Once each after the report: making the controls sends text events
        // before it.
        const std::string& out = result.run.output;
        // The search line is the last of the report, so the cut drops output from while the
        // controls were made. Should it be missing, find gives npos, which min brings down to the
        // size, and the result is empty instead of an exception.
        const std::string sent = out.substr(std::min(out.size(), out.find("code search")));
        // A line found once has the same first and last position. One that is absent, such as the
        // "code classes" line before the cut, gives npos both times and passes; that it was
        // printed at all is checked by ExpectProgramPrinted.
        for (const std::string& line : lines)
            EXPECT_EQ(sent.find(line), sent.rfind(line)) << line << " once";
    }
}

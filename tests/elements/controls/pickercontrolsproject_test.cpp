// A dialog with a calendar and the five pickers: edited through the
// undoable property command, saved and opened again, written as a resource
// that xmllint and the toolkit's loader accept, and generated into files
// with a handler for every event the elements offer, which the toolkit
// compiles and runs for two targets.
#include <gtest/gtest.h>

#include <wx/calctrl.h>
#include <wx/cmdproc.h>
#include <wx/weakref.h>

#include <string>

#include "codegen/xrcexporter.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "support/designfixture.h"
#include "support/testsupport.h"

#include "controlprojects.h"

using namespace fwtest;

namespace
{
// Drives one design of a calendar and five pickers from two shared tables: one lists the controls
// with their ids, the other the property edits. One fixture applies the edits as commands and
// follows them through undo, redo, reopening and the exported resource; the other writes them
// straight into the elements and checks the generated source files. Both compile a program around
// the same report text, whose printed lines have to match ExpectedPickerReport. The ids, edit
// values and expected lines therefore depend on each other and have to change together.
const std::vector<ControlKind> kPickerKinds = {
    {"wbCalendarCtrlProxy", "ID_CAL", 10401},      {"wbDatePickerCtrlProxy", "ID_DATE", 10402},
    {"wbFontPickerCtrlProxy", "ID_FONT", 10403},   {"wbColourPickerCtrlProxy", "ID_COLOUR", 10404},
    {"wbFilePickerCtrlProxy", "ID_FILE", 10405},   {"wbDirPickerCtrlProxy", "ID_DIR", 10406},
};

// One row of the edit table. The row's value also decides its kind: text is set as a string
// property, while an empty value means a boolean style flag that is switched on.
struct PickerEdit
{
    // The id symbol from kPickerKinds, which the tests look the element up by.
    const char* element;
    const char* name;
    const char* value;   // a flag when empty: set
};
// Order matters: the undo check takes back all rows but the first, so the Monday flag has to stand
// after the first row. The values reappear elsewhere: "FF8000" is expected as #FF8000 in the
// report and the resource, and "a&b.txt" and "Open <it>" hold characters that XML must escape.
const PickerEdit kPickerEdits[] = {
    {"ID_CAL", "Default date", "2009-12-25"},
    {"ID_CAL", "wxCAL_MONDAY_FIRST", ""},
    {"ID_DATE", "Default date", "2009-12-25"},
    {"ID_DATE", "Earliest date", "2005-02-07"},
    {"ID_FONT", "Default font", "14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "},
    {"ID_COLOUR", "Default colour", "FF8000"},
    {"ID_FILE", "Default filename", "a&b.txt"},
    {"ID_FILE", "Message", "Open <it>"},
    {"ID_FILE", "Wildcard", "*.txt"},
    {"ID_DIR", "Default path", "/tmp"},
    {"ID_DIR", "Message", "Folder"},
};

// The report both sides print. The resource carries no dates: those are
// the code's alone.
const char* const kPickerReport = R"(
static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    std::printf("%s classes", side);
    for (wxWindow* child : top->GetChildren())
        std::printf(" %s", (const char*) wxString(child->GetClassInfo()->GetClassName()).utf8_str());
    std::printf("\n");
    const bool code = std::string(side) == "code";
    if (wxCalendarCtrl* calendar = wxDynamicCast(find(top, "ID_CAL", 10401), wxCalendarCtrl))
        std::printf("%s calendar monday=%d sunday=%d %s\n", side, calendar->HasFlag(wxCAL_MONDAY_FIRST) ? 1 : 0,
                    calendar->HasFlag(wxCAL_SUNDAY_FIRST) ? 1 : 0,
                    code ? (const char*) calendar->GetDate().FormatISODate().utf8_str() : "");
    if (wxDatePickerCtrl* date = wxDynamicCast(find(top, "ID_DATE", 10402), wxDatePickerCtrl))
    {
        wxDateTime lower, upper;
        date->GetRange(&lower, &upper);
        if (code)
            std::printf("%s date %s from %s to %d\n", side, (const char*) date->GetValue().FormatISODate().utf8_str(),
                        (const char*) lower.FormatISODate().utf8_str(), upper.IsValid() ? 1 : 0);
        else
            std::printf("%s date\n", side);
    }
    if (wxFontPickerCtrl* font = wxDynamicCast(find(top, "ID_FONT", 10403), wxFontPickerCtrl))
        std::printf("%s font %d bold=%d\n", side, font->GetSelectedFont().GetPointSize(),
                    font->GetSelectedFont().GetWeight() == wxFONTWEIGHT_BOLD ? 1 : 0);
    if (wxColourPickerCtrl* colour = wxDynamicCast(find(top, "ID_COLOUR", 10404), wxColourPickerCtrl))
        std::printf("%s colour %s\n", side, (const char*) colour->GetColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_str());
    if (wxFilePickerCtrl* file = wxDynamicCast(find(top, "ID_FILE", 10405), wxFilePickerCtrl))
        std::printf("%s file %s\n", side, (const char*) file->GetPath().utf8_str());
    if (wxDirPickerCtrl* dir = wxDynamicCast(find(top, "ID_DIR", 10406), wxDirPickerCtrl))
        std::printf("%s dir %s\n", side, (const char*) dir->GetPath().utf8_str());
}
)";

// Builds the lines for one side, "code" or "resource", in the order the report prints them. The
// class names follow the order of kPickerKinds, because the report walks the dialog's children.
// The date line ends in "to 0" because only an earliest date is set, so the upper limit is not
// valid.
std::vector<std::string> ExpectedPickerReport(const std::string& side)
{
    // Without dates the calendar line keeps its trailing space, since the report prints an empty
    // string there: "resource calendar monday=1 sunday=0 " and then the line end.
    const bool code = side == "code";
    // GTK's calendar is native.
    return {side + " classes wxGtkCalendarCtrl wxDatePickerCtrl wxFontPickerCtrl wxColourPickerCtrl wxFilePickerCtrl "
                   "wxDirPickerCtrl\n",
            side + " calendar monday=1 sunday=0 " + (code ? "2009-12-25" : "") + "\n",
            code ? side + " date 2009-12-25 from 2005-02-07 to 0\n" : side + " date\n",
            side + " font 14 bold=1\n",
            side + " colour #FF8000\n",
            side + " file a&b.txt\n",
            side + " dir /tmp\n"};
}

const char* const kPickerHeaders = "#include <wx/wx.h>\n#include <string>\n#include <wx/calctrl.h>\n"
                             "#include <wx/datectrl.h>\n#include <wx/fontpicker.h>\n#include <wx/clrpicker.h>\n"
                             "#include <wx/filepicker.h>\n";

class PickerControlsProjectTest : public ControlProjectTest
{
protected:
    // Checks the whole table against the current design, so it can be repeated after editing,
    // redoing and reopening. Strings have to match character for character, including the comma
    // and space that end the font value.
    void ExpectEdited()
    {
        for (const PickerEdit& e : kPickerEdits)
        {
            if (*e.value)
                EXPECT_EQ(Find(e.element)->GetPropertyString(e.name), wxString::FromUTF8(e.value)) << e.name;
            else
                EXPECT_TRUE(Find(e.element)->GetPropertyBool(e.name)) << e.name;
        }
        // The Sunday flag has no row of its own: it starts set, and switching Monday on has to
        // clear it.
        EXPECT_FALSE(Find(wxT("ID_CAL"))->GetPropertyBool(wxT("wxCAL_SUNDAY_FIRST")));
    }
};
}  // namespace

TEST_F(PickerControlsProjectTest, EditedSavedReopenedLoadedFromTheResourceAndRun)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("PickersDialog"), wxT("ID_PICKERS"), 10400, kPickerKinds);
    // The edit loop watches each element's live window, so the windows have to exist before the
    // first edit.
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    wxCommandProcessor* history = m_top->GetOrCreateHistory();
    ASSERT_NE(history, nullptr);
    for (const PickerEdit& e : kPickerEdits)
    {
        // Nothing is undone inside this loop, so the command count grows by exactly one for each
        // edit. The Monday row also clears Sunday, and both changes have to fit in that one
        // command.
        const size_t steps = history->GetCommands().GetCount();
        // A weak reference empties itself when its window is destroyed, which shows afterwards
        // whether the edit kept the control or replaced it.
        wxWeakRef<wxWindow> before(Find(e.element)->GetLiveWindow());
        ASSERT_TRUE(before);
        // The variant's type follows the row: a string for text, a boolean true for a flag.
        const wxVariant value = *e.value ? wxVariant(wxString::FromUTF8(e.value)) : wxVariant(true);
        EXPECT_LE(Change(Find(e.element), e.name, value), 1) << e.name;
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1) << e.name;
        // A value keeps the control, a style makes a new one.
        EXPECT_EQ(bool(before), *e.value != 0) << e.name;
    }
    ExpectEdited();
    // This has to leave no command on the history, because the undo loop below counts back from
    // the last edit.
    ExpectStretchFactorRefused(kPickerKinds);

    // Undo back to the first edit takes Monday back with its partner.
    for (size_t i = 1; i < sizeof kPickerEdits / sizeof kPickerEdits[0]; ++i)
        ASSERT_TRUE(history->Undo()) << i;
    // Ten of the eleven edits are undone by now, leaving only the calendar's default date. Both
    // flags are back at their starting values although only one command was undone for them.
    EXPECT_TRUE(Find(wxT("ID_CAL"))->GetPropertyBool(wxT("wxCAL_SUNDAY_FIRST")));
    EXPECT_FALSE(Find(wxT("ID_CAL"))->GetPropertyBool(wxT("wxCAL_MONDAY_FIRST")));
    // The assertion leaves the test if a redo fails, so the loop cannot spin on a command that
    // stays redoable.
    while (history->CanRedo())
        ASSERT_TRUE(history->Redo());
    ExpectEdited();

    // Dates are stored in one form.
    const std::string bytes = SaveBytes(project);
    // The quotation marks around the date are part of the stored text, not only of this C++
    // literal.
    EXPECT_NE(bytes.find("<string name=\"proxy-Earliest date\">\"2005-02-07\"</string>"), std::string::npos) << bytes;
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    ExpectEdited();
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    // Looked up afresh, because the project was reopened and its windows were made again. The
    // resource carries no dates, so the stored date is checked on this live control and in the
    // generated code.
    auto* calendar = wxDynamicCast(Find(wxT("ID_CAL"))->GetLiveWindow(), wxCalendarCtrl);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->GetDate().FormatISODate(), wxT("2009-12-25"));
    EXPECT_TRUE(calendar->HasFlag(wxCAL_MONDAY_FIRST));
    Root()->DestroyLiveWindows();

    const wxString text = ExportResource();
    ASSERT_FALSE(text.empty());
    for (const wxChar* tag : {wxT("<value>#FF8000</value>"), wxT("<value>a&amp;b.txt</value>"),
                              wxT("<message>Open &lt;it&gt;</message>"), wxT("<wildcard>*.txt</wildcard>"),
                              wxT("<value>/tmp</value>"), wxT("<message>Folder</message>"),
                              wxT("<style>wxCAL_MONDAY_FIRST|wxSUNKEN_BORDER</style>")})
        EXPECT_NE(text.Find(tag), wxNOT_FOUND) << tag << "\n" << text;
    const wxString path = m_dir.File(wxT("pickers.xrc"));
    ExpectResourceLoads(text, path, wxT("ID_PICKERS"),
                        wxT("wxGtkCalendarCtrl wxDatePickerCtrl wxFontPickerCtrl wxColourPickerCtrl wxFilePickerCtrl "
                            "wxDirPickerCtrl "));
    ExpectCodeAndResourceReport(kPickerHeaders, kPickerReport, wxT("ID_PICKERS"), path, BothSides(ExpectedPickerReport));
}

// Pickers left as the palette makes them: the class built from the code and
// the dialog loaded from the resource start black and draw no complaint
// from GTK.
TEST_F(PickerControlsProjectTest, UntouchedPickersStartBlackInCodeAndResource)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("PickersDialog"), wxT("ID_PICKERS"), 10400, kPickerKinds);
    const wxString path = m_dir.File(wxT("pickers.xrc"));
    // The report check is given a path rather than the text, so the resource has to be on disk
    // before it runs.
    WriteBytes(path, std::string(ExportResource().utf8_str()));
    // Prints the colour alone, so the result does not hang on the default date, font or path of
    // the other controls.
    const char* const colourReport = R"(
static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    if (wxColourPickerCtrl* colour = wxDynamicCast(find(top, "ID_COLOUR", 10404), wxColourPickerCtrl))
        std::printf("%s colour %s\n", side, (const char*) colour->GetColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_str());
}
)";
    ExpectCodeAndResourceReport(kPickerHeaders, colourReport, wxT("ID_PICKERS"), path,
                                {"code colour #000000\n", "resource colour #000000\n"});
}

namespace
{
// Prepares the same edited design without a command history, then gives it handlers, so that each
// test starts from a design ready to be saved as source files.
class PickerControlsFilesTest : public ControlFilesTest
{
protected:
    void SetUp() override
    {
        ControlFilesTest::SetUp();
        MakeDesign(wxT("PickersDialog"), wxT("ID_PICKERS"), kPickerKinds);
        for (const PickerEdit& e : kPickerEdits)
        {
            if (*e.value)
                Element(e.element)->SetPropertyString(e.name, wxString::FromUTF8(e.value));
            else
                Element(e.element)->SetPropertyBool(e.name, true);
        }
        // The flags are set directly here, not through the command, so Sunday is cleared
        // explicitly; the report expects sunday=0.
        Element(wxT("ID_CAL"))->SetPropertyBool(wxT("wxCAL_SUNDAY_FIRST"), false);
        AddEveryHandler();
    }
};

// Every event each control offers, sent to it once.
const char* const kPickerEvents = R"(
        for (wxEventType type : {wxEVT_CALENDAR_DOUBLECLICKED, wxEVT_CALENDAR_SEL_CHANGED, wxEVT_CALENDAR_DAY_CHANGED,
                                 wxEVT_CALENDAR_MONTH_CHANGED, wxEVT_CALENDAR_YEAR_CHANGED,
                                 wxEVT_CALENDAR_WEEKDAY_CLICKED})
        {
            wxCalendarEvent* event = new wxCalendarEvent;
            event->SetEventType(type);
            event->SetId(ID_CAL);
            events.push_back(event);
        }
        events.push_back(new wxDateEvent(dialog->FindWindow(ID_DATE), wxDateTime::Today(), wxEVT_DATE_CHANGED));
        events.push_back(new wxFontPickerEvent(nullptr, ID_FONT, *wxNORMAL_FONT));
        events.push_back(new wxColourPickerEvent(nullptr, ID_COLOUR, *wxRED));
        events.push_back(new wxFileDirPickerEvent(wxEVT_FILEPICKER_CHANGED, nullptr, ID_FILE, "x"));
        events.push_back(new wxFileDirPickerEvent(wxEVT_DIRPICKER_CHANGED, nullptr, ID_DIR, "/"));
)";
}  // namespace

TEST_F(PickerControlsFilesTest, SavedFilesWithEveryHandlerCompileAndRunForEachTarget)
{
    for (const wxChar* target : {wxT("3.2.0"), wxT("<Any>")})
    {
        // Fresh strings for each target, so no text from the previous round can satisfy the
        // checks.
        std::string header, source;
        ASSERT_TRUE(SaveFor(target, header, source)) << target;
        ExpectIncludedOnce(header, source,
                           {"wx/calctrl.h", "wx/datectrl.h", "wx/dateevt.h", "wx/fontpicker.h", "wx/clrpicker.h",
                            "wx/filepicker.h"});
        // The name is searched without the number that generated variables end in, so the check
        // does not depend on how the controls are counted.
        EXPECT_NE(source.find("minDateitemDatePickerCtrl"), std::string::npos) << source;
        CompileRunResult result = RunWithEvents(header, source, kPickerHeaders, kPickerReport, kPickerEvents);
        // Only the generated class runs here, so the expected lines are those of the code side,
        // dates included.
        std::vector<std::string> lines = ExpectedPickerReport("code");
        // The first number is the control's position in kPickerKinds, the second the event's
        // position within that control. The calendar has six events and the five pickers one each,
        // which makes the eleven lines that kPickerEvents has to trigger.
        for (const char* ran : {"ran OnKind0Entry0\n", "ran OnKind0Entry1\n", "ran OnKind0Entry2\n",
                                "ran OnKind0Entry3\n", "ran OnKind0Entry4\n", "ran OnKind0Entry5\n",
                                "ran OnKind1Entry0\n", "ran OnKind2Entry0\n", "ran OnKind3Entry0\n",
                                "ran OnKind4Entry0\n", "ran OnKind5Entry0\n"})
            lines.push_back(ran);
        // This has to settle that the lines are there, because the comparison below would also
        // hold for a missing line: find and rfind would both return npos.
        ExpectProgramPrinted(result, lines, std::string(wxString(target).utf8_str()) + "\n" + header + source);
        // Each handler ran once.
        for (const char* ran : {"ran OnKind0Entry0\n", "ran OnKind5Entry0\n"})
            EXPECT_EQ(result.run.output.find(ran), result.run.output.rfind(ran)) << ran;
    }
}

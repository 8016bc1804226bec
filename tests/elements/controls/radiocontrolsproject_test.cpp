// A dialog with two radio boxes and two radio buttons, edited through the
// undoable property command, saved and opened again, written as a resource
// that the toolkit's loader reads, and generated, compiled and run: the
// program builds the dialog from the code and from the resource, with an
// assertion handler that reports every assertion.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/xrc/xmlres.h>

#include <string>

#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "model/dialogcommand.h"
#include "model/propertynames.h"
#include "support/designfixture.h"
#include "support/dialogprogram.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// Reports each named window built from the code and from the resource, and
// the second radio button's effect on the first; then says whether any
// assertion fired.
const char* const kRadioProgram = R"(#include <wx/wx.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include "dialog.h"

static int assertions = 0;

static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    if (wxRadioBox* box = wxDynamicCast(find(top, "ID_COLOURS", 10101), wxRadioBox))
        std::printf("%s colours count=%u selection=%d columns=%u first=%s\n", side, box->GetCount(),
                    box->GetSelection(), box->GetColumnCount(), (const char*) box->GetString(0).utf8_str());
    if (wxRadioBox* box = wxDynamicCast(find(top, "ID_GAPS", 10102), wxRadioBox))
        std::printf("%s gaps count=%u selection=%d middle=[%s]\n", side, box->GetCount(), box->GetSelection(),
                    (const char*) box->GetString(1).utf8_str());
    if (wxRadioBox* box = wxDynamicCast(find(top, "ID_EMPTY", 10105), wxRadioBox))
        std::printf("%s empty count=%u\n", side, box->GetCount());
    wxRadioButton* first = wxDynamicCast(find(top, "ID_FIRST", 10103), wxRadioButton);
    wxRadioButton* second = wxDynamicCast(find(top, "ID_SECOND", 10104), wxRadioButton);
    if (first && second)
    {
        std::printf("%s group=%d\n", side, first->HasFlag(wxRB_GROUP) ? 1 : 0);
        second->SetValue(true);
        std::printf("%s after second first=%d second=%d\n", side, first->GetValue() ? 1 : 0,
                    second->GetValue() ? 1 : 0);
    }
}

bool StartTestProgram(wxApp& app)
{
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                          const wxString& message) {
        ++assertions;
        std::printf("assertion %s:%d %s %s\n", (const char*) file.utf8_str(), line,
                    (const char*) condition.utf8_str(), (const char*) message.utf8_str());
    });
    wxDialog* code = new @CLASS@(nullptr);
    Report("code", code, [](wxWindow* top, const char*, int id) { return top->FindWindow(id); });
    wxXmlResource::Get()->InitAllHandlers();
    wxDialog resource;
    if (wxXmlResource::Get()->Load(app.argv[1]) && wxXmlResource::Get()->LoadDialog(&resource, nullptr, "ID_RADIOS"))
        Report("resource", &resource,
               [](wxWindow* top, const char* name, int) { return top->FindWindow(XRCID(name)); });
    else
        std::printf("resource not loaded\n");
    std::printf("assertions=%d\n", assertions);
    std::fflush(stdout);
    code->Destroy();
    if (resource.GetHandle())
        resource.Destroy();
    return false;
}
)";

class RadioControlsProjectTest : public DesignProjectTest
{
protected:

    // The named element, its identifier value fixed for the program.
    wbProxy* Add(wbProxy* sizer, const wxString& className, const wxString& idName, long idValue)
    {
        wbProxy* element = AddElement(sizer, className);
        EXPECT_NE(element, nullptr) << className;
        if (element)
        {
            element->SetPropertyString(wxT("Id name"), idName);
            element->SetPropertyLong(wxT("Id value"), idValue);
        }
        return element;
    }

    // A new project's dialog "ID_RADIOS" with its sizer.
    wbProxy* MakeRadiosDialog(pmProject*& project, wbDialogDocument*& document)
    {
        project = MakeProject();
        document = AddTopLevel(project, wxT("RadiosDialog"));
        wbProxy* dialog = document->GetElement();
        dialog->SetPropertyString(wxT("Id name"), wxT("ID_RADIOS"));
        dialog->SetPropertyLong(wxT("Id value"), 10100);
        return AddElement(dialog, wxT("wbBoxSizerProxy"));
    }

    // The design as a resource file that xmllint accepts.
    wxString ExportResource(wxString& text)
    {
        ScriptedAnswerer answers({}, wxOK);
        wbXRCExporter exporter;
        EXPECT_TRUE(exporter.ExportToString(m_top, wxT("UTF-8"), text));
        const wxString path = m_dir.File(wxT("radios.xrc"));
        WriteBytes(path, std::string(text.utf8_str()));
        RunResult lint = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
        EXPECT_EQ(lint.exitCode, 0) << lint.output << "\n" << text;
        return path;
    }
};

// What the property command sets, by identifier name.
struct RadioEdit
{
    const char* element;
    const char* name;
    wxVariant value;
};
}  // namespace

TEST_F(RadioControlsProjectTest, EditedSavedReopenedLoadedFromTheResourceAndRun)
{
    ScriptedAnswerer answers({}, wxNO);
    pmProject* project = nullptr;
    wbDialogDocument* document = nullptr;
    wbProxy* sizer = MakeRadiosDialog(project, document);
    wbProxy* dialog = document->GetElement();
    Add(sizer, wxT("wbRadioBoxProxy"), wxT("ID_COLOURS"), 10101);
    Add(sizer, wxT("wbRadioBoxProxy"), wxT("ID_GAPS"), 10102);
    Add(sizer, wxT("wbRadioButtonProxy"), wxT("ID_FIRST"), 10103);
    Add(sizer, wxT("wbRadioButtonProxy"), wxT("ID_SECOND"), 10104);
    Add(sizer, wxT("wbRadioBoxProxy"), wxT("ID_EMPTY"), 10105);
    ASSERT_TRUE(dialog->CreateLiveWindows(true));

    const RadioEdit edits[] = {
        {"ID_COLOURS", "Items", wxVariant(wxT("&One|&Two|Three"))},
        {"ID_COLOURS", "wxRA_SPECIFY_COLS", wxVariant(true)},
        {"ID_COLOURS", "Major dimension count", wxVariant(2L)},
        {"ID_COLOURS", "Initial value", wxVariant(1L)},
        {"ID_GAPS", "Items", wxVariant(wxT("a||b"))},
        {"ID_GAPS", "Initial value", wxVariant(5L)},
        {"ID_FIRST", "wxRB_SINGLE", wxVariant(true)},
        {"ID_FIRST", "wxRB_GROUP", wxVariant(true)},
        {"ID_SECOND", "Label", wxVariant(wxT("&Second"))},
        {"ID_EMPTY", "Items", wxVariant(wxString())},
    };
    wxCommandProcessor* history = document->GetHistory();
    ASSERT_NE(history, nullptr);
    for (const RadioEdit& e : edits)
    {
        const size_t steps = history->GetCommands().GetCount();
        EXPECT_EQ(Change(Find(e.element), e.name, e.value), 0) << e.element << " " << e.name;
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1) << e.name;
    }
    auto* colours = wxDynamicCast(Find(wxT("ID_COLOURS"))->GetLiveWindow(), wxRadioBox);
    auto* gaps = wxDynamicCast(Find(wxT("ID_GAPS"))->GetLiveWindow(), wxRadioBox);
    ASSERT_NE(colours, nullptr);
    ASSERT_NE(gaps, nullptr);
    EXPECT_EQ(colours->GetCount(), 3u);
    EXPECT_EQ(colours->GetSelection(), 1);
    EXPECT_EQ(colours->GetColumnCount(), 2u);
    EXPECT_EQ(gaps->GetCount(), 3u);
    EXPECT_EQ(gaps->GetSelection(), 0);

    EXPECT_EQ(wxDynamicCast(Find(wxT("ID_EMPTY"))->GetLiveWindow(), wxRadioBox)->GetCount(), 0u);

    // Undo takes the exclusive partner back too; redo clears it again.
    // (back past the last two edits to wxRB_GROUP)
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(history->Undo());
    EXPECT_TRUE(Find(wxT("ID_FIRST"))->GetPropertyBool(wxT("wxRB_SINGLE")));
    EXPECT_FALSE(Find(wxT("ID_FIRST"))->GetPropertyBool(wxT("wxRB_GROUP")));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(history->Redo());
    EXPECT_FALSE(Find(wxT("ID_FIRST"))->GetPropertyBool(wxT("wxRB_SINGLE")));

    // Each edited value and each cleared partner come back from the file.
    const std::pair<const char*, const char*> cleared[] = {{"ID_COLOURS", "wxRA_SPECIFY_ROWS"},
                                                           {"ID_FIRST", "wxRB_SINGLE"}};
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    for (const RadioEdit& e : edits)
        if (wxString(e.name) != wxT("wxRB_SINGLE"))
        {
            EXPECT_EQ(Find(e.element)->GetPropertyString(e.name), VariantToString(e.value)) << e.element << e.name;
        }
    for (const auto& c : cleared)
        EXPECT_FALSE(Find(c.first)->GetPropertyBool(c.second)) << c.second;

    // The resource: a selection only where it names an item (not past the
    // last nor in a radio box without items), every item, and none in the
    // radio box without any, which the 3.x loader makes empty as the code
    // does.
    wxString text;
    const wxString path = ExportResource(text);
    EXPECT_EQ(wxString(text).Replace(wxT("<selection>"), wxT("")), 1u) << text;
    EXPECT_EQ(wxString(text).Replace(wxT("<item"), wxT("")), 6u) << text;
    {
        // The test's assertion handler fails the test on any assertion.
        LogCapture log;
        wxXmlResource resource(0);
        resource.InitAllHandlers();
        wxDialog loaded;
        ASSERT_TRUE(resource.Load(path) && resource.LoadDialog(&loaded, nullptr, wxT("ID_RADIOS"))) << text;
        auto* box = wxDynamicCast(loaded.FindWindow(wxXmlResource::GetXRCID(wxT("ID_GAPS"))), wxRadioBox);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetCount(), 3u);
        EXPECT_EQ(box->GetString(1), wxT(""));
        loaded.Destroy();
        EXPECT_TRUE(log.Messages().empty()) << log.Dump();
    }

    // Generated, compiled and run.
    int counter = 1;
    Root()->AssignCodeVariableNames(counter, true, wxArrayString());
    std::string main = kRadioProgram;
    main.replace(main.find("@CLASS@"), 7, std::string(Root()->GetPropertyString(wxT("Class")).utf8_str()));
    std::vector<SourceFile> files = GeneratedDialogProgram(Root(), main);
    files.push_back(TestProgramMain());
    CompileRunResult result = CompileAndRun(files, ShellQuote(std::string(path.utf8_str())));
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    const std::string& out = result.run.output;
    for (const std::string side : {"code", "resource"})
    {
        EXPECT_NE(out.find(side + " colours count=3 selection=1 columns=2 first=One\n"), std::string::npos) << out;
        EXPECT_NE(out.find(side + " gaps count=3 selection=0 middle=[]\n"), std::string::npos) << out;
        EXPECT_NE(out.find(side + " empty count=0\n"), std::string::npos) << out;
        EXPECT_NE(out.find(side + " group=1\n"), std::string::npos) << out;
        EXPECT_NE(out.find(side + " after second first=0 second=1\n"), std::string::npos) << out;
    }
    EXPECT_NE(out.find("assertions=0\n"), std::string::npos) << out;
}

// The item states an XRC import kept stay with the items of their texts
// through edits of the items, and survive saving: the resource says them
// (the loader reads them back) and the code makes the states the loader
// makes; an item renamed loses its state.
TEST_F(RadioControlsProjectTest, ImportedItemStatesFollowTheirItemsThroughEdits)
{
    ScriptedAnswerer answers({}, wxNO);
    pmProject* project = nullptr;
    wbDialogDocument* document = nullptr;
    wbProxy* box = Add(MakeRadiosDialog(project, document), wxT("wbRadioBoxProxy"), wxT("ID_SPEED"), 10101);
    wbProxy* dialog = document->GetElement();
    box->SetPropertyString(wxT("Items"), wxT("Slow|Medium|Fast|Off"));
    wbSetKeptValue(box, wbPROP_KEPT_XRC_ITEMS,
                   wxT("<item hidden=\"1\" tooltip=\"a &quot;b&quot; &amp; c\">Medium</item>"
                       "<item enabled=\"0\" helptext=\"x\">Fast</item>"));
    ASSERT_TRUE(dialog->CreateLiveWindows(true));
    EXPECT_EQ(Change(box, wxT("Items"), wxVariant(wxT("Fast|Slow|Medium|Quick"))), 0);
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    box = Find(wxT("ID_SPEED"));
    ASSERT_NE(box, nullptr);

    int counter = 1;
    dialog = box->GetRootProxy(false);
    dialog->AssignCodeVariableNames(counter, true, wxArrayString());
    const wxString code = box->GenerateCreationCode(2);
    const wxString variable = box->GetVariableName();
    EXPECT_NE(code.Find(variable + wxT("->Enable(0, false);")), wxNOT_FOUND) << code;
    EXPECT_NE(code.Find(variable + wxT("->Show(2, false);")), wxNOT_FOUND) << code;
    EXPECT_EQ(code.Find(wxT("SetItemToolTip")), wxNOT_FOUND) << code;

    wxString text;
    const wxString path = ExportResource(text);
    EXPECT_NE(text.Find(wxT("<item enabled=\"0\" helptext=\"x\">Fast</item>")), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find(wxT("<item hidden=\"1\" tooltip=\"a &quot;b&quot; &amp; c\">Medium</item>")), wxNOT_FOUND)
        << text;
    LogCapture log;
    wxXmlResource resource(0);
    resource.InitAllHandlers();
    wxDialog loaded;
    ASSERT_TRUE(resource.Load(path) && resource.LoadDialog(&loaded, nullptr, wxT("ID_RADIOS"))) << log.Dump();
    auto* radios = wxDynamicCast(loaded.FindWindow(XRCID("ID_SPEED")), wxRadioBox);
    ASSERT_NE(radios, nullptr);
    EXPECT_FALSE(radios->IsItemEnabled(0));
    EXPECT_TRUE(radios->IsItemShown(1));
    EXPECT_FALSE(radios->IsItemShown(2));
    EXPECT_TRUE(radios->IsItemEnabled(3));

    EXPECT_EQ(Change(box, wxT("Items"), wxVariant(wxT("Fast|Slow|Middle|Quick"))), 0);
    EXPECT_EQ(box->GenerateCreationCode(2).Find(wxT("->Show(")), wxNOT_FOUND);
}

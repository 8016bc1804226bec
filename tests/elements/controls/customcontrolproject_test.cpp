// Custom control elements in a project: placed from their definitions in
// both modes, saved, read back with and without the definition, generated,
// compiled against small hand-written classes and run; their XRC loaded
// with the placeholder handler. And the foreign control's creation code.
#include "codegen/elementcode.h"
#include "codegen/projectgeneration.h"
#include "codegen/xrcimport.h"
#include "custom/customcontrols.h"
#include "elements/controls/controlprojects.h"
#include "elements/controls/customctrl.h"
#include "elements/controls/customctrlproxy.h"
#include "elements/controls/customctrlxmlhandler.h"
#include "model/designdata.h"
#include "model/modelservices.h"
#include "model/newelement.h"
#include "support/dialogprogram.h"
#include "support/logcapture.h"
#include "support/textsupport.h"
#include "support/uisupport.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/toolkit.h"

#include <wx/dialog.h>
#include <wx/xrc/xmlres.h>

#include <gtest/gtest.h>

namespace fwtest
{
namespace
{
wbElementDescriptions& Catalogue()
{
    static wbElementDescriptions catalogue;
    // A static initialiser runs once, so the standard descriptions are loaded on the first call
    // and shared by all later tests of the process.
    static const bool loaded = catalogue.LoadStandardToolkit();
    (void)loaded;
    return catalogue;
}

// The inner element of wrapper mode, by catalogue name, as the
// application makes it.
wbProxy* MakeByKindName(const wxString& name)
{
    const wbElementDescription* kind = Catalogue().FindByName(name);
    wbProxy* element = nullptr;
    // Gives null both for a name the catalogue doesn't know and for an element that couldn't be
    // made.
    if (!kind || !Catalogue().CreateStandardElement(kind->GetId(), nullptr, element))
        return nullptr;
    return element;
}

// Becomes classes.h, the file both definitions name as their include. The counters start at -1, so
// a setter that was never called shows in the printed line. NeedleGauge declares no SetTitle() of
// its own: its title is expected to arrive through the constructor.
const char* const kClasses = R"(#pragma once
#include <wx/checkbox.h>
#include <wx/panel.h>
#define wxNG_FANCY 0x0040
class NeedleGauge : public wxPanel
{
public:
    NeedleGauge(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style)
        : wxPanel(parent, id, pos, size, style), m_title(title) {}
    void SetValue(int value) { m_value = value; }
    wxString m_title;
    int m_value = -1;
};
class MyCheck : public wxCheckBox
{
public:
    MyCheck() {}
    MyCheck(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
            const wxString& name = wxCheckBoxNameStr)
        : wxCheckBox(parent, id, label, pos, size, style, validator, name) {}
    void SetCount(int count) { m_count = count; }
    int m_count = -1;
};
)";

// Goes after kCountAssertions, whose counter it prints. The windows are found by 10001 and 10002,
// the identifiers that MakeDesign() gives. If one is missing or of another class, the cast yields
// null, its line isn't printed and the check for that line fails.
const char* const kProgram = R"(#include <wx/wx.h>
#include <cstdio>
#include "dialog.h"

bool StartTestProgram(wxApp&)
{
    CountAssertions();
    wxDialog* dialog = new @CLASS@(nullptr);
    NeedleGauge* needle = dynamic_cast<NeedleGauge*>(dialog->FindWindow(10001));
    MyCheck* check = dynamic_cast<MyCheck*>(dialog->FindWindow(10002));
    if (needle)
        std::printf("needle title=%s value=%d fancy=%d\n", (const char*) needle->m_title.utf8_str(),
                    needle->m_value, needle->HasFlag(wxNG_FANCY) ? 1 : 0);
    if (check)
        std::printf("check label=%s value=%d count=%d\n", (const char*) check->GetLabel().utf8_str(),
                    check->GetValue() ? 1 : 0, check->m_count);
    std::printf("assertions=%d\n", assertions);
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";

// Provides two definitions, one for each mode: NeedleGauge is a class with arguments of its own,
// MyCheck wraps the standard check box. Code outside the fixture reaches them through a global
// pointer, so a test that edits m_definitions changes what every later placing, export or reading
// sees.
class CustomControlProject : public ControlProjectTest
{
protected:
    void SetUp() override
    {
        ControlProjectTest::SetUp();
        // Both are global settings: the definitions that elements look up by class, and the
        // function that makes the inner element of a wrapped control. They must be in place before
        // a design is made or read.
        wbSetCustomControlDefinitions(&m_definitions);
        wbSetTopLevelElementMaker(&MakeByKindName);

        auto* needle = new wbCustomControlDefinition(wxT("NeedleGauge"));
        needle->m_includeFilename = wxT("classes.h");
        // Title is among the arguments and Value isn't. So the generated code passes the title to
        // the constructor and sets the value by SetValue(), although both properties name a
        // setter.
        needle->m_customArguments = wxT("%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%");
        // The placeholder shows this text with the property filled in, so "%Value%" appears as
        // "50" for the default.
        needle->m_label = wxT("%Value%");
        needle->m_defaultWidth = 120;
        needle->m_defaultHeight = 40;
        // The resource tests load the design with a handler for each
        // definition, which stands in for the user's own.
        needle->m_generateAttachUnknownControl = false;
        auto* value = new wbCustomControlProperty(wxT("Value"));
        value->m_type = wxT("int");
        value->m_defaultValue = wxT("50");
        value->m_setter = wxT("SetValue");
        // In the resource the value gets an element of this name, such as <value>64</value>, which
        // the import reads back.
        value->m_xrcTag = wxT("value");
        needle->m_properties.Add(value);
        auto* title = new wbCustomControlProperty(wxT("Title"));
        title->m_defaultValue = wxT("Fuel");
        title->m_setter = wxT("SetTitle");
        needle->m_properties.Add(title);
        auto* fancy = new wbCustomControlProperty(wxT("wxNG_FANCY"));
        // A style property is a flag: when it is on, its name becomes part of what %STYLE% stands
        // for.
        fancy->m_kind = wbCUSTOM_PROPERTY_STYLE;
        fancy->m_defaultValue = wxT("true");
        needle->m_properties.Add(fancy);
        // The position in the list matters: Place() is given 0 for NeedleGauge and 1 for MyCheck.
        m_definitions.Add(needle);

        auto* check = new wbCustomControlDefinition(wxT("MyCheck"));
        check->m_includeFilename = wxT("classes.h");
        // Wrapper mode: the element holds an inner element for wxCheckBox and takes over its
        // properties, such as Label and Initial value.
        check->m_useExistingBaseClass = true;
        check->m_baseClass = wxT("wxCheckBox");
        // The check box's own arguments, its label among them.
        check->m_customArguments.clear();
        check->m_generateAttachUnknownControl = false;
        auto* count = new wbCustomControlProperty(wxT("Count"));
        count->m_type = wxT("int");
        count->m_defaultValue = wxT("7");
        count->m_setter = wxT("SetCount");
        check->m_properties.Add(count);
        m_definitions.Add(check);
    }
    void TearDown() override
    {
        // The design is torn down while the definitions can still be looked up. After that the
        // global pointers are cleared, because m_definitions goes away with the fixture.
        ControlProjectTest::TearDown();
        wbSetTopLevelElementMaker(nullptr);
        wbSetCustomControlDefinitions(nullptr);
    }

    // Places the element of the definition at the index in the sizer, as
    // the palette does, with a document of its own.
    wbProxy* Place(wbProxy* sizer, int index, const wxString& idName, long idValue)
    {
        wbDialogDocument* sizerDocument = GetElementDocument(sizer);
        wbStandardToolkit toolkit;
        wbProxy* element = nullptr;
        // Custom controls have element identifiers that follow one another from
        // wbCUSTOM_CONTROL_FIRST_ID, so the index selects the definition.
        if (!toolkit.CreateElement(Catalogue(), wbCUSTOM_CONTROL_FIRST_ID + index, sizerDocument, element))
            return nullptr;
        // Elements and documents form two trees side by side. The element is put into the sizer
        // first, then its document under the sizer's document.
        sizer->AddChild(element);
        sizerDocument->AddChild(sizerDocument->GetTopDialogDocument()->CreateElementDocument(element));
        element->SetPropertyString(wxT("Id name"), idName);
        element->SetPropertyLong(wxT("Id value"), idValue);
        return element;
    }

    wbProxy* MakeDesign(pmProject* project)
    {
        // With an empty list of kinds the dialog holds only the box sizer, which is therefore
        // child 0.
        wbProxy* dialog = MakeControlDesign(project, wxT("CustomDialog"), wxT("ID_CUSTOM_DIALOG"), 10000, {});
        wbProxy* sizer = dialog->GetChild(0);
        wbProxy* needle = Place(sizer, 0, wxT("ID_NEEDLE"), 10001);
        wbProxy* check = Place(sizer, 1, wxT("ID_CHECK"), 10002);
        // Failures are only recorded here, as the function returns the dialog; tests that need the
        // elements look them up and assert on them.
        EXPECT_NE(nullptr, needle);
        EXPECT_NE(nullptr, check);
        if (check)
        {
            // These belong to the wrapped check box and not to the definition, so they show
            // whether the inner element's values come through as well.
            check->SetPropertyString(wxT("Label"), wxT("Tick me"));
            check->SetPropertyBool(wxT("Initial value"), true);
        }
        return dialog;
    }

    wbCustomControlDefinitions m_definitions;
};
}  // namespace

TEST_F(CustomControlProject, BothModesArePlacedSavedAndReadBack)
{
    pmProject* project = MakeProject();
    MakeDesign(project);
    auto* needle = dynamic_cast<wbCustomCtrlProxy*>(Find(wxT("ID_NEEDLE")));
    auto* check = dynamic_cast<wbCustomCtrlProxy*>(Find(wxT("ID_CHECK")));
    ASSERT_NE(nullptr, needle);
    ASSERT_NE(nullptr, check);
    // Only the wrapping mode has an inner element. It is made from the base class, so wxCheckBox
    // leads to wbCheckBoxProxy.
    EXPECT_EQ(nullptr, needle->GetInnerElement());
    ASSERT_NE(nullptr, check->GetInnerElement());
    EXPECT_EQ(wxT("wbCheckBoxProxy"), wxString(check->GetInnerElement()->GetClassInfo()->GetClassName()));
    EXPECT_EQ(wxT("NeedleGauge"), needle->GetPropertyString(wxT("Class")));
    EXPECT_EQ(50, needle->GetPropertyLong(wxT("Value")));
    EXPECT_EQ(120, needle->GetPropertyLong(wxT("Width")));
    EXPECT_TRUE(needle->GetPropertyBool(wxT("wxNG_FANCY")));
    EXPECT_EQ(wxT("MyCheck"), check->GetPropertyString(wxT("Class")));
    EXPECT_EQ(7, check->GetPropertyLong(wxT("Count")));
    // Differs from the default 50, so the value read back later can only come from the saved file.
    needle->SetPropertyLong(wxT("Value"), 64);

    // The stored form of a project read back, as every later save writes it.
    project = SaveAndReopen(project);
    const std::string saved = SaveBytes(project);
    EXPECT_NE(std::string::npos, saved.find("wbCustomCtrlProxy:NeedleGauge")) << saved;
    EXPECT_NE(std::string::npos, saved.find("wbCustomCtrlProxy:MyCheck"));

    project = Reopen(project);
    // The reopened project has documents and elements of its own, so the top level and both
    // pointers have to be fetched again.
    m_top = FirstTopLevel(project);
    needle = dynamic_cast<wbCustomCtrlProxy*>(Find(wxT("ID_NEEDLE")));
    check = dynamic_cast<wbCustomCtrlProxy*>(Find(wxT("ID_CHECK")));
    ASSERT_NE(nullptr, needle);
    ASSERT_NE(nullptr, check);
    EXPECT_EQ(64, needle->GetPropertyLong(wxT("Value")));
    ASSERT_NE(nullptr, check->GetInnerElement());
    EXPECT_EQ(wxT("Tick me"), check->GetPropertyString(wxT("Label")));
    // Reading and writing again must not change a byte, or each save would alter the user's file.
    EXPECT_EQ(saved, SaveBytes(project));

    // Without the definitions the elements stay placeholders that keep
    // their values and their class.
    m_definitions.Clear();
    project = Reopen(project);
    m_top = FirstTopLevel(project);
    needle = dynamic_cast<wbCustomCtrlProxy*>(Find(wxT("ID_NEEDLE")));
    check = dynamic_cast<wbCustomCtrlProxy*>(Find(wxT("ID_CHECK")));
    ASSERT_NE(nullptr, needle);
    ASSERT_NE(nullptr, check);
    EXPECT_EQ(nullptr, needle->GetDefinition());
    // Without a definition the type isn't known to the element, and the value is read as text.
    EXPECT_EQ(wxT("64"), needle->GetPropertyString(wxT("Value")));
    EXPECT_EQ(wxT("Tick me"), check->GetPropertyString(wxT("Label")));
    EXPECT_EQ(wxT("7"), check->GetPropertyString(wxT("Count")));
    const std::string placeholders = SaveBytes(project);
    EXPECT_NE(std::string::npos, placeholders.find("wbCustomCtrlProxy:NeedleGauge"));
    EXPECT_NE(std::string::npos, placeholders.find("wbCustomCtrlProxy:MyCheck"));
    // The stored type survives nevertheless: the value is still written as a long, so the file is
    // usable again once the definition is back.
    EXPECT_NE(std::string::npos, placeholders.find("<long name=\"proxy-Value\">64</long>"));
    EXPECT_EQ("", fwtest::FirstDifference(saved, placeholders));
    // A value of the placeholder's own set that the user changes is kept.
    ASSERT_FALSE(check->GetPropertyBool(wxT("AUI manager")));
    check->SetPropertyBool(wxT("AUI manager"), true);
    EXPECT_NE(std::string::npos, SaveBytes(project).find("<bool name=\"proxy-AUI manager\">1</bool>"));
}

TEST_F(CustomControlProject, GeneratedDialogMakesTheUsersClassesAndSetsTheirValues)
{
    pmProject* project = MakeProject();
    MakeDesign(project);
    int counter = 1;
    Root()->AssignCodeVariableNames(counter, true, wxArrayString());
    // The counter comes before kProgram, which uses it, and the includes before both.
    std::string main = std::string("#include <wx/wx.h>\n#include <cstdio>\n") + kCountAssertions + kProgram;
    main.replace(main.find("@CLASS@"), 7, "CustomDialog");
    std::vector<SourceFile> files = GeneratedDialogProgram(Root(), main);
    // The generated code includes this file because the definitions name it, so it has to be among
    // the files compiled.
    files.push_back({"classes.h", kClasses});
    files.push_back(TestProgramMain());
    CompileRunResult result = CompileAndRun(files);
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    // Each part shows another path: the title came through the constructor, 50 and 7 through the
    // setters, and the flag through the style argument.
    ExpectProgramPrinted(result, {"needle title=Fuel value=50 fancy=1", "check label=Tick me value=1 count=7"},
                         "custom controls");
}

TEST_F(CustomControlProject, ResourcePlaceholdersStandInForTheUsersClasses)
{
    pmProject* project = MakeProject();
    MakeDesign(project);
    const wxString text = ExportResource();
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(WriteBytes(m_dir.File("custom.xrc"), std::string(text.utf8_str())));

    wxXmlResource resource;
    resource.InitAllHandlers();
    // The toolkit's handlers don't know the user's classes; this one makes a wbCustomCtrl in their
    // place.
    AddCustomCtrlXmlHandler(resource);
    ASSERT_TRUE(resource.Load(m_dir.File("custom.xrc")));
    wxDialog dialog;
    LogCapture log;
    ASSERT_TRUE(resource.LoadDialog(&dialog, nullptr, wxT("ID_CUSTOM_DIALOG"))) << text;
    auto* needle = wxDynamicCast(dialog.FindWindow(XRCID("ID_NEEDLE")), wbCustomCtrl);
    ASSERT_NE(nullptr, needle) << text;
    // The size comes from the default width and height of the definition.
    EXPECT_EQ(wxSize(120, 40), needle->GetSize());
    ASSERT_NE(nullptr, needle->GetDefinition());
    // The placeholder carries a definition object of its own and doesn't point into the project's
    // list.
    EXPECT_NE(m_definitions.Item(0), needle->GetDefinition());
    EXPECT_EQ(wxT("50"), needle->GetLabelText()) << text;
    dialog.Destroy();
}

// A definition whose code attaches the control to the loader's placeholder
// has the placeholder written in the control's place, which the loader
// makes with its own handlers and the generated call finds by its name;
// one whose user provides a handler has its own class written and nothing
// attached.
TEST_F(CustomControlProject, AttachedControlsStandAsTheLoadersPlaceholder)
{
    for (const bool attach : {true, false})
    {
        SCOPED_TRACE(attach ? "attached" : "handled by the user");
        // Set before the design is made, as both the export and the attaching code depend on it.
        for (size_t i = 0; i < m_definitions.GetCount(); ++i)
            m_definitions.Item(i)->m_generateAttachUnknownControl = attach;
        // The two rounds use different project names, so that the second doesn't meet the file of
        // the first.
        pmProject* project = MakeProject(attach ? wxT("attached.fwp") : wxT("handled.fwp"));
        MakeDesign(project);
        int counter = 1;
        Root()->AssignCodeVariableNames(counter, true, wxArrayString());
        const wxString text = ExportResource();
        const wxString attachCode = GenerateAttachUnknownControlsCode(Root());
        EXPECT_EQ(attachCode.Contains(wxT("AttachUnknownControl(wxT(\"ID_NEEDLE\")")), attach) << attachCode;
        if (!attach)
        {
            // In this round the resource names the user's class itself. Loading it would need that
            // class's handler, so the round ends after the text is checked.
            EXPECT_NE(text.Find(wxT("<object class=\"NeedleGauge\" name=\"ID_NEEDLE\">")), wxNOT_FOUND) << text;
            continue;
        }
        EXPECT_NE(text.Find(wxT("<object class=\"unknown\" name=\"ID_NEEDLE\">")), wxNOT_FOUND) << text;
        const wxString path = m_dir.File(wxT("attached.xrc"));
        ASSERT_TRUE(WriteBytes(path, std::string(text.utf8_str())));
        // Only the toolkit's handlers are registered, to show that the loader needs no others for
        // this form.
        wxXmlResource resource;
        resource.InitAllHandlers();
        ASSERT_TRUE(resource.Load(path));
        LogCapture log;
        wxDialog dialog;
        ASSERT_TRUE(resource.LoadDialog(&dialog, nullptr, wxT("ID_CUSTOM_DIALOG"))) << text;
        // What the generated call does with the user's window.
        auto* gauge = new wxPanel(&dialog, wxID_ANY);
        EXPECT_TRUE(resource.AttachUnknownControl(wxT("ID_NEEDLE"), gauge, &dialog));
        // Attaching gives the control the identifier of the placeholder's name, so the search now
        // finds the control itself. Its parent is the placeholder, which keeps the size 120 by 40
        // from the definition.
        EXPECT_EQ(dialog.FindWindow(XRCID("ID_NEEDLE")), gauge);
        EXPECT_EQ(wxSize(120, 40), gauge->GetParent()->GetSize());
        EXPECT_TRUE(log.Dump().empty()) << log.Dump();
        dialog.Destroy();
    }
}

// In the working mode that loads the resource, the generated code makes each
// attached control of its class, with its constructor's arguments and its
// properties' setters, and attaches it to the loader's placeholder: the
// running dialog shows the user's control where the loader's tree has the
// placeholder, with the placeholder's name and identifier.
TEST_F(CustomControlProject, AttachedControlsAreMadeByTheCodeThatLoadsTheResource)
{
    for (size_t i = 0; i < m_definitions.GetCount(); ++i)
        m_definitions.Item(i)->m_generateAttachUnknownControl = true;
    ProjectSettingsServices services;
    services.m_data.m_workingMode = wbWORKING_MODE_CPP_LOADING_XRC;
    services.m_data.m_xrcFilename = wxT("custom.xrc");
    // The working mode is asked for through the global services as well as through the project's
    // data, so these services replace the fixture's for this test.
    wbSetModelServices(&services);
    struct Restore
    {
        // The destructor puts the fixture's services back even when an ASSERT leaves the test
        // early. It is declared after `services` and so runs before they are destroyed.
        DesignProjectServices& services;
        ~Restore() { wbSetModelServices(&services); }
    } restore{m_services};
    pmProject* project = MakeProject();
    auto* data = new wbDialogModuleClientData;
    data->m_workingMode = wbWORKING_MODE_CPP_LOADING_XRC;
    data->m_xrcFilename = wxT("custom.xrc");
    // The same mode and resource name as in the services above; the two have to agree.
    wbAttachProjectDesignData(project, data);
    wbProxy* dialog = MakeDesign(project);
    dialog->SetPropertyString(wxT("Header filename"), wxT("dialog.h"));
    dialog->SetPropertyString(wxT("Implementation filename"), wxT("dialog.cpp"));
    Find(wxT("ID_NEEDLE"))->SetPropertyLong(wxT("Value"), 64);
    // The title holds quotes and the control's own identifier. The quotes have to be escaped in
    // the generated source, and the name within the text has to stay plain text.
    Find(wxT("ID_NEEDLE"))->SetPropertyString(wxT("Title"), wxT("Oil \"ID_NEEDLE\""));
    // The needle in a member of the dialog's class, the check box in a local.
    Find(wxT("ID_NEEDLE"))->SetPropertyString(wxT("Member variable name"), wxT("m_needle"));
    wbProjectGenerationRun run;
    run.m_code = true;
    run.m_projectXRC = true;
    wxString error;
    // Writes the class files and the resource in one run into the project's folder, from where
    // they are read below.
    ASSERT_TRUE(wbGenerateProjectFiles(project, data, run, error)) << error;
    const std::string code = ReadBytes(m_dir.File(wxT("dialog.cpp")));
    EXPECT_NE(code.find("new NeedleGauge("), std::string::npos) << code;

    std::vector<SourceFile> files;
    for (const char* name : {"dialog.h", "dialog.cpp"})
        files.push_back({name, "#include <wx/wx.h>\n" + ReadBytes(m_dir.File(wxString::FromUTF8(name)))});
    files.push_back({"classes.h", kClasses});
    // Handed over under the name that the program loads, "custom.xrc".
    files.push_back({"custom.xrc", ReadBytes(m_dir.File(wxT("custom.xrc")))});
    // The resource must be loaded before the dialog is made, as its class builds itself from it.
    // The loader calls the placeholder's window by the control's name with "_container" added, and
    // the program checks that the needle's parent is that window.
    files.push_back({"main.cpp", std::string("#include <wx/wx.h>\n#include <wx/xrc/xmlres.h>\n#include <cstdio>\n"
                                             "#include \"dialog.h\"\n") +
                                     kCountAssertions + R"(
bool StartTestProgram(wxApp&)
{
    CountAssertions();
    wxXmlResource::Get()->InitAllHandlers();
    if (!wxXmlResource::Get()->Load(wxT("custom.xrc")))
        return false;
    wxDialog* dialog = new CustomDialog(nullptr);
    wxWindow* placeholder = dialog->FindWindow(wxT("ID_NEEDLE_container"));
    NeedleGauge* needle = dynamic_cast<NeedleGauge*>(dialog->FindWindow(XRCID("ID_NEEDLE")));
    MyCheck* check = dynamic_cast<MyCheck*>(dialog->FindWindow(XRCID("ID_CHECK")));
    if (needle)
        std::printf("needle title=%s value=%d fancy=%d in placeholder=%d name=%s\n",
                    (const char*) needle->m_title.utf8_str(), needle->m_value, needle->HasFlag(wxNG_FANCY) ? 1 : 0,
                    placeholder && needle->GetParent() == placeholder ? 1 : 0, (const char*) needle->GetName().utf8_str());
    if (check)
        std::printf("check label=%s value=%d count=%d\n", (const char*) check->GetLabel().utf8_str(),
                    check->GetValue() ? 1 : 0, check->m_count);
    std::printf("assertions=%d\n", assertions);
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)"});
    files.push_back(TestProgramMain());
    // Extra warnings are switched on and the compiler's output is searched for them, since a
    // warning alone doesn't make the compilation fail.
    const CompileRunResult result = CompileAndRun(files, std::string(), "-Wall -Wextra");
    ASSERT_TRUE(result.Compiled()) << result.compile.output << code;
    EXPECT_EQ(result.compile.output.find("warning"), std::string::npos) << result.compile.output;
    ExpectProgramPrinted(result,
                         {"needle title=Oil \"ID_NEEDLE\" value=64 fancy=1 in placeholder=1 name=ID_NEEDLE",
                          "check label=Tick me value=1 count=7"},
                         "attached custom controls");
}

TEST_F(CustomControlProject, ImportedResourceGetsTheDefinitionsTagsBack)
{
    // The wrapped check box's count is written under a tag of its own too.
    m_definitions.Item(1)->m_properties.Item(0)->m_xrcTag = wxT("count");
    pmProject* project = MakeProject();
    MakeDesign(project);
    // 64 and 9 differ from the defaults 50 and 7. If the import ignored the tags, the defaults
    // would show up instead.
    Find(wxT("ID_NEEDLE"))->SetPropertyLong(wxT("Value"), 64);
    Find(wxT("ID_CHECK"))->SetPropertyLong(wxT("Count"), 9);
    const wxString once = ExportResource();
    EXPECT_TRUE(once.Contains(wxT("<value>64</value>"))) << once;
    EXPECT_TRUE(once.Contains(wxT("<count>9</count>"))) << once;
    ASSERT_TRUE(WriteBytes(m_dir.File("custom.xrc"), std::string(once.utf8_str())));

    // Imported into a second project, so nothing can be taken over from the elements of the first.
    pmProject* imported = MakeProject(wxT("imported.fwp"));
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(importer.Import(imported->GetRootDocument(), m_dir.File("custom.xrc")));
    EXPECT_TRUE(importer.GetProblems().empty()) << wxJoin(importer.GetProblems(), wxT('\n'));
    // Find() and ExportResource() below have to work on the imported dialog.
    m_top = FirstTopLevel(imported);
    ASSERT_NE(nullptr, m_top);
    auto* needle = dynamic_cast<wbCustomCtrlProxy*>(Find(wxT("ID_NEEDLE")));
    auto* check = dynamic_cast<wbCustomCtrlProxy*>(Find(wxT("ID_CHECK")));
    ASSERT_NE(nullptr, needle);
    ASSERT_NE(nullptr, check);
    EXPECT_EQ(wxT("NeedleGauge"), needle->GetPropertyString(wxT("Class")));
    EXPECT_EQ(64, needle->GetPropertyLong(wxT("Value")));
    EXPECT_EQ(wxT("Fuel"), needle->GetPropertyString(wxT("Title")));
    // The class in the resource is enough to recognise the wrapping definition and to build its
    // inner check box again.
    ASSERT_NE(nullptr, check->GetInnerElement());
    EXPECT_EQ(wxT("MyCheck"), check->GetPropertyString(wxT("Class")));
    EXPECT_EQ(9, check->GetPropertyLong(wxT("Count")));
    EXPECT_EQ(wxT("Tick me"), check->GetPropertyString(wxT("Label")));
    // The second export must match the first one character for character, which also covers
    // properties not checked one by one.
    EXPECT_EQ(std::string(ExportResource().utf8_str()), std::string(once.utf8_str()));
}

TEST_F(CustomControlProject, ForeignControlIsMadeWithItsClassAndCustomArguments)
{
    pmProject* project = MakeProject();
    wbProxy* dialog = MakeControlDesign(project, wxT("ForeignDialog"), wxT("ID_FOREIGN_DIALOG"), 10000,
                                        {{"wbForeignCtrlProxy", "ID_PLOT", 10001}});
    wbProxy* plot = Find(wxT("ID_PLOT"));
    ASSERT_NE(nullptr, plot);
    // The values a new foreign control starts with: a simple border and a width of 100.
    EXPECT_TRUE(plot->GetPropertyBool(wxT("wxSIMPLE_BORDER")));
    EXPECT_EQ(100, plot->GetPropertyLong(wxT("Width")));
    plot->SetPropertyString(wxT("Class"), wxT("PlotWindow"));
    // The 3 is plain text that is copied as it stands, while the two marks are replaced: the
    // arguments become "itemDialog1, ID_PLOT, 3".
    plot->SetPropertyString(wxT("Custom arguments"), wxT("%PARENT%, %IDENTIFIER%, 3"));
    int counter = 1;
    dialog->AssignCodeVariableNames(counter, true, wxArrayString());
    const wxString code = plot->GenerateCreationCode(0);
    EXPECT_TRUE(code.Contains(wxT("new PlotWindow( itemDialog1, ID_PLOT, 3 );"))) << code;

    // When the control isn't created in place, the code only looks up a window made elsewhere and
    // casts it to the class.
    plot->SetPropertyBool(wxT("Create in situ"), false);
    EXPECT_TRUE(plot->GenerateCreationCode(0).Contains(wxT("(PlotWindow*) FindWindow(ID_PLOT);")))
        << plot->GenerateCreationCode(0);
    // The description writes the underscore of the identifier twice.
    EXPECT_EQ(wxT("This foreign control (ID__PLOT) has width=100, height=100."), plot->GetDescription());
}

// The loader's placeholder for a foreign control reads no border style: the
// resource writes none, and it loads without a word (the user's program
// would show an error box for the border).
TEST_F(CustomControlProject, ForeignControlPlaceholderLoadsWithoutStyleErrors)
{
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("ForeignDialog"), wxT("ID_FOREIGN_DIALOG"), 10000,
                      {{"wbForeignCtrlProxy", "ID_PLOT", 10001}, {"wbButtonProxy", "ID_AFTER", 10002}});
    wbProxy* plot = Find(wxT("ID_PLOT"));
    ASSERT_NE(nullptr, plot);
    // A second style beside the border set by default, so that more than one flag has to be left
    // out of the resource.
    plot->SetPropertyBool(wxT("wxWANTS_CHARS"), true);
    const wxString text = ExportResource();
    EXPECT_NE(text.Find(wxT("<object class=\"unknown\" name=\"ID_PLOT\">")), wxNOT_FOUND) << text;
    EXPECT_EQ(text.Find(wxT("wxSIMPLE_BORDER")), wxNOT_FOUND) << text;
    EXPECT_EQ(text.Find(wxT("wxWANTS_CHARS")), wxNOT_FOUND) << text;
    // The button after the control shows that loading goes on past the placeholder, which counts
    // as a wxPanel in the list of children.
    ExpectResourceLoads(text, m_dir.File(wxT("foreign.xrc")), wxT("ID_FOREIGN_DIALOG"), wxT("wxPanel wxButton "));
}
}  // namespace fwtest

// The placeholder's picture: its own size, or stretched to the client width
// or height where the alignment says so (never when tiled); none without a
// definition or a picture that loads.
TEST(CustomCtrlPicture, StretchedWhereTheAlignmentSays)
{
    fwtest::TempDir dir;
    // Width and height differ, so a result with the two exchanged would be noticed.
    ASSERT_TRUE(wxImage(4, 3).SaveFile(dir.File(wxT("needle.png")), wxBITMAP_TYPE_PNG));
    fwtest::TestFrame frame;
    auto* placeholder = new wbCustomCtrl(frame.frame, wxID_ANY, wxDefaultPosition, wxSize(40, 30));
    // Asked from the window, because a border may make the client area smaller than 40 by 30.
    const wxSize client = placeholder->GetClientSize();
    EXPECT_FALSE(placeholder->UpdateImage());

    auto* definition = new wbCustomControlDefinition(wxT("Needle"));
    definition->m_imageFilename = dir.File(wxT("needle.png"));
    placeholder->SetDefinition(definition, true);
    // In the cases the value 3 stretches along its axis, and 0, 1 and 2 keep the picture's own
    // size. So {3, 0} gives the client's width and the height 3, and {3, 3} the whole client area
    // unless the picture is tiled, which keeps it at 4 by 3.
    const struct
    {
        int horizontal, vertical;
        bool tiled;
        wxSize size;
    } cases[] = {{2, 2, false, wxSize(4, 3)},
                 {3, 0, false, wxSize(client.x, 3)},
                 {1, 3, false, wxSize(4, client.y)},
                 {3, 3, false, client},
                 {3, 3, true, wxSize(4, 3)}};
    for (const auto& c : cases)
    {
        definition->m_imageHAlignment = c.horizontal;
        definition->m_imageVAlignment = c.vertical;
        definition->m_tileImage = c.tiled;
        // The fields were changed directly on the definition, so the image has to be worked out
        // anew before the cached one is compared.
        ASSERT_TRUE(placeholder->UpdateImage()) << c.horizontal << c.vertical;
        EXPECT_EQ(placeholder->GetCachedImage().GetSize(), c.size) << c.horizontal << c.vertical << c.tiled;
    }

    auto* missing = new wbCustomControlDefinition(wxT("Missing"));
    missing->m_imageFilename = dir.File(wxT("nowhere.png"));
    placeholder->SetDefinition(missing, true);
    // The file doesn't exist. The update must report that, although a picture was cached for the
    // definition before.
    EXPECT_FALSE(placeholder->UpdateImage());
}

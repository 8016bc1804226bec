// Creation code of element trees: the statements that window elements write
// from the shared pieces, pasted into a class's CreateControls, compile
// against the toolkit and build the same window and sizer tree as the design
// surface; and the fragments around them (platform conditions, show-window
// handler bodies, colours).
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/generationstate.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcimport.h"
#include "codegenelements.h"
#include "elements/window/boxsizerproxy.h"
#include "elements/window/gridbagsizerproxy.h"
#include "elements/window/sizerdump.h"
#include "elements/window/staticboxsizerproxy.h"
#include "model/elementregistry.h"
#include "model/genflags.h"
#include "model/propertynames.h"
#include "support/designfixture.h"
#include "support/testsupport.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbCgTestTopProxy, wbWindowProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbCgTestButtonProxy, wbControlProxy);

// Made by class name, as the program's own element classes are.
[[maybe_unused]] static const bool creationElementsRegistered =
    (wbRegisterElementClass<wbCgTestTopProxy>(), wbRegisterElementClass<wbCgTestButtonProxy>(), true);

namespace
{
class CreationCode : public testing::Test
{
protected:
    void SetUp() override
    {
        wbGenerationState::Get().Reset();
        m_services.m_settings.m_currentPlatform = wxT("__WXGTK__");
        m_frame = new wxFrame(nullptr, wxID_ANY, wxT("design"), wxDefaultPosition, wxSize(700, 600));
        m_host = new wxPanel(m_frame);
        wbCgTestTopProxy::s_host = m_host;
        m_top = Make<wbCgTestTopProxy>(wxT("wbCgTestTopProxy"), nullptr);
    }
    void TearDown() override
    {
        m_top->DestroyLiveWindows();
        m_top->DeleteRecursively(false);
        m_frame->Destroy();
        wbCgTestTopProxy::s_host = nullptr;
        wbGenerationState::Get().Reset();
    }

    template <class T = wbProxy>
    T* Make(const wxString& className, wbProxy* parent)
    {
        return fwtest::MakeElement<T>(className, parent);
    }

    wbCgTestButtonProxy* Button(wbProxy* parent, const wxString& idName, const wxString& label)
    {
        auto* button = Make<wbCgTestButtonProxy>(wxT("wbCgTestButtonProxy"), parent);
        button->SetPropertyString(wxT("Id name"), idName);
        button->SetPropertyString(wxT("Label"), label);
        return button;
    }

    // The body of CreateControls: each child of the top-level element in
    // turn, with flags for creation and placement.
    wxString ControlsBody()
    {
        wxString code = wxT("\tTestDialog* ") + m_top->GetCodeVariable() + wxT(" = this;\n\n");
        for (wbProxy* child : m_top->GetChildren())
            code += GenerateTreeCreationCode(child);
        return code;
    }

    wxString IdentifierLines()
    {
        wbControlIdentifierList list(false, &wbGlobalIdentifiers());
        return CollectControlIdentifiers(list, m_top, false, -1);
    }

    std::string Program(const wxString& identifiers, const wxString& body)
    {
        return std::string(
                   "#include <wx/wx.h>\n#include <wx/gbsizer.h>\n#include <wx/statbox.h>\n#include <cstdio>\n"
                   "#include \"sizerdump.h\"\n") +
               std::string(identifiers.utf8_str()) +
               "class TestDialog : public wxDialog\n{\npublic:\n"
               "    TestDialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, \"t\") { CreateControls(); }\n"
               "    static bool ShowToolTips() { return true; }\n"
               "    void CreateControls();\n};\n"
               "void TestDialog::CreateControls()\n{\n" +
               std::string(body.utf8_str()) +
               "}\n"
               "static void Report(const wxString&, int, const wxString&, const wxString& cond, const wxString& msg)\n"
               "{ fprintf(stderr, \"ASSERT %s %s\\n\", (const char*)cond.utf8_str(), (const char*)msg.utf8_str()); }\n"
               "int main(int argc, char** argv)\n{\n"
               "    wxApp::SetInstance(new wxApp);\n"
               "    if (!wxEntryStart(argc, argv)) return 2;\n"
               "    wxTheApp->CallOnInit();\n"
               "    wxSetAssertHandler(Report);\n"
               "    TestDialog* dialog = new TestDialog(nullptr);\n"
               "    dialog->SetSize(700, 600);\n"
               "    dialog->Layout();\n"
               "    printf(\"%s\", (const char*)DumpSizerTree(dialog->GetSizer()).utf8_str());\n"
               "    wxWindow* boxed = wxWindow::FindWindowById(ID_BOXED, dialog);\n"
               "    printf(\"boxed parent: %ls\\n\", boxed ? boxed->GetParent()->GetClassInfo()->GetClassName() : L\"none\");\n"
               "    dialog->Destroy();\n"
               "    wxTheApp->OnExit();\n"
               "    wxEntryCleanup();\n"
               "    return 0;\n}\n";
    }

    wbCgTestServices m_services;
    wbCgScopedServices m_scope{&m_services};
    wxFrame* m_frame = nullptr;
    wxPanel* m_host = nullptr;
    wbCgTestTopProxy* m_top = nullptr;
};
}  // namespace

// The tree of the task: a vertical box sizer, a button with custom
// arguments, a static box sizer whose box parents its children, a grid bag
// child with a span, and controls limited to platforms. Built under several
// project settings, the program builds the designer's tree each time.
TEST_F(CreationCode, GeneratedTreeBuildsTheDesignedTree)
{
    auto* column = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_top);
    auto* custom = Button(column, wxT("ID_CUSTOM"), wxT("Say \"hi\""));
    custom->SetPropertyString(wxT("Custom arguments"),
                              wxT("%PARENT%, %ID%, %Label%, %POSITION%, wxSize(160, -1), wxBU_EXACTFIT"));
    custom->SetPropertyString(wxT("Help text"), wxT("Press it"));
    custom->SetPropertyString(wxT("Tooltip text"), wxT("A tip"));
    custom->SetPropertyString(wxT("Background colour"), wxT("FF8000"));
    custom->SetPropertyString(wxT("Foreground colour"), wxT("FF80ZZ"));
    custom->SetPropertyString(wxT("AlignH"), wxT("Expand"));

    auto* group = Make<wbStaticBoxSizerProxy>(wxT("wbStaticBoxSizerProxy"), column);
    group->SetPropertyString(wxT("Label"), wxT("Group"));
    group->SetPropertyString(wxT("Parenting"), wxT("True children"));
    Button(group, wxT("ID_BOXED"), wxT("Boxed"))->SetPropertyLong(wxT("Stretch factor"), 1);
    Button(group, wxT("ID_BOXED2"), wxT("Boxed 2"))->SetPropertyBool(wxT("Enabled"), false);

    auto* bag = Make<wbGridBagSizerProxy>(wxT("wbGridBagSizerProxy"), column);
    Button(bag, wxT("ID_CELL"), wxT("Cell"));
    auto* wide = Button(bag, wxT("ID_WIDE"), wxT("Wide"));
    wide->SetPropertyLong(wxT("Grid x"), 0);
    wide->SetPropertyLong(wxT("Grid y"), 1);
    wide->SetPropertyLong(wxT("Span x"), 2);
    wide->SetPropertyLong(wxT("Span y"), 1);
    wide->SetPropertyString(wxT("AlignH"), wxT("Expand"));

    Button(column, wxT("ID_GTK"), wxT("Here"))->SetPropertyString(wxT("Platform"), wxT("__WXGTK__|__WXX11__"));
    // Doubled separators must not leave an empty test behind.
    Button(column, wxT("ID_ELSEWHERE"), wxT("Elsewhere"))
        ->SetPropertyString(wxT("Platform"), wxT("__WXMSW__||__WXMAC__"));

    // Every button starts with the same value; the identifier pass makes
    // them unique from the document's base value.
    m_top->AllocateIdValues(wbID_ASSIGN_VALUES | wbID_RECURSE);
    int counter = 1;
    m_top->AssignCodeVariableNames(counter, false, wxArrayString());
    ASSERT_TRUE(m_top->CreateLiveWindows(true));
    m_host->SetSize(700, 600);
    m_host->Layout();
    const wxString design = DumpSizerTree(m_host->GetSizer());
    // The control of another platform has no live window.
    EXPECT_EQ(design.Find(wxT("Elsewhere")), wxNOT_FOUND) << design;
    EXPECT_NE(design.Find(wxT("pos=1,0 span=1,2")), wxNOT_FOUND) << design;

    struct Settings
    {
        bool twoStep;
        bool helpForTooltips;
        bool idNameForName;
        bool translate;
        const wxChar* target;
        const wxChar* parenting;
    } variants[] = {{false, false, false, true, wxT(""), wxT("True children")},
                    {true, true, true, false, wxT("3.0.0"), wxT("Use wxWidgets version")},
                    {false, true, false, true, wxT("<Any>"), wxT("Use wxWidgets version")}};
    for (const Settings& v : variants)
    {
        m_services.m_settings.m_targetWxVersion = v.target;
        group->SetPropertyString(wxT("Parenting"), v.parenting);
        m_services.m_settings.m_twoStepConstruction = v.twoStep;
        m_services.m_settings.m_helpTextForTooltips = v.helpForTooltips;
        m_services.m_settings.m_idNameForName = v.idNameForName;
        wbGenerationState::Get().m_translateStrings = v.translate;
        const wxString body = ControlsBody();
        const wxString ids = IdentifierLines();

        // Custom arguments stand as written, placeholders expanded.
        const wxString label = v.translate ? wxT("_(\"Say \\\"hi\\\"\")") : wxT("wxT(\"Say \\\"hi\\\"\")");
        EXPECT_NE(body.Find(wxT("( ") + m_top->GetCodeVariable() + wxT(", ID_CUSTOM, ") + label +
                            wxT(", wxDefaultPosition, wxSize(160, -1), wxBU_EXACTFIT );")),
                  wxNOT_FOUND)
            << body;
        EXPECT_NE(body.Find(wxT("->GetStaticBox(), ID_BOXED, ")), wxNOT_FOUND) << body;
        EXPECT_NE(body.Find(wxT("wxGBPosition(1, 0), wxGBSpan(1, 2)")), wxNOT_FOUND) << body;
        EXPECT_NE(body.Find(wxT("#if defined(__WXMSW__) || defined(__WXMAC__)\n")), wxNOT_FOUND) << body;
        EXPECT_EQ(body.Find(wxT("defined()")), wxNOT_FOUND) << body;
        EXPECT_NE(body.Find(wxT("->SetBackgroundColour(wxColour(255, 128, 0));")), wxNOT_FOUND) << body;
        EXPECT_EQ(body.Find(wxT("SetForegroundColour")), wxNOT_FOUND) << body;
        EXPECT_NE(body.Find(wxT("\tif (TestDialog::ShowToolTips())\n\t\t")), wxNOT_FOUND) << body;
        EXPECT_EQ(body.Find(wxT("->Create( ")) != wxNOT_FOUND, v.twoStep) << body;
        EXPECT_EQ(body.Find(wxT("SetName(wxT(\"ID_BOXED\"))")) != wxNOT_FOUND, v.idNameForName) << body;

        fwtest::CompileRunResult run = fwtest::CompileAndRun(
            {{"main.cpp", Program(ids, body)},
             {"sizerdump.h", fwtest::ReadBytes(fwtest::SourceDir() + wxT("/tests/elements/window/sizerdump.h"))}});
        ASSERT_TRUE(run.Compiled()) << run.compile.output << "\n" << ids << body;
        EXPECT_EQ(run.run.exitCode, 0) << run.run.output;
        const wxString output = wxString::FromUTF8(run.run.output.c_str());
        EXPECT_TRUE(output.StartsWith(design)) << output << "\n---\n" << design << "\n" << body;
        EXPECT_NE(output.Find(wxT("boxed parent: wxStaticBox")), wxNOT_FOUND) << output;
        EXPECT_EQ(output.Find(wxT("ASSERT")), wxNOT_FOUND) << output;
    }
}

// Windows of classes the designer has no kind for, read from XRC: the
// generated code makes those of the toolkit's classes that its loader makes,
// and fetches those of the user's own classes from the window the user's
// code made.
namespace
{
class LoaderMadeCodeTest : public fwtest::DesignProjectTest
{
};
}  // namespace

TEST_F(LoaderMadeCodeTest, TheLoadersClassesAreMadeAndTheUsersOwnAreFetched)
{
    const wxString path = m_dir.File(wxT("mixed.xrc"));
    ASSERT_TRUE(fwtest::WriteBytes(
        path, "<?xml version=\"1.0\"?><resource><object class=\"wxDialog\" name=\"ID_MIXED\">"
              "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>"
              "<object class=\"sizeritem\"><object class=\"wxTimePickerCtrl\" name=\"ID_TIME\"/></object>"
              "<object class=\"sizeritem\"><object class=\"MyOwnWindow\" name=\"ID_MINE\"/></object>"
              "<object class=\"sizeritem\"><object class=\"wxListCtrl\" name=\"ID_ICONS\"><style>wxLC_ICON</style>"
              "<object class=\"listcol\"><text>Name</text></object><object class=\"listitem\"><text>First</text>"
              "</object></object></object>"
              "<object class=\"sizeritem\"><object class=\"wxRibbonBar\" name=\"ID_BAR\"><object class=\"page\" "
              "name=\"ID_BAR_PAGE\"><object class=\"panel\" name=\"ID_BAR_PANEL\"><object class=\"wxRibbonButtonBar\">"
              "<object class=\"button\" name=\"ID_BARE\"><label>Bare</label></object></object>"
              "<object class=\"wxRibbonGallery\"><object class=\"item\" name=\"ID_BARE_ITEM\"/></object>"
              "</object></object></object></object></object></object></resource>"));
    pmProject* project = MakeProject(wxT("mixed.fwp"));
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
    ASSERT_NE(FirstTopLevel(project), nullptr);
    wbProxy* dialog = FirstTopLevel(project)->GetElement();
    ASSERT_NE(dialog, nullptr);
    int counter = 0;
    dialog->AssignCodeVariableNames(counter, false, wxArrayString());

    const struct
    {
        const wxChar* idName;
        const char* made;      // in the creation code
        const char* notMade;   // never in it
    } cases[] = {
        {wxT("ID_TIME"), "= new wxTimePickerCtrl( itemDialog0, ID_TIME, wxDefaultDateTime, wxDefaultPosition",
         "FindWindow"},
        // The user's own class, which nothing the code includes declares, is
        // fetched as the window it is.
        {wxT("ID_MINE"), "wxWindow* itemWindow3 = (wxWindow*) FindWindow(ID_MINE)", "MyOwnWindow"},
        // A ribbon's page and panel, of the ribbon's classes.
        {wxT("ID_BAR_PAGE"), "wxRibbonPage* itemWindow", "FindWindow"},
        {wxT("ID_BAR_PANEL"), "= new wxRibbonPanel( itemWindow", "FindWindow"},
        // A ribbon button and a gallery item without a picture, which the
        // toolkit asserts on, are left out.
        {wxT("ID_BARE"), "left out", "AddButton"},
        {wxT("ID_BARE_ITEM"), "left out", "Append"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.made);
        wbProxy* element = dialog->FindProxyByIdName(c.idName);
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->HasTrait(wbTRAIT_FOREIGN_CONTROL));
        const std::string code(element->GenerateCreationCode(wbGEN_CPP | wbGEN_PLACEMENT).utf8_str());
        EXPECT_NE(code.find(c.made), std::string::npos) << code;
        EXPECT_EQ(code.find(c.notMade), std::string::npos) << code;
    }
    // The user's window, which the program may not have made, is placed in
    // the sizer only when it is there.
    {
        const wxString mine =
            dialog->FindProxyByIdName(wxT("ID_MINE"))->GenerateCreationCode(wbGEN_CPP | wbGEN_PLACEMENT);
        const int guard = mine.Find(wxT("if (itemWindow3)"));
        EXPECT_NE(guard, wxNOT_FOUND) << mine;
        EXPECT_GT(mine.Find(wxT("->Add(itemWindow3")), guard) << mine;
    }
    // A list of icons gets the loader's items but no column, which the
    // loader refuses and the toolkit asserts on.
    wbProxy* icons = dialog->FindProxyByIdName(wxT("ID_ICONS"));
    ASSERT_NE(icons, nullptr);
    ASSERT_EQ(icons->GetChildCount(), 2u);
    EXPECT_EQ(icons->GetChild(0)->GenerateCreationCode(wbGEN_CPP).Find(wxT("InsertColumn")), wxNOT_FOUND);
    EXPECT_NE(icons->GetChild(1)->GenerateCreationCode(wbGEN_CPP).Find(wxT("->InsertItem(item);")), wxNOT_FOUND);
}

// A list view read as its own class, which the designer holds as a foreign
// window: fetched from the user's code, it gets the image lists and item
// pictures the loader gives a list view read through the list control's
// handler.
TEST_F(LoaderMadeCodeTest, AListViewGetsItsImageListsAsTheLoaderGivesThem)
{
    const std::string lists = "<style>wxLC_REPORT</style><imagelist><bitmap stock_id=\"wxART_TIP\"/></imagelist>"
                              "<imagelist-small><size>16,16</size><bitmap stock_id=\"wxART_FOLDER\"/>"
                              "<bitmap stock_id=\"wxART_QUIT\"/></imagelist-small>"
                              "<object class=\"listcol\"><text>Name</text></object>"
                              "<object class=\"listitem\"><text>One</text><image-small>1</image-small></object>"
                              "<object class=\"listitem\"><text>Two</text><bitmap-small stock_id=\"wxART_NEW\"/>"
                              "</object></object></object></object></object></resource>";
    const std::string opening = "<?xml version=\"1.0\"?><resource><object class=\"wxDialog\" name=\"ID_VIEWS\">"
                                "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient><object class=\"sizeritem\">";
    const wxString path = m_dir.File(wxT("view.xrc"));
    ASSERT_TRUE(fwtest::WriteBytes(path, opening + "<object class=\"wxListView\" name=\"ID_VIEW\">" + lists));
    // The form the loader reads.
    const wxString loadable = m_dir.File(wxT("loadable.xrc"));
    ASSERT_TRUE(fwtest::WriteBytes(
        loadable, opening + "<object class=\"wxListCtrl\" subclass=\"wxListView\" name=\"ID_VIEW\">" + lists));
    pmProject* project = MakeProject(wxT("view.fwp"));
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
    ASSERT_NE(FirstTopLevel(project), nullptr);
    wbProxy* dialog = FirstTopLevel(project)->GetElement();
    int counter = 0;
    dialog->AssignCodeVariableNames(counter, false, wxArrayString());
    wbProxy* view = dialog->FindProxyByIdName(wxT("ID_VIEW"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->HasTrait(wbTRAIT_FOREIGN_CONTROL));
    std::string code(view->GenerateCreationCode(wbGEN_CPP).utf8_str());
    for (wbProxy* child : view->GetChildren())
        code += child->GenerateCreationCode(wbGEN_CPP).utf8_str();
    const std::string variable(view->GetVariableName().utf8_str());

    // What each makes: the lists' sizes and the items' images.
    const std::string describe =
        "static void Describe(wxListCtrl* list)\n{\n"
        "\tfor (int which : {int(wxIMAGE_LIST_NORMAL), int(wxIMAGE_LIST_SMALL)})\n\t{\n"
        "\t\twxImageList* images = list->GetImageList(which);\n"
        "\t\tstd::printf(\"list %d\", images ? images->GetImageCount() : -1);\n"
        "\t\tif (images)\n\t\t\tstd::printf(\" of %dx%d\", images->GetSize().x, images->GetSize().y);\n"
        "\t\tstd::printf(\"\\n\");\n\t}\n"
        "\tfor (int i = 0; i < list->GetItemCount(); ++i)\n\t{\n"
        "\t\twxListItem item;\n\t\titem.SetId(i);\n\t\titem.SetMask(wxLIST_MASK_IMAGE | wxLIST_MASK_TEXT);\n"
        "\t\tlist->GetItem(item);\n"
        "\t\tstd::printf(\"%s %d\\n\", (const char*) item.GetText().utf8_str(), item.GetImage());\n\t}\n}\n";
    const std::string headers = "#include <wx/wx.h>\n#include <wx/artprov.h>\n#include <wx/listctrl.h>\n"
                                "#include <wx/imaglist.h>\n#include <wx/xrc/xmlres.h>\n#include <cstdio>\n";
    // premade: the user's code made the list view, which the code fetches.
    auto program = [&](const std::string& creation, bool premade) {
        return headers + describe + "enum { ID_VIEW = 10001 };\nstatic wxWindow* FindWindow(int id)\n{\n"
               "\treturn wxWindow::FindWindowById(id);\n}\nbool StartTestProgram(wxApp&)\n{\n" +
               "\twxDialog* itemDialog0 = new wxDialog(nullptr, wxID_ANY, wxT(\"Views\"));\n" +
               (premade ? "\tnew wxListView(itemDialog0, ID_VIEW, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);\n"
                        : "") +
               creation + "\tDescribe(" + variable + ");\n\tstd::printf(\"==\\n\");\n"
               "\twxXmlResource::Get()->InitAllHandlers();\n"
               "\tif (!wxXmlResource::Get()->Load(wxT(\"" + std::string(loadable.utf8_str()) + "\")))\n\t\treturn false;\n"
               "\twxDialog* loaded = wxXmlResource::Get()->LoadDialog(nullptr, wxT(\"ID_VIEWS\"));\n"
               "\tDescribe(wxDynamicCast(wxWindow::FindWindowByName(wxT(\"ID_VIEW\"), loaded), wxListView));\n"
               "\tloaded->Destroy();\n\titemDialog0->Destroy();\n\tstd::fflush(stdout);\n\treturn false;\n}\n";
    };
    auto expectTheLoadersLists = [&](const std::string& creation, bool premade) {
        const fwtest::CompileRunResult run = fwtest::CompileAndRun(
            {{"main.cpp", program(creation, premade)}, fwtest::TestProgramMain()}, std::string(), "-Wall -Wextra");
        ASSERT_TRUE(run.Compiled()) << run.compile.output << "\n" << creation;
        const size_t split = run.run.output.find("==\n");
        ASSERT_NE(split, std::string::npos) << run.run.output;
        EXPECT_EQ(run.run.output.substr(0, split), run.run.output.substr(split + 3)) << creation;
        EXPECT_NE(run.run.output.find("list 3 of 16x16"), std::string::npos) << run.run.output;
    };
    expectTheLoadersLists(code, true);

    // Made by the code ("Create in situ"): with the file's list style, the
    // same lists, and no toolkit assertion for a list without its mode.
    view->SetPropertyBool(wxT("Create in situ"), true);
    code = view->GenerateCreationCode(wbGEN_CPP).utf8_str();
    for (wbProxy* child : view->GetChildren())
        code += child->GenerateCreationCode(wbGEN_CPP).utf8_str();
    EXPECT_NE(code.find("wxLC_REPORT"), std::string::npos) << code;
    expectTheLoadersLists(code, false);
}

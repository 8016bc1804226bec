// The class code of a window element with a class of its own: constructors,
// Create and CreateControls bodies, destructor, symbols and description,
// and resource loading of every kind of top-level class.
#include <gtest/gtest.h>

#include "codegen/classcode.h"
#include "elements/containers/dialogproxy.h"
#include "elements/controls/statictextproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/identifiers.h"
#include "support/designservices.h"
#include "support/testsupport.h"

namespace
{
// A window class of the user's: the given kind of toolkit window.
class wbClassCodeTestProxy : public wbWindowProxy
{
public:
    wbClassCodeTestProxy() = default;
    wbClassCodeTestProxy(const wbClassCodeTestProxy& other) : wbWindowProxy(other) {}
    wbProxy* Clone() const override { return new wbClassCodeTestProxy(*this); }
    bool IsContainer() override { return true; }
    void DefineProperties(wbProxy*) override
    {
        // The class MyPanel differs from the base wxPanel, and this makes the element a class of
        // its own for the generator. The mask works out as 0xf7f: the low twelve bits with 0x80
        // taken out.
        AddIdentifierProperties(wxT("ID_MYPANEL"), 10000, wxT("MyPanel"), wxT("wxPanel"), 0xfff & ~0x80);
        // The tests change this value to choose the toolkit class that the loading code is written
        // for.
        AddProperty(wxT("kind"), wxVariant(wxT("wxPanel"), wxT("Window kind")));
        AddProperty(wxT("fit"), wxVariant(false, wxT("Fit to content")));
        AddProperty(wxT("minimum"), wxVariant(false, wxT("wxADJUST_MINSIZE")));
        // In the position and size properties -1 stands for the default. A width of 200 with the
        // height left at -1 therefore comes out as wxSize(200, -1).
        AddProperty(wxT("x"), wxVariant(-1L, wxT("X")));
        AddProperty(wxT("y"), wxVariant(-1L, wxT("Y")));
        AddProperty(wxT("width"), wxVariant(-1L, wxT("Width")));
        AddProperty(wxT("height"), wxVariant(-1L, wxT("Height")));
        AddWindowStyleProperties(0x1f6d0000, 7);
    }
};

// Sets up one window element without a project or files: a document from the services and the
// project data are all it is given. Tests set properties on it, ask for a piece of code and
// compare the text.
class WindowClassCodeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        // The services and the window only hold pointers to members of this fixture. TearDown
        // releases the window while those members still exist.
        m_services.m_projectData = &m_data;
        m_window = new wbClassCodeTestProxy;
        m_window->SetDocument(&m_services.m_document);
        m_window->InitialiseElement(nullptr);
        m_window->DefineProperties(nullptr);
    }
    void TearDown() override
    {
        // The document is part of m_services and not the element's to delete, so the link to it is
        // cleared before the tree is deleted.
        m_window->ClearDocumentRecursive();
        m_window->DeleteRecursively(false);
    }
    // The sizer joins the window's tree and is deleted with it, so a caller must not delete it
    // separately.
    wbProxy* AddSizer()
    {
        auto* sizer = new wbBoxSizerProxy;
        sizer->InitialiseElement(m_window);
        m_window->AddChild(sizer);
        return sizer;
    }

    fwtest::DesignServices m_services;
    wbDialogModuleClientData m_data;
    wbClassCodeTestProxy* m_window = nullptr;
};
}  // namespace

TEST_F(WindowClassCodeTest, ConstructorsFromTheDefaultTemplate)
{
    // Passing true asks for the declarations in the header, the only place where the default
    // arguments may stand.
    const wxString header = m_window->GenerateConstructorDeclarations(true, 6);
    EXPECT_EQ(header,
              wxT("\t/// Constructors\n\tMyPanel();\n"
                  "\tMyPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition, "
                  "const wxSize& size = wxDefaultSize, long style = 0);\n\n"
                  "\t/// Creation\n"
                  "\tbool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition, "
                  "const wxSize& size = wxDefaultSize, long style = 0);\n\n"));

    // Passing false gives the definitions. They repeat the parameters without their defaults,
    // because C++ does not allow a default argument to be given twice.
    const wxString source = m_window->GenerateConstructorDeclarations(false, 6);
    EXPECT_TRUE(source.Contains(wxT("\n/*\n * MyPanel constructors\n */\n\nMyPanel::MyPanel()\n{\n\tInit();\n}\n\n")))
        << source;
    EXPECT_TRUE(source.Contains(wxT("MyPanel::MyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const "
                                    "wxSize& size, long style)\n{\n\tInit();\n\tCreate(parent, id, pos, size, "
                                    "style);\n}\n\n")))
        << source;
    EXPECT_TRUE(source.Contains(wxT("bool MyPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const "
                                    "wxSize& size, long style)\n{\n////@begin MyPanel creation\n")))
        << source;
    EXPECT_TRUE(source.Contains(wxT("\twxPanel::Create(parent, id, pos, size, style);\n\tCreateControls();\n")))
        << source;
    // The return statement comes after the end marker, so it is not part of the marked block.
    EXPECT_TRUE(source.Contains(wxT("////@end MyPanel creation\n\treturn true;\n}\n\n"))) << source;

    // Destructor in both forms.
    EXPECT_EQ(m_window->GenerateDestructor(6 | wbCODE_HEADER_FORM), wxT("\t/// Destructor\n\t~MyPanel();\n\n"));
    EXPECT_EQ(m_window->GenerateDestructor(6), wxT("\n/*\n * MyPanel destructor\n */\n\nMyPanel::~MyPanel()\n{\n"
                                                   "////@begin MyPanel destruction\n////@end MyPanel destruction\n}\n\n"));
}

// Flags of 5 ask for code that loads the window from a resource, flags of 6 for code that builds
// it in C++. The fitting lines need a sizer and at least one of the two switches, in either mode.
TEST_F(WindowClassCodeTest, CreateBodyVariants)
{
    const struct
    {
        int flags;
        bool sizer;
        bool fit;
        bool minimum;
        bool fitLines;
    } cases[] = {
        {6, false, true, false, false},   // nothing to fit without a sizer
        {6, true, false, false, false},
        {6, true, true, false, true},
        {6, true, false, true, true},     // the minimum-size switch alone fits too
        {5, true, true, false, true},
    };
    for (const auto& c : cases)
    {
        // All cases share one window, so the sizer of the previous case has to go first. The loop
        // ends because a deleted child also leaves its parent's list.
        while (m_window->GetChildCount())
            m_window->GetChild(0)->DeleteRecursively(false);
        if (c.sizer)
            AddSizer();
        m_window->SetPropertyBool(wxT("Fit to content"), c.fit);
        m_window->SetPropertyBool(wxT("wxADJUST_MINSIZE"), c.minimum);
        wxString body;
        m_window->GenerateCreateBody(body, c.flags);
        // In resource mode the window itself is created by the loading call inside CreateControls,
        // so Create must not be called before it. Only the parent is set, because the loading call
        // reads it back with GetParent().
        const wxString base = (c.flags & wbGEN_XRC) ? wxT("\tSetParent(parent);\n")
                                            : wxT("\twxPanel::Create(parent, id, pos, size, style);\n");
        const wxString fit = c.fitLines ? wxT("\tif (GetSizer())\n\t\tGetSizer()->Fit(this);\n") : wxT("");
        EXPECT_EQ(body, base + wxT("\tCreateControls();\n") + fit) << c.flags << c.sizer << c.fit << c.minimum;
    }
}

TEST_F(WindowClassCodeTest, ContentConstruction)
{
    int counter = 1;
    // Without children there is no variable for the window itself.
    m_window->AssignCodeVariableNames(counter, true, wxArrayString());
    EXPECT_EQ(m_window->GenerateXRCLoadingCode(6), wxT("\t// Generated by Formwrighter\n"));
    wbProxy* sizer = AddSizer();
    auto* text = new wbStaticTextProxy;
    text->InitialiseElement(sizer);
    sizer->AddChild(text);
    // Names are assigned again because the sizer and the text did not exist in the first round.
    // Now that there are children, the window gets a variable too, set to this.
    m_window->AssignCodeVariableNames(counter, true, wxArrayString());
    const wxString code = m_window->GenerateXRCLoadingCode(6);
    EXPECT_TRUE(code.StartsWith(wxT("\t// Generated by Formwrighter\n\tMyPanel* ") + m_window->GetCodeVariable() +
                                wxT(" = this;\n\n")))
        << code;
    EXPECT_TRUE(code.Contains(wxT("new wxStaticText"))) << code;
}

// LoadPanel serves the panel, while the wizard and the scrolled window go through LoadObject,
// which needs the class name as an extra argument.
TEST_F(WindowClassCodeTest, ResourceLoaderForEveryKind)
{
    const struct
    {
        const char* kind;
        const char* loader;
    } cases[] = {
        {"wxPanel", "wxXmlResource::Get()->LoadPanel(this, GetParent(), wxT(\"ID_MYPANEL\"))"},
        {"wxWizard", "wxXmlResource::Get()->LoadObject(this, GetParent(), wxT(\"ID_MYPANEL\"), wxT(\"wxWizard\"))"},
        {"wxScrolledWindow",
         "wxXmlResource::Get()->LoadObject(this, GetParent(), wxT(\"ID_MYPANEL\"), wxT(\"wxScrolledWindow\"))"},
    };
    for (const auto& c : cases)
    {
        m_window->SetPropertyString(wxT("Window kind"), wxString::FromUTF8(c.kind));
        const wxString code = m_window->GenerateXRCLoadingCode(5);
        // The call is wrapped in a test, so a resource that cannot be found logs a message. The
        // test that runs the loaded classes looks for the word "Missing" from this text.
        EXPECT_TRUE(code.Contains(wxT("\tif (!") + wxString::FromUTF8(c.loader) +
                                  wxT(")\n\t\twxLogError(wxT(\"Missing wxXmlResource::Get()->Load() in OnInit()?\"));\n")))
            << c.kind << "\n" << code;
    }

    // The dialog element loads a dialog, or a panel when it stands for one.
    wbDialogProxy dialog;
    dialog.SetDocument(&m_services.m_document);
    dialog.InitialiseElement(nullptr);
    EXPECT_TRUE(dialog.GenerateXRCLoadingCode(5).Contains(wxT("LoadDialog(this, GetParent(), wxT(\"ID_DIALOG\"))")))
        << dialog.GenerateXRCLoadingCode(5);
    dialog.SetPropertyString(wxT("Window kind"), wxT("wxPanel"));
    EXPECT_TRUE(dialog.GenerateXRCLoadingCode(5).Contains(wxT("LoadPanel(this, GetParent(), wxT(\"ID_DIALOG\"))")));
    // The dialog is a local object, so only its link to the document is cleared and nothing is
    // deleted through the tree.
    dialog.ClearDocumentRecursive();
}

TEST_F(WindowClassCodeTest, SymbolsAndDescription)
{
    m_window->SetPropertyLong(wxT("Width"), 200);
    // The symbol prefix is the class name in capitals. X and Y are both still -1, so the position
    // becomes wxDefaultPosition, while the one known dimension is enough to write out a size.
    EXPECT_EQ(m_window->GenerateSymbolDefinitions(0),
              wxT("#define SYMBOL_MYPANEL_STYLE 0\n#define SYMBOL_MYPANEL_IDNAME ID_MYPANEL\n"
                  "#define SYMBOL_MYPANEL_SIZE wxSize(200, -1)\n#define SYMBOL_MYPANEL_POSITION wxDefaultPosition\n"));
    EXPECT_EQ(m_window->GetDescription(), wxT("This MyPanel (ID__MYPANEL) has width=200, default height."));
    // Not a class of its own: no symbols.
    m_window->SetPropertyString(wxT("Class"), wxT("wxPanel"));
    // With the class equal to the base class there is no derived class for the symbols to
    // describe.
    EXPECT_EQ(m_window->GenerateSymbolDefinitions(0), wxT(""));
}

// A class of each loader kind, filled from a resource file in a real
// program: the generated CreateControls finds its resource.
TEST_F(WindowClassCodeTest, LoadedClassesRunFromResources)
{
    // One element supplies both pieces of code, so the panel's text must be taken before the kind
    // and the identifier are changed for the wizard.
    const wxString panelCode = m_window->GenerateXRCLoadingCode(5);
    m_window->SetPropertyString(wxT("Window kind"), wxT("wxWizard"));
    m_window->SetPropertyString(wxT("Id name"), wxT("ID_MYWIZARD"));
    const wxString wizardCode = m_window->GenerateXRCLoadingCode(5);
    // The generated bodies are placed in handwritten classes. Their constructors call SetParent
    // before CreateControls, the same order as the generated Create body in resource mode, because
    // the loading call asks for GetParent().
    const std::string source = std::string(
        (wxT("#include <wx/wx.h>\n#include <wx/xrc/xmlres.h>\n#include <wx/wizard.h>\n#include <cstdio>\n"
             "class MyPanel : public wxPanel\n{\npublic:\n\tMyPanel(wxWindow* parent) { SetParent(parent); CreateControls(); }\n"
             "\tvoid CreateControls()\n\t{\n") +
         panelCode +
         wxT("\t}\n};\n"
             "class MyWizard : public wxWizard\n{\npublic:\n\tMyWizard(wxWindow* parent) { SetParent(parent); CreateControls(); }\n"
             "\tvoid CreateControls()\n\t{\n") +
         wizardCode + wxT("\t}\n};\n"))
            .utf8_str());
    // The object names ID_MYPANEL and ID_MYWIZARD must match the identifiers in the generated
    // calls, or the lookup fails. The resource goes through a temporary file that is removed at
    // the end. Each printed line reports 1 for success, and the wizard's title shows that its
    // properties were read as well.
    const char* main = R"(
static const char* const kResource =
    "<?xml version=\"1.0\"?><resource version=\"2.3.0.1\">"
    "<object class=\"wxPanel\" name=\"ID_MYPANEL\" subclass=\"MyPanel\"><object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>"
    "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"ID_TEXT\"><label>inside</label></object></object>"
    "</object></object>"
    "<object class=\"wxWizard\" name=\"ID_MYWIZARD\" subclass=\"MyWizard\"><title>Wiz</title>"
    "<object class=\"wxWizardPageSimple\" name=\"ID_PAGE\"/></object>"
    "</resource>";
bool StartTestProgram(wxApp&)
{
    wxXmlResource::Get()->InitAllHandlers();
    wxFileName file(wxFileName::CreateTempFileName("classload"));
    wxFile out(file.GetFullPath(), wxFile::write);
    out.Write(kResource, strlen(kResource));
    out.Close();
    std::printf("loaded %d\n", wxXmlResource::Get()->Load(file.GetFullPath()) ? 1 : 0);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "host");
    MyPanel* panel = new MyPanel(frame);
    std::printf("panel %d %d\n", panel->GetHandle() ? 1 : 0, wxWindow::FindWindowById(XRCID("ID_TEXT"), panel) ? 1 : 0);
    MyWizard* wizard = new MyWizard(frame);
    std::printf("wizard %d %s\n", wizard->GetHandle() ? 1 : 0, (const char*) wizard->GetTitle().utf8_str());
    std::fflush(stdout);
    wizard->Destroy();
    frame->Destroy();
    wxRemoveFile(file.GetFullPath());
    return false;
}
)";
    fwtest::CompileRunResult result = fwtest::CompileAndRun(
        {{"main.cpp", source + "#include <wx/filename.h>\n#include <wx/file.h>\n" + main}, fwtest::TestProgramMain()});
    // A fatal check, since there is no program output to search unless the generated code
    // compiled.
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << source;
    EXPECT_NE(result.run.output.find("loaded 1\n"), std::string::npos) << result.run.output;
    EXPECT_NE(result.run.output.find("panel 1 1\n"), std::string::npos) << result.run.output;
    EXPECT_NE(result.run.output.find("wizard 1 Wiz\n"), std::string::npos) << result.run.output;
    EXPECT_EQ(result.run.output.find("Missing"), std::string::npos) << result.run.output;
}

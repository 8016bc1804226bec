// The GL canvas: a panel-like container shown as a design panel, whose own
// class has exactly a constructor and a Create that take an attribute list
// and a name. A dialog with a canvas of its own class, saved, compiles and
// runs with the installed toolkit.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/xrc/xmlres.h>

#include "codegen/generationstate.h"
#include "codegen/xrcexporter.h"
#include "containerfixture.h"
#include "elements/containers/dialogproxy.h"
#include "elements/containers/glcanvasproxy.h"
#include "elements/controls/controlprojects.h"
#include "elements/controls/buttonproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "elements/window/designpanels.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/identifiers.h"
#include "support/designservices.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace
{
class GLCanvasTest : public ControlInDialogTest<wbGLCanvasProxy>
{
protected:
    // The second name is the variable that the expected creation code below uses for the canvas.
    GLCanvasTest() : ControlInDialogTest(wxT("wbGLCanvasProxy"), wxT("itemGLCanvas3")) {}
};
}  // namespace

TEST_F(GLCanvasTest, PropertiesAndTheDesignPanel)
{
    ExpectPropertiesInOrder(m_control->GetProperties(),
                            {{"Id name", "ID_GLCANVAS", "", "", "", 0, ""},
                             {"Base class", "wxGLCanvas", "Class", "", "", 0, ""},
                             {"Attributes", "", "", "", "", 0, ""},
                             {"Tooltip text", "", "", "", "", 0, ""},
                             {"Font", "", "", "", "", 0, ""},
                             {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""},
                             {"wxCLIP_CHILDREN", "0", kStyles, kWindowStyle, "", wxCLIP_CHILDREN, ""},
                             {"Custom ctor arguments", "", "", "", "", 0, ""},
                             {"Event sources", "", "", "", "", 0, ""}});
    // Properties one might expect from a panel-like container or a control with data, which the
    // canvas must not offer.
    for (const char* absent : {"wxTAB_TRAVERSAL", "wxHSCROLL", "wxWS_EX_VALIDATE_RECURSIVELY", "Data variable"})
        EXPECT_EQ(m_control->GetProperties().FindProperty(absent), nullptr) << absent;
    EXPECT_TRUE(m_control->IsContainer());
    EXPECT_TRUE(m_control->WantsMouseEvents());
    EXPECT_FALSE(m_control->UsesDynamicClass());
    EXPECT_EQ(m_control->GetWindowKind(), wxT("wxGLCanvas"));
    // Another base class does not change the toolkit class reported for the canvas; it shows up in
    // the constructor's initialiser instead, as the class code test checks.
    m_control->SetPropertyString(wxT("Base class"), wxT("MyBase"));
    EXPECT_EQ(m_control->GetWxClassName(), wxT("wxGLCanvas"));
    // The description writes the id name ID_GLCANVAS with its underscore doubled.
    EXPECT_EQ(m_control->GetDescription(), wxT("This wxGLCanvas (ID__GLCANVAS) has default width, default height."));

    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    wbProxy* made = nullptr;
    // Made by its catalogue number, to show that the number leads to the canvas proxy. It gets no
    // parent, so the test has to delete it itself further down.
    ASSERT_TRUE(catalogue.CreateElement("Standard", 1350, nullptr, made));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsExactlyClass(wxT("wbGLCanvasProxy")));
    EXPECT_EQ(made->GetIconName(), wxT("foreign"));
    made->DeleteRecursively(false);

    // On the surface a design panel that takes children like a panel.
    wbButtonProxy* button = Make<wbButtonProxy>(wxT("wbButtonProxy"), m_control, wxT("itemButton4"));
    // Called after the button was added, so that one pass makes the windows of both the canvas and
    // its child.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // The design surface uses a plain design panel here and not a real GL canvas, so this test
    // needs no GL support from the display.
    auto* panel = wxDynamicCast(m_control->GetLiveWindow(), wbDialogPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetElement(), m_control);
    ASSERT_NE(button->GetLiveWindow(), nullptr);
    EXPECT_EQ(button->GetLiveWindow()->GetParent(), panel);
}

TEST_F(GLCanvasTest, AttributesMustNameAnArray)
{
    // Answers the message box that the refused name brings up, which would otherwise wait for a
    // user. It has to stay in scope for the whole test.
    fwtest::ScriptedAnswerer answers({wxOK});
    // Starts the undo count at zero, so that the two accepted changes at the end give exactly 2.
    m_services.m_undoSteps.clear();
    // The space keeps "my attribs" from being a C++ name. The change is refused with 2, the old
    // empty value stays, no undo step is recorded and the user is told once.
    EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("Attributes"), wxVariant(wxT("my attribs"))), 2);
    EXPECT_EQ(m_control->GetPropertyString(wxT("Attributes")), wxT(""));
    EXPECT_TRUE(m_services.m_undoSteps.empty());
    EXPECT_EQ(answers.Asked().size(), 1u);
    // A name, or none, is taken (it touches only the code).
    EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("Attributes"), wxVariant(wxT("attribs"))), 1);
    EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("Attributes"), wxVariant(wxT(""))), 1);
    EXPECT_EQ(m_services.m_undoSteps.size(), 2u);
}

TEST_F(GLCanvasTest, CreationAndClassCode)
{
    m_services.m_hasProject = true;
    m_services.m_target = wxT("3.2.0");
    // With no attribute array named, NULL takes its place, so the position and the arguments after
    // it keep their places.
    EXPECT_EQ(m_control->GenerateCreationCode(2),
              wxT("\twxGLCanvas* itemGLCanvas3 = new wxGLCanvas( itemDialog1, ID_GLCANVAS, NULL, wxDefaultPosition, "
                  "wxDefaultSize, 0 );\n"));
    m_control->SetPropertyString(wxT("Attributes"), wxT("attribs"));
    m_control->SetPropertyString(wxT("Class"), wxT("MyCanvas"));
    // One "new", also when the project makes windows in two steps.
    m_services.m_twoStep = true;
    EXPECT_EQ(m_control->GenerateCreationCode(2),
              wxT("\tMyCanvas* itemGLCanvas3 = new MyCanvas( itemDialog1, ID_GLCANVAS, attribs, wxDefaultPosition, "
                  "wxDefaultSize, 0 );\n"));
    m_services.m_twoStep = false;

    // True asks for the declarations that go into the header, false further down for the
    // definitions in the source file.
    const wxString header = m_control->GenerateConstructorDeclarations(true, 6);
    // The attribute list stands between id and position, and the name comes last. Every parameter
    // after the parent has a default, so MyCanvas(parent) alone is a valid call.
    EXPECT_TRUE(header.Contains(wxT("\tMyCanvas( wxWindow* parent, wxWindowID id = SYMBOL_MYCANVAS_IDNAME, const int "
                                    "*attribs = NULL, const wxPoint& pos = SYMBOL_MYCANVAS_POSITION, const wxSize& "
                                    "size = SYMBOL_MYCANVAS_SIZE, long style = SYMBOL_MYCANVAS_STYLE, const "
                                    "wxString& name = wxT(\"GLCanvas\") );\n\n")))
        << header;
    EXPECT_TRUE(header.Contains(wxT("\tbool Create( wxWindow* parent, wxWindowID id = SYMBOL_MYCANVAS_IDNAME, ")));
    EXPECT_FALSE(header.Contains(wxT("MyCanvas();"))) << "no default constructor";
    // Exactly the two signatures.
    size_t signatures = 0;
    // Each search starts one character past the last match, so the loop moves on and ends at npos.
    // The constructor and Create() make two; a further overload would make three.
    for (size_t at = header.find(wxT("( wxWindow* parent")); at != wxString::npos;
         at = header.find(wxT("( wxWindow* parent"), at + 1))
        ++signatures;
    EXPECT_EQ(signatures, 2u) << header;

    const wxString source = m_control->GenerateConstructorDeclarations(false, 6);
    // The base class constructor receives all the arguments and makes the window. Init() then runs
    // before Create(), so members have their starting values when the child controls are made.
    EXPECT_TRUE(source.Contains(wxT("MyCanvas::MyCanvas( wxWindow* parent, wxWindowID id, const int *attribs, const "
                                    "wxPoint& pos, const wxSize& size, long style, const wxString& name ):\n"
                                    "  wxGLCanvas(parent, id, attribs, pos, size, style, name)\n{\n\tInit();\n"
                                    "\tCreate(parent, id, attribs, pos, size, style, name);\n}\n")))
        << source;
    EXPECT_TRUE(source.Contains(wxT("////@begin MyCanvas creation\n\tCreateControls();\n////@end MyCanvas creation\n")))
        << source;
    wxString body;
    // The body holds no call to the base class's Create(), because the constructor has already
    // made the window by then.
    m_control->GenerateCreateBody(body, 5);
    EXPECT_EQ(body, wxT("\tSetParent(parent);\n\tCreateControls();\n"));
    m_control->SetPropertyString(wxT("Base class"), wxT("MyBaseCanvas"));
    EXPECT_TRUE(m_control->GenerateConstructorDeclarations(false, 6).Contains(wxT("  MyBaseCanvas(parent, id, attribs")));
}

namespace
{
// Program built together with the saved files. It prints assertions instead of showing them, so
// that the test can search the output for them, and installs that handler before any window
// exists. Without GLX it says so and leaves before making the dialog. Otherwise it prints whether
// the canvas was found with its own class and whether the button is its direct child.
const char* const kGlCanvasMain = R"(#include <wx/wx.h>
#include <cstdio>
#include "mydialog.h"
#include "mycanvas.h"
bool StartTestProgram(wxApp&)
{
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                          const wxString&) {
        std::printf("assertion %s:%d %s\n", (const char*) file.utf8_str(), line, (const char*) condition.utf8_str());
    });
    if (!wxGLCanvas::IsDisplaySupported(nullptr))
    {
        std::printf("this display offers no GLX\n");
        return false;
    }
    MyDialog* dialog = new MyDialog(nullptr);
    MyCanvas* canvas = wxDynamicCast(dialog->FindWindow(ID_MYCANVAS), MyCanvas);
    std::printf("canvas %d\n", canvas ? 1 : 0);
    if (canvas)
    {
        wxButton* button = wxDynamicCast(canvas->FindWindow(ID_INNER), wxButton);
        std::printf("button %d\n", button && button->GetParent() == canvas ? 1 : 0);
    }
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";

// A dialog holding a canvas of class MyCanvas in files of its own, with a
// button inside.
class GLCanvasFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The id table and the generation state are global, so each test starts them afresh and
        // does not inherit ids or names from an earlier one.
        InitGlobalIdTable();
        wbGenerationState::Get().Reset();
        m_data.m_sourceEncoding = wxT("utf-8");
        m_data.m_targetWxVersion = wxT("3.2.0");
        m_services.m_projectData = &m_data;
        m_document = new wbDialogDocument(wxT("MyDialog"));
        auto* dialog = new wbDialogProxy;
        m_document->SetElement(dialog);
        dialog->InitialiseElement(nullptr);
        dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
        dialog->SetPropertyString(wxT("Id name"), wxT("ID_MYDIALOG"));
        dialog->SetPropertyString(wxT("Implementation filename"), File("mydialog.cpp"));
        dialog->SetPropertyString(wxT("Header filename"), File("mydialog.h"));
        wbProxy* sizer = Add<wbBoxSizerProxy>(dialog);
        m_canvas = Add<wbGLCanvasProxy>(sizer);
        m_canvas->SetPropertyString(wxT("Id name"), wxT("ID_MYCANVAS"));
        m_canvas->SetPropertyLong(wxT("Id value"), 10001);
        // Together with the class name, the external implementation switched off and the two
        // filenames below, this has the canvas class written to mycanvas.h and mycanvas.cpp
        // instead of into the dialog's files.
        m_canvas->SetPropertyBool(wxT("Separate files"), true);
        m_canvas->SetPropertyString(wxT("Class"), wxT("MyCanvas"));
        m_canvas->SetPropertyBool(wxT("External implementation"), false);
        m_canvas->SetPropertyString(wxT("Implementation filename"), File("mycanvas.cpp"));
        m_canvas->SetPropertyString(wxT("Header filename"), File("mycanvas.h"));
        wbProxy* button = Add<wbButtonProxy>(m_canvas);
        button->SetPropertyString(wxT("Id name"), wxT("ID_INNER"));
        button->SetPropertyLong(wxT("Id value"), 10002);
        // Comes last, once the canvas is marked for separate files: SaveAll() needs the canvas to
        // have a document of its own.
        m_document->CreateAllElementDocuments();
    }
    void TearDown() override
    {
        fwtest::DeleteDocumentTree(m_document);
        wbGenerationState::Get().Reset();
    }
    template <class T>
    T* Add(wbProxy* parent)
    {
        auto* element = new T;
        // Initialised with its parent first and then added to it. The fixture keeps no list of
        // these elements to delete.
        element->InitialiseElement(parent);
        parent->AddChild(element);
        return element;
    }
    wxString File(const char* name) const { return m_dir.File(wxString::FromUTF8(name)); }
    std::string Read(const char* name) const { return fwtest::ReadBytes(File(name)); }
    // Writes the dialog's files and then the canvas's. Both documents are marked modified each
    // time, so a second save in the same test does not depend on what the first one left. False
    // means that a save failed or that the canvas has no document of its own.
    bool SaveAll()
    {
        m_document->SetModified(true);
        pmDocument* canvasDocument = m_canvas->GetOwnDocument();
        if (!canvasDocument)
            return false;
        canvasDocument->SetModified(true);
        return m_document->Save() && canvasDocument->Save();
    }
    // Built and run; the attribute array, when named, is the program's own.
    void ExpectBuildsAndRuns(const std::string& prelude)
    {
        ASSERT_TRUE(SaveAll());
        // Read back from disk, so that the files as saved are what gets checked and compiled.
        const std::string header = Read("mycanvas.h");
        const std::string all = Read("mydialog.h") + Read("mydialog.cpp") + header + Read("mycanvas.cpp");
        // The plain class macro, as the dynamic one would need the default constructor that the
        // next check rules out.
        EXPECT_NE(header.find("DECLARE_CLASS( MyCanvas )"), std::string::npos) << header;
        EXPECT_EQ(header.find("\tMyCanvas();"), std::string::npos) << header;
        // The prelude goes in front of mydialog.cpp, because the dialog's code is where the canvas
        // is created and the array's name has to be declared before that.
        fwtest::CompileRunResult run = fwtest::CompileAndRun(
            {{"mydialog.h", Read("mydialog.h")}, {"mydialog.cpp", prelude + Read("mydialog.cpp")},
             {"mycanvas.h", header}, {"mycanvas.cpp", Read("mycanvas.cpp")}, {"main.cpp", kGlCanvasMain},
             fwtest::TestProgramMain()});
        // Checked before the skip below, so that code which does not compile fails the test even
        // where the display has no GLX.
        ASSERT_TRUE(run.Compiled()) << run.compile.output << all;
        // The skip leaves this helper and not the calling test, which carries on with its next
        // step.
        if (run.run.output.find("this display offers no GLX") != std::string::npos)
            GTEST_SKIP() << "this display offers no GLX";
        EXPECT_NE(run.run.output.find("canvas 1\nbutton 1\n"), std::string::npos) << run.run.output << all;
        EXPECT_EQ(run.run.output.find("assertion"), std::string::npos) << run.run.output;
    }

    fwtest::TempDir m_dir;
    fwtest::DesignServices m_services;
    wbDialogModuleClientData m_data;
    wbDialogDocument* m_document = nullptr;
    wbProxy* m_canvas = nullptr;
};
}  // namespace

TEST_F(GLCanvasFilesTest, ACanvasOfItsOwnClassBuildsAndRunsWithAndWithoutAttributes)
{
    ExpectBuildsAndRuns("");
    m_canvas->SetPropertyString(wxT("Attributes"), wxT("attribs"));
    // The same design with the array named. The generated code merely refers to attribs, so the
    // prelude must define it; the 0 ends the list, as the toolkit expects.
    ExpectBuildsAndRuns("#include <wx/glcanvas.h>\nstatic int attribs[] = {WX_GL_RGBA, WX_GL_DOUBLEBUFFER, 0};\n");
    EXPECT_NE(Read("mydialog.cpp").find("new MyCanvas( itemDialog0, ID_MYCANVAS, attribs, "), std::string::npos)
        << Read("mydialog.cpp");
}

namespace
{
class GLCanvasResourceTest : public fwtest::ControlProjectTest
{
};
}  // namespace

// The stock loader has no canvas handler: the resource names the class as
// it is, the export says so once, and the loader reports the canvas and
// makes the rest; the preview shows a placeholder.
TEST_F(GLCanvasResourceTest, TheCanvasIsWrittenAsItselfAndReportedOnce)
{
    fwtest::ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    // Two canvases, to show that the warning comes once for the class and not once for each
    // window, and a button after them, to show that loading goes on past both.
    MakeControlDesign(project, wxT("CanvasDialog"), wxT("ID_CANVASDIALOG"), 10800,
                      {{"wbGLCanvasProxy", "ID_CANVAS", 10801}, {"wbGLCanvasProxy", "ID_CANVAS2", 10802},
                       {"wbButtonProxy", "ID_AFTER", 10803}});
    wxString text;
    {
        fwtest::LogCapture log;
        // Captured in a scope of its own, so that the second export below is judged by its own
        // messages.
        text = ExportResource();
        const std::vector<wxString> warnings = log.Messages(wxLOG_Warning);
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_EQ(warnings[0], wxT("wxWidgets 3.2 has no XRC handler for wxGLCanvas: register one before loading "
                                   "this resource, or generate the window as C++."));
    }
    {
        // Exported again (the XRC tab does at each showing of the view):
        // the project's class was told of already.
        fwtest::LogCapture log;
        ExportResource();
        // The message behind the check is evaluated only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(log.Messages(wxLOG_Warning).empty()) << log.Messages(wxLOG_Warning).front();
    }
    EXPECT_NE(text.Find(wxT("<object class=\"wxGLCanvas\" name=\"ID_CANVAS\">")), wxNOT_FOUND) << text;
    const wxString path = m_dir.File(wxT("canvas.xrc"));
    // The exported text goes to a real file, because both xmllint and the resource loader below
    // read it from disk.
    fwtest::WriteBytes(path, std::string(text.utf8_str()));
    // Checks that the file is well-formed XML; with --noout the output holds nothing but
    // complaints. The tool has to be installed where the tests run.
    fwtest::RunResult lint = fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(std::string(path.utf8_str())));
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
    {
        fwtest::LogCapture log;
        wxXmlResource resource(0);
        // Registers the toolkit's stock handlers and no others, which is the case the export
        // warned about.
        resource.InitAllHandlers();
        wxDialog loaded;
        ASSERT_TRUE(resource.Load(path) && resource.LoadDialog(&loaded, nullptr, wxT("ID_CANVASDIALOG")));
        // The canvas is missing from the loaded dialog, yet LoadDialog() succeeded and the button
        // after it is there: an unknown class does not stop the loader.
        EXPECT_EQ(loaded.FindWindow(XRCID("ID_CANVAS")), nullptr);
        EXPECT_NE(wxDynamicCast(loaded.FindWindow(XRCID("ID_AFTER")), wxButton), nullptr);
        wxString told;
        for (const wxString& message : log.Messages())
            told += message + wxT("\n");
        // The loader must name the class it could not make, so that the gap in the dialog can be
        // explained.
        EXPECT_TRUE(told.Contains(wxT("wxGLCanvas"))) << told;
        loaded.Destroy();
    }
    wxString preview;
    // The same design exported for the preview: here the class must not appear at all, and a
    // placeholder object of class unknown stands in its place.
    wbXRCExporter previewer(true);
    ASSERT_TRUE(previewer.ExportToString(m_top, wxT("UTF-8"), preview));
    EXPECT_EQ(preview.Find(wxT("class=\"wxGLCanvas\"")), wxNOT_FOUND) << preview;
    EXPECT_NE(preview.Find(wxT("<object class=\"unknown\"")), wxNOT_FOUND) << preview;
}

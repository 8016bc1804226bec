// Windows managed by AUI: the pane properties a managed child carries, the
// pane statement generated for it (every chain compiled inside
// wxAuiPaneInfo()), and the live manager on the design surface that
// follows the switch and the pane edits.
#include <gtest/gtest.h>

#include <functional>

#include <wx/aui/framemanager.h>

#include "booksfixture.h"
#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "elements/window/windowproxy.h"
#include "model/property.h"

using namespace fwtest;

namespace
{
// Checks AUI panes on three levels: the properties an element carries, the chain text generated
// from them, and the panes a wxAuiManager holds, on the design surface or in a compiled program.
// The fixture makes the dialog a manager first and only then adds a panel, so that the panel
// starts out with its pane set. The tests change properties and then compare text, compile the
// chains or query the live manager. RunThreePanes takes one design through naming, code
// generation, compiling and running, and searches the program's output for the expected panes.
class AuiPaneTest : public BookDesignTest
{
protected:
    // Set in the constructor to be in place before SetUp runs. The live test shows that a window
    // with sizers is refused as a manager.
    AuiPaneTest() { m_withSizer = false; }

    void SetUp() override
    {
        BookDesignTest::SetUp();
        // The switch goes on before Panel() is called: a child made under a managing parent gets
        // its pane set and the first free name, here Pane1.
        m_dialog->SetPropertyBool(wxT("AUI manager"), true);
        m_pane = Panel();
    }
    // The count is read after the panel has joined the dialog, so the first panel becomes
    // itemPanel2; number 1 belongs to itemDialog1.
    wbWindowProxy* Panel()
    {
        auto* panel = static_cast<wbWindowProxy*>(MakeElement(wxT("wbPanelProxy"), m_dialog));
        panel->SetCodeVariable(wxString::Format(wxT("itemPanel%d"), int(m_dialog->GetChildCount()) + 1));
        return panel;
    }
    // The pane statement's calls, after the start of the chain.
    wxString Chain(wbWindowProxy* element)
    {
        // Cuts the text down to what can follow a bare wxAuiPaneInfo(). From
        // "...Floatable(false));\n" the last bracket, which closes AddPane, goes with the
        // semicolon and line end, and "...Floatable(false)" is left.
        const wxString code = element->GenerateAuiPaneCode(wxEmptyString, false);
        const wxString start = wxT("wxAuiPaneInfo()\n\t\t");
        const int at = code.Find(start);
        EXPECT_NE(at, wxNOT_FOUND) << code;
        EXPECT_TRUE(code.EndsWith(wxT(");\n"))) << code;
        return code.Mid(at + start.length()).BeforeLast(wxT(')'));
    }

    // The dialog's first child. It sits in the dialog's tree, so a test that deletes it must first
    // take it out of there.
    wbWindowProxy* m_pane = nullptr;
};

// One case: set edits a fresh pane called Pane1, and chain is the text its statement must then
// contain.
struct ChainRow
{
    // More than a label: the loop picks its checks by the values "defaults" and "tool bar", so
    // renaming those rows changes what is tested.
    const char* what;
    std::function<void(wbWindowProxy*)> set;
    const char* chain;
};
}  // namespace

TEST_F(AuiPaneTest, PaneStatementsNameExactlyWhatDiffersAndCompile)
{
    const wxString start = wxT("\titemDialog1->GetAuiManager().AddPane(itemPanel2, wxAuiPaneInfo()\n\t\t");
    EXPECT_TRUE(m_pane->GenerateAuiPaneCode(wxEmptyString, false).StartsWith(start))
        << m_pane->GenerateAuiPaneCode(wxEmptyString, false);
    // Calls shared by the rows between the first and the last, checked apart so that their own
    // fragments can stay short. The tool bar is left out because it ends in Resizable(false).
    const char* const tail = ".CaptionVisible(false).CloseButton(false).DestroyOnClose(false).Resizable(true)";
    const std::vector<ChainRow> rows = {
        {"defaults", [](wbWindowProxy*) {}, ".Name(wxT(\"Pane1\")).CaptionVisible(false).CloseButton(false)"
                                            ".DestroyOnClose(false).Resizable(true).Floatable(false)"},
        {"left not dockable", [](wbWindowProxy* e) { e->SetPropertyBool(wxT("AUI left dockable"), false); },
         ".Name(wxT(\"Pane1\")).LeftDockable(false).CaptionVisible(false)"},
        {"no side dockable",
         [](wbWindowProxy* e) {
             // With all four sides off, one Dockable(false) replaces the four single calls. The
             // expected fragment runs from Name straight to CaptionVisible, so a leftover
             // LeftDockable(false) would fail it.
             for (const wxChar* side : {wxT("left"), wxT("right"), wxT("top"), wxT("bottom")})
                 e->SetPropertyBool(wxString::Format(wxT("AUI %s dockable"), side), false);
         },
         ".Name(wxT(\"Pane1\")).Dockable(false).CaptionVisible(false)"},
        {"floating", [](wbWindowProxy* e) { e->SetPropertyLong(wxT("AUI floating x"), 10); },
         ".Floatable(false).FloatingPosition(wxPoint(10, -1))"},
        {"gripper, hidden, pin",
         [](wbWindowProxy* e) {
             e->SetPropertyBool(wxT("AUI gripper"), true);
             e->SetPropertyBool(wxT("AUI hidden"), true);
             e->SetPropertyBool(wxT("AUI pin button"), true);
         },
         ".Floatable(false).Gripper(true).Hide().PinButton(true)"},
        {"centre, minimum width",
         [](wbWindowProxy* e) {
             e->SetPropertyString(wxT("AUI direction"), wxT("Centre"));
             // Only the width is set; the height keeps its -1, which gives wxSize(100, -1).
             e->SetPropertyLong(wxT("AUI min width"), 100);
             // Set last but written before Centre() and MinSize(): the chain has its own order,
             // whatever the order of the edits.
             e->SetPropertyString(wxT("AUI caption"), wxT("Middle"));
         },
         "\"Middle\")).Centre().MinSize(wxSize(100, -1))"},
        {"tool bar",
         [](wbWindowProxy* e) {
             // ToolbarPane() has to lead the chain, because in wxWidgets it switches options such
             // as the caption, the close button and the docking sides itself and would override
             // calls made before it.
             e->SetPropertyBool(wxT("AUI toolbar"), true);
             e->SetAuiToolbarPaneDefaults(true);
         },
         ".ToolbarPane().Name(wxT(\"Pane1\")).Top().Layer(10).CaptionVisible(false).CloseButton(false)"
         ".DestroyOnClose(false).Resizable(false).Floatable(false).Gripper(true)"},
    };
    std::string program = "#include <wx/wx.h>\n#include <wx/aui/framemanager.h>\n\nvoid Chains()\n{\n";
    int n = 0;
    for (const ChainRow& row : rows)
    {
        wbWindowProxy* pane = Panel();
        // Fresh names would count up from Pane2, since the fixture's pane holds Pane1. Setting the
        // property directly accepts the duplicate; the live test shows that Change refuses one.
        pane->SetPropertyString(wxT("AUI name"), wxT("Pane1"));
        row.set(pane);
        const wxString chain = Chain(pane);
        EXPECT_NE(chain.Find(wxString::FromUTF8(row.chain)), wxNOT_FOUND) << row.what << "\n" << chain;
        if (std::string(row.what) == "defaults")
        {
            // Equality also catches a superfluous call, which the search above lets through.
            EXPECT_EQ(chain, wxString::FromUTF8(row.chain));
        }
        else if (std::string(row.what) != "tool bar")
        {
            EXPECT_NE(chain.Find(wxString::FromUTF8(tail)), wxNOT_FOUND) << row.what;
        }
        // Each chain becomes a local variable of its own, pane0, pane1 and so on, so that all rows
        // fit into one function.
        program += "\twxAuiPaneInfo pane" + std::to_string(n++) + " = wxAuiPaneInfo()" +
                   std::string(chain.utf8_str()) + ";\n";
    }
    program += "}\n";
    // The text checks cannot tell whether wxAuiPaneInfo has these methods with these arguments;
    // the compiler can.
    RunResult compiled = CompileOnly({{"chains.cpp", program}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << program;
}

// The steps build on each other: the names given early on decide which gap a later panel fills,
// and the tool-bar part starts from the pane's untouched direction and layer.
TEST_F(AuiPaneTest, ManagedChildrenCarryThePaneSetWithFreshNames)
{
    // The set comes in the category "AUI", in its order, with its defaults.
    const wbProperties& properties = m_pane->GetProperties();
    wbProperty* name = properties.FindProperty(wxT("AUI name"));
    // Fatal, because the pointer is used on the next lines.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetValueAsString(), wxT("Pane1"));
    EXPECT_EQ(name->GetCategory(), wxT("AUI"));
    EXPECT_EQ(properties.FindProperty(wxT("AUI direction"))->GetChoices().size(), 5u);
    EXPECT_EQ(m_pane->GetPropertyString(wxT("AUI direction")), wxT("Left"));
    // -1 stands for a size that is not set.
    EXPECT_EQ(m_pane->GetPropertyLong(wxT("AUI min width")), -1);
    EXPECT_TRUE(m_pane->GetPropertyBool(wxT("AUI resizable")));
    EXPECT_FALSE(m_pane->HasProperty(wxT("AUI minimize button")));
    EXPECT_TRUE(m_pane->IsAuiManaged());
    EXPECT_FALSE(m_dialog->IsAuiManaged());

    // Defining it again keeps the values.
    m_pane->SetPropertyString(wxT("AUI caption"), wxT("kept"));
    m_pane->DefineAuiPaneProperties();
    EXPECT_EQ(m_pane->GetPropertyString(wxT("AUI caption")), wxT("kept"));

    // Names fill the gaps, compared exactly.
    wbWindowProxy* third = Panel();
    EXPECT_EQ(third->GetPropertyString(wxT("AUI name")), wxT("Pane2"));
    third->SetPropertyString(wxT("AUI name"), wxT("Pane3"));
    // Now pane1 and Pane3 are taken. The next panel gets Pane1, which differs from pane1 by case,
    // and the one after it gets Pane2.
    m_pane->SetPropertyString(wxT("AUI name"), wxT("pane1"));
    wbWindowProxy* next = Panel();
    EXPECT_EQ(next->GetPropertyString(wxT("AUI name")), wxT("Pane1"));
    wbWindowProxy* after = Panel();
    EXPECT_EQ(after->GetPropertyString(wxT("AUI name")), wxT("Pane2"));

    // An empty name still marks a managed pane.
    after->SetPropertyString(wxT("AUI name"), wxEmptyString);
    EXPECT_TRUE(after->IsAuiManaged());
    // Managed or not is a property of its own, independent of the name.
    after->SetPropertyBool(wxT("AUI managed"), false);
    EXPECT_FALSE(after->IsAuiManaged());

    // The tool-bar defaults come and go; the direction stays.
    m_pane->SetAuiToolbarPaneDefaults(true);
    EXPECT_EQ(m_pane->GetPropertyString(wxT("AUI direction")), wxT("Top"));
    EXPECT_EQ(m_pane->GetPropertyLong(wxT("AUI layer")), 10);
    EXPECT_TRUE(m_pane->GetPropertyBool(wxT("AUI gripper")));
    EXPECT_FALSE(m_pane->GetPropertyBool(wxT("AUI resizable")));
    // Switching off is no undo: layer, gripper and resizing return to the plain defaults, but the
    // pane that began at Left stays at Top.
    m_pane->SetAuiToolbarPaneDefaults(false);
    EXPECT_EQ(m_pane->GetPropertyString(wxT("AUI direction")), wxT("Top"));
    EXPECT_EQ(m_pane->GetPropertyLong(wxT("AUI layer")), 0);
    EXPECT_FALSE(m_pane->GetPropertyBool(wxT("AUI gripper")));
    EXPECT_TRUE(m_pane->GetPropertyBool(wxT("AUI resizable")));

    m_pane->RemoveAuiPaneProperties();
    EXPECT_FALSE(m_pane->HasProperty(wxT("AUI name")));
    EXPECT_FALSE(m_pane->HasProperty(wxT("AUI gripper")));
    EXPECT_FALSE(m_pane->IsAuiManaged());
    // Removal concerns the child's pane set only; the parent's manager switch is a separate
    // property.
    EXPECT_TRUE(m_dialog->HasProperty(wxT("AUI manager")));
}

// Stored values arrive under the property's name with "proxy-" in front. The pane set is removed
// first, so the first value read has to bring back the whole set, not just itself.
TEST_F(AuiPaneTest, ReadingAPaneValueGivesTheWholeSetAndDropsTheMinimizeButton)
{
    m_pane->RemoveAuiPaneProperties();
    EXPECT_TRUE(m_pane->ReadProperty(wxVariant(wxString(wxT("Tools")), wxT("proxy-AUI caption"))));
    EXPECT_EQ(m_pane->GetPropertyString(wxT("AUI caption")), wxT("Tools"));
    EXPECT_TRUE(m_pane->HasProperty(wxT("AUI pin button")));
    EXPECT_TRUE(m_pane->GetProperties().FindProperty(wxT("AUI caption"))->IsDefinedByClass());
    m_pane->ReadProperty(wxVariant(true, wxT("proxy-AUI minimize button")));
    EXPECT_FALSE(m_pane->HasProperty(wxT("AUI minimize button")));
    // The set exists by now, so the value simply replaces the default layer 0.
    m_pane->ReadProperty(wxVariant(7L, wxT("proxy-AUI layer")));
    EXPECT_EQ(m_pane->GetPropertyLong(wxT("AUI layer")), 7);
}

TEST_F(AuiPaneTest, TheLiveManagerFollowsTheSwitchAndThePaneEdits)
{
    // Collects the messages shown, which the test reads back in order through Asked().
    ScriptedAnswerer answers({}, wxOK);
    m_dialog->SetPropertyBool(wxT("AUI manager"), false);
    // Together with the line above this takes back the fixture's setup. The next panel is then
    // made under a plain dialog, and both children must get their pane sets from the switch
    // itself.
    m_pane->RemoveAuiPaneProperties();
    wbWindowProxy* inner = Panel();
    ShowLive();

    // A window without a class of its own cannot manage panes.
    EXPECT_EQ(Change(m_pane, wxT("AUI manager"), true), 2);
    EXPECT_FALSE(m_pane->IsAuiManager());
    // Fatal, since the next check indexes the list.
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message,
              wxT("Sorry, cannot make this an AUI manager unless it has its own derived class."));
    // Nor one that still lays its children out with a sizer.
    wbProxy* sizer = MakeElement(wxT("wbBoxSizerProxy"), m_dialog);
    // Change gives 2 for a refused edit and 0 for one carried out.
    EXPECT_EQ(Change(m_dialog, wxT("AUI manager"), true), 2);
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[1].message, wxT("Sorry, cannot make this an AUI manager if there are still sizers present."));
    // Neither refusal may leave an undo step.
    EXPECT_EQ(m_undoSteps, 0);
    // The sizer must go before the switch can succeed. Its live windows are destroyed while it is
    // still in the tree, then it leaves the dialog, and it is deleted last so that the dialog
    // keeps no pointer to it.
    sizer->DestroyLiveWindows();
    m_dialog->RemoveChild(sizer);
    sizer->DeleteRecursively(false);

    ASSERT_EQ(Change(m_dialog, wxT("AUI manager"), true), 0);
    EXPECT_EQ(m_pane->GetPropertyString(wxT("AUI name")), wxT("Pane1"));
    EXPECT_EQ(inner->GetPropertyString(wxT("AUI name")), wxT("Pane2"));
    // With false the call can give null, as it does at the end of this test once the manager is
    // switched off.
    wxAuiManager* manager = m_dialog->GetOwnAuiManager(false);
    ASSERT_NE(manager, nullptr);
    // For an unknown name wxAuiManager returns an empty pane, not an error, so IsOk() has to be
    // asked first.
    ASSERT_TRUE(manager->GetPane(wxT("Pane1")).IsOk());
    EXPECT_EQ(manager->GetPane(wxT("Pane1")).window, m_pane->GetLiveWindow());
    EXPECT_EQ(manager->GetPane(wxT("Pane2")).window, inner->GetLiveWindow());

    // Edits reach the live pane.
    EXPECT_EQ(Change(inner, wxT("AUI caption"), wxString(wxT("Inner"))), 0);
    // The pane is looked up by name again after each edit; a kept reference would depend on its
    // place in the manager's array.
    EXPECT_EQ(manager->GetPane(wxT("Pane2")).caption, wxT("Inner"));
    EXPECT_EQ(Change(inner, wxT("AUI direction"), wxString(wxT("Centre"))), 0);
    EXPECT_EQ(manager->GetPane(wxT("Pane2")).dock_direction, wxAUI_DOCK_CENTRE);
    EXPECT_EQ(Change(inner, wxT("AUI min width"), 100L), 0);
    EXPECT_EQ(manager->GetPane(wxT("Pane2")).min_size, wxSize(100, -1));
    // A second pane of one name is refused.
    const int before = m_undoSteps;
    EXPECT_EQ(Change(inner, wxT("AUI name"), wxString(wxT("Pane1"))), 2);
    EXPECT_EQ(inner->GetPropertyString(wxT("AUI name")), wxT("Pane2"));
    EXPECT_EQ(answers.Asked().back().message, wxT("Sorry, the AUI name \"Pane1\" is already used by another pane."));
    EXPECT_EQ(m_undoSteps, before);
    // A rename moves the live pane along.
    EXPECT_EQ(Change(inner, wxT("AUI name"), wxString(wxT("Side"))), 0);
    EXPECT_TRUE(manager->GetPane(wxT("Side")).IsOk());
    // The old name must be gone as well, or the rename would have added a second pane.
    EXPECT_FALSE(manager->GetPane(wxT("Pane2")).IsOk());

    // Switching off strips every child of its pane set and drops the manager, so the pointer
    // fetched above must not be used from here on.
    ASSERT_EQ(Change(m_dialog, wxT("AUI manager"), false), 0);
    EXPECT_FALSE(m_pane->HasProperty(wxT("AUI name")));
    EXPECT_FALSE(inner->HasProperty(wxT("AUI name")));
    EXPECT_EQ(m_dialog->GetOwnAuiManager(false), nullptr);
}

namespace
{
// A program that makes the managing window (@MAKE@ gives "window") and
// prints its panes.
const char* const kPanesMain = R"(
#include "managed.h"
#include <cstdio>
#include <cstdlib>

static void FailOnAssert(const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg)
{
    std::printf("assert %s:%d %s %s\n", (const char*) file.utf8_str(), line, (const char*) cond.utf8_str(),
                (const char*) msg.utf8_str());
    std::fflush(stdout);
    std::exit(3);
}

bool StartTestProgram(wxApp&)
{
    wxSetAssertHandler(FailOnAssert);
    @MAKE@
    wxAuiPaneInfoArray& panes = window->GetAuiManager().GetAllPanes();
    std::printf("panes %d\n", int(panes.GetCount()));
    for (size_t i = 0; i < panes.GetCount(); ++i)
    {
        const wxAuiPaneInfo& p = panes[i];
        std::printf("pane %s caption=%s window=%d dir=%d layer=%d best=%d,%d min=%d,%d gripper=%d "
                    "resizable=%d toolbar=%d\n",
                    (const char*) p.name.utf8_str(), (const char*) p.caption.utf8_str(),
                    p.window && p.window->GetParent() == window ? 1 : 0, p.dock_direction, p.dock_layer,
                    p.best_size.x, p.best_size.y, p.min_size.x, p.min_size.y, p.HasGripper() ? 1 : 0,
                    p.IsResizable() ? 1 : 0, p.IsToolbar() ? 1 : 0);
    }
    std::fflush(stdout);
    wxGetTopLevelParent(window)->Destroy();
    return false;
}
)";

// Gives the managing window three panes (a captioned one of a best size, a
// centre one with a minimum width, a tool bar on layer 10), generates its
// class, builds it with a program that makes it, and checks the panes the
// program's manager holds.
void RunThreePanes(wbWindowProxy* root, const std::function<wbWindowProxy*()>& addPanel, const char* make)
{
    // The root must come without panes: the names Pane1 to Pane3 and the count of three checked
    // below depend on it.
    wbWindowProxy* tools = addPanel();
    tools->SetPropertyString(wxT("AUI caption"), wxT("Tools"));
    tools->SetPropertyLong(wxT("AUI best width"), 120);
    tools->SetPropertyLong(wxT("AUI best height"), 80);
    wbWindowProxy* centre = addPanel();
    centre->SetPropertyString(wxT("AUI direction"), wxT("Centre"));
    centre->SetPropertyLong(wxT("AUI min width"), 100);
    wbWindowProxy* bar = addPanel();
    bar->SetPropertyBool(wxT("AUI toolbar"), true);
    bar->SetAuiToolbarPaneDefaults(true);
    int counter = 1;
    // Variable names are assigned before any code is generated, so that declaration and
    // implementation agree on them.
    root->AssignCodeVariableNames(counter, true, wxArrayString());

    wbControlIdentifierList identifiers(false, &wbGlobalIdentifiers());
    const wxString ids = CollectControlIdentifiers(identifiers, root, false, -1);
    wxArrayString includes;
    root->CollectHeaderIncludes(includes);
    wxString header = wxT("#include <wx/wx.h>\n");
    for (const wxString& include : includes)
        header += wxT("#include \"") + include + wxT("\"\n");
    // Identifiers and symbols stand ahead of the class, as macros must be defined before the text
    // that uses them.
    header += ids + GenerateSymbolDefines(root, false) + wbGenerateClassDeclaration(root, 6);
    const wxString source = wxT("#include \"managed.h\"\n") + wbGenerateClassImplementation(root, 6);
    EXPECT_NE(source.Find(wxT("GetAuiManager().SetManagedWindow(this);")), wxNOT_FOUND) << source;
    // wxAuiManager must be detached with UnInit() before its window is destroyed, so the generated
    // class needs this call as much as SetManagedWindow().
    EXPECT_NE(source.Find(wxT("GetAuiManager().UnInit();")), wxNOT_FOUND) << source;

    std::string main = kPanesMain;
    // 6 is the length of "@MAKE@". The inserted code must declare a variable called window, which
    // the rest of the program uses.
    main.replace(main.find("@MAKE@"), 6, make);
    CompileRunResult run = CompileAndRun({{"managed.h", std::string(header.utf8_str())},
                                          {"managed.cpp", std::string(source.utf8_str())},
                                          {"main.cpp", main},
                                          TestProgramMain()});
    // A fatal failure leaves only this helper, so the caller still goes on to its own cleanup.
    ASSERT_TRUE(run.Compiled()) << run.compile.output << header << source;
    const std::string& out = run.run.output;
    // The program's assert handler prints "assert" and exits, so a toolkit assertion shows up in
    // the output.
    EXPECT_EQ(out.find("assert"), std::string::npos) << out;
    EXPECT_NE(out.find("panes 3\n"), std::string::npos) << out;
    // The numbers are wxAUI_DOCK_ values: 4 is left, 5 is centre and 1 is top. The tools pane sets
    // no direction and so shows the default, left.
    EXPECT_NE(out.find("pane Pane1 caption=Tools window=1 dir=4 layer=0 best=120,80"), std::string::npos) << out;
    EXPECT_NE(out.find("pane Pane2 caption= window=1 dir=5 layer=0 "), std::string::npos) << out;
    EXPECT_NE(out.find(" min=100,-1 "), std::string::npos) << out;
    EXPECT_NE(out.find("pane Pane3 caption= window=1 dir=1 layer=10"), std::string::npos) << out;
    EXPECT_NE(out.find("gripper=1 resizable=0 toolbar=1\n"), std::string::npos) << out;
}
}  // namespace

TEST_F(AuiPaneTest, AManagingClassRunsItsThreePanes)
{
    // The fixture's first pane is the dialog's first child.
    m_dialog->RemoveChild(m_pane);
    // Deleted only after it has left the dialog; the pointer is then cleared because the fixture
    // still holds it.
    m_pane->DeleteRecursively(false);
    m_pane = nullptr;
    RunThreePanes(m_dialog, [this] { return Panel(); }, "MyDialog* window = new MyDialog(nullptr);");
}

// A frame and a panel with classes of their own manage their panes alike.
TEST_F(AuiPaneTest, AFrameAndAPanelOfTheirOwnClassRunTheirPanes)
{
    const struct
    {
        const wxChar* elementClass;
        const wxChar* className;
        // A panel cannot stand without a parent, so its row makes a host frame first. The program
        // destroys the top-level parent, which covers both rows.
        const char* make;
    } roots[] = {
        {wxT("wbFrameProxy"), wxT("MyFrame"), "MyFrame* window = new MyFrame(nullptr);"},
        {wxT("wbPanelProxy"), wxT("MyPanel"),
         "wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxT(\"host\"));\n"
         "        MyPanel* window = new MyPanel(frame);"},
    };
    for (const auto& kind : roots)
    {
        SCOPED_TRACE(kind.className);
        wbDialogDocument document(kind.className);
        auto* root = static_cast<wbWindowProxy*>(MakeElement(kind.elementClass, nullptr));
        ASSERT_NE(root, nullptr);
        document.SetElement(root);
        document.InitialiseDocument();
        root->SetPropertyString(wxT("Id name"), wxT("ID_MANAGED"));
        root->SetPropertyString(wxT("Class"), kind.className);
        root->SetPropertyLong(wxT("Id value"), 10000);
        // Switched on before RunThreePanes adds children, so that they get their pane sets.
        root->SetPropertyBool(wxT("AUI manager"), true);
        // A panel design is a class of its own only when implemented here.
        if (root->HasProperty(wxT("External implementation")))
            root->SetPropertyBool(wxT("External implementation"), false);
        // Without a class of its own the root has no class to generate.
        ASSERT_TRUE(root->HasOwnClass());
        RunThreePanes(root, [root] {
            auto* panel = static_cast<wbWindowProxy*>(MakeElement(wxT("wbPanelProxy"), root));
            panel->SetCodeVariable(wxString::Format(wxT("itemPanel%d"), int(root->GetChildCount()) + 1));
            return panel;
        }, kind.make);
        // The document lives until the end of the round, longer than the root, so it must let go
        // of the root before the root is deleted.
        ReleaseDocuments(&document);
        document.ReleaseElement();
        root->DeleteRecursively(false);
    }
}

// The collapsible pane: a container whose children live in its inner pane,
// opened and closed on the surface without an undo step, generated with
// its children under GetPane() and written as a resource with a pane
// window, both of which build the same open pane.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/cmdproc.h>
#include <wx/collpane.h>
#include <wx/weakref.h>

#include "controlfixture.h"
#include "controlprojects.h"
#include "elements/controls/buttonproxy.h"
#include "elements/controls/collapsiblepaneproxy.h"
#include "model/eventhandlers.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// Puts a button inside the pane, so the tests can follow a child as well as the container: where
// its live window sits and which parent its generated code names.
class CollapsiblePaneTest : public ControlInDialogTest<wbCollapsiblePaneProxy>
{
protected:
    CollapsiblePaneTest() : ControlInDialogTest(wxT("wbCollapsiblePaneProxy"), wxT("itemCollapsiblePane3")) {}

    void SetUp() override
    {
        // The base SetUp has to run first, as it makes the pane that the button is then given as
        // its parent.
        ControlInDialogTest::SetUp();
        m_button = Make<wbButtonProxy>(wxT("wbButtonProxy"), m_control, wxT("itemButton4"));
    }

    // Looked up on each call, because the live pane is replaced when the windows are destroyed and
    // made again. The result is null when there is no live window or it is of another class.
    wxCollapsiblePane* Live() const { return wxDynamicCast(m_control->GetLiveWindow(), wxCollapsiblePane); }

    wbButtonProxy* m_button = nullptr;
};
}  // namespace

TEST_F(CollapsiblePaneTest, PropertiesPaletteEventsAndCode)
{
    // Collapsed is on by default, so a test that needs an open pane has to turn it off first.
    ExpectPropertiesInOrder(m_control->GetProperties(),
                            {{"Id name", "ID_COLLAPSIBLEPANE", "", "", "", 0, ""},
                             {"Label", "Label", "", "", "", 0, ""},
                             {"Collapsed", "1", "", "", "", 0, ""},
                             {"Tooltip text", "", "", "", "", 0, ""},
                             {"Data variable", "", "Data Transfer", "", "", 0, ""},
                             {"wxCP_DEFAULT_STYLE", "1", kStyles, kWindowStyle, "", 0x280000, ""},
                             {"wxCP_NO_TLW_RESIZE", "0", kStyles, kWindowStyle, "", 2, ""},
                             {"wxWANTS_CHARS", "0", kStyles, kWindowStyle, "", wxWANTS_CHARS, ""},
                             {"Custom ctor arguments", "", "", "", "", 0, ""},
                             {"Event sources", "", "", "", "", 0, ""}});
    EXPECT_EQ(m_control->GetProperties().FindProperty(wxT("wxCLIP_CHILDREN")), nullptr);

    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    // The helper also checks a clone of the element and deletes that itself. The element it
    // returns is the caller's to delete, and it is null if the kind could not be made.
    wbWindowProxy* element = ExpectPaletteMakes(catalogue, {1709, "wbCollapsiblePaneProxy", "wxCollapsiblePane",
                                                            "panel", "EVT_COLLAPSIBLEPANE_CHANGED", "wxCommandEvent"});
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->IsContainer());
    EXPECT_TRUE(element->WantsMouseEvents());
    EXPECT_EQ(element->GetMainPropertyName(), wxT("Label"));
    element->DeleteRecursively(false);

    wbEventHandlerInfos infos;
    m_control->DefineEventHandlers(infos);
    ASSERT_GT(infos.GetCount(), 1u);
    EXPECT_EQ(infos.Item(0)->m_eventType, wxEVT_COLLAPSIBLEPANE_CHANGED);
    // The name written into code is the older spelling of the same event type that the check above
    // compares by value.
    EXPECT_EQ(infos.Item(0)->m_eventTypeName, wxT("wxEVT_COMMAND_COLLPANE_CHANGED"));
    EXPECT_EQ(infos.Item(0)->m_eventClass, wxT("wxCollapsiblePaneEvent"));
    EXPECT_EQ(infos.Item(0)->m_handlerNameTemplate, wxT("On%IDNAME%PaneChanged"));

    m_services.m_hasProject = true;
    m_services.m_target = wxT("3.2.0");
    // Kept in a variable because it is used twice: as the whole code of a closed pane, and as the
    // beginning of the code of an open one.
    const wxString statement = wxT("\twxCollapsiblePane* itemCollapsiblePane3 = new wxCollapsiblePane( itemDialog1, "
                                   "ID_COLLAPSIBLEPANE, _(\"Label\"), wxDefaultPosition, wxDefaultSize, "
                                   "wxCP_DEFAULT_STYLE );\n");
    EXPECT_EQ(m_control->GenerateCreationCode(2), statement);
    m_control->SetPropertyBool(wxT("Collapsed"), false);
    m_control->SetPropertyString(wxT("Help text"), wxT("Help"));
    const wxString open = m_control->GenerateCreationCode(2);
    // Expand has to come straight after the constructor and before the help text. Only the
    // beginning is compared, so the argument of SetHelpText is not checked here.
    EXPECT_TRUE(open.StartsWith(statement + wxT("\titemCollapsiblePane3->Expand();\n\titemCollapsiblePane3->SetHelpText")))
        << open;
    EXPECT_TRUE(m_button->GenerateCreationCode(2).Contains(wxT("new wxButton( itemCollapsiblePane3->GetPane(), ")));
}

TEST_F(CollapsiblePaneTest, ChildrenLiveInThePaneWhichOpensWithoutAnUndoStep)
{
    m_control->SetPropertyBool(wxT("Collapsed"), false);
    // Turned on before the live windows are made, since the handler counts below need the design
    // handlers to be in place.
    m_services.m_designHandlers = true;
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxCollapsiblePane* pane = Live();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetName(), wxT("collapsiblePane"));
    EXPECT_TRUE(pane->IsExpanded());
    // The surface never resizes the design's window.
    EXPECT_TRUE(pane->HasFlag(wxCP_NO_TLW_RESIZE));
    // The flag is forced on the live window only. The property stays off, so the design does not
    // pick up a style the user never chose.
    EXPECT_FALSE(m_control->GetPropertyBool(wxT("wxCP_NO_TLW_RESIZE")));
    ASSERT_NE(m_button->GetLiveWindow(), nullptr);
    EXPECT_EQ(m_button->GetLiveWindow()->GetParent(), pane->GetPane());
    EXPECT_EQ(m_control->GetLiveClientWindow(), pane->GetPane());
    // The handlers sit on the pane's own windows, not on the pane.
    EXPECT_EQ(CountHandlers<DesignHandler>(pane), 0);
    EXPECT_EQ(CountHandlers<DesignHandler>(pane->GetPane()), 1);

    // Opening and closing on the surface: the surface is laid out again
    // and the change goes no further; the property stays.
    int reached = 0;
    // Bound to the parent because a command event travels up to it unless a handler on the way
    // keeps it. A count that stays at 0 therefore shows that the surface stopped the event.
    pane->GetParent()->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, [&reached](wxCollapsiblePaneEvent&) { ++reached; });
    // Cleared here so that the empty list checked below speaks for the opening and closing alone.
    m_services.m_undoSteps.clear();
    pane->Collapse(true);
    // The event is made by hand and sent to the pane, in place of a user's click. Its last
    // argument says that the pane is now collapsed.
    wxCollapsiblePaneEvent changed(pane, pane->GetId(), true);
    pane->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(reached, 0);
    EXPECT_FALSE(m_control->GetPropertyBool(wxT("Collapsed")));
    EXPECT_TRUE(m_services.m_undoSteps.empty());

    // Label and state follow their properties in place (GTK's pane does not
    // give its label back).
    wxWeakRef<wxWindow> before(pane);
    // The label is given a name, as in NAME=More, and the edit must be accepted.
    EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("Label"), wxVariant(wxT("NAME=More"))), 0);
    // The property was false all along, while the live pane was collapsed above. Setting false
    // again must still open the live pane, which shows that the state is applied even when the
    // value does not differ.
    EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("Collapsed"), wxVariant(false)), 0);
    // The weak reference would have turned null if the pane had been destroyed, so a new pane at
    // the same address cannot be mistaken for the old one.
    ASSERT_EQ(Live(), before.get());
    EXPECT_TRUE(pane->IsExpanded());
    // Pulling the handlers gives the pane's inner window its own back.
    m_control->PopDesignHandler();
    EXPECT_EQ(CountHandlers<DesignHandler>(pane->GetPane()), 0);
    // Pushed back so that the windows are taken down with their handlers in place, as they were
    // made.
    m_control->PushDesignHandler(true);
    m_dialog->DestroyLiveWindows();

    // In a test window the change travels on to the program.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(false));
    ASSERT_NE(Live(), nullptr);
    // Here the live flag follows the property, which is off; the surface is the only place that
    // forces it.
    EXPECT_FALSE(Live()->HasFlag(wxCP_NO_TLW_RESIZE));
    Live()->GetParent()->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, [&reached](wxCollapsiblePaneEvent&) { ++reached; });
    wxCollapsiblePaneEvent tested(Live(), Live()->GetId(), false);
    Live()->GetEventHandler()->ProcessEvent(tested);
    // The count was still 0 after the surface part, so 1 means that this one event reached the new
    // parent, and reached it once.
    EXPECT_EQ(reached, 1);
    ExpectRefusalsRecordNoUndoStep(m_control);
}

namespace
{
// The class, identifier name and identifier value of the one control in the design. The report
// text below looks the pane up by the same name and number, so they have to change together.
const std::vector<ControlKind> kPaneKinds = {{"wbCollapsiblePaneProxy", "ID_PANE", 10701}};

// Source text handed to the report check, so nothing in it is compiled with this test. It prints
// nothing when the pane or the button is not found, which then shows as a missing line. The name
// ID_INSIDE and the number 10702 must match those the test gives the button.
const char* const kPaneReport = R"(
static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    wxCollapsiblePane* pane = wxDynamicCast(find(top, "ID_PANE", 10701), wxCollapsiblePane);
    wxWindow* button = find(top, "ID_INSIDE", 10702);
    if (pane && button)
        std::printf("%s pane expanded=%d inside=%d\n", side, pane->IsExpanded() ? 1 : 0,
                    button->GetParent() == pane->GetPane() ? 1 : 0);
}
)";

// Has to agree with the format in kPaneReport to the letter, line end included. For a side named
// code it would give "code pane expanded=1 inside=1".
std::vector<std::string> ExpectedPaneReport(const std::string& side)
{
    return {side + " pane expanded=1 inside=1\n"};
}

class CollapsiblePaneProjectTest : public ControlProjectTest
{
};
}  // namespace

TEST_F(CollapsiblePaneProjectTest, AnOpenPaneWithAButtonSavedLoadedFromTheResourceAndRun)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("PaneDialog"), wxT("ID_PANEDIALOG"), 10700, kPaneKinds);
    wbProxy* button = AddElement(Find(wxT("ID_PANE")), wxT("wbButtonProxy"));
    ASSERT_NE(button, nullptr);
    button->SetPropertyString(wxT("Id name"), wxT("ID_INSIDE"));
    button->SetPropertyLong(wxT("Id value"), 10702);
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    // The underscore is there on purpose: generated code must keep it as it is, while the resource
    // must double it, because a single underscore marks the mnemonic in a resource label.
    EXPECT_EQ(Change(Find(wxT("ID_PANE")), wxT("Label"), wxVariant(wxT("Mo_re"))), 0);
    EXPECT_EQ(Change(Find(wxT("ID_PANE")), wxT("Collapsed"), wxVariant(false)), 0);
    // From here on elements are looked up by name again. The pointer in button belongs to the
    // project as it was before reopening and is not used any more.
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    ASSERT_NE(Find(wxT("ID_INSIDE")), nullptr);
    EXPECT_EQ(Find(wxT("ID_INSIDE"))->GetParent(), Find(wxT("ID_PANE")));
    EXPECT_FALSE(Find(wxT("ID_PANE"))->GetPropertyBool(wxT("Collapsed")));

    // GTK's pane does not give its label back: the code and resource carry it.
    EXPECT_TRUE(Find(wxT("ID_PANE"))->GenerateCreationCode(2).Contains(wxT("_(\"Mo_re\")")));
    const wxString text = ExportResource();
    EXPECT_NE(text.Find(wxT("<collapsed>0</collapsed>")), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find(wxT("<label>Mo__re</label>")), wxNOT_FOUND) << text;
    // The resource format wants a collapsible pane's children inside this inner object, the
    // counterpart of GetPane() in code.
    EXPECT_NE(text.Find(wxT("<object class=\"panewindow\">")), wxNOT_FOUND) << text;
    const wxString path = m_dir.File(wxT("pane.xrc"));
    ExpectResourceLoads(text, path, wxT("ID_PANEDIALOG"), wxT("wxCollapsiblePane "));
    // The generated code and the resource are held to the same expected lines, so a pane that
    // opens on one side only, or a button placed outside the inner pane, fails.
    ExpectCodeAndResourceReport("#include <wx/wx.h>\n#include <wx/collpane.h>\n", kPaneReport, wxT("ID_PANEDIALOG"), path,
                                BothSides(ExpectedPaneReport));
}

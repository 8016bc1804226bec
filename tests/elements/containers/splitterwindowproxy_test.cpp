// The splitter window element: its properties, its live splitter that takes
// its panes from the first two children, its checks and the code that makes
// the splitter and its panes.
#include <gtest/gtest.h>

#include <wx/splitter.h>
#include <wx/weakref.h>

#include "elements/containers/splitterwindowproxy.h"
#include "model/eventhandlers.h"
#include "panefixture.h"
#include "support/testsupport.h"

namespace
{
// Drives one splitter element through its stored properties, its live window, its generated code
// and its list of events. The base fixture supplies the dialog, the sizer and the services, and
// SetUp hangs a fresh splitter under that sizer. Tests add panes as children and then compare what
// the live wxSplitterWindow shows with what the code generator writes, since both take their panes
// from the same child list. Live looks the window up again on each call, because some property
// changes replace it and leave older pointers invalid.
class SplitterTest : public PaneElementTest
{
protected:
    // The base has to run first, as it provides the sizer that becomes the splitter's parent. The
    // name passed last is the variable name that the expected code uses.
    void SetUp() override
    {
        PaneElementTest::SetUp();
        m_splitter = Make<wbSplitterWindowProxy>(wxT("wbSplitterWindowProxy"), m_sizer, wxT("itemSplitterWindow3"));
    }
    wxSplitterWindow* Live() const { return wxDynamicCast(m_splitter->GetLiveWindow(), wxSplitterWindow); }

    wbSplitterWindowProxy* m_splitter = nullptr;
};
}  // namespace

// Walks a table of properties in their expected order, then checks what is derived from them: the
// style value, the description, the includes and the defaults under dialog units.
TEST_F(SplitterTest, PropertiesAndStylesOfANewSplitter)
{
    const wbProperties& p = m_splitter->GetProperties();
    struct Case
    {
        const char* name;
        const char* value;
        const char* category;
        // Names the group of mutually exclusive styles. The two border rows share both a group and
        // the bit 0x200, with the first one set and the second clear.
        const char* exclusive;
        // Zero in the rows for properties that carry no style bit.
        long bit;
    } cases[] = {
        {"Id name", "ID_SPLITTERWINDOW", "", "", 0},
        {"Class", "wxSplitterWindow", "Class", "", 0},
        {"External implementation", "1", "Class", "", 0},
        {"Orientation", "Vertical", "", "", 0},
        {"Sash position", "50", "", "", 0},
        {"Minimum pane size", "0", "", "", 0},
        {"Gravity", "0", "", "", 0},
        {"Tooltip text", "", "", "", 0},
        {"wxSP_3DBORDER", "1", "Styles", "splitter-border", 0x200},
        {"wxSP_BORDER", "0", "Styles", "splitter-border", 0x200},
        {"wxSP_3DSASH", "1", "Styles", "splitter-sash", 0x100},
        {"wxSP_NOSASH", "0", "Styles", "splitter-sash", 0x10},
        {"wxSP_NO_XP_THEME", "0", "Styles", "", 0x400},
        {"wxNO_BORDER", "1", "Styles", "window-border-style", wxNO_BORDER},
        {"wxCLIP_CHILDREN", "0", "Styles", "", wxCLIP_CHILDREN},
        {"wxWS_EX_VALIDATE_RECURSIVELY", "0", "Styles", "", 1},
        {"Custom styles", "", "Styles", "", 0},
        {"Width", "100", "Size", "", 0},
        {"Height", "100", "Size", "", 0},
        {"Event sources", "", "", "", 0},
    };
    // Carries the position of the previous row, so the table also checks order: each property has
    // to stand after the one before it, while others may lie between.
    int lastIndex = -1;
    for (const Case& c : cases)
    {
        wbProperty* property = p.FindProperty(c.name);
        ASSERT_NE(property, nullptr) << c.name;
        EXPECT_EQ(property->GetValueAsString(), wxString(c.value)) << c.name;
        EXPECT_EQ(property->GetCategory(), wxString(c.category)) << c.name;
        EXPECT_EQ(property->GetExclusiveGroup(), wxString(c.exclusive)) << c.name;
        EXPECT_EQ(long(property->GetStyleBit()), c.bit) << c.name;
        // Stays -1 if the property is not found in the list, which fails even for the first row
        // because lastIndex starts at -1 too.
        int index = -1;
        for (size_t i = 0; i < p.GetCount(); ++i)
            if (p.GetNth(i) == property)
                index = int(i);
        EXPECT_GT(index, lastIndex) << c.name;
        lastIndex = index;
    }
    for (const char* absent : {"wxTAB_TRAVERSAL", "wxHSCROLL", "wxVSCROLL", "wxALWAYS_SHOW_SB", "wxWS_EX_BLOCK_EVENTS"})
        EXPECT_EQ(p.FindProperty(absent), nullptr) << absent;
    // Combines the bits of the styles whose default is 1: 0x200 for the border, 0x100 for the sash
    // and wxNO_BORDER.
    EXPECT_EQ(p.GetStyleValue(wxT("window-style")), long(wxSP_3DBORDER | wxSP_3DSASH | wxNO_BORDER));
    EXPECT_EQ(m_splitter->GetDescription(), wxT("This wxSplitterWindow (ID__SPLITTERWINDOW) has width=100, height=100."));
    wxArrayString includes;
    // Asked twice on the same array, which still has to end with one entry: an include already
    // present is not added again.
    m_splitter->GetHeaderIncludes(includes);
    m_splitter->GetHeaderIncludes(includes);
    EXPECT_EQ(includes, wxArrayString(1, wxT("wx/splitter.h")));

    // A design in dialog units stores the pixel defaults converted.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    m_services.m_dialogUnits = true;
    // Made after the switch to dialog units, because the defaults are stored when the element is
    // created. The live dialog has to exist by then, as the expected values are converted through
    // it.
    auto* inUnits = Make<wbSplitterWindowProxy>(wxT("wbSplitterWindowProxy"), m_sizer);
    // Converts two unrelated defaults in one call: x is the sash position of 50 and y is the
    // height of 100. The two directions scale differently, so each has to be read from its own
    // coordinate.
    wxSize expected = m_dialog->GetLiveWindow()->ConvertPixelsToDialog(wxSize(50, 100));
    EXPECT_EQ(inUnits->GetPropertyLong(wxT("Sash position")), expected.x);
    EXPECT_EQ(inUnits->GetPropertyLong(wxT("Height")), expected.y);
}

// Follows one live splitter through no panes, one, two and three, then through property edits and
// removals. The steps build on each other, so their order matters.
TEST_F(SplitterTest, LiveSplitFollowsTheFirstTwoWindowChildren)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxSplitterWindow* splitter = Live();
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->GetName(), wxT("splitter"));
    EXPECT_EQ(splitter->GetWindowStyleFlag() & (wxSP_3DBORDER | wxSP_3DSASH), long(wxSP_3DBORDER | wxSP_3DSASH));
    EXPECT_EQ(splitter->GetWindow1(), nullptr);
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(splitter), 1);
    // An empty splitter is worth a finding.
    m_splitter->CheckIntegrity(nullptr);
    // Messages pile up in the services until they are cleared, so this count covers everything
    // reported so far in the test.
    ASSERT_EQ(m_services.m_messages.size(), 1u);
    EXPECT_EQ(m_services.m_messages[0], wxT("There should be at least one child in a wxSplitterWindow."));
    EXPECT_EQ(m_services.m_findings[0], 4);

    // One child: the only pane, no split.
    auto* first = AddPane(m_splitter, wxT("itemPanel4"));
    // Adding a pane below a live splitter gives it a live window at once, without another call to
    // CreateLiveWindows.
    ASSERT_NE(first->GetLiveWindow(), nullptr);
    EXPECT_EQ(splitter->GetWindow1(), first->GetLiveWindow());
    EXPECT_FALSE(splitter->IsSplit());
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(first->GetLiveWindow()), 1);

    // A second child splits at the sash position, side by side.
    auto* second = AddPane(m_splitter, wxT("itemPanel5"));
    EXPECT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow2(), second->GetLiveWindow());
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_EQ(splitter->GetSashPosition(), 50);
    // Drops the finding about the empty splitter, so the next check shows that two panes report
    // nothing.
    m_services.m_messages.clear();
    m_splitter->CheckIntegrity(nullptr);
    EXPECT_TRUE(m_services.m_messages.empty());

    // A third child takes part in nothing but the check.
    auto* third = AddPane(m_splitter, wxT("itemPanel6"));
    EXPECT_EQ(splitter->GetWindow1(), first->GetLiveWindow());
    EXPECT_EQ(splitter->GetWindow2(), second->GetLiveWindow());
    m_splitter->CheckIntegrity(nullptr);
    ASSERT_EQ(m_services.m_messages.size(), 1u);
    EXPECT_EQ(m_services.m_messages[0], wxT("There should not be more than two children in a wxSplitterWindow."));
    // The code generator passes over the third child just as the live splitter does.
    EXPECT_FALSE(m_splitter->GenerateCreationCode(6).Contains(wxT("itemPanel6")));
    // Takes the pane down in steps: its live windows first, then its place in the parent, and last
    // the element, which the test has to delete itself once it is out of the tree.
    third->DestroyLiveWindows();
    m_splitter->RemoveChild(third);
    third->DeleteRecursively(false);

    // The sash follows edits without a new window; the orientation makes one.
    EXPECT_EQ(m_services.ChangeProperty(m_splitter, wxT("Sash position"), wxVariant(30L)), 0);
    // The same pointer proves that the existing window was adjusted and not replaced.
    EXPECT_EQ(Live(), splitter);
    EXPECT_EQ(splitter->GetSashPosition(), 30);
    EXPECT_EQ(m_services.ChangeProperty(m_splitter, wxT("Minimum pane size"), wxVariant(10L)), 0);
    EXPECT_EQ(splitter->GetMinimumPaneSize(), 10);
    EXPECT_EQ(m_services.ChangeProperty(m_splitter, wxT("Gravity"), wxVariant(0.5)), 0);
    EXPECT_DOUBLE_EQ(splitter->GetSashGravity(), 0.5);
    // The weak reference turns null when the window is destroyed, which shows the replacement
    // without touching the old pointer. That pointer is invalid from here on, so it is fetched
    // again below.
    wxWeakRef<wxWindow> old(splitter);
    EXPECT_EQ(m_services.ChangeProperty(m_splitter, wxT("Orientation"), wxVariant(wxT("Horizontal"))), 0);
    EXPECT_FALSE(old);
    splitter = Live();
    ASSERT_NE(splitter, nullptr);
    EXPECT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_HORIZONTAL);
    // The panes were rebuilt with the splitter, so the pane's window is asked for anew as well.
    // The sash position of 30 comes back from the property.
    EXPECT_EQ(splitter->GetWindow1(), first->GetLiveWindow());
    EXPECT_EQ(splitter->GetSashPosition(), 30);
    // The same value applied to a new live window rebuilds nothing.
    wbProperty* orientation = m_splitter->GetProperties().FindProperty(wxT("Orientation"));
    // The property already holds Horizontal and the live splitter already splits that way, so the
    // call has nothing to rebuild.
    EXPECT_EQ(m_splitter->OnPropertyChanged(orientation, wxVariant(wxT("Vertical")), false), 0);
    EXPECT_EQ(Live(), splitter);

    // Removing the second pane leaves one; removing the first makes the
    // former second the only pane.
    second->DestroyLiveWindows();
    m_splitter->RemoveChild(second);
    EXPECT_FALSE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow1(), first->GetLiveWindow());
    // The pane's live window was destroyed before its removal, so the restored split shows that
    // adding the child also makes a new window for it.
    m_splitter->AddChild(second);
    EXPECT_TRUE(splitter->IsSplit());
    first->DestroyLiveWindows();
    m_splitter->RemoveChild(first);
    EXPECT_FALSE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow1(), second->GetLiveWindow());
    // Forces a layout with the single remaining pane, after the window that used to be the first
    // pane has gone. No value is compared; the resize just has to get through.
    splitter->SetSize(200, 200);
    first->DeleteRecursively(false);
}

// Covers two cases in turn: a sizer as the first child, then a copied splitter that runs outside
// the design surface. The second reuses the pane that is left once the sizer is removed.
TEST_F(SplitterTest, SizerFirstChildAndTestWindows)
{
    // A sizer as first child leaves the splitter without panes, whatever
    // the second child is.
    auto* sizer = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_splitter, wxT("itemBoxSizer4"));
    auto* pane = AddPane(m_splitter, wxT("itemPanel5"));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    EXPECT_EQ(Live()->GetWindow1(), nullptr);
    // The generated code leaves the second child out as well, in step with the live splitter that
    // has no pane.
    EXPECT_EQ(m_splitter->GenerateCreationCode(6).Find(wxT("itemPanel5")), wxNOT_FOUND);
    m_splitter->CheckIntegrity(nullptr);
    // Two children satisfy the check on their number, so this arrangement brings no message.
    EXPECT_TRUE(m_services.m_messages.empty());
    m_dialog->DestroyLiveWindows();
    m_splitter->RemoveChild(sizer);
    sizer->DeleteRecursively(false);

    // A splitter in a test window builds a new pane in test mode.
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("test"));
    auto* holder = new wbDialogProxy;
    // The holder gets a plain panel as its live window by hand, so the copied splitter finds a
    // parent window although the holder itself was not built.
    holder->SetLiveWindow(new wxPanel(frame));
    // The sizer is out of the tree by now, so child 0 of the copy is the copied pane.
    auto* copy = static_cast<wbSplitterWindowProxy*>(m_splitter->CloneTree());
    holder->AddChild(copy);
    ASSERT_TRUE(copy->CreateLiveWindows(false));
    auto* splitter = wxDynamicCast(copy->GetLiveWindow(), wxSplitterWindow);
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->GetWindow1(), copy->GetChild(0)->GetLiveWindow());
    auto* added = AddPane(copy, wxT("itemPanel6"));
    ASSERT_NE(added->GetLiveWindow(), nullptr);
    EXPECT_EQ(splitter->GetWindow2(), added->GetLiveWindow());
    // The new pane follows the mode of the splitter it joins: created with false, that splitter
    // gives it the prototype handler and no design handler.
    EXPECT_EQ(fwtest::CountHandlers<fwtest::PrototypeHandler>(added->GetLiveWindow()), 1);
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(added->GetLiveWindow()), 0);
    copy->DestroyLiveWindows();
    // The panel is a child of the frame and goes with it, so the holder lets go of it here and the
    // frame is destroyed last.
    holder->ClearLiveWindows();
    holder->DeleteRecursively(false);
    frame->Destroy();
    (void)pane;
}

// Compares whole blocks of generated code for one and two panes, then looks at fragments for the
// settings that add, change or drop a line, and ends with the forms for a class of its own and for
// resources.
TEST_F(SplitterTest, CreationCodeWritesThePanes)
{
    auto* first = AddPane(m_splitter, wxT("itemPanel4"));
    first->SetPropertyString(wxT("Id name"), wxT("ID_LEFT"));
    // Common start of the expected code for one and for two panes. A minimum pane size of 0 still
    // writes its line, and a gravity of 0 writes none.
    const wxString creation =
        wxT("\twxSplitterWindow* itemSplitterWindow3 = new wxSplitterWindow( itemDialog1, ID_SPLITTERWINDOW, "
            "wxDefaultPosition, wxSize(100, 100), wxSP_3DBORDER|wxSP_3DSASH|wxNO_BORDER );\n"
            "\titemSplitterWindow3->SetMinimumPaneSize(0);\n\n"
            "\twxPanel* itemPanel4 = new wxPanel( itemSplitterWindow3, ID_LEFT, wxDefaultPosition, wxDefaultSize, "
            "wxTAB_TRAVERSAL );\n");
    // Ends the code for argument 6, while the code for argument 2 stops after the split, as the
    // two comparisons below show.
    const wxString sizerLine = wxT("\titemBoxSizer2->Add(itemSplitterWindow3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n");
    EXPECT_EQ(m_splitter->GenerateCreationCode(6),
              creation + wxT("\n\titemSplitterWindow3->Initialize(itemPanel4);\n") + sizerLine);

    auto* second = AddPane(m_splitter, wxT("itemPanel5"));
    second->SetPropertyString(wxT("Id name"), wxT("ID_RIGHT"));
    const wxString secondPane = wxT("\twxPanel* itemPanel5 = new wxPanel( itemSplitterWindow3, ID_RIGHT, "
                                    "wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL );\n");
    // The second pane replaces Initialize with a split that names both panes and the sash
    // position; both panes have to be created before that line.
    EXPECT_EQ(m_splitter->GenerateCreationCode(2),
              creation + wxT("\n") + secondPane + wxT("\n\titemSplitterWindow3->SplitVertically(itemPanel4, itemPanel5, 50);\n"));

    // Other orientations, gravity and a minimum of -1; an orientation only a
    // hand-edited file can hold splits as the design surface does.
    struct Case
    {
        const char* orientation;
        double gravity;
        long minimum;
        // Each row names one fragment that has to appear and one that must not. The second row
        // shows that a minimum of -1 drops the SetMinimumPaneSize line, the third that an unknown
        // orientation falls back to a vertical split.
        const char* has;
        const char* lacks;
    } cases[] = {
        {"Horizontal", 0.25, 0, "->SetSashGravity(0.25);\n", "SplitVertically"},
        {"Horizontal", 0.0, -1, "->SplitHorizontally(itemPanel4, itemPanel5, 50);\n", "SetMinimumPaneSize"},
        {"Diagonal", 0.0, 0, "->SplitVertically(itemPanel4, itemPanel5, 50);\n", "SetSashGravity"},
    };
    for (const Case& c : cases)
    {
        // Sets all three properties for each row, so nothing carries over from the row before.
        m_splitter->SetPropertyString(wxT("Orientation"), c.orientation);
        m_splitter->SetPropertyDouble(wxT("Gravity"), c.gravity);
        m_splitter->SetPropertyLong(wxT("Minimum pane size"), c.minimum);
        wxString code = m_splitter->GenerateCreationCode(2);
        EXPECT_TRUE(code.Contains(c.has)) << c.orientation << "\n" << code;
        EXPECT_FALSE(code.Contains(c.lacks)) << c.orientation << "\n" << code;
    }
    m_splitter->SetPropertyString(wxT("Orientation"), wxT("Vertical"));
    // A minimum of 5 can be told apart from the sash position of 50 in the expectations that
    // follow. The gravity is already back at 0 from the last row.
    m_splitter->SetPropertyLong(wxT("Minimum pane size"), 5);

    // XRC identifiers; dialog units for the lengths, unless the project
    // keeps sizer measurements in pixels.
    EXPECT_TRUE(m_splitter->GenerateCreationCode(1).Contains(wxT("XRCID(\"ID_SPLITTERWINDOW\")")));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    m_services.m_dialogUnits = true;
    m_services.m_hasProject = true;
    wxString code = m_splitter->GenerateCreationCode(2);
    // wxDLG_UNIT converts a size or a point and not a bare length, so the value travels as the x
    // of a size, with -1 for the unused height.
    EXPECT_TRUE(code.Contains(wxT("->SetMinimumPaneSize(wxDLG_UNIT(itemDialog1, wxSize(5, -1)).x);\n"))) << code;
    EXPECT_TRUE(code.Contains(wxT("->SplitVertically(itemPanel4, itemPanel5, wxDLG_UNIT(itemDialog1, wxSize(50, -1)).x);")))
        << code;
    // Dialog units stay switched on here, so the plain 5 shows that this setting overrides them
    // for the minimum pane size.
    m_services.m_pixelCompatibility = true;
    code = m_splitter->GenerateCreationCode(2);
    EXPECT_TRUE(code.Contains(wxT("->SetMinimumPaneSize(5);\n"))) << code;
    // Both settings go back, because the checks below expect plain numbers such as 5 and 50 again.
    m_services.m_pixelCompatibility = false;
    m_services.m_dialogUnits = false;

    // With a class of its own only the statement stays with the parent; the
    // class makes its panes itself, the single pane included.
    m_splitter->SetPropertyString(wxT("Class"), wxT("MySplitter"));
    m_splitter->SetPropertyBool(wxT("External implementation"), false);
    // The class name and the cleared flag together give the splitter its own class; the rest of
    // the test depends on it.
    ASSERT_TRUE(m_splitter->HasOwnClass());
    code = m_splitter->GenerateCreationCode(6);
    EXPECT_TRUE(code.StartsWith(wxT("\tMySplitter* itemSplitterWindow3 = new MySplitter( itemDialog1, ")));
    EXPECT_FALSE(code.Contains(wxT("itemPanel4"))) << code;
    EXPECT_TRUE(code.EndsWith(wxT("itemBoxSizer2->Add(itemSplitterWindow3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n")));
    // The body of the class calls its own methods directly or through this. The local set to this
    // keeps the name under which the panes know their parent.
    const wxString body = m_splitter->GenerateXRCLoadingCode(6);
    EXPECT_TRUE(body.StartsWith(wxT("\tMySplitter* itemSplitterWindow3 = this;\n\n\tSetMinimumPaneSize(5);\n\n")))
        << body;
    EXPECT_TRUE(body.EndsWith(wxT("\tthis->SplitVertically(itemPanel4, itemPanel5, 50);\n"))) << body;
    second->DestroyLiveWindows();
    m_splitter->RemoveChild(second);
    second->DeleteRecursively(false);
    // With one pane left, the class body ends with Initialize in place of the split, as the
    // parent's code did earlier.
    EXPECT_TRUE(m_splitter->GenerateXRCLoadingCode(6).EndsWith(wxT("\tthis->Initialize(itemPanel4);\n")));
    // The resource form loads the splitter only when it is the root.
    EXPECT_EQ(m_splitter->GenerateXRCLoadingCode(5), wxString());
    // Made without a parent, so it is a root and gets the loading code that the splitter inside
    // the sizer does not. It lies outside the fixture's tree and is deleted at the end of the
    // test.
    auto* root = Make<wbSplitterWindowProxy>(wxT("wbSplitterWindowProxy"), nullptr);
    root->SetPropertyString(wxT("Tooltip text"), wxT("Tip"));
    EXPECT_EQ(root->GenerateXRCLoadingCode(5),
              wxT("\tthis->SetToolTip(_(\"Tip\"));\n"
                  "\tif (!wxXmlResource::Get()->LoadObject(this, GetParent(), wxT(\"ID_SPLITTERWINDOW\"), "
                  "wxT(\"wxSplitterWindow\")))\n\t\twxLogError(wxT(\"Missing wxXmlResource::Get()->Load() in "
                  "OnInit()?\"));\n"));
    root->DeleteRecursively(false);
}

// Checks the splitter's own four events in full and in order, then the two ends of the common
// events that follow them.
TEST_F(SplitterTest, EventsOffered)
{
    wbEventHandlerInfos infos;
    m_splitter->DefineEventHandlers(infos);
    struct Case
    {
        const char* type;
        const char* macro;
        const char* handler;
        // The toolkit's event type as a value, compared with the one the element stores, so a
        // correct name with a wrong type is caught as well.
        wxEventType runtime;
    } cases[] = {
        {"wxEVT_COMMAND_SPLITTER_SASH_POS_CHANGED", "EVT_SPLITTER_SASH_POS_CHANGED( %ID%, %FUNCTION% )",
         "On%IDNAME%SashPosChanged", wxEVT_SPLITTER_SASH_POS_CHANGED},
        {"wxEVT_COMMAND_SPLITTER_SASH_POS_CHANGING", "EVT_SPLITTER_SASH_POS_CHANGING( %ID%, %FUNCTION% )",
         "On%IDNAME%SashPosChanging", wxEVT_SPLITTER_SASH_POS_CHANGING},
        {"wxEVT_COMMAND_SPLITTER_DOUBLECLICKED", "EVT_SPLITTER_DCLICK( %ID%, %FUNCTION% )", "On%IDNAME%SashDClick",
         wxEVT_SPLITTER_DOUBLECLICKED},
        {"wxEVT_COMMAND_SPLITTER_UNSPLIT", "EVT_SPLITTER_UNSPLIT( %ID%, %FUNCTION% )", "On%IDNAME%SashUnsplit",
         wxEVT_SPLITTER_UNSPLIT},
    };
    // Stops the test before the fixed positions below, up to index 4, could reach past the end of
    // a list that is too short.
    ASSERT_GT(infos.GetCount(), 6u);
    for (size_t i = 0; i < 4; ++i)
    {
        const wbEventHandlerInfo* info = infos.Item(i);
        EXPECT_EQ(info->m_eventTypeName, wxString(cases[i].type));
        EXPECT_EQ(info->m_tableMacro, wxString(cases[i].macro));
        EXPECT_EQ(info->m_handlerNameTemplate, wxString(cases[i].handler));
        EXPECT_EQ(info->m_eventClass, wxT("wxSplitterEvent"));
        EXPECT_EQ(info->m_eventType, int(cases[i].runtime));
        EXPECT_EQ(info->m_flags, 0);
    }
    // The common window events follow, the update event comes last, and a
    // splitter offers no dialog initialisation.
    EXPECT_EQ(infos.Item(4)->m_eventTypeName, wxT("wxEVT_CREATE"));
    EXPECT_EQ(infos.Item(infos.GetCount() - 1)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
    // A lookup by name gives null for an event that is not offered.
    EXPECT_EQ(infos.FindByEventName(wxT("wxEVT_INIT_DIALOG")), nullptr);
}

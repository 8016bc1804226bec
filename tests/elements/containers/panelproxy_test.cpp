// The panel element and what its derived containers share with it: the
// properties of a new panel, its live panel with children, colour edits
// that rebuild the windows, its creation code, its events, and the save and
// reload of every container element of this family.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

#include <functional>

#include "containerfixture.h"
#include "elements/containers/htmlwindowproxy.h"
#include "elements/containers/htmlwindowproxy.h"
#include "elements/containers/panelproxy.h"
#include "elements/containers/sashlayoutwindowproxy.h"
#include "elements/containers/scrolledwindowproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/window/boxsizerproxy.h"

namespace
{
// Checks the panel element by itself and then the containers related to it, which later tests make
// by class name under the same sizer. The fixture supplies one panel in a dialog; tests change its
// properties and compare the live windows, the generated code or a reloaded copy. Live edits go
// through m_services.ChangeProperty, whose result is 0 when accepted and 2 when refused.
class PanelTest : public ControlInDialogTest<wbPanelProxy>
{
protected:
    PanelTest() : ControlInDialogTest(wxT("wbPanelProxy"), wxT("itemPanel3")) {}

    // Bound to the base's pointer, so both names stay in step whenever either is assigned.
    wbPanelProxy*& m_panel = m_control;
};
}  // namespace

TEST_F(PanelTest, NewPanelDefaults)
{
    struct Case
    {
        const char* name;
        const char* value;
    } cases[] = {
        {"Id name", "ID_PANEL"},       {"Class", "wxPanel"},
        {"Fit to content", "1"},       {"wxSUNKEN_BORDER", "1"},
        {"wxTAB_TRAVERSAL", "1"},      {"wxWS_EX_VALIDATE_RECURSIVELY", "1"},
        {"wxHSCROLL", "0"},            {"wxVSCROLL", "0"},
        {"wxWS_EX_BLOCK_EVENTS", "0"}, {"Texture", ""},
    };
    for (const Case& c : cases)
    {
        // Checked separately so that a missing property is not mistaken for an empty value, which
        // is what Texture is expected to have.
        ASSERT_TRUE(m_panel->HasProperty(c.name)) << c.name;
        EXPECT_EQ(m_panel->GetPropertyString(c.name), wxString(c.value)) << c.name;
    }
    EXPECT_FALSE(m_panel->HasProperty(wxT("wxWS_EX_TRANSIENT")));
    EXPECT_EQ(m_panel->GetProperties().FindProperty(wxT("Fit to content"))->GetCategory(), wxT("Sizer"));
    EXPECT_EQ(m_panel->GetProperties().FindProperty(wxT("wxHSCROLL"))->GetCategory(), wxT("Styles"));
    EXPECT_EQ(m_panel->GetDescription(), wxT("This panel (ID__PANEL) is a kind of wxPanel and has default width, "
                                             "default height."));
    // Only the width is set, so only that part of the sentence changes; the height is still
    // described as default.
    m_panel->SetPropertyLong(wxT("Width"), 120);
    EXPECT_EQ(m_panel->GetDescription(), wxT("This panel (ID__PANEL) is a kind of wxPanel and has width=120, "
                                             "default height."));
}

TEST_F(PanelTest, LivePanelHoldsItsChildrenAndColourEditsRebuildIt)
{
    // The sizer and the button are added before creation, so one call on the dialog makes the
    // windows for the whole tree.
    auto* sizer = fwtest::MakeElement<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_panel);
    auto* button = fwtest::MakeElement<wbButtonProxy>(wxT("wbButtonProxy"), sizer);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxWindow* live = m_panel->GetLiveWindow();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(wxDynamicCast(live, wxPanel));
    // A wxScrolledWindow is also a wxPanel, so the cast above would not tell the two apart.
    EXPECT_FALSE(wxDynamicCast(live, wxScrolledWindow));
    EXPECT_EQ(live->GetParent(), m_dialog->GetLiveWindow());
    EXPECT_TRUE(live->GetWindowStyleFlag() & wxSUNKEN_BORDER);
    EXPECT_TRUE(live->GetWindowStyleFlag() & wxTAB_TRAVERSAL);
    // The panel's window is not only a child of the dialog but also an item in the live sizer,
    // which lays it out.
    EXPECT_TRUE(m_sizer->GetLiveSizer()->GetItem(live) != nullptr);
    ASSERT_NE(button->GetLiveWindow(), nullptr);
    EXPECT_EQ(button->GetLiveWindow()->GetParent(), live);
    // The sizer element below the panel becomes the sizer of the panel's own window.
    EXPECT_EQ(live->GetSizer(), sizer->GetLiveSizer());

    // A size edit is the size handling's, and the window stays.
    EXPECT_EQ(m_services.ChangeProperty(m_panel, wxT("Width"), wxVariant(150L)), 0);
    EXPECT_EQ(m_panel->GetLiveWindow(), live);
    EXPECT_EQ(live->GetSize().x, 150);

    // Applying a colour to a new window changes nothing; an edit makes the
    // windows anew, children included.
    wxWeakRef<wxWindow> first(live);
    wbProperty* colour = m_panel->GetProperties().FindProperty(wxT("Background colour"));
    // The value is set directly and the handler called by hand with false, which stands for
    // applying a property to a new window. Going through ChangeProperty would count as an edit and
    // rebuild.
    colour->SetValue(wxString(wxT("#FF0000")));
    m_panel->OnPropertyChanged(colour, wxVariant(wxString()), false);
    EXPECT_EQ(m_panel->GetLiveWindow(), first.get());
    // The same property, now as an edit: the old window is destroyed, which the weak reference
    // shows by turning null. The pointer live dangles from here on.
    EXPECT_EQ(m_services.ChangeProperty(m_panel, wxT("Background colour"), wxVariant(wxT("#00FF00"))), 0);
    EXPECT_FALSE(first);
    ASSERT_NE(m_panel->GetLiveWindow(), nullptr);
    ASSERT_NE(button->GetLiveWindow(), nullptr);
    // The button's window was made anew as well, and its parent is the new panel.
    EXPECT_EQ(button->GetLiveWindow()->GetParent(), m_panel->GetLiveWindow());

    // A refusal of the window base reaches the caller and records nothing.
    m_services.m_undoSteps.clear();
    // -1 is refused with 2. The undo list was cleared just before, so its being empty shows that
    // this edit left no step.
    EXPECT_EQ(m_services.ChangeProperty(m_panel, wxT("Stretch factor"), wxVariant(-1L)), 2);
    EXPECT_TRUE(m_services.m_undoSteps.empty());
}

TEST_F(PanelTest, LiveCreationNeedsAParentWindow)
{
    // This element is never put under a dialog, so there is no window to serve as parent. Creation
    // has to report false and leave no live window behind.
    auto* lone = new wbPanelProxy;
    lone->InitialiseElement(nullptr);
    EXPECT_FALSE(lone->CreateLiveWindow(true));
    EXPECT_EQ(lone->GetLiveWindow(), nullptr);
    // The element belongs to no tree that would delete it, so the test does so itself.
    lone->DeleteRecursively(false);
}

TEST_F(PanelTest, CreationCode)
{
    const wxString statement = wxT("\twxPanel* itemPanel3 = new wxPanel( itemDialog1, ID_PANEL, wxDefaultPosition, "
                                   "wxDefaultSize, wxSUNKEN_BORDER|wxTAB_TRAVERSAL );\n");
    const wxString add = wxT("\titemBoxSizer2->Add(itemPanel3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n");
    // The setups build on one another, because the cases share one panel and run in this order. A
    // property changed in one case keeps its value until a later case changes it back, so moving a
    // row can alter the code that other rows expect.
    struct Case
    {
        const char* label;
        std::function<void(wbPanelProxy*)> setup;
        int flags;
        wxString code;
    } cases[] = {
        {"default", [](wbPanelProxy*) {}, 6,
         statement + wxT("\titemPanel3->SetExtraStyle(itemPanel3->GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);\n") + add},
        {"no placement", [](wbPanelProxy*) {}, 2,
         statement + wxT("\titemPanel3->SetExtraStyle(itemPanel3->GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);\n")},
        {"two extra styles",
         [](wbPanelProxy* p) { p->SetPropertyBool(wxT("wxWS_EX_BLOCK_EVENTS"), true); }, 6,
         statement + wxT("\titemPanel3->SetExtraStyle(itemPanel3->GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY|wxWS_EX_BLOCK_EVENTS);\n") + add},
        {"no extra style, a tooltip and hidden",
         [](wbPanelProxy* p) {
             // Both extra styles have to go, since either one alone would still bring out the
             // SetExtraStyle line.
             p->SetPropertyBool(wxT("wxWS_EX_BLOCK_EVENTS"), false);
             p->SetPropertyBool(wxT("wxWS_EX_VALIDATE_RECURSIVELY"), false);
             p->SetPropertyString(wxT("Tooltip text"), wxT("Tip"));
             p->SetPropertyBool(wxT("Hidden"), true);
         },
         6,
         statement +
             wxT("\tif (Dialog::ShowToolTips())\n\t\titemPanel3->SetToolTip(_(\"Tip\"));\n\titemPanel3->Show(false);\n") +
             add},
        {"own class and size",
         [](wbPanelProxy* p) {
             // Undoes the tooltip and the hidden state of the case before. The extra styles stay
             // off, which is why the code expected here has no SetExtraStyle line.
             p->SetPropertyString(wxT("Tooltip text"), wxString());
             p->SetPropertyBool(wxT("Hidden"), false);
             p->SetPropertyString(wxT("Class"), wxT("MyPanel"));
             // With width and height set to 80 and 60, wxDefaultSize gives way to wxSize(80, 60).
             p->SetPropertyLong(wxT("Width"), 80);
             p->SetPropertyLong(wxT("Height"), 60);
         },
         6,
         wxT("\tMyPanel* itemPanel3 = new MyPanel( itemDialog1, ID_PANEL, wxDefaultPosition, wxSize(80, 60), "
             "wxSUNKEN_BORDER|wxTAB_TRAVERSAL );\n") +
             add},
    };
    for (const Case& c : cases)
    {
        // The setup changes the shared panel, so it has to run before the code is generated.
        c.setup(m_panel);
        EXPECT_EQ(m_panel->GenerateCreationCode(c.flags).utf8_string(), c.code.utf8_string()) << c.label;
    }
}

// Compares the offered events by position: the first is the class's own, the common window events
// are in the list, and the update event closes it.
TEST_F(PanelTest, OnlyAPlainPanelOffersDialogInitialisation)
{
    struct Case
    {
        const char* className;
        bool initDialog;
        const char* first;
    } cases[] = {
        {"wbPanelProxy", true, "wxEVT_INIT_DIALOG"},
        {"wbScrolledWindowProxy", false, "wxEVT_SCROLLWIN_TOP"},
        {"wbSashLayoutWindowProxy", false, "wxEVT_SASH_DRAGGED"},
    };
    for (const Case& c : cases)
    {
        auto* element = fwtest::MakeElement<wbProxy>(c.className, m_sizer);
        wxArrayString events = OfferedEvents(element);
        // The list is indexed just below, so an empty one has to stop the test.
        ASSERT_FALSE(events.empty()) << c.className;
        EXPECT_EQ(events[0], wxString(c.first)) << c.className;
        // Compared with the expected answer in both directions: the event has to be offered by the
        // panel and be absent for the other two.
        EXPECT_EQ(events.Index(wxT("wxEVT_INIT_DIALOG")) != wxNOT_FOUND, c.initDialog) << c.className;
        // The panel's own list ends with the update event, after the
        // common window events.
        EXPECT_NE(events.Index(wxT("wxEVT_SIZE")), wxNOT_FOUND) << c.className;
        EXPECT_EQ(events.Last(), wxT("wxEVT_UPDATE_UI")) << c.className;
    }
}

TEST_F(PanelTest, EveryContainerOfTheFamilyIsSavedAndReloaded)
{
    // Each edit moves properties away from the values of a new element. A reload that lost them
    // would come back with the defaults and fail the comparison.
    struct Case
    {
        const char* className;
        std::function<void(wbProxy*)> edit;
    } cases[] = {
        {"wbPanelProxy",
         [](wbProxy* e) {
             e->SetPropertyString(wxT("Class"), wxT("MyPanel"));
             e->SetPropertyBool(wxT("Separate files"), true);
             e->SetPropertyString(wxT("Header filename"), wxT("mypanel.h"));
             // Fit to content is on for a new panel, so false has to be written out to survive.
             e->SetPropertyBool(wxT("Fit to content"), false);
         }},
        {"wbScrolledWindowProxy",
         [](wbProxy* e) {
             e->SetPropertyLong(wxT("PPU X"), 5);
             e->SetPropertyLong(wxT("Units Y"), 40);
         }},
        {"wbHtmlWindowProxy",
         [](wbProxy* e) {
             // The backslash has to come back unchanged: it is turned into a forward slash in
             // generated code, not in the stored property.
             e->SetPropertyString(wxT("URL"), wxT("pages\\start.htm"));
             e->SetPropertyString(wxT("HTML code"), wxT("<b>Hi</b>"));
             e->SetPropertyBool(wxT("wxHW_SCROLLBAR_NEVER"), true);
         }},
        {"wbSashLayoutWindowProxy",
         [](wbProxy* e) {
             e->SetPropertyString(wxT("Alignment"), wxT("wxLAYOUT_LEFT"));
             e->SetPropertyBool(wxT("Sash right"), true);
         }},
    };
    for (const Case& c : cases)
    {
        wbProxy* element = fwtest::MakeElement<wbProxy>(c.className, m_sizer);
        c.edit(element);
        // Sends the element through a document and returns a separate copy, which the test owns.
        wbProxy* copy = ReloadThroughDocument(element);
        ASSERT_NE(copy, nullptr) << c.className;
        // An exact match is asked for, so that a related class with the same properties would not
        // pass.
        EXPECT_TRUE(copy->IsExactlyClass(c.className)) << c.className;
        EXPECT_TRUE(copy->GetProperties().IsEqual(element->GetProperties())) << c.className;
        // The copy is deleted on each pass, while the original stays under the sizer.
        copy->DeleteRecursively(false);
    }
}

// The default sizes are given in pixels and converted when an element is made, so everything that
// affects the conversion has to be in place before the loop.
TEST_F(PanelTest, DefaultSizesAreStoredInDialogUnitsWhereTheDesignUsesThem)
{
    m_services.m_dialogUnits = true;
    m_dialog->SetPropertyBool(wxT("Dialog units"), true);
    // The dialog's live window is needed to measure against, since the conversion depends on its
    // font.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxWindow* measure = m_dialog->GetLiveWindow();
    struct Case
    {
        const char* className;
        int width;
        int height;
    } cases[] = {
        {"wbScrolledWindowProxy", 100, 100},
        {"wbHtmlWindowProxy", 200, 150},
        {"wbSashLayoutWindowProxy", 100, 100},
    };
    for (const Case& c : cases)
    {
        wbProxy* element = fwtest::MakeElement<wbProxy>(c.className, m_sizer);
        // Computed with the same window, so the test holds for whatever font the system uses.
        const wxSize expected = measure->ConvertPixelsToDialog(wxSize(c.width, c.height));
        // Guards the test itself: if the conversion left the numbers as they were, the checks
        // below would pass even for unconverted pixels.
        ASSERT_NE(expected, wxSize(c.width, c.height));
        EXPECT_EQ(element->GetPropertyLong(wxT("Width")), expected.x) << c.className;
        EXPECT_EQ(element->GetPropertyLong(wxT("Height")), expected.y) << c.className;
    }
}

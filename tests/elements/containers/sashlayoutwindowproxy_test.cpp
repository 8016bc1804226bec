// The sash layout window element: its alignment and orientation names, the
// live window's sashes, layout settings and default size (in pixels also
// for designs in dialog units), and its layout statements.
#include <gtest/gtest.h>

#include <wx/laywin.h>

#include "containerfixture.h"
#include "elements/containers/sashlayoutwindowproxy.h"

namespace
{
// Runs each test on a sash layout window element that the base fixture has placed in a dialog, and
// adds access to the live window and to what it answers a layout query.
class SashLayoutWindowTest : public ControlInDialogTest<wbSashLayoutWindowProxy>
{
protected:
    // The second argument is the code variable, which the expected creation code below repeats
    // word for word.
    SashLayoutWindowTest() : ControlInDialogTest(wxT("wbSashLayoutWindowProxy"), wxT("itemSashLayoutWindow3")) {}

    // Looked up anew on every call, so it follows a window that was replaced. The result is null
    // when there is no live window or it has another class.
    wxSashLayoutWindow* Live() { return wxDynamicCast(m_layout->GetLiveWindow(), wxSashLayoutWindow); }
    // What the layout algorithm learns of the window: its orientation,
    // alignment and its default size across the stretched direction.
    static wxQueryLayoutInfoEvent Query(wxSashLayoutWindow* window)
    {
        // Sends the window the same event that wxLayoutAlgorithm sends, and the window's own
        // handler fills in the answer.
        wxQueryLayoutInfoEvent event(window->GetId());
        event.SetEventObject(window);
        // The window takes this length in its stretched direction and its default size in the
        // other. A horizontal window of height 60 answers (1000, 60), so tests read y for
        // horizontal and x for vertical windows. The 1000 is far from the sizes in use, which
        // makes a mix-up visible.
        event.SetRequestedLength(1000);
        window->ProcessWindowEvent(event);
        return event;
    }

    // A reference to the base fixture's pointer and not a copy, so both names stay in step.
    wbSashLayoutWindowProxy*& m_layout = m_control;
};
}  // namespace

TEST(SashLayoutNamesTest, AlignmentAndOrientationValues)
{
    // Every text goes through both functions, so a valid alignment is also an unknown orientation
    // and the other way round. "wxLAYOUT_VERTICAL" read as an alignment gives wxLAYOUT_TOP, and
    // "wxLAYOUT_LEFT" read as an orientation gives wxLAYOUT_HORIZONTAL. The last three rows show
    // that matching is exact: other case, a trailing blank and the empty text fall back to the
    // same two values.
    struct Case
    {
        const char* text;
        int alignment;
        int orientation;
    } cases[] = {
        {"wxLAYOUT_TOP", wxLAYOUT_TOP, wxLAYOUT_HORIZONTAL},
        {"wxLAYOUT_LEFT", wxLAYOUT_LEFT, wxLAYOUT_HORIZONTAL},
        {"wxLAYOUT_RIGHT", wxLAYOUT_RIGHT, wxLAYOUT_HORIZONTAL},
        {"wxLAYOUT_BOTTOM", wxLAYOUT_BOTTOM, wxLAYOUT_HORIZONTAL},
        {"wxLAYOUT_HORIZONTAL", wxLAYOUT_TOP, wxLAYOUT_HORIZONTAL},
        {"wxLAYOUT_VERTICAL", wxLAYOUT_TOP, wxLAYOUT_VERTICAL},
        {"wxlayout_left", wxLAYOUT_TOP, wxLAYOUT_HORIZONTAL},
        {"wxLAYOUT_VERTICAL ", wxLAYOUT_TOP, wxLAYOUT_HORIZONTAL},
        {"", wxLAYOUT_TOP, wxLAYOUT_HORIZONTAL},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(wbSashLayoutWindowProxy::AlignmentFromString(c.text), c.alignment) << c.text;
        EXPECT_EQ(wbSashLayoutWindowProxy::OrientationFromString(c.text), c.orientation) << c.text;
    }
}

TEST_F(SashLayoutWindowTest, NewElement)
{
    EXPECT_EQ(m_layout->GetPropertyString(wxT("Id name")), wxT("ID_SASHLAYOUTWINDOW"));
    EXPECT_EQ(m_layout->GetPropertyString(wxT("Alignment")), wxT("wxLAYOUT_TOP"));
    EXPECT_EQ(m_layout->GetPropertyString(wxT("Orientation")), wxT("wxLAYOUT_HORIZONTAL"));
    EXPECT_EQ(m_layout->GetProperties().FindProperty(wxT("Alignment"))->GetChoices().size(), 4u);
    EXPECT_EQ(m_layout->GetProperties().GetStyleValue(wxT("window-style")),
              long(wxSW_3DBORDER | wxSW_3DSASH | wxNO_BORDER));
    // The element counts as a panel, yet it does not offer these two style properties.
    EXPECT_FALSE(m_layout->HasProperty(wxT("wxTAB_TRAVERSAL")));
    EXPECT_FALSE(m_layout->HasProperty(wxT("wxHSCROLL")));
    EXPECT_TRUE(m_layout->GetPropertyBool(wxT("External implementation")));
    // Registered under the panel, not under the plain sash window.
    EXPECT_TRUE(m_layout->IsKindOfClass(wxT("wbPanelProxy")));
    EXPECT_FALSE(m_layout->IsKindOfClass(wxT("wbSashWindowProxy")));
    // The description writes the underscore of ID_SASHLAYOUTWINDOW twice.
    EXPECT_EQ(m_layout->GetDescription(), wxT("This wxSashLayoutWindow (ID__SASHLAYOUTWINDOW) has width=100, "
                                              "height=100."));
    wxArrayString includes;
    m_dialog->CollectHeaderIncludes(includes);
    // One header is enough, as wx/laywin.h includes wx/sashwin.h itself.
    EXPECT_NE(includes.Index(wxT("wx/laywin.h")), wxNOT_FOUND);
    EXPECT_EQ(includes.Index(wxT("wx/sashwin.h")), wxNOT_FOUND);
    wxArrayString events = OfferedEvents(m_layout);
    EXPECT_EQ(events[0], wxT("wxEVT_SASH_DRAGGED"));
    EXPECT_EQ(m_layout->GetEventClassName(), wxT("wxSashEvent"));
}

TEST_F(SashLayoutWindowTest, LiveWindowTakesSashesLayoutAndDefaultSize)
{
    // Set before the live window exists, so this part covers what creation applies. The edits
    // further down cover changes to a window that is already there.
    m_layout->SetPropertyString(wxT("Alignment"), wxT("wxLAYOUT_BOTTOM"));
    m_layout->SetPropertyBool(wxT("Sash top"), true);
    m_layout->SetPropertyLong(wxT("Height"), 60);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxSashLayoutWindow* window = Live();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetName(), wxT("layoutWindow"));
    EXPECT_EQ(window->GetAlignment(), wxLAYOUT_BOTTOM);
    EXPECT_TRUE(window->GetSashVisible(wxSASH_TOP));
    EXPECT_FALSE(window->GetSashVisible(wxSASH_RIGHT));
    // The orientation is still horizontal, so the default size shows in y.
    EXPECT_EQ(Query(window).GetSize().y, 60);

    // The checks after each edit use the pointer taken above, so they also need the edit to keep
    // the window.
    EXPECT_EQ(m_services.ChangeProperty(m_layout, wxT("Sash right"), wxVariant(true)), 0);
    EXPECT_TRUE(window->GetSashVisible(wxSASH_RIGHT));
    EXPECT_EQ(m_services.ChangeProperty(m_layout, wxT("Sash right"), wxVariant(false)), 0);
    EXPECT_FALSE(window->GetSashVisible(wxSASH_RIGHT));
    EXPECT_EQ(m_services.ChangeProperty(m_layout, wxT("Orientation"), wxVariant(wxT("wxLAYOUT_VERTICAL"))), 0);
    EXPECT_EQ(m_services.ChangeProperty(m_layout, wxT("Alignment"), wxVariant(wxT("wxLAYOUT_LEFT"))), 0);
    // Compared as plain numbers, which pins the enumerator values themselves: vertical is 1 and
    // left is 2.
    EXPECT_EQ(int(window->GetOrientation()), 1);
    EXPECT_EQ(int(window->GetAlignment()), 2);
    // An unknown name is accepted as an edit and takes effect as the fallback, wxLAYOUT_TOP.
    EXPECT_EQ(m_services.ChangeProperty(m_layout, wxT("Alignment"), wxVariant(wxT("nonsense"))), 0);
    EXPECT_EQ(window->GetAlignment(), wxLAYOUT_TOP);
    // A width edit gives the default size its new width at once.
    EXPECT_EQ(m_services.ChangeProperty(m_layout, wxT("Width"), wxVariant(140L)), 0);
    EXPECT_EQ(Live(), window);
    // The window was made vertical above, so the width is now the side that the default size
    // decides and the height is the requested 1000.
    EXPECT_EQ(Query(window).GetSize().x, 140);
    EXPECT_EQ(m_services.ChangeProperty(m_layout, wxT("Alignment"), wxVariant(wxT("wxLAYOUT_TOP"))), 0);
}

TEST_F(SashLayoutWindowTest, DialogUnitDesignsGiveTheLayoutPixels)
{
    // The unit setting is switched on both in the services and on the dialog element before any
    // window is created.
    m_services.m_dialogUnits = true;
    m_dialog->SetPropertyBool(wxT("Dialog units"), true);
    // Vertical, so that the width under test is the side Query reports from the default size.
    m_layout->SetPropertyString(wxT("Orientation"), wxT("wxLAYOUT_VERTICAL"));
    m_layout->SetPropertyLong(wxT("Width"), 40);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxSashLayoutWindow* window = Live();
    ASSERT_NE(window, nullptr);
    const int pixels40 = m_dialog->GetLiveWindow()->ConvertDialogToPixels(wxSize(40, 0)).x;
    // Guards the test's meaning: if 40 dialog units happened to be 40 pixels, a missing conversion
    // would go unnoticed.
    ASSERT_NE(pixels40, 40);
    EXPECT_EQ(Query(window).GetSize().x, pixels40);
    EXPECT_EQ(m_services.ChangeProperty(m_layout, wxT("Width"), wxVariant(80L)), 0);
    EXPECT_EQ(Query(window).GetSize().x, m_dialog->GetLiveWindow()->ConvertDialogToPixels(wxSize(80, 0)).x);
    // The code keeps the dialog-unit form.
    EXPECT_TRUE(m_layout->GenerateCreationCode(6).Contains(
        wxT("\titemSashLayoutWindow3->SetDefaultSize(wxDLG_UNIT(itemDialog1, wxSize(80, 100)));\n")))
        << m_layout->GenerateCreationCode(6);
}

TEST_F(SashLayoutWindowTest, CreationCode)
{
    // Shared by both halves of the test, because none of the later property changes touches a
    // constructor argument.
    const wxString statement = wxT("\twxSashLayoutWindow* itemSashLayoutWindow3 = new wxSashLayoutWindow( itemDialog1, "
                                   "ID_SASHLAYOUTWINDOW, wxDefaultPosition, wxSize(100, 100), "
                                   "wxSW_3DBORDER|wxSW_3DSASH|wxNO_BORDER );\n");
    // Orientation, alignment and default size are written even when they hold the values of a new
    // element.
    wxString layout = wxT("\titemSashLayoutWindow3->SetOrientation(wxLAYOUT_HORIZONTAL);\n"
                          "\titemSashLayoutWindow3->SetAlignment(wxLAYOUT_TOP);\n"
                          "\titemSashLayoutWindow3->SetDefaultSize(wxSize(100, 100));\n");
    const wxString add = wxT("\titemBoxSizer2->Add(itemSashLayoutWindow3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n");
    // With argument 6 the code ends in the sizer's Add line. The second half passes 2 and expects
    // the same kind of code without that line.
    EXPECT_EQ(m_layout->GenerateCreationCode(6).utf8_string(), (statement + layout + add).utf8_string());

    m_layout->SetPropertyBool(wxT("Sash bottom"), true);
    m_layout->SetPropertyBool(wxT("Sash left"), true);
    m_layout->SetPropertyString(wxT("Orientation"), wxT("wxLAYOUT_VERTICAL"));
    m_layout->SetPropertyString(wxT("Alignment"), wxT("wxLAYOUT_LEFT"));
    m_layout->SetPropertyString(wxT("Help text"), wxT("Drag me"));
    // Left comes before bottom although bottom was switched on first, so the order is the
    // element's and not that of the edits. Sashes that are off get no line. The sash lines precede
    // the layout settings, and the help text comes last.
    layout = wxT("\titemSashLayoutWindow3->SetSashVisible(wxSASH_LEFT, true);\n"
                 "\titemSashLayoutWindow3->SetSashVisible(wxSASH_BOTTOM, true);\n"
                 "\titemSashLayoutWindow3->SetOrientation(wxLAYOUT_VERTICAL);\n"
                 "\titemSashLayoutWindow3->SetAlignment(wxLAYOUT_LEFT);\n"
                 "\titemSashLayoutWindow3->SetDefaultSize(wxSize(100, 100));\n"
                 "\titemSashLayoutWindow3->SetHelpText(_(\"Drag me\"));\n");
    EXPECT_EQ(m_layout->GenerateCreationCode(2).utf8_string(), (statement + layout).utf8_string());
    EXPECT_TRUE(m_layout->GenerateCreationCode(5).Contains(wxT("XRCID(\"ID_SASHLAYOUTWINDOW\")")));
}

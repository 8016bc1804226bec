// The scrolled window element: the code it writes for itself and its
// children (scroll rate, fitting lines, the size argument by target
// version), its own class's body, its live window and its scroll events.
#include <gtest/gtest.h>

#include <wx/scrolwin.h>

#include "containerfixture.h"
#include "codegen/elementcode.h"
#include "elements/containers/scrolledwindowproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/window/boxsizerproxy.h"

namespace
{
// Runs each test on a scrolled window element in a dialog, with helpers that fill it with named
// children and count pieces of generated code.
class ScrolledWindowTest : public ControlInDialogTest<wbScrolledWindowProxy>
{
protected:
    ScrolledWindowTest() : ControlInDialogTest(wxT("wbScrolledWindowProxy"), wxT("itemScrolledWindow3")) {}

    // A sizer with buttons inside the scrolled window.
    wbBoxSizerProxy* AddSizerWithButtons(int buttons)
    {
        // The new sizer becomes a child of the scrolled window, and the buttons below become
        // children of the sizer.
        auto* sizer = fwtest::MakeElement<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_scrolled);
        // A sizer takes its number before its buttons do. With the counter at 4, a sizer with
        // three buttons uses 4 to 7, and the next sizer becomes itemBoxSizer8 with itemButton9.
        sizer->SetCodeVariable(wxString::Format(wxT("itemBoxSizer%d"), m_counter++));
        for (int i = 0; i < buttons; ++i)
        {
            auto* button = fwtest::MakeElement<wbButtonProxy>(wxT("wbButtonProxy"), sizer);
            button->SetCodeVariable(wxString::Format(wxT("itemButton%d"), m_counter++));
        }
        return sizer;
    }
    static size_t Count(const wxString& text, const wxString& part)
    {
        size_t found = 0;
        // Moves on by one character after a match, not by the length of the part, so overlapping
        // matches would count as well.
        for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
            ++found;
        return found;
    }

    // Another name for the base fixture's element pointer, not a copy of it.
    wbScrolledWindowProxy*& m_scrolled = m_control;
    // Starts at 4 because the dialog, its sizer and the scrolled window already use the numbers 1
    // to 3 in their variable names.
    int m_counter = 4;
};
}  // namespace

TEST_F(ScrolledWindowTest, CodeWritesTheScrollRateAndTheChildrenWithTheirFitting)
{
    const wxString statement = wxT("\twxScrolledWindow* itemScrolledWindow3 = new wxScrolledWindow( itemDialog1, "
                                   "ID_SCROLLEDWINDOW, wxDefaultPosition, wxSize(100, 100), "
                                   "wxSUNKEN_BORDER|wxHSCROLL|wxVSCROLL );\n");
    // The arguments are pixels per unit for x and y, then the number of units for x and y.
    const wxString scrollbars = wxT("\titemScrolledWindow3->SetScrollbars(1, 1, 0, 0);\n");
    const wxString fit = wxT("\titemScrolledWindow3->FitInside();\n");

    // Without children: the statement, its placement and the scroll rate.
    wxString code = m_scrolled->GenerateCreationCode(6);
    EXPECT_TRUE(code.StartsWith(statement)) << code;
    // The scroll rate comes after the window has been added to its sizer. With children present,
    // their code follows that line.
    EXPECT_TRUE(code.EndsWith(
        wxT("\titemBoxSizer2->Add(itemScrolledWindow3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n") + scrollbars))
        << code;
    // Fitting is switched on here, but without children there is nothing to fit, so no line is
    // written.
    EXPECT_EQ(Count(code, fit), 0u);
    m_scrolled->SetPropertyBool(wxT("Fit to content"), false);
    EXPECT_FALSE(m_scrolled->GenerateCreationCode(6).Contains(wxT("SetMinSize"))) << "no children";
    // Back to the starting value, as the next part needs fitting switched on.
    m_scrolled->SetPropertyBool(wxT("Fit to content"), true);

    // Two sizers: the fitting line follows the first one's tree, once.
    AddSizerWithButtons(3);
    AddSizerWithButtons(1);
    code = m_scrolled->GenerateCreationCode(6);
    EXPECT_EQ(Count(code, fit), 1u) << code;
    // Number 7 is the third and last button of the first sizer, and number 8 is the second sizer.
    // The two positions enclose the place where the fitting line belongs.
    const size_t lastButtonOfFirst = code.find(wxT("itemBoxSizer4->Add(itemButton7"));
    const size_t secondSizer = code.find(wxT("wxBoxSizer* itemBoxSizer8"));
    // These have to stop the test, since npos is the largest possible position and the "less than"
    // check below would pass with a missing second sizer.
    ASSERT_NE(lastButtonOfFirst, wxString::npos) << code;
    ASSERT_NE(secondSizer, wxString::npos) << code;
    EXPECT_GT(code.find(fit), lastButtonOfFirst);
    EXPECT_LT(code.find(fit), secondSizer);
    // The scroll rate is set before the first child is created.
    EXPECT_LT(code.find(scrollbars), code.find(wxT("itemBoxSizer4 = ")));
    // The tree walk does not write the children a second time.
    EXPECT_EQ(Count(GenerateTreeCreationCode(m_scrolled), wxT("new wxButton")), 4u);

    // Not fitting: the size goes to a minimum size after all children.
    m_scrolled->SetPropertyBool(wxT("Fit to content"), false);
    code = m_scrolled->GenerateCreationCode(6);
    EXPECT_EQ(Count(code, fit), 0u);
    // Ends the code after both children, which shows that the line is not tied to the first sizer
    // as the fitting line is.
    EXPECT_TRUE(code.EndsWith(wxT("\titemScrolledWindow3->SetMinSize(wxSize(100, 100));\n"))) << code;

    // No scroll rate at all: no SetScrollbars line.
    for (const wxChar* name : {wxT("PPU X"), wxT("PPU Y")})
        m_scrolled->SetPropertyLong(name, 0);
    // Both rates and both unit counts are now 0. The next two lines show that a single unit count
    // is enough to bring the line back, even with rates of 0.
    EXPECT_FALSE(m_scrolled->GenerateCreationCode(6).Contains(wxT("SetScrollbars")));
    m_scrolled->SetPropertyLong(wxT("Units Y"), 30);
    EXPECT_TRUE(m_scrolled->GenerateCreationCode(6).Contains(wxT("->SetScrollbars(0, 0, 0, 30);\n")));
}

TEST_F(ScrolledWindowTest, SizeArgumentFollowsTheTargetVersion)
{
    m_services.m_hasProject = true;
    // For target 2.6.4 with fitting on, a direction with rate 0 gets no size: rates 0 and 10 give
    // wxSize(-1, 100), and 0 and 0 give wxDefaultSize. With fitting off the full size is written.
    // "<Any>" and the empty text behave like 2.6.4. For 2.8.0 and 3.2.0 the rates play no part:
    // the size is left to the minimum size line when fitting is off and there are children, and is
    // written in full otherwise.
    struct Case
    {
        const char* target;
        bool fit;
        long ppuX;
        long ppuY;
        bool children;
        const char* size;
    } cases[] = {
        {"2.6.4", true, 0, 10, false, "wxSize(-1, 100)"},
        {"2.6.4", true, 10, 0, false, "wxSize(100, -1)"},
        {"2.6.4", true, 0, 0, false, "wxDefaultSize"},
        {"2.6.4", true, 1, 1, false, "wxSize(100, 100)"},
        {"2.6.4", false, 0, 0, true, "wxSize(100, 100)"},
        {"<Any>", true, 0, 0, false, "wxDefaultSize"},
        {"", true, 0, 10, false, "wxSize(-1, 100)"},
        {"2.8.0", false, 1, 1, true, "wxDefaultSize"},
        {"3.2.0", false, 1, 1, false, "wxSize(100, 100)"},
        {"3.2.0", true, 0, 0, true, "wxSize(100, 100)"},
    };
    // Kept from one case to the next, and added or removed only when a case differs from the one
    // before it.
    wbBoxSizerProxy* child = nullptr;
    for (const Case& c : cases)
    {
        m_services.m_target = c.target;
        m_scrolled->SetPropertyBool(wxT("Fit to content"), c.fit);
        m_scrolled->SetPropertyLong(wxT("PPU X"), c.ppuX);
        m_scrolled->SetPropertyLong(wxT("PPU Y"), c.ppuY);
        // A sizer without buttons is enough, since what counts is whether the scrolled window has
        // a child.
        if (c.children && !child)
            child = AddSizerWithButtons(0);
        if (!c.children && child)
        {
            // Takes the sizer out of the tree for good, so the pointer is cleared and a later case
            // with children makes a new one.
            child->DeleteRecursively(false);
            child = nullptr;
        }
        const wxString code = m_scrolled->GenerateCreationCode(2);
        // Position and style are included in the searched text, so it can match only the size
        // argument of the constructor and not a minimum size line.
        EXPECT_TRUE(code.Contains(wxT("wxDefaultPosition, ") + wxString(c.size) + wxT(", wxSUNKEN_BORDER")))
            << c.target << " " << c.fit << " " << c.ppuX << " " << c.ppuY << "\n" << code;
    }
}

TEST_F(ScrolledWindowTest, OwnClassWritesItsContentInItsOwnBody)
{
    AddSizerWithButtons(1);
    m_scrolled->SetPropertyString(wxT("Class"), wxT("MyScrolled"));
    // Naming a class is not enough for the element to have its own. The external implementation
    // switch has to be off as well.
    EXPECT_FALSE(m_scrolled->HasOwnClass()) << "External implementation is set on a new element";
    m_scrolled->SetPropertyBool(wxT("External implementation"), false);
    ASSERT_TRUE(m_scrolled->HasOwnClass());
    m_scrolled->SetPropertyString(wxT("Background colour"), wxT("102030"));
    // With its own class, the element's creation code is the construction, while scroll rate,
    // colour and children move to the body checked below. Written in both places, the children
    // would be created twice.
    const wxString creation = m_scrolled->GenerateCreationCode(6);
    EXPECT_TRUE(creation.Contains(wxT("new MyScrolled(")));
    EXPECT_FALSE(creation.Contains(wxT("SetScrollbars")));
    EXPECT_FALSE(creation.Contains(wxT("itemButton")));
    const wxString body = m_scrolled->GenerateXRCLoadingCode(6);
    // The body declares the usual variable as another name for `this`. The children's code, which
    // names itemScrolledWindow3 as the parent, then works inside the class unchanged.
    EXPECT_TRUE(body.StartsWith(wxT("\tMyScrolled* itemScrolledWindow3 = this;\n\n"))) << body;
    EXPECT_TRUE(body.Contains(wxT("\tthis->SetBackgroundColour(")));
    EXPECT_TRUE(body.Contains(wxT("\tthis->SetScrollbars(1, 1, 0, 0);\n")));
    EXPECT_TRUE(body.Contains(wxT("new wxButton( itemScrolledWindow3,"))) << body;
    // The fitting line has to follow the children, because FitInside measures the sizer's content.
    EXPECT_TRUE(body.EndsWith(wxT("\tthis->FitInside();\n"))) << body;
}

TEST_F(ScrolledWindowTest, LiveWindowScrollsAtTheRateOfItsProperties)
{
    // Four different values, so that a swap of direction or of rate and count would show in the
    // numbers below.
    m_scrolled->SetPropertyLong(wxT("PPU X"), 4);
    m_scrolled->SetPropertyLong(wxT("PPU Y"), 6);
    m_scrolled->SetPropertyLong(wxT("Units X"), 50);
    m_scrolled->SetPropertyLong(wxT("Units Y"), 80);
    // With fitting off, the element's size becomes the window's minimum size, which is checked
    // further down.
    m_scrolled->SetPropertyBool(wxT("Fit to content"), false);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    auto* scrolled = wxDynamicCast(m_scrolled->GetLiveWindow(), wxScrolledWindow);
    ASSERT_NE(scrolled, nullptr);
    EXPECT_EQ(scrolled->GetName(), wxT("wxScrolledWindow"));
    EXPECT_EQ(scrolled->GetParent(), m_dialog->GetLiveWindow());
    int x = 0, y = 0;
    scrolled->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(wxSize(x, y), wxSize(4, 6));
    scrolled->GetVirtualSize(&x, &y);
    // Units times pixels per unit: 50 * 4 = 200 across and 80 * 6 = 480 down.
    EXPECT_EQ(wxSize(x, y), wxSize(200, 480));
    // Not fitting and without a sizer: the size is the least it takes.
    EXPECT_EQ(scrolled->GetMinSize(), wxSize(100, 100));

    // A rate edit applies all four values and goes back to the top.
    scrolled->Scroll(5, 7);
    scrolled->GetViewStart(&x, &y);
    // Has to hold before the edit, or the view start of (0, 0) afterwards would prove nothing.
    ASSERT_EQ(wxPoint(x, y), wxPoint(5, 7));
    EXPECT_EQ(m_services.ChangeProperty(m_scrolled, wxT("Units Y"), wxVariant(90L)), 0);
    EXPECT_EQ(m_scrolled->GetLiveWindow(), scrolled);
    scrolled->GetViewStart(&x, &y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(0, 0));
    scrolled->GetVirtualSize(&x, &y);
    // The new count of 90 units at the unchanged 6 pixels gives 540.
    EXPECT_EQ(y, 540);
    // Merely applying a value leaves the window alone.
    scrolled->Scroll(1, 1);
    wbProperty* ppu = m_scrolled->GetProperties().FindProperty(wxT("PPU X"));
    // Puts the value into the property directly, and the next line reports the change with the
    // former value 4 and false as the last argument. The live rate is still 4 afterwards, although
    // the property says 9.
    ppu->SetValue(9L);
    EXPECT_EQ(m_scrolled->OnPropertyChanged(ppu, wxVariant(4L), false), 0);
    scrolled->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(x, 4);
}

TEST_F(ScrolledWindowTest, ScrollEventsAndDescription)
{
    wbEventHandlerInfos infos;
    m_scrolled->DefineEventHandlers(infos);
    // The rows stand in the order in which the element lists its events, since the loop compares
    // by index. These macros take no id, and the handler names have no %IDNAME% part.
    struct Case
    {
        wxEventType type;
        const char* name;
        const char* macro;
        const char* handler;
    } cases[] = {
        {wxEVT_SCROLLWIN_TOP, "wxEVT_SCROLLWIN_TOP", "EVT_SCROLLWIN_TOP( %FUNCTION% )", "OnScrollTop"},
        {wxEVT_SCROLLWIN_BOTTOM, "wxEVT_SCROLLWIN_BOTTOM", "EVT_SCROLLWIN_BOTTOM( %FUNCTION% )", "OnScrollBottom"},
        {wxEVT_SCROLLWIN_LINEUP, "wxEVT_SCROLLWIN_LINEUP", "EVT_SCROLLWIN_LINEUP( %FUNCTION% )", "OnScrollLineUp"},
        {wxEVT_SCROLLWIN_LINEDOWN, "wxEVT_SCROLLWIN_LINEDOWN", "EVT_SCROLLWIN_LINEDOWN( %FUNCTION% )",
         "OnScrollLineDown"},
        {wxEVT_SCROLLWIN_PAGEUP, "wxEVT_SCROLLWIN_PAGEUP", "EVT_SCROLLWIN_PAGEUP( %FUNCTION% )", "OnScrollPageUp"},
        {wxEVT_SCROLLWIN_PAGEDOWN, "wxEVT_SCROLLWIN_PAGEDOWN", "EVT_SCROLLWIN_PAGEDOWN( %FUNCTION% )",
         "OnScrollPageDown"},
        {wxEVT_SCROLLWIN_THUMBTRACK, "wxEVT_SCROLLWIN_THUMBTRACK", "EVT_SCROLLWIN_THUMBTRACK( %FUNCTION% )",
         "OnScrollThumbtrack"},
        {wxEVT_SCROLLWIN_THUMBRELEASE, "wxEVT_SCROLLWIN_THUMBRELEASE", "EVT_SCROLLWIN_THUMBRELEASE( %FUNCTION% )",
         "OnScrollThumbRelease"},
        {0, "All scroll events", "EVT_SCROLLWIN( %FUNCTION% )", "OnScroll"},
    };
    // The loop reads nine entries, and more have to follow them.
    ASSERT_GT(infos.GetCount(), 10u);
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        const Case& c = cases[i];
        wbEventHandlerInfo* info = infos.Item(i);
        // The last row expects type 0, because that entry stands for a group of events and not for
        // a single one.
        EXPECT_EQ(info->m_eventType, int(c.type)) << c.name;
        EXPECT_EQ(info->m_eventTypeName, wxString(c.name));
        EXPECT_EQ(info->m_tableMacro, wxString(c.macro));
        EXPECT_EQ(info->m_handlerNameTemplate, wxString(c.handler));
        EXPECT_EQ(info->m_eventClass, wxT("wxScrollWinEvent"));
        EXPECT_EQ(info->m_flags, 2) << c.name;
    }
    // Index 8 is the entry for all scroll events, which lists the eight types of the rows before
    // it. An entry for one event leaves this list empty, as the next check shows.
    EXPECT_EQ(infos.Item(8)->m_eventTypeList,
              wxT("wxEVT_SCROLLWIN_TOP|wxEVT_SCROLLWIN_BOTTOM|wxEVT_SCROLLWIN_LINEUP|wxEVT_SCROLLWIN_LINEDOWN|"
                  "wxEVT_SCROLLWIN_PAGEUP|wxEVT_SCROLLWIN_PAGEDOWN|wxEVT_SCROLLWIN_THUMBTRACK|"
                  "wxEVT_SCROLLWIN_THUMBRELEASE"));
    EXPECT_TRUE(infos.Item(0)->m_eventTypeList.empty());
    EXPECT_EQ(m_scrolled->GetDefaultEventMacro(), wxT("EVT_SCROLLWIN"));

    // Shows the values of a new element: a rate of 1 pixel each way and no scroll units. The
    // underscore of the id name is doubled in the text.
    EXPECT_EQ(m_scrolled->GetDescription(),
              wxT("This wxScrolledWindow (ID__SCROLLEDWINDOW) has width=100, height=100. Pixels per unit are (1, 1); "
                  "number of scroll units are (0, 0)."));
}

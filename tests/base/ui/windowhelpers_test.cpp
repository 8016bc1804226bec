/*
 * Checks the window helper functions by building small trees of real wx controls under a test
 * frame, calling a helper and reading the result back from the control. Settings, design elements
 * and modal answers come from fakes, so a test can decide what the helpers are told. Several tests
 * run a sequence on one control, where an expected value is left over from an earlier call, so the
 * order of steps matters. Two tests replace process-wide objects, the help provider and the design
 * element access, and put the previous one back before they end.
 */
#include <gtest/gtest.h>

#include "base/services.h"
#include "base/ui/elementaccess.h"
#include "base/ui/htmlwindow.h"
#include "base/ui/menuaccelerators.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/wrapperpanel.h"
#include "support/fakeservices.h"
#include "support/uisupport.h"

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/cshelp.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/tooltip.h>

namespace
{
// A window that never had a tip has no tool tip object; it reads as an empty string here, so a
// comparison fails cleanly instead of dereferencing null.
wxString ToolTipOf(wxWindow* window)
{
    return window->GetToolTip() ? window->GetToolTip()->GetTip() : wxString();
}

// The design elements of these tests: what the model will answer.
struct FakeElement
{
    bool isWindow;
    wxWindow* live;
    wxString tooltip;
    wxString help;
};

// The pointer is only a handle: nothing here reads it as a wbProxy, and FakeAccess::Of casts it
// back to the type it came from. The element must outlive the call that gets the handle.
const wbProxy* AsProxy(const FakeElement& element)
{
    return reinterpret_cast<const wbProxy*>(&element);
}

// Answers from the FakeElement behind the handle, so it may only be given pointers made by
// AsProxy. A null handle would be dereferenced in Of, which means ApplyElementToolTip has to turn
// null away before it asks.
class FakeAccess : public wbDesignElementAccess
{
public:
    static const FakeElement& Of(const wbProxy* element)
    {
        return *reinterpret_cast<const FakeElement*>(element);
    }
    bool IsWindowElement(const wbProxy* element) const override { return Of(element).isWindow; }
    wxWindow* GetLiveWindow(const wbProxy* element) const override { return Of(element).live; }
    wxString GetPropertyString(const wbProxy* element, const wxString& name) const override
    {
        // The property names are matched exactly; a helper that asked for another spelling would
        // get an empty string and the tip cases below would fail.
        if (name == "Tooltip text")
            return Of(element).tooltip;
        if (name == "Help text")
            return Of(element).help;
        return wxString();
    }
};
}  // namespace

TEST(WindowHelpers, ControlsGetHelpTextsAndToolTipsAsTheSettingSays)
{
    // Help texts are stored by the global provider, not in the window, so without one GetHelpText
    // would come back empty. Set hands the previous provider to the caller, who keeps it for the
    // end of the test.
    wxHelpProvider* previous = wxHelpProvider::Set(new wxSimpleHelpProvider);
    fwtest::TestFrame f;
    wxPanel* panel = new wxPanel(f.frame);
    wxButton* button = new wxButton(panel, wxID_OK, "OK");

    fwtest::FakeLibraryServices services;
    EXPECT_TRUE(GetUseToolTips());   // absent: on

    SetControlHelp(panel, wxID_OK, "Closes the dialog.", "Close");
    EXPECT_EQ(button->GetHelpText(), "Closes the dialog.");
    EXPECT_EQ(ToolTipOf(button), "Close");

    // An empty tip falls back to the help text, so the button shows "Accepts the changes." in both
    // places.
    SetControlHelp(panel, wxID_OK, "Accepts the changes.", "");
    EXPECT_EQ(ToolTipOf(button), "Accepts the changes.");

    // Switching the setting off stops new tips but removes none: the help text is still replaced,
    // while the tip stays the one from the call before.
    services.m_bools["General/UseToolTips"] = false;
    EXPECT_FALSE(GetUseToolTips());
    SetControlHelp(panel, wxID_OK, "Only help now.", "Ignored tip");
    EXPECT_EQ(button->GetHelpText(), "Only help now.");
    EXPECT_EQ(ToolTipOf(button), "Accepts the changes.");

    SetControlHelp(panel, 12345, "Nobody", "Nobody");   // no such child
    // Set returns the simple provider installed at the start, so this one line restores the old
    // provider and frees the test's own.
    delete wxHelpProvider::Set(previous);
}

TEST(WindowHelpers, ElementToolTipsReachTheLiveControl)
{
    fwtest::TestFrame f;
    wxButton* live = new wxButton(f.frame, wxID_ANY, "Live");
    // This tip is the marker for "nothing was changed". It must survive the call without access
    // and the first three cases.
    live->SetToolTip("Kept");

    // Without registered access nothing happens.
    FakeElement withTip{true, live, "From tooltip", "From help"};
    ApplyElementToolTip(AsProxy(withTip));
    EXPECT_EQ(ToolTipOf(live), "Kept");

    FakeAccess access;
    // The access object is a local, so the previous registration is put back at the end; otherwise
    // a dangling pointer would stay registered after the test.
    wbDesignElementAccess* previous = wbSetDesignElementAccess(&access);
    struct Case
    {
        FakeElement element;
        const char* expected;
    };
    // The cases share one button and run in order. Those expecting "Kept" have to come before the
    // first that sets a tip. After that the help text is used when the tooltip is empty, and the
    // tooltip wins when both are given.
    const Case cases[] = {
        {{false, live, "Sizer tip", ""}, "Kept"},   // not a window element
        {{true, nullptr, "No window", ""}, "Kept"},
        {{true, live, "", ""}, "Kept"},             // both empty: unchanged
        {{true, live, "", "From help"}, "From help"},
        {{true, live, "From tooltip", "From help"}, "From tooltip"},
    };
    for (const Case& c : cases)
    {
        ApplyElementToolTip(AsProxy(c.element));
        EXPECT_EQ(ToolTipOf(live), c.expected);
    }
    // No element at all is accepted and must return without asking the registered access.
    ApplyElementToolTip(nullptr);
    wbSetDesignElementAccess(previous);
}

TEST(WindowHelpers, WindowTreeLookUps)
{
    fwtest::TestFrame f;
    wxPanel* panel = new wxPanel(f.frame);
    wxNotebook* notebook = new wxNotebook(panel, wxID_ANY);
    wxPanel* page = new wxPanel(notebook);
    notebook->AddPage(page, "Page");
    wxButton* button = new wxButton(page, wxID_ANY, "Deep");

    EXPECT_EQ(AsBookCtrl(notebook), notebook);
    // A window that is not a book control gives null, as does a null window, so callers can test
    // the result instead of the class.
    EXPECT_EQ(AsBookCtrl(panel), nullptr);
    EXPECT_EQ(AsBookCtrl(nullptr), nullptr);
    EXPECT_EQ(FindTopLevelParent(button), f.frame);
    // The search starts at the window itself, so a frame is its own top level parent.
    EXPECT_EQ(FindTopLevelParent(f.frame), f.frame);

    // The notebook's theme colour is taken only where the toolkit has one.
    const wxColour before = button->GetBackgroundColour();
    // The button is a grandchild of the notebook, with the page in between, so the helper has to
    // climb the parents to find it. The old colour is read before the call because it is the
    // expected result when the theme colour is invalid.
    SetThemedNotebookBackground(button);
    const wxColour theme = notebook->GetThemeBackgroundColour();
    EXPECT_EQ(button->GetBackgroundColour(), theme.IsOk() ? theme : before);

    wxAuiNotebook* aui = new wxAuiNotebook(panel);
    wxPanel* a = new wxPanel(aui);
    wxPanel* b = new wxPanel(aui);
    aui->AddPage(a, "A");
    aui->AddPage(b, "B");
    // Pages are found by window pointer and counted from 0. A window that exists but is no page of
    // this notebook gives -1.
    EXPECT_EQ(FindAuiNotebookPage(aui, b), 1);
    EXPECT_EQ(FindAuiNotebookPage(aui, button), -1);
}

TEST(WindowHelpers, DisplayAndDialogUnits)
{
    const int height = wxDisplay(0u).GetGeometry().height;
    // The limit is inclusive: on a display 1080 pixels high, 1080 counts as small and 1079 does
    // not.
    EXPECT_TRUE(IsSmallDisplay(height));
    EXPECT_FALSE(IsSmallDisplay(height - 1));

    fwtest::TestFrame f;
    const int cw = f.frame->GetCharWidth(), ch = f.frame->GetCharHeight();
    // A coordinate of -1 means unset and passes through unscaled. The other is rounded to the
    // nearest unit: with a character height of 13, 100 * 8 / 13 is 61.5 and gives 62.
    EXPECT_EQ(PixelsToDialogUnits(f.frame, wxSize(-1, 100)),
              wxSize(-1, int(100 * 8.0 / ch + 0.5)));
    // One character is 4 units wide and 8 high, so 10 by 3 characters give 40 by 24 whatever the
    // font.
    EXPECT_EQ(PixelsToDialogUnits(f.frame, wxSize(cw * 10, ch * 3)), wxSize(40, 24));
    EXPECT_EQ(PixelsToDialogUnits(f.frame, wxSize(-1, -1)), wxSize(-1, -1));

    EXPECT_EQ(GetControlBorderStyle(), GetThemedBorderStyle());
    EXPECT_EQ(AdjustMenuLabel("&File"), "&File");
}

TEST(WindowHelpers, SystemColoursByName)
{
    struct Case
    {
        const char* name;
        wxSystemColour colour;
    };
    // Some names are aliases: DESKTOP is looked up as BACKGROUND, 3DFACE as BTNFACE, and both
    // HILIGHT spellings as BTNHIGHLIGHT.
    const Case cases[] = {
        {"wxSYS_COLOUR_SCROLLBAR", wxSYS_COLOUR_SCROLLBAR},
        {"wxSYS_COLOUR_DESKTOP", wxSYS_COLOUR_BACKGROUND},
        {"wxSYS_COLOUR_WINDOW", wxSYS_COLOUR_WINDOW},
        {"wxSYS_COLOUR_WINDOWTEXT", wxSYS_COLOUR_WINDOWTEXT},
        {"wxSYS_COLOUR_3DFACE", wxSYS_COLOUR_BTNFACE},
        {"wxSYS_COLOUR_3DHILIGHT", wxSYS_COLOUR_BTNHIGHLIGHT},
        {"wxSYS_COLOUR_BTNHILIGHT", wxSYS_COLOUR_BTNHIGHLIGHT},
        {"wxSYS_COLOUR_INFOBK", wxSYS_COLOUR_INFOBK},
        {"wxSYS_COLOUR_MENUBAR", wxSYS_COLOUR_MENUBAR},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SystemColourFromName(c.name), wxSystemSettings::GetColour(c.colour)) << c.name;
        EXPECT_TRUE(IsSystemColourName(c.name)) << c.name;
    }
    // Names must match exactly, so wrong case, a trailing blank or a missing prefix is refused.
    // The lookup reports this with an invalid colour, and the name check has to agree with it.
    for (const char* bad : {"", "wxsys_colour_window", "wxSYS_COLOUR_WINDOW ", "WINDOW"})
    {
        EXPECT_FALSE(SystemColourFromName(bad).IsOk()) << bad;
        EXPECT_FALSE(IsSystemColourName(bad)) << bad;
    }
}

TEST(WindowHelpers, HtmlBodyTagLoadsInTheDescriptionPane)
{
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    // Two upper-case hex digits per channel with leading zeros, so (255, 128, 0) becomes FF8000.
    // Alpha is left out.
    auto hex = [](const wxColour& c) {
        return wxString::Format("%02X%02X%02X", c.Red(), c.Green(), c.Blue());
    };
    const wxString bg = hex(background), fg = hex(text);
    const wxString tag = HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT);
    // The text colour is also used for the three link colours, so links look like the surrounding
    // text.
    EXPECT_EQ(tag, "<BODY BGCOLOR=\"#" + bg + "\" TEXT=\"#" + fg + "\" VLINK=\"#" + fg +
                       "\" ALINK=\"#" + fg + "\" LINK=\"#" + fg + "\">");

    fwtest::TestFrame f;
    wbHtmlWindow* pane = new wbHtmlWindow(f.frame, wxID_ANY);
    EXPECT_EQ(pane->GetName(), "htmlWindow");
    // Without a style the pane takes the themed border; a border the caller asks for, as in the
    // next window, has to be kept. The mask hides the other style bits.
    EXPECT_EQ(pane->GetWindowStyleFlag() & wxBORDER_MASK, GetThemedBorderStyle());
    wbHtmlWindow* framed = new wbHtmlWindow(f.frame, wxID_ANY, wxDefaultPosition,
                                            wxDefaultSize, wxBORDER_NONE);
    EXPECT_EQ(framed->GetWindowStyleFlag() & wxBORDER_MASK, long(wxBORDER_NONE));

    f.frame->Show();
    // The tag supplies the opening body element that the closing one here belongs to. If it were
    // malformed, the plain text or the background colour read back below would differ.
    EXPECT_TRUE(pane->SetPage("<html>" + tag + "<b>Button</b>: a push button.</body></html>"));
    EXPECT_EQ(pane->ToText(), "Button: a push button.");
    EXPECT_EQ(hex(pane->GetBackgroundColour()), bg);
}

TEST(WindowHelpers, ColourChoiceAnsweredWithoutAUser)
{
    const wxColour initial(10, 20, 30);
    {
        // The answerer sits in a block of its own, so it is gone before the accepting one is
        // created. Cancelling yields an invalid colour, which callers must check for, and the
        // count shows that one dialog was really opened.
        fwtest::ModalDialogAnswerer cancel([](wxDialog*) { return wxID_CANCEL; });
        EXPECT_FALSE(ChooseColour(nullptr, initial, "Pick").IsOk());
        EXPECT_EQ(cancel.Count(), 1);
    }
    {
        // Accepted at once, the dialog hands back the colour it was given.
        wxString title;
        bool full = false;
        fwtest::ModalDialogAnswerer accept([&](wxDialog* dialog) {
            title = dialog->GetTitle();
            // The cast gives null for another kind of dialog; full then stays false and the check
            // below fails.
            if (wxColourDialog* colours = wxDynamicCast(dialog, wxColourDialog))
                full = colours->GetColourData().GetChooseFull();
            return wxID_OK;
        });
        EXPECT_EQ(ChooseColour(nullptr, initial, "Pick a colour"), initial);
        EXPECT_EQ(title, "Pick a colour");
        EXPECT_TRUE(full);
        // Without a valid initial colour the dialog starts at its own.
        EXPECT_TRUE(ChooseColour(nullptr, wxColour(), "").IsOk());
    }
}

TEST(WindowHelpers, ListControlSelectionAndColumns)
{
    fwtest::TestFrame f;
    wxListCtrl* list = new wxListCtrl(f.frame, wxID_ANY, wxDefaultPosition, wxSize(300, 200),
                                      wxLC_REPORT);
    list->AppendColumn("Name", wxLIST_FORMAT_LEFT, 100);
    list->AppendColumn("Value", wxLIST_FORMAT_LEFT, 50);
    for (int i = 0; i < 4; ++i)
        list->InsertItem(i, wxString::Format("item %d", i));

    EXPECT_EQ(ListCtrlGetFirstSelected(list), -1);
    // With false as the last argument the item is added to the selection. Selecting 2 and then 1
    // leaves both selected, and the first is 1 because the lowest index counts, not the latest
    // call.
    ListCtrlSelectItem(list, 2, false);
    ListCtrlSelectItem(list, 1, false);
    EXPECT_EQ(ListCtrlGetFirstSelected(list), 1);
    EXPECT_EQ(list->GetSelectedItemCount(), 2);
    // With true the other items are deselected first, which leaves item 3 alone.
    ListCtrlSelectItem(list, 3, true);
    EXPECT_EQ(ListCtrlGetFirstSelected(list), 3);
    EXPECT_EQ(list->GetSelectedItemCount(), 1);

    struct Case
    {
        int x;
        int column;
    };
    // With widths 100 and 50 a column's right edge still belongs to it: 100 is in column 0, 101
    // and 150 are in column 1. Past the last column, as at 151, the answer falls back to 0.
    for (const Case& c : {Case{0, 0}, Case{100, 0}, Case{101, 1}, Case{150, 1}, Case{151, 0}})
        EXPECT_EQ(ListCtrlColumnAtX(list, 2, c.x), c.column) << c.x;
    // The second argument is the number of columns considered. With one, 120 lies past the end and
    // gives 0, though the second column is there.
    EXPECT_EQ(ListCtrlColumnAtX(list, 1, 120), 0);
}

TEST(WindowHelpers, SplitterShowsOneOrBothWindows)
{
    fwtest::TestFrame f;
    wxSplitterWindow* splitter = new wxSplitterWindow(f.frame);
    wxPanel* left = new wxPanel(splitter);
    wxPanel* right = new wxPanel(splitter);
    f.frame->Show();

    int sash = 120;
    SetSplitterWindows(splitter, true, left, right, true, true, sash);
    EXPECT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);

    // With one window left, the splitter keeps it as its first window, so right is found through
    // GetWindow1. The other one is hidden, not destroyed, and can be shown again later.
    SetSplitterWindows(splitter, true, left, right, false, true, sash);
    EXPECT_FALSE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow1(), right);
    EXPECT_FALSE(left->IsShown());
    EXPECT_TRUE(right->IsShown());
    // Showing a single window must not disturb the caller's sash position, which is passed again
    // for the later split.
    EXPECT_EQ(sash, 120);

    // Goes from right alone to left alone without a split in between, so the helper must exchange
    // the windows as well as split and unsplit.
    SetSplitterWindows(splitter, true, left, right, true, false, sash);
    EXPECT_FALSE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow1(), left);
    EXPECT_TRUE(left->IsShown());
    EXPECT_FALSE(right->IsShown());

    // The second argument chooses the direction: true puts the windows side by side, false one
    // above the other. The hidden right window has to be shown again as part of the split.
    SetSplitterWindows(splitter, false, left, right, true, true, sash);
    EXPECT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_HORIZONTAL);
    EXPECT_TRUE(right->IsShown());
}

TEST(WindowHelpers, WrapperPanelKeepsItsChildFilling)
{
    fwtest::TestFrame f;
    ixWrapperPanel* wrapper = new ixWrapperPanel(f.frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
    EXPECT_EQ(wrapper->GetName(), "panel");
    wxButton* child = new wxButton(wrapper, wxID_ANY, "Child");
    wrapper->SetChild(child);
    wrapper->SetSize(250, 120);
    // The event is sent by hand so that the wrapper's handler has run before the checks, whether
    // or not the toolkit has delivered a size event of its own by then.
    wxSizeEvent size(wrapper->GetSize(), wrapper->GetId());
    size.SetEventObject(wrapper);
    wrapper->GetEventHandler()->ProcessEvent(size);
    EXPECT_EQ(child->GetPosition(), wxPoint(0, 0));
    // The child fills the client area, not the outer size, which could be larger if the wrapper
    // had a border.
    EXPECT_EQ(child->GetSize(), wrapper->GetClientSize());
}

TEST(WindowHelpers, FontFromNumericFieldsKeepsTheWeightNumber)
{
    // The fields are point size, family, style, weight, underline flag and face name. The family
    // and weight are codes: 74 selects the swiss family and 92 bold.
    const wxFont bold = FontFromNumericFields("12,74,90,92,1,Sans");
    EXPECT_TRUE(bold.IsOk());
    EXPECT_EQ(bold.GetPointSize(), 12);
    EXPECT_EQ(bold.GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_EQ(bold.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(bold.GetUnderlined());
    EXPECT_EQ(bold.GetFaceName(), "Sans");

    // A numeric weight stands as it is (semi-bold stays semi-bold).
    EXPECT_EQ(FontFromNumericFields("10,74,90,600,0,").GetNumericWeight(), 600);
    // The code 91 is translated to the light weight and not used as a number, unlike the 600
    // above.
    EXPECT_EQ(FontFromNumericFields("10,74,90,91,0,").GetWeight(), wxFONTWEIGHT_LIGHT);

    // Numbers no font can have fall back instead of upsetting the toolkit.
    const wxFont odd = FontFromNumericFields("0,3,7,5000,0,");
    EXPECT_TRUE(odd.IsOk());
    EXPECT_EQ(odd.GetPointSize(), 12);
    EXPECT_EQ(odd.GetWeight(), wxFONTWEIGHT_NORMAL);

    // Missing fields keep their defaults.
    const wxFont sized = FontFromNumericFields("9,,");
    EXPECT_EQ(sized.GetPointSize(), 9);
    EXPECT_EQ(sized.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_FALSE(sized.GetUnderlined());
}

// Spin controls, spin buttons, sliders, gauges and scroll bars: their
// properties, the live controls and the edits that keep or remake them, the
// size rule of controls with an orientation, creation code, descriptions,
// events and the refused values.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/gauge.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/weakref.h>
#include <wx/xml/xml.h>

#include "controlfixture.h"
#include "elements/controls/gaugeproxy.h"
#include "elements/controls/scrollbarproxy.h"
#include "elements/controls/sliderproxy.h"
#include "elements/controls/spinbuttonproxy.h"
#include "elements/controls/spinctrlproxy.h"
#include "elements/containers/panelproxy.h"
#include "model/eventhandlers.h"
#include "support/testsupport.h"

namespace
{
// One dialog with a sizer and five number controls serves all tests here. The slider is the
// control the base fixture makes; SetUp adds the other four to the same sizer. The numbers in the
// variable names run from 3 to 7, after itemDialog1 and itemBoxSizer2, and the expected creation
// code spells these names out.
class NumberControlsTest : public ControlInDialogTest<wbSliderProxy>
{
protected:
    NumberControlsTest() : ControlInDialogTest(wxT("wbSliderProxy"), wxT("itemSlider3")) {}

    void SetUp() override
    {
        // Has to come first: the base fixture supplies the m_sizer that the four new controls are
        // put into.
        ControlInDialogTest::SetUp();
        m_spin = Make<wbSpinCtrlProxy>(wxT("wbSpinCtrlProxy"), m_sizer, wxT("itemSpinCtrl4"));
        m_button = Make<wbSpinButtonProxy>(wxT("wbSpinButtonProxy"), m_sizer, wxT("itemSpinButton5"));
        m_gauge = Make<wbGaugeProxy>(wxT("wbGaugeProxy"), m_sizer, wxT("itemGauge6"));
        m_bar = Make<wbScrollBarProxy>(wxT("wbScrollBarProxy"), m_sizer, wxT("itemScrollBar7"));
    }

    // Gives the five controls as plain proxies, for the checks that hold for all of them alike. A
    // control added to the fixture has to be added here too, or those loops pass it by.
    std::vector<wbProxy*> All() const { return {m_slider, m_spin, m_button, m_gauge, m_bar}; }

    template <class W>
    static W* Live(wbProxy* element)
    {
        // The result is null when the element has no live window, and also when the window is of
        // another class than W.
        return wxDynamicCast(element->GetLiveWindow(), W);
    }

    // A second name for the base fixture's pointer, not a copy, so it shows the slider as soon as
    // the base has set m_control.
    wbSliderProxy*& m_slider = m_control;
    wbSpinCtrlProxy* m_spin = nullptr;
    wbSpinButtonProxy* m_button = nullptr;
    wbGaugeProxy* m_gauge = nullptr;
    wbScrollBarProxy* m_bar = nullptr;
};
}  // namespace

TEST_F(NumberControlsTest, PropertiesInTheirOrderWithDefaults)
{
    // The rows are picked entries, not the whole list: the gauge's rows leave out Width, which a
    // later test finds on it. The fifth column groups styles that exclude one another, so of the
    // two in slider-orientation one is on. In ticks-orientation all three start off. wxSL_LABELS
    // is a value of two bits, 0x2000 and 0x4000.
    ExpectPropertiesInOrder(m_slider->GetProperties(),
                            {{"Id name", "ID_SLIDER", "", "", "", 0, ""},
                             {"Base class", "wxSlider", "Class", "", "", 0, ""},
                             {"Minimum value", "0", "", "", "", 0, ""},
                             {"Maximum value", "100", "", "", "", 0, ""},
                             {"Initial value", "0", "", "", "", 0, ""},
                             {"Tooltip text", "", "", "", "", 0, ""},
                             {"Font", "", "", "", "", 0, ""},
                             {"Data variable", "", "Data Transfer", "", "", 0, ""},
                             {"wxSL_HORIZONTAL", "1", kStyles, kWindowStyle, "slider-orientation", 0x4, ""},
                             {"wxSL_VERTICAL", "0", kStyles, kWindowStyle, "slider-orientation", 0x8, ""},
                             {"wxSL_AUTOTICKS", "0", kStyles, kWindowStyle, "", 0x10, ""},
                             {"wxSL_LABELS", "0", kStyles, kWindowStyle, "", 0x6000, ""},
                             {"wxSL_LEFT", "0", kStyles, kWindowStyle, "ticks-orientation", 0x40, ""},
                             {"wxSL_RIGHT", "0", kStyles, kWindowStyle, "ticks-orientation", 0x100, ""},
                             {"wxSL_TOP", "0", kStyles, kWindowStyle, "ticks-orientation", 0x80, ""},
                             {"wxSL_SELRANGE", "0", kStyles, kWindowStyle, "", 0x800, ""},
                             {"wxSL_INVERSE", "0", kStyles, kWindowStyle, "", 0x1000, ""},
                             {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""},
                             {"wxWANTS_CHARS", "0", kStyles, kWindowStyle, "", wxWANTS_CHARS, ""},
                             {"Width", "-1", "Size", "", "", 0, ""},
                             {"Custom arguments", "", "", "", "", 0, ""}});
    ExpectPropertiesInOrder(m_spin->GetProperties(),
                            {{"Id name", "ID_SPINCTRL", "", "", "", 0, ""},
                             {"Minimum value", "0", "", "", "", 0, ""},
                             {"Maximum value", "100", "", "", "", 0, ""},
                             {"Initial value", "0", "", "", "", 0, ""},
                             {"wxSP_ARROW_KEYS", "1", kStyles, kWindowStyle, "", 0x4000, ""},
                             {"wxSP_WRAP", "0", kStyles, kWindowStyle, "", 0x8000, ""},
                             {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""},
                             {"Custom arguments", "", "", "", "", 0, ""}});
    ExpectPropertiesInOrder(m_button->GetProperties(),
                            {{"Id name", "ID_SPINBUTTON", "", "", "", 0, ""},
                             {"Minimum value", "0", "", "", "", 0, ""},
                             {"Maximum value", "100", "", "", "", 0, ""},
                             {"Initial value", "0", "", "", "", 0, ""},
                             {"wxSP_HORIZONTAL", "0", kStyles, kWindowStyle, "window-orientation", 0x4, ""},
                             {"wxSP_VERTICAL", "1", kStyles, kWindowStyle, "window-orientation", 0x8, ""},
                             {"wxSP_ARROW_KEYS", "0", kStyles, kWindowStyle, "", 0x4000, ""},
                             {"wxSP_WRAP", "0", kStyles, kWindowStyle, "", 0x8000, ""}});
    // The gauge's upper end is called Range, and unlike the other four controls it starts at 1.
    ExpectPropertiesInOrder(m_gauge->GetProperties(),
                            {{"Id name", "ID_GAUGE", "", "", "", 0, ""},
                             {"Initial value", "1", "", "", "", 0, ""},
                             {"Range", "100", "", "", "", 0, ""},
                             {"wxGA_HORIZONTAL", "1", kStyles, kWindowStyle, "slider-orientation", 0x4, ""},
                             {"wxGA_VERTICAL", "0", kStyles, kWindowStyle, "slider-orientation", 0x8, ""},
                             {"wxGA_SMOOTH", "0", kStyles, kWindowStyle, "", 0x20, ""},
                             {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""}});
    ExpectPropertiesInOrder(m_bar->GetProperties(),
                            {{"Id name", "ID_SCROLLBAR", "", "", "", 0, ""},
                             {"Initial value", "0", "", "", "", 0, ""},
                             {"Range", "100", "", "", "", 0, ""},
                             {"Thumb size", "1", "", "", "", 0, ""},
                             {"Page size", "1", "", "", "", 0, ""},
                             {"wxSB_HORIZONTAL", "1", kStyles, kWindowStyle, "slider-orientation", 0x4, ""},
                             {"wxSB_VERTICAL", "0", kStyles, kWindowStyle, "slider-orientation", 0x8, ""},
                             {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""}});
    // None of the five may carry any of these, whichever control the name seems to belong to.
    // FindProperty answers null for a name that is not in the list.
    for (wbProxy* element : All())
        for (const char* absent : {"wxSL_BOTTOM", "wxGA_PROGRESSBAR", "Label", "Strings"})
            EXPECT_EQ(element->GetProperties().FindProperty(absent), nullptr) << absent;
}

TEST_F(NumberControlsTest, ThePaletteMakesEachKind)
{
    struct Case
    {
        PaletteKindRow kind;
        const char* header;   // added to the window element's headers
    } cases[] = {
        {{1308, "wbSpinCtrlProxy", "wxSpinCtrl", "spinctrl", "EVT_SPINCTRL", "wxSpinEvent"}, "wx/spinctrl.h"},
        {{1307, "wbSpinButtonProxy", "wxSpinButton", "spinctrl", "EVT_SPIN", "wxSpinEvent"}, "wx/spinbutt.h"},
        {{1321, "wbSliderProxy", "wxSlider", "slider", "EVT_SLIDER", "wxCommandEvent"}, ""},
        {{1320, "wbGaugeProxy", "wxGauge", "gauge", "", "wxCommandEvent"}, ""},
        {{1331, "wbScrollBarProxy", "wxScrollBar", "scrollbar", "EVT_SCROLL", "wxCommandEvent"}, "wx/scrolbar.h"},
    };
    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    for (const Case& c : cases)
    {
        wbWindowProxy* element = ExpectPaletteMakes(catalogue, c.kind);
        ASSERT_NE(element, nullptr);
        // The kind's header after the window element's, once even when
        // the list holds it already.
        wxArrayString base, includes;
        // The qualified call runs the base class's version even if the element overrides it, which
        // gives the list without the kind's own header to compare with.
        element->wbWindowProxy::GetHeaderIncludes(base);
        element->GetHeaderIncludes(includes);
        // An empty header means that nothing is added, so the slider must return a list as long as
        // the base's.
        const size_t added = *c.header ? 1 : 0;
        ASSERT_EQ(includes.size(), base.size() + added) << c.kind.id;
        if (added)
        {
            EXPECT_EQ(includes.back(), wxString(c.header));
            element->GetHeaderIncludes(includes);
            EXPECT_EQ(std::count(includes.begin(), includes.end(), wxString(c.header)), 1) << c.kind.id;
        }
        element->DeleteRecursively(false);
    }
}

TEST_F(NumberControlsTest, NewControlsShowTheirValues)
{
    // Set before any window exists, so the test sees how a control is made from stored values and
    // not how an edit reaches it. The value 5 lies below the range 10 to 20.
    m_spin->SetPropertyLong(wxT("Minimum value"), 10);
    m_spin->SetPropertyLong(wxT("Maximum value"), 20);
    m_spin->SetPropertyLong(wxT("Initial value"), 5);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    auto* slider = Live<wxSlider>(m_slider);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetName(), wxT("slider"));
    EXPECT_EQ(slider->GetMax(), 100);
    EXPECT_TRUE(slider->HasFlag(wxSL_HORIZONTAL));
    // Below its range the spin control starts on its minimum.
    auto* spin = Live<wxSpinCtrl>(m_spin);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetName(), wxT("wxSpinCtrl"));
    EXPECT_EQ(spin->GetValue(), 10);
    EXPECT_EQ(spin->GetMin(), 10);
    EXPECT_EQ(spin->GetMax(), 20);
    auto* button = Live<wxSpinButton>(m_button);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->HasFlag(wxSP_VERTICAL));
    EXPECT_EQ(button->GetMax(), 100);
    auto* gauge = Live<wxGauge>(m_gauge);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->GetName(), wxT("gauge"));
    EXPECT_EQ(gauge->GetRange(), 100);
    EXPECT_EQ(gauge->GetValue(), 1);
    auto* bar = Live<wxScrollBar>(m_bar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetName(), wxT("scrollBar"));
    EXPECT_EQ(bar->GetRange(), 100);
    EXPECT_EQ(bar->GetThumbSize(), 1);
    // GetItem answers null for a window the sizer does not manage, so this shows that all five
    // were added to the live sizer and not just created on the dialog.
    for (wbProxy* element : All())
        EXPECT_NE(m_sizer->GetLiveSizer()->GetItem(element->GetLiveWindow()), nullptr);
}

TEST_F(NumberControlsTest, RangeAndValueEditsKeepTheSameControl)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // Rows build on one another, since the windows are made once and the properties are not put
    // back. The spin control runs 0..20 at 0, then a minimum of 10 lifts its value to 10, then 15
    // is set within 10..20.
    struct Case
    {
        wbProxy* element;
        const char* name;
        long value;
        // For the gauge, 80 is stored but shown as 50 while the range is 50; when the range grows
        // to 100 the stored 80 appears. So the clamping must not write back to the property.
        const char* shown;   // what the live control reports afterwards
    } cases[] = {
        {m_spin, "Maximum value", 20, "0..20 at 0"},
        {m_spin, "Minimum value", 10, "10..20 at 10"},
        {m_spin, "Initial value", 15, "10..20 at 15"},
        {m_button, "Maximum value", 5, "0..5 at 0"},
        {m_button, "Initial value", 3, "0..5 at 3"},
        {m_slider, "Minimum value", 5, "5..100 at 5"},
        {m_slider, "Maximum value", 50, "5..50 at 5"},
        {m_slider, "Initial value", 20, "5..50 at 20"},
        {m_gauge, "Range", 50, "0..50 at 1"},
        {m_gauge, "Initial value", 7, "0..50 at 7"},
        {m_gauge, "Initial value", 80, "0..50 at 50"},   // kept in the range
        {m_gauge, "Range", 100, "0..100 at 80"},
        {m_gauge, "Initial value", -4, "0..100 at 0"},
        {m_bar, "Range", 40, "0..40 at 0 thumb 1 page 1"},
        {m_bar, "Thumb size", 5, "0..40 at 0 thumb 5 page 1"},
        {m_bar, "Initial value", 3, "0..40 at 3 thumb 5 page 1"},
        // The page size sets all four, the stored three with it.
        {m_bar, "Page size", 5, "0..40 at 3 thumb 5 page 5"},
    };
    // Turns the live control into one line of text so a single comparison covers range and value.
    // Gauge and scroll bar have no minimum in the toolkit, hence the fixed 0. Null or any other
    // window gives a question mark, which fails the comparison without a crash.
    auto shown = [](wxWindow* window) -> wxString {
        if (auto* spin = wxDynamicCast(window, wxSpinCtrl))
            return wxString::Format("%d..%d at %d", spin->GetMin(), spin->GetMax(), spin->GetValue());
        if (auto* button = wxDynamicCast(window, wxSpinButton))
            return wxString::Format("%d..%d at %d", button->GetMin(), button->GetMax(), button->GetValue());
        if (auto* slider = wxDynamicCast(window, wxSlider))
            return wxString::Format("%d..%d at %d", slider->GetMin(), slider->GetMax(), slider->GetValue());
        if (auto* gauge = wxDynamicCast(window, wxGauge))
            return wxString::Format("0..%d at %d", gauge->GetRange(), gauge->GetValue());
        if (auto* bar = wxDynamicCast(window, wxScrollBar))
            return wxString::Format("0..%d at %d thumb %d page %d", bar->GetRange(), bar->GetThumbPosition(),
                                    bar->GetThumbSize(), bar->GetPageSize());
        return wxT("?");
    };
    for (const Case& c : cases)
    {
        // The weak reference turns null when its window is destroyed, so a control made anew fails
        // the test below even if it were given the same address.
        wxWeakRef<wxWindow> before(c.element->GetLiveWindow());
        ASSERT_TRUE(before);
        EXPECT_EQ(m_services.ChangeProperty(c.element, c.name, wxVariant(c.value)), 0) << c.name;
        ASSERT_EQ(c.element->GetLiveWindow(), before.get()) << c.name << " keeps the control";
        EXPECT_EQ(shown(before), wxString(c.shown)) << c.name << " " << c.value;
    }
}

TEST_F(NumberControlsTest, AnExclusiveStyleClearsItsPartnerAndMakesANewControl)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // Each row names the style to turn on, the partner that must go off and the flag to find on
    // the new control. Rows follow one another on the same elements: wxSL_LEFT has no partner as
    // no tick side is on yet, and wxSL_RIGHT then has wxSL_LEFT to clear.
    ExpectExclusiveStylesRemakeTheControl({
        {m_button, "wxSP_HORIZONTAL", "wxSP_VERTICAL", wxSP_HORIZONTAL},
        {m_slider, "wxSL_VERTICAL", "wxSL_HORIZONTAL", wxSL_VERTICAL},
        {m_slider, "wxSL_LEFT", "", wxSL_LEFT},
        {m_slider, "wxSL_RIGHT", "wxSL_LEFT", wxSL_RIGHT},
        {m_gauge, "wxGA_VERTICAL", "wxGA_HORIZONTAL", wxGA_VERTICAL},
        {m_bar, "wxSB_VERTICAL", "wxSB_HORIZONTAL", wxSB_VERTICAL},
    });
    // The description is read after the rows above, so it speaks of a vertical slider although the
    // default is horizontal. In this text ID_SLIDER appears with its underscore doubled.
    EXPECT_EQ(m_slider->GetDescription(),
              wxT("This vertical wxSlider (ID__SLIDER) has default width, default height. The range is 0 to 100, "
                  "and the initial value is 0."));
    EXPECT_TRUE(m_button->GetDescription().StartsWith(wxT("This horizontal wxSpinButton")));
}

TEST_F(NumberControlsTest, AnInvertedRangeIsRefusedAndAStoredOneUsedInOrder)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // The casts give the list one element type; three different pointer types would leave it
    // nothing to deduce. Gauge and scroll bar are not here as they have a range instead of two
    // bounds.
    for (wbProxy* element : {static_cast<wbProxy*>(m_spin), static_cast<wbProxy*>(m_button),
                             static_cast<wbProxy*>(m_slider)})
    {
        // Starting from 0 to 100, 101 and -1 are the nearest values that cross the other bound.
        struct Case
        {
            const char* name;
            long value;
        } cases[] = {{"Minimum value", 101}, {"Maximum value", -1}};
        for (const Case& c : cases)
        {
            // Made anew for every case, so that Asked() holds the message of this one change.
            fwtest::ScriptedAnswerer answers({}, wxOK);
            m_services.m_undoSteps.clear();
            EXPECT_EQ(m_services.ChangeProperty(element, c.name, wxVariant(c.value)), 2) << c.name;
            EXPECT_TRUE(m_services.m_undoSteps.empty());
            // Both bounds are read after either change, so the refusal must leave the edited one
            // alone and must not shift the other to fit.
            EXPECT_EQ(element->GetPropertyLong(wxT("Minimum value")), 0);
            EXPECT_EQ(element->GetPropertyLong(wxT("Maximum value")), 100);
            ASSERT_EQ(answers.Asked().size(), 1u) << c.name;
            EXPECT_EQ(answers.Asked()[0].message, wxT("The minimum value cannot be greater than the maximum value."));
        }
        // Equal is a range of one value.
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("Minimum value"), wxVariant(100L)), 0);
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("Minimum value"), wxVariant(0L)), 0);
    }

    // A project may hold the pair the wrong way round: the control, the
    // code and the resource get it in order.
    m_dialog->DestroyLiveWindows();
    for (wbProxy* element : {static_cast<wbProxy*>(m_spin), static_cast<wbProxy*>(m_button),
                             static_cast<wbProxy*>(m_slider)})
    {
        // SetPropertyLong stores the value directly, without the check that ChangeProperty has
        // just been seen to make, and so can bring about the pair 20 and 10. The value 15 lies
        // between them in either order and must come through unchanged.
        element->SetPropertyLong(wxT("Minimum value"), 20);
        element->SetPropertyLong(wxT("Maximum value"), 10);
        element->SetPropertyLong(wxT("Initial value"), 15);
    }
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    EXPECT_EQ(Live<wxSpinCtrl>(m_spin)->GetMin(), 10);
    EXPECT_EQ(Live<wxSpinCtrl>(m_spin)->GetMax(), 20);
    EXPECT_EQ(Live<wxSpinCtrl>(m_spin)->GetValue(), 15);
    EXPECT_EQ(Live<wxSpinButton>(m_button)->GetMin(), 10);
    EXPECT_EQ(Live<wxSpinButton>(m_button)->GetValue(), 15);
    EXPECT_EQ(Live<wxSlider>(m_slider)->GetMin(), 10);
    EXPECT_EQ(Live<wxSlider>(m_slider)->GetMax(), 20);
    EXPECT_EQ(Live<wxSlider>(m_slider)->GetValue(), 15);
    // The constructors take the numbers in different orders: minimum, maximum, value for the spin
    // control, but value, minimum, maximum for the slider. The spin button gets its range by a
    // call after it is made.
    EXPECT_TRUE(m_spin->GenerateCreationCode(2).Contains(wxT("wxSP_ARROW_KEYS, 10, 20, 15 );")));
    EXPECT_TRUE(m_button->GenerateCreationCode(2).Contains(wxT("->SetRange(10, 20);\n")));
    EXPECT_TRUE(m_slider->GenerateCreationCode(2).Contains(wxT("ID_SLIDER, 15, 10, 20, ")));
}

TEST_F(NumberControlsTest, AGaugeRefusesANegativeRangeAndKeepsItsValueWithinIt)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    {
        fwtest::ScriptedAnswerer answers({}, wxOK);
        m_services.m_undoSteps.clear();
        // A negative range is refused outright, with one message, while a value outside the range
        // is accepted and merely shown clamped.
        EXPECT_EQ(m_services.ChangeProperty(m_gauge, wxT("Range"), wxVariant(-5L)), 2);
        EXPECT_TRUE(m_services.m_undoSteps.empty());
        EXPECT_EQ(m_gauge->GetPropertyLong(wxT("Range")), 100);
        EXPECT_EQ(answers.Asked().size(), 1u);
    }
    struct Case
    {
        long range;
        long value;
        // The value held within 0 and the range: 80 in 50 gives 50, -3 gives 0, and a range of 0
        // leaves room for 0 alone.
        long shown;
    } cases[] = {{50, 7, 7}, {50, 80, 50}, {50, -3, 0}, {0, 1, 0}};
    for (const Case& c : cases)
    {
        // The windows go before the properties change, so each row tests a gauge made from the
        // stored pair and not one that was edited.
        m_dialog->DestroyLiveWindows();
        m_gauge->SetPropertyLong(wxT("Range"), c.range);
        m_gauge->SetPropertyLong(wxT("Initial value"), c.value);
        ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
        EXPECT_EQ(Live<wxGauge>(m_gauge)->GetValue(), c.shown) << c.value;
        // The code must write the clamped value as well. For range 50 and value 80 it says
        // SetValue(50), so the program starts as the surface shows it.
        EXPECT_TRUE(m_gauge->GenerateCreationCode(2).Contains(wxString::Format("->SetValue(%ld);\n", c.shown)))
            << c.value;
    }
}

TEST_F(NumberControlsTest, AnOrientedControlInASizerGetsAMinimumSizeAndOnAPanelIsResized)
{
    // The panel sits in the sizer, but the second slider sits straight on the panel with no sizer
    // around it. The two sliders thus take the two paths a size edit can follow.
    auto* panel = Make<wbWindowProxy>(wxT("wbPanelProxy"), m_sizer, wxT("itemPanel8"));
    auto* loose = Make<wbSliderProxy>(wxT("wbSliderProxy"), panel, wxT("itemSlider9"));
    ASSERT_NE(loose, nullptr);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxWindow* inSizer = m_slider->GetLiveWindow();
    wxWindow* onPanel = loose->GetLiveWindow();
    ASSERT_NE(inSizer, nullptr);
    ASSERT_NE(onPanel, nullptr);

    EXPECT_EQ(m_services.ChangeProperty(m_slider, wxT("Width"), wxVariant(150L)), 0);
    // A sizer sets its windows' sizes at each layout, so a width given to the window itself would
    // be lost; it goes into the item's minimum size, 150 here.
    EXPECT_EQ(m_sizer->GetLiveSizer()->GetItem(inSizer)->GetMinSize().x, 150);
    EXPECT_EQ(m_services.ChangeProperty(loose, wxT("Width"), wxVariant(160L)), 0);
    EXPECT_EQ(onPanel->GetSize().x, 160);
    // Back to the defaults, a horizontal slider keeps its height and takes
    // its best width.
    const int height = onPanel->GetSize().y;
    // The height was noted before this edit, so the check compares two measured sizes and needs no
    // fixed number that would depend on the platform's theme.
    EXPECT_EQ(m_services.ChangeProperty(loose, wxT("Height"), wxVariant(-1L)), 0);
    EXPECT_EQ(onPanel->GetSize().y, height);
    EXPECT_EQ(m_services.ChangeProperty(loose, wxT("Width"), wxVariant(-1L)), 0);
    EXPECT_EQ(onPanel->GetSize().x, onPanel->GetBestSize().x);

    // Without a live control nothing is resized: stored only.
    m_dialog->DestroyLiveWindows();
    wbProperty* width = m_gauge->GetProperties().FindProperty(wxT("Width"));
    EXPECT_EQ(m_gauge->OnSizePropertyChanged(width, wxVariant(-1L), true), 1);
}

TEST_F(NumberControlsTest, CreationCode)
{
    m_services.m_hasProject = true;
    // target is the toolkit version the code is generated for, flags choose its form. With 2 the
    // text ends at the control; with 5 the identifier goes through XRCID and the line that adds
    // the control to the sizer follows.
    struct Case
    {
        wbProxy* element;
        const char* target;
        int flags;
        const char* code;
    } cases[] = {
        {m_spin, "2.8.12", 2,
         "\twxSpinCtrl* itemSpinCtrl4 = new wxSpinCtrl( itemDialog1, ID_SPINCTRL, wxT(\"0\"), wxDefaultPosition, "
         "wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0 );\n"},
        {m_spin, "2.9.3", 2,
         "\twxSpinCtrl* itemSpinCtrl4 = new wxSpinCtrl( itemDialog1, ID_SPINCTRL, wxEmptyString, "
         "wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0 );\n"},
        {m_spin, "<Any>", 5,
         "\twxSpinCtrl* itemSpinCtrl4 = new wxSpinCtrl( itemDialog1, XRCID(\"ID_SPINCTRL\"), wxT(\"0\"), "
         "wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0 );\n"
         "\titemBoxSizer2->Add(itemSpinCtrl4, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        {m_button, "3.2.0", 2,
         "\twxSpinButton* itemSpinButton5 = new wxSpinButton( itemDialog1, ID_SPINBUTTON, wxDefaultPosition, "
         "wxDefaultSize, wxSP_VERTICAL );\n\titemSpinButton5->SetRange(0, 100);\n\titemSpinButton5->SetValue(0);\n"},
        {m_slider, "3.2.0", 2,
         "\twxSlider* itemSlider3 = new wxSlider( itemDialog1, ID_SLIDER, 0, 0, 100, wxDefaultPosition, "
         "wxDefaultSize, wxSL_HORIZONTAL );\n"},
        {m_gauge, "3.2.0", 2,
         "\twxGauge* itemGauge6 = new wxGauge( itemDialog1, ID_GAUGE, 100, wxDefaultPosition, wxDefaultSize, "
         "wxGA_HORIZONTAL );\n\titemGauge6->SetValue(1);\n"},
        {m_bar, "3.2.0", 2,
         "\twxScrollBar* itemScrollBar7 = new wxScrollBar( itemDialog1, ID_SCROLLBAR, wxDefaultPosition, "
         "wxDefaultSize, wxSB_HORIZONTAL );\n\titemScrollBar7->SetScrollbar(0, 1, 100, 1);\n"},
    };
    for (const Case& c : cases)
    {
        // The spin control's rows show why the version is set for each case: for 2.9.3 the text
        // argument is wxEmptyString, while 2.8.12 and the row for any version get the value as
        // text.
        m_services.m_target = c.target;
        EXPECT_EQ(c.element->GenerateCreationCode(c.flags), wxString(c.code)) << c.target;
    }
    m_services.m_target = wxEmptyString;
    // The spin button's value as stored, the spin control's in its range.
    for (wbProxy* element : {static_cast<wbProxy*>(m_spin), static_cast<wbProxy*>(m_button)})
    {
        // With 10 to 20 and an initial 5, the spin control's code has 10 both as text and as
        // number, while the spin button's code hands 5 to SetValue unchanged.
        element->SetPropertyLong(wxT("Minimum value"), 10);
        element->SetPropertyLong(wxT("Maximum value"), 20);
        element->SetPropertyLong(wxT("Initial value"), 5);
    }
    EXPECT_TRUE(m_spin->GenerateCreationCode(2).Contains(wxT("wxT(\"10\"), wxDefaultPosition, wxDefaultSize, "
                                                              "wxSP_ARROW_KEYS, 10, 20, 10 );")));
    EXPECT_TRUE(m_button->GenerateCreationCode(2).Contains(wxT("->SetValue(5);\n")));
    // A slider's empty step is 0, as the loader reads it; an empty mark
    // frequency makes no marks (every 0 steps they would never end).
    for (const auto& step : {std::make_pair("tickfreq ", ""),
                             std::make_pair("tickfreq 5", "\tslider->SetTickFreq(5);\n"),
                             std::make_pair("pagesize ", "\tslider->SetPageSize(0);\n"),
                             std::make_pair("linesize ", "\tslider->SetLineSize(0);\n")})
    {
        // Name and content are split at the space: tickfreq 5 becomes a tickfreq tag with the text
        // 5, and pagesize with nothing after the space becomes a tag without a child.
        const wxString given = wxString::FromUTF8(step.first);
        wxXmlNode tag(wxXML_ELEMENT_NODE, given.BeforeFirst(wxT(' ')));
        if (!given.AfterFirst(wxT(' ')).empty())
            tag.AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxEmptyString, given.AfterFirst(wxT(' '))));
        EXPECT_EQ(m_slider->GenerateKeptXRCTagCode(&tag, wxT("slider")), wxString::FromUTF8(step.second)) << step.first;
    }
    // Above its range the spin control starts on its maximum, as the
    // toolkit's control holds such a value.
    m_spin->SetPropertyLong(wxT("Initial value"), 25);
    // The range is still the 10 to 20 set in the loop above, so 25 comes out as 20 in the text and
    // in the last argument.
    EXPECT_TRUE(m_spin->GenerateCreationCode(2).Contains(wxT("wxT(\"20\"), wxDefaultPosition, wxDefaultSize, "
                                                              "wxSP_ARROW_KEYS, 10, 20, 20 );")));
}

TEST_F(NumberControlsTest, Descriptions)
{
    // One size is set on the gauge and the other on the scroll bar, so both wordings, a number and
    // default, are seen for width and for height.
    m_gauge->SetPropertyLong(wxT("Width"), 80);
    m_bar->SetPropertyLong(wxT("Height"), 12);
    // Each of these styles adds one sentence, about ticks and about values; the exclusive style
    // test has the slider's text without them.
    m_slider->SetPropertyBool(wxT("wxSL_AUTOTICKS"), true);
    m_slider->SetPropertyBool(wxT("wxSL_LABELS"), true);
    // The spin control is called horizontal though its property rows above list no orientation
    // style, and the texts of gauge and scroll bar stop at the range without an initial value.
    struct Case
    {
        wbProxy* element;
        const char* text;
    } cases[] = {
        {m_spin, "This horizontal wxSpinCtrl (ID__SPINCTRL) has default width, default height. The range is 0 to "
                 "100, and the initial value is 0."},
        {m_button, "This vertical wxSpinButton (ID__SPINBUTTON) has default width, default height. The range is 0 "
                   "to 100, and the default is 0."},
        {m_slider, "This horizontal wxSlider (ID__SLIDER) has default width, default height. The range is 0 to 100, "
                   "and the initial value is 0. Ticks will be drawn. Values will be drawn."},
        {m_gauge, "This horizontal wxGauge (ID__GAUGE) has width=80, default height. The range is 0 to 100."},
        {m_bar, "This horizontal wxScrollBar (ID__SCROLLBAR) has default width, height=12. The range is 0 to 100."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.element->GetDescription(), wxString(c.text));
}

TEST_F(NumberControlsTest, Events)
{
    // macros lists the element's own handlers in table order. The three fields after it describe
    // the first handler in the table, which for the gauge, having none of its own, is the update
    // event.
    struct Case
    {
        wbProxy* element;
        std::vector<const char*> macros;   // the element's own, before the update event
        int firstType;
        const char* firstName;
        const char* firstClass;
    } cases[] = {
        {m_spin,
         {"EVT_SPINCTRL( %ID%, %FUNCTION% )", "EVT_SPIN_UP( %ID%, %FUNCTION% )", "EVT_SPIN_DOWN( %ID%, %FUNCTION% )",
          "EVT_TEXT( %ID%, %FUNCTION% )"},
         wxEVT_SPINCTRL, "wxEVT_COMMAND_SPINCTRL_UPDATED", "wxSpinEvent"},
        // Stored under the spin control's name; the button sends its own.
        {m_button,
         {"EVT_SPIN( %ID%, %FUNCTION% )", "EVT_SPIN_UP( %ID%, %FUNCTION% )", "EVT_SPIN_DOWN( %ID%, %FUNCTION% )"},
         wxEVT_SPIN, "wxEVT_COMMAND_SPINCTRL_UPDATED", "wxSpinEvent"},
        {m_slider,
         {"EVT_SLIDER( %ID%, %FUNCTION% )", "EVT_COMMAND_SCROLL( %ID%, %FUNCTION% )",
          "EVT_COMMAND_SCROLL_TOP( %ID%, %FUNCTION% )", "EVT_COMMAND_SCROLL_BOTTOM( %ID%, %FUNCTION% )",
          "EVT_COMMAND_SCROLL_LINEUP( %ID%, %FUNCTION% )", "EVT_COMMAND_SCROLL_LINEDOWN( %ID%, %FUNCTION% )",
          "EVT_COMMAND_SCROLL_PAGEUP( %ID%, %FUNCTION% )", "EVT_COMMAND_SCROLL_PAGEDOWN( %ID%, %FUNCTION% )",
          "EVT_COMMAND_SCROLL_THUMBTRACK( %ID%, %FUNCTION% )", "EVT_COMMAND_SCROLL_THUMBRELEASE( %ID%, %FUNCTION% )",
          "EVT_COMMAND_SCROLL_CHANGED( %ID%, %FUNCTION% )"},
         wxEVT_SLIDER, "wxEVT_COMMAND_SLIDER_UPDATED", "wxCommandEvent"},
        {m_gauge, {}, wxEVT_UPDATE_UI, "wxEVT_UPDATE_UI", "wxUpdateUIEvent"},
    };
    for (const Case& c : cases)
    {
        wbEventHandlerInfos infos;
        c.element->DefineEventHandlers(infos);
        // More entries than own macros are needed, because the entry right after them is read
        // below: index 4 for the spin control, 0 for the gauge.
        ASSERT_GT(infos.GetCount(), c.macros.size());
        for (size_t i = 0; i < c.macros.size(); ++i)
            EXPECT_EQ(infos.Item(i)->m_tableMacro, wxString(c.macros[i])) << i;
        EXPECT_EQ(infos.Item(c.macros.size())->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
        EXPECT_EQ(infos.Item(0)->m_eventType, c.firstType) << c.firstName;
        EXPECT_EQ(infos.Item(0)->m_eventTypeName, wxString(c.firstName));
        EXPECT_EQ(infos.Item(0)->m_eventClass, wxString(c.firstClass));
    }
    // The scroll bar has the slider's table but for its own first two.
    wbEventHandlerInfos slider, bar;
    m_slider->DefineEventHandlers(slider);
    m_bar->DefineEventHandlers(bar);
    ASSERT_EQ(slider.GetCount(), bar.GetCount());
    EXPECT_EQ(bar.Item(0)->m_tableMacro, wxT("EVT_SCROLLBAR( %ID%, %FUNCTION% )"));
    EXPECT_EQ(bar.Item(0)->m_eventType, wxEVT_SCROLLBAR);
    EXPECT_EQ(bar.Item(1)->m_description, wxT("This handler is called when the user scrolls the scrollbar."));
    // The second entry stands for scrolling in general and has 0 as its type, not the number of
    // one event.
    EXPECT_EQ(bar.Item(1)->m_eventType, 0);
    // Starts at 2, past the scroll bar's own pair, so the first macro compared is the slider's
    // EVT_COMMAND_SCROLL_TOP.
    for (size_t i = 2; i < slider.GetCount(); ++i)
        EXPECT_EQ(bar.Item(i)->m_tableMacro, slider.Item(i)->m_tableMacro) << i;
}

TEST_F(NumberControlsTest, RefusedValuesRecordNoUndoStep)
{
    // The refusals are tried with live controls in place, so the path an edit takes on the surface
    // is the one tested.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    for (wbProxy* element : All())
        ExpectRefusalsRecordNoUndoStep(element);
}

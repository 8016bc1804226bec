// Tree and list controls: their properties and style tables, the live
// controls and the styles that remake them, the view mode a list cannot do
// without, creation code, descriptions, events and the refused values.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/listctrl.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "controlfixture.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/listctrlproxy.h"
#include "elements/controls/treectrlproxy.h"
#include "model/eventhandlers.h"
#include "support/testsupport.h"

namespace
{
// Puts a list control beside the tree that the shared fixture makes, both in the same dialog and
// sizer, so that one set of live windows covers the two kinds.
class ItemViewControlsTest : public ControlInDialogTest<wbTreeCtrlProxy>
{
protected:
    ItemViewControlsTest() : ControlInDialogTest(wxT("wbTreeCtrlProxy"), wxT("itemTreeCtrl3")) {}

    // The base set-up has to run first, as it provides the sizer that the list is put into. If the
    // assertion fails, Google Test skips the test body, so the tests can use m_list without
    // checking it.
    void SetUp() override
    {
        ControlInDialogTest::SetUp();
        m_list = Make<wbListCtrlProxy>(wxT("wbListCtrlProxy"), m_sizer, wxT("itemListCtrl4"));
        ASSERT_NE(m_list, nullptr);
    }

    std::vector<wbProxy*> Both() const { return {m_tree, m_list}; }

    // Every flag of the element's "window-style" group off.
    static void ClearStyles(wbProxy* element)
    {
        // Sets the properties directly instead of going through ChangeProperty, which would refuse
        // to clear a list's last view mode. A list is therefore left without any mode, and the
        // caller has to set one or want that state.
        wbProperties& properties = element->GetProperties();
        for (size_t i = 0; i < properties.GetCount(); ++i)
            if (properties.GetNth(i)->GetStyleGroup() == wxT("window-style"))
                properties.GetNth(i)->SetValue(false);
    }

    // Another name for the base's m_control, not a copy. It is bound at construction, before SetUp
    // has made the element, and so shows whatever the base stores there later.
    wbTreeCtrlProxy*& m_tree = m_control;
    // Null until SetUp has made the element.
    wbListCtrlProxy* m_list = nullptr;
};
}  // namespace

TEST_F(ItemViewControlsTest, PropertiesInTheirOrderWithDefaults)
{
    // Row order is checked along with the values. wxTR_NO_BUTTONS and wxTR_SINGLE have the value
    // 0, so on a live tree they can be recognised just by the absence of their partners' bits. The
    // blank at the end of "wxTR_HAS_BUTTONS " belongs to the name.
    ExpectPropertiesInOrder(
        m_tree->GetProperties(),
        {{"Id name", "ID_TREECTRL", "", "", "", 0, ""},
         {"Base class", "wxTreeCtrl", "Class", "", "", 0, ""},
         {"Tooltip text", "", "", "", "", 0, ""},
         {"Font", "", "", "", "", 0, ""},
         {"Data variable", "", "Data Transfer", "", "", 0, ""},
         {"wxTR_EDIT_LABELS", "0", kStyles, kWindowStyle, "", 0x200, ""},
         {"wxTR_NO_BUTTONS", "0", kStyles, kWindowStyle, "has-buttons", 0, ""},
         {"wxTR_HAS_BUTTONS ", "0", kStyles, kWindowStyle, "has-buttons", 0x1, ""},
         {"wxTR_TWIST_BUTTONS", "0", kStyles, kWindowStyle, "", 0x10, ""},
         {"wxTR_NO_LINES", "0", kStyles, kWindowStyle, "", 0x4, ""},
         {"wxTR_FULL_ROW_HIGHLIGHT", "0", kStyles, kWindowStyle, "", 0x2000, ""},
         {"wxTR_LINES_AT_ROOT", "0", kStyles, kWindowStyle, "", 0x8, ""},
         {"wxTR_HIDE_ROOT", "0", kStyles, kWindowStyle, "", 0x800, ""},
         {"wxTR_ROW_LINES", "0", kStyles, kWindowStyle, "", 0x400, ""},
         {"wxTR_HAS_VARIABLE_ROW_HEIGHT", "0", kStyles, kWindowStyle, "", 0x80, ""},
         {"wxTR_SINGLE", "1", kStyles, kWindowStyle, "multiple-selection", 0, ""},
         {"wxTR_MULTIPLE", "0", kStyles, kWindowStyle, "multiple-selection", 0x20, ""},
         // The 3.2 toolkit has no such style: no bit on the surface.
         {"wxTR_EXTENDED", "0", kStyles, kWindowStyle, "multiple-selection", 0, ""},
         {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""},
         {"wxWANTS_CHARS", "0", kStyles, kWindowStyle, "", wxWANTS_CHARS, ""},
         {"Width", "100", "Size", "", "", 0, ""},
         {"Height", "100", "Size", "", "", 0, ""},
         {"Custom arguments", "", "", "", "", 0, ""},
         {"Event sources", "", "", "", "", 0, ""}});
    // Report view is the one flag that starts on. The view-mode group needs a member set, while
    // the alignment and sort groups start with none.
    ExpectPropertiesInOrder(
        m_list->GetProperties(),
        {{"Id name", "ID_LISTCTRL", "", "", "", 0, ""},
         {"Base class", "wxListCtrl", "Class", "", "", 0, ""},
         {"Tooltip text", "", "", "", "", 0, ""},
         {"Data variable", "", "Data Transfer", "", "", 0, ""},
         {"wxLC_LIST ", "0", kStyles, kWindowStyle, "view-mode", 0x10, ""},
         {"wxLC_REPORT", "1", kStyles, kWindowStyle, "view-mode", 0x20, ""},
         {"wxLC_ICON", "0", kStyles, kWindowStyle, "view-mode", 0x4, ""},
         {"wxLC_SMALL_ICON", "0", kStyles, kWindowStyle, "view-mode", 0x8, ""},
         {"wxLC_VIRTUAL", "0", kStyles, kWindowStyle, "", 0x200, ""},
         {"wxLC_ALIGN_TOP", "0", kStyles, kWindowStyle, "view-alignment", 0x40, ""},
         {"wxLC_ALIGN_LEFT", "0", kStyles, kWindowStyle, "view-alignment", 0x80, ""},
         {"wxLC_AUTOARRANGE", "0", kStyles, kWindowStyle, "", 0x100, ""},
         {"wxLC_USER_TEXT", "0", kStyles, kWindowStyle, "", 0x200, ""},
         {"wxLC_EDIT_LABELS", "0", kStyles, kWindowStyle, "", 0x400, ""},
         {"wxLC_NO_HEADER", "0", kStyles, kWindowStyle, "", 0x800, ""},
         {"wxLC_NO_SORT_HEADER", "0", kStyles, kWindowStyle, "", 0x1000, ""},
         {"wxLC_SINGLE_SEL", "0", kStyles, kWindowStyle, "", 0x2000, ""},
         {"wxLC_SORT_ASCENDING", "0", kStyles, kWindowStyle, "sort-mode", 0x4000, ""},
         {"wxLC_SORT_DESCENDING", "0", kStyles, kWindowStyle, "sort-mode", 0x8000, ""},
         {"wxLC_HRULES", "0", kStyles, kWindowStyle, "", 0x2, ""},
         {"wxLC_VRULES", "0", kStyles, kWindowStyle, "", 0x1, ""},
         {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""},
         {"Width", "100", "Size", "", "", 0, ""},
         {"Height", "100", "Size", "", "", 0, ""},
         {"Custom arguments", "", "", "", "", 0, ""},
         {"Event sources", "", "", "", "", 0, ""}});
    wbProperty* extended = m_tree->GetProperties().FindProperty(wxT("wxTR_EXTENDED"));
    // The last version that still has the style, itself included: the style test below expects the
    // name for target 3.0.5 and no longer for 3.2.0.
    EXPECT_EQ(extended->GetMaxVersion(), wxT("3.0.5"));
    // Lookups compare the whole name, so the spelling without the blank finds nothing.
    EXPECT_EQ(m_tree->GetProperties().FindProperty(wxT("wxTR_HAS_BUTTONS")), nullptr) << "the name keeps its blank";
    EXPECT_EQ(m_list->GetProperties().FindProperty(wxT("wxLC_LIST")), nullptr) << "the name keeps its blank";
    EXPECT_TRUE(m_tree->GetProperties()
                    .FindProperty(wxT("wxTR_HAS_BUTTONS "))
                    ->GetHelpText()
                    .StartsWith(wxT("Use this style to show + and - buttons")));

    // A design in dialog units stores the starting size converted.
    m_services.m_dialogUnits = true;
    // The conversion takes place while the element is made, so the switch to dialog units has to
    // come before this call. The fixture's own elements were made earlier and keep their 100.
    wbProxy* converted = Make<wbListCtrlProxy>(wxT("wbListCtrlProxy"), m_sizer);
    ASSERT_NE(converted, nullptr);
    // Dialog units depend on the dialog's font, so the expected size is asked of the dialog
    // instead of being written as a number.
    EXPECT_EQ(converted->GetPropertyLong(wxT("Width")), m_dialog->ConvertDialogUnitsX(100, false));
    EXPECT_EQ(converted->GetPropertyLong(wxT("Height")), m_dialog->ConvertDialogUnitsY(100, false));
    // Guards the two checks above: if 100 units happened to be 100 pixels, they would pass without
    // any conversion.
    EXPECT_NE(converted->GetPropertyLong(wxT("Width")), 100);
}

TEST_F(ItemViewControlsTest, ThePaletteMakesEachKind)
{
    struct Case
    {
        PaletteKindRow kind;
        const char* header;
        // The end of the first constructor template. Its default style is that of the derived
        // class to be written and differs from the element's own start: wxTR_HAS_BUTTONS against
        // wxTR_SINGLE, and wxLC_ICON against wxLC_REPORT.
        const char* constructorStyle;
    } cases[] = {
        {{1306, "wbTreeCtrlProxy", "wxTreeCtrl", "treectrl", "EVT_TREE_SEL_CHANGED", "wxTreeEvent"}, "wx/treectrl.h",
         "long style = wxTR_HAS_BUTTONS):%BASECLASS%(parent, id, pos, size, style)"},
        {{1305, "wbListCtrlProxy", "wxListCtrl", "listctrl", "EVT_LIST_ITEM_SELECTED", "wxListEvent"}, "wx/listctrl.h",
         "long style = wxLC_ICON, const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, pos, "
         "size, style, validator)"},
    };
    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    for (const Case& c : cases)
    {
        wbWindowProxy* element = ExpectPaletteMakes(catalogue, c.kind);
        ASSERT_NE(element, nullptr);
        // The templates still hold %CLASS% and %BASECLASS% as placeholders. The beginning is
        // common to both kinds, and the rest comes from the row.
        const wxArrayString constructors = element->GetCustomConstructorTemplate();
        EXPECT_TRUE(constructors[0].StartsWith(wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos = "
                                                   "wxDefaultPosition, const wxSize& size = wxDefaultSize, ")));
        EXPECT_TRUE(constructors[0].EndsWith(c.constructorStyle)) << constructors[0];
        // The kind's headers after what every element has, each once even
        // when asked twice.
        for (bool header : {true, false})
        {
            wxArrayString base, includes;
            // Picks the header or the implementation list by the loop's flag and appends to the
            // array it is given, so calling it twice on one array shows whether an entry is
            // doubled.
            auto ask = [&](wxArrayString& list) {
                header ? element->GetHeaderIncludes(list) : element->GetImplementationIncludes(list);
            };
            // The qualified calls go past the kind's own override and yield the list it starts
            // from. The header list is compared with wbProxy's and the implementation list with
            // wbWindowProxy's.
            if (header)
                element->wbProxy::GetHeaderIncludes(base);
            else
                element->wbWindowProxy::GetImplementationIncludes(base);
            const wxString added = header ? wxString(c.header) : wxString(wxT("wx/imaglist.h"));
            ask(includes);
            // Exactly one more entry than the base list, and the next check wants it at the end.
            ASSERT_EQ(includes.size(), base.size() + 1) << c.kind.id;
            EXPECT_EQ(includes.back(), added);
            // Fills the same array a second time. Just the kind's own header is counted
            // afterwards.
            ask(includes);
            EXPECT_EQ(std::count(includes.begin(), includes.end(), added), 1) << c.kind.id;
        }
        element->DeleteRecursively(false);
    }
}

TEST_F(ItemViewControlsTest, NewControlsAreEmptyViewsOfTheirStartingSize)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    auto* tree = wxDynamicCast(m_tree->GetLiveWindow(), wxTreeCtrl);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetName(), wxT("treeCtrl"));
    // The tree on the design surface gets no sample items, and the list further down likewise has
    // neither items nor columns.
    EXPECT_EQ(tree->GetCount(), 0u);
    // The default wxTR_SINGLE has no bit of its own, so a new tree must show none of these.
    for (long bit : {wxTR_HAS_BUTTONS, wxTR_MULTIPLE, wxTR_HIDE_ROOT, wxTR_EDIT_LABELS})
        EXPECT_FALSE(tree->HasFlag(bit)) << bit;
    auto* list = wxDynamicCast(m_list->GetLiveWindow(), wxListCtrl);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetName(), wxT("listCtrl"));
    EXPECT_TRUE(list->InReportView());
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetColumnCount(), 0);
    for (wbProxy* element : Both())
    {
        // The starting size is checked on the sizer's item, where Width and Height arrive as the
        // minimum size of the control's place.
        wxSizerItem* item = m_sizer->GetLiveSizer()->GetItem(element->GetLiveWindow());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetMinSize(), wxSize(100, 100));
        // Asked again, the element keeps the control it has.
        wxWindow* before = element->GetLiveWindow();
        EXPECT_TRUE(element->CreateLiveWindow(true));
        EXPECT_EQ(element->GetLiveWindow(), before);
        // Comparing the pointer would miss a second control that was made and then forgotten. It
        // would still be among the dialog's children, so the test counts there too.
        EXPECT_EQ(std::count(m_dialog->GetLiveWindow()->GetChildren().begin(),
                             m_dialog->GetLiveWindow()->GetChildren().end(), before),
                  1);
    }
}

TEST_F(ItemViewControlsTest, AnExclusiveStyleClearsItsPartnerAndMakesANewControl)
{
    // These three give the rows below a partner to clear. SetPropertyBool stores a flag without
    // touching the rest of its group, unlike ChangeProperty.
    m_tree->SetPropertyBool(wxT("wxTR_NO_BUTTONS"), true);
    m_list->SetPropertyBool(wxT("wxLC_ALIGN_TOP"), true);
    m_list->SetPropertyBool(wxT("wxLC_SORT_ASCENDING"), true);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // Each row names the flag to switch on, the partner it must clear and the bit expected on the
    // new control. The rows depend on their order: the view modes go from report to icon, list,
    // small icon and back to report, each one clearing the mode set before it. An empty partner
    // stands for a flag outside any group.
    ExpectExclusiveStylesRemakeTheControl({
        {m_tree, "wxTR_HAS_BUTTONS ", "wxTR_NO_BUTTONS", wxTR_HAS_BUTTONS},
        {m_tree, "wxTR_MULTIPLE", "wxTR_SINGLE", wxTR_MULTIPLE},
        {m_tree, "wxTR_HIDE_ROOT", "", wxTR_HIDE_ROOT},
        {m_list, "wxLC_ICON", "wxLC_REPORT", wxLC_ICON},
        {m_list, "wxLC_LIST ", "wxLC_ICON", wxLC_LIST},
        {m_list, "wxLC_SMALL_ICON", "wxLC_LIST ", wxLC_SMALL_ICON},
        {m_list, "wxLC_REPORT", "wxLC_SMALL_ICON", wxLC_REPORT},
        {m_list, "wxLC_ALIGN_LEFT", "wxLC_ALIGN_TOP", wxLC_ALIGN_LEFT},
        {m_list, "wxLC_SORT_DESCENDING", "wxLC_SORT_ASCENDING", wxLC_SORT_DESCENDING},
    });
    // The selection goes back to single: the tree loses its bit.
    EXPECT_EQ(m_services.ChangeProperty(m_tree, wxT("wxTR_SINGLE"), wxVariant(true)), 0);
    EXPECT_FALSE(m_tree->GetPropertyBool(wxT("wxTR_MULTIPLE")));
    // The window is asked for again after the change, because switching a style may have replaced
    // the control.
    EXPECT_FALSE(m_tree->GetLiveWindow()->HasFlag(wxTR_MULTIPLE));
    // Flags outside the groups combine freely.
    EXPECT_EQ(m_services.ChangeProperty(m_list, wxT("wxLC_HRULES"), wxVariant(true)), 0);
    EXPECT_EQ(m_services.ChangeProperty(m_list, wxT("wxLC_VRULES"), wxVariant(true)), 0);
    // The horizontal rules were set first and must survive switching on the vertical ones.
    EXPECT_TRUE(m_list->GetPropertyBool(wxT("wxLC_HRULES")));
    EXPECT_TRUE(m_list->GetLiveWindow()->HasFlag(wxLC_HRULES | wxLC_VRULES | wxLC_REPORT));
}

TEST_F(ItemViewControlsTest, AListKeepsItsOneViewMode)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    for (const char* mode : {"wxLC_REPORT", "wxLC_LIST "})
    {
        // Report view is on from the start, so the first round skips this step. The second round
        // has to change to list view, which clears report view.
        if (!m_list->GetPropertyBool(mode))
        {
            ASSERT_EQ(m_services.ChangeProperty(m_list, mode, wxVariant(true)), 0);
        }
        // Taken after the change of mode, since that change makes a new control. If the refusal
        // below destroyed the window, the reference would be null and the comparison would fail.
        wxWeakRef<wxWindow> before(m_list->GetLiveWindow());
        fwtest::ScriptedAnswerer answers({}, wxOK);
        // The switch to list view may have recorded a step of its own, so the record is emptied
        // before the refused change.
        m_services.m_undoSteps.clear();
        // 2 is the result of a refused change, where an accepted one gives 0. The property, the
        // control and the undo record must all be as before.
        EXPECT_EQ(m_services.ChangeProperty(m_list, mode, wxVariant(false)), 2) << mode;
        EXPECT_TRUE(m_services.m_undoSteps.empty());
        EXPECT_TRUE(m_list->GetPropertyBool(mode)) << mode;
        EXPECT_EQ(m_list->GetLiveWindow(), before.get()) << "the control stays as it was";
        // Exactly one message, and the assertion also protects the access to the first entry
        // below. The answerer is made anew in each round, so messages do not add up.
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message,
                  wxT("A list control needs one view mode: choose another one instead of clearing it."));
    }
    // A tree may do without any flag; so may a list's other groups.
    m_list->SetPropertyBool(wxT("wxLC_SORT_ASCENDING"), true);
    // Clearing the last flag of the sort group is accepted, though the same step is refused for
    // the view modes.
    EXPECT_EQ(m_services.ChangeProperty(m_list, wxT("wxLC_SORT_ASCENDING"), wxVariant(false)), 0);
    EXPECT_EQ(m_services.ChangeProperty(m_tree, wxT("wxTR_SINGLE"), wxVariant(false)), 0);
    EXPECT_EQ(GenerateStyleCode(m_tree), wxT("0"));
}

TEST_F(ItemViewControlsTest, AStoredListWithoutOneViewModeShowsInOne)
{
    // A project file may hold no mode or several: the toolkit asserts on
    // either, so the surface and the code both take the first the list
    // names, or report view.
    struct Case
    {
        // Flags to switch on after all have been cleared. Their order here does not matter,
        // because the element goes by the order of its properties.
        std::vector<const char*> modes;
        long shown;
        const char* code;
    } cases[] = {
        {{}, wxLC_REPORT, "wxLC_REPORT"},
        {{"wxLC_ICON", "wxLC_REPORT"}, wxLC_REPORT, "wxLC_REPORT"},
        {{"wxLC_LIST ", "wxLC_SMALL_ICON"}, wxLC_LIST, "wxLC_LIST"},
    };
    for (const Case& c : cases)
    {
        // The old window has to go first: an element that already has a control keeps it when
        // asked to create one, and the stored flags would not be read again.
        m_dialog->DestroyLiveWindows();
        ClearStyles(m_list);
        for (const char* mode : c.modes)
            m_list->SetPropertyBool(mode, true);
        ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
        wxWindow* list = m_list->GetLiveWindow();
        ASSERT_NE(list, nullptr);
        // The mask leaves just the view-mode bits, so borders and other flags do not disturb the
        // comparison.
        EXPECT_EQ(list->GetWindowStyleFlag() & wxLC_MASK_TYPE, c.shown) << c.code;
        // With icon and report both stored, report wins because its property comes first: the
        // order is list, report, icon, small icon. With list and small icon stored, list wins, and
        // here its name is written without the blank that a properly stored "wxLC_LIST " carries
        // into the code.
        EXPECT_EQ(GenerateStyleCode(m_list), wxString(c.code));
    }
}

TEST_F(ItemViewControlsTest, StyleExpressionsAndLiveStyles)
{
    struct Case
    {
        wbProxy* element;
        // Names in the order they are set. The expected code follows the property order instead:
        // setting wxTR_NO_LINES, wxTR_LINES_AT_ROOT and wxTR_EDIT_LABELS still writes
        // wxTR_EDIT_LABELS first.
        std::vector<const char*> set;   // after all flags are cleared; empty: the defaults
        const char* target;
        const char* code;
        long live;   // the element's own style bits
    } cases[] = {
        {m_tree, {}, "3.2.0", "wxTR_SINGLE", 0},
        {m_tree, {"wxTR_HAS_BUTTONS ", "wxTR_HIDE_ROOT", "wxTR_MULTIPLE"}, "3.2.0",
         "wxTR_HAS_BUTTONS |wxTR_HIDE_ROOT|wxTR_MULTIPLE", wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_MULTIPLE},
        {m_tree, {"wxTR_HAS_BUTTONS "}, "<Any>", "wxTR_HAS_BUTTONS ", wxTR_HAS_BUTTONS},
        {m_tree, {"wxTR_NO_LINES", "wxTR_LINES_AT_ROOT", "wxTR_EDIT_LABELS"}, "3.2.0",
         "wxTR_EDIT_LABELS|wxTR_NO_LINES|wxTR_LINES_AT_ROOT", wxTR_NO_LINES | wxTR_LINES_AT_ROOT | wxTR_EDIT_LABELS},
        // Dropped from the toolkit after 3.0.5: written for older targets
        // only, never a bit.
        {m_tree, {"wxTR_EXTENDED"}, "2.8.12", "wxTR_EXTENDED", 0},
        {m_tree, {"wxTR_EXTENDED"}, "3.0.5", "wxTR_EXTENDED", 0},
        {m_tree, {"wxTR_EXTENDED"}, "3.2.0", "0", 0},
        {m_tree, {"wxTR_EXTENDED", "wxTR_ROW_LINES"}, "<Any>", "wxTR_ROW_LINES", wxTR_ROW_LINES},
        {m_list, {}, "3.2.0", "wxLC_REPORT", wxLC_REPORT},
        {m_list, {"wxLC_LIST "}, "3.2.0", "wxLC_LIST ", wxLC_LIST},
        {m_list, {"wxLC_LIST ", "wxLC_SINGLE_SEL"}, "<Any>", "wxLC_LIST |wxLC_SINGLE_SEL", wxLC_LIST | wxLC_SINGLE_SEL},
        // One bit under two names.
        {m_list, {"wxLC_REPORT", "wxLC_VIRTUAL", "wxLC_USER_TEXT"}, "3.2.0",
         "wxLC_REPORT|wxLC_VIRTUAL|wxLC_USER_TEXT", wxLC_REPORT | wxLC_VIRTUAL},
        {m_list, {"wxLC_ICON", "wxLC_ALIGN_LEFT", "wxLC_AUTOARRANGE", "wxLC_EDIT_LABELS"}, "3.2.0",
         "wxLC_ICON|wxLC_ALIGN_LEFT|wxLC_AUTOARRANGE|wxLC_EDIT_LABELS",
         wxLC_ICON | wxLC_ALIGN_LEFT | wxLC_AUTOARRANGE | wxLC_EDIT_LABELS},
    };
    m_services.m_hasProject = true;
    for (const Case& c : cases)
    {
        m_dialog->DestroyLiveWindows();
        // A case without names keeps the flags the element was made with, so clearing them here
        // would test the wrong thing.
        if (!c.set.empty())
            ClearStyles(c.element);
        for (const char* name : c.set)
            c.element->SetPropertyBool(name, true);
        m_services.m_target = c.target;
        // The target decides which names are written. wxTR_EXTENDED ends at 3.0.5, so for 3.2.0
        // nothing is left and the code is "0". For "<Any>" it is dropped as well, and
        // wxTR_ROW_LINES remains alone.
        EXPECT_EQ(GenerateStyleCode(c.element), wxString(c.code)) << c.target;
        ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
        // The kinds' own bits are the low sixteen.
        EXPECT_EQ(c.element->GetLiveWindow()->GetWindowStyleFlag() & 0xffff, c.live) << c.code;
        // The defaults back for the next case.
        m_dialog->DestroyLiveWindows();
        // Clearing alone would leave a list without a view mode, so the one flag each kind starts
        // with is set again.
        ClearStyles(c.element);
        c.element->SetPropertyBool(c.element == m_tree ? "wxTR_SINGLE" : "wxLC_REPORT", true);
    }
    // With no flag at all the argument is "0"; the resource names the
    // single selection, as its loader would give the tree its default
    // buttons and lines without a style.
    ClearStyles(m_tree);
    EXPECT_EQ(GenerateStyleCode(m_tree), wxT("0"));
    EXPECT_EQ(m_tree->TranslateStyle(wxT("3.2.0"), wxT("window-style")), wxT("wxTR_SINGLE"));
    // The fallback to the single selection applies to the window styles. The extended styles stay
    // empty when none is set.
    EXPECT_EQ(m_tree->TranslateStyle(wxT("3.2.0"), wxT("window-style-ex")), wxT(""));
    m_tree->SetPropertyBool(wxT("wxTR_HIDE_ROOT"), true);
    // As soon as one flag is on, its name is enough and wxTR_SINGLE is not added.
    EXPECT_EQ(m_tree->TranslateStyle(wxT("3.2.0"), wxT("window-style")), wxT("wxTR_HIDE_ROOT"));
    // Cleared again so that the custom text is the one style left.
    m_tree->SetPropertyBool(wxT("wxTR_HIDE_ROOT"), false);
    m_tree->SetPropertyString(wxT("Custom styles"), wxT("wxTR_DEFAULT_STYLE"));
    // The custom text takes the place of the "0" and is not joined to it.
    EXPECT_EQ(GenerateStyleCode(m_tree), wxT("wxTR_DEFAULT_STYLE"));
}

TEST_F(ItemViewControlsTest, CreationCode)
{
    m_services.m_hasProject = true;
    // Gives the list a standard identifier for its row below, while the tree keeps a name of its
    // own and so shows the XRCID form.
    m_list->SetPropertyString(wxT("Id name"), wxT("wxID_OK"));
    struct Case
    {
        wbProxy* element;
        const char* target;
        // 2 yields the creation statement alone. 5 yields the XRC form of the identifier and the
        // sizer's Add call after the statement.
        int flags;
        const char* code;
    } cases[] = {
        {m_tree, "3.2.0", 2,
         "\twxTreeCtrl* itemTreeCtrl3 = new wxTreeCtrl( itemDialog1, ID_TREECTRL, wxDefaultPosition, "
         "wxSize(100, 100), wxTR_SINGLE );\n"},
        {m_tree, "<Any>", 5,
         "\twxTreeCtrl* itemTreeCtrl3 = new wxTreeCtrl( itemDialog1, XRCID(\"ID_TREECTRL\"), wxDefaultPosition, "
         "wxSize(100, 100), wxTR_SINGLE );\n"
         "\titemBoxSizer2->Add(itemTreeCtrl3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        // A standard identifier stays as it is in XRC form.
        {m_list, "3.2.0", 5,
         "\twxListCtrl* itemListCtrl4 = new wxListCtrl( itemDialog1, wxID_OK, wxDefaultPosition, "
         "wxSize(100, 100), wxLC_REPORT );\n"
         "\titemBoxSizer2->Add(itemListCtrl4, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
    };
    for (const Case& c : cases)
    {
        m_services.m_target = c.target;
        // The whole text is compared, tabs and line ends included. Width and Height of 100 appear
        // as wxSize(100, 100) in the constructor.
        EXPECT_EQ(std::string(c.element->GenerateCreationCode(c.flags).utf8_str()), c.code) << c.target;
    }
    // Help, colours and states follow the statement.
    m_tree->SetPropertyString(wxT("Help text"), wxT("Pick one"));
    m_tree->SetPropertyBool(wxT("Enabled"), false);
    const wxString code = m_tree->GenerateCreationCode(2);
    // Matches the start of the call and leaves open how its text argument is written.
    EXPECT_NE(code.Find(wxT("itemTreeCtrl3->SetHelpText(")), wxNOT_FOUND) << code;
    EXPECT_NE(code.Find(wxT("itemTreeCtrl3->Enable(false);\n")), wxNOT_FOUND) << code;
}

TEST_F(ItemViewControlsTest, DescriptionsAreTheWindowElementsOwn)
{
    // A height of -1 counts as not set, so the description says "default height" while the width
    // is still given as a number.
    m_list->SetPropertyLong(wxT("Height"), -1);
    EXPECT_EQ(m_tree->GetDescription(), wxT("This wxTreeCtrl (ID__TREECTRL) has width=100, height=100."));
    EXPECT_EQ(m_list->GetDescription(), wxT("This wxListCtrl (ID__LISTCTRL) has width=100, default height."));
}

TEST_F(ItemViewControlsTest, Events)
{
    struct Case
    {
        wbProxy* element;
        const char* eventClass;
        // This list and the two after it run in parallel. Position i in all three describes one
        // event, so an event has to be added at the same place in each.
        std::vector<int> types;
        std::vector<const char*> names;   // stored names and macros: "wxEVT_COMMAND_" + name, "EVT_" + name
        std::vector<const char*> handlers;
    } cases[] = {
        {m_tree,
         "wxTreeEvent",
         {wxEVT_TREE_SEL_CHANGED, wxEVT_TREE_SEL_CHANGING, wxEVT_TREE_BEGIN_DRAG, wxEVT_TREE_END_DRAG,
          wxEVT_TREE_BEGIN_RDRAG, wxEVT_TREE_BEGIN_LABEL_EDIT, wxEVT_TREE_END_LABEL_EDIT, wxEVT_TREE_DELETE_ITEM,
          wxEVT_TREE_GET_INFO, wxEVT_TREE_SET_INFO, wxEVT_TREE_ITEM_ACTIVATED, wxEVT_TREE_ITEM_COLLAPSED,
          wxEVT_TREE_ITEM_COLLAPSING, wxEVT_TREE_ITEM_EXPANDED, wxEVT_TREE_ITEM_EXPANDING, wxEVT_TREE_KEY_DOWN,
          wxEVT_TREE_ITEM_MENU, wxEVT_TREE_ITEM_RIGHT_CLICK, wxEVT_TREE_ITEM_MIDDLE_CLICK},
         {"TREE_SEL_CHANGED", "TREE_SEL_CHANGING", "TREE_BEGIN_DRAG", "TREE_END_DRAG", "TREE_BEGIN_RDRAG",
          "TREE_BEGIN_LABEL_EDIT", "TREE_END_LABEL_EDIT", "TREE_DELETE_ITEM", "TREE_GET_INFO", "TREE_SET_INFO",
          "TREE_ITEM_ACTIVATED", "TREE_ITEM_COLLAPSED", "TREE_ITEM_COLLAPSING", "TREE_ITEM_EXPANDED",
          "TREE_ITEM_EXPANDING", "TREE_KEY_DOWN", "TREE_ITEM_MENU", "TREE_ITEM_RIGHT_CLICK",
          "TREE_ITEM_MIDDLE_CLICK"},
         {"SelChanged", "SelChanging", "BeginDrag", "EndDrag", "BeginRDrag", "BeginLabelEdit", "EndLabelEdit",
          "DeleteItem", "GetInfo", "SetInfo", "ItemActivated", "ItemCollapsed", "ItemCollapsing", "ItemExpanded",
          "ItemExpanding", "KeyDown", "ItemMenu", "ItemRightClick", "ItemMiddleClick"}},
        {m_list,
         "wxListEvent",
         {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED, wxEVT_LIST_BEGIN_DRAG, wxEVT_LIST_BEGIN_RDRAG,
          wxEVT_LIST_BEGIN_LABEL_EDIT, wxEVT_LIST_END_LABEL_EDIT, wxEVT_LIST_DELETE_ITEM,
          wxEVT_LIST_DELETE_ALL_ITEMS, wxEVT_LIST_ITEM_ACTIVATED, wxEVT_LIST_ITEM_FOCUSED,
          wxEVT_LIST_ITEM_MIDDLE_CLICK, wxEVT_LIST_ITEM_RIGHT_CLICK, wxEVT_LIST_KEY_DOWN, wxEVT_LIST_INSERT_ITEM,
          wxEVT_LIST_COL_CLICK, wxEVT_LIST_COL_RIGHT_CLICK, wxEVT_LIST_COL_BEGIN_DRAG, wxEVT_LIST_COL_DRAGGING,
          wxEVT_LIST_COL_END_DRAG, wxEVT_LIST_CACHE_HINT},
         {"LIST_ITEM_SELECTED", "LIST_ITEM_DESELECTED", "LIST_BEGIN_DRAG", "LIST_BEGIN_RDRAG",
          "LIST_BEGIN_LABEL_EDIT", "LIST_END_LABEL_EDIT", "LIST_DELETE_ITEM", "LIST_DELETE_ALL_ITEMS",
          "LIST_ITEM_ACTIVATED", "LIST_ITEM_FOCUSED", "LIST_ITEM_MIDDLE_CLICK", "LIST_ITEM_RIGHT_CLICK",
          "LIST_KEY_DOWN", "LIST_INSERT_ITEM", "LIST_COL_CLICK", "LIST_COL_RIGHT_CLICK", "LIST_COL_BEGIN_DRAG",
          "LIST_COL_DRAGGING", "LIST_COL_END_DRAG", "LIST_CACHE_HINT"},
         // The clicks on items name no "Item"; the column click is a left one.
         {"Selected", "Deselected", "BeginDrag", "BeginRDrag", "BeginLabelEdit", "EndLabelEdit", "DeleteItem",
          "DeleteAllItems", "ItemActivated", "ItemFocused", "MiddleClick", "RightClick", "KeyDown", "InsertItem",
          "ColLeftClick", "ColRightClick", "ColBeginDrag", "ColDragging", "ColEndDrag", "CacheHint"}},
    };
    for (const Case& c : cases)
    {
        // The loop below indexes all three lists by the length of the first, so unequal lengths
        // must stop the test here.
        ASSERT_EQ(c.types.size(), c.names.size());
        ASSERT_EQ(c.types.size(), c.handlers.size());
        wbEventHandlerInfos infos;
        c.element->DefineEventHandlers(infos);
        // Room for the kind's own events, the update event and at least one more, which makes the
        // indexed reads below valid.
        ASSERT_GT(infos.GetCount(), c.types.size() + 1);
        for (size_t i = 0; i < c.types.size(); ++i)
        {
            const wbEventHandlerInfo* info = infos.Item(i);
            const wxString name = c.names[i];
            EXPECT_EQ(info->m_eventType, c.types[i]) << name;
            // The stored name and the macro grow from the same stem: "TREE_SEL_CHANGED" gives
            // wxEVT_COMMAND_TREE_SEL_CHANGED and EVT_TREE_SEL_CHANGED( %ID%, %FUNCTION% ). The
            // handler's ending is listed separately, as it does not follow from the stem.
            EXPECT_EQ(info->m_eventTypeName, wxT("wxEVT_COMMAND_") + name);
            EXPECT_EQ(info->m_tableMacro, wxT("EVT_") + name + wxT("( %ID%, %FUNCTION% )"));
            EXPECT_EQ(info->m_eventClass, wxString(c.eventClass));
            EXPECT_EQ(info->m_handlerNameTemplate, wxT("On%IDNAME%") + wxString(c.handlers[i]));
            EXPECT_EQ(info->m_defaultBody,
                      wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"));
            EXPECT_TRUE(info->m_description.StartsWith(wxT("This handler is called "))) << name;
        }
        // The update event comes right after the kind's own, at index 19 for the tree and 20 for
        // the list.
        EXPECT_EQ(infos.Item(c.types.size())->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
        // The common window events follow, as every window has them.
        wbEventHandlerInfos common;
        // The tree supplies the common events for both rows, since they do not depend on the kind.
        m_tree->AddCommonEventHandlers(common);
        // An exact total, so an event of the kind that is missing from the table above makes the
        // test fail.
        EXPECT_EQ(infos.GetCount(), c.types.size() + 1 + common.GetCount());
    }
    wbEventHandlerInfos list;
    m_list->DefineEventHandlers(list);
    // Index 14 is the column click and index 10 the middle click, counted from 0 in the list's
    // table above. Inserting an event before them shifts both numbers.
    EXPECT_EQ(list.Item(14)->m_description,
              wxT("This handler is called when the user has left-clicked on a column header (m_col)."));
    EXPECT_EQ(list.Item(10)->m_description,
              wxT("This handler is called when the user has clicked an item with the middle mouse button"));
}

TEST_F(ItemViewControlsTest, RefusedValuesRecordNoUndoStep)
{
    // The live controls are created first, so the refused changes meet elements that are showing
    // on the surface.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    for (wbProxy* element : Both())
        ExpectRefusalsRecordNoUndoStep(element);
}

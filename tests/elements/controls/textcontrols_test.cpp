// Text controls and folder trees: their properties, the live controls and
// the edits that keep or remake them, the styles that exclude each other,
// creation code, descriptions, events and the refused values.
#include <gtest/gtest.h>

#include <wx/dirctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "controlfixture.h"
#include "elements/controls/dirctrlproxy.h"
#include "elements/controls/textctrlproxy.h"
#include "elements/containers/panelproxy.h"
#include "model/eventhandlers.h"
#include "support/testsupport.h"
#include "toolkit/elementdescriptions.h"

namespace
{
// Every test starts from one dialog with a sizer that holds a text control and a folder tree. The
// base class makes the text control from the names passed to it, and SetUp adds the tree. The
// numbers in the variable names continue those of the dialog and its sizer, itemDialog1 and
// itemBoxSizer2, and the expected code in CreationCode spells all four out.
class TextControlsTest : public ControlInDialogTest<wbTextCtrlProxy>
{
protected:
    TextControlsTest() : ControlInDialogTest(wxT("wbTextCtrlProxy"), wxT("itemTextCtrl3")) {}

    void SetUp() override
    {
        // The base has to run first, because the tree is made under m_sizer and that comes from
        // the base.
        ControlInDialogTest::SetUp();
        m_dir = Make<wbDirCtrlProxy>(wxT("wbDirCtrlProxy"), m_sizer, wxT("itemGenericDirCtrl4"));
    }

    // wxDynamicCast gives null for a missing window as well as for one of another class, so a
    // single null check in a test covers both.
    wxTextCtrl* LiveText() const { return wxDynamicCast(m_text->GetLiveWindow(), wxTextCtrl); }
    wxGenericDirCtrl* LiveDir() const { return wxDynamicCast(m_dir->GetLiveWindow(), wxGenericDirCtrl); }

    // A reference to the base's pointer, not a copy. It is bound during construction, before SetUp
    // has run, and so shows whatever the base stores in m_control later.
    wbTextCtrlProxy*& m_text = m_control;
    wbDirCtrlProxy* m_dir = nullptr;
};

// A window that parents its controls as a toolbar does.
class ToolBarLike : public wbPanelProxy
{
public:
    // Goes through the copy constructor of this class, so a copy keeps the toolbar trait.
    wbProxy* Clone() const override { return new ToolBarLike(*this); }
    // Adds the toolbar bit to the panel's own traits. UnderAToolbarEachIsAddedAsAControl relies on
    // it to get AddControl lines for the children.
    std::uint64_t GetKindTraits() const override { return wbPanelProxy::GetKindTraits() | wbTRAIT_TOOL_BAR; }
};

// Name of the group that the three alignment styles share. Within it, setting one style clears the
// others, which StylesMakeANewControlAndTheAlignmentsExcludeEachOther checks.
const char* const kAlignment = "textctrl-alignment";
}  // namespace

// Of the text control's styles only wxTE_MULTILINE is on at first, so the code for an untouched
// control passes that one style. wxTE_LEFT and wxTE_CAPITALIZE carry the bit 0 and can be told
// from "not set" only by their property.
TEST_F(TextControlsTest, PropertiesInTheirOrderWithDefaults)
{
    // Each row starts with the name and the default value; the number near its end is the style's
    // bit. The list isn't exhaustive: the text control also has a Height, which Descriptions sets.
    ExpectPropertiesInOrder(m_text->GetProperties(),
                            {{"Id name", "ID_TEXTCTRL", "", "", "", 0, ""},
                             {"Base class", "wxTextCtrl", "Class", "", "", 0, ""},
                             {"Initial value", "", "", "", "", 0, ""},
                             {"Max length", "0", "", "", "", 0, ""},
                             {"Tooltip text", "", "", "", "", 0, ""},
                             {"Font", "", "", "", "", 0, ""},
                             {"Data variable", "", "Data Transfer", "", "", 0, ""},
                             {"wxTE_MULTILINE", "1", kStyles, kWindowStyle, "", 0x20, ""},
                             {"wxTE_PROCESS_ENTER", "0", kStyles, kWindowStyle, "", 0x400, ""},
                             {"wxTE_PROCESS_TAB", "0", kStyles, kWindowStyle, "", 0x40, ""},
                             {"wxTE_PASSWORD", "0", kStyles, kWindowStyle, "", 0x800, ""},
                             {"wxTE_READONLY", "0", kStyles, kWindowStyle, "", 0x10, ""},
                             {"wxTE_RICH", "0", kStyles, kWindowStyle, "", 0x80, ""},
                             {"wxTE_RICH2", "0", kStyles, kWindowStyle, "", 0x8000, ""},
                             {"wxTE_AUTO_URL", "0", kStyles, kWindowStyle, "", 0x1000, ""},
                             {"wxTE_NOHIDESEL", "0", kStyles, kWindowStyle, "", 0x2000, ""},
                             {"wxTE_LEFT", "0", kStyles, kWindowStyle, kAlignment, 0, ""},
                             {"wxTE_CENTRE", "0", kStyles, kWindowStyle, kAlignment, 0x100, ""},
                             {"wxTE_RIGHT", "0", kStyles, kWindowStyle, kAlignment, 0x200, ""},
                             {"wxHSCROLL", "0", kStyles, kWindowStyle, "", 0x40000000, ""},
                             {"wxTE_CHARWRAP", "0", kStyles, kWindowStyle, "", 0x4000, ""},
                             {"wxTE_WORDWRAP", "0", kStyles, kWindowStyle, "", 0x1, ""},
                             {"wxTE_CAPITALIZE", "0", kStyles, kWindowStyle, "", 0, ""},
                             {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""},
                             {"wxWANTS_CHARS", "0", kStyles, kWindowStyle, "", wxWANTS_CHARS, ""},
                             {"Width", "-1", "Size", "", "", 0, ""},
                             {"Custom arguments", "", "", "", "", 0, ""}});
    EXPECT_EQ(m_text->GetProperties().FindProperty(wxT("Initial value"))->GetEditorKind(), wxT("multiline"));
    // The tree starts with no style set and a fixed size of 100 by 100, unlike the text control
    // with its -1 for "default width". CreationCode shows the same defaults as wxSize(100, 100)
    // and a style of 0.
    ExpectPropertiesInOrder(m_dir->GetProperties(),
                            {{"Id name", "ID_DIRCTRL", "", "", "", 0, ""},
                             {"Base class", "wxGenericDirCtrl", "Class", "", "", 0, ""},
                             {"Default folder", "", "", "", "", 0, ""},
                             {"Filter", "All files (*.*)|*.*", "", "", "", 0, ""},
                             {"Default filter", "0", "", "", "", 0, ""},
                             {"Tooltip text", "", "", "", "", 0, ""},
                             {"wxDIRCTRL_DIR_ONLY", "0", kStyles, kWindowStyle, "", 16, ""},
                             {"wxDIRCTRL_3D_INTERNAL", "0", kStyles, kWindowStyle, "", 128, ""},
                             {"wxDIRCTRL_SELECT_FIRST", "0", kStyles, kWindowStyle, "", 32, ""},
                             {"wxDIRCTRL_SHOW_FILTERS", "0", kStyles, kWindowStyle, "", 64, ""},
                             {"wxDIRCTRL_EDIT_LABELS", "0", kStyles, kWindowStyle, "", 256, ""},
                             {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""},
                             {"Width", "100", "Size", "", "", 0, ""},
                             {"Height", "100", "Size", "", "", 0, ""},
                             {"Custom arguments", "", "", "", "", 0, ""},
                             {"Event sources", "", "", "", "", 0, ""}});
    // The casts give both entries one type, without which the braced list would not compile. Each
    // name is looked up in both elements, and an unknown name must give null.
    for (wbProxy* element : {static_cast<wbProxy*>(m_text), static_cast<wbProxy*>(m_dir)})
        for (const char* absent : {"Label", "Strings", "wxTE_BESTWRAP", "wxDIRCTRL_MULTIPLE"})
            EXPECT_EQ(element->GetProperties().FindProperty(absent), nullptr) << absent;
}

TEST_F(TextControlsTest, ThePaletteMakesEachKind)
{
    // One row for each palette entry. 1310 and 1311 make the same class and differ only in whether
    // wxTE_MULTILINE is on. An empty string means that the element has no such value or adds none.
    struct Case
    {
        int id;
        const char* className;
        const char* wxClass;
        const char* icon;
        const char* macro;
        const char* eventClass;
        const char* mainProperty;
        bool multiline;
        const char* header;   // added to the window element's headers
        const char* translatable;   // added to the window element's names
    } cases[] = {
        {1310, "wbTextCtrlProxy", "wxTextCtrl", "textctrl", "EVT_TEXT", "wxCommandEvent", "Initial value", false, "",
         "Initial value"},
        {1311, "wbTextCtrlProxy", "wxTextCtrl", "textctrl", "EVT_TEXT", "wxCommandEvent", "Initial value", true, "",
         "Initial value"},
        {1332, "wbDirCtrlProxy", "wxGenericDirCtrl", "treectrl", "", "", "", false, "wx/dirctrl.h", "Filter"},
    };
    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        wbProxy* element = nullptr;
        // The new element comes back through the last argument. It belongs to the test, which
        // deletes it at the end of each turn.
        ASSERT_TRUE(catalogue.CreateElement("Standard", c.id, nullptr, element));
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsExactlyClass(c.className));
        EXPECT_TRUE(element->IsKindOfClass(wxT("wbControlProxy")));
        EXPECT_EQ(element->GetWxClassName(), wxString(c.wxClass));
        EXPECT_EQ(element->GetIconName(), wxString(c.icon));
        EXPECT_EQ(element->GetDefaultEventMacro(), wxString(c.macro));
        EXPECT_EQ(element->GetEventClassName(), wxString(c.eventClass));
        if (*c.mainProperty)
        {
            EXPECT_EQ(element->GetMainPropertyName(), wxString(c.mainProperty));
        }
        // The folder tree has no such property, so the check applies to the two text entries only.
        if (element->HasProperty(wxT("wxTE_MULTILINE")))
        {
            EXPECT_EQ(element->GetPropertyBool(wxT("wxTE_MULTILINE")), c.multiline);
        }
        auto* window = dynamic_cast<wbWindowProxy*>(element);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetCustomConstructorTemplate().size(), 1u);
        wxArrayString base, includes;
        // The qualified call skips the overrides and gives the window element's own list.
        // Comparing it with the full list shows exactly what this control adds.
        window->wbWindowProxy::GetHeaderIncludes(base);
        element->GetHeaderIncludes(includes);
        // Zero or one header more than the base list: the text control adds none, the folder tree
        // adds wx/dirctrl.h.
        const size_t added = *c.header ? 1 : 0;
        ASSERT_EQ(includes.size(), base.size() + added);
        if (added)
        {
            EXPECT_EQ(includes.back(), wxString(c.header));
            // The array is passed again while still full. A list that grew from n to n + 1 entries
            // the first time has to stay at n + 1, so the header must not be added when it is
            // already there.
            element->GetHeaderIncludes(includes);
            EXPECT_EQ(includes.size(), base.size() + added) << "once";
        }
        wxArrayString baseNames, names;
        // The same comparison for names: exactly one more than the window element gives, and it
        // comes last. For the tree that is the filter and not the folder.
        window->wbWindowProxy::GetTranslatablePropertyNames(baseNames);
        element->GetTranslatablePropertyNames(names);
        ASSERT_EQ(names.size(), baseNames.size() + 1);
        EXPECT_EQ(names.back(), wxString(c.translatable));
        // A copy takes the class and the property values but no live window. It is deleted
        // separately from the element it came from.
        wbProxy* copy = element->Clone();
        EXPECT_TRUE(copy->IsExactlyClass(c.className));
        EXPECT_TRUE(copy->GetProperties().IsEqual(element->GetProperties()));
        EXPECT_EQ(copy->GetLiveWindow(), nullptr);
        copy->DeleteRecursively(false);
        element->DeleteRecursively(false);
    }
}

TEST_F(TextControlsTest, NewControlsShowTheirValues)
{
    // All values are stored before any window exists, so this test covers what creation passes on.
    // Edits to live controls are the subject of the next test.
    m_text->SetPropertyString(wxT("Initial value"), wxT("GREETING=Hello"));
    m_text->SetPropertyBool(wxT("wxTE_MULTILINE"), false);
    m_text->SetPropertyBool(wxT("wxTE_READONLY"), true);
    // Needs the single-line style set above: a limit is not given to a multi-line control on the
    // surface.
    m_text->SetPropertyLong(wxT("Max length"), 7);
    const wxString folder = fwtest::SourceDir() + wxT("/tests");
    m_dir->SetPropertyString(wxT("Default folder"), folder);
    // The string holds pairs of a description and a pattern, here two entries with the indexes 0
    // and 1. The default filter 1 is therefore "All (*)".
    m_dir->SetPropertyString(wxT("Filter"), wxT("Text (*.txt)|*.txt|All (*)|*"));
    m_dir->SetPropertyLong(wxT("Default filter"), 1);
    // The toolkit makes the filter list only with this style. Without it GetFilterListCtrl() gives
    // null and the selection could not be checked.
    m_dir->SetPropertyBool(wxT("wxDIRCTRL_SHOW_FILTERS"), true);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxTextCtrl* text = LiveText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetName(), wxT("text"));
    // The symbol stays in the code; the surface shows the text.
    EXPECT_EQ(text->GetValue(), wxT("Hello"));
    EXPECT_FALSE(text->IsMultiLine());
    EXPECT_FALSE(text->IsEditable());
    // Typing beyond the limit adds nothing.
    text->SetInsertionPointEnd();
    // "Hello" has 5 characters and "abc" would make it 8, over the limit of 7. The piece is
    // dropped as a whole: the value isn't cut to "Helloab". The read-only style doesn't interfere,
    // as it stops the user and not WriteText.
    text->WriteText(wxT("abc"));
    EXPECT_EQ(text->GetValue(), wxT("Hello"));
    wxGenericDirCtrl* dir = LiveDir();
    ASSERT_NE(dir, nullptr);
    EXPECT_EQ(dir->GetName(), wxT("treeCtrl"));
    EXPECT_EQ(dir->GetDefaultPath(), folder);
    EXPECT_EQ(dir->GetFilter(), wxT("Text (*.txt)|*.txt|All (*)|*"));
    // The control's own index and the selection in its list are separate values in the toolkit, so
    // both are checked.
    EXPECT_EQ(dir->GetFilterIndex(), 1);
    ASSERT_NE(dir->GetFilterListCtrl(), nullptr);
    EXPECT_EQ(dir->GetFilterListCtrl()->GetSelection(), 1);
    // The tree inside the control has this fixed id and not that of the element. The event macros
    // in the Events test name it for that reason.
    EXPECT_EQ(dir->GetTreeCtrl()->GetId(), wxID_TREECTRL);
    // A live window also has to be in the live sizer, or it would exist without being laid out.
    for (wbProxy* element : {static_cast<wbProxy*>(m_text), static_cast<wbProxy*>(m_dir)})
        EXPECT_NE(m_sizer->GetLiveSizer()->GetItem(element->GetLiveWindow()), nullptr);
}

TEST_F(TextControlsTest, ValueFolderAndFilterIndexEditsKeepTheSameControl)
{
    // Two entries and a visible list are needed for the index edits below to have something to
    // show.
    m_dir->SetPropertyString(wxT("Filter"), wxT("Text (*.txt)|*.txt|All (*)|*"));
    m_dir->SetPropertyBool(wxT("wxDIRCTRL_SHOW_FILTERS"), true);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    const wxString folder = fwtest::SourceDir() + wxT("/tests");
    // The rows run in order on the same two controls, so each starts from what the one before it
    // left. The folder set in the third row is still expected in the rows after it.
    struct Case
    {
        wbProxy* element;
        const char* name;
        wxVariant value;
        wxString shown;   // what the live control reports afterwards
    } cases[] = {
        {m_text, "Initial value", wxVariant(wxT("Initial value")), wxT("Initial value")},
        {m_text, "Initial value", wxVariant(wxT("NAME=Shown")), wxT("Shown")},
        {m_dir, "Default folder", wxVariant(folder), folder + wxT(" index 0 list 0")},
        {m_dir, "Default filter", wxVariant(1L), folder + wxT(" index 1 list 1")},
        // No such entry: the list keeps what it shows.
        {m_dir, "Default filter", wxVariant(5L), folder + wxT(" index 5 list 1")},
        // A negative one, which the toolkit would read from outside its
        // list, is the first.
        {m_dir, "Default filter", wxVariant(-1L), folder + wxT(" index 0 list 0")},
    };
    // Turns either kind of control into one string to compare. A tree at /x with filter 1 chosen
    // gives "/x index 1 list 1"; the two numbers can differ, as they do for an index without an
    // entry.
    auto shown = [](wxWindow* window) -> wxString {
        if (auto* text = wxDynamicCast(window, wxTextCtrl))
            return text->GetValue();
        if (auto* dir = wxDynamicCast(window, wxGenericDirCtrl))
            return wxString::Format(wxT("%s index %d list %d"), dir->GetDefaultPath(), dir->GetFilterIndex(),
                                    dir->GetFilterListCtrl()->GetSelection());
        return wxT("?");
    };
    for (const Case& c : cases)
    {
        // The weak reference becomes null when the window is destroyed. A plain pointer could
        // match a new window that happens to get the old address, and a remade control would pass
        // as the same one.
        wxWeakRef<wxWindow> before(c.element->GetLiveWindow());
        ASSERT_TRUE(before);
        EXPECT_EQ(m_services.ChangeProperty(c.element, c.name, c.value), 0) << c.name;
        ASSERT_EQ(c.element->GetLiveWindow(), before.get()) << c.name << " keeps the control";
        EXPECT_EQ(shown(before), c.shown) << c.name;
    }

    // A new filter list needs a new control; a new length limit waits for
    // the next one.
    EXPECT_EQ(m_services.ChangeProperty(m_dir, wxT("Default filter"), wxVariant(2L)), 0);
    wxWeakRef<wxWindow> before(m_dir->GetLiveWindow());
    // The index 2 was stored while the list had only two entries. The new list has three, so the
    // remade control selects "C", which shows that the stored index is applied again along with
    // the new filter.
    EXPECT_EQ(m_services.ChangeProperty(m_dir, wxT("Filter"), wxVariant(wxT("A (*.a)|*.a|B (*.b)|*.b|C|*"))), 0);
    EXPECT_FALSE(before);
    ASSERT_NE(LiveDir(), nullptr);
    EXPECT_EQ(LiveDir()->GetFilterListCtrl()->GetCount(), 3u);
    EXPECT_EQ(LiveDir()->GetFilterListCtrl()->GetSelection(), 2);
    // The replacement has to take the old window's place in the live sizer.
    EXPECT_NE(m_sizer->GetLiveSizer()->GetItem(LiveDir()), nullptr);
    before = m_text->GetLiveWindow();
    // The only edit here that returns 1 and not 0. The control itself stays as it was.
    EXPECT_EQ(m_services.ChangeProperty(m_text, wxT("Max length"), wxVariant(3L)), 1);
    EXPECT_EQ(m_text->GetLiveWindow(), before.get());

    // Without live controls the values are only stored.
    m_dialog->DestroyLiveWindows();
    // These are the edits that remade or updated a control above. With none present they still
    // have to succeed, and they must not create one.
    EXPECT_EQ(m_services.ChangeProperty(m_dir, wxT("Filter"), wxVariant(wxT("All|*"))), 0);
    EXPECT_EQ(m_services.ChangeProperty(m_dir, wxT("Default folder"), wxVariant(wxT("/"))), 0);
    EXPECT_EQ(m_services.ChangeProperty(m_text, wxT("Initial value"), wxVariant(wxT("x"))), 0);
    EXPECT_EQ(m_dir->GetLiveWindow(), nullptr);
}

TEST_F(TextControlsTest, StylesMakeANewControlAndTheAlignmentsExcludeEachOther)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // The rows build on each other: a style set in one row stays on until another from its group
    // clears it. The expected style text grows accordingly, and changing the order of the rows
    // changes it too.
    struct Case
    {
        wbProxy* element;
        const char* set;
        const char* cleared;   // set before, by the case above
        long bit;
        const char* style;     // the style argument afterwards, with what follows it
    } cases[] = {
        {m_text, "wxTE_CENTRE", "", wxTE_CENTRE, "wxTE_MULTILINE|wxTE_CENTRE );"},
        {m_text, "wxTE_RIGHT", "wxTE_CENTRE", wxTE_RIGHT, "wxTE_MULTILINE|wxTE_RIGHT );"},
        // Its bit is none, its name is written.
        {m_text, "wxTE_LEFT", "wxTE_RIGHT", 0, "wxTE_MULTILINE|wxTE_LEFT );"},
        {m_text, "wxTE_READONLY", "", wxTE_READONLY, "wxTE_MULTILINE|wxTE_READONLY|wxTE_LEFT );"},
        // The folder flags combine freely.
        {m_dir, "wxDIRCTRL_DIR_ONLY", "", wxDIRCTRL_DIR_ONLY, "wxDIRCTRL_DIR_ONLY, wxT("},
        {m_dir, "wxDIRCTRL_3D_INTERNAL", "", wxDIRCTRL_3D_INTERNAL, "wxDIRCTRL_DIR_ONLY|wxDIRCTRL_3D_INTERNAL, wxT("},
        {m_dir, "wxDIRCTRL_SELECT_FIRST", "", wxDIRCTRL_SELECT_FIRST,
         "wxDIRCTRL_DIR_ONLY|wxDIRCTRL_3D_INTERNAL|wxDIRCTRL_SELECT_FIRST, wxT("},
        {m_dir, "wxDIRCTRL_SHOW_FILTERS", "", wxDIRCTRL_SHOW_FILTERS,
         "wxDIRCTRL_DIR_ONLY|wxDIRCTRL_3D_INTERNAL|wxDIRCTRL_SELECT_FIRST|wxDIRCTRL_SHOW_FILTERS, wxT("},
        {m_dir, "wxDIRCTRL_EDIT_LABELS", "", wxDIRCTRL_EDIT_LABELS,
         "wxDIRCTRL_DIR_ONLY|wxDIRCTRL_3D_INTERNAL|wxDIRCTRL_SELECT_FIRST|wxDIRCTRL_SHOW_FILTERS|"
         "wxDIRCTRL_EDIT_LABELS, wxT("},
    };
    for (const Case& c : cases)
    {
        // Taken anew in each turn, because the turn before replaced the window.
        wxWeakRef<wxWindow> before(c.element->GetLiveWindow());
        EXPECT_EQ(m_services.ChangeProperty(c.element, c.set, wxVariant(true)), 0) << c.set;
        EXPECT_TRUE(c.element->GetPropertyBool(c.set));
        if (*c.cleared)
        {
            EXPECT_FALSE(c.element->GetPropertyBool(c.cleared)) << c.set;
        }
        EXPECT_FALSE(before) << c.set << " makes a new control";
        ASSERT_NE(c.element->GetLiveWindow(), nullptr);
        // For wxTE_LEFT the bit is 0 and this holds whatever the style is. The check after the
        // loop covers that case by looking for leftover right and centre bits.
        EXPECT_EQ(c.element->GetLiveWindow()->GetWindowStyleFlag() & c.bit, c.bit) << c.set;
        // The leading comma and the closing text pin down the whole argument, so a further style
        // at either end would fail. The names follow the order of the properties, not of the
        // edits: wxTE_READONLY is set after wxTE_LEFT but written before it.
        EXPECT_TRUE(c.element->GenerateCreationCode(2).Contains(wxString(wxT(", ")) + c.style))
            << c.set << "\n" << c.element->GenerateCreationCode(2);
    }
    // HasFlag with two bits is true if either is set, so this requires both to be gone.
    EXPECT_FALSE(LiveText()->HasFlag(wxTE_RIGHT | wxTE_CENTRE));
    EXPECT_EQ(m_services.ChangeProperty(m_text, wxT("wxTE_CENTRE"), wxVariant(true)), 0);
    // wxTE_LEFT has no bit to clear, so the exclusion has to work on the properties and not on the
    // combined style number.
    EXPECT_FALSE(m_text->GetPropertyBool(wxT("wxTE_LEFT")));
    EXPECT_TRUE(m_text->GetDescription().EndsWith(wxT(" Text will be centred.")));
}

TEST_F(TextControlsTest, MultiLineAndHiddenEchoExcludeEachOtherAndGtkGetsNeitherLimitNorEcho)
{
    // The limit is there from the start, so each control made below is created with it, in the
    // multi-line and in the single-line form.
    m_text->SetPropertyLong(wxT("Max length"), 20);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // Either cleared when the other is set, with a new control each time.
    struct Case
    {
        const char* set;
        const char* cleared;
        long bit;
    } cases[] = {{"wxTE_PASSWORD", "wxTE_MULTILINE", wxTE_PASSWORD},
                 {"wxTE_MULTILINE", "wxTE_PASSWORD", wxTE_MULTILINE},
                 {"wxTE_PASSWORD", "wxTE_MULTILINE", wxTE_PASSWORD}};
    // The third row repeats the first after a round trip. It also leaves the hidden echo on and
    // multi-line off, which the step after the loop needs.
    for (const Case& c : cases)
    {
        wxWeakRef<wxWindow> before(m_text->GetLiveWindow());
        EXPECT_EQ(m_services.ChangeProperty(m_text, c.set, wxVariant(true)), 0) << c.set;
        EXPECT_TRUE(m_text->GetPropertyBool(c.set));
        EXPECT_FALSE(m_text->GetPropertyBool(c.cleared)) << c.set;
        EXPECT_FALSE(before);
        ASSERT_NE(LiveText(), nullptr);
        EXPECT_TRUE(LiveText()->HasFlag(c.bit));
    }
    // Clearing one leaves the other alone.
    EXPECT_EQ(m_services.ChangeProperty(m_text, wxT("wxTE_PASSWORD"), wxVariant(false)), 0);
    // Both are off now: turning off the echo must not bring multi-line back.
    EXPECT_FALSE(m_text->GetPropertyBool(wxT("wxTE_MULTILINE")));
    // Re-applied stored values clear nothing.
    m_text->SetPropertyBool(wxT("wxTE_PASSWORD"), true);
    // Stored directly and not through ChangeProperty, so the other style isn't cleared. From here
    // on both are on, the state that the rest of the test needs.
    m_text->SetPropertyBool(wxT("wxTE_MULTILINE"), true);
    wbProperty* multiline = m_text->GetProperties().FindProperty(wxT("wxTE_MULTILINE"));
    // Reports multi-line as changed from false, the same change that clears the echo in an edit,
    // but with false as the last argument. The echo has to survive it.
    m_text->OnPropertyChanged(multiline, wxVariant(false), false);
    EXPECT_TRUE(m_text->GetPropertyBool(wxT("wxTE_PASSWORD")));

    // A project holding both, with a limit: the surface's multi-line control
    // gets neither (the toolkit asserts on either), the code leaves out the
    // hidden echo and keeps the limit away from GTK.
    m_dialog->DestroyLiveWindows();
    // The windows are made again from the stored values, which still hold both styles and the
    // limit of 20.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    ASSERT_NE(LiveText(), nullptr);
    EXPECT_TRUE(LiveText()->IsMultiLine());
    EXPECT_FALSE(LiveText()->HasFlag(wxTE_PASSWORD));
    // Only the SetMaxLength line is inside the guard; the constructor call is the same on every
    // platform. CreationCode shows that a single-line control gets the line without a guard.
    EXPECT_EQ(m_text->GenerateCreationCode(2),
              wxT("\twxTextCtrl* itemTextCtrl3 = new wxTextCtrl( itemDialog1, ID_TEXTCTRL, wxEmptyString, "
                  "wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE );\n"
                  "#ifndef __WXGTK__\n\titemTextCtrl3->SetMaxLength(20);\n#endif\n"));
}

TEST_F(TextControlsTest, CreationCode)
{
    m_services.m_hasProject = true;
    m_services.m_target = wxT("3.2.0");
    // The rows share two elements and keep their values. The third row is still single-line
    // because the second made it so, and the fourth still has "Hello" and has to set the limit
    // back to 0.
    struct Case
    {
        wbProxy* element;
        std::vector<std::pair<const char*, wxVariant>> values;
        // In these rows 2 writes the plain id and 1 writes it inside XRCID(). 5, which is 4 and 1
        // together, writes XRCID() and also the line that adds the control to its sizer.
        int flags;
        // A limit is written only when it is above zero: 200 gives a SetMaxLength line, -5 and 0
        // give none. With no style set the argument is a plain 0.
        const char* code;
    } cases[] = {
        {m_text, {}, 2,
         "\twxTextCtrl* itemTextCtrl3 = new wxTextCtrl( itemDialog1, ID_TEXTCTRL, wxEmptyString, wxDefaultPosition, "
         "wxDefaultSize, wxTE_MULTILINE );\n"},
        {m_text, {{"wxTE_MULTILINE", wxVariant(false)}, {"Max length", wxVariant(200L)}}, 2,
         "\twxTextCtrl* itemTextCtrl3 = new wxTextCtrl( itemDialog1, ID_TEXTCTRL, wxEmptyString, wxDefaultPosition, "
         "wxDefaultSize, 0 );\n\titemTextCtrl3->SetMaxLength(200);\n"},
        {m_text, {{"Max length", wxVariant(-5L)}, {"Initial value", wxVariant(wxT("Hello"))}}, 5,
         "\twxTextCtrl* itemTextCtrl3 = new wxTextCtrl( itemDialog1, XRCID(\"ID_TEXTCTRL\"), _(\"Hello\"), "
         "wxDefaultPosition, wxDefaultSize, 0 );\n"
         "\titemBoxSizer2->Add(itemTextCtrl3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        {m_text, {{"wxTE_CAPITALIZE", wxVariant(true)}, {"Max length", wxVariant(0L)}}, 2,
         "\twxTextCtrl* itemTextCtrl3 = new wxTextCtrl( itemDialog1, ID_TEXTCTRL, _(\"Hello\"), wxDefaultPosition, "
         "wxDefaultSize, wxTE_CAPITALIZE );\n"},
        {m_dir, {}, 2,
         "\twxGenericDirCtrl* itemGenericDirCtrl4 = new wxGenericDirCtrl( itemDialog1, ID_DIRCTRL, wxEmptyString, "
         "wxDefaultPosition, wxSize(100, 100), 0, wxT(\"All files (*.*)|*.*\"), 0 );\n"},
        // Older projects name the class by the element; paths are never
        // translated.
        {m_dir,
         {{"Class", wxVariant(wxT("wxDirCtrl"))}, {"Default folder", wxVariant(wxT("/tmp"))},
          {"Default filter", wxVariant(1L)}, {"wxDIRCTRL_DIR_ONLY", wxVariant(true)}},
         2,
         "\twxGenericDirCtrl* itemGenericDirCtrl4 = new wxGenericDirCtrl( itemDialog1, ID_DIRCTRL, wxT(\"/tmp\"), "
         "wxDefaultPosition, wxSize(100, 100), wxDIRCTRL_DIR_ONLY, wxT(\"All files (*.*)|*.*\"), 1 );\n"},
        {m_dir, {{"Class", wxVariant(wxT("MyFolders"))}}, 1,
         "\tMyFolders* itemGenericDirCtrl4 = new MyFolders( itemDialog1, XRCID(\"ID_DIRCTRL\"), wxT(\"/tmp\"), "
         "wxDefaultPosition, wxSize(100, 100), wxDIRCTRL_DIR_ONLY, wxT(\"All files (*.*)|*.*\"), 1 );\n"},
    };
    for (const Case& c : cases)
    {
        // Writes straight into the properties, so no edit handling runs. Each name in the table
        // has to exist on its element, because FindProperty gives null for an unknown one and the
        // result is used at once.
        for (const auto& value : c.values)
            c.element->GetProperties().FindProperty(value.first)->SetValue(value.second);
        // The left side is a std::string, so the comparison with the plain character pointer is by
        // content.
        EXPECT_EQ(c.element->GenerateCreationCode(c.flags).utf8_string(), c.code);
    }
    m_services.m_target = wxEmptyString;
}

TEST_F(TextControlsTest, Descriptions)
{
    // The id appears with its underscore doubled. A size of -1 reads as "default", and with no
    // alignment set the text counts as left-justified.
    EXPECT_EQ(m_text->GetDescription(),
              wxT("This wxTextCtrl (ID__TEXTCTRL) has default width, default height. It's a multi-line control. "
                  "Text will be left-justified."));
    m_text->SetPropertyBool(wxT("wxTE_MULTILINE"), false);
    m_text->SetPropertyBool(wxT("wxTE_READONLY"), true);
    m_text->SetPropertyLong(wxT("Width"), 200);
    EXPECT_EQ(m_text->GetDescription(),
              wxT("This wxTextCtrl (ID__TEXTCTRL) has width=200, default height. It's a read-only single-line "
                  "control. Text will be left-justified."));
    // The echo adds a sentence between the kind of control and the alignment. The changes add up,
    // so read-only and the width of 200 from the step before are still described.
    m_text->SetPropertyBool(wxT("wxTE_PASSWORD"), true);
    m_text->SetPropertyBool(wxT("wxTE_RIGHT"), true);
    // Without an id the brackets after the class name go too.
    m_text->SetPropertyString(wxT("Id name"), wxEmptyString);
    m_text->SetPropertyLong(wxT("Height"), 30);
    EXPECT_EQ(m_text->GetDescription(),
              wxT("This wxTextCtrl has width=200, height=30. It's a read-only single-line control. Text will be "
                  "echoed as asterisks. Text will be right-justified."));
    // The folder tree says what every window says.
    EXPECT_EQ(m_dir->GetDescription(), m_dir->wbControlProxy::GetDescription());
}

TEST_F(TextControlsTest, Events)
{
    wbEventHandlerInfos text;
    m_text->DefineEventHandlers(text);
    // The event types are numbers that the toolkit hands out at run time, so the rows use its
    // constants. The texts between percent signs are placeholders and must appear unfilled in the
    // definitions.
    struct Row
    {
        int type;
        const char* name;
        const char* macro;
        const char* handler;
        const char* eventClass;
    };
    const Row textRows[] = {
        {wxEVT_TEXT, "wxEVT_COMMAND_TEXT_UPDATED", "EVT_TEXT( %ID%, %FUNCTION% )", "On%IDNAME%TextUpdated",
         "wxCommandEvent"},
        {wxEVT_TEXT_ENTER, "wxEVT_COMMAND_TEXT_ENTER", "EVT_TEXT_ENTER( %ID%, %FUNCTION% )", "On%IDNAME%Enter",
         "wxCommandEvent"},
        {wxEVT_TEXT_MAXLEN, "wxEVT_COMMAND_TEXT_MAXLEN", "EVT_TEXT_MAXLEN( %ID%, %FUNCTION% )", "On%IDNAME%MaxLen",
         "wxCommandEvent"},
        {wxEVT_TEXT_URL, "wxEVT_COMMAND_TEXT_URL", "EVT_TEXT_URL( %ID%, %FUNCTION% )", "On%IDNAME%ClickUrl",
         "wxTextUrlEvent"},
    };
    // The events come from the tree inside the control, so the macros name its fixed id where the
    // text control's have %ID%.
    const Row dirRows[] = {
        {wxEVT_TREE_SEL_CHANGED, "wxEVT_COMMAND_TREE_SEL_CHANGED", "EVT_TREE_SEL_CHANGED( wxID_TREECTRL, %FUNCTION% )",
         "On%IDNAME%SelChanged", "wxTreeEvent"},
        {wxEVT_TREE_ITEM_ACTIVATED, "wxEVT_COMMAND_TREE_ITEM_ACTIVATED",
         "EVT_TREE_ITEM_ACTIVATED( wxID_TREECTRL, %FUNCTION% )", "On%IDNAME%ItemActivated", "wxTreeEvent"},
    };
    wbEventHandlerInfos dir;
    m_dir->DefineEventHandlers(dir);
    // An element lists its own events first and the common ones after them, starting with
    // wxEVT_UPDATE_UI. Finding that one at position count proves that the element has no further
    // events of its own.
    auto check = [](const wbEventHandlerInfos& infos, const Row* rows, size_t count) {
        // Greater than, not equal, because Item(count) is read after the loop. A failure leaves
        // only this lambda, and the test goes on with the next list.
        ASSERT_GT(infos.GetCount(), count);
        for (size_t i = 0; i < count; ++i)
        {
            const wbEventHandlerInfo* info = infos.Item(i);
            EXPECT_EQ(info->m_eventType, rows[i].type) << rows[i].name;
            EXPECT_EQ(info->m_eventTypeName, wxString(rows[i].name));
            EXPECT_EQ(info->m_tableMacro, wxString(rows[i].macro));
            EXPECT_EQ(info->m_handlerNameTemplate, wxString(rows[i].handler));
            EXPECT_EQ(info->m_eventClass, wxString(rows[i].eventClass));
            EXPECT_FALSE(info->m_description.empty());
        }
        EXPECT_EQ(infos.Item(count)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
    };
    // The counts have to match the lengths of the two tables above.
    check(text, textRows, 4);
    check(dir, dirRows, 2);
    // Item 2 is the third text row, the one for the length limit.
    EXPECT_EQ(text.Item(2)->m_description,
              wxT("This handler is called when the user enters more text than previously set with SetMaxLength()."));
    EXPECT_EQ(dir.Item(1)->m_description,
              wxT("This handler is called when an item has been activated, i.e. chosen by double clicking it with "
                  "mouse or from keyboard."));
}

TEST_F(TextControlsTest, RefusedValuesRecordNoUndoStep)
{
    // The controls are live first, so refusals are tried where an accepted value would reach a
    // window.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    ExpectRefusalsRecordNoUndoStep(m_text);
    ExpectRefusalsRecordNoUndoStep(m_dir);
}

TEST_F(TextControlsTest, ADesignInDialogUnitsGetsTheFolderTreesSizeInThem)
{
    // Has to be set before the element is made, because the default size is chosen then. The tree
    // from SetUp was made earlier and is no use here, hence a second one.
    m_services.m_dialogUnits = true;
    auto* dir = Make<wbDirCtrlProxy>(wxT("wbDirCtrlProxy"), m_sizer, wxT("itemGenericDirCtrl5"));
    ASSERT_NE(dir, nullptr);
    // The same 100 pixels as in a pixel design, expressed in dialog units.
    EXPECT_EQ(dir->GetPropertyLong(wxT("Width")), dir->ConvertDialogUnitsX(100, false));
    EXPECT_EQ(dir->GetPropertyLong(wxT("Height")), dir->ConvertDialogUnitsY(100, false));
    // A dialog unit is wider than a pixel, so the number must come out smaller. This catches a
    // conversion that returns 100 unchanged, which the two checks above would let through.
    EXPECT_LT(dir->GetPropertyLong(wxT("Width")), 100);
}

TEST_F(TextControlsTest, UnderAToolbarEachIsAddedAsAControl)
{
    // The class exists only in this test, so the steps are done by hand: initialise it, put it in
    // the tree and name its variable. The name has to be set before the children write their code,
    // as it appears in their AddControl lines.
    auto* bar = new ToolBarLike;
    ASSERT_TRUE(bar->InitialiseElement(m_sizer));
    m_sizer->AddChild(bar);
    bar->SetCodeVariable(wxT("itemToolBar5"));
    // Both are made under the bar and not under the sizer, which is the only difference from the
    // fixture's own controls.
    auto* text = Make<wbTextCtrlProxy>(wxT("wbTextCtrlProxy"), bar, wxT("itemTextCtrl6"));
    auto* dir = Make<wbDirCtrlProxy>(wxT("wbDirCtrlProxy"), bar, wxT("itemGenericDirCtrl7"));
    ASSERT_TRUE(text && dir);
    // The AddControl line must follow the end of the constructor call directly, with nothing in
    // between, and be the last line.
    EXPECT_TRUE(text->GenerateCreationCode(2).EndsWith(wxT(" );\n\titemToolBar5->AddControl(itemTextCtrl6);\n")))
        << text->GenerateCreationCode(2);
    EXPECT_TRUE(dir->GenerateCreationCode(2).EndsWith(wxT("\titemToolBar5->AddControl(itemGenericDirCtrl7);\n")));
    // The counter-check: a control in the sizer gets no such line.
    EXPECT_FALSE(m_text->GenerateCreationCode(2).Contains(wxT("AddControl")));
}

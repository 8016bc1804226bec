// Radio boxes and radio buttons: their properties, their live controls on the
// design surface and the edits that make them again, their creation code,
// descriptions, events and the radio box's integrity suggestion.
#include <gtest/gtest.h>

#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/weakref.h>

#include "elements/controls/radioboxproxy.h"
#include "elements/controls/radiobuttonproxy.h"
#include "model/eventhandlers.h"
#include "controlfixture.h"
#include "support/testsupport.h"
#include "toolkit/elementdescriptions.h"

namespace
{
// Exercises one radio box and one radio button that sit together in a dialog's sizer. The tests
// read or write the design elements, and those that need real controls first call
// CreateLiveWindows on the dialog. Edits then go through m_services.ChangeProperty, and a weak
// reference taken before an edit tells whether the live control was kept or replaced. Many tests
// run a table of cases over the same two elements, so a row starts from what the rows before it
// left behind and their order matters.
class RadioControlsTest : public ControlInDialogTest<wbRadioBoxProxy>
{
protected:
    // The number in the variable name matters: the creation code expected below spells out
    // itemRadioBox3 next to itemDialog1 and itemBoxSizer2.
    RadioControlsTest() : ControlInDialogTest(wxT("wbRadioBoxProxy"), wxT("itemRadioBox3")) {}

    void SetUp() override
    {
        // The fixture's own set-up has to run first, because the radio button is put into its
        // sizer.
        ControlInDialogTest::SetUp();
        m_button = Make<wbRadioButtonProxy>(wxT("wbRadioButtonProxy"), m_sizer, wxT("itemRadioButton4"));
    }

    // Gives null when there is no live window or it is of another class. Call it again after an
    // edit, since the edit may have replaced the control and left an older pointer dangling.
    wxRadioBox* LiveBox() const { return wxDynamicCast(m_box->GetLiveWindow(), wxRadioBox); }
    wxRadioButton* LiveButton() const { return wxDynamicCast(m_button->GetLiveWindow(), wxRadioButton); }

    // Reads the items back from the control rather than from the Items property, so a test sees
    // what the user would see.
    static wxArrayString Labels(wxRadioBox* box)
    {
        wxArrayString labels;
        // A null box fails the loop condition at once and yields an empty list, so a missing
        // control shows up as a failed comparison and not as a crash.
        for (unsigned i = 0; box && i < box->GetCount(); ++i)
            labels.Add(box->GetString(i));
        return labels;
    }

    // A reference to the fixture's pointer, not a copy. It is bound while the object is
    // constructed, before SetUp runs, so it has to follow whatever the fixture stores there
    // afterwards.
    wbRadioBoxProxy*& m_box = m_control;
    wbRadioButtonProxy* m_button = nullptr;
};
}  // namespace

TEST_F(RadioControlsTest, PropertiesInTheirOrderWithDefaults)
{
    // The rows are not the whole list: Hidden, for one, is edited on the radio box in a later test
    // but has no row here. What counts is that the named properties come in this sequence with
    // these defaults. Initial value is an item index here, so 0 means the first item.
    ExpectPropertiesInOrder(m_box->GetProperties(),
                            {{"Id name", "ID_RADIOBOX", "", "", "", 0, ""},
                             {"Id value", "-1", "", "", "", 0, ""},
                             {"Class", "wxRadioBox", "Class", "", "", 0, ""},
                             {"Base class", "wxRadioBox", "Class", "", "", 0, ""},
                             {"External implementation", "1", "Class", "", "", 0, ""},
                             {"Label", "Radiobox", "", "", "", 0, ""},
                             {"Major dimension count", "1", "", "", "", 0, ""},
                             {"Items", "&One|&Two", "", "", "", 0, ""},
                             {"Initial value", "0", "", "", "", 0, ""},
                             {"Tooltip text", "", "", "", "", 0, ""},
                             {"Font", "", "", "", "", 0, ""},
                             {"Data variable", "", "Data Transfer", "", "", 0, ""},
                             {"wxRA_SPECIFY_ROWS", "1", "Styles", "window-style", "radiobox-style",
                              wxRA_SPECIFY_ROWS, ""},
                             {"wxRA_SPECIFY_COLS", "0", "Styles", "window-style", "radiobox-style",
                              wxRA_SPECIFY_COLS, ""},
                             {"wxWANTS_CHARS", "0", "Styles", "window-style", "", wxWANTS_CHARS, ""},
                             {"wxFULL_REPAINT_ON_RESIZE", "0", "Styles", "window-style", "full-repaint-on-resize",
                              wxFULL_REPAINT_ON_RESIZE, "2.5.1"},
                             {"Custom styles", "", "Styles", "", "", 0, ""},
                             {"Width", "-1", "Size", "", "", 0, ""},
                             {"Custom arguments", "", "", "", "", 0, ""}});
    // For a radio button Initial value is a yes or no, so 0 means not chosen. Both group flags
    // start off, whereas the radio box starts with wxRA_SPECIFY_ROWS on.
    ExpectPropertiesInOrder(m_button->GetProperties(),
                            {{"Id name", "ID_RADIOBUTTON", "", "", "", 0, ""},
                             {"Class", "wxRadioButton", "Class", "", "", 0, ""},
                             {"Label", "Radiobutton", "", "", "", 0, ""},
                             {"Initial value", "0", "", "", "", 0, ""},
                             {"Tooltip text", "", "", "", "", 0, ""},
                             {"Enabled", "1", "", "", "", 0, ""},
                             {"Data validator", "", "Data Transfer", "", "", 0, ""},
                             {"wxRB_GROUP", "0", "Styles", "window-style", "radiobutton-style", wxRB_GROUP, ""},
                             {"wxRB_SINGLE", "0", "Styles", "window-style", "radiobutton-style", wxRB_SINGLE, ""},
                             {"wxWANTS_CHARS", "0", "Styles", "window-style", "", wxWANTS_CHARS, ""},
                             {"Custom styles", "", "Styles", "", "", 0, ""},
                             {"Custom arguments", "", "", "", "", 0, ""}});
    for (const char* absent : {"wxSUNKEN_BORDER", "Strings"})
    {
        // FindProperty answers null for a name the element lacks. Tests further down use its
        // result without a check, so the names in their tables must match exactly.
        EXPECT_EQ(m_box->GetProperties().FindProperty(absent), nullptr) << absent;
        EXPECT_EQ(m_button->GetProperties().FindProperty(absent), nullptr) << absent;
    }
}

// Builds the elements through the catalogue instead of the fixture, which covers the link between
// an identifier and the class it creates.
TEST_F(RadioControlsTest, ThePaletteMakesEachKind)
{
    struct Case
    {
        int id;
        const char* className;
        const char* wxClass;
        const char* icon;
        const char* macro;
        size_t translatable;   // names added after the window base's
    } cases[] = {
        {1317, "wbRadioButtonProxy", "wxRadioButton", "radiobutton", "EVT_RADIOBUTTON", 1},
        {1318, "wbRadioBoxProxy", "wxRadioBox", "radiobox", "EVT_RADIOBOX", 2},
    };
    wbElementDescriptions catalogue;
    // The catalogue has to be loaded before CreateElement can find the identifiers under
    // "Standard".
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    for (const Case& c : cases)
    {
        wbProxy* element = nullptr;
        ASSERT_TRUE(catalogue.CreateElement("Standard", c.id, nullptr, element)) << c.id;
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsExactlyClass(c.className)) << c.id;
        EXPECT_TRUE(element->IsKindOfClass(wxT("wbControlProxy"))) << c.id;
        EXPECT_EQ(element->GetWxClassName(), wxString(c.wxClass));
        EXPECT_EQ(element->GetMainPropertyName(), wxT("Label"));
        EXPECT_EQ(element->GetIconName(), wxString(c.icon));
        EXPECT_EQ(element->GetDefaultEventMacro(), wxString(c.macro));
        auto* window = dynamic_cast<wbWindowProxy*>(element);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetCustomConstructorTemplate().size(), 1u);
        wxArrayString base, names;
        // The qualified call bypasses the override and lists only the window base's names.
        // Whatever the virtual call on the next line adds beyond them belongs to the control
        // itself.
        window->wbWindowProxy::GetTranslatablePropertyNames(base);
        element->GetTranslatablePropertyNames(names);
        // This has to stop the test on a mismatch, because the following lines index into the
        // list. With n base names, a radio box must have n + 2: Label at index n and Items at n +
        // 1, the last.
        ASSERT_EQ(names.size(), base.size() + c.translatable);
        EXPECT_EQ(names[base.size()], wxT("Label"));
        if (c.translatable == 2)
        {
            EXPECT_EQ(names.back(), wxT("Items"));
        }
        wbProxy* copy = element->Clone();
        EXPECT_TRUE(copy->IsExactlyClass(c.className));
        EXPECT_TRUE(copy->GetProperties().IsEqual(element->GetProperties()));
        EXPECT_EQ(copy->GetLiveWindow(), nullptr);
        // The test made both the copy and the element outside any dialog, so it deletes both
        // itself.
        copy->DeleteRecursively(false);
        element->DeleteRecursively(false);
    }
}

TEST_F(RadioControlsTest, NewRadioBoxShowsTwoItemsInOneRow)
{
    // The whole dialog is made live, not just the radio box, since a control needs its parent
    // window and its sizer needs a live counterpart to hold it.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxRadioBox* box = LiveBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetName(), wxT("radioBox"));
    EXPECT_EQ(box->GetLabel(), wxT("Radiobox"));
    // The toolkit answers the items with their mnemonics taken out.
    ASSERT_EQ(Labels(box).size(), 2u);
    // Comes from the default "&One|&Two": the bar separates the items and the ampersand marks the
    // mnemonic.
    EXPECT_EQ(Labels(box)[0], wxT("One"));
    EXPECT_EQ(Labels(box)[1], wxT("Two"));
    EXPECT_EQ(box->GetSelection(), 0);
    EXPECT_TRUE(box->HasFlag(wxRA_SPECIFY_ROWS));
    // With wxRA_SPECIFY_ROWS the major dimension counts rows, so the default count of 1 puts both
    // items side by side.
    EXPECT_EQ(box->GetRowCount(), 1u);
    EXPECT_NE(m_sizer->GetLiveSizer()->GetItem(box), nullptr);
}

// An edit of the value moves the selection on the existing control, and an index past the end
// leaves it where it was.
TEST_F(RadioControlsTest, InitialValueSelectsOnlyAnItemThatIsThere)
{
    // Set before the control exists, so it is created with three items and the valid indexes are 0
    // to 2.
    m_box->SetPropertyString(wxT("Items"), wxT("a|b|c"));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxWeakRef<wxWindow> box(LiveBox());
    ASSERT_TRUE(box);
    struct Case
    {
        long value;
        // Depends on the row before when the value is too large: 3 and 99 expect 1 only because
        // the row for 1 came just ahead of them.
        int selected;
    } cases[] = {
        {2, 2},
        {-1, 0},    // below the first: the first
        {1, 1},
        {3, 1},     // past the last: unchanged
        {99, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_services.ChangeProperty(m_box, wxT("Initial value"), wxVariant(c.value)), 0) << c.value;
        // The weak reference turns null when its window is destroyed, so equality here proves that
        // the same control survived the edit.
        ASSERT_EQ(m_box->GetLiveWindow(), box.get()) << "never recreated for the selection";
        EXPECT_EQ(LiveBox()->GetSelection(), c.selected) << c.value;
    }
    // A new control starts on the value too, whatever it is.
    m_dialog->DestroyLiveWindows();
    // Initial value still holds 99 from the last row. The new control has no earlier selection to
    // keep, so it shows the first item and not item 1.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    EXPECT_EQ(LiveBox()->GetSelection(), 0);
}

// The rows build on each other: the four colours set by the third row stay in place while the
// later rows change only the layout.
TEST_F(RadioControlsTest, ItemsAndMajorDimensionEditsMakeANewRadioBox)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // The toolkit answers the items with their mnemonics taken out, and
    // only the major dimension for sure.
    struct Case
    {
        const char* name;
        wxVariant value;
        // An empty text between two bars is an item of its own, so "a||b" gives three. A bar at
        // the end adds none, so "x|y|" gives two.
        std::vector<const char*> items;
        unsigned rows;      // 0: not asked
        // Follows the same rule as rows. The count of 2 set while rows were specified becomes two
        // columns once wxRA_SPECIFY_COLS is switched on, and the last row raises it to three.
        unsigned columns;
    } cases[] = {
        {"Items", wxVariant(wxT("a||b")), {"a", "", "b"}, 1, 0},
        {"Items", wxVariant(wxT("x|y|")), {"x", "y"}, 1, 0},
        {"Items", wxVariant(wxT("&Red|&Green|&Blue|Grey")), {"Red", "Green", "Blue", "Grey"}, 1, 0},
        {"Major dimension count", wxVariant(2L), {"Red", "Green", "Blue", "Grey"}, 2, 0},
        {"wxRA_SPECIFY_COLS", wxVariant(true), {"Red", "Green", "Blue", "Grey"}, 0, 2},
        {"Major dimension count", wxVariant(3L), {"Red", "Green", "Blue", "Grey"}, 0, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Has to be taken before the edit; afterwards the element already points to the new
        // control.
        wxWeakRef<wxWindow> before(m_box->GetLiveWindow());
        EXPECT_EQ(m_services.ChangeProperty(m_box, c.name, c.value), 0);
        EXPECT_FALSE(before) << "the old control is gone";
        wxRadioBox* box = LiveBox();
        ASSERT_NE(box, nullptr);
        wxArrayString expected;
        for (const char* item : c.items)
            expected.Add(item);
        EXPECT_EQ(Labels(box), expected);
        // Only the direction given by the style is compared. The other one follows from the number
        // of items and the platform's layout, so it is left at 0 in the table.
        if (c.rows)
        {
            EXPECT_EQ(box->GetRowCount(), c.rows);
        }
        if (c.columns)
        {
            EXPECT_EQ(box->GetColumnCount(), c.columns);
        }
        // The replacement must also take its place in the live sizer, or it would exist without
        // being laid out.
        EXPECT_NE(m_sizer->GetLiveSizer()->GetItem(box), nullptr);
    }
    // No row switched this flag off. Turning on wxRA_SPECIFY_COLS cleared it, as the two exclude
    // each other.
    EXPECT_FALSE(m_box->GetPropertyBool(wxT("wxRA_SPECIFY_ROWS")));
    EXPECT_TRUE(LiveBox()->HasFlag(wxRA_SPECIFY_COLS));

    // Applying every property to the control, as after its creation, keeps it.
    wxWeakRef<wxWindow> kept(m_box->GetLiveWindow());
    // Items and the major dimension are among the properties applied here, yet they must not
    // rebuild the control as the same values edited by the user do. Otherwise applying them right
    // after creation would replace the new control again.
    m_box->ApplyAllProperties(false);
    EXPECT_EQ(m_box->GetLiveWindow(), kept.get());
    EXPECT_TRUE(kept);

    // A hidden radio box has no control, and an edit makes none.
    EXPECT_EQ(m_services.ChangeProperty(m_box, wxT("Hidden"), wxVariant(true)), 0);
    // The order matters: the element is hidden first, so this edit finds no control to replace and
    // must not bring one back.
    EXPECT_EQ(m_services.ChangeProperty(m_box, wxT("Items"), wxVariant(wxT("p|q"))), 0);
    EXPECT_EQ(m_box->GetLiveWindow(), nullptr);

    // No items at all: a box without any.
    EXPECT_EQ(m_services.ChangeProperty(m_box, wxT("Hidden"), wxVariant(false)), 0);
    EXPECT_EQ(m_services.ChangeProperty(m_box, wxT("Items"), wxVariant(wxString())), 0);
    ASSERT_NE(LiveBox(), nullptr);
    // An empty Items value means no items, not one item with an empty text.
    EXPECT_EQ(LiveBox()->GetCount(), 0u);
}

// Unlike the items, the radio box's label can be altered in place, so the weak reference must stay
// valid.
TEST_F(RadioControlsTest, RadioBoxLabelChangesOnTheSameControl)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxWeakRef<wxWindow> before(m_box->GetLiveWindow());
    // The value pairs a symbol with its text. Only the text after the equals sign reaches the
    // control and the description.
    EXPECT_EQ(m_services.ChangeProperty(m_box, wxT("Label"), wxVariant(wxT("COLOUR=\"Colour\""))), 0);
    EXPECT_EQ(m_box->GetLiveWindow(), before.get());
    EXPECT_EQ(LiveBox()->GetLabel(), wxT("Colour"));
    // Eight characters cover the six of Colour and the two quotes around it.
    EXPECT_EQ(m_box->GetDescription().Left(8), wxT("'Colour'"));
}

TEST_F(RadioControlsTest, RadioButtonLabelEditMakesANewControl)
{
    // Set before the control exists, so the first control already carries the style and the one
    // made later can be checked for it too.
    m_button->SetPropertyBool(wxT("wxRB_GROUP"), true);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    ASSERT_NE(LiveButton(), nullptr);
    EXPECT_EQ(LiveButton()->GetName(), wxT("radioButton"));
    EXPECT_TRUE(LiveButton()->HasFlag(wxRB_GROUP));

    wxWeakRef<wxWindow> before(m_button->GetLiveWindow());
    // Changing the value keeps the control. It also gives the rebuild below a state to restore
    // that differs from the default.
    EXPECT_EQ(m_services.ChangeProperty(m_button, wxT("Initial value"), wxVariant(true)), 0);
    ASSERT_EQ(m_button->GetLiveWindow(), before.get());
    EXPECT_TRUE(LiveButton()->GetValue());
    // A label applied without the user only relabels the control...
    wbProperty* label = m_button->GetProperties().FindProperty(wxT("Label"));
    // Writing to the property alone does not reach the control; the explicit OnPropertyChanged
    // call that follows does. Its last argument, false, says that the change does not come from
    // the user.
    label->SetValue(wxString(wxT("Quiet")));
    EXPECT_EQ(m_button->OnPropertyChanged(label, wxVariant(wxT("x")), false), 0);
    EXPECT_EQ(m_button->GetLiveWindow(), before.get());
    EXPECT_EQ(LiveButton()->GetLabel(), wxT("Quiet"));
    // ...while the user's edit makes a new one, value, style and all.
    EXPECT_EQ(m_services.ChangeProperty(m_button, wxT("Label"), wxVariant(wxT("&Edited"))), 0);
    EXPECT_FALSE(before);
    ASSERT_NE(LiveButton(), nullptr);
    // A radio button answers its label with the ampersand still in it, unlike the items of a radio
    // box.
    EXPECT_EQ(LiveButton()->GetLabel(), wxT("&Edited"));
    // The new control takes its value and style from the element's properties, not from the
    // control it replaces.
    EXPECT_TRUE(LiveButton()->GetValue());
    EXPECT_TRUE(LiveButton()->HasFlag(wxRB_GROUP));
    EXPECT_NE(m_sizer->GetLiveSizer()->GetItem(LiveButton()), nullptr);
}

TEST_F(RadioControlsTest, GroupFlagsClearEachOtherAndMakeANewControl)
{
    // Without live controls the weak references below would be null from the start, and the check
    // that the old control is gone would prove nothing.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    struct Case
    {
        wbProxy* element;
        const char* flag;
        long bit;
        // The partner flag that must be off after the edit. In the first row it was off already;
        // in the others it was on, either by default or from the row before.
        const char* cleared;
        const char* sentence;   // in the description afterwards
    } cases[] = {
        {m_button, "wxRB_GROUP", wxRB_GROUP, "wxRB_SINGLE", " This radio button starts a group."},
        {m_button, "wxRB_SINGLE", wxRB_SINGLE, "wxRB_GROUP", " It will be treated as an individual radio button."},
        {m_button, "wxRB_GROUP", wxRB_GROUP, "wxRB_SINGLE", " This radio button starts a group."},
        {m_box, "wxRA_SPECIFY_COLS", wxRA_SPECIFY_COLS, "wxRA_SPECIFY_ROWS", "Number of columns: 1. "},
        {m_box, "wxRA_SPECIFY_ROWS", wxRA_SPECIFY_ROWS, "wxRA_SPECIFY_COLS", "Number of rows: 1. "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.flag);
        wxWeakRef<wxWindow> before(c.element->GetLiveWindow());
        EXPECT_EQ(m_services.ChangeProperty(c.element, c.flag, wxVariant(true)), 0);
        EXPECT_FALSE(c.element->GetPropertyBool(c.cleared));
        EXPECT_FALSE(before);
        ASSERT_NE(c.element->GetLiveWindow(), nullptr);
        EXPECT_TRUE(c.element->GetLiveWindow()->HasFlag(c.bit));
        // Only the end is compared, because the sentence about the style follows the name and
        // size. The radio box's count stays 1 while its wording switches between columns and rows.
        EXPECT_TRUE(c.element->GetDescription().EndsWith(c.sentence)) << c.element->GetDescription();
    }
}

// Works on the elements alone, without live controls. Several rows share an element and inherit
// its values: the rows for Initial value 2 and 3 still have the items "a||b" and the column style
// of the row before them.
TEST_F(RadioControlsTest, CreationCode)
{
    struct Case
    {
        wbProxy* element;
        std::vector<std::pair<const char*, wxVariant>> values;
        // Across these rows, 6 brings the line that adds the control to its sizer, 3 writes the
        // identifier through XRCID, and 2 does neither.
        int flags;
        // Either the complete code or just its end. With three items, index 2 still yields a
        // SetSelection line, while for 3 the code must end with the constructor call.
        const char* code;
    } cases[] = {
        {m_box,
         {},
         6,
         "\twxArrayString itemRadioBox3Strings;\n"
         "\titemRadioBox3Strings.Add(_(\"&One\"));\n"
         "\titemRadioBox3Strings.Add(_(\"&Two\"));\n"
         "\twxRadioBox* itemRadioBox3 = new wxRadioBox( itemDialog1, ID_RADIOBOX, _(\"Radiobox\"), "
         "wxDefaultPosition, wxDefaultSize, itemRadioBox3Strings, 1, wxRA_SPECIFY_ROWS );\n"
         "\titemRadioBox3->SetSelection(0);\n"
         "\titemBoxSizer2->Add(itemRadioBox3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        // Below the first item: nothing selected by the program.
        {m_box,
         {{"Initial value", wxVariant(-1L)}, {"Items", wxVariant(wxT("a||b"))}, {"wxRA_SPECIFY_ROWS", false},
          {"wxRA_SPECIFY_COLS", true}},
         3,
         "\twxArrayString itemRadioBox3Strings;\n"
         "\titemRadioBox3Strings.Add(_(\"a\"));\n"
         "\titemRadioBox3Strings.Add(wxEmptyString);\n"
         "\titemRadioBox3Strings.Add(_(\"b\"));\n"
         "\twxRadioBox* itemRadioBox3 = new wxRadioBox( itemDialog1, XRCID(\"ID_RADIOBOX\"), _(\"Radiobox\"), "
         "wxDefaultPosition, wxDefaultSize, itemRadioBox3Strings, 1, wxRA_SPECIFY_COLS );\n"},
        // The last item is selected; one past it would make the toolkit
        // assert, so it is not.
        {m_box, {{"Initial value", wxVariant(2L)}}, 2, "\titemRadioBox3->SetSelection(2);\n"},
        {m_box, {{"Initial value", wxVariant(3L)}}, 2, "wxRA_SPECIFY_COLS );\n"},
        {m_box,
         {{"Items", wxVariant(wxString())}, {"Initial value", wxVariant(0L)}, {"Major dimension count", 3L}},
         2,
         "\twxArrayString itemRadioBox3Strings;\n"
         "\twxRadioBox* itemRadioBox3 = new wxRadioBox( itemDialog1, ID_RADIOBOX, _(\"Radiobox\"), "
         "wxDefaultPosition, wxDefaultSize, itemRadioBox3Strings, 3, wxRA_SPECIFY_COLS );\n"},
        {m_button,
         {},
         6,
         "\twxRadioButton* itemRadioButton4 = new wxRadioButton( itemDialog1, ID_RADIOBUTTON, _(\"Radiobutton\"), "
         "wxDefaultPosition, wxDefaultSize, 0 );\n"
         "\titemRadioButton4->SetValue(false);\n"
         "\titemBoxSizer2->Add(itemRadioButton4, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        {m_button,
         {{"wxRB_GROUP", true}, {"Initial value", true}},
         3,
         "\twxRadioButton* itemRadioButton4 = new wxRadioButton( itemDialog1, XRCID(\"ID_RADIOBUTTON\"), "
         "_(\"Radiobutton\"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP );\n"
         "\titemRadioButton4->SetValue(true);\n"},
    };
    for (const Case& c : cases)
    {
        // The values bypass ChangeProperty, so a row that changes the radio box's direction sets
        // both flags itself.
        for (const auto& value : c.values)
            c.element->GetProperties().FindProperty(value.first)->SetValue(value.second);
        // A text beginning with a tab and "wx" starts with a declaration and is compared whole.
        // Other texts, such as the lone SetSelection line, are matched against the end only.
        if (wxString(c.code).StartsWith(wxT("\twx")))
            EXPECT_EQ(c.element->GenerateCreationCode(c.flags).ToStdString(), c.code);
        else
            EXPECT_TRUE(c.element->GenerateCreationCode(c.flags).EndsWith(c.code))
                << c.element->GenerateCreationCode(c.flags);
    }

    // Custom arguments that name the items declare the array themselves.
    m_box->SetPropertyString(wxT("Items"), wxT("p|q"));
    // The arguments use %Items%, so the code that expands it and the usual array in front of the
    // constructor could both list the items.
    m_box->SetPropertyString(wxT("Custom arguments"), wxT("%PARENT%, %IDENTIFIER%, %Items%"));
    wxString code = m_box->GenerateCreationCode(2);
    // Replace serves as a counter here: it returns how many times it found the text. Exactly one
    // means that item p is added to a single array.
    EXPECT_EQ(code.Replace(wxT("(_(\"p\"))"), wxT("")), 1u) << code;
}

// The description rows accumulate as well: the third radio box row still has the empty label and
// the width of 120 from the second.
TEST_F(RadioControlsTest, DescriptionsEventsAndIntegrity)
{
    struct Case
    {
        wbProxy* element;
        std::vector<std::pair<const char*, wxVariant>> values;
        // Compared in full. An underscore in the identifier appears doubled, so ID_RADIOBOX reads
        // ID__RADIOBOX, and an empty label is replaced by "This" and the class name.
        const char* description;
    } cases[] = {
        {m_box, {}, "'Radiobox' (ID__RADIOBOX) has default width, default height.Number of rows: 1. "},
        {m_box,
         {{"Label", wxVariant(wxString())}, {"wxRA_SPECIFY_ROWS", false}, {"wxRA_SPECIFY_COLS", true},
          {"Major dimension count", 2L}, {"Width", 120L}},
         "This wxRadioBox (ID__RADIOBOX) has width=120, default height.Number of columns: 2. "},
        {m_box, {{"Id name", wxVariant(wxString())}, {"wxRA_SPECIFY_COLS", false}},
         "This wxRadioBox has width=120, default height.. "},
        {m_button, {}, "'Radiobutton' (ID__RADIOBUTTON) has default width, default height."},
        {m_button, {{"Label", wxVariant(wxString())}, {"wxRB_SINGLE", true}, {"Height", 30L}},
         "This wxRadioButton (ID__RADIOBUTTON) has default width, height=30. It will be treated as an individual "
         "radio button."},
    };
    for (const Case& c : cases)
    {
        for (const auto& value : c.values)
            c.element->GetProperties().FindProperty(value.first)->SetValue(value.second);
        EXPECT_EQ(c.element->GetDescription(), wxString(c.description));
    }

    // Each row ties an event type to its macro template. The last argument is the pattern for the
    // handler's name, shared by both controls.
    ExpectFirstEventRows({
        {m_box, wxEVT_RADIOBOX, "wxEVT_COMMAND_RADIOBOX_SELECTED", "EVT_RADIOBOX( %ID%, %FUNCTION% )",
         "This handler is called when the user selects an item in the radiobox."},
        {m_button, wxEVT_RADIOBUTTON, "wxEVT_COMMAND_RADIOBUTTON_SELECTED", "EVT_RADIOBUTTON( %ID%, %FUNCTION% )",
         "This handler is called when the user selects an item in the radio button."},
    }, wxT("On%IDNAME%Selected"));

    // Every radio box earns the suggestion to use radio buttons; a radio
    // button with a label adds nothing of its own.
    m_button->SetPropertyString(wxT("Label"), wxT("Radiobutton"));
    // Comparing with a one-element list also rules out further findings. The radio button's label
    // had to be set again beforehand, because the last description row emptied it.
    m_box->CheckIntegrity(nullptr);
    EXPECT_EQ(m_services.m_findings, std::vector<int>{wbRadioBoxProxy::UseRadioButtonsCheck});
    // Findings pile up in the services object, so the radio box's entry has to go before the radio
    // button is checked.
    m_services.m_findings.clear();
    m_button->CheckIntegrity(nullptr);
    EXPECT_TRUE(m_services.m_findings.empty());
}

// Run on both elements, since they have different properties and so different values to refuse.
TEST_F(RadioControlsTest, RefusedValuesRecordNoUndoStep)
{
    ExpectRefusalsRecordNoUndoStep(m_box);
    ExpectRefusalsRecordNoUndoStep(m_button);
}

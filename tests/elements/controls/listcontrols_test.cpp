// The choice, combo box, list box and check list box elements, one shared
// suite run over each kind: their properties, their string lists on the
// design surface and in generated code, the initial selection, style edits,
// refused edits, descriptions and events. The table of kinds says what
// differs between them.
#include <gtest/gtest.h>

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include "codegen/stringliteral.h"
#include "elements/controls/checklistboxproxy.h"
#include "elements/controls/choiceproxy.h"
#include "elements/controls/comboboxproxy.h"
#include "elements/controls/listboxproxy.h"
#include "model/eventhandlers.h"
#include "controlfixture.h"
#include "support/testsupport.h"
#include "toolkit/elementdescriptions.h"

namespace
{
// A style flag set through the property command, with the bit the new
// control must have (0: a flag the toolkit does not keep) and the partner
// the flag clears, if any.
struct StyleEdit
{
    // Name of the property that is set to true; the edits of a kind run one after another on the
    // same element.
    const char* flag;
    long bit;
    // An empty string means that no partner is cleared. It must not be null, because the test
    // reads its first character to decide.
    const char* cleared;
};

// Property values set through the property command, then the description
// they give.
struct DescriptionStep
{
    // Applied in this order and not taken back before the next step, so a later step describes the
    // element with the earlier values still in force. An empty list describes the element with its
    // defaults.
    std::vector<std::pair<const char*, wxVariant>> values;
    const char* description;
};

// What one kind of string-list control is and what sets it apart.
struct StringListKind
{
    // Also ends the name of the generated tests, so it must be unique in the table and hold just
    // letters, digits and underscores, as googletest demands.
    const char* className;
    const char* wxClass;
    const char* idName;
    // The generated string array takes its name from this one: itemChoice3 gives
    // itemChoice3Strings.
    const char* variable;   // the element's code variable
    int paletteId;
    // Not unique: the list box and the check list box both use listBox.
    const char* liveName;   // the live control's window name
    const char* iconName;
    // The macro of the kind's default event, which need not be the first in the events below: the
    // check list box lists its double click first, yet defaults to EVT_CHECKLISTBOX.
    const char* eventMacro;
    // The properties of the kind's own between the common ones, before the
    // window styles.
    std::vector<PropertyRow> ownRows;
    // Properties the kind does not have.
    std::vector<const char*> absent;
    // True for the combo box alone. The choice itself has false here, and the property test
    // accepts it by its class name instead.
    bool isKindOfChoice;
    // The items appear in their display forms; else exactly as written.
    bool displayForms;
    // Makes the control a generated program makes, with the items shown;
    // null for a kind without an initial selection.
    wxControlWithItems* (*makeProgramControl)(wxWindow* parent, const wxArrayString& items);
    // The creation code with empty strings, flag 2 and no project target.
    const char* creationCode;
    // The order matters, since a row may clear what an earlier row has set: for the list box,
    // wxLB_NEEDED_SB clears the wxLB_ALWAYS_SB of the row before it.
    std::vector<StyleEdit> styleEdits;
    std::vector<DescriptionStep> descriptions;
    // The events the kind adds before the update event: type and handler.
    std::vector<std::pair<const char*, const char*>> events;
    // The last translatable property names.
    std::vector<const char*> translatableTail;

    // The factory pointer doubles as the flag for an initial selection, so a new kind with an
    // initial value needs a factory, and one without must leave it null.
    bool HasInitialValue() const { return makeProgramControl != nullptr; }
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StringListKind. Without it a failing test would print the parameter as raw bytes.
void PrintTo(const StringListKind& kind, std::ostream* out)
{
    *out << kind.className;
}

// The rows every kind shares, around the kind's own.
std::vector<PropertyRow> PropertyRowsOf(const StringListKind& kind)
{
    // The sequence of the rows is part of what is tested, so a property inserted into the elements
    // needs its row at the same place here.
    std::vector<PropertyRow> rows = {
        {"Id name", kind.idName, "", "", "", 0, ""},
        {"Class", kind.wxClass, "Class", "", "", 0, ""},
        {"Base class", kind.wxClass, "Class", "", "", 0, ""},
        {"Strings", "", "", "", "", 0, ""},
    };
    // The check list box has no such row and names the property among its absent ones, so the test
    // sees both that the order closes up and that the lookup finds nothing.
    if (kind.HasInitialValue())
        rows.push_back({"Initial value", "", "", "", "", 0, ""});
    rows.push_back({"Help text", "", "", "", "", 0, ""});
    rows.push_back({"Background colour", "", "", "", "", 0, ""});
    rows.push_back({"Data variable", "", "Data Transfer", "", "", 0, ""});
    // The kind's own flags come after the data variable and before wxWANTS_CHARS, where the window
    // styles begin.
    rows.insert(rows.end(), kind.ownRows.begin(), kind.ownRows.end());
    rows.push_back({"wxWANTS_CHARS", "0", "Styles", "window-style", "", wxWANTS_CHARS, ""});
    rows.push_back({"Custom styles", "", "Styles", "", "", 0, ""});
    rows.push_back({"Width", "-1", "Size", "", "", 0, ""});
    rows.push_back({"Custom arguments", "", "", "", "", 0, ""});
    return rows;
}

// Each entry is filled by position, so a field added to or moved in StringListKind has to be added
// or moved in all four entries. The lambdas capture nothing, which lets them convert to the plain
// function pointer of the struct.
const StringListKind kKinds[] = {
    {"wbChoiceProxy",
     "wxChoice",
     "ID_CHOICE",
     "itemChoice3",
     1303,
     "choice",
     "choice",
     "EVT_CHOICE",
     {},
     {"wxSUNKEN_BORDER"},
     false,
     true,
     [](wxWindow* parent, const wxArrayString& items) -> wxControlWithItems* {
         return new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, items);
     },
     "\twxArrayString itemChoice3Strings;\n"
     "\twxChoice* itemChoice3 = new wxChoice( itemDialog1, ID_CHOICE, wxDefaultPosition, wxDefaultSize, "
     "itemChoice3Strings, 0 );\n",
     {{"wxWANTS_CHARS", wxWANTS_CHARS, ""}},
     {{{}, "This wxChoice (ID__CHOICE) has default width, default height."}},
     {{"wxEVT_COMMAND_CHOICE_SELECTED", "On%IDNAME%Selected"}},
     {"Strings", "Initial value"}},
    {"wbComboBoxProxy",
     "wxComboBox",
     "ID_COMBOBOX",
     "itemComboBox3",
     1302,
     "comboBox",
     "combobox",
     "EVT_COMBOBOX",
     {{"wxCB_SIMPLE", "0", "Styles", "window-style", "combo-style", wxCB_SIMPLE, ""},
      {"wxCB_DROPDOWN", "1", "Styles", "window-style", "combo-style", wxCB_DROPDOWN, ""},
      {"wxCB_READONLY", "0", "Styles", "window-style", "combo-style", wxCB_READONLY, ""},
      {"wxCB_SORT", "0", "Styles", "window-style", "", wxCB_SORT, ""},
      {"wxTE_PROCESS_ENTER", "0", "Styles", "window-style", "", wxTE_PROCESS_ENTER, ""}},
     {"wxSUNKEN_BORDER"},
     true,
     true,
     [](wxWindow* parent, const wxArrayString& items) -> wxControlWithItems* {
         // The text starts empty, so that a selection found later can come only from the
         // SetStringSelection call of the test.
         return new wxComboBox(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, items);
     },
     "\twxArrayString itemComboBox3Strings;\n"
     "\twxComboBox* itemComboBox3 = new wxComboBox( itemDialog1, ID_COMBOBOX, wxEmptyString, wxDefaultPosition, "
     "wxDefaultSize, itemComboBox3Strings, wxCB_DROPDOWN );\n",
     {{"wxCB_READONLY", wxCB_READONLY, "wxCB_DROPDOWN"}, {"wxCB_SORT", wxCB_SORT, ""}},
     // Read-only instead of drop-down.
     {{{{"wxCB_SORT", wxVariant(true)}},
       "This wxComboBox (ID__COMBOBOX) has default width, default height. Displays a drop-down list. Strings will "
       "be sorted alphabetically."},
      {{{"wxCB_READONLY", wxVariant(true)}},
       "This wxComboBox (ID__COMBOBOX) has default width, default height. The combobox is read-only. Strings will "
       "be sorted alphabetically."}},
     {{"wxEVT_COMMAND_COMBOBOX_SELECTED", "On%IDNAME%Selected"},
      {"wxEVT_COMMAND_TEXT_UPDATED", "On%IDNAME%Updated"},
      {"wxEVT_COMMAND_TEXT_ENTER", "On%IDNAME%Enter"}},
     {"Strings", "Initial value"}},
    {"wbListBoxProxy",
     "wxListBox",
     "ID_LISTBOX",
     "itemListBox3",
     1304,
     "listBox",
     "listbox",
     "EVT_LISTBOX",
     {{"wxLB_SINGLE", "1", "Styles", "window-style", "listbox-style", wxLB_SINGLE, ""},
      {"wxLB_MULTIPLE", "0", "Styles", "window-style", "listbox-style", wxLB_MULTIPLE, ""},
      {"wxLB_EXTENDED", "0", "Styles", "window-style", "listbox-style", wxLB_EXTENDED, ""},
      {"wxLB_ALWAYS_SB", "0", "Styles", "window-style", "vertical-scrollbar", wxLB_ALWAYS_SB, ""},
      {"wxLB_NEEDED_SB", "0", "Styles", "window-style", "vertical-scrollbar", wxLB_NEEDED_SB, ""},
      {"wxLB_HSCROLL", "0", "Styles", "window-style", "", wxLB_HSCROLL, ""},
      {"wxLB_SORT", "0", "Styles", "window-style", "", wxLB_SORT, ""},
      {"wxNO_BORDER", "0", "Styles", "window-style", "window-border-style", wxNO_BORDER, ""},
      {"wxSUNKEN_BORDER", "0", "Styles", "window-style", "window-border-style", wxSUNKEN_BORDER, ""}},
     {},
     false,
     true,
     [](wxWindow* parent, const wxArrayString& items) -> wxControlWithItems* {
         return new wxListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, items);
     },
     "\twxArrayString itemListBox3Strings;\n"
     "\twxListBox* itemListBox3 = new wxListBox( itemDialog1, ID_LISTBOX, wxDefaultPosition, wxDefaultSize, "
     "itemListBox3Strings, wxLB_SINGLE );\n",
     {{"wxLB_EXTENDED", wxLB_EXTENDED, "wxLB_SINGLE"},
      {"wxLB_ALWAYS_SB", wxLB_ALWAYS_SB, ""},
      {"wxLB_NEEDED_SB", 0, "wxLB_ALWAYS_SB"},
      {"wxSUNKEN_BORDER", wxSUNKEN_BORDER, ""},
      {"wxSIMPLE_BORDER", wxSIMPLE_BORDER, "wxSUNKEN_BORDER"}},
     // Extended instead of single.
     {{{{"wxLB_NEEDED_SB", wxVariant(true)}},
       "This wxListBox (ID__LISTBOX) has default width, default height. It's a single-selection listbox. It will "
       "only show a vertical scrollbar when necessary."},
      {{{"wxLB_EXTENDED", wxVariant(true)}, {"wxLB_NEEDED_SB", wxVariant(false)}, {"wxLB_HSCROLL", wxVariant(true)}},
       "This wxListBox (ID__LISTBOX) has default width, default height. It's an extended-selection listbox. It "
       "will show a horizontal scrollbar."}},
     {{"wxEVT_COMMAND_LISTBOX_SELECTED", "On%IDNAME%Selected"},
      {"wxEVT_COMMAND_LISTBOX_DOUBLECLICKED", "On%IDNAME%DoubleClicked"}},
     {"Initial value", "Strings"}},
    {"wbCheckListBoxProxy",
     "wxCheckListBox",
     "ID_CHECKLISTBOX",
     "itemCheckListBox3",
     1328,
     "listBox",
     "listbox",
     "EVT_CHECKLISTBOX",
     {{"wxLB_SINGLE", "1", "Styles", "window-style", "listbox-style", wxLB_SINGLE, ""},
      {"wxLB_EXTENDED", "0", "Styles", "window-style", "listbox-style", wxLB_EXTENDED, ""},
      {"wxLB_ALWAYS_SB", "0", "Styles", "window-style", "vertical-scrollbar", wxLB_ALWAYS_SB, ""},
      {"wxLB_NEEDED_SB", "0", "Styles", "window-style", "vertical-scrollbar", wxLB_NEEDED_SB, ""},
      {"wxLB_HSCROLL", "0", "Styles", "window-style", "vertical-scrollbar", wxLB_HSCROLL, ""},
      {"wxLB_SORT", "0", "Styles", "window-style", "", wxLB_SORT, ""},
      {"wxRAISED_BORDER", "0", "Styles", "window-style", "window-border-style", wxRAISED_BORDER, ""}},
     {"Initial value"},
     false,
     false,
     nullptr,
     "\twxArrayString itemCheckListBox3Strings;\n"
     "\twxCheckListBox* itemCheckListBox3 = new wxCheckListBox( itemDialog1, ID_CHECKLISTBOX, wxDefaultPosition, "
     "wxDefaultSize, itemCheckListBox3Strings, wxLB_SINGLE );\n",
     {{"wxLB_NEEDED_SB", 0, ""}, {"wxLB_HSCROLL", wxLB_HSCROLL, "wxLB_NEEDED_SB"},
      {"wxLB_ALWAYS_SB", wxLB_ALWAYS_SB, "wxLB_HSCROLL"}},
     {{{{"Width", wxVariant(200L)}, {"wxLB_SORT", wxVariant(true)}},
       "This wxCheckedListBox (ID__CHECKLISTBOX) has width=200, default height."}},
     {{"wxEVT_COMMAND_LISTBOX_DOUBLECLICKED", "On%IDNAME%DoubleClicked"},
      {"wxEVT_COMMAND_LISTBOX_SELECTED", "On%IDNAME%Selected"},
      {"wxEVT_COMMAND_CHECKLISTBOX_TOGGLED", "On%IDNAME%Toggled"}},
     {"Strings"}},
};

// The items a live list control holds.
wxArrayString LiveItems(wbProxy* element)
{
    // The choice, combo box and list boxes share wxItemContainer as a second base that is no
    // wxObject, so the toolkit's own wxDynamicCast cannot reach it and the C++ cast has to cross
    // over from the window.
    auto* container = dynamic_cast<wxItemContainer*>(element->GetLiveWindow());
    // An ASSERT would not compile in a function that returns a value. The failure is recorded
    // here, and the null test below then returns an empty array instead of reading through the
    // pointer.
    EXPECT_NE(container, nullptr);
    return container ? container->GetStrings() : wxArrayString();
}

// Puts each item in brackets so that empty items and blanks stay visible in a comparison: no items
// give an empty text, one empty item gives [], and a, empty, b give [a][][b].
wxString Joined(const wxArrayString& items)
{
    wxString text;
    for (const wxString& item : items)
        text += wxT("[") + item + wxT("]");
    return text;
}

// One control of the kind in the box sizer of a dialog.
class StringListControlTest : public ControlInDialogTest<wbControlProxy>,
                              public testing::WithParamInterface<StringListKind>
{
protected:
    // Googletest sets the parameter before it constructs the fixture, so GetParam can already be
    // used here.
    StringListControlTest() : ControlInDialogTest(GetParam().className, GetParam().variable) {}

    const StringListKind& Kind() const { return GetParam(); }
};

// The name generator replaces the running index with the class name, so a failure reads
// Kinds/StringListControlTest.<test>/wbChoiceProxy, and reordering the table does not rename
// tests.
INSTANTIATE_TEST_SUITE_P(Kinds, StringListControlTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<StringListKind>& info) {
                             return std::string(info.param.className);
                         });
}  // namespace

// Checks the property list against the rows of the kind, then the lookups that a list of rows
// cannot show: properties that must be missing, the main property and the class relations.
TEST_P(StringListControlTest, PropertiesInTheirOrderWithDefaults)
{
    const wbProperties& p = m_control->GetProperties();
    ExpectPropertiesInOrder(p, PropertyRowsOf(Kind()));
    EXPECT_EQ(p.FindProperty(wxT("Strings"))->GetEditorKind(), wxT("stringlist"));
    for (const char* name : Kind().absent)
        EXPECT_EQ(p.FindProperty(name), nullptr) << name;
    EXPECT_EQ(m_control->GetMainPropertyName(), wxT("Strings"));
    EXPECT_EQ(m_control->GetCustomConstructorTemplate().size(), 1u);
    // The combo box is a kind of choice; the list boxes are not, nor is the
    // check list box a kind of list box.
    const wxString className = Kind().className;
    // A class counts as a kind of itself, so the choice is let through by name while its table
    // flag stays false.
    EXPECT_EQ(m_control->IsKindOfClass(wxT("wbChoiceProxy")),
              Kind().isKindOfChoice || className == wxT("wbChoiceProxy"));
    EXPECT_EQ(m_control->IsKindOfClass(wxT("wbListBoxProxy")), className == wxT("wbListBoxProxy"));
}

// One value is split by two pieces of code, the live control's and the generator's, and both must
// agree. A bar ends an item, and text after the last bar counts only when there is some: "a|"
// gives one item, "|" one empty item and "a||" two. Blanks are kept, and an empty item is written
// as wxEmptyString instead of a translated literal.
TEST_P(StringListControlTest, StringListsSplitAlikeOnTheSurfaceAndInCode)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    struct Case
    {
        const char* value;
        const char* items;   // the live items, each in brackets
        std::vector<const char*> adds;   // the array's Add arguments
    } cases[] = {
        {"", "", {}},
        {"a", "[a]", {"_(\"a\")"}},
        {"a|", "[a]", {"_(\"a\")"}},
        {"|a", "[][a]", {"wxEmptyString", "_(\"a\")"}},
        {"a||b", "[a][][b]", {"_(\"a\")", "wxEmptyString", "_(\"b\")"}},
        {"|", "[]", {"wxEmptyString"}},
        {"a||", "[a][]", {"_(\"a\")", "wxEmptyString"}},
        {" x | y", "[ x ][ y]", {"_(\" x \")", "_(\" y\")"}},
    };
    // The cases share one control, so each of them also shows that the items of the case before
    // are gone.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("Strings"), wxVariant(wxString(c.value))), 0);
        EXPECT_EQ(Joined(LiveItems(m_control)), wxString(c.items));

        // The expected text is built from the element's variable, so that one table of cases
        // serves every kind.
        const wxString array = m_control->GetVariableName() + wxT("Strings");
        wxString expected = wxT("\twxArrayString ") + array + wxT(";\n");
        for (const char* literal : c.adds)
            expected += wxT("\t") + array + wxT(".Add(") + literal + wxT(");\n");
        // Only the start is compared, because the constructor call that follows differs from kind
        // to kind. The array has to come first, as that call uses it.
        EXPECT_TRUE(m_control->GenerateCreationCode(2).StartsWith(expected)) << m_control->GenerateCreationCode(2);
    }
}

// With %Strings% among the custom arguments, its expansion brings in the array's declaration and
// leaves the array's name in the argument list. The usual declaration must then be dropped, or the
// generated code would declare the same variable twice.
TEST_P(StringListControlTest, CustomArgumentsNamingTheStringsMakeTheArrayThemselves)
{
    m_control->SetPropertyString(wxT("Strings"), wxT("one|"));
    m_control->SetPropertyString(wxT("Custom arguments"), wxT("%PARENT%, %ID%, %Strings%"));
    const wxString code = m_control->GenerateCreationCode(2);
    const wxString array = m_control->GetVariableName() + wxT("Strings");
    // One array only: the one the custom arguments declared.
    EXPECT_EQ(size_t(code.Find(wxT("wxArrayString "))), code.rfind(wxT("wxArrayString "))) << code;
    // The value "one|" ends in a bar and so holds a single item, which is why one Add line follows
    // the declaration.
    EXPECT_TRUE(code.StartsWith(wxT("\twxArrayString ") + array + wxT(";\n\t") + array + wxT(".Add(_(\"one\"));\n")))
        << code;
    // Only the prefix of the identifier is matched, since its rest depends on the kind.
    EXPECT_TRUE(code.Contains(wxT("( itemDialog1, ID_"))) << code;
    EXPECT_TRUE(code.Contains(wxT(", ") + array + wxT(" );\n"))) << code;
}

// The expected index is not written down. A second control is made the way a generated program
// makes it, and the surface must select what that one selects, so the toolkit's own matching of
// upper and lower case decides cases such as APPLE against apple and Apple.
TEST_P(StringListControlTest, InitialValueIsSelectedAsTheToolkitSelectsIt)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    if (!Kind().HasInitialValue())
    {
        // Nothing is selected at first.
        ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Strings"), wxVariant(wxT("one|two"))), 0);
        EXPECT_EQ(dynamic_cast<wxItemContainer*>(m_control->GetLiveWindow())->GetSelection(), wxNOT_FOUND);
        return;
    }
    // The comparison controls become children of the dialog's live window, next to the control
    // under test.
    wxWindow* parent = m_dialog->GetLiveWindow();
    // In the last case the first item is written A="shown" and shows as shown, so both items read
    // the same and the choice between equal items is compared too.
    struct Case
    {
        const char* strings;
        const char* initial;
    } cases[] = {
        {"Apple|apple|b", "b"},
        {"Apple|apple|b", "apple"},
        {"apple|Apple|b", "APPLE"},
        {"one|two", "three"},
        {"one|two", ""},
        {"A=\"shown\"|shown", "shown"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(wxString(c.strings) + wxT(" / ") + c.initial);
        // Cleared first because new strings select the initial value again; otherwise the value of
        // the case before could leave a selection in the new list.
        ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Initial value"), wxVariant(wxT(""))), 0);
        ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Strings"), wxVariant(wxString(c.strings))), 0);
        EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("Initial value"), wxVariant(wxString(c.initial))), 0);
        // What the generated program does: a fresh control of the class
        // with the items shown, then SetStringSelection of the value.
        wxControlWithItems* program = Kind().makeProgramControl(parent, LiveItems(m_control));
        // The generated code has no selection call for an empty value, so none is made here.
        // Otherwise the display form is passed, because the list holds the shown texts and not the
        // written ones.
        if (*c.initial)
            program->SetStringSelection(wbStringLiteral::GetDisplayString(c.initial));
        // Fetched again for each case, after the edits, so that it is the control now on the
        // surface.
        auto* live = dynamic_cast<wxItemContainer*>(m_control->GetLiveWindow());
        EXPECT_EQ(live->GetSelection(), program->GetSelection());
        // Removes the comparison control from the dialog before the next case makes another one.
        program->Destroy();
    }
    // A value that is not among the items leaves the selection as it was.
    auto* live = dynamic_cast<wxItemContainer*>(m_control->GetLiveWindow());
    // The pointer taken above stays in use over the next edits, so this part relies on changes of
    // the strings and the initial value being made in the control itself, without a new one.
    ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Strings"), wxVariant(wxT("one|two"))), 0);
    ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Initial value"), wxVariant(wxT("two"))), 0);
    EXPECT_EQ(live->GetSelection(), 1);
    ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Initial value"), wxVariant(wxT("none"))), 0);
    EXPECT_EQ(live->GetSelection(), 1);
    // New strings replace the list and select the initial value again.
    ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Initial value"), wxVariant(wxT("z"))), 0);
    // The value z matched nothing while the list held one and two. It is kept all the same, and is
    // found at index 2 once these strings arrive.
    ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Strings"), wxVariant(wxT("x|y|z"))), 0);
    EXPECT_EQ(live->GetSelection(), 2);
    EXPECT_EQ(live->GetCount(), 3u);

    // A list box that keeps several selections shows only the initial one.
    if (!m_control->HasProperty(wxT("wxLB_MULTIPLE")))
        return;
    // A style edit makes a new control, so the pointer used so far must not be used beyond this
    // line; the list box is fetched again below.
    ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("wxLB_MULTIPLE"), wxVariant(true)), 0);
    ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Strings"), wxVariant(wxT("p|q|r"))), 0);
    auto* listBox = wxDynamicCast(m_control->GetLiveWindow(), wxListBox);
    ASSERT_NE(listBox, nullptr);
    ASSERT_TRUE(listBox->HasMultipleSelection());
    // Selects p by hand. A list with multiple selection would keep it when r is added, giving the
    // two indexes 0 and 2, so the single result 2 below shows that the old selection was cleared
    // first.
    listBox->SetSelection(0);
    ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Initial value"), wxVariant(wxT("r"))), 0);
    wxArrayInt selections;
    ASSERT_EQ(listBox->GetSelections(selections), 1);
    EXPECT_EQ(selections[0], 2);
}

// An item can be written as a symbol with its text, as in GREETING="Hi". Kinds with display forms
// show only Hi, while the check list box shows the whole written text.
TEST_P(StringListControlTest, ItemsShowInDisplayFormsOrAsWritten)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Strings"), wxVariant(wxT("GREETING=\"Hi\"|plain"))), 0);
    EXPECT_EQ(Joined(LiveItems(m_control)),
              Kind().displayForms ? wxT("[Hi][plain]") : wxT("[GREETING=\"Hi\"][plain]"));
    EXPECT_EQ(m_control->GetLiveWindow()->GetName(), wxString(Kind().liveName));
    // Every check box of a new list starts cleared.
    if (auto* checks = wxDynamicCast(m_control->GetLiveWindow(), wxCheckListBox))
    {
        EXPECT_FALSE(checks->IsChecked(0));
    }
}

// Builds the control outside the design surface: a copy of the element goes under a holder whose
// live window is a plain panel, and CreateLiveWindow gets false where the surface is made with
// true. The identifier, the disabled state, the items and the selection must then reach the real
// control.
TEST_P(StringListControlTest, TestWindowControlHasItsIdentifierItemsAndState)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("test"));
    auto* panel = new wxPanel(frame);
    auto* holder = new wbDialogProxy;   // gives the copy a parent window
    holder->SetLiveWindow(panel);
    m_control->SetPropertyLong(wxT("Id value"), 10010);
    m_control->SetPropertyString(wxT("Strings"), wxT("x|y"));
    if (Kind().HasInitialValue())
        m_control->SetPropertyString(wxT("Initial value"), wxT("y"));
    m_control->SetPropertyBool(wxT("Enabled"), false);
    // The copy carries over the properties set above but no live window; sharing the original's
    // would leave two elements with one control.
    wbProxy* copy = m_control->Clone();
    EXPECT_EQ(copy->GetLiveWindow(), nullptr);
    holder->AddChild(copy);
    EXPECT_TRUE(copy->CreateLiveWindow(false));
    wxWindow* live = copy->GetLiveWindow();
    // An if instead of an ASSERT, which would return at once and skip the clean-up at the end of
    // the test.
    if (live)
    {
        EXPECT_EQ(live->GetId(), 10010);
        EXPECT_FALSE(live->IsEnabled());
        EXPECT_EQ(Joined(LiveItems(copy)), wxT("[x][y]"));
        // The value y is the second of x and y, hence index 1; without an initial value nothing is
        // selected.
        EXPECT_EQ(dynamic_cast<wxItemContainer*>(live)->GetSelection(), Kind().HasInitialValue() ? 1 : wxNOT_FOUND);
    }
    // The elements give up their windows before they are deleted, and the frame goes last because
    // the holder was handed its panel as live window.
    holder->DestroyLiveWindows();
    holder->ClearLiveWindows();
    holder->ClearDocumentRecursive();
    holder->DeleteRecursively(false);
    frame->Destroy();
}

// A changed style flag has to replace the control on the surface, keeping its place in the sizer
// and its items, whereas an element without a control must not gain one through such an edit.
TEST_P(StringListControlTest, StyleEditsRecreateShownControlsOnly)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // The edits add up on one element. For the check list box wxLB_NEEDED_SB is set first,
    // wxLB_HSCROLL then clears it, and wxLB_ALWAYS_SB clears wxLB_HSCROLL in turn, as the three
    // share one group.
    for (const StyleEdit& c : Kind().styleEdits)
    {
        SCOPED_TRACE(c.flag);
        ASSERT_EQ(m_services.ChangeProperty(m_control, wxT("Strings"), wxVariant(wxT("b|a"))), 0);
        // The weak reference turns null when its window is destroyed. Comparing plain pointers
        // would not do, since the new control may be given the address of the old one.
        wxWeakRef<wxWindow> before(m_control->GetLiveWindow());
        ASSERT_TRUE(before);
        EXPECT_EQ(m_services.ChangeProperty(m_control, c.flag, wxVariant(true)), 0);
        if (*c.cleared)
        {
            EXPECT_FALSE(m_control->GetPropertyBool(c.cleared));
        }
        EXPECT_FALSE(before);
        wxWindow* now = m_control->GetLiveWindow();
        ASSERT_NE(now, nullptr);
        // A bit of 0 could never pass the mask below, so for such a flag only the property and the
        // new control are checked.
        if (c.bit)
        {
            EXPECT_TRUE(now->GetWindowStyleFlag() & c.bit);
        }
        // The new control is in the sizer with its items.
        EXPECT_NE(m_sizer->GetLiveSizer()->GetItem(now), nullptr);
        // Only the number is compared, because a sorting flag may turn b and a round: the combo
        // box has wxCB_SORT among its edits.
        EXPECT_EQ(LiveItems(m_control).size(), 2u);
    }
    // An extended list lets the user pick several items.
    if (m_control->HasProperty(wxT("wxLB_EXTENDED")) && m_control->GetPropertyBool(wxT("wxLB_EXTENDED")))
    {
        // Only the list box gets here. The check list box has the property too, but none of its
        // edits sets it, and the other two kinds lack it.
        auto* list = wxDynamicCast(m_control->GetLiveWindow(), wxListBox);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->HasMultipleSelection());
    }

    // A hidden element has no control on the surface and gets none.
    EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("Hidden"), wxVariant(true)), 0);
    EXPECT_EQ(m_control->GetLiveWindow(), nullptr);
    // The edit still succeeds with 0, as the property changes even though there is no control to
    // replace.
    EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("wxWANTS_CHARS"), wxVariant(false)), 0);
    EXPECT_EQ(m_control->GetLiveWindow(), nullptr);
}

TEST_P(StringListControlTest, RefusedValuesArePassedOnAndRecordNoUndoStep)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    ExpectRefusalsRecordNoUndoStep(m_control);
}

TEST_P(StringListControlTest, CreationCodeDescriptionsEventsAndIcon)
{
    // Compared before anything is changed, because the description steps below set styles that the
    // constructor call would write out.
    EXPECT_EQ(m_control->GenerateCreationCode(2), wxString(Kind().creationCode));
    for (const DescriptionStep& step : Kind().descriptions)
    {
        // Values stay set from step to step: the combo box is sorted in its first step, so its
        // second description still mentions the sorting. The expected texts also show the
        // underscore of an identifier doubled, ID_CHOICE as ID__CHOICE.
        for (const auto& value : step.values)
            m_services.ChangeProperty(m_control, value.first, value.second);
        EXPECT_EQ(m_control->GetDescription(), wxString(step.description));
    }

    wbEventHandlerInfos infos;
    m_control->DefineEventHandlers(infos);
    const size_t count = Kind().events.size();
    // The kind's own events must be followed by the update event and at least one more. Stopping
    // here keeps the indexed reads below within the list.
    ASSERT_GT(infos.GetCount(), count + 1);
    for (size_t i = 0; i < count; ++i)
    {
        EXPECT_EQ(infos.Item(i)->m_eventTypeName, wxString(Kind().events[i].first)) << i;
        EXPECT_EQ(infos.Item(i)->m_handlerNameTemplate, wxString(Kind().events[i].second)) << i;
        // The placeholders are still unexpanded at this stage, so the ending is the same for all
        // these events.
        EXPECT_TRUE(infos.Item(i)->m_tableMacro.EndsWith(wxT("( %ID%, %FUNCTION% )"))) << i;
    }
    EXPECT_EQ(infos.Item(count)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
    EXPECT_EQ(m_control->GetDefaultEventMacro(), wxString(Kind().eventMacro));
    EXPECT_EQ(m_control->GetIconName(), wxString(Kind().iconName));

    wxArrayString names;
    m_control->GetTranslatablePropertyNames(names);
    const std::vector<const char*>& tail = Kind().translatableTail;
    // Guards the subtraction below, which is unsigned and would wrap if there were fewer names
    // than expected. With five names and a tail of two, the indexes compared are 3 and 4.
    ASSERT_GE(names.size(), tail.size());
    for (size_t i = 0; i < tail.size(); ++i)
        EXPECT_EQ(names[names.size() - tail.size() + i], wxString(tail[i]));
}

// Goes from the palette number to an element through the standard catalogue, so a number in the
// table that belongs to another kind is noticed here.
TEST_P(StringListControlTest, PaletteKindMakesThisElement)
{
    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    wbProxy* element = nullptr;
    ASSERT_TRUE(catalogue.CreateElement("Standard", Kind().paletteId, nullptr, element));
    ASSERT_NE(element, nullptr);
    // The exact class is asked for, because the combo box is also a kind of choice and a looser
    // test would accept it in the choice's place.
    EXPECT_TRUE(element->IsExactlyClass(Kind().className));
    EXPECT_TRUE(element->HasProperty(wxT("Strings")));
    // This element was never put into the fixture's dialog, so the test has to delete it itself.
    element->DeleteRecursively(false);
}

// What the kinds write differently: the choice for older toolkits and the
// initial selection of each kind.
class ListControlCodeTest : public ControlInDialogTest<wbChoiceProxy>
{
protected:
    ListControlCodeTest() : ControlInDialogTest(wxT("wbChoiceProxy"), wxT("itemChoice3")) {}

    // Puts another element into the sizer of the same dialog and fixes its code variable, so that
    // the expected code can name it: item4 gives the array item4Strings.
    wbControlProxy* Add(const wxString& className, const wxString& variable)
    {
        auto* element = fwtest::MakeElement<wbControlProxy>(className, m_sizer);
        element->SetCodeVariable(variable);
        return element;
    }
};

TEST_F(ListControlCodeTest, ChoiceCodeFollowsTheTargetVersion)
{
    m_control->SetPropertyString(wxT("Strings"), wxT("a|b"));
    // The items are a and b, so B matches neither exactly. The selection call is written all the
    // same: the generator does not compare the value with the items.
    m_control->SetPropertyString(wxT("Initial value"), wxT("B"));
    const wxString choiceArray = wxT("\twxArrayString itemChoice3Strings;\n\titemChoice3Strings.Add(_(\"a\"));\n"
                                     "\titemChoice3Strings.Add(_(\"b\"));\n");
    // From here on the target version set for each case belongs to a project.
    m_services.m_hasProject = true;
    // Target 2.4.2 makes the choice from a count and a plain array pointer, while 2.5.0, <Any> and
    // no target pass the wxArrayString itself. The flags vary as well: with 2 the identifier is
    // written by name, with 5 it goes through XRCID and the sizer's Add line follows.
    struct Case
    {
        const char* target;
        int flags;
        wxString code;
    } cases[] = {
        {"", 2,
         choiceArray + wxT("\twxChoice* itemChoice3 = new wxChoice( itemDialog1, ID_CHOICE, wxDefaultPosition, "
                           "wxDefaultSize, itemChoice3Strings, 0 );\n"
                           "\titemChoice3->SetStringSelection(_(\"B\"));\n")},
        {"2.4.2", 2,
         choiceArray + wxT("\twxChoice* itemChoice3 = new wxChoice( itemDialog1, ID_CHOICE, wxDefaultPosition, "
                           "wxDefaultSize, itemChoice3Strings.Count(), itemChoice3Strings.GetStringArray(), 0 );\n"
                           "\titemChoice3->SetStringSelection(_(\"B\"));\n")},
        {"2.5.0", 5,
         choiceArray + wxT("\twxChoice* itemChoice3 = new wxChoice( itemDialog1, XRCID(\"ID_CHOICE\"), "
                           "wxDefaultPosition, wxDefaultSize, itemChoice3Strings, 0 );\n"
                           "\titemChoice3->SetStringSelection(_(\"B\"));\n"
                           "\titemBoxSizer2->Add(itemChoice3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n")},
        {"<Any>", 2,
         choiceArray + wxT("\twxChoice* itemChoice3 = new wxChoice( itemDialog1, ID_CHOICE, wxDefaultPosition, "
                           "wxDefaultSize, itemChoice3Strings, 0 );\n"
                           "\titemChoice3->SetStringSelection(_(\"B\"));\n")},
    };
    for (const Case& c : cases)
    {
        m_services.m_target = c.target;
        EXPECT_EQ(m_control->GenerateCreationCode(c.flags), c.code) << c.target << " " << c.flags;
    }
    // The other kinds take the array alike for older toolkits.
    m_services.m_target = wxT("2.4.2");
    // Still at 2.4.2, where the choice alone changes its constructor. These elements have no
    // strings, so the array is declared and nothing is added to it.
    EXPECT_EQ(Add(wxT("wbComboBoxProxy"), wxT("item4"))->GenerateCreationCode(2),
              wxT("\twxArrayString item4Strings;\n"
                  "\twxComboBox* item4 = new wxComboBox( itemDialog1, ID_COMBOBOX, wxEmptyString, wxDefaultPosition, "
                  "wxDefaultSize, item4Strings, wxCB_DROPDOWN );\n"));
    EXPECT_EQ(Add(wxT("wbCheckListBoxProxy"), wxT("item6"))->GenerateCreationCode(2),
              wxT("\twxArrayString item6Strings;\n"
                  "\twxCheckListBox* item6 = new wxCheckListBox( itemDialog1, ID_CHECKLISTBOX, wxDefaultPosition, "
                  "wxDefaultSize, item6Strings, wxLB_SINGLE );\n"));
    // Back to no target, so that the code below passes the array itself again.
    m_services.m_target = wxEmptyString;

    // Brackets, dots and hyphens leave the array's name.
    m_control->SetPropertyString(wxT("Member variable name"), wxT("m_choice[2]"));
    // A member m_choice[2] is assigned without a type in front, being declared elsewhere, but its
    // array is a local variable and needs a valid name, so the brackets go and m_choice2Strings
    // remains.
    const wxString member = m_control->GenerateCreationCode(2);
    EXPECT_TRUE(member.StartsWith(wxT("\twxArrayString m_choice2Strings;\n"))) << member;
    EXPECT_TRUE(member.Contains(wxT("\tm_choice[2] = new wxChoice( itemDialog1, ID_CHOICE, wxDefaultPosition, "
                                    "wxDefaultSize, m_choice2Strings, 0 );\n")))
        << member;
}

// Compares how the kinds turn an initial value into code: a constructor argument and a selection
// call for the combo box, the call alone for the list box, and neither for the check list box.
TEST_F(ListControlCodeTest, EachKindWritesItsInitialSelection)
{
    // The combo box starts its text with the value as written and selects
    // the text that the list shows.
    wbControlProxy* combo = Add(wxT("wbComboBoxProxy"), wxT("item4"));
    combo->SetPropertyString(wxT("Strings"), wxT("Hi|Ho"));
    // One value is written in two forms: the constructor gets the symbol GREETING, while the
    // selection call gets the text Hi, which is what the list shows.
    combo->SetPropertyString(wxT("Initial value"), wxT("GREETING=\"Hi\""));
    combo->SetPropertyBool(wxT("wxCB_READONLY"), true);
    // Setting a property directly does not clear its partner as the property command does, so the
    // drop-down flag, on by default, is taken away by hand; otherwise both flags would be written.
    combo->SetPropertyBool(wxT("wxCB_DROPDOWN"), false);
    const wxString comboCode = combo->GenerateCreationCode(2);
    EXPECT_TRUE(comboCode.Contains(wxT("new wxComboBox( itemDialog1, ID_COMBOBOX, GREETING, wxDefaultPosition, "
                                       "wxDefaultSize, item4Strings, wxCB_READONLY );\n")))
        << comboCode;
    EXPECT_TRUE(comboCode.EndsWith(wxT("\titem4->SetStringSelection(_(\"Hi\"));\n"))) << comboCode;

    // List boxes: selection for the list box, never for the check list box.
    wbControlProxy* list = Add(wxT("wbListBoxProxy"), wxT("item5"));
    list->SetPropertyString(wxT("Initial value"), wxT("x"));
    list->SetPropertyBool(wxT("wxLB_SORT"), true);
    // Set after the sorting flag but expected before it: the generated flags follow the order of
    // the properties, not the order in which they were set.
    list->SetPropertyBool(wxT("wxLB_HSCROLL"), true);
    EXPECT_TRUE(list->GenerateCreationCode(2).EndsWith(
        wxT("item5Strings, wxLB_SINGLE|wxLB_HSCROLL|wxLB_SORT );\n\titem5->SetStringSelection(_(\"x\"));\n")))
        << list->GenerateCreationCode(2);
    wbControlProxy* checks = Add(wxT("wbCheckListBoxProxy"), wxT("item6"));
    checks->SetPropertyString(wxT("Strings"), wxT("x"));
    EXPECT_FALSE(checks->GenerateCreationCode(2).Contains(wxT("Selection"))) << checks->GenerateCreationCode(2);
    // The class name wxCheckListBox does not match this search, as there the word Check is
    // followed by List and not by a bracket. A match would be a call that ticks an item.
    EXPECT_FALSE(checks->GenerateCreationCode(2).Contains(wxT("Check("))) << checks->GenerateCreationCode(2);
}

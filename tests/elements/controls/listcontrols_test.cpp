// The choice, combo box, list box and check list box elements: their
// properties, their string lists on the design surface and in generated
// code, the initial selection, style edits, refused edits, descriptions and
// events.
#include <gtest/gtest.h>

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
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
const char* const kListClasses[] = {"wbChoiceProxy", "wbComboBoxProxy", "wbListBoxProxy", "wbCheckListBoxProxy"};

// The items a live list control holds.
wxArrayString LiveItems(wbProxy* element)
{
    auto* container = dynamic_cast<wxItemContainer*>(element->GetLiveWindow());
    EXPECT_NE(container, nullptr);
    return container ? container->GetStrings() : wxArrayString();
}

wxString Joined(const wxArrayString& items)
{
    wxString text;
    for (const wxString& item : items)
        text += wxT("[") + item + wxT("]");
    return text;
}

class ListControlsTest : public ControlInDialogTest<wbChoiceProxy>
{
protected:
    ListControlsTest() : ControlInDialogTest(wxT("wbChoiceProxy"), wxT("itemChoice3")) {}

    // Another element of the named class in the dialog's sizer.
    wbControlProxy* Add(const wxString& className, const wxString& variable)
    {
        auto* element = MakeRegisteredElement<wbControlProxy>(className, m_sizer);
        element->SetCodeVariable(variable);
        return element;
    }
    // One element of each list class, the choice first.
    std::vector<wbControlProxy*> AddAll()
    {
        std::vector<wbControlProxy*> all{m_control};
        int n = 4;
        for (const char* className : kListClasses)
            if (wxString(className) != wxT("wbChoiceProxy"))
                all.push_back(Add(className, wxString::Format(wxT("item%d"), n++)));
        return all;
    }

    wbChoiceProxy*& m_choice = m_control;
};
}  // namespace

TEST_F(ListControlsTest, PropertiesInTheirOrderWithDefaults)
{
    struct Case
    {
        const char* className;
        const char* name;
        const char* value;
        const char* category;
        const char* exclusive;
        long bit;
    } cases[] = {
        {"wbChoiceProxy", "Id name", "ID_CHOICE", "", "", 0},
        {"wbChoiceProxy", "Class", "wxChoice", "Class", "", 0},
        {"wbChoiceProxy", "Base class", "wxChoice", "Class", "", 0},
        {"wbChoiceProxy", "Strings", "", "", "", 0},
        {"wbChoiceProxy", "Initial value", "", "", "", 0},
        {"wbChoiceProxy", "Help text", "", "", "", 0},
        {"wbChoiceProxy", "Background colour", "", "", "", 0},
        {"wbChoiceProxy", "Data variable", "", "Data Transfer", "", 0},
        {"wbChoiceProxy", "wxWANTS_CHARS", "0", "Styles", "", wxWANTS_CHARS},
        {"wbChoiceProxy", "Custom styles", "", "Styles", "", 0},
        {"wbChoiceProxy", "Width", "-1", "Size", "", 0},
        {"wbChoiceProxy", "Custom arguments", "", "", "", 0},
        {"wbComboBoxProxy", "Id name", "ID_COMBOBOX", "", "", 0},
        {"wbComboBoxProxy", "Class", "wxComboBox", "Class", "", 0},
        {"wbComboBoxProxy", "Strings", "", "", "", 0},
        {"wbComboBoxProxy", "Initial value", "", "", "", 0},
        {"wbComboBoxProxy", "Data variable", "", "Data Transfer", "", 0},
        {"wbComboBoxProxy", "wxCB_SIMPLE", "0", "Styles", "combo-style", wxCB_SIMPLE},
        {"wbComboBoxProxy", "wxCB_DROPDOWN", "1", "Styles", "combo-style", wxCB_DROPDOWN},
        {"wbComboBoxProxy", "wxCB_READONLY", "0", "Styles", "combo-style", wxCB_READONLY},
        {"wbComboBoxProxy", "wxCB_SORT", "0", "Styles", "", wxCB_SORT},
        {"wbComboBoxProxy", "wxTE_PROCESS_ENTER", "0", "Styles", "", wxTE_PROCESS_ENTER},
        {"wbComboBoxProxy", "wxWANTS_CHARS", "0", "Styles", "", wxWANTS_CHARS},
        {"wbComboBoxProxy", "Custom arguments", "", "", "", 0},
        {"wbListBoxProxy", "Id name", "ID_LISTBOX", "", "", 0},
        {"wbListBoxProxy", "Class", "wxListBox", "Class", "", 0},
        {"wbListBoxProxy", "Strings", "", "", "", 0},
        {"wbListBoxProxy", "Initial value", "", "", "", 0},
        {"wbListBoxProxy", "Data variable", "", "Data Transfer", "", 0},
        {"wbListBoxProxy", "wxLB_SINGLE", "1", "Styles", "listbox-style", wxLB_SINGLE},
        {"wbListBoxProxy", "wxLB_MULTIPLE", "0", "Styles", "listbox-style", wxLB_MULTIPLE},
        {"wbListBoxProxy", "wxLB_EXTENDED", "0", "Styles", "listbox-style", wxLB_EXTENDED},
        {"wbListBoxProxy", "wxLB_ALWAYS_SB", "0", "Styles", "vertical-scrollbar", wxLB_ALWAYS_SB},
        {"wbListBoxProxy", "wxLB_NEEDED_SB", "0", "Styles", "vertical-scrollbar", wxLB_NEEDED_SB},
        {"wbListBoxProxy", "wxLB_HSCROLL", "0", "Styles", "", wxLB_HSCROLL},
        {"wbListBoxProxy", "wxLB_SORT", "0", "Styles", "", wxLB_SORT},
        {"wbListBoxProxy", "wxNO_BORDER", "0", "Styles", "window-border-style", wxNO_BORDER},
        {"wbListBoxProxy", "wxSUNKEN_BORDER", "0", "Styles", "window-border-style", wxSUNKEN_BORDER},
        {"wbListBoxProxy", "wxWANTS_CHARS", "0", "Styles", "", wxWANTS_CHARS},
        {"wbListBoxProxy", "Custom arguments", "", "", "", 0},
        {"wbCheckListBoxProxy", "Id name", "ID_CHECKLISTBOX", "", "", 0},
        {"wbCheckListBoxProxy", "Class", "wxCheckListBox", "Class", "", 0},
        {"wbCheckListBoxProxy", "Strings", "", "", "", 0},
        {"wbCheckListBoxProxy", "Data variable", "", "Data Transfer", "", 0},
        {"wbCheckListBoxProxy", "wxLB_SINGLE", "1", "Styles", "listbox-style", wxLB_SINGLE},
        {"wbCheckListBoxProxy", "wxLB_EXTENDED", "0", "Styles", "listbox-style", wxLB_EXTENDED},
        {"wbCheckListBoxProxy", "wxLB_ALWAYS_SB", "0", "Styles", "vertical-scrollbar", wxLB_ALWAYS_SB},
        {"wbCheckListBoxProxy", "wxLB_NEEDED_SB", "0", "Styles", "vertical-scrollbar", wxLB_NEEDED_SB},
        {"wbCheckListBoxProxy", "wxLB_HSCROLL", "0", "Styles", "vertical-scrollbar", wxLB_HSCROLL},
        {"wbCheckListBoxProxy", "wxLB_SORT", "0", "Styles", "", wxLB_SORT},
        {"wbCheckListBoxProxy", "wxRAISED_BORDER", "0", "Styles", "window-border-style", wxRAISED_BORDER},
        {"wbCheckListBoxProxy", "Custom arguments", "", "", "", 0},
    };
    std::map<wxString, wbProxy*> elements;
    for (const char* className : kListClasses)
        elements[className] = wxString(className) == wxT("wbChoiceProxy") ? m_choice : Add(className, wxT("x"));
    std::map<wxString, int> lastIndex;
    for (const Case& c : cases)
    {
        const wbProperties& p = elements[c.className]->GetProperties();
        wbProperty* property = p.FindProperty(c.name);
        ASSERT_NE(property, nullptr) << c.className << " " << c.name;
        EXPECT_EQ(property->GetValueAsString(), wxString(c.value)) << c.className << " " << c.name;
        EXPECT_EQ(property->GetCategory(), wxString(c.category)) << c.className << " " << c.name;
        EXPECT_EQ(property->GetExclusiveGroup(), wxString(c.exclusive)) << c.className << " " << c.name;
        EXPECT_EQ(long(property->GetStyleBit()), c.bit) << c.className << " " << c.name;
        if (wxString(c.name) == wxT("Strings"))
        {
            EXPECT_EQ(property->GetEditorKind(), wxT("stringlist")) << c.className;
        }
        // Each class's rows list its properties in the order they are defined.
        int index = -1;
        for (size_t i = 0; i < p.GetCount(); ++i)
            if (p.GetNth(i) == property)
                index = int(i);
        auto last = lastIndex.find(c.className);
        if (last != lastIndex.end())
        {
            EXPECT_GT(index, last->second) << c.className << " " << c.name;
        }
        lastIndex[c.className] = index;
    }
    // A choice and a combo box offer no border; a check list box no initial
    // selection.
    EXPECT_FALSE(m_choice->HasProperty(wxT("wxSUNKEN_BORDER")));
    EXPECT_FALSE(elements["wbComboBoxProxy"]->HasProperty(wxT("wxSUNKEN_BORDER")));
    EXPECT_FALSE(elements["wbCheckListBoxProxy"]->HasProperty(wxT("Initial value")));
    for (const char* className : kListClasses)
    {
        EXPECT_EQ(elements[className]->GetMainPropertyName(), wxT("Strings")) << className;
        EXPECT_EQ(static_cast<wbWindowProxy*>(elements[className])->GetCustomConstructorTemplate().size(), 1u)
            << className;
    }
    // The combo box is a kind of choice; the list boxes are not.
    EXPECT_TRUE(elements["wbComboBoxProxy"]->IsKindOfClass(wxT("wbChoiceProxy")));
    EXPECT_FALSE(elements["wbListBoxProxy"]->IsKindOfClass(wxT("wbChoiceProxy")));
    EXPECT_FALSE(elements["wbCheckListBoxProxy"]->IsKindOfClass(wxT("wbListBoxProxy")));
}

TEST_F(ListControlsTest, StringListsSplitAlikeOnTheSurfaceAndInCode)
{
    std::vector<wbControlProxy*> all = AddAll();
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    struct Case
    {
        const char* value;
        const char* items;   // the live items, each in brackets
        const char* adds;    // the array's Add arguments, joined by blanks
    } cases[] = {
        {"", "", ""},
        {"a", "[a]", "_(\"a\")"},
        {"a|", "[a]", "_(\"a\")"},
        {"|a", "[][a]", "wxEmptyString _(\"a\")"},
        {"a||b", "[a][][b]", "_(\"a\") wxEmptyString _(\"b\")"},
        {"|", "[]", "wxEmptyString"},
        {"a||", "[a][]", "_(\"a\") wxEmptyString"},
        {" x | y", "[ x ][ y]", "_(\" x \") _(\" y\")"},
    };
    for (const Case& c : cases)
    {
        for (wbControlProxy* element : all)
        {
            const wxString className = element->GetClassInfo()->GetClassName();
            EXPECT_EQ(m_services.ChangeProperty(element, wxT("Strings"), wxVariant(wxString(c.value))), 0)
                << className << " '" << c.value << "'";
            EXPECT_EQ(Joined(LiveItems(element)), wxString(c.items)) << className << " '" << c.value << "'";

            const wxString array = element->GetVariableName() + wxT("Strings");
            wxString expected = wxT("\twxArrayString ") + array + wxT(";\n");
            wxString adds = c.adds;
            if (!adds.empty())
                for (const wxString& literal : wxSplit(adds, wxT(' '), wxT('\0')))
                    expected += wxT("\t") + array + wxT(".Add(") + literal + wxT(");\n");
            // The " x | y" case holds blanks inside its literals.
            if (wxString(c.value) == wxT(" x | y"))
                expected = wxT("\twxArrayString ") + array + wxT(";\n\t") + array + wxT(".Add(_(\" x \"));\n\t") +
                           array + wxT(".Add(_(\" y\"));\n");
            EXPECT_TRUE(element->GenerateCreationCode(2).StartsWith(expected))
                << className << " '" << c.value << "'\n"
                << element->GenerateCreationCode(2);
        }
    }
}

TEST_F(ListControlsTest, CustomArgumentsNamingTheStringsMakeTheArrayThemselves)
{
    std::vector<wbControlProxy*> all = AddAll();
    for (wbControlProxy* element : all)
    {
        const wxString className = element->GetClassInfo()->GetClassName();
        element->SetPropertyString(wxT("Strings"), wxT("one|"));
        element->SetPropertyString(wxT("Custom arguments"), wxT("%PARENT%, %ID%, %Strings%"));
        const wxString code = element->GenerateCreationCode(2);
        const wxString array = element->GetVariableName() + wxT("Strings");
        // One array only: the one the custom arguments declared.
        EXPECT_EQ(size_t(code.Find(wxT("wxArrayString "))), code.rfind(wxT("wxArrayString "))) << className << "\n"
                                                                                              << code;
        EXPECT_TRUE(code.StartsWith(wxT("\twxArrayString ") + array + wxT(";\n\t") + array +
                                    wxT(".Add(_(\"one\"));\n")))
            << className << "\n"
            << code;
        EXPECT_TRUE(code.Contains(wxT("( itemDialog1, ID_"))) << code;
        EXPECT_TRUE(code.Contains(wxT(", ") + array + wxT(" );\n"))) << code;
    }
}

TEST_F(ListControlsTest, InitialValueIsSelectedAsTheToolkitSelectsIt)
{
    std::vector<wbControlProxy*> all = AddAll();
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxWindow* parent = m_dialog->GetLiveWindow();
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
        for (wbControlProxy* element : all)
        {
            if (!element->HasProperty(wxT("Initial value")))
                continue;
            const wxString className = element->GetClassInfo()->GetClassName();
            ASSERT_EQ(m_services.ChangeProperty(element, wxT("Initial value"), wxVariant(wxT(""))), 0);
            ASSERT_EQ(m_services.ChangeProperty(element, wxT("Strings"), wxVariant(wxString(c.strings))), 0);
            EXPECT_EQ(m_services.ChangeProperty(element, wxT("Initial value"), wxVariant(wxString(c.initial))), 0);
            // What the generated program does: a fresh control of the class
            // with the items shown, then SetStringSelection of the value.
            wxArrayString shown = LiveItems(element);
            wxControlWithItems* program = nullptr;
            if (className == wxT("wbChoiceProxy"))
                program = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, shown);
            else if (className == wxT("wbComboBoxProxy"))
                program = new wxComboBox(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, shown);
            else
                program = new wxListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, shown);
            if (*c.initial)
                program->SetStringSelection(wbStringLiteral::GetDisplayString(c.initial));
            auto* live = dynamic_cast<wxItemContainer*>(element->GetLiveWindow());
            EXPECT_EQ(live->GetSelection(), program->GetSelection())
                << className << " " << c.strings << " / " << c.initial;
            program->Destroy();
        }
    }
    // A value that is not among the items leaves the selection as it was.
    ASSERT_EQ(m_services.ChangeProperty(m_choice, wxT("Strings"), wxVariant(wxT("one|two"))), 0);
    ASSERT_EQ(m_services.ChangeProperty(m_choice, wxT("Initial value"), wxVariant(wxT("two"))), 0);
    auto* choice = wxDynamicCast(m_choice->GetLiveWindow(), wxChoice);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetSelection(), 1);
    ASSERT_EQ(m_services.ChangeProperty(m_choice, wxT("Initial value"), wxVariant(wxT("none"))), 0);
    EXPECT_EQ(choice->GetSelection(), 1);
    // New strings replace the list and select the initial value again.
    ASSERT_EQ(m_services.ChangeProperty(m_choice, wxT("Initial value"), wxVariant(wxT("z"))), 0);
    ASSERT_EQ(m_services.ChangeProperty(m_choice, wxT("Strings"), wxVariant(wxT("x|y|z"))), 0);
    EXPECT_EQ(choice->GetSelection(), 2);
    EXPECT_EQ(choice->GetCount(), 3u);

    // A list box that keeps several selections shows only the initial one.
    wbControlProxy* list = all[2];
    ASSERT_EQ(m_services.ChangeProperty(list, wxT("wxLB_MULTIPLE"), wxVariant(true)), 0);
    ASSERT_EQ(m_services.ChangeProperty(list, wxT("Strings"), wxVariant(wxT("p|q|r"))), 0);
    auto* listBox = wxDynamicCast(list->GetLiveWindow(), wxListBox);
    ASSERT_NE(listBox, nullptr);
    ASSERT_TRUE(listBox->HasMultipleSelection());
    listBox->SetSelection(0);
    ASSERT_EQ(m_services.ChangeProperty(list, wxT("Initial value"), wxVariant(wxT("r"))), 0);
    wxArrayInt selections;
    ASSERT_EQ(listBox->GetSelections(selections), 1);
    EXPECT_EQ(selections[0], 2);
}

TEST_F(ListControlsTest, CheckListBoxShowsItemsAsWrittenOthersTheirDisplayForms)
{
    std::vector<wbControlProxy*> all = AddAll();
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    for (wbControlProxy* element : all)
    {
        const wxString className = element->GetClassInfo()->GetClassName();
        ASSERT_EQ(m_services.ChangeProperty(element, wxT("Strings"), wxVariant(wxT("GREETING=\"Hi\"|plain"))), 0);
        const wxString expected =
            className == wxT("wbCheckListBoxProxy") ? wxT("[GREETING=\"Hi\"][plain]") : wxT("[Hi][plain]");
        EXPECT_EQ(Joined(LiveItems(element)), expected) << className;
    }
    // Every check box of a new list starts cleared.
    auto* checks = wxDynamicCast(all[3]->GetLiveWindow(), wxCheckListBox);
    ASSERT_NE(checks, nullptr);
    EXPECT_EQ(checks->GetName(), wxT("listBox"));
    EXPECT_FALSE(checks->IsChecked(0));
    EXPECT_EQ(m_choice->GetLiveWindow()->GetName(), wxT("choice"));
    EXPECT_EQ(all[1]->GetLiveWindow()->GetName(), wxT("comboBox"));
    EXPECT_EQ(all[2]->GetLiveWindow()->GetName(), wxT("listBox"));
}

TEST_F(ListControlsTest, TestWindowControlsHaveTheirIdentifiersItemsAndState)
{
    std::vector<wbControlProxy*> all = AddAll();
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("test"));
    auto* panel = new wxPanel(frame);
    auto* holder = new wbDialogProxy;   // gives the copies a parent window
    holder->SetLiveWindow(panel);
    long id = 10010;
    for (wbControlProxy* element : all)
    {
        const wxString className = element->GetClassInfo()->GetClassName();
        element->SetPropertyLong(wxT("Id value"), id);
        element->SetPropertyString(wxT("Strings"), wxT("x|y"));
        if (element->HasProperty(wxT("Initial value")))
            element->SetPropertyString(wxT("Initial value"), wxT("y"));
        element->SetPropertyBool(wxT("Enabled"), false);
        wbProxy* copy = element->Clone();
        EXPECT_EQ(copy->GetLiveWindow(), nullptr) << className;
        holder->AddChild(copy);
        ASSERT_TRUE(copy->CreateLiveWindow(false)) << className;
        wxWindow* live = copy->GetLiveWindow();
        EXPECT_EQ(live->GetId(), id) << className;
        EXPECT_FALSE(live->IsEnabled()) << className;
        EXPECT_EQ(Joined(LiveItems(copy)), wxT("[x][y]")) << className;
        if (element->HasProperty(wxT("Initial value")))
        {
            EXPECT_EQ(dynamic_cast<wxItemContainer*>(live)->GetSelection(), 1) << className;
        }
        ++id;
    }
    holder->DestroyLiveWindows();
    holder->ClearLiveWindows();
    holder->ClearDocumentRecursive();
    holder->DeleteRecursively(false);
    frame->Destroy();
}

TEST_F(ListControlsTest, StyleEditsRecreateShownControlsOnly)
{
    std::vector<wbControlProxy*> all = AddAll();
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    struct Case
    {
        size_t element;
        const char* flag;
        long bit;              // 0: a flag the toolkit does not keep
        const char* cleared;   // the partner the flag clears, or empty
    } cases[] = {
        {0, "wxWANTS_CHARS", wxWANTS_CHARS, ""},
        {1, "wxCB_READONLY", wxCB_READONLY, "wxCB_DROPDOWN"},
        {1, "wxCB_SORT", wxCB_SORT, ""},
        {2, "wxLB_EXTENDED", wxLB_EXTENDED, "wxLB_SINGLE"},
        {2, "wxLB_ALWAYS_SB", wxLB_ALWAYS_SB, ""},
        {2, "wxLB_NEEDED_SB", 0, "wxLB_ALWAYS_SB"},
        {2, "wxSUNKEN_BORDER", wxSUNKEN_BORDER, ""},
        {2, "wxSIMPLE_BORDER", wxSIMPLE_BORDER, "wxSUNKEN_BORDER"},
        {3, "wxLB_NEEDED_SB", 0, ""},
        {3, "wxLB_HSCROLL", wxLB_HSCROLL, "wxLB_NEEDED_SB"},
        {3, "wxLB_ALWAYS_SB", wxLB_ALWAYS_SB, "wxLB_HSCROLL"},
    };
    for (const Case& c : cases)
    {
        wbControlProxy* element = all[c.element];
        ASSERT_EQ(m_services.ChangeProperty(element, wxT("Strings"), wxVariant(wxT("b|a"))), 0);
        wxWeakRef<wxWindow> before(element->GetLiveWindow());
        ASSERT_TRUE(before);
        EXPECT_EQ(m_services.ChangeProperty(element, c.flag, wxVariant(true)), 0) << c.flag;
        if (*c.cleared)
        {
            EXPECT_FALSE(element->GetPropertyBool(c.cleared)) << c.flag;
        }
        EXPECT_FALSE(before) << c.flag;
        wxWindow* now = element->GetLiveWindow();
        ASSERT_NE(now, nullptr) << c.flag;
        if (c.bit)
        {
            EXPECT_TRUE(now->GetWindowStyleFlag() & c.bit) << c.flag;
        }
        // The new control is in the sizer with its items.
        EXPECT_NE(m_sizer->GetLiveSizer()->GetItem(now), nullptr) << c.flag;
        EXPECT_EQ(LiveItems(element).size(), 2u) << c.flag;
    }
    auto* list = wxDynamicCast(all[2]->GetLiveWindow(), wxListBox);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->HasMultipleSelection());

    // A hidden element has no control on the surface and gets none.
    for (wbControlProxy* element : all)
    {
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("Hidden"), wxVariant(true)), 0);
        EXPECT_EQ(element->GetLiveWindow(), nullptr);
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("wxWANTS_CHARS"), wxVariant(false)), 0);
        EXPECT_EQ(element->GetLiveWindow(), nullptr) << element->GetClassInfo()->GetClassName();
    }
}

TEST_F(ListControlsTest, RefusedValuesArePassedOnAndRecordNoUndoStep)
{
    fwtest::ScriptedAnswerer answers;
    std::vector<wbControlProxy*> all = AddAll();
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    for (wbControlProxy* element : all)
    {
        const wxString className = element->GetClassInfo()->GetClassName();
        element->SetPropertyString(wxT("Header filename"), wxT("same.h"));
        struct Case
        {
            const char* name;
            wxVariant value;
            wxString before;
        } cases[] = {
            {"Stretch factor", wxVariant(-1L), wxT("0")},
            {"Implementation filename", wxVariant(wxT("same.h")), wxT("")},
        };
        for (const Case& c : cases)
        {
            m_services.m_undoSteps.clear();
            EXPECT_EQ(m_services.ChangeProperty(element, c.name, c.value), 2) << className << " " << c.name;
            EXPECT_TRUE(m_services.m_undoSteps.empty()) << className << " " << c.name;
            EXPECT_EQ(element->GetPropertyString(c.name), c.before) << className << " " << c.name;
        }
        m_services.m_undoSteps.clear();
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("Stretch factor"), wxVariant(1L)), 0) << className;
        EXPECT_EQ(m_services.m_undoSteps.size(), 1u) << className;
    }
}

TEST_F(ListControlsTest, CreationCode)
{
    std::vector<wbControlProxy*> all = AddAll();
    wbControlProxy* combo = all[1];
    wbControlProxy* list = all[2];
    wbControlProxy* checks = all[3];
    m_choice->SetPropertyString(wxT("Strings"), wxT("a|b"));
    m_choice->SetPropertyString(wxT("Initial value"), wxT("B"));
    const wxString choiceArray = wxT("\twxArrayString itemChoice3Strings;\n\titemChoice3Strings.Add(_(\"a\"));\n"
                                     "\titemChoice3Strings.Add(_(\"b\"));\n");
    m_services.m_hasProject = true;
    struct Case
    {
        wbProxy* element;
        const char* target;
        int flags;
        wxString code;
    } cases[] = {
        {m_choice, "", 2,
         choiceArray + wxT("\twxChoice* itemChoice3 = new wxChoice( itemDialog1, ID_CHOICE, wxDefaultPosition, "
                           "wxDefaultSize, itemChoice3Strings, 0 );\n"
                           "\titemChoice3->SetStringSelection(_(\"B\"));\n")},
        {m_choice, "2.4.2", 2,
         choiceArray + wxT("\twxChoice* itemChoice3 = new wxChoice( itemDialog1, ID_CHOICE, wxDefaultPosition, "
                           "wxDefaultSize, itemChoice3Strings.Count(), itemChoice3Strings.GetStringArray(), 0 );\n"
                           "\titemChoice3->SetStringSelection(_(\"B\"));\n")},
        {m_choice, "2.5.0", 5,
         choiceArray + wxT("\twxChoice* itemChoice3 = new wxChoice( itemDialog1, XRCID(\"ID_CHOICE\"), "
                           "wxDefaultPosition, wxDefaultSize, itemChoice3Strings, 0 );\n"
                           "\titemChoice3->SetStringSelection(_(\"B\"));\n"
                           "\titemBoxSizer2->Add(itemChoice3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n")},
        {m_choice, "<Any>", 2,
         choiceArray + wxT("\twxChoice* itemChoice3 = new wxChoice( itemDialog1, ID_CHOICE, wxDefaultPosition, "
                           "wxDefaultSize, itemChoice3Strings, 0 );\n"
                           "\titemChoice3->SetStringSelection(_(\"B\"));\n")},
        {combo, "2.4.2", 2,
         wxT("\twxArrayString item4Strings;\n"
             "\twxComboBox* item4 = new wxComboBox( itemDialog1, ID_COMBOBOX, wxEmptyString, wxDefaultPosition, "
             "wxDefaultSize, item4Strings, wxCB_DROPDOWN );\n")},
        {list, "", 2,
         wxT("\twxArrayString item5Strings;\n"
             "\twxListBox* item5 = new wxListBox( itemDialog1, ID_LISTBOX, wxDefaultPosition, wxDefaultSize, "
             "item5Strings, wxLB_SINGLE );\n")},
        {checks, "2.4.2", 2,
         wxT("\twxArrayString item6Strings;\n"
             "\twxCheckListBox* item6 = new wxCheckListBox( itemDialog1, ID_CHECKLISTBOX, wxDefaultPosition, "
             "wxDefaultSize, item6Strings, wxLB_SINGLE );\n")},
    };
    for (const Case& c : cases)
    {
        m_services.m_target = c.target;
        EXPECT_EQ(c.element->GenerateCreationCode(c.flags), c.code) << c.target << " " << c.flags;
    }
    m_services.m_target = wxEmptyString;

    // The combo box starts its text with the value as written and selects
    // the text that the list shows.
    combo->SetPropertyString(wxT("Strings"), wxT("Hi|Ho"));
    combo->SetPropertyString(wxT("Initial value"), wxT("GREETING=\"Hi\""));
    combo->SetPropertyBool(wxT("wxCB_READONLY"), true);
    combo->SetPropertyBool(wxT("wxCB_DROPDOWN"), false);
    const wxString comboCode = combo->GenerateCreationCode(2);
    EXPECT_TRUE(comboCode.Contains(wxT("new wxComboBox( itemDialog1, ID_COMBOBOX, GREETING, wxDefaultPosition, "
                                       "wxDefaultSize, item4Strings, wxCB_READONLY );\n")))
        << comboCode;
    EXPECT_TRUE(comboCode.EndsWith(wxT("\titem4->SetStringSelection(_(\"Hi\"));\n"))) << comboCode;

    // List boxes: selection for the list box, never for the check list box.
    list->SetPropertyString(wxT("Initial value"), wxT("x"));
    list->SetPropertyBool(wxT("wxLB_SORT"), true);
    list->SetPropertyBool(wxT("wxLB_HSCROLL"), true);
    EXPECT_TRUE(list->GenerateCreationCode(2).EndsWith(
        wxT("item5Strings, wxLB_SINGLE|wxLB_HSCROLL|wxLB_SORT );\n\titem5->SetStringSelection(_(\"x\"));\n")))
        << list->GenerateCreationCode(2);
    checks->SetPropertyString(wxT("Strings"), wxT("x"));
    EXPECT_FALSE(checks->GenerateCreationCode(2).Contains(wxT("Selection"))) << checks->GenerateCreationCode(2);
    EXPECT_FALSE(checks->GenerateCreationCode(2).Contains(wxT("Check("))) << checks->GenerateCreationCode(2);

    // Brackets, dots and hyphens leave the array's name.
    m_choice->SetPropertyString(wxT("Member variable name"), wxT("m_choice[2]"));
    const wxString member = m_choice->GenerateCreationCode(2);
    EXPECT_TRUE(member.StartsWith(wxT("\twxArrayString m_choice2Strings;\n"))) << member;
    EXPECT_TRUE(member.Contains(wxT("\tm_choice[2] = new wxChoice( itemDialog1, ID_CHOICE, wxDefaultPosition, "
                                    "wxDefaultSize, m_choice2Strings, 0 );\n")))
        << member;
}

TEST_F(ListControlsTest, DescriptionsEventsAndIcons)
{
    std::vector<wbControlProxy*> all = AddAll();
    wbControlProxy* combo = all[1];
    wbControlProxy* list = all[2];
    wbControlProxy* checks = all[3];
    combo->SetPropertyBool(wxT("wxCB_SORT"), true);
    list->SetPropertyBool(wxT("wxLB_NEEDED_SB"), true);
    checks->SetPropertyLong(wxT("Width"), 200);
    checks->SetPropertyBool(wxT("wxLB_SORT"), true);
    EXPECT_EQ(m_choice->GetDescription(), wxT("This wxChoice (ID__CHOICE) has default width, default height."));
    EXPECT_EQ(combo->GetDescription(), wxT("This wxComboBox (ID__COMBOBOX) has default width, default height. "
                                           "Displays a drop-down list. Strings will be sorted alphabetically."));
    EXPECT_EQ(list->GetDescription(),
              wxT("This wxListBox (ID__LISTBOX) has default width, default height. It's a single-selection listbox. "
                  "It will only show a vertical scrollbar when necessary."))
        << list->GetDescription().utf8_str();
    EXPECT_EQ(checks->GetDescription(), wxT("This wxCheckedListBox (ID__CHECKLISTBOX) has width=200, default height."));
    // Read-only instead of drop-down; extended instead of single.
    EXPECT_EQ(m_services.ChangeProperty(combo, wxT("wxCB_READONLY"), wxVariant(true)), 0);
    EXPECT_EQ(combo->GetDescription(), wxT("This wxComboBox (ID__COMBOBOX) has default width, default height. "
                                           "The combobox is read-only. Strings will be sorted alphabetically."));
    EXPECT_EQ(m_services.ChangeProperty(list, wxT("wxLB_EXTENDED"), wxVariant(true)), 0);
    list->SetPropertyBool(wxT("wxLB_NEEDED_SB"), false);
    list->SetPropertyBool(wxT("wxLB_HSCROLL"), true);
    EXPECT_EQ(list->GetDescription(), wxT("This wxListBox (ID__LISTBOX) has default width, default height. It's an "
                                          "extended-selection listbox. It will show a horizontal scrollbar."));

    struct Events
    {
        wbProxy* element;
        std::vector<const char*> types;
        std::vector<const char*> handlers;
        const char* macro;
    } events[] = {
        {m_choice, {"wxEVT_COMMAND_CHOICE_SELECTED"}, {"On%IDNAME%Selected"}, "EVT_CHOICE"},
        {combo,
         {"wxEVT_COMMAND_COMBOBOX_SELECTED", "wxEVT_COMMAND_TEXT_UPDATED", "wxEVT_COMMAND_TEXT_ENTER"},
         {"On%IDNAME%Selected", "On%IDNAME%Updated", "On%IDNAME%Enter"},
         "EVT_COMBOBOX"},
        {list,
         {"wxEVT_COMMAND_LISTBOX_SELECTED", "wxEVT_COMMAND_LISTBOX_DOUBLECLICKED"},
         {"On%IDNAME%Selected", "On%IDNAME%DoubleClicked"},
         "EVT_LISTBOX"},
        {checks,
         {"wxEVT_COMMAND_LISTBOX_DOUBLECLICKED", "wxEVT_COMMAND_LISTBOX_SELECTED",
          "wxEVT_COMMAND_CHECKLISTBOX_TOGGLED"},
         {"On%IDNAME%DoubleClicked", "On%IDNAME%Selected", "On%IDNAME%Toggled"},
         "EVT_CHECKLISTBOX"},
    };
    for (const Events& e : events)
    {
        const wxString className = e.element->GetClassInfo()->GetClassName();
        wbEventHandlerInfos infos;
        e.element->DefineEventHandlers(infos);
        ASSERT_GT(infos.GetCount(), e.types.size() + 1) << className;
        for (size_t i = 0; i < e.types.size(); ++i)
        {
            EXPECT_EQ(infos.Item(i)->m_eventTypeName, wxString(e.types[i])) << className << " " << i;
            EXPECT_EQ(infos.Item(i)->m_handlerNameTemplate, wxString(e.handlers[i])) << className << " " << i;
            EXPECT_TRUE(infos.Item(i)->m_tableMacro.EndsWith(wxT("( %ID%, %FUNCTION% )"))) << className;
        }
        EXPECT_EQ(infos.Item(e.types.size())->m_eventTypeName, wxT("wxEVT_UPDATE_UI")) << className;
        EXPECT_EQ(e.element->GetDefaultEventMacro(), wxString(e.macro)) << className;
    }
    EXPECT_EQ(m_choice->GetIconName(), wxT("choice"));
    EXPECT_EQ(combo->GetIconName(), wxT("combobox"));
    EXPECT_EQ(list->GetIconName(), wxT("listbox"));
    EXPECT_EQ(checks->GetIconName(), wxT("listbox"));

    wxArrayString names;
    list->GetTranslatablePropertyNames(names);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], wxT("Initial value"));
    EXPECT_EQ(names.Last(), wxT("Strings"));
}

TEST(ListKindsTest, PaletteKindsMakeTheseElements)
{
    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    struct Case
    {
        int id;
        const char* className;
    } cases[] = {
        {1302, "wbComboBoxProxy"},
        {1303, "wbChoiceProxy"},
        {1304, "wbListBoxProxy"},
        {1328, "wbCheckListBoxProxy"},
    };
    for (const Case& c : cases)
    {
        wbProxy* element = nullptr;
        ASSERT_TRUE(catalogue.CreateElement("Standard", c.id, nullptr, element)) << c.id;
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsExactlyClass(c.className)) << c.id;
        EXPECT_TRUE(element->HasProperty(wxT("Strings"))) << c.id;
        element->DeleteRecursively(false);
    }
}

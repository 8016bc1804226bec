// The HTML lists and the generic combo controls: their properties and
// styles, what they tell about themselves, the live controls and the edits
// that keep or remake them, creation code and the stubs of the functions
// their own classes override.
#include <gtest/gtest.h>

#include <wx/bmpcbox.h>
#include <wx/htmllbox.h>
#include <wx/odcombo.h>
#include <wx/weakref.h>

#include "controlfixture.h"
#include "elements/controls/bitmapcomboboxproxy.h"
#include "elements/controls/comboctrlproxy.h"
#include "elements/controls/htmllistboxproxy.h"
#include "elements/controls/ownerdrawncomboboxproxy.h"
#include "elements/controls/simplehtmllistboxproxy.h"
#include "model/eventhandlers.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using fwtest::CountHandlers;
using fwtest::DesignHandler;
using fwtest::PrototypeHandler;

namespace
{
// Puts one element of each of five kinds (two HTML lists, three combos) into the same dialog and
// lets each test read their properties, generated code and live controls. The base makes the HTML
// list and SetUp adds the other four under the same sizer, so the tests start from fresh elements
// with default values. Within a test state builds up: later expectations rely on properties set
// earlier, and live windows exist only between CreateLiveWindows and DestroyLiveWindows. Code and
// description tests work on the stored properties alone, while the last two tests also compare the
// elements with the real wxWidgets controls.
class HtmlComboControlsTest : public ControlInDialogTest<wbHtmlListBoxProxy>
{
protected:
    // The variable names end in 3 to 7 in the order the elements are made, and the creation code
    // test expects exactly these names in the generated text.
    HtmlComboControlsTest() : ControlInDialogTest(wxT("wbHtmlListBoxProxy"), wxT("itemHtmlListBox3")) {}

    void SetUp() override
    {
        // The base goes first because the elements made below are placed in its m_sizer.
        ControlInDialogTest::SetUp();
        m_simple = Make<wbSimpleHtmlListBoxProxy>(wxT("wbSimpleHtmlListBoxProxy"), m_sizer,
                                                  wxT("itemSimpleHtmlListBox4"));
        m_comboCtrl = Make<wbComboCtrlProxy>(wxT("wbComboCtrlProxy"), m_sizer, wxT("itemComboCtrl5"));
        m_ownerDrawn = Make<wbOwnerDrawnComboBoxProxy>(wxT("wbOwnerDrawnComboBoxProxy"), m_sizer,
                                                       wxT("itemOwnerDrawnComboBox6"));
        m_bitmap = Make<wbBitmapComboBoxProxy>(wxT("wbBitmapComboBoxProxy"), m_sizer, wxT("itemBitmapComboBox7"));
        m_services.m_hasProject = true;
        m_services.m_target = wxT("3.2.0");
    }

    std::vector<wbProxy*> All() const { return {m_html, m_simple, m_comboCtrl, m_ownerDrawn, m_bitmap}; }

    // The items a live list holds and its selected text, as "a,b [b]".
    static wxString Shown(wbProxy* element)
    {
        // The cast gives null both for an element without a live window and for a window that
        // holds no items; the two cases come back as the same "?".
        auto* items = dynamic_cast<wxItemContainer*>(element->GetLiveWindow());
        if (!items)
            return wxT("?");
        wxString text;
        // The comma goes before every item but the first, so an empty item stays visible: a,
        // nothing and b give "a,,b". An empty list without a selection gives " []", with the
        // leading space.
        for (unsigned i = 0; i < items->GetCount(); ++i)
            text += (i ? wxT(",") : wxT("")) + items->GetString(i);
        return text + wxT(" [") + items->GetStringSelection() + wxT("]");
    }

    // A reference to the base's pointer, not a copy of it: it is bound while the fixture is
    // constructed and so still shows whatever element is put into m_control later.
    wbHtmlListBoxProxy*& m_html = m_control;
    wbSimpleHtmlListBoxProxy* m_simple = nullptr;
    wbComboCtrlProxy* m_comboCtrl = nullptr;
    wbOwnerDrawnComboBoxProxy* m_ownerDrawn = nullptr;
    wbBitmapComboBoxProxy* m_bitmap = nullptr;
};
}  // namespace

TEST_F(HtmlComboControlsTest, PropertiesInTheirOrderWithDefaults)
{
    // The tail that both list kinds share. wxHLB_DEFAULT_STYLE and wxSUNKEN_BORDER are the same
    // bit, 0x08000000, yet they are separate properties with different defaults, 1 and 0.
    const std::vector<PropertyRow> listStyles = {
        {"wxHLB_DEFAULT_STYLE", "1", kStyles, kWindowStyle, "listbox-style", 0x08000000, ""},
        {"wxHLB_MULTIPLE", "0", kStyles, kWindowStyle, "listbox-style", 0x40, ""},
        {"wxSUNKEN_BORDER", "0", kStyles, kWindowStyle, "window-border-style", wxSUNKEN_BORDER, ""},
        {"wxFULL_REPAINT_ON_RESIZE", "0", kStyles, kWindowStyle, "full-repaint-on-resize", wxFULL_REPAINT_ON_RESIZE, "2.5.1"},
        {"Custom styles", "", kStyles, "", "", 0, ""},
        {"Width", "-1", "Size", "", "", 0, ""},
        {"Custom ctor arguments", "", "", "", "", 0, ""},
        {"Event sources", "", "", "", "", 0, ""}};
    // Takes the head by value and appends to that copy, so the shared row lists stay unchanged and
    // can be used again for the next element.
    auto with = [](std::vector<PropertyRow> head, const std::vector<PropertyRow>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    ExpectPropertiesInOrder(m_html->GetProperties(), with({{"Id name", "ID_HTMLLISTBOX", "", "", "", 0, ""},
                                                           {"Class", "wxHtmlListBox", "Class", "", "", 0, ""},
                                                           {"Base class", "wxHtmlListBox", "Class", "", "", 0, ""},
                                                           {"Tooltip text", "", "", "", "", 0, ""},
                                                           {"Font", "", "", "", "", 0, ""},
                                                           {"Data variable", "", "Data Transfer", "", "", 0, ""}},
                                                          listStyles));
    // Against the HTML list, the simple one has its items and initial value ahead of the tooltip;
    // from the styles on, both must match the same rows.
    ExpectPropertiesInOrder(m_simple->GetProperties(),
                            with({{"Id name", "ID_SIMPLEHTMLLISTBOX", "", "", "", 0, ""},
                                  {"Base class", "wxSimpleHtmlListBox", "Class", "", "", 0, ""},
                                  {"Strings", "", "", "", "", 0, ""},
                                  {"Initial value", "", "", "", "", 0, ""},
                                  {"Tooltip text", "", "", "", "", 0, ""}},
                                 listStyles));
    EXPECT_EQ(m_simple->GetProperties().FindProperty(wxT("Strings"))->GetEditorKind(), wxT("stringlist"));
    // The row lists name what must be there, so properties that must be missing need a check of
    // their own. This list gets its items from OnGetItem and therefore has neither strings nor an
    // initial value.
    for (const char* absent : {"Strings", "Initial value", "wxTAB_TRAVERSAL", "wxHSCROLL"})
        EXPECT_EQ(m_html->GetProperties().FindProperty(absent), nullptr) << absent;

    // The combo flags by kind, then the three window styles they share.
    const std::vector<PropertyRow> comboTail = {
        {"wxWANTS_CHARS", "0", kStyles, kWindowStyle, "", wxWANTS_CHARS, ""},
        {"wxNO_FULL_REPAINT_ON_RESIZE", "0", kStyles, kWindowStyle, "full-repaint-on-resize", 0, ""},
        {"Custom styles", "", kStyles, "", "", 0, ""},
        {"Custom arguments", "", "", "", "", 0, ""},
        {"Event sources", "", "", "", "", 0, ""}};
    // Flags that all three combo kinds have. They come first in each kind's flag groups, before
    // anything the kind adds.
    const std::vector<PropertyRow> commonFlags = {
        {"wxCB_READONLY", "0", kStyles, kWindowStyle, "combo-style", 0x10, ""},
        {"wxCB_SORT", "0", kStyles, kWindowStyle, "", 0x8, ""},
        {"wxTE_PROCESS_ENTER", "0", kStyles, kWindowStyle, "", 0x400, ""}};
    // Flags of the combo control, which the owner-drawn combo has too and the bitmap combo must
    // not have.
    const std::vector<PropertyRow> controlFlags = {
        {"wxCC_SPECIAL_DCLICK", "0", kStyles, kWindowStyle, "", 0x100, ""},
        {"wxCC_STD_BUTTON", "0", kStyles, kWindowStyle, "", 0x200, ""}};
    // wxODCB_DCLICK_CYCLES has the value 0x100, the same as wxCC_SPECIAL_DCLICK above. The
    // owner-drawn combo shows both, as two properties for one bit.
    const std::vector<PropertyRow> ownerDrawnFlags = {
        {"wxODCB_DCLICK_CYCLES", "0", kStyles, kWindowStyle, "", 0x100, ""},
        {"wxODCB_STD_CONTROL_PAINT", "0", kStyles, kWindowStyle, "", 0x1000, ""}};
    // What one combo kind must show: its own first rows, then its flag groups in display order,
    // and the names it must not have. The shared tail is left out here and added in the loop.
    struct Row
    {
        wbProxy* element;
        std::vector<PropertyRow> head;
        std::vector<std::vector<PropertyRow>> flags;
        std::vector<const char*> absent;
    } rows[] = {
        {m_comboCtrl,
         {{"Id name", "ID_COMBOCTRL", "", "", "", 0, ""}, {"Initial value", "", "", "", "", 0, ""}},
         {commonFlags, controlFlags},
         {"Strings", "wxODCB_DCLICK_CYCLES", "wxSUNKEN_BORDER", "wxCB_DROPDOWN"}},
        {m_ownerDrawn,
         {{"Id name", "ID_OWNERDRAWNCOMBOCTRL", "", "", "", 0, ""},
          {"Strings", "", "", "", "", 0, ""},
          {"Initial value", "", "", "", "", 0, ""}},
         {commonFlags, controlFlags, ownerDrawnFlags},
         {"wxSUNKEN_BORDER"}},
        {m_bitmap,
         {{"Id name", "ID_BITMAPCOMBOBOX", "", "", "", 0, ""},
          {"Strings", "", "", "", "", 0, ""},
          {"Initial value", "", "", "", "", 0, ""}},
         {commonFlags},
         {"wxCC_SPECIAL_DCLICK", "wxCC_STD_BUTTON", "wxODCB_DCLICK_CYCLES", "wxODCB_STD_CONTROL_PAINT"}},
    };
    for (const Row& row : rows)
    {
        // Builds the full list in display order. For the owner-drawn combo that is 3 head rows,
        // flag groups of 3, 2 and 2, and 5 tail rows, 15 in all; the bitmap combo comes to 3 + 3 +
        // 5 = 11.
        std::vector<PropertyRow> all = row.head;
        for (const auto& flags : row.flags)
            all = with(all, flags);
        ExpectPropertiesInOrder(row.element->GetProperties(), with(all, comboTail));
        for (const char* absent : row.absent)
            EXPECT_EQ(row.element->GetProperties().FindProperty(absent), nullptr) << absent;
    }
}

TEST_F(HtmlComboControlsTest, WhatTheKindsTellAboutThemselves)
{
    // The expected answers of one kind. An empty macro or main property means that the element
    // must return an empty string, not that the check is skipped.
    struct Row
    {
        wbProxy* element;
        const char* className;
        const char* wxClass;
        const char* icon;
        const char* macro;
        const char* mainProperty;
        bool callbacks;
        const char* header;
        std::vector<const char*> translatable;   // after the window's
    } rows[] = {
        {m_html, "wbHtmlListBoxProxy", "wxHtmlListBox", "listbox", "", "", true, "wx/htmllbox.h", {}},
        {m_simple, "wbSimpleHtmlListBoxProxy", "wxSimpleHtmlListBox", "listbox", "", "Strings", false,
         "wx/htmllbox.h", {"Initial value", "Strings"}},
        {m_comboCtrl, "wbComboCtrlProxy", "wxComboCtrl", "combobox", "EVT_COMBOBOX", "", false, "wx/combo.h",
         {"Initial value"}},
        {m_ownerDrawn, "wbOwnerDrawnComboBoxProxy", "wxOwnerDrawnComboBox", "combobox", "EVT_COMBOBOX", "Strings",
         true, "wx/odcombo.h", {"Strings", "Initial value"}},
        {m_bitmap, "wbBitmapComboBoxProxy", "wxBitmapComboBox", "combobox", "EVT_COMBOBOX", "Strings", false,
         "wx/bmpcbox.h", {"Strings", "Initial value"}},
    };
    // The headers of all the kinds, so that each element is also checked for not asking for
    // another kind's header.
    const char* const kindHeaders[] = {"wx/htmllbox.h", "wx/combo.h", "wx/odcombo.h", "wx/bmpcbox.h"};
    wxArrayString windowNames;
    // The qualified call goes past the virtual override and collects just the names that the base
    // class gives. The expected lists can then start from these without spelling them out.
    m_html->wbControlProxy::GetTranslatablePropertyNames(windowNames);
    for (const Row& row : rows)
    {
        wbProxy* e = row.element;
        EXPECT_TRUE(e->IsExactlyClass(row.className));
        EXPECT_TRUE(e->IsKindOfClass(wxT("wbControlProxy")));
        EXPECT_EQ(e->GetWxClassName(), wxString(row.wxClass));
        EXPECT_EQ(e->GetIconName(), wxString(row.icon)) << row.wxClass;
        EXPECT_EQ(e->GetDefaultEventMacro(), wxString(row.macro)) << row.wxClass;
        EXPECT_EQ(e->GetEventClassName(), wxT("wxCommandEvent"));
        EXPECT_EQ(e->GetMainPropertyName(), wxString(row.mainProperty)) << row.wxClass;
        EXPECT_EQ(e->HasVirtualCallbacks(), row.callbacks) << row.wxClass;
        EXPECT_FALSE(e->IsContainer());
        // The template list is reached through wbWindowProxy, hence the cast; each of these kinds
        // must offer exactly one constructor.
        EXPECT_EQ(static_cast<wbWindowProxy*>(e)->GetCustomConstructorTemplate().size(), 1u);
        // Only its own header, once.
        wxArrayString includes;
        e->GetHeaderIncludes(includes);
        // The second call adds to the same array on purpose: a header appended without looking for
        // it first would now be counted twice.
        e->GetHeaderIncludes(includes);
        for (const char* header : kindHeaders)
        {
            // The element's own header must be counted once and the other kinds' headers not at
            // all. Further includes in the array are not looked at.
            const bool own = wxString(header) == wxString(row.header);
            int count = 0;
            for (const wxString& include : includes)
                count += include == header;
            EXPECT_EQ(count, own ? 1 : 0) << row.wxClass << " " << header;
        }
        wxArrayString names;
        e->GetTranslatablePropertyNames(names);
        // The arrays are compared in order, and the order differs by kind: the simple list gives
        // its initial value before its strings, the owner-drawn and bitmap combos the other way
        // round.
        wxArrayString expected = windowNames;
        for (const char* name : row.translatable)
            expected.Add(name);
        EXPECT_EQ(names, expected) << row.wxClass;
        // The clone must be of the same class and have equal properties. It is a separate element,
        // so the test disposes of it itself before the next row.
        wbProxy* copy = e->Clone();
        EXPECT_TRUE(copy->IsExactlyClass(row.className));
        EXPECT_TRUE(copy->GetProperties().IsEqual(e->GetProperties()));
        copy->DeleteRecursively(false);
    }

    // The lists' events, then the update event and the window's.
    wbEventHandlerInfos html;
    m_html->DefineEventHandlers(html);
    const struct
    {
        const char* type;
        const char* macro;
        const char* handler;
        const char* eventClass;
    } htmlEvents[] = {
        {"wxEVT_COMMAND_LISTBOX_SELECTED", "EVT_LISTBOX( %ID%, %FUNCTION% )", "On%IDNAME%Selected", "wxCommandEvent"},
        {"wxEVT_COMMAND_LISTBOX_DOUBLECLICKED", "EVT_LISTBOX_DCLICK( %ID%, %FUNCTION% )", "On%IDNAME%DoubleClicked",
         "wxCommandEvent"},
        {"wxEVT_COMMAND_HTML_CELL_CLICKED", "EVT_HTML_CELL_CLICKED( %ID%, %FUNCTION% )", "On%IDNAME%CellClicked",
         "wxHtmlCellEvent"},
        {"wxEVT_COMMAND_HTML_CELL_HOVER", "EVT_HTML_CELL_HOVER( %ID%, %FUNCTION% )", "On%IDNAME%CellHover",
         "wxHtmlCellEvent"},
        {"wxEVT_COMMAND_HTML_LINK_CLICKED", "EVT_HTML_LINK_CLICKED( %ID%, %FUNCTION% )", "On%IDNAME%LinkClicked",
         "wxHtmlLinkEvent"},
    };
    // The entries are compared by position, so a new list event put between these five would fail
    // here as well. The names are templates: %ID%, %IDNAME% and %FUNCTION% are still unreplaced at
    // this stage.
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(html.Item(i)->m_eventTypeName, wxString(htmlEvents[i].type));
        EXPECT_EQ(html.Item(i)->m_tableMacro, wxString(htmlEvents[i].macro));
        EXPECT_EQ(html.Item(i)->m_handlerNameTemplate, wxString(htmlEvents[i].handler));
        EXPECT_EQ(html.Item(i)->m_eventClass, wxString(htmlEvents[i].eventClass));
    }
    EXPECT_EQ(html.Item(5)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
    wbEventHandlerInfos simple;
    m_simple->DefineEventHandlers(simple);
    // For the simple list just the number of events is compared with that of the HTML list, not
    // the entries themselves.
    EXPECT_EQ(simple.GetCount(), html.GetCount());
    // The casts give the braced list one element type; without them the three different pointer
    // types would not deduce.
    for (wbProxy* combo : {static_cast<wbProxy*>(m_comboCtrl), static_cast<wbProxy*>(m_ownerDrawn),
                           static_cast<wbProxy*>(m_bitmap)})
    {
        wbEventHandlerInfos infos;
        combo->DefineEventHandlers(infos);
        const char* const macros[] = {"EVT_COMBOBOX( %ID%, %FUNCTION% )", "EVT_TEXT( %ID%, %FUNCTION% )",
                                      "EVT_TEXT_ENTER( %ID%, %FUNCTION% )"};
        const char* const handlers[] = {"On%IDNAME%Selected", "On%IDNAME%Updated", "On%IDNAME%Enter"};
        // The three combo events take places 0 to 2, which makes place 3 the update event checked
        // after the loop.
        for (size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(infos.Item(i)->m_tableMacro, wxString(macros[i]));
            EXPECT_EQ(infos.Item(i)->m_handlerNameTemplate, wxString(handlers[i]));
            EXPECT_EQ(infos.Item(i)->m_eventClass, wxT("wxCommandEvent"));
        }
        EXPECT_EQ(infos.Item(3)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
    }

    // The window's description; a multiple-selection list says so, the
    // combo kinds add nothing of the combo box's.
    EXPECT_EQ(m_html->GetDescription(), wxT("This wxHtmlListBox (ID__HTMLLISTBOX) has default width, default height."));
    // SetPropertyBool writes one stored value, so both flags are set by hand to get a list with
    // wxHLB_MULTIPLE alone. In the expected texts the underscore of the identifier is doubled.
    m_simple->SetPropertyBool(wxT("wxHLB_DEFAULT_STYLE"), false);
    m_simple->SetPropertyBool(wxT("wxHLB_MULTIPLE"), true);
    EXPECT_EQ(m_simple->GetDescription(), wxT("This wxSimpleHtmlListBox (ID__SIMPLEHTMLLISTBOX) has default width, "
                                              "default height. It's a multiple-selection listbox."));
    // The flag is turned on so that there is something a combo box description could mention; the
    // expected text still gives the size alone.
    m_ownerDrawn->SetPropertyBool(wxT("wxCB_READONLY"), true);
    EXPECT_EQ(m_ownerDrawn->GetDescription(),
              wxT("This wxOwnerDrawnComboBox (ID__OWNERDRAWNCOMBOCTRL) has default width, default height."));
}

TEST_F(HtmlComboControlsTest, CreationCode)
{
    // With a class of its own the list can be created. Under its default class the generator
    // writes a comment instead, which the end of this test checks.
    m_html->SetPropertyString(wxT("Class"), wxT("MyHtmlList"));
    m_simple->SetPropertyString(wxT("Strings"), wxT("a||b"));
    m_simple->SetPropertyString(wxT("Initial value"), wxT("b"));
    m_comboCtrl->SetPropertyString(wxT("Initial value"), wxT("x"));
    // In "A_ITEM=Apple" the part after the equals sign is the text shown to the user. The initial
    // value below is stored in the same form, so the generator has to reduce it to "Apple" before
    // it can select by text.
    m_ownerDrawn->SetPropertyString(wxT("Strings"), wxT("A_ITEM=Apple|Pear"));
    m_ownerDrawn->SetPropertyString(wxT("Initial value"), wxT("A_ITEM=Apple"));
    m_ownerDrawn->SetPropertyBool(wxT("wxCC_SPECIAL_DCLICK"), true);
    m_ownerDrawn->SetPropertyBool(wxT("wxODCB_DCLICK_CYCLES"), true);
    // The code is compared whole, including tabs and line ends. The string array comes before the
    // constructor that takes it and the selection after it, as it needs the control. The bitmap
    // combo shows the bare case: the array is declared even with no items, no selection line
    // follows, and no flags are written as 0.
    const struct
    {
        wbProxy* element;
        const wxChar* code;
    } rows[] = {
        {m_html, wxT("\tMyHtmlList* itemHtmlListBox3 = new MyHtmlList( itemDialog1, ID_HTMLLISTBOX, "
                     "wxDefaultPosition, wxDefaultSize, wxHLB_DEFAULT_STYLE );\n")},
        // An empty item stays; the selection names the value as stored.
        {m_simple, wxT("\twxArrayString itemSimpleHtmlListBox4Strings;\n"
                       "\titemSimpleHtmlListBox4Strings.Add(_(\"a\"));\n"
                       "\titemSimpleHtmlListBox4Strings.Add(wxEmptyString);\n"
                       "\titemSimpleHtmlListBox4Strings.Add(_(\"b\"));\n"
                       "\twxSimpleHtmlListBox* itemSimpleHtmlListBox4 = new wxSimpleHtmlListBox( itemDialog1, "
                       "ID_SIMPLEHTMLLISTBOX, wxDefaultPosition, wxDefaultSize, itemSimpleHtmlListBox4Strings, "
                       "wxHLB_DEFAULT_STYLE );\n"
                       "\titemSimpleHtmlListBox4->SetStringSelection(_(\"b\"));\n")},
        // The value goes to the constructor only.
        {m_comboCtrl, wxT("\twxComboCtrl* itemComboCtrl5 = new wxComboCtrl( itemDialog1, ID_COMBOCTRL, _(\"x\"), "
                          "wxDefaultPosition, wxDefaultSize, 0 );\n")},
        {m_bitmap, wxT("\twxArrayString itemBitmapComboBox7Strings;\n"
                       "\twxBitmapComboBox* itemBitmapComboBox7 = new wxBitmapComboBox( itemDialog1, "
                       "ID_BITMAPCOMBOBOX, wxEmptyString, wxDefaultPosition, wxDefaultSize, "
                       "itemBitmapComboBox7Strings, 0 );\n")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.element->GenerateCreationCode(2), wxString(row.code))
            << row.element->GenerateCreationCode(2).utf8_str();
    // The text field takes the value as stored, the list selects what it
    // shows; both flags of the one bit are named.
    const wxString ownerDrawn = m_ownerDrawn->GenerateCreationCode(2);
    // The two flags are joined by name although both are 0x100, and the selection uses "Apple"
    // where the property holds "A_ITEM=Apple".
    EXPECT_TRUE(ownerDrawn.Contains(wxT(", wxDefaultPosition, wxDefaultSize, itemOwnerDrawnComboBox6Strings, "
                                        "wxCC_SPECIAL_DCLICK|wxODCB_DCLICK_CYCLES );\n"
                                        "\titemOwnerDrawnComboBox6->SetStringSelection(_(\"Apple\"));\n")))
        << ownerDrawn;

    // Custom arguments that name the list make the array themselves.
    m_simple->SetPropertyString(wxT("Custom arguments"), wxT("%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%"));
    const wxString custom = m_simple->GenerateCreationCode(2);
    EXPECT_EQ(custom.Find(wxT("\twxArrayString itemSimpleHtmlListBox4Strings;\n")), 0) << custom;
    // The first and the last match are at the same place, which means one declaration. Two missing
    // matches would be equal too, but the check above has already found the text at position 0.
    EXPECT_EQ(custom.find(wxT("wxArrayString itemSimpleHtmlListBox4Strings;")),
              custom.rfind(wxT("wxArrayString itemSimpleHtmlListBox4Strings;")))
        << custom;

    // The abstract class is never made: the code says why, the user is told
    // once.
    m_html->SetPropertyString(wxT("Class"), wxT("wxHtmlListBox"));
    fwtest::LogCapture log;
    // Both rounds must return the comment in place of code, while the log afterwards holds a
    // single warning: the text is repeated, the message is not.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(m_html->GenerateCreationCode(6),
                  wxT("\t// ID_HTMLLISTBOX is not created: wxHtmlListBox is abstract; give it a class of its own "
                      "that implements OnGetItem.\n"));
    const std::vector<wxString> warnings = log.Messages(wxLOG_Warning);
    // Has to stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].StartsWith(wxT("ID_HTMLLISTBOX is of the abstract class wxHtmlListBox"))) << warnings[0];
}

TEST_F(HtmlComboControlsTest, CallbackStubsOfTheOwnClasses)
{
    // The declaration carries the description as a one-line comment, the definition as a block.
    // The class name is passed in for the definitions alone, since the declarations stand inside
    // the class.
    EXPECT_EQ(m_html->GenerateVirtualCallbackDeclarations(6),
              wxT("\t/// Returns the HTML for the given item\n\tvirtual wxString OnGetItem(size_t n) const;\n\n"));
    EXPECT_EQ(m_html->GenerateVirtualCallbackDefinitions(wxT("MyHtmlList"), 6),
              wxT("\n/*\n * Returns the HTML for the given item\n */\n\n"
                  "wxString MyHtmlList::OnGetItem(size_t n) const\n"
                  "{\n\t// TODO: implement me\n\treturn wxString::Format(wxT(\"Item %d\"), (int)n);\n}\n"));
    const wxString declarations = m_ownerDrawn->GenerateVirtualCallbackDeclarations(6);
    const wxString definitions = m_ownerDrawn->GenerateVirtualCallbackDefinitions(wxT("MyCombo"), 6);
    // StartsWith also fixes the order: OnDrawItem must be the first declaration, with nothing
    // ahead of it.
    EXPECT_TRUE(declarations.StartsWith(wxT("\t/// Draws the given item\n\tvirtual void OnDrawItem(wxDC& dc, const "
                                            "wxRect& rect, int item, int flags) const;\n\n")))
        << declarations;
    // The stub does not use its parameter, so the definition wraps the name in WXUNUSED to avoid a
    // compiler warning.
    EXPECT_TRUE(definitions.Contains(wxT("\n/*\n * Measures the given item's width\n */\n\nwxCoord "
                                         "MyCombo::OnMeasureItemWidth(size_t WXUNUSED(item)) const\n{\n\t// TODO: "
                                         "implement me\n\treturn -1;\n}\n")))
        << definitions;
    // Each once, in the table's order, in both texts.
    size_t declared = 0, defined = 0;
    // The opening bracket is part of each name; without it OnMeasureItem would also match inside
    // OnMeasureItemWidth and the check for a single declaration would fail.
    for (const wxChar* name : {wxT("OnDrawItem("), wxT("OnDrawBackground("), wxT("OnMeasureItem("),
                               wxT("OnMeasureItemWidth(")})
    {
        const size_t d = declarations.find(name);
        // The class prefix is needed because the body of OnDrawBackground calls the base class
        // function of the same name. Searching with "MyCombo::" finds the definition and not that
        // call.
        const size_t f = definitions.find(wxString(wxT("MyCombo::")) + name);
        // A missing name gives npos, the largest possible value, which would pass the order checks
        // below and spoil them for the next name.
        ASSERT_NE(d, wxString::npos) << name;
        ASSERT_NE(f, wxString::npos) << name;
        EXPECT_EQ(d, declarations.rfind(name)) << name;
        EXPECT_GE(d, declared) << name;
        EXPECT_GE(f, defined) << name;
        declared = d;
        defined = f;
    }
    EXPECT_TRUE(definitions.Contains(wxT("\twxOwnerDrawnComboBox::OnDrawBackground(dc, rect, item, flags);\n")));
    // These are the kinds that answer false to HasVirtualCallbacks, and both generators must agree
    // by returning nothing. The plain combo control has no stubs although the owner-drawn kind
    // derived from it does.
    for (wbProxy* none : {static_cast<wbProxy*>(m_simple), static_cast<wbProxy*>(m_comboCtrl),
                          static_cast<wbProxy*>(m_bitmap)})
    {
        EXPECT_TRUE(none->GenerateVirtualCallbackDeclarations(6).empty());
        EXPECT_TRUE(none->GenerateVirtualCallbackDefinitions(wxT("X"), 6).empty());
    }
}

TEST_F(HtmlComboControlsTest, LiveListsFollowTheirItemsAndRemakeForStyles)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // The abstract list shows as an empty simple one, with the sunken
    // border of its default style.
    auto* html = wxDynamicCast(m_html->GetLiveWindow(), wxSimpleHtmlListBox);
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->GetCount(), 0u);
    EXPECT_TRUE(html->HasFlag(wxBORDER_SUNKEN));
    // The combo control is shown by an owner-drawn combo as well, which is why Shown can read its
    // items and the text check further down casts to that class.
    EXPECT_NE(wxDynamicCast(m_comboCtrl->GetLiveWindow(), wxOwnerDrawnComboBox), nullptr);
    EXPECT_NE(wxDynamicCast(m_ownerDrawn->GetLiveWindow(), wxOwnerDrawnComboBox), nullptr);
    EXPECT_NE(wxDynamicCast(m_bitmap->GetLiveWindow(), wxBitmapComboBox), nullptr);

    // The last two rows use the same bit, 0x100, through two properties. What these edits set
    // stays set for the checks that follow.
    ExpectExclusiveStylesRemakeTheControl({{m_html, "wxHLB_MULTIPLE", "wxHLB_DEFAULT_STYLE", 0x40},
                                           {m_ownerDrawn, "wxODCB_DCLICK_CYCLES", "", 0x100},
                                           {m_ownerDrawn, "wxCC_SPECIAL_DCLICK", "", 0x100}});
    // The window is fetched again because the style edits have remade it and the pointer taken
    // earlier is no longer valid. Turning on wxHLB_MULTIPLE turned off the default style, and the
    // sunken border went with it.
    EXPECT_FALSE(m_html->GetLiveWindow()->HasFlag(wxBORDER_SUNKEN));
    // Setting the other flag of the same bit must not clear this one: the two are independent
    // properties, unlike the exclusive pair of the list.
    EXPECT_TRUE(m_ownerDrawn->GetPropertyBool(wxT("wxODCB_DCLICK_CYCLES")));

    // Value edits keep the control; the second list replaces the first,
    // items show their display texts and the initial value is selected by
    // what is shown.
    const struct
    {
        wbProxy* element;
        const char* name;
        const char* value;
        const char* shown;
    } edits[] = {
        {m_simple, "Strings", "one|two", "one,two []"},
        // An empty item stays, as the program has it.
        {m_simple, "Strings", "a||b", "a,,b []"},
        {m_simple, "Initial value", "B", "a,,b [b]"},
        {m_simple, "Initial value", "missing", "a,,b [b]"},
        {m_ownerDrawn, "Initial value", "A_ITEM=Apple", " []"},
        {m_ownerDrawn, "Strings", "A_ITEM=Apple|Pear", "Apple,Pear [Apple]"},
        {m_bitmap, "Strings", "x|y", "x,y []"},
        {m_bitmap, "Strings", "p|q|r", "p,q,r []"},
        {m_bitmap, "Initial value", "q", "p,q,r [q]"},
        {m_comboCtrl, "Initial value", "q", " []"},
    };
    for (const auto& e : edits)
    {
        // A weak reference turns null when its window is destroyed. A plain pointer could pass by
        // chance if a new control were made at the same address.
        wxWeakRef<wxWindow> before(e.element->GetLiveWindow());
        EXPECT_EQ(m_services.ChangeProperty(e.element, e.name, wxVariant(wxString(e.value))), 0) << e.name;
        EXPECT_EQ(before.get(), e.element->GetLiveWindow()) << e.name;
        EXPECT_EQ(Shown(e.element), wxString(e.shown)) << e.name << " " << e.value;
    }
    auto* comboCtrl = wxDynamicCast(m_comboCtrl->GetLiveWindow(), wxOwnerDrawnComboBox);
    ASSERT_NE(comboCtrl, nullptr);
    // The edit stored "q", but the live text field stays empty, so for this kind the initial value
    // is not shown on the design surface.
    EXPECT_EQ(comboCtrl->GetValue(), wxT(""));
    // Values without a live control are only stored; the new control
    // takes them.
    m_dialog->DestroyLiveWindows();
    // Written straight to the property, not through ChangeProperty, as there is no control to
    // update at this point.
    m_bitmap->SetPropertyString(wxT("Strings"), wxT("k|l"));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // The bitmap combo still stores "q", which is not among k and l, so nothing is selected. The
    // simple list kept b through the "missing" edit, but a new control has no earlier selection to
    // keep.
    EXPECT_EQ(Shown(m_bitmap), wxT("k,l []"));
    // The stored initial value names no item now.
    EXPECT_EQ(Shown(m_simple), wxT("a,,b []"));
}

TEST_F(HtmlComboControlsTest, TheGenericTextFieldCarriesTheElementsHandler)
{
    m_services.m_designHandlers = true;
    // Both ways of making the windows are tested, since they push different handler classes:
    // DesignHandler for the design surface, PrototypeHandler for the test window.
    for (const bool design : {true, false})
    {
        SCOPED_TRACE(design ? "design surface" : "test window");
        ASSERT_TRUE(m_dialog->CreateLiveWindows(design));
        // The cast to the base class gives both elements one pointer type; it works because the
        // owner-drawn kind derives from the combo control kind.
        for (wbComboCtrlProxy* element : {m_comboCtrl, static_cast<wbComboCtrlProxy*>(m_ownerDrawn)})
        {
            wxWindow* live = element->GetLiveWindow();
            ASSERT_NE(live, nullptr);
            auto count = [design](wxWindow* w) {
                return design ? CountHandlers<DesignHandler>(w) : CountHandlers<PrototypeHandler>(w);
            };
            // The text field of a combo that is not read-only.
            ASSERT_FALSE(live->GetChildren().empty()) << element->GetWxClassName();
            // The first child is taken as the text field. The check above must stop the test if
            // there are no children, as front needs a list that is not empty.
            wxWindow* text = live->GetChildren().front();
            // Remembers what lies beneath the pushed handler. The combo may have put a handler of
            // its own on the text field, so the chain need not end up at the text window itself
            // after the pop.
            const wxEvtHandler* own = text->GetEventHandler()->GetNextHandler();
            EXPECT_EQ(count(live), 1);
            EXPECT_EQ(count(text), 1);
            // One pop on the element must undo both pushes: the text field returns to the
            // remembered handler and the combo to being its own.
            element->PopDesignHandler();
            EXPECT_EQ(text->GetEventHandler(), own);
            EXPECT_EQ(live->GetEventHandler(), live);
            // Pushing again must reach the text field too and leave one handler there, not two. It
            // also restores the state the windows had when made, before they are destroyed below.
            element->PushDesignHandler(design);
            EXPECT_EQ(count(text), 1);
        }
        // The windows of this pass go before the next one makes them in the other mode, so the
        // handlers of the two modes never meet on one window.
        m_dialog->DestroyLiveWindows();
    }
}

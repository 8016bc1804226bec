// Rich text and search fields, the text element's two other forms: their
// smaller property sets, the live controls that follow the initial value,
// the styles that remake them, creation code, descriptions and events.
#include <gtest/gtest.h>

#include <wx/richtext/richtextctrl.h>
#include <wx/srchctrl.h>
#include <wx/weakref.h>

#include "controlfixture.h"
#include "elements/controls/richtextctrlproxy.h"
#include "elements/controls/searchctrlproxy.h"
#include "model/eventhandlers.h"
#include "support/testsupport.h"

namespace
{
// Puts a rich text element and a search element into one sizer and checks both against expected
// tables for properties, palette entries, creation code, descriptions and events. The fixture
// starts each test with fresh elements, so a test may change them or the switches in m_services
// freely. Tests that look at real controls first call CreateLiveWindows on the dialog, then make
// their changes through m_services.ChangeProperty, while the others set properties straight on the
// element. The order of the event tables matters beyond this class, because handler names in the
// project tests are numbered by it.
class TextEntryControlsTest : public ControlInDialogTest<wbRichTextCtrlProxy>
{
protected:
    // The variable name given here comes back in the expected creation code, as does
    // itemSearchCtrl4 from SetUp.
    TextEntryControlsTest() : ControlInDialogTest(wxT("wbRichTextCtrlProxy"), wxT("itemRichTextCtrl3")) {}

    void SetUp() override
    {
        // The base goes first because the search element is placed in m_sizer, which belongs to
        // the base.
        ControlInDialogTest::SetUp();
        m_search = Make<wbSearchCtrlProxy>(wxT("wbSearchCtrlProxy"), m_sizer, wxT("itemSearchCtrl4"));
    }

    // For checks that must hold for the two elements alike; what differs between them is tested on
    // m_rich or m_search directly.
    std::vector<wbProxy*> Both() const { return {m_rich, m_search}; }

    // A reference, not a copy: it is bound when the fixture is constructed, so it follows whatever
    // m_control points to later on.
    wbRichTextCtrlProxy*& m_rich = m_control;
    wbSearchCtrlProxy* m_search = nullptr;
};

// The three alignment flags of the search field share this group name, which ties them together as
// alternatives: setting one clears the one set before.
const char* const kAlignment = "textctrl-alignment";
}  // namespace

TEST_F(TextEntryControlsTest, PropertiesInTheirOrderWithDefaults)
{
    // The second column is the default and the sixth the window style bit, 0 for a property that
    // is no flag. wxWANTS_CHARS is the one flag on by default, and the size starts at 100 by 100
    // rather than -1.
    ExpectPropertiesInOrder(m_rich->GetProperties(),
                            {{"Id name", "ID_RICHTEXTCTRL", "", "", "", 0, ""},
                             {"Initial value", "", "", "", "", 0, ""},
                             {"Tooltip text", "", "", "", "", 0, ""},
                             {"Font", "", "", "", "", 0, ""},
                             {"Data variable", "", "Data Transfer", "", "", 0, ""},
                             {"wxTE_READONLY", "0", kStyles, kWindowStyle, "", wxTE_READONLY, ""},
                             {"wxWANTS_CHARS", "1", kStyles, kWindowStyle, "", wxWANTS_CHARS, ""},
                             {"wxALWAYS_SHOW_SB", "0", kStyles, kWindowStyle, "", wxALWAYS_SHOW_SB, ""},
                             {"Width", "100", "Size", "", "", 0, ""},
                             {"Height", "100", "Size", "", "", 0, ""},
                             {"Custom ctor arguments", "", "", "", "", 0, ""},
                             {"Event sources", "", "", "", "", 0, ""}});
    // No flag is on here and there is a Width but no Height. wxTE_LEFT and wxTE_CAPITALIZE stand
    // with 0 in the bit column, so they are told apart by name and not by a bit.
    ExpectPropertiesInOrder(m_search->GetProperties(),
                            {{"Id name", "ID_SEARCHCTRL", "", "", "", 0, ""},
                             {"Initial value", "", "", "", "", 0, ""},
                             {"Data variable", "", "Data Transfer", "", "", 0, ""},
                             {"wxTE_PROCESS_ENTER", "0", kStyles, kWindowStyle, "", wxTE_PROCESS_ENTER, ""},
                             {"wxTE_PROCESS_TAB", "0", kStyles, kWindowStyle, "", wxTE_PROCESS_TAB, ""},
                             {"wxTE_NOHIDESEL", "0", kStyles, kWindowStyle, "", wxTE_NOHIDESEL, ""},
                             {"wxTE_LEFT", "0", kStyles, kWindowStyle, kAlignment, 0, ""},
                             {"wxTE_CENTRE", "0", kStyles, kWindowStyle, kAlignment, wxTE_CENTRE, ""},
                             {"wxTE_RIGHT", "0", kStyles, kWindowStyle, kAlignment, wxTE_RIGHT, ""},
                             {"wxTE_CAPITALIZE", "0", kStyles, kWindowStyle, "", 0, ""},
                             {"wxWANTS_CHARS", "0", kStyles, kWindowStyle, "", wxWANTS_CHARS, ""},
                             {"Width", "-1", "Size", "", "", 0, ""},
                             {"Event sources", "", "", "", "", 0, ""}});
    // None of the text element's other properties.
    for (wbProxy* element : Both())
        for (const char* absent : {"Max length", "wxTE_MULTILINE", "wxTE_PASSWORD", "wxTE_RICH2", "wxCLIP_CHILDREN"})
            EXPECT_EQ(element->GetProperties().FindProperty(absent), nullptr) << absent;
    // The two sets differ in both directions: each element lacks a flag that the other one offers.
    EXPECT_EQ(m_rich->GetProperties().FindProperty(wxT("wxTE_PROCESS_ENTER")), nullptr);
    EXPECT_EQ(m_search->GetProperties().FindProperty(wxT("wxALWAYS_SHOW_SB")), nullptr);

    // A design in dialog units stores the editor's size converted.
    m_services.m_dialogUnits = true;
    // The default size is converted while an element is being made, so the switch above has to be
    // set first and a further element created; m_rich already holds its plain 100.
    wbProxy* converted = Make<wbRichTextCtrlProxy>(wxT("wbRichTextCtrlProxy"), m_sizer);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->GetPropertyLong(wxT("Width")), m_dialog->ConvertDialogUnitsX(100, false));
    // Keeps the check above from passing by accident: with a conversion that left 100 as it was,
    // an unconverted size would look right too.
    EXPECT_NE(converted->GetPropertyLong(wxT("Width")), 100);
}

TEST_F(TextEntryControlsTest, ThePaletteMakesEachKind)
{
    // One palette entry for each form, with the header it needs and the end of its custom
    // constructor.
    struct Case
    {
        PaletteKindRow kind;
        const char* header;
        // Compared with EndsWith, so only the style default and the base class call are fixed
        // here. The default differs: wxRE_MULTILINE for rich text, 0 for the search field.
        const char* constructorStyle;
    } cases[] = {
        {{1704, "wbRichTextCtrlProxy", "wxRichTextCtrl", "textctrl", "EVT_TEXT", "wxCommandEvent"},
         "wx/richtext/richtextctrl.h",
         "long style = wxRE_MULTILINE, const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, "
         "value, pos, size, style, validator)"},
        {{1718, "wbSearchCtrlProxy", "wxSearchCtrl", "textctrl", "EVT_TEXT", "wxCommandEvent"}, "wx/srchctrl.h",
         "long style = 0, const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, value, pos, "
         "size, style, validator)"},
    };
    wbElementDescriptions catalogue;
    // The catalogue has to be filled before the loop can look up its entries, so a failure here
    // ends the test.
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    for (const Case& c : cases)
    {
        // Adds the palette id to every failure message of this round, including those from inside
        // ExpectPaletteMakes.
        SCOPED_TRACE(c.kind.id);
        wbWindowProxy* element = ExpectPaletteMakes(catalogue, c.kind);
        ASSERT_NE(element, nullptr);
        // Both forms are kinds of the text element in the run-time class information, which is why
        // they share its main property.
        EXPECT_TRUE(element->IsKindOfClass(wxT("wbTextCtrlProxy")));
        EXPECT_TRUE(element->GetCustomConstructorTemplate()[0].EndsWith(c.constructorStyle));
        EXPECT_EQ(element->GetMainPropertyName(), wxT("Initial value"));
        wxArrayString base, includes, names;
        // The qualified call bypasses the override and gives the includes common to all elements.
        // The element's own list must be exactly one longer, with its control's header at the end.
        element->wbProxy::GetHeaderIncludes(base);
        element->GetHeaderIncludes(includes);
        ASSERT_EQ(includes.size(), base.size() + 1);
        EXPECT_EQ(includes.back(), wxString(c.header));
        element->GetTranslatablePropertyNames(names);
        EXPECT_EQ(names.back(), wxT("Initial value"));
        element->DeleteRecursively(false);
    }
}

TEST_F(TextEntryControlsTest, TheLiveTextFollowsTheInitialValueInTheSameControl)
{
    // Set before the live windows exist, so this value reaches the control at creation; the values
    // in the loop below reach it by a change.
    m_search->SetPropertyString(wxT("Initial value"), wxT("a_b"));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    auto* rich = wxDynamicCast(m_rich->GetLiveWindow(), wxRichTextCtrl);
    auto* search = wxDynamicCast(m_search->GetLiveWindow(), wxSearchCtrl);
    ASSERT_NE(rich, nullptr);
    ASSERT_NE(search, nullptr);
    // These are the toolkit's default window names for the two classes.
    EXPECT_EQ(rich->GetName(), wxT("text"));
    EXPECT_EQ(search->GetName(), wxT("searchCtrl"));
    EXPECT_EQ(search->GetValue(), wxT("a_b"));
    // The flag comes from the property's default, as nothing in this test sets it.
    EXPECT_TRUE(rich->HasFlag(wxWANTS_CHARS));
    for (wbProxy* element : Both())
    {
        // The weak reference turns null when its window is destroyed. A control remade at the same
        // address could therefore not pass for the old one.
        wxWeakRef<wxWindow> before(element->GetLiveWindow());
        // A line break, a prefixed value and an empty one. The empty one comes last and must
        // really clear the text left by the round before.
        for (const wxChar* value : {wxT("one\ntwo"), wxT("NAME=Shown"), wxT("")})
        {
            // The result is 0 whether or not the control is remade, as the style changes below
            // show, so only comparing the windows tells the two apart.
            EXPECT_EQ(m_services.ChangeProperty(element, wxT("Initial value"), wxVariant(value)), 0);
            ASSERT_EQ(element->GetLiveWindow(), before.get()) << "keeps the control";
            // A cast across the class hierarchy, since wxWindow itself has no GetValue; it lets
            // one loop read both controls.
            const wxString shown = dynamic_cast<wxTextEntryBase*>(before.get())->GetValue();
            // A leading NAME= is not shown: "NAME=Shown" appears as "Shown", while "one\ntwo" and
            // the empty text appear unchanged.
            EXPECT_EQ(shown, wxString(value) == wxT("NAME=Shown") ? wxString(wxT("Shown")) : wxString(value));
        }
        // The help text reaches the same control.
        EXPECT_EQ(m_services.ChangeProperty(element, wxT("Help text"), wxVariant(wxT("h"))), 0);
        EXPECT_EQ(element->GetLiveWindow(), before.get());
    }
    // A style makes a new control, which gets the text again; the three
    // alignments exclude each other.
    m_services.ChangeProperty(m_search, wxT("Initial value"), wxVariant(wxT("again")));
    // The rows build on each other and must keep their order: centre is set first, right then
    // clears centre, and left clears right.
    struct Case
    {
        wbProxy* element;
        const char* set;
        // Empty when no other flag is expected to go off.
        const char* cleared;
        // For wxTE_LEFT this is 0 and the mask comparison holds by itself, so that row rests on
        // wxTE_RIGHT being cleared and on the control being new.
        long bit;
    } cases[] = {
        {m_rich, "wxTE_READONLY", "", wxTE_READONLY},
        {m_search, "wxTE_CENTRE", "", wxTE_CENTRE},
        {m_search, "wxTE_RIGHT", "wxTE_CENTRE", wxTE_RIGHT},
        {m_search, "wxTE_LEFT", "wxTE_RIGHT", 0},
    };
    for (const Case& c : cases)
    {
        wxWeakRef<wxWindow> before(c.element->GetLiveWindow());
        EXPECT_EQ(m_services.ChangeProperty(c.element, c.set, wxVariant(true)), 0) << c.set;
        if (*c.cleared)
        {
            EXPECT_FALSE(c.element->GetPropertyBool(c.cleared)) << c.set;
        }
        // Null by now, because the old window has been destroyed.
        EXPECT_FALSE(before) << c.set << " makes a new control";
        ASSERT_NE(c.element->GetLiveWindow(), nullptr);
        EXPECT_EQ(c.element->GetLiveWindow()->GetWindowStyleFlag() & c.bit, c.bit) << c.set;
    }
    // The search field was remade three times since "again" was set, so the text has been handed
    // on each time.
    EXPECT_EQ(wxDynamicCast(m_search->GetLiveWindow(), wxSearchCtrl)->GetValue(), wxT("again"));
    EXPECT_FALSE(wxDynamicCast(m_rich->GetLiveWindow(), wxRichTextCtrl)->IsEditable());
}

TEST_F(TextEntryControlsTest, CreationCode)
{
    // Set before any code is generated, since the expected text is that of a project with this
    // target.
    m_services.m_hasProject = true;
    m_services.m_target = wxT("3.2.0");
    // Width and Height become wxSize(100, 100), and the one flag that is on is written by name.
    EXPECT_EQ(m_rich->GenerateCreationCode(2),
              wxT("\twxRichTextCtrl* itemRichTextCtrl3 = new wxRichTextCtrl( itemDialog1, ID_RICHTEXTCTRL, "
                  "wxEmptyString, wxDefaultPosition, wxSize(100, 100), wxWANTS_CHARS );\n"));
    // With no flag set the style is written as 0, and a Width of -1 gives wxDefaultSize.
    EXPECT_EQ(m_search->GenerateCreationCode(2),
              wxT("\twxSearchCtrl* itemSearchCtrl4 = new wxSearchCtrl( itemDialog1, ID_SEARCHCTRL, wxEmptyString, "
                  "wxDefaultPosition, wxDefaultSize, 0 );\n"));
    m_search->SetPropertyString(wxT("Initial value"), wxT("a_b"));
    m_search->SetPropertyBool(wxT("wxTE_CAPITALIZE"), true);
    // With 5 instead of 2 the identifier goes through XRCID and the call adding the control to its
    // sizer follows. The text is now wrapped for translation, its underscore left single, and
    // wxTE_CAPITALIZE is written although its bit column is 0.
    EXPECT_EQ(m_search->GenerateCreationCode(5),
              wxT("\twxSearchCtrl* itemSearchCtrl4 = new wxSearchCtrl( itemDialog1, XRCID(\"ID_SEARCHCTRL\"), "
                  "_(\"a_b\"), wxDefaultPosition, wxDefaultSize, wxTE_CAPITALIZE );\n"
                  "\titemBoxSizer2->Add(itemSearchCtrl4, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"));
}

TEST_F(TextEntryControlsTest, Descriptions)
{
    // A size of -1 reads as "default"; without this the text would name the 100 by 100 the element
    // starts with.
    m_rich->SetPropertyLong(wxT("Width"), -1);
    m_rich->SetPropertyLong(wxT("Height"), -1);
    m_rich->SetPropertyBool(wxT("wxTE_READONLY"), true);
    // The underscore of the identifier is doubled in descriptions. The editor is called multi-line
    // although it has no such property.
    EXPECT_EQ(m_rich->GetDescription(),
              wxT("This wxRichTextCtrl (ID__RICHTEXTCTRL) has default width, default height. It's a read-only "
                  "multi-line control."));
    m_search->SetPropertyLong(wxT("Width"), 200);
    // The height stays "default" as the element has no Height property, and with no alignment flag
    // set the text counts as left-justified.
    EXPECT_EQ(m_search->GetDescription(),
              wxT("This wxSearchCtrl (ID__SEARCHCTRL) has width=200, default height. Text will be left-justified."));
    m_search->SetPropertyBool(wxT("wxTE_RIGHT"), true);
    EXPECT_TRUE(m_search->GetDescription().EndsWith(wxT(" Text will be right-justified.")));
}

TEST_F(TextEntryControlsTest, Events)
{
    wbEventHandlerInfos rich;
    m_rich->DefineEventHandlers(rich);
    const char* const richMacros[] = {
        "EVT_TEXT", "EVT_TEXT_ENTER", "EVT_TEXT_URL", "EVT_RICHTEXT_CHARACTER", "EVT_RICHTEXT_DELETE",
        "EVT_RICHTEXT_RETURN", "EVT_RICHTEXT_STYLE_CHANGED", "EVT_RICHTEXT_STYLESHEET_CHANGED",
        "EVT_RICHTEXT_STYLESHEET_REPLACING", "EVT_RICHTEXT_STYLESHEET_REPLACED", "EVT_RICHTEXT_CONTENT_INSERTED",
        "EVT_RICHTEXT_CONTENT_DELETED"};
    // Strictly more than 12, so that Item(12), the first event after the editor's own, can be read
    // below.
    ASSERT_GT(rich.GetCount(), 12u);
    for (size_t i = 0; i < 12; ++i)
    {
        EXPECT_EQ(rich.Item(i)->m_tableMacro, wxString(richMacros[i]) + wxT("( %ID%, %FUNCTION% )")) << i;
        // Entries 0 and 1 are command events, 2 is the link event and 3 to 11 are rich text
        // events.
        EXPECT_EQ(rich.Item(i)->m_eventClass,
                  i < 2 ? wxString(wxT("wxCommandEvent")) : i == 2 ? wxString(wxT("wxTextUrlEvent"))
                                                                   : wxString(wxT("wxRichTextEvent")))
            << i;
    }
    EXPECT_EQ(rich.Item(3)->m_eventType, wxEVT_RICHTEXT_CHARACTER);
    // The name is the longer form with COMMAND in it, although the type is compared with the
    // shorter constant.
    EXPECT_EQ(rich.Item(3)->m_eventTypeName, wxT("wxEVT_COMMAND_RICHTEXT_CHARACTER"));
    EXPECT_EQ(rich.Item(12)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));

    wbEventHandlerInfos search;
    m_search->DefineEventHandlers(search);
    // The two button events come before the text events, so EVT_TEXT is entry 2 here but entry 0
    // for the editor.
    const char* const searchMacros[] = {"EVT_SEARCHCTRL_SEARCH_BTN", "EVT_SEARCHCTRL_CANCEL_BTN", "EVT_TEXT",
                                        "EVT_TEXT_ENTER", "EVT_TEXT_MAXLEN", "EVT_TEXT_URL"};
    ASSERT_GT(search.GetCount(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(search.Item(i)->m_tableMacro, wxString(searchMacros[i]) + wxT("( %ID%, %FUNCTION% )")) << i;
    // The two buttons have handler names of their own, built from the identifier: the placeholder
    // is replaced and the ending tells the buttons apart.
    EXPECT_EQ(search.Item(0)->m_handlerNameTemplate, wxT("On%IDNAME%SearchButtonClick"));
    EXPECT_EQ(search.Item(1)->m_handlerNameTemplate, wxT("On%IDNAME%CancelButtonClick"));
    EXPECT_EQ(search.Item(1)->m_eventType, wxEVT_SEARCHCTRL_CANCEL_BTN);
    // The events after the element's own begin with the same entry for both forms, at 12 for the
    // editor and at 6 here.
    EXPECT_EQ(search.Item(6)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
}

TEST_F(TextEntryControlsTest, RefusedValuesRecordNoUndoStep)
{
    // The controls exist before the refusals are tried, so the changes are refused on a design
    // that is being shown.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    for (wbProxy* element : Both())
        ExpectRefusalsRecordNoUndoStep(element);
}

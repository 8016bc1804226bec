// What an element takes from its custom control definition: properties,
// style flags, handlers, translatable names and the setter calls.
#include "custom/customcontrols.h"

#include "model/eventhandlers.h"
#include "model/property.h"
#include "support/designfixture.h"
#include "support/localesupport.h"

#include <gtest/gtest.h>

using namespace fwtest;

namespace
{
// The definition holds the very object that is returned, so a test can still set its editor,
// setter or translatable flag after the call.
wbCustomControlProperty* Property(wbCustomControlDefinition& definition, const wxChar* name,
                                  const wxChar* type, const wxChar* value, int kind = 0)
{
    auto* property = new wbCustomControlProperty(name);
    property->m_type = type;
    property->m_defaultValue = value;
    property->m_kind = kind;
    definition.m_properties.Add(property);
    return property;
}

class CustomControlHooksTest : public DialogDesignTest
{
protected:
    void SetUp() override
    {
        DialogDesignTest::SetUp();
        // A plain panel element serves as the target: the definition adds its properties to
        // whatever element it is given. "m_gauge" is the name that the setter calls are expected
        // to use.
        m_panel = Make<wbProxy>(wxT("wbPanelProxy"), m_dialog, wxT("m_gauge"));
        ASSERT_NE(nullptr, m_panel);
    }
    wbProperty* Find(const wxString& name) { return m_panel->GetProperties().FindProperty(name); }

    // The framework makes a new fixture for each test, so properties and events added to the
    // definition don't carry over.
    wbCustomControlDefinition m_definition{wxT("NeedleGauge")};
    wbProxy* m_panel = nullptr;
};
}  // namespace

TEST_F(CustomControlHooksTest, PropertiesTakeTheirTypedDefaults)
{
    // Has to be active before the defaults are read, because "2,5" is a number only where the
    // comma is the decimal sign. Without the locale the Ratio check would have no meaning, hence
    // the ASSERT.
    CommaDecimalLocale comma;
    ASSERT_TRUE(comma.IsActive());
    // Defaults are free text, so odd ones are tried: "12abc" gives 12, the digits in front, and an
    // empty text gives 0 for a number.
    Property(m_definition, wxT("Count"), wxT("int"), wxT("12abc"));
    Property(m_definition, wxT("Empty"), wxT("long"), wxT(""));
    Property(m_definition, wxT("Ratio"), wxT("double"), wxT("2,5"));
    // For a bool "yes" counts as false and "1" as true; the style flag further down is switched on
    // by "true".
    Property(m_definition, wxT("Yes"), wxT("bool"), wxT("yes"));
    Property(m_definition, wxT("One"), wxT("bool"), wxT("1"));
    Property(m_definition, wxT("Items"), wxT("wxArrayString"), wxT(""));
    // An array of strings becomes a string property edited as a list, unless the definition names
    // an editor, which then wins.
    Property(m_definition, wxT("Lines"), wxT("wxArrayString"), wxT(""))->m_editor = wxT("multiline");
    Property(m_definition, wxT("wxMY_FLAG"), wxT("wxString"), wxT("true"), wbCUSTOM_PROPERTY_STYLE);
    Property(m_definition, wxT("wxMY_EX"), wxT("wxString"), wxT("0"), wbCUSTOM_PROPERTY_EXTRA_STYLE);
    ASSERT_TRUE(m_definition.AddProperties(m_panel));
    ASSERT_TRUE(m_definition.AddStyleProperties(m_panel));

    const struct
    {
        const wxChar* name;
        const wxChar* type;
        const wxChar* value;
        const wxChar* editor;
        const wxChar* group;
    } cases[] = {
        {wxT("Count"), wxT("long"), wxT("12"), wxT(""), wxT("")},
        {wxT("Empty"), wxT("long"), wxT("0"), wxT(""), wxT("")},
        {wxT("Ratio"), wxT("double"), nullptr, wxT(""), wxT("")},
        {wxT("Yes"), wxT("bool"), wxT("0"), wxT(""), wxT("")},
        {wxT("One"), wxT("bool"), wxT("1"), wxT(""), wxT("")},
        {wxT("Items"), wxT("string"), wxT(""), wxT("stringlist"), wxT("")},
        {wxT("Lines"), wxT("string"), wxT(""), wxT("multiline"), wxT("")},
        {wxT("wxMY_FLAG"), wxT("bool"), wxT("1"), wxT(""), wxT("window-style")},
        {wxT("wxMY_EX"), wxT("bool"), wxT("0"), wxT(""), wxT("window-style-ex")},
    };
    for (const auto& c : cases)
    {
        wbProperty* property = Find(c.name);
        ASSERT_NE(nullptr, property) << c.name;
        EXPECT_EQ(wxString(c.type), property->GetType()) << c.name;
        // A bool is brought to "1" or "0" here, so that the table doesn't depend on how the
        // property writes it as text.
        const wxString value = property->GetType() == wxT("bool")
                                   ? wxString(property->GetValueAsBool() ? wxT("1") : wxT("0"))
                                   : property->GetValueAsString();
        // Ratio has no text in the table, since its decimal sign would follow the locale; it is
        // compared as a number after the loop.
        if (c.value)
        {
            EXPECT_EQ(wxString(c.value), value) << c.name;
        }
        EXPECT_EQ(wxString(c.editor), property->GetEditorKind()) << c.name;
        EXPECT_EQ(wxString(c.group), property->GetStyleGroup()) << c.name;
    }
    EXPECT_DOUBLE_EQ(2.5, Find(wxT("Ratio"))->GetValueAsDouble());
    // The definition knows the flag only by its name, so there is no bit value to store.
    EXPECT_EQ(0, Find(wxT("wxMY_FLAG"))->GetStyleBit());
}

TEST_F(CustomControlHooksTest, AddingAgainKeepsTheUsersValue)
{
    Property(m_definition, wxT("Value"), wxT("int"), wxT("50"));
    m_definition.AddProperties(m_panel);
    // The second call meets a property that exists already and must leave the 7 alone, not put the
    // default 50 back.
    Find(wxT("Value"))->SetValue(7L);
    m_definition.AddProperties(m_panel);
    EXPECT_EQ(7, Find(wxT("Value"))->GetValueAsLong());
}

TEST_F(CustomControlHooksTest, SetterCallsLeaveConstructorValuesOut)
{
    auto* value = Property(m_definition, wxT("Value"), wxT("int"), wxT("50"));
    value->m_setter = wxT("SetValue");
    // A property without a setter yields no call, so this one is missing from the expected text.
    Property(m_definition, wxT("NoSetter"), wxT("int"), wxT("1"));
    auto* title = Property(m_definition, wxT("Title"), wxT("wxString"), wxT("Fuel"));
    title->m_setter = wxT("SetTitle");
    // Not translatable, so the text is written as a wxT() literal.
    title->m_translateable = false;
    m_definition.AddProperties(m_panel);
    // The panel element has no such properties by itself; they are added by hand because the
    // setter calls depend on what the constructor arguments mention.
    m_panel->GetProperties().AddProperty(new wbProperty(wxT("Custom arguments"), wxT("%PARENT%, wxID_ANY")));
    m_panel->GetProperties().AddProperty(new wbProperty(wxT("Custom ctor arguments"), wxT("")));

    EXPECT_EQ(wxT("\tm_gauge->SetValue(50);\n\tm_gauge->SetTitle(wxT(\"Fuel\"));\n"),
              m_definition.GenerateSetterCalls(m_panel, wxT("m_gauge")));
    // Now %Value% is passed to the constructor, so its setter call is left out. Title loses its
    // setter as well, and nothing remains to be generated.
    m_panel->SetPropertyString(wxT("Custom arguments"), wxT("%PARENT%, %Value%"));
    title->m_setter.clear();
    EXPECT_EQ(wxT(""), m_definition.GenerateSetterCalls(m_panel, wxT("m_gauge")));
}

TEST_F(CustomControlHooksTest, HandlersAndTranslatableNames)
{
    auto* moved = new wbCustomControlEvent(wxT("wxEVT_NEEDLE_MOVED"));
    moved->m_macro = wxT("EVT_NEEDLE_MOVED(%ID%, %FUNCTION%)");
    moved->m_code = wxT("event.Skip();");
    m_definition.m_events.Add(moved);
    // An event with neither macro nor code still gets an entry, only with an empty body; the code
    // of the other one is closed with a line end.
    m_definition.m_events.Add(new wbCustomControlEvent(wxT("wxEVT_QUIET")));
    wbEventHandlerInfos infos;
    m_definition.AddEventHandlers(m_panel, infos);
    ASSERT_EQ(2u, infos.GetCount());
    EXPECT_EQ(wxT("event.Skip();\n"), infos.FindByEventName(wxT("wxEVT_NEEDLE_MOVED"))->m_defaultBody);
    EXPECT_EQ(wxT(""), infos.FindByEventName(wxT("wxEVT_QUIET"))->m_defaultBody);

    Property(m_definition, wxT("Title"), wxT("wxString"), wxT(""));
    Property(m_definition, wxT("Picture"), wxT("wxString"), wxT(""))->m_editor = wxT("image");
    Property(m_definition, wxT("Secret"), wxT("wxString"), wxT(""))->m_translateable = false;
    Property(m_definition, wxT("Count"), wxT("int"), wxT(""));
    wxArrayString names;
    // Title is in the list before the call and must not come twice. Picture is left out for its
    // image editor, Secret for its flag and Count for its type.
    names.Add(wxT("Title"));
    m_definition.GetTranslatablePropertyNames(m_panel, names);
    EXPECT_EQ(wxT("Title"), wxJoin(names, ','));
}

/*
 * Checks how a set of named properties keeps values and definitions, and how checked flag
 * properties become style strings. The first tests cover a set's own bookkeeping: redefinition,
 * order, lookup by name, missing values and deep copies. The style test then fills one set with
 * flags carrying version bounds and asks for the same group under several target versions. The
 * last test covers the version parsing and comparison that such bounds need.
 */
#include <gtest/gtest.h>

#include "model/property.h"

namespace
{
// The flag's name is the property's name and true means it is checked; the bit is what it adds to
// the numeric style. The bounds are set afterwards, on the pointer AddProperty returns.
wbProperty* Flag(wbProperties& set, const wxString& name, const wxString& group, int bit,
                 const wxString& minVersion = wxEmptyString, const wxString& maxVersion = wxEmptyString)
{
    wbProperty* p = set.AddProperty(new wbProperty(wxT("help"), wxVariant(true, name), wxEmptyString, group,
                                                   wxEmptyString, bit));
    p->SetMinVersion(minVersion);
    p->SetMaxVersion(maxVersion);
    return p;
}
}  // namespace

TEST(PropertiesTest, RedefiningKeepsTheUserValueAndTakesTheNewDefinition)
{
    wbProperties set;
    set.AddProperty(new wbProperty(wxT("old help"), wxVariant(wxT("wxALL"), wxT("Flags"))));
    set.AddProperty(new wbProperty(wxT("other"), wxVariant(1L, wxT("Other"))));
    // The new definition is a long, but the user's text survives, type included.
    wbProperty* redefined = set.AddProperty(new wbProperty(wxT("new help"), wxVariant(5L, wxT("Flags"))));
    // Two entries, not three: the second "Flags" replaced the first. It also moved from index 0 to
    // index 1, behind "Other".
    EXPECT_EQ(set.GetCount(), 2u);
    EXPECT_EQ(redefined->GetHelpText(), wxT("new help"));
    EXPECT_EQ(redefined->GetValueAsString(), wxT("wxALL"));
    EXPECT_EQ(redefined->GetType(), wxT("string"));
    EXPECT_EQ(set.GetNth(1), redefined);  // no anchor: appended
}

TEST(PropertiesTest, AnchorsLookupsAndMissingValues)
{
    wbProperties set;
    set.AddProperty(new wbProperty(wxT("a"), wxT("A")));
    set.AddProperty(new wbProperty(wxT("b"), wxT("B")));
    set.AddProperty(new wbProperty(wxT("c"), wxT("C")), wxT("a"));   // after "a"
    set.AddProperty(new wbProperty(wxT("d"), wxT("D")), wxT("b"));   // "b" is last: appended
    ASSERT_EQ(set.GetCount(), 4u);
    // The anchor puts C directly behind A, so the order is A, C, B, D.
    EXPECT_EQ(set.GetNth(1)->GetName(), wxT("c"));
    EXPECT_EQ(set.GetNth(3)->GetName(), wxT("d"));
    EXPECT_EQ(set.GetNth(4), nullptr);
    EXPECT_EQ(set.FindProperty(wxT("A")), nullptr);  // names compare with case

    EXPECT_EQ(set.GetPropertyLong(wxT("missing")), 0);
    EXPECT_FALSE(set.GetPropertyBool(wxT("missing")));
    EXPECT_EQ(set.GetPropertyString(wxT("missing")), wxString());
    // On a set, the typed setter creates a missing property and gives it the type of the value,
    // here "long".
    set.SetPropertyLong(wxT("missing"), 42);
    EXPECT_EQ(set.GetPropertyLong(wxT("missing")), 42);
    EXPECT_EQ(set.FindProperty(wxT("missing"))->GetType(), wxT("long"));
    // A number held as text reads as a number, never as a toolkit assertion.
    set.SetPropertyString(wxT("text"), wxT("12"));
    EXPECT_EQ(set.GetPropertyLong(wxT("text")), 12);
}

TEST(PropertiesTest, CopiesAreDeepAndEqual)
{
    wbProperties set;
    wbProperty* p = set.AddProperty(new wbProperty(wxT("h"), wxVariant(wxT("x"), wxT("Name")), wxT("choice")));
    p->AddChoice(wxT("x"));
    wbProperties copy(set);
    // Equality covers values, so changing one string in the copy ends it while the source keeps
    // "x".
    EXPECT_TRUE(copy.IsEqual(set));
    copy.SetPropertyString(wxT("Name"), wxT("y"));
    EXPECT_FALSE(copy.IsEqual(set));
    EXPECT_EQ(set.GetPropertyString(wxT("Name")), wxT("x"));

    // Only properties marked as not defined by the class are dropped, and this was the only one,
    // so the set ends empty.
    set.FindProperty(wxT("Name"))->SetDefinedByClass(false);
    set.DeleteUnknownProperties();
    EXPECT_EQ(set.GetCount(), 0u);
}

TEST(PropertiesTest, StyleStringsFollowTheTargetVersion)
{
    wbProperties set;
    Flag(set, wxT("wxLEFT"), wxT("border-style"), 0x10);
    // Both bounds are inclusive: this flag starts at 2.5.2 itself, and the next one still appears
    // at 2.5.1.
    Flag(set, wxT("wxFIXED_MINSIZE"), wxT("border-style"), 0x8000, wxT("2.5.2"));
    Flag(set, wxT("wxADJUST_MINSIZE"), wxT("border-style"), 0, wxT("2.3.0"), wxT("2.5.1"));
    // With bit 0 and no version bounds this flag is left out for each target below, although it is
    // checked. wxADJUST_MINSIZE also has bit 0 but appears within its bounds.
    Flag(set, wxT("wxDIALOG_MODAL"), wxT("border-style"), 0);
    set.AddProperty(new wbProperty(wxT("h"), wxVariant(false, wxT("wxRIGHT")), wxEmptyString,
                                   wxT("border-style"), wxEmptyString, 0x20));

    struct Case
    {
        const char* target;
        const char* expected;
    } cases[] = {
        {"2.4.0", "wxLEFT|wxADJUST_MINSIZE"},
        {"2.5.1", "wxLEFT|wxADJUST_MINSIZE"},
        {"2.5.2", "wxLEFT|wxFIXED_MINSIZE"},
        {"2.8.10.1", "wxLEFT|wxFIXED_MINSIZE"},
        {"3.2.0", "wxLEFT|wxFIXED_MINSIZE"},
        // No particular target: the installed toolkit, which lacks the
        // obsolete flag, while flags with only a minimum stay.
        {"<Any>", "wxLEFT|wxFIXED_MINSIZE"},
        {"", "wxLEFT|wxFIXED_MINSIZE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set.GetStyleString(wxT("border-style"), c.target), wxString(c.expected)) << c.target;
    // 0x10 | 0x8000 = 0x8010. The unchecked wxRIGHT does not add its 0x20.
    EXPECT_EQ(set.GetStyleValue(wxT("border-style")), 0x8010);

    // The custom text is joined behind the checked flags of "window-style", with no property of
    // its own for wxWANTS_CHARS.
    set.SetPropertyString(wxT("Custom styles"), wxT("wxWANTS_CHARS"));
    Flag(set, wxT("wxCAPTION"), wxT("window-style"), 0x20000000);
    EXPECT_EQ(set.GetStyleString(wxT("window-style"), wxT("3.2.0")), wxT("wxCAPTION|wxWANTS_CHARS"));
}

TEST(PropertiesTest, VersionTexts)
{
    struct Case
    {
        const char* text;
        int major, minor, release;
    } cases[] = {{"2.8", 2, 8, 0}, {"2.8.10.1", 2, 8, 10}, {"3.2.4", 3, 2, 4}, {"", 0, 0, 0}, {"x.1", 0, 1, 0}};
    for (const Case& c : cases)
    {
        // Starting from -1 shows that the parser writes all three numbers: a part that is missing
        // or not a number becomes 0, and a fourth part is ignored.
        int a = -1, b = -1, r = -1;
        ParseVersionString(c.text, a, b, r);
        EXPECT_EQ(a, c.major) << c.text;
        EXPECT_EQ(b, c.minor) << c.text;
        EXPECT_EQ(r, c.release) << c.text;
    }
    // Parts compare as numbers, so 10 is above 9, where a text comparison would say the opposite.
    EXPECT_TRUE(IsVersionGreater(wxT("2.10.0"), wxT("2.9.5")));
    // A missing release counts as 0, which makes the two equal: not greater, but at least.
    EXPECT_FALSE(IsVersionGreater(wxT("2.8"), wxT("2.8.0")));
    EXPECT_TRUE(IsVersionAtLeast(wxT("2.8"), wxT("2.8.0")));
    EXPECT_TRUE(IsAnyVersion(wxT("<Any>")));
    EXPECT_TRUE(IsAnyVersion(wxEmptyString));
    EXPECT_FALSE(IsAnyVersion(wxT("3.0")));
}

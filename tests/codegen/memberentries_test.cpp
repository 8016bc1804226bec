// The names the class-code tools derive and accept for generated members.
#include <gtest/gtest.h>

#include "codegen/memberentries.h"

// A first part of up to three letters is dropped with its underscore, so the_total gives Total,
// while the four letters of abcd_x stay: AbcdX. Other underscores vanish and raise the letter
// after them.
TEST(MemberEntries, AccessorRootNamesDropAShortPrefixAndJoinWords)
{
    struct Case
    {
        const char* name;
        const char* root;
    } cases[] = {
        {"m_count", "Count"}, {"m_max_value", "MaxValue"}, {"value", "Value"}, {"abcd_x", "AbcdX"},
        {"the_total", "Total"}, {"_hidden", "Hidden"}, {"m_trailing_", "Trailing"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeAccessorRootName(c.name), wxString(c.root)) << c.name;
}

// Angle brackets must balance, "::" needs a name after it, and a comma is accepted just inside
// template arguments. A field's text may hold spaces but no "|".
TEST(MemberEntries, TypeNamesMayBeQualifiedTemplatesPointersOrReferences)
{
    for (const char* type : {"int", "wxString", "unsigned long", "const wxChar*", "std::vector<int>",
                             "std::map<wxString, std::vector<int> >", "::ns::Thing&", "wxArrayString"})
        EXPECT_TRUE(IsCppTypeName(type)) << type;
    for (const char* type : {"", "3d", "int|long", "int;", "std::vector<int", "a::", "a:b", "int>", "a, b", "x-y"})
        EXPECT_FALSE(IsCppTypeName(type)) << type;
    EXPECT_TRUE(IsEntryFieldText(wxT("plain text")));
    EXPECT_FALSE(IsEntryFieldText(wxT("a|b")));
}

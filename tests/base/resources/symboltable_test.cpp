/*
 * Checks the table that reads "#define NAME number" lines from archive members and answers by name
 * or by number. With one table it gives names, numbers and tags; with an old and a new one it
 * translates old numbers to new ones through the names they share. The fixture packs small headers
 * into archives before each test, and each table object is loaded before it is asked.
 */
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "base/resources/symboltable.h"
#include "support/pythonsupport.h"
#include "support/testsupport.h"

using fwtest::RunIn;
using fwtest::TempDir;
using fwtest::WriteBytes;

namespace
{
// An application folder with two archives of symbol tables, made by the
// zip tool from plain files.
class SymbolTables : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteBytes(dir.File("old.h"), "#define ID_A 100\n#define ID_B 101\n");
        // Shares only ID_B with old.h, under another number, so one name is carried over, one
        // dropped and one added. The CR LF ends and the blank line must not disturb the parsing.
        WriteBytes(dir.File("new.h"), "#define ID_B 201\r\n\n#define ID_C 202\r\n");
        WriteBytes(dir.File("odd.h"),
                   "#define ID_X 5 // note\n#define ID_Y\n#define ID_Z abc\n"
                   "#define\tID_TAB\t7\n   #define   ID_SPACED    -12   \n"
                   "#define ID_A 1\n#define ID_A 2\n");
        WriteBytes(dir.File("empty.h"), "\n\n");
        // The commands are chained, so a single exit code of 0 vouches for both archives and for
        // the copy in "lang".
        ASSERT_EQ(RunIn(dir.Path(), "zip -q first.bin old.h odd.h && zip -q second.bin new.h "
                                    "empty.h && mkdir lang && cp second.bin lang/")
                      .exitCode,
                  0);
    }

    TempDir dir;
};
}  // namespace

TEST_F(SymbolTables, OneTableGivesNamesAndTags)
{
    wxSymbolIdTable table;
    ASSERT_TRUE(table.LoadFromResources(dir.Path(), "first.bin", "", "old.h", "", "help"));
    EXPECT_EQ(table.GetIdByName("ID_A"), 100);
    EXPECT_EQ(table.GetIdByName("ID_B"), 101);
    // Names are matched with their case, and -1 stands for an unknown name.
    EXPECT_EQ(table.GetIdByName("id_a"), -1);
    EXPECT_EQ(table.MapId(100), 100);
    // With a single table there is nothing to translate, so even a number it does not hold comes
    // back as it is.
    EXPECT_EQ(table.MapId(7), 7);
    EXPECT_EQ(table.GetTagById(100), "help");
    EXPECT_EQ(table.GetTagById(101), "help");
    EXPECT_EQ(table.GetTagById(102), "");

    wxSymbolIdTable untagged;
    ASSERT_TRUE(untagged.LoadFromResources(dir.Path(), "first.bin", "", "old.h", "", ""));
    EXPECT_EQ(untagged.GetTagById(100), "");
}

TEST_F(SymbolTables, TwoTablesRelateOldIdentifiersToNewOnes)
{
    wxSymbolIdTable table;
    ASSERT_TRUE(table.LoadFromResources(dir.Path(), "first.bin", "lang/second.bin", "old.h",
                                        "new.h", "t"));
    // Names now come from the new table alone. 101 is ID_B in the old table and ID_B is 201 in the
    // new one, so 101 maps to 201; ID_A has no successor, so 100 maps to -1.
    EXPECT_EQ(table.GetIdByName("ID_B"), 201);
    EXPECT_EQ(table.GetIdByName("ID_C"), 202);
    EXPECT_EQ(table.GetIdByName("ID_A"), -1);
    EXPECT_EQ(table.MapId(101), 201);
    EXPECT_EQ(table.MapId(100), -1);
    // Tags go with the new numbers, so the old 101 has none.
    EXPECT_EQ(table.GetTagById(201), "t");
    EXPECT_EQ(table.GetTagById(101), "");

    // An absolute archive name is used as it stands.
    wxSymbolIdTable absolute;
    ASSERT_TRUE(absolute.LoadFromResources("/nowhere", dir.File("first.bin"),
                                           dir.File("second.bin"), "old.h", "new.h", ""));
    EXPECT_EQ(absolute.MapId(101), 201);
}

TEST_F(SymbolTables, LinesThatDoNotParseAndDuplicateNames)
{
    wxSymbolIdTable table;
    ASSERT_TRUE(table.LoadFromResources(dir.Path(), "first.bin", "", "odd.h", "", ""));
    // Text after the number is ignored, a name without a value is left out, and a value that is no
    // number counts as 0. Runs of blanks separate the parts, but tabs do not, so ID_TAB stays
    // unknown.
    EXPECT_EQ(table.GetIdByName("ID_X"), 5);
    EXPECT_EQ(table.GetIdByName("ID_Y"), -1);
    EXPECT_EQ(table.GetIdByName("ID_Z"), 0);
    EXPECT_EQ(table.GetIdByName("ID_TAB"), -1);
    EXPECT_EQ(table.GetIdByName("ID_SPACED"), -12);
    EXPECT_EQ(table.GetIdByName("ID_A"), 2);   // the later line wins

    // In the old table the first of two equal names is the one related.
    wxSymbolIdTable related;
    WriteBytes(dir.File("newa.h"), "#define ID_A 300\n");
    ASSERT_EQ(RunIn(dir.Path(), "zip -q third.bin newa.h").exitCode, 0);
    ASSERT_TRUE(related.LoadFromResources(dir.Path(), "first.bin", "third.bin", "odd.h", "newa.h",
                                          ""));
    // ID_A stands in odd.h as 1 and then as 2. Only 1 leads to 300, and 2 counts as dropped, while
    // the lookup by name above prefers 2.
    EXPECT_EQ(related.MapId(1), 300);
    EXPECT_EQ(related.MapId(2), -1);
}

TEST_F(SymbolTables, MissingMembers)
{
    wxSymbolIdTable table;
    EXPECT_FALSE(table.LoadFromResources(dir.Path(), "first.bin", "second.bin", "none.h", "new.h",
                                         "t"));
    // Without the first table the load fails as a whole: ID_B is unknown although new.h has it,
    // and numbers pass through untranslated.
    EXPECT_EQ(table.GetIdByName("ID_B"), -1);
    EXPECT_EQ(table.MapId(101), 101);
    EXPECT_FALSE(table.LoadFromResources(dir.Path(), "missing.bin", "", "old.h", "", ""));

    // A second member that is missing or empty gives the one-table result.
    for (const char* second : {"none.h", "empty.h"})
    {
        wxSymbolIdTable fallback;
        ASSERT_TRUE(fallback.LoadFromResources(dir.Path(), "first.bin", "second.bin", "old.h",
                                               second, "t"));
        EXPECT_EQ(fallback.GetIdByName("ID_A"), 100) << second;
        // An empty second table must not read as "every name dropped", which would give -1 here.
        EXPECT_EQ(fallback.MapId(100), 100) << second;
        EXPECT_EQ(fallback.GetTagById(101), "t") << second;
    }
}

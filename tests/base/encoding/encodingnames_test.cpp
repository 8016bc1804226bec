/*
 * Checks the tables that pair charset and language names with numeric values, and the font
 * mapper's list of encodings. The charset and language tables are shared by the whole process and
 * filled at start-up, so the tests read them without setting them up, and the one test that
 * empties them fills them again before it ends. A search for a row in these two tables gives -1
 * when nothing matches; a row found indexes parallel arrays.
 */
#include <gtest/gtest.h>

#include <wx/fontmap.h>
#include <wx/strconv.h>

#include <set>

#include "base/encoding/encodingnames.h"
#include "base/encoding/languages.h"
#include "support/testsupport.h"
#include "support/textsupport.h"

namespace
{
using fwtest::Utf8;
}  // namespace

TEST(EncodingNames, TheOfferedNamesFollowWhatTheArrayHeld)
{
    wxArrayString names;
    names.Add(wxEmptyString);
    names.Add("<System>");
    EXPECT_TRUE(GetEncodingNames(names));
    // 38 names follow the two already held. Part n of iso-8859 sits at 2 + n up to part 11 at 13;
    // with part 12 skipped, part 13 takes 14.
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[1], "<System>");
    EXPECT_EQ(names[2], "utf-8");
    EXPECT_EQ(names[3], "iso-8859-1");
    EXPECT_EQ(names[13], "iso-8859-11");
    EXPECT_EQ(names[14], "iso-8859-13");   // part 12 does not exist
    EXPECT_EQ(names[25], "windows-949");
    EXPECT_EQ(names[39], "cp866");
}

TEST(EncodingNames, TheToolkitModuleFilledTheTables)
{
    // Filled at start-up by wxEncodingEnumeratorModule.
    EXPECT_EQ(GetCharsetCount(), 16u);
    EXPECT_EQ(GetLanguageCount(), 211u);

    EXPECT_EQ(FindCharsetValue(0), 0);   // "UTF-8", not "ANSI"
    EXPECT_EQ(FindCharsetValue(136), 15);
    EXPECT_EQ(FindCharsetValue(7), -1);
    EXPECT_EQ(FindCharsetDisplayName("ANSI"), 4);
    EXPECT_EQ(FindCharsetDisplayName("ansi"), -1);
    EXPECT_EQ(GetCharsetValue(5), 204);
    EXPECT_EQ(GetDefaultCharset(), 0);
    EXPECT_EQ(GetCharsetDisplayNames().size(), GetCharsetValues().size());

    // Emptied and filled again.
    ClearEncodingTables();
    EXPECT_EQ(GetCharsetCount(), 0u);
    EXPECT_EQ(GetLanguageCount(), 0u);
    EXPECT_EQ(FindCharsetValue(0), -1);
    EXPECT_EQ(FindCharsetDisplayName("ANSI"), -1);
    EXPECT_EQ(GetLanguageIdFromName("de"), -1);
    EXPECT_EQ(FindLanguageId(2057), -1);
    InitEncodingTables();
    // The second call must leave the counts at 16 and 211 and not double them. The tables also
    // have to end up filled, because other tests in the same process read them.
    InitEncodingTables();
    EXPECT_EQ(GetCharsetCount(), 16u);
    EXPECT_EQ(GetLanguageCount(), 211u);
}

TEST(EncodingNames, KoreanTextConvertsUnderTheHangeulRow)
{
    int row = FindCharsetValue(129);
    ASSERT_EQ(row, 13);
    EXPECT_EQ(GetCharsetDisplayNames()[row], "Hangeul");
    wxString encoding = GetCharsetEncodingNames()[row];
    EXPECT_EQ(encoding, "windows-949");

    wxCSConv conv(encoding);
    ASSERT_TRUE(conv.IsOk());
    wxString korean = wxString::FromUTF8("\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4");
    wxCharBuffer bytes = korean.mb_str(conv);
    ASSERT_TRUE(bytes.data() && bytes.length() > 0);
    fwtest::TempDir dir;
    // iconv is told CP949 outright, so bytes made under a wrong encoding name would come back as
    // different text or an error.
    fwtest::WriteBytes(dir.File("ko.txt"), std::string(bytes.data(), bytes.length()));
    fwtest::RunResult r = fwtest::RunCommand("iconv -f CP949 -t UTF-8 " +
                                             fwtest::ShellQuote(Utf8(dir.File("ko.txt"))));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4");
}

TEST(EncodingNames, KnownEncodingsOfTheFontMapper)
{
    size_t count = GetKnownEncodingCount();
    ASSERT_GT(count, 10u);
    // An unknown name gives 0, which is also a valid index, so the result alone does not show a
    // failed search.
    EXPECT_EQ(FindKnownEncoding("no-such-encoding"), 0);
    int latin2 = FindKnownEncoding("iso-8859-2");
    EXPECT_EQ(wxFontMapperBase::GetEncoding(latin2), wxFONTENCODING_ISO8859_2);
    int def = FindKnownEncoding("default");
    EXPECT_EQ(wxFontMapperBase::GetEncoding(def), wxFONTENCODING_DEFAULT);
}

TEST(Languages, LookUpsByNameTagAndPrefix)
{
    // A full tag picks one country: ur-IN gives 2080, while the bare ur gives 1056. Tags are
    // compared with case, so en-gb finds nothing where en-GB gives 2057.
    struct Case
    {
        const char* name;
        int id;
    } cases[] = {
        {"de", 1031},      {"en", 1033},       {"zh", 4},     {"sr", 3098},
        {"es", 1034},      {"tr", 1055},       {"no", -1},    {"English (United Kingdom)", 2057},
        {"en-GB", 2057},   {"en-gb", -1},      {"", 2048},    {"e?", 1069},
        {"ur-IN", 2080},   {"he-IL", 1037},    {"ur", 1056},  {"Urdu (India)", 2080},
        {"Corsican (France).", 1155},          {"Hangeul", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetLanguageIdFromName(c.name), c.id) << c.name;

    // This search goes from id to row, while GetLanguageId goes from row to id: 2057 is in row 51,
    // and row 202 holds 2080.
    EXPECT_EQ(FindLanguageId(2057), 51);
    EXPECT_EQ(FindLanguageDisplayName("Basque"), 26);
    EXPECT_EQ(FindLanguageDisplayName("basque"), -1);
    EXPECT_EQ(GetLanguageId(202), 2080);
    EXPECT_EQ(GetLanguageTags()[202], "ur-IN");
    EXPECT_EQ(GetDefaultLanguageId(), 2057);
}

TEST(Languages, NoRowRepeatsAnother)
{
    wxArrayString names = GetLanguageDisplayNames(), tags = GetLanguageTags();
    wxArrayInt ids = GetLanguageIds();
    ASSERT_EQ(names.size(), 211u);
    ASSERT_EQ(tags.size(), 211u);
    ASSERT_EQ(ids.size(), 211u);
    // Inserting a value already held reports false, which exposes a repeat. Rows without a tag are
    // counted apart, since their empty tags would clash with each other.
    std::set<wxString> seenNames, seenTags;
    std::set<int> seenIds;
    int emptyTags = 0;
    for (size_t i = 0; i < names.size(); ++i)
    {
        EXPECT_TRUE(seenNames.insert(names[i]).second) << Utf8(names[i]);
        EXPECT_TRUE(seenIds.insert(ids[i]).second) << ids[i];
        if (tags[i].empty())
            ++emptyTags;
        else
            EXPECT_TRUE(seenTags.insert(tags[i]).second) << Utf8(tags[i]);
    }
    EXPECT_EQ(emptyTags, 3);
}

/*
 * Checks how text and XML files are recognised and rewritten: the encoding a file declares, the
 * one its bytes suggest, its byte order mark and its doctype. The table tests write each row to a
 * numbered file and ask about that path, so real file reading is covered. The reformatting tests
 * read the saved bytes back and hand the file to xmllint, so the result does not rest on the
 * toolkit's own reading alone. The last two tests look up names and rows without touching files.
 */
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/xml/xml.h>

#include "base/encoding/encodingdetect.h"
#include "base/encoding/languages.h"
#include "support/pythonsupport.h"
#include "support/testsupport.h"

using fwtest::ReadBytes;
using fwtest::TempDir;
using fwtest::WriteBytes;

namespace
{
// Puts a zero byte after each character, which gives UTF-16 little-endian for ASCII input: "<a"
// becomes 3C 00 61 00. A UTF-8 sequence passed in would come out as separate wrong characters.
std::string Utf16Le(const std::string& ascii, bool mark)
{
    std::string bytes = mark ? std::string("\xFF\xFE", 2) : std::string();
    for (char c : ascii)
    {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}
}  // namespace

TEST(EncodingDetection, DeclaredEncodings)
{
    // Two rows show that the search reaches 1000 bytes: 986 spaces and the 10 characters up to the
    // opening quote put the value at offset 996, so only "ISO-" is read, and a declaration behind
    // 1000 spaces is not seen. In the koi8-r row encoding= wins although charset= comes first.
    const struct
    {
        std::string contents;
        const char* declared;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<a/>", "ISO-8859-15"},
        {"<html><head><meta http-equiv=\"Content-Type\" "
         "content=\"text/html; charset=windows-1252\"></head>",
         "windows-1252"},
        {"<meta charset=\"utf-8\">", "utf-8"},
        {"<meta charset=utf-8>\n<p>", "utf-8>"},
        {"<?xml version=\"1.0\" encoding = \"UTF-8\"?>", ""},
        {"<p>charset=koi8-r and then</p> <?xml encoding='UTF-8'?>", "UTF-8"},
        {Utf16Le("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>", true), "UTF-16"},
        {std::string(1000, ' ') + "<?xml encoding=\"UTF-8\"?>", ""},
        {std::string(986, ' ') + "encoding=\"ISO-8859-1\"", "ISO-"},
        {"encoding=\"\"  ", ""},
        {"", ""},
        // Latin-1 bytes before the declaration do not hide it.
        {"<!-- caf\xE9 -->\n<?xml encoding=\"latin1\"?>", "latin1"},
    };
    TempDir dir;
    int i = 0;
    for (const auto& c : cases)
    {
        const wxString path = dir.File(wxString::Format("f%d.xml", i++));
        ASSERT_TRUE(WriteBytes(path, c.contents));
        EXPECT_EQ(GetDeclaredEncoding(path), c.declared) << c.contents.substr(0, 60);
    }
    // A file that is not there gives the same empty answer as one without a declaration.
    EXPECT_EQ(GetDeclaredEncoding(dir.File("missing.xml")), "");
}

TEST(EncodingDetection, TextFilesAndByteOrderMarks)
{
    // A UTF-8 mark settles the answer even when the bytes after it are not valid UTF-8. Without a
    // mark, the lone E9 in a text longer than four bytes turns the answer to ISO8859-2. The bom
    // column is about the UTF-8 mark, so the UTF-16 rows have false.
    const struct
    {
        std::string contents;
        const char* detected;
        bool bom;
        bool utf8;
    } cases[] = {
        {"", "UTF-8", false, true},
        {"plain ASCII text\nline two\n", "UTF-8", false, true},
        {"\xEF\xBB\xBFwith a mark", "UTF-8", true, true},
        {"\xEF\xBB\xBF\xE9 bad after the mark", "UTF-8", true, true},
        {"caf\xC3\xA9 in UTF-8", "UTF-8", false, true},
        {"caf\xE9 in Latin-2", "ISO8859-2", false, false},
        {"\xE9\xE9\xE9\xE9", "UTF-8", false, false},   // four bytes or fewer always read
        {Utf16Le("wide text", true), "UTF-16", false, false},
        {"\xFE\xFF\x00w", "UTF-16", false, false},
    };
    TempDir dir;
    int i = 0;
    for (const auto& c : cases)
    {
        const wxString path = dir.File(wxString::Format("t%d.txt", i++));
        ASSERT_TRUE(WriteBytes(path, c.contents));
        // The counter has already moved on when it is printed, so a failure that says 6 is about
        // t5.txt.
        EXPECT_EQ(DetectTextFileEncoding(path), c.detected) << i;
        EXPECT_EQ(HasUtf8Bom(path), c.bom) << i;
        // The utf8 column is not compared for short contents, so its value in the empty row and
        // the four-byte row has no effect.
        if (c.contents.size() > 4)
        {
            EXPECT_EQ(IsUtf8TextFile(path), c.utf8) << i;
        }
    }
    EXPECT_EQ(DetectTextFileEncoding(dir.File("missing.txt")), "");
    EXPECT_FALSE(HasUtf8Bom(dir.File("missing.txt")));

    // What was detected really reads the file: iconv agrees.
    const wxString latin = dir.File("t5.txt");
    // t5.txt comes from the sixth row of the table, so a row added above that one moves the
    // Latin-2 text to another file and breaks this check.
    fwtest::RunResult iconv = fwtest::RunCommand("iconv -f ISO8859-2 -t UTF-8 " +
                                                 fwtest::ShellQuote(latin.ToStdString()));
    EXPECT_EQ(iconv.output, "caf\xC3\xA9 in Latin-2");
}

TEST(EncodingDetection, DoctypeDeclarations)
{
    // The answer ends at the first >, so the row with an internal subset stops after its ELEMENT
    // declaration, without the closing ]>. The keyword is matched in capitals, and an unfinished
    // declaration is given its missing >.
    const struct
    {
        const char* contents;
        const char* doctype;
    } cases[] = {
        {"<!DOCTYPE html>\n<html>", "<!DOCTYPE html>"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE note [ <!ELEMENT note (#PCDATA)> ]>\n<note/>",
         "<!DOCTYPE note [ <!ELEMENT note (#PCDATA)>"},
        {"<!doctype html>", ""},
        {"<!DOCTYPE unfinished", "<!DOCTYPE unfinished>"},
        {"", ""},
    };
    TempDir dir;
    int i = 0;
    for (const auto& c : cases)
    {
        const wxString path = dir.File(wxString::Format("d%d.html", i++));
        ASSERT_TRUE(WriteBytes(path, c.contents));
        EXPECT_EQ(GetDoctypeDeclaration(path), c.doctype) << c.contents;
    }
}

TEST(EncodingDetection, ReformattingKeepsTheDoctypeAndTheFileValid)
{
    TempDir dir;
    const wxString path = dir.File("note.xml");
    // The subset holds two declarations that each end in >, so a doctype cut at the first > would
    // fail the search below.
    const std::string original =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE note [ <!ELEMENT note (to)> <!ELEMENT to (#PCDATA)> ]>\n"
        "<note><to>Tove \xC3\xA9</to></note>\n";
    ASSERT_TRUE(WriteBytes(path, original));
    ASSERT_TRUE(ReformatXmlFile(path));

    const std::string saved = ReadBytes(path);
    EXPECT_NE(saved.find("\n<!DOCTYPE note [ <!ELEMENT note (to)> <!ELEMENT to (#PCDATA)> ]>\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\n <to>Tove \xC3\xA9</to>"), std::string::npos) << saved;
    // xmllint validates the result against its own internal subset.
    fwtest::RunResult lint =
        fwtest::RunCommand("xmllint --noout --valid " + fwtest::ShellQuote(path.ToStdString()));
    EXPECT_EQ(lint.exitCode, 0) << lint.output << saved;

    // Counted before broken.xml is written: one file means the rewrite left no temporary or backup
    // copy beside the original.
    wxArrayString left;
    wxDir::GetAllFiles(dir.Path(), &left);
    EXPECT_EQ(left.size(), 1u);

    // A file that does not load stays as it was.
    const wxString broken = dir.File("broken.xml");
    WriteBytes(broken, "<a><b></a>");
    {
        wxLogNull quiet;
        EXPECT_FALSE(ReformatXmlFile(broken));
    }
    EXPECT_EQ(ReadBytes(broken), "<a><b></a>");
}

TEST(EncodingDetection, ReformattingAFileInAnotherEncodingKeepsItReadable)
{
    TempDir dir;
    const wxString path = dir.File("latin.xml");
    ASSERT_TRUE(WriteBytes(path, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                 "<!DOCTYPE doc SYSTEM \"doc.dtd\">\n<doc><t>caf\xE9</t></doc>\n"));
    ASSERT_TRUE(ReformatXmlFile(path));
    const std::string saved = ReadBytes(path);
    EXPECT_NE(saved.find("<!DOCTYPE doc SYSTEM \"doc.dtd\">"), std::string::npos) << saved;
    // The second search starts one character past the first hit, so npos means the doctype was not
    // written twice.
    EXPECT_EQ(saved.find("<!DOCTYPE", saved.find("<!DOCTYPE") + 1), std::string::npos) << saved;
    // Checked without --valid, because the doctype names a doc.dtd that the test does not create.
    fwtest::RunResult lint =
        fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(path.ToStdString()));
    EXPECT_EQ(lint.exitCode, 0) << lint.output << saved;
    wxXmlDocument reread;
    ASSERT_TRUE(reread.Load(path));
    EXPECT_EQ(reread.GetRoot()->GetChildren()->GetNodeContent(), wxString::FromUTF8("café"));
}

TEST(EncodingDetection, EncodingNamesAndDescriptions)
{
    const wxArrayString names = GetKnownEncodingNames();
    const wxArrayString descriptions = GetKnownEncodingDescriptions();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.size(), descriptions.size());
    EXPECT_EQ(GetKnownEncodingName(0), names[0]);
    EXPECT_EQ(GetKnownEncodingDescription(0), descriptions[0]);
    EXPECT_FALSE(GetKnownEncodingName(100000).empty());   // the mapper's text for unknown

    const wxString utf8 = GetEncodingDescriptionFromName("UTF-8");
    EXPECT_FALSE(utf8.empty());
    EXPECT_EQ(GetEncodingDescriptionFromName("utf-8"), utf8);
    EXPECT_EQ(GetEncodingDescriptionFromName("no-such-encoding"), "");
    // Compares descriptions and not names, so the name that comes back may be spelled differently
    // from the one given.
    EXPECT_EQ(GetEncodingDescriptionFromName(GetEncodingNameFromDescription(utf8)), utf8);
    EXPECT_EQ(GetEncodingNameFromDescription(utf8.Upper() + "x"), "");
    const wxString latin1 = GetEncodingDescriptionFromName("ISO-8859-1");
    EXPECT_FALSE(latin1.empty());
    EXPECT_EQ(GetEncodingDescriptionFromName(GetEncodingNameFromDescription(latin1)), latin1);
}

TEST(EncodingDetection, CharsetAndLanguageRows)
{
    EXPECT_EQ(GetCharsetDisplayName(0), "UTF-8");
    EXPECT_EQ(GetEncodingNameForCharset(0), "utf-8");   // before "ANSI", which also carries 0
    EXPECT_EQ(GetEncodingNameForCharset(204), "windows-1251");
    EXPECT_EQ(GetEncodingNameForCharset(12345), "");
    EXPECT_EQ(GetCharsetDisplayName(-1), "");

    const int row = FindLanguageId(2057);
    ASSERT_GE(row, 0);
    EXPECT_EQ(GetLanguageDisplayName(row), "English (United Kingdom)");
    EXPECT_EQ(GetLanguageTag(row), "en-GB");
    EXPECT_EQ(GetLanguageTag(100000), "");
}

// Reading the project file: broken files say what they always said, deep
// and large files load, and the rules of XML hold with the line and column
// of a fault.
#include "fwfixture.h"

#include "framework/projectfile.h"
#include "framework/projectreader.h"

#include <wx/filename.h>
#include <wx/strconv.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

using namespace fwtest;

namespace
{
std::string Lines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// A project written by hand: a header, the data section, nested folders
// and notes with texts of Latin-1 characters (so that every encoding below
// holds them), references and CDATA, and a value after a child document,
// which the program never writes.
std::string HandProject(const std::string& declaration)
{
    std::string bytes = Lines({
        declaration,
        "<!-- written by hand -->",
        "<brackwell-project version=\"1.0.0.0\" xmlns=\"http://www.brackwell.com/formwrighter\">",
        "  <header>",
        "    <string name=\"author\">\"Zo\xC3\xAB &amp; Ren\xC3\xA9\"</string>",
        "    <long name=\"name_counter\">12</long>",
        "    <string name=\"title\">\"Caf\xC3\xA9 project\"</string>",
        "  </header>",
        "  <data>",
        "    <document>",
        "      <string name=\"title\">\"\"</string>",
        "      <string name=\"type\">\"data-document\"</string>",
        "    </document>",
        "  </data>",
        "  <documents>",
        "    <document>",
        "      <string name=\"title\">\"Projects\"</string>",
        "      <string name=\"type\">\"root-document\"</string>",
        "      <document>",
        "        <string name=\"title\">\"Folder \xC3\xA0 part\"</string>",
        "        <string name=\"type\">\"text-folder-document\"</string>",
    });
    for (int i = 0; i < 12; ++i)
    {
        const std::string n = std::to_string(i);
        bytes += Lines({
            "        <document>",
            "          <string name=\"title\">\"Note " + n + "\"</string>",
            "          <string name=\"type\">\"note-document\"</string>",
            "          <string name=\"text\">\"line &lt;" + n + "&gt;\r\nsecond &#xE9; <![CDATA[<raw> & ]]>\"</string>",
            "          <double name=\"scale\">0." + n + "5</double>",
            "          <bool name=\"flag\">" + std::to_string(i % 2) + "</bool>",
            "          <long name=\"n" + n + "\">" + std::to_string(i * 1000 - 7) + "</long>",
            "        </document>",
        });
    }
    bytes += Lines({
        "        <string name=\"text\">\"a value after the child documents \xC3\xBF\"</string>",
        "      </document>",
        "    </document>",
        "  </documents>",
        "</brackwell-project>",
    });
    return bytes;
}

// The same project in the encodings a file may come in.
struct Variant
{
    const char* name;
    std::string bytes;
};

std::vector<Variant> Variants()
{
    const std::string utf8 = HandProject("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const wxString latin = wxString::FromUTF8(HandProject("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    const wxString wide = wxString::FromUTF8(HandProject("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"));
    const wxCharBuffer latinBytes = latin.mb_str(wxCSConv(wxT("ISO-8859-1")));
    const wxCharBuffer wideBytes = wide.mb_str(wxMBConvUTF16LE());
    return {{"utf-8", utf8},
            {"iso-8859-1", std::string(latinBytes.data(), latinBytes.length())},
            {"utf-16", "\xFF\xFE" + std::string(wideBytes.data(), wideBytes.length())}};
}

// Points to cut a file at, the same on every run.
std::vector<size_t> CutPoints(size_t size, size_t count)
{
    std::vector<size_t> points;
    uint64_t state = 20261216;
    for (size_t i = 0; i < count; ++i)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        points.push_back(size_t((state >> 33) % size));
    }
    return points;
}

// What a read of a file gave: whether it read, and every message, one
// after the other.
std::string ReadOutcome(const wxString& path)
{
    pmProject project(pmGetProjectManager(), false);
    LogCapture log;
    const bool read = project.ReadXML(path);
    std::string outcome = read ? "read" : "failed";
    for (const wxString& message : log.Messages())
        outcome += " | " + std::string(message.utf8_str());
    return outcome;
}

// The line and column (of characters) at a byte offset of UTF-8 text.
std::string LineAndColumn(const std::string& text, size_t offset)
{
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
    {
        if (text[i] == '\n')
        {
            ++line;
            column = 1;
        }
        else if ((text[i] & 0xC0) != 0x80)
            ++column;
    }
    return ": line " + std::to_string(line) + ", column " + std::to_string(column) + ".";
}

const char* const kRecordsFile = "/tests/framework/fixtures/brokenreads.txt";
}  // namespace

class ProjectRead : public FrameworkTest
{
};

// Every file cut short, in each encoding, gives the messages the reader
// always gave (recorded from the earlier reader), with the line and column
// of the fault added; the whole file reads, its late value included.
TEST_F(ProjectRead, CutFilesGiveTheMessagesTheyAlwaysGave)
{
    const wxString path = m_dir.File(wxT("cut.fwp"));
    // FW_RECORD_READS=file writes what this reader gives, in the records'
    // format, instead of comparing.
    const char* record = getenv("FW_RECORD_READS");
    std::ostringstream recorded;
    std::map<std::string, std::string> expected;
    if (!record)
    {
        std::ifstream in(std::string(SourceDir().utf8_str()) + kRecordsFile, std::ios::binary);
        ASSERT_TRUE(in.good());
        std::string line;
        while (std::getline(in, line))
        {
            const size_t tab = line.find('\t');
            ASSERT_NE(tab, std::string::npos) << line;
            expected[line.substr(0, tab)] = line.substr(tab + 1);
        }
        ASSERT_FALSE(expected.empty());
    }
    size_t compared = 0;
    for (const Variant& variant : Variants())
    {
        std::vector<size_t> points = CutPoints(variant.bytes.size(), 1000);
        points.push_back(variant.bytes.size());
        for (size_t point : points)
        {
            const std::string key = std::string(variant.name) + " " + std::to_string(point);
            WriteBytes(path, variant.bytes.substr(0, point));
            std::string outcome = ReadOutcome(path);
            if (record)
            {
                recorded << key << '\t' << outcome << '\n';
                continue;
            }
            // The fault's place, as a line and column, ends the message
            // that names its byte.
            const size_t at = outcome.find(", at byte ");
            if (at != std::string::npos)
            {
                const size_t end = outcome.find(')', at);
                const size_t offset = std::stoul(outcome.substr(at + 10, end - at - 10));
                std::string text = variant.bytes.substr(0, point);
                if (std::string(variant.name) != "utf-8")
                {
                    // The offset counts in the text made UTF-8.
                    const wxString decoded(text.data(),
                                           std::string(variant.name) == "utf-16" ? (const wxMBConv&)wxMBConvUTF16LE()
                                                                                 : (const wxMBConv&)wxCSConv(wxT("ISO-8859-1")),
                                           text.size());
                    text = std::string(decoded.utf8_str());
                    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
                        text.erase(0, 3);
                }
                const std::string place = LineAndColumn(text, offset);
                ASSERT_EQ(outcome.compare(end + 1, place.size(), place), 0) << key << ": " << outcome;
                outcome.replace(end + 1, place.size(), ".");
            }
            auto it = expected.find(key);
            ASSERT_NE(it, expected.end()) << key;
            ASSERT_EQ(outcome, it->second) << key;
            ++compared;
        }
    }
    // Folders nested 5,000 deep, beyond the depth the reader builds: the
    // file loads, and says where it stopped.
    std::string deep = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<brackwell-project><documents><document>"
                       "<string name=\"type\">\"root-document\"</string>\n";
    for (int i = 0; i < 5000; ++i)
        deep += "<document><string name=\"title\">\"Level " + std::to_string(i) +
                "\"</string><string name=\"type\">\"text-folder-document\"</string>\n";
    for (int i = 0; i < 5000; ++i)
        deep += "</document>";
    deep += "</document></documents></brackwell-project>\n";
    WriteBytes(path, deep);
    const std::string outcome = ReadOutcome(path);
    if (record)
        recorded << "nested 5000" << '\t' << outcome << '\n';
    else
    {
        EXPECT_EQ(outcome, expected["nested 5000"]);
        ++compared;
    }
    if (record)
    {
        std::ofstream out(record, std::ios::binary);
        out << recorded.str();
        return;
    }
    EXPECT_EQ(compared, 3u * 1001u + 1u);
}

namespace
{
bool XmllintAccepts(const wxString& path)
{
    return RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())) + " 2>&1").exitCode == 0;
}
}  // namespace

// Files written by hand that break a rule of XML 1.0: each is refused, as
// xmllint refuses it, with what is wrong and the line and column where it
// is (in characters). "@" marks the place of the fault in each case.
TEST_F(ProjectRead, EveryRuleOfXMLIsKeptAndAFaultIsPlacedByLineAndColumn)
{
    struct Case
    {
        const char* name;
        std::string prolog;   // before the root element
        std::string values;   // a note's values, on a line of their own
        std::string epilog;   // after the root element
        const char* error;
    };
    const Case cases[] = {
        {"'<' in an attribute value", "", "<string name=\"a@<b\">\"x\"</string>", "", "'<' in an attribute value"},
        {"'&' alone in an attribute value", "", "<string name=\"a@&b\">\"x\"</string>", "",
         "'&' that starts no reference"},
        {"an attribute given twice", "", "<long name=\"a\" @name=\"b\">1</long>", "", "Attribute given twice"},
        {"an entity not declared", "", "<string name=\"text\">\"a @&nbsp; b\"</string>", "",
         "Reference to an entity that is not declared"},
        {"'&' alone in text", "", "<string name=\"text\">\"Tom @& Jerry\"</string>", "",
         "'&' that starts no reference"},
        {"a reference to a control character", "", "<string name=\"text\">\"@&#1;\"</string>", "",
         "Character reference to a character XML does not allow"},
        {"a reference to a surrogate", "", "<string name=\"text\">\"@&#xD800;\"</string>", "",
         "Character reference to a character XML does not allow"},
        {"a reference without digits", "", "<string name=\"text\">\"@&#x;\"</string>", "",
         "Error parsing character reference"},
        {"a control character", "", "<string name=\"text\">\"bell @\x07\"</string>", "", "Character XML does not allow"},
        {"U+FFFF", "", "<string name=\"text\">\"\xC3\xA9@\xEF\xBF\xBF\"</string>", "", "Character XML does not allow"},
        {"']]>' in text", "", "<string name=\"text\">\"a @]]> b\"</string>", "", "']]>' in character data"},
        {"'--' in a comment", "", "<!-- a @-- b -->", "", "'--' in a comment"},
        {"a comment ending '--->'", "", "<!-- a @--->", "", "'--' in a comment"},
        {"a control character in a comment", "", "<!-- @\x01 -->", "", "Character XML does not allow"},
        {"a second root element", "", "", "@<brackwell-project/>", "Extra content at the end of the document"},
        {"text after the root element", "", "", "@tail", "Text outside the document element"},
        {"text before the root element", "@head", "", "", "Text outside the document element"},
        {"CDATA outside the root element", "", "", "@<![CDATA[x]]>", "CDATA section outside the document element"},
        {"a declaration after the root element", "", "", "@<?xml version=\"1.0\"?>", "XML declaration not at the start of the file"},
        {"a reserved instruction name", "", "@<?XML x?>", "", "XML declaration not at the start of the file"},
        {"an instruction without a name", "", "<?@ x?>", "", "Error parsing processing instruction"},
        {"two document types", "<!DOCTYPE brackwell-project>\r\n@<!DOCTYPE brackwell-project>\r\n", "", "",
         "Error parsing document type declaration"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + c.prolog +
                            "<brackwell-project version=\"1.0.0.0\"><documents>\r\n"
                            "<document><string name=\"type\">\"root-document\"</string>\r\n"
                            "<document><string name=\"type\">\"note-document\"</string>\r\n" +
                            c.values + "\r\n</document></document></documents></brackwell-project>" + c.epilog +
                            "\r\n";
        const size_t at = bytes.find('@');
        ASSERT_NE(at, std::string::npos);
        bytes.erase(at, 1);
        const wxString path = m_dir.File(wxT("rule.fwp"));
        WriteBytes(path, bytes);
        EXPECT_FALSE(XmllintAccepts(path));
        pmProject project(pmGetProjectManager(), false);
        LogCapture log;
        EXPECT_FALSE(project.ReadXML(path));
        const std::string expected = "The project file is not well-formed XML (" + std::string(c.error) +
                                     ", at byte " + std::to_string(at) + ")" + LineAndColumn(bytes, at);
        EXPECT_EQ(log.Dump(), expected + "\n");
        EXPECT_TRUE(project.GetRootDocument()->GetChildren().empty());
    }

    // In a file of another encoding the column counts its characters.
    const wxString text = wxString::FromUTF8(
        "<?xml version=\"1.0\"?>\r\n<brackwell-project><documents><document>\r\n"
        "<string name=\"type\">\"root-document\"</string>\r\n"
        "<string name=\"title\">\"\xE2\x82\xAC\xC3\xA9 \xF0\x9F\x98\x80 &bad;\"</string>\r\n"
        "</document></documents></brackwell-project>\r\n");
    const wxCharBuffer wide = text.mb_str(wxMBConvUTF16LE());
    const wxString path = m_dir.File(wxT("wide.fwp"));
    WriteBytes(path, "\xFF\xFE" + std::string(wide.data(), wide.length()));
    pmProject project(pmGetProjectManager(), false);
    LogCapture log;
    EXPECT_FALSE(project.ReadXML(path));
    ASSERT_EQ(log.Messages(wxLOG_Error).size(), 1u) << log.Dump();
    EXPECT_TRUE(log.Messages(wxLOG_Error)[0].EndsWith(wxT(": line 4, column 28."))) << log.Dump();
}

// A value of any size up to the limit reads whole; a larger one is refused,
// naming its property and its element, and nothing is built.
TEST_F(ProjectRead, AValueOverTheLimitIsRefusedByNameAndOneUnderItReads)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<brackwell-project><documents><document>"
                             "<string name=\"type\">\"root-document\"</string>\r\n"
                             "<document><string name=\"type\">\"note-document\"</string>"
                             "<string name=\"title\">\"Big note\"</string>\r\n";
    const std::string tail = "</document></document></documents></brackwell-project>\r\n";
    const std::string open = "<string name=\"text\">\"", close = "\"</string>";
    const size_t text = pmPROJECT_VALUE_LIMIT - open.size() - close.size();
    const wxString path = m_dir.File(wxT("big.fwp"));
    for (size_t size : {text, text + 1})
    {
        SCOPED_TRACE(size);
        WriteBytes(path, head + open + std::string(size, 'x') + close + tail);
        pmProject project(pmGetProjectManager(), false);
        LogCapture log;
        const bool fits = size == text;
        EXPECT_EQ(project.ReadXML(path), fits) << log.Dump();
        if (fits)
        {
            ASSERT_EQ(project.GetRootDocument()->GetChildren().size(), 1u);
            auto* note = wxDynamicCast(project.GetRootDocument()->GetChildren()[0], NoteDocument);
            ASSERT_TRUE(note);
            EXPECT_EQ(note->m_text.length(), size);
            EXPECT_TRUE(log.Messages().empty()) << log.Dump();
            continue;
        }
        EXPECT_TRUE(project.GetRootDocument()->GetChildren().empty());
        ASSERT_EQ(log.Messages(wxLOG_Error).size(), 1u) << log.Dump();
        const wxString message = log.Messages(wxLOG_Error)[0];
        EXPECT_TRUE(message.Contains(wxT("\"text\" of \"Big note\""))) << message;
    }
}

// A value over the limit whose name or element cannot be given (a start
// tag longer than the name is looked for in, a value of the header, a
// document without a title) is named by its place in the file instead.
TEST_F(ProjectRead, AValueOverTheLimitIsNamedByItsPlaceWhenItHasNoName)
{
    const std::string big((size_t(1) << 20) + 16, 'x');
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    const std::string note = "<string name=\"type\">\"note-document\"</string>";
    struct Row
    {
        const char* what;
        std::string body;
        const char* message;
    };
    const Row rows[] = {
        {"a long attribute",
         "<documents><document><string name=\"type\">\"root-document\"</string><document>" + note +
             "<string name=\"title\">\"Big note\"</string><string junk=\"" + big +
             "\" name=\"text\">\"x\"</string></document></document></documents>",
         "of \"Big note\" holds"},
        {"a long name", "<documents><document><string name=\"type\">\"root-document\"</string><document>" + note +
                            "<string name=\"title\">\"Big note\"</string><string name=\"" + big +
                            "\">\"x\"</string></document></document></documents>",
         "of \"Big note\" holds"},
        {"a header value", "<header><string name=\"big\">\"" + big + "\"</string></header>",
         "The property \"big\" of the project's header holds"},
        {"a document without a title",
         "<documents><document><string name=\"type\">\"root-document\"</string><document>" + note +
             "<string name=\"text\">\"" + big + "\"</string></document></document></documents>",
         "The property \"text\" of the document at byte "},
    };
    const wxString path = m_dir.File(wxT("big.fwp"));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        WriteBytes(path, declaration + "<brackwell-project>" + row.body + "</brackwell-project>\r\n");
        pmProject project(pmGetProjectManager(), false);
        LogCapture log;
        EXPECT_FALSE(project.ReadXML(path));
        ASSERT_EQ(log.Messages(wxLOG_Error).size(), 1u) << log.Dump();
        const wxString message = log.Messages(wxLOG_Error)[0];
        EXPECT_TRUE(message.Contains(row.message)) << message;
        EXPECT_FALSE(message.Contains(wxT("\"\""))) << message;
        EXPECT_LT(message.length(), 1000u);
    }
}

// The writer refuses what the reader would: a value over the limit fails
// the save, naming the property and its document, and the file is kept.
TEST_F(ProjectRead, AValueOverTheLimitIsNotSaved)
{
    pmProject* project = MakeProject();
    NoteDocument* note = AddNote(project->GetRootDocument(), wxT("Big note"));
    const std::string open = "<string name=\"text\">\"", close = "\"</string>";
    const size_t fits = pmPROJECT_VALUE_LIMIT - open.size() - close.size();
    note->m_text = wxString(wxT('x'), fits);
    ASSERT_TRUE(project->SaveFile(project->GetFilename(), true, true));
    const std::string saved = ReadBytes(project->GetFilename());
    {
        pmProject loaded(pmGetProjectManager(), false);
        LogCapture log;
        ASSERT_TRUE(loaded.ReadXML(project->GetFilename())) << log.Dump();
    }

    note->m_text += wxT("<");  // one character, written as four bytes
    LogCapture log;
    EXPECT_FALSE(project->SaveFile(project->GetFilename(), true, true));
    EXPECT_TRUE(log.Contains(wxT("\"text\" of \"Big note\""))) << log.Dump();
    EXPECT_EQ(ReadBytes(project->GetFilename()), saved);
}

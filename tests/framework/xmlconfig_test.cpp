// The simple tag parser and the XML configuration store on it: files
// written by hand, read back, written out byte for byte, and the store's
// configuration interface with the toolkit's own semantics.
#include <gtest/gtest.h>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include <string>

#include "framework/export/simplehtmlparser.h"
#include "framework/xmlconfig.h"
#include "support/localesupport.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// The tree as one line: kind:name[attr=value,...](children) for each node,
// text nodes as "text".
std::string Shape(const pmSimpleHtmlNode* node)
{
    // Recursion goes down through first children while the loop goes along siblings, so one call
    // renders a whole level and everything below it. A null node gives an empty string, which is
    // what the rows that expect no tree at all compare with.
    std::string out;
    for (; node; node = node->GetNext())
    {
        if (!out.empty())
            out += " ";
        if (node->GetKind() == pmSimpleHtmlNode::Text)
        {
            out += "\"" + node->GetText().ToStdString(wxConvUTF8) + "\"";
            continue;
        }
        // Indexed by the number of the node's kind, so the order must follow the enumeration in
        // the parser's header, and a kind numbered above 5 would need an entry here. An open tag
        // shows no prefix, a close tag shows a slash.
        static const char* const kinds[] = {"", "top", "", "/", "!", "?"};
        out += kinds[node->GetKind()] + node->GetName().ToStdString(wxConvUTF8);
        // The first attribute opens the bracket, later ones put a comma before themselves and the
        // last closes it, as in value[name=k,type=string]. A node without attributes gets no
        // brackets.
        for (int i = 0; i < node->GetAttributeCount(); ++i)
            out += (i ? "," : "[") + node->GetAttribute(i)->GetName().ToStdString(wxConvUTF8) + "=" +
                   node->GetAttribute(i)->GetValue().ToStdString(wxConvUTF8) +
                   (i + 1 == node->GetAttributeCount() ? "]" : "");
        if (node->GetFirstChild())
            out += "(" + Shape(node->GetFirstChild()) + ")";
    }
    return out;
}

std::string Written(pmSimpleHtmlParser& parser)
{
    wxMemoryOutputStream out;
    parser.Write(out);
    // CopyTo fills memory the caller supplies, so the string needs its full length before the
    // copy.
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

// All that one string entry in one group amounts to on disk: the declaration, an empty line, then
// one tab for each level of nesting.
const char* const kGeneralName = "<?xml version=\"1.0\" ?>\n\n<path name=\"General\">\n\t<value name=\"Name\" type=\"string\">x</value>\n</path>\n";
}  // namespace

TEST(SimpleHtmlParser, TreesOfTheFormsItMeets)
{
    struct Row
    {
        bool xml;   // the store's parser, else the base one
        const char* text;
        const char* shape;
        bool result;
    };
    // A path holds its content as children, but the text and close tag of a value or b follow it
    // as siblings. Entities are decoded once, so an escaped ampersand followed by gt; stays the
    // text &gt; and does not become a bracket. An attribute without a value reads as empty, and
    // that includes the lone slash of br and the question mark that ends a declaration. Single
    // quotes stay part of the value. A close tag with nothing open is an error for the store's
    // parser.
    const Row rows[] = {
        {true, "<path name=\"a\"><value name=\"k\" type=\"string\">v</value></path>",
         "path[name=a](value[name=k,type=string] \"v\" /value) /path", true},
        {true, "<value name=\"k\" type=\"string\"></value>", "value[name=k,type=string] /value", true},
        {true, "<!-- one --><path name=\"a\"><!-- two --></path>", "path[name=a] /path", true},
        {true, "<b>&lt;&amp;gt;</b>", "b \"<&gt;\" /b", true},
        {true, "<br/><img src='a.png'>", "br[/=] img[src='a.png']", true},
        {true, "<?XML version=\"1.0\"?>", "?XML[version=1.0,?=]", true},
        {false, "<b>x</i>y", "b \"x\" /i \"y\"", true},
        {true, "</path>", "", false},
        {true, "<!DOCTYPE html>", "!DOCTYPE[html=]", true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        pmXMLHelperParser xml;
        pmSimpleHtmlParser html;
        // The cast gives both branches the same base type, so the reference binds to one of the
        // two parsers itself and the virtual behaviour of the chosen one is kept.
        pmSimpleHtmlParser& parser = row.xml ? static_cast<pmSimpleHtmlParser&>(xml) : html;
        EXPECT_EQ(row.result, parser.ParseString(wxString::FromUTF8(row.text)));
        EXPECT_EQ(row.shape, Shape(parser.GetTopLevel()->GetFirstChild()));
    }

    // The text of the nodes along the siblings, up to a close tag of the
    // name in any case.
    pmSimpleHtmlParser html;
    ASSERT_TRUE(html.ParseString(wxT("<b>x</i>y<br>z")));
    wxString text;
    html.GetTopLevel()->GetFirstChild()->CollectText(text, wxT("I"));
    EXPECT_EQ(text, wxT("x"));
    text.clear();
    // No close tag of p follows, so the walk runs to the last sibling and gathers all three texts,
    // passing over the tags between them.
    html.GetTopLevel()->GetFirstChild()->CollectText(text, wxT("p"));
    EXPECT_EQ(text, wxT("xyz"));
}

TEST(SimpleHtmlParser, WritingIndentsEachWriteAfresh)
{
    pmXMLHelperParser parser;
    ASSERT_TRUE(parser.ParseString(wxT("<?XML version=\"1.0\"?><p>text</p>")));
    // The declaration comes back with a space before its closing question mark and an empty line
    // after it, while an element that holds only text stays on one line.
    const std::string once = Written(parser);
    EXPECT_EQ("<?XML version=\"1.0\" ?>\n\n<p>text</p>\n", once);
    // The indentation belongs to one write: a second one is the same.
    EXPECT_EQ(once, Written(parser));
    // The same parser takes a second document. The expected text has no declaration, so a parse
    // must replace the earlier tree and not add to it.
    ASSERT_TRUE(parser.ParseString(wxT("<path name=\"a\"><path name=\"b\"><value name=\"c\" type=\"string\"></value></path></path>")));
    const std::string nested = Written(parser);
    EXPECT_EQ("<path name=\"a\">\n\t<path name=\"b\">\n\t\t<value name=\"c\" type=\"string\"></value>\n\t</path>\n</path>\n",
              nested);
    EXPECT_EQ(nested, Written(parser));
}

TEST(SimpleHtmlParser, NestingWithoutEndFailsTheParseInsteadOfTheStack)
{
    // None of the 100000 groups is closed, so each lies inside the one before. A parser that
    // recursed without a bound would exhaust the stack and end the whole test program, not just
    // fail this test.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<path name=\"g\">";
    pmXMLHelperParser parser;
    EXPECT_FALSE(parser.ParseString(wxString::FromUTF8(deep)));
    EXPECT_TRUE(parser.WasTooDeep());
    // The base parser has to refuse endless nesting too, here with a tag that means nothing to the
    // store.
    pmSimpleHtmlParser html;
    std::string tags;
    for (int i = 0; i < 100000; ++i)
        tags += "<a>";
    EXPECT_FALSE(html.ParseString(wxString::FromUTF8(tags)));
}

TEST(SimpleHtmlParser, FilesOfEveryLineEndAndEncodingReadAsOneText)
{
    // Line ends of any platform read as one "\n" and the last one is
    // dropped; text that is not UTF-8 reads as ISO-8859-1.
    struct Row
    {
        std::string bytes;
        const char* shape;
    };
    // With two line ends at the end of the file only one is dropped, and the other leaves a text
    // node that reads as empty. A byte order mark does not reach the text. In the ISO-8859-1 row
    // the byte E9 is followed by a plain t, which no UTF-8 sequence allows, so the whole text is
    // read the other way and each E9 becomes the two bytes C3 A9. An empty file parses well and
    // gives no nodes.
    const Row rows[] = {
        {"<p>a\nb</p>\n", "p \"a\nb\" /p"},
        {"<p>a\r\nb</p>\r\n", "p \"a\nb\" /p"},
        {"<p>a\rb</p>\r", "p \"a\nb\" /p"},
        {"<p>a\n\n</p>\n\n", "p \"a\n\n\" /p \"\""},
        {"\xEF\xBB\xBF<p>\xC3\xA9</p>", "p \"\xC3\xA9\" /p"},
        {"<p>\xE9t\xE9</p>", "p \"\xC3\xA9t\xC3\xA9\" /p"},
        {"", ""},
    };
    TempDir dir;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.shape);
        const wxString path = dir.File(wxT("text.xml"));
        // Opening for writing truncates the file, so the rows can share one name without a longer
        // row leaving bytes behind for a shorter one.
        wxFile file(path, wxFile::write);
        ASSERT_EQ(file.Write(row.bytes.data(), row.bytes.size()), row.bytes.size());
        file.Close();
        pmXMLHelperParser parser;
        ASSERT_TRUE(parser.ParseFile(path));
        EXPECT_EQ(row.shape, Shape(parser.GetTopLevel()->GetFirstChild()));
    }
    pmXMLHelperParser parser;
    EXPECT_FALSE(parser.ParseFile(dir.File(wxT("missing.xml"))));
}

// GoogleTest builds a new fixture object for each test, so every test has its own folder and may
// choose file names freely.
class XmlConfig : public ::testing::Test
{
protected:
    wxString File(const char* name) { return m_dir.File(wxString::FromUTF8(name)); }
    TempDir m_dir;
};

TEST_F(XmlConfig, ANewStoreWritesTheFileByteForByte)
{
    const wxString path = File("new.xml");
    {
        // Nothing here calls Flush: the file is written when the store goes out of scope, so the
        // bytes can only be compared after this block.
        pmXMLConfig config(wxEmptyString, wxEmptyString, path);
        ASSERT_TRUE(config.Write(wxT("General/Name"), wxT("x")));
    }
    EXPECT_EQ(kGeneralName, ReadBytes(path));
    // With its one top-level group the file is well-formed XML.
    RunResult lint = RunCommand("xmllint --noout " + ShellQuote(path.ToStdString()));
    EXPECT_EQ(0, lint.exitCode) << lint.output;
}

TEST_F(XmlConfig, EntriesReadAsTheFormatSays)
{
    const wxString path = File("hand.xml");
    // The spelling of a type counts: Integer is known, integer is not. The eight entries the store
    // should count are top, the six in General, and k in Closed.
    WriteBytes(path, "<?xml version=\"1.0\" ?>\n\n"
                     "<value name=\"top\" type=\"Integer\">7</value>\n"
                     "<path name=\"General\">\n"
                     "\t<value name=\"Name\" type=\"string\">x</value>\n"
                     "\t<value name=\"Spaced\" type=\"string\">  y  </value>\n"
                     "\t<value name=\"Flag\" type=\"bool\">false</value>\n"
                     "\t<value name=\"Off\" type=\"bool\">FALSE</value>\n"
                     "\t<value name=\"Odd\" type=\"integer\">3</value>\n"
                     "\t<value name=\"Empty\" type=\"string\"></value>\n"
                     "</path>\n"
                     "<PATH name=\"Shouty\"></PATH>\n"
                     "<path name=\"Closed\"><value name=\"k\" type=\"string\"/><value name=\"hidden\" type=\"string\">h</value></path>\n");
    pmXMLConfig config(wxEmptyString, wxEmptyString, path);
    EXPECT_EQ(config.Read(wxT("general/NAME"), wxT("?")), wxT("x"));
    // Leading spaces are dropped on reading, trailing ones are kept.
    EXPECT_EQ(config.Read(wxT("General/Spaced"), wxT("?")), wxT("y  "));
    // Only the upper-case FALSE reads as false here; the lower-case word in Flag reads as true.
    EXPECT_TRUE(config.ReadBool(wxT("General/Flag"), false));
    EXPECT_FALSE(config.ReadBool(wxT("General/Off"), true));
    EXPECT_EQ(config.GetEntryType(wxT("General/Odd")), wxConfigBase::Type_Unknown);
    // An entry of unknown type yields the caller's default, just as a missing one would.
    EXPECT_EQ(config.ReadLong(wxT("General/Odd"), -1), -1);
    EXPECT_EQ(config.GetEntryType(wxT("General/Missing")), wxConfigBase::Type_Unknown);
    EXPECT_EQ(config.ReadLong(wxT("top"), 0), 7);
    int whole = 0;
    EXPECT_TRUE(config.DoReadInt(wxT("top"), &whole));
    EXPECT_EQ(whole, 7);
    EXPECT_FALSE(config.DoReadInt(wxT("General/Odd"), &whole));
    EXPECT_FALSE(config.DoReadInt(wxT("General/Name"), &whole));
    // Both failed reads left the variable alone, so it still holds the 7 of the read that
    // succeeded.
    EXPECT_EQ(whole, 7);
    // A group spelled otherwise is no group; a self-closing entry swallows
    // what follows it.
    wxString name;
    long index;
    std::vector<wxString> groups;
    for (bool more = config.GetFirstGroup(name, index); more; more = config.GetNextGroup(name, index))
        groups.push_back(name);
    EXPECT_EQ(groups, (std::vector<wxString>{wxT("General"), wxT("Closed")}));
    EXPECT_EQ(config.Read(wxT("Closed/k"), wxT("?")), wxT(""));
    config.SetPath(wxT("/Closed"));
    EXPECT_FALSE(config.HasEntry(wxT("hidden")));
    // Back to the root, because the count starts from the current path.
    config.SetPath(wxT("/"));
    EXPECT_EQ(config.GetNumberOfEntries(true), 8u);

    // Writing keeps each entry's type; an empty element gains its text.
    EXPECT_FALSE(config.Write(wxT("General/Name"), 5L));
    EXPECT_EQ(config.Read(wxT("General/Name"), wxT("?")), wxT("x"));
    EXPECT_TRUE(config.Write(wxT("General/Empty"), wxT("filled")));
    EXPECT_EQ(config.Read(wxT("General/Empty"), wxT("?")), wxT("filled"));
}

TEST_F(XmlConfig, CountsPathsAndDeletions)
{
    const wxString path = File("count.xml");
    WriteBytes(path, "<?xml version=\"1.0\" ?>\n\n<value name=\"r\" type=\"string\">1</value>\n"
                     "<path name=\"g\">\n\t<value name=\"a\" type=\"string\">2</value>\n"
                     "\t<value name=\"b\" type=\"string\">3</value>\n</path>\n");
    pmXMLConfig config(wxEmptyString, wxEmptyString, path);
    EXPECT_EQ(config.GetNumberOfEntries(true), 3u);
    EXPECT_EQ(config.GetNumberOfEntries(false), 1u);
    EXPECT_EQ(config.GetNumberOfGroups(true), 1u);

    struct Step
    {
        const wxChar* set;
        const wxChar* path;
    };
    // Each step starts from the path the one before it left, so the order matters. The root reads
    // as an empty string, and both a slash and an empty path lead there. The path keeps the
    // spelling it was given, and a and b need not exist as groups.
    const Step steps[] = {{wxT("a/b"), wxT("/a/b")}, {wxT(".."), wxT("/a")}, {wxT("/"), wxT("")},
                          {wxT("a/b"), wxT("/a/b")}, {wxT(""), wxT("")}, {wxT("G"), wxT("/G")}};
    for (const Step& step : steps)
    {
        config.SetPath(step.set);
        EXPECT_EQ(config.GetPath(), step.path) << step.set;
    }
    // "G" found the group "g", whose entries it lists.
    EXPECT_EQ(config.GetNumberOfEntries(), 2u);
    // The names below are relative; from /G the first would mean /G/g/a.
    config.SetPath(wxT("/"));

    EXPECT_TRUE(config.DeleteEntry(wxT("g/a")));
    EXPECT_FALSE(config.DeleteEntry(wxT("g/a")));
    EXPECT_EQ(config.Read(wxT("g/b"), wxT("?")), wxT("3"));
    ASSERT_TRUE(config.Flush());
    EXPECT_EQ(std::string::npos, ReadBytes(path).find("<value name=\"a\""));
    EXPECT_NE(std::string::npos, ReadBytes(path).find("<value name=\"b\" type=\"string\">3</value>"));
    // The group still holds b, so deleting it takes its remaining entries along.
    EXPECT_TRUE(config.DeleteGroup(wxT("g")));
    EXPECT_FALSE(config.HasGroup(wxT("g")));
}

TEST_F(XmlConfig, TextsAndNumbersComeBackAsWrittenInAnyLocale)
{
    const wxString path = File("values.xml");
    // Set before the first write and kept until the last read, so that both directions run where a
    // decimal comma may be in force. The check of the double prints whether the locale was really
    // active.
    CommaDecimalLocale comma;
    {
        pmXMLConfig config(wxEmptyString, wxEmptyString, path);
        config.Write(wxT("t/less"), wxT("a<b"));
        config.Write(wxT("t/spaced"), wxT("  x"));
        config.Write(wxT("t/third"), 1.0 / 3);
        config.Write(wxT("t/big"), -1234567L);
        config.Write(wxT("t/flag"), true);
        config.DoWriteInt(wxT("t/int"), -42);
    }
    const std::string bytes = ReadBytes(path);
    EXPECT_NE(std::string::npos, bytes.find(">a&lt;b<")) << bytes;
    EXPECT_EQ(std::string::npos, bytes.find("0,33")) << bytes;
    pmXMLConfig config(wxEmptyString, wxEmptyString, path);
    EXPECT_EQ(config.Read(wxT("t/less"), wxT("?")), wxT("a<b"));
    EXPECT_EQ(config.Read(wxT("t/spaced"), wxT("?")), wxT("x"));
    // Exact equality is meant: the stored text must carry enough digits to give back the very same
    // double, not a rounded one.
    EXPECT_EQ(config.ReadDouble(wxT("t/third"), 0), 1.0 / 3) << comma.IsActive();
    EXPECT_EQ(config.ReadLong(wxT("t/big"), 0), -1234567L);
    EXPECT_TRUE(config.ReadBool(wxT("t/flag"), false));
    EXPECT_EQ(config.ReadLong(wxT("t/int"), 0), -42);
    EXPECT_EQ(config.GetEntryType(wxT("t/int")), wxConfigBase::Type_Integer);
}

TEST_F(XmlConfig, AFileThatCannotBeReadIsNeverWritten)
{
    const wxString path = File("deep.xml");
    std::string deep = "<?xml version=\"1.0\" ?>\n";
    for (int i = 0; i < 100000; ++i)
        deep += "<path name=\"g\">";
    WriteBytes(path, deep);
    {
        // Declared before the store, so it is destroyed after it and also silences what the store
        // logs while closing.
        wxLogNull quiet;
        pmXMLConfig config(wxEmptyString, wxEmptyString, path);
        EXPECT_TRUE(config.ReadFailed());
        // The write succeeds in memory only. Flush has to refuse, and so does the store's
        // destructor, which is why the bytes are compared after the block.
        EXPECT_TRUE(config.Write(wxT("a/b"), wxT("c")));
        EXPECT_FALSE(config.Flush());
    }
    EXPECT_EQ(deep, ReadBytes(path));
}

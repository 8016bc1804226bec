#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "base/files/xmlload.h"
#include "support/logcapture.h"

namespace
{

// Every node as the toolkit's node tree tells it, one line each: kind,
// line, name, attributes and content.
void Describe(const wxXmlNode* node, int depth, std::string& out)
{
    for (; node; node = node->GetNext())
    {
        out += std::string(size_t(depth), ' ') + std::to_string(int(node->GetType())) + " " +
               std::to_string(node->GetLineNumber()) + " <" + node->GetName().utf8_string() + ">";
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
            out += " " + a->GetName().utf8_string() + "=[" + a->GetValue().utf8_string() + "]";
        out += " [" + node->GetContent().utf8_string() + "]\n";
        Describe(node->GetChildren(), depth + 1, out);
    }
}

std::string Describe(const wxXmlDocument& document)
{
    std::string out = "version [" + document.GetVersion().utf8_string() + "] encoding [" +
                      document.GetFileEncoding().utf8_string() + "] doctype [" +
                      document.GetDoctype().GetRootName().utf8_string() + "|" +
                      document.GetDoctype().GetSystemId().utf8_string() + "|" +
                      document.GetDoctype().GetPublicId().utf8_string() + "]\n";
    if (const wxXmlNode* node = document.GetDocumentNode())
        Describe(node->GetChildren(), 0, out);
    return out;
}

// What the toolkit's own loader reads from the bytes, and what ours reads.
std::string ByToolkit(const std::string& bytes, int flags, bool& ok)
{
    wxMemoryInputStream input(bytes.data(), bytes.size());
    wxXmlDocument document;
    wxLogNull quiet;
    ok = document.Load(input, wxT("UTF-8"), flags);
    return ok ? Describe(document) : std::string();
}

std::string ByProgram(const std::string& bytes, int flags, bool& ok)
{
    wxXmlDocument document;
    wxLogNull quiet;
    ok = wbLoadXmlDocument(document, bytes, flags);
    return ok ? Describe(document) : std::string();
}

std::string Encode(const std::string& utf8, const wxMBConv& conversion)
{
    const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    const wxCharBuffer bytes = text.mb_str(conversion);
    return std::string(bytes.data(), bytes.length());
}

// A document of the prolog and the body in the root element, in the
// encoding named (its bytes made here), with a comment of pad characters
// before the body that moves it against the toolkit's 1 KB blocks.
struct Encoding
{
    const char* name;
    std::string (*make)(const std::string& utf8);
    int unit;   // the bytes of a blank
};

const std::vector<Encoding>& Encodings()
{
    static const std::vector<Encoding> encodings = {
        {"UTF-8", [](const std::string& s) { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + s; }, 1},
        {"UTF-8 with its mark", [](const std::string& s) { return "\xEF\xBB\xBF" + s; }, 1},
        {"UTF-16LE",
         [](const std::string& s) {
             return std::string("\xFF\xFE", 2) + Encode("<?xml version='1.0' encoding='UTF-16'?>" + s,
                                                        wxMBConvUTF16LE());
         },
         2},
        {"UTF-16BE", [](const std::string& s) { return std::string("\xFE\xFF", 2) + Encode(s, wxMBConvUTF16BE()); },
         2},
        {"ISO-8859-1",
         [](const std::string& s) {
             return Encode("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + s, wxCSConv(wxT("ISO-8859-1")));
         },
         1},
        {"windows-1252 (the system converts)",
         [](const std::string& s) {
             return Encode("<?xml version='1.0' encoding='windows-1252'?>\r\n" + s, wxCSConv(wxT("windows-1252")));
         },
         1},
    };
    return encodings;
}

}  // namespace

// The program's reader and the toolkit's read the same tree from the same
// bytes, node for node: kinds, names, attributes, contents and lines, the
// declaration's version and encoding and the document type, whitespace
// nodes kept or not; and neither reads a malformed file. Blank runs that the
// toolkit's 1 KB blocks cut (whose blank part it drops) are moved across a
// block's end byte by byte, in every encoding, and the program's own blocks
// are made small so that they cut tokens too.
TEST(XmlLoad, ReadsTheToolkitsTreeFromTheSameBytes)
{
    const std::vector<std::string> prologs = {
        "",
        "<!DOCTYPE r SYSTEM \"r.dtd\">\n",
        "<!DOCTYPE r PUBLIC \"-//X//Y\" 'r.dtd' [ <!ELEMENT r ANY> ]>",
        "<!-- before --><?first data here?>\n",
    };
    const std::vector<std::string> bodies = {
        "plain text",
        "  \n  after blanks and a line end",
        "\n\t \r\n\r x",
        std::string(300, ' ') + "after three hundred blanks",
        std::string(1500, ' ') + "after more than a block of blanks" + std::string(700, ' '),
        "<a>one</a>  <b/>\n  <c> two </c> tail",
        "<![CDATA[ <kept> ]]>  after cdata <![CDATA[]]>",
        "a&amp;b&#32;c &#x20;d&lt;&#10;e",
        "&#32;&#9; after references",
        "<e one='1' two=\"&lt;&#10;&#9;x\" three=' a  b\n c'/>",
        "x<!-- a comment -->y<?target some data?>z",
        "caf\xC3\xA9 \xE2\x82\xAC <n\xC3\xA4me \xC3\xA4ttr='\xC3\xA9'>\xC3\xBC</n\xC3\xA4me>",
        "<deep><er><still>" + std::string(40, ' ') + "in</still></er></deep>",
    };
    const std::vector<std::string> malformed = {"<r>", "<r></s>", "<r>&undefined;</r>", "", "<r a='1' a='2'/>",
                                                "<r/><r/>", "<r>\x01</r>"};
    const size_t firstBlock = wbSetXmlFirstBlock(1024);
    int compared = 0;
    for (const size_t block : {size_t(1024), size_t(4) << 20})
    {
        wbSetXmlFirstBlock(block);
        for (const Encoding& encoding : Encodings())
        {
            for (const std::string& prolog : prologs)
                for (const std::string& body : bodies)
                {
                    // The body's first byte from 20 blanks before a block's
                    // end to 4 after it, then past the second block.
                    const long before = long(encoding.make("").size()) / encoding.unit + long(prolog.size()) + 10;
                    for (int shift = -20; shift <= 4; ++shift)
                        for (const long end : {1024L, 2048L})
                        {
                            const long pad = end / encoding.unit + shift - before;
                            const std::string bytes =
                                encoding.make(prolog + "<r><!--" + std::string(size_t(pad), 'p') + "-->" + body + "</r>");
                            // (Not every body can be written in every encoding.)
                            if (pad < 0 || bytes.size() <= encoding.make("").size())
                                continue;
                            for (const int flags : {0, int(wxXMLDOC_KEEP_WHITESPACE_NODES)})
                            {
                                bool toolkitOk = false, programOk = false;
                                const std::string expected = ByToolkit(bytes, flags, toolkitOk);
                                const std::string got = ByProgram(bytes, flags, programOk);
                                ASSERT_TRUE(toolkitOk) << encoding.name << ": " << bytes;
                                ASSERT_EQ(toolkitOk, programOk) << encoding.name << ": " << bytes;
                                ASSERT_EQ(expected, got) << encoding.name << " flags " << flags << " block " << block
                                                         << " shift " << shift << ": " << bytes;
                                ++compared;
                            }
                        }
                }
            for (const std::string& bad : malformed)
            {
                if (!bad.empty() && encoding.make(bad).size() <= encoding.make("").size())
                    continue;
                bool toolkitOk = true, programOk = true;
                ByToolkit(encoding.make(bad), 0, toolkitOk);
                ByProgram(encoding.make(bad), 0, programOk);
                EXPECT_FALSE(toolkitOk) << encoding.name << ": " << bad;
                EXPECT_FALSE(programOk) << encoding.name << ": " << bad;
            }
        }
    }
    wbSetXmlFirstBlock(firstBlock);
    EXPECT_GT(compared, 10000);

    // A malformed file is named as the toolkit names it.
    fwtest::LogCapture log;
    wxXmlDocument document;
    EXPECT_FALSE(wbLoadXmlDocument(document, std::string("<r>\n<a></b></r>")));
    EXPECT_TRUE(log.Contains("XML parsing error: 'mismatched tag' at line 2")) << log.Dump();
    EXPECT_FALSE(document.IsOk());
}

// A long comment, text of many lines, text of one line, attribute value or
// CDATA section costs time in proportion to its length: sixteen times the
// bytes take some sixteen to forty times the processor's time (the caches
// hold the smaller file), far below the 256 times of the toolkit's loader,
// whose time grows with the square (a 2 MB comment 10 s, a 1 MB text of
// short lines 27 s).
TEST(XmlLoad, TimeGrowsWithTheFileNotItsSquare)
{
    const auto make = [](const std::string& kind, size_t bytes) {
        if (kind == "comment")
            return "<r><!--" + std::string(bytes, 'c') + "--></r>";
        if (kind == "attribute")
            return "<r a='" + std::string(bytes, 'a') + "'/>";
        if (kind == "cdata")
            return "<r><![CDATA[" + std::string(bytes, 'd') + "]]></r>";
        if (kind == "line")
            return "<r>" + std::string(bytes, 't') + "</r>";
        std::string text = "<r>";
        for (size_t i = 0; i < bytes / 32; ++i)
            text += std::string(31, 'l') + "\n";
        return text + "</r>";
    };
    const auto seconds = [](const std::string& bytes) {
        double best = 1e9;
        for (int round = 0; round < 2; ++round)
        {
            wxXmlDocument document;
            const std::clock_t start = std::clock();
            EXPECT_TRUE(wbLoadXmlDocument(document, bytes));
            best = std::min(best, double(std::clock() - start) / CLOCKS_PER_SEC);
        }
        return best;
    };
    // Small first blocks, so that the long token is cut many times over.
    const size_t firstBlock = wbSetXmlFirstBlock(16 * 1024);
    for (const char* kind : {"comment", "attribute", "cdata", "line", "lines"})
    {
        // (A busy machine, and the processor's caches that the smaller file
        // fits, make the figures vary by some two either way.)
        const double small = seconds(make(kind, size_t(1) << 20));
        const double large = seconds(make(kind, size_t(16) << 20));
        EXPECT_LT(large, 100 * std::max(small, 0.002)) << kind << ": " << small << " s, then " << large << " s";
    }
    wbSetXmlFirstBlock(firstBlock);
}

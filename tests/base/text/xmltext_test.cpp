/*
 * Checks the helpers that read text out of a wxXmlDocument tree. Each test parses a short literal
 * document with Parse and then queries nodes below its root. The helpers return pointers into the
 * tree, so the document has to stay alive while they are used. A missing node gives an empty
 * string, not an error.
 */
#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <memory>

#include "base/text/xmltext.h"

namespace
{
std::unique_ptr<wxXmlDocument> Parse(const wxString& xml)
{
    wxStringInputStream in(xml);
    auto doc = std::make_unique<wxXmlDocument>();
    // Keep comments and processing instructions as nodes, as a reader that
    // keeps the whole tree would.
    EXPECT_TRUE(doc->Load(in, "UTF-8", wxXMLDOC_KEEP_WHITESPACE_NODES));
    return doc;
}
}  // namespace

TEST(XmlText, NodeTextJoinsTextElementsAndCdataOnly)
{
    // The expected abc is the direct text a, the b inside a nested element and the c from the
    // CDATA section; the comment and the processing instruction add nothing.
    auto doc = Parse("<r><v>a<b>b</b><![CDATA[c]]><!--x--><?pi y?></v><w/></r>");
    wxXmlNode* root = doc->GetRoot();
    EXPECT_EQ("abc", GetChildText(root, "v"));
    EXPECT_EQ("abc", GetNodeText(FindChildElement(root, "v")));
    EXPECT_EQ("", GetNodeText(nullptr));
    EXPECT_EQ("", GetChildText(root, "missing"));
    EXPECT_EQ("abc", GetChildText(root, ""));
    EXPECT_TRUE(HasChildElement(root, "w"));
    EXPECT_FALSE(HasChildElement(root, "W"));
}

TEST(XmlText, FindChildElementSkipsOtherKindsOfTheSameName)
{
    // The processing instruction has the same name and comes first, so FindChildNode stops at it,
    // while FindChildElement goes on to the element.
    auto doc = Parse("<r><?name x?><name>e</name></r>");
    wxXmlNode* root = doc->GetRoot();
    wxXmlNode* anyKind = FindChildNode("name", root);
    ASSERT_NE(nullptr, anyKind);
    EXPECT_EQ(wxXML_PI_NODE, anyKind->GetType());
    wxXmlNode* element = FindChildElement(root, "name");
    ASSERT_NE(nullptr, element);
    EXPECT_EQ(wxXML_ELEMENT_NODE, element->GetType());
}

TEST(XmlText, UnescapesOnlyLineFeedReturnAndTab)
{
    struct Case
    {
        const char* stored;
        const char* read;
    } cases[] = {
        {"x\\ty", "x\ty"},
        {"a\\nb\\rc", "a\nb\rc"},
        {"C:\\path", "C:\\path"},
        {"two\\\\n", "two\\\\n"},
        {"end\\", "end\\"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        auto doc = Parse(wxString::Format("<r><v>%s</v></r>", c.stored));
        EXPECT_EQ(wxString(c.read), GetChildTextUnescaped(doc->GetRoot(), "v")) << c.stored;
    }
}

TEST(XmlText, ChildTextsSkipEmptyOnesAndAppend)
{
    auto doc = Parse("<r><i>one\\tx</i><i/><j>no</j><i><![CDATA[two]]></i></r>");
    wxArrayString texts;
    // The entry put in beforehand shows that the array is added to and not cleared.
    texts.Add("kept");
    GetChildTexts(texts, doc->GetRoot(), "i");
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ("kept", texts[0]);
    EXPECT_EQ("one\tx", texts[1]);
    EXPECT_EQ("two", texts[2]);
}

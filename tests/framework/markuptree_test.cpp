// The markup tree of the framework's parser and configuration store:
// unescaping against a real XML parser, attribute lookup and the links.
#include <gtest/gtest.h>

#include "framework/markuptree.h"

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <memory>
#include <vector>

namespace
{
// What expat makes of the text as an element's content and as an attribute
// value; false when it refuses the document.
bool ParseWithExpat(const wxString& text, wxString& content, wxString& attribute)
{
    // Some cases are meant to be refused; this silences the parser's error messages until the
    // function returns.
    wxLogNull quiet;
    // The text goes in unescaped, once in each place: "&gt;" gives <r a="&gt;">&gt;</r>. A case
    // must therefore not hold a bare quote or "<", which would change the markup around it.
    wxString xml = wxT("<r a=\"") + text + wxT("\">") + text + wxT("</r>");
    wxStringInputStream stream(xml);
    wxXmlDocument document;
    // On refusal both output strings are left as they were, so the caller may read them only after
    // true.
    if (!document.Load(stream) || !document.GetRoot())
        return false;
    content = document.GetRoot()->GetNodeContent();
    attribute = document.GetRoot()->GetAttribute(wxT("a"));
    return true;
}

// Takes a copy because pmUnescapeXML changes its argument in place; the caller still needs the
// escaped text for expat.
wxString Unescaped(wxString text)
{
    pmUnescapeXML(text);
    return text;
}

// The names of a node's children, in link order.
wxString ChildNames(const pmSimpleHtmlTag& node)
{
    wxString names;
    // Starts at the first child and follows the sibling links, so a wrong or lost link shows up as
    // a wrong order or a missing name.
    for (pmSimpleHtmlTag* child = node.GetFirstChild(); child; child = child->GetNextSibling())
        names += (names.empty() ? wxT("") : wxT(",")) + child->GetName();
    return names;
}
}  // namespace

TEST(MarkupTree, UnescapingMatchesExpatOneLevelDeep)
{
    struct Case
    {
        const char* text;
        const char* expected;
        bool expatAccepts;   // XML forbids a lone "&" and foreign entities stay untouched here
    };
    // Each entity is replaced once and the result is not read again: "&amp;lt;" becomes "&lt;" and
    // not "<", which is what replacing "&amp;" ahead of the others would give. Names are
    // case-sensitive, and an entity without its semicolon stays as it is.
    const Case cases[] = {
        {"plain text", "plain text", true},
        {"", "", true},
        {"&gt;", ">", true},
        {"&lt;", "<", true},
        {"&quot;", "\"", true},
        {"&apos;", "'", true},
        {"&amp;", "&", true},
        {"a&lt;b&gt;c &amp; &quot;d&quot; &apos;e&apos;", "a<b>c & \"d\" 'e'", true},
        {"&amp;lt;", "&lt;", true},
        {"&amp;amp;", "&amp;", true},
        {"&amp;gt;&amp;quot;&amp;apos;", "&gt;&quot;&apos;", true},
        {"&amp;amp;lt;", "&amp;lt;", true},
        {"&lt;&lt;&amp;&amp;&gt;&gt;", "<<&&>>", true},
        {"x&gt;", "x>", true},
        {"a & b", "a & b", false},
        {"&", "&", false},
        {"&&lt;", "&<", false},
        {"&lt", "&lt", false},
        {"&#65;&nbsp;&copy;", "&#65;&nbsp;&copy;", false},
        {"&GT;&Amp;", "&GT;&Amp;", false},
    };
    for (const Case& c : cases)
    {
        const wxString text = wxString::FromUTF8(c.text);
        const wxString ours = Unescaped(text);
        EXPECT_EQ(ours, wxString::FromUTF8(c.expected)) << c.text;
        wxString content, attribute;
        const bool accepted = ParseWithExpat(text, content, attribute);
        // Checked for refused texts too, so a wrong flag in the table cannot quietly skip the
        // comparison with expat. The text with "&nbsp;" and "&copy;" is refused because XML does
        // not define these names without a declaration.
        EXPECT_EQ(accepted, c.expatAccepts) << c.text;
        if (accepted)
        {
            EXPECT_EQ(ours, content) << c.text;
            EXPECT_EQ(ours, attribute) << c.text;
        }
    }
}

TEST(MarkupTree, AttributeLookupSeesTheFirstOfEqualNames)
{
    pmSimpleHtmlTag tag(wxT("entry"), pmSIMPLE_HTML_ELEMENT);
    EXPECT_EQ(tag.GetAttributeCount(), 0);
    EXPECT_EQ(tag.FindAttribute(wxT("name")), nullptr);
    // A missing attribute is not the same as an empty one: asking for the empty value still gives
    // false.
    EXPECT_FALSE(tag.HasAttributeValue(wxT("name"), wxEmptyString));

    // Adding never replaces: the second "name" is kept as a fourth attribute, and "Name" is a
    // different name from "name".
    tag.AddAttribute(wxT("name"), wxT("first"));
    tag.AddAttribute(wxT("Name"), wxT("capital"));
    tag.AddAttribute(wxT("value"), wxT("1"));
    tag.AddAttribute(wxT("name"), wxT("second"));
    EXPECT_EQ(tag.GetAttributeCount(), 4);

    struct Case
    {
        const char* name;
        const char* value;
        bool has;
    };
    // The lookup stops at the first equal name and compares only that value, so "name" with
    // "second" is false although such an attribute exists. Names and values are both compared with
    // case.
    const Case cases[] = {
        {"name", "first", true},
        {"name", "second", false},
        {"Name", "capital", true},
        {"NAME", "first", false},
        {"name", "First", false},
        {"value", "1", true},
        {"missing", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tag.HasAttributeValue(c.name, c.value), c.has) << c.name << "=" << c.value;

    pmSimpleHtmlAttribute* found = tag.FindAttribute(wxT("name"));
    ASSERT_NE(found, nullptr);
    // The same pointer shows that attributes stay in the order they were added and that the lookup
    // returns the tag's own object, not a copy.
    EXPECT_EQ(found, tag.GetFirstAttribute());
    EXPECT_EQ(found->GetValue(), wxT("first"));
    // The store renames an entry through the attribute it found.
    found->SetValue(wxT("renamed"));
    EXPECT_TRUE(tag.HasAttributeValue(wxT("name"), wxT("renamed")));
    // Only the attribute that was found has changed; the one whose name differs in case keeps its
    // value.
    EXPECT_EQ(tag.FindAttribute(wxT("Name"))->GetValue(), wxT("capital"));
}

TEST(MarkupTree, ChildrenAndSiblingsLinkUnderTheirParent)
{
    // The root may live on the stack, but the nodes linked below it are made with new because the
    // tree deletes them.
    pmSimpleHtmlTag root(wxEmptyString, pmSIMPLE_HTML_ROOT);
    EXPECT_EQ(root.GetChildCount(), 0);
    // Appending null is ignored and leaves the node without children.
    root.AppendChild(nullptr);
    EXPECT_EQ(root.GetFirstChild(), nullptr);

    pmSimpleHtmlTag* a = new pmSimpleHtmlTag(wxT("a"), pmSIMPLE_HTML_ELEMENT);
    root.AppendChild(a);
    EXPECT_EQ(root.GetFirstChild(), a);
    EXPECT_EQ(a->GetParent(), &root);
    pmSimpleHtmlTag* c = new pmSimpleHtmlTag(wxT("c"), pmSIMPLE_HTML_ELEMENT);
    root.AppendChild(c);
    EXPECT_EQ(ChildNames(root), wxT("a,c"));

    // Inserted in the middle and at the end; both take the common parent.
    pmSimpleHtmlTag* b = new pmSimpleHtmlTag(wxT("b"), pmSIMPLE_HTML_ELEMENT);
    // The new node takes over the old link of its neighbour: a pointed to c, now a points to b and
    // b to c.
    a->InsertSiblingAfter(b);
    pmSimpleHtmlTag* d = new pmSimpleHtmlTag(wxT("d"), pmSIMPLE_HTML_END);
    c->InsertSiblingAfter(d);
    // Null must leave the link alone; if it were stored, d would be cut off and the names would
    // end at c.
    c->InsertSiblingAfter(nullptr);
    EXPECT_EQ(ChildNames(root), wxT("a,b,c,d"));
    EXPECT_EQ(root.GetChildCount(), 4);
    EXPECT_EQ(b->GetParent(), &root);
    EXPECT_EQ(d->GetParent(), &root);
    EXPECT_EQ(d->GetNextSibling(), nullptr);

    // A grandchild counts only under its own parent; text nodes are children too.
    pmSimpleHtmlTag* text = new pmSimpleHtmlTag(wxEmptyString, pmSIMPLE_HTML_TEXT);
    text->SetText(wxT("a < b"));
    b->AppendChild(text);
    b->AddAttribute(wxT("name"), wxT("group"));
    // The attribute added to b is not counted, only the text node is.
    EXPECT_EQ(b->GetChildCount(), 1);
    EXPECT_EQ(root.GetChildCount(), 4);
    EXPECT_EQ(text->GetParent(), b);
    EXPECT_EQ(text->GetKind(), pmSIMPLE_HTML_TEXT);
    // The root frees the whole tree with its attributes (the sanitizer
    // build reports what it leaves).
}

TEST(MarkupTree, DeepAndWideTreesAreFreedWithoutRecursionPerSibling)
{
    // Held by pointer so that the test can free the tree at a chosen point, its last step.
    auto root = std::make_unique<pmSimpleHtmlTag>(wxEmptyString, pmSIMPLE_HTML_ROOT);
    pmSimpleHtmlTag* node = root.get();
    // Each new node goes under the one before, so node ends as the deepest of 200 levels and
    // receives the wide row of siblings.
    for (int depth = 0; depth < 200; ++depth)
    {
        pmSimpleHtmlTag* child = new pmSimpleHtmlTag(wxT("level"), pmSIMPLE_HTML_ELEMENT);
        child->AddAttribute(wxT("depth"), wxString::Format(wxT("%d"), depth));
        node->AppendChild(child);
        node = child;
    }
    // Remembers the end of the row, so each sibling is linked directly after it; only the first
    // one goes through AppendChild.
    pmSimpleHtmlTag* last = nullptr;
    for (int i = 0; i < 100000; ++i)
    {
        pmSimpleHtmlTag* sibling = new pmSimpleHtmlTag(wxT("item"), pmSIMPLE_HTML_ELEMENT);
        if (last)
            last->InsertSiblingAfter(sibling);
        else
            node->AppendChild(sibling);
        last = sibling;
    }
    EXPECT_EQ(node->GetChildCount(), 100000);
    // Recursion per level goes about 200 calls deep here, but recursion per sibling would nest
    // 100000 and could exhaust the stack. A failure would show as a crash, not as a failed
    // expectation.
    root.reset();
}

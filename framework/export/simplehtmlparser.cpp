/*
 * Turns HTML or XML text into a linked tree of nodes and writes such a tree back as tab-indented
 * UTF-8. ParseFile reads and normalises a file, then ParseString resets the state and starts
 * ParseChildren, which recurses for each container tag; the reading helpers share m_text, m_length
 * and the cursor m_position. A container's open tag, its text and its close tag become siblings,
 * while the tags between them become the open tag's children; CollectText and WriteNode rely on
 * that layout. The virtual IsContainerTag decides which tags nest.
 */
#include "framework/export/simplehtmlparser.h"
#include "framework/fwutils.h"
#include "framework/markuptree.h"

#include <wx/log.h>
#include <wx/stream.h>
#include <wx/file.h>
#include <wx/wfstream.h>

// ---------------------------------------------------------------------------
// Nodes

pmSimpleHtmlNode::~pmSimpleHtmlNode()
{
    // Frees what the node owns, its attributes and its subtree, but neither its next sibling nor
    // the parent's link to it. A node that sits in a tree must therefore go through RemoveChild,
    // or the parent keeps a dangling pointer.
    ClearAttributes();
    DeleteChildren();
}

wxString pmSimpleHtmlNode::GetText() const
{
    // Children take precedence: once a node has any, its own m_text is ignored.
    if (m_firstChild)
    {
        wxString text;
        for (const pmSimpleHtmlNode* child = m_firstChild; child; child = child->m_next)
            text += child->GetText();
        return text;
    }
    return m_kind == Text ? m_text : wxString();
}

int pmSimpleHtmlNode::GetChildCount() const
{
    int count = 0;
    for (const pmSimpleHtmlNode* child = m_firstChild; child; child = child->m_next)
        ++count;
    return count;
}

pmSimpleHtmlNode* pmSimpleHtmlNode::GetChild(int index) const
{
    pmSimpleHtmlNode* child = m_firstChild;
    // An index past the end leaves child null. A negative one skips the loop with child still at
    // the first node, hence the separate test in the return.
    for (int i = 0; child && i < index; ++i)
        child = child->m_next;
    return index < 0 ? nullptr : child;
}

void pmSimpleHtmlNode::AppendChild(pmSimpleHtmlNode* node)
{
    // Takes ownership. The node must not be in a list already: its parent and next links are
    // overwritten without unlinking it from the old place.
    node->m_parent = this;
    node->m_next = nullptr;
    if (!m_firstChild)
        m_firstChild = node;
    else
        m_lastChild->m_next = node;
    m_lastChild = node;
}

void pmSimpleHtmlNode::InsertAfter(pmSimpleHtmlNode* node)
{
    node->m_parent = m_parent;
    node->m_next = m_next;
    m_next = node;
    // Without this, a node inserted after the last child would be lost at the next AppendChild,
    // which links behind m_lastChild. A node without a parent has no such pointer to update.
    if (m_parent && m_parent->m_lastChild == this)
        m_parent->m_lastChild = node;
}

void pmSimpleHtmlNode::RemoveChild(pmSimpleHtmlNode* node)
{
    // link points at the pointer that leads to the current node, be it m_firstChild or a sibling's
    // m_next, so removing the first child needs no case of its own. previous is kept only to
    // correct m_lastChild.
    pmSimpleHtmlNode** link = &m_firstChild;
    pmSimpleHtmlNode* previous = nullptr;
    while (*link && *link != node)
    {
        previous = *link;
        link = &(*link)->m_next;
    }
    // The walk reached the end: the node is null or no child of this one, and nothing is changed
    // or deleted.
    if (!*link)
        return;
    *link = node->m_next;
    if (m_lastChild == node)
        m_lastChild = previous;
    node->m_next = nullptr;
    delete node;
}

void pmSimpleHtmlNode::DeleteChildren()
{
    // Siblings are freed in a loop, so a long list costs no stack; only nesting recurses, through
    // the destructor of each child.
    pmSimpleHtmlNode* child = m_firstChild;
    m_firstChild = nullptr;
    m_lastChild = nullptr;
    while (child)
    {
        // Read before the delete, since the link lives in the node being freed.
        pmSimpleHtmlNode* next = child->m_next;
        delete child;
        child = next;
    }
}

void pmSimpleHtmlNode::AddAttribute(const wxString& name, const wxString& value)
{
    auto* attribute = new pmSimpleHtmlAttribute(name, value);
    // Appends at the end, so attributes are written back in the order they were read. Duplicates
    // are kept, but FindAttribute returns the first, which hides later ones of the same name.
    pmSimpleHtmlAttribute** link = &m_firstAttribute;
    while (*link)
        link = &(*link)->m_next;
    *link = attribute;
}

void pmSimpleHtmlNode::ClearAttributes()
{
    pmSimpleHtmlAttribute* attribute = m_firstAttribute;
    m_firstAttribute = nullptr;
    while (attribute)
    {
        pmSimpleHtmlAttribute* next = attribute->m_next;
        delete attribute;
        attribute = next;
    }
}

pmSimpleHtmlAttribute* pmSimpleHtmlNode::FindAttribute(const wxString& name) const
{
    for (pmSimpleHtmlAttribute* a = m_firstAttribute; a; a = a->m_next)
        if (a->m_name.CmpNoCase(name) == 0)
            return a;
    return nullptr;
}

bool pmSimpleHtmlNode::GetAttributeValue(const wxString& name, wxString& value) const
{
    const pmSimpleHtmlAttribute* a = FindAttribute(name);
    // On a miss the caller's value is left as it was, so a default put there beforehand survives.
    if (!a)
        return false;
    value = a->m_value;
    return true;
}

bool pmSimpleHtmlNode::HasAttribute(const wxString& name, const wxString& value) const
{
    const pmSimpleHtmlAttribute* a = FindAttribute(name);
    return a && a->m_value.CmpNoCase(value) == 0;
}

int pmSimpleHtmlNode::GetAttributeCount() const
{
    int count = 0;
    for (const pmSimpleHtmlAttribute* a = m_firstAttribute; a; a = a->m_next)
        ++count;
    return count;
}

pmSimpleHtmlAttribute* pmSimpleHtmlNode::GetAttribute(int index) const
{
    pmSimpleHtmlAttribute* a = m_firstAttribute;
    for (int i = 0; a && i < index; ++i)
        a = a->m_next;
    return index < 0 ? nullptr : a;
}

void pmSimpleHtmlNode::CollectText(wxString& text, const wxString& closeName) const
{
    // Starting at an open tag works because the parser puts a container's text beside the tag, not
    // under it: for "<value>x</value>" the siblings are the open tag, "x" and the close tag, and
    // "x" is appended. Without a matching close tag the walk runs to the last sibling. Children
    // are not entered.
    for (const pmSimpleHtmlNode* node = this; node; node = node->m_next)
    {
        if (node->m_kind == CloseTag && node->m_name.CmpNoCase(closeName) == 0)
            break;
        if (node->m_kind == Text)
            text += node->m_text;
    }
}

pmSimpleHtmlNode* pmSimpleHtmlNode::FindNode(const wxString& name, const wxString& attributeName, bool deep)
{
    // The whole sibling level is checked before any child, so a match here wins over a deeper one
    // that comes earlier in the text. The kind is not looked at: a close tag of the name matches
    // too.
    for (pmSimpleHtmlNode* node = this; node; node = node->m_next)
        if (node->m_name.CmpNoCase(name) == 0 && (attributeName.empty() || node->HasAttribute(attributeName)))
            return node;
    if (!deep)
        return nullptr;
    for (pmSimpleHtmlNode* node = this; node; node = node->m_next)
        if (node->m_firstChild)
            if (pmSimpleHtmlNode* found = node->m_firstChild->FindNode(name, attributeName, true))
                return found;
    return nullptr;
}

// The indentation of one write: each write starts at the left margin.
struct pmSimpleHtmlNode::WriteState
{
    // Rises with each open tag and falls with each close tag, not with the recursion, because a
    // close tag is a sibling of its open tag.
    int depth = 0;
    // False after an open tag without children, so that its text and close tag stay on the same
    // line.
    bool lineStart = true;
};

namespace
{
void Put(wxOutputStream& stream, const wxString& text)
{
    // The length passed on must be that of the UTF-8 buffer: it counts bytes, which can be more
    // than the characters of text.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    stream.Write(utf8.data(), utf8.length());
}

wxString Attributes(const pmSimpleHtmlNode& node)
{
    wxString text;
    for (int i = 0; i < node.GetAttributeCount(); ++i)
    {
        const pmSimpleHtmlAttribute* a = node.GetAttribute(i);
        if (i)
            text += wxT(' ');
        text += pmSimpleHtmlParser::EscapeEntities(a->GetName());
        // An attribute with an empty value is written as its bare name. The tree holds "a" and
        // a="" alike, so reading it back gives the same attribute.
        if (!a->GetValue().empty())
            text += wxT("=\"") + pmSimpleHtmlParser::EscapeEntities(a->GetValue()) + wxT("\"");
    }
    return text;
}
}  // namespace

void pmSimpleHtmlNode::Write(wxOutputStream& stream) const
{
    WriteState state;
    WriteNode(stream, state);
}

void pmSimpleHtmlNode::WriteNode(wxOutputStream& stream, WriteState& state) const
{
    switch (m_kind)
    {
    case Text:
        Put(stream, pmSimpleHtmlParser::EscapeEntities(m_text));
        break;
    case OpenTag:
    {
        // For path holding value holding "x", the output is "<path>", then a tab and
        // "<value>x</value>", then "</path>", each on its own line. The value tag has no child
        // nodes, so its line stays open for the text.
        wxString text(wxT('\t'), size_t(state.depth));
        text += wxT("<") + pmSimpleHtmlParser::EscapeEntities(m_name);
        if (m_firstAttribute)
            text += wxT(" ") + Attributes(*this);
        if (m_firstChild)
            text += wxT(">\n");
        else
        {
            text += wxT(">");
            state.lineStart = false;
        }
        Put(stream, text);
        ++state.depth;
        break;
    }
    case CloseTag:
    {
        // The guard keeps a close tag without an open one from taking the depth below zero, which
        // would become a huge count once cast to size_t.
        if (state.depth > 0)
            --state.depth;
        wxString text;
        // Indents only when the close tag begins a line; after "<value>x" a tab here would become
        // part of the text at the next read.
        if (state.lineStart)
            text = wxString(wxT('\t'), size_t(state.depth));
        text += wxT("</") + pmSimpleHtmlParser::EscapeEntities(m_name) + wxT(">\n");
        Put(stream, text);
        state.lineStart = true;
        break;
    }
    case Directive:
        Put(stream, wxT("<!") + pmSimpleHtmlParser::EscapeEntities(m_name) + wxT(" ") + Attributes(*this) +
                        wxT(">\n"));
        break;
    case XMLDeclaration:
        // No "?" is added before the ">": the parser reads the one that ends a declaration as a
        // last attribute without a value, so Attributes puts it back.
        Put(stream, wxT("<?") + pmSimpleHtmlParser::EscapeEntities(m_name) + wxT(" ") + Attributes(*this) +
                        wxT(">\n\n"));
        break;
    default:
        break;
    }
    for (const pmSimpleHtmlNode* child = m_firstChild; child; child = child->m_next)
        child->WriteNode(stream, state);
}

// ---------------------------------------------------------------------------
// Parser

void pmSimpleHtmlParser::Clear()
{
    // Frees the whole tree, so node pointers taken from GetTopLevel are invalid after this, and
    // likewise after a new ParseString.
    delete m_topLevel;
    m_topLevel = nullptr;
    m_text.clear();
    m_position = 0;
    m_length = 0;
}

bool pmSimpleHtmlParser::ParseString(const wxString& text)
{
    Clear();
    m_text = text;
    m_length = m_text.length();
    m_tooDeep = false;
    // This node has no parent, and ParseChildren recognises the top level by that.
    m_topLevel = new pmSimpleHtmlNode(wxT("TOPLEVEL"), pmSimpleHtmlNode::TopLevel);
    return ParseChildren(m_topLevel, 0);
}

bool pmSimpleHtmlParser::ParseFile(const wxString& path)
{
    // The whole file in one piece: text that is not UTF-8 (and carries no
    // byte order mark) is read as ISO-8859-1. Line ends of any platform
    // become "\n", and one final line end is dropped.
    wxString text;
    wxFile file;
    {
        // The log is silenced in inner scopes only, so that the size message below still reaches
        // the user.
        wxLogNull noLog;
        if (!file.Open(path))
            return false;
    }
    const wxFileOffset size = file.Length();
    if (size > kMaxFileSize)
    {
        wxLogError(_("The file %s is not read: it has %llu bytes, more than the %llu bytes a file in this format may take."),
                   path, (unsigned long long)size, (unsigned long long)kMaxFileSize);
        return false;
    }
    {
        wxLogNull noLog;
        // A failed conversion can show up as an empty text rather than as a false result, so empty
        // text from a file that has bytes counts as failure too.
        if (!file.ReadAll(&text, wxConvAuto()) || (size > 0 && text.empty()))
        {
            // The first attempt moved the file position, so the second must start again from 0.
            // ISO-8859-1 has a character for each byte value, so this conversion does not fail on
            // content.
            if (file.Seek(0) != 0 || !file.ReadAll(&text, wxConvISO8859_1))
                return false;
        }
    }
    if (text.find(wxT('\r')) != wxString::npos)
    {
        // Pairs go first: replacing single "\r" before them would turn "a\r\nb" into "a\n\nb",
        // with an extra line.
        text.Replace(wxT("\r\n"), wxT("\n"));
        text.Replace(wxT("\r"), wxT("\n"));
    }
    if (!text.empty() && text.Last() == wxT('\n'))
        text.RemoveLast();
    // Reached only after a successful read, which is why the earlier failures leave the previous
    // tree in place.
    return ParseString(text);
}

void pmSimpleHtmlParser::Write(wxOutputStream& stream)
{
    if (m_topLevel)
        m_topLevel->Write(stream);
}

bool pmSimpleHtmlParser::WriteFile(const wxString& path)
{
    wxLogNull noLog;
    // Opening creates or empties the file even when there is no tree to write.
    wxFileOutputStream stream(path);
    if (!stream.IsOk())
        return false;
    Write(stream);
    return true;
}

bool pmSimpleHtmlParser::IsContainerTag(pmSimpleHtmlNode* node)
{
    // Since neither "<P>" nor "</P>" is a container, both become plain entries of the current
    // level, and a paragraph that is never closed does not swallow what follows it.
    static const wxString paragraph(wxT("P"));
    return node && node->GetName().CmpNoCase(paragraph) != 0;
}

bool pmXMLHelperParser::IsContainerTag(pmSimpleHtmlNode* node)
{
    // Names made once: a literal would make a string at every tag.
    static const wxString path(wxT("path")), value(wxT("value"));
    return node && (node->GetName().CmpNoCase(path) == 0 || node->GetName().CmpNoCase(value) == 0);
}

wxString pmSimpleHtmlParser::EscapeEntities(const wxString& text)
{
    wxString out = text;
    // The ampersand must come first: done last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    out.Replace(wxT("&"), wxT("&amp;"));
    out.Replace(wxT(">"), wxT("&gt;"));
    out.Replace(wxT("<"), wxT("&lt;"));
    out.Replace(wxT("\""), wxT("&quot;"));
    out.Replace(wxT("'"), wxT("&apos;"));
    return out;
}

void pmSimpleHtmlParser::DecodeEntities(wxString& text)
{
    pmUnescapeXML(text);
}

void pmSimpleHtmlParser::SkipWhitespace()
{
    SkipWhitespace(m_position);
}

void pmSimpleHtmlParser::SkipWhitespace(size_t& position) const
{
    // GetChar gives -1 at the end of the text, which ends this loop without a length check.
    for (int c = GetChar(position); c == '\t' || c == '\n' || c == '\r' || c == ' '; c = GetChar(position))
        ++position;
}

bool pmSimpleHtmlParser::Matches(const wxString& text, bool update)
{
    if (!pmMatchesNoCase(m_text, m_position, text))
        return false;
    if (update)
        m_position += text.length();
    return true;
}

bool pmSimpleHtmlParser::IsWord() const
{
    const int c = GetChar(m_position);
    // The test for a positive value keeps the -1 of the end of the text away from wxIsalpha.
    return c > 0 && wxIsalpha(wxChar(c));
}

bool pmSimpleHtmlParser::IsIdentifierChar(int c)
{
    return c > 0 && (wxIsalnum(wxChar(c)) || c == '-' || c == '_' || c == '.');
}

bool pmSimpleHtmlParser::IsNumberChar(int c)
{
    // Signs and points are taken at any place and in any number, so "1-2.5" is one run. The result
    // is kept as text and never converted here.
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void pmSimpleHtmlParser::TakeRun(size_t end, wxString& out, bool update)
{
    // Decoding happens after the run is cut out, so position counts raw characters and an entity
    // cannot end the run early.
    out = m_text.Mid(m_position, end - m_position);
    DecodeEntities(out);
    if (update)
        m_position = end;
}

bool pmSimpleHtmlParser::ReadQuotedString(wxString& out, bool update)
{
    if (!IsString())
        return false;
    size_t position = m_position + 1;
    const size_t start = position;
    // Looks for the raw quote mark, so "&quot;" does not end the string. A string that is never
    // closed runs to the end of the text, where there is no quote to step over.
    while (position < m_length && GetChar(position) != '"')
        ++position;
    out = m_text.Mid(start, position - start);
    DecodeEntities(out);
    if (position < m_length)
        ++position;
    if (update)
        m_position = position;
    return true;
}

bool pmSimpleHtmlParser::ReadWord(wxString& out, bool update)
{
    if (!IsWord())
        return false;
    size_t position = m_position + 1;
    while (IsIdentifierChar(GetChar(position)))
        ++position;
    TakeRun(position, out, update);
    return true;
}

bool pmSimpleHtmlParser::ReadNumber(wxString& out, bool update)
{
    if (!IsNumberChar(GetChar(m_position)))
        return false;
    size_t position = m_position;
    while (IsNumberChar(GetChar(position)))
        ++position;
    TakeRun(position, out, update);
    return true;
}

bool pmSimpleHtmlParser::ReadLiteral(wxString& out, bool update)
{
    // May take nothing, for instance when standing on ">" or "=", and still returns true; callers
    // must look at the text itself.
    size_t position = m_position;
    for (int c = GetChar(position); c != -1 && c != '\t' && c != '\n' && c != '\r' && c != ' ' && c != '>' &&
                                    c != '=';
         c = GetChar(position))
        ++position;
    TakeRun(position, out, update);
    return true;
}

void pmSimpleHtmlParser::ReadText(wxString& out)
{
    const size_t start = m_position;
    while (m_position < m_length && GetChar(m_position) != '<')
        ++m_position;
    out = m_text.Mid(start, m_position - start);
    DecodeEntities(out);
}

void pmSimpleHtmlParser::ParseComment()
{
    // Steps over "<!--" before the search. A comment makes no node, so it is not written back, and
    // one without "-->" takes the rest of the text.
    m_position += 4;
    const size_t end = m_text.find(wxT("-->"), m_position);
    m_position = end == wxString::npos ? m_length : end + 3;
}

pmSimpleHtmlNode* pmSimpleHtmlParser::ParseElement(size_t openerLength, int kind)
{
    m_position += openerLength;
    SkipWhitespace();
    wxString name;
    // The result is not checked: without a leading letter the name stays empty, and ReadAttributes
    // takes up the characters found there.
    ReadWord(name);
    SkipWhitespace();
    auto* node = new pmSimpleHtmlNode(name, kind);
    ReadAttributes(node);
    SkipWhitespace();
    if (GetChar(m_position) == '>')
        ++m_position;
    return node;
}

pmSimpleHtmlNode* pmSimpleHtmlParser::ParseDirective()
{
    return ParseElement(2, pmSimpleHtmlNode::Directive);
}

pmSimpleHtmlNode* pmSimpleHtmlParser::ParseXmlDeclaration()
{
    // Two characters cover just "<?", so that "xml" is read as the node's name.
    return ParseElement(2, pmSimpleHtmlNode::XMLDeclaration);
}

pmSimpleHtmlNode* pmSimpleHtmlParser::ParseCloseTag()
{
    m_position += 2;
    SkipWhitespace();
    wxString name;
    ReadWord(name);
    SkipWhitespace();
    if (m_position < m_length)
        ++m_position;
    return new pmSimpleHtmlNode(name, pmSimpleHtmlNode::CloseTag);
}

pmSimpleHtmlNode* pmSimpleHtmlParser::ParseTag()
{
    return ParseElement(1, pmSimpleHtmlNode::OpenTag);
}

void pmSimpleHtmlParser::ReadAttributes(pmSimpleHtmlNode* node)
{
    while (m_position < m_length && GetChar(m_position) != '>')
    {
        // Remembered to guarantee progress: each round must move the cursor or the loop would not
        // end.
        const size_t before = m_position;
        SkipWhitespace();
        if (m_position >= m_length || GetChar(m_position) == '>')
            break;
        wxString name, value;
        if (IsString())
        {
            ReadQuotedString(name);
            node->AddAttribute(name, wxString());
        }
        else if (IsNumberChar(GetChar(m_position)))
        {
            ReadNumber(name);
            node->AddAttribute(name, wxString());
        }
        else
        {
            // Handles name=value with blanks allowed around "=". In "<a b = c>" the name is "b"
            // and the value "c"; a value without quotes ends at a blank, ">" or "=".
            ReadLiteral(name);
            SkipWhitespace();
            if (GetChar(m_position) == '=')
            {
                ++m_position;
                SkipWhitespace();
                if (IsString())
                    ReadQuotedString(value);
                else if (GetChar(m_position) != '>')
                    ReadLiteral(value);
            }
            if (!name.empty())
                node->AddAttribute(name, value);
        }
        // A lone "=" reads nothing: step over it rather than loop.
        if (m_position == before)
            ++m_position;
    }
}

bool pmSimpleHtmlParser::ParseChildren(pmSimpleHtmlNode* node, int depth)
{
    if (!node)
        return false;
    // The top level has depth 0, so 1000 nested containers pass and the next one fails. Its tag is
    // already in the tree by then. The limit also bounds the recursion of WriteNode, GetText and
    // the destructor.
    if (depth > kMaxDepth)
    {
        m_tooDeep = true;
        return false;
    }
    while (m_position < m_length)
    {
        SkipWhitespace();
        // The order matters: "<!--" also begins with "<!", and the plain "<" test must come after
        // all the longer openers.
        if (IsComment())
            ParseComment();
        else if (IsDirective())
            node->AppendChild(ParseDirective());
        else if (IsXmlDeclaration())
            node->AppendChild(ParseXmlDeclaration());
        else if (IsCloseTag())
        {
            pmSimpleHtmlNode* close = ParseCloseTag();
            // The name is not compared with that of the open tag: whichever container closes, it
            // ends the current level.
            if (IsContainerTag(close))
            {
                // Nothing is open at the top level, so the parse stops here. The close tag has no
                // place in the tree yet and must be deleted by hand.
                if (!node->GetParent())
                {
                    delete close;
                    return false;
                }
                // Placed beside the open tag, not under it; returning true lets the caller go on
                // with the next sibling.
                node->GetParent()->AppendChild(close);
                return true;
            }
            node->AppendChild(close);
        }
        else if (GetChar(m_position) == '<')
        {
            pmSimpleHtmlNode* tag = ParseTag();
            node->AppendChild(tag);
            // A false result is passed up through all levels, so the whole parse stops at once.
            if (IsContainerTag(tag) && !ParseChildren(tag, depth + 1))
                return false;
        }
        else
        {
            wxString text;
            ReadText(text);
            static const wxString kTextName(wxT("TEXT"));
            auto* textNode = new pmSimpleHtmlNode(kTextName, pmSimpleHtmlNode::Text);
            textNode->SetText(text);
            (node->GetParent() ? node->GetParent() : node)->AppendChild(textNode);
        }
    }
    // The end of the text ends each open level with success, so containers left unclosed are
    // accepted.
    return true;
}

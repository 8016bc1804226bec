// A small, forgiving tokenizer for HTML and XML text: it never reports a
// syntax error, builds a tree of tags (a close tag is a node of its own)
// and writes such a tree back as indented text. The XML configuration
// store reads and writes its files through it.
#pragma once

#include "framework/export/htmlattribute.h"

#include <wx/object.h>
#include <wx/string.h>

class wxOutputStream;

class pmSimpleHtmlNode
{
public:
    enum Kind
    {
        Text = 0,
        TopLevel = 1,
        OpenTag = 2,
        CloseTag = 3,
        Directive = 4,
        XMLDeclaration = 5
    };

    pmSimpleHtmlNode(const wxString& name, int kind) : m_name(name), m_kind(kind) {}
    ~pmSimpleHtmlNode();
    pmSimpleHtmlNode(const pmSimpleHtmlNode&) = delete;
    pmSimpleHtmlNode& operator=(const pmSimpleHtmlNode&) = delete;

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    int GetKind() const { return m_kind; }
    void SetText(const wxString& text) { m_text = text; }
    // A node with children: the text of all of them, in order; else its
    // own text for a text node, empty for the others.
    wxString GetText() const;

    pmSimpleHtmlNode* GetParent() const { return m_parent; }
    pmSimpleHtmlNode* GetFirstChild() const { return m_firstChild; }
    pmSimpleHtmlNode* GetNext() const { return m_next; }
    int GetChildCount() const;
    pmSimpleHtmlNode* GetChild(int index) const;

    void AppendChild(pmSimpleHtmlNode* node);
    // Makes the node this one's next sibling, before its former one.
    void InsertAfter(pmSimpleHtmlNode* node);
    // Unlinks and deletes the child with its subtree; nothing when the
    // node is no child.
    void RemoveChild(pmSimpleHtmlNode* node);
    void DeleteChildren();

    void AddAttribute(const wxString& name, const wxString& value);
    void ClearAttributes();
    // The first attribute of the name, without regard to case.
    pmSimpleHtmlAttribute* FindAttribute(const wxString& name) const;
    bool GetAttributeValue(const wxString& name, wxString& value) const;
    bool HasAttribute(const wxString& name) const { return FindAttribute(name) != nullptr; }
    bool HasAttribute(const wxString& name, const wxString& value) const;
    int GetAttributeCount() const;
    pmSimpleHtmlAttribute* GetAttribute(int index) const;

    // Appends the text of the text nodes from this node along its next
    // siblings, up to a close tag of the name.
    void CollectText(wxString& text, const wxString& closeName) const;
    // The first node of the name (and with the attribute, when one is
    // named) among this node and its next siblings; with deep, then in
    // their children, depth first.
    pmSimpleHtmlNode* FindNode(const wxString& name, const wxString& attributeName, bool deep);

    // Writes this node and its subtree as UTF-8 text; the indentation
    // starts afresh with each call.
    void Write(wxOutputStream& stream) const;

private:
    struct WriteState;
    void WriteNode(wxOutputStream& stream, WriteState& state) const;

    wxString m_name;
    int m_kind;
    wxString m_text;
    pmSimpleHtmlAttribute* m_firstAttribute = nullptr;
    pmSimpleHtmlNode* m_firstChild = nullptr;
    // Kept so that appending (as the parser does for each node) takes no
    // walk along the children.
    pmSimpleHtmlNode* m_lastChild = nullptr;
    pmSimpleHtmlNode* m_next = nullptr;
    pmSimpleHtmlNode* m_parent = nullptr;
};

class pmSimpleHtmlParser : public wxObject
{
public:
    // Open tags nested deeper than this fail the parse: a tree of that
    // depth is no document anyone wrote, and each level costs stack.
    static const int kMaxDepth = 1000;
    // A file larger than this is not read: above the largest projects
    // (whose XML files reach some 70 MB), while the whole file is held in
    // memory several times over as it is parsed.
    static constexpr long long kMaxFileSize = 128LL << 20;

    pmSimpleHtmlParser() = default;
    ~pmSimpleHtmlParser() override { Clear(); }
    pmSimpleHtmlParser(const pmSimpleHtmlParser&) = delete;
    pmSimpleHtmlParser& operator=(const pmSimpleHtmlParser&) = delete;

    // Replaces the tree by that of the text. False when a container's
    // close tag ends the top level or the tags nest too deep; what was
    // read stays in the tree.
    bool ParseString(const wxString& text);
    // Reads the file (its encoding detected, else ISO-8859-1); false,
    // with the previous tree kept, when it cannot be read or is larger
    // than kMaxFileSize (said with the file and the limit).
    bool ParseFile(const wxString& path);
    void Write(wxOutputStream& stream);
    // False only when the file cannot be opened.
    bool WriteFile(const wxString& path);
    void Clear();

    pmSimpleHtmlNode* GetTopLevel() const { return m_topLevel; }
    // Whether the last parse stopped at the nesting limit.
    bool WasTooDeep() const { return m_tooDeep; }

    // Whether an open or close tag holds what follows it: every tag but
    // "P" here.
    virtual bool IsContainerTag(pmSimpleHtmlNode* node);

    static wxString EscapeEntities(const wxString& text);
    static void DecodeEntities(wxString& text);

protected:
    bool ParseChildren(pmSimpleHtmlNode* node, int depth);

    int GetChar(size_t index) const { return index < m_length ? int(m_text[index].GetValue()) : -1; }
    void SkipWhitespace();
    void SkipWhitespace(size_t& position) const;
    bool Matches(const wxString& text, bool update);
    bool IsComment() { return Matches(wxT("<!--"), false); }
    bool IsDirective() { return Matches(wxT("<!"), false); }
    bool IsXmlDeclaration() { return Matches(wxT("<?xml"), false); }
    bool IsCloseTag() { return Matches(wxT("</"), false); }
    bool IsString() const { return GetChar(m_position) == '"'; }
    bool IsWord() const;
    static bool IsIdentifierChar(int c);
    static bool IsNumberChar(int c);
    bool ReadQuotedString(wxString& out, bool update = true);
    bool ReadWord(wxString& out, bool update = true);
    bool ReadNumber(wxString& out, bool update = true);
    bool ReadLiteral(wxString& out, bool update = true);
    void ReadText(wxString& out);

    void ParseComment();
    pmSimpleHtmlNode* ParseDirective();
    pmSimpleHtmlNode* ParseXmlDeclaration();
    pmSimpleHtmlNode* ParseCloseTag();
    pmSimpleHtmlNode* ParseTag();
    void ReadAttributes(pmSimpleHtmlNode* node);

private:
    // The text from the current position up to the end, entities decoded;
    // moves there when update is true.
    void TakeRun(size_t end, wxString& out, bool update);
    // An element opened by openerLength characters: its name, its
    // attributes and the closing ">".
    pmSimpleHtmlNode* ParseElement(size_t openerLength, int kind);

    pmSimpleHtmlNode* m_topLevel = nullptr;
    size_t m_position = 0;
    size_t m_length = 0;
    wxString m_text;
    bool m_tooDeep = false;
};

// The parser of the configuration store: only "path" and "value" hold what
// follows them.
class pmXMLHelperParser : public pmSimpleHtmlParser
{
public:
    bool IsContainerTag(pmSimpleHtmlNode* node) override;
};

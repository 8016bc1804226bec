// The tree of tag nodes that the framework's small markup parser reads and
// its per-project XML configuration store walks and edits.
#pragma once

#include "framework/export/htmlattribute.h"

#include <wx/string.h>

// Kinds of node.
enum
{
    pmSIMPLE_HTML_TEXT = 0,
    pmSIMPLE_HTML_ROOT = 1,
    pmSIMPLE_HTML_ELEMENT = 2,
    pmSIMPLE_HTML_END = 3,
    pmSIMPLE_HTML_DECLARATION = 4,   // "<!..."
    pmSIMPLE_HTML_INSTRUCTION = 5    // "<?..."
};

// One node of the tree. A node owns its attributes and its children (and,
// through them, the whole subtree); siblings belong to the common parent.
class pmSimpleHtmlTag
{
public:
    pmSimpleHtmlTag(const wxString& name, int kind);
    ~pmSimpleHtmlTag();
    pmSimpleHtmlTag(const pmSimpleHtmlTag&) = delete;
    pmSimpleHtmlTag& operator=(const pmSimpleHtmlTag&) = delete;

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }

    // Attributes.
    pmSimpleHtmlAttribute* GetFirstAttribute() const { return m_attributes; }
    // Appends an attribute after the last one; the node takes it.
    void AddAttribute(pmSimpleHtmlAttribute* attribute);
    void AddAttribute(const wxString& name, const wxString& value);
    // The first attribute of that name (case counts), or null.
    pmSimpleHtmlAttribute* FindAttribute(const wxString& name) const;
    // Whether the first attribute of that name has exactly that value.
    bool HasAttributeValue(const wxString& name, const wxString& value) const;
    int GetAttributeCount() const;

    // Links.
    pmSimpleHtmlTag* GetFirstChild() const { return m_firstChild; }
    pmSimpleHtmlTag* GetNextSibling() const { return m_next; }
    pmSimpleHtmlTag* GetParent() const { return m_parent; }
    int GetChildCount() const;
    // Links the child after the last child; the node takes it. Null is ignored.
    void AppendChild(pmSimpleHtmlTag* child);
    // Links the node directly after this one, under the same parent, which
    // takes it. Null is ignored.
    void InsertSiblingAfter(pmSimpleHtmlTag* node);

private:
    wxString m_name;
    int m_kind;
    wxString m_text;
    pmSimpleHtmlAttribute* m_attributes = nullptr;
    pmSimpleHtmlTag* m_firstChild = nullptr;
    pmSimpleHtmlTag* m_next = nullptr;
    pmSimpleHtmlTag* m_parent = nullptr;
};

// Replaces the five predefined XML entities by their characters, one level
// only: the ampersand entity goes last, so "&amp;lt;" becomes "&lt;". Any
// other entity, and a lone "&", is left as it is.
void pmUnescapeXML(wxString& text);

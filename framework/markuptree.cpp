/*
 * Builds, searches and frees a tree of markup nodes held in singly linked lists. Each node heads
 * one list of attributes and one of children, and the children are chained through their own next
 * links. Appending walks to the end of a list, which keeps document order but costs time in
 * proportion to its length. Nodes must come from new, because the parent's destructor deletes
 * them.
 */
#include "framework/markuptree.h"

pmSimpleHtmlTag::pmSimpleHtmlTag(const wxString& name, int kind) : m_name(name), m_kind(kind)
{
}

pmSimpleHtmlTag::~pmSimpleHtmlTag()
{
    for (pmSimpleHtmlAttribute* attribute = m_attributes; attribute;)
    {
        // The next link is read before the delete, as it lies inside the object being freed.
        pmSimpleHtmlAttribute* next = attribute->m_next;
        delete attribute;
        attribute = next;
    }
    // Siblings are freed here, by their parent, one after the other: a long
    // list of children does not nest the destructors.
    for (pmSimpleHtmlTag* child = m_firstChild; child;)
    {
        pmSimpleHtmlTag* next = child->m_next;
        delete child;
        child = next;
    }
}

void pmSimpleHtmlTag::AddAttribute(pmSimpleHtmlAttribute* attribute)
{
    if (!attribute)
        return;
    // Pointing at the link rather than the node lets an empty list and a filled one be handled
    // alike.
    pmSimpleHtmlAttribute** link = &m_attributes;
    while (*link)
        link = &(*link)->m_next;
    *link = attribute;
}

void pmSimpleHtmlTag::AddAttribute(const wxString& name, const wxString& value)
{
    AddAttribute(new pmSimpleHtmlAttribute(name, value));
}

pmSimpleHtmlAttribute* pmSimpleHtmlTag::FindAttribute(const wxString& name) const
{
    for (pmSimpleHtmlAttribute* attribute = m_attributes; attribute; attribute = attribute->m_next)
        if (attribute->m_name == name)
            return attribute;
    return nullptr;
}

// A missing attribute gives false even when the value asked for is empty.
bool pmSimpleHtmlTag::HasAttributeValue(const wxString& name, const wxString& value) const
{
    const pmSimpleHtmlAttribute* attribute = FindAttribute(name);
    return attribute && attribute->m_value == value;
}

int pmSimpleHtmlTag::GetAttributeCount() const
{
    int count = 0;
    for (pmSimpleHtmlAttribute* attribute = m_attributes; attribute; attribute = attribute->m_next)
        ++count;
    return count;
}

int pmSimpleHtmlTag::GetChildCount() const
{
    int count = 0;
    for (pmSimpleHtmlTag* child = m_firstChild; child; child = child->m_next)
        ++count;
    return count;
}

void pmSimpleHtmlTag::AppendChild(pmSimpleHtmlTag* child)
{
    if (!child)
        return;
    pmSimpleHtmlTag** link = &m_firstChild;
    while (*link)
        link = &(*link)->m_next;
    *link = child;
    child->m_parent = this;
}

// The node's own next link is overwritten, so it must not be linked into another list. With A
// followed by C, inserting B after A gives A, B, C.
void pmSimpleHtmlTag::InsertSiblingAfter(pmSimpleHtmlTag* node)
{
    if (!node)
        return;
    node->m_next = m_next;
    node->m_parent = m_parent;
    m_next = node;
}

void pmUnescapeXML(wxString& text)
{
    if (text.find(wxT('&')) == wxString::npos)
        return;
    text.Replace(wxT("&gt;"), wxT(">"));
    text.Replace(wxT("&lt;"), wxT("<"));
    text.Replace(wxT("&quot;"), wxT("\""));
    text.Replace(wxT("&apos;"), wxT("'"));
    // Last, so that an escaped entity keeps one level of escaping.
    text.Replace(wxT("&amp;"), wxT("&"));
}

// A compact, read-only XML tree over a UTF-8 buffer, for files far larger
// than a general parser's node tree should hold in memory: each element and
// each run of text is one small record of positions in the buffer, which it
// decodes in place (references, line ends), so that nothing is copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class pmXmlIndex;

// One node of an index: an element, or a text (character data or a CDATA
// section) of one. Whitespace between elements is not kept; comments,
// processing instructions and the document type are skipped.
class pmXmlNode
{
public:
    pmXmlNode() = default;
    pmXmlNode(const pmXmlIndex* index, uint32_t position) : m_index(index), m_position(position) {}

    explicit operator bool() const { return m_position != 0; }
    bool IsElement() const;
    bool IsText() const { return m_position != 0 && !IsElement(); }

    pmXmlNode FirstChild() const;
    pmXmlNode NextSibling() const;
    // The first child element, or the next element sibling, of that name.
    pmXmlNode Child(const char* name) const;
    pmXmlNode NextSibling(const char* name) const;

    // An element's name; a text's decoded characters (UTF-8).
    const char* Data() const;
    size_t Length() const;
    bool NameIs(const char* name) const;
    // The decoded value of an element's "name" attribute (the first one).
    const char* NameAttribute() const;
    size_t NameAttributeLength() const;
    // An element's first text, when it comes before any other child: held
    // in the element's record (and not among its children), as most
    // elements hold one text and nothing else.
    bool HasLeadingText() const;
    const char* LeadingText() const;
    size_t LeadingTextLength() const;

private:
    const pmXmlIndex* m_index = nullptr;
    uint32_t m_position = 0;
};

class pmXmlIndex
{
public:
    // Parses the bytes (UTF-8, a byte order mark allowed), rewriting
    // references and line ends in place; the buffer must outlive the
    // index. False for what is not well-formed: the error says what and
    // where (a byte offset).
    bool Parse(char* data, size_t size);
    const std::string& GetError() const { return m_error; }
    size_t GetErrorOffset() const { return m_errorOffset; }

    // The first element of the document.
    pmXmlNode DocumentElement() const;

private:
    friend class pmXmlNode;
    enum Kind : uint8_t
    {
        kElement,
        kText
    };
    // Positions are offsets into the buffer; a file over 4 GB is refused.
    struct Record
    {
        uint32_t data = 0, length = 0;          // element name, or text
        uint32_t attribute = 0, attributeLength = 0;  // "name" attribute
        uint32_t text = 0, textLength = 0;      // leading text
        uint32_t firstChild = 0, next = 0;      // record numbers, 0 = none
        Kind kind = kElement;
        bool hasText = false;
    };

    bool Fail(const char* what, const char* at);
    uint32_t Add(const Record& record, uint32_t parent, uint32_t& lastChild);
    void AddText(char* begin, size_t length, uint32_t parent, uint32_t& lastChild);

    char* m_data = nullptr;
    std::vector<Record> m_records;
    std::string m_error;
    size_t m_errorOffset = 0;
};

inline bool pmXmlNode::IsElement() const
{
    return m_position != 0 && m_index->m_records[m_position].kind == pmXmlIndex::kElement;
}
inline pmXmlNode pmXmlNode::FirstChild() const
{
    return pmXmlNode(m_index, m_position ? m_index->m_records[m_position].firstChild : 0);
}
inline pmXmlNode pmXmlNode::NextSibling() const
{
    return pmXmlNode(m_index, m_position ? m_index->m_records[m_position].next : 0);
}
inline const char* pmXmlNode::Data() const
{
    return m_index->m_data + m_index->m_records[m_position].data;
}
inline size_t pmXmlNode::Length() const
{
    return m_position ? m_index->m_records[m_position].length : 0;
}
inline bool pmXmlNode::NameIs(const char* name) const
{
    const size_t length = strlen(name);
    return IsElement() && Length() == length && memcmp(Data(), name, length) == 0;
}
inline const char* pmXmlNode::NameAttribute() const
{
    return m_index->m_data + m_index->m_records[m_position].attribute;
}
inline size_t pmXmlNode::NameAttributeLength() const
{
    return m_position ? m_index->m_records[m_position].attributeLength : 0;
}
inline bool pmXmlNode::HasLeadingText() const
{
    return m_position != 0 && m_index->m_records[m_position].hasText;
}
inline const char* pmXmlNode::LeadingText() const
{
    return m_index->m_data + m_index->m_records[m_position].text;
}
inline size_t pmXmlNode::LeadingTextLength() const
{
    return m_position ? m_index->m_records[m_position].textLength : 0;
}

// A compact, read-only XML tree over a UTF-8 buffer, for files far larger
// than a general parser's node tree should hold in memory: each element and
// each run of text is one small record of positions in the buffer, which it
// decodes in place (references, line ends), so that nothing is copied.
// A file too large to hold at once is checked in pieces first, by the rules
// of XML 1.0 for well-formed documents, and then indexed one part at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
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

// A file read by offset, in the pieces its reader asks for; or bytes in
// memory read the same way (a file converted from another encoding).
class pmXmlFile
{
public:
    pmXmlFile() = default;
    ~pmXmlFile();
    pmXmlFile(const pmXmlFile&) = delete;
    pmXmlFile& operator=(const pmXmlFile&) = delete;

    bool Open(const char* path);
    // Reads these bytes instead of the file's.
    void SetBytes(std::string bytes);
    uint64_t Size() const { return m_size; }
    // Reads the bytes at the offset; false when the file no longer holds
    // them all.
    bool Read(uint64_t offset, size_t length, char* out) const;
    // The line and column (counted in characters, from 1) of a byte offset.
    void Place(uint64_t offset, uint64_t& line, uint64_t& column) const;

private:
    int m_fd = -1;
    uint64_t m_size = 0;
    std::string m_bytes;
};

// Told of the elements that a check of a file meets, in the order of their
// start tags. Names are not terminated; offsets count from the file's start.
class pmXmlCheckHandler
{
public:
    virtual ~pmXmlCheckHandler() = default;
    // A start tag at the given offset; depth 0 for a top-level element.
    // Its "name" attribute as it stands in the file (not decoded), when it
    // has one (else null).
    virtual void StartElement(const char* name, size_t length, const char* nameAttribute,
                              size_t nameAttributeLength, size_t depth, uint64_t offset) = 0;
    // The offset just past the element's end (its end tag, or "/>").
    virtual void EndElement(uint64_t offset) = 0;
};

class pmXmlIndex
{
public:
    // Parses the bytes (UTF-8, a byte order mark allowed), rewriting
    // references and line ends in place; the buffer must outlive the
    // index. False for what is not well-formed: the error says what and
    // where (a byte offset).
    bool Parse(char* data, size_t size);
    // Checks a whole file by the same rules as Parse, reading it in pieces
    // of about the given size and keeping no records: what it holds at a
    // time is a piece and the token that runs past it. The error's offset
    // counts from the file's start.
    bool Check(const pmXmlFile& file, size_t piece, pmXmlCheckHandler* handler);
    // Tells Parse that its bytes passed a Check: it then indexes them
    // without checking the characters of texts and attribute values again.
    void SetChecked(bool checked) { m_checked = checked; }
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

    // An open element: its record (when indexing) and its name, in the
    // buffer when indexing and among the copied names when checking.
    struct Open
    {
        uint32_t element;
        uint32_t lastChild;
        uint32_t name;
        uint32_t nameLength;
    };
    enum Step
    {
        kDone,
        kMore,    // a token runs past the bytes at hand
        kFailed
    };

    void Start(bool indexing, char* data, uint64_t base);
    Step Scan(char*& p, char* end, bool final);
    Step ScanText(char*& p, char* end, bool final, bool inElement);
    bool CheckDeclaration(const char* begin, const char* end);
    bool Finish(const char* end);
    bool Fail(const char* what, const char* at);
    uint32_t Add(const Record& record, uint32_t parent, uint32_t& lastChild);
    void AddText(char* begin, size_t length, uint32_t parent, uint32_t& lastChild);

    char* m_data = nullptr;
    uint64_t m_base = 0;          // the file offset of m_data
    bool m_indexing = true;
    bool m_sawElement = false;
    bool m_sawDocumentType = false;
    bool m_checked = false;
    uint64_t m_documentStart = 0;  // the offset after a byte order mark
    pmXmlCheckHandler* m_handler = nullptr;
    std::vector<Open> m_open;
    std::string m_names;
    std::vector<std::pair<const char*, size_t>> m_attributes;  // of the tag being read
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

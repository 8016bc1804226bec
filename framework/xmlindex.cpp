// The compact XML index: one pass over the buffer, no allocation per node
// beyond its record, text decoded where it lies.
#include "framework/xmlindex.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// What each byte can be, looked up in one table: the scanner asks for
// every byte of the file.
enum ByteClass : uint8_t
{
    kSpace = 1,
    kNameStart = 2,
    kNameChar = 4,
    // Bytes a text's decoding must look at: line ends, references, and in
    // attributes tabs and line feeds.
    kTextSpecial = 8,
    kAttributeSpecial = 16
};

struct ByteClasses
{
    uint8_t of[256] = {};
    constexpr ByteClasses()
    {
        for (int c = 0; c < 256; ++c)
        {
            uint8_t bits = 0;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                bits |= kSpace;
            // Names as XML allows them, without checking every Unicode
            // range: bytes above ASCII belong to names, as they do in the
            // toolkit's own parsers.
            const bool nameStart = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
            if (nameStart)
                bits |= kNameStart | kNameChar;
            if ((c >= '0' && c <= '9') || c == '-' || c == '.')
                bits |= kNameChar;
            if (c == '\r' || c == '&')
                bits |= kTextSpecial | kAttributeSpecial;
            if (c == '\n' || c == '\t')
                bits |= kAttributeSpecial;
            of[c] = bits;
        }
    }
};

constexpr ByteClasses kByteClasses;

inline bool IsSpace(unsigned char c)
{
    return (kByteClasses.of[c] & kSpace) != 0;
}

inline bool IsNameStart(unsigned char c)
{
    return (kByteClasses.of[c] & kNameStart) != 0;
}

inline bool IsNameChar(unsigned char c)
{
    return (kByteClasses.of[c] & kNameChar) != 0;
}

inline bool StartsWith(const char* p, const char* end, const char* text)
{
    const size_t length = strlen(text);
    return size_t(end - p) >= length && memcmp(p, text, length) == 0;
}

// Finds text at or after p; null when it is not there.
const char* Find(const char* p, const char* end, const char* text)
{
    const size_t length = strlen(text);
    while (size_t(end - p) >= length)
    {
        const char* hit = static_cast<const char*>(memchr(p, text[0], size_t(end - p) - length + 1));
        if (!hit)
            return nullptr;
        if (memcmp(hit, text, length) == 0)
            return hit;
        p = hit + 1;
    }
    return nullptr;
}

// Writes a character as UTF-8; a number beyond Unicode becomes bytes that
// no UTF-8 reader accepts, so that the text's decoder reports it.
char* PutUTF8(char* out, uint32_t c)
{
    if (c < 0x80)
        *out++ = char(c);
    else if (c < 0x800)
    {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    else if (c <= 0x10FFFF)
    {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    else
    {
        *out++ = char(0xF8);
        *out++ = char(0x88);
        *out++ = char(0x80);
    }
    return out;
}

// Decodes the reference at p (at its '&') into out; false for what is no
// reference, which then stands as it was written. Every reference is at
// least as long as what it stands for, so decoding in place never overruns.
bool DecodeReference(const char*& p, const char* end, char*& out)
{
    static const struct
    {
        const char* name;
        char c;
    } kNamed[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    if (p + 1 < end && p[1] == '#')
    {
        const char* q = p + 2;
        const bool hex = q < end && *q == 'x';
        if (hex)
            ++q;
        uint32_t code = 0;
        const char* digits = q;
        for (; q < end && *q != ';'; ++q)
        {
            unsigned digit;
            if (*q >= '0' && *q <= '9')
                digit = unsigned(*q - '0');
            else if (hex && *q >= 'a' && *q <= 'f')
                digit = unsigned(*q - 'a' + 10);
            else if (hex && *q >= 'A' && *q <= 'F')
                digit = unsigned(*q - 'A' + 10);
            else
                return false;
            code = code > 0x10FFFF ? code : code * (hex ? 16 : 10) + digit;
        }
        if (q == end || q == digits)
            return false;
        out = PutUTF8(out, code);
        p = q + 1;
        return true;
    }
    for (const auto& named : kNamed)
        if (StartsWith(p, end, named.name))
        {
            *out++ = named.c;
            p += strlen(named.name);
            return true;
        }
    return false;
}

// Decodes a text in place: references, and line ends as XML reads them
// (CR LF and a lone CR become LF; in an attribute every line end and tab
// becomes a blank). Returns the decoded length. The bytes are written only
// from the first that changes, so a text with nothing to decode leaves its
// memory untouched.
size_t DecodeInPlace(char* begin, char* end, bool attribute, bool references)
{
    char* p = begin;
    const uint8_t special = attribute ? kAttributeSpecial : kTextSpecial;
    while (p < end && !(kByteClasses.of[(unsigned char)*p] & special))
        ++p;
    // A '&' stops the search but is plain text when references are not read.
    if (!references)
        while (p < end && (*p == '&' || !(kByteClasses.of[(unsigned char)*p] & special)))
            ++p;
    char* out = p;
    while (p < end)
    {
        const char c = *p;
        if (c == '\r')
        {
            *out++ = attribute ? ' ' : '\n';
            p += (p + 1 < end && p[1] == '\n') ? 2 : 1;
        }
        else if (attribute && (c == '\n' || c == '\t'))
        {
            *out++ = ' ';
            ++p;
        }
        else if (c == '&' && references)
        {
            const char* q = p;
            if (DecodeReference(q, end, out))
                p = const_cast<char*>(q);
            else
                *out++ = *p++;
        }
        else
            *out++ = *p++;
    }
    return size_t(out - begin);
}
}  // namespace

bool pmXmlIndex::Fail(const char* what, const char* at)
{
    m_error = what;
    m_errorOffset = size_t(m_base + uint64_t(at - m_data));
    return false;
}

uint32_t pmXmlIndex::Add(const Record& record, uint32_t parent, uint32_t& lastChild)
{
    const uint32_t position = uint32_t(m_records.size());
    m_records.push_back(record);
    if (lastChild)
        m_records[lastChild].next = position;
    else
        m_records[parent].firstChild = position;
    lastChild = position;
    return position;
}

void pmXmlIndex::AddText(char* begin, size_t length, uint32_t parent, uint32_t& lastChild)
{
    Record& owner = m_records[parent];
    if (!lastChild && !owner.hasText)
    {
        owner.hasText = true;
        owner.text = uint32_t(begin - m_data);
        owner.textLength = uint32_t(length);
        return;
    }
    Record record;
    record.kind = kText;
    record.data = uint32_t(begin - m_data);
    record.length = uint32_t(length);
    Add(record, parent, lastChild);
}

void pmXmlIndex::Start(bool indexing, char* data, uint64_t base)
{
    m_indexing = indexing;
    m_data = data;
    m_base = base;
    m_records.clear();
    m_open.assign(1, Open{0, 0, 0, 0});
    m_names.clear();
    m_sawElement = false;
    m_error.clear();
    m_errorOffset = 0;
}

// Scans the tokens from p on. When more bytes are to come (not final), a
// token that runs past the end is left for the next call, p at its start:
// nothing of it has been taken then. Character data alone is taken in
// parts, when checking, as nothing of it is kept.
pmXmlIndex::Step pmXmlIndex::Scan(char*& p, char* const end, const bool final)
{
    // A token cut short by the end of the bytes at hand: an error only
    // when nothing follows.
    auto cut = [&](const char* what, const char* at) {
        if (!final)
            return kMore;
        Fail(what, at);
        return kFailed;
    };
    auto fail = [&](const char* what, const char* at) {
        Fail(what, at);
        return kFailed;
    };
    while (p < end)
    {
        Open& current = m_open.back();
        const bool inElement = m_open.size() > 1;
        if (*p != '<')
        {
            // Character data: kept inside elements unless it is all blank.
            char* text = p;
            char* stop = static_cast<char*>(memchr(p, '<', size_t(end - p)));
            if (!stop)
                stop = end;
            if (memchr(text, 0, size_t(stop - text)))
                return fail("Unexpected NUL byte", static_cast<char*>(memchr(text, 0, size_t(stop - text))));
            p = stop;
            if (!inElement || !m_indexing)
                continue;
            char* q = text;
            while (q < stop && IsSpace((unsigned char)*q))
                ++q;
            if (q == stop)
                continue;
            AddText(text, DecodeInPlace(text, stop, false, true), current.element, current.lastChild);
            continue;
        }
        // Every markup opening that needs telling apart is this long at most.
        if (!final && end - p < 9)
            return kMore;
        // Markup other than tags starts "<!" or "<?": most tags skip the
        // tests for it.
        const char second = end - p > 1 ? p[1] : '\0';
        if (second == '!' || second == '?')
        {
            if (StartsWith(p, end, "<!--"))
            {
                const char* close = Find(p + 4, end, "-->");
                if (!close)
                    return cut("Error parsing comment", p);
                p = const_cast<char*>(close) + 3;
                continue;
            }
            if (StartsWith(p, end, "<![CDATA["))
            {
                char* text = p + 9;
                char* close = const_cast<char*>(Find(text, end, "]]>"));
                if (!close)
                    return cut("Error parsing CDATA section", p);
                p = close + 3;
                if (!inElement || !m_indexing)
                    continue;
                AddText(text, DecodeInPlace(text, close, false, false), current.element, current.lastChild);
                continue;
            }
            if (StartsWith(p, end, "<!DOCTYPE"))
            {
                if (inElement || m_sawElement)
                    return fail("Error parsing document type declaration", p);
                // Skips the declaration, its internal subset and quoted texts.
                const char* q = p + 9;
                int depth = 0;
                for (; q < end; ++q)
                {
                    if (*q == '"' || *q == '\'')
                    {
                        const char* close = static_cast<const char*>(memchr(q + 1, *q, size_t(end - q - 1)));
                        if (!close)
                        {
                            q = end;
                            break;
                        }
                        q = close;
                    }
                    else if (*q == '[')
                        ++depth;
                    else if (*q == ']')
                        --depth;
                    else if (*q == '>' && depth <= 0)
                        break;
                }
                if (q >= end)
                    return cut("Error parsing document type declaration", p);
                p = const_cast<char*>(q) + 1;
                continue;
            }
            if (StartsWith(p, end, "<?"))
            {
                const char* close = Find(p + 2, end, "?>");
                if (!close)
                    return cut("Error parsing document declaration/processing instruction", p);
                p = const_cast<char*>(close) + 2;
                continue;
            }
        }
        if (second == '/')
        {
            char* name = p + 2;
            char* q = name;
            while (q < end && IsNameChar((unsigned char)*q))
                ++q;
            if (q == end && !final)
                return kMore;
            const char* const names = m_indexing ? m_data : m_names.data();
            if (!inElement || size_t(q - name) != current.nameLength ||
                memcmp(name, names + current.name, current.nameLength) != 0)
                return fail("Start-end tags mismatch", p);
            while (q < end && IsSpace((unsigned char)*q))
                ++q;
            if (q == end)
                return cut("Error parsing end element tag", q);
            if (*q != '>')
                return fail("Error parsing end element tag", q);
            p = q + 1;
            if (!m_indexing)
            {
                m_names.resize(current.name);
                if (m_handler)
                    m_handler->EndElement(m_base + uint64_t(p - m_data));
            }
            m_open.pop_back();
            continue;
        }
        if (p + 1 >= end || !IsNameStart((unsigned char)p[1]))
            return fail("Unrecognized tag", p);

        // A start tag: its name, then attributes up to ">" or "/>".
        Record record;
        char* name = p + 1;
        char* q = name;
        while (q < end && IsNameChar((unsigned char)*q))
            ++q;
        if (q == end && !final)
            return kMore;
        record.data = uint32_t(name - m_data);
        record.length = uint32_t(q - name);
        bool haveName = false;
        bool empty = false;
        for (;;)
        {
            const char* before = q;
            while (q < end && IsSpace((unsigned char)*q))
                ++q;
            if (q == end)
                return cut("Error parsing start element tag", p);
            if (*q == '>')
            {
                ++q;
                break;
            }
            if (*q == '/')
            {
                if (q + 1 == end)
                    return cut("Error parsing start element tag", q);
                if (q[1] != '>')
                    return fail("Error parsing start element tag", q);
                q += 2;
                empty = true;
                break;
            }
            if (q == before || !IsNameStart((unsigned char)*q))
                return fail("Error parsing attributes", q);
            char* attributeName = q;
            while (q < end && IsNameChar((unsigned char)*q))
                ++q;
            const size_t attributeNameLength = size_t(q - attributeName);
            while (q < end && IsSpace((unsigned char)*q))
                ++q;
            if (q == end)
                return cut("Error parsing attributes", q);
            if (*q != '=')
                return fail("Error parsing attributes", q);
            ++q;
            while (q < end && IsSpace((unsigned char)*q))
                ++q;
            if (q == end)
                return cut("Error parsing attributes", q);
            if (*q != '"' && *q != '\'')
                return fail("Error parsing attributes", q);
            char* value = q + 1;
            char* close = static_cast<char*>(memchr(value, *q, size_t(end - value)));
            if (!close)
                return cut("Error parsing attributes", q);
            if (memchr(value, 0, size_t(close - value)))
                return fail("Unexpected NUL byte", static_cast<char*>(memchr(value, 0, size_t(close - value))));
            if (m_indexing && !haveName && attributeNameLength == 4 && memcmp(attributeName, "name", 4) == 0)
            {
                haveName = true;
                record.attribute = uint32_t(value - m_data);
                record.attributeLength = uint32_t(DecodeInPlace(value, close, true, true));
            }
            q = close + 1;
        }
        m_sawElement = true;
        if (m_indexing)
        {
            const uint32_t position = Add(record, current.element, current.lastChild);
            if (!empty)
                m_open.push_back({position, 0, record.data, record.length});
        }
        else
        {
            if (m_handler)
            {
                m_handler->StartElement(name, record.length, m_open.size() - 1, m_base + uint64_t(p - m_data));
                if (empty)
                    m_handler->EndElement(m_base + uint64_t(q - m_data));
            }
            if (!empty)
            {
                m_open.push_back({0, 0, uint32_t(m_names.size()), record.length});
                m_names.append(name, record.length);
            }
        }
        p = q;
    }
    return kDone;
}

bool pmXmlIndex::Finish(const char* end)
{
    if (m_open.size() > 1)
        return Fail("Start-end tags mismatch", end);
    if (!m_sawElement)
        return Fail("No document element found", end);
    return true;
}

bool pmXmlIndex::Parse(char* data, size_t size)
{
    Start(true, data, 0);
    m_handler = nullptr;
    if (size >= std::numeric_limits<uint32_t>::max())
        return Fail("File too large", data);
    // A record stands for at least 16 bytes of a project file: reserving
    // that many spares the vector's regrowth, and the pages reserved
    // beyond what is used are never touched.
    m_records.reserve(size / 16 + 16);
    m_records.emplace_back();  // the document

    char* p = data;
    char* const end = data + size;
    if (StartsWith(p, end, "\xEF\xBB\xBF"))
        p += 3;
    if (Scan(p, end, true) == kFailed)
        return false;
    return Finish(end);
}

bool pmXmlIndex::Check(const pmXmlFile& file, size_t piece, pmXmlCheckHandler* handler)
{
    Start(false, nullptr, 0);
    m_handler = handler;
    const uint64_t size = file.Size();
    if (size >= std::numeric_limits<uint32_t>::max())
    {
        m_error = "File too large";
        return false;
    }
    piece = piece ? piece : 1;
    // The bytes at hand: [0, fill) of the buffer, from the file offset
    // base; scanning goes on at start. A token longer than a piece is read
    // on in steps that double what is held, so that it is scanned again
    // only a few times.
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0, fill = 0, start = 0;
    uint64_t base = 0;
    bool first = true;
    for (;;)
    {
        const size_t keep = fill - start;
        if (keep && start)
            memmove(buffer.get(), buffer.get() + start, keep);
        base += start;
        fill = keep;
        start = 0;
        const size_t want = size_t(std::min<uint64_t>(std::max(piece, keep), size - (base + fill)));
        if (fill + want > capacity)
        {
            capacity = std::max(fill + want, capacity * 2);
            std::unique_ptr<char[]> larger(new char[capacity]);
            if (fill)
                memcpy(larger.get(), buffer.get(), fill);
            buffer = std::move(larger);
        }
        if (want && !file.Read(base + fill, want, buffer.get() + fill))
        {
            m_error = "The file could not be read";
            m_errorOffset = size_t(base + fill);
            return false;
        }
        fill += want;
        const bool final = base + fill == size;
        m_data = buffer.get();
        m_base = base;
        char* p = m_data;
        char* const end = m_data + fill;
        if (first)
        {
            // The byte order mark, once the first bytes are all at hand.
            if (!final && fill < 3)
                continue;
            if (StartsWith(p, end, "\xEF\xBB\xBF"))
                p += 3;
            first = false;
        }
        if (Scan(p, end, final) == kFailed)
            return false;
        start = size_t(p - m_data);
        if (final)
            return Finish(end);
    }
}

pmXmlFile::~pmXmlFile()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool pmXmlFile::Open(const char* path)
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = open(path, O_RDONLY | O_CLOEXEC);
    struct stat status;
    if (m_fd < 0 || fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
        return false;
    }
    m_size = uint64_t(status.st_size);
    return true;
}

std::string pmXmlFile::Identity() const
{
    struct stat status;
    if (m_fd < 0 || fstat(m_fd, &status) != 0)
        return std::string();
    return std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino) + ':' +
           std::to_string(status.st_size) + ':' + std::to_string(status.st_mtim.tv_sec) + '.' +
           std::to_string(status.st_mtim.tv_nsec) + ':' + std::to_string(status.st_ctim.tv_sec) + '.' +
           std::to_string(status.st_ctim.tv_nsec);
}

bool pmXmlFile::Read(uint64_t offset, size_t length, char* out) const
{
    while (length > 0)
    {
        const ssize_t n = pread(m_fd, out, length, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        out += n;
        offset += uint64_t(n);
        length -= size_t(n);
    }
    return true;
}

pmXmlNode pmXmlIndex::DocumentElement() const
{
    for (pmXmlNode node(this, m_records.empty() ? 0 : m_records[0].firstChild); node; node = node.NextSibling())
        if (node.IsElement())
            return node;
    return pmXmlNode();
}

pmXmlNode pmXmlNode::Child(const char* name) const
{
    pmXmlNode node = FirstChild();
    while (node && !node.NameIs(name))
        node = node.NextSibling();
    return node;
}

pmXmlNode pmXmlNode::NextSibling(const char* name) const
{
    pmXmlNode node = NextSibling();
    while (node && !node.NameIs(name))
        node = node.NextSibling();
    return node;
}

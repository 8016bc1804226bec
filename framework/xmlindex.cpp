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
    kAttributeSpecial = 16,
    // Bytes the check of a text or an attribute value must look at: what
    // may start a reference, markup, "]]>", a character XML does not
    // allow (a control, or U+FFFE and U+FFFF, which start with 0xEF).
    kCheckText = 32,
    kCheckAttribute = 64,
    // A control character that XML does not allow anywhere.
    kControl = 128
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
            const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
            if (control)
                bits |= kControl;
            if (control || c == '&' || c == '<' || c == 0xEF)
                bits |= kCheckText | kCheckAttribute;
            if (c == ']')
                bits |= kCheckText;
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

// Whether any of the eight bytes at p may be one a text's check must look
// at (a control or a line end, '&', ']' or 0xEF): whole words are tested
// at once, the test telling only whether some byte may be.
inline bool MayNeedLook(const char* p)
{
    uint64_t word;
    memcpy(&word, p, sizeof(word));
    const uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    auto hasZero = [&](uint64_t v) { return (v - ones) & ~v & highs; };
    const uint64_t below20 = (word - ones * 0x20) & ~word & highs;
    return (below20 | hasZero(word ^ (ones * '&')) | hasZero(word ^ (ones * ']')) |
            hasZero(word ^ (ones * 0xEF))) != 0;
}

// Whether the bytes at p are U+FFFE or U+FFFF, which XML does not allow.
inline bool IsNonCharacter(const char* p, const char* end)
{
    return end - p >= 3 && (unsigned char)p[0] == 0xEF && (unsigned char)p[1] == 0xBF &&
           ((unsigned char)p[2] == 0xBE || (unsigned char)p[2] == 0xBF);
}

// The first character of the bytes that XML does not allow (a control
// character, U+FFFE or U+FFFF), or null.
const char* FindBadCharacter(const char* p, const char* end)
{
    for (; p < end; ++p)
    {
        const unsigned char c = (unsigned char)*p;
        if ((kByteClasses.of[c] & kControl) || (c == 0xEF && IsNonCharacter(p, end)))
            return p;
    }
    return nullptr;
}

// Whether a character reference's number is one XML allows.
inline bool IsXMLCharacter(uint32_t c)
{
    if (c < 0x20)
        return c == '\t' || c == '\n' || c == '\r';
    return (c < 0xD800 || (c > 0xDFFF && c < 0xFFFE) || (c >= 0x10000 && c <= 0x10FFFF));
}

const struct
{
    const char* name;
    char c;
} kNamedReferences[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};

// Reads the reference at p (at its '&'): its length and the character it
// stands for. 0 for what is no reference XML allows; -1 when the bytes end
// before it does; the error then says why.
long ReadReference(const char* p, const char* end, uint32_t& code, const char*& error)
{
    const char* q = p + 1;
    if (q < end && *q == '#')
    {
        ++q;
        const bool hex = q < end && *q == 'x';
        if (hex)
            ++q;
        code = 0;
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
            {
                error = "Error parsing character reference";
                return 0;
            }
            code = code > 0x10FFFF ? code : code * (hex ? 16 : 10) + digit;
        }
        if (q == end)
            return -1;
        if (q == digits)
        {
            error = "Error parsing character reference";
            return 0;
        }
        if (!IsXMLCharacter(code))
        {
            error = "Character reference to a character XML does not allow";
            return 0;
        }
        return long(q + 1 - p);
    }
    if (q == end)
        return -1;
    if (!IsNameStart((unsigned char)*q))
    {
        error = "'&' that starts no reference";
        return 0;
    }
    while (q < end && IsNameChar((unsigned char)*q))
        ++q;
    if (q == end)
        return -1;
    if (*q != ';')
    {
        error = "'&' that starts no reference";
        return 0;
    }
    for (const auto& named : kNamedReferences)
        if (StartsWith(p, end, named.name))
        {
            code = (unsigned char)named.c;
            return long(strlen(named.name));
        }
    error = "Reference to an entity that is not declared";
    return 0;
}

// Writes a character as UTF-8.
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
    else
    {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

// Decodes a text in place: references, and line ends as XML reads them
// (CR LF and a lone CR become LF; in an attribute every line end and tab
// becomes a blank). Returns the decoded length. The bytes are written only
// from the first that changes, so a text with nothing to decode leaves its
// memory untouched. The text was checked: every '&' starts a reference.
// Every reference is at least as long as what it stands for, so decoding
// in place never overruns.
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
            uint32_t code = 0;
            const char* error = nullptr;
            const long length = ReadReference(p, end, code, error);
            if (length > 0)
            {
                out = PutUTF8(out, code);
                p += length;
            }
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
    m_sawDocumentType = false;
    m_documentStart = 0;
    m_error.clear();
    m_errorOffset = 0;
}

// The XML declaration's pseudo-attributes, between "<?xml" and "?>": a
// version, then perhaps an encoding and a standalone declaration, each
// after a blank.
bool pmXmlIndex::CheckDeclaration(const char* begin, const char* end)
{
    const char* p = begin;
    const char* const names[] = {"version", "encoding", "standalone"};
    size_t next = 0;
    for (;;)
    {
        const char* blank = p;
        while (p < end && IsSpace((unsigned char)*p))
            ++p;
        if (p == end)
            break;
        if (p == blank)
            return Fail("Error parsing the XML declaration", p);
        size_t which = next;
        while (which < 3 && !StartsWith(p, end, names[which]))
            ++which;
        if (which == 3 || (next == 0 && which != 0))
            return Fail("Error parsing the XML declaration", p);
        next = which + 1;
        p += strlen(names[which]);
        while (p < end && IsSpace((unsigned char)*p))
            ++p;
        if (p == end || *p != '=')
            return Fail("Error parsing the XML declaration", p);
        ++p;
        while (p < end && IsSpace((unsigned char)*p))
            ++p;
        if (p == end || (*p != '"' && *p != '\''))
            return Fail("Error parsing the XML declaration", p);
        const char* value = p + 1;
        const char* close = static_cast<const char*>(memchr(value, *p, size_t(end - value)));
        if (!close)
            return Fail("Error parsing the XML declaration", p);
        const std::string text(value, close);
        bool good = !text.empty();
        if (which == 0)
            good = text.size() > 2 && text.compare(0, 2, "1.") == 0 &&
                   text.find_first_not_of("0123456789", 2) == std::string::npos;
        else if (which == 1)
            good = good && isalpha((unsigned char)text[0]) && text.find_first_of("<&\"' ") == std::string::npos;
        else
            good = text == "yes" || text == "no";
        if (!good)
            return Fail("Error parsing the XML declaration", value);
        p = close + 1;
    }
    if (next == 0)
        return Fail("Error parsing the XML declaration", begin);
    return true;
}

// Character data from p on, up to the next markup: checked by the rules of
// XML and, when indexing, kept inside elements unless it is all blank.
// When more bytes are to come (not final), what could be cut (a reference,
// "]]>", a character) is left for the next call.
pmXmlIndex::Step pmXmlIndex::ScanText(char*& p, char* const end, const bool final, const bool inElement)
{
    char* const text = p;
    char* stop = static_cast<char*>(memchr(p, '<', size_t(end - p)));
    if (!stop)
        stop = end;
    if (const char* nul = static_cast<const char*>(memchr(text, 0, size_t(stop - text))))
    {
        Fail("Unexpected NUL byte", nul);
        return kFailed;
    }
    // A file that ends inside an element ends there, whatever its last text.
    if (stop == end && final && inElement)
    {
        p = stop;
        return kDone;
    }
    char* checkEnd = stop;
    if (stop == end && !final)
    {
        // Leaves the last bytes, which may begin a "]]>" or a character,
        // and a reference that may be cut.
        checkEnd = end - std::min<ptrdiff_t>(end - text, 2);
        while (checkEnd > text && (((unsigned char)*checkEnd & 0xC0) == 0x80 || checkEnd[-1] == ']'))
            --checkEnd;
        if (const char* amp = static_cast<const char*>(memrchr(text, '&', size_t(end - text))))
            if (!memchr(amp, ';', size_t(end - amp)) && amp < checkEnd)
                checkEnd = const_cast<char*>(amp);
        if (checkEnd == text)
            return kMore;
    }
    // Most text between tags is a line end and its indent.
    const char* first = text;
    while (first < checkEnd && IsSpace((unsigned char)*first))
        ++first;
    const char* firstText = first < checkEnd ? first : nullptr;  // the first byte that is not blank
    for (const char* q = m_checked ? checkEnd : first; q < checkEnd; ++q)
    {
        // Eight bytes at a time while none needs a look.
        while (checkEnd - q >= 8 && !MayNeedLook(q))
            q += 8;
        if (q == checkEnd)
            break;
        const unsigned char c = (unsigned char)*q;
        const uint8_t bits = kByteClasses.of[c];
        if (!(bits & kCheckText))
            continue;
        if (c == '&')
        {
            uint32_t code = 0;
            const char* error = "Error parsing reference";
            const long length = ReadReference(q, stop, code, error);
            if (length <= 0)
            {
                Fail(error, q);
                return kFailed;
            }
            q += length - 1;
        }
        else if (c == ']')
        {
            if (StartsWith(q, stop, "]]>"))
            {
                Fail("']]>' in character data", q);
                return kFailed;
            }
        }
        else if (c == 0xEF)
        {
            if (IsNonCharacter(q, stop))
            {
                Fail("Character XML does not allow", q);
                return kFailed;
            }
        }
        else
        {
            Fail("Character XML does not allow", q);
            return kFailed;
        }
    }
    p = checkEnd;
    if (!inElement)
    {
        if (firstText)
        {
            Fail("Text outside the document element", firstText);
            return kFailed;
        }
        return kDone;
    }
    if (!m_indexing || !firstText)
        return kDone;
    AddText(text, DecodeInPlace(text, checkEnd, false, true), m_open.back().element, m_open.back().lastChild);
    return kDone;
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
            const Step step = ScanText(p, end, final, inElement);
            if (step != kDone)
                return step;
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
                if (const char* dashes = Find(p + 4, close, "--"))
                    return fail("'--' in a comment", dashes);
                if (close > p + 4 && close[-1] == '-')
                    return fail("'--' in a comment", close - 1);
                if (const char* bad = FindBadCharacter(p + 4, close))
                    return fail("Character XML does not allow", bad);
                p = const_cast<char*>(close) + 3;
                continue;
            }
            if (StartsWith(p, end, "<![CDATA["))
            {
                char* text = p + 9;
                char* close = const_cast<char*>(Find(text, end, "]]>"));
                if (!close)
                    return cut("Error parsing CDATA section", p);
                if (!inElement)
                    return fail("CDATA section outside the document element", p);
                if (const char* nul = static_cast<const char*>(memchr(text, 0, size_t(close - text))))
                    return fail("Unexpected NUL byte", nul);
                if (const char* bad = FindBadCharacter(text, close))
                    return fail("Character XML does not allow", bad);
                p = close + 3;
                if (!m_indexing)
                    continue;
                AddText(text, DecodeInPlace(text, close, false, false), current.element, current.lastChild);
                continue;
            }
            if (StartsWith(p, end, "<!DOCTYPE"))
            {
                if (inElement || m_sawElement || m_sawDocumentType)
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
                if (!IsSpace((unsigned char)p[9]))
                    return fail("Error parsing document type declaration", p);
                m_sawDocumentType = true;
                p = const_cast<char*>(q) + 1;
                continue;
            }
            if (StartsWith(p, end, "<?"))
            {
                const char* close = Find(p + 2, end, "?>");
                if (!close)
                    return cut("Error parsing document declaration/processing instruction", p);
                // A target name, then the end or a blank.
                const char* target = p + 2;
                const char* q = target;
                if (q < close && IsNameStart((unsigned char)*q))
                    while (q < close && IsNameChar((unsigned char)*q))
                        ++q;
                if (q == target || (q < close && !IsSpace((unsigned char)*q)))
                    return fail("Error parsing processing instruction", target);
                if (q - target == 3 && tolower(target[0]) == 'x' && tolower(target[1]) == 'm' &&
                    tolower(target[2]) == 'l')
                {
                    if (memcmp(target, "xml", 3) != 0 || m_base + uint64_t(p - m_data) != m_documentStart)
                        return fail("XML declaration not at the start of the file", p);
                    if (!CheckDeclaration(q, close))
                        return kFailed;
                }
                else if (const char* bad = FindBadCharacter(q, close))
                    return fail("Character XML does not allow", bad);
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
        char* nameValue = nullptr;
        size_t nameValueLength = 0;
        bool empty = false;
        m_attributes.clear();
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
            for (const char* v = m_checked ? close : value; v < close; ++v)
            {
                const unsigned char c = (unsigned char)*v;
                if (!(kByteClasses.of[c] & kCheckAttribute))
                    continue;
                if (c == '<')
                    return fail("'<' in an attribute value", v);
                if (c == '&')
                {
                    uint32_t code = 0;
                    const char* error = "Error parsing reference";
                    const long length = ReadReference(v, close, code, error);
                    if (length <= 0)
                        return fail(length < 0 ? "'&' that starts no reference" : error, v);
                    v += length - 1;
                }
                else if (c != 0xEF || IsNonCharacter(v, close))
                    return fail("Character XML does not allow", v);
            }
            // Tags hold a few attributes: each is compared with the others.
            if (!m_checked)
                for (const auto& other : m_attributes)
                    if (other.second == attributeNameLength &&
                        memcmp(other.first, attributeName, attributeNameLength) == 0)
                        return fail("Attribute given twice", attributeName);
            if (!m_checked)
                m_attributes.emplace_back(attributeName, attributeNameLength);
            if (!haveName && attributeNameLength == 4 && memcmp(attributeName, "name", 4) == 0)
            {
                haveName = true;
                nameValue = value;
                nameValueLength = size_t(close - value);
            }
            q = close + 1;
        }
        // Decoded once the tag is whole; a check keeps the bytes as they
        // are, as it may scan a tag cut short again.
        if (haveName && m_indexing)
        {
            record.attribute = uint32_t(nameValue - m_data);
            record.attributeLength = uint32_t(DecodeInPlace(nameValue, nameValue + nameValueLength, true, true));
        }

        if (!inElement && m_sawElement)
            return fail("Extra content at the end of the document", p);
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
                m_handler->StartElement(name, record.length, nameValue, nameValueLength, m_open.size() - 1,
                                        m_base + uint64_t(p - m_data));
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
    m_documentStart = uint64_t(p - data);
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
            m_documentStart = uint64_t(p - m_data);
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
    m_bytes.clear();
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

void pmXmlFile::SetBytes(std::string bytes)
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    m_bytes = std::move(bytes);
    m_size = m_bytes.size();
}

bool pmXmlFile::Read(uint64_t offset, size_t length, char* out) const
{
    if (m_fd < 0)
    {
        if (offset > m_bytes.size() || length > m_bytes.size() - offset)
            return false;
        memcpy(out, m_bytes.data() + offset, length);
        return true;
    }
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

void pmXmlFile::Place(uint64_t offset, uint64_t& line, uint64_t& column) const
{
    line = 1;
    column = 1;
    offset = std::min(offset, m_size);
    char buffer[1 << 16];
    // A byte order mark is no character of the first line.
    uint64_t at = 0;
    if (offset >= 3 && Read(0, 3, buffer) && memcmp(buffer, "\xEF\xBB\xBF", 3) == 0)
        at = 3;
    while (at < offset)
    {
        const size_t length = size_t(std::min<uint64_t>(sizeof(buffer), offset - at));
        if (!Read(at, length, buffer))
            return;
        for (size_t i = 0; i < length; ++i)
        {
            const unsigned char c = (unsigned char)buffer[i];
            if (c == '\n')
            {
                ++line;
                column = 1;
            }
            else if ((c & 0xC0) != 0x80)
                ++column;
        }
        at += length;
    }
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

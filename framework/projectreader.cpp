// Reading the XML project file in one sequential pass on the calling
// thread: a file of another encoding is made UTF-8 first; the whole file is
// then checked by the rules of XML, piece by piece, noting where its
// documents lie, and only a well-formed file is built, one document tree
// (or one document's own values) at a time, so that neither the file nor
// an index of all of it is held at once.
#include "framework/projectreader.h"

#include "framework/document.h"
#include "framework/doctemplate.h"
#include "framework/project.h"
#include "framework/projectfile.h"
#include "framework/projectmanager.h"
#include "framework/unknowndocument.h"
#include "framework/xmlindex.h"

#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/variant.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{
const wxChar* const kFolderType = wxT("folder-document");
const wxChar* const kTextFolderType = wxT("text-folder-document");

// The encoding the declaration names, or an empty text.
std::string DeclaredEncoding(std::string_view bytes)
{
    if (bytes.compare(0, 5, "<?xml") != 0)
        return std::string();
    size_t end = bytes.find("?>");
    if (end == std::string::npos)
        return std::string();
    size_t pos = bytes.find("encoding", 5);
    if (pos == std::string::npos || pos > end)
        return std::string();
    pos = bytes.find_first_of("\"'", pos);
    if (pos == std::string::npos || pos > end)
        return std::string();
    char quote = bytes[pos];
    size_t close = bytes.find(quote, pos + 1);
    if (close == std::string::npos || close > end)
        return std::string();
    return std::string(bytes.substr(pos + 1, close - pos - 1));
}

// The declared encoding's name as a text. A hand-written name may hold
// any byte: each stands for itself, so that a name of no known encoding is
// reported as such.
wxString EncodingName(const std::string& declared)
{
    return wxString(declared.data(), wxConvISO8859_1, declared.size());
}

// Converts a file of an 8-bit encoding to UTF-8 through a table of its 256
// bytes, made once with the encoding's conversion: far faster than
// converting the whole text, and without a wide copy of it. False when the
// file holds a byte that does not stand for a character on its own (a
// multi-byte or stateful encoding); the caller converts it whole then.
bool ConvertSingleBytes(std::string_view input, wxCSConv& conv, std::string& output)
{
    std::string table[256];
    bool known[256];
    for (int b = 0; b < 256; ++b)
    {
        known[b] = false;
        if (b < 0x80)
        {
            if (b >= 0x20 || b == '\t' || b == '\n' || b == '\r')
            {
                table[b] = std::string(1, char(b));
                known[b] = true;
            }
            continue;
        }
        char in[2] = {char(b), 0};
        wchar_t out[4];
        size_t n = conv.ToWChar(out, 4, in, 1);
        if (n == 1 && out[0] != 0)
        {
            pmAppendUTF8(table[b], wxUint32(out[0]));
            known[b] = true;
        }
    }
    // The encoding must write ASCII as it stands for the table to hold.
    {
        wchar_t out[16];
        size_t n = conv.ToWChar(out, 16, "<a b=\"1\">", 9);
        if (n != 9 || wcsncmp(out, L"<a b=\"1\">", 9) != 0)
            return false;
    }
    output.clear();
    output.reserve(input.size() + input.size() / 8);
    for (unsigned char c : input)
    {
        if (!known[c])
            return false;
        if (c < 0x80)
            output += char(c);
        else
            output += table[c];
    }
    return true;
}

// One read of a project file: the malformed UTF-8 met, counted as it is
// replaced and reported once when the read ends, and the handlers that
// report the other findings then.
struct ProjectRead
{
    int depth = 0;
    size_t malformed = 0;
    wxString path;
    std::vector<void (*)()> endHandlers;

    // Calls the end handlers once.
    void EndHandlers()
    {
        std::vector<void (*)()> handlers;
        handlers.swap(endHandlers);
        for (void (*handler)() : handlers)
            handler();
    }
};

ProjectRead& CurrentRead()
{
    static ProjectRead read;
    return read;
}

}  // namespace

// Spans one read of a project file (reads may nest: a path read hands its
// bytes on) and reports when the outermost one ends.
pmProjectReadScope::pmProjectReadScope(const wxString& path)
{
    ProjectRead& read = CurrentRead();
    if (read.depth++ == 0)
    {
        read.malformed = 0;
        read.path = path;
    }
}

pmProjectReadScope::~pmProjectReadScope()
{
    ProjectRead& read = CurrentRead();
    if (--read.depth > 0)
        return;
    if (read.malformed > 0 && read.path.empty())
        wxLogWarning(_("The project file holds %lu malformed UTF-8 sequences; each is read as U+FFFD."),
                     (unsigned long) read.malformed);
    else if (read.malformed > 0)
        wxLogWarning(_("The project file %s holds %lu malformed UTF-8 sequences; each is read as U+FFFD."),
                     read.path, (unsigned long) read.malformed);
    read.EndHandlers();
}

namespace
{
using ProjectReadScope = pmProjectReadScope;

// The length of the well-formed UTF-8 sequence that starts at p, 0 when
// none does; *consumed then tells how many bytes belong to the broken
// sequence (its longest start that could still have been well-formed), so
// that each broken sequence stands for one U+FFFD. Overlong forms,
// surrogates and values above U+10FFFF are broken: the second byte's range
// excludes them.
inline int WellFormedLength(const unsigned char* p, const unsigned char* end, int* consumed)
{
    const unsigned char lead = *p;
    int length;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    }
    else
    {
        *consumed = 1;
        return 0;
    }
    int i = 1;
    for (; i < length && p + i < end; ++i)
    {
        const unsigned char next = p[i];
        if (next < low || next > high)
            break;
        low = 0x80;
        high = 0xBF;
    }
    *consumed = i;
    return i == length ? length : 0;
}

// Decodes a UTF-8 text of the file into a string whose buffer is reused
// from value to value: a large project holds millions of values, and the
// allocations would cost more than the parsing. Characters stored as
// control pictures become control characters again; a malformed sequence
// becomes U+FFFD, so that only Unicode scalar values reach the toolkit's
// converters (which assert on anything else).
void DecodeInto(const char* text, size_t length, wxString& out)
{
    // A scratch buffer that only grows: resizing it down and up again for
    // every text would clear the characters in between each time.
    static std::wstring scratch;
    if (scratch.size() < length)
        scratch.resize(std::max(length, scratch.size() * 2));
    wchar_t* const wide = &scratch[0];
    size_t n = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = p + length;
    while (p < end)
    {
        wxUint32 c = *p;
        if (c < 0x80)
        {
            wide[n++] = wchar_t(c);
            ++p;
            continue;
        }
        int consumed = 0;
        const int extra = WellFormedLength(p, end, &consumed) - 1;
        if (extra < 0)
        {
            wide[n++] = 0xFFFD;
            ++CurrentRead().malformed;
            p += consumed;
            continue;
        }
        wxUint32 code = c & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i)
            code = (code << 6) | (p[i] & 0x3F);
        p += extra + 1;
        if (code > pmCONTROL_PICTURES && code < pmCONTROL_PICTURES + 0x20 &&
            pmIsStoredAsPicture(code - pmCONTROL_PICTURES))
            code -= pmCONTROL_PICTURES;
        wide[n++] = wchar_t(code);
    }
    out.assign(wide, n);
}

}  // namespace

bool pmIsReadingProjectFile()
{
    return CurrentRead().depth > 0;
}

void pmAddProjectReadEndHandler(void (*handler)())
{
    std::vector<void (*)()>& handlers = CurrentRead().endHandlers;
    if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end())
        handlers.push_back(handler);
}

namespace
{
wxString FromUTF8(const char* text, size_t length)
{
    wxString s;
    DecodeInto(text, length, s);
    return s;
}

// Whether a decoded span holds exactly the given text.
inline bool SpanIs(const char* data, size_t length, const char* text)
{
    return length == strlen(text) && memcmp(data, text, length) == 0;
}

// The text of a value element: its text and CDATA sections, each without a
// trailing line feed and its enclosing quotes. A single section is handed
// out where it lies in the file's buffer; several are joined in a scratch
// buffer that serves every value of a read.
struct TextSpan
{
    const char* data;
    size_t length;
};

TextSpan ValueText(const pmXmlNode& element)
{
    static std::string text;
    TextSpan result = {"", 0};
    int pieces = 0;
    auto take = [&](const char* v, size_t end) {
        size_t begin = 0;
        if (end > begin && v[end - 1] == '\n')
            --end;
        if (end > begin && v[begin] == '"')
            ++begin;
        if (end > begin && v[end - 1] == '"')
            --end;
        if (pieces++ == 0)
        {
            result = {v + begin, end - begin};
            return;
        }
        if (pieces == 2)
            text.assign(result.data, result.length);
        text.append(v + begin, end - begin);
        result = {text.data(), text.size()};
    };
    if (element.HasLeadingText())
        take(element.LeadingText(), element.LeadingTextLength());
    for (pmXmlNode child = element.FirstChild(); child; child = child.NextSibling())
        if (child.IsText())
            take(child.Data(), child.Length());
    return result;
}

// A value's text as a terminated string, for the number parsers.
const std::string& ValueNumberText(const pmXmlNode& element)
{
    static std::string number;
    const TextSpan span = ValueText(element);
    number.assign(span.data, span.length);
    return number;
}

// Reads a value element's value, leaving the variant's name as it was.
bool ReadValueData(const pmXmlNode& element, wxVariant& value)
{
    static wxString text;
    // The commonest values share one datum each: the flags, small numbers
    // and the empty text. Whoever keeps a value keeps that datum, which
    // nothing changes in place while it is shared.
    static const wxVariant flags[2] = {wxVariant(false), wxVariant(true)};
    static const wxVariant emptyText = wxVariant(wxString());
    static const long kSmallest = -1, kLargest = 16;
    static const std::vector<wxVariant> smallNumbers = [] {
        std::vector<wxVariant> numbers;
        for (long number = kSmallest; number <= kLargest; ++number)
            numbers.push_back(wxVariant(number));
        return numbers;
    }();
    if (element.NameIs(pmXML_STRING))
    {
        const TextSpan raw = ValueText(element);
        if (raw.length == 0)
            value = emptyText;
        else
        {
            DecodeInto(raw.data, raw.length, text);
            value = text;
        }
    }
    else if (element.NameIs(pmXML_LONG))
    {
        const long number = strtol(ValueNumberText(element).c_str(), nullptr, 10);
        if (number >= kSmallest && number <= kLargest)
            value = smallNumbers[size_t(number - kSmallest)];
        else
            value = number;
    }
    else if (element.NameIs(pmXML_BOOL))
        value = flags[strtol(ValueNumberText(element).c_str(), nullptr, 10) != 0 ? 1 : 0];
    else if (element.NameIs(pmXML_DOUBLE))
        value = pmParseProjectDouble(ValueNumberText(element));
    else
        return false;
    return true;
}

void SetValueName(const pmXmlNode& element, wxVariant& value)
{
    static wxString name;
    DecodeInto(element.NameAttribute(), element.NameAttributeLength(), name);
    value.SetName(name);
}

// Reads a value element: its value and its name.
bool ReadXMLValue(const pmXmlNode& element, wxVariant& value)
{
    if (!ReadValueData(element, value))
        return false;
    SetValueName(element, value);
    return true;
}
// Builds the project's trees from the parsed parts of a project file.
class ProjectBuilder
{
public:
    // Documents nested deeper are not read.
    static const int kMaxDocumentDepth = 2000;

    explicit ProjectBuilder(pmProject* project) : m_project(project) {}

    void ReadXMLHeader(const pmXmlNode& element)
    {
        for (pmXmlNode child = element.FirstChild(); child; child = child.NextSibling())
        {
            if (!child.IsElement())
                continue;
            wxVariant value;
            if (ReadXMLValue(child, value))
                m_project->ReadHeader(value);
        }
    }

    bool ReadXMLDocument(const pmXmlNode& element, pmDocument* parent, bool data, int depth = 0)
    {
        pmDocument* document = BeginDocument(element, parent, data, depth);
        if (!document)
            return false;
        for (pmXmlNode child = element.Child(pmXML_DOCUMENT); child;
             child = child.NextSibling(pmXML_DOCUMENT))
            ReadXMLDocument(child, document, data, depth + 1);
        return true;
    }

    // Makes the document of an element, or takes the root's, and gives it
    // the element's values; null when nothing is to be read below it.
    pmDocument* BeginDocument(const pmXmlNode& element, pmDocument* parent, bool data, int depth)
    {
        // A tree deeper than any design would exhaust the stack of this
        // recursive walk; such a file is broken, and the rest is skipped.
        if (depth > kMaxDocumentDepth)
        {
            if (!m_tooDeep)
            {
                // Recorded on the project: what was skipped must not be
                // taken for the whole design.
                wxString problem = wxString::Format(
                    _("The project file nests documents more than %d levels deep; the documents below \"%s\" are skipped."),
                    kMaxDocumentDepth, parent ? parent->GetTitle() : wxString());
                wxLogError(wxT("%s"), problem);
                m_project->AddLoadProblem(problem);
            }
            m_tooDeep = true;
            return nullptr;
        }
        // The kind comes first: it says which document the values go to,
        // so they are handed over as they are read, without a copy.
        wxString title, type;
        bool hasType = false;
        for (pmXmlNode child = element.FirstChild(); child; child = child.NextSibling())
        {
            if (!child.NameIs(pmXML_STRING))
                continue;
            const char* name = child.NameAttribute();
            const size_t nameLength = child.NameAttributeLength();
            if (!hasType && SpanIs(name, nameLength, "type"))
            {
                const TextSpan text = ValueText(child);
                type = FromUTF8(text.data, text.length);
                if (type == kFolderType)
                    type = kTextFolderType;
                hasType = true;
            }
            else if (SpanIs(name, nameLength, "title"))
            {
                const TextSpan text = ValueText(child);
                title = FromUTF8(text.data, text.length);
            }
        }
        pmDocument* document = nullptr;
        if (parent)
        {
            pmProjectManager* manager = m_project->GetProjectManager();
            pmDocumentTemplate* t =
                manager && hasType ? manager->FindTemplateByTypeName(type) : nullptr;
            document = t ? t->CreateDocument() : nullptr;
            if (!document)
            {
                // A kind this version does not know is kept as it was read,
                // children and all, and written back unchanged.
                document = new pmUnknownDocument(type);
                WarnUnknownKind(type, hasType);
            }
            document->SetProject(m_project);
            bool typeSeen = false;
            wxVariant value;
            for (pmXmlNode child = element.FirstChild(); child; child = child.NextSibling())
            {
                if (!child.IsElement() || child.NameIs(pmXML_DOCUMENT))
                    continue;
                if (!ReadValueData(child, value))
                    continue;
                const char* name = child.NameAttribute();
                const size_t nameLength = child.NameAttributeLength();
                if (!typeSeen && SpanIs(name, nameLength, "type"))
                {
                    typeSeen = true;
                    value = wxVariant(type, pmDocument::sm_valueType);
                }
                else if (document->ReadFileValue(name, nameLength, value))
                    continue;
                else
                    SetValueName(child, value);
                document->ReadProperties(value);
            }
            parent->AddChild(document);
        }
        else
        {
            document = data ? m_project->GetDataRoot() : m_project->GetRootDocument();
            if (!document)
                return nullptr;
            if (document->GetTitle() != title)
                document->SetTitle(title);
        }
        return document;
    }

private:
    void WarnUnknownKind(const wxString& kind, bool named)
    {
        if (m_unknownKinds.Index(kind) != wxNOT_FOUND)
            return;
        m_unknownKinds.Add(kind);
        if (named)
            wxLogWarning(_("The project holds documents of the kind \"%s\", which this version does not know: they are kept and saved back unchanged."),
                         kind);
        else
            wxLogWarning(_("The project holds documents that name no kind: they are kept and saved back unchanged."));
    }

    pmProject* m_project;
    bool m_tooDeep = false;
    wxArrayString m_unknownKinds;
};

// The wide encodings a file can be told apart by from its first bytes (a
// byte order mark, or "<?" in the encoding's code units), with the
// conversion to read them; null for a file of bytes.
wxMBConv* WideEncodingOf(const unsigned char* p, size_t size)
{
    auto starts = [&](std::initializer_list<unsigned char> bytes) {
        return size >= bytes.size() && std::equal(bytes.begin(), bytes.end(), p);
    };
    if (starts({0x00, 0x00, 0xFE, 0xFF}) || starts({0x00, 0x00, 0x00, 0x3C}))
        return new wxMBConvUTF32BE;
    if (starts({0xFF, 0xFE, 0x00, 0x00}) || starts({0x3C, 0x00, 0x00, 0x00}))
        return new wxMBConvUTF32LE;
    if (starts({0xFE, 0xFF}) || starts({0x00, 0x3C, 0x00, 0x3F}))
        return new wxMBConvUTF16BE;
    if (starts({0xFF, 0xFE}) || starts({0x3C, 0x00, 0x3F, 0x00}))
        return new wxMBConvUTF16LE;
    return nullptr;
}

// Tells where a project file breaks the rules of XML: the offset counts in
// the file's bytes as UTF-8 (a file of another encoding converted).
void LogNotWellFormed(const pmXmlFile& file, const std::string& error, uint64_t offset)
{
    uint64_t line = 0, column = 0;
    file.Place(offset, line, column);
    wxLogError(_("The project file is not well-formed XML (%s, at byte %ld): line %llu, column %llu."),
               wxString::FromAscii(error.c_str()), long(offset), (unsigned long long)line,
               (unsigned long long)column);
}

// Makes the file's bytes UTF-8: a file that declares another encoding, or
// is in a wide one, is converted, and its converted bytes are read in its
// place. False, said why, when it cannot be.
bool MakeUTF8(pmXmlFile& file)
{
    const size_t size = size_t(file.Size());
    std::string bytes(std::min<size_t>(size, 4096), '\0');
    if (!bytes.empty() && !file.Read(0, bytes.size(), &bytes[0]))
        return false;
    // A declaration that runs past the first bytes is read with the file.
    if (bytes.compare(0, 5, "<?xml") == 0 && bytes.find("?>") == std::string::npos && size > bytes.size())
    {
        bytes.resize(size);
        if (!file.Read(0, size, &bytes[0]))
            return false;
    }
    const std::string declared = DeclaredEncoding(bytes);
    std::unique_ptr<wxMBConv> wide(
        declared.empty() ? WideEncodingOf(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())
                         : nullptr);
    const wxString name = EncodingName(declared);
    if (!wide && (declared.empty() || name.CmpNoCase(wxT("UTF-8")) == 0 || name.CmpNoCase(wxT("UTF8")) == 0))
        return true;

    // Another encoding is converted whole.
    bytes.resize(size);
    if (size > 0 && !file.Read(0, size, &bytes[0]))
        return false;
    std::string converted;
    if (wide)
    {
        wxString text(bytes.data(), *wide, size);
        if (text.empty() && size > 0)
        {
            wxLogError(_("The project file is not valid text in its encoding."));
            return false;
        }
        if (!text.empty() && text[0] == wxUniChar(0xFEFF))
            text.erase(0, 1);
        wxScopedCharBuffer utf8 = text.utf8_str();
        converted.assign(utf8.data(), utf8.length());
    }
    else
    {
        wxCSConv conv(name);
        if (!conv.IsOk())
        {
            wxLogError(_("The project file's encoding %s is not known."), name);
            return false;
        }
        if (!ConvertSingleBytes(bytes, conv, converted))
        {
            wxString text(bytes.data(), conv, size);
            if (text.empty() && size > 0)
            {
                wxLogError(_("The project file is not valid text in its encoding %s."), name);
                return false;
            }
            wxScopedCharBuffer utf8 = text.utf8_str();
            converted.assign(utf8.data(), utf8.length());
        }
    }
    file.SetBytes(std::move(converted));
    return true;
}

// The size of the pieces a project file is checked in, and of the largest
// document tree indexed at once.
size_t& ReadPieceSize()
{
    static size_t piece = size_t(1) << 20;
    return piece;
}

// The largest value element a project file may hold, tags included.
size_t& ValueLimit()
{
    static size_t limit = pmPROJECT_VALUE_LIMIT;
    return limit;
}

// Where the check of a project file finds what the build reads: the root's
// sections in their order, and the documents of each as a tree of byte
// ranges, a few words per document.
class ProjectOutline : public pmXmlCheckHandler
{
public:
    struct Range
    {
        uint64_t begin = 0, end = 0;
    };
    // Documents are numbered from 1; 0 is none.
    struct Document : Range
    {
        uint32_t firstChild = 0, next = 0;
        Range title;  // its "title" value, when it has one
    };
    struct Section : Range
    {
        bool header = false;
        bool data = false;
        uint32_t document = 0;  // its first element
    };
    // A value too large to be read: its element's range and its document.
    struct Oversized : Range
    {
        uint32_t document = 0;
    };

    ProjectOutline() : m_documents(1) {}

    bool RootIsProject() const { return m_rootIsProject; }
    const std::vector<Section>& Sections() const { return m_sections; }
    const Document& Get(uint32_t number) const { return m_documents[number]; }
    const Oversized& FirstOversized() const { return m_oversized; }

    // The ranges of a document's bytes less its child documents'.
    void OwnValueRanges(uint32_t number, std::vector<Range>& ranges) const
    {
        const Document& document = m_documents[number];
        ranges.clear();
        uint64_t from = document.begin;
        for (uint32_t child = document.firstChild;; child = m_documents[child].next)
        {
            const uint64_t to = child ? m_documents[child].begin : document.end;
            if (to > from)
                ranges.push_back({from, to});
            if (!child)
                break;
            from = m_documents[child].end;
        }
    }

    void StartElement(const char* name, size_t length, const char* nameAttribute, size_t nameAttributeLength,
                      size_t depth, uint64_t offset) override
    {
        Open open;
        Open* parent = m_open.empty() ? nullptr : &m_open.back();
        if (depth == 0)
        {
            // Only one top-level element is the file's.
            m_rootIsProject = SpanIs(name, length, pmXML_ROOT);
            open.kind = kRoot;
        }
        else if (parent->kind == kRoot && m_rootIsProject)
        {
            const bool header = SpanIs(name, length, pmXML_HEADER);
            const bool data = SpanIs(name, length, pmXML_DATA);
            if (header || data || SpanIs(name, length, pmXML_DOCUMENTS))
            {
                Section section;
                section.begin = offset;
                section.header = header;
                section.data = data;
                open = {kSection, uint32_t(m_sections.size()), 0, offset};
                m_sections.push_back(section);
            }
        }
        else if (parent->kind == kSection && !m_sections[parent->index].header &&
                 !m_sections[parent->index].document)
        {
            open = {kDocument, AddDocument(offset), 0, offset};
            m_sections[parent->index].document = open.index;
        }
        else if (parent->kind == kDocument && SpanIs(name, length, pmXML_DOCUMENT))
        {
            open = {kDocument, AddDocument(offset), 0, offset};
            if (parent->lastChild)
                m_documents[parent->lastChild].next = open.index;
            else
                m_documents[parent->index].firstChild = open.index;
            parent->lastChild = open.index;
        }
        else if (parent->kind == kDocument || (parent->kind == kSection && m_sections[parent->index].header))
        {
            // A value, of a document or of the header.
            open = {kValue, parent->kind == kDocument ? parent->index : 0, 0, offset};
            m_title = parent->kind == kDocument && !m_documents[parent->index].title.end &&
                      SpanIs(name, length, pmXML_STRING) && nameAttribute &&
                      SpanIs(nameAttribute, nameAttributeLength, "title");
        }
        m_open.push_back(open);
    }

    void EndElement(uint64_t offset) override
    {
        const Open& open = m_open.back();
        if (open.kind == kDocument)
            m_documents[open.index].end = offset;
        else if (open.kind == kSection)
            m_sections[open.index].end = offset;
        else if (open.kind == kValue)
        {
            if (m_title)
                m_documents[open.index].title = {open.begin, offset};
            m_title = false;
            if (!m_oversizedFound && offset - open.begin > ValueLimit())
            {
                m_oversizedFound = true;
                m_oversized.begin = open.begin;
                m_oversized.end = offset;
                m_oversized.document = open.index;
            }
        }
        m_open.pop_back();
    }

private:
    enum Kind : uint8_t
    {
        kOther,
        kRoot,
        kSection,
        kDocument,
        kValue
    };
    struct Open
    {
        Kind kind = kOther;
        uint32_t index = 0;
        uint32_t lastChild = 0;
        uint64_t begin = 0;
    };

    uint32_t AddDocument(uint64_t offset)
    {
        Document document;
        document.begin = offset;
        m_documents.push_back(document);
        return uint32_t(m_documents.size() - 1);
    }

    bool m_rootIsProject = false;
    std::vector<Open> m_open;
    std::vector<Section> m_sections;
    std::vector<Document> m_documents;
    bool m_title = false;
    bool m_oversizedFound = false;
    Oversized m_oversized;
};

// Builds the project from a checked file, part by part: a document tree
// no larger than a piece is indexed whole; a larger one is indexed without
// its child documents, which follow one by one.
class ProjectParts
{
public:
    ProjectParts(const pmXmlFile& file, const ProjectOutline& outline, ProjectBuilder& builder)
        : m_file(file), m_outline(outline), m_builder(builder), m_piece(ReadPieceSize())
    {
        m_index.SetChecked(true);
    }

    bool Build()
    {
        for (const ProjectOutline::Section& section : m_outline.Sections())
        {
            if (section.header)
            {
                if (!Index({section}))
                    return false;
                m_builder.ReadXMLHeader(m_index.DocumentElement());
            }
            else if (section.document && !BuildDocument(section.document, nullptr, section.data, 0))
                return false;
        }
        return true;
    }

    // The text of a value element, decoded; empty when it cannot be read.
    wxString TextOf(const ProjectOutline::Range& range)
    {
        if (!range.end || !Index({range}))
            return wxString();
        const TextSpan text = ValueText(m_index.DocumentElement());
        return FromUTF8(text.data, text.length);
    }

    // The name of a value element, read from its start tag alone.
    wxString NameOf(const ProjectOutline::Range& range)
    {
        std::string tag(size_t(std::min<uint64_t>(range.end - range.begin, 4096)), '\0');
        if (!m_file.Read(range.begin, tag.size(), &tag[0]) || tag.find('>') == std::string::npos)
            return wxString();
        tag.resize(tag.find('>'));
        if (tag.back() == '/')
            tag.pop_back();
        tag += "/>";
        pmXmlIndex index;
        if (!index.Parse(&tag[0], tag.size()))
            return wxString();
        const pmXmlNode element = index.DocumentElement();
        return FromUTF8(element.NameAttribute(), element.NameAttributeLength());
    }

private:
    bool BuildDocument(uint32_t number, pmDocument* parent, bool data, int depth)
    {
        const ProjectOutline::Document& document = m_outline.Get(number);
        if (!document.firstChild || document.end - document.begin <= m_piece)
        {
            if (!Index({document}))
                return false;
            m_builder.ReadXMLDocument(m_index.DocumentElement(), parent, data, depth);
            return true;
        }
        m_outline.OwnValueRanges(number, m_ranges);
        if (!Index(m_ranges))
            return false;
        pmDocument* built = m_builder.BeginDocument(m_index.DocumentElement(), parent, data, depth);
        if (!built)
            return true;  // nothing is read below it
        for (uint32_t child = document.firstChild; child; child = m_outline.Get(child).next)
            if (!BuildDocument(child, built, data, depth + 1))
                return false;
        return true;
    }

    // Reads the bytes of the ranges, one after the other, and indexes them.
    // The file was checked: a failure means that it changed since.
    bool Index(const std::vector<ProjectOutline::Range>& ranges)
    {
        size_t size = 0;
        for (const ProjectOutline::Range& range : ranges)
            size += size_t(range.end - range.begin);
        if (size > m_capacity)
        {
            m_buffer.reset(new char[size]);
            m_capacity = size;
        }
        char* out = m_buffer.get();
        for (const ProjectOutline::Range& range : ranges)
        {
            if (!m_file.Read(range.begin, size_t(range.end - range.begin), out))
            {
                wxLogError(_("The project file changed while it was read."));
                return false;
            }
            out += range.end - range.begin;
        }
        if (!m_index.Parse(m_buffer.get(), size))
        {
            LogNotWellFormed(m_file, m_index.GetError(), ranges.front().begin + m_index.GetErrorOffset());
            return false;
        }
        return true;
    }

    const pmXmlFile& m_file;
    const ProjectOutline& m_outline;
    ProjectBuilder& m_builder;
    const size_t m_piece;
    std::vector<ProjectOutline::Range> m_ranges;
    std::unique_ptr<char[]> m_buffer;
    size_t m_capacity = 0;
    pmXmlIndex m_index;
};

// Reads a UTF-8 project file: checks it whole, then builds the project.
bool ReadProject(pmProject& project, const pmXmlFile& file)
{
    ProjectOutline outline;
    {
        pmXmlIndex check;
        if (!check.Check(file, ReadPieceSize(), &outline))
        {
            LogNotWellFormed(file, check.GetError(), check.GetErrorOffset());
            return false;
        }
    }
    if (!outline.RootIsProject())
        return false;
    ProjectBuilder builder(&project);
    ProjectParts parts(file, outline, builder);
    const ProjectOutline::Oversized& oversized = outline.FirstOversized();
    if (oversized.end)
    {
        // A name or title too long to be read (its start tag alone larger
        // than a look at it takes) gives way to the place in the file.
        const wxString name = parts.NameOf(oversized);
        const wxString what = name.empty()
                                  ? wxString::Format(_("The value at byte %llu"), (unsigned long long)oversized.begin)
                                  : wxString::Format(_("The property \"%s\""), name);
        wxString where;
        if (!oversized.document)
            where = _("the project's header");
        else
        {
            const ProjectOutline::Document& document = outline.Get(oversized.document);
            const wxString title = parts.TextOf(document.title);
            where = title.empty()
                        ? wxString::Format(_("the document at byte %llu"), (unsigned long long)document.begin)
                        : wxT("\"") + title + wxT("\"");
        }
        wxLogError(_("%s of %s holds %llu bytes in the project file, more than the %llu bytes a value may hold: the project is not read."),
                   what, where, (unsigned long long)(oversized.end - oversized.begin),
                   (unsigned long long)ValueLimit());
        return false;
    }
    return parts.Build();
}
}  // namespace

size_t pmSetProjectReadPieceSize(size_t size)
{
    const size_t previous = ReadPieceSize();
    ReadPieceSize() = size ? size : 1;
    return previous;
}

bool pmProject::ReadXML(const wxString& path)
{
    pmXmlFile file;
    if (!file.Open(path.fn_str()))
        return false;
    ProjectReadScope read(path);
    return MakeUTF8(file) && ReadProject(*this, file);
}

bool pmCheckXMLDeclaration(const wxString& path)
{
    wxFFile file;
    {
        wxLogNull noLog;
        if (!file.Open(path, wxT("rb")))
            return true;  // the reader names what it cannot open
    }
    std::string head(pmXML_DECLARATION_LIMIT, '\0');
    head.resize(file.Read(&head[0], head.size()));
    if (head.compare(0, 2, "<?") != 0 || head.find("?>") != std::string::npos ||
        head.size() < pmXML_DECLARATION_LIMIT)
        return true;
    wxLogError(_("The project file %s is refused: its XML declaration (line 1, from byte 0) is longer than the %lu bytes it may take."),
               path, (unsigned long)pmXML_DECLARATION_LIMIT);
    return false;
}

namespace
{
// Reads the characters at a file's start in the encoding its first bytes
// show (a byte order mark is stepped over), counting lines and bytes.
// Characters past ASCII are only told apart from markup, so UTF-8 and the
// single-byte encodings are read byte by byte.
class HeadReader
{
public:
    explicit HeadReader(wxFFile& file) : m_file(file) {}

    // Sets the encoding from the first bytes; false for a file too short
    // to hold a document.
    bool Start(unsigned char (&first)[4], size_t count)
    {
        auto starts = [&](std::initializer_list<unsigned char> bytes) {
            return count >= bytes.size() && std::equal(bytes.begin(), bytes.end(), first);
        };
        struct Encoding
        {
            std::initializer_list<unsigned char> start;
            unsigned width;
            bool bigEndian;
            unsigned mark;  // bytes of the byte order mark
        };
        // Longer starts first: a UTF-32 mark begins with a UTF-16 one.
        const Encoding encodings[] = {
            {{0x00, 0x00, 0xFE, 0xFF}, 4, true, 4}, {{0xFF, 0xFE, 0x00, 0x00}, 4, false, 4},
            {{0x00, 0x00, 0x00, 0x3C}, 4, true, 0}, {{0x3C, 0x00, 0x00, 0x00}, 4, false, 0},
            {{0xEF, 0xBB, 0xBF}, 1, false, 3},      {{0xFE, 0xFF}, 2, true, 2},
            {{0xFF, 0xFE}, 2, false, 2},            {{0x00, 0x3C, 0x00, 0x3F}, 2, true, 0},
            {{0x3C, 0x00, 0x3F, 0x00}, 2, false, 0},
        };
        for (const Encoding& e : encodings)
            if (starts(e.start))
            {
                m_width = e.width;
                m_bigEndian = e.bigEndian;
                m_marked = e.mark > 0;
                m_offset = e.mark;
                break;
            }
        return m_file.Seek(wxFileOffset(m_offset));
    }

    bool Marked() const { return m_marked; }
    bool Wide() const { return m_width > 1; }
    unsigned Width() const { return m_width; }
    uint64_t Offset() const { return m_offset; }
    unsigned long Line() const { return m_line; }

    // The next character, or -1 at the end of the file.
    long Next()
    {
        unsigned char unit[4];
        for (unsigned i = 0; i < m_width; ++i)
        {
            if (m_at == m_count)
            {
                m_count = m_file.Read(m_piece, sizeof m_piece);
                m_at = 0;
                if (m_count == 0)
                    return -1;
            }
            unit[i] = m_piece[m_at++];
        }
        long c = 0;
        for (unsigned i = 0; i < m_width; ++i)
            c |= long(unit[i]) << (8 * (m_bigEndian ? m_width - 1 - i : i));
        m_offset += m_width;
        if (c == '\n')
            ++m_line;
        return c;
    }

private:
    wxFFile& m_file;
    unsigned char m_piece[4096];
    size_t m_at = 0, m_count = 0;
    unsigned m_width = 1;
    bool m_bigEndian = false;
    bool m_marked = false;
    uint64_t m_offset = 0;
    unsigned long m_line = 1;
};

bool IsXmlBlank(long c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsXmlNameStart(long c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}
}  // namespace

int pmReadProjectFileHead(const wxString& path, int* kind, wxString* problem)
{
    if (kind)
        *kind = 0;
    wxFFile file;
    {
        wxLogNull noLog;
        if (!file.Open(path, wxT("rb")))
            return 4;
    }
    if (file.Length() <= 2)
        return 0;
    unsigned char first[4] = {0, 0, 0, 0};
    const size_t count = file.Read(first, sizeof first);
    HeadReader reader(file);
    if (!reader.Start(first, count))
        return 0;
    if (!reader.Marked() && !reader.Wide())
    {
        if (count >= 3 && first[1] == 0 && first[2] == 0)
            return 1;
        if (first[0] != '<' && !IsXmlBlank(first[0]))
            return 0;
    }
    // As an XML parser reads a document's start: blanks, the declaration and
    // other processing instructions, comments and a document type may come
    // before the root element, and nothing else.
    uint64_t at = 0;
    unsigned long line = 1;
    auto refuse = [&](const wxString& what) {
        if (problem)
            *problem = wxString::Format(_("%s (line %lu, byte %llu)"), what, line, (unsigned long long)at);
        return 0;
    };
    // A piece of markup that runs past the limit is refused as too long,
    // closed or not: what it would hold is never looked at.
    auto tooLong = [&](const wxString& piece) {
        return refuse(wxString::Format(_("%s is longer than the %llu bytes that may come before the root element"),
                                       piece, (unsigned long long)pmPROJECT_VALUE_LIMIT));
    };
    enum class Piece
    {
        kClosed,
        kNotClosed,   // the file ends inside it
        kTooLong,     // it runs past the limit
    };
    // Reads up to the end of a piece of markup.
    auto skipPast = [&](const char* end) {
        const std::string ending(end);
        std::string last;
        for (long c = reader.Next(); c != -1; c = reader.Next())
        {
            if (reader.Offset() - at > pmPROJECT_VALUE_LIMIT)
                return Piece::kTooLong;
            last += char(c);
            if (last.size() > ending.size())
                last.erase(0, 1);
            if (last == ending)
                return Piece::kClosed;
        }
        return Piece::kNotClosed;
    };
    for (;;)
    {
        long c = reader.Next();
        while (IsXmlBlank(c))
            c = reader.Next();
        at = c == -1 ? reader.Offset() : reader.Offset() - reader.Width();
        line = reader.Line();
        if (at > pmPROJECT_VALUE_LIMIT)
            return refuse(wxString::Format(_("what comes before the root element is longer than the %llu bytes it may take"),
                                           (unsigned long long)pmPROJECT_VALUE_LIMIT));
        if (c == -1)
            return refuse(_("the file ends before its root element"));
        if (c != '<')
            return refuse(_("text stands before the root element"));
        c = reader.Next();
        if (c == '?')
        {
            const Piece piece = skipPast("?>");
            if (piece == Piece::kTooLong)
                return tooLong(_("this processing instruction"));
            if (piece == Piece::kNotClosed)
                return refuse(_("this processing instruction is not closed"));
            continue;
        }
        if (c == '!')
        {
            c = reader.Next();
            if (c == '-' && reader.Next() == '-')
            {
                const Piece piece = skipPast("-->");
                if (piece == Piece::kTooLong)
                    return tooLong(_("this comment"));
                if (piece == Piece::kNotClosed)
                    return refuse(_("this comment is not closed"));
                continue;
            }
            // A document type: up to its ">", past quoted texts and its
            // internal subset.
            bool closed = false;
            long quote = 0;
            int brackets = 0;
            for (; c != -1; c = reader.Next())
            {
                if (reader.Offset() - at > pmPROJECT_VALUE_LIMIT)
                    return tooLong(_("this document type"));
                if (quote)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '[')
                    ++brackets;
                else if (c == ']')
                    --brackets;
                else if (c == '>' && brackets <= 0)
                {
                    closed = true;
                    break;
                }
            }
            if (!closed)
                return refuse(_("this document type is not closed"));
            continue;
        }
        if (!IsXmlNameStart(c))
            return refuse(_("this markup is no element"));
        std::string name;
        for (; c != -1 && !IsXmlBlank(c) && c != '>' && c != '/' && name.size() < 256; c = reader.Next())
            name += char(c);
        if (kind)
            *kind = name == pmXML_ROOT ? 2 : 1;
        return 2;
    }
}

int pmProject::IsXMLProjectFile(const wxString& path, int* kind)
{
    return pmReadProjectFileHead(path, kind, nullptr);
}

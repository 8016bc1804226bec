// The XML project file: writing through a buffered, encoding-aware writer
// and reading with a fast parser.
#include "framework/projectfile.h"
#include "framework/unknowndocument.h"

#include "framework/document.h"
#include "framework/doctemplate.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/variantarray.h"
#include "framework/xmlindex.h"

#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/variant.h>


#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <typeinfo>
#include <vector>

const char* const pmXML_ROOT = "brackwell-project";
const char* const pmXML_HEADER = "header";
const char* const pmXML_DATA = "data";
const char* const pmXML_DOCUMENTS = "documents";
const char* const pmXML_DOCUMENT = "document";
const char* const pmXML_NAME = "name";
const char* const pmXML_VERSION = "1.0.0.0";
const char* const pmXML_NAMESPACE = "http://www.brackwell.com/formwrighter";

namespace
{
const char* const kTypeString = "string";
const char* const kTypeLong = "long";
const char* const kTypeBool = "bool";
const char* const kTypeDouble = "double";
const wxChar* const kFolderType = wxT("folder-document");
const wxChar* const kTextFolderType = wxT("text-folder-document");

// Control characters that XML 1.0 cannot hold, even as references, are
// stored as the matching character of the control pictures block
// (U+2400 + code), written as a character reference so that every
// encoding can carry it.
const unsigned kControlPictures = 0x2400;

bool IsForbiddenControl(wxUint32 c)
{
    return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D;
}

const size_t kBufferSize = 1 << 20;
}  // namespace

bool pmIsUTF8EncodingName(const wxString& encoding)
{
    return encoding.empty() || encoding == wxT("<System>") || encoding.CmpNoCase(wxT("UTF-8")) == 0;
}

std::string pmFormatProjectDouble(double value)
{
    char buffer[64];
    for (int precision : {14, 15, 16, 17})
    {
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value,
                                    std::chars_format::general, precision);
        std::string text(buffer, result.ptr);
        if (pmParseProjectDouble(text) == value || value != value)
            return text;
    }
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

double pmParseProjectDouble(const std::string& text)
{
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\r' || *begin == '\n')
        ++begin;
    if (*begin == '+')
        ++begin;
    double value = 0;
    std::from_chars(begin, text.c_str() + text.size(), value);
    return value;
}

void pmRestoreControlCharacters(wxString& text)
{
    bool any = false;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        wxUint32 c = wxUint32((*it).GetValue());
        if (c > kControlPictures && c < kControlPictures + 0x20 &&
            IsForbiddenControl(c - kControlPictures))
        {
            any = true;
            break;
        }
    }
    if (!any)
        return;
    wxString out;
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        wxUint32 c = wxUint32((*it).GetValue());
        if (c > kControlPictures && c < kControlPictures + 0x20 &&
            IsForbiddenControl(c - kControlPictures))
            out += wxUniChar(c - kControlPictures);
        else
            out += *it;
    }
    text = out;
}

// ---------------------------------------------------------------------------
// Writer

struct pmProjectFileWriter::Impl
{
    wxFFile file;
    std::string buffer;
    std::unique_ptr<wxCSConv> conv;   // null: UTF-8
    bool asciiCompatible = true;
};

pmProjectFileWriter::pmProjectFileWriter() : m_impl(new Impl) {}

pmProjectFileWriter::~pmProjectFileWriter()
{
    if (m_impl->file.IsOpened())
        m_impl->file.Close();
    delete m_impl;
}

bool pmProjectFileWriter::Open(const wxString& path, const wxString& encoding)
{
    m_failed = false;
    m_error.clear();
    {
        wxLogNull noLog;
        if (!m_impl->file.Open(path, wxT("wb")))
            return false;
    }
    m_impl->buffer.reserve(kBufferSize + 4096);
    if (pmIsUTF8EncodingName(encoding))
        m_encodingName = wxT("UTF-8");
    else
    {
        m_encodingName = encoding;
        m_impl->conv.reset(new wxCSConv(encoding));
        if (!m_impl->conv->IsOk())
        {
            Fail(wxString::Format(_("The encoding %s is not known: the project cannot be saved in it."),
                                  encoding));
            return true;
        }
        // The markup is ASCII; an encoding that writes ASCII as it stands
        // lets plain texts skip the conversion.
        wxCharBuffer probe = m_impl->conv->cWC2MB(L"<a b=\"1\">");
        m_impl->asciiCompatible = probe.data() && strcmp(probe.data(), "<a b=\"1\">") == 0;
    }
    return true;
}

bool pmProjectFileWriter::Close()
{
    if (!m_impl->file.IsOpened())
        return false;
    FlushBuffer();
    if (!m_impl->file.Flush())
        Fail(_("The project file could not be written completely."));
    bool closed;
    {
        wxLogNull noLog;
        closed = m_impl->file.Close();
    }
    if (!closed)
        Fail(_("The project file could not be written completely."));
    return !m_failed;
}

void pmProjectFileWriter::Fail(const wxString& message)
{
    if (!m_failed)
    {
        m_failed = true;
        m_error = message;
    }
}

void pmProjectFileWriter::Append(const char* data, size_t length)
{
    m_impl->buffer.append(data, length);
    if (m_impl->buffer.size() >= kBufferSize)
        FlushBuffer();
}

void pmProjectFileWriter::FlushBuffer()
{
    std::string& buffer = m_impl->buffer;
    if (buffer.empty() || m_failed)
    {
        buffer.clear();
        return;
    }
    size_t written;
    {
        wxLogNull noLog;
        written = m_impl->file.Write(buffer.data(), buffer.size());
    }
    if (written != buffer.size() || m_impl->file.Error())
        Fail(_("The project file could not be written completely (is the disk full?)."));
    buffer.clear();
}

void pmProjectFileWriter::WriteRaw(const char* text)
{
    Append(text, strlen(text));
}

void pmProjectFileWriter::WriteIndent(int level)
{
    std::string& buffer = m_impl->buffer;
    buffer += "\r\n";
    buffer.append(size_t(level) * 2, ' ');
    if (buffer.size() >= kBufferSize)
        FlushBuffer();
}

namespace
{
// Appends the escape of one character, or nothing when it needs none.
inline bool AppendEscape(std::string& out, wxUint32 c, bool escape)
{
    switch (c)
    {
    case '\n':
        out += "\r\n";
        return true;
    case '\r':
        // A raw CR would be read back as a line feed.
        out += "&#13;";
        return true;
    case '"':
        if (!escape)
            return false;
        out += "&quot;";
        return true;
    case '&':
        if (!escape)
            return false;
        out += "&amp;";
        return true;
    case '<':
        if (!escape)
            return false;
        out += "&lt;";
        return true;
    case '>':
        if (!escape)
            return false;
        out += "&gt;";
        return true;
    default:
        break;
    }
    if (IsForbiddenControl(c))
    {
        char ref[16];
        snprintf(ref, sizeof(ref), "&#x%X;", kControlPictures + c);
        out += ref;
        return true;
    }
    return false;
}

inline void AppendUTF8(std::string& out, wxUint32 c)
{
    if (c < 0x80)
        out += char(c);
    else if (c < 0x800)
    {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    else
    {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool IsXMLCharacter(wxUint32 c)
{
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    if (c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF)
        return false;
    return true;
}
}  // namespace

void pmProjectFileWriter::WriteUTF8(const wxString& text, bool escape)
{
    std::string& out = m_impl->buffer;
    const wxStringCharType* p = text.wx_str();
    size_t n = text.length();
    for (size_t i = 0; i < n; ++i)
    {
        wxUint32 c = wxUint32(p[i]);
        if (c < 0x80)
        {
            if (c >= 0x20 && c != '"' && c != '&' && c != '<' && c != '>')
                out += char(c);
            else if (!AppendEscape(out, c, escape))
                out += char(c);
            continue;
        }
        if (!IsXMLCharacter(c))
        {
            Fail(wxString::Format(_("The text \"%s\" holds a character (U+%04X) that a project file cannot hold."),
                                  text, unsigned(c)));
            return;
        }
        AppendUTF8(out, c);
    }
    if (out.size() >= kBufferSize)
        FlushBuffer();
}

void pmProjectFileWriter::WriteConverted(const wxString& text, bool escape)
{
    // The escapes are made first, in characters; then the whole text goes
    // through the character-set conversion, which must give every character
    // back unchanged, or the save fails rather than losing it.
    bool plain = m_impl->asciiCompatible;
    wxString escaped;
    escaped.reserve(text.length() + 8);
    std::string tmp;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        wxUint32 c = wxUint32((*it).GetValue());
        tmp.clear();
        if (AppendEscape(tmp, c, escape))
            escaped += wxString::FromAscii(tmp.c_str());
        else
        {
            if (c >= 0x80)
                plain = false;
            escaped += *it;
        }
    }
    if (plain)
    {
        wxScopedCharBuffer ascii = escaped.ToAscii();
        Append(ascii.data(), ascii.length());
        return;
    }
    wxCSConv& conv = *m_impl->conv;
    size_t length = conv.FromWChar(nullptr, 0, escaped.wc_str(), escaped.length());
    bool ok = length != wxCONV_FAILED;
    std::string bytes;
    if (ok)
    {
        bytes.resize(length);
        conv.FromWChar(&bytes[0], length, escaped.wc_str(), escaped.length());
        // Some conversions put a substitute in place of what they cannot
        // hold; reading the bytes back shows it.
        wxString back(bytes.data(), conv, bytes.size());
        ok = back == escaped;
    }
    if (!ok)
    {
        Fail(wxString::Format(_("The text \"%s\" holds characters that the encoding %s cannot represent."),
                              text, m_encodingName));
        return;
    }
    Append(bytes.data(), bytes.size());
}

void pmProjectFileWriter::WriteText(const wxString& text, bool escape)
{
    if (m_failed)
        return;
    if (m_impl->conv)
        WriteConverted(text, escape);
    else
        WriteUTF8(text, escape);
}

namespace
{
// The kinds of value data, told apart by their dynamic type: asking a
// variant for its type name makes a string, millions of times over.
enum ValueKind
{
    kKindString,
    kKindLong,
    kKindBool,
    kKindDouble,
    kKindOther
};

ValueKind KindOf(const wxVariant& value)
{
    static const std::type_info& stringType = typeid(*wxVariant(wxString()).GetData());
    static const std::type_info& longType = typeid(*wxVariant(0L).GetData());
    static const std::type_info& boolType = typeid(*wxVariant(false).GetData());
    static const std::type_info& doubleType = typeid(*wxVariant(0.0).GetData());
    const wxVariantData* data = value.GetData();
    if (!data)
        return kKindOther;
    const std::type_info& type = typeid(*data);
    if (type == stringType)
        return kKindString;
    if (type == longType)
        return kKindLong;
    if (type == boolType)
        return kKindBool;
    if (type == doubleType)
        return kKindDouble;
    return kKindOther;
}
}  // namespace

void pmProjectFileWriter::WriteValue(const wxVariant& value, int level)
{
    WriteIndent(level);
    ValueKind kind = KindOf(value);
    const char* typeName = nullptr;
    std::string number;
    switch (kind)
    {
    case kKindString:
        typeName = kTypeString;
        break;
    case kKindLong:
        typeName = kTypeLong;
        number = std::to_string(value.GetLong());
        break;
    case kKindBool:
        typeName = kTypeBool;
        number = value.GetBool() ? "1" : "0";
        break;
    case kKindDouble:
        typeName = kTypeDouble;
        number = pmFormatProjectDouble(value.GetDouble());
        break;
    case kKindOther:
        break;
    }
    wxString otherType;
    if (!typeName)
        otherType = value.IsNull() ? wxString(wxT("null")) : value.GetType();

    WriteRaw("<");
    if (typeName)
        WriteRaw(typeName);
    else
        WriteText(otherType, false);
    WriteRaw(" name=\"");
    WriteText(value.GetName(), false);
    WriteRaw("\">");
    if (kind == kKindString)
    {
        WriteRaw("\"");
        WriteText(value.GetString(), true);
        WriteRaw("\"");
    }
    else if (typeName)
        WriteRaw(number);
    else
        WriteText(value.MakeString(), true);
    WriteRaw("</");
    if (typeName)
        WriteRaw(typeName);
    else
        WriteText(otherType, false);
    WriteRaw(">");
}

// ---------------------------------------------------------------------------
// pmProject: writing

namespace
{
void WriteDocument(pmProjectFileWriter& out, pmDocument* document, int level)
{
    out.WriteIndent(level);
    out.WriteRaw("<document>");
    pmVariantArray values;
    document->WriteProperties(values);
    for (const wxVariant& value : values)
    {
        if (value.GetName() == pmDocument::sm_valueParent)
            continue;
        out.WriteValue(value, level + 1);
        if (out.Failed())
            return;
    }
    for (pmDocument* child : document->GetChildren())
    {
        WriteDocument(out, child, level + 1);
        if (out.Failed())
            return;
    }
    out.WriteIndent(level);
    out.WriteRaw("</document>");
}
}  // namespace

bool pmProject::WriteXML(const wxString& path)
{
    pmProjectFileWriter out;
    if (!out.Open(path, m_encoding))
        return false;

    char declaration[256];
    snprintf(declaration, sizeof(declaration), "<?xml version=\"%s\" encoding=\"%s\"?>%s", "1.0",
             (const char*)out.GetEncodingName().utf8_str(), "\r\n");
    out.WriteRaw(declaration);
    out.WriteRaw(std::string("<") + pmXML_ROOT + " version=\"" + pmXML_VERSION + "\" xmlns=\"" +
                 pmXML_NAMESPACE + "\">");

    out.WriteIndent(1);
    out.WriteRaw("<header>");
    pmVariantArray header;
    WriteHeader(header);
    header.SortByName();
    int docCount = header.Index(sm_valueDocCount);
    if (docCount >= 0)
        header.RemoveAt(size_t(docCount));
    for (const wxVariant& value : header)
        out.WriteValue(value, 2);
    out.WriteIndent(1);
    out.WriteRaw("</header>");

    out.WriteIndent(1);
    out.WriteRaw("<data>");
    if (m_dataRoot)
        WriteDocument(out, m_dataRoot, 2);
    out.WriteIndent(1);
    out.WriteRaw("</data>");
    out.WriteRaw("\r\n");

    out.WriteIndent(1);
    out.WriteRaw("<documents>");
    if (m_rootDocument)
        WriteDocument(out, m_rootDocument, 2);
    out.WriteIndent(1);
    out.WriteRaw("</documents>");
    out.WriteRaw("\r\n\r\n</");
    out.WriteRaw(pmXML_ROOT);
    out.WriteRaw(">\r\n");

    if (!out.Close())
    {
        wxLogError(_("Could not save %s: %s"), path, out.GetError());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// pmProject: reading

namespace
{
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
            AppendUTF8(table[b], wxUint32(out[0]));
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
    std::vector<void (*)(bool)> endHandlers;

    // Calls the end handlers once: to report, or to drop what they hold.
    void EndHandlers(bool report)
    {
        std::vector<void (*)(bool)> handlers;
        handlers.swap(endHandlers);
        for (void (*handler)(bool) : handlers)
            handler(report);
    }
};

ProjectRead& CurrentRead()
{
    static ProjectRead read;
    return read;
}

// Spans one read of a project file (reads may nest: a path read hands its
// bytes on) and reports when the outermost one ends.
class ProjectReadScope
{
public:
    explicit ProjectReadScope(const wxString& path)
    {
        ProjectRead& read = CurrentRead();
        if (read.depth++ == 0)
        {
            read.malformed = 0;
            read.path = path;
        }
    }
    ~ProjectReadScope()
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
        read.EndHandlers(true);
    }
    ProjectReadScope(const ProjectReadScope&) = delete;
    ProjectReadScope& operator=(const ProjectReadScope&) = delete;
};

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
        if (code > kControlPictures && code < kControlPictures + 0x20 &&
            IsForbiddenControl(code - kControlPictures))
            code -= kControlPictures;
        wide[n++] = wchar_t(code);
    }
    out.assign(wide, n);
}

}  // namespace

bool pmIsReadingProjectFile()
{
    return CurrentRead().depth > 0;
}

void pmAddProjectReadEndHandler(void (*handler)(bool report))
{
    std::vector<void (*)(bool)>& handlers = CurrentRead().endHandlers;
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

// Reads a value element into the given variant, reusing its name and the
// scratch text's buffer.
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
    if (element.NameIs(kTypeString))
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
    else if (element.NameIs(kTypeLong))
    {
        const long number = strtol(ValueNumberText(element).c_str(), nullptr, 10);
        if (number >= kSmallest && number <= kLargest)
            value = smallNumbers[size_t(number - kSmallest)];
        else
            value = number;
    }
    else if (element.NameIs(kTypeBool))
        value = flags[strtol(ValueNumberText(element).c_str(), nullptr, 10) != 0 ? 1 : 0];
    else if (element.NameIs(kTypeDouble))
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
bool ReadValue(const pmXmlNode& element, wxVariant& value)
{
    if (!ReadValueData(element, value))
        return false;
    SetValueName(element, value);
    return true;
}
}  // namespace

// Builds the project's trees from a parsed project file.
class pmProjectFileReader
{
public:
    // Documents nested deeper are not read.
    static const int kMaxDocumentDepth = 2000;

    explicit pmProjectFileReader(pmProject* project) : m_project(project) {}

    void ReadHeader(const pmXmlNode& element)
    {
        for (pmXmlNode child = element.FirstChild(); child; child = child.NextSibling())
        {
            if (!child.IsElement())
                continue;
            wxVariant value;
            if (ReadValue(child, value))
                m_project->ReadHeader(value);
        }
    }

    bool ReadDocument(const pmXmlNode& element, pmDocument* parent, bool data, int depth = 0)
    {
        pmDocument* document = BeginDocument(element, parent, data, depth);
        if (!document)
            return false;
        for (pmXmlNode child = element.Child(pmXML_DOCUMENT); child;
             child = child.NextSibling(pmXML_DOCUMENT))
            ReadDocument(child, document, data, depth + 1);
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
            if (!child.NameIs(kTypeString))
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
            pmProjectManager* manager = pmGetProjectManager();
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

namespace
{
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

// Tells where a project file breaks the rules of XML.
void LogNotWellFormed(const std::string& error, uint64_t offset)
{
    wxLogError(_("The project file is not well-formed XML (%s, at byte %ld)."), wxString::FromAscii(error.c_str()),
               long(offset));
}

// Reads the project's trees from the file's bytes, in their encoding: the
// index is built in the bytes of UTF-8 files, in a converted copy of the
// others. Nothing is built unless the whole file is well-formed.
bool ReadProjectBytes(pmProject& project, char* data, size_t size)
{
    std::string converted;
    const std::string declared = DeclaredEncoding(std::string_view(data, size));
    std::unique_ptr<wxMBConv> wide(declared.empty() ? WideEncodingOf(reinterpret_cast<unsigned char*>(data), size)
                                                    : nullptr);
    if (wide)
    {
        wxString text(data, *wide, size);
        if (text.empty() && size > 0)
        {
            wxLogError(_("The project file is not valid text in its encoding."));
            return false;
        }
        if (!text.empty() && text[0] == wxUniChar(0xFEFF))
            text.erase(0, 1);
        wxScopedCharBuffer utf8 = text.utf8_str();
        converted.assign(utf8.data(), utf8.length());
        data = &converted[0];
        size = converted.size();
    }
    else if (!declared.empty())
    {
        // A declared 8-bit encoding is converted to UTF-8 first.
        const wxString name = EncodingName(declared);
        if (name.CmpNoCase(wxT("UTF-8")) != 0 && name.CmpNoCase(wxT("UTF8")) != 0)
        {
            wxCSConv conv(name);
            if (!conv.IsOk())
            {
                wxLogError(_("The project file's encoding %s is not known."), name);
                return false;
            }
            if (!ConvertSingleBytes(std::string_view(data, size), conv, converted))
            {
                wxString text(data, conv, size);
                if (text.empty() && size > 0)
                {
                    wxLogError(_("The project file is not valid text in its encoding %s."), name);
                    return false;
                }
                wxScopedCharBuffer utf8 = text.utf8_str();
                converted.assign(utf8.data(), utf8.length());
            }
            data = converted.empty() ? data : &converted[0];
            size = converted.size();
        }
    }

    pmXmlIndex index;
    if (!index.Parse(data, size))
    {
        LogNotWellFormed(index.GetError(), index.GetErrorOffset());
        return false;
    }
    pmXmlNode root = index.DocumentElement();
    if (!root || !root.NameIs(pmXML_ROOT))
        return false;

    pmProjectFileReader reader(&project);
    for (pmXmlNode section = root.FirstChild(); section; section = section.NextSibling())
    {
        if (!section.IsElement())
            continue;
        if (section.NameIs(pmXML_HEADER))
            reader.ReadHeader(section);
        else if (section.NameIs(pmXML_DATA) || section.NameIs(pmXML_DOCUMENTS))
        {
            pmXmlNode first = section.FirstChild();
            while (first && !first.IsElement())
                first = first.NextSibling();
            if (first)
                reader.ReadDocument(first, nullptr, section.NameIs(pmXML_DATA));
        }
    }
    return true;
}

// The size of the pieces a UTF-8 project file is read in, and of the
// largest document tree indexed at once.
size_t& ReadPieceSize()
{
    static size_t piece = size_t(1) << 20;
    return piece;
}

// Whether a file whose first bytes these are is UTF-8, and so can be read
// in pieces: the format the program writes. Others are converted whole.
bool IsReadInPieces(const std::string& head, uint64_t size)
{
    const std::string declared = DeclaredEncoding(head);
    if (!declared.empty())
    {
        const wxString name = EncodingName(declared);
        return name.CmpNoCase(wxT("UTF-8")) == 0 || name.CmpNoCase(wxT("UTF8")) == 0;
    }
    // A declaration that runs past the first bytes is read with the file.
    if (head.compare(0, 5, "<?xml") == 0 && head.find("?>") == std::string::npos && size > head.size())
        return false;
    std::unique_ptr<wxMBConv> wide(WideEncodingOf(reinterpret_cast<const unsigned char*>(head.data()), head.size()));
    return !wide;
}

// Where the check of a UTF-8 project file finds what the reader builds:
// the root's sections in their order, and the documents of each as a tree
// of byte ranges, a few words per document. The check may run on a thread
// of its own while the build reads what it has found so far: what the two
// share is guarded, and a reader waits for what the check has not reached.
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
        bool ended = false;
        bool lateValues = false;  // a value after its first child document
        bool readEarly = false;   // its own values were read before its end
    };
    struct Section : Range
    {
        bool header = false;
        bool data = false;
        bool ended = false;
        uint32_t document = 0;  // its first element
    };
    // What the build does with a document.
    enum Plan
    {
        kStop,       // nothing: the read stops
        kWhole,      // reads it whole, with all it holds
        kOwnValues,  // reads its own values, then its child documents
        kOwnValuesEarly  // the same before the check reached its end
    };

    ProjectOutline() : m_documents(1) {}

    // The check, run on the calling thread; its end wakes every reader.
    void Run(const pmXmlFile& file, size_t piece)
    {
        pmXmlIndex check;
        const bool ok = check.Check(file, piece, this);
        if (CheckPace())
            CheckPace()(file.Size());
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
        m_ok = ok;
        m_error = check.GetError();
        m_errorOffset = check.GetErrorOffset();
        m_changed.notify_all();
    }
    // Ends a check that could not start (its file did not open).
    void Abandon()
    {
        SetIdentity(std::string());
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
        m_changed.notify_all();
    }

    // The identity of the file checked, once it is open; empty when it
    // did not open.
    void SetIdentity(const std::string& identity)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_identity = identity;
        m_identityKnown = true;
        m_changed.notify_all();
    }
    std::string WaitForIdentity()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_identityKnown || m_finished; });
        return m_identity;
    }

    // Once the check ended: whether the file is well-formed, and why not.
    bool Finished()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_finished;
    }
    bool Ok() const { return m_ok; }
    const std::string& Error() const { return m_error; }
    uint64_t ErrorOffset() const { return m_errorOffset; }
    bool RootIsProject() const { return m_rootIsProject; }
    // Whether a document's own values were read before its end and a value
    // followed its first child: what was built from them is wrong.
    bool EarlyReadFailed() const { return m_earlyReadFailed; }
    // For a build from the whole outline, once the check ended.
    void ForgetEarlyReads()
    {
        m_earlyReadFailed = false;
        for (Document& document : m_documents)
            document.readEarly = false;
    }

    // Wakes the readers, one of whom was told to stop.
    void Wake()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changed.notify_all();
    }

    // Section k, once the check holds all the read needs of it: a header
    // to its end, another section to its first element. False when there
    // is none, or the read stops.
    bool NextSection(size_t k, Section& section, const std::atomic<bool>& stop)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool known = Wait(lock, stop, [&] {
            if (k >= m_sections.size())
                return false;
            const Section& s = m_sections[k];
            return s.ended || (!s.header && s.document);
        });
        if (!known)
            return false;
        section = m_sections[k];
        return true;
    }

    // Whether a document is read whole or by its own values, as soon as
    // the check can tell: at its end, or once it holds a child document and
    // is larger than a piece. Its own values are then those before its
    // first child, in the range given; a value found after that child
    // later makes the read fail (see EarlyReadFailed).
    Plan Decide(uint32_t number, size_t piece, Range& values, const std::atomic<bool>& stop)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool known = Wait(lock, stop, [&] {
            const Document& d = m_documents[number];
            return d.ended || (d.firstChild && !d.lateValues && m_position - d.begin > piece);
        });
        if (!known)
            return kStop;
        Document& document = m_documents[number];
        values = document;
        if (document.ended)
            return document.end - document.begin <= piece || !document.firstChild ? kWhole : kOwnValues;
        document.readEarly = true;
        values.end = m_documents[document.firstChild].begin;
        return kOwnValuesEarly;
    }

    // The ranges of an ended document's bytes less its child documents'.
    void OwnValueRanges(uint32_t number, std::vector<Range>& ranges)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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

    // The child document after the one given (0: the first); 0 when there
    // is no other, or the read stops.
    uint32_t NextChild(uint32_t parent, uint32_t previous, const std::atomic<bool>& stop)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool known = Wait(lock, stop, [&] {
            return previous ? m_documents[previous].next || m_documents[parent].ended
                            : m_documents[parent].firstChild || m_documents[parent].ended;
        });
        if (!known)
            return 0;
        return previous ? m_documents[previous].next : m_documents[parent].firstChild;
    }

    using Pace = void (*)(uint64_t offset);
    static Pace& CheckPace()
    {
        static Pace pace = nullptr;
        return pace;
    }

    void StartElement(const char* name, size_t length, size_t depth, uint64_t offset) override
    {
        Open open;
        Open* parent = m_open.empty() ? nullptr : &m_open.back();
        if (CheckPace() && parent && (parent->kind == kSection || parent->kind == kDocument))
            CheckPace()(offset);
        if (depth == 0)
        {
            // Only the first top-level element is the file's.
            if (!m_sawRoot)
            {
                m_sawRoot = true;
                m_rootIsProject = Is(name, length, pmXML_ROOT);
                open.kind = kRoot;
            }
        }
        else if (parent->kind == kRoot && m_rootIsProject)
        {
            const bool header = Is(name, length, pmXML_HEADER);
            const bool data = Is(name, length, pmXML_DATA);
            if (header || data || Is(name, length, pmXML_DOCUMENTS))
            {
                Section section;
                section.begin = offset;
                section.header = header;
                section.data = data;
                std::lock_guard<std::mutex> lock(m_mutex);
                open = {kSection, uint32_t(m_sections.size()), 0};
                m_sections.push_back(section);
                Published(offset);
            }
        }
        else if (parent->kind == kSection && !m_sections[parent->index].header &&
                 !m_sections[parent->index].document)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            open = {kDocument, AddDocument(offset), 0};
            m_sections[parent->index].document = open.index;
            Published(offset);
        }
        else if (parent->kind == kDocument && Is(name, length, pmXML_DOCUMENT))
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            open = {kDocument, AddDocument(offset), 0};
            if (parent->lastChild)
                m_documents[parent->lastChild].next = open.index;
            else
                m_documents[parent->index].firstChild = open.index;
            parent->lastChild = open.index;
            Published(offset);
        }
        else if (parent->kind == kDocument && parent->lastChild && !parent->lateValues)
        {
            // A value after a child document: rare, and only in files
            // not written by the program.
            parent->lateValues = true;
            std::lock_guard<std::mutex> lock(m_mutex);
            Document& document = m_documents[parent->index];
            document.lateValues = true;
            if (document.readEarly)
                m_earlyReadFailed = true;
            Published(offset);
        }
        m_open.push_back(open);
    }

    void EndElement(uint64_t offset) override
    {
        const Open& open = m_open.back();
        if (open.kind == kDocument || open.kind == kSection)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (open.kind == kDocument)
            {
                m_documents[open.index].end = offset;
                m_documents[open.index].ended = true;
            }
            else
            {
                m_sections[open.index].end = offset;
                m_sections[open.index].ended = true;
            }
            Published(offset);
        }
        m_open.pop_back();
    }

private:
    enum Kind : uint8_t
    {
        kOther,
        kRoot,
        kSection,
        kDocument
    };
    struct Open
    {
        Kind kind = kOther;
        uint32_t index = 0;
        uint32_t lastChild = 0;
        bool lateValues = false;
    };

    static bool Is(const char* name, size_t length, const char* text)
    {
        return SpanIs(name, length, text);
    }
    uint32_t AddDocument(uint64_t offset)
    {
        Document document;
        document.begin = offset;
        m_documents.push_back(document);
        return uint32_t(m_documents.size() - 1);
    }

    // Tells the readers waiting (with the lock held) what the check found.
    void Published(uint64_t offset)
    {
        m_position = offset;
        if (m_waiting)
            m_changed.notify_all();
    }

    // Waits for what a reader needs; false when the check ended without
    // it, failed, or the reader was told to stop.
    template <class Known>
    bool Wait(std::unique_lock<std::mutex>& lock, const std::atomic<bool>& stop, Known known)
    {
        for (;;)
        {
            if (stop || m_earlyReadFailed || (m_finished && !m_ok))
                return false;
            if (known())
                return true;
            if (m_finished)
                return false;
            ++m_waiting;
            m_changed.wait(lock);
            --m_waiting;
        }
    }

    // The check's own state.
    bool m_sawRoot = false;
    bool m_rootIsProject = false;
    std::vector<Open> m_open;
    // Shared with the readers, under the lock.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_waiting = 0;
    uint64_t m_position = 0;  // how far the check has reached
    std::vector<Section> m_sections;
    std::vector<Document> m_documents;
    bool m_earlyReadFailed = false;
    std::string m_identity;
    bool m_identityKnown = false;
    bool m_finished = false;
    bool m_ok = false;
    std::string m_error;
    uint64_t m_errorOffset = 0;
};

// One part of a checked file, in the order the build reads them: the
// header, or a document tree whole, or a document's own values (its bytes
// less its child documents') before its child documents.
struct PartStep
{
    enum Kind : uint8_t
    {
        kHeader,
        kWhole,
        kOwnValues
    };
    Kind kind = kHeader;
    bool data = false;  // a document of the data section
    int depth = 0;
    // Its bytes: these ranges of the file, then for own values read before
    // the document's end, the end tag of its start tag.
    std::vector<ProjectOutline::Range> ranges;
    bool closeElement = false;
};

// Lists the parts of a file in the order the build reads them, as fast as
// the check finds them, as deep as the build reads documents.
class PartPlanner
{
public:
    using Emit = std::function<bool(PartStep&&)>;

    PartPlanner(ProjectOutline& outline, size_t piece, const std::atomic<bool>& stop, Emit emit)
        : m_outline(outline), m_piece(piece), m_stop(stop), m_emit(std::move(emit))
    {
    }

    // False when the listing stopped before the end of the file's parts.
    bool Run()
    {
        ProjectOutline::Section section;
        for (size_t k = 0; m_outline.NextSection(k, section, m_stop); ++k)
        {
            if (section.header)
            {
                PartStep step;
                step.ranges.push_back(section);
                if (!m_emit(std::move(step)))
                    return false;
            }
            else if (section.document && !Plan(section.document, section.data, 0))
                return false;
        }
        return !m_stop && m_outline.Finished() && m_outline.Ok() && !m_outline.EarlyReadFailed();
    }

private:
    bool Plan(uint32_t number, bool data, int depth)
    {
        PartStep step;
        step.data = data;
        step.depth = depth;
        ProjectOutline::Range values;
        switch (m_outline.Decide(number, m_piece, values, m_stop))
        {
        case ProjectOutline::kStop:
            return false;
        case ProjectOutline::kWhole:
            step.kind = PartStep::kWhole;
            step.ranges.push_back(values);
            return m_emit(std::move(step));
        case ProjectOutline::kOwnValues:
            step.kind = PartStep::kOwnValues;
            m_outline.OwnValueRanges(number, step.ranges);
            break;
        case ProjectOutline::kOwnValuesEarly:
            step.kind = PartStep::kOwnValues;
            step.ranges.push_back(values);
            step.closeElement = true;
            break;
        }
        if (!m_emit(std::move(step)))
            return false;
        // The build reads no document below one nested too deep.
        if (depth > pmProjectFileReader::kMaxDocumentDepth)
            return true;
        for (uint32_t child = m_outline.NextChild(number, 0, m_stop); child;
             child = m_outline.NextChild(number, child, m_stop))
            if (!Plan(child, data, depth + 1))
                return false;
        return !m_stop;
    }

    ProjectOutline& m_outline;
    const size_t m_piece;
    const std::atomic<bool>& m_stop;
    Emit m_emit;
};

// A part read and indexed.
struct IndexedPart
{
    PartStep step;
    bool read = false;   // false: the file no longer holds the bytes
    bool indexed = false;
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0;
    pmXmlIndex index;
};

// Reads and indexes the parts of a file in the order the build reads
// them, on a thread of its own, a few parts ahead of the build: the build
// then spends its time building. Without a thread the parts are listed
// first and each is made when asked for.
class PartIndexer
{
public:
    PartIndexer(const pmXmlFile& file, ProjectOutline& outline, size_t piece)
        : m_file(file), m_outline(outline), m_piece(piece)
    {
        for (IndexedPart& part : m_parts)
            m_free.push_back(&part);
        try
        {
            m_thread = std::thread([this] { Produce(); });
        }
        catch (const std::system_error&)
        {
            m_complete = PartPlanner(m_outline, m_piece, m_stop, [this](PartStep&& step) {
                             m_steps.push_back(std::move(step));
                             return true;
                         }).Run();
        }
    }

    ~PartIndexer()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_outline.Wake();
        if (m_thread.joinable())
            m_thread.join();
    }

    // The next part, read and indexed; it stays valid until the next call.
    // Null when there is none.
    const IndexedPart* Take()
    {
        if (!m_thread.joinable())
        {
            if (m_next >= m_steps.size())
                return nullptr;
            IndexedPart& part = m_parts[0];
            part.step = std::move(m_steps[m_next++]);
            Make(part);
            return &part;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_taken)
        {
            m_free.push_back(m_taken);
            m_taken = nullptr;
            m_changed.notify_all();
        }
        m_changed.wait(lock, [this] { return !m_ready.empty() || m_done; });
        if (m_ready.empty())
            return nullptr;
        m_taken = m_ready.front();
        m_ready.pop_front();
        return m_taken;
    }

    // Whether the parts handed out were all the file holds: false when the
    // listing stopped (the check failed, or a document's own values were
    // read before its end and a value followed its first child).
    bool Complete()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_complete;
    }

private:
    void Produce()
    {
        const bool complete = PartPlanner(m_outline, m_piece, m_stop, [this](PartStep&& step) {
                                  IndexedPart* part = nullptr;
                                  {
                                      std::unique_lock<std::mutex> lock(m_mutex);
                                      m_changed.wait(lock, [this] { return !m_free.empty() || m_stop; });
                                      if (m_stop)
                                          return false;
                                      part = m_free.back();
                                      m_free.pop_back();
                                  }
                                  part->step = std::move(step);
                                  Make(*part);
                                  {
                                      std::lock_guard<std::mutex> lock(m_mutex);
                                      m_ready.push_back(part);
                                  }
                                  m_changed.notify_all();
                                  return true;
                              }).Run();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_complete = complete;
            m_done = true;
        }
        m_changed.notify_all();
    }

    void Make(IndexedPart& part)
    {
        const PartStep& step = part.step;
        part.read = part.indexed = false;
        size_t size = 0;
        for (const ProjectOutline::Range& range : step.ranges)
            size += size_t(range.end - range.begin);
        // The end tag of a document read before its end: as long as its
        // start tag's name, with "</" and ">".
        char* out = Reserve(part, size + (step.closeElement ? size + 3 : 0));
        for (const ProjectOutline::Range& range : step.ranges)
        {
            if (!m_file.Read(range.begin, size_t(range.end - range.begin), out))
                return;
            out += range.end - range.begin;
        }
        if (step.closeElement)
        {
            const char* name = part.buffer.get() + 1;
            size_t length = 0;
            while (length + 1 < size && !strchr(" \t\r\n/>", name[length]))
                ++length;
            *out++ = '<';
            *out++ = '/';
            memcpy(out, name, length);
            out += length;
            *out++ = '>';
            size += length + 3;
        }
        part.read = true;
        part.indexed = part.index.Parse(part.buffer.get(), size);
    }

    static char* Reserve(IndexedPart& part, size_t size)
    {
        if (size > part.capacity)
        {
            part.buffer.reset(new char[size]);
            part.capacity = size;
        }
        return part.buffer.get();
    }

    const pmXmlFile& m_file;
    ProjectOutline& m_outline;
    const size_t m_piece;
    std::atomic<bool> m_stop{false};
    // Without a thread: the parts listed, and the next to make.
    std::vector<PartStep> m_steps;
    size_t m_next = 0;
    // Three parts: the one the build holds, one ready, one being made.
    IndexedPart m_parts[3];
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<IndexedPart*> m_free;
    std::deque<IndexedPart*> m_ready;
    IndexedPart* m_taken = nullptr;
    bool m_done = false;
    bool m_complete = false;
};

// Builds the project from a UTF-8 file, one part at a time: a document
// tree no larger than a piece is indexed whole; a larger one is indexed
// without its child documents, which follow one by one. So the bytes and
// the indexes held at once are those of a few such parts.
class ProjectInPieces
{
public:
    ProjectInPieces(const pmXmlFile& file, ProjectOutline& outline, pmProjectFileReader& reader, size_t piece)
        : m_reader(reader), m_parts(file, outline, piece)
    {
    }

    // False when a part could not be read (the file changed since it was
    // checked), or the parts ended before the file's end.
    bool Read()
    {
        // The documents read by their own values, by depth: the parents of
        // the parts that follow; null where nothing is read below.
        std::vector<pmDocument*> open;
        while (const IndexedPart* part = m_parts.Take())
        {
            if (!part->read)
                return false;
            const PartStep& step = part->step;
            if (!part->indexed)
            {
                LogNotWellFormed(part->index.GetError(), step.ranges.front().begin + part->index.GetErrorOffset());
                return false;
            }
            const pmXmlNode element = part->index.DocumentElement();
            if (step.kind == PartStep::kHeader)
            {
                m_reader.ReadHeader(element);
                continue;
            }
            open.resize(size_t(step.depth));
            pmDocument* parent = step.depth > 0 ? open.back() : nullptr;
            if (step.depth > 0 && !parent)
                open.push_back(nullptr);
            else if (step.kind == PartStep::kWhole)
                m_reader.ReadDocument(element, parent, step.data, step.depth);
            else
                open.push_back(m_reader.BeginDocument(element, parent, step.data, step.depth));
        }
        return m_parts.Complete();
    }

private:
    pmProjectFileReader& m_reader;
    PartIndexer m_parts;
};

// A check of a project file, on a thread of its own or done.
struct ProjectCheck
{
    ProjectOutline outline;
    std::thread thread;

    ~ProjectCheck() { Join(); }
    void Join()
    {
        if (thread.joinable())
            thread.join();
    }
};

// A check started while the program starts (see pmStartProjectCheck).
std::unique_ptr<ProjectCheck>& TheEarlyCheck()
{
    static std::unique_ptr<ProjectCheck> check;
    return check;
}

// Holds what is logged while a build runs ahead of the check of its file:
// told when the check passes, dropped when it fails and what was built is
// undone, so that the messages are those of a read that checked first.
class HeldLog : public wxLog
{
public:
    HeldLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~HeldLog() override { Restore(); }

    void Release()
    {
        Restore();
        for (const Record& record : m_records)
            wxLog::OnLog(record.level, record.message, record.info);
        m_records.clear();
    }
    void Drop()
    {
        Restore();
        m_records.clear();
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        m_records.push_back({level, message, info});
    }

private:
    void Restore()
    {
        if (m_active)
            wxLog::SetActiveTarget(m_previous);
        m_active = false;
    }

    struct Record
    {
        wxLogLevel level;
        wxString message;
        wxLogRecordInfo info;
    };
    wxLog* m_previous;
    bool m_active = true;
    std::vector<Record> m_records;
};

// What a read built, undone: its documents, the problems it noted and
// the findings it would report.
class ReadUndo
{
public:
    explicit ReadUndo(pmProject& project)
        : m_project(project), m_problems(project.GetLoadProblems()), m_malformed(CurrentRead().malformed)
    {
        if (pmDocument* root = project.GetRootDocument())
            m_rootTitle = root->GetTitle();
        if (pmDocument* root = project.GetDataRoot())
            m_dataTitle = root->GetTitle();
    }

    // Whether the project holds nothing a read could add to.
    bool CanUndo() const
    {
        return m_project.GetRootDocument() && m_project.GetRootDocument()->GetChildren().empty() &&
               (!m_project.GetDataRoot() || m_project.GetDataRoot()->GetChildren().empty());
    }

    void Undo()
    {
        m_project.DestroyDocuments();
        m_project.DestroyDataDocuments();
        if (pmDocument* root = m_project.GetRootDocument())
            root->SetTitle(m_rootTitle);
        if (pmDocument* root = m_project.GetDataRoot())
            root->SetTitle(m_dataTitle);
        m_project.SetLoadProblems(m_problems);
        CurrentRead().malformed = m_malformed;
        CurrentRead().EndHandlers(false);
    }

private:
    pmProject& m_project;
    const wxArrayString m_problems;
    const size_t m_malformed;
    wxString m_rootTitle, m_dataTitle;
};

bool BuildProject(pmProject& project, const pmXmlFile& file, ProjectOutline& outline)
{
    pmProjectFileReader reader(&project);
    return ProjectInPieces(file, outline, reader, ReadPieceSize()).Read();
}

bool CheckFailed(const ProjectOutline& outline)
{
    if (outline.Ok())
        return false;
    if (!outline.Error().empty())
        LogNotWellFormed(outline.Error(), outline.ErrorOffset());
    return true;
}

// Reads a UTF-8 project file without holding it whole: nothing is built
// from a file that is not well-formed. The check of the whole file runs on
// a thread of its own; the build follows it, part by part, and what it
// built is undone if the check fails.
bool ReadProjectInPieces(pmProject& project, const pmXmlFile& file)
{
    // A check made early serves only the very file this read opened.
    std::unique_ptr<ProjectCheck> check = std::move(TheEarlyCheck());
    const std::string identity = file.Identity();
    if (check && (identity.empty() || check->outline.WaitForIdentity() != identity))
        check.reset();
    const size_t piece = ReadPieceSize();
    if (!check)
    {
        check = std::make_unique<ProjectCheck>();
        ProjectOutline* outline = &check->outline;
        // A file of one piece is checked first, as the build would wait
        // for the check at once.
        if (file.Size() > piece)
        {
            try
            {
                check->thread = std::thread([outline, &file, piece] { outline->Run(file, piece); });
            }
            catch (const std::system_error&)
            {
            }
        }
        if (!check->thread.joinable())
            outline->Run(file, piece);
    }
    ProjectOutline& outline = check->outline;
    ReadUndo undo(project);
    if (outline.Finished() || !undo.CanUndo())
    {
        check->Join();
        if (CheckFailed(outline) || !outline.RootIsProject())
            return false;
        return BuildProject(project, file, outline);
    }

    HeldLog held;
    const bool built = BuildProject(project, file, outline);
    check->Join();
    if (!outline.Ok() || outline.EarlyReadFailed())
    {
        held.Drop();
        undo.Undo();
        if (CheckFailed(outline))
            return false;
        // Values after a child document: the build again, from the whole
        // outline.
        outline.ForgetEarlyReads();
        return BuildProject(project, file, outline);
    }
    held.Release();
    return built && outline.RootIsProject();
}
}  // namespace

void pmStartProjectCheck(const wxString& path)
{
    if (TheEarlyCheck())
        return;
    auto early = std::make_unique<ProjectCheck>();
    ProjectOutline* outline = &early->outline;
    const std::string name(path.fn_str());
    const size_t piece = ReadPieceSize();
    try
    {
        early->thread = std::thread([outline, name, piece] {
            pmXmlFile file;
            if (!file.Open(name.c_str()))
            {
                outline->Abandon();
                return;
            }
            outline->SetIdentity(file.Identity());
            outline->Run(file, piece);
        });
    }
    catch (const std::system_error&)
    {
        return;  // no thread: the read checks the file itself
    }
    TheEarlyCheck() = std::move(early);
}

void pmSetProjectCheckPace(void (*pace)(uint64_t offset))
{
    ProjectOutline::CheckPace() = pace;
}

void pmWaitForProjectCheck()
{
    if (ProjectCheck* early = TheEarlyCheck().get())
        early->Join();
}

void pmEndProjectCheck()
{
    pmWaitForProjectCheck();
    TheEarlyCheck().reset();
}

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
    std::string head(size_t(std::min<uint64_t>(file.Size(), 4096)), '\0');
    if (!head.empty() && !file.Read(0, head.size(), &head[0]))
        return false;
    if (IsReadInPieces(head, file.Size()))
    {
        ProjectReadScope read(path);
        return ReadProjectInPieces(*this, file);
    }

    // Another encoding is converted whole. Read without first clearing the
    // buffer: the file fills all of it.
    const size_t size = size_t(file.Size());
    std::unique_ptr<char[]> bytes(new char[size + 1]);
    if (size > 0 && !file.Read(0, size, bytes.get()))
        return false;
    ProjectReadScope read(path);
    return ReadProjectBytes(*this, bytes.get(), size);
}

int pmProject::IsXMLProjectFile(const wxString& path, int* kind)
{
    if (kind)
        *kind = 0;
    wxLogNull noLog;
    wxFFile file(path, wxT("rb"));
    if (!file.IsOpened())
        return 4;
    wxFileOffset length = file.Length();
    if (length <= 2)
        return 0;
    char bytes[80];
    size_t count = file.Read(bytes, sizeof(bytes));
    if (count == 0)
        return 0;
    if (count >= 3 && bytes[1] == 0 && bytes[2] == 0)
        return 1;
    if (count >= 2 && bytes[0] == '<' && bytes[1] == '?')
    {
        std::string head(bytes, count);
        if (kind)
            *kind = head.find(std::string("<") + pmXML_ROOT) != std::string::npos ? 2 : 1;
        return 2;
    }
    return 0;
}

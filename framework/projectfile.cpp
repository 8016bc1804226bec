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
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>
#include <condition_variable>
#include <deque>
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
    std::vector<void (*)()> endHandlers;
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
        for (void (*handler)() : read.endHandlers)
            handler();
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
        wxLogError(_("The project file is not well-formed XML (%s, at byte %ld)."),
                   wxString::FromAscii(index.GetError().c_str()), long(index.GetErrorOffset()));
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
// of byte ranges, a few words per document.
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
    };
    struct Section : Range
    {
        bool header = false;
        bool data = false;
        uint32_t document = 0;  // its first element
    };

    ProjectOutline() : m_documents(1) {}

    bool RootIsProject() const { return m_rootIsProject; }
    const std::vector<Section>& Sections() const { return m_sections; }
    const Document& At(uint32_t document) const { return m_documents[document]; }

    void StartElement(const char* name, size_t length, size_t depth, uint64_t offset) override
    {
        Open open;
        Open* parent = m_open.empty() ? nullptr : &m_open.back();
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
                open = {kSection, uint32_t(m_sections.size()), 0};
                m_sections.push_back(section);
            }
        }
        else if (parent->kind == kSection && !m_sections[parent->index].header &&
                 !m_sections[parent->index].document)
        {
            open = {kDocument, AddDocument(offset), 0};
            m_sections[parent->index].document = open.index;
        }
        else if (parent->kind == kDocument && Is(name, length, pmXML_DOCUMENT))
        {
            open = {kDocument, AddDocument(offset), 0};
            if (parent->lastChild)
                m_documents[parent->lastChild].next = open.index;
            else
                m_documents[parent->index].firstChild = open.index;
            parent->lastChild = open.index;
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

    bool m_sawRoot = false;
    bool m_rootIsProject = false;
    std::vector<Open> m_open;
    std::vector<Section> m_sections;
    std::vector<Document> m_documents;
};

// Whether a document is read whole, with all it holds: when it fits a
// piece or holds no documents. A larger one is read by its own values,
// its child documents one by one after it.
bool IsReadWhole(const ProjectOutline::Document& document, size_t piece)
{
    return document.end - document.begin <= piece || !document.firstChild;
}

// One part of a checked file, read and indexed: a document tree whole (or
// the header), or a document's own values, its bytes less its children's.
struct IndexedPart
{
    bool ownValues = false;
    uint64_t begin = 0;  // where the part starts in the file
    bool read = false;   // false: the file no longer holds the bytes
    bool indexed = false;
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0;
    pmXmlIndex index;
};

// Reads and indexes the parts of a checked file in the order the build
// asks for them, on a thread of its own, a few parts ahead of the build:
// the build then spends its time building. Without a thread the parts are
// made when asked for.
class PartIndexer
{
public:
    PartIndexer(const pmXmlFile& file, const ProjectOutline& outline, size_t piece)
        : m_file(file), m_outline(outline), m_piece(piece)
    {
        for (const ProjectOutline::Section& section : outline.Sections())
        {
            if (section.header)
                m_plan.push_back({false, 0, section});
            else if (section.document)
                Plan(section.document, 0);
        }
        for (IndexedPart& part : m_parts)
            m_free.push_back(&part);
        if (m_plan.size() < 2)
            return;
        try
        {
            m_thread = std::thread([this] { Produce(); });
        }
        catch (const std::system_error&)
        {
            // Without a thread the build makes each part as it asks.
        }
    }

    ~PartIndexer()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // A part: the header (document 0) or a document, whole or its own
    // values only.
    struct Step
    {
        bool ownValues;
        uint32_t document;
        ProjectOutline::Range range;
    };

    // The part asked for; it stays valid until the next call. Parts made
    // for documents the build skips are passed over.
    const IndexedPart* Take(const Step& wanted)
    {
        if (!m_thread.joinable())
        {
            IndexedPart& part = m_parts[0];
            Make(wanted, part);
            return &part;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_taken)
        {
            m_free.push_back(m_taken);
            m_taken = nullptr;
            m_changed.notify_all();
        }
        for (;;)
        {
            m_changed.wait(lock, [this] { return !m_ready.empty() || m_done; });
            if (m_ready.empty())
                return nullptr;
            IndexedPart* part = m_ready.front();
            m_ready.pop_front();
            if (part->ownValues == wanted.ownValues && part->begin == wanted.range.begin)
            {
                m_taken = part;
                return part;
            }
            m_free.push_back(part);
            m_changed.notify_all();
        }
    }

private:
    // The parts of a document in the order the build reads them, as deep
    // as the build reads documents.
    void Plan(uint32_t number, int depth)
    {
        const ProjectOutline::Document& range = m_outline.At(number);
        if (IsReadWhole(range, m_piece))
        {
            m_plan.push_back({false, number, range});
            return;
        }
        m_plan.push_back({true, number, range});
        // The build reads no document below one nested too deep.
        if (depth > pmProjectFileReader::kMaxDocumentDepth)
            return;
        for (uint32_t child = range.firstChild; child; child = m_outline.At(child).next)
            Plan(child, depth + 1);
    }

    void Produce()
    {
        for (const Step& step : m_plan)
        {
            IndexedPart* part = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return !m_free.empty() || m_stop; });
                if (m_stop)
                    break;
                part = m_free.back();
                m_free.pop_back();
            }
            Make(step, *part);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_ready.push_back(part);
            }
            m_changed.notify_all();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
    }

    void Make(const Step& step, IndexedPart& part)
    {
        part.ownValues = step.ownValues;
        part.begin = step.range.begin;
        part.read = part.indexed = false;
        if (!step.ownValues)
        {
            const size_t size = size_t(step.range.end - step.range.begin);
            part.read = m_file.Read(step.range.begin, size, Reserve(part, size));
            part.indexed = part.read && part.index.Parse(part.buffer.get(), size);
            return;
        }
        // The document's own values: its bytes less its child documents'.
        const ProjectOutline::Document& range = m_outline.At(step.document);
        size_t size = size_t(range.end - range.begin);
        for (uint32_t child = range.firstChild; child; child = m_outline.At(child).next)
            size -= size_t(m_outline.At(child).end - m_outline.At(child).begin);
        char* out = Reserve(part, size);
        uint64_t from = range.begin;
        for (uint32_t child = range.firstChild;; child = m_outline.At(child).next)
        {
            const uint64_t to = child ? m_outline.At(child).begin : range.end;
            if (!m_file.Read(from, size_t(to - from), out))
                return;
            out += to - from;
            if (!child)
                break;
            from = m_outline.At(child).end;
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
    const ProjectOutline& m_outline;
    const size_t m_piece;
    std::vector<Step> m_plan;
    // Three parts: the one the build holds, one ready, one being made.
    IndexedPart m_parts[3];
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<IndexedPart*> m_free;
    std::deque<IndexedPart*> m_ready;
    IndexedPart* m_taken = nullptr;
    bool m_stop = false;
    bool m_done = false;
};

// Builds the project from a checked UTF-8 file, one part at a time: a
// document tree no larger than a piece is indexed whole; a larger one is
// indexed without its child documents, which follow one by one. So the
// bytes and the indexes held at once are those of a few such parts.
class ProjectInPieces
{
public:
    ProjectInPieces(const pmXmlFile& file, const ProjectOutline& outline, pmProjectFileReader& reader,
                    size_t piece)
        : m_outline(outline), m_reader(reader), m_piece(piece), m_parts(file, outline, piece)
    {
    }

    bool Read()
    {
        for (const ProjectOutline::Section& section : m_outline.Sections())
        {
            if (section.header)
            {
                const IndexedPart* part = Take({false, 0, section});
                if (!part)
                    return false;
                m_reader.ReadHeader(part->index.DocumentElement());
            }
            else if (section.document && !ReadDocument(section.document, nullptr, section.data, 0))
                return false;
        }
        return true;
    }

private:
    bool ReadDocument(uint32_t number, pmDocument* parent, bool data, int depth)
    {
        const ProjectOutline::Document& range = m_outline.At(number);
        if (IsReadWhole(range, m_piece))
        {
            const IndexedPart* part = Take({false, number, range});
            if (!part)
                return false;
            m_reader.ReadDocument(part->index.DocumentElement(), parent, data, depth);
            return true;
        }
        const IndexedPart* part = Take({true, number, range});
        if (!part)
            return false;
        pmDocument* document = m_reader.BeginDocument(part->index.DocumentElement(), parent, data, depth);
        if (!document)
            return true;
        for (uint32_t child = range.firstChild; child; child = m_outline.At(child).next)
            if (!ReadDocument(child, document, data, depth + 1))
                return false;
        return true;
    }

    // The part, read and indexed; null when it could not be. The bytes
    // were checked whole: a failure here means the file changed since.
    const IndexedPart* Take(const PartIndexer::Step& step)
    {
        const IndexedPart* part = m_parts.Take(step);
        if (!part || !part->read)
            return nullptr;
        if (part->indexed)
            return part;
        wxLogError(_("The project file is not well-formed XML (%s, at byte %ld)."),
                   wxString::FromAscii(part->index.GetError().c_str()),
                   long(step.range.begin + part->index.GetErrorOffset()));
        return nullptr;
    }

    const ProjectOutline& m_outline;
    pmProjectFileReader& m_reader;
    const size_t m_piece;
    PartIndexer m_parts;
};

// The check of a whole project file: its outline, or why it failed.
struct ProjectCheck
{
    ProjectOutline outline;
    bool ok = false;
    std::string error;
    uint64_t errorOffset = 0;

    void Run(const pmXmlFile& file)
    {
        pmXmlIndex check;
        ok = check.Check(file, ReadPieceSize(), &outline);
        error = check.GetError();
        errorOffset = check.GetErrorOffset();
    }
};

// A check started on a thread of its own while the program starts (see
// pmStartProjectCheck), with the identity of the file it read.
struct EarlyCheck
{
    std::thread thread;
    std::string identity;
    ProjectCheck result;
};

std::unique_ptr<EarlyCheck>& TheEarlyCheck()
{
    static std::unique_ptr<EarlyCheck> check;
    return check;
}

// Reads a UTF-8 project file without holding it whole: a check of the
// whole file first, so that nothing is built from a file that is not
// well-formed, then the build, part by part.
bool ReadProjectInPieces(pmProject& project, const pmXmlFile& file)
{
    ProjectCheck check;
    // A check made early serves only the very file this read opened.
    pmWaitForProjectCheck();
    std::unique_ptr<EarlyCheck> early = std::move(TheEarlyCheck());
    if (early && !early->identity.empty() && early->identity == file.Identity())
        check = std::move(early->result);
    else
        check.Run(file);
    early.reset();
    if (!check.ok)
    {
        if (!check.error.empty())
            wxLogError(_("The project file is not well-formed XML (%s, at byte %ld)."),
                       wxString::FromAscii(check.error.c_str()), long(check.errorOffset));
        return false;
    }
    const ProjectOutline& outline = check.outline;
    if (!outline.RootIsProject())
        return false;
    pmProjectFileReader reader(&project);
    return ProjectInPieces(file, outline, reader, ReadPieceSize()).Read();
}
}  // namespace

void pmStartProjectCheck(const wxString& path)
{
    if (TheEarlyCheck())
        return;
    auto early = std::make_unique<EarlyCheck>();
    EarlyCheck* check = early.get();
    const std::string name(path.fn_str());
    try
    {
        check->thread = std::thread([check, name] {
            pmXmlFile file;
            if (!file.Open(name.c_str()))
                return;
            check->identity = file.Identity();
            check->result.Run(file);
        });
    }
    catch (const std::system_error&)
    {
        return;  // no thread: the read checks the file itself
    }
    TheEarlyCheck() = std::move(early);
}

void pmWaitForProjectCheck()
{
    if (EarlyCheck* early = TheEarlyCheck().get())
        if (early->thread.joinable())
            early->thread.join();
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

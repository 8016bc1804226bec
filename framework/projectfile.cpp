// The XML project file's shared names, and its writing through a
// buffered, encoding-aware writer (the reader is in projectreader.cpp).
#include "framework/projectfile.h"

#include "framework/document.h"
#include "framework/project.h"
#include "framework/variantarray.h"

#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/variant.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <typeinfo>

const char* const pmXML_ROOT = "brackwell-project";
const char* const pmXML_HEADER = "header";
const char* const pmXML_DATA = "data";
const char* const pmXML_DOCUMENTS = "documents";
const char* const pmXML_DOCUMENT = "document";
const char* const pmXML_NAME = "name";
const char* const pmXML_VERSION = "1.0.0.0";
const char* const pmXML_NAMESPACE = "http://www.brackwell.com/formwrighter";
const char* const pmXML_STRING = "string";
const char* const pmXML_LONG = "long";
const char* const pmXML_BOOL = "bool";
const char* const pmXML_DOUBLE = "double";

namespace
{
const size_t kBufferSize = 1 << 20;
}  // namespace

bool pmIsStoredAsPicture(wxUint32 c)
{
    return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D;
}

void pmAppendUTF8(std::string& out, wxUint32 c)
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
        if (c > pmCONTROL_PICTURES && c < pmCONTROL_PICTURES + 0x20 &&
            pmIsStoredAsPicture(c - pmCONTROL_PICTURES))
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
        if (c > pmCONTROL_PICTURES && c < pmCONTROL_PICTURES + 0x20 &&
            pmIsStoredAsPicture(c - pmCONTROL_PICTURES))
            out += wxUniChar(c - pmCONTROL_PICTURES);
        else
            out += *it;
    }
    text = out;
}

// ---------------------------------------------------------------------------
// Writer

struct pmProjectFileWriter::Impl
{
    wxFFile own;
    wxFFile* file = &own;             // the caller's when it lent one
    std::string buffer;
    std::unique_ptr<wxCSConv> conv;   // null: UTF-8
    uint64_t flushed = 0;             // the bytes handed to the file
    bool asciiCompatible = true;
};

pmProjectFileWriter::pmProjectFileWriter() : m_impl(new Impl) {}

pmProjectFileWriter::~pmProjectFileWriter()
{
    if (m_impl->own.IsOpened())
        m_impl->own.Close();
    delete m_impl;
}

bool pmProjectFileWriter::Open(const wxString& path, const wxString& encoding)
{
    {
        wxLogNull noLog;
        if (!m_impl->own.Open(path, wxT("wb")))
            return false;
    }
    m_impl->file = &m_impl->own;
    return Begin(encoding);
}

bool pmProjectFileWriter::Open(wxFFile& file, const wxString& encoding)
{
    if (!file.IsOpened())
        return false;
    m_impl->file = &file;
    return Begin(encoding);
}

bool pmProjectFileWriter::Begin(const wxString& encoding)
{
    m_failed = false;
    m_error.clear();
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
    if (!m_impl->file->IsOpened())
        return false;
    FlushBuffer();
    if (!m_impl->file->Flush())
        Fail(_("The project file could not be written completely."));
    // A lent file stays open: its owner closes it.
    bool closed = true;
    if (m_impl->file == &m_impl->own)
    {
        wxLogNull noLog;
        closed = m_impl->own.Close();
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
    m_impl->flushed += buffer.size();
    if (buffer.empty() || m_failed)
    {
        buffer.clear();
        return;
    }
    size_t written;
    {
        wxLogNull noLog;
        written = m_impl->file->Write(buffer.data(), buffer.size());
    }
    if (written != buffer.size() || m_impl->file->Error())
        Fail(_("The project file could not be written completely (is the disk full?)."));
    buffer.clear();
}

uint64_t pmProjectFileWriter::Position() const
{
    return m_impl->flushed + m_impl->buffer.size();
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
    if (pmIsStoredAsPicture(c))
    {
        char ref[16];
        snprintf(ref, sizeof(ref), "&#x%X;", pmCONTROL_PICTURES + c);
        out += ref;
        return true;
    }
    return false;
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
        pmAppendUTF8(out, c);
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
    pmWriteIndent(level, *this);
    ValueKind kind = KindOf(value);
    const char* typeName = nullptr;
    std::string number;
    switch (kind)
    {
    case kKindString:
        typeName = pmXML_STRING;
        break;
    case kKindLong:
        typeName = pmXML_LONG;
        number = std::to_string(value.GetLong());
        break;
    case kKindBool:
        typeName = pmXML_BOOL;
        number = value.GetBool() ? "1" : "0";
        break;
    case kKindDouble:
        typeName = pmXML_DOUBLE;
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
        pmWriteConvertedText(otherType, *this);
    WriteRaw(" name=\"");
    pmWriteConvertedText(value.GetName(), *this);
    WriteRaw("\">");
    if (kind == kKindString)
    {
        WriteRaw("\"");
        pmWriteEscapedText(value.GetString(), *this);
        WriteRaw("\"");
    }
    else if (typeName)
        WriteRaw(number);
    else
        pmWriteEscapedText(value.MakeString(), *this);
    WriteRaw("</");
    if (typeName)
        WriteRaw(typeName);
    else
        pmWriteConvertedText(otherType, *this);
    WriteRaw(">");
}

// ---------------------------------------------------------------------------
// pmProject: writing

void pmWriteIndent(int level, pmProjectFileWriter& out)
{
    out.WriteIndent(level);
}

void pmWriteConvertedText(const wxString& text, pmProjectFileWriter& out)
{
    out.WriteText(text, false);
}

void pmWriteEscapedText(const wxString& text, pmProjectFileWriter& out)
{
    out.WriteText(text, true);
}

bool pmProject::WriteXMLValue(pmProjectFileWriter& out, const wxVariant& value, int level, pmDocument* document)
{
    const uint64_t start = out.Position() + 2 + 2 * uint64_t(level);  // after the line break and indent
    out.WriteValue(value, level);
    uint64_t size = out.Position() - start;
    // The reader measures a file of another encoding made UTF-8, where a
    // character may take more bytes.
    if (size > pmPROJECT_VALUE_LIMIT / 4 && out.GetEncodingName() != wxT("UTF-8"))
    {
        const wxString text = value.MakeString();
        const size_t utf8 = text.utf8_str().length();
        if (utf8 > text.length())
            size += utf8 - text.length();
    }
    if (size > pmPROJECT_VALUE_LIMIT && !out.Failed())
        out.Fail(wxString::Format(_("The property \"%s\" of \"%s\" takes %llu bytes, more than the %llu bytes a value of a project file may take: the project is not saved."),
                                  value.GetName(), document ? document->GetTitle() : wxString(_("the project")),
                                  (unsigned long long)size, (unsigned long long)pmPROJECT_VALUE_LIMIT));
    return !out.Failed();
}

bool pmProject::WriteXMLDocument(pmProjectFileWriter& out, pmDocument* document, int level)
{
    pmWriteIndent(level, out);
    out.WriteRaw("<document>");
    pmVariantArray values;
    document->WriteProperties(values);
    for (const wxVariant& value : values)
    {
        if (value.GetName() == pmDocument::sm_valueParent)
            continue;
        if (!WriteXMLValue(out, value, level + 1, document))
            return false;
    }
    for (pmDocument* child : document->GetChildren())
        if (!WriteXMLDocument(out, child, level + 1))
            return false;
    pmWriteIndent(level, out);
    out.WriteRaw("</document>");
    return !out.Failed();
}

bool pmProject::WriteXMLHeader(pmProjectFileWriter& out, int level)
{
    pmWriteIndent(level, out);
    out.WriteRaw("<header>");
    pmVariantArray header;
    WriteHeader(header);
    header.SortByName();
    int docCount = header.Index(sm_valueDocCount);
    if (docCount >= 0)
        header.RemoveAt(size_t(docCount));
    for (const wxVariant& value : header)
        if (!WriteXMLValue(out, value, level + 1, nullptr))
            return false;
    pmWriteIndent(level, out);
    out.WriteRaw("</header>");
    return !out.Failed();
}

namespace
{
// The whole file through the writer, which is open.
bool WriteProjectXML(pmProject& project, pmProjectFileWriter& out, const wxString& path);
}  // namespace

bool pmProject::WriteXML(const wxString& path)
{
    pmProjectFileWriter out;
    if (!out.Open(path, m_encoding))
        return false;
    return WriteProjectXML(*this, out, path);
}

bool pmWriteProjectXML(pmProject& project, wxFFile& file, const wxString& path)
{
    pmProjectFileWriter out;
    if (!out.Open(file, project.GetEncoding()))
        return false;
    return WriteProjectXML(project, out, path);
}

namespace
{
bool WriteProjectXML(pmProject& project, pmProjectFileWriter& out, const wxString& path)
{

    char declaration[256];
    snprintf(declaration, sizeof(declaration), "<?xml version=\"%s\" encoding=\"%s\"?>%s", "1.0",
             (const char*)out.GetEncodingName().utf8_str(), "\r\n");
    out.WriteRaw(declaration);
    out.WriteRaw(std::string("<") + pmXML_ROOT + " version=\"" + pmXML_VERSION + "\" xmlns=\"" +
                 pmXML_NAMESPACE + "\">");

    project.WriteXMLHeader(out, 1);

    pmWriteIndent(1, out);
    out.WriteRaw("<data>");
    if (project.GetDataRoot())
        project.WriteXMLDocument(out, project.GetDataRoot(), 2);
    pmWriteIndent(1, out);
    out.WriteRaw("</data>");
    out.WriteRaw("\r\n");

    pmWriteIndent(1, out);
    out.WriteRaw("<documents>");
    if (project.GetRootDocument())
        project.WriteXMLDocument(out, project.GetRootDocument(), 2);
    pmWriteIndent(1, out);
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
}  // namespace


#include "base/encoding/encodingdetect.h"

#include <wx/ffile.h>
#include <wx/fontmap.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/files/xmlload.h"
#include "base/encoding/encodingnames.h"
#include "base/encoding/languages.h"
#include "base/files/fileops.h"
#include "base/files/filereplace.h"

namespace
{
const size_t g_declarationWindow = 1000;
const char g_encodingKey[] = "encoding=";
const char g_charsetKey[] = "charset=";
const char g_doctypeKeyword[] = "<!DOCTYPE";
const char g_xmlDeclarationMarker[] = "?xml";

// The first bytes of a file, with two zero bytes behind them so that every
// reading below stops inside the buffer.
bool ReadWindow(const wxString& path, size_t size, std::vector<char>& buffer)
{
    wxLogNull noLog;
    wxFFile file(path, "r");
    if (!file.IsOpened())
        return false;
    buffer.assign(size + 2, '\0');
    const size_t got = file.Read(buffer.data(), size);
    buffer.resize(got + 2);
    buffer[got] = buffer[got + 1] = '\0';
    return true;
}

// The window read in the four ways a declaration may be written: bytes as
// characters, ISO8859-1, UTF-8 and UTF-16 in this machine's byte order.
// Empty for a reading that fails.
wxString ReadWindowAs(const std::vector<char>& buffer, int reading)
{
    wxLogNull noLog;
    const char* bytes = buffer.data();
    const size_t eightBitLength = std::strlen(bytes);
    switch (reading)
    {
    case 0:
    {
        wxString text;
        for (size_t i = 0; i < eightBitLength; ++i)
            text += wxUniChar(static_cast<unsigned int>(static_cast<unsigned char>(bytes[i])));
        return text;
    }
    case 1:
        return wxString(bytes, wxCSConv("ISO8859-1"), eightBitLength);
    case 2:
        return wxString(bytes, wxCSConv("UTF-8"), eightBitLength);
    default:
    {
        size_t length = 0;
        while (length + 1 < buffer.size() && (bytes[length] || bytes[length + 1]))
            length += 2;
        return wxString(bytes, wxMBConvUTF16(), length);
    }
    }
}

const int g_readingCount = 4;

bool IsBlankOrQuote(wxUniChar ch)
{
    return ch == '"' || ch == '\'' || ch == ' ';
}

bool EndsValue(wxUniChar ch)
{
    return IsBlankOrQuote(ch) || ch == ';' || ch == '\n' || ch == '\r';
}

// True (and value set) when the text holds the key.
bool FindDeclaredValue(const wxString& text, wxString& value)
{
    size_t at = text.find(g_encodingKey);
    size_t keyLength = std::strlen(g_encodingKey);
    if (at == wxString::npos)
    {
        at = text.find(g_charsetKey);
        keyLength = std::strlen(g_charsetKey);
    }
    if (at == wxString::npos)
        return false;
    size_t i = at + keyLength;
    while (i < text.length() && IsBlankOrQuote(text[i]))
        ++i;
    const size_t start = i;
    while (i < text.length() && !EndsValue(text[i]))
        ++i;
    value = text.substr(start, i - start);
    return true;
}

// Whether the whole file converts under the named encoding. As for the
// toolkit's text files, a conversion fails when more than four bytes give no
// text at all; shorter files read under any encoding.
bool FileConvertsAs(const wxString& path, const wxString& encoding)
{
    wxLogNull noLog;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    std::vector<char> bytes(static_cast<size_t>(length) + 4, '\0');
    if (file.Read(bytes.data(), static_cast<size_t>(length)) != static_cast<size_t>(length))
        return false;
    if (length <= 4)
        return true;
    wxCSConv conv(encoding);
    return !wxString(bytes.data(), conv, static_cast<size_t>(length)).empty();
}

// The DOCTYPE declaration; with wholeDeclaration the ">" that ends it is
// the first one outside an internal subset in brackets.
wxString FindDoctype(const wxString& path, bool wholeDeclaration)
{
    std::vector<char> buffer;
    if (!ReadWindow(path, g_declarationWindow, buffer))
        return wxString();
    for (int reading = 0; reading < g_readingCount; ++reading)
    {
        const wxString text = ReadWindowAs(buffer, reading);
        const size_t at = text.find(g_doctypeKeyword);
        if (text.empty() || at == wxString::npos)
            continue;
        size_t end = at;
        int depth = 0;
        for (; end < text.length(); ++end)
        {
            const wxUniChar ch = text[end];
            if (wholeDeclaration && ch == '[')
                ++depth;
            else if (wholeDeclaration && ch == ']' && depth > 0)
                --depth;
            else if (ch == '>' && depth == 0)
                break;
        }
        return text.substr(at, end - at) + ">";
    }
    return wxString();
}

// Puts the declaration back as the second line of the re-saved file, in
// the file's own encoding, every other line keeping its line end.
bool InsertDoctypeLine(std::string& bytes, const wxString& doctype, const wxString& encoding)
{
    const size_t end = bytes.find('\n');
    if (end == std::string::npos || end + 1 >= bytes.size() ||
        bytes.substr(0, end).find(g_xmlDeclarationMarker) == std::string::npos)
        return true;   // nothing to put it into; the content itself is fine
    wxCSConv conv(encoding.empty() ? wxString("UTF-8") : encoding);
    const wxCharBuffer line = doctype.mb_str(conv);
    if (!line.data() || (line.length() == 0 && !doctype.empty()))
        return false;
    const bool crlf = end > 0 && bytes[end - 1] == '\r';
    bytes.insert(end + 1, std::string(line.data(), line.length()) + (crlf ? "\r\n" : "\n"));
    return true;
}
}  // namespace

wxString GetDeclaredEncoding(const wxString& path)
{
    std::vector<char> buffer;
    if (!ReadWindow(path, g_declarationWindow, buffer))
        return wxString();
    for (int reading = 0; reading < g_readingCount; ++reading)
    {
        const wxString text = ReadWindowAs(buffer, reading);
        wxString value;
        if (!text.empty() && FindDeclaredValue(text, value))
            return value;
    }
    return wxString();
}

bool HasUtf8Bom(const wxString& path)
{
    std::vector<char> buffer;
    if (!ReadWindow(path, 4, buffer) || buffer.size() < 3 + 2)
        return false;
    return static_cast<unsigned char>(buffer[0]) == 0xEF &&
           static_cast<unsigned char>(buffer[1]) == 0xBB &&
           static_cast<unsigned char>(buffer[2]) == 0xBF;
}

bool IsUtf8TextFile(const wxString& path)
{
    return HasUtf8Bom(path) || FileConvertsAs(path, "UTF-8");
}

wxString DetectTextFileEncoding(const wxString& path)
{
    std::vector<char> buffer;
    if (!ReadWindow(path, 4, buffer))
        return wxString();
    const unsigned char* mark = reinterpret_cast<const unsigned char*>(buffer.data());
    const size_t got = buffer.size() - 2;
    if (got >= 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF)
        return "UTF-8";
    if (got >= 2 && ((mark[0] == 0xFE && mark[1] == 0xFF) || (mark[0] == 0xFF && mark[1] == 0xFE)))
        return "UTF-16";
    for (const char* candidate : {"UTF-8", "ISO8859-2", "UTF-16"})
        if (FileConvertsAs(path, candidate))
            return candidate;
    return wxString();
}

wxString GetDoctypeDeclaration(const wxString& path)
{
    return FindDoctype(path, false);
}

bool ReformatXmlFile(const wxString& path)
{
    // The whole declaration, internal subset included: cutting it at its
    // first ">" would leave the re-saved file malformed.
    const wxString doctype = FindDoctype(path, true);

    wxXmlDocument document;
    if (!wbLoadXmlFile(document, path))
        return false;
    // The declaration goes back in its original words below; the toolkit's
    // own copy would repeat it without the internal subset.
    document.SetDoctype(wxXmlDoctype());

    wbTemporaryBeside temporary(path);
    if (!temporary.IsOk())
        return false;
    wxMemoryOutputStream saved;
    if (!document.Save(saved, 1))
        return false;
    std::string bytes(saved.GetLength(), '\0');
    saved.CopyTo(&bytes[0], bytes.size());
    if (!doctype.empty() && !InsertDoctypeLine(bytes, doctype, document.GetFileEncoding()))
        return false;
    return WriteAllBytes(temporary.GetDescriptor(), bytes) && temporary.PutInPlace();
}

namespace
{
// A text for each encoding the toolkit supports, in its order; encodings
// without one are left out.
wxArrayString SupportedEncodingTexts(wxString (*textOf)(wxFontEncoding))
{
    wxArrayString texts;
    const size_t count = wxFontMapperBase::GetSupportedEncodingsCount();
    for (size_t i = 0; i < count; ++i)
    {
        const wxString text = textOf(wxFontMapperBase::GetEncoding(i));
        if (!text.empty())
            texts.Add(text);
    }
    return texts;
}
}  // namespace

wxArrayString GetKnownEncodingNames()
{
    return SupportedEncodingTexts(&wxFontMapperBase::GetEncodingName);
}

wxArrayString GetKnownEncodingDescriptions()
{
    return SupportedEncodingTexts(&wxFontMapperBase::GetEncodingDescription);
}

namespace
{
// The font mapper's encoding at an index; out of range gives one it does not know.
wxFontEncoding KnownEncodingAt(int n)
{
    if (n < 0 || static_cast<size_t>(n) >= wxFontMapperBase::GetSupportedEncodingsCount())
        return wxFONTENCODING_MAX;
    return wxFontMapperBase::GetEncoding(static_cast<size_t>(n));
}
}  // namespace

wxString GetKnownEncodingName(int n)
{
    return wxFontMapperBase::GetEncodingName(KnownEncodingAt(n));
}

wxString GetKnownEncodingDescription(int n)
{
    return wxFontMapperBase::GetEncodingDescription(KnownEncodingAt(n));
}

wxString GetEncodingDescriptionFromName(const wxString& name)
{
    if (name.empty())
        return wxString();
    wxFontEncoding encoding = wxFontMapperBase::GetEncodingFromName(name);
    if (encoding != wxFONTENCODING_MAX)
        return wxFontMapperBase::GetEncodingDescription(encoding);
    // Not one of the mapper's own names: let it parse the charset text.
    encoding = wxFontMapperBase::Get()->CharsetToEncoding(name, false);
    if (encoding == wxFONTENCODING_MAX || encoding == wxFONTENCODING_SYSTEM ||
        encoding == wxFONTENCODING_DEFAULT)
        return wxString();
    return wxFontMapperBase::GetEncodingDescription(encoding);
}

wxString GetEncodingNameFromDescription(const wxString& description)
{
    const size_t count = wxFontMapperBase::GetSupportedEncodingsCount();
    for (size_t i = 0; i < count; ++i)
    {
        const wxFontEncoding encoding = wxFontMapperBase::GetEncoding(i);
        if (wxFontMapperBase::GetEncodingDescription(encoding) == description)
            return wxFontMapperBase::GetEncodingName(encoding);
    }
    return wxString();
}

namespace
{
wxString RowOf(const wxArrayString& column, int row)
{
    return row >= 0 && static_cast<size_t>(row) < column.size() ? column[row] : wxString();
}
}  // namespace

wxString GetCharsetDisplayName(int row)
{
    return RowOf(GetCharsetDisplayNames(), row);
}

wxString GetEncodingNameForCharset(int charset)
{
    return RowOf(GetCharsetEncodingNames(), FindCharsetValue(charset));
}

wxString GetLanguageDisplayName(int row)
{
    return RowOf(GetLanguageDisplayNames(), row);
}

wxString GetLanguageTag(int row)
{
    return RowOf(GetLanguageTags(), row);
}

#include "base/files/textfileutils.h"

#include <wx/datstrm.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/intl.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/files/filereplace.h"

namespace
{
// Library line-ending kinds: 1 is "native", 3 CR LF, and any value other
// than 0, 1 and 3 means LF alone.
const int kLineEndNative = 1;
const int kLineEndLF = 2;

// Strings longer than this are not read from a data stream; a damaged or
// hostile length must not make the reader allocate without bound.
const wxUint32 kMaxDataStringLength = 64 * 1024 * 1024;

int HexValue(wxUniChar c)
{
    const int value = DigitValue(c);
    return value < 16 ? value : -1;
}

// Reads exactly count bytes, in pieces so that a length larger than what the
// stream holds fails at its end instead of allocating it all first.
bool ReadExactly(wxDataInputStream& stream, wxUint32 count, std::string& bytes)
{
    bytes.clear();
    wxUint8 buffer[65536];
    while (bytes.size() < count)
    {
        size_t want = std::min<size_t>(sizeof(buffer), count - bytes.size());
        stream.Read8(buffer, want);
        if (!stream.IsOk())
            return false;
        bytes.append(reinterpret_cast<const char*>(buffer), want);
    }
    return true;
}
// Reads a file and splits it into lines at CR LF, LF or CR, as the text
// file class does. False when the file cannot be read or its bytes do not
// convert: a conversion that silently gives nothing must not pass for an
// empty file.
bool ReadLines(const wxString& path, const wxMBConv& conv, wxArrayString& lines)
{
    lines.Clear();
    std::string bytes;
    {
        wxLogNull noLog;
        wxFile file;
        if (!wxFileExists(path) || !file.Open(path, wxFile::read))
            return false;
        wxFileOffset length = file.Length();
        if (length < 0)
            return false;
        bytes.resize(static_cast<size_t>(length));
        if (length > 0 && file.Read(&bytes[0], bytes.size()) != static_cast<ssize_t>(bytes.size()))
            return false;
    }
    wxString text;
    if (!bytes.empty())
    {
        size_t outLength = 0;
        wxWCharBuffer wide = conv.cMB2WC(bytes.data(), bytes.size(), &outLength);
        if (!wide || outLength == wxCONV_FAILED)
        {
            wxLogError(_("Failed to convert file \"%s\" to Unicode."), path);
            return false;
        }
        text.assign(wide.data(), outLength);
    }
    wxString line;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c == wxT('\r') || c == wxT('\n'))
        {
            if (c == wxT('\r') && i + 1 < text.length() && text[i + 1] == wxT('\n'))
                ++i;
            lines.Add(line);
            line.clear();
        }
        else
            line += c;
    }
    if (!line.empty())
        lines.Add(line);
    return true;
}
}  // namespace

wxString ReadTextFileLines(const wxString& path, const wxMBConv& conv)
{
    wxArrayString lines;
    if (!ReadLines(path, conv, lines))
        return wxString();
    wxString text;
    for (const wxString& line : lines)
        text << line << wxT('\n');
    return text;
}

bool ConvertTextFileEncoding(const wxString& path, const wxMBConv& from, const wxMBConv& to)
{
    wxArrayString lines;
    if (!ReadLines(path, from, lines))
        return false;

    // Write the new text beside the old and move it over only when it is
    // complete; the old file stays until then.
    wxLogNull noLog;
    wbTemporaryBeside temporary(path);
    if (!temporary.IsOk())
        return false;
    {
        wxFFileOutputStream out(temporary.GetFile());
        wxTextOutputStream text(out, wxEOL_NATIVE, to);
        for (const wxString& line : lines)
            text.WriteString(line + wxT("\n"));
        text.Flush();
        if (!out.IsOk())
            return false;
    }
    // The file keeps its permissions across the move.
    return temporary.PutInPlace();
}

bool AppendFileToFile(const wxString& source, const wxString& target)
{
    FILE* out = wxFopen(target, wxT("ab"));
    FILE* in = wxFopen(source, wxT("rb"));
    if (!out || !in)
    {
        if (out)
            fclose(out);
        if (in)
            fclose(in);
        return true;
    }
    bool ok = fseek(out, 0, SEEK_END) == 0;
    char buffer[4096];
    while (ok)
    {
        size_t got = fread(buffer, 1, sizeof(buffer), in);
        if (ferror(in))
            ok = false;
        else if (got > 0 && fwrite(buffer, 1, got, out) != got)
            ok = false;
        if (feof(in))
            break;
    }
    fclose(in);
    if (fclose(out) != 0)
        ok = false;
    return ok;
}

wxString ReadDataString(wxDataInputStream& stream, bool toolkitFormat)
{
    // Both forms are read here, so the length is checked before anything
    // is allocated.
    wxUint32 length = stream.Read32();
    if (length == 0 || !stream.IsOk() || length > kMaxDataStringLength)
        return wxString();
    std::string bytes;
    if (!ReadExactly(stream, length, bytes))
        return wxString();
    if (toolkitFormat)
        return wxString(bytes.data(), *stream.GetConv(), bytes.size());
    size_t end = bytes.find('\0');
    if (end != std::string::npos)
        bytes.resize(end);
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

wxString TextFromUtf8(const char* bytes)
{
    if (!bytes)
        return wxString();
    return wxString::FromUTF8(bytes);
}

wxString DecodeUrl(const wxString& text)
{
    std::string bytes;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c == wxT('%'))
        {
            if (i + 2 >= text.length())
                return wxString();
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0)
                return wxString();
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        }
        else if (c.GetValue() < 0x80)
            bytes += static_cast<char>(c.GetValue());
        else
            // A character that should have been escaped: its UTF-8 bytes,
            // so that it decodes as itself.
            bytes += wxString(c).utf8_string();
    }
    wxString result = TextFromUtf8(bytes.c_str());
    if (result.empty())
        result = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return result;
}

wxString RedecodeAsUtf8(const wxString& text)
{
    std::string bytes;
    for (wxUniChar c : text)
    {
        if (c.GetValue() > 255)
            return text;
        bytes += static_cast<char>(c.GetValue());
    }
    wxString result = TextFromUtf8(bytes.c_str());
    return result.empty() ? text : result;
}

wxString DecodeUrlEscapesSimple(const wxString& text)
{
    if (text.Find(wxT('%')) == wxNOT_FOUND)
        return text;
    wxString result;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c == wxT('%') && i + 2 < text.length() &&
            text[i + 1].GetValue() >= '0' && text[i + 1].GetValue() <= '9')
        {
            const wxUint32 second = text[i + 2].GetValue();
            int low = HexValue(text[i + 2]);
            if (low < 0)
                low = second <= 64 ? int(second & 0x0F) : int((second - 55) & 0x0F);
            result += wxUniChar(16 * (text[i + 1].GetValue() - '0') + low);
            i += 2;
        }
        else
            result += c;
    }
    return result;
}

wxString FileURLToPath(const wxString& url)
{
    wxString rest = url;
    bool withAuthority = false;
    if (rest.StartsWith(wxT("file://"), &rest))
        withAuthority = true;
    else
        rest.StartsWith(wxT("file:"), &rest);

    wxString host;
    if (withAuthority && !rest.empty() && rest[0] != wxT('/'))
    {
        // "file://host/path": a named host is a network share; "localhost"
        // is this machine.
        host = rest.BeforeFirst(wxT('/'));
        rest = rest.Find(wxT('/')) == wxNOT_FOUND ? wxString() : wxT("/") + rest.AfterFirst(wxT('/'));
        if (host.IsSameAs(wxT("localhost"), false))
            host.clear();
    }
    wxString path = DecodeUrl(rest);
    // "/C:/dir" is a drive path written the URL way.
    if (path.length() >= 3 && path[0] == wxT('/') && wxIsalpha(path[1]) && path[2] == wxT(':'))
        path.erase(0, 1);
    if (!host.empty())
        return wxT("//") + host + path;
    return path;
}

bool SplitAtAnchor(const wxString& text, wxString& before, wxString& after)
{
    int hash = text.Find(wxT('#'), true);
    if (hash == wxNOT_FOUND || (hash > 0 && text[hash - 1] == wxT('&')))
    {
        before = text;
        after.clear();
        return false;
    }
    before = text.Left(hash);
    after = text.Mid(hash + 1);
    return true;
}

int ResolveNativeLineEnding(int kind)
{
    return kind == kLineEndNative ? kLineEndLF : kind;
}

int DigitValue(wxUniChar c)
{
    const wxUint32 v = c.GetValue();
    if (v >= '0' && v <= '9')
        return int(v - '0');
    if (v >= 'A' && v <= 'Z')
        return int(v - 'A' + 10);
    if (v >= 'a' && v <= 'z')
        return int(v - 'a' + 10);
    return -1;
}

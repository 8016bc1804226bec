/*
 * Helpers shared by the framework: files and streams, text for HTML, images held as encoded bytes,
 * settings, a binary record format, simple page scanning, and colours and paths. Several functions
 * just pass to the base library, adding a default or a type. The larger parts rest on a few low
 * helpers: whole files are read through pmReadFileBytes(), and the image block encodes and decodes
 * by way of a temporary file. The record readers mirror the writers byte for byte, so the two
 * sides have to change together.
 */
#include "framework/fwutils.h"

#include "base/files/fileops.h"
#include "base/files/saveretry.h"
#include "base/files/textfile.h"
#include "base/ui/launch.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "framework/variantarray.h"
#include "widgets/uitheme.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/datstrm.h>
#include <wx/dc.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
wxString MakeTempFile(const wxString& prefix)
{
    return MakeTempFileName(prefix);
}
}  // namespace

// ---------------------------------------------------------------------------
// Files and streams

unsigned char* pmReadStreamToBuffer(wxInputStream& stream, size_t count)
{
    // At least one byte is allocated, so a count of zero still gives a non-null array. The caller
    // owns it and frees it with delete[].
    unsigned char* data = new unsigned char[count ? count : 1];
    if (count)
        stream.Read(data, count);
    return data;
}

unsigned char* pmReadFileToBuffer(const wxString& filename, size_t count)
{
    wxFileInputStream stream(filename);
    if (!stream.IsOk())
        return nullptr;
    return pmReadStreamToBuffer(stream, count);
}

bool pmWriteBufferToStream(wxOutputStream& stream, const void* data, size_t count)
{
    stream.Write(data, count);
    return stream.IsOk();
}

bool pmWriteBufferToFile(const wxString& filename, const void* data, size_t count)
{
    wxFileOutputStream stream(filename);
    if (!stream.IsOk())
        return false;
    stream.Write(data, count);
    // Closing is part of the result: data still held back may fail to be written at that point.
    return stream.IsOk() && stream.Close();
}

bool pmIsFileReadOnly(const wxString& filename)
{
    return IsFileReadOnly(filename);
}

wxString pmFileNameToURL(const wxString& path)
{
    return wxFileSystem::FileNameToURL(wxFileName(path));
}

bool pmLoadTextFile(const wxString& path, wxString& text, const wxString& encoding, bool quiet)
{
    return LoadTextFileWithEncoding(path, text, encoding.empty() ? wxString(wxT("utf-8")) : encoding, quiet);
}

wxString pmFileURLToPath(const wxString& url)
{
    return wxFileSystem::URLToFileName(url).GetFullPath();
}

bool pmOpenFileStreamWithRetry(wxFileOutputStream*& stream, const wxString& filename,
                               wxWindow* parent, const wxString& message, const wxString& caption)
{
    wxOutputStream* opened = nullptr;
    bool ok = OpenOutputStreamWithRetry(&opened, filename, parent, message, caption);
    // The cast is unchecked and rests on the library function opening a wxFileOutputStream. The
    // caller's pointer is overwritten on failure too.
    stream = static_cast<wxFileOutputStream*>(opened);
    return ok;
}

bool pmOpenFileWithRetry(wxFile*& file, const wxString& filename, wxWindow* parent,
                         const wxString& message, const wxString& caption)
{
    return OpenFileWithRetry(&file, filename, parent, message, caption);
}

bool pmOpenFFileWithRetry(wxFFile*& file, const wxString& filename, wxWindow* parent,
                          const wxString& message, const wxString& caption)
{
    return OpenFFileWithRetry(&file, filename, parent, message, caption);
}

bool pmReplaceFileWithRetry(const wxString& newFile, const wxString& target,
                            const wxString& backupName, bool keepBackup, wxWindow* parent)
{
    // The target keeps its name until the new file has taken its place, so
    // a failure on the way never leaves the user without either.
    return CommitTempFile(newFile, target, backupName, keepBackup, parent);
}

bool pmLaunchFileByExtension(const wxString& path)
{
    // The library's launcher finds the registered program and hands it the
    // file as one argument: a file name never becomes part of a command line.
    if (LaunchFileByType(path, wxEmptyString, true))
        return true;
    wxString text = wxString::Format(
        _("Sorry, could not determine what application to invoke for extension %s\nYou may need to edit your MIME types."),
        wxFileName(path).GetExt());
    AskUser(text, _("Application Invocation"), wxOK | wxICON_EXCLAMATION);
    return false;
}

bool pmOpenWithAssociatedProgram(const wxString& path)
{
    return pmLaunchFileByExtension(path);
}

bool pmShellOpenDocument(const wxString& pathOrURL)
{
    // The system's "open" action: the associated program of the file or the
    // browser for an address. The path is never part of a command line.
    return ShellOpenFile(pathOrURL);
}

// ---------------------------------------------------------------------------
// Text

int pmFindNoCase(const wxString& text, const wxString& part)
{
    // Lower() changes character by character, so a position found in the lowered copy holds in the
    // original text as well. An empty part is found at 0.
    wxString t = text.Lower(), p = part.Lower();
    size_t pos = t.find(p);
    return pos == wxString::npos ? -1 : int(pos);
}

bool pmStartsWithNoCase(const wxString& text, const wxString& prefix)
{
    return pmMatchesNoCase(text, 0, prefix);
}

bool pmMatchesNoCase(const wxString& text, size_t at, const wxString& part)
{
    // The first test guards the second: with a start beyond the end, the unsigned subtraction
    // would wrap to a huge number. A start exactly at the end matches an empty part.
    if (at > text.length() || text.length() - at < part.length())
        return false;
    for (size_t i = 0; i < part.length(); ++i)
    {
        const wxChar have = wxChar(text[at + i]);
        const wxChar want = wxChar(part[i]);
        if (have != want && wxTolower(have) != wxTolower(want))
            return false;
    }
    return true;
}

// Turns a line end into one blank, or into nothing where a blank already adjoins it: "a\r\nb" and
// "a \nb" both give "a b". The pairs go first, as replacing LF first would leave their CR behind.
// A CR on its own stays.
wxString pmReplaceLineEndsWithBlanks(const wxString& input)
{
    wxString text = input;
    for (int pass = 0; pass < 2; ++pass)
    {
        // First every CR LF pair, then every remaining LF.
        wxString lineEnd = pass == 0 ? wxString(wxT("\r\n")) : wxString(wxT("\n"));
        wxString out;
        size_t i = 0;
        while (i < text.length())
        {
            if (text.compare(i, lineEnd.length(), lineEnd) == 0)
            {
                // This looks at the output, so a blank just written counts: in "a\n\nb" the second
                // line end adds nothing.
                bool blankBefore = !out.empty() && out.Last() == wxT(' ');
                size_t after = i + lineEnd.length();
                bool blankAfter = after < text.length() && text[after] == wxT(' ');
                if (!blankBefore && !blankAfter)
                    out += wxT(' ');
                i = after;
            }
            else
                out += text[i++];
        }
        text = out;
    }
    return text;
}

wxString pmEscapeHtmlChar(wxUniChar c)
{
    if (c == wxT('&'))
        return wxT("&amp;");
    if (c == wxT('<'))
        return wxT("&lt;");
    if (c == wxT('>'))
        return wxT("&gt;");
    return wxString(c);
}

// A tab becomes eight fixed blanks whatever its column. Two line ends in a row make one paragraph
// and a single one a line break, so three give a paragraph followed by a break.
void pmWriteTextAsHTML(wxTextOutputStream& stream, const wxString& text)
{
    size_t n = text.length();
    for (size_t i = 0; i < n; ++i)
    {
        wxUniChar c = text[i];
        if (c == wxT('\t'))
            stream << wxT("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
        else if (c == wxT('\n'))
        {
            if (i + 1 < n && text[i + 1] == wxT('\n'))
            {
                stream << wxT("<P>\n");
                ++i;
            }
            else
                stream << wxT("<BR>\n");
        }
        else
            stream << pmEscapeHtmlChar(c);
    }
}

void pmWriteStreamText(wxOutputStream& stream, const wxString& text)
{
    wxScopedCharBuffer utf8 = text.utf8_str();
    stream.Write(utf8.data(), utf8.length());
}

void pmWriteStreamNumber(wxOutputStream& stream, long number)
{
    pmWriteStreamText(stream, wxString::Format(wxT("%ld"), number));
}

void pmWriteStreamChar(wxOutputStream& stream, wxUniChar c)
{
    pmWriteStreamText(stream, wxString(c));
}

// Three bytes make four characters of six bits; a rest of one or two bytes is filled up with zero
// bits and padded with "=". The single byte 0x4D gives the values 19 and 16, so "TQ=="; 0x48 0x69
// gives "SGk=".
wxString pmBase64Encode(const void* data, size_t count)
{
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const unsigned char* p = static_cast<const unsigned char*>(data);
    std::string out;
    out.reserve((count + 2) / 3 * 4);
    size_t i = 0;
    // Written as a sum because count - 2 would wrap for fewer than two bytes.
    for (; i + 2 < count; i += 3)
    {
        unsigned v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    if (count - i == 1)
    {
        unsigned v = p[i] << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += "==";
    }
    else if (count - i == 2)
    {
        unsigned v = (p[i] << 16) | (p[i + 1] << 8);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += '=';
    }
    return wxString::FromAscii(out.c_str());
}

// ---------------------------------------------------------------------------
// Images

int pmGetBitmapTypeForExtension(const wxString& filename)
{
    // Goes by the name alone, ignoring case; the file is not opened. The -1 for other extensions
    // is what MakeImageBlock() and LoadFile() refuse.
    wxString ext = wxFileName(filename).GetExt().Lower();
    if (ext == wxT("jpg") || ext == wxT("jpeg"))
        return wxBITMAP_TYPE_JPEG;
    if (ext == wxT("gif"))
        return wxBITMAP_TYPE_GIF;
    if (ext == wxT("bmp"))
        return wxBITMAP_TYPE_BMP;
    if (ext == wxT("png"))
        return wxBITMAP_TYPE_PNG;
    if (ext == wxT("xpm"))
        return wxBITMAP_TYPE_XPM;
    if (ext == wxT("pcx"))
        return wxBITMAP_TYPE_PCX;
    if (ext == wxT("tif") || ext == wxT("tiff"))
        return wxBITMAP_TYPE_TIFF;
    if (ext == wxT("ico"))
        return wxBITMAP_TYPE_ICO;
    if (ext == wxT("xbm"))
        return wxBITMAP_TYPE_XBM;
    return -1;
}

wxString pmGetExtensionForBitmapType(int type)
{
    switch (type)
    {
    case wxBITMAP_TYPE_BMP: return wxT("bmp");
    case wxBITMAP_TYPE_XPM: return wxT("xpm");
    case wxBITMAP_TYPE_TIFF: return wxT("tif");
    case wxBITMAP_TYPE_GIF: return wxT("gif");
    case wxBITMAP_TYPE_PNG: return wxT("png");
    case wxBITMAP_TYPE_JPEG: return wxT("jpg");
    case wxBITMAP_TYPE_PCX: return wxT("pcx");
    default: return wxString();
    }
}

wxString pmGetImageMimeType(int type)
{
    switch (type)
    {
    case wxBITMAP_TYPE_BMP: return wxT("image/bmp");
    case wxBITMAP_TYPE_XPM: return wxT("image/xpm");
    case wxBITMAP_TYPE_TIFF: return wxT("image/tiff");
    case wxBITMAP_TYPE_GIF: return wxT("image/gif");
    case wxBITMAP_TYPE_PNG: return wxT("image/png");
    case wxBITMAP_TYPE_JPEG: return wxT("image/jpeg");
    case wxBITMAP_TYPE_PCX: return wxT("image/pcx");
    default: return wxT("image/unknown");
    }
}

bool pmReadFileBytes(const wxString& filename, std::string& bytes)
{
    return pmReadFileBytes(filename, bytes, std::numeric_limits<wxFileOffset>::max());
}

// The bytes count only when this returns true. An empty file succeeds with no bytes; a file over
// the limit, or one that delivers less than its length, fails.
bool pmReadFileBytes(const wxString& filename, std::string& bytes, wxFileOffset limit)
{
    wxFFile file(filename, wxT("rb"));
    if (!file.IsOpened())
        return false;
    wxFileOffset length = file.Length();
    if (length < 0 || !CheckFileSizeForReading(filename, limit, length))
        return false;
    bytes.resize(size_t(length));
    return length == 0 || file.Read(&bytes[0], size_t(length)) == size_t(length);
}

wxString pmGetMimeTypeForBitmapType(int type)
{
    return pmGetImageMimeType(type);
}

wxString pmBase64EncodeImageFile(const wxString& filename)
{
    return pmImageFileToBase64(filename);
}

wxString pmImageFileToBase64(const wxString& filename)
{
    std::string bytes;
    if (!pmReadFileBytes(filename, bytes) || bytes.empty())
        return wxString();
    return pmBase64Encode(bytes.data(), bytes.size());
}

// Drops the pointer without freeing it, so it may be called just when the block owns nothing.
// Clear() frees first.
void pmImageBlock::Init()
{
    m_data = nullptr;
    m_size = 0;
    m_type = -1;
}

void pmImageBlock::Clear()
{
    delete[] m_data;
    Init();
}

void pmImageBlock::Copy(const pmImageBlock& other)
{
    // Copying a block onto itself would otherwise free the bytes about to be copied.
    if (&other == this)
        return;
    Clear();
    m_type = other.m_type;
    if (other.m_data && other.m_size)
    {
        m_data = new unsigned char[other.m_size];
        memcpy(m_data, other.m_data, other.m_size);
        m_size = other.m_size;
    }
}

namespace
{
// Hands over a new[] array, which the block's Clear() frees. On failure the outputs are left
// alone. An array already held is not freed here, so the block has to be cleared before.
bool TakeFileBytes(const wxString& filename, unsigned char*& data, size_t& size)
{
    std::string bytes;
    if (!pmReadFileBytes(filename, bytes) || bytes.empty())
        return false;
    data = new unsigned char[bytes.size()];
    memcpy(data, bytes.data(), bytes.size());
    size = bytes.size();
    return true;
}
}  // namespace

// The encoder writes to a temporary file, whose bytes are then taken into memory. Type -1 is
// refused before Clear(), so the old contents survive it; a later failure leaves the block empty
// but with the new type. The quality option stays set on the caller's image.
bool pmImageBlock::MakeImageBlock(wxImage& image, int type, int quality)
{
    image.SetOption(wxT("quality"), quality);
    if (type == -1)
        return false;
    Clear();
    m_type = type;
    wxString temp = MakeTempFile(_("image"));
    if (temp.empty())
        return false;
    bool ok;
    {
        wxLogNull noLog;
        ok = image.SaveFile(temp, wxBitmapType(type));
    }
    if (ok)
        TakeFileBytes(temp, m_data, m_size);
    wxRemoveFile(temp);
    return m_data != nullptr;
}

// Without conversion, or for a type that is JPEG already, the file's own bytes are kept and the
// image is not looked at. Otherwise the image must already hold the picture: it is saved as JPEG
// to a temporary file and the block's type becomes JPEG. Type -1 leaves the block cleared, unlike
// in MakeImageBlock().
bool pmImageBlock::LoadFile(const wxString& filename, int type, wxImage& image,
                            bool convertToJPEG)
{
    Clear();
    m_type = type;
    if (type == -1)
        return false;
    wxString source = filename;
    wxString temp;
    if (convertToJPEG && type != wxBITMAP_TYPE_JPEG)
    {
        temp = MakeTempFile(wxT("image"));
        if (temp.empty())
            return false;
        wxLogNull noLog;
        image.SaveFile(temp, wxBITMAP_TYPE_JPEG);
        source = temp;
        m_type = wxBITMAP_TYPE_JPEG;
    }
    TakeFileBytes(source, m_data, m_size);
    // Just the temporary copy is deleted; without conversion the source is the caller's own file.
    if (!temp.empty())
        wxRemoveFile(temp);
    return m_data != nullptr;
}

bool pmImageBlock::ReadBlock(wxInputStream& stream, wxDataInputStream& dataStream)
{
    Clear();
    m_type = int(dataStream.Read32());
    m_size = dataStream.Read32();
    m_data = pmReadStreamToBuffer(stream, m_size);
    return m_data != nullptr;
}

// Type and size go out as 32-bit numbers, then the raw bytes, in the order ReadBlock() takes them.
// Both arguments have to refer to the same underlying stream, or numbers and bytes part ways. A
// type of -1 goes out as 0xFFFFFFFF and is read back as -1.
bool pmImageBlock::WriteBlock(wxOutputStream& stream, wxDataOutputStream& dataStream)
{
    dataStream.Write32(wxUint32(m_type));
    dataStream.Write32(wxUint32(m_size));
    if (m_size)
        stream.Write(m_data, m_size);
    return stream.IsOk();
}

bool pmImageBlock::Load(wxImage& image)
{
    if (!m_data)
        return false;
    wxString temp = MakeTempFile(wxT("image"));
    if (temp.empty())
        return false;
    bool ok = pmWriteBufferToFile(temp, m_data, m_size);
    if (ok)
    {
        wxLogNull noLog;
        ok = image.LoadFile(temp, wxBitmapType(m_type));
    }
    wxRemoveFile(temp);
    return ok;
}

// ---------------------------------------------------------------------------
// Windows

long pmGetDefaultBorderStyle()
{
    return GetControlBorderStyle();
}

// Draws two one-pixel rings. DrawLine() leaves out its end point: for a rectangle 10 wide at 0, r
// is 9, and the bottom line runs to r + 1 to reach the corner pixel, which the right-hand line
// stops short of.
void pmDrawSunkenBorder(wxDC& dc, const wxRect& rect)
{
    wxPen shadow(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    wxPen dark(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW));
    wxPen highlight(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    wxPen light(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT));
    int l = rect.x, t = rect.y, r = rect.x + rect.width - 1, b = rect.y + rect.height - 1;
    dc.SetPen(shadow);
    dc.DrawLine(l, t, r, t);
    dc.DrawLine(l, t, l, b);
    dc.SetPen(dark);
    dc.DrawLine(l + 1, t + 1, r - 1, t + 1);
    dc.DrawLine(l + 1, t + 1, l + 1, b - 1);
    dc.SetPen(highlight);
    dc.DrawLine(l, b, r + 1, b);
    dc.DrawLine(r, t, r, b);
    dc.SetPen(light);
    dc.DrawLine(l + 1, b - 1, r, b - 1);
    dc.DrawLine(r - 1, t + 1, r - 1, b - 1);
    // Selects the local pen out of the context before it is destroyed; a caller has to set a pen
    // of its own to draw on.
    dc.SetPen(wxNullPen);
}

void pmSetViewBackground(wxWindow* window)
{
    // Only a user-interface theme changes the background; without one the
    // toolkit's own colours stay.
    if (wxUITheme* theme = pmGetEnabledUITheme(pmManagerOfWindow(window)); window && theme)
        theme->ApplyBackgroundColour(window);
}

// ---------------------------------------------------------------------------
// Configuration

namespace
{
// A group counts as well, since a name already used by a group is not free for an entry.
bool KeyPresent(wxConfigBase& config, const wxString& key)
{
    return config.HasGroup(key) || config.HasEntry(key);
}
}  // namespace

bool pmConfigWriteDefault(wxConfigBase& config, const wxString& key, long value)
{
    return KeyPresent(config, key) || config.Write(key, value);
}

bool pmConfigWriteDefault(wxConfigBase& config, const wxString& key, int value)
{
    return KeyPresent(config, key) || config.Write(key, long(value));
}

bool pmConfigWriteDefault(wxConfigBase& config, const wxString& key, bool value)
{
    return KeyPresent(config, key) || config.Write(key, value);
}

bool pmConfigWriteDefault(wxConfigBase& config, const wxString& key, const wxString& value)
{
    return KeyPresent(config, key) || config.Write(key, value);
}

bool pmWriteVariantToConfig(const wxVariant& value, wxConfigBase& config)
{
    wxString type = value.GetType();
    if (type == wxT("string"))
        return config.Write(value.GetName(), value.GetString());
    if (type == wxT("long"))
        return config.Write(value.GetName(), value.GetLong());
    if (type == wxT("bool"))
        return config.Write(value.GetName(), value.GetBool());
    if (type == wxT("double"))
        return config.Write(value.GetName(), value.GetDouble());
    return false;
}

// Takes the entries directly in the current group, not those of its subgroups. Values are added as
// they are read, so a failure midway leaves the earlier ones in the array.
bool pmReadConfigGroupValues(pmVariantArray& values, wxConfigBase& config)
{
    wxString name;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(name, cookie); more;
         more = config.GetNextEntry(name, cookie))
    {
        switch (config.GetEntryType(name))
        {
        case wxConfigBase::Type_String:
        {
            wxString s;
            if (!config.Read(name, &s))
                return false;
            values.AddString(name, s);
            break;
        }
        case wxConfigBase::Type_Boolean:
        {
            bool b;
            if (!config.Read(name, &b))
                return false;
            values.AddBool(name, b);
            break;
        }
        case wxConfigBase::Type_Integer:
        {
            long l;
            if (!config.Read(name, &l))
                return false;
            values.AddLong(name, l);
            break;
        }
        case wxConfigBase::Type_Float:
        {
            double d;
            if (!config.Read(name, &d))
                return false;
            values.AddDouble(name, d);
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Named-value records

namespace
{
// Name and value of the record that closes a list. The reader stops at any record with this name,
// so no ordinary value may use it.
const char kEndRecord[] = "END";

// Lowest byte first on any machine, as pmReadRecordU32() puts them together: 258 is written as 02
// 01 00 00.
void WriteU32(wxOutputStream& stream, wxUint32 value)
{
    unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                              static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    stream.Write(bytes, 4);
}

void WriteBytes(wxOutputStream& stream, const char* data, size_t length)
{
    WriteU32(stream, wxUint32(length));
    if (length)
        stream.Write(data, length);
}

// Reads exactly the count of bytes, or fails. A length read from a damaged
// file is no reason to allocate: it is checked against what the stream
// still holds, and where that is not known the bytes are taken in pieces.
bool ReadExactly(wxInputStream& stream, size_t count, std::string& out)
{
    out.clear();
    if (count == 0)
        return true;
    const wxFileOffset length = stream.GetLength();
    const wxFileOffset position = stream.TellI();
    // The position is compared with the length first: past the end, the difference would be
    // negative and turn into a huge unsigned number.
    if (length != wxInvalidOffset && position != wxInvalidOffset &&
        (position > length || wxUint64(count) > wxUint64(length - position)))
        return false;
    const size_t piece = 1 << 16;
    while (out.size() < count)
    {
        // 150000 bytes are taken as 65536, 65536 and 18928. With a wrong count the string grows at
        // most one piece beyond what the stream delivers.
        const size_t want = std::min(piece, count - out.size());
        const size_t start = out.size();
        out.resize(start + want);
        stream.Read(&out[start], want);
        if (stream.LastRead() != want)
        {
            out.clear();
            return false;
        }
    }
    return true;
}
}  // namespace

// Writes the 80-bit extended format, highest byte first: a sign bit, 15 exponent bits with a bias
// of 16383, and a 64-bit mantissa whose integer bit is stored. 1.0 gives 3F FF 80 and seven zero
// bytes; -2.5 gives C0 00 A0 and seven zero bytes. Zero keeps its sign.
void pmEncodeExtended(double value, unsigned char bytes[10])
{
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    const unsigned sign = unsigned(bits >> 63);
    const unsigned exponent = unsigned(bits >> 52) & 0x7FF;
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    unsigned extendedExponent = 0;
    uint64_t mantissa = 0;
    if (exponent == 0x7FF)
    {
        // Infinity keeps a bare integer bit; a NaN its payload.
        extendedExponent = 0x7FFF;
        mantissa = (uint64_t(1) << 63) | (fraction << 11);
    }
    else if (exponent != 0)
    {
        // Moves the bias from 1023 to 16383. The subtraction may wrap for small exponents, but the
        // unsigned sum comes out right: 1 becomes 15361.
        extendedExponent = exponent - 1023 + 16383;
        mantissa = (uint64_t(1) << 63) | (fraction << 11);
    }
    else if (fraction != 0)
    {
        // A subnormal double is a normal number in the wider exponent.
        int top = 51;
        while (!(fraction >> top))
            --top;
        // The value is the fraction times 2 to the power -1074, so its highest set bit fixes the
        // exponent. The smallest double, with top 0, gets 15309, and the shift below moves that
        // bit up to the integer place.
        extendedExponent = unsigned(top - 1074 + 16383);
        mantissa = fraction << (63 - top);
    }
    const unsigned head = (sign << 15) | extendedExponent;
    bytes[0] = static_cast<unsigned char>(head >> 8);
    bytes[1] = static_cast<unsigned char>(head);
    for (int i = 0; i < 8; ++i)
        bytes[2 + i] = static_cast<unsigned char>(mantissa >> (56 - 8 * i));
}

double pmDecodeExtended(const unsigned char bytes[10])
{
    const unsigned head = (unsigned(bytes[0]) << 8) | bytes[1];
    const bool negative = (head & 0x8000) != 0;
    const int exponent = int(head & 0x7FFF);
    uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa = (mantissa << 8) | bytes[2 + i];
    double value;
    if (exponent == 0x7FFF)
    {
        const uint64_t fraction = (mantissa << 1) >> 12;
        if ((mantissa << 1) == 0)
            value = std::numeric_limits<double>::infinity();
        else
        {
            // A NaN whose set bits all lie in the part a double has no room for would turn into
            // infinity; setting the top fraction bit keeps it a NaN.
            uint64_t bits = (uint64_t(0x7FF) << 52) | (fraction ? fraction : (uint64_t(1) << 51));
            memcpy(&value, &bits, sizeof value);
        }
    }
    else if (mantissa == 0)
        value = 0.0;
    else
        value = std::ldexp(double(mantissa), exponent - 16383 - 63);
    return negative ? -value : value;
}

void pmWriteRecordString(const wxString& text, wxOutputStream& stream)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    WriteBytes(stream, utf8.data(), utf8.length());
}

// A record is the name, a type code and the value. The type is settled before the first byte goes
// out, so an unsupported variant gives false and leaves the stream as it was. True says nothing
// about the stream's state, which is for the caller to check.
bool pmWriteValueRecord(const wxVariant& value, wxOutputStream& stream)
{
    const wxString type = value.GetType();
    int code;
    if (type == wxT("long"))
        code = pmRECORD_LONG;
    else if (type == wxT("double"))
        code = pmRECORD_DOUBLE;
    else if (type == wxT("string"))
        code = pmRECORD_STRING;
    else if (type == wxT("bool"))
        code = pmRECORD_BOOL;
    else
        return false;
    pmWriteRecordString(value.GetName(), stream);
    WriteU32(stream, wxUint32(code));
    switch (code)
    {
    case pmRECORD_LONG:
        // The low 32 bits are kept; -1 becomes FF FF FF FF, and the reader turns it back.
        WriteU32(stream, wxUint32(value.GetLong()));
        break;
    case pmRECORD_DOUBLE:
    {
        unsigned char bytes[10];
        pmEncodeExtended(value.GetDouble(), bytes);
        stream.Write(bytes, 10);
        break;
    }
    case pmRECORD_STRING:
        pmWriteRecordString(value.GetString(), stream);
        break;
    default:
        WriteU32(stream, value.GetBool() ? 1 : 0);
        break;
    }
    return true;
}

void pmWriteEndRecord(wxOutputStream& stream)
{
    pmWriteValueRecord(wxVariant(wxString(kEndRecord), kEndRecord), stream);
}

bool pmReadRecordU32(wxInputStream& stream, wxUint32& value)
{
    unsigned char bytes[4];
    stream.Read(bytes, 4);
    if (stream.LastRead() != 4)
        return false;
    value = wxUint32(bytes[0]) | (wxUint32(bytes[1]) << 8) | (wxUint32(bytes[2]) << 16) |
            (wxUint32(bytes[3]) << 24);
    return true;
}

// The stored count is of bytes, not characters. Reading as ISO-8859-1 cannot fail on the content,
// since it has a character for every byte.
bool pmReadRecordString(wxInputStream& stream, bool utf8, wxString& text)
{
    wxUint32 count;
    std::string bytes;
    if (!pmReadRecordU32(stream, count) || !ReadExactly(stream, count, bytes))
        return false;
    if (utf8)
        text = wxString::FromUTF8(bytes.data(), bytes.size());
    else
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    // FromUTF8() answers invalid bytes with an empty string; the byte count tells that from text
    // that really is empty.
    if (utf8 && text.empty() && !bytes.empty())
    {
        // Not UTF-8 after all: the bytes are kept, read as ISO-8859-1.
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    }
    return true;
}

// False means either the end record or an error, and the failed flag tells which: a loop runs
// while this returns true and looks at the flag afterwards. On an error the variant keeps its
// earlier value; at the end record it holds that record.
bool pmReadValueRecord(wxVariant& value, wxInputStream& stream, bool utf8, bool* failed)
{
    if (failed)
        *failed = false;
    auto fail = [failed]() {
        if (failed)
            *failed = true;
        return false;
    };
    // Names are UTF-8 in every file.
    wxString name;
    wxUint32 type;
    if (!pmReadRecordString(stream, true, name) || !pmReadRecordU32(stream, type))
        return fail();
    switch (type)
    {
    case pmRECORD_LONG:
    case pmRECORD_BOOL:
    {
        wxUint32 number;
        if (!pmReadRecordU32(stream, number))
            return fail();
        // Going through a signed 32-bit type keeps negative numbers where long has 64 bits: FF FF
        // FF FF gives -1 and not 4294967295.
        if (type == pmRECORD_LONG)
            value = wxVariant(long(wxInt32(number)), name);
        else
            value = wxVariant(number != 0, name);
        break;
    }
    case pmRECORD_DOUBLE:
    {
        unsigned char bytes[10];
        stream.Read(bytes, 10);
        if (stream.LastRead() != 10)
            return fail();
        value = wxVariant(pmDecodeExtended(bytes), name);
        break;
    }
    case pmRECORD_STRING:
    {
        wxString text;
        if (!pmReadRecordString(stream, utf8, text))
            return fail();
        value = wxVariant(text, name);
        break;
    }
    default:
        // Whatever follows cannot be found again.
        return fail();
    }
    return name != kEndRecord;
}

// ---------------------------------------------------------------------------
// Colours

wxColour pmStringToColour(const wxString& text)
{
    // The toolkit reads colour names and the form with "#"; six bare hex digits are tried next, so
    // "FF8000" gives 255, 128, 0. Text that fits neither gives black, which the caller cannot tell
    // from a black that was asked for.
    wxColour colour(text);
    if (!colour.IsOk() && text.length() == 6)
    {
        unsigned long r, g, b;
        if (text.Mid(0, 2).ToULong(&r, 16) && text.Mid(2, 2).ToULong(&g, 16) &&
            text.Mid(4, 2).ToULong(&b, 16))
            colour.Set(r, g, b);
    }
    if (!colour.IsOk())
        colour = *wxBLACK;
    return colour;
}

// ---------------------------------------------------------------------------
// Web pages

wxString pmExtractTagContent(wxString& html, const wxString& tag)
{
    // Cuts the first such tag out of the page. If the name is followed at once by the closing
    // bracket, the result is the text up to the end tag; otherwise it is the attribute text. The
    // page is left with what follows, so repeated calls walk through it. If no tag is found, the
    // page stays unchanged.
    wxString lower = html.Lower();
    wxString open = wxT("<") + tag.Lower();
    size_t start = lower.find(open);
    if (start == wxString::npos)
        return wxString();
    size_t after = start + open.length();
    wxString result;
    if (after < html.length() && html[after] == wxT('>'))
    {
        wxString close = wxT("</") + tag.Lower() + wxT(">");
        size_t end = lower.find(close, after + 1);
        if (end == wxString::npos)
        {
            result = html.Mid(after + 1);
            // An unclosed tag takes everything left, and the emptied page makes a caller's loop
            // end.
            html.clear();
        }
        else
        {
            result = html.Mid(after + 1, end - after - 1);
            html = html.Mid(end + close.length());
        }
    }
    else
    {
        if (after < html.length() && html[after] == wxT(' '))
            ++after;
        size_t end = html.find(wxT('>'), after);
        if (end == wxString::npos)
        {
            result = html.Mid(after);
            html.clear();
        }
        else
        {
            result = html.Mid(after, end - after);
            html = html.Mid(end + 1);
        }
    }
    result.Trim(true).Trim(false);
    return result;
}

// Finds the first place the name occurs, ignoring case, and wants "=" after it. A quoted value
// runs to the next quote, an unquoted one to the next blank, and either takes the whole rest if
// that is missing. NAME = "Shop" CONTENT=x gives Shop for NAME and x for CONTENT.
bool pmGetHtmlAttribute(const wxString& attributes, const wxString& name, wxString& value)
{
    value.clear();
    int pos = pmFindNoCase(attributes, name);
    if (pos < 0)
        return false;
    // Blanks around the "=" are allowed, as HTML allows them.
    wxString rest = attributes.Mid(pos + name.length());
    rest.Trim(false);
    if (!rest.StartsWith(wxT("=")))
        return false;
    rest = rest.Mid(1);
    rest.Trim(false);
    if (rest.StartsWith(wxT("\"")))
    {
        rest = rest.Mid(1);
        int end = rest.Find(wxT('"'));
        value = end == wxNOT_FOUND ? rest : rest.Left(end);
    }
    else
    {
        int end = rest.Find(wxT(' '));
        value = end == wxNOT_FOUND ? rest : rest.Left(end);
    }
    return true;
}

// Works on a copy that gets shorter with each tag extracted, so the loop comes to an end and the
// caller's page stays whole. The result is the matching tag's attribute text, or empty.
void pmFindTagByAttribute(wxString& result, const wxString& html, const wxString& tag,
                          const wxString& attribute, const wxString& value)
{
    wxString text = html;
    result.clear();
    for (;;)
    {
        wxString attributes = pmExtractTagContent(text, tag);
        if (attributes.empty())
            return;
        wxString found;
        if (pmGetHtmlAttribute(attributes, attribute, found) &&
            found.Lower() == value.Lower())
        {
            result = attributes;
            return;
        }
    }
}

// True means that the page was read, even if it has no title; title and description are changed
// just as far as something is found. Keywords are appended to a description that is not empty,
// including text the caller passed in.
bool pmGetWebPageInfo(const wxString& url, wxString& title, wxString& description)
{
    // There is no browser cache to ask here: a page can only be read when
    // the address is a local file.
    wxString path = url.BeforeFirst(wxT('#')).BeforeFirst(wxT('?'));
    if (pmStartsWithNoCase(path, wxT("file:")))
        path = pmFileURLToPath(path);
    std::string bytes;
    {
        // Only a title is looked for: a page too large gives none.
        wxLogNull quiet;
        if (!wxFileName::FileExists(path) || !pmReadFileBytes(path, bytes, wbNOTE_FILE_LIMIT))
            return false;
    }
    wxString html(bytes.data(), wxConvLocal, bytes.size());
    if (html.empty())
        html = wxString(bytes.data(), wxConvISO8859_1, bytes.size());

    // The extraction eats its argument, so the title is taken from a copy and the META searches
    // still see the whole page.
    wxString rest = html;
    wxString t = pmReplaceLineEndsWithBlanks(pmExtractTagContent(rest, wxT("TITLE")));
    if (!t.empty())
        title = t;
    wxString tagText, content;
    pmFindTagByAttribute(tagText, html, wxT("META"), wxT("NAME"), wxT("DESCRIPTION"));
    if (!tagText.empty() && pmGetHtmlAttribute(tagText, wxT("CONTENT"), content))
        description = pmReplaceLineEndsWithBlanks(content);
    pmFindTagByAttribute(tagText, html, wxT("META"), wxT("NAME"), wxT("KEYWORDS"));
    if (!tagText.empty() && pmGetHtmlAttribute(tagText, wxT("CONTENT"), content))
    {
        content = pmReplaceLineEndsWithBlanks(content);
        if (description.empty())
            description = content;
        else
            description += wxT("\n\nKeywords: ") + content;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Classes

pmWrapperPanel::pmWrapperPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxT("panel"))
{
    Bind(wxEVT_SIZE, &pmWrapperPanel::OnSize, this);
}

void pmWrapperPanel::OnSize(wxSizeEvent& event)
{
    if (!m_child)
    {
        event.Skip();
        return;
    }
    wxSize size = GetClientSize();
    m_child->SetSize(0, 0, size.x, size.y);
}

wxBEGIN_EVENT_TABLE(pmIntValidator, wxGenericValidator)
    EVT_CHAR(pmIntValidator::OnChar)
wxEND_EVENT_TABLE()

pmIntValidator::pmIntValidator(int* value) : wxGenericValidator(value) {}

pmIntValidator::pmIntValidator(const pmIntValidator& other) : wxGenericValidator(other) {}

// One leading sign is allowed, then digits: "-12" passes, "1-2" and "1.5" do not. Empty text
// passes as well, and the size of the number is not checked.
bool pmIntValidator::IsWholeNumberText(const wxString& text)
{
    size_t i = 0;
    if (!text.empty() && (text[0] == wxT('-') || text[0] == wxT('+')))
        i = 1;
    for (; i < text.length(); ++i)
        if (text[i] < wxT('0') || text[i] > wxT('9'))
            return false;
    return true;
}

// A window that is absent, disabled or no text entry counts as valid, so it does not hold up a
// dialog.
bool pmIntValidator::Validate(wxWindow* parent)
{
    wxWindow* window = GetWindow();
    if (!window || !window->IsEnabled())
        return true;
    wxTextEntry* entry = dynamic_cast<wxTextEntry*>(window);
    if (!entry)
        return true;
    return IsWholeNumberText(entry->GetValue());
}

void pmIntValidator::OnChar(wxKeyEvent& event)
{
    int key = event.GetKeyCode();
    // Printable keys other than digits are swallowed, a sign included. Backspace, Tab and Enter
    // lie below 32, Delete is 127 and the arrow keys lie above 300, so these pass. Pasted text
    // does not come through here and is left to Validate().
    if (key >= 32 && key <= 300 && key != 127 && !(key >= '0' && key <= '9'))
    {
        if (!wxValidator::IsSilent())
            wxBell();
        return;
    }
    event.Skip();
}

// ---------------------------------------------------------------------------
// Paths

wxString pmNormalisePath(const wxString& path)
{
    // An empty path stays empty; made absolute, it would turn into the current directory.
    if (path.empty())
        return path;
    wxString p = path;
    // Backslashes become separators on every platform, so "a\b\..\c.txt" ends as c.txt in the
    // folder a of the current directory.
    p.Replace(wxT("\\"), wxT("/"));
    wxFileName fn(p);
    fn.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return fn.GetFullPath();
}

// Compares the normalised texts without needing the files to exist. Links are not followed, and
// letter case counts.
bool pmSamePath(const wxString& a, const wxString& b)
{
    return pmNormalisePath(a) == pmNormalisePath(b);
}

// Null while there is no application object or it has no top window, so callers have to test the
// result.
wxWindow* pmAppTopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

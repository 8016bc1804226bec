/*
 * Keeps a picture as encoded file bytes together with a bitmap type, and moves it between files,
 * streams, hexadecimal text and wxImage. A file is measured first and then read to that length; a
 * decoded image is saved to a temporary file that is read back the same way. New bytes enter
 * through Adopt, which frees the old buffer, so a block is the single owner of its memory. Load
 * decodes the bytes again and depends on the stored type matching them. The free functions write
 * bytes to a file and find out an image's real type by probing the registered handlers.
 */
#include "base/graphics/imageblock.h"

#include <wx/app.h>
#include <wx/datstrm.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "base/files/saveretry.h"
#include "base/graphics/pictureclaims.h"
#include "base/text/identifiers.h"

// Registers run-time class information without a factory, so a block cannot be created by its
// class name.
wxIMPLEMENT_CLASS(wxImageBlock, wxObject);

namespace
{
const int kTypeJPEG = wxBITMAP_TYPE_JPEG;

// A fresh temporary file for one encoding round trip.
wxString MakeImageTempFile()
{
    wxLogNull noLog;
    return wxFileName::CreateTempFileName(wxFileName::GetTempDir() + wxFILE_SEP_PATH + _("image"));
}

void RemoveIfThere(const wxString& path)
{
    if (!path.empty() && wxFileExists(path))
        wxRemoveFile(path);
}

// A hexadecimal digit of either case, or -1.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Returns a buffer the caller must release with delete[], or null for no data, so an empty block
// never holds an allocation.
unsigned char* CopyBytes(const unsigned char* data, size_t size)
{
    if (!data || size == 0)
        return nullptr;
    unsigned char* copy = new unsigned char[size];
    std::memcpy(copy, data, size);
    return copy;
}
}  // namespace

wxImageBlock::wxImageBlock() = default;

wxImageBlock::wxImageBlock(const wxImageBlock& other) : wxObject()
{
    Copy(other);
}

wxImageBlock::~wxImageBlock()
{
    Clear();
}

wxImageBlock& wxImageBlock::operator=(const wxImageBlock& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

void wxImageBlock::Clear()
{
    delete[] m_data;
    m_data = nullptr;
    m_size = 0;
}

// Takes ownership of the buffer, which must come from new[] because Clear frees it with delete[].
// A null buffer forces the size to 0, which lets callers pass the result of a failed read together
// with the intended size.
void wxImageBlock::Adopt(unsigned char* data, size_t size)
{
    Clear();
    m_data = data;
    m_size = data ? size : 0;
}

void wxImageBlock::Copy(const wxImageBlock& other)
{
    m_type = other.m_type;
    // The duplicate is made before Adopt clears this block, as arguments are evaluated before the
    // call.
    Adopt(CopyBytes(other.m_data, other.m_size), other.m_size);
}

bool wxImageBlock::operator==(const wxImageBlock& other) const
{
    // Two empty blocks are equal and an empty one never equals a filled one; this also keeps null
    // pointers out of memcmp. The bitmap type takes no part in the comparison.
    if (!m_data || !other.m_data)
        return !m_data && !other.m_data;
    return m_size == other.m_size && std::memcmp(m_data, other.m_data, m_size) == 0;
}

// A missing or oversized file leaves the present bytes alone. Past the length check they are
// dropped, so a failed read then leaves the block empty. An empty file counts as a failure, since
// ReadBlock gives null for size 0.
bool wxImageBlock::ReadFileBytes(const wxString& filename)
{
    // Declared outside the inner scope so that the length outlives the file object, which is
    // closed before the file is opened again for reading.
    wxFileOffset length;
    {
        wxLogNull noLog;
        wxFFile file(filename, wxT("rb"));
        if (!file.IsOpened())
            return false;
        length = file.Length();
    }
    if (length < 0 || static_cast<wxULongLong_t>(length) > wbIMAGE_BLOCK_MAX_SIZE)
        return false;
    Clear();
    Adopt(ReadBlock(filename, static_cast<size_t>(length)), static_cast<size_t>(length));
    return m_data != nullptr;
}

// Stores the file's bytes as they are, or as JPEG when conversion is asked for. An image that is
// already valid is used for the conversion without decoding the file; otherwise the caller's image
// receives the decoded picture. If decoding or saving fails, the original file is stored under its
// original type.
bool wxImageBlock::LoadFile(const wxString& filename, int type, wxImage& image, bool convertToJPEG)
{
    m_type = type;
    if (type == -1)
        return false;
    wxString source = filename;
    wxString temp;
    if (type != kTypeJPEG && convertToJPEG)
    {
        // A file whose header claims more pixels than a picture may have is
        // not decoded for the conversion.
        wxString tooLarge;
        if (!image.IsOk() && !gaCheckImageFileSize(filename, gaIMAGE_PIXEL_LIMIT, tooLarge))
            return false;
        temp = MakeImageTempFile();
        if (!image.IsOk())
            image.LoadFile(filename, static_cast<wxBitmapType>(type));
        if (image.IsOk() && !temp.empty() && image.SaveFile(temp, wxBITMAP_TYPE_JPEG))
        {
            source = temp;
            // The type changes only together with the source, so that it describes the bytes that
            // are really read.
            m_type = kTypeJPEG;
        }
    }
    bool ok = ReadFileBytes(source);
    RemoveIfThere(temp);
    return ok;
}

// Encodes by way of a temporary file, which is removed whether or not saving succeeds. The type is
// stored before anything can fail, so after a false result m_type may be new while the bytes are
// still the old ones.
bool wxImageBlock::EncodeImage(wxImage& image, int type, int quality)
{
    m_type = type;
    image.SetOption(wxT("quality"), quality);
    if (type == -1)
        return false;
    const wxString temp = MakeImageTempFile();
    if (temp.empty())
        return false;
    if (!image.IsOk() || !image.SaveFile(temp, static_cast<wxBitmapType>(type)))
    {
        RemoveIfThere(temp);
        return false;
    }
    bool ok = ReadFileBytes(temp);
    RemoveIfThere(temp);
    return ok;
}

bool wxImageBlock::SetImage(const wxImage& image, int type, int quality)
{
    // EncodeImage sets the quality option on the image it is given; a deep copy keeps that change
    // away from the caller's picture.
    wxImage copy = image.Copy();
    return EncodeImage(copy, type, quality);
}

bool wxImageBlock::LoadFileThroughImage(const wxString& filename, wxImage& image, int type,
                                        int quality)
{
    wxString tooLarge;
    // The size claimed by the header is checked before decoding, because decoding is what
    // allocates memory for the pixels. A refusal here leaves the block's bytes and type untouched.
    if (!gaCheckImageFileSize(filename, gaIMAGE_PIXEL_LIMIT, tooLarge))
        return false;
    if (!image.LoadFile(filename, wxBITMAP_TYPE_ANY, -1))
        return false;
    return EncodeImage(image, type, quality);
}

bool wxImageBlock::Load(wxImage& image) const
{
    if (!m_data)
        return false;
    // The stream reads straight from the block's buffer without copying it, so the block must not
    // change until loading is done.
    wxMemoryInputStream stream(m_data, m_size);
    return image.LoadFile(stream, static_cast<wxBitmapType>(m_type), -1);
}

// Layout: type and size as 32-bit numbers, then the bytes. The data stream must wrap the same
// output stream, as the header goes through one and the bytes through the other. An empty block
// still writes its 8-byte header but returns false, so false alone does not mean that nothing was
// written.
bool wxImageBlock::Write(wxOutputStream& stream, wxDataOutputStream& data)
{
    data.Write32(static_cast<wxUint32>(static_cast<wxInt32>(m_type)));
    data.Write32(static_cast<wxUint32>(m_size));
    if (m_size == 0)
        return false;
    stream.Write(m_data, m_size);
    return stream.IsOk();
}

bool wxImageBlock::Write(wxOutputStream& stream)
{
    wxDataOutputStream data(stream);
    return Write(stream, data);
}

// Reads what Write produced, again with both arguments on the same underlying stream. The old
// bytes are dropped at once, and the type is replaced even if the size is then refused.
bool wxImageBlock::Read(wxInputStream& stream, wxDataInputStream& data)
{
    Clear();
    m_type = static_cast<wxInt32>(data.Read32());
    const wxUint32 size = data.Read32();
    // The size comes from the stream, so it is checked against the limit before any bytes are
    // read. A stored empty block ends here as false, with its header consumed.
    if (size == 0 || size > wbIMAGE_BLOCK_MAX_SIZE)
        return false;
    Adopt(ReadBlock(stream, size), size);
    return m_data != nullptr;
}

bool wxImageBlock::Read(wxInputStream& stream)
{
    wxDataInputStream data(stream);
    return Read(stream, data);
}

// Each byte becomes two upper-case digits, high half first, with no separators: 175 is written as
// AF. ReadHex takes the same form back.
bool wxImageBlock::WriteHex(wxOutputStream& stream)
{
    static const char digits[] = "0123456789ABCDEF";
    for (size_t i = 0; i < m_size; ++i)
    {
        const char pair[2] = {digits[m_data[i] >> 4], digits[m_data[i] & 0x0F]};
        stream.Write(pair, 2);
    }
    return true;
}

// The count is in characters, two to a byte, and an odd one is rounded down: 5 reads four
// characters and gives two bytes. Spaces and line breaks between digits are refused. After a
// failure the block is empty and keeps its former type; a count of 0 succeeds with an empty block.
bool wxImageBlock::ReadHex(wxInputStream& stream, int count, int type)
{
    Clear();
    if (count < 0 || static_cast<size_t>(count / 2) > wbIMAGE_BLOCK_MAX_SIZE)
        return false;
    const size_t size = static_cast<size_t>(count / 2);
    std::string bytes;
    for (size_t i = 0; i < size; ++i)
    {
        char pair[2];
        stream.Read(pair, 2);
        if (stream.LastRead() != 2)
            return false;   // the stream ended before the stated count
        const int high = HexDigit(pair[0]), low = HexDigit(pair[1]);
        if (high < 0 || low < 0)
            return false;
        // For the pair 3F this is 3 * 16 + 15 = 63.
        bytes += static_cast<char>(high * 16 + low);
    }
    unsigned char* data = size ? new unsigned char[size] : nullptr;
    if (size)
        std::memcpy(data, bytes.data(), size);
    Adopt(data, size);
    m_type = type;
    return true;
}

bool wxImageBlock::WriteToFile(const wxString& filename)
{
    wxLogNull noLog;
    wxFFile file(filename, wxT("wb"));
    if (!file.IsOpened())
        return false;
    bool ok = m_size == 0 || file.Write(m_data, m_size) == m_size;
    // Closing comes first in the expression so that it also happens after a failed write. It
    // flushes buffered data, so an error such as a full disk may show up only here.
    return file.Close() && ok;
}

bool wxImageBlock::SaveWithRetry(const wxString& filename)
{
    return WriteFileWithRetry(filename, m_data, m_size);
}

// Returns exactly the requested number of bytes in a buffer the caller must delete[], or null if
// the stream ends sooner. Once all pieces have arrived, the data briefly exists twice, in the
// string and in the final block.
unsigned char* wxImageBlock::ReadBlock(wxInputStream& stream, size_t size)
{
    if (size == 0 || size > wbIMAGE_BLOCK_MAX_SIZE)
        return nullptr;
    // Read in pieces: a size larger than the stream holds fails at its end
    // rather than being allocated first.
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < size)
    {
        // The smaller value keeps the last piece from running into data that follows the block:
        // for 100000 bytes the first request is 65536 and, if that is filled, the next is 34464.
        stream.Read(buffer, std::min(sizeof(buffer), size - bytes.size()));
        const size_t got = stream.LastRead();
        if (got == 0)
            return nullptr;
        bytes.append(buffer, got);
    }
    unsigned char* block = new unsigned char[size];
    std::memcpy(block, bytes.data(), size);
    return block;
}

// Reads from the start of the file; a file longer than the size is cut there, and a shorter one
// gives null.
unsigned char* wxImageBlock::ReadBlock(const wxString& filename, size_t size)
{
    wxLogNull noLog;
    wxFileInputStream stream(filename);
    if (!stream.IsOk())
        return nullptr;
    return ReadBlock(stream, size);
}

bool wxImageBlock::WriteBlock(wxOutputStream& stream, const unsigned char* block, size_t size)
{
    stream.Write(block, size);
    return stream.IsOk();
}

// Depends on the handlers registered with wxImage, so it is empty for a type without one;
// GetImageExtensionFromType uses a fixed table instead and falls back to png.
wxString wxImageBlock::GetExtension() const
{
    wxImageHandler* handler = wxImage::FindHandler(static_cast<wxBitmapType>(m_type));
    return handler ? handler->GetExtension() : wxString();
}

bool WriteFileWithRetry(const wxString& filename, const unsigned char* bytes, size_t size)
{
    wxOutputStream* stream = nullptr;
    // The top window serves as parent for the open call; without an application object the parent
    // is null.
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!OpenOutputStreamWithRetry(filename, &stream, parent) || !stream)
        return false;
    if (size > 0)
        stream->Write(bytes, size);
    bool ok = stream->IsOk();
    // Close is evaluated before the earlier result so that it runs in any case, and its own
    // failure also counts. The stream belongs to this function once opened, hence the delete
    // below.
    ok = stream->Close() && ok;
    delete stream;
    return ok;
}

wxString GetImageExtensionFromType(int type)
{
    switch (type)
    {
        case wxBITMAP_TYPE_BMP: return wxT("bmp");
        case wxBITMAP_TYPE_ICO: return wxT("ico");
        case wxBITMAP_TYPE_XPM: return wxT("xpm");
        case wxBITMAP_TYPE_TIFF: return wxT("tif");
        case wxBITMAP_TYPE_GIF: return wxT("gif");
        case wxBITMAP_TYPE_PNG: return wxT("png");
        case wxBITMAP_TYPE_JPEG: return wxT("jpg");
        case wxBITMAP_TYPE_PCX: return wxT("pcx");
        default: return wxT("png");
    }
}

// Returns the type whose handler recognises the data, trying the expected one first, or 0 if none
// does. When the expected type has no registered handler the result is 0 without trying the
// others.
int DetectImageType(wxInputStream& stream, int expectedType)
{
    // Probing reads the header and then moves back, so a stream that cannot seek is not probed and
    // the expected type is returned unconfirmed.
    if (!stream.IsSeekable())
        return expectedType;
    auto anyHandler = [&stream]() -> int {
        // Handlers are asked in the order of registration and the first to accept wins; CanRead
        // restores the stream position, so each starts at the same place.
        for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node;
             node = node->GetNext())
        {
            wxImageHandler* handler = static_cast<wxImageHandler*>(node->GetData());
            if (handler->CanRead(stream))
                return handler->GetType();
        }
        return 0;
    };
    if (expectedType == wxBITMAP_TYPE_ANY)
        return anyHandler();
    wxImageHandler* handler = wxImage::FindHandler(static_cast<wxBitmapType>(expectedType));
    if (!handler)
        return 0;
    if (handler->CanRead(stream))
        return expectedType;
    return anyHandler();
}

int CheckImageFileType(const wxString& filename, int expectedType)
{
    if (filename.empty())
        return 0;
    const wxString shortName = wxFileName(filename).GetFullName();
    if (expectedType == wxBITMAP_TYPE_ANY)
    {
        int fromName = GetImageTypeFromExtension(filename);
        // An extension that maps to no type becomes 0, which skips the probing below and leads to
        // the error message without the file being opened.
        expectedType = fromName == -1 ? 0 : fromName;
    }
    int found = 0;
    if (expectedType != 0 && wxFileExists(filename))
    {
        wxLogNull noLog;   // probing handlers may complain; only our verdict counts
        wxFileInputStream stream(filename);
        if (stream.IsOk())
            found = DetectImageType(stream, expectedType);
    }
    if (found != 0)
    {
        wxImageHandler* handler = wxImage::FindHandler(static_cast<wxBitmapType>(found));
        // A wrong extension is not a failure: a PNG picture named .jpg gives a warning and the
        // type PNG. The log suppression ended with the block above, so this message and the error
        // below reach the user.
        if (found != expectedType && handler)
            wxLogWarning(_("For your information only: %s was actually of type %s."), shortName,
                         handler->GetExtension());
        return found;
    }
    wxLogError(_("Unfortunately the image %s could not be read.\nIt may be corrupt, or of an "
                 "unrecognised type."),
               shortName);
    return 0;
}

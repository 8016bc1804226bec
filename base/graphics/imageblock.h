// A picture held as the bytes of an image file (PNG, JPEG, BMP ...) with its
// type, rather than as decoded pixels: filled from a file or an image,
// decoded again when needed, copied, compared, written to and read from
// streams, and saved with a question to try again. Beside it: the helpers
// that name image types and check what a file really holds.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/image.h>

class wxInputStream;
class wxOutputStream;
class wxDataInputStream;
class wxDataOutputStream;

// Blocks larger than this are not read from files or streams; a damaged or
// hostile size is refused before anything is allocated.
const size_t wbIMAGE_BLOCK_MAX_SIZE = 256 * 1024 * 1024;

class wxImageBlock : public wxObject
{
public:
    wxImageBlock();
    wxImageBlock(const wxImageBlock& other);
    ~wxImageBlock() override;
    wxImageBlock& operator=(const wxImageBlock& other);

    // Makes the block from an image file; with convertToJPEG a non-JPEG
    // picture is stored as JPEG (loaded into the image when it is not valid).
    virtual bool LoadFile(const wxString& filename, int type, wxImage& image, bool convertToJPEG);
    // Makes the block by saving the image in the type (the image receives
    // the quality option).
    virtual bool EncodeImage(wxImage& image, int type, int quality = 80);
    // EncodeImage on a copy, leaving the caller's image untouched.
    virtual bool SetImage(const wxImage& image, int type, int quality = 80);
    // Loads the file into the image and stores it re-encoded in the type.
    virtual bool LoadFileThroughImage(const wxString& filename, wxImage& image, int type,
                                      int quality = 80);

    // Decodes the bytes into the image; false when empty or undecodable.
    bool Load(wxImage& image) const;
    void Copy(const wxImageBlock& other);
    // Equal bytes (types are not compared); two empty blocks are equal.
    bool operator==(const wxImageBlock& other) const;
    bool operator!=(const wxImageBlock& other) const { return !(*this == other); }

    // Type (signed 32 bits), size (unsigned 32 bits), bytes; false for an
    // empty block (the header is still written).
    bool Write(wxOutputStream& stream, wxDataOutputStream& data);
    bool Write(wxOutputStream& stream);
    // Reads what Write wrote; true when the block now holds bytes.
    bool Read(wxInputStream& stream, wxDataInputStream& data);
    bool Read(wxInputStream& stream);
    // Two upper-case hexadecimal digits per byte, nothing else.
    bool WriteHex(wxOutputStream& stream);
    // Reads count / 2 bytes from count hexadecimal digits (either case);
    // false when the stream ends early, holds a non-digit, or the count is
    // beyond the limit.
    bool ReadHex(wxInputStream& stream, int count, int type);
    bool WriteToFile(const wxString& filename);
    // Writes the bytes, asking to try again while the file cannot be opened.
    bool SaveWithRetry(const wxString& filename);

    // A new buffer (delete[] by the caller) holding size bytes from the
    // stream or file; null when they cannot all be read.
    static unsigned char* ReadBlock(wxInputStream& stream, size_t size);
    static unsigned char* ReadBlock(const wxString& filename, size_t size);
    static bool WriteBlock(wxOutputStream& stream, const unsigned char* block, size_t size);

    // The extension of the image handler registered for the block's type.
    wxString GetExtension() const;

    bool IsOk() const { return m_data != nullptr; }
    unsigned char* GetData() const { return m_data; }
    size_t GetDataSize() const { return m_size; }
    int GetImageType() const { return m_type; }
    void SetImageType(int type) { m_type = type; }
    void Clear();

private:
    // Takes a buffer allocated with new[].
    void Adopt(unsigned char* data, size_t size);
    // Reads a whole file into the block.
    bool ReadFileBytes(const wxString& filename);

    unsigned char* m_data = nullptr;
    size_t m_size = 0;
    int m_type = -1;

    wxDECLARE_CLASS(wxImageBlock);
};

// Writes the bytes, asking to try again while the file cannot be opened;
// false when the user gives up or the write fails.
bool WriteFileWithRetry(const wxString& filename, const unsigned char* bytes, size_t size);
// "bmp", "ico", "xpm", "tif", "gif", "png", "jpg", "pcx"; "png" otherwise.
wxString GetImageExtensionFromType(int type);
// The type the registered handlers find in the stream (0 for none); a
// stream that cannot seek is not probed and the expected type comes back.
int DetectImageType(wxInputStream& stream, int expectedType);
// The type the file really holds, telling the user (through the log) when
// it is not what its name says or cannot be read; 0 for none. An expected
// type of 50 means "what the name's extension says".
int CheckImageFileType(const wxString& filename, int expectedType);

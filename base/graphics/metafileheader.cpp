/*
 * Retries clipboard writes that fail, and reads just enough of a Windows metafile to unwrap or
 * measure it. Both clipboard wrappers pass a lambda to one retry loop, which keeps the log quiet
 * until the last attempt has failed. The metafile functions take header fields through
 * little-endian readers that join the bytes by hand, so the host's byte order does not matter. The
 * stream readers advance the stream, so their calls must follow the order of the fields in the
 * file.
 */
#include "base/graphics/metafileheader.h"

#include <wx/clipbrd.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include "base/files/archives.h"

// The extern declaration in the header gives this constant external linkage; without it, a const
// at this level would be private to this file.
const unsigned int PlaceableMetafileKey = 0x9AC6CDD7;

namespace
{
// Enhanced metafile header: record type 1, the frame rectangle (hundredths
// of a millimetre) at byte 24, the signature " EMF" at byte 40.
const wxUint32 g_emfHeaderRecord = 1;
const wxUint32 g_emfSignature = 0x464D4520;
const int g_emfFrameOffset = 24;
const int g_emfSignatureOffset = 40;
const int g_emfHeaderSize = 108;
const int g_pixelsPerInch = 96;
const int g_himetricPerInch = 2540;

// Restores the logging switch however the attempts end.
class LogSwitchGuard
{
public:
    // EnableLogging returns the previous state, so logging that was already off stays off
    // afterwards.
    LogSwitchGuard() : m_wasEnabled(wxLog::EnableLogging(false)) {}
    ~LogSwitchGuard() { wxLog::EnableLogging(m_wasEnabled); }

private:
    bool m_wasEnabled;
};

wxInt32 LittleEndian32At(const unsigned char* bytes)
{
    // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not
    // overflow an int. FF FF FF FF gives -1.
    return static_cast<wxInt32>(wxUint32(bytes[0]) | wxUint32(bytes[1]) << 8 |
                                wxUint32(bytes[2]) << 16 | wxUint32(bytes[3]) << 24);
}
}  // namespace

bool RetryClipboardAttempt(const std::function<bool()>& attempt, int attempts,
                           int waitMilliseconds)
{
    {
        // The guard's block ends before the error is logged below; otherwise that message would be
        // swallowed too.
        LogSwitchGuard quiet;
        for (int i = 0; i < attempts; ++i)
        {
            if (attempt())
                return true;
            // There is no wait after the last attempt: ten attempts sleep nine times, 90 ms by
            // default.
            if (i + 1 < attempts)
                wxMilliSleep(waitMilliseconds);
        }
    }
    wxLogError(_("Failed to put data on the clipboard"));
    return false;
}

bool AddClipboardDataWithRetry(wxClipboard& clipboard, wxDataObject* data)
{
    return RetryClipboardAttempt([&] { return clipboard.AddData(data); });
}

bool SetClipboardDataWithRetry(wxClipboard& clipboard, wxDataObject* data)
{
    return RetryClipboardAttempt([&] { return clipboard.SetData(data); });
}

unsigned int ReadLittleEndian16(wxInputStream& stream)
{
    unsigned char bytes[2] = {0, 0};
    // A short read leaves the missing bytes zero, so a caller must check LastRead to tell a real
    // zero from the end of the data.
    stream.Read(bytes, 2);
    return bytes[0] | (bytes[1] << 8);
}

int ReadLittleEndian16Signed(wxInputStream& stream)
{
    const int value = static_cast<int>(ReadLittleEndian16(stream));
    // 32767 stays as it is, 32768 becomes -32768 and 65535 becomes -1.
    return value > 32767 ? value - 65536 : value;
}

wxUint32 ReadLittleEndian32(wxInputStream& stream)
{
    unsigned char bytes[4] = {0, 0, 0, 0};
    stream.Read(bytes, 4);
    return static_cast<wxUint32>(LittleEndian32At(bytes));
}

void HimetricToPixels(int& width, int& height)
{
    // Multiplying first keeps the precision of the integer division: 1000 gives 96000 / 2540 = 37,
    // while 96 / 2540 alone would be 0.
    width = width * g_pixelsPerInch / g_himetricPerInch;
    height = height * g_pixelsPerInch / g_himetricPerInch;
}

bool ConvertPlaceableMetafile(const wxString& path, wxRect& bounds, int& unitsPerInch,
                              wxString& plainPath)
{
    wxFFileInputStream input(path, "rb");
    if (!input.IsOk())
        return false;
    if (ReadLittleEndian32(input) != PlaceableMetafileKey || input.LastRead() != 4)
        return false;
    ReadLittleEndian16(input);   // metafile handle
    const int left = ReadLittleEndian16Signed(input);
    const int top = ReadLittleEndian16Signed(input);
    const int right = ReadLittleEndian16Signed(input);
    const int bottom = ReadLittleEndian16Signed(input);
    // Both corners belong to the picture, hence the + 1: left 0 and right 99 give a width of 100.
    bounds = wxRect(left, top, right - left + 1, bottom - top + 1);
    unitsPerInch = static_cast<int>(ReadLittleEndian16(input));
    ReadLittleEndian32(input);   // reserved
    ReadLittleEndian16(input);   // checksum, not verified
    // Checking the last field covers the whole header, since a stream that ended earlier cannot
    // deliver these two bytes. The bounds and units are already set by then, even when this
    // returns false.
    if (input.LastRead() != 2)
        return false;

    plainPath = path + ".mf";
    if (wxFileExists(plainPath))
        wxRemoveFile(plainPath);
    wxFFileOutputStream output(plainPath, "wb");
    if (!output.IsOk())
        return false;
    // The input now stands just behind the 22 header bytes, so the copy starts with the plain
    // metafile. Closing counts towards the result because buffered data may fail to reach the disk
    // only then.
    return CopyStreamToEnd(input, output) && output.Close();
}

wxSize GetEnhMetaFileSize(const wxString& path)
{
    wxSize size(-1, -1);
    wxLogNull noLog;
    wxFFileInputStream input(path, "rb");
    if (!input.IsOk())
        return size;
    unsigned char header[g_emfHeaderSize];
    input.Read(header, sizeof header);
    // 44 bytes are enough, because the frame at bytes 24 to 39 lies before the signature; a file
    // shorter than the full header buffer is still measured.
    if (input.LastRead() < static_cast<size_t>(g_emfSignatureOffset + 4) ||
        static_cast<wxUint32>(LittleEndian32At(header)) != g_emfHeaderRecord ||
        static_cast<wxUint32>(LittleEndian32At(header + g_emfSignatureOffset)) != g_emfSignature)
        return size;
    // The frame's left and top are not subtracted: pictures are measured
    // from their origin.
    int width = LittleEndian32At(header + g_emfFrameOffset + 8);
    int height = LittleEndian32At(header + g_emfFrameOffset + 12);
    HimetricToPixels(width, height);
    return wxSize(width, height);
}

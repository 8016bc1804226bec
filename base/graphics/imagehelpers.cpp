/*
 * Decodes, fits, turns and writes JPEG pictures through libjpeg, with helpers for wxImage pixels
 * and for the size stated in an SVG file. A JPEG picture travels as a new[] buffer of packed RGB,
 * three bytes a pixel, with its width and height beside it. Decoding shrinks inside the library
 * first and by resampling afterwards. Saving carries over the source's APP13 block, adds an EXIF
 * thumbnail and encodes into a temporary that is put in place after success. Metadata is found by
 * walking the file's segments without libjpeg, whose errors return through setjmp as null, 0 or
 * false.
 */
#include "base/graphics/imagehelpers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <csetjmp>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include "base/files/filereplace.h"
#include "base/files/textfileutils.h"
#include "base/text/numbertext.h"
#include "base/ui/messages.h"

extern "C" {
#include <jpeglib.h>
}

// The functions below that call setjmp hold no C++ object with a destructor
// while the JPEG library may jump back to them: only C structures, plain
// pointers and numbers (volatile where they change after the jump point).

namespace
{
// An APP1 or APP13 marker carries at most this many bytes.
const unsigned kMaxMarkerPayload = 65533;
// The EXIF block's bytes before the thumbnail stream.
const unsigned kExifHeaderSize = 56;
// Chains of EXIF directories longer than this are damaged (or cyclic).
const int kMaxExifDirectories = 64;
// The largest picture decoded (256 megapixels).
const size_t kMaxDecodedPixels = size_t(1) << 28;

// --- Silent error handling --------------------------------------------------

struct ErrorRecord
{
    // The manager must stay the first member: libjpeg hands back a pointer to it alone, and
    // JumpOnError casts that pointer to the whole record.
    jpeg_error_mgr manager;
    jmp_buf recovery;
};

// Replaces libjpeg's default, which prints to stderr; warnings about damaged data pass through
// here too and are dropped.
extern "C" void SilentOutputMessage(j_common_ptr) {}

// libjpeg requires that error_exit does not return, and its default ends the process. The jump
// lands in the setjmp of the function that owns the record, which must still be running.
extern "C" void JumpOnError(j_common_ptr info)
{
    ErrorRecord* record = reinterpret_cast<ErrorRecord*>(info->err);
    (*info->err->output_message)(info);
    longjmp(record->recovery, 1);
}

jpeg_error_mgr* SetUpErrors(ErrorRecord* record)
{
    // jpeg_std_error fills in all the callbacks, so the two replacements have to come after it.
    jpeg_error_mgr* manager = jpeg_std_error(&record->manager);
    manager->error_exit = JumpOnError;
    manager->output_message = SilentOutputMessage;
    return manager;
}

// --- Fitting ----------------------------------------------------------------

void FitToBox(int width, int height, int boxWidth, int boxHeight, int& outWidth, int& outHeight)
{
    // Shrinks by width first, then by height, keeping the proportions. 4000 x 3000 in a 1000 x 500
    // box becomes 1000 x 750, then 666 x 500 (1000 * 500 / 750, rounded down). A picture that
    // already fits keeps its size.
    long w = width, h = height;
    if (boxWidth < 1)
        boxWidth = 1;
    if (boxHeight < 1)
        boxHeight = 1;
    if (w > boxWidth)
    {
        h = h * boxWidth / w;
        w = boxWidth;
    }
    if (h > boxHeight)
    {
        w = w * boxHeight / h;
        h = boxHeight;
    }
    // A long, thin picture can round down to nothing on one side: 5000 x 2 in a 100 x 100 box
    // gives a height of 2 * 100 / 5000 = 0, raised here to 1.
    outWidth = w < 1 ? 1 : static_cast<int>(w);
    outHeight = h < 1 ? 1 : static_cast<int>(h);
}

// --- Decoding -----------------------------------------------------------------

// The picture as decoded, before fitting: an RGB buffer or null.
unsigned char* DecodeJpegCore(FILE* file, int boxWidth, int boxHeight, int* outWidth, int* outHeight)
{
    jpeg_decompress_struct info;
    ErrorRecord errors;
    // Both stay null until allocated, so the recovery branch can delete them whichever step
    // failed.
    unsigned char* volatile buffer = nullptr;
    unsigned char* volatile row = nullptr;

    info.err = SetUpErrors(&errors);
    if (setjmp(errors.recovery))
    {
        delete[] buffer;
        delete[] row;
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    // Reading starts at the file's current position, which is how gaLoadJpegImage decodes a
    // thumbnail lying in the middle of a file.
    jpeg_stdio_src(&info, file);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
    {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }

    int components = 0;
    // libjpeg turns YCbCr into RGB and YCCK into CMYK, but does not turn CMYK into RGB;
    // four-channel pictures therefore arrive as CMYK and are converted in the row loop. Other
    // colour spaces leave components at 0 and are refused.
    switch (info.jpeg_color_space)
    {
    case JCS_GRAYSCALE:
        info.out_color_space = JCS_GRAYSCALE;
        components = 1;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        info.out_color_space = JCS_CMYK;
        components = 4;
        break;
    case JCS_RGB:
    case JCS_YCbCr:
        info.out_color_space = JCS_RGB;
        components = 3;
        break;
    default:
        break;
    }
    if (components == 0 || info.image_width == 0 || info.image_height == 0)
    {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }

    unsigned w = info.image_width, h = info.image_height, denominator = 1;
    // Scaling inside the decoder is much cheaper than resampling full-size pixels. Halving needs
    // two even sides and one side at least twice its box side, so the side that triggers it still
    // reaches the box. 4000 x 3000 for a 1000 x 1000 box goes to 2000 x 1500, then 1000 x 750, a
    // scale of 1/4.
    while (denominator < 8 && w % 2 == 0 && h % 2 == 0 &&
           (w >= 2u * static_cast<unsigned>(boxWidth) || h >= 2u * static_cast<unsigned>(boxHeight)))
    {
        w /= 2;
        h /= 2;
        denominator *= 2;
    }
    info.scale_num = 1;
    info.scale_denom = denominator;
    jpeg_start_decompress(&info);

    // The output size is read after jpeg_start_decompress, when it includes the scaling.
    const unsigned width = info.output_width, height = info.output_height;
    const size_t rowBytes = static_cast<size_t>(width) * components;
    // A damaged header can claim 65500 x 65500 pixels: more than any
    // preview or photograph here needs is refused rather than allocated.
    if (static_cast<size_t>(width) * height > kMaxDecodedPixels)
        longjmp(errors.recovery, 1);
    // Three bytes a pixel whatever the source's components, since callers get RGB. A throwing new
    // would leave without jpeg_destroy_decompress, so null is tested instead.
    buffer = new (std::nothrow) unsigned char[static_cast<size_t>(width) * height * 3];
    row = new (std::nothrow) unsigned char[rowBytes];
    if (!buffer || !row)
        longjmp(errors.recovery, 1);

    // A CMYK stream from the common publishing programs (with an Adobe
    // marker) stores its inks inverted.
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < height)
    {
        // Taken before the call, because jpeg_read_scanlines advances output_scanline.
        const unsigned y = info.output_scanline;
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(&info, rows, 1) != 1)
            break;
        unsigned char* out = buffer + static_cast<size_t>(y) * width * 3;
        for (unsigned x = 0; x < width; ++x, out += 3)
        {
            const unsigned char* in = row + static_cast<size_t>(x) * components;
            if (components == 1)
                out[0] = out[1] = out[2] = in[0];
            else if (components == 3)
                memcpy(out, in, 3);
            else
            {
                // Each colour is its own light scaled by that of the black channel. Inverted
                // values of 200 and 128 give 200 * 128 / 255 = 100; a plain stream holds 55 and
                // 127 for the same inks and is turned round first.
                for (int c = 0; c < 3; ++c)
                {
                    unsigned ink = inverted ? in[c] : 255u - in[c];
                    unsigned black = inverted ? in[3] : 255u - in[3];
                    out[c] = static_cast<unsigned char>(ink * black / 255u);
                }
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    delete[] row;
    *outWidth = static_cast<int>(width);
    *outHeight = static_cast<int>(height);
    return buffer;
}

// --- Encoding into memory ---------------------------------------------------

// Writes into a fixed area and notes an overflow instead of going past it.
struct MemoryDestination
{
    // Must stay first, as the callbacks cast info->dest back to the whole structure.
    jpeg_destination_mgr manager;
    unsigned char* area;
    size_t capacity;
    size_t used;
    bool overflow;
    // The library writes here and not into the area, so the area's bounds are checked in one
    // place, AppendWorking.
    JOCTET working[4096];
};

void AppendWorking(MemoryDestination* dest, size_t count)
{
    if (dest->used + count > dest->capacity)
    {
        // The flag stays set for the rest of the encoding. A later, shorter chunk may still fit
        // and be copied, but the stream already has a gap and must not pass for a whole one.
        dest->overflow = true;
        return;
    }
    memcpy(dest->area + dest->used, dest->working, count);
    dest->used += count;
}

// Runs inside jpeg_start_compress and hands the library an empty working buffer.
extern "C" void MemoryStart(j_compress_ptr info)
{
    MemoryDestination* dest = reinterpret_cast<MemoryDestination*>(info->dest);
    dest->manager.next_output_byte = dest->working;
    dest->manager.free_in_buffer = sizeof dest->working;
    dest->used = 0;
    dest->overflow = false;
}

extern "C" boolean MemoryFull(j_compress_ptr info)
{
    MemoryDestination* dest = reinterpret_cast<MemoryDestination*>(info->dest);
    // By libjpeg's contract the whole buffer is to be written out here, whatever free_in_buffer
    // says.
    AppendWorking(dest, sizeof dest->working);
    dest->manager.next_output_byte = dest->working;
    dest->manager.free_in_buffer = sizeof dest->working;
    // FALSE would suspend the encoder. After an overflow the encoding therefore runs to its end,
    // and EncodeToMemory reports the failure then.
    return TRUE;
}

extern "C" void MemoryFinish(j_compress_ptr info)
{
    MemoryDestination* dest = reinterpret_cast<MemoryDestination*>(info->dest);
    // Appends the part in use: with 4000 of the 4096 bytes still free, 96 are copied.
    AppendWorking(dest, sizeof dest->working - dest->manager.free_in_buffer);
}

// Encodes the buffer into the area; the stream's length, or 0 when it
// failed or did not fit.
size_t EncodeToMemory(const unsigned char* rgb, int width, int height, int quality, unsigned char* area,
                      size_t capacity)
{
    jpeg_compress_struct info;
    ErrorRecord errors;
    info.err = SetUpErrors(&errors);
    if (setjmp(errors.recovery))
    {
        jpeg_destroy_compress(&info);
        return 0;
    }
    jpeg_create_compress(&info);
    // Taken from the encoder's permanent pool, so jpeg_destroy_compress frees it on the normal and
    // the error path alike.
    MemoryDestination* dest = static_cast<MemoryDestination*>(
        (*info.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&info), JPOOL_PERMANENT, sizeof(MemoryDestination)));
    dest->manager.init_destination = MemoryStart;
    dest->manager.empty_output_buffer = MemoryFull;
    dest->manager.term_destination = MemoryFinish;
    dest->area = area;
    dest->capacity = capacity;
    dest->used = 0;
    dest->overflow = false;
    info.dest = &dest->manager;

    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW rows[1] = {const_cast<unsigned char*>(rgb) + static_cast<size_t>(info.next_scanline) * width * 3};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Must be read before the destroy, which frees dest.
    const size_t length = dest->overflow ? 0 : dest->used;
    jpeg_destroy_compress(&info);
    return length;
}

// Fills the block (of kMaxMarkerPayload bytes) with the EXIF data around a
// thumbnail of the picture; its length, or 0 when the thumbnail could not
// be made or would not fit the marker.
size_t BuildExifBlock(unsigned char* block, int quality, int width, int height, const unsigned char* rgb,
                      int boxWidth, int boxHeight)
{
    if (!rgb || width < 1 || height < 1)
        return 0;
    int thumbWidth = 0, thumbHeight = 0;
    FitToBox(width, height, boxWidth, boxHeight, thumbWidth, thumbHeight);
    const size_t bytes = static_cast<size_t>(width) * height * 3;
    // gaResampleRGB frees the buffer it is given, while rgb belongs to the caller and is still
    // needed for the picture itself; hence the copy.
    unsigned char* copy = new (std::nothrow) unsigned char[bytes];
    if (!copy)
        return 0;
    memcpy(copy, rgb, bytes);
    int w = width, h = height;
    gaResampleRGB(copy, w, h, thumbWidth, thumbHeight);
    // Room for the stream and the padding byte.
    const size_t length =
        EncodeToMemory(copy, w, h, quality, block + kExifHeaderSize, kMaxMarkerPayload - kExifHeaderSize - 1);
    delete[] copy;
    if (length == 0)
        return 0;

    unsigned char* p = block;
    // The header is 6 bytes of signature, 8 of TIFF header, a 2-byte count, three 12-byte entries
    // and a 4-byte next offset: 56 in all. Offsets count from the TIFF header at p + 6, so the
    // directory at p + 14 is written as 8 and the stream at byte 56 as 50.
    memcpy(p, "Exif\0\0", 6);
    memcpy(p + 6, "II", 2);
    gaPut16(p + 8, 42, true);
    gaPut32(p + 10, 8, true);
    gaPut16(p + 14, 3, true);
    // Each row holds tag, type, count and value; type 3 is a 16-bit number and type 4 a 32-bit
    // one.
    const unsigned long entries[3][4] = {
        {0x0103, 3, 1, 6}, {0x0201, 4, 1, 50}, {0x0202, 4, 1, static_cast<unsigned long>(length)}};
    for (int i = 0; i < 3; ++i)
    {
        unsigned char* entry = p + 16 + 12 * i;
        gaPut16(entry, entries[i][0], true);
        gaPut16(entry + 2, entries[i][1], true);
        gaPut32(entry + 4, entries[i][2], true);
        // The 16-bit value 6 is written as 32 bits as well. In little-endian order its low byte
        // comes first, so it reads as 6 at either width.
        gaPut32(entry + 8, entries[i][3], true);
    }
    // A next offset of 0 ends the directory chain.
    gaPut32(p + 52, 0, true);
    size_t total = kExifHeaderSize + length;
    // Pads the block to an even length: a stream of 65475 bytes gives 65531, padded to 65532. The
    // byte held back from the encoder's capacity keeps this within the marker's limit.
    if (total % 2)
        block[total++] = 0;
    return total;
}

// Encodes the picture into the open file; false on any error of the JPEG
// library.
bool EncodeFileCore(FILE* out, int density, int quality, int width, int height, const unsigned char* rgb,
                    int thumbBoxWidth, int thumbBoxHeight, int thumbQuality, const unsigned char* iptc,
                    unsigned iptcLength)
{
    jpeg_compress_struct info;
    ErrorRecord errors;
    info.err = SetUpErrors(&errors);
    if (setjmp(errors.recovery))
    {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    if (density > 0)
    {
        // Unit 1 means dots per inch. A density of 0 or less leaves libjpeg's default in place.
        info.density_unit = 1;
        info.X_density = static_cast<UINT16>(density);
        info.Y_density = static_cast<UINT16>(density);
    }
    // TRUE keeps the quantisation values within 8 bits, as baseline decoders require.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    gaWriteExifThumbnail(&info, thumbQuality, width, height, rgb, thumbBoxWidth, thumbBoxHeight);
    if (iptc && iptcLength > 0)
        jpeg_write_marker(&info, JPEG_APP0 + 13, iptc, iptcLength);
    while (info.next_scanline < info.image_height)
    {
        // The cast is there because libjpeg's row type is not const; the encoder only reads the
        // pixels.
        JSAMPROW rows[1] = {const_cast<unsigned char*>(rgb) + static_cast<size_t>(info.next_scanline) * width * 3};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // The last bytes are flushed to the file here, so a full disk can still raise a library error
    // at this step and end in the recovery branch.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// --- Walking markers ----------------------------------------------------------

struct Segment
{
    int marker;
    long start;   // first payload byte
    long end;     // first byte after the segment
};

// Calls the handler for each segment before the first scan; the handler
// returns false to end the walk. The file position afterwards is unknown.
template <typename Handler>
void WalkMarkers(FILE* file, Handler handler)
{
    for (;;)
    {
        // A segment begins with 0xFF and its marker code. Any other byte means the file is no
        // JPEG, is damaged, or has come to picture data, and the walk ends.
        int c = fgetc(file);
        if (c != 0xFF)
            return;
        int marker = fgetc(file);
        if (marker == EOF)
            return;
        // The start and end of image markers stand alone, with no length field to read or skip.
        if (marker == 0xD8 || marker == 0xD9)
            continue;
        const long lengthAt = ftell(file);
        int high = fgetc(file), low = fgetc(file);
        if (high == EOF || low == EOF)
            return;
        const long length = (high << 8) | low;
        // The length includes its own two bytes, so less than 2 would put the segment's end before
        // its payload.
        if (length < 2)
            return;
        // With the length field at position 20 and a length of 16, the payload runs from 22 up to,
        // but not including, 36.
        Segment segment{marker, lengthAt + 2, lengthAt + length};
        if (!handler(segment))
            return;
        // Seeks from the recorded end and not from the current position, so a handler may read as
        // much or as little as it likes.
        if (fseek(file, segment.end, SEEK_SET) != 0)
            return;
    }
}

// Reads exactly count bytes that lie within the segment.
bool ReadWithin(FILE* file, const Segment& segment, unsigned char* bytes, size_t count)
{
    // Both ends are checked, since an offset taken from the file may have moved the position
    // outside the segment.
    const long at = ftell(file);
    if (at < segment.start || at + static_cast<long>(count) > segment.end)
        return false;
    return fread(bytes, 1, count, file) == count;
}

struct ExifEntry
{
    unsigned tag;
    unsigned type;
    unsigned long count;
    unsigned long value;
    // Kept with each entry because a value that is an offset counts from here, not from the start
    // of the file.
    long tiffStart;
};

enum class ExifWalk
{
    // Also returned when a directory is cut short, so damage there does not keep later segments
    // from being looked at.
    NextSegment,
    Stop
};

// Walks the directory chain of an APP1 segment (file positioned at its
// payload). The visitor returns false to end the whole walk. Nothing is
// read outside the segment, and at most kMaxExifDirectories directories.
template <typename Visitor>
ExifWalk WalkExif(FILE* file, const Segment& segment, Visitor visit)
{
    unsigned char head[8];
    if (!ReadWithin(file, segment, head, 6))
        return ExifWalk::Stop;
    // APP1 also carries other kinds of data, which are passed over. Six bytes were read though
    // four are compared: the two zero bytes after the name must be consumed for tiffStart to fall
    // on the byte order mark.
    if (memcmp(head, "Exif", 4) != 0)
        return ExifWalk::NextSegment;
    const long tiffStart = ftell(file);
    if (!ReadWithin(file, segment, head, 8))
        return ExifWalk::Stop;
    bool little;
    if (!gaTiffByteOrder(head, little))
        return ExifWalk::Stop;
    if (gaGet16(head + 2, little) != 42)
        return ExifWalk::Stop;
    unsigned long offset = gaGet32(head + 4, little);
    for (int directories = 0; offset != 0 && directories < kMaxExifDirectories; ++directories)
    {
        // Compared while still unsigned, so that a huge offset cannot become negative in the cast
        // and lead to a seek before the header.
        if (offset > static_cast<unsigned long>(segment.end - tiffStart))
            break;
        if (fseek(file, tiffStart + static_cast<long>(offset), SEEK_SET) != 0)
            break;
        unsigned char bytes[12];
        if (!ReadWithin(file, segment, bytes, 2))
            break;
        const unsigned count = gaGet16(bytes, little);
        if (count < 1 || count > 60)
            break;
        for (unsigned i = 0; i < count; ++i)
        {
            if (!ReadWithin(file, segment, bytes, 12))
                return ExifWalk::NextSegment;
            ExifEntry entry;
            entry.tag = gaGet16(bytes, little);
            entry.type = gaGet16(bytes + 2, little);
            entry.count = gaGet32(bytes + 4, little);
            entry.value = gaGet32(bytes + 8, little);
            entry.tiffStart = tiffStart;
            // A single 16-bit value fills the first two of the four value bytes. In a big-endian
            // file 6 is stored as 00 06 00 00, which would read as 393216 if taken as 32 bits.
            if (entry.type == 3 && entry.count == 1)
                entry.value = gaGet16(bytes + 8, little);
            // The visitor must leave the file position alone, because the next entry is read from
            // where this one ended.
            if (!visit(entry))
                return ExifWalk::Stop;
        }
        if (!ReadWithin(file, segment, bytes, 4))
            break;
        // The offset of the next directory follows straight after the last entry.
        offset = gaGet32(bytes, little);
    }
    return ExifWalk::NextSegment;
}

// The caller closes the file. Binary mode matters on Windows, where text mode would alter bytes
// and positions.
FILE* OpenForReading(const wxString& path)
{
    return fopen(static_cast<const char*>(path.fn_str()), "rb");
}

// The first APP13 payload longer than 8 bytes, or nothing.
std::vector<unsigned char> ReadIptcBlock(const wxString& sourcePath)
{
    std::vector<unsigned char> block;
    if (sourcePath.empty())
        return block;
    FILE* source = OpenForReading(sourcePath);
    if (!source)
        return block;
    WalkMarkers(source, [&](const Segment& segment) {
        // The handler is called with the file at the payload's first byte, so no seek is needed. A
        // payload cut short by the end of the file ends the walk with an empty result.
        std::vector<unsigned char> payload(segment.end - segment.start);
        if (!payload.empty() && fread(payload.data(), 1, payload.size(), source) != payload.size())
            return false;
        if (segment.marker == 0xED && segment.end - segment.start + 2 > 10)
        {
            block.swap(payload);
            return false;
        }
        return true;
    });
    fclose(source);
    return block;
}

// Gives clockwise degrees for gaRotateRGB. Values without a case, damaged ones included, give 0,
// which leaves the buffer as it is.
int AngleForOrientation(int orientation)
{
    switch (orientation)
    {
    case 3:
        return 180;
    case 6:
        return 90;
    case 8:
        return 270;
    default:
        return 0;
    }
}

// Decodes and fits: the buffer of gaDecodeJpeg.
unsigned char* DecodeAndFit(FILE* file, int boxWidth, int boxHeight, int& width, int& height)
{
    int w = 0, h = 0;
    unsigned char* buffer = DecodeJpegCore(file, boxWidth, boxHeight, &w, &h);
    if (!buffer)
        return nullptr;
    int fitWidth = 0, fitHeight = 0;
    FitToBox(w, h, boxWidth, boxHeight, fitWidth, fitHeight);
    // The decoder scales by halves, so the remainder is resampled here. 3000 x 2000 for a 1000 x
    // 1000 box decodes to 1500 x 1000 and ends as 1000 x 666; w, h and the buffer pointer are
    // updated by the call.
    if ((fitWidth != w || fitHeight != h) && fitWidth <= w && fitHeight <= h)
        gaResampleRGB(buffer, w, h, fitWidth, fitHeight);
    width = w;
    height = h;
    return buffer;
}

}  // namespace

// --- Numbers --------------------------------------------------------------------

unsigned long gaGet32(const unsigned char* b, bool little)
{
    // Each byte is widened before its shift; as an int, a top byte of 0x80 or more would overflow
    // when shifted by 24.
    if (little)
        return static_cast<unsigned long>(b[0]) | static_cast<unsigned long>(b[1]) << 8 |
               static_cast<unsigned long>(b[2]) << 16 | static_cast<unsigned long>(b[3]) << 24;
    return static_cast<unsigned long>(b[3]) | static_cast<unsigned long>(b[2]) << 8 |
           static_cast<unsigned long>(b[1]) << 16 | static_cast<unsigned long>(b[0]) << 24;
}

unsigned int gaGet16(const unsigned char* b, bool little)
{
    // The bytes 01 02 give 513 (0x0201) in little-endian order and 258 (0x0102) in big-endian
    // order.
    return little ? (b[0] | b[1] << 8) : (b[1] | b[0] << 8);
}

// TIFF data opens with "II" for little-endian or "MM" for big-endian. On false, little keeps its
// old value.
bool gaTiffByteOrder(const unsigned char* b, bool& little)
{
    if (b[0] != b[1] || (b[0] != 'I' && b[0] != 'M'))
        return false;
    little = b[0] == 'I';
    return true;
}

void gaPut16(unsigned char* b, unsigned int value, bool little)
{
    // Bits above the lowest 16 are dropped without notice.
    b[little ? 0 : 1] = value & 0xFF;
    b[little ? 1 : 0] = (value >> 8) & 0xFF;
}

void gaPut32(unsigned char* b, unsigned long value, bool little)
{
    for (int i = 0; i < 4; ++i)
        b[little ? i : 3 - i] = (value >> (8 * i)) & 0xFF;
}

// The result is signed: the bytes FE FF in little-endian order give 0xFFFE, returned as -2. A
// short read returns 0, which cannot be told from a stored 0.
int gaReadFile16(FILE* file, bool little)
{
    unsigned char b[2] = {0, 0};
    if (fread(b, 1, 2, file) != 2)
        return 0;
    return static_cast<short>(gaGet16(b, little));
}

// Unlike gaReadFile16 the value stays unsigned; a short read gives 0 here too.
unsigned long gaReadFile32(FILE* file, bool little)
{
    unsigned char b[4] = {0, 0, 0, 0};
    if (fread(b, 1, 4, file) != 4)
        return 0;
    return gaGet32(b, little);
}

// --- JPEG operations ------------------------------------------------------------

void gaReadJpegOrientation(const wxString& path, int& orientation)
{
    // 1 means upright and is what the caller gets when the file cannot be opened or has no
    // orientation entry.
    orientation = 1;
    FILE* file = OpenForReading(path);
    if (!file)
        return;
    WalkMarkers(file, [&](const Segment& segment) {
        if (segment.marker != 0xE1)
            return true;
        return WalkExif(file, segment, [&](const ExifEntry& entry) {
                   if (entry.tag == 0x0112)
                       orientation = static_cast<int>(entry.value);
                   return true;
               }) == ExifWalk::NextSegment;
    });
    fclose(file);
}

void gaRotateRGB(unsigned char*& buffer, int& width, int& height, int angle)
{
    // Brings negative and large angles into 0 to 359: -90 becomes 270 and 450 becomes 90. Angles
    // other than quarter turns then leave everything unchanged.
    angle = ((angle % 360) + 360) % 360;
    if (!buffer || (angle != 90 && angle != 180 && angle != 270))
        return;
    const int w = width, h = height;
    const size_t bytes = static_cast<size_t>(w) * h * 3;
    // Pixels are written over places that are still to be read, so the source must be a copy. A
    // turned picture needs the same number of bytes, which lets the caller's buffer be kept.
    std::vector<unsigned char> source(buffer, buffer + bytes);
    unsigned char* out = buffer;
    if (angle == 180)
    {
        for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i)
            memcpy(out + 3 * i, source.data() + 3 * (n - 1 - i), 3);
        return;
    }
    // The new picture is h wide and w high.
    for (int y = 0; y < w; ++y)
    {
        for (int x = 0; x < h; ++x)
        {
            int sx, sy;
            if (angle == 90)
            {
                // Clockwise: the new top left pixel comes from the old bottom left. For a picture
                // 3 wide and 2 high, new (0, 0) takes old (0, 1) and new (1, 0) takes old (0, 0).
                sx = y;
                sy = h - 1 - x;
            }
            else
            {
                // The other quarter turn: the new top left pixel comes from the old top right.
                sx = w - 1 - y;
                sy = x;
            }
            memcpy(out + (static_cast<size_t>(y) * h + x) * 3, source.data() + (static_cast<size_t>(sy) * w + sx) * 3,
                   3);
        }
    }
    width = h;
    height = w;
}

// Replaces the buffer: the old one is freed with delete[], so it must come from new[], and other
// pointers to it are dead afterwards. With a bad size or a null buffer nothing changes, width and
// height included.
void gaResampleRGB(unsigned char*& buffer, int& width, int& height, int newWidth, int newHeight)
{
    if (!buffer || width < 1 || height < 1 || newWidth < 1 || newHeight < 1)
        return;
    unsigned char* out = new unsigned char[static_cast<size_t>(newWidth) * newHeight * 3];
    const double sx = static_cast<double>(width) / newWidth;
    const double sy = static_cast<double>(height) / newHeight;
    for (int j = 0; j < newHeight; ++j)
    {
        const double y = sy * (j + 0.5);
        int iy = static_cast<int>(y);
        const double fy = y - iy;
        if (iy > height - 1)
            iy = height - 1;
        // On the last row both row indices are the same, so nothing is read past the end of the
        // buffer.
        const int iy2 = iy >= height - 1 ? iy : iy + 1;
        for (int i = 0; i < newWidth; ++i)
        {
            const double x = sx * (i + 0.5);
            int ix = static_cast<int>(x);
            const double fx = x - ix;
            int left, right;
            if (width == 1)
                left = right = 0;
            else if (ix >= width - 1)
            {
                left = width - 2;
                right = width - 1;
            }
            else
            {
                left = ix;
                right = ix + 1;
            }
            const unsigned char* tl = buffer + (static_cast<size_t>(iy) * width + left) * 3;
            const unsigned char* tr = buffer + (static_cast<size_t>(iy) * width + right) * 3;
            const unsigned char* bl = buffer + (static_cast<size_t>(iy2) * width + left) * 3;
            const unsigned char* br = buffer + (static_cast<size_t>(iy2) * width + right) * 3;
            unsigned char* o = out + (static_cast<size_t>(j) * newWidth + i) * 3;
            for (int c = 0; c < 3; ++c)
            {
                // The four weights add up to 1, so an area of one colour keeps that colour, apart
                // from the rounding down in the cast.
                const double v = tl[c] * (1 - fx) * (1 - fy) + tr[c] * fx * (1 - fy) + bl[c] * (1 - fx) * fy +
                                 br[c] * fx * fy;
                o[c] = static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v);
            }
        }
    }
    delete[] buffer;
    buffer = out;
    width = newWidth;
    height = newHeight;
}

// Decodes from the file's current position and leaves the file open. The buffer returned is the
// caller's to free with delete[]; on null, width and height are not set.
unsigned char* gaDecodeJpeg(FILE* file, int boxWidth, int boxHeight, int& width, int& height)
{
    if (!file)
        return nullptr;
    return DecodeAndFit(file, boxWidth, boxHeight, width, height);
}

// Must be called after jpeg_start_compress and before the first scanline, where libjpeg accepts
// markers. If no thumbnail can be made, the marker is left out and the picture is still written.
void gaWriteExifThumbnail(jpeg_compress_struct* encoder, int thumbnailQuality, int width, int height,
                          const unsigned char* rgb, int boxWidth, int boxHeight)
{
    // The block lives in the encoder's own pool, so that an error of the
    // encoder (which jumps past this function) loses nothing.
    JOCTET* block = static_cast<JOCTET*>((*encoder->mem->alloc_large)(reinterpret_cast<j_common_ptr>(encoder),
                                                                      JPOOL_IMAGE, kMaxMarkerPayload));
    const size_t length = BuildExifBlock(block, thumbnailQuality, width, height, rgb, boxWidth, boxHeight);
    if (length > 0)
        jpeg_write_marker(encoder, JPEG_APP0 + 1, block, static_cast<unsigned>(length));
}

bool gaSaveJpeg(const wxString& outputPath, const wxString& sourcePath, int density, int quality, int width,
                int height, const unsigned char* rgb, int thumbnailBoxWidth, int thumbnailBoxHeight,
                int thumbnailQuality)
{
    if (!rgb || width < 1 || height < 1)
        return false;
    // The source is read and closed before the output is put in place, so both paths may name the
    // same file.
    const std::vector<unsigned char> iptc = ReadIptcBlock(sourcePath);
    wbTemporaryBeside temporary(outputPath);
    if (!temporary.IsOk())
        return false;
    // PutInPlace is reached only if the encoding returned true, so a failed one does not replace
    // the output.
    return EncodeFileCore(temporary.GetFile().fp(), density, quality, width, height, rgb, thumbnailBoxWidth,
                          thumbnailBoxHeight, thumbnailQuality, iptc.empty() ? nullptr : iptc.data(),
                          static_cast<unsigned>(iptc.size())) &&
           temporary.PutInPlace();
}

bool gaSaveJpegUpright(const wxString& sourcePath, const wxString& outputPath, int boxWidth, int boxHeight,
                       int thumbnailBoxWidth, int thumbnailBoxHeight, int thumbnailQuality)
{
    // The turn has to be made in the pixels: the EXIF block written by gaSaveJpeg holds the three
    // thumbnail entries and no orientation.
    int orientation = 1;
    gaReadJpegOrientation(sourcePath, orientation);
    FILE* source = OpenForReading(sourcePath);
    if (!source)
        return false;
    int width = 0, height = 0;
    // The box applies before the turn: a picture fitted to 800 x 600 and then turned by 90 degrees
    // is saved as 600 x 800.
    unsigned char* buffer = gaDecodeJpeg(source, boxWidth, boxHeight, width, height);
    // Closed before saving, since the output may be the same file and Windows does not readily
    // replace an open one.
    fclose(source);
    if (!buffer)
        return false;
    gaRotateRGB(buffer, width, height, AngleForOrientation(orientation));
    const bool saved = gaSaveJpeg(outputPath, sourcePath, 300, 70, width, height, buffer, thumbnailBoxWidth,
                                  thumbnailBoxHeight, thumbnailQuality);
    delete[] buffer;
    return saved;
}

// The bitmap keeps its old content when the file cannot be opened or decoded.
void gaLoadJpegBitmap(const wxString& path, int boxWidth, int boxHeight, wxBitmap& bitmap)
{
    FILE* file = OpenForReading(path);
    if (!file)
        return;
    int width = 0, height = 0;
    unsigned char* buffer = gaDecodeJpeg(file, boxWidth, boxHeight, width, height);
    fclose(file);
    if (!buffer)
        return;
    {
        // The last argument marks the pixels as not owned, so wxImage does not call free() on
        // memory from new[]. The inner block ends the image's life before the buffer is deleted.
        wxImage image(width, height, buffer, true);
        bitmap = wxBitmap(image);
    }
    delete[] buffer;
}

void gaLoadJpegImage(const wxString& path, int boxWidth, int boxHeight, wxImage& image)
{
    FILE* file = OpenForReading(path);
    if (!file)
        return;
    // A file that cannot be opened leaves the old picture; one that cannot be decoded leaves the
    // image empty. Starting empty also lets IsOk tell below whether the thumbnail was taken.
    if (image.IsOk())
        image.Destroy();

    auto take = [&](unsigned char* buffer, int width, int height) {
        // The image frees with free(): hand it a copy made that way.
        unsigned char* data = static_cast<unsigned char*>(malloc(static_cast<size_t>(width) * height * 3));
        if (data)
        {
            memcpy(data, buffer, static_cast<size_t>(width) * height * 3);
            image.SetData(data, width, height);
        }
        delete[] buffer;
    };

    // For small boxes the embedded EXIF thumbnail is tried first, which spares decoding the full
    // picture.
    if (boxWidth <= 200 && boxHeight <= 200)
    {
        long thumbnailAt = -1;
        WalkMarkers(file, [&](const Segment& segment) {
            if (segment.marker != 0xE1)
                return true;
            return WalkExif(file, segment, [&](const ExifEntry& entry) {
                       if (entry.tag != 0x0201)
                           return true;
                       // An offset at or beyond the segment's end is ignored, and the search goes
                       // on with the next entry.
                       if (entry.value >= static_cast<unsigned long>(segment.end - entry.tiffStart))
                           return true;
                       thumbnailAt = entry.tiffStart + static_cast<long>(entry.value);
                       return false;
                   }) == ExifWalk::NextSegment;
        });
        if (thumbnailAt >= 0 && fseek(file, thumbnailAt, SEEK_SET) == 0)
        {
            int width = 0, height = 0;
            unsigned char* buffer = gaDecodeJpeg(file, boxWidth, boxHeight, width, height);
            // The thumbnail is accepted if it fills the box on one side. For a 100 x 100 box, 160
            // x 120 shrinks to 100 x 75 and is used; for a 200 x 200 box it stays 160 x 120, too
            // small, and is dropped.
            if (buffer && (width == boxWidth || height == boxHeight))
                take(buffer, width, height);
            else
                delete[] buffer;
        }
    }
    // Reached for large boxes and whenever the thumbnail gave no image. The rewind is needed
    // because the searches above moved the position.
    if (!image.IsOk() && fseek(file, 0, SEEK_SET) == 0)
    {
        int width = 0, height = 0;
        if (unsigned char* buffer = gaDecodeJpeg(file, boxWidth, boxHeight, width, height))
            take(buffer, width, height);
    }
    fclose(file);
}

// --- Toolkit images and colours -------------------------------------------------

wxImage gaRescaleBilinear(const wxImage& image, int width, int height)
{
    wxImage out;
    if (!image.IsOk() || width < 1 || height < 1)
        return out;
    const int sw = image.GetWidth(), sh = image.GetHeight();
    // The pixels need no clearing, as the loops write each one. Colours and alpha are carried
    // over; a mask is not.
    out.Create(width, height, false);
    const bool alpha = image.HasAlpha();
    if (alpha)
        out.SetAlpha();
    const unsigned char* src = image.GetData();
    const unsigned char* srcAlpha = alpha ? image.GetAlpha() : nullptr;
    unsigned char* dst = out.GetData();
    unsigned char* dstAlpha = alpha ? out.GetAlpha() : nullptr;
    const double xScale = static_cast<double>(sw) / width, yScale = static_cast<double>(sh) / height;
    for (int y = 0; y < height; ++y)
    {
        double sy = y * yScale;
        // When enlarging, the last positions fall beyond the source and are held at its edge: from
        // 2 to 4 rows the positions are 0, 0.5, 1 and 1.5, the last becoming 1.
        if (sy > sh - 1)
            sy = sh - 1;
        const int y1 = static_cast<int>(sy);
        const int y2 = y1 + 1 < sh ? y1 + 1 : y1;
        const double dy = sy - y1;
        for (int x = 0; x < width; ++x)
        {
            double sx = x * xScale;
            if (sx > sw - 1)
                sx = sw - 1;
            const int x1 = static_cast<int>(sx);
            const int x2 = x1 + 1 < sw ? x1 + 1 : x1;
            const double dx = sx - x1;
            const size_t p11 = static_cast<size_t>(y1) * sw + x1, p21 = static_cast<size_t>(y1) * sw + x2;
            const size_t p12 = static_cast<size_t>(y2) * sw + x1, p22 = static_cast<size_t>(y2) * sw + x2;
            const size_t o = static_cast<size_t>(y) * width + x;
            auto mix = [&](unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
                // Blends along x in both rows, then between the rows. With a = 100, b = 200, dx =
                // 0.25 and dy = 0 the result is 125.
                return static_cast<unsigned char>((1 - dy) * ((1 - dx) * a + dx * b) + dy * ((1 - dx) * c + dx * d));
            };
            for (int c = 0; c < 3; ++c)
                dst[o * 3 + c] = mix(src[p11 * 3 + c], src[p21 * 3 + c], src[p12 * 3 + c], src[p22 * 3 + c]);
            if (alpha)
                dstAlpha[o] = mix(srcAlpha[p11], srcAlpha[p21], srcAlpha[p12], srcAlpha[p22]);
        }
    }
    return out;
}

bool gaTrimImage(const wxImage& image, wxImage& out)
{
    if (!image.IsOk())
        return false;
    const int w = image.GetWidth(), h = image.GetHeight();
    const unsigned char* data = image.GetData();
    // -1 stands for "no pixel other than pure white found yet".
    int firstX = -1, lastX = -1, firstY = -1, lastY = -1;
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const unsigned char* p = data + (static_cast<size_t>(y) * w + x) * 3;
            if (p[0] == 255 && p[1] == 255 && p[2] == 255)
                continue;
            if (firstX < 0 || x < firstX)
                firstX = x;
            if (x > lastX)
                lastX = x;
            // Rows are visited from top to bottom, so the first hit gives the top edge and the
            // latest one the bottom edge; columns need a comparison.
            if (firstY < 0)
                firstY = y;
            lastY = y;
        }
    }
    // A margin of one pixel is kept where the picture has room for it. With content in columns 3
    // to 6 of 10, left is 2 and right is 7, a width of 6. An entirely white picture keeps its full
    // extent.
    const int left = firstX < 0 ? 0 : std::max(firstX - 1, 0);
    const int top = firstY < 0 ? 0 : std::max(firstY - 1, 0);
    const int right = lastX < 0 ? w - 1 : std::min(lastX + 1, w - 1);
    const int bottom = lastY < 0 ? h - 1 : std::min(lastY + 1, h - 1);
    // Nothing to trim: false is returned and out is left alone, so the caller goes on using its
    // own image.
    if (left == 0 && top == 0 && right == w - 1 && bottom == h - 1)
        return false;
    out = image.GetSubImage(wxRect(left, top, right - left + 1, bottom - top + 1));
    return out.IsOk();
}

bool gaMaskToAlpha(wxImage& image)
{
    // An image that already has alpha is refused, since its values would be overwritten.
    if (!image.IsOk() || !image.HasMask() || image.HasAlpha())
        return false;
    const unsigned char r = image.GetMaskRed(), g = image.GetMaskGreen(), b = image.GetMaskBlue();
    image.SetAlpha();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    // Fetched after SetAlpha, because wxImage shares its data between copies until one is changed,
    // and the change can move this image to a block of its own.
    const unsigned char* data = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (size_t i = 0; i < count; ++i)
        alpha[i] = (data[3 * i] == r && data[3 * i + 1] == g && data[3 * i + 2] == b) ? 0 : 255;
    // The transparency now lies in the alpha channel, so the mask is switched off.
    image.SetMask(false);
    return true;
}

unsigned char gaBlendColour(unsigned char foreground, unsigned char background, double factor)
{
    // A factor of 0 gives the background and 1 the foreground; 200 over 100 at 0.25 gives 125.
    // Factors outside 0 to 1 go past the two colours, which is why the result is clamped.
    double value = background + (static_cast<double>(foreground) - background) * factor;
    if (value < 0)
        value = 0;
    if (value > 255)
        value = 255;
    return static_cast<unsigned char>(value);
}

// --- SVG size -------------------------------------------------------------------

namespace
{
// The attributes of the document's first element when it is an <svg>
// (with or without a namespace prefix); comments, processing instructions
// and declarations before it are skipped.
bool ReadRootSvgAttributes(const wxString& text, wxString& width, wxString& height)
{
    size_t at = 0;
    const size_t n = text.length();
    for (;;)
    {
        at = text.find('<', at);
        if (at == wxString::npos || at + 1 >= n)
            return false;
        // Tested before the general '!' case, because a comment may contain '>' and ends only at
        // "-->".
        if (text.compare(at, 4, "<!--") == 0)
        {
            at = text.find("-->", at + 4);
            if (at == wxString::npos)
                return false;
            at += 3;
            continue;
        }
        const wxUniChar next = text[at + 1];
        if (next == '?' || next == '!')
        {
            at = text.find('>', at);
            if (at == wxString::npos)
                return false;
            ++at;
            continue;
        }
        break;
    }
    size_t nameEnd = at + 1;
    while (nameEnd < n && !wxIsspace(text[nameEnd]) && text[nameEnd] != '>' && text[nameEnd] != '/')
        ++nameEnd;
    const wxString name = text.substr(at + 1, nameEnd - at - 1);
    // The colon is part of the test, so a prefixed name such as "x:svg" is accepted but "mysvg" is
    // not.
    if (name != "svg" && !name.EndsWith(":svg"))
        return false;

    size_t p = nameEnd;
    while (p < n)
    {
        while (p < n && wxIsspace(text[p]))
            ++p;
        if (p >= n || text[p] == '>' || text[p] == '/')
            break;
        const size_t attributeStart = p;
        while (p < n && text[p] != '=' && !wxIsspace(text[p]) && text[p] != '>')
            ++p;
        const wxString attribute = text.substr(attributeStart, p - attributeStart);
        while (p < n && wxIsspace(text[p]))
            ++p;
        // An attribute without a value is skipped, and the loop goes on at the next name.
        if (p >= n || text[p] != '=')
            continue;
        ++p;
        while (p < n && wxIsspace(text[p]))
            ++p;
        if (p >= n || (text[p] != '"' && text[p] != '\''))
            break;
        const wxUniChar quote = text[p];
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside.
        const size_t valueEnd = text.find(quote, p + 1);
        const wxString value = text.substr(p + 1, valueEnd == wxString::npos ? wxString::npos : valueEnd - p - 1);
        // Whole names are compared, so "stroke-width" is not mistaken for "width".
        if (attribute == "width")
            width = value;
        else if (attribute == "height")
            height = value;
        // Without a closing quote the value has taken the rest of the text, and nothing is left to
        // scan.
        if (valueEnd == wxString::npos)
            break;
        p = valueEnd + 1;
    }
    return true;
}
}  // namespace

bool gaGetSvgAttributes(const wxString& path, wxString& width, wxString& height)
{
    const wxString text = ReadTextFileLines(path, wxConvUTF8);
    if (text.empty())
        return false;
    wxString w, h;
    // The result can be ignored: when the root is not an <svg>, both strings stay empty and the
    // final test returns false.
    ReadRootSvgAttributes(text, w, h);
    // Once the file has yielded text, the outputs are overwritten even if false is returned; a
    // missing attribute comes back as an empty string.
    width = w;
    height = h;
    return !w.empty() && !h.empty();
}

bool gaParseSvgLength(const wxString& text, double& number, wxString& unit)
{
    static const char* const units[] = {"px", "mm", "cm", "in", "em", "pt", "%"};
    // The first unit in list order that occurs in the text wins, and what stands before it is the
    // number: "210mm" gives 210 and "mm", "50%" gives 50 and "%".
    for (const char* candidate : units)
    {
        const size_t at = text.find(candidate);
        if (at != wxString::npos)
        {
            number = StringToDouble(text.substr(0, at));
            unit = candidate;
            return true;
        }
    }
    // A bare number counts as pixels, the SVG user unit.
    number = StringToDouble(text);
    unit = "px";
    return true;
}

bool gaGetSvgSize(const wxString& path, double& width, double& height, wxString& widthUnit, wxString& heightUnit)
{
    wxString w, h;
    // Both attributes must be present; otherwise the four outputs are left untouched.
    if (!gaGetSvgAttributes(path, w, h))
        return false;
    gaParseSvgLength(w, width, widthUnit);
    gaParseSvgLength(h, height, heightUnit);
    return true;
}

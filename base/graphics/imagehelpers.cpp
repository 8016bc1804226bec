#include "base/graphics/imagehelpers.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/strconv.h>

#include "base/files/textfileutils.h"
#include "base/text/numbertext.h"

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
    jpeg_error_mgr manager;
    jmp_buf recovery;
};

extern "C" void SilentOutputMessage(j_common_ptr) {}

extern "C" void JumpOnError(j_common_ptr info)
{
    ErrorRecord* record = reinterpret_cast<ErrorRecord*>(info->err);
    (*info->err->output_message)(info);
    longjmp(record->recovery, 1);
}

jpeg_error_mgr* SetUpErrors(ErrorRecord* record)
{
    jpeg_error_mgr* manager = jpeg_std_error(&record->manager);
    manager->error_exit = JumpOnError;
    manager->output_message = SilentOutputMessage;
    return manager;
}

// --- Fitting ----------------------------------------------------------------

void FitToBox(int width, int height, int boxWidth, int boxHeight, int& outWidth, int& outHeight)
{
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
    outWidth = w < 1 ? 1 : static_cast<int>(w);
    outHeight = h < 1 ? 1 : static_cast<int>(h);
}

// --- Decoding -----------------------------------------------------------------

// The picture as decoded, before fitting: an RGB buffer or null.
unsigned char* DecodeJpegCore(FILE* file, int boxWidth, int boxHeight, int* outWidth, int* outHeight)
{
    jpeg_decompress_struct info;
    ErrorRecord errors;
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
    jpeg_stdio_src(&info, file);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
    {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }

    int components = 0;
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

    const unsigned width = info.output_width, height = info.output_height;
    const size_t rowBytes = static_cast<size_t>(width) * components;
    // A damaged header can claim 65500 x 65500 pixels: more than any
    // preview or photograph here needs is refused rather than allocated.
    if (static_cast<size_t>(width) * height > kMaxDecodedPixels)
        longjmp(errors.recovery, 1);
    buffer = new (std::nothrow) unsigned char[static_cast<size_t>(width) * height * 3];
    row = new (std::nothrow) unsigned char[rowBytes];
    if (!buffer || !row)
        longjmp(errors.recovery, 1);

    // A CMYK stream from the common publishing programs (with an Adobe
    // marker) stores its inks inverted.
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < height)
    {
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
    jpeg_destination_mgr manager;
    unsigned char* area;
    size_t capacity;
    size_t used;
    bool overflow;
    JOCTET working[4096];
};

// --- Walking markers ----------------------------------------------------------

struct Segment
{
    int marker;
    long start;   // first payload byte
    long end;     // first byte after the segment
};

struct ExifEntry
{
    unsigned tag;
    unsigned type;
    unsigned long count;
    unsigned long value;
    long tiffStart;
};

enum class ExifWalk
{
    NextSegment,
    Stop
};

// Decodes and fits: the buffer of gaDecodeJpeg.
unsigned char* DecodeAndFit(FILE* file, int boxWidth, int boxHeight, int& width, int& height)
{
    int w = 0, h = 0;
    unsigned char* buffer = DecodeJpegCore(file, boxWidth, boxHeight, &w, &h);
    if (!buffer)
        return nullptr;
    int fitWidth = 0, fitHeight = 0;
    FitToBox(w, h, boxWidth, boxHeight, fitWidth, fitHeight);
    if ((fitWidth != w || fitHeight != h) && fitWidth <= w && fitHeight <= h)
        gaResampleRGB(buffer, w, h, fitWidth, fitHeight);
    width = w;
    height = h;
    return buffer;
}

}  // namespace

// --- Numbers --------------------------------------------------------------------

// --- JPEG operations ------------------------------------------------------------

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

unsigned char* gaDecodeJpeg(FILE* file, int boxWidth, int boxHeight, int& width, int& height)
{
    if (!file)
        return nullptr;
    return DecodeAndFit(file, boxWidth, boxHeight, width, height);
}

// --- Toolkit images and colours -------------------------------------------------

bool gaTrimImage(const wxImage& image, wxImage& out)
{
    if (!image.IsOk())
        return false;
    const int w = image.GetWidth(), h = image.GetHeight();
    const unsigned char* data = image.GetData();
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
            if (firstY < 0)
                firstY = y;
            lastY = y;
        }
    }
    const int left = firstX < 0 ? 0 : std::max(firstX - 1, 0);
    const int top = firstY < 0 ? 0 : std::max(firstY - 1, 0);
    const int right = lastX < 0 ? w - 1 : std::min(lastX + 1, w - 1);
    const int bottom = lastY < 0 ? h - 1 : std::min(lastY + 1, h - 1);
    if (left == 0 && top == 0 && right == w - 1 && bottom == h - 1)
        return false;
    out = image.GetSubImage(wxRect(left, top, right - left + 1, bottom - top + 1));
    return out.IsOk();
}

// --- SVG size -------------------------------------------------------------------


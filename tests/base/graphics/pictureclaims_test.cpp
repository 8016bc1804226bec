// What a picture file claims of itself, read from its headers: held against
// what the toolkit's own decoders find in files of every format they read,
// held to the bounds of a picture and of an animation, and read within a
// bounded time whatever the file holds.
#include <gtest/gtest.h>

#include <wx/anidecod.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/quantize.h>

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "base/graphics/imagehandlers.h"
#include "base/graphics/pictureclaims.h"
#include "support/testsupport.h"
#include "support/timelimit.h"

using fwtest::Le16;
using fwtest::Le32;
using fwtest::PngChunk;

namespace
{
std::string Be16(unsigned v)
{
    return std::string{char((v >> 8) & 0xFF), char(v & 0xFF)};
}

std::string Be32(unsigned long v)
{
    return Be16(unsigned(v >> 16)) + Be16(unsigned(v & 0xFFFF));
}

// A picture of its own size in a few colours.
wxImage Picture(int width, int height, unsigned char shade)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), shade, 40, 200);
    image.SetRGB(wxRect(0, 0, 1, 1), 250, 250, 10);
    return image;
}

// The picture as the toolkit's handler of the type writes it.
std::string Written(const wxImage& image, int type)
{
    wxImage copy = image;
    wxMemoryOutputStream out;
    EXPECT_TRUE(copy.SaveFile(out, wxBitmapType(type))) << type;
    std::string bytes(out.GetLength(), '\0');
    if (!bytes.empty())
        out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

// A GIF animation of the pictures, as the toolkit writes one.
std::string GifOf(const std::vector<wxImage>& frames)
{
    wxImageArray images;
    for (const wxImage& frame : frames)
    {
        // The toolkit writes a GIF of a picture with a palette.
        wxImage copy;
        wxPalette* palette = nullptr;
        EXPECT_TRUE(wxQuantize::Quantize(frame, copy, &palette, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE));
        if (palette)
        {
            copy.SetPalette(*palette);
            delete palette;
        }
        images.Add(copy);
    }
    wxMemoryOutputStream out;
    EXPECT_TRUE(wxGIFHandler().SaveAnimation(images, &out, false, 10));
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

// An uncompressed greyscale TIFF of one page a size, written from the
// format's rules: the toolkit writes one page only.
std::string TiffOf(const std::vector<wxSize>& pages)
{
    std::string file = std::string("II*\0", 4) + Le32(8);
    for (size_t i = 0; i < pages.size(); ++i)
    {
        const unsigned long at = file.size();
        const int entries = 8;
        const unsigned long data = at + 2 + entries * 12 + 4;
        const unsigned long size = (unsigned long)(pages[i].x * pages[i].y);
        const unsigned long next = i + 1 < pages.size() ? data + size : 0;
        auto entry = [](unsigned tag, unsigned type, unsigned long value) {
            return Le16(tag) + Le16(type) + Le32(1) + (type == 3 ? Le16(value) + Le16(0) : Le32(value));
        };
        file += Le16(entries) + entry(256, 3, pages[i].x) + entry(257, 3, pages[i].y) + entry(258, 3, 8) +
                entry(259, 3, 1) + entry(262, 3, 1) + entry(273, 4, data) + entry(278, 3, pages[i].y) +
                entry(279, 4, size) + Le32(next);
        file += std::string(size, char(0x80 + i * 20));
    }
    return file;
}

// An icon file holding the pictures, each as the toolkit writes a
// one-picture icon: its directory entry and its picture's bytes.
std::string IconOf(const std::vector<wxImage>& pictures, int type)
{
    std::string entries, data;
    const unsigned long first = 6 + 16 * pictures.size();
    for (const wxImage& picture : pictures)
    {
        const std::string one = Written(picture, type);
        if (one.size() < 22)
            return std::string();
        std::string entry = one.substr(6, 16);
        entry.replace(12, 4, Le32(first + data.size()));
        entries += entry;
        data += one.substr(22);
    }
    return std::string("\0\0", 2) + Le16(type == wxBITMAP_TYPE_CUR ? 2 : 1) + Le16(pictures.size()) + entries + data;
}

// A chunk of a RIFF file (a little-endian length) or of an IFF file (a
// big-endian one), padded to an even length.
std::string RiffChunk(const std::string& id, const std::string& data, bool bigEndian = false)
{
    return id + (bigEndian ? Be32(data.size()) : Le32(data.size())) + data +
           (data.size() % 2 ? std::string(1, '\0') : std::string());
}

// An animated cursor of one icon a frame, written from the format's rules.
std::string AniOf(const std::vector<wxImage>& frames)
{
    std::string icons;
    for (const wxImage& frame : frames)
        icons += RiffChunk("icon", Written(frame, wxBITMAP_TYPE_ICO));
    const std::string header = Le32(36) + Le32(frames.size()) + Le32(frames.size()) + Le32(0) + Le32(0) + Le32(0) +
                               Le32(0) + Le32(10) + Le32(1);
    const std::string body = "ACON" + RiffChunk("anih", header) + RiffChunk("LIST", "fram" + icons);
    return "RIFF" + Le32(body.size()) + body;
}

// An uncompressed ILBM picture of one bit plane, written from the format's
// rules: the toolkit reads IFF files only.
std::string IffOf(int width, int height)
{
    const int rowBytes = ((width + 15) / 16) * 2;
    const std::string header = Be16(width) + Be16(height) + Be16(0) + Be16(0) + std::string("\x01\0\0\0", 4) +
                               Be16(0) + std::string("\x0a\x0b", 2) + Be16(width) + Be16(height);
    std::string body;
    for (int y = 0; y < height; ++y)
        body += std::string(rowBytes, y % 2 ? '\xAA' : '\x55');
    const std::string form = "ILBM" + RiffChunk("BMHD", header, true) +
                             RiffChunk("CMAP", std::string("\0\0\0\xff\xff\xff", 6), true) + RiffChunk("BODY", body, true);
    return "FORM" + Be32(form.size()) + form;
}
}  // namespace

namespace
{
// A GIF of a screen and frames of one size at its corner, each frame's data
// one empty block: its headers only, as a decoder would walk them.
std::string GifFrames(unsigned width, unsigned height, int frames)
{
    std::string gif = std::string("GIF89a") + Le16(width) + Le16(height) + std::string("\x80\0\0", 3) +
                      std::string("\0\0\0\xff\xff\xff", 6);
    for (int i = 0; i < frames; ++i)
        gif += "\x2c" + Le16(0) + Le16(0) + Le16(width) + Le16(height) + std::string("\0\x02\x02\x44\x01\0", 6);
    return gif + "\x3b";
}

// A PNG header of the size, and an animation chunk of the frames when given.
std::string PngFrames(unsigned long width, unsigned long height, unsigned long frames)
{
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) +
                      PngChunk("IHDR", Be32(width) + Be32(height) + std::string("\x08\x02\0\0\0", 5));
    if (frames)
        png += PngChunk("acTL", Be32(frames) + Be32(0));
    return png + PngChunk("IEND", "");
}

// An icon file of entries whose pictures' headers claim the size.
std::string IconClaiming(int type, unsigned long width, unsigned long height, int entries)
{
    std::string file = std::string("\0\0", 2) + Le16(type == wxBITMAP_TYPE_CUR ? 2 : 1) + Le16(entries);
    const unsigned long first = 6 + 16 * entries;
    for (int i = 0; i < entries; ++i)
        file += std::string("\0\0\0\0", 4) + Le16(1) + Le16(32) + Le32(40) + Le32(first + 40 * i);
    for (int i = 0; i < entries; ++i)
        file += Le32(40) + Le32(width) + Le32(2 * height) + Le16(1) + Le16(32) + std::string(24, '\0');
    return file;
}

// The bytes read as the toolkit's loader reads a picture of the type.
gaPictureClaim ClaimOf(const std::string& bytes, int type = wxBITMAP_TYPE_ANY)
{
    gaPictureClaim claim;
    gaReadPictureClaimOfBytes(bytes.data(), bytes.size(), claim, type);
    return claim;
}
}  // namespace

// Every format the toolkit's handlers read is told as its decoders find it:
// the claim's type is the handler's (and, of any format, the one the
// toolkit's loader takes), its frames the images the handler counts, its
// size the largest decoded frame and its pixels all of them together. A
// handler with no sample here fails: no format the toolkit decodes may go
// without its headers read first.
TEST(PictureClaims, EveryFormatTheToolkitReadsIsToldAsItsDecodersFindIt)
{
    EnsureImageHandlers();
    wxLogNull quiet;
    const std::map<int, std::string> samples = {
        {wxBITMAP_TYPE_GIF, GifOf({Picture(5, 3, 10), Picture(5, 3, 90), Picture(5, 3, 170)})},
        {wxBITMAP_TYPE_TIFF, TiffOf({wxSize(6, 4), wxSize(9, 2)})},
        {wxBITMAP_TYPE_ICO, IconOf({Picture(16, 16, 10), Picture(32, 24, 90)}, wxBITMAP_TYPE_ICO)},
        {wxBITMAP_TYPE_CUR, IconOf({Picture(16, 16, 10), Picture(24, 24, 90)}, wxBITMAP_TYPE_CUR)},
        {wxBITMAP_TYPE_ANI, AniOf({Picture(16, 16, 10), Picture(16, 16, 90), Picture(16, 16, 170)})},
        {wxBITMAP_TYPE_IFF, IffOf(18, 5)},
    };
    int formats = 0;
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node; node = node->GetNext())
    {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        const int type = handler->GetType();
        SCOPED_TRACE(std::string(handler->GetName().utf8_str()));
        const auto sample = samples.find(type);
        const std::string bytes = sample != samples.end() ? sample->second : Written(Picture(7, 5, 60), type);
        ASSERT_FALSE(bytes.empty()) << "no sample of the format";
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        ASSERT_TRUE(handler->CanRead(stream));
        const int count = handler->GetImageCount(stream);
        ASSERT_GE(count, 1);
        unsigned long long width = 0, height = 0, pixels = 0;
        for (int i = 0; i < count; ++i)
        {
            wxMemoryInputStream frame(bytes.data(), bytes.size());
            wxImage image;
            ASSERT_TRUE(image.LoadFile(frame, wxBitmapType(type), i)) << i;
            width = std::max<unsigned long long>(width, image.GetWidth());
            height = std::max<unsigned long long>(height, image.GetHeight());
            pixels += (unsigned long long)image.GetWidth() * image.GetHeight();
        }
        const gaPictureClaim claim = ClaimOf(bytes, type);
        ASSERT_TRUE(claim.Told());
        EXPECT_EQ(type, claim.type);
        EXPECT_EQ((unsigned long long)count, claim.frames);
        EXPECT_EQ(width, claim.width);
        EXPECT_EQ(height, claim.height);
        EXPECT_EQ(pixels, claim.pixels);
        wxMemoryInputStream any(bytes.data(), bytes.size());
        wxImage loaded;
        ASSERT_TRUE(loaded.LoadFile(any, wxBITMAP_TYPE_ANY));
        EXPECT_EQ(loaded.GetType(), ClaimOf(bytes).type);
        ++formats;
    }
    EXPECT_GE(formats, 12) << "the toolkit's handlers were not all there";
}

// A picture may have 2^28 pixels, all its frames together, each at its own
// size; an animation 2^24, each frame at its whole size, which a player
// composes every frame at; neither more than 4096 frames. What a header of
// every format claims past its decoding's bound is told with the claim and
// the bound; within it, nothing is said.
TEST(PictureClaims, PicturesAndAnimationsAreHeldToTheirBoundsAllFramesTogether)
{
    const std::string iff = IffOf(18, 5);
    std::string hugeIff = iff;
    hugeIff.replace(hugeIff.find("BMHD") + 8, 4, Be16(65535) + Be16(65535));
    const struct
    {
        const char* what;
        std::string bytes;
        gaDecoding decoding;
        const char* told;  // empty: within the bound
    } rows[] = {
        {"a GIF of one 16000 x 16000 frame as a picture", GifFrames(16000, 16000, 1), gaDecoding::kPicture, ""},
        {"the same as an animation", GifFrames(16000, 16000, 1), gaDecoding::kAnimation,
         "16000 x 16000 pixels, more than the 16777216 pixels an animation may have"},
        {"a GIF of two frames of 12000 x 12000", GifFrames(12000, 12000, 2), gaDecoding::kPicture,
         "2 frames of 288000000 pixels in all, more than the 268435456 pixels a picture may have here, all its "
         "frames together"},
        {"an animation of 64 frames of 512 x 512", GifFrames(512, 512, 64), gaDecoding::kAnimation, ""},
        {"an animation of 65 frames of 512 x 512", GifFrames(512, 512, 65), gaDecoding::kAnimation,
         "65 frames of 512 x 512 pixels, 17039360 pixels in all, more than the 16777216 pixels an animation"},
        {"a GIF of 4096 frames", GifFrames(1, 1, 4096), gaDecoding::kPicture, ""},
        {"a GIF of 4097 frames", GifFrames(1, 1, 4097), gaDecoding::kPicture, "more than 4096 frames"},
        {"an animated PNG of 300 frames of 1000 x 1000", PngFrames(1000, 1000, 300), gaDecoding::kPicture,
         "300 frames of 300000000 pixels in all"},
        {"a PNG of 20000 x 20000", PngFrames(20000, 20000, 0), gaDecoding::kPicture, "20000 x 20000 pixels"},
        {"a TIFF of three pages of 10000 x 10000",
         TiffOf({wxSize(1, 1)}).substr(0, 8) + Le16(2) + Le16(256) + Le16(4) + Le32(1) + Le32(10000) + Le16(257) +
             Le16(4) + Le32(1) + Le32(10000) + Le32(38) + Le16(2) + Le16(256) + Le16(4) + Le32(1) + Le32(10000) +
             Le16(257) + Le16(4) + Le32(1) + Le32(10000) + Le32(68) + Le16(2) + Le16(256) + Le16(4) + Le32(1) +
             Le32(10000) + Le16(257) + Le16(4) + Le32(1) + Le32(10000) + Le32(0),
         gaDecoding::kPicture, "3 frames of 300000000 pixels in all"},
        {"an icon of two pictures of 12000 x 12000", IconClaiming(wxBITMAP_TYPE_ICO, 12000, 12000, 2),
         gaDecoding::kPicture, "2 frames of 288000000 pixels in all"},
        {"a cursor of 20000 x 20000", IconClaiming(wxBITMAP_TYPE_CUR, 20000, 20000, 1), gaDecoding::kPicture,
         "20000 x 20000 pixels"},
        {"an animated cursor whose header claims a million frames",
         [] {
             std::string ani = AniOf({Picture(16, 16, 10)});
             ani.replace(ani.find("anih") + 12, 8, Le32(1000000) + Le32(1000000));
             return ani;
         }(),
         gaDecoding::kAnimation, "more than 4096 frames"},
        {"a TGA of 65535 x 65535",
         std::string("\0\0\x02", 3) + std::string(9, '\0') + Le16(65535) + Le16(65535) + std::string("\x18\0", 2),
         gaDecoding::kPicture, "65535 x 65535 pixels"},
        {"a PNM of 70000 x 70000 after a comment", "P6\n# made by hand\n70000 70000\n255\n", gaDecoding::kPicture,
         "70000 x 70000 pixels"},
        {"an IFF of 65535 x 65535", hugeIff, gaDecoding::kPicture, "65535 x 65535 pixels"},
        {"an IFF of 18 x 5", iff, gaDecoding::kAnimation, ""},
        {"an OS/2 bitmap of 65535 x 65535",
         std::string("BM") + Le32(26) + Le32(0) + Le32(26) + Le32(12) + Le16(65535) + Le16(65535) + Le16(1) + Le16(24),
         gaDecoding::kPicture, "65535 x 65535 pixels"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const gaPictureClaim claim = ClaimOf(row.bytes);
        ASSERT_TRUE(claim.Told());
        const wxString excess = gaPictureClaimExcess(claim, row.decoding);
        if (*row.told == 0)
        {
            EXPECT_TRUE(excess.empty()) << excess;
        }
        else
        {
            EXPECT_TRUE(excess.Contains(row.told)) << excess;
        }
    }
    // A smaller bound of the caller's holds the picture to it.
    EXPECT_TRUE(gaPictureClaimExcess(ClaimOf(GifFrames(3000, 3000, 1)), gaDecoding::kPicture, 1ULL << 22)
                    .Contains("3000 x 3000 pixels, more than the 4194304 pixels"));
}

// Whatever a file holds, reading its claim ends within a bounded number of
// steps and a fraction of a second, from memory and from a file: blocks of
// one byte past any picture's need tell nothing, directories that come
// round again are followed once, a list claiming more than the file holds
// ends with the file, and a pipe tells nothing without waiting.
TEST(PictureClaims, ReadingAClaimEndsWithinItsBoundsWhateverTheFileHolds)
{
    std::string oneByteBlocks = GifFrames(4, 4, 0);
    oneByteBlocks.pop_back();
    oneByteBlocks += "\x2c" + Le16(0) + Le16(0) + Le16(4) + Le16(4) + std::string("\0\x02", 2);
    oneByteBlocks.reserve(oneByteBlocks.size() + 40u * 1024 * 1024);
    for (int i = 0; i < 20 * 1024 * 1024; ++i)
        oneByteBlocks += std::string("\x01\x44", 2);
    oneByteBlocks += std::string("\0\x3b", 2);
    // Two directories, the second naming the first as the next.
    const std::string loop = std::string("II*\0", 4) + Le32(8) + Le16(1) + Le16(256) + Le16(4) + Le32(1) + Le32(5) +
                             Le32(26) + Le16(1) + Le16(256) + Le16(4) + Le32(1) + Le32(7) + Le32(8);
    std::string chunks = std::string("\x89PNG\r\n\x1a\n", 8) +
                         PngChunk("IHDR", Be32(3) + Be32(3) + std::string("\x08\x02\0\0\0", 5));
    for (int i = 0; i < 300000; ++i)
        chunks += PngChunk("tEXt", "");
    std::string longList = AniOf({Picture(16, 16, 10)});
    longList.replace(longList.find("LIST") + 4, 4, Le32(0xFFFFFFF0));
    const struct
    {
        const char* what;
        const std::string& bytes;
        bool told;
        unsigned long long frames;
    } rows[] = {
        {"40 MiB of one-byte blocks", oneByteBlocks, false, 0},
        {"directories that come round again", loop, true, 2},
        {"300,000 chunks before the picture", chunks, true, 1},
        {"a frame list longer than the file", longList, true, 1},
    };
    fwtest::TempDir dir;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const wxString path = dir.File("claim.bin");
        ASSERT_TRUE(fwtest::WriteBytes(path, row.bytes));
        for (bool fromFile : {false, true})
        {
            const auto start = std::chrono::steady_clock::now();
            gaPictureClaim claim;
            const bool told = fromFile ? gaReadPictureClaim(path, claim)
                                       : gaReadPictureClaimOfBytes(row.bytes.data(), row.bytes.size(), claim);
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                      fwtest::TimeLimit(1.0));
            EXPECT_EQ(row.told, told) << fromFile;
            if (told)
            {
                EXPECT_EQ(row.frames, claim.frames) << fromFile;
            }
        }
    }
    const wxString pipe = dir.File("pipe.gif");
    ASSERT_EQ(0, mkfifo(pipe.fn_str(), 0600));
    gaPictureClaim claim;
    EXPECT_FALSE(gaReadPictureClaim(pipe, claim));
    wxString problem;
    EXPECT_TRUE(gaCheckImageFileSize(pipe, gaIMAGE_PIXEL_LIMIT, problem));
}

/*
 * Tests the picture helpers on files assembled byte by byte, so that each header field has a known
 * value. Be16 and Be32 supply numbers, MmEntry and ExifOrientation build a directory from them,
 * MarkerSegment wraps it, and WithSegments splices it into a JPEG from the toolkit's encoder.
 * Results are read back by the toolkit, by a separate Python reader, or straight from the bytes.
 * The later tests cover byte order, rotation, trimming, alpha, SVG sizes, and the check that stops
 * oversized pictures before they are decoded.
 */
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/graphics/imagehelpers.h"
#include "base/graphics/pictureclaims.h"
#include "support/hugepictures.h"
#include "support/pythonsupport.h"
#include "support/testsupport.h"

using fwtest::TempDir;

namespace
{
// Encoded by the toolkit's own JPEG handler.
std::string ToolkitJpeg(const wxImage& image, int quality = 95)
{
    // wxImage shares its data between copies, but setting an option first separates them, so the
    // caller's image does not receive the quality.
    wxImage copy = image;
    copy.SetOption(wxIMAGE_OPTION_QUALITY, quality);
    wxMemoryOutputStream out;
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions can only be used in functions
    // returning void.
    EXPECT_TRUE(copy.SaveFile(out, wxBITMAP_TYPE_JPEG));
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

wxImage Filled(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    // The false skips clearing the new image to black; the next line sets every pixel anyway.
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    return image;
}

// Four coloured quarters: red, blue above; green, white below.
wxImage Quarters(int width, int height)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width / 2, height / 2), 255, 0, 0);
    // Subtracting the half, instead of using it twice, covers the last column and row when a size
    // is odd.
    image.SetRGB(wxRect(width / 2, 0, width - width / 2, height / 2), 0, 0, 255);
    image.SetRGB(wxRect(0, height / 2, width / 2, height - height / 2), 0, 255, 0);
    image.SetRGB(wxRect(width / 2, height / 2, width - width / 2, height - height / 2), 255, 255, 255);
    return image;
}

std::string Be16(unsigned v)
{
    // High byte first: 0x0112 becomes 01 12. The value must fit in 16 bits, as higher bits are
    // lost in the cast.
    return std::string{char(v >> 8), char(v & 0xFF)};
}

// A marker segment: 0xFF, the marker, the big-endian length, the payload.
std::string MarkerSegment(int marker, const std::string& payload)
{
    // The length field counts its own two bytes but not the marker, so a payload of 5 bytes is
    // announced as 7. A payload can therefore be at most 65533 bytes.
    return std::string{char(0xFF), char(marker)} + Be16(static_cast<unsigned>(payload.size() + 2)) + payload;
}

// Segments placed right after the start-of-image marker.
std::string WithSegments(const std::string& jpeg, const std::string& segments)
{
    // The marker that starts a JPEG is two bytes long, so the cut falls right behind it.
    return jpeg.substr(0, 2) + segments + jpeg.substr(2);
}

// A TIFF entry in big-endian ("MM") order.
std::string MmEntry(unsigned tag, unsigned type, unsigned long count, unsigned long value)
{
    // An entry is 12 bytes: two for the tag, two for the type, four for the count and four for the
    // value or offset.
    std::string e = Be16(tag) + Be16(type);
    for (int shift : {24, 16, 8, 0})
        e += char((count >> shift) & 0xFF);
    for (int shift : {24, 16, 8, 0})
        e += char((value >> shift) & 0xFF);
    return e;
}

std::string Be32(unsigned long v)
{
    return std::string{char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
}

// An EXIF APP1 payload, big-endian, with one directory holding the
// Orientation; a SHORT value sits in the high half of the value field.
std::string ExifOrientation(int orientation)
{
    // The explicit length of 8 keeps the two zeros inside the literal. The offset of 8 is counted
    // from "MM" and leads to the directory, which has one entry and a final 0 for no further
    // directory. Orientation 6 is stored as 00 06 00 00, hence the shift by 16.
    return std::string("Exif\0\0MM", 8) + Be16(42) + Be32(8) + Be16(1) +
           MmEntry(0x0112, 3, 1, static_cast<unsigned long>(orientation) << 16) + Be32(0);
}

// An IPTC block as the publishing programs write it.
std::string IptcPayload()
{
    // One dataset: the tag byte 1C, record 2, number 5, then the text length and the text, 10
    // bytes in all.
    std::string record = std::string("\x1C\x02\x05", 3) + Be16(5) + "Title";
    // The two zeros are an empty name padded to even length, and the size that follows counts the
    // record alone.
    std::string resource = std::string("8BIM\x04\x04", 6) + std::string(2, '\0') + Be32(record.size()) + record;
    // Resources are padded to an even length. Here 4 + 2 + 2 + 4 + 10 is 22, so nothing is added,
    // but a title one letter longer would need the extra byte.
    if (resource.size() % 2)
        resource += '\0';
    return std::string("Photoshop 3.0\0", 14) + resource;
}

wxImage LoadImageFile(const wxString& path)
{
    // The result of loading is not checked here; after a failure the caller gets an invalid image,
    // which its own checks have to catch.
    wxImage image;
    image.LoadFile(path, wxBITMAP_TYPE_JPEG);
    return image;
}

// Near the colour, allowing for JPEG's losses.
::testing::AssertionResult Near(const wxImage& image, int x, int y, int r, int g, int b)
{
    // The channels are unsigned bytes but are promoted to int before subtracting, so a negative
    // difference survives. A difference of 39 passes and 40 does not.
    const int dr = image.GetRed(x, y) - r, dg = image.GetGreen(x, y) - g, db = image.GetBlue(x, y) - b;
    if (std::abs(dr) < 40 && std::abs(dg) < 40 && std::abs(db) < 40)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(image.GetRed(x, y)) << ","
                                         << int(image.GetGreen(x, y)) << "," << int(image.GetBlue(x, y));
}

// Reads a JPEG file's markers as the EXIF and JPEG formats lay them out:
// prints the EXIF tags, writes the thumbnail to argv[2] and the APP13
// payload in hexadecimal.
const char* kJpegReader = R"PY(
import struct, sys
data = open(sys.argv[1], 'rb').read()
assert data[:2] == b'\xff\xd8'
at = 2
while data[at] == 0xFF and data[at + 1] != 0xDA:
    marker = data[at + 1]
    length = struct.unpack('>H', data[at + 2:at + 4])[0]
    payload = data[at + 4:at + 2 + length]
    if marker == 0xE1 and payload[:6] == b'Exif\x00\x00':
        tiff = payload[6:]
        order = '<' if tiff[:2] == b'II' else '>'
        assert struct.unpack(order + 'H', tiff[2:4])[0] == 42
        ifd = struct.unpack(order + 'I', tiff[4:8])[0]
        tags = {}
        while ifd:
            count = struct.unpack(order + 'H', tiff[ifd:ifd + 2])[0]
            for i in range(count):
                tag, typ, n, value = struct.unpack(order + 'HHII', tiff[ifd + 2 + 12 * i:ifd + 14 + 12 * i])
                tags[tag] = value
            ifd = struct.unpack(order + 'I', tiff[ifd + 2 + 12 * count:ifd + 6 + 12 * count])[0]
        print('tags', ' '.join('%04x' % t for t in sorted(tags)))
        thumb = tiff[tags[0x201]:tags[0x201] + tags[0x202]]
        assert thumb[:2] == b'\xff\xd8' and thumb[-2:] == b'\xff\xd9'
        assert len(payload) % 2 == 0
        open(sys.argv[2], 'wb').write(thumb)
    if marker == 0xED:
        print('app13', payload.hex())
    at += 2 + length
)PY";
}  // namespace

TEST(ImageHelpers, UprightCopyTurnsKeepsIptcAndCarriesAThumbnail)
{
    TempDir dir;
    const wxString source = dir.File("photo.jpg");
    const std::string app13 = IptcPayload();
    // The stored picture is 64 x 32 and orientation 6 asks for a quarter turn, so the upright copy
    // must measure 32 x 64.
    ASSERT_TRUE(fwtest::WriteBytes(source, WithSegments(ToolkitJpeg(Quarters(64, 32)),
                                                        MarkerSegment(0xE1, ExifOrientation(6)) +
                                                            MarkerSegment(0xED, app13))));
    int orientation = 0;
    gaReadJpegOrientation(source, orientation);
    EXPECT_EQ(6, orientation);

    const wxString upright = dir.File("upright.jpg");
    ASSERT_TRUE(gaSaveJpegUpright(source, upright, 1000, 1000, 160, 120, 75));
    wxImage image = LoadImageFile(upright);
    ASSERT_EQ(32, image.GetWidth());
    ASSERT_EQ(64, image.GetHeight());
    // The former left column, read from the bottom up, is the top row.
    EXPECT_TRUE(Near(image, 8, 16, 0, 255, 0));
    // The sample points are the middles of the four 16 x 32 quarters, away from the borders where
    // JPEG blends neighbouring colours.
    EXPECT_TRUE(Near(image, 24, 16, 255, 0, 0));
    EXPECT_TRUE(Near(image, 8, 48, 255, 255, 255));
    EXPECT_TRUE(Near(image, 24, 48, 0, 0, 255));
    // The variable still holds 6, so the call has to write 1. The tag list expected below has no
    // 0112, which means that a file without the tag reads as 1.
    gaReadJpegOrientation(upright, orientation);
    EXPECT_EQ(1, orientation);

    const wxString thumbnail = dir.File("thumb.jpg");
    // A separate reader checks the layout, so a mistake shared by the writer and
    // gaReadJpegOrientation would still show up.
    fwtest::RunResult read = fwtest::RunPython(
        kJpegReader, fwtest::ShellQuote(upright.ToStdString()) + " " + fwtest::ShellQuote(thumbnail.ToStdString()));
    ASSERT_EQ(0, read.exitCode) << read.output;
    EXPECT_NE(std::string::npos, read.output.find("tags 0103 0201 0202\n")) << read.output;
    std::string hex;
    // Lower-case pairs, as Python's hex() prints them. The loop variable is unsigned so that bytes
    // above 7F do not print as sign-extended numbers.
    for (unsigned char c : app13)
    {
        char two[3];
        snprintf(two, sizeof two, "%02x", c);
        hex += two;
    }
    EXPECT_NE(std::string::npos, read.output.find("app13 " + hex)) << read.output;
    wxImage thumb = LoadImageFile(thumbnail);
    ASSERT_TRUE(thumb.IsOk());
    EXPECT_LE(thumb.GetWidth(), 160);
    EXPECT_LE(thumb.GetHeight(), 120);
    // The picture is half as wide as it is high, and the thumbnail must keep that proportion
    // exactly.
    EXPECT_EQ(thumb.GetWidth() * 2, thumb.GetHeight());
}

TEST(ImageHelpers, OrientationsTurnOnlyTheUnmirroredOnes)
{
    TempDir dir;
    const std::string plain = ToolkitJpeg(Quarters(64, 32));
    // Only 3, 6 and 8 are pure rotations. A half turn keeps 64 x 32 and the quarter turns swap the
    // sides; the mirrored orientations 2, 4, 5 and 7 leave the picture unturned, even 5 and 7,
    // which would swap them.
    const struct
    {
        int orientation, width, height;
    } cases[] = {{1, 64, 32}, {2, 64, 32}, {3, 64, 32}, {4, 64, 32}, {5, 64, 32},
                 {6, 32, 64}, {7, 64, 32}, {8, 32, 64}};
    for (const auto& c : cases)
    {
        const wxString source = dir.File("in.jpg"), out = dir.File("out.jpg");
        ASSERT_TRUE(fwtest::WriteBytes(source, WithSegments(plain, MarkerSegment(0xE1, ExifOrientation(c.orientation)))));
        ASSERT_TRUE(gaSaveJpegUpright(source, out, 1000, 1000, 80, 80, 75));
        wxImage image = LoadImageFile(out);
        EXPECT_EQ(wxSize(c.width, c.height), image.GetSize()) << c.orientation;
        if (c.orientation == 3)
        {
            // White was at the bottom right, which half a turn carries to the top left.
            EXPECT_TRUE(Near(image, 8, 8, 255, 255, 255)) << "half a turn puts white top left";
        }
        if (c.orientation == 8)
        {
            EXPECT_TRUE(Near(image, 8, 16, 0, 0, 255)) << "a quarter turn back puts blue top left";
        }
    }
}

TEST(ImageHelpers, DecodingReducesToTheBoxAndNeverEnlarges)
{
    TempDir dir;
    const wxString big = dir.File("big.jpg");
    ASSERT_TRUE(fwtest::WriteBytes(big, ToolkitJpeg(Quarters(4000, 3000), 75)));
    wxImage image;
    // The wider side decides: 4000 to 200 is a factor of 20, so 3000 becomes 150.
    gaLoadJpegImage(big, 200, 200, image);
    EXPECT_EQ(wxSize(200, 150), image.GetSize());
    EXPECT_TRUE(Near(image, 50, 30, 255, 0, 0));

    const wxString small = dir.File("small.jpg");
    ASSERT_TRUE(fwtest::WriteBytes(small, ToolkitJpeg(Filled(30, 20, 0, 0, 255))));
    wxBitmap bitmap;
    // At 30 x 20 the picture already fits into the box, so its size stays.
    gaLoadJpegBitmap(small, 200, 200, bitmap);
    EXPECT_EQ(wxSize(30, 20), bitmap.GetSize());

    wxBitmap untouched(5, 5);
    // A missing file must leave the caller's bitmap as it was, so a failure shows only in the
    // unchanged size.
    gaLoadJpegBitmap(dir.File("missing.jpg"), 200, 200, untouched);
    EXPECT_EQ(wxSize(5, 5), untouched.GetSize());
}

TEST(ImageHelpers, GreyscaleAndCmykComeBackAsRgb)
{
    TempDir dir;
    fwtest::RunResult made = fwtest::RunIn(
        dir.Path(), "convert -size 40x20 gradient:white-black -colorspace Gray -type Grayscale grey.jpg && "
                    "convert -size 40x20 xc:red -colorspace CMYK cmyk.jpg");
    ASSERT_EQ(0, made.exitCode) << made.output;
    for (const char* name : {"grey.jpg", "cmyk.jpg"})
    {
        FILE* file = fopen(dir.File(name).fn_str(), "rb");
        ASSERT_NE(nullptr, file);
        int width = 0, height = 0;
        // The caller keeps ownership of the open file and receives a new[] buffer with three bytes
        // per pixel. The file is closed before the fatal check, so a failure there does not leave
        // it open.
        unsigned char* rgb = gaDecodeJpeg(file, 100, 100, width, height);
        fclose(file);
        ASSERT_NE(nullptr, rgb) << name;
        EXPECT_EQ(40, width);
        EXPECT_EQ(20, height);
        if (std::string(name) == "grey.jpg")
        {
            for (int i = 0; i < width * height; ++i)
                ASSERT_TRUE(rgb[3 * i] == rgb[3 * i + 1] && rgb[3 * i] == rgb[3 * i + 2]) << i;
        }
        else
        {
            // The way through CMYK and JPEG does not give back pure 255, 0, 0, so the bounds are
            // loose. Inverted inks would still fail them.
            EXPECT_GT(rgb[0], 200) << "red stays red";
            EXPECT_LT(rgb[1], 60);
            EXPECT_LT(rgb[2], 60);
        }
        delete[] rgb;
    }
}

TEST(ImageHelpers, DamagedFilesEndWithoutCrashOrHang)
{
    TempDir dir;
    const std::string jpeg = ToolkitJpeg(Quarters(640, 480));
    const wxString whole = dir.File("whole.jpg");
    ASSERT_TRUE(fwtest::WriteBytes(whole, jpeg));

    // Cut by the shell, in the middle of the data and inside the header.
    ASSERT_EQ(0, fwtest::RunIn(dir.Path(), "head -c " + std::to_string(jpeg.size() / 2) + " whole.jpg > half.jpg && "
                                           "head -c 30 whole.jpg > head.jpg").exitCode);
    // A directory chain that points back at itself, and one that points
    // outside its segment.
    const std::string cyclic = std::string("Exif\0\0MM", 8) + Be16(42) + Be32(8) + Be16(1) +
                               MmEntry(0x0112, 3, 1, 3u << 16) + Be32(8);
    // The directory offset of 60000 lies far outside this 16-byte payload.
    const std::string outside = std::string("Exif\0\0MM", 8) + Be16(42) + Be32(60000) + Be16(0);
    const std::string manyEntries = std::string("Exif\0\0MM", 8) + Be16(42) + Be32(8) + Be16(50) +
                                    MmEntry(0x0201, 4, 1, 2);  // 50 claimed, one there
    // The final offset of 8 in this block is the place of the directory just read, so following it
    // blindly would never end.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("cyclic.jpg"), WithSegments(jpeg, MarkerSegment(0xE1, cyclic))));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("outside.jpg"), WithSegments(jpeg, MarkerSegment(0xE1, outside))));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("short.jpg"), WithSegments(jpeg, MarkerSegment(0xE1, manyEntries))));

    for (const char* name : {"half.jpg", "head.jpg", "cyclic.jpg", "outside.jpg", "short.jpg"})
    {
        const wxString path = dir.File(name);
        // Reset for every file, so a value from the previous one cannot pass for a result.
        int orientation = 0;
        gaReadJpegOrientation(path, orientation);
        wxImage image;
        gaLoadJpegImage(path, 100, 100, image);
        // The 30 bytes of head.jpg end before any picture data. The other four must still give an
        // image: half of the data is enough, and a broken EXIF block must not spoil the picture
        // behind it.
        const bool readable = std::string(name) != "head.jpg";
        EXPECT_EQ(readable, image.IsOk()) << name;
        if (std::string(name) == "cyclic.jpg")
        {
            // The entry comes before the link back to the start, so its value is still found.
            EXPECT_EQ(3, orientation);
        }
        // The result is ignored, as it may differ from file to file; what counts is that the call
        // returns.
        gaSaveJpegUpright(path, dir.File("out.jpg"), 50, 50, 20, 20, 50);
    }
}

TEST(ImageHelpers, FailedSaveLeavesNoFileAndBigThumbnailsAreLeftOut)
{
    TempDir dir;
    // Wider than a JPEG stream can be: the encoder refuses at its start.
    const int width = 70000;
    // One row of 70000 pixels at three bytes each; a JPEG header has 16 bits for the width and
    // ends at 65535.
    std::string pixels(static_cast<size_t>(width) * 3, '\x80');
    const wxString out = dir.File("wide.jpg");
    EXPECT_FALSE(gaSaveJpeg(out, "", 72, 80, width, 1, reinterpret_cast<const unsigned char*>(pixels.data()), 100,
                            100, 75));
    EXPECT_FALSE(wxFileExists(out));
    // The name with .part is checked as well, so a failed save may not leave a half-written file
    // beside the target either.
    EXPECT_FALSE(wxFileExists(out + ".part"));

    // An earlier file of that name stays as it was.
    ASSERT_TRUE(fwtest::WriteBytes(out, "earlier"));
    EXPECT_FALSE(gaSaveJpeg(out, "", 72, 80, width, 1, reinterpret_cast<const unsigned char*>(pixels.data()), 100,
                            100, 75));
    // A save that fails must not have opened or emptied the existing file.
    EXPECT_EQ("earlier", fwtest::ReadBytes(out));

    // Noise does not compress: a thumbnail of 600 x 600 at full quality is
    // larger than a marker can carry, so the EXIF block is left out.
    const int side = 600;
    std::string noise(static_cast<size_t>(side) * side * 3, '\0');
    unsigned seed = 1;
    for (char& c : noise)
    {
        // A linear congruential generator with a fixed seed, so each run makes the same picture.
        // Unsigned overflow wraps by definition, and the byte is taken from the upper bits because
        // the low ones repeat quickly.
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    const wxString noisy = dir.File("noise.jpg");
    // Leaving out the thumbnail is not a failure: the save succeeds and the picture keeps its full
    // size.
    ASSERT_TRUE(gaSaveJpeg(noisy, "", 0, 90, side, side, reinterpret_cast<const unsigned char*>(noise.data()), side,
                           side, 100));
    EXPECT_EQ(std::string::npos, fwtest::ReadBytes(noisy).find("Exif"));
    EXPECT_EQ(wxSize(side, side), LoadImageFile(noisy).GetSize());
}

TEST(ImageHelpers, SmallBoxesUseTheFilesThumbnailWhenLargeEnough)
{
    TempDir dir;
    // Blue for the main picture and red for the thumbnail, so one pixel of the result tells which
    // of them was decoded.
    const std::string main = ToolkitJpeg(Filled(640, 480, 0, 0, 255));
    const struct
    {
        int thumbWidth, thumbHeight;
        bool used;
    } cases[] = {{160, 120, true}, {128, 96, false}};
    // The box is 160 x 120. The first thumbnail just fills it and is used; the second is smaller
    // and would have to be enlarged, so the main picture is decoded.
    for (const auto& c : cases)
    {
        // The EXIF block of a thumbnail, little-endian, written by hand.
        const std::string thumb = ToolkitJpeg(Filled(c.thumbWidth, c.thumbHeight, 255, 0, 0));
        auto le16 = [](unsigned v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
        auto le32 = [](unsigned long v) {
            return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
        };
        // In little-endian order a short value sits in the first bytes of the field by itself, so
        // no shift is needed as it is in ExifOrientation.
        auto entry = [&](unsigned tag, unsigned type, unsigned long value) {
            return le16(tag) + le16(type) + le32(1) + le32(value);
        };
        // The thumbnail offset of 50 is the sum of what precedes it: 8 for the header, 2 for the
        // entry count, 3 x 12 for the entries and 4 for the final zero. Adding an entry would move
        // it by 12.
        std::string exif = std::string("Exif\0\0II", 8) + le16(42) + le32(8) + le16(3) + entry(0x0103, 3, 6) +
                           entry(0x0201, 4, 50) + entry(0x0202, 4, thumb.size()) + le32(0) + thumb;
        const wxString path = dir.File("t.jpg");
        ASSERT_TRUE(fwtest::WriteBytes(path, WithSegments(main, MarkerSegment(0xE1, exif))));
        wxImage image;
        gaLoadJpegImage(path, 160, 120, image);
        // The size is the same whichever source was used, so it cannot stand in for the colour
        // check.
        ASSERT_EQ(wxSize(160, 120), image.GetSize());
        if (c.used)
            EXPECT_TRUE(Near(image, 80, 60, 255, 0, 0)) << "the thumbnail";
        else
            EXPECT_TRUE(Near(image, 80, 60, 0, 0, 255)) << "the main picture";
    }
}

TEST(ImageHelpers, NumbersInBothByteOrders)
{
    const unsigned char bytes[] = {0x12, 0x34, 0xFE, 0xFF};
    // The last two bytes, FE FF, read as 0xFFFE in little-endian order, which is -2 when
    // sign-extended, and as 0xFEFF in big-endian order, which is -257.
    const struct
    {
        bool little;
        unsigned get16;
        unsigned long get32;
        int first16, second16;   // read from the file: the second is sign-extended
    } cases[] = {{true, 0x3412, 0xFFFE3412ul, 0x3412, -2}, {false, 0x1234, 0x1234FEFFul, 0x1234, -257}};
    TempDir dir;
    const wxString path = dir.File("numbers.bin");
    ASSERT_TRUE(fwtest::WriteBytes(path, std::string(reinterpret_cast<const char*>(bytes), sizeof bytes)));
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.get16, gaGet16(bytes, c.little)) << c.little;
        EXPECT_EQ(c.get32, gaGet32(bytes, c.little)) << c.little;
        unsigned char out[4] = {0, 0, 0, 0};
        // Writing the number that was read has to reproduce the original four bytes.
        gaPut32(out, c.get32, c.little);
        EXPECT_EQ(0, memcmp(out, bytes, 4)) << c.little;
        gaPut16(out + 2, 0xAB0000u | c.get16, c.little);   // only the low 16 bits go in
        EXPECT_EQ(0, memcmp(out + 2, bytes, 2)) << c.little;

        FILE* file = fopen(path.fn_str(), "rb");
        ASSERT_NE(nullptr, file);
        EXPECT_EQ(c.first16, gaReadFile16(file, c.little));
        EXPECT_EQ(c.second16, gaReadFile16(file, c.little));
        // The end of the file also gives 0, so a caller cannot tell it from a stored zero by the
        // value alone.
        EXPECT_EQ(0, gaReadFile16(file, c.little)) << "past the end";
        // Besides going back to the start, rewind clears the end-of-file state set by the read
        // above.
        rewind(file);
        EXPECT_EQ(c.get32, gaReadFile32(file, c.little));
        EXPECT_EQ(0u, gaReadFile32(file, c.little)) << "past the end";
        fclose(file);
    }
}

TEST(ImageHelpers, RotationAngles)
{
    // With rows 1 2 3 and 4 5 6, -90 turns anticlockwise and brings 3 to the top left, while 450
    // counts as 90 clockwise and brings 4 there. 45 is no multiple of 90 and changes nothing.
    const struct
    {
        int angle, width, height;
        unsigned char first;
    } cases[] = {{-90, 2, 3, 3}, {450, 2, 3, 4}, {45, 3, 2, 1}, {180, 3, 2, 6}, {0, 3, 2, 1}};
    for (const auto& c : cases)
    {
        // Pixels 1..6 of a 3 x 2 picture, numbered in their red byte.
        unsigned char* rgb = new unsigned char[18]();
        for (int i = 0; i < 6; ++i)
            rgb[3 * i] = static_cast<unsigned char>(i + 1);
        int width = 3, height = 2;
        gaRotateRGB(rgb, width, height, c.angle);
        EXPECT_EQ(c.width, width) << c.angle;
        EXPECT_EQ(c.height, height) << c.angle;
        EXPECT_EQ(c.first, rgb[0]) << c.angle;
        delete[] rgb;
    }
    unsigned char* none = nullptr;
    int width = 3, height = 2;
    // A null buffer is ignored, and the width stays at 3 where a quarter turn would have made it
    // 2.
    gaRotateRGB(none, width, height, 90);
    EXPECT_EQ(3, width);
}

TEST(ImageHelpers, TrimKeepsOneWhitePixelOfMargin)
{
    wxImage white = Filled(100, 100, 255, 255, 255);
    wxImage out(1, 1);
    // In an all-white picture nothing is left to keep, so the call reports false and does not
    // touch the output.
    EXPECT_FALSE(gaTrimImage(white, out));
    EXPECT_EQ(wxSize(1, 1), out.GetSize());

    wxImage dot = white.Copy();
    dot.SetRGB(10, 10, 20, 20, 20);
    ASSERT_TRUE(gaTrimImage(dot, out));
    // One dark pixel plus a margin on each side makes 3 x 3, with the pixel itself at 1, 1.
    EXPECT_EQ(wxSize(3, 3), out.GetSize());
    EXPECT_EQ(20, out.GetRed(1, 1));
    EXPECT_EQ(255, out.GetRed(0, 0));

    wxImage corner = white.Copy();
    corner.SetRGB(0, 0, 0, 0, 0);
    ASSERT_TRUE(gaTrimImage(corner, out));
    // At the corner there is no white pixel to the left or above, so the margin is added only on
    // the other two sides.
    EXPECT_EQ(wxSize(2, 2), out.GetSize());
}

TEST(ImageHelpers, MaskAlphaBlendAndRescale)
{
    wxImage image = Filled(4, 4, 10, 20, 30);
    image.SetRGB(1, 1, 255, 0, 255);
    EXPECT_FALSE(gaMaskToAlpha(image)) << "no mask";
    image.SetMaskColour(255, 0, 255);
    // The masked pixel becomes fully transparent and the others opaque. The mask is removed
    // afterwards, so transparency is not held in two places.
    ASSERT_TRUE(gaMaskToAlpha(image));
    EXPECT_FALSE(image.HasMask());
    EXPECT_EQ(0, image.GetAlpha(1, 1));
    EXPECT_EQ(255, image.GetAlpha(0, 0));
    EXPECT_FALSE(gaMaskToAlpha(image)) << "already has alpha";

    wxImage scaled = gaRescaleBilinear(image, 8, 2);
    EXPECT_EQ(wxSize(8, 2), scaled.GetSize());
    // The alpha channel must be scaled along with the colours, or the transparent pixel would be
    // lost.
    EXPECT_TRUE(scaled.HasAlpha());
    EXPECT_EQ(10, scaled.GetRed(0, 0));

    // The factor weights the first colour and its complement the second: 200 x 0.5 + 100 x 0.5 is
    // 150. Factors above 1 extrapolate and are clamped: 200 x 3 - 100 x 2 is 400 and gives 255, 0
    // x 2 - 100 is negative and gives 0.
    EXPECT_EQ(150, gaBlendColour(200, 100, 0.5));
    EXPECT_EQ(255, gaBlendColour(200, 100, 3.0));
    EXPECT_EQ(0, gaBlendColour(0, 100, 2.0));
}

TEST(ImageHelpers, SvgSizeComesFromTheRootElement)
{
    TempDir dir;
    // The rows vary what an attribute may look like: a number without a unit counts as px, a comma
    // works as the decimal point, single quotes and either order are accepted, and stroke-width
    // must not be taken for width.
    const struct
    {
        const char* attributes;
        double width;
        const char* widthUnit;
        double height;
        const char* heightUnit;
    } cases[] = {
        {"width=\"12.5mm\" height=\"100\"", 12.5, "mm", 100, "px"},
        {"width=\"50%\" height=\"1.5em\"", 50, "%", 1.5, "em"},
        {"stroke-width=\"3\" width=\"10cm\" height='4in'", 10, "cm", 4, "in"},
        {"height=\"2,5pt\" width=\"7px\"", 7, "px", 2.5, "pt"},
    };
    for (const auto& c : cases)
    {
        const wxString path = dir.File("d.svg");
        // The comment before the root and the rect inside it carry sizes of their own, which would
        // be returned if the search were not confined to the root element.
        ASSERT_TRUE(fwtest::WriteBytes(path, std::string("<?xml version=\"1.0\"?>\n<!-- width=\"1\" -->\n<svg ") +
                                                 c.attributes +
                                                 ">\n<rect width=\"99\" height=\"98\"/>\n</svg>\n"));
        double width = 0, height = 0;
        wxString widthUnit, heightUnit;
        ASSERT_TRUE(gaGetSvgSize(path, width, height, widthUnit, heightUnit)) << c.attributes;
        EXPECT_DOUBLE_EQ(c.width, width) << c.attributes;
        EXPECT_EQ(c.widthUnit, widthUnit);
        EXPECT_DOUBLE_EQ(c.height, height);
        EXPECT_EQ(c.heightUnit, heightUnit);
    }
    const wxString noHeight = dir.File("n.svg");
    // Only the rect has a height here, and it must not be borrowed for the root, so the call
    // fails.
    ASSERT_TRUE(fwtest::WriteBytes(noHeight, "<svg width=\"4\"><rect height=\"3\"/></svg>"));
    wxString w, h;
    EXPECT_FALSE(gaGetSvgAttributes(noHeight, w, h));
    EXPECT_FALSE(gaGetSvgAttributes(dir.File("missing.svg"), w, h));
}

namespace
{
using fwtest::Le16;
using fwtest::Le32;
}  // namespace

// The size an image file's header claims is read without decoding it, from
// headers written by hand from each format's rules; a GIF counts the largest
// of its screen and its frames, which its decoder allocates.
TEST(ImageHelpers, TheSizeAHeaderClaimsIsReadWithoutDecoding)
{
    // The header chunk announces 13 bytes: two sizes of four bytes and five single settings. The
    // checksum is left at 0, so the size has to be readable without verifying it.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(20000) + Be32(30000) +
                            std::string("\x01\x00\x00\x00\x00", 5) + Be32(0);
    // A screen of 10 x 10, a comment, then a frame of 65535 x 65535 at 5, 7
    // with a local colour table of four entries and one empty data block.
    const std::string gif = std::string("GIF89a") + Le16(10) + Le16(10) + std::string("\x80\x00\x00", 3) +
                            std::string(6, '\0') + std::string("\x21\xFE\x03" "abc\x00", 7) + "\x2C" + Le16(5) +
                            Le16(7) + Le16(65535) + Le16(65535) + "\x81" + std::string(12, '\0') +
                            std::string("\x02\x02\x4C\x01\x00\x3B", 6);
    // The height of -480 marks rows stored from the top down; the size reported is its absolute
    // value.
    const std::string bmp = std::string("BM") + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(640) +
                            Le32(0xFFFFFE20) /* -480: top-down */ + std::string(28, '\0');
    // The APP0 segment has to be skipped by its length to reach the frame header. C2 is the
    // progressive variant, and the height comes before the width.
    const std::string jpeg = std::string("\xFF\xD8", 2) + MarkerSegment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14)) +
                             MarkerSegment(0xC2, std::string("\x08", 1) + Be16(1200) + Be16(1600) + std::string("\x01\x01\x11\x00", 4));
    // The first quoted string holds the width, the height, the number of colours and the
    // characters per pixel.
    const std::string xpm = "/* XPM */\nstatic const char *a_xpm[] = {\n\"48 16 2 1\",\n\"a c #FF0000\",\n";
    struct Row
    {
        const char* name;
        std::string bytes;
        bool known;
        unsigned long long width, height;
    };
    // The GIF frame reaches beyond its screen, so its position is added: 5 + 65535 is 65540 and 7
    // + 65535 is 65542. The short PNG ends after 12 bytes, before its sizes, and the TIFF is not a
    // format whose size is read here.
    const Row rows[] = {
        {"a.png", png, true, 20000, 30000},   {"a.gif", gif, true, 65540, 65542},
        {"a.bmp", bmp, true, 640, 480},       {"a.jpg", jpeg, true, 1600, 1200},
        {"a.xpm", xpm, true, 48, 16},         {"a.tif", "II*\0" + std::string(20, '\0'), false, 0, 0},
        {"short.png", png.substr(0, 12), false, 0, 0},
    };
    TempDir dir;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const wxString path = dir.File(row.name);
        ASSERT_TRUE(fwtest::WriteBytes(path, row.bytes));
        unsigned long long width = 0, height = 0;
        EXPECT_EQ(row.known, gaReadImageFileSize(path, width, height));
        if (!row.known)
            continue;
        EXPECT_EQ(row.width, width);
        EXPECT_EQ(row.height, height);
        wxString problem;
        // A picture of exactly the limit is still accepted. 20000 x 30000 is 600 million and over
        // it; the product is formed in 64 bits, where the GIF's four billion do not wrap.
        EXPECT_EQ(width * height <= gaIMAGE_PIXEL_LIMIT, gaCheckImageFileSize(path, gaIMAGE_PIXEL_LIMIT, problem));
        if (width * height > gaIMAGE_PIXEL_LIMIT)
        {
            EXPECT_TRUE(problem.Contains(path)) << problem;
            EXPECT_TRUE(problem.Contains(wxString::Format("%llu x %llu", width, height))) << problem;
            // The message states the limit too: 268435456 is 16384 x 16384.
            EXPECT_TRUE(problem.Contains("268435456 pixels")) << problem;
        }
    }
    // A GIF cut inside its blocks counts what was seen.
    const wxString cut = dir.File("cut.gif");
    // The screen, its colour table and the comment take 26 bytes, so the cut falls inside the
    // frame's position. The frame does not count, and the screen's 10 remains.
    ASSERT_TRUE(fwtest::WriteBytes(cut, gif.substr(0, 30)));
    unsigned long long width = 0, height = 0;
    EXPECT_TRUE(gaReadImageFileSize(cut, width, height));
    EXPECT_EQ(10u, width);
}

// The check before decoding tells the user each time a command reads a
// picture too large, and once a run where the design surface reads it again
// at every redraw, unless another file was put in its place; a picture
// within the limit passes without a word.
TEST(ImageHelpers, APictureTooLargeIsToldOfEachTimeOrOnceForTheSurface)
{
    TempDir dir;
    const fwtest::HugePicture huge = fwtest::HugePictures()[0];
    const wxString path = dir.File(huge.name);
    ASSERT_TRUE(fwtest::WriteBytes(path, huge.bytes));
    const wxString small = dir.File("small.png");
    ASSERT_TRUE(wxImage(4, 3).SaveFile(small, wxBITMAP_TYPE_PNG));
    fwtest::ScriptedAnswerer answers({}, wxOK);
    EXPECT_TRUE(gaCheckPictureBeforeDecoding(small));
    EXPECT_TRUE(gaCheckPictureBeforeDecoding(small, nullptr, true));
    // Both ways of asking let the small picture through without a message box.
    EXPECT_EQ(0u, answers.Asked().size());

    // The counts run on from step to step. The first surface read is still told although commands
    // have reported the file twice, the second one is silent, and a command afterwards is told
    // again.
    const struct
    {
        bool onceARun;
        size_t told;
    } steps[] = {{false, 1}, {false, 2}, {true, 3}, {true, 3}, {false, 4}};
    for (const auto& step : steps)
    {
        EXPECT_FALSE(gaCheckPictureBeforeDecoding(path, nullptr, step.onceARun));
        EXPECT_EQ(step.told, answers.Asked().size());
    }
    // Another file in its place.
    const wxDateTime later = wxDateTime::Now() + wxTimeSpan::Minutes(5);
    ASSERT_TRUE(wxFileName(path).SetTimes(&later, &later, nullptr));
    EXPECT_FALSE(gaCheckPictureBeforeDecoding(path, nullptr, true));
    ASSERT_EQ(5u, answers.Asked().size());
    // The fifth message, at index 4, is the one brought on by the changed time.
    EXPECT_TRUE(fwtest::NamesHugePicture(answers.Asked()[4].message, path, huge)) << answers.Asked()[4].message;
    EXPECT_EQ("Picture Too Large", answers.Asked()[4].caption);
    // The check only reads, so the file still holds the bytes written at the start.
    EXPECT_EQ(huge.bytes, fwtest::ReadBytes(path));
}

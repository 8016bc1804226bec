#include "support/hugepictures.h"

#include <algorithm>

#include "base/graphics/pictureclaims.h"
#include "support/testsupport.h"

namespace fwtest
{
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

}  // namespace

std::string UniformGif(unsigned width, unsigned height, int frames)
{
    // The codes of one frame, for two colours (code size 2): the clear
    // code 4, the end 5, the table's strings from 6 on, each code written
    // with the least significant bit first.
    std::string data;
    unsigned long bits = 0;
    int pending = 0;
    int codeSize = 3;
    auto write = [&](unsigned code) {
        bits |= (unsigned long)code << pending;
        pending += codeSize;
        while (pending >= 8)
        {
            data += char(bits & 0xFF);
            bits >>= 8;
            pending -= 8;
        }
    };
    const unsigned clear = 4;
    unsigned maxCode = clear + 1;
    // One colour: the table holds runs of 1 (the colour itself) to longest.
    unsigned long long remaining = (unsigned long long)width * height;
    unsigned long longest = 1;
    write(clear);
    while (remaining > 0)
    {
        const unsigned long run = (unsigned long)std::min<unsigned long long>(longest, remaining);
        write(run == 1 ? 0 : clear + 2 + unsigned(run - 2));
        remaining -= run;
        if (remaining == 0)
            break;
        // The string just written and the next pixel enter the table.
        ++maxCode;
        if (run == longest)
            ++longest;
        if (maxCode >= (1u << codeSize))
            ++codeSize;
        if (maxCode == 4095)
        {
            write(clear);
            codeSize = 3;
            maxCode = clear + 1;
            longest = 1;
        }
    }
    write(clear + 1);
    if (pending > 0)
        data += char(bits & 0xFF);
    std::string frame = "\x2c" + Le16(0) + Le16(0) + Le16(width) + Le16(height) + std::string("\0\x02", 2);
    for (size_t at = 0; at < data.size(); at += 255)
    {
        const std::string block = data.substr(at, 255);
        frame += char(block.size()) + block;
    }
    frame += '\0';
    std::string gif = std::string("GIF89a") + Le16(width) + Le16(height) + std::string("\x80\0\0", 3) +
                      std::string("\0\0\0\xff\xff\xff", 6);
    gif.reserve(gif.size() + frame.size() * size_t(frames) + 1);
    for (int i = 0; i < frames; ++i)
        gif += frame;
    return gif + "\x3b";
}

std::vector<HugePicture> HugePictures()
{
    // A 4 x 4 screen with a two-entry colour table, then one frame that
    // claims the whole 16-bit range, its data and the trailer.
    const std::string gif = std::string("GIF89a") + Le16(4) + Le16(4) + std::string("\x80\0\0", 3) +
                            std::string("\0\0\0\xff\xff\xff", 6) + "\x2c" + Le16(0) + Le16(0) + Le16(65535) +
                            Le16(65535) + std::string("\0\x02\x02\x4c\x01\0\x3b", 7);
    // The signature and the header chunk (8-bit RGB), nothing after it.
    const std::string pngHeader = std::string("\x89PNG\r\n\x1a\n", 8);
    const std::string png = pngHeader + PngChunk("IHDR", Be32(20000) + Be32(20000) + std::string("\x08\x02\0\0\0", 5));
    // File header and a 40-byte information header, 24 bits a pixel.
    const std::string bmp = std::string("BM") + Le32(54) + Le32(0) + Le32(54) + Le32(40) + Le32(30000) +
                            Le32(30000) + Le16(1) + Le16(24) + std::string(24, '\0');
    // Start of image and a baseline frame header of three components.
    const std::string jpeg = std::string("\xff\xd8\xff\xc0", 4) + Be16(17) + "\x08" + Be16(65000) + Be16(65000) +
                             std::string("\x03\x01\x11\0\x02\x11\0\x03\x11\0", 10);
    // A little-endian TIFF of one page: its width and length as LONGs.
    const std::string tiff = std::string("II*\0", 4) + Le32(8) + Le16(2) + Le16(256) + Le16(4) + Le32(1) +
                             Le32(70000) + Le16(257) + Le16(4) + Le32(1) + Le32(70000) + Le32(0);
    // An icon of one entry, whose picture's header claims 40,000 x 40,000
    // (its height counting the mask too).
    const std::string ico = std::string("\0\0\x01\0\x01\0", 6) + std::string("\0\0\0\0", 4) + Le16(1) + Le16(32) +
                            Le32(40) + Le32(22) + Le32(40) + Le32(40000) + Le32(80000) + Le16(1) + Le16(32) +
                            std::string(24, '\0');
    // A PCX header of 8 bits a pixel from 0, 0 to 65534, 65534.
    const std::string pcx = std::string("\x0a\x05\x01\x08", 4) + Le16(0) + Le16(0) + Le16(65534) + Le16(65534) +
                            std::string(128 - 12, '\0');
    // A one-pixel screen and 5,000 one-pixel frames.
    std::string frames = std::string("GIF89a") + Le16(1) + Le16(1) + std::string("\x80\0\0", 3) +
                         std::string("\0\0\0\xff\xff\xff", 6);
    for (int i = 0; i < 5000; ++i)
        frames += std::string("\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0", 15);
    frames += "\x3b";
    // A 16 x 16 PNG whose animation chunk claims 100,000 frames.
    const std::string apng = pngHeader + PngChunk("IHDR", Be32(16) + Be32(16) + std::string("\x08\x02\0\0\0", 5)) +
                             PngChunk("acTL", Be32(100000) + Be32(0));
    return {
        {"huge.gif", gif, 65535, 65535, false},  {"huge.png", png, 20000, 20000, false},
        {"huge.bmp", bmp, 30000, 30000, false},  {"huge.jpg", jpeg, 65000, 65000, false},
        {"huge.tif", tiff, 70000, 70000, false}, {"huge.ico", ico, 40000, 40000, false},
        {"huge.pcx", pcx, 65535, 65535, false},  {"frames.gif", frames, 1, 1, true},
        {"frames.png", apng, 16, 16, true},
    };
}

bool NamesHugePicture(const wxString& message, const wxString& path, const HugePicture& picture, bool animation)
{
    if (!message.Contains(path))
        return false;
    if (picture.manyFrames)
        return message.Contains(wxString::Format("more than %llu frames", gaIMAGE_FRAME_LIMIT));
    return message.Contains(wxString::Format("%llu x %llu", picture.width, picture.height)) &&
           message.Contains(
               wxString::Format("%llu pixels", animation ? gaANIMATION_PIXEL_LIMIT : gaIMAGE_PIXEL_LIMIT));
}

}  // namespace fwtest

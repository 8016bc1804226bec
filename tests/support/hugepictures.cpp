#include "support/hugepictures.h"

#include "base/graphics/imagehelpers.h"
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

std::vector<HugePicture> HugePictures()
{
    // A 4 x 4 screen with a two-entry colour table, then one frame that
    // claims the whole 16-bit range, its data and the trailer.
    const std::string gif = std::string("GIF89a") + Le16(4) + Le16(4) + std::string("\x80\0\0", 3) +
                            std::string("\0\0\0\xff\xff\xff", 6) + "\x2c" + Le16(0) + Le16(0) + Le16(65535) +
                            Le16(65535) + std::string("\0\x02\x02\x4c\x01\0\x3b", 7);
    // The signature and the header chunk (8-bit RGB), nothing after it.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(20000) +
                            Be32(20000) + std::string("\x08\x02\0\0\0", 5) + Be32(0);
    // File header and a 40-byte information header, 24 bits a pixel.
    const std::string bmp = std::string("BM") + Le32(54) + Le32(0) + Le32(54) + Le32(40) + Le32(30000) +
                            Le32(30000) + Le16(1) + Le16(24) + std::string(24, '\0');
    // Start of image and a baseline frame header of three components.
    const std::string jpeg = std::string("\xff\xd8\xff\xc0", 4) + Be16(17) + "\x08" + Be16(65000) + Be16(65000) +
                             std::string("\x03\x01\x11\0\x02\x11\0\x03\x11\0", 10);
    return {
        {"huge.gif", gif, 65535, 65535},
        {"huge.png", png, 20000, 20000},
        {"huge.bmp", bmp, 30000, 30000},
        {"huge.jpg", jpeg, 65000, 65000},
    };
}

bool NamesHugePicture(const wxString& message, const wxString& path, const HugePicture& picture)
{
    return message.Contains(path) &&
           message.Contains(wxString::Format("%llu x %llu", picture.width, picture.height)) &&
           message.Contains(wxString::Format("%llu pixels", gaIMAGE_PIXEL_LIMIT));
}

}  // namespace fwtest

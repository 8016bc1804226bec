// Image helpers below the toolkit's image classes: raw 24-bit RGB buffers,
// JPEG files read and written through the JPEG library itself (orientation,
// reduced decoding, an EXIF thumbnail and a copied IPTC block), a few
// operations on toolkit images and colours, and the size of SVG drawings.
//
// An RGB buffer is width x height pixels of three bytes (red, green, blue),
// rows top to bottom, allocated with new[] and freed with delete[].
#pragma once

#include <cstdio>

#include <wx/string.h>

class wxBitmap;
class wxImage;
struct jpeg_compress_struct;

// A pixel buffer that owns its bytes.
class gaImage
{
public:
    gaImage(unsigned char* data, int width, int height) : m_data(data), m_width(width), m_height(height) {}
    virtual ~gaImage() { delete[] m_data; }
    gaImage(const gaImage&) = delete;
    gaImage& operator=(const gaImage&) = delete;

    unsigned char* m_data;
    int m_width;
    int m_height;
};

// Replaces the buffer by a bilinear resample of the new size.
void gaResampleRGB(unsigned char*& buffer, int& width, int& height, int newWidth, int newHeight);

// Decodes the JPEG stream at the file's position, reduced to fit the box
// (never enlarged): a new RGB buffer and its size, or null when the stream
// cannot be decoded. Greyscale comes back with equal channels and CMYK
// converted; nothing is ever printed or shown.
unsigned char* gaDecodeJpeg(FILE* file, int boxWidth, int boxHeight, int& width, int& height);

// The image with its white margins cut, keeping one white pixel on each
// side that had a margin; false (out untouched) when nothing is cut.
bool gaTrimImage(const wxImage& image, wxImage& out);


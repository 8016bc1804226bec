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

// Numbers in TIFF/EXIF data: little-endian for "II", big-endian for "MM".
unsigned long gaGet32(const unsigned char* bytes, bool littleEndian);
unsigned int gaGet16(const unsigned char* bytes, bool littleEndian);
// The byte order a TIFF header's first two bytes give ("II" little-endian,
// "MM" big-endian); false for neither.
bool gaTiffByteOrder(const unsigned char* bytes, bool& littleEndian);
void gaPut16(unsigned char* bytes, unsigned int value, bool littleEndian);
void gaPut32(unsigned char* bytes, unsigned long value, bool littleEndian);
// Two bytes from the file, sign-extended from 16 bits; four bytes combined.
int gaReadFile16(FILE* file, bool littleEndian);
unsigned long gaReadFile32(FILE* file, bool littleEndian);

// The EXIF Orientation of a JPEG file (the last entry found wins); 1 when
// it has none or cannot be opened.
void gaReadJpegOrientation(const wxString& path, int& orientation);

// Turns the buffer clockwise by 90, 180 or 270 degrees (the angle is
// reduced into 0-359 first; -90 is 270); any other angle does nothing.
void gaRotateRGB(unsigned char*& buffer, int& width, int& height, int angle);

// Replaces the buffer by a bilinear resample of the new size.
void gaResampleRGB(unsigned char*& buffer, int& width, int& height, int newWidth, int newHeight);

// Decodes the JPEG stream at the file's position, reduced to fit the box
// (never enlarged): a new RGB buffer and its size, or null when the stream
// cannot be decoded. Greyscale comes back with equal channels and CMYK
// converted; nothing is ever printed or shown.
unsigned char* gaDecodeJpeg(FILE* file, int boxWidth, int boxHeight, int& width, int& height);

// Writes an EXIF block carrying a thumbnail of the picture (fitted to the
// box) as an APP1 marker into the running encoder. A thumbnail that would
// not fit a marker is left out, and so is the block.
void gaWriteExifThumbnail(jpeg_compress_struct* encoder, int thumbnailQuality, int width, int height,
                          const unsigned char* rgb, int boxWidth, int boxHeight);

// Writes the buffer as a JPEG file with the density (dots per inch, none
// when 0), an EXIF thumbnail and a copy of the source's IPTC block (when a
// source is named). The file is written beside the output and moved over
// it at the end, so a failed save returns false and leaves no file of its
// own and the previous output (even the source itself) untouched.
bool gaSaveJpeg(const wxString& outputPath, const wxString& sourcePath, int density, int quality, int width,
                int height, const unsigned char* rgb, int thumbnailBoxWidth, int thumbnailBoxHeight,
                int thumbnailQuality);

// Re-saves a photograph turned as its EXIF orientation says (3, 6, 8), fitted
// to the box, with a thumbnail and the source's IPTC block; the copy carries
// no orientation, so every reader shows it upright.
bool gaSaveJpegUpright(const wxString& sourcePath, const wxString& outputPath, int boxWidth, int boxHeight,
                       int thumbnailBoxWidth, int thumbnailBoxHeight, int thumbnailQuality);

// The picture fitted to the box as a bitmap; the bitmap stays as it was
// when the file cannot be read.
void gaLoadJpegBitmap(const wxString& path, int boxWidth, int boxHeight, wxBitmap& bitmap);

// The picture fitted to the box; for boxes up to 200 x 200 the file's own
// thumbnail is used when it is at least as large as the box in one
// direction. The image is empty when the file cannot be read.
void gaLoadJpegImage(const wxString& path, int boxWidth, int boxHeight, wxImage& image);

// A bilinear rescale of a toolkit image (alpha included).
wxImage gaRescaleBilinear(const wxImage& image, int width, int height);

// The image with its white margins cut, keeping one white pixel on each
// side that had a margin; false (out untouched) when nothing is cut.
bool gaTrimImage(const wxImage& image, wxImage& out);

// Turns the mask colour into an alpha channel; false when the image has no
// mask or already has alpha.
bool gaMaskToAlpha(wxImage& image);

// background + (foreground - background) * factor, kept within 0-255.
unsigned char gaBlendColour(unsigned char foreground, unsigned char background, double factor);

// The width and height attribute values of the drawing's root <svg>
// element; true when both are there and not empty.
bool gaGetSvgAttributes(const wxString& path, wxString& width, wxString& height);
// "12.5mm" gives 12.5 and "mm"; without a unit the whole text is the
// number and the unit "px". Always true.
bool gaParseSvgLength(const wxString& text, double& number, wxString& unit);
// Both of the above; true when both attributes were found.
bool gaGetSvgSize(const wxString& path, double& width, double& height, wxString& widthUnit,
                  wxString& heightUnit);

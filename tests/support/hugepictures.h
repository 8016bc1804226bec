// Small picture files whose headers claim sizes or frame counts far past
// what the program hands to the toolkit's decoders, written from each
// format's rules, so that no large file lies in the tree. Each is a few
// dozen bytes, the one of many frames some tens of kilobytes.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

namespace fwtest
{

struct HugePicture
{
    const char* name;          // a file name with the format's extension
    std::string bytes;         // the whole file
    unsigned long long width;  // the size its header claims
    unsigned long long height;
    bool manyFrames;           // it claims more frames than a picture may have
};

// A GIF whose frame claims 65,535 x 65,535, a PNG of 20,000 x 20,000, a BMP
// of 30,000 x 30,000, a JPEG of 65,000 x 65,000, a TIFF page of 70,000 x
// 70,000, an icon of 40,000 x 40,000, a PCX of 65,535 x 65,535, a GIF of
// 5,000 frames and an animated PNG of 100,000.
std::vector<HugePicture> HugePictures();

// A GIF of frames of one colour filling its screen, each frame's pixels
// compressed as the format's encoders do (a code for each run the string
// table holds, the table cleared when full), so that a decoder fills every
// pixel of every frame: 10,000 frames of 1000 x 1000 take some 19 MB, one
// frame of 16000 x 16000 some 180 KB.
std::string UniformGif(unsigned width, unsigned height, int frames);

// Whether a message names the file and what its headers claim past the
// limits of its decoding (a picture's or an animation's): the size and the
// pixel limit, or the frame limit, as the program's refusal does.
bool NamesHugePicture(const wxString& message, const wxString& path, const HugePicture& picture,
                      bool animation = false);

}  // namespace fwtest

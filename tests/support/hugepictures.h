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

// Whether a message names the file and what its headers claim past the
// limits of its decoding (a picture's or an animation's): the size and the
// pixel limit, or the frame limit, as the program's refusal does.
bool NamesHugePicture(const wxString& message, const wxString& path, const HugePicture& picture,
                      bool animation = false);

}  // namespace fwtest

// Small picture files whose headers claim sizes far past what the program
// hands to the toolkit's decoders, written from each format's rules, so
// that no large file lies in the tree. Each is a few dozen bytes.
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
};

// A GIF whose frame claims 65,535 x 65,535, a PNG of 20,000 x 20,000, a BMP
// of 30,000 x 30,000 and a JPEG of 65,000 x 65,000.
std::vector<HugePicture> HugePictures();

// Whether a message names the file, the size its header claims and the
// limit, as the program's refusal does.
bool NamesHugePicture(const wxString& message, const wxString& path, const HugePicture& picture);

}  // namespace fwtest

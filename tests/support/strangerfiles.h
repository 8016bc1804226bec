// The files a stranger's resource may name beside a good picture: a folder
// "outside" (beside the folder the user gives) with a good PNG picture, a
// good GIF animation, a plain XPM picture and one followed by code, a text
// file named as a PNG picture, a pipe named as an animation and a sparse
// file of 64 MiB named as one, and in the given
// folder a link that leads out to a good picture. Written by hand from
// each format's rules.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

namespace fwtest
{

struct StrangerFile
{
    const char* what;
    wxString written;     // as the resource names it (relative to the given folder)
    wxString path;        // where it lies, as the program names it
    bool animation;       // named as an animation, else as a picture
    bool good;            // copied into the project
};

// Writes the files under root: the given folder is root/"given" (made
// here), the others lie in root/"outside". Empty when a file could not be
// made.
std::vector<StrangerFile> MakeStrangerFiles(const wxString& root);

// A hand-written XRC file whose dialog "ID_STRANGER" names each file: a
// picture by a static bitmap, an animation by an animation control, the
// n-th named ID_FILE<n>.
std::string StrangerXrc(const std::vector<StrangerFile>& files);

// The bytes of a one-pixel GIF animation and a 4 x 4 PNG picture.
std::string GoodGifBytes();
std::string GoodPngBytes();

}  // namespace fwtest

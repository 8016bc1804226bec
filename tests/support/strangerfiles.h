// The files a stranger's resource may name: in the folder the user gives,
// beneath it in "art", a good PNG picture, a good GIF animation, a plain
// XPM picture, one followed by code and one short of its rows, a text file
// named as a PNG picture, a pipe named as an animation and a sparse file
// of 64 MiB named as one; beside the given folder, in "outside", a good
// picture named through "..", and in the given folder a link that leads
// out to a good picture and a folder link that leads out to the same.
// Written by hand from each format's rules.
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
// here), the others lie beneath it or in root/"outside". Empty when a file
// could not be made.
std::vector<StrangerFile> MakeStrangerFiles(const wxString& root);

// A hand-written XRC file whose dialog "ID_STRANGER" names each file: a
// picture by a static bitmap, an animation by an animation control, the
// n-th named ID_FILE<n>.
std::string StrangerXrc(const std::vector<StrangerFile>& files);

// Empty when the copy is what an import makes of the good file: its bytes,
// except that an XPM picture is the program's own writing of the same
// pixels, holding none of the stranger's text; else what differs.
std::string CopyDiffers(const StrangerFile& file, const wxString& copy);

// The bytes of a one-pixel GIF animation and a 4 x 4 PNG picture.
std::string GoodGifBytes();
std::string GoodPngBytes();

}  // namespace fwtest

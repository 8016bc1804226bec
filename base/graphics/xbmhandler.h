// An image handler that reads X bitmap (XBM) files: C source that defines a
// width, a height and an array of bits. It only reads; it is found by type
// (wxBITMAP_TYPE_XBM) and by content (a file that begins with "#def"), not
// by extension.
#pragma once

#include <wx/image.h>
#include <wx/stream.h>

#include <vector>

// The largest side and the largest bit buffer accepted from a file; a
// file asking for more is refused before anything is allocated.
const int wbXBM_MAX_SIDE = 32768;
const size_t wbXBM_MAX_BYTES = 16 * 1024 * 1024;

class wxXBMHandler : public wxImageHandler
{
public:
    wxXBMHandler();

    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true,
                  int index = -1) override;

protected:
    bool DoCanRead(wxInputStream& stream) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxXBMHandler);
};

// Fills the digit table on first use.
void InitXbmHexTable();
// Reads the text of an XBM file: width, height and the bits, rows top to
// bottom, each row (width + 7) / 8 bytes (one more for 16-bit arrays whose
// width modulo 16 is 1 to 8), least significant bit first.
bool ReadXbmData(wxInputStream& stream, int& width, int& height, std::vector<unsigned char>& bits);
// Reads one line (ended by LF, CR or both) into the buffer as bytes; false
// only at the end of the stream with nothing read.
bool ReadXbmLine(wxInputStream& stream, std::string& line);
// The next hexadecimal (or decimal) value of the array; -1 at the end.
int NextXbmValue(wxInputStream& stream);

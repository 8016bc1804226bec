// Putting data on the clipboard despite short conflicts, and reading the
// headers of Windows metafiles: a placeable metafile is turned into a plain
// one, and an enhanced metafile is measured.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class wxClipboard;
class wxDataObject;
class wxInputStream;

// Put the data object on the (already open) clipboard, trying up to ten
// times ten milliseconds apart while another program holds it; only the
// final failure is logged ("Failed to put data on the clipboard").
// Ownership of the data follows wxClipboard::AddData and SetData.
bool AddClipboardDataWithRetry(wxClipboard& clipboard, wxDataObject* data);
bool SetClipboardDataWithRetry(wxClipboard& clipboard, wxDataObject* data);

// The retry rule of the two above, for any attempt: logging is off during
// the attempts and restored on every way out; between attempts it waits.
bool RetryClipboardAttempt(const std::function<bool()>& attempt, int attempts = 10,
                           int waitMilliseconds = 10);

// Magic number at the start of a placeable metafile.
extern const unsigned int PlaceableMetafileKey;

// Reads the 22-byte placeable header (bounds with inclusive corners, units
// per inch) and writes the plain metafile behind it to path + ".mf",
// replacing any old one. True when the plain metafile was written.
bool ConvertPlaceableMetafile(const wxString& path, wxRect& bounds, int& unitsPerInch,
                              wxString& plainPath);

// Size in pixels (96 per inch) of the enhanced metafile in the file, from
// the right and bottom of its header's frame; (-1, -1) when the file holds
// no enhanced metafile header.
wxSize GetEnhMetaFileSize(const wxString& path);

// Little-endian readers: 16 bits unsigned, 16 bits signed, 32 bits.
unsigned int ReadLittleEndian16(wxInputStream& stream);
int ReadLittleEndian16Signed(wxInputStream& stream);
wxUint32 ReadLittleEndian32(wxInputStream& stream);

// Converts hundredths of a millimetre to pixels at 96 per inch (truncating).
void HimetricToPixels(int& width, int& height);

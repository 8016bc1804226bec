// Writing zip archives from lists of files, reading one entry as text,
// loading images through the virtual file system, and copying large byte
// counts between streams.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/defs.h>
#include <wx/string.h>

class wxImage;
class wxInputStream;
class wxOutputStream;
class wxZipEntry;
class wxZipInputStream;

// Writes each existing file of the list as an entry named by the parallel
// names array (names are stored as given, so "images/a.png" makes a folder
// inside the archive); missing files are skipped. The archive is written
// under a temporary name and then put in place of any old one, which stays
// untouched when anything fails. False when the archive cannot be written,
// a file cannot be added (logged as "Could not add %s to archive.") or the
// finished archive cannot be moved into place.
bool WriteZipArchive(const wxString& archive, const wxArrayString& files,
                     const wxArrayString& entryNames);

// Appends the entry's bytes, decoded as UTF-8, to the text (or drops them
// when text is null). Always true; nothing is appended for an entry that
// does not open.
bool ReadZipEntryToString(wxZipInputStream& zip, wxString* text, wxZipEntry& entry);

// Loads an image from a virtual file-system location (such as
// "file.zip#zip:images/a.png"). True when it opened and loaded.
bool LoadImageFromFileSystem(const wxString& location, wxImage& image,
                             wxBitmapType type = wxBITMAP_TYPE_ANY);

// Copies count bytes in blocks of 1024; a count of zero or less copies
// nothing. Always true.
bool CopyStreamBytesLarge(wxInputStream& input, wxOutputStream& output, wxInt64 count);

// Writes count bytes of the input into the file; false when the file cannot
// be created.
bool SaveStreamToFileLarge(wxInputStream& input, const wxString& file, wxInt64 count);

// Unpacking zip and tar archives into a folder, copying sets of files with a
// progress dialog, and the small zip helpers around them.
//
// The progress dialog is optional and the caller's: it sets the range and
// the functions only update it with the entry's index and "Writing %s"; a
// Cancel stops the work. Files already written stay.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxInputStream;
class wxProgressDialog;
class wxZipEntry;
class wxZipInputStream;

// Writes every file entry of the zip archive below the folder, creating the
// folders on the way. Entry names are decoded with the system's character
// set, or as UTF-8 by the second variant. False when the archive cannot be
// read, the user cancels, an entry's name would lead outside the folder
// (".." or an absolute name), or a file cannot be written.
bool ExtractZipArchive(const wxString& archive, const wxString& folder,
                       wxProgressDialog* progress = nullptr);
bool ExtractZipArchiveUtf8(const wxString& archive, const wxString& folder,
                           wxProgressDialog* progress = nullptr);

// The same for a tar archive; only regular files are written (folders,
// links and devices are skipped).
bool ExtractTarArchive(const wxString& archive, const wxString& folder,
                       wxProgressDialog* progress = nullptr);

// Copies each file to the target folder at its place relative to the base
// folder (base/img/a.png goes to target/img/a.png). True when every file was
// copied; an empty list gives true.
bool CopyFilesToFolder(const wxString& baseFolder, const wxArrayString& files,
                       const wxString& targetFolder, wxProgressDialog* progress = nullptr);

// Number of entries of a zip archive; 0 when it cannot be opened.
int CountZipEntries(const wxString& archive);
int CountZipEntriesUtf8(const wxString& archive);

// Reads entries until one whose name is exactly the given one (case counts)
// and returns it; the caller deletes it. Null when the archive ends first.
wxZipEntry* FindZipEntry(wxZipInputStream& zip, const wxString& name);

// Writes the entry's bytes to the file.
bool SaveZipEntryToFile(wxZipInputStream& zip, const wxString& file, wxZipEntry& entry);

// Unpacks a zlib or gzip file. False when the source cannot be read or its
// data is damaged.
bool DecompressFile(const wxString& source, const wxString& target);

class wxOutputStream;

// Copies the rest of the input into the output; false when reading stops
// with an error (a damaged archive entry, say) or the output takes less
// than it was given.
bool CopyStreamToEnd(wxInputStream& input, wxOutputStream& output);

// Where the designer keeps the user's files (honouring the portable mode in
// which everything stays with the application), opening documents with
// their programs, and a few small stream, buffer and list helpers.
#pragma once

#include <wx/string.h>
#include <wx/dynarray.h>

class wxInputStream;
class wxOutputStream;

// The name of the documents folder kept with a portable installation.
#define wbDOCUMENTS_SUBFOLDER wxT("Documents")

// The folder for the user's documents: the platform's documents folder, or
// in portable mode "Documents" under the external-drive folder (or the
// application folder). Not created here.
wxString GetAppDocumentsFolder();
// The default folder for user files: in portable mode the settings file's
// folder, else the user's data folder (created when missing).
wxString GetDefaultDocumentsFolder(const wxString& text = wxEmptyString);

// Opens a path or address with its associated program.
bool ShellOpenDocument(const wxString& pathOrURL);
// Opens a file by its type, telling the user when no program is known.
bool LaunchFile(const wxString& path, const wxString& hint = wxEmptyString);
// Opens a file with the command registered for its extension; tells the
// user when the extension is unknown. True when a command was started.
bool LaunchFileByExtension(const wxString& path);

// "TMP", else "TEMP", else "/tmp".
wxString GetTempFolderFromEnvironment();
// Copies a file-system location (a plain file, an archive member, a memory
// file) to a file; true when copied.
bool CopyFileSystemFileToFile(const wxString& location, const wxString& destination);

// A new byte array (freed by the caller with delete[]) filled from the
// stream; null when it cannot be allocated.
unsigned char* ReadNewBuffer(wxInputStream& stream, size_t count);
bool WriteToStream(wxOutputStream& stream, const void* bytes, size_t count);
bool WriteBufferToFile(const wxString& path, const void* bytes, size_t count);

// Two lists of untyped pointers kept in step: the element at index i of the
// first is the key of the element at index i of the second.
WX_DEFINE_ARRAY_PTR(void*, wbPointerList);
void* PairedListLookup(const wbPointerList& keys, const wbPointerList& values, const void* key);
void* PairedListReverseLookup(const wbPointerList& keys, const wbPointerList& values,
                              const void* value);
void PairedListAppend(wbPointerList& keys, wbPointerList& values, void* key, void* value);
void CopyListItems(const wbPointerList& source, wbPointerList& destination);

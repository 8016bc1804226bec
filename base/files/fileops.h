// File and folder operations: copying, moving, comparing, creating and
// removing files and folders, streaming file contents, and taking paths and
// file names apart.
//
// Paths use "/" as the separator these functions add; a "\" met on input
// (from a project file written on another system) is read as a separator.
// Failures come back as false; where the user must learn why, the reason is
// logged through the toolkit's log. Nothing here asks a question: the asking
// variants live in saveretry.h.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/filename.h>

#include <string>

class wxInputStream;
class wxOutputStream;
class wxFileHistory;
class wxConfigBase;

// The separator that the path helpers add.
extern const wxChar wbPathSeparator;

// --- File operations ---------------------------------------------------------

// Copies a file with the platform's copy; fails when the target exists and
// overwrite is off. Logs "Failed to copy the file '%s' to '%s'" on failure.
bool CopyFileTo(const wxString& source, const wxString& target, bool overwrite);

// Moves a file over an existing target. The target is replaced only once the
// new content is there: it is never deleted ahead of the move. Logs
// "Could not rename %s to %s." when neither rename nor copy works.
bool MoveFile(const wxString& source, const wxString& target);

// Creates a folder and its missing parents.
bool MakeDirectories(const wxString& folder);

// Why the path does not name a regular file that can be read, completing
// "The project file %s ...": "does not exist", "is a folder, not a file",
// "is a symbolic link that leads round in a loop", "is a symbolic link to
// nothing", "is not a regular file (a device, a pipe or a socket)", or the
// system's reason why it cannot be looked at. Empty for a regular file.
wxString DescribeNotARegularFile(const wxString& path);

// The largest files the designer opens when the user clicks them, read
// whole into a window: a note's text or HTML page (and a text file
// imported into a note, a local page read for its title), and a source
// file in the editor or a code tab (the generated code of a 1 MB text
// value is some 4 MB). A picture's file (an image note) may take as much
// as a source file; its pixels have bounds of their own.
const wxFileOffset wbNOTE_FILE_LIMIT = wxFileOffset(16) << 20;
const wxFileOffset wbSOURCE_FILE_LIMIT = wxFileOffset(64) << 20;

// Whether a file of that size (of the file at the path, when size is
// negative) may be read within the limit; when not, logs an error naming
// the file, its size and the limit, that it was not opened. A file that
// cannot be looked at passes: its reader reports it.
bool CheckFileSizeForReading(const wxString& path, wxFileOffset limit, wxFileOffset size = -1);

// True when both files open and hold the same bytes.
bool FilesAreIdentical(const wxString& first, const wxString& second);

// True when the path names an existing file (not a folder) that may not be
// written.
bool IsFileReadOnly(const wxString& file);

// The test that decides whether an existing file may not be written. The
// default asks the platform (access for writing). A test run as the system
// administrator, whom the platform lets write anywhere, puts its own in.
typedef bool (*wbReadOnlyProbe)(const wxString& file);
// Installs a probe (null restores the platform's); returns the previous one,
// null when that was the platform's.
wbReadOnlyProbe SetFileReadOnlyProbe(wbReadOnlyProbe probe);

// Gives the second file the permission bits of the first; when the first does
// not exist, the bits a new file gets under the process's file-creation mask.
bool CopyFilePermissions(const wxString& from, const wxString& to);

// Writes all the bytes to a file descriptor, again after an interrupted
// write; false when a write fails.
bool WriteAllBytes(int fd, const std::string& bytes);

// Opens the file at the relative path beneath the open folder without
// following a symbolic link at any of its components, and without leaving
// the folder (no "..", no absolute path): what is opened lies beneath the
// folder whatever another process does to the folders on the way
// meanwhile. The kernel resolves the path where it can do so itself (Linux
// 5.6 and later); byComponents, or a kernel without, opens one component
// after another from the folder's descriptor. The flags are open's (the
// access mode and such as O_NONBLOCK). -1 with errno set when it cannot be
// opened so: ELOOP where a component is a symbolic link, EXDEV where the
// path would leave the folder.
int OpenFileBeneath(int folder, const wxString& relative, int flags, bool byComponents = false);

// Copies exactly count bytes (fewer when the input ends early).
bool CopyStreamBytes(wxInputStream& input, wxOutputStream& output, wxFileOffset count);
// Copies everything up to the input's end.
bool CopyStream(wxInputStream& input, wxOutputStream& output);
// Writes count bytes of the input into a new file; false when it cannot be
// opened.
bool SaveStreamToFile(wxInputStream& input, const wxString& file, wxFileOffset count);
// Copies a whole file into the output; false when the file cannot be opened.
bool WriteFileToStream(wxOutputStream& output, const wxString& file);
// The same, under the name the framework uses for reading a file into a
// memory stream.
bool LoadFileIntoBuffer(wxOutputStream& output, const wxString& file);

// Copies the files of a folder (matching the pattern) into another, with the
// wxDir listing flags: wxDIR_FILES 1, wxDIR_DIRS 2 (descend), wxDIR_HIDDEN 4.
// With onlyMissing, files already in the target are left alone. True only
// when every copy worked.
bool CopyFolder(const wxString& source, const wxString& target, bool onlyMissing,
                const wxString& pattern = wxT("*"), int flags = 3);

// Deletes a folder's files and subfolders, then the folder. Hidden entries
// stay (and so keep the folder).
bool RemoveFolderTree(const wxString& folder);

// True when a file of exactly that name lies anywhere under the folder.
bool FileExistsInFolderTree(const wxString& folder, const wxString& name);

// Finds a file or folder that moved together with its root folder: when the
// path lies under the old root, result is the same place under the new root;
// true when that exists.
bool RelocatePath(const wxString& path, wxString& result, const wxString& newRoot,
                  const wxString& oldRoot, bool isFile);

// Reads "file1", "file2"... of the configuration into the history, keeping
// files that exist or that RelocatePath finds again (and writing those back).
void LoadFileHistory(wxFileHistory& history, wxConfigBase& config,
                     const wxString& newRoot, const wxString& oldRoot);

// Appends the roots of the file system that the user may browse (path and
// display name each).
bool GetDriveList(wxArrayString& paths, wxArrayString& names, bool removableOnly);

// The "charset=" value in the first 400 bytes of an HTML file, or empty.
wxString GetHtmlCharset(const wxString& file);

// --- Path and name helpers ---------------------------------------------------

wxString GetFileExtension(const wxString& path);

// wxFileName::SplitPath; an extension holding a double quote, blank or hyphen
// is not taken as one (it comes back empty).
bool SplitFilePath(const wxString& path, wxString* folder, wxString* name, wxString* ext,
                   wxPathFormat format = wxPATH_NATIVE);

// True when the path's extension equals ext (given without the dot),
// ignoring case.
bool HasFileExtension(const wxString& path, const wxString& ext);

// Removes the extension and its dot. With a non-empty list the extension
// must occur in the list text. True when something was removed.
bool StripFileExtension(wxString& path, const wxString& extensions = wxEmptyString);

// Gives the path the extension ext (lower case, without the dot) unless it
// has it already.
void EnsureFileExtension(wxString& path, const wxString& ext);

bool RemoveTrailingSeparator(wxString& path);

// True for "/" and for "\", which older project files use between folders.
bool IsPathSeparator(wxUniChar c);

// The folder, the separator unless one is already at the join, the name.
wxString JoinPath(const wxString& folder, const wxString& name,
                  const wxString& separator = wxString(wbPathSeparator));

// True for "/..." or "\..." or a drive-letter path of an old project.
bool IsAbsolutePath(const wxString& path);

// Turns every "\" into "/".
wxString NormalizeSeparators(const wxString& path);

// The path relative to the base folder when it lies inside it (whole path
// components compared), else the path itself; "/" separators.
wxString MakePathRelative(const wxString& path, const wxString& base);
// A relative path put under the base folder; "/" separators.
wxString MakePathAbsolute(const wxString& path, const wxString& base);

bool FolderExists(const wxString& path);
bool DirExists(const wxString& path);

bool GetPathVolume(const wxString& path, wxString& volume);
bool SplitPathVolume(const wxString& path, wxString& volume, wxString& rest);

// The name without the characters that file systems or shells treat
// specially.
wxString MakeSafeFilename(const wxString& name, bool allowBlanks = false);

// Sorts and drops duplicates; true when any was dropped.
bool SortUnique(wxArrayString& strings);

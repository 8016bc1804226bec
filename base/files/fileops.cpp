/*
 * Copies, moves, compares and removes files and folders, takes path texts apart and puts them
 * together, and opens files beneath a folder's descriptor. The path helpers accept both separators
 * and build on each other: relocating a path and making it relative both normalize it first and
 * then rely on PathIsUnder to compare whole components. The functions working with descriptors
 * report failure through errno, while several of the others write to the log. The one changeable
 * variable that outlives a call is the read-only probe, which is shared by the whole program.
 */
#include "base/files/fileops.h"
#include "base/files/filereplace.h"

#include <wx/config.h>
#include <wx/dir.h>
#include <wx/docview.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

const wxChar wbPathSeparator = wxT('/');

namespace
{
// Files are streamed and compared in blocks of this size.
const size_t kBlockSize = 1024;

// access also fails for a path that does not exist, which is why IsFileReadOnly asks for existence
// first.
bool PlatformSaysReadOnly(const wxString& file)
{
    return access(file.fn_str(), W_OK) != 0;
}

// Stays non-null, since SetFileReadOnlyProbe puts the platform's test back when given null; it is
// therefore called without a check.
wbReadOnlyProbe g_readOnlyProbe = &PlatformSaysReadOnly;

// The folder without a final separator, except for the root itself.
wxString WithoutTrailingSeparator(const wxString& folder)
{
    wxString result = folder;
    // The length test comes first, so an empty text is left alone and "/" survives, while "/a//"
    // becomes "/a".
    while (result.length() > 1 && IsPathSeparator(result.Last()))
        result.RemoveLast();
    return result;
}

// True when path lies inside (or is) folder, comparing whole components;
// rest receives what follows the folder, without its leading separator.
bool PathIsUnder(const wxString& path, const wxString& folder, wxString& rest)
{
    // Every text starts with the empty one, so without this test an empty folder would contain
    // every path.
    if (folder.empty())
        return false;
    // For "/a/b/c.txt" and the folder "/a/b" the tail is "/c.txt" and rest becomes "c.txt". The
    // root "/" ends with a separator itself, so its tail needs none. Both texts must already use
    // the same separators; rest is untouched when the result is false.
    wxString tail;
    if (!path.StartsWith(folder, &tail))
        return false;
    if (!tail.empty() && !IsPathSeparator(folder.Last()) && !IsPathSeparator(tail[0]))
        return false;   // "/a/bc" does not lie inside "/a/b"
    if (!tail.empty() && IsPathSeparator(tail[0]))
        tail.erase(0, 1);
    rest = tail;
    return true;
}
}  // namespace

// --- File operations ---------------------------------------------------------

bool CopyFileTo(const wxString& source, const wxString& target, bool overwrite)
{
    if (wxCopyFile(source, target, overwrite))
        return true;
    wxLogSysError(_("Failed to copy the file '%s' to '%s'"), source, target);
    return false;
}

bool MoveFile(const wxString& source, const wxString& target)
{
    // A rename replaces an existing target in one step, so the old file
    // stays until the new one has taken its name.
    if (wxRenameFile(source, target, true))
        return true;
    // Copying takes over where a rename is not possible. The source is removed only after the copy
    // succeeded, so a failure here leaves it in place.
    if (CopyFileTo(source, target, true))
    {
        wxRemoveFile(source);
        return true;
    }
    wxLogError(wxT("%s"), wxString::Format(wxT("Could not rename %s to %s."), source, target));
    return false;
}

bool MakeDirectories(const wxString& folder)
{
    if (folder.empty())
        return false;
    if (wxDirExists(folder))
        return true;

    // The tokenizer returns empty pieces too: "/a/b" yields "", "a" and "b", and path grows from
    // "" to "/a" to "/a/b".
    wxStringTokenizer tokens(folder, wxT("/\\"));
    wxString path;
    bool first = true;
    while (tokens.HasMoreTokens())
    {
        wxString piece = tokens.GetNextToken();
        if (first)
        {
            first = false;
            path = piece;
            // An absolute path starts with an empty piece, an old project's
            // path with a drive: neither is a folder to make. A relative
            // path's first folder is one.
            bool isDrive = piece.length() == 2 && piece[1] == wxT(':');
            if (piece.empty() || isDrive || wxDirExists(piece))
                continue;
        }
        else
        {
            path << wbPathSeparator << piece;
        }
        // An empty piece comes from a doubled separator and names no folder. A relative path's
        // missing first folder also arrives here, with path equal to the piece.
        if (piece.empty() || wxDirExists(path))
            continue;
        // The process's mask still reduces the 0777. Folders made before a failure are left
        // standing.
        if (!wxMkdir(path, 0777))
            return false;
    }
    return true;
}

wxString DescribeNotARegularFile(const wxString& path)
{
    struct stat info;
    // stat follows links, so a link to a regular file passes as one. An empty result means that
    // the file is regular; the other texts are predicates to be put after a file's name.
    if (stat(path.fn_str(), &info) == 0)
    {
        if (S_ISREG(info.st_mode))
            return wxString();
        if (S_ISDIR(info.st_mode))
            return _("is a folder, not a file");
        return _("is not a regular file (a device, a pipe or a socket)");
    }
    // Saved at once, because the lstat below may change errno.
    const int error = errno;
    if (error == ELOOP)
        return _("is a symbolic link that leads round in a loop");
    // stat looks at the link's target and lstat at the link itself: when only the second succeeds,
    // the link is there but its target is not.
    if (error == ENOENT && lstat(path.fn_str(), &info) == 0)
        return _("is a symbolic link to nothing");
    if (error == ENOENT || error == ENOTDIR || path.empty())
        return _("does not exist");
    return wxString::Format(_("cannot be looked at: %s"), wxSysErrorMsgStr(error));
}

bool FilesAreIdentical(const wxString& first, const wxString& second)
{
    wxFile a, b;
    {
        // A file that cannot be opened counts as different, without a message.
        wxLogNull noLog;
        if (!a.Open(first, wxFile::read) || !b.Open(second, wxFile::read))
            return false;
    }
    // Unequal lengths settle the question before any block is read. Two empty files skip the loop
    // and are identical.
    wxFileOffset length = a.Length();
    if (length != b.Length())
        return false;

    char bufA[kBlockSize], bufB[kBlockSize];
    while (length > 0)
    {
        // Files of 2500 bytes are compared in blocks of 1024, 1024 and 452. A short read counts as
        // a difference, so memcmp looks only at bytes that were really read.
        size_t want = length < (wxFileOffset)kBlockSize ? (size_t)length : kBlockSize;
        ssize_t gotA = a.Read(bufA, want);
        ssize_t gotB = b.Read(bufB, want);
        if (gotA != (ssize_t)want || gotB != (ssize_t)want)
            return false;
        if (memcmp(bufA, bufB, want) != 0)
            return false;
        length -= want;
    }
    return true;
}

bool IsFileReadOnly(const wxString& file)
{
    return wxFileExists(file) && g_readOnlyProbe(file);
}

wbReadOnlyProbe SetFileReadOnlyProbe(wbReadOnlyProbe probe)
{
    // Null stands for the platform's test in both directions, so the returned value can be handed
    // back later to restore the former probe.
    wbReadOnlyProbe previous = g_readOnlyProbe;
    g_readOnlyProbe = probe ? probe : &PlatformSaysReadOnly;
    return previous == &PlatformSaysReadOnly ? nullptr : previous;
}

namespace
{
// The permission bits of the file at path, or those a new file gets under
// the process's file-creation mask.
mode_t PermissionsOf(const wxString& path)
{
    struct stat st;
    // The mask keeps the permission bits, set-user-ID and its like included, and cuts off the file
    // type.
    if (!path.empty() && stat(path.fn_str(), &st) == 0)
        return st.st_mode & 07777;
    // The mask can be read only by setting a new one, so it is 0 for a moment and put back at
    // once. It belongs to the whole process: keep these two calls together. A mask of 022 gives
    // 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
}  // namespace

// An empty or missing from is no failure: the target then gets the permissions of a new file.
bool CopyFilePermissions(const wxString& from, const wxString& to)
{
    // A link in the place of the file is never followed: the permissions
    // would go to whatever file it points at.
    return fchmodat(AT_FDCWD, to.fn_str(), PermissionsOf(from), AT_SYMLINK_NOFOLLOW) == 0;
}

// Changes the open file itself, whatever its name points at by now.
bool CopyFilePermissionsToHandle(const wxString& from, int fd)
{
    return fchmod(fd, PermissionsOf(from)) == 0;
}

bool CopyStreamBytes(wxInputStream& input, wxOutputStream& output, wxFileOffset count)
{
    char buffer[kBlockSize];
    while (count > 0)
    {
        // The last block is cut to what is left of count, so the input stands right behind the
        // copied part and can be read on from there.
        size_t want = count < (wxFileOffset)kBlockSize ? (size_t)count : kBlockSize;
        input.Read(buffer, want);
        size_t got = input.LastRead();
        if (got == 0)
            break;   // the input ended early: what was read is written
        output.Write(buffer, got);
        count -= got;
    }
    return true;
}

bool CopyStream(wxInputStream& input, wxOutputStream& output)
{
    if (input.Eof())
        return true;
    char buffer[kBlockSize];
    for (;;)
    {
        input.Read(buffer, kBlockSize);
        size_t got = input.LastRead();
        // Written before the end is tested, because one read can both deliver the last bytes and
        // reach the end.
        if (got > 0)
            output.Write(buffer, got);
        if (input.Eof())
            break;
        if (!input.IsOk() && input.GetLastError() != wxSTREAM_EOF)
            break;
        // Ends the loop for a stream that delivers nothing yet reports neither its end nor an
        // error.
        if (got == 0)
            break;
    }
    return true;
}

bool SaveStreamToFile(wxInputStream& input, const wxString& file, wxFileOffset count)
{
    wxFileOutputStream output(file);
    if (!output.IsOk())
        return false;
    return CopyStreamBytes(input, output, count);
}

bool WriteFileToStream(wxOutputStream& output, const wxString& file)
{
    wxFileOffset length;
    {
        // This handle serves only to learn the length and is closed before the stream opens the
        // file. The length bounds the copy, so bytes appended meanwhile are left out.
        wxFile f;
        if (!f.Open(file, wxFile::read))
            return false;
        length = f.Length();
    }
    wxFileInputStream input(file);
    if (!input.IsOk())
        return false;
    return CopyStreamBytes(input, output, length);
}

bool LoadFileIntoBuffer(wxOutputStream& output, const wxString& file)
{
    return WriteFileToStream(output, file);
}

bool CopyFolder(const wxString& source, const wxString& target, bool onlyMissing,
                const wxString& pattern, int flags)
{
    // The target is made even when the source is missing, which counts as nothing to copy and
    // gives true.
    if (!wxDirExists(target))
        wxMkdir(target, 0777);
    if (!wxDirExists(source))
        return true;

    bool result = true;
    wxArrayString files;
    // wxDIR_DIRS is taken out so that only this folder's own files are listed. Files from deeper
    // down would all land directly in target, because just their names are used below; the
    // recursion at the end keeps the tree's shape.
    wxDir::GetAllFiles(source, &files, pattern, flags & ~wxDIR_DIRS);
    for (const wxString& file : files)
    {
        wxString targetFile = JoinPath(target, wxFileName(file).GetFullName());
        if (onlyMissing && wxFileExists(targetFile))
            continue;
        // The wxMkdir above makes a single level; this call also makes missing parents.
        if (flags & wxDIR_DIRS)
            MakeDirectories(wxFileName(targetFile).GetPath());
        if (!wxCopyFile(file, targetFile, true))
        {
            wxLogSysError(_("Failed to copy the file '%s' to '%s'"), file, targetFile);
            // The failure is remembered and the remaining files are still copied.
            result = false;
        }
    }

    if (flags & wxDIR_DIRS)
    {
        // The names are gathered and the folder closed before the recursion, so that no folder
        // stays open per level.
        wxArrayString subfolders;
        {
            wxDir dir(source);
            wxString name;
            if (dir.IsOpened())
            {
                // Subfolders are listed with "*", not with the caller's pattern: "*.png" should
                // find images in folders of any name.
                bool more = dir.GetFirst(&name, wxT("*"), flags & ~wxDIR_FILES);
                while (more)
                {
                    subfolders.Add(name);
                    more = dir.GetNext(&name);
                }
            }
        }
        for (const wxString& name : subfolders)
        {
            if (!CopyFolder(JoinPath(source, name), JoinPath(target, name), onlyMissing,
                            pattern, flags))
                result = false;
        }
    }
    return result;
}

bool RemoveFolderTree(const wxString& folder)
{
    // The names are collected first and deleted once the folder is closed, so that the listing
    // does not change while it is being read.
    wxArrayString subfolders;
    {
        wxLogNull noLog;
        wxDir dir(folder);
        if (!dir.IsOpened())
            return false;
        wxString name;
        bool more = dir.GetFirst(&name, wxT("*"), wxDIR_DIRS);
        while (more)
        {
            subfolders.Add(JoinPath(folder, name));
            more = dir.GetNext(&name);
        }
    }
    // Subfolders go first, then the files, then the folder itself, because wxRmdir removes only an
    // empty folder.
    for (const wxString& sub : subfolders)
    {
        if (wxDirExists(sub))
            RemoveFolderTree(sub);
    }
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES);
    for (const wxString& file : files)
        wxRemoveFile(file);
    {
        wxLogNull noLog;
        wxRmdir(folder);
    }
    return true;
}

bool FileExistsInFolderTree(const wxString& folder, const wxString& name)
{
    if (!wxDirExists(folder))
        return false;
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& file : files)
    {
        // The name must match exactly, case included; wildcards in it have no meaning.
        if (wxFileName(file).GetFullName() == name)
            return true;
    }
    return false;
}

bool RelocatePath(const wxString& path, wxString& result, const wxString& newRoot,
                  const wxString& oldRoot, bool isFile)
{
    if (path.empty() || !IsAbsolutePath(path) || newRoot.empty() || oldRoot.empty())
        return false;
    // A one-character root such as "/" would contain every absolute path, so it is refused.
    if (oldRoot.length() == 1)
        return false;

    wxString rest;
    // With the old root "/old/proj/" and the new root "/new", the path "/old/proj/img/a.png"
    // leaves the rest "img/a.png" and becomes "/new/img/a.png".
    if (!PathIsUnder(NormalizeSeparators(path),
                     WithoutTrailingSeparator(NormalizeSeparators(oldRoot)), rest))
        return false;
    result = JoinPath(NormalizeSeparators(newRoot), rest, wxT("/"));
    // result is already set here even when nothing exists at the new place, so use it only after
    // true.
    return isFile ? wxFileExists(result) : wxDirExists(result);
}

void LoadFileHistory(wxFileHistory& history, wxConfigBase& config, const wxString& newRoot,
                     const wxString& oldRoot)
{
    int maxFiles = (int)history.GetMaxFiles();
    if (maxFiles <= 0)
        return;

    wxArrayString kept;
    for (int i = 1; i <= maxFiles; ++i)
    {
        wxString key = wxString::Format(wxT("file%d"), i);
        wxString value;
        // Entries are numbered from 1 without gaps; the first missing or empty one ends the list.
        if (!config.Read(key, &value) || value.empty())
            break;
        if (wxFileExists(value))
        {
            kept.Add(value);
            continue;
        }
        wxString relocated;
        if (RelocatePath(value, relocated, newRoot, oldRoot, true))
        {
            kept.Add(relocated);
            // The record is corrected too, so the next load finds the file directly. A file found
            // in neither place is left out of the history, but its record stays.
            config.Write(key, relocated);
        }
    }
    // AddFileToHistory puts each file on top, so they are added from last to first: A, B, C go in
    // as C, B, A and are shown as A, B, C.
    for (size_t i = kept.size(); i-- > 0;)
        history.AddFileToHistory(kept[i]);
}

bool GetDriveList(wxArrayString& paths, wxArrayString& names, bool removableOnly)
{
    // Here the file system has one root, which the directory control shows
    // as "/"; there is no removable drive of its own to offer.
    if (!removableOnly)
    {
        // Both arrays are appended to, not cleared, and grow together so that an index means the
        // same drive in each.
        paths.Add(wxT("/"));
        names.Add(wxT("/"));
    }
    return true;
}

wxString GetHtmlCharset(const wxString& file)
{
    wxFFile f(file, wxT("r"));
    if (!f.IsOpened())
        return wxString();
    // At most 400 bytes are read; the extra one holds the terminating zero.
    char buffer[401];
    size_t got = f.Read(buffer, 400);
    buffer[got] = 0;
    // Only the ASCII charset name matters: a byte-for-byte reading never
    // fails, whatever the page's own encoding.
    wxString text(buffer, wxConvISO8859_1);

    const wxString key = wxT("charset=");
    int pos = text.Find(key);
    if (pos == wxNOT_FOUND)
        return wxString();
    // In "text/html; charset=utf-8" followed by a quote, i now points at the "u" and the loop
    // below collects "utf-8" up to the quote.
    size_t i = pos + key.length();
    // <meta charset="utf-8"> quotes the value itself.
    if (i < text.length() && (text[i] == wxT('"') || text[i] == wxT('\'')))
        ++i;
    wxString result;
    for (; i < text.length(); ++i)
    {
        wxUniChar c = text[i];
        if (c == wxT('"') || c == wxT('\'') || c == wxT(' ') || c == wxT(';') || c == wxT('>'))
            break;
        result << c;
    }
    return result;
}

// --- Path and name helpers ---------------------------------------------------

wxString NormalizeSeparators(const wxString& path)
{
    wxString result = path;
    result.Replace(wxT("\\"), wxT("/"));
    return result;
}

wxString GetFileExtension(const wxString& path)
{
    wxString ext;
    // Without normalizing, a backslash would be an ordinary character here: "C:\a.b\c" would have
    // the extension "b\c" instead of none.
    wxFileName::SplitPath(NormalizeSeparators(path), nullptr, nullptr, &ext);
    return ext;
}

bool SplitFilePath(const wxString& path, wxString* folder, wxString* name, wxString* ext,
                   wxPathFormat format)
{
    wxFileName::SplitPath(NormalizeSeparators(path), folder, name, ext, format);
    // Text after the last dot that holds a quote, a blank or a hyphen is not taken for an
    // extension: for "v1.2 final" ext is cleared. Any of the output pointers may be null.
    if (ext && (ext->Find(wxT('"')) != wxNOT_FOUND || ext->Find(wxT(' ')) != wxNOT_FOUND ||
                ext->Find(wxT('-')) != wxNOT_FOUND))
        ext->clear();
    return true;
}

bool HasFileExtension(const wxString& path, const wxString& ext)
{
    // ext is given without its dot; an empty one matches a path that has no extension.
    return GetFileExtension(path).CmpNoCase(ext) == 0;
}

bool StripFileExtension(wxString& path, const wxString& extensions)
{
    wxString ext = GetFileExtension(path);
    if (ext.empty())
        return false;
    // This is a plain search within the text, so the list may look like "png;jpg" with any
    // divider. Case counts: "PNG" is not found there.
    if (!extensions.empty() && extensions.Find(ext) == wxNOT_FOUND)
        return false;
    // The extra 1 is the dot: "a/pic.png" has 9 characters, and 9 - 3 - 1 leaves the 5 of "a/pic".
    path.Truncate(path.length() - ext.length() - 1);
    return true;
}

void EnsureFileExtension(wxString& path, const wxString& ext)
{
    if (path.empty())
        return;
    // Only the path's side is lowered, so ext must come in lower case and without a dot. "a.PNG"
    // with "png" stays as it is, while "a.jpg" becomes "a.png".
    if (GetFileExtension(path).Lower() == ext)
        return;
    StripFileExtension(path);
    path << wxT('.') << ext;
}

bool RemoveTrailingSeparator(wxString& path)
{
    // Removes one separator at most and does not spare the root: "/" becomes empty, unlike in
    // WithoutTrailingSeparator.
    if (!path.empty() && IsPathSeparator(path.Last()))
        path.RemoveLast();
    return true;
}

wxString JoinPath(const wxString& folder, const wxString& name, const wxString& separator)
{
    // An empty part brings no separator, otherwise an empty folder and "a" would give the absolute
    // "/a".
    if (folder.empty())
        return name;
    if (name.empty())
        return folder;
    if (IsPathSeparator(folder.Last()) || IsPathSeparator(name[0]))
        return folder + name;
    return folder + separator + name;
}

bool IsPathSeparator(wxUniChar c)
{
    return c == wxT('/') || c == wxT('\\');
}

bool IsAbsolutePath(const wxString& path)
{
    if (path.empty())
        return false;
    if (IsPathSeparator(path[0]))
        return true;
    // A drive letter with a colon counts as absolute here too, so such a path is not joined to a
    // base folder.
    return path.length() >= 2 && wxIsalpha(path[0]) && path[1] == wxT(':');
}

wxString MakePathRelative(const wxString& path, const wxString& base)
{
    if (path.empty())
        return wxString();
    wxString p = NormalizeSeparators(path);
    wxString b = WithoutTrailingSeparator(NormalizeSeparators(base));
    wxString rest;
    // The path must be longer than the base, so the base itself comes back whole rather than as an
    // empty text. "/p/a/x.png" with the base "/p/" gives "a/x.png"; a path outside the base is
    // returned normalized.
    if (IsAbsolutePath(p) && p.length() > b.length() && PathIsUnder(p, b, rest))
        return rest;
    return p;
}

wxString MakePathAbsolute(const wxString& path, const wxString& base)
{
    if (path.empty())
        return wxString();
    wxString p = NormalizeSeparators(path);
    if (IsAbsolutePath(p))
        return p;
    // The result is only as absolute as the base, which is not checked.
    return JoinPath(NormalizeSeparators(base), p, wxT("/"));
}

bool FolderExists(const wxString& path)
{
    wxString p = path;
    if (p.empty() || !IsPathSeparator(p.Last()))
        p << wbPathSeparator;
    return wxDirExists(p);
}

bool DirExists(const wxString& path)
{
    return wxDirExists(path);
}

bool GetPathVolume(const wxString& path, wxString& volume)
{
    volume = wxFileName(path).GetVolume();
    // A volume of one letter comes without its colon, which is added here: "C" becomes "C:".
    if (volume.length() == 1)
        volume << wxT(':');
    return !volume.empty();
}

bool SplitPathVolume(const wxString& path, wxString& volume, wxString& rest)
{
    // The toolkit leaves the volume alone when the path has none.
    volume.clear();
    wxFileName::SplitVolume(path, &volume, &rest);
    if (volume.length() == 1)
        volume << wxT(':');
    return true;
}

wxString MakeSafeFilename(const wxString& name, bool allowBlanks)
{
    static const wxString unsafe = wxT("\\/\"',()*?%$!{}[]+~#:;@<>|&^`");
    wxString result;
    for (wxUniChar c : name)
    {
        // Blanks are decided by allowBlanks alone, other characters by the list. Unwelcome ones
        // are dropped, not replaced: "a b(1).txt" without blanks gives "ab1.txt", and the result
        // can be empty.
        if (c == wxT(' ') ? !allowBlanks : unsafe.Find(c) != wxNOT_FOUND)
            continue;
        result << c;
    }
    return result;
}

bool SortUnique(wxArrayString& strings)
{
    strings.Sort();
    bool removed = false;
    // Sorting has put equal texts side by side. After a removal the index stays, because the next
    // text has moved into its place; so "a", "a", "a" shrinks to one.
    for (size_t i = 1; i < strings.size();)
    {
        if (strings[i] == strings[i - 1])
        {
            strings.RemoveAt(i);
            removed = true;
        }
        else
        {
            ++i;
        }
    }
    return removed;
}

// Opens an existing file by a path that must stay inside the folder and pass through no link,
// either in one kernel call or component by component. Neither way passes a creation mode, so
// O_CREAT does not belong in flags. The caller owns the returned descriptor and keeps its own
// folder descriptor; on failure the result is -1 and errno tells why.
int OpenFileBeneath(int folder, const wxString& relative, int flags, bool byComponents)
{
    const wxCharBuffer name = relative.fn_str();
    if (!name.data() || !name.data()[0])
    {
        errno = ENOENT;
        return -1;
    }
    if (name.data()[0] == '/')
    {
        // The same error that the kernel gives for a path leading out of the folder under
        // RESOLVE_BENEATH.
        errno = EXDEV;
        return -1;
    }
    // O_NOFOLLOW covers only the last component; links further up are refused by the resolve flags
    // or by the walk below.
    flags |= O_CLOEXEC | O_NOFOLLOW;
#ifdef SYS_openat2
    if (!byComponents)
    {
        // Must start zeroed, since the kernel refuses a call with unexpected values in the other
        // fields.
        struct open_how how = {};
        how.flags = static_cast<unsigned long long>(flags);
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        // The kernel asks again when a folder on the way was renamed while
        // it resolved the path.
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            const long fd = syscall(SYS_openat2, folder, name.data(), &how, sizeof how);
            if (fd >= 0)
                return int(fd);
            if (errno != EAGAIN && errno != EINTR)
                break;
        }
        // Where the kernel, or a sandbox in front of it, does not know the
        // call, the components are opened one by one.
        if (errno != ENOSYS && errno != EPERM)
            return -1;
    }
#endif
    std::vector<std::string> parts;
    for (const char* at = name.data(); *at;)
    {
        const char* end = std::strchr(at, '/');
        const std::string part(at, end ? size_t(end - at) : std::strlen(at));
        // Refused even where it would stay inside: the parent of an open folder can change when
        // that folder is moved, so a step upwards could lead out.
        if (part == "..")
        {
            errno = EXDEV;
            return -1;
        }
        // Empty and "." components lead nowhere: "a/./b//c" leaves "a", "b" and "c".
        if (!part.empty() && part != ".")
            parts.push_back(part);
        at = end ? end + 1 : at + part.size();
    }
    if (parts.empty())
    {
        errno = ENOENT;
        return -1;
    }
    // For "a/b/c.txt" this opens "a" in the folder, "b" in "a", and then "c.txt" in "b" with the
    // caller's flags. Each step starts from an open descriptor, so renaming a folder already
    // passed does not divert the walk.
    int at = folder;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const bool last = i + 1 == parts.size();
        const int next =
            openat(at, parts[i].c_str(), last ? flags : O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Saved before fstatat and close, which may both change errno.
        int error = errno;
        // A folder on the way that is a link fails as a link does at the end.
        struct stat info;
        if (next < 0 && error == ENOTDIR && fstatat(at, parts[i].c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(info.st_mode))
            error = ELOOP;
        // Folders opened on the way are closed once the next step is done, whether it succeeded or
        // not; the caller's folder is left open.
        if (at != folder)
            close(at);
        if (next < 0)
        {
            errno = error;
            return -1;
        }
        at = next;
    }
    return at;
}

bool WriteAllBytes(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        // write may take fewer bytes than offered, so the rest is offered again from done onwards.
        // An interrupted call is repeated, and a result of 0 counts as failure, since it would
        // otherwise loop for ever. Empty bytes succeed without a write.
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += (size_t)n;
    }
    return true;
}

bool CheckFileSizeForReading(const wxString& path, wxFileOffset limit, wxFileOffset size)
{
    // A negative size asks for the file's own size. A file that cannot be looked at passes, which
    // leaves the failure to the opening that follows.
    if (size < 0)
    {
        struct stat info;
        if (stat(path.fn_str(), &info) != 0)
            return true;
        size = wxFileOffset(info.st_size);
    }
    // The limit itself is allowed: with a limit of 100, 100 bytes pass and 101 are refused with a
    // message.
    if (size <= limit)
        return true;
    wxLogError(_("%s takes %s, more than the %s a file opened here may take; it was not opened."), path,
               wxFileName::GetHumanReadableSize(wxULongLong(size), wxEmptyString, 1),
               wxFileName::GetHumanReadableSize(wxULongLong(limit), wxEmptyString, 0));
    return false;
}

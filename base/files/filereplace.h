// Replacing a file by a newly written one without ever losing the old one:
// the new contents go to a temporary file beside it, which one rename then
// puts in its place.
#pragma once

#include <wx/ffile.h>
#include <wx/string.h>

// Temporary files beside a target carry its name, this mark, the number of
// the process that made them, the mark of the machine's run and process
// space that process lived in, and six random characters
// ("a.xml.fwtmp-4711-3fa29c01-Q2xv9a"), so that one a crash left behind is
// known for what it is, and whose it was. Where the system tells neither
// the machine's run nor the process space, the mark is "00000000" and
// such files are never taken for leftovers.
#define wbTEMPORARY_MARK ".fwtmp-"

// The name a temporary file beside path made by the process pid (in this
// machine's run and process space) with the random part given has:
// "<path>.fwtmp-<pid>-<space>-<random>".
wxString TemporaryNameBeside(const wxString& path, long pid, const wxString& random);

// A temporary file beside a target, made new and exclusively under a fresh,
// unpredictable name (never through a link left in its place), private to
// its owner while it is written. Everything goes through its handle, so no
// other name can be slipped under the writer; its destructor removes the
// file unless it was put in place.
class wbTemporaryBeside
{
public:
    explicit wbTemporaryBeside(const wxString& target);
    ~wbTemporaryBeside();
    wbTemporaryBeside(const wbTemporaryBeside&) = delete;
    wbTemporaryBeside& operator=(const wbTemporaryBeside&) = delete;

    // False when the file could not be made (errno tells why).
    bool IsOk() const { return m_fd >= 0 || m_finished; }
    const wxString& GetName() const { return m_name; }
    const wxString& GetTarget() const { return m_target; }
    // The open descriptor, for writers that write bytes themselves.
    int GetDescriptor() const { return m_fd; }
    // The open file, for writers that write through the toolkit's streams.
    wxFFile& GetFile();

    // The finished file is to have the permissions of that file rather
    // than the target's.
    void TakePermissionsOf(const wxString& path) { m_permissionsOf = path; }
    // Flushes what was written, gives the file the permissions of the target
    // (or of any new file) through its handle, puts it on disk when sync
    // asks, and closes it. False with errno on failure.
    bool Finish(bool sync = true);
    // Whether the name still leads to this file: in a folder others may
    // write in, it could have been swapped for something else.
    bool HoldsItsName() const;
    // Finish, then one rename over the target. False with errno on failure,
    // when the old target is unchanged and the temporary file is removed;
    // nothing is logged.
    bool PutInPlace(bool sync = true);

private:
    wxString m_target;
    wxString m_name;
    wxString m_permissionsOf;
    int m_fd = -1;
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
    wxFFile m_file;
    bool m_finished = false;
    bool m_placed = false;
};

// A fresh name of that shape for a file this process is about to make
// itself (exclusively, with CreateFileExclusively).
wxString NewTemporaryNameBeside(const wxString& path);

// Creates the file new, never through a link left at its name, private to
// its owner (0600) and open for writing; the descriptor, or -1 with errno
// set (EEXIST when anything has the name already).
int CreateFileExclusively(const wxString& path);

// Gives the open file the permission bits of the file at from (or, when
// there is none, those a new file gets under the file-creation mask),
// whatever names it has by now.
bool CopyFilePermissionsToHandle(const wxString& from, int fd);

// Whether the name leads to the very file open at the descriptor (a plain
// file, not a link to it).
bool NameLeadsToFile(const wxString& name, int fd);

// Creates a new, empty file beside path under a fresh name (see
// TemporaryNameBeside) exclusively, never through a link, with the
// permissions 0600; the open descriptor, or -1 with errno set.
int CreateTemporaryBeside(const wxString& path, wxString& name);

// Whether the file name (without folder) is that of a temporary file
// beside the target's name (without folder), by the pattern above or the
// older one without the marks ("<pid>-XXXXXX").
bool IsTemporaryOf(const wxString& name, const wxString& targetName);

// Removes the temporary files beside the target that this program left in
// a run that was cut short: only what it can prove its own: a plain file
// (no link) of the user's with one name, of the pattern above with this
// machine's run and process space, whose process is no longer running. A
// folder is looked through once per process (a generation writes many
// files into one), unless lookAgain asks for a fresh look (a project's
// save). The number of files removed.
int RemoveStaleTemporaries(const wxString& target, bool lookAgain = false);

// The same for every file in the folder (not below it), whatever its
// target: what a killed run left there, removed when a project that keeps
// files in the folder is opened. The number of files removed.
int RemoveStaleTemporariesIn(const wxString& folder);

// Copies the source over the target without the target's name ever holding
// half a file: the copy is made beside the target under a temporary name,
// which one rename then puts in place. The copy has the source's
// permissions. False, with errno telling why and no temporary file left,
// on failure; nothing is logged.
bool CopyFileByRename(const wxString& source, const wxString& target);

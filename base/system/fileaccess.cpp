// The calls below are caught under their own names (open and open64 apart),
// so the headers must not rename one to the other.
#undef _FILE_OFFSET_BITS
#include "base/system/fileaccess.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>
#include <utime.h>

namespace
{
// What the process did with a file.
enum : unsigned
{
    // The bits are combined per path and travel as a decimal number in the encoded record, so both
    // processes must agree on them: 33 is a file that was read and whose first state is known.
    kRead = 1,       // opened to read, or looked at
    kList = 2,       // its entries were listed
    kWrite = 4,      // written, made, renamed or removed
    kEntries = 8,    // an entry of this directory was made, renamed or removed
    kChanged = 16,   // two processes met it in different states
    kHasBefore = 32  // its state when first met is known
};

// A file's state: enough to tell any change to it (a change of its bytes
// or its attributes moves its change time).
struct FileState
{
    // The errno of the failed look, or 0. With an error the fields from mode on stay zero, but the
    // link fields may be filled: a link whose target is missing has both.
    int error = 0;
    bool link = false;
    unsigned long long linkInode = 0;
    long long linkModified = 0, linkChanged = 0;
    unsigned mode = 0;
    unsigned long long device = 0, inode = 0;
    long long size = 0, modified = 0, changed = 0;

    bool operator==(const FileState& other) const
    {
        return error == other.error && link == other.link && linkInode == other.linkInode &&
               linkModified == other.linkModified && linkChanged == other.linkChanged &&
               mode == other.mode && device == other.device && inode == other.inode &&
               size == other.size && modified == other.modified && changed == other.changed;
    }
};

// What is known of one path. The state and its time mean something only while kHasBefore is set in
// the flags.
struct Access
{
    unsigned flags = 0;
    FileState before;
    long long at = 0;  // when the state before was taken
};

// The lock guards both the map and the mark. Once set, the mark stays until the record is cleared,
// and it makes finishing fail.
struct Record
{
    std::mutex lock;
    std::unordered_map<std::string, Access> files;
    bool incomplete = false;
};

// Never freed: a library may still open a file while the process ends.
Record& TheRecord()
{
    // Made on first use, so a call caught before this file's globals are set up still finds a
    // usable record.
    static Record* record = new Record;
    return *record;
}

// Checked on each caught call, hence an atomic rather than the record's lock. It is set at compile
// time, so calls made during start-up see false.
std::atomic<bool> g_recording{false};
// The record's own work (taking states) must not be recorded.
thread_local bool t_noting = false;

// A path the C library's headers say is never null, which some calls
// allow all the same: the compiler must not take the headers' word for it.
const char* MaybeNull(const char* path)
{
    // The empty instruction claims to alter the pointer, so the compiler forgets that it was
    // declared non-null and keeps the null tests that follow.
    asm("" : "+r"(path));
    return path;
}

template <typename Function>
Function Real(const char* name)
{
    // RTLD_NEXT searches the objects after this one, which finds the C library's function. An
    // ordinary lookup by name could find the wrapper below and call it again without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

long long Nanoseconds(const timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

long long Now()
{
    // The wall clock, because the result is compared with file times.
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

// Whether a file changed so shortly before it was first met that another
// change could follow with the same times: file systems keep times in
// steps of their clock (whole seconds, where no finer part is kept). Only
// the times its state holds count: a folder that was not listed counts by
// its kind.
bool ChangedJustBefore(const FileState& state, bool listed, long long at)
{
    // The newest of the times that count stays 0 when there are none, as for a missing file or an
    // unlisted folder that is no link.
    long long latest = 0;
    if (state.link)
        latest = std::max(state.linkModified, state.linkChanged);
    if (!state.error && !(S_ISDIR(state.mode) && !listed))
        latest = std::max({latest, state.modified, state.changed});
    if (!latest)
        return false;
    // A time on a whole second may come from a file system that keeps only seconds, so it gets a
    // margin of two seconds; others get 20 ms. Changed at 10.0 s and met at 11.5 s counts as just
    // before (12.0 > 11.5); changed at 10.5 s and met at 10.53 s does not (10.52 < 10.53).
    const long long step = latest % 1000000000LL == 0 ? 2000000000LL : 20000000LL;
    return latest + step > at;
}

// Looks at the path itself first and, when that is a link, at its target too, so that both a
// redirected link and a changed target show. The library's functions are called directly, which
// keeps these looks out of the record and lets callers hold its lock.
FileState TakeState(const std::string& path)
{
    static auto realLstat = Real<int (*)(const char*, struct stat*)>("lstat");
    static auto realStat = Real<int (*)(const char*, struct stat*)>("stat");
    FileState state;
    struct stat info;
    if (realLstat(path.c_str(), &info) != 0)
    {
        state.error = errno;
        return state;
    }
    if (S_ISLNK(info.st_mode))
    {
        state.link = true;
        state.linkInode = info.st_ino;
        state.linkModified = Nanoseconds(info.st_mtim);
        state.linkChanged = Nanoseconds(info.st_ctim);
        // The same buffer is filled again, now with the target, so the link's own values must be
        // saved before this. For a dangling link they are kept beside the error.
        if (realStat(path.c_str(), &info) != 0)
        {
            state.error = errno;
            return state;
        }
    }
    // For a link these values describe the target, otherwise the path itself.
    state.mode = info.st_mode;
    state.device = info.st_dev;
    state.inode = info.st_ino;
    state.size = info.st_size;
    state.modified = Nanoseconds(info.st_mtim);
    state.changed = Nanoseconds(info.st_ctim);
    return state;
}

// The state as a later run compares it. A directory that was not listed
// counts by its kind only: its times move whenever anything in it does.
std::string Describe(const FileState& state, bool listed)
{
    // A link's part comes first and the target's part follows it, so a dangling link may read "l
    // 12 5 6 -".
    std::string out;
    if (state.link)
        out = "l " + std::to_string(state.linkInode) + " " + std::to_string(state.linkModified) + " " +
              std::to_string(state.linkChanged) + " ";
    // Both errors mean that nothing is there, so they share one sign and a change from one to the
    // other is no difference. Other errors keep their number.
    if (state.error)
        return out + (state.error == ENOENT || state.error == ENOTDIR ? std::string("-")
                                                                      : "e" + std::to_string(state.error));
    if (S_ISDIR(state.mode) && !listed)
        return out + "d";
    return out + "f " + std::to_string(state.mode) + " " + std::to_string(state.device) + " " +
           std::to_string(state.inode) + " " + std::to_string(state.size) + " " +
           std::to_string(state.modified) + " " + std::to_string(state.changed);
}

// Compares the text only. The prefix must end at a slash or at the end of the path, so "/dev/null"
// matches and "/developer" does not.
bool IsSystemPath(const std::string& path)
{
    for (const char* prefix : {"/proc", "/sys", "/dev"})
    {
        const size_t length = std::strlen(prefix);
        if (path.compare(0, length, prefix) == 0 && (path.size() == length || path[length] == '/'))
            return true;
    }
    return false;
}

// Works on the text alone: "/a/b/" gives "/a", "/a" gives "/", and a name without a slash gives an
// empty string.
std::string ParentOf(const std::string& path)
{
    size_t end = path.size();
    while (end > 1 && path[end - 1] == '/')
        --end;
    const size_t slash = path.rfind('/', end - 1);
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The path a call names, made absolute; empty when it names no file the
// record can keep (and then the record is marked when it should have).
std::string AbsolutePath(int directory, const char* path, Record& record)
{
    // Absolute paths are kept as written and relative ones are only joined to their folder. Dots
    // and links are not resolved, so two spellings of one file make two entries.
    path = MaybeNull(path);
    if (!path || !*path)
        return std::string();
    if (path[0] == '/')
        return path;
    std::string base;
    if (directory == AT_FDCWD)
    {
        char buffer[4096];
        // Without the current folder a relative path cannot be placed, so the record can no longer
        // claim to hold everything.
        if (!getcwd(buffer, sizeof(buffer)))
        {
            record.incomplete = true;
            return std::string();
        }
        base = buffer;
    }
    else
    {
        // The kernel shows an open descriptor as a link to its path, which turns a folder
        // descriptor back into a name.
        static auto realReadlink = Real<ssize_t (*)(const char*, char*, size_t)>("readlink");
        char link[64], buffer[4096];
        std::snprintf(link, sizeof(link), "/proc/self/fd/%d", directory);
        const ssize_t length = realReadlink(link, buffer, sizeof(buffer));
        // A result that fills the buffer may have been cut short, and one without a leading slash
        // is no path, as with a pipe. Neither can be used as a base.
        if (length <= 0 || size_t(length) >= sizeof(buffer) || buffer[0] != '/')
        {
            record.incomplete = true;
            return std::string();
        }
        // readlink writes no closing zero, so the length has to be given.
        base.assign(buffer, size_t(length));
    }
    // The root already ends in a slash: "/" and "x" must give "/x", not "//x".
    if (base.size() > 1)
        base += '/';
    return base + path;
}

// The caller must hold the record's lock. An empty path is what AbsolutePath returns for a call
// with nothing to keep, and it is dropped here.
void NoteLocked(Record& record, const std::string& path, unsigned flags)
{
    if (path.empty() || IsSystemPath(path))
        return;
    // The encoded record has one line per file, so a path with a line break could not be read
    // back.
    if (path.find('\n') != std::string::npos)
    {
        record.incomplete = true;
        return;
    }
    Access& access = record.files[path];
    // The first use that is not a write takes the state, and later uses leave it alone, so it
    // stays what the process first found. A write needs no earlier state, because written files
    // are taken as they are at the end.
    if (!(access.flags & kHasBefore) && !(flags & kWrite))
    {
        access.before = TakeState(path);
        access.at = Now();
        access.flags |= kHasBefore;
    }
    access.flags |= flags;
    // Making, renaming or removing a file moves the times of its folder. The mark lets a folder
    // that was also listed pass as the process's own change when the record is finished.
    if (flags & kWrite)
    {
        const std::string parent = ParentOf(path);
        if (!parent.empty())
            record.files[parent].flags |= kEntries;
    }
}

// The way into the record for the caught calls. It runs before the real call, so the state taken
// is the one that call is about to meet; a write is therefore noted even if the call then fails.
void Note(int directory, const char* path, unsigned flags)
{
    // The thread's own flag matters as much as the global one: resolving a path or taking a state
    // may enter a caught call, and noting that would lock a mutex this thread already holds.
    if (!g_recording.load(std::memory_order_relaxed) || t_noting)
        return;
    // Looking at files can set errno, and the program must find it as it left it.
    const int saved = errno;
    t_noting = true;
    Record& record = TheRecord();
    {
        std::lock_guard<std::mutex> lock(record.lock);
        NoteLocked(record, AbsolutePath(directory, path, record), flags);
    }
    t_noting = false;
    errno = saved;
}

void Note(const char* path, unsigned flags)
{
    Note(AT_FDCWD, path, flags);
}

// Another program reads files this record never sees.
void NoteProgramStarted()
{
    // What the other program reads cannot be known, so starting one while recording spoils the
    // whole record rather than a single entry.
    if (!g_recording.load(std::memory_order_relaxed) || t_noting)
        return;
    const int saved = errno;
    wbMarkFileAccessRecordIncomplete();
    errno = saved;
}

// A read-only open still counts as a write when it may create or empty the file.
bool OpensToWrite(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC));
}

void NoteOpen(int directory, const char* path, int flags)
{
    // A file made without a name has none to record.
    if ((flags & O_TMPFILE) == O_TMPFILE)
        return;
    // Writing is tested before listing. A folder opened with O_DIRECTORY counts as listed, since
    // its entries can be read through the descriptor without a call to opendir.
    unsigned kind = kRead;
    if (OpensToWrite(flags))
        kind = kWrite;
    else if (flags & O_DIRECTORY)
        kind = kList;
    Note(directory, path, kind);
}

void NoteStream(const char* path, const char* mode)
{
    // "r" and "rb" read; "w", "a" and "r+" write. A null mode is taken as reading.
    const bool write = mode && (std::strchr(mode, 'w') || std::strchr(mode, 'a') || std::strchr(mode, '+'));
    Note(path, write ? kWrite : kRead);
}

bool NeedsMode(int flags)
{
    // O_TMPFILE includes the O_DIRECTORY bit, so the whole value must be compared; testing for any
    // common bit would also match a plain folder open.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

// Fetching an argument that was not passed is undefined, so the mode is read only when the flags
// require the caller to give one.
mode_t ModeArgument(int flags, va_list arguments)
{
    return NeedsMode(flags) ? va_arg(arguments, mode_t) : 0;
}

// When a file was first met and its state then, in the record's byte form.
std::string Serialise(long long at, const FileState& state)
{
    // Twelve numbers separated by blanks, in the order in which Deserialise reads them. They
    // contain no tab, which separates the fields around them.
    std::ostringstream out;
    out << at << ' ' << state.error << ' ' << state.link << ' ' << state.linkInode << ' ' << state.linkModified << ' '
        << state.linkChanged << ' ' << state.mode << ' ' << state.device << ' ' << state.inode << ' '
        << state.size << ' ' << state.modified << ' ' << state.changed;
    return out.str();
}

bool Deserialise(const std::string& text, long long& at, FileState& state)
{
    // Too few numbers, or anything that is not one, makes the stream fail and so the result false;
    // the outputs may then be partly filled.
    std::istringstream in(text);
    in >> at >> state.error >> state.link >> state.linkInode >> state.linkModified >> state.linkChanged >>
        state.mode >> state.device >> state.inode >> state.size >> state.modified >> state.changed;
    return bool(in);
}
}  // namespace

// Entries gathered earlier are kept; starting does not clear the record.
void wbStartFileAccessRecording()
{
    g_recording.store(true);
}

void wbStopFileAccessRecording()
{
    // The record stays and can still be encoded, merged or finished.
    g_recording.store(false);
}

bool wbIsRecordingFileAccess()
{
    return g_recording.load();
}

// Also lifts the incomplete mark, but does not change whether recording is on.
void wbClearFileAccessRecord()
{
    Record& record = TheRecord();
    std::lock_guard<std::mutex> lock(record.lock);
    record.files.clear();
    record.incomplete = false;
}

void wbMarkFileAccessRecordIncomplete()
{
    Record& record = TheRecord();
    std::lock_guard<std::mutex> lock(record.lock);
    record.incomplete = true;
}

// Catches files that came into the process without a caught call, such as shared libraries mapped
// by the loader. Their state is taken now, not when they were mapped.
void wbRecordMappedFiles()
{
    if (!wbIsRecordingFileAccess())
        return;
    // Opening this file may itself be caught, but paths under /proc are not kept.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    std::vector<std::string> paths;
    while (std::getline(maps, line))
    {
        // The path starts at the first slash of a line. Anonymous memory has none, and a deleted
        // file can no longer be looked at under its name.
        const size_t slash = line.find('/');
        if (slash == std::string::npos || line.find(" (deleted)") != std::string::npos)
            continue;
        paths.push_back(line.substr(slash));
    }
    // One library is usually mapped in several pieces, each with its own line, so repeats are
    // removed.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    for (const std::string& path : paths)
        Note(path.c_str(), kRead);
}

// A line with the completeness comes first, then one line per file: flags, tab, state, tab, path.
// A file that was only written has an empty state, as in "4", two tabs and "/a/b".
std::string wbEncodeFileAccessRecord()
{
    Record& record = TheRecord();
    std::lock_guard<std::mutex> lock(record.lock);
    std::string out = record.incomplete ? "incomplete\n" : "complete\n";
    for (const auto& file : record.files)
    {
        out += std::to_string(file.second.flags) + "\t";
        if (file.second.flags & kHasBefore)
            out += Serialise(file.second.at, file.second.before);
        // The path comes last because it may contain tabs itself; the reader takes all that
        // follows the second one.
        out += "\t" + file.first + "\n";
    }
    return out;
}

// Adds the record of another process, as encoded above, to this one. Lines merged before a bad one
// stay, but the record is then marked incomplete, so it cannot be finished as if it were whole.
bool wbMergeFileAccessRecord(const std::string& bytes)
{
    Record& record = TheRecord();
    std::lock_guard<std::mutex> lock(record.lock);
    std::istringstream in(bytes);
    std::string line;
    if (!std::getline(in, line) || (line != "complete" && line != "incomplete"))
    {
        record.incomplete = true;
        return false;
    }
    if (line == "incomplete")
        record.incomplete = true;
    while (std::getline(in, line))
    {
        const size_t first = line.find('\t');
        const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos)
        {
            record.incomplete = true;
            return false;
        }
        // The conversion stops at the tab, so the line need not be cut first.
        const unsigned flags = unsigned(std::strtoul(line.c_str(), nullptr, 10));
        FileState before;
        long long at = 0;
        if ((flags & kHasBefore) && !Deserialise(line.substr(first + 1, second - first - 1), at, before))
        {
            record.incomplete = true;
            return false;
        }
        const std::string path = line.substr(second + 1);
        auto found = record.files.find(path);
        if (found == record.files.end())
        {
            record.files[path] = Access{flags, before, at};
            continue;
        }
        Access& access = found->second;
        // Both processes knew the file but found it different, so something changed it in between.
        // This matters at the end only if none of them wrote it, so it is marked here and judged
        // there.
        if ((flags & kHasBefore) && (access.flags & kHasBefore) && !(access.before == before))
            access.flags |= kChanged;
        // This process had only written the file or changed its entries, so the other's first
        // state is taken over.
        if (!(access.flags & kHasBefore) && (flags & kHasBefore))
        {
            access.before = before;
            access.at = at;
        }
        // Must come after the two tests above: they need to know whether this side had a state of
        // its own before the flags are joined.
        access.flags |= flags;
    }
    return true;
}

// Turns the record into a sorted list of paths with their present states, or returns false when
// those states cannot stand for what the process saw. Entries may be partly filled after a false
// result, so they count only when it is true.
bool wbFinishFileAccessRecord(std::vector<wbFileAccessEntry>& entries)
{
    entries.clear();
    Record& record = TheRecord();
    std::lock_guard<std::mutex> lock(record.lock);
    if (record.incomplete)
        return false;
    for (const auto& file : record.files)
    {
        const Access& access = file.second;
        const bool listed = (access.flags & kList) != 0;
        // Taken under the record's lock, which is possible because TakeState does not go through
        // the caught calls.
        const std::string now = Describe(TakeState(file.first), listed);
        // What the process changed itself is taken as it is now; anything
        // else must be as the process first found it.
        const bool ownChange = (access.flags & kWrite) || (listed && (access.flags & kEntries));
        if (!ownChange)
        {
            // Two processes saw different contents, so no single state describes what was read.
            if (access.flags & kChanged)
                return false;
            // The described forms are compared, not the raw states, so an unlisted folder whose
            // times moved still matches. Equal states are not enough when the file was changed
            // just before it was met, since a second change could carry the same times.
            if ((access.flags & kHasBefore) &&
                (Describe(access.before, listed) != now || ChangedJustBefore(access.before, listed, access.at)))
                return false;
        }
        entries.push_back({file.first, listed, now});
    }
    // The map has no fixed order; sorting makes equal records give equal lists.
    std::sort(entries.begin(), entries.end(),
              [](const wbFileAccessEntry& a, const wbFileAccessEntry& b) { return a.path < b.path; });
    return true;
}

// Gives the same form as the finished entries, so the two can be compared as text. The listed
// value must be the one stored with the entry, or a folder's forms will differ.
std::string wbFileStateNow(const std::string& path, bool listed)
{
    return Describe(TakeState(path), listed);
}

// Goes straight to the library's fork, so the record is not marked incomplete. The child has its
// own copy of the record from then on, and what it notes reaches the parent only by being encoded
// and merged.
pid_t wbForkRecordingWorker()
{
    static auto real = Real<pid_t (*)()>("fork");
    return real();
}

// --- where the program's calls enter the C library ---------------------------
//
// Each call is noted, then passed on unchanged to the C library's own
// function; the noting keeps errno as it was.

extern "C" {

// The optional mode is fetched first, then the call is noted, then passed on. The library's
// function is looked up once and kept.
int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    NoteOpen(AT_FDCWD, path, flags);
    static auto real = Real<int (*)(const char*, int, ...)>("open");
    // The mode is passed even when the caller gave none; it is then 0, and open ignores it unless
    // the flags ask for it.
    return real(path, flags, mode);
}

// A relative path belongs to the given folder, so the descriptor goes along to the note.
int openat(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    NoteOpen(directory, path, flags);
    static auto real = Real<int (*)(int, const char*, int, ...)>("openat");
    return real(directory, path, flags, mode);
}

// The checked forms that fortified callers use.
int __open_2(const char* path, int flags)
{
    // This form has no mode argument, as it serves calls whose flags need none.
    NoteOpen(AT_FDCWD, path, flags);
    static auto real = Real<int (*)(const char*, int)>("__open_2");
    return real(path, flags);
}

int __openat_2(int directory, const char* path, int flags)
{
    NoteOpen(directory, path, flags);
    static auto real = Real<int (*)(int, const char*, int)>("__openat_2");
    return real(directory, path, flags);
}

// Only the path as given is noted, not the links that are followed on the way.
char* __realpath_chk(const char* path, char* resolved, size_t size) noexcept
{
    Note(path, kRead);
    static auto real = Real<char* (*)(const char*, char*, size_t)>("__realpath_chk");
    return real(path, resolved, size);
}

ssize_t __readlink_chk(const char* path, char* buffer, size_t size, size_t capacity) noexcept
{
    Note(path, kRead);
    static auto real = Real<ssize_t (*)(const char*, char*, size_t, size_t)>("__readlink_chk");
    return real(path, buffer, size, capacity);
}

// Creates the file or empties it, so it counts as a write whatever the mode.
int creat(const char* path, mode_t mode)
{
    Note(path, kWrite);
    static auto real = Real<int (*)(const char*, mode_t)>("creat");
    return real(path, mode);
}

// The library opens the file by an internal call that does not pass through open above, so streams
// have to be caught here.
FILE* fopen(const char* path, const char* mode)
{
    NoteStream(path, mode);
    static auto real = Real<FILE* (*)(const char*, const char*)>("fopen");
    return real(path, mode);
}

// A null path, which reopens the same file in another mode, leaves no entry.
FILE* freopen(const char* path, const char* mode, FILE* stream)
{
    NoteStream(path, mode);
    static auto real = Real<FILE* (*)(const char*, const char*, FILE*)>("freopen");
    return real(path, mode, stream);
}

// Looking counts as reading even when the file is missing: its absence is recorded, and a file
// that appears later is then noticed.
int stat(const char* path, struct stat* info) noexcept
{
    Note(path, kRead);
    static auto real = Real<int (*)(const char*, struct stat*)>("stat");
    return real(path, info);
}

int lstat(const char* path, struct stat* info) noexcept
{
    Note(path, kRead);
    static auto real = Real<int (*)(const char*, struct stat*)>("lstat");
    return real(path, info);
}

int fstatat(int directory, const char* path, struct stat* info, int flags) noexcept
{
    // With AT_EMPTY_PATH and no path the call asks about the descriptor itself, so there is no
    // name to note.
    if (!(flags & AT_EMPTY_PATH) || (MaybeNull(path) && *path))
        Note(directory, path, kRead);
    static auto real = Real<int (*)(int, const char*, struct stat*, int)>("fstatat");
    return real(directory, path, info, flags);
}

int statx(int directory, const char* path, int flags, unsigned int mask, struct statx* info) noexcept
{
    if (!(flags & AT_EMPTY_PATH) || (MaybeNull(path) && *path))
        Note(directory, path, kRead);
    static auto real = Real<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    return real(directory, path, flags, mask, info);
}

int access(const char* path, int mode) noexcept
{
    // A test for existence or rights can steer the program as much as the contents do, so it is
    // noted like a read.
    Note(path, kRead);
    static auto real = Real<int (*)(const char*, int)>("access");
    return real(path, mode);
}

int faccessat(int directory, const char* path, int mode, int flags) noexcept
{
    Note(directory, path, kRead);
    static auto real = Real<int (*)(int, const char*, int, int)>("faccessat");
    return real(directory, path, mode, flags);
}

// Marks the folder as listed, which makes its times part of its state; entries added or removed by
// others then show.
DIR* opendir(const char* path)
{
    Note(path, kList);
    static auto real = Real<DIR* (*)(const char*)>("opendir");
    return real(path);
}

ssize_t readlink(const char* path, char* buffer, size_t size) noexcept
{
    Note(path, kRead);
    static auto real = Real<ssize_t (*)(const char*, char*, size_t)>("readlink");
    return real(path, buffer, size);
}

char* realpath(const char* path, char* resolved) noexcept
{
    Note(path, kRead);
    static auto real = Real<char* (*)(const char*, char*)>("realpath");
    return real(path, resolved);
}

int rename(const char* from, const char* to) noexcept
{
    // Both names change: one disappears, the other appears or is replaced. Each also marks its own
    // parent folder.
    Note(from, kWrite);
    Note(to, kWrite);
    static auto real = Real<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) noexcept
{
    // Each path is resolved against its own descriptor, which may be different folders.
    Note(fromDirectory, from, kWrite);
    Note(toDirectory, to, kWrite);
    static auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromDirectory, from, toDirectory, to);
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned int flags) noexcept
{
    Note(fromDirectory, from, kWrite);
    Note(toDirectory, to, kWrite);
    static auto real = Real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromDirectory, from, toDirectory, to, flags);
}

int unlink(const char* path) noexcept
{
    Note(path, kWrite);
    static auto real = Real<int (*)(const char*)>("unlink");
    return real(path);
}

int unlinkat(int directory, const char* path, int flags) noexcept
{
    // Removes files or, depending on the flags, folders; both are recorded alike.
    Note(directory, path, kWrite);
    static auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    return real(directory, path, flags);
}

int rmdir(const char* path) noexcept
{
    Note(path, kWrite);
    static auto real = Real<int (*)(const char*)>("rmdir");
    return real(path);
}

int mkdir(const char* path, mode_t mode) noexcept
{
    Note(path, kWrite);
    static auto real = Real<int (*)(const char*, mode_t)>("mkdir");
    return real(path, mode);
}

int mkdirat(int directory, const char* path, mode_t mode) noexcept
{
    Note(directory, path, kWrite);
    static auto real = Real<int (*)(int, const char*, mode_t)>("mkdirat");
    return real(directory, path, mode);
}

int truncate(const char* path, off_t length) noexcept
{
    Note(path, kWrite);
    static auto real = Real<int (*)(const char*, off_t)>("truncate");
    return real(path, length);
}

int link(const char* from, const char* to) noexcept
{
    // The existing file counts as written too, because its new link count moves its change time.
    Note(from, kWrite);
    Note(to, kWrite);
    static auto real = Real<int (*)(const char*, const char*)>("link");
    return real(from, to);
}

int symlink(const char* target, const char* path) noexcept
{
    // The target is only text stored in the link and is not opened, so the new name alone is
    // noted.
    Note(path, kWrite);
    static auto real = Real<int (*)(const char*, const char*)>("symlink");
    return real(target, path);
}

int utime(const char* path, const struct utimbuf* times) noexcept
{
    // Setting times alters the recorded state, so it must count as the process's own change.
    Note(path, kWrite);
    static auto real = Real<int (*)(const char*, const struct utimbuf*)>("utime");
    return real(path, times);
}

int utimes(const char* path, const struct timeval times[2]) noexcept
{
    Note(path, kWrite);
    static auto real = Real<int (*)(const char*, const struct timeval*)>("utimes");
    return real(path, times);
}

int utimensat(int directory, const char* path, const struct timespec times[2], int flags) noexcept
{
    // With a null path the times are set on the descriptor itself, and there is no name to note.
    if (MaybeNull(path))
        Note(directory, path, kWrite);
    static auto real = Real<int (*)(int, const char*, const struct timespec*, int)>("utimensat");
    return real(directory, path, times, flags);
}

// Programs started from this one. A forked child that goes on as this
// program (a generation worker) starts through wbForkRecordingWorker.
pid_t fork() noexcept
{
    // The child may go on to run another program, so an ordinary fork is treated as starting one.
    NoteProgramStarted();
    static auto real = Real<pid_t (*)()>("fork");
    return real();
}

int posix_spawn(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions,
                const posix_spawnattr_t* attributes, char* const argv[], char* const environment[])
{
    NoteProgramStarted();
    static auto real = Real<int (*)(pid_t*, const char*, const posix_spawn_file_actions_t*,
                                    const posix_spawnattr_t*, char* const*, char* const*)>("posix_spawn");
    return real(pid, path, actions, attributes, argv, environment);
}

int posix_spawnp(pid_t* pid, const char* file, const posix_spawn_file_actions_t* actions,
                 const posix_spawnattr_t* attributes, char* const argv[], char* const environment[])
{
    NoteProgramStarted();
    static auto real = Real<int (*)(pid_t*, const char*, const posix_spawn_file_actions_t*,
                                    const posix_spawnattr_t*, char* const*, char* const*)>("posix_spawnp");
    return real(pid, file, actions, attributes, argv, environment);
}

FILE* popen(const char* command, const char* mode)
{
    // The command runs in a shell whose file use is not seen here.
    NoteProgramStarted();
    static auto real = Real<FILE* (*)(const char*, const char*)>("popen");
    return real(command, mode);
}

int system(const char* command)
{
    NoteProgramStarted();
    static auto real = Real<int (*)(const char*)>("system");
    return real(command);
}

// The large-file names are the same functions as the plain ones on a
// 64-bit system, and are caught as the same.
static_assert(sizeof(off_t) == sizeof(off64_t) && sizeof(struct stat) == sizeof(struct stat64),
              "the large-file calls differ from the plain ones");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattribute-alias"
// An alias is a second name for the same code, so a call to open64 runs the wrapper above and is
// noted once.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int directory, const char* path, int flags, ...) __attribute__((alias("openat")));
int __open64_2(const char* path, int flags) __attribute__((alias("__open_2")));
int __openat64_2(int directory, const char* path, int flags) __attribute__((alias("__openat_2")));
int creat64(const char* path, mode_t mode) __attribute__((alias("creat")));
FILE* fopen64(const char* path, const char* mode) __attribute__((alias("fopen")));
FILE* freopen64(const char* path, const char* mode, FILE* stream) __attribute__((alias("freopen")));
// The structure types differ in name only, which is why the warning about unlike alias types is
// switched off here.
int stat64(const char* path, struct stat64* info) noexcept __attribute__((alias("stat")));
int lstat64(const char* path, struct stat64* info) noexcept __attribute__((alias("lstat")));
int fstatat64(int directory, const char* path, struct stat64* info, int flags) noexcept
    __attribute__((alias("fstatat")));
int truncate64(const char* path, off64_t length) noexcept __attribute__((alias("truncate")));
#pragma GCC diagnostic pop

}  // extern "C"

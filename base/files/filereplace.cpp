#include "base/files/filereplace.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files/fileops.h"

namespace
{
// The mark of the machine's current run and of the process space this
// process lives in: a process number means the same process only under the
// same mark. Empty unless the system tells both: with either alone, two
// process spaces, or two runs, could share a mark.
const std::string& SpaceMark()
{
    static const std::string mark = [] {
        std::string seed;
        std::ifstream boot("/proc/sys/kernel/random/boot_id");
        std::getline(boot, seed);
        char space[256];
        const ssize_t length = readlink("/proc/self/ns/pid", space, sizeof(space));
        if (seed.empty() || length <= 0)
            return std::string();
        seed += std::string(space, size_t(length));
        uint32_t hash = 2166136261u;
        for (unsigned char c : seed)
            hash = (hash ^ c) * 16777619u;
        char text[9];
        snprintf(text, sizeof(text), "%08x", unsigned(hash));
        return std::string(text);
    }();
    return mark;
}

// What the name of a temporary file says after the target's name and the
// mark.
struct TemporaryParts
{
    long pid = 0;        // 0: the name is not of the pattern
    std::string space;
};

TemporaryParts SplitTemporary(const std::string& rest)
{
    // rest: "<pid>-<space>-XXXXXX"
    TemporaryParts parts;
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash > 10 || rest.size() != dash + 1 + 8 + 1 + 6 ||
        rest[dash + 9] != '-')
        return parts;
    for (size_t i = 0; i < dash; ++i)
        if (rest[i] < '0' || rest[i] > '9')
            return parts;
    for (size_t i = dash + 1; i < dash + 9; ++i)
        if (!isxdigit((unsigned char)rest[i]))
            return parts;
    for (size_t i = dash + 10; i < rest.size(); ++i)
        if (!isalnum((unsigned char)rest[i]))
            return parts;
    parts.pid = strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    parts.space = rest.substr(dash + 1, 8);
    return parts;
}

// Whether the name after the target's is that of a temporary file that a
// process of this machine's run and process space made and that process
// is gone.
bool OfADeadProcessHere(const std::string& rest)
{
    const TemporaryParts parts = SplitTemporary(rest);
    return parts.pid > 0 && !SpaceMark().empty() && parts.space == SpaceMark() && parts.pid != long(getpid()) &&
           kill(pid_t(parts.pid), 0) != 0 && errno == ESRCH;
}

// Whether the file is one this program could have left: the user's own
// plain file, with one name. (Its process is gone: nothing writes it any
// more, however recently it changed.)
bool LooksLeftBehind(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
           info.st_nlink == 1;
}

// The names in the folder of temporary files whose process is gone.
std::vector<std::string> DeadProcessesTemporaries(const std::string& folder)
{
    std::vector<std::string> stale;
    if (DIR* dir = opendir(folder.empty() ? "/" : folder.c_str()))
    {
        while (const dirent* entry = readdir(dir))
        {
            const std::string file = entry->d_name;
            const size_t mark = file.rfind(wbTEMPORARY_MARK);
            if (mark == std::string::npos || mark == 0)
                continue;
            if (OfADeadProcessHere(file.substr(mark + sizeof(wbTEMPORARY_MARK) - 1)))
                stale.push_back(file);
        }
        closedir(dir);
    }
    return stale;
}

std::string AbsoluteFolder(const wxString& folder)
{
    wxFileName name = wxFileName::DirName(folder);
    name.MakeAbsolute();
    return std::string(name.GetPath().fn_str());
}

// The temporary files of dead processes in each folder looked through.
std::map<std::string, std::vector<std::string>>& StaleByFolder()
{
    static std::map<std::string, std::vector<std::string>> folders;
    return folders;
}

std::mutex& StaleMutex()
{
    static std::mutex mutex;
    return mutex;
}

wxString RandomPart()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    std::lock_guard<std::mutex> lock(mutex);
    std::uniform_int_distribution<size_t> pick(0, sizeof(letters) - 2);
    wxString text;
    for (int i = 0; i < 6; ++i)
        text += wxUniChar(letters[pick(generator)]);
    return text;
}

}  // namespace

wxString TemporaryNameBeside(const wxString& path, long pid, const wxString& random)
{
    const std::string space = SpaceMark().empty() ? std::string("00000000") : SpaceMark();
    return path + wxString(wbTEMPORARY_MARK) + wxString::Format("%ld-%s-", pid, space) + random;
}

wxString NewTemporaryNameBeside(const wxString& path)
{
    return TemporaryNameBeside(path, long(getpid()), RandomPart());
}

int CreateFileExclusively(const wxString& path)
{
    return open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int CreateTemporaryBeside(const wxString& path, wxString& name)
{
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const wxString candidate = TemporaryNameBeside(path, long(getpid()), RandomPart());
        const int fd = CreateFileExclusively(candidate);
        if (fd >= 0)
        {
            name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

bool NameLeadsToFile(const wxString& name, int fd)
{
    struct stat named, opened;
    return fstat(fd, &opened) == 0 && lstat(name.fn_str(), &named) == 0 && S_ISREG(named.st_mode) &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

wbTemporaryBeside::wbTemporaryBeside(const wxString& target) : m_target(target)
{
    m_fd = CreateTemporaryBeside(target, m_name);
    struct stat info;
    if (m_fd >= 0 && fstat(m_fd, &info) == 0)
    {
        m_device = info.st_dev;
        m_inode = info.st_ino;
    }
}

bool wbTemporaryBeside::HoldsItsName() const
{
    struct stat info;
    return !m_name.empty() && lstat(m_name.fn_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_dev == m_device && info.st_ino == m_inode;
}

wbTemporaryBeside::~wbTemporaryBeside()
{
    const int error = errno;
    if (m_file.IsOpened())
        m_file.Close();
    else if (m_fd >= 0)
        close(m_fd);
    if (!m_placed && !m_name.empty())
        unlink(m_name.fn_str());
    errno = error;
}

wxFFile& wbTemporaryBeside::GetFile()
{
    if (!m_file.IsOpened() && m_fd >= 0)
        if (FILE* stream = fdopen(m_fd, "wb"))
            m_file.Attach(stream, m_name);
    return m_file;
}

bool wbTemporaryBeside::Finish(bool sync)
{
    if (m_finished)
        return true;
    if (m_fd < 0)
    {
        errno = EBADF;
        return false;
    }
    bool ok = true;
    int error = 0;
    auto fail = [&ok, &error]() {
        if (ok)
            error = errno ? errno : EIO;
        ok = false;
    };
    if (m_file.IsOpened() && (!m_file.Flush() || m_file.Error()))
        fail();
    // Written private; the finished file keeps the old one's permissions,
    // set on the handle so that no name can be swapped in for it.
    if (ok && !CopyFilePermissionsToHandle(m_permissionsOf.empty() ? m_target : m_permissionsOf, m_fd))
        fail();
    if (ok && sync && fsync(m_fd) != 0)
        fail();
    if (m_file.IsOpened())
    {
        wxLogNull quiet;
        if (!m_file.Close())
            fail();
    }
    else if (close(m_fd) != 0)
        fail();
    m_fd = -1;
    m_finished = ok;
    errno = error;
    return ok;
}

bool wbTemporaryBeside::PutInPlace(bool sync)
{
    if (!Finish(sync))
        return false;
    if (!HoldsItsName())
    {
        // What would take the target's place is not what was written.
        m_name.clear();
        errno = EEXIST;
        return false;
    }
    m_placed = rename(m_name.fn_str(), m_target.fn_str()) == 0;
    return m_placed;
}

bool IsTemporaryOf(const wxString& name, const wxString& targetName)
{
    const wxString prefix = targetName + wxString(wbTEMPORARY_MARK);
    if (!name.StartsWith(prefix))
        return false;
    const std::string rest = name.Mid(prefix.length()).ToStdString();
    // Earlier versions wrote "<pid>-XXXXXX", without the marks.
    const size_t dash = rest.find('-');
    const bool older = dash > 0 && dash != std::string::npos && rest.size() == dash + 7 &&
                       std::all_of(rest.begin(), rest.begin() + long(dash), [](char c) { return isdigit((unsigned char)c); }) &&
                       std::all_of(rest.begin() + long(dash) + 1, rest.end(), [](char c) { return isalnum((unsigned char)c); });
    return older || SplitTemporary(rest).pid > 0;
}

int RemoveStaleTemporaries(const wxString& target, bool lookAgain)
{
    wxFileName name(target);
    name.MakeAbsolute();
    const std::string folder = std::string(name.GetPath().fn_str());
    const std::string prefix = std::string(name.GetFullName().fn_str()) + wbTEMPORARY_MARK;
    std::lock_guard<std::mutex> lock(StaleMutex());
    auto found = StaleByFolder().find(folder);
    if (found != StaleByFolder().end() && lookAgain)
    {
        StaleByFolder().erase(found);
        found = StaleByFolder().end();
    }
    if (found == StaleByFolder().end())
        found = StaleByFolder().emplace(folder, DeadProcessesTemporaries(folder)).first;
    int removed = 0;
    std::vector<std::string>& stale = found->second;
    for (auto it = stale.begin(); it != stale.end();)
    {
        if (it->size() > prefix.size() && it->compare(0, prefix.size(), prefix) == 0 &&
            OfADeadProcessHere(it->substr(prefix.size())))
        {
            const std::string path = folder + "/" + *it;
            if (LooksLeftBehind(path) && unlink(path.c_str()) == 0)
                ++removed;
            it = stale.erase(it);
        }
        else
            ++it;
    }
    return removed;
}

int RemoveStaleTemporariesIn(const wxString& folderName)
{
    if (folderName.empty())
        return 0;
    const std::string folder = AbsoluteFolder(folderName);
    std::lock_guard<std::mutex> lock(StaleMutex());
    // What the saves of this run will look for there has been looked at.
    StaleByFolder()[folder].clear();
    int removed = 0;
    for (const std::string& file : DeadProcessesTemporaries(folder))
    {
        const std::string path = folder + "/" + file;
        if (LooksLeftBehind(path) && unlink(path.c_str()) == 0)
            ++removed;
    }
    return removed;
}

bool CopyFileByRename(const wxString& source, const wxString& target)
{
    const int input = open(source.fn_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0)
        return false;
    wbTemporaryBeside temporary(target);
    bool copied = temporary.IsOk();
    char buffer[65536];
    while (copied)
    {
        const ssize_t got = read(input, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
        {
            copied = got == 0;
            break;
        }
        copied = WriteAllBytes(temporary.GetDescriptor(), std::string(buffer, size_t(got)));
    }
    int error = errno;
    close(input);
    if (copied)
    {
        temporary.TakePermissionsOf(source);
        copied = temporary.PutInPlace(false);
        error = errno;
    }
    errno = error;
    return copied;
}

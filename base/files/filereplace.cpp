#include "base/files/filereplace.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include "base/files/fileops.h"

namespace
{
// The process number of a temporary file's name, or 0 when the name after
// the target's is not of the pattern.
long TemporaryOwner(const std::string& rest)
{
    // rest: "<pid>-XXXXXX"
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || rest.size() != dash + 7)
        return 0;
    for (size_t i = 0; i < dash; ++i)
        if (rest[i] < '0' || rest[i] > '9')
            return 0;
    for (size_t i = dash + 1; i < rest.size(); ++i)
        if (!isalnum((unsigned char)rest[i]))
            return 0;
    return strtol(rest.substr(0, dash).c_str(), nullptr, 10);
}

// Whether the process is gone (another user's process counts as
// running).
bool ProcessGone(long pid)
{
    return pid > 0 && pid != long(getpid()) && kill(pid_t(pid), 0) != 0 && errno == ESRCH;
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
}  // namespace

wxString TemporaryPatternBeside(const wxString& path)
{
    return path + wxString(wbTEMPORARY_MARK) + wxString::Format("%ld-XXXXXX", long(getpid()));
}

wxString CreateTemporaryBeside(const wxString& path)
{
    wxCharBuffer pattern = TemporaryPatternBeside(path).fn_str();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return wxString();
    close(fd);
    return wxString(pattern.data(), *wxConvFileName);
}

bool IsTemporaryOf(const wxString& name, const wxString& targetName)
{
    const wxString prefix = targetName + wxString(wbTEMPORARY_MARK);
    return name.StartsWith(prefix) && TemporaryOwner(name.Mid(prefix.length()).ToStdString()) > 0;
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
                if (ProcessGone(TemporaryOwner(file.substr(mark + sizeof(wbTEMPORARY_MARK) - 1))))
                    stale.push_back(file);
            }
            closedir(dir);
        }
        found = StaleByFolder().emplace(folder, std::move(stale)).first;
    }
    int removed = 0;
    std::vector<std::string>& stale = found->second;
    for (auto it = stale.begin(); it != stale.end();)
    {
        if (it->size() > prefix.size() && it->compare(0, prefix.size(), prefix) == 0 &&
            TemporaryOwner(it->substr(prefix.size())) > 0)
        {
            const std::string path = folder + "/" + *it;
            struct stat info;
            // Only plain files: a folder or a link of that name is no
            // temporary file of ours.
            if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && unlink(path.c_str()) == 0)
                ++removed;
            it = stale.erase(it);
        }
        else
            ++it;
    }
    return removed;
}

bool CopyFileByRename(const wxString& source, const wxString& target)
{
    const wxString temporary = CreateTemporaryBeside(target);
    if (temporary.empty())
        return false;
    bool copied;
    {
        wxLogNull quiet;   // the caller reports the failure, once
        copied = wxCopyFile(source, temporary, true);
    }
    int error = errno;
    if (copied && rename(temporary.fn_str(), target.fn_str()) == 0)
        return true;
    if (copied)
        error = errno;
    wxRemoveFile(temporary);
    errno = error;
    return false;
}

bool PutTemporaryInPlace(const wxString& temporary, const wxString& target)
{
    // Temporary files are made private; the finished file takes the
    // permissions that the old one had, or those of any new file.
    CopyFilePermissions(target, temporary);
    // A temporary file on another file system cannot be renamed over the
    // target; its copy beside the target can.
    if (rename(temporary.fn_str(), target.fn_str()) == 0)
        return true;
    if (CopyFileByRename(temporary, target))
    {
        wxRemoveFile(temporary);
        return true;
    }
    const wxString reason = wxSysErrorMsgStr(errno);
    wxRemoveFile(temporary);
    wxLogError(wxT("%s"), wxString::Format(wxT("Could not rename %s to %s.\n%s."), temporary, target, reason));
    return false;
}

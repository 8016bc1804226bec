/*
 * Steers the library's file work through two hooks, the read-only probe and the safe-save step
 * hook, and sets up odd files, old times and ended processes with POSIX calls. The hooks are plain
 * functions, so their data lies in file-level variables: two ReadOnlyFiles or two FailingSaveStep
 * objects alive at once would share and clear each other's state. RunStoppedAtSaveStep sets its
 * hook only in a forked child, whose step names and exit code tell the parent how the run ended.
 */
#include "support/filesupport.h"

#include <cstdio>
#include <ctime>
#include <set>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/utils.h>

#include "base/files/filereplace.h"
#include "base/files/textfile.h"
#include "support/testsupport.h"

namespace fwtest
{

namespace
{
std::set<wxString> g_readOnly;

bool InReadOnlySet(const wxString& path)
{
    return g_readOnly.count(path) != 0;
}

std::string g_failingStep;

bool FailNamedStep(const char* step)
{
    // False makes the step fail; steps of other names get true and go on.
    return g_failingStep != step;
}

// The child's state: where it stops, how many steps it has passed, and
// the pipe that tells the parent each step's name.
int g_stopAt = 0;
// Counted only in the child, so the parent's copy stays 0 and each run starts afresh.
int g_steps = 0;
int g_report = -1;
// Neither code is 0 or 1, so an ordinary exit inside the work, or the exit after a failed pipe
// write, is not taken for an outcome.
const int kStoppedCode = 41;
const int kFinishedCode = 42;

bool StopAtStep(const char* step)
{
    const std::string line = std::string(step) + "\n";
    if (write(g_report, line.data(), line.size()) != (ssize_t)line.size())
        _exit(1);
    // The name is already in the pipe, so the last line sent is the step not carried out. With
    // g_stopAt 2, the first call counts 1 and returns true, the second counts 2 and exits.
    if (++g_steps == g_stopAt)
        _exit(kStoppedCode);
    return true;
}
}  // namespace

ReadOnlyFiles::ReadOnlyFiles()
{
    g_readOnly.clear();
    m_previous = SetFileReadOnlyProbe(&InReadOnlySet);
}

ReadOnlyFiles::~ReadOnlyFiles()
{
    SetFileReadOnlyProbe(m_previous);
    g_readOnly.clear();
}

void ReadOnlyFiles::MarkReadOnly(const wxString& path)
{
    g_readOnly.insert(path);
}

void ReadOnlyFiles::MarkWritable(const wxString& path)
{
    g_readOnly.erase(path);
}

FailingSaveStep::FailingSaveStep(const std::string& step)
{
    g_failingStep = step;
    SetSafeSaveStepHook(&FailNamedStep);
}

FailingSaveStep::~FailingSaveStep()
{
    SetSafeSaveStepHook(nullptr);
    g_failingStep.clear();
}

StoppedRun RunStoppedAtSaveStep(int stopAt, const std::function<void()>& work)
{
    StoppedRun result;
    int fds[2];
    if (pipe(fds) != 0)
    {
        result.problem = "no pipe";
        return result;
    }
    const pid_t child = fork();
    if (child == 0)
    {
        close(fds[0]);
        g_report = fds[1];
        g_stopAt = stopAt;
        SetSafeSaveStepHook(&StopAtStep);
        work();
        // Skips exit handlers and the flushing of stdio buffers copied from the parent, whose text
        // would otherwise come out twice.
        _exit(kFinishedCode);
    }
    // While the parent held this end open, the read loop below would never meet the end of the
    // pipe.
    close(fds[1]);
    if (child < 0)
    {
        close(fds[0]);
        result.problem = "no child process";
        return result;
    }

    // A child that hangs is ended after a generous while, never waited for
    // for ever.
    int status = 0;
    pid_t done = 0;
    // The pipe is read only after the child has ended, so all the step names together must fit in
    // its buffer.
    for (int waited = 0; (done = waitpid(child, &status, WNOHANG)) == 0 && waited < 120000; waited += 10)
        wxMilliSleep(10);
    if (done == 0)
    {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        result.problem = "the child process hung";
    }

    std::string names;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        names.append(buffer, (size_t)n);
    close(fds[0]);
    if (!names.empty())
    {
        // Without the last newline, "a\nb" gives "b". A finished run leaves the last step it
        // passed here.
        names.pop_back();
        result.step = names.substr(names.rfind('\n') == std::string::npos ? 0 : names.rfind('\n') + 1);
    }

    // A child killed for hanging keeps that problem rather than having it replaced by its signal
    // status.
    if (!result.problem.empty())
        return result;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kStoppedCode)
        result.stopped = true;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == kFinishedCode)
        result.finished = true;
    else
        result.problem = "the child process ended with status " + std::to_string(status);
    return result;
}

FileTime ModificationTime(const wxString& path)
{
    FileTime time;
    struct stat status;
    if (stat(path.fn_str(), &status) == 0)
    {
        time.seconds = status.st_mtim.tv_sec;
        time.nanoseconds = status.st_mtim.tv_nsec;
    }
    return time;
}

void WaitPastModificationTime(const wxString& path)
{
    const FileTime reference = ModificationTime(path);
    // Made beside the file so that the same file system's clock stamps both.
    const wxString probe = path + wxT(".clock");
    // Two seconds cover the coarsest clock a file system here keeps.
    for (int attempt = 0; attempt < 2000; ++attempt)
    {
        if (FILE* file = fopen(probe.fn_str(), "w"))
            fclose(file);
        const bool past = reference < ModificationTime(probe);
        wxRemoveFile(probe);
        if (past)
            return;
        wxMilliSleep(1);
    }
}

long EndedProcessNumber()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Waiting reaps the child; unreaped, its number would still count as an existing process. A
    // failed fork gives -1.
    if (child > 0)
        waitpid(child, nullptr, 0);
    return long(child);
}

void AgeFile(const wxString& path, long seconds)
{
    const timespec now = {time(nullptr) - seconds, 0};
    const timespec times[2] = {now, now};
    // For a symbolic link this ages the link itself, not what it points to.
    utimensat(AT_FDCWD, path.fn_str(), times, AT_SYMLINK_NOFOLLOW);
}

wxString WriteLeftoverTemporary(const wxString& target, long pid, const wxString& random, const std::string& bytes)
{
    const wxString path = TemporaryNameBeside(target, pid, random);
    WriteBytes(path, bytes);
    return path;
}

const std::vector<NotAFile>& NotAFileKinds()
{
    static const std::vector<NotAFile> kinds = {
        {"folder", "is a folder, not a file"},
        {"loop", "is a symbolic link that leads round in a loop"},
        {"dangling", "is a symbolic link to nothing"},
        {"device", "is not a regular file"},
    };
    return kinds;
}

// Nothing at the path is replaced: mkdir and symlink fail on a taken name, and the result is
// false.
bool MakeNotAFile(const wxString& path, const NotAFile& kind)
{
    const std::string name = path.ToStdString();
    const std::string what = kind.what;
    if (what == "folder")
        return mkdir(name.c_str(), 0755) == 0;
    if (what == "loop")
        return symlink(name.c_str(), name.c_str()) == 0;
    if (what == "dangling")
        return symlink((name + ".gone").c_str(), name.c_str()) == 0;
    return symlink("/dev/zero", name.c_str()) == 0;
}

}  // namespace fwtest

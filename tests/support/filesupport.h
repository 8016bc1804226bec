// Test helpers for file work: marking files read-only for the program (tests
// run as the system administrator, whom the platform lets write anywhere, so
// chmod cannot), failing a safe save at one step, and stopping a program
// dead between two steps of a safe save. What the program logs is caught by LogCapture and its
// services are stood in for by FakeLibraryServices, both reachable here too.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

#include "base/files/fileops.h"
#include "support/fakeservices.h"
#include "support/logcapture.h"

namespace fwtest
{

// While it lives, the files named by MarkReadOnly count as read-only for
// IsFileReadOnly.
class ReadOnlyFiles
{
public:
    ReadOnlyFiles();
    ~ReadOnlyFiles();
    void MarkReadOnly(const wxString& path);
    void MarkWritable(const wxString& path);

private:
    wbReadOnlyProbe m_previous;
};

// While it lives, the safe save's step of that name fails as a refused
// system call would.
class FailingSaveStep
{
public:
    explicit FailingSaveStep(const std::string& step);
    ~FailingSaveStep();
};

// How a run of RunStoppedAtSaveStep ended.
struct StoppedRun
{
    bool stopped = false;    // it stopped before the step asked for
    bool finished = false;   // the work was done before reaching that step
    std::string step;        // the name of the step it stopped before
    std::string problem;     // a crash or a hang of the child, when not empty
};

// Runs the work in a child process that ends at once, as a killed program
// would (no clean-up, no destructors), just before the stopAt-th step
// (counted from 1) of the safe saves it makes. What it wrote is on disk
// afterwards; the calling process is not changed by the work.
StoppedRun RunStoppedAtSaveStep(int stopAt, const std::function<void()>& work);

// A file's modification time as the file system keeps it, to the
// nanosecond; zero when the file is not there. Unlike the toolkit's times,
// which keep whole seconds, two of these differ for any two writes that the
// file system's clock tells apart.
struct FileTime
{
    long long seconds = 0;
    long nanoseconds = 0;
    bool operator==(const FileTime& other) const
    {
        return seconds == other.seconds && nanoseconds == other.nanoseconds;
    }
    bool operator!=(const FileTime& other) const { return !(*this == other); }
    bool operator<(const FileTime& other) const
    {
        return seconds < other.seconds || (seconds == other.seconds && nanoseconds < other.nanoseconds);
    }
};
FileTime ModificationTime(const wxString& path);

// Waits until a file written now beside the given one would get a later
// modification time than it has, so that a test can tell "rewritten" from
// "left alone" by the times alone. Polls the file system's own clock, which
// steps every few milliseconds (every second on file systems that keep
// whole seconds).
void WaitPastModificationTime(const wxString& path);

// The number of a process that has ended (a child made and waited for).
long EndedProcessNumber();

// A temporary file beside the target as a run of this program that was
// killed while it wrote leaves it: named by the pattern with the ended
// process's number and this machine's marks, holding the bytes. Its path.
wxString WriteLeftoverTemporary(const wxString& target, long pid, const wxString& random,
                                const std::string& bytes);

// Sets the file's modification time that many seconds into the past.
void AgeFile(const wxString& path, long seconds);

// Things that stand at a path in place of a regular file, with the words
// the program describes each by: a folder, a symbolic link to itself, one
// to nothing, and one to a device (/dev/zero).
struct NotAFile
{
    const char* what;
    const char* words;
};
const std::vector<NotAFile>& NotAFileKinds();
// Puts the thing of that kind at the path; false when it could not.
bool MakeNotAFile(const wxString& path, const NotAFile& kind);

}  // namespace fwtest

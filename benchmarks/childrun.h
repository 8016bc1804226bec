// The benchmarks' child processes: a program run with a private home, its
// wall time, processor time and peak memory, and the figures printed.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <limits.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fwbench
{
struct ChildRun
{
    int exitCode = -1;
    double seconds = 0;
    double processorSeconds = 0;  // user and system: steadier on a busy machine
    long peakKB = 0;
};

// Runs a program with a private home and waits for it: its wall time and
// its own peak resident memory.
// With quiet, what it prints on its standard output is dropped.
inline ChildRun RunChild(const std::vector<std::string>& arguments, const std::string& home, bool quiet = false)
{
    ChildRun run;
    // What this process printed comes before what the child prints.
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0)
    {
        if (quiet && !std::freopen("/dev/null", "w", stdout))
            _exit(127);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        unsetenv("FORMWRIGHTERDIR");
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peakKB = usage.ru_maxrss;
    run.processorSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

inline std::string SelfPath()
{
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return std::string();
    return std::string(buffer, size_t(length));
}

inline std::string DesignerPath()
{
    if (const char* path = getenv("FW_DESIGNER"))
        return path;
    // out/benchmarks/bench_generate beside out/formwrighter.
    wxFileName self(wxString::FromUTF8(SelfPath().c_str()));
    self.RemoveLastDir();
    self.SetFullName(wxT("formwrighter"));
    return self.GetFullPath().ToStdString();
}

// The designer the runs start, named with the machine's cores before the
// figures; empty (said on the error output) when there is none to run.
inline std::string DesignerToTime()
{
    const std::string designer = DesignerPath();
    if (access(designer.c_str(), X_OK) != 0)
    {
        std::fprintf(stderr, "no designer at %s (set FW_DESIGNER)\n", designer.c_str());
        return std::string();
    }
    std::printf("machine                %u cores\n", std::thread::hardware_concurrency());
    std::printf("designer               %s\n", designer.c_str());
    return designer;
}

inline void Report(const char* what, const ChildRun& run)
{
    std::printf("%-30s %7.3f s (processor %7.3f s)  peak %6.1f MB%s\n", what, run.seconds,
                run.processorSeconds, run.peakKB / 1024.0, run.exitCode == 0 ? "" : "  FAILED");
    if (run.exitCode != 0)
        std::printf("  exit code %d\n", run.exitCode);
}

// The machine's load (its one-minute average): the timings are only as
// steady as the machine is quiet.
inline void ReportLoad()
{
    double load = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r"))
    {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = -1;
        std::fclose(file);
    }
    std::printf("load average           %.1f\n", load);
}
}  // namespace fwbench

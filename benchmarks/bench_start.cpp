// Times the start of the built designer, each run in a child process of its
// own with a private home, and prints its wall time, processor time and
// peak resident memory beside the machine's load:
//
//   bench_start [runs]      (by default 5 of each)
//
// - "formwrighter --version";
// - a first "--generate" of a project of 50 dialogs (benchproject.h), each
//   run on a fresh copy of the project;
// - on a display (DISPLAY set; e.g. under "xvfb-run -a"), the designer
//   started until its welcome dialog shows (looked for with xdotool): a
//   first start on fresh settings (the setup wizard marked as run), then
//   restarts in the same home. The time (wall and processor) is taken when
//   the dialog shows, the peak a second later, when its page is drawn; then
//   the designer is ended.
//
// FW_DESIGNER names another program to time; by default it is the one in
// the build tree beside this benchmark's folder.
#include "app/app.h"
#include "benchmarks/benchproject.h"
#include "benchmarks/childrun.h"
#include "elements/elementgroups.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using namespace fwbench;

const int kDialogs = 50;

// The figures of several runs of one kind: lowest and highest of each.
void ReportRange(const char* what, const std::vector<ChildRun>& runs)
{
    if (runs.empty())
        return;
    auto range = [&](auto value) {
        double low = value(runs.front()), high = low;
        for (const ChildRun& run : runs)
        {
            low = std::min(low, value(run));
            high = std::max(high, value(run));
        }
        return std::make_pair(low, high);
    };
    const auto wall = range([](const ChildRun& run) { return run.seconds; });
    const auto processor = range([](const ChildRun& run) { return run.processorSeconds; });
    const auto peak = range([](const ChildRun& run) { return run.peakKB / 1024.0; });
    bool failed = false;
    for (const ChildRun& run : runs)
        failed = failed || run.exitCode != 0;
    std::printf("%-30s %5.2f - %5.2f s (processor %5.2f - %5.2f s)  peak %5.1f - %5.1f MB  (%zu runs)%s\n", what,
                wall.first, wall.second, processor.first, processor.second, peak.first, peak.second, runs.size(),
                failed ? "  FAILED" : "");
}

// A field of /proc/<pid>/status in kilobytes, or -1.
long ProcessStatusKB(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0 && line.size() > std::strlen(field) && line[std::strlen(field)] == ':')
            return std::atol(line.c_str() + std::strlen(field) + 1);
    return -1;
}

// The processor time a running process has used, user and system.
double ProcessSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which ends with the last ')'.
    const size_t end = text.rfind(')');
    if (end == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; fields >> field && number <= 15; ++number)
        if (number == 14 || number == 15)
            ticks += std::atof(field.c_str());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

bool WelcomeDialogShown(pid_t pid)
{
    const std::string command = "xdotool search --onlyvisible --pid " + std::to_string(pid) +
                                " --name '^Welcome to Formwrighter$' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Starts the designer in the home and waits until its welcome dialog shows
// (at most a minute); then ends it. The peak and processor time are the
// designer's at the dialog.
ChildRun StartToWelcomeDialog(const std::string& designer, const std::string& home)
{
    ChildRun run;
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0)
    {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
        unsetenv("FORMWRIGHTERDIR");
        if (chdir(home.c_str()) != 0)
            _exit(127);
        execl(designer.c_str(), designer.c_str(), static_cast<char*>(nullptr));
        std::perror(designer.c_str());
        _exit(127);
    }
    if (pid < 0)
        return run;
    bool shown = false;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
    {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return run;
        if ((shown = WelcomeDialogShown(pid)))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.processorSeconds = ProcessSeconds(pid);
    // The dialog's page and pictures are still being drawn when it shows.
    if (shown)
        std::this_thread::sleep_for(std::chrono::seconds(1));
    run.peakKB = ProcessStatusKB(pid, "VmHWM");
    run.exitCode = shown ? 0 : 1;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return run;
}

bool MarkSetupWizardRun(const wxString& home)
{
    const wxString folder = home + wxT("/config/Brackwell Software/Formwrighter");
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    std::ofstream settings((folder + wxT("/registry.cnf")).fn_str());
    settings << "[General]\nSetupWizardRunLastVersion=521\n";
    return bool(settings);
}
}  // namespace

int main(int argc, char** argv)
{
    const auto toolkit = fwbench::StartAsBatchRun(argc, argv);
    if (!toolkit)
        return 2;

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string designer = DesignerToTime();
    if (designer.empty())
        return 2;
    ReportLoad();

    wxString folder = wxFileName::CreateTempFileName(wxT("fwbenchstart"));
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder + wxT("/home"), 0777, wxPATH_MKDIR_FULL);
    const std::string home = (folder + wxT("/home")).ToStdString();
    bool good = true;

    std::vector<ChildRun> version;
    for (int i = 0; i < runs; ++i)
        version.push_back(RunChild({designer, "--version"}, home, true));
    ReportRange("--version", version);

    const wxString project = folder + wxT("/bench.fwp");
    if (WriteProjectApart(project, kDialogs) < 0)
    {
        std::fprintf(stderr, "the project could not be written\n");
        return 1;
    }
    std::vector<ChildRun> generate;
    for (int i = 0; i < runs; ++i)
    {
        const wxString fresh = folder + wxString::Format(wxT("/generate%d"), i);
        wxFileName::Mkdir(fresh);
        wxCopyFile(project, fresh + wxT("/bench.fwp"));
        generate.push_back(RunChild({designer, "--generate", (fresh + wxT("/bench.fwp")).ToStdString()}, home));
    }
    ReportRange("50 dialogs: first --generate", generate);
    for (const ChildRun& run : version)
        good = good && run.exitCode == 0;
    for (const ChildRun& run : generate)
        good = good && run.exitCode == 0;

    if (!getenv("DISPLAY"))
        std::printf("welcome dialog         not timed: no display (run under xvfb-run -a)\n");
    else
    {
        const wxString designerHome = folder + wxT("/designer");
        wxFileName::Mkdir(designerHome + wxT("/run"), 0700, wxPATH_MKDIR_FULL);
        MarkSetupWizardRun(designerHome);
        const std::string at = designerHome.ToStdString();
        const ChildRun first = StartToWelcomeDialog(designer, at);
        ReportRange("designer: first start", {first});
        std::vector<ChildRun> restarts;
        for (int i = 0; i < runs; ++i)
            restarts.push_back(StartToWelcomeDialog(designer, at));
        ReportRange("designer: restart", restarts);
        good = good && first.exitCode == 0;
        for (const ChildRun& run : restarts)
            good = good && run.exitCode == 0;
    }
    ReportLoad();
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return good ? 0 : 1;
}

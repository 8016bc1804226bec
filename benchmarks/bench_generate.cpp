// Times the batch run of the built designer on large projects: projects
// of N dialogs, each a vertical box sizer with ten rows of a label, a
// choice and a button with a click handler (41 elements, each in its own
// element document), written with the program's own classes and writer.
//
//   bench_generate [dialogs...]      (by default 500, then 50)
//
// For each size three runs are measured, each in a child process of its
// own so that its peak memory is its alone: the project opened as a batch
// run opens it (nothing generated), "formwrighter --generate" on a fresh
// folder, and a second "--generate" with nothing changed, which generates
// everything again, compares, and must write no file.
// FW_DESIGNER names the program to run; by default it is the one in the
// build tree beside this benchmark's folder. FW_BENCH_KEEP keeps the
// projects' folders.
#include "app/app.h"
#include "benchmarks/benchproject.h"
#include "benchmarks/childrun.h"
#include "app/doctemplates.h"
#include "app/modelwiring.h"
#include "app/project/projectfolders.h"
#include "elements/elementgroups.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/identifiers.h"
#include "model/proxy.h"
#include "toolkit/elementdescriptions.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <limits.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using namespace fwbench;

// The child of the loading run: opens the project as a batch run does,
// for reading only, and generates nothing. Like a batch run it ends without
// taking the tree down, so that the time is the loading's alone.
int LoadOnly(const wxString& path)
{
    auto* projects = new BenchProjects(wxFileName(path).GetPath());
    projects->Manager().GetOpenProjects().SetOpenProjectsForReading(true);
    const auto start = std::chrono::steady_clock::now();
    pmProject* project = projects->Manager().OpenProject(path, false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!project || !project->GetLoadProblems().empty())
    {
        std::fprintf(stderr, "the project could not be opened\n");
        return 1;
    }
    // The opening alone, without the start of the process.
    std::printf("  opening the project    %7.3f s\n", seconds);
    std::fflush(nullptr);
    _exit(0);
}

// Every file the runs wrote (all but the project file), with its
// modification time in nanoseconds.
std::map<std::string, long long> GeneratedFiles(const wxString& folder, const wxString& project)
{
    std::map<std::string, long long> files;
    wxArrayString names;
    wxDir::GetAllFiles(folder, &names, wxEmptyString, wxDIR_FILES);
    for (const wxString& name : names)
    {
        if (name == project)
            continue;
        struct stat info;
        if (stat(name.fn_str(), &info) == 0)
            files[name.ToStdString()] =
                (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
    }
    return files;
}

// Writes a project of this many dialogs and times the runs on it; false
// when a run failed or wrote what it should not have.
bool TimeProject(const std::string& designer, int dialogs)
{
    wxString folder = wxFileName::CreateTempFileName(wxT("fwbenchgen"));
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder + wxT("/home"), 0777, wxPATH_MKDIR_FULL);
    const wxString path = folder + wxT("/bench.fwp");
    const std::string project = path.ToStdString();
    const std::string home = (folder + wxT("/home")).ToStdString();

    const auto writeStart = std::chrono::steady_clock::now();
    const long documents = WriteProjectApart(path, dialogs);
    if (documents < 0)
    {
        std::fprintf(stderr, "the project could not be written\n");
        return false;
    }
    const double writeSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - writeStart).count();

    std::printf("project                %d dialogs of %d elements each, %ld documents, %.1f MB (written in %.2f s)\n",
                dialogs, 1 + kRowsPerDialog * 4, documents,
                wxFileName::GetSize(path).ToDouble() / 1e6, writeSeconds);
    ReportLoad();

    const ChildRun load = RunChild({SelfPath(), "load", project}, home);
    Report("load only", load);

    const ChildRun first = RunChild({designer, "--generate", project}, home);
    const auto written = GeneratedFiles(folder, path);
    Report("generate", first);
    std::printf("  %zu files written\n", written.size());

    // The files' times must not move, even by less than a second.
    const ChildRun second = RunChild({designer, "--generate", project}, home);
    const auto again = GeneratedFiles(folder, path);
    Report("generate, no change", second);
    size_t touched = 0;
    for (const auto& file : again)
    {
        auto it = written.find(file.first);
        if (it == written.end() || it->second != file.second)
            ++touched;
    }
    touched += written.size() > again.size() ? written.size() - again.size() : 0;
    if (touched == 0)
        std::printf("  no file written: all %zu modification times unchanged\n", again.size());
    else
        std::printf("  %zu files written again or removed: UNEXPECTED\n", touched);

    if (!getenv("FW_BENCH_KEEP"))
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    else
        std::printf("project kept in %s\n", (const char*)folder.utf8_str());
    return load.exitCode == 0 && first.exitCode == 0 && second.exitCode == 0 && touched == 0 &&
           written.size() == size_t(dialogs) * 2;
}
}  // namespace

int main(int argc, char** argv)
{
    const auto toolkit = fwbench::StartAsBatchRun(argc, argv);
    if (!toolkit)
        return 2;

    if (argc > 2 && std::string(argv[1]) == "load")
        return LoadOnly(wxString::FromUTF8(argv[2]));

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {500, 50};
    const std::string designer = DesignerToTime();
    if (designer.empty())
        return 2;
    bool good = true;
    for (int dialogs : sizes)
        good = TimeProject(designer, dialogs) && good;
    return good ? 0 : 1;
}

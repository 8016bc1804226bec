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
const int kRowsPerDialog = 10;

// A project manager set up as the program sets up its own: the document
// kinds, the modules, and the element catalogue answering the model.
class BenchProjects
{
public:
    explicit BenchProjects(const wxString& folder)
    {
        m_manager = new pmProjectManager;
        m_manager->SetAppName(wxT("Formwrighter"));
        m_manager->SetProjectFileExtension(wxT("fwp"));
        InitGlobalIdTable();
        wbRegisterDocumentTemplates(*m_manager);
        m_catalogue.LoadStandardToolkit();
        wbRegisterModelWiring(&m_catalogue);
        m_manager->Initialize(folder);
    }
    ~BenchProjects()
    {
        for (pmProject* project : pmProjectList(m_manager->GetOpenProjects().GetProjects()))
        {
            project->SetModified(false);
            delete project;
        }
        pmModule::CleanUpModules();
        wbUnregisterModelWiring();
        delete m_manager;
    }
    pmProjectManager& Manager() { return *m_manager; }

private:
    pmProjectManager* m_manager = nullptr;
    wbElementDescriptions m_catalogue;
};

wbProxy* MakeElement(const wxString& className, wbProxy* parent)
{
    wbProxy* element = wbCreateElement(className);
    if (!element)
    {
        std::fprintf(stderr, "no element class %s\n", (const char*)className.utf8_str());
        std::exit(2);
    }
    element->InitialiseElement(parent);
    if (parent)
        parent->AddChild(element);
    return element;
}

// One dialog as the designer would keep it: the element tree, each element
// with its own document, the buttons' click handlers in their documents.
void AddDialog(pmProject* project, pmDocument* folder, int number)
{
    const wxString className = wxString::Format(wxT("BenchDialog%d"), number);
    const wxString file = wxString::Format(wxT("benchdialog%d"), number);
    wbProxy* dialog = MakeElement(wxT("wbDialogProxy"), nullptr);
    dialog->SetPropertyString(wxT("Class"), className);
    dialog->SetPropertyString(wxT("Id name"), wxT("ID_") + className.Upper());
    dialog->SetPropertyLong(wxT("Id value"), 10000);
    dialog->SetPropertyString(wxT("Title"), wxString::Format(wxT("Dialog %d"), number));
    dialog->SetPropertyString(wxT("Implementation filename"), file + wxT(".cpp"));
    dialog->SetPropertyString(wxT("Header filename"), file + wxT(".h"));

    wbProxy* column = MakeElement(wxT("wbBoxSizerProxy"), dialog);
    column->SetPropertyString(wxT("Orientation"), wxT("Vertical"));
    std::vector<std::pair<wbProxy*, wxString>> handlers;
    long id = 10001;
    for (int r = 0; r < kRowsPerDialog; ++r)
    {
        wbProxy* row = MakeElement(wxT("wbBoxSizerProxy"), column);
        row->SetPropertyString(wxT("Orientation"), wxT("Horizontal"));

        wbProxy* label = MakeElement(wxT("wbStaticTextProxy"), row);
        label->SetPropertyString(wxT("Id name"), wxString::Format(wxT("ID_LABEL%d"), r));
        label->SetPropertyLong(wxT("Id value"), id++);
        label->SetPropertyString(wxT("Label"), wxString::Format(wxT("Setting %d:"), r));

        wbProxy* choice = MakeElement(wxT("wbChoiceProxy"), row);
        choice->SetPropertyString(wxT("Id name"), wxString::Format(wxT("ID_CHOICE%d"), r));
        choice->SetPropertyLong(wxT("Id value"), id++);
        choice->SetPropertyString(wxT("Strings"), wxT("One|Two|Three"));
        choice->SetPropertyString(wxT("Initial value"), wxT("One"));

        wbProxy* button = MakeElement(wxT("wbButtonProxy"), row);
        button->SetPropertyString(wxT("Id name"), wxString::Format(wxT("ID_APPLY%d"), r));
        button->SetPropertyLong(wxT("Id value"), id++);
        button->SetPropertyString(wxT("Label"), wxT("Apply"));
        handlers.emplace_back(button, wxString::Format(
                                          wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnApply%dClick|NONE||"), r));
    }

    auto* document = new wbDialogDocument(wxString::Format(wxT("Dialog %d"), number));
    document->SetProject(project);
    document->SetElement(dialog);
    document->InitialiseDocument();
    folder->AddChild(document);
    document->CreateAllElementDocuments();
    for (const auto& handler : handlers)
        if (auto* own = wxDynamicCast(handler.first->GetDocument(), wbDialogDocument))
            own->m_declarations.m_eventHandlers.Add(handler.second);
}

bool WriteProject(const wxString& path, int dialogs, long& documents)
{
    BenchProjects projects(wxFileName(path).GetPath());
    pmProject* project = projects.Manager().NewProject(path, false);
    if (!project)
        return false;
    pmDocument* folder = FindDocumentByTitle(project, wxT("Windows"));
    if (!folder)
        folder = project->GetRootDocument();
    for (int d = 0; d < dialogs; ++d)
        AddDialog(project, folder, d);
    documents = 0;
    std::vector<pmDocument*> pending{project->GetRootDocument()};
    while (!pending.empty())
    {
        pmDocument* document = pending.back();
        pending.pop_back();
        ++documents;
        for (pmDocument* child : document->GetChildren())
            pending.push_back(child);
    }
    project->SetModified(true);
    return project->SaveFile(path, false, false);
}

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

struct ChildRun
{
    int exitCode = -1;
    double seconds = 0;
    double processorSeconds = 0;  // user and system: steadier on a busy machine
    long peakKB = 0;
};

// Runs a program with a private home and waits for it: its wall time and
// its own peak resident memory.
ChildRun RunChild(const std::vector<std::string>& arguments, const std::string& home)
{
    ChildRun run;
    // What this process printed comes before what the child prints.
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0)
    {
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

std::string SelfPath()
{
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return std::string();
    return std::string(buffer, size_t(length));
}

std::string DesignerPath()
{
    if (const char* path = getenv("FW_DESIGNER"))
        return path;
    // out/benchmarks/bench_generate beside out/formwrighter.
    wxFileName self(wxString::FromUTF8(SelfPath().c_str()));
    self.RemoveLastDir();
    self.SetFullName(wxT("formwrighter"));
    return self.GetFullPath().ToStdString();
}

void Report(const char* what, const ChildRun& run)
{
    std::printf("%-30s %7.3f s (processor %7.3f s)  peak %6.1f MB%s\n", what, run.seconds,
                run.processorSeconds, run.peakKB / 1024.0, run.exitCode == 0 ? "" : "  FAILED");
    if (run.exitCode != 0)
        std::printf("  exit code %d\n", run.exitCode);
}

// The machine's load (its one-minute average): the timings are only as
// steady as the machine is quiet.
void ReportLoad()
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

    // The project is made in a process of its own: a child started later
    // counts its parent's memory at the fork in its peak, so this process
    // must stay small.
    long documents = 0;
    const auto writeStart = std::chrono::steady_clock::now();
    int counts[2];
    if (pipe(counts) != 0)
        return false;
    // What this process printed must not be printed again by the writer.
    std::fflush(nullptr);
    const pid_t writer = fork();
    if (writer == 0)
    {
        close(counts[0]);
        long written = 0;
        const bool ok = WriteProject(path, dialogs, written);
        if (write(counts[1], &written, sizeof(written)) != ssize_t(sizeof(written)))
            _exit(1);
        fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    close(counts[1]);
    int writerStatus = 0;
    const bool gotCount = writer > 0 && read(counts[0], &documents, sizeof(documents)) == ssize_t(sizeof(documents));
    close(counts[0]);
    if (writer < 0 || waitpid(writer, &writerStatus, 0) != writer || !gotCount || !WIFEXITED(writerStatus) ||
        WEXITSTATUS(writerStatus) != 0)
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
    // The program's own application object as a batch run starts it: the
    // toolkit without the window system, so no display is needed. Its
    // start-up (OnInit) does not run; this program sets up its own projects.
    wxApp::SetInstance(new wbApp(true));
    wxInitializer init(argc, argv);
    if (!init.IsOk())
    {
        std::fprintf(stderr, "could not start the toolkit\n");
        return 2;
    }
    wxLog::SetActiveTarget(new wxLogStderr);
    wbRegisterAllElements();

    if (argc > 2 && std::string(argv[1]) == "load")
        return LoadOnly(wxString::FromUTF8(argv[2]));

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {500, 50};
    const std::string designer = DesignerPath();
    if (access(designer.c_str(), X_OK) != 0)
    {
        std::fprintf(stderr, "no designer at %s (set FW_DESIGNER)\n", designer.c_str());
        return 2;
    }
    std::printf("machine                %u cores\n", std::thread::hardware_concurrency());
    std::printf("designer               %s\n", designer.c_str());
    bool good = true;
    for (int dialogs : sizes)
        good = TimeProject(designer, dialogs) && good;
    return good ? 0 : 1;
}

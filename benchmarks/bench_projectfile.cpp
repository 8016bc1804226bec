// Times saving and loading a large project file through the program's own
// classes: a project of N dialogs with 41 elements each, every element a
// document carrying its properties as values, as the element documents do.
//
//   bench_projectfile [dialogs=500] [values per element=40] [encoding]
//
// Prints the file size, the times of building, saving and loading, and the
// peak memory of the process. With FW_BENCH_DROP set the loaded documents
// do not keep their values, which times the reader alone; with
// FW_BENCH_KEEP set the saved project stays in memory during the load.
#include "benchmarks/procstatus.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/variantarray.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <chrono>
#include <ctime>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
const int kElementsPerDialog = 41;

// A document standing for one design element: its values are kept as they
// were read, in order, and written back the same way.
class BenchElementDocument : public pmDocument
{
public:
    BenchElementDocument() = default;

    bool WriteProperties(pmVariantArray& values) override
    {
        pmDocument::WriteProperties(values);
        for (const wxVariant& v : m_values)
            values.Add(v);
        return true;
    }
    bool ReadProperties(const wxVariant& value) override
    {
        if (pmDocument::ReadProperties(value))
            return true;
        if (!getenv("FW_BENCH_DROP"))
            m_values.Add(value);
        return true;
    }
    pmDocument* Clone() const override { return nullptr; }
    bool CanHaveChildren() const override { return true; }

    pmVariantArray m_values;

private:
    wxDECLARE_DYNAMIC_CLASS(BenchElementDocument);
};

wxIMPLEMENT_DYNAMIC_CLASS(BenchElementDocument, pmDocument);

// Properties of one element, named as an element's properties are.
void FillElement(BenchElementDocument* doc, int dialog, int element, int valueCount)
{
    doc->m_values.Reserve(valueCount);
    doc->m_values.AddString(wxT("proxy-type"), wxT("wbButtonProxy"));
    for (int i = 1; i < valueCount; ++i)
    {
        wxString name = wxString::Format(wxT("proxy-Property %d"), i);
        switch (i % 4)
        {
        case 0:
            doc->m_values.AddString(name, wxString::Format(wxT("ID_BUTTON%d_%d & <label> \"%d\""),
                                                           dialog, element, i));
            break;
        case 1:
            doc->m_values.AddLong(name, long(dialog) * 1000 + element * 10 + i);
            break;
        case 2:
            doc->m_values.AddBool(name, (i & 1) != 0);
            break;
        default:
            doc->m_values.AddString(name, wxT("wxALIGN_CENTER_HORIZONTAL|wxALL"));
            break;
        }
    }
}

// Wall-clock and processor time of a phase; on a busy machine the
// processor time is the steadier of the two.
struct Timer
{
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();

    std::string Report() const
    {
        double w = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        double c = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        char text[64];
        std::snprintf(text, sizeof(text), "%.3f s (processor %.3f s)", w, c);
        return text;
    }
};

long CountDocuments(pmDocument* d)
{
    long n = 1;
    for (pmDocument* c : d->GetChildren())
        n += CountDocuments(c);
    return n;
}
}  // namespace

int main(int argc, char** argv)
{
    int dialogs = argc > 1 ? std::atoi(argv[1]) : 500;
    int valueCount = argc > 2 ? std::atoi(argv[2]) : 40;
    wxString encoding = argc > 3 ? wxString::FromUTF8(argv[3]) : wxString();

    wxInitializer init;
    if (!init.IsOk())
    {
        std::fprintf(stderr, "could not start the toolkit\n");
        return 2;
    }

    pmProjectManager* manager = new pmProjectManager;
    manager->SetAppName(wxT("Formwrighter"));
    manager->SetProjectFileExtension(wxT("fwp"));
    manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(BenchElementDocument), nullptr,
                                                wxT("Element"), wxT("dialog-document"),
                                                wxEmptyString, false));

    wxString folder = wxFileName::CreateTempFileName(wxT("fwbench"));
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    wxString path = folder + wxT("/bench.fwp");

    Timer buildTimer;
    pmProject* project = new pmProject(manager, true);
    project->SetFilename(path);
    project->SetHasFile(true);
    project->SetEncoding(encoding);
    for (int d = 0; d < dialogs; ++d)
    {
        BenchElementDocument* dialog = new BenchElementDocument;
        dialog->SetTitle(wxString::Format(wxT("Dialog %d"), d));
        dialog->SetTypeName(wxT("dialog-document"));
        dialog->SetProject(project);
        FillElement(dialog, d, 0, valueCount);
        project->GetRootDocument()->AddChild(dialog);
        // Elements nest as sizers hold controls: a few levels deep.
        pmDocument* parent = dialog;
        for (int e = 1; e < kElementsPerDialog; ++e)
        {
            BenchElementDocument* element = new BenchElementDocument;
            element->SetTitle(wxString::Format(wxT("Element %d"), e));
            element->SetTypeName(wxT("dialog-document"));
            element->SetProject(project);
            FillElement(element, d, e, valueCount);
            parent->AddChild(element);
            if (e % 10 == 1)
                parent = element;
        }
    }
    std::string built = buildTimer.Report();
    long documents = CountDocuments(project->GetRootDocument());

    Timer saveTimer;
    bool saved = project->SaveFile(path, true, true);
    std::string saveTime = saveTimer.Report();
    wxULongLong size = wxFileName::GetSize(path);
    long rssAfterSave = StatusKB("VmRSS:");

    // Loading in the same process as saving: the saved project is deleted
    // first unless FW_BENCH_KEEP is set (then the load runs on a heap
    // without the freed project's holes).
    if (!getenv("FW_BENCH_KEEP"))
    {
        delete project;
        project = nullptr;
    }
    long rssBeforeLoad = StatusKB("VmRSS:");

    Timer loadTimer;
    pmProject* loaded = new pmProject(manager, true);
    bool read = loaded->ReadXML(path);
    std::string loadTime = loadTimer.Report();
    long loadedDocuments = CountDocuments(loaded->GetRootDocument());
    long rssAfterLoad = StatusKB("VmRSS:");

    std::printf("dialogs %d x %d elements x %d values: %ld documents\n", dialogs,
                kElementsPerDialog, valueCount, documents);
    std::printf("file       %.1f MB (%s)\n", size.ToDouble() / 1e6,
                encoding.empty() ? "UTF-8" : (const char*)encoding.utf8_str());
    std::printf("build      %s\n", built.c_str());
    std::printf("save       %s%s\n", saveTime.c_str(), saved ? "" : " FAILED");
    std::printf("load       %s%s (%ld documents)\n", loadTime.c_str(), read ? "" : " FAILED",
                loadedDocuments);
    std::printf("memory     rss after save %.0f MB, before load %.0f MB, after load %.0f MB, peak %.0f MB\n",
                rssAfterSave / 1024.0, rssBeforeLoad / 1024.0, rssAfterLoad / 1024.0,
                StatusKB("VmHWM:") / 1024.0);

    delete loaded;
    delete project;
    delete manager;
    wxRemoveFile(path);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return saved && read && loadedDocuments == documents ? 0 : 1;
}

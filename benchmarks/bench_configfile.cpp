// Times reading large files of the configuration-text format through the
// program's own classes: a custom control definitions file of N
// definitions, one definition of N keys, and a settings file of N groups.
//
//   bench_configfile [kind=definitions|keys|settings] [N=500000] [toolkit]
//
// Prints the file size, the time of the read and the peak memory of the
// process. With "toolkit" the same file is read by the toolkit's
// wxFileConfig instead, for comparison.
#include "benchmarks/procstatus.h"
#include "custom/customcontrols.h"
#include "platform/settingsstore.h"

#include <wx/confbase.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

namespace
{
// The file's text: names out of their sorted order, as users' names come.
std::string MakeText(const std::string& kind, long count)
{
    std::string text;
    if (kind == "keys")
        text = "[MyCtrl]\nLabel=x\n";
    for (long i = 0; i < count; ++i)
    {
        const std::string n = std::to_string((i * 7919LL) % count);
        if (kind == "definitions")
            text += "[C" + n + "]\nLabel=x\n";
        else if (kind == "keys")
            text += "K" + n + "=v\n";
        else
            text += "[Recent" + n + "]\nFile=a\n";
    }
    return text;
}
}  // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc > 1 ? argv[1] : "definitions";
    const long count = argc > 2 ? std::atol(argv[2]) : 500000;
    const bool toolkit = argc > 3 && std::strcmp(argv[3], "toolkit") == 0;

    wxInitializer init;
    if (!init.IsOk())
    {
        std::fprintf(stderr, "could not start the toolkit\n");
        return 2;
    }
    const wxString path = wxFileName::CreateTempFileName(wxT("bench_configfile"));
    {
        std::ofstream(path.fn_str(), std::ios::binary) << MakeText(kind, count);
    }

    const auto wall = std::chrono::steady_clock::now();
    const std::clock_t cpu = std::clock();
    size_t found = 0;
    if (toolkit)
    {
        wxFileConfig store(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        store.SetPath(kind == "keys" ? wxT("/MyCtrl") : wxT("/"));
        found = kind == "keys" ? store.GetNumberOfEntries() : store.GetNumberOfGroups();
    }
    else if (kind == "settings")
    {
        std::unique_ptr<wxConfigBase> store(wbOpenSettingsFile(path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
        found = store->GetNumberOfGroups();
    }
    else
    {
        wbCustomControlDefinitions list;
        list.LoadFile(path);
        found = list.GetCount();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    const double processor = double(std::clock() - cpu) / CLOCKS_PER_SEC;

    std::printf("%s %ld%s: file %.1f MB, %zu found\n", kind.c_str(), count, toolkit ? " (toolkit)" : "",
                wxFileName::GetSize(path).ToDouble() / 1e6, found);
    std::printf("read       %.3f s (processor %.3f s)\n", seconds, processor);
    std::printf("memory     peak %.0f MB\n", StatusKB("VmHWM:") / 1024.0);
    wxRemoveFile(path);
    return 0;
}

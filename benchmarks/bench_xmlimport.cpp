// Times reading XML files that hold one very long token: an XRC file with a
// comment of N MB, and one whose only label is a text of N MB.
//
//   bench_xmlimport [megabytes=50] [toolkit]
//
// For each file: the program's reader alone (base/files/xmlload.h), in this
// process, and the built designer's batch import of it ("formwrighter -g
// file.xrc": read, imported, generated, in a child process of its own, so
// that its peak memory is its alone). With "toolkit" the toolkit's own
// loader reads each file too, cut to a 16th of its size (at full size it
// takes minutes: its time grows with the square of the token). FW_DESIGNER
// names the program to run; FW_BENCH_KEEP keeps the folder.
#include "base/files/xmlload.h"
#include "benchmarks/childrun.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace
{
std::string Dialog(const std::string& label)
{
    return "<object class=\"wxDialog\" name=\"D\"><title>T</title><object class=\"wxBoxSizer\">"
           "<orient>wxVERTICAL</orient><object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"L\">"
           "<label>" +
           label + "</label></object></object></object></object>\n";
}

std::string Resource(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<resource version=\"2.5.3.0\" xmlns=\"http://www.wxwidgets.org/wxxrc\">\n" +
           body + "</resource>\n";
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const size_t megabytes = argc > 1 ? size_t(std::atol(argv[1])) : 50;
    const bool toolkit = argc > 2 && std::strcmp(argv[2], "toolkit") == 0;
    const size_t bytes = megabytes << 20;
    char folderTemplate[] = "/tmp/fwbench-xml-XXXXXX";
    if (!mkdtemp(folderTemplate))
        return 1;
    const std::string folder = folderTemplate;
    const std::string home = folder + "/home";
    wxFileName::Mkdir(home, 0700, wxPATH_MKDIR_FULL);

    struct Case
    {
        const char* name;
        std::string (*make)(size_t bytes);
    };
    const Case cases[] = {
        {"comment", [](size_t n) { return Resource("<!--" + std::string(n, 'c') + "-->\n" + Dialog("Hi")); }},
        {"text", [](size_t n) { return Resource(Dialog(std::string(n, 't'))); }},
    };
    std::printf("%-8s %8s %12s %16s %14s\n", "file", "MB", "reader s", "batch import s", "import peak MB");
    for (const Case& c : cases)
    {
        const std::string xml = c.make(bytes);
        const std::string path = folder + "/" + c.name + ".xrc";
        std::ofstream(path, std::ios::binary) << xml;

        const auto start = std::chrono::steady_clock::now();
        double reader;
        {
            wxXmlDocument document;
            if (!wbLoadXmlDocument(document, xml))
                std::printf("%s: not read\n", c.name);
            reader = Seconds(start);
        }
        const fwbench::ChildRun run = fwbench::RunChild({fwbench::DesignerPath(), "-g", path}, home, true);
        std::printf("%-8s %8zu %12.2f %16.2f %14ld%s\n", c.name, megabytes, reader, run.seconds, run.peakKB / 1024,
                    run.exitCode == 0 ? "" : "  (the import failed)");
        if (toolkit)
        {
            const std::string part = c.make(bytes / 16);
            wxMemoryInputStream input(part.data(), part.size());
            wxXmlDocument document;
            const auto begun = std::chrono::steady_clock::now();
            document.Load(input);
            std::printf("%-8s %8.2f %12.2f (the toolkit's loader)\n", c.name, double(bytes / 16) / (1 << 20),
                        Seconds(begun));
        }
    }
    if (!std::getenv("FW_BENCH_KEEP"))
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}

/*
 * Runs one design through generation, compilation and comparison, and gathers the outcome in a
 * TwoWayResult. CompareCodeAndResource writes the project into a temporary folder, has the
 * designer generate there, then compiles the generated files with the dump program and a small
 * header from DesignHeader. ReadReport turns the program's output into differences and two dumps.
 * Each stage needs the files of the one before, so a failed stage sets the failure text and the
 * later ones are not run.
 */
#include "twowaysupport.h"

#include <sstream>

#include <wx/dir.h>
#include <wx/filename.h>

#include "designerrun.h"
#include "testsupport.h"

namespace fwtest
{
namespace
{
const char kDumpProgram[] = "/tests/support/programs/twowaydump.cpp";

// The header through which the dump program learns what to build.
std::string DesignHeader(const TwoWayDesign& design)
{
    // The class name goes in bare, so that the dump program can use it as a type; the other values
    // become string literals. Nothing is escaped, so a quote or backslash in them would break the
    // header.
    return "#pragma once\n#include \"" + design.header + "\"\n#define TWOWAY_CLASS " + design.className +
           "\n#define TWOWAY_XRC_FILE \"" + design.xrcFile + "\"\n#define TWOWAY_OBJECT_NAME \"" +
           design.objectName + "\"\n#define TWOWAY_OBJECT_CLASS \"" + design.objectClass + "\"\n";
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    // getline yields no field after a final tab, so an empty last value would be lost: "a\tb\t"
    // gives "a" and "b" in the loop and the empty third here.
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

// Splits the program's report into its differences and the two dumps.
void ReadReport(const std::string& output, TwoWayResult& result)
{
    std::istringstream lines(output);
    std::string line;
    // Null until the first DUMP heading. From then on each line that is no heading belongs to the
    // current dump, so DIFF lines count only ahead of the dumps.
    std::string* dump = nullptr;
    while (std::getline(lines, line))
    {
        if (line == "DUMP cpp")
            dump = &result.codeDump;
        else if (line == "DUMP xrc")
            dump = &result.resourceDump;
        else if (dump)
            *dump += line + "\n";
        else if (line.compare(0, 5, "DIFF\t") == 0)
        {
            std::vector<std::string> fields = Fields(line.substr(5));
            // A short line is padded with empty fields, which keeps the four accesses below within
            // bounds.
            fields.resize(4);
            result.differences.push_back(TwoWayDifference{fields[0], fields[1], fields[2], fields[3]});
        }
        // Anything else (the toolkit's own warnings on the terminal) is left out.
    }
}
}  // namespace

TwoWayResult CompareCodeAndResource(const TwoWayDesign& design)
{
    TwoWayResult result;
    TempDir home, work;
    const wxString projectPath = work.File(wxT("design.fwp"));
    bool wrote = WriteBytes(projectPath, design.project);
    for (const SourceFile& file : design.besideProject)
        wrote = wrote && WriteBytes(work.File(wxString::FromUTF8(file.name)), file.contents);
    if (!wrote)
    {
        result.failure = "could not write the project";
        return result;
    }
    const ProgramRun run =
        RunDesigner(home, "--generate --resource " + ShellQuote(projectPath.ToStdString()));
    if (run.exitCode != 0)
    {
        result.failure = "the batch run failed:\n" + run.output;
        return result;
    }

    std::vector<SourceFile> files{
        {"twowaydump.cpp", ReadBytes(SourceDir() + kDumpProgram)},
        {"twowaydesign.h", DesignHeader(design)}};
    for (const std::string* name : {&design.header, &design.source, &design.xrcFile})
    {
        files.push_back(SourceFile{*name, ReadBytes(work.File(wxString::FromUTF8(*name)))});
        // An empty file counts as not written, since only its contents are looked at.
        if (files.back().contents.empty())
        {
            result.failure = "the batch run wrote no " + *name + ":\n" + run.output;
            return result;
        }
    }
    // The files the resource names (pictures) go beside it, as the batch
    // run wrote them.
    wxArrayString written;
    // Without wxDIR_DIRS the search stays in the folder itself and does not enter subfolders.
    wxDir::GetAllFiles(work.Path(), &written, wxEmptyString, wxDIR_FILES);
    for (const wxString& path : written)
    {
        const wxFileName file(path);
        const std::string name = file.GetFullName().ToStdString();
        if (file.GetExt() == wxT("cpp") || file.GetExt() == wxT("fwp") || name == design.header ||
            name == design.xrcFile)
            continue;
        files.push_back(SourceFile{name, ReadBytes(path)});
    }
    // A screen larger than any design: the toolkit keeps a fitted window
    // within the screen, which would squeeze both trees alike and hide
    // differences in their sizes.
    const CompileRunResult built =
        CompileAndRun(files, "--dump", std::string(), OnOwnDisplay("4000x4000x24"));
    if (!built.Compiled())
        result.failure = "the generated code and the dump program do not compile:\n" + built.compile.output;
    else
    {
        // Read before the exit code is judged, because code 1 is a normal end only if at least one
        // difference was reported.
        ReadReport(built.run.output, result);
        // Differences end the program with 1; anything else is a crash or a hang.
        if (built.run.exitCode != 0 && (built.run.exitCode != 1 || result.differences.empty()))
            result.failure = "the dump program ended with " + std::to_string(built.run.exitCode) + ":\n" +
                             built.run.output;
    }
    return result;
}

// Replaces the text from each opening up to the next "</": with the value "1", name="x">0</
// becomes name="x">1</. The value goes in verbatim, so it must already be escaped for XML. Without
// a match the text comes back unchanged.
std::string WithStoredValue(std::string project, const std::string& name, const std::string& value)
{
    const std::string opening = "name=\"" + name + "\">";
    for (size_t at = project.find(opening); at != std::string::npos; at = project.find(opening, at))
    {
        at += opening.size();
        const size_t end = project.find("</", at);
        if (end == std::string::npos)
            break;
        project.replace(at, end - at, value);
    }
    return project;
}

std::string Describe(const TwoWayDifference& difference)
{
    return difference.path + " [" + difference.key + "] C++: \"" + difference.code + "\" XRC: \"" +
           difference.resource + "\"";
}
}  // namespace fwtest

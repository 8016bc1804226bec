// Compiling and running generated C++ against the installed toolkit, the
// slowest move of the tests; made cheaper in three ways:
// - the toolkit's main header, which nearly every source starts with, is
//   precompiled once into the build tree and shared by every test program
//   and run (keyed by the compiler, the flags and the toolkit's version);
// - each source compiles on its own, as many at once as there are
//   processors, through the compiler cache when there is one, so that a
//   test run again finds its objects;
// - the main shared by the test programs compiles once, and each program
//   links its object;
// - one link step, with the faster linker when there is one; nothing is
//   optimised.
#include "testsupport.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <sstream>
#include <algorithm>
#include <sched.h>
#include <unistd.h>
#include "support/timelimit.h"

namespace fwtest
{
namespace
{
const std::string& WxFlags(const char* what)
{
    static std::string cxx, libs;
    std::string& cached = std::string(what) == "--cxxflags" ? cxx : libs;
    if (cached.empty())
    {
        RunResult r = RunCommand(std::string("wx-config ") + what + " std,aui,html,xrc,richtext,"
                                 "propgrid,stc,ribbon,media,webview,gl,adv,net,xml");
        cached = r.output;
        while (!cached.empty() && (cached.back() == '\n' || cached.back() == '\r'))
            cached.pop_back();
    }
    return cached;
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The compiler and the flags every source compiles with; a precompiled
// header serves only sources compiled with the same.
const std::string& Compiler()
{
    static const std::string compiler = "g++";
    return compiler;
}

std::string CompileFlags()
{
    return "-std=c++17 -O0 -w " + WxFlags("--cxxflags");
}

// Where the caller asks for warnings ("-Wall -Wextra -Werror"), the sources
// are compiled with them on, and the toolkit's headers as the system's
// headers they are: their own warnings are not the generated code's. Such
// sources read a precompiled header of their own, made with the same
// system-header flags.
bool AsksForWarnings(const std::string& extraFlags)
{
    return extraFlags.find("-W") != std::string::npos;
}

std::string WarningCompileFlags()
{
    std::string flags = WxFlags("--cxxflags");
    for (size_t at = 0; (at = flags.find("-I", at)) != std::string::npos; at += 8)
        if (at == 0 || flags[at - 1] == ' ')
            flags.replace(at, 2, "-isystem ");
    return "-std=c++17 -O0 " + flags;
}

// The compiler cache, when installed, told to trust the precompiled header
// and the sources just written, and to name the sources' folder relatively:
// every run writes them to a new one. It keeps the digests of the files it
// read by their inode: otherwise every compilation, found in the cache or
// not, reads and digests the whole precompiled header (about 150 MB), which
// costs more than compiling the source.
const std::string& CompilerLauncher()
{
    static const std::string launcher =
        RunCommand("command -v ccache").exitCode == 0
            ? std::string("CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "
                          "CCACHE_INODECACHE=1 CCACHE_BASEDIR=\"$PWD\" ccache ")
            : std::string();
    return launcher;
}

// The linker option: gold links the toolkit's many libraries in a third of
// the time the default linker takes.
const std::string& LinkerOption()
{
    static const std::string option = RunCommand("command -v ld.gold").exitCode == 0 ? " -fuse-ld=gold" : "";
    return option;
}

const char kPrecompiledText[] = "#include <wx/wx.h>\n";

// Builds the shared precompiled header unless an earlier run did; answers
// the header to include, or nothing when it could not be built. Test
// programs run in parallel: each builds under a name of its own and renames
// the result into place, so no one ever reads half a file.
std::string BuildPrecompiledHeader(const std::string& compileFlags)
{
    const std::string key = RunCommand(Compiler() + " --version").output + compileFlags +
                            RunCommand("wx-config --version-full").output + kPrecompiledText;
    char hash[32];
    std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(key));
    const wxString folder = BinaryDir() + wxT("/testpch/") + hash;
    const std::string header = (folder + wxT("/wxpch.h")).ToStdString();
    const std::string compiled = header + ".gch";
    if (wxFileExists(compiled) && wxFileExists(header))
        return header;
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return std::string();
    const std::string mine = "." + std::to_string(getpid());
    if (!WriteBytes(header + mine, kPrecompiledText) || !wxRenameFile(header + mine, header, true))
        return std::string();
    RunResult built = RunCommand(Compiler() + " " + compileFlags + " -x c++-header " + ShellQuote(header) +
                                 " -o " + ShellQuote(compiled + mine));
    if (built.exitCode != 0 || !wxRenameFile(compiled + mine, compiled, true))
    {
        wxRemoveFile(compiled + mine);
        return std::string();
    }
    return header;
}

const std::string& PrecompiledHeader()
{
    static const std::string header = BuildPrecompiledHeader(CompileFlags());
    return header;
}

// The toolkit's header precompiled as the system's header it is, for
// sources compiled with warnings on: what its macros expand to in a source
// warns as it does when the header is read as text.
const std::string& WarningPrecompiledHeader()
{
    static const std::string header = BuildPrecompiledHeader(WarningCompileFlags());
    return header;
}

const char kTestProgramMainName[] = "testprogrammain.cpp";

std::string TestProgramMainPath()
{
    return (SourceDir() + wxT("/tests/support/programs/") + kTestProgramMainName).ToStdString();
}

// The shared main compiled once, with the precompiled header, beside that
// header (whose folder names the compiler, the flags and the toolkit), under
// a name of the text's own; answers the object, or nothing when it could not
// be built, and the programs then compile the source themselves.
std::string BuildTestProgramMainObject()
{
    const std::string& header = PrecompiledHeader();
    const std::string& text = TestProgramMain().contents;
    if (header.empty() || text.empty())
        return std::string();
    char hash[32];
    std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(text));
    const std::string object = header.substr(0, header.rfind('/') + 1) + "testprogrammain-" + hash + ".o";
    if (wxFileExists(object))
        return object;
    const std::string mine = object + "." + std::to_string(getpid());
    RunResult built = RunCommand(Compiler() + " " + CompileFlags() + " -include " + ShellQuote(header) +
                                 " -c " + ShellQuote(TestProgramMainPath()) + " -o " + ShellQuote(mine));
    if (built.exitCode != 0 || !wxRenameFile(mine, object, true))
    {
        wxRemoveFile(mine);
        return std::string();
    }
    return object;
}

const std::string& TestProgramMainObject()
{
    static const std::string object = BuildTestProgramMainObject();
    return object;
}

// Whether the file is the shared main as the tests take it, which links
// from its one compiled object.
bool IsTestProgramMain(const SourceFile& file)
{
    return file.name == kTestProgramMainName && file.contents == TestProgramMain().contents &&
           !TestProgramMainObject().empty();
}

bool IsSource(const SourceFile& file)
{
    return file.name.size() > 4 && file.name.compare(file.name.size() - 4, 4, ".cpp") == 0;
}

const SourceFile* FindFile(const std::vector<SourceFile>& files, const std::string& name)
{
    for (const SourceFile& f : files)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Whether the line includes a header of the C++ standard library
// ("#include <cstdio>"), which neither needs the toolkit nor changes it.
bool IsStandardInclude(const std::string& line)
{
    if (line.compare(0, 10, "#include <") != 0 || line.back() != '>')
        return false;
    const std::string name = line.substr(10, line.size() - 11);
    return !name.empty() && name.find_first_of("./") == std::string::npos;
}

// Whether a file takes the toolkit's main header before anything else of
// its own: its first directive (after comments, an include guard, "#pragma
// once" and the standard library's headers) includes it, or includes one
// of the given files that does. Only such files are compiled with the
// precompiled header, so it can neither hide a missing include nor come
// before a definition meant to precede it.
bool StartsWithToolkitHeader(const std::vector<SourceFile>& files, const SourceFile& file, int depth = 0)
{
    std::istringstream lines(file.contents);
    std::string line;
    bool inComment = false;
    std::string guard;
    while (std::getline(lines, line))
    {
        size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos)
            continue;
        line = Trimmed(line.substr(start));
        if (inComment)
        {
            inComment = line.find("*/") == std::string::npos;
            continue;
        }
        if (line.compare(0, 2, "//") == 0)
            continue;
        if (line.compare(0, 2, "/*") == 0)
        {
            inComment = line.find("*/") == std::string::npos;
            continue;
        }
        if (line == "#pragma once")
            continue;
        if (guard.empty() && line.compare(0, 8, "#ifndef ") == 0)
        {
            guard = Trimmed(line.substr(8));
            continue;
        }
        if (!guard.empty() && line == "#define " + guard)
            continue;
        if (IsStandardInclude(line))
            continue;
        if (line == "#include <wx/wx.h>" || line == "#include \"wx/wx.h\"")
            return true;
        // The generated sources' start: this header includes the main one
        // unless the build precompiles it.
        if (line == "#include \"wx/wxprec.h\"" || line == "#include <wx/wxprec.h>")
            return file.contents.find("#include \"wx/wx.h\"") != std::string::npos ||
                   file.contents.find("#include <wx/wx.h>") != std::string::npos;
        if (depth < 4 && line.compare(0, 10, "#include \"") == 0 && line.back() == '"')
        {
            const SourceFile* local = FindFile(files, line.substr(10, line.size() - 11));
            return local && StartsWithToolkitHeader(files, *local, depth + 1);
        }
        return false;
    }
    return false;
}

// How many compilers a program's sources are compiled by at once: the
// processors this process may run on.
int CompilersAtOnce()
{
    static const int count = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        const int processors = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 2;
        return std::max(processors, 2);
    }();
    return count;
}

// The sources the build command compiles itself (the shared main's object
// is linked as it is where it serves).
int CountSources(const std::vector<SourceFile>& files, const std::string& extraFlags)
{
    int count = 0;
    for (const SourceFile& f : files)
        if (IsSource(f) && !(extraFlags.empty() && IsTestProgramMain(f)))
            ++count;
    return count;
}

// The command lines that compile every source of the folder to an object,
// a few at once, and then, when asked to, link them into "prog"; the
// compilers' messages come out in the order of the files.
std::string BuildCommand(const TempDir& dir, const std::vector<SourceFile>& files, const std::string& extraFlags,
                         bool link)
{
    std::string cmd = "cd " + ShellQuote(dir.Path().ToStdString()) + " && failed=0";
    std::string waits, logs, objects;
    int n = 0;
    for (const SourceFile& f : files)
    {
        if (!IsSource(f))
            continue;
        // The shared main's object serves programs compiled with the
        // common flags alone; others compile it as they compile the rest.
        if (extraFlags.empty() && IsTestProgramMain(f))
        {
            objects += " " + ShellQuote(TestProgramMainObject());
            continue;
        }
        const std::string object = "obj" + std::to_string(n) + ".o";
        const std::string log = "obj" + std::to_string(n) + ".log";
        const bool warnings = AsksForWarnings(extraFlags);
        std::string flags = (warnings ? WarningCompileFlags() : CompileFlags()) + " " + extraFlags;
        const std::string& header = warnings ? WarningPrecompiledHeader() : PrecompiledHeader();
        // A header the caller puts first comes before the precompiled one,
        // which must be the first thing a source reads; a source of another
        // language standard reads the header as text.
        if (!header.empty() && extraFlags.find("-include") == std::string::npos &&
            extraFlags.find("-std=") == std::string::npos && StartsWithToolkitHeader(files, f))
            flags += std::string(warnings ? " -Winvalid-pch" : "") + " -fpch-preprocess -include " + ShellQuote(header);
        // At most as many compilers at once as the process may use
        // processors: a program of a hundred sources would otherwise start
        // a hundred, which exhaust a small machine's memory.
        if (n >= CompilersAtOnce())
            cmd += "; { wait $pid" + std::to_string(n - CompilersAtOnce()) + " || failed=1; }";
        cmd += " && { " + CompilerLauncher() + Compiler() + " " + flags + " -c " + ShellQuote(f.name) + " -o " +
               object + " >" + log + " 2>&1 & } && pid" + std::to_string(n) + "=$!";
        if (n + CompilersAtOnce() >= CountSources(files, extraFlags))
            waits += "; wait $pid" + std::to_string(n) + " || failed=1";
        logs += " " + log;
        objects += " " + object;
        ++n;
    }
    cmd += waits + "; cat" + logs + " </dev/null";
    if (link)
        cmd += "; [ $failed = 0 ] && " + Compiler() + LinkerOption() + " -o prog" + objects + " " + WxFlags("--libs");
    else
        cmd += "; [ $failed = 0 ]";
    return cmd;
}

bool WriteSources(const TempDir& dir, const std::vector<SourceFile>& files)
{
    for (const SourceFile& f : files)
    {
        wxFileName fn(dir.File(wxString::FromUTF8(f.name)));
        wxFileName::Mkdir(fn.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        if (!WriteBytes(fn.GetFullPath(), f.contents))
            return false;
    }
    return true;
}
}  // namespace

const SourceFile& TestProgramMain()
{
    static const SourceFile main{kTestProgramMainName, ReadBytes(TestProgramMainPath())};
    return main;
}

std::string WithoutHiddenLayoutComplaints(const std::string& output)
{
    std::string kept;
    for (const wxString& line : wxSplit(wxString::FromUTF8(output), wxT('\n'), wxT('\0')))
        if (!line.empty() && !line.Contains(wxT("gdk_window_process_updates: assertion 'GDK_IS_WINDOW (window)' failed")))
            kept += std::string(line.utf8_str()) + "\n";
    return kept;
}

CompileRunResult CompileAndRun(const std::vector<SourceFile>& files, const std::string& arguments,
                               const std::string& extraFlags, const std::string& launcher)
{
    CompileRunResult result;
    TempDir dir;
    if (!WriteSources(dir, files))
    {
        result.compile.output = "could not write the sources";
        return result;
    }
    result.compile = RunCommand(BuildCommand(dir, files, extraFlags, true));
    if (result.compile.exitCode == 0)
        // A program that stops in an assertion dialog or a modal loop would
        // wait for a user: it is ended instead (exit code 124).
        result.run = RunCommand("cd " + ShellQuote(dir.Path().ToStdString()) + " && timeout " + std::to_string(static_cast<int>(TimeLimit(120))) + " " + launcher + " ./prog " +
                                arguments);
    return result;
}

RunResult CompileOnly(const std::vector<SourceFile>& files, const std::string& extraFlags)
{
    TempDir dir;
    if (!WriteSources(dir, files))
        return RunResult{-1, "could not write the sources"};
    return RunCommand(BuildCommand(dir, files, extraFlags, false));
}

RunResult CompileWithWarnings(const std::vector<SourceFile>& files, const std::string& standard)
{
    TempDir dir;
    if (!WriteSources(dir, files))
        return RunResult{-1, "could not write the sources"};
    // The toolkit's headers are the system's: their own warnings are not
    // the code's.
    std::string toolkit;
    std::istringstream flags(WxFlags("--cxxflags"));
    for (std::string flag; flags >> flag;)
        toolkit += " " + (flag.compare(0, 2, "-I") == 0 ? "-isystem " + ShellQuote(flag.substr(2)) : ShellQuote(flag));
    std::string cmd = "cd " + ShellQuote(dir.Path().ToStdString()) + " && failed=0";
    for (const SourceFile& f : files)
        if (IsSource(f))
            cmd += "; " + Compiler() + " -std=" + standard + " -fsyntax-only -Wall -Wextra" + toolkit + " " +
                   ShellQuote(f.name) + " 2>&1 || failed=1";
    return RunCommand(cmd + "; [ $failed = 0 ]");
}

std::string CodeWarnings(const std::string& output)
{
    std::string warnings;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.find("warning:") != std::string::npos && line.find("[-Wunused-variable]") == std::string::npos &&
            line.find("[-Wunused-parameter]") == std::string::npos)
            warnings += line + "\n";
    return warnings;
}

UndeclaredNames FindUndeclaredNames(const std::vector<std::string>& names, const std::vector<std::string>& headers)
{
    // One use of each name a line, as a value the way generated code uses a
    // style, so that each undeclared one gets a message of its own line.
    std::string source = "#include <wx/wx.h>\n";
    for (const std::string& header : headers)
        source += "#include <" + header + ">\n";
    source += "const long kNames[] = {\n";
    for (const std::string& name : names)
        source += "    long(" + name + "),\n";
    source += "    0};\n";
    const RunResult compiled = CompileOnly({{"names.cpp", source}}, "-fsyntax-only -fmax-errors=0");
    UndeclaredNames result;
    // "error: 'wxNAME' was not declared in this scope", its quotes as the
    // compiler's locale writes them.
    std::istringstream lines(compiled.output);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t error = line.find("error: ");
        if (error == std::string::npos)
            continue;
        size_t start = error + 7;
        if (line.compare(start, 1, "'") == 0)
            start += 1;
        else if (line.compare(start, 3, "\xE2\x80\x98") == 0)
            start += 3;
        size_t end = start;
        while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
            ++end;
        if (end > start && line.find("was not declared in this scope", end) != std::string::npos)
            result.names.push_back(line.substr(start, end - start));
        else
            result.otherErrors += line + "\n";
    }
    if (compiled.exitCode != 0 && result.names.empty() && result.otherErrors.empty())
        result.otherErrors = compiled.output;
    return result;
}

std::vector<std::string> UndeclaredNameFailures(const std::map<std::string, std::string>& whereFrom,
                                                const std::vector<std::string>& headers)
{
    std::vector<std::string> names;
    for (const auto& entry : whereFrom)
        names.push_back(entry.first);
    const UndeclaredNames undeclared = FindUndeclaredNames(names, headers);
    std::vector<std::string> failures;
    for (const std::string& name : undeclared.names)
    {
        const auto found = whereFrom.find(name);
        failures.push_back(name + " (" + (found == whereFrom.end() ? std::string() : found->second) +
                           ") is not declared by the installed headers");
    }
    if (!undeclared.otherErrors.empty())
        failures.push_back("the names did not compile:\n" + undeclared.otherErrors);
    return failures;
}

}  // namespace fwtest

#include "testsupport.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fwtest
{

TempDir::TempDir()
{
    wxString base = wxFileName::GetTempDir() + "/fwtest-XXXXXX";
    std::string templ = base.ToStdString();
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()))
        m_path = wxString::FromUTF8(buffer.data());
}

TempDir::~TempDir()
{
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

wxString TempDir::File(const wxString& name) const
{
    return m_path + "/" + name;
}

std::string ReadBytes(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool WriteBytes(const wxString& path, const std::string& bytes)
{
    std::ofstream out(path.fn_str(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), bytes.size());
    return bool(out);
}

wxString SourceDir() { return FW_SOURCE_DIR; }
wxString BinaryDir() { return FW_BINARY_DIR; }

ScriptedAnswerer::ScriptedAnswerer(std::vector<int> answers, int fallback)
    : m_answers(std::move(answers)), m_fallback(fallback)
{
    m_previous = SetMessageAnswerer(this);
}

ScriptedAnswerer::~ScriptedAnswerer()
{
    SetMessageAnswerer(m_previous);
}

int ScriptedAnswerer::Answer(const wxString& message, const wxString& caption, long style,
                             wxWindow*)
{
    m_asked.push_back({message, caption, style});
    if (m_next < m_answers.size())
        return m_answers[m_next++];
    return m_fallback;
}

std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
    {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

RunResult RunCommand(const std::string& commandLine)
{
    RunResult result;
    std::string full = "( " + commandLine + " ) 2>&1";
    FILE* pipe = popen(full.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

namespace
{
const std::string& WxFlags(const char* what)
{
    static std::string cxx, libs;
    std::string& cached = std::string(what) == "--cxxflags" ? cxx : libs;
    if (cached.empty())
    {
        RunResult r = RunCommand(std::string("wx-config ") + what + " std,aui,html,xrc,richtext,"
                                 "propgrid,stc,media,webview,gl,adv,net,xml");
        cached = r.output;
        while (!cached.empty() && (cached.back() == '\n' || cached.back() == '\r'))
            cached.pop_back();
    }
    return cached;
}

std::string CompileCommand(const TempDir& dir, const std::vector<SourceFile>& files,
                           const std::string& extraFlags, bool link, const std::string& output)
{
    std::string cmd = "cd " + ShellQuote(dir.Path().ToStdString()) + " && g++ -std=c++17 -w " +
                      WxFlags("--cxxflags") + " " + extraFlags;
    if (!link)
        cmd += " -c";
    for (const SourceFile& f : files)
        if (f.name.size() > 4 && f.name.compare(f.name.size() - 4, 4, ".cpp") == 0)
            cmd += " " + ShellQuote(f.name);
    if (link)
        cmd += " -o " + ShellQuote(output) + " " + WxFlags("--libs");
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

CompileRunResult CompileAndRun(const std::vector<SourceFile>& files, const std::string& arguments,
                               const std::string& extraFlags)
{
    CompileRunResult result;
    TempDir dir;
    if (!WriteSources(dir, files))
    {
        result.compile.output = "could not write the sources";
        return result;
    }
    result.compile = RunCommand(CompileCommand(dir, files, extraFlags, true, "prog"));
    if (result.compile.exitCode == 0)
        // A program that stops in an assertion dialog or a modal loop would
        // wait for a user: it is ended instead (exit code 124).
        result.run = RunCommand("cd " + ShellQuote(dir.Path().ToStdString()) + " && timeout 120 ./prog " +
                                arguments);
    return result;
}

RunResult CompileOnly(const std::vector<SourceFile>& files, const std::string& extraFlags)
{
    TempDir dir;
    if (!WriteSources(dir, files))
        return RunResult{-1, "could not write the sources"};
    return RunCommand(CompileCommand(dir, files, extraFlags, false, std::string()));
}

}  // namespace fwtest

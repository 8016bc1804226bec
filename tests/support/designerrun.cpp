#include "designerrun.h"

#include <wx/dir.h>
#include <wx/filename.h>

namespace fwtest
{
std::string DesignerPath()
{
    return (BinaryDir() + "/formwrighter").ToStdString();
}

ProgramRun RunDesigner(const TempDir& home, const std::string& arguments,
                       const std::string& extraEnvironment, const std::string& program)
{
    std::string homePath = home.Path().ToStdString();
    std::string command = "cd " + ShellQuote(homePath) + " && env -u FORMWRIGHTERDIR HOME=" +
                          ShellQuote(homePath) + " XDG_CONFIG_HOME=" +
                          ShellQuote(homePath + "/config") + " XDG_CACHE_HOME=" +
                          ShellQuote(homePath + "/cache") + " " + extraEnvironment +
                           " timeout 60 " + ShellQuote(program.empty() ? DesignerPath() : program) + " " + arguments;
    RunResult result = RunCommand(command);
    return ProgramRun{result.exitCode, result.output};
}

std::map<std::string, std::string> ReadCodeFiles(const wxString& folder,
                                                 std::string (*clean)(const std::string&))
{
    std::map<std::string, std::string> files;
    wxArrayString names;
    wxDir::GetAllFiles(folder, &names, wxT("*.cpp"), wxDIR_FILES);
    wxDir::GetAllFiles(folder, &names, wxT("*.h"), wxDIR_FILES);
    for (const wxString& name : names)
        files[wxFileName(name).GetFullName().ToStdString()] = clean(ReadBytes(name));
    return files;
}
}  // namespace fwtest

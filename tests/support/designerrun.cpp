#include "designerrun.h"

namespace fwtest
{
std::string DesignerPath()
{
    return (BinaryDir() + "/formwrighter").ToStdString();
}

ProgramRun RunDesigner(const TempDir& home, const std::string& arguments,
                       const std::string& extraEnvironment)
{
    std::string homePath = home.Path().ToStdString();
    std::string command = "cd " + ShellQuote(homePath) + " && env -u FORMWRIGHTERDIR HOME=" +
                          ShellQuote(homePath) + " XDG_CONFIG_HOME=" +
                          ShellQuote(homePath + "/config") + " " + extraEnvironment +
                          " timeout 60 " + ShellQuote(DesignerPath()) + " " + arguments;
    RunResult result = RunCommand(command);
    return ProgramRun{result.exitCode, result.output};
}
}  // namespace fwtest

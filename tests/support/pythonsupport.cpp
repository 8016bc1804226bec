/*
 * Builds shell command lines for RunCommand and returns its result unchanged; a script lies in a
 * temporary folder that goes when RunPython returns.
 */
#include "pythonsupport.h"

namespace fwtest
{

RunResult RunPython(const std::string& script, const std::string& arguments,
                    const std::string& workingFolder)
{
    TempDir dir;
    const wxString path = dir.File("script.py");
    if (!WriteBytes(path, script))
        return RunResult{-1, "could not write the script"};
    std::string command;
    // The "&&" keeps the script from running in the wrong folder when cd fails.
    if (!workingFolder.empty())
        command = "cd " + ShellQuote(workingFolder) + " && ";
    command += "python3 " + ShellQuote(path.ToStdString()) + " " + arguments;
    return RunCommand(command);
}

RunResult RunIn(const wxString& folder, const std::string& commandLine)
{
    return RunCommand("cd " + ShellQuote(folder.ToStdString()) + " && " + commandLine);
}

}  // namespace fwtest

/*
 * Starts the designer, or a shell script that drives it, through a command line whose HOME and XDG
 * folders lie inside a TempDir. The settings functions prepare the file that such a run finds
 * under "config", so they have to be called before it. RunDesigner does part of this itself, while
 * RunScriptOnOwnDisplay leaves it to the caller. ReadCodeFiles then collects generated code for
 * comparison.
 */
#include "designerrun.h"

#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include "support/timelimit.h"

namespace fwtest
{
std::string DesignerPath()
{
    return (BinaryDir() + "/formwrighter").ToStdString();
}

wxString DesignerSettingsFile(const TempDir& home)
{
    return home.File(wxT("config/Brackwell Software/Formwrighter/registry.cnf"));
}

bool WriteDesignerSettings(const TempDir& home, const std::string& text)
{
    const wxString path = DesignerSettingsFile(home);
    // With wxPATH_MKDIR_FULL missing parent folders are made too, and a folder that already exists
    // counts as success.
    return wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) && WriteBytes(path, text);
}

bool MarkSetupWizardRun(const TempDir& home)
{
    const wxString path = DesignerSettingsFile(home);
    if (!wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    wxFileConfig settings(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    settings.SetExpandEnvVars(false);
    // Any non-zero value counts as a wizard already run and is left alone; 521 is written only
    // over a missing entry or a zero.
    if (settings.ReadLong(wxT("General/SetupWizardRunLastVersion"), 0) != 0)
        return true;
    // Flush writes the file now, so a failure shows in the result and the designer started next
    // finds the entry on disk.
    return settings.Write(wxT("General/SetupWizardRunLastVersion"), 521L) && settings.Flush();
}

ProgramRun RunDesigner(const TempDir& home, const std::string& arguments,
                       const std::string& extraEnvironment, const std::string& program)
{
    // With local settings the home's store is not read, and must stay
    // untouched.
    if (arguments.find("--local-settings") == std::string::npos)
        MarkSetupWizardRun(home);
    std::string homePath = home.Path().ToStdString();
    // extraEnvironment comes after the fixed assignments, so a variable named in both takes the
    // extra value. When the time is up, timeout itself exits with 124.
    std::string command = "cd " + ShellQuote(homePath) + " && env -u FORMWRIGHTERDIR HOME=" +
                          ShellQuote(homePath) + " XDG_CONFIG_HOME=" +
                          ShellQuote(homePath + "/config") + " XDG_CACHE_HOME=" +
                          ShellQuote(homePath + "/cache") + " " + extraEnvironment +
                           " timeout " + std::to_string(static_cast<int>(TimeLimit(60))) + " " + ShellQuote(program.empty() ? DesignerPath() : program) + " " + arguments;
    RunResult result = RunCommand(command);
    return ProgramRun{result.exitCode, result.output};
}

std::string RunScriptOnOwnDisplay(const TempDir& home, const std::string& script,
                                  const std::string& extraEnvironment)
{
    if (!WriteBytes(home.File("drive.sh"), script))
        return "drive.sh not written";
    wxFileName::Mkdir(home.File("run"), 0700);
    const std::string homePath = home.Path().ToStdString();
    // DISPLAY is removed so that the script cannot reach the display of the user running the
    // tests. The cd lets "sh drive.sh" find the script by its bare name. Only the output is
    // returned; the exit code is dropped.
    return RunCommand("cd " + ShellQuote(homePath) + " && env -u DISPLAY -u FORMWRIGHTERDIR HOME=" +
                      ShellQuote(homePath) + " XDG_CONFIG_HOME=" + ShellQuote(homePath + "/config") +
                      " XDG_RUNTIME_DIR=" + ShellQuote(homePath + "/run") + " DESIGNER=" +
                      ShellQuote(DesignerPath()) + " " + extraEnvironment +
                      " timeout 150 " + OnOwnDisplay() + " sh drive.sh 2>&1")
        .output;
}

// In "gone", kill -0 sends no signal and only asks whether the process exists: 300 rounds of 0.1 s
// make the half minute. Its closing wait works only for a process that the script's own shell
// started.
const char* const kScriptHelpers =
    "find() { timeout 60 xdotool search --sync --onlyvisible --name \"$1\" 2>/dev/null | head -1; }\n"
    "gone() { i=0; while [ $i -lt 300 ] && kill -0 $1 2>/dev/null; do sleep 0.1; i=$((i+1)); done;"
    " kill -0 $1 2>/dev/null && { echo \"still running\"; kill $1; }; wait $1; }\n";

std::string UnderOpenbox(const std::string& command)
{
    // Polls the root window property that a running window manager sets, up to 300 times 0.1 s
    // apart, and exits with 125 if it never appears. Because of exec the command replaces the
    // shell, so its exit code is the one seen.
    return "sh -c " + ShellQuote("openbox & i=0; until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "
                                 "'window id'; do [ $i -lt 300 ] || exit 125; sleep 0.1; i=$((i+1)); done; exec " +
                                 command);
}

std::map<std::string, std::string> ReadCodeFiles(const wxString& folder,
                                                 std::string (*clean)(const std::string&))
{
    std::map<std::string, std::string> files;
    wxArrayString names;
    wxDir::GetAllFiles(folder, &names, wxT("*.cpp"), wxDIR_FILES);
    wxDir::GetAllFiles(folder, &names, wxT("*.h"), wxDIR_FILES);
    // The second GetAllFiles added to the same array, so both kinds are handled here. clean is
    // called unconditionally and must not be null.
    for (const wxString& name : names)
        files[wxFileName(name).GetFullName().ToStdString()] = clean(ReadBytes(name));
    return files;
}
}  // namespace fwtest

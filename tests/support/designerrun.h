// Runs the built designer as a child process with a private home, so that
// no test reads or writes the settings (or the cache) of the user running
// the tests.
#pragma once

#include <map>
#include <string>

#include "support/testsupport.h"

namespace fwtest
{
struct ProgramRun
{
    int exitCode = -1;
    std::string output;
};

// The designer's path in the build tree.
std::string DesignerPath();

// The designer's user settings file in that home folder (with
// XDG_CONFIG_HOME at "config" in it).
wxString DesignerSettingsFile(const TempDir& home);

// Records in the home's user settings, keeping what they hold, that the
// setup wizard was run: a designer started there on fresh settings would
// otherwise open with the wizard waiting for a user. False when the file
// could not be written.
bool MarkSetupWizardRun(const TempDir& home);

// Writes the home's user settings file with the text, making its folder;
// false when it could not be written.
bool WriteDesignerSettings(const TempDir& home, const std::string& text);

// Runs the designer with the arguments (already quoted) inside the home
// folder; extraEnvironment is put before the command ("NAME=value ...").
// Unless the arguments ask for local settings, the home's settings are
// marked as after the setup wizard first.
// The command is limited in time, so a run that would wait for a user
// fails instead of hanging. program names another build of the designer to
// run in the same way (the built one when empty).
ProgramRun RunDesigner(const TempDir& home, const std::string& arguments,
                       const std::string& extraEnvironment = std::string(),
                       const std::string& program = std::string());

// Runs the shell script (written to "drive.sh" in the home folder) on an X
// display of its own, inside the home folder with its settings there and
// $DESIGNER naming the designer; extraEnvironment ("NAME=value ...") is
// added. The settings are not marked: the caller prepares them. What the
// script printed comes back.
std::string RunScriptOnOwnDisplay(const TempDir& home, const std::string& script,
                                  const std::string& extraEnvironment = std::string());

// Shell functions for such scripts: "find PATTERN" waits (a minute at
// most) for a shown window whose name matches and prints its id, nothing
// when none comes; "gone PID" waits (half a minute at most) for the process
// to end, and ends it, saying "still running", when it does not.
extern const char* const kScriptHelpers;

// The command (a shell word list) started once openbox manages the display
// it runs on, as a user's desktop has a window manager.
std::string UnderOpenbox(const std::string& command);

// The C++ files (".cpp" and ".h") directly in the folder, by name, each
// passed through clean (which takes out what differs between runs).
std::map<std::string, std::string> ReadCodeFiles(const wxString& folder,
                                                 std::string (*clean)(const std::string&));
}  // namespace fwtest

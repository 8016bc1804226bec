// Runs the built designer as a child process with a private home, so that
// no test reads or writes the settings of the user running the tests.
#pragma once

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

// Runs the designer with the arguments (already quoted) inside the home
// folder; extraEnvironment is put before the command ("NAME=value ...").
// The command is limited in time, so a run that would wait for a user
// fails instead of hanging.
ProgramRun RunDesigner(const TempDir& home, const std::string& arguments,
                       const std::string& extraEnvironment = std::string());
}  // namespace fwtest

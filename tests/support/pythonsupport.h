// Running small Python scripts from tests, to build fixtures (archives with
// odd entries, encoded files) and to check results with Python's own
// libraries (zipfile, tarfile, uuid, codecs).
#pragma once

#include <string>

#include "testsupport.h"

namespace fwtest
{

// Runs the script with python3; arguments are appended as they stand (quote
// them with ShellQuote). The working folder is the given one when not empty.
RunResult RunPython(const std::string& script, const std::string& arguments = std::string(),
                    const std::string& workingFolder = std::string());

// Runs a shell command line in the given folder.
RunResult RunIn(const wxString& folder, const std::string& commandLine);

}  // namespace fwtest

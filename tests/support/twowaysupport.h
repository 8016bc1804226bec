// The two ways a design becomes live windows, compared: the designer's batch
// run writes the C++ class and the XRC resource of a project, one small
// program built against the toolkit creates the top-level window from the
// class and loads it from the resource, describes both live trees alike
// (tests/support/programs/twowaydump.cpp) and reports each entry in which
// they differ.
#pragma once

#include <string>
#include <vector>

#include "support/testsupport.h"

namespace fwtest
{
// A project and what its batch run writes for the one top-level window to
// compare.
struct TwoWayDesign
{
    std::string project;        // the project file's text
    std::string header;         // the generated class's files, as the project names them
    std::string source;
    std::string className;      // the generated class
    std::string xrcFile;        // the resource file the project writes
    std::string objectName;     // the top-level object's name in the resource
    std::string objectClass = "wxDialog";
    // Files the project names (pictures), written beside it first.
    std::vector<SourceFile> besideProject;
};

// One entry that differs. The path names a window by the names from the
// top-level one ("(top)") down, a sizer as "<window>/sizer", a sizer item by
// its index; "(log)" and "(assert)" hold what was logged or asserted while
// that side was built, keyed by its order.
struct TwoWayDifference
{
    std::string path;
    std::string key;
    std::string code;       // the value in the window built from C++
    std::string resource;   // the value in the window loaded from XRC
};

struct TwoWayResult
{
    // Set when a step before the comparison failed (generation, compiling,
    // running); the comparison's own findings are in differences.
    std::string failure;
    std::vector<TwoWayDifference> differences;
    std::string codeDump;       // "path <tab> key <tab> value" lines of each tree
    std::string resourceDump;
};

// Generates, builds, runs and compares as above.
TwoWayResult CompareCodeAndResource(const TwoWayDesign& design);

// The project's text with every value stored under the name replaced, e.g.
// WithStoredValue(project, "proxy-Dialog units", "1").
std::string WithStoredValue(std::string project, const std::string& name, const std::string& value);

// One line for a failure message.
std::string Describe(const TwoWayDifference& difference);
}  // namespace fwtest

// The windows of classes the toolkit's XRC loader makes, held against the
// loader: a resource for each case, loaded by the loader (with the handlers
// of the AUI classes, the ribbon, the styled and the rich text control a
// program adds),
// imported, written back and loaded again, and the C++ generated from the
// imports of all the cases compiled into one program (-Wall -Wextra) that
// makes each design and describes its tree (tests/support/programs/
// windowtree.h): both trees and the written-back one must agree, without a
// warning, an assertion or a log line.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/designfixture.h"

class wxXmlResource;
class wxWindow;

namespace fwtest
{
// One resource: a top-level object of the class, named (and its design's
// class named) after the case, holding the objects given. A case whose
// class the loader takes in another form only (a list view through the list
// control's handler) gives the loader that form, and its written-back
// resource is not loaded.
struct LoaderMadeCase
{
    const char* name;
    const char* objects;
    const char* topClass = "wxDialog";
    const char* loaderObjects = nullptr;
};

// The loader's handlers a program that loads every class adds: the
// toolkit's own and those of the AUI classes, the ribbon, the styled text
// control and the rich text control, which the toolkit's own leave out.
void AddEveryLoaderHandler(wxXmlResource& loader);
// Un-initialises and deletes the AUI managers the loader made for the
// windows of the tree, as the program that loads them does before the
// windows go (a notebook's own manager is its own).
void ReleaseLoaderManagers(wxWindow* window);
// A window tree's description without the windows' names, which only the
// resource gives them: the generated code makes them with the class's.
std::string WithoutWindowNames(const std::string& description);

class LoaderMadeTest : public DesignProjectTest
{
protected:
    // The cases' resources in one file of that name; see above. What the
    // user would change before the code is made (a window the code is to
    // make in place rather than fetch), the adjustment changes in each
    // imported design.
    void ExpectCodeMakesWhatTheLoaderMakes(const std::string& file, const std::vector<LoaderMadeCase>& cases,
                                           const std::function<void(wbProxy* design)>& adjust = nullptr);
    // The designs of a project (each top-level one named after its case,
    // the cases' objects left out), written as a resource and loaded by the
    // loader, against their C++ compiled into one program and run.
    void ExpectCodeMakesWhatItsResourceMakes(pmProject* project, const std::string& file,
                                             const std::vector<LoaderMadeCase>& cases);

private:
    // The designs' C++ in one program, each tree against the one given for
    // its case.
    void ExpectCodeMakes(pmProject* project, const std::vector<LoaderMadeCase>& cases,
                         const std::map<std::string, std::string>& loaded);
};
}  // namespace fwtest

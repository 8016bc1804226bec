// What the toolkit's loader makes of a file and what generated code makes of
// its designs, told alike (tests/support/programs/windowtree.h), beside
// those of support/loadermadefixture.h: the parent a top-level object is
// made in, the windows laid out as showing lays them out, the loader's
// managers, and the program that makes generated designs and tells their
// trees.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

#include "support/loadermadefixture.h"
#include "support/testsupport.h"

class wxAuiManager;
class wxWindow;

namespace fwtest
{
// The parent the loader makes a top-level object of the class in: a
// panel is made in a frame that stays hidden for the whole run.
wxWindow* LoaderParentFor(const wxString& className);

// The managers the loader made for the window and those in it, which the
// loader's AUI handler un-initialises as their windows go: a program that
// keeps its loader deletes them after the windows, and before the loader.
std::vector<wxAuiManager*> LoaderManagers(wxWindow* window);

// The loader's window as it shows, its sizes compared with those the
// generated code gives: laid out as showing it lays it out. The loader never
// lays out a property sheet: the program that loads one does.
void LaidOutAsShown(wxWindow* window);

// The main of a program that makes each design through the function
// declared for it and prints its tree after "== <name>" (a toolkit
// assertion as "Assert ...", an error or message it logs as "Log ...",
// before it): the calls are statements
// "\tDescribe(\"name\", Make_name());". PanelHost() gives the frame a
// panel is made in.
std::vector<SourceFile> DescribingProgram(const std::string& declarations, const std::string& calls);
}  // namespace fwtest

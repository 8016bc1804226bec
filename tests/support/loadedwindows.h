// What the toolkit's loader makes of a file and what generated code makes of
// its designs, told alike (tests/support/programs/windowtree.h): the
// handlers a program that loads every class adds, the windows laid out as
// showing lays them out, the loader's managers released as a program
// releases them, and the program that makes generated designs and tells
// their trees.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

#include "support/testsupport.h"

class wxAuiManager;
class wxWindow;
class wxXmlResource;

namespace fwtest
{
// The toolkit's own handlers, and those of the styled text control, the AUI
// classes (the AUI tool bar's among them) and the ribbon, which a program
// that loads one adds.
void AddLoaderHandlers(wxXmlResource& loader);

// The parent the loader makes a top-level object of the class in: a
// panel is made in a frame that stays hidden for the whole run.
wxWindow* LoaderParentFor(const wxString& className);

// The loader makes a managing window's wxAuiManager on the heap and leaves
// it to the program, which un-initialises and deletes it before the window
// goes, as a test does with this. A notebook's own manager is its own.
void ReleaseLoaderManagers(wxWindow* window);
// The managers the loader made for the window and those in it, which the
// loader's AUI handler un-initialises as their windows go: a program that
// keeps its loader deletes them after the windows, and before the loader.
std::vector<wxAuiManager*> LoaderManagers(wxWindow* window);

// The loader's window as it shows, its sizes compared with those the
// generated code gives: laid out as showing it lays it out. The loader never
// lays out a property sheet: the program that loads one does.
void LaidOutAsShown(wxWindow* window);

// The lines of a description without the windows' names, which only the
// resource gives them: the generated code makes them with the class's.
std::string WithoutNames(const std::string& description);

// The main of a program that makes each design through the function
// declared for it and prints its tree after "== <name>" (a toolkit
// assertion as "Assert ...", an error or message it logs as "Log ...",
// before it): the calls are statements
// "\tDescribe(\"name\", Make_name());". PanelHost() gives the frame a
// panel is made in.
std::vector<SourceFile> DescribingProgram(const std::string& declarations, const std::string& calls);
}  // namespace fwtest

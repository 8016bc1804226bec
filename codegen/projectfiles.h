// The project's C++ files as the build files see them: the element
// documents that generate a source or header, and the user's own source
// and header documents.
#pragma once

#include <wx/string.h>

#include <vector>

class pmDocument;
class pmProject;

// Appends, depth first from the start document (null: the project's root),
// every element document with an implementation file and every source
// document of a C or C++ source file that no element already stands for.
bool CollectImplementationDocuments(pmProject* project, std::vector<pmDocument*>& documents,
                                    pmDocument* start = nullptr);
// The same for header files.
bool CollectHeaderDocuments(pmProject* project, std::vector<pmDocument*>& documents,
                            pmDocument* start = nullptr);

// A file name made from a class name: without blanks and the characters no
// file name takes, lower-cased unless the user keeps the case.
wxString MakeClassFilename(const wxString& className, const wxString& extension,
                           bool preserveCase = false);
// The path relative to the project's folder when it can be made so.
wxString MakeRelativeToProject(const wxString& path, pmProject* project);

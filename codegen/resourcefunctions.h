// The project's resource functions class: one static function per
// stand-alone menu bar or menu, and static accessors for the bitmaps and
// icons those menus use. Its header and implementation are written whole
// the first time and merged section by section afterwards, so the user's
// own lines stay.
#pragma once

#include <wx/string.h>

#include <vector>

class pmDocument;
class wbProxy;

// Appends the stand-alone elements of the element documents below the
// folder, each document before its children.
void CollectStandaloneElements(std::vector<wbProxy*>& list, pmDocument* folder);
// The stand-alone elements of the element's project, in any of its folders;
// the element itself when it is stand-alone and in no project.
std::vector<wbProxy*> wbStandaloneElementsOf(wbProxy* element);

// The class name the project's settings give the resource class
// ("AppResources" by default, "Resources" without designer settings).
wxString wbGetResourceClassName(wbProxy* element);
// The resource class's files: the project's settings with ".h" or ".cpp"
// added when they have no extension, made full paths when asked.
wxString wbGetResourceHeaderFilename(wbProxy* element, bool absolute);
wxString wbGetResourceImplementationFilename(wbProxy* element, bool absolute);

// The class declaration with its constructor and an empty resource
// functions section.
wxString ResourceClassDeclaration(const wxString& className);

// Writes (or merges into) the resource class header and implementation for
// a generation of the element, and answers the text the file holds; written
// tells whether the file now holds it.
wxString GenerateResourceHeader(wbProxy* element, bool* written = nullptr);
wxString GenerateResourceImplementation(wbProxy* element, bool* written = nullptr);

// What the design module checks of a project: generated file names that two
// elements would share, the application element and its main window.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class pmDocument;
class pmProject;
class wbProxy;

// True when another element of the project already generates into the file
// (its implementation, header or XRC file, names compared as stored), or
// when the file is the project's resource class implementation; the
// message then says so. The element being edited and its top-level owner
// do not count. Searches below the document, the project's root when none
// is given. An empty name is never taken.
bool CheckFilenameUnique(pmProject* project, const wxString& filename, wbProxy* element,
                         wxString& message, pmDocument* document = nullptr);

// Adds the "Id name" values of the project's designs (the designs in its
// Windows folder), each once: of every element, or (topLevelOnly) of the
// top-level windows only. The element's project, or the current project
// when the element is null; nothing without designer data.
void CollectProjectIdNames(wxArrayString& names, wbProxy* element, bool topLevelOnly);

// The project's application element, or null.
wbProxy* FindAppProxy(pmProject* project);
// The element the application element's "Main window" names, or null.
wbProxy* GetMainWindowProxy(pmProject* project);
// The project's first window design becomes the window its program shows:
// when the application element names no main window and the design is the
// project's only dialog or frame, "Main window" takes the design's id name
// as part of adding the design, not as an undo step of the application's
// design. True when it did.
bool ChooseFirstMainWindow(pmProject* project, wbProxy* window);
// When the element is the application's main window, the application
// element is marked modified so that its code is written again; true.
bool MarkAppModifiedIfMainWindow(pmProject* project, wbProxy* element);

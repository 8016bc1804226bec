// Where a project keeps its application element, and the identifier names
// of its designs.
#pragma once

#include <wx/arrstr.h>

class pmDocument;
class pmProject;
class wbProxy;

// The project's application element: the root element of the first element
// document directly in the folder of element documents (the project's root
// document when no folder is given) whose element is the application
// object. Null when there is none.
wbProxy* wbFindAppProxyInFolder(pmProject* project, pmDocument* elementFolder);

// Adds the "Id name" values of the designs in the folder of element
// documents and in the folders the user made inside it, in project order,
// each once: every element of each design, or (topLevelOnly) its top-level
// windows only (wbProxy::CollectIdNames).
void wbCollectIdNamesInFolder(pmDocument* elementFolder, wxArrayString& names, bool topLevelOnly);

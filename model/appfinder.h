// Where a project keeps its application element.
#pragma once

class pmDocument;
class pmProject;
class wbProxy;

// The project's application element: the root element of the first element
// document directly in the folder of element documents (the project's root
// document when no folder is given) whose element is the application
// object. Null when there is none.
wbProxy* wbFindAppProxyInFolder(pmProject* project, pmDocument* elementFolder);

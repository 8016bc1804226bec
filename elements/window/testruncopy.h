// The copy of a design that a test run shows: the design stays as it is
// while the user tries its copy.
#pragma once

class wbProxy;
class wxWindow;

// Gives the new copy the source's document, its own properties, then the
// children and properties of the design the source belongs to (the source
// itself when it is the design), and its live windows. The document lists
// the copy as temporary until the copy goes.
void wbFillTestRunCopy(wbProxy* source, wbProxy* copy);

// The window a test window of the copy belongs to: the one the design is
// shown in (the main window, or the design's own frame when it is
// undocked), else the program's main window.
wxWindow* wbTestWindowParent(wbProxy* copy);

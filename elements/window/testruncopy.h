// The copy of a design that a test run shows: the design stays as it is
// while the user tries its copy.
#pragma once

class wbProxy;

// Gives the new copy the source's document, its own properties, then the
// children and properties of the design the source belongs to (the source
// itself when it is the design), and its live windows. The document lists
// the copy as temporary until the copy goes.
void wbFillTestRunCopy(wbProxy* source, wbProxy* copy);

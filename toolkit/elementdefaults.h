// The default values the user keeps per element kind for placing a new
// element in its parent sizer, and the file that keeps them between runs.
#pragma once

class wbProperties;

// Appends the built-in sizer-item defaults: position, size, alignment,
// stretch factor, border and the sizer flags, with the names every element
// carries, so that they apply to a new element by name.
void wbDefineSizerItemDefaults(wbProperties& properties);

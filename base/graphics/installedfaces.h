// The face names of the fonts installed, as the toolkit's font enumerator
// gives them to a program that shows windows, with or without the window
// system.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Every face name the enumerator lists (all encodings, fixed-width or not):
// with the window system, the enumerator's own list; without it (a batch
// run), the families the font configuration knows, with the generic faces
// the text layout library adds to them ("Sans", "Serif", "Monospace",
// "System-ui"), which is the same list.
wxArrayString GetInstalledFaceNames();

// The first of the names separated by commas that is an installed face,
// ignoring case, as the system spells it; empty when none is.
wxString SelectInstalledFace(const wxString& faces);

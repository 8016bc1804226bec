// The C++ statements for what an import kept of an XRC object unseen (see
// wbSetKeptValue): the settings of the toolkit's own that the generated code
// can make as the resource loader makes them from the tags (a window's
// variant, a slider's steps, a button's stock pictures, a sizer item's
// minimum size, a flexible grid's direction and growth). Other kept tags
// are written back to XRC only.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wbProxy;

// The statements for the element made in the variable; empty when it kept
// nothing the code makes.
wxString wbKeptXRCTagsCode(wbProxy* element, const wxString& variable);
// The headers those statements need, added to the list once each.
void wbAddKeptXRCTagsIncludes(wbProxy* element, wxArrayString& includes);

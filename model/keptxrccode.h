// The C++ statements for what an import kept of an XRC object unseen (see
// wbSetKeptValue): the settings of the toolkit's own that the generated code
// can make as the resource loader makes them from the tags (a window's
// variant, a slider's steps, a button's stock pictures, a sizer item's
// minimum size, a flexible grid's direction and growth, a wizard's border,
// a status bar's field styles, a book's stock image list, a page's image
// and selection, a tool's checked state). Other kept tags are written back
// to XRC only.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wbProxy;

// The statements for the element made in the variable; empty when it kept
// nothing the code makes.
wxString wbKeptXRCTagsCode(wbProxy* element, const wxString& variable);
// The statements for a status bar's kept field styles ("styles"), run once
// it has the number of fields; empty unless it kept one style a field.
wxString wbKeptXRCStatusStylesCode(wbProxy* element, const wxString& variable, int fieldCount);
// The statements that give a book the image list its kept "imagelist"
// describes (stock pictures only), run once the book exists; empty
// otherwise.
wxString wbKeptXRCImageListCode(wbProxy* book, const wxString& variable);
// The statements for a page's kept "image" and "selected", run once the
// page is the book's page at the index.
wxString wbKeptXRCPageCode(wbProxy* page, const wxString& book, int index);
// Whether the object's kept tags hold the tag with the value "1" (a tool's
// "checked").
bool wbKeptXRCFlag(wbProxy* element, const wxString& tag);
// The headers those statements need, added to the list once each.
void wbAddKeptXRCTagsIncludes(wbProxy* element, wxArrayString& includes);

// The 24 by 24 palette images of the element kinds.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// Side of every palette image, in pixels.
enum { wbELEMENT_IMAGE_SIZE = 24 };

// The picture of a kind that brings none of its own.
wxBitmap wbGetGenericElementBitmap();

// The picture of one kind of the standard table: a tile in the colour of its
// category with a short mark for the kind. Kinds that share a picture pass
// the same image key; the same key always gives the same bitmap.
wxBitmap wbGetElementBitmap(const wxString& imageKey, const wxString& category);

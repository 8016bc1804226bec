// Images in generated code: what kinds of image an element lists, and the
// mark that tells the image files this program writes beside the user's
// images from the user's own files.
#pragma once

#include <wx/string.h>

// Kinds of image references (the flags of wbProxy::GetImagePropertyNames,
// wbProxy::CollectImageFiles and wbProxy::GenerateImageExpression).
enum
{
    wbIMAGE_BITMAPS = 0x1,
    wbIMAGE_ICONS = 0x2,
    wbIMAGE_ART_REFERENCES = 0x10
};

// The first line of every ".xpm" and ".inc" file converted from another
// image; a file without it is the user's and is never overwritten.
extern const char* const wbGENERATED_IMAGE_MARK;   // "/* Converted by Formwrighter"

// Whether the file exists and carries the mark near its start.
bool wbIsGeneratedImageFile(const wxString& path);

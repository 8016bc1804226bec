// What the toolkit's XRC loader makes of a sizer item's "flag" text: the
// flags it passes to the sizer item, after leaving out the names that do
// not go together in the sizer holding the item (an alignment along a box,
// wxEXPAND beside an alignment across it, two alignments of one direction,
// a centre beside wxEXPAND in a grid), each of which it complains of.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The sizer holding the item, as the loader tells its rules apart: a box
// (also a static box's sizer and a wrap sizer) by its direction, and any
// other sizer (a grid, flexible grid or grid bag) as two-dimensional.
enum class wbXRCSizerShape
{
    HorizontalBox,
    VerticalBox,
    Grid
};

struct wbXRCSizerFlags
{
    // The flags of the toolkit's sizer item.
    long m_flags = 0;
    // One text for each name the loader leaves out, saying why.
    wxArrayString m_complaints;
};

wbXRCSizerFlags wbReadXRCSizerFlags(const wxString& text, wbXRCSizerShape shape);

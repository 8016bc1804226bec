// The sizer-item flags of an element: the number for its live sizer item,
// the flag expression for generated code, and the sentence that describes
// them in the help pane.
#pragma once

#include <wx/string.h>

// What the flags are computed from: the element's sizer-item properties and
// what its parent sizer allows.
struct wbSizerItemSettings
{
    bool m_hasParent = false;
    bool m_parentAlignsHorizontally = false;   // e.g. a vertical box sizer
    bool m_parentAlignsVertically = false;     // e.g. a horizontal box sizer
    wxString m_alignH;                         // "Left", "Right", "Centre", "Expand"
    wxString m_alignV;                         // "Top", "Bottom", "Centre", "Expand"
    // The border sides and the other sizer flags that are set, for the
    // project's target version: their bits, and their names joined by "|"
    // in property order.
    long m_borderBits = 0;
    long m_flagBits = 0;
    wxString m_borderNames;
    wxString m_flagNames;
    wxString m_targetVersion;                  // empty or "<Any>": no limit
    bool m_adjustMinSize = false;              // the old wxADJUST_MINSIZE flag is set
};

class wbSizerItemFlags
{
public:
    // The flags for a live sizer item.
    static long GetFlags(const wbSizerItemSettings& settings);
    // The flag expression of an Add call, "0" when nothing is set.
    static wxString GetCode(const wbSizerItemSettings& settings);
    // The help-pane text: a description of borders, stretching and
    // alignment, followed by the add-to-sizer statement.
    static wxString Describe(const wbSizerItemSettings& settings, int stretch, int border,
                             const wxString& addToSizerCode);
};

// The rows and columns of the toolkit's grids, held to what its sizers can
// lay out: a grid sizer's count of rows or columns (0: worked out from the
// items) and a grid bag item's cell from 0, its span from 1, none past the
// largest. Below that the toolkit's layout divides by zero or reads before
// its first item; past it, its products of rows and columns overflow.
const long wbLARGEST_GRID_COUNT = 1000;
// Whether the count is one a grid sizer takes as it stands.
inline bool wbIsGridCount(long count)
{
    return count >= 0 && count <= wbLARGEST_GRID_COUNT;
}
// A grid bag item's row or column (negative ones are the first, as the
// toolkit's loader reads them) and its span (less than one is one).
inline long wbGridBagCell(long cell)
{
    return cell < 0 ? 0 : cell > wbLARGEST_GRID_COUNT ? wbLARGEST_GRID_COUNT : cell;
}
inline long wbGridBagSpan(long span)
{
    return span < 1 ? 1 : span > wbLARGEST_GRID_COUNT ? wbLARGEST_GRID_COUNT : span;
}

/*
 * Helps the sizer elements with escaped descriptions, a shared member variable property, an
 * orientation preset and a guard line for generated grid bag code. The guard compares an item only
 * with the siblings before it, so its answer depends on the order of the children.
 */
#include "elements/window/sizerhelpers.h"

#include <wx/intl.h>

#include "base/text/markup.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "model/sizerflags.h"

wxString EscapeDescription(const wxString& text)
{
    wxString result = text;
    EscapeMarkup(result, true);
    return result;
}

void AddSizerMemberVariableProperty(wbProxy* element)
{
    element->GetProperties().AddProperty(new wbProperty(
        _("The member variable name, such as m_theSizer. Leave blank if you don't need a member variable "
          "for this sizer."),
        wxVariant(wxString(), wbPROP_MEMBER_VARIABLE_NAME)))
        ->DeclareCode(wbCodeKind::CppName);
}

void PresetSizerOrientation(wbProxy* element, wbProxy*, wbKindPreset preset)
{
    if (preset == wbPRESET_HORIZONTAL || preset == wbPRESET_VERTICAL)
        element->GetProperties().SetPropertyString(wbPROP_ORIENTATION,
                                                   preset == wbPRESET_VERTICAL ? wxT("Vertical") : wxT("Horizontal"));
}

namespace
{
// The cells of an item of a grid bag: rows, then columns, each from the
// first to one past the last.
struct GridBagCells
{
    // Members are initialised in the order of this declaration, so row must stay before rows and
    // column before columns, which are computed from them.
    long row, rows, column, columns;
    explicit GridBagCells(wbProxy* element)
        : row(wbGridBagCell(element->GetPropertyLong(wbPROP_GRID_Y))),
          rows(row + wbGridBagSpan(element->GetPropertyLong(wbPROP_SPAN_Y))),
          column(wbGridBagCell(element->GetPropertyLong(wbPROP_GRID_X))),
          columns(column + wbGridBagSpan(element->GetPropertyLong(wbPROP_SPAN_X)))
    {
    }
    // The ends are exclusive: an item on rows 0 and 1 (row 0, rows 2) does not meet one that
    // starts at row 2, since 2 < 2 fails.
    bool Meets(const GridBagCells& other) const
    {
        return row < other.rows && other.row < rows && column < other.columns && other.column < columns;
    }
};
}  // namespace

// The text is an if line without a statement, so the caller must write the Add call straight after
// it. Reaching the element itself ends the search: a later sibling that overlaps gets its own
// test.
wxString GridBagCellTakenTest(wbProxy* element, const wxString& sizer)
{
    wbProxy* parent = element->GetParent();
    if (!parent)
        return wxString();
    const GridBagCells cells(element);
    for (wbProxy* sibling : parent->GetChildren())
    {
        if (sibling == element)
            return wxString();
        if (sibling->HasProperty(wbPROP_GRID_X) && GridBagCells(sibling).Meets(cells))
            return wxString::Format(wxT("\tif (!%s->CheckForIntersection(wxGBPosition(%ld, %ld), wxGBSpan(%ld, %ld)))\n"),
                                    sizer, cells.row, cells.column, cells.rows - cells.row,
                                    cells.columns - cells.column);
    }
    return wxString();
}

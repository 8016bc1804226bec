/*
 * Moves settings between a rich-text table and the record that the dialog edits. InitFromTable
 * condenses a rectangle of cells into single values; ApplyTo spreads them over the cells again,
 * using the record as first read to tell which cell settings were changed. A line between two
 * cells may be stored in either of them, so reading falls back to the neighbour's facing border
 * and writing clears that border. An edge or inner line whose width is not valid means "no change"
 * and is skipped on writing.
 */
#include "widgets/richtexttablepropertiesdata.h"

// These names are the keys for both reading and writing, so a changed string would no longer find
// values already stored in a table. The extern declarations in the header give the constants
// external linkage; without them, const would keep them local to this source file.
const wxChar wxRICHTEXT_TABLE_TITLE[] = wxT("TableTitle");
const wxChar wxRICHTEXT_TABLE_DESCRIPTION[] = wxT("Description");
const wxChar wxRICHTEXT_TABLE_NOTES[] = wxT("Notes");
const wxChar wxRICHTEXT_TABLE_HEADER_ROWS[] = wxT("HeaderRows");
const wxChar wxRICHTEXT_TABLE_FOOTER_ROWS[] = wxT("FooterRows");
const wxChar wxRICHTEXT_TABLE_CELL_HEADER[] = wxT("CellHeader");

wxRichTextTableColumnWidthDataArray& wxRichTextTableColumnWidthDataArray::operator=(
    const wxRichTextTableColumnWidthDataArray& other)
{
    // Without this test, Clear would delete the very entries that are about to be copied.
    if (this == &other)
        return *this;
    Clear();
    // The copied entries keep the same control pointers, so both arrays then refer to the same
    // controls while their widths are independent.
    for (const wxRichTextTableColumnWidthData* entry : other.m_items)
        Add(*entry);
    return *this;
}

void wxRichTextTableColumnWidthDataArray::Add(const wxRichTextTableColumnWidthData& entry)
{
    // Each entry has its own heap object, so a reference obtained from Item survives growth of the
    // vector; only removal, Clear or destruction ends it.
    m_items.push_back(new wxRichTextTableColumnWidthData(entry));
}

void wxRichTextTableColumnWidthDataArray::RemoveAt(size_t index)
{
    // An index past the end is ignored. After a removal the later entries move down by one, which
    // matters because ApplyTo takes an entry's index as its table column.
    if (index >= m_items.size())
        return;
    delete m_items[index];
    m_items.erase(m_items.begin() + index);
}

void wxRichTextTableColumnWidthDataArray::Clear()
{
    for (wxRichTextTableColumnWidthData* entry : m_items)
        delete entry;
    m_items.clear();
}

namespace
{
// Turns any position outside the table into null, which lets callers ask for row -1 or one column
// past the last without checking first.
wxRichTextCell* CellAt(wxRichTextTable* table, int row, int column)
{
    if (row < 0 || column < 0 || row >= table->GetRowCount() || column >= table->GetColumnCount())
        return nullptr;
    return table->GetCell(row, column);
}

// Accepts null, so a missing neighbour and a hidden one are handled by the same test.
bool Shown(wxRichTextCell* cell)
{
    return cell && cell->IsShown();
}

// Gives a reference into the cell's own attributes: assigning through it changes the cell at once.
// The cell must not be null.
wxTextAttrBorders& BordersOf(wxRichTextCell* cell)
{
    return cell->GetAttributes().GetTextBoxAttr().GetBorder();
}

// A cell's border written from a line: the line itself, or nothing at all
// when the line has no style.
void WriteLine(wxTextAttrBorder& border, const wxTextAttrBorder& line)
{
    // "No line" does have a style, none, so it is stored explicitly with its width of 0. A later
    // read then finds a valid width and does not fall back to the neighbour.
    if (line.HasStyle())
        border = line;
    else
        border.Reset();
}

enum Side
{
    Left,
    Right,
    Top,
    Bottom
};

wxTextAttrBorder& BorderOn(wxRichTextCell* cell, Side side)
{
    wxTextAttrBorders& borders = BordersOf(cell);
    switch (side)
    {
    case Left:
        return borders.GetLeft();
    case Right:
        return borders.GetRight();
    case Top:
        return borders.GetTop();
    default:
        return borders.GetBottom();
    }
}

// The side on which the neighbour touches this cell: the right border of column 2 meets the left
// border of column 3.
Side Facing(Side side)
{
    switch (side)
    {
    case Left:
        return Right;
    case Right:
        return Left;
    case Top:
        return Bottom;
    default:
        return Top;
    }
}

// The cells along one edge of the range, each with its neighbour outside
// the range on that edge (the neighbour may not exist).
struct EdgeCell
{
    // Not null in the lists EdgeCells builds, though it may be hidden; the neighbour may be null
    // or hidden, hence the Shown tests before it is used.
    wxRichTextCell* cell;
    wxRichTextCell* outside;
};

// For rows 1 to 2, columns 0 to 3 and side Top, this gives the four cells of row 1, each paired
// with the cell above it in row 0. For side Left it gives the two cells of column 0, paired with
// null because column -1 does not exist. A range whose last index is below its first gives an
// empty list.
std::vector<EdgeCell> EdgeCells(wxRichTextTable* table, const wxRichTextTablePropertiesData& data, Side side)
{
    std::vector<EdgeCell> cells;
    if (side == Top || side == Bottom)
    {
        const int row = side == Top ? data.m_firstRow : data.m_lastRow;
        const int outsideRow = side == Top ? row - 1 : row + 1;
        for (int column = data.m_firstColumn; column <= data.m_lastColumn; ++column)
            if (wxRichTextCell* cell = CellAt(table, row, column))
                cells.push_back({cell, CellAt(table, outsideRow, column)});
    }
    else
    {
        const int column = side == Left ? data.m_firstColumn : data.m_lastColumn;
        const int outsideColumn = side == Left ? column - 1 : column + 1;
        for (int row = data.m_firstRow; row <= data.m_lastRow; ++row)
            if (wxRichTextCell* cell = CellAt(table, row, column))
                cells.push_back({cell, CellAt(table, row, outsideColumn)});
    }
    return cells;
}
}  // namespace

wxRichTextTablePropertiesData::wxRichTextTablePropertiesData() = default;

// A border without a style is neither a line nor "no line", so this and IsNoLine can both be
// false.
bool wxRichTextTablePropertiesData::IsLine(const wxTextAttrBorder& border)
{
    return border.HasStyle() && border.GetStyle() != wxTEXT_BOX_ATTR_BORDER_NONE;
}

bool wxRichTextTablePropertiesData::IsNoLine(const wxTextAttrBorder& border)
{
    return border.HasStyle() && border.GetStyle() == wxTEXT_BOX_ATTR_BORDER_NONE;
}

void wxRichTextTablePropertiesData::MakeNoLine(wxTextAttrBorder& border, wxTextAttrUnits units)
{
    border.SetStyle(wxTEXT_BOX_ATTR_BORDER_NONE);
    // The zero is a valid width, and that is what separates "no line" from "no change".
    border.GetWidth().SetValue(0, units);
}

void wxRichTextTablePropertiesData::MergeBorder(wxTextAttrBorder& line, const wxTextAttrBorder& candidate,
                                                bool& first, bool& failed)
{
    if (failed)
        return;
    // Every candidate, not only the first, counts a missing border as no
    // line, so that cells that all lack a border agree on it.
    wxTextAttrBorder converted = candidate;
    // Works on a copy, so the caller's candidate stays as it was.
    if (!converted.GetWidth().IsValid())
        MakeNoLine(converted);
    if (first)
    {
        line = converted;
        first = false;
    }
    else if (!(line == converted))
    {
        // Resetting makes the width invalid, the mark for "no change". For example, cells with a
        // solid, a solid and a missing border agree on the first two, then the third becomes "no
        // line", differs, and the line is reset. The failed flag stops a fourth cell from filling
        // it again.
        line.Reset();
        failed = true;
    }
}

bool wxRichTextTablePropertiesData::operator==(const wxRichTextTablePropertiesData& other) const
{
    // Equal counts are needed before the loop may index both arrays. A record whose widths have
    // been filled in is therefore unequal to one whose widths are still empty.
    if (m_columnWidths.GetCount() != other.m_columnWidths.GetCount())
        return false;
    for (size_t i = 0; i < m_columnWidths.GetCount(); ++i)
        if (m_columnWidths[i] != other.m_columnWidths[i])
            return false;
    return m_tableAttributes == other.m_tableAttributes && m_edgeAttributes == other.m_edgeAttributes &&
           m_innerAttributes == other.m_innerAttributes && m_cellSpacing == other.m_cellSpacing &&
           m_collapseBorders == other.m_collapseBorders && m_wrapText == other.m_wrapText &&
           m_headerRows == other.m_headerRows && m_footerRows == other.m_footerRows &&
           m_backgroundColour == other.m_backgroundColour && m_title == other.m_title &&
           m_description == other.m_description && m_notes == other.m_notes &&
           m_cellHeaderState == other.m_cellHeaderState;
}

bool wxRichTextTablePropertiesData::IsWholeTable(const wxRichTextTable* table) const
{
    // The range is inclusive: for a table of 3 rows and 4 columns it must end at row 2 and column
    // 3. A null table gives false.
    return table && m_firstColumn == 0 && m_firstRow == 0 && m_lastColumn == table->GetColumnCount() - 1 &&
           m_lastRow == table->GetRowCount() - 1;
}

void wxRichTextTablePropertiesData::InitFromTable(wxRichTextTable* table, int firstColumn, int lastColumn,
                                                  int firstRow, int lastRow)
{
    // The range is stored first because EdgeCells takes it from the record; with a null table it
    // is all that gets set.
    m_firstColumn = firstColumn;
    m_lastColumn = lastColumn;
    m_firstRow = firstRow;
    m_lastRow = lastRow;
    if (!table)
        return;

    const wxRichTextProperties& properties = table->GetProperties();
    m_title = properties.GetPropertyString(wxRICHTEXT_TABLE_TITLE);
    m_description = properties.GetPropertyString(wxRICHTEXT_TABLE_DESCRIPTION);
    m_notes = properties.GetPropertyString(wxRICHTEXT_TABLE_NOTES);
    // Without the property the record keeps the count it already had, which is 0 in a new record.
    if (properties.HasProperty(wxRICHTEXT_TABLE_HEADER_ROWS))
        m_headerRows = int(properties.GetPropertyLong(wxRICHTEXT_TABLE_HEADER_ROWS));
    if (properties.HasProperty(wxRICHTEXT_TABLE_FOOTER_ROWS))
        m_footerRows = int(properties.GetPropertyLong(wxRICHTEXT_TABLE_FOOTER_ROWS));

    m_tableAttributes = table->GetAttributes();
    const wxTextBoxAttr& tableBox = m_tableAttributes.GetTextBoxAttr();
    m_collapseBorders = tableBox.HasCollapseBorders() && tableBox.GetCollapseBorders() == wxTEXT_BOX_ATTR_COLLAPSE_FULL;

    // The edges: a cell without a border of its own there shows its
    // neighbour's facing border, which is what the reader sees.
    const Side sides[] = {Left, Right, Top, Bottom};
    // Runs parallel to the sides array, so the two must be reordered together.
    wxTextAttrBorder* edges[] = {&EdgeLeft(), &EdgeRight(), &EdgeTop(), &EdgeBottom()};
    for (int s = 0; s < 4; ++s)
    {
        // Fresh flags for each edge, so that mixed borders on the left do not spoil the result for
        // the right.
        bool first = true;
        bool failed = false;
        for (const EdgeCell& edgeCell : EdgeCells(table, *this, sides[s]))
        {
            if (!Shown(edgeCell.cell))
                continue;
            // Has to be a copy: through a reference, the fallback below would write the
            // neighbour's border into this cell.
            wxTextAttrBorder candidate = BorderOn(edgeCell.cell, sides[s]);
            // The test is on the width, so a cell that explicitly has no line, with a valid width
            // of 0, keeps that answer and does not take the neighbour's.
            if (!candidate.GetWidth().IsValid() && Shown(edgeCell.outside))
                candidate = BorderOn(edgeCell.outside, Facing(sides[s]));
            MergeBorder(*edges[s], candidate, first, failed);
        }
    }

    // All inner vertical lines merge into one value and all horizontal ones into another. With 2
    // rows and 3 columns of shown cells there are 4 vertical candidates and 3 horizontal ones. A
    // single row offers no horizontal candidate, so that line is left as it was.
    bool verticalFirst = true, verticalFailed = false;
    bool horizontalFirst = true, horizontalFailed = false;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
        {
            wxRichTextCell* cell = CellAt(table, row, column);
            if (!Shown(cell))
                continue;
            // The right border of the last column is an edge of the range and was read above.
            if (column != lastColumn)
            {
                wxTextAttrBorder candidate = BordersOf(cell).GetRight();
                wxRichTextCell* right = CellAt(table, row, column + 1);
                if (!candidate.GetWidth().IsValid() && Shown(right))
                    candidate = BordersOf(right).GetLeft();
                MergeBorder(InnerVertical(), candidate, verticalFirst, verticalFailed);
            }
            if (row != lastRow)
            {
                wxTextAttrBorder candidate = BordersOf(cell).GetBottom();
                wxRichTextCell* below = CellAt(table, row + 1, column);
                if (!candidate.GetWidth().IsValid() && Shown(below))
                    candidate = BordersOf(below).GetTop();
                MergeBorder(InnerHorizontal(), candidate, horizontalFirst, horizontalFailed);
            }
        }

    // Padding, background and wrapping are not merged: the cell in the first row and last column
    // speaks for the whole range.
    if (wxRichTextCell* sample = CellAt(table, firstRow, lastColumn))
    {
        const wxRichTextAttr& attr = sample->GetAttributes();
        const wxTextAttrDimensions& padding = attr.GetTextBoxAttr().GetPadding();
        const wxTextAttrDimension* from[] = {&padding.GetLeft(), &padding.GetTop(), &padding.GetRight(),
                                             &padding.GetBottom()};
        wxTextAttrDimension* to[] = {&m_cellSpacing.GetLeft(), &m_cellSpacing.GetTop(), &m_cellSpacing.GetRight(),
                                     &m_cellSpacing.GetBottom()};
        // A padding that is not set becomes an explicit 0, so the record has a value for each
        // side.
        for (int i = 0; i < 4; ++i)
            *to[i] = from[i]->IsValid() ? *from[i] : wxTextAttrDimension(0, wxTEXT_ATTR_UNITS_TENTHS_MM);
        // White stands in for a missing background in the record only. If it is not edited,
        // ApplyTo sees no difference and the cell stays without a colour.
        m_backgroundColour = attr.HasBackgroundColour() && attr.GetBackgroundColour().IsOk()
                                 ? attr.GetBackgroundColour()
                                 : *wxWHITE;
        const wxTextBoxAttr& box = attr.GetTextBoxAttr();
        m_wrapText = !(box.HasWhitespaceMode() && box.GetWhitespaceMode() == wxTEXT_BOX_ATTR_WHITESPACE_NO_WRAP);
    }

    // Hidden cells count here too, as CellAt leaves out only positions outside the table.
    int cells = 0;
    int headers = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (wxRichTextCell* cell = CellAt(table, row, column))
            {
                ++cells;
                if (cell->GetProperties().HasProperty(wxRICHTEXT_TABLE_CELL_HEADER) &&
                    cell->GetProperties().GetPropertyBool(wxRICHTEXT_TABLE_CELL_HEADER))
                    ++headers;
            }
    // The empty range is tested first, since 0 headers out of 0 cells would otherwise read as
    // "all". With 6 cells, 6 headers give 1, none give 0 and 2 give 2. The numbers match
    // wxCheckBoxState: unchecked, checked, undetermined.
    m_cellHeaderState = cells == 0 ? 2 : headers == cells ? 1 : headers == 0 ? 0 : 2;
}

bool wxRichTextTablePropertiesData::ApplyTo(wxRichTextTable* table, const wxRichTextTablePropertiesData& initial) const
{
    // A null table is the only case that returns false.
    if (!table)
        return false;
    wxRichTextProperties& properties = table->GetProperties();
    properties.SetProperty(wxRICHTEXT_TABLE_TITLE, m_title);
    properties.SetProperty(wxRICHTEXT_TABLE_DESCRIPTION, m_description);
    properties.SetProperty(wxRICHTEXT_TABLE_NOTES, m_notes);
    // An unchanged count is not written, so a table without the property does not gain one. The
    // cast selects the long overload, in line with GetPropertyLong on reading.
    if (m_headerRows != initial.m_headerRows)
        properties.SetProperty(wxRICHTEXT_TABLE_HEADER_ROWS, long(m_headerRows));
    if (m_footerRows != initial.m_footerRows)
        properties.SetProperty(wxRICHTEXT_TABLE_FOOTER_ROWS, long(m_footerRows));

    table->GetAttributes() = m_tableAttributes;
    // Must follow the assignment above, which replaces all the table's attributes and would
    // overwrite the collapse mode.
    table->GetAttributes().GetTextBoxAttr().SetCollapseBorders(m_collapseBorders ? wxTEXT_BOX_ATTR_COLLAPSE_FULL
                                                                                 : wxTEXT_BOX_ATTR_COLLAPSE_NONE);

    // Widths apply to the whole column, rows outside the range included. An invalid width leaves
    // the column alone, 0 removes the width from its cells, and another value is set in each of
    // them. Surplus entries have no effect, because CellAt gives null beyond the last column.
    for (size_t column = 0; column < m_columnWidths.GetCount(); ++column)
    {
        const wxTextAttrDimension& width = m_columnWidths[column].m_width;
        if (!width.IsValid())
            continue;
        for (int row = 0; row < table->GetRowCount(); ++row)
            if (wxRichTextCell* cell = CellAt(table, row, int(column)))
            {
                wxTextAttrDimension& cellWidth = cell->GetAttributes().GetTextBoxAttr().GetWidth();
                if (width.GetValue() != 0)
                    cellWidth = width;
                else
                    cellWidth.Reset();
            }
    }

    // The four edges are compared as one group: a change to one rewrites each edge that has a
    // valid width.
    if (!(m_edgeAttributes == initial.m_edgeAttributes))
    {
        const Side sides[] = {Left, Right, Top, Bottom};
        const wxTextAttrBorder* edges[] = {&EdgeLeft(), &EdgeRight(), &EdgeTop(), &EdgeBottom()};
        for (int s = 0; s < 4; ++s)
        {
            const wxTextAttrBorder& line = *edges[s];
            if (!line.GetWidth().IsValid())
                continue;
            for (const EdgeCell& edgeCell : EdgeCells(table, *this, sides[s]))
            {
                WriteLine(BorderOn(edgeCell.cell, sides[s]), line);
                // Leaves one owner for the shared line, so an old border on the neighbour cannot
                // compete with the new one. The neighbour lies outside the range, so this does not
                // undo an edge just written.
                if (Shown(edgeCell.outside))
                    BorderOn(edgeCell.outside, Facing(sides[s])).Reset();
            }
        }
    }

    if (!(m_innerAttributes == initial.m_innerAttributes))
    {
        const wxTextAttrBorder& vertical = InnerVertical();
        const wxTextAttrBorder& horizontal = InnerHorizontal();
        for (int row = m_firstRow; row <= m_lastRow; ++row)
            for (int column = m_firstColumn; column <= m_lastColumn; ++column)
            {
                wxRichTextCell* cell = CellAt(table, row, column);
                if (!cell)
                    continue;
                // Each cell writes only its right and bottom borders, so a later cell does not
                // overwrite an earlier result. Over columns 0 to 2, cell 0 sets its right and
                // clears the left of cell 1, cell 1 does the same to cell 2, and cell 2 keeps its
                // right border, which is an edge.
                if (column != m_lastColumn && vertical.GetWidth().IsValid())
                {
                    WriteLine(BordersOf(cell).GetRight(), vertical);
                    wxRichTextCell* right = CellAt(table, row, column + 1);
                    if (Shown(right))
                        BordersOf(right).GetLeft().Reset();
                }
                if (row != m_lastRow && horizontal.GetWidth().IsValid())
                {
                    WriteLine(BordersOf(cell).GetBottom(), horizontal);
                    wxRichTextCell* below = CellAt(table, row + 1, column);
                    if (Shown(below))
                        BordersOf(below).GetTop().Reset();
                }
            }
    }

    const bool spacingChanged = !(m_cellSpacing == initial.m_cellSpacing);
    const bool backgroundChanged = !(m_backgroundColour == initial.m_backgroundColour);
    const bool wrapChanged = m_wrapText != initial.m_wrapText;
    // State 2 means a mixture and has no single value to write, so the cells keep their own
    // settings.
    const bool headerChanged = m_cellHeaderState != initial.m_cellHeaderState && m_cellHeaderState != 2;
    for (int row = m_firstRow; row <= m_lastRow; ++row)
        for (int column = m_firstColumn; column <= m_lastColumn; ++column)
        {
            wxRichTextCell* cell = CellAt(table, row, column);
            if (!cell)
                continue;
            wxRichTextAttr& attr = cell->GetAttributes();
            // All four sides are written together, even if only one was edited.
            if (spacingChanged)
                attr.GetTextBoxAttr().GetPadding() = m_cellSpacing;
            if (backgroundChanged)
            {
                attr.SetBackgroundColour(m_backgroundColour);
                // Setting a colour also raises the background flag, so the flag has to be removed
                // afterwards for a colour that is not valid.
                if (!m_backgroundColour.IsOk())
                    attr.RemoveFlag(wxTEXT_ATTR_BACKGROUND_COLOUR);
            }
            if (wrapChanged)
            {
                wxTextBoxAttr& box = attr.GetTextBoxAttr();
                if (m_wrapText)
                {
                    box.SetWhitespaceMode(wxTEXT_BOX_ATTR_WHITESPACE_NONE);
                    // Same order as for the background: setting the mode raises the flag, and
                    // removing it leaves the cell with no whitespace setting of its own.
                    box.RemoveFlag(wxTEXT_BOX_ATTR_WHITESPACE);
                }
                else
                    box.SetWhitespaceMode(wxTEXT_BOX_ATTR_WHITESPACE_NO_WRAP);
            }
            if (headerChanged)
                cell->GetProperties().SetProperty(wxRICHTEXT_TABLE_CELL_HEADER, m_cellHeaderState == 1);
        }
    return true;
}

/*
 * Puts a wxGridBagSizer on the design surface and writes it as C++ code and as XRC. The children
 * carry their column, row and spans as properties, added when a child joins and removed, with a
 * saved copy, when it leaves; table size, cell lookup and export read them from there. Hit tests
 * and the outline work from the widths and heights the live sizer last measured, and take cells
 * past the children's at the empty cell size. One highlighted cell is remembered, drawn with the
 * outline, and used as the place for a new element.
 */
#include "elements/window/gridbagsizerproxy.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/pen.h>
#include <wx/brush.h>
#include <wx/settings.h>
#include <wx/window.h>

#include "base/ui/messages.h"
#include "codegen/xrcexporter.h"
#include "elements/window/sizerhelpers.h"
#include "elements/window/windowproxy.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbGridBagSizerProxy, wbFlexGridSizerProxy);

namespace
{
const wxPen& CellPen()
{
    // The static pen starts out invalid and is filled in on the first call, when the system colour
    // can be asked for; later calls share it.
    static wxPen pen;
    if (!pen.IsOk())
        pen = wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_DOT);
    return pen;
}

// The order of these rows is fixed by the defaults array in OnChildAdded, which is paired with
// them by index. The help texts are translated when a property is made, not here.
const wxChar* const kCellHelp[4][2] = {
    {wbPROP_GRID_X, wxT("The column position in the parent grid sizer.")},
    {wbPROP_GRID_Y, wxT("The row position in the parent grid sizer.")},
    {wbPROP_SPAN_X, wxT("The column span value for the parent grid sizer.")},
    {wbPROP_SPAN_Y, wxT("The row span value for the parent grid sizer.")},
};
}  // namespace

// Looks at both selected roots and takes the first that is a grid bag sizer. Its highlighted cell
// may be -1, -1 when none is set, so the caller has to check; without a grid bag the answer is the
// top left cell.
wxGBPosition GetGridBagInsertPosition()
{
    wbProxy* roots[2] = {nullptr, nullptr};
    wbGetModelServices().GetSelectedElementRoots(roots[0], roots[1]);
    for (wbProxy* root : roots)
    {
        auto* gridBag = wxDynamicCast(root, wbGridBagSizerProxy);
        if (gridBag)
            return gridBag->GetHighlightedCell();
    }
    return wxGBPosition(0, 0);
}

// Null both when no live sizer exists and when it is of another class, so one test at the caller
// covers the two cases.
wxGridBagSizer* wbGridBagSizerProxy::LiveGridBag() const
{
    return wxDynamicCast(m_liveSizer, wxGridBagSizer);
}

void wbGridBagSizerProxy::DefineProperties(wbProxy* parent)
{
    DefineGrowableProperties();
    wbProperties& p = GetProperties();
    p.AddProperty(new wbProperty(_("The space in pixels between columns."), wxVariant(0L, wbPROP_COLUMN_SPACING)));
    p.AddProperty(new wbProperty(_("The space in pixels between rows."), wxVariant(0L, wbPROP_ROW_SPACING)));
    p.AddProperty(new wbProperty(_("The width of an empty cell in pixels."), wxVariant(10L, wbPROP_EMPTY_CELL_WIDTH)));
    p.AddProperty(new wbProperty(_("The height of an empty cell in pixels."), wxVariant(20L, wbPROP_EMPTY_CELL_HEIGHT)));
    AddSizerMemberVariableProperty(this);
    if (!ParentIsTopLevelWindow(parent))
        DefineLayoutProperties(parent);
    DefinePlatformProperty();
}

wxSize wbGridBagSizerProxy::EmptyCellSizeInPixels()
{
    return ConvertSpacingSize(wxSize(int(GetPropertyLong(wbPROP_EMPTY_CELL_WIDTH)),
                                     int(GetPropertyLong(wbPROP_EMPTY_CELL_HEIGHT))),
                              true);
}

// A text in the loader property means that the toolkit's own empty cell size applies. The live
// sizer, the generated code and the resource all ask here and then leave the size out, so the
// three agree.
bool wbGridBagSizerProxy::KeepsToolkitEmptyCellSize() const
{
    return !GetPropertyString(wbPROP_LOADER_EMPTY_CELL_SIZE).empty();
}

bool wbGridBagSizerProxy::CreateLiveWindow(bool)
{
    if (m_liveSizer)
        return true;
    // The constructor takes the vertical gap first, which is the space between rows.
    auto* sizer = new wxGridBagSizer(int(GetPropertyLong(wbPROP_ROW_SPACING)), int(GetPropertyLong(wbPROP_COLUMN_SPACING)));
    // Stored before the growables are applied and the sizer joins its parent, since those steps
    // work on the live sizer through this member.
    m_liveSizer = sizer;
    if (!KeepsToolkitEmptyCellSize())
        sizer->SetEmptyCellSize(EmptyCellSizeInPixels());
    // A new grid bag sizer claims one column until items arrive, and the
    // toolkit refuses growable columns beyond it; the table grows with the
    // items, and only indices the items will cover are applied.
    sizer->SetCols(0);
    ApplyGrowables(wxT("GrowableRows"), true);
    ApplyGrowables(wxT("GrowableColumns"), false);
    AddToLiveParent();
    ApplyAllProperties(false);
    return m_liveSizer != nullptr;
}

void wbGridBagSizerProxy::GetTableSize(int& rows, int& columns, const CellHolders& holders)
{
    // The table reaches as far as the cells its items cover, hidden ones
    // too; an empty one has nothing to grow.
    rows = 0;
    columns = 0;
    for (wbProxy* child : m_children)
    {
        if (!holders(child))
            continue;
        // A span below 1 counts as 1. A child in column 2 spanning 3 makes the table 5 columns
        // wide; with a span of 0 it makes it 3.
        columns = wxMax(columns, int(child->GetPropertyLong(wbPROP_GRID_X) +
                                     wxMax(1L, child->GetPropertyLong(wbPROP_SPAN_X))));
        rows = wxMax(rows, int(child->GetPropertyLong(wbPROP_GRID_Y) +
                               wxMax(1L, child->GetPropertyLong(wbPROP_SPAN_Y))));
    }
}

wbPropertyChange wbGridBagSizerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The base class goes first, and its answer is final once it has applied or refused the
    // change; only what it leaves open is looked at here.
    wbPropertyChange result = wbFlexGridSizerProxy::OnPropertyChanged(property, previous, interactive);
    if (result == wbCHANGE_APPLIED || result == wbCHANGE_REFUSED)
        return result;
    const wxString name = property->GetName();
    if (name == wbPROP_EMPTY_CELL_WIDTH || name == wbPROP_EMPTY_CELL_HEIGHT)
    {
        // A size the user sets is the design's own from now on.
        if (HasProperty(wbPROP_LOADER_EMPTY_CELL_SIZE))
            SetPropertyString(wbPROP_LOADER_EMPTY_CELL_SIZE, wxEmptyString);
        wxGridBagSizer* sizer = LiveGridBag();
        // Without a live sizer or a user at work the stored value is enough, and no message box
        // may come up.
        if (!sizer || !interactive)
            return wbCHANGE_APPLIED;
        long width = GetPropertyLong(wbPROP_EMPTY_CELL_WIDTH);
        long height = GetPropertyLong(wbPROP_EMPTY_CELL_HEIGHT);
        // Only the dimension just edited is checked. A width of 0 brings the message, the previous
        // value is put back, and the live sizer keeps the size it had.
        if ((name == wbPROP_EMPTY_CELL_WIDTH ? width : height) < 1)
        {
            AskUser(_("Cannot set empty cell dimension to zero or less."), _("Grid Bag Sizer"),
                    wxOK | wxICON_INFORMATION, wbGetModelServices().GetTopLevelFrame());
            property->SetValue(previous);
            return wbCHANGE_REFUSED;
        }
        sizer->SetEmptyCellSize(EmptyCellSizeInPixels());
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

bool wbGridBagSizerProxy::OnChildAdded(wbProxy* child)
{
    {
        wbPropertyCategoryScope scope(wbCATEGORY_SIZE);
        // The values saved by OnChildRemoved come back as defaults, so a child that returns finds
        // its old cell and spans. Spans are raised to at least 1. Properties the child already has
        // are left alone.
        const long defaults[4] = {child->m_savedGridX, child->m_savedGridY, wxMax(1L, long(child->m_savedSpanX)),
                                  wxMax(1L, long(child->m_savedSpanY))};
        for (int i = 0; i < 4; ++i)
            if (!child->HasProperty(kCellHelp[i][0]))
                child->GetProperties().AddProperty(
                    new wbProperty(wxGetTranslation(kCellHelp[i][1]), wxVariant(defaults[i], kCellHelp[i][0])));
    }
    if (wxGridBagSizer* sizer = LiveGridBag())
    {
        // wxGBPosition takes the row first, while the properties keep x as the column and y as the
        // row; the two are swapped here and again when the cell is written back.
        wxGBPosition cell(child->m_savedGridY, child->m_savedGridX);
        if (GetNewElementFlag())
            cell = GetGridBagInsertPosition();
        // A row or column of -1 means no cell, as when nothing is highlighted, and the child then
        // starts its search at the top left.
        if (cell.GetRow() == -1 || cell.GetCol() == -1)
            cell = wxGBPosition(0, 0);
        // Moves right along the row until a cell is free, as the toolkit does not let two items
        // share one: with columns 2 and 3 taken, a child meant for column 2 lands in column 4. The
        // row never changes.
        while (sizer->FindItemAtPosition(cell))
            cell.SetCol(cell.GetCol() + 1);
        child->GetProperties().SetPropertyLong(wbPROP_GRID_X, cell.GetCol());
        child->GetProperties().SetPropertyLong(wbPROP_GRID_Y, cell.GetRow());
    }
    return wbFlexGridSizerProxy::OnChildAdded(child);
}

void wbGridBagSizerProxy::OnChildRemoved(wbProxy* child, bool keepProperties)
{
    // The values are copied to the child before the properties that hold them are deleted. When
    // the properties are kept, they stay the only record and the saved copy is not touched.
    if (!keepProperties)
    {
        child->m_savedGridX = int(child->GetPropertyLong(wbPROP_GRID_X));
        child->m_savedGridY = int(child->GetPropertyLong(wbPROP_GRID_Y));
        child->m_savedSpanX = int(child->GetPropertyLong(wbPROP_SPAN_X));
        child->m_savedSpanY = int(child->GetPropertyLong(wbPROP_SPAN_Y));
        for (int i = 0; i < 4; ++i)
            child->GetProperties().DeleteProperty(kCellHelp[i][0]);
    }
    wbFlexGridSizerProxy::OnChildRemoved(child, keepProperties);
}

// Counts up to the last column and row in which a child starts, x being columns and y rows. Spans
// are not added, unlike in GetTableSize: a single child in column 2, row 0 gives 3 x 1 whatever it
// spans.
wxSize wbGridBagSizerProxy::GetCellCount()
{
    if (m_children.empty())
        return wxSize(0, 0);
    long columns = 0, rows = 0;
    for (wbProxy* child : m_children)
    {
        columns = wxMax(columns, child->GetPropertyLong(wbPROP_GRID_X) + 1);
        rows = wxMax(rows, child->GetPropertyLong(wbPROP_GRID_Y) + 1);
    }
    return wxSize(int(columns), int(rows));
}

// Matches the cell where a child starts, not the further cells it spans.
wbProxy* wbGridBagSizerProxy::FindChildAt(int row, int column)
{
    for (wbProxy* child : m_children)
        if (child->GetPropertyLong(wbPROP_GRID_Y) == row && child->GetPropertyLong(wbPROP_GRID_X) == column)
            return child;
    return nullptr;
}

// Lines the children up in row 0 in their order, three of them in columns 0, 1 and 2. Only the
// properties change here; the live sizer's items are not moved.
void wbGridBagSizerProxy::ResetChildPositions()
{
    for (size_t i = 0; i < m_children.size(); ++i)
    {
        m_children[i]->GetProperties().SetPropertyLong(wbPROP_GRID_X, long(i));
        m_children[i]->GetProperties().SetPropertyLong(wbPROP_GRID_Y, 0);
    }
}

wxGBPosition wbGridBagSizerProxy::CellAtPoint(const wxPoint& point)
{
    wxGridBagSizer* sizer = LiveGridBag();
    if (!sizer)
        return wxGBPosition(-1, -1);
    wxSize count = GetCellCount();
    if (count.x == 0 || count.y == 0)
        return wxGBPosition(0, 0);
    wxPoint origin = sizer->GetPosition();
    wxSize size = sizer->GetSize();
    const wxArrayInt& widths = sizer->GetColWidths();
    const wxArrayInt& heights = sizer->GetRowHeights();
    wxSize empty = sizer->GetEmptyCellSize();

    // Finds the index along one axis by adding up sizes, each cell taking the gap after it. From
    // start 10 with widths 50 and 30 and gap 5, the cells end at 65 and 100, so 70 is in cell 1.
    // Past the counted cells it goes on in steps of the empty size until the sizer's end.
    auto find = [](int start, int end, int target, const wxArrayInt& sizes, int count, int gap, int emptySize) {
        int sum = 0;
        int c = 0;
        for (; c < count; ++c)
        {
            sum += (size_t(c) < sizes.size() ? sizes[c] : 0) + gap;
            if (start <= target && target < start + sum)
                return c;
        }
        int step = emptySize + gap;
        // A step of zero or less would never reach the end, so such a sizer has no cells past the
        // counted ones.
        if (step > 0)
        {
            while (start + sum < end)
            {
                sum += step;
                if (start <= target && target < start + sum)
                    return c;
                ++c;
            }
        }
        return -1;
    };
    int column = find(origin.x, origin.x + size.x, point.x, widths, count.x,
                      int(GetPropertyLong(wbPROP_COLUMN_SPACING)), empty.x);
    int row = find(origin.y, origin.y + size.y, point.y, heights, count.y,
                   int(GetPropertyLong(wbPROP_ROW_SPACING)), empty.y);
    // Each axis is searched by itself, so one of the two can be -1 while the other is a real
    // index; callers have to test both.
    return wxGBPosition(row, column);
}

wxRect wbGridBagSizerProxy::GetCellRect(int row, int column)
{
    wxGridBagSizer* sizer = LiveGridBag();
    if (!sizer || m_children.empty())
        return wxRect(0, 0, 0, 0);
    wxSize count = GetCellCount();
    wxPoint origin = sizer->GetPosition();
    wxSize empty = sizer->GetEmptyCellSize();
    const wxArrayInt& widths = sizer->GetColWidths();
    const wxArrayInt& heights = sizer->GetRowHeights();
    int cs = int(GetPropertyLong(wbPROP_COLUMN_SPACING));
    int rs = int(GetPropertyLong(wbPROP_ROW_SPACING));
    // Gives the start and length of one cell along an axis, in the same steps as CellAtPoint. With
    // start 10, widths 50 and 30, gap 5 and empty size 10, cell 1 starts at 65 and is 35 long, and
    // cell 3 starts at 115 and is 15 long.
    auto along = [](int start, int index, int count, const wxArrayInt& sizes, int gap, int emptySize, int& length) {
        auto sizeOf = [&](int i) { return size_t(i) < sizes.size() ? sizes[i] : 0; };
        int pos = start;
        if (index < count)
        {
            for (int i = 0; i < index; ++i)
                pos += sizeOf(i) + gap;
            length = sizeOf(index) + gap;
            return pos;
        }
        for (int i = 0; i < count; ++i)
            pos += sizeOf(i) + gap;
        pos += (index - count) * (emptySize + gap);
        length = emptySize + gap;
        return pos;
    };
    int width = 0, height = 0;
    int x = along(origin.x, column, count.x, widths, cs, empty.x, width);
    int y = along(origin.y, row, count.y, heights, rs, empty.y, height);
    // The extra pixel takes in the line where the next cell begins, so a refresh or a highlight
    // covers the cell's far border too.
    return wxRect(x, y, width + 1, height + 1);
}

bool wbGridBagSizerProxy::IsValidCell(int row, int column)
{
    // The rows and columns as the sizer last measured them: a grid-bag
    // sizer counts none while it is empty or not yet laid out (after its
    // windows were made again), and the toolkit's effective counts then
    // divide by zero columns.
    wxGridBagSizer* sizer = LiveGridBag();
    return sizer && row >= 0 && column >= 0 && size_t(row) < sizer->GetRowHeights().size() &&
           size_t(column) < sizer->GetColWidths().size();
}

void wbGridBagSizerProxy::SetHighlightedCell(const wxGBPosition& cell, wxWindow* designWindow, bool refresh)
{
    // The old cell is refreshed before the members change, because its rectangle comes from them.
    // A cell the sizer no longer has is passed over.
    if (refresh && designWindow && m_highlightRow != -1 && IsValidCell(m_highlightRow, m_highlightColumn))
    {
        wxRect old = GetCellRect(m_highlightRow, m_highlightColumn);
        if (old.width > 0 && old.height > 0)
            designWindow->RefreshRect(old, true);
    }
    m_highlightRow = cell.GetRow();
    m_highlightColumn = cell.GetCol();
    if (refresh && designWindow)
    {
        wxRect rect = GetCellRect(m_highlightRow, m_highlightColumn);
        if (rect.width > 0 && rect.height > 0)
            designWindow->RefreshRect(rect, true);
    }
}

bool wbGridBagSizerProxy::DrawOutline(wxDC& dc, wxWindow* designWindow)
{
    if (!m_liveSizer)
        return true;
    return DrawCells(dc, designWindow);
}

bool wbGridBagSizerProxy::DrawCells(wxDC& dc, wxWindow*)
{
    wxGridBagSizer* sizer = LiveGridBag();
    if (!sizer || m_children.empty())
        return false;
    wxSize count = GetCellCount();
    const wxArrayInt& widths = sizer->GetColWidths();
    const wxArrayInt& heights = sizer->GetRowHeights();
    // The loops below index the measured sizes by cell, so nothing is drawn while the sizer has
    // measured fewer columns or rows than the children take up.
    if (int(widths.size()) < count.x || int(heights.size()) < count.y)
        return false;
    wxPoint origin = sizer->GetPosition();
    wxSize size = sizer->GetSize();
    int right = origin.x + size.x;
    int bottom = origin.y + size.y;
    wxSize empty = sizer->GetEmptyCellSize();
    int cs = int(GetPropertyLong(wbPROP_COLUMN_SPACING));
    int rs = int(GetPropertyLong(wbPROP_ROW_SPACING));
    dc.SetPen(CellPen());
    int x = origin.x;
    for (int c = 0; c < count.x; ++c)
    {
        dc.DrawLine(x, origin.y, x, bottom);
        x += widths[c] + cs;
    }
    // Goes on with empty cells up to the right edge, as GetCellRect places them. A step of zero or
    // less would loop forever.
    if (empty.x + cs > 0)
        for (; x < right; x += empty.x + cs)
            dc.DrawLine(x, origin.y, x, bottom);
    dc.DrawLine(right, origin.y, right, bottom);
    int y = origin.y;
    for (int r = 0; r < count.y; ++r)
    {
        dc.DrawLine(origin.x, y, right, y);
        y += heights[r] + rs;
    }
    if (empty.y + rs > 0)
        for (; y < bottom; y += empty.y + rs)
            dc.DrawLine(origin.x, y, right, y);
    dc.DrawLine(origin.x, bottom, right, bottom);
    // A highlight is dropped once its row or column is not among the measured ones, for instance
    // after the child that reached furthest has gone.
    if (m_highlightRow != -1 && !IsValidCell(m_highlightRow, m_highlightColumn))
    {
        m_highlightRow = -1;
        m_highlightColumn = -1;
    }
    DrawHighlightedCell(dc);
    return true;
}

bool wbGridBagSizerProxy::DrawHighlightedCell(wxDC& dc)
{
    if (m_highlightRow == -1 && m_highlightColumn == -1)
        return false;
    wxRect rect = GetCellRect(m_highlightRow, m_highlightColumn);
    if (rect.width <= 0 || rect.height <= 0)
        return true;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_SOLID));
    // Without a fill, the rectangle frames the cell and leaves what is already drawn inside it
    // visible.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
    return true;
}

wxString wbGridBagSizerProxy::GenerateCreationCode(int)
{
    wxString variable = GetVariableName();
    wxString code = wxT("\t");
    // A name other than the member variable's is a local one, so the generated line has to declare
    // it with its type.
    if (variable != GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME))
        code += wxT("wxGridBagSizer* ");
    code += wxString::Format(wxT("%s = new wxGridBagSizer(%ld, %ld);\n"), variable, GetPropertyLong(wbPROP_ROW_SPACING),
                             GetPropertyLong(wbPROP_COLUMN_SPACING));
    long width = GetPropertyLong(wbPROP_EMPTY_CELL_WIDTH);
    long height = GetPropertyLong(wbPROP_EMPTY_CELL_HEIGHT);
    const bool ownSize = !KeepsToolkitEmptyCellSize();
    // The numbers are written as the properties hold them, and the conversion from dialog units is
    // left to the generated program. In pixels the line ends in wxSize(10, 20) for the default
    // size.
    if (ownSize && UsesDialogUnitSpacing())
        code += wxString::Format(wxT("\t%s->SetEmptyCellSize(wxDLG_UNIT(%s, wxSize(%ld, %ld)));\n"), variable,
                                 GetParentWindowCodeFor(this), width, height);
    else if (ownSize)
        code += wxString::Format(wxT("\t%s->SetEmptyCellSize(wxSize(%ld, %ld));\n"), variable, width, height);
    // Comes last because the code that adds the sizer to its parent uses the variable created
    // above.
    code += GenerateAddToSizerCode();
    return code;
}

void wbGridBagSizerProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbFlexGridSizerProxy::GetHeaderIncludes(includes);
    // The base class or another element may have added the header already; the case-sensitive
    // search keeps it to one entry.
    if (includes.Index(wxT("wx/gbsizer.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/gbsizer.h"));
}

wxString wbGridBagSizerProxy::GetLabel()
{
    return LabelWithMember(wxT("wxGridBagSizer"));
}

wxString wbGridBagSizerProxy::GetDescription()
{
    return EscapeDescription(wxT("This is a wxGridBagSizer."));
}

int wbGridBagSizerProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    WriteXRCGrowables(exporter, level);
    // In the resource, vgap is the space between rows and hgap the space between columns, the same
    // order as in the constructor.
    exporter.WriteIntTag(wxT("vgap"), int(GetPropertyLong(wbPROP_ROW_SPACING)), level);
    exporter.WriteIntTag(wxT("hgap"), int(GetPropertyLong(wbPROP_COLUMN_SPACING)), level);
    if (!KeepsToolkitEmptyCellSize())
        exporter.WriteSizeTag(wxT("empty_cellsize"), GetPropertyLong(wbPROP_EMPTY_CELL_WIDTH),
                              GetPropertyLong(wbPROP_EMPTY_CELL_HEIGHT), UsesDialogUnitSpacing(), level);
    return 0;
}

void wbGridBagSizerProxy::WriteXRCItemTags(wbProxy* child, wbXRCExporter& exporter, int level)
{
    // The resource gives a cell as row,column.
    if (child->HasProperty(wbPROP_GRID_X))
        exporter.WritePairTag(wxT("cellpos"), child->GetPropertyLong(wbPROP_GRID_Y),
                              child->GetPropertyLong(wbPROP_GRID_X), level);
    // The span goes out in the same order, rows before columns: a child 3 columns wide and 1 row
    // high is written as 1,3.
    if (child->HasProperty(wbPROP_SPAN_X))
        exporter.WritePairTag(wxT("cellspan"), child->GetPropertyLong(wbPROP_SPAN_Y),
                              child->GetPropertyLong(wbPROP_SPAN_X), level);
}

std::vector<wbElementKind> wbGridBagSizerProxy::GetCatalogueKinds()
{
    // The class name given to ReadsXRC ties resource objects of that class to this element's
    // reader. The description is only marked for translation here and stays in its source language
    // in the table.
    return {
        wbElementKind(wbKIND_GRID_BAG_SIZER, "Sizers", 70, "wxGridBagSizer")
            .MenuPlace(wbELEMENT_SUBMENU_SIZERS, 70)
            .ReadsXRC("wxGridBagSizer", &ReadXRCTags)
            .Description(wxTRANSLATE("A sizer that can lay out items in a virtual grid like a wxFlexGridSizer, but supports explicit positioning of elements, and elements can optionally span more than one row and/or column."))
            .EveryAppKind(),
    };
}

// The table properties record on a real rich-text buffer: what it reads from
// a 3x3 table, and what it writes back.
#include <gtest/gtest.h>

#include <wx/richtext/richtextbuffer.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "widgets/richtexttablepropertiesdata.h"

namespace
{
// Both ends are inclusive and zero-based, with columns before rows, the order InitFromTable takes
// them in. So {0, 1, 1, 2} means columns 0 to 1 of rows 1 to 2.
struct Range
{
    int firstColumn, lastColumn, firstRow, lastRow;
};

// Style, colour and width are all set because the checks compare whole borders: the same number in
// another unit is a different line.
wxTextAttrBorder Line(int style, unsigned long colour = 0x000000, int width = 1,
                      wxTextAttrUnits units = wxTEXT_ATTR_UNITS_PIXELS)
{
    wxTextAttrBorder border;
    border.SetStyle(style);
    border.SetColour(colour);
    border.GetWidth().SetValue(width, units);
    return border;
}

// Built with the record's own MakeNoLine, so the expectations follow whatever form it gives an
// explicit "no line". That is a different state from "no change", which IsNoChange tests.
wxTextAttrBorder NoLine()
{
    wxTextAttrBorder border;
    wxRichTextTablePropertiesData::MakeNoLine(border);
    return border;
}

// A buffer holding one 3x3 table without borders, as a user inserts it.
struct TableFixture
{
    // Each object is created with its parent and then appended to it, which hands over ownership:
    // the buffer deletes the paragraph, and the paragraph deletes the table. UpdateRanges comes
    // last so that the positions cover the finished tree.
    TableFixture()
    {
        buffer.AddParagraph(wxT("Before"));
        auto* paragraph = new wxRichTextParagraph(&buffer);
        buffer.AppendChild(paragraph);
        table = new wxRichTextTable(paragraph);
        table->CreateTable(3, 3);
        paragraph->AppendChild(table);
        buffer.UpdateRanges();
    }

    // Takes the row first, unlike Range. The reference is to the live attributes of the cell, so a
    // test can both prepare and inspect borders through it.
    wxTextAttrBorders& Borders(int row, int column)
    {
        return table->GetCell(row, column)->GetAttributes().GetTextBoxAttr().GetBorder();
    }

    // The result is a separate record: editing it leaves the table alone until ApplyTo is called.
    wxRichTextTablePropertiesData Read(const Range& r)
    {
        wxRichTextTablePropertiesData data;
        data.InitFromTable(table, r.firstColumn, r.lastColumn, r.firstRow, r.lastRow);
        return data;
    }

    wxRichTextBuffer buffer;
    // Not owned here; it stays valid as long as the buffer does.
    wxRichTextTable* table = nullptr;
};
}  // namespace

TEST(RichTextTablePropertiesData, ReadsAndWritesTheLinesOfACellRange)
{
    // The range is read after prepare has run, so prepare decides what the record sees. The check
    // receives the fixture as well, so it can apply the record and look at the cells.
    struct Case
    {
        const char* name;
        std::function<void(TableFixture&)> prepare;
        Range range;
        std::function<void(TableFixture&, wxRichTextTablePropertiesData&)> check;
    };
    const Case cases[] = {
        {"one cell without a top border reads no line", [](TableFixture&) {}, {1, 1, 1, 1},
         [](TableFixture&, wxRichTextTablePropertiesData& data) {
             // An unset border reads as an explicit "no line", not as "no change", because the one
             // cell settles the answer.
             EXPECT_TRUE(data.EdgeTop() == NoLine());
             // Nothing to merge between the cells of one cell.
             EXPECT_TRUE(wxRichTextTablePropertiesData::IsNoChange(data.InnerVertical()));
             EXPECT_TRUE(wxRichTextTablePropertiesData::IsNoChange(data.InnerHorizontal()));
         }},
        {"two cells without a top border read no line too", [](TableFixture&) {}, {0, 1, 0, 0},
         [](TableFixture&, wxRichTextTablePropertiesData& data) {
             EXPECT_TRUE(data.EdgeTop() == NoLine());
             // Columns 0 and 1 of row 0 share one boundary inside the range, so this time there is
             // an inner vertical line to report.
             EXPECT_TRUE(data.InnerVertical() == NoLine());
         }},
        {"the neighbour's bottom border is the top edge, and a new top line clears it",
         [](TableFixture& t) { t.Borders(0, 1).GetBottom() = Line(wxTEXT_BOX_ATTR_BORDER_SOLID, 0x0000ff, 2); },
         {1, 1, 1, 1},
         [](TableFixture& t, wxRichTextTablePropertiesData& data) {
             // Cell (1, 1) has no top border of its own. The value comes from cell (0, 1) above,
             // whose bottom border lies on the same boundary.
             EXPECT_TRUE(data.EdgeTop() == Line(wxTEXT_BOX_ATTR_BORDER_SOLID, 0x0000ff, 2));
             // ApplyTo compares the record with this snapshot to find what changed, so the copy
             // has to be taken before the first edit.
             const wxRichTextTablePropertiesData initial = data;
             data.EdgeTop() = Line(wxTEXT_BOX_ATTR_BORDER_DOTTED, 0x00ff00, 3);
             data.ApplyTo(t.table, initial);
             // The new line is stored in the cell's own top border and the facing border above is
             // removed, so one boundary never holds two competing lines. Cell (1, 0), beside the
             // range, stays untouched.
             EXPECT_TRUE(t.Borders(1, 1).GetTop() == Line(wxTEXT_BOX_ATTR_BORDER_DOTTED, 0x00ff00, 3));
             EXPECT_FALSE(t.Borders(0, 1).GetBottom().IsValid());
             EXPECT_FALSE(t.Borders(1, 0).GetTop().IsValid());
         }},
        {"cells hidden by a span add nothing but are written",
         [](TableFixture& t) {
             // The span of cell (0, 0) covers cell (0, 1), which is therefore hidden. Its dashed
             // top differs from the two solid ones, so counting it would make the edge mixed
             // instead of solid.
             t.table->GetCell(0, 0)->SetColSpan(2);
             t.table->GetCell(0, 1)->Show(false);
             t.Borders(0, 1).GetTop() = Line(wxTEXT_BOX_ATTR_BORDER_DASHED);
             t.Borders(0, 2).GetTop() = Line(wxTEXT_BOX_ATTR_BORDER_SOLID);
             t.Borders(0, 0).GetTop() = Line(wxTEXT_BOX_ATTR_BORDER_SOLID);
         },
         {0, 2, 0, 0},
         [](TableFixture& t, wxRichTextTablePropertiesData& data) {
             EXPECT_TRUE(data.EdgeTop() == Line(wxTEXT_BOX_ATTR_BORDER_SOLID));
             const wxRichTextTablePropertiesData initial = data;
             data.EdgeTop() = Line(wxTEXT_BOX_ATTR_BORDER_DOUBLE, 0, 4);
             data.ApplyTo(t.table, initial);
             // Column 1 is the hidden cell; it must receive the double line like its visible
             // neighbours.
             for (int column = 0; column < 3; ++column)
                 EXPECT_TRUE(t.Borders(0, column).GetTop() == Line(wxTEXT_BOX_ATTR_BORDER_DOUBLE, 0, 4)) << column;
         }},
        {"a last row with a solid and a dashed bottom reads no change and keeps both",
         [](TableFixture& t) {
             t.Borders(2, 0).GetBottom() = Line(wxTEXT_BOX_ATTR_BORDER_SOLID);
             t.Borders(2, 1).GetBottom() = Line(wxTEXT_BOX_ATTR_BORDER_DASHED);
         },
         {0, 1, 1, 2},
         [](TableFixture& t, wxRichTextTablePropertiesData& data) {
             // The bottom edge of this range belongs to row 2, where column 0 is solid and column
             // 1 dashed. No single line describes both, so the border comes back with no attribute
             // flags set.
             EXPECT_TRUE(wxRichTextTablePropertiesData::IsNoChange(data.EdgeBottom()));
             EXPECT_EQ(data.EdgeBottom().GetFlags(), 0);
             const wxRichTextTablePropertiesData initial = data;
             // Changing another edge gives ApplyTo real work, which shows that a mixed edge is
             // skipped even while its neighbours are being written.
             data.EdgeLeft() = Line(wxTEXT_BOX_ATTR_BORDER_SOLID);
             data.ApplyTo(t.table, initial);
             EXPECT_TRUE(t.Borders(2, 0).GetBottom() == Line(wxTEXT_BOX_ATTR_BORDER_SOLID));
             EXPECT_TRUE(t.Borders(2, 1).GetBottom() == Line(wxTEXT_BOX_ATTR_BORDER_DASHED));
             EXPECT_TRUE(t.Borders(1, 0).GetLeft() == Line(wxTEXT_BOX_ATTR_BORDER_SOLID));
         }},
        {"a table without header rows gets none from an unchanged record", [](TableFixture&) {}, {0, 2, 0, 2},
         [](TableFixture& t, wxRichTextTablePropertiesData& data) {
             // A missing property reads as 0. Since 0 is also what the snapshot holds, applying
             // must not create the property.
             EXPECT_EQ(data.m_headerRows, 0);
             const wxRichTextTablePropertiesData initial = data;
             data.ApplyTo(t.table, initial);
             EXPECT_FALSE(t.table->GetProperties().HasProperty(wxT("HeaderRows")));
             EXPECT_FALSE(t.table->GetProperties().HasProperty(wxT("FooterRows")));
             // The accessibility texts are written every time, empty too.
             EXPECT_TRUE(t.table->GetProperties().HasProperty(wxT("TableTitle")));
             EXPECT_TRUE(t.table->GetProperties().HasProperty(wxT("Notes")));
         }},
    };
    // Every case gets a fresh buffer, so borders and spans set by one case cannot leak into the
    // next.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TableFixture fixture;
        c.prepare(fixture);
        wxRichTextTablePropertiesData data = fixture.Read(c.range);
        c.check(fixture, data);
    }
}

TEST(RichTextTablePropertiesData, TheCellHeaderStateCountsTheRangeAndTwoChangesNothing)
{
    struct Case
    {
        const char* name;
        // Pairs of row and column, in the order GetCell takes them.
        std::vector<std::pair<int, int>> headers;
        // 0 means no cell of the range is a header, 1 means all are, and 2 means some are.
        int state;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"all", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 1},
        {"some", {{1, 1}}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TableFixture fixture;
        for (const auto& [row, column] : c.headers)
            fixture.table->GetCell(row, column)->GetProperties().SetProperty(wxT("CellHeader"), true);
        // A header cell outside the range does not count.
        fixture.table->GetCell(2, 2)->GetProperties().SetProperty(wxT("CellHeader"), true);
        // The range is the upper left 2x2 block. If cell (2, 2) were counted, the "none" case
        // would read 2 instead of 0.
        wxRichTextTablePropertiesData data = fixture.Read({0, 1, 0, 1});
        EXPECT_EQ(data.m_cellHeaderState, c.state);

        const wxRichTextTablePropertiesData initial = data;
        // For "none" and "all" this differs from the snapshot, yet state 2 carries no value to
        // write, so each cell has to keep what it had.
        data.m_cellHeaderState = 2;
        data.ApplyTo(fixture.table, initial);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
            {
                const bool wasHeader = std::count(c.headers.begin(), c.headers.end(), std::make_pair(row, column)) > 0;
                const wxRichTextProperties& properties = fixture.table->GetCell(row, column)->GetProperties();
                // Checks presence, not value: writing an explicit false to a cell that had no
                // property would fail here too.
                EXPECT_EQ(properties.HasProperty(wxT("CellHeader")), wasHeader) << row << "," << column;
            }
    }
}

TEST(RichTextTablePropertiesData, CellValuesGoToEveryCellOfTheRangeOnlyWhenChanged)
{
    TableFixture fixture;
    // The suffix makes the stored variant a long, the type in which the count is read back.
    fixture.table->GetProperties().SetProperty(wxT("HeaderRows"), 3L);
    wxRichTextTablePropertiesData data = fixture.Read({1, 2, 0, 1});
    EXPECT_EQ(data.m_headerRows, 3);
    // A sample cell without a background reads white, without padding 0 mm.
    EXPECT_EQ(data.m_backgroundColour, *wxWHITE);
    EXPECT_TRUE(data.m_cellSpacing.GetTop() == wxTextAttrDimension(0, wxTEXT_ATTR_UNITS_TENTHS_MM));
    EXPECT_TRUE(data.m_wrapText);

    const wxRichTextTablePropertiesData initial = data;
    EXPECT_TRUE(data == initial);
    // The white and the 0 mm only stand in for unset attributes. Applying an unchanged record must
    // not turn them into real settings on the cells.
    data.ApplyTo(fixture.table, initial);
    EXPECT_FALSE(fixture.table->GetCell(0, 1)->GetAttributes().HasBackgroundColour());
    EXPECT_FALSE(fixture.table->GetCell(0, 1)->GetAttributes().GetTextBoxAttr().GetPadding().GetTop().IsValid());

    data.m_headerRows = 0;
    data.m_cellSpacing.GetTop().SetValue(5, wxTEXT_ATTR_UNITS_PIXELS);
    data.m_wrapText = false;
    data.m_backgroundColour = wxColour(10, 20, 30);
    // Equality has to notice these edits.
    EXPECT_FALSE(data == initial);
    data.ApplyTo(fixture.table, initial);
    EXPECT_EQ(fixture.table->GetProperties().GetPropertyLong(wxT("HeaderRows")), 0);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            // The range is columns 1 to 2 of rows 0 to 1: cell (1, 1) is inside, while (2, 1) and
            // (0, 0) are outside. Comparing each result with this flag proves both that cells
            // inside are written and that cells outside are left alone.
            const bool inRange = row <= 1 && column >= 1;
            const wxRichTextAttr& attr = fixture.table->GetCell(row, column)->GetAttributes();
            EXPECT_EQ(attr.GetTextBoxAttr().GetPadding().GetTop() == wxTextAttrDimension(5, wxTEXT_ATTR_UNITS_PIXELS),
                      inRange);
            EXPECT_EQ(attr.GetTextBoxAttr().HasWhitespaceMode(), inRange);
            EXPECT_EQ(attr.HasBackgroundColour(), inRange);
        }

    // Wrapping again and no background remove both settings.
    const wxRichTextTablePropertiesData second = fixture.Read({1, 2, 0, 1});
    EXPECT_FALSE(second.m_wrapText);
    // The new reading must serve as the baseline. Against the first snapshot, which also had
    // wrapping on, switching it on again would be no difference and nothing would be removed.
    data = second;
    data.m_wrapText = true;
    // A default-constructed colour is invalid, which is how the record expresses "no background";
    // white would be a real colour.
    data.m_backgroundColour = wxColour();
    data.ApplyTo(fixture.table, second);
    const wxRichTextAttr& attr = fixture.table->GetCell(1, 2)->GetAttributes();
    EXPECT_FALSE(attr.GetTextBoxAttr().HasWhitespaceMode());
    EXPECT_FALSE(attr.HasBackgroundColour());
}

TEST(RichTextTablePropertiesData, ColumnWidthsGoToEveryRowAndZeroRemovesThem)
{
    TableFixture fixture;
    // Row 2 lies outside the range read below, so removing this width shows that column widths
    // ignore the selected rows and columns.
    fixture.table->GetCell(2, 0)->GetAttributes().GetTextBoxAttr().GetWidth().SetValue(99, wxTEXT_ATTR_UNITS_PIXELS);
    wxRichTextTablePropertiesData data = fixture.Read({1, 1, 1, 1});
    // One entry per table column; the index of an entry is the index of its column.
    for (int column = 0; column < 3; ++column)
        data.m_columnWidths.Add(wxRichTextTableColumnWidthData());
    const wxRichTextTablePropertiesData initial = data;
    EXPECT_TRUE(data == initial);
    // An explicit 0 removes the width instead of storing a zero one, so column 0 loses its 99
    // pixels. Column 1 gets 250 tenths of a millimetre, which is 2.5 cm, in all three rows.
    data.m_columnWidths[0].m_width.SetValue(0, wxTEXT_ATTR_UNITS_TENTHS_MM);
    data.m_columnWidths[1].m_width.SetValue(250, wxTEXT_ATTR_UNITS_TENTHS_MM);
    EXPECT_FALSE(data == initial);
    data.ApplyTo(fixture.table, initial);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_FALSE(fixture.table->GetCell(row, 0)->GetAttributes().GetTextBoxAttr().GetWidth().IsValid());
        EXPECT_TRUE(fixture.table->GetCell(row, 1)->GetAttributes().GetTextBoxAttr().GetWidth() ==
                    wxTextAttrDimension(250, wxTEXT_ATTR_UNITS_TENTHS_MM));
    }
    // A copy of the record owns copies of the entries.
    wxRichTextTablePropertiesData copy = data;
    // If both records shared their entries, this write would show through in the original.
    copy.m_columnWidths[1].m_width.SetValue(1, wxTEXT_ATTR_UNITS_PIXELS);
    EXPECT_EQ(data.m_columnWidths[1].m_width.GetValue(), 250);
}

// The record behind the table properties dialog: everything the dialog edits
// for one rich-text table and one rectangle of its cells. The dialog fills one
// record from the table, lets its pages edit a copy, and writes back only the
// groups of values in which the copy differs from the original.
#pragma once

#include <wx/colour.h>
#include <wx/object.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/string.h>

#include <vector>

class wxComboBox;
class wxTextCtrl;

// Names under which the table and its cells keep what the dialog edits.
extern const wxChar wxRICHTEXT_TABLE_TITLE[];
extern const wxChar wxRICHTEXT_TABLE_DESCRIPTION[];
extern const wxChar wxRICHTEXT_TABLE_NOTES[];
extern const wxChar wxRICHTEXT_TABLE_HEADER_ROWS[];
extern const wxChar wxRICHTEXT_TABLE_FOOTER_ROWS[];
extern const wxChar wxRICHTEXT_TABLE_CELL_HEADER[];

// One column's width with the Columns page's controls for it (not owned).
class wxRichTextTableColumnWidthData : public wxObject
{
public:
    wxRichTextTableColumnWidthData() = default;
    wxRichTextTableColumnWidthData(const wxRichTextTableColumnWidthData& other) = default;
    wxRichTextTableColumnWidthData& operator=(const wxRichTextTableColumnWidthData& other) = default;

    // The widths alone count; the controls do not.
    bool operator==(const wxRichTextTableColumnWidthData& other) const { return m_width == other.m_width; }
    bool operator!=(const wxRichTextTableColumnWidthData& other) const { return !(*this == other); }

    wxTextCtrl* m_valueCtrl = nullptr;
    wxComboBox* m_unitsCtrl = nullptr;
    wxTextAttrDimension m_width;
};

// Owns its entries; copying copies every entry.
class wxRichTextTableColumnWidthDataArray
{
public:
    wxRichTextTableColumnWidthDataArray() = default;
    wxRichTextTableColumnWidthDataArray(const wxRichTextTableColumnWidthDataArray& other) { *this = other; }
    wxRichTextTableColumnWidthDataArray& operator=(const wxRichTextTableColumnWidthDataArray& other);
    ~wxRichTextTableColumnWidthDataArray() { Clear(); }

    size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    wxRichTextTableColumnWidthData& Item(size_t index) const { return *m_items[index]; }
    wxRichTextTableColumnWidthData& operator[](size_t index) const { return *m_items[index]; }
    // Stores a copy of the entry.
    void Add(const wxRichTextTableColumnWidthData& entry);
    void RemoveAt(size_t index);
    void Clear();

private:
    std::vector<wxRichTextTableColumnWidthData*> m_items;
};

class wxRichTextTablePropertiesData : public wxObject
{
public:
    wxRichTextTablePropertiesData();
    wxRichTextTablePropertiesData(const wxRichTextTablePropertiesData& other) = default;
    wxRichTextTablePropertiesData& operator=(const wxRichTextTablePropertiesData& other) = default;

    // The cell range is not compared.
    bool operator==(const wxRichTextTablePropertiesData& other) const;
    bool operator!=(const wxRichTextTablePropertiesData& other) const { return !(*this == other); }

    // Reads the table and the cells of the range (columns and rows, 0-based,
    // inclusive). The column widths stay empty: the Columns page adds them.
    void InitFromTable(wxRichTextTable* table, int firstColumn, int lastColumn, int firstRow, int lastRow);
    // Writes every group of values that differs from the initial record.
    bool ApplyTo(wxRichTextTable* table, const wxRichTextTablePropertiesData& initial) const;

    // Merges one more candidate into a line read over several cells: the
    // first is taken, an absent border counting as no line; any later one
    // that differs makes the line "no change" and ends its merge.
    static void MergeBorder(wxTextAttrBorder& line, const wxTextAttrBorder& candidate, bool& first,
                            bool& failed);

    // The three states of an edited line.
    static bool IsLine(const wxTextAttrBorder& border);
    static bool IsNoLine(const wxTextAttrBorder& border);
    static bool IsNoChange(const wxTextAttrBorder& border) { return !border.GetWidth().IsValid(); }
    // Makes the border "no line": style none, width 0 in the given units.
    static void MakeNoLine(wxTextAttrBorder& border, wxTextAttrUnits units = wxTEXT_ATTR_UNITS_PIXELS);

    // The range's four edges and two inner lines, by name.
    wxTextAttrBorder& EdgeLeft() { return m_edgeAttributes.GetTextBoxAttr().GetBorder().GetLeft(); }
    wxTextAttrBorder& EdgeRight() { return m_edgeAttributes.GetTextBoxAttr().GetBorder().GetRight(); }
    wxTextAttrBorder& EdgeTop() { return m_edgeAttributes.GetTextBoxAttr().GetBorder().GetTop(); }
    wxTextAttrBorder& EdgeBottom() { return m_edgeAttributes.GetTextBoxAttr().GetBorder().GetBottom(); }
    wxTextAttrBorder& InnerVertical() { return m_innerAttributes.GetTextBoxAttr().GetBorder().GetLeft(); }
    wxTextAttrBorder& InnerHorizontal() { return m_innerAttributes.GetTextBoxAttr().GetBorder().GetTop(); }
    const wxTextAttrBorder& EdgeLeft() const { return m_edgeAttributes.GetTextBoxAttr().GetBorder().GetLeft(); }
    const wxTextAttrBorder& EdgeRight() const { return m_edgeAttributes.GetTextBoxAttr().GetBorder().GetRight(); }
    const wxTextAttrBorder& EdgeTop() const { return m_edgeAttributes.GetTextBoxAttr().GetBorder().GetTop(); }
    const wxTextAttrBorder& EdgeBottom() const { return m_edgeAttributes.GetTextBoxAttr().GetBorder().GetBottom(); }
    const wxTextAttrBorder& InnerVertical() const { return m_innerAttributes.GetTextBoxAttr().GetBorder().GetLeft(); }
    const wxTextAttrBorder& InnerHorizontal() const { return m_innerAttributes.GetTextBoxAttr().GetBorder().GetTop(); }

    bool IsWholeTable(const wxRichTextTable* table) const;

    int m_firstColumn = 0;
    int m_lastColumn = 0;
    int m_firstRow = 0;
    int m_lastRow = 0;
    wxRichTextAttr m_tableAttributes;
    wxRichTextAttr m_edgeAttributes;
    wxRichTextAttr m_innerAttributes;
    wxTextAttrDimensions m_cellSpacing;
    bool m_collapseBorders = false;
    bool m_wrapText = true;
    wxColour m_backgroundColour;
    wxRichTextTableColumnWidthDataArray m_columnWidths;
    int m_headerRows = 0;
    int m_footerRows = 0;
    // 0 none of the range's cells is a header cell, 1 all are, 2 some are.
    int m_cellHeaderState = 0;
    wxString m_title;
    wxString m_description;
    wxString m_notes;
};

// Items at explicit cells with spans: the toolkit's grid bag sizer. Children
// get cell properties while they belong to it and keep their cell when they
// leave and come back; on the design surface it draws its cells and keeps
// one highlighted cell into which new elements go.
#pragma once

#include <wx/gdicmn.h>
#include <wx/gbsizer.h>

#include "elements/window/flexgridsizerproxy.h"

#include <vector>

class wbElementKind;

class wbGridBagSizerProxy : public wbFlexGridSizerProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbGridBagSizerProxy() = default;
    wbGridBagSizerProxy(const wbGridBagSizerProxy& other)
        : wbFlexGridSizerProxy(other), m_highlightRow(0), m_highlightColumn(0) {}

    wbProxy* Clone() const override { return new wbGridBagSizerProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbFlexGridSizerProxy::GetKindTraits() | wbTRAIT_GRID_BAG_SIZER;
    }
    void DefineProperties(wbProxy* parent) override;
    bool CreateLiveWindow(bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    bool OnChildAdded(wbProxy* child) override;
    void OnChildRemoved(wbProxy* child, bool keepProperties) override;
    bool DrawOutline(wxDC& dc, wxWindow* designWindow) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // An item's cell and span.
    void WriteXRCItemTags(wbProxy* child, wbXRCExporter& exporter, int level) override;
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetLabel() override;
    wxString GetDescription() override;
    wxString GetWxClassName() override { return wxT("wxGridBagSizer"); }
    void GetTableSize(int& rows, int& columns, const CellHolders& holders) override;

    // (columns, rows): one more than the largest "Grid x" and "Grid y".
    wxSize GetCellCount();
    wbProxy* FindChildAt(int row, int column);
    void ResetChildPositions();
    // (row, column) of the live cell under a point; -1 outside.
    wxGBPosition CellAtPoint(const wxPoint& point);
    wxRect GetCellRect(int row, int column);
    bool IsValidCell(int row, int column);
    void SetHighlightedCell(const wxGBPosition& cell, wxWindow* designWindow, bool refresh);
    wxGBPosition GetHighlightedCell() const { return wxGBPosition(m_highlightRow, m_highlightColumn); }
    bool DrawCells(wxDC& dc, wxWindow* designWindow);
    bool DrawHighlightedCell(wxDC& dc);

private:
    wxGridBagSizer* LiveGridBag() const;
    wxSize EmptyCellSizeInPixels();
    // Whether the empty cells keep the toolkit's size (see
    // wbPROP_LOADER_EMPTY_CELL_SIZE).
    bool KeepsToolkitEmptyCellSize() const;

    int m_highlightRow = 0;
    int m_highlightColumn = 0;

    wxDECLARE_DYNAMIC_CLASS(wbGridBagSizerProxy);
};

// The cell at which a new element goes: the highlighted cell of the grid bag
// sizer that is the root element of the selected document or of its parent
// document; (0, 0) otherwise.
wxGBPosition GetGridBagInsertPosition();

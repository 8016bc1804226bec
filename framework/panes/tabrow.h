// The layout of a tab strip's single row: each tab's extent along the strip,
// the common extents, the strip's rectangles and which tabs the scrolled row
// shows. It knows no window; the strip gives it its client size and room.
#pragma once

#include <wx/defs.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>

// The room of the row along the strip, in client coordinates: where the row
// starts, the client's length, and the spin button's length when it is shown
// (0 otherwise).
struct pmTabRoom
{
    int start = 0;
    int limit = 0;
    int spin = 0;
};

class pmTabRow
{
public:
    void SetSide(wxDirection side) { m_side = side; }
    wxDirection GetSide() const { return m_side; }
    bool IsVertical() const { return m_side == wxLEFT || m_side == wxRIGHT; }
    // In the left style every tab takes the common fixed extent.
    bool IsLeftStyle() const { return m_side == wxLEFT; }

    int GetTabCount() const { return (int)m_extents.GetCount(); }
    // A size split into the extent along the strip and across it.
    int AlongExtent(const wxSize& size) const { return IsVertical() ? size.y : size.x; }
    int CrossExtent(const wxSize& size) const { return IsVertical() ? size.x : size.y; }
    // A tab's extent along the strip as laid out.
    int TabExtent(int index) const;

    // A tab of the measured size; the common extents only grow.
    void InsertTab(int index, const wxSize& size);
    void MeasureTab(int index, const wxSize& size);
    void RemoveTab(int index);
    void RemoveAllTabs();
    // The cross extent and the common extent along the strip, as given.
    void SetExtents(int cross, int fixed);

    // The rectangle of all tabs, empty without tabs; border is the room the
    // strip adds across the tabs.
    wxRect GetStripRect(const wxSize& client, int border) const;
    // The row within the strip, moved by the inflation away from the outer edge.
    wxRect GetRowRect(const wxRect& strip, const wxSize& inflation) const;
    wxRect GetTabRect(int index, const wxRect& row) const;
    // The visible tab under a point of the client area, or -1.
    int HitTest(const wxPoint& point, const wxSize& client, const wxRect& row) const;

    // Lays the tabs from the first visible one and finds the last whole one
    // and the end of those drawn.
    void ComputeVisibleRange(const pmTabRoom& room);
    // Brings earlier tabs back while all from the first visible one fit,
    // keeping the last tab whole; true when they all fit.
    bool ScrollBack(const pmTabRoom& room);
    // Makes a tab the first visible one.
    void ScrollTo(int index);
    // The first visible tab that makes a tab end the row.
    int GetFirstToEndWith(int index, const pmTabRoom& room) const;
    void Reset();

    int GetFirstVisibleTab() const { return m_firstVisible; }
    int GetLastFullyVisibleTab() const { return m_lastFullyVisible; }
    // One past the last tab drawn at least partly.
    int GetEndVisibleTab() const { return m_endVisible; }
    // The summed extents of the tabs before the first visible one.
    int GetScrollOffset() const { return m_offset; }
    int GetCrossExtent() const { return m_crossExtent; }

private:
    bool AllFromFirstFit(const pmTabRoom& room) const;
    int ExtentBefore(int index) const;

    wxDirection m_side = wxTOP;
    wxArrayInt m_extents;
    int m_firstVisible = 0;
    int m_offset = 0;
    int m_lastFullyVisible = 0;
    int m_endVisible = 0;
    int m_crossExtent = 0;
    int m_fixedExtent = 0;
};

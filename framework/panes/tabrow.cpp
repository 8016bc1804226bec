/*
 * Does the arithmetic of a scrollable row of tabs without drawing: it stores each tab's length
 * along the row and one thickness for all, and derives rectangles, hits and the visible range from
 * them. Inserting, measuring and removing tabs change only the extents, so the scroll position and
 * then ComputeVisibleRange have to be brought up to date before HitTest can rely on the range. The
 * offset is the sum of the extents before the first visible tab.
 */
#include "framework/panes/tabrow.h"

#include <algorithm>

int pmTabRow::TabExtent(int index) const
{
    return IsLeftStyle() ? m_fixedExtent : m_extents[index];
}

int pmTabRow::ExtentBefore(int index) const
{
    int sum = 0;
    for (int i = 0; i < index; ++i)
        sum += TabExtent(i);
    return sum;
}

void pmTabRow::InsertTab(int index, const wxSize& size)
{
    m_crossExtent = std::max(m_crossExtent, CrossExtent(size));
    if (IsLeftStyle())
        m_fixedExtent = std::max(m_fixedExtent, AlongExtent(size));
    m_extents.Insert(AlongExtent(size), index);
}

void pmTabRow::MeasureTab(int index, const wxSize& size)
{
    m_extents[index] = AlongExtent(size);
    m_crossExtent = std::max(m_crossExtent, CrossExtent(size));
    if (IsLeftStyle())
        m_fixedExtent = std::max(m_fixedExtent, AlongExtent(size));
}

void pmTabRow::RemoveTab(int index)
{
    m_extents.RemoveAt(index);
}

void pmTabRow::RemoveAllTabs()
{
    m_extents.Clear();
}

void pmTabRow::SetExtents(int cross, int fixed)
{
    m_crossExtent = cross;
    m_fixedExtent = fixed;
}

wxRect pmTabRow::GetStripRect(const wxSize& client, int border) const
{
    if (GetTabCount() == 0)
        return wxRect(0, 0, 0, 0);
    const int thickness = m_crossExtent + border;
    switch (m_side)
    {
    case wxBOTTOM:
        return wxRect(0, client.y - thickness, client.x, thickness);
    case wxLEFT:
        return wxRect(0, 0, thickness, client.y);
    case wxRIGHT:
        return wxRect(client.x - thickness, 0, thickness, client.y);
    default:
        return wxRect(0, 0, client.x, thickness);
    }
}

wxRect pmTabRow::GetRowRect(const wxRect& strip, const wxSize& inflation) const
{
    wxRect row = strip;
    row.x += inflation.x;
    if (IsVertical())
        row.y += inflation.y;
    else
    {
        // Tabs along the bottom keep the inflation free below them.
        if (m_side == wxTOP)
            row.y += inflation.y;
        row.height -= inflation.y;
    }
    return row;
}

wxRect pmTabRow::GetTabRect(int index, const wxRect& row) const
{
    // Tabs scrolled out get a negative start: with extents 50, 60, 70 and offset 110, tab 0 starts
    // at -110 and tab 2 at 0.
    const int start = ExtentBefore(index) - m_offset;
    if (IsVertical())
        return wxRect(row.x, row.y + start, m_crossExtent, TabExtent(index));
    return wxRect(row.x + start, row.y, TabExtent(index), m_crossExtent);
}

int pmTabRow::HitTest(const wxPoint& point, const wxSize& client, const wxRect& row) const
{
    if (point.x < 0 || point.y < 0 || point.x >= client.x || point.y >= client.y)
        return -1;
    if (GetTabCount() == 0)
        return -1;
    // Beyond the row on its inner side is the owner's ground.
    switch (m_side)
    {
    case wxBOTTOM:
        if (point.y < row.y)
            return -1;
        break;
    case wxLEFT:
        if (point.x > row.GetRight())
            return -1;
        break;
    case wxRIGHT:
        if (point.x < row.x)
            return -1;
        break;
    default:
        if (point.y > row.GetBottom())
            return -1;
        break;
    }
    // The count check keeps a range computed before a removal from reaching past the last tab.
    for (int i = m_firstVisible; i < m_endVisible && i < GetTabCount(); ++i)
        if (GetTabRect(i, row).Contains(point))
            return i;
    return -1;
}

void pmTabRow::ComputeVisibleRange(const pmTabRoom& room)
{
    const int count = GetTabCount();
    if (count == 0)
    {
        m_lastFullyVisible = m_endVisible = 0;
        return;
    }
    // Example with start 0, limit 200, spin 30 and three tabs of 90: tab 2 would end at 270, so it
    // stops the loop. Tabs 0 and 1 end at 180, beyond 170, which leaves only tab 0 whole.
    int pos = room.start;
    int stop = -1;
    for (int i = m_firstVisible; i < count; ++i)
    {
        if (pos + TabExtent(i) > room.limit)
        {
            stop = i;
            break;
        }
        pos += TabExtent(i);
    }
    if (stop < 0)
    {
        m_lastFullyVisible = count - 1;
        m_endVisible = count;
    }
    else
    {
        // A first tab that is too long by itself still counts as whole, so the range is not empty.
        m_lastFullyVisible = stop > m_firstVisible ? stop - 1 : m_firstVisible;
        // The end is exclusive and takes in the cut-off tab, which can therefore still be hit.
        m_endVisible = stop + 1;
    }
    // A tab that reaches under the spin button is not whole.
    if (room.spin > 0 && m_lastFullyVisible != m_firstVisible)
    {
        int end = room.start;
        for (int i = m_firstVisible; i <= m_lastFullyVisible; ++i)
            end += TabExtent(i);
        if (end > room.limit - room.spin)
            --m_lastFullyVisible;
    }
}

bool pmTabRow::AllFromFirstFit(const pmTabRoom& room) const
{
    int pos = room.start;
    for (int i = m_firstVisible; i < GetTabCount(); ++i)
        pos += TabExtent(i);
    return pos <= room.limit;
}

bool pmTabRow::ScrollBack(const pmTabRoom& room)
{
    // Tabs may have been removed or re-measured since the offset was taken.
    m_firstVisible = std::min(m_firstVisible, GetTabCount() - 1);
    m_offset = ExtentBefore(m_firstVisible);
    // If the tabs from the first visible one on already overflow, stepping back would only add to
    // them, so just the offset is renewed.
    const bool restFit = AllFromFirstFit(room);
    while (restFit && m_firstVisible > 0)
    {
        --m_firstVisible;
        m_offset -= TabExtent(m_firstVisible);
        // Undoes the step that went too far. With four tabs of 80, limit 200 and tab 3 first, tab
        // 2 fits at 160 but tab 1 would make 240, so tab 2 becomes first with offset 160.
        if (!AllFromFirstFit(room))
        {
            m_offset += TabExtent(m_firstVisible);
            ++m_firstVisible;
            break;
        }
    }
    return restFit;
}

void pmTabRow::ScrollTo(int index)
{
    // Leaves the visible range as it was; ComputeVisibleRange has to follow.
    m_firstVisible = index;
    m_offset = ExtentBefore(index);
}

int pmTabRow::GetFirstToEndWith(int index, const pmTabRoom& room) const
{
    // The room of the row: from its start to the spin button.
    const int available = room.limit - room.start - room.spin;
    int used = 0;
    int i = index;
    // Walks backwards from the tab that should come last. With tabs of 80 and 170 available, index
    // 3 takes tabs 3 and 2, and the result is 2.
    while (i >= 0 && used + TabExtent(i) <= available)
    {
        used += TabExtent(i);
        --i;
    }
    // A tab longer than the room still starts the row.
    return std::min(i + 1, index);
}

void pmTabRow::Reset()
{
    // Only the scroll state is cleared; the tabs and their extents stay.
    m_firstVisible = m_lastFullyVisible = m_endVisible = 0;
    m_offset = 0;
}

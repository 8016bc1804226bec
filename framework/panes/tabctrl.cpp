#include "framework/panes/tabctrl.h"

#include "base/graphics/displayscale.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

wxDEFINE_EVENT(pmEVT_TABCTRL_SEL_CHANGING, pmTabCtrlEvent);
wxDEFINE_EVENT(pmEVT_TABCTRL_SEL_CHANGED, pmTabCtrlEvent);

wxIMPLEMENT_DYNAMIC_CLASS(pmTabCtrlEvent, wxNotifyEvent);

// ---------------------------------------------------------------------------
// wxTabSpinBtn

wxIMPLEMENT_CLASS(wxTabSpinBtn, wxSpinButton);

wxBEGIN_EVENT_TABLE(wxTabSpinBtn, wxSpinButton)
    EVT_SPIN(wxID_ANY, wxTabSpinBtn::OnSpin)
wxEND_EVENT_TABLE()

wxTabSpinBtn::wxTabSpinBtn(pmTabCtrl* tabCtrl)
    : wxSpinButton(tabCtrl, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   tabCtrl->IsVertical() ? wxSP_VERTICAL : wxSP_HORIZONTAL),
      m_tabCtrl(tabCtrl)
{
}

void wxTabSpinBtn::OnSpin(wxSpinEvent& event)
{
    // A vetoed choice leaves the button showing the tab still selected.
    if (!m_tabCtrl->ChooseTab(GetValue()) && m_tabCtrl->GetSelection() >= 0)
        SetValue(m_tabCtrl->GetSelection());
}

// ---------------------------------------------------------------------------
// pmTabCtrl

wxIMPLEMENT_DYNAMIC_CLASS(pmTabCtrl, wxControl);

wxBEGIN_EVENT_TABLE(pmTabCtrl, wxControl)
    EVT_PAINT(pmTabCtrl::OnPaint)
    EVT_LEFT_DOWN(pmTabCtrl::OnLeftDown)
wxEND_EVENT_TABLE()

pmTabCtrl::pmTabCtrl()
{
    Init();
}

pmTabCtrl::pmTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     long style, const wxString& name)
{
    Init();
    Create(parent, id, pos, size, style, name);
}

pmTabCtrl::~pmTabCtrl()
{
    if (m_ownsImageList)
        delete m_imageList;
}

void pmTabCtrl::Init()
{
    m_selection = -1;
    m_firstVisible = 0;
    m_offset = 0;
    m_lastFullyVisible = 0;
    m_endVisible = 0;
    m_crossExtent = 0;
    m_fixedExtent = 0;
    m_labelMargins = wxSize(0, 0);
    m_imageList = nullptr;
    m_ownsImageList = false;
    m_spinButton = nullptr;
}

bool pmTabCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style, const wxString& name)
{
    // Every pixel is drawn by the paint handler, through a buffer.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, name))
        return false;
    m_labelMargins = GetDefaultLabelMargins();
    SetInitialSize(size);
    return true;
}

bool pmTabCtrl::IsVertical() const
{
    return HasFlag(wxNB_LEFT) || HasFlag(wxNB_RIGHT);
}

wxDirection pmTabCtrl::GetSide() const
{
    if (HasFlag(wxNB_BOTTOM))
        return wxBOTTOM;
    if (HasFlag(wxNB_RIGHT))
        return wxRIGHT;
    if (HasFlag(wxNB_LEFT))
        return wxLEFT;
    return wxTOP;
}

bool pmTabCtrl::IsLeftStyle() const
{
    return GetSide() == wxLEFT;
}

bool pmTabCtrl::IsSpinButtonShown() const
{
    return m_spinButton && m_spinButton->IsShown();
}

int pmTabCtrl::AlongExtent(const wxSize& size) const
{
    return IsVertical() ? size.y : size.x;
}

int pmTabCtrl::CrossExtent(const wxSize& size) const
{
    return IsVertical() ? size.x : size.y;
}

int pmTabCtrl::TabExtent(int index) const
{
    return IsLeftStyle() ? m_fixedExtent : m_extents[index];
}

int pmTabCtrl::ClientLength() const
{
    return AlongExtent(GetClientSize());
}

int pmTabCtrl::SpinButtonLength() const
{
    return IsSpinButtonShown() ? AlongExtent(m_spinButton->GetSize()) : 0;
}

wxSize pmTabCtrl::MeasureTab(int index) const
{
    wxString text;
    if (index == -1)
        text = wxT("X");
    else if (index >= 0 && index < GetTabCount())
        text = m_labels[index];
    else
        return wxSize(0, 0);

    int width = 0, height = 0;
    GetTextExtent(text, &width, &height);
    if (index >= 0 && m_imageList && m_images[index] != -1)
    {
        int imageWidth = 0, imageHeight = 0;
        m_imageList->GetSize(m_images[index], imageWidth, imageHeight);
        width += imageWidth + ScaleByDisplay(5);
        height = std::max(height, imageHeight);
    }
    return wxSize(width + 2 * m_labelMargins.x, height + 2 * m_labelMargins.y);
}

void pmTabCtrl::MeasureAllTabs()
{
    for (int i = 0; i < GetTabCount(); ++i)
        RemeasureTab(i);
}

void pmTabCtrl::RemeasureTab(int index)
{
    wxSize size = MeasureTab(index);
    m_extents[index] = AlongExtent(size);
    m_crossExtent = std::max(m_crossExtent, CrossExtent(size));
    if (IsLeftStyle())
        m_fixedExtent = std::max(m_fixedExtent, AlongExtent(size));
}

wxRect pmTabCtrl::GetStripRect() const
{
    if (GetTabCount() == 0)
        return wxRect(0, 0, 0, 0);
    wxSize client = GetClientSize();
    int thickness = m_crossExtent + ScaleByDisplay(2);
    switch (GetSide())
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

wxRect pmTabCtrl::GetRowRect() const
{
    wxRect row = GetStripRect();
    wxSize inflation = GetSelectedTabInflation();
    row.x += inflation.x;
    if (IsVertical())
        row.y += inflation.y;
    else
    {
        // Tabs along the bottom keep the inflation free below them.
        if (GetSide() == wxTOP)
            row.y += inflation.y;
        row.height -= inflation.y;
    }
    return row;
}

bool pmTabCtrl::GetTabRect(int index, wxRect& rect) const
{
    rect = wxRect(0, 0, 0, 0);
    if (index < 0 || index >= GetTabCount())
        return false;
    int start = -m_offset;
    for (int i = 0; i < index; ++i)
        start += TabExtent(i);
    wxRect row = GetRowRect();
    if (IsVertical())
        rect = wxRect(row.x, row.y + start, m_crossExtent, TabExtent(index));
    else
        rect = wxRect(row.x + start, row.y, TabExtent(index), m_crossExtent);
    return true;
}

int pmTabCtrl::GetRowCount() const
{
    return 1;
}

int pmTabCtrl::GetSelection() const
{
    return m_selection;
}

wxSize pmTabCtrl::GetSelectedTabInflation() const
{
    return ScaleSizeByDisplay(wxSize(2, 2), const_cast<pmTabCtrl*>(this));
}

wxSize pmTabCtrl::GetDefaultLabelMargins() const
{
    return ScaleSizeByDisplay(wxSize(6, 4), const_cast<pmTabCtrl*>(this));
}

wxSize pmTabCtrl::GetTabStripSize() const
{
    wxRect strip = GetStripRect();
    return IsVertical() ? wxSize(strip.width, 0) : wxSize(0, strip.height);
}

// ---------------------------------------------------------------------------
// Scrolling

void pmTabCtrl::ComputeVisibleRange()
{
    const int count = GetTabCount();
    if (count == 0)
    {
        m_lastFullyVisible = m_endVisible = 0;
        return;
    }
    const wxRect row = GetRowRect();
    const int rowStart = IsVertical() ? row.y : row.x;
    const int limit = ClientLength();
    int pos = rowStart;
    int stop = -1;
    for (int i = m_firstVisible; i < count; ++i)
    {
        if (pos + TabExtent(i) > limit)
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
        m_lastFullyVisible = stop > m_firstVisible ? stop - 1 : m_firstVisible;
        m_endVisible = stop + 1;
    }
    // A tab that reaches under the spin button is not whole.
    if (IsSpinButtonShown() && m_lastFullyVisible != m_firstVisible)
    {
        int end = rowStart;
        for (int i = m_firstVisible; i <= m_lastFullyVisible; ++i)
            end += TabExtent(i);
        if (end > limit - SpinButtonLength())
            --m_lastFullyVisible;
    }
}

void pmTabCtrl::RecomputeScrolling()
{
    const int count = GetTabCount();
    if (count == 0)
    {
        m_firstVisible = m_lastFullyVisible = m_endVisible = 0;
        m_offset = 0;
        if (m_spinButton)
            m_spinButton->Hide();
        return;
    }
    // Tabs may have been removed or re-measured since the offset was taken.
    m_firstVisible = std::min(m_firstVisible, count - 1);
    m_offset = 0;
    for (int i = 0; i < m_firstVisible; ++i)
        m_offset += TabExtent(i);

    auto allFromFirstFit = [this, count]() {
        const wxRect row = GetRowRect();
        int pos = IsVertical() ? row.y : row.x;
        for (int i = m_firstVisible; i < count; ++i)
            pos += TabExtent(i);
        return pos <= ClientLength();
    };
    bool restFit = allFromFirstFit();
    // Bring earlier tabs back while there is room, keeping the last tab whole.
    while (restFit && m_firstVisible > 0)
    {
        --m_firstVisible;
        m_offset -= TabExtent(m_firstVisible);
        if (!allFromFirstFit())
        {
            m_offset += TabExtent(m_firstVisible);
            ++m_firstVisible;
            break;
        }
    }
    ComputeVisibleRange();

    if (restFit && m_firstVisible == 0)
    {
        m_offset = 0;
        if (m_spinButton)
            m_spinButton->Hide();
        return;
    }
    if (!m_spinButton)
        m_spinButton = new wxTabSpinBtn(this);
    m_spinButton->SetRange(0, count - 1);
    m_spinButton->SetValue(std::max(m_selection, 0));
    PlaceSpinButton();
    m_spinButton->Show();
    ComputeVisibleRange();
}

void pmTabCtrl::PlaceSpinButton()
{
    if (!m_spinButton)
        return;
    wxRect strip = GetStripRect();
    wxSize size = m_spinButton->GetSize();
    wxPoint pos;
    switch (GetSide())
    {
    case wxRIGHT:
        pos = wxPoint(strip.x, strip.y + strip.height - size.y - 1);
        break;
    case wxBOTTOM:
        pos = wxPoint(strip.x + strip.width - size.x - 1, strip.y);
        break;
    default:
        pos = wxPoint(strip.x + strip.width - size.x - 1, strip.y + strip.height - size.y - 1);
        break;
    }
    m_spinButton->Move(pos);
}

void pmTabCtrl::ScrollToTab(int index)
{
    m_firstVisible = index;
    m_offset = 0;
    for (int i = 0; i < index; ++i)
        m_offset += TabExtent(i);
    ComputeVisibleRange();
    RefreshStrip();
}

void pmTabCtrl::ScrollTabToEnd(int index)
{
    // The room of the row: from its start to the spin button.
    const wxRect row = GetRowRect();
    const int available =
        ClientLength() - (IsVertical() ? row.y : row.x) - SpinButtonLength();
    int used = 0;
    int i = index;
    while (i >= 0 && used + TabExtent(i) <= available)
    {
        used += TabExtent(i);
        --i;
    }
    // A tab longer than the room still starts the row.
    ScrollToTab(std::min(i + 1, index));
}

// ---------------------------------------------------------------------------
// Refreshing and layout

void pmTabCtrl::RefreshTab(int index)
{
    wxRect rect;
    if (!GetTabRect(index, rect))
        return;
    wxSize inflation = GetSelectedTabInflation();
    RefreshRect(rect.Inflate(inflation.x, inflation.y));
}

void pmTabCtrl::RefreshStrip()
{
    // One pixel more for the separator below a top strip.
    wxRect strip = GetStripRect();
    if (IsVertical())
        strip.width += 1;
    else
        strip.height += 1;
    RefreshRect(strip);
}

void pmTabCtrl::LayoutTabs()
{
    InvalidateBestSize();
    if (GetTabCount() == 0)
    {
        Refresh();
        return;
    }
    RefreshStrip();
    RecomputeScrolling();
    if (IsSpinButtonShown() && m_selection >= 0)
    {
        if (m_selection < m_firstVisible)
            ScrollToTab(m_selection);
        else if (m_selection > m_lastFullyVisible)
            ScrollTabToEnd(m_selection);
    }
}

wxSize pmTabCtrl::DoGetBestSize() const
{
    if (GetTabCount() == 0)
        return wxSize(GetClientSize().x, MeasureTab(-1).y + ScaleByDisplay(4));
    // The strip's own extent: a strip along the bottom asks for its height,
    // not for the height it happens to be placed at.
    wxRect strip = GetStripRect();
    if (IsVertical())
        return wxSize(strip.width, strip.GetBottom() + 1);
    return wxSize(strip.width, strip.height);
}

void pmTabCtrl::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    wxSize oldClient = GetClientSize();
    wxControl::DoSetSize(x, y, width, height, sizeFlags);
    if (GetClientSize() != oldClient)
        LayoutTabs();
}

void pmTabCtrl::DoMoveWindow(int x, int y, int width, int height)
{
    wxControl::DoMoveWindow(x, y, width, height);
    if (IsSpinButtonShown())
        PlaceSpinButton();
}

// ---------------------------------------------------------------------------
// Tabs

int pmTabCtrl::SetSelection(int index)
{
    if (index < 0 || index >= GetTabCount())
        return -1;
    int old = m_selection;
    if (index == old)
        return old;
    m_selection = index;
    RefreshTab(old);
    if (IsSpinButtonShown())
        m_spinButton->SetValue(index);
    if (index < m_firstVisible)
        ScrollToTab(index);
    else if (index > m_lastFullyVisible)
        ScrollTabToEnd(index);
    else
        RefreshTab(index);
    return old;
}

bool pmTabCtrl::SetTabText(int index, const wxString& text)
{
    if (index < 0 || index >= GetTabCount())
        return false;
    if (m_labels[index] == text)
        return true;
    m_labels[index] = text;
    if (IsLeftStyle())
    {
        RefreshTab(index);
        return true;
    }
    RemeasureTab(index);
    InvalidateBestSize();
    RecomputeScrolling();
    RefreshStrip();
    return true;
}

wxString pmTabCtrl::GetTabText(int index) const
{
    if (index < 0 || index >= GetTabCount())
        return wxEmptyString;
    return m_labels[index];
}

int pmTabCtrl::GetTabImage(int index) const
{
    if (index < 0 || index >= GetTabCount())
        return -1;
    return m_images[index];
}

bool pmTabCtrl::SetTabImage(int index, int image)
{
    if (index < 0 || index >= GetTabCount() || !m_imageList || image < -1 ||
        image >= m_imageList->GetImageCount())
        return false;
    int old = m_images[index];
    if (old == image)
        return true;
    m_images[index] = image;
    if ((old == -1) != (image == -1))
    {
        // The label gains or loses the image's room.
        if (!IsLeftStyle())
        {
            RemeasureTab(index);
            InvalidateBestSize();
            RecomputeScrolling();
        }
        RefreshStrip();
    }
    else
        RefreshTab(index);
    return true;
}

void pmTabCtrl::SetLabelMargins(const wxSize& size)
{
    if (size == m_labelMargins)
        return;
    m_labelMargins = size;
    MeasureAllTabs();
    LayoutTabs();
    Refresh();
}

void pmTabCtrl::SetTabSize(const wxSize& size)
{
    if (!IsLeftStyle())
        return;
    m_crossExtent = size.x;
    m_fixedExtent = size.y;
    LayoutTabs();
    Refresh();
}

void pmTabCtrl::SetImageList(wxImageList* list)
{
    if (list == m_imageList)
        return;
    if (m_ownsImageList)
        delete m_imageList;
    m_imageList = list;
    m_ownsImageList = false;
    if (GetTabCount() > 0)
    {
        MeasureAllTabs();
        LayoutTabs();
        Refresh();
    }
}

void pmTabCtrl::AssignImageList(wxImageList* list)
{
    SetImageList(list);
    m_ownsImageList = list != nullptr;
}

bool pmTabCtrl::DeleteAllTabs()
{
    m_labels.Clear();
    m_extents.Clear();
    m_images.Clear();
    m_selection = -1;
    RecomputeScrolling();
    LayoutTabs();
    Refresh();
    return true;
}

bool pmTabCtrl::InsertTab(int index, const wxString& text, int image)
{
    const int count = GetTabCount();
    if (index < 0 || index > count)
        return false;
    m_labels.Insert(text, index);
    m_images.Insert(image, index);
    wxSize size = MeasureTab(index);
    m_crossExtent = std::max(m_crossExtent, CrossExtent(size));
    if (IsLeftStyle())
        m_fixedExtent = std::max(m_fixedExtent, AlongExtent(size));
    m_extents.Insert(AlongExtent(size), index);
    // The selected tab stays selected when another goes before it.
    if (m_selection >= index)
        ++m_selection;
    InvalidateBestSize();
    RecomputeScrolling();
    if (count > 0)
        RefreshStrip();
    else
    {
        LayoutTabs();
        SetSelection(index);
    }
    return true;
}

bool pmTabCtrl::DeleteTab(int index)
{
    const int count = GetTabCount();
    if (index < 0 || index >= count)
        return false;
    m_labels.RemoveAt(index);
    m_extents.RemoveAt(index);
    m_images.RemoveAt(index);
    RecomputeScrolling();
    const int remaining = count - 1;
    if (remaining == 0)
        m_selection = -1;
    else if (index == m_selection)
        m_selection = std::min(index, remaining - 1);
    else if (index < m_selection)
        --m_selection;
    if (IsSpinButtonShown() && m_selection >= 0)
        m_spinButton->SetValue(m_selection);
    LayoutTabs();
    Refresh();
    return true;
}

int pmTabCtrl::HitTest(const wxPoint& point) const
{
    wxSize client = GetClientSize();
    if (point.x < 0 || point.y < 0 || point.x >= client.x || point.y >= client.y)
        return -1;
    if (GetTabCount() == 0)
        return -1;
    // Beyond the row on its inner side is the owner's ground.
    wxRect row = GetRowRect();
    switch (GetSide())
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
    for (int i = m_firstVisible; i < m_endVisible && i < GetTabCount(); ++i)
    {
        wxRect rect;
        GetTabRect(i, rect);
        if (rect.Contains(point))
            return i;
    }
    return -1;
}

int pmTabCtrl::GetNextTabIndex(bool forward) const
{
    const int count = GetTabCount();
    if (count == 0)
        return -1;
    if (forward)
        return m_selection + 1 >= count ? 0 : m_selection + 1;
    return m_selection - 1 < 0 ? count - 1 : m_selection - 1;
}

bool pmTabCtrl::ChooseTab(int index)
{
    if (index < 0 || index >= GetTabCount() || index == m_selection)
        return false;
    const int old = m_selection;
    pmTabCtrlEvent changing(pmEVT_TABCTRL_SEL_CHANGING, GetId(), index, old);
    changing.SetEventObject(this);
    HandleWindowEvent(changing);
    if (!changing.IsAllowed())
        return false;
    SetSelection(index);
    pmTabCtrlEvent changed(pmEVT_TABCTRL_SEL_CHANGED, GetId(), index, old);
    changed.SetEventObject(this);
    HandleWindowEvent(changed);
    return true;
}

// ---------------------------------------------------------------------------
// Painting and the mouse

void pmTabCtrl::OnPaint(wxPaintEvent& event)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void pmTabCtrl::Draw(wxDC& dc)
{
    const wxSize client = GetClientSize();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    if (GetTabCount() == 0)
        return;

    const wxRect strip = GetStripRect();
    if (GetSide() == wxTOP)
    {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.DrawLine(strip.x, strip.GetBottom() + 1, client.x, strip.GetBottom() + 1);
    }
    if (IsSpinButtonShown())
    {
        wxRect clip = strip;
        if (IsVertical())
            clip.height -= m_spinButton->GetSize().y;
        else
            clip.width -= m_spinButton->GetSize().x;
        dc.SetClippingRegion(clip);
    }

    const wxDirection side = GetSide();
    auto drawOne = [&](int index) {
        wxBitmap bitmap;
        if (m_imageList && m_images[index] != -1)
        {
            int width = 0, height = 0;
            m_imageList->GetSize(m_images[index], width, height);
            bitmap.Create(width, height);
            wxMemoryDC memory(bitmap);
            memory.SetBackground(wxBrush(GetBackgroundColour()));
            memory.Clear();
            m_imageList->Draw(m_images[index], memory, 0, 0, wxIMAGELIST_DRAW_TRANSPARENT);
            memory.SelectObject(wxNullBitmap);
        }
        wxRect rect;
        GetTabRect(index, rect);
        DrawTab(dc, rect, side, m_labels[index], bitmap,
                index == m_selection ? int(wxCONTROL_SELECTED) : 0, -1);
    };
    const int end = std::min(m_endVisible, GetTabCount());
    for (int i = m_firstVisible; i < end; ++i)
        if (i != m_selection)
            drawOne(i);
    // The selected tab goes over its neighbours.
    if (m_selection >= m_firstVisible && m_selection < end)
        drawOne(m_selection);
    dc.DestroyClippingRegion();
}

void pmTabCtrl::DrawTab(wxDC& dc, const wxRect& rect, wxDirection side, const wxString& text,
                        const wxBitmap& bitmap, int flags, int accelIndex)
{
    wxColour face = UseBackgroundColour()
                        ? GetBackgroundColour()
                        : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), 1));
    dc.SetBrush(wxBrush((flags & wxCONTROL_SELECTED)
                            ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)
                            : face));
    if (side == wxTOP || side == wxBOTTOM)
        dc.DrawRoundedRectangle(rect, ScaleByDisplay(3));
    wxRect label = rect;
    label.Deflate(1);
    DrawTabLabel(dc, text, bitmap, label, flags, wxALIGN_CENTRE, -1, nullptr);
}

void pmTabCtrl::DrawTabLabel(wxDC& dc, const wxString& text, const wxBitmap& bitmap,
                             const wxRect& rect, int flags, int alignment, int accelIndex,
                             wxRect* boundingRect)
{
    wxRect area = rect;
    if (flags & wxCONTROL_FOCUSED)
        area.Deflate(2);
    if (flags & wxCONTROL_PRESSED)
    {
        area.Offset(1, 1);
        accelIndex = -1;
    }
    const wxColour foreground = dc.GetTextForeground();
    if (flags & wxCONTROL_DISABLED)
    {
        // Embossed: a light copy one pixel down and right under a shadow.
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
        wxRect light = area;
        light.Offset(1, 1);
        dc.DrawLabel(text, bitmap, light, alignment, accelIndex);
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    }
    dc.DrawLabel(text, bitmap, area, alignment, accelIndex, boundingRect);
    dc.SetTextForeground(foreground);

    if (flags & wxCONTROL_FOCUSED)
    {
        dc.SetPen(*wxBLACK_PEN);
        for (int x = area.x; x <= area.GetRight(); x += 2)
        {
            dc.DrawPoint(x, area.y);
            dc.DrawPoint(x, area.GetBottom());
        }
        for (int y = area.y; y <= area.GetBottom(); y += 2)
        {
            dc.DrawPoint(area.x, y);
            dc.DrawPoint(area.GetRight(), y);
        }
    }
}

void pmTabCtrl::OnLeftDown(wxMouseEvent& event)
{
    int index = HitTest(event.GetPosition());
    if (index >= 0)
        ChooseTab(index);
    event.Skip();
}

// ---------------------------------------------------------------------------
// pmDocumentTabCtrl

wxIMPLEMENT_CLASS(pmDocumentTabCtrl, pmTabCtrl);

wxBEGIN_EVENT_TABLE(pmDocumentTabCtrl, pmTabCtrl)
    EVT_RIGHT_DOWN(pmDocumentTabCtrl::OnRightDown)
wxEND_EVENT_TABLE()

pmDocumentTabCtrl::pmDocumentTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style, const wxString& name)
    : pmTabCtrl(parent, id, pos, size, style, name)
{
}

pmDocumentTabCtrl::~pmDocumentTabCtrl()
{
    delete m_contextMenu;
}

void pmDocumentTabCtrl::OnRightDown(wxMouseEvent& event)
{
    int index = HitTest(event.GetPosition());
    if (index < 0)
    {
        event.Skip();
        return;
    }
    // The owner switches to the document first; when it refuses, the menu
    // would close a document other than the one clicked.
    ChooseTab(index);
    if (GetSelection() != index)
        return;
    if (!m_contextMenu)
    {
        m_contextMenu = new wxMenu;
        m_contextMenu->Append(pmID_CLOSE_DOCUMENT, _("&Close Document"));
    }
    PopupMenu(m_contextMenu, event.GetPosition());
}

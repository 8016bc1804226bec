/*
 * Draws a row of tabs along one side of a window and lets the user choose among them, with a spin
 * button when they do not fit. Labels, images and measured extents sit in m_labels, m_images and
 * m_row under the same tab index, so inserting and deleting must change the three together. After
 * a change the tabs are measured, RecomputeScrolling works out the visible range and the button,
 * and a refresh leads to Draw. Clicks and the spin button go through ChooseTab, which sends the
 * changing and changed events; SetSelection moves the selection silently. The document variant
 * adds a right-click menu for closing the chosen document.
 */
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
                   tabCtrl->GetRow().IsVertical() ? wxSP_VERTICAL : wxSP_HORIZONTAL),
      m_tabCtrl(tabCtrl)
{
}

// Puts the button at the far end of the strip, one pixel short of the edge. In a strip 200 high
// starting at 0, a button 30 high goes to y = 169. A right strip aligns it with the left edge, a
// bottom strip with the top edge, and top and left strips use the bottom right corner.
void wxTabSpinBtn::Place(const wxRect& strip, wxDirection side)
{
    const wxSize size = GetSize();
    wxPoint pos;
    switch (side)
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
    Move(pos);
}

// The button's value is a tab index, not a scroll offset: a press asks for the neighbouring tab,
// and SetSelection then scrolls to it.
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

namespace
{

// The first matching bit wins, in the order bottom, right, left. A style with none of them means
// tabs along the top.
wxDirection SideOfStyle(long style)
{
    if (style & wxNB_BOTTOM)
        return wxBOTTOM;
    if (style & wxNB_RIGHT)
        return wxRIGHT;
    if (style & wxNB_LEFT)
        return wxLEFT;
    return wxTOP;
}

}  // namespace

pmTabCtrl::pmTabCtrl() = default;

pmTabCtrl::pmTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

pmTabCtrl::~pmTabCtrl() = default;

bool pmTabCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style, const wxString& name)
{
    // Every pixel is drawn by the paint handler, through a buffer.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Set before the window exists, because sizing during creation already asks the row for its
    // geometry.
    m_row.SetSide(SideOfStyle(style));
    if (!wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, name))
        return false;
    // The margins must be known before SetInitialSize, whose best size for an empty strip is
    // measured with them.
    m_labelMargins = GetDefaultLabelMargins();
    SetInitialSize(size);
    return true;
}

bool pmTabCtrl::IsSpinButtonShown() const
{
    // The button is made when first needed and afterwards only hidden, so a non-null pointer does
    // not mean that it is in use.
    return m_spinButton && m_spinButton->IsShown();
}

// The room along the row, in client coordinates: x for horizontal strips, y for vertical ones. The
// button counts only while shown, so the result must be fetched again after it appears.
pmTabRoom pmTabCtrl::GetRoom() const
{
    pmTabRoom room;
    const wxRect row = GetRowRect();
    room.start = m_row.IsVertical() ? row.y : row.x;
    room.limit = m_row.AlongExtent(GetClientSize());
    room.spin = IsSpinButtonShown() ? m_row.AlongExtent(m_spinButton->GetSize()) : 0;
    return room;
}

// Index -1 measures a sample letter, which gives an empty strip its height; other bad indexes give
// a zero size. At a scale of 1 with margins of 6 and 4, a 40 by 15 text with a 16 by 16 image
// takes 40 + 16 + 5 + 12 = 73 by 16 + 8 = 24.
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
    if (index >= 0 && m_images.HasImage(index))
    {
        const wxSize image = m_images.GetImageSize(index);
        width += image.x + ScaleByDisplay(5);
        height = std::max(height, image.y);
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
    m_row.MeasureTab(index, MeasureTab(index));
}

wxRect pmTabCtrl::GetStripRect() const
{
    return m_row.GetStripRect(GetClientSize(), ScaleByDisplay(2));
}

wxRect pmTabCtrl::GetRowRect() const
{
    // Derived afresh from the client size on each call, so no stored rectangle has to be updated
    // when the window is resized.
    return m_row.GetRowRect(GetStripRect(), GetSelectedTabInflation());
}

// A bad index clears the rectangle and returns false. A tab scrolled out of sight is not refused
// here; Draw limits itself to the visible range.
bool pmTabCtrl::GetTabRect(int index, wxRect& rect) const
{
    rect = wxRect(0, 0, 0, 0);
    if (index < 0 || index >= GetTabCount())
        return false;
    rect = m_row.GetTabRect(index, GetRowRect());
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
    // Just the extent across the strip is given; the one along it is left 0, since it follows the
    // window.
    return m_row.IsVertical() ? wxSize(strip.width, 0) : wxSize(0, strip.height);
}

// ---------------------------------------------------------------------------
// Scrolling

void pmTabCtrl::RecomputeScrolling()
{
    // Decides which tabs are visible and whether the button is needed. It does not bring the
    // selection into view; LayoutTabs and SetSelection do that.
    const int count = GetTabCount();
    if (count == 0)
    {
        m_row.Reset();
        if (m_spinButton)
            m_spinButton->Hide();
        return;
    }
    const bool restFit = m_row.ScrollBack(GetRoom());
    m_row.ComputeVisibleRange(GetRoom());

    // Without the button there must be nothing cut off at either end. A row whose last tab fits
    // but which starts at a later tab still needs it to get back.
    if (restFit && m_row.GetFirstVisibleTab() == 0)
    {
        if (m_spinButton)
            m_spinButton->Hide();
        return;
    }
    if (!m_spinButton)
        m_spinButton = new wxTabSpinBtn(this);
    m_spinButton->SetRange(0, count - 1);
    // With no selection m_selection is -1, which lies outside the button's range.
    m_spinButton->SetValue(std::max(m_selection, 0));
    m_spinButton->Place(GetStripRect(), m_row.GetSide());
    m_spinButton->Show();
    // Computed a second time because the button, now shown, takes room from the tabs and fewer of
    // them may fit.
    m_row.ComputeVisibleRange(GetRoom());
}

// Scrolls just far enough: a tab before the range becomes the first one, a tab after it the last.
// True means that the row moved and the whole strip was refreshed; false means that the tab was
// already fully visible.
bool pmTabCtrl::ScrollIntoView(int index)
{
    int first;
    if (index < m_row.GetFirstVisibleTab())
        first = index;
    else if (index > m_row.GetLastFullyVisibleTab())
        first = m_row.GetFirstToEndWith(index, GetRoom());
    else
        return false;
    m_row.ScrollTo(first);
    m_row.ComputeVisibleRange(GetRoom());
    RefreshStrip();
    return true;
}

// ---------------------------------------------------------------------------
// Refreshing and layout

void pmTabCtrl::RefreshTab(int index)
{
    // SetSelection passes the old index here even when it is -1; GetTabRect refuses it and nothing
    // is redrawn.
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
    if (m_row.IsVertical())
        strip.width += 1;
    else
        strip.height += 1;
    RefreshRect(strip);
}

void pmTabCtrl::LayoutTabs()
{
    InvalidateBestSize();
    // With no tabs this returns without touching the row or the button, so code that removes the
    // last tab must call RecomputeScrolling itself.
    if (GetTabCount() == 0)
    {
        Refresh();
        return;
    }
    RefreshStrip();
    RecomputeScrolling();
    // When the button is hidden the whole row fits, so the selected tab is in view already.
    if (IsSpinButtonShown() && m_selection >= 0)
        ScrollIntoView(m_selection);
}

wxSize pmTabCtrl::DoGetBestSize() const
{
    // The width is simply the present one; the height is what matters. With a 15 pixel letter,
    // margins of 4 and a scale of 1 it is 15 + 8 + 4 = 27.
    if (GetTabCount() == 0)
        return wxSize(GetClientSize().x, MeasureTab(-1).y + ScaleByDisplay(4));
    // The strip's own extent: a strip along the bottom asks for its height,
    // not for the height it happens to be placed at.
    wxRect strip = GetStripRect();
    if (m_row.IsVertical())
        return wxSize(strip.width, strip.GetBottom() + 1);
    return wxSize(strip.width, strip.height);
}

void pmTabCtrl::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    wxSize oldClient = GetClientSize();
    wxControl::DoSetSize(x, y, width, height, sizeFlags);
    // A plain move leaves the client size as it was and needs no new layout.
    if (GetClientSize() != oldClient)
        LayoutTabs();
}

void pmTabCtrl::DoMoveWindow(int x, int y, int width, int height)
{
    wxControl::DoMoveWindow(x, y, width, height);
    // Done after the base class has resized the window, since the strip is computed from the new
    // client size.
    if (IsSpinButtonShown())
        m_spinButton->Place(GetStripRect(), m_row.GetSide());
}

// ---------------------------------------------------------------------------
// Tabs

int pmTabCtrl::SetSelection(int index)
{
    // Returns the previous index. The value -1 stands both for a refused index and for no earlier
    // selection, so it does not tell failure apart from a first choice.
    if (index < 0 || index >= GetTabCount())
        return -1;
    int old = m_selection;
    if (index == old)
        return old;
    m_selection = index;
    RefreshTab(old);
    if (IsSpinButtonShown())
        m_spinButton->SetValue(index);
    // ScrollIntoView refreshes the strip when it scrolls, so the tab needs a redraw of its own
    // only when it did not.
    if (!ScrollIntoView(index))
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
    // A left-style row takes its extents from SetTabSize, so a new label changes no tab's place
    // and one redraw is enough.
    if (m_row.IsLeftStyle())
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
    return m_images.GetImage(index);
}

bool pmTabCtrl::SetTabImage(int index, int image)
{
    // An image of -1 takes the tab's image away. Without an image list even that is refused.
    if (index < 0 || index >= GetTabCount() || !m_images.GetList() || image < -1 ||
        image >= m_images.GetList()->GetImageCount())
        return false;
    int old = m_images.GetImage(index);
    if (old == image)
        return true;
    m_images.SetImage(index, image);
    // True only when an image appears or disappears. From -1 to 3 the label grows and the row
    // shifts; from 2 to 5 the size stays, as the images of a list share one size.
    if ((old == -1) != (image == -1))
    {
        // The label gains or loses the image's room.
        if (!m_row.IsLeftStyle())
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
    // The stored extents include the margins, so they are measured again before the layout uses
    // them.
    MeasureAllTabs();
    LayoutTabs();
    Refresh();
}

void pmTabCtrl::SetTabSize(const wxSize& size)
{
    // Other styles size their tabs by their labels and ignore the call.
    if (!m_row.IsLeftStyle())
        return;
    m_row.SetExtents(size.x, size.y);
    LayoutTabs();
    Refresh();
}

void pmTabCtrl::SetImageList(wxImageList* list)
{
    if (!m_images.SetList(list))
        return;
    if (GetTabCount() > 0)
    {
        // Label widths include the image, so a list with another image size changes the extents of
        // tabs that have one.
        MeasureAllTabs();
        LayoutTabs();
        Refresh();
    }
}

void pmTabCtrl::AssignImageList(wxImageList* list)
{
    SetImageList(list);
    // Comes after SetImageList, so that the ownership applies to the new list and not to the one
    // it replaces. A null list is not marked as owned.
    m_images.SetOwned(list != nullptr);
}

bool pmTabCtrl::DeleteAllTabs()
{
    m_labels.Clear();
    m_row.RemoveAllTabs();
    m_images.RemoveAllTabs();
    m_selection = -1;
    // Called here because LayoutTabs returns early for an empty strip; this is what resets the row
    // and hides the button.
    RecomputeScrolling();
    LayoutTabs();
    Refresh();
    return true;
}

bool pmTabCtrl::InsertTab(int index, const wxString& text, int image)
{
    const int count = GetTabCount();
    // An index equal to the count appends the tab.
    if (index < 0 || index > count)
        return false;
    m_labels.Insert(text, index);
    m_images.InsertTab(index, image);
    // MeasureTab reads the label and image at this index, so both must be in place first.
    m_row.InsertTab(index, MeasureTab(index));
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
        // The first tab is selected at once, without events; later tabs leave the selected tab as
        // it is.
        SetSelection(index);
    }
    return true;
}

// Removes the tab without sending selection events, even when the selected one goes; the caller
// has to show the page of the new selection.
bool pmTabCtrl::DeleteTab(int index)
{
    const int count = GetTabCount();
    if (index < 0 || index >= count)
        return false;
    m_labels.RemoveAt(index);
    m_row.RemoveTab(index);
    m_images.RemoveTab(index);
    RecomputeScrolling();
    const int remaining = count - 1;
    if (remaining == 0)
        m_selection = -1;
    else if (index == m_selection)
        m_selection = std::min(index, remaining - 1);
    else if (index < m_selection)
        --m_selection;
    // RecomputeScrolling ran before the selection was corrected, so the button may still hold the
    // old index.
    if (IsSpinButtonShown() && m_selection >= 0)
        m_spinButton->SetValue(m_selection);
    LayoutTabs();
    Refresh();
    return true;
}

// The callers take a negative result to mean that no tab was hit.
int pmTabCtrl::HitTest(const wxPoint& point) const
{
    return m_row.HitTest(point, GetClientSize(), GetRowRect());
}

// Wraps round at both ends and selects nothing itself: of three tabs, forward from 2 gives 0 and
// back from 0 gives 2. With no selection, forward gives the first tab and back the last.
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
    // A tab already selected also gives false, so the result alone does not show whether a handler
    // vetoed the choice.
    if (index < 0 || index >= GetTabCount() || index == m_selection)
        return false;
    const int old = m_selection;
    pmTabCtrlEvent changing(pmEVT_TABCTRL_SEL_CHANGING, GetId(), index, old);
    changing.SetEventObject(this);
    HandleWindowEvent(changing);
    // Nothing has changed yet at this point, so a veto needs no undoing. Without a handler the
    // event stays allowed.
    if (!changing.IsAllowed())
        return false;
    // Set between the two events, so that handlers of the second one read the new index from
    // GetSelection.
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
    const wxDirection side = m_row.GetSide();
    if (side == wxTOP)
    {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.DrawLine(strip.x, strip.GetBottom() + 1, client.x, strip.GetBottom() + 1);
    }
    if (IsSpinButtonShown())
    {
        // Keeps a partly visible last tab from being painted into the button's place.
        wxRect clip = strip;
        if (m_row.IsVertical())
            clip.height -= m_spinButton->GetSize().y;
        else
            clip.width -= m_spinButton->GetSize().x;
        dc.SetClippingRegion(clip);
    }

    auto drawOne = [&](int index) {
        wxRect rect;
        GetTabRect(index, rect);
        DrawTab(dc, rect, side, m_labels[index], m_images.Render(index, GetBackgroundColour()),
                index == m_selection ? int(wxCONTROL_SELECTED) : 0, -1);
    };
    const int first = m_row.GetFirstVisibleTab();
    // The end of the range is one past the last visible tab. Capping it at the count keeps the
    // index into m_labels valid.
    const int end = std::min(m_row.GetEndVisibleTab(), GetTabCount());
    for (int i = first; i < end; ++i)
        if (i != m_selection)
            drawOne(i);
    // The selected tab goes over its neighbours.
    if (m_selection >= first && m_selection < end)
        drawOne(m_selection);
    dc.DestroyClippingRegion();
}

void pmTabCtrl::DrawTab(wxDC& dc, const wxRect& rect, wxDirection side, const wxString& text,
                        const wxBitmap& bitmap, int flags, int accelIndex)
{
    // A background colour set on the control also colours the unselected tabs; otherwise they take
    // the system's button face.
    wxColour face = UseBackgroundColour()
                        ? GetBackgroundColour()
                        : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), 1));
    dc.SetBrush(wxBrush((flags & wxCONTROL_SELECTED)
                            ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)
                            : face));
    // Tabs on the left and right get no outline or fill, just their label on the cleared
    // background.
    if (side == wxTOP || side == wxBOTTOM)
        dc.DrawRoundedRectangle(rect, ScaleByDisplay(3));
    wxRect label = rect;
    // Keeps the label off the one pixel border.
    label.Deflate(1);
    DrawTabLabel(dc, text, bitmap, label, flags, wxALIGN_CENTRE, -1, nullptr);
}

// The flags combine: focus shrinks the label area and dots its edge, a press shifts it by one
// pixel, and disabled text is drawn twice. The caller's text colour is put back, but with focus
// the black pen stays in the device context.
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
        // Every second pixel gives a dotted line. An area from x = 10 with a width of 5 ends at 14
        // and gets dots at 10, 12 and 14.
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
    // The event goes on to the default handling, which a mouse press needs for things such as
    // setting the focus.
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
    // PopupMenu does not take the menu over, so it is deleted here; it is null if no tab was ever
    // right-clicked.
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
    // The selection is compared instead of ChooseTab's result, because that is also false when the
    // clicked tab was selected already, and then the menu should still open.
    if (GetSelection() != index)
        return;
    // Made on the first use and kept for later ones. Its command goes to this control and, if not
    // handled here, on to the parent windows.
    if (!m_contextMenu)
    {
        m_contextMenu = new wxMenu;
        m_contextMenu->Append(pmID_CLOSE_DOCUMENT, _("&Close Document"));
    }
    PopupMenu(m_contextMenu, event.GetPosition());
}

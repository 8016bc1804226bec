/*
 * Draws a small table with six clickable lines and lets the mouse change the border attributes
 * behind them. A mouse press goes through OnMouse to ProcessClick, which finds the line with
 * HitTest, edits the stored border that GetLine points to, rebuilds the display copies and sends a
 * button event to report the outcome. Painting uses only the display copies, so code that changes
 * the stored attributes must call UpdateDisplayAttributes before a repaint can show it. The line
 * index ties together the hit strips, GetLine and the number sent in the event.
 */
#include "widgets/richtexttableborderpreview.h"

#include <wx/dcclient.h>
#include <wx/event.h>

#include "widgets/richtexttablepropertiesdata.h"

wxBEGIN_EVENT_TABLE(wxRichTextTableBorderPreviewCtrl, wxWindow)
    EVT_PAINT(wxRichTextTableBorderPreviewCtrl::OnPaint)
    EVT_LEFT_DOWN(wxRichTextTableBorderPreviewCtrl::OnMouse)
    EVT_RIGHT_DOWN(wxRichTextTableBorderPreviewCtrl::OnMouse)
wxEND_EVENT_TABLE()

wxTextAttrBorder wxRichTextTableBorderPreviewCtrl::PlaceholderLine()
{
    wxTextAttrBorder line;
    line.SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    line.SetColour(wxColour(200, 200, 200));
    line.GetWidth().SetValue(4, wxTEXT_ATTR_UNITS_PIXELS);
    return line;
}

wxTextAttrBorder wxRichTextTableBorderPreviewCtrl::DefaultLine()
{
    wxTextAttrBorder line;
    line.SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    line.SetColour(*wxBLACK);
    line.GetWidth().SetValue(1, wxTEXT_ATTR_UNITS_PIXELS);
    return line;
}

// The table rectangle and the strips are worked out here once from the client size and are not
// recomputed if the control is resized.
wxRichTextTableBorderPreviewCtrl::wxRichTextTableBorderPreviewCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                                   const wxSize& size, long style)
{
    if ((style & wxBORDER_MASK) == 0)
        style |= wxBORDER_THEME;
    wxWindow::Create(parent, id, pos, size, style, wxT("panel"));
    SetBackgroundColour(*wxWHITE);
    const wxSize client = GetClientSize();
    // A margin of 10 pixels stays free on each side: a client area of 200 by 150 gives a table of
    // 180 by 130 at (10, 10).
    m_tableRect = wxRect(10, 10, client.x - 20, client.y - 20);
    m_currentBorder = DefaultLine();
    const int x = m_tableRect.x, y = m_tableRect.y, w = m_tableRect.width, h = m_tableRect.height;
    // The order must follow the enum from TopEdge to InnerVertical, because the position in this
    // vector is the line index. Each strip reaches 6 pixels to both sides of its line, so a top
    // edge at y = 10 takes clicks from y = 4 to y = 15.
    m_hitRects = {wxRect(x, y - 6, w, 12),         wxRect(x + w - 6, y, 12, h), wxRect(x, y + h - 6, w, 12),
                  wxRect(x - 6, y, 12, h),         wxRect(x, y + h / 2 - 6, w, 12),
                  wxRect(x + w / 2 - 6, y, 12, h)};
    UpdateDisplayAttributes();
}

// The pointer leads into the stored attributes, so writing through it changes what GetAttributes
// and GetInnerAttributes return. The inner horizontal line is kept as the top border of the inner
// attributes and the inner vertical one as their left border.
wxTextAttrBorder* wxRichTextTableBorderPreviewCtrl::GetLine(int index)
{
    wxTextAttrBorders& outer = m_outer.GetTextBoxAttr().GetBorder();
    wxTextAttrBorders& inner = m_inner.GetTextBoxAttr().GetBorder();
    switch (index)
    {
    case TopEdge:
        return &outer.GetTop();
    case RightEdge:
        return &outer.GetRight();
    case BottomEdge:
        return &outer.GetBottom();
    case LeftEdge:
        return &outer.GetLeft();
    case InnerHorizontal:
        return &inner.GetTop();
    case InnerVertical:
        return &inner.GetLeft();
    default:
        return nullptr;
    }
}

int wxRichTextTableBorderPreviewCtrl::HitTest(const wxPoint& point) const
{
    // Strips overlap where lines meet, and there the lower index wins: the top right corner counts
    // as the top edge.
    for (size_t i = 0; i < m_hitRects.size(); ++i)
        if (m_hitRects[i].Contains(point))
            return int(i);
    return -1;
}

// Placeholders go into copies, so that a line without a style stays unset in the attributes the
// page reads back. A line whose style is "none" does have a style and gets no placeholder.
void wxRichTextTableBorderPreviewCtrl::UpdateDisplayAttributes()
{
    m_displayOuter = m_outer;
    m_displayInner = m_inner;
    wxTextAttrBorders& outer = m_displayOuter.GetTextBoxAttr().GetBorder();
    wxTextAttrBorders& inner = m_displayInner.GetTextBoxAttr().GetBorder();
    for (wxTextAttrBorder* line : {&outer.GetTop(), &outer.GetRight(), &outer.GetBottom(), &outer.GetLeft(),
                                   &inner.GetTop(), &inner.GetLeft()})
        if (!line->HasStyle())
            *line = PlaceholderLine();
}

void wxRichTextTableBorderPreviewCtrl::UpdateAndRefresh()
{
    UpdateDisplayAttributes();
    Refresh(true);
}

void wxRichTextTableBorderPreviewCtrl::OnMouse(wxMouseEvent& event)
{
    ProcessClick(event.GetPosition(), event);
}

void wxRichTextTableBorderPreviewCtrl::ProcessClick(const wxPoint& pos, const wxMouseEvent& event)
{
    enum Mode
    {
        Update,
        Pick,
        Cycle
    };
    const bool right = event.GetEventType() == wxEVT_RIGHT_DOWN;
    // Control or the right button takes precedence over shift.
    const Mode mode = right || event.ControlDown() ? Update : event.ShiftDown() ? Pick : Cycle;
    const int index = HitTest(pos);
    // A click beside every strip gives index -1, for which GetLine returns null, and no event is
    // sent.
    wxTextAttrBorder* line = GetLine(index);
    if (!line)
        return;
    // Stays -1 unless a drawn line is picked. A listener takes -1 as a sign to read the stored
    // attributes again, and 0 to 5 as the line whose properties were asked for.
    int picked = -1;
    switch (mode)
    {
    case Update:
        *line = m_currentBorder;
        break;
    case Pick:
        if (wxRichTextTablePropertiesData::IsLine(*line))
            picked = index;
        break;
    // The three states follow each other: an unset line takes the current border, a drawn one
    // becomes "no line", and "no line" is reset to unset.
    case Cycle:
        if (!line->HasStyle())
            *line = m_currentBorder;
        else if (line->GetStyle() != wxTEXT_BOX_ATTR_BORDER_NONE)
            wxRichTextTablePropertiesData::MakeNoLine(*line);
        else
            line->Reset();
        break;
    }
    UpdateDisplayAttributes();
    Refresh(true);
    // The event carries the control's own id and travels up to the parent, so the page can bind to
    // it as to a button.
    wxCommandEvent notification(wxEVT_BUTTON, GetId());
    notification.SetEventObject(this);
    notification.SetInt(picked);
    GetEventHandler()->ProcessEvent(notification);
}

void wxRichTextTableBorderPreviewCtrl::OnPaint(wxPaintEvent& WXUNUSED(event))
{
    // The paint DC has to be created even when nothing is drawn, or the system may keep asking for
    // a repaint.
    wxPaintDC dc(this);
    if (m_tableRect.width == 0)
        return;
    const int x = m_tableRect.x, y = m_tableRect.y, w = m_tableRect.width, h = m_tableRect.height;
    dc.SetBrush(wxBrush(wxColour(200, 200, 200)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // Four grey blocks stand for the cell contents, each 5 pixels inside its quarter: a 180 pixel
    // wide table gives blocks 80 pixels wide.
    for (const wxPoint& corner : {wxPoint(x, y), wxPoint(x + w / 2, y), wxPoint(x, y + h / 2), wxPoint(x + w / 2, y + h / 2)})
        dc.DrawRectangle(corner.x + 5, corner.y + 5, w / 2 - 10, h / 2 - 10);

    wxTextAttrDimensionConverter converter(dc, 1.0);
    const wxRichTextAttr empty;
    const wxTextAttrBorders& inner = m_displayInner.GetTextBoxAttr().GetBorder();

    // Only the top border is set, so DrawBorder draws a single line along the upper side of the
    // rectangle.
    wxTextAttrBorders horizontal;
    horizontal.GetTop() = inner.GetTop();
    // The rectangle starts at the middle of the table and moves up by half the line width to
    // centre the line: a 4 pixel placeholder moves up by 2.
    wxRect horizontalRect(x, y + h / 2, w, h / 2);
    if (horizontal.GetTop().GetWidth().IsValid())
        horizontalRect.y -= converter.GetPixels(horizontal.GetTop().GetWidth()) / 2;
    wxRichTextObject::DrawBorder(dc, nullptr, empty, horizontal, horizontalRect);

    wxTextAttrBorders vertical;
    vertical.GetLeft() = inner.GetLeft();
    wxRect verticalRect(x + w / 2, y, w / 2, h);
    if (vertical.GetLeft().GetWidth().IsValid())
        verticalRect.x -= converter.GetPixels(vertical.GetLeft().GetWidth()) / 2;
    wxRichTextObject::DrawBorder(dc, nullptr, empty, vertical, verticalRect);

    // Drawn last, so that the outer edges cover the ends of the inner lines.
    wxRichTextObject::DrawBorder(dc, nullptr, empty, m_displayOuter.GetTextBoxAttr().GetBorder(), m_tableRect);
}

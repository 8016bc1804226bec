// The clickable picture of a two-by-two table on the table properties
// dialog's Borders page: its six lines stand for the four edges and the two
// inner lines of the selected cells. A click cycles a line through line, no
// line and no change; a right- or control-click sets it to the current line
// properties; a shift-click on a drawn line hands its properties to the page.
#pragma once

#include <wx/richtext/richtextbuffer.h>
#include <wx/window.h>

#include <vector>

class wxRichTextTableBorderPreviewCtrl : public wxWindow
{
public:
    enum
    {
        TopEdge,
        RightEdge,
        BottomEdge,
        LeftEdge,
        InnerHorizontal,
        InnerVertical,
        LineCount
    };

    wxRichTextTableBorderPreviewCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                     const wxSize& size = wxDefaultSize, long style = 0);

    void SetAttributes(const wxRichTextAttr& attr) { m_outer = attr; }
    const wxRichTextAttr& GetAttributes() const { return m_outer; }
    void SetInnerAttributes(const wxRichTextAttr& attr) { m_inner = attr; }
    const wxRichTextAttr& GetInnerAttributes() const { return m_inner; }
    void SetCurrentBorder(const wxTextAttrBorder& border) { m_currentBorder = border; }

    // The stored line of the index, or null outside 0 to 5.
    wxTextAttrBorder* GetLine(int index);
    // The first line whose strip holds the point, or -1.
    int HitTest(const wxPoint& point) const;
    void UpdateDisplayAttributes();
    void UpdateAndRefresh();
    // Handles a click at the position, as the mouse event says.
    void ProcessClick(const wxPoint& pos, const wxMouseEvent& event);

    const wxRect& GetTableRect() const { return m_tableRect; }
    const wxRichTextAttr& GetDisplayAttributes() const { return m_displayOuter; }

    // What a no-change line shows as: a thick grey line.
    static wxTextAttrBorder PlaceholderLine();
    static wxTextAttrBorder DefaultLine();

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    wxRect m_tableRect;
    wxRichTextAttr m_outer;
    wxRichTextAttr m_inner;
    wxRichTextAttr m_displayOuter;
    wxRichTextAttr m_displayInner;
    std::vector<wxRect> m_hitRects;
    wxTextAttrBorder m_currentBorder;

    wxDECLARE_EVENT_TABLE();
};

// The handler pushed on every live window of the design surface: it takes
// the window's mouse and key input and turns it into editing (selection,
// focus, grid-bag cells and dragging, the main property's editor), so that
// the live controls themselves stay inert unless their element asks for
// the mouse.
#pragma once

#include <wx/event.h>
#include <wx/gbsizer.h>

#include <functional>

class wxMenu;
class wxWindow;
class wbProxy;
class wbGridBagSizerProxy;

// Bits of wbHitTestResult::m_flags.
enum
{
    wbHIT_NOTHING = 0x1,
    wbHIT_WINDOW = 0x2,
    wbHIT_SIZER = 0x4,
    wbHIT_SPACER = 0x8,
    wbHIT_GRID_BAG_CELL = 0x10,    // m_cell and m_sizer are set
    wbHIT_GRID_BAG_CHILD = 0x20,   // a direct item of a grid-bag sizer
    wbHIT_GRID_BAG_DEEPER = 0x40   // deeper inside a grid-bag sizer
};

struct wbHitTestResult
{
    wxGBPosition m_cell = wxGBPosition(-1, -1);
    wbProxy* m_hit = nullptr;
    wbProxy* m_container = nullptr;
    wbGridBagSizerProxy* m_sizer = nullptr;
    int m_flags = 0;
};

class wbProxyEvtHandler : public wxEvtHandler
{
public:
    explicit wbProxyEvtHandler(wbProxy* element = nullptr) : m_element(element) {}
    // The surface's drag and context menu end with any of its handlers:
    // the design they point into is being rebuilt or goes.
    ~wbProxyEvtHandler() override;

    wbProxy* GetElement() const { return m_element; }

    // The designer's menu commands and their update events, routed to the
    // window with the keyboard focus, are not the live control's: a text
    // control standing for an element would grey out Undo and Copy, or take
    // them. They go on as if no window had the focus.
    bool ProcessEvent(wxEvent& event) override;

    // From the element (the handler's when null) upwards, the first window
    // element with a class of its own or holding children.
    wbProxy* FindContainer(wbProxy* element = nullptr) const;
    // The grid-bag sizer the handler's element sits in, not looking past a
    // panel.
    wbGridBagSizerProxy* FindEnclosingGridBagSizer() const;
    // A grid-bag sizer of the container's tree under the point of the
    // container's window; (-1, -1) takes the first one.
    wbGridBagSizerProxy* FindGridBagSizerUnder(const wxPoint& point) const;
    // The point is in the handler window's client coordinates.
    int HitTest(const wxPoint& point, wbHitTestResult& result) const;
    void MoveHighlightedCell(int keyCode, wbGridBagSizerProxy* sizer, wxWindow* window);

    // The surface's popup menu; the grid-bag items add the span, row,
    // column and cell commands. Enabled states are set as it is built.
    wxMenu* CreateContextMenu(bool gridBagItems);
    // Moves the items from the highlighted cell on by one row or column,
    // inserting (positive delta) or deleting (negative) a row or column, or
    // only one cell of it; false when nothing was recorded.
    bool ShiftGridBagCells(int rowDelta, int columnDelta, bool singleCell);
    bool IsHighlightedCellOccupied() const;

    // Whether a drag is pressed (1) or running (2); 0 when idle.
    static int GetDragState();
    // The element and grid-bag sizer the last context menu acts on.
    static wbProxy* GetContextElement();
    // Shows the popup menu on the window at the point; tests record it
    // instead, since a popup holds the toolkit until it closes. An empty
    // function restores the real popup.
    using MenuShower = std::function<void(wxWindow*, wxMenu*, const wxPoint&)>;
    static void SetMenuShower(MenuShower shower);

private:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnWindowDestroy(wxWindowDestroyEvent& event);

    void OnLeftDown(wxMouseEvent& event);
    void OnDragMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    static void OnContextCommand(wxCommandEvent& event);
    void ChangeSpan(bool width, int delta, const wxString& commandName);
    void PasteIntoCell();
    wbGridBagSizerProxy* CommandSizer() const;
    void Drop(wxMouseEvent& event, const wxPoint& point);
    void SelectClicked(wbProxy* clicked, wxMouseEvent& event);
    bool PassesMouseEventsOn() const;
    wxWindow* LiveWindow() const;
    wxWindow* ContainerWindow(const wbHitTestResult& result) const;
    void DrawDragOutline(const wxPoint& point);
    void EraseDragOutline();

    wbProxy* m_element;

    wxDECLARE_DYNAMIC_CLASS(wbProxyEvtHandler);
    wxDECLARE_EVENT_TABLE();
};

// A grid-bag sizer element in the element's tree whose live sizer holds the
// point; children come first, and elements with a class of their own or
// panels are not entered. (-1, -1) takes the first one found.
wbGridBagSizerProxy* FindGridBagSizerAt(wbProxy* element, const wxPoint& point);
// A sizer or spacer element of the element's tree whose rectangle on the
// surface holds the point.
wbProxy* FindSizerOrSpacerAt(wbProxy* element, const wxPoint& point);

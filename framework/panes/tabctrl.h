// A self-drawn single row of tabs without pages, and the strip of open
// documents built on it. The strip only shows labels (with optional images),
// keeps one selection and tells its owner when the user picks another tab;
// when the tabs do not fit it scrolls the row and shows a spin button to
// step through them.
#pragma once

#include <wx/arrstr.h>
#include <wx/control.h>
#include <wx/dynarray.h>
#include <wx/event.h>
#include <wx/spinbutt.h>

#include "framework/panes/tabimages.h"
#include "framework/panes/tabrow.h"

class wxBitmap;
class wxDC;
class wxImageList;
class wxMenu;
class pmTabCtrl;

// Command identifiers of the framework that its panes send.
enum
{
    pmID_CLOSE_DOCUMENT = 753
};

// A change of a tab strip's selection; the identifier is the control's and
// the object the control. A handler of the changing event may veto it.
class pmTabCtrlEvent : public wxNotifyEvent
{
public:
    pmTabCtrlEvent(wxEventType type = wxEVT_NULL, int id = 0, int selection = -1,
                   int oldSelection = -1)
        : wxNotifyEvent(type, id), m_selection(selection), m_oldSelection(oldSelection)
    {
    }

    int GetSelection() const { return m_selection; }
    void SetSelection(int selection) { m_selection = selection; }
    int GetOldSelection() const { return m_oldSelection; }
    void SetOldSelection(int selection) { m_oldSelection = selection; }

    wxEvent* Clone() const override { return new pmTabCtrlEvent(*this); }

private:
    int m_selection;
    int m_oldSelection;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(pmTabCtrlEvent);
};

wxDECLARE_EVENT(pmEVT_TABCTRL_SEL_CHANGING, pmTabCtrlEvent);
wxDECLARE_EVENT(pmEVT_TABCTRL_SEL_CHANGED, pmTabCtrlEvent);

typedef void (wxEvtHandler::*pmTabCtrlEventFunction)(pmTabCtrlEvent&);
#define pmTabCtrlEventHandler(func) wxEVENT_HANDLER_CAST(pmTabCtrlEventFunction, func)
#define EVT_TABCTRL_SEL_CHANGING(id, fn) \
    wx__DECLARE_EVT1(pmEVT_TABCTRL_SEL_CHANGING, id, pmTabCtrlEventHandler(fn))
#define EVT_TABCTRL_SEL_CHANGED(id, fn) \
    wx__DECLARE_EVT1(pmEVT_TABCTRL_SEL_CHANGED, id, pmTabCtrlEventHandler(fn))

// The spin button of an overflowing strip: each spin chooses the tab at the
// button's position.
class wxTabSpinBtn : public wxSpinButton
{
public:
    explicit wxTabSpinBtn(pmTabCtrl* tabCtrl);

    pmTabCtrl* GetTabCtrl() const { return m_tabCtrl; }
    // Places the button at the far end of the strip's rectangle.
    void Place(const wxRect& strip, wxDirection side);

private:
    void OnSpin(wxSpinEvent& event);

    pmTabCtrl* m_tabCtrl;

    wxDECLARE_CLASS(wxTabSpinBtn);
    wxDECLARE_EVENT_TABLE();
};

// The tab strip. Orientation comes from the notebook style bits: wxNB_BOTTOM,
// wxNB_RIGHT, wxNB_LEFT, or none of them for tabs along the top. In the left
// style every tab takes the common fixed extent instead of its own.
class pmTabCtrl : public wxControl
{
public:
    pmTabCtrl();
    pmTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0,
              const wxString& name = wxT("tabCtrl"));
    ~pmTabCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxT("tabCtrl"));

    // Returns the old selection, or -1 for an invalid index; sends no events.
    virtual int SetSelection(int index);
    virtual int GetSelection() const;
    // The tab's rectangle; all zeros for an invalid index.
    virtual bool GetTabRect(int index, wxRect& rect) const;
    virtual int GetRowCount() const;
    virtual bool SetTabText(int index, const wxString& text);
    virtual wxString GetTabText(int index) const;
    virtual int GetTabImage(int index) const;
    virtual bool SetTabImage(int index, int image);
    virtual void SetLabelMargins(const wxSize& size);
    // Only in the left style: the cross extent and the common extent of all
    // tabs (for vertical strips width is the cross extent).
    virtual void SetTabSize(const wxSize& size);
    // The list is not owned; a previous owned list is deleted.
    virtual void SetImageList(wxImageList* list);
    virtual bool DeleteAllTabs();
    // The index may equal the tab count to append.
    virtual bool InsertTab(int index, const wxString& text, int image = -1);
    virtual bool DeleteTab(int index);
    // (0, strip height) for horizontal strips, (strip width, 0) for vertical.
    virtual wxSize GetTabStripSize() const;
    virtual wxSize GetSelectedTabInflation() const;
    virtual wxSize GetDefaultLabelMargins() const;
    // Draws one tab; flags are the renderer's wxCONTROL_* bits
    // (wxCONTROL_SELECTED for the selected tab), side the strip's wxDirection.
    virtual void DrawTab(wxDC& dc, const wxRect& rect, wxDirection side, const wxString& text,
                         const wxBitmap& bitmap, int flags, int accelIndex);
    // Draws a label: wxCONTROL_DISABLED embossed, wxCONTROL_FOCUSED with a
    // dotted frame, wxCONTROL_PRESSED moved by one pixel.
    virtual void DrawTabLabel(wxDC& dc, const wxString& text, const wxBitmap& bitmap,
                              const wxRect& rect, int flags, int alignment, int accelIndex,
                              wxRect* boundingRect);

    // Sets the list and takes ownership of it.
    void AssignImageList(wxImageList* list);
    wxImageList* GetImageList() const { return m_images.GetList(); }

    int GetTabCount() const { return (int)m_labels.GetCount(); }
    // The tab under a point of the client area, or -1.
    int HitTest(const wxPoint& point) const;
    // The next (or previous) tab after the selection, wrapping; -1 without tabs.
    int GetNextTabIndex(bool forward) const;
    // A choice of the user: sends the changing event and, unless vetoed,
    // selects the tab and sends the changed event. False when nothing changed.
    bool ChooseTab(int index);

    // Draws the whole control into a device context (the paint handler's,
    // or a bitmap's).
    void Draw(wxDC& dc);

    wxSize GetLabelMargins() const { return m_labelMargins; }
    // The side, the extents and the scrolled range of the tabs.
    const pmTabRow& GetRow() const { return m_row; }
    // Null until the tabs first overflowed.
    wxTabSpinBtn* GetSpinButton() const { return m_spinButton; }
    bool IsSpinButtonShown() const;

protected:
    // The strip draws its own edges.
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }
    wxSize DoGetBestSize() const override;
    void DoSetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO) override;
    void DoMoveWindow(int x, int y, int width, int height) override;

    // The rectangle of all tabs, empty without tabs, and the row within it.
    wxRect GetStripRect() const;
    wxRect GetRowRect() const;

private:
    // The size of a tab's label with margins; -1 measures "X" for an empty strip.
    wxSize MeasureTab(int index) const;
    // Measures tabs again; the common extents only grow.
    void RemeasureTab(int index);
    void MeasureAllTabs();
    pmTabRoom GetRoom() const;

    void RecomputeScrolling();
    // Scrolls a tab before the first visible one to the front, and one after
    // the last whole one to the end of the row; false when it is in view.
    bool ScrollIntoView(int index);
    void LayoutTabs();
    void RefreshTab(int index);
    void RefreshStrip();

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    wxArrayString m_labels;
    pmTabImages m_images;
    pmTabRow m_row;
    int m_selection = -1;
    wxSize m_labelMargins;
    wxTabSpinBtn* m_spinButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(pmTabCtrl);
    wxDECLARE_EVENT_TABLE();
};

// The strip of open documents along the bottom of the client area; a right
// click on a tab chooses it and offers to close the document.
class pmDocumentTabCtrl : public pmTabCtrl
{
public:
    pmDocumentTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0,
                      const wxString& name = wxT("tabCtrl"));
    ~pmDocumentTabCtrl() override;

    // Null until first shown.
    wxMenu* GetContextMenu() const { return m_contextMenu; }

private:
    void OnRightDown(wxMouseEvent& event);

    wxMenu* m_contextMenu = nullptr;

    wxDECLARE_CLASS(pmDocumentTabCtrl);
    wxDECLARE_EVENT_TABLE();
};

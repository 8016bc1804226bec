// The windows a document is shown through: the client area's slot that
// hosts views, and the view's own main window with its title header.
#pragma once

#include <wx/panel.h>
#include <wx/textctrl.h>

#include <vector>

class wxDC;
class wxFrame;
class wxStatusBar;
class pmProjectManager;
class pmView;
class pmHeaderWindow;

// The first frame among the window and its parents, or null.
wxFrame* pmGetParentFrame(wxWindow* window);

// One slot of the client area. It shows the current view's main window and
// keeps the views it has hosted, one per view class, so that a later
// document of the same kind reuses one instead of building its windows
// again.
class pmContainerWindow : public wxWindow
{
public:
    pmContainerWindow() = default;
    pmContainerWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0);
    ~pmContainerWindow() override;

    // The hosted view of the given view's class when there is one (the
    // list is unchanged), else the given view, now hosted.
    pmView* FindOrAddView(pmView* view);
    // Stops hosting a view without deleting it.
    void RemoveView(pmView* view);
    const std::vector<pmView*>& GetViews() const { return m_views; }

    pmView* GetCurrentView() const { return m_currentView; }
    void SetCurrentView(pmView* view) { m_currentView = view; }

    // A view that is being deleted leaves every slot that hosts it.
    static void ForgetView(pmView* view);

private:
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event) {}

    pmView* m_currentView = nullptr;
    std::vector<pmView*> m_views;
    pmProjectManager* m_manager = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmContainerWindow);
    wxDECLARE_EVENT_TABLE();
};

// A view's main window: the view's document tool bar, an optional title
// header and the view's content window, stacked.
class pmViewContainerWindow : public wxPanel
{
public:
    pmViewContainerWindow() = default;
    pmViewContainerWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Keyboard focus belongs to the content window.
    bool AcceptsFocus() const override { return false; }

    // Shows the header with the title, creating it on first use.
    void ShowHeader(const wxString& title);
    void HideHeader();
    pmHeaderWindow* GetHeader() const { return m_header; }
    bool IsHeaderShown() const;

    wxWindow* GetContentWindow() const { return m_contentWindow; }
    void SetContentWindow(wxWindow* window) { m_contentWindow = window; }
    pmView* GetView() const { return m_view; }
    void SetView(pmView* view) { m_view = view; }

    // Places the children in the client area; runs on every size event.
    virtual void LayoutWindows();

protected:
    // The height the header takes for its title.
    int GetHeaderHeight() const;
    // The view's tool bar when it is there and shown, else null.
    wxWindow* GetShownToolBar() const;

private:
    void OnSize(wxSizeEvent& event);

    pmHeaderWindow* m_header = nullptr;
    wxWindow* m_contentWindow = nullptr;
    pmView* m_view = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmViewContainerWindow);
    wxDECLARE_EVENT_TABLE();
};

// The main window of image views: a status bar under the content, and the
// header above the tool bar.
class pmImageViewContainerWindow : public pmViewContainerWindow
{
public:
    pmImageViewContainerWindow() = default;
    pmImageViewContainerWindow(wxWindow* parent, wxWindowID id,
                               const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~pmImageViewContainerWindow() override;

    wxStatusBar* GetStatusBar() const { return m_statusBar; }
    void LayoutWindows() override;

private:
    wxStatusBar* m_statusBar = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmImageViewContainerWindow);
};

// The in-place editor of a header's title; Enter or losing the focus ends
// the edit and renames the document.
class pmTitleTextCtrl : public wxTextCtrl
{
public:
    pmTitleTextCtrl() = default;
    pmTitleTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxBORDER_SUNKEN | wxTE_PROCESS_ENTER);

private:
    void OnKillFocus(wxFocusEvent& event);
    void OnEnter(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(pmTitleTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

// The document title above a view: painted in the manager's header style,
// edited in place on a click, and dragged to move the document into a frame
// of its own or back into the main window.
class pmHeaderWindow : public wxPanel
{
public:
    enum { DRAG_NONE = 0, DRAG_PRESSED = 1, DRAG_DRAGGING = 2 };

    pmHeaderWindow() = default;
    pmHeaderWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~pmHeaderWindow() override;

    const wxString& GetTitle() const { return m_title; }
    void SetTitle(const wxString& title) { m_title = title; }
    pmTitleTextCtrl* GetEditor() const { return m_editor; }
    int GetDragState() const { return m_dragState; }
    // Where the drag frame stands now (screen coordinates), or an empty
    // rectangle while it is not shown.
    wxRect GetDragFrameRect() const;

    void BeginEdit();
    void EndEdit();

    // Draws the header on a device context of the given size.
    void PaintHeader(wxDC& dc, const wxSize& size);

private:
    class DragFrame;

    pmView* GetOwnerView() const;
    pmView* GetSlotView() const;
    void PlaceEditor();
    // Shows the drag frame at the drag rectangle moved by the offset.
    void ShowDragFrame(const wxPoint& offset);
    void HideDragFrame();
    bool MayUndock(pmView* view) const;

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxString m_title;
    pmTitleTextCtrl* m_editor = nullptr;
    int m_dragState = DRAG_NONE;
    wxPoint m_pressPoint;
    wxPoint m_lastPoint;
    wxRect m_dragRect;
    DragFrame* m_dragFrame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmHeaderWindow);
    wxDECLARE_EVENT_TABLE();
};

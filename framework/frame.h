// The framework's top-level window: the main frame and every frame that
// shows one undocked document.
#pragma once

#include <wx/frame.h>
#include <wx/weakref.h>

class wxFindDialogEvent;
class wxFindReplaceDialog;
class wxAuiNotebookEvent;
class wxUpdateUIEvent;
class pmDocument;
class pmDocumentTemplate;
class pmFrame;
class pmMultiDocumentContainerWindow;
class pmProject;
class pmProjectManager;
class pmView;

// Commands being routed, as (id, event type) pairs: a command that comes
// back to the frame while it is being routed is not routed a second time.
bool pmIsEventBeingRouted(int id, wxEventType type);
void pmBeginRoutingEvent(int id, wxEventType type);
void pmEndRoutingEvent(int id, wxEventType type);

// Where the clipboard document goes when pasted on the project tree's
// selection: under it as its last child, else under its parent before it.
// False when neither may take it (or nothing is selected or on the
// clipboard).
bool pmFindPastePlace(pmProjectManager& manager, pmDocument*& parent, pmDocument*& before);

// Whether the manager has not been deleted yet: a window that keeps its
// manager asks before it talks to it on the way out.
bool pmIsProjectManagerAlive(const pmProjectManager* manager);
// The manager of the frame that holds the window (the window itself, or its
// nearest parent that is a framework frame); a window outside any frame (a
// dialog made without a parent) belongs to the application's top window, as
// the toolkit places it. Null when that frame was given no manager.
pmProjectManager* pmManagerOfWindow(const wxWindow* window);
// The project's manager when the window works on a project that has one,
// else the window's.
pmProjectManager* pmManagerOfWindow(const wxWindow* window, const pmProject* project);
// The document's manager (pmManagerOf), else the manager of the window that
// shows it: a document outside any project is shown for the frame's.
pmProjectManager* pmManagerOfDocumentIn(const pmDocument* document, const wxWindow* window);

// Decides where a frame's events go: a command goes first to the window
// with the keyboard focus, then to the current view, then to every module,
// and only then to this handler's own table (the framework's commands) and
// the frame. A member of its frame, not pushed onto the frame's chain.
class pmFrameEventHandler : public wxEvtHandler
{
public:
    explicit pmFrameEventHandler(pmFrame* frame = nullptr) : m_frame(frame) {}

    // The client area's current container, or its default one; null
    // without a client area.
    virtual wxWindow* GetCurrentContainer();
    virtual wxWindow* GetClientArea();
    virtual bool CloseFrame();
    // This table, then the frame's own processing.
    virtual bool ProcessFrameEvent(wxEvent& event);
    virtual bool DispatchToViewAndModules(wxEvent& event);
    virtual bool RouteEvent(wxEvent& event);

    void SetClientArea(pmMultiDocumentContainerWindow* clientArea);
    // Null once the client area is destroyed (the frame still routes the
    // events of its other children while it takes them down).
    pmMultiDocumentContainerWindow* GetMultiDocumentClientArea() const;
    pmFrame* GetFrame() const { return m_frame; }
    // The frame's manager; null without a frame.
    pmProjectManager* GetProjectManager() const;
    // The view of the current container and its document, or null.
    pmView* GetCurrentView();
    pmDocument* GetCurrentDocument();

    // The framework's command table.
protected:
    // The commands whose handling and update each take a line or two,
    // looked up by id in one table.
    void OnSimpleCommand(wxCommandEvent& event);
    void OnUpdateSimpleCommand(wxUpdateUIEvent& event);
    void OnRecentProject(wxCommandEvent& event);
    // Update only: a view or a module that wants the command enables it.
    void OnUpdateDisabled(wxUpdateUIEvent& event);
    // Delete (and cut) the current document once the user agrees.
    void OnDeleteOrCutDocument(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnUpdatePaste(wxUpdateUIEvent& event);
    // Document tabs move between notebooks but never close themselves.
    void OnNotebookAllowDnd(wxAuiNotebookEvent& event);
    void OnNotebookPageClose(wxAuiNotebookEvent& event);

private:
    wxWeakRef<wxWindow> m_clientArea;
    pmFrame* m_frame;

    wxDECLARE_DYNAMIC_CLASS(pmFrameEventHandler);
    wxDECLARE_EVENT_TABLE();
};

class pmFrame : public wxFrame
{
public:
    pmFrame() : m_handler(this) {}
    pmFrame(wxWindow* parent, wxWindowID id, const wxString& title,
            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
            long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxT("frame"));
    ~pmFrame() override;

    virtual wxWindow* GetCurrentContainer() { return m_handler.GetCurrentContainer(); }
    virtual wxWindow* GetClientArea() { return m_handler.GetClientArea(); }
    virtual bool CloseFrame() { return m_handler.CloseFrame(); }
    // Sizes the manager's layout window, when it has one, to the client
    // size; the panes of the AUI layout are laid out by the AUI manager.
    virtual void LayoutClientArea();
    bool ProcessEvent(wxEvent& event) override;
    // The frame's own table and the usual propagation, without routing.
    bool ProcessEventUnrouted(wxEvent& event) { return wxFrame::ProcessEvent(event); }

    // The application's top window is the main frame; every other frame
    // shows one undocked document.
    bool IsMainFrame() const;
    // The same question as the idle handlers ask it.
    bool IsMainWindow() const { return IsMainFrame(); }
    pmView* GetCurrentView() { return m_handler.GetCurrentView(); }
    pmFrameEventHandler& GetFrameEventHandler() { return m_handler; }
    void SetClientArea(pmMultiDocumentContainerWindow* clientArea)
    {
        m_handler.SetClientArea(clientArea);
    }

    void ShowFindDialog(int flags);
    void ShowReplaceDialog(int flags);
    wxFindReplaceDialog* GetFindDialog() const { return m_findDialog; }

    // The manager this frame works for, given by whoever makes the frame;
    // the windows inside the frame reach it through pmManagerOfWindow.
    void SetProjectManager(pmProjectManager* manager) { m_manager = manager; }
    // Null once that manager is gone.
    pmProjectManager* GetProjectManager() const
    {
        return pmIsProjectManagerAlive(m_manager) ? m_manager : nullptr;
    }

    // Set right after an undocked frame is made, so that placing it does
    // not dock it again at once; cleared at the next idle time.
    bool GetDockingSuppressed() const { return m_dockingSuppressed; }
    void SetDockingSuppressed(bool suppressed) { m_dockingSuppressed = suppressed; }
    bool GetDockPending() const { return m_dockPending; }
    // Brings the frame to the front at the next idle time.
    void SetRaisePending(bool raise) { m_raisePending = raise; }

protected:
    void OnActivate(wxActivateEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnFindClose(wxFindDialogEvent& event);
    void OnFind(wxFindDialogEvent& event);

private:
    void ShowFindReplaceDialog(int flags, bool replace);

    pmFrameEventHandler m_handler;
    pmProjectManager* m_manager = nullptr;
    wxFindReplaceDialog* m_findDialog = nullptr;
    bool m_dockingSuppressed = false;
    bool m_dockPending = false;
    bool m_raisePending = false;

    wxDECLARE_DYNAMIC_CLASS(pmFrame);
    wxDECLARE_EVENT_TABLE();
};

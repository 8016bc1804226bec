// The layout of the application's frames: the main frame with its panes,
// menus and tool bar, frames for undocked views, the dock art, and the
// main window's place and size kept in the settings.
#pragma once

#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <memory>

class wxAuiManager;
class wxConfigBase;
class wxFrame;
class wxIcon;
class wxWindow;
class pmProjectManager;

// Owned by the project manager (GetLayout()); an application gives the
// manager its own kind to change how frames are made.
class pmFrameLayout
{
public:
    explicit pmFrameLayout(pmProjectManager& manager);
    virtual ~pmFrameLayout();
    pmFrameLayout(const pmFrameLayout&) = delete;
    pmFrameLayout& operator=(const pmFrameLayout&) = delete;

    pmProjectManager& GetManager() const { return m_manager; }

    virtual wxFrame* CreateFrame(wxWindowID id, const wxString& title, const wxIcon& icon,
                                 long style);
    // Bits of the flags: 0x40 documents in a tabbed notebook, 0x80 an
    // Output pane.
    virtual bool CreateFrameLayout(wxFrame* frame, int flags);
    // Kind 0 is the main frame, 1 an undocked frame.
    virtual bool CreateMenuBar(wxFrame* frame, int kind);
    virtual bool CreateToolBar(wxFrame* frame, int kind);
    virtual wxWindow* CreateOutputWindow(wxFrame* frame, wxWindow* parent);
    // A frame for one undocked view; the rectangle (may be null) places it.
    virtual wxFrame* CreateUndockedFrame(const wxRect* rect);
    // A new dock art from the colour theme, when one is on.
    virtual void ApplyDockArt();
    wxWindow* GetWorkspace() const { return m_workspace; }
    wxWindow* GetOutputWindow() const { return m_outputWindow; }
    // A window the main frame sizes to its client area; none with the AUI
    // layout.
    wxWindow* GetLayoutWindow() const { return m_layoutWindow; }
    // Made when first asked for: it needs the windowing system.
    wxAuiManager& GetAuiManager();

    // Window settings, kept for the main frame.
    wxRect GetMainWindowRect() const;
    void SetMainWindowRect(const wxRect& rect);
    int GetMainWindowStatus() const { return m_mainWindowStatus; }
    void SetMainWindowStatus(int status) { m_mainWindowStatus = status; }
    void SetDefaultRect(const wxRect& rect);
    // The main frame's place and state as the settings keep them: its
    // rectangle while it is shown, neither minimised nor maximised, and
    // which of the three it is.
    void RecordMainWindow(const wxFrame& frame);
    // The "Windows/" keys of the configuration.
    void LoadSettings(wxConfigBase& config);
    void SaveSettings(wxConfigBase& config);

private:
    pmProjectManager& m_manager;
    int m_mainX = -1, m_mainY = -1, m_mainWidth = -1, m_mainHeight = -1;
    int m_defaultX = -1, m_defaultY = -1, m_defaultWidth = -1, m_defaultHeight = -1;
    int m_mainWindowStatus = 0;
    int m_workspaceSplitterSize = 200;
    int m_topLevelSplitterSize = 300;
    std::unique_ptr<wxAuiManager> m_auiManager;
    wxWindow* m_workspace = nullptr;
    wxWindow* m_outputWindow = nullptr;
    wxWindow* m_layoutWindow = nullptr;
    bool m_tabbedClientArea = false;
};

// A frame cannot be a child of the design surface, nor a menu bar a child of
// a panel: these panels stand in for them there, laid out as the real
// frame lays out its bars and client area.
#pragma once

#include "elements/window/designpanels.h"

class wxMenu;
class wbMenuBar;
class wbFrameClientWindow;

// A frame element's live window on the surface: menu bar on top, then an
// optional tool bar, the client window, and an optional status bar.
class wbFrameEmulator : public wbNonscrollingDialogPanel
{
public:
    wbFrameEmulator(wxWindow* parent, wxWindowID id, const wxString& title,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = 0);

    // The client size less the shown bars: what the frame's content gets.
    virtual void GetFrameClientSize(int* width, int* height) const;

    void LayoutChildren();
    // The menu bar emulator for a menu bar element; an existing one is
    // returned as it stands.
    wbMenuBar* CreateMenuBar(wbProxy* menuBarElement);
    void DeleteMenuBar();

    wbMenuBar* GetMenuBar() const { return m_menuBar; }
    wxWindow* GetToolBar() const { return m_toolBar; }
    void SetToolBar(wxWindow* toolBar) { m_toolBar = toolBar; }
    wxWindow* GetStatusBar() const { return m_statusBar; }
    void SetStatusBar(wxWindow* statusBar) { m_statusBar = statusBar; }
    wbFrameClientWindow* GetClientWindow() const { return m_clientWindow; }

protected:
    // The size asked for is the frame's client area: the bars come on top.
    void DoSetClientSize(int width, int height) override;

private:
    bool HasShown(wxWindow* window) const { return window && window->IsShown(); }
    bool HasVerticalToolBar() const;
    void OnSize(wxSizeEvent& event);

    wbMenuBar* m_menuBar = nullptr;
    wxWindow* m_toolBar = nullptr;
    wxWindow* m_statusBar = nullptr;
    wbFrameClientWindow* m_clientWindow = nullptr;

    wxDECLARE_CLASS(wbFrameEmulator);
    wxDECLARE_EVENT_TABLE();
};

// The frame emulator's client area: the parent of the frame's content.
class wbFrameClientWindow : public wbNonscrollingDialogPanel
{
public:
    // Marks the emulator's own placements, which go straight to the window.
    static const int LayoutFlag = 0x1000;

    wbFrameClientWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = 0);

protected:
    // A size set from outside (a sizer, the element) sizes the frame's
    // client area, so the emulator grows around it.
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    wxDECLARE_CLASS(wbFrameClientWindow);
    wxDECLARE_EVENT_TABLE();
};

// Paints the labels of a menu bar element's menus, or of one stand-alone
// menu, and pops up the menu under a clicked label.
class wbMenuBar : public wbDialogPanel
{
public:
    wbMenuBar(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);
    ~wbMenuBar() override;

    wbProxy* GetMenuBarElement() const { return m_menuBarElement; }
    void SetMenuBarElement(wbProxy* element) { m_menuBarElement = element; }
    wbProxy* GetMenuElement() const { return m_menuElement; }
    void SetMenuElement(wbProxy* element) { m_menuElement = element; }

    size_t GetMenuCount() const;
    wbProxy* GetMenu(size_t index) const;
    wxRect GetMenuRect(size_t index);
    wxRect FindMenuRect(wbProxy* menu);
    wbProxy* HitTestMenu(const wxPoint& point);

    // Sizes the bar to its menus' labels, keeping its position.
    void LayoutMenus();
    // Sizes the bar to one text, keeping its position.
    void FitToText(const wxString& text);

    // A menu's label as the bar shows it: without mnemonics and accelerator.
    static wxString GetMenuLabel(wbProxy* menu);

    // The first identifier of the entries of a popped-up menu: the surface
    // shows the entries, it does not run their commands. The toolkit takes
    // no menu identifier from 0x7fff on, so the entries count up from 30000.
    static constexpr long PopupFirstId = 30000;
    // Builds the real menu of one of the bar's menus and keeps it as the
    // popup menu, deleting the one before; null for no menu element.
    wxMenu* BuildPopupMenu(wbProxy* menu);
    wxMenu* GetPopupMenu() const { return m_popupMenu; }

private:
    void PaintMenuBar(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    // A device context set up as the painting is, for measuring.
    void SetUpDC(wxDC& dc) const;

    wxMenu* m_popupMenu = nullptr;
    wbProxy* m_menuBarElement = nullptr;
    wbProxy* m_menuElement = nullptr;

    wxDECLARE_CLASS(wbMenuBar);
    wxDECLARE_EVENT_TABLE();
};

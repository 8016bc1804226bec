// The "Editor" page of an element view: the palette strip above a splitter
// that holds the design surface and the property editor side by side. The
// sash positions are kept in the design module's settings.
#pragma once

#include <wx/window.h>

#include <memory>

// The palette tool's pop-up menu's commands.
#include "editor/elementtoolids.h"

class wxMenu;
class wxSplitterEvent;
class wxSplitterWindow;
class wxUpdateUIEvent;
class wbDialogScrolledWindow;
class wbPaletteSwitcherCtrl;
class wbPropertyEditor;

// Window identifier of the splitter between design surface and property
// editor.
enum
{
    wbID_EDITOR_SPLITTER = 1800
};

// Rebuilds the custom pages of the palettes of every open editor, after the
// custom control definitions changed.
void RebuildAllPalettes();

// Forgets the sizes the user gave the editor's design surface and property
// editor, and lays every open editor out at the sizes it starts with.
void RestoreDefaultEditorLayouts();

class wbDialogEditorContainerWindow : public wxWindow
{
public:
    wbDialogEditorContainerWindow() = default;
    wbDialogEditorContainerWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize, long style = 0);
    ~wbDialogEditorContainerWindow() override;

    wbDialogScrolledWindow* GetDesignSurface() const { return m_designSurface; }
    wbPropertyEditor* GetPropertyEditor() const { return m_propertyEditor; }
    wxSplitterWindow* GetSplitter() const { return m_splitter; }
    wbPaletteSwitcherCtrl* GetPaletteSwitcher() const { return m_paletteSwitcher; }
    wxMenu* GetAddMenu() const { return m_addMenu.get(); }
    int GetMenuElementKind() const { return m_menuElementKind; }

    // Makes the palette tool's menu when it does not exist yet.
    void CreateAddMenu();
    // The custom pages of every palette follow the custom control
    // definitions again.
    void RebuildPalettes();
    // The sash goes back to where the settings put it, once the window
    // is idle and has room for both panes.
    void RestoreSplit();
    // The split waits for its room: the sash is still where the window's
    // construction put it, not where the user left it.
    bool IsSplitPending() const { return m_sashPending; }

protected:
    // Pops the menu up; a separate step so that it can be watched.
    virtual void ShowAddMenu(const wxPoint& position);

private:
    void OnSashPositionChanged(wxSplitterEvent& event);
    void OnSize(wxSizeEvent& event);
    // Puts the palette strip across the top; returns its height.
    int PlacePalette();
    void OnToolRightClick(wxCommandEvent& event);
    void OnAddCommand(wxCommandEvent& event);
    void OnUpdateAddCommand(wxUpdateUIEvent& event);
    void OnUpdateDescribe(wxUpdateUIEvent& event);
    void OnIdle(wxIdleEvent& event);

    wbDialogScrolledWindow* m_designSurface = nullptr;
    wbPropertyEditor* m_propertyEditor = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
    wbPaletteSwitcherCtrl* m_paletteSwitcher = nullptr;
    std::unique_ptr<wxMenu> m_addMenu;
    int m_menuElementKind = 0;
    bool m_sashPending = false;

    wxDECLARE_DYNAMIC_CLASS(wbDialogEditorContainerWindow);
    wxDECLARE_EVENT_TABLE();
};

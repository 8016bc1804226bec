// Menu labels with accelerators, accelerator tables taken from menus (so a
// window without a menu bar, or a dialog, still reacts to a menu's
// shortcuts), the themed control border, and the window under a screen point.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/accel.h>
#include <wx/gdicmn.h>
#include <vector>

class wxMenu;
class wxMenuBar;
class wxWindow;

// The label, then a tab and the accelerator when there is one.
wxString MakeMenuLabel(const wxString& label, const wxString& accelerator);

// Appends an entry, bound to the item's id, for every item of the menu (and
// of its submenus) whose label carries an accelerator after a tab.
void AddMenuAccelerators(std::vector<wxAcceleratorEntry>& entries, wxMenu* menu);

// A table of the menu's accelerators; an empty (invalid) table when it has none.
wxAcceleratorTable MakeMenuAcceleratorTable(wxMenu* menu);

// A table of the accelerators of the bar's menus with the given titles
// (as written or as translated); titles naming no menu are skipped.
wxAcceleratorTable MakeMenuBarAcceleratorTable(wxMenuBar* menuBar, const wxArrayString& titles);

// The border of list and text controls: themed where the platform draws
// controls with a visual theme, sunken otherwise.
long GetThemedBorderStyle();

// True when the platform's visual-theme engine is there and in use.
bool IsThemeEngineAvailable();

// The deepest window under a screen point among all top-level windows.
// A negative depth searches without limit, 0 tests only the top-level
// windows themselves.
wxWindow* FindWindowUnderPoint(const wxPoint& screenPoint, bool includeHidden, int depth);

// The same search below and including one window.
wxWindow* FindChildUnderPoint(wxWindow* window, const wxPoint& screenPoint, bool includeHidden,
                              int depth);

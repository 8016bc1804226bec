// Menus built from other menus: a font for every item of a menu tree, a
// popup copy of a menu without chosen commands, and one popup menu gathering
// copies of a menu bar's menus.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>

class wxMenu;
class wxMenuBar;
class wxFont;

// Gives every item of the menu tree the font (items become owner-drawn).
// Only where menus are owner-drawn (Windows); GTK menus take the desktop
// theme's font and cannot be given another, so there it does nothing.
void SetMenuFont(wxMenu* menu, const wxFont& font);

// A new menu (owned by the caller) with copies of the menu's items, leaving
// out the commands whose ids are listed; null for a null menu. Checked and
// enabled states are not copied.
wxMenu* CopyMenuItems(wxMenu* menu, const wxArrayInt& excludedIds);

// A new menu (owned by the caller) with one submenu per title: a copy of the
// bar's menu of that (translated) title, or of the extra menu when the title
// is the extra title. Titles matching neither are skipped.
wxMenu* BuildMenuFromMenuBar(wxMenuBar* menuBar, const wxArrayString& titles,
                             const wxString& extraTitle, wxMenu* extraMenu);

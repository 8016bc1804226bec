// What the designer's menus read from the rest of the application.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class wbCustomCommandDefinitions;
class wxMenu;
class wxMenuItem;
class wxWindow;

// The custom commands that the Tools menu and the project tree's context
// menu list and run: the application's, registered at start-up (not owned);
// null before.
wbCustomCommandDefinitions* wbGetMenuCustomCommands();
void wbSetMenuCustomCommands(wbCustomCommandDefinitions* commands);

// Claims the numbers of the program's commands (the framework's, the
// editor's and the application's lists, and the custom commands' range), so
// that no element kind takes one. False when a kind holds one: the lists
// that hold none are claimed still.
bool wbRegisterProgramCommandNumbers();

// Appends the item as wxMenu::Append does, showing only the key its label
// names: GTK would give a standard identifier without a key of its own
// the key of the toolkit's stock item (Close Project Ctrl+W, which is
// Close Document's). The menu bar's rows use it where that key is another
// command's.
wxMenuItem* wbAppendMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& help = wxString(),
                             wxItemKind kind = wxITEM_NORMAL);

// The keys of the Build menu's commands (F8, F9, F12, ...), as a frame's
// accelerator table: an undocked frame has no Build menu, yet its keys
// build, run and stop there as in the main frame.
void wbSetBuildKeys(wxWindow* frame);

// The Tools menu's items: the custom commands bound to "tools-menu", then
// "&Edit Tools..."; the menu is emptied first.
void wbFillToolsMenu(wxMenu* menu);

// Shows help on a topic (the contents when empty): over a dialog when a
// window is given, else beside the main frame. Always true.
bool wbShowHelp(const wxString& topic, wxWindow* window);
// What shows help instead of the help books, for tests; empty puts the
// books back.
typedef std::function<bool(const wxString& topic, wxWindow* window)> wbHelpShower;
void wbSetHelpShower(const wbHelpShower& shower);

// The about box: the resource archive's "about.htm" with the version and
// the build date.
void wbShowAboutBox();
// The about page: "about.htm" of the resource archive with the versions and
// the build's date filled in, its pictures named by the archive's address.
wxString wbMakeAboutPage();
// The about page's text with its placeholders filled: "$VERSION$" the
// program's version, "$DATE$" the day of its build, "$WXVERSION$" the
// toolkit it runs with ("wxWidgets 3.2.2").
wxString wbFillAboutPage(wxString page);
// The about box's size on a screen of that resolution: 420 x 340 at 96
// dots per inch, scaled (times 0.95) on others.
wxSize wbAboutBoxSize(int dotsPerInch);

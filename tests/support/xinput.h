// Input sent to the X server by xdotool, as a user's pointer and keyboard
// send it: the program under test reads it from its event loop as any
// other. For test programs that hold the whole designer (tests/programs/).
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class wxFrame;
class wxMenuItem;
class wxWindow;

namespace fwtest
{
// Runs xdotool with the arguments (already quoted for the shell); whether
// it succeeded.
bool XDo(const wxString& arguments);

// The text quoted for the shell.
wxString XQuote(const wxString& text);

// Waits for the input sent so far to be handled: until a round trip to the
// X server brings no more events and the toolkit's queue is empty, but at
// least floorMs (for the timers handlers start) and at most limitMs.
void XSettle(int floorMs, int limitMs);

// Moves the pointer to the window's client point.
void XMove(wxWindow* window, const wxPoint& point);

// Presses the keys ("ctrl+c", "F5", "alt+b m") with the pointer resting on
// the window first: without a window manager the window under the pointer
// takes the keys.
void XKeys(wxWindow* window, const wxString& keys);

// xdotool's delay between the keys for XKeys: long enough for the program
// to act on each key of a sequence ("alt+b m"), short for a single chord.
wxString XKeyDelay(const wxString& keys);

// Types the text.
void XType(const wxString& text);

// The letter a menu label underlines, lower-cased; empty when it has none
// ("&&" is an ampersand).
wxString MenuMnemonicOf(const wxString& label);

// Picks an item of the frame's menu bar by its keys, as a user does: Alt
// and the menu's letter open the menu, the item's letter picks the first
// item that underlines it. Where two items of the menu share the letter,
// GTK only highlights one of them on each press: the letter is pressed
// until the first of them is highlighted, and Return picks it. Whether the
// menu closed with the item picked (the frame may close by it).
bool XPickMenu(wxFrame* frame, const wxString& menuKey, const wxString& itemKey);
// Picks that item of the menu by its keys, pressing its letter until it is
// the one highlighted where others share the letter, or the Down arrow
// where its label underlines none; whether the menu closed with it picked.
bool XPickMenuItem(wxFrame* frame, const wxString& menuKey, wxMenuItem* item);

// Clicks at the window's client point (its middle by default) until the
// condition holds, three tries at most; its last value.
bool XClick(wxWindow* window, const std::function<bool()>& arrived, wxPoint point = wxDefaultPosition);
}  // namespace fwtest

namespace fwtest
{
// Whether the X server draws the first top-level window over the second
// (with a window manager, the frame it drew around the one over the other's).
bool XStackedAbove(wxWindow* upper, wxWindow* lower);

// The program's top-level window that the keys typed now reach: the X
// server's input focus, or the window under the pointer while the focus
// follows the pointer. nullptr when it is another program's or none.
wxWindow* XKeyboardWindow();

// The top-level window the window manager names the active one; nullptr
// without a window manager, or when another program's window is active.
wxWindow* XActiveWindow();

// Gives the top-level window the keyboard as the window manager does when
// it chooses a window itself (a window that had the keyboard has gone):
// through the window manager where one runs, else the X input focus.
void XHandKeyboardTo(wxWindow* window);

// The top-level window's title in quotes, and whether it is the main
// window ("none" for none), for reports.
wxString XWindowName(wxWindow* window);
}  // namespace fwtest

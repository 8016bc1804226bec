// Small window helpers shared by the designer's dialogs, settings pages,
// element editor and property editor: help texts and tooltips, look-ups in
// the window tree, display size and dialog units, system colours by name,
// the colour chooser, and list-control, splitter and font helpers.
#pragma once

#include <initializer_list>

#include <wx/string.h>
#include <wx/gdicmn.h>
#include <wx/colour.h>
#include <wx/font.h>

class wxWindow;
class wxBookCtrlBase;
class wxAuiNotebook;
class wxListCtrl;
class wxSplitterWindow;
class wxStdDialogButtonSizer;
class wbProxy;

// The application setting "General/UseToolTips"; true when it is absent.
bool GetUseToolTips();

// Gives the child with the id (the parent itself counts) its help text and,
// when tooltips are on, the tooltip (the help text when the tooltip is empty).
void SetControlHelp(wxWindow* parent, int id, const wxString& help, const wxString& tip);

// A dialog's help texts by child id; each text goes through the catalog.
struct ControlHelpText
{
    int id;
    const char* text;
};
void SetControlHelps(wxWindow* parent, std::initializer_list<ControlHelpText> helps);

// The row of OK (the default), Cancel and Help that most dialogs end with,
// made on the parent and laid out.
wxStdDialogButtonSizer* CreateOkCancelHelpButtons(wxWindow* parent);

// Sets the tooltip of a window element's live control from its "Tooltip
// text" (or "Help text"); goes through the registered element access.
void ApplyElementToolTip(const wbProxy* element);

// Gives the window the theme background of its nearest enclosing notebook.
void SetThemedNotebookBackground(wxWindow* window);

// The window as a book control, else null.
wxBookCtrlBase* AsBookCtrl(wxWindow* window);

// Lets a top-level window that holds no window able to take the keyboard
// (the test window of an empty design) take the keys itself each time it
// is shown: the toolkit hands such a window no key at all, and so not the
// Escape that leaves it.
void TakeKeysWhenEmpty(wxWindow* topLevel);

// Keeps a test window in the middle of its parent (of the display without
// one) as it is shown. A window manager may still place the window where it
// finds room for its frame (the display's corner) as it maps it: a window as
// tall as the display, or a second test window, framed before the toolkit
// knows the frame's borders, and on a busy machine only after the toolkit
// has reported the window in the middle once. A move away from the middle
// within the first seconds after Centre is answered by centring again, a
// few times at most, so that a user's own move later stays.
class wbKeptCentred
{
public:
    explicit wbKeptCentred(wxWindow* window);
    // Centres the window now, at the size it shows with.
    void Centre();

private:
    void OnMove();

    wxWindow* m_window;
    wxPoint m_centredAt;
    int m_recentres = 0;
    long long m_centredTime = 0;
};

// The first top-level window among the window and its ancestors, else the
// window itself.
wxWindow* FindTopLevelParent(wxWindow* window);

// Whether the window system was started: false in a batch run and in
// console programs, which have no display to ask about screens, system
// colours or fonts.
bool HasWindowSystem();

// The busy cursor while it lives, where there is a window system to show
// it; a batch run has none and shows nothing.
class wbBusyCursor
{
public:
    wbBusyCursor();
    ~wbBusyCursor();
    wbBusyCursor(const wbBusyCursor&) = delete;
    wbBusyCursor& operator=(const wbBusyCursor&) = delete;

private:
    bool m_shown;
};

// True when the main display is at most that many pixels high; false
// without a window system (taken for an ordinary screen).
bool IsSmallDisplay(int height);

// The border style of the designer's list and text controls.
long GetControlBorderStyle();

// Pixels to dialog units of the window's font; -1 components stay -1.
wxSize PixelsToDialogUnits(wxWindow* window, const wxSize& pixels);

// Menu labels need no adjusting on this platform.
wxString AdjustMenuLabel(const wxString& label);

// "<BODY BGCOLOR=... TEXT=... VLINK=... ALINK=... LINK=...>" in the given
// system colours; without a window system (nobody sees the page) in black
// on white.
wxString HtmlBodyTag(int backgroundColour, int textColour);

// The system colour named like the toolkit's constants
// ("wxSYS_COLOUR_WINDOW"), or an invalid colour.
wxColour SystemColourFromName(const wxString& name);
// Whether the text names a system colour that way; asks no display.
bool IsSystemColourName(const wxString& name);

// Asks for a colour; an invalid colour when the user cancels.
wxColour ChooseColour(wxWindow* parent, const wxColour& colour, const wxString& caption);

// The index of the AUI notebook page that is the window, or -1.
int FindAuiNotebookPage(wxAuiNotebook* notebook, wxWindow* window);

void ListCtrlSelectItem(wxListCtrl* list, long index, bool deselectOthers);
long ListCtrlGetFirstSelected(wxListCtrl* list);
// The column whose right edge first reaches x; 0 when none does.
int ListCtrlColumnAtX(wxListCtrl* list, int columnCount, int x);

// Splits the splitter with both windows, or shows only the one that stays.
void SetSplitterWindows(wxSplitterWindow* splitter, bool vertical, wxWindow* first,
                        wxWindow* second, bool showFirst, bool showSecond, int& sashPosition);

// A font from the numeric font text ("size,family,style,weight,underlined,
// face"), taking the weight number as it stands.
wxFont FontFromNumericFields(const wxString& text);

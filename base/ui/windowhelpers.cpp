/*
 * Helpers for windows and dialogs: help texts, standard buttons, notebooks, lists, splitters,
 * fonts and system colours, with two small classes that keep a window centred and show a busy
 * cursor. The busy cursor, the small-display test and the HTML body tag ask HasWindowSystem first,
 * so they also work in a program started without a display. Focus and centring work is queued with
 * CallAfter to run once the current event is done, and holds the window by weak reference because
 * it may be destroyed in between.
 */
#include "base/ui/windowhelpers.h"

#include "base/graphics/colours.h"
#include "base/services.h"
#include "base/text/colourtext.h"
#include "base/ui/elementaccess.h"
#include "base/ui/menuaccelerators.h"
#include "base/ui/windowtree.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/apptrait.h>
#include <wx/utils.h>
#include <wx/time.h>
#include <wx/weakref.h>
#include <wx/window.h>
#include <wx/bookctrl.h>
#include <wx/notebook.h>
#include <wx/aui/auibook.h>
#include <wx/listctrl.h>
#include <wx/splitter.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/cshelp.h>
#include <wx/tooltip.h>

namespace
{
const wxChar* const kUseToolTipsKey = wxT("General/UseToolTips");

struct SystemColourName
{
    const wxChar* name;
    // Cast straight to wxSystemColour, so each number in the table must equal the toolkit's own
    // value for that name.
    int number;
};

// The toolkit's system colour names; names sharing a number are synonyms.
const SystemColourName kSystemColourNames[] = {
    {wxT("wxSYS_COLOUR_SCROLLBAR"), 0},
    {wxT("wxSYS_COLOUR_BACKGROUND"), 1},
    {wxT("wxSYS_COLOUR_DESKTOP"), 1},
    {wxT("wxSYS_COLOUR_ACTIVECAPTION"), 2},
    {wxT("wxSYS_COLOUR_INACTIVECAPTION"), 3},
    {wxT("wxSYS_COLOUR_MENU"), 4},
    {wxT("wxSYS_COLOUR_WINDOW"), 5},
    {wxT("wxSYS_COLOUR_WINDOWFRAME"), 6},
    {wxT("wxSYS_COLOUR_MENUTEXT"), 7},
    {wxT("wxSYS_COLOUR_WINDOWTEXT"), 8},
    {wxT("wxSYS_COLOUR_CAPTIONTEXT"), 9},
    {wxT("wxSYS_COLOUR_ACTIVEBORDER"), 10},
    {wxT("wxSYS_COLOUR_INACTIVEBORDER"), 11},
    {wxT("wxSYS_COLOUR_APPWORKSPACE"), 12},
    {wxT("wxSYS_COLOUR_HIGHLIGHT"), 13},
    {wxT("wxSYS_COLOUR_HIGHLIGHTTEXT"), 14},
    {wxT("wxSYS_COLOUR_BTNFACE"), 15},
    {wxT("wxSYS_COLOUR_3DFACE"), 15},
    {wxT("wxSYS_COLOUR_BTNSHADOW"), 16},
    {wxT("wxSYS_COLOUR_3DSHADOW"), 16},
    {wxT("wxSYS_COLOUR_GRAYTEXT"), 17},
    {wxT("wxSYS_COLOUR_BTNTEXT"), 18},
    {wxT("wxSYS_COLOUR_INACTIVECAPTIONTEXT"), 19},
    {wxT("wxSYS_COLOUR_BTNHIGHLIGHT"), 20},
    {wxT("wxSYS_COLOUR_BTNHILIGHT"), 20},
    {wxT("wxSYS_COLOUR_3DHIGHLIGHT"), 20},
    {wxT("wxSYS_COLOUR_3DHILIGHT"), 20},
    {wxT("wxSYS_COLOUR_3DDKSHADOW"), 21},
    {wxT("wxSYS_COLOUR_3DLIGHT"), 22},
    {wxT("wxSYS_COLOUR_INFOTEXT"), 23},
    {wxT("wxSYS_COLOUR_INFOBK"), 24},
    {wxT("wxSYS_COLOUR_LISTBOX"), 25},
    {wxT("wxSYS_COLOUR_HOTLIGHT"), 26},
    {wxT("wxSYS_COLOUR_GRADIENTACTIVECAPTION"), 27},
    {wxT("wxSYS_COLOUR_GRADIENTINACTIVECAPTION"), 28},
    {wxT("wxSYS_COLOUR_MENUHILIGHT"), 29},
    {wxT("wxSYS_COLOUR_MENUBAR"), 30},
};

// Leading white space, an optional sign and digits; 0 without digits.
long LeadingInteger(const wxString& field)
{
    // Reading stops at the first character that does not fit: " -12pt" gives -12, while "abc" and
    // an empty field give 0.
    size_t i = 0;
    while (i < field.length() && wxIsspace(field[i]))
        ++i;
    bool negative = false;
    if (i < field.length() && (field[i] == wxT('-') || field[i] == wxT('+')))
        negative = field[i++] == wxT('-');
    long value = 0;
    while (i < field.length() && field[i] >= wxT('0') && field[i] <= wxT('9'))
        value = value * 10 + (field[i++] - wxT('0'));
    return negative ? -value : value;
}
}  // namespace

bool GetUseToolTips()
{
    bool use = true;
    wbGetLibraryServices().ReadConfigBool(kUseToolTipsKey, use);
    return use;
}

void SetControlHelp(wxWindow* parent, int id, const wxString& help, const wxString& tip)
{
    if (!parent)
        return;
    wxWindow* window = parent->FindWindow(id);
    if (!window)
        return;
    window->SetHelpText(help);
    // The help text above is set regardless of this option. The option is read on every call, so
    // changing it does not touch controls that were set up earlier.
    if (GetUseToolTips())
        window->SetToolTip(tip.empty() ? help : tip);
}

void SetControlHelps(wxWindow* parent, std::initializer_list<ControlHelpText> helps)
{
    // The list carries untranslated texts; they are translated here, and the empty tip makes each
    // help text serve as the tool tip too.
    for (const ControlHelpText& help : helps)
        SetControlHelp(parent, help.id, wxGetTranslation(help.text), wxEmptyString);
}

wxStdDialogButtonSizer* CreateOkCancelHelpButtons(wxWindow* parent)
{
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(parent, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(parent, wxID_CANCEL, _("Cancel")));
    buttons->AddButton(new wxButton(parent, wxID_HELP, _("&Help")));
    // Realize arranges the buttons in the platform's usual order, so it has to follow the last
    // AddButton.
    buttons->Realize();
    return buttons;
}

void ApplyElementToolTip(const wbProxy* element)
{
    wbDesignElementAccess* access = wbGetDesignElementAccess();
    if (!element || !access || !access->IsWindowElement(element))
        return;
    wxWindow* live = access->GetLiveWindow(element);
    if (!live)
        return;
    // The element's own tool tip wins over its help text. If both are empty, the live window keeps
    // whatever tip it already has.
    wxString tip = access->GetPropertyString(element, wxT("Tooltip text"));
    if (tip.empty())
        tip = access->GetPropertyString(element, wxT("Help text"));
    if (!tip.empty())
        live->SetToolTip(tip);
}

void SetThemedNotebookBackground(wxWindow* window)
{
    if (!window)
        return;
    for (wxWindow* up = window->GetParent(); up; up = up->GetParent())
    {
        if (wxNotebook* notebook = wxDynamicCast(up, wxNotebook))
        {
            if (IsThemeEngineAvailable())
            {
                // GTK notebooks have no separate theme colour (an invalid
                // one); the window then keeps its own background.
                const wxColour colour = notebook->GetThemeBackgroundColour();
                if (colour.IsOk())
                    window->SetBackgroundColour(colour);
            }
            // The search ends at the nearest enclosing notebook, even if no colour was taken from
            // it; notebooks further out are not consulted.
            return;
        }
    }
}

wxBookCtrlBase* AsBookCtrl(wxWindow* window)
{
    if (!window)
        return nullptr;
    if (wxNotebook* notebook = wxDynamicCast(window, wxNotebook))
        return notebook;
    return wxDynamicCast(window, wxBookCtrlBase);
}

wxWindow* FindTopLevelParent(wxWindow* window)
{
    for (wxWindow* up = window; up; up = up->GetParent())
        if (up->IsTopLevel())
            return up;
    // Without a top-level ancestor the window itself is returned, so the result is null only for a
    // null argument.
    return window;
}

// Gives the keyboard focus to a top-level window that has no content able to take it. The handler
// stays bound, so the test is repeated every time the window is shown, and the argument must not
// be null.
void TakeKeysWhenEmpty(wxWindow* topLevel)
{
    topLevel->Bind(wxEVT_SHOW, [topLevel](wxShowEvent& event) {
        event.Skip();
        if (event.GetEventObject() != topLevel || !event.IsShown())
            return;
        wxWeakRef<wxWindow> shown(topLevel);
        // The children are examined only when the queued call runs, so those added or enabled
        // while the show event is handled still count.
        topLevel->CallAfter([shown] {
            if (!shown || !shown->IsShown())
                return;
            // A focusable control nested anywhere inside a child is enough to leave the focus
            // alone. Child windows that are themselves top-level, such as dialogs, are not content
            // and are passed over.
            for (wxWindow* child : shown->GetChildren())
                if (!child->IsTopLevel() && child->AcceptsFocusRecursively())
                    return;
            // The window must be able to take the focus before SetFocus asks for it.
            shown->SetCanFocus(true);
            shown->SetFocus();
        });
    });
}

// The handler captures this object's address, so the object must live for as long as the window
// can send move events.
wbKeptCentred::wbKeptCentred(wxWindow* window) : m_window(window)
{
    window->Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        event.Skip();
        OnMove();
    });
}

// Centres the window and starts a period of 2000 ms in which up to three moves away from that
// position are answered by centring again. Each call renews both limits.
void wbKeptCentred::Centre()
{
    m_window->Centre(wxBOTH);
    m_centredAt = m_window->GetPosition();
    m_recentres = 3;
    m_centredTime = wxGetLocalTimeMillis().GetValue();
}

void wbKeptCentred::OnMove()
{
    // A move that reports the remembered position comes from the centring itself; answering it
    // would use up an attempt for nothing.
    if (m_recentres <= 0 || !m_window->IsShown() || m_window->GetPosition() == m_centredAt)
        return;
    // A move 500 ms after Centre is corrected, but one at 2100 ms ends the corrections, so the
    // window can be placed freely from then on.
    if (wxGetLocalTimeMillis().GetValue() - m_centredTime > 2000)
    {
        m_recentres = 0;
        return;
    }
    // Counted when the correction is queued, not when it runs, so several moves in quick
    // succession each use one attempt. The limit keeps this code from contending endlessly with
    // whatever else moves the window.
    --m_recentres;
    wxWeakRef<wxWindow> window(m_window);
    m_window->CallAfter([this, window] {
        // The weak reference is tested before any member is touched, as the window may have been
        // destroyed or hidden since the call was queued.
        if (!window || !window->IsShown())
            return;
        window->Centre(wxBOTH);
        // The new position may differ from the first one, for instance after a resize, and OnMove
        // must recognise it as centred.
        m_centredAt = window->GetPosition();
    });
}

bool HasWindowSystem()
{
    // A program started without the window system runs with the console's
    // traits, which name no GUI port.
    wxAppConsole* app = wxAppConsole::GetInstance();
    // Without an application object there are no traits to ask, and the answer is false.
    wxAppTraits* traits = app ? app->GetTraits() : nullptr;
    return traits && traits->GetToolkitVersion() != wxPORT_BASE;
}

// The answer is stored so that the destructor ends the busy cursor exactly when the constructor
// began it. The toolkit counts these calls, so objects may be nested.
wbBusyCursor::wbBusyCursor() : m_shown(HasWindowSystem())
{
    if (m_shown)
        wxBeginBusyCursor();
}

wbBusyCursor::~wbBusyCursor()
{
    if (m_shown)
        wxEndBusyCursor();
}

bool IsSmallDisplay(int height)
{
    if (!HasWindowSystem())
        return false;
    // Looks at the first display only, and the limit is inclusive: a display 768 pixels high is
    // small for a height of 768.
    return wxDisplay(0u).GetGeometry().height <= height;
}

long GetControlBorderStyle()
{
    return GetThemedBorderStyle();
}

wxSize PixelsToDialogUnits(wxWindow* window, const wxSize& pixels)
{
    wxSize units = pixels;
    if (!window)
        return units;
    const int charWidth = window->GetCharWidth();
    const int charHeight = window->GetCharHeight();
    // A dialog unit is a quarter of the average character width and an eighth of the character
    // height. With characters 7 pixels wide, 80 pixels are 45.7 units, rounded to 46. A component
    // of -1 means "default size" to the toolkit and passes through unconverted.
    if (units.x != -1 && charWidth > 0)
        units.x = static_cast<int>(pixels.x * 4.0 / charWidth + 0.5);
    if (units.y != -1 && charHeight > 0)
        units.y = static_cast<int>(pixels.y * 8.0 / charHeight + 0.5);
    return units;
}

wxString AdjustMenuLabel(const wxString& label)
{
    return label;
}

// Both arguments are wxSystemColour numbers. Without a window system there are no system colours
// to ask for, so the page becomes black on white.
wxString HtmlBodyTag(int backgroundColour, int textColour)
{
    const bool system = HasWindowSystem();
    const wxString background = ColourToHex(
        system ? wxSystemSettings::GetColour(static_cast<wxSystemColour>(backgroundColour)) : *wxWHITE);
    const wxString text = ColourToHex(
        system ? wxSystemSettings::GetColour(static_cast<wxSystemColour>(textColour)) : *wxBLACK);
    wxString tag = wxT("<BODY");
    // The "#" is added here, so ColourToHex has to deliver the digits without it.
    tag += wxT(" BGCOLOR=\"#") + background + wxT("\"");
    // Links get the same colour as the text in all their states, so they stay readable on the
    // chosen background.
    for (const wxChar* name : {wxT("TEXT"), wxT("VLINK"), wxT("ALINK"), wxT("LINK")})
        tag += wxString(wxT(" ")) + name + wxT("=\"#") + text + wxT("\"");
    tag += wxT(">");
    return tag;
}

wxColour SystemColourFromName(const wxString& name)
{
    for (const SystemColourName& entry : kSystemColourNames)
        if (name == entry.name)
            return wxSystemSettings::GetColour(static_cast<wxSystemColour>(entry.number));
    // An unknown name gives an invalid colour, which callers can detect with IsOk. Names are
    // compared with regard to case.
    return wxColour();
}

bool IsSystemColourName(const wxString& name)
{
    for (const SystemColourName& entry : kSystemColourNames)
        if (name == entry.name)
            return true;
    return false;
}

wxColour ChooseColour(wxWindow* parent, const wxColour& colour, const wxString& caption)
{
    // The colour wrapper shows the toolkit's own dialog here.
    return GetColourFromUserEx(parent, colour, caption);
}

int FindAuiNotebookPage(wxAuiNotebook* notebook, wxWindow* window)
{
    return FindBookPage(notebook, window);
}

void ListCtrlSelectItem(wxListCtrl* list, long index, bool deselectOthers)
{
    if (!list)
        return;
    if (deselectOthers)
    {
        long item = -1;
        // The search resumes after the item just found, with -1 meaning the start of the list, so
        // clearing a selection on the way does not disturb it.
        while ((item = list->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1)
            list->SetItemState(item, 0, wxLIST_STATE_SELECTED);
    }
    // Selecting comes last, so the item ends up selected even if the loop has just cleared it.
    list->SetItemState(index, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

long ListCtrlGetFirstSelected(wxListCtrl* list)
{
    if (!list)
        return -1;
    return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

int ListCtrlColumnAtX(wxListCtrl* list, int columnCount, int x)
{
    if (!list)
        return 0;
    int sum = 0;
    for (int column = 0; column < columnCount; ++column)
    {
        sum += list->GetColumnWidth(column);
        // With widths 100 and 50, an x of 120 passes the first sum of 100 and falls within the
        // second of 150, giving column 1; an x of exactly 100 still belongs to column 0.
        if (sum >= x)
            return column;
    }
    // A position right of the last column gives 0, the same answer as the first column.
    return 0;
}

void SetSplitterWindows(wxSplitterWindow* splitter, bool vertical, wxWindow* first,
                        wxWindow* second, bool showFirst, bool showSecond, int& sashPosition)
{
    if (!splitter)
        return;
    if (showFirst && showSecond)
    {
        // A splitter that is already split refuses to split again, so a change of direction or
        // windows needs this step. Unsplit hides the window it removes, which is why both are
        // shown again below.
        if (splitter->IsSplit())
            splitter->Unsplit();
        if (first)
            first->Show();
        if (second)
            second->Show();
        if (vertical)
            splitter->SplitVertically(first, second, sashPosition);
        else
            splitter->SplitHorizontally(first, second, sashPosition);
        return;
    }

    // With neither window wanted, the second is the one kept in the splitter, and the Show calls
    // at the end hide both.
    wxWindow* keep = showFirst ? first : second;
    wxWindow* drop = showFirst ? second : first;
    if (splitter->IsSplit())
    {
        splitter->Unsplit(drop);
    }
    else if (keep && splitter->GetWindow1() != keep)
    {
        // ReplaceWindow needs a window to replace; a splitter that is still empty takes its first
        // one through Initialize.
        if (splitter->GetWindow1())
            splitter->ReplaceWindow(splitter->GetWindow1(), keep);
        else
            splitter->Initialize(keep);
    }
    // Visibility is set explicitly because ReplaceWindow leaves the window it takes out as it was,
    // neither hidden nor destroyed.
    if (first)
        first->Show(showFirst);
    if (second)
        second->Show(showSecond);
}

// Builds a font from the fields size, family, style, weight, underlined and face, in that order.
// Missing fields at the end keep the defaults set here: "14,," leaves a single field and changes
// only the size.
wxFont FontFromNumericFields(const wxString& text)
{
    long size = 12, family = 74, style = 90, weight = 90;
    bool underlined = false;
    wxString face;

    // Commas separate the fields; empty pieces at the end are no fields.
    wxArrayString fields = wxSplit(text, wxT(','), wxT('\0'));
    while (!fields.empty() && fields.Last().empty())
        fields.RemoveAt(fields.size() - 1);

    // An empty field between others is read as 0, not skipped: in "14,,90" the family becomes 0,
    // which the range checks below turn into the swiss family.
    if (fields.size() > 0)
        size = LeadingInteger(fields[0]);
    if (fields.size() > 1)
        family = LeadingInteger(fields[1]);
    if (fields.size() > 2)
        style = LeadingInteger(fields[2]);
    if (fields.size() > 3)
        weight = LeadingInteger(fields[3]);
    if (fields.size() > 4)
        underlined = LeadingInteger(fields[4]) != 0;
    if (fields.size() > 5)
        face = fields[5];

    // Numbers the toolkit cannot take would trip its checks; they fall back
    // to the defaults of the text. Numeric weights (1 to 1000) stand as they
    // are.
    if (size <= 0)
        size = 12;
    if (family < wxFONTFAMILY_DEFAULT || family > wxFONTFAMILY_TELETYPE)
        family = wxFONTFAMILY_SWISS;
    if (style != wxFONTSTYLE_NORMAL && style != wxFONTSTYLE_ITALIC && style != wxFONTSTYLE_SLANT)
        style = wxFONTSTYLE_NORMAL;
    if (weight < 1 || weight > 1000)
        weight = 90;
    return wxFont(static_cast<int>(size), static_cast<wxFontFamily>(family),
                  static_cast<wxFontStyle>(style), static_cast<wxFontWeight>(weight), underlined,
                  face, wxFONTENCODING_DEFAULT);
}

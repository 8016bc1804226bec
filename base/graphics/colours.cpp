/*
 * Supplies colours to drawing code and to generated HTML. Some come from the system settings at
 * the time of the call, so they follow a change of theme, while others are fixed values built anew
 * for the caller. The named colours sit in a constant table read through a count and a checked
 * index, so a caller can walk it from 0 without knowing its size. A modal dialog adds the user's
 * own choice, with an invalid colour standing for no choice.
 */
#include "base/graphics/colours.h"

#include "base/ui/colourdialogex.h"
#include "base/ui/menuaccelerators.h"

#include <wx/settings.h>
#include <wx/colourdata.h>

namespace
{
// The toolkit's standard colour names in its own order. Pink is the
// designer's own shade; light magenta keeps the value the stored designs
// were made with (plain magenta).
const wxNamedColourEntry kNamedColours[] = {
    {wxT("AQUAMARINE"), 112, 219, 147},
    {wxT("BLACK"), 0, 0, 0},
    {wxT("BLUE"), 0, 0, 255},
    {wxT("BLUE VIOLET"), 159, 95, 159},
    {wxT("BROWN"), 165, 42, 42},
    {wxT("CADET BLUE"), 95, 159, 159},
    {wxT("CORAL"), 255, 127, 0},
    {wxT("CORNFLOWER BLUE"), 66, 66, 111},
    {wxT("CYAN"), 0, 255, 255},
    {wxT("DARK GREY"), 47, 47, 47},
    {wxT("DARK GREEN"), 47, 79, 47},
    {wxT("DARK OLIVE GREEN"), 79, 79, 47},
    {wxT("DARK ORCHID"), 153, 50, 204},
    {wxT("DARK SLATE BLUE"), 107, 35, 142},
    {wxT("DARK SLATE GREY"), 47, 79, 79},
    {wxT("DARK TURQUOISE"), 112, 147, 219},
    {wxT("DIM GREY"), 84, 84, 84},
    {wxT("FIREBRICK"), 142, 35, 35},
    {wxT("FOREST GREEN"), 35, 142, 35},
    {wxT("GOLD"), 204, 127, 50},
    {wxT("GOLDENROD"), 219, 219, 112},
    {wxT("GREY"), 128, 128, 128},
    {wxT("GREEN"), 0, 255, 0},
    {wxT("GREEN YELLOW"), 147, 219, 112},
    {wxT("INDIAN RED"), 79, 47, 47},
    {wxT("KHAKI"), 159, 159, 95},
    {wxT("LIGHT BLUE"), 191, 216, 216},
    {wxT("LIGHT GREY"), 192, 192, 192},
    {wxT("LIGHT STEEL BLUE"), 143, 143, 188},
    {wxT("LIME GREEN"), 50, 204, 50},
    {wxT("LIGHT MAGENTA"), 255, 0, 255},
    {wxT("MAGENTA"), 255, 0, 255},
    {wxT("MAROON"), 142, 35, 107},
    {wxT("MEDIUM AQUAMARINE"), 50, 204, 153},
    {wxT("MEDIUM GREY"), 100, 100, 100},
    {wxT("MEDIUM BLUE"), 50, 50, 204},
    {wxT("MEDIUM FOREST GREEN"), 107, 142, 35},
    {wxT("MEDIUM GOLDENROD"), 234, 234, 173},
    {wxT("MEDIUM ORCHID"), 147, 112, 219},
    {wxT("MEDIUM SEA GREEN"), 66, 111, 66},
    {wxT("MEDIUM SLATE BLUE"), 127, 0, 255},
    {wxT("MEDIUM SPRING GREEN"), 127, 255, 0},
    {wxT("MEDIUM TURQUOISE"), 112, 219, 219},
    {wxT("MEDIUM VIOLET RED"), 219, 112, 147},
    {wxT("MIDNIGHT BLUE"), 47, 47, 79},
    {wxT("NAVY"), 35, 35, 142},
    {wxT("ORANGE"), 204, 50, 50},
    {wxT("ORANGE RED"), 255, 0, 127},
    {wxT("ORCHID"), 219, 112, 219},
    {wxT("PALE GREEN"), 143, 188, 143},
    {wxT("PINK"), 188, 143, 234},
    {wxT("PLUM"), 234, 173, 234},
    {wxT("PURPLE"), 176, 0, 255},
    {wxT("RED"), 255, 0, 0},
    {wxT("SALMON"), 111, 66, 66},
    {wxT("SEA GREEN"), 35, 142, 107},
    {wxT("SIENNA"), 142, 107, 35},
    {wxT("SKY BLUE"), 50, 153, 204},
    {wxT("SLATE BLUE"), 0, 127, 255},
    {wxT("SPRING GREEN"), 0, 255, 127},
    {wxT("STEEL BLUE"), 35, 107, 142},
    {wxT("TAN"), 219, 147, 112},
    {wxT("THISTLE"), 216, 191, 216},
    {wxT("TURQUOISE"), 173, 234, 234},
    {wxT("VIOLET"), 79, 47, 79},
    {wxT("VIOLET RED"), 204, 50, 153},
    {wxT("WHEAT"), 216, 216, 191},
    {wxT("WHITE"), 255, 255, 255},
    {wxT("YELLOW"), 255, 255, 0},
    {wxT("YELLOW GREEN"), 153, 204, 50},
};

// Returned by reference for an index outside the table, so it needs static storage just as the
// table does. Its components equal those of BLACK; only the empty name tells the two apart.
const wxNamedColourEntry kNoColour = {wxT(""), 0, 0, 0};
}  // namespace

// The components count equally, with no weighting for how bright each looks. Integer division
// drops the remainder: (80, 80, 79) sums to 239, giving 79 and dark, while (80, 80, 80) gives 80
// and is not. Pure blue gives 255 / 3 = 85, so it is not dark either.
bool IsDarkColour(const wxColour& colour)
{
    const int mean = (colour.Red() + colour.Green() + colour.Blue()) / 3;
    return mean < 80;
}

bool IsDarkWindowColour()
{
    return IsDarkColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

// The result is the text of the colour at this moment; HTML built from it keeps the old colour if
// the theme changes later, until the page is generated again.
wxString GetWindowColourHtml()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW).GetAsString(wxC2S_HTML_SYNTAX);
}

wxString GetWindowTextColourHtml()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT).GetAsString(wxC2S_HTML_SYNTAX);
}

int GetNamedColourCount()
{
    // Derived from the array itself, so a row added to or removed from the table changes the
    // count, and the bounds check that uses it, without another edit.
    return static_cast<int>(sizeof(kNamedColours) / sizeof(kNamedColours[0]));
}

// The reference points at constant static data, so it stays valid for the whole run and callers
// need not copy the entry.
const wxNamedColourEntry& GetNamedColourEntry(int index)
{
    if (index < 0 || index >= GetNamedColourCount())
        return kNoColour;
    return kNamedColours[index];
}

wxColour GetColourFromUserEx(wxWindow* parent, const wxColour& initial, const wxString& caption)
{
    wxColourData data;
    data.SetChooseFull(true);
    // An invalid initial colour is not handed on, which leaves the colour data with its own
    // default as the starting choice.
    if (initial.IsOk())
        data.SetColour(initial);

    // Default-constructed and so not IsOk(). It is assigned only after wxID_OK, which is how
    // callers tell a cancelled dialog from a chosen black.
    wxColour result;
    wxColourDialogEx dialog(parent, &data);
    if (!caption.empty())
        dialog.SetTitle(caption);
    if (dialog.ShowModal() == wxID_OK)
        result = dialog.GetColourData().GetColour();
    return result;
}

// The blue is fixed and does not follow the user's theme colours; without a theme engine the
// system's window text colour is used, which does follow the settings.
wxColour GetBlueOrWindowTextColour()
{
    if (IsThemeEngineAvailable())
        return wxColour(49, 106, 197);
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
}

wxColour GetGreyColour96()
{
    return wxColour(96, 96, 96);
}

wxColour GetGreyColour160()
{
    return wxColour(160, 160, 160);
}

wxColour GetGreyColour230()
{
    return wxColour(230, 230, 230);
}

wxColour GetGreyColour40()
{
    return wxColour(40, 40, 40);
}

wxColour GetGreyColour200()
{
    return wxColour(200, 200, 200);
}

wxColour GetDarkRedColour()
{
    return wxColour(wxT("#C00000"));
}

// Gives the same value as GetDarkRedColour, (192, 0, 0). The two are separate functions, so
// changing one shade leaves users of the other as they were.
wxColour GetDarkRedColour2()
{
    return wxColour(wxT("#C00000"));
}

// Colours of the designer's drawing and generated HTML: whether the system's
// window colour is dark, the window colours as HTML colour texts, a few
// fixed colours, the named-colour table and the user's colour choice.
#pragma once

#include <wx/string.h>
#include <wx/colour.h>

class wxWindow;

// True when the mean of the colour's components (rounded down) is below 80.
bool IsDarkColour(const wxColour& colour);
// The same for the system window colour: a dark desktop theme.
bool IsDarkWindowColour();

// The system window (text) colour as "#RRGGBB".
wxString GetWindowColourHtml();
wxString GetWindowTextColourHtml();

// One entry of the named-colour table.
struct wxNamedColourEntry
{
    const wxChar* name;
    int red;
    int green;
    int blue;
};

int GetNamedColourCount();
// The entry at the index (0 to GetNamedColourCount() - 1); an index outside
// gives an entry with an empty name and black.
const wxNamedColourEntry& GetNamedColourEntry(int index);

// Asks the user for a colour through the colour dialog; an invalid colour
// when the user cancels.
wxColour GetColourFromUserEx(wxWindow* parent, const wxColour& initial, const wxString& caption);

// Fixed colours of the designer's drawing.
wxColour GetBlueOrWindowTextColour();
wxColour GetGreyColour96();
wxColour GetGreyColour160();
wxColour GetGreyColour230();
wxColour GetGreyColour40();
wxColour GetGreyColour200();
wxColour GetDarkRedColour();
wxColour GetDarkRedColour2();

// Font descriptions: the one-line text in which a font property is stored,
// its reading into font attributes, the C++ expression that generated code
// passes to SetFont, and a second, purely numeric font text.
//
// A description is one of:
//   ""                          no font;
//   "wxSYS_DEFAULT_GUI_FONT"    a system font, all of it;
//   "12"                        a point size;
//   [system font ":"] size, family, style, weight, underlined, face
// where fields may be left off from the end, any field may be "default"
// (taken from the system font, else from the normal GUI font), and the size
// may be "*" and a factor of the base font's size ("*1.2").
//
// Family, style and weight are the toolkit's numbers as older descriptions
// wrote them: family 70-76, style 90/93/94, weight 90 normal, 91 light,
// 92 bold.
#pragma once

#include <wx/font.h>
#include <wx/string.h>

// Reading a font as the description's attributes.
enum wbFontWeightValue
{
    wbFONT_WEIGHT_NORMAL = 90,
    wbFONT_WEIGHT_LIGHT = 91,
    wbFONT_WEIGHT_BOLD = 92
};

// Writes "size, family, style, weight, underlined, face" with the
// "wxFONTFAMILY_"-style names; false (empty text) for an invalid font.
bool FontToString(const wxFont& font, wxString& text);

// Reads a description. Outputs start at 10 points, Swiss, normal, normal,
// not underlined, no face; the system-font name is only set, never
// emptied, except where a prefix is not a system font. False for the empty
// text and for a lone field that is neither a system font nor a size of -1
// or above 0.
bool ParseFontString(const wxString& text, int& pointSize, int& family, int& style, int& weight,
                     bool& underlined, wxString& faceName, wxString& systemFontName);

// The font of a description, from the toolkit's shared font list (10 points
// when the size is not above 0). False, and the font untouched, for the
// empty text.
bool StringToFont(const wxString& text, wxFont& font);

// The description split into the C++ spellings of its parts ("default"
// kept as it is). Family, style, weight and face are set on entry; the
// others only when the text sets them.
bool ParseFontSpecCodeParts(const wxString& text, wxString& pointSize, wxString& family,
                            wxString& style, wxString& weight, wxString& underlined,
                            wxString& faceName, wxString& systemFontName);

// The C++ expression that makes the described font, "wxFont()" for the
// empty text.
wxString FontSpecToCppCode(const wxString& text);

// True for the five system-font names that a description may use; id (when
// given) receives the wxSystemFont number, or -1.
bool SystemFontIdFromName(const wxString& name, int* id = nullptr);
// The system font of that name, or an invalid font.
wxFont SystemFontFromName(const wxString& name);
// What a run without the window system takes for the normal font and every
// system font: the toolkit's own default, the font a display with default
// settings gives.
wxFont DisplayFreeSystemFont();

// "wxSWISS" -> "wxFONTFAMILY_SWISS" and the like; texts that are already
// new names, do not begin with "wx" or hold "(" pass unchanged.
wxString NewFontFamilyName(const wxString& name);
wxString NewFontStyleName(const wxString& name);
wxString NewFontWeightName(const wxString& name);

// "size,family,style,weight,underlined,face" in numbers.
wxString FontToNumericString(const wxFont& font);
wxFont FontFromNumericString(const wxString& text);
// Maps numeric weights (100-999) and the three old values to 90, 91 or 92;
// any other number is returned unchanged.
int FontWeightFromNumber(int weight);

// Hexadecimal texts, URL escaping and random identifiers.
#pragma once

#include <wx/string.h>

// Reads one to four hexadecimal digits (either case); any other length
// gives 0.
int HexToInt(const wxString& text);

// A value 0 to 65535 as four upper-case digits, high byte first ("00FF").
wxString HexDigits4(int value);

// count groups of four random upper-case hexadecimal digits; empty for a
// count of 0 or less.
wxString MakeRandomHex(int count);


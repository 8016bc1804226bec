// Conversions between numbers and texts that do not depend on the user's
// locale, and numbers written in Roman numerals or letters.
#pragma once

#include <wx/string.h>

// Reads a decimal number written with a point or a comma as the decimal
// separator, with an optional exponent ("1e-05", "2,5E3"), whatever the
// locale. The integer part is what stands before the first separator, the
// fraction the digits after the last one. Never fails: no number gives 0.
double StringToDouble(const wxString& text);

// Every "," replaced by ".".
wxString DecimalCommaToPoint(const wxString& text);

// Roman numerals ("MCMXCIV"); 0 or below gives "0". -1 releases the
// function's table and gives the empty text.
wxString IntToRoman(int number);

// "a".."z" for 1..26, "aa".."zz" for 27..52, and so on; empty for 0 or
// below.
wxString IntToLetters(int number, bool upperCase);

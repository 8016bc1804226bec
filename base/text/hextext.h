// Hexadecimal texts, URL escaping and random identifiers.
#pragma once

#include <wx/string.h>

// Reads one to four hexadecimal digits (either case); any other length
// gives 0.
int HexToInt(const wxString& text);

// A value 0 to 65535 as four upper-case digits, high byte first ("00FF").
wxString HexDigits4(int value);

// Escapes "%", the double quote and the reserved characters of URLs
// ("#", ":", "&", "/", "?", "=", ...); blanks and non-ASCII stay as they are.
wxString EscapeURL(const wxString& text);

// Keeps letters and digits; other characters below 256 become "%XX", and
// characters from 256 up "%E2" and the four digits of their code.
wxString PercentEncodeText(const wxString& text);

// count groups of four random upper-case hexadecimal digits; empty for a
// count of 0 or less.
wxString MakeRandomHex(int count);

// A random (version 4) UUID in lower case: xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx,
// y being 8, 9, a or b.
wxString MakeRandomUUID();

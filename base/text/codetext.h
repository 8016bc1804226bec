// What text from outside may become in generated C++: a string literal that
// gives back exactly the text, a file name an #include can carry, or a
// number that is a number. Anything else read from a file is no code.
#pragma once

#include <wx/string.h>

// A wide string literal ("wxT(\"...\")") that gives back exactly the text,
// whatever it holds: backslashes and quotes escaped, every control
// character and line end as an escape, no two question marks side by side
// (no trigraph can form), characters outside ASCII as universal character
// names, so that the literal means the same in a source file of any
// encoding.
wxString CppWideLiteral(const wxString& text);

// Whether the text stands between the quotes of a literal as it is, and
// means the same there in a source file of any encoding: printable ASCII
// without quotes, backslashes or two question marks side by side.
bool IsPlainLiteralText(const wxString& text);

// The text in a comment or a line of the code's own markers, on one line:
// control characters and backslashes (which would join the next line to a
// line comment) become "_", "*/" cannot close a block comment nor "/*" open
// one within it, and no two question marks stand side by side (a compiler
// reading trigraphs would make "??/" a backslash).
wxString CppCommentText(const wxString& text);

// Whether the path can stand between the quotes of an #include as it is:
// not empty, none of the characters a compiler reads otherwise there
// (quotes, apostrophes, backslashes, control characters, "//", "/*",
// "??").
bool IsSafeIncludePath(const wxString& path);

// The text read as a finite decimal number ("1.5", "-2", "3e2"); false for
// anything else ("inf", "nan", "1.5x", an empty text). The decimal
// separator is "." whatever the locale.
bool ReadFiniteNumber(const wxString& text, double& value);
// The C++ literal of a finite number, to 15 significant digits, with "."
// as the separator whatever the locale ("2.5", "100.0", "1e+30").
wxString CppDoubleLiteral(double value);

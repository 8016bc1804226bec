// A binary file as C source: one array of bytes holding the file's content,
// for a program to #include. Generated code writes images this way as
// ".inc" files.
#pragma once

#include <wx/string.h>

// The array's name: the source's file name with every character other than
// an ASCII letter or digit turned into "_" (logo.png gives logo_png), and a
// "_" before a name that would start with a digit.
wxString MakeCArrayName(const wxString& sourcePath);

// Writes "static [const ]unsigned char NAME[] = {", the bytes as "0x%.2x, "
// twelve to a line, an extra 0x00 with trailingZero, and "};". False when
// either file cannot be opened.
bool WriteFileAsCArray(const wxString& source, const wxString& output, bool makeConst,
                       bool trailingZero);

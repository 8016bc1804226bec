// Reading whole text files with a chosen converter, rewriting a text file in
// another encoding, appending files, strings from data streams, and turning
// URL texts back into plain texts and paths.
#pragma once

#include <wx/string.h>

class wxMBConv;
class wxDataInputStream;

// The file's lines, each followed by "\n" (the last one too); empty when
// the file does not open or convert.
wxString ReadTextFileLines(const wxString& path, const wxMBConv& conv);
// Rewrites the file in the "to" encoding with this platform's line ends.
// The new text is written beside the file and then moved over it, so the
// file is never lost: false (the file untouched) when it does not read,
// convert, write or move.
bool ConvertTextFileEncoding(const wxString& path, const wxMBConv& from, const wxMBConv& to);
// Appends the source's bytes to the target (created when missing); false
// on a positioning or read error, true otherwise (also when either file
// cannot be opened, in which case nothing is appended).
bool AppendFileToFile(const wxString& source, const wxString& target);
// A string from a data stream: with toolkitFormat the data stream's own
// form (length and its converter), else a 32-bit length and Latin-1 bytes
// up to the first zero byte. A length the stream cannot hold gives an empty
// string.
wxString ReadDataString(wxDataInputStream& stream, bool toolkitFormat);
// The text that zero-terminated UTF-8 bytes encode; empty when invalid.
wxString TextFromUtf8(const char* bytes);
// Decodes "%XX" escapes into bytes read as UTF-8 (or Latin-1 when they are
// not UTF-8). Empty when an escape is malformed, never half-decoded.
wxString DecodeUrl(const wxString& text);
// Restores UTF-8 text that was read byte by byte as Latin-1; other text
// comes back unchanged.
wxString RedecodeAsUtf8(const wxString& text);
// Replaces escapes "%" + decimal digit + any character by one character;
// no byte decoding.
wxString DecodeUrlEscapesSimple(const wxString& text);
// The path of a "file:" URL.
wxString FileURLToPath(const wxString& url);
// Splits at the last "#" (not one of a character reference "&#"); false
// (before = text) when there is none.
bool SplitAtAnchor(const wxString& text, wxString& before, wxString& after);
// The library's line-ending kind with "native" (1) replaced by this
// platform's concrete kind (LF alone here).
int ResolveNativeLineEnding(int kind);
// 0-9 for digits, 10-35 for letters of either case, -1 otherwise.
int DigitValue(wxUniChar c);

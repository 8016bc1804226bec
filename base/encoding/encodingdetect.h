// Finding out in which character encoding a file is written before it is
// read as text: the encoding an XML or HTML file declares, byte-order marks,
// a best guess for plain text, and the DOCTYPE declaration; plus the lists
// that turn encoding names into descriptions and back.
//
// The names returned are handed unchanged to wxCSConv. Nothing here shows a
// message; failure is an empty text or false.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The value of the first "encoding=" (else "charset=") within the first
// 1000 bytes, exactly as written; empty when the file cannot be opened or
// declares nothing there.
wxString GetDeclaredEncoding(const wxString& path);

// Re-saves an XML file with an indent of one, keeping its DOCTYPE
// declaration (internal subset included). The file is replaced only once
// the new text is complete; false when it does not load, the new text
// cannot be written or cannot be put in place (the old file then stays).
bool ReformatXmlFile(const wxString& path);

// Rows of the character-set and language tables (encodingnames.h,
// languages.h); an index outside the table gives an empty text.
wxString GetCharsetDisplayName(int row);
// The encoding name of the first row carrying this Windows character-set
// number ("utf-8" for 0), or empty.
wxString GetEncodingNameForCharset(int charset);
wxString GetLanguageDisplayName(int row);
wxString GetLanguageTag(int row);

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

// True when the file begins with the bytes EF BB BF.
bool HasUtf8Bom(const wxString& path);
// True when the file has the UTF-8 byte-order mark or reads as UTF-8.
bool IsUtf8TextFile(const wxString& path);

// "UTF-8", "UTF-16" or "ISO8859-2": the byte-order mark's encoding, else the
// first of those under which the whole file converts; empty when none does.
wxString DetectTextFileEncoding(const wxString& path);

// The DOCTYPE declaration from "<!DOCTYPE" up to and including the first
// ">", or empty.
wxString GetDoctypeDeclaration(const wxString& path);

// Re-saves an XML file with an indent of one, keeping its DOCTYPE
// declaration (internal subset included). The file is replaced only once
// the new text is complete; false when it does not load, the new text
// cannot be written or cannot be put in place (the old file then stays).
bool ReformatXmlFile(const wxString& path);

// The encodings the toolkit's font mapper knows, in its order.
wxArrayString GetKnownEncodingNames();
wxArrayString GetKnownEncodingDescriptions();
wxString GetKnownEncodingName(int n);
wxString GetKnownEncodingDescription(int n);

// The description of the encoding that the name (or an alias) denotes;
// empty for an unknown name.
wxString GetEncodingDescriptionFromName(const wxString& name);
// The name of the first known encoding with exactly this description.
wxString GetEncodingNameFromDescription(const wxString& description);

// Rows of the character-set and language tables (encodingnames.h,
// languages.h); an index outside the table gives an empty text.
wxString GetCharsetDisplayName(int row);
// The encoding name of the first row carrying this Windows character-set
// number ("utf-8" for 0), or empty.
wxString GetEncodingNameForCharset(int charset);
wxString GetLanguageDisplayName(int row);
wxString GetLanguageTag(int row);

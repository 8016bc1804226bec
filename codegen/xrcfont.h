// The fonts of an XRC file ("font", "ownfont", a font picker's "value") as
// the toolkit's loader reads them, into the one-line font description the
// design stores (base/text/fonttext.h), and the names the file gives a
// font's family.
#pragma once

#include <wx/string.h>

class wbXRCReadingContext;
class wxXmlNode;

// The XRC name of the family ("teletype" for wxTELETYPE), "default" for a
// family of no name.
const wxChar* wbXRCFontFamilyName(int family);

// The description of the font tag, read as the loader reads it: the parts
// the file gives over the font it starts from (the system font it names,
// the parent's where it says "inherit", else a new font of the default
// size). A relative size counts only over a font it starts from, and a size
// of its own goes before it; where it counts for nothing, it is not read
// and stays a tag the file kept. The reading context notes the tags read.
// Problem receives a warning for a relative size that is no factor (the
// font keeps its size), and is left alone otherwise.
wxString wbReadXRCFont(wbXRCReadingContext& reading, wxXmlNode* font, wxString* problem = nullptr);

// Whether the font tag takes the parent's font as the one it starts from
// ("inherit" given for this platform and true, and no system font).
bool wbXRCFontInherits(const wxXmlNode* font);

// The older record format of the project file (read and written by
// pmProject::ReadLegacyTree and WriteLegacyTree).
#pragma once

#include <wx/string.h>

class wxFFile;
class wxInputStream;
class pmProject;

// The tag this program writes first; "guide" and "projtree" are older ones,
// whose string values are ISO-8859-1.
extern const wxChar* const pmLEGACY_TAG_UTF8;

enum pmLegacyTag
{
    pmLEGACY_TAG_KNOWN,     // a tag of the record format
    pmLEGACY_TAG_OTHER,     // a whole string, but another one
    pmLEGACY_TAG_DAMAGED    // the file ends inside it
};
// Reads the tag at the start of a record file; "utf8" tells whether string
// values are UTF-8.
pmLegacyTag pmReadLegacyTag(wxInputStream& stream, bool& utf8);
pmLegacyTag pmCheckLegacyTag(const wxString& path);

// Checks a file of the configuration-store format before it is parsed
// whole: no larger than the store reads, no run of text and no tag longer
// than a value may be in the XML project file (the XML declaration no
// longer than pmXML_DECLARATION_LIMIT), groups nested no deeper than the
// store's parser follows, and not damaged: every element closed by its own
// closing tag before the end, and no NUL byte. False, with a message naming
// the file, the line, the byte and the limit or the damage, when it fails;
// the file is read in pieces and never changed.
bool pmCheckConfigStoreFile(const wxString& path);

// Writes the project in the record format into a file already open (the
// temporary file of a save); path names it in messages. The caller closes
// the file.
bool pmWriteLegacyProject(pmProject& project, wxFFile& file, const wxString& path);

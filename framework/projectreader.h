// Reading the XML project file (pmProject::ReadXML): one pass that checks
// the whole file by the rules of XML, then one that builds the project.
#pragma once

#include <wx/string.h>

#include <cstddef>

// The size of the pieces a project file is checked in, which is also that
// of the largest document tree indexed at once; returns the size it
// replaces. Tests make it small, so that pieces cut the file everywhere.
size_t pmSetProjectReadPieceSize(size_t size);

// True while a project file is being read. Checks of the values read can
// gather what they find while it is and report it, once and with all the
// file's values known, from a handler called when the read ends.
bool pmIsReadingProjectFile();
void pmAddProjectReadEndHandler(void (*handler)());

// The longest XML declaration a project file may begin with: the format
// needs a few dozen bytes.
const size_t pmXML_DECLARATION_LIMIT = 4096;

// Whether a file that begins with "<?" ends its declaration within the
// limit; false, with a message naming the file, the place and the limit,
// when it does not. Reads no more than the limit.
bool pmCheckXMLDeclaration(const wxString& path);

// What a file is, from its start read as an XML parser reads it: a byte
// order mark (UTF-8, UTF-16 or UTF-32) or the wide form of "<" tells the
// encoding, and blanks, processing instructions, comments and a document
// type may stand before the root element. Returns 2 for XML (kind 2 when
// the root is a project's, 1 for another root), 1 for the record format,
// 0 for neither (problem then names the place where XML markup went
// wrong, when the file began as XML) and 4 when it cannot be opened. What
// stands before the root element may take pmPROJECT_VALUE_LIMIT bytes.
int pmReadProjectFileHead(const wxString& path, int* kind, wxString* problem);

// Spans a read of a project file in another format, so that the checks
// above report at its end as they do for the XML file.
class pmProjectReadScope
{
public:
    explicit pmProjectReadScope(const wxString& path);
    ~pmProjectReadScope();
    pmProjectReadScope(const pmProjectReadScope&) = delete;
    pmProjectReadScope& operator=(const pmProjectReadScope&) = delete;
};

// Reading an XML document into the toolkit's node tree in time that grows
// with the file's size. The toolkit's own loader hands its parser the file
// in blocks of 1 KB, and the parser reads a token that a block cuts short
// again from its start with each block, while the loader joins each piece
// of a text to all of it before: one long comment, text or tag costs the
// square of its length (a 2 MB comment 10 s, a 1 MB text of short lines
// 27 s). These read the same tree, node for node (names, attributes,
// contents, kinds, line numbers, version, encoding and document type), as
// that loader does from the same bytes, with the same parser, given blocks
// that double as it goes.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <string>

class wxXmlDocument;

// Called between blocks with the bytes parsed so far and the whole; false
// stops the reading (the document is then not read).
using wbXmlProgress = std::function<bool(size_t done, size_t total)>;

// Reads the document from the bytes, with the toolkit's flags
// (wxXMLDOC_KEEP_WHITESPACE_NODES). False when they are no well-formed XML
// (the parser's message is logged, as the toolkit's loader logs it) or the
// progress stopped it; the document is then left as it was.
bool wbLoadXmlDocument(wxXmlDocument& document, const char* data, size_t size, int flags = 0,
                       const wbXmlProgress& progress = wbXmlProgress());
inline bool wbLoadXmlDocument(wxXmlDocument& document, const std::string& bytes, int flags = 0,
                              const wbXmlProgress& progress = wbXmlProgress())
{
    return wbLoadXmlDocument(document, bytes.data(), bytes.size(), flags, progress);
}
// The same from the file; false too when it cannot be read.
bool wbLoadXmlFile(wxXmlDocument& document, const wxString& path, int flags = 0);

// The size of the first block the parser is given (then each block is as
// large as all before it), rounded up to whole kilobytes; the previous one
// comes back. Tests make it small to show that a token cut by many blocks
// is read as one.
size_t wbSetXmlFirstBlock(size_t bytes);

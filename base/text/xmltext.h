// Reading small values out of a parsed XML tree: child elements by name,
// the text of an element with everything below it, and texts that carry
// backslash escapes for control characters.
#pragma once

#include <wx/string.h>

class wxArrayString;
class wxXmlNode;

// The first element child of that name (case counts), or null.
wxXmlNode* FindChildElement(const wxXmlNode* parent, const wxString& name);

// The first child of any kind with that name, or null.
wxXmlNode* FindChildNode(const wxString& name, const wxXmlNode* parent);

bool HasChildElement(const wxXmlNode* parent, const wxString& name);

// The text and CDATA below the node, elements read recursively, joined
// without separators; comments and processing instructions add nothing.
// Empty for a null node.
wxString GetNodeText(const wxXmlNode* node);

// GetNodeText of the named child element; with an empty name, of the parent.
wxString GetChildText(const wxXmlNode* parent, const wxString& name);

// Backslash followed by n, r or t becomes a line feed, carriage return or
// tab; any other backslash stays as it is ("C:\path" keeps its backslash).
wxString UnescapeChildText(const wxString& text);

// GetChildText with its escapes replaced.
wxString GetChildTextUnescaped(const wxXmlNode* parent, const wxString& name);

// Appends the unescaped text of each child of that name whose text is not
// empty.
void GetChildTexts(wxArrayString& texts, const wxXmlNode* parent, const wxString& name);

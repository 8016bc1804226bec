// What the XRC reader needs of a file's nodes beside their values: which
// platform a node is for, the text escapes, lists of pieces and whole
// numbers, read as the toolkit's loader reads them.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <set>

#include "model/propertynames.h"

class wxXmlNode;

// Whether a node's "platform" attribute, when it has one, names the
// platform the program runs on, as the toolkit's loader decides.
bool wbIsXRCNodeForThisPlatform(const wxXmlNode* node);
// Removes every node below the node that is for other platforms, at every
// depth, as the loader removes them before it reads a resource.
void wbRemoveXRCOtherPlatformNodes(wxXmlNode* node);
// Warns of the value tags of the object that are for other platforms only:
// they are not imported. Tags for which kept answers true are carried over
// as they stand, for every platform, and are not told.
void wbNoteXRCOtherPlatformValues(wxXmlNode* object,
                                  const std::function<bool(const wxString& tag)>& kept = nullptr);
// The platform symbols of an object's "platform" attribute, as a design's
// "Platform" property holds them.
wxString wbXRCPlatformSymbols(const wxString& platforms);
// The rules texts are read by, which the loader takes from the version of
// the file (its root's "version" attribute; none is version 0): before
// 2.5.3.0 a doubled backslash stands for two, and before 2.3.0.1 "$" marks
// the access key ("$$" is a dollar) and "_" is itself.
enum class wbXRCTextRules
{
    Current,
    BackslashKept,
    DollarKey
};
wbXRCTextRules wbXRCTextRulesOfVersion(const wxString& version);
// The XRC text escapes undone: "__" "_", "_x" "&x", "\n" "\r" "\t", "\\" a
// backslash (by the current rules; a file being read gives its own:
// wbXRCReadingContext).
wxString wbUnescapeXRCText(const wxString& value, wbXRCTextRules rules = wbXRCTextRules::Current);
// The pieces of a style, flag or button list, each without blanks.
wxArrayString wbSplitXRCPieces(const wxString& text);
// The buttons the loader gives a property sheet for its "buttons" text, in
// the order of its flags: each of wxOK, wxCANCEL, wxYES, wxNO, wxHELP and
// wxNO_DEFAULT whose name stands anywhere in the text (wxNO inside
// wxNO_DEFAULT too). A text of none of them still makes a row of no buttons.
wxArrayString wbLoaderSheetButtons(const wxString& text);
// Base-10 long of the whole text, as the C library reads it: leading blanks
// and a sign allowed, nothing after the digits, no overflow.
bool wbParseXRCLong(const wxString& text, long& value);
// A colour of the file ("#RRGGBB", a colour name such as "yellow",
// "rgb(255, 255, 0)", a system colour "wxSYS_COLOUR_WINDOW") as a design
// holds colours: six hexadecimal digits, or the system colour's name. A
// value the toolkit's loader takes in no form is kept as it stands, without
// its leading "#".
wxString wbReadXRCColour(const wxString& value);
// Whether the loader reads the value as a colour: "#RRGGBB", a colour's
// name or a system colour's.
bool wbIsXRCColour(const wxString& value);

// The other names of an extra style of one value (wxWS_EX_CONTEXTHELP,
// wxDIALOG_EX_CONTEXTHELP and wxFRAME_EX_CONTEXTHELP); none for others.
wxArrayString wbXRCExtraStyleAliases(const wxString& name);

// Whether an import keeps the child node of an object (or of the sizer item
// or page around it) to write it back as it came: every element tag is kept
// but a child object, the writer's own block (XRCED) and a tag a reader of
// the object's kind read (read holds those it looked for), so that what the
// element does not model is never lost.
bool wbIsKeptXRCTag(const wxXmlNode* node, const std::set<wxString>* read);

// An element node as XML on one line: its attributes and everything inside
// it, with XML's escapes; comments and processing instructions are left out.
wxString wbXRCNodeMarkup(const wxXmlNode* node);

// Warns that what the object's tag says (the pieces given) is no name the
// program knows for the object's class, so that it is kept for the XRC
// file alone and left out of the generated C++; names the object, its
// class and the line it begins on.
void wbWarnXRCValueNotForCode(const wxXmlNode* object, const wxString& tag, const wxArrayString& pieces);
// Warns that the object's tag gives no number the toolkit takes for it (see
// wbReadKeptXRCNumber), so that the generated C++ gives the loader's
// default in its place; the XRC file keeps the text.
void wbWarnXRCNumberNotForCode(const wxXmlNode* object, const wxString& tag, const wxString& text);

// The writers of the values that are no texts, by the kind a property
// declares (wbCodeKind): the names of closed sets and the code the user
// typed. Texts go through the string generator (codegen/stringliteral),
// numbers, colours and fonts through their checked writers, and C++ names
// and file names are held to their rules before any code is written
// (model/namecheck).
//
// Whatever a stranger's file said reaches the code through these only: a
// name is written when it is one of its set, and code is code only while
// the value is not the one an import read from a file. What is left out is
// said once a run, and stays in the design for the XRC file.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

class wbProperty;
class wbProxy;

// A closed set of names, known by its name: whether the name is one of it
// (for the element, when the set depends on it).
typedef std::function<bool(const wbProxy* element, const wxString& name)> wbCodeNameSet;
void wbRegisterCodeNameSet(const wxString& set, const wbCodeNameSet& holds);

// The set of the toolkit's platform symbols, which a platform condition
// tests ("__WXMSW__", "__WXGTK__", "__UNIX__" ...).
extern const wxChar wbCODE_SET_PLATFORMS[];

// The set of the styles the toolkit's loader takes for an object of the
// element's class ("wxBORDER_NONE", a data view's "wxDV_ROW_LINES"); the
// set of the extra styles it takes for every window.
extern const wxChar wbCODE_SET_WINDOW_STYLES[];
extern const wxChar wbCODE_SET_EXTRA_STYLES[];

// The style of a group as the code writes it: the element's flags, then its
// custom styles (code of the user's, see wbUserCode) for the window style,
// or the extra styles an import kept that the loader takes for the extra
// style.
wxString wbCodeStyleString(wbProxy* element, const wxString& styleGroup, const wxString& targetVersion);
// The same for a style text made of the group's flags and custom styles as
// they stand (wbProxy::TranslateStyle): the custom pieces the code may not
// write are taken out.
wxString wbCodeStyle(wbProxy* element, const wxString& styleGroup, const wxString& style);

// Whether the name belongs to the property's closed set: the set the class
// named for it, else the property's choices.
bool wbIsNameOfCodeSet(const wbProxy* element, const wbProperty& property, const wxString& name);

// The property's value when it is a name of its set; empty, and said once,
// for any other value.
wxString wbCodeName(wbProxy* element, const wxString& property);

// The pieces of a list of names (split at any of the separators, blanks
// trimmed, empty pieces left out) that are names of the property's set,
// the property's own value unless one is given; the others are said once.
wxArrayString wbCodeNames(wbProxy* element, const wxString& property, const wxString& value,
                          const wxString& separators);

// The code the element's property holds: its value as typed in the designer
// or given by the user's own custom control definition. A value an import
// read from a file is no code: what of it belongs to the set the property
// names (its names joined by "|"), else nothing, and the rest is said once.
wxString wbUserCode(wbProxy* element, const wxString& property);

// The value an import read from a file into the element's property, when it
// read one; false otherwise.
bool wbFindValueFromFile(const wbProxy* element, const wxString& property, wxString& read);
// Whether the element's property still holds the value an import read from
// a file into it.
bool wbHoldsValueFromFile(const wbProxy* element, const wxString& property, const wxString& value);
// Records that the import read the value from a file into the property.
void wbRecordValueFromFile(wbProxy* element, const wxString& property, const wxString& value);

// Whether the user's own custom control definition gives the element's
// property that value (the custom control library answers it).
typedef bool (*wbOwnDefinitionValueTest)(const wbProxy* element, const wxString& property, const wxString& value);
void wbSetOwnDefinitionValueTest(wbOwnDefinitionValueTest test);

// Says, once a generation run, that the value of the element's property was
// left out of the code (a value once, whichever elements hold it).
void wbNoteLeftOutOfCode(wbProxy* element, const wxString& property, const wxString& value);
// A generation run while it lives: the outermost one forgets, as it
// starts, what an earlier run said.
class wbLeftOutOfCodeRun
{
public:
    wbLeftOutOfCodeRun();
    ~wbLeftOutOfCodeRun();
    wbLeftOutOfCodeRun(const wbLeftOutOfCodeRun&) = delete;
    wbLeftOutOfCodeRun& operator=(const wbLeftOutOfCodeRun&) = delete;
};

// Sets a property that the element's class does not define, adding it as
// one kept for the XRC file: the code never reads it as a value.
void wbSetKeptProperty(wbProxy* element, const wxString& name, const wxString& value);

// The toolkit's flag names that what an XRC import read may give to the
// generated C++: a style piece stands in code only when it is a name the
// program knows for the element (one of its style flags, or a style the
// toolkit's loader takes for every window), a kept tag's value only when
// each of its pieces is a name the loader knows for that tag. What is none
// of these is kept for the XRC file alone, where the loader reports the
// names it does not know itself.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wbProxy;

// Whether the name is one of the styles the toolkit's XRC loader takes for
// an object of the XRC class: those it takes for every window
// ("wxBORDER_NONE", "wxWANTS_CHARS"; extended: the extra styles), and those
// of the classes the designer holds as foreign windows that the loader
// makes ("wxDV_ROW_LINES" for a data view).
bool wbIsLoaderStyleName(const wxString& className, const wxString& name, bool extended);
// Those names, the ones every window takes first.
wxArrayString wbLoaderStyleNames(const wxString& className, bool extended);
// Whether the name is one of the extra styles the loader takes for every
// window whose handler takes those (see wbToolkitClass::m_windowExtraStyles).
bool wbIsWindowExtraStyleName(const wxString& name);

// The other names the toolkit gives the style of the name: a placement of
// the book controls' shared names and of each book's own ("wxBK_BOTTOM",
// "wxNB_BOTTOM", "wxLB_BOTTOM", "wxCHB_BOTTOM"); empty for a name of no
// such family.
wxArrayString wbStyleNameAliases(const wxString& name);

// The names the loader knows for the kept tag of an object of the XRC
// class (a flexible grid's "flexibledirection", a status bar's "styles"),
// and the separator between the pieces of its value; false for a tag whose
// value the code does not write as names.
bool wbKeptXRCTagNames(const wxString& className, const wxString& tag, wxArrayString& names, wxUniChar& separator);

// Whether every piece of the value (split at the separator, blanks around
// each taken off) is one of the names; false for an empty value or piece.
bool wbIsExpressionOfNames(const wxString& value, const wxArrayString& names, wxUniChar separator = wxT('|'));

// Whether the kept tag's value may stand in the generated C++ as it is: a
// tag with no names the code writes, or one whose every piece is a name
// the loader knows for it.
bool wbIsKeptXRCValueForCode(const wxString& className, const wxString& tag, const wxString& value);

// Whether the kept tag of an object of the XRC class is one whose value
// the generated code writes as a number (a double spin control's "min",
// "max", "value", "inc" and "digits"); with it, whether the text is such a
// number, read into value: a finite decimal number within what the
// toolkit takes for the tag (a single-precision number, a step above
// zero, from 0 to 20 digits).
bool wbIsKeptXRCNumberTag(const wxString& className, const wxString& tag);
bool wbReadKeptXRCNumber(const wxString& className, const wxString& tag, const wxString& text, double& value);

// Whether the toolkit reads the text as a file wildcard: one pattern, or
// pairs of a description and a pattern, all separated by "|".
bool wbIsToolkitWildcard(const wxString& text);

// The element's style text with the pieces its import kept for the XRC file
// alone after it (extended: the extra styles).
wxString wbWithKeptXRCStyles(const wbProxy* element, const wxString& style, bool extended);

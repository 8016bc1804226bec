// The style names the installed toolkit's headers define, and the classes
// the program holds against its loader: what the tests that try every style
// of a class on the loader, the import, the export and the generated code
// read.
#pragma once

#include <wx/string.h>

#include <set>
#include <utility>
#include <vector>

namespace fwtest
{
// The toolkit's include folder, as the compiler finds it.
wxString ToolkitIncludeFolder();
// Every name of the form wxPREFIX_NAME (capitals, digits and underscores)
// that the installed headers use.
const std::set<wxString>& HeaderNames();
// "wxRE_" of "wxRE_MULTILINE".
wxString PrefixOf(const wxString& name);
// The prefixes of the names that the headers declaring the class (or its
// base of the toolkit's, wxStatusBarBase) define as style values: "wxSTB_"
// of "#define wxSTB_SIZEGRIP 0x0010" in the status bar's header.
std::set<wxString> DeclaredStylePrefixes(const wxString& className);
// The XRC classes the element kinds read and the window classes of the
// records, each once, with the element class that reads it (empty for
// none).
std::vector<std::pair<wxString, wxString>> ClassesToHold();
// The style names to try on an object of the class, read by the element
// class (none when empty): the names the headers define with the prefixes
// of the names the program knows for the class (its default style's, its
// record's, its element's flags') or the class's headers define for it,
// but for the names the loader reads for a tag of the class's own.
std::vector<wxString> StyleCandidates(const wxString& className, const wxString& elementClass);
}  // namespace fwtest

// Names that the class-code tools write into a document's handler and
// variable entries, and from which generated code takes its member names.
#pragma once

#include <wx/string.h>

// The root of a variable's accessor names ("Get" and "Set" go before it):
// a short prefix up to a "_" in the first four characters is dropped, the
// first character upper-cased, and each further "_" removed with the
// character after it upper-cased (m_max_value gives MaxValue).
wxString MakeAccessorRootName(const wxString& name);

// A type as generated code declares it: a name that may be qualified
// ("std::string"), a template ("std::vector<int>"), a pointer or reference,
// or words such as "unsigned long" and "const wxChar*"; angle brackets
// pair up.
bool IsCppTypeName(const wxString& text);

// Entries separate their fields with "|": a field may not hold one.
bool IsEntryFieldText(const wxString& text);

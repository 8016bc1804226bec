// Comparisons of names with fixed texts for the paths that read every value
// of a project: the lengths are told apart before any character is.
#pragma once

#include <wx/string.h>
#include <wx/wxcrt.h>

// Whether name is the text of the given length.
inline bool wbNameIs(const wxString& name, const wxChar* text, size_t length)
{
    return name.length() == length && wxTmemcmp(name.wx_str(), text, length) == 0;
}

// Whether name starts with the text of the given length.
inline bool wbNameStartsWith(const wxString& name, const wxChar* text, size_t length)
{
    return name.length() >= length && wxTmemcmp(name.wx_str(), text, length) == 0;
}

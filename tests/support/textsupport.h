// Texts between the toolkit's strings and the UTF-8 bytes tests write them as.
#pragma once

#include <wx/string.h>
#include <string>

namespace fwtest
{

// The text as UTF-8 bytes.
inline std::string Utf8(const wxString& s)
{
    return std::string(s.utf8_str());
}

// A text written in the source as UTF-8.
inline wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

}  // namespace fwtest

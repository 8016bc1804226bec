// Character and number readers that the text helpers share. Letters and
// case follow the C library's wide-character classes.
#pragma once

#include <wx/string.h>

#include <cwchar>
#include <cwctype>

namespace wbTextDetail
{

inline bool IsDecimalDigit(wxUniChar ch)
{
    return ch >= '0' && ch <= '9';
}

inline bool IsLetterOrDigit(wxUniChar ch)
{
    return std::iswalnum(static_cast<wint_t>(ch.GetValue())) != 0;
}

inline wxUniChar ToUpper(wxUniChar ch)
{
    return wxUniChar(static_cast<wxUint32>(std::towupper(static_cast<wint_t>(ch.GetValue()))));
}

inline wxUniChar ToLower(wxUniChar ch)
{
    return wxUniChar(static_cast<wxUint32>(std::towlower(static_cast<wint_t>(ch.GetValue()))));
}

// Leading blanks, an optional sign and decimal digits; 0 when none.
inline int LeadingInt(const wxString& text)
{
    return static_cast<int>(std::wcstol(text.wc_str(), nullptr, 10));
}

}  // namespace wbTextDetail

// Arrays of the toolkit written out in place, for expected values.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <initializer_list>

namespace fwtest
{

inline wxArrayString Strings(std::initializer_list<const char*> items)
{
    wxArrayString a;
    for (const char* s : items)
        a.Add(s);
    return a;
}

inline wxArrayInt Ints(std::initializer_list<int> items)
{
    wxArrayInt a;
    for (int i : items)
        a.Add(i);
    return a;
}

}  // namespace fwtest

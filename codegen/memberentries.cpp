/*
 * Turns variable names into accessor roots and screens text typed for entries. The type check is a
 * single left-to-right scan over characters, not a C++ parse, so it accepts a shape without
 * knowing whether the type exists.
 */
#include "codegen/memberentries.h"

namespace
{
bool IsNameStart(wxUniChar c)
{
    return (c >= wxT('a') && c <= wxT('z')) || (c >= wxT('A') && c <= wxT('Z')) || c == wxT('_');
}

bool IsNameChar(wxUniChar c)
{
    return IsNameStart(c) || (c >= wxT('0') && c <= wxT('9'));
}
}  // namespace

wxString MakeAccessorRootName(const wxString& name)
{
    if (name.empty())
        return wxString();
    wxString root = name;
    const int prefixEnd = root.Find(wxT('_'));
    // The index is zero-based: "max_size" has its "_" at 3 and gives "Size", while "item_size" has
    // it at 4 and gives "ItemSize".
    if (prefixEnd != wxNOT_FOUND && prefixEnd <= 3)
        root = root.Mid(prefixEnd + 1);
    wxString result;
    bool upper = true;
    for (wxUniChar c : root)
    {
        if (c == wxT('_'))
        {
            // The flag stays set over a run of "_", so "a__b" gives "AB".
            upper = true;
            continue;
        }
        result += upper ? wxString(c).Upper() : wxString(c);
        upper = false;
    }
    return result;
}

bool IsCppTypeName(const wxString& text)
{
    wxString type = text;
    type.Trim(true).Trim(false);
    if (type.empty() || !(IsNameStart(type[0]) || type[0] == wxT(':')))
        return false;
    int depth = 0;
    bool hadName = false;
    for (size_t i = 0; i < type.length(); ++i)
    {
        const wxUniChar c = type[i];
        if (IsNameChar(c))
        {
            hadName = true;
        }
        else if (c == wxT(':'))
        {
            // Only whole scope operators, each followed by a name.
            if (i + 2 >= type.length() || type[i + 1] != wxT(':') || !IsNameStart(type[i + 2]))
                return false;
            // Steps over the second colon; the name after it is read by the next pass.
            ++i;
        }
        else if (c == wxT('<'))
        {
            if (!hadName)
                return false;
            ++depth;
        }
        else if (c == wxT('>'))
        {
            // Failing as soon as the depth drops below zero refuses "a>b<", whose brackets would
            // balance in the end.
            if (--depth < 0)
                return false;
        }
        else if (c == wxT(',') && depth == 0)
        {
            return false;
        }
        else if (c != wxT(' ') && c != wxT('*') && c != wxT('&') && c != wxT(','))
        {
            return false;
        }
    }
    return depth == 0;
}

bool IsEntryFieldText(const wxString& text)
{
    return text.Find(wxT('|')) == wxNOT_FOUND;
}

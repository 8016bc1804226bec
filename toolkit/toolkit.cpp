/*
 * Gives the standard toolkit its displayed texts and answers base class choices from a kind's
 * registry entry, preferring its hook to its fixed list.
 */
#include "toolkit/toolkit.h"

#include "model/elementregistry.h"

#include <wx/intl.h>
#include <wx/arrstr.h>

wbStandardToolkit::wbStandardToolkit()
    : wbToolkit(wbSTANDARD_TOOLKIT_NAME)
{
    SetDisplayName(_("Desktop Application"));
    SetDescription(_("Provides tools for desktop applications."));
}

wxArrayString wbStandardToolkit::GetBaseClassChoices(const wbElementDescriptions& catalogue, int id)
{
    const wbElementKind* kind = wbFindElementKind(id);
    if (!kind)
        return wxArrayString();
    if (wbBaseClassHook hook = kind->GetNewDesign().baseClassHook)
        return hook(catalogue);
    if (!*kind->GetNewDesign().baseClasses)
        return wxArrayString();
    // The null escape character turns escaping off, so "wxPanel|wxWindow" simply gives two
    // choices.
    return wxSplit(wxString::FromUTF8(kind->GetNewDesign().baseClasses), wxT('|'), wxT('\0'));
}

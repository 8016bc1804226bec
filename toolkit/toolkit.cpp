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
    if (wbBaseClassHook hook = kind->GetBaseClassHook())
        return hook(catalogue);
    if (!*kind->GetBaseClasses())
        return wxArrayString();
    return wxSplit(wxString::FromUTF8(kind->GetBaseClasses()), wxT('|'), wxT('\0'));
}

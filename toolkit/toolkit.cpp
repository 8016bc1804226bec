#include "toolkit/toolkit.h"

#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"

#include <wx/intl.h>

wbStandardToolkit::wbStandardToolkit()
    : wbToolkit(wbSTANDARD_TOOLKIT_NAME)
{
    SetDisplayName(_("Desktop Application"));
    SetDescription(_("Provides tools for desktop applications."));
}

wxArrayString wbStandardToolkit::GetBaseClassChoices(const wbElementDescriptions& catalogue, int id)
{
    wxArrayString choices;
    switch (id)
    {
    case 1334:
        choices.Add(wxT("wxWizard"));
        break;
    case 1336:
        for (const wxChar* name : { wxT("wxFrame"), wxT("wxMDIParentFrame"), wxT("wxMDIChildFrame"),
                                    wxT("wxDocParentFrame"), wxT("wxDocChildFrame"),
                                    wxT("wxDocMDIParentFrame"), wxT("wxDocMDIChildFrame"),
                                    wxT("wxAuiMDIParentFrame"), wxT("wxAuiMDIChildFrame") })
            choices.Add(name);
        break;
    case 1345:
        choices.Add(wxT("wxPropertySheetDialog"));
        break;
    case 1387:
    case 1390:
        choices.Add(wxT("wxDialog"));
        choices.Add(wxT("wxPanel"));
        break;
    case 1352:
    {
        // A top-level class may be any window kind the standard app kind
        // offers, or a plain window.
        wbElementDescriptionList kinds;
        for (const wxChar* category : { wxT("Static"), wxT("Buttons"), wxT("Lists"), wxT("Text"),
                                        wxT("Range"), wxT("Pickers"), wxT("Containers"), wxT("Books"),
                                        wxT("Advanced") })
            catalogue.GetCategoryElements(category, kinds, wbSTANDARD_TOOLKIT_NAME);
        for (const wxChar* name : { wxT("wxToolBar"), wxT("wxAuiToolBar") })
            if (wbElementDescription* toolbar = catalogue.FindByName(name))
                kinds.push_back(toolbar);
        for (const wbElementDescription* kind : kinds)
            if (kind->GetName() != wxT("wxWizardPage"))
                choices.Add(kind->GetName());
        choices.Add(wxT("wxWindow"));
        choices.Sort();
        break;
    }
    default:
        break;
    }
    return choices;
}

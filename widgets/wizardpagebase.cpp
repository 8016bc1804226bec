/*
 * Builds a wizard page in stages, window first and then the derived class's controls, and links
 * pages into a sequence.
 */
#include "widgets/wizardpagebase.h"

#include <wx/sizer.h>

#include "base/ui/windowhelpers.h"

wxIMPLEMENT_ABSTRACT_CLASS(wbWizardPageBase, wxWizardPageSimple);

bool wbWizardPageBase::CreatePage(wxWizard* wizard, wxWindowID id)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxWizardPage::Create(wizard, wxNullBitmap))
        return false;
    if (id != wxID_ANY)
        SetId(id);
    CreateControls();
    // A page whose CreateControls sets no sizer keeps its size.
    if (GetSizer())
        GetSizer()->Fit(this);
    return true;
}

bool wbWizardPageBase::ShowToolTips()
{
    return GetUseToolTips();
}

void wbWizardPageBase::AddChained(wxWizard* wizard, std::initializer_list<wxWizardPageSimple*> pages)
{
    wxWizardPageSimple* previous = nullptr;
    for (wxWizardPageSimple* page : pages)
    {
        wizard->GetPageAreaSizer()->Add(page);
        // Chain links both directions, so three pages take two calls; the first has no
        // predecessor.
        if (previous)
            wxWizardPageSimple::Chain(previous, page);
        previous = page;
    }
}

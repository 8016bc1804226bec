// A page of the program's wizards. The pages differ only in their controls;
// this base makes the page inside the wizard (validation and data transfer
// reach the controls of nested panels, the page has no picture of its own),
// lets the page make its controls and fits the page to its sizer.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/wizard.h>

#include <initializer_list>

class wbWizardPageBase : public wxWizardPageSimple
{
public:
    // Makes the page in the wizard, gives it the identifier unless it is
    // wxID_ANY, then makes its controls and fits it to its sizer.
    bool CreatePage(wxWizard* wizard, wxWindowID id = wxID_ANY);
    // The page's own controls; called once by CreatePage.
    virtual void CreateControls() {}

    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }
    // Whether controls show their help as tooltips: the user's setting.
    static bool ShowToolTips();

    // Places the pages in the wizard's page area and chains them in order.
    static void AddChained(wxWizard* wizard, std::initializer_list<wxWizardPageSimple*> pages);

private:
    wxDECLARE_ABSTRACT_CLASS(wbWizardPageBase);
};

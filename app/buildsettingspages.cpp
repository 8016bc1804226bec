// The design module's pages of the settings dialog.
#include "app/dialogmodule.h"

#include <wx/intl.h>

#include "app/configurationsettingspage.h"
#include "app/globaldefaultspage.h"
#include "app/pathsettingspage.h"
#include "framework/settingsdialog.h"

// Returns true whether or not pages were added, so the result does not tell the two cases apart.
bool wbDialogModule::AddSettingsPages(wxWindow* dialog, wxWindow* parent)
{
    // The caller passes a plain window. The cast gives null for any other kind of dialog, which is
    // then left unchanged.
    auto* settings = dynamic_cast<pmSettingsDialog*>(dialog);
    if (!settings)
        return true;
    // Each page is built with the given parent before AddPage receives it with its title.
    settings->AddPage(_("Configurations"),
                      new wbConfigurationSettingsPage(wbConfigurationSettingsPage::MODE_FULL, nullptr, parent,
                                                      wxID_ANY, wxDefaultPosition, wxSize(200, 100)));
    settings->AddPage(_("Paths"), new wbPathSettingsPage(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 100)));
    settings->AddPage(_("Global Defaults"),
                      new wbGlobalDefaultsSettingsPage(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 100)));
    return true;
}

// The design module's pages of the settings dialog, in the order the
// dialog's tree shows them, each with its fixed window identifier.
#include "app/dialogmodule.h"

#include <wx/intl.h>

#include "app/settings/configurationsettingspage.h"
#include "app/settings/cppsettingspage.h"
#include "app/settings/customcommandsettingspage.h"
#include "app/settings/customcontrolsettingspage.h"
#include "app/settings/editorsettingspage.h"
#include "app/settings/editorstylespage.h"
#include "app/settings/formattingsettingspage.h"
#include "app/settings/globaldefaultspage.h"
#include "app/settings/helpsettingspage.h"
#include "app/settings/pathsettingspage.h"
#include "app/settings/projectsettingspage.h"
#include "app/settings/resourcesettingspage.h"
#include "app/settings/templatesettingspage.h"
#include "app/settings/xrcsettingspage.h"
#include "framework/settingsdialog.h"

// The result is true whether or not pages were added, so a caller cannot tell from it that the
// dialog was of another type. The pages are built as child windows of parent, not of dialog, and
// nothing here deletes them, because wxWidgets destroys child windows with their parent.
bool wbDialogModule::AddSettingsPages(wxWindow* dialog, wxWindow* parent)
{
    // The cast gives null for a null dialog as well as for one of another class.
    auto* settings = dynamic_cast<pmSettingsDialog*>(dialog);
    if (!settings)
        return true;
    const long projectStyle = wxTAB_TRAVERSAL | wxNO_BORDER;
    settings->AddPage(_("Help"), new wbHelpSettingsPage(parent, 3800));
    // With wxID_ANY wxWidgets picks the identifier at run time, so this page cannot be looked up
    // by a constant.
    settings->AddPage(_("Project"), new wbProjectSettingsPage(parent, wxID_ANY, wxDefaultPosition,
                                                              wxDefaultSize, projectStyle));
    settings->AddPage(_("C++ Generation"), new wbCPPCodeGenerationSettingsPage(
                                               parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, projectStyle));
    settings->AddPage(_("XRC Generation"), new wbXRCCodeGenerationSettingsPage(parent, 3030));
    settings->AddPage(_("Resources"), new wbResourceSettingsPage(parent, 3300));
    settings->AddPage(_("Custom Controls"), new wbCustomControlSettingsPage(parent, 4505));
    settings->AddPage(_("Custom Commands"), new wbCustomCommandSettingsPage(parent, 6000));
    settings->AddPage(_("Templates"), new wbTemplateSettingsPage(parent, 3200));
    settings->AddPage(_("Formatting"), new wbFormattingSettingsPage(parent, 13500));
    // 4204 is also the default identifier in the page's constructor, and the page's control
    // identifiers, which run from 4200 to 4218, leave it free.
    settings->AddPage(_("Code Editor"), new wbEditorSettingsPage(parent, 4204));
    // The two editor pages write back separate parts of the same settings object: this one the
    // styles, the one above the search options and language options.
    settings->AddPage(_("Code Editor/Styles"), new wbEditorStylesSettingsPage(parent, 4300));
    // Last, the build configurations' pages.
    settings->AddPage(_("Configurations"),
                      new wbConfigurationSettingsPage(wbConfigurationSettingsPage::MODE_FULL, nullptr, parent,
                                                      wxID_ANY, wxDefaultPosition, wxSize(200, 100)));
    settings->AddPage(_("Paths"), new wbPathSettingsPage(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 100)));
    settings->AddPage(_("Global Defaults"),
                      new wbGlobalDefaultsSettingsPage(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 100)));
    return true;
}

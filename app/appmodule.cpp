#include "app/appmodule.h"
#include "app/app.h"
#include "app/buildandrun/configurationseams.h"
#include "app/settings/configurationsettingspage.h"
#include "app/analysis/integritychecker.h"
#include "widgets/htmlhelpenh.h"
#include "app/window/maintoolbar.h"
#include "dialogs/configinfodialog.h"
#include "dialogs/expandvariablesdialog.h"
#include "dialogs/importconfigurationsdialog.h"
#include "dialogs/newprojectwizard.h"
#include "dialogs/versionconflictdialog.h"
#include "widgets/toolbarcustomisation.h"

#include "base/ui/windowhelpers.h"
#include "build/configtemplate.h"
#include "build/setupcheck.h"
#include "model/propertystore.h"
#include "framework/projectmanager.h"
#include "framework/settingsdialog.h"

#include <wx/aui/framemanager.h>
#include <wx/display.h>
#include <wx/html/helpctrl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(wbAppModule, pmModule);

wbAppModule::wbAppModule() : m_paths(new wbPaths)
{
    SetPriority(100);
    // The build checks open the settings on their page.
    wbConfigDataTemplate::SetSettingsShower([](const wxString& page) { return ShowSettingsDialog(page); });
    // About... on the configurations page and in the add dialog.
    wbSetConfigInfoShower(ShowConfigInfo);
    // Expand... and Import... on the configurations page.
    wbSetExpandVariablesShower(ShowExpandVariables);
    wbSetImportConfigurationsShower(ShowImportConfigurations);
    // A build settles a version conflict with its own dialog.
    wbVersionChecker::SetConflictAsker(ShowVersionConflict);
    // The new-project wizard lists its configurations as the settings do.
    wbNewProjectWizard::SetConfigurationsListMaker([](wxWindow* parent, pmProject* project) -> wxWindow* {
        return new wbConfigurationSettingsPage(wbConfigurationSettingsPage::MODE_LIST_ONLY, project, parent,
                                               wbID_NEW_PROJECT_CONFIGURATIONS);
    });
    // The designer shows one document at a time unless the user switches.
    if (pmProjectManager* manager = pmGetProjectManager())
        manager->SetMultiDocumentMode(false);
}

void wbAppModule::RecordFrameLayout()
{
    if (pmProjectManager* manager = pmGetProjectManager())
        m_frameLayout = manager->GetLayout().GetAuiManager().SavePerspective();
}

bool wbAppModule::OnMainFrameClosing()
{
    // The panes go with the frame: their layout is kept for the next start.
    RecordFrameLayout();
    wbIntegrityChecker& checker = wbGetIntegrityChecker();
    if (checker.IsSettingsModified())
        checker.SaveSettings();
    checker.ClearErrors();
    pmProjectManager* manager = pmGetProjectManager();
    wxConfigBase* config = manager ? manager->GetConfig() : nullptr;
    if (m_help && config)
        m_help->WriteCustomization(config, wbEMBEDDED_HELP_SETTINGS);
    return true;
}

wbAppModule::~wbAppModule()
{
    wbConfigDataTemplate::SetSettingsShower(nullptr);
    wbSetConfigInfoShower(nullptr);
    wbSetExpandVariablesShower(nullptr);
    wbSetImportConfigurationsShower(nullptr);
    wbVersionChecker::SetConflictAsker(nullptr);
    wbNewProjectWizard::SetConfigurationsListMaker(nullptr);
    if (wbGetBuildPathVariables() == m_paths.get())
        wbSetBuildPathVariables(nullptr);
}

void wbAppModule::CompletePathVariables()
{
    wbRegisterPathDefaults();
    m_paths->AddDefaults();
    wbSetBuildPathVariables(m_paths.get());
}

wbAppModule* wbAppModule::Find()
{
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbAppModule)), wbAppModule);
}

bool wbAppModule::LoadSettings(wxConfigBase& config)
{
    wbLoadAppSettings(config, m_state, m_smallDisplay, m_markRunning);
    config.SetPath(wxT("/Paths"));
    m_paths->Read(config);
    config.SetPath(wxT("/"));

    // The user's toolbar choices, over the descriptions registered at
    // start-up.
    if (wxToolBarCustomisationManager* toolBars = wbGetToolBarCustomisationManager())
        toolBars->LoadSettings(wbTOOLBARS_SETTINGS_PATH, config);
    return true;
}

bool wbAppModule::SaveSettings(wxConfigBase& config)
{
    if (pmProjectManager* manager = pmGetProjectManager())
        m_state.rememberedProjects = manager->GetOpenProjects().GetRememberedProjects();
    wbSaveAppSettings(config, m_state);
    config.SetPath(wxT("/Paths"));
    m_paths->Write(config);
    config.SetPath(wxT("/"));

    if (wxToolBarCustomisationManager* toolBars = wbGetToolBarCustomisationManager())
        toolBars->SaveSettings(wbTOOLBARS_SETTINGS_PATH, config);
    // A run without a main frame leaves the saved layout alone.
    if (!m_frameLayout.empty())
        config.Write("Windows/Perspective", m_frameLayout);
    return true;
}

bool ShowSettingsDialog(const wxString& pagePath, wxWindow* parent)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!parent && manager)
        parent = manager->FindTopLevelFrame();
    pmSettingsDialog dialog(parent, wxID_ANY, _("Settings"), wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    dialog.SetProjectManager(manager);
    int width = -1;
    int height = -1;
    if (manager)
    {
        manager->ReadConfigInt(wxT("Windows/SettingsDialogWidth"), width);
        manager->ReadConfigInt(wxT("Windows/SettingsDialogHeight"), height);
    }
    // A stored size never shrinks the dialog below what its layout needs,
    // and small displays keep the laid-out size.
    if (width != -1 && height != -1 && !IsSmallDisplay(600))
    {
        const wxSize current = dialog.GetSize();
        dialog.SetSize(std::max(width, current.x), std::max(height, current.y));
        dialog.CentreOnScreen(wxBOTH);
    }
    if (!pagePath.empty())
        dialog.SelectPage(pagePath);
    dialog.ShowModal();
    if (manager)
    {
        manager->WriteConfigInt(wxT("Windows/SettingsDialogWidth"), dialog.GetSize().x);
        manager->WriteConfigInt(wxT("Windows/SettingsDialogHeight"), dialog.GetSize().y);
    }
    // The choices made there are on disk at once.
    if (wbApp* app = wbFindApp())
        app->SaveSettingsNow();
    return true;
}

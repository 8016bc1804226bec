#include "app/appmodule.h"

#include "framework/projectmanager.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbAppModule, pmModule);

wbAppModule::wbAppModule()
{
    SetPriority(100);
    // The designer shows one document at a time unless the user switches.
    if (pmProjectManager* manager = pmGetProjectManager())
        manager->SetMultiDocumentMode(false);
}

wbAppModule* wbAppModule::Find()
{
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbAppModule)), wbAppModule);
}

bool wbAppModule::LoadSettings(wxConfigBase& config)
{
    wbLoadAppSettings(config, m_state, m_smallDisplay, m_markRunning);
    return true;
}

bool wbAppModule::SaveSettings(wxConfigBase& config)
{
    if (pmProjectManager* manager = pmGetProjectManager())
        m_state.rememberedProjects = manager->GetRememberedProjects();
    wbSaveAppSettings(config, m_state);
    return true;
}

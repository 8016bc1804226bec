/*
 * Clears the extra source files when the module exits, and after a project save runs the
 * generation first, then the IDE project update if the project manager has a config.
 */
#include "app/buildandrun/buildmodule.h"

#include <wx/config.h>

#include "framework/projectmanager.h"
#include "model/designdata.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbBuildModule, pmModule);

wbBuildModule* wbBuildModule::Find()
{
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbBuildModule)), wbBuildModule);
}

bool wbBuildModule::OnExit()
{
    wbSetExtraSourceFiles(nullptr);
    return true;
}

bool wbBuildModule::AfterProjectSave(pmProject* project, const wxString& filename)
{
    wbDialogModuleClientData* data = wbFindProjectDesignData(project);
    // A project without design data still goes on to generation.
    if (data && data->m_autoSaving)
        return true;
    RunAfterSaveGeneration(project);
    pmProjectManager* manager = pmGetProjectManager();
    if (manager && manager->GetConfig())
        UpdateIDEProjectsAfterSave(project);
    return true;
}

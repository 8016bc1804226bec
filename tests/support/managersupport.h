// Ending a test's project manager: its projects closed without questions or
// saves, its modules cleaned up, the manager deleted.
#pragma once

#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "support/testsupport.h"

namespace fwtest
{
inline void DeleteProjectManager(pmProjectManager* manager)
{
    ScriptedAnswerer discard({}, wxNO);
    for (pmProject* project : pmProjectList(manager->GetProjects()))
    {
        project->SetModified(false);
        delete project;
    }
    pmModule::CleanUpModules();
    delete manager;
}
}  // namespace fwtest

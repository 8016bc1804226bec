// The New Project and Open Project commands.
#include "app/app.h"

#include "app/newprojectcommand.h"
#include "framework/projectmanager.h"

void wbApp::NewProject()
{
    if (pmProjectManager* manager = GetProjectManager())
        RunNewProjectCommand(manager->FindTopLevelFrame());
}

bool wbApp::ChooseAndOpenFile()
{
    pmProjectManager* manager = GetProjectManager();
    // Without a project manager the answer is false, just as when the chooser comes back without
    // an open project.
    return manager && manager->ChooseAndOpenProject(true) != nullptr;
}

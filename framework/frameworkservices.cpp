/*
 * Answers questions about a project's file, its data folder and the settings through the project
 * manager, with an empty string or false when there is none to ask.
 */
#include "framework/frameworkservices.h"

#include "framework/project.h"
#include "framework/projectmanager.h"

const pmProject* pmLibraryServices::ProjectOrCurrent(const pmProject* project) const
{
    if (project)
        return project;
    // Asked anew on each call through the virtual function, so a derived service's choice counts.
    pmProjectManager* manager = GetProjectManager();
    return manager ? manager->GetCurrentProject() : nullptr;
}

wxString pmLibraryServices::GetProjectFilename(const pmProject* project) const
{
    const pmProject* p = ProjectOrCurrent(project);
    return p ? p->GetFilename() : wxString();
}

wxString pmLibraryServices::GetProjectDataFolder(const pmProject* project) const
{
    const pmProject* p = ProjectOrCurrent(project);
    return p ? p->GetDataFolder() : wxString();
}

bool pmLibraryServices::ReadConfigBool(const wxString& key, bool& value) const
{
    pmProjectManager* manager = GetProjectManager();
    return manager && manager->ReadConfigBool(key, value);
}

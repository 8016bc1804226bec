/*
 * Shields callers from a missing project manager: each call looks it up afresh and answers null
 * without one.
 */
#include "app/currentmanager.h"

#include "framework/projectmanager.h"

pmProject* pmGetCurrentProjectOfManager()
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetCurrentProject() : nullptr;
}

pmDocument* pmGetManagerSelection(int kind)
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetSelectedObject(kind) : nullptr;
}

/*
 * Passes files dropped on the tree one by one, in the order received, to the import module, all
 * for the project that was current when the drop arrived.
 */
#include "app/window/treedroptarget.h"

#include "app/importers/importexportmodule.h"
#include "framework/projectmanager.h"

bool wbTreeCtrlTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& filenames)
{
    wbImportExportModule* module = wbImportExportModule::Find();
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    if (!module || !project)
        return false;
    for (const wxString& filename : filenames)
        module->ImportDroppedFile(filename, project);
    return true;
}

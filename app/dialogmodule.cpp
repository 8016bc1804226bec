#include "app/dialogmodule.h"

#include <wx/variant.h>

#include "app/projectfolders.h"
#include "base/services.h"
#include "codegen/xrcexporter.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/variantarray.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogModule, pmModule);

wbDialogModule* wbDialogModule::Find()
{
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbDialogModule)), wbDialogModule);
}

bool wbDialogModule::LoadSettings(wxConfigBase& config)
{
    return wbLoadEditorWindowSettings(config, m_windowSettings, m_smallDisplay);
}

bool wbDialogModule::SaveSettings(wxConfigBase& config)
{
    return wbSaveEditorWindowSettings(config, m_windowSettings);
}

bool wbDialogModule::ExportXRC(pmDocument* document, const wxString& filename)
{
    pmProject* project = document ? document->GetProject() : nullptr;
    return wbExportXRCFile(document, filename, FindDialogModuleClientData(project), project);
}

bool wbDialogModule::CreateProjectData(pmProject* project)
{
    project->GetClientDataStore().SetData(wxCLASSINFO(wbDialogModule),
                                          new wbDialogModuleClientData);
    return true;
}

bool wbDialogModule::OnProjectCreated(pmProject* project, const wxString& filename)
{
    CreateProjectFolders(project);
    return true;
}

bool wbDialogModule::CreateDefaultDocuments(pmProject* project, const wxString& filename)
{
    return FindProjectFolders(project);
}

bool wbDialogModule::WriteProjectData(pmProject* project, pmVariantArray& values)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return false;
    std::vector<wxVariant> own;
    data->AppendValues(own);
    for (const wxVariant& value : own)
        values.Add(value);
    return true;
}

bool wbDialogModule::ReadProjectData(pmProject* project, const wxVariant& value)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    return data && data->ReadValue(value);
}

wbDialogModuleClientData* FindDialogModuleClientData(pmProject* project)
{
    if (!project)
        return nullptr;
    return wxDynamicCast(project->GetClientDataStore().GetData(wxCLASSINFO(wbDialogModule)),
                         wbDialogModuleClientData);
}

wbDialogModuleClientData* GetDialogModuleClientData(pmProject* project)
{
    if (!project)
    {
        pmProjectManager* manager = pmGetProjectManager();
        pmDocument* selected = manager ? manager->GetSelectedObject(2) : nullptr;
        project = selected ? selected->GetProject() : nullptr;
    }
    return FindDialogModuleClientData(project);
}

bool wbGetProjectTextFileSettings(pmProject* project, wbTextFileSettings& settings)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!project && manager)
        project = manager->GetCurrentProject();
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return false;
    settings.m_lineEndKind = int(data->m_textFileType);
    settings.m_indentSize = int(data->m_indentSize);
    settings.m_useTabs = data->m_useTabs;
    return true;
}

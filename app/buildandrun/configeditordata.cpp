/*
 * Keeps a working copy of one configuration's properties for the property editor.
 * SetFromConfiguration fills the copy and ApplyToConfiguration writes it back whole, while
 * ApplyChange pushes one edited value straight into the other checked configurations and leaves
 * the edited one to ApplyToConfiguration.
 */
#include "app/buildandrun/configeditordata.h"

#include "app/designlink.h"
#include "app/dialogmodule.h"
#include "build/configdocument.h"
#include "framework/project.h"
#include "framework/projectmanager.h"

void wbConfigPropertyEditorData::SetFromConfiguration(wbConfigDataDocument* configuration)
{
    // Cleared before the null test, so without a configuration the adapter ends up empty instead
    // of keeping the previous one's settings.
    m_properties.Clear();
    if (configuration)
        m_properties.Copy(configuration->GetProperties());
}

void wbConfigPropertyEditorData::ApplyToConfiguration(wbConfigDataDocument* configuration)
{
    if (!configuration)
        return;
    configuration->GetProperties().Clear();
    configuration->GetProperties().Copy(m_properties);
}

void wbConfigPropertyEditorData::CollectOtherSelectedConfigurations(std::vector<wbConfigDataDocument*>& list)
{
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    if (!project || m_checkedNames.empty())
        return;
    list.clear();
    if (!wbHasDesignModule())
        return;
    for (const wxString& name : m_checkedNames)
    {
        wbConfigDataDocument* configuration = FindConfigDataDocument(project, name);
        // A name that finds nothing is dropped, and so is the edited configuration: with A, B and
        // C checked and A edited, the list becomes B, C.
        if (configuration && configuration != m_edited)
            list.push_back(configuration);
    }
}

bool wbConfigPropertyEditorData::ApplyChange(wbProperty* property, const wxVariant&, bool)
{
    std::vector<wbConfigDataDocument*> others;
    CollectOtherSelectedConfigurations(others);
    for (wbConfigDataDocument* configuration : others)
    {
        wbProperty* same = configuration->GetProperties().FindProperty(property->GetName());
        if (!same)
            continue;
        same->SetValue(property->GetValue());
        if (pmProject* project = configuration->GetProject())
        {
            SetConfigurationsDirty(project, nullptr, true, false);
            project->SetModified(true);
        }
    }
    return true;
}

bool wbConfigPropertyEditorData::IsPropertyEnabled(wbProperty* property)
{
    return property && property->GetEditorKind() != wxT("readonly");
}

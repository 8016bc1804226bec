/*
 * Gives a project a compiler kind's ready-made configurations. A permutation is a short list of
 * values laid over the settings the kind defines, so the settings must exist before it is applied.
 * AddStandardConfigurations finds or makes the configurations root, passes over titles already
 * taken and has MakeStandardConfiguration build the others, which join the tree only when
 * complete.
 */
#include "build/configpermutations.h"

#include <wx/intl.h>

#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "framework/project.h"

const wxChar* const wbPLATFORM_COMPILER_KIND = wxT("GCC");

void wbConfigPermutation::ApplyTo(wbConfigDataDocument* configuration) const
{
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
    {
        const wbProperty* value = m_properties.GetNth(i);
        // The value is handed over as text, so the configuration keeps nothing of the
        // permutation's own property.
        if (wbProperty* setting = configuration->GetProperties().FindProperty(value->GetName()))
            setting->SetValue(value->GetValueAsString());
    }
}

void wbConfigPermutations::AddStandardPermutations()
{
    struct Row
    {
        const wxChar* name;
        const char* description;
        const wxChar* build;
        const wxChar* unicode;
    } const rows[] = {
        {wxT("Debug"), wxTRANSLATE("Debug, statically linked, ANSI."), wxT("Debug"), wxT("ANSI")},
        {wxT("Release"), wxTRANSLATE("Release, statically linked, ANSI."), wxT("Release"), wxT("ANSI")},
        {wxT("Unicode Debug"), wxTRANSLATE("Debug, statically linked, Unicode."), wxT("Debug"), wxT("Unicode")},
        {wxT("Unicode Release"), wxTRANSLATE("Release, statically linked, Unicode."), wxT("Release"),
         wxT("Unicode")},
    };
    for (const Row& row : rows)
    {
        // wxTRANSLATE only marks the text; the lookup is done here. The name stays untranslated
        // because it becomes part of the configuration's title.
        auto* permutation = new wbConfigPermutation(row.name, wxGetTranslation(row.description));
        permutation->SetProperty(wxT("Build mode"), row.build);
        permutation->SetProperty(wxT("Shared mode"), wxT("Static"));
        permutation->SetProperty(wxT("Unicode mode"), row.unicode);
        Add(permutation);
    }
}

wbConfigPermutation* wbConfigPermutations::Item(size_t index) const
{
    // An index past the end gives null. The list holds plain wxObject pointers, hence the cast.
    return index < m_list.GetCount() ? static_cast<wbConfigPermutation*>(m_list.Item(index)->GetData()) : nullptr;
}

void wbConfigPermutations::Clear()
{
    // The list does not delete what it points to, so the permutations go first and the nodes after
    // them.
    for (size_t i = 0; i < m_list.GetCount(); ++i)
        delete Item(i);
    m_list.Clear();
}

wbConfigPermutation* wbConfigPermutations::FindByName(const wxString& name) const
{
    for (size_t i = 0; i < m_list.GetCount(); ++i)
        if (Item(i)->GetName() == name)
            return Item(i);
    return nullptr;
}

wbConfigDataDocument* MakeStandardConfiguration(wbConfigDataTemplate* kind, const wxString& title,
                                                const wbConfigPermutation& permutation)
{
    pmDocument* document = kind->CreateDocument();
    auto* configuration = wxDynamicCast(document, wbConfigDataDocument);
    if (!configuration)
    {
        // Nothing else holds the document yet, so it has to be deleted here.
        delete document;
        return nullptr;
    }
    configuration->SetTitle(title);
    // Mode 0 has its lowest bit clear, which makes "Build mode" "Release". The permutation must
    // follow, since defining the settings starts from an empty set: "Unicode Debug" then turns the
    // mode to "Debug".
    kind->DefineProperties(configuration, 0);
    permutation.ApplyTo(configuration);
    // Comes last, so it meets the permutation's values and not the bare defaults.
    kind->InitialiseConfiguration(configuration, 0);
    return configuration;
}

int AddStandardConfigurations(pmProject* project, wbConfigDataTemplate* kind)
{
    if (!project || !kind)
        return 0;
    wbConfigDataDocument* root = EnsureConfigurationsRoot(project);
    if (!root)
        return 0;
    wbConfigPermutations permutations;
    permutations.AddStandardPermutations();
    int added = 0;
    for (size_t i = 0; i < permutations.GetCount(); ++i)
    {
        // A kind named "GCC" gives "GCC Debug", "GCC Release", "GCC Unicode Debug" and "GCC
        // Unicode Release".
        const wxString title = kind->GetName() + wxT(" ") + permutations.Item(i)->GetName();
        // A second call for the same kind therefore adds nothing and returns 0.
        if (FindConfigDataDocument(project, title))
            continue;
        wbConfigDataDocument* configuration = MakeStandardConfiguration(kind, title, *permutations.Item(i));
        if (!configuration)
            continue;
        configuration->SetProject(project);
        root->AddChild(configuration);
        ++added;
    }
    if (added)
        project->SetModified(true);
    return added;
}

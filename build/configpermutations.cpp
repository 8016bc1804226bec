#include "build/configpermutations.h"

#include <wx/intl.h>

#include "build/configdocument.h"

void wbConfigPermutation::ApplyTo(wbConfigDataDocument* configuration) const
{
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
    {
        const wbProperty* value = m_properties.GetNth(i);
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
        auto* permutation = new wbConfigPermutation(row.name, wxGetTranslation(row.description));
        permutation->SetProperty(wxT("Build mode"), row.build);
        permutation->SetProperty(wxT("Shared mode"), wxT("Static"));
        permutation->SetProperty(wxT("Unicode mode"), row.unicode);
        Add(permutation);
    }
}

wbConfigPermutation* wbConfigPermutations::Item(size_t index) const
{
    return index < m_list.GetCount() ? static_cast<wbConfigPermutation*>(m_list.Item(index)->GetData()) : nullptr;
}

void wbConfigPermutations::Clear()
{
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

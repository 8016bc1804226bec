// The standard configurations a compiler kind can be given at once, each a
// name and the values it sets.
#pragma once

#include <wx/list.h>
#include <wx/object.h>

#include "model/property.h"

class pmProject;
class wbConfigDataDocument;
class wbConfigDataTemplate;

// The compiler kind that builds on this platform: a new project starts with
// its standard configurations.
extern const wxChar* const wbPLATFORM_COMPILER_KIND;

class wbConfigPermutation : public wxObject
{
public:
    wbConfigPermutation(const wxString& name, const wxString& description)
        : m_name(name), m_description(description)
    {
    }
    const wxString& GetName() const { return m_name; }
    const wxString& GetDescription() const { return m_description; }
    void SetProperty(const wxString& name, const wxString& value) { m_properties.SetPropertyString(name, value); }
    // Each value goes to the configuration's setting of that name; values
    // it has no setting for are left out.
    void ApplyTo(wbConfigDataDocument* configuration) const;

private:
    wxString m_name;
    wxString m_description;
    wbProperties m_properties;
};

class wbConfigPermutations : public wxObject
{
public:
    wbConfigPermutations() = default;
    ~wbConfigPermutations() override { Clear(); }

    // Debug, Release, Unicode Debug and Unicode Release, in that order.
    void AddStandardPermutations();
    void Add(wbConfigPermutation* permutation) { m_list.Append(permutation); }
    wbConfigPermutation* Item(size_t index) const;
    size_t GetCount() const { return m_list.GetCount(); }
    void Clear();
    // The first of exactly that name; null when none.
    wbConfigPermutation* FindByName(const wxString& name) const;

private:
    wxList m_list;
};

// One standard configuration of the compiler kind, titled, with the kind's
// release defaults and the permutation's values; null when the kind makes
// documents of another class.
wbConfigDataDocument* MakeStandardConfiguration(wbConfigDataTemplate* kind, const wxString& title,
                                                const wbConfigPermutation& permutation);

// The compiler kind's whole standard set, "<compiler> <configuration>",
// added to the project; titles the project has already are left alone.
// The number added.
int AddStandardConfigurations(pmProject* project, wbConfigDataTemplate* kind);

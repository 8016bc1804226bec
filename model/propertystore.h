// Named collections of typed settings that belong to no element (the
// application's global defaults and the like), kept in configuration files,
// and the list of path variables.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/variant.h>

#include <map>

#include "model/property.h"

class wxConfigBase;

// The group of a store file that holds every value.
extern const wxChar wbGLOBAL_DEFAULTS_GROUP[];   // "Global Defaults"

// Old entry names of a store file and the property names they stand for now.
typedef std::map<wxString, wxString> wbPropertyRenameMap;

class wbPropertyStore : public wxObject
{
public:
    wbPropertyStore() = default;
    wbPropertyStore(const wbPropertyStore& other);
    wbPropertyStore& operator=(const wbPropertyStore& other);
    ~wbPropertyStore() override = default;

    // Adds a definition at the end; an existing value of that name stays.
    bool AddProperty(wbProperty* property);
    wbProperty* FindProperty(const wxString& name) const;
    bool SetPropertyString(const wxString& name, const wxString& value);
    // Assigns to the property named by the variant's name.
    bool SetPropertyValue(const wxVariant& value);
    wxString GetPropertyString(const wxString& name) const;

    // Replaces the properties by copies of another store's.
    void Copy(const wbPropertyStore& other);

    wbProperties& GetProperties() { return m_properties; }
    const wbProperties& GetProperties() const { return m_properties; }

    // Every property at the configuration's current path.
    bool WriteToConfig(wxConfigBase& config) const;
    // The entries of the current path that name a property of the store;
    // others are ignored. The map renames old entry names.
    bool ReadFromConfig(wxConfigBase& config, const wbPropertyRenameMap* renames = nullptr);

    // The store as a configuration file with one group, "Global Defaults".
    // Names are written as they stand, so that other INI readers see the
    // property names themselves.
    bool SaveToFile(const wxString& path) const;
    bool LoadFromFile(const wxString& path, const wbPropertyRenameMap* renames = nullptr);

private:
    wbProperties m_properties;

    wxDECLARE_DYNAMIC_CLASS(wbPropertyStore);
};

// Converts a stored text into a value of the variant's own type.
void AssignTextToVariant(wxVariant& value, const wxString& text);

// The named path variables (compiler folders and the like), two parallel
// lists: entry i of the names belongs to entry i of the values.
class wbPaths : public wxObject
{
public:
    wbPaths() = default;
    ~wbPaths() override = default;

    // Appends without looking for an existing name.
    bool AddPath(const wxString& name, const wxString& value);
    // Removes the first entry of that name; false when there is none.
    bool RemovePath(const wxString& name);
    bool HasPath(const wxString& name) const;
    void Copy(const wbPaths& other);
    bool IsEqual(const wbPaths& other) const;

    const wxArrayString& GetNames() const { return m_names; }
    const wxArrayString& GetValues() const { return m_values; }

private:
    wxArrayString m_names;
    wxArrayString m_values;

    wxDECLARE_DYNAMIC_CLASS(wbPaths);
};

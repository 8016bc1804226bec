// Named collections of typed settings that belong to no element (the
// application's global defaults and the like), kept in configuration files,
// and the list of path variables.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/variant.h>

#include <map>
#include <vector>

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

// A compiler root variable that the path defaults complete: its name, the
// folder found installed here (empty when none), and whether it is only
// offered (added empty when missing) rather than taken from the
// environment.
struct wbPathDefault
{
    wxString m_name;
    wxString m_detected;
    bool m_offeredOnly = false;
};
typedef std::vector<wbPathDefault> wbPathDefaults;

// The named path variables (compiler folders and the like), two parallel
// lists in insertion order: entry i of the names belongs to entry i of the
// values. Names are compared exactly.
class wbPaths : public wxObject
{
public:
    wbPaths() = default;
    wbPaths(const wbPaths& other) : wxObject() { Copy(other); }
    wbPaths& operator=(const wbPaths& other)
    {
        Copy(other);
        return *this;
    }
    ~wbPaths() override = default;

    // Appends without looking for an existing name.
    bool AddPath(const wxString& name, const wxString& value);
    // Removes the first entry of that name; false when there is none.
    bool RemovePath(const wxString& name);
    bool HasPath(const wxString& name) const;
    // Replaces the value in place, or appends the pair.
    bool SetPath(const wxString& name, const wxString& value);
    // Empty for an unknown name, which stays unknown.
    wxString GetPath(const wxString& name) const;
    // The stored value, appended empty first when the name is unknown.
    wxString& GetPathRef(const wxString& name);
    size_t GetCount() const { return m_names.size(); }
    wxString GetName(size_t index) const { return m_names[index]; }
    wxString GetValue(size_t index) const { return m_values[index]; }
    void Copy(const wbPaths& other);
    bool IsEqual(const wbPaths& other) const;
    // By name in character order, "WXWIN" first.
    void Sort();
    // Takes the environment variable of that name (empty when unset) unless
    // the table holds the name and keepExisting is set.
    void SetPathFromEnvironment(const wxString& name, bool keepExisting);
    // Completes the table after the settings were read; never changes a
    // variable it holds: the projects folder, the environment-backed
    // variables, then the compiler roots the defaults source gives.
    void AddDefaults();

    // The entries of the configuration's current group. Write first deletes
    // every entry there, so removed variables leave the settings.
    bool Write(wxConfigBase& config) const;
    // Merges the entries of the current group; the obsolete Express roots
    // are skipped.
    bool Read(wxConfigBase& config);

    // Where the compiler roots come from (the registered compiler kinds);
    // null forgets it.
    typedef void (*DefaultsSource)(wbPathDefaults& defaults);
    static void SetDefaultsSource(DefaultsSource source);

    const wxArrayString& GetNames() const { return m_names; }
    const wxArrayString& GetValues() const { return m_values; }

private:
    wxArrayString m_names;
    wxArrayString m_values;

    wxDECLARE_DYNAMIC_CLASS(wbPaths);
};

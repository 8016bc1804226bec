// The global defaults: the values new projects, new elements and the
// project wizards start with, kept in "GlobalDefaults.def" in the user's
// default documents folder.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <vector>

// The file that holds the global defaults; their group is the property
// store's wbGLOBAL_DEFAULTS_GROUP (model/propertystore.h), named once there,
// so that a file may include both headers.
#define wbGLOBAL_DEFAULTS_FILE wxT("GlobalDefaults.def")

class wbGlobalDefaults
{
public:
    // One named value. Full entries also carry what the settings page needs
    // to present them.
    struct Entry
    {
        wxString name;
        bool isBool = false;
        bool boolValue = false;
        wxString textValue;
        bool full = false;
        wxString editorKind;
        wxArrayString choices;
        wxString helpText;
    };

    // Empties the store and creates every entry with its default, in order.
    void Define();
    // Reads the file over the defaults: known names take the file's value
    // (converted to their type), unknown names are ignored, and the older
    // name "Full VC++ version" counts as "VC++ tools version". False when
    // the file does not exist (the defaults then stand).
    bool Load(const wxString& path);
    // Writes every entry into the file's group, leaving other entries of the
    // file as they are.
    bool Save(const wxString& path) const;

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    const Entry* Find(const wxString& name) const;
    // Empty for an absent name.
    wxString GetText(const wxString& name) const;
    // False for an absent name.
    bool GetBool(const wxString& name) const;
    void SetText(const wxString& name, const wxString& value);
    void SetBool(const wxString& name, bool value);
    // The choices offered for an entry; false for an absent name.
    bool SetChoices(const wxString& name, const wxArrayString& choices);

private:
    Entry* FindEntry(const wxString& name);
    std::vector<Entry> m_entries;
};

// The store of the run, which the model's services read the defaults from;
// registered by the application at start-up (not owned), null until then.
void wbSetGlobalDefaultsStore(const wbGlobalDefaults* store);
const wbGlobalDefaults* wbGetGlobalDefaultsStore();

// The Visual C++ versions offered for new projects.
wxArrayString wbGetVCVersionNames();

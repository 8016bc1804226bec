// Choice entries kept untranslated while a control shows their
// translations, file-type filters of file dialogs, named on/off settings
// under one configuration path, and two plain comparisons.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>

class wxConfigBase;

// The untranslated texts of a choice control's entries, some hidden, with a
// default; maps between them and the translations the control shows.
class wxTranslatedChoices
{
public:
    void Add(const wxString& text, bool hidden = false);
    void SetDefault(const wxString& text) { m_default = text; }
    const wxString& GetDefault() const { return m_default; }

    wxArrayString GetVisibleTranslations() const;
    wxString FindByTranslation(const wxString& translated) const;
    wxString GetUntranslatedAt(int position) const;
    wxString GetTranslation(const wxString& text) const;
    int GetVisibleIndex(const wxString& text) const;

private:
    wxArrayString m_texts;
    wxArrayInt m_hidden;
    wxString m_default;
};

// File types (a description, ";"-separated wildcard patterns and a flag)
// for file dialogs.
class wxFileFilterList
{
public:
    enum
    {
        // The type's description is shown without its pattern list.
        wxFILE_FILTER_NO_PATTERNS = 0x01
    };
    enum
    {
        // GetWildcard: the all-types entry comes first.
        wxFILE_FILTER_ALL_FIRST = 0x02,
        // GetWildcard: the all-types description has no pattern list.
        wxFILE_FILTER_ALL_NO_PATTERNS = 0x08
    };

    bool AddFileType(const wxString& description, const wxString& patterns, int flags = 0);

    // True when a file with the extension (without dot) matches a pattern;
    // "*.*" and "*" match nothing here.
    bool HasExtension(const wxString& extension) const;

    // The wildcard text of a file dialog; an all-types entry is added when
    // its description is not empty.
    wxString GetWildcard(const wxString& allTypesDescription = wxEmptyString,
                         int options = 0) const;

    size_t GetCount() const { return m_descriptions.size(); }

private:
    wxArrayString m_descriptions;
    wxArrayString m_patterns;
    wxArrayInt m_flags;
};

// Named on/off settings stored under one path of a configuration store.
class wxConfigFlagSet
{
public:
    void SetConfig(wxConfigBase* config) { m_config = config; }
    wxConfigBase* GetConfig() const { return m_config; }
    void SetPath(const wxString& path) { m_path = path; }
    const wxString& GetPath() const { return m_path; }
    void AddName(const wxString& name) { m_names.Add(name); }
    const wxArrayString& GetNames() const { return m_names; }

    int FindName(const wxString& name) const;
    // The stored value; true when absent or without a store.
    bool GetFlag(const wxString& name) const;
    void SetFlag(const wxString& name, bool value);
    void SetAllFlags(bool value);

private:
    wxString Key(const wxString& name) const { return m_path + wxT("/") + name; }

    wxConfigBase* m_config = nullptr;
    wxArrayString m_names;
    wxString m_path = wxT("General");
};

bool AreTextsEqual(const wxString& first, const wxString& second);
// -1, 0 or 1; the sort comparison of integer lists.
int CompareInts(int* first, int* second);

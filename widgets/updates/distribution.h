// What the maker's web site says about one package it offers: read from the
// small INI-style information files of the update site, and shown as one line
// in the update selection dialog.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class wxConfigBase;

// Pieces of a package's one-line description (wxDistribution::GetDescription).
enum
{
    wxDISTRIBUTION_PLATFORM = 0x02,
    wxDISTRIBUTION_VARIANT = 0x04,
    wxDISTRIBUTION_BUILD_DATE = 0x08,
    wxDISTRIBUTION_NAME = 0x10,
    wxDISTRIBUTION_BITS = 0x20,
    wxDISTRIBUTION_CHARSET = 0x40,
    wxDISTRIBUTION_KIND = 0x100,
    // What the update selection dialog shows: name, kind, platform, bits
    // and variant.
    wxDISTRIBUTION_SELECTION = 0x136
};

class wxDistribution : public wxObject
{
public:
    wxDistribution() { Init(); }
    wxDistribution(const wxDistribution& other) : wxObject() { Copy(other); }
    wxDistribution& operator=(const wxDistribution& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }

    void Init();
    void Copy(const wxDistribution& other);

    // Reads the record from the group of an open configuration. False, with
    // nothing read, when the group has no "Name".
    bool ReadFromConfig(wxConfigBase& config, const wxString& group);
    // The same from an INI file; false when the file cannot be read.
    bool ReadFromFile(const wxString& path, const wxString& group);

    wxString GetDescription(int flags) const;

    wxString m_product;
    wxString m_name;
    wxString m_version;
    wxString m_platform;
    wxString m_variant;
    wxString m_description;
    wxString m_buildDate;
    wxString m_releaseNotesUrl;
    int m_bits;
    bool m_unicode;
    // The package's address on the site, and once downloaded its local path.
    wxString m_location;
};

// An owning list of records: adding stores a copy.
class wxDistributionArray
{
public:
    wxDistributionArray() = default;
    wxDistributionArray(const wxDistributionArray& other) { *this = other; }
    wxDistributionArray& operator=(const wxDistributionArray& other);

    void Add(const wxDistribution& distribution);
    void Insert(const wxDistribution& distribution, size_t index);
    void RemoveAt(size_t index);
    void Clear() { m_items.clear(); }
    size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    wxDistribution& Item(size_t index) const { return *m_items[index]; }
    wxDistribution& operator[](size_t index) const { return Item(index); }

private:
    std::vector<std::unique_ptr<wxDistribution>> m_items;
};

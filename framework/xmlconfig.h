// A configuration object over one XML file of nested "path" (group) and
// "value" (entry) elements, held in memory as the simple parser's tree and
// written back whole. Project files of the earlier configuration-store
// format are read through it.
#pragma once

#include <wx/confbase.h>

#include "framework/export/simplehtmlparser.h"

class wxInputStream;

class pmXMLConfig : public wxConfigBase
{
public:
    pmXMLConfig(const wxString& appName = wxEmptyString, const wxString& vendorName = wxEmptyString,
                const wxString& localFilename = wxEmptyString, const wxString& globalFilename = wxEmptyString);
    explicit pmXMLConfig(wxInputStream& stream);
    ~pmXMLConfig() override;

    void SetPath(const wxString& path) override;
    const wxString& GetPath() const override { return m_path; }
    bool GetFirstGroup(wxString& name, long& index) const override;
    bool GetNextGroup(wxString& name, long& index) const override;
    bool GetFirstEntry(wxString& name, long& index) const override;
    bool GetNextEntry(wxString& name, long& index) const override;
    size_t GetNumberOfEntries(bool recursive = false) const override;
    size_t GetNumberOfGroups(bool recursive = false) const override;
    bool HasGroup(const wxString& name) const override;
    bool HasEntry(const wxString& name) const override;
    EntryType GetEntryType(const wxString& key) const override;
    bool Flush(bool currentOnly = false) override;
    bool RenameEntry(const wxString& oldName, const wxString& newName) override;
    bool RenameGroup(const wxString& oldName, const wxString& newName) override;
    bool DeleteEntry(const wxString& key, bool deleteGroupIfEmpty = true) override;
    bool DeleteGroup(const wxString& key) override;
    bool DeleteAll() override;

    // The file this store reads and writes; empty when it writes none.
    const wxString& GetFilename() const { return m_filename; }
    // True when the file exists but could not be read: the store then
    // never writes it.
    bool ReadFailed() const { return m_readFailed; }
    // The node of the current group in the store's tree (see SetPath).
    const pmSimpleHtmlNode* GetGroupNode() const { return m_group; }

    // Whole numbers as int; the toolkit's own int reads and writes go
    // through the long ones, which store the same entries.
    bool DoReadInt(const wxString& key, int* value) const;
    bool DoWriteInt(const wxString& key, int value);

    static pmSimpleHtmlNode* FindNamedElement(pmSimpleHtmlNode* group, const wxString& elementName,
                                              const wxString& name);

protected:
    bool DoReadString(const wxString& key, wxString* value) const override;
    bool DoReadLong(const wxString& key, long* value) const override;
    bool DoReadDouble(const wxString& key, double* value) const override;
    bool DoReadBool(const wxString& key, bool* value) const override;
    bool DoReadBinary(const wxString& key, wxMemoryBuffer* buffer) const override;
    bool DoWriteString(const wxString& key, const wxString& value) override;
    bool DoWriteLong(const wxString& key, long value) override;
    bool DoWriteDouble(const wxString& key, double value) override;
    bool DoWriteBool(const wxString& key, bool value) override;
    bool DoWriteBinary(const wxString& key, const wxMemoryBuffer& buffer) override;

private:
    void Init();
    void ResetPath();
    bool ReadValue(const wxString& key, wxString& value, EntryType& type) const;
    bool WriteValue(const wxString& key, const wxString& value, const wxString& typeName);
    // The index-th child of the current group that is an open tag named
    // exactly so.
    pmSimpleHtmlNode* NthChild(const wxChar* elementName, long index) const;
    size_t CountChildren(const wxChar* elementName) const;
    size_t CountRecursive(pmSimpleHtmlNode* group, bool entries) const;
    bool DeleteElement(pmSimpleHtmlNode* node, const wxChar* elementName);

    wxString m_filename;
    wxString m_path;
    pmSimpleHtmlNode* m_group = nullptr;
    pmXMLHelperParser m_parser;
    bool m_modified = false;
    bool m_readFailed = false;
};

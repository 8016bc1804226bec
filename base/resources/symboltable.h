// Numeric identifiers defined by name in text tables of the resource
// archives ("#define ID_OK 5100", one a line). One table gives the names'
// identifiers; two tables (an old and a new version of the same symbols)
// also relate each old identifier to the new one.
#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

WX_DECLARE_HASH_MAP(int, int, wxIntegerHash, wxIntegerEqual, wxSymbolIdToIdMap);
WX_DECLARE_STRING_HASH_MAP(int, wxSymbolNameToIdMap);

class wxSymbolIdTable
{
public:
    // Reads the first table (and, when secondArchive is not empty, the
    // second) from members of archives found under appFolder. With a tag,
    // every identifier loaded is given that tag. False only when the first
    // member cannot be read; an unreadable or empty second member gives the
    // one-table result. Loads accumulate.
    bool LoadFromResources(const wxString& appFolder, const wxString& firstArchive,
                           const wxString& secondArchive, const wxString& firstMember,
                           const wxString& secondMember, const wxString& tag);

    // The identifier in the second table of the symbol that had this one in
    // the first; -1 when the second table lacks it. Without a second table
    // every identifier maps to itself.
    int MapId(int id) const;
    // The identifier of the symbol (case counts), or -1.
    int GetIdByName(const wxString& name) const;
    // The tag given when the identifier was loaded, or empty.
    wxString GetTagById(long id) const;

private:
    wxSymbolIdToIdMap m_idMap;
    wxSymbolNameToIdMap m_nameMap;
    wxStringToStringHashMap m_tagMap;
};

#include "base/resources/symboltable.h"

#include <wx/arrstr.h>
#include <wx/tokenzr.h>

#include <cstdlib>
#include <vector>

#include "base/resources/appresources.h"

namespace
{
struct SymbolDefinition
{
    wxString name;
    int id;
};

// "#define NAME 123 // comment": tokens separated by blanks only (not
// tabs); the first is not looked at, the third is read as a decimal number
// (0 when it does not start with one). Fewer than three tokens: no symbol.
bool ParseDefinition(const wxString& line, SymbolDefinition& definition)
{
    wxStringTokenizer tokens(line, " ", wxTOKEN_STRTOK);
    if (!tokens.HasMoreTokens())
        return false;
    tokens.GetNextToken();
    if (!tokens.HasMoreTokens())
        return false;
    wxString name = tokens.GetNextToken();
    if (!tokens.HasMoreTokens())
        return false;
    wxString number = tokens.GetNextToken();
    name.Trim(true).Trim(false);
    number.Trim(true).Trim(false);
    definition.name = name;
    definition.id = static_cast<int>(std::strtol(number.utf8_str(), nullptr, 10));
    return true;
}

std::vector<SymbolDefinition> ParseTable(const wxArrayString& lines)
{
    std::vector<SymbolDefinition> table;
    SymbolDefinition definition;
    for (const wxString& line : lines)
        if (ParseDefinition(line, definition))
            table.push_back(definition);
    return table;
}
// The member's non-empty lines, read through a resource reader of its own.
bool ReadTableLines(const wxString& appFolder, const wxString& archive, const wxString& member,
                    wxArrayString& lines)
{
    wxAppResources resources;
    resources.Init(appFolder, archive);
    return resources.LoadLines(member, lines);
}
}  // namespace

bool wxSymbolIdTable::LoadFromResources(const wxString& appFolder, const wxString& firstArchive,
                                        const wxString& secondArchive,
                                        const wxString& firstMember,
                                        const wxString& secondMember, const wxString& tag)
{
    wxArrayString firstLines;
    if (!ReadTableLines(appFolder, firstArchive, firstMember, firstLines))
        return false;
    bool twoTables = !secondArchive.empty();
    wxArrayString secondLines;
    if (twoTables &&
        (!ReadTableLines(appFolder, secondArchive, secondMember, secondLines) ||
         secondLines.empty()))
        twoTables = false;

    auto record = [&](const SymbolDefinition& definition) {
        m_nameMap[definition.name] = definition.id;
        if (!tag.empty())
            m_tagMap[wxString::Format("%d", definition.id)] = tag;
    };

    const std::vector<SymbolDefinition> first = ParseTable(firstLines);
    if (!twoTables)
    {
        for (const SymbolDefinition& definition : first)
            record(definition);
        return true;
    }

    // The names and tags describe the second table; the first serves only to
    // relate old identifiers to new ones.
    const std::vector<SymbolDefinition> second = ParseTable(secondLines);
    for (const SymbolDefinition& definition : second)
        record(definition);
    wxSymbolNameToIdMap firstIds;   // a name's first identifier in the old table
    for (const SymbolDefinition& older : first)
        if (firstIds.find(older.name) == firstIds.end())
            firstIds[older.name] = older.id;
    for (const SymbolDefinition& newer : second)
    {
        wxSymbolNameToIdMap::const_iterator older = firstIds.find(newer.name);
        if (older != firstIds.end())
            m_idMap[older->second] = newer.id;
    }
    return true;
}

int wxSymbolIdTable::MapId(int id) const
{
    if (m_idMap.empty())
        return id;
    wxSymbolIdToIdMap::const_iterator found = m_idMap.find(id);
    return found == m_idMap.end() ? -1 : found->second;
}

int wxSymbolIdTable::GetIdByName(const wxString& name) const
{
    wxSymbolNameToIdMap::const_iterator found = m_nameMap.find(name);
    return found == m_nameMap.end() ? -1 : found->second;
}

wxString wxSymbolIdTable::GetTagById(long id) const
{
    wxStringToStringHashMap::const_iterator found = m_tagMap.find(wxString::Format("%ld", id));
    return found == m_tagMap.end() ? wxString() : found->second;
}

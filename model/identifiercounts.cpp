#include "model/identifiercounts.h"

void wbIdentifierCounts::Clear()
{
    m_names.clear();
    m_values.clear();
}

void wbIdentifierCounts::CountName(const wxString& name)
{
    ++m_names[name];
}

void wbIdentifierCounts::CountValue(long value)
{
    ++m_values[value];
}

int wbIdentifierCounts::GetNameCount(const wxString& name) const
{
    std::map<wxString, int>::const_iterator it = m_names.find(name);
    return it == m_names.end() ? 0 : it->second;
}

int wbIdentifierCounts::GetValueCount(long value) const
{
    std::map<long, int>::const_iterator it = m_values.find(value);
    return it == m_values.end() ? 0 : it->second;
}

bool wbIdentifierCounts::IsNameTaken(const wxString& name, const wxString& ownName) const
{
    return GetNameCount(name) - (name == ownName ? 1 : 0) > 0;
}

bool wbIdentifierCounts::IsValueTaken(long value, long ownValue) const
{
    return GetValueCount(value) - (value == ownValue ? 1 : 0) > 0;
}

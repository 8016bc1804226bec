/*
 * Counts the uses of identifier names and values so that an identifier pass can ask what is still
 * free. Callers count first and ask afterwards, and Clear starts the next pass. Values from other
 * designs go into the common value counts and also into maps of their own, which lets
 * GetValueElsewhere tell the two sources apart.
 */
#include "model/identifiercounts.h"

void wbIdentifierCounts::Clear()
{
    m_names.clear();
    m_values.clear();
    // The marks are only true of the counts they were made from; kept longer, they would skip
    // values that are free again.
    m_takenFrom.clear();
    m_elsewhereValues.clear();
    m_elsewhereValueNames.clear();
    m_elsewhereNameValues.clear();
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
    // The asker's own use is subtracted: a name counted once and owned by the asker gives 1 - 1 =
    // 0, free; counted twice it gives 1, taken.
    return GetNameCount(name) - (name == ownName ? 1 : 0) > 0;
}

bool wbIdentifierCounts::IsValueTaken(long value, long ownValue) const
{
    return GetValueCount(value) - (value == ownValue ? 1 : 0) > 0;
}

long wbIdentifierCounts::FirstFreeValue(long base, long ownValue) const
{
    long& from = m_takenFrom.emplace(base, base).first->second;
    // Below the mark every value has a count; the asker's own, counted once,
    // is its for the taking.
    if (ownValue >= base && ownValue < from && GetValueCount(ownValue) == 1)
        return ownValue;
    long value = from;
    while (IsValueTaken(value, ownValue))
        ++value;
    // The mark stops at the value returned, not past it. With 100 and 101 taken by others, base
    // 100 gives 102, and gives it again until the caller counts it.
    from = value;
    return value;
}

void wbIdentifierCounts::CountValueElsewhere(long value, const wxString& name)
{
    CountValue(value);
    // Once cleared, the name stays empty, because a later non-empty name differs from it too.
    if (++m_elsewhereValues[value] == 1)
        m_elsewhereValueNames[value] = name;
    else if (m_elsewhereValueNames[value] != name)
        m_elsewhereValueNames[value].clear();
    if (name.empty())
        return;
    auto known = m_elsewhereNameValues.emplace(name, value);
    if (!known.second && known.first->second != value)
        known.first->second = -2;
}

long wbIdentifierCounts::GetValueElsewhere(const wxString& name, long ownValue) const
{
    auto known = m_elsewhereNameValues.find(name);
    if (name.empty() || known == m_elsewhereNameValues.end() || known->second < 0)
        return -1;
    const long value = known->second;
    auto named = m_elsewhereValueNames.find(value);
    if (named == m_elsewhereValueNames.end() || named->second != name)
        return -1;
    // Leaves only uses in this design by others: a count of 3 with 2 elsewhere and 1 the asker's
    // own gives 0, so the value may be shared.
    const int here = GetValueCount(value) - m_elsewhereValues.at(value) - (value == ownValue ? 1 : 0);
    return here > 0 ? -1 : value;
}

#include "framework/variantarray.h"

#include <algorithm>

void pmVariantArray::Add(const wxVariant& value, size_t copies)
{
    for (size_t i = 0; i < copies; ++i)
        m_items.push_back(value);
}

void pmVariantArray::Insert(const wxVariant& value, size_t index, size_t copies)
{
    if (index > m_items.size())
        index = m_items.size();
    m_items.insert(m_items.begin() + index, copies, value);
}

void pmVariantArray::RemoveAt(size_t index, size_t count)
{
    if (index >= m_items.size())
        return;
    size_t last = std::min(m_items.size(), index + count);
    m_items.erase(m_items.begin() + index, m_items.begin() + last);
}

const wxVariant* pmVariantArray::Find(const wxString& name) const
{
    int i = Index(name);
    return i < 0 ? nullptr : &m_items[i];
}

int pmVariantArray::Index(const wxString& name) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].GetName() == name)
            return int(i);
    return -1;
}

void pmVariantArray::SortByName()
{
    std::stable_sort(m_items.begin(), m_items.end(), [](const wxVariant& a, const wxVariant& b)
                     { return pmCompareVariantNames(a, b) < 0; });
}

void pmVariantArray::AddString(const wxString& name, const wxString& value)
{
    m_items.emplace_back(value, name);
}

void pmVariantArray::AddLong(const wxString& name, long value)
{
    m_items.emplace_back(value, name);
}

void pmVariantArray::AddBool(const wxString& name, bool value)
{
    m_items.emplace_back(value, name);
}

void pmVariantArray::AddDouble(const wxString& name, double value)
{
    m_items.emplace_back(value, name);
}

int pmCompareVariantNames(const wxVariant& a, const wxVariant& b)
{
    return a.GetName().CmpNoCase(b.GetName());
}

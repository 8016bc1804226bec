/*
 * Keeps named values in one deque and reads single values as whole numbers. Appending, inserting
 * and removing change the order only where asked, and lookup walks from the front, so of two
 * values with one name the earlier is found. Lookup compares names exactly, while sorting ignores
 * case. The conversions look at a value's type before they ask for its content.
 */
#include "framework/variantarray.h"

#include <climits>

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
    // The end of the run is cut to the array: removing 5 values from index 2 of an array of 4
    // erases indexes 2 and 3.
    size_t last = std::min(m_items.size(), index + count);
    m_items.erase(m_items.begin() + index, m_items.begin() + last);
}

const wxVariant* pmVariantArray::Find(const wxString& name) const
{
    int i = Index(name);
    // The pointer leads into the deque. Appending leaves it valid, but inserting or removing
    // elsewhere may not.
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

bool pmVariantToLong(const wxVariant& value, long& number)
{
    const wxString type = value.GetType();
    if (type == wxT("long"))
        number = value.GetLong();
    else if (type == wxT("bool"))
        number = value.GetBool() ? 1 : 0;
    else if (type == wxT("double"))
    {
        const double d = value.GetDouble();
        // The negated form also turns away NaN, for which both comparisons are false. The second
        // test refuses fractions: 3.0 gives 3, but 3.5 is cut to 3 and no longer equals itself.
        if (!(d >= double(LONG_MIN) && d <= double(LONG_MAX)) || d != double(long(d)))
            return false;
        number = long(d);
    }
    else if (type == wxT("string"))
    {
        wxString text = value.GetString();
        // Blanks around the number are allowed, so " 42 " gives 42, while "42 kg" fails because
        // ToLong wants the whole text to be a number.
        return text.Trim().Trim(false).ToLong(&number);
    }
    else
        return false;
    return true;
}

long pmVariantToLongOr(const wxVariant& value, long fallback)
{
    long number = fallback;
    return pmVariantToLong(value, number) ? number : fallback;
}

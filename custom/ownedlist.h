// An ordered list that owns its items, found by their exact names: the
// shape shared by the definition lists of custom commands and custom
// controls and by their property, event and trigger lists.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <vector>

template <class T>
class wbOwnedList
{
public:
    wbOwnedList() = default;
    wbOwnedList(const wbOwnedList& other) { Copy(other); }
    wbOwnedList& operator=(const wbOwnedList& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }

    // Ownership passes to the list.
    void Add(T* item) { m_items.emplace_back(item); }
    size_t GetCount() const { return m_items.size(); }
    T* Item(size_t index) const { return index < m_items.size() ? m_items[index].get() : nullptr; }
    void Clear() { m_items.clear(); }

    // Names compare exactly, letter case counting.
    T* Find(const wxString& name) const
    {
        for (const std::unique_ptr<T>& item : m_items)
            if (item->m_name == name)
                return item.get();
        return nullptr;
    }
    void Remove(const wxString& name)
    {
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            if ((*it)->m_name == name)
            {
                m_items.erase(it);
                return;
            }
    }
    // Deep copies, in the other list's order.
    void Copy(const wbOwnedList& other)
    {
        m_items.clear();
        for (const std::unique_ptr<T>& item : other.m_items)
            m_items.emplace_back(new T(*item));
    }
    // Equal item for item, in order.
    bool EqualInOrder(const wbOwnedList& other) const
    {
        if (m_items.size() != other.m_items.size())
            return false;
        for (size_t i = 0; i < m_items.size(); ++i)
            if (!(*m_items[i] == *other.m_items[i]))
                return false;
        return true;
    }
    // Every item has an equal item of its name in the other list.
    bool EqualAnyOrder(const wbOwnedList& other) const
    {
        if (m_items.size() != other.m_items.size())
            return false;
        for (const std::unique_ptr<T>& item : m_items)
        {
            const T* match = other.Find(item->m_name);
            if (!match || !(*item == *match))
                return false;
        }
        return true;
    }
    wxArrayString Names() const
    {
        wxArrayString names;
        for (const std::unique_ptr<T>& item : m_items)
            names.Add(item->m_name);
        return names;
    }

    typename std::vector<std::unique_ptr<T>>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<std::unique_ptr<T>>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<T>> m_items;
};

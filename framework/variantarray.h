// Named, typed values: what the project header, every document and every
// module write into the project file and read back from it.
#pragma once

#include <wx/variant.h>
#include <deque>

// An owning array of named wxVariant values (string, long, bool, double).
class pmVariantArray
{
public:
    pmVariantArray() = default;

    size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    wxVariant& Item(size_t i) { return m_items[i]; }
    const wxVariant& Item(size_t i) const { return m_items[i]; }
    wxVariant& operator[](size_t i) { return m_items[i]; }
    const wxVariant& operator[](size_t i) const { return m_items[i]; }

    // Appends copies of the value.
    void Add(const wxVariant& value, size_t copies = 1);
    // Puts copies of the value at the index (appends when the index is past the end).
    void Insert(const wxVariant& value, size_t index, size_t copies = 1);
    // Deletes a run of elements.
    void RemoveAt(size_t index, size_t count = 1);
    void Clear() { m_items.clear(); }
    void Reserve(size_t count) {}

    // The first value of that name (exact case), or null.
    const wxVariant* Find(const wxString& name) const;
    int Index(const wxString& name) const;

    // Orders the values by name without regard to case; equal names keep
    // their order.
    void SortByName();

    // Shorthands that append one named value.
    void AddString(const wxString& name, const wxString& value);
    void AddLong(const wxString& name, long value);
    void AddBool(const wxString& name, bool value);
    void AddDouble(const wxString& name, double value);

    std::deque<wxVariant>::iterator begin() { return m_items.begin(); }
    std::deque<wxVariant>::iterator end() { return m_items.end(); }
    std::deque<wxVariant>::const_iterator begin() const { return m_items.begin(); }
    std::deque<wxVariant>::const_iterator end() const { return m_items.end(); }

private:
    // A deque: values are never copied when the array grows (a variant
    // has no cheap move, and a project holds millions of them).
    std::deque<wxVariant> m_items;
};

// Orders two named values by name, ignoring case: negative, 0 or positive.
int pmCompareVariantNames(const wxVariant& a, const wxVariant& b);

// A value of the project file as a whole number, whatever type the file
// gave it; false (and the number untouched) when it is none, so that a
// hand-edited file never reaches the toolkit's conversions, which assert.
bool pmVariantToLong(const wxVariant& value, long& number);
// As pmVariantToLong, with a fallback for values that are no whole number.
long pmVariantToLongOr(const wxVariant& value, long fallback = 0);

// How many elements use each identifier name and each identifier value,
// counted afresh for one identifier pass over a document or a project.
#pragma once

#include <wx/string.h>
#include <map>

class wbIdentifierCounts
{
public:
    void Clear();

    void CountName(const wxString& name);
    void CountValue(long value);
    int GetNameCount(const wxString& name) const;
    int GetValueCount(long value) const;

    // True when an element other than the one whose current name (value) is
    // given uses the name (value): its own use does not count.
    bool IsNameTaken(const wxString& name, const wxString& ownName) const;
    bool IsValueTaken(long value, long ownValue) const;

private:
    std::map<wxString, int> m_names;
    std::map<long, int> m_values;
};

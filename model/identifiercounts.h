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
    // The lowest value from base up that IsValueTaken does not call taken.
    // Counts only grow between two Clear calls, so the values found taken
    // from a base up are not looked at again: a pass that gives n elements
    // new values takes time linear in n, not in its square.
    long FirstFreeValue(long base, long ownValue) const;

    // A value that an element of another design of the project carries
    // under the name: counted as taken (values are unique in the whole
    // project), and remembered with its name.
    void CountValueElsewhere(long value, const wxString& name);
    // The value the other designs give the name, when they give it one
    // value, no other name there has it and no element counted in this
    // design but the one of the own value uses it: a name then means one
    // number wherever headers of several designs meet. -1 otherwise.
    long GetValueElsewhere(const wxString& name, long ownValue) const;

private:
    std::map<wxString, int> m_names;
    std::map<long, int> m_values;
    // For each base asked for: every value from it up to the one kept is
    // taken (by an element other than the asker or not).
    mutable std::map<long, long> m_takenFrom;
    // Counted in the other designs: each value's count and its one name
    // (empty when several names share it), each name's one value (-2 when
    // it has several).
    std::map<long, int> m_elsewhereValues;
    std::map<long, wxString> m_elsewhereValueNames;
    std::map<wxString, long> m_elsewhereNameValues;
};

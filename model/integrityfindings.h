// The findings of the project analyser: what an element's integrity check
// reports (the check's number, the element, a second element it concerns and
// a message), or what a compiler kind finds about a build configuration,
// collected in one list per analysis.
#pragma once

#include <wx/string.h>

#include <vector>

class wbProxy;

class wbIntegrityErrorInstance
{
public:
    wbIntegrityErrorInstance(int definitionId = 0, wbProxy* element = nullptr, wbProxy* secondElement = nullptr);

    int m_definitionId = 0;
    wbProxy* m_element = nullptr;
    wbProxy* m_secondElement = nullptr;
    // A configuration finding: the configuration's place in the list its
    // compiler kind was given (0 for element checks) and its title. The
    // title is kept rather than the document, which the user may delete
    // while the finding is listed.
    int m_spare = 0;
    wxString m_configurationTitle;
    wxString m_message;
    bool m_valid = true;
};

class wbIntegrityErrorInstanceArray
{
public:
    wbIntegrityErrorInstanceArray() = default;
    ~wbIntegrityErrorInstanceArray();
    wbIntegrityErrorInstanceArray(const wbIntegrityErrorInstanceArray&) = delete;
    wbIntegrityErrorInstanceArray& operator=(const wbIntegrityErrorInstanceArray&) = delete;

    // Appends count copies of the finding.
    void Add(const wbIntegrityErrorInstance& finding, size_t count = 1);
    size_t GetCount() const { return m_items.size(); }
    wbIntegrityErrorInstance* Item(size_t index) const { return m_items[index]; }
    void Clear();

private:
    std::vector<wbIntegrityErrorInstance*> m_items;
};

// The number by which a finding's message names an element ("proxy:%ld"),
// valid while the element lives.
long wbElementLinkNumber(const wbProxy* element);

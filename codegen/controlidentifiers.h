// The control identifiers of a class as its header declares them: one
// "#define NAME value" line each, or, when identifiers are class enums, the
// entries of an enum inside the class. Standard toolkit identifiers and the
// project's external symbols are defined elsewhere and are not repeated.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>

class wbIdentifierLookup;

class wbControlIdentifierList
{
public:
    wbControlIdentifierList(bool enumMode, const wbIdentifierLookup* known);

    bool Contains(const wxString& name) const;
    // Records the identifier and returns what the header gains for it: a
    // "#define" line, an enum entry (preceded by ",\n" after the first
    // one, and without a line end), or nothing for a name listed already
    // or defined elsewhere.
    wxString Add(const wxString& name, long value);

    // A non-empty enum list as the class declares it.
    static wxString WrapEnum(const wxString& entries);

    const wxArrayString& GetNames() const { return m_names; }
    const wxArrayLong& GetValues() const { return m_values; }

private:
    bool m_enumMode;
    const wbIdentifierLookup* m_known;
    wxArrayString m_names;   // sorted
    wxArrayLong m_values;    // in the order the names came
    int m_entries = 0;       // enum entries written so far
};

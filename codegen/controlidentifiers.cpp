/*
 * Turns identifier names and values into header text, dropping repeats first and then names the
 * lookup already knows.
 */
#include "codegen/controlidentifiers.h"

#include "model/identifiernaming.h"

wbControlIdentifierList::wbControlIdentifierList(bool enumMode, const wbIdentifierLookup* known)
    : m_enumMode(enumMode), m_known(known), m_names(true)
{
}

bool wbControlIdentifierList::Contains(const wxString& name) const
{
    return m_names.Index(name) != wxNOT_FOUND;
}

wxString wbControlIdentifierList::Add(const wxString& name, long value)
{
    if (name.empty() || Contains(name))
        return wxString();
    // Recorded before the lookup is asked, so names defined elsewhere count as listed too.
    m_names.Add(name);
    m_values.Add(value);

    long tableValue = -1;
    if (m_known && m_known->FindIdentifier(name, tableValue))
        return wxString();
    if (!m_enumMode)
        return wxString::Format(wxT("#define %s %ld\n"), name, value);
    // The comma leads each later entry, so the list never ends with one.
    wxString entry = m_entries > 0 ? wxT(",\n") : wxT("");
    ++m_entries;
    return entry + wxString::Format(wxT("\t\t%s = %ld"), name, value);
}

wxString wbControlIdentifierList::WrapEnum(const wxString& entries)
{
    if (entries.empty())
        return entries;
    return wxT("\tenum {\n") + entries + wxT("\n\t};\n");
}

/*
 * Turns the values of a design between their in-memory form and the named entries of the project
 * file. The settings go by fixed names, while variables and event handlers carry their index in
 * the name, so reading sorts them back by number. Both `Read` methods answer false for a name they
 * do not own, which lets the caller offer the value elsewhere. Values read before an element
 * exists wait in the store until they are taken over or written back.
 */
#include "model/designrecord.h"

#include <climits>

#include "framework/variantarray.h"
#include "model/dialogdocument.h"
#include "model/property.h"

namespace
{
// The number after a prefix ("event-handler-12" -> 12); LONG_MAX without one.
long NumberAfterPrefix(const wxString& name, size_t prefixLength)
{
    // Names such as "variable-", "variable-2x" or "variable--3" give no usable number, so their
    // entries sort behind the numbered ones.
    long number = 0;
    if (!name.Mid(prefixLength).ToLong(&number) || number < 0)
        return LONG_MAX;
    return number;
}

// Places a numbered entry read from the file by its number.
void PlaceNumbered(wxArrayString& entries, std::vector<long>& numbers, long number, const wxString& text)
{
    // Entries already there that were not read with a number keep their
    // places as their numbers.
    if (numbers.size() != entries.size())
    {
        // A list filled by other means has no matching numbers, so each entry takes its index:
        // three such entries become 0, 1, 2, and one read as number 1 lands at index 2.
        numbers.clear();
        for (size_t i = 0; i < entries.size(); ++i)
            numbers.push_back(long(i));
    }
    size_t at = 0;
    // Passing equal numbers keeps duplicates in reading order. With 0, 1 and 10 present, number 2
    // stops at index 2, ahead of 10.
    while (at < numbers.size() && numbers[at] <= number)
        ++at;
    entries.Insert(text, at);
    numbers.insert(numbers.begin() + long(at), number);
}
}  // namespace

void wbDesignSettings::Write(pmVariantArray& values)
{
    values.AddLong(wxT("base-id"), m_baseId);
    values.AddBool(wxT("use-id-prefix"), m_useIdPrefix);
    values.AddString(wxT("id-prefix"), m_idPrefix);
    values.AddBool(wxT("use-id-suffix"), m_useIdSuffix);
    values.AddString(wxT("id-suffix"), m_idSuffix);
    values.AddString(wxT("app-kind"), m_appKind);
    // The older value stops at 2: mode 3 is written as "use-xrc" 2 and "working-mode" 3.
    m_useXrc = wxMin(m_workingMode, 2L);
    values.AddLong(wxT("use-xrc"), m_useXrc);
    values.AddLong(wxT("working-mode"), m_workingMode);
}

bool wbDesignSettings::Read(const wxString& name, const wxVariant& value)
{
    if (name == wxT("base-id"))
        m_baseId = VariantToLong(value);
    else if (name == wxT("use-id-prefix"))
        m_useIdPrefix = VariantToBool(value);
    else if (name == wxT("id-prefix"))
        m_idPrefix = VariantToString(value);
    else if (name == wxT("use-id-suffix"))
        m_useIdSuffix = VariantToBool(value);
    else if (name == wxT("id-suffix"))
        m_idSuffix = VariantToString(value);
    else if (name == wxT("use-xrc"))
    {
        m_useXrc = VariantToLong(value);
        // A file with "use-xrc" alone still gets its mode from it. When both are present,
        // "working-mode" has to be read later, or a mode of 3 would fall back to 2.
        if (m_useXrc != 0)
            m_workingMode = m_useXrc;
    }
    else if (name == wxT("working-mode"))
        m_workingMode = VariantToLong(value);
    else if (name == wxT("app-kind"))
        m_appKind = VariantToString(value);
    else
        return false;
    return true;
}

void wbDesignDeclarations::Write(pmVariantArray& values) const
{
    for (size_t i = 0; i < m_variables.size(); ++i)
        values.AddString(wxString::Format(wxT("%s%d"), wbVALUE_VARIABLE_PREFIX, int(i)), m_variables[i]);
    for (size_t i = 0; i < m_eventHandlers.size(); ++i)
        values.AddString(wxString::Format(wxT("%s%d"), wbVALUE_HANDLER_PREFIX, int(i)), m_eventHandlers[i]);
}

bool wbDesignDeclarations::Read(const wxString& name, const wxVariant& value)
{
    if (name.StartsWith(wbVALUE_VARIABLE_PREFIX))
        PlaceNumbered(m_variables, m_variableNumbers, NumberAfterPrefix(name, wxStrlen(wbVALUE_VARIABLE_PREFIX)),
                      VariantToString(value));
    else if (name.StartsWith(wbVALUE_HANDLER_PREFIX))
        PlaceNumbered(m_eventHandlers, m_handlerNumbers,
                      NumberAfterPrefix(name, wxStrlen(wbVALUE_HANDLER_PREFIX)), VariantToString(value));
    else
        return false;
    return true;
}

wxString wbStoredElementValues::GetKind() const
{
    return m_kind.IsNull() ? wxString() : VariantToString(m_kind);
}

std::vector<wxVariant> wbStoredElementValues::TakeValues()
{
    m_kind.MakeNull();
    std::vector<wxVariant> values;
    // Swapping empties the store before the caller reads the values again, so none is handed over
    // twice.
    values.swap(m_values);
    return values;
}

void wbStoredElementValues::Write(pmVariantArray& values) const
{
    for (const wxVariant& value : m_values)
        values.Add(value);
    // The sort covers the whole array, including what the caller added before. The kind goes in
    // afterwards, so its name does not decide its place.
    values.SortByName();
    if (!m_kind.IsNull())
        values.Insert(m_kind, 0);
}

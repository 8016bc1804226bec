/*
 * Walks a design from its top element down, parents before children, and turns each imported text
 * into its literal form, while non-empty code values are recorded as coming from a file. Each
 * element is handled in two passes: its properties are first read into two lists, and only then
 * are values set and recorded.
 */
#include "codegen/importedtexts.h"

#include "base/text/stringlists.h"
#include "codegen/stringliteral.h"
#include "model/codevalues.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"

#include <utility>
#include <vector>

namespace
{
// A list's items are texts each, the string generator reading each apart.
wxString PlainItems(const wxString& list)
{
    const wxArrayString items = SplitStringListItems(list);
    wxArrayString plain;
    for (const wxString& item : items)
        plain.Add(wbStringLiteral::PlainText(item));
    // Returning the list untouched when no item changed lets the caller's comparison find it equal
    // and set nothing.
    if (plain == items)
        return list;
    // A bar at the very end stands for no item but keeps an empty one
    // before it.
    return wxJoin(plain, wxT('|'), wxT('\0')) + (list.EndsWith(wxT("|")) ? wxT("|") : wxT(""));
}

void StoreTextsOf(wbProxy* element, bool undoable)
{
    // Names and values are copied here so that no property is set while the index loop below still
    // runs over the element's properties.
    std::vector<std::pair<wxString, wxString>> changes, code;
    const wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        const wbProperty* property = properties.GetNth(i);
        if (property && property->GetCodeKind() == wbCodeKind::UserCode && property->GetValueKind() == wbValueKind::String &&
            !property->GetValueAsString().empty())
            code.emplace_back(property->GetName(), property->GetValueAsString());
        if (!property || !wbIsImportedTextProperty(*property))
            continue;
        const wxString value = property->GetValueAsString();
        // A string list is converted item by item, since its bars separate items; any other text
        // is converted whole.
        const wxString literal = property->GetEditorKind() == wxT("stringlist") ? PlainItems(value)
                                                                                : wbStringLiteral::PlainText(value);
        if (literal != value)
            changes.emplace_back(property->GetName(), literal);
    }
    for (const auto& change : changes)
        element->SetPropertyString(change.first, change.second, undoable);
    // The undoable flag reaches only the text changes above, not these records.
    for (const auto& given : code)
        wbRecordValueFromFile(element, given.first, given.second);
    for (wbProxy* child : element->GetChildren())
        if (child)
            StoreTextsOf(child, undoable);
}
}  // namespace

bool wbIsImportedTextProperty(const wbProperty& property)
{
    return property.GetValueKind() == wbValueKind::String && property.GetCodeKind() == wbCodeKind::Text;
}

void wbStoreImportedTexts(wbProxy* top, bool undoable)
{
    if (top)
        StoreTextsOf(top, undoable);
}

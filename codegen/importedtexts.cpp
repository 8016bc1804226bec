#include "codegen/importedtexts.h"

#include "base/text/stringlists.h"
#include "codegen/stringliteral.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"

#include <utility>
#include <vector>

namespace
{
// The editors of values that are the program's own names, pictures and
// choices, never a text shown to the user or given to the toolkit.
const wxChar* const kNonTextEditors[] = {
    wxT("identifier"), wxT("image"),  wxT("font"),  wxT("colour"),  wxT("choice"),   wxT("editablechoice"),
    wxT("date"),       wxT("proxy-type"), wxT("icon-name"), wxT("type"), wxT("created"), wxT("readonly"),
    wxT("min-size"),   wxT("vs"),     wxT("vt"),    wxT("bool"),
};

// Values the code is written with as names or code, and the names of the
// files it is written to.
const wxChar* const kNonTextProperties[] = {
    wbPROP_ID_NAME,
    wbPROP_CLASS,
    wbPROP_BASE_CLASS,
    wbPROP_MEMBER_VARIABLE_NAME,
    wbPROP_SIZER_MEMBER_VARIABLE_NAME,
    wbPROP_STATIC_BOX_CLASS,
    wbPROP_WINDOW_KIND,
    wbPROP_PLATFORM,
    wbPROP_DATA_CLASS_NAME,
    wbPROP_DATA_VALIDATOR,
    wbPROP_HEADER_FILENAME,
    wbPROP_IMPLEMENTATION_FILENAME,
    wbPROP_XRC_FILENAME,
    wxT("Data variable"),
    wxT("Data source"),
    wxT("Data class header filename"),
    wxT("Data class implementation filename"),
    wxT("Data class manager window"),
    wxT("Resource function"),
    wxT("Event sources"),
    wxT("Custom arguments"),
    wxT("Custom ctor arguments"),
    wxT("Custom styles"),
    wxT("GrowableRows"),
    wxT("GrowableColumns"),
    wxT("Font"),
};

// The properties that keep a file's tags for the XRC file hold its markup.
const wxChar* const kKeptXRCPrefix = wxT("Kept XRC ");

// A list's items are texts each, the string generator reading each apart.
wxString PlainItems(const wxString& list)
{
    const wxArrayString items = SplitStringListItems(list);
    wxArrayString plain;
    for (const wxString& item : items)
        plain.Add(wbStringLiteral::PlainText(item));
    if (plain == items)
        return list;
    // A bar at the very end stands for no item but keeps an empty one
    // before it.
    return wxJoin(plain, wxT('|'), wxT('\0')) + (list.EndsWith(wxT("|")) ? wxT("|") : wxT(""));
}

void StoreTextsOf(wbProxy* element, bool undoable)
{
    std::vector<std::pair<wxString, wxString>> changes;
    const wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        const wbProperty* property = properties.GetNth(i);
        if (!property || !wbIsImportedTextProperty(*property))
            continue;
        const wxString value = property->GetValueAsString();
        const wxString literal = property->GetEditorKind() == wxT("stringlist") ? PlainItems(value)
                                                                                : wbStringLiteral::PlainText(value);
        if (literal != value)
            changes.emplace_back(property->GetName(), literal);
    }
    for (const auto& change : changes)
        element->SetPropertyString(change.first, change.second, undoable);
    for (wbProxy* child : element->GetChildren())
        if (child)
            StoreTextsOf(child, undoable);
}
}  // namespace

bool wbIsImportedTextProperty(const wbProperty& property)
{
    if (property.GetValueKind() != wbValueKind::String || !property.IsDefinedByClass())
        return false;
    const wxString& name = property.GetName();
    if (name.StartsWith(kKeptXRCPrefix))
        return false;
    for (const wxChar* editor : kNonTextEditors)
        if (property.GetEditorKind() == editor)
            return false;
    for (const wxChar* code : kNonTextProperties)
        if (name == code)
            return false;
    return true;
}

void wbStoreImportedTexts(wbProxy* top, bool undoable)
{
    if (top)
        StoreTextsOf(top, undoable);
}

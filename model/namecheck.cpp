#include "model/namecheck.h"

#include <wx/intl.h>

#include <set>

#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "model/dialogdocument.h"
#include "model/toolkitclasses.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
bool HasEventHandlers(wbProxy* element)
{
    wbDialogDocument* document = GetElementDocument(element);
    return document && !document->m_declarations.m_eventHandlers.empty();
}

// The rule of a name: what a CppName property names as its set.
enum class NameKind
{
    Class,
    BaseClass,
    MadeClass,
    Identifier,
    DataManager,
    Plain
};

NameKind KindOf(const wbProperty& property)
{
    const wxString rule = property.GetCodeSet();
    if (rule == wbCPP_NAME_CLASS)
        return NameKind::Class;
    if (rule == wbCPP_NAME_BASE_CLASS)
        return NameKind::BaseClass;
    if (rule == wbCPP_NAME_MADE_CLASS)
        return NameKind::MadeClass;
    if (rule == wbCPP_NAME_IDENTIFIER)
        return NameKind::Identifier;
    if (rule == wbCPP_NAME_DATA_MANAGER)
        return NameKind::DataManager;
    return NameKind::Plain;
}

// The values the check holds to a rule: C++ names and the names of the
// files the code includes.
bool IsChecked(const wbProperty& property)
{
    const wbCodeKind kind = property.GetCodeKind();
    return (kind == wbCodeKind::CppName || kind == wbCodeKind::FileName) &&
           property.GetValueKind() == wbValueKind::String;
}

// How a name must read: a plain identifier where the code declares it
// (a class it defines, a variable, an enumerator), a qualified name where
// it only refers to a class declared elsewhere. A class defined elsewhere
// may sit in a namespace; the class the element defines is declared as
// "class Name".
bool IsQualifiedKind(wbProxy* element, NameKind kind)
{
    switch (kind)
    {
    case NameKind::Class:
        return !element->HasOwnClass();
    case NameKind::BaseClass:
    case NameKind::MadeClass:
    case NameKind::DataManager:
        return true;
    default:
        return false;
    }
}

// Whether the name may be left empty.
bool MayBeEmpty(wbProxy* element, NameKind kind)
{
    switch (kind)
    {
    case NameKind::Class:
    case NameKind::BaseClass:
        return !element->HasOwnClass();
    case NameKind::MadeClass:
        return false;
    case NameKind::Identifier:
        // A window without one is made with wxID_ANY and its handlers are
        // connected to the window itself. A class loads its resource by its
        // identifier, and a window loaded from a resource is found by its
        // identifier only, so those need one.
        return !element->IsWindowElement() ||
               (!element->HasOwnClass() && !(element->UsesXRC() && HasEventHandlers(element)));
    default:
        return true;
    }
}

// Whether the element's identifier is only an XRC name: generated as XRC,
// a window without a class of its own is named in the code by the text
// the resource gives it (XRCID), and nothing declares it; the code of no
// mode names a menu bar, or a menu without an identifier value, by its
// identifier. Any name the toolkit's loader accepts stands there; the code
// writes it as a literal.
bool IsXRCNameOnly(wbProxy* element)
{
    if (element->HasTrait(wbTRAIT_MENU_BAR) ||
        (element->HasTrait(wbTRAIT_MENU) && !element->HasProperty(wbPROP_ID_VALUE)))
        return true;
    return !element->HasOwnClass() && element->UsesXRC();
}

// Whether the element's value of a name of the kind can stand in the code.
// What the rule depends on is asked only when the value needs it: every
// element of every design is checked before its code is written.
bool Stands(wbProxy* element, NameKind kind, const wxString& value)
{
    if (value.empty())
        return MayBeEmpty(element, kind);
    // An object the loader makes under a name of its handler's own (a
    // menu's "break") is no class of the code's: the code names it nowhere.
    if (kind == NameKind::Class && !element->HasOwnClass() && wbIsLoaderPseudoClass(value))
        return true;
    if (kind == NameKind::DataManager && (value == wxT("<This>") || value == wxT("<None>")))
        return true;
    if (IsQualifiedKind(element, kind) ? IsQualifiedCppName(value) : IsCppIdentifier(value))
        return true;
    return kind == NameKind::Identifier && IsXRCNameOnly(element);
}

// Whether the element's value of the property stands.
bool PropertyStands(wbProxy* element, const wbProperty& property)
{
    const wxString value = property.GetValueAsString();
    if (property.GetCodeKind() == wbCodeKind::FileName)
    {
        // Between the quotes of an #include (the code names the file by a
        // path with slashes): no quote or line end, no trigraph.
        for (wxUniChar c : value)
            if (c == wxT('"') || c.GetValue() < 0x20 || c.GetValue() == 0x7F)
                return false;
        return !value.Contains(wxT("??"));
    }
    return Stands(element, KindOf(property), value);
}

wxString Describe(wbProxy* element)
{
    const wxString label = element->GetLabel();
    return label.empty() ? wxString(element->GetClassInfo()->GetClassName()) : label;
}

// One problem line: the element, what in it holds the name, and why the
// name cannot stand.
// Why the value of a name of the kind cannot stand.
wxString Why(wbProxy* element, const wbProperty& property, const wxString& value)
{
    if (property.GetCodeKind() == wbCodeKind::FileName)
        return wxString::Format(_("\"%s\" cannot be the name of a file the code includes: it holds a quote, "
                                  "a control character or \"??\"."),
                                value);
    return IsQualifiedKind(element, KindOf(property))
               ? wxString::Format(_("\"%s\" is not a valid C++ class name."), value)
               : wxString::Format(_("\"%s\" is not a valid C++ identifier."), value);
}

void AddProblem(wxArrayString& problems, wbProxy* element, const wxString& where, const wxString& why)
{
    problems.Add(wxString::Format(_("Element \"%s\", %s: %s"), Describe(element), where, why));
}

wxString IdentifierRefusal(const wxString& value)
{
    return wxString::Format(_("\"%s\" is not a valid C++ identifier."), value);
}

// The event handlers and member variables that the element's document
// records.
void CheckDocumentNames(wbProxy* element, wbDialogDocument* document, wxArrayString& problems)
{
    for (const wxString& entry : document->m_declarations.m_eventHandlers)
    {
        wxString type, function, action, parameter, className;
        if (SplitEventHandlerSpec(entry, type, function, action, parameter, className) &&
            !IsCppIdentifier(function))
            AddProblem(problems, element, wxString::Format(_("event handler for %s"), type),
                       IdentifierRefusal(function));
    }
    for (const wxString& entry : document->m_declarations.m_variables)
    {
        wxString name, defaultValue, type, root, comment;
        int access = 0;
        bool dataClass = false;
        // A short entry still counts; generation leaves out one without a
        // name.
        ParseMemberVariableSpec(entry, name, defaultValue, type, root, access, dataClass, comment);
        if (!name.empty() && !IsCppIdentifier(name))
            AddProblem(problems, element, _("member variable"), IdentifierRefusal(name));
    }
}

void CheckTree(wbProxy* element, std::set<wbDialogDocument*>& seen, wxArrayString& problems)
{
    const wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        const wbProperty* property = properties.GetNth(i);
        if (!property || !IsChecked(*property) || PropertyStands(element, *property))
            continue;
        const wxString value = property->GetValueAsString();
        AddProblem(problems, element, wxString::Format(_("property \"%s\""), property->GetName()),
                   Why(element, *property, value));
    }
    wbDialogDocument* document = GetElementDocument(element);
    if (document && seen.insert(document).second)
        CheckDocumentNames(element, document, problems);
    for (wbProxy* child : element->GetChildren())
        CheckTree(child, seen, problems);
}
}  // namespace

wxString wbGetNameRefusal(wbProxy* element, const wxString& property)
{
    const wbProperty* found = element ? element->GetProperties().FindProperty(property) : nullptr;
    if (!found || !IsChecked(*found) || PropertyStands(element, *found))
        return wxString();
    return wxString::Format(_("Sorry, %s"), Why(element, *found, found->GetValueAsString()));
}

wbNameGuard::wbNameGuard(wbProxy* element, const wxString& editedProperty) : m_element(element)
{
    const wbProperties& properties = element->GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        const wbProperty* property = properties.GetNth(i);
        if (property && IsChecked(*property) &&
            (property->GetName() == editedProperty || PropertyStands(element, *property)))
            m_guarded.Add(property->GetName());
    }
}

wxString wbNameGuard::GetRefusal() const
{
    for (const wxString& property : m_guarded)
    {
        const wxString refusal = wbGetNameRefusal(m_element, property);
        if (!refusal.empty())
            return refusal;
    }
    return wxString();
}

bool wbCheckElementNames(wbProxy* element, wxArrayString& problems)
{
    if (!element)
        return true;
    const size_t before = problems.size();
    std::set<wbDialogDocument*> seen;
    CheckTree(element, seen, problems);
    return problems.size() == before;
}

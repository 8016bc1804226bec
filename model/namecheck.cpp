#include "model/namecheck.h"

#include <wx/intl.h>

#include <set>

#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
// How a name must read: a plain identifier where the code declares it
// (a class it defines, a variable, an enumerator), a qualified name where
// it only refers to a class declared elsewhere.
struct NameRule
{
    bool qualified = false;
    bool emptyAllowed = true;
};

bool HasEventHandlers(wbProxy* element)
{
    wbDialogDocument* document = GetElementDocument(element);
    return document && !document->GetEventHandlers().empty();
}

// The properties that hold names, in the order of wbGetNamePropertyNames.
enum class NameKind
{
    Class,
    BaseClass,
    StaticBoxClass,
    Identifier,
    MemberVariable,
    SizerMemberVariable
};

const wxChar* const kNameProperties[] = {wbPROP_CLASS,   wbPROP_BASE_CLASS,           wbPROP_STATIC_BOX_CLASS,
                                         wbPROP_ID_NAME, wbPROP_MEMBER_VARIABLE_NAME, wbPROP_SIZER_MEMBER_VARIABLE_NAME};

bool FindKind(const wxString& property, NameKind& kind)
{
    for (size_t i = 0; i < WXSIZEOF(kNameProperties); ++i)
        if (property == kNameProperties[i])
        {
            kind = NameKind(i);
            return true;
        }
    return false;
}

// Whether a name of the kind may be qualified: a class defined elsewhere
// may sit in a namespace; the class the element defines is declared as
// "class Name".
bool IsQualifiedKind(wbProxy* element, NameKind kind)
{
    switch (kind)
    {
    case NameKind::Class:
        return !element->HasOwnClass();
    case NameKind::BaseClass:
    case NameKind::StaticBoxClass:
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
    case NameKind::StaticBoxClass:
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

// The rule for the property of the element; false when it names nothing.
bool FindRule(wbProxy* element, const wxString& property, NameRule& rule)
{
    NameKind kind;
    if (!FindKind(property, kind) || !element->HasProperty(property))
        return false;
    rule = {IsQualifiedKind(element, kind), MayBeEmpty(element, kind)};
    return true;
}

bool Satisfies(const NameRule& rule, const wxString& value)
{
    if (value.empty())
        return rule.emptyAllowed;
    return rule.qualified ? IsQualifiedCppName(value) : IsCppIdentifier(value);
}

wxString Describe(wbProxy* element)
{
    const wxString label = element->GetLabel();
    return label.empty() ? wxString(element->GetClassInfo()->GetClassName()) : label;
}

// One problem line: the element, what in it holds the name, and why the
// name cannot stand.
void AddProblem(wxArrayString& problems, wbProxy* element, const wxString& where, const wxString& value,
                bool qualified)
{
    const wxString why = qualified ? wxString::Format(_("\"%s\" is not a valid C++ class name."), value)
                                   : wxString::Format(_("\"%s\" is not a valid C++ identifier."), value);
    problems.Add(wxString::Format(_("Element \"%s\", %s: %s"), Describe(element), where, why));
}

// The event handlers and member variables that the element's document
// records.
void CheckDocumentNames(wbProxy* element, wbDialogDocument* document, wxArrayString& problems)
{
    for (const wxString& entry : document->GetEventHandlers())
    {
        wxString type, function, action, parameter, className;
        if (SplitEventHandlerSpec(entry, type, function, action, parameter, className) &&
            !IsCppIdentifier(function))
            AddProblem(problems, element, wxString::Format(_("event handler for %s"), type), function, false);
    }
    for (const wxString& entry : document->GetVariables())
    {
        wxString name, defaultValue, type, root, comment;
        int access = 0;
        bool dataClass = false;
        // A short entry still counts; generation leaves out one without a
        // name.
        ParseMemberVariableSpec(entry, name, defaultValue, type, root, access, dataClass, comment);
        if (!name.empty() && !IsCppIdentifier(name))
            AddProblem(problems, element, _("member variable"), name, false);
    }
}

void CheckTree(wbProxy* element, std::set<wbDialogDocument*>& seen, wxArrayString& problems)
{
    // Every element of every design is checked before its code is written:
    // what the rule depends on is asked only when the value needs it.
    for (size_t i = 0; i < WXSIZEOF(kNameProperties); ++i)
    {
        const wxChar* const property = kNameProperties[i];
        if (!element->HasProperty(property))
            continue;
        const NameKind kind = NameKind(i);
        const wxString value = element->GetPropertyString(property);
        const bool stands = value.empty() ? MayBeEmpty(element, kind)
                                          : IsQualifiedKind(element, kind) ? IsQualifiedCppName(value)
                                                                            : IsCppIdentifier(value);
        if (!stands)
            AddProblem(problems, element, wxString::Format(_("property \"%s\""), property), value,
                       IsQualifiedKind(element, kind));
    }
    wbDialogDocument* document = GetElementDocument(element);
    if (document && seen.insert(document).second)
        CheckDocumentNames(element, document, problems);
    for (wbProxy* child : element->GetChildren())
        CheckTree(child, seen, problems);
}
}  // namespace

const wxArrayString& wbGetNamePropertyNames()
{
    static const wxArrayString names = [] {
        wxArrayString list;
        for (const wxChar* name : kNameProperties)
            list.Add(name);
        return list;
    }();
    return names;
}

wxString wbGetNameRefusal(wbProxy* element, const wxString& property)
{
    NameRule rule;
    if (!element || !FindRule(element, property, rule))
        return wxString();
    const wxString value = element->GetPropertyString(property);
    if (Satisfies(rule, value))
        return wxString();
    return rule.qualified ? wxString::Format(_("Sorry, \"%s\" is not a valid C++ class name."), value)
                          : wxString::Format(_("Sorry, \"%s\" is not a valid C++ identifier."), value);
}

wbNameGuard::wbNameGuard(wbProxy* element, const wxString& editedProperty) : m_element(element)
{
    for (const wxString& property : wbGetNamePropertyNames())
        if (property == editedProperty || wbGetNameRefusal(element, property).empty())
            m_guarded.Add(property);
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

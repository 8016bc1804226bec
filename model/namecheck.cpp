#include "model/namecheck.h"

#include <wx/intl.h>

#include <set>

#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "model/dialogdocument.h"
#include "model/toolkitclasses.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
bool HasEventHandlers(wbProxy* element)
{
    wbDialogDocument* document = GetElementDocument(element);
    return document && !document->m_declarations.m_eventHandlers.empty();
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
    if (IsQualifiedKind(element, kind) ? IsQualifiedCppName(value) : IsCppIdentifier(value))
        return true;
    return kind == NameKind::Identifier && IsXRCNameOnly(element);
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
    for (const wxString& entry : document->m_declarations.m_eventHandlers)
    {
        wxString type, function, action, parameter, className;
        if (SplitEventHandlerSpec(entry, type, function, action, parameter, className) &&
            !IsCppIdentifier(function))
            AddProblem(problems, element, wxString::Format(_("event handler for %s"), type), function, false);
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
            AddProblem(problems, element, _("member variable"), name, false);
    }
}

void CheckTree(wbProxy* element, std::set<wbDialogDocument*>& seen, wxArrayString& problems)
{
    for (size_t i = 0; i < WXSIZEOF(kNameProperties); ++i)
    {
        const wxChar* const property = kNameProperties[i];
        if (!element->HasProperty(property))
            continue;
        const NameKind kind = NameKind(i);
        const wxString value = element->GetPropertyString(property);
        if (!Stands(element, kind, value))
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
    NameKind kind;
    if (!element || !FindKind(property, kind) || !element->HasProperty(property))
        return wxString();
    const wxString value = element->GetPropertyString(property);
    if (Stands(element, kind, value))
        return wxString();
    return IsQualifiedKind(element, kind)
               ? wxString::Format(_("Sorry, \"%s\" is not a valid C++ class name."), value)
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

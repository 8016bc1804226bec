/*
 * Keeps the event records and member functions that elements and generated classes offer, and
 * edits the list of pending code changes. Event lists are built on demand: the first request for
 * an element's class makes a list, has the element fill it and stores it in a cache shared by the
 * whole program, and later requests get the same list. For the two custom kinds the key also
 * includes the custom class name, and invalidating that name makes the next request rebuild the
 * list. The lists own their records, so a pointer to a record lasts only until its list is cleared
 * or deleted.
 */
#include "model/eventhandlers.h"

#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbEventHandlerInfo, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wbFunctionInfo, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wbCodeChange, wxObject);

wbEventHandlerInfo::wbEventHandlerInfo(int eventType, const wxString& eventTypeName,
                                       const wxString& tableMacro, const wxString& eventClass,
                                       const wxString& defaultBody, const wxString& handlerNameTemplate,
                                       const wxString& description, int flags,
                                       const wxString& eventTypeList)
    : m_eventType(eventType),
      m_eventTypeName(eventTypeName),
      m_tableMacro(tableMacro),
      m_eventClass(eventClass),
      m_defaultBody(defaultBody),
      m_handlerNameTemplate(handlerNameTemplate),
      m_description(description),
      m_flags(flags),
      m_eventTypeList(eventTypeList)
{
}

wbEventHandlerInfo* wbEventHandlerInfos::AddHandlerInfo(int eventType, const wxString& eventTypeName,
                                                        const wxString& tableMacro,
                                                        const wxString& eventClass,
                                                        const wxString& defaultBody,
                                                        const wxString& handlerNameTemplate,
                                                        const wxString& description, int flags,
                                                        const wxString& eventTypeList)
{
    // The list owns the new record; the returned pointer is for further adjustment. Names are not
    // checked for duplicates: both lookups return the earliest match.
    auto* info = new wbEventHandlerInfo(eventType, eventTypeName, tableMacro, eventClass, defaultBody,
                                        handlerNameTemplate, description, flags, eventTypeList);
    m_infos.push_back(info);
    return info;
}

wbEventHandlerInfo* wbEventHandlerInfos::FindByEventName(const wxString& eventTypeName) const
{
    for (wbEventHandlerInfo* info : m_infos)
        if (info->m_eventTypeName == eventTypeName)
            return info;
    return nullptr;
}

wbEventHandlerInfo* wbEventHandlerInfos::FindByMacro(const wxString& macro) const
{
    // A stored macro "EVT_X(%s)" is compared as "EVT_X", so the text passed in must have no
    // parenthesis. BeforeFirst returns the whole string when there is none, so a bare macro name
    // matches too.
    for (wbEventHandlerInfo* info : m_infos)
        if (info->m_tableMacro.BeforeFirst(wxT('(')) == macro)
            return info;
    return nullptr;
}

void wbEventHandlerInfos::Clear()
{
    for (wbEventHandlerInfo* info : m_infos)
        delete info;
    m_infos.clear();
}

namespace
{
// The descriptions made so far, freed when the program ends.
struct HandlerInfoCache
{
    ~HandlerInfoCache()
    {
        for (wbEventHandlerInfos* entry : entries)
            delete entry;
    }
    std::vector<wbEventHandlerInfos*> entries;
};

std::vector<wbEventHandlerInfos*>& Cache()
{
    // Built on the first call, so the cache can be used whatever the order in which static objects
    // of other sources are initialised.
    static HandlerInfoCache cache;
    return cache.entries;
}

// The custom class an element stands for, when it is one of the two kinds
// whose events come from a user definition.
bool GetCustomClass(wbProxy* element, wxString& customClass)
{
    wxClassInfo* info = element->GetClassInfo();
    for (const wxChar* kind : {wxT("wbCustomCtrlProxy"), wxT("wbCustomBookProxy")})
    {
        wxClassInfo* custom = wxClassInfo::FindClass(kind);
        // FindClass gives null when no class of that name is registered; that kind is then
        // skipped. IsKindOf also accepts derived classes.
        if (custom && info->IsKindOf(custom))
        {
            customClass = element->GetCustomClassName();
            return true;
        }
    }
    return false;
}
}  // namespace

wbEventHandlerInfos* GetCachedEventHandlerInfos(wbProxy* element)
{
    if (!element)
        return nullptr;
    wxString customClass;
    bool custom = GetCustomClass(element, customClass);
    wbEventHandlerInfos* list = nullptr;
    for (wbEventHandlerInfos* entry : Cache())
    {
        // The exact class is compared, so a derived class with class information of its own gets a
        // separate list.
        if (entry->m_classInfo != element->GetClassInfo())
            continue;
        // Lists of ordinary classes are returned before the stale mark is looked at, so marking
        // one has no effect.
        if (!custom)
            return entry;
        if (entry->m_customClass != customClass)
            continue;
        if (!entry->m_stale)
            return entry;
        // The definition is reloaded before the handlers are defined again. The list object is
        // kept, so pointers to it stay good, but Clear deletes the records they led to.
        element->ReloadCustomClass();
        entry->Clear();
        entry->m_stale = false;
        list = entry;
        break;
    }
    if (!list)
    {
        list = new wbEventHandlerInfos(element->GetClassInfo(), custom ? customClass : wxString());
        Cache().push_back(list);
    }
    // Reached only with an empty list, new or just cleared; filling one that still had records
    // would double them.
    element->DefineEventHandlers(*list);
    return list;
}

// Only marks the lists, since rebuilding needs an element, which the next request brings. The loop
// goes on after a match because lists of different element classes can share a custom class name.
void InvalidateEventHandlerInfos(const wxString& customClass)
{
    for (wbEventHandlerInfos* entry : Cache())
        if (entry->m_customClass == customClass)
            entry->m_stale = true;
}

void ClearEventHandlerInfoCache()
{
    // The vector is emptied after the deletes, so the cache's destructor doesn't free the same
    // lists again at exit.
    for (wbEventHandlerInfos* entry : Cache())
        delete entry;
    Cache().clear();
}

wxString wbFunctionInfo::GetDeclaration() const
{
    wxString result;
    if (m_virtual)
        result += wxT("virtual ");
    result += m_returnType + wxT(" ") + m_name + wxT("(") + m_declarationArguments + wxT(")");
    if (!m_qualifiers.empty())
        result += wxT(" ") + m_qualifiers;
    result += wxT(";");
    return result;
}

wxString wbFunctionInfo::GetDefinition(const wxString& className) const
{
    // "virtual" is left out because C++ allows it only inside the class. With return type "bool",
    // class "Foo", name "Bar" and qualifier "const" the first line is "bool Foo::Bar() const".
    wxString result = m_returnType + wxT(" ") + className + wxT("::") + m_name + wxT("(") +
                      m_definitionArguments + wxT(")");
    if (!m_qualifiers.empty())
        result += wxT(" ") + m_qualifiers;
    // The closing brace follows the body directly, so a body needs its own final line break to put
    // the brace on a separate line.
    result += wxT("\n{\n") + m_body + wxT("}\n");
    return result;
}

wbFunctionInfo* wbFunctionInfos::AddFunctionInfo(const wxString& name, const wxString& returnType,
                                                 const wxString& declarationArguments,
                                                 const wxString& definitionArguments,
                                                 const wxString& qualifiers, const wxString& body,
                                                 const wxString& description)
{
    auto* info = new wbFunctionInfo;
    info->m_name = name;
    info->m_returnType = returnType;
    info->m_declarationArguments = declarationArguments;
    info->m_definitionArguments = definitionArguments;
    info->m_qualifiers = qualifiers;
    info->m_body = body;
    info->m_description = description;
    m_functions.push_back(info);
    return info;
}

wbFunctionInfo* wbFunctionInfos::FindByName(const wxString& name) const
{
    for (wbFunctionInfo* info : m_functions)
        if (info->m_name == name)
            return info;
    return nullptr;
}

void wbFunctionInfos::Clear()
{
    for (wbFunctionInfo* info : m_functions)
        delete info;
    m_functions.clear();
}

wbCodeChange::wbCodeChange(wbProxy* element, const wbProperty& property, const wxVariant& previousValue,
                           const wxString& className)
    : m_property(property), m_previousValue(previousValue), m_className(className), m_element(element)
{
}

// The kind is stored as the state, and the text also as the class name, which is where
// wbCancelFunctionRemoval looks for the qualified name.
wbCodeChange::wbCodeChange(wbProxy* element, int kind, const wxString& text)
    : m_property(wxString(wxT("Kind")), text), m_className(text), m_state(kind), m_element(element)
{
}

void wbCancelFunctionRemoval(std::vector<wbCodeChange*>& changes, const wxString& qualifiedName)
{
    for (auto it = changes.begin(); it != changes.end();)
    {
        // State 1 marks a removal; changes with another state stay even when their text matches.
        if ((*it)->m_state == 1 && (*it)->m_className == qualifiedName)
        {
            delete *it;
            // erase returns the element after the removed one, so the iterator advances only in
            // the other branch. The scan runs to the end and drops repeated removals as well.
            it = changes.erase(it);
        }
        else
            ++it;
    }
}

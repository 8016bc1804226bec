// Records of the events an element offers, the member functions a generated
// class carries, and the renames that must still reach the user's code.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/variant.h>

#include <vector>

#include "model/property.h"

class wbProxy;

// One event that an element offers.
class wbEventHandlerInfo : public wxObject
{
public:
    wbEventHandlerInfo() = default;
    wbEventHandlerInfo(int eventType, const wxString& eventTypeName, const wxString& tableMacro,
                       const wxString& eventClass, const wxString& defaultBody,
                       const wxString& handlerNameTemplate, const wxString& description, int flags,
                       const wxString& eventTypeList = wxEmptyString);

    // Bits of the flags.
    enum
    {
        OwnIdIsMinusOne = 1,   // in the class's own table the identifier is "-1"
        WindowEvent = 2,       // carries no identifier: only for the class's own element
        AlwaysConnect = 4
    };

    int m_eventType = 0;
    wxString m_eventTypeName;
    wxString m_tableMacro;
    wxString m_eventClass;
    wxString m_defaultBody;
    wxString m_handlerNameTemplate;
    wxString m_description;
    int m_flags = 0;
    // For a record that stands for several event types: their names joined by "|".
    wxString m_eventTypeList;

private:
    wxDECLARE_DYNAMIC_CLASS(wbEventHandlerInfo);
};

// An owning list of event records, with the key under which it is cached.
class wbEventHandlerInfos : public wxObject
{
public:
    wbEventHandlerInfos() = default;
    wbEventHandlerInfos(wxClassInfo* classInfo, const wxString& customClass)
        : m_classInfo(classInfo), m_customClass(customClass) {}
    ~wbEventHandlerInfos() override { Clear(); }
    wbEventHandlerInfos(const wbEventHandlerInfos&) = delete;
    wbEventHandlerInfos& operator=(const wbEventHandlerInfos&) = delete;

    wbEventHandlerInfo* AddHandlerInfo(int eventType, const wxString& eventTypeName,
                                       const wxString& tableMacro, const wxString& eventClass,
                                       const wxString& defaultBody, const wxString& handlerNameTemplate,
                                       const wxString& description, int flags,
                                       const wxString& eventTypeList = wxEmptyString);
    wbEventHandlerInfo* FindByEventName(const wxString& eventTypeName) const;
    // The record whose table macro, cut before its first "(", equals the text.
    wbEventHandlerInfo* FindByMacro(const wxString& macro) const;
    void Clear();

    size_t GetCount() const { return m_infos.size(); }
    wbEventHandlerInfo* Item(size_t i) const { return i < m_infos.size() ? m_infos[i] : nullptr; }

    wxClassInfo* m_classInfo = nullptr;
    wxString m_customClass;
    bool m_stale = false;

private:
    std::vector<wbEventHandlerInfo*> m_infos;
};

// The cached event list of an element's class (and custom class).
wbEventHandlerInfos* GetCachedEventHandlerInfos(wbProxy* element);
// Marks stale every cached list of that custom class.
void InvalidateEventHandlerInfos(const wxString& customClass);
void ClearEventHandlerInfoCache();

// One member function of a generated class.
class wbFunctionInfo : public wxObject
{
public:
    wbFunctionInfo() = default;

    wxString GetDeclaration() const;
    wxString GetDefinition(const wxString& className) const;

    wxString m_name;
    wxString m_returnType;
    wxString m_declarationArguments;
    wxString m_definitionArguments;
    wxString m_body;
    wxString m_description;
    wxString m_qualifiers;
    bool m_virtual = false;

private:
    wxDECLARE_DYNAMIC_CLASS(wbFunctionInfo);
};

class wbFunctionInfos : public wxObject
{
public:
    wbFunctionInfos() = default;
    ~wbFunctionInfos() override { Clear(); }
    wbFunctionInfos(const wbFunctionInfos&) = delete;
    wbFunctionInfos& operator=(const wbFunctionInfos&) = delete;

    wbFunctionInfo* AddFunctionInfo(const wxString& name, const wxString& returnType,
                                    const wxString& declarationArguments,
                                    const wxString& definitionArguments, const wxString& qualifiers,
                                    const wxString& body, const wxString& description);
    wbFunctionInfo* FindByName(const wxString& name) const;
    void Clear();

    size_t GetCount() const { return m_functions.size(); }
    wbFunctionInfo* Item(size_t i) const { return i < m_functions.size() ? m_functions[i] : nullptr; }

private:
    std::vector<wbFunctionInfo*> m_functions;
};

// A pending change that code generation applies to the user's code.
class wbCodeChange : public wxObject
{
public:
    wbCodeChange() = default;
    wbCodeChange(wbProxy* element, const wbProperty& property, const wxVariant& previousValue,
                 const wxString& className);
    // A change of a given kind with a text (for example a function that
    // the user took away).
    wbCodeChange(wbProxy* element, int kind, const wxString& text);

    wbProperty m_property;
    wxVariant m_previousValue;
    wxString m_className;
    int m_state = 0;
    wbProxy* m_element = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(wbCodeChange);
};

// Drops the pending removal of the function of that qualified name
// ("Class::Function") from the changes: the user wants it again.
void wbCancelFunctionRemoval(std::vector<wbCodeChange*>& changes, const wxString& qualifiedName);

// What a design element takes from its custom control definition.
#include "custom/customcontrols.h"

#include "base/text/numbertext.h"
#include "model/codevalues.h"
#include "model/eventhandlers.h"
#include "model/property.h"
#include "model/proxy.h"

#include <cstdlib>

namespace
{
// The coder is created on first use, so it exists however early SetPropertyValueCoder is called.
// Returning a reference lets that method assign to it.
wbPropertyValueCoder& ValueCoder()
{
    static wbPropertyValueCoder coder;
    return coder;
}

// The leading decimal integer of a text, 0 when there is none.
long LeadingInteger(const wxString& text)
{
    // "12px" gives 12 and "abc" gives 0.
    return std::strtol(text.utf8_str(), nullptr, 10);
}

// The two words match only in lower case. Other text counts as a number, so "1" is true, while
// "True" and an empty text have no leading digits and are false.
bool BoolFromText(const wxString& text)
{
    if (text == wxT("true"))
        return true;
    if (text == wxT("false"))
        return false;
    return LeadingInteger(text) != 0;
}

// The variant carries the property's name, by which GenerateSetterCalls later finds the value on
// the element. Types without a branch here, such as wxString, keep the default as text.
wxVariant DefaultValue(const wbCustomControlProperty& property)
{
    const wxString& type = property.m_type;
    if (type == wxT("int") || type == wxT("long"))
        return wxVariant(LeadingInteger(property.m_defaultValue), property.m_name);
    if (type == wxT("float") || type == wxT("double"))
        return wxVariant(StringToDouble(property.m_defaultValue), property.m_name);
    if (type == wxT("bool"))
        return wxVariant(BoolFromText(property.m_defaultValue), property.m_name);
    return wxVariant(property.m_defaultValue, property.m_name);
}

// An editor other than "default" wins over the type. An empty result means that neither the editor
// nor the type picks a kind.
wxString EditorKind(const wbCustomControlProperty& property)
{
    if (property.m_editor != wxT("default"))
        return property.m_editor;
    if (property.m_type == wxT("wxArrayString"))
        return wxT("stringlist");
    return wxString();
}
}  // namespace

void wbCustomControlDefinition::SetPropertyValueCoder(const wbPropertyValueCoder& coder)
{
    ValueCoder() = coder;
}

// Together with AddStyleProperties this covers each property once: normal kinds here, the others
// there.
bool wbCustomControlDefinition::AddProperties(wbProxy* element) const
{
    for (const auto& property : m_properties)
    {
        if (property->m_kind != wbCUSTOM_PROPERTY_NORMAL)
            continue;
        element->GetProperties().AddProperty(
            new wbProperty(property->m_description, DefaultValue(*property), EditorKind(*property)));
    }
    return true;
}

bool wbCustomControlDefinition::AddStyleProperties(wbProxy* element) const
{
    for (const auto& property : m_properties)
    {
        if (property->m_kind == wbCUSTOM_PROPERTY_NORMAL)
            continue;
        // Every kind that is neither normal nor a style lands in the extended style group. Both
        // groups hold booleans, whatever type the definition gives.
        const wxString group = property->m_kind == wbCUSTOM_PROPERTY_STYLE ? wxT("window-style")
                                                                           : wxT("window-style-ex");
        element->GetProperties().AddProperty(new wbProperty(
            property->m_description, wxVariant(BoolFromText(property->m_defaultValue), property->m_name),
            wxEmptyString, group));
    }
    return true;
}

void wbCustomControlDefinition::AddEventHandlers(wbProxy*, wbEventHandlerInfos& infos) const
{
    for (const auto& event : m_events)
    {
        wxString body = event->m_code;
        // A body "Foo();" gets a line end, one that has it stays as it is, and an empty body stays
        // empty so that it can still be told from real code.
        if (!body.empty() && !body.EndsWith(wxT("\n")))
            body += wxT("\n");
        infos.AddHandlerInfo(0, event->m_name, event->m_macro, event->m_eventClass, body,
                             event->m_functionName, event->m_description, 0, wxEmptyString);
    }
}

// Names already in the array are not added again, so a caller can pass one it has begun to fill.
void wbCustomControlDefinition::GetTranslatablePropertyNames(wbProxy*, wxArrayString& names) const
{
    for (const auto& property : m_properties)
        if (property->m_kind == wbCUSTOM_PROPERTY_NORMAL && property->m_type == wxT("wxString") &&
            property->m_editor != wxT("image") && property->m_translateable &&
            names.Index(property->m_name) == wxNOT_FOUND)
            names.Add(property->m_name);
}

// Writes one line per property, in definition order. For the variable m_ctrl, the setter SetRange
// and the expression 10, the line is a tab followed by m_ctrl->SetRange(10); and a line end.
wxString wbCustomControlDefinition::GenerateSetterCalls(wbProxy* element, const wxString& variable) const
{
    // The arguments the creation statement writes.
    const wxString arguments = wbUserCode(element, wxT("Custom arguments"));
    const wxString ctorArguments = wbUserCode(element, wxT("Custom ctor arguments"));
    wxString code;
    for (const auto& property : m_properties)
    {
        if (property->m_kind != wbCUSTOM_PROPERTY_NORMAL || property->m_setter.empty())
            continue;
        // The element may lack a property its definition has; that one is passed over.
        wbProperty* value = element->GetProperties().FindProperty(property->m_name);
        if (!value)
            continue;
        // A value the constructor takes needs no setter.
        const wxString token = wxT("%") + property->m_name + wxT("%");
        // For a property Range the token is %Range%. One occurrence in either argument text is
        // enough to drop the setter call.
        if (arguments.Contains(token) || ctorArguments.Contains(token))
            continue;
        // Without a coder no value can be turned into an expression, so the result stays empty.
        if (!ValueCoder())
            continue;
        // The coder is handed the code gathered so far, so it is called before this property's own
        // line is added.
        wxString expression = ValueCoder()(element, value, value->GetEditorKind(), property->m_type, code,
                                           !property->m_translateable);
        code += wxT("\t") + variable + wxT("->") + property->m_setter + wxT("(") + expression + wxT(");\n");
    }
    return code;
}

/*
 * Supplies what the picker elements have in common. The class puts the designer's handlers on a
 * picker's inner windows as well as on the picker, and defines its properties, description and
 * change event. The free functions write the creation statement around the values a picker passes
 * in, and turn a stored date into C++: DateExpression reads the text with ReadDesignDate and
 * formats the result with DateConstructorArguments.
 */
#include "elements/controls/pickerctrlproxy.h"

#include <wx/intl.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "elements/controls/itemviewcontrols.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_ABSTRACT_CLASS(wbPickerCtrlProxy, wbControlProxy);

namespace
{
// The borders, wxWANTS_CHARS and wxCLIP_CHILDREN.
const wxUint32 kPickerWindowStyles = 0x1f640000;
}  // namespace

void wbPickerCtrlProxy::PushDesignHandler(bool designHandlers)
{
    // A click on the text field or the button selects the element too.
    PushChildDesignHandlers(designHandlers);
    // The inner windows are served first and the control itself second; PopDesignHandler goes
    // through them in the same order.
    wbControlProxy::PushDesignHandler(designHandlers);
}

void wbPickerCtrlProxy::PopDesignHandler()
{
    // Has to undo the inner windows' part of PushDesignHandler as well as the base's; the base
    // call alone would leave their handlers in place.
    PopChildDesignHandlers();
    wbControlProxy::PopDesignHandler();
}

wxString wbPickerCtrlProxy::GetDescription()
{
    // The toolkit class, whatever class the user derives.
    wxString text = wxT("This ") + GetWxClassName();
    AppendIdAndSizeDescription(this, text, wxT("."));
    // Escaping comes last so that it covers the appended identifier and size too.
    EscapeMarkup(text, true);
    return text;
}

void wbPickerCtrlProxy::DefinePickerProperties(wbProxy* parent, const wbElementIdentity& identity,
                                               const std::vector<wbOwnProperty>& own,
                                               const std::vector<wbStyleFlag>& flags)
{
    DefineControlProperties(this, parent, identity, own, {wbCommonGroup::Appearance, wbCommonGroup::Validator},
                            flags, kPickerWindowStyles);
    // Must follow the call above, which creates the style properties; before it there would be
    // nothing to set.
    SetPropertyBool(wxT("wxSUNKEN_BORDER"), false, false);
}

void wbPickerCtrlProxy::DefinePickerEvent(wbEventHandlerInfos& infos, int type, const wxChar* typeName,
                                          const wxChar* macro, const wxChar* eventClass, const wxChar* handlerName,
                                          const char* description)
{
    AddItemViewEventHandlers(this, infos, eventClass, {{type, typeName, macro, handlerName, description}});
}

wxString GenerateCreationWithValues(wbControlProxy* element, const wxString& values, int flags,
                                    const wxString& extra)
{
    const wxString parent = element->GetParentWindowCode();
    const wxString variable = element->GetVariableName();
    const wxString arguments = parent + wxT(", ") +
                               wbIdentifierArgument(element->GetPropertyString(wbPROP_ID_NAME), flags) + wxT(", ") +
                               values + wxT(", ") + wbGeneratePositionCode(element, parent) + wxT(", ") +
                               wbGenerateSizeCode(element, parent) + wxT(", ") + GenerateStyleCode(element);
    // The class comes from the property, so a class the user derives is the one created, while the
    // arguments keep the order parent, identifier, values, position, size, style.
    wxString code = element->GenerateCreationStatement(variable, element->GetPropertyString(wbPROP_CLASS), arguments,
                                                       nullptr, true);
    code += extra;
    code += element->GenerateCommonSettingsCode(variable, flags);
    return code;
}

bool ReadDesignDate(const wxString& text, wxDateTime& date)
{
    // The date is cleared before anything is read, so the early return for empty text leaves it
    // invalid whatever the caller passed in.
    date = wxDateTime();
    if (text.empty())
        return false;
    wxString::const_iterator end;
    // The free-form parser would take "2009-12-25" in the locale's order.
    if (date.ParseISODate(text))
        return true;
    // Starts again from an invalid date, so that nothing of the ISO attempt carries over into the
    // free-form one.
    date = wxDateTime();
    if (date.ParseDate(text, &end) && date.IsValid())
        return true;
    date = wxDateTime();
    return false;
}

wxString DateConstructorArguments(const wxDateTime& date)
{
    // Needs a valid date, which DateExpression makes sure of first. GetTm counts months from 0, so
    // "2009-12-25" gives "25, (wxDateTime::Month) 11, 2009"; the cast is there because a plain int
    // does not convert to the enumeration.
    const wxDateTime::Tm parts = date.GetTm();
    return wxString::Format(wxT("%d, (wxDateTime::Month) %d, %d"), int(parts.mday), int(parts.mon),
                            int(parts.year));
}

wxString DateExpression(const wxString& text)
{
    wxDateTime date;
    // Empty or unreadable text becomes a default-constructed date, so the generated code still
    // compiles.
    if (!ReadDesignDate(text, date))
        return wxT("wxDateTime()");
    return wxT("wxDateTime(") + DateConstructorArguments(date) + wxT(")");
}

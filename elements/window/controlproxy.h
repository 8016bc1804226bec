// The base of control elements: a window element whose default event is a
// command event.
#pragma once

#include "elements/window/windowproxy.h"

class wbControlProxy : public wbWindowProxy
{
public:
    wbControlProxy() = default;
    wbControlProxy(const wbControlProxy& other) : wbWindowProxy(other) {}

    wbProxy* Clone() const override { return new wbControlProxy(*this); }
    wxString GetEventClassName() override { return wxT("wxCommandEvent"); }
    wxString GetIconName() override { return wxT("dialogcontrol"); }

    // The declaration of a string array and its Add statements, from a list
    // separated by "|".
    wxString GenerateStringArrayCode(const wxString& variable, const wxString& listValue);
    // The C++ expression of a property's value, for a placeholder in custom
    // arguments. Lines that must come first (a string array) are appended to
    // preparation.
    static wxString GeneratePropertyValueCode(wbProxy* element, wbProperty* property, const wxString& cppType,
                                              wxString& preparation, bool noTranslation);
    // The same for a property of the given kind ("image", "date", "colour",
    // "font", "stringlist", "string", "long"...), whatever its editor.
    static wxString GeneratePropertyValueCode(wbProxy* element, wbProperty* property, const wxString& kind,
                                              const wxString& cppType, wxString& preparation, bool noTranslation);

private:
    wxDECLARE_DYNAMIC_CLASS(wbControlProxy);
};

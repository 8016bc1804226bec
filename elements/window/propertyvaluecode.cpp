// Property values written into generated C++: the expression a custom
// control's constructor argument or setter receives, built from the value's
// kind and the type of the parameter that takes it.
#include "elements/window/controlproxy.h"

#include <wx/datetime.h>

#include "base/text/codetext.h"
#include "base/text/fonttext.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/stringliteral.h"
#include "model/codevalues.h"
#include "model/property.h"
#include "model/propertynames.h"

namespace
{
// The pieces of a "|"-separated list: empty pieces between bars count,
// empty pieces at the end do not.
wxArrayString SplitList(const wxString& value)
{
    wxArrayString pieces = wxSplit(value, wxT('|'), wxT('\0'));
    while (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

// The array that carries a list value: "m_choice" and "Choices" give
// "choiceChoices".
wxString ListVariableName(wbProxy* element, wbProperty* property)
{
    wxString name = element->GetVariableName();
    const int underscore = name.Find(wxT('_'));
    if (underscore != wxNOT_FOUND && name.Mid(underscore + 1).length() > 1)
        name = name.Mid(underscore + 1);
    name += property->GetName();
    name.Replace(wxT(" "), wxEmptyString);
    return name;
}

wxString ColourCode(const wxString& value)
{
    if (value.length() != 6)
        return wxT("wxColour()");
    // Only the leading hexadecimal digits count.
    unsigned long rgb = 0;
    for (wxUniChar c : value)
    {
        int digit = -1;
        if (c >= wxT('0') && c <= wxT('9'))
            digit = int(c.GetValue() - wxT('0'));
        else if (c >= wxT('a') && c <= wxT('f'))
            digit = int(c.GetValue() - wxT('a')) + 10;
        else if (c >= wxT('A') && c <= wxT('F'))
            digit = int(c.GetValue() - wxT('A')) + 10;
        if (digit < 0)
            break;
        rgb = rgb * 16 + digit;
    }
    return wxString::Format(wxT("wxColour(%d,%d,%d)"), int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff),
                            int(rgb & 0xff));
}

// Whether the property still holds the value an import read from a file
// (before or after the import stored it as plain text): such a value was
// never typed by the user, so it is no code of theirs.
bool HoldsValueFromFile(wbProxy* element, wbProperty* property, const wxString& value)
{
    wxString read;
    return wbFindValueFromFile(element, property->GetName(), read) &&
           (value == read || value == wbStringLiteral::PlainText(read));
}

wxString DateCode(const wxString& value)
{
    wxDateTime date;
    wxString::const_iterator end;
    if (value.empty() || !date.ParseDate(value, &end) || !date.IsValid())
        return wxT("wxDateTime()");
    return wxString::Format(wxT("wxDateTime(%d, (wxDateTime::Month) %d, %d)"), int(date.GetDay()),
                            int(date.GetMonth()), int(date.GetYear()));
}
}  // namespace

wxString wbControlProxy::GeneratePropertyValueCode(wbProxy* element, wbProperty* property, const wxString& cppType,
                                                   wxString& preparation, bool noTranslation)
{
    // A property without an editor kind is known by its value's type; the
    // value type of a string list is "arrstring".
    wxString kind = property->GetEditorKind();
    if (kind.empty())
        kind = property->GetType();
    if (kind == wxT("arrstring"))
        kind = wxT("stringlist");
    const wxString type = cppType == wxT("arrstring") ? wxString(wxT("wxArrayString")) : cppType;
    return GeneratePropertyValueCode(element, property, kind, type, preparation, noTranslation);
}

wxString wbControlProxy::GeneratePropertyValueCode(wbProxy* element, wbProperty* property, const wxString& kind,
                                                   const wxString& cppType, wxString& preparation,
                                                   bool noTranslation)
{
    const wxString value = property->GetValueAsString();
    if (kind == wxT("image"))
    {
        if (cppType != wxT("wxString"))
            return element->GenerateImageExpression(value, wbIMAGE_BITMAPS);
        // A picture's file name is a name, never a symbol or code.
        return GenerateStringLiteral(element, wbStringLiteral::PlainText(value), true);
    }
    if (kind == wxT("date") || cppType == wxT("wxDateTime"))
        return DateCode(value);
    if (kind == wxT("colour") || cppType == wxT("wxColour"))
        return ColourCode(value);
    if (kind == wxT("font") || cppType == wxT("wxFont"))
        return value.empty() ? wxString(wxT("wxFont()")) : FontSpecToCppCode(value);
    if (kind == wxT("stringlist") || cppType == wxT("wxArrayString"))
    {
        const wxString variable = ListVariableName(element, property);
        if (cppType.empty() || cppType == wxT("wxArrayString"))
            preparation += GenerateStringListCode(element, variable, SplitList(value));
        else
        {
            // The items of a list of the user's own type are the user's
            // code, and none when a file gave them.
            preparation += wxT("\t") + cppType + wxT(" ") + variable + wxT(";\n");
            if (!HoldsValueFromFile(element, property, value))
                for (const wxString& item : SplitList(value))
                    preparation += wxT("\t") + variable + wxT(".Add(") + item + wxT(");\n");
        }
        return variable;
    }
    for (const wxChar* plain : {wxT("double"), wxT("float"), wxT("int"), wxT("long"), wxT("bool")})
        if (kind == plain || cppType == plain)
        {
            // A number the variant holds is written as it stands; a file's
            // text is written only as a number read back as one.
            const wxString type = property->GetType();
            double number = 0;
            if (type != wxT("long") && type != wxT("double") && type != wxT("bool") &&
                HoldsValueFromFile(element, property, value))
                return ReadFiniteNumber(value, number) ? CppDoubleLiteral(number) : wxString(plain) + wxT("()");
            return value;
        }
    // A text property's value (a "string" of the property set, whatever its
    // editor) is a text, never code.
    if (!cppType.empty() && cppType != wxT("wxString") && cppType != wxT("string") && kind != wxT("string"))
        return HoldsValueFromFile(element, property, value) ? cppType + wxT("()") : value;
    return GenerateStringLiteral(element, value, noTranslation);
}

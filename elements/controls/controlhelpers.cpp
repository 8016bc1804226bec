#include "elements/controls/controlhelpers.h"

#include <wx/button.h>
#include <wx/intl.h>

#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "elements/window/windowproxy.h"
#include "model/property.h"

void RecreateWindow(wbWindowProxy* element)
{
    element->DestroyLiveWindow();
    element->CreateLiveWindow(true);
    if (element->GetParent())
        element->GetParent()->OnChildRecreated(element);
}

wxString GenerateStyleCode(wbProxy* element)
{
    wxString style = element->GetProperties().GetStyleString(wxT("window-style"), element->GetTargetWxVersion());
    return style.empty() ? wxString(wxT("0")) : style;
}

bool WritesDialogUnits(wbProxy* element)
{
    wbProxy* root = element->GetRootProxy(true);
    return root && element->UsesDialogUnits() && !root->UsesSizerPixelCompatibility();
}

wxString GenerateLabelledControlArguments(wbProxy* element, const wxString& parentCode, int flags)
{
    wxString idName = element->GetPropertyString(wxT("Id name"));
    wxString id = (flags & wbGEN_XRC) ? GetXRCIdExpression(idName) : idName;
    return parentCode + wxT(", ") + id + wxT(", ") +
           wbGenerateStringLiteral(element, element->GetPropertyString(wxT("Label"))) + wxT(", ") +
           wbGeneratePositionCode(element, parentCode) + wxT(", ") + wbGenerateSizeCode(element, parentCode) + wxT(", ") +
           GenerateStyleCode(element);
}

void AppendIdAndSizeDescription(wbProxy* element, wxString& text, const wxString& end)
{
    wxString idName = element->GetPropertyString(wxT("Id name"));
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" has");
    long width = element->GetPropertyLong(wxT("Width"));
    long height = element->GetPropertyLong(wxT("Height"));
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxT(" default height") + end : wxString::Format(wxT(" height=%ld"), height) + end;
}

void AddTextButtonStyleProperties(wbWindowProxy* element)
{
    wbPropertyCategoryScope styles(wxT("Styles"));
    const wxString group = wxT("window-style");
    struct Flag
    {
        const wxChar* name;
        long bit;
        const wxChar* exclusive;
        const char* help;
    };
    static const Flag flags[] = {
        {wxT("wxBU_LEFT"), wxBU_LEFT, wxT("button-alignment-horiz"), "Left-align the label."},
        {wxT("wxBU_RIGHT"), wxBU_RIGHT, wxT("button-alignment-horiz"), "Right-align the label."},
        {wxT("wxBU_TOP"), wxBU_TOP, wxT("button-alignment-vert"), "Top-align the label."},
        {wxT("wxBU_BOTTOM"), wxBU_BOTTOM, wxT("button-alignment-vert"), "Bottom-align the label."},
        {wxT("wxBU_EXACTFIT"), wxBU_EXACTFIT, wxT(""), "Make the button fit exactly around the text."},
        {wxT("wxNO_BORDER"), wxNO_BORDER, wxT(""), "Creates a flat button, on Windows and GTK+."},
    };
    for (const Flag& f : flags)
        element->GetProperties().AddProperty(new wbProperty(wxGetTranslation(f.help), wxVariant(false, f.name),
                                                            wxEmptyString, group, f.exclusive, int(f.bit)));
    element->AddWindowStyleProperties(0x50000, 0);
}

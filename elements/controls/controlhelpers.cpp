#include "elements/controls/controlhelpers.h"

#include "codegen/proxycodesupport.h"
#include "elements/window/windowproxy.h"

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
    wxString id = (flags & 1) ? GetXRCIdExpression(idName) : idName;
    return parentCode + wxT(", ") + id + wxT(", ") +
           element->GenerateStringLiteral(element->GetPropertyString(wxT("Label"))) + wxT(", ") +
           element->GeneratePositionCode(parentCode) + wxT(", ") + element->GenerateSizeCode(parentCode) + wxT(", ") +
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

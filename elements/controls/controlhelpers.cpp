#include "elements/controls/controlhelpers.h"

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

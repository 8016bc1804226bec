#include "elements/containers/panelfamily.h"

#include <wx/variant.h>

#include "base/text/markup.h"
#include "codegen/proxycodesupport.h"
#include "model/property.h"

const wxChar wbDEFAULT_HANDLER_BODY[] = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");

int PanelFamilyPropertyChanged(wbWindowProxy* element, wbProperty* property, const wxVariant& previous,
                               bool interactive)
{
    if (element->OnSizePropertyChanged(property, previous, interactive) == 0)
        return 0;
    const wxString name = property->GetName();
    if ((name == wxT("Background colour") || name == wxT("Foreground colour")) && interactive &&
        element->IsShownInTree())
    {
        element->GetContextProxy()->RecreateLiveWindows();
        return 0;
    }
    return element->wbWindowProxy::OnPropertyChanged(property, previous, interactive);
}

void AddPanelFamilyEvents(wbWindowProxy* element, wbEventHandlerInfos& infos)
{
    element->AddCommonEventHandlers(infos);
    element->CreateUpdateUIHandlerInfo(infos);
}

wxArrayString PanelFamilyConstructorTemplate(wbWindowProxy* element)
{
    return element->MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = %ID%, const wxPoint& pos = %POSITION%, const wxSize& size = "
            "%SIZE%, long style = %STYLE%):%BASECLASS%(parent, id, pos, size, style)"));
}

wxString ContainerIdCode(wbProxy* element, int flags)
{
    if (flags & 1)
        return GetXRCIdExpression(element->GetPropertyString(wxT("Id name")));
    return element->GetIdNameCode();
}

wxString DialogUnitLengthX(const wxString& parent, long value, bool dialogUnits)
{
    if (!dialogUnits)
        return wxString::Format(wxT("%ld"), value);
    return wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(%ld, -1)).x"), parent, value);
}

wxString DialogUnitLengthY(const wxString& parent, long value, bool dialogUnits)
{
    if (!dialogUnits)
        return wxString::Format(wxT("%ld"), value);
    return wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(-1, %ld)).y"), parent, value);
}

wxString DescribeContainerSize(wbProxy* element, const wxString& lead)
{
    wxString text = lead;
    const wxString idName = element->GetPropertyString(wxT("Id name"));
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" has");
    const long width = element->GetPropertyLong(wxT("Width"));
    const long height = element->GetPropertyLong(wxT("Height"));
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    EscapeMarkup(text, true);
    return text;
}

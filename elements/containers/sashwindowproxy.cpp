#include "elements/containers/sashwindowproxy.h"

#include <wx/intl.h>
#include <wx/sashwin.h>

#include "codegen/elementcode.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSashWindowProxy, wbPanelProxy);

wbSashWindowProxy::wbSashWindowProxy()
{
    m_name = wxT("wxSashWindow");
}

void wbSashWindowProxy::DefineProperties(wbProxy* parent)
{
    wbProxy* start = parent ? parent : this;
    std::vector<wbOwnProperty> sashes;
    for (const wbSashEdge& edge : wbSashEdges)
        sashes.push_back({wxGetTranslation(edge.help), wxVariant(false, edge.property)});
    DefineControlProperties(this, parent, {wxT("ID_SASHWINDOW"), -1, wxT("wxSashWindow")}, sashes,
                            {wbCommonGroup::Appearance, wbCommonGroup::DataClass}, SashStyleFlags(), 0x1F650000, 1);
    AddEventSourcesProperty();
    SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(100, false, start));
    SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(100, false, start));
    SetPropertyBool(wxT("wxNO_BORDER"), true);
    SetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION, true);
}

wxWindow* wbSashWindowProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxSashWindow(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true), style, wxT("sashWindow"));
}

int wbSashWindowProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const int answer = wbPanelProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == 0 || answer == 2)
        return answer;
    for (const wbSashEdge& edge : wbSashEdges)
    {
        if (property->GetName() != edge.property)
            continue;
        if (auto* sash = wxDynamicCast(m_liveWindow, wxSashWindow))
        {
            sash->SetSashVisible(edge.edge, property->GetValueAsBool());
            if (interactive)
                sash->Refresh(true);
        }
        return 0;
    }
    return 1;
}

wxString wbSashWindowProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString arguments = parent + wxT(", ") + ContainerIdCode(this, flags) + wxT(", ") +
                               wbGeneratePositionCode(this, parent) + wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") +
                               GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments);
    for (const wbSashEdge& edge : wbSashEdges)
        if (GetPropertyBool(edge.property))
            code += wxT("\t") + variable + wxT("->SetSashVisible(") + edge.code + wxT(", true);\n");
    code += GenerateExtraStyleCode(variable);
    code += GenerateHelpTextCode(false, false);
    code += GenerateFontColourCode(variable);
    code += GenerateHiddenEnabledCode(variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    return code;
}

void wbSashWindowProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_SASH_DRAGGED, wxT("wxEVT_SASH_DRAGGED"), wxT("EVT_SASH_DRAGGED( %ID%, %FUNCTION% )"),
                         wxT("wxSashEvent"), wbDEFAULT_HANDLER_BODY, wxT("On%IDNAME%SashDragged"),
                         _("This handler is called when the user has finished dragging a sash."), 0);
    wbPanelProxy::DefineEventHandlers(infos);
}

void wbSashWindowProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbPanelProxy::GetHeaderIncludes(includes);
    if (includes.Index(wxT("wx/sashwin.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/sashwin.h"));
}

wxString wbSashWindowProxy::GetDescription()
{
    return DescribeContainerSize(this, wxT("This wxSashWindow"));
}

wxString wbSashWindowProxy::GetXRCClassName(const wbXRCSettings&, bool, bool& placeholder)
{
    placeholder = true;
    return GetXRCPlaceholderClassName(this);
}

std::vector<wbElementKind> wbSashWindowProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(1341, "Containers", 40, "wxSashWindow")
            .Description(wxTRANSLATE("Allows any of the window's edges to have a sash that can be dragged to resize the window.")),
    };
}

#include "elements/containers/sashwindowproxy.h"

#include <wx/intl.h>
#include <wx/sashwin.h>

#include "codegen/elementcode.h"
#include "elements/controls/controlhelpers.h"
#include "model/eventhandlers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSashWindowProxy, wbPanelProxy);

namespace
{
// The sash properties in the order their statements are written.
struct SashEdge
{
    const wxChar* property;
    wxSashEdgePosition edge;
    const wxChar* code;
    const char* help;
};

const SashEdge kSashEdges[] = {
    {wxT("Sash left"), wxSASH_LEFT, wxT("wxSASH_LEFT"), "Draws a sash on the left edge."},
    {wxT("Sash right"), wxSASH_RIGHT, wxT("wxSASH_RIGHT"), "Draws a sash on the right edge."},
    {wxT("Sash top"), wxSASH_TOP, wxT("wxSASH_TOP"), "Draws a sash on the top edge."},
    {wxT("Sash bottom"), wxSASH_BOTTOM, wxT("wxSASH_BOTTOM"), "Draws a sash on the bottom edge."},
};
}  // namespace

wbSashWindowProxy::wbSashWindowProxy()
{
    m_name = wxT("wxSashWindow");
}

void wbSashWindowProxy::DefineProperties(wbProxy* parent)
{
    wbProxy* start = parent ? parent : this;
    AddIdentifierProperties(wxT("ID_SASHWINDOW"), -1, wxT("wxSashWindow"), wxEmptyString, 4095);
    wbProperties& properties = GetProperties();
    for (const SashEdge& edge : kSashEdges)
        properties.AddProperty(new wbProperty(wxGetTranslation(edge.help), wxVariant(false, edge.property)));
    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddDataClassProperties();
    {
        wbPropertyCategoryScope styles(wxT("Styles"));
        properties.AddProperty(new wbProperty(_("Draws a 3D effect border."), wxVariant(true, wxT("wxSW_3DBORDER")),
                                              wxEmptyString, wxT("window-style"), wxT("splitter-border"), 0x80));
        properties.AddProperty(new wbProperty(_("Draws a thin black border."), wxVariant(false, wxT("wxSW_BORDER")),
                                              wxEmptyString, wxT("window-style"), wxT("splitter-border"), 0x20));
        properties.AddProperty(new wbProperty(_("Draws a 3D effect sash."), wxVariant(true, wxT("wxSW_3DSASH")),
                                              wxEmptyString, wxT("window-style"), wxT("splitter-sash"), 0x40));
        AddWindowStyleProperties(0x1F650000, 1);
    }
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
    AddEventSourcesProperty();
    SetPropertyLong(wxT("Width"), ConvertDialogUnitsX(100, false, start));
    SetPropertyLong(wxT("Height"), ConvertDialogUnitsY(100, false, start));
    SetPropertyBool(wxT("wxNO_BORDER"), true);
    SetPropertyBool(wxT("External implementation"), true);
}

bool wbSashWindowProxy::CreateLiveWindow(bool designHandlers)
{
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    const long style = GetProperties().GetStyleValue(wxT("window-style"));
    m_liveWindow = new wxSashWindow(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true), style,
                                    wxT("sashWindow"));
    ApplyHiddenEnabled(designHandlers, m_liveWindow);
    AddLiveWindowToSizer();
    PushDesignHandler(designHandlers);
    ApplyAllProperties(false);
    return m_liveWindow != nullptr;
}

int wbSashWindowProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const int answer = wbPanelProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == 0 || answer == 2)
        return answer;
    for (const SashEdge& edge : kSashEdges)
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
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wxT("Class")), arguments);
    for (const SashEdge& edge : kSashEdges)
        if (GetPropertyBool(edge.property))
            code += wxT("\t") + variable + wxT("->SetSashVisible(") + edge.code + wxT(", true);\n");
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

#include "elements/containers/sashlayoutwindowproxy.h"

#include <wx/intl.h>
#include <wx/laywin.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "elements/containers/panelfamily.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/propertynames.h"

// Registered under the panel: a kind test for the plain sash window does not
// take in the layout window.
wxIMPLEMENT_DYNAMIC_CLASS(wbSashLayoutWindowProxy, wbPanelProxy);

namespace
{
const wxChar kLayoutHeader[] = wxT("wx/laywin.h");


}  // namespace

wbSashLayoutWindowProxy::wbSashLayoutWindowProxy()
{
    m_name = wxT("wxSashLayoutWindow");
}

int wbSashLayoutWindowProxy::AlignmentFromString(const wxString& text)
{
    if (text == wxT("wxLAYOUT_LEFT"))
        return wxLAYOUT_LEFT;
    if (text == wxT("wxLAYOUT_RIGHT"))
        return wxLAYOUT_RIGHT;
    if (text == wxT("wxLAYOUT_BOTTOM"))
        return wxLAYOUT_BOTTOM;
    return wxLAYOUT_TOP;
}

int wbSashLayoutWindowProxy::OrientationFromString(const wxString& text)
{
    return text == wxT("wxLAYOUT_VERTICAL") ? wxLAYOUT_VERTICAL : wxLAYOUT_HORIZONTAL;
}

void wbSashLayoutWindowProxy::DefineProperties(wbProxy* parent)
{
    std::vector<wbOwnProperty> own;
    for (const wbSashEdge& edge : wbSashEdges)
        own.push_back({wxGetTranslation(edge.help), wxVariant(false, edge.property)});
    own.push_back({_("Sets the edge of the available parent client area that the window is attached to."),
                   wxVariant(wxT("wxLAYOUT_TOP"), wxT("Alignment")), wxT("choice"),
                   {wxT("wxLAYOUT_TOP"), wxT("wxLAYOUT_BOTTOM"), wxT("wxLAYOUT_LEFT"), wxT("wxLAYOUT_RIGHT")}});
    own.push_back({_("Sets the direction the window will stretch in, to fill the available parent client area."),
                   wxVariant(wxT("wxLAYOUT_HORIZONTAL"), wbPROP_ORIENTATION), wxT("choice"),
                   {wxT("wxLAYOUT_HORIZONTAL"), wxT("wxLAYOUT_VERTICAL")}});
    // Border styles, character and repaint styles and clipping; no
    // scrolling, tab traversal or scrollbar styles.
    DefineControlProperties(this, parent, {wxT("ID_SASHLAYOUTWINDOW"), -1, wxT("wxSashLayoutWindow")}, own,
                            {wbCommonGroup::Appearance, wbCommonGroup::DataClass}, SashStyleFlags(), 0x1f650000, 1);
    AddEventSourcesProperty();
    // The default size is given in pixels; a design in dialog units stores
    // it converted.
    wbProperties& properties = GetProperties();
    properties.SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(100, false, parent));
    properties.SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(100, false, parent));
    properties.SetPropertyBool(wxT("wxNO_BORDER"), true);
    properties.SetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION, true);
}

wxWindow* wbSashLayoutWindowProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The sashes, alignment, orientation and default size reach the window
    // through the property handling.
    return new wxSashLayoutWindow(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true), style,
                                  wxT("layoutWindow"));
}

void wbSashLayoutWindowProxy::ApplyDefaultSize(long width, long height)
{
    auto* layout = wxDynamicCast(m_liveWindow, wxSashLayoutWindow);
    if (!layout)
        return;
    // The layout algorithm measures in pixels; a design in dialog units
    // stores dialog units.
    layout->SetDefaultSize(ConvertDialogUnitsSize(wxSize(int(width), int(height)), true));
}

int wbSashLayoutWindowProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    if (!property)
        return 1;
    const wxString name = property->GetName();
    if (m_liveWindow && name == wbPROP_WIDTH)
        ApplyDefaultSize(property->GetValueAsLong(), GetPropertyLong(wbPROP_HEIGHT));
    else if (m_liveWindow && name == wbPROP_HEIGHT)
        ApplyDefaultSize(GetPropertyLong(wbPROP_WIDTH), property->GetValueAsLong());

    int answer = wbPanelProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == 0 || answer == 2)
        return answer;
    if (const wbSashEdge* edge = wbFindSashEdge(name))
    {
        if (auto* sash = wxDynamicCast(m_liveWindow, wxSashWindow))
        {
            sash->SetSashVisible(edge->edge, property->GetValueAsBool());
            if (interactive)
                sash->Refresh(true);
        }
        return 0;
    }
    auto* layout = wxDynamicCast(m_liveWindow, wxSashLayoutWindow);
    if (name == wxT("Alignment"))
    {
        if (layout)
            layout->SetAlignment(wxLayoutAlignment(AlignmentFromString(property->GetValueAsString())));
        return 0;
    }
    if (name == wbPROP_ORIENTATION)
    {
        if (layout)
            layout->SetOrientation(wxLayoutOrientation(OrientationFromString(property->GetValueAsString())));
        return 0;
    }
    return 1;
}

wxString wbSashLayoutWindowProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString identifier =
        (flags & wbGEN_XRC) ? GetXRCIdExpression(GetPropertyString(wbPROP_ID_NAME)) : wbGetIdNameCode(this, wxEmptyString, flags);
    const wxString size = wbGenerateSizeCode(this, parent);
    const wxString arguments = parent + wxT(", ") + identifier + wxT(", ") + wbGeneratePositionCode(this, parent) +
                               wxT(", ") + size + wxT(", ") + GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments);
    for (const wbSashEdge& edge : wbSashEdges)
        if (GetPropertyBool(edge.property))
            code += wxT("\t") + variable + wxT("->SetSashVisible(") + edge.code + wxT(", true);\n");
    // The names are the toolkit's constants and are written as they stand.
    code += wxT("\t") + variable + wxT("->SetOrientation(") + GetPropertyString(wbPROP_ORIENTATION) + wxT(");\n");
    code += wxT("\t") + variable + wxT("->SetAlignment(") + GetPropertyString(wxT("Alignment")) + wxT(");\n");
    code += wxT("\t") + variable + wxT("->SetDefaultSize(") + size + wxT(");\n");
    code += GenerateExtraStyleCode(variable);
    code += GenerateHelpTextCode(false, false);
    code += GenerateFontColourCode(variable);
    code += GenerateHiddenEnabledCode(variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    return code;
}

void wbSashLayoutWindowProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_SASH_DRAGGED, wxT("wxEVT_SASH_DRAGGED"), wxT("EVT_SASH_DRAGGED( %ID%, %FUNCTION% )"),
                         wxT("wxSashEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%SashDragged"),
                         _("This handler is called when the user has finished dragging a sash."), 0);
    wbPanelProxy::DefineEventHandlers(infos);
}

void wbSashLayoutWindowProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbWindowProxy::GetHeaderIncludes(includes);
    if (includes.Index(kLayoutHeader, true) == wxNOT_FOUND)
        includes.Add(kLayoutHeader);
}

wxString wbSashLayoutWindowProxy::GetDescription()
{
    wxString text = wxT("This wxSashLayoutWindow");
    AppendIdAndSizeDescription(this, text, wxT("."));
    EscapeMarkup(text, true);
    return text;
}

wxString wbSashLayoutWindowProxy::GetXRCClassName(const wbXRCSettings&, bool, bool& placeholder)
{
    placeholder = true;
    return GetXRCPlaceholderClassName(this);
}

std::vector<wbElementKind> wbSashLayoutWindowProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(1347, "Containers", 50, "wxSashLayoutWindow")
            .Description(wxTRANSLATE("Responds to OnCalculateLayout events generated by wxLayoutAlgorithm. It allows the application to use simple accessors to specify how the window should be laid out, rather than having to respond to events.")),
    };
}

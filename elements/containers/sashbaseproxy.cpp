/*
 * Gives sash window elements their common behaviour: the edge properties, live updates, generated
 * code and events. The table wbSashEdges runs through all of it: its entries become properties in
 * DefineSashProperties, a changed property is matched to its entry in OnPropertyChanged, and
 * GenerateCreationCode writes a call for each entry that is switched on. A new sash property
 * therefore starts in the table. What the panel base class offers is used for the remaining
 * changes, events and headers.
 */
#include "elements/containers/sashbaseproxy.h"

#include <wx/intl.h>
#include <wx/sashwin.h>

#include "codegen/elementcode.h"
#include "elements/window/xrctagwriter.h"
#include "model/eventhandlers.h"
#include "model/propertynames.h"

void wbSashBaseProxy::DefineSashProperties(wbProxy* parent, const wbElementIdentity& identity,
                                           const std::vector<wbOwnProperty>& own)
{
    std::vector<wbOwnProperty> properties;
    // Each edge starts switched off, and its variant is named after the table entry, which is how
    // wbFindSashEdge recognises it later.
    for (const wbSashEdge& edge : wbSashEdges)
        properties.push_back({wxGetTranslation(edge.help), wxVariant(false, edge.property)});
    // The derived element's own properties follow the four edges, in the order given.
    properties.insert(properties.end(), own.begin(), own.end());
    // Border styles, character and repaint styles and clipping; no
    // scrolling, tab traversal or scrollbar styles.
    DefineControlProperties(this, parent, identity, properties, {wbCommonGroup::Appearance, wbCommonGroup::DataClass},
                            SashStyleFlags(), 0x1f650000, 1);
    AddEventSourcesProperty();
    // The default size is given in pixels; a design in dialog units stores
    // it converted.
    SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(100, false, parent));
    SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(100, false, parent));
    // These values are set by name, so the properties have to be defined by the calls above first.
    SetPropertyBool(wxT("wxNO_BORDER"), true);
    SetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION, true);
}

wbPropertyChange wbSashBaseProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The panel class deals with size and common properties first. Its answer of applied or
    // refused ends the matter, so only unhandled changes are compared with the edges.
    const wbPropertyChange answer = wbPanelProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == wbCHANGE_APPLIED || answer == wbCHANGE_REFUSED)
        return answer;
    const wbSashEdge* edge = property ? wbFindSashEdge(property->GetName()) : nullptr;
    if (!edge)
        return wbCHANGE_NOT_HANDLED;
    if (auto* sash = wxDynamicCast(m_liveWindow, wxSashWindow))
    {
        // The live window is changed only if there is one, but an edge property counts as applied
        // either way. A repaint is asked for only when the change is interactive.
        sash->SetSashVisible(edge->edge, property->GetValueAsBool());
        if (interactive)
            sash->Refresh(true);
    }
    return wbCHANGE_APPLIED;
}

wxString wbSashBaseProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    // Kept in a variable because the same size text goes into the constructor arguments and into
    // the sash settings.
    const wxString size = wbGenerateSizeCode(this, parent);
    const wxString arguments = parent + wxT(", ") + GenerateIdentifierCode(flags) + wxT(", ") +
                               wbGeneratePositionCode(this, parent) + wxT(", ") + size + wxT(", ") +
                               GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments);
    // The toolkit starts with all sashes hidden, so only visible ones need a call. With left and
    // bottom switched on, the code gets two: one for wxSASH_LEFT, then one for wxSASH_BOTTOM.
    for (const wbSashEdge& edge : wbSashEdges)
        if (GetPropertyBool(edge.property))
            code += wxT("\t") + variable + wxT("->SetSashVisible(") + edge.code + wxT(", true);\n");
    code += GenerateSashSettingsCode(variable, size);
    code += GenerateWindowSettingsCode(variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    return code;
}

void wbSashBaseProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_SASH_DRAGGED, wxT("wxEVT_SASH_DRAGGED"), wxT("EVT_SASH_DRAGGED( %ID%, %FUNCTION% )"),
                         wxT("wxSashEvent"), wbDEFAULT_HANDLER_BODY, wxT("On%IDNAME%SashDragged"),
                         _("This handler is called when the user has finished dragging a sash."), 0);
    // The sash event is added before those of the panel class, so it comes ahead of them in the
    // list.
    wbPanelProxy::DefineEventHandlers(infos);
}

void wbSashBaseProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbPanelProxy::GetHeaderIncludes(includes);
    // The base class may have added the header already; the check keeps it from being included
    // twice.
    if (includes.Index(GetWindowHeader(), true) == wxNOT_FOUND)
        includes.Add(GetWindowHeader());
}

wxString wbSashBaseProxy::GetDescription()
{
    return DescribeContainerSize(this, wxT("This ") + GetWindowKind());
}

wxString wbSashBaseProxy::GetXRCClassName(const wbXRCSettings&, bool, bool& placeholder)
{
    // The answer does not depend on the settings: the caller is told each time that the returned
    // name is a placeholder.
    placeholder = true;
    return GetXRCPlaceholderClassName(this);
}

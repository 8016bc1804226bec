/*
 * Lets a collapsible pane be designed as a container with a label and an open or closed state.
 * Those two properties drive the live pane, the generated code and the XRC tags. Children belong
 * to the inner pane, not to the control itself: GetLiveClientWindow hands out that window, and the
 * XRC writer and reader go through a matching pane window object. The closed state is the
 * toolkit's starting point, so live window and generated code act only when the pane is to be
 * open.
 */
#include "elements/controls/collapsiblepaneproxy.h"

#include <wx/collpane.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/collapsiblepane.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/itemviewcontrols.h"
#include "elements/controls/pickerctrlproxy.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbCollapsiblePaneProxy, wbControlProxy);

namespace
{
// The state is defined, looked up and compared under this text, so the uses below have to share
// it.
const wxChar* const kCollapsed = wxT("Collapsed");
}  // namespace

wbCollapsiblePaneProxy::wbCollapsiblePaneProxy()
{
    m_name = wxT("wxCollapsiblePane");
}

void wbCollapsiblePaneProxy::DefineProperties(wbProxy* parent)
{
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxCP_DEFAULT_STYLE"), wxCP_DEFAULT_STYLE, true, wxT(""),
         "The default style (wxTAB_TRAVERSAL | wxNO_BORDER)."},
        {wxT("wxCP_NO_TLW_RESIZE"), wxCP_NO_TLW_RESIZE, false, wxT(""),
         "Don't do resizing - handle it in the application."},
    };
    // A newly added element starts collapsed, which agrees with the state a new wxCollapsiblePane
    // has.
    DefineControlProperties(this, parent, {wxT("ID_COLLAPSIBLEPANE"), -1, wxT("wxCollapsiblePane")},
                            {{_("The label for the collapsible's pane button."),
                              wxVariant(wxString(wxT("Label")), wbPROP_LABEL)},
                             {_("Whether the default state is to collapse the pane."), wxVariant(true, kCollapsed)}},
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x1f250000);
    AddEventSourcesProperty();
}

wxWindow* wbCollapsiblePaneProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // Opening the pane must not resize the window that holds the design.
    if (designHandlers)
        style |= wxCP_NO_TLW_RESIZE;
    // The element is passed as owner only on the design surface. With null, the pane lets its
    // change events go on to other handlers.
    auto* pane = new wbCollapsiblePane(designHandlers ? this : nullptr, parent, GetIdValue(designHandlers),
                                       GetPropertyString(wbPROP_LABEL), GetPositionValue(true), GetSizeValue(true),
                                       style);
    // A new pane is closed, so a true value needs no call.
    if (!GetPropertyBool(kCollapsed))
        pane->Collapse(false);
    return pane;
}

wbPropertyChange wbCollapsiblePaneProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Shared window properties are dealt with first; the label and the state are looked at only if
    // the change goes on.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    if (name != wbPROP_LABEL && name != kCollapsed)
        return wbCHANGE_NOT_HANDLED;
    // Without a live window the cast gives null and the control is left out. The change still
    // counts as applied, since the property already holds the new value.
    if (auto* pane = wxDynamicCast(m_liveWindow, wxCollapsiblePaneBase))
    {
        if (name == wbPROP_LABEL)
            pane->SetLabel(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
        else
            pane->Collapse(property->GetValueAsBool());
    }
    return wbCHANGE_APPLIED;
}

wxString wbCollapsiblePaneProxy::GenerateCreationCode(int flags)
{
    // For a variable named itemPane and Collapsed false, this is a tab, "itemPane->Expand();" and
    // a line end. For true it is empty, as the created control is already closed.
    const wxString expand =
        GetPropertyBool(kCollapsed) ? wxString() : wxT("\t") + GetVariableName() + wxT("->Expand();\n");
    // The label is the value that goes into the constructor; the Expand line is a separate
    // statement because no constructor argument sets the state.
    return GenerateCreationWithValues(this, GenerateStringLiteral(this, GetPropertyString(wbPROP_LABEL)), flags,
                                      expand);
}

int wbCollapsiblePaneProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    tags.Flag(wxT("collapsed"), kCollapsed);
    exporter.WriteTextTag(wxT("label"), tags.Display(wbPROP_LABEL), level);
    // The children belong to the pane window, closed after them; a pane
    // window without one is no object the loader takes.
    if (GetChildren().empty())
        return 0;
    exporter.OpenObject(wxEmptyString, wxT("panewindow"), wxEmptyString, level);
    // One object is still open, and the count tells the caller so. Returning 0 here would leave
    // the pane window unclosed.
    return 1;
}

void wbCollapsiblePaneProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // Without a style the loader gives the control its default style.
    importer.ReadControlBase(element, node, false);
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
    // A missing tag means an open pane, although a newly added element starts collapsed. The
    // default given here has to stay false to agree with the loader.
    element->SetPropertyBool(kCollapsed, importer.GetBool(node, wxT("collapsed"), false));
    // The loader puts what the pane window holds into the control's own
    // pane; objects beside it have no place there.
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == wxT("object") &&
            child->GetAttribute(wxT("class"), wxEmptyString) == wxT("panewindow"))
            importer.CreateChildElements(element, child);
}

void wbCollapsiblePaneProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // wxTRANSLATE only marks the description for the message catalogue; the text passed on is
    // still the English one.
    AddItemViewEventHandlers(this, infos, wxT("wxCollapsiblePaneEvent"),
                             {{wxEVT_COLLAPSIBLEPANE_CHANGED, wxT("wxEVT_COMMAND_COLLPANE_CHANGED"),
                               wxT("EVT_COLLAPSIBLEPANE_CHANGED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%PaneChanged"),
                               wxTRANSLATE("This handler is called when the user presses the button.")}});
}

void wbCollapsiblePaneProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    // The label is the one text this class adds to those of the base class.
    names.Add(wbPROP_LABEL);
}

wxString wbCollapsiblePaneProxy::GetMainPropertyName()
{
    return wbPROP_LABEL;
}

wxArrayString wbCollapsiblePaneProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& label = wxEmptyString, const "
            "wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxCP_DEFAULT_STYLE, "
            "const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, label, pos, size, style, "
            "validator)"));
}

wxWindow* wbCollapsiblePaneProxy::GetLiveClientWindow() const
{
    // Children have to be made under the inner pane, since that is the window the button shows and
    // hides. Before a live window exists the cast fails and the answer is null.
    auto* pane = wxDynamicCast(m_liveWindow, wxCollapsiblePaneBase);
    return pane ? pane->GetPane() : nullptr;
}

std::vector<wbElementKind> wbCollapsiblePaneProxy::GetCatalogueKinds()
{
    // ReadXRCTags makes the child elements itself from the pane window, and wbXRC_READS_CHILDREN
    // goes with that.
    return {
        wbElementKind(wbKIND_COLLAPSIBLE_PANE, "Containers", 60, "wxCollapsiblePane")
            .MenuPlace(wbELEMENT_SUBMENU_CONTAINERS, 80)
            .MenuHelp(wxTRANSLATE("Adds a wxCollapsiblePane."))
            .ReadsXRC("wxCollapsiblePane", &ReadXRCTags, wbXRC_READS_CHILDREN)
            .Description(wxTRANSLATE("A button controlling the visibility of an associated panel. The control creates and manages its own wxPanel, so you don't have to do this explicitly.")),
    };
}

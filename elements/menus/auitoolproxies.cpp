/*
 * Implements the four kinds of item an AUI toolbar element can hold: tool button, separator, label
 * and spacer. An item has no window; AddToLiveToolBar adds it to the parent's live wxAuiToolBar,
 * while GenerateCreationCode writes the matching call on the parent's variable. Edits arrive in
 * OnPropertyChanged, and for the label and spacer they end in RefillParent, which rebuilds the
 * live toolbar as a whole. Button and label keep the identifier of their live item in m_itemId,
 * taken from a counter on the design surface and from the element elsewhere. For a spacer, a
 * proportion above zero wins over the width in the live item, the code and the XRC alike.
 */
#include "elements/menus/auitoolproxies.h"

#include <algorithm>

#include <wx/aui/auibar.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/containers/panelfamily.h"
#include "elements/menus/auitoolbarproxy.h"
#include "elements/menus/menusupport.h"
#include "elements/menus/toolbarsettings.h"
#include "model/eventhandlers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbAuiToolBarButtonProxy, wbToolBarButtonProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbAuiToolBarSeparatorProxy, wbToolBarSeparatorProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbAuiToolBarLabelProxy, wbControlProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbAuiToolBarSpacerProxy, wbControlProxy);

namespace
{
// Property name shared by definition, reader, code and writer. It is capitalised, while the XRC
// tag is "proportion" in lower case.
const wxChar kProportion[] = wxT("Proportion");

// The live AUI toolbar of the element's parent when the parent is an AUI
// toolbar element; null otherwise.
wxAuiToolBar* ParentAuiToolBar(wbProxy* element, wxWindow* toolbar)
{
    // Both the parent element and the window are tested, so callers need just one null check:
    // wxDynamicCast also gives null for a window of another class.
    wbProxy* parent = element->GetParent();
    if (!parent || !parent->HasTrait(wbTRAIT_AUI_TOOL_BAR))
        return nullptr;
    return wxDynamicCast(toolbar, wxAuiToolBar);
}

// The class tells the design surface apart: a plain wxAuiToolBar gives false here, and its items
// then use their own identifier values.
bool IsDesignAuiToolBar(wxWindow* toolbar)
{
    return wxDynamicCast(toolbar, wbAuiToolBar) != nullptr;
}

// The identifier of a new live item: the design counter's next on the
// design surface, the element's own value elsewhere. The counter moves on
// either way.
int TakeItemId(wbWindowProxy* element, bool design)
{
    // Two elements with the same identifier value still get different live items on the design
    // surface, because the value is not consulted there.
    const int next = wbNextDesignAuiToolId();
    return design ? next : element->GetIdValue(false);
}

// Fills the parent's live AUI toolbar again after an edit on the surface.
void RefillParent(wbProxy* element, bool interactive)
{
    // An edit made by code (interactive false), an element not shown in the tree or a parent
    // without a live window changes the property alone. The cast gives null for a missing parent
    // or one of another class.
    auto* toolbar = dynamic_cast<wbAuiToolBarProxy*>(element->GetParent());
    if (toolbar && toolbar->GetLiveWindow() && interactive && element->IsShownInTree())
        toolbar->RefillLiveToolBar(true, true);
}

// Gives the parent's style bits for the element's target toolkit version, or 0 without a parent,
// so that a test for a style then fails.
long ParentStyle(wbProxy* element)
{
    wbProxy* parent = element->GetParent();
    return parent ? parent->GetProperties().GetStyleValueForVersion(wbSTYLES_WINDOW_STYLE,
                                                                     element->GetTargetWxVersion())
                  : 0;
}

wxString ToolBarVariable(wbProxy* element)
{
    return element->GetParent() ? element->GetParent()->GetCreationVariableName() : wxString();
}
}  // namespace

// --- tool button ----------------------------------------------------------------------------

void wbAuiToolBarButtonProxy::DefineProperties(wbProxy*)
{
    // AddToLiveToolBar compares these choices as text, so a renamed choice must be renamed there
    // as well.
    DefineToolProperties({wxT("Normal"), wxT("Check"), wxT("Radio")},
                         wxT("Specify whether the tool item is normal, checked or radio style. If radio, other "
                             "buttons in the group will be unchecked when this is checked."));
}

bool wbAuiToolBarButtonProxy::IsDesignToolBar(wxWindow* toolbar) const
{
    return IsDesignAuiToolBar(toolbar);
}

wbPropertyChange wbAuiToolBarButtonProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Every AUI toolbar shows its icons.
    const wbPropertyChange answer = ChangeToolProperty(property, previous, interactive, wxAUI_TB_TEXT, 0);
    // The shared tool code has the first say. wbCHANGE_GOES_ON means it left the property alone,
    // and only then does the menu entry code see it; any other answer, a refusal included, is
    // passed on unchanged.
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}

wxString wbAuiToolBarButtonProxy::GenerateCreationCode(int flags)
{
    return GenerateToolCode(flags, wxT(", NULL"), false);
}

void wbAuiToolBarButtonProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // wxWidgets reports a tool click as a menu command event, hence EVT_MENU and wxCommandEvent
    // for a toolbar button.
    infos.AddHandlerInfo(wxEVT_MENU, wxT("wxEVT_COMMAND_MENU_SELECTED"), wxT("EVT_MENU( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"), wbDEFAULT_HANDLER_BODY, wxT("On%IDNAME%Click"),
                         _("This handler is called when the user clicks on the toolbar button."), 0);
    wbAddAuiToolBarEvents(infos, {
        {wxEVT_AUITOOLBAR_TOOL_DROPDOWN, wxT("wxEVT_COMMAND_AUITOOLBAR_TOOL_DROPDOWN"),
         wxT("EVT_AUITOOLBAR_TOOL_DROPDOWN( %ID%, %FUNCTION% )"), wxT("On%IDNAME%DropDown"),
         "This handler is called when the user clicks on a drop-down button."},
        {wxEVT_AUITOOLBAR_RIGHT_CLICK, wxT("wxEVT_COMMAND_AUITOOLBAR_RIGHT_CLICK"),
         wxT("EVT_AUITOOLBAR_RIGHT_CLICK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%RightClick"),
         "This handler is called when the user right-clicks on a button."},
        {wxEVT_AUITOOLBAR_MIDDLE_CLICK, wxT("wxEVT_COMMAND_AUITOOLBAR_MIDDLE_CLICK"),
         wxT("EVT_AUITOOLBAR_MIDDLE_CLICK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%MiddleClick"),
         "This handler is called when the user middle-clicks on a button."},
    });
    CreateUpdateUIHandlerInfo(infos);
}

bool wbAuiToolBarButtonProxy::AddToLiveToolBar(wxWindow* window)
{
    wxAuiToolBar* toolbar = ParentAuiToolBar(this, window);
    if (!toolbar)
        return false;
    // Decides two things below: where the identifier comes from and whether a disabled tool is
    // shown as disabled.
    const bool design = IsDesignAuiToolBar(window);
    wxBitmap normal, disabled;
    LoadToolBitmaps(normal, disabled);
    const wxString kind = GetPropertyString(wxT("Kind"));
    // Any text other than "Check" or "Radio" makes a normal tool.
    const wxItemKind itemKind =
        kind == wxT("Check") ? wxITEM_CHECK : (kind == wxT("Radio") ? wxITEM_RADIO : wxITEM_NORMAL);
    // Stored before the tool is added, because EnableTool below and GetLiveToolId refer to the
    // item by this number.
    m_itemId = TakeItemId(this, design);
    toolbar->AddTool(m_itemId, wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)), normal, disabled,
                     itemKind, wbStringLiteral::GetDisplayString(GetPropertyString(wxT("Tooltip"))),
                     wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_HELP_TEXT)), nullptr);
    // AddTool has no argument for the enabled state, so it is set afterwards. On the design
    // surface the tool stays enabled whatever the property says.
    if (!design && HasProperty(wbPROP_ENABLED) && !GetPropertyBool(wbPROP_ENABLED))
        toolbar->EnableTool(m_itemId, false);
    return true;
}

// --- separator --------------------------------------------------------------------------------

bool wbAuiToolBarSeparatorProxy::AddToLiveToolBar(wxWindow* window)
{
    // Unlike the other items, a separator checks just the window's class and not the parent's
    // traits. It keeps no identifier, since AddSeparator takes none.
    auto* toolbar = wxDynamicCast(window, wxAuiToolBar);
    if (!toolbar)
        return false;
    toolbar->AddSeparator();
    return true;
}

// --- label ------------------------------------------------------------------------------------

void wbAuiToolBarLabelProxy::OnDocumentAttached()
{
    // A label without an identifier name asks for no identifier values; its document name is
    // brought up to date in both cases.
    if (!GetPropertyString(wbPROP_ID_NAME).empty())
        AllocateIdValues(7);
    UpdateDocumentName();
}

void wbAuiToolBarLabelProxy::DefineProperties(wbProxy*)
{
    AddProperty(_("The label identifier name."), wxVariant(wxT("ID_LABEL"), wbPROP_ID_NAME), wxT("identifier"));
    AddProperty(_("The tool identifier value."), wxVariant(-1L, wbPROP_ID_VALUE));
    AddProperty(_("The tool label (optional)."), wxVariant(wxT("Label"), wbPROP_LABEL), wxT("multiline"));
    // A label made in the designer starts at 100, whereas one read from XRC without a width gets
    // -1.
    AddProperty(_("The width of the tool label.This is not automatically calculated, yet."),
                wxVariant(100L, wbPROP_WIDTH));
    DefinePlatformProperty();
}

wbPropertyChange wbAuiToolBarLabelProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // A null property gives an empty name, matches neither case below and goes on to the menu
    // entry code.
    const wxString name = property ? property->GetName() : wxString();
    if (name == wbPROP_LABEL)
    {
        UpdateDocumentName();
        // The new text reaches the live toolbar here when the parent has wxAUI_TB_TEXT. The
        // document name above follows the label in any case.
        if (ParentStyle(this) & wxAUI_TB_TEXT)
            RefillParent(this, interactive);
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_WIDTH)
    {
        RefillParent(this, interactive);
        return wbCHANGE_APPLIED;
    }
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}

void wbAuiToolBarLabelProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadWindowAttributes(element, node);
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
    // The loader's width is the label's own when the file gives none.
    element->SetPropertyLong(wbPROP_WIDTH, importer.GetLong(node, wxT("width"), -1));
}

wxString wbAuiToolBarLabelProxy::GenerateCreationCode(int flags)
{
    // The arguments stand in AddLabel's order: identifier, text, width. With a width of 100 the
    // line ends in ", 100);", and AddToLiveToolBar passes the same three values.
    return wxT("\t") + ToolBarVariable(this) + wxT("->AddLabel(") +
           wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) + wxT(", ") +
           GenerateStringLiteral(this, GetPropertyString(wbPROP_LABEL)) +
           wxString::Format(wxT(", %ld);\n"), GetPropertyLong(wbPROP_WIDTH));
}

bool wbAuiToolBarLabelProxy::AddToLiveToolBar(wxWindow* window)
{
    wxAuiToolBar* toolbar = ParentAuiToolBar(this, window);
    if (!toolbar)
        return false;
    m_itemId = TakeItemId(this, IsDesignAuiToolBar(window));
    toolbar->AddLabel(m_itemId, wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)),
                      int(GetPropertyLong(wbPROP_WIDTH)));
    return true;
}

bool wbAuiToolBarLabelProxy::WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open)
{
    exporter.OpenObject(platform, GetWxClassName(), wbXRCObjectName(this), level);
    // The object stays open on return, and the count tells the caller so; the same holds for the
    // spacer below.
    ++open;
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    if (!label.empty())
        exporter.WriteTextTag(wxT("label"), label, level);
    // Written even when it is -1, the value ReadXRCTags assumes for a missing tag, so the width
    // survives a round trip.
    exporter.WriteIntTag(wxT("width"), int(GetPropertyLong(wbPROP_WIDTH)), level);
    return true;
}

wxString wbAuiToolBarLabelProxy::GetLabel()
{
    return wbToolTreeLabel(this);
}

void wbAuiToolBarLabelProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    names.Add(wbPROP_LABEL);
}

wxString wbAuiToolBarLabelProxy::GetDescription()
{
    wxString text = wxT("Label");
    EscapeMarkup(text, true);
    return text;
}

// --- spacer -----------------------------------------------------------------------------------

void wbAuiToolBarSpacerProxy::DefineProperties(wbProxy*)
{
    // With both defaults, width 10 and proportion 0, a new spacer is a fixed gap of 10 pixels.
    AddProperty(_("The spacer width in pixels. If the proportion property is non-zero, the width will be ignored."),
                wxVariant(10L, wbPROP_WIDTH));
    AddProperty(_("The stretch spacer proportion. If this is non-zero, it overrides the width in pixels. A typical "
                  "value would be 1."),
                wxVariant(0L, kProportion));
    DefinePlatformProperty();
}

wbPropertyChange wbAuiToolBarSpacerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wxString name = property ? property->GetName() : wxString();
    // Either property can change which kind of spacer is made, so both refill the toolbar.
    if (name == wbPROP_WIDTH || name == kProportion)
    {
        RefillParent(this, interactive);
        return wbCHANGE_APPLIED;
    }
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}

void wbAuiToolBarSpacerProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    if (importer.FindParamNode(node, wxT("width")))
    {
        element->SetPropertyLong(wbPROP_WIDTH, importer.GetLong(node, wxT("width")));
        // The proportion must be cleared, or a positive one would override the width just read.
        element->SetPropertyLong(kProportion, 0);
    }
    else
    {
        // The loader makes a stretching space of the proportion: one of 0 or
        // less stretches by nothing and has no width.
        const long proportion = importer.GetLong(node, wxT("proportion"), 1);
        // With neither tag the proportion is 1 and the width property is left as it was. A
        // proportion of -2 is stored as 0 with width 0, which becomes AddSpacer(0).
        element->SetPropertyLong(kProportion, std::max(proportion, 0L));
        if (proportion <= 0)
            element->SetPropertyLong(wbPROP_WIDTH, 0);
    }
}

wxString wbAuiToolBarSpacerProxy::GenerateCreationCode(int)
{
    const long proportion = GetPropertyLong(kProportion);
    // With proportion 2 and width 10 the line calls AddStretchSpacer(2), and the 10 is not used.
    if (proportion > 0)
        return wxString::Format(wxT("\t%s->AddStretchSpacer(%ld);\n"), ToolBarVariable(this), proportion);
    return wxString::Format(wxT("\t%s->AddSpacer(%ld);\n"), ToolBarVariable(this), GetPropertyLong(wbPROP_WIDTH));
}

bool wbAuiToolBarSpacerProxy::AddToLiveToolBar(wxWindow* window)
{
    wxAuiToolBar* toolbar = ParentAuiToolBar(this, window);
    if (!toolbar)
        return false;
    const long proportion = GetPropertyLong(kProportion);
    // Makes the same choice as GenerateCreationCode, so the design surface shows what the code
    // builds; the two must change together.
    if (proportion > 0)
        toolbar->AddStretchSpacer(int(proportion));
    else
        toolbar->AddSpacer(int(GetPropertyLong(wbPROP_WIDTH)));
    return true;
}

bool wbAuiToolBarSpacerProxy::WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level,
                                             int& open)
{
    // The toolkit's loader knows the item as "space", and refuses one that
    // has both a width and a proportion.
    exporter.OpenObject(platform, wxT("space"), wxEmptyString, level);
    ++open;
    const long proportion = GetPropertyLong(kProportion);
    // Exactly one tag is written. The width of a stretching spacer is therefore not kept in the
    // file.
    if (proportion > 0)
        exporter.WriteIntTag(wxT("proportion"), int(proportion), level);
    else
        exporter.WriteIntTag(wxT("width"), int(GetPropertyLong(wbPROP_WIDTH)), level);
    return true;
}

wxString wbAuiToolBarSpacerProxy::GetLabel()
{
    return _("Spacer");
}

/*
 * Makes a panel that holds other elements part of a design and sets the size rules for scrolled
 * windows in generated code. MakeLiveWindow builds the live panel, and
 * ApplyNewLiveWindowProperties then applies the properties and has the children made inside it.
 * For generated code GenerateCreationCode joins the constructor arguments and leaves the size to
 * GenerateCreationSizeCode, which weighs the target version when the window scrolls. Trait flags
 * decide which parts apply to an element, so a change of traits also changes the code and the
 * events it offers.
 */
#include "elements/containers/panelproxy.h"

#include <wx/intl.h>
#include <wx/panel.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/designpanels.h"
#include "model/codevalues.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbPanelProxy, wbWindowProxy);

namespace
{
// The size argument with one side left to the toolkit, or the plain one.
enum class ScrolledSize
{
    // Both sides are written as the design has them.
    Plain,
    DefaultWidth,
    DefaultHeight,
    Default
};

// Older toolkits sized a fitting scrolled window from its scroll rates: a
// direction that does not scroll takes its length from the content.
ScrolledSize OlderScrolledSize(wbProxy* element)
{
    // Without fitting, the scroll rates have no say in the size.
    if (!element->GetPropertyBool(wbPROP_FIT_TO_CONTENT))
        return ScrolledSize::Plain;
    const long ppuX = element->GetPropertyLong(wxT("PPU X"));
    const long ppuY = element->GetPropertyLong(wxT("PPU Y"));
    // Rates of 0 and 10 mean that only the vertical direction scrolls: the width is left open and
    // the height is kept.
    if (ppuX == 0 && ppuY > 0)
        return ScrolledSize::DefaultWidth;
    if (ppuX > 0 && ppuY == 0)
        return ScrolledSize::DefaultHeight;
    if (ppuX == 0 && ppuY == 0)
        return ScrolledSize::Default;
    // Reached when both directions scroll, and also for a negative rate paired with any other, as
    // none of the tests above matches it.
    return ScrolledSize::Plain;
}
}  // namespace

wbPanelProxy::wbPanelProxy()
{
    m_name = wxT("wxPanel");
}

void wbPanelProxy::DefineProperties(wbProxy* parent)
{
    AddLeadingProperties(this, {wxT("ID_PANEL"), -1, wxT("wxPanel")}, {},
                         {wbCommonGroup::Appearance, wbCommonGroup::DataClass, wbCommonGroup::Texture});
    // The style properties have to be added before the lines that switch them by name, here and in
    // SetPanelStyleDefaults.
    AddStyleProperties(this, {}, 0xdfed0000, 3);
    // This extra style makes the toolkit's validation and data transfer go down into nested child
    // windows, not just the direct children.
    GetProperties().SetPropertyBool(wxT("wxWS_EX_VALIDATE_RECURSIVELY"), true);
    {
        // The category lasts as long as this object. The braces end it before the layout
        // properties are defined, so those do not depend on it.
        wbPropertyCategoryScope sizer(wbCATEGORY_SIZER);
        GetProperties().AddProperty(
            new wbProperty(_("If true, the panel will fit to its contents, otherwise it will use the specified "
                             "panel size."),
                           wxVariant(true, wbPROP_FIT_TO_CONTENT)));
    }
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
    AddEventSourcesProperty();
    DefineAuiManagerProperty();
    // Comes after the style properties, because it asks which scroll styles the element has.
    SetPanelStyleDefaults();
}

void wbPanelProxy::SetPanelStyleDefaults()
{
    wbProperties& properties = GetProperties();
    properties.SetPropertyBool(wxT("wxSUNKEN_BORDER"), true);
    properties.SetPropertyBool(wxT("wxTAB_TRAVERSAL"), true);
    // Only where the element offers them: a derived element without the
    // scroll styles must not be given them.
    if (HasProperty(wxT("wxHSCROLL")))
        properties.SetPropertyBool(wxT("wxHSCROLL"), false);
    if (HasProperty(wxT("wxVSCROLL")))
        properties.SetPropertyBool(wxT("wxVSCROLL"), false);
}

wxWindow* wbPanelProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    long extraStyle = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE_EX);
    auto* panel = new wbNonscrollingDialogPanel(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true), style);
    panel->SetElement(this);
    // Extra styles are not part of the constructor's style argument, so they need a call of their
    // own.
    panel->SetExtraStyle(extraStyle);
    return panel;
}

void wbPanelProxy::ApplyNewLiveWindowProperties(bool designHandlers)
{
    // The base class goes first, so the panel has its own settings before any child is made inside
    // it.
    wbWindowProxy::ApplyNewLiveWindowProperties(designHandlers);
    // The panel itself exists now, so this makes only the children, inside
    // it; a panel made again after a style change gets its children back.
    CreateLiveWindows(designHandlers);
}

bool wbPanelProxy::DestroyLiveWindow()
{
    // The base class's result is not used; the caller gets true in every case.
    wbWindowProxy::DestroyLiveWindow();
    return true;
}

wbPropertyChange wbPanelProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The property may be null, and the test has to stay ahead of the calls that are handed the
    // pointer. The derived sash elements rely on this answer as well.
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    // Size changes are tried before the base class here. Any answer other than applied passes the
    // change on.
    if (OnSizePropertyChanged(property, previous, interactive) == wbCHANGE_APPLIED)
        return wbCHANGE_APPLIED;
    return wbWindowProxy::OnPropertyChanged(property, previous, interactive);
}

wxString wbPanelProxy::GenerateCreationSizeCode(const wxString& parentExpression)
{
    // A window that does not scroll gets its plain size whatever the target version is, so the
    // rules below concern scrolled windows only.
    if (!HasTrait(wbTRAIT_SCROLLED_WINDOW))
        return wbGenerateSizeCode(this, parentExpression);
    const wxString target = GetTargetWxVersion();
    const bool fit = GetPropertyBool(wbPROP_FIT_TO_CONTENT);
    // A target of "any version" is treated like one before 2.8.0, so its code follows the scroll
    // rates and not the newer rule.
    if (IsAnyVersion(target) || !IsVersionAtLeast(target, wxT("2.8.0")))
    {
        switch (OlderScrolledSize(this))
        {
        case ScrolledSize::DefaultWidth:
            // Rates of 0 and 10 with fitting on end here; 10 and 0 end in the next case, where the
            // two flags are swapped.
            return wbGenerateSizeCode(this, parentExpression, true, false);
        case ScrolledSize::DefaultHeight:
            return wbGenerateSizeCode(this, parentExpression, false, true);
        case ScrolledSize::Default:
            return wxT("wxDefaultSize");
        case ScrolledSize::Plain:
            break;
        }
        // Only the Plain case gets this far, since the others have returned.
        return wbGenerateSizeCode(this, parentExpression);
    }
    // A scrolled window that does not fit its content gets its size as a
    // minimum size after the children.
    if (GetChildCount() > 0 && !fit)
        return wxT("wxDefaultSize");
    // Left for a window that fits its content or has no children. With one child and fitting off,
    // wxDefaultSize has already been returned.
    return wbGenerateSizeCode(this, parentExpression);
}

wxString wbPanelProxy::GenerateCreationCode(int flags)
{
    // An empty class name would give a creation statement without a type, so the toolkit's class
    // steps in.
    wxString className = GetPropertyString(wbPROP_CLASS);
    if (className.empty())
        className = wxT("wxPanel");
    wxString parent = GetParentWindowCode();
    // The pages of a property sheet dialog are children of its book control, not of the dialog, so
    // the usual parent expression is replaced. The position and size code below then use the
    // replaced parent too.
    if (m_parent && m_parent->HasTrait(wbTRAIT_PROPERTY_SHEET))
        parent = wxT("GetBookCtrl()");
    const wxString variable = GetVariableName();
    const wxString style = GenerateStyleCode(this);
    const wxString identifier = GetIdNameCode(this, wxEmptyString, flags);
    const wxString arguments = parent + wxT(", ") + identifier + wxT(", ") + wbGeneratePositionCode(this, parent) +
                               wxT(", ") + GenerateCreationSizeCode(parent) + wxT(", ") + style;
    // The settings refer to the variable and must follow the statement that creates it.
    wxString code = GenerateCreationStatement(variable, className, arguments);
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

// EVT_INIT_DIALOG takes only a function, unlike macros for control events, so its text has no
// "%ID%" and the handler name has no part for the identifier.
void wbPanelProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // Derived windows are no dialogs' stand-ins: only a plain panel offers
    // the dialog initialisation.
    if (HasTrait(wbTRAIT_PLAIN_PANEL))
        infos.AddHandlerInfo(wxEVT_INIT_DIALOG, wxT("wxEVT_INIT_DIALOG"), wxT("EVT_INIT_DIALOG( %FUNCTION% )"),
                             wxT("wxInitDialogEvent"),
                             wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                             wxT("OnInitDialog"),
                             _("This handler is called when the application calls wxPanel::InitDialog(). The "
                               "default handler calls TransferDataToWindow."),
                             2);
    AddCommonEventHandlers(infos);
    CreateUpdateUIHandlerInfo(infos);
}

void wbPanelProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    wbWindowProxy::GetImagePropertyNames(values, flags);
    if (flags & wbIMAGE_BITMAPS)
    {
        // The texture is an image that the base class may already have listed. The search respects
        // case, and a name is added only if it is not there yet.
        const wxString texture = GetPropertyString(wbPROP_TEXTURE);
        if (!texture.empty() && values.Index(texture, true) == wxNOT_FOUND)
            values.Add(texture);
    }
}

wxString wbPanelProxy::GetDescription()
{
    wxString text = wxT("This panel");
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" is a kind of ") + GetPropertyString(wbPROP_BASE_CLASS) + wxT(" and has");
    const long width = GetPropertyLong(wbPROP_WIDTH);
    const long height = GetPropertyLong(wbPROP_HEIGHT);
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    // Escapes the finished text, so the identifier and the base class name are covered along with
    // the rest.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbPanelProxy::GetCustomConstructorTemplate()
{
    // The base class initialiser passes on the same five arguments that the signature declares, so
    // a change to one half needs the same change in the other.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = %ID%, const wxPoint& pos = %POSITION%, "
            "const wxSize& size = %SIZE%, long style = %STYLE%):%BASECLASS%(parent, id, pos, size, style)"));
}

int wbPanelProxy::WriteXRCTags(wbXRCExporter&, int&)
{
    // A panel adds no tags of its own here, which matches ReadXRCTags, where only the common
    // control tags are read.
    return 0;
}

std::vector<wbElementKind> wbPanelProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_CHILD_PANEL, "Containers", 10, "wxPanel")
            .MenuPlace(wbELEMENT_SUBMENU_CONTAINERS, 10)
            .MenuHelp(wxTRANSLATE("Adds a wxPanel."))
            .ReadsXRC("wxPanel", &ReadXRCTags, wbXRC_FIT_TO_CONTENT)
            .Accelerator("Ctrl+Alt+Z")
            .Description(wxTRANSLATE("A window suitable for adding further controls. Normally you will have one top-level sizer, and add controls below that.")),
    };
}

void wbPanelProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node, false, wxT("wxSUNKEN_BORDER"));
}

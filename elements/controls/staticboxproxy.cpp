/*
 * Models a wxStaticBox for the designer: a labelled frame with a stored label, a live control and
 * generated C++ and XRC. It puts together its own short set of properties and its own sequence of
 * settings code, where the other controls here use the common routines for both. The label passes
 * through the same display conversion at creation and on later edits, so the design surface shows
 * it alike in both cases. CheckIntegrity can also report the element itself, pointing the user to
 * a static box sizer.
 */
#include "elements/controls/staticboxproxy.h"

#include <wx/intl.h>
#include <wx/statbox.h>

#include "base/text/markup.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/genflags.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStaticBoxProxy, wbControlProxy);

wbStaticBoxProxy::wbStaticBoxProxy()
{
    m_name = wxT("wxStaticBox");
}

void wbStaticBoxProxy::DefineProperties(wbProxy* parent)
{
    // The leanest of the labelled controls: no help, tooltip, data transfer
    // or custom arguments.
    AddIdentifierProperties(wxT("wxID_STATIC"), wxID_STATIC, wxT("wxStaticBox"), wxT("wxStaticBox"), 0xfff);
    // The description is translated, but the starting label is plain text, so a new design stores
    // the same words whatever language the program runs in.
    GetProperties().AddProperty(
        new wbProperty(_("The static box label."), wxVariant(wxT("Static box"), wbPROP_LABEL), wxT("multiline")));
    AddAppearanceProperties();
    // The box has no styles of its own to offer, hence the empty list.
    AddStyleProperties(this, {}, 0x1f650000);
    // Only the layout properties depend on the parent; the steps above are the same wherever the
    // box is placed.
    DefineLayoutProperties(parent);
}

wxWindow* wbStaticBoxProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The stored label is turned into its display form before it reaches the control.
    // OnPropertyChanged does the same, and the two must stay alike or a label would look different
    // after a reload.
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxStaticBox(parent, GetIdValue(designHandlers), label, GetPositionValue(true), GetSizeValue(true),
                           style, wxT("groupBox"));
}

wbPropertyChange wbStaticBoxProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Shared window properties are dealt with first; the label is looked at only if that handling
    // lets the change go on.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    if (property->GetName() == wbPROP_LABEL)
    {
        // Without a live control there is nothing to update, yet the change still counts as
        // applied: the property already holds the new label, and MakeLiveWindow reads it from
        // there.
        if (m_liveWindow)
            m_liveWindow->SetLabel(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbStaticBoxProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    // The argument list comes from a helper for labelled controls, which is handed the parent
    // expression and the flags.
    const wxString arguments = GenerateLabelledControlArguments(this, parent, flags);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    // Placed before its state and looks, unlike the other static controls.
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    // From here on the flags no longer matter: these settings are written whether or not the box
    // was added to a sizer above. The calls go through the variable, so they must follow the
    // creation statement.
    code += GenerateExtraStyleCode(variable);
    code += GenerateHelpTextCode(false, false);
    // Hidden and disabled states are written before the font and colours, after the box has been
    // placed.
    code += GenerateHiddenEnabledCode(variable);
    code += GenerateFontColourCode(variable);
    code += GenerateAddControlCode(false, false);
    return code;
}

void wbStaticBoxProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // A static box adds no event of its own; the shared handlers are all it offers.
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbStaticBoxProxy::CheckIntegrity(wbIntegrityErrorInstanceArray* findings)
{
    wbControlProxy::CheckIntegrity(findings);
    wbModelServices& services = wbGetModelServices();
    // The finding does not depend on the label, the size or the contents: while this check is
    // enabled, every static box examined is reported. Turning the check off is the way to silence
    // it.
    if (services.IsIntegrityCheckEnabled(UseStaticBoxSizerCheck))
        services.AddIntegrityFinding(findings, UseStaticBoxSizerCheck, this, nullptr);
}

void wbStaticBoxProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    // The list takes the name of the property, not the label text, and is added to whatever the
    // base class put there.
    names.Add(wbPROP_LABEL);
}

wxString wbStaticBoxProxy::GetDescription()
{
    wxString text = wxT("This wxStaticBox");
    AppendIdAndSizeDescription(this, text, wxT("."));
    // The finished text is escaped in one go, after the identifier and size have been added.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbStaticBoxProxy::GetCustomConstructorTemplate()
{
    // The parameters before the colon and the arguments passed to the base class after it must
    // agree in order: parent, identifier, label, position, size, style.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0):%BASECLASS%(parent, id, label, "
            "pos, size, style)"));
}

int wbStaticBoxProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // The label is the only tag this class writes itself, and ReadXRCTags reads it back.
    wbXRCTagWriter(exporter, this, level).Label(false);
    return 0;
}

std::vector<wbElementKind> wbStaticBoxProxy::GetCatalogueKinds()
{
    // The registered class name links the wxStaticBox objects of a resource to ReadXRCTags, so the
    // two belong together. The description tells users to create the enclosed controls as siblings
    // of the box, because it draws around them and is not their parent.
    return {
        wbElementKind(wbKIND_STATIC_BOX, "Static", 30, "wxStaticBox")
            .MenuPlace(wbELEMENT_SUBMENU_STATIC, 30)
            .MenuHelp(wxTRANSLATE("Adds a wxStaticBox."))
            .ReadsXRC("wxStaticBox", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+K")
            .Template("%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Draws a rectangle around other controls to denote a logical grouping, with an optional label. Normally, you should use a wxStaticBoxSizer instead of this control directly. Note also that the controls in a wxStaticBox should be created as siblings of it, not children.")),
    };
}

void wbStaticBoxProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    // The label is stored without first testing for its tag, unlike the width below, which is
    // touched only when its tag is present.
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
    if (importer.FindParamNode(node, wxT("wrap")))
        element->SetPropertyLong(wxT("Wrapping width"), importer.Units().GetLength(node, wxT("wrap"), -1));
}

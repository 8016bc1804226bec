/*
 * Puts a clickable link into the design: it makes the live wxHyperlinkCtrl, writes its creation
 * code, and carries its label and URL to and from XRC. Label, URL and three colours are kept as
 * string properties, and the kColours table drives the colours wherever they are defined, applied
 * or generated, so those places stay in step. Alignment needs care, since the default style
 * already centres the text: MakeLiveWindow drops the centring beside another alignment, and
 * GetStyleRules states the same constraint as data.
 */
#include "elements/controls/hyperlinkctrlproxy.h"

#include <wx/hyperlink.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/itemviewcontrols.h"
#include "elements/controls/pickerctrlproxy.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbHyperlinkCtrlProxy, wbControlProxy);

namespace
{
// The key under which the URL is defined, read, compared and exported. The template in
// GetCatalogueKinds spells the same name as %URL%, so a rename has to reach it as well.
const wxChar* const kURL = wxT("URL");

// The three colour properties with their setters, in the order they are
// applied and written.
struct LinkColour
{
    const wxChar* property;
    // The setter's name as text, for the generated code. It has to name the same function as the
    // member pointer below, or the generated program would colour the link differently from the
    // design surface.
    const wxChar* setter;
    void (wxHyperlinkCtrl::*set)(const wxColour&);
};
// DefineProperties picks these entries by index: 0 normal, 1 visited, 2 hover. Reordering the
// table without reordering the descriptions there would attach the wrong help to a colour.
const LinkColour kColours[] = {
    {wxT("Normal colour"), wxT("SetNormalColour"), &wxHyperlinkCtrl::SetNormalColour},
    {wxT("Visited colour"), wxT("SetVisitedColour"), &wxHyperlinkCtrl::SetVisitedColour},
    {wxT("Hover colour"), wxT("SetHoverColour"), &wxHyperlinkCtrl::SetHoverColour},
};
}  // namespace

wbHyperlinkCtrlProxy::wbHyperlinkCtrlProxy()
{
    m_name = wxT("wxHyperlinkCtrl");
}

void wbHyperlinkCtrlProxy::DefineProperties(wbProxy* parent)
{
    // The default style stands for no border, the context menu and centring,
    // and may be set beside another alignment.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxHL_DEFAULT_STYLE"), wxHL_DEFAULT_STYLE, true, wxT(""),
         "The default style for wxHyperlinkCtrl: wxNO_BORDER|wxHL_CONTEXTMENU|wxHL_ALIGN_CENTRE."},
        {wxT("wxHL_ALIGN_LEFT"), wxHL_ALIGN_LEFT, false, wxT("alignment"), "Aligns the text to the left."},
        {wxT("wxHL_ALIGN_RIGHT"), wxHL_ALIGN_RIGHT, false, wxT("alignment"), "Aligns the text to the right."},
        {wxT("wxHL_ALIGN_CENTRE"), wxHL_ALIGN_CENTRE, false, wxT("alignment"), "Centres the text."},
        {wxT("wxHL_CONTEXTMENU"), wxHL_CONTEXTMENU, false, wxT(""),
         "Pops up a context menu when the hyperlink is right-clicked. The context menu contains a Copy URL menu item "
         "which is automatically handled by the hyperlink and which just copies the URL (not the label) to the "
         "clipboard."},
    };
    DefineControlProperties(
        this, parent, {wxT("ID_HYPERLINKCTRL"), -1, wxT("wxHyperlinkCtrl")},
        {{_("The label."), wxVariant(wxString(wxT("Label")), wbPROP_LABEL)},
         {_("The URL."), wxVariant(wxString(), kURL)},
         {_("The colour used to draw the label when the link has never been clicked before (i.e. the link has not "
            "been visited) and the mouse is not over the control."),
          wxVariant(wxString(), kColours[0].property), wxT("colour")},
         {_("The colour used to draw the label when the mouse is not over the control and the link has already been "
            "clicked before (i.e. the link has been visited)."),
          wxVariant(wxString(), kColours[1].property), wxT("colour")},
         {_("The colour used to draw the label of the hyperlink when the mouse is over the control."),
          wxVariant(wxString(), kColours[2].property), wxT("colour")}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x1f650000);
}

wxWindow* wbHyperlinkCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // With wxHL_DEFAULT_STYLE and wxHL_ALIGN_LEFT both set, the context menu, the missing border
    // and the left alignment remain and only the centring bit goes. The change is made to this
    // local copy; the stored style keeps what the user chose.
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The default style centres; the toolkit asserts on a second alignment
    // beside it, so the surface keeps the one chosen.
    if (style & (wxHL_ALIGN_LEFT | wxHL_ALIGN_RIGHT))
        style &= ~long(wxHL_ALIGN_CENTRE);
    // Label and URL pass through GetDisplayString here just as in OnPropertyChanged, so a link
    // made anew looks the same as one edited in place.
    auto* link = new wxHyperlinkCtrl(parent, GetIdValue(designHandlers),
                                     wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)),
                                     wbStringLiteral::GetDisplayString(GetPropertyString(kURL)), GetPositionValue(true),
                                     GetSizeValue(true), style,
                                     wxT("hyperlink"));
    for (const LinkColour& c : kColours)
    {
        // Only a valid colour is applied; otherwise the control keeps the colour the toolkit gave
        // it.
        const wxColour colour = GetPropertyColour(c.property);
        if (colour.IsOk())
            (link->*c.set)(colour);
    }
    return link;
}

wbPropertyChange wbHyperlinkCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base gets the change first, and only what it lets through is compared with the
    // link's own properties.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    // Null when there is no live link. The changes below are then still answered as applied,
    // because MakeLiveWindow takes label, URL and colours from the properties.
    auto* link = wxDynamicCast(m_liveWindow, wxHyperlinkCtrl);
    if (name == wbPROP_LABEL || name == kURL)
    {
        // The test around this admits only the two names, so the second branch is the URL.
        if (link && name == wbPROP_LABEL)
            link->SetLabel(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
        else if (link)
            link->SetURL(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
        return wbCHANGE_APPLIED;
    }
    for (const LinkColour& c : kColours)
    {
        if (name != c.property)
            continue;
        // A cleared colour stays on the control until it is made again.
        const wxColour colour = StringToColour(property->GetValueAsString());
        if (link && colour.IsOk())
            (link->*c.set)(colour);
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbHyperlinkCtrlProxy::GenerateCreationCode(int flags)
{
    const wxString variable = GetVariableName();
    wxString colours;
    // These statements call setters on the variable and so depend on its creation; they are
    // collected here and handed over with the constructor values instead of being returned on
    // their own.
    for (const LinkColour& c : kColours)
        colours += GenerateColourCode(variable, c.property, c.setter);
    // The constructor takes the label, then the URL. They go different ways: the label is reduced
    // to its display text and made a literal again from that, while the URL is passed as stored,
    // with an extra argument. Treating both alike would change the generated text of one of them.
    const wxString values =
        GenerateStringLiteral(this, wbStringLiteral::PlainText(
                                        wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)))) +
        wxT(", ") + GenerateStringLiteral(this, GetPropertyString(kURL), true);
    return GenerateCreationWithValues(this, values, flags, colours);
}

int wbHyperlinkCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // The colours have no tags.
    const wbXRCTagWriter tags(exporter, this, level);
    // The label is written as text and the URL as a plain string, matching GetText and
    // GetParamValue in ReadXRCTags. Each writer has to stay paired with its reader for a value to
    // survive a round trip.
    tags.TextWhenSet(wxT("label"), tags.Display(wbPROP_LABEL));
    tags.StringWhenSet(wxT("url"), tags.Display(kURL));
    return 0;
}

void wbHyperlinkCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // Without a style the loader gives the control its default style.
    importer.ReadControlBase(element, node, false);
    // Both properties are set whether or not the node has the tags, so the starting text of a new
    // link, Label, is replaced by what the importer returns.
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
    element->SetPropertyString(kURL, importer.GetParamValue(node, wxT("url")));
}

void wbHyperlinkCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // wxTRANSLATE only marks the description for the message catalogue and leaves the string
    // itself untranslated at this point.
    AddItemViewEventHandlers(this, infos, wxT("wxHyperlinkEvent"),
                             {{wxEVT_HYPERLINK, wxT("wxEVT_COMMAND_HYPERLINK"), wxT("EVT_HYPERLINK( %ID%, %FUNCTION% )"),
                               wxT("On%IDNAME%HyperlinkClicked"),
                               wxTRANSLATE("This handler is called when the URL is clicked.")}});
}

// Adds the label to the names of the base class. The URL is left out, so it is not offered for
// translation from here.
void wbHyperlinkCtrlProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_LABEL);
}

wxArrayString wbHyperlinkCtrlProxy::GetCustomConstructorTemplate()
{
    // Label and URL have no default values, so code that makes the derived class must pass both,
    // in the order GenerateCreationCode writes them.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& url, const wxPoint& pos "
            "= wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxHL_DEFAULT_STYLE):%BASECLASS%("
            "parent, id, label, url, pos, size, style)"));
}

// The compound rule lists what the default style contains. A link with wxHL_DEFAULT_STYLE alone
// therefore already has its one alignment, wxHL_ALIGN_CENTRE, without that flag being set
// separately.
wbStyleRules wbHyperlinkCtrlProxy::GetStyleRules() const
{
    // The toolkit asks for exactly one alignment; the default style holds
    // the centred one.
    return {wbStyleRule::CompoundOf(wxT("wxHL_DEFAULT_STYLE"),
                                    {wxT("wxHL_CONTEXTMENU"), wxT("wxNO_BORDER"), wxT("wxHL_ALIGN_CENTRE")}),
            wbStyleRule::OneOfFlags({wxT("wxHL_ALIGN_LEFT"), wxT("wxHL_ALIGN_RIGHT"), wxT("wxHL_ALIGN_CENTRE")},
                                    wxT("wxHL_ALIGN_CENTRE"))};
}

std::vector<wbElementKind> wbHyperlinkCtrlProxy::GetCatalogueKinds()
{
    // The template lists its arguments in the order of the wxHyperlinkCtrl constructor, with label
    // and URL between identifier and position.
    return {
        wbElementKind(wbKIND_HYPERLINK_CTRL, "Advanced", 70, "wxHyperlinkCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_ADVANCED, 80)
            .MenuHelp(wxTRANSLATE("Adds a wxHyperlinkCtrl."))
            .ReadsXRC("wxHyperlinkCtrl", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %Label%, %URL%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Displays a label and a URL, generating an event when the URL is clicked. The default event handler shows the URL in the default browser.")),
    };
}

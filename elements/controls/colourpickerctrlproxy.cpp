/*
 * Designs a colour picker around one property, the default colour, held as text: empty, a
 * hexadecimal colour or the name of a system colour. The live window, the generated code and the
 * XRC tags each turn that text into their own form, testing for a system name before trying
 * hexadecimal digits. An empty text means that no colour was chosen; the picker then starts black
 * and no colour is written to XRC. Shared picker behaviour comes from the base class.
 */
#include "elements/controls/colourpickerctrlproxy.h"

#include <wx/clrpicker.h>
#include <wx/intl.h>

#include "base/text/colourtext.h"
#include "base/text/markup.h"
#include "base/ui/windowhelpers.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "codegen/xrcnodes.h"
#include "codegen/xrcreadingcontext.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbColourPickerCtrlProxy, wbPickerCtrlProxy);

namespace
{
// This text is also the key in ReadXRCTags and the placeholder in the catalogue's code template,
// which spell it out themselves. A new name has to be changed in all of them.
const wxChar* const kDefaultColour = wxT("Default colour");

// The colour the picker starts with: black, the toolkit's own default, when
// none is set. GTK's colour button refuses an invalid colour with a critical
// message, on the surface and in the generated program alike.
wxColour DefaultColour(const wxString& value)
{
    // Names go first because HexToColour below is meant for digits only.
    if (IsSystemColourName(value))
        return SystemColourFromName(value);
    // An empty text and one that cannot be read both end as black; a readable one such as FF0000
    // is returned as it is.
    const wxColour colour = value.empty() ? wxColour() : HexToColour(value);
    return colour.IsOk() ? colour : *wxBLACK;
}
}  // namespace

wbColourPickerCtrlProxy::wbColourPickerCtrlProxy()
{
    m_name = wxT("wxColourPickerCtrl");
}

void wbColourPickerCtrlProxy::DefineProperties(wbProxy* parent)
{
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxCLRP_DEFAULT_STYLE"), wxCLRP_DEFAULT_STYLE, true, wxT(""), "The default style (0)."},
        {wxT("wxCLRP_USE_TEXTCTRL"), wxCLRP_USE_TEXTCTRL, false, wxT(""),
         "Creates a text control to the left of the picker button which is managed by the wxColourPickerCtrl and "
         "which can be used by the user to specify a colour."},
        {wxT("wxCLRP_SHOW_LABEL"), wxCLRP_SHOW_LABEL, false, wxT(""),
         "Shows the colour in HTML form (AABBCC) as colour button label (instead of no label at all)."},
    };
    // The property starts empty rather than black, which keeps "not chosen" apart from a chosen
    // black: only the latter gets a value tag in XRC.
    DefinePickerProperties(
        parent, {wxT("ID_COLOURCTRL"), -1, wxT("wxColourPickerCtrl")},
        {{_("Specifies the default colour."), wxVariant(wxString(), kDefaultColour), wxT("colour")}}, flags);
}

wxWindow* wbColourPickerCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The text is not converted directly, as an empty property would then give the control an
    // invalid colour.
    const wxColour colour = DefaultColour(GetPropertyString(kDefaultColour));
    return new wxColourPickerCtrl(parent, GetIdValue(designHandlers), colour, GetPositionValue(true),
                                  GetSizeValue(true), GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE),
                                  wxDefaultValidator, wxT("colourpicker"));
}

wbPropertyChange wbColourPickerCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    if (property->GetName() != kDefaultColour)
        return wbCHANGE_NOT_HANDLED;
    // A cleared colour stays on the control until it is made again.
    const wxString value = property->GetValueAsString();
    auto* picker = wxDynamicCast(m_liveWindow, wxColourPickerCtrl);
    // The empty case must not reach DefaultColour, which would answer black and recolour the
    // control. A text that cannot be read does go through it and shows black.
    const wxColour colour = value.empty() ? wxColour() : DefaultColour(value);
    if (picker && colour.IsOk())
        picker->SetColour(colour);
    // The change is accepted even when no picker exists or the colour was cleared, as the property
    // itself holds the value.
    return wbCHANGE_APPLIED;
}

wxString wbColourPickerCtrlProxy::GenerateCreationCode(int flags)
{
    const wxString value = GetPropertyString(kDefaultColour);
    // A system colour is the system's where the program runs, as the
    // loader gives it.
    const wxColour c = value.empty() || IsSystemColourName(value) ? wxColour() : HexToColour(value);
    // There are three outcomes: wxSYS_COLOUR_WINDOW becomes
    // wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW), a pure red becomes wxColour(255, 0, 0),
    // and an empty or unreadable text becomes *wxBLACK. The system colour is written as a call,
    // not as today's numbers, so it follows the user's theme.
    const wxString colour = IsSystemColourName(value) ? wxT("wxSystemSettings::GetColour(") + value + wxT(")")
                            : c.IsOk() ? wxString::Format(wxT("wxColour(%d, %d, %d)"), int(c.Red()), int(c.Green()),
                                                          int(c.Blue()))
                                       : wxString(wxT("*wxBLACK"));
    return GenerateCreationWithValues(this, colour, flags);
}

int wbColourPickerCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // Six digits, or a system colour by its name.
    const wxString colour = GetPropertyString(kDefaultColour);
    // FF8000 is written as #FF8000, while a system name gets no mark in front. With an empty
    // property the tag is left out and the loader uses its own default.
    if (!colour.empty())
        exporter.WriteStringTag(wxT("value"), (IsSystemColourName(colour) ? wxT("") : wxT("#")) + colour, level);
    return 0;
}

void wbColourPickerCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The event type is given twice, as the constant and as its name in text for the code
    // generator.
    DefinePickerEvent(infos, wxEVT_COLOURPICKER_CHANGED, wxT("wxEVT_COLOURPICKER_CHANGED"),
                      wxT("EVT_COLOURPICKER_CHANGED( %ID%, %FUNCTION% )"), wxT("wxColourPickerEvent"),
                      wxT("On%IDNAME%ColourPickerChanged"),
                      wxTRANSLATE("This handler is called when the colour selection has changed."));
}

wxArrayString wbColourPickerCtrlProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxColour& colour = *wxBLACK, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxCLRP_DEFAULT_STYLE, const "
            "wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, colour, pos, size, style, "
            "validator)"));
}

std::vector<wbElementKind> wbColourPickerCtrlProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_COLOUR_PICKER, "Pickers", 20, "wxColourPickerCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_PICKERS, 20)
            .MenuHelp(wxTRANSLATE("Adds a wxColourPickerCtrl."))
            .ReadsXRC("wxColourPickerCtrl", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, wxColour(%Default colour%), %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A button showing the selected colour.")),
    };
}

void wbColourPickerCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // The common control tags are read before the colour, so they are kept even when the check
    // below returns early.
    importer.ReadControlBase(element, node);
    // A value that is no colour is kept as the file gives it, for the loader
    // to tell of again; the control keeps its own colour.
    if (!wbIsXRCColour(wbXRCReadingContext::GetNodeContent(wbXRCReadingContext::FindUnaskedParamNode(node, wxT("value")))))
        return;
    // An empty answer leaves the property as it was. A fresh element then still has no colour and
    // its picker starts black.
    const wxString value = wbReadXRCColour(importer.GetParamValue(node, wxT("value")));
    if (!value.empty())
        element->SetPropertyString(wxT("Default colour"), value);
}

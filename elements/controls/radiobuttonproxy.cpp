/*
 * Supplies the designer's side of a wxRadioButton: its properties and styles, the control on the
 * design surface, the generated C++ and XRC, and its catalogue entry. DefineProperties sets up the
 * label, initial value and style flags that the other methods read back by property name.
 * MakeLiveWindow builds the control from label and style, and OnPropertyChanged carries later
 * edits to it. WriteXRCTags and ReadXRCTags are a pair and have to agree on tag names.
 */
#include "elements/controls/radiobuttonproxy.h"

#include <wx/intl.h>
#include <wx/radiobut.h>

#include "base/text/markup.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbRadioButtonProxy, wbControlProxy);

wbRadioButtonProxy::wbRadioButtonProxy()
{
    m_name = wxT("wxRadioButton");
}

void wbRadioButtonProxy::DefineProperties(wbProxy* parent)
{
    // In wxWidgets a button with wxRB_GROUP opens a group, and the buttons created after it join
    // until the next one with that flag. With the flag on the first and third of four buttons, the
    // groups are one-two and three-four.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxRB_GROUP"), wxRB_GROUP, false, wxT("radiobutton-style"),
         "Specifies the start of a group of radio buttons."},
        {wxT("wxRB_SINGLE"), wxRB_SINGLE, false, wxT("radiobutton-style"),
         "If your radio buttons are not consecutive siblings, they cannot form a group under Windows and you "
         "should use this style to indicate that each of them is handled individually."},
    };
    // The default label and the help texts go through _() at the moment of this call, so a new
    // element starts with a label in the language then in use.
    DefineControlProperties(this, parent, {wxT("ID_RADIOBUTTON"), -1, wxT("wxRadioButton")},
                            {{_("The radio button label."), wxVariant(_("Radiobutton"), wbPROP_LABEL),
                              wxT("multiline")},
                             {_("The initial value."), wxVariant(false, wbPROP_INITIAL_VALUE)}},
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x50000);
}

wxWindow* wbRadioButtonProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxRadioButton(parent, GetIdValue(designHandlers), label, GetPositionValue(true), GetSizeValue(true),
                             style, wxDefaultValidator, wxT("radioButton"));
}

wbPropertyChange wbRadioButtonProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base gets each change first, and only wbCHANGE_GOES_ON lets the label and value
    // cases below run.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    auto* radio = wxDynamicCast(m_liveWindow, wxRadioButton);
    if (name == wbPROP_LABEL)
    {
        // With no live radio button the change still counts as applied: the property holds the
        // label, and MakeLiveWindow reads it when the control is built.
        if (!radio)
            return wbCHANGE_APPLIED;
        // RecreateWindow builds the control anew, so the radio pointer taken before it must not be
        // used afterwards.
        if (interactive && IsShownInTree())
            RecreateWindow(this);
        else
            radio->SetLabel(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_INITIAL_VALUE)
    {
        if (radio)
            radio->SetValue(property->GetValueAsBool());
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbRadioButtonProxy::GenerateCreationCode(int flags)
{
    return GenerateLabelledValueControlCode(this, flags);
}

void wbRadioButtonProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_RADIOBUTTON, wxT("wxEVT_COMMAND_RADIOBUTTON_SELECTED"),
                         wxT("EVT_RADIOBUTTON( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Selected"),
                         _("This handler is called when the user selects an item in the radio button."), 0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbRadioButtonProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_LABEL);
}

wxString wbRadioButtonProxy::GetDescription()
{
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    // A label Yes gives 'Yes' in quotes; an empty one falls back to the class name so that the
    // sentence still has a subject.
    wxString text = label.empty() ? wxString(wxT("This wxRadioButton")) : wxT("'") + label + wxT("'");
    AppendIdAndSizeDescription(this, text, wxT("."));
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    if (style & wxRB_SINGLE)
        text += wxT(" It will be treated as an individual radio button.");
    if (style & wxRB_GROUP)
        text += wxT(" This radio button starts a group.");
    // Escaping comes last because the label is user text and may hold markup characters; anything
    // appended after this would go out unescaped.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbRadioButtonProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& label = wxEmptyString, const "
            "wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0, const "
            "wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, label, pos, size, style, "
            "validator)"));
}

int wbRadioButtonProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    tags.Label(false);
    tags.Flag(wxT("value"), wbPROP_INITIAL_VALUE);
    return 0;
}

std::vector<wbElementKind> wbRadioButtonProxy::GetCatalogueKinds()
{
    // wxTRANSLATE only marks these texts for extraction and returns them unchanged, so the
    // catalogue is handed the untranslated strings.
    return {
        wbElementKind(wbKIND_RADIO_BUTTON, "Buttons", 50, "wxRadioButton")
            .MenuPlace(wbELEMENT_SUBMENU_BUTTONS, 50)
            .MenuHelp(wxTRANSLATE("Adds a wxRadioButton."))
            .ReadsXRC("wxRadioButton", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+R")
            .Template("%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Toggles between two states and can be placed in a group for mutual exclusivity.")),
    };
}

void wbRadioButtonProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
    // A missing tag leaves the property at what it already holds, whereas the label above is
    // assigned in either case.
    if (importer.FindParamNode(node, wxT("value")))
        element->SetPropertyBool(wbPROP_INITIAL_VALUE, importer.GetBool(node, wxT("value")));
}

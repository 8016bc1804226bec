/*
 * Describes a two-state push button to the designer by building on the check box element and
 * replacing what differs: the properties, the live window, the event, the header and the catalogue
 * entry. Creation code and the constructor template are passed straight to the check box, so a
 * change there reaches toggle buttons as well.
 */
#include "elements/controls/togglebuttonproxy.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/tglbtn.h>

#include "codegen/stringliteral.h"
#include "elements/controls/controlhelpers.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbToggleButtonProxy, wbCheckBoxProxy);

wbToggleButtonProxy::wbToggleButtonProxy()
{
    m_name = wxT("wxToggleButton");
}

void wbToggleButtonProxy::DefineProperties(wbProxy* parent)
{
    // Unlike the check box's, this label stays the same in every language.
    DefineControlProperties(this, parent, {wxT("ID_TOGGLEBUTTON"), -1, wxT("wxToggleButton")},
                            {{_("The toggle button label."), wxVariant(wxT("Toggle"), wbPROP_LABEL), wxT("multiline")},
                             {_("The initial value."), wxVariant(false, wbPROP_INITIAL_VALUE)}},
                            {wbCommonGroup::Validator, wbCommonGroup::Appearance}, TextButtonStyleFlags(), 0x50000);
}

// The label is turned into its display form first, as the stored text may contain escapes. The
// window name "check" is the one that wxToggleButton has by default.
wxWindow* wbToggleButtonProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxToggleButton(parent, GetIdValue(designHandlers), label, GetPositionValue(true), GetSizeValue(true),
                              style, wxDefaultValidator, wxT("check"));
}

wxString wbToggleButtonProxy::GenerateCreationCode(int flags)
{
    return wbCheckBoxProxy::GenerateCreationCode(flags);
}

void wbToggleButtonProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The event that the toggle button sends, kept under the check box's
    // event name: projects store and find toggle button handlers by it.
    infos.AddHandlerInfo(wxEVT_TOGGLEBUTTON, wxT("wxEVT_COMMAND_CHECKBOX_CLICKED"),
                         wxT("EVT_TOGGLEBUTTON( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Click"), _("This handler is called when the user clicks on the toggle button."),
                         0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

// The generated program needs this header by name because wx/wx.h does not bring it in. The exact,
// case-sensitive search keeps it from being listed twice if the base has added it.
void wbToggleButtonProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbCheckBoxProxy::GetHeaderIncludes(includes);
    if (includes.Index(wxT("wx/tglbtn.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/tglbtn.h"));
}

wxArrayString wbToggleButtonProxy::GetCustomConstructorTemplate()
{
    return wbCheckBoxProxy::GetCustomConstructorTemplate();
}

// ReadXRCTags is inherited here, as this class declares none. The template's %Label% placeholder
// stands where the wxToggleButton constructor takes its label.
std::vector<wbElementKind> wbToggleButtonProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_TOGGLE_BUTTON, "Buttons", 30, "wxToggleButton")
            .MenuPlace(wbELEMENT_SUBMENU_BUTTONS, 30)
            .MenuHelp(wxTRANSLATE("Adds a wxToggleButton."))
            .ReadsXRC("wxToggleButton", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Displays a text string, and can be toggled between two states.")),
    };
}

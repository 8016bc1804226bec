#include "elements/controls/togglebuttonproxy.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/tglbtn.h>

#include "codegen/stringliteral.h"
#include "elements/controls/controlhelpers.h"
#include "model/eventhandlers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbToggleButtonProxy, wbCheckBoxProxy);

wbToggleButtonProxy::wbToggleButtonProxy()
{
    m_name = wxT("wxToggleButton");
}

void wbToggleButtonProxy::DefineProperties(wbProxy* parent)
{
    AddIdentifierProperties(wxT("ID_TOGGLEBUTTON"), -1, wxT("wxToggleButton"), wxEmptyString, 0xfff);
    wbProperties& properties = GetProperties();
    // Unlike the check box's, this label stays the same in every language.
    properties.AddProperty(new wbProperty(_("The toggle button label."), wxVariant(wxT("Toggle"), wxT("Label")),
                                          wxT("multiline")));
    properties.AddProperty(new wbProperty(_("The initial value."), wxVariant(false, wxT("Initial value"))));
    DefineHelpProperties(true);
    AddValidatorProperties();
    AddAppearanceProperties();
    AddTextButtonStyleProperties(this);
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
}

bool wbToggleButtonProxy::CreateLiveWindow(bool designHandlers)
{
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wxT("Label")));
    const long style = GetProperties().GetStyleValue(wxT("window-style"));
    m_liveWindow = new wxToggleButton(parent, GetIdValue(designHandlers), label, GetPositionValue(true),
                                      GetSizeValue(true), style, wxDefaultValidator, wxT("check"));
    FinishLiveWindow(designHandlers);
    return m_liveWindow != nullptr;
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

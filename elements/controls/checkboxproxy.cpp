#include "elements/controls/checkboxproxy.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/tglbtn.h>

#include "base/text/markup.h"
#include "codegen/stringliteral.h"
#include "elements/controls/controlhelpers.h"
#include "model/eventhandlers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbCheckBoxProxy, wbControlProxy);

wbCheckBoxProxy::wbCheckBoxProxy()
{
    m_name = wxT("wxCheckBox");
}

void wbCheckBoxProxy::DefineProperties(wbProxy* parent)
{
    AddIdentifierProperties(wxT("ID_CHECKBOX"), -1, wxT("wxCheckBox"), wxEmptyString, 0xfff);
    wbProperties& properties = GetProperties();
    properties.AddProperty(new wbProperty(_("The checkbox label."), wxVariant(_("Checkbox"), wxT("Label")),
                                          wxT("multiline")));
    properties.AddProperty(new wbProperty(_("The initial value."), wxVariant(false, wxT("Initial value"))));
    DefineHelpProperties(true);
    AddValidatorProperties();
    AddAppearanceProperties();
    {
        wbPropertyCategoryScope styles(wxT("Styles"));
        const wxString group = wxT("window-style");
        properties.AddProperty(new wbProperty(_("Aligns the checkbox to the right of the label."),
                                              wxVariant(false, wxT("wxALIGN_RIGHT")), wxEmptyString, group,
                                              wxEmptyString, wxALIGN_RIGHT));
        struct Flag
        {
            const wxChar* name;
            long bit;
            const wxChar* exclusive;
            const char* help;
        };
        // The two-state flag has no bit: setting it only clears the
        // three-state flag and names itself in generated code.
        static const Flag flags[] = {
            {wxT("wxCHK_2STATE"), 0, wxT("state-count"), "Creates the control as a two-state checkbox."},
            {wxT("wxCHK_3STATE"), wxCHK_3STATE, wxT("state-count"), "Creates the control as a three-state checkbox."},
            {wxT("wxCHK_ALLOW_3RD_STATE_FOR_USER"), wxCHK_ALLOW_3RD_STATE_FOR_USER, wxT(""),
             "Allows the user to set the third state for a three-state checkbox."},
        };
        for (const Flag& f : flags)
        {
            wbProperty* property = properties.AddProperty(new wbProperty(
                wxGetTranslation(f.help), wxVariant(false, f.name), wxEmptyString, group, f.exclusive, int(f.bit)));
            property->SetMinVersion(wxT("2.5.0"));
        }
        AddWindowStyleProperties(0x50000, 0);
    }
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
}

void wbCheckBoxProxy::FinishLiveWindow(bool designHandlers)
{
    ApplyHiddenEnabled(designHandlers, m_liveWindow);
    AddLiveWindowToSizer();
    PushDesignHandler(designHandlers);
    ApplyAllProperties(false);
}

bool wbCheckBoxProxy::CreateLiveWindow(bool designHandlers)
{
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wxT("Label")));
    const long style = GetProperties().GetStyleValue(wxT("window-style"));
    m_liveWindow = new wxCheckBox(parent, GetIdValue(designHandlers), label, GetPositionValue(true),
                                  GetSizeValue(true), style, wxDefaultValidator, wxT("check"));
    FinishLiveWindow(designHandlers);
    return m_liveWindow != nullptr;
}

int wbCheckBoxProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    int answer = wbControlProxy::OnPropertyChanged(property, previous, interactive);
    // A refusal has put the previous value back; it goes to the caller so
    // that no undo step is recorded for it.
    if (answer == 0 || answer == 2)
        return answer;
    if (OnSizePropertyChanged(property, previous, interactive) == 0)
        return 0;
    const wxString name = property->GetName();
    // The toggle button element shares this handling with its own control.
    auto* check = wxDynamicCast(m_liveWindow, wxCheckBox);
    auto* toggle = wxDynamicCast(m_liveWindow, wxToggleButton);
    if (name == wxT("Label"))
    {
        if (interactive && IsShownInTree())
            RecreateWindow(this);
        else if (check || toggle)
            m_liveWindow->SetLabel(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
        return 0;
    }
    if (name == wxT("Initial value"))
    {
        if (check)
            check->SetValue(property->GetValueAsBool());
        else if (toggle)
            toggle->SetValue(property->GetValueAsBool());
        return 0;
    }
    return 1;
}

wxString wbCheckBoxProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString arguments = GenerateLabelledControlArguments(this, parent, flags);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wxT("Class")), arguments, nullptr, true);
    // Written also for false, so that the state is plain to read.
    code += wxT("\t") + variable + wxT("->SetValue(") +
            (GetPropertyBool(wxT("Initial value")) ? wxT("true") : wxT("false")) + wxT(");\n");
    code += GenerateHelpTextCode(false, false);
    code += GenerateFontColourCode(variable);
    code += GenerateHiddenEnabledCode(variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    code += GenerateAddControlCode(false, false);
    return code;
}

void wbCheckBoxProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_CHECKBOX, wxT("wxEVT_COMMAND_CHECKBOX_CLICKED"), wxT("EVT_CHECKBOX( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Click"), _("This handler is called when the user clicks on the checkbox."),
                         0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbCheckBoxProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wxT("Label"));
}

wxString wbCheckBoxProxy::GetDescription()
{
    wxString text = wxT("'") + wbStringLiteral::GetDisplayString(GetPropertyString(wxT("Label"))) + wxT("'");
    AppendIdAndSizeDescription(this, text, wxT("."));
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbCheckBoxProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = "
            "wxDefaultValidator):%BASECLASS%(parent, id, label, pos, size, style, validator)"));
}

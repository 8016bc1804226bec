/*
 * Models a check box with two or three states in the designer: properties, live control, generated
 * code, and XRC in both directions. The initial value is a boolean, which cannot hold the third
 * state, so that state travels apart: ReadXRCTags keeps it under wbPROP_XRC_UNDETERMINED, and
 * IsUndetermined tells GenerateCreationCode and WriteXRCTags whether it still applies.
 * GetStyleRules states which of the state flags may stand together. OnPropertyChanged works on a
 * toggle button as well as on a check box.
 */
#include "elements/controls/checkboxproxy.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/tglbtn.h>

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

wxIMPLEMENT_DYNAMIC_CLASS(wbCheckBoxProxy, wbControlProxy);

wbCheckBoxProxy::wbCheckBoxProxy()
{
    m_name = wxT("wxCheckBox");
}

void wbCheckBoxProxy::DefineProperties(wbProxy* parent)
{
    // The two-state flag has no bit: setting it only clears the three-state
    // flag and names itself in generated code.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxALIGN_RIGHT"), wxALIGN_RIGHT, false, wxT(""), "Aligns the checkbox to the right of the label."},
        {wxT("wxCHK_2STATE"), 0, false, wxT("state-count"), "Creates the control as a two-state checkbox.",
         wxT("2.5.0")},
        {wxT("wxCHK_3STATE"), wxCHK_3STATE, false, wxT("state-count"),
         "Creates the control as a three-state checkbox.", wxT("2.5.0")},
        {wxT("wxCHK_ALLOW_3RD_STATE_FOR_USER"), wxCHK_ALLOW_3RD_STATE_FOR_USER, false, wxT(""),
         "Allows the user to set the third state for a three-state checkbox.", wxT("2.5.0")},
    };
    DefineControlProperties(this, parent, {wxT("ID_CHECKBOX"), -1, wxT("wxCheckBox")},
                            {{_("The checkbox label."), wxVariant(_("Checkbox"), wbPROP_LABEL), wxT("multiline")},
                             {_("The initial value."), wxVariant(false, wbPROP_INITIAL_VALUE)}},
                            {wbCommonGroup::Validator, wbCommonGroup::Appearance}, flags, 0x50000);
}

// The initial value is not set here; it is OnPropertyChanged that puts it on the live control.
wxWindow* wbCheckBoxProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxCheckBox(parent, GetIdValue(designHandlers), label, GetPositionValue(true), GetSizeValue(true),
                          style, wxDefaultValidator, wxT("check"));
}

wbPropertyChange wbCheckBoxProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The base class may settle the change itself; only wbCHANGE_GOES_ON leads on to the label and
    // the initial value below.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    // The toggle button element shares this handling with its own control.
    auto* check = wxDynamicCast(m_liveWindow, wxCheckBox);
    // At most one of the two casts succeeds, and both give null when there is no live window. The
    // branches below therefore test them before they touch the control.
    auto* toggle = wxDynamicCast(m_liveWindow, wxToggleButton);
    if (name == wbPROP_LABEL)
    {
        // An interactive change on a shown element rebuilds the control, and MakeLiveWindow reads
        // the new label. In other cases the text is set on the present control, if there is one of
        // the two classes.
        if (interactive && IsShownInTree())
            RecreateWindow(this);
        else if (check || toggle)
            m_liveWindow->SetLabel(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_INITIAL_VALUE)
    {
        // SetValue raises no command event on either control, so showing the value does not look
        // like a click by the user.
        if (check)
            check->SetValue(property->GetValueAsBool());
        else if (toggle)
            toggle->SetValue(property->GetValueAsBool());
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

namespace
{
// Whether the check box shows the third state its file gave it.
bool IsUndetermined(wbProxy* element)
{
    // All three conditions must hold. A box imported as undetermined counts as an ordinary one
    // once its initial value is set to true or its three-state flag is cleared. The kept mark is
    // not removed by this test, so taking such a change back brings the third state back too.
    return element->GetPropertyString(wbPROP_XRC_UNDETERMINED) == wxT("1") && element->GetPropertyBool(wxT("wxCHK_3STATE")) &&
           !element->GetPropertyBool(wbPROP_INITIAL_VALUE);
}
}  // namespace

wxString wbCheckBoxProxy::GenerateCreationCode(int flags)
{
    wxString code = GenerateLabelledValueControlCode(this, flags);
    // The statement comes after the creation code because it needs the finished control. For a
    // variable named agree it reads agree->Set3StateValue(wxCHK_UNDETERMINED); and wxWidgets
    // accepts that value only for a three-state box, which IsUndetermined has made sure of.
    if (IsUndetermined(this))
        code += wxT("\t") + GetVariableName() + wxT("->Set3StateValue(wxCHK_UNDETERMINED);\n");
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
    names.Add(wbPROP_LABEL);
}

wxString wbCheckBoxProxy::GetDescription()
{
    wxString text = wxT("'") + wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)) + wxT("'");
    AppendIdAndSizeDescription(this, text, wxT("."));
    // The label is part of the text by now, so its special characters are escaped along with the
    // rest.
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

int wbCheckBoxProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    tags.Label(false);
    // Just one of the branches writes the checked tag, so it cannot appear twice. The third state
    // is written as wxCHK_UNDETERMINED, which is 2 and is the number ReadXRCTags looks for;
    // otherwise the tag follows the initial value.
    if (IsUndetermined(this))
        exporter.WriteIntTag(wxT("checked"), wxCHK_UNDETERMINED, level);
    else
        tags.Flag(wxT("checked"), wbPROP_INITIAL_VALUE);
    return 0;
}

wbStyleRules wbCheckBoxProxy::GetStyleRules() const
{
    // Two states or three; the user may choose the third only where there
    // is one.
    return {wbStyleRule::FlagExcludes(wxT("wxCHK_3STATE"), {wxT("wxCHK_2STATE")}),
            wbStyleRule::FlagRequires(wxT("wxCHK_ALLOW_3RD_STATE_FOR_USER"), {wxT("wxCHK_3STATE")})};
}

std::vector<wbElementKind> wbCheckBoxProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_CHECK_BOX, "Buttons", 40, "wxCheckBox")
            .MenuPlace(wbELEMENT_SUBMENU_BUTTONS, 60)
            .MenuHelp(wxTRANSLATE("Adds a wxCheckBox."))
            .ReadsXRC("wxCheckBox", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+C")
            .Template("%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Toggles between either two or three states, depending on how it is created.")),
    };
}

void wbCheckBoxProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // This must stay first: the test for the third state below asks for the wxCHK_3STATE property,
    // which has to reflect the node's style by then.
    importer.ReadControlBase(element, node);
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
    // The loader checks the box for 1, and gives a three-state box its
    // third state for 2.
    const long checked = importer.GetLong(node, wxT("checked"), wxCHK_UNCHECKED);
    // A value of 1 gives true, while 0, 2 or a missing tag gives false. For 2 on a three-state box
    // the mark is kept as well, and IsUndetermined relies on exactly this pair of false and mark;
    // 2 on a two-state box ends up as plain unchecked.
    element->SetPropertyBool(wbPROP_INITIAL_VALUE, checked == wxCHK_CHECKED);
    if (checked == wxCHK_UNDETERMINED && element->GetPropertyBool(wxT("wxCHK_3STATE")))
        wbSetKeptValue(element, wbPROP_XRC_UNDETERMINED, wxT("1"));
}

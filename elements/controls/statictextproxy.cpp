#include "elements/controls/statictextproxy.h"

#include <wx/intl.h>
#include <wx/stattext.h>

#include "base/text/markup.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "elements/controls/controlhelpers.h"
#include "model/eventhandlers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStaticTextProxy, wbControlProxy);

wbStaticTextProxy::wbStaticTextProxy()
{
    m_name = wxT("wxStaticText");
}

void wbStaticTextProxy::DefineProperties(wbProxy* parent)
{
    AddIdentifierProperties(wxT("wxID_STATIC"), wxID_STATIC, wxT("wxStaticText"), wxT("wxStaticText"), 0xfff);
    wbProperties& properties = GetProperties();
    properties.AddProperty(new wbProperty(_("The text label."), wxVariant(wxT("Static text"), wxT("Label")),
                                          wxT("multiline")));
    properties.AddProperty(new wbProperty(_("The wrapping width in pixels; specify -1 for no wrapping."),
                                          wxVariant(-1L, wxT("Wrapping width"))));
    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddValidatorProperties();
    {
        wbPropertyCategoryScope styles(wxT("Styles"));
        const wxString group = wxT("window-style");
        properties.AddProperty(new wbProperty(_("Align the text to the left."), wxVariant(false, wxT("wxALIGN_LEFT")),
                                              wxEmptyString, group, wxT("alignment"), wxALIGN_LEFT));
        properties.AddProperty(new wbProperty(_("Align the text to the right."),
                                              wxVariant(false, wxT("wxALIGN_RIGHT")), wxEmptyString, group,
                                              wxT("alignment"), wxALIGN_RIGHT));
        properties.AddProperty(new wbProperty(_("Centre the text horizontally."),
                                              wxVariant(false, wxT("wxALIGN_CENTRE")), wxEmptyString, group,
                                              wxT("alignment"), wxALIGN_CENTRE));
        properties.AddProperty(new wbProperty(
            _("By default, the control will adjust its size to exactly fit to the size of the text when SetLabel "
              "is called. If this style flag is given, the control will not change its size (this style is "
              "especially useful with controls which also have wxALIGN_RIGHT or CENTER style because otherwise "
              "they won't make sense any longer after a call to SetLabel)."),
            wxVariant(false, wxT("wxST_NO_AUTORESIZE")), wxEmptyString, group, wxEmptyString, wxST_NO_AUTORESIZE));
        AddWindowStyleProperties(0x1f250000, 0);
    }
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
}

void wbStaticTextProxy::WrapLiveText()
{
    auto* text = wxDynamicCast(m_liveWindow, wxStaticText);
    long width = GetPropertyLong(wxT("Wrapping width"));
    if (!text || width == -1)
        return;
    text->Wrap(ConvertDialogUnitsSize(wxSize(int(width), -1), true).x);
}

bool wbStaticTextProxy::CreateLiveWindow(bool designHandlers)
{
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wxT("Label")));
    long style = GetProperties().GetStyleValue(wxT("window-style"));
    m_liveWindow = new wxStaticText(parent, GetIdValue(designHandlers), label, GetPositionValue(true),
                                    GetSizeValue(true), style, wxT("staticText"));
    WrapLiveText();
    ApplyHiddenEnabled(designHandlers, m_liveWindow);
    AddLiveWindowToSizer();
    PushDesignHandler(designHandlers);
    ApplyAllProperties(false);
    return m_liveWindow != nullptr;
}

int wbStaticTextProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    int answer = wbControlProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == 0 || answer == 2)
        return answer;
    if (OnSizePropertyChanged(property, previous, interactive) == 0)
        return 0;
    const wxString name = property->GetName();
    if (name == wxT("Label") || name == wxT("Wrapping width"))
    {
        // Setting the label again undoes an earlier wrap.
        if (m_liveWindow)
        {
            m_liveWindow->SetLabel(wbStringLiteral::GetDisplayString(GetPropertyString(wxT("Label"))));
            WrapLiveText();
        }
        return 0;
    }
    return 1;
}

wxString wbStaticTextProxy::GenerateCreationCode(int flags)
{
    wxString parent = GetParentWindowCode();
    wxString variable = GetVariableName();
    wxString arguments = GenerateLabelledControlArguments(this, parent, flags);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wxT("Class")), arguments, nullptr, true);
    code += GenerateHelpTextCode(false, false);
    code += GenerateFontColourCode(variable);
    long wrap = GetPropertyLong(wxT("Wrapping width"));
    if (wrap != -1)
    {
        if (WritesDialogUnits(this))
            code += wxString::Format(wxT("\t%s->Wrap(wxDLG_UNIT(%s, wxSize(%ld, -1)).x);\n"), variable, parent, wrap);
        else
            code += wxString::Format(wxT("\t%s->Wrap(%ld);\n"), variable, wrap);
    }
    code += GenerateHiddenEnabledCode(variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    code += GenerateAddControlCode(false, false);
    return code;
}

void wbStaticTextProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbStaticTextProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wxT("Label"));
}

wxString wbStaticTextProxy::GetDescription()
{
    wxString text = wxT("This wxStaticText");
    AppendIdAndSizeDescription(this, text, wxT("."));
    long style = GetProperties().GetStyleValue(wxT("window-style"));
    if (style & wxALIGN_RIGHT)
        text += wxT(" The text will be right-aligned.");
    else if (style & wxALIGN_CENTRE)
        text += wxT(" The text will be centred.");
    else
        text += wxT(" The text will be left-aligned.");
    if (style & wxST_NO_AUTORESIZE)
        text += wxT(" The control will retain its original size whenever SetLabel is called.");
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbStaticTextProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0):%BASECLASS%(parent, id, label, "
            "pos, size, style)"));
}

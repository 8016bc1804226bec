#include "elements/controls/contexthelpbuttonproxy.h"

#include <wx/cshelp.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "elements/controls/controlhelpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbContextHelpButtonProxy, wbBitmapButtonProxy);

namespace
{
// The width a new context-help button has, in pixels.
const int kContextHelpButtonWidth = 20;
}  // namespace

wbContextHelpButtonProxy::wbContextHelpButtonProxy()
{
    m_name = wxT("wxContextHelpButton");
}

void wbContextHelpButtonProxy::DefineProperties(wbProxy* parent)
{
    AddIdentifierProperties(wxT("wxID_CONTEXT_HELP"), wxID_CONTEXT_HELP, wxT("wxContextHelpButton"), wxEmptyString,
                            0xfff);
    wbProperties& properties = GetProperties();
    // Offered like every button's, though the control draws and behaves the
    // same either way.
    properties.AddProperty(new wbProperty(_("Make this button the default."), wxVariant(false, wxT("Default"))));
    DefineHelpProperties(true);
    AddAppearanceProperties();
    {
        wbPropertyCategoryScope styles(wxT("Styles"));
        const wxString group = wxT("window-style");
        properties.AddProperty(new wbProperty(
            _("If this is specified, the button will be drawn automatically using the label bitmap only, providing "
              "a 3D-look border. If this style is not specified, the button will be drawn without borders and "
              "using all provided bitmaps. WIN32 only."),
            wxVariant(true, wxT("wxBU_AUTODRAW")), wxEmptyString, group, wxEmptyString, wxBU_AUTODRAW));
        properties.AddProperty(new wbProperty(_("Left-justifies the bitmap label. WIN32 only."),
                                              wxVariant(false, wxT("wxBU_LEFT")), wxEmptyString, group,
                                              wxEmptyString, wxBU_LEFT));
        properties.AddProperty(new wbProperty(_("Right-justifies the bitmap label. WIN32 only."),
                                              wxVariant(false, wxT("wxBU_RIGHT")), wxEmptyString, group,
                                              wxEmptyString, wxBU_RIGHT));
        AddWindowStyleProperties(0x50000, 0);
    }
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
    // Narrow by default; the design may measure in dialog units.
    SetPropertyLong(wxT("Width"), ConvertDialogUnitsX(kContextHelpButtonWidth, false, parent));
}

bool wbContextHelpButtonProxy::CreateLiveWindow(bool designHandlers)
{
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    long style = GetProperties().GetStyleValue(wxT("window-style"));
    // The control draws its own question mark; "Default" is never applied.
    auto* button = new wxContextHelpButton(parent, GetIdValue(designHandlers), GetPositionValue(true),
                                           GetSizeValue(true), style);
    m_liveWindow = button;
    ApplyHiddenEnabled(designHandlers, button);
    PushDesignHandler(designHandlers);
    AddLiveWindowToSizer();
    ApplyAllProperties(false);
    return m_liveWindow != nullptr;
}

int wbContextHelpButtonProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    return wbBitmapButtonProxy::OnPropertyChanged(property, previous, interactive);
}

wxString wbContextHelpButtonProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString idName = GetPropertyString(wxT("Id name"));
    const wxString id = (flags & wbGEN_XRC) ? GetXRCIdExpression(idName) : idName;
    const wxString arguments = parent + wxT(", ") + id + wxT(", ") + wbGeneratePositionCode(this, parent) + wxT(", ") +
                               wbGenerateSizeCode(this, parent) + wxT(", ") + GenerateStyleCode(this);
    // The class has no two-step form worth writing: always the one "new".
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wxT("Class")), arguments, nullptr, false);
    code += GenerateHelpTextCode(false, false);
    code += GenerateFontColourCode(variable);
    code += GenerateHiddenEnabledCode(variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    code += GenerateAddControlCode(false, false);
    return code;
}

void wbContextHelpButtonProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbBitmapButtonProxy::GetHeaderIncludes(includes);
    if (includes.Index(wxT("wx/cshelp.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/cshelp.h"));
}

wxString wbContextHelpButtonProxy::GetDescription()
{
    wxString text = wxT("This wxContextHelpButton");
    AppendIdAndSizeDescription(this, text, wxT(","));
    AppendAlignmentDescription(text, false);
    const wxString platform = GetPlatform(false);
    if (platform.empty())
        text += wxT(" It will be shown on all platforms.");
    else
        text += wxT(" It will be shown only if one or more of ") + platform + wxT(" is defined.");
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbContextHelpButtonProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size "
            "= wxDefaultSize, long style = wxBU_AUTODRAW):%BASECLASS%(parent, id, pos, size, style)"));
}

#include "elements/controls/contexthelpbuttonproxy.h"

#include <wx/cshelp.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "elements/controls/controlhelpers.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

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
    // The automatic 3D look and the horizontal alignments.
    std::vector<wbStyleFlag> flags = GetBitmapStyleFlags();
    flags.erase(flags.begin() + 3, flags.end());
    // "Default" is offered like every button's, though the control draws and
    // behaves the same either way.
    DefineControlProperties(this, parent, {wxT("wxID_CONTEXT_HELP"), wxID_CONTEXT_HELP, wxT("wxContextHelpButton")},
                            {{_("Make this button the default."), wxVariant(false, wbPROP_DEFAULT)}},
                            {wbCommonGroup::Appearance}, flags, 0x50000);
    // Narrow by default; the design may measure in dialog units.
    SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(kContextHelpButtonWidth, false, parent));
}

wxWindow* wbContextHelpButtonProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The control draws its own question mark; "Default" is never applied.
    return new wxContextHelpButton(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true),
                                   style);
}

wbPropertyChange wbContextHelpButtonProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    return wbBitmapButtonProxy::OnPropertyChanged(property, previous, interactive);
}

wxString wbContextHelpButtonProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    const wxString id = wbIdentifierArgument(idName, flags);
    const wxString arguments = parent + wxT(", ") + id + wxT(", ") + wbGeneratePositionCode(this, parent) + wxT(", ") +
                               wbGenerateSizeCode(this, parent) + wxT(", ") + GenerateStyleCode(this);
    // The class has no two-step form worth writing: always the one "new".
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, false);
    code += GenerateCommonSettingsCode(variable, flags);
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

wxString wbContextHelpButtonProxy::GetXRCClassName(const wbXRCSettings&, bool, bool& placeholder)
{
    placeholder = false;
    return wxT("wxBitmapButton");
}

int wbContextHelpButtonProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    exporter.WriteSuppliedImageTagOf(this, wxT("csquery.xpm"), wbContextHelpPictureText(), wxT("bitmap"), level);
    return 0;
}

std::vector<wbElementKind> wbContextHelpButtonProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_CONTEXT_HELP_BUTTON, "Buttons", 60, "wxContextHelpButton")
            .MenuPlace(wbELEMENT_SUBMENU_BUTTONS, 70)
            .MenuHelp(wxTRANSLATE("Adds a wxContextHelpButton."))
            .Description(wxTRANSLATE("When clicked, puts the application into a context help mode showing help for window the user subsequently clicks on.")),
    };
}

/*
 * Presents a separator line to the designer as a live wxStaticLine, as C++ creation code and as a
 * worded description. Two catalogue kinds make the same class and carry different presets, which
 * PresetDirection turns into orientation flags and a sizer alignment on the element it is given.
 * From then on the orientation exists only in the window style, and the live window, the generated
 * arguments and the description each read it from there.
 */
#include "elements/controls/staticlineproxy.h"

#include <wx/statline.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "elements/controls/controlhelpers.h"
#include "model/elementregistry.h"
#include "model/genflags.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStaticLineProxy, wbControlProxy);

namespace
{
const wxChar* const kStatLineHeader = wxT("wx/statline.h");
}

wbStaticLineProxy::wbStaticLineProxy()
{
    m_name = wxT("wxStaticLine");
}

void wbStaticLineProxy::DefineProperties(wbProxy* parent)
{
    AddIdentifierProperties(wxT("wxID_STATIC"), wxID_STATIC, wxT("wxStaticLine"), wxT("wxStaticLine"), 0xfff);
    AddAppearanceProperties();
    // The orientation flags are window styles, so a change recreates the
    // live line through the window base.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxLI_HORIZONTAL"), wxLI_HORIZONTAL, true, wxT("window-orientation"), "Creates a horizontal line."},
        {wxT("wxLI_VERTICAL"), wxLI_VERTICAL, false, wxT("window-orientation"), "Creates a vertical line."},
    };
    // PresetDirection sets these flags by their names, so a flag renamed here has to be renamed
    // there too.
    AddStyleProperties(this, flags, 0x1f250000);
    DefineLayoutProperties(parent);
}

wxWindow* wbStaticLineProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The orientation is handed to the constructor along with the rest of the style, so the line
    // is born with its direction and nothing has to be set on it afterwards.
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxStaticLine(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true), style,
                            wxT("staticLine"));
}

wxString wbStaticLineProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    // The order is that of the wxStaticLine constructor: parent, identifier, position, size,
    // style. GetCustomConstructorTemplate declares the same order, so a generated subclass can be
    // created with these arguments.
    const wxString arguments = parent + wxT(", ") + wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) +
                               wxT(", ") + wbGeneratePositionCode(this, parent) + wxT(", ") +
                               wbGenerateSizeCode(this, parent) + wxT(", ") + GenerateStyleCode(this);
    // The creation statement comes first because the statements appended below work on the
    // variable it assigns.
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    code += GenerateHiddenEnabledCode(variable);
    code += GenerateExtraStyleCode(variable);
    code += GenerateHelpTextCode(false, false);
    code += GenerateFontColourCode(variable);
    // The sizer statement is written only when the caller asks for placement; without that flag
    // the code creates and sets up the line but leaves adding it to a sizer to others.
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    code += GenerateAddControlCode(false, false);
    return code;
}

void wbStaticLineProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbControlProxy::GetHeaderIncludes(includes);
    AddUniqueString(includes, kStatLineHeader);
}

wxString wbStaticLineProxy::GetDescription()
{
    // Only the vertical bit is tested, so a style with neither orientation flag is described as
    // horizontal, which is also the default flag in DefineProperties.
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    wxString text = wxT("This");
    text += (style & wxLI_VERTICAL) ? wxT(" vertical") : wxT(" horizontal");
    text += wxT(" wxStaticLine");
    AppendIdAndSizeDescription(this, text, wxT("."));
    // Escaping comes last so that it covers the whole text, including what
    // AppendIdAndSizeDescription added.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbStaticLineProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size "
            "= wxDefaultSize, long style = wxLI_HORIZONTAL):%BASECLASS%(parent, id, pos, size, style)"));
}

int wbStaticLineProxy::WriteXRCTags(wbXRCExporter&, int&)
{
    // The orientation travels in the style; a line has no tags of its own.
    return 0;
}

namespace
{
// A line kind runs one way, across its parent's direction of layout.
void PresetDirection(wbProxy* element, wbProxy* parent, wbKindPreset preset)
{
    // Any other preset leaves the element untouched, so the hook does nothing for kinds that are
    // not lines.
    if (preset != wbPRESET_HORIZONTAL_LINE && preset != wbPRESET_VERTICAL_LINE)
        return;
    const bool horizontal = preset == wbPRESET_HORIZONTAL_LINE;
    // Both flags are written, not just the wanted one: wxLI_HORIZONTAL is on by default, so the
    // vertical preset must switch it off as well as switch wxLI_VERTICAL on.
    element->SetPropertyBool(wxT("wxLI_HORIZONTAL"), horizontal, true);
    element->SetPropertyBool(wxT("wxLI_VERTICAL"), !horizontal, true);
    const bool acrossIsHorizontal = parent && parent->CanAlignChildren(wbALIGN_HORIZONTALLY);
    const wxChar* expand = (acrossIsHorizontal == horizontal) ? wxT("AlignH") : wxT("AlignV");
    element->SetPropertyString(expand, wxT("Expand"), true);
}
}  // namespace

std::vector<wbElementKind> wbStaticLineProxy::GetCatalogueKinds()
{
    // Both kinds stand for the one XRC class wxStaticLine, and only the horizontal one registers a
    // reader for it. The base reader is enough, because WriteXRCTags adds no tags for a line.
    return {
        wbElementKind(wbKIND_HORIZONTAL_LINE, "Static", 40, "wxStaticLine (horizontal)")
            .MenuPlace(wbELEMENT_SUBMENU_STATIC, 40)
            .MenuHelp(wxTRANSLATE("Adds a horizontal wxStaticLine."))
            .ReadsXRC("wxStaticLine", &wbWindowProxy::ReadXRCTags)
            .Accelerator("Ctrl+Alt+I")
            .Description(wxTRANSLATE("Draws a horizontal line."))
            .Preset(wbPRESET_HORIZONTAL_LINE)
            .PresetHook(PresetDirection),
        wbElementKind(wbKIND_VERTICAL_LINE, "Static", 50, "wxStaticLine (vertical)")
            .MenuPlace(wbELEMENT_SUBMENU_STATIC, 50)
            .MenuHelp(wxTRANSLATE("Adds a vertical wxStaticLine."))
            .Accelerator("Ctrl+Alt+J")
            .Description(wxTRANSLATE("Draws a vertical line."))
            .Preset(wbPRESET_VERTICAL_LINE)
            .PresetHook(PresetDirection),
    };
}

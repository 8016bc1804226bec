/*
 * Gives the designer a font picker whose single value of its own, the default font, is kept as
 * text. That text is parsed into a wxFont for the live control, translated into a C++ expression
 * for generated code and written as a font tag for XRC. Parsing can fail and the text can be
 * empty, so each path has its own answer to a missing font. ReadXRCTags restores the text from the
 * tag WriteXRCTags writes.
 */
#include "elements/controls/fontpickerctrlproxy.h"

#include <wx/fontpicker.h>
#include <wx/intl.h>

#include "base/text/fonttext.h"
#include "base/text/markup.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbFontPickerCtrlProxy, wbPickerCtrlProxy);

namespace
{
// Used as the property's key throughout; ReadXRCTags repeats the spelling as a literal.
const wxChar* const kDefaultFont = wxT("Default font");
}  // namespace

wbFontPickerCtrlProxy::wbFontPickerCtrlProxy()
{
    m_name = wxT("wxFontPickerCtrl");
}

void wbFontPickerCtrlProxy::DefineProperties(wbProxy* parent)
{
    // The default style stands for the two label flags and is set with them.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxFNTP_DEFAULT_STYLE"), wxFNTP_DEFAULT_STYLE, true, wxT(""),
         "The default style, defined as: wxFNTP_FONTDESC_AS_LABEL|wxFNTP_USEFONT_FOR_LABEL."},
        {wxT("wxFNTP_USE_TEXTCTRL"), wxFNTP_USE_TEXTCTRL, false, wxT(""),
         "Creates a text control to the left of the picker button which is managed by the wxFontPickerCtrl and "
         "which can be used by the user to specify a font."},
        {wxT("wxFNTP_FONTDESC_AS_LABEL"), wxFNTP_FONTDESC_AS_LABEL, true, wxT(""),
         "Keeps the label of the button updated with the fontface name and the font size."},
        {wxT("wxFNTP_USEFONT_FOR_LABEL"), wxFNTP_USEFONT_FOR_LABEL, true, wxT(""),
         "Uses the currently selected font to draw the label of the button."},
    };
    // Unlike the file and folder pickers, this one has no message: the font is the only value
    // added to the shared picker properties.
    DefinePickerProperties(parent, {wxT("ID_FONTCTRL"), -1, wxT("wxFontPickerCtrl")},
                           {{_("Specifies the default font."), wxVariant(wxString(), kDefaultFont), wxT("font")}},
                           flags);
}

wxWindow* wbFontPickerCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    wxFont font;
    // The result is not checked here, because the picker accepts an invalid font: wxNullFont is
    // the default of its constructor argument.
    StringToFont(GetPropertyString(kDefaultFont), font);
    return new wxFontPickerCtrl(parent, GetIdValue(designHandlers), font, GetPositionValue(true), GetSizeValue(true),
                                GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE), wxDefaultValidator,
                                wxT("fontpicker"));
}

wbPropertyChange wbFontPickerCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // A change the window base has dealt with returns at once, before the font is looked at.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    if (property->GetName() != kDefaultFont)
        return wbCHANGE_NOT_HANDLED;
    wxFont font;
    // A null picker short-circuits the test below, so the text is parsed only when there is a
    // control to update. Text that StringToFont rejects leaves the control showing its current
    // font.
    auto* picker = wxDynamicCast(m_liveWindow, wxFontPickerCtrl);
    if (picker && StringToFont(property->GetValueAsString(), font))
        picker->SetSelectedFont(font);
    return wbCHANGE_APPLIED;
}

wxString wbFontPickerCtrlProxy::GenerateCreationCode(int flags)
{
    const wxString font = GetPropertyString(kDefaultFont);
    // An empty property must still yield an argument, or the generated call would have a gap in
    // its list. It becomes wxFont(), an invalid font the constructor accepts; other text is turned
    // into an expression by FontSpecToCppCode.
    return GenerateCreationWithValues(this, font.empty() ? wxString(wxT("wxFont()")) : FontSpecToCppCode(font), flags);
}

int wbFontPickerCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // The exporter is given the property's name rather than its value, along with the tag name
    // that ReadXRCTags looks for.
    exporter.WriteFontOf(this, level, kDefaultFont, wxT("value"));
    return 0;
}

void wbFontPickerCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The placeholders are left in the text to be filled in per element: %IDNAME% makes handler
    // names differ between pickers, while %ID% and %FUNCTION% complete the macro.
    DefinePickerEvent(infos, wxEVT_FONTPICKER_CHANGED, wxT("wxEVT_FONTPICKER_CHANGED"),
                      wxT("EVT_FONTPICKER_CHANGED( %ID%, %FUNCTION% )"), wxT("wxFontPickerEvent"),
                      wxT("On%IDNAME%FontPickerChanged"),
                      wxTRANSLATE("This handler is called when the font selection has changed."));
}

wxArrayString wbFontPickerCtrlProxy::GetCustomConstructorTemplate()
{
    // The default argument is wxNullFont, so a derived class can be created without naming a font.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxFont& font = wxNullFont, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxFNTP_DEFAULT_STYLE, const "
            "wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, font, pos, size, style, "
            "validator)"));
}

std::vector<wbElementKind> wbFontPickerCtrlProxy::GetCatalogueKinds()
{
    // The template passes a fixed wxNullFont where the other two pickers insert their properties,
    // so the default font does not appear in it.
    return {
        wbElementKind(wbKIND_FONT_PICKER, "Pickers", 30, "wxFontPickerCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_PICKERS, 30)
            .MenuHelp(wxTRANSLATE("Adds a wxFontPickerCtrl."))
            .ReadsXRC("wxFontPickerCtrl", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, wxNullFont, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A button showing the selected font.")),
    };
}

void wbFontPickerCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    // Without a value tag, or when it reads as an empty font, the property keeps what it held
    // before the import instead of being overwritten with an empty string.
    if (importer.FindParamNode(node, wxT("value")))
    {
        const wxString font = importer.ReadFont(node, wxT("value"));
        if (!font.empty())
            element->SetPropertyString(wxT("Default font"), font);
    }
}

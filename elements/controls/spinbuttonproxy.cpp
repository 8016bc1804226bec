/*
 * Models a wxSpinButton for the designer: it holds the stored properties, shows a real control on
 * the design surface, and writes the element out as C++ and XRC. DefineProperties sets up the
 * properties that the other methods read. OnPropertyChanged carries edits to the live control, and
 * ReadXRCTags fills an element from a resource. Numbers for the range go through helpers shared
 * with other range controls. The native constructor takes neither range nor value, so the
 * generated code creates the button first and sets those numbers afterwards.
 */
#include "elements/controls/spinbuttonproxy.h"

#include <wx/intl.h>
#include <wx/spinbutt.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/rangecontrols.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSpinButtonProxy, wbControlProxy);

wbSpinButtonProxy::wbSpinButtonProxy()
{
    m_name = wxT("wxSpinButton");
}

void wbSpinButtonProxy::DefineProperties(wbProxy* parent)
{
    // The two orientation styles carry the same group name, while the arrow key and wrap styles
    // have an empty one. Keep that name identical in both rows if either is edited.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxSP_HORIZONTAL"), wxSP_HORIZONTAL, false, wxT("window-orientation"),
         "Specifies a horizontal spin button (note that this style is not supported in wxGTK)."},
        {wxT("wxSP_VERTICAL"), wxSP_VERTICAL, true, wxT("window-orientation"), "Specifies a vertical spin button."},
        {wxT("wxSP_ARROW_KEYS"), wxSP_ARROW_KEYS, false, wxT(""), "The user can use arrow keys."},
        {wxT("wxSP_WRAP"), wxSP_WRAP, false, wxT(""), "The value wraps at the minimum and maximum."},
    };
    // The identifier starts with the number -1, which is wxID_ANY in wxWidgets, so a new button
    // claims no fixed number.
    DefineControlProperties(this, parent, {wxT("ID_SPINBUTTON"), -1, wxT("wxSpinButton")}, SpinRangeProperties(),
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, kRangeControlStyleMask);
}

wxWindow* wbSpinButtonProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The range and position arrive with the properties.
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The new window belongs to its wxWidgets parent, which destroys it along with its other
    // children.
    return new wxSpinButton(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true), style,
                            wxT("wxSpinButton"));
}

wbPropertyChange wbSpinButtonProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The shared window handling sees the change first. An answer other than "goes on" is final
    // and is returned untouched, so the range code below must not run after it.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    // The cast gives null while there is no live control, so the helper is called with or without
    // a window to update.
    const wbPropertyChange range =
        ApplyRangePropertyChange(this, wxDynamicCast(m_liveWindow, wxSpinButton), property, previous, interactive);
    // This is the last handler in the chain, so "goes on" must not leave it: it becomes "not
    // handled".
    return range != wbCHANGE_GOES_ON ? range : wbCHANGE_NOT_HANDLED;
}

wxString wbSpinButtonProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    // The order is that of the wxSpinButton constructor: parent, identifier, position, size,
    // style. It has no place for the range or the value.
    const wxString arguments = parent + wxT(", ") + wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) +
                               wxT(", ") + wbGeneratePositionCode(this, parent) + wxT(", ") +
                               wbGenerateSizeCode(this, parent) + wxT(", ") + GenerateStyleCode(this);
    // The creation statement has to come first, because the lines added after it call methods
    // through the variable.
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    // The value as stored: the control keeps it in the range itself.
    const wbOrderedRange range(this);
    // The range is written before the value, since a control still holding its initial range could
    // cut the value down. With a range of 0 to 500 and a value of 150, the lines are SetRange(0,
    // 500) and then SetValue(150).
    code += wxString::Format(wxT("\t%s->SetRange(%ld, %ld);\n\t%s->SetValue(%ld);\n"), variable, range.minimum,
                             range.maximum, variable, GetPropertyLong(wbPROP_INITIAL_VALUE));
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

void wbSpinButtonProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // Filed under the spin control's event name, which stored handlers of
    // spin buttons carry; the button sends its own event.
    infos.AddHandlerInfo(wxEVT_SPIN, wxT("wxEVT_COMMAND_SPINCTRL_UPDATED"), wxT("EVT_SPIN( %ID%, %FUNCTION% )"),
                         wxT("wxSpinEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Updated"),
                         _("This handler is called when the user changes the spin button value."), 0);
    AddSpinArrowEventHandlers(infos);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

// The generated code names wxSpinButton, so its own header has to join those the base class asks
// for.
void wbSpinButtonProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbControlProxy::GetHeaderIncludes(includes);
    AddHeaderInclude(includes, wxT("wx/spinbutt.h"));
}

wxString wbSpinButtonProxy::GetDescription()
{
    // The text is put together plain and escaped once at the end. Escaping a part earlier would
    // escape it twice.
    wxString text = DescribeOrientedControl(this, wxT("wxSpinButton")) + DescribeRange(this, wxT("default"));
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbSpinButtonProxy::GetCustomConstructorTemplate()
{
    // One text holds both the signature with its default arguments and, after the colon, the
    // initialiser that forwards the same five parameters to the base class. A parameter added to
    // one half must be added to the other.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = "
            "wxDefaultSize, long style = wxSP_HORIZONTAL):%BASECLASS%(parent, id, pos, size, style)"));
}

int wbSpinButtonProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // The initial value is passed as stored, just as in the generated code. The spin control
    // differs here: it passes a value already held within the range.
    WriteRangeXRCTags(wbXRCTagWriter(exporter, this, level), GetPropertyLong(wbPROP_INITIAL_VALUE));
    return 0;
}

std::vector<wbElementKind> wbSpinButtonProxy::GetCatalogueKinds()
{
    // wxTRANSLATE only marks a text for the message catalogue and leaves it in its source
    // language, so these strings still have to be translated when they are shown.
    return {
        wbElementKind(wbKIND_SPIN_BUTTON, "Buttons", 70, "wxSpinButton")
            .MenuPlace(wbELEMENT_SUBMENU_BUTTONS, 40)
            .MenuHelp(wxTRANSLATE("Adds a wxSpinButton"))
            .ReadsXRC("wxSpinButton", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+N")
            .Description(wxTRANSLATE("Displays up and down buttons for incrementing and decrementing a value. Use wxSpinCtrl in preference to this control if possible.")),
    };
}

// Static, because the catalogue entry registers it by address; the element to fill therefore comes
// in as an argument.
void wbSpinButtonProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    ReadRangeXRCTags(importer, element, node);
}

/*
 * Models a wxSpinCtrl for the designer, from its stored properties to the live control, the C++
 * code and the XRC tags. The range and value are constructor arguments here, so they are settled
 * at creation both on the design surface and in generated code. GetStartValue supplies the value
 * for the live control, the code and the XRC, which keeps the three in agreement when the stored
 * value lies outside the range. Later edits go through OnPropertyChanged, and tags kept from an
 * imported resource become extra calls in GenerateKeptXRCTagCode.
 */
#include "elements/controls/spinctrlproxy.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/spinctrl.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/rangecontrols.h"
#include "elements/insertionrules.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSpinCtrlProxy, wbControlProxy);

wbSpinCtrlProxy::wbSpinCtrlProxy()
{
    m_name = wxT("wxSpinCtrl");
}

void wbSpinCtrlProxy::DefineProperties(wbProxy* parent)
{
    // Unlike the spin button, this control offers no orientation styles. The texts are the help
    // for the style, not part of the generated code.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxSP_ARROW_KEYS"), wxSP_ARROW_KEYS, true, wxT(""), "The user can use arrow keys."},
        {wxT("wxSP_WRAP"), wxSP_WRAP, false, wxT(""), "The value wraps at the minimum and maximum."},
    };
    // Both the identifier name and the -1 are starting values; -1 is wxID_ANY in wxWidgets.
    DefineControlProperties(this, parent, {wxT("ID_SPINCTRL"), -1, wxT("wxSpinCtrl")}, SpinRangeProperties(),
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, kRangeControlStyleMask);
}

long wbSpinCtrlProxy::GetStartValue()
{
    const wbOrderedRange range(this);
    const long value = GetPropertyLong(wbPROP_INITIAL_VALUE);
    // The lower bound is applied first, then the upper. In a range of 0 to 10, a stored 15 stays
    // 15 after the first step and becomes 10 in the second, while -3 becomes 0. The stored
    // property itself is not changed, so widening the range later brings the user's number back.
    return std::min(std::max(value, range.minimum), range.maximum);
}

wxWindow* wbSpinCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    const wbOrderedRange range(this);
    const long value = GetStartValue();
    // The value goes in twice, as text and as number, both taken from the same variable so that
    // they cannot disagree. The casts are there because wxSpinCtrl works in int while the
    // properties hold long.
    return new wxSpinCtrl(parent, GetIdValue(designHandlers), wxString::Format(wxT("%ld"), value),
                          GetPositionValue(true), GetSizeValue(true), style, int(range.minimum), int(range.maximum),
                          int(value), wxT("wxSpinCtrl"));
}

wbPropertyChange wbSpinCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The shared window handling goes first, and an answer other than "goes on" ends the matter
    // before the range is looked at.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    // Without a live control the cast gives null, and the helper is called all the same.
    const wbPropertyChange range =
        ApplyRangePropertyChange(this, wxDynamicCast(m_liveWindow, wxSpinCtrl), property, previous, interactive);
    // Nothing follows this step, so an unclaimed change is reported as "not handled" instead of
    // "goes on".
    return range != wbCHANGE_GOES_ON ? range : wbCHANGE_NOT_HANDLED;
}

wxString wbSpinCtrlProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wbOrderedRange range(this);
    const long value = GetStartValue();
    // The spin controls of 2.9.1 to 2.9.5 take the text before the number:
    // for them the text stays empty.
    const wxString target = GetTargetWxVersion();
    // The text is the number unless the target version falls in the window tested below. Version
    // 2.9.0 keeps the text, 2.9.3 gets an empty one, and 3.0.0 keeps it again. The number still
    // travels as the last argument, so the start value is not lost.
    wxString text = wxString::Format(wxT("%ld"), value);
    if (IsVersionGreater(target, wxT("2.9.0")) && !IsVersionGreater(target, wxT("2.9.5")))
        text.clear();
    // The order must match the wxSpinCtrl constructor. A range of 0 to 100 with a start value of 5
    // ends the list with 0, 100, 5, so no separate SetRange or SetValue call is needed.
    const wxString arguments =
        parent + wxT(", ") + wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) + wxT(", ") +
        GenerateStringLiteral(this, text, true) + wxT(", ") + wbGeneratePositionCode(this, parent) + wxT(", ") +
        wbGenerateSizeCode(this, parent) + wxT(", ") + GenerateStyleCode(this) +
        wxString::Format(wxT(", %ld, %ld, %ld"), range.minimum, range.maximum, value);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

void wbSpinCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // Both handlers below share this starting body. Its event.Skip() lets the event travel on to
    // other handlers.
    const wxChar* const body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    infos.AddHandlerInfo(wxEVT_SPINCTRL, wxT("wxEVT_COMMAND_SPINCTRL_UPDATED"), wxT("EVT_SPINCTRL( %ID%, %FUNCTION% )"),
                         wxT("wxSpinEvent"), body, wxT("On%IDNAME%Updated"),
                         _("This handler is called when the user changes the spin control value."), 0);
    AddSpinArrowEventHandlers(infos);
    // Typing sends a plain command event instead of a wxSpinEvent, hence the different event
    // class. The handler name also differs from the one above, so one class can hold both without
    // a clash.
    infos.AddHandlerInfo(wxEVT_TEXT, wxT("wxEVT_COMMAND_TEXT_UPDATED"), wxT("EVT_TEXT( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"), body, wxT("On%IDNAME%TextUpdated"),
                         _("This handler is called when the user types text in the text control."), 0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

// The control's own header is added to the base class's list, because the generated code names
// wxSpinCtrl.
void wbSpinCtrlProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbControlProxy::GetHeaderIncludes(includes);
    AddHeaderInclude(includes, wxT("wx/spinctrl.h"));
}

wxString wbSpinCtrlProxy::GetDescription()
{
    wxString text = DescribeOrientedControl(this, wxT("wxSpinCtrl")) + DescribeRange(this, wxT("initial value"));
    // Escaped once, after both parts are joined, so that characters such as < or & in the design's
    // own names show as text.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbSpinCtrlProxy::GetCustomConstructorTemplate()
{
    // The nine parameters appear twice, in the signature and in the call to the base class after
    // the colon, and both lists must keep the order of the wxSpinCtrl constructor.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxSP_ARROW_KEYS, int minValue = 0, "
            "int maxValue = 100, int initialValue = 0):%BASECLASS%(parent, id, value, pos, size, style, minValue, "
            "maxValue, initialValue)"));
}

int wbSpinCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // The value is the one held within the range, so a window loaded from the resource starts at
    // the same number as one built from the generated code.
    WriteRangeXRCTags(wbXRCTagWriter(exporter, this, level), GetStartValue());
    return 0;
}

std::vector<wbElementKind> wbSpinCtrlProxy::GetCatalogueKinds()
{
    // Two catalogue entries describe the same control: one for ordinary parents and one for a tool
    // bar, with its own insertion rule and parent kind. Only the first registers a reader for the
    // wxSpinCtrl resource class.
    return {
        wbElementKind(wbKIND_SPIN_CTRL, "Range", 20, "wxSpinCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_RANGE, 20)
            .MenuHelp(wxTRANSLATE("Adds a wxSpinCtrl."))
            .ReadsXRC("wxSpinCtrl", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+S")
            .Template("%PARENT%, %IDENTIFIER%, wxEmptyString, %POSITION%, %SIZE%, %STYLE%, %Minimum value%, %Maximum value%, %Initial value%")
            .Description(wxTRANSLATE("Displays up and down buttons for incrementing and decrementing a value, and also supplies a text field for entering the value directly.")),
        wbElementKind(wbKIND_SPIN_CTRL_TOOL, "Toolbar", 80, "wxSpinCtrl tool")
            .MenuPlace(wbELEMENT_SUBMENU_TOOLBAR, 70)
            .Insertion(wbToolBarToolInsertion())
            .Description(wxTRANSLATE("A wxSpinCtrl tool."))
            .Parent(wbPARENT_TOOLBAR)
            .Image("wxSpinCtrl"),
    };
}

void wbSpinCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    ReadRangeXRCTags(importer, element, node);
}

wxString wbSpinCtrlProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    // Filled in by the number helper and used only when that helper reports success. A base or inc
    // tag without a usable number falls through to the base class at the end.
    long number = 0;
    // The control takes no base but 10 and 16, and the loader leaves 10
    // alone.
    if (tag->GetName() == wxT("base") && wbKeptXRCNumber(tag, number))
        return number == 16 ? wxT("\t") + variable + wxT("->SetBase(16);\n") : wxString();
    // A step of 5 on a variable named spin gives spin->SetIncrement(5).
    if (tag->GetName() == wxT("inc") && wbKeptXRCNumber(tag, number))
        return wxString::Format(wxT("\t%s->SetIncrement(%ld);\n"), variable, number);
    // Tags this control does not know are left to the base class, whose answer is returned
    // unchanged.
    return wbControlProxy::GenerateKeptXRCTagCode(tag, variable);
}

/*
 * Turns two stored numbers, a range and an initial value, into a progress bar on the design
 * surface, in generated C++ and in XRC. DefineProperties sets up the properties that the other
 * methods read by name, so it has to run before them. What reaches a live gauge, the creation code
 * or the written tags passes through GetRangeValue and GetShownValue, which bring it into 0..range
 * and leave the stored numbers alone. Edits reach the live window through OnPropertyChanged, and
 * ReadXRCTags fills the same properties from an XRC object.
 */
#include "elements/controls/gaugeproxy.h"

#include <algorithm>

#include <wx/gauge.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "base/ui/messages.h"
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
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbGaugeProxy, wbControlProxy);

wbGaugeProxy::wbGaugeProxy()
{
    m_name = wxT("wxGauge");
}

void wbGaugeProxy::DefineProperties(wbProxy* parent)
{
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxGA_HORIZONTAL"), wxGA_HORIZONTAL, true, wxT("slider-orientation"), "Creates a horizontal gauge."},
        {wxT("wxGA_VERTICAL"), wxGA_VERTICAL, false, wxT("slider-orientation"), "Creates a vertical gauge."},
        {wxT("wxGA_SMOOTH"), wxGA_SMOOTH, false, wxT(""),
         "Under Windows 95, creates smooth progress bar with one pixel wide update step."},
    };
    DefineControlProperties(this, parent, {wxT("ID_GAUGE"), -1, wxT("wxGauge")},
                            {{_("The gauge initial value."), wxVariant(1L, wbPROP_INITIAL_VALUE)},
                             {_("The gauge range, from zero to the specified value."), wxVariant(100L, wbPROP_RANGE)}},
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, kRangeControlStyleMask);
}

// A stored range of -5 counts as 0. OnPropertyChanged refuses a negative range only from an
// interactive edit, so one from an imported XRC object can still arrive here.
long wbGaugeProxy::GetRangeValue()
{
    return std::max(GetPropertyLong(wbPROP_RANGE), 0L);
}

// Raises the value to 0 first, then lowers it to the range: with a range of 100, 150 gives 100 and
// -3 gives 0. As GetRangeValue is at least 0, the result cannot be negative.
long wbGaugeProxy::GetShownValue()
{
    return std::min(std::max(GetPropertyLong(wbPROP_INITIAL_VALUE), 0L), GetRangeValue());
}

wxWindow* wbGaugeProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The value arrives with the properties.
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxGauge(parent, GetIdValue(designHandlers), int(GetRangeValue()), GetPositionValue(true),
                       GetSizeValue(true), style, wxDefaultValidator, wxT("gauge"));
}

wbPropertyChange wbGaugeProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base sees each change first; only wbCHANGE_GOES_ON leaves the property to the
    // code below.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    auto* gauge = wxDynamicCast(m_liveWindow, wxGauge);
    if (name == wbPROP_RANGE && interactive && property->GetValueAsLong() < 0)
    {
        // The old value is put back before the message opens, so the property does not hold the
        // refused range while the user reads it.
        property->SetValue(previous);
        AskUser(_("The range cannot be negative."), _("Range"), wxOK | wxICON_EXCLAMATION, nullptr);
        return wbCHANGE_REFUSED;
    }
    if (name == wbPROP_RANGE || name == wbPROP_INITIAL_VALUE)
    {
        // Both again: a wider range may show more of the stored value.
        if (gauge)
        {
            // The range has to go first. When it grows from 50 to 100 with a stored value of 80,
            // the gauge would still have the range 50 if the value were set before it.
            gauge->SetRange(int(GetRangeValue()));
            gauge->SetValue(int(GetShownValue()));
        }
        // Answered also without a live gauge: the property already holds the new value, and
        // MakeLiveWindow reads the range from there.
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wbPropertyChange wbGaugeProxy::OnSizePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    return ApplyOrientedSizeChange(this, property, previous, interactive);
}

wxString wbGaugeProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    // The order is that of the wxGauge constructor, with the range between identifier and
    // position. The constructor takes no value, hence the SetValue statement below.
    const wxString arguments = parent + wxT(", ") + wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) +
                               wxString::Format(wxT(", %ld, "), GetRangeValue()) +
                               wbGeneratePositionCode(this, parent) + wxT(", ") + wbGenerateSizeCode(this, parent) +
                               wxT(", ") + GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    // Written also for 0, so that the value is plain to read.
    code += wxString::Format(wxT("\t%s->SetValue(%ld);\n"), variable, GetShownValue());
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

void wbGaugeProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

wxString wbGaugeProxy::GetDescription()
{
    wxString text = DescribeOrientedControl(this, wxT("wxGauge")) +
                    wxString::Format(wxT(" The range is 0 to %ld."), GetPropertyLong(wbPROP_RANGE));
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbGaugeProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, int range, const wxPoint& pos = wxDefaultPosition, const "
            "wxSize& size = wxDefaultSize, long style = wxGA_HORIZONTAL, const wxValidator& validator = "
            "wxDefaultValidator):%BASECLASS%(parent, id, range, pos, size, style, validator)"));
}

int wbGaugeProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // Written as the gauge shows it: a stored value of 150 with a range of 100 goes out as 100.
    exporter.WriteIntTag(wxT("value"), int(GetShownValue()), level);
    exporter.WriteIntTag(wxT("range"), int(GetRangeValue()), level);
    return 0;
}

std::vector<wbElementKind> wbGaugeProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_GAUGE, "Static", 60, "wxGauge")
            .MenuPlace(wbELEMENT_SUBMENU_STATIC, 60)
            .MenuHelp(wxTRANSLATE("Adds a wxGauge."))
            .ReadsXRC("wxGauge", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+G")
            .Template("%PARENT%, %IDENTIFIER%, %Range%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A vertical or horizontal bar that shows a quantity.")),
    };
}

// The value is stored without a look at the range, which is read after it; the two are only
// reconciled when GetShownValue is called.
void wbGaugeProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    // Without a value the loader's gauge shows none, not the value a new
    // gauge of the design starts with.
    element->SetPropertyLong(wbPROP_INITIAL_VALUE,
                             importer.FindParamNode(node, wxT("value")) ? importer.GetLong(node, wxT("value")) : 0);
    // Without the tag the element keeps the range it already has.
    if (importer.FindParamNode(node, wxT("range")))
        // An empty one is the loader's default range, 100.
        element->SetPropertyLong(wxT("Range"), importer.GetLong(node, wxT("range"), 100));
}

/*
 * Models a slider in the designer: a minimum, a maximum and an initial value, with style flags for
 * orientation, ticks and labels. The live window and the generated code both take the two ends
 * from wbOrderedRange, so the design and the program get the same bounds. Changes to the numbers
 * and their XRC tags go through helpers for range controls. Steps and marks, such as the page size
 * or the tick frequency, have no property here; when an XRC import kept their tags,
 * GenerateKeptXRCTagCode turns them into setter calls.
 */
#include "elements/controls/sliderproxy.h"

#include <wx/intl.h>
#include <wx/slider.h>
#include <wx/xml/xml.h>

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
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSliderProxy, wbControlProxy);

wbSliderProxy::wbSliderProxy()
{
    m_name = wxT("wxSlider");
}

// The flags form two groups, slider-orientation and ticks-orientation; automatic ticks, labels,
// selection range and inversion have an empty group name. Only wxSL_HORIZONTAL starts set, so a
// new slider lies flat and has neither ticks nor labels.
void wbSliderProxy::DefineProperties(wbProxy* parent)
{
    // wxSL_RIGHT comes before wxSL_TOP: stored files keep this order.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxSL_HORIZONTAL"), wxSL_HORIZONTAL, true, wxT("slider-orientation"), "Displays the slider horizontally."},
        {wxT("wxSL_VERTICAL"), wxSL_VERTICAL, false, wxT("slider-orientation"), "Displays the slider vertically."},
        {wxT("wxSL_AUTOTICKS"), wxSL_AUTOTICKS, false, wxT(""), "Displays tick marks."},
        {wxT("wxSL_LABELS"), wxSL_LABELS, false, wxT(""),
         "Displays minimum, maximum and value labels. (NB: only displays the current value label under wxGTK)."},
        {wxT("wxSL_LEFT"), wxSL_LEFT, false, wxT("ticks-orientation"),
         "Displays ticks on the left, if a vertical slider."},
        {wxT("wxSL_RIGHT"), wxSL_RIGHT, false, wxT("ticks-orientation"),
         "Displays ticks on the right, if a vertical slider."},
        {wxT("wxSL_TOP"), wxSL_TOP, false, wxT("ticks-orientation"),
         "Displays ticks on the top, if a horizontal slider."},
        {wxT("wxSL_SELRANGE"), wxSL_SELRANGE, false, wxT(""),
         "Allows the user to select a range on the slider. Windows only."},
        {wxT("wxSL_INVERSE"), wxSL_INVERSE, false, wxT(""),
         "Inverses the mininum and maximum endpoints on the slider. Not compatible with wxSL_SELRANGE."},
    };
    // A new slider runs from 0 to 100 and starts at 0. The style mask is the one the scroll bar
    // uses, so a change to it affects both.
    DefineControlProperties(this, parent, {wxT("ID_SLIDER"), -1, wxT("wxSlider")},
                            {{_("The minimum slider position."), wxVariant(0L, wbPROP_MINIMUM_VALUE)},
                             {_("The maximum slider position."), wxVariant(100L, wbPROP_MAXIMUM_VALUE)},
                             {_("The initial slider position."), wxVariant(0L, wbPROP_INITIAL_VALUE)}},
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, kRangeControlStyleMask);
}

wxWindow* wbSliderProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // Only the two ends go through this object; the initial value is read straight from its
    // property. The constructor takes value, minimum, maximum in that order, so a new element
    // passes 0, 0, 100.
    const wbOrderedRange range(this);
    return new wxSlider(parent, GetIdValue(designHandlers), int(GetPropertyLong(wbPROP_INITIAL_VALUE)),
                        int(range.minimum), int(range.maximum), GetPositionValue(true), GetSizeValue(true), style,
                        wxDefaultValidator, wxT("slider"));
}

wbPropertyChange wbSliderProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base is asked first, and an answer other than wbCHANGE_GOES_ON ends the matter.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    // The cast yields null when there is no live slider, so the helper has to accept a null
    // pointer.
    const wbPropertyChange range =
        ApplyRangePropertyChange(this, wxDynamicCast(m_liveWindow, wxSlider), property, previous, interactive);
    // The caller never sees wbCHANGE_GOES_ON from here: with nobody left to ask, it becomes
    // wbCHANGE_NOT_HANDLED.
    return range != wbCHANGE_GOES_ON ? range : wbCHANGE_NOT_HANDLED;
}

wbPropertyChange wbSliderProxy::OnSizePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    return ApplyOrientedSizeChange(this, property, previous, interactive);
}

wxString wbSliderProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wbOrderedRange range(this);
    // The formatted numbers end in a comma and a blank, which is why the position follows without
    // a separator. For a new element that piece is "0, 0, 100, ", in the order value, minimum,
    // maximum.
    const wxString arguments =
        parent + wxT(", ") + wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) + wxT(", ") +
        wxString::Format(wxT("%ld, %ld, %ld, "), GetPropertyLong(wbPROP_INITIAL_VALUE), range.minimum,
                         range.maximum) +
        wbGeneratePositionCode(this, parent) + wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") +
        GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    // These settings refer to the variable, so they come after the statement that creates it.
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

wxString wbSliderProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    // The loader reads a step given empty as 0 (marks every 0 steps would
    // never end: an empty frequency makes none).
    const wxString name = tag->GetName();
    // Content made of blanks only counts as empty too. The tick frequency is absent from this
    // list: read as 0 it would run into the test for frequencies below 1 and leave a remark in the
    // generated code.
    if ((name == wxT("tick") || name == wxT("pagesize") || name == wxT("linesize") || name == wxT("thumb")) &&
        tag->GetNodeContent().Strip(wxString::both).empty())
    {
        wxXmlNode zero(wxXML_ELEMENT_NODE, name);
        zero.AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxEmptyString, wxT("0")));
        // Goes one level deep only, since the content is no longer empty. An empty pagesize tag
        // comes out as SetPageSize(0).
        return GenerateKeptXRCTagCode(&zero, variable);
    }
    // The steps and marks the loader sets when the file gives them; GTK
    // draws no single tick, but takes the call.
    static const wxChar* const kSteps[][2] = {{wxT("tickfreq"), wxT("SetTickFreq")},
                                               {wxT("tick"), wxT("SetTick")},
                                               {wxT("pagesize"), wxT("SetPageSize")},
                                               {wxT("linesize"), wxT("SetLineSize")},
                                               {wxT("thumb"), wxT("SetThumbLength")}};
    // Filled by wbKeptXRCNumber and meaningful only when that call returns true. The frequency
    // test has to stay ahead of the table: a tickfreq of 0 yields just the remark, while without
    // the test the loop would generate SetTickFreq(0). A tickfreq of 5 passes and becomes
    // SetTickFreq(5).
    long number = 0;
    // The toolkit draws marks from the minimum on, a frequency apart: one
    // below 1 (the loader's hangs on it) would never reach the maximum, and
    // the file keeps it.
    if (tag->GetName() == wxT("tickfreq") && wbKeptXRCNumber(tag, number) && number < 1)
        return wxT("\t// A tick frequency below 1 is left out: the slider would never stop marking.\n");
    // A number under a tag name that is not in the table leaves the loop without a result and goes
    // on to the base class, as does content that is not a number.
    if (wbKeptXRCNumber(tag, number))
        for (const auto& step : kSteps)
            if (tag->GetName() == step[0])
                return wxString::Format(wxT("\t%s->%s(%ld);\n"), variable, step[1], number);
    return wbControlProxy::GenerateKeptXRCTagCode(tag, variable);
}

void wbSliderProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The command event for a changed value stands apart from the scroll events added next, which
    // share one description. Skip in the body keeps an unedited handler from swallowing the event.
    infos.AddHandlerInfo(wxEVT_SLIDER, wxT("wxEVT_COMMAND_SLIDER_UPDATED"), wxT("EVT_SLIDER( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Updated"), _("This handler is called when the user changes the slider value."),
                         0);
    AddScrollEventHandlers(infos, _("This handler is called when the user scrolls the slider."));
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

wxString wbSliderProxy::GetDescription()
{
    wxString text = DescribeOrientedControl(this, wxT("wxSlider"));
    // The helper returns its sentence instead of appending it, so the result has to be added here.
    text += DescribeRange(this, wxT("initial value"));
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The two tests are independent: a slider with both flags gets both sentences, one with
    // neither gets none.
    if (style & wxSL_AUTOTICKS)
        text += wxT(" Ticks will be drawn.");
    if (style & wxSL_LABELS)
        text += wxT(" Values will be drawn.");
    // Stays the last step, so that the text of the helpers is escaped together with the rest.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbSliderProxy::GetCustomConstructorTemplate()
{
    // The value and the two ends have no defaults, so a derived class has to be given all three;
    // they are forwarded in the same order as in the creation code.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, int value, int minValue, int maxValue, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxSL_HORIZONTAL, const "
            "wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, value, minValue, maxValue, pos, "
            "size, style, validator)"));
}

int wbSliderProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // The helper gets the initial value as a separate argument, while the writer gives it access
    // to the element. What it writes has to remain readable by ReadRangeXRCTags, which ReadXRCTags
    // uses on import.
    WriteRangeXRCTags(wbXRCTagWriter(exporter, this, level), GetPropertyLong(wbPROP_INITIAL_VALUE));
    return 0;
}

std::vector<wbElementKind> wbSliderProxy::GetCatalogueKinds()
{
    // The template lists value, minimum, maximum after the identifier, matching
    // GenerateCreationCode; a change to one order needs the same change in the other.
    return {
        wbElementKind(wbKIND_SLIDER, "Range", 30, "wxSlider")
            .MenuPlace(wbELEMENT_SUBMENU_RANGE, 30)
            .MenuHelp(wxTRANSLATE("Adds a wxSlider."))
            .ReadsXRC("wxSlider", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+E")
            .Template("%PARENT%, %IDENTIFIER%, %Initial value%, %Minimum value%, %Maximum value%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A control with a handle that can be pulled back and forth to change the value.")),
    };
}

void wbSliderProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // Being static, the reader works on the element passed in and touches no slider object of its
    // own.
    ReadRangeXRCTags(importer, element, node);
}

/*
 * Gathers the code that controls with a range or an orientation have in common, as free functions
 * that work on whichever element is handed in. The range lives in the element's properties:
 * wbOrderedRange takes the stored ends and puts them in order for the XRC writer and the live
 * control, while CheckRangePropertyChange guards edits of either end. Reading XRC fills the same
 * properties that writing takes the ends from. The remaining functions register scroll and spin
 * events, build description sentences and carry a size edit to the live control.
 */
#include "elements/controls/rangecontrols.h"

#include <wx/event.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include "base/ui/messages.h"
#include "elements/controls/controlhelpers.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/window/windowproxy.h"
#include "elements/window/xrctagwriter.h"
#include "model/eventhandlers.h"
#include "model/propertynames.h"

// The pair is a snapshot of the properties at construction, so one made before an edit has to be
// made again. A stored minimum of 100 and maximum of 0 come out as 0 and 100.
wbOrderedRange::wbOrderedRange(wbProxy* element)
{
    const long first = element->GetPropertyLong(wbPROP_MINIMUM_VALUE);
    const long second = element->GetPropertyLong(wbPROP_MAXIMUM_VALUE);
    minimum = std::min(first, second);
    maximum = std::max(first, second);
}

void WriteRangeXRCTags(const wbXRCTagWriter& tags, long value)
{
    const wbOrderedRange range(tags.Element());
    tags.Exporter().WriteIntTag(wxT("value"), int(value), tags.Level());
    tags.Exporter().WriteIntTag(wxT("min"), int(range.minimum), tags.Level());
    tags.Exporter().WriteIntTag(wxT("max"), int(range.maximum), tags.Level());
}

wbPropertyChange CheckRangePropertyChange(wbProxy* element, wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wxString name = property->GetName();
    if (name != wbPROP_MINIMUM_VALUE && name != wbPROP_MAXIMUM_VALUE)
        return wbCHANGE_GOES_ON;
    // Stored pairs are applied as they are (in order); only an edit is
    // refused.
    const long value = property->GetValueAsLong();
    // The edited end comes from the property and the other end from the element. With a stored
    // maximum of 100, editing the minimum to 120 compares 120 with 100 and is refused, while 100
    // passes because equal ends are allowed.
    const long minimum = name == wbPROP_MINIMUM_VALUE ? value : element->GetPropertyLong(wbPROP_MINIMUM_VALUE);
    const long maximum = name == wbPROP_MAXIMUM_VALUE ? value : element->GetPropertyLong(wbPROP_MAXIMUM_VALUE);
    if (interactive && minimum > maximum)
    {
        property->SetValue(previous);
        AskUser(_("The minimum value cannot be greater than the maximum value."), _("Range"),
                wxOK | wxICON_EXCLAMATION, nullptr);
        return wbCHANGE_REFUSED;
    }
    return wbCHANGE_APPLIED;
}

std::vector<wbOwnProperty> SpinRangeProperties()
{
    // The L suffixes select wxVariant's long constructor, which suits the GetPropertyLong calls
    // that read these back.
    return {{_("The minimum allowed value."), wxVariant(0L, wbPROP_MINIMUM_VALUE)},
            {_("The maximum allowed value."), wxVariant(100L, wbPROP_MAXIMUM_VALUE)},
            {_("The initial value."), wxVariant(0L, wbPROP_INITIAL_VALUE)}};
}

void AddSpinArrowEventHandlers(wbEventHandlerInfos& infos)
{
    const wxChar* const body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    // wxWidgets defines the spin button's up and down events as the line-up and line-down scroll
    // events, which is why EVT_SPIN_UP and EVT_SPIN_DOWN are paired with wxEVT_SCROLL types here.
    infos.AddHandlerInfo(wxEVT_SCROLL_LINEUP, wxT("wxEVT_SCROLL_LINEUP"), wxT("EVT_SPIN_UP( %ID%, %FUNCTION% )"),
                         wxT("wxSpinEvent"), body, wxT("On%IDNAME%Up"),
                         _("This handler is called when the user clicks the up arrow."), 0);
    infos.AddHandlerInfo(wxEVT_SCROLL_LINEDOWN, wxT("wxEVT_SCROLL_LINEDOWN"),
                         wxT("EVT_SPIN_DOWN( %ID%, %FUNCTION% )"), wxT("wxSpinEvent"), body, wxT("On%IDNAME%Down"),
                         _("This handler is called when the user clicks the down arrow."), 0);
}

wxString DescribeRange(wbProxy* element, const wxString& valueName)
{
    // The leading space lets the sentence follow another. With the spin defaults and the name
    // "initial value" it reads: The range is 0 to 100, and the initial value is 0.
    return wxString::Format(wxT(" The range is %ld to %ld, and the %s is %ld."),
                            element->GetPropertyLong(wbPROP_MINIMUM_VALUE),
                            element->GetPropertyLong(wbPROP_MAXIMUM_VALUE), valueName,
                            element->GetPropertyLong(wbPROP_INITIAL_VALUE));
}

void AddHeaderInclude(wxArrayString& includes, const wxString& header)
{
    // The comparison heeds case, so two spellings that differ only in case are both kept.
    if (includes.Index(header, true) == wxNOT_FOUND)
        includes.Add(header);
}

void AddScrollEventHandlers(wbEventHandlerInfos& infos, const wxString& scrollDescription)
{
    const wxChar* const body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    // Any scroll event: the table macro catches them all, so it has no
    // single type of its own.
    infos.AddHandlerInfo(0, wxT("wxEVT_SCROLL_*"), wxT("EVT_COMMAND_SCROLL( %ID%, %FUNCTION% )"),
                         wxT("wxScrollEvent"), body, wxT("On%IDNAME%Scroll"), scrollDescription, 0);
    // Holds what differs between the single scroll events; the event class and handler body are
    // the same for all and are supplied by the loop. The description stays untranslated until the
    // loop looks it up.
    struct Row
    {
        wxEventType type;
        const wxChar* name;
        const wxChar* macro;
        const wxChar* handler;
        const char* description;
    };
    const Row rows[] = {
        {wxEVT_SCROLL_TOP, wxT("wxEVT_SCROLL_TOP"), wxT("EVT_COMMAND_SCROLL_TOP( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%ScrollTop"), "This handler is called when the user scrolls to the top."},
        {wxEVT_SCROLL_BOTTOM, wxT("wxEVT_SCROLL_BOTTOM"), wxT("EVT_COMMAND_SCROLL_BOTTOM( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%ScrollBottom"), "This handler is called when the user scrolls to the bottom."},
        {wxEVT_SCROLL_LINEUP, wxT("wxEVT_SCROLL_LINEUP"), wxT("EVT_COMMAND_SCROLL_LINEUP( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%ScrollLineUp"), "This handler is called when the user scrolls up a line."},
        {wxEVT_SCROLL_LINEDOWN, wxT("wxEVT_SCROLL_LINEDOWN"), wxT("EVT_COMMAND_SCROLL_LINEDOWN( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%ScrollLineDown"), "This handler is called when the user scrolls down a line."},
        {wxEVT_SCROLL_PAGEUP, wxT("wxEVT_SCROLL_PAGEUP"), wxT("EVT_COMMAND_SCROLL_PAGEUP( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%ScrollPageUp"), "This handler is called when the user scrolls up a page."},
        {wxEVT_SCROLL_PAGEDOWN, wxT("wxEVT_SCROLL_PAGEDOWN"), wxT("EVT_COMMAND_SCROLL_PAGEDOWN( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%ScrollPageDown"), "This handler is called when the user scrolls down a page."},
        {wxEVT_SCROLL_THUMBTRACK, wxT("wxEVT_SCROLL_THUMBTRACK"),
         wxT("EVT_COMMAND_SCROLL_THUMBTRACK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ScrollThumbtrack"),
         "This handler is called when the user moves the thumb."},
        {wxEVT_SCROLL_THUMBRELEASE, wxT("wxEVT_SCROLL_THUMBRELEASE"),
         wxT("EVT_COMMAND_SCROLL_THUMBRELEASE( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ScrollThumbRelease"),
         "This handler is called when the user releases the thumb."},
        {wxEVT_SCROLL_CHANGED, wxT("wxEVT_SCROLL_CHANGED"), wxT("EVT_COMMAND_SCROLL_CHANGED( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%ScrollChanged"), "This handler is called when the user stops scrolling."},
    };
    for (const Row& row : rows)
        infos.AddHandlerInfo(row.type, row.name, row.macro, wxT("wxScrollEvent"), body, row.handler,
                             wxGetTranslation(row.description), 0);
}

wbPropertyChange ApplyOrientedSizeChange(wbWindowProxy* element, wbProperty* property, const wxVariant& previous,
                            bool interactive)
{
    wxWindow* live = element->GetLiveWindow();
    if (!live || !property)
        return wbCHANGE_NOT_HANDLED;
    const wxString name = property->GetName();
    // The class is named in the call to bypass virtual dispatch: an element whose own
    // OnSizePropertyChanged forwards here would otherwise be entered again without end.
    if (name != wbPROP_WIDTH && name != wbPROP_HEIGHT)
        return element->wbWindowProxy::OnSizePropertyChanged(property, previous, interactive);
    const long style = element->GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    const wxSize current = live->GetSize();
    const wxSize best = live->GetBestSize();
    int w = int(name == wbPROP_WIDTH ? property->GetValueAsLong() : element->GetPropertyLong(wbPROP_WIDTH));
    int h = int(name == wbPROP_HEIGHT ? property->GetValueAsLong() : element->GetPropertyLong(wbPROP_HEIGHT));
    w = element->ConvertDialogUnitsX(w, true);
    h = element->ConvertDialogUnitsY(h, true);
    // Along its length a control keeps what it has; across it, it takes
    // what it needs.
    if (h == -1)
        h = (style & wxHORIZONTAL) ? current.y : best.y;
    if (w == -1)
        w = (style & wxVERTICAL) ? current.x : best.x;
    wbProxy* parent = element->GetParent();
    wxSizer* sizer = parent && parent->IsSizerElement() ? parent->GetLiveSizer() : nullptr;
    // A sizer would override a plain resize at its next layout, so the item's minimum size is set
    // instead; that call does not lay out by itself. Outside a sizer, -1 for x and y with flags of
    // 0 keeps the control's position.
    if (sizer)
        sizer->SetItemMinSize(live, w, h);
    else
        live->SetSize(-1, -1, w, h, 0);
    return wbCHANGE_APPLIED;
}

wxString DescribeOrientedControl(wbProxy* element, const wxString& className)
{
    const long style = element->GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    wxString text = wxT("This");
    // Only wxVERTICAL is tested, so a style with neither orientation bit is described as
    // horizontal.
    text += (style & wxVERTICAL) ? wxT(" vertical") : wxT(" horizontal");
    text += wxT(" ") + className;
    AppendIdAndSizeDescription(element, text, wxT("."));
    return text;
}

void ReadRangeXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    // Each tag is stored only when present, so a resource without it leaves the property as it
    // was. The ends are taken as found, even with min above max; wbOrderedRange sorts them later
    // for the live control and the export.
    if (importer.FindParamNode(node, wxT("value")))
        element->SetPropertyLong(wbPROP_INITIAL_VALUE, importer.GetLong(node, wxT("value")));
    if (importer.FindParamNode(node, wxT("min")))
        element->SetPropertyLong(wbPROP_MINIMUM_VALUE, importer.GetLong(node, wxT("min")));
    if (importer.FindParamNode(node, wxT("max")))
        element->SetPropertyLong(wbPROP_MAXIMUM_VALUE, importer.GetLong(node, wxT("max")));
}
